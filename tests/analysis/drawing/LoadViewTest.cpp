// Governing-load views of the grid nodes: target loads over basic or standard combinations, and the
// anti-floating loads over the waterproof slab's combinations.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFsbModel.h"
#include "graphics/DrawingDatabase.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"
#include "drawing/CBasePrinter.h"

namespace {

class LoadViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pCurModel = &model;
    drawing::Current().Reset();
    drawer.layer->FindLayerIds();
    // The single node at index 0 carries the point loads of both cases, which refer to it by that
    // index.
    auto* node = new CZivNode();
    node->SetIndex(0);
    node->SetPos(1000, 2000, 0);
    model.m_aZivNode.Add(node);
    AddCase(101, 500.0, 20.0);  // dead
    AddCase(102, 200.0, 10.0);  // live
    savedQuasi = g_nQuasiComb;
  }
  void TearDown() override {
    g_pCurModel = nullptr;
    // The lists hold indices into this fixture's model, which mean nothing to a later test, so
    // they are emptied along with the model pointer.
    g_CombKindLists.BasicCombs.RemoveAll();
    g_CombKindLists.StandCombs.RemoveAll();
    g_CombKindLists.FsbStandCombs.RemoveAll();
    g_nQuasiComb = savedQuasi;
  }
  void AddCase(int type, double n, double mx) {
    auto* lc = new CLoad();
    lc->nType = type;
    lc->nSet = 0;
    auto* p = new CPointLoad();
    p->nNode = 0;
    p->dN = n;
    p->dMx = mx;
    lc->m_aPointLoad2.Add(p);
    model.m_aLoad.Add(lc);
  }
  // Coefficients and load types are parallel arrays, dead then live. The returned index is what
  // the combination lists and the quasi-permanent global store.
  int AddComb(double d, double l) {
    auto* c = new CLoadComb();
    c->arrCoff.Add(d);
    c->arrCoff.Add(l);
    c->arrLoadType.Add(101);
    c->arrLoadType.Add(102);
    return static_cast<int>(model.m_aLoadComb.Add(c));
  }
  static std::vector<std::wstring> Texts() {
    std::vector<std::wstring> out;
    for (const auto& e : drawing::Current().entities)
      if (!e.text.empty()) out.push_back(e.text);
    return out;
  }
  CBaseModel model;
  CZiziRedave drawer;
  int savedQuasi = -1;
};

// Each draw kind looks for one extreme of one quantity, so different combinations have to win.
// Kind 228 takes the largest N, 1.2 × 500 + 1.4 × 200 = 880, and kind 229 the smallest, 500 from
// the third combination; 230 and 231 do the same for Mx with 38 and 20.
TEST_F(LoadViewTest, TargetLoadOfEachQuantityCarriesItsGoverningCombination) {
  // 1.2D + 1.4L: N 880, Mx 38; 1.35D + 0.98L: N 871, Mx 36.8; 1.0D: N 500, Mx 20.
  for (int k : {AddComb(1.2, 1.4), AddComb(1.35, 0.98), AddComb(1.0, 0.0)}) g_CombKindLists.BasicCombs.Add(k);
  struct Case {
    int kind;
    const wchar_t* label;  // governing value with the 1-based combination
  };
  const Case cases[] = {{228, L"880.0(1)"}, {229, L"500.0(3)"}, {230, L"38.0(1)"}, {231, L"20.0(3)"}};
  for (const Case& c : cases) {
    // The drawing is emptied for each kind so that exactly one text can be expected, and the layer
    // ids are looked up again afterwards.
    drawing::Current().Reset();
    drawer.layer->FindLayerIds();
    drawer.targetCombKind = 1;
    drawer.printer->nDrawKind = c.kind;
    BindRun(drawer);
    drawer.DrawElements();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u) << c.kind;
    EXPECT_NE(texts[0].find(c.label), std::wstring::npos) << c.kind;
  }
  // Standard combinations: none here, nothing drawn; an unknown kind of list draws nothing either.
  for (int kind : {2, 3}) {
    drawing::Current().Reset();
    // Kind 2 reaches a list that is empty, kind 3 no list at all; both must end without a text.
    drawer.targetCombKind = kind;
    BindRun(drawer);
    drawer.DrawTargetLoads(0);
    EXPECT_TRUE(Texts().empty()) << kind;
  }
}

TEST_F(LoadViewTest, AntiFloatingLoadOfAColumnTakesTheSmallestMy) {
  g_nQuasiComb = AddComb(1.0, 1.0);  // no plan-load terms: the slab's dead and live are 101 and 102
  CFsbModel slab;
  CFsbModel* const savedSlab = g_pFsbModel;
  g_pFsbModel = &slab;
  for (int t : {101, 102, 111, 112, 108}) {
    // The slab's cases carry only their types. The load values come from the point loads of the
    // main model, matched through the dead and live types.
    auto* lc = new CLoad();
    lc->nType = t;
    slab.m_aLoad.Add(lc);
  }
  // Coefficients are given in the order of the slab's load cases, and each takes its type from the
  // case at the same position, so at most five may be passed.
  const auto slabComb = [&](std::initializer_list<double> coff) {
    auto* c = new CLoadComb();
    int i = 0;
    for (double v : coff) {
      c->arrCoff.Add(v);
      c->arrLoadType.Add(slab.m_aLoad[i++]->nType);
    }
    return static_cast<int>(slab.m_aLoadComb.Add(c));
  };
  // Without a column nothing governs.
  g_CombKindLists.FsbStandCombs.Add(slabComb({1.0, 0, 0, 1.0, 0}));
  g_CombKindLists.FsbStandCombs.Add(slabComb({0.5, 0, 0, 1.0, 0}));
  drawer.printer->nDrawKind = 923;
  BindRun(drawer);
  drawer.DrawElements();
  EXPECT_TRUE(Texts().empty());
  auto* col = new CColumn();
  col->m_ptCenter = gePoint2d(1000, 2000);
  model.m_aColumn.Add(col);
  // The column is found through the node: placing it at the node's coordinates is followed by
  // registering its index there, and only then is a value expected.
  model.m_aZivNode[0]->AddColumnToNode(0);
  BindRun(drawer);
  drawer.DrawElements();
  // 0.5 × 500 kN of dead load: My 250 < 500, the second slab combination.
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  // The first slab combination gives 1.0 × 500 = 500 and the second 0.5 × 500 = 250, so the
  // smaller wins and is labelled 2. The last nonzero coefficient, on type 112, adds nothing to
  // either.
  EXPECT_NE(texts[0].find(L"250.0(2)"), std::wstring::npos);
  g_pFsbModel = savedSlab;
}

}  // namespace
