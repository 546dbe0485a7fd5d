// "OutputMemberInfoTxt": members picked on a drawing by their tags, the raft report head.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "fea/CFeaPlate.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "platform/winapi/TempDir.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/summary/MemberReports.h"
#include "shell/AnalysisCommands.h"
#include "tests/analysis/reports/ReportRun.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/Headless.h"
#include "winapi/TextCodec.h"

namespace fs = std::filesystem;

namespace {

// A 14 m × 14 m raft (196 m²), 600 mm thick, bottom at -1.6 m; C30 and HRB400 bars.
CRaft* AddRaft(CBaseModel& m, int mainId) {
  auto* r = new CRaft;
  // Taken before Add, so it equals the slot the raft is about to get: 0 for the first raft, which
  // the tag qz_Raft = 0 then refers to and the report prints as FB-1.
  r->m_nIndex = int(m.m_aRaft.GetSize());
  // -1 makes a main raft and -2 a waterproof slab; 0 or more is the index of the raft that a
  // thickened area belongs to.
  r->nMainRaftId = mainId;
  r->thick = 600.0;
  r->dBotElevat = -1.6;
  // Plan coordinates are in millimetres, 13000 − (−1000) = 14000 a side, whereas the bottom level
  // above is in metres.
  for (const auto& [x, y] : {std::pair{-1000.0, -1000.0}, {13000.0, -1000.0}, {13000.0, 13000.0}, {-1000.0, 13000.0}})
    r->m_poly.AddVertex(gePoint2d(x, y));
  m.m_aRaft.Add(r);
  return r;
}

// Draws a 12 m square on the given layer and hangs the tags on it, each a key with one member
// index. Picks are answered in the same terms: the tag {qz_Raft, 7} is what the answer
// "xdata:qz_Raft=7" names. The index is not checked against the model, so a test can also draw a
// tag that leads nowhere.
std::uint64_t TaggedOutline(const wchar_t* layer, std::initializer_list<std::pair<const wchar_t*, int>> tags) {
  huxLayer l;
  l.SetName(layer);
  std::uint64_t layerId = 0;
  GraphicFunc::SetLayer(l, 1, &layerId);
  // Has to come before the outline is added: AddPolyCurve2d is not handed the layer id.
  GraphicFunc::SetCurrentLayer(layerId);
  const double x[] = {0, 12000, 12000, 0}, y[] = {0, 0, 12000, 12000};
  std::uint64_t id = 0;
  GraphicFunc::AddPolyCurve2d(4, x, y, &id, 1);
  for (const auto& [key, index] : tags) {
    // Each key gets a data set of its own, so one outline can carry a plate tag and a raft tag
    // side by side.
    huxXDataArray items;
    items.Add(huxXData(index));
    GraphicFunc::SetXDatasetAt(id, key, items);
  }
  return id;
}

// Gives each test its own empty model, project folder, drawing and log. The model is also made the
// current one, because Cmd_OutputMemberInfoTxt takes no arguments and reaches it through
// g_pCurModel, while ShowMemberReports is handed a run built from it.
struct MemberReports : ::testing::Test {
  void SetUp() override {
    saved = g_pCurModel;
    g_pCurModel = &model;
    // These settings come back in the raft report: 30 as C30, 50 and 40 as bottom and top cover,
    // and steel level 4 as the rebar factor 1.20.
    model.m_pCalPara->nBetonLevel[4] = 30;
    model.m_pCalPara->nSteelLevel[4] = 4;
    model.m_pCalPara->nBHC[4] = 50;
    model.m_pCalPara->nBHC_Top = 40;
    VezaSetBuildingCodeType(0);
    SetProjectPath(project.win().c_str());
    GraphicFunc::ClearCurrentMdl();
    // The sink holds this fixture's address, so TearDown has to take it out before the fixture is
    // destroyed.
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(WideToUtf8(l)); });
  }
  // Puts the language back but not the edition: tests that change the edition reset it at their
  // end, and SetUp sets 0 again before the next test.
  void TearDown() override {
    headless::SetLogSink({});
    GraphicFunc::ClearCurrentMdl();
    VezaSetLanguageCode(0);
    SetProjectPath(L"");
    g_pCurModel = saved;
  }
  // Queues the answers in the order in which the command will ask for them, so it has to run
  // before the command. Answers the command does not reach stay in the queue.
  void Pick(std::initializer_list<const wchar_t*> answers) {
    for (const wchar_t* a : answers) headless::PushAnswer(headless::Kind::Pick, a);
  }
  // Tells only edition 1 from the rest; the test that also runs edition 2 builds its folder name
  // itself. The edition is read at each call, so set m_nCodeType first.
  std::string Folder() const { return model.m_nCodeType == 1 ? "基础计算及结果输出EU/" : "基础计算及结果输出/"; }
  // Compares whole log lines; a message with anything before or after the text does not count.
  bool Has(const std::string& text) const { return std::find(log.begin(), log.end(), text) != log.end(); }

  CBaseModel model;
  CBaseModel* saved = nullptr;
  TempDir project;
  std::vector<std::string> log;
};

