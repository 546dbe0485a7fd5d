// Body outlines and the Chinese-code punching of slabs (GB 50007-2011 8.4.7) and of a raft by a pile
// (JGJ 94-2008 5.9.7, GB 50010-2010 6.5.1).
//
// Layer  members/punch, the last member kind: it reads the caps, footings, rafts and piles it checks.
//        Entered through CPunchMember::CalcuPunch (PunchBearing.cpp: the input's stand-in check when the
//        caller set one, else RunPunchCheck here); the EC2 and ACI routines are in PunchCheckEcAci.cpp.
// In     one punching body (kind 0-8, its bearing slab's ids, column, wall or pile) and the control size;
//        the caller's PunchInput: the model (plates, piles, members, loads, parameters, edition
//        m_nCodeType), its combination lists and the waterproof-slab model.
// Out    the input's workspace: the outlines, the section records with resistance, loads and ratio per
//        basic combination, the stirrups of a failing footing or cap; 1 when a section was checked.
// Sets   the input's workspace only (the caller's, so bodies are checked side by side); the model is read.
// Steps  (CalcuPunch_GB)
//        1. depths, free slab edges and rigid steps per direction, the flags and the body centroid
//        2. the section at h0/2, the cone base at h0 and the inner outline at k·h0; the piles in the cone
//        3. the cuts by the bearing slab and the move onto a near straight edge; side flags, deduction
//        4. perimeter, section properties, moment factors, depth factor and concrete, resistance
//        5. per basic combination (the main model's, or the slab model's): force, moments, ratio
//        6. no cone, or a body on a rigid step: not checked here; stirrups of footing and cap bodies
#include "members/punch/PunchCheck.h"
#include "members/punch/PunchGeometry.h"

#include <algorithm>
#include <cfloat>
#include <utility>
#include <cmath>
#include <numbers>
#include <vector>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "common/CommonGeom.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "framework/CommandFunc.h"
#include "geometry/Ziv.h"
#include "geometry/gePolyCurve.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLoadComb.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/PolygonKernel.h"
#include "fea/PlateLoadSums.h"
#include "fea/PlateLoadSumsInternal.h"
#include "members/raft/PlateRegionPart.h"
#include "model/MemberCombLoads.h"

namespace punchgeo {

// Finds the winding from twice the signed shoelace area and reverses a clockwise ring, so the
// offsets, side normals and signed edge distances further down can rely on counter-clockwise
// vertices. A ring of fewer than three points has no winding and is left as it is.
void MakeCcw(Poly& p) {
  if (p.n() < 3) return;
  double a = 0.0;
  for (int i = 1; i <= p.n(); ++i) {
    const int j = i == p.n() ? 1 : i + 1;
    a += p.x[i] * p.y[j] - p.x[j] * p.y[i];
  }
  if (a < 0) {
    // The reversal starts at index 2 because slot 0 is a filler of the 1-based arrays and vertex 1
    // must stay the first one: A B C D becomes A D C B. Side numbers change with it, so flags
    // stored per side must be set after this call.
    std::reverse(p.x.begin() + 2, p.x.end());
    std::reverse(p.y.begin() + 2, p.y.end());
  }
}

Poly FromBuf(int n, const double* x, const double* y) {
  Poly p;
  // The clamp keeps a negative count from turning into a huge size in the cast. The loop below
  // then adds nothing and the polygon comes back empty.
  p.x.reserve(static_cast<size_t>(std::max(n, 0)) + 1), p.y.reserve(static_cast<size_t>(std::max(n, 0)) + 1);
  for (int i = 1; i <= n; ++i) p.add(x[i], y[i]);
  return p;
}

// Writes a polygon into a workspace buffer; false (nothing written) when it does not fit.
bool ToBuf(const Poly& p, int& n, double* x, double* y) {
  // The test comes before the first write, so a polygon that does not fit leaves the old count and
  // vertices in place. A caller that goes on after false has to clear the counts itself.
  if (p.n() > kMaxPts || x == nullptr) return false;
  n = p.n();
  for (int i = 1; i <= n; ++i) x[i] = p.x[i], y[i] = p.y[i];
  x[0] = y[0] = 0.0;
  // Repeats vertex 1 behind the last one, so that code reading side n as n to n + 1 finds a closed
  // ring. The test keeps the write inside the buffer, and an empty polygon puts zero there.
  if (n < kPunchBufSize - 1) x[n + 1] = p.x.size() > 1 ? p.x[1] : 0.0, y[n + 1] = p.y.size() > 1 ? p.y[1] : 0.0;
  return true;
}

// Moves the whole ring by one distance, outward for positive d and inward for negative. A ring of
// fewer than three points is returned unchanged, while an offset that leaves no ring returns an
// empty polygon, so callers test the vertex count before they use the result.
Poly Offset(const Poly& p, double d) {
  Poly out;
  if (p.n() < 3) return p;
  // Only the offset ring's own entries are read back: the buffers are sized once, not cleared.
  thread_local std::vector<double> ox, oy, work;
  // The vectors belong to the thread and keep their size between calls, so this resize does work
  // on the thread's first call only. Entries beyond the new ring may hold values of an earlier
  // offset and must not be read.
  ox.resize(kZivMaxVerts + 2), oy.resize(kZivMaxVerts + 2), work.resize(kZivMaxVerts + 2);
  int ringCount = 0, extra = 0;
  int sizes[4] = {}, kinds[4] = {};
  ZivOffsetOutline(1.0, 0.1, p.x.data(), p.y.data(), p.n(), kZivRingPlain, d, ringCount, sizes, kinds, extra,
                   ox.data(), oy.data(), work.data());
  // Takes the first ring alone. When an inward offset breaks the outline into several, the others
  // are dropped.
  const int m = ringCount > 0 ? sizes[1] : 0;
  out.x.reserve(static_cast<size_t>(std::max(m, 0)) + 1), out.y.reserve(static_cast<size_t>(std::max(m, 0)) + 1);
  for (int i = 1; i <= m; ++i) out.add(ox[i], oy[i]);
  MakeCcw(out);
  return out;
}

// A triangle cannot cross itself, so the test starts at four vertices.
bool CrossesItself(const Poly& p) {
  return p.n() >= 4 && IsPolySelfCrossing(p.n(), p.x.data(), p.y.data()) != 0;
}

// Tells whether an offset has turned inside out. Outward offsets fail only by having too few
// vertices or by crossing themselves. An inward one can pass the body's middle and still look like
// a proper ring, so its distance to the hull is tested as well.
bool OffsetFolds(const Poly& hull, const Poly& off, double d) {
  if (off.n() < 3 || CrossesItself(off)) return true;
  if (d >= 0) return false;
  for (int i = 1; i <= off.n(); ++i) {
    double least = DBL_MAX;
    for (int j = 1; j <= hull.n(); ++j) {
      const Seg s = Side(hull, j);
      const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
      // Foot of the perpendicular on the hull side, held between the side's ends. A side of no
      // length gives t = 0 and so the distance to its start point, instead of a division by zero.
      const double t = l2 > 1e-12 ? std::clamp(((off.x[i] - s.x1) * dx + (off.y[i] - s.y1) * dy) / l2, 0.0, 1.0) : 0.0;
      least = std::min(least, std::hypot(off.x[i] - s.x1 - t * dx, off.y[i] - s.y1 - t * dy));
    }
    // A true inset keeps its vertices at least |d| from the hull; 1 mm is allowed for rounding.
    // With d = -300 a vertex only 100 mm from the nearest side is below 299, so the offset has
    // folded.
    if (least < -d - 1.0) return true;
  }
  return false;
}

// Leaves a defined result for a body without a usable section: no outlines, one default record and
// the reason. As the record count is 1, RunPunchCheck still returns 1 for this body, and nSkip
// tells it from a checked one.
void RefuseCrossedSection(PunchWorkspace& w) {
  w.nSectCount = w.nConeCount = w.nTaperCount = 0;
  w.nSectRecCount = 1;
  w.pSectRec[0] = PunchSectRec();
  w.nSkip = kPunchSkipSectionCrosses;
}

// Offset side by side: side j (vertex j to j + 1) moves outward by d[j].
Poly OffsetSides(const Poly& p, const double* d) {
  if (p.n() < 3) return p;
  // Two spare entries, for the unused slot 0 and one slot behind the last side.
  std::vector<double> ox(kZivMaxVerts + 2), oy(kZivMaxVerts + 2), dist(static_cast<std::size_t>(p.n()) + 2);
  for (int j = 1; j <= p.n(); ++j) dist[j] = d[j];
  int kinds[4] = {}, sizes[4] = {}, count = 0;
  ZivOffsetEdges(p.x.data(), p.y.data(), dist.data(), p.n(), 0.001, kinds, sizes, ox.data(), oy.data(), count);
  Poly out;
  for (int i = 1; i <= sizes[1]; ++i) out.add(ox[i], oy[i]);
  MakeCcw(out);
  // Unlike Offset, a result that collapsed gives back the input polygon, so the caller goes on
  // with the unmoved outline and not with an empty one.
  return out.n() >= 3 ? out : p;
}

// Offsets a four-sided hull with a separate distance per direction. It returns false and leaves
// out untouched when four-direction mode is off or a side lies along none of the directions, so
// the caller can fill out with the uniform offset beforehand and keep that.
bool OffsetByDirection(const PunchInput& ctx, const Poly& hull, double factor, Poly& out) {
  const PunchWorkspace& w = ctx.ws;
  if (!w.bFourDir || hull.n() != 4) return false;
  double dist[5] = {};
  for (int j = 1; j <= 4; ++j) {
    const int k = j == 4 ? 1 : j + 1;
    const int code = GetLineDirCode(hull.x[j], hull.y[j], hull.x[k], hull.y[k], w.dDirAngle);
    if (code == 0) return false;
    // The smaller of depth and cone span governs the side: with factor 0.5, depth 800 and span 600
    // the side moves 300 mm. A span set to DBL_MAX therefore means that the depth alone counts.
    // The sign of factor gives the direction, negative being inward.
    dist[j] = factor * std::min(w.dDirH0[code], w.dDirA[code]);
  }
  out = OffsetSides(hull, dist);
  return true;
}

// Shoelace area without its sign, so the winding does not matter. Polygons of fewer than three
// vertices come out as zero because their terms cancel.
double Area(const Poly& p) {
  double a = 0.0;
  for (int i = 1; i <= p.n(); ++i) {
    const int j = i == p.n() ? 1 : i + 1;
    a += p.x[i] * p.y[j] - p.x[j] * p.y[i];
  }
  return std::fabs(a) / 2.0;
}

gePolygon2d PolygonOf(const Poly& p) {
  gePolygon2d out;
  for (int i = 1; i <= p.n(); ++i) out.Add(gePoint2d(p.x[i], p.y[i]));
  return out;
}

// The routine also returns the area, which is not needed here. The work vector is its scratch
// space, with the same two spare entries as the other 1-based arrays.
gePoint2d Centroid(const Poly& p) {
  double cx = 0.0, cy = 0.0, area = 0.0;
  std::vector<double> work(static_cast<std::size_t>(p.n()) + 2);
  ZivPolygonCentroid(p.x.data(), p.y.data(), p.n(), work.data(), cx, cy, area);
  return gePoint2d(cx, cy);
}

// Cut by the slab outline: the first piece when some vertex lies outside and the cut gives one.
void CutBySlab(Poly& p, const Poly& slab) {
  if (p.n() < 3 || slab.n() < 3) return;
  bool outside = false;
  // Ring sizes of the region, 1-based: one ring with all vertices of the slab.
  int sizes1[2] = {0, slab.n()};
  // A vertex outside, or a point along a side (one that crosses a re-entrant corner of the slab).
  constexpr int kSamples = 8;
  for (int i = 1; i <= p.n() && !outside; ++i) {
    const int j = i == p.n() ? 1 : i + 1;
    // Samples at 0, 1/8 to 7/8 of the side. The end point is left out because it is the start of
    // the next side, so each vertex is tested once.
    for (int k = 0; k < kSamples && !outside; ++k) {
      const double t = static_cast<double>(k) / kSamples;
      int flag = 0;
      ZivRegionPtFlag(p.x[i] + t * (p.x[j] - p.x[i]), p.y[i] + t * (p.y[j] - p.y[i]), 1, slab.x.data(), slab.y.data(),
                      sizes1, 0.01, flag);
      outside = flag == 0;
    }
  }
  // A polygon found inside the slab is returned exactly as it came, with its vertex order and
  // count. Code that matches sides by number or asks for four vertices depends on this.
  if (!outside) return;
  std::vector<double> ox(kZivMaxCutVerts + 2), oy(kZivMaxCutVerts + 2);
  std::vector<int> psz(kZivMaxCutVerts + 2), pk(kZivMaxCutVerts + 2);
  int ringKinds[2] = {0, kZivRingPlain}, aux[2] = {};
  int count = 0, status = 0, a1 = 0, a2 = 0;
  ZivCutOutlineByRegion(p.x.data(), p.y.data(), p.n(), slab.x.data(), slab.y.data(), sizes1, ringKinds, aux, 1,
                        ox.data(), oy.data(), psz.data(), pk.data(), count, status, nullptr, nullptr, nullptr,
                        nullptr, a1, a2);
  // If the cut yields no usable piece, the uncut polygon stays.
  if (count < 1 || psz[1] < 3) return;
  Poly q;
  for (int i = 1; i <= psz[1]; ++i) q.add(ox[i], oy[i]);
  MakeCcw(q);
  p = q;
}

double Seg::len() const { return std::hypot(x2 - x1, y2 - y1); }
// The last side runs back to vertex 1, so callers can go from 1 to n() without treating the
// closing side apart.
Seg Side(const Poly& p, int i) {
  const int j = i == p.n() ? 1 : i + 1;
  return {p.x[i], p.y[i], p.x[j], p.y[j]};
}

// Length of s that lies along a parallel edge e (0 when not parallel or apart).
double Overlap(const Seg& s, const Seg& e) {
  // Apart by more than the tolerances below: nothing of s lies along e.
  constexpr double kApart = 1.0;  // mm
  // Cheap rejection by bounding boxes. The 1 mm margin is wider than the 0.01 mm distance allowed
  // below, so a pair that would count as overlapping is not lost here.
  if (std::min(s.x1, s.x2) > std::max(e.x1, e.x2) + kApart || std::max(s.x1, s.x2) < std::min(e.x1, e.x2) - kApart ||
      std::min(s.y1, s.y2) > std::max(e.y1, e.y2) + kApart || std::max(s.y1, s.y2) < std::min(e.y1, e.y2) - kApart)
    return 0.0;
  const double le = e.len(), ls = s.len();
  if (le < 1e-9 || ls < 1e-9) return 0.0;
  const double ux = (e.x2 - e.x1) / le, uy = (e.y2 - e.y1) / le;
  // Sine of the angle between the two segments, as the cross product of the unit direction of e
  // with s is divided by the length of s. Beyond 1e-4 they do not count as parallel.
  const double cross = std::fabs(ux * (s.y2 - s.y1) - uy * (s.x2 - s.x1)) / ls;
  if (cross > 1e-4) return 0.0;
  // Distances of both ends of s from the line through e. Both must be within 0.01 mm, otherwise
  // the segments are parallel but apart.
  const double d1 = std::fabs(-uy * (s.x1 - e.x1) + ux * (s.y1 - e.y1));
  const double d2 = std::fabs(-uy * (s.x2 - e.x1) + ux * (s.y2 - e.y1));
  if (d1 > 0.01 || d2 > 0.01) return 0.0;
  // Positions of both ends of s along e, measured from the start of e. The swap handles a segment
  // that runs against e.
  double a = ux * (s.x1 - e.x1) + uy * (s.y1 - e.y1), b = ux * (s.x2 - e.x1) + uy * (s.y2 - e.y1);
  if (a > b) std::swap(a, b);
  // Common length of [a, b] and [0, le]: with e 1000 mm long and s from 800 to 1200 it is 200 mm.
  // Segments on the same line that do not meet give a negative difference, which becomes zero.
  return std::max(0.0, std::min(b, le) - std::max(a, 0.0));
}

// Adds the overlap with every slab side, so a section side lying along two slab sides in one line
// is counted in full.
double AlongSlab(const Seg& s, const Poly& slab) {
  double sum = 0.0;
  for (int k = 1; k <= slab.n(); ++k) sum += Overlap(s, Side(slab, k));
  return sum;
}

// The whole side has to lie along the slab outline, within 1e-3 mm. A side that runs along it for
// a part only still counts here; CalcuPilePunch_GB takes such a part off the perimeter through
// AlongSlab. A side of no length is never on the edge.
bool OnSlabEdge(const Seg& s, const Poly& slab) {
  const double L = s.len();
  return L > 1e-6 && AlongSlab(s, slab) > L - 1e-3;
}

// Thin-walled second moments of strips of width t along the counting sides (local coordinates), mm⁴.
void SectionJc(const int* off, const double* u, const double* v, int n, double t0, double& ix, double& iy,
               const double* tSide = nullptr) {
  // Nodes and weights of the three-point Gauss rule on [-1, 1]. The rule is exact up to the fifth
  // degree, so the squared distances integrated below come out exact but for rounding.
  static const double g[3] = {-0.7745966692, 0.0, 0.7745966692}, w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  for (int i = 1; i <= n; ++i) {
    // A nonzero flag marks a side that carries no shear, such as one on a slab edge; it adds no
    // stiffness.
    if (off[i] != 0) continue;
    const double t = tSide != nullptr ? tSide[i] : t0;
    const int j = i == n ? 1 : i + 1;
    const double du = u[j] - u[i], dv = v[j] - v[i], L = std::hypot(du, dv);
    if (L < 1e-9) continue;
    const double um = (u[i] + u[j]) / 2, vm = (v[i] + v[j]) / 2, A = L * t;
    // Side along the local u axis: it adds A·v² about u, and about v its own (L² + t²)/12 as a
    // strip standing over the depth. With L = 1000, t = 500, vm = 500 and um = 0, A is 500000 mm²,
    // ix gains 1.25e11 and iy about 5.21e10 mm⁴. The next branch is the same with the axes
    // exchanged.
    if (std::fabs(dv) < 1.0) {
      ix += A * vm * vm;
      iy += A * ((L * L + t * t) / 12.0 + um * um);
    } else if (std::fabs(du) < 1.0) {
      ix += A * ((L * L + t * t) / 12.0 + vm * vm);
      iy += A * um * um;
    } else {
      // A skewed side has no such short form: its strip is integrated at nine points, s running
      // along the side from 0 to 1 and r across it from -t/2 to t/2 on the unit normal.
      const double nx = -dv / L, ny = du / L;
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
          const double s = 0.5 * (1 + g[a]), r = 0.5 * t * g[b];
          const double pu = u[i] + s * du + r * nx, pv = v[i] + s * dv + r * ny;
          // The weights of one direction sum to 2, those of both to 4, so the division by 4 makes
          // the nine parts add up to the area A.
          const double wt = w[a] * w[b] * A / 4.0;
          ix += wt * pv * pv;
          iy += wt * pu * pu;
        }
    }
  }
}

