#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <stdexcept>

// A small automation layer: the program drives a spreadsheet or a word
// processor through objects reached by name ("Excel.Application",
// "Word.Application") and their members, one call at a time. Every call
// either succeeds or raises AutomationError. What stands behind the calls is
// a Backend: the desktop's office documents, or a double in the tests.
namespace automation {

class AutomationError : public std::runtime_error {
public:
  explicit AutomationError(const QString &message)
      : std::runtime_error(message.toLocal8Bit().toStdString()) {}
};

// A rectangle of texts passed as one value (a two-dimensional array).
class TextTable {
public:
  virtual ~TextTable() = default;
  virtual int rows() const = 0;
  virtual int columns() const = 0;
  // 0-based row and column.
  virtual QString text(int row, int column) const = 0;
};

// Handle of an object that lives in the backend.
using ObjectId = int;

// A value passed to or returned by a call.
class Value {
public:
  enum class Kind { Empty, Boolean, Integer, Text, Table, Object };

  Value() = default;
  Value(bool b) : kind_(Kind::Boolean), integer_(b ? 1 : 0) {}
  Value(int i) : kind_(Kind::Integer), integer_(i) {}
  Value(const QString &s) : kind_(Kind::Text), text_(s) {}
  Value(const char *s) : kind_(Kind::Text), text_(QString::fromUtf8(s)) {}
  Value(std::shared_ptr<const TextTable> table) : kind_(Kind::Table), table_(std::move(table)) {}
  static Value object(ObjectId id);

  Kind kind() const { return kind_; }
  bool isObject() const { return kind_ == Kind::Object; }
  // Each raises AutomationError when the value is of another kind.
  bool toBool() const;
  int toInt() const;
  QString toText() const;
  const TextTable &table() const;
  std::shared_ptr<const TextTable> sharedTable() const;
  ObjectId objectId() const;

  // The value as a call would be written: True, 12, "text", [4 x 26].
  QString describe() const;

private:
  Kind kind_ = Kind::Empty;
  int integer_ = 0;
  QString text_;
  std::shared_ptr<const TextTable> table_;
};

class Backend {
public:
  virtual ~Backend() = default;
  // Starts the application object of progId ("Excel.Application").
  virtual ObjectId createObject(const QString &progId) = 0;
  // Reads a property or calls a method; the result may be an object.
  virtual Value invoke(ObjectId object, const QString &member, const QList<Value> &args) = 0;
  // Sets a property.
  virtual void put(ObjectId object, const QString &member, const QList<Value> &args,
                   const Value &value) = 0;
  // The program lets go of an application it created; the application
  // carries on by itself with what it has been given.
  virtual void release(ObjectId application) = 0;
  // The program no longer refers to object. Never fails.
  virtual void drop(ObjectId object) noexcept = 0;
};

// The program's side of an object: calls go to the backend, and the
// object is dropped when the last copy goes away.
class AutoObject {
public:
  AutoObject(Backend &backend, ObjectId id);

  // A member whose result is an object (property or method).
  AutoObject get(const QString &member, const QList<Value> &args = {}) const;
  // A method whose result is not used.
  void call(const QString &member, const QList<Value> &args = {}) const;
  void set(const QString &member, const Value &value) const;

  ObjectId id() const;
  Backend &backend() const { return *backend_; }
  operator Value() const { return Value::object(id()); }

private:
  struct Handle;
  Backend *backend_;
  std::shared_ptr<Handle> handle_;
};

// An application started for one export. The program releases it when it
// has done; if an error cuts the export short it is released on the way out
// and whatever it had been given stays with it.
class Application {
public:
  Application(Backend &backend, const QString &progId);
  ~Application();
  Application(const Application &) = delete;
  Application &operator=(const Application &) = delete;

  const AutoObject *operator->() const { return &object_; }
  const AutoObject &object() const { return object_; }
  // Lets go of the application; may raise AutomationError.
  void release();

private:
  AutoObject object_;
  bool released_ = false;
};

} // namespace automation
