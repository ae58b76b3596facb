/*
 * Builds and drives the candidates window: a top row of picture-button commands, the list of
 * candidates read from the archive, and one card shown either as its personal data or as its score
 * sheet. The archive path and competition name come in through open and live in the hidden lblFile
 * and in panConcorso. lblPosizione holds the shown card's 1-based number, or nothing for an
 * unsaved card; saving, browsing, deleting and the change check all read it. Every move away from
 * a card (New, browsing, a list click, showStoredCard, closing) first passes confirmLeavingCard,
 * which compares the card with the archive and may save it. Each archive access opens the file,
 * reads or writes, and closes it; an ArchiveError becomes kArchiveAccessMessage or is passed over
 * in silence.
 */
#include "candidates/TfrmCandidati.h"

#include "candidates/CandidateEmail.h"
#include "candidates/CardSave.h"
#include "candidates/TfrmCartellaGra.h"
#include "common/Dialogs.h"
#include "common/HourGlass.h"
#include "common/LineListView.h"
#include "common/PictureButton.h"
#include "common/ProgramFolder.h"
#include "common/ProgramFormats.h"
#include "common/Text.h"
#include "common/WindowParts.h"
#include "export/ExportMessages.h"
#include "storage/ArchiveFile.h"
#include "storage/CandidateList.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QShortcut>

namespace {

// Caption while no card is named; set at construction and again by clearCard after its fields are
// emptied.
const QString kCaptionIdle = QStringLiteral("  - Candidati e punteggi");
const QString kCaptionCandidate = QStringLiteral("  - Candidato: ");
const QString kNavy = QStringLiteral("#000080");

// Shown by browse when the archive holds no card at all.
const QString kEmptyArchiveTitle = QStringLiteral("Visualizzazione dati non applicabile");
const QString kEmptyArchiveText = QStringLiteral("L'archivio non contiene nessuna scheda.");

// A hint with the key of its command at the end: " Salva ... (Ctrl+S)".
QString withKey(const char *hint, const char *key) {
  return QString::fromUtf8(hint) + QStringLiteral(" (") + QString::fromUtf8(key) + QLatin1Char(')');
}

// The frame gets a fixed geometry in its parent, and the parent owns it, as it owns every widget
// made here.
QGroupBox *groupBox(const char *name, QRect where, QWidget *parent) {
  auto *g = new QGroupBox(parent);
  g->setObjectName(QLatin1String(name));
  g->setGeometry(where);
  return g;
}

PictureButton *imageButton(const char *name, const char *picture, QSize size, QPoint where,
                           QWidget *parent) {
  // The picture is a file name under the :/pictures/ resources; only the position is set here, the
  // size is passed in.
  auto *b =
      new PictureButton(QLatin1String(name), QStringLiteral(":/pictures/") + QLatin1String(picture),
                        size, {}, parent);
  b->move(where);
  return b;
}

QLabel *colourPanel(const char *name, const QString &text, const QString &textColour,
                    const QString &ground, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  // Both colours go into one style sheet rule, so a colour name such as white and a #rrggbb text
  // are both accepted.
  l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; }").arg(textColour, ground));
  return l;
}

} // namespace

