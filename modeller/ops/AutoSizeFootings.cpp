// Automatic isolated footings: the entry of the placement, the items of a run and the plan size by
// the bearing capacity (GB 50007-2011 5.2.1, 5.2.2, 5.2.4).
#include "ops/AutoSizeFootings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "dao/zorDAODatabase.h"
#include "data/MemberGroups.h"
#include "geometry/geShape.h"
#include "ops/clsAppDJ.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcSupport.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FootingCheck.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "precalc/PreliminaryDesign.h"

namespace {

using Point = ClassGeometory::Point;

constexpr int kGroupColumns = 10;  // columns of one group footing
// Initial room for definitions; FindOrAddFootingDefinition enlarges the table when a run needs
// more.
constexpr int kFootingDefRoom = 1000;

bool IsSocket(int kind) { return kind == 1 || kind == 3 || kind == 5 || kind == 7; }

// Takes a zero-based node index, while the node fields of columns and placements are one-based. An
// index outside the table gives the origin.
Point NodeXY(int node) {
  if (node < 0 || node >= static_cast<int>(g_CalNodeXY.size())) return Point(0, 0, 0);
  return Point(g_CalNodeXY[static_cast<std::size_t>(node)].x, g_CalNodeXY[static_cast<std::size_t>(node)].y, 0);
}

// Hands out the next record and counts it at once. The reference is good until the next call,
// since enlarging the table can move the records.
CalFooting& AppendPlacement() {
  if (g_nCalFootings >= static_cast<int>(g_CalFootings.size()))
    g_CalFootings.resize(static_cast<std::size_t>(g_nCalFootings) + 1);
  return g_CalFootings[static_cast<std::size_t>(g_nCalFootings++)];
}

// The centroid of a column's section in its own axes (mm; 0 without a section shape).
void SectionCentroid(const CalColumn& column, double& x, double& y) {
  x = y = 0;
  std::unique_ptr<geShape> shape;
  // The column's definition number is one-based. Those within the drawing's group are looked up
  // with 11, those beyond it with 13; without a group the count is 0 and 13 is used.
  const int def = column.def - 1;
  const w3nDbGroup* defs = GetDefinitionGroup(kKindColumn);
  GetColumnSectionShape(def < (defs != nullptr ? defs->GetCount() : 0) ? 11 : 13, def, shape);
  if (!shape) return;
  const gePoint2d c = shape->Center();
  x = c.x;
  y = c.y;
}

// Copies a calculated definition into the drawing's form. The lid is not carried over, because in
// the result table a definition is known by its place.
std::unique_ptr<V_ClsData_Def_DJ> DefinitionOf(const CalFootingDef& d) {
  auto def = std::make_unique<V_ClsData_Def_DJ>();
  def->kind = d.kind;
  def->nSteps = d.n;
  for (int k = 0; k < 5; ++k) {
    def->s[k] = d.s[k];
    def->b[k] = d.b[k];
    def->h[k] = d.h[k];
  }
  def->ak = static_cast<int>(d.ak);
  def->asx = d.asx;
  def->asy = d.asy;
  def->ecx = d.ecx;
  def->ecy = d.ecy;
  def->beamB[0] = d.lBeamB1;
  def->beamB[1] = d.lBeamB2;
  def->beamH[0] = d.lBeamH1;
  def->beamH[1] = d.lBeamH2;
  def->beamDist[0] = d.lDis1;
  def->beamDist[1] = d.lDis2;
  def->beamDir = d.lBeamBearing;
  return def;
}

FootingDesignFunction g_replacement = nullptr;

}  // namespace

// Installs a replacement for the built-in sizing and returns the previous one, so a caller can put
// it back. Null restores the built-in sizing.
FootingDesignFunction SetFootingDesign(FootingDesignFunction design) {
  const FootingDesignFunction before = g_replacement;
  g_replacement = design;
  return before;
}

