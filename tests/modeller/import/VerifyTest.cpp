// The model checks on members built in the drawing: pile spacing, lengths and coincident piles,
// overlapping foundation beams, crossing outlines, the layout optimisers of piers and rafts, and
// the results panel's issue groups.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "classlib/CFile.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_ZD.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppFBeam.h"
#include "graphics/DrawingDatabase.h"
#include "checks/V_Dlg_VerifyIndex.h"
#include "checks/clsOptimization.h"
#include "checks/clsVerifyFBeam.h"
#include "checks/clsVerifyPile.h"
#include "checks/clsVerifyPolygonEntity.h"
#include "winapi/Headless.h"

namespace verify_test {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// The report lines a checker writes, each line end as a text-mode file writes it (CR LF).
class TextSink : public CStdioFile {
 public:
  void WriteString(LPCWSTR text) override {
    for (const wchar_t* c = text; *c != 0; ++c) all += *c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, *c);
  }
  std::wstring all;
};

class Verify : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override {
    CloseResultsPanel();
    Clean();
  }
  static void Clean() {
    headless::ClearAnswers();
    Db()->Clear();
    drawing::Current().Reset();
    g_CheckIssues.clear();
  }
  static w3nUniqueID PileDef(int b) {
    auto* d = new V_ClsData_Def_Pile;
    d->kind = 2;
    d->B = b;
    return GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(d));
  }
  static V_qelAppPile* Pile(double x, double y, const w3nUniqueID& def, double length = 12.0) {
    auto* p = new V_qelAppPile;
    p->rec.x = x, p->rec.y = y, p->rec.idDef = def, p->rec.dLength = length;
    w3nUniqueID id;
    AddEntityByKind(kKindPile, p, id, 0);
    return p;
  }
  static w3nUniqueID Node(double x, double y) {
    auto* n = new V_qelAppNode;
    n->rec.x = x, n->rec.y = y;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, n, id, 0);
    return id;
  }
  // A cap of 2400 × 1200 on a node with piles at the offsets (mm).
  static V_qelAppDais* Cap(double x, double y, const w3nUniqueID& pileDef, const std::vector<double>& offsets) {
    auto* def = new V_ClsData_Def_Dais;
    def->ns = -4;
    def->nstep = 1;
    def->H[0] = 1000;
    def->outline[0] = {{-1200, -600, 0}, {1200, -600, 0}, {1200, 600, 0}, {-1200, 600, 0}};
    for (double px : offsets) {
      V_ClsData_App_Pile p;
      p.idDef = pileDef;
      p.x = px;
      def->AddPile(p);
    }
    auto* cap = new V_qelAppDais;
    cap->rec.idNode = Node(x, y);
    cap->rec.idDef = GetDefinitionGroup(kKindDais, true)->Append(Db()->AddBlock(def));
    w3nUniqueID id;
    AddEntityByKind(kKindDais, cap, id, 0);
    return cap;
  }
  static std::wstring Spacing(int useDiameters, int distance, double multiple, std::vector<CheckIssue>* issues = nullptr) {
    TextSink sink;
    clsRectSubareaPile check;
    check.SetReport(&sink);
    check.SetIssues(issues);
    check.SetSpacingLimit(useDiameters, distance, multiple);
    check.BuildGrid();
    check.FillGrid();
    check.CheckSpacing();
    return sink.all;
  }
  static std::wstring Line(const wchar_t* format, const wchar_t* a, const wchar_t* b, double d, double m, double dia) {
    CString s;
    s.Format(format, a, b, d, m, dia);
    return s.GetString();
  }
};

const std::wstring kSpacingHead = L"----------------------------------------\r\n桩心距较验： \r\n";