TfrmCandidati::TfrmCandidati(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmCandidati"), QSize(1030, 742), QSize(995, 688), parent) {
  // Every number of the program is read and written with the decimal comma.
  applyProgramFormats();
  setWindowTitle(kCaptionIdle);
  setFont(QFont(QStringLiteral("Tahoma"), 8));

  // These hidden labels hold state: lblFile the archive path every command reads, and lblCartella
  // with lblCartellaDesc, which are handed to associateFolder.
  lblFile = hiddenLabel(this, "lblFile");
  lblCartella = hiddenLabel(this, "lblCartella");
  lblCartellaDesc = hiddenLabel(this, "lblCartellaDesc");

  // The status strip comes first: hints are routed to it as controls are made.
  panInfo = colourPanel("panInfo", {}, QStringLiteral("white"), kNavy, grpContainer);
  panInfo->setGeometry(10, 662, 971, 22);
  panInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // setTabChain goes last, because it walks the controls that the build steps before it have made.
  buildTopRow();
  buildCandidateList();
  buildPersonalData();
  buildScoreSheet();
  buildFieldTable();
  setTabChain();

  // The Guida button and F1 raise the same request; the window only emits it.
  const auto help = [this] { emit helpRequested(HelpTopicId::Candidati); };
  connect(cmdGuida, &PictureButton::clicked, this, help);
  connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, help);
  connect(cmdAssocia, &PictureButton::clicked, this,
          [this] { associateFolder(this, lblCartella, lblCartellaDesc); });
  connect(btnEmail, &PictureButton::clicked, this, [this] { sendEmail(txtEmail->text()); });
  connect(btnCodFisc, &PictureButton::clicked, this,
          [this] { emit codFiscCheckRequested(txtCodFisc->text()); });
  // The categories are chosen by the button, or by F4 in the field itself.
  const auto choosePreferences = [this] {
    // The chooser receives the trimmed archive path and the field's current text; nothing in the
    // card changes here.
    emit preferencesRequested(text::trim(lblFile->text()), txtPreferenze->text());
  };
  connect(cmdTitoliPreferenza, &QPushButton::clicked, this, choosePreferences);
  // With Qt::WidgetShortcut, F4 fires only while txtPreferenze has the focus.
  auto *f4 = new QShortcut(Qt::Key_F4, txtPreferenze);
  f4->setContext(Qt::WidgetShortcut);
  connect(f4, &QShortcut::activated, this, choosePreferences);

  // The window itself and grpContainer also clear the strip on mouse moves. clearCard goes last,
  // once every field exists, and leaves the idle caption.
  clearsHint(this);
  clearsHint(grpContainer);
  clearCard();
}

