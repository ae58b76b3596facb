/*
 * Keeps word-processor documents in memory and changes them through member calls by name, then
 * writes them out as .docx. invoke reads a member and answers either a value or a new object,
 * which it registers in objects_; put sets a property on such an object. Each object holds a
 * document index and a Place; objects made from a Selection read and write the document's live
 * selection through placeOf, while the others keep their own copy. Paragraphs and tables are only
 * ever appended to their vectors, so their ids never move, and reading order is kept in the body's
 * block list. splitRunsAt makes run boundaries before any text or formatting change inside a
 * paragraph.
 */
#include "export/WordServer.h"

#include "export/DocxFile.h"

namespace automation {
namespace {

// Makes a run boundary at character at and returns the index of the run
// that starts there (runs.size() at the end).
std::size_t splitRunsAt(WordServer::Paragraph &p, int at) {
  // For runs "ab","cde" and at 3: run 0 covers 0..2 and is passed, then 3 falls inside run 1,
  // which becomes "c" followed by a new run "de", and 2 is returned.
  int offset = 0;
  for (std::size_t i = 0; i < p.runs.size(); ++i) {
    const int length = static_cast<int>(p.runs[i].text.size());
    // A boundary already sits here, so nothing is split; after an empty run, the first run
    // starting at this offset is the one returned.
    if (at == offset)
      return i;
    if (at < offset + length) {
      // The tail keeps the run's format, so the split leaves the look of the text unchanged.
      WordServer::Run tail{p.runs[i].text.mid(at - offset), p.runs[i].format};
      p.runs[i].text.truncate(at - offset);
      p.runs.insert(p.runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
      return i + 1;
    }
    offset += length;
  }
  // An offset at or past the paragraph's end splits nothing and points after the last run.
  return p.runs.size();
}

AutomationError unsupported(const QString &member) {
  return AutomationError(
      QStringLiteral("L'operazione %1 non è disponibile in questa posizione.").arg(member));
}

} // namespace

// Counts UTF-16 units, the same units as Place start and end and as the offsets of splitRunsAt.
int WordServer::Paragraph::length() const {
  int n = 0;
  for (const Run &r : runs)
    n += static_cast<int>(r.text.size());
  return n;
}

QString WordServer::Paragraph::text() const {
  QString t;
  for (const Run &r : runs)
    t += r.text;
  return t;
}

// The application object is registered before anything else, so later members can be reached from
// it.
WordServer::WordServer() { add({Kind::Application}); }

WordServer::Document &WordServer::documentOf(const Object &o) {
  // Objects built with no document, such as the application, carry -1 and are turned away here.
  if (o.document < 0 || o.document >= static_cast<int>(documents_.size()))
    throw AutomationError(QStringLiteral("Il documento non esiste."));
  return documents_[o.document];
}

int WordServer::activeDocument() const {
  if (documents_.empty())
    throw AutomationError(QStringLiteral("Nessun documento aperto."));
  // The most recently added document is the active one.
  return static_cast<int>(documents_.size()) - 1;
}

WordServer::Place &WordServer::placeOf(Object &o) {
  // The reference lets callers move the place and have the change kept: in the document's
  // selection or in the stored object.
  return o.ofSelection ? documentOf(o).selection : o.place;
}

// Linear search over the body; an id that is not there is reported as an invalid position.
int WordServer::blockOf(const Document &d, bool isTable, int id) const {
  for (std::size_t i = 0; i < d.body.size(); ++i)
    if (d.body[i].isTable == isTable && d.body[i].id == id)
      return static_cast<int>(i);
  throw AutomationError(QStringLiteral("Posizione non valida nel documento."));
}

std::vector<int> WordServer::tablesIn(const Document &d, const Object &o) const {
  std::vector<int> found;
  // Tables of a whole document are given in body order, which is the order Item counts them in.
  if (o.wholeDocument) {
    for (const Block &b : d.body)
      if (b.isTable)
        found.push_back(b.id);
    return found;
  }
  const Place &place = o.ofSelection ? d.selection : o.place;
  // Outside a table, a range or selection has no tables, so Count is 0.
  if (place.inCell)
    found.push_back(place.table);
  return found;
}

// Characters from at onward move to a new paragraph that copies the alignment and mark. It is
// appended to paragraphs, so existing ids stay valid, and its block goes right after the
// original's.
int WordServer::splitParagraph(Document &d, int paragraph, int at) {
  Paragraph &p = d.paragraphs.at(paragraph);
  Paragraph next;
  next.alignment = p.alignment;
  next.mark = p.mark;
  const std::size_t from = splitRunsAt(p, at);
  next.runs.assign(p.runs.begin() + static_cast<std::ptrdiff_t>(from), p.runs.end());
  p.runs.resize(from);
  // p is not used after this push_back, which may reallocate the vector.
  d.paragraphs.push_back(std::move(next));
  const int id = static_cast<int>(d.paragraphs.size()) - 1;
  const int block = blockOf(d, false, paragraph);
  d.body.insert(d.body.begin() + block + 1, Block{false, id});
  return id;
}

void WordServer::insertText(Document &d, Place &place, const QString &text) {
  if (place.inCell) {
    // A cell holds plain text with no runs, so the text is appended and the place is left as it
    // is.
    d.tables.at(place.table).cell(place.row, place.column) += text;
    return;
  }
  if (place.withMark)
    throw unsupported(QStringLiteral("InsertAfter"));
  Paragraph &p = d.paragraphs.at(place.paragraph);
  CharFormat format = p.mark;
  // New text takes the format of the run that ends at or contains the insertion point. With runs
  // "ab" bold and "cd" plain, inserting at 2 stops at the first run and stays bold. Past the last
  // run it takes the last run's format; an empty paragraph uses its mark.
  if (p.length() > 0) {
    int offset = 0;
    for (const Run &r : p.runs) {
      format = r.format;
      offset += static_cast<int>(r.text.size());
      if (offset >= place.end && offset > 0)
        break;
    }
  }
  const std::size_t at = splitRunsAt(p, place.end);
  p.runs.insert(p.runs.begin() + static_cast<std::ptrdiff_t>(at), Run{text, format});
  // The end moves past the new text, so the range grows to take it in and the next InsertAfter
  // follows it.
  place.end += static_cast<int>(text.size());
}

void WordServer::applyFont(Document &d, const Place &place, const QString &member,
                           const Value &value) {
  CharFormat change;
  enum { Name, Size, Bold } which;
  if (isMember(member, "Name")) {
    which = Name;
    change.font = value.toText();
  } else if (isMember(member, "Size")) {
    which = Size;
    const int size = value.toInt();
    // Sizes come in points and are kept in half-points: 12 becomes 24.
    if (size < 1 || size > 1638)
      throw wrongArguments(member);
    change.halfPoints = size * 2;
  } else if (isMember(member, "Bold")) {
    which = Bold;
    change.bold = value.toBool();
  } else {
    throw unknownMember("Font", member);
  }
  // Only the named field changes, so setting the size keeps an earlier font name or bold.
  auto apply = [&](CharFormat &f) {
    if (which == Name)
      f.font = change.font;
    else if (which == Size)
      f.halfPoints = change.halfPoints;
    else
      f.bold = change.bold;
  };
  if (place.wholeTable) {
    Table &t = d.tables.at(place.table);
    apply(t.format);
    // Both the table default and every cell that already has its own format take the change.
    for (auto &[index, format] : t.cellFormats)
      apply(format);
    return;
  }
  if (place.inCell) {
    Table &t = d.tables.at(place.table);
    // Row by row: row 2, column 3 of a 4-column table is (2-1)*4+3-1 = 6.
    const int index = (place.row - 1) * t.columns + place.column - 1;
    // A cell's first own format starts as a copy of the table's, so it keeps the table's other
    // fields.
    auto it = t.cellFormats.try_emplace(index, t.format).first;
    apply(it->second);
    return;
  }
  Paragraph &p = d.paragraphs.at(place.paragraph);
  if (place.start < place.end) {
    // The start is split first; splitting at the end can only add runs after first, so first stays
    // valid.
    const std::size_t first = splitRunsAt(p, place.start);
    const std::size_t last = splitRunsAt(p, place.end);
    for (std::size_t i = first; i < last; ++i)
      apply(p.runs[i].format);
  }
  // The mark passes its format on to what is typed next in the paragraph.
  if (place.withMark || p.length() == 0)
    apply(p.mark);
}

void WordServer::setAlignment(Document &d, const Place &place, int alignment) {
  if (place.wholeTable) {
    Table &t = d.tables.at(place.table);
    t.alignment = alignment;
    // Clearing the per-cell values makes every cell follow the new table alignment.
    t.cellAlignments.clear();
    return;
  }
  if (place.inCell) {
    Table &t = d.tables.at(place.table);
    t.cellAlignments[(place.row - 1) * t.columns + place.column - 1] = alignment;
    return;
  }
  // Alignment belongs to the paragraph, so it covers the whole paragraph whatever start and end
  // are.
  d.paragraphs.at(place.paragraph).alignment = alignment;
}

Reply WordServer::invoke(int object, const QString &member, const QList<Value> &args) {
  // The object is copied for its kind and document; the place is then taken by reference from the
  // stored object so edits to it are kept.
  Object o = objects_.at(object);
  switch (o.kind) {
  case Kind::Application:
    // Every call that answers an object registers a new one, even for the same member.
    if (isMember(member, "Visible"))
      return {Value(visible_)};
    if (isMember(member, "Documents"))
      return Reply::of(add({Kind::Documents}));
    if (isMember(member, "ActiveDocument"))
      return Reply::of(add({Kind::Document, activeDocument()}));
    if (isMember(member, "ActiveWindow"))
      return Reply::of(add({Kind::Window, activeDocument()}));
    if (isMember(member, "Selection"))
      return Reply::of(add({Kind::Selection, activeDocument(), true}));
    throw unknownMember("Application", member);
  case Kind::Documents:
    if (isMember(member, "Add")) {
      Document d;
      // A new document starts with one empty paragraph, id 0, which the default selection points
      // at.
      d.paragraphs.push_back({});
      d.body.push_back({false, 0});
      documents_.push_back(std::move(d));
      return Reply::of(add({Kind::Document, activeDocument()}));
    }
    if (isMember(member, "Count"))
      return {Value(static_cast<int>(documents_.size()))};
    if (isMember(member, "Item")) {
      // Item counts from 1.
      const int index = argInt(args, 0, member);
      if (index < 1 || index > static_cast<int>(documents_.size()))
        throw AutomationError(QStringLiteral("Il documento %1 non esiste.").arg(index));
      return Reply::of(add({Kind::Document, index - 1}));
    }
    throw unknownMember("Documents", member);
  case Kind::Document:
    if (isMember(member, "Tables"))
      return Reply::of(add({Kind::Tables, o.document, false, true}));
    if (isMember(member, "PageSetup"))
      return Reply::of(add({Kind::PageSetup, o.document}));
    throw unknownMember("Document", member);
  case Kind::Window:
    if (isMember(member, "Selection"))
      return Reply::of(add({Kind::Selection, o.document, true}));
    throw unknownMember("Window", member);
  case Kind::Selection:
  case Kind::Range: {
    Document &d = documentOf(o);
    Place &place = placeOf(objects_.at(object));
    const bool selection = o.kind == Kind::Selection;
    if (isMember(member, "Font") || isMember(member, "ParagraphFormat") ||
        isMember(member, "Tables")) {
      const Kind kind = isMember(member, "Font")              ? Kind::Font
                        : isMember(member, "ParagraphFormat") ? Kind::ParagraphFormat
                                                              : Kind::Tables;
      // Font, ParagraphFormat and Tables of a selection follow the live selection; of a range,
      // they follow a copy of the range's place.
      return Reply::of(add({kind, o.document, selection, false, place}));
    }
    if (isMember(member, "Range"))
      return Reply::of(add({Kind::Range, o.document, false, false, place}));
    // A whole table takes formatting, not text.
    if (place.wholeTable)
      throw unsupported(member);
    if (isMember(member, "Text")) {
      if (place.inCell)
        return {Value(d.tables.at(place.table).cell(place.row, place.column))};
      return {
          Value(d.paragraphs.at(place.paragraph).text().mid(place.start, place.end - place.start))};
    }
    if (isMember(member, "InsertAfter")) {
      // The range grows to cover what was inserted.
      insertText(d, place, argText(args, 0, member));
      return {};
    }
    if (isMember(member, "InsertParagraphAfter")) {
      if (place.inCell || place.withMark)
        throw unsupported(member);
      // The range now includes the paragraph mark, so further text calls on it are refused until
      // EndOf.
      splitParagraph(d, place.paragraph, place.end);
      place.withMark = true;
      return {};
    }
    if (isMember(member, "EndOf")) {
      // Without a mark, EndOf collapses the range to its end.
      if (place.inCell || !place.withMark) {
        place.start = place.end;
        return {};
      }
      const int block = blockOf(d, false, place.paragraph);
      if (block + 1 < static_cast<int>(d.body.size()) && !d.body[block + 1].isTable) {
        // After InsertParagraphAfter, this moves to the start of the new empty paragraph, ready
        // for the next InsertAfter.
        place = Place::inParagraph(d.body[block + 1].id);
      } else {
        place.withMark = false;
        place.start = place.end;
      }
      return {};
    }
    if (selection && isMember(member, "TypeParagraph")) {
      if (place.inCell)
        throw unsupported(member);
      // Text after the selection's end moves to a new paragraph, and the selection goes to its
      // start.
      const int next = splitParagraph(d, place.paragraph, place.end);
      place = Place::inParagraph(next);
      return {};
    }
    throw unknownMember(selection ? "Selection" : "Range", member);
  }
  case Kind::Tables: {
    Document &d = documentOf(o);
    if (isMember(member, "Add")) {
      // Expects the range, the rows and the columns; the range must be a Range or Selection of
      // this same document.
      if (args.size() != 3 || !args[0].isObject())
        throw wrongArguments(member);
      Object &where = objects_.at(args[0].objectId());
      if ((where.kind != Kind::Range && where.kind != Kind::Selection) ||
          where.document != o.document)
        throw wrongArguments(member);
      const int rows = argInt(args, 1, member);
      const int columns = argInt(args, 2, member);
      if (rows < 1 || columns < 1 || columns > 63)
        throw wrongArguments(member);
      const Place place = placeOf(where);
      if (place.inCell)
        throw unsupported(member);
      // With start 2 in "abcd", the paragraph becomes "ab" and "cd" and the table goes between
      // them; at start 0 it goes before the paragraph.
      const int before =
          place.start > 0 ? splitParagraph(d, place.paragraph, place.start) : place.paragraph;
      Table t;
      t.rows = rows;
      t.columns = columns;
      t.cells.resize(static_cast<std::size_t>(rows) * columns);
      // The table takes its default font and alignment from the paragraph it is placed before.
      t.format = d.paragraphs[before].mark;
      t.alignment = d.paragraphs[before].alignment;
      d.tables.push_back(std::move(t));
      const int id = static_cast<int>(d.tables.size()) - 1;
      d.body.insert(d.body.begin() + blockOf(d, false, before), Block{true, id});
      // The selection moves into the first cell of the new table.
      d.selection = Place::inTableCell(id, 1, 1);
      return Reply::of(add({Kind::Table, o.document, false, false, d.selection}));
    }
    const std::vector<int> tables = tablesIn(d, o);
    if (isMember(member, "Count"))
      return {Value(static_cast<int>(tables.size()))};
    if (isMember(member, "Item")) {
      const int index = argInt(args, 0, member);
      if (index < 1 || index > static_cast<int>(tables.size()))
        throw AutomationError(QStringLiteral("L'elemento richiesto dell'insieme non esiste."));
      const Place place = Place::inTableCell(tables[index - 1], 1, 1);
      return Reply::of(add({Kind::Table, o.document, false, false, place}));
    }
    throw unknownMember("Tables", member);
  }
  case Kind::Table: {
    Document &d = documentOf(o);
    if (isMember(member, "Cell")) {
      const Table &t = d.tables.at(o.place.table);
      const int row = argInt(args, 0, member);
      const int column = argInt(args, 1, member);
      // Rows and columns count from 1.
      if (args.size() != 2 || row < 1 || row > t.rows || column < 1 || column > t.columns)
        throw AutomationError(QStringLiteral("La cella richiesta non esiste."));
      Place place = o.place;
      place.row = row;
      place.column = column;
      return Reply::of(add({Kind::Cell, o.document, false, false, place}));
    }
    if (isMember(member, "Range")) {
      Place place = o.place;
      // A whole-table range takes formatting only; its text members are refused.
      place.wholeTable = true;
      return Reply::of(add({Kind::Range, o.document, false, false, place}));
    }
    if (isMember(member, "Columns") || isMember(member, "Rows")) {
      const Table &t = d.tables.at(o.place.table);
      const bool columns = isMember(member, "Columns");
      const int index = argInt(args, 0, member);
      if (args.size() != 1 || index < 1 || index > (columns ? t.columns : t.rows))
        throw AutomationError(QStringLiteral("L'elemento richiesto dell'insieme non esiste."));
      Place place = o.place;
      (columns ? place.column : place.row) = index;
      return Reply::of(add({columns ? Kind::Column : Kind::Row, o.document, false, false, place}));
    }
    throw unknownMember("Table", member);
  }
  case Kind::Cell:
    if (isMember(member, "Range"))
      return Reply::of(add({Kind::Range, o.document, false, false, o.place}));
    throw unknownMember("Cell", member);
  // These objects have nothing to read; their properties are only set through put.
  case Kind::Font:
    throw unknownMember("Font", member);
  case Kind::ParagraphFormat:
    throw unknownMember("ParagraphFormat", member);
  case Kind::PageSetup:
    throw unknownMember("PageSetup", member);
  case Kind::Column:
    throw unknownMember("Column", member);
  case Kind::Row:
    throw unknownMember("Row", member);
  }
  return {};
}

void WordServer::put(int object, const QString &member, const QList<Value> &args,
                     const Value &value) {
  // Property puts take no arguments.
  if (!args.isEmpty())
    throw wrongArguments(member);
  Object &o = objects_.at(object);
  if (o.kind == Kind::Application && isMember(member, "Visible")) {
    visible_ = value.toBool();
    return;
  }
  if (o.kind == Kind::Font) {
    Document &d = documentOf(o);
    applyFont(d, placeOf(o), member, value);
    return;
  }
  if (o.kind == Kind::ParagraphFormat && isMember(member, "Alignment")) {
    const int alignment = value.toInt();
    if (alignment < 0 || alignment > 3)
      throw wrongArguments(member);
    Document &d = documentOf(o);
    setAlignment(d, placeOf(o), alignment);
    return;
  }
  // Measures are in points, as the word processor takes them; the document
  // keeps twentieths of a point.
  auto points = [&](int least, int most) {
    const int p = value.toInt();
    if (p < least || p > most)
      throw wrongArguments(member);
    // Measures become twentieths of a point: a 57-point margin is stored as 1140.
    return p * 20;
  };
  if (o.kind == Kind::PageSetup) {
    PageSetup &page = documentOf(o).page;
    if (isMember(member, "Orientation")) {
      const int orientation = value.toInt();
      if (orientation != 0 && orientation != 1)
        throw wrongArguments(member);
      // 0 is portrait, 1 landscape.
      page.landscape = orientation == 1;
    } else if (isMember(member, "TopMargin")) {
      page.top = points(0, 200);
    } else if (isMember(member, "BottomMargin")) {
      page.bottom = points(0, 200);
    } else if (isMember(member, "LeftMargin")) {
      page.left = points(0, 200);
    } else if (isMember(member, "RightMargin")) {
      page.right = points(0, 200);
    } else {
      throw unknownMember("PageSetup", member);
    }
    return;
  }
  if (o.kind == Kind::Table &&
      (isMember(member, "LeftPadding") || isMember(member, "RightPadding"))) {
    Table &t = documentOf(o).tables.at(o.place.table);
    (isMember(member, "LeftPadding") ? t.leftPadding : t.rightPadding) = points(0, 100);
    return;
  }
  if (o.kind == Kind::Column && isMember(member, "Width")) {
    // The width is keyed by the 1-based column number.
    documentOf(o).tables.at(o.place.table).columnWidths[o.place.column] = points(1, 1584);
    return;
  }
  if (o.kind == Kind::Row && isMember(member, "HeadingFormat")) {
    // A set, so marking a row twice keeps it once.
    std::set<int> &rows = documentOf(o).tables.at(o.place.table).headingRows;
    if (value.toBool())
      rows.insert(o.place.row);
    else
      rows.erase(o.place.row);
    return;
  }
  if ((o.kind == Kind::Range || o.kind == Kind::Selection) && isMember(member, "Text")) {
    Document &d = documentOf(o);
    Place &place = placeOf(o);
    const QString text = value.toText();
    if (place.wholeTable)
      throw unsupported(member);
    if (place.inCell) {
      d.tables.at(place.table).cell(place.row, place.column) = text;
      return;
    }
    if (place.withMark)
      throw unsupported(member);
    Paragraph &p = d.paragraphs.at(place.paragraph);
    const std::size_t first = splitRunsAt(p, place.start);
    const std::size_t last = splitRunsAt(p, place.end);
    // The replacement takes the format of the first replaced run, or the mark when the range is at
    // the paragraph's end.
    const CharFormat format = first < p.runs.size() ? p.runs[first].format : p.mark;
    p.runs.erase(p.runs.begin() + static_cast<std::ptrdiff_t>(first),
                 p.runs.begin() + static_cast<std::ptrdiff_t>(last));
    p.runs.insert(p.runs.begin() + static_cast<std::ptrdiff_t>(first), Run{text, format});
    // Replacing 1..3 of "hello" with "XYZ" gives "hXYZlo" and a range 1..4.
    place.end = place.start + static_cast<int>(text.size());
    return;
  }
  throw AutomationError(QStringLiteral("La proprietà %1 non può essere impostata.").arg(member));
}

QString WordServer::documentName(int index) const {
  // Names count from 1: index 0 is Documento1.docx.
  return QStringLiteral("Documento%1.docx").arg(index + 1);
}

void WordServer::save(int index, const QString &path) const {
  writeDocx(documents_.at(index), path);
}

} // namespace automation
