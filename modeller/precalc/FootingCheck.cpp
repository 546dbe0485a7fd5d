// Isolated-footing check: the footing list, the loads at the base, base pressures and the
// corrected bearing capacity (GB 50007-2011 5.2.1, 5.2.2, 5.2.4), section areas and the beam
// moments of beam footings, and the entry of the two book commands.
#include "precalc/FootingCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>

#include "common/ReportFile.h"
#include "dao/zorDAODatabase.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcSupport.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"

namespace {

constexpr double kFootingPi = 3.14159265358979323846;

using Point = ClassGeometory::Point;

// Kinds 2, 3 and from 6 up are solved as stacked rectangular steps; the others, 0 among them, take
// the slab-and-frustum formulas. The self-weight and the section areas both branch on this test,
// so a new kind must be sorted here first.
bool IsSteppedFooting(int kind) { return kind == 2 || kind == 3 || kind >= 6; }

// Category of one row of the combination table, 0 unless the lookup writes something else. Callers
// compare it with the category they want and skip the row on a mismatch.
int FootingCombKind(int row, int what) {
  int out = 0;
  g_PreCalComb.GetPreCalCombKind(row, what, out);
  return out;
}

// Takes a 0-based node, so callers pass the stored 1-based number less one. An index outside the
// table gives the origin instead of reading past the array.
Point FootingNodePoint(int node) {
  if (node < 0 || node >= static_cast<int>(g_CalNodeXY.size())) return Point(0, 0, 0);
  return Point(g_CalNodeXY[static_cast<std::size_t>(node)].x, g_CalNodeXY[static_cast<std::size_t>(node)].y, 0);
}

}  // namespace

// Must run before CheckFootingList, which stops as soon as the records run out and so checks
// nothing on an empty vector. One spare record is kept, so even a count of zero or less leaves the
// vectors non-empty.
void ClsCal_DJ_JXW_GuiFan::InitFootingResults(int count, int combinationCount) {
  m_results.assign(static_cast<std::size_t>(std::max(count, 0) + 1), FootingCheckResult());
  // -1 marks a record with no placement behind it; CheckFootingList overwrites it with the index
  // into g_CalFootings.
  m_placements.assign(static_cast<std::size_t>(std::max(count, 0) + 1), -1);
  m_nResults = 0;
  // The clamp keeps every combination index inside the bearing table of a record, which has
  // kFootingCombRows rows.
  m_nCombs = std::clamp(combinationCount, 0, kFootingCombRows);
}

// Neither the index nor the footing's kind is tested here: the caller must pass a valid placement
// whose definition exists, as CheckFootingList does with its two tests before the call.
void ClsCal_DJ_JXW_GuiFan::FootingCentre(int index, double& x, double& y, int& cornerCount, Point corners[4]) {
  const CalFooting& f = g_CalFootings[static_cast<std::size_t>(index)];
  int column = -1;
  m_com.FindColumnAtNode(f.node - 1, column);
  double baseAngle = 0;
  Point base = FootingNodePoint(f.node - 1);
  // A column on the node replaces the node as the origin and adds its own angle. Without one, the
  // offsets are measured from the node and turned by the footing's angle alone.
  if (column >= 0) {
    baseAngle = g_CalColumns[static_cast<std::size_t>(column)].ang;
    m_com.GetColumnCentre(column, base.x, base.y);
  }
  const double theta = baseAngle + f.ang;
  double ox = f.ex, oy = f.ey;
  RotateOffset(ox, oy, theta);
  x = base.x + ox;
  y = base.y + oy;
  const CalFootingDef& def = g_CalFootingDefs[static_cast<std::size_t>(f.kind - 1)];
  ClassGeometory::RectangleCorners(Point(x, y, 0), def.s[0], def.b[0], theta, corners);
  cornerCount = 4;
}

