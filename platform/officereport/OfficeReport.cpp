/*
 * Converts a calculation book in XML into a Word document and can read a single part back out of
 * such a package. The XML is read whole, normalised for TinyXML and parsed; Writer then walks its
 * elements in order, building the body markup and collecting the pictures. Only when that has
 * succeeded are the parts zipped into a temporary file, which finally replaces the target. Picture
 * numbers tie the body, the relationships and the media file names together and must agree in all
 * three.
 */
#include "officereport/OfficeReport.h"

#include <tinyxml.h>
#include <zip.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

constexpr int kMaxIndent = 100;            // characters of first-line indent
constexpr double kMaxColumnRate = 1e6;     // relative column width

// Works byte by byte, which suits UTF-8 because the bytes of a multi-byte character never equal
// these ASCII signs. One pass keeps the added "&" from being escaped again: a<b&c becomes
// a&lt;b&amp;c.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Empty for a null element, for one without content and for one whose first child is not text.
std::string TextOf(const TiXmlElement* e) {
  const char* t = e != nullptr ? e->GetText() : nullptr;
  return t != nullptr ? t : "";
}

// The lenient reader: a missing or non-numeric attribute gives the fallback. IntAttrIn is the
// strict one, which refuses bad values.
int IntAttr(const TiXmlElement* e, const char* name, int fallback) {
  int v = fallback;
  return e != nullptr && e->QueryIntAttribute(name, &v) == TIXML_SUCCESS ? v : fallback;
}

// A file that cannot be opened gives an empty string, which PngSize then rejects as too short.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return in ? ss.str() : std::string();
}

// The whole file; false when it cannot be opened or read.
bool ReadWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// The text as the parser takes it: line ends made "\n" (as TinyXML's file load does) and four NULs
// after the end. TinyXML 2.6.2 steps over a UTF-8 character by its lead byte's length
// (TiXmlBase::GetChar), past the terminating NUL when the text ends inside one, and reads on
// beyond its buffer; the padding stops it on a NUL of ours.
std::string ParserText(const std::string& file) {
  std::string text;
  text.reserve(file.size() + 4);
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file[i] == '\r') {
      text += '\n';
      // The LF of a CR LF pair is skipped, so the pair gives one line end; a lone CR gives one as
      // well.
      if (i + 1 < file.size() && file[i + 1] == '\n') ++i;
    } else {
      text += file[i];
    }
  }
  text.append(4, '\0');
  return text;
}

// Width and height of a PNG from its header, pixels.
bool PngSize(const std::string& png, unsigned& w, unsigned& h) {
  // Bytes 1 to 3 hold the letters of the signature, and the height ends at byte 23, hence the
  // minimum of 24 bytes.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return false;
  // Big-endian: the bytes 00 00 03 20 give 800. The cast to unsigned char stops bytes from 0x80 up
  // from being sign-extended.
  const auto be = [&](std::size_t at) {
    return (unsigned(static_cast<unsigned char>(png[at])) << 24) | (unsigned(static_cast<unsigned char>(png[at + 1])) << 16) |
           (unsigned(static_cast<unsigned char>(png[at + 2])) << 8) | unsigned(static_cast<unsigned char>(png[at + 3]));
  };
  w = be(16);
  h = be(20);
  return w > 0 && h > 0;
}

// A value of the document outside the range the conversion takes.
struct OutOfRange {
  // Names the element, the value and the allowed range; ConvertCalcBook puts the file path in
  // front of it.
  std::string what;
};

// An integer attribute within [low, high]; fallback when absent; a number outside the range, or
// text that is no integer, is refused.
int IntAttrIn(const TiXmlElement* e, const char* name, int fallback, int low, int high) {
  // The fallback is returned without a range check, so it may lie outside low and high.
  if (e == nullptr || e->Attribute(name) == nullptr) return fallback;
  const char* text = e->Attribute(name);
  char* end = nullptr;
  errno = 0;
  const long long parsed = std::strtoll(text, &end, 10);
  // In order: no digits at all, characters left over as in "12px", a number too large for long
  // long, and the caller's range.
  if (end == text || *end != '\0' || errno == ERANGE || parsed < low || parsed > high) {
    throw OutOfRange{"<" + e->ValueStr() + "> " + name + "=\"" + text + "\" outside " + std::to_string(low) + ".." +
                     std::to_string(high)};
  }
  return static_cast<int>(parsed);
}