TEST_F(Verify, PileSpacingAgainstItsLimit) {
  // Two Ø600 piles: with three diameters the limit is 1800 and a pair counts below 1800 − 1;
  // in distance mode 1000 the same pair at 1600 is far enough. The line gives the distance
  // itself: 0 mm for two piles at one point.
  struct Case {
    double gap;
    int useDiameters;
    int distance;
    double multiple;
    bool reported;
  } cases[] = {{1600, 1, 1000, 3.0, true}, {1600, 0, 1000, 3.0, false}, {1798, 1, 1000, 3.0, true},
               {1799, 1, 1000, 3.0, false}, {900, 0, 1000, 3.0, true},
               {0, 1, 1000, 3.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    Clean();
    const w3nUniqueID def = PileDef(600);
    Pile(0, 0, def);
    Pile(c.gap, 0, def);
    std::vector<CheckIssue> issues;
    const std::wstring text = Spacing(c.useDiameters, c.distance, c.multiple, &issues);
    std::wstring line;
    if (c.useDiameters)
      line = Line(L"%s与%s,  相距\t%0.f \t小于 %.1f倍桩径（%0.f）\r\n", L"桩:1    ", L"桩:2    ", c.gap, 3.0, 600);
    else
      line = L"桩:1    与桩:2    ,  相距\t900 \t小于 1000 \r\n";
    EXPECT_EQ(text, kSpacingHead + (c.reported ? line : L"桩心距全部合格！\r\n"));
    ASSERT_EQ(issues.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(issues[0].category, L"桩间距校验");
      EXPECT_EQ(issues[0].kind, 1);
      EXPECT_EQ(std::wstring(issues[0].message.GetString()), line);
    }
  }
  EXPECT_EQ(Line(L"%s与%s,  相距\t%0.f \t小于 %.1f倍桩径（%0.f）\r\n", L"a", L"b", 1601, 3.0, 600),
            L"a与b,  相距\t1601 \t小于 3.0倍桩径（600）\r\n");
}

TEST_F(Verify, PilesOfCapsAreComparedWithTheCapsNumbers) {
  // Cap piles 1000 apart (Ø400, limit 1200); an own pile 800 beyond the cap's second pile.
  const w3nUniqueID def = PileDef(400);
  V_qelAppDais* cap = Cap(0, 0, def, {-500, 500});
  Pile(1300, 0, def);
  std::vector<CheckIssue> issues;
  const std::wstring text = Spacing(1, 1000, 3.0, &issues);
  // Own piles come first in the cells: the pile 800 from the cap's second pile names the cap second.
  EXPECT_NE(text.find(L"桩:1    与承台:1   中桩 ,  相距\t800 \t小于 3.0倍桩径（400）\r\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"承台:1   与承台:1   中桩 ,  相距\t1000 \t小于 3.0倍桩径（400）\r\n"), std::wstring::npos);
  ASSERT_EQ(issues.size(), 2u);
  EXPECT_EQ(issues[1].memberA, cap->Getid());
  EXPECT_EQ(issues[1].memberB, cap->Getid());
}

TEST_F(Verify, WithoutPileDefinitionsNothingIsCompared) {
  Pile(0, 0, w3nUniqueID::ERR);
  Pile(10, 0, w3nUniqueID::ERR);
  EXPECT_EQ(Spacing(1, 1000, 3.0), kSpacingHead + L"桩心距全部合格！\r\n");
}

TEST_F(Verify, LengthCheckAndTheCleanUpWhenTheLabelIsLeft) {
  const w3nUniqueID def = PileDef(400);
  // Three piles within 100 mm of each other, then 0.5 m and 0.995 m piles elsewhere.
  Pile(0, 0, def);
  Pile(60, 40, def);
  V_qelAppPile* third = Pile(-30, 90, def);
  V_qelAppPile* half = Pile(5000, 0, def, 0.5);
  V_qelAppPile* almost = Pile(9000, 0, def, 0.995);
  {
    TextSink sink;
    std::vector<CheckIssue> issues;
    clsVerifyPile check;
    check.SetReport(&sink);
    check.SetIssues(&issues);
    EXPECT_TRUE(check.CheckLength());
    EXPECT_EQ(sink.all, L"----------------------------------------\r\n桩长较验： \r\n"
                        L"桩   4 长度为0.50m \t小于　5.00\r\n桩   5 长度为0.99m \t小于　5.00\r\n");
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].message, L"桩   4 长度为0.50m \t小于　5.00");
    EXPECT_TRUE(issues[0].memberB.IsErr());
  }
  const w3nUniqueID thirdId = third->Getid(), halfId = half->Getid();
  AutoCleanPilesAndRafts();
  const std::vector<V_qelAppPile*> left = GroupMembersAs<V_qelAppPile>(kKindPile);
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[0]->Getid(), thirdId);
  EXPECT_EQ(BlockAs<V_qelAppPile>(halfId)->GetLength(), 1.0);
  EXPECT_EQ(almost->GetLength(), 0.995);
}

