/*
 * Keeps the list of raft regions used by the calculations and answers geometric questions about
 * them. FillCalRaftSlabArray copies each stored raft into a heap record that the global list owns
 * until ClearCalRaftSlabArray deletes it. The point searches walk that list in order and test each
 * candidate's outline, which is first turned into straight chords. Filling and adding only append,
 * so a fresh list needs a clear first, and a clear invalidates every pointer and index taken from
 * the list.
 */
#include "precalc/ClsData_RaftSlab.h"

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

#include "classlib/CArray.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_RaftSlab.h"

std::vector<ClsData_RaftSlab*> g_CalRaftSlabArray;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

zorZiv::zorPoint3D CornerPoint(const ClsData_CornerPoint& c) { return {c.ptx, c.pty, 0.0}; }

ClsData_RaftSlab& RecordAt(int index) {
  if (index < 0 || index >= static_cast<int>(g_CalRaftSlabArray.size()))
    throw std::invalid_argument("raft region index outside the list");
  return *g_CalRaftSlabArray[index];
}

}  // namespace

ClsData_RaftSlab::ClsData_RaftSlab() { outline.reserve(100); }
ClsData_RaftSlab::~ClsData_RaftSlab() = default;

void ClsData_RaftSlab::SerializeOutline(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(outline.size()));
    if (!outline.empty()) SerializeElements(ar, outline.data(), static_cast<INT_PTR>(outline.size()));
    return;
  }
  const DWORD_PTR n = ar.ReadCount();
  // Checked before the outline is sized: a damaged count cannot claim more than the data hold.
  ar.CheckCount(n, sizeof(ClsData_CornerPoint));
  // Reading goes into a local vector that replaces the outline only at the end, so an exception
  // during loading leaves the previous corners in place.
  std::vector<ClsData_CornerPoint> corners(static_cast<std::size_t>(n));
  if (n > 0) SerializeElements(ar, corners.data(), static_cast<INT_PTR>(n));
  outline = std::move(corners);
}

// Copies field by field, and AddCalRaftSlabCopy relies on it: a new data field has to be added
// here and in AssignFromRecord, or it is silently lost in the copies.
ClsData_RaftSlab& ClsData_RaftSlab::operator=(const ClsData_RaftSlab& o) {
  if (this == &o) return *this;
  nFirst = o.nFirst;
  nCeng = o.nCeng;
  lID = o.lID;
  nMainRaftId = o.nMainRaftId;
  b_h = o.b_h;
  thick = o.thick;
  BotElevat = o.BotElevat;
  nDire = o.nDire;
  isBGAbs = o.isBGAbs;
  lOutB = o.lOutB;
  lBotH = o.lBotH;
  fk = o.fk;
  amb = o.amb;
  amd = o.amd;
  padd = o.padd;
  padd_os = o.padd_os;
  EndH = o.EndH;
  FLD = o.FLD;
  FLL = o.FLL;
  RfGrade = o.RfGrade;
  RfLoad = o.RfLoad;
  bRfPara = o.bRfPara;
  RebarAngle = o.RebarAngle;
  idUp = o.idUp;
  outline = o.outline;
  return *this;
}

void ClsData_RaftSlab::AssignFromRecord(const V_ClsData_RaftSlab& r) {
  nFirst = r.nFirst;
  nCeng = r.nCeng;
  lID = r.lID;
  nMainRaftId = r.nMainRaftId;
  b_h = r.b_h;
  thick = r.thick;
  BotElevat = r.BotElevat;
  nDire = r.nDire;
  EndH = r.EndH;
  isBGAbs = r.isBGAbs;
  fk = r.fk;
  amb = r.amb;
  amd = r.amd;
  padd = r.padd;
  padd_os = r.padd_os;
  FLD = r.FLD;
  FLL = r.FLL;
  RfGrade = r.RfGrade;
  RfLoad = r.RfLoad;
  bRfPara = r.bRfPara;
  RebarAngle = r.RebarAngle;
  lOutB = r.lOutB;
  lBotH = r.lBotH;
  idUp = r.idUp;
  outline.clear();
  // The corner is built by position, so this order has to match the declaration order in
  // ClsData_CornerPoint.
  for (const V_ClsData_CornerPoint& c : r.corners) outline.push_back({c.ec1, c.ec2, c.ptx, c.pty, c.rad, c.cx, c.cy});
}

