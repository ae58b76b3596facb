// The personal-data half of the card: 26 fields with their labels, the
// drop-down lists, the keyboard rules and the colours of the focused field.
#include "candidates/ChoiceLists.h"
#include "candidates/TfrmCandidati.h"
#include "checks/CodeMark.h"
#include "common/FieldBehaviour.h"
#include "common/PictureButton.h"
#include "common/Text.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

QFont verdana(bool bold) {
  QFont f(QStringLiteral("Verdana"), 8);
  f.setBold(bold);
  return f;
}

QFrame *framedPanel(const char *name, QRect where, QWidget *parent) {
  auto *p = new QFrame(parent);
  p->setObjectName(QLatin1String(name));
  p->setGeometry(where);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setAutoFillBackground(true);
  QPalette white = p->palette();
  white.setColor(QPalette::Window, Qt::white);
  p->setPalette(white);
  return p;
}

// The label above a field; it names the field for assistive technology.
void fieldLabel(const QString &caption, QPoint fieldAt, QWidget *field) {
  auto *l = new QLabel(caption, field->parentWidget());
  l->setFont(verdana(false));
  l->setGeometry(fieldAt.x(), fieldAt.y() - 17, 300, 16);
  l->adjustSize();
  l->setBuddy(field);
}

QLineEdit *edit(const char *name, const QString &caption, int capacity, QRect where,
                const FieldNotice &notice, QWidget *parent) {
  auto *e = new QLineEdit(parent);
  fieldLabel(caption, where.topLeft(), e);
  e->setObjectName(QLatin1String(name));
  e->setGeometry(where);
  e->setMaxLength(capacity);
  e->setFont(verdana(true));
  installFocusColours(e, kMoneyGreen);
  refuseNonCp1252(e, notice);
  return e;
}

// Lower-case a-z typed into a drop-down arrive as capitals; accented letters
// and pasted text are left as they are.
class TypedCapitals : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QString typed = key->text();
    if (typed.size() != 1 || typed[0] < u'a' || typed[0] > u'z')
      return false;
    QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), text::upper(typed),
                      key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(watched, &capital);
    return true;
  }
};

// A drop-down whose list is closed ignores the wheel: a wheel notch over
// the outcome must never turn IDONEO into NON AMMESSO behind the user's back.
// The wheel still scrolls the open list, which is a window of its own.
class NoWheelWhileClosed : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::Wheel)
      return false;
    event->ignore();
    return true;
  }
};

// The list's current item follows the text shown, loaded or typed, so that
// the Down and Up keys step from the value on screen. A text that is no
// choice leaves no item current: Down then offers the first choice.
void keepListInStep(QComboBox *combo) {
  QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString &shown) {
    const int item = combo->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item == combo->currentIndex())
      return;
    if (item >= 0) {
      combo->setCurrentIndex(item); // the same text: nothing else changes
      return;
    }
    // Leaving the list empties the text: put it back as it was.
    QLineEdit *line = combo->lineEdit();
    const int caret = line->cursorPosition();
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(-1);
    line->setText(shown);
    line->setCursorPosition(caret);
  });
}

QComboBox *dropDown(const char *name, const QString &caption, int capacity,
                    const QStringList &choices, QRect where, const FieldNotice &notice,
                    QWidget *parent) {
  auto *c = new QComboBox(parent);
  fieldLabel(caption, where.topLeft(), c);
  c->setObjectName(QLatin1String(name));
  c->setGeometry(where);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  // What is typed stays as typed: no completion from the list.
  c->setCompleter(nullptr);
  c->setMaxVisibleItems(16);
  c->addItems(choices);
  c->lineEdit()->setMaxLength(capacity);
  c->setAccessibleName(text::trim(QString(caption).remove(QLatin1Char(':'))));
  c->lineEdit()->setAccessibleName(c->accessibleName());
  c->setFont(verdana(true));
  c->setEditText({});
  c->setCurrentIndex(-1);
  installFocusColours(c, kMoneyGreen);
  refuseNonCp1252(c->lineEdit(), notice);
  c->installEventFilter(new TypedCapitals(c));
  c->installEventFilter(new NoWheelWhileClosed(c));
  keepListInStep(c);
  return c;
}

QLabel *picture(const char *name, const char *file, QRect where, QWidget *parent) {
  auto *l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  l->setGeometry(where);
  l->setPixmap(QIcon(QStringLiteral(":/pictures/") + QLatin1String(file)).pixmap(where.size()));
  return l;
}

} // namespace