// Foundation beams on grid lines between nodes, with their extensions.
class VerifyBeams : public Verify {
 protected:
  static V_qelAppFBeam* Beam(double x0, double y0, double x1, double y1, int axis, double startExt, double endExt,
                             bool arc = false) {
    auto* d = new V_ClsData_Def_FBeam;
    d->b = 400, d->h = 1000, d->bb = 400;
    const w3nUniqueID def = GetDefinitionGroup(kKindFBeam, true)->Append(Db()->AddBlock(d));
    auto* g = new V_qelAppNet;
    g->rec.idStart = Node(x0, y0);
    g->rec.idEnd = Node(x1, y1);
    g->rec.nAxis = axis;
    g->rec.nCeng = 1;
    if (arc) g->rec.idGridNode = Node((x0 + x1) / 2, y0 - 3000);
    w3nUniqueID id;
    AddEntityByKind(kKindGrid, g, id, 0);
    auto* beam = new V_qelAppFBeam;
    beam->SetGridLine(*g);
    beam->rec.idDef = def;
    beam->rec.fl_njl = startExt;
    beam->rec.fl_njr = endExt;
    AddEntityByKind(kKindFBeam, beam, id, 0);
    g->AddLinkedId(beam->Getid());
    return beam;
  }
  static std::wstring Run(std::vector<CheckIssue>* issues = nullptr) {
    TextSink sink;
    clsVerifyFBeam check;
    check.SetReport(&sink);
    check.SetIssues(issues);
    check.CheckOverlaps();
    return sink.all;
  }
};

TEST_F(VerifyBeams, ExtensionsRunningIntoABeamOfTheSameAxis) {
  const std::wstring head = L"----------------------------------------\r\n地基梁较验：\r\n";
  const std::wstring none = L"没有找到地基延伸长度与其它地基梁有重合部分的地基梁！\r\n";
  // Collinear beams 0-6000 and 6000-12000: the second's start extension of 100 runs 100 into the first.
  Beam(0, 0, 6000, 0, 1, 0, 0);
  Beam(6000, 0, 12000, 0, 1, 100, 0);
  std::vector<CheckIssue> issues;
  EXPECT_EQ(Run(&issues), head + L"地基梁  1 与地基梁　  2  有在同一轴线上有重叠部分，请检查延伸长度！\r\n");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].category, L"地基梁延伸");
  EXPECT_EQ(issues[0].kind, 2);
  // The same overlap between beams of different axis numbers is never compared.
  Clean();
  Beam(0, 0, 6000, 0, 1, 0, 0);
  Beam(6000, 0, 12000, 0, 2, 300, 0);
  Beam(6000, 0, 12000, 0, 3, 300, 0);
  EXPECT_EQ(Run(), head + none);
  // A grid line with its link (an arc's centre node) set brings no beam.
  Clean();
  Beam(0, 0, 6000, 0, 1, 0, 0);
  Beam(6000, 0, 12000, 0, 1, 300, 0, true);
  EXPECT_EQ(Run(), head + none);
  // A short beam inside an earlier long one is reported; the long one after the short one is not.
  Clean();
  Beam(0, 0, 6000, 0, 1, 0, 0);
  Beam(1000, 0, 2000, 0, 1, 0, 0);
  EXPECT_NE(Run().find(L"地基梁  1 与地基梁　  2"), std::wstring::npos);
  Clean();
  Beam(1000, 0, 2000, 0, 1, 0, 0);
  Beam(0, 0, 6000, 0, 1, 0, 0);
  EXPECT_EQ(Run(), head + none);
}

