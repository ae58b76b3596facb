/*
 * Runs the candidate search dialog. Nine criterion fields sit on one page, and the found lines sit
 * on a second page in the same place; buttons and shortcuts switch between the two pages. Trova
 * passes the nine texts to search::searchArchive for the archive in the hidden lblFile and, when
 * that succeeds, shows the result page. Indietro clears the results and goes back. A double click
 * or Enter on a result looks up that card and emits cardChosen only when the window was opened by
 * openFromCard. done resets both pages and the criteria before the dialog ends.
 */
#include "rankings/TfrmCercaCandidati.h"

#include "common/Dialogs.h"
#include "common/FieldBehaviour.h"
#include "common/HourGlass.h"
#include "common/LineListView.h"
#include "common/ProgramFormats.h"
#include "common/Text.h"
#include "common/WindowParts.h"
#include "rankings/PrintRequest.h"
#include "storage/ArchiveFile.h"

#include <QImageReader>
#include <QPixmap>
#include <QShortcut>

namespace {

// The marker openFromCard puts in lblMemory; only when the label holds it does choosing a result
// load a card.
const QString kOpenedByCard = QStringLiteral("candidati");

// The palette is copied and changed in one role, so the widget's other colours stay as they were.
void paint(QWidget *w, QPalette::ColorRole role, const QColor &colour) {
  QPalette p = w->palette();
  p.setColor(role, colour);
  w->setPalette(p);
}

QPushButton *button(const char *name, const QString &text, QRect where, QWidget *parent) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(where);
  b->setFocusPolicy(Qt::NoFocus); // none of them is in the tab order
  b->setAutoDefault(false);       // Enter in a field never presses a button
  return b;
}

// 0 gives "Nessun candidato trovato.", 1 gives the singular form, and 2 or more give e.g. "Trovati
// 2 candidati.".
QString foundText(int found) {
  if (found == 0)
    return QStringLiteral("Nessun candidato trovato.");
  if (found == 1)
    return QStringLiteral("Trovato 1 candidato.");
  return QStringLiteral("Trovati %1 candidati.").arg(found);
}

QLabel *label(const char *name, const QString &text, QRect where, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setGeometry(where);
  return l;
}

} // namespace

// When the resource cannot be decoded, read returns a null image, and the label built from it
// shows no picture.
QImage TfrmCercaCandidati::loadPicture(const QString &resource) {
  QImageReader reader(resource, "jpeg");
  return reader.read();
}

TfrmCercaCandidati::TfrmCercaCandidati(QWidget *parent)
    : DialogWindow(QStringLiteral("frmCercaCandidati"),
                   QStringLiteral(" Ricerca candidati in archivio"), parent) {
  setFixedSize(783, 505);
  setModal(true);
  setSilverFace();

  lblFile = hiddenLabel(this, "lblFile");
  lblConcorso = hiddenLabel(this, "lblConcorso");
  lblMemory = hiddenLabel(this, "lblMemory");
  // lblConta holds how many criteria the last search used; it is "0" while no search is on screen.
  lblConta = hiddenLabel(this, "lblConta", QStringLiteral("0"));

  buildCriteriaPage();
  buildResultPage();

  cmdIndietro = button("cmdIndietro", QStringLiteral("<< Indietro"), {8, 462, 120, 32}, this);
  cmdStampa = button("cmdStampa", QStringLiteral("Stampa"), {136, 462, 120, 32}, this);
  cmdTrova = button("cmdTrova", QStringLiteral("Trova"), {527, 462, 120, 32}, this);
  cmdAnnulla = button("cmdAnnulla", QStringLiteral("Annulla"), {655, 462, 120, 32}, this);
  // Back and Print have nothing to act on until a search has shown its results.
  cmdIndietro->setEnabled(false);
  cmdStampa->setEnabled(false);
  connect(cmdIndietro, &QPushButton::clicked, this, [this] { cmdIndietroClick(); });
  connect(cmdStampa, &QPushButton::clicked, this, [this] { cmdStampaClick(); });
  connect(cmdTrova, &QPushButton::clicked, this, [this] { cmdTrovaClick(); });
  connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnullaClick(); });

  // The buttons stay out of the Tab order; the keyboard has their keys.
  // Ctrl+Enter starts the search from any criterion (Enter moves on to the
  // next one), Ctrl+P prints the result, Alt+Left goes back to the
  // criteria; Escape closes the window as Annulla does.
  const auto key = [this](QKeySequence sequence, QPushButton *button) {
    // A shortcut clicks its button only while that button is enabled. So Ctrl+P does nothing
    // before a search, and Ctrl+Enter does nothing on the result page, where cmdTrova is disabled.
    connect(new QShortcut(sequence, this), &QShortcut::activated, button, [button] {
      if (button->isEnabled())
        button->click();
    });
  };
  // Both the main Return key and the keypad Enter start the search.
  key(QKeySequence(Qt::CTRL | Qt::Key_Return), cmdTrova);
  key(QKeySequence(Qt::CTRL | Qt::Key_Enter), cmdTrova);
  key(QKeySequence(Qt::CTRL | Qt::Key_P), cmdStampa);
  key(QKeySequence(Qt::ALT | Qt::Key_Left), cmdIndietro);
}

