#pragma once

#include "common/LineBatch.h"
#include "storage/ArchiveFile.h"

#include <functional>
#include <span>

// The lines of a list built from every record of an archive, the records
// read in parts on the cores there are: add(lines, record) adds the
// record's line (or none) to the batch of its part, and the parts are
// joined in file order, so the lines are those a reading in one go would
// build. bytesPerLine is a guess, for room made ahead. When the reading
// fails, the lines built so far are kept and the error is raised.
void readLines(const ArchiveFile &archive, LineBatch &lines,
               const std::function<void(LineBatch &lines, RecordView record)> &add,
               std::span<const Field> fieldsRead, size_t bytesPerLine);
