#pragma once

#include "export/WordServer.h"

namespace automation {

// Writes a document as a .docx file (WordprocessingML in a zip); raises
// AutomationError when the file cannot be written.
void writeDocx(const WordServer::Document &document, const QString &path);

} // namespace automation
