/*
 * Paints a registered bitmap resource into a recording CDC and deals the recorded primitives out
 * to equal-width cells, one per image.
 */
#include "ui/CImageList.h"

#include <map>

namespace {

struct BitmapResource {
  int cx = 0, cy = 0;
  std::function<void(CDC&)> paint;
};

std::map<UINT, BitmapResource>& Resources() {
  static std::map<UINT, BitmapResource> resources;
  return resources;
}

}  // namespace

void ui::RegisterBitmapResource(UINT id, int cx, int cy, std::function<void(CDC&)> paint) {
  Resources()[id] = {cx, cy, std::move(paint)};
}

void ui::ReleaseBitmapResources() { Resources().clear(); }

BOOL CImageList::Create(UINT nBitmapID, int cx, int, COLORREF crMask) {
  const auto it = Resources().find(nBitmapID);
  if (it == Resources().end() || cx <= 0 || !it->second.paint) return FALSE;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  it->second.paint(dc);
  // Integer division drops a partial last cell: a strip 100 wide cut at 16 gives 6 images, and
  // primitives starting at x 96 or beyond are skipped below.
  m_images.assign(static_cast<std::size_t>(it->second.cx / cx), {});
  m_mask = crMask;
  // A primitive belongs to the cell of its first point.
  for (const ui::DcPrimitive& p : dc.Record().primitives) {
    if (p.points.empty()) continue;
    const int cell = p.points.front().x / cx;
    // The sign is tested on x itself because -1 / 16 truncates to 0 and would pass as the first
    // cell.
    if (p.points.front().x < 0 || cell >= static_cast<int>(m_images.size())) continue;
    ui::DcPrimitive moved = p;
    for (POINT& q : moved.points) q.x -= cell * cx;
    m_images[static_cast<std::size_t>(cell)].primitives.push_back(moved);
  }
  return TRUE;
}

const ui::DcRecord* CImageList::GetImage(int i) const {
  return i >= 0 && i < GetImageCount() ? &m_images[static_cast<std::size_t>(i)] : nullptr;
}
