/*
 * Turns the curves and circles delivered by the import dialog into foundation members of the
 * model. Import runs the sequence: loose curves are chained into outlines per kind, unsuitable
 * ones are filtered out, and the rest become prepared piles, borehole circles and point lists held
 * in the object. OnDraw shows this prepared data at a given point, and the Create methods add the
 * chosen insertion point to the same data. Piles have to be created before caps, because a cap is
 * built from the piles found inside its outline. Without an insertion point, definitions
 * registered on the way are removed again.
 */
#include "import/clsImportDwg.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "ops/clsEditBase.h"
#include "entities/CapRegionServices.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppPile.h"
#include "import/clsImportDwg_Region.h"
#include "ops/clsAppDais.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Module.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMeet = 1.0;  // mm within which curve ends meet
constexpr double kStepAngle = 0.5235, kArcTol = 0.00872670164;

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

std::vector<zorPoint2D> PointsOf(const zorPolyCurve2D& c) {
  std::vector<zorPoint2D> pts;
  int count = 0;
  c.GetPt(pts, count, 0, kStepAngle, kArcTol);
  // GetPt reports how many points count; a negative number gives an empty list.
  pts.resize(static_cast<std::size_t>(std::max(count, 0)));
  return pts;
}

// An open curve whose end meets its start becomes closed (the repeated end dropped).
void CloseWhenEndsMeet(zorPolyCurve2D& c) {
  // Fewer than three points are left alone. The last bulge goes with the last point, so both
  // arrays shrink together.
  if (c.closed || c.points.size() < 3 || !c.points.back().QEqual(c.points.front(), kMeet)) return;
  c.points.pop_back();
  c.bulges.pop_back();
  c.closed = true;
}

}  // namespace

// ---- outlines ----

void clsImportDwg::AppendCurveToChain(zorPolyCurve2D& a, const zorPolyCurve2D& c, bool atHead, bool reversed) {
  // Extends a by the points of c, at its head or tail. The meeting point is already in a, so the
  // walk starts at the second point: a chain A, B, C joined at the tail with C, D becomes A, B, C,
  // D, and with D, C reversed it becomes the same.
  const int n = static_cast<int>(c.points.size());
  // C's points walking away from the meeting point (its first, or its last when reversed).
  std::vector<zorPoint2D> walk;
  // With four points, the reversed walk takes indices 2, 1, 0 and the forward walk 1, 2, 3.
  for (int i = 1; i < n; ++i) walk.push_back(c.points[static_cast<std::size_t>(reversed ? n - 1 - i : i)]);
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const zorPoint2D& p = walk[i];
    // Only the last point of the walk can close the chain. When it meets the opposite end it is
    // not added, since a closed outline does not repeat its start.
    if (i + 1 == walk.size()) {
      const zorPoint2D& other = atHead ? a.points.back() : a.points.front();
      if (p.QEqual(other, kMeet)) {
        a.closed = true;
        break;
      }
    }
    if (atHead) {
      a.points.insert(a.points.begin(), p);
      a.bulges.insert(a.bulges.begin(), 0.0);
    } else {
      a.Add(p);
    }
  }
}

namespace {

// The head test, then the tail test, of the open outline a against c; true at a join.
bool JoinEnds(zorPolyCurve2D& a, const zorPolyCurve2D& c) {
  // The first pair of ends that meets decides the join. If the other pair meets as well,
  // AppendCurveToChain finds that out at its last point and closes the outline.
  if (a.points.empty() || c.points.size() < 2) return false;
  if (a.points.front().QEqual(c.points.front(), kMeet)) {
    clsImportDwg::AppendCurveToChain(a, c, true, false);
    return true;
  }
  if (a.points.front().QEqual(c.points.back(), kMeet)) {
    clsImportDwg::AppendCurveToChain(a, c, true, true);
    return true;
  }
  if (a.points.back().QEqual(c.points.front(), kMeet)) {
    clsImportDwg::AppendCurveToChain(a, c, false, false);
    return true;
  }
  if (a.points.back().QEqual(c.points.back(), kMeet)) {
    clsImportDwg::AppendCurveToChain(a, c, false, true);
    return true;
  }
  return false;
}

}  // namespace

