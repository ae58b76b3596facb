/*
 * Holds the Italian text of the six built-in help pages and hands each out by id. Each page is
 * built by a function in the anonymous namespace that returns a title and a list of paragraphs.
 * helpTopic builds all six once, on its first call, and keeps them as function statics, so the
 * references it returns stay valid for the rest of the program. A page's paragraphs become one
 * string only when text is called, joined with the blank-line separator.
 */
#include "app/HelpTopics.h"

// join puts the separator only between paragraphs, never after the last: {"A", "B"} gives A, CR LF
// CR LF, B. A single paragraph comes back as it is, and an empty list gives an empty string.
QString HelpTopic::text() const { return paragraphs.join(kParagraphBreak); }

namespace {

// The start-screen page, the longest. It walks through the whole program: creating a contest,
// filling in candidate cards, the score table, the tax-code check, the linked folder, search,
// printing and export, the rankings, the login password, copying the program folder to install or
// carry it, and backups.
HelpTopic startScreen() {
  // Aggregate initialisation fills title first and then paragraphs, and the list order is the
  // order the help window shows. Several paragraphs state concrete details of other windows, such
  // as the nineteen score rows, so they need editing when those windows change.
  return {
      QStringLiteral("Uno sguardo a Selvano"),
      {
          QStringLiteral(
              "Selvano è un programma pensato per archiviare i candidati dei concorsi di selezione "
              "e per stilare le relative graduatorie, in base ai punteggi attribuiti a ciascuno di "
              "loro per i titoli posseduti e per le prove sostenute."),
          QStringLiteral(
              "Il programma si rivolge agli enti pubblici e alle aziende private che devono "
              "selezionare il personale da assumere, ma si presta altrettanto bene alla gestione "
              "delle promozioni interne e alla raccolta dei risultati di gare e competizioni "
              "sportive."),
          QStringLiteral(
              "Per ogni concorso Selvano produce due graduatorie: una ordinata in base al "
              "punteggio totale conseguito dai candidati, con i vincitori in cima all'elenco, e "
              "una ordinata alfabeticamente per cognome e nome."),
          QStringLiteral(
              "Il primo passo consiste nel creare il concorso: fare clic su Nuovo concorso nella "
              "schermata di avvio, indicare il nome del concorso e premere il pulsante Applica e "
              "chiudi. Il nuovo concorso apparirà nell'elenco dell'ambiente Candidati e "
              "punteggi. Tutto si fa anche dalla tastiera: il tasto Tab passa da un pulsante "
              "all'altro, Invio o la barra spaziatrice lo premono ed Esc chiude la finestra di "
              "lavoro."),
          QStringLiteral(
              "Ogni candidato dispone di una scheda che raccoglie i dati anagrafici (cognome e "
              "nome, codice fiscale, luogo e data di nascita, sesso, residenza, telefoni, "
              "indirizzo e-mail), gli estremi del documento di riconoscimento, la cittadinanza, lo "
              "stato civile, i familiari a carico, il titolo di studio, le eventuali condanne "
              "penali, i titoli preferenziali, le note per la graduatoria, le annotazioni e "
              "l'esito concorsuale."),
          QStringLiteral(
              "Per aggiungere un candidato basta entrare nell'ambiente Candidati e punteggi, "
              "aprire l'archivio del concorso, fare clic su Nuovo, compilare la scheda e premere "
              "Salva. Il nome del candidato compare subito nell'elenco a sinistra, in ordine "
              "alfabetico."),
          QStringLiteral(
              "Il pulsante Punteggio mostra la tabella dei titoli e delle prove concorsuali: in "
              "ciascuna delle diciannove righe si descrive un titolo o una prova e si indicano i "
              "punti attribuiti. Il totale viene calcolato con il pulsante Calcola e, in ogni "
              "caso, a ogni salvataggio della scheda."),
          QStringLiteral(
              "Accanto al campo del codice fiscale si trova il pulsante che ne controlla la "
              "correttezza; un codice composto di sole cifre viene verificato come partita IVA. "
              "Il segno tondo sopra il campo confronta il codice con i dati della scheda: verde "
              "se corrispondono, rosso se no (portandovi il mouse si leggono le parti che non "
              "corrispondono); non impedisce il salvataggio. "
              "L'icona posta accanto all'indirizzo e-mail apre il programma di posta elettronica "
              "con un nuovo messaggio indirizzato al candidato."),
          QStringLiteral(
              "A ciascuna scheda è possibile associare una cartella del proprio disco, ad esempio "
              "quella che contiene la domanda di partecipazione e i documenti presentati dal "
              "candidato, insieme a una breve descrizione. La cartella si sceglie con il pulsante "
              "Cartella e si apre in qualsiasi momento con il pulsante Apri."),
          QStringLiteral(
              "Il pulsante Cerca consente di trovare i candidati in archivio in base a uno o più "
              "criteri contemporaneamente: cognome e nome, città di residenza, codice fiscale, "
              "numero del documento, cittadinanza, titolo di studio, titoli preferenziali, "
              "annotazioni ed esito concorsuale."),
          QStringLiteral(
              "La singola scheda si stampa dopo averla esportata in Microsoft Word; l'elenco "
              "completo dei candidati si stampa dalle graduatorie o dalla finestra di ricerca, "
              "oppure si esporta in un foglio di Microsoft Excel o in una tabella di Word."),
          QStringLiteral(
              "La scritta Graduatorie concorsuali della schermata di avvio dà accesso all'elenco "
              "dei concorsi: scelto il concorso, se ne visualizza la graduatoria ordinata in base "
              "al punteggio oppure quella in ordine alfabetico."),
          QStringLiteral(
              "La graduatoria viene stampata su fogli A4 con orientamento orizzontale: in cima "
              "alla prima pagina compare il nome del concorso, seguito dalle colonne con il "
              "cognome e nome, la data e il luogo di nascita, le note, il punteggio e l'esito di "
              "ciascun candidato; in calce sono riportate la data e l'ora della stampa."),
          QStringLiteral(
              "L'accesso al programma è protetto da una password, la stessa per tutti gli utenti "
              "del computer. La password si cambia in qualsiasi momento con il pulsante Cambia "
              "password della finestra di accesso, indicando la vecchia password e digitando due "
              "volte quella nuova."),
          QStringLiteral(
              "Al primo accesso occorre digitare la password iniziale ckzjouyaqlkdti, in lettere "
              "maiuscole o minuscole indifferentemente. Si consiglia di sostituirla subito con una "
              "password personale."),
          QStringLiteral(
              "Selvano non richiede una vera e propria installazione: il programma, gli archivi "
              "dei concorsi e il file della password risiedono tutti in un'unica cartella. Per "
              "installarlo è sufficiente copiare tale cartella sul disco del computer."),
          QStringLiteral(
              "Allo stesso modo il programma può essere eseguito da una chiavetta USB: basta "
              "copiare la cartella del programma sulla chiavetta e avviare il file eseguibile "
              "selvano in essa contenuto. Gli archivi viaggiano così insieme al programma."),
          QStringLiteral(
              "Un'ultima raccomandazione: eseguire con regolarità una copia di sicurezza "
              "dell'intera cartella del programma, per non perdere mai i dati dei concorsi."),
      }};
}

// The page for the list of contest archives. It covers opening an archive by click, double click
// or keyboard, the search box that steps through matches and wraps to the top, the count shown
// below the list, and deletion. Deletion goes to the system recycle bin or, where there is none,
// follows a second confirmation.
HelpTopic archiveList() {
  return {
      QStringLiteral("Accesso agli archivi concorsuali"),
      {
          QStringLiteral("Questa schermata mostra l'elenco di tutti i concorsi creati con "
                         "Selvano, disposti in ordine alfabetico."),
          QStringLiteral(
              "Per gestire i candidati di un concorso e i relativi punteggi, selezionarne il nome "
              "con un clic e premere il pulsante Apri archivio; in alternativa è sufficiente fare "
              "doppio clic sul nome del concorso. Dalla tastiera: Tab fino all'elenco, le frecce "
              "per scegliere il concorso e Invio per aprirlo."),
          QStringLiteral(
              "Quando l'elenco è lungo, il concorso desiderato si trova rapidamente digitando una "
              "o più parole consecutive del suo nome nella casella di ricerca e premendo il "
              "pulsante Trova oppure il tasto Invio, senza badare a maiuscole e minuscole."),
          QStringLiteral(
              "Se più concorsi contengono le parole cercate, ogni nuovo clic su Trova porta al "
              "concorso successivo; dopo l'ultimo la ricerca riprende dall'inizio dell'elenco."),
          QStringLiteral(
              "Se il concorso che interessa non compare nell'elenco, occorre prima crearlo: "
              "premere Annulla per tornare alla schermata di avvio e scegliere Nuovo concorso."),
          QStringLiteral(
              "È consigliabile attribuire a ogni concorso un nome completo e descrittivo, che "
              "indichi ad esempio l'ente, il profilo professionale e l'anno, così da riconoscerlo "
              "senza incertezze anche a distanza di tempo."),
          QStringLiteral("Sotto l'elenco è indicato il numero dei concorsi creati fino a questo "
                         "momento."),
          QStringLiteral("Non esiste alcun limite al numero di concorsi che si possono creare, né "
                         "al numero di candidati che ciascun archivio può contenere."),
          QStringLiteral(
              "Per eliminare un concorso, selezionarlo e fare clic sull'icona del cestino. "
              "L'archivio, con tutte le schede dei candidati, viene spostato nel cestino del "
              "sistema, da cui si può ripristinare finché il cestino non viene svuotato; dove il "
              "cestino non c'è, il programma chiede una seconda conferma e i dati eliminati non "
              "potranno essere recuperati in alcun modo."),
      }};
}

// The page for creating a contest: characters not allowed in file names are refused. Each contest
// is one .gra file named after it in the program folder, which is how contests are handed on or
// backed up.
HelpTopic createArchive() {
  return {
      QStringLiteral("Creazione di un nuovo concorso"),
      {
          QStringLiteral(
              "Per creare un nuovo concorso basta digitarne il nome nella casella di testo di "
              "questa schermata. I caratteri che non possono comparire nel nome di un file, come "
              "la barra o i due punti, non vengono accettati."),
          QStringLiteral(
              "Si consiglia di scegliere un nome completo e descrittivo, che identifichi il "
              "concorso senza possibilità di equivoci: ad esempio Comune di Lucca - Istruttore "
              "amministrativo 2024 è preferibile a un generico Concorso 1."),
          QStringLiteral(
              "Premendo il pulsante Applica e chiudi il concorso viene creato e Selvano torna alla "
              "schermata di avvio. Il nuovo concorso si trova nell'elenco dell'ambiente Candidati "
              "e punteggi, dove lo si apre per inserire le schede dei candidati."),
          QStringLiteral(
              "Ogni concorso corrisponde a un file con estensione .gra, che porta il nome del "
              "concorso e si trova nella cartella del programma. Il file può contenere un numero "
              "qualsiasi di schede."),
          QStringLiteral(
              "Per consegnare un concorso a un'altra persona che utilizza Selvano è sufficiente "
              "copiare il relativo file .gra nella cartella del programma installato sul suo "
              "computer. In alternativa si può esportare l'archivio in un foglio di Microsoft "
              "Excel e inviare quest'ultimo."),
          QStringLiteral(
              "Per mettere al sicuro i dati, infine, si raccomanda di copiare periodicamente "
              "l'intera cartella del programma su un altro disco o su una chiavetta USB: la copia "
              "conterrà tutti i concorsi e la password di accesso."),
      }};
}

// The page for the candidate card window. Its first paragraph lists the values offered for the
// outcome field and its second the window's keyboard shortcuts, so both follow that window's
// behaviour. It also says scores take a comma for decimals and that a linked folder is kept only
// once the card is saved.
HelpTopic candidateCard() {
  return {
      QStringLiteral("Gestione candidati e punteggi"),
      {
          QStringLiteral(
              "La scheda di ciascun candidato raccoglie i dati anagrafici (cognome e nome, codice "
              "fiscale, luogo e data di nascita, sesso, indirizzo, CAP, città e provincia di "
              "residenza, telefono di casa, cellulare ed e-mail), gli estremi del documento di "
              "riconoscimento, la cittadinanza, lo stato civile, i familiari a carico, il titolo "
              "di studio, le condanne penali, i titoli preferenziali, le note per la graduatoria e "
              "le annotazioni. Il campo Esito concorsuale propone i valori AMMESSO, NON AMMESSO, "
              "IDONEO, NON IDONEO, SUPERATO, NON SUPERATO, IN SOSPESO ed ESCLUSO, ma accetta anche "
              "un testo libero."),
          QStringLiteral(
              "Per aggiungere un candidato fare clic su Nuovo, compilare la scheda e premere "
              "Salva: il nome del candidato comparirà nell'elenco a sinistra, in ordine "
              "alfabetico. Per modificare una scheda esistente, richiamarla con la ricerca oppure "
              "con un clic sul nome nell'elenco, apportare le modifiche e premere di nuovo "
              "Salva. Se si cambia scheda o si chiude la finestra con modifiche non salvate, il "
              "programma chiede se salvarle. Tasti: Ctrl+N Nuovo, Ctrl+S Salva, Ctrl+PagSu e "
              "Ctrl+PagGiù scheda precedente e successiva, Ctrl+1 Anagrafica, Ctrl+2 Punteggio, "
              "F9 Calcola, Ctrl+F Cerca, Ctrl+Canc Elimina, F1 guida, Esc Esci; Tab raggiunge "
              "ogni pulsante."),
          QStringLiteral(
              "Il pulsante Punteggio mostra la tabella dei titoli e delle prove concorsuali: per "
              "ciascuna riga indicare la descrizione del titolo o della prova e i punti "
              "attribuiti, usando la virgola per i decimali (il punto scrive la virgola). Il "
              "pulsante Calcola somma i punti; il totale viene comunque ricalcolato a ogni "
              "salvataggio. Per tornare ai dati anagrafici fare clic su Anagrafica."),
          QStringLiteral(
              "Il pulsante posto accanto al codice fiscale ne verifica la correttezza; se il "
              "campo contiene solo cifre, il numero viene controllato come codice fiscale "
              "numerico o partita IVA. L'icona accanto all'indirizzo e-mail apre il programma di "
              "posta elettronica con un nuovo messaggio indirizzato al candidato."),
          QStringLiteral(
              "Con il pulsante Cartella si collega alla scheda una cartella del proprio "
              "disco, ad esempio quella che contiene i documenti presentati dal candidato, "
              "insieme a una breve descrizione. Dopo aver premuto Applica e chiudi occorre salvare "
              "la scheda perché l'associazione venga registrata."),
          QStringLiteral(
              "Il pulsante Cerca trova le schede in archivio in base al cognome e nome, alla "
              "città di residenza, al codice fiscale, al numero del documento, alla cittadinanza, "
              "al titolo di studio, ai titoli preferenziali, a un testo qualsiasi contenuto nelle "
              "annotazioni e all'esito concorsuale; si possono compilare più campi "
              "contemporaneamente e avviare la ricerca con Ctrl+Invio da qualsiasi campo."),
          QStringLiteral(
              "Per stampare la singola scheda occorre esportarla in Microsoft Word con il pulsante "
              "Word e stamparla da Word. L'elenco completo dei candidati si stampa dalle "
              "graduatorie concorsuali oppure dalla finestra di ricerca; il pulsante Excel, "
              "infine, trasferisce l'intero archivio in un foglio di Microsoft Excel o "
              "in una tabella di Word."),
          QStringLiteral(
              "Per eliminare la scheda visualizzata premere il pulsante Elimina e confermare. "
              "Attenzione: i dati cancellati non potranno essere recuperati."),
      }};
}

// The page for choosing a contest and viewing its ranking, by score or alphabetically, and for
// printing it on landscape A4 with the date and time at the foot.
HelpTopic rankingChoice() {
  return {
      QStringLiteral("Visualizzazione graduatorie concorsuali"),
      {
          QStringLiteral(
              "La scritta Graduatorie concorsuali presente nella finestra di avvio del programma "
              "dà accesso ad un ambiente predisposto per la visualizzazione e la stampa della "
              "graduatoria relativa a ciascun concorso in archivio. In tale ambiente bisogna "
              "selezionare dall'elenco il nome del concorso di interesse e premere il pulsante per "
              "mostrare la relativa graduatoria."),
          QStringLiteral(
              "L'utente può scegliere se visualizzare la graduatoria ordinata alfabeticamente "
              "oppure in base ai punteggi conseguiti dai candidati. I concorrenti con i punteggi "
              "più alti appaiono ovviamente in cima alla graduatoria e questo fa sì che i "
              "vincitori del concorso siano immediatamente individuabili."),
          QStringLiteral(
              "La stampa della graduatoria è fatta su fogli in formato A4 con orientamento "
              "orizzontale per riservare più spazio alle informazioni relative ai singoli "
              "candidati. In cima alla prima pagina viene stampato il nome del concorso seguito "
              "dall'elenco dei candidati. Di ogni concorrente sono indicati il cognome e nome, la "
              "data e il luogo di nascita, eventuali annotazioni di qualsiasi genere (ad esempio, "
              "il possesso di titoli preferenziali o di abilitazioni), il punteggio totale "
              "conseguito e l'esito del concorso. In calce alla graduatoria compare la data e "
              "l'ora in cui la stampa è stata eseguita."),
      }};
}

// The page for exporting a contest's candidates to a Word table or an Excel sheet from the card
// window's Excel button.
HelpTopic archiveExport() {
  return {
      QStringLiteral("Esportazione archivio candidati in Microsoft Word ed Excel"),
      {
          QStringLiteral(
              "E' possibile esportare l'archivio dei candidati di ciascun concorso in un foglio di "
              "Microsoft Excel o in una tabella di Word. A tal fine, basta fare clic sul pulsante "
              "Excel della finestra delle schede e, nella finestra che appare, scegliere Esporta "
              "in Word o Esporta in Excel."),
          QStringLiteral("Questa operazione crea in tempo reale un file di Word o di Excel "
                         "contenente i dati dell'archivio."),
          QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                         "assegnandogli un nome qualsiasi."),
      }};
}

} // namespace

// Every static here is declared before the switch, so the first call builds all six pages whatever
// id it asks for; later calls only pick one. The pages live until the program ends, so callers may
// keep the returned reference.
const HelpTopic &helpTopic(HelpTopicId id) {
  static const HelpTopic avvio = startScreen();
  static const HelpTopic accedi = archiveList();
  static const HelpTopic crea = createArchive();
  static const HelpTopic candidati = candidateCard();
  static const HelpTopic selezione = rankingChoice();
  static const HelpTopic esportaGra = archiveExport();
  switch (id) {
  case HelpTopicId::Avvio:
    return avvio;
  case HelpTopicId::Accedi:
    return accedi;
  case HelpTopicId::Crea:
    return crea;
  case HelpTopicId::Candidati:
    return candidati;
  case HelpTopicId::Selezione:
    return selezione;
  // EsportaGra breaks out to the final return, which also serves any id outside the listed values,
  // so every path returns a page. The switch has no default, so a compiler can still warn when a
  // new id is added and not handled.
  case HelpTopicId::EsportaGra:
    break;
  }
  return esportaGra;
}
