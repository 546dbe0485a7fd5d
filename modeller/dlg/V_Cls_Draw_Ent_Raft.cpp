/*
 * Draws a raft slab and its thickened zones as plan outlines, each with a label at one corner.
 * Outlines are fetched from the entities and converted to the preview's point type. The slab's
 * bounding box then gives one shift that centres it on the anchor, and the zones reuse that shift
 * so they keep their place within the slab. The lines and labels share the canvas's device
 * context, whose pen is put back at the end.
 */
#include "dlg/V_Cls_Draw_Ent_Raft.h"

#include "entities/RaftEntities.h"
#include "dlg/V_Cls_CanvasStatic.h"
#include "ui/CDC.h"

#include <algorithm>
#include <vector>

namespace {

// The loop is limited by both the reported count and the vector's size, so a mismatch cannot read
// past the points.
std::vector<zorPoint3D> OutlineOf(const V_qelAppRaft& raft) {
  std::vector<w3nPoint3d> points;
  int count = 0;
  raft.GetOutline3D(points, count, 0.0);
  std::vector<zorPoint3D> out;
  for (int i = 0; i < count && i < static_cast<int>(points.size()); ++i)
    out.emplace_back(points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y,
                     points[static_cast<std::size_t>(i)].z);
  return out;
}

}  // namespace

// One pass keeps the best vertex so far. From (0, 5), the point (0.0005, 0) takes over because its
// x is within 0.001 and its y is lower. Without points x and y keep the caller's values.
void V_Cls_Draw_Ent_Raft::FindLabelCorner(const zorPoint3D* points, int count, double& x, double& y) {
  if (points == nullptr || count < 1) return;
  x = points[0].x;
  y = points[0].y;
  for (int i = 1; i < count; ++i) {
    const zorPoint3D& p = points[i];
    if (p.x < x - 0.001 || (p.x < x + 0.001 && p.y < y)) {
      x = p.x;
      y = p.y;
    }
  }
}

void V_Cls_Draw_Ent_Raft::DrawShiftedOutline(const zorPoint3D* points, int count, double dx, double dy) {
  if (points == nullptr || count < 2) return;
  for (int i = 0; i < count; ++i) {
    const zorPoint3D& a = points[i];
    // The modulo leads from the last point back to the first, which closes the outline.
    const zorPoint3D& b = points[(i + 1) % count];
    DrawLine3D(zorPoint3D(a.x + dx, a.y + dy, a.z), zorPoint3D(b.x + dx, b.y + dy, b.z));
  }
}

void V_Cls_Draw_Ent_Raft::Draw(V_qelAppRaft* raft) {
  if (m_bNoDraw || m_pCanvas == nullptr || raft == nullptr) return;
  CDC* dc = m_pCanvas->GetDrawDC();
  if (dc == nullptr) return;
  const std::vector<zorPoint3D> slab = OutlineOf(*raft);
  if (slab.empty()) return;
  double x0 = slab[0].x, x1 = slab[0].x, y0 = slab[0].y, y1 = slab[0].y;
  for (const zorPoint3D& p : slab) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // A slab from x = 1000 to 5000 with the anchor at 0 gives dx = -3000.
  const double dx = m_ptBase.x - (x0 + x1) / 2, dy = m_ptBase.y - (y0 + y1) / 2;

  CPen white(PS_SOLID, 1, RGB(255, 255, 255)), green(PS_SOLID, 2, RGB(0, 255, 0));
  // The previous pen is remembered because the two local pens must not be selected in the device
  // context when they are destroyed.
  CPen* before = dc->SelectObject(&white);
  dc->SetTextColor(RGB(0, 255, 0));
  auto drawRegion = [&](const std::vector<zorPoint3D>& outline, const CString& label) {
    // White has to be selected again for each region, since the previous call left the green pen
    // in place for its label.
    dc->SelectObject(&white);
    DrawShiftedOutline(outline.data(), static_cast<int>(outline.size()), dx, dy);
    dc->SelectObject(&green);
    double x = 0, y = 0;
    FindLabelCorner(outline.data(), static_cast<int>(outline.size()), x, y);
    DrawLabel(zorPoint3D(x + dx, y + dy, 0.0), label, 8.0);
  };
  CString label;
  label.Format(L"%s", L"弱化区");
  drawRegion(slab, label);
  std::vector<V_qelAppRaft*> children;
  raft->GetChildRegions(children);
  int n = 0;
  for (V_qelAppRaft* child : children) {
    if (child == nullptr || child->rec.GetRegionType() != 2) continue;
    // Every thickened zone takes its number, so that the labels keep the entity's order.
    ++n;
    const std::vector<zorPoint3D> zone = OutlineOf(*child);
    // If the second of three zones has no outline, the labels drawn are 1 and 3.
    if (zone.empty()) continue;
    label.Format(L"%s%d", L"强化区", n);
    drawRegion(zone, label);
  }
  dc->SelectObject(before);
}