TEST_F(MemberReports, RaftPickedByItsTagGetsItsReport) {
  AddRaft(model, -1);
  TaggedOutline(L"筏板", {{L"qz_Raft", 0}});
  Pick({L"xdata:qz_Raft=0", L"cancel"});
  ShowMemberReports(ReportRunOf(model));
  const std::vector<std::string> lines = SplitCrLf(project.read(Folder() + "QEL-F筏板1.out"));
  // Stops the test here if the report is missing or cut short, since lines[1] is read next.
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[1], "  *                                  qel-F 筏板信息                                *");
  const auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has("  1. 编号                       FB-1                          "));
  EXPECT_TRUE(has("  2. 面积(m2)                   196.00                        "));
  EXPECT_TRUE(has("  3. 厚度(mm)                   600                           "));
  EXPECT_TRUE(has("  4. 底标高(m)                  -1.600                        "));
  EXPECT_TRUE(has("  5. 保护层厚度(mm)             板底=50; 板顶=40              "));
  EXPECT_TRUE(has("  6. 混凝土强度等级             C30                           "));
  EXPECT_TRUE(has("  10. 人防材料强度调整γd       钢筋 1.20                     "));  // γ takes 2 columns
  EXPECT_TRUE(has("三、冲切验算"));
  // Boxes of the report are 82 columns; the closing combination appendix has its own 80-column rule.
  for (const std::string& l : lines) {
    if (l == "附: 荷载组合表") break;
    if (l.size() > 2 && l[2] == '*' && l != "  " + BoxBorder(50)) {  // the step table of the basic data is 50 wide
      // 84 is the box of 82 columns plus the two blanks before it. Those blanks are one byte each,
      // so l[2] is where the border of a box line starts.
      EXPECT_EQ(DisplayWidth(l), 84) << l;
    }
  }
  EXPECT_TRUE(has("附: 荷载组合表"));
  EXPECT_TRUE(Has("单选筏板、承台、地基梁、拉梁、条基、独基、桩，弹出设计信息"));
}

