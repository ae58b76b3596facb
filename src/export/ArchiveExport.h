#pragma once

#include "export/Automation.h"
#include "export/ExportGrid.h"

// The export window's two exports. Each shows the hourglass while it runs
// and restores the cursor before it returns or raises. They return the
// message to show when the export failed in a way they handle, an empty text
// otherwise; other automation errors are raised for the general error report.

// A new workbook of one sheet "Archivio candidati" holding the grid, every
// cell as text, captions trimmed and bold.
QString exportArchiveToExcel(automation::Backend &backend, const ExportGrid &grid);

// A new document holding one table of the grid's size, texts as the grid
// shows them (captions with their leading blank).
QString exportArchiveToWord(automation::Backend &backend, const ExportGrid &grid);

// The grid's texts trimmed, as the spreadsheet receives them.
std::shared_ptr<const automation::TextTable> trimmedGridTable(const ExportGrid &grid);
