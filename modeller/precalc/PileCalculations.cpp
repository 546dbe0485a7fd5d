// The model-database runs of the pile calculations: automatic lengths, the layout under a raft,
// the pile-number estimate and the variable-stiffness layout.
#include "precalc/ClsCal_Pile_CZL.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/clsJcModelDb.h"
#include "data/LoadZhuHeItem.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcSupport.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/PileHelpers.h"
#include "precalc/PreCalLoadComb.h"
#include "session/ModellerGlobals.h"

namespace {

// Passed to AllocCalPiles as the pile count and used by LayoutRegion as the largest layout it
// accepts. The candidate grid there may hold four times as many points, because points are dropped
// later by the outline, the holes and the openings.
constexpr int kMaxPiles = 19500;
// Upper bound on the rounds in MergePileLengths. Lengths still unassigned after that many groups
// keep group -1, and the caller leaves their stored lengths alone.
constexpr int kMaxLengthGroups = 200;

// Rows of a standard combination of the preliminary table.
bool IsStandardCombination(int row) {
  // Starts at -1 so that a row for which no kind is set does not count as a standard combination.
  int kind = -1;
  g_PreCalComb.GetPreCalCombKind(row, 2, kind);
  return kind == 1;
}

// The current pile definition ("PileSetPara" nSect_Pile: its index among the definitions), or null.
const CalPileDef* CurrentPileDef() {
  // This index counts from zero, unlike pile.kind and cap.node, which count from one and are
  // reduced by one before use. The stored -1 (none) fails the first test.
  const int index = g_CalPara.pile.nSect_Pile;
  if (index < 0 || index >= g_nCalPileDefs || index >= static_cast<int>(g_CalPileDefs.size())) return nullptr;
  return &g_CalPileDefs[static_cast<std::size_t>(index)];
}

// The type tag must match the union member that is filled: VT_I4 goes with lVal. Changing one
// without the other would make the field read the wrong bytes.
void SetLong(zorDAORecordset& rs, const wchar_t* column, long value) {
  COleVariant v;
  v.vt = VT_I4;
  v.lVal = value;
  rs.SetFieldValue(column, v);
}

void SetDouble(zorDAORecordset& rs, const wchar_t* column, double value) {
  COleVariant v;
  v.vt = VT_R8;
  v.dblVal = value;
  rs.SetFieldValue(column, v);
}

// Pile definition d, D (m), kind and grouting of a calculation pile definition.
struct PileSection {
  double d = 0.0, D = 0.0;
  int kind = 0, grout = 0;
  // Limits handed on to the length search. Elsewhere in this file F1 of a definition is the
  // largest pile reaction allowed and F2 the largest tension.
  double F1 = 0.0, F2 = 0.0;
};
// Converts mm to m: B = 500 gives d = 0.5. Only kind 4 or -4 takes D from topd (1200 gives 1.2). A
// D below 0.001, such as from an unset topd, falls back to d, so the length search does not get an
// empty toe.
PileSection SectionOf(const CalPileDef& def) {
  PileSection s;
  s.d = def.B / 1000.0;
  s.kind = def.means;
  s.grout = def.w;
  s.D = std::abs(s.kind) == 4 ? def.topd / 1000.0 : s.d;
  if (s.D < 0.001) s.D = s.d;
  s.F1 = def.F1;
  s.F2 = def.F2;
  return s;
}

// A thickened zone of a main slab (the region types of V_ClsData_RaftSlab::GetRegionType).
bool IsThickenedZone(const ClsData_RaftSlab& r) {
  // A main slab has nMainRaftId -1 and fails at once. nCeng 2 counts whatever its thickness, nCeng
  // 3 does not count, and the remaining values from 1 up need a nonzero thickness. A region with
  // nCeng 1 and thickness 0 is therefore an opening and not a zone, so the two tests do not
  // overlap.
  return r.nMainRaftId >= 0 && r.nCeng >= 1 && r.nCeng != 3 && (r.nCeng == 2 || r.thick != 0);
}

// An opening of the slab numbered slab: a sub-region of the hole kind (thickness 0).
bool IsOpeningOf(const ClsData_RaftSlab& r, int slab) { return r.nMainRaftId == slab && r.nCeng == 1 && r.thick == 0; }

// The cast cuts off the fraction, so 0.499 makes an exact half go down: 12.36 gives 124.099, hence
// 12.4, while 12.35 gives 123.999, hence 12.3. Meant for lengths of zero or more; zero stays zero.
double RoundToTenth(double length) { return static_cast<int>(length * 10 + 0.499) / 10.0; }

}  // namespace

// ---- automatic pile lengths -------------------------------------------------------------------

int ClsCal_Pile_CZL::FindFoundationBeamAt(const zorZiv::zorPoint3D& point) const {
  // Takes the first beam in list order whose axis lies close enough to the point in plan, and
  // returns its zero-based index, or -1. The caller relies on the node check below, since it uses
  // the beam's start node as an index without testing it again.
  for (int i = 0; i < g_nCalBeams && i < static_cast<int>(g_CalBeams.size()); ++i) {
    const CalBeam& beam = g_CalBeams[static_cast<std::size_t>(i)];
    const int a = beam.nbg - 1, b = beam.ned - 1;
    if (a < 0 || b < 0 || a >= static_cast<int>(g_CalNodeXY.size()) || b >= static_cast<int>(g_CalNodeXY.size())) continue;
    const zorZiv::zorPoint3D p{g_CalNodeXY[a].x, g_CalNodeXY[a].y, 0.0}, q{g_CalNodeXY[b].x, g_CalNodeXY[b].y, 0.0};
    // Drops points far from the axis before the foot is computed. The margin of 190 is needed
    // because the box of a horizontal or vertical axis has no thickness and would otherwise reject
    // points beside it.
    if (point.x < std::min(p.x, q.x) - 190 || point.x > std::max(p.x, q.x) + 190 || point.y < std::min(p.y, q.y) - 190 ||
        point.y > std::max(p.y, q.y) + 190)
      continue;
    zorZiv::zorPoint3D foot;
    ClassGeometory::FootOfPerpendicular(p, q, point, foot);
    const zorZiv::zorPoint3D plan{point.x, point.y, 0.0};
    // Both points are put at height zero, so only the offset in plan enters the distance.
    foot.z = 0.0;
    const int def = beam.kind - 1;
    // A beam with an unknown definition gets width 0 and then matches only a point practically on
    // its axis.
    const double width = def >= 0 && def < g_nCalBeamDefs ? g_CalBeamDefs[static_cast<std::size_t>(def)].b : 0.0;
    if (width + 0.001 > ClassGeometory::GetManhattanDistance(plan, foot)) return i;
  }
  return -1;
}