// Angle of the longest counting side folded into [0, π/2).
double MainAngle(const Poly& p, const int* off) {
  double best = -1.0, a = 0.0;
  for (int i = 1; i <= p.n(); ++i) {
    if (off[i] != 0) continue;
    const Seg s = Side(p, i);
    const double L = s.len();
    // The margin lets the first of several equally long sides win. The angle of a square section
    // then does not jump between sides through rounding.
    if (L > best + 1e-9) {
      best = L;
      double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
      // Turns the side into the upper half plane, so both ways of running along a line give the
      // same angle and acos returns it without losing a sign.
      if (dy < 0 || (std::fabs(dy) < 1e-12 && dx < 0)) dx = -dx, dy = -dy;
      a = std::acos(std::clamp(dx / L, -1.0, 1.0));
    }
  }
  const double pi = std::numbers::pi;
  // Sides along global x (found as π) or within 0.1° of global y give 0, so a nearly square-on
  // section keeps the global axes. Without a counting side the angle is 0 too.
  if (std::fabs(a - pi) <= 1e-6 || std::fabs(a - pi / 2) <= 0.1 * pi / 180) return 0.0;
  // Folding by a right angle only exchanges the roles of the two local axes: 120° becomes 30°.
  return a > pi / 2 ? a - pi / 2 : a;
}

void Report(const CPunchMember& body) {
  CString msg;
  msg.Format(L"冲切构件%d的轮廓超出计算容量，未验算", body.m_nNo);
  CommandFunc::RefPrint(msg, 1);
}

}  // namespace

// Resolves the bearing ids by range: below 10000 a raft, from 10000 a cap, from 20000 a footing,
// so 20003 is footing 3. Both the main id and, unless it is -1, the sub id must name an element
// that exists.
bool HasPunchedSlab(const CBaseModel& model, const CPunchMember& body) {
  auto exists = [&](int id) {
    // The cast turns a negative id into a very large number that falls in none of the ranges. The
    // list lookups below are therefore never reached with a negative index.
    const unsigned u = static_cast<unsigned>(id);
    if (u < 10000u) return id < model.m_aRaft.GetSize() && model.m_aRaft[id] != nullptr;
    if (u < 20000u) return id - 10000 < model.m_aDais.GetSize() && model.m_aDais[id - 10000] != nullptr;
    if (u < 30000u) return id - 20000 < model.m_aDuji.GetSize() && model.m_aDuji[id - 20000] != nullptr;
    return false;
  };
  return exists(body.m_nBearId) && (body.m_nBearSubId == -1 || exists(body.m_nBearSubId));
}

// Runs one body through outline, edition and result. It returns 0 when nothing could be set up and
// 1 when a record exists, which includes bodies with a skip reason; the caller has to read nSkip
// as well as the return value.
int RunPunchCheck(const PunchInput& ctx, CPunchMember& body, double control) {
  using namespace punchgeo;
  if (body.m_nKind < 0 || body.m_nKind > 8) return 0;
  // A body with no slab under it (a search that found none leaves its id naming no member) is not checked.
  if (!HasPunchedSlab(ctx.model, body)) return 0;
  // A workspace without buffers is set up on first use; one that has been used before keeps them.
  if (ctx.ws.pHullX == nullptr) InitPunchWorkspace(ctx.ws);
  const int code = ctx.model.m_nCodeType;
  const bool pile = body.m_nKind == kPunchPile;
  // EC2 shear at the loaded face (6.4.5(3)) takes β of 6.4.3 from the same body's control perimeter: that
  // pass runs first and leaves its u1, W1 and position.
  PunchBetaBasis faceBeta;
  if (code == 1 && !pile && std::fabs(control) <= 1e-6) {
    // Cleared first so the control perimeter pass cannot pick up the basis of the body checked
    // before in this workspace.
    ctx.ws.faceBeta = PunchBetaBasis();
    if (BuildPunchOutline(ctx, body, -1.0)) {
      body.CalcuPunch_EC2(ctx, -1.0);
      // The basis is taken only from a pass that gave records, was not skipped and has a
      // perimeter. Otherwise faceBeta stays at its default and the face check runs with that.
      if (ctx.ws.nSectRecCount > 0 && ctx.ws.nSkip == kPunchSkipNone && ctx.ws.dUm > 1e-6)
        faceBeta = PunchBetaBasisOf(body.GetBetaPosType_EC2(ctx), ctx.ws);
    }
    // Wipes what the first pass wrote before the face outline is built. What is still needed has
    // been copied to the local faceBeta, which is why it goes back into the workspace after this
    // call and not before.
    ResetPunchWorkspace(ctx.ws);
  }
  ctx.ws.faceBeta = faceBeta;
  if (!BuildPunchOutline(ctx, body, control)) return 0;
  // Edition 2 is ACI 318, 1 is EC2 and any other value falls to the GB routines. The ACI routines
  // do not receive the control size.
  if (code == 2)
    pile ? body.CalcuPilePunch_ACI318(ctx) : body.CalcuPunch_ACI318(ctx);
  else if (code == 1)
    pile ? body.CalcuPilePunch_EC2(ctx, control) : body.CalcuPunch_EC2(ctx, control);
  else
    pile ? body.CalcuPilePunch_GB(ctx) : body.CalcuPunch_GB(ctx);
  return ctx.ws.nSectRecCount > 0 ? 1 : 0;
}

// ---- loads ----

void CPunchMember::GetBodyLoad(const CBaseModel& model, int comb, const gePoint2d& pt, double* N, double* Mx,
                               double* My) const {
  using namespace punchgeo;
  *N = *Mx = *My = 0.0;
  // Read once and handed to both the column and the wall loads, so their moments are taken on the
  // same basis.
  const int hd = IsHeightDiffMoment(model);
  // Adds one member's force and moments moved from its own point q to pt, mm turned to m by 0.001.
  // A force of 1000 kN at 200 mm beyond pt in x adds 200 kN·m to My, and the same offset in y
  // takes 200 kN·m from Mx.
  auto add = [&](const double f[5], const gePoint2d& q) {
    *N += f[0];
    *Mx += f[1] + f[0] * (pt.y - q.y) * 0.001;
    *My += f[2] - f[0] * (pt.x - q.x) * 0.001;
  };
  auto addColumn = [&](int ci) {
    const CColumn* c = Item<CColumn>(model.m_aColumn, ci);
    const CZivNode* node = c->GetZivNodePtr(model);
    // A column without a node has no loads to read and adds nothing.
    if (node == nullptr) return;
    double f[5];
    node->GetCombLoad(model, f, comb, 0, 0, hd);
    add(f, node->GetPos().To2d());
  };
  auto addWall = [&](int wi) {
    const CShearWall* wall = Item<CShearWall>(model.m_aShearWall, wi);
    if (wall->ngrid < 0 || wall->ngrid >= model.m_aZivLine.GetSize() || model.m_aZivLine[wall->ngrid] == nullptr) return;
    const CZivLine* line = model.m_aZivLine[wall->ngrid];
    double f[5];
    line->GetCombLoad(model, f, comb, 0, 0, hd);
    // The load of a straight wall acts at the middle of its grid line. On an arc the middle of the
    // chord would lie off the wall, so the wall's own point is used.
    add(f, line->IsArcGrid() ? wall->m_pt : line->GetLine2d().MidPoint());
  };
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i) addColumn(m_aColumn[i]);
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) addWall(m_aWall[i]);
  // A pile body takes its force from the pile results alone; what the loops above put into N is
  // dropped, while the moments stay.
  if (m_nKind == kPunchPile) {
    *N = 0.0;
    for (INT_PTR i = 0; i < m_aPile.GetSize(); ++i) {
      double n = 0.0;
      // No slab model is passed, so the results of the main model are read. A pile without a
      // result for this combination adds nothing.
      if (ReadPileCombN(model, nullptr, *Item<CPile>(model.m_aPile, m_aPile[i]), comb, n)) *N += n;
    }
  }
  // Footing and cap bodies stand for everything on them, so the columns and walls they carry are
  // added one by one, each moved to pt.
  for (INT_PTR i = 0; i < m_aDuji.GetSize(); ++i) {
    const CDuji* d = Item<CDuji>(model.m_aDuji, m_aDuji[i]);
    for (INT_PTR k = 0; k < d->m_aColumn.GetSize(); ++k) addColumn(d->m_aColumn[k]);
    for (INT_PTR k = 0; k < d->m_aWall.GetSize(); ++k) addWall(d->m_aWall[k]);
  }
  for (INT_PTR i = 0; i < m_aDais.GetSize(); ++i) {
    const CDais* d = Item<CDais>(model.m_aDais, m_aDais[i]);
    for (INT_PTR k = 0; k < d->m_aColumn.GetSize(); ++k) addColumn(d->m_aColumn[k]);
    for (INT_PTR k = 0; k < d->m_aWall.GetSize(); ++k) addWall(d->m_aWall[k]);
  }
  // A raft keeps no member list here; the columns and walls belong to it when their point lies
  // inside its polygon.
  for (INT_PTR i = 0; i < m_aRaft.GetSize(); ++i) {
    const CRaft* r = Item<CRaft>(model.m_aRaft, m_aRaft[i]);
    for (INT_PTR k = 0; k < model.m_aColumn.GetSize(); ++k)
      if (model.m_aColumn[k] != nullptr && r->m_poly.PtIn(model.m_aColumn[k]->m_pt)) addColumn(static_cast<int>(k));
    for (INT_PTR k = 0; k < model.m_aShearWall.GetSize(); ++k)
      if (model.m_aShearWall[k] != nullptr && r->m_poly.PtIn(model.m_aShearWall[k]->m_pt)) addWall(static_cast<int>(k));
  }
}

// Takes the area-weighted mean pressure of the plates and applies it to the polygon's own area, so
// plates that stick out over the polygon or do not fill it do not distort the force. A mean of 150
// kN/m² on 2e6 mm² gives 300 kN.
double SumFeaPlateCombResult(const FeaModels& models, int comb, const std::vector<CFeaPlate*>& plates, double area) {
  double sum = 0.0, plateArea = 0.0;
  for (CFeaPlate* p : plates) {
    if (p == nullptr) continue;
    double v = 0.0;
    // A plate without a result counts as zero pressure but still with its area, which lowers the
    // mean.
    sum += (ReadPlateComb(models, *p, comb, v) ? v : 0.0) * p->m_dArea;
    plateArea += p->m_dArea;
  }
  if (plateArea <= 1e-6) return 0.0;
  const double v = sum / plateArea * area * 1e-6;
  // A negative mean is no soil reaction and is returned as zero.
  return v > 0.0 ? v : 0.0;
}

namespace punchgeo {

// Without a spatial index the list is empty, and the callers then reckon with no plate load and no
// soil reaction.
std::vector<CFeaPlate*> PlatesIn(const CBaseModel& model, const Poly& p) {
  std::vector<CFeaPlate*> out;
  if (p.n() < 3 || model.m_pSpatialIndex == nullptr) return out;
  model.m_pSpatialIndex->QueryPlatesInPolygonXY(p.x.data(), p.y.data(), p.n(), out);
  return out;
}

// A pile belongs to the polygon with its centre, whole or not at all; PileSharesOfSection below is
// the one that splits it.
std::vector<CPile*> PilesIn(const CBaseModel& model, const Poly& p) {
  std::vector<CPile*> out;
  if (p.n() < 3) return out;
  gePolygon2d poly;
  for (int i = 1; i <= p.n(); ++i) poly.Add(gePoint2d(p.x[i], p.y[i]));
  for (INT_PTR i = 0; i < model.m_aPile.GetSize(); ++i) {
    CPile* pile = model.m_aPile[i];
    if (pile != nullptr && poly.PtIn(pile->m_pt)) out.push_back(pile);
  }
  return out;
}

// Piles count as bearing unless the definition's means is 8 or -8; those need a stiffness above
// 1e-10. A pile without a definition counts as bearing.
bool IsBearingPile(const CBaseModel& model, const CPile& p) {
  const CPileDef* d = p.GetDefPtr(model);
  if (d == nullptr || std::abs(d->means) != 8) return true;
  return p.GetKnC(model) > 1e-10;
}

double PileReaction(const PunchInput& ctx, int comb, const std::vector<CPile*>& piles) {
  double sum = 0.0;
  for (CPile* p : piles) {
    double n = 0.0;
    if (ReadPileCombN(ctx.model, ctx.fsb, *p, comb, n)) sum += n;
  }
  return sum;
}

// Splits piles that straddle the section side in proportion to how far the centre lies from it.
// Piles wholly outside are left out of the list, so the sum over the result needs no further test.
std::vector<PileShare> PileSharesOfSection(const CBaseModel& model, const Poly& p) {
  std::vector<PileShare> out;
  if (p.n() < 3) return out;
  gePolygon2d poly;
  for (int i = 1; i <= p.n(); ++i) poly.Add(gePoint2d(p.x[i], p.y[i]));
  for (INT_PTR i = 0; i < model.m_aPile.GetSize(); ++i) {
    CPile* pile = model.m_aPile[i];
    if (pile == nullptr) continue;
    const CPileDef* def = pile->GetDefPtr(model);
    const double size = def != nullptr ? def->B : 0.0;
    // Shortest distance to any side of the polygon, each side taken as a segment and not as an
    // endless line.
    double dist = DBL_MAX;
    for (int j = 1; j <= p.n(); ++j) {
      const Seg s = Side(p, j);
      const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
      const double px = pile->m_pt.x, py = pile->m_pt.y;
      const double t = l2 > 1e-12 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0) : 0.0;
      dist = std::min(dist, std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy));
    }
    const double inside = poly.PtIn(pile->m_pt) ? dist : -dist;
    // For a size of 400 a centre 100 mm inside gives (100 + 200) / 400 = 0.75, one 100 mm outside
    // 0.25 and one 200 mm outside 0. Without a size the pile counts whole or not at all, which
    // also avoids the division by zero.
    const double share = size > 1e-6 ? std::clamp((inside + size / 2) / size, 0.0, 1.0) : (inside > 0 ? 1.0 : 0.0);
    if (share > 0.0) out.push_back({pile, share});
  }
  return out;
}

