// The rules for each row: which rows are refused and why, which are
// imported with a warning, and what the stored card then holds.
#include "TempFolder.h"

#include "import/ImportRun.h"
#include "import/RowRules.h"
#include "storage/ArchiveFile.h"

#include <gtest/gtest.h>

namespace {

using Issues = std::vector<std::pair<int, QString>>;

// What one import leaves behind: the cards appended after any stored ones, then each refusal and
// warning as a row number with its text, in the order the listener heard them. Row numbers count
// the heading line as row 1, so the first data line is row 2.
struct Outcome {
  std::vector<FieldMap> cards; // the cards added to the archive, in order
  Issues refused;
  Issues warned;
};

// Listener that only records; a refused row's reasons are joined with "; " so that a row refused
// for several reasons compares as one text.
class Collect : public import::ImportListener {
public:
  void refused(int row, const QStringList &reasons) override {
    issues.refused.push_back({row, reasons.join(QStringLiteral("; "))});
  }
  void warned(int row, const QString &reason) override { issues.warned.push_back({row, reason}); }
  // Its cards stay empty until importCsv reads the archive back after the run.
  Outcome issues;
};

// Imports a CSV text into an archive holding the stored cards; headings
// named like a score field (Punti01, Titolo03) are mapped to it by hand.
Outcome importCsv(const QByteArray &csv, const std::vector<FieldMap> &stored = {}) {
  TempFolder folder;
  folder.write("righe.csv", csv);
  const QString archive = folder.file("A.gra");
  {
    ArchiveFile a = ArchiveFile::openForUse(archive, ArchiveFile::Access::Write);
    for (const FieldMap &card : stored)
      a.append(recordFromCard(card));
    a.close();
  }
  const import::TablePreview preview = import::previewTable(folder.file("righe.csv"), {}, 1);
  const QStringList headings = preview.firstRowTexts();
  import::Mapping mapping = import::automaticMapping(headings);
  for (qsizetype c = 0; c < headings.size(); ++c)
    if (headings[c].startsWith("Punti") || headings[c].startsWith("Titolo0"))
      import::assignTarget(mapping, static_cast<int>(c), *import::targetByName(headings[c]));
  Collect collect;
  const import::ImportCounts counts =
      import::runImport({folder.file("righe.csv"), {}, true, mapping}, archive, collect);
  // The totals runImport returns must agree with the calls the listener received.
  EXPECT_EQ(counts.refused, static_cast<int>(collect.issues.refused.size()));
  EXPECT_EQ(counts.warnings, static_cast<int>(collect.issues.warned.size()));
  const ArchiveFile a = ArchiveFile::openForUse(archive, ArchiveFile::Access::Read);
  // readAll hands over every record with its index; the first stored.size() records are the cards
  // written above, so with two stored cards indexes 0 and 1 are skipped and only imported cards
  // are kept.
  a.readAll([&](int index, RecordView r) {
    if (index >= static_cast<int>(stored.size()))
      collect.issues.cards.push_back(cardFromRecord(r));
  });
  EXPECT_EQ(counts.imported, static_cast<int>(collect.issues.cards.size()));
  return collect.issues;
}

// A card with only the candidate's name and codice fiscale set, which is what the archive
// duplicate case needs.
FieldMap storedCard(const QString &name, const QString &code) {
  FieldMap card;
  card[Candidato] = name;
  card[CodFisc] = code;
  return card;
}

// One row-rule scenario: the CSV text, the refusals and warnings expected, and the cards expected.
// Each card lists only the fields to check, and fields not listed are not compared. The stored
// cards are written to the archive before the import.
struct RuleCase {
  const char *what;
  QByteArray csv;
  Issues refused;
  Issues warned;
  // Fields of the cards imported, card by card.
  std::vector<std::vector<std::pair<Field, QString>>> cards;
  std::vector<FieldMap> stored = {};
};

// 250 characters, the capacity the expected message gives for Indirizzo: a value of this length is
// stored whole, and one more character is refused.
const QString k250 = QString(250, u'x');

TEST(RowRules, RefusedWarnedAndStoredRows) {
  // Worked outcomes: 5001 is the top score accepted, 5001,5 is refused and an empty score is
  // stored as 0; 12,5 plus 0,25 plus an empty field gives Totale 12,75 and Punteggio 000012,750; "
  // rssmra80a01h501u " is trimmed and upper-cased before the duplicate check; a stored card is
  // named by its position, scheda 2 for the second; the quoted "Via\tRoma\r\n1" becomes "Via Roma
  // 1", one blank each for tab, CR and LF; unstorable characters are listed once each, without the
  // blank.
  const std::vector<RuleCase> cases = {
      {"a row without a candidate name",
       "Cognome e nome;Note\n   ;solo una nota\n;\n",
       {{2, "manca il cognome e nome del candidato"}},
       {},
       {}},
      // Control characters (DEL among them) become blanks: no name is left.
      {"a name of control characters alone",
       "Cognome;Nome;Note\n\x7f\x7f;\x7f;una nota\n",
       {{2, "manca il cognome e nome del candidato"}},
       {},
       {}},
      {"a text longer than its field is refused, one of its length is stored whole",
       "Candidato;Indirizzo;Sesso\nA;" + k250.toUtf8() + "x;M\nB;" + k250.toUtf8() + ";F\nC;;Maschio\n",
       {{2, "Indirizzo di residenza: 251 caratteri, il campo ne contiene al massimo 250"},
        {4, "Sesso: 7 caratteri, il campo ne contiene al massimo 1"}},
       {},
       {{{Candidato, "B"}, {Indirizzo, k250}, {Sesso, "F"}}}},
      {"points that are no number, negative or above 5001",
       "Candidato;Punti01\nA;dodici\nB;-1\nC;5001,5\nD;5001\nE;\n",
       {{2, "Punti, riga 1: \"dodici\" non è un numero"},
        {3, "Punti, riga 1: il valore -1 è negativo"},
        {4, "Punti, riga 1: il valore 5001,5 supera 5001"}},
       {},
       {{{Candidato, "D"}, {Punti01, "5001"}}, {{Candidato, "E"}, {Punti01, "0"}}}},
      {"a codice fiscale met on an earlier row, upper-cased and trimmed; empty ones never",
       "Candidato;CF\nRossi Mario;RSSMRA80A01H501U\nB; rssmra80a01h501u \nC;\nD;\n",
       {{3, "codice fiscale RSSMRA80A01H501U già presente alla riga 2 del file"}},
       {},
       {{{Candidato, "Rossi Mario"}}, {{Candidato, "C"}, {CodFisc, ""}}, {{Candidato, "D"}}}},
      {"a codice fiscale on a stored card",
       "Candidato;Codice fiscale\nBianchi Laura;BNCLRA85M41F205C\nAltro;rssmra80a01h501u\n",
       {{3, "codice fiscale RSSMRA80A01H501U già presente nella scheda 2 dell'archivio"}},
       {},
       {{{Candidato, "Bianchi Laura"}, {CodFisc, "BNCLRA85M41F205C"}}},
       {storedCard("PRIMO", ""), storedCard("ROSSI MARIO", "RSSMRA80A01H501U")}},
      {"characters with no Windows-1252 form and no plain counterpart",
       "Candidato;Città\nЖуков Иван;Roma\nRossi;東京\n",
       {{2, "Cognome e nome candidato: i caratteri \"ЖуковИан\" non si possono memorizzare"},
        {3, "Città: i caratteri \"東京\" non si possono memorizzare"}},
       {},
       {}},
      {"characters written as their plain counterpart",
       "Candidato;Luogo di nascita\nȘtefan Łukasz;Brașov\n",
       {},
       {{2, "Cognome e nome candidato: \"Ștefan Łukasz\" memorizzato come \"Stefan Lukasz\""},
        {2, "Luogo di nascita: \"Brașov\" memorizzato come \"Brasov\""}},
       {{{Candidato, "Stefan Lukasz"}, {LuogoNasc, "Brasov"}}}},
      {"a codice fiscale that fails its check, a birth date that cannot be read",
       "Candidato;CF;Data di nascita\nA;RSSMRA80A01H501X;31/02/1990\nB;RSSMRA80;nel 1990\n",
       {},
       {{2, "codice fiscale RSSMRA80A01H501X errato: il carattere di controllo non corrisponde"},
        {2, "data di nascita \"31/02/1990\" non leggibile"},
        {3, "codice fiscale RSSMRA80 errato: non ha 16 caratteri"},
        {3, "data di nascita \"nel 1990\" non leggibile"}},
       {{{DataNasc, "31/02/1990"}}, {{DataNasc, "nel 1990"}}}},
      {"a codice fiscale set against the row's name, birth date, sex and birthplace",
       "Candidato;CF;Data di nascita;Sesso;Luogo di nascita\n"
       "Rossi Mario;RSSMRA80A01H501U;01/01/1980;M;Roma\n"
       "Verdi Giuseppe;VRDGPP75C15A944D;16/03/1975;F;Milano\n"
       "Bianchi Mario;BNCLRA85M41F205C;31/02/1985;F;Milano\n",
       {},
       {{3, "codice fiscale VRDGPP75C15A944D non corrispondente a: data di nascita, sesso, "
            "luogo di nascita"},
        {4, "codice fiscale BNCLRA85M41F205C non corrispondente a: nome"},
        {4, "data di nascita \"31/02/1985\" non leggibile"}},
       {{{Candidato, "Rossi Mario"}}, {{Candidato, "Verdi Giuseppe"}}, {{Candidato, "Bianchi Mario"}}}},
      {"a refused row has its warnings left out",
       "Candidato;CF;Punti01\nȘtefan;RSSMRA80A01H501X;x\n",
       {{2, "Punti, riga 1: \"x\" non è un numero"}},
       {},
       {}},
      {"dates: an ISO date is written the program's way, others stay",
       "Candidato;Data di nascita;Data di rilascio;Data di scadenza\nA;2026-01-31;1/2/1990;31.01.26\n",
       {},
       {},
       {{{DataNasc, "31/01/2026"}, {RilDoc, "1/2/1990"}, {ScaDoc, "31.01.26"}}}},
      {"points as the card shows them, total and score computed",
       "Candidato;Punti01;Punti02;Punti03\nA;12.5;0,25;\nB;1.234,5;7;1,0005\nC;0,0016;2.000;1E2\n",
       {},
       {},
       {{{Punti01, "12,5"}, {Punti02, "0,25"}, {Punti03, "0"}, {Totale, "12,75"},
         {Punteggio, "000012,750"}},
        {{Punti01, "1234,5"}, {Punti02, "7"}, {Punti03, "1"}, {Totale, "1242,5"},
         {Punteggio, "001242,500"}},
        {{Punti01, "0,002"}, {Punti02, "2"}, {Punti03, "100"}, {Totale, "102,002"}}}},
      {"surname and name joined as written, codes upper-cased, control characters blank",
       "Cognome;Nome;Codice fiscale;Indirizzo\n d'Annunzio ;Gabriele;dnngrl63e13g482y;\"Via\tRoma\r\n1\"\n"
       "Rossi;;;\n;Mario;;\n",
       {},
       {},
       {{{Candidato, "d'Annunzio Gabriele"}, {CodFisc, "DNNGRL63E13G482Y"}, {Indirizzo, "Via Roma  1"}},
        {{Candidato, "Rossi"}},
        {{Candidato, "Mario"}}}},
  };
  // Each case calls importCsv, which builds a fresh folder and archive for it.
  for (const RuleCase &c : cases) {
    // Every failure below is tagged with the case's description.
    SCOPED_TRACE(c.what);
    const Outcome o = importCsv(c.csv, c.stored);
    EXPECT_EQ(o.refused, c.refused);
    EXPECT_EQ(o.warned, c.warned);
    // ASSERT ends the case when the card count differs, so that indexing o.cards below stays in
    // range.
    ASSERT_EQ(o.cards.size(), c.cards.size());
    for (size_t i = 0; i < c.cards.size(); ++i)
      for (const auto &[field, value] : c.cards[i])
        EXPECT_EQ(o.cards[i][field], value) << "card " << i + 1 << ", " << kFields[field].name;
  }
}

// Accepted: a comma or a single dot as decimal mark, dots grouping thousands in threes, blanks
// around the number, a leading sign, and a missing integer part as in ",5". Refused: comma
// thousands as in 1,234.5, a group that is not three digits as in 1.23,4 or 1.2.3, two commas, an
// inner blank, words, and the overflowing 1E400. Negative values are read here; the row rule is
// what refuses them.
TEST(RowRules, PointsTexts) {
  const std::vector<std::pair<QString, std::optional<double>>> cases = {
      {"12,5", 12.5},     {"12.5", 12.5},          {" 7 ", 7},
      {"1.234,5", 1234.5}, {"1.234.567", 1234567}, {"-3,5", -3.5},
      {",5", 0.5},        {"1,234.5", std::nullopt}, {"1.23,4", std::nullopt},
      {"12,5,1", std::nullopt}, {"12 5", std::nullopt}, {"dodici", std::nullopt},
      {"1.2.3", std::nullopt},  {"1E400", std::nullopt},
  };
  // readPointsText returns an optional, and refused texts must give nullopt.
  for (const auto &[text, value] : cases)
    EXPECT_EQ(import::readPointsText(text), value) << text.toStdString();
}

// Dates are read day first with /, - or . between the parts, day and month in one or two digits
// and the year in four; yyyy-mm-dd is read as well. Days the calendar lacks (31/02, and 29/02 in
// 2023), month 13, two- or five-digit years and incomplete dates are not read.
TEST(RowRules, DateTexts) {
  const std::vector<std::pair<QString, QDate>> readable = {
      {"31/01/2026", {2026, 1, 31}}, {"1/2/1990", {1990, 2, 1}}, {"01-02-1990", {1990, 2, 1}},
      {"29.02.2024", {2024, 2, 29}}, {"2026-01-31", {2026, 1, 31}}, {"5.3.1985", {1985, 3, 5}},
  };
  for (const auto &[text, date] : readable)
    EXPECT_EQ(import::readDateText(text), date) << text.toStdString();
  for (const char *text : {"31/02/1990", "29.02.2023", "1990", "1/2", "gennaio 1990", "2026-13-01",
                           "1/2/19900", "05/06/85"})
    EXPECT_FALSE(import::readDateText(text)) << text;
}

} // namespace