// Groups lengths from the longest down; each group takes the length of its longest member, so a
// merged pile is not shortened. Example with mergeLength 2: lengths 20, 18.5 and 17 give a first
// group of 20 that also takes 18.5 (above 17.999), then a second group of 17. The result is groups
// 0, 0, 1 and groupLengths 20, 17. Returns the number of groups, 0 when no length is positive.
int MergePileLengths(const std::vector<double>& lengths, double mergeLength, std::vector<int>& groups,
                     std::vector<double>& groupLengths) {
  groups.assign(lengths.size(), -1);
  groupLengths.clear();
  // These start crossed over: without a positive length hi stays 0 and the loop below is not
  // entered.
  double lo = 1e30, hi = 0.0;
  for (double L : lengths)
    if (L > 0.0) {
      lo = std::min(lo, L);
      hi = std::max(hi, L);
    }
  // The test lo < L is strict, so lo is lowered a little to keep the shortest length itself in
  // play.
  lo -= 0.001;
  for (int j = 0; j < kMaxLengthGroups && hi > 0.0; ++j) {
    double h = 0.0;
    int counted = 0;
    for (double L : lengths)
      if (lo < L && L < hi + 0.001) {
        ++counted;
        h = std::max(h, L);
      }
    if (counted == 0) break;
    // The test groups[k] < 0 keeps a length in the first group that took it, because the tolerance
    // lets a length on the border between two groups pass both tests.
    for (std::size_t k = 0; k < lengths.size(); ++k)
      if (groups[k] < 0 && h - mergeLength - 0.001 < lengths[k] && lengths[k] < h + 0.001) groups[k] = j;
    groupLengths.push_back(h);
    hi = h - mergeLength;
  }
  return static_cast<int>(groupLengths.size());
}