// Adds the curve to the first open outline it touches and stops there. A curve that bridges two
// outlines therefore extends one of them; the second loop of BuildOutlines joins the pair.
bool clsImportDwg::JoinCurveToChains(const zorPolyCurve2D& curve, std::vector<zorPolyCurve2D>& outlines) {
  for (zorPolyCurve2D& a : outlines)
    if (!a.closed && JoinEnds(a, curve)) return true;
  return false;
}

bool clsImportDwg::JoinChains(zorPolyCurve2D& a, const zorPolyCurve2D& b) { return !a.closed && JoinEnds(a, b); }

void clsImportDwg::BuildOutlines(int kind, const std::vector<ImportedItem>& items, std::vector<zorPolyCurve2D>& outlines) {
  for (const ImportedItem& item : items) {
    // Only curves (shape 1) take part; circles (shape 0) are handled in MakePilesFromCircles and
    // Import.
    if (item.kind != kind || item.shape != 1) continue;
    if (JoinCurveToChains(item.curve, outlines)) continue;
    // The curve met no chain, so it starts one of its own, closed at once if its own ends meet.
    zorPolyCurve2D copy = item.curve;
    CloseWhenEndsMeet(copy);
    outlines.push_back(copy);
  }
  // A join removes outline j and gives outline i a new end, which may now meet a chain already
  // passed over. The scan therefore starts again after each join, and ends when a pass joins
  // nothing or a single outline is left. Leaving the inner loop right after the erase also keeps
  // the indices valid.
  for (bool joined = true; joined && outlines.size() >= 2;) {
    joined = false;
    for (std::size_t i = 0; i + 1 < outlines.size() && !joined; ++i) {
      if (outlines[i].closed) continue;
      for (std::size_t j = i + 1; j < outlines.size(); ++j)
        if (JoinChains(outlines[i], outlines[j])) {
          outlines.erase(outlines.begin() + static_cast<long>(j));
          joined = true;
          break;
        }
    }
  }
}

// Drops outlines whose area in square metres lies outside the limits; a limit of 0 is not applied.
// With a smallest area of 0.2, a 400 x 400 mm outline (0.16) goes and a 500 x 500 mm one (0.25)
// stays. Open outlines are not rejected here but in ToPointLists.
void clsImportDwg::FilterByArea(std::vector<zorPolyCurve2D>& outlines, double smallest, double largest) {
  outlines.erase(std::remove_if(outlines.begin(), outlines.end(),
                                [&](const zorPolyCurve2D& c) {
                                  std::vector<zorPoint2D> pts = PointsOf(c);
                                  for (zorPoint2D& p : pts) p = {p.x / 1000, p.y / 1000};
                                  // The sign of the area depends on the direction of the points,
                                  // so only its size is compared.
                                  const double area =
                                      std::fabs(zorMath::PolygonArea(pts.data(), static_cast<int>(pts.size())));
                                  return (smallest > 0 && area < smallest) || (largest > 0 && area > largest);
                                }),
                 outlines.end());
}

// Keeps closed rectangles whose area is within both limits. Unlike in FilterByArea, 0 does not
// switch a limit off: a largest area of 0 would drop every outline with an area. The points are
// cleaned and sorted in a copy, so a kept outline still has its extra points.
void clsImportDwg::FilterRectangles(std::vector<zorPolyCurve2D>& outlines, double smallest, double largest) {
  outlines.erase(std::remove_if(outlines.begin(), outlines.end(),
                                [&](const zorPolyCurve2D& c) {
                                  if (!c.closed) return true;
                                  std::vector<zorPoint2D> pts = PointsOf(c);
                                  int n = static_cast<int>(pts.size());
                                  // Points on a side do not make it less of a rectangle.
                                  zorMath::PolygonCleanPt(pts.data(), n, 5, 5.0);
                                  if (n != 4 || !zorMath::IsRectangle(pts.data(), 4, 0.01)) return true;
                                  zorMath::PolygonSort(pts.data(), n, 1, 4);
                                  for (int i = 0; i < n; ++i) pts[std::size_t(i)] = {pts[std::size_t(i)].x / 1000, pts[std::size_t(i)].y / 1000};
                                  const double area = std::fabs(zorMath::PolygonArea(pts.data(), n));
                                  return area < smallest || area > largest;
                                }),
                 outlines.end());
}