// Gives whole piles the form of shares of 1, so the load rows can use one sum for both rules.
std::vector<PileShare> WholePiles(const std::vector<CPile*>& piles) {
  std::vector<PileShare> out;
  for (CPile* p : piles) out.push_back({p, 1.0});
  return out;
}

double PileReaction(const PunchInput& ctx, int comb, const std::vector<PileShare>& piles) {
  double sum = 0.0;
  for (const PileShare& s : piles) {
    double n = 0.0;
    if (ReadPileCombN(ctx.model, ctx.fsb, *s.pile, comb, n)) sum += s.share * n;
  }
  return sum;
}

// Importance factor of a combination of the main model (fsb 0) or of its waterproof-slab model.
double Importance(const PunchInput& ctx, int comb, int fsb) {
  return GetCombImportanceFactor(ctx.model, ctx.fsb != nullptr ? &ctx.fsb->m_aLoadComb : nullptr, comb, fsb);
}

// Strength factor of a combination for punching of concrete of the grade.
double StrengthFactor(const PunchInput& ctx, int comb, int grade) {
  // The seismic test comes first, so a combination that is seismic gets that factor even if it
  // also stands in the list searched below.
  if (IsSeismicComb(ctx.combs, comb)) return kSeismicShearFactor;
  for (INT_PTR i = 0; i < ctx.combs.BasicRenfangCombs.GetSize(); ++i)
    if (ctx.combs.BasicRenfangCombs[i] == comb) return grade < 60 ? 1.5 : 1.4;
  return 1.0;
}

Poly SlabOutline(const CBaseModel& model, const CPunchMember& body) {
  // The vectors are two entries longer than the size passed on, which leaves room for a 1-based
  // ring.
  std::vector<double> x(kPunchBufSize + 2), y(kPunchBufSize + 2);
  const int n = body.GetBearOutline(model, x.data(), y.data(), kPunchBufSize);
  Poly p = FromBuf(n, x.data(), y.data());
  MakeCcw(p);
  return p;
}

// Section rotated to start at its vertex nearest the point.
void RestartNear(Poly& p, double px, double py) {
  // Turns the vertex numbers round without changing the shape. It has to run before the section is
  // written and its sides flagged, since flags, local coordinates and records all use these
  // numbers.
  if (p.n() < 2) return;
  int best = 1;
  double d = DBL_MAX;
  for (int i = 1; i <= p.n(); ++i) {
    const double e = std::hypot(p.x[i] - px, p.y[i] - py);
    if (e < d - 1e-9) d = e, best = i;
  }
  Poly q;
  for (int k = 0; k < p.n(); ++k) {
    // Walks round from the nearest vertex: with best = 3 of 4 the order is 3, 4, 1, 2.
    const int i = (best - 1 + k) % p.n() + 1;
    q.add(p.x[i], p.y[i]);
  }
  p = q;
}

// Single column near a straight slab edge: section vertices within reach of the edge move onto it. True
// when some vertex was put onto an edge and the section kept its shape.
bool MoveSectionToSlabEdge(const PunchInput& ctx, const CPunchMember& body, Poly& sect, const Poly& slab, double h0) {
  // The move is made for a single column only; groups and other kinds keep the section as cut by
  // the slab.
  if (body.m_nKind != kPunchColumn || body.m_aColumn.GetSize() != 1 || slab.n() < 3) return false;
  const CColumn* c = ctx.model.m_aColumn[body.m_aColumn[0]];
  const PunchWorkspace& w = ctx.ws;
  const Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  // Body sizes in the column's axes.
  double umin = DBL_MAX, umax = -DBL_MAX, vmin = DBL_MAX, vmax = -DBL_MAX;
  const double ca = std::cos(c->m_dAng), sa = std::sin(c->m_dAng);
  for (int i = 1; i <= hull.n(); ++i) {
    const double u = hull.x[i] * ca + hull.y[i] * sa, v = hull.y[i] * ca - hull.x[i] * sa;
    umin = std::min(umin, u), umax = std::max(umax, u), vmin = std::min(vmin, v), vmax = std::max(vmax, v);
  }
  const double sx = umax - umin, sy = vmax - vmin, mean = (sx + sy) / 2;
  // Distances and projections are read from this copy, so the move of one vertex does not
  // influence the next, and it is what gets restored when the shape does not survive.
  const Poly old = sect;
  bool moved = false;
  for (int i = 1; i <= sect.n(); ++i) {
    std::vector<int> edges;
    for (int k = 1; k <= slab.n(); ++k) {
      const Seg e = Side(slab, k);
      const double L = e.len();
      if (L < 1e-9) continue;
      const double ux = (e.x2 - e.x1) / L, uy = (e.y2 - e.y1) / L;
      // Position of the foot on the edge as a fraction of its length. A vertex whose foot falls
      // beyond the ends belongs to another edge.
      const double t = ((old.x[i] - e.x1) * ux + (old.y[i] - e.y1) * uy) / L;
      if (t < -1e-6 || t > 1.000001) continue;
      // A side whose cone piles stop (its span no longer the depth) keeps its section at the piles.
      const int dir = GetLineDirCode(e.x1, e.y1, e.x2, e.y2, c->m_dAng);
      if (dir != 0 && std::fabs(w.dDirH0[dir] - w.dDirA[dir]) > 1e-6 && !w.bUnbalMoment) continue;
      // Signed distance to the edge line. The slab runs counter-clockwise, so a positive value
      // lies on the slab's side of the line.
      const double dP = -uy * (old.x[i] - e.x1) + ux * (old.y[i] - e.y1);
      // No body vertex between the point and the edge line (nor beyond it).
      bool blocked = false;
      for (int j = 1; j <= hull.n() && !blocked; ++j) {
        const double dj = -uy * (hull.x[j] - e.x1) + ux * (hull.y[j] - e.y1);
        // A body vertex closer to the edge than the section vertex means the section side does not
        // lie between body and edge; moving it would pull the section through the body.
        blocked = dP >= 0 ? dj < dP - 1e-6 : dj > dP + 1e-6;
      }
      if (blocked) continue;
      const double cosr = std::fabs(ux * ca + uy * sa);
      // Body size along the edge when the edge runs along a column axis, the mean of both sizes
      // for a skewed edge.
      const double S = cosr > 0.9999 ? sx : cosr < 1e-4 ? sy : mean;
      const double d = std::fabs(dP);
      const double dc = std::fabs(-uy * (c->m_pt.x - e.x1) + ux * (c->m_pt.y - e.y1));
      // Reach is S/2 + h0/2 + 1: with S = 600 and h0 = 500 a vertex within 551 mm of the edge
      // moves. The second condition keeps vertices on the far side of the column centre in place.
      if (d < S / 2 + h0 / 2 + 1 && dc > d) edges.push_back(k);
    }
    if (edges.size() == 1) {
      const Seg e = Side(slab, edges[0]);
      const double L = e.len(), ux = (e.x2 - e.x1) / L, uy = (e.y2 - e.y1) / L;
      const double t = (old.x[i] - e.x1) * ux + (old.y[i] - e.y1) * uy;
      // One edge in reach: the vertex goes to its foot on the edge line, keeping its place along
      // it.
      sect.x[i] = e.x1 + t * ux;
      sect.y[i] = e.y1 + t * uy;
      moved = true;
    } else if (edges.size() == 2) {
      const int a = edges[0], b = edges[1];
      // Two edges in reach: the vertex goes to the corner they share. Edge numbers rise in the
      // list, so neighbours a and a + 1 meet at vertex a + 1, and the first and last edge meet at
      // vertex 1. Two edges that do not touch leave the vertex where it was.
      const int v = b == a + 1 ? b : (a == 1 && b == slab.n()) ? 1 : 0;
      if (v > 0) sect.x[i] = slab.x[v], sect.y[i] = slab.y[v], moved = true;
    }
  }
  // Purge repeated vertices; keep the old section when the shape changed.
  Poly q;
  for (int i = 1; i <= sect.n(); ++i) {
    if (q.n() > 0 && std::hypot(sect.x[i] - q.x[q.n()], sect.y[i] - q.y[q.n()]) < 1e-3) continue;
    q.add(sect.x[i], sect.y[i]);
  }
  while (q.n() > 1 && std::hypot(q.x[q.n()] - q.x[1], q.y[q.n()] - q.y[1]) < 1e-3) q.x.pop_back(), q.y.pop_back();
  // Vertices that fell together would shift the side numbers, so a section that lost one is put
  // back as it was.
  if (q.n() < 4 || q.n() != old.n()) {
    sect = old;
    return false;
  }
  MakeCcw(q);
  sect = q;
  // A four-sided section must still be a rectangle for true. The moved section is kept either way;
  // the return value only decides whether cone and inner outline follow it.
  return moved && (q.n() != 4 || PolygonOf(q).IsRect(xTol::kTolApprox));
}

// The cone base and inner outline follow a section moved onto a slab edge; the sides off the edge weigh
// the punching coefficient by their lengths (JGJ 94-2008 5.9.7).
void FollowMovedSection(const PunchInput& ctx, CPunchMember& body, const Poly& sect, Poly& cone, Poly& inner,
                        const Poly& slab, bool reverse, double k) {
  PunchWorkspace& w = ctx.ws;
  // The section goes into the workspace first because OffsetConeBySide gets nothing but ctx to
  // work from. If it does not fit, cone and inner outline stay as they were.
  if (!ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY)) return;
  // The section lies at half the depth, so another half depth leads to the cone base. It is inward
  // for a reverse body.
  const Poly taper = Offset(sect, (reverse ? -0.5 : 0.5) * w.dH0);
  if (!reverse || std::fabs(w.dBeta0 - 0.7) > 1e-6)
    cone = body.OffsetConeBySide(ctx) ? FromBuf(w.nConeCount, w.pConeX, w.pConeY) : taper;
  else
    cone = taper;
  if (reverse && ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY)) {
    // The slab ring is handed on closed, with vertex 1 repeated at the end; slot 0 stays the
    // filler.
    std::vector<double> sx(slab.x), sy(slab.y);
    sx.push_back(slab.x[1]), sy.push_back(slab.y[1]);
    body.CutConeBySlabEdge(ctx, sx.data(), sy.data(), slab.n(), w.dH0);
    cone = FromBuf(w.nConeCount, w.pConeX, w.pConeY);
  }
  // Steps back from the section at 0.5·h to the inner outline at k·h: with k = 0.25 and h = 800
  // that is 200 mm.
  inner = Offset(sect, -(0.5 - k) * w.dConeH0);
  if (sect.n() < 4) return;
  int codes[5] = {};
  for (int i = 1; i <= 4; ++i) {
    const Seg sd = Side(sect, i);
    // The direction of each side is kept in codes because the length per direction must be known
    // for the four sides before the weighting loop. A code of 0 means that the side follows none
    // of the directions.
    codes[i] = GetLineDirCode(sd.x1, sd.y1, sd.x2, sd.y2, w.dDirAngle);
    if (codes[i] >= 1 && codes[i] <= 4) w.dDirUm[codes[i]] = sd.len();
  }
  double sum = 0.0, len = 0.0;
  for (int i = 1; i <= 4; ++i) {
    const int c = codes[i];
    if (c < 1 || c > 4 || OnSlabEdge(Side(sect, i), slab)) continue;
    // The span ratio is held to 0.25 to 1, so the coefficient runs from 0.84 / 0.45 = 1.867 down
    // to 0.84 / 1.2 = 0.7.
    w.dDirBeta0[c] = 0.84 / (std::clamp(w.dDirA[c] / w.dDirH0[c], 0.25, 1.0) + 0.2);
    sum += w.dDirUm[c] * w.dDirBeta0[c], len += w.dDirUm[c];
  }
  // Mean of the coefficients weighted by side length. With every side on an edge there is nothing
  // to weigh and dBeta0 keeps its value.
  if (std::fabs(sum) > 1e-6 && std::fabs(len) > 1e-6) w.dBeta0 = sum / len;
}

// Effective square size of a pile for the cone search (0.8 × the diameter of a round pile).
double PileSquare(const CBaseModel& model, const CPile& p) {
  const CPileDef* d = p.GetDefPtr(model);
  if (d == nullptr) return 0.0;
  return p.IsRound(model) ? 0.8 * d->B : d->B;
}

// Piles flagged as able to bound a body's cone: on the bearing cap or raft region, not zero-stiffness
// anchors; positions and square sizes in plan (1-based).
void PileFlagsOfBody(const CBaseModel& model, const CPunchMember& body, std::vector<double>& px,
                     std::vector<double>& py, std::vector<double>& size, std::vector<int>& flag) {
  const int n = static_cast<int>(model.m_aPile.GetSize());
  // Entry i stands for pile i - 1 of the model, and null piles keep their place with flag 0. The
  // cut routines rely on the four arrays having the same numbering.
  px.assign(n + 1, 0.0), py.assign(n + 1, 0.0), size.assign(n + 1, 0.0), flag.assign(n + 1, 1);
  const CRaft* raft = body.GetBearRaft(model);
  const CDais* cap = body.GetBearDais(model);
  for (int i = 1; i <= n; ++i) {
    const CPile* p = model.m_aPile[i - 1];
    if (p == nullptr) {
      flag[i] = 0;
      continue;
    }
    px[i] = p->m_pt.x, py[i] = p->m_pt.y, size[i] = PileSquare(model, *p);
    if (cap != nullptr && !cap->m_poly.PtIn(p->m_pt, xTol::kTolApprox)) flag[i] = 0;
    if (raft != nullptr && !raft->m_poly.PtIn(p->m_pt, xTol::kTolApprox)) flag[i] = 0;
    if (!IsBearingPile(model, *p)) flag[i] = 0;
  }
}

// Angle of a body rectangle: the body's own, a wall's normal, else the longest outline side.
double PileRectAngle(const CBaseModel& model, const CPunchMember& body, const Poly& hull) {
  // The wall's rectangle is measured across its length, hence the right angle taken off its
  // direction.
  if (body.m_nKind == kPunchWall && body.m_aWall.GetSize() > 0)
    return model.m_aShearWall.GetAt(body.m_aWall[0])->m_line.Direction1() - std::numbers::pi / 2;
  if (body.m_nKind == kPunchThickArea || body.m_nKind == kPunchPolygon) {
    double best = -1.0, t = 0.0;
    for (int i = 1; i <= hull.n(); ++i) {
      const Seg sd = Side(hull, i);
      const double L = sd.len();
      if (L > best + 1e-9) best = L, t = std::atan2(sd.y2 - sd.y1, sd.x2 - sd.x1);
    }
    AngleTo14(t);
    return t;
  }
  return body.GetBodyAngle(model);
}