void ClsCal_DJ_JXW_GuiFan::FootingSelfWeightPressure(const CalFootingDef& def, double gammaC, double& pressure) {
  const double s0 = def.s[0], b0 = def.b[0];
  pressure = 0;
  // Under 1 mm² of base there is nothing to spread the weight over; the pressure stays 0 and the
  // division below is avoided.
  if (s0 * b0 < 1.0) return;
  double volume = 0;  // mm³
  if (IsSteppedFooting(def.kind)) {
    for (int k = 0; k < def.n && k < 5; ++k) volume += double(def.s[k]) * def.b[k] * def.h[k];
  } else {
    // Bottom slab and frustum (prismoid: (A1 + A0 + (s0 + s1)(b0 + b1))·h/6).
    const double s1 = def.s[1], b1 = def.b[1];
    // With a 2000 × 2000 base, a 600 × 600 top, h0 = 300 and h1 = 300: the frustum is (0.36 + 4 +
    // 6.76)·10⁶·300/6 = 0.556·10⁹ mm³ and the slab 1.2·10⁹ mm³.
    volume = (s1 * b1 + s0 * b0 + (s0 + s1) * (b0 + b1)) * def.h[1] / 6.0 + s0 * b0 * def.h[0];
  }
  // mm³ over mm² leaves a mean thickness in mm, and the 1000 turns it into metres. A plain 500 mm
  // block at 25 kN/m³ gives 12.5 kPa.
  pressure = gammaC * volume / (s0 * b0) / 1000.0;
}

void ClsCal_DJ_JXW_GuiFan::FootingBasePressure(double N, double Mx, double My, double B, double L, double& pmax,
                                               double& pmin, double& pavg, double q, double& zeroShare) {
  const double A = B * L;
  zeroShare = 0;
  if (A < 1e-9) {
    pmax = pmin = pavg = 0;
    return;
  }
  // My bends the base along L and Mx along B. For N = 900, My = 90, Mx = 0, B = 2, L = 3 and q =
  // 20: wy = 3, so pmax = 150 + 30 + 20 = 200, pmin = 140 and pavg = 170.
  const double wy = B * L * L / 6.0, wx = L * B * B / 6.0;
  pmax = N / A + std::fabs(My) / wy + std::fabs(Mx) / wx + q;
  pmin = N / A - std::fabs(My) / wy - std::fabs(Mx) / wx + q;
  pavg = N / A + q;
  // q is already inside pmin, so the weight on the base counts against lift-off. For the same
  // reason the call below receives the axial load as N + q·A.
  if (pmin >= 0) return;
  // Part of the base lifts off: the cell distribution of the analysis plug-in (unchanged when
  // the plug-in is missing).
  CallCalcuDujiPress(static_cast<int>(L * 1000.0), static_cast<int>(B * 1000.0), N + q * A, std::fabs(Mx),
                     std::fabs(My), &pmax, &pavg, &pmin, &zeroShare);
  // A negative pmax means the base carries no compression. The pressures become 0, and pmin takes
  // -1000 as a fixed mark, not a computed pressure.
  if (pmax < 0) {
    pmax = 0;
    pmin = -1000;
    pavg = 0;
  }
}

// Reads the sizes, fak, depth, eta factors and base elevation from the record, so the caller has
// to fill those in first.
void ClsCal_DJ_JXW_GuiFan::CheckFootingBearing(FootingCheckResult& r, int nColumns, const int* columns, int nWalls,
                                               const int* walls, const Point& centre, double theta, int cornerCount,
                                               const Point* corners, double q) {
  const FoundationJcPara& jc = g_CalPara.jc;
  const bool design = jc.istander == 2 || jc.istander == 3;
  // With "istander" 2 or 3 the check runs on category 2 combinations and raises q by 1.2 below;
  // otherwise it runs on category 1 with q as it is.
  const int wanted = design ? 2 : 1;
  const double s0 = r.s[0] / 1000.0, b0 = r.b[0] / 1000.0;
  for (int j = 0; j < m_nCombs; ++j) {
    // Skipped combinations keep used = 0. Rows are indexed by the position in the combination
    // table, so the used ones need not be contiguous.
    if (FootingCombKind(j, 2) != wanted) continue;
    MemberLoadResult load;
    m_com.SumMemberLoads(nColumns, columns, nWalls, walls, j, centre, theta, cornerCount, corners,
                         m_countNetLoad ? 1 : 0, r.baseElevation, load, 0);
    // Footings on several columns or on walls: the axial load alone.
    r.axialOnly = !(nColumns == 1 && nWalls == 0) ? 1 : 0;
    if (r.axialOnly != 0) load.Mx = load.My = load.Vx = load.Vy = 0;
    double fa = 0;
    // Worked out per combination, not once per footing, because the seismic flag of the load goes
    // into it.
    m_com.CalcuFa(fa, load.isSeismic, r.fak, r.depth, jc.istander, jc.gamare, jc.gama, r.etaB, jc.gama0, r.etaD, s0, b0);
    double pmax = 0, pmin = 0, pavg = 0, zero = 0;
    // b0 goes in as B and s0 as L, so My acts along s and Mx along b.
    FootingBasePressure(load.N, load.Mx, load.My, b0, s0, pmax, pmin, pavg, design ? q * 1.2 : q, zero);
    FootingBearingRow& row = r.bearing[static_cast<std::size_t>(j)];
    row.used = 1;
    row.number = g_PreCalLoadComb.rows[j].nRow;
    row.Mx = load.Mx;
    row.My = load.My;
    row.Fk = load.N;
    row.pmax = static_cast<float>(pmax);
    row.pmin = static_cast<float>(pmin);
    row.pavg = static_cast<float>(pavg);
    row.fa = static_cast<float>(fa);
    row.zero = static_cast<float>(zero);
  }
}