void clsImportDwg::ToPointLists(const std::vector<zorPolyCurve2D>& outlines,
                                std::vector<std::vector<zorPoint3D>>& lists) const {
  // Elevations are entered in metres and points are in millimetres: -1.5 becomes -1500. CreateCaps
  // and CreateRafts read only x and y of these points.
  const double z = m_para.dais.dBotElevat * 1000;
  for (const zorPolyCurve2D& c : outlines) {
    if (!c.closed) continue;
    const std::vector<zorPoint2D> pts = PointsOf(c);
    // An outline with too many points is left out whole, not shortened.
    if (pts.size() > static_cast<std::size_t>(kMaxImportPoints) || pts.size() < 3) continue;
    std::vector<zorPoint3D> list;
    for (const zorPoint2D& p : pts) list.emplace_back(p.x, p.y, z);
    lists.push_back(std::move(list));
  }
}

// Removes the definitions appended to the group since its count was recorded. This relies on new
// members being added at the end: with 5 recorded and 7 present, the members at index 5 and 6 go.
// A missing group, or one that has not grown, is left as it is.
void clsImportDwg::RemoveNewDefinitions(int kind, int recorded) {
  w3nDbGroup* group = GetDefinitionGroup(kind);
  if (group == nullptr || group->GetCount() <= recorded) return;
  // The ids are copied first because Remove changes the list they come from.
  const std::vector<w3nUniqueID> added(group->Members().begin() + std::max(recorded, 0), group->Members().end());
  for (const w3nUniqueID& id : added) {
    group->Remove(id);
    Db()->EraseBlock(id);
  }
}

void clsImportDwg::ImportBoreholePoints(double x, double y) {
  if (m_boreholes.empty()) return;
  std::vector<double> xs, ys;
  for (const zorCircle& c : m_boreholes) {
    xs.push_back(c.centre.x + x);
    ys.push_back(c.centre.y + y);
  }
  HMODULE module = LoadLibraryW(L"VORNDAL.dll");
  // Without the library, or without its function, no borehole points are passed on and the rest of
  // the import stands.
  if (module == nullptr) return;
  using ImportFromCAD = int (*)(int, double*, double*);
  if (auto fn = ProcAs<ImportFromCAD>(GetProcAddress(module, "ImportFromCAD")))
    fn(static_cast<int>(xs.size()), xs.data(), ys.data());
  // The function pointer is valid only while the module is loaded, so the call has to come before
  // this.
  FreeLibrary(module);
}

// ---- piles ----

w3nUniqueID clsImportDwg::PileDefinition(int kind, int size) {
  // Builds a candidate definition and looks for an equal one, so piles of the same kind, size and
  // capacities share an entry. A match deletes the candidate; otherwise the database receives it.
  // This already happens while piles are being prepared, which is why Import has to clean up when
  // no insertion point is given.
  auto* def = new V_ClsData_Def_Pile;
  def->kind = kind;
  def->B = size;
  def->F1 = m_para.pile.dVertical;
  def->F0 = m_para.pile.dHorizontal;
  def->F2 = m_para.pile.dUplift;
  def->weight = GetPileUnitWeight(kind);
  w3nUniqueID found;
  if (FindSameDefinition(kKindPile, def, found, 0) == 1) {
    delete def;
    return found;
  }
  return GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(def));
}

void clsImportDwg::MakePilesFromCircles(const std::vector<ImportedItem>& items) {
  for (const ImportedItem& item : items) {
    if (item.kind != kKindPile || item.shape != 0) continue;
    // Diameters are rounded to whole millimetres before the range test: a radius of 199.8 gives
    // 400. Both limits are inclusive.
    const int d = static_cast<int>(std::floor(2 * item.circle.radius + 0.5));
    if (d < m_para.pile.nMinD || d > m_para.pile.nMaxD) continue;
    V_ClsData_App_Pile pile;
    pile.x = item.circle.centre.x;
    pile.y = item.circle.centre.y;
    pile.z = m_para.pile.dTopElevat * 1000;
    pile.ang = 0;
    pile.idDef = PileDefinition(2, d);
    m_piles.push_back(pile);
  }
}