// Piles inside the punching cone of a rectangular body (JGJ 94-2008 5.9.7): the cone stops at the inner
// faces of the nearest piles and the coefficient becomes 0.84 / (λ + 0.2) by side. GB: piles between
// k·h0 and h0, the section midway; EC2 and ACI: piles within k·d of the face, section and cone on them.
void CutConeAtPilesRect(const PunchInput& ctx, const CPunchMember& body, const Poly& hull, double k, int mode,
                        Poly& sect, Poly& cone) {
  const CBaseModel& m = ctx.model;
  if (!body.IsPileDeductRect(ctx.model) || hull.n() < 3) return;
  PunchWorkspace& w = ctx.ws;
  const int code = m.m_nCodeType;
  // A negative k asks for the edition's own reach: 2 d for EC2, 0.5 d for ACI.
  if (code != 0 && k < -1e-6) k = code == 1 ? 2.0 : 0.5;
  // Body rectangle in its own axes.
  const double t = PileRectAngle(ctx.model, body, hull);
  const double ct = std::cos(t), st = std::sin(t);
  double l = DBL_MAX, r = -DBL_MAX, b = DBL_MAX, tp = -DBL_MAX;
  for (int i = 1; i <= hull.n(); ++i) {
    const double u = hull.x[i] * ct + hull.y[i] * st, v = hull.y[i] * ct - hull.x[i] * st;
    l = std::min(l, u), r = std::max(r, u), b = std::min(b, v), tp = std::max(tp, v);
  }
  const double cx = (l + r) / 2, cy = (b + tp) / 2, width = r - l, height = tp - b;
  std::vector<double> px, py, size;
  std::vector<int> flag;
  PileFlagsOfBody(ctx.model, body, px, py, size, flag);
  const int n = static_cast<int>(px.size()) - 1;
  for (int i = 1; i <= n; ++i) {
    const double x = px[i], y = py[i];
    px[i] = x * ct + y * st;
    py[i] = y * ct - x * st;
  }
  const int kd = body.m_nKind;
  if (kd == 1 || kd == 6 || kd == 7 || kd == 8) {
    std::vector<int> clear(n + 1, 0);
    // For these kinds the body may itself stand over piles; piles not marked clear of the body
    // rectangle lose their flag and cannot bound the cone.
    MarkPilesOutsideRect(n, px.data(), py.data(), size.data(), clear.data(), cx, cy, width, height);
    for (int i = 1; i <= n; ++i) flag[i] = flag[i] && clear[i];
  }
  // Search band for each of the four directions: a pile matters between inner and outer. For GB
  // the lower bound is k·h0, in mode 1 it is practically the face of the body.
  double outer[5], inner[5];
  for (int j = 1; j <= 4; ++j) {
    if (code == 0) {
      outer[j] = w.bFourDir ? w.dDirH0[j] : w.dConeH0;
      inner[j] = mode == 1 ? 0.001 : k * w.dConeH0;
    } else {
      outer[j] = k * (w.bFourDir ? w.dDirH0[j] : w.dH0);
      inner[j] = mode == 1 ? 0.001 : 0.0;
    }
  }
  // The routine returns two rings in one array: entries 1 to 4 are the cone, 6 to 9 the section.
  double rx[10] = {}, ry[10] = {};
  int hit[5] = {}, c1 = 0, c2 = 0;
  CutRectPerimeterByPiles(cx, cy, width, height, outer, inner, n, px.data(), py.data(), size.data(), c1, c2, rx, ry,
                          hit, flag.data());
  // Without a pile in the band nothing is changed, neither the outlines nor the workspace, so the
  // uncut section of the caller stays valid.
  if (c1 != 4 || c2 != 4 || !(hit[1] || hit[2] || hit[3] || hit[4])) return;
  Poly cr, sr;
  for (int i = 1; i <= 4; ++i) {
    cr.add(rx[i] * ct - ry[i] * st, rx[i] * st + ry[i] * ct);
    sr.add(rx[i + 5] * ct - ry[i + 5] * st, rx[i + 5] * st + ry[i + 5] * ct);
  }
  cone = cr;
  sect = code == 0 ? sr : cr;
  // Moments on the section are kept for EC2 only; for GB and ACI a section cut at piles is checked
  // under the force alone.
  w.bUnbalMoment = code == 1 ? 1 : 0;
  w.bPileRaft = 1;
  // The sides now follow the body's angle, so direction codes must be measured from it here and in
  // the later stages.
  if (code == 0) w.dDirAngle = t;
  const double hi = code == 1 ? 2.0 : 1.0;
  double sum = 0.0, len = 0.0;
  for (int i = 1; i <= 4; ++i) {
    const Seg cs = Side(cr, i);
    // Companion of a cone side: the section side (GB), else the body side facing the same way.
    Seg ss = Side(sr, i);
    // For EC2 and ACI the section coincides with the cone, so a distance between them would be
    // zero; the body side facing the same way is used instead.
    if (code != 0) {
      const int ci = GetLineDirCode(cs.x1, cs.y1, cs.x2, cs.y2, w.dDirAngle);
      if (ci == 0) continue;
      int found = 0;
      for (int j = 1; j <= hull.n() && !found; ++j) {
        const Seg hs = Side(hull, j);
        if (GetLineDirCode(hs.x1, hs.y1, hs.x2, hs.y2, w.dDirAngle) == ci) ss = hs, found = 1;
      }
      if (!found) continue;
    }
    const double L = ss.len();
    if (L < 1e-9) continue;
    const double nx = -(ss.y2 - ss.y1) / L, ny = (ss.x2 - ss.x1) / L;
    const double gap = std::fabs(nx * (cs.x1 - ss.x1) + ny * (cs.y1 - ss.y1));
    // The GB section lies midway, so twice its distance from the cone side is the full span. A gap
    // of 200 mm gives a = 400; at a depth of 800 λ is 0.5 and the coefficient 0.84 / 0.7 = 1.2.
    const double a = code == 0 ? 2 * gap : gap;
    sum += 0.84 / (std::clamp(a / w.dConeH0, 0.25, hi) + 0.2) * L;
    len += L;
    const int dir = GetLineDirCode(ss.x1, ss.y1, ss.x2, ss.y2, code == 0 ? t : w.dDirAngle);
    if (dir == 0) continue;
    // A direction cut at piles takes the cone depth. Slot 0 of dDirBeta0 is not a direction: it is
    // set to -1 once any direction has been cut this way.
    if (hit[dir]) w.dDirH0[dir] = w.dConeH0, w.dDirBeta0[0] = -1.0;
    w.dDirBeta0[dir] = 0.84 / (std::clamp(a / w.dDirH0[dir], 0.25, hi) + 0.2);
    w.dDirA[dir] = a;
    w.dDirUm[dir] = L;
  }
  // With all four sides stopped at piles, steps in the slab no longer shape the section, so
  // four-direction mode and the step state are switched off.
  if (hit[1] && hit[2] && hit[3] && hit[4]) w.bFourDir = 0, w.nPierState = 0;
  for (int j = 1; j <= 4; ++j)
    if (hit[j]) w.nDirEdge[j] = 0;
  // The limits are the coefficient at the ends of λ: 0.84 / 0.45 = 1.8667 at 0.25, 0.84 / 1.2 =
  // 0.7 at 1 and 0.84 / 2.2 = 0.3818 at 2.
  if (len > 0) w.dBeta0 = std::clamp(sum / len, code == 1 ? 0.3818 : 0.7, 1.8667);
  w.dH0 = w.dConeH0;
}

// Piles inside the cone of a body that is no rectangle (wall groups, polygonal caps, areas and drawn
// bodies): each side of the inner outline stops at the inner face of the nearest pile. GB: the inner outline
// at k·h0 searched over (1 − k)·h0, the section midway; EC2 and ACI: the body outline searched over k·d.
void CutConeAtPilesPoly(const PunchInput& ctx, const CPunchMember& body, double k, Poly& sect, Poly& cone,
                        Poly& taper) {
  const CBaseModel& m = ctx.model;
  if (!body.IsPileDeductPoly(ctx.model)) return;
  const int kd = body.m_nKind;
  if (kd != 3 && kd != 4 && kd != 7 && kd != 8) return;
  PunchWorkspace& w = ctx.ws;
  const int code = m.m_nCodeType;
  if (code != 0 && k < -1e-6) k = code == 1 ? 2.0 : 0.5;
  const int nt = taper.n();
  // The inner outline must have 3 to 99 vertices; beyond that the cone stays uncut.
  if (nt < 3 || nt > 99 || cone.n() < 3) return;
  const CCalPara* para = ctx.model.m_pCalPara;
  // Side values per direction are written only when walls are treated as rectangles and the inner
  // outline has four sides.
  const bool byDir = para != nullptr && para->bCombWallAsRect != 0 && nt == 4;
  // Search band per side.
  std::vector<double> p(nt + 2, 0.0), band(nt + 2, 0.0);
  for (int j = 1; j <= nt; ++j) {
    // Width of the ring to be searched. For GB it starts at the inner outline: with k = 0.25 and a
    // cone depth of 800 it is 600 mm.
    band[j] = code == 0 ? (1 - k) * w.dConeH0 : k * w.dConeH0;
    if (byDir) {
      const Seg sd = Side(taper, j);
      const int c = GetLineDirCode(sd.x1, sd.y1, sd.x2, sd.y2, w.dDirAngle);
      if (c != 0) band[j] = code == 0 ? w.dDirH0[c] - k * w.dConeH0 : w.dDirH0[c];
    }
    p[j] = band[j];
  }
  std::vector<double> px, py, size;
  std::vector<int> flag;
  PileFlagsOfBody(ctx.model, body, px, py, size, flag);
  const int n = static_cast<int>(px.size()) - 1;
  // Copies are passed so that the search cannot change the outlines from which the sides are
  // offset below.
  Poly a = cone, b = taper;
  int inBody = 0;
  LimitFaceDistancesByPiles(w.ptHullCentroid.x, w.ptHullCentroid.y, a.n(), a.x.data(), a.y.data(), b.n(), b.x.data(),
                            b.y.data(), n, px.data(), py.data(), size.data(), flag.data(), p.data(), inBody);
  const double base = code == 0 ? k * w.dConeH0 : 0.0;
  // The depth per side is stored before it is known whether a pile was found, so these entries
  // hold the full band when the function returns early. Slot 0 set to 1 marks them as filled.
  if (!byDir && w.pTaperDepth != nullptr) {
    w.pTaperDepth[0] = 1.0;
    for (int j = 1; j <= nt; ++j) w.pTaperDepth[j] = base + p[j];
  }
  double t = 99999.0;
  bool found = false;
  for (int j = 1; j <= nt; ++j) {
    if (p[j] > 0 && p[j] < t) t = p[j];
    // A side shorter than its band was stopped by a pile. t is the smallest positive distance of
    // any side and serves as the fallback for a uniform offset.
    found = found || p[j] < band[j] - 1e-9;
  }
  if (t > 99998 || !found || inBody == 0) return;
  TrimEdgeOffsets(nt, taper.x.data(), taper.y.data(), p.data());
  std::vector<double> ds(nt + 2, 0.0);
  auto build = [&](const std::vector<double>& dist) {
    // The section shall lie midway between body and cone, but is offset from the inner outline,
    // which is already base away from the body. With base 200 and dist 300 it is 500 / 2 - 200 =
    // 50 mm, that is 250 mm from the body.
    for (int j = 1; j <= nt; ++j) ds[j] = code == 0 ? (base + dist[j]) * 0.5 - base : dist[j];
    cone = OffsetSides(taper, dist.data());
    sect = OffsetSides(taper, ds.data());
  };
  build(p);
  const bool same = sect.n() == nt && cone.n() == nt;
  // If offsetting side by side lost or added vertices, sides can no longer be paired by number.
  // The offset is repeated with the smallest distance on every side.
  if (!same) {
    std::fill(p.begin() + 1, p.begin() + nt + 1, t);
    build(p);
    if (w.pTaperDepth != nullptr)
      for (int j = 1; j <= nt; ++j) w.pTaperDepth[j] = base + t;
  }
  w.bUnbalMoment = code == 1 ? 1 : 0;
  w.bPileRaft = 1;
  const double hi = code == 1 ? 2.0 : 1.0;
  double sum = 0.0, len = 0.0;
  if (same) {
    for (int i = 1; i <= sect.n(); ++i) {
      const Seg sd = Side(sect, i);
      const double L = sd.len();
      // First inner-outline side parallel to this one with the same direction, else the same number.
      int j = i;
      // The section may start at another vertex than the inner outline, so the side is looked up
      // by direction: the cross product must be zero and the dot product positive. Two parallel
      // sides facing the same way share the first match.
      for (int q = 1; q <= nt; ++q) {
        const Seg ts = Side(taper, q);
        const double lt = ts.len();
        if (L < 1e-9 || lt < 1e-9) continue;
        const double cr = ((sd.x2 - sd.x1) * (ts.y2 - ts.y1) - (sd.y2 - sd.y1) * (ts.x2 - ts.x1)) / (L * lt);
        const double dt = ((sd.x2 - sd.x1) * (ts.x2 - ts.x1) + (sd.y2 - sd.y1) * (ts.y2 - ts.y1)) / (L * lt);
        if (std::fabs(cr) < 1e-9 && dt > 0) {
          j = q;
          break;
        }
      }
      const double a0 = base + p[j];
      sum += std::clamp(0.84 / (std::clamp(a0 / w.dConeH0, 0.25, 1.0) + 0.2), 0.7, 1.8667) * L;
      len += L;
      if (byDir && sect.n() == 4) {
        const int c = GetLineDirCode(sd.x1, sd.y1, sd.x2, sd.y2, w.dDirAngle);
        if (c == 0) continue;
        // A span below the depth means that this side was cut; it then takes the cone depth and
        // sets the mark in slot 0.
        if (a0 < w.dDirH0[c] - 1e-6) w.dDirH0[c] = w.dConeH0, w.dDirBeta0[0] = -1.0;
        w.dDirBeta0[c] = 0.84 / (std::clamp(a0 / w.dDirH0[c], 0.25, hi) + 0.2);
        w.dDirA[c] = a0;
        w.dDirUm[c] = L;
      }
    }
  }
  if (same && len >= 1.0) {
    w.dBeta0 = sum / len;
  } else {
    // Without paired sides one span holds for the whole section: the smallest one found, measured
    // from the body by adding base.
    const double lambda = std::clamp((base + t) / w.dConeH0, code == 0 ? k : 0.25, 1.0);
    w.dBeta0 = 0.84 / (lambda + 0.2);
  }
  w.dBeta0 = std::clamp(w.dBeta0, 0.7, 1.8667);
  w.dH0 = w.dConeH0;
}