void ClsData_RaftSlab::SetOutline(const ClsData_CornerPoint* corners, int count) {
  outline.assign(corners, corners + std::max(count, 0));
}

const ClsData_CornerPoint& ClsData_RaftSlab::Corner(int index) const {
  if (index < 0 || index >= CornerCount()) throw std::invalid_argument("corner index outside the outline");
  return outline[index];
}

// Edge index runs from that corner to the next, the last one closing back to corner 0. The
// starting corner's radius decides the shape, and only the output matching kind is written; the
// other keeps what the caller had in it.
void ClsData_RaftSlab::GetEdgeCurve(int index, int& kind, RaftEdgeLine& line, RaftEdgeArc& arc) const {
  const ClsData_CornerPoint& a = Corner(index);
  const ClsData_CornerPoint& b = Corner((index + 1) % CornerCount());
  if (std::fabs(a.rad) < 0.001) {
    kind = 1;
    line.start = CornerPoint(a);
    line.end = CornerPoint(b);
    line.edge = index;
    return;
  }
  kind = 2;
  arc.radius = std::fabs(a.rad);
  arc.centre = {a.cx, a.cy, 0.0};
  double a1 = GetLineAngle(arc.centre, CornerPoint(a));
  double a2 = GetLineAngle(arc.centre, CornerPoint(b));
  // A negative radius marks an edge that runs clockwise. Swapping the angles keeps the arc
  // counter-clockwise: from 90 to 0 degrees with radius -1000 it is stored as start 0, end 90
  // degrees.
  if (a.rad < 0.0) std::swap(a1, a2);
  arc.startAngle = a1;
  arc.endAngle = a2;
  arc.edge = index;
  arc.mark = 0;
}

void ClsData_RaftSlab::BuildOutlineCurves(bool chords, std::vector<RaftEdgeLine>& lines,
                                          std::vector<RaftEdgeArc>& arcs) const {
  lines.clear();
  arcs.clear();
  const int n = CornerCount();
  for (int i = 0; i < n; ++i) {
    int kind = 0;
    RaftEdgeLine line;
    RaftEdgeArc arc;
    GetEdgeCurve(i, kind, line, arc);
    if (kind == 1) {
      lines.push_back(line);
      continue;
    }
    if (!chords) {
      arcs.push_back(arc);
      continue;
    }
    const ClsData_CornerPoint& a = outline[i];
    double a1 = GetLineAngle(arc.centre, CornerPoint(a));
    double a2 = GetLineAngle(arc.centre, CornerPoint(outline[(i + 1) % n]));
    if (a.rad < 0.0) std::swap(a1, a2);
    // The end is lifted by a full turn when the arc crosses the zero direction, so that the step
    // is positive: 350 to 10 degrees becomes 350 to 370, in steps of 2 degrees.
    if (a2 < a1) a2 += kTwoPi;
    if (std::fabs(a2 - kTwoPi) < 0.001) a2 -= 0.001;
    const double step = (a2 - a1) / 10.0;
    for (int k = 0; k < 10; ++k) {
      // The chords have to follow the outline's own direction, because PointInOutline joins their
      // start points into a polygon. A clockwise edge therefore counts down from a2: from 90 to 0
      // degrees, the first chord goes from 90 to 81.
      const double s = a.rad > 0.0 ? a1 + k * step : a2 - k * step;
      const double e = a.rad > 0.0 ? a1 + (k + 1) * step : a2 - (k + 1) * step;
      lines.push_back({PolarPoint(arc.centre, s, arc.radius), PolarPoint(arc.centre, e, arc.radius), i});
    }
  }
}

