#include "members/JCDaisDef.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/gePoint2dArray.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"
#include "hostapi/VezaHost.h"

double JCDaisDef::m_sEControl_T = 10.0;

JCDaisDef::JCDaisDef(const JCDaisDef& o) : JCObject() { *this = o; }

JCDaisDef& JCDaisDef::operator=(const JCDaisDef& o) {
  if (this == &o) return *this;
  m_Poly1 = o.m_Poly1;
  m_Poly2 = o.m_Poly2;
  m_dCircle1 = o.m_dCircle1;
  m_dCircle2 = o.m_dCircle2;
  m_nH1 = o.m_nH1;
  m_nH2 = o.m_nH2;
  m_nID = o.m_nID;
  m_nShape = o.m_nShape;
  m_nMeans = o.m_nMeans;
  m_nStep = o.m_nStep;
  m_nPile = o.m_nPile;
  m_nEcx = o.m_nEcx;
  m_nEcy = o.m_nEcy;
  return *this;
}

JCDaisDef::~JCDaisDef() = default;

void JCDaisDef::ChangeCirceToPoly12() {
  if (m_nShape != 0) return;
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6.0;
    m_Poly1.AddVertex(gePoint2d(m_dCircle1 * std::cos(a), m_dCircle1 * std::sin(a)));
    if (m_nStep == 2) m_Poly2.AddVertex(gePoint2d(m_dCircle2 * std::cos(a), m_dCircle2 * std::sin(a)));
  }
}

double JCDaisDef::CalcuArea(int step) const {
  if (step == 1) return m_Poly1.Area();
  if (step == 2) return m_Poly2.Area();
  return 0.0;
}

double JCDaisDef::CalcuVolumn() const {
  double volume = 0.0;
  for (int i = 1; i <= m_nStep; ++i) volume += CalcuArea(i) * (i == 1 ? m_nH1 : m_nH2);
  if (Step2IsConical()) {
    const double a1 = CalcuArea(1), a2 = CalcuArea(2);
    volume += m_nH2 / 3.0 * (a1 + a2 + std::sqrt(a1 * a2)) - a2 * m_nH2;  // frustum for the prism
  }
  return volume;
}

double JCDaisDef::GetEqualH() const {
  if (m_nStep == 1) return m_nH1;
  double area = CalcuArea(1);
  if (area < 1.0) area = 1.0;
  return CalcuVolumn() / area;
}

void JCDaisDef::GetZuofa(CString& text) const {
  switch (m_nMeans) {
    case 0: text = L"阶形预制"; break;
    case 1: text = L"锥形预制"; break;
    case 10: text = L"阶形现浇"; break;
    case 11: text = L"锥形现浇"; break;
    default: text = L"未知"; break;
  }
}

void JCDaisDef::GetZuofaA(CStringA& text) const {
  CString wide;
  GetZuofa(wide);
  text = CStringA(wide);
}

void JCDaisDef::GetShape(CStringA& text) const {
  CString wide;
  if (m_nShape == 0)
    wide = L"圆形";
  else if (m_nShape == 2)
    wide = L"矩形";
  else if (m_nShape > 2)
    wide.Format(L"正%d边形", m_nShape);
  else if (m_nShape < 0)
    wide.Format(L"%d边形", -m_nShape);
  text = CStringA(wide);
}

int IsDaisOutlineAskew(const gePolygon2d& p) {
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

int JCDaisDef::NeedRotate() const {
  gePolygon2d p(m_Poly1);
  if (p.NumVerts() <= 500)
    p.Purge();
  else
    p.Purge(xTol(1.0, 1e-6));
  return IsDaisOutlineAskew(p);
}

// The whole outline is passed, however long.
double TurnDaisOutlineToNormal(DaisPolygonInfoFn fn, gePolygon2d& poly, int64_t& shape) {
  const int n = poly.NumVerts();
  if (n < 1) return 0.0;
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

void JCDaisDef::RotateToNormal(double& angle1, double& angle2, int& shape) {
  if (m_Poly1.NumVerts() == 4 && NeedRotate() == 0) {
    angle1 = angle2 = 0.0;
    return;
  }
  HMODULE lib = LoadLibraryW(L"dravo.dll");
  if (lib == nullptr) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"dravo.dll could not be loaded" : L"加载dravo.dll失败", MB_OKCANCEL);
    return;
  }
  angle1 = angle2 = 0.0;
  int64_t code = -1;
  auto fn = ProcAs<DaisPolygonInfoFn>(GetProcAddress(lib, "GetDaisPolygonInfo"));
  if (fn != nullptr && m_nShape < 0) {
    angle1 = TurnDaisOutlineToNormal(fn, m_Poly1, code);
    angle2 = TurnDaisOutlineToNormal(fn, m_Poly2, code);
    shape = static_cast<int>(code);
  }
  // The library stays loaded for the next definition.
}

