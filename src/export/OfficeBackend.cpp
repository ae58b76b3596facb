/*
 * Maps the automation calls onto in-process office servers. createObject starts one server for
 * each accepted program id and files it under an application number, with its working folder.
 * Every object handed back is an ObjectId in objects_ that points to an application and that
 * server's own object number, so invoke and put translate ids in both directions. release takes
 * the application out, together with all its ids, and then writes its documents: either to the
 * fixed target file, or into its temporary folder, from which each document is opened.
 * windowBackend picks the backend the windows use.
 */
#include "export/OfficeBackend.h"

#include "export/ExportCursor.h"

#include "common/Dialogs.h"
#include "common/Shell.h"
#include "export/ExcelServer.h"
#include "export/WordServer.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace automation {

// The path is shown with the platform's own separators, so on Windows the user sees backslashes.
QString noApplicationMessage(const QString &file) {
  return QStringLiteral("Nessun programma del sistema è in grado di aprire il file "
                        "esportato.\r\n\r\nIl file è stato salvato in:\r\n%1")
      .arg(QDir::toNativeSeparators(file));
}

namespace {
// Default answer for hasApplication_; setApplicationCheck replaces it.
bool shellHasProgramFor(const QString &file) { return shell().hasProgramFor(file); }
} // namespace

OfficeBackend::OfficeBackend() : hasApplication_(shellHasProgramFor) {}
OfficeBackend::OfficeBackend(const QString &targetFile)
    : targetFile_(targetFile), hasApplication_(shellHasProgramFor) {}
OfficeBackend::~OfficeBackend() = default;

// Ids start at 1 and only grow, so a dropped or released id is never handed out again. The same
// server object gets a new id every time a reply names it.
ObjectId OfficeBackend::remember(int application, int object) {
  const ObjectId id = nextObject_++;
  objects_[id] = Ref{application, object};
  return id;
}

// An id is valid only while it is in objects_ and its application is still started; anything else
// raises AutomationError.
const OfficeBackend::Ref &OfficeBackend::ref(ObjectId id) const {
  const auto it = objects_.find(id);
  if (it == objects_.end() || !applications_.count(it->second.application))
    throw AutomationError(QStringLiteral("Riferimento a un oggetto non più valido."));
  return it->second;
}

// Works on a copy and swaps each object argument's ObjectId for the server's own number. For
// example, id 7 filed as application 2, object 3 becomes object 3. Plain values pass unchanged. An
// object from another application is refused, because each server numbers its objects on its own.
QList<Value> OfficeBackend::localArgs(int application, const QList<Value> &args) const {
  QList<Value> local = args;
  for (Value &v : local) {
    if (!v.isObject())
      continue;
    const Ref &r = ref(v.objectId());
    if (r.application != application)
      throw AutomationError(
          QStringLiteral("L'oggetto passato appartiene a un'altra applicazione."));
    v = Value::object(r.object);
  }
  return local;
}

ObjectId OfficeBackend::createObject(const QString &progId) {
  Started started;
  if (progId.compare(QLatin1String("Excel.Application"), Qt::CaseInsensitive) == 0)
    started.server = std::make_unique<ExcelServer>();
  else if (progId.compare(QLatin1String("Word.Application"), Qt::CaseInsensitive) == 0)
    started.server = std::make_unique<WordServer>();
  else
    throw AutomationError(QStringLiteral("Impossibile creare l'oggetto %1.").arg(progId));
  // With a target file (command-line use) no folder is made and started.folder stays empty.
  if (targetFile_.isEmpty()) {
    // Each application works in a folder of its own, never the program's.
    const QString root = temporaryRoot_.isEmpty() ? QDir::tempPath() : temporaryRoot_;
    // QTemporaryDir replaces the trailing XXXXXX with random characters, so every application gets
    // a folder of its own.
    QTemporaryDir folder(root + QStringLiteral("/selvano-XXXXXX"));
    if (!folder.isValid())
      throw AutomationError(
          QStringLiteral("Impossibile creare l'oggetto %1: la cartella temporanea non può "
                         "essere creata in %2 (%3).")
              .arg(progId, QDir::toNativeSeparators(root), folder.errorString()));
    // Without this, QTemporaryDir's destructor would delete the folder at the end of this block,
    // long before release writes into it.
    folder.setAutoRemove(false);
    started.folder = folder.path();
  }
  // Application numbers are never reused. The returned id names object 0, which is the application
  // itself.
  const int application = nextApplication_++;
  applications_[application] = std::move(started);
  return remember(application, 0);
}

