// The design-review report: its load, combination and material tables on the analysed raft example, the
// command as a user runs it (XML, converter, office document) and the reports that cannot be made.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LogLines.h"
#include "analysis/model/ModelFixture.h"
#include "io/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "officereport/OfficeReport.h"
#include "review/CalcBookXml.h"
#include "review/ReviewTables.h"
#include "shell/DriverEntries.h"
#include "tests/analysis/reports/AnalysedExample.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/TextCodec.h"

namespace {

// The rows of the table whose caption is name: the texts of each cell joined with "|".
std::vector<std::string> TableRows(const TiXmlElement* doc, const char* name) {
  std::vector<std::string> rows;
  bool next = false;
  for (const TiXmlElement* e = doc->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
    if (e->ValueStr() == "tableName") next = e->GetText() != nullptr && std::string(e->GetText()) == name;
    if (e->ValueStr() != "table" || !next) continue;
    for (const TiXmlElement* r = e->FirstChildElement("tableRow"); r != nullptr; r = r->NextSiblingElement("tableRow")) {
      std::string row;
      for (const TiXmlElement* c = r->FirstChildElement("tableCell"); c != nullptr; c = c->NextSiblingElement("tableCell")) {
        for (const TiXmlElement* p = c->FirstChildElement("paragraph"); p != nullptr; p = p->NextSiblingElement("paragraph"))
          for (const TiXmlElement* run = p->FirstChildElement("run"); run != nullptr; run = run->NextSiblingElement("run"))
            row += run->GetText() != nullptr ? run->GetText() : "";
        row += "|";
      }
      rows.push_back(row);
    }
    return rows;
  }
  return rows;
}

// The texts of the paragraphs right after the table named name.
std::string NotesAfter(const TiXmlElement* doc, const char* name) {
  std::string notes;
  bool table = false, after = false;
  for (const TiXmlElement* e = doc->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
    if (e->ValueStr() == "tableName") table = e->GetText() != nullptr && std::string(e->GetText()) == name;
    if (e->ValueStr() == "table" && table) {
      after = true;
      continue;
    }
    if (!after) continue;
    if (e->ValueStr() != "paragraph") break;
    for (const TiXmlElement* run = e->FirstChildElement("run"); run != nullptr; run = run->NextSiblingElement("run"))
      notes += run->GetText() != nullptr ? run->GetText() : "";
  }
  return notes;
}

struct RaftReview : ::testing::Test {
  static void SetUpTestSuite() { example = new AnalysedExample("raft"); }
  static void TearDownTestSuite() {
    delete example;
    example = nullptr;
  }
  static AnalysedExample* example;
};
AnalysedExample* RaftReview::example = nullptr;

// Raft example: six columns of 1200 kN dead and 400 kN live, two walls of 6 m at 150 and 30 kN/m:
// dead N = 6 × 1200 + 2 × 6 × 150 = 9000.0, live N = 6 × 400 + 2 × 6 × 30 = 2760.0.
TEST_F(RaftReview, UpperLoadTotalsCombinationsAndMaterials) {
  ASSERT_TRUE(example->loaded) << example->output;
  CalcBookXml book;
  InitCalcBookXml(book);
  book.current = AddXmlTextElement(book.content, "title3", L"上部荷载");
  WriteReviewUpperLoadTable(book);
  const std::vector<std::string> upper = TableRows(book.content, "  上部荷载总值表");
  ASSERT_GE(upper.size(), 3u);
  EXPECT_EQ(upper[0], "工况|轴力\nN(kN)|X向剪力\nVx(kN)|Y向剪力\nVy(kN)|绕X轴弯矩\nMx(kN.m)|绕Y轴弯矩\nMy(kN.m)|");
  EXPECT_EQ(upper[1].substr(upper[1].find('|') + 1, 7), "9000.0|") << upper[1];
  EXPECT_EQ(upper[2].substr(upper[2].find('|') + 1, 7), "2760.0|") << upper[2];
  // The heading row count stands on the heading before the caption, not on the table.
  EXPECT_STREQ(book.content->FirstChildElement("title3")->Attribute("titleRowNum"), "1");
  EXPECT_EQ(book.content->FirstChildElement("table")->Attribute("titleRowNum"), nullptr);
  EXPECT_NE(NotesAfter(book.content, "  上部荷载总值表").find("注：1、轴力向下为正"), std::string::npos);

  // Combinations: dead + live and the wind one basic, one standard, one quasi-permanent.
  WriteReviewQuasiCombTable(book);
  WriteReviewStandardCombTable(book);
  WriteReviewBasicCombTable(book);
  EXPECT_EQ(TableRows(book.content, "  准永久组合表").size(), 2u);
  EXPECT_EQ(TableRows(book.content, "  标准组合表").size(), 2u);
  EXPECT_EQ(TableRows(book.content, "  基本组合表").size(), 3u);
  EXPECT_EQ(NotesAfter(book.content, "  准永久组合表"), "注：准永久组合用于沉降计算、筏板重心校核。\n");
  EXPECT_EQ(NotesAfter(book.content, "  标准组合表"), "注：标准组合用于地基、桩基承载力验算。\n");
  EXPECT_EQ(NotesAfter(book.content, "  基本组合表"), "注：基本组合用于冲切、受剪、局部受压验算和配筋设计。\n");
  EXPECT_EQ(TableRows(book.content, "  基本组合表")[1].substr(0, 4), "(1)|");

  // A grade code outside 1-14 is printed as its number, not as the cell before it.
  CCalPara& p = *g_pCurModel->m_pCalPara;
  const int saved = p.nGJLevel[1];
  p.nGJLevel[1] = 99;
  WriteReviewMaterialTable(book);
  p.nGJLevel[1] = saved;
  const std::vector<std::string> materials = TableRows(book.content, "  材料表");
  ASSERT_EQ(materials.size(), 9u);
  EXPECT_NE(materials[2].find("|99|"), std::string::npos) << materials[2];
  FreeCalcBookXml(book);
}

// A model without combinations has no plan loads: the load cases are listed, nothing is raised.
TEST_F(RaftReview, UpperLoadsWithoutCombinationsListTheCases) {
  ASSERT_TRUE(example->loaded);
  CLoadCombArray& combs = g_pCurModel->m_aLoadComb;
  CLoadCombArray kept;
  kept.Copy(combs);
  combs.RemoveAll();
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewUpperLoadTable(book);
  combs.Copy(kept);
  const std::vector<std::string> upper = TableRows(book.content, "  上部荷载总值表");
  ASSERT_GE(upper.size(), 3u);
  EXPECT_NE(upper[1].find("9000.0"), std::string::npos);
  FreeCalcBookXml(book);
}

// Faults of the command: no model, a document that cannot be saved, a converter that is not there.
TEST(ReviewReport, ReportsThatCannotBeMadeSaySoAndConvertNothing) {
  std::vector<std::wstring> log;
  headless::SetLogSink([&log](const std::wstring& l) { log.push_back(l); });
  const auto LoggedContains = [&log](const wchar_t* t) { return LogHas(log, t); };
  CBaseModel* const saved = g_pCurModel;
  g_pCurModel = nullptr;
  WriteReviewReport(CString(L""), 0);
  g_pCurModel = saved;
  EXPECT_TRUE(LoggedContains(L"没有当前模型"));
  EXPECT_FALSE(LoggedContains(L"[process]"));
  // No project folder: the document cannot be saved and is not handed over.
  CalcBookXml book;
  InitCalcBookXml(book);
  EXPECT_FALSE(SaveCalcBookXml(book, CString(L"Z:\\no\\such\\folder\\ExpCalcBook_Base.xml")));
  FreeCalcBookXml(book);
  EXPECT_TRUE(LoggedContains(L"计算书文件无法写入"));
  // A converter missing from the program folder is named and not started.
  SetProgramFolder(L"/nonexistent-program-folder");
  EXPECT_FALSE(RunOfficeReport(L"a.xml", L"a.docx", L"d\\", nullptr, nullptr));
  SetProgramFolder(L"");
  EXPECT_TRUE(LoggedContains(L"无法启动文档转换程序"));
  headless::SetLogSink(nullptr);
}

// "ReportDoc" as a user runs it on the analysed raft: the document, the converter's exit and the office
// file with the dead-load total; in English nothing is written.
TEST(ReviewReport, ReportDocWritesTheDocumentAndItsOfficeFile) {
  TempDir copy;
  std::filesystem::copy(ExampleProject("raft"), copy.native(), std::filesystem::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nReportDoc\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script, status);
  ASSERT_EQ(status, 0) << out;
  const std::string folder = copy.native() + "/基础计算及结果输出/";
  TiXmlDocument xml;
  // The texts as written, leading blanks and line feeds kept.
  TiXmlBase::SetCondenseWhiteSpace(false);
  const bool read = xml.LoadFile((folder + "ExpCalcBook_Base.xml").c_str());
  TiXmlBase::SetCondenseWhiteSpace(true);
  ASSERT_TRUE(read) << out;
  const TiXmlElement* body = xml.RootElement();
  ASSERT_NE(body, nullptr);
  EXPECT_STREQ(body->FirstChildElement("setting")->FirstChildElement("reportTitle")->GetText(), "基础设计送审报告");
  const std::vector<std::string> upper = TableRows(body->FirstChildElement("doc"), "  上部荷载总值表");
  ASSERT_GE(upper.size(), 3u);
  EXPECT_NE(upper[1].find("|9000.0|"), std::string::npos);
  EXPECT_NE(upper[2].find("|2760.0|"), std::string::npos);
  EXPECT_NE(out.find("qelOfficeReport exited with code 0"), std::string::npos) << out;
  EXPECT_NE(ReadDocxPart(folder + "ExpCalcBook_Base.docx", "word/document.xml").find("9000.0"), std::string::npos);

  TempDir en;
  std::filesystem::copy(ExampleProject("raft"), en.native(), std::filesystem::copy_options::recursive);
  std::ofstream(en.native() + "/run.vzs") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nReportDoc\n";
  RunVeza("--lang en --project " + en.native() + " --script " + en.native() + "/run.vzs", status);
  EXPECT_FALSE(std::filesystem::exists(en.native() + "/基础计算及结果输出/ExpCalcBook_Base.xml"));
}

// The parameter tables: two columns of names and values, no heading row; the bearing rows by method.
std::vector<std::string> ParaRowsOf(const TiXmlElement* table) {
  std::vector<std::string> rows;
  for (const TiXmlElement* r = table->FirstChildElement("tableRow"); r != nullptr; r = r->NextSiblingElement("tableRow")) {
    std::string row;
    for (const TiXmlElement* c = r->FirstChildElement("tableCell"); c != nullptr; c = c->NextSiblingElement("tableCell")) {
      for (const TiXmlElement* p = c->FirstChildElement("paragraph"); p != nullptr; p = p->NextSiblingElement("paragraph"))
        for (const TiXmlElement* run = p->FirstChildElement("run"); run != nullptr; run = run->NextSiblingElement("run"))
          row += run->GetText() != nullptr ? run->GetText() : "";
      row += "|";
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ReviewReport, CodeListAndGeneralParameters) {
  MainModelScope s;
  CCalPara& p = *s.M().m_pCalPara;
  p.Safety = 1.1f;
  p.Elev_InRoom = 1.26;
  p.fSoil_GG = 18.0;
  p.llkw = 0.4;
  CalcBookXml book;
  InitCalcBookXml(book);
  WriteReviewCodeList(book);
  int paragraphs = 0;
  for (const TiXmlElement* e = book.content->FirstChildElement("paragraph"); e != nullptr; e = e->NextSiblingElement("paragraph"))
    ++paragraphs;
  EXPECT_EQ(paragraphs, 17);
  WriteReviewGeneralPara(book);
  const TiXmlElement* table = book.content->FirstChildElement("table");
  ASSERT_NE(table, nullptr);
  EXPECT_STREQ(table->Attribute("titleRowNum"), "0");
  EXPECT_EQ(ParaRowsOf(table), (std::vector<std::string>{"结构重要性系数|1.10|", "基础底面以上覆土厚度(m)|1.3|",
                                                         "覆土重度(kN/m3)|18.0|", "拉梁承担弯矩比例|0.40|"}));
  FreeCalcBookXml(book);
}

TEST(ReviewReport, BearingParametersByMethod) {
  MainModelScope s;
  CCalPara& p = *s.M().m_pCalPara;
  p.fk = 180.0, p.amb = 12.0, p.amd = 17.6, p.gamare = 1.3, p.bSoilCapOption = 1;
  const auto rowsOf = [](int method, double phi) {
    CCalPara& q = *g_pCurModel->m_pCalPara;
    q.istander = method;
    q.amd = phi;
    CalcBookXml book;
    InitCalcBookXml(book);
    WriteReviewBearingPara(book);
    std::vector<std::string> rows = ParaRowsOf(book.content->FirstChildElement("table"));
    FreeCalcBookXml(book);
    return rows;
  };
  const std::vector<std::string> m0 = rowsOf(0, 1.6), m5 = rowsOf(5, 1.6);
  EXPECT_EQ(m0.size(), 9u);
  EXPECT_EQ(m0, m5);
  EXPECT_EQ(m0[0], "是否始终按以下参数计算地基承载力\n“否”表示以单独定义值优先|是|");
  EXPECT_EQ(m0[1], "计算方法|《地基规范》(GB50007-2011)\n综合法|");
  EXPECT_EQ(m0[3], "地基承载力宽度修正系数ηb|12.00|");
  EXPECT_EQ(rowsOf(4, 1.6)[3], "宽度修正系数ηb|12.00|");
  const std::vector<std::string> m2 = rowsOf(2, 1.6);
  ASSERT_EQ(m2.size(), 4u);
  EXPECT_EQ(m2[2], "地基承载力设计值fd(kPa)|180.00|");
  // φk "%.0f": 17.6 → 18, 16.4 → 16.
  EXPECT_EQ(rowsOf(1, 17.6)[3], "土的内摩擦角标准值φk(度)|18|");
  EXPECT_EQ(rowsOf(3, 16.4)[3], "土的内摩擦角标准值φk(度)|16|");
  EXPECT_TRUE(rowsOf(6, 1.6).empty());
  EXPECT_TRUE(rowsOf(-1, 1.6).empty());
}

}  // namespace