// Writes the model to its database, loads the calculation tables from there, finds a length for
// each single pile and each cap, merges them into common lengths and stores the result. The single
// piles fill the front of the lengths list and the caps follow from index nPiles; the merging and
// both write-back loops depend on that layout.
void ClsCal_Pile_CZL::CalcAllPileLengths() {
  SetWorkPathBuffer();
  {
    // The model is written and closed before LoadCalModel opens the database for the calculation.
    // If it cannot be opened, the run ends with no length changed.
    clsJcModelDb model;
    if (model.Open(g_CurDbName, 1) == 0) return;
    model.WriteAll();
    model.Close();
  }
  ClassCalData data;
  zorDAODatabase db;
  if (!data.LoadCalModel(db)) return;
  data.AllocCalPiles(kMaxPiles, 256);
  data.AllocCalCaps(2000, 1000);
  data.AllocCalBeams(10000, 500);
  {
    zorDAORecordset rs(&db);
    data.ReadCalAppPile(rs);
    data.ReadCalDefPile(rs);
    data.ReadCalRaftSlab(rs, db, 1);
    data.ReadCalDefDais(rs, db);
    data.ReadCalAppDais(rs);
    data.ReadCalAppFbeam(rs);
    data.ReadCalDefFbeam(rs);
  }
  data.ResolveCalPiles();
  data.ResolveCalCaps();
  data.ResolveCalCapPiles();
  data.ResolveCalBeams();

  ReadSoilSourceFlag();
  // The borehole file is read and its layers adjusted only when the flag is off. This must be done
  // before the first call of lengthAt, which asks for the soil column.
  if (m_dUseZivLibrary < 0.001) {
    ReadBoreholeFile();
    ScaleFirstLayerProperty();
    ExtendBottomLayers();
  }
  double levels[kMaxLayers + 1] = {};
  double water = 0.0;
  // Takes x and y in mm and passes them on in m, while top is already in m. The levels buffer is
  // shared by all calls and refilled for each position, so GetSoilColumn has to come before
  // FindRequiredLength. A search that sets no length gives 0.
  auto lengthAt = [&](const PileSection& s, double x, double y, double top) {
    GetSoilColumn(x / 1000.0, y / 1000.0, levels, water);
    double length = 0.0;
    FindRequiredLength(s.kind, s.grout, s.d, s.D, length, top, s.F1, s.F2, levels);
    return RoundToTenth(length);
  };

  // Single piles: top at the bottom of the raft, waterproof slab or foundation beam above them.
  std::vector<double> lengths;
  std::vector<int> groups;
  const int nPiles = std::min<int>(g_nCalPiles, static_cast<int>(g_CalPiles.size()));
  for (int i = 0; i < nPiles; ++i) {
    const CalPile& pile = g_CalPiles[static_cast<std::size_t>(i)];
    double length = 0.0;
    const int def = pile.kind - 1;
    if (def >= 0 && def < g_nCalPileDefs) {
      const zorZiv::zorPoint3D at{pile.x, pile.y, 0.0};
      int id = 0, index = -1;
      double top = 0.0;
      bool placed = true;
      // The order decides which support counts: main raft, then waterproof slab, then foundation
      // beam. The || stops at the first hit, so index belongs to the slab that was found.
      if (FindMainRaftAt(at, id, index) || FindWaterproofSlabAt(at, id, index)) {
        GetRaftBottomElevation(index, top);
      } else if (const int beam = FindFoundationBeamAt(at); beam >= 0) {
        const CalBeam& b = g_CalBeams[static_cast<std::size_t>(beam)];
        GetBaseElevation(b.isBGAbs, b.dBotElevat, b.nbg - 1, top);
      } else {
        placed = false;  // under nothing: the pile keeps its length
      }
      if (placed) length = lengthAt(SectionOf(g_CalPileDefs[static_cast<std::size_t>(def)]), pile.x, pile.y, top);
    }
    // Pushed even when no length was found, so that position i in lengths stays pile i.
    lengths.push_back(length);
  }
  // Caps: the first pile of the cap's definition decides.
  const int nCaps = std::min<int>(g_nCalCaps, static_cast<int>(g_CalCaps.size()));
  for (int i = 0; i < nCaps; ++i) {
    const CalCap& cap = g_CalCaps[static_cast<std::size_t>(i)];
    double length = 0.0;
    const int def = cap.kind - 1;
    // Three numbers counted from one are followed here: the cap's definition, the pile definition
    // of its first pile, and its node. An unset or out-of-range one leaves the length at 0.
    if (def >= 0 && def < g_nCalCapDefs && g_CalCapDefs[static_cast<std::size_t>(def)].npile > 0) {
      const int pileDef = g_CalCapDefs[static_cast<std::size_t>(def)].pile[0].kind - 1;
      const int node = cap.node - 1;
      if (pileDef >= 0 && pileDef < g_nCalPileDefs && node >= 0 && node < static_cast<int>(g_CalNodeXY.size())) {
        double top = 0.0;
        GetBaseElevation(cap.isBGAbs, cap.dBotElevat, node, top);
        // The soil is taken at the node shifted by the cap's offsets ex and ey, not at the
        // position of the pile within the cap.
        length = lengthAt(SectionOf(g_CalPileDefs[static_cast<std::size_t>(pileDef)]), g_CalNodeXY[node].x + cap.ex,
                          g_CalNodeXY[node].y + cap.ey, top);
      }
    }
    lengths.push_back(length);
  }

  std::vector<double> groupLength;
  // Piles and caps are merged in a single call, so both draw on the same set of final lengths.
  // GBZC is the merge length in m, the unit of the lengths.
  MergePileLengths(lengths, g_CalPara.pile.GBZC, groups, groupLength);
  for (int i = 0; i < nPiles; ++i)
    if (groups[i] >= 0) g_CalPileLengths[static_cast<std::size_t>(i)] = static_cast<float>(groupLength[groups[i]]);
  for (int i = 0; i < nCaps; ++i)
    if (groups[nPiles + i] >= 0)
      g_CalCapPileLengths[static_cast<std::size_t>(i)] = static_cast<float>(groupLength[groups[nPiles + i]]);
  // The write-back must come before the tables are freed and the model released, since it stores
  // the values just set in them.
  data.WriteCalCapPileLengths(0, nCaps, db);
  data.WriteCalPileLengths(0, nPiles, db);
  data.FreeCalBeams();
  data.FreeCalCaps();
  data.FreeCalPiles();
  data.ReleaseCalModel(db);
}

// ---- pile layout under a raft -----------------------------------------------------------------

void ClsCal_Pile_CZL::CalcGroupReactions(double N, int n, const zorZiv::zorPoint3D*, double* reactions) {
  // Each pile gets the same share whatever its position: N = 6000 on 4 piles gives 1500 each.
  // Largest and smallest reaction of one combination are therefore equal, and the extremes differ
  // only between combinations. n must not be zero; EvaluateGroup returns before the call in that
  // case.
  for (int i = 0; i < n; ++i) reactions[i] = N / n;
}

namespace {

struct GroupEvaluation {
  double maxR = 0.0, minR = 0.0;
  // Rows of the governing combinations; -1 means that no standard combination was evaluated.
  int maxComb = -1, minComb = -1;
};

// Extreme pile reactions of n piles under the raft's members and loads over the standard combinations.
GroupEvaluation EvaluateGroup(ClassJCCom& com, double dead, double live, int nColumns, const int* columns, int nWalls,
                              const int* walls, const zorZiv::zorPoint3D& origin, int n, const zorZiv::zorPoint3D* piles,
                              double maxReaction, double maxTension) {
  GroupEvaluation g;
  if (n <= 0) return g;
  // Start values beyond real reactions, so that the first standard combination replaces both. They
  // are set back to 0 at the end if there was none.
  g.maxR = -1e20;
  g.minR = 1e20;
  std::vector<double> reactions(static_cast<std::size_t>(n));
  for (int i = 0; i < g_nPreCalLoadCombs; ++i) {
    if (!IsStandardCombination(i)) continue;
    MemberLoadResult r;
    com.SumMemberLoads(nColumns, columns, nWalls, walls, i, origin, 0.0, 0, nullptr, 0, 0.0, r, 0);
    const PreCalLoadCombRow& row = g_PreCalLoadComb.rows[i];
    // Index 0 of both factor arrays belongs to dead load and index 1 to live load. With dead 1000,
    // live 200, dead factors 1.0 and 1.0 and live factors 1.0 and 0.7, the region adds 1000 + 140
    // = 1140 to the member loads.
    const double N = r.N + dead * row.XiShu1[0] * row.XiShu2[0] + live * row.XiShu1[1] * row.XiShu2[1];
    ClsCal_Pile_CZL::CalcGroupReactions(N, n, piles, reactions.data());
    const double mx = ClassGeometory::MaxOfValues(n, reactions.data()), mn = ClassGeometory::MinOfValues(n, reactions.data());
    if (mx > g.maxR) g.maxR = mx, g.maxComb = i;
    if (mn < g.minR) g.minR = mn, g.minComb = i;
    // Stops as soon as a limit is reached to within 0.001. The extremes then cover only the
    // combinations seen so far.
    if (g.maxR > maxReaction - 0.001 || g.minR < -maxTension + 0.001) break;
  }
  if (g.maxComb < 0) g.maxR = g.minR = 0.0;
  return g;
}

}  // namespace

