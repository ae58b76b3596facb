#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <optional>

// The arithmetic of the score sheet: nineteen points texts, their total as a
// number text and as a ten-character score text, and the rules of the keys
// typed into a points field. Numbers are read and written with the decimal
// comma; nothing numeric is ever stored, only these texts.
namespace score {

inline constexpr int kRowCount = 19;
// A points field holds at most this many characters.
inline constexpr int kPointsCapacity = 10;
// A points value above this is refused at the next key typed in its field.
inline constexpr double kPointsLimit = 5001.0;

inline const QString kInitialPoints = QStringLiteral("0");
inline const QString kInitialTotal = QStringLiteral("0");
inline const QString kInitialScore = QStringLiteral("000000,000");

inline const QString kPointsTooHighMessage = QStringLiteral(
    "Attenzione: il valore attribuito al titolo o alla prova concorsuale non è valido essendo "
    "troppo alto.");
inline const QString kPointsTooHighCaption = QStringLiteral("Operazione annullata");

// Keys as a points field receives them: the character a key types. Enter and
// Backspace arrive as these two control characters, Ctrl+V as 0x16 and so
// on. Keys that type no character (arrows, Delete, Home) are not subject to
// the rules below and edit the field as usual.
inline constexpr QChar kKeyEnter = QChar(u'\r');
inline constexpr QChar kKeyBackspace = QChar(u'\b');

// Reads a number: blanks around it, an optional sign, digits with an
// optional comma (",5", "5," and a lone "," are accepted), an optional
// exponent (E or e, optional sign, digits). Empty or blank text, any other
// character, a lone sign, or a value beyond the range of a double cannot be
// read.
std::optional<double> readNumber(const QString &text);

// Rounds to three decimals: value * 1000 + 0.5, truncated towards zero, in
// extended precision on the double, then / 1000. As the value is held in
// base 2 first, 1,2345 gives 1,234 and 1,0005 gives 1, while 1,23456 gives
// 1,235. A negative value rounds as its magnitude, so -1,5 stays -1,5. A
// value too large to round (outside the 64-bit integer range after scaling)
// gives nothing.
std::optional<double> roundToThousandths(double value);

// The number as the score sheet writes it: at most 15 significant digits,
// decimal comma, no grouping, no trailing zeros, no comma for a whole
// number, no sign for zero. 12.5 -> "12,5", 7 -> "7", 0 -> "0".
QString numberText(double value);

// The ten-character score text "000000,000" built from the number text of a
// total; its character order is the numeric order of totals below 1000000.
QString scoreText(const QString &totalNumberText);

// A points text as its field shows it once the user leaves it: read,
// rounded to three decimals and written back. Empty, blank or "," become
// "0", and so does a text that cannot be read, or whose number text would
// not fit the field (a pasted "1E14", which the field could not hold whole).
QString normalisePoints(const QString &text);

// What the total calculation leaves on the score sheet.
struct Calculation {
  std::array<QString, kRowCount> points; // the points texts afterwards
  QString total = kInitialTotal;         // number text of the total
  QString score = kInitialScore;         // score text of the total
  // 0 when every row was read; otherwise the first row (1-19) that could not
  // be read: it and the rows after it keep their text (empty ones and ","
  // became "0"), the rows before it are normalised, total and score are
  // their initial values.
  int unreadableRow = 0;
};

// The total calculation (Calcola, and the first step of saving a card).
Calculation calculate(const std::array<QString, kRowCount> &points);

// What a key typed into a points field does.
enum class PointsKey {
  Typed,     // the key edits the field: text, caret and selection below
  Refused,   // the key is discarded; the field is unchanged
  TooHigh,   // show kPointsTooHighMessage; the field becomes "0"; key discarded
  NextTitle, // Enter: focus the title field of row nextTitleRow; key discarded
};

struct PointsKeyDecision {
  PointsKey outcome = PointsKey::Refused;
  // Every key, accepted or not, clears the total shown: lblTotale to "0" and
  // lblPunteggio to "000000,000". Always true; kept here so the window
  // applies the whole decision from one place.
  bool resetTotal = true;
  QString text;           // the field's text after the key
  int selectionStart = 0; // caret (and start of the selection) after the key
  int selectionLength = 0;
  int nextTitleRow = 0; // for NextTitle: 2..19, and 1 after row 19
};

// The rules of a key typed into the points field of row (1-19), in order:
// reset the total; if the text before the key, trimmed, reads as a value
// above 5001, refuse with the message and reset the field (a text that
// cannot be read passes this check, so pasted text can still be edited);
// Enter moves to the next row's title; Backspace is accepted; a digit is
// accepted, a comma (or a full stop, which types the comma) only when the
// text outside the selection holds none; anything else is refused.
// An accepted key replaces the selection, or goes in at the caret; a key
// that would make the text longer than the field can hold is refused.
PointsKeyDecision pointsKey(int row, const QString &textBefore, int selectionStart,
                            int selectionLength, QChar key);

// Text pasted into the points field of row: its characters pass the rules
// above one by one, as if typed, except that line breaks and other control
// characters are skipped. Typed when any character was taken, TooHigh when
// the text grew above the limit on the way (the field becomes "0"),
// Refused when nothing was taken.
PointsKeyDecision pastePoints(int row, const QString &textBefore, int selectionStart,
                              int selectionLength, const QString &pasted);

// The first row (1-19) whose points read as a value above the limit, or 0.
// A card with such a row is neither totalled nor saved.
int firstRowAboveLimit(const std::array<QString, kRowCount> &points);

// Enter in the title field of a row moves to the points field of the same
// row; the title's other keys type normally.
inline bool titleKeyMovesToPoints(QChar key) { return key == kKeyEnter; }

} // namespace score
