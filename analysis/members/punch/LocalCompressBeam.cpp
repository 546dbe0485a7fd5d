// Local compression of a column on foundation beams: the distribution area is the widest band centred
// on the column that stays inside each symmetric pair of beams, cut to the column grown by its smaller
// size; otherwise the column grown as far as it stays inside the beams. The growth stops where the depth
// of the shallowest beam at the node ends it: h/2 a side under EC2 (EN 1992-1-1 6.7(3), h ≥ b2 − b1),
// 2h under ACI (22.8.3.2, the frustum's 1:2 sides); GB 50010 6.6.2 sets no depth.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/CommonGeom.h"
#include "geometry/Ziv.h"
#include "geometry/gePolyCurve.h"
#include "members/diliang/CDiliang.h"
#include "model/CPunchMember.h"
#include "members/punch/PunchGeometry.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CZivNode.h"

namespace localcompress {
void RunCombinations(const CompressInput& ctx, const CCompressMember& c, bool circle, int fsbUnused);
}

namespace beamcompress {

using punchgeo::Poly;

Poly CurvePoly(const gePolyCurve& c) {
  gePolygon2d poly;
  c.AsPolygon(poly);
  Poly p;
  for (int i = 0; i < poly.GetCount(); ++i) p.add(poly[i].x, poly[i].y);
  punchgeo::MakeCcw(p);
  return p;
}

// Column outline grown by x (a circle of 36 points for a circular column).
Poly ColumnOutline(const CBaseModel& model, const CColumn& c, double x) {
  gePolyCurve curve;
  if (c.m_bArc)
    c.GetCircleOutline(model, curve, x);
  else
    c.GetRange(model, curve, x, 0);
  return CurvePoly(curve);
}

double BeamWidth(const CBaseModel& model, const CDiliang& b) {
  const CDiliangDef& d = b.GetDef(model);
  return std::max(d.m_nB, d.m_nBf);
}

// Rectangle of half width hw about the segment a-b.
Poly BandAbout(const gePoint2d& a, const gePoint2d& b, double hw) {
  Poly p;
  const double L = std::hypot(b.x - a.x, b.y - a.y);
  if (L < 1e-9) return p;
  const double nx = -(b.y - a.y) / L * hw, ny = (b.x - a.x) / L * hw;
  p.add(a.x - nx, a.y - ny), p.add(b.x - nx, b.y - ny), p.add(b.x + nx, b.y + ny), p.add(a.x + nx, a.y + ny);
  punchgeo::MakeCcw(p);
  return p;
}

Poly BeamOutline(const CBaseModel& model, const CDiliang& b) {
  return BandAbout(b.m_line.Point1(), b.m_line.Point2(), BeamWidth(model, b) / 2);
}

bool InsideAny(const Poly& outline, const std::vector<Poly>& beams) {
  for (int i = 1; i <= outline.n(); ++i) {
    bool in = false;
    for (const Poly& b : beams) {
      gePolygon2d g;
      for (int k = 1; k <= b.n(); ++k) g.Add(gePoint2d(b.x[k], b.y[k]));
      if (g.PtIn(gePoint2d(outline.x[i], outline.y[i]))) {
        in = true;
        break;
      }
    }
    if (!in) return false;
  }
  return true;
}

std::vector<const CDiliang*> NodeBeams(const CBaseModel& model, const CColumn& c) {
  std::vector<const CDiliang*> out;
  const CZivNode* node = c.GetZivNodePtr(model);
  const CElemOnNode* on = node != nullptr ? node->GetElemOnNode() : nullptr;
  if (on == nullptr) return out;
  for (INT_PTR i = 0; i < on->m_aDiliang.GetSize(); ++i) {
    const int k = on->m_aDiliang[i];
    if (k >= 0 && k < model.m_aDiliang.GetSize() && model.m_aDiliang[k] != nullptr) out.push_back(model.m_aDiliang[k]);
  }
  return out;
}

// Largest growth (mm) of the column's outline on each side: its smaller size (b2 ≤ 3 b1), within the
// depth of the shallowest beam at the node by the edition.
double GrowthLimit(const CBaseModel& model, const CColumn& c) {
  const CColumnDef* def = c.GetColumnDef(model);
  double g = def != nullptr ? std::min(def->B, def->H) : 0.0;
  double h = 0.0;
  for (const CDiliang* b : NodeBeams(model, c)) {
    const double hb = b->GetDef(model).m_nH;
    if (hb > 0.0 && (h <= 0.0 || hb < h)) h = hb;
  }
  const int code = model.m_nCodeType;
  if (h > 0.0 && code == 1) g = std::min(g, h / 2);
  if (h > 0.0 && code == 2) g = std::min(g, 2 * h);
  return std::max(g, 0.0);
}

// 100 when the column grown by its growth limit fits in the beams, 1 with the largest fitting growth
// (bisection to 1 mm), 0 when even the bare column does not fit.
int FitColumnInBeams(const CBaseModel& model, const CColumn& c, double& x, Poly& outline) {
  x = 0.0;
  outline.clear();
  if (c.GetZivNodePtr(model) == nullptr) return 0;
  std::vector<Poly> beams;
  for (const CDiliang* b : NodeBeams(model, c)) beams.push_back(BeamOutline(model, *b));
  const double a = GrowthLimit(model, c);
  outline = ColumnOutline(model, c, a);
  if (InsideAny(outline, beams)) return x = a, 100;
  outline = ColumnOutline(model, c, 0.0);
  if (!InsideAny(outline, beams)) return 0;
  double lo = 0.0, hi = a;
  int result = 0;
  for (int step = 0; step < 50; ++step) {
    x = (lo + hi) / 2;
    if (InsideAny(ColumnOutline(model, c, x), beams))
      lo = x;
    else
      hi = x;
    if (std::fabs(hi - lo) < 1.0) {
      result = 1;
      break;
    }
  }
  if (std::fabs(lo - x) > 0.1) x = lo;
  outline = ColumnOutline(model, c, x);
  return result;
}

double FitArea(const CompressInput& ctx, const CColumn& c) {
  CCompressWorkspace& w = ctx.ws;
  double x = 0.0;
  Poly p;
  FitColumnInBeams(ctx.model, c, x, p);
  w.nAbCount = 0;
  for (int i = 1; i <= p.n() && i < 1024; ++i) w.pAbX[i] = p.x[i], w.pAbY[i] = p.y[i], w.nAbCount = i;
  w.dAb = punchgeo::Area(p);
  return w.dAb;
}

// Direction (rad) of the reference line; false when none can be found.
bool ReferenceDirection(const CBaseModel& model, const CColumn& c, double& dir) {
  if (!c.m_bArc) {
    dir = c.m_dAng;
    return true;
  }
  const std::vector<const CDiliang*> beams = NodeBeams(model, c);
  if (beams.empty()) return false;
  auto angleOf = [](const CDiliang& b) { return b.m_line.Direction1(); };
  auto parallel = [&](const CDiliang& a, const CDiliang& b) {
    const double d = std::fmod(std::fabs(angleOf(a) - angleOf(b)), std::numbers::pi);
    return d < 1e-3 || std::numbers::pi - d < 1e-3;
  };
  if (beams.size() == 1) {
    dir = angleOf(*beams[0]);
  } else if (beams.size() == 2) {
    // Parallel: the first axis; else the bisector towards the second.
    double a1 = angleOf(*beams[0]), a2 = angleOf(*beams[1]);
    if (parallel(*beams[0], *beams[1])) {
      dir = a1;
    } else {
      double d = a2 - a1;
      if (std::fabs(d) > std::numbers::pi) d = AngleUpTo(d, std::numbers::pi, 2 * std::numbers::pi);
      dir = a1 + d / 2;
    }
  } else {
    dir = angleOf(*beams.back());
    for (size_t i = 0; i < beams.size(); ++i)
      for (size_t j = i + 1; j < beams.size(); ++j)
        if (parallel(*beams[i], *beams[j])) {
          dir = angleOf(*beams[i]);
          i = beams.size();
          break;
        }
  }
  return true;
}

// Direction of a beam from the node towards its other end.
double OutwardDirection(const CDiliang& b, const gePoint2d& node) {
  const gePoint2d p1 = b.m_line.Point1(), p2 = b.m_line.Point2();
  const bool startAtNode = p1.DistanceTo(node) <= p2.DistanceTo(node);
  const gePoint2d from = startAtNode ? p1 : p2, to = startAtNode ? p2 : p1;
  return std::atan2(to.y - from.y, to.x - from.x);
}

bool IsBeamPairSymmetric(const gePoint2d& node, const CDiliang& a, const CDiliang& b, double ref) {
  auto rel = [&](const CDiliang& x) { return OutwardDirection(x, node) - ref; };
  double s = std::fmod(rel(a) + rel(b), 2 * std::numbers::pi);
  if (s < 0) s += 2 * std::numbers::pi;
  return s < 0.05 || std::fabs(s - std::numbers::pi) < 0.05 || std::fabs(s - 2 * std::numbers::pi) < 0.05;
}

double PointLineDistance(const gePoint2d& p, const geLine2d& l) {
  const gePoint2d a = l.Point1(), b = l.Point2();
  const double L = a.DistanceTo(b);
  if (L < 1e-9) return p.DistanceTo(a);
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / L;
}

// Clip of a polygon by a convex polygon (both counter-clockwise).
Poly ClipConvex(const Poly& subject, const Poly& clip) {
  Poly out = subject;
  for (int e = 1; e <= clip.n() && out.n() > 0; ++e) {
    const int f = e == clip.n() ? 1 : e + 1;
    const double ax = clip.x[e], ay = clip.y[e], bx = clip.x[f], by = clip.y[f];
    auto side = [&](double x, double y) { return (bx - ax) * (y - ay) - (by - ay) * (x - ax); };
    Poly in = out;
    out.clear();
    for (int i = 1; i <= in.n(); ++i) {
      const int j = i == in.n() ? 1 : i + 1;
      const double si = side(in.x[i], in.y[i]), sj = side(in.x[j], in.y[j]);
      if (si >= 0) out.add(in.x[i], in.y[i]);
      if ((si >= 0) != (sj >= 0)) {
        const double t = si / (si - sj);
        out.add(in.x[i] + t * (in.x[j] - in.x[i]), in.y[i] + t * (in.y[j] - in.y[i]));
      }
    }
  }
  return out;
}

// Union of polygons by the geometry library; false unless exactly one outline results.
bool UnionOne(const std::vector<Poly>& polys, Poly& out) {
  std::vector<int> sizes(1, 0), kinds(1, 0);
  std::vector<double> xs(1, 0.0), ys(1, 0.0);
  for (const Poly& p : polys) {
    sizes.push_back(p.n());
    kinds.push_back(10001);
    for (int i = 1; i <= p.n(); ++i) xs.push_back(p.x[i]), ys.push_back(p.y[i]);
  }
  const size_t cap = 4 * xs.size() + 1000;
  std::vector<int> osz(polys.size() + 101), okd(polys.size() + 101);
  std::vector<double> ox(cap), oy(cap);
  int flag = 0;
  const int rings = ZivUnionOutlines(0.1, static_cast<int>(polys.size()), 1, sizes.data(), kinds.data(), xs.data(),
                                     ys.data(), flag, osz.data(), okd.data(), ox.data(), oy.data());
  if (rings != 1 || flag != 1) return false;
  out.clear();
  for (int i = 1; i <= osz[1]; ++i) out.add(ox[i], oy[i]);
  punchgeo::MakeCcw(out);
  return out.n() >= 3;
}

void CalcuBeamArea(const CompressInput& ctx, const CColumn& c) {
  CCompressWorkspace& w = ctx.ws;
  double ref = 0.0;
  if (c.GetZivNodePtr(ctx.model) == nullptr || !ReferenceDirection(ctx.model, c, ref)) return;
  const gePoint2d node = c.GetZivNodePtr(ctx.model)->GetPos().To2d();
  const std::vector<const CDiliang*> beams = NodeBeams(ctx.model, c);
  std::vector<std::vector<const CDiliang*>> groups;
  for (const CDiliang* b : beams) {
    bool joined = false;
    for (auto& g : groups)
      if (IsBeamPairSymmetric(node, *g.front(), *b, ref)) {
        g.push_back(b);
        joined = true;
        break;
      }
    if (!joined) groups.push_back({b});
  }
  bool unpaired = false;
  std::vector<Poly> parts;
  for (const auto& g : groups) {
    if (g.size() != 2) {
      unpaired = true;
      continue;
    }
    const double ed = BeamWidth(ctx.model, *g[0]) - 2 * PointLineDistance(c.m_pt, g[0]->m_line);
    const double eg = BeamWidth(ctx.model, *g[1]) - 2 * PointLineDistance(c.m_pt, g[1]->m_line);
    if (ed < 10 || eg < 10) continue;
    const double hw = std::min(ed, eg) / 2;
    for (const CDiliang* b : g) {
      // The beam's axis moved parallel through the column's reference point.
      const gePoint2d a = b->m_line.Point1(), e = b->m_line.Point2();
      const double L = a.DistanceTo(e);
      if (L < 1e-9) continue;
      const double ux = (e.x - a.x) / L, uy = (e.y - a.y) / L;
      const double t = (c.m_pt.x - a.x) * ux + (c.m_pt.y - a.y) * uy;
      const gePoint2d s(c.m_pt.x - t * ux, c.m_pt.y - t * uy);
      parts.push_back(BandAbout(s, gePoint2d(s.x + L * ux, s.y + L * uy), hw));
    }
  }
  parts.push_back(ColumnOutline(ctx.model, c, 0.0));
  Poly uni;
  if (!UnionOne(parts, uni)) return void(FitArea(ctx, c));
  const Poly common = ClipConvex(uni, ColumnOutline(ctx.model, c, GrowthLimit(ctx.model, c)));
  if (common.n() < 3) return void(FitArea(ctx, c));
  const double area = punchgeo::Area(common);
  if (unpaired && FitArea(ctx, c) > area) return;
  w.nAbCount = 0;
  for (int i = 1; i <= common.n() && i < 1024; ++i) w.pAbX[i] = common.x[i], w.pAbY[i] = common.y[i], w.nAbCount = i;
  w.dAb = area;
}

}  // namespace beamcompress

void CCompressMember::CalcuBeamCompress(const CompressInput& ctx) {
  const CBaseModel* m = &ctx.model;
  if (m == nullptr || m_nKind != kCompressColumn || m_nBearId != kCompressOnDiliang || m_aColumn.GetSize() != 1)
    return;
  const int ci = m_aColumn[0];
  if (ci < 0 || ci >= m->m_aColumn.GetSize() || m->m_aColumn[ci] == nullptr) return;
  CCompressWorkspace& w = ctx.ws;
  w.dAl = punchgeo::Area(punchgeo::FromBuf(w.nAlCount, w.pAlX, w.pAlY));
  w.dAb = 0.0;
  beamcompress::CalcuBeamArea(ctx, *m->m_aColumn[ci]);
  localcompress::RunCombinations(ctx, *this, false, 0);
}
