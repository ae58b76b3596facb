/*
 * Creates the windows, shows the first one, runs the event loop, and destroys the windows once it
 * returns.
 */
#include "app/AppWindows.h"
#include "app/SelvanoApplication.h"

#include <QWidget>

int main(int argc, char *argv[]) {
  SelvanoApplication app(argc, argv);
  createWindows();
  firstWindow()->show();
  const int status = app.exec();
  destroyWindows();
  return status;
}
