/*
 * Collects scattered points with values and draws a ten-band colour legend of them into the
 * current drawing. One process-wide state carries everything between the calls: opening empties
 * it, setting copies the caller's arrays, and drawing reads the copies and notes three layer ids.
 * Setting and drawing give 1 unless the drawer is open, and drawing also needs values. The layer
 * ids outlast closing and reopening, so they can be asked for afterwards.
 */
#include "viewers/ZudDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"

namespace {

struct ZudState {
  bool open = false;
  std::vector<double> x, y, v;
  std::uint64_t layers[3] = {};
};

ZudState& Zud() {
  static ZudState s;
  return s;
}

std::uint64_t LegendLayer(const wchar_t* name) {
  huxLayer layer;
  layer.SetName(name);
  std::uint64_t id = 0;
  GraphicFunc::AddLayer(layer, 0, &id);
  return id;
}

constexpr int kBands = 10;

}  // namespace

int zudInterface::OpenZudDrawer() {
  ZudState& s = Zud();
  s.x.clear();
  s.y.clear();
  s.v.clear();
  s.open = true;
  return 0;
}

int zudInterface::SetZudPara(const double* x, const double* y, const double* values, int count) {
  ZudState& s = Zud();
  // A refused call leaves the points of an earlier one in place.
  if (!s.open || count < 1 || x == nullptr || y == nullptr || values == nullptr) return 1;
  s.x.assign(x, x + count);
  s.y.assign(y, y + count);
  s.v.assign(values, values + count);
  return 0;
}

int zudInterface::DrawLegend() {
  ZudState& s = Zud();
  if (!s.open || s.v.empty()) return 1;
  const double vMin = *std::min_element(s.v.begin(), s.v.end());
  const double vMax = *std::max_element(s.v.begin(), s.v.end());
  const double xMax = *std::max_element(s.x.begin(), s.x.end());
  const double yMin = *std::min_element(s.y.begin(), s.y.end());
  const double yMax = *std::max_element(s.y.begin(), s.y.end());
  // Bands of a tenth of the points' height (at least 500 mm), right of the points.
  const double h = std::max((yMax - yMin) / kBands, 500.0);
  // Points from y 0 to 12000 give h = 1200 and bands 2400 wide, starting 2400 right of xMax. A
  // height of 3000 gives h = 500, so the legend is 5000 tall and rises above the points.
  const double w = 2.0 * h;
  const double x0 = xMax + 2.0 * h;
  GraphicFunc::OpenCurrentDB(1);
  s.layers[0] = LegendLayer(L"等值线图例框");
  s.layers[1] = LegendLayer(L"等值线图例色块");
  s.layers[2] = LegendLayer(L"等值线图例文字");
  for (int i = 0; i < kBands; ++i) {
    const double yb = yMin + i * h;
    const double bx[4] = {x0, x0 + w, x0 + w, x0};
    const double by[4] = {yb, yb, yb + h, yb + h};
    GraphicFunc::SetCurrentLayer(s.layers[1]);
    // The colour is taken at the band's middle: ratio 0.05 for the lowest band, 0.95 for the top
    // one. It is cleared before the frame and text so that it does not reach them.
    GraphicFunc::SetOverrideColor(GraphicFunc::ColorByRatio((i + 0.5) / kBands));
    GraphicFunc::AddHatch(4, bx, by, L"SOLID", 1.0);
    GraphicFunc::ClearOverrideColor();
    GraphicFunc::SetCurrentLayer(s.layers[0]);
    GraphicFunc::AddPolyCurve2d(4, bx, by, nullptr, 1);
    wchar_t text[64];
    // With values from 0 to 50 the band i = 3 reads 15.00 and the top band 45.00.
    std::swprintf(text, 64, L"%.2f", vMin + (vMax - vMin) * i / kBands);
    GraphicFunc::SetCurrentLayer(s.layers[2]);
    GraphicFunc::AddText(text, x0 + w + 0.2 * h, yb, nullptr, 0, 0, 0.5 * h, 0.0);
  }
  GraphicFunc::CloseCurrentDB();
  return 0;
}

int zudInterface::GetLegendLayerID(std::uint64_t& frame, std::uint64_t& bands, std::uint64_t& texts) {
  frame = Zud().layers[0];
  bands = Zud().layers[1];
  texts = Zud().layers[2];
  return 0;
}

int zudInterface::CloseZudDrawer() {
  ZudState& s = Zud();
  s.open = false;
  s.x.clear();
  s.y.clear();
  s.v.clear();
  return 0;
}
