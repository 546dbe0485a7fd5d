// The audit drawing: titles, progress range, rounding offsets, and the zoom to the member of an
// activated finding per member kind.
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "JcAuditInterface.h"
#include "JcItem.h"
#include "ui/JcAudit_Draw.h"

#include "display/JCBaseLayer.h"
#include "display/JCBasePrinter.h"
#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/KovStPlan.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "members/JCDuji.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "members/JCRaft.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "members/JCTiaoji.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// An outline on a layer of the drawer, tagged with a set whose item 0 is the stored id.
void AddTagged(const JcAudit_Draw& drawer, int layer, const wchar_t* key, int id) {
  // The layer is made current before the circle is added so that the circle lands on it. The
  // selection tells members apart by layer as well as by key.
  GraphicFunc::SetCurrentLayer(drawer.m_pLayer->m_hLayer[layer]);
  std::uint64_t entity = 0;
  // The circle's centre depends on the id alone (id 4 lies at x = 4000), so entities with the same
  // id on different layers coincide. A failed ASSERT leaves this helper, not the calling test, and
  // the entity then stays untagged.
  ASSERT_EQ(GraphicFunc::AddCircle2d(1000.0 * id, 0.0, 200.0, &entity), 0);
  huxXDataArray data;
  data.Add(huxXData(id, huxXData::kInt));
  GraphicFunc::SetXDatasetAt(entity, key, data);
}

// Gives a test a fresh drawing that holds plan column 3 and an initialised set of audit layers,
// and counts through the log what a selection zooms to.
struct DrawFixture : ::testing::Test {
  void SetUp() override {
    // The current drawing is shared between tests. Entities left by an earlier one would be
    // counted by Zooms.
    GraphicFunc::ClearCurrentMdl();
    // Column 3 of the superstructure plan on "砼柱", tagged by the plan library.
    stpPlanMember column;
    column.kind = 11;
    column.number = 3;
    column.x = {0, 500, 500, 0};
    column.y = {0, 0, 500, 500};
    // The members have to be set before DrawPlanBase, which is not passed them and draws what is
    // stored.
    SetPlanMembers({column});
    stpPlanDrawMode mode;
    mode.SetToPredefinedMode(3);
    DrawPlanBase(mode, 3);
    // AddTagged reads the layer handles from m_pLayer, so the layers are initialised before a test
    // body runs.
    drawer.m_pLayer->Initialize();
  }
  void TearDown() override {
    // The plan members are stored outside the fixture, so column 3 would otherwise still be there
    // for the next test.
    SetPlanMembers({});
    GraphicFunc::ClearCurrentMdl();
  }
  // Returns how many entities the selection zoomed to, read back from the view's log line, or 0
  // when no such line was written.
  int Zooms(int number, int kind) {
    // The log keeps growing over the calls of one test. Without this mark a selection that finds
    // nothing would report the count of an earlier one.
    const size_t before = project.Log().size();
    SelectAuditMember(&drawer, number, kind);
    std::vector<std::wstring> tail(project.Log().begin() + static_cast<long>(before), project.Log().end());
    // The prefix is 15 characters long, so "[view] zoom to 3 entities" leaves "3 entities", from
    // which stoi takes 3. The "zoom by scale" line does not match it.
    for (const std::wstring& l : tail)
      if (l.rfind(L"[view] zoom to ", 0) == 0) return std::stoi(l.substr(15));
    return 0;
  }
  AuditProject project;
  JcAudit_Draw drawer;
};

}  // namespace

// Plan columns are compared by their own number, with no offset of one as for stored ids: number 3
// finds column 3. Finding kinds 9 and 13 both lead to the plan member of kind 11.
TEST_F(DrawFixture, ColumnsAndPiersZoomToThePlanColumnAtScaleOneFifth) {
  for (int kind : {9, 13}) {
    EXPECT_EQ(Zooms(3, kind), 1) << kind;
    // The scale is logged after the entity count, so it is the last line.
    EXPECT_EQ(project.Log().back(), L"[view] zoom by scale 0.2") << kind;
  }
  EXPECT_EQ(Zooms(2, 13), 0);  // no plan column 2
  EXPECT_EQ(Zooms(3, 14), 0);  // walls are not columns
}

