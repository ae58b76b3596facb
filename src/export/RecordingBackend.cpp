/*
 * RecordingBackend records each call as one macro-like line. The ids it returns are positions in
 * names_, and each object's name is the text of the call that produced it. FailingBackend counts
 * the calls it forwards and raises at a chosen one.
 */
#include "export/RecordingBackend.h"

namespace automation {

QStringList RecordingBackend::lines() const {
  QStringList out;
  for (const Call &c : calls)
    out << c.line;
  return out;
}

QString RecordingBackend::reference(ObjectId object, const QString &member,
                                    const QList<Value> &args) const {
  // An unknown id yields an empty name through QStringList::value, so the line starts with just
  // the dot.
  QString ref = names_.value(object) + QLatin1Char('.') + member;
  // With no arguments no parentheses are added. With arguments, objects appear by their recorded
  // names and other values through describe.
  if (!args.isEmpty()) {
    QStringList parts;
    for (const Value &a : args)
      parts << (a.isObject() ? names_.value(a.objectId()) : a.describe());
    ref += QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
  }
  return ref;
}

ObjectId RecordingBackend::createObject(const QString &progId) {
  if (onCall)
    onCall();
  calls.push_back({QStringLiteral("CreateObject(\"%1\")").arg(progId), {}, {}});
  names_ << progId;
  // The first object created gets id 0, the next call's result 1, and so on.
  return names_.size() - 1;
}

Value RecordingBackend::invoke(ObjectId object, const QString &member, const QList<Value> &args) {
  if (onCall)
    onCall();
  const QString ref = reference(object, member, args);
  calls.push_back({ref, args, {}});
  names_ << ref;
  // Every invoke returns an object, even for a member that would give a plain value, so a chain of
  // calls can always go on. Its name is the call line itself.
  return Value::object(names_.size() - 1);
}

void RecordingBackend::put(ObjectId object, const QString &member, const QList<Value> &args,
                           const Value &value) {
  if (onCall)
    onCall();
  // An assignment produces no object, so names_ does not grow.
  calls.push_back(
      {reference(object, member, args) + QStringLiteral(" = ") + value.describe(), args, value});
}

void RecordingBackend::release(ObjectId application) {
  if (onCall)
    onCall();
  calls.push_back({QStringLiteral("Release ") + names_.value(application), {}, {}});
}

void FailingBackend::count() {
  // The counter is raised before the comparison, so failAt 1 fails the very first call, and a
  // failAt of 0 or less never fails. The failing call never reaches the inner backend.
  if (++count_ == failAt_)
    throw AutomationError(QStringLiteral("Chiamata %1 non riuscita.").arg(count_));
}

ObjectId FailingBackend::createObject(const QString &progId) {
  count();
  return inner_.createObject(progId);
}

Value FailingBackend::invoke(ObjectId object, const QString &member, const QList<Value> &args) {
  count();
  return inner_.invoke(object, member, args);
}

void FailingBackend::put(ObjectId object, const QString &member, const QList<Value> &args,
                         const Value &value) {
  count();
  inner_.put(object, member, args, value);
}

void FailingBackend::release(ObjectId application) {
  count();
  inner_.release(application);
}

} // namespace automation
