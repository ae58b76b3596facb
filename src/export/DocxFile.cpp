/*
 * Writes a WordServer::Document as a .docx package using libzip. DocumentXml streams the body
 * blocks, then the page section, into a temporary file beside the target. writeDocx then adds four
 * fixed parts from static strings, plus the document part, which readBody reads back from that
 * file while zip_close compresses it. Progress is split between the two stages by kXmlShare, and
 * within the XML stage each body block gets a slice by weight. Any failure raises AutomationError
 * naming the target path.
 */
#include "export/DocxFile.h"

#include "common/Progress.h"
#include "export/XmlText.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <zip.h>

namespace automation {
namespace {

// Namespace of every element and attribute DocumentXml writes, bound to the prefix w.
const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// A4 upright, in twentieths of a point; on its side the two change places.
constexpr int kPageWidth = 11906;
constexpr int kPageHeight = 16838;

// The fixed parts are the content types, the package relationship to word/document.xml, and the
// document relationship to styles.xml, whose defaults are Times New Roman at 24 half points with
// language it-IT.
const char *kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";

const char *kPackageRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"word/document.xml\"/>"
    "</Relationships>";

const char *kDocumentRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/styles\" Target=\"styles.xml\"/>"
    "</Relationships>";

const char *kStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\"/>"
    "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/><w:lang w:val=\"it-IT\"/>"
    "</w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normale\">"
    "<w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"Tabellanormale\">"
    "<w:name w:val=\"Normal Table\"/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/>"
    "<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/>"
    "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar>"
    "</w:tblPr></w:style>"
    "</w:styles>";

// Maps alignment codes to w:jc values: 1 centre, 2 right, 3 both sides; 0 and any other number
// give left.
const char *alignmentValue(int alignment) {
  switch (alignment) {
  case 1:
    return "center";
  case 2:
    return "right";
  case 3:
    return "both";
  default:
    return "left";
  }
}

class DocumentXml {
public:
  explicit DocumentXml(QIODevice *device) : xml_(device) {}

  // Writes the whole document part in one pass: the body blocks in order, then the section
  // properties after them.
  void write(const WordServer::Document &d) {
    xml_.writeStartDocument(QStringLiteral("1.0"), true);
    xml_.writeNamespace(kW, QStringLiteral("w"));
    xml_.writeStartElement(kW, QStringLiteral("document"));
    xml_.writeStartElement(kW, QStringLiteral("body"));
    // Each block's share of the progress: a row of a table weighs as much
    // as a paragraph.
    auto weight = [&d](const WordServer::Block &b) -> qint64 {
      return b.isTable ? std::max(1, d.tables[b.id].rows) : 1;
    };
    // Example: a paragraph, a 4-row table and a paragraph weigh 1, 4 and 1, for a total of 6, so
    // the table's slice runs from 1/6 to 5/6 of ProgressPart::kWhole. An empty body never divides,
    // because the loop doesn't run, and a 0-row table still weighs 1.
    qint64 total = 0;
    for (const WordServer::Block &b : d.body)
      total += weight(b);
    qint64 before = 0;
    for (const WordServer::Block &b : d.body) {
      const qint64 after = before + weight(b);
      // Constructed for each block and destroyed at the end of its iteration, bracketing the
      // writing of that block.
      const ProgressPart part(static_cast<int>(before * ProgressPart::kWhole / total),
                              static_cast<int>(after * ProgressPart::kWhole / total));
      before = after;
      if (b.isTable)
        table(d.tables[b.id], textWidth(d.page));
      else
        paragraph(d.paragraphs[b.id]);
    }
    const WordServer::PageSetup &page = d.page;
    xml_.writeStartElement(kW, QStringLiteral("sectPr"));
    xml_.writeEmptyElement(kW, QStringLiteral("pgSz"));
    // Landscape swaps the A4 sides (w 16838, h 11906) and adds orient. Margins come from the page
    // setup, while header and footer stay at 708.
    attr("w", QString::number(page.landscape ? kPageHeight : kPageWidth));
    attr("h", QString::number(page.landscape ? kPageWidth : kPageHeight));
    if (page.landscape)
      attr("orient", QStringLiteral("landscape"));
    xml_.writeEmptyElement(kW, QStringLiteral("pgMar"));
    attr("top", QString::number(page.top));
    attr("right", QString::number(page.right));
    attr("bottom", QString::number(page.bottom));
    attr("left", QString::number(page.left));
    attr("header", QStringLiteral("708"));
    attr("footer", QStringLiteral("708"));
    attr("gutter", QStringLiteral("0"));
    xml_.writeEndElement(); // sectPr
    xml_.writeEndElement(); // body
    xml_.writeEndElement(); // document
    xml_.writeEndDocument();
  }
  bool failed() const { return xml_.hasError(); }

private:
  void attr(const char *name, const QString &value) {
    xml_.writeAttribute(kW, QLatin1String(name), value);
  }
  // With no value (a null text) the element gets no w:val attribute, as for b, tab and br.
  void element(const char *name, const QString &value = {}) {
    xml_.writeEmptyElement(kW, QLatin1String(name));
    if (!value.isNull())
      attr("val", value);
  }

