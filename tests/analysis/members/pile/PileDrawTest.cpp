// Piles on the result drawing and the capacity-weighted centroid of picked piles.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <string>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "drawing/CZiziRedave.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxColor.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "shell/PileCentroidCommand.h"
#include "members/pile/PileCentroid.h"
#include "model/CLoadComb.h"
#include "winapi/Headless.h"

namespace {

// Entities store only a layer id, so the tests resolve it to a name before comparing; the layer
// name is how a failed check is told from a passed one.
std::wstring PileLayerName(std::uint64_t id) {
  huxLayer layer;
  GraphicFunc::GetLayerAt(id, layer);
  return layer.GetName();
}

// Returns copies, so a list taken earlier stays usable after the next Draw has cleared the
// drawing. Outlines are left out; an empty result means no label was written.
std::vector<drawing::Entity> PileTexts() {
  std::vector<drawing::Entity> out;
  for (const auto& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Text || e.kind == huxEntityKind::MText) out.push_back(e);
  return out;
}

// Replaces the whole list; an empty initializer leaves an empty list, which stands for "no
// combinations of this kind".
void SetList(CArray<int, int>& list, std::initializer_list<int> v) {
  list.RemoveAll();
  for (int c : v) list.Add(c);
}

// Fixture with one pile type and one load case (101). Drawing goes through the global g_pDrawer
// and the current drawing, so the state here is shared with whatever the pile code reads globally.
class PileDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphicFunc::ClearCurrentMdl();
    g_pDrawer = &drawer;
    drawer.printer->bRaftPile = drawer.printer->bDaisPile = 1;
    def = new CPileDef;
    def->B = 600;
    def->means = 2;
    // F1 is the compressive and F2 the uplift capacity in kN; the labels quote them in brackets as
    // 3000.0 and 800.0.
    def->F1 = 3000;
    def->F2 = 800;
    m().m_aPileDef.Add(def);
    AddCases(m(), {101});
  }
  void TearDown() override {
    // The drawer is a member of the fixture and dies with it, so the global pointer is reset
    // first. The combination lists are global too and would carry over into the next test.
    g_pDrawer = nullptr;
    g_CombKindLists = CCombKindLists();
    GraphicFunc::ClearCurrentMdl();
  }
  CBaseModel& m() { return scope.M(); }
  // Adds a round pile of type 0 whose single case result matches the single load case; n is in kN,
  // compression positive. The model's array owns the pile, so the returned pointer is dead after
  // m_aPile.DeepRemoveAll().
  CPile* AddPile(double x, double y, double n) {
    CPile* p = new CPile;
    // Read before the Add below, so the number equals the slot the pile will take.
    p->m_nIndex = static_cast<int>(m().m_aPile.GetSize());
    p->m_nDef = 0;
    p->m_pt = gePoint2d(x, y);
    p->m_bArc = 1;
    CPileResult* r = new CPileResult;
    r->dValue[0] = n;
    p->m_aCaseResult.Add(r);
    m().m_aPile.Add(p);
    return p;
  }
  // Starts from an empty drawing so that PileTexts sees the labels of this one pile only. Tests
  // that need several piles in one drawing call p->Draw directly.
  void Draw(const CPile& p, int kind) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    p.Draw(&drawer);
  }
  MainModelScope scope;
  CZiziRedave drawer;
  CPileDef* def = nullptr;
};

// The seventh pile has index 6: the label counts from 1 (ZH-7) while the outline's data keeps the
// index 6. Each chosen line starts with \P, the MText paragraph break, so the text opens with one.
TEST_F(PileDrawing, LabelBlockTakesTheChosenLines) {
  for (int i = 0; i < 7; ++i) AddPile(1000.0 * i, 0, 0);
  drawer.printer->nPileLabels = 0x2 | 0x40;
  Draw(*m().m_aPile[6], 101);
  const auto texts = PileTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"\\PZH-7\\P竖向承载力3000kN");
  EXPECT_EQ(PileLayerName(texts[0].layer), L"计算结果2");
  // The outline carries the pile number.
  bool tagged = false;
  for (const auto& e : drawing::Current().entities)
    if (e.kind == huxEntityKind::Circle) tagged = e.xdata.count(L"qz_Pile") == 1 && e.xdata.at(L"qz_Pile")[0].Int() == 6;
  EXPECT_TRUE(tagged);
  // A negative code is the post-grouted variant of the same method: -2 gives the name of 2 plus
  // the suffix in brackets.
  def->means = -2;
  drawer.printer->nPileLabels = 0x4;
  Draw(*m().m_aPile[0], 101);
  EXPECT_EQ(PileTexts().at(0).text, L"\\P水下冲(钻)孔桩(采用后注浆技术)");
}

