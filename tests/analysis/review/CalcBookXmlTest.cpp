// The calculation-book document: paragraphs of runs, tables with cells made on demand and merged blocks,
// column rates, long texts and the bytes of a saved file.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

#include "platform/winapi/TempDir.h"
#include "reports/CalcBookXml.h"
#include "winapi/PathMap.h"

namespace {

struct Book {
  Book() { InitCalcBookXml(b); }
  ~Book() { FreeCalcBookXml(b); }
  CalcBookXml b;
};

std::vector<const TiXmlElement*> Children(const TiXmlElement* e, const char* name) {
  std::vector<const TiXmlElement*> out;
  for (const TiXmlElement* c = e->FirstChildElement(name); c != nullptr; c = c->NextSiblingElement(name)) out.push_back(c);
  return out;
}

std::string Text(const TiXmlElement* e) { return e->GetText() != nullptr ? e->GetText() : ""; }

// "hMerge/vMerge" of each cellSet of a row, "-" for an attribute left out.
std::string MergeMarks(const TiXmlElement* row) {
  std::string s;
  for (const TiXmlElement* cell : Children(row, "tableCell"))
    for (const TiXmlElement* set : Children(cell, "cellSet")) {
      const char* h = set->Attribute("hMerge");
      const char* v = set->Attribute("vMerge");
      s += std::string(h != nullptr ? h : "-") + "/" + (v != nullptr ? v : "-") + " ";
    }
  return s;
}

TEST(CalcBookXml, TextWithoutLineFeedLeavesItsParagraphOpenUnderTheSameParentOnly) {
  Book t;
  AddXmlParagraph(t.b, L"a");
  AddXmlParagraph(t.b, L"b\n");
  auto paragraphs = Children(t.b.content, "paragraph");
  ASSERT_EQ(paragraphs.size(), 1u);
  auto runs = Children(paragraphs[0], "run");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(Text(runs[0]), "a");
  EXPECT_EQ(Text(runs[1]), "b\n");
  // Under another parent the open paragraph is not continued.
  AddXmlParagraph(t.b, L"c");
  TiXmlElement* heading = AddXmlTextElement(t.b.content, "title1", L"H");
  AddXmlParagraph(t.b, L"d", heading);
  EXPECT_EQ(Children(t.b.content, "paragraph").size(), 2u);
  EXPECT_EQ(Children(heading, "paragraph").size(), 1u);
  // An empty text changes nothing.
  TiXmlElement* before = t.b.current;
  AddXmlParagraph(t.b, L"");
  EXPECT_EQ(t.b.current, before);
}

TEST(CalcBookXml, LineFeedsSplitParagraphsAndCrLfIsOneLineFeed) {
  Book t;
  AddXmlParagraph(t.b, L"x\n\ny");
  auto paragraphs = Children(t.b.content, "paragraph");
  ASSERT_EQ(paragraphs.size(), 3u);
  EXPECT_EQ(Text(paragraphs[0]->FirstChildElement("run")), "x\n");
  EXPECT_EQ(Text(paragraphs[1]->FirstChildElement("run")), "\n");
  EXPECT_EQ(Text(paragraphs[2]->FirstChildElement("run")), "y");
  EXPECT_EQ(t.b.paragraphOpen, 1);
  Book u;
  AddXmlParagraph(u.b, L"p\r\n");
  EXPECT_EQ(Text(u.b.content->FirstChildElement("paragraph")->FirstChildElement("run")), "p\n");
  EXPECT_NE(CalcBookXmlText(u.b).find(">p&#x0A;</run>"), std::string::npos) << CalcBookXmlText(u.b);
}

TEST(CalcBookXml, CellsComeIntoBeingOnDemand) {
  Book t;
  AddXmlTable(t.b, {1.0, 1.0}, 1, 100);
  AddXmlTableRow(t.b, 2);
  XmlTableReader r;
  InitXmlTableReader(r, t.b.table, &t.b);
  ASSERT_EQ(r.rows.size(), 2u);
  TiXmlElement* cell = GetXmlTableCell(r, 1, 3);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Children(r.rows[1], "tableCell").size(), 4u);
  EXPECT_EQ(GetXmlTableCell(r, 1, 3), cell);
  EXPECT_EQ(Children(r.rows[1], "tableCell").size(), 4u);
  EXPECT_EQ(Children(r.rows[0], "tableCell").size(), 0u);
  DestroyTwoVectorRecord(r);
  EXPECT_TRUE(r.rows.empty());
}

TEST(CalcBookXml, MergedBlocksMarkEveryCellOfTheBlock) {
  struct Case {
    int rows, columns;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{2, 3, "3/2 0/2 0/2 ", "3/0 0/0 0/0 "}, Case{1, 3, "3/- 0/- 0/- ", ""},
                        Case{2, 1, "-/2 ", "-/0 "}, Case{1, 1, "-/- ", ""}}) {
    Book t;
    AddXmlTable(t.b, {1.0, 1.0, 1.0, 1.0}, 1, 100);
    AddXmlTableRow(t.b, 4);
    MergeXmlTableCells(t.b, 1, 1, c.rows, c.columns);
    auto rows = Children(t.b.table, "tableRow");
    EXPECT_EQ(MergeMarks(rows[0]), "") << c.rows << "x" << c.columns;
    EXPECT_EQ(MergeMarks(rows[1]), c.first) << c.rows << "x" << c.columns;
    EXPECT_EQ(MergeMarks(rows[2]), c.second) << c.rows << "x" << c.columns;
    // The block starts in column 1: column 0 is an empty cell before it.
    EXPECT_EQ(Children(rows[1], "tableCell").size(), static_cast<std::size_t>(1 + c.columns));
  }
}