// Treats the footing as a beam under a uniform line load, resting on two columns with equal
// overhangs, and keeps the worst cantilever and span moments over the category 2 combinations.
void ClsCal_DJ_JXW_GuiFan::BeamFootingMoments(FootingCheckResult& r, const CalFootingDef& def, int nColumns,
                                              const int* columns, int nWalls, const int* walls, const Point& centre,
                                              double theta, int cornerCount, const Point* corners) {
  if ((def.kind != 8 && def.kind != 9) || nColumns < 2) return;
  // The spacing comes from the first two columns collected and is measured between their nodes,
  // not their centres. The axial load still sums all the members passed in.
  const CalColumn& c1 = g_CalColumns[static_cast<std::size_t>(columns[0])];
  const CalColumn& c2 = g_CalColumns[static_cast<std::size_t>(columns[1])];
  const double g = ClassGeometory::GetDistance3D(FootingNodePoint(c1.node - 1), FootingNodePoint(c2.node - 1)) / 1000.0;
  // Columns on the same node give no span, and a / g below would divide by zero.
  if (g < 1e-6) return;
  const double Lb = (def.lBeamBearing == 1 ? def.b[0] : def.s[0]) / 1000.0;
  const double a = (Lb - g) / 2.0, m = a / g;
  for (int j = 0; j < m_nCombs; ++j) {
    if (FootingCombKind(j, 2) != 2) continue;
    MemberLoadResult load;
    m_com.SumMemberLoads(nColumns, columns, nWalls, walls, j, centre, theta, cornerCount, corners,
                         m_countNetLoad ? 1 : 0, r.baseElevation, load, 0);
    if (std::fabs(load.N) < 0.01 || Lb < 1e-6) continue;
    double w = std::fabs(load.N) / Lb;
    if (def.kind == 9) w /= 2.0;  // two beams
    // For N = 1200, Lb = 6 and g = 4: a = 1, m = 0.25, w = 200, so the cantilever moment is 100
    // and the span moment 400 · 0.75 = 300. A kind 9 footing halves both. Once a exceeds g / 2 the
    // span moment turns negative.
    const double cantilever = w * a * a / 2.0, span = w * g * g / 8.0 * (1.0 - 4.0 * m * m);
    // The strict comparison keeps the earliest combination when several give the same moment.
    if (cantilever > r.cantileverM) {
      r.cantileverM = static_cast<float>(cantilever);
      r.cantileverW = static_cast<float>(w);
      r.cantileverComb = j;
    }
    // Compared by size but stored with its sign, so a governing negative span moment stays
    // recognisable.
    if (std::fabs(span) > std::fabs(r.spanM)) {
      r.spanM = static_cast<float>(span);
      r.spanW = static_cast<float>(w);
      r.spanComb = j;
    }
  }
}