// Holds the state of one conversion. Doc appends to body in document order, Picture adds to
// images, and a heading can leave a row count for the next table. Bad values end the walk by
// throwing OutOfRange.
struct Writer {
  std::string body;
  std::vector<std::string> images;  // PNG bytes, embedded as media/imageN.png with relation rIdImgN
  int pendingHeadingRows = 0;       // "titleRowNum" on the heading or table name before a table

  // Any other number, such as the -1 used for "not given", yields an empty string, and the callers
  // then write no alignment.
  static std::string Jc(int align) { return align == 1 ? "center" : align == 2 ? "right" : align == 0 ? "left" : ""; }

  static std::string Run(const TiXmlElement* r) {
    std::string text = TextOf(r);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::string props;
    if (IntAttr(r, "bold", 0) > 0) props += "<w:b/>";
    // The fallback -1 separates "no colour" from 0, which is black and is written out.
    const int colour = IntAttr(r, "color", -1);
    if (colour >= 0) props += "<w:color w:val=\"" + WordColour(colour) + "\"/>";
    std::string out = "<w:r>";
    if (!props.empty()) out += "<w:rPr>" + props + "</w:rPr>";
    // Without xml:space="preserve" Word would drop blanks at the ends of the text.
    return out + "<w:t xml:space=\"preserve\">" + Escape(text) + "</w:t></w:r>";
  }

