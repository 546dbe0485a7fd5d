/*
 * Answers which piles, piers and nodes belong to a plan outline or point, cleans and trims such
 * outlines, and moves piles into a cap definition. The searches walk a member group or an id list
 * and read the block records as they stand at the call. The two collectors append to the caller's
 * list without clearing it. One list of pile ids can serve the corner cuts, the nearest-pile
 * search and the transfer into the definition. The transfer erases the pile entities, so whatever
 * needs their positions has to run before it.
 */
#include "entities/CapRegionServices.h"

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/V_qelAppColumn.h"

#include <cmath>
#include <limits>

using zorZiv::zorLine2D;
using zorZiv::zorMath;
using zorZiv::zorPoint2D;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAcuteCornerDeg = 80.0;
constexpr int kPileKindLeftOut = 8;

// Interior angle at vertex k of a counter-clockwise polygon (degrees).
double InteriorAngle(const std::vector<zorPoint2D>& pts, std::size_t k) {
  const std::size_t n = pts.size();
  const zorPoint2D& a = pts[(k + n - 1) % n];
  const zorPoint2D& v = pts[k];
  const zorPoint2D& b = pts[(k + 1) % n];
  const double ax = a.x - v.x, ay = a.y - v.y, bx = b.x - v.x, by = b.y - v.y;
  // Signed angle from v → a to v → b, negative at a convex corner. With a (0,1), v (0,0), b (1,0)
  // the cross product is -1 and the dot product 0, so atan2 gives -90° and the negation below 90°.
  double angle = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
  // Counter-clockwise: the inside lies to the left of v → b, from b round to a.
  angle = -angle;
  // A reflex corner is still negative here: -90° becomes 270°, so it can never pass for an acute
  // one.
  if (angle < 0) angle += 2 * kPi;
  return angle * 180.0 / kPi;
}

// A ring that passes a vertex twice split there into simple loops.
std::vector<std::vector<zorPoint2D>> SplitAtRepeatedVertices(const std::vector<zorPoint2D>& ring, double tol) {
  std::vector<std::vector<zorPoint2D>> loops;
  std::vector<zorPoint2D> path;
  for (const zorPoint2D& p : ring) {
    // Looks for p among the points of the open path. For the ring A B C B D the second B is found
    // at k = 1: B C leaves as a loop, the path shrinks to A, takes B again and ends as A B D.
    // Loops of two points can arise and are left to the caller to drop.
    std::size_t k = 0;
    while (k < path.size() && (std::fabs(path[k].x - p.x) > tol || std::fabs(path[k].y - p.y) > tol)) ++k;
    if (k < path.size()) {
      loops.emplace_back(path.begin() + static_cast<std::ptrdiff_t>(k), path.end());
      path.resize(k);
    }
    path.push_back(p);
  }
  loops.push_back(path);
  return loops;
}

}  // namespace

int SimplifyPolygon(std::vector<zorPoint2D>& pts) {
  int count = static_cast<int>(pts.size());
  // Refused before anything is changed; the later failures return with pts already cleaned.
  if (count > 1000) return 0;
  const double tol = zorZiv::zorUtil::GetPrecision();
  zorMath::PolygonCleanPt(pts.data(), count, 5, tol);
  // The clean-up works on the raw array and its count, so the vector has to be cut to the same
  // length.
  pts.resize(static_cast<std::size_t>(std::max(count, 0)));
  if (count >= 3 && zorMath::PolygonSelfIns(pts.data(), count, tol)) {
    // A polygon crossing itself: its loops by non-zero winding, the largest kept.
    std::vector<std::vector<zorPoint2D>> loops;
    for (const std::vector<zorPoint2D>& ring : zorMath::PolygonOp(pts, pts, 3, tol))
      for (std::vector<zorPoint2D>& loop : SplitAtRepeatedVertices(ring, tol))
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    const int largest = zorMath::PolygonMaxArea(loops);
    // No loop of three points came out; pts then still holds the cleaned outline that crosses
    // itself.
    if (largest < 0) return 0;
    pts = loops[static_cast<std::size_t>(largest)];
    count = static_cast<int>(pts.size());
    zorMath::PolygonCleanPt(pts.data(), count, 5, tol);
    pts.resize(static_cast<std::size_t>(std::max(count, 0)));
  }
  return count >= 3 ? 1 : 0;
}

void CollectPilesInRegion(const std::vector<zorPoint2D>& polygon, std::vector<w3nUniqueID>& piles, int bSkipKind8) {
  const w3nDbGroup* group = GetMemberGroup(kKindPile);
  if (group == nullptr || polygon.size() < 3) return;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* pile = BlockAs<V_qelAppPile>(id);
    if (pile == nullptr) continue;
    if (bSkipKind8) {
      // A pile whose definition cannot be resolved is not known to be of kind 8 and stays in the
      // result.
      const auto* def = BlockAs<V_ClsData_Def_Pile>(pile->rec.idDef);
      if (def != nullptr && def->kind == kPileKindLeftOut) continue;
    }
    const zorPoint2D p(pile->rec.x, pile->rec.y);
    if (zorMath::PolygonPtIn(p, polygon.data(), static_cast<int>(polygon.size()), zorZiv::zorUtil::GetPrecision()) != 0)
      piles.push_back(id);
  }
}

w3nUniqueID FindNodeAt(double x, double y, double z, double tol) {
  const w3nDbGroup* group = GetMemberGroup(kKindNode);
  if (group == nullptr) return w3nUniqueID::ERR;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* node = BlockAs<V_qelAppNode>(id);
    // The comparison is strict, so a tol of 0 finds nothing, not even a node at exactly these
    // coordinates.
    if (node != nullptr && std::fabs(node->rec.x - x) < tol && std::fabs(node->rec.y - y) < tol &&
        std::fabs(node->rec.z - z) < tol)
      return id;
  }
  return w3nUniqueID::ERR;
}