void TfrmCandidati::buildPersonalData() {
  panAnagrafica = framedPanel("panAnagrafica", QRect(395, 76, 586, 577), grpContainer);
  panAnagrafica->setFrameStyle(QFrame::Box | QFrame::Raised);
  panAnagrafica->setLineWidth(1);
  panAnagrafica->setMidLineWidth(1);
  clearsHint(panAnagrafica);
  QWidget *p = panAnagrafica;
  // What fitting a typed or pasted text to the archive changed shows in the
  // status strip.
  const FieldNotice notice = [this](const QString &line) { panInfo->setText(line); };

  panConcorso = new QLabel(QStringLiteral("Concorso"), p);
  panConcorso->setObjectName(QStringLiteral("panConcorso"));
  panConcorso->setGeometry(4, 4, 578, 26);
  panConcorso->setAlignment(Qt::AlignCenter);
  panConcorso->setTextFormat(Qt::PlainText); // the competition name as it is, never markup
  panConcorso->setStyleSheet(QStringLiteral("QLabel { color: white; background: #000080; }"));
  QFont titleFont(QStringLiteral("Verdana"), 10);
  titleFont.setBold(true);
  panConcorso->setFont(titleFont);

  icoAnagrafica = picture("icoAnagrafica", "card_ico_anagrafica.svg", QRect(8, 44, 40, 80), p);

  txtCandidato = edit("txtCandidato", QStringLiteral("Cognome e nome candidato:"), 50,
                      QRect(56, 56, 300, 22), notice, p);
  txtCodFisc =
      edit("txtCodFisc", QStringLiteral("Codice fiscale:"), 16, QRect(364, 56, 172, 22), notice, p);
  btnCodFisc =
      new PictureButton(QStringLiteral("btnCodFisc"), QStringLiteral(":/pictures/card_codfisc.svg"),
                        QSize(34, 24), {}, p);
  btnCodFisc->move(542, 55);
  // Above the right end of the code, in the row of its label.
  imgEsitoCodFisc = new CodeMark(p);
  imgEsitoCodFisc->setObjectName(QStringLiteral("imgEsitoCodFisc"));
  imgEsitoCodFisc->move(520, 37);

  txtLuogoNasc = edit("txtLuogoNasc", QStringLiteral("Luogo di nascita:"), 50,
                      QRect(56, 108, 250, 22), notice, p);
  txtDataNasc = edit("txtDataNasc", QStringLiteral("Data di nascita:"), 30,
                     QRect(312, 108, 150, 22), notice, p);
  txtSesso = dropDown("txtSesso", QStringLiteral("Sesso:"), 1, kSexChoices,
                      QRect(468, 108, 110, 22), notice, p);

  txtIndirizzo = edit("txtIndirizzo", QStringLiteral("Indirizzo di residenza:"), 250,
                      QRect(8, 160, 250, 22), notice, p);
  txtCap = edit("txtCap", QStringLiteral("CAP:"), 12, QRect(264, 160, 72, 22), notice, p);
  txtCitta = edit("txtCitta", QStringLiteral("Città:"), 50, QRect(342, 160, 170, 22), notice, p);
  txtProv = dropDown("txtProv", QStringLiteral("Prov."), 2, kProvinceChoices,
                     QRect(518, 160, 60, 22), notice, p);

  txtTelCasa =
      edit("txtTelCasa", QStringLiteral("Tel casa:"), 30, QRect(8, 212, 140, 22), notice, p);
  txtCellulare =
      edit("txtCellulare", QStringLiteral("Cellulare:"), 30, QRect(154, 212, 140, 22), notice, p);
  txtEmail = edit("txtEmail", QStringLiteral("E-mail:"), 50, QRect(300, 212, 236, 22), notice, p);
  btnEmail = new PictureButton(QStringLiteral("btnEmail"),
                               QStringLiteral(":/pictures/card_email.svg"), QSize(34, 24), {}, p);
  btnEmail->move(542, 211);

  panDocumento = framedPanel("panDocumento", QRect(8, 244, 282, 150), p);
  clearsHint(panDocumento);
  QWidget *d = panDocumento;
  icoPatente = picture("icoPatente", "card_ico_patente.svg", QRect(6, 8, 32, 32), d);
  txtTipoDoc =
      edit("txtTipoDoc", QStringLiteral("Tipo documento:"), 50, QRect(44, 22, 140, 22), notice, d);
  txtNumDoc = edit("txtNumDoc", QStringLiteral("Numero:"), 50, QRect(190, 22, 84, 22), notice, d);
  txtEnteDoc = edit("txtEnteDoc", QStringLiteral("Ente di rilascio:"), 120, QRect(6, 70, 268, 22),
                    notice, d);
  txtRilDoc =
      edit("txtRilDoc", QStringLiteral("Data di rilascio:"), 30, QRect(6, 118, 130, 22), notice, d);
  txtScaDoc = edit("txtScaDoc", QStringLiteral("Data di scadenza:"), 30, QRect(144, 118, 130, 22),
                   notice, d);

  panCivile = framedPanel("panCivile", QRect(296, 244, 282, 150), p);
  clearsHint(panCivile);
  QWidget *c = panCivile;
  txtCittadinanza = edit("txtCittadinanza", QStringLiteral("Cittadinanza:"), 50,
                         QRect(6, 22, 268, 22), notice, c);
  txtCivile =
      edit("txtCivile", QStringLiteral("Stato civile:"), 50, QRect(6, 70, 268, 22), notice, c);
  txtFamiliari = edit("txtFamiliari", QStringLiteral("Familiari a carico:"), 250,
                      QRect(6, 118, 268, 22), notice, c);

  icoLaurea = picture("icoLaurea", "card_ico_laurea.svg", QRect(8, 408, 40, 40), p);
  txtStudio = edit("txtStudio", QStringLiteral("Titolo di studio:"), 120, QRect(56, 424, 256, 22),
                   notice, p);
  txtCondanne = edit("txtCondanne", QStringLiteral("Condanne penali:"), 120,
                     QRect(318, 424, 260, 22), notice, p);

  txtPreferenze = edit("txtPreferenze", QStringLiteral("Titoli preferenziali:"), 50,
                       QRect(8, 476, 254, 22), notice, p);
  cmdTitoliPreferenza = new QPushButton(QStringLiteral("..."), p);
  cmdTitoliPreferenza->setObjectName(QStringLiteral("cmdTitoliPreferenza"));
  cmdTitoliPreferenza->setGeometry(266, 476, 24, 22);
  cmdTitoliPreferenza->setAccessibleName(QStringLiteral("Scegli le categorie di preferenza"));
  cmdTitoliPreferenza->setToolTip(QStringLiteral("Scegli le categorie di preferenza (F4)"));
  txtNoteGra = edit("txtNoteGra", QStringLiteral("Note per graduatoria:"), 50,
                    QRect(296, 476, 282, 22), notice, p);

  txtAnnotazioni = edit("txtAnnotazioni", QStringLiteral("Annotazioni:"), 250,
                        QRect(8, 528, 380, 22), notice, p);
  txtEsito = dropDown("txtEsito", QStringLiteral("Esito concorsuale:"), 30, kOutcomeChoices,
                      QRect(396, 528, 182, 22), notice, p);

  setHint(btnCodFisc, QStringLiteral(" Controlla il codice fiscale."));
  setHint(btnEmail, QStringLiteral(" Invia un messaggio e-mail all'indirizzo indicato."));
  setHint(cmdTitoliPreferenza, QStringLiteral(" Scegli le categorie di preferenza del candidato."));

  // Enter walks the fields in this order, and Tab too (see the window's
  // Tab chain); Enter in the last field goes back to the first.
  const std::array<QWidget *, 26> order = {
      txtCandidato,   txtCodFisc,   txtLuogoNasc, txtDataNasc, txtSesso,      txtIndirizzo,
      txtCap,         txtCitta,     txtProv,      txtTelCasa,  txtCellulare,  txtEmail,
      txtTipoDoc,     txtNumDoc,    txtEnteDoc,   txtRilDoc,   txtScaDoc,     txtCittadinanza,
      txtCivile,      txtFamiliari, txtStudio,    txtCondanne, txtPreferenze, txtNoteGra,
      txtAnnotazioni, txtEsito};
  for (size_t i = 0; i < order.size(); ++i) {
    QWidget *next = order[(i + 1) % order.size()];
    setEnterNext(order[i], next);
  }

  // The field's own text, not the signal's: characters the field refused
  // were announced before they were taken out.
  connect(txtCandidato, &QLineEdit::textChanged, this, [this] {
    setWindowTitle(QStringLiteral("  - Candidato: ") + text::trim(txtCandidato->text()));
  });
  // The codice fiscale is always shown in capitals; the caret stays put.
  // The field's own text, not the signal's: a paste may have been cleaned
  // of foreign characters since the change was announced.
  connect(txtCodFisc, &QLineEdit::textChanged, this, [this] {
    const QString code = txtCodFisc->text();
    const QString capitals = text::upper(code);
    if (code.isEmpty() || capitals == code)
      return;
    const int caret = txtCodFisc->cursorPosition();
    txtCodFisc->setText(capitals);
    txtCodFisc->setCursorPosition(caret);
  });

  // The mark follows every field the code speaks for, as it is typed or
  // loaded.
  for (QLineEdit *field : {txtCandidato, txtCodFisc, txtLuogoNasc, txtDataNasc})
    connect(field, &QLineEdit::textChanged, this, [this] { updateCodFiscMark(); });
  connect(txtSesso, &QComboBox::editTextChanged, this, [this] { updateCodFiscMark(); });
}

void TfrmCandidati::updateCodFiscMark() {
  imgEsitoCodFisc->showCheck(checks::checkCardCode(
      checks::CardIdentity{txtCandidato->text(), txtCodFisc->text(), txtLuogoNasc->text(),
                           txtDataNasc->text(), txtSesso->currentText()}));
  setHint(imgEsitoCodFisc, imgEsitoCodFisc->hint());
  if (panInfo && imgEsitoCodFisc->underMouse())
    panInfo->setText(imgEsitoCodFisc->hint());
  txtCodFisc->setAccessibleDescription(imgEsitoCodFisc->hint().mid(1));
}
