// The office-document converter: merged cells, heading rows, run colours, pictures and unreadable input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "officereport/OfficeReport.h"
#include "platform/winapi/TempDir.h"

namespace {

std::string Between(const std::string& s, const std::string& from, const std::string& to) {
  const std::size_t a = s.find(from);
  if (a == std::string::npos) return {};
  const std::size_t b = s.find(to, a + from.size());
  return b == std::string::npos ? std::string() : s.substr(a, b + to.size() - a);
}

// A 2 × 3 block merged from cell (0, 0) of a 2 × 4 table; colours 0x00BBGGRR.
const char* const kBook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
    "<body><setting><reportTitle xml:space=\"preserve\">基础设计送审报告</reportTitle></setting><doc>"
    "<title1 xml:space=\"preserve\" titleRowNum=\"1\">设计依据</title1>"
    "<paragraph><run xml:space=\"preserve\" color=\"255\" bold=\"1\">red&#x0A;</run></paragraph>"
    "<paragraph><run xml:space=\"preserve\" color=\"4626167\">orange</run></paragraph>"
    "<table widthRate=\"100\" border=\"1\"><tableColumn xml:space=\"preserve\">4"
    "<columnRate xml:space=\"preserve\">1</columnRate><columnRate xml:space=\"preserve\">1</columnRate>"
    "<columnRate xml:space=\"preserve\">1</columnRate><columnRate xml:space=\"preserve\">1</columnRate></tableColumn>"
    "<tableRow><tableCell><paragraph><run xml:space=\"preserve\">M</run></paragraph><cellSet hMerge=\"3\" vMerge=\"2\"/>"
    "</tableCell><tableCell><cellSet hMerge=\"0\" vMerge=\"2\"/></tableCell><tableCell><cellSet hMerge=\"0\" vMerge=\"2\"/>"
    "</tableCell><tableCell><paragraph><run xml:space=\"preserve\">R</run></paragraph></tableCell></tableRow>"
    "<tableRow><tableCell><cellSet hMerge=\"3\" vMerge=\"0\"/></tableCell><tableCell><cellSet hMerge=\"0\" vMerge=\"0\"/>"
    "</tableCell><tableCell><cellSet hMerge=\"0\" vMerge=\"0\"/></tableCell><tableCell><paragraph><run "
    "xml:space=\"preserve\">9000.0</run></paragraph></tableCell></tableRow></table>"
    "<paragraph><picture xml:space=\"preserve\">PICTURE</picture></paragraph>"
    "<pictureName xml:space=\"preserve\">覆土重量图</pictureName></doc></body>\n";

// A PNG header of 40 × 20 pixels (the converter reads the size only).
std::string TinyPng() {
  const unsigned char head[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                0,    0,   0,   40,  0,    0,    0,    20,   8, 6, 0, 0,  0,   0,   0,   0};
  return std::string(reinterpret_cast<const char*>(head), sizeof head);
}

TEST(OfficeReport, TablesRunsAndPictures) {
  TempDir dir;
  std::ofstream(dir.native() + "/pic.png", std::ios::binary) << TinyPng();
  std::string book = kBook;
  book.replace(book.find("PICTURE"), 7, dir.native() + "/pic.emf");
  std::ofstream(dir.native() + "/b.xml", std::ios::binary) << book;
  std::string error;
  ASSERT_TRUE(ConvertCalcBook(dir.native() + "/b.xml", dir.native() + "/b.docx", error)) << error;
  const std::string doc = ReadDocxPart(dir.native() + "/b.docx", "word/document.xml");
  ASSERT_FALSE(doc.empty());
  // Row 1: the merged cell spans three grid columns and starts the vertical merge; its covered cells are
  // not written; row 2 continues the merge. The heading row count of the heading before the table holds.
  const std::string row1 = Between(doc, "<w:tr>", "</w:tr>");
  EXPECT_NE(row1.find("<w:tblHeader/>"), std::string::npos) << row1;
  EXPECT_NE(row1.find("<w:gridSpan w:val=\"3\"/><w:vMerge w:val=\"restart\"/>"), std::string::npos) << row1;
  std::size_t cells = 0;
  for (std::size_t at = 0; (at = row1.find("<w:tc>", at)) != std::string::npos; ++at) ++cells;
  EXPECT_EQ(cells, 2u) << row1;
  const std::string row2 = Between(doc.substr(doc.find("</w:tr>")), "<w:tr>", "</w:tr>");
  EXPECT_NE(row2.find("<w:gridSpan w:val=\"3\"/><w:vMerge/>"), std::string::npos) << row2;
  EXPECT_EQ(row2.find("tblHeader"), std::string::npos);
  EXPECT_NE(row2.find("9000.0"), std::string::npos);
  // 255 = 0x0000FF (red in the low byte) → FF0000; 4626167 = 0x4696F7 → F79646.
  EXPECT_NE(doc.find("<w:b/><w:color w:val=\"FF0000\"/></w:rPr><w:t xml:space=\"preserve\">red</w:t>"), std::string::npos);
  EXPECT_NE(doc.find("<w:color w:val=\"F79646\"/>"), std::string::npos);
  EXPECT_NE(doc.find("<w:pStyle w:val=\"Title\"/>"), std::string::npos);
  EXPECT_NE(doc.find("<w:pStyle w:val=\"Heading1\"/>"), std::string::npos);
  // The picture: 40 × 20 px at 9525 EMU per pixel, embedded; its caption follows.
  EXPECT_NE(doc.find("<wp:extent cx=\"381000\" cy=\"190500\"/>"), std::string::npos);
  EXPECT_EQ(ReadDocxPart(dir.native() + "/b.docx", "word/media/image1.png"), TinyPng());
  EXPECT_NE(doc.find("覆土重量图"), std::string::npos);
}

// A table with the given width rate and column rates (texts), one cell per column.
std::string BookWithTable(const std::string& widthRate, const std::vector<std::string>& rates, const std::string& indent = "0") {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<body><doc><table widthRate=\"" + widthRate +
                    "\" border=\"1\"><tableColumn xml:space=\"preserve\">" + std::to_string(rates.size());
  for (const std::string& r : rates) xml += "<columnRate xml:space=\"preserve\">" + r + "</columnRate>";
  xml += "</tableColumn><tableRow>";
  for (std::size_t k = 0; k < rates.size(); ++k)
    xml += "<tableCell><paragraph><run xml:space=\"preserve\" indent=\"" + indent + "\">c</run></paragraph></tableCell>";
  return xml + "</tableRow></table></doc></body>\n";
}

// Widths the document cannot hold (they overflowed to w:w="-2147483648") are refused with the
// value, and no document is written; the widest table and rates in range convert.
TEST(OfficeReport, OutOfRangeWidthsAreRefused) {
  TempDir dir;
  const std::string xml = dir.native() + "/t.xml", docx = dir.native() + "/t.docx";
  const struct {
    std::string width;
    std::vector<std::string> rates;
    std::string indent, named;
  } refused[] = {
      {"2000000000", {"1", "1"}, "0", "widthRate=\"2000000000\""},
      {"0", {"1"}, "0", "widthRate=\"0\""},
      {"-5", {"1"}, "0", "widthRate"},
      {"99999999999999999999", {"1"}, "0", "widthRate"},
      {"50%", {"1"}, "0", "widthRate"},
      {"100", {"1", "-0.9999999"}, "0", "-0.9999999"},
      {"100", {"1", "0"}, "0", "columnRate"},
      {"100", {"1", "nan"}, "0", "nan"},
      {"100", {"1", "inf"}, "0", "inf"},
      {"100", {"1", "1e300"}, "0", "1e300"},
      {"100", {"1", "x"}, "0", "columnRate"},
      {"100", {"1"}, "30000000", "indent"},
  };
  for (const auto& c : refused) {
    std::ofstream(xml, std::ios::trunc) << BookWithTable(c.width, c.rates, c.indent);
    std::string error;
    EXPECT_FALSE(ConvertCalcBook(xml, docx, error)) << c.width << " " << c.rates.back();
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_NE(error.find("t.xml"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(docx));
  }
  std::ofstream(xml, std::ios::trunc) << BookWithTable("100", {"1", "3"}, "2");
  std::string error;
  ASSERT_TRUE(ConvertCalcBook(xml, docx, error)) << error;
  const std::string document = ReadDocxPart(docx, "word/document.xml");
  // 100 % is 5000 fiftieths; 9000 twips shared 1 : 3.
  EXPECT_NE(document.find("<w:tblW w:w=\"5000\" w:type=\"pct\"/>"), std::string::npos);
  EXPECT_NE(document.find("<w:gridCol w:w=\"2250\"/><w:gridCol w:w=\"6750\"/>"), std::string::npos);
  EXPECT_NE(document.find("w:firstLineChars=\"200\""), std::string::npos);
  for (const auto& e : std::filesystem::directory_iterator(dir.native()))
    EXPECT_EQ(e.path().string().find("~new"), std::string::npos) << e.path();
}

// A document that ends inside a UTF-8 character: TinyXML steps over the whole character, past the
// end of the text; the converter's own padding stops it and the cut document is refused. Line
// ends are taken as the file load took them.
TEST(OfficeReport, TextEndingInsideACharacterIsRefused) {
  TempDir dir;
  const std::string xml = dir.native() + "/u.xml", docx = dir.native() + "/u.docx";
  for (const char* tail : {"\xF0", "\xE4\xB8", "\xC3", "\"\xF0", "<\xF0"}) {
    std::ofstream(xml, std::ios::binary | std::ios::trunc) << "<body><doc><paragraph><run b=\"1\">x" << tail;
    std::string error;
    EXPECT_FALSE(ConvertCalcBook(xml, docx, error));
    EXPECT_NE(error.find("u.xml"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(docx));
  }
  std::ofstream(xml, std::ios::binary | std::ios::trunc)
      << "<body>\r\n<doc>\r<title1 xml:space=\"preserve\">a\r\nb\rc</title1></doc></body>";
  std::string error;
  ASSERT_TRUE(ConvertCalcBook(xml, docx, error)) << error;
  // Line ends inside a text are white space, condensed as before.
  EXPECT_NE(ReadDocxPart(docx, "word/document.xml").find(">a b c</w:t>"), std::string::npos);
}

TEST(OfficeReport, ColoursAreWrittenRedGreenBlue) {
  EXPECT_EQ(WordColour(255), "FF0000");
  EXPECT_EQ(WordColour(4626167), "F79646");
  EXPECT_EQ(WordColour(0xFF0000), "0000FF");
}

// Bad XML: the program names it, exits 1 and writes no document.
TEST(OfficeReport, BadXmlGivesNoDocument) {
  TempDir dir;
  std::ofstream(dir.native() + "/b.xml") << "<body><doc><paragraph></doc>";
  std::string error;
  EXPECT_FALSE(ConvertCalcBook(dir.native() + "/b.xml", dir.native() + "/b.docx", error));
  EXPECT_NE(error.find("b.xml"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir.native() + "/b.docx"));
  const std::string cmd = VezaBinDir() + "/qelOfficeReport " + dir.native() + "/b.xml " + dir.native() +
                          "/c.docx Z:\\\\data\\\\ \"\" -directly 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[512];
  std::string out;
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int st = ::pclose(p);
  EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 1) << out;
  EXPECT_NE(out.find("b.xml"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(dir.native() + "/c.docx"));
}

}  // namespace
