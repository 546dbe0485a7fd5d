// Foundation-beam lines on the result drawing: numbers, zone steel and the extended data the pick
// commands look for.
#include <gtest/gtest.h>

#include "analysis/drawing/TestRun.h"

#include <string>
#include <vector>

#include "analysis/drawing/LayerTexts.h"
#include "DiliangFixture.h"
#include "drawing/CZiziRedave.h"
#include "drawing/MemberDrawEntries.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"
#include "drawing/CBasePrinter.h"

namespace {

bool BeamDrawHas(const std::vector<std::wstring>& texts, const std::wstring& text) {
  for (const std::wstring& t : texts)
    if (t == text) return true;
  return false;
}

class BeamDrawing : public DiliangModel {
 protected:
  void SetUp() override { g_pDrawer = &drawer; }
  void TearDown() override {
    g_pDrawer = nullptr;
    GraphicFunc::ClearCurrentMdl();
    FreeCombKindLists();
  }
  // Two 6 m beams on one line; top steel 100·(i+1) mm² on the first beam's sections, 50·(i+1) on the
  // second's; bottom 200 everywhere; stirrups 10, 20 at the second beam's middle section.
  void TwoBeamLine(bool reversed) {
    const int n0 = Node(reversed ? 12000 : 0, 0), n1 = Node(6000, 0), n2 = Node(reversed ? 0 : 12000, 0);
    const int axis = Axis();
    const int def = Def(500, 1000);
    Beam(n0, n1, axis, def);
    Beam(n1, n2, axis, def);
    for (int k = 0; k < 2; ++k)
      for (int i = 0; i < 9; ++i) {
        CDiliangSect& s = *M().m_aDiliang[k]->m_pSect[i];
        s.m_fMTop = -10.0f;
        s.m_fAsTop = static_cast<float>((k == 0 ? 100 : 50) * (i + 1));
        s.m_fMBtm = 10.0f;
        s.m_fAsBtm = 200.0f;
        s.m_fAsv1 = k == 1 && i == 4 ? 20.0f : 10.0f;
      }
    line.m_aDiliang.Add(0);
    line.m_aDiliang.Add(1);
    line.m_nIndex = 0;
    line.m_line = geLine2d(M().m_aZivNode[n0]->GetPos().To2d(), M().m_aZivNode[n2]->GetPos().To2d());
    line.m_pt = line.m_line.MidPoint();
  }
  void Draw(int kind) {
    GraphicFunc::ClearCurrentMdl();
    drawer.printer->bDiliang = 1;
    drawer.printer->bDiliangNum = 1;
    drawer.printer->nDrawKind = kind;
    BindRun(drawer);
    DrawDiliangMacroMember(line, &drawer);
  }
  CDiliangMacro line;
  CZiziRedave drawer;
};

// Zone steel of a line of two 6 m beams in cm²: the start zone (0 … 4.488 m) holds the first beam's I-5
// (600 mm²), the middle zone (4.488 … 7.512 m) its 6-J (900) and the second beam's I-2, the end zone the
// second beam's 3-J (450); the largest stirrup area (20 mm²) in both places. A line drawn right to left
// is turned by half a turn and lists the end first.
TEST_F(BeamDrawing, LineNumberAndZoneSteel) {
  struct Case {
    bool reversed;
    const wchar_t* top;
  } cases[] = {{false, L"G0.20-0.20\\P6.0-9.0-4.5"}, {true, L"G0.20-0.20\\P4.5-9.0-6.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reversed);
    M().m_aDiliang.DeepRemoveAll();
    M().m_aZivNode.DeepRemoveAll();
    M().m_aZivLine.DeepRemoveAll();
    M().m_aFeaBeam.DeepRemoveAll();
    line.m_aDiliang.RemoveAll();
    TwoBeamLine(c.reversed);
    Draw(802);
    const std::vector<std::wstring> texts = TextStringsOnLayer(L"地基梁");
    EXPECT_TRUE(BeamDrawHas(texts, L"JL-1"));
    EXPECT_TRUE(BeamDrawHas(texts, c.top));
    EXPECT_TRUE(BeamDrawHas(texts, L"2.0-2.0-2.0"));
  }
}

// The raft strip beside a beam of the line adds its bottom steel below the bottom text when the rafts are
// drawn: 1500 mm² per metre is 15.0 cm².
TEST_F(BeamDrawing, StripSteelBelowTheBottomText) {
  TwoBeamLine(false);
  auto* strip = new CDiliangSlab();
  strip->nId = 0;
  strip->nDiliang = 1;
  strip->pSect->fAsCalD = 1500.0f;
  M().m_aDiliangSlab.Add(strip);
  M().m_aDiliang[1]->m_nSlab = 0;
  Draw(802);
  EXPECT_FALSE(BeamDrawHas(TextStringsOnLayer(L"计算结果1"), L"\\P[15.0]"));
  drawer.printer->bRaft = 1;
  Draw(802);
  EXPECT_TRUE(BeamDrawHas(TextStringsOnLayer(L"计算结果1"), L"\\P[15.0]"));
  Draw(803);
  EXPECT_TRUE(TextStringsOnLayer(L"计算结果1").empty());
  drawer.printer->bRaft = 0;
}

TEST_F(BeamDrawing, LineAxisCarriesItsNumber) {
  TwoBeamLine(false);
  line.m_nIndex = 3;
  Draw(101);
  std::uint64_t layer = 0;
  ASSERT_EQ(GraphicFunc::GetLayerIDByName(L"地基梁", &layer), 0);
  huxSelection sel{huxFilter(hucEntOnLayer(layer))};
  GraphicFunc::FilterEntities(sel);
  int tagged = 0;
  for (std::uint64_t e : sel.Ids()) {
    huxXData data;
    if (GraphicFunc::GetXDataAt(e, L"qz_DiliangMacro", 0, data) == 0) {
      EXPECT_EQ(data.Int(), 3);
      ++tagged;
    }
  }
  EXPECT_EQ(tagged, 1);
  EXPECT_TRUE(BeamDrawHas(TextStringsOnLayer(L"地基梁"), L"JL-4"));
}

// A line none of whose beams is in a rigid group draws no soil cover or pressure label; the waterproof-slab
// view draws no line at all.
TEST_F(BeamDrawing, UngroupedLineAndWaterproofViewDrawNothingMore) {
  TwoBeamLine(false);
  M().m_aDiliang[0]->m_dSoilG = 18.0;
  M().m_aDiliang[1]->m_dSoilG = 18.0;
  Draw(223);
  EXPECT_FALSE(BeamDrawHas(TextStringsOnLayer(L"地基梁"), L"18.0"));
  M().m_aDiliang[1]->m_nGroup = ~0;
  Draw(223);
  EXPECT_TRUE(BeamDrawHas(TextStringsOnLayer(L"地基梁"), L"18.0"));
  drawer.printer->nModel = 1;
  Draw(223);
  EXPECT_TRUE(TextStringsOnLayer(L"地基梁").empty());
  drawer.printer->nModel = 0;
}

}  // namespace