void TfrmCercaCandidati::buildCriteriaPage() {
  grpCriteri = new QGroupBox(this);
  grpCriteri->setObjectName(QStringLiteral("grpCriteri"));
  grpCriteri->setGeometry(8, 6, 767, 448);
  QWidget *g = grpCriteri;

  imgLogo = new QLabel(g);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry(12, 12, 140, 140);
  imgLogo->setPixmap(
      QPixmap::fromImage(loadPicture(QStringLiteral(":/pictures/ricerca_logo.jpg"))));
  imgDecoro = new QLabel(g);
  imgDecoro->setObjectName(QStringLiteral("imgDecoro"));
  imgDecoro->setGeometry(12, 168, 140, 260);
  imgDecoro->setPixmap(
      QPixmap::fromImage(loadPicture(QStringLiteral(":/pictures/ricerca_decoro.jpg"))));

  lblTitolo =
      label("lblTitolo", QStringLiteral("Ricerca candidati in archivio"), {168, 12, 587, 30}, g);
  lblTitolo->setAlignment(Qt::AlignCenter);
  lblTitolo->setAutoFillBackground(true);
  paint(lblTitolo, QPalette::Window, QColor(0, 0, 128));
  paint(lblTitolo, QPalette::WindowText, Qt::white);
  QFont titleFont = lblTitolo->font();
  titleFont.setBold(true);
  titleFont.setPointSize(12);
  lblTitolo->setFont(titleFont);

  lblInfo = label("lblInfo",
                  QStringLiteral("Immettere nei campi prescelti una o più parole consecutive "
                                 "presenti nelle schede"),
                  {168, 50, 587, 18}, g);
  lblInfo04 =
      label("lblInfo04", QStringLiteral("dei candidati da cercare e premere il pulsante Trova."),
            {168, 68, 587, 18}, g);
  lblInfo05 = label("lblInfo05", QStringLiteral("Lasciare in bianco gli altri campi."),
                    {168, 86, 587, 18}, g);
  lblInfo06 = label("lblInfo06",
                    QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                                   "contemporaneamente."),
                    {168, 104, 587, 18}, g);

  struct Row {
    const char *name;
    const char *caption;
    int maxLength;
  };
  // The rows must follow the order of search::Criteria, because cmdTrovaClick copies
  // criteriaFields[i] into criteria[i]. maxLength caps what each field accepts.
  const std::array<Row, search::kCriteriaCount> rows = {{
      {"txtCandidato", "Cognome e nome:", 50},
      {"txtCitta", "Città di residenza:", 50},
      {"txtCodFisc", "Codice fiscale:", 16},
      {"txtNumDoc", "Numero documento:", 50},
      {"txtCittadinanza", "Cittadinanza:", 50},
      {"txtStudio", "Titolo di studio:", 120},
      {"txtPreferenze", "Titoli preferenziali:", 50},
      {"txtAnnotazioni", "Annotazioni:", 250},
      {"txtEsito", "Esito concorsuale:", 30},
  }};
  QFont fieldFont(QStringLiteral("Verdana"));
  fieldFont.setBold(true);
  for (int i = 0; i < search::kCriteriaCount; ++i) {
    // Rows are 34 pixels apart: the first field is at y = 134, and the ninth at 134 + 8 × 34 =
    // 406. The ninth ends at 432, inside the 448-pixel group.
    const int y = 134 + i * 34;
    QLabel *caption = label(nullptr, QString::fromUtf8(rows[i].caption), {168, y + 3, 150, 20}, g);
    auto *field = new QLineEdit(g);
    caption->setBuddy(field); // names the field for assistive technology
    field->setObjectName(QLatin1String(rows[i].name));
    field->setGeometry(322, y, 433, 26);
    field->setMaxLength(rows[i].maxLength);
    field->setFont(fieldFont);
    installFocusColours(field, kMoneyGreen);
    refuseNonCp1252(field);
    criteriaFields[i] = field;
  }
  // The named members alias the array entries, so they must keep the order of rows above.
  txtCandidato = criteriaFields[0];
  txtCitta = criteriaFields[1];
  txtCodFisc = criteriaFields[2];
  txtNumDoc = criteriaFields[3];
  txtCittadinanza = criteriaFields[4];
  txtStudio = criteriaFields[5];
  txtPreferenze = criteriaFields[6];
  txtAnnotazioni = criteriaFields[7];
  txtEsito = criteriaFields[8];
  for (int i = 0; i < search::kCriteriaCount; ++i) {
    // Enter in the last criterion wraps to the first ((8 + 1) % 9 = 0), while the Tab order stops
    // at the last field and does not close the circle.
    QLineEdit *next = criteriaFields[(i + 1) % search::kCriteriaCount];
    setEnterNext(criteriaFields[i], next);
    if (i + 1 < search::kCriteriaCount)
      setTabOrder(criteriaFields[i], next);
  }
}