  // Nothing is written for an empty font, size 0 and no bold, so the style defaults apply. Size is
  // in half points and goes to both sz and szCs.
  void runProperties(const WordServer::CharFormat &f) {
    if (f.font.isEmpty() && f.halfPoints == 0 && !f.bold)
      return;
    xml_.writeStartElement(kW, QStringLiteral("rPr"));
    if (!f.font.isEmpty()) {
      xml_.writeEmptyElement(kW, QStringLiteral("rFonts"));
      const QString font = xmlSafeText(f.font);
      attr("ascii", font);
      attr("hAnsi", font);
      attr("cs", font);
    }
    if (f.bold) {
      element("b");
      element("bCs");
    }
    if (f.halfPoints > 0) {
      element("sz", QString::number(f.halfPoints));
      element("szCs", QString::number(f.halfPoints));
    }
    xml_.writeEndElement();
  }

  void paragraphProperties(int alignment, const WordServer::CharFormat &mark) {
    xml_.writeStartElement(kW, QStringLiteral("pPr"));
    element("jc", QLatin1String(alignmentValue(alignment)));
    runProperties(mark);
    xml_.writeEndElement();
  }

  // Tabs and line breaks become their own elements; w:t keeps blanks.
  void run(const QString &text, const WordServer::CharFormat &f) {
    // A text that comes out of xmlSafeText empty writes no run at all, not even its properties.
    const QString safe = xmlSafeText(text);
    if (safe.isEmpty())
      return;
    xml_.writeStartElement(kW, QStringLiteral("r"));
    runProperties(f);
    QString piece;
    auto flush = [&] {
      if (piece.isEmpty())
        return;
      xml_.writeStartElement(kW, QStringLiteral("t"));
      xml_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
      xml_.writeCharacters(piece);
      xml_.writeEndElement();
      piece.clear();
    };
    for (qsizetype i = 0; i < safe.size(); ++i) {
      const QChar c = safe[i];
      if (c == QLatin1Char('\t')) {
        flush();
        element("tab");
      } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
        flush();
        element("br");
        // A CR LF pair gives one break: "a\r\nb" becomes a, br, b. A lone CR or LF gives one break
        // each.
        if (c == QLatin1Char('\r') && i + 1 < safe.size() && safe[i + 1] == QLatin1Char('\n'))
          ++i;
      } else {
        piece += c;
      }
    }
    flush();
    xml_.writeEndElement();
  }

  void paragraph(const WordServer::Paragraph &p) {
    xml_.writeStartElement(kW, QStringLiteral("p"));
    paragraphProperties(p.alignment, p.mark);
    for (const WordServer::Run &r : p.runs)
      run(r.text, r.format);
    xml_.writeEndElement();
  }

  // Usable width between the margins: portrait with left and right margins of 1134 gives 11906 -
  // 2268 = 9638.
  static int textWidth(const WordServer::PageSetup &page) {
    return (page.landscape ? kPageHeight : kPageWidth) - page.left - page.right;
  }

  // Columns given a width keep it; the others share what is left evenly.
  static std::vector<int> columnWidths(const WordServer::Table &t, int textWidth) {
    // Example: 3 columns, with column 1 given 2000 and a text width of 9638. The other 2 share
    // 7638, so 3819 each. Given widths that exceed the text width still leave each other column at
    // least 1. When every column is given, share is 0 and unused. Keys are 1-based column numbers.
    int given = 0;
    for (const auto &[column, width] : t.columnWidths)
      given += width;
    const int others = t.columns - static_cast<int>(t.columnWidths.size());
    const int share = others > 0 ? std::max(1, (textWidth - given) / others) : 0;
    std::vector<int> widths(t.columns, share);
    for (const auto &[column, width] : t.columnWidths)
      widths[column - 1] = width;
    return widths;
  }