// A reaction of 3500 exceeds Ra = 3000 yet passes, since the limit is 3600; 3700 fails. The
// bracket shows Ra without the factor 1.2, and the number in parentheses is the combination index
// plus 1.
TEST_F(PileDrawing, ChecksAgainstTheCapacities) {
  // Kind 307, Chinese codes: Nk,max <= 1.2·Ra = 3600.
  AddComb(m(), 2, {1.0});
  AddComb(m(), 2, {0.5});
  AddComb(m(), 2, {0.25});
  SetList(g_CombKindLists.StandNonSeismicCombs, {0, 1});
  // Only this list holds index 2, so the "(3)" expected from kind 310 shows that it searches
  // StandCombs, while kind 307 searches the non-seismic list.
  SetList(g_CombKindLists.StandCombs, {0, 1, 2});
  struct {
    double n;
    const wchar_t* layer;
    const wchar_t* text;
  } cases[] = {{3700, L"不符合要求的计算结果", L"3700.0(1)\\P[3000.0]"}, {3500, L"计算结果1", L"3500.0(1)\\P[3000.0]"}};
  for (const auto& c : cases) {
    // Frees the pile of the previous pass, so the new one is again pile 0.
    m().m_aPile.DeepRemoveAll();
    CPile* p = AddPile(0, 0, c.n);
    Draw(*p, 307);
    const auto texts = PileTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(PileLayerName(texts[0].layer), c.layer) << c.n;
    // Kind 310: all reactions positive → 0 with the last combination, never failing.
    Draw(*p, 310);
    ASSERT_EQ(PileTexts().size(), 1u);
    EXPECT_EQ(PileTexts()[0].text, L"0.0(3)\\P[800.0+0.0]");
    EXPECT_EQ(PileLayerName(PileTexts()[0].layer), L"计算结果1");
  }
  // An uplift of 3600 against F2 + G = 800 + 0 fails.
  m().m_aPile.DeepRemoveAll();
  // The combinations give -3600, -1800 and -900, so the first governs; the uplift is printed as a
  // positive number. No length is set, so the weight term G is 0.0.
  CPile* p = AddPile(0, 0, -3600);
  Draw(*p, 310);
  EXPECT_EQ(PileTexts().at(0).text, L"3600.0(1)\\P[800.0+0.0]");
  EXPECT_EQ(PileLayerName(PileTexts().at(0).layer), L"不符合要求的计算结果");
  // No combinations listed: nothing but the outline.
  SetList(g_CombKindLists.StandNonSeismicCombs, {});
  Draw(*p, 307);
  EXPECT_TRUE(PileTexts().empty());
}

// Reaction 0.3 is still printed, but in colour 12 of the configured table. The pile is given no
// owner, so kinds 918 to 920 write no text for it.
TEST_F(PileDrawing, SmallReactionInTheLowValueColourAndSlabKindsOnlyForSlabPiles) {
  AddComb(m(), 1, {1.0});
  SetList(g_CombKindLists.BasicCombs, {0});
  CPile* p = AddPile(0, 0, 0.3);
  drawer.targetCombKind = 1;
  Draw(*p, 317);
  ASSERT_EQ(PileTexts().size(), 1u);
  EXPECT_EQ(PileTexts()[0].text, L"0.3\\P(1)");
  EXPECT_EQ(PileTexts()[0].color, huxColor::ColorCFG[12]);
  for (int kind : {918, 919, 920}) {
    Draw(*p, kind);
    EXPECT_TRUE(PileTexts().empty()) << kind;
  }
}

