#include "common/Dialogs.h"
#include "common/Help.h"

// Until the help window exists the topic is announced in a message box.
void showHelpTopic(HelpTopicId) { dialogs().message(QStringLiteral("Guida in linea")); }