// Columns and walls beside a pile cut its section back to their faces: GB (JGJ 94-2008 5.9.7) the section
// midway between the pile and the cut cone, EC2 and ACI the cut outline itself; β0 = 0.84 / (λ + 0.2) by side.
void CutPileSectionAtNeighbours(const PunchInput& ctx, const CPunchMember& body, Poly& sect, Poly& cone) {
  const CBaseModel& m = ctx.model;
  PunchWorkspace& w = ctx.ws;
  const CCalPara* para = ctx.model.m_pCalPara;
  // Applies to pile bodies only, and not when the punching option is switched off. Without a
  // parameter set it is done.
  if (body.m_nKind != kPunchPile || body.m_aPile.GetSize() == 0 || (para != nullptr && para->nPunchOption == 0))
    return;
  const int nc = static_cast<int>(m.m_aColumn.GetSize()), n = nc + static_cast<int>(m.m_aShearWall.GetSize());
  if (n < 1) return;
  const CPile* pile = m.m_aPile.GetAt(body.m_aPile[0]);
  const double sz = PileSquare(m, *pile), h0 = w.dH0;
  const double lim = para != nullptr ? para->dCtrlLambda : 0.25;
  const int code = m.m_nCodeType;
  // Reach of the perimeter by edition: half the depth for ACI, twice the depth for EC2, once the
  // depth for the GB cone.
  const double f = code == 2 ? 0.5 : code == 1 ? 2.0 : 1.0;
  double crit[5], inner[5];
  for (int k = 1; k <= 4; ++k) {
    crit[k] = (w.bFourDir ? w.dDirH0[k] : h0) * f;
    inner[k] = (para != nullptr && para->nPilePunchMode == 1) ? 0.001 : code == 0 ? h0 * lim * f : 0.0;
  }
  // Members as boxes: centre, angle, size along their x and y.
  std::vector<double> mx(n + 1), my(n + 1), ang(n + 1), sa(n + 1), sb(n + 1);
  std::vector<int> flag(n + 1, 1);
  // Columns fill 1 to nc and walls follow, so wall i is element i - 1 - nc of the wall list. Null
  // members and columns without a definition keep their place with flag 0.
  for (int i = 1; i <= n; ++i) {
    if (i <= nc) {
      const CColumn* c = m.m_aColumn[i - 1];
      const CColumnDef* d = c != nullptr ? c->GetColumnDef(m) : nullptr;
      if (c == nullptr || d == nullptr) {
        flag[i] = 0;
        continue;
      }
      // A round column is replaced by a square of 0.8 times its diameter, as round piles are.
      const double f = c->m_bArc ? 0.8 : 1.0;
      mx[i] = c->m_pt.x, my[i] = c->m_pt.y, ang[i] = c->m_dAng, sa[i] = d->B * f, sb[i] = d->H * f;
    } else {
      const CShearWall* wl = m.m_aShearWall[i - 1 - nc];
      if (wl == nullptr) {
        flag[i] = 0;
        continue;
      }
      mx[i] = wl->m_pt.x, my[i] = wl->m_pt.y;
      ang[i] = wl->m_line.Direction1() - std::numbers::pi / 2;
      // The wall's own thickness goes first; zero or less means that the one of its definition
      // holds.
      sa[i] = wl->m_nThick > 0 ? wl->m_nThick : wl->GetDefThick(m);
      sb[i] = wl->m_line.Length();
    }
  }
  // Axes of the nearest member within reach.
  const double reach = crit[1];
  // The box search needs one common set of axes. It takes those of the member in reach whose
  // smaller axis offset from the pile is least; with no member in reach the angle stays 0.
  double theta = 0.0, best = DBL_MAX;
  for (int i = 1; i <= n; ++i) {
    if (!flag[i]) continue;
    const double ca = std::cos(ang[i]), sn = std::sin(ang[i]);
    const double u = (mx[i] - pile->m_pt.x) * ca + (my[i] - pile->m_pt.y) * sn;
    const double v = (my[i] - pile->m_pt.y) * ca - (mx[i] - pile->m_pt.x) * sn;
    if (std::fabs(u) > sa[i] / 2 + reach + 1e-6 || std::fabs(v) > sb[i] / 2 + reach + 1e-6) continue;
    const double near = std::min(std::fabs(u), std::fabs(v));
    if (near < best) best = near, theta = ang[i];
  }
  const double ct = std::cos(theta), st = std::sin(theta);
  const CDais* cap = body.GetBearDais(ctx.model);
  const CRaft* raft = body.GetBearRaft(ctx.model);
  std::vector<double> ux(n + 1), uy(n + 1), ex(n + 1), ey(n + 1);
  for (int i = 1; i <= n; ++i) {
    ux[i] = mx[i] * ct + my[i] * st;
    uy[i] = my[i] * ct - mx[i] * st;
    // Size of the box around a member turned against the chosen axes: 400 × 800 at 90° becomes 800
    // × 400, and at 45° about 849 both ways.
    const double d = ang[i] - theta, cd = std::fabs(std::cos(d)), sd = std::fabs(std::sin(d));
    ex[i] = sa[i] * cd + sb[i] * sd;
    ey[i] = sa[i] * sd + sb[i] * cd;
    const gePoint2d p(mx[i], my[i]);
    // A member that does not stand on the same cap or raft as the pile must not cut its section.
    if (cap != nullptr && !cap->m_poly.PtIn(p, xTol::kTolApprox)) flag[i] = 0;
    if (raft != nullptr && !raft->m_poly.PtIn(p, xTol::kTolApprox)) flag[i] = 0;
  }
  const double px = pile->m_pt.x * ct + pile->m_pt.y * st, py = pile->m_pt.y * ct - pile->m_pt.x * st;
  double rx[10] = {}, ry[10] = {};
  int hit[5] = {}, c1 = 0, c2 = 0;
  CutRectPerimeterByMembers(px, py, sz, sz, crit, inner, n, ux.data(), uy.data(), ex.data(), ey.data(), c1, c2, rx, ry,
                            hit, flag.data());
  // No neighbour in reach: section, cone and coefficient stay as the caller set them.
  if (c1 != 4 || c2 != 4 || !(hit[1] || hit[2] || hit[3] || hit[4])) return;
  Poly cr, sr;
  for (int i = 1; i <= 4; ++i) {
    cr.add(rx[i] * ct - ry[i] * st, rx[i] * st + ry[i] * ct);
    sr.add(rx[i + 5] * ct - ry[i + 5] * st, rx[i + 5] * st + ry[i + 5] * ct);
  }
  cone = cr;
  sect = code == 0 ? sr : cr;
  // A pile's section is checked under its force alone, in every edition.
  w.bUnbalMoment = 0;
  w.bPileRaft = 1;
  const Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  double s1 = 0.0, s2 = 0.0;
  for (int i = 1; i <= 4; ++i) {
    const Seg cs = Side(cr, i);
    // The companion of a cone side: the section side (GB), else the pile side facing the same way.
    Seg ss = Side(sr, i);
    if (code != 0) {
      const int ci = GetLineDirCode(cs.x1, cs.y1, cs.x2, cs.y2, w.dDirAngle);
      if (ci == 0) continue;
      int found = 0;
      for (int j = 1; j <= hull.n() && !found; ++j) {
        const Seg hs = Side(hull, j);
        if (GetLineDirCode(hs.x1, hs.y1, hs.x2, hs.y2, w.dDirAngle) == ci) ss = hs, found = 1;
      }
      if (!found) continue;
    }
    const double L = ss.len(), Lc = cs.len();
    if (L < 1e-9 || Lc < 1e-9) continue;
    const double cross = std::fabs((ss.x2 - ss.x1) * (cs.y2 - cs.y1) - (ss.y2 - ss.y1) * (cs.x2 - cs.x1)) / (L * Lc);
    // Sides that are not parallel have no single distance between them and are left out of the
    // weighting.
    if (cross > 1e-6) continue;
    const double nx = -(ss.y2 - ss.y1) / L, ny = (ss.x2 - ss.x1) / L;
    const double d = std::fabs(nx * (cs.x1 - ss.x1) + ny * (cs.y1 - ss.y1));
    // As for the cone cut at piles: the GB section lies midway, so its distance counts twice.
    const double a = code == 0 ? 2 * d : d, hi = code == 1 ? 2.0 : 1.0;
    s1 += 0.84 / (std::clamp(a / h0, 0.25, hi) + 0.2) * L;
    s2 += L;
    const int k = GetLineDirCode(ss.x1, ss.y1, ss.x2, ss.y2, w.dDirAngle);
    if (k == 0) continue;
    if (hit[k]) w.dDirH0[k] = w.dH0, w.dDirBeta0[0] = -1.0;
    w.dDirBeta0[k] = 0.84 / (std::clamp(a / w.dDirH0[k], 0.25, hi) + 0.2);
    w.dDirA[k] = a;
    w.dDirUm[k] = L;
  }
  if (hit[1] && hit[2] && hit[3] && hit[4]) w.bFourDir = 0, w.nPierState = 0;
  const double lo = code == 1 ? 0.3818 : 0.7;
  // When no side could be paired the lowest coefficient is taken, which is the one with the
  // smallest resistance.
  w.dBeta0 = s2 > 0 ? std::clamp(s1 / s2, lo, 1.8667) : lo;
}

}  // namespace

