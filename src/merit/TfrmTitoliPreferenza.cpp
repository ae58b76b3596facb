/*
 * Runs the modal dialog that edits the preference categories of one card. choose reads the
 * competition's category table from the archive. It then splits the field text with
 * merit::choiceFromField into one value per category, other entries and free text, and
 * buildChoices makes one row per category. cmdApplicaClick reads the rows back in the same order
 * and turns them, through merit::fieldFromChoice, into the new field text, which choose returns
 * once exec ends.
 */
#include "merit/TfrmTitoliPreferenza.h"

#include "common/ClickAction.h"
#include "common/Dialogs.h"
#include "common/WindowParts.h"

#include <QScrollArea>
#include <QVBoxLayout>

TfrmTitoliPreferenza::TfrmTitoliPreferenza(QWidget *parent)
    : MeritDialog(QStringLiteral("frmTitoliPreferenza"), QStringLiteral("Titoli preferenziali"),
                  QSize(640, 500), parent) {
  lblInfo = instructionLabel(
      this, "lblInfo",
      QStringLiteral("Indicare le categorie di preferenza possedute dal candidato, nell'elenco "
                     "previsto per il concorso. Le lettere scelte sono scritte tra parentesi "
                     "quadre all'inizio del campo Titoli preferenziali; il testo che segue resta "
                     "com'è."),
      QRect(16, 10, 608, 52));

  // The number of categories varies, so the rows scroll. Horizontal scrolling is off, so long
  // descriptions wrap instead of widening the panel.
  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("scrCategorie"));
  scroll->setGeometry(16, 68, 608, 310);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  choices_ = new QWidget;
  choices_->setObjectName(QStringLiteral("panCategorie"));
  // The layout belongs to choices_ and is fetched back through layout() in buildChoices.
  new QVBoxLayout(choices_);
  scroll->setWidget(choices_);

  lblTesto = instructionLabel(this, "lblTesto", {}, QRect(16, 386, 608, 52));
  lblTesto->setTextFormat(Qt::PlainText);

  cmdAnnulla = footButton("cmdAnnulla", QStringLiteral("Annulla"));
  cmdApplica = footButton("cmdApplica", QStringLiteral("&Applica"));
  cmdApplica->setDefault(true);
  connect(cmdApplica, &QPushButton::clicked, this, [this] { cmdApplicaClick(); });
  connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmTitoliPreferenza::buildChoices() {
  // The table may differ from one competition to the next: the boxes are
  // made anew for each card.
  QLayout *layout = choices_->layout();
  // takeAt(0) runs until it returns null, removing every row of the previous card; deleting a
  // row's widget also deletes the box and label it holds.
  while (QLayoutItem *item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // Both vectors are rebuilt so that index k always matches choice_.table[k] and
  // choice_.values[k].
  chkCategorie.clear();
  txtNumeri.clear();
  QWidget *previous = nullptr;
  for (size_t k = 0; k < choice_.table.size(); ++k) {
    const merit::Category &c = choice_.table[k];
    const QString caption = c.letter + QStringLiteral(") ") + c.description;
    // Each row: the box, then the description wrapped beside it; a click on
    // the description acts on the box.
    auto *row = new QWidget(choices_);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    QWidget *focus;
    QLabel *label;
    // A counted category gets a 0–99 number box, and a click on its caption moves the focus there.
    // Any other category gets a check box that is ticked when its value is above 0, and a click on
    // its description toggles it.
    if (c.counted) {
      auto *number = new QSpinBox(row);
      number->setObjectName(QStringLiteral("txtNumero_") + c.letter);
      number->setRange(0, 99);
      number->setValue(choice_.values[k]);
      number->setAccessibleName(caption);
      label = new QLabel(caption, row);
      label->setBuddy(number);
      onClick(label, [number] { number->setFocus(); });
      // The null entry keeps chkCategorie and txtNumeri the same length and aligned by index.
      chkCategorie.push_back(nullptr);
      txtNumeri.push_back(number);
      focus = number;
    } else {
      auto *box = new QCheckBox(c.letter + u')', row);
      box->setObjectName(QStringLiteral("chkCategoria_") + c.letter);
      box->setChecked(choice_.values[k] > 0);
      box->setAccessibleName(caption);
      label = new QLabel(c.description, row);
      onClick(label, [box] { box->toggle(); });
      chkCategorie.push_back(box);
      txtNumeri.push_back(nullptr);
      focus = box;
    }
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    line->addWidget(focus, 0, Qt::AlignTop);
    line->addWidget(label, 1);
    layout->addWidget(row);
    // Tab order follows the table order and ends at Applica.
    if (previous)
      setTabOrder(previous, focus);
    previous = focus;
  }
  if (previous)
    setTabOrder(previous, cmdApplica);
  // The trailing stretch keeps the rows packed at the top when they are fewer than the panel's
  // height.
  static_cast<QVBoxLayout *>(layout)->addStretch();
}

std::optional<QString> TfrmTitoliPreferenza::choose(const QString &archivePath,
                                                     const QString &fieldText) {
  merit::CategoryTable table;
  try {
    // If the table cannot be read, a warning is shown and nullopt is returned without showing the
    // dialog.
    table = merit::tableOfCompetition(archivePath).table;
  } catch (const std::exception &e) {
    dialogs().warning(QStringLiteral("Tabella delle preferenze non leggibile"),
                      QString::fromUtf8(e.what()));
    return std::nullopt;
  }
  choice_ = merit::choiceFromField(table, fieldText);
  buildChoices();
  QString kept = choice_.freeText;
  if (!choice_.others.isEmpty())
    kept = QStringLiteral("[") + choice_.others.join(u',') + QStringLiteral("] ") + kept;
  lblTesto->setText(kept.isEmpty()
                        ? QStringLiteral("Il campo non contiene altro testo.")
                        : QStringLiteral("Resta nel campo: ") + kept);
  // The result is cleared so that cancelling or closing the dialog returns nullopt.
  result_.reset();
  // The focus goes to the first row's widget, either the check box or the number box.
  if (!chkCategorie.empty())
    (chkCategorie[0] ? static_cast<QWidget *>(chkCategorie[0]) : txtNumeri[0])->setFocus();
  exec();
  return result_;
}

void TfrmTitoliPreferenza::cmdApplicaClick() {
  merit::PreferenceChoice chosen = choice_;
  // A check box gives 1 or 0, and a number box gives its value, written over the values read from
  // the field at the same index.
  for (size_t k = 0; k < chosen.values.size(); ++k)
    chosen.values[k] = chkCategorie[k] ? (chkCategorie[k]->isChecked() ? 1 : 0)
                                       : txtNumeri[k]->value();
  const std::optional<QString> field = merit::fieldFromChoice(chosen);
  // A text the field cannot hold leaves result_ unset and the dialog open.
  if (!field) {
    // The card keeps its field as it was; the user may choose less.
    dialogs().warning(merit::kPreferencesTooLongTitle, merit::kPreferencesTooLong);
    return;
  }
  result_ = field;
  // accept ends the exec in choose, which then returns result_.
  accept();
}
