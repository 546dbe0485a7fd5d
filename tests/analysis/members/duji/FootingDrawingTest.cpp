// Check views of isolated footings on the result drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/drawing/LayerTexts.h"
#include "analysis/members/duji/OneFooting.h"
#include "drawing/CZiziRedave.h"
#include "drawing/FootingDrawing.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "model/CCalPara.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"

namespace {

// A footing with combinations basic, standard, basic; each case sets the three ratios of both basic ones.
class FootingCheckView : public ::testing::Test {
 protected:
  void SetUp() override { g_pDrawer = &drawer; }
  void TearDown() override {
    g_pDrawer = nullptr;
    GraphicFunc::ClearCurrentMdl();
  }
  void Ratios(OneFooting& t, float first, float third) {
    t.Combine({{1, {1.3, 1.5}}, {2, {1.0, 1.0}}, {1, {1.0, 1.5}}});
    for (int c : {0, 2}) {
      CDujiResult* r = t.f->GetResult(c, 1);
      ASSERT_NE(r, nullptr);
      r->m_fPunchRatio = r->m_fShearRatio = r->m_fCompressRatio = c == 0 ? first : third;
    }
    t.f->GetResult(1, 1)->m_fPunchRatio = 0.5f;  // a standard combination is not searched
  }
  // The view over the footing's model and its combination lists as the run builds them.
  void Show(OneFooting& t, int kind) {
    BuildCombKindLists();
    const RunContext run = RunContextOf(t.s.M(), nullptr, g_CombKindLists, -1, {});
    ShowFootingCheckView(drawer, run, kind);
  }
  CZiziRedave drawer;
};

TEST_F(FootingCheckView, PunchingTextTakesTheLaterCombinationOnATie) {
  const struct {
    float first, third;
    const wchar_t* text;
    const wchar_t* layer;
  } cases[] = {{2.5f, 2.5f, L"2.50(3)", L"计算结果1"},
               {1.2f, 0.98f, L"0.98(3)", L"不符合要求的计算结果"},
               {0.98f, 1.2f, L"0.98(1)", L"不符合要求的计算结果"}};
  for (const auto& c : cases) {
    OneFooting t(2, {{2400, 2400, 700}});
    Ratios(t, c.first, c.third);
    Show(t, 611);
    const auto texts = TextsOnLayer(c.layer);
    ASSERT_EQ(texts.size(), 1u) << c.first;
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(TextsOnLayer(L"独基").size(), 0u);  // the outline is a polyline, no text
  }
}

TEST_F(FootingCheckView, ShearOfASquareFootingWithoutTheSquareCheck) {
  for (int squareCut : {0, 1}) {
    OneFooting t(2, {{2400, 2400, 700}});
    t.s.M().m_pCalPara->nSquareCut = squareCut;
    Ratios(t, 0.8f, 0.9f);
    Show(t, 612);
    const auto ok = TextsOnLayer(L"计算结果1"), fail = TextsOnLayer(L"不符合要求的计算结果");
    if (squareCut == 0) {
      ASSERT_EQ(ok.size(), 1u);
      EXPECT_EQ(ok[0].text, L"50.0");
      EXPECT_TRUE(fail.empty());
    } else {
      ASSERT_EQ(fail.size(), 1u);
      EXPECT_EQ(fail[0].text, L"0.80(1)");
    }
  }
}

TEST_F(FootingCheckView, CompressionColoursByRatio) {
  const struct {
    float ratio;
    int color;
    const wchar_t* layer;
  } cases[] = {{0.99f, 12, L"不符合要求的计算结果"}, {1.2f, 14, L"不符合要求的计算结果"}, {2.0f, 15, L"计算结果1"}};
  for (const auto& c : cases) {
    OneFooting t(2, {{2400, 2400, 700}});
    Ratios(t, c.ratio, 50.0f);
    Show(t, 613);
    const auto texts = TextsOnLayer(c.layer);
    ASSERT_EQ(texts.size(), 1u) << c.ratio;
    EXPECT_TRUE(texts[0].color == huxColor::ColorCFG[c.color]) << c.ratio;
  }
}

TEST_F(FootingCheckView, NoCombinationsDrawNoText) {
  OneFooting t(2, {{2400, 2400, 700}});
  Show(t, 611);
  EXPECT_TRUE(TextsOnLayer(L"计算结果1").empty());
  EXPECT_TRUE(TextsOnLayer(L"不符合要求的计算结果").empty());
}

}  // namespace