void TfrmCandidati::buildTopRow() {
  QWidget *g = grpContainer;
  // The 48-pixel buttons sit in 56-wide frames with a 4-pixel margin each side, and the frames
  // step 60 pixels along the row.
  const QSize small(48, 48);

  grpControlli = groupBox("grpControlli", QRect(10, 4, 164, 66), g);
  cmdNuovo = imageButton("cmdNuovo", "card_nuovo.svg", small, QPoint(6, 10), grpControlli);
  cmdSalva = imageButton("cmdSalva", "card_salva.svg", small, QPoint(58, 10), grpControlli);
  cmdRicerca = imageButton("cmdRicerca", "card_ricerca.svg", small, QPoint(110, 10), grpControlli);

  grpAssocia = groupBox("grpAssocia", QRect(178, 4, 56, 66), g);
  cmdAssocia = imageButton("cmdAssocia", "card_associa.svg", small, QPoint(4, 10), grpAssocia);
  grpWord = groupBox("grpWord", QRect(238, 4, 56, 66), g);
  cmdWord = imageButton("cmdWord", "card_word.svg", small, QPoint(4, 10), grpWord);
  grpExcel = groupBox("grpExcel", QRect(298, 4, 56, 66), g);
  cmdExcel = imageButton("cmdExcel", "card_excel.svg", small, QPoint(4, 10), grpExcel);

  grpImporta = groupBox("grpImporta", QRect(358, 4, 56, 66), g);
  cmdImporta = imageButton("cmdImporta", "card_importa.svg", small, QPoint(4, 10), grpImporta);

  grpFrecce = groupBox("grpFrecce", QRect(418, 4, 160, 66), g);
  // Four 28-pixel arrows sit around lblPosizione, which spans 60 to 100 inside the 160-wide frame.
  const QSize arrow(28, 28);
  imgPrimo = imageButton("imgPrimo", "card_primo.svg", arrow, QPoint(4, 20), grpFrecce);
  imgIndietro = imageButton("imgIndietro", "card_indietro.svg", arrow, QPoint(32, 20), grpFrecce);
  // lblPosizione is state, not decoration: its text is the number of the shown card, read back by
  // cardNumberText.
  lblPosizione = new QLabel(grpFrecce);
  lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
  lblPosizione->setGeometry(60, 20, 40, 28);
  lblPosizione->setAlignment(Qt::AlignCenter);
  QFont bold = lblPosizione->font();
  bold.setBold(true);
  bold.setPointSize(10);
  lblPosizione->setFont(bold);
  imgAvanti = imageButton("imgAvanti", "card_avanti.svg", arrow, QPoint(100, 20), grpFrecce);
  imgUltimo = imageButton("imgUltimo", "card_ultimo.svg", arrow, QPoint(128, 20), grpFrecce);

  // Wider 100×34 buttons in 108-wide frames, for the two card pages.
  const QSize wide(100, 34);
  grpAnagrafica = groupBox("grpAnagrafica", QRect(582, 4, 108, 66), g);
  cmdAnagrafica =
      imageButton("cmdAnagrafica", "card_anagrafica.svg", wide, QPoint(4, 17), grpAnagrafica);
  grpPunteggio = groupBox("grpPunteggio", QRect(694, 4, 108, 66), g);
  cmdPunteggio =
      imageButton("cmdPunteggio", "card_punteggio.svg", wide, QPoint(4, 17), grpPunteggio);

  grpGuida = groupBox("grpGuida", QRect(806, 4, 56, 66), g);
  cmdGuida = imageButton("cmdGuida", "card_guida.svg", small, QPoint(4, 10), grpGuida);
  grpElimina = groupBox("grpElimina", QRect(866, 4, 56, 66), g);
  cmdElimina = imageButton("cmdElimina", "card_elimina.svg", small, QPoint(4, 10), grpElimina);
  grpEsci = groupBox("grpEsci", QRect(926, 4, 56, 66), g);
  cmdEsci = imageButton("cmdEsci", "card_esci.svg", small, QPoint(4, 10), grpEsci);

  // The keys of the commands close their hints, where the keyboard user
  // and the screen reader find them.
  setHint(cmdNuovo, withKey(" Prepara la schermata ad accogliere una nuova scheda.", "Ctrl+N"));
  setHint(cmdSalva, withKey(" Salva in archivio i dati relativi alla scheda corrente oppure "
                            "aggiorna la scheda esistente.",
                            "Ctrl+S"));
  setHint(cmdRicerca, withKey(" Trova una scheda in archivio.", "Ctrl+F"));
  setHint(cmdAssocia, QStringLiteral(" Associa una cartella alla scheda corrente."));
  setHint(cmdWord, QStringLiteral(" Esporta la scheda corrente in un file di Microsoft Word."));
  setHint(cmdExcel,
          QStringLiteral(" Esporta l'archivio corrente in un foglio di Microsoft Excel."));
  setHint(cmdImporta, QStringLiteral(" Importa i candidati da un foglio di calcolo o da un file "
                                     "CSV."));
  setHint(imgPrimo, QStringLiteral(" Visualizza la prima scheda in archivio."));
  setHint(imgIndietro, withKey(" Visualizza la scheda precedente in archivio.", "Ctrl+PagSu"));
  setHint(imgAvanti, withKey(" Visualizza la scheda successiva in archivio.", "Ctrl+PagGiù"));
  setHint(imgUltimo, QStringLiteral(" Visualizza l'ultima scheda in archivio"));
  setHint(cmdAnagrafica, withKey(" Visualizza i dati anagrafici del candidato.", "Ctrl+1"));
  setHint(cmdPunteggio, withKey(" Visualizza la tabella dei titoli e delle prove concorsuali con "
                                "il relativo punteggio attribuito al candidato.",
                                "Ctrl+2"));
  setHint(cmdGuida, withKey(" Visualizza la guida in linea.", "F1"));
  setHint(cmdElimina, withKey(" Elimina la scheda corrente.", "Ctrl+Canc"));
  setHint(cmdEsci, withKey(" Esci da questa schermata di lavoro.", "Esc"));

  // Moving over the bar's frames empties the strip; the Excel frame does not.
  for (QGroupBox *box : {grpControlli, grpAssocia, grpWord, grpImporta, grpFrecce, grpAnagrafica,
                         grpPunteggio, grpGuida, grpElimina, grpEsci})
    clearsHint(box);

  connect(cmdNuovo, &PictureButton::clicked, this, [this] { cmdNuovoClick(); });
  connect(cmdSalva, &PictureButton::clicked, this, [this] { cmdSalvaClick(); });
  // Search and Excel are given lblFile's text as it stands, not the trimmed archivePath().
  connect(cmdRicerca, &PictureButton::clicked, this,
          [this] { emit searchRequested(lblFile->text(), panConcorso->text()); });
  connect(cmdWord, &PictureButton::clicked, this, [this] { cmdWordClick(); });
  connect(cmdExcel, &PictureButton::clicked, this,
          [this] { emit excelRequested(lblFile->text()); });
  connect(cmdImporta, &PictureButton::clicked, this, [this] { cmdImportaClick(); });
  // Each arrow carries its Browse value into browse. Previous and Next also get keys below; First
  // and Last have none.
  const std::pair<PictureButton *, Browse> arrows[] = {{imgPrimo, Browse::First},
                                                       {imgIndietro, Browse::Previous},
                                                       {imgAvanti, Browse::Next},
                                                       {imgUltimo, Browse::Last}};
  for (const auto &[arrow, where] : arrows)
    connect(arrow, &PictureButton::clicked, this, [this, where] { browse(where); });
  connect(cmdAnagrafica, &PictureButton::clicked, this, [this] { cmdAnagraficaClick(); });
  connect(cmdPunteggio, &PictureButton::clicked, this, [this] { cmdPunteggioClick(); });
  connect(cmdElimina, &PictureButton::clicked, this, [this] { cmdEliminaClick(); });
  connect(cmdEsci, &PictureButton::clicked, this, [this] { cmdEsciClick(); });

  // The everyday commands have keys, wherever the focus is in the card.
  // Escape closes the window as Esci does (the frame's own key); F1 and F9
  // are made with the help and the score sheet.
  const std::pair<QKeySequence, PictureButton *> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_N), cmdNuovo},
      {QKeySequence(Qt::CTRL | Qt::Key_S), cmdSalva},
      {QKeySequence(Qt::CTRL | Qt::Key_F), cmdRicerca},
      {QKeySequence(Qt::CTRL | Qt::Key_I), cmdImporta},
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), imgIndietro},
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), imgAvanti},
      {QKeySequence(Qt::CTRL | Qt::Key_1), cmdAnagrafica},
      {QKeySequence(Qt::CTRL | Qt::Key_2), cmdPunteggio},
      {QKeySequence(Qt::CTRL | Qt::Key_Delete), cmdElimina},
  };
  // Each shortcut clicks the button itself, so a key runs the same connected handler as the mouse.
  // The default window context makes the key work from any field.
  for (const auto &[key, button] : keys)
    connect(new QShortcut(key, this), &QShortcut::activated, button, &PictureButton::click);
}