// Reuses a definition with the same kind, step count, offsets and step sizes, else appends one.
// Only the steps in use are compared; reinforcement and beam fields take no part. A new lid is the
// largest existing one plus 1, so lids 1, 2 and 5 lead to 6 and no existing number is taken again.
void ClsCal_DJ_JXW_GuiFan::FindOrAddFootingDefinition(const CalFootingDef& def, int& index, int& lid) {
  int largest = 0;
  for (int i = 0; i < g_nCalFootingDefs; ++i) {
    const CalFootingDef& d = g_CalFootingDefs[static_cast<std::size_t>(i)];
    largest = std::max(largest, d.lid);
    bool same = d.kind == def.kind && d.n == def.n && std::fabs(d.ak - def.ak) < 0.001 && d.ecx == def.ecx &&
                d.ecy == def.ecy && d.s[0] == def.s[0] && d.b[0] == def.b[0];
    for (int k = 0; same && k < def.n && k < 5; ++k)
      same = d.s[k] == def.s[k] && d.b[k] == def.b[k] && d.h[k] == def.h[k];
    if (same) {
      index = i;
      lid = d.lid;
      return;
    }
  }
  if (g_nCalFootingDefs >= static_cast<int>(g_CalFootingDefs.size()))
    g_CalFootingDefs.resize(static_cast<std::size_t>(g_nCalFootingDefs) + 1);
  index = g_nCalFootingDefs++;
  CalFootingDef& added = g_CalFootingDefs[static_cast<std::size_t>(index)];
  added = def;
  added.lid = lid = largest + 1;
}

