#pragma once

class TfrmCandidati;

// cmdWord of the card window: the card as it stands on screen, saved or
// not, becomes a new Word document. A card without a name is refused.
void cmdWordClick(TfrmCandidati &card);

// Makes the card window's cmdWord export the card and its cmdExcel show the
// archive export window.
void connectCardExports(TfrmCandidati &card);
