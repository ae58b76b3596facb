/*
 * Builds the errors the office servers raise for unknown members and wrong arguments, and reads
 * typed call arguments for them.
 */
#include "export/OfficeServer.h"

namespace automation {

AutomationError unknownMember(const char *objectName, const QString &member) {
  return AutomationError(
      QStringLiteral("L'oggetto %1 non ha il membro %2.").arg(QLatin1String(objectName), member));
}

AutomationError wrongArguments(const QString &member) {
  return AutomationError(QStringLiteral("Argomenti non validi per %1.").arg(member));
}

int argInt(const QList<Value> &args, int i, const QString &member) {
  // A missing argument (i past the end) and one of another kind both raise wrongArguments. Kinds
  // are never converted, so the text "3" is not a whole number.
  if (i >= args.size() || args[i].kind() != Value::Kind::Integer)
    throw wrongArguments(member);
  return args[i].toInt();
}

QString argText(const QList<Value> &args, int i, const QString &member) {
  if (i >= args.size() || args[i].kind() != Value::Kind::Text)
    throw wrongArguments(member);
  return args[i].toText();
}

} // namespace automation
