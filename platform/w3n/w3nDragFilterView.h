#pragma once
// The view's temporary graphics (previews, marks, borehole points): primitives drawn through it
// go into the current drawing tagged "W3NTMP" on the layer "W3N_TEMP" and stay until
// w3nInterfaceMgr::ClearTempData; a regeneration keeps them.
#include "w3n/w3nDbBlock.h"

#include <cstdint>

class w3nDragFilterView : public w3nDrawContext {
 public:
  /// Colour of the primitives and texts that follow (red, green, blue 0-255).
  void SetColor(int red, int green, int blue) override;
  void SetTextColor(int red, int green, int blue) { SetColor(red, green, blue); }
  void Point(double x, double y) override;
  void Line(double x0, double y0, double x1, double y1) override;
  void Polyline(const std::vector<double>& xy, bool closed) override;
  void Circle(double cx, double cy, double radius) override;
  void Text(double x, double y, double height, const std::wstring& text, std::uint32_t colour) override;
  void TextAt(double x, double y, double height, double angle, int align, const std::wstring& text,
              std::uint32_t colour) override;
  /// A text in the view's own colour.
  void DrawText(double x, double y, double height, double angle, const std::wstring& text);

 private:
  std::uint32_t m_colour = 0xffffff;
  bool m_hasColour = false;
};
