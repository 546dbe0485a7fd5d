// Anti-floating check of regions built by hand: Gk, Nw,k and PFk summed from plates and piles.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CZivPoly.h"
#include "common/ReportText.h"
#include "reports/CalcBookXml.h"
#include "reports/summary/AntiFloatReport.h"
#include "review/ReviewCheckTables.h"
#include "tests/analysis/review/ReviewXml.h"
#include "tests/analysis/model/ModelFixture.h"
#include "tests/analysis/reports/GoldenFile.h"
#include "tests/analysis/reports/MemFile.h"
#include "tests/analysis/reports/ReportRun.h"
#include "tests/analysis/reports/VezaRun.h"

namespace {

struct AntiFloatModel {
  MainModelScope scope;
  // Square region of side metres at x0 (m); owner 0.. raft, 10000.. cap, 20000.. footing.
  CZivPoly* Region(double side, double x0, int owner, bool fsb = false) {
    CZivPoly* p = new CZivPoly;
    const double a = x0 * 1000, b = (x0 + side) * 1000, h = side * 1000;
    p->m_poly = gePolygon2d(std::vector<gePoint2d>{{a, 0}, {b, 0}, {b, h}, {a, h}});
    p->m_dArea = h * h;
    p->m_nOwner = owner;
    p->m_bFsb = fsb ? 1 : 0;
    CZivPolyArray& list = fsb ? g_pFsbModel->m_aZivPoly : scope.M().m_aZivPoly;
    p->m_nIndex = static_cast<int>(list.GetSize());
    list.Add(p);
    return p;
  }
  // One plate over the whole region: self weight and high water in kPa.
  void Plate(CZivPoly* poly, double selfWeight, double highWater) {
    CFeaPlate* plate = new CFeaPlate;
    plate->m_dArea = poly->m_dArea;
    plate->m_nRegion = poly->m_nIndex;
    plate->m_dSelfWeight = selfWeight;
    plate->m_dHighWater = highWater;
    scope.M().m_aFeaPlate.Add(plate);
    scope.M().m_pBaseMap->m_mapZivPolyFeaPlate.Append(poly, plate);
  }
  void Piles(CZivPoly* poly, int count, double f2, double kt) {
    CPileDef* def = new CPileDef;
    def->F2 = f2;
    const int index = static_cast<int>(scope.M().m_aPileDef.GetSize());
    scope.M().m_aPileDef.Add(def);
    for (int i = 0; i < count; ++i) {
      CPile* p = new CPile;
      p->m_nDef = index;
      p->m_dKt = kt;
      scope.M().m_aPile.Add(p);
      scope.M().m_pBaseMap->m_mapZivPolyPile.Append(poly, p);
    }
  }
  CRaft* Raft(double x, double y, int kind) {
    CRaft* r = new CRaft;
    r->m_pt = gePoint2d(x * 1000, y * 1000);
    r->nMainRaftId = kind;
    scope.M().m_aRaft.Add(r);
    return r;
  }
  std::string Text(void (*writer)(const RunContext&, FILE*)) {
    MemFile f;
    writer(ReportRunOf(scope.M(), g_pFsbModel), f.fp());
    return f.text();
  }
};

std::string Sp(int n) { return std::string(n, ' '); }

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

const std::string kRule40 = "  *--------------------------------------*\n";

// Region 1: 20 m × 20 m, plates 15 kPa over 400 m²: Gk = 6000 kN; water 20 kPa: Nw,k = 8000 kN, 0.75 fails.
// Four uplift piles of 800 kN (stiffness 1000): PFk = 3200, (6000 + 3200) / 8000 = 1.15 passes.
// Region 2: 10 m × 10 m, 0.01 kPa each: Gk = Nw,k = 1 kN: ratio printed "--", 1.00 < 1.05 fails.
TEST(AntiFloatReport, RegionsWithoutAndWithPilesByHand) {
  AntiFloatModel m;
  CZivPoly* a = m.Region(20, 0, 0);
  m.Plate(a, 15, 20);
  m.Piles(a, 4, 800, 1000);
  m.Piles(a, 1, 500, 100);  // stiffness not above 100: neither counted nor summed
  CZivPoly* b = m.Region(10, 100, 1);
  m.Plate(b, 0.01, 0.01);
  m.Raft(10, 10, -1);
  m.Raft(5, 5, -2);  // a waterproof slab is not listed in a raft region
  const std::string expected =
      "  筏板区域-1（含筏板-1,总面积400平米）\n" + kRule40 +
      "  自重及压重之和Gk(kN)" + Sp(16) + "6000\n"
      "  浮力作用值" + Sp(26) + "8000\n"
      "  Gk/Nw,k" + Sp(29) + "0.75\n"
      "  抗浮稳定安全系数" + Sp(20) + "1.05\n" + kRule40 + "  " + Sp(33) + "不满足!\n\n"
      "  筏板区域-2（含总面积100平米）\n" + kRule40 +
      "  自重及压重之和Gk(kN)" + Sp(19) + "1\n"
      "  浮力作用值" + Sp(29) + "1\n"
      "  Gk/Nw,k" + Sp(31) + "--\n"
      "  抗浮稳定安全系数" + Sp(20) + "1.05\n" + kRule40 + "  " + Sp(33) + "不满足!\n\n"
      "\n下面输出考虑桩抗拔承载力的整体抗浮验算结果\n\n"
      "  筏板区域-1（含筏板-1,抗拔桩4个，总面积400平米）\n" + kRule40 +
      "  自重及压重之和Gk(kN)" + Sp(16) + "6000\n"
      "  桩抗拔承载力之和PFk(kN)" + Sp(13) + "3200\n"
      "  浮力作用值" + Sp(26) + "8000\n"
      "  (Gk + PFk)/Nw,k" + Sp(21) + "1.15\n"
      "  抗浮稳定安全系数" + Sp(20) + "1.05\n" + kRule40 + "  " + Sp(36) + "满足\n\n"
      "\n说明："
      "\n1）整体抗浮验算依据《建筑地基基础设计规范》GB50007-2011第5.4.3条；"
      "\n2）桩抗拔承载力之和只计入了抗拔刚度大于100的桩的抗拔承载力特征值；"
      "\n3）因桩不能全部充分发挥其抗拔承载力，考虑桩抗拔承载力的整体抗浮验算结果仅供参考，"
      "\n   应以【地基土/桩承载力验算】【抗拔承载力】的局部抗浮验算结果为准。";
  EXPECT_EQ(m.Text(WriteAntiFloatRegions), expected);

  const std::string us = m.Text(WriteAntiFloatRegionsUS);
  // ACI: factor 1.3; 1.15 now fails; no notes after the regions.
  EXPECT_EQ(us.find("  *  以下输出抗浮稳定性验算结果" + Sp(52) + "*\n"), 85u) << us;  // after "  " + border + line end
  EXPECT_NE(us.find("  (WS+WC+S+PFk)/(U-WG)" + Sp(16) + "1.15\n  Fs" + Sp(35) + "1.3\n" + kRule40 + "  " + Sp(33) +
                    "不满足!\n\n"),
            std::string::npos)
      << us;
  EXPECT_NE(us.find("  *  PFk:  桩抗拔承载力之和(kN)" + Sp(52) + "*\n"), std::string::npos) << us;
  EXPECT_EQ(us.find("说明："), std::string::npos);

  const std::string en = m.Text(WriteAntiFloatRegions_EN);
  // English: the second region (100 m², no cap or footing) passes the filter; the labels longer than 30 columns are not padded.
  EXPECT_NE(en.find("  Raft area-1 (with Raft-1, total area 400 m2)\n"), std::string::npos) << en;
  EXPECT_NE(en.find("  Raft area-1 (with Raft-1, 4 uplift piles, total area 400 m2)\n"), std::string::npos) << en;
  EXPECT_NE(en.find("  Anti - floating stability safety factor" + Sp(6) + "1.05\n"), std::string::npos) << en;
  EXPECT_NE(en.find("  Anti-floating stability safety factor" + Sp(6) + "1.05\n"), std::string::npos) << en;
  EXPECT_EQ(CountOf(en, "Unsafe!"), 2);
  EXPECT_EQ(CountOf(en, "Safe\n"), 1);
}

TEST(AntiFloatReport, PileCapacityOfExactly100WritesNoSecondPart) {
  AntiFloatModel m;
  CZivPoly* a = m.Region(20, 0, 0);
  m.Plate(a, 15, 20);
  m.Piles(a, 1, 100, 1000);
  const std::string text = m.Text(WriteAntiFloatRegions);
  EXPECT_EQ(CountOf(text, "筏板区域-"), 1) << text;
  EXPECT_EQ(text.find("说明"), std::string::npos);
  m.Piles(a, 1, 0.5, 1000);
  EXPECT_EQ(CountOf(m.Text(WriteAntiFloatRegions), "抗拔桩2个"), 1);
}

TEST(AntiFloatReport, RegionFilterByCountAreaAndKind) {
  struct Case {
    bool sixth;  // a 1500 m² cap region as sixth region
    int gb, en;  // region lines of the first part
  };
  // Regions: raft 400 m², raft 50 m², cap 500 m², footing 500 m², switched-off raft 400 m².
  for (const Case c : {Case{false, 4, 1}, Case{true, 2, 2}}) {
    AntiFloatModel m;
    m.Region(20, 0, 0);
    m.Region(std::sqrt(50.0), 100, 1);
    m.Region(std::sqrt(500.0), 200, 10000);
    m.Region(std::sqrt(500.0), 300, 20000);
    m.Region(20, 400, 2)->m_bExclude = 1;
    if (c.sixth) m.Region(std::sqrt(1500.0), 500, 10001);
    const std::string gb = m.Text(WriteAntiFloatRegions);
    EXPECT_EQ(CountOf(gb, "  筏板区域-"), c.gb) << gb;
    EXPECT_NE(gb.find("  筏板区域-" + std::to_string(c.gb) + "（含"), std::string::npos) << gb;
    EXPECT_EQ(CountOf(m.Text(WriteAntiFloatRegions_EN), "  Raft area-"), c.en);
  }
}

TEST(AntiFloatReport, WaterproofRegionsAreNeverFilteredInTheChineseForm) {
  AntiFloatModel m;
  g_pFsbModel = new CFsbModel;
  for (int i = 0; i < 6; ++i) m.Region(5, 10.0 * i, 0, true);  // 25 m² each
  m.Raft(2, 2, -2);
  m.Raft(3, 3, -1);
  const std::string gb = m.Text(WriteAntiFloatRegions);
  delete g_pFsbModel;
  g_pFsbModel = nullptr;
  EXPECT_EQ(CountOf(gb, "  防水板区域-"), 6) << gb;
  EXPECT_NE(gb.find("  防水板区域-1（含防水板-1,总面积25平米）\n"), std::string::npos) << gb;
  // No buoyancy: "--" and a positive verdict.
  EXPECT_EQ(CountOf(gb, Sp(36) + "满足\n"), 6);
  EXPECT_EQ(CountOf(gb, "不满足"), 0);
}

TEST(AntiFloatReport, NoRegionWritesNothingButTheAciLegend) {
  AntiFloatModel m;
  EXPECT_EQ(m.Text(WriteAntiFloatRegions), "");
  EXPECT_EQ(m.Text(WriteAntiFloatRegions_EN), "");
  const std::string us = m.Text(WriteAntiFloatRegionsUS);
  EXPECT_EQ(CountOf(us, "\n"), 12);  // border, nine lines, border, empty line
  for (std::size_t at = 0, end; (end = us.find('\n', at)) != std::string::npos && end > at; at = end + 1)
    EXPECT_EQ(DisplayWidth(std::string_view(us).substr(at, end - at)), 84);
}

// "raft" through the host: Gk = slab 196 m² × 0.6 m × 25 kN/m³ + columns 6 × 1200 + walls 2 × 6 m × 150 kN/m
// = 2940 + 9000 = 11940 kN in the only region.
TEST(AntiFloatReport, RaftExampleThroughTheHost) {
  TempDir copy;
  std::filesystem::copy(ExampleProject("raft"), copy.native(), std::filesystem::copy_options::recursive);
  const std::string script = copy.native() + "/run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\nTxt_jckf\n";
  int status = -1;
  const std::string out = RunVeza("--project " + copy.native() + " --script " + script, status);
  ASSERT_EQ(status, 0) << out;
  const std::string text = copy.read("基础计算及结果输出/QEL-F抗浮稳定性验算.out");
  EXPECT_TRUE(Has(text, "  筏板区域-1（含筏板-1,总面积196平米）\r\n")) << text;
  EXPECT_TRUE(Has(text, "  自重及压重之和Gk(kN)" + Sp(15) + "11940\r\n")) << text;
  ExpectGolden("raft-antifloat.out", WithFixedReportDate(text));
}

}  // namespace