// The order of Tab: the commands of the top row, the list of candidates,
// then the card (the personal data with their two buttons, or the score
// sheet), and round again. Enter keeps walking the fields only.
void TfrmCandidati::setTabChain() {
  QList<QWidget *> chain = {cmdNuovo,  cmdSalva,   cmdRicerca,    cmdAssocia,
                            cmdWord,   cmdExcel,   cmdImporta,    imgPrimo,      imgIndietro,
                            imgAvanti, imgUltimo,  cmdAnagrafica, cmdPunteggio,
                            cmdGuida,  cmdElimina, cmdEsci,       lstStudenti};
  // fieldControls_ is indexed by field, so the enum order from Candidato to Esito is the Tab order
  // of the personal data.
  for (int f = Candidato; f <= Esito; ++f)
    chain << fieldControls_[f];
  chain << btnCodFisc << btnEmail << cmdTitoliPreferenza;
  // Each row's title comes before its points, the same way Enter walks them.
  for (int row = 0; row < score::kRowCount; ++row)
    chain << txtTitolo[row] << txtPunti[row];
  // Tab order is set in pairs, each control to the one after it in the chain.
  for (qsizetype i = 0; i + 1 < chain.size(); ++i)
    setTabOrder(chain[i], chain[i + 1]);
}