double JCDaisDef::LengthInside(const gePolygon2d& poly, const geLine2d& line) {
  gePoint2dArray points;
  const int n = poly.IntersectWithLine(line, points);
  if (n < 2) return -1.0;
  if (n == 2) return points[0].DistanceTo(points[1]);
  const geVector2d dir = line.Point2() - line.Point1();
  double lo = 0.0, hi = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = (points[i] - line.Point1()).DotProduct(dir);
    if (i == 0 || t < lo) lo = t;
    if (i == 0 || t > hi) hi = t;
  }
  const double len = dir.Length();
  return len > 0.0 ? (hi - lo) / len : 0.0;
}

void JCDaisDef::SectionPara(const geLine2d& line, int steps, bool shear, double& area, double& width,
                            double& depth) const {
  area = width = depth = 0.0;
  const JCBaseModel* base = GetBaseModel();
  const int cover = base != nullptr && base->m_pCalPara != nullptr ? base->m_pCalPara->nBHC1 : JCCalPara().nBHC1;
  const double c = cover + 10.0;
  const double l1 = LengthInside(m_Poly1, line), l2 = LengthInside(m_Poly2, line);
  const double h1 = m_nH1, h2 = m_nH2;
  const double body1 = (shear ? h1 - c : h1) * l1;
  double d = 0.0;
  if (steps == 1) {
    area = body1;
    d = h1 - c;
  } else if (steps == 2) {
    area = body1 + (Step2IsConical() ? h2 * (l1 + l2) / 2.0 : h2 * l2);
    d = h1 + h2 - c;
  } else {
    return;
  }
  depth = d;
  width = shear ? area / d : (area - l1 * c) / d;
}

void JCDaisDef::CalcuSecMPara(geLine2d& line, int steps, double& area, double& width, double& depth) const {
  SectionPara(line, steps, false, area, width, depth);
}

void JCDaisDef::CalcuSecQPara(geLine2d& line, int steps, double& area, double& width, double& depth) const {
  SectionPara(line, steps, true, area, width, depth);
}

int JCDaisDef::GetMinSideIndex_Triangle() const {
  if (m_Poly1.NumVerts() != 6) return -1;
  double l[6];
  for (int i = 0; i < 6; ++i) l[i] = m_Poly1.EdgeAt(i).Length();
  bool parallel = false;
  for (int i = 0; i < 3; ++i) parallel = parallel || m_Poly1.EdgeAt(i).IsParallelTo(m_Poly1.EdgeAt(i + 3), xTol::kTolApprox);
  if (!parallel) return -1;
  const double t = m_sEControl_T;
  if (l[0] + l[2] + l[4] > l[1] + l[3] + l[5]) {
    if (std::fabs(l[4] - l[2]) < t) return 0;
    if (std::fabs(l[0] - l[4]) < t) return 2;
    if (std::fabs(l[2] - l[0]) < t) return 4;
    return -1;
  }
  if (std::fabs(l[5] - l[3]) < t) return 1;
  if (std::fabs(l[1] - l[5]) < t) return 3;
  if (std::fabs(l[3] - l[1]) < t) return 5;
  return -1;
}

int JCDaisDef::GetTriangleType_DB_DY() const {
  const int m = GetMinSideIndex_Triangle();
  if (m < 0 || m > 5) return -1;
  const double la = m_Poly1.EdgeAt(m).Length();
  const double lb = m_Poly1.EdgeAt((m + 2) % 6).Length();
  const double lc = m_Poly1.EdgeAt((m + 4) % 6).Length();
  const double t = m_sEControl_T;
  if (std::fabs(lb - lc) >= t) return -1;
  return std::fabs(la - lb) < t && std::fabs(lc - la) < t ? 0 : 1;
}