  // Returns the run for one picture and stores its bytes. If the PNG is missing or unreadable, the
  // path appears as text and no image number is used up.
  std::string Picture(const std::string& emfPath) {
    // The picture is the PNG written beside the ".emf" name.
    std::string path = emfPath;
    const std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos) path = path.substr(0, dot);
    path += ".png";
    // Only a path with a drive letter goes through the Windows path mapping; others are opened as
    // given.
    const std::string native = path.size() > 1 && path[1] == ':' ? ToNativePath(Utf8ToWide(path)) : path;
    const std::string png = ReadFile(native);
    unsigned w = 0, h = 0;
    if (!PngSize(png, w, h)) return "<w:r><w:t xml:space=\"preserve\">" + Escape(emfPath) + "</w:t></w:r>";
    images.push_back(png);
    // Taken after the push, so numbering starts at 1, as do the relationship ids and media names
    // made in ConvertCalcBook.
    const int n = static_cast<int>(images.size());
    // At most 15 cm wide, 9525 EMU per pixel.
    long long cx = 9525LL * w, cy = 9525LL * h;
    const long long maxCx = 5400000;
    // The height must be scaled before the width is overwritten. 800 × 600 pixels are 7620000 ×
    // 5715000 EMU and become 5400000 × 4050000.
    if (cx > maxCx) {
      cy = cy * maxCx / cx;
      cx = maxCx;
    }
    const std::string id = std::to_string(n), ext = "cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"";
    return "<w:r><w:drawing><wp:inline><wp:extent " + ext + "/><wp:docPr id=\"" + id + "\" name=\"Picture " + id +
           "\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
           "<pic:nvPicPr><pic:cNvPr id=\"" + id + "\" name=\"image" + id + ".png\"/><pic:cNvPicPr/></pic:nvPicPr>"
           "<pic:blipFill><a:blip r:embed=\"rIdImg" + id + "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext " + ext + "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
           "</a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
  }

  // Alignment and indent stand on the runs in the XML but belong to the paragraph in Word, so the
  // first run that gives each one decides for the whole paragraph.
  std::string Paragraph(const TiXmlElement* p) {
    std::string runs;
    int align = -1, indent = -1;
    for (const TiXmlElement* c = p->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
      if (c->ValueStr() == "run") {
        runs += Run(c);
        if (align < 0) align = IntAttr(c, "align", -1);
        // An indent above kMaxIndent or one that is no integer throws and so ends the conversion.
        if (indent < 0) indent = IntAttrIn(c, "indent", -1, -1, kMaxIndent);
      } else if (c->ValueStr() == "picture") {
        runs += Picture(TextOf(c));
      }
    }
    std::string props;
    // The unit is a hundredth of a character: an indent of 2 is written as 200.
    if (indent > 0) props += "<w:ind w:firstLineChars=\"" + std::to_string(indent * 100) + "\"/>";
    if (!Jc(align).empty()) props += "<w:jc w:val=\"" + Jc(align) + "\"/>";
    return "<w:p>" + (props.empty() ? std::string() : "<w:pPr>" + props + "</w:pPr>") + runs + "</w:p>";
  }

  // The style must be one of the ids defined in StylesXml, or the text falls back to the default
  // look.
  static std::string Styled(const std::string& style, const std::string& text, int align = -1) {
    std::string props = "<w:pStyle w:val=\"" + style + "\"/>";
    if (!Jc(align).empty()) props += "<w:jc w:val=\"" + Jc(align) + "\"/>";
    return "<w:p><w:pPr>" + props + "</w:pPr><w:r><w:t xml:space=\"preserve\">" + Escape(text) + "</w:t></w:r></w:p>";
  }

  // Builds the whole table: column rates, borders, grid, then rows and cells with their merges.
  // Bad column rates or widths throw before any markup is made.
  std::string Table(const TiXmlElement* t) {
    std::vector<double> rates;
    if (const TiXmlElement* cols = t->FirstChildElement("tableColumn"))
      for (const TiXmlElement* r = cols->FirstChildElement("columnRate"); r != nullptr; r = r->NextSiblingElement("columnRate")) {
        // A relative width: a finite positive number.
        const std::string text = TextOf(r);
        char* end = nullptr;
        const double rate = std::strtod(text.c_str(), &end);
        // Refuses empty text, trailing characters, NaN, infinity, and zero or negative widths. The
        // upper limit keeps the sum finite.
        if (end == text.c_str() || *end != '\0' || !std::isfinite(rate) || rate <= 0 || rate > kMaxColumnRate)
          throw OutOfRange{"<columnRate> \"" + text + "\" is no relative width (0 < rate <= 1E6)"};
        rates.push_back(rate);
      }
    double sum = 0;
    for (double r : rates) sum += r;
    // Percent of the text width.
    const int width = IntAttrIn(t, "widthRate", 100, 1, 100);
    // The table's own attribute wins over the count left by a heading. It must be read before the
    // reset below, which keeps that count from reaching a later table.
    const int headingRows = IntAttr(t, "titleRowNum", pendingHeadingRows);
    pendingHeadingRows = 0;
    // Inverted flag: 0 or no attribute draws the lines, any other number hides them.
    const std::string line = IntAttr(t, "border", 0) == 0 ? "single" : "none";
    // The "pct" type counts fiftieths of a percent, so a width of 100 is written as 5000.
    std::string out = "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(width * 50) + "\" w:type=\"pct\"/><w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
      out += std::string("<w:") + side + " w:val=\"" + line + "\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    out += "</w:tblBorders><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
    const double total = 9000.0 * width / 100.0;
    // Shares the total out by rate and cuts off fractions: rates 1, 2, 1 at full width give 2250,
    // 4500 and 2250.
    for (double r : rates) out += "<w:gridCol w:w=\"" + std::to_string(sum > 0 ? static_cast<int>(total * r / sum) : 0) + "\"/>";
    out += "</w:tblGrid>";
    int row = 0;
    for (const TiXmlElement* r = t->FirstChildElement("tableRow"); r != nullptr; r = r->NextSiblingElement("tableRow"), ++row) {
      out += "<w:tr>";
      // Word repeats rows marked this way at the top of each page the table runs onto.
      if (row < headingRows) out += "<w:trPr><w:tblHeader/></w:trPr>";
      int skip = 0;
      for (const TiXmlElement* c = r->FirstChildElement("tableCell"); c != nullptr; c = c->NextSiblingElement("tableCell")) {
        // hMerge above 1 starts a horizontal span and 0 marks a covered cell. vMerge above 0
        // starts a vertical merge, 0 continues it and -1 means none.
        int span = 1, vMerge = -1;
        bool inSpan = false;
        for (const TiXmlElement* s = c->FirstChildElement("cellSet"); s != nullptr; s = s->NextSiblingElement("cellSet")) {
          const int h = IntAttr(s, "hMerge", -1);
          if (h > 1) span = h;
          if (h == 0) inSpan = true;
          vMerge = IntAttr(s, "vMerge", vMerge);
        }
        // The further cells of a horizontal merge are covered by the first one's span.
        if (inSpan && skip > 0) {
          --skip;
          continue;
        }
        // Set anew by each written cell, so a span that is not followed by enough covered cells
        // ends at the next ordinary one.
        skip = span - 1;
        std::string props;
        if (span > 1) props += "<w:gridSpan w:val=\"" + std::to_string(span) + "\"/>";
        if (vMerge > 0) props += "<w:vMerge w:val=\"restart\"/>";
        // A continued cell is still written, unlike a horizontally covered one, because Word
        // expects it in every row of the merge.
        if (vMerge == 0) props += "<w:vMerge/>";
        std::string content;
        for (const TiXmlElement* p = c->FirstChildElement("paragraph"); p != nullptr; p = p->NextSiblingElement("paragraph"))
          content += Paragraph(p);
        // Word requires a paragraph in every cell and treats a cell without one as damage.
        if (content.empty()) content = "<w:p/>";
        out += "<w:tc>" + (props.empty() ? std::string() : "<w:tcPr>" + props + "</w:tcPr>") + content + "</w:tc>";
      }
      out += "</w:tr>";
    }
    // A paragraph after every table keeps two tables in a row apart.
    return out + "</w:tbl><w:p/>";
  }

  // Walks the top-level elements in order and passes over names it does not know. A missing "doc"
  // element gives a document with just the title, if there is one.
  void Doc(const TiXmlElement* setting, const TiXmlElement* doc) {
    if (setting != nullptr)
      if (const TiXmlElement* title = setting->FirstChildElement("reportTitle")) body += Styled("Title", TextOf(title), 1);
    if (doc == nullptr) return;
    for (const TiXmlElement* e = doc->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
      const std::string name = e->ValueStr();
      if (name == "title1" || name == "title2" || name == "title3") {
        // The last character of the name picks the style: "title2" becomes "Heading2", an id that
        // StylesXml defines.
        body += Styled("Heading" + name.substr(5), TextOf(e));
        // A heading without the attribute keeps the count already waiting, so a caption between
        // heading and table does not erase it.
        pendingHeadingRows = IntAttr(e, "titleRowNum", pendingHeadingRows);
      } else if (name == "paragraph") {
        body += Paragraph(e);
      } else if (name == "tableName") {
        body += Styled("Caption", TextOf(e), IntAttr(e, "align", 1));
        pendingHeadingRows = IntAttr(e, "titleRowNum", pendingHeadingRows);
      } else if (name == "table") {
        body += Table(e);
      } else if (name == "pictureName") {
        body += Styled("Caption", TextOf(e), 1);
      }
    }
  }
};