void clsImportDwg::MakePilesFromOutlines(int kind, const std::vector<zorPolyCurve2D>& outlines) {
  for (const zorPolyCurve2D& c : outlines) {
    if (!c.closed) continue;
    zorPoint2D centre;
    double size = 0;
    // The size means different things by code: for 2 it is used as the full width, for 3 as a
    // radius. A size of 250 thus gives a pile 250 across with code 2 and 500 across with code 3.
    const int code = c.Shape(2.0, 0.01, 0.01, 2.0, 2.0, &centre, &size);
    // Boreholes take only code 3 and skip the pile diameter range.
    if (kind == 989) {
      if (code == 3) m_boreholes.emplace_back(centre, size);
      continue;
    }
    int defKind = 0, across = 0;
    double angle = 0;
    if (code == 2) {
      across = static_cast<int>(std::floor(size + 0.5));
      defKind = 1;
      std::vector<zorPoint2D> pts = PointsOf(c);
      int n = static_cast<int>(pts.size());
      // Cleaning comes first so that the angle is measured between corners and not to a point
      // lying on a side.
      zorMath::PolygonCleanPt(pts.data(), n, 5, 5.0);
      zorMath::PolygonSort(pts.data(), n, 1, 4);
      if (n >= 2) angle = pts[0].RadianTo(pts[1]);
    } else if (code == 3) {
      across = static_cast<int>(std::floor(2 * size + 0.5));
      defKind = 2;
    } else {
      continue;
    }
    if (across < m_para.pile.nMinD || across > m_para.pile.nMaxD) continue;
    V_ClsData_App_Pile pile;
    pile.x = centre.x;
    pile.y = centre.y;
    pile.z = m_para.pile.dTopElevat * 1000;
    pile.ang = angle;
    pile.idDef = PileDefinition(defKind, across);
    m_piles.push_back(pile);
  }
}

void clsImportDwg::CreatePiles(double x, double y) {
  SetCurrentLayerByKind(kKindPile);
  // The prepared piles keep their drawing coordinates; the shift is applied to the copy in the new
  // entity. The length set here is the one CreateCap later reads from the first pile it finds.
  for (const V_ClsData_App_Pile& prepared : m_piles) {
    auto* pile = new V_qelAppPile;
    pile->rec = prepared;
    pile->rec.x += x;
    pile->rec.y += y;
    pile->rec.dLength = m_para.pile.dLength;
    w3nUniqueID id;
    AddEntityByKind(kKindPile, pile, id, 1);
  }
}

// ---- pile caps ----

double clsImportDwg::RegulariseCapShape(V_ClsData_Def_Dais& def, double tol) {
  // Recognises a regular shape in a polygon cap and returns the angle of its first side in
  // radians. Sides equal within tol set ns to the corner count. This is tested before the
  // diagonals, so a square gets 4, while a 2000 x 1000 rectangle, with both diagonals about 2236,
  // gets 2. Any other outline keeps its ns and returns 0.
  if (def.ns == 0 || def.ns == 2) return 0;
  const int n = std::abs(def.ns);
  if (n <= 2 || def.outline[0].size() < static_cast<std::size_t>(n)) return 0;
  std::vector<zorPoint2D> p;
  for (int i = 0; i < n; ++i) p.emplace_back(def.outline[0][std::size_t(i)].x, def.outline[0][std::size_t(i)].y);
  auto side = [&](int i) { return p[std::size_t(i)].DistanceTo(p[std::size_t((i + 1) % n)]); };
  bool regular = true;
  for (int i = 1; i < n; ++i) regular = regular && std::fabs(side(i) - side(0)) <= tol;
  int shape = 0;
  if (regular) shape = n;
  else if (n == 4 && std::fabs(p[0].DistanceTo(p[2]) - p[1].DistanceTo(p[3])) < 2 * tol) shape = 2;
  else return 0;
  double angle = p[0].RadianTo(p[1]);
  // Brings the angle down to at most pi: 6.2 becomes about -0.083.
  if (angle > 3.14159265358979323846) angle -= 2 * 3.14159265358979323846;
  def.ns = shape;
  // With the rotation taken out of the definition, caps that differ only in direction can share
  // one; the returned angle goes to the placed cap instead.
  if (std::fabs(angle) > 0.01) def.RotateBy(-angle);
  return angle;
}

