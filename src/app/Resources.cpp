/*
 * Calls Q_INIT_RESOURCE from a global-namespace function, as Qt requires.
 */
#include "app/Resources.h"

#include <QtCore/qglobal.h>

void initSelvanoResources() { Q_INIT_RESOURCE(pictures); }