Value OfficeBackend::invoke(ObjectId object, const QString &member, const QList<Value> &args) {
  const Ref r = ref(object);
  const Reply reply = applications_.at(r.application)
                          .server->invoke(r.object, member, localArgs(r.application, args));
  // A reply that names a server object gets a fresh ObjectId; otherwise the plain value is
  // returned.
  if (reply.object >= 0)
    return Value::object(remember(r.application, reply.object));
  return reply.value;
}

void OfficeBackend::put(ObjectId object, const QString &member, const QList<Value> &args,
                        const Value &value) {
  const Ref r = ref(object);
  // Only the arguments are translated to server numbers, so an object given as the assigned value
  // is refused.
  if (value.isObject())
    throw AutomationError(QStringLiteral("Valore non valido per %1.").arg(member));
  applications_.at(r.application)
      .server->put(r.object, member, localArgs(r.application, args), value);
}

// Unknown ids are ignored, so a second drop of the same id does nothing.
void OfficeBackend::drop(ObjectId object) noexcept {
  const auto it = objects_.find(object);
  if (it == objects_.end())
    return;
  const auto app = applications_.find(it->second.application);
  if (app != applications_.end())
    app->second.server->drop(it->second.object);
  objects_.erase(it);
}

// Any id belonging to the application may be passed, not only the one createObject returned. The
// application and all its ids are removed before anything is written. If save throws, the
// application is already gone and later calls on its ids raise.
void OfficeBackend::release(ObjectId application) {
  const int id = ref(application).application;
  Started started = std::move(applications_.at(id));
  applications_.erase(id);
  std::erase_if(objects_, [id](const auto &entry) { return entry.second.application == id; });

  const OfficeServer &server = *started.server;
  // QDir::rmdir removes the folder only if it is empty.
  if (!server.visible() || server.documentCount() == 0) {
    // Nothing was shown to the user: nothing to keep.
    if (!started.folder.isEmpty())
      QDir().rmdir(started.folder);
    return;
  }
  if (!targetFile_.isEmpty()) {
    // Checked before writing, so with two documents nothing is saved.
    if (server.documentCount() > 1)
      throw AutomationError(QStringLiteral("L'applicazione contiene più di un documento."));
    server.save(0, targetFile_);
    written_ << targetFile_;
    return;
  }
  // All documents are saved before any is opened; a failing save therefore leaves none of them
  // opened. Each file is the folder plus the document's own name, for example folder +
  // "/Cartel1.xlsx".
  QStringList files;
  for (int i = 0; i < server.documentCount(); ++i) {
    const QString file = started.folder + QLatin1Char('/') + server.documentName(i);
    server.save(i, file);
    written_ << file;
    files << file;
  }
  for (const QString &file : files)
    deliver(file);
}

void OfficeBackend::deliver(const QString &file) {
  // The shell is asked to open the file only when the check finds a program for it. If that open
  // fails as well, the user gets the message.
  if (hasApplication_(file) && shell().open(file))
    return;
  // The export may still show the hourglass; the message gets the arrow.
  const bool gui = hasGuiApplication();
  // The cursor is overridden only when there is a GUI application, and then restored right after
  // the message, so the override stack stays balanced.
  if (gui)
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  dialogs().message(noApplicationMessage(file));
  if (gui)
    QGuiApplication::restoreOverrideCursor();
}

namespace {
Backend *installed = nullptr;
}

// The desktop backend is a function-local static made on the first call. An installed backend is
// used instead. It is not owned here, and setWindowBackend(nullptr) goes back to the desktop
// backend.
Backend &windowBackend() {
  static OfficeBackend desktop;
  return installed ? *installed : desktop;
}

void setWindowBackend(Backend *backend) { installed = backend; }

} // namespace automation
