// The variable-stiffness layout window: spacings taken when their edit is left; the preview of the
// raft with its weakened and strengthened zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/PileCalcDialogs.h"
#include "entities/MemberKinds.h"
#include "graphics/DrawingDatabase.h"
#include "ui/WndState.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

namespace pile_change_k_window_test {

class PileChangeKWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
  }
  bool Logged(const std::wstring& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  std::vector<std::wstring> log;
};

TEST_F(PileChangeKWindow, LeavingASpacingEditStoresItUnchecked) {
  SetPile_CahngeK_Dlg dlg;
  // 700 mm and 25 diameters lie outside 750-10000 mm and 2-20 diameters: stored all the same,
  // without the range message, as the edits are left.
  headless::PushAnswer(headless::Kind::Dialog, L"3128=700 1141=倍桩径 3003=25 3004=4500 IDCANCEL");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_nMinMm[0], 700);
  EXPECT_EQ(dlg.m_nMinUnit[1], 1);
  EXPECT_EQ(dlg.m_dMinTimes[1], 25.0);
  EXPECT_EQ(dlg.m_nMaxMm[1], 4500);
  EXPECT_FALSE(Logged(L"之间的数字"));
  // Computing checks them: the first out of range is refused with its range.
  SetPile_CahngeK_Dlg again;
  headless::PushAnswer(headless::Kind::Dialog, L"3128=700 3046 IDCANCEL");
  again.DoModal();
  EXPECT_TRUE(Logged(L"请输入一个在 750.00 和 10000.00 之间的数字。"));
}

// A 10 × 6 m slab with a thickened zone (2-4 m square), an opening beside it and a second
// thickened zone whose two left corners share x within 0.001.
class PileChangeKPreview : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override {
    if (dlg.m_hWnd != nullptr) dlg.DestroyWindow();
    Clean();
  }
  static void Clean() {
    headless::ClearAnswers();
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
    drawing::Current().Reset();
  }
  static V_qelAppRaft* Region(std::vector<zorPoint2D> outline, int lID, int main, int nCeng, int thick) {
    auto* r = new V_qelAppRaft;
    r->rec.lID = lID, r->rec.nMainRaftId = main, r->rec.nCeng = nCeng, r->rec.thick = thick;
    r->SetOutlinePoints(outline);
    w3nUniqueID id;
    AddEntityByKind(64, r, id, 1);
    return r;
  }
  std::vector<const ui::DcPrimitive*> Of(ui::DcPrimitive::Kind kind) const {
    std::vector<const ui::DcPrimitive*> out;
    for (const auto& p : dlg.m_canvas.GetDrawDC()->Record().primitives)
      if (p.kind == kind) out.push_back(&p);
    return out;
  }
  SetPile_CahngeK_Dlg dlg;
};

TEST_F(PileChangeKPreview, TheSlabCentredAndItsThickenedZonesNumbered) {
  V_qelAppRaft* slab = Region({{0, 0}, {10000, 0}, {10000, 6000}, {0, 6000}}, 1, -1, 0, 500);
  Region({{2000, 2000}, {4000, 2000}, {4000, 4000}, {2000, 4000}}, 2, 1, 1, 400);
  Region({{5000, 1000}, {6000, 1000}, {6000, 2000}, {5000, 2000}}, 3, 1, 1, 0);  // an opening
  Region({{7000.0005, 4000}, {9000, 4000}, {9000, 5000}, {7000, 5000}}, 4, 1, 2, 300);
  dlg.m_pRaft = slab;
  ASSERT_TRUE(dlg.Create(SetPile_CahngeK_Dlg::IDD, nullptr));
  EXPECT_EQ(Of(ui::DcPrimitive::Line).size(), 12u);  // drawn on the canvas's own size too
  // On a 400 × 300 canvas: the view 1.2 × 10 000 = 12 000 wide, so 9000 high at 4:3; 30 mm a
  // pixel; the slab's centre (5000, 3000) moved to the middle (6000, 4500): shift (1000, 1500).
  dlg.m_canvas.MoveWindow(0, 0, 400, 300);
  dlg.InitPreview();
  EXPECT_DOUBLE_EQ(dlg.m_canvas.scale, 30.0);
  const auto lines = Of(ui::DcPrimitive::Line);
  ASSERT_EQ(lines.size(), 12u);  // the slab and two thickened zones; the opening left out
  for (const auto* l : lines) {
    EXPECT_EQ(l->penColor, RGB(255, 255, 255));
    EXPECT_EQ(l->penWidth, 1);
  }
  // Pixel x = X / 30, y = 300 − Y / 30 (truncated): the slab's first edge (1000, 1500)-(11000, 1500).
  EXPECT_EQ(lines[0]->points[0].x, 33);
  EXPECT_EQ(lines[0]->points[0].y, 250);
  EXPECT_EQ(lines[0]->points[1].x, 366);
  EXPECT_EQ(lines[0]->points[1].y, 250);
  // The first thickened zone's first edge: (3000, 3500)-(5000, 3500).
  EXPECT_EQ(lines[4]->points[0].x, 100);
  EXPECT_EQ(lines[4]->points[0].y, 184);
  EXPECT_EQ(lines[4]->points[1].x, 166);
  const auto texts = Of(ui::DcPrimitive::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text, L"弱化区");
  EXPECT_EQ(texts[1]->text, L"强化区1");
  EXPECT_EQ(texts[2]->text, L"强化区2");
  for (const auto* t : texts) EXPECT_EQ(t->textColor, RGB(0, 255, 0));
  // Labels at the leftmost, lowest corners: (0, 0), (2000, 2000) and, of the two corners at
  // x 7000, the lower (7000.0005, 4000), each moved by the shift.
  auto labelAt = [&](double x, double y) {
    POINT p;
    dlg.m_canvas.WorldToPixel(zorPoint3D(x + 1000, y + 1500, 0), p);
    return p;
  };
  for (const auto& [t, at] : {std::pair{texts[0], labelAt(0, 0)}, {texts[1], labelAt(2000, 2000)},
                              {texts[2], labelAt(7000.0005, 4000)}}) {
    ASSERT_FALSE(t->points.empty());
    EXPECT_EQ(t->points[0].x, at.x);
    EXPECT_EQ(t->points[0].y, at.y);
  }
  // Without a raft the window shows an empty picture.
  SetPile_CahngeK_Dlg empty;
  ASSERT_TRUE(empty.Create(SetPile_CahngeK_Dlg::IDD, nullptr));
  EXPECT_TRUE(empty.m_canvas.GetDrawDC() == nullptr || empty.m_canvas.GetDrawDC()->Record().primitives.size() <= 1u);
  empty.DestroyWindow();
}

TEST(RaftPreview, LabelCornerIsTheLeftmostThenTheLowest) {
  const zorPoint3D a[] = {{5, 5, 0}, {1, 9, 0}, {1.0009, 2, 0}, {3, -4, 0}};
  double x = 0, y = 0;
  V_Cls_Draw_Ent_Raft::FindLabelCorner(a, 4, x, y);
  EXPECT_EQ(x, 1.0009);
  EXPECT_EQ(y, 2.0);
  const zorPoint3D b[] = {{5, 5, 0}, {1, 9, 0}, {1.002, 2, 0}};
  V_Cls_Draw_Ent_Raft::FindLabelCorner(b, 3, x, y);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 9.0);
}

}  // namespace pile_change_k_window_test
