// The card's controls as record fields: which control holds which field, and
// reading or setting all of them at once.
#include "candidates/TfrmCandidati.h"

namespace {

// Reads a control by its kind: a line edit's text, a combo box's shown text, and anything else as
// a label's text.
QString controlText(const QWidget *control) {
  if (const auto *edit = qobject_cast<const QLineEdit *>(control))
    return edit->text();
  if (const auto *combo = qobject_cast<const QComboBox *>(control))
    return combo->currentText();
  return static_cast<const QLabel *>(control)->text();
}

// A combo box gets its edit text rather than a list choice, so a stored value that is in no list
// is still shown as it was.
void setControlText(QWidget *control, const QString &text) {
  if (auto *edit = qobject_cast<QLineEdit *>(control))
    edit->setText(text);
  else if (auto *combo = qobject_cast<QComboBox *>(control))
    combo->setEditText(text);
  else
    static_cast<QLabel *>(control)->setText(text);
}

} // namespace

// Must run before cardFields or setCardFields, which both reach each control through
// fieldControls_ by field number.
void TfrmCandidati::buildFieldTable() {
  const std::array<QWidget *, Titolo01> personal = {
      txtCandidato,   txtCodFisc,   txtLuogoNasc, txtDataNasc, txtSesso,      txtIndirizzo,
      txtCap,         txtCitta,     txtProv,      txtTelCasa,  txtCellulare,  txtEmail,
      txtTipoDoc,     txtNumDoc,    txtEnteDoc,   txtRilDoc,   txtScaDoc,     txtCittadinanza,
      txtCivile,      txtFamiliari, txtStudio,    txtCondanne, txtPreferenze, txtNoteGra,
      txtAnnotazioni, txtEsito};
  // The array is indexed by the field number itself, so its order must match the field numbers
  // from Candidato, counted from zero, up to Titolo01.
  for (int f = Candidato; f < Titolo01; ++f)
    fieldControls_[f] = personal[f];
  // Rows count from 1: row 1 maps to txtTitolo[0] and txtPunti[0], at the field numbers
  // titoloField and puntiField give.
  for (int row = 1; row <= score::kRowCount; ++row) {
    fieldControls_[titoloField(row)] = txtTitolo[row - 1];
    fieldControls_[puntiField(row)] = txtPunti[row - 1];
  }
  fieldControls_[Totale] = lblTotale;
  fieldControls_[Punteggio] = lblPunteggio;
  fieldControls_[Cartella] = lblCartella;
  fieldControls_[CartellaDesc] = lblCartellaDesc;
}

// One text per field, in field order, for the whole card.
FieldMap TfrmCandidati::cardFields() const {
  FieldMap card;
  for (int f = 0; f < kFieldCount; ++f)
    card[f] = controlText(fieldControls_[f]);
  return card;
}

void TfrmCandidati::setCardFields(const FieldMap &card) {
  for (int f = 0; f < kFieldCount; ++f)
    setControlText(fieldControls_[f], card[f]);
}
