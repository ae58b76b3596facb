/*
 * Implements the automation layer's values and object handles. Value's typed accessors check the
 * kind first and raise AutomationError naming both kinds. AutoObject forwards every call to its
 * Backend, and its copies share one handle so the backend drops each object once. Application
 * creates the application object and releases it, at the latest in its destructor.
 */
#include "export/Automation.h"

namespace automation {
namespace {

// Kind names for the mismatch message; the final return covers a value outside the enum.
const char *kindName(Value::Kind kind) {
  switch (kind) {
  case Value::Kind::Empty:
    return "vuoto";
  case Value::Kind::Boolean:
    return "booleano";
  case Value::Kind::Integer:
    return "intero";
  case Value::Kind::Text:
    return "testo";
  case Value::Kind::Table:
    return "tabella";
  case Value::Kind::Object:
    return "oggetto";
  }
  return "";
}

void expect(const Value &v, Value::Kind kind) {
  if (v.kind() != kind)
    throw AutomationError(
        QStringLiteral("Tipo non corrispondente: atteso %1, ricevuto %2.")
            .arg(QLatin1String(kindName(kind)), QLatin1String(kindName(v.kind()))));
}

} // namespace

Value Value::object(ObjectId id) {
  Value v;
  v.kind_ = Kind::Object;
  v.integer_ = id;
  return v;
}

bool Value::toBool() const {
  expect(*this, Kind::Boolean);
  return integer_ != 0;
}

int Value::toInt() const {
  expect(*this, Kind::Integer);
  return integer_;
}

QString Value::toText() const {
  expect(*this, Kind::Text);
  return text_;
}

const TextTable &Value::table() const {
  expect(*this, Kind::Table);
  return *table_;
}

std::shared_ptr<const TextTable> Value::sharedTable() const {
  expect(*this, Kind::Table);
  return table_;
}

ObjectId Value::objectId() const {
  expect(*this, Kind::Object);
  return integer_;
}

QString Value::describe() const {
  switch (kind_) {
  case Kind::Empty:
    return QStringLiteral("Empty");
  case Kind::Boolean:
    return integer_ ? QStringLiteral("True") : QStringLiteral("False");
  case Kind::Integer:
    return QString::number(integer_);
  // Inner quotes are doubled: a"b becomes "a""b".
  case Kind::Text: {
    QString quoted = text_;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
  }
  case Kind::Table:
    return QStringLiteral("[%1 x %2]").arg(table_->rows()).arg(table_->columns());
  case Kind::Object:
    return QStringLiteral("<oggetto %1>").arg(integer_);
  }
  return {};
}

// Shared by every copy of one AutoObject; its destructor drops the id once, when the last copy
// goes.
struct AutoObject::Handle {
  Backend *backend;
  ObjectId id;
  ~Handle() { backend->drop(id); }
};

AutoObject::AutoObject(Backend &backend, ObjectId id)
    : backend_(&backend), handle_(new Handle{&backend, id}) {}

ObjectId AutoObject::id() const { return handle_->id; }

// A non-object result raises, and an object result is wrapped at once so that its drop is tied to
// the returned handle.
AutoObject AutoObject::get(const QString &member, const QList<Value> &args) const {
  const Value result = backend_->invoke(id(), member, args);
  if (!result.isObject())
    throw AutomationError(QStringLiteral("Il membro %1 non ha restituito un oggetto.").arg(member));
  return AutoObject(*backend_, result.objectId());
}

// An object returned here has no holder, so it is dropped straight away.
void AutoObject::call(const QString &member, const QList<Value> &args) const {
  const Value result = backend_->invoke(id(), member, args);
  if (result.isObject())
    backend_->drop(result.objectId());
}

void AutoObject::set(const QString &member, const Value &value) const {
  backend_->put(id(), member, {}, value);
}

Application::Application(Backend &backend, const QString &progId)
    : object_(backend, backend.createObject(progId)) {}

// Runs before object_ is destroyed, so the release reaches the backend before the handle drops the
// id; errors are swallowed because the destructor must not raise.
Application::~Application() {
  if (released_)
    return;
  try {
    release();
  } catch (...) {
    // The export is already leaving with its own error; that one is reported.
  }
}

void Application::release() {
  // Set first, so that a release that raises is not tried again by the destructor.
  released_ = true;
  object_.backend().release(object_.id());
}

} // namespace automation
