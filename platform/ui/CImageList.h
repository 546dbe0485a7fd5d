#pragma once
// Image lists cut from a bitmap strip. There are no resource files here: a program registers how
// each of its bitmap resources is drawn, and the strip is drawn into a record and cut into cells.
#include "ui/CDC.h"
#include "ui/WndState.h"

#include <functional>
#include <vector>

namespace ui {
/// Registers (or replaces) the picture of a bitmap resource: cx × cy pixels drawn by paint.
void RegisterBitmapResource(UINT id, int cx, int cy, std::function<void(CDC&)> paint);
/// Forgets every registered picture. Their paint functions are code of the programs that registered
/// them: the host calls this before it unloads its plug-ins, not at the end of the process.
void ReleaseBitmapResources();
}  // namespace ui

class CImageList {
 public:
  /// The images of bitmap resource nBitmapID, cx pixels wide each (the strip's width / cx of
  /// them); crMask is the colour shown transparent. FALSE when the resource is unknown.
  BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
  int GetImageCount() const { return static_cast<int>(m_images.size()); }
  COLORREF GetMaskColor() const { return m_mask; }
  /// What image i shows: the primitives drawn inside its cell, in the cell's own pixels; null
  /// outside the list.
  const ui::DcRecord* GetImage(int i) const;

 private:
  std::vector<ui::DcRecord> m_images;
  COLORREF m_mask = 0;
};