// Weights are the F1 values: x = (2000·0 + 1000·3000) / 3000 = 1000, whereas equal weights would
// give 1500.
TEST_F(PileDrawing, CentroidOfPickedPilesWeightedByCapacity) {
  def->F1 = 2000;
  CPileDef* small = new CPileDef;
  small->B = 600;
  small->F1 = 1000;
  m().m_aPileDef.Add(small);
  CPile* a = AddPile(0, 0, 0);
  CPile* b = AddPile(3000, 0, 0);
  b->m_nDef = 1;
  gePoint2d c;
  ASSERT_EQ(CalcuPileCentroid(m(), {a, b}, c), 1);
  EXPECT_NEAR(c.x, 1000, 1e-9);
  EXPECT_NEAR(c.y, 0, 1e-9);
  // Through the command: outlines and numbers on the pile layer, both piles' outline and the first's
  // number picked; the first pile counts once.
  drawer.printer->bPileNum = 1;
  drawer.printer->nDrawKind = 704;
  BindRun(drawer);
  // Both piles go into the same drawing, hence the direct calls instead of the fixture's Draw,
  // which would erase the first pile.
  a->Draw(&drawer);
  BindRun(drawer);
  b->Draw(&drawer);
  std::wstring answer;
  bool secondTaken = false;
  // Picks every tagged entity of pile 0 but only the first of pile 1. If the outline and number of
  // pile 0 counted separately, the centroid would move to 1000·3000 / 5000 = 600 instead of 1000.
  for (const auto& e : drawing::Current().entities) {
    if (e.xdata.count(L"qz_Pile") == 0) continue;
    const bool second = e.xdata.at(L"qz_Pile")[0].Int() == 1;
    if (second && secondTaken) continue;
    secondTaken = secondTaken || second;
    answer += std::to_wstring(e.id) + L" ";
  }
  // The scripted answer has to be queued before the command runs, because the command asks for its
  // pick while running.
  headless::PushAnswer(headless::Kind::Pick, answer);
  PileGroupCentroidCommand();
  std::vector<std::wstring> marks;
  // rfind with position 0 is a prefix test; it separates the centroid mark from the pile numbers,
  // which are texts as well.
  for (const auto& t : PileTexts())
    if (t.text.rfind(L"桩重心", 0) == 0) marks.push_back(t.text);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0], L"桩重心1000,0mm");
  // Every capacity 0: no mark.
  def->F1 = small->F1 = 0;
  // With all weights zero there is nothing to divide by, and the function reports this by
  // returning 0.
  EXPECT_EQ(CalcuPileCentroid(m(), {a, b}, c), 0);
}

}  // namespace

namespace {

// JGJ 94-2008 5.2.1 checks each pile of a cap against its own R: two D400 piles (R 800) of 850 kN and two
// D600 piles (R 1500) of 1000 kN. The D400 mean 850 > 800 fails although the largest R, 1500, would pass
// it; 850/800 = 1.06 governs both the mean and the largest (1000/1500 = 0.67), shown against its R 800.
TEST_F(PileDrawing, CapPilesOfTwoSizesEachAgainstItsOwnCapacity) {
  def->B = 400;
  def->F1 = 800;
  CPileDef* large = new CPileDef;
  large->B = 600;
  large->means = 2;
  large->F1 = 1500;
  m().m_aPileDef.Add(large);
  AddComb(m(), 2, {1.0});
  SetList(g_CombKindLists.StandNonSeismicCombs, {0});
  CDais* cap = new CDais;
  m().m_aDais.Add(cap);
  // The model starts without piles, so k is also the pile's index, which is what the cap's list
  // holds. AddPile assigns type 0; the last two piles are moved to the larger type afterwards.
  for (int k = 0; k < 4; ++k) {
    CPile* p = AddPile(1000.0 * k, 0, k < 2 ? 850 : 1000);
    p->m_nDef = k < 2 ? 0 : 1;
    cap->m_aPile.Add(k);
  }
  cap->m_poly.AddVertex(gePoint2d(-500, -500));
  cap->m_poly.AddVertex(gePoint2d(3500, -500));
  cap->m_poly.AddVertex(gePoint2d(3500, 500));
  cap->m_poly.AddVertex(gePoint2d(-500, 500));
  GraphicFunc::ClearCurrentMdl();
  BindRun(drawer);
  cap->DrawPileCapV(&drawer);
  auto texts = PileTexts();
  ASSERT_EQ(texts.size(), 1u);
  // The mean is that of the D400 group alone; over all four piles it would be 925, and the largest
  // reaction would be 1000.
  EXPECT_EQ(texts[0].text, L"Nk,avg=850.0(1)\\PNk,max=850.0(1)\\P[Ra=800.0]");
  EXPECT_EQ(PileLayerName(texts[0].layer), L"不符合要求的计算结果");
  // 780 kN on the D400 piles passes: the D600 mean 1000/1500 = 0.67 < 780/800 = 0.975 still governs as D400.
  m().m_aPile[0]->m_aCaseResult[0]->dValue[0] = 780;
  m().m_aPile[1]->m_aCaseResult[0]->dValue[0] = 780;
  GraphicFunc::ClearCurrentMdl();
  BindRun(drawer);
  cap->DrawPileCapV(&drawer);
  texts = PileTexts();
  ASSERT_EQ(texts.size(), 1u);
  // The group is chosen by its ratio to capacity, not by its reaction: the D600 piles carry 1000
  // kN, yet the label shows 780 and R 800.
  EXPECT_EQ(texts[0].text, L"Nk,avg=780.0(1)\\PNk,max=780.0(1)\\P[Ra=800.0]");
  EXPECT_EQ(PileLayerName(texts[0].layer), L"计算结果1");
}

}  // namespace
