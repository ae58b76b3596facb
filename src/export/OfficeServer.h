#pragma once

#include "export/Automation.h"

#include <QStringList>
#include <optional>
#include <vector>

// What the office backend talks to: one started application (a spreadsheet
// or a word processor) with its own numbered objects; object 0 is the
// application itself.
namespace automation {

// The result of a call: a plain value or one of the server's objects.
struct Reply {
  Value value;
  int object = -1;
  static Reply of(int object) { return {{}, object}; }
};

class OfficeServer {
public:
  virtual ~OfficeServer() = default;
  // Object arguments arrive as the server's own object numbers.
  virtual Reply invoke(int object, const QString &member, const QList<Value> &args) = 0;
  virtual void put(int object, const QString &member, const QList<Value> &args,
                   const Value &value) = 0;
  virtual void drop(int object) = 0;

  virtual bool visible() const = 0;
  virtual int documentCount() const = 0;
  // The name the application would give document index on its own
  // ("Cartel1.xlsx", "Documento1.docx").
  virtual QString documentName(int index) const = 0;
  // Writes document index to path; raises AutomationError when it cannot.
  virtual void save(int index, const QString &path) const = 0;
};

// Member names are matched without regard to case, as automation does.
inline bool isMember(const QString &member, const char *name) {
  return member.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

AutomationError unknownMember(const char *objectName, const QString &member);
AutomationError wrongArguments(const QString &member);

// Argument i of a call to member, which must be a whole number or a text;
// anything else raises wrongArguments.
int argInt(const QList<Value> &args, int i, const QString &member);
QString argText(const QList<Value> &args, int i, const QString &member);

// Numbered objects with reuse of dropped numbers.
template <typename T> class ObjectTable {
public:
  int add(T object) {
    if (!free_.empty()) {
      const int id = free_.back();
      free_.pop_back();
      slots_[id] = std::move(object);
      return id;
    }
    slots_.push_back(std::move(object));
    return static_cast<int>(slots_.size()) - 1;
  }
  T &at(int id) {
    if (id < 0 || id >= static_cast<int>(slots_.size()) || !slots_[id])
      throw AutomationError(QStringLiteral("Riferimento a un oggetto non più valido."));
    return *slots_[id];
  }
  void remove(int id) {
    if (id > 0 && id < static_cast<int>(slots_.size()) && slots_[id]) {
      slots_[id].reset();
      free_.push_back(id);
    }
  }

private:
  std::vector<std::optional<T>> slots_;
  std::vector<int> free_;
};

} // namespace automation