namespace {

// The layout of one region: a grid in the region's outline less the edge distance, without the
// points inside the holes (regions laid out apart) and in or on the openings (no slab there), checked and its
// spacing searched between the limits.
struct RegionLayout {
  std::vector<zorZiv::zorPoint3D> piles;
  GroupEvaluation g;
  double stepAlong = 0.0, stepAcross = 0.0;  // mm
};

// 0 refused (no pile, too many, or reactions beyond the limits at the minimum spacing), 1 laid out.
int LayoutRegion(ClsCal_Pile_CZL& calc, const ClsData_RaftSlab& region,
                 const std::vector<const ClsData_RaftSlab*>& holes, double edge, double minSpacing, double maxSpacing,
                 double gridAngleDeg, double maxReaction, double maxTension, RegionLayout& out,
                 const std::vector<const ClsData_RaftSlab*>& openings = {}) {
  const int n = region.CornerCount();
  if (n < 3) return 0;
  std::vector<zorZiv::zorPoint3D> outline;
  for (const ClsData_CornerPoint& c : region.outline) outline.push_back({c.ptx, c.pty, 0.0});
  // The sum's sign depends on the direction in which the corners run, hence the absolute value.
  // Coordinates are in mm, so a slab of 20000 by 10000 gives 200 m2.
  double area = std::fabs(ClassGeometory::TrapezoidSum(n, outline.data())) / 1e6;
  std::vector<std::vector<zorZiv::zorPoint3D>> holeOutlines;
  for (const ClsData_RaftSlab* h : holes) {
    std::vector<zorZiv::zorPoint3D> pts;
    for (const ClsData_CornerPoint& c : h->outline) pts.push_back({c.ptx, c.pty, 0.0});
    if (pts.size() >= 3) area -= std::fabs(ClassGeometory::TrapezoidSum(static_cast<int>(pts.size()), pts.data())) / 1e6;
    holeOutlines.push_back(std::move(pts));
  }
  // Holes that overlap each other or reach past the region could take off more than its area,
  // which would turn the region's own loads negative.
  area = std::max(area, 0.0);
  // The outline less the edge distance (every corner's ec1).
  calc.m_working = region.outline;
  // OffsetOutline works on the calc object's own buffers: it reads m_working with the edge
  // distance in each corner and leaves the result in m_second. Both are cleared after the copy so
  // that the next region starts empty. The distance is cut to whole mm, so 749.6 becomes 749.
  for (ClsData_CornerPoint& c : calc.m_working) c.ec1 = static_cast<int>(edge);
  calc.OffsetOutline(0, -1);
  std::vector<zorZiv::zorPoint3D> inner;
  for (const ClsData_CornerPoint& c : calc.m_second) inner.push_back({c.ptx, c.pty, 0.0});
  calc.m_working.clear();
  calc.m_second.clear();

  // The mean of the corners, which need not be the centroid. It serves both as grid origin and as
  // reference point for the member loads, and must be the same for each trial spacing.
  double origin[2] = {0.0, 0.0};
  for (const auto& p : outline) origin[0] += p.x / n, origin[1] += p.y / n;
  const zorZiv::zorPoint3D centre{origin[0], origin[1], 0.0};
  // Steps are kept within [minSpacing, maxSpacing] where the extent allows it.
  auto layout = [&](double spacing, std::vector<zorZiv::zorPoint3D>& piles) {
    const int room = PileGridSize(origin, spacing, gridAngleDeg, n, inner.data(), minSpacing, maxSpacing);
    // Too large a grid is reported as one more than the limit, so callers refuse it like any other
    // excess and no buffer of that size is allocated.
    if (room > 4 * kMaxPiles) return kMaxPiles + 1;
    piles.assign(static_cast<std::size_t>(room), {});
    int placed = 0;
    LayoutPilesInPolygon(calc, origin, placed, piles.data(), spacing, gridAngleDeg, n, inner.data(), outline.data(),
                         minSpacing, maxSpacing);
    piles.resize(static_cast<std::size_t>(placed));
    std::erase_if(piles, [&](const zorZiv::zorPoint3D& p) {
      for (const auto& h : holeOutlines)
        if (h.size() >= 3 && ClassGeometory::IsPointInPolygon(static_cast<int>(h.size()), h.data(), p) != 0) return true;
      for (const ClsData_RaftSlab* o : openings)
        if (o->PointInOutline(p) != 0) return true;
      return false;
    });
    return static_cast<int>(piles.size());
  };
  std::vector<zorZiv::zorPoint3D> piles;
  double kept = minSpacing;
  // The densest layout is tried first. Wider spacing means fewer piles and a larger share for
  // each, so if this one fails on the reactions there is no point in searching further.
  const int placed = layout(minSpacing, piles);
  if (placed <= 0 || placed > kMaxPiles) return 0;
  // Members on the region and its own loads: dead (padd + FLD + 25·t) A, live FLL·A.
  int found = 0, firstNode = 0, nColumns = 0, nWalls = 0;
  std::vector<int> columns(1000), walls(1000);
  std::vector<double> xs, ys;
  for (const auto& p : outline) xs.push_back(p.x), ys.push_back(p.y);
  calc.ClassJCCom::CollectMembersInPolygon(found, firstNode, n, xs.data(), ys.data(), nColumns, columns.data(), nWalls,
                                           walls.data());
  if (!holeOutlines.empty()) {
    // Members standing in a hole are the hole's.
    auto inHole = [&](int node) {
      if (node < 0 || node >= static_cast<int>(g_CalNodeXY.size())) return false;
      const zorZiv::zorPoint3D p{g_CalNodeXY[node].x, g_CalNodeXY[node].y, 0.0};
      for (const auto& h : holeOutlines)
        if (h.size() >= 3 && ClassGeometory::IsPointInPolygon(static_cast<int>(h.size()), h.data(), p) == 1) return true;
      return false;
    };
    // Counts the columns that stay while the list is packed in place. It hides the outer variable
    // of the same name, which holds the accepted spacing.
    int kept = 0;
    for (int i = 0; i < nColumns; ++i) {
      const int c = columns[static_cast<std::size_t>(i)];
      const bool hole = c >= 0 && c < static_cast<int>(g_CalColumns.size()) && inHole(g_CalColumns[static_cast<std::size_t>(c)].node - 1);
      if (!hole) columns[static_cast<std::size_t>(kept++)] = c;
    }
    nColumns = kept;
  }
  // With padd 0, FLD 5, thickness 600 mm and 200 m2, dead is (5 + 25 * 0.6) * 200 = 4000; with FLL
  // 2, live is 400. Thickness is turned from mm into m first.
  const double dead = (region.padd + region.FLD + 25.0 * region.thick / 1000.0) * area, live = region.FLL * area;
  auto evaluate = [&](const std::vector<zorZiv::zorPoint3D>& p) {
    return EvaluateGroup(calc, dead, live, nColumns, columns.data(), nWalls, walls.data(), centre,
                         static_cast<int>(p.size()), p.data(), maxReaction, maxTension);
  };
  GroupEvaluation g = evaluate(piles);
  // At the minimum spacing a tension up to maxTension is accepted. The wider trials below are
  // stricter and need minR to be zero or more, so a layout with piles in tension stays at the
  // minimum spacing.
  if ((g.minR < 0 && -g.minR > maxTension) || g.maxR > maxReaction) return 0;
  if (maxSpacing - minSpacing > 50) {
    double lo = minSpacing, hi = maxSpacing;
    // Narrows the range between lo, the widest spacing that passed, and hi, the narrowest that
    // failed. Trials are placed near lo: for 1500 to 2500 the first is floor(1500 + 184) = 1684.
    // If it passes, the next is 1834; if it fails, 1533. Once the range is under about 100 mm, one
    // trial at the midpoint ends the search.
    while (hi - lo > 50) {
      const bool last = hi - lo < 100.001;
      const double P = last ? (lo + hi) / 2 : std::floor(lo + 0.184 * (hi - lo));
      std::vector<zorZiv::zorPoint3D> trial;
      const int m = layout(P, trial);
      if (m > kMaxPiles) return 0;
      GroupEvaluation t;
      // An empty evaluation holds zeros and would pass the test below, so a layout without piles
      // is marked as failed by a negative reaction.
      if (m <= 0) t.minR = -100;
      else t = evaluate(trial);
      // The layout kept is the widest that passed: a failed last trial does not replace it.
      if (t.minR >= 0 && t.maxR <= maxReaction) {
        lo = P;
        kept = P;
        piles = std::move(trial);
        g = t;
      } else {
        hi = P;
      }
      if (last || m >= kMaxPiles) break;
    }
  }
  // The output is filled only here, so a refused region leaves it without piles. The steps are
  // worked out from the accepted spacing and the same outline as the layout, so they describe the
  // grid that was kept.
  out.piles = std::move(piles);
  out.g = g;
  PileGridSteps(origin, kept, gridAngleDeg, n, inner.data(), minSpacing, maxSpacing, out.stepAlong, out.stepAcross);
  return 1;
}

// A positive pilebj is the distance itself in mm. Otherwise its size is a multiple of the pile's
// B: -1.5 with B = 400 gives 600. Without a definition the multiple yields 0.
double EdgeDistance(const CalPileDef* def) {
  const double pilebj = g_CalPara.dais.pilebj;
  return pilebj > 0 ? pilebj : std::fabs(pilebj) * (def != nullptr ? def->B : 0);
}

}  // namespace