// Returns 1 when the cap was handed over for placing, -1 without piles inside, -2 with too many,
// and 0 when fewer than three corners remain or no node is found. These exits come before the
// definition and the cap are allocated, so they have nothing to release. The outline is a copy
// that the steps below may change freely.
int clsImportDwg::CreateCap(std::vector<zorPoint2D> outline, double bottomElevation, int reference, int step1Height) {
  std::vector<w3nUniqueID> piles;
  CollectPilesInRegion(outline, piles, 0);
  if (piles.empty()) return -1;
  if (static_cast<int>(piles.size()) > kMaxImportCapPiles) return -2;
  int n = static_cast<int>(outline.size());
  zorMath::AnticlockPt(outline.data(), n);
  const auto* first = BlockAs<V_qelAppPile>(piles.front());
  // The first pile's length stands for the whole cap; 0 if that pile cannot be read.
  const double length = first != nullptr ? first->rec.dLength : 0.0;
  zorMath::CleanMidPt(outline.data(), n, 1, 5);
  outline.resize(static_cast<std::size_t>(n));
  if (n < 3) return 0;
  const zorPoint2D c = zorMath::PolygonCenter(outline.data(), n);
  const w3nUniqueID nodeId = FindNearestNode(c);
  const auto* node = BlockAs<V_qelAppNode>(nodeId);
  if (node == nullptr) return 0;

  auto* def = new V_ClsData_Def_Dais;
  def->ns = -n;
  def->means = 10;
  def->nstep = 1;
  def->npile = static_cast<int>(piles.size());
  def->H = {step1Height, 0, 0};
  def->ecx = def->ecy = 0;
  TakePilesIntoCapDefinition(*def, piles, c);
  def->outline[0].clear();
  // Corners are stored relative to the centre, and the cap stores the centre relative to the node.
  // With the centre at (5000, 3000) and the node at (4800, 3000), a corner at (5600, 3400) is
  // stored as (600, 400) and the eccentricity is (200, 0).
  for (const zorPoint2D& p : outline) def->outline[0].emplace_back(p.x - c.x, p.y - c.y, 0.0);
  // Has to run after the outline is filled and before the search below, which should compare the
  // regularised form.
  const double angle = RegulariseCapShape(*def, 5.0);
  w3nUniqueID defId;
  // An equal definition makes the new one superfluous; otherwise the database receives it.
  if (FindSameDefinition(kKindDais, def, defId, 1) == 1) delete def;
  else defId = GetDefinitionGroup(kKindDais, true)->Append(Db()->AddBlock(def));

  auto* cap = new V_qelAppDais;
  V_ClsData_App_Dais& r = cap->rec;
  r.idDef = defId;
  r.ex = c.x - node->rec.x;
  r.ey = c.y - node->rec.y;
  r.ang = angle;
  r.nMarkCho = 0;
  r.idaispilelen = length;
  r.dBotElevat = bottomElevation;
  r.isBGAbs = reference;
  r.padd = r.fk = r.amb = r.amd = r.fk_dd = r.hsoil_dd = kProjectValue;
  clsAppDais placement;
  placement.SetMode(clsAppDais::kModePolygon);
  placement.AddCapToModel(cap, nodeId);
  return 1;
}

void clsImportDwg::CreateCaps(double x, double y) {
  // The piles must already stand in the drawing, shifted by the same x and y, or CreateCap finds
  // none. Its result is not used: an outline that gives no cap is passed over and the next one
  // follows.
  for (const std::vector<zorPoint3D>& list : m_capPts) {
    if (list.size() > static_cast<std::size_t>(kMaxImportPoints)) continue;
    std::vector<zorPoint2D> pts;
    for (const zorPoint3D& p : list) pts.emplace_back(p.x + x, p.y + y);
    CreateCap(pts, m_para.dais.dBotElevat, m_para.dais.isBGAbs, m_para.dais.nStep1H);
  }
}

// ---- rafts ----