// Fills one record per valid placement, in list order. Skipped entries use up no record, so a
// record's position can differ from its list position; m_placements leads back to the placement.
void ClsCal_DJ_JXW_GuiFan::CheckFootingList(int count, const int* footingIndices) {
  const FoundationJcPara& jc = g_CalPara.jc;
  const FoundationMaterialGroup& mat = g_CalPara.material[0];
  double fy = 300, fyc = 300, Es = 200000;
  GetRebarStrengths(mat.nSteelLevel, fy, fyc, Es);
  m_countNetLoad = true;
  m_nResults = 0;
  const bool slab = jc.nWaterSlab == 1;
  if (slab) ReadFsbSupport();
  // Scratch arrays shared by all footings; after each collection only the first nColumns and
  // nWalls entries belong to the current one.
  std::vector<int> columns(1000), walls(1000);
  for (int i = 0; i < count; ++i) {
    const int e = footingIndices[i];
    if (e < 0 || e >= g_nCalFootings || e >= static_cast<int>(g_CalFootings.size())) continue;
    const CalFooting& f = g_CalFootings[static_cast<std::size_t>(e)];
    if (f.kind <= 0 || f.kind > g_nCalFootingDefs) continue;
    if (static_cast<std::size_t>(m_nResults) >= m_results.size()) break;
    FootingCheckResult& r = m_results[static_cast<std::size_t>(m_nResults)];
    // Clears what an earlier run left behind; the governing-moment search starts from the zeros
    // set here.
    r = FootingCheckResult();
    const int g = f.node - 1;
    int nodeColumn = -1;
    m_com.FindColumnAtNode(g, nodeColumn);
    CalFootingDef def = g_CalFootingDefs[static_cast<std::size_t>(f.kind - 1)];
    // Works on the local copy, so the model's definition keeps its values. With n = 2, steps 2 to
    // 4 are zeroed and leftover sizes there can't reach the record or the area sums.
    for (int k = std::max(def.n, 0); k < 5; ++k) def.s[k] = def.b[k] = def.h[k] = 0;
    for (int k = 0; k < 5; ++k) {
      r.s[k] = def.s[k];
      r.b[k] = def.b[k];
      r.h[k] = def.h[k];
    }
    double cx = 0, cy = 0;
    int cornerCount = 0;
    Point corners[4];
    FootingCentre(e, cx, cy, cornerCount, corners);
    double xs[4], ys[4];
    for (int k = 0; k < 4; ++k) {
      xs[k] = corners[k].x;
      ys[k] = corners[k].y;
    }
    int found = 0, firstNode = -1, nColumns = 0, nWalls = 0;
    // Members are collected by the base outline, separately from the column looked up at the node,
    // so a column may stand on the footing while nodeColumn is still -1.
    m_com.CollectMembersInPolygon(found, firstNode, 4, xs, ys, nColumns, columns.data(), nWalls, walls.data());
    const double columnAngle = nodeColumn >= 0 ? g_CalColumns[static_cast<std::size_t>(nodeColumn)].ang : 0.0;
    // The enclosure of the members in the footing's own axes.
    double enclosureAngle = f.ang * kFootingPi / 180.0;
    if (nColumns > 0) enclosureAngle += columnAngle * kFootingPi / 180.0;
    double ex = 0, ey = 0, length = 0, width = 0;
    if (nColumns + nWalls > 0)
      m_com.GetMemberFootprint(nColumns, columns.data(), nWalls, walls.data(), 1, ex, ey, length, width,
                               enclosureAngle, 0, 0, 0);
    // The enclosure's longer side along the footing's longer side.
    if (nColumns != 1 && nWalls == 0) {
      // A 4000 × 2000 base with an enclosure of 400 × 2400 gets 2400 × 400. A single column keeps
      // its measured orientation, and so does any footing with walls.
      if ((def.s[0] > def.b[0] && width > length) || (def.s[0] < def.b[0] && length > width)) std::swap(length, width);
    }
    double theta = f.ang;
    // The node's position stands in until a column is found at the node, whose centre then
    // replaces it.
    r.columnX = static_cast<float>(FootingNodePoint(g).x);
    r.columnY = static_cast<float>(FootingNodePoint(g).y);
    if (nColumns == 0) {
      r.memberFlag = nWalls > 0 ? 2 : 0;
    } else {
      // Same sum as the enclosure angle above, still in degrees; it becomes radians just before
      // the checks.
      theta = columnAngle + f.ang;
      r.memberFlag = 1;
      if (nodeColumn >= 0) {
        double px = 0, py = 0;
        m_com.GetColumnCentre(nodeColumn, px, py);
        r.columnX = static_cast<float>(px);
        r.columnY = static_cast<float>(py);
      }
    }
    double baseElevation = 0;
    m_com.GetBaseElevation(f.isBGAbs, f.dBotElevat, g, baseElevation);
    double self = 0;
    FootingSelfWeightPressure(def, g_CalPara.raft.dBetonVolumeWeight, self);
    const double soil = f.HSoil_dd * jc.fSoil_GG;
    // The larger of the two counts, not their sum: 12 kPa of concrete and 36 kPa of soil give 36.
    const double q = std::max(self, soil);
    r.enclosureLength = static_cast<int>(length + 0.5);
    r.enclosureWidth = static_cast<int>(width + 0.5);
    r.node = f.node;
    r.number = e + 1;
    r.kind = def.kind;
    r.x = static_cast<float>(cx);
    r.y = static_cast<float>(cy);
    r.angle = f.ang;
    r.fak = f.fk;
    r.etaB = f.amb;
    r.etaD = f.amd;
    r.soilThickness = f.HSoil_dd;
    r.depth = f.fk_dd;
    r.beamDirection = def.lBeamBearing;
    r.baseElevation = static_cast<float>(baseElevation);
    r.soilPressure = static_cast<float>(soil);
    r.selfWeightPressure = static_cast<float>(self);
    r.fy = static_cast<float>(fy);
    r.concrete = mat.nBetonLevel;
    r.firstNode[0] = found != 0 ? firstNode : 0;
    const Point centre(cx, cy, 0);
    const double thetaRad = theta * kFootingPi / 180.0;
    // Comes after the record is filled, since the bearing check takes its soil values and base
    // elevation from there.
    CheckFootingBearing(r, nColumns, columns.data(), nWalls, walls.data(), centre, thetaRad, cornerCount, corners, q);
    r.shearCx = static_cast<float>(r.enclosureLength);
    r.shearCy = static_cast<float>(r.enclosureWidth);
    // Punching and shear need a member on the footing; without one the book says they are not made.
    if (r.memberFlag != 0) {
      CheckFootingPunching(r, def, nColumns, columns.data(), nWalls, walls.data(), centre, thetaRad, cornerCount,
                           corners);
      CheckFootingShear(r, def, nColumns, columns.data(), nWalls, walls.data(), centre, thetaRad, cornerCount,
                        corners);
    }
    r.steps = def.n;
    // Vertical sections and the least bottom reinforcement (ratio "MinGJ0", %).
    double ax = 0, ay = 0;
    if (IsSteppedFooting(def.kind)) {
      for (int k = 0; k < def.n && k < 5; ++k) {
        // ax is the section across x and therefore adds widths b; ay adds lengths s. Steps with b
        // = 2000 and 1200, each 300 high, give ax = 960,000 mm².
        ax += double(def.b[k]) * def.h[k];
        ay += double(def.s[k]) * def.h[k];
      }
    } else {
      // The sloped part counts as a trapezium, its mean width times h[1], on top of the full
      // rectangle of the slab.
      ax = (def.b[1] + def.b[0]) / 2.0 * def.h[1] + double(def.h[0]) * def.b[0];
      ay = (def.s[1] + def.s[0]) / 2.0 * def.h[1] + double(def.h[0]) * def.s[0];
      // Kind 0 has a third part above the slope, added as a plain rectangle.
      if (def.kind == 0) {
        ax += double(def.h[2]) * def.b[2];
        ay += double(def.h[2]) * def.s[2];
      }
    }
    r.asx = def.asx;
    r.asy = def.asy;
    // MinGJ is a percentage, hence the 100: 0.15 on 960,000 mm² requires 1440 mm². The cast drops
    // any fraction.
    r.minAsX = static_cast<int>(mat.MinGJ * ax / 100.0);
    r.minAsY = static_cast<int>(mat.MinGJ * ay / 100.0);
    r.areaX = static_cast<int>(ax + 0.5);
    r.areaY = static_cast<int>(ay + 0.5);
    if (def.kind == 8 || def.kind == 9) {
      // Along the beams both the provided and the required area are zeroed, so the slab steel is
      // compared only in the other direction. Beam direction 0 runs along s, as in
      // BeamFootingMoments.
      if (def.lBeamBearing == 0) r.asx = r.minAsX = 0;
      else r.asy = r.minAsY = 0;
    }
    BeamFootingMoments(r, def, nColumns, columns.data(), nWalls, walls.data(), centre, thetaRad, cornerCount, corners);
    m_placements[static_cast<std::size_t>(m_nResults)] = e;
    ++m_nResults;
  }
  if (slab) FreeFsbSupport();
}

