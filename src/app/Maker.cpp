/*
 * Opens the maker's web site while an hourglass object is in scope.
 */
#include "app/Maker.h"

#include "common/HourGlass.h"
#include "common/Shell.h"

void openMakerWebSite() {
  HourGlass wait;
  shell().open(kMakerWebAddress);
}