// Lays out piles under one region of the raft list. When the model cannot be loaded or the region
// is refused, it returns with count, maxR, minR, PlacedPileList and LastRaftLayoutSteps as they
// were, so a caller must set the three outputs beforehand to tell a refusal from a result.
void ClsCal_Pile_CZL::LayoutPilesUnderRaft(int raftIndex, double pileAngleDeg, double pileLength, double minSpacing,
                                           double maxSpacing, double gridAngleDeg, double maxReaction,
                                           double maxTension, int& count, double& maxR, double& minR) {
  SetWorkPathBuffer();
  ClassCalData data;
  zorDAODatabase db;
  if (!data.LoadCalModel(db)) return;
  data.AllocCalPiles(kMaxPiles, 256);
  {
    zorDAORecordset rs(&db);
    data.ReadCalAppPile(rs);
    data.ReadCalDefPile(rs);
    data.ReadCalRaftSlab(rs, db, 1);
  }
  data.ResolveCalPiles();
  const bool support = g_CalPara.jc.nWaterSlab == 1 && ReadFsbSupport();
  // Frees the tables on every way out from here, including the exception below. It is declared
  // after data and db, so it runs while both still exist. The support data is freed only if it was
  // actually read.
  struct Release {
    ClassCalData& data;
    zorDAODatabase& db;
    bool support;
    ~Release() {
      if (support) FreeFsbSupport();
      data.FreeCalPiles();
      data.ReleaseCalModel(db);
    }
  } release{data, db, support};

  if (raftIndex < 0 || raftIndex >= static_cast<int>(g_CalRaftSlabArray.size()))
    throw std::invalid_argument("raft region index outside the list");
  const ClsData_RaftSlab& raft = *g_CalRaftSlabArray[static_cast<std::size_t>(raftIndex)];
  std::vector<const ClsData_RaftSlab*> openings;
  // Sub-regions refer to their slab by its number lID, not by its position in the list, so
  // raftIndex cannot be used for this match.
  for (const ClsData_RaftSlab* r : g_CalRaftSlabArray)
    if (r != &raft && IsOpeningOf(*r, raft.lID)) openings.push_back(r);
  RegionLayout result;
  if (LayoutRegion(*this, raft, {}, EdgeDistance(CurrentPileDef()), minSpacing, maxSpacing, gridAngleDeg, maxReaction,
                   maxTension, result, openings) == 0)
    return;
  PlacedPileList.clear();
  // Angles come in as degrees and are stored in radians (45 becomes about 0.785); the length is
  // cut to a whole number.
  for (const auto& p : result.piles)
    PlacedPileList.push_back({static_cast<float>(p.x), static_cast<float>(p.y), pileAngleDeg * std::numbers::pi / 180.0,
                              static_cast<int>(pileLength)});
  count = static_cast<int>(result.piles.size());
  LastRaftLayoutSteps = {result.stepAlong, result.stepAcross};
  maxR = result.g.maxR;
  minR = result.g.minR;
}