TEST_F(DrawFixture, KindsFindTheirLayersOnly) {
  using L = JCBaseLayer;
  AddTagged(drawer, L::kPileOutDais, L"qz_Pile", 0);
  AddTagged(drawer, L::kPileInDais, L"qz_Pile", 0);
  AddTagged(drawer, L::kAnchor, L"qz_Pile", 0);
  AddTagged(drawer, L::kPileOutDais, L"qz_Pile", 1);
  // Raft and waterproof slab share the key and here also the id 0, so the layer alone separates
  // kinds 4 and 5. A search by key only would give 2 for both.
  AddTagged(drawer, L::kRaft, L"qz_Raft", 0);
  AddTagged(drawer, L::kFsb, L"qz_Raft", 0);
  AddTagged(drawer, L::kDuji, L"qz_Duji", 4);
  // Stored id + 1 is the finding's member number.
  EXPECT_EQ(Zooms(1, 7), 3);  // a pile on any of its three layers
  EXPECT_EQ(project.Log().back(), L"[view] zoom by scale 0.2");
  EXPECT_EQ(Zooms(2, 7), 1);
  EXPECT_EQ(Zooms(1, 5), 1);  // waterproof slabs only on "防水板"
  EXPECT_EQ(Zooms(1, 4), 1);
  EXPECT_EQ(project.Log().back(), L"[view] zoom by scale 0.8");
  EXPECT_EQ(Zooms(5, 1), 1);
  EXPECT_EQ(project.Log().back(), L"[view] zoom by scale 0.5");
  EXPECT_EQ(Zooms(5, 2), 0);  // beam-type footings carry their own key
  EXPECT_EQ(Zooms(0, 7), 0);  // number 0 compares with -1
  EXPECT_EQ(Zooms(-1, 7), 0);
  // Entities with stored id 0 exist on several layers, so the zeros come from the kind and not
  // from a missing number.
  for (int kind : {0, 15, 18}) EXPECT_EQ(Zooms(1, kind), 0) << kind;
  EXPECT_EQ(Zooms(1, 11), 0);  // the audit draws no FEA members
  EXPECT_EQ(Zooms(1, 12), 0);
}

TEST(AuditDraw, PlanWallsAreTheWallFacesAndAreFoundAsKindFourteen) {
  AuditProject project;
  GraphicFunc::ClearCurrentMdl();
  JCAuditModel model;
  JCBaseModel& base = *model.GetBaseModel();
  auto* def = new JCShearWallDef;
  def->m_nW = 240;
  base.m_ShearWallDefArray.Add(def);
  auto* wall = new JCShearWall;
  wall->SetJCModel(&model);
  wall->SetDefID(0);
  geLine2d axis(gePoint2d(0, 0), gePoint2d(3000, 0));
  wall->SetLine(axis);
  base.m_ShearWallArray.Add(wall);
  JcAudit_Draw drawer;
  // The model is attached before DrawUpperPlan, which builds the plan members from its walls.
  drawer.SetJCModel(&model);
  drawer.m_pPrinter->SetOption_JcAuditAll();
  EXPECT_EQ(DrawUpperPlan(drawer), 0);
  ASSERT_EQ(GetPlanMembers().size(), 1u);
  const stpPlanMember& m = GetPlanMembers()[0];
  EXPECT_EQ(m.kind, 1);
  // The wall at index 0 becomes plan member 1, the number selected below. Its plan kind is 1,
  // while a finding names it by kind 14.
  EXPECT_EQ(m.number, 1);
  // 240 mm thick: the faces 120 mm each side of the axis.
  EXPECT_EQ(m.x, (std::vector<double>{0, 3000, 3000, 0}));
  // The corners run along the +120 face from x = 0 to 3000 and back along the −120 face, which
  // closes the outline without crossing.
  EXPECT_EQ(m.y, (std::vector<double>{120, 120, -120, -120}));
  drawer.m_pLayer->Initialize();
  SelectAuditMember(&drawer, 1, 14);
  EXPECT_EQ(project.Log().back(), L"[view] zoom by scale 0.8");
  // A successful selection logs the count and then the scale, so the count is the last line but
  // one.
  EXPECT_EQ(project.Log()[project.Log().size() - 2], L"[view] zoom to 1 entities");
  SetPlanMembers({});
  GraphicFunc::ClearCurrentMdl();
}

