#include "drawing/CZudDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>

#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "framework/CommandFunc.h"
#include "geometry/ZivContour.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {
// Largest and smallest of entries 1..n inside the window (−1e10, 1e10); both 0 when none.
void ZudRangeInWindow(const double* v, int n, double& vmax, double& vmin) {
  bool any = false;
  vmax = vmin = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double x = v[i];
    if (!(x > -1e10 && x < 1e10)) continue;
    if (!any) {
      vmax = vmin = x;
      any = true;
    } else {
      vmax = std::max(vmax, x);
      vmin = std::min(vmin, x);
    }
  }
}

double ZudSpan(const double* a, int first, int last) {
  if (last < first) return 0.0;
  const auto [lo, hi] = std::minmax_element(a + first, a + last + 1);
  return *hi - *lo;
}

CZiziRedave* ZudResultDrawer() { return g_pDrawer; }

std::uint64_t ZudLayer(std::uint64_t CBaseLayer::*member) {
  const CZiziRedave* d = ZudResultDrawer();
  return d != nullptr ? d->layer.get()->*member : 0;
}
}  // namespace

void CZudDrawer::SetLevels(const double values[16]) {
  levels.assign(values, values + 16);
  levelCount = 16;
}

void CZudDrawer::CalcuLevels(const double* x, const double* y, const double* v, int n) {
  double vmax = 0, vmin = 0;
  ZudRangeInWindow(v, n, vmax, vmin);
  resultMax = vmax;
  resultMin = vmin;
  double h = vmax - vmin;
  if (std::fabs(h) < 0.01) h = 0.01;
  scale = std::max(ZudSpan(x, 1, n), ZudSpan(y, 1, n)) * 0.5 / h;
  levelStep = h * scale / 15.0;
  double l[16];
  for (int i = 0; i < 16; ++i) l[i] = (vmax * scale - vmin * scale) * i / 15.0 + vmin * scale;
  SetLevels(l);
}

void CZudDrawer::CalcuLevelsInRange(const double* x, const double* y, const double* v, int n) {
  double vmax = 0, vmin = 0;
  ZudRangeInWindow(v, n, vmax, vmin);
  resultMax = vmax;
  resultMin = vmin;
  double h = userMax - userMin;
  if (std::fabs(h) < 0.01) h = 0.01;
  scale = std::max(ZudSpan(x, 1, n), ZudSpan(y, 1, n)) * 0.5 / h;
  levelStep = scale * h / 13.0;
  double l[16];
  l[0] = vmin * scale;
  for (int k = 1; k <= 14; ++k) l[k] = userMin * scale + (k - 1) * levelStep;
  l[15] = vmax * scale;
  SetLevels(l);
}

void CZudDrawer::CalcuLevelsOfPoints(const double* x, const double* y, const double* v, int n) {
  double vmax = 0, vmin = 0;
  ZudRangeInWindow(v - 1, n, vmax, vmin);
  double h = vmax - vmin;
  if (std::fabs(h) < 0.1) h = 0.1;
  scale = std::max(ZudSpan(x, 0, n - 1), ZudSpan(y, 0, n - 1)) * 0.5 / h;
  levelStep = scale * h / 15.0;
  double l[16];
  for (int i = 0; i < 16; ++i) l[i] = (vmax * scale - vmin * scale) * i / 15.0 + vmin * scale;
  SetLevels(l);
}

bool GetPlateContourValue(const CFeaPlate& plate, int code, int number, int set, double& value) {
  double first = 0.0, second = 0.0;
  switch (code) {
    case 51: {
      CFeaPlate& p = const_cast<CFeaPlate&>(plate);
      if (set == 1) p.MakeCombResult(number);
      const CFeaPlateResult* r = p.GetResult(number, set);
      value = r != nullptr ? r->dValue[0] : 0.0;
      if (set == 1) p.DeleteCombResult(number);
      return true;
    }
    case 53: value = plate.GetSoilK(); return true;
    case 57:
    case 58:
      plate.GetMomentByAngle(number, set, plate.m_dAngle, first, second);
      value = code == 57 ? first : second;
      return true;
    case 59:
    case 60:
      plate.GetShearByAngle(number, set, plate.m_dAngle, first, second, 0, 0);
      value = code == 59 ? first : second;
      return true;
    default: return false;
  }
}

int ContourLevelIndex(double v, const double* levels, int count) {
  int k = 0;
  while (k + 1 < count && v >= levels[k + 1]) ++k;
  return std::clamp(k, 0, 14);
}