// Only a main raft is reported; the raft tag wins over the plate tag; a stale index ends the command.
TEST_F(MemberReports, SlabsAndSubRegionsGetNoReportAndAStaleTagEndsThePick) {
  // The three rafts take indices 0, 1 and 2, so their reports would be the files numbered 1, 2 and
  // 3.
  AddRaft(model, -1);
  AddRaft(model, -2);  // waterproof slab
  AddRaft(model, 0);   // thickened area of raft 0
  TaggedOutline(L"防水板", {{L"qz_Raft", 1}});
  TaggedOutline(L"加厚区", {{L"qz_Raft", 2}});
  // Picked below through its plate tag although the model has no plates, so the report of raft 1
  // can come only from the raft tag on the same outline.
  TaggedOutline(L"筏板", {{L"qz_FeaPlate", 0}, {L"qz_Raft", 0}});
  TaggedOutline(L"其他", {{L"qz_Raft", 0}});
  TaggedOutline(L"筏板", {{L"qz_Raft", 7}});
  // The slab and the thickened area give no report, and "none" does not end the command. The
  // fourth answer writes the report of raft 1, and index 7, with only three rafts in the model,
  // ends the run before the sixth is asked for.
  Pick({L"xdata:qz_Raft=1", L"xdata:qz_Raft=2", L"none", L"xdata:qz_FeaPlate=0", L"xdata:qz_Raft=7", L"xdata:qz_Raft=0"});
  ShowMemberReports(ReportRunOf(model));
  EXPECT_FALSE(fs::exists(project.native() + "/" + Folder() + "QEL-F筏板2.out"));
  EXPECT_FALSE(fs::exists(project.native() + "/" + Folder() + "QEL-F筏板3.out"));
  EXPECT_TRUE(fs::exists(project.native() + "/" + Folder() + "QEL-F筏板1.out"));
  EXPECT_TRUE(Has("所选构件不在计算模型中，命令结束。"));
  std::wstring left;
  // An answer still waiting shows that the command stopped at the stale tag. Taking it out also
  // keeps it from answering a pick of a later test.
  EXPECT_TRUE(headless::PopAnswer(headless::Kind::Pick, left));  // the command ended before the last pick
  EXPECT_EQ(left, L"xdata:qz_Raft=0");
}

TEST_F(MemberReports, EnglishReportFollowsTheEdition) {
  struct Case {
    int edition;
    const char* title;
    const char* item6;
  };
  // The same concrete appears in three forms: C30 for edition 0, fck=30.0 for edition 1 and fc'=30
  // for edition 2. The column widths differ as well, so the lines are compared with their padding.
  for (const Case& c : {Case{0, "  *                                  qel-F Raft Information                        *",
                             "  6. Strength grade of concrete                     C30                           "},
                        Case{1, "  *                                  qel-F Raft Information                        *",
                             "  6. Strength grade of concrete(N/mm2)              fck=30.0                      "},
                        Case{2, "  *                              qel-F Raft Information                            *",
                             "  6. Compressive strength of concrete(N/mm2)   fc'=30                        "}}) {
    // The edition is kept both in the model and in the host, and a case has to set the two alike.
    model.m_nCodeType = c.edition;
    VezaSetBuildingCodeType(c.edition);
    VezaSetLanguageCode(1);
    // The model lives through all three cases, so the raft is added once. The drawing is cleared
    // each time, so the outline has to be drawn again.
    if (model.m_aRaft.GetSize() == 0) AddRaft(model, -1);
    GraphicFunc::ClearCurrentMdl();
    TaggedOutline(L"筏板", {{L"qz_Raft", 0}});
    Pick({L"xdata:qz_Raft=0", L"cancel"});
    Cmd_OutputMemberInfoTxt();
    const std::string folder = c.edition == 1 ? "基础计算及结果输出EU/" : c.edition == 2 ? "基础计算及结果输出US/" : "基础计算及结果输出/";
    const std::vector<std::string> lines = SplitCrLf(project.read(folder + "QEL-F Raft 1.out"));
    ASSERT_GT(lines.size(), 10u) << c.edition;
    EXPECT_EQ(lines[1], c.title);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.item6), lines.end()) << c.edition;
    const bool localCompression =
        std::find(lines.begin(), lines.end(), "4 Local Compression Checking") != lines.end();
    // Every edition's English book holds the local compression its Chinese book holds.
    EXPECT_TRUE(localCompression) << c.edition;
  }
  model.m_nCodeType = 0;
  VezaSetBuildingCodeType(0);
}

