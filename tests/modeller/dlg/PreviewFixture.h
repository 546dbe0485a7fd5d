#pragma once
// The member previews on a canvas of 400 × 300 pixels fitted to 40 × 30 m (100 mm per pixel),
// the member anchored at (20000, 15000, 15000) so that plan and front views map alike: what the
// recording context holds after one repaint, and its pixels of model points.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/V_ClsData_Def_Dais.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw.h"
#include "ui/CWnd.h"
#include "ui/DcToDrawing.h"

namespace preview_fixture {

using Kind = ui::DcPrimitive::Kind;
inline constexpr double kX = 20000, kY = 15000;

class Owner : public CWnd {
 public:
  std::function<void()> draw;
  LRESULT OnDraw(WPARAM, LPARAM);

 protected:
  DECLARE_MESSAGE_MAP()
};

class Previews : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr, L"preview", WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    ASSERT_TRUE(canvas.Create(L"", WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 400, 300), &owner, 4201));
  }
  void TearDown() override {
    canvas.DestroyWindow();
    owner.DestroyWindow();
  }
  // The dialog's set-up and one repaint; returns the picture.
  const ui::DcRecord& Show(V_Cls_Draw_Ent& preview, int view, std::function<void()> draw) {
    owner.draw = std::move(draw);
    SetUpPreview(canvas, preview, view, 40000, 30000, zorPoint3D(kX, kY, kY));
    return canvas.GetDrawDC()->Record();
  }
  static std::vector<const ui::DcPrimitive*> Of(const ui::DcRecord& r, Kind kind) {
    std::vector<const ui::DcPrimitive*> out;
    for (const auto& p : r.primitives)
      if (p.kind == kind) out.push_back(&p);
    return out;
  }
  static std::vector<std::wstring> Texts(const ui::DcRecord& r) {
    std::vector<std::wstring> out;
    for (const auto* p : Of(r, Kind::Text)) out.push_back(p->text);
    std::sort(out.begin(), out.end());
    return out;
  }
  static const ui::DcPrimitive* Text(const ui::DcRecord& r, const std::wstring& text, int nth = 0) {
    for (const auto* p : Of(r, Kind::Text))
      if (p->text == text && nth-- == 0) return p;
    return nullptr;
  }
  // Pixel of a model point relative to the anchor (plan or projected).
  static POINT Px(double x, double y) {
    return {static_cast<int>((kX + x) / 100), 300 - static_cast<int>((kY + y) / 100)};
  }
  static bool HasLine(const ui::DcRecord& r, POINT a, POINT b) {
    for (const auto* p : Of(r, Kind::Line)) {
      const POINT& s = p->points[0];
      const POINT& e = p->points[1];
      if ((s.x == a.x && s.y == a.y && e.x == b.x && e.y == b.y) || (s.x == b.x && s.y == b.y && e.x == a.x && e.y == a.y))
        return true;
    }
    return false;
  }
  static V_ClsData_Def_Dais RectCap(double w, double l, int h) {
    V_ClsData_Def_Dais cap;
    cap.ns = 2;
    cap.means = 10;
    cap.nstep = 1;
    cap.H = {h, 0, 0};
    cap.outline[0] = {{-w / 2, -l / 2, 0}, {w / 2, -l / 2, 0}, {w / 2, l / 2, 0}, {-w / 2, l / 2, 0}};
    return cap;
  }
  Owner owner;
  V_Cls_CanvasStatic canvas;
};

}  // namespace preview_fixture