void CutAcuteCapCorners(std::vector<zorPoint2D>& outline, const std::vector<w3nUniqueID>& piles, double edge) {
  if (outline.size() < 3 || piles.empty()) return;
  std::vector<zorPoint2D> ccw = outline;
  // The angle test needs counter-clockwise order. The outline is therefore returned
  // counter-clockwise even when no corner is cut.
  if (zorMath::PolygonArea(ccw.data(), static_cast<int>(ccw.size())) < 0) std::reverse(ccw.begin(), ccw.end());
  std::vector<zorPoint2D> out;
  const std::size_t n = ccw.size();
  for (std::size_t k = 0; k < n; ++k) {
    const zorPoint2D& v = ccw[k];
    if (InteriorAngle(ccw, k) > kAcuteCornerDeg) {
      out.push_back(v);
      continue;
    }
    zorPoint2D pile;
    double nearest = std::numeric_limits<double>::max();
    for (const w3nUniqueID& id : piles)
      if (const auto* p = BlockAs<V_qelAppPile>(id)) {
        const double d = std::hypot(p->rec.x - v.x, p->rec.y - v.y);
        if (d < nearest) nearest = d, pile = zorPoint2D(p->rec.x, p->rec.y);
      }
    // The 0.5 lets a pile slightly short of the edge distance through. The second test matters for
    // an edge of 0.5 or less, where a pile exactly on the corner would lead to a division by zero
    // below.
    if (nearest < edge - 0.5 || nearest <= 0.0) {
      out.push_back(v);
      continue;
    }
    // The cut line: square to pile → corner, at the edge distance from the pile.
    const double ux = (v.x - pile.x) / nearest, uy = (v.y - pile.y) / nearest;
    // With the corner at (0,0), the pile at (300,400) and edge 400, nearest is 500, the direction
    // (-0.6,-0.8) and this point (60,80). The cut runs through it along (0.8,-0.6).
    const zorPoint2D at(pile.x + ux * edge, pile.y + uy * edge);
    const zorLine2D cut(at, zorPoint2D(at.x - uy, at.y + ux));
    // Both sides come from ccw and not from out, so a cut already made at the previous corner does
    // not alter the side measured here.
    const zorLine2D before(ccw[(k + n - 1) % n], v), after(v, ccw[(k + 1) % n]);
    zorPoint2D p1, p2;
    // Both crossings must fall on the sides themselves. A cut that would run past a neighbouring
    // corner is dropped and the corner stays whole.
    if (zorMath::LineLineIns(cut, before, p1) && zorMath::LineLineIns(cut, after, p2) &&
        zorMath::PtOnLine(p1, before) != 0 && zorMath::PtOnLine(p2, after) != 0) {
      out.push_back(p1);
      out.push_back(p2);
    } else {
      out.push_back(v);
    }
  }
  outline = out;
}

void TakePilesIntoCapDefinition(V_ClsData_Def_Dais& definition, const std::vector<w3nUniqueID>& piles,
                                const zorPoint2D& centre) {
  if (piles.empty()) return;
  // The first id decides for the whole list: if it is no pile, nothing is transferred or erased.
  const auto* first = BlockAs<V_qelAppPile>(piles.front());
  if (first == nullptr) return;
  // Taken before the loop, because the first pile's own entity is erased in its first pass.
  const w3nUniqueID idDef = first->rec.idDef;
  const double dLength = first->rec.dLength;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : piles) {
    const auto* pile = BlockAs<V_qelAppPile>(id);
    if (pile == nullptr) continue;
    V_ClsData_App_Pile rec;
    rec.idDef = idDef;
    rec.x = pile->rec.x - centre.x;
    rec.y = pile->rec.y - centre.y;
    rec.z = 0.0;
    rec.ang = pile->rec.ang;
    rec.dLength = dLength;
    definition.AddPile(rec);
    // Must stay after the last read through pile, whose block is given up here.
    db->EraseBlock(id);
  }
}

bool FindNearestPile(zorPoint2D& centre, const zorPoint2D& point, const std::vector<w3nUniqueID>& piles,
                     double& distance) {
  bool found = false;
  for (const w3nUniqueID& id : piles)
    if (const auto* p = BlockAs<V_qelAppPile>(id)) {
      const double d = std::hypot(p->rec.x - point.x, p->rec.y - point.y);
      // The caller's distance is not read until one pile has been found, so it needs no starting
      // value; without a pile it stays unchanged, as does centre.
      if (found && d >= distance) continue;
      found = true;
      distance = d;
      centre = zorPoint2D(p->rec.x, p->rec.y);
    }
  return found;
}

void CollectPiersInRegion(const std::vector<zorPoint2D>& polygon, std::vector<w3nUniqueID>& piers) {
  const w3nDbGroup* group = GetMemberGroup(kKindPier);
  if (group == nullptr || polygon.size() < 3) return;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* column = BlockAs<V_qelAppColumn>(id);
    // A null column gives a null node, so the test on node below also protects the use of column
    // after it.
    const auto* node = column != nullptr ? BlockAs<V_qelAppNode>(column->rec.idNode) : nullptr;
    if (node == nullptr || column->GetRefEntity() == nullptr) continue;
    const zorPoint2D p(node->rec.x, node->rec.y);
    if (zorMath::PolygonPtIn(p, polygon.data(), static_cast<int>(polygon.size()), zorZiv::zorUtil::GetPrecision()) != 0)
      piers.push_back(id);
  }
}