// Searches, for each load combination, the smallest workable width B and its length L, and
// enlarges def when the result exceeds what it holds. Member sizes and def are in mm, the search
// runs in metres. A def that stays at zero tells SizeFootings that no combination called for a
// footing.
void ClsCal_DJ_JXW_GuiFan::SizeFootingPlan(int type, const Point& centre, double theta, double baseElevation,
                                           double memberLength, double memberWidth, const CalFooting& placement,
                                           int nColumns, const int* columns, int nWalls, const int* walls,
                                           double offsetX, double offsetY, double extraPressure, CalFootingDef& def,
                                           int& cornerCount, Point corners[4]) {
  const FoundationJcPara& jc = g_CalPara.jc;
  const FoundationDJAutoPara& dj = g_CalPara.dj;
  // A ratio below 0.001 (none, or a negative one) sizes a square and takes the column proportions.
  const double m = dj.s_b > 0.001 ? dj.s_b : 1.0;
  // Standards 2 and 3 work with combinations of category 2 and raise the extra pressure by 1.2, so
  // 20 becomes 24. The others use category 1 and the pressure as given.
  const bool design = jc.istander == 2 || jc.istander == 3;
  const double q = extraPressure * (design ? 1.2 : 1.0);
  const double blp = std::clamp<double>(dj.Auto_Blp, 0.1, 2.0);
  const double ml = memberLength / 1000, mw = memberWidth / 1000;
  // Loads on the base can be counted only once its size is known. The first pass therefore sizes
  // without corners, and the second repeats all combinations with the rectangle found.
  const int passes = m_countNetLoad ? 2 : 1;
  cornerCount = 0;
  for (int pass = 0; pass < passes; ++pass) {
    if (pass == 1) {
      // The loads inside the base of the first pass count.
      if (def.s[0] < 1 || def.b[0] < 1) break;
      // The rectangle is set once for the second pass and does not follow def as it grows during
      // that pass.
      ClassGeometory::RectangleCorners(centre, def.s[0], def.b[0], theta * 180 / std::numbers::pi, corners);
      cornerCount = 4;
    }
    for (int j = 0; j < m_nCombs; ++j) {
      int category = 0;
      g_PreCalComb.GetPreCalCombKind(j, 2, category);
      if (category != (design ? 2 : 1)) continue;
      MemberLoadResult load;
      m_com.SumMemberLoads(nColumns, columns, nWalls, walls, j, centre, theta, cornerCount, corners,
                           m_countNetLoad ? 1 : 0, baseElevation, load, 0);
      // Only single-column footings are sized for moments and shears; groups and walls are treated
      // as centrally loaded.
      if (type != 1) load.Mx = load.My = load.Vx = load.Vy = 0;
      const double N = load.N * blp;
      if (std::fabs(N) < 0.01 || std::fabs(N) + std::fabs(load.Mx) + std::fabs(load.My) < 1) continue;
      // fa without the width term; not even a 20 m × 20 m base suffices: the combination is left out.
      double fa0 = 0;
      m_com.CalcuFa(fa0, load.isSeismic, placement.fk, placement.fk_dd, jc.istander, jc.gamare, jc.gama, placement.amb,
                    jc.gama0, placement.amd, 3.0, 3.0);
      // 0.0025 is 1 / (20 × 20). With N = 40000 and q = 20 the pressure is 120, so a limit of 110
      // drops the combination.
      if (N * 0.0025 + q > fa0) continue;
      // C and F are the lower and upper ends of the search for B. A 500 mm member starts C at 0.7,
      // or at 0.75 for a socket kind.
      double C = (memberWidth + 200) / 1000, F = 30;
      if (IsSocket(def.kind)) C = std::max(C, mw + 0.25);
      double B = C, L = C;
      bool huge = false;
      for (int step = 0; step < 10000; ++step) {
        // Tries a point 38.2 % of the way from C to F: with C = 0.7 and F = 30 the first B is
        // about 11.89.
        B = 0.618 * C + 0.382 * F;
        // A single column keeps the ratio m. Other types project equally on all sides: members of
        // 3.0 by 0.6 with B = 2.0 give L = 4.4.
        L = type == 1 ? B * m : ml + (B - mw);
        if (B > 29) {
          huge = true;
          break;
        }
        double fa = 0;
        m_com.CalcuFa(fa, load.isSeismic, placement.fk, placement.fk_dd, jc.istander, jc.gamare, jc.gama, placement.amb,
                      jc.gama0, placement.amd, L, B);
        double pmax = 0, pmin = 0, pavg = 0, zero = 0;
        FootingBasePressure(N, load.Mx, load.My, B, L, pmax, pmin, pavg, q, zero);
        // Used after a failed trial: moves C nine tenths of the way to B, so C = 1 and B = 3 give
        // 2.8. When that brings no gain, both ends shift up by 0.2 so that the search can go on.
        auto raiseLower = [&] {
          const double next = 0.9 * B + 0.1 * C;
          if (next > C) {
            C = next;
          } else {
            C += 0.2;
            F += 0.2;
          }
        };
        // The floor of 0.001 keeps a setting of 0 from rejecting a base over a rounding remainder.
        if (zero > std::max<double>(dj.pullarea, 0.001)) {
          raiseLower();
          continue;
        }
        if (pmax > 1.2 * fa || pavg > fa) {
          const bool last = std::fabs(C - B) < 0.001;
          raiseLower();
          if (last) break;
          continue;
        }
        // The trial passed but the bracket is still wider than 0.04 m, so F is drawn in to look
        // for a smaller base: B = 2 and F = 30 give 4.8.
        if (F - C > 0.04) {
          F = 0.9 * B + 0.1 * F;
          continue;
        }
        // A base narrower than 1 m is not accepted. Each turn raises C by 0.2 and with it B by
        // about 0.12, until the limit is reached.
        if (B < 1) {
          C += 0.2;
          continue;
        }
        break;
      }
      if (huge) {
        // 30000 lies above the 29000 limit tested in SizeFootings, which then places nothing for
        // this item.
        def.s[0] = def.b[0] = 30000;
        continue;
      }
      // Least sizes: the members with their offsets and 125 mm on each side.
      const double leastL = (2 * std::fabs(offsetX) + memberLength) / 1000 + 0.25;
      // With an offset of 100 mm and a 500 mm member the least length is 0.2 + 0.5 + 0.25 = 0.95
      // m. A single column's width is then recomputed to keep the ratio.
      if (L < leastL) {
        L = leastL;
        if (type == 1 && m > 0.001) B = L / m;
      }
      B = std::max(B, (2 * std::fabs(offsetY) + memberWidth) / 1000 + 0.25);
      double ex = offsetX, ey = offsetY;
      ClassGeometory::TruncateWithTolerance(ex);
      ClassGeometory::TruncateWithTolerance(ey);
      // The offsets become part of the definition and are compared in FindOrAddFootingDefinition,
      // so equal sizes with different offsets do not share one.
      def.ecx = static_cast<int>(ex);
      def.ecy = static_cast<int>(ey);
      // Sizes only grow from one combination to the next.
      if (type == 1 && dj.s_b < 0.001 && memberLength > 0 && memberWidth > 0) {
        if (L * B * 1.0e6 > double(def.s[0]) * def.b[0]) {
          // Keeps the area found and redistributes it in the column's proportions. A 2.0 by 2.0 m
          // base under an 800 by 400 column gives r = 1.414, hence b = 1500 and s = 2900.
          const double r = std::sqrt(L * B * memberWidth / memberLength);
          def.b[0] = static_cast<int>(10 * r + 0.99) * 100;
          def.s[0] = static_cast<int>(10 * (memberLength / memberWidth) * r + 0.99) * 100;
        }
      } else if (B * 1000 > def.b[0] || L * 1000 > def.s[0]) {
        // Rounds up to full 100 mm, with a tolerance of about 1 mm: 2.31 m gives 2400, while 2.30
        // m stays at 2300.
        def.b[0] = static_cast<int>(10 * B + 0.99) * 100;
        def.s[0] = static_cast<int>(10 * L + 0.99) * 100;
      }
    }
  }
  if (passes == 1) cornerCount = 0;
}

