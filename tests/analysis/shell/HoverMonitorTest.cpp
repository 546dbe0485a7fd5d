// Tooltips of the result view: entities with extended data under the cursor.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/CZiziRedave.h"
#include "fea/CFeaPlate.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "shell/huxInputPointMoniter_Com.h"

namespace {

// Tests draw tagged entities into the current drawing, fill a model with matching members and ask
// the monitor for the tooltip. The extended data usually holds just an index, which the monitor
// resolves through g_pCurModel, while captions depend on g_pDrawer. Both globals are swapped for
// the fixture's objects and put back afterwards, and the shared drawing is reset on both sides.
class HoverMonitor : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing::Current().Reset();
    m_savedModel = g_pCurModel;
    m_savedDrawer = g_pDrawer;
    g_pCurModel = &m_model;
    g_pDrawer = &m_drawer;
  }
  void TearDown() override {
    g_pCurModel = m_savedModel;
    g_pDrawer = m_savedDrawer;
    drawing::Current().Reset();
  }
  // A point entity carrying one extended-data set.
  static std::uint64_t Tagged(const wchar_t* set, std::vector<huxXData> items) {
    std::uint64_t id = 0;
    EXPECT_EQ(GraphicFunc::AddPoint2d(0, 0, &id), 0);
    huxXDataArray a;
    for (const huxXData& x : items) a.Add(x);
    EXPECT_EQ(GraphicFunc::SetXDatasetAt(id, set, a), 0);
    return id;
  }
  // The tooltip for the entities in that order; "<none>" when none is set.
  static std::wstring Hover(std::vector<std::uint64_t> ids) {
    huxInputPoint point(0, 0, huxObjectIDVector(ids.begin(), ids.end()));
    huxInputPointMonitorResult result;
    // The marker separates "no tooltip was set" from "an empty tooltip was set", two outcomes the
    // tests below expect in different cases.
    result.SetTooltipString(L"<none>");
    huxInputPointMoniter_Com monitor;
    EXPECT_EQ(monitor.ShowHoverInfo(point, result), 0);
    return result.GetTooltipString();
  }
  // Appends a raft whose m_nIndex equals its place in the array, the number a qz_Raft entity
  // carries. A mainId of -1 makes a main raft; otherwise it names the lID of the raft this region
  // belongs to. The array keeps the pointer that is returned.
  CRaft* AddRaft(int mainId, int subKind, double thick) {
    CRaft* r = new CRaft();
    r->m_nIndex = static_cast<int>(m_model.m_aRaft.GetSize());
    r->nMainRaftId = mainId;
    r->nCeng = subKind;
    r->thick = thick;
    // Held in square millimetres: 2.5e6 appears as 2.5 m*m in the tooltip.
    r->dArea = 2.5e6;
    r->dBotElevat = -3.0;
    m_model.m_aRaft.Add(r);
    return r;
  }

  CBaseModel m_model;
  CZiziRedave m_drawer;
  CBaseModel* m_savedModel = nullptr;
  CZiziRedave* m_savedDrawer = nullptr;
};

TEST_F(HoverMonitor, ContourValueWithTheCaptionOfTheDrawing) {
  const std::uint64_t value = Tagged(L"qz_zud", {huxXData(12.34)});
  // A drawing kind with no caption, so the rounded number stands alone.
  m_drawer.printer->nDrawKind = 999;
  EXPECT_EQ(Hover({value}), L"12.3");
  const struct {
    int kind;
    const wchar_t* caption;
  } cases[] = {{301, L"基底压力值(kPa)\n"}, {501, L"沉降值(mm)\n"}, {911, L"板弯矩值(kN.m/m)\n"},
               {856, L"筏板配筋面积(cm*cm)\n"}, {811, L""}};
  for (const auto& c : cases) {
    // The same entity is reused throughout: the caption comes from the drawing kind at the moment
    // of hovering and is not stored with the value.
    m_drawer.printer->nDrawKind = c.kind;
    EXPECT_EQ(Hover({value}), std::wstring(c.caption) + L"12.3") << c.kind;
  }
}

TEST_F(HoverMonitor, FirstEntityThatYieldsDecides) {
  AddRaft(-1, 0, 800);
  const std::uint64_t raft = Tagged(L"qz_Raft", {huxXData(0)});
  const std::uint64_t value = Tagged(L"qz_zud", {huxXData(-4.06)});
  const std::uint64_t bare = Tagged(L"something_else", {huxXData(1)});
  // The raft behind the value is ignored, because the first entity already gave a text. -4.06 also
  // shows rounding to one decimal, not truncation.
  EXPECT_EQ(Hover({value, raft}), L"-4.1");
  // An unknown set does not stop the search, so the raft after it is used. Only the first 15
  // characters are compared, up to the thickness.
  EXPECT_EQ(Hover({bare, raft}).substr(0, 15), L"主筏板 FB-1\n厚800mm");
  EXPECT_EQ(Hover({bare}), L"<none>");
  EXPECT_EQ(Hover({}), L"<none>");
}