// There are 1799 data rows, with the heading as row 1. Rows 3 and 1500 share a codice fiscale, row
// 514 has a birth date but no name, and rows 700 and 1501 have unreadable dates. Row 1500 is
// refused against row 3, far earlier, and row 3's code draws its own warning against the generated
// name.
TEST(RowRules, RowsFarApartAreCheckedAgainstEachOtherAndToldInOrder) {
  // Long enough to be read, checked and stored in several chunks.
  QByteArray csv = "Candidato;CF;Data di nascita\n";
  for (int row = 2; row <= 1800; ++row) {
    QByteArray name = "CANDIDATO " + QByteArray::number(row);
    QByteArray code;
    QByteArray birth;
    if (row == 3 || row == 1500)
      code = "RSSMRA80A01H501U";
    if (row == 514) {
      name = "";
      birth = "01/01/1990";
    }
    if (row == 700 || row == 1501)
      birth = "nel 1990";
    csv += name + ";" + code + ";" + birth + "\n";
  }
  const Outcome o = importCsv(csv);
  const Issues refused = {
      {514, "manca il cognome e nome del candidato"},
      {1500, "codice fiscale RSSMRA80A01H501U già presente alla riga 3 del file"}};
  const Issues warned = {
      {3, "codice fiscale RSSMRA80A01H501U non corrispondente a: cognome"},
      {700, "data di nascita \"nel 1990\" non leggibile"},
      {1501, "data di nascita \"nel 1990\" non leggibile"}};
  EXPECT_EQ(o.refused, refused);
  EXPECT_EQ(o.warned, warned);
  // 1799 rows, less the refused rows 514 and 1500, leave 1797 cards.
  ASSERT_EQ(o.cards.size(), 1797u);
  int row = 2;
  for (const FieldMap &card : o.cards) {
    // With the refused rows skipped, each card must carry its own row's name, which shows that
    // cards are stored in file order.
    while (row == 514 || row == 1500)
      ++row;
    EXPECT_EQ(card[Candidato], QStringLiteral("CANDIDATO %1").arg(row));
    ++row;
  }
}
