// Hover information of the audit drawing: entities tagged as the drawing routines tag them, the
// model built in memory.
#include "AuditFixture.h"
#include "ui/JcAudit_Draw.h"

#include "display/JCBaseLayer.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "members/JCRaft.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <numbers>

namespace {

struct AuditHover : ::testing::Test {
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    monitor.SetModel(&model);
  }
  void TearDown() override { GraphicFunc::ClearCurrentMdl(); }
  JCBaseModel& base() { return *model.GetBaseModel(); }
  // A circle carrying the given extended-data sets, each with its integer values.
  std::uint64_t Entity(std::initializer_list<std::pair<const wchar_t*, std::vector<double>>> sets) {
    std::uint64_t id = 0;
    GraphicFunc::AddCircle2d(0, 0, 100, &id);
    for (const auto& [name, values] : sets) {
      huxXDataArray items;
      for (double v : values) items.Add(v == static_cast<int>(v) ? huxXData(static_cast<int>(v)) : huxXData(v));
      GraphicFunc::SetXDatasetAt(id, name, items);
    }
    return id;
  }
  // The tooltip for the entities under the cursor, topmost first; "<none>" when none is set.
  std::wstring Hover(std::initializer_list<std::uint64_t> ids) {
    huxObjectIDVector picked;
    for (std::uint64_t id : ids) picked.push_back(id);
    huxInputPoint point(0, 0, picked);
    huxInputPointMonitorResult result;
    result.SetTooltipString(L"<none>");
    EXPECT_EQ(monitor.ShowHoverInfo(point, result), 0);
    return result.GetTooltipString();
  }
  JCPile& AddPile(double top, double length) {
    auto* def = new JCPileDef;
    def->m_nB = 600;
    def->m_nMeans = 2;
    base().m_PileDefArray.Add(def);
    auto* p = new JCPile;
    p->SetJCModel(&model);
    p->SetIndex(static_cast<int>(base().m_PileArray.GetSize()));
    p->m_nDef = static_cast<int>(base().m_PileDefArray.GetSize()) - 1;
    p->m_dTopZ = top;
    p->m_dLength = length;
    base().m_PileArray.Add(p);
    return *p;
  }

  AuditProject project;
  JCAuditModel model;
  huxInputPointMoniter_JcAudit monitor;
};

TEST_F(AuditHover, PileShowsItsBottomElevation) {
  AddPile(-2.0, 12.0);
  const std::wstring text = Hover({Entity({{L"qz_Pile", {0}}})});
  EXPECT_EQ(text, L"桩 ZH-1\n水下冲(钻)孔桩\n桩长12.0m\n桩径600mm\n桩顶标高-2.0m\n桩底标高-14.0m");
}

// The pile as the audit drawing draws it, the cursor on its circle through the host's hover call.
TEST_F(AuditHover, DrawnPileUnderTheCursor) {
  JCPile& p = AddPile(-2.0, 12.0);
  p.SetLocalPos(1000.0, 0.0);
  p.CalcuPilePos(0);
  JcAudit_Draw drawer;
  drawer.m_pLayer->Initialize();
  p.DrawPile(&drawer);
  ASSERT_EQ(monitor.Enable(0), 0);
  const std::wstring text = huxInputPointMoniter::NotifyHover(1300.0, 0.0, 10.0);
  monitor.Disable();
  EXPECT_EQ(text.substr(text.rfind(L'\n') + 1), L"桩底标高-14.0m") << text;
}

TEST_F(AuditHover, ScanOrderAndWhatStopsIt) {
  AddPile(-2.0, 12.0);
  const std::uint64_t pile = Entity({{L"qz_Pile", {0}}});
  // A contour value wins over a member tag on the same entity.
  EXPECT_EQ(Hover({Entity({{L"qz_zud", {12.34}}, {L"qz_Pile", {0}}})}), L"12.3");
  // An empty plan set passes its entity over, member tag and all; an untagged entity too.
  const std::uint64_t emptyPlan = Entity({{L"STPLAN", {}}, {L"qz_ljjm", {}}});
  const std::uint64_t bare = Entity({});
  EXPECT_EQ(Hover({emptyPlan, bare, pile}).substr(0, 7), L"桩 ZH-1\n");
  EXPECT_EQ(Hover({emptyPlan, bare}), L"<none>");
  // A waterproof-slab region of the raft list ends the scan with its own text; a raft sub-region
  // of an unnamed sub-kind ends it with an empty one.
  auto* raft = new JCRaft();
  raft->m_nParentID = 0;
  raft->m_dThick = 200.0;
  raft->m_nCeng = 4;
  base().m_RaftArray.Add(raft);
  EXPECT_EQ(Hover({Entity({{L"qz_Raft", {0}}}), pile}), L"");
  raft->m_nParentID = -1;
  raft->m_dArea = 196.0e6;
  raft->m_dBotElev = -1.5;
  EXPECT_EQ(Hover({Entity({{L"qz_Raft", {0}}}), pile}), L"主筏板 FB-1\n厚200mm\n面积196.0m*m\n底标高-1.5m");
  // A column without a pier definition sets an empty text; the plan column its own.
  auto* def = new JCColumnDef;
  def->GetColSect().SetShapeValue(1, 500, 600, 0, 0, 0, 0, 0, 0, 0, 0);
  base().m_ColumnDefArray.Add(def);
  auto* c = new JCColumn();
  c->SetJCModel(&model);
  c->SetIndex(0);
  c->SetDefID(0);
  c->SetAngle(std::numbers::pi / 2);
  base().m_ColumnArray.Add(c);
  EXPECT_EQ(Hover({Entity({{L"qz_ColumnPier", {0}}}), pile}), L"");
  EXPECT_EQ(Hover({Entity({{L"STPLAN", {11, 1}}})}),
            L"柱编号:1\n沿轴偏心(mm):0\n偏轴偏心(mm):0\n轴转角(度):90\n截面(mm):矩形 B*H 500*600mm\n");
  EXPECT_EQ(Hover({Entity({{L"qz_fbxjx_bot", {}}})}), L"冲切锥与筏板底面的相交线");
  // Plan wall 1: its number and the thickness of its definition.
  auto* wallDef = new JCShearWallDef;
  wallDef->m_nW = 240;
  base().m_ShearWallDefArray.Add(wallDef);
  auto* wall = new JCShearWall();
  wall->SetJCModel(&model);
  wall->SetIndex(0);
  wall->SetDefID(0);
  base().m_ShearWallArray.Add(wall);
  EXPECT_EQ(Hover({Entity({{L"STPLAN", {1, 1}}})}), L"墙编号:1\n厚mm:240");
}

}  // namespace