// Every part in the package needs a content type here; the "png" default covers all pictures,
// however many there are.
const char* const kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Default Extension=\"png\" ContentType=\"image/png\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/></Types>";

// The entry point of the package: it tells Word which part is the main document.
const char* const kRootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";

std::string StylesXml() {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
      "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
      "<w:rPr><w:sz w:val=\"21\"/></w:rPr></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"Title\"><w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/>"
      "<w:rPr><w:b/><w:sz w:val=\"44\"/></w:rPr></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"Caption\"><w:name w:val=\"caption\"/><w:basedOn w:val=\"Normal\"/>"
      "<w:rPr><w:b/></w:rPr></w:style>";
  // Sizes are in half-points, so the headings are 16, 14 and 12 pt. Outline levels count from 0,
  // hence k - 1 in the markup.
  const int sizes[3] = {32, 28, 24};
  for (int k = 1; k <= 3; ++k)
    s += "<w:style w:type=\"paragraph\" w:styleId=\"Heading" + std::to_string(k) + "\"><w:name w:val=\"heading " +
         std::to_string(k) + "\"/><w:basedOn w:val=\"Normal\"/><w:pPr><w:keepNext/><w:outlineLvl w:val=\"" +
         std::to_string(k - 1) + "\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"" + std::to_string(sizes[k - 1]) +
         "\"/></w:rPr></w:style>";
  return s + "</w:styles>";
}

// Adds one part to the open archive. The data is copied because libzip reads its sources only in
// zip_close, when a temporary such as the result of StylesXml is long gone.
bool AddPart(zip_t* z, const char* name, const std::string& data) {
  // libzip frees the copy once the archive is written.
  void* copy = std::malloc(data.size() > 0 ? data.size() : 1);
  // At least one byte was requested, since malloc(0) may return null and an empty part would then
  // look like a lack of memory.
  if (copy == nullptr) return false;
  std::memcpy(copy, data.data(), data.size());
  zip_source_t* src = zip_source_buffer(z, copy, data.size(), 1);
  if (src == nullptr) {
    // No source took the copy over, so it is still ours to free.
    std::free(copy);
    return false;
  }
  if (zip_file_add(z, name, src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    // The archive owns the source only after a successful add. Freeing the source here also frees
    // the copy it was given.
    zip_source_free(src);
    return false;
  }
  return true;
}

}  // namespace

// The lowest byte is red in the input, while Word writes red first: 255 becomes "FF0000" and
// 0xFF0000 becomes "0000FF". Masking keeps each part to two digits, so the buffer of 8 suffices.
std::string WordColour(long bgr) {
  char s[8];
  std::snprintf(s, sizeof s, "%02X%02X%02X", static_cast<unsigned>(bgr & 0xFF), static_cast<unsigned>((bgr >> 8) & 0xFF),
                static_cast<unsigned>((bgr >> 16) & 0xFF));
  return s;
}