// ---- pile-number estimate ---------------------------------------------------------------------

clsCalPileNums::~clsCalPileNums() = default;

// The two estimates only fill m_records, and WriteTmpData then stores them. The support data has
// to be read before the estimate and freed after it. If the node estimate cannot open the model,
// the list stays empty and TmpData ends up with no rows.
void clsCalPileNums::Run(int count, const float* xs, const float* ys, int mode, int type, zorDAODatabase& db) {
  const bool support = g_CalPara.jc.nWaterSlab == 1 && ReadFsbSupport();
  m_records.clear();
  m_records.reserve(static_cast<std::size_t>(mode == 1 ? 10 : g_nCalNodes + 10));
  if (mode == 1) CalcRegionPileNums(count, xs, ys, type);
  else CalcNodePileNums(type);
  WriteTmpData(db);
  m_records.clear();
  if (support) FreeFsbSupport();
}

namespace {

double CapacityOf(int type) {
  const CalPileDef* def = CurrentPileDef();
  // A capacity of 0 makes the estimates write 9999 instead of dividing.
  if (def == nullptr) return 0.0;
  return type == 0 ? def->F1 : def->F2;
}

}  // namespace

// Estimates a pile number for each node from its worst standard combination. Type 0 looks for the
// largest downward load and divides by F1; the other type looks for the largest uplift and divides
// by F2.
void clsCalPileNums::CalcNodePileNums(int type) {
  std::vector<LoadZhuHeItem> items;
  {
    clsJcModelDb model;
    if (model.Open(g_CurDbName, 1) == 0) return;
    model.ReadLoadZhuHe(items);
    model.Close();
  }
  const double capacity = CapacityOf(type);
  const int nodes = std::min<int>(g_nCalNodes, static_cast<int>(g_CalNodeXY.size()));
  // The model's combination items are matched to the preliminary rows by position alone, so the
  // water part is added only when both lists have the same length.
  const bool sameRows = static_cast<int>(items.size()) == g_nPreCalLoadCombs;
  for (int k = 0; k < nodes; ++k) {
    const float x = g_CalNodeXY[static_cast<std::size_t>(k)].x, y = g_CalNodeXY[static_cast<std::size_t>(k)].y;
    double best = 0.0;
    double S = 0.0;
    if (g_CalPara.jc.nWaterSlab == 1) {
      // The support is asked for over a square of 200 mm side centred on the node.
      const float sx[4] = {x - 100, x + 100, x + 100, x - 100}, sy[4] = {y - 100, y - 100, y + 100, y + 100};
      S = type == 0 ? SumSupportSumA(4, sx, sy) : SumSupportValueB(4, sx, sy);
    }
    for (int i = 0; i < g_nPreCalLoadCombs; ++i) {
      if (!IsStandardCombination(i)) continue;
      float N = 0, Mx = 0, My = 0, Qx = 0, Qy = 0;
      GetNodeLoad(k, i, N, Mx, My, Qx, Qy);
      double total = N;
      // Walls at the node carry half their length of the grid line's load.
      for (int w = 0; w < g_nCalWalls && w < static_cast<int>(g_CalWalls.size()); ++w) {
        const CalWall& wall = g_CalWalls[static_cast<std::size_t>(w)];
        const int a = wall.nbg - 1, b = wall.ned - 1;
        // A wall is met once from each of its end nodes and gives half to each, so its load is not
        // counted twice.
        if (a != k && b != k) continue;
        if (a < 0 || b < 0 || a >= nodes || b >= nodes) continue;
        const double length = std::hypot(g_CalNodeXY[a].x - g_CalNodeXY[b].x, g_CalNodeXY[a].y - g_CalNodeXY[b].y);
        float c0 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        GetLineLoad(wall.ngrid - 1, i, c0, c1, c2, c3, c4);
        // The length is in mm and the line load per m: a 6000 mm wall with c0 = 50 gives 6000 / 2
        // * 0.001 * 50 = 150 to this node.
        total += length / 2.0 * 0.001 * c0;
      }
      if (g_CalPara.jc.nWaterSlab == 1 && sameRows) {
        const LoadZhuHeItem& item = items[static_cast<std::size_t>(i)];
        if ((type == 0 && item.nWaterGK == 1) || (type == 1 && item.nWaterGK == 2)) total += S * item.dWaterXS;
      }
      // Loads of the wrong sign are passed over, so a node without uplift gets 0 piles for type 1.
      if (type == 0 && total > 0) best = std::max(best, total);
      if (type == 1 && total < 0) best = std::max(best, -total);
    }
    PileNumRecord r;
    r.xx = x;
    r.yy = y;
    // The quotient is stored unrounded: 4500 over a capacity of 1500 gives 3.0. The value 9999
    // marks a missing or near-zero capacity.
    r.zz = static_cast<float>(capacity > 0.1 ? best / capacity : 9999.0);
    m_records.push_back(r);
  }
}