// Returns 0 for a point outside. A non-zero result of PointInPolygon is passed on as it is; only
// on 0 are the edges measured, and a point close enough to one gives 2. Arcs take part as their
// ten chords.
int ClsData_RaftSlab::PointInOutline(const zorZiv::zorPoint3D& point) const {
  std::vector<RaftEdgeLine> lines;
  std::vector<RaftEdgeArc> arcs;
  BuildOutlineCurves(true, lines, arcs);
  if (lines.size() < 3) return 0;
  std::vector<zorZiv::zorPoint3D> polygon;
  polygon.reserve(lines.size());
  for (const RaftEdgeLine& l : lines) polygon.push_back(l.start);
  const int r = PointInPolygon(static_cast<int>(polygon.size()), polygon.data(), point);
  if (r != 0) return r;
  // On the outline within 1 mm.
  for (const RaftEdgeLine& l : lines) {
    const double dx = l.end.x - l.start.x, dy = l.end.y - l.start.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((point.x - l.start.x) * dx + (point.y - l.start.y) * dy) / len2 : 0.0;
    // Clamping keeps the nearest point on the segment itself, so a point beyond an end is measured
    // to that end; a segment of zero length has t = 0 and is measured to its start.
    t = std::min(1.0, std::max(0.0, t));
    if (std::hypot(l.start.x + t * dx - point.x, l.start.y + t * dy - point.y) <= 1.0) return 2;
  }
  return 0;
}

void ClearCalRaftSlabArray() {
  while (!g_CalRaftSlabArray.empty()) {
    delete g_CalRaftSlabArray.back();
    g_CalRaftSlabArray.pop_back();
  }
}

void AddCalRaftSlabCopy(const ClsData_RaftSlab& src) {
  auto* record = new ClsData_RaftSlab;
  *record = src;
  g_CalRaftSlabArray.push_back(record);
}

// The first match in list order wins where outlines overlap, and a point on the edge counts as a
// hit. On a return of 0, id and index are left untouched.
int FindMainRaftAt(const zorZiv::zorPoint3D& point, int& id, int& index) {
  for (int i = 0; i < static_cast<int>(g_CalRaftSlabArray.size()); ++i) {
    const ClsData_RaftSlab& r = *g_CalRaftSlabArray[i];
    if (r.nMainRaftId == -1 && r.PointInOutline(point) != 0) {
      id = r.lID;
      index = i;
      return 1;
    }
  }
  return 0;
}

// Same search as FindMainRaftAt, but the candidates are the records whose nCeng is -1.
int FindWaterproofSlabAt(const zorZiv::zorPoint3D& point, int& id, int& index) {
  for (int i = 0; i < static_cast<int>(g_CalRaftSlabArray.size()); ++i) {
    const ClsData_RaftSlab& r = *g_CalRaftSlabArray[i];
    if (r.nCeng == -1 && r.PointInOutline(point) != 0) {
      id = r.lID;
      index = i;
      return 1;
    }
  }
  return 0;
}

// Gives the smallest positive id no record in the list uses: 1, 2 and 4 in use give 3. The id is
// not reserved, so a second call returns the same one until a record carrying it is added.
int GetFreeRaftId() {
  std::set<int> used;
  for (const ClsData_RaftSlab* r : g_CalRaftSlabArray) used.insert(r->lID);
  int id = 1;
  while (used.count(id) != 0) ++id;
  return id;
}

void GetRaftBottomElevation(int index, double& elevation) {
  const ClsData_RaftSlab& r = RecordAt(index);
  double e = 0.0;
  // Modes 0 and 2 add EndH, and modes 2 and 3 subtract the thickness, converted from mm to m. With
  // EndH -3.0, BotElevat -1.5 and thick 600, modes 0 to 3 give -4.5, -1.5, -5.1 and -2.1. Any
  // other mode leaves the caller's elevation unchanged.
  switch (r.isBGAbs) {
    case 0: e = r.EndH + r.BotElevat; break;
    case 1: e = r.BotElevat; break;
    case 2: e = r.EndH + r.BotElevat - r.thick / 1000.0; break;
    case 3: e = r.BotElevat - r.thick / 1000.0; break;
    default: return;
  }
  elevation = static_cast<float>(e);
}

void FillCalRaftSlabArray() {
  const w3nDbGroup* group = GetMemberGroup(kKindRaft);
  if (group == nullptr) return;
  // Members that are not raft blocks are skipped, so an index in the list need not equal the
  // position in the group.
  for (const w3nUniqueID& id : group->Members())
    if (const auto* raft = BlockAs<V_qelAppRaft>(id)) {
      auto* record = new ClsData_RaftSlab;
      record->AssignFromRecord(raft->rec);
      g_CalRaftSlabArray.push_back(record);
    }
}