void TfrmCandidati::buildCandidateList() {
  grpStudenti = groupBox("grpStudenti", QRect(10, 76, 375, 582), grpContainer);
  // The frame and its decorations clear the status strip on mouse moves; of these, only the list
  // has a hint.
  clearsHint(grpStudenti);

  imgStudenti = new QLabel(grpStudenti);
  imgStudenti->setObjectName(QStringLiteral("imgStudenti"));
  imgStudenti->setGeometry(10, 14, 56, 56);
  imgStudenti->setPixmap(QIcon(QStringLiteral(":/pictures/card_studenti.svg")).pixmap(56, 56));
  clearsHint(imgStudenti);

  panTitolo = colourPanel("panTitolo", QStringLiteral("CANDIDATI E PUNTEGGI"),
                          QStringLiteral("#90EE90"), QStringLiteral("black"), grpStudenti);
  panTitolo->setGeometry(72, 14, 293, 56);
  panTitolo->setAlignment(Qt::AlignCenter);
  QFont titleFont(QStringLiteral("Verdana"), 11);
  titleFont.setBold(true);
  panTitolo->setFont(titleFont);
  clearsHint(panTitolo);

  panIstruzioni01 = colourPanel("panIstruzioni01",
                                QStringLiteral("Per assegnare un candidato al\n"
                                               "concorso, fare clic su Nuovo, \n"
                                               "immettere i dati e premere Salva."),
                                QStringLiteral("white"), kNavy, grpStudenti);
  panIstruzioni01->setGeometry(10, 76, 355, 58);
  panIstruzioni01->setAlignment(Qt::AlignCenter);
  panIstruzioni01->setFont(QFont(QStringLiteral("Verdana"), 8));
  clearsHint(panIstruzioni01);

  // The list view takes all lines at once, so an archive of many thousands
  // of candidates is listed in one go.
  lstStudenti = new LineListView(grpStudenti);
  lstStudenti->setObjectName(QStringLiteral("lstStudenti"));
  lstStudenti->setGeometry(10, 138, 355, 440);
  lstStudenti->setLook(QStringLiteral("Courier New"), 13, true, QColor(0x90, 0xEE, 0x90), Qt::black,
                       16);
  lstStudenti->setAccessibleName(QStringLiteral("Elenco dei candidati"));
  setHint(lstStudenti,
          QStringLiteral(" Seleziona un candidato con un clic per visualizzare i suoi dati."));

  // A click loads the selected line after asking about unsaved changes.
  connect(lstStudenti, &QListView::clicked, this, [this] { lstStudentiClick(); });
  // Moving through the list with the keyboard loads the line reached, as a
  // click would; mouse presses wait for the click.
  connect(lstStudenti->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) {
            // A mouse press also moves the current row while a button is still down. That case is
            // left to clicked, so a clicked line is not loaded twice.
            if (current.isValid() && QApplication::mouseButtons() == Qt::NoButton)
              lstStudentiClick();
          });
}

void TfrmCandidati::clearsHint(QWidget *widget) {
  // Tracking makes the widget send MouseMove with no button held. The filter acts only for widgets
  // registered in hintClearers_.
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  hintClearers_.append(widget);
}

bool TfrmCandidati::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseMove && hintClearers_.contains(watched))
    panInfo->clear();
  // The event is passed on to the base filter, not consumed, so clearing the strip does not
  // swallow the move.
  return FullScreenWindow::eventFilter(watched, event);
}

// Only stores the path and the competition name and shows the window; FormShow resets the card and
// the list.
void TfrmCandidati::open(const QString &archivePath, const QString &competitionName) {
  lblFile->setText(archivePath);
  panConcorso->setText(competitionName);
  showWorking();
}

// Trimmed, because every archive open goes through this path.
QString TfrmCandidati::archivePath() const { return text::trim(lblFile->text()); }
// Empty for an unsaved card. Otherwise it is the 1-based card number, which the reads and writes
// turn into index number - 1.
QString TfrmCandidati::cardNumberText() const { return text::trim(lblPosizione->text()); }

void TfrmCandidati::FormShow() {
  applyBackground();
  // The card is cleared, the list rebuilt and the number emptied, so the window opens on a new,
  // unsaved card.
  clearCard();
  rebuildCandidateList();
  lblPosizione->clear();
  txtCandidato->setFocus();
}

void TfrmCandidati::rebuildCandidateList() {
  // The hourglass lasts as long as the archive is read for the names.
  HourGlass wait;
  QStringList lines;
  try {
    lines = ::buildCandidateList(archivePath());
  } catch (const ArchiveError &) {
    // The list stays empty: reading the names is not worth a message.
  }
  lstStudenti->setLines(lines);
  // Clears the selection, so no line is chosen until the user picks one.
  lstStudenti->selectRow(-1);
}