TEST(AuditDraw, RedrawClearsTheViewDrawsTheKindAndBindsANewHoverMonitor) {
  AuditProject project;
  GraphicFunc::ClearCurrentMdl();
  std::uint64_t stale = 0;
  // Stands for an earlier drawing. Its id is kept to check that the redraw removed it.
  GraphicFunc::AddCircle2d(0, 0, 1, &stale);
  JCAuditModel model;
  JCBaseModel& base = *model.GetBaseModel();
  auto* def = new JCPileDef;
  def->m_nB = 600;
  base.m_PileDefArray.Add(def);
  auto* pile = new JCPile;
  pile->SetJCModel(&model);
  pile->SetIndex(0);
  pile->m_nDef = 0;
  pile->m_bCircle = 1;
  pile->m_ptCenter = gePoint2d(1000, 2000);
  base.m_PileArray.Add(pile);
  JcAudit_Draw drawer;
  drawer.SetJCModel(&model);
  drawer.m_pPrinter->SetOption_JcAuditPile();
  RedrawAuditView(&drawer);
  huxSelection all;
  GraphicFunc::FilterEntities(huxCondition(), all);
  EXPECT_FALSE(all.Contains(stale));  // the former drawing is gone
  huxSelection texts;
  GraphicFunc::FilterEntities(hucEntIsA(huxMText::Desc()), texts);
  // The title is the one huxMText in the view, so the pile number must be another entity type. The
  // ASSERT guards the access to texts[0].
  ASSERT_EQ(texts.size(), 1u);
  huxText title;
  ASSERT_EQ(GraphicFunc::GetTypedEntAt(texts[0], title), 0);
  EXPECT_EQ(title.GetTextString(), L"桩校审");
  EXPECT_EQ(title.GetAlignMode(), 49);
  EXPECT_DOUBLE_EQ(title.GetHeight(), 750.0);  // 1.5 × the text height 500
  // Pile 1's outline and its number, tagged with its stored id 0.
  SelectAuditMember(&drawer, 1, 7);
  EXPECT_EQ(project.Log()[project.Log().size() - 2], L"[view] zoom to 2 entities");
  const std::vector<std::wstring> bars = {L"[progress] 正在绘图", L"[progress] 正在绘制桩"};
  for (const std::wstring& b : bars) EXPECT_NE(std::find(project.Log().begin(), project.Log().end(), b), project.Log().end()) << b;
  ASSERT_NE(GetAuditHoverMonitor(), nullptr);
  EXPECT_EQ(GetAuditHoverMonitor()->GetModel(), &model);
  // The monitor is reached through a global accessor and points to the local model, so it has to
  // go before the model does.
  DeleteHoverMonitor();
  GraphicFunc::ClearCurrentMdl();
}

TEST(AuditDraw, RoundingOffsetsFollowTheRoundingDigit) {
  JcAudit_Draw drawer;  // decimals 1, 2, 2, 1
  struct Case {
    int r;
    double expected[4];
  } cases[] = {{4, {0.01, 0.001, 0.001, 0.01}}, {5, {0, 0, 0, 0}}, {0, {0.05, 0.005, 0.005, 0.05}}};
  // The expected values follow (5 − r) × 10^−(d + 1) for d decimals: r = 4 with d = 1 gives 1 ×
  // 0.01, r = 0 with d = 2 gives 5 × 0.001, and r = 5 gives no offset.
  for (const Case& c : cases) {
    ComputeRoundingOffsets(drawer, c.r);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(drawer.m_dRoundOffset[k], c.expected[k], 1e-15) << c.r << " " << k;
  }
}

TEST(AuditDraw, ProgressRangeCountsFootingsTwiceAndNeverFallsBelowOneHundred) {
  JCBaseModel model;
  EXPECT_EQ(AuditRedrawProgressRange(model), 100);
  for (int i = 0; i < 30; ++i) model.m_DujiArray.Add(new JCDuji);
  EXPECT_EQ(AuditRedrawProgressRange(model), 100);  // 60
  // The footings add up to 80, and 2 × 80 = 160 passes the lower limit of 100.
  for (int i = 0; i < 50; ++i) model.m_DujiArray.Add(new JCDuji);
  EXPECT_EQ(AuditRedrawProgressRange(model), 160);
  model.m_TiaojiArray.Add(new JCTiaoji);
  model.m_RaftArray.Add(new JCRaft);
  // The strip footing and the raft count once: 160 + 1 + 1.
  EXPECT_EQ(AuditRedrawProgressRange(model), 162);
}