class VerifyOutlines : public Verify {
 protected:
  static V_qelAppDJ* Footing(double x, double y, int s, int b) {
    auto* d = new V_ClsData_Def_DJ;
    d->kind = 0, d->nSteps = 1, d->s[0] = s, d->b[0] = b, d->h[0] = 400;
    auto* f = new V_qelAppDJ;
    f->rec.idNode = Node(x, y);
    f->rec.idDef = GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(d));
    w3nUniqueID id;
    AddEntityByKind(kKindDJ, f, id, 0);
    return f;
  }
  static V_qelAppColumn* PierAt(double x, double y, int size, int height, int kind = 0) {
    auto* section = new V_ClsData_Def_Column;
    section->k = 1, section->b = 400, section->h = 400;
    auto* pier = new V_ClsData_Def_ZD;
    pier->kind = kind, pier->x = size, pier->y = size, pier->h = height, pier->h1 = 400;
    auto* node = new V_qelAppNode;
    node->rec.x = x, node->rec.y = y;
    GetMemberGroup(kKindNode, true)->Append(Db()->AddBlock(node));
    auto* c = new V_qelAppColumn;
    c->rec.idNode = node->Getid();
    c->rec.idDef = GetDefinitionGroup(kKindColumn, true)->Append(Db()->AddBlock(section));
    c->rec.idPierDef = GetDefinitionGroup(kKindPier, true)->Append(Db()->AddBlock(pier));
    GetMemberGroup(kKindPier, true)->Append(Db()->AddBlock(c));
    return c;
  }
  static V_qelAppRaft* Region(const std::vector<zorPoint2D>& outline, int lID, int main, int ceng, int thick) {
    auto* r = new V_qelAppRaft;
    r->rec.lID = lID, r->rec.nMainRaftId = main, r->rec.nCeng = ceng, r->rec.thick = thick;
    r->SetOutlinePoints(outline);
    w3nUniqueID id;
    AddEntityByKind(kKindRaft, r, id, 1);
    return r;
  }
  static std::vector<zorPoint2D> Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  }
};

TEST_F(VerifyOutlines, PiersFootingsAndCapsThatOverlap) {
  const std::wstring head = L"----------------------------------------\r\n柱墩、独基、承台相交较验： \r\n";
  const std::wstring none = L"柱墩、独基、承台相交检测全部合格！\r\n";
  auto run = [](std::vector<CheckIssue>* issues = nullptr) {
    TextSink sink;
    clsVerifyPolygonEntity check;
    check.SetReport(&sink);
    check.SetIssues(issues);
    check.CheckFootingIntersections();
    return sink.all;
  };
  // Fewer than two outlines: the closing line.
  EXPECT_EQ(run(), head + none);
  Footing(0, 0, 2000, 2000);
  EXPECT_EQ(run(), head + none);
  // Two footings crossing like a plus sign: no corner inside the other.
  Footing(0, 0, 400, 4000);
  EXPECT_EQ(run(), head + none);
  // A pier standing on a cap: listed first (piers before caps), with its column's number.
  Clean();
  Cap(0, 0, PileDef(400), {-500, 500});
  PierAt(0, 0, 800, 600);
  std::vector<CheckIssue> issues;
  EXPECT_EQ(run(&issues), head + L"柱墩-所在柱编号:1   与承台:1    相交\r\n");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].category, L"多边形校验");
  EXPECT_EQ(issues[0].kind, 3);
}