void TfrmCandidati::cmdNuovoClick() {
  // Stay means the question was cancelled or the save failed, so the card on screen is kept.
  if (confirmLeavingCard() == LeaveCard::Stay)
    return;
  clearCard();
  // The list is rebuilt because the question may have just saved the card.
  rebuildCandidateList();
  lblPosizione->clear();
  txtCandidato->setFocus();
}

void TfrmCandidati::cmdSalvaClick() { saveCard(); }

bool TfrmCandidati::saveCard() {
  // When the total cannot be calculated, the save stops before the name check or any archive
  // access.
  if (!calculateTotal())
    return false;
  // A blank name is refused and the personal data page brought forward, so that the name field is
  // in view.
  if (text::trim(txtCandidato->text()).isEmpty()) {
    dialogs().warning(kSaveNoNameCaption, kSaveNoNameMessage);
    cmdAnagraficaClick();
    return false;
  }
  // Taken before writing: a numbered card k is overwritten at index k - 1, and an unnumbered one
  // is appended.
  const QString number = cardNumberText();
  try {
    HourGlass wait;
    ArchiveFile archive = ArchiveFile::openForUse(archivePath(), ArchiveFile::Access::Write);
    const CandidateRecord record = recordFromCard(cardFields());
    if (!number.isEmpty()) {
      const int k = number.toInt();
      archive.writeAt(k - 1, record);
      lblPosizione->setText(QString::number(k));
    } else {
      // The number returned by append becomes the card's number, so a later Save of the same card
      // overwrites it instead of appending again.
      lblPosizione->setText(QString::number(archive.append(record)));
    }
    // close is inside the try, so an ArchiveError while closing also counts as a failed save.
    archive.close();
  } catch (const ArchiveError &) {
    dialogs().message(kArchiveAccessMessage);
    return false;
  }
  // Which message appears depends on the number as it was before the save, not on the label just
  // set.
  if (!number.isEmpty())
    dialogs().information(
        QStringLiteral("Aggiornamento scheda effettuato con successo"),
        QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in "
                       "archivio."));
  else
    dialogs().information(QStringLiteral("Salvataggio scheda effettuato con successo"),
                          QStringLiteral("La scheda corrente è stata inserita in archivio."));
  // The list is rebuilt after the message, so it includes the name just saved.
  rebuildCandidateList();
  return true;
}

void TfrmCandidati::browse(Browse where) {
  const QString number = cardNumberText();
  int count = 0;
  try {
    // The count is read first, so nothing is asked when there is nowhere to go.
    ArchiveFile archive = ArchiveFile::openForUse(archivePath(), ArchiveFile::Access::Read);
    count = archive.count();
    archive.close();
  } catch (const ArchiveError &) {
    dialogs().message(kArchiveAccessMessage);
    return;
  }
  // Previous from card 1 does nothing, not even a message, and this is checked before the count.
  if (where == Browse::Previous && number == QLatin1String("1"))
    return;
  if (count == 0) {
    // An unsaved card counts as card 0 for Next, which is never shown: an
    // unsaved card whose browsing fails must stay unsaved, or its next Save
    // would try to update a card 0.
    if (where == Browse::Next)
      lblPosizione->clear();
    dialogs().information(kEmptyArchiveTitle, kEmptyArchiveText);
    return;
  }
  // From an unsaved card the previous card is the first one and the next
  // card the first one too.
  const int shown = number.isEmpty() ? 0 : number.toInt();
  int index = 0;
  switch (where) {
  case Browse::First:
    index = 0;
    break;
  case Browse::Previous:
    // Card n sits at index n - 1, so the previous card is at n - 2: from card 4, index 2 is card
    // 3.
    index = number.isEmpty() ? 0 : shown - 2;
    break;
  case Browse::Next:
    // Next from the last card stops without asking. For count 5 and card 5, shown is 5, which is
    // not below 5. From an unsaved card, shown is 0 and index 0 is the first card.
    if (shown >= count)
      return;
    index = shown;
    break;
  case Browse::Last:
    // The last card is at index count - 1.
    index = count - 1;
    break;
  }
  // goToCard asks about unsaved changes before reading the card.
  goToCard(index);
}

// Browsing finds the card to show first, so that nothing is asked when
// there is nowhere to go; the card is read once the user has answered,
// after a save the answer may have made.
void TfrmCandidati::goToCard(int index) {
  if (confirmLeavingCard() == LeaveCard::Stay)
    return;
  readCardAt(index);
}

