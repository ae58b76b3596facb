/*
 * Builds the on-screen card as a Word document. cardRowSource maps each of the 46 table rows to a
 * fixed label, a title field or a value field. exportCardToWord starts Word, writes the title,
 * adds the table at the selection and fills each cell, reading its text just before writing it.
 * Any std::exception raised inside turns into the card failure message.
 */
#include "export/CardExport.h"

#include "common/Text.h"
#include "export/ExportCursor.h"
#include "export/ExportMessages.h"

using automation::AutoObject;

namespace {

struct Labelled {
  const char *label;
  Field field;
};

// Rows 1 to 26 in table order: row n uses entry n - 1.
const Labelled kLabelledRows[] = {
    {"Cognome e nome candidato:", Candidato},
    {"Codice fiscale:", CodFisc},
    {"Luogo di nascita:", LuogoNasc},
    {"Data di nascita:", DataNasc},
    {"Sesso:", Sesso},
    {"Indirizzo di residenza:", Indirizzo},
    {"CAP:", Cap},
    {"Città:", Citta},
    {"Provincia:", Prov},
    {"Tel. casa:", TelCasa},
    {"Cellulare:", Cellulare},
    {"E-mail:", Email},
    {"Tipo documento di riconoscimento:", TipoDoc},
    {"Numero documento:", NumDoc},
    {"Ente di rilascio:", EnteDoc},
    {"Data di rilascio:", RilDoc},
    {"Data di scadenza:", ScaDoc},
    {"Cittadinanza:", Cittadinanza},
    {"Stato civile:", Civile},
    {"Familiari a carico:", Familiari},
    {"Titolo di studio:", Studio},
    {"Condanne penali:", Condanne},
    {"Titoli preferenziali:", Preferenze},
    {"Note per graduatoria:", NoteGra},
    {"Annotazioni:", Annotazioni},
    {"Esito concorsuale:", Esito},
};

} // namespace

CardRowSource cardRowSource(int row) {
  if (row >= 1 && row <= 26)
    return {QString::fromUtf8(kLabelledRows[row - 1].label), -1, kLabelledRows[row - 1].field};
  // Row 27 uses titoloField(1) on the left and puntiField(1) on the right, and so on up to row 45,
  // which uses index 19.
  if (row >= 27 && row <= 45)
    return {{}, titoloField(row - 26), puntiField(row - 26)};
  // Row 46, and any number outside 1 to 45, gets the total line.
  return {QStringLiteral("Punteggio totale:"), -1, Totale};
}

QString exportCardToWord(automation::Backend &backend, const CardReader &read) {
  // Declared outside the try, so the cursor is restored on the failure return as well.
  ExportCursor hourglass;
  const QString activeWindow = QStringLiteral("ActiveWindow");
  const QString selection = QStringLiteral("Selection");
  const QString font = QStringLiteral("Font");
  const QString range = QStringLiteral("range");
  try {
    // If anything raises before release, the destructor releases Word on the way out, and what was
    // written stays with it.
    automation::Application word(backend, QStringLiteral("Word.Application"));
    const AutoObject &w = word.object();
    w.get(QStringLiteral("Documents")).call(QStringLiteral("Add"));
    w.get(activeWindow)
        .get(selection)
        .get(QStringLiteral("ParagraphFormat"))
        .set(QStringLiteral("Alignment"), 1);
    w.get(activeWindow).get(selection).call(QStringLiteral("InsertAfter"), {"SCHEDA CANDIDATO"});
    w.get(activeWindow).get(selection).call(QStringLiteral("InsertParagraphAfter"));
    w.get(activeWindow).get(selection).get(font).set(QStringLiteral("Name"), "Arial");
    w.get(activeWindow).get(selection).get(font).set(QStringLiteral("Size"), 10);
    w.get(activeWindow).get(selection).get(font).set(QStringLiteral("Bold"), true);
    w.get(activeWindow).get(selection).call(QStringLiteral("EndOf"));
    const AutoObject typing = w.get(selection).get(range);
    typing.get(font).set(QStringLiteral("Name"), "Arial");
    typing.get(font).set(QStringLiteral("Size"), 10);
    w.get(selection).call(QStringLiteral("TypeParagraph"));
    w.get(activeWindow)
        .get(selection)
        .get(QStringLiteral("ParagraphFormat"))
        .set(QStringLiteral("Alignment"), 3);
    // Taken before Tables.Add and passed as its range argument, so the table of kCardTableRows
    // rows and 2 columns is placed there.
    const AutoObject tablePlace = w.get(selection).get(range);
    w.get(selection)
        .get(range)
        .get(QStringLiteral("Tables"))
        .call(QStringLiteral("Add"), {tablePlace, kCardTableRows, 2});
    for (int row = 1; row <= kCardTableRows; ++row) {
      const CardRowSource source = cardRowSource(row);
      for (int column = 1; column <= 2; ++column) {
        // Each cell is reached afresh from the application, and every intermediate object is
        // dropped when its temporary handle goes.
        const AutoObject cellRange = w.get(selection)
                                         .get(range)
                                         .get(QStringLiteral("Tables"))
                                         .get(QStringLiteral("Item"), {1})
                                         .get(QStringLiteral("Cell"), {row, column})
                                         .get(range);
        // The right cell reads valueField. The left cell reads labelField when that is set (rows
        // 27-45); otherwise it shows the fixed label. Field texts pass through text::trim, labels
        // do not.
        QString text;
        if (column == 2)
          text = text::trim(read(static_cast<Field>(source.valueField)));
        else if (source.labelField >= 0)
          text = text::trim(read(static_cast<Field>(source.labelField)));
        else
          text = source.label;
        cellRange.call(QStringLiteral("InsertAfter"), {text});
      }
    }
    w.set(QStringLiteral("Visible"), true);
    word.release();
  } catch (const std::exception &) {
    return kCardExportFailed;
  }
  return {};
}