TEST(CalcBookXml, ColumnRatesArePrintedShort) {
  Book t;
  AddXmlTable(t.b, {10.78, 7.19, 100.0}, 0, 100);
  const TiXmlElement* columns = t.b.table->FirstChildElement("tableColumn");
  ASSERT_NE(columns, nullptr);
  EXPECT_EQ(Text(columns), "3");
  std::vector<std::string> rates;
  for (const TiXmlElement* r : Children(columns, "columnRate")) rates.push_back(Text(r));
  EXPECT_EQ(rates, (std::vector<std::string>{"10.78", "7.19", "100"}));
  EXPECT_STREQ(t.b.table->Attribute("widthRate"), "100");
  EXPECT_STREQ(t.b.table->Attribute("border"), "0");
}

// 32,768 characters need 131,073 bytes of UTF-8 room, one more than the fixed buffer: the text stays whole.
TEST(CalcBookXml, LongTextsStayWhole) {
  Book t;
  std::wstring text(32768, L'字');
  AddXmlParagraph(t.b, text.c_str());
  const std::string stored = Text(t.b.content->FirstChildElement("paragraph")->FirstChildElement("run"));
  EXPECT_EQ(stored.size(), 3u * 32768u);
  EXPECT_EQ(std::string(WideToUtf8Buf(text.c_str())).size(), 3u * 32768u);
  EXPECT_EQ(std::string(WideToAnsiBuf(text.c_str())).size(), 3u * 32768u);
}

// The file: TinyXML's printout with CR LF line ends, no byte-order mark.
TEST(CalcBookXml, SmallDocumentByteForByte) {
  Book t;
  AddXmlTextElement(t.b.setting, "reportTitle", L"报告");
  t.b.current = AddXmlTextElement(t.b.content, "title1", L"A&B");
  XmlRunAttr attr;
  attr.align = 1;
  attr.color = 255;
  attr.bold = 1;
  AddXmlParagraph(t.b, L"x\n", nullptr, &attr);
  AddXmlTable(t.b, {1.0}, 1, 100);
  AddXmlTableRow(t.b, 1);
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n"
      "<body>\r\n"
      "    <setting>\r\n"
      "        <reportTitle xml:space=\"preserve\">报告</reportTitle>\r\n"
      "    </setting>\r\n"
      "    <doc>\r\n"
      "        <title1 xml:space=\"preserve\">A&amp;B</title1>\r\n"
      "        <paragraph>\r\n"
      "            <run xml:space=\"preserve\" color=\"255\" bold=\"1\" align=\"1\">x&#x0A;</run>\r\n"
      "        </paragraph>\r\n"
      "        <table widthRate=\"100\" border=\"1\">\r\n"
      "            <tableColumn xml:space=\"preserve\">1\r\n"
      "                <columnRate xml:space=\"preserve\">1</columnRate>\r\n"
      "            </tableColumn>\r\n"
      "            <tableRow />\r\n"
      "        </table>\r\n"
      "    </doc>\r\n"
      "</body>\r\n";
  EXPECT_EQ(CalcBookXmlText(t.b), expected);
  TempDir dir;
  const CString path = CString(ToWindowsPath(dir.native() + "/b.xml").c_str());
  ASSERT_TRUE(SaveCalcBookXml(t.b, path));
  EXPECT_EQ(dir.read("b.xml"), expected);
}

// The converter's command line: "//" for the separators of the plug-in folder, five quoted values, a sixth
// only with the switch; a deep path is not cut.
TEST(CalcBookXml, ConverterCommandLine) {
  const std::wstring deep(3000, L'd');
  EXPECT_EQ(OfficeReportCommandLine(L"Z:\\work\\bin\\libqelZoroZari.so", L"Z:\\p\\a.xml", L"Z:\\p\\a.docx", L"Z:\\data\\",
                                    nullptr, nullptr),
            L"\"Z://work//bin//qelOfficeReport.exe \" \"Z:\\p\\a.xml\" \"Z:\\p\\a.docx\" \"Z:\\data\\ \" \"\"");
  EXPECT_EQ(OfficeReportCommandLine(L"C:\\q.dll", L"x", L"y", L"f\\", L"-directly", nullptr),
            L"\"C://qelOfficeReport.exe \" \"x\" \"y\" \"f\\ \" \"\" \"-directly\"");
  EXPECT_GT(OfficeReportCommandLine(L"C:\\q.dll", CString(deep.c_str()), L"y", L"f\\", nullptr, nullptr).size(), 3000u);
}

}  // namespace