void TfrmCandidati::readCardAt(int index) {
  try {
    ArchiveFile archive = ArchiveFile::openForUse(archivePath(), ArchiveFile::Access::Read);
    const CandidateRecord record = archive.readAt(index);
    archive.close();
    // index + 1 becomes the shown number, the same 1-based rule that saving and the change check
    // undo with - 1.
    putStoredCard(index + 1, cardFromRecord(record.view()));
  } catch (const ArchiveError &) {
    dialogs().message(kArchiveAccessMessage);
  }
}

void TfrmCandidati::showStoredCard(int cardNumber, const FieldMap &card) {
  switch (confirmLeavingCard()) {
  case LeaveCard::Stay:
    return;
  case LeaveCard::Go:
    // Nothing was saved, so the card handed in, read before the question, is still what the
    // archive holds.
    putStoredCard(cardNumber, card);
    return;
  case LeaveCard::SavedAndGo:
    // The card just saved may be the one asked for: what is stored now wins
    // over what was read before the save.
    readCardAt(cardNumber - 1);
    return;
  }
}

void TfrmCandidati::putStoredCard(int cardNumber, const FieldMap &card) {
  // Every stored card shown by reading, by a list line or through showStoredCard sets fields and
  // number together here.
  setCardFields(card);
  lblPosizione->setText(QString::number(cardNumber));
}

void TfrmCandidati::lstStudentiClick() {
  const int row = lstStudenti->selectedRow();
  // With no line selected, nothing happens.
  if (row < 0)
    return;
  // The line as it was chosen: saving the card first rebuilds the list.
  const QString line = lstStudenti->line(row);
  if (confirmLeavingCard() == LeaveCard::Stay)
    return;
  // The card is found by the line text saved above, since the row may have moved if a save rebuilt
  // the list.
  loadListLine(line);
}

TfrmCandidati::LeaveCard TfrmCandidati::confirmLeavingCard() {
  // An unchanged card leaves at once, with no question.
  if (!cardDiffersFromStored())
    return LeaveCard::Go;
  switch (dialogs().questionWithCancel(QStringLiteral("Scheda modificata"),
                                       QStringLiteral("Salvare le modifiche alla scheda?"))) {
  case Dialogs::Answer::Yes:
    // Yes saves. A save that is refused or fails keeps the user on the card; one that succeeds is
    // reported as SavedAndGo.
    return saveCard() ? LeaveCard::SavedAndGo : LeaveCard::Stay;
  case Dialogs::Answer::No:
    return LeaveCard::Go;
  // Cancel, and any answer not named, ends in Stay.
  case Dialogs::Answer::Cancel:
    break;
  }
  return LeaveCard::Stay;
}

bool TfrmCandidati::cardDiffersFromStored() const {
  // An unsaved card is compared with a cleared card, so a new card left untouched counts as
  // unchanged.
  FieldMap stored = clearedCard();
  if (const QString number = cardNumberText(); !number.isEmpty()) {
    try {
      ArchiveFile archive = ArchiveFile::openForUse(archivePath(), ArchiveFile::Access::Read);
      // If the stored card cannot be read, the card counts as changed, so the user is asked.
      stored = cardFromRecord(archive.readAt(number.toInt() - 1).view());
      archive.close();
    } catch (const ArchiveError &) {
      return true; // what is stored cannot be told: better ask
    }
  }
  const FieldMap shown = cardFields();
  for (int f = 0; f < kFieldCount; ++f) {
    // The total follows the points; saving computes it again.
    if (f == Totale || f == Punteggio)
      continue;
    // Points count by their value: "5,50" left as it was shows as "5,5".
    const bool points = f >= Punti01 && f <= Punti19;
    // Other fields compare trimmed, so blanks added around a text are no change. Points compare by
    // value: "5,50" and "5,5" both become "5,5".
    if (points ? score::normalisePoints(shown[f]) != score::normalisePoints(stored[f])
               : text::trim(shown[f]) != text::trim(stored[f]))
      return true;
  }
  return false;
}