TEST_F(HoverMonitor, RaftRegionsByKind) {
  CRaft* main = AddRaft(-1, 0, 800);
  // The regions below pass 7 as their main raft id, which is how the thickened one finds the 800
  // to add: 300 + 800 = 1100.
  main->lID = 7;
  AddRaft(7, 1, 0.05);  // thickness below 0.1: an opening
  AddRaft(7, 1, 300);   // thickened by 300 on the 800 raft
  AddRaft(7, 2, 0.0);   // lift-shaft surround
  AddRaft(7, 5, 200);   // other sub-kind
  EXPECT_EQ(Hover({Tagged(L"qz_Raft", {huxXData(1)})}), L"筏板洞口");
  EXPECT_EQ(Hover({Tagged(L"qz_Raft", {huxXData(2)})}),
            L"加厚(mm):300\n总厚(mm):1100\n面积(m*m):2.5\n底标高(m):-3.0\n附加恒载(kPa):0.0\n附加活载(kPa):0.0");
  EXPECT_EQ(Hover({Tagged(L"qz_Raft", {huxXData(3)})}), L"电梯井外圈");
  // The unhandled sub-kind sets an empty tooltip, whereas an index past the end of the array sets
  // none at all.
  EXPECT_EQ(Hover({Tagged(L"qz_Raft", {huxXData(4)})}), L"");
  EXPECT_EQ(Hover({Tagged(L"qz_Raft", {huxXData(99)})}), L"<none>");  // older drawing than the model
}

TEST_F(HoverMonitor, ColumnPierByItsDefinition) {
  CColumn* bare = new CColumn();
  bare->m_nIndex = 0;
  m_model.m_aColumn.Add(bare);
  EXPECT_EQ(Hover({Tagged(L"qz_ColumnPier", {huxXData(0)})}), L"");  // no pier: empty, the search ends

  CColumnPierDef* def = new CColumnPierDef();
  def->x = 1200;
  def->y = 1000;
  def->h = 600;
  def->h1 = 45;
  def->kind = CColumnPierDef::kLower;
  m_model.m_aColumnPierDef.Add(def);
  CColumn* onPier = new CColumn();
  onPier->m_nIndex = 1;
  // Index into the pier definitions, so the definition has to sit at position 0 of its array. The
  // bare column above leaves this field at its default and gets no pier text.
  onPier->m_nPier = 0;
  m_model.m_aColumn.Add(onPier);
  // The column number shown is the index plus one: index 1 reads as 2.
  EXPECT_EQ(Hover({Tagged(L"qz_ColumnPier", {huxXData(1)})}),
            L"下柱墩\n柱编号:2\n长:1200(mm)\n宽:1000(mm)\n高:600(mm)\n坡角:45(度)\n注：长、宽不包括放坡");
}

TEST_F(HoverMonitor, PlateAndPunchingConeTexts) {
  CFeaPlate* plate = new CFeaPlate();
  plate->m_nIndex = 0;
  // Square millimetres again; divided by 1e6 this prints as 1.5000.
  plate->m_dArea = 1.5e6;
  plate->m_dThick = 700;
  plate->m_dBotElev = -2.5;
  m_model.m_aFeaPlate.Add(plate);
  const std::wstring text = Hover({Tagged(L"qz_FeaPlate", {huxXData(0)})});
  // Just the first three lines and the last one are compared, so text between them may change
  // without failing here. 38 characters reach exactly through the thickness line.
  EXPECT_EQ(text.substr(0, 38), L"板元 No.1\n面积 1.5000 [m*m]\n计算厚度 700 [mm]\n");
  // The elevation is padded to eight characters, hence the three spaces before -2.50; with the
  // label that makes 11.
  EXPECT_EQ(text.substr(text.size() - 11), L"底标高   -2.50");
  // These cone sets carry no items: the name of the set alone decides the text.
  EXPECT_EQ(Hover({Tagged(L"qz_ljjm", {})}), L"冲切锥体临界截面");
  EXPECT_EQ(Hover({Tagged(L"qz_fbxjx_bot", {})}), L"冲切锥与筏板底面的相交线");
  // Item 0 does not appear in the text; items 1 and 2 supply the width and the height.
  EXPECT_EQ(Hover({Tagged(L"qz_DujiLiang_L", {huxXData(0), huxXData(400), huxXData(900)})}),
            L"独基梁\n宽度 400 [mm]\n高度 900 [mm]");
}

}  // namespace