// Returns false with a reason in error at the first step that fails. Reading, parsing and
// conversion all come before the archive is opened, so a bad book leaves the existing document
// alone.
bool ConvertCalcBook(const std::string& xmlPath, const std::string& docxPath, std::string& error) {
  std::string text;
  if (!ReadWhole(xmlPath, text)) {
    error = xmlPath + ": not readable";
    return false;
  }
  TiXmlDocument xml;
  // The padded text need only live for this call, because TinyXML copies names and values into its
  // own nodes.
  xml.Parse(ParserText(text).c_str(), nullptr, TIXML_ENCODING_UTF8);
  if (xml.Error()) {
    error = xmlPath + ": " + (xml.ErrorDesc() != nullptr ? xml.ErrorDesc() : "not readable") + " (line " +
            std::to_string(xml.ErrorRow()) + ")";
    return false;
  }
  const TiXmlElement* root = xml.RootElement();
  if (root == nullptr || root->ValueStr() != "body") {
    error = xmlPath + ": no calculation book (root element \"body\" missing)";
    return false;
  }
  Writer w;
  // Bad numbers are thrown from deep inside Writer; catching them here turns them into the
  // ordinary error return.
  try {
    w.Doc(root->FirstChildElement("setting"), root->FirstChildElement("doc"));
  } catch (const OutOfRange& e) {
    error = xmlPath + ": " + e.what;
    return false;
  }
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
      "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
      "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>" +
      w.body + "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" "
               "w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
  std::string rels =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rIdStyles\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
      "Target=\"styles.xml\"/>";
  // The ids must equal the "rIdImgN" written by Picture, and the targets must equal the media
  // names added to the archive below.
  for (std::size_t k = 1; k <= w.images.size(); ++k)
    rels += "<Relationship Id=\"rIdImg" + std::to_string(k) +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"media/image" +
            std::to_string(k) + ".png\"/>";
  rels += "</Relationships>";

  // Written beside the document and renamed over it when the archive is whole.
  const std::string temp = WideToUtf8(TempPathBeside(Utf8ToWide(docxPath)));
  int code = 0;
  // Truncating discards any content already under the temporary name, so no old parts get into the
  // new archive.
  zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (z == nullptr) {
    std::remove(temp.c_str());
    error = docxPath + ": cannot be created";
    return false;
  }
  // The chain stops at the first part that fails. Success here only queues the parts; nothing is
  // complete until zip_close.
  bool ok = AddPart(z, "[Content_Types].xml", kContentTypes) && AddPart(z, "_rels/.rels", kRootRels) &&
            AddPart(z, "word/document.xml", document) && AddPart(z, "word/styles.xml", StylesXml()) &&
            AddPart(z, "word/_rels/document.xml.rels", rels);
  for (std::size_t k = 0; ok && k < w.images.size(); ++k)
    ok = AddPart(z, ("word/media/image" + std::to_string(k + 1) + ".png").c_str(), w.images[k]);
  if (!ok) {
    // Drops the archive without writing it and releases the sources added so far.
    zip_discard(z);
    std::remove(temp.c_str());
    error = docxPath + ": cannot be written";
    return false;
  }
  if (zip_close(z) != 0) {
    // A failed zip_close leaves the archive open, so it still has to be discarded to free it.
    zip_discard(z);
    std::remove(temp.c_str());
    error = docxPath + ": cannot be written";
    return false;
  }
  // The replacement comes last, after the archive was closed without error, so a half-written
  // package never takes the document's place.
  if (!ReplaceFileWithTemp(Utf8ToWide(temp).c_str(), Utf8ToWide(docxPath).c_str())) {
    error = docxPath + ": cannot be written";
    return false;
  }
  return true;
}

// Returns an empty string when the archive cannot be opened, the part is missing or reading fails;
// an empty part looks the same to the caller.
std::string ReadDocxPart(const std::string& docxPath, const char* part) {
  int code = 0;
  zip_t* z = zip_open(docxPath.c_str(), ZIP_RDONLY, &code);
  if (z == nullptr) return {};
  std::string out;
  zip_stat_t st;
  if (zip_stat(z, part, 0, &st) == 0)
    if (zip_file_t* f = zip_fopen(z, part, 0)) {
      // Sized from the archive's directory first and then cut to the bytes really read; a read
      // error gives -1 and so an empty result.
      out.resize(st.size);
      const zip_int64_t n = zip_fread(f, out.data(), st.size);
      out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
      zip_fclose(f);
    }
  // Nothing was changed, so the archive is discarded instead of closed.
  zip_discard(z);
  return out;
}