// Any mode other than 1 gets the name of the book of all footings.
const wchar_t* FootingBookName(int mode) {
  return mode == 1 ? L"建模—单独立基础计算书.TXT" : L"建模—全部独立基础计算书.TXT";
}

// The order is fixed: tie beams, model, footings, check, marks, release. Each exit after the first
// allocation has to free exactly what has been set up by then.
bool CheckIsolatedFootings(int mode, int footingItems, int footingDefinitions, int tieBeams, int tieBeamDefinitions,
                           bool show) {
  if (mode != 1 && mode != 2) return false;
  SetWorkPathBuffer();
  ClassCalData data;
  zorDAODatabase db;
  // The tie beams come first: the model's loader adds their end loads to the loads of their end nodes.
  data.AllocCalTieBeams(std::max(tieBeams, 0) + 1, std::max(tieBeamDefinitions, 0) + 1);
  ReadDrawingTieBeamDefs();
  ReadDrawingTieBeams();
  // Only the tie beams are freed here, because the footing arrays have not been allocated yet.
  if (!data.LoadCalModel(db)) {
    data.FreeCalTieBeams();
    return false;
  }
  data.AllocCalFootings(std::max(footingItems, 0) + 1, std::max(footingDefinitions, 0) + 1);
  ReadDrawingFootingDefs();
  ReadDrawingFootings();
  std::vector<int> list;
  if (mode == 1) {
    // If no footing was picked, or its number is out of range, the list stays empty and mode 1
    // returns false.
    int picked = -1;
    GetPickedFootingNumber(picked);
    if (picked >= 0 && picked < g_nCalFootings) list.push_back(picked);
  } else {
    for (int i = 0; i < g_nCalFootings; ++i) {
      CalFooting& f = g_CalFootings[static_cast<std::size_t>(i)];
      // Clears old marks on every placement, including those without a definition, which are not
      // listed. Mode 1 leaves the marks alone.
      f.mark = 0;
      if (f.kind > 0) list.push_back(i);
    }
  }
  // A footing whose definition has no positive base or height would read as satisfied: no book.
  bool impossible = false;
  for (std::size_t n = 0; n < list.size() && !impossible; ++n) {
    const int i = list[n];
    const CalFooting& f = g_CalFootings[static_cast<std::size_t>(i)];
    if (f.kind < 1 || f.kind > g_nCalFootingDefs) continue;
    const CalFootingDef& d = g_CalFootingDefs[static_cast<std::size_t>(f.kind - 1)];
    // At least one step is tested, so a definition with n = 0 is still examined, and never more
    // than the five the arrays hold.
    for (int k = 0; k < std::clamp(d.n, 1, 5) && !impossible; ++k) {
      if (d.s[k] > 0 && d.b[k] > 0 && d.h[k] > 0) continue;
      wchar_t text[200];
      std::swprintf(text, 200,
                    QGetLanguageCode() == 1 ? L"Isolated footing %d (definition %d): step %d of %d x %d x %d mm has no area or height"
                                            : L"独立基础%d（定义%d）第%d阶 %d×%d×%d mm 没有面积或高度",
                    i + 1, f.kind, k + 1, d.s[k], d.b[k], d.h[k]);
      // Both loops stop at the first bad step, so the user gets one message per run.
      CommandFunc::RefPrint(text);
      impossible = true;
    }
  }
  if (impossible) {
    data.FreeCalFootings();
    data.FreeCalTieBeams();
    data.ReleaseCalModel(db);
    return false;
  }
  // A project without footings has nothing to check: no book, and no failure.
  bool ok = mode == 2 && list.empty();
  if (!list.empty()) {
    ClsCal_DJ_JXW_GuiFan check;
    check.InitFootingResults(static_cast<int>(list.size()), g_nPreCalLoadCombs);
    check.CheckFootingList(static_cast<int>(list.size()), list.data());
    if (check.m_nResults > 0) {
      // Mode 1 prints only the first record, so only that one needs cleaning.
      check.SanitizeFootingResults(mode == 1 ? 1 : check.m_nResults);
      const std::string text = check.BookText(mode);
      // Has to run while the placements are still loaded, since it copies each failed flag to its
      // placement.
      check.MarkFailures();
      CReportFile file;
      // If the file can't be opened, ok stays false, although the footings have been checked and
      // flagged.
      if (file.OpenPath(g_CalWorkPathBuffer + FootingBookName(mode))) {
        std::fputs(text.c_str(), file.Fp());
        ok = show ? file.CloseAndShow() : file.Close();
      }
    }
  }
  // Reached whether or not a book was written, and kept ahead of the releases so the placements
  // and their marks still exist.
  MarkDrawnFootings();
  data.FreeCalFootings();
  data.FreeCalTieBeams();
  data.ReleaseCalModel(db);
  return ok;
}