// Turns picked nodes or a wall polygon into placements and definitions in the global calculation
// tables. Each item passes through a fixed order: collect members, find centre and angle, size the
// plan, shape the profile, enlarge for punching and shear, then register. Items without members or
// a usable size are skipped.
void ClsCal_DJ_JXW_GuiFan::SizeFootings(int type, int count, const int* nodeList, int outlineCount, const double* xs,
                                        const double* ys) {
  const FoundationJcPara& jc = g_CalPara.jc;
  const FoundationDJAutoPara& dj = g_CalPara.dj;
  int footingKind = dj.nDJType;
  if (type == 5 || type == 6) footingKind = footingKind == 0 ? 2 : footingKind == 1 ? 3 : footingKind;
  m_countNetLoad = dj.bDJCountNetLoad != 0;
  const bool slab = jc.nWaterSlab == 1;
  // Paired with FreeFsbSupport after the loop. Inside the loop items are left with continue, never
  // return, so the release is always reached.
  if (slab) ReadFsbSupport();
  // Items: every node of the list (type 1), else one for the whole group.
  const int items = type == 1 ? count : 1;
  std::vector<int> columns(1000), walls(1000);
  for (int item = 0; item < items; ++item) {
    int nColumns = 0, nWalls = 0, node = -1;
    if (type == 1) {
      node = nodeList[item];
      int column = -1;
      m_com.FindColumnAtNode(node, column);
      if (column < 0) continue;
      columns[0] = column;
      nColumns = 1;
    } else if (type == 4) {
      // The walls and the columns inside the placement's polygon.
      if (outlineCount < 3 || xs == nullptr || ys == nullptr) continue;
      int found = 0, firstNode = -1;
      m_com.CollectMembersInPolygon(found, firstNode, outlineCount, xs, ys, nColumns, columns.data(), nWalls,
                                    walls.data());
      if (found == 0) continue;
      node = firstNode;
    } else {
      // Two picked nodes can lead to the same column, which is taken once. Columns beyond
      // kGroupColumns are ignored.
      for (int k = 0; k < count && nColumns < kGroupColumns; ++k) {
        int column = -1;
        m_com.FindColumnAtNode(nodeList[k], column);
        if (column >= 0 && std::find(columns.begin(), columns.begin() + nColumns, column) == columns.begin() + nColumns)
          columns[static_cast<std::size_t>(nColumns++)] = column;
      }
      if (nColumns == 0) continue;
    }
    if (nColumns + nWalls == 0) continue;
    // With columns present, the first column's node replaces the one found above; walls alone keep
    // the polygon's first node.
    if (nColumns > 0) node = g_CalColumns[static_cast<std::size_t>(columns[0])].node - 1;

    // Orientation and enclosure of the members.
    double ecx = 0, ecy = 0, length = 0, width = 0, theta = 0;
    m_com.GetMemberFootprint(nColumns, columns.data(), nWalls, walls.data(), 0, ecx, ecy, length, width, theta, 0, 0,
                             0);
    // The first member: the first column's centre and angle, or the node.
    Point base = NodeXY(node);
    // Angles of columns are in degrees, while theta from the footprint is in radians. Without a
    // column the base angle is 0.
    double baseAngle = 0;
    if (nColumns > 0) {
      m_com.GetColumnCentre(columns[0], base.x, base.y);
      baseAngle = g_CalColumns[static_cast<std::size_t>(columns[0])].ang;
    }
    Point centre(ecx, ecy, 0);
    // Centre option 1 moves several columns to their load centroid and a single one to the
    // centroid of its section. In the remaining cases the centre of the footprint stands.
    if (dj.nSetType == 1 && nColumns > 1) {
      m_com.GetLoadCentroidOfColumns(nColumns, columns.data(), centre.x, centre.y);
    } else if (dj.nSetType == 1 && type == 1) {
      double ox = 0, oy = 0;
      SectionCentroid(g_CalColumns[static_cast<std::size_t>(columns[0])], ox, oy);
      RotateOffset(ox, oy, baseAngle);
      centre = Point(base.x + ox, base.y + oy, 0);
    }
    // A moved centre widens the enclosure by twice the shift, so that it stays centred; the
    // members then stand off the footing centre by (memberX, memberY) in the footing's axes.
    double growL = 0, growB = 0, memberX = 0, memberY = 0;
    {
      const double c = std::cos(theta), s = std::sin(theta);
      memberX = (ecx - centre.x) * c + (ecy - centre.y) * s;
      memberY = -(ecx - centre.x) * s + (ecy - centre.y) * c;
      // A footprint centre 150 mm off the footing centre along the length makes the enclosure 300
      // mm longer.
      growL = 2 * std::fabs(memberX);
      growB = 2 * std::fabs(memberY);
      length += growL;
      width += growB;
    }
    CalFooting placement;
    // Stored relative to the first column: a footprint at 30° over a column turned by 30° gives 0.
    // Tiny remainders are cleared below.
    placement.ang = static_cast<float>(theta * 180 / std::numbers::pi - baseAngle);
    if (std::fabs(placement.ang) < 0.001) placement.ang = 0;
    {
      // The centre's offset from the first member in the footing's axes.
      double ox = centre.x - base.x, oy = centre.y - base.y;
      // baseAngle plus placement.ang is the footing's own angle in the plan, so turning back by it
      // expresses the offset in the footing's axes.
      RotateOffset(ox, oy, -(baseAngle + placement.ang));
      ClassGeometory::TruncateWithTolerance(ox);
      ClassGeometory::TruncateWithTolerance(oy);
      placement.ex = static_cast<float>(ox);
      placement.ey = static_cast<float>(oy);
    }
    placement.isBGAbs = dj.isBGAbs;
    placement.dBotElevat = dj.bg;
    placement.node = node + 1;
    // The soil values of the project ("JcPara"); the record keeps the marker 99999.
    placement.fk = jc.fk;
    placement.amb = jc.amb;
    placement.amd = jc.amd;
    placement.fk_dd = jc.fk_dd;
    placement.HSoil_dd = jc.Elev_InRoom;
    double baseElevation = 0;
    m_com.GetBaseElevation(placement.isBGAbs, placement.dBotElevat, node, baseElevation);
    // The larger of the two weights per area counts, not their sum: the soil over Elev_InRoom, or
    // concrete of the least footing height hmindj, converted from mm to m.
    const double q =
        std::max<double>(jc.fSoil_GG * jc.Elev_InRoom, dj.hmindj / 1000.0 * g_CalPara.raft.dBetonVolumeWeight);

    CalFootingDef def;
    def.kind = type == 5 || type == 6 ? 9 : footingKind;
    int cornerCount = 0;
    Point corners[4];
    SizeFootingPlan(type, centre, theta, baseElevation, length, width, placement, nColumns, columns.data(), nWalls,
                    walls.data(), memberX, memberY, q, def, cornerCount, corners);
    // No load, or more than 29 m: nothing to place.
    if (def.s[0] < 1 || def.b[0] < 1 || def.s[0] > 29000 || def.b[0] > 29000) continue;
    const double memberL = static_cast<int>(length + 0.99), memberB = static_cast<int>(width + 0.99);
    ShapeFootingProfile(type, def, memberL, memberB);
    if (type == 5 || type == 6) {
      // These types become a single step of the profile's full height, so steps of 300 and 200
      // give one of 500. The unused steps are zeroed after the sum is taken.
      def.h[0] = def.h[0] + def.h[1] + def.h[2];
      def.n = 1;
      for (int k = 1; k < 5; ++k) def.s[k] = def.b[k] = def.h[k] = 0;
    }
    if (dj.nSetType == 1 && (nColumns > 1 || nWalls > 0))
      for (int k = 0; k < def.n && k < 5; ++k) {
        def.s[k] = static_cast<int>((def.s[k] + growL) / 100 + 0.98) * 100;
        def.b[k] = static_cast<int>((def.b[k] + growB) / 100 + 0.98) * 100;
      }
    SizeFootingForPunching(type, node, centre, theta, baseElevation, memberL, memberB, nColumns, columns.data(), nWalls,
                           walls.data(), cornerCount, corners, def);
    SizeFootingForShear(type, node, centre, theta, baseElevation, memberL, memberB, nColumns, columns.data(), nWalls,
                        walls.data(), cornerCount, corners, def);
    int index = 0, lid = 0;
    // Must follow the punching and shear steps, as they receive def by reference and the
    // comparison includes the step heights.
    FindOrAddFootingDefinition(def, index, lid);
    // The record refers to its definition by lid, not by table index; AutoSizeFootings later
    // translates it into a place in the result table.
    placement.kind = lid;
    CalFooting& added = AppendPlacement();
    added = placement;
    added.sequence = g_nCalFootings;
    // Further columns of a group footing are marked as belonging to it.
    if (type == 2 || type == 5)
      for (int k = 1; k < nColumns; ++k) {
        CalFooting& extra = AppendPlacement();
        extra = placement;
        extra.node = g_CalColumns[static_cast<std::size_t>(columns[static_cast<std::size_t>(k)])].node;
        // The negative value is minus the one-based node number of the footing's own record:
        // zero-based node 4 gives -5. AutoSizeFootings sees that it is not positive and leaves
        // such records without a definition.
        extra.kind = -node - 1;
      }
  }
  if (slab) FreeFsbSupport();
}