void TfrmCercaCandidati::buildResultPage() {
  grpElenco = new QGroupBox(this);
  grpElenco->setObjectName(QStringLiteral("grpElenco"));
  grpElenco->setGeometry(8, 6, 767, 448);
  // The result page covers the same rectangle as the criteria page and starts hidden.
  // cmdTrovaClick and showCriteriaPage switch between them so that one page shows at a time.
  grpElenco->setVisible(false);
  QWidget *g = grpElenco;

  lblInfo01 = label("lblInfo01",
                    QStringLiteral("Inserire una o più parole consecutive presenti nella scheda da "
                                   "cercare e premere il pulsante Trova."),
                    {12, 10, 743, 18}, g);
  lblInfo02 = label("lblInfo02",
                    QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa "
                                   "chiave di ricerca, fare di nuovo clic su Trova."),
                    {12, 28, 743, 18}, g);

  txtTrova = new QLineEdit(g);
  txtTrova->setObjectName(QStringLiteral("txtTrova"));
  txtTrova->setGeometry(12, 52, 520, 26);
  installFocusColours(txtTrova, Qt::white);
  refuseNonCp1252(txtTrova);
  cmdTrova02 = button("cmdTrova02", QStringLiteral("Trova"), {542, 51, 100, 28}, g);
  txtTrova->setAccessibleName(QStringLiteral("Trova nell'elenco"));
  // Enter in txtTrova searches within the list, just as cmdTrova02 does.
  onEnter(txtTrova, [this] { cmdTrova02Click(); });
  connect(cmdTrova02, &QPushButton::clicked, this, [this] { cmdTrova02Click(); });

  lstRecords = new LineListView(g);
  lstRecords->setObjectName(QStringLiteral("lstRecords"));
  lstRecords->setGeometry(12, 88, 743, 326);
  lstRecords->setLook(QStringLiteral("Courier New"), 11, false, Qt::black, Qt::white, 14);
  lstRecords->setScrollWidth(1500);
  lstRecords->setAccessibleName(QStringLiteral("Candidati trovati"));
  connect(lstRecords, &LineListView::doubleClickedList, this, [this] { lstRecordsDblClick(); });
  // Enter on a result brings it into the card, as a double click does.
  onEnter(lstRecords, [this] {
    // With nothing selected, Enter first takes the current row; if still no row is selected,
    // nothing happens.
    lstRecords->selectCurrentIfNone();
    if (lstRecords->selectedRow() >= 0)
      lstRecordsDblClick();
  });

  lblInfo03 = label("lblInfo03",
                    QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un "
                                   "doppio clic."),
                    {12, 420, 743, 18}, g);
  paint(lblInfo03, QPalette::WindowText, QColor(128, 0, 0));
  // The second geometry narrows the label to 470 pixels, ending at 482, which leaves room for
  // lblTrovati starting at x = 488.
  lblInfo03->setGeometry(12, 420, 470, 18);

  // How many candidates the search found, or that it found none.
  lblTrovati = label("lblTrovati", {}, {488, 420, 267, 18}, g);
  lblTrovati->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont bold = lblTrovati->font();
  bold.setBold(true);
  lblTrovati->setFont(bold);
}

void TfrmCercaCandidati::openFromCard(const QString &archivePath, const QString &competitionName) {
  lblFile->setText(archivePath);
  lblConcorso->setText(competitionName);
  lblMemory->setText(kOpenedByCard);
  // exec blocks until the dialog ends, and done has reset the window by then.
  exec();
}

