#pragma once

#include "merit/MeritDialog.h"
#include "merit/PreferenceChoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <optional>
#include <vector>

// The card's preference titles as check boxes, one per category of the
// competition's table (a number box for a counted one). It writes the
// bracket at the start of the Titoli preferenziali field and keeps the
// free text after it; a result that the field cannot hold is refused.
class TfrmTitoliPreferenza : public MeritDialog {
  Q_OBJECT
public:
  explicit TfrmTitoliPreferenza(QWidget *parent = nullptr);

  QLabel *lblInfo;
  QLabel *lblTesto;
  QPushButton *cmdApplica;
  QPushButton *cmdAnnulla;
  // One per category, in the table's order: a check box, or for a counted
  // category a number box (the check box then stays null).
  std::vector<QCheckBox *> chkCategorie;
  std::vector<QSpinBox *> txtNumeri;

  // Lets the user choose for the card of the competition kept in the
  // archive, whose field holds fieldText; the new text of the field, or
  // nothing when the user cancels or the table cannot be read.
  std::optional<QString> choose(const QString &archivePath, const QString &fieldText);

  void cmdApplicaClick();

private:
  void buildChoices();
  merit::PreferenceChoice choice_;
  QWidget *choices_;
  std::optional<QString> result_;
};
