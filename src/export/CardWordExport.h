#pragma once

#include "export/CardExport.h"

// The card window's Word export: the card as it stands on screen, saved or
// not, becomes a new Word document, each text read through read just before
// it is written. A failure is told to the user. The card window has already
// refused a card without a name.
void exportCardOnScreen(const CardReader &read);