void TfrmCercaCandidati::FormShow() {
  // The program's own number and date forms, as the card window set them.
  applyProgramFormats();
  // lastSearch_ is the memory findNextLine keeps between presses of the list's Trova; it is
  // emptied at each showing, together with the search text.
  lastSearch_.clear();
  txtTrova->clear();
  // Focus moves to the first criterion only when the criteria page is the one showing.
  if (grpCriteri->isVisible())
    txtCandidato->setFocus();
}

void TfrmCercaCandidati::cmdTrovaClick() {
  search::Criteria criteria;
  for (int i = 0; i < search::kCriteriaCount; ++i)
    criteria[i] = criteriaFields[i]->text();
  // The number of criteria in use is recorded before searching; the search below runs whatever
  // that number is.
  lblConta->setText(QString::number(search::criteriaInUse(criteria)));
  search::Result result;
  {
    HourGlass wait;
    result = search::searchArchive(text::trim(lblFile->text()), criteria);
  }
  // Lines and card numbers are moved into the list before the error check. On an error, the
  // criteria page stays in front and the filled list stays hidden behind it.
  lstRecords->setLines(std::move(result.lines), std::move(result.cards));
  if (result.error) {
    dialogs().message(kArchiveAccessMessage);
    return;
  }
  // The count is read back from the list, so it always matches what is shown; it also becomes the
  // list's accessible description.
  lblTrovati->setText(foundText(lstRecords->count()));
  lstRecords->setAccessibleDescription(lblTrovati->text());
  grpCriteri->setVisible(false);
  grpElenco->setVisible(true);
  // On the result page the main Trova is disabled, and cmdTrova02 searches within the list
  // instead.
  cmdTrova->setEnabled(false);
  cmdIndietro->setEnabled(true);
  cmdStampa->setEnabled(true);
  txtTrova->clear();
  txtTrova->setFocus();
}

void TfrmCercaCandidati::cmdIndietroClick() {
  // Back empties the results and the count but keeps the criteria texts, so the user can refine
  // the last search.
  lstRecords->clearLines();
  lblTrovati->clear();
  lblConta->setText(QStringLiteral("0"));
  cmdIndietro->setEnabled(false);
  cmdStampa->setEnabled(false);
  showCriteriaPage();
  txtCandidato->setFocus();
}

// Used by Back and by the reset on closing; cmdTrova comes back with the criteria page.
void TfrmCercaCandidati::showCriteriaPage() {
  cmdTrova->setEnabled(true);
  grpElenco->setVisible(false);
  grpCriteri->setVisible(true);
}

void TfrmCercaCandidati::cmdStampaClick() {
  // The title is "Candidati " followed by the trimmed competition name, and the printed lines are
  // exactly those lstRecords holds.
  const QString competition = text::trim(lblConcorso->text());
  requestPrint(this, {QStringLiteral("Candidati ") + competition, kHeadingA, lstRecords->lines()},
               kPrintListQuestion);
}

void TfrmCercaCandidati::cmdAnnullaClick() { close(); }

void TfrmCercaCandidati::cmdTrova02Click() {
  // lastSearch_ is passed by reference so findNextLine can keep, between presses, the text it
  // searched last.
  findNextLine(*lstRecords, txtTrova->text(), lastSearch_);
}

void TfrmCercaCandidati::lstRecordsDblClick() {
  const int row = lstRecords->selectedRow();
  // A card is looked up only for a selected row of a window opened from the card window; in every
  // case the window then closes.
  if (row >= 0 && lblMemory->text() == kOpenedByCard) {
    // A card that cannot be read is simply not loaded; the window closes
    // all the same.
    try {
      HourGlass wait;
      // The row's stored number and its line are handed to the lookup; an empty result emits
      // nothing.
      const auto found = search::findResultCard(text::trim(lblFile->text()),
                                                lstRecords->number(row), lstRecords->line(row));
      if (found)
        emit cardChosen(found->cardNumber, found->card);
    } catch (const std::exception &) {
    }
  }
  close();
}

void TfrmCercaCandidati::FormClose() {
  // Closing empties the results and the count, clears all nine criteria and brings the criteria
  // page back, so the next opening starts from empty fields.
  lstRecords->clearLines();
  lblTrovati->clear();
  cmdIndietro->setEnabled(false);
  for (QLineEdit *field : criteriaFields)
    field->clear();
  lblConta->setText(QStringLiteral("0"));
  showCriteriaPage();
}

void TfrmCercaCandidati::done(int result) {
  // accept and reject both end in done, so this reset runs before QDialog ends the exec started by
  // openFromCard.
  FormClose();
  QDialog::done(result);
}