void clsCalPileNums::CalcRegionPileNums(int count, const float* xs, const float* ys, int type) {
  // Must come before the copies below, because a negative count would form an invalid range.
  count = std::clamp(count, 0, kOutlineRoom);
  std::vector<double> px(xs, xs + count), py(ys, ys + count);
  int found = 0, firstNode = 0, nColumns = 0, nWalls = 0;
  std::vector<int> columns(1000), walls(1000);
  CollectMembersInPolygon(found, firstNode, count, px.data(), py.data(), nColumns, columns.data(), nWalls,
                          walls.data());
  double cx = 0, cy = 0;
  // The single record of a region is placed at the mean of its corners, which is also the
  // reference point for the summed loads.
  for (int i = 0; i < count; ++i) cx += px[i] / count, cy += py[i] / count;
  const zorZiv::zorPoint3D centre{cx, cy, 0.0};
  double best = 0.0;
  for (int i = 0; i < g_nPreCalLoadCombs; ++i) {
    if (!IsStandardCombination(i)) continue;
    MemberLoadResult r;
    SumMemberLoads(nColumns, columns.data(), nWalls, walls.data(), i, centre, 0.0, 0, nullptr, 0, 0.0, r, type);
    if (type == 0 && r.N > 0) best = std::max<double>(best, r.N);
    if (type == 1 && r.N < 0) best = std::max<double>(best, -r.N);
  }
  const double capacity = CapacityOf(type);
  PileNumRecord rec;
  rec.xx = static_cast<float>(cx);
  rec.yy = static_cast<float>(cy);
  rec.zz = static_cast<float>(capacity > 0.1 ? best / capacity : 9999.0);
  m_records.push_back(rec);
}

void clsCalPileNums::WriteTmpData(zorDAODatabase& db) {
  // Emptied first so that the table holds this run only. RunPileChangeKLayout takes its parameters
  // from the same table, so they must be written after this, not before.
  db.Execute(L"Delete * From [TmpData]", dbFailOnError);
  zorDAORecordset rs(&db);
  CString sql;
  sql.Format(L"select * from %s", L"TmpData");
  if (!rs.Open(dbOpenDynaset, sql)) return;
  for (const PileNumRecord& r : m_records) {
    rs.AddNew();
    SetLong(rs, L"nn", r.nn);
    SetLong(rs, L"n1", r.n1);
    SetLong(rs, L"n2", r.n2);
    SetDouble(rs, L"xx", r.xx);
    SetDouble(rs, L"yy", r.yy);
    SetDouble(rs, L"zz", r.zz);
    rs.Update();
  }
  rs.Close();
}

void CalcPileNums(int count, const float* xs, const float* ys, int type, int mode) {
  SetWorkPathBuffer();
  ClassCalData data;
  // Set before LoadCalModel so that it is in force while the model is loaded.
  data.m_nKeepWaterComb = 1;
  zorDAODatabase db;
  if (!data.LoadCalModel(db)) return;
  data.AllocCalPiles(kMaxPiles, 2500);
  {
    zorDAORecordset rs(&db);
    data.ReadCalDefPile(rs);
  }
  auto calc = std::make_unique<clsCalPileNums>();
  calc->m_nOutlinePoints = std::clamp(count, 0, ClassJCCom::kOutlineRoom);
  // Copies the outline in either mode, so xs and ys must hold count values even for the node
  // estimate.
  for (int i = 0; i < calc->m_nOutlinePoints; ++i) {
    calc->m_outlineX[i] = xs[i];
    calc->m_outlineY[i] = ys[i];
  }
  calc->Run(calc->m_nOutlinePoints, xs, ys, mode, type, db);
  data.FreeCalPiles();
  data.ReleaseCalModel(db);
}

