// Turning a cap definition's outlines back to their normal orientation with the modelling plug-in's
// outline classification.
#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/CommandFunc.h"
#include "members/dais/CDais.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"

namespace {

constexpr int kDaisRotateMaxPoints = 2048;

// The outline without vertices repeating their predecessor (approximate tolerance).
gePolygon2d DaisRotatePurged(const gePolygon2d& poly) {
  gePolygon2d p(poly);
  p.Purge(xTol::kTolApprox);
  return p;
}

using DaisPolygonInfoFn = double (*)(double*, double*, int64_t*, int64_t*);

// Classifies one outline and turns it back by the angle for shape codes 1, 2 and 4; the angle returned.
double DaisRotateOutline(DaisPolygonInfoFn fn, gePolygon2d& poly, int64_t& shape) {
  const int n = poly.NumVerts();
  if (n == 0 || n > kDaisRotateMaxPoints) return 0.0;
  std::vector<double> xs(n), ys(n);
  for (int i = 0; i < n; ++i) xs[i] = poly[i].x, ys[i] = poly[i].y;
  int64_t count = n;
  const double a = fn(xs.data(), ys.data(), &count, &shape);
  if (std::fabs(a) > 0.001 && (shape == 1 || shape == 2 || shape == 4)) {
    const double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < n; ++i) {
      const gePoint2d p = poly[i];
      poly[i] = gePoint2d(p.x * c + p.y * s, p.y * c - p.x * s);
    }
  }
  return a;
}

}  // namespace

int CDaisDef::NeedRotate() const {
  const gePolygon2d p = DaisRotatePurged(m_aStep[0]);
  if (p.NumVerts() != 4) return 0;
  int longest = 0;
  double best = -1.0;
  for (int i = 0; i < 4; ++i) {
    const double l = p[i].DistanceTo(p[(i + 1) % 4]);
    if (l > best) best = l, longest = i;
  }
  const gePoint2d& a = p[longest];
  const gePoint2d& b = p[(longest + 1) % 4];
  return std::fabs(b.x - a.x) >= 50.0 && std::fabs(b.y - a.y) >= 50.0 ? 1 : 0;
}

void CDaisDef::RotateToNormal(double& angle1, double& angle2, int& shape) {
  if (m_aStep[0].NumVerts() == 4 && NeedRotate() == 0) {
    angle1 = angle2 = 0.0;
    return;
  }
  HMODULE lib = LoadLibraryW(L"dravo.dll");
  if (lib == nullptr) {
    AfxMessageBox(L"加载dravo.dll失败", MB_OKCANCEL);
    return;
  }
  angle1 = angle2 = 0.0;
  int64_t code = -1;
  auto fn = ProcAs<DaisPolygonInfoFn>(GetProcAddress(lib, "GetDaisPolygonInfo"));
  if (fn != nullptr && ns < 0) {
    if (m_aStep[0].NumVerts() > kDaisRotateMaxPoints || m_aStep[1].NumVerts() > kDaisRotateMaxPoints) {
      // Outlines beyond the work buffer stay unturned.
      CString text;
      text.Format(L"承台%d的轮廓点数超过%d，未转到正常方向", m_nId + 1, kDaisRotateMaxPoints);
      CommandFunc::RefPrint(text.GetString(), 1);
      FreeLibrary(lib);
      return;
    }
    angle1 = DaisRotateOutline(fn, m_aStep[0], code);
    angle2 = DaisRotateOutline(fn, m_aStep[1], code);
    shape = static_cast<int>(code);
  }
  FreeLibrary(lib);
}