// GB check of a body other than a pile. The stages share the workspace and depend on their order:
// depths and step states shape the outlines, the final outlines give flags and section properties,
// and these enter each combination's stress. Early returns leave one default record, so readers of
// the result find a record on those paths too.
void CPunchMember::CalcuPunch_GB(const PunchInput& ctx) {
  using namespace punchgeo;
  PunchWorkspace& w = ctx.ws;
  const CBaseModel& m = ctx.model;
  const CCalPara* para = ctx.model.m_pCalPara;
  // Stage 1: depths.
  const double h0 = GetSlabH0(ctx.model);
  w.dH0 = h0;
  // Start values for the four directions and slot 0: full depth, a span equal to it, hence
  // coefficient 0.7, and no length yet. The later stages change just the directions they touch.
  for (int i = 0; i <= 4; ++i) w.dDirH0[i] = h0, w.dDirA[i] = h0, w.dDirBeta0[i] = 0.7, w.dDirUm[i] = 0.0;
  // Stage 2: free slab edges and rigid steps per direction.
  FindFreeEdgeSides(ctx, -1.0);
  CheckPierOfColumn(ctx, -1.0);
  SummarizeSideStates(ctx);
  // Stage 3: flags and body centroid.
  const int reverse = IsReversePunch(ctx.model);
  const bool wallKind = m_nKind == 2 || m_nKind == 3 || m_nKind == 4;
  // Kinds 2 to 4 take moments on the section only if the parameter asks for it; the other kinds do
  // so unless a pile is found later.
  w.bUnbalMoment = ((para != nullptr && para->IsWallPunchMoment()) || !wallKind) ? 1 : 0;
  Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  // Winding first, then back into the workspace, so helpers that read the hull from there see the
  // same vertex order as the local copy. The outward offsets rely on it.
  MakeCcw(hull);
  ToBuf(hull, w.nHullCount, w.pHullX, w.pHullY);
  w.ptHullCentroid = Centroid(hull);
  // A thickened area's and a lower pier's section lies in the slab outside it, as a column's does
  // (GB 50007-2011 8.4.7).
  const double s = (reverse && !m_bUpward && m_nKind != kPunchThickArea && m_nKind != kPunchColumnPier) ? -1.0 : 1.0;
  // The upward twin takes the net upward force only: a lower pier's twin is its reverse check, the slab
  // above it pushed up over the pier's outline.
  const bool down = !m_bUpward;
  // Stage 4: a reverse body measures its depth from the top reinforcement (a lower pier's downward twin from
  // the bottom one, as a column's).
  const int fromTop = IsDepthFromTop(ctx.model);
  // Exchanges the cover taken off the slab thickness: with covers of 40 (side 0) and 50 mm (side
  // 1) the depth grows by 10 mm.
  if (fromTop) w.dH0 += GetSlabCover(ctx.model, 1) - GetSlabCover(ctx.model, 0);
  // Kept apart because dH0 may change below at a step of the slab, while the search for piles and
  // the inner outline go on using this depth.
  w.dConeH0 = w.dH0;
  // A rigid lower pier: the raft alone is punched.
  if ((m_nKind == 0 || wallKind) && w.nPierState == 2) {
    if (const CRaft* raft = GetBearRaft(ctx.model)) {
      w.dH0 = raft->GetTotalThick(ctx.model) - GetSlabCover(ctx.model, 1);
      // A rigid direction gets the raft's depth, and DBL_MAX as its span so that the depth alone
      // decides how far that side moves.
      if (w.bFourDir)
        for (int j = 1; j <= 4; ++j)
          if (w.nDirPierState[j] == 2) w.dDirH0[j] = w.dH0, w.dDirA[j] = DBL_MAX;
    }
  }
  // Lower step that is not rigid: the depth the step can hold, at least the bearing member's.
  if (m_nKind == 0 || wallKind) {
    int pk = -1;
    GetPierKind(ctx.model, &pk);
    bool free = w.nPierState == 0;
    if (w.bFourDir) {
      // In four-direction mode one direction whose step is not rigid is enough for the reduction
      // below.
      free = false;
      for (int j = 1; j <= 4; ++j) free = free || w.nDirPierState[j] == 0;
    }
    if (free && pk == 1) {
      ReduceDepthAtLowerPier(ctx, -1.0);
      const double d = GetBearH0(ctx);
      // The reduced depth is not allowed to fall below that of the bearing member, overall or in a
      // single direction.
      w.dH0 = std::max(w.dH0, d);
      if (w.bFourDir)
        for (int j = 1; j <= 4; ++j)
          if (w.dDirH0[j] < d) w.dDirH0[j] = d, w.dDirA[j] = DBL_MAX;
    }
    // Upper step rigid on some sides only.
    if (w.bFourDir && w.nDirPierState[0] != 1) {
      // Runs when some directions stand on a rigid upper step but the summary in slot 0 does not
      // say that the whole body does; that case is skipped in stage 24.
      bool some = false;
      for (int j = 1; j <= 4; ++j) some = some || w.nDirPierState[j] == 1;
      if (some) ReduceDepthAtUpperPier(ctx, -1.0);
    }
  }
  // Stages 5-7: section at h0/2, cone base at h0, inner outline at k·h0.
  const double k = para != nullptr ? para->dCtrlLambda : 0.25;
  // Uniform offsets come first as the default. OffsetByDirection then overwrites them, or leaves
  // them untouched when it returns false.
  Poly sect = Offset(hull, s * 0.5 * w.dH0);
  Poly cone = Offset(hull, s * w.dH0);
  // Side by side at the depth and span of its direction.
  const bool bySides = OffsetByDirection(ctx, hull, s * 0.5, sect);
  if (bySides) OffsetByDirection(ctx, hull, s, cone);
  // Only the uniform offset is tested here. The crossing test after the cuts covers a section
  // built side by side.
  if (!bySides && OffsetFolds(hull, sect, s * 0.5 * w.dH0)) return RefuseCrossedSection(w);
  const int mode = para != nullptr ? para->nPilePunchMode : 0;
  // In mode 1 the inner outline is put 0.001 mm off the body, so the polygon stays a valid offset
  // while piles are searched right from the face.
  Poly taper = Offset(hull, mode == 1 ? s * 0.001 : s * k * w.dConeH0);
  // Stage 8: piles inside the punching cone.
  CutConeAtPilesRect(ctx, *this, hull, k, mode, sect, cone);
  CutConeAtPilesPoly(ctx, *this, k, sect, cone, taper);
  // Stage 9: reverse rectangular bodies.
  CutReverseSections(ctx, *this, sect, cone);
  // Stages 10-13: cuts by the bearing slab and the move onto a near straight edge.
  const Poly slab = SlabOutline(ctx.model, *this);
  // The section is cut before the move because the move works on the vertices that are left near
  // the edge.
  CutBySlab(sect, slab);
  if (MoveSectionToSlabEdge(ctx, *this, sect, slab, w.dH0))
    FollowMovedSection(ctx, *this, sect, cone, taper, slab, reverse && !m_bUpward, k);
  CutSectionsAtSlabEdge(ctx, *this, sect, cone, taper, kEdgeCutWall | kEdgeCutGroup, -1.0, 0);
  // A side moved across a re-entrant corner of the slab keeps only what lies in the slab.
  CutBySlab(sect, slab);
  CutBySlab(cone, slab);
  CutBySlab(taper, slab);
  // Openings within 6 h0 of the loaded area (GB 50010-2010 6.5.2).
  const std::vector<OpeningShadow> shadows = OpeningShadows(ctx.model, *this, hull, 6.0 * w.dH0, true);
  // Sees the section after the cuts by the slab, so the shadows' limits become vertices of the
  // final outline and whole sides can be flagged further down.
  SplitAtShadows(sect, shadows);
  // An offset that crosses itself (an inward one past the body's middle) is no section.
  if (CrossesItself(sect)) return RefuseCrossedSection(w);
  // Stage 14: side flags and deduction area.
  if (hull.n() > 0) RestartNear(sect, hull.x[1], hull.y[1]);
  // The vertex limit for records belongs to the test because stage 20 may write one record per
  // vertex. The buffers are written in turn, so an earlier one may be filled when a later one
  // fails; that is why the counts are zeroed.
  if (!ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY) || !ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY) ||
      !ToBuf(taper, w.nTaperCount, w.pTaperX, w.pTaperY) || sect.n() > kPunchMaxRecords) {
    Report(*this);
    w.nSectCount = w.nConeCount = w.nTaperCount = 0;
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
    return;
  }
  // Sets the flag of each side from the slab outline. The two calls after it refine these flags,
  // so they must not run first.
  FlagSlabEdges(sect, slab, w.pSectSideOff);
  if (w.bFourDir) MarkPierSideEdges(ctx);
  FlagShadowedSides(sect, shadows, w.pSectSideOff);
  const int pos = GetPosType(ctx);
  const bool ownRegion = ReactsOnOwnOutline(*this, reverse);
  // Region whose soil and pile reaction is taken off the load: the body's own outline where it
  // reacts there, the section for positions 2 and 3, otherwise the cone base.
  const Poly& deduct = ownRegion ? hull : (pos == 2 || pos == 3) ? sect : cone;
  w.dDeductArea = Area(deduct);
  // Stage 15: perimeter and section properties.
  w.dUm = CountingLength(ctx, sect, slab, reverse);
  // A four-sided section in four-direction mode weighs each side by the depth of its direction.
  double sideDepth[6] = {};
  const bool bySide = w.bFourDir && sect.n() == 4;
  if (bySide) GetSectionSideDepths(ctx, sideDepth);
  double lsum = 0.0, gx = 0.0, gy = 0.0;
  for (int i = 1; i <= sect.n(); ++i) {
    if (w.pSectSideOff[i] != 0) continue;
    const Seg sd = Side(sect, i);
    // With a depth per direction the sides weigh by area instead of length, so the centroid is
    // that of the shear area.
    const double wt = sd.len() * (bySide ? sideDepth[i] : 1.0);
    lsum += wt, gx += wt * (sd.x1 + sd.x2) / 2, gy += wt * (sd.y1 + sd.y2) / 2;
  }
  // With no counting side left there is no centroid, and a default point is stored.
  w.ptSectCentroid = lsum > 1e-6 ? gePoint2d(gx / lsum, gy / lsum) : gePoint2d();
  w.dSectAngle = MainAngle(sect, w.pSectSideOff);
  const double ca = std::cos(w.dSectAngle), sa = std::sin(w.dSectAngle);
  const double cx = w.ptSectCentroid.x, cy = w.ptSectCentroid.y;
  auto lx = [&](double x, double y) { return ca * (x - cx) + sa * (y - cy); };
  auto ly = [&](double x, double y) { return ca * (y - cy) - sa * (x - cx); };
  double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
  for (int i = 1; i <= sect.n(); ++i) {
    // Local coordinates start at the section centroid and are turned by the main angle. Second
    // moments, extents and the stress points all use them, so centroid and angle must be final
    // here.
    w.pSectLocalX[i] = lx(sect.x[i], sect.y[i]);
    w.pSectLocalY[i] = ly(sect.x[i], sect.y[i]);
    xmin = std::min(xmin, w.pSectLocalX[i]), xmax = std::max(xmax, w.pSectLocalX[i]);
    ymin = std::min(ymin, w.pSectLocalY[i]), ymax = std::max(ymax, w.pSectLocalY[i]);
  }
  w.dIsx = w.dIsy = 0.0;
  if (sect.n() >= 2)
    SectionJc(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), w.dH0, w.dIsx, w.dIsy,
              bySide ? sideDepth : nullptr);
  // C1 is the extent along local y and C2 along local x, measured over all vertices, including
  // those between sides that do not count.
  w.dC1 = sect.n() > 0 ? ymax - ymin : 0.0;
  w.dC2 = sect.n() > 0 ? xmax - xmin : 0.0;
  double bmin = DBL_MAX, bmax = -DBL_MAX, hmin = DBL_MAX, hmax = -DBL_MAX;
  for (int i = 1; i <= hull.n(); ++i) {
    const double u = lx(hull.x[i], hull.y[i]), v = ly(hull.x[i], hull.y[i]);
    bmin = std::min(bmin, u), bmax = std::max(bmax, u), hmin = std::min(hmin, v), hmax = std::max(hmax, v);
  }
  w.dBc = hull.n() > 0 ? bmax - bmin : 0.0;
  w.dHc = hull.n() > 0 ? hmax - hmin : 0.0;

  // Stage 16: moment factors.
  const double c1 = w.dC1, c2 = w.dC2;
  // Share of the moment carried by eccentric shear. A square section gives 1 - 1 / (1 + 2/3) =
  // 0.4; with c1 = 4·c2 ax becomes 0.571 and ay 0.25. A section without extent gives 0 and thus no
  // moment stress.
  const double ax = (c1 > 0 && c2 > 0) ? 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(c1 / c2)) : 0.0;
  const double ay = (c1 > 0 && c2 > 0) ? 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(c2 / c1)) : 0.0;
  const double lo = std::min(w.dBc, w.dHc), hi = std::max(w.dBc, w.dHc);
  // Ratio of the body's sides held between 2 and 4: 600 × 900 counts as 2, a wall of 200 × 2000 as
  // 4. A body without width is treated as the long case.
  const double betaS = std::clamp(lo > 1e-9 ? hi / lo : 4.0, 2.0, 4.0);
  // Stage 17: depth factor and concrete (GB 50007-2011 8.4.7).
  const int cover = GetSlabCover(ctx.model, fromTop ? 0 : 1);
  // The depth factor falls with growing thickness, so the one factor used for the whole section is
  // taken at the largest depth among the directions that count.
  double hDepth = w.dH0;
  if (w.bFourDir)
    for (int j = 1; j <= 4; ++j)
      if (w.nDirPierState[j] != 1 && w.nDirEdge[j] == 0) hDepth = std::max(hDepth, w.dDirH0[j]);
  const double betaHp = CalcuBetaHp_GB50010(hDepth + cover);
  const int grade = GetConcreteGrade(ctx.model);
  const double ft = GetConcreteFt(grade);
  // Stage 18: reaction lists and the pile-raft switch.
  const std::vector<CFeaPlate*> deductPlates = PlatesIn(ctx.model, deduct);
  const std::vector<CPile*> deductPiles = PilesIn(ctx.model, deduct);
  // One bearing pile inside the region is enough to change the form of the check: no moments, a
  // single record and the coefficient dBeta0 without the aspect ratio.
  for (const CPile* p : deductPiles)
    if (IsBearingPile(ctx.model, *p)) w.bUnbalMoment = 0, w.bPileRaft = 1;
  // Stage 19: resistance.
  const double beta0 = std::fabs(w.dBeta0 - 0.7) > 1e-6 ? w.dBeta0 : 0.7;
  // Both forms are a stress in N/mm². The aspect term is 1.2 / 2 + 0.4 = 1 for a ratio of 2 and
  // 0.7 for 4.
  double R = w.bPileRaft ? betaHp * w.dBeta0 * ft : (1.2 / betaS + 0.4) * beta0 * betaHp * ft;
  // Pile-raft form by direction: R is a force (N) summed over the counting directions.
  const bool pileRaftByDir = w.bPileRaft && w.bFourDir;
  // From here R is a force, so the record lambda must not divide the load by the shear area. Each
  // direction brings its own depth, depth factor, coefficient and side length.
  if (pileRaftByDir) {
    R = 0.0;
    for (int j = 1; j <= 4; ++j)
      if ((w.nDirPierState[j] != 1 || reverse) && w.nDirEdge[j] == 0)
        R += CalcuBetaHp_GB50010(cover + w.dDirH0[j]) * w.dDirBeta0[j] * ft * w.dDirUm[j] * w.dDirH0[j];
  }
  // Stage 20: records.
  w.nSectRecCount = 0;
  // Without moments the stress is the same round the section, so one record is enough.
  if (w.bPileRaft) {
    w.pSectRec[0] = PunchSectRec();
    w.nSectRecCount = 1;
  } else {
    const int n = sect.n();
    for (int i = 1; i <= n; ++i) {
      if (i == 1 && n < 3) continue;
      const int prev = i == 1 ? n : i - 1;
      // A vertex between two sides that do not count carries no shear and gets no record. One at
      // the end of a counting side does.
      if (w.pSectSideOff[prev] != 0 && w.pSectSideOff[i] != 0) continue;
      PunchSectRec r;
      // Lever arms with their signs: a positive moment about local x raises the stress where local
      // y is negative, one about local y where local x is positive.
      r.dCabX = -w.pSectLocalY[i];
      r.dCabY = w.pSectLocalX[i];
      w.pSectRec[w.nSectRecCount++] = r;
    }
  }
  // Stage 21: load region.
  const Poly& load = ownRegion ? hull : cone;
  std::vector<CFeaPlate*> loadPlates = PlatesIn(ctx.model, load);
  const std::vector<PlateRegionPart> loadParts = PlateRegionParts(ctx.model, PolygonOf(load), loadPlates);
  // Stage 22: one combination's force F, moments about the section centroid and strength factor into the
  // records.
  double D = w.dH0 * w.dUm;
  if (w.bFourDir && !w.bPileRaft) {
    D = 0.0;
    for (int j = 1; j <= 4; ++j)
      if (w.nDirPierState[j] != 1 && w.nDirEdge[j] == 0) D += w.dDirUm[j] * w.dDirH0[j];
  }
  const double dxc = (w.ptSectCentroid.x - w.ptHullCentroid.x) * 0.001;
  const double dyc = (w.ptSectCentroid.y - w.ptHullCentroid.y) * 0.001;
  // Puts one combination into the records, each of which keeps its own worst case. R, D and the
  // moment factors are fixed by now, so just the loads change from call to call.
  auto record = [&](int c, double F, double mx, double my, double kc) {
    for (int r = 0; r < w.nSectRecCount; ++r) {
      PunchSectRec& rec = w.pSectRec[r];
      // For R as a force, S is the load in N; otherwise it is a stress: 2000 kN on 5000 × 800 mm²
      // gives 0.5 N/mm².
      const double S = pileRaftByDir ? F * 1000 : D > 1e-9 ? F * 1000 / D : 0.0;
      double tau = S;
      if (!w.bPileRaft) {
        if (w.dIsx > 1e-9) tau += ax * mx * 1e6 * rec.dCabX / w.dIsx;
        if (w.dIsy > 1e-9) tau += ay * my * 1e6 * rec.dCabY / w.dIsy;
      }
      // Ratio of resistance to stress, so values below 1 fail. It is capped at 50, which is also
      // the value for no stress.
      double ratio = std::fabs(tau) > 1e-6 ? std::min(kc * R / std::fabs(tau), 50.0) : 50.0;
      // A force against the punching direction, or practically none, cannot govern and is set to
      // 50.
      if ((down && F < 0.001) || (!down && F > -0.001) || ratio < 1e-6) ratio = 50.0;
      // The small margin lets a later combination with an equal ratio replace the earlier one. It
      // also fills the record's combination number when a ratio only equals the stored one.
      if (ratio < rec.dRatio + 1e-6) {
        rec.nComb = c, rec.dFl = F, rec.dRatio = ratio;
        if (!w.bPileRaft) rec.dMunbX = mx, rec.dMunbY = my;
      }
    }
  };
  if (!m_bFsb) {
    // Stage 22a: basic combinations of the main model.
    const CArray<int, int>& basic = ctx.combs.BasicCombs;
    for (INT_PTR ic = 0; ic < basic.GetSize(); ++ic) {
      const int c = basic[ic];
      if (c < 0 || c >= m.m_aLoadComb.GetSize()) continue;
      double N = 0, Mx = 0, My = 0;
      GetBodyLoad(ctx.model, c, w.ptHullCentroid, &N, &Mx, &My);
      double q = 0.0;
      if (!loadPlates.empty()) CalcuPartsCombValue(ctx.model, loadParts, c, q);
      const double soil = SumFeaPlateCombResult(FeaModels{&ctx.model, ctx.fsb}, c, deductPlates, w.dDeductArea);
      const double piles = PileReaction(ctx, c, deductPiles);
      // Net punching force: the members' load and the plates' load on the cone, less what soil and
      // piles carry inside the deduction region.
      double F = N + q - (piles + soil);
      if (down && !(F > 0)) F = 0.0;
      if (!down && !(F < 0)) F = 0.0;
      // Moments turned into the section's axes, with the force moved from the body centroid to the
      // section centroid. This uses F before the factors for the position and the importance,
      // which raise the force alone.
      double mx = Mx * ca + My * sa + F * (dyc * ca - dxc * sa);
      double my = My * ca - Mx * sa - F * (dxc * ca + dyc * sa);
      if (!w.bUnbalMoment) mx = my = 0.0;
      // The shear force is raised by 10 % for an edge column and by 20 % for a corner column (GB
      // 50007-2011 8.4.7).
      if (pos == 2) F *= 1.1;
      if (pos == 3) F *= 1.2;
      F *= Importance(ctx, c, 0);
      record(c, F, mx, my, StrengthFactor(ctx, c, grade));
    }
  } else if (ctx.fsb != nullptr) {
    // Stage 22b: basic combinations of the waterproof-slab model; the downward body takes those with
    // buoyancy or civil-defence terms, the upward twin the others.
    std::vector<CFeaPlate*> fsbPlates;
    gePolygon2d fsbPoly;
    for (int i = 1; i <= load.n(); ++i) fsbPoly.Add(gePoint2d(load.x[i], load.y[i]));
    if (m.m_pSpatialIndex != nullptr && load.n() >= 3) m.m_pSpatialIndex->QueryPlatesInPolygon(fsbPoly, 1, fsbPlates);
    const CLoadCombArray& combs = ctx.fsb->m_aLoadComb;
    for (INT_PTR c = 0; c < combs.GetSize(); ++c) {
      const CLoadComb* lc = combs[c];
      if (lc == nullptr || lc->nType != 1) continue;
      const bool water = lc->IsHasFloatKf() || lc->IsHasRenfang();
      // The two twins share the combinations without overlap: one that has such a term goes to the
      // downward body, the rest to the upward one.
      if (m_bUpward ? water : !water) continue;
      const int ci = static_cast<int>(c);
      double N = 0, Mx = 0, My = 0;
      SumPlateLoadAboutPoint(ctx, ci, w.ptHullCentroid, fsbPlates, fsbPoly, &N, &Mx, &My);
      double mx = Mx * ca + My * sa + N * (dyc * ca - dxc * sa);
      double my = My * ca - Mx * sa - N * (dxc * ca + dyc * sa);
      // N of the wrong sign for this twin is set to zero, which the record lambda turns into a
      // ratio of 50. The moments above were taken with N itself.
      double F = ((!m_bUpward && N > 0) || (m_bUpward && N < 0)) ? N : 0.0;
      if (!w.bUnbalMoment) mx = my = 0.0;
      F *= Importance(ctx, ci, 1);
      record(ci, F, mx, my, GetStrengthAdjustFactor(ctx.combs, ci, 2, 0, grade, 1));
    }
  }
  // Stage 23: no punching cone.
  w.nSkip = kPunchSkipNone;
  // Tested after the loads, and it overwrites their records: the default record left here carries
  // no force of any combination.
  if (!IsPunchConeFormed(w)) {
    w.nSectRecCount = 1;
    w.pSectRec[0] = PunchSectRec();
    w.pSectRec[0].dMunbX = w.pSectRec[0].dMunbY = 0.0;
    w.nSkip = kPunchSkipNoCone;
  }
  // Stage 24: a body on a rigid step is not checked here.
  bool skip = false;
  if ((m_nKind == 0 || wallKind) && !reverse && !m_bUpward) {
    if (w.bFourDir) {
      int counting = 0;
      // With one counting side or none the section cannot carry the body, so it is treated as
      // standing on the rigid step.
      for (int i = 1; i <= w.nSectCount; ++i) counting += w.pSectSideOff[i] == 0;
      if (counting <= 1) w.nDirPierState[0] = 1;
      skip = w.nDirPierState[0] == 1;
    } else {
      skip = w.nPierState == 1;
    }
  }
  if (skip) {
    // Raises the ratios but keeps the forces already recorded; nSkip then tells which step was the
    // reason.
    for (int r = 0; r < w.nSectRecCount; ++r) w.pSectRec[r].dRatio = 50.0;
    w.nSkip = m_nKind == kPunchColumnPier ? kPunchSkipLowerStep : kPunchSkipUpperStep;
  }
  // Kinds 1, 6, 7, 8 of the upward twin are not checked where walls cross the cone base.
  if (m_bUpward && (m_nKind == 1 || m_nKind == 6 || m_nKind == 7 || m_nKind == 8) &&
      m.m_pSpatialIndex != nullptr && cone.n() >= 3) {
    std::vector<CShearWall*> crossing, inside;
    m.m_pSpatialIndex->QueryWallsInPolygonXY(cone.x.data(), cone.y.data(), cone.n(), crossing);
    gePolygon2d poly;
    for (int i = 1; i <= cone.n(); ++i) poly.Add(gePoint2d(cone.x[i], cone.y[i]));
    // Counts the walls with at least one end inside the cone. If that is less than the number of
    // walls found, some wall passes right through it and holds the slab down.
    int ends = 0;
    for (CShearWall* wl : crossing) {
      gePoint2d a, b;
      wl->GetBgPoint(a);
      wl->GetEdPoint(b);
      ends += (poly.PtIn(a) || poly.PtIn(b)) ? 1 : 0;
    }
    if (ends != static_cast<int>(crossing.size())) {
      w.nDirPierState[5] = 1;
      for (int r = 0; r < w.nSectRecCount; ++r) w.pSectRec[r].dRatio = 50.0;
      w.nSkip = kPunchSkipWallOverCone;
    }
  }
  // Stage 25: stirrups of footing and cap bodies.
  if (m_nKind == kPunchDuji || m_nKind == kPunchDais) CalcuPunchRebar_GB(ctx, *this);
}