void CZudDrawer::DrawPlateContour(CBaseModel* model, int code, int number, int set) {
  if (model == nullptr || g_pCurModel == nullptr) return;
  const CFeaPlateArray& plates = model->m_aFeaPlate;
  const int n = plates.GetSize();
  std::vector<double> X(static_cast<size_t>(n) + 1), Y(static_cast<size_t>(n) + 1), V(static_cast<size_t>(n) + 1);
  std::vector<std::vector<int>> nodes;
  std::vector<double> cx, cy, cv;
  for (int i = 1; i <= n; ++i) {
    const CFeaPlate* p = plates[i - 1];
    if (p == nullptr || p->IsInNonFeaBase() != 0) continue;
    X[static_cast<size_t>(i)] = p->m_pt.x;
    Y[static_cast<size_t>(i)] = p->m_pt.y;
    double v = 0.0;
    GetPlateContourValue(*p, code, number, set, v);
    V[static_cast<size_t>(i)] = v;
    std::vector<int> ids;
    for (int id : p->m_aNode) ids.push_back(id);
    nodes.push_back(std::move(ids));
    cx.push_back(p->m_pt.x);
    cy.push_back(p->m_pt.y);
    cv.push_back(v);
  }
  if (useUserRange != 0)
    CalcuLevelsInRange(X.data(), Y.data(), V.data(), n);
  else
    CalcuLevels(X.data(), Y.data(), V.data(), n);
  CZudModel zm;
  zm.levels = levels.data();
  zm.count = levelCount - 1;
  DrawContourLegend(levels.data(), levelCount, scale);
  if (levelStep / scale < 0.101) return;
  const int m = model->m_aFeaPoint.GetSize();
  wchar_t msg[128];
  if (m >= 400000) {
    std::swprintf(msg, 128, L"节点数超过40万(%d)，软件暂不绘制等值线", m);
    CommandFunc::RefPrint(msg, 0);
    return;
  }
  if (scale < 1e-8) return;
  if (n >= 400000) {
    std::swprintf(msg, 128, L"单元数超过40万(%d)，软件不绘制等值线", n);
    CommandFunc::RefPrint(msg, 0);
    return;
  }
  std::vector<double> real(16);
  for (int i = 0; i < 16; ++i) real[static_cast<size_t>(i)] = levels[static_cast<size_t>(i)] / scale;
  // The traced levels are the 15 of the model; the top level is the data maximum.
  real.resize(15);
  const std::vector<ZivContourLine> lines = ZivMeshIsolines(real, cx, cy, cv, nodes);
  zm.DrawLinesByLevel(lines, scale);
}

void CZudDrawer::DrawSlabForce(int code) {
  const CZiziRedave* d = ZudResultDrawer();
  if (d == nullptr) return;
  DrawPlateContour(g_pCurModel, code, d->selNumber, d->selSet);
}

void CZudModel::DrawOne(const ZivContourLine& line, double scaledValue, int labelIndex, double scale) const {
  const int p = static_cast<int>(line.x.size());
  if (p == 0) return;
  int atOrigin = 0;
  for (int i = 0; i < p; ++i)
    if (std::fabs(line.x[static_cast<size_t>(i)]) < 1e-6 && std::fabs(line.y[static_cast<size_t>(i)]) < 1e-6) ++atOrigin;
  if (atOrigin > 1) return;
  const int k = ContourLevelIndex(scaledValue, levels, count);
  const CZiziRedave* d = ZudResultDrawer();
  if (d != nullptr && d->layer->contourLayer[k] != 0) GraphicFunc::SetCurrentLayer(d->layer->contourLayer[k]);
  std::uint64_t id = 0;
  if (GraphicFunc::AddPolyCurve2d(p, line.x.data(), line.y.data(), &id, 0) == 0) {
    huxXDataArray xd;
    xd.Add(huxXData(scaledValue / scale));
    GraphicFunc::SetXDatasetAt(id, L"qz_zud", xd);
  }
  if (const std::uint64_t label = ZudLayer(&CBaseLayer::contourLabelLayer)) GraphicFunc::SetCurrentLayer(label);
  DrawContourLabel(labelIndex, p, line.x.data(), line.y.data(), scaledValue / scale);
}

