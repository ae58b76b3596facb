#pragma once

#include "export/OfficeServer.h"

#include <map>
#include <set>

namespace automation {

// The word processor: documents made of paragraphs and tables, a selection
// that typing and formatting act on, written out as .docx.
class WordServer : public OfficeServer {
public:
  struct CharFormat {
    QString font;       // empty: the document's default
    int halfPoints = 0; // 0: the default size
    bool bold = false;
  };
  struct Run {
    QString text;
    CharFormat format;
  };
  struct Paragraph {
    std::vector<Run> runs;
    int alignment = 0; // 0 left, 1 centred, 2 right, 3 justified
    CharFormat mark;   // what the paragraph mark carries to new text
    int length() const;
    QString text() const;
  };
  struct Table {
    int rows = 0;
    int columns = 0;
    std::vector<QString> cells; // row by row
    CharFormat format;
    int alignment = 0;
    std::map<int, CharFormat> cellFormats;
    std::map<int, int> cellAlignments;
    std::map<int, int> columnWidths; // twentieths of a point; others share what is left
    int leftPadding = 108;           // twentieths of a point inside each cell
    int rightPadding = 108;
    std::set<int> headingRows; // repeated at the top of every page
    QString &cell(int row, int column) { return cells[(row - 1) * columns + column - 1]; }
  };
  struct Block {
    bool isTable;
    int id; // into paragraphs or tables
  };
  // A stretch of a document: characters start..end of one paragraph (with
  // its mark when withMark), or one table cell.
  struct Place {
    bool inCell = false;
    int paragraph = 0;
    int start = 0;
    int end = 0;
    bool withMark = false;
    bool wholeTable = false;
    int table = -1;
    int row = 1;
    int column = 1;
    static Place inParagraph(int paragraph) {
      Place p;
      p.paragraph = paragraph;
      return p;
    }
    static Place inTableCell(int table, int row, int column) {
      Place p;
      p.inCell = true;
      p.table = table;
      p.row = row;
      p.column = column;
      return p;
    }
  };
  struct PageSetup {
    bool landscape = false; // the paper (A4) on its side
    // Twentieths of a point: 2 cm.
    int top = 1134, right = 1134, bottom = 1134, left = 1134;
  };
  struct Document {
    PageSetup page;
    std::vector<Paragraph> paragraphs;
    std::vector<Table> tables;
    std::vector<Block> body;
    Place selection;
  };

  WordServer();

  Reply invoke(int object, const QString &member, const QList<Value> &args) override;
  void put(int object, const QString &member, const QList<Value> &args,
           const Value &value) override;
  void drop(int object) override { objects_.remove(object); }

  bool visible() const override { return visible_; }
  int documentCount() const override { return static_cast<int>(documents_.size()); }
  QString documentName(int index) const override;
  void save(int index, const QString &path) const override;

  const std::vector<Document> &documents() const { return documents_; }

private:
  enum class Kind {
    Application,
    Documents,
    Document,
    Window,
    Selection,
    Range,
    Font,
    ParagraphFormat,
    Tables,
    Table,
    Cell,
    PageSetup,
    Column,
    Row
  };
  struct Object {
    Object(Kind k, int doc = -1, bool ofSel = false, bool whole = false)
        : kind(k), document(doc), ofSelection(ofSel), wholeDocument(whole) {}
    Object(Kind k, int doc, bool ofSel, bool whole, const Place &p)
        : kind(k), document(doc), ofSelection(ofSel), wholeDocument(whole), place(p) {}
    Kind kind;
    int document;
    bool ofSelection;   // Font, ParagraphFormat, Tables: of the live selection
    bool wholeDocument; // Tables of the document
    Place place;
  };

  int add(Object o) { return objects_.add(o); }
  Document &documentOf(const Object &o);
  int activeDocument() const;
  Place &placeOf(Object &o);
  std::vector<int> tablesIn(const Document &d, const Object &o) const;
  int blockOf(const Document &d, bool isTable, int id) const;
  int splitParagraph(Document &d, int paragraph, int at);
  void insertText(Document &d, Place &place, const QString &text);
  void applyFont(Document &d, const Place &place, const QString &member, const Value &value);
  void setAlignment(Document &d, const Place &place, int alignment);

  ObjectTable<Object> objects_;
  std::vector<Document> documents_;
  bool visible_ = false;
};

} // namespace automation