TEST_F(VerifyOutlines, MainRaftsAtOneLevelWhoseEdgesCross) {
  auto run = [](double heightDifference) {
    TextSink sink;
    clsVerifyPolygonEntity check;
    check.SetReport(&sink);
    check.m_heightDifference = heightDifference;
    check.CheckRaftIntersections();
    return sink.all.find(L"相交\r\n") != std::wstring::npos;
  };
  // Slabs half over each other; the second's bottom and top 600 lower.
  V_qelAppRaft* a = Region(Rect(0, 0, 10000, 10000), 1, -1, 0, 500);
  V_qelAppRaft* b = Region(Rect(5000, 5000, 15000, 15000), 2, -1, 0, 500);
  a->rec.isBGAbs = b->rec.isBGAbs = 1;
  a->rec.BotElevat = -2.0;
  b->rec.BotElevat = -2.6;
  EXPECT_FALSE(run(500));
  EXPECT_TRUE(run(700));
  // Slabs on the same ground without a crossing edge: one wholly inside a larger one, two alike
  // (a copy by (0, 0)), two crossing as a plus sign; a slab 1 m beside it is not.
  struct Case {
    const char* name;
    std::vector<zorPoint2D> second;
    bool reported;
  };
  const Case cases[] = {{"inside", Rect(2000, 2000, 4000, 4000), true},
                        {"alike", Rect(0, 0, 10000, 10000), true},
                        {"by (5000, 0)", Rect(5000, 0, 15000, 10000), true},
                        {"apart", Rect(11000, 0, 20000, 10000), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clean();
    Region(Rect(0, 0, 10000, 10000), 1, -1, 0, 500);
    Region(c.second, 2, -1, 0, 500);
    EXPECT_EQ(run(500), c.reported);
  }
  Clean();
  Region({{-2000, 4000}, {12000, 4000}, {12000, 6000}, {-2000, 6000}}, 1, -1, 0, 500);
  Region({{4000, -2000}, {6000, -2000}, {6000, 12000}, {4000, 12000}}, 2, -1, 0, 500);
  EXPECT_TRUE(run(500));
  // A main slab within a waterproof slab (main raft id −2): left to the edge test.
  Clean();
  Region(Rect(0, 0, 10000, 10000), 1, -2, 0, 500);
  Region(Rect(2000, 2000, 4000, 4000), 2, -1, 0, 500);
  EXPECT_FALSE(run(500));
}

TEST_F(VerifyOutlines, OverlappingPiersBecomeOneThickenedZone) {
  // Upper piers A, B, C of 1000 at x 0, 800, 1600 on one slab: A-B and B-C overlap, A-C do not.
  // Heights 600, 800, 700: one zone of 800 over 2600 × 1000, direction 2 (upward).
  V_qelAppRaft* slab = Region(Rect(-5000, -5000, 10000, 5000), 1, -1, 0, 500);
  slab->rec.BotElevat = -2.0;
  V_qelAppColumn* a = PierAt(0, 0, 1000, 600);
  V_qelAppColumn* b = PierAt(800, 0, 1000, 800);
  V_qelAppColumn* c = PierAt(1600, 0, 1000, 700);
  // A lower pier overlapping C is not merged with the upper ones.
  V_qelAppColumn* lower = PierAt(2300, 0, 1000, 900, 1);
  clsOptimizeZD optimiser;
  optimiser.Run();
  std::vector<V_qelAppRaft*> zones;
  for (V_qelAppRaft* r : GroupMembersAs<V_qelAppRaft>(kKindRaft))
    if (r->rec.GetRegionType() == 2) zones.push_back(r);
  ASSERT_EQ(zones.size(), 1u);
  const V_ClsData_RaftSlab& z = zones[0]->rec;
  EXPECT_EQ(z.thick, 800);
  EXPECT_EQ(z.nDire, 2);
  EXPECT_EQ(z.nMainRaftId, 1);
  EXPECT_EQ(z.nCeng, 1);
  EXPECT_DOUBLE_EQ(z.BotElevat, -2.0 + 0.5);
  EXPECT_NEAR(std::fabs(zones[0]->GetArea()), 2600.0 * 1000.0, 1.0);
  for (V_qelAppColumn* p : {a, b, c}) EXPECT_EQ(p->GetRefEntity(), nullptr);
  EXPECT_NE(lower->GetRefEntity(), nullptr);
}

TEST_F(VerifyOutlines, PiersWithoutASlabStayAndAreListed) {
  V_qelAppColumn* a = PierAt(0, 0, 1000, 600);
  V_qelAppColumn* b = PierAt(800, 0, 1000, 600);
  std::vector<CheckIssue> issues;
  clsOptimizeZD optimiser;
  optimiser.SetIssues(&issues);
  optimiser.Run();
  EXPECT_EQ(optimiser.FailedGroups(), 1);
  EXPECT_NE(a->GetRefEntity(), nullptr);
  EXPECT_NE(b->GetRefEntity(), nullptr);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].memberA, a->Getid());
  EXPECT_EQ(issues[0].memberB, b->Getid());
  EXPECT_EQ(issues[0].category, L"柱墩转加厚区");
}

TEST_F(VerifyOutlines, SubRegionsCutBackToTheirSlab) {
  // Slab 10 m × 10 m; zone 1 half outside (4000 × 2000, 2000 × 2000 inside), zone 2 wholly
  // outside, zone 3 inside, zone 4 outside but for a 500 × 500 sliver (0.25 m²).
  Region(Rect(0, 0, 10000, 10000), 1, -1, 0, 500);
  V_qelAppRaft* half = Region(Rect(8000, 4000, 12000, 6000), 2, 1, 1, 300);
  const w3nUniqueID outside = Region(Rect(12000, 0, 14000, 2000), 3, 1, 1, 300)->Getid();
  V_qelAppRaft* inside = Region(Rect(1000, 1000, 3000, 3000), 4, 1, 1, 300);
  const w3nUniqueID sliver = Region(Rect(9500, 8000, 11500, 8500), 5, 1, 1, 300)->Getid();
  clsOptimizeRaft optimiser;
  optimiser.Run();
  EXPECT_NEAR(std::fabs(half->GetArea()), 2000.0 * 2000.0, 1.0);
  EXPECT_EQ(Db()->GetBlock(outside), nullptr);
  EXPECT_EQ(Db()->GetBlock(sliver), nullptr);
  EXPECT_NEAR(std::fabs(inside->GetArea()), 4.0e6, 1.0);
}