// A cap on two piles of calculation type 0: the Chinese command writes the ordinary cap report, the
// English one the two-pile report (file name with a blank); type 3 takes the two-pile report in Chinese.
TEST_F(MemberReports, TwoPileCapReportClassByLanguage) {
  auto* cap = new CDais;
  // The cap lists two pile indices while the model holds no pile records; the reports have to be
  // written all the same.
  cap->m_aPile.Add(0);
  cap->m_aPile.Add(1);
  model.m_aDais.Add(cap);
  TaggedOutline(L"承台", {{L"qz_Dais", 0}});
  Pick({L"xdata:qz_Dais=0", L"cancel"});
  ShowMemberReports(ReportRunOf(model));
  std::string cn = project.read(Folder() + "QEL-F承台1.out");
  EXPECT_NE(cn.find("qel-F 承台信息"), std::string::npos) << cn;
  EXPECT_NE(cn.find("  配筋方向    控制截面"), std::string::npos);
  // The heading of the two-pile report must be missing here. The same search has to succeed once
  // the calculation type is 3.
  EXPECT_EQ(cn.find("三、正截面受弯计算和斜截面受剪计算"), std::string::npos);
  EXPECT_NE(cn.find("常规桩基不验算地基承载力"), std::string::npos);
  EXPECT_NE(cn.find("附、荷载组合表"), std::string::npos);
  VezaSetLanguageCode(1);
  // The first run ended on its own "cancel", so each further run needs a new pair of answers.
  Pick({L"xdata:qz_Dais=0", L"cancel"});
  Cmd_OutputMemberInfoTxt();
  const std::string en = project.read(Folder() + "QEL-F Platform 1.out");
  EXPECT_NE(en.find("qel-F Pile Cap Information"), std::string::npos) << en;
  EXPECT_NE(en.find("3 Checking normal section bending moment capacity and oblique section shear force capacity"), std::string::npos);
  VezaSetLanguageCode(0);
  cap->m_nCalcuType = 3;
  Pick({L"xdata:qz_Dais=0", L"cancel"});
  ShowMemberReports(ReportRunOf(model));
  // Both Chinese runs write to the same file name, so the text has to be read again after the
  // second run.
  cn = project.read(Folder() + "QEL-F承台1.out");
  EXPECT_NE(cn.find("三、正截面受弯计算和斜截面受剪计算"), std::string::npos) << cn;
  for (const std::string& l : SplitCrLf(cn)) {
    // The cap report heads its appendix with "附、" where the raft report has "附: ", so the line
    // that ends the width check differs.
    if (l == "附、荷载组合表") break;
    if (l.size() > 2 && l[2] == '*' && l != "  " + BoxBorder(50)) {  // the step table of the basic data is 50 wide
      EXPECT_EQ(DisplayWidth(l), 84) << l;
    }
  }
}

// English EC2 edition: a picked plate gets the XML calculation book of its four directions and faces, handed
// to the converter, and no text report.
TEST_F(MemberReports, PlateOfTheEc2EditionGetsTheCalculationBook) {
  model.m_nCodeType = 1;
  VezaSetBuildingCodeType(1);
  VezaSetLanguageCode(1);
  auto* plate = new CFeaPlate;
  plate->m_dThick = 500.0;
  // A marker value: the check at the end of the test wants it unchanged, so making the book must
  // not leave other values in the plate's m_dShow.
  plate->m_dShow[0] = 123.0;
  model.m_aFeaPlate.Add(plate);
  TaggedOutline(L"板元", {{L"qz_FeaPlate", 0}});
  Pick({L"xdata:qz_FeaPlate=0", L"cancel"});
  Cmd_OutputMemberInfoTxt();
  const std::string xml = project.read("基础计算及结果输出EU/ExpCalcBook_BaseFeaPlate1.xml");
  // Each search starts at the previous hit, so the four titles have to appear in this order. After
  // a miss the position is npos and the remaining searches fail too.
  std::size_t at = 0;
  for (const char* face : {"XTOP", "XBOT", "YTOP", "YBOT"}) {
    at = xml.find(std::string("<title1 xml:space=\"preserve\">Plate-N1 ") + face, at);
    EXPECT_NE(at, std::string::npos) << face << xml;
  }
  EXPECT_NE(xml.find("<contents xml:space=\"preserve\">0</contents>"), std::string::npos);
  EXPECT_NE(xml.find("<frontpage xml:space=\"preserve\">false</frontpage>"), std::string::npos);
  // One log line has to hold the converter, the document name and the switch together; finding
  // them spread over several lines is not enough.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.find("qelOfficeReport.exe") != std::string::npos && l.find("ExpCalcBook_BaseFeaPlate1.docx") != std::string::npos &&
           l.find("-directly") != std::string::npos;
  }));
  EXPECT_FALSE(fs::exists(project.native() + "/基础计算及结果输出EU/QEL-F Plate 1.out"));
  EXPECT_EQ(plate->m_dShow[0], 123.0);
  model.m_nCodeType = 0;
  VezaSetBuildingCodeType(0);
}