void clsImportDwg::CreateRafts(double x, double y) {
  // Import sorted the outlines by falling area, so a surrounding raft is placed before the smaller
  // areas inside it.
  for (const std::vector<zorPoint3D>& list : m_raftPts) {
    if (list.size() > static_cast<std::size_t>(kMaxImportPoints)) continue;
    std::vector<zorPoint2D> pts;
    for (const zorPoint3D& p : list) pts.emplace_back(p.x / 1000, p.y / 1000);
    // The area is checked in square metres: 800 x 1000 mm is 0.8 and is skipped. The shift does
    // not affect it, so it is added afterwards.
    if (std::fabs(zorMath::PolygonArea(pts.data(), static_cast<int>(pts.size()))) < 1.0) continue;
    pts.clear();
    for (const zorPoint3D& p : list) pts.emplace_back(p.x + x, p.y + y);
    int n = static_cast<int>(pts.size());
    zorMath::PolygonCleanPt(pts.data(), n, 5, 5.0);
    pts.resize(static_cast<std::size_t>(std::max(n, 0)));
    if (n < 3) continue;
    V_ClsData_RaftSlab record;
    record.nCeng = 0;
    record.nMainRaftId = -1;
    record.thick = m_para.raft.nThick;
    record.BotElevat = m_para.raft.dBotElevat;
    record.isBGAbs = m_para.raft.isBGAbs;
    record.fk = record.amb = record.padd_os = kProjectValue;
    record.amd = 0;
    // Captures record by reference, so the nDire set further down reaches the entity. Every call
    // makes a new entity and its own copies of the points and count, so a second attempt starts
    // from unchanged input.
    auto place = [&](int mode, int merge) {
      auto* entity = new V_qelAppRaft;
      entity->rec = record;
      entity->rec.corners.clear();
      std::vector<zorPoint2D> outline = pts;
      int count = n;
      entity->SetOutlinePoints(outline);
      SetMode(mode);
      return ApplyRaftRegion(entity, outline, count, 0, merge);
    };
    if (m_para.raft.nRecognise == 1) {
      place(kModeRaftMain, 0);
      continue;
    }
    record.nDire = m_para.raft.nDire;
    // Each outline is first tried as a thickened area; a result of 0 places it as a main raft
    // instead, this time with merging on.
    if (place(kModeRaftThick, 0) == 0) place(kModeRaftMain, 1);
  }
}

void clsImportDwg::CreateFootingsAndPiers(double x, double y) {
  // Shifts a copy, leaving the prepared lists in drawing coordinates.
  auto shifted = [x, y](const std::vector<std::vector<zorPoint3D>>& lists) {
    std::vector<std::vector<zorPoint3D>> out = lists;
    for (auto& list : out)
      for (zorPoint3D& p : list) p.x += x, p.y += y;
    return out;
  };
  if (!m_djPts.empty()) {
    clsImportDwg_DJ footings;
    footings.Import(shifted(m_djPts), m_para.dj);
  }
  if (!m_zdPts.empty()) {
    clsImportDwg_ZD piers;
    piers.Import(shifted(m_zdPts), m_para.zd);
  }
}

// ---- the run ----

void clsImportDwg::OnDraw(w3nDrawContext* view, const w3nPoint3d& point) {
  if (view == nullptr) return;
  // The anchor is taken from the first draw only; later calls keep it.
  if (m_bFirstDraw) {
    m_ptAnchor = zorPoint3D(point.x, point.y, point.z);
    m_bFirstDraw = 0;
  }
  std::wstring name;
  auto colour = [&](int kind) {
    std::uint32_t c = 0xFFFFFF;
    MemberKindLayerInfo(kind, name, c);
    // The lowest byte is passed first: 0xFF8040 gives 64, 128, 255. White applies if the lookup
    // sets no colour.
    view->SetColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
  };
  colour(kKindPile);
  // Piles are drawn with a fixed radius of 100, whatever their size; boreholes further down use
  // their own.
  for (const V_ClsData_App_Pile& p : m_piles) view->Circle(p.x + point.x, p.y + point.y, 100);
  const std::pair<const std::vector<std::vector<zorPoint3D>>*, int> lists[] = {
      {&m_capPts, kKindDais}, {&m_raftPts, kKindRaft}, {&m_djPts, kKindDJ}, {&m_zdPts, kKindColumn}};
  for (const auto& [pointLists, kind] : lists) {
    if (pointLists->empty()) continue;
    colour(kind);
    for (const std::vector<zorPoint3D>& list : *pointLists) {
      std::vector<double> xy;
      for (const zorPoint3D& p : list) {
        xy.push_back(p.x + point.x);
        xy.push_back(p.y + point.y);
      }
      view->Polyline(xy, true);
    }
  }
  colour(989);
  for (const zorCircle& c : m_boreholes) view->Circle(c.centre.x + point.x, c.centre.y + point.y, c.radius);
}