  void table(const WordServer::Table &t, int textWidth) {
    const std::vector<int> widths = columnWidths(t, textWidth);
    // The table's declared width is the sum of its column widths, not the text width.
    int tableWidth = 0;
    for (const int w : widths)
      tableWidth += w;
    xml_.writeStartElement(kW, QStringLiteral("tbl"));
    xml_.writeStartElement(kW, QStringLiteral("tblPr"));
    xml_.writeEmptyElement(kW, QStringLiteral("tblW"));
    attr("w", QString::number(tableWidth));
    attr("type", QStringLiteral("dxa"));
    xml_.writeStartElement(kW, QStringLiteral("tblBorders"));
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
      xml_.writeEmptyElement(kW, QLatin1String(side));
      attr("val", QStringLiteral("single"));
      attr("sz", QStringLiteral("4"));
      attr("space", QStringLiteral("0"));
      attr("color", QStringLiteral("auto"));
    }
    xml_.writeEndElement(); // tblBorders
    xml_.writeEmptyElement(kW, QStringLiteral("tblLayout"));
    attr("type", QStringLiteral("fixed"));
    xml_.writeStartElement(kW, QStringLiteral("tblCellMar"));
    // Only the left and right cell padding are set per table; top and bottom keep the default
    // table style's 0.
    for (const auto &[side, width] :
         {std::pair{"left", t.leftPadding}, {"right", t.rightPadding}}) {
      xml_.writeEmptyElement(kW, QLatin1String(side));
      attr("w", QString::number(width));
      attr("type", QStringLiteral("dxa"));
    }
    xml_.writeEndElement(); // tblCellMar
    xml_.writeEndElement(); // tblPr
    xml_.writeStartElement(kW, QStringLiteral("tblGrid"));
    for (const int width : widths) {
      xml_.writeEmptyElement(kW, QStringLiteral("gridCol"));
      attr("w", QString::number(width));
    }
    xml_.writeEndElement();
    ProgressSteps steps(t.rows);
    for (int r = 1; r <= t.rows; ++r) {
      xml_.writeStartElement(kW, QStringLiteral("tr"));
      // Rows listed in headingRows are marked as header rows, which Word repeats at the top of
      // each page.
      if (t.headingRows.count(r)) {
        xml_.writeStartElement(kW, QStringLiteral("trPr"));
        element("tblHeader");
        xml_.writeEndElement();
      }
      for (int c = 1; c <= t.columns; ++c) {
        // Cells are stored row by row: row 2, column 3 of a 4-column table is index 4 + 2 = 6.
        const int index = (r - 1) * t.columns + c - 1;
        const auto format = t.cellFormats.find(index);
        const auto alignment = t.cellAlignments.find(index);
        // A cell's own format and alignment, when set, replace the table's. The chosen format
        // serves both the paragraph mark and the run.
        const WordServer::CharFormat &f = format != t.cellFormats.end() ? format->second : t.format;
        xml_.writeStartElement(kW, QStringLiteral("tc"));
        xml_.writeStartElement(kW, QStringLiteral("tcPr"));
        xml_.writeEmptyElement(kW, QStringLiteral("tcW"));
        attr("w", QString::number(widths[c - 1]));
        attr("type", QStringLiteral("dxa"));
        xml_.writeEndElement();
        xml_.writeStartElement(kW, QStringLiteral("p"));
        paragraphProperties(alignment != t.cellAlignments.end() ? alignment->second : t.alignment,
                            f);
        run(t.cells[index], f);
        xml_.writeEndElement(); // p
        xml_.writeEndElement(); // tc
      }
      xml_.writeEndElement(); // tr
      // Progress within the block's slice moves one row at a time.
      steps.advance(r);
    }
    xml_.writeEndElement(); // tbl
  }

  QXmlStreamWriter xml_;
};

// Of the time writing a document takes, the share (in thousandths) of
// writing its text; compressing it takes the rest.
constexpr int kXmlShare = 600;

// The document part for the zip, read back from its file as it is
// compressed, telling how far the reading has got.
struct BodySource {
  // Steps are counted in bytes of the file, so progress follows the read position. The zip error
  // is initialised here and freed together with the source state.
  explicit BodySource(QFile &file) : file(file), steps(file.size()) { zip_error_init(&error); }
  ~BodySource() { zip_error_fini(&error); }
  QFile &file;
  ProgressSteps steps;
  zip_error_t error;
};