// A strip beside a foundation beam gets its own report; without plates every face takes the minimum
// ratio of the raft: 0.15 % × 500 mm × 1000 mm = 750 mm² per metre.
TEST_F(MemberReports, FoundationBeamStripGetsItsReport) {
  auto* beam = new CDiliang;
  beam->m_line = geLine2d(gePoint2d(0, 0), gePoint2d(6000, 0));
  model.m_aDiliang.Add(beam);
  auto* strip = new CDiliangSlab;
  // Index of the beam added above. It is 0-based, while the report names count from 1, hence
  // "地基梁1" and "Beam1".
  strip->nDiliang = 0;
  strip->dThick = 500.0;
  model.m_aDiliangSlab.Add(strip);
  TaggedOutline(L"计算结果1", {{L"qz_DiliangSlabPJ", 0}});
  struct Case {
    int language;
    const char* file;
    const char* last;
  };
  // The four equal columns are the four faces, each at the minimum of 750 in both languages.
  for (const Case& c : {Case{0, "QEL-F筏板配筋(地基梁1).out", "  取大值    750       750       750       750       "},
                        Case{1, "QEL-F Raft Reinforcement (Beam1).out",
                             "  Maximum   750       750       750       750       "}}) {
    VezaSetLanguageCode(c.language);
    Pick({L"xdata:qz_DiliangSlabPJ=0", L"cancel"});
    Cmd_OutputMemberInfoTxt();
    const std::vector<std::string> lines = SplitCrLf(project.read(Folder() + c.file));
    ASSERT_FALSE(lines.empty()) << c.file;
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.last), lines.end()) << project.read(Folder() + c.file);
  }
  // Neither run may have logged that a report is not yet provided.
  for (const std::string& l : log) EXPECT_EQ(l.find("尚未提供"), std::string::npos) << l;
}

// The settlement command takes only the kinds that have a settlement sheet: a tie-beam tag is passed over.
TEST_F(MemberReports, SettlementPickPassesOverKindsWithoutASheet) {
  AddRaft(model, -1);
  // The model has no tie beams, so following the first tag would end the command with the message
  // checked below. The raft's settlement sheet and the absence of that message together show that
  // the tag was skipped.
  TaggedOutline(L"筏板", {{L"qz_Laliang", 0}, {L"qz_Raft", 0}});
  Pick({L"xdata:qz_Raft=0", L"cancel"});
  ShowMemberSettleReports(ReportRunOf(model));
  EXPECT_TRUE(fs::exists(project.native() + "/" + Folder() + "QEL-F沉降(筏板1).out"));
  EXPECT_FALSE(Has("所选构件不在计算模型中，命令结束。"));
}

TEST(RaftReport, CivilDefenceFactorsByGrade) {
  struct Case {
    int grade;
    const char* text;
  };
  // The factor does not simply fall with the grade number: 7 and 8 give 1.07, but 14 is back at
  // the 1.20 of grade 4. A range test on the grade would miss this.
  for (const Case& c : {Case{1, "钢筋 1.50"}, Case{2, "钢筋 1.50"}, Case{3, "钢筋 1.35"}, Case{4, "钢筋 1.20"},
                        Case{7, "钢筋 1.07"}, Case{8, "钢筋 1.07"}, Case{14, "钢筋 1.20"}})
    EXPECT_STREQ(RenfangRebarFactorText(c.grade), c.text) << c.grade;
  // The factors drop between grades 55 and 60. In both texts shear has 0.8 times the other factor:
  // 0.8 × 1.50 = 1.20 and 0.8 × 1.40 = 1.12.
  EXPECT_STREQ(RenfangConcreteFactorText(55), "混凝土 1.50(受弯、冲切、局部受压) 1.20(受剪)");
  EXPECT_STREQ(RenfangConcreteFactorText(60), "混凝土 1.40(受弯、冲切、局部受压) 1.12(受剪)");
}

}  // namespace