void clsImportDwg::Import() {
  // Counted before anything is prepared, because these numbers tell RemoveNewDefinitions which
  // definitions are new.
  const int pileDefs = GetGroupCount(kKindPile, 1), capDefs = GetGroupCount(kKindDais, 1),
            footingDefs = GetGroupCount(kKindDJ, 1), pierDefs = GetGroupCount(kKindPier, 1);
  std::vector<ImportedItem> items;
  const bool ok = RunImportDwgDialog(m_para, items);
  // Opened after the dialog has closed, and held until the function returns.
  EditBracket bracket;
  if (ok && !items.empty()) {
    std::vector<zorPolyCurve2D> pileOutlines, boreholeOutlines;
    BuildOutlines(kKindPile, items, pileOutlines);
    BuildOutlines(989, items, boreholeOutlines);
    BuildOutlines(kKindDais, items, m_capOutlines);
    BuildOutlines(kKindRaft, items, m_raftOutlines);
    BuildOutlines(kKindDJ, items, m_djOutlines);
    BuildOutlines(kKindPier, items, m_zdOutlines);
    MakePilesFromCircles(items);
    for (const ImportedItem& item : items) {
      if (item.shape != 0) continue;
      if (item.kind == 989) m_boreholes.push_back(item.circle);
      // A raft circle becomes a closed polygon of straight sides, so it passes through the same
      // filter and sorting as drawn outlines. It has to be added before FilterByArea: a radius of
      // 500 mm gives about 0.78 square metres and is dropped there.
      if (item.kind == kKindRaft) {
        std::vector<zorPoint2D> pts;
        item.circle.GetPoly(36, pts, 0.0);
        zorPolyCurve2D c;
        c.SetData(pts, std::vector<double>(pts.size(), 0.0), true);
        m_raftOutlines.push_back(c);
      }
    }
    MakePilesFromOutlines(kKindPile, pileOutlines);
    MakePilesFromOutlines(989, boreholeOutlines);
    FilterByArea(m_raftOutlines, 1.0, 0.0);
    FilterByArea(m_capOutlines, 0.2, 0.0);
    FilterRectangles(m_djOutlines, 0.2, 400.0);
    FilterRectangles(m_zdOutlines, 0.2, 400.0);
    // Largest first, as CreateRafts needs it; equal areas keep their order.
    std::stable_sort(m_raftOutlines.begin(), m_raftOutlines.end(), [](const zorPolyCurve2D& a, const zorPolyCurve2D& b) {
      auto area = [](const zorPolyCurve2D& c) {
        const std::vector<zorPoint2D> pts = PointsOf(c);
        return std::fabs(zorMath::PolygonArea(pts.data(), static_cast<int>(pts.size())));
      };
      return area(a) > area(b);
    });
    ToPointLists(m_capOutlines, m_capPts);
    ToPointLists(m_raftOutlines, m_raftPts);
    ToPointLists(m_djOutlines, m_djPts);
    ToPointLists(m_zdOutlines, m_zdPts);
    double x = 0, y = 0;
    // Passing this object lets the preview be drawn while the point is chosen. Model members are
    // created only after a normal result.
    if (w3nInterfaceMgr::GetSCPoint(x, y, this, Say(L"输入插入点", L"Insertion point"), 0) == W3N_RT_NORMAL) {
      CreatePiles(x, y);
      CreateCaps(x, y);
      CreateRafts(x, y);
      CreateFootingsAndPiers(x, y);
      ImportBoreholePoints(x, y);
    } else {
      // Piles registered their definitions during preparation although none was placed. Groups
      // that have not grown are untouched.
      RemoveNewDefinitions(kKindPile, pileDefs);
      RemoveNewDefinitions(kKindDais, capDefs);
      RemoveNewDefinitions(kKindDJ, footingDefs);
      RemoveNewDefinitions(kKindPier, pierDefs);
    }
  }
  w3nInterfaceMgr::ClearTempData();
}

void ImportPileCommand() {
  clsImportDwg run;
  run.Import();
}

void ImportPileCommandEx(std::uint64_t, std::int64_t) {
  // The flag is raised for this one run and set to 0 afterwards, whatever it was before; both
  // arguments are ignored.
  g_bGeologyMode = 1;
  ImportPileCommand();
  g_bGeologyMode = 0;
}