void TfrmCandidati::loadListLine(const QString &line) {
  HourGlass wait;
  try {
    // A line that matches no card shows nothing, and the card already on screen stays.
    if (const auto found = findRecordOfLine(archivePath(), line))
      putStoredCard(found->cardNumber, found->card);
  } catch (const ArchiveError &) {
    // A card that cannot be read is simply not shown.
  }
}

void TfrmCandidati::cmdEliminaClick() {
  const QString number = cardNumberText();
  // Only a card with a number exists in the archive, so an unsaved card is refused with a warning.
  if (number.isEmpty()) {
    dialogs().warning(QStringLiteral("Attenzione: operazione non applicabile"),
                      QStringLiteral("La cancellazione può essere applicata soltanto ad una "
                                     "scheda già registrata in archivio."));
    return;
  }
  if (!dialogs().question(QStringLiteral("Conferma cancellazione scheda"),
                          QStringLiteral("Attenzione: si è deciso di eliminare la scheda "
                                         "corrente. I dati cancellati non potranno essere "
                                         "recuperati.\r\n\r\nSi vuole proprio eliminare la "
                                         "scheda corrente?")))
    return;
  try {
    HourGlass wait;
    // removeCard is given a temporary file path in the program folder and the card's number text.
    removeCard(archivePath(), programFolder() + QStringLiteral("Concorso.tmp"), number);
  } catch (const ArchiveError &) {
    dialogs().message(kArchiveAccessMessage);
    return;
  }
  clearCard();
  // The number is emptied as well, so the next Save appends instead of writing to the number just
  // removed.
  lblPosizione->clear();
  dialogs().information(QStringLiteral("Cancellazione completata con successo"),
                        QStringLiteral("La scheda è stata rimossa dall'archivio."));
  rebuildCandidateList();
  txtCandidato->setFocus();
}

void TfrmCandidati::cmdAnagraficaClick() {
  // Only one of the two pages is visible at a time, and the focus goes to its first field.
  panAnagrafica->setVisible(true);
  panPunteggio->setVisible(false);
  txtCandidato->setFocus();
}

void TfrmCandidati::cmdPunteggioClick() {
  panPunteggio->setVisible(true);
  panAnagrafica->setVisible(false);
  // The score sheet opens on the title of row 1.
  txtTitolo[0]->setFocus();
}

void TfrmCandidati::cmdWordClick() {
  // The export needs a name; without one, the name field gets the focus.
  if (text::trim(txtCandidato->text()).isEmpty()) {
    dialogs().warning(kCardExportNoNameCaption, kCardExportNoName);
    txtCandidato->setFocus();
    return;
  }
  // The export itself is carried out by whoever handles wordRequested.
  emit wordRequested();
}

// The import only appends: the card on screen and its number stay valid.
void TfrmCandidati::cmdImportaClick() { emit importRequested(archivePath()); }

// A public entry to rebuildCandidateList.
void TfrmCandidati::reloadCandidateList() { rebuildCandidateList(); }

// Closing goes through closeEvent, which asks about unsaved changes.
void TfrmCandidati::cmdEsciClick() { close(); }

void TfrmCandidati::closeEvent(QCloseEvent *event) {
  // A window already hidden closes without asking. A visible one stays open when the question is
  // cancelled or the save fails.
  if (isVisible() && confirmLeavingCard() == LeaveCard::Stay) {
    event->ignore();
    return;
  }
  event->accept();
  emit closedToStart();
  // The window is hidden rather than deleted, after closedToStart has been emitted.
  hide();
}

FieldMap TfrmCandidati::clearedCard() {
  FieldMap cleared;
  // The rows are 1-based here, as puntiField takes them; all nineteen points start at "0".
  for (int row = 1; row <= score::kRowCount; ++row)
    cleared[puntiField(row)] = score::kInitialPoints;
  cleared[Totale] = score::kInitialTotal;
  // Total "0" and score "000000,000" match the initial texts of the score sheet; the change check
  // compares unsaved cards with this.
  cleared[Punteggio] = score::kInitialScore;
  return cleared;
}

void TfrmCandidati::clearCard() {
  // A cleared card always opens on its personal data page.
  panAnagrafica->setVisible(true);
  panPunteggio->setVisible(false);
  setCardFields(clearedCard());
  // Emptying the name wrote "Candidato:" into the caption; the idle caption
  // goes last.
  setWindowTitle(kCaptionIdle);
}