// GB check of a slab punched by a pile from below. It follows the same path as CalcuPunch_GB but
// without moments: section and cone, cuts by neighbours and slab, perimeter, then the pile's net
// reaction per combination. A single record holds the worst one.
void CPunchMember::CalcuPilePunch_GB(const PunchInput& ctx) {
  using namespace punchgeo;
  PunchWorkspace& w = ctx.ws;
  const CBaseModel& m = ctx.model;
  Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  MakeCcw(hull);
  ToBuf(hull, w.nHullCount, w.pHullX, w.pHullY);
  w.ptHullCentroid = Centroid(hull);
  const double h0 = GetSlabH0(ctx.model);
  w.dH0 = h0;
  for (int i = 0; i <= 4; ++i) w.dDirH0[i] = h0, w.dDirA[i] = h0, w.dDirBeta0[i] = 0.7, w.dDirUm[i] = 0.0;
  Poly sect = Offset(hull, 0.5 * h0);
  Poly cone = Offset(hull, h0);
  // May replace both outlines and set dBeta0. It runs before the cuts by the slab because it
  // builds its rings from the pile itself and would undo them.
  CutPileSectionAtNeighbours(ctx, *this, sect, cone);
  const Poly slab = SlabOutline(ctx.model, *this);
  CutBySlab(sect, slab);
  // A pile has no inner outline, but the cut routine takes three polygons, so it works on a copy
  // of the hull that is then dropped.
  Poly noTaper = hull;
  CutSectionsAtSlabEdge(ctx, *this, sect, cone, noTaper, kEdgeCutPile, -1.0, 0);
  CutBySlab(cone, slab);
  if (hull.n() > 0) RestartNear(sect, hull.x[1], hull.y[1]);
  // Put in place before the buffers are written, so a section that does not fit still leaves a
  // default record behind.
  w.nSectRecCount = 1;
  w.pSectRec[0] = PunchSectRec();
  if (!ToBuf(sect, w.nSectCount, w.pSectX, w.pSectY) || !ToBuf(cone, w.nConeCount, w.pConeX, w.pConeY)) {
    Report(*this);
    w.nSectCount = w.nConeCount = 0;
    return;
  }
  int nOff = 0;
  // Stores the flag of the side and counts it in one step; the count decides the case P further
  // down.
  for (int i = 1; i <= sect.n(); ++i) nOff += (w.pSectSideOff[i] = OnSlabEdge(Side(sect, i), slab) ? 1 : 0);
  w.dDeductArea = Area(cone);
  double um = 0.0;
  for (int i = 1; i <= sect.n(); ++i) {
    const Seg sd = Side(sect, i);
    const double L = sd.len();
    // A side that follows the slab edge for part of its length loses that part: 1000 mm with 300
    // mm on the edge count as 700. The minimum keeps rounding from making the perimeter negative.
    um += L - std::min(AlongSlab(sd, slab), L);
  }
  w.dUm = um;
  double lsum = 0.0, gx = 0.0, gy = 0.0;
  for (int i = 1; i <= sect.n(); ++i) {
    if (w.pSectSideOff[i] != 0) continue;
    const Seg sd = Side(sect, i);
    const double L = sd.len();
    lsum += L, gx += L * (sd.x1 + sd.x2) / 2, gy += L * (sd.y1 + sd.y2) / 2;
  }
  w.ptSectCentroid = lsum > 1e-6 ? gePoint2d(gx / lsum, gy / lsum) : gePoint2d();
  w.dSectAngle = MainAngle(sect, w.pSectSideOff);
  const double ca = std::cos(w.dSectAngle), sa = std::sin(w.dSectAngle);
  const double cx = w.ptSectCentroid.x, cy = w.ptSectCentroid.y;
  double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
  for (int i = 1; i <= sect.n(); ++i) {
    w.pSectLocalX[i] = ca * (sect.x[i] - cx) + sa * (sect.y[i] - cy);
    w.pSectLocalY[i] = ca * (sect.y[i] - cy) - sa * (sect.x[i] - cx);
    xmin = std::min(xmin, w.pSectLocalX[i]), xmax = std::max(xmax, w.pSectLocalX[i]);
    ymin = std::min(ymin, w.pSectLocalY[i]), ymax = std::max(ymax, w.pSectLocalY[i]);
  }
  w.dIsx = w.dIsy = 0.0;
  if (sect.n() >= 2) SectionJc(w.pSectSideOff, w.pSectLocalX, w.pSectLocalY, sect.n(), w.dH0, w.dIsx, w.dIsy);
  double bmin = DBL_MAX, bmax = -DBL_MAX, hmin = DBL_MAX, hmax = -DBL_MAX;
  for (int i = 1; i <= hull.n(); ++i) {
    const double u = ca * (hull.x[i] - cx) + sa * (hull.y[i] - cy), v = ca * (hull.y[i] - cy) - sa * (hull.x[i] - cx);
    bmin = std::min(bmin, u), bmax = std::max(bmax, u), hmin = std::min(hmin, v), hmax = std::max(hmax, v);
  }
  w.dBc = hull.n() > 0 ? bmax - bmin : 0.0;
  w.dHc = hull.n() > 0 ? hmax - hmin : 0.0;
  if (m_aPile.GetSize() == 1) {
    const CPile* p = Item<CPile>(m.m_aPile, m_aPile[0]);
    // A round pile counts as a square of 0.8 times its diameter, whatever the extent of its
    // outline in the section's axes.
    if (p->IsRound(ctx.model) && p->GetDefPtr(ctx.model) != nullptr) w.dBc = w.dHc = 0.8 * p->GetDefPtr(ctx.model)->B;
  }
  w.dC1 = sect.n() > 0 ? ymax - ymin : 0.0;
  w.dC2 = sect.n() > 0 ? xmax - xmin : 0.0;
  // Unlike the column check, the aspect ratio is that of the critical section and not of the body.
  const double lo = std::min(w.dC1, w.dC2), hi = std::max(w.dC1, w.dC2);
  const double betaS = std::clamp(lo > 1e-9 ? hi / lo : 4.0, 2.0, 4.0);
  const double eta = 1.2 / betaS + 0.4;
  // Depth factor on the slab thickness at the top reinforcement.
  const int id = m_nBearSubId != -1 ? m_nBearSubId : m_nBearId;
  int c = 0;
  const CCalPara* para = ctx.model.m_pCalPara;
  // For a raft the top cover is read from the parameters, a negative value meaning that entry 4 of
  // the cover list holds instead. 40 mm is used without parameters, and 10 mm is added: 40 gives
  // 50.
  if (static_cast<unsigned>(id) < 10000u)
    c = (para != nullptr ? (para->nBHC_Top < 0 ? para->nBHC[4] : para->nBHC_Top) : 40) + 10;
  else if (static_cast<unsigned>(id) < 30000u)
    c = GetSlabCover(ctx.model, 1);
  const double betaHp = CalcuBetaHp_GB50010(w.dH0 + c);
  const int grade = GetConcreteGrade(ctx.model);
  const double ft = GetConcreteFt(grade);
  // Neighbours: columns in the cone, walls across it, plates inside it.
  bool wallOver = false;
  std::vector<CColumn*> columns;
  std::vector<CFeaPlate*> plates;
  // Without an index or a cone these lists stay empty; the pile's reaction is then not reduced and
  // no wall voids the check.
  if (m.m_pSpatialIndex != nullptr && cone.n() >= 3) {
    m.m_pSpatialIndex->QueryColumnsInPolygonXY(cone.x.data(), cone.y.data(), cone.n(), columns);
    m.m_pSpatialIndex->QueryPlatesInPolygonXY(cone.x.data(), cone.y.data(), cone.n(), plates);
    std::vector<CShearWall*> walls;
    m.m_pSpatialIndex->QueryWallsInPolygonXY(cone.x.data(), cone.y.data(), cone.n(), walls);
    gePolygon2d poly;
    for (int i = 1; i <= cone.n(); ++i) poly.Add(gePoint2d(cone.x[i], cone.y[i]));
    for (CShearWall* wl : walls) {
      gePoint2d a, b;
      wl->GetBgPoint(a);
      wl->GetEdPoint(b);
      // The position of the two ends decides: both outside means that the wall runs across the
      // cone, one inside needs the look at the junction below.
      const bool ina = poly.PtIn(a) != 0, inb = poly.PtIn(b) != 0;
      // A wall across the cone, or one running on from a junction inside it, makes the check void.
      auto joined = [&](int node) {
        if (node < 0 || node >= m.m_aZivNode.GetSize() || m.m_aZivNode[node] == nullptr) return false;
        const CElemOnNode* on = m.m_aZivNode[node]->GetElemOnNode();
        return on != nullptr && on->m_aWall.GetSize() > 1;
      };
      if ((!ina && !inb) || (ina && joined(wl->nbg)) || (inb && joined(wl->ned))) wallOver = true;
    }
  }
  // Clears the flag in the body itself, not just in the workspace. The ratio and the skip reason
  // at the end are read from it.
  if (wallOver) m_bCheck = 0;
  // The plates' load over the cone, each raft region's part at its own load per area.
  const std::vector<PlateRegionPart> parts = PlateRegionParts(ctx.model, PolygonOf(cone), plates);
  // One side on the edge is case 3, two or more case 4. Otherwise the coefficient decides: 1 while
  // it is still 0.7, 2 once neighbours changed it.
  const int P = nOff == 1 ? 3 : nOff >= 2 ? 4 : (std::fabs(w.dBeta0 - 0.7) <= 1e-6 ? 1 : 2);
  // The coefficient enters once in either form. In case 1 the 0.7 stands in the resistance, in the
  // others dBeta0 stands in the denominator of the stress below, so the two lines must be changed
  // together.
  const double R = P == 1 ? eta * 0.7 * betaHp * ft : eta * betaHp * ft;
  PunchSectRec& rec = w.pSectRec[0];
  const CArray<int, int>& basic = ctx.combs.BasicCombs;
  for (INT_PTR ic = 0; ic < basic.GetSize(); ++ic) {
    const int comb = basic[ic];
    if (comb < 0 || comb >= m.m_aLoadComb.GetSize()) continue;
    double N = 0, Mx = 0, My = 0;
    GetBodyLoad(ctx.model, comb, w.ptHullCentroid, &N, &Mx, &My);
    double C = 0.0;
    for (const CColumn* col : columns) {
      const CZivNode* node = col->GetZivNodePtr(m);
      if (node == nullptr) continue;
      double f[5];
      node->GetCombLoad(m, f, comb);
      C += f[0];
    }
    double q = 0.0;
    if (!plates.empty()) CalcuPartsCombValue(ctx.model, parts, comb, q);
    // Columns and plates over the cone press directly against the pile and come off its reaction:
    // 3000 - 800 - 200 leaves 2000 kN. A pile in tension or a load above the reaction gives zero.
    double Nl = N < 0 ? 0.0 : std::max(N - C - q, 0.0);
    Nl *= Importance(ctx, comb, 0);
    const double kc = StrengthFactor(ctx, comb, grade);
    const double den = P == 1 ? w.dUm * w.dH0 : w.dUm * w.dBeta0 * w.dH0;
    const double tau = den > 1e-9 ? Nl * 1000 / den : 0.0;
    const double ratio = std::fabs(tau) > 1e-6 ? std::min(kc * R / std::fabs(tau), 50.0) : 50.0;
    if (ratio < rec.dRatio + 1e-6) rec.nComb = comb, rec.dFl = Nl, rec.dRatio = ratio;
  }
  rec.dMunbX = rec.dMunbY = rec.dCabX = rec.dCabY = 0.0;
  bool allOff = sect.n() > 0;
  for (int i = 1; i <= sect.n(); ++i) allOff = allOff && w.pSectSideOff[i] != 0;
  // With the check void, no section, or every side on the slab edge, the ratio is set to 50 so
  // that the record does not show as a failure.
  if (m_bCheck == 0 || sect.n() == 0 || allOff) rec.dRatio = 50.0;
  w.nSkip = wallOver ? kPunchSkipPileWall : m_bCheck == 0 ? kPunchSkipPileUnder : kPunchSkipNone;
}

// Stirrups for a footing or cap body from the records that CalcuPunch_GB left in the same
// workspace. It therefore has to run after the records are final.
void CalcuPunchRebar_GB(const PunchInput& ctx, CPunchMember& body) {
  using namespace punchgeo;
  PunchWorkspace& w = ctx.ws;
  const CBaseModel* m = &ctx.model;
  if (m == nullptr) return;
  const int g = FindMinPunchRatio(w);
  // Special values in fAsv: -1 when there is no record or the smallest ratio is above 0.995, so
  // nothing is calculated, and 99999 when the ratio is below the lower limit. A caller must test
  // for both before it reads an area.
  if (g < 0 || w.pSectRec[g].dRatio > 0.995) {
    w.fAsv = -1.0f;
    return;
  }
  if (w.pSectRec[g].dRatio < 0.58333333) {
    w.fAsv = 99999.0f;
    return;
  }
  const double c1 = w.dC1, c2 = w.dC2;
  // The same moment factors as in the check, kept as float because the design routine works with
  // float throughout.
  const float ax = (c1 > 0 && c2 > 0) ? static_cast<float>(1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(c1 / c2))) : 0.0f;
  const float ay = (c1 > 0 && c2 > 0) ? static_cast<float>(1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(c2 / c1))) : 0.0f;
  int p = body.GetPosTypeBySides(ctx);
  float s = static_cast<float>(4 * w.dH0), f = 1.0f;
  if (p == 2) s = static_cast<float>(3 * w.dH0), f = 1.1f;
  if (p == 3) s = static_cast<float>(2 * w.dH0), f = 1.2f;
  float bc = static_cast<float>(w.dBc), hc = static_cast<float>(w.dHc), um = static_cast<float>(w.dUm);
  float h = static_cast<float>(body.GetSlabThickness(ctx.model)),
        a = static_cast<float>(body.GetSlabThickness(ctx.model) - w.dH0);
  const CCalPara* para = m->m_pCalPara;
  float space = para != nullptr ? para->m_nFBeamSteelSpace : 200.0f;
  int eqk = para != nullptr ? para->nBeamGuJinEQK : 5;
  float grade = static_cast<float>(body.GetConcreteGrade(ctx.model));
  int rebar = para != nullptr ? para->nGJLevel[1] : 1;
  float fyv = 0.0f, e1 = 0.0f, e2 = 0.0f, e3 = 0.0f;
  GetRebarFy_GB(para, &rebar, &e1, &fyv, &e2, &e3);
  int two = 2;
  w.fAsv = 0.0f;
  const CLoadCombArray& combs = m->m_aLoadComb;
  for (int j = 0; j < w.nSectRecCount; ++j) {
    const PunchSectRec& r = w.pSectRec[j];
    // Records that no combination has filled carry no force to design for.
    if (r.nComb < 0) continue;
    const CLoadComb* c = combs.GetAt(r.nComb);
    if (c == nullptr) AfxThrowInvalidArgException();
    // Quake goes before civil defence when a combination has both.
    int kind = c->IsHasQuake() ? 1 : c->IsHasRenfang() ? 2 : 0;
    double mom = 0.0;
    if (w.dIsx > 1e-9) mom += ax * r.dMunbX * r.dCabX / w.dIsx;
    // Moment part of the stress at the record's own point, built with the same signs of the lever
    // arms as in the check.
    if (w.dIsy > 1e-9) mom += ay * r.dMunbY * r.dCabY / w.dIsy;
    float feq = static_cast<float>(std::fabs(f * r.dFl + 1000.0 * um * w.dH0 * mom));
    feq = static_cast<float>(feq * Importance(ctx, r.nComb, body.m_bFsb));
    float out[9] = {};
    column_cut_plate(&p, &bc, &hc, &um, &s, &h, &a, &space, &kind, &eqk, &feq, &grade, &fyv, &two, &out[0], &out[1],
                     &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], &out[8], nullptr, nullptr);
    // Keeps the largest of these two results over the records, so the stirrups suit the worst
    // point and not just the record with the smallest ratio.
    w.fAsv = std::max(w.fAsv, std::max(out[1], out[2]));
  }
}