void CZudModel::DrawLinesByLevel(const std::vector<ZivContourLine>& lines, double scale) const {
  for (const ZivContourLine& l : lines) {
    if (l.level < 0 || l.level >= count + 1) continue;
    DrawOne(l, levels[l.level], l.level, scale);
  }
}

void CZudModel::DrawLinesByValue(const std::vector<ZivContourLine>& lines, double scale) const {
  for (const ZivContourLine& l : lines) DrawOne(l, l.value, ContourLevelIndex(l.value, levels, count), scale);
}

int ContourLabelIndex(int a, int n, const double* x, const double* y, double value) {
  if (n < 5) return -1;
  if (std::fabs(x[0] - x[n - 1]) + std::fabs(y[0] - y[n - 1]) < 100.0) {
    int k = 0;
    switch (a % 4) {
      case 0:
        for (int i = 1; i < n; ++i) if (y[i] > y[k]) k = i;
        break;
      case 1:
        for (int i = 1; i < n; ++i) if (y[i] < y[k]) k = i;
        break;
      case 2:
        for (int i = 1; i < n; ++i) if (x[i] < x[k]) k = i;
        break;
      default:
        for (int i = 1; i < n; ++i) if (x[i] > x[k]) k = i;
        break;
    }
    return std::clamp(k + a % 3, 0, n - 1);
  }
  // Products wrap modulo 2^32 and are read as signed 32-bit numbers.
  auto wrap = [](std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))); };
  std::int64_t t = static_cast<std::int64_t>(std::fabs(value) + 17.0);
  t = wrap(t * (a + 11));
  t = wrap(t * (n + 13));
  t = wrap(t * t);
  const std::int64_t u = (t < 0 ? -t : t) % 117 + 23;
  return static_cast<int>(u * n / 171);
}

void DrawContourLabel(int labelIndex, int n, const double* x, const double* y, double value) {
  const int k = ContourLabelIndex(labelIndex, n, x, y, value);
  if (k < 0) return;
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.0f", value);
  const CZiziRedave* d = ZudResultDrawer();
  huxText t;
  t.SetTextString(buf);
  t.SetAlignMode(33);
  t.SetPosition(x[k], y[k]);
  t.SetHeight(d != nullptr ? d->textSize : 500.0);
  GraphicFunc::AddText(t);
}

void DrawContourLegend(const double* levels, int count, double scale, double x0, double y0, double w, double h0) {
  if (const std::uint64_t id = ZudLayer(&CBaseLayer::legendLayer)) GraphicFunc::SetCurrentLayer(id);
  const double a = 0.01 * w, h = 0.04 * h0;
  double top = y0 + 0.9 * h0;
  if (std::fabs(scale) < 0.001 || count < 2) return;
  auto colour = [](int k) {
    const std::uint32_t c = CBaseLayer::contourColors[std::clamp(k, 0, 14)];
    huxColor hc;
    hc.SetRGB(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
    return hc;
  };
  wchar_t buf[64];
  GraphicFunc::SetOverrideColor(colour(14));
  std::swprintf(buf, 64, L"%.1f", levels[count - 1] / scale);
  GraphicFunc::AddText(buf, x0 + 2 * a + 0.2 * h, top, nullptr, 32, 0, 0.6 * h, 0.0);
  GraphicFunc::ClearOverrideColor();
  for (int k = count - 2; k >= 0; --k) {
    GraphicFunc::SetOverrideColor(colour(k));
    const double bx[4] = {x0 + 2 * a, x0 + a, x0 + a, x0 + 2 * a};
    const double by[4] = {top, top, top - h, top - h};
    GraphicFunc::AddPolyCurve2d(4, bx, by, nullptr, 1);
    GraphicFunc::AddHatch(4, bx, by, L"SOLID", 0.0002, nullptr, 257);
    std::swprintf(buf, 64, L"%.1f", levels[k] / scale);
    GraphicFunc::AddText(buf, x0 + 2 * a + 0.2 * h, top - h, nullptr, 32, 0, 0.6 * h, 0.0);
    GraphicFunc::ClearOverrideColor();
    top -= h;
  }
}

void DrawContourLegend(const double* levels, int count, double scale) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (GraphicFunc::GetBoundBox(x0, y0, x1, y1) != 0 || x1 - x0 < 1.0 || y1 - y0 < 1.0) {
    x0 = y0 = 0.0;
    x1 = 1000.0;
    y1 = 800.0;
  }
  DrawContourLegend(levels, count, scale, x0, y0, x1 - x0, y1 - y0);
}