// libzip callback over the temporary file. The actual reading and compression happen during
// zip_close.
zip_int64_t readBody(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command) {
  auto &body = *static_cast<BodySource *>(state);
  switch (command) {
  case ZIP_SOURCE_OPEN:
    // OPEN rewinds, because the XML writer left the position at the end of the file.
    if (body.file.seek(0))
      return 0;
    zip_error_set(&body.error, ZIP_ER_SEEK, EIO);
    return -1;
  case ZIP_SOURCE_READ: {
    // A read of 0 bytes at the end of the file tells libzip the data is over; a negative result is
    // stored as a read error.
    const qint64 n = body.file.read(static_cast<char *>(data), static_cast<qint64>(length));
    if (n < 0) {
      zip_error_set(&body.error, ZIP_ER_READ, EIO);
      return -1;
    }
    body.steps.advance(body.file.pos());
    return n;
  }
  case ZIP_SOURCE_CLOSE:
  case ZIP_SOURCE_FREE:
    return 0;
  case ZIP_SOURCE_STAT: {
    auto *st = static_cast<zip_stat_t *>(data);
    zip_stat_init(st);
    // Size, and a modification time of now, are the only stat fields marked valid.
    st->size = static_cast<zip_uint64_t>(body.file.size());
    st->mtime = time(nullptr);
    st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof(*st);
  }
  case ZIP_SOURCE_ERROR:
    return zip_error_to_data(&body.error, data, length);
  case ZIP_SOURCE_SUPPORTS:
    return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                          ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
  default:
    zip_error_set(&body.error, ZIP_ER_OPNOTSUPP, 0);
    return -1;
  }
}

[[noreturn]] void fail(const QString &path, const QString &why) {
  throw AutomationError(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, why));
}

} // namespace

void writeDocx(const WordServer::Document &document, const QString &path) {
  // The document part can be large; it goes through a file beside the target.
  QTemporaryFile body(QFileInfo(path).absolutePath() + QStringLiteral("/documento-XXXXXX.xml"));
  // The temporary file lives in the target's directory and is removed when body goes out of scope,
  // after the zip has been closed.
  if (!body.open())
    fail(path, body.errorString());
  {
    // The XML stage takes the first kXmlShare thousandths of the progress; the enclosing block
    // ends it before compression starts.
    const ProgressPart part(0, kXmlShare);
    DocumentXml xml(&body);
    xml.write(document);
    // A writer error or a failed flush fails before any zip is opened, so no file is created at
    // path.
    if (xml.failed() || !body.flush())
      fail(path, body.errorString());
  }

  int error = 0;
  // CREATE with TRUNCATE replaces whatever file is at path; libzip writes the archive only at
  // zip_close.
  zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, error);
    const QString why = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    fail(path, why);
  }
  // Discards the archive, deletes any file at path and raises with libzip's message. fail never
  // returns, so callers stop there.
  auto abandon = [&]() {
    const QString why = QString::fromLocal8Bit(zip_strerror(zip));
    zip_discard(zip);
    QFile::remove(path);
    fail(path, why);
  };
  auto addText = [&](const char *name, const char *text) {
    // The static texts are neither copied nor freed by libzip (freep 0). If adding fails, the
    // source still belongs to this code and is freed here.
    zip_source_t *source = zip_source_buffer(zip, text, strlen(text), 0);
    if (!source || zip_file_add(zip, name, source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source)
        zip_source_free(source);
      abandon();
    }
  };
  addText("[Content_Types].xml", kContentTypes);
  addText("_rels/.rels", kPackageRels);
  addText("word/_rels/document.xml.rels", kDocumentRels);
  addText("word/styles.xml", kStyles);
  // bodySource and the open temporary file must outlive zip_close, which is where readBody does
  // its reading.
  BodySource bodySource(body);
  zip_source_t *source = zip_source_function(zip, readBody, &bodySource);
  if (!source || zip_file_add(zip, "word/document.xml", source, ZIP_FL_ENC_UTF_8) < 0) {
    if (source)
      zip_source_free(source);
    abandon();
  }
  // The document part is compressed while the file is closed.
  const ProgressPart part(kXmlShare, ProgressPart::kWhole);
  // Compression and the actual writing of the package happen here; a failure removes the partial
  // file.
  if (zip_close(zip) < 0)
    abandon();
}

} // namespace automation
