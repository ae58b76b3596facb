#include "app/AppWindows.h"
#include "app/HelpTopics.h"
#include "app/TfrmHelpForm.h"
#include "common/Help.h"

// Every help control fills the one shared help window with its own topic.
void showHelpTopic(HelpTopicId topic) {
  const HelpTopic &t = helpTopic(topic);
  appWindows().frmHelpForm->showTopic(t.title, t.text());
}