// Load of the slab model on a polygon for one combination, with moments about pt. It has two
// parts: nodal loads taken whole, and surface loads whose force is scaled to the polygon while
// their moments come from the plates as they are.
void SumPlateLoadAboutPoint(const PunchInput& ctx, int comb, const gePoint2d& pt, const std::vector<CFeaPlate*>& plates,
                            const gePolygon2d& poly, double* N, double* Mx, double* My) {
  *N = *Mx = *My = 0.0;
  const CFsbModel* fsb = ctx.fsb;
  // The results are set to zero first, so an empty plate list, a missing slab model or a
  // combination number out of range reads as no load.
  if (plates.empty() || fsb == nullptr || comb < 0 || comb >= fsb->m_aLoadComb.GetSize()) return;
  const CLoadComb* c = fsb->m_aLoadComb[comb];
  // Coefficients and load types are read in pairs by one index, so lists of different length make
  // the combination unusable.
  if (c == nullptr || c->arrCoff.GetSize() != c->arrLoadType.GetSize()) return;
  const INT_PTR terms = c->arrCoff.GetSize();
  // Nodal loads of the slab's points, each point once.
  std::vector<char> seen(static_cast<std::size_t>(fsb->m_aFeaPoint.GetSize()), 0);
  double nodalN = 0.0;
  for (const CFeaPlate* p : plates) {
    if (p == nullptr) continue;
    for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
      const int idx = p->m_aNode[k];
      // Neighbouring plates share their corner points; the mark keeps a nodal load from being
      // added once per plate.
      if (idx < 0 || idx >= fsb->m_aFeaPoint.GetSize() || seen[idx]) continue;
      const CFeaPoint* q = fsb->m_aFeaPoint[idx];
      // Takes just the points with flag bit 0 set or a second elevation other than zero.
      if (q == nullptr || !((q->m_nFlags & 1) != 0 || std::fabs(q->m_dElev2) > 1e-6)) continue;
      seen[idx] = 1;
      for (INT_PTR t = 0; t < terms && t < fsb->m_aLoad.GetSize(); ++t) {
        const double coff = c->arrCoff[t];
        const CLoad* load = fsb->m_aLoad[t];
        // Terms with practically no coefficient are passed over, as are loads whose list is too
        // short to hold this point.
        if (std::fabs(coff) < 1e-6 || load == nullptr || idx >= load->m_aPointLoad2.GetSize()) continue;
        const CPointLoad* pl = load->m_aPointLoad2[idx];
        if (pl == nullptr) continue;
        // The force changes its sign here and the moments do not, so the lever terms below work
        // with n and no longer with the stored dN.
        const double n = -coff * pl->dN, mx = coff * pl->dMx, my = coff * pl->dMy;
        nodalN += n;
        *Mx += mx - (q->m_pos.y - pt.y) * n * 0.001;
        *My += my + (q->m_pos.x - pt.x) * n * 0.001;
      }
    }
  }
  // Surface loads by the kind of each term (kN/m²).
  const auto pressureOf = [&](const CFeaPlate& p) {
    // Dead load with self-weight and soil, and live load, count positive. Civil defence and both
    // water loads act the other way and are subtracted, so the result is the net downward
    // pressure. Unknown types are ignored.
    double pressure = 0.0;
    for (INT_PTR t = 0; t < terms; ++t) {
      const double coff = c->arrCoff[t];
      if (std::fabs(coff) < 1e-6) continue;
      switch (c->arrLoadType[t]) {
        case 101: pressure += (p.GetDeadLoad(ctx.model) + p.m_dSelfWeight + p.GetSoilG(ctx.model)) * coff; break;
        case 102: pressure += p.GetLiveLoad(ctx.model) * coff; break;
        case 108: pressure -= p.GetRenfangLoad(ctx.model) * coff; break;
        case 111: pressure -= p.GetLowWaterLoad(ctx.model) * coff; break;
        case 112: pressure -= p.GetHighWaterLoad(ctx.model) * coff; break;
        default: break;
      }
    }
    return pressure;
  };
  for (const CFeaPlate* p : plates) {
    if (p == nullptr) continue;
    // kN/m² times mm² needs 1e-6 for kN: 20 kN/m² on a plate of 500 × 500 mm is 5 kN.
    const double F = pressureOf(*p) * p->m_dArea * 1e-6;
    *Mx += -(p->m_pt.y - pt.y) * F * 0.001;
    *My += (p->m_pt.x - pt.x) * F * 0.001;
  }
  // The polygon's part in each slab region (a thickened zone, the slab beside it) at its own plates' mean.
  double surface = 0.0;
  // The plates rarely end at the polygon, so each region's mean load is applied to the area the
  // polygon really covers. Plates of 4e6 mm² carrying 80 kN and a part of 3e6 mm² give 60 kN.
  for (const PlateRegionPart& part : PlateRegionParts(ctx.model, poly, plates, &fsb->m_aFeaPlate)) {
    double load = 0.0, plateArea = 0.0;
    for (const CFeaPlate* p : part.plates) {
      if (p == nullptr) continue;
      load += pressureOf(*p) * p->m_dArea * 1e-6;
      plateArea += p->m_dArea;
    }
    if (plateArea > 1e-6) surface += load / plateArea * part.area;
  }
  *N = surface + nodalN;
}

std::vector<PunchLoadRow> PunchSheetLoadRows(const PunchInput& ctx, const CPunchMember& body, bool english) {
  return PunchSheetLoadRowsOf(ctx, body, english ? PunchRowsFor::kEnglish : PunchRowsFor::kChinese);
}

// Repeats the load side of the check for the calculation sheet, one row per combination, from the
// outlines and centroids the check left in the workspace. Changes to the regions, signs or factors
// of the check have to be made here too, or the sheet no longer matches the ratios.
std::vector<PunchLoadRow> PunchSheetLoadRowsOf(const PunchInput& ctx, const CPunchMember& body, PunchRowsFor form) {
  const bool english = form != PunchRowsFor::kChinese;
  // Despite its name it is true for both forms of the EC2 and ACI sheets, not for ACI alone.
  const bool aci = form == PunchRowsFor::kEc2Aci || form == PunchRowsFor::kEc2;
  using namespace punchgeo;
  std::vector<PunchLoadRow> rows;
  const PunchWorkspace& w = ctx.ws;
  const CBaseModel* m = &ctx.model;
  if (m == nullptr) return rows;
  const bool head = IsThickAreaHeadEc2(ctx.model, body);
  const bool reverse = body.IsReversePunch(ctx.model) != 0 && !head;
  const Poly hull = FromBuf(w.nHullCount, w.pHullX, w.pHullY);
  const Poly sect = FromBuf(w.nSectCount, w.pSectX, w.pSectY);
  const Poly cone = FromBuf(w.nConeCount, w.pConeX, w.pConeY);
  const int pos = body.GetPosType(ctx);
  const bool ownRegion = ReactsOnOwnOutline(body, reverse);
  // For EC2 and ACI the reaction is taken inside the section, for the Chinese form as in stage 14
  // of the check, and otherwise inside the cone.
  const Poly& reaction = ownRegion ? hull : (aci || (!english && (pos == 2 || pos == 3))) ? sect : cone;
  const Poly& load = ownRegion ? hull : cone;
  gePolygon2d loadPoly;
  for (int i = 1; i <= load.n(); ++i) loadPoly.Add(gePoint2d(load.x[i], load.y[i]));
  const gePoint2d G = w.ptHullCentroid;
  // A lever of 0 leaves the moments at the body centroid. This applies to the EC2 form when the
  // body's position type is not 0.
  const double lever =
      form == PunchRowsFor::kEc2 && body.m_nKind != kPunchPile && body.GetBetaPosType_EC2(ctx) != 0 ? 0.0 : 1.0;
  const double dx = lever * (w.ptSectCentroid.x - G.x) * 0.001, dy = lever * (w.ptSectCentroid.y - G.y) * 0.001;
  double c = std::cos(w.dSectAngle), s = std::sin(w.dSectAngle);
  // A practically zero angle is made exact, so no trace of one moment shows up in the other on the
  // sheet.
  if (std::fabs(w.dSectAngle) <= 1e-10) c = 1.0, s = 0.0;
  const bool moment = w.bUnbalMoment != 0;
  // EC2 and ACI 318M-14 take a lower pier's twin downward, as their checks do.
  const bool upward = body.m_bUpward != 0 && !(aci && body.m_nKind == kPunchColumnPier && !body.m_bFsb);
  // Same turn and shift of the moments as in the check. It is called before the factors 1.1 and
  // 1.2, since these raise the force alone.
  auto local = [&](PunchLoadRow& r, double F, double Mx, double My) {
    r.MunbX = moment ? c * Mx + s * My + (c * dy - s * dx) * F : 0.0;
    r.MunbY = moment ? c * My - s * Mx - (s * dy + c * dx) * F : 0.0;
  };
  if (!body.m_bFsb) {
    const std::vector<CFeaPlate*> plates = PlatesIn(ctx.model, reaction);
    // ACI 318M-14 13.4.2.5: the piles about the section by their share, as the check takes them.
    const std::vector<PileShare> piles = ctx.model.m_nCodeType == 2 && aci && !ownRegion
                                             ? PileSharesOfSection(ctx.model, reaction)
                                             : WholePiles(PilesIn(ctx.model, reaction));
    // The sheet's plates centred in the polygon, each region's part at its own load per area.
    std::vector<CFeaPlate*> loadPlates;
    // The const_cast is there because the part lists hold non-const plates; the plates are only
    // read.
    for (const CFeaPlate* p : plateloads::PlatesInPolygon(ctx.model, loadPoly)) loadPlates.push_back(const_cast<CFeaPlate*>(p));
    const std::vector<PlateRegionPart> loadParts = PlateRegionParts(ctx.model, loadPoly, loadPlates);
    const CArray<int, int>& basic = ctx.combs.BasicCombs;
    for (INT_PTR ic = 0; ic < basic.GetSize(); ++ic) {
      const int comb = basic[ic];
      if (comb < 0 || comb >= m->m_aLoadComb.GetSize()) continue;
      PunchLoadRow r;
      r.comb = comb;
      double N = 0, Mx = 0, My = 0, self = 0, soil = 0, water = 0, plate = 0, renfang = 0;
      if (head)
        HeadMembersLoad(ctx.model, body, load, comb, G, &N, &Mx, &My);
      else
        body.GetBodyLoad(ctx.model, comb, G, &N, &Mx, &My);
      if (loadPoly.GetCount() >= 3) {
        CalcuPartsLoadComb(ctx.model, loadParts, comb, PlateLoadKind::kSelfWeight, self);
        CalcuPartsLoadComb(ctx.model, loadParts, comb, PlateLoadKind::kSoil, soil);
        CalcuPartsLoadComb(ctx.model, loadParts, comb, PlateLoadKind::kWater, water);
        CalcuPartsLoadComb(ctx.model, loadParts, comb, PlateLoadKind::kPlate, plate);
        CalcuPartsLoadComb(ctx.model, loadParts, comb, PlateLoadKind::kRenfang, renfang);
      }
      r.Fz = self + N + soil + water + plate + renfang;
      r.Mx = moment ? Mx : 0.0;
      r.My = moment ? My : 0.0;
      r.R = PileReaction(ctx, comb, piles) + SumFeaPlateCombResult(FeaModels{&ctx.model, ctx.fsb}, comb, plates, w.dDeductArea);
      double F = r.Fz - r.R;
      // A net force against the punching direction is shown as zero, in line with the ratio of 50
      // in the check.
      if ((!upward && F < 0) || (upward && F > 0)) F = 0.0;
      local(r, F, Mx, My);
      if (pos == 2 && !aci) F *= 1.1;
      if (pos == 3 && !aci) F *= 1.2;
      r.Fl = F;
      rows.push_back(r);
    }
  } else if (ctx.fsb != nullptr) {
    std::vector<CFeaPlate*> plates;
    if (m->m_pSpatialIndex != nullptr && loadPoly.GetCount() >= 3) m->m_pSpatialIndex->QueryPlatesInPolygon(loadPoly, 1, plates);
    const CLoadCombArray& combs = ctx.fsb->m_aLoadComb;
    for (INT_PTR ci = 0; ci < combs.GetSize(); ++ci) {
      const CLoadComb* lc = combs[ci];
      if (lc == nullptr || lc->nType != 1) continue;
      // The English forms select combinations by buoyancy alone, the Chinese one by buoyancy or
      // civil defence as the GB check does.
      const bool water = english ? lc->IsHasFloatKf() != 0 : (lc->IsHasFloatKf() || lc->IsHasRenfang());
      if (upward ? water : !water) continue;
      PunchLoadRow r;
      r.comb = static_cast<int>(ci);
      double N = 0, Mx = 0, My = 0;
      SumPlateLoadAboutPoint(ctx, r.comb, G, plates, loadPoly, &N, &Mx, &My);
      r.Fz = N;
      r.Mx = moment ? Mx : 0.0;
      r.My = moment ? My : 0.0;
      // The shift uses the full N, even where the punching force in the next line is set to zero.
      local(r, N, Mx, My);
      r.Fl = ((!upward && N > 0) || (upward && N < 0)) ? N : 0.0;
      rows.push_back(r);
    }
  }
  return rows;
}

// Rows for the sheet of a pile body: reaction, the load over the cone and the net force per
// combination. The cone comes from the workspace, so the pile's check must have run in it before.
std::vector<PunchLoadRow> PilePunchLoadRows(const PunchInput& ctx, const CPunchMember& body) {
  using namespace punchgeo;
  std::vector<PunchLoadRow> rows;
  const PunchWorkspace& w = ctx.ws;
  const CBaseModel* m = &ctx.model;
  if (m == nullptr) return rows;
  gePolygon2d cone;
  for (int i = 1; i <= w.nConeCount; ++i) cone.Add(gePoint2d(w.pConeX[i], w.pConeY[i]));
  // Columns, walls with an end and plates inside the cone base (JGJ 94-2008 5.9.7: the loads the pile's net
  // reaction does not carry).
  CIntArray columns, walls;
  std::vector<CFeaPlate*> plates;
  if (cone.GetCount() >= 3) {
    for (INT_PTR i = 0; i < m->m_aColumn.GetSize(); ++i) {
      const CColumn* c = m->m_aColumn[i];
      const CZivNode* node = c != nullptr ? c->GetZivNodePtr(*m) : nullptr;
      // Membership goes by the position of the column's node, which is the point its load is read
      // at.
      if (node != nullptr && cone.PtIn(node->GetPos().To2d()) > 0) columns.Add(static_cast<int>(i));
    }
    for (INT_PTR i = 0; i < m->m_aShearWall.GetSize(); ++i) {
      const CShearWall* wall = m->m_aShearWall[i];
      if (wall == nullptr || wall->ngrid < 0 || wall->ngrid >= m->m_aZivLine.GetSize() || m->m_aZivLine[wall->ngrid] == nullptr)
        continue;
      const geLine2d& l = m->m_aZivLine[wall->ngrid]->GetLine2d();
      // One end inside is enough. A wall that crosses the cone with both ends outside is not
      // listed; the check voids such a pile anyway.
      if (cone.PtIn(l.Point1()) > 0 || cone.PtIn(l.Point2()) > 0) walls.Add(static_cast<int>(i));
    }
    plates = PlatesIn(ctx.model, FromBuf(w.nConeCount, w.pConeX, w.pConeY));
  }
  // Each raft region's part of the cone at its own load per area, as the check takes it.
  const std::vector<PlateRegionPart> parts = PlateRegionParts(ctx.model, cone, plates);
  const CArray<int, int>& basic = ctx.combs.BasicCombs;
  for (INT_PTR ic = 0; ic < basic.GetSize(); ++ic) {
    const int comb = basic[ic];
    if (comb < 0 || comb >= m->m_aLoadComb.GetSize()) continue;
    PunchLoadRow r;
    r.comb = comb;
    double N = 0, Mx = 0, My = 0;
    body.GetBodyLoad(ctx.model, comb, w.ptHullCentroid, &N, &Mx, &My);
    // A pile in tension shows no reaction, so its row ends with a punching force of zero.
    r.R = N > 0 ? N : 0.0;
    double cs[5] = {}, ws[5] = {}, q = 0.0;
    SumNodeLoadsComb(ctx.model, columns, cs, comb);
    SumLineLoadsComb(ctx.model, walls, ws, comb);
    if (!plates.empty()) CalcuPartsCombValue(ctx.model, parts, comb, q);
    r.Fz = cs[0] + ws[0] + q;
    // Cut off at zero when the loads over the cone exceed the reaction: 500 against 700 kN gives 0
    // and not -200.
    r.Fl = N < 0 ? 0.0 : std::max(r.R - r.Fz, 0.0);
    rows.push_back(r);
  }
  return rows;
}