TEST_F(VerifyOutlines, ThickenedZoneMovesToTheSmallestSlabHoldingIt) {
  // A zone attached to the large slab 1 lies wholly in the small slab 2 (inside slab 1 too).
  Region(Rect(0, 0, 20000, 20000), 1, -1, 0, 500);
  V_qelAppRaft* small = Region(Rect(1000, 1000, 5000, 5000), 2, -1, 0, 800);
  small->rec.BotElevat = -3.0;
  V_qelAppRaft* zone = Region(Rect(2000, 2000, 3000, 3000), 3, 1, 1, 300);
  zone->rec.nDire = 1;
  clsOptimizeRaft optimiser;
  optimiser.Run();
  EXPECT_EQ(zone->rec.nMainRaftId, 2);
  EXPECT_DOUBLE_EQ(zone->rec.BotElevat, -3.0 - 0.3);  // a downward zone: slab bottom − thickness
}

TEST_F(VerifyOutlines, OutlinesOfManyPointsAreHandled) {
  // A zone of 1500 points (a circle of radius 2000 about the slab's corner): its quarter inside.
  Region(Rect(0, 0, 10000, 10000), 1, -1, 0, 500);
  std::vector<zorPoint2D> circle;
  for (int k = 0; k < 1500; ++k) {
    const double t = 2 * std::numbers::pi * k / 1500;
    circle.emplace_back(10000 + 2000 * std::cos(t), 10000 + 2000 * std::sin(t));
  }
  V_qelAppRaft* zone = Region(circle, 2, 1, 1, 300);
  clsOptimizeRaft optimiser;
  optimiser.Run();
  // The quarter disc π r² / 4, less what the 5 mm clean-up of the arc's points takes (about
  // 2/3 × 5 mm × the arc length, 0.3 %).
  const double quarter = std::numbers::pi * 2000.0 * 2000.0 / 4;
  EXPECT_NEAR(std::fabs(zone->GetArea()), quarter, 0.01 * quarter);
  EXPECT_NE(Db()->GetBlock(zone->Getid()), nullptr);
}

TEST_F(Verify, ResultGroupsFollowTheKindsAndDeletedMembersDrop) {
  const w3nUniqueID def = PileDef(400);
  V_qelAppPile* p1 = Pile(0, 0, def);
  V_qelAppPile* p2 = Pile(5000, 0, def);
  auto issue = [](const V_qelAppPile* a, int kind, const wchar_t* category, const wchar_t* message) {
    CheckIssue i;
    i.memberA = a->Getid(), i.kind = kind, i.category = category, i.message = message;
    return i;
  };
  g_CheckIssues = {issue(p1, 1, L"桩长较验", L"a"), issue(p2, 1, L"桩间距校验", L"b"), issue(p1, 3, L"多边形校验", L"c"),
                   issue(p2, 1, L"桩长较验", L"d")};
  OpenResultsPanel();
  V_Dlg_VerifyIndex* panel = GetResultsPanel();
  ASSERT_NE(panel, nullptr);
  auto groups = [&]() {
    std::vector<std::wstring> names;
    for (int i = 0; i < panel->m_grid.GetPropertyCount(); ++i) {
      CMFCPropertyGridProperty* g = panel->m_grid.GetProperty(i);
      std::wstring text = g->GetName();
      for (int k = 0; k < g->GetSubItemsCount(); ++k) text += std::wstring(L":") + g->GetSubItem(k)->GetName();
      names.push_back(text);
    }
    return names;
  };
  EXPECT_EQ(groups(), (std::vector<std::wstring>{L"桩长较验:a:b", L"多边形校验:c", L"桩长较验:d"}));
  // The second pile deleted: a click on its row drops its issues, the grid follows.
  Db()->EraseBlock(p2->Getid());
  panel->m_grid.ClickPropertyName(panel->m_grid.GetProperty(0)->GetSubItem(1), CPoint(0, 0));
  EXPECT_EQ(groups(), (std::vector<std::wstring>{L"桩长较验:a", L"多边形校验:c"}));
  EXPECT_EQ(g_CheckIssues.size(), 2u);
  // Closing the panel empties the list.
  CloseResultsPanel();
  EXPECT_EQ(GetResultsPanel(), nullptr);
  EXPECT_TRUE(g_CheckIssues.empty());
}

}  // namespace verify_test