namespace {

// The two regions below under the edition: A at 1.07 with four 800 kN uplift piles, B at 1.20.
void TwoRegionsAt107And120(AntiFloatModel& m, int edition) {
  m.scope.M().m_nCodeType = edition;
  CZivPoly* a = m.Region(20, 0, 0);
  m.Plate(a, 21.4, 20);
  m.Piles(a, 4, 800, 1000);
  CZivPoly* b = m.Region(10, 100, 1);
  m.Plate(b, 24, 20);
  m.Raft(10, 10, -1);
}

// Region A: 20 m × 20 m, 21.4 kPa against 20 kPa of water: Gk 8560, Nw,k 8000, Gk/Nw,k 1.07; with four
// uplift piles of 800 kN (PFk 3200). Region B: 10 m × 10 m, 24 against 20 kPa: Gk 2400, Nw,k 2000, 1.20.
// GB 50007-2011 5.4.3 (≥ 1.05): both pass. EN 1997-1 2.4.7.4 UPL (Tables A.15, A.16): γG,stb·Gk + PFk/γs;t
// ≥ γG,dst·Nw,k: A 0.9 × 8560 = 7704 < 8000 (0.96) fails, with piles 7704 + 3200/1.4 = 9989.7 (1.25) passes,
// B 0.9 × 2400 = 2160 ≥ 2000 (1.08) passes. ACI form (≥ 1.3): 1.07 and 1.20 fail, (8560 + 3200)/8000 = 1.47 passes.
TEST(AntiFloatReport, UpliftLimitStateOfEachEdition) {
  using Row = std::pair<std::string, std::string>;  // a line's label and the value that ends it
  struct Case {
    int edition;
    void (*writer)(const RunContext&, FILE*);
    int fails, passes;
    std::vector<Row> rows;
    std::string clause;
  };
  const Case cases[] = {
      {0, WriteAntiFloatRegions, 0, 3, {{"  Gk/Nw,k ", "1.07"}, {"  Gk/Nw,k ", "1.20"}, {"  (Gk + PFk)/Nw,k ", "1.47"}},
       "GB50007-2011第5.4.3条"},
      {1, WriteAntiFloatRegions, 1, 2,
       {{"  γG,dst ", "1.00"}, {"  γG,stb ", "0.90"}, {"  γs;t ", "1.40"}, {"  Gdst;d(kN) ", "8000"},
        {"  Gstb;d(kN) ", "7704"}, {"  Gstb;d/Gdst;d ", "0.96"}, {"  Gdst;d(kN) ", "2000"}, {"  Gstb;d(kN) ", "2160"},
        {"  Gstb;d/Gdst;d ", "1.08"}, {"  Gstb;d+Rd(kN) ", "9990"}, {"  (Gstb;d+Rd)/Gdst;d ", "1.25"}},
       "EN 1997-1第2.4.7.4条(UPL)"},
      {2, WriteAntiFloatRegionsUS, 2, 1, {{"  (WS+WC+S)/(U-WG) ", "1.07"}, {"  (WS+WC+S)/(U-WG) ", "1.20"}, {"  Fs ", "1.3"}},
       "EM1110-2-2100"},
  };
  for (const Case& c : cases) {
    AntiFloatModel m;
    TwoRegionsAt107And120(m, c.edition);
    const std::string text = m.Text(c.writer);
    EXPECT_EQ(CountOf(text, "不满足!"), c.fails) << c.edition << "\n" << text;
    EXPECT_EQ(CountOf(text, " 满足\n"), c.passes) << c.edition << "\n" << text;
    for (const auto& [label, value] : c.rows) {
      bool found = false;
      for (std::size_t at = text.find(label); at != std::string::npos && !found; at = text.find(label, at + 1)) {
        const std::string line = text.substr(at, text.find('\n', at) - at);
        found = line.size() >= value.size() + 1 && line.compare(line.size() - value.size() - 1, std::string::npos, " " + value) == 0;
      }
      EXPECT_TRUE(found) << c.edition << " " << label << value << "\n" << text;
    }
    EXPECT_TRUE(Has(text, c.clause)) << c.edition << "\n" << text;
    if (c.edition == 1) EXPECT_FALSE(Has(text, "1.05")) << text;
  }
}

// The same two regions in the design-review report's tables and in the English report: each edition's own
// form. Hand values as above: GB 1.07, 1.20, 1.47 all pass (≥ 1.05); EN UPL 0.96 fails, 1.08 and
// (7704 + 3200/1.4)/8000 = 1.25 pass; ACI 1.07 and 1.20 fail (< 1.3), 1.47 passes.
TEST(AntiFloatReport, ReviewTableAndEnglishFormOfEachEdition) {
  struct Case {
    int edition;
    std::string a, b, piles;        // the ratio cells of region A, region B, and A with its piles
    bool aOk, bOk;
    std::string clause, factor;      // the review table's notes
    int enFails, enPasses;
    std::string enClause, enFactor;  // the English report's
  };
  const Case cases[] = {
      {0, "1.07", "1.20", "1.47", true, true, "GB50007-2011第5.4.3条", "抗浮稳定安全系数取1.05", 0, 3,
       "GB50007-2011 5.4.3", " 1.05\n"},
      {1, "0.96", "1.08", "1.25", false, true, "EN 1997-1第2.4.7.4条(UPL)", "γG,stb=0.9", 1, 2,
       "EN 1997-1 2.4.7.4 (UPL)", " 0.96\n"},
      {2, "1.07", "1.20", "1.47", false, false, "EM1110-2-2100第3.8条", "抗浮稳定安全系数取1.3", 2, 1,
       "EM1110-2-2100 3.8", " 1.3\n"},
  };
  for (const Case& c : cases) {
    AntiFloatModel m;
    TwoRegionsAt107And120(m, c.edition);

    CalcBookXml book;
    InitCalcBookXml(book);
    WriteReviewAntiFloatTable(book);
    const std::vector<std::string> rows = reviewxml::TableRows(book.content, "抗浮稳定性验算");
    ASSERT_EQ(rows.size(), 3u) << c.edition;
    EXPECT_EQ(reviewxml::CellOf(rows[1], 5), c.a) << c.edition;
    EXPECT_EQ(reviewxml::CellOf(rows[1], 6), c.aOk ? "满足" : "不满足!") << c.edition;
    EXPECT_EQ(reviewxml::CellOf(rows[2], 5), c.b) << c.edition;
    EXPECT_EQ(reviewxml::CellOf(rows[2], 6), c.bOk ? "满足" : "不满足!") << c.edition;
    const std::vector<std::string> piles = reviewxml::TableRows(book.content, "考虑桩抗拔承载力的整体抗浮验算");
    ASSERT_EQ(piles.size(), 2u) << c.edition;
    EXPECT_EQ(reviewxml::CellOf(piles[1], 7), c.piles) << c.edition;
    EXPECT_EQ(reviewxml::CellOf(piles[1], 8), "满足") << c.edition;
    const std::string notes = reviewxml::NotesAfter(book.content, "考虑桩抗拔承载力的整体抗浮验算");
    EXPECT_TRUE(Has(notes, c.clause)) << c.edition << "\n" << notes;
    EXPECT_TRUE(Has(notes, c.factor)) << c.edition << "\n" << notes;
    if (c.edition != 0) EXPECT_FALSE(Has(notes, "GB50007")) << notes;
    FreeCalcBookXml(book);

    const std::string text = m.Text(WriteAntiFloatRegions_EN);
    EXPECT_EQ(CountOf(text, "Unsafe!"), c.enFails) << c.edition << "\n" << text;
    EXPECT_EQ(CountOf(text, " Safe\n"), c.enPasses) << c.edition << "\n" << text;
    EXPECT_TRUE(Has(text, c.enClause)) << c.edition << "\n" << text;
    EXPECT_TRUE(Has(text, c.enFactor)) << c.edition << "\n" << text;
    if (c.edition != 0) EXPECT_FALSE(Has(text, "1.05")) << text;
  }
}

}  // namespace