TEST(AuditDraw, TitlesByDrawKindAndTheCountsOfAllKinds) {
  JcAudit_Draw drawer;
  JCBaseModel model;
  drawer.SetJCModel(nullptr);
  drawer.m_pPrinter->SetOption_JcAuditAll();
  // Without a model every count is zero; the title still has three lines.
  EXPECT_EQ(AuditTitleText(drawer),
            L"所有基础校审\\P主筏板 0，加厚区 0，洞口 0，承台桩 0，非承台桩 0\\P承台 0，地基梁 0，拉梁 0，条形基础 0，独立基础 0");
  const struct {
    void (JCBasePrinter::*preset)();
    const wchar_t* title;
  } kinds[] = {{&JCBasePrinter::SetOption_JcAuditDuji, L"独立基础校审"},
               {&JCBasePrinter::SetOption_JcAuditDiliang, L"地基梁校审"},
               {&JCBasePrinter::SetOption_JcAuditRaft, L"筏板校审"},
               {&JCBasePrinter::SetOption_JcAuditFsb, L"防水板校审"},
               {&JCBasePrinter::SetOption_JcAuditDais, L"桩基承台校审"},
               {&JCBasePrinter::SetOption_JcAuditPile, L"桩校审"},
               {&JCBasePrinter::SetOption_JcAuditTiaoji, L"砌体条基校审"},
               {&JCBasePrinter::SetOption_JcAuditColPier, L"柱墩校审"},
               {&JCBasePrinter::SetOption_JcAuditLaliang, L"拉梁校审"}};
  // The presets are applied one after another to the same printer, so a flag left over from the
  // one before would show as a wrong title. These titles have no count lines.
  for (const auto& k : kinds) {
    (drawer.m_pPrinter->*k.preset)();
    EXPECT_EQ(AuditTitleText(drawer), k.title);
  }
  // A preset that is not an audit kind gives an empty title.
  drawer.m_pPrinter->SetOption_BaseModel();
  EXPECT_EQ(AuditTitleText(drawer), L"");
}

TEST(AuditDraw, PlanHideMaskFollowsThePlanColumnAndWallFlags) {
  JcAudit_Draw drawer;
  JCBasePrinter& p = *drawer.m_pPrinter;
  p.SetOption_JcAuditPile();
  // The call counter runs on across tests, so only differences from this value are compared.
  const int calls = PlanBaseCalls();
  EXPECT_EQ(DrawUpperPlan(drawer), 0);
  EXPECT_EQ(PlanBaseCalls(), calls + 1);
  p.m_bWall = 0;
  // The result is a mask of what is hidden: walls off sets 4. The plan is still drawn, which is
  // the second call counted at the end.
  EXPECT_EQ(DrawUpperPlan(drawer), 4);
  p.m_bPlanBase = 0;
  p.m_bColumn = 0;
  // m_bWall is still 0 from above, so all three bits are set, 1 + 2 + 4. DrawPlanBase is then
  // skipped and the counter stays at two calls.
  EXPECT_EQ(DrawUpperPlan(drawer), 7);  // nothing to draw
  EXPECT_EQ(PlanBaseCalls(), calls + 2);
}

TEST(AuditDraw, ClauseColours) {
  const struct {
    int clauseClass;
    uint32_t colour;
  } cases[] = {{0, 0}, {1, 255}, {2, 255}, {3, 255}, {4, 8421631}, {5, 8421631}, {6, 0}};
  // Classes 1 to 3 share one colour and 4 and 5 another. The values on either side, 0 and 6, give
  // 0.
  for (const auto& c : cases) EXPECT_EQ(GetClauseColour(c.clauseClass), c.colour) << c.clauseClass;
}

TEST(AuditDraw, RefindWithoutContextOrDrawerDoesNothing) {
  AuditProject project;
  JcAuditInterface::ShowResult_JcCom_Refind();
  // The shorter prefix covers both the "zoom to" and the "zoom by scale" lines.
  for (const std::wstring& l : project.Log()) EXPECT_EQ(l.rfind(L"[view] zoom", 0), std::wstring::npos) << l;
}

TEST(AuditDraw, ANewDrawerReplacesTheOldOneAndItsHoverMonitor) {
  JCZiziRedave* first = CreateAuditDrawer();
  ASSERT_NE(GetAuditHoverMonitor(), nullptr);
  EXPECT_TRUE(GetAuditHoverMonitor()->IsEnabled());
  // The first drawer is replaced here, so its pointer must not be dereferenced from now on.
  JCZiziRedave* second = CreateAuditDrawer();
  EXPECT_EQ(GetAuditDrawer(), second);
  EXPECT_NE(dynamic_cast<JcAudit_Draw*>(second), nullptr);
  (void)first;
  // A count of one shows that the first drawer's monitor was disabled and not merely replaced as
  // the current one.
  EXPECT_EQ(huxInputPointMoniter::EnabledCount(), 1);
  // Destroying the drawer takes its monitor with it, which leaves no global state for later tests.
  DestroyAuditDrawer();
  EXPECT_EQ(GetAuditDrawer(), nullptr);
  EXPECT_EQ(GetAuditHoverMonitor(), nullptr);
  EXPECT_EQ(huxInputPointMoniter::EnabledCount(), 0);
}