int AutoSizeFootings(int type, int footingItems, int footingDefinitions, int tieBeams, int tieBeamDefinitions,
                     clsAppDJ& placement) {
  // With a replacement installed, no model is loaded and its answer decides the result. The counts
  // are passed on unchanged.
  if (g_replacement != nullptr) {
    FootingItemCounts counts;
    counts.footingParts = footingItems;
    counts.footingDefinitions = footingDefinitions;
    counts.tieBeams = tieBeams;
    counts.tieBeamDefinitions = tieBeamDefinitions;
    return g_replacement(type, counts, placement) ? 1 : 0;
  }
  FootingDesignResults& out = GetFootingDesignResults();
  out.Clear();
  SetWorkPathBuffer();
  ClassCalData data;
  zorDAODatabase db;
  if (data.LoadCalModel(db)) {
    // The dialog's choices overwrite the project's global footing parameters for this run. The
    // copy is put back at the end of the block, so a new exit in between must restore it too.
    const FoundationDJAutoPara saved = g_CalPara.dj;
    const FootingAutoParameters& p = GetFootingAutoParameters();
    g_CalPara.dj.isBGAbs = p.elevationReference;
    g_CalPara.dj.bg = static_cast<float>(p.baseElevation);
    g_CalPara.dj.nSetType = p.centreOption;
    g_CalPara.dj.nDJType = p.baseType;
    data.AllocCalTieBeams(std::max(tieBeams, 0) + 1, std::max(tieBeamDefinitions, 0) + 1);
    // Leaves room for two records per node on top of the existing footings.
    data.AllocCalFootings(2 * std::max(g_nCalNodes, 0) + std::max(footingItems, 0) + 1, kFootingDefRoom);
    ReadDrawingTieBeamDefs();
    ReadDrawingTieBeams();
    ReadDrawingFootingDefs();
    ReadDrawingFootings();
    // The footings already in the drawing fill the front of both tables. These counts mark where
    // the records of this run begin.
    const int defsBefore = g_nCalFootingDefs, placementsBefore = g_nCalFootings;
    std::vector<int> nodes(GetPickedNodeBuffer().begin(), GetPickedNodeBuffer().end());
    std::vector<double> xs, ys;
    const int outline = placement.GetWallPolygonCount();
    if (type == 4 && outline > 0) {
      std::vector<float> fx(static_cast<std::size_t>(outline)), fy(static_cast<std::size_t>(outline));
      placement.GetWallPolygonXY(fx.data(), fy.data());
      xs.assign(fx.begin(), fx.end());
      ys.assign(fy.begin(), fy.end());
    }
    {
      ClsCal_DJ_JXW_GuiFan sizing;
      // Limits the number of combinations to the rows available in the footing tables.
      sizing.m_nCombs = std::clamp(g_nPreCalLoadCombs, 0, kFootingCombRows);
      sizing.SizeFootings(type, static_cast<int>(nodes.size()), nodes.data(), static_cast<int>(xs.size()), xs.data(),
                          ys.data());
    }
    // The table: the footing-definition group as it was, then the new definitions in order; a
    // placement's number is its definition's place in that table.
    out.definitionsBefore = std::max(footingDefinitions, 0);
    // Placeholders stand for the existing definitions so that new ones get the right numbers: with
    // 3 existing, the first new one has place 3.
    out.definitions.resize(static_cast<std::size_t>(out.definitionsBefore));
    std::vector<std::pair<int, int>> numberOfLid;  // lid, place
    for (int i = 0; i < g_nCalFootingDefs; ++i) {
      const CalFootingDef& d = g_CalFootingDefs[static_cast<std::size_t>(i)];
      if (i < defsBefore) {
        // For a definition from the drawing, the lid is its one-based place in the group, so the
        // zero-based place is one less.
        numberOfLid.emplace_back(d.lid, d.lid - 1);
        continue;
      }
      numberOfLid.emplace_back(d.lid, static_cast<int>(out.definitions.size()));
      out.definitions.push_back(DefinitionOf(d));
    }
    for (int i = placementsBefore; i < g_nCalFootings; ++i) {
      const CalFooting& f = g_CalFootings[static_cast<std::size_t>(i)];
      FootingResultPlacement r;
      r.node = f.node - 1;
      r.ex = f.ex;
      r.ey = f.ey;
      r.angleDeg = f.ang;
      r.bottomElevation = f.dBotElevat;
      r.reference = f.isBGAbs;
      // Stays -1 for the further columns of a group footing, whose kind is negative.
      r.definitionNo = -1;
      for (const auto& [lid, place] : numberOfLid)
        if (f.kind > 0 && lid == f.kind) r.definitionNo = place;
      out.placements.push_back(r);
    }
    // The tables can go now because definitions and placements have been copied into out.
    data.FreeCalFootings();
    data.FreeCalTieBeams();
    g_CalPara.dj = saved;
  }
  // Reached after a failed load as well. The results were cleared at the start, so
  // ReadFootingResults then runs with an empty set.
  data.ReleaseCalModel(db);
  return placement.ReadFootingResults() ? 1 : 0;
}