// TmpData carries both input and result. Row 0 names the main raft (nn) and the weak and strong
// pile definitions (n1, n2). Row 1 serves the main slab and row 2 the zones: xx and yy are the
// smallest and largest spacing, n1 the grid angle in degrees, n2 and zz pass through to the pile
// rows. The result replaces them: a header, one summary row per region, then the piles. A return
// of 0 before the table is emptied leaves the input in place.
int RunPileChangeKLayout() {
  SetWorkPathBuffer();
  ClassCalData data;
  zorDAODatabase db;
  if (!data.LoadCalModel(db)) return 0;
  data.AllocCalPiles(kMaxPiles, 256);
  struct Row {
    long nn = 0, n1 = 0, n2 = 0;
    double xx = 0, yy = 0, zz = 0;
  };
  std::vector<Row> params;
  {
    zorDAORecordset rs(&db);
    data.ReadCalAppPile(rs);
    data.ReadCalDefPile(rs);
    data.ReadCalRaftSlab(rs, db, 1);
    // The meaning of a row depends on its position, so the order by ID is essential; rows after
    // the third are ignored.
    if (rs.Open(dbOpenDynaset, L"select * from TmpData order by ID")) {
      for (; !rs.IsEOF() && params.size() < 3; rs.MoveNext()) {
        Row r;
        double v = 0;
        rs.GetStoredNumber(L"nn", v), r.nn = static_cast<long>(v);
        rs.GetStoredNumber(L"n1", v), r.n1 = static_cast<long>(v);
        rs.GetStoredNumber(L"n2", v), r.n2 = static_cast<long>(v);
        rs.GetStoredNumber(L"xx", r.xx);
        rs.GetStoredNumber(L"yy", r.yy);
        rs.GetStoredNumber(L"zz", r.zz);
        params.push_back(r);
      }
      rs.Close();
    }
  }
  data.ResolveCalPiles();
  struct Release {
    ClassCalData& data;
    zorDAODatabase& db;
    ~Release() {
      data.FreeCalPiles();
      data.ReleaseCalModel(db);
    }
  } release{data, db};
  if (params.size() < 3) return 0;
  // The main raft by its number, else the first main slab; its thickened zones.
  const ClsData_RaftSlab* main = nullptr;
  for (const ClsData_RaftSlab* r : g_CalRaftSlabArray)
    if (r->nMainRaftId == -1 && r->lID == params[0].nn) main = r;
  // Does nothing once a main slab is set, so the fallback takes the first one in the list.
  for (const ClsData_RaftSlab* r : g_CalRaftSlabArray)
    if (main == nullptr && r->nMainRaftId == -1) main = r;
  if (main == nullptr) return 0;
  std::vector<const ClsData_RaftSlab*> zones, openings;
  for (const ClsData_RaftSlab* r : g_CalRaftSlabArray)
    if (r != main && r->nMainRaftId == main->lID && IsThickenedZone(*r)) zones.push_back(r);
  for (const ClsData_RaftSlab* r : g_CalRaftSlabArray)
    if (r != main && IsOpeningOf(*r, main->lID)) openings.push_back(r);
  auto defAt = [](long index) -> const CalPileDef* {
    return index >= 0 && index < g_nCalPileDefs && index < static_cast<long>(g_CalPileDefs.size())
               ? &g_CalPileDefs[static_cast<std::size_t>(index)]
               : nullptr;
  };
  const CalPileDef* weak = defAt(params[0].n1);
  const CalPileDef* strong = defAt(params[0].n2);
  struct Region {
    RegionLayout layout;
    int ok = 0;
    const CalPileDef* def = nullptr;
    // Points into params, which must not grow or shrink once the regions are being laid out.
    const Row* row = nullptr;
  };
  std::vector<Region> regions;
  ClsCal_Pile_CZL calc;
  // Adds a region even when its definition is missing or the layout is refused. Its ok then stays
  // 0, and each region still gets its summary row in the same order.
  auto layZone = [&](const ClsData_RaftSlab& region, const std::vector<const ClsData_RaftSlab*>& holes,
                     const CalPileDef* def, const Row& row) {
    Region r;
    r.def = def;
    r.row = &row;
    if (def != nullptr)
      r.ok = LayoutRegion(calc, region, holes, EdgeDistance(def), row.xx, row.yy, row.n1, def->F1, def->F2, r.layout,
                          openings);
    regions.push_back(std::move(r));
  };
  for (const ClsData_RaftSlab* z : zones) layZone(*z, {}, strong, params[2]);
  // The main slab comes last and treats the zones as holes, so no pile is set twice and the zones'
  // area and columns are not charged to the weaker piles.
  layZone(*main, zones, weak, params[1]);
  int status = 1;
  // One failed region makes the status 0, but the layouts that succeeded are still written.
  for (const Region& r : regions)
    if (r.ok == 0 || r.layout.piles.empty()) status = 0;

  db.Execute(L"Delete * From [TmpData]", dbFailOnError);
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, L"select * from TmpData")) return 0;
  auto add = [&](long nn, long n1, long n2, double xx, double yy, double zz) {
    rs.AddNew();
    SetLong(rs, L"nn", nn);
    SetLong(rs, L"n1", n1);
    SetLong(rs, L"n2", n2);
    SetDouble(rs, L"xx", xx);
    SetDouble(rs, L"yy", yy);
    SetDouble(rs, L"zz", zz);
    rs.Update();
  };
  const int k = std::min<int>(static_cast<int>(regions.size()), 100);
  // The header gives the number of summary rows that follow, which tells a reader where the pile
  // rows begin, and the status.
  add(0, k, status, 0, 0, 0);
  for (int i = 0; i < k; ++i) {
    const Region& r = regions[static_cast<std::size_t>(i)];
    // Summary of a region: pile number, then largest and smallest reaction rounded to whole
    // numbers, so 1499.6 is stored as 1500.
    add(static_cast<long>(r.layout.piles.size()), std::lround(r.layout.g.maxR), std::lround(r.layout.g.minR), 0, 0, 0);
  }
  for (int i = 0; i < k; ++i) {
    const Region& r = regions[static_cast<std::size_t>(i)];
    // Without a definition there are no piles to write, and r.def would be dereferenced below. A
    // refused region has an empty list and adds no rows either.
    if (r.def == nullptr) continue;
    for (const auto& p : r.layout.piles)
      add(std::lround(r.row->zz * 1000), r.def->lid, 0, static_cast<float>(p.x), static_cast<float>(p.y), r.row->n2);
  }
  rs.Close();
  return status;
}
