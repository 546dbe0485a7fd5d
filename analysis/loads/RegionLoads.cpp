// Loads of the load cases tied to foundation regions, summed inside plan polygons and combined.
#include "loads/RegionLoads.h"

#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolygon2d.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "winapi/Threads.h"
#include "loads/LoadTotals.h"
#include "fea/PlateLoadSumsInternal.h"
#include "fea/PlateLoadSums.h"
#include "checks/RegionLoadListing.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "session/ProjectFiles.h"
#include "model/PlanLoadGeometry.h"
#include "model/RunContext.h"

namespace {

// Plain numbers, the +5000 marks and the negative group marks must all stay at or below this
// value, so that one comparison tells whether a load is still free to be claimed.
constexpr int kUnassigned = 99998;  // region numbers above this are not yet assigned
using plateloads::At;
using plateloads::CaseAt;
using plateloads::kZeroCoff;
using plateloads::Inside;
using plateloads::IsWeightCase;
using plateloads::PlatesInPolygon;
using plateloads::SumPlates;

// Goes from a grid node to its finite-element point in the model's own mesh. A missing node or
// node entry gives null, so callers can pass an unchecked lookup result straight in.
const CFeaPoint* FeaPointOf(const CBaseModel& m, const CZivNode* node) {
  if (node == nullptr || node->GetElemOnNode() == nullptr) return nullptr;
  return At(m.m_aFeaPoint, node->GetElemOnNode()->m_nFeaPoint);
}

// The same walk into the mesh of the separate fsb model, which may be absent. The index comes from
// m_nFsbFeaPoint, not m_nFeaPoint, because the two meshes number their points independently.
const CFeaPoint* FsbPointOf(const CFsbModel* fsb, const CZivNode* node) {
  if (node == nullptr || node->GetElemOnNode() == nullptr || fsb == nullptr) return nullptr;
  return At(fsb->m_aFeaPoint, node->GetElemOnNode()->m_nFsbFeaPoint);
}

// Null means that no base map exists or that the line has no entry in it. Callers must then fall
// back on the geometry of the line's ends or skip the element test.
const CLineElemList* LineElems(const CBaseModel& m, int line) {
  return m.m_pBaseMap != nullptr ? m.m_pBaseMap->FindLineElems(line) : nullptr;
}

// Shears or moments (x, y) of a point load from its local axes into plan axes (turned by −angle).
void PointToPlan(double angle, double x, double y, double& gx, double& gy) {
  // An angle this close to zero copies the pair unchanged, which keeps unrotated loads free of
  // rounding.
  if (std::fabs(angle) < 1e-6) {
    gx = x;
    gy = y;
    return;
  }
  // The angle is in radians. With an angle of π/2, c is 0 and s is −1, so a local pair (10, 0)
  // becomes (0, 10) in plan.
  const double c = std::cos(-angle), s = std::sin(-angle);
  gx = c * x + s * y;
  gy = c * y - s * x;
}

// Line-axis pair (a1 along the right normal, a2 along the line) of a line load into plan axes:
// X = s·a1 + c·a2, Y = −c·a1 + s·a2 with (c, s) the line's direction.
void LineToPlan(const geLine2d& line, double a1, double a2, double& x, double& y) {
  double a[4];
  GetLineAxes(line, a);  // (s, −c, c, s)
  // For a line running along +X, c is 1 and s is 0, so a1 = 3 and a2 = 5 give X = 5 and Y = −3.
  // Reversing the line's direction therefore flips the sign of both results.
  x = a[0] * a1 + a[2] * a2;
  y = a[1] * a1 + a[3] * a2;
}

// Bit 0 of nFlags decides whether the load takes its own factor; without it the load counts in
// full. The sums below must multiply by this themselves, because dN and the shears are stored
// unfactored.
double LineFactor(const CBaseModel& m, const CLineLoad& l) { return (l.nFlags & 1) != 0 ? l.GetLoadPointFactor(m) : 1.0; }

double PointFactor(const CBaseModel& m, const CPointLoad& p) {
  return (p.nFlags & 1) != 0 ? GetLoadPointFactor(m, &p) : 1.0;
}

// Length in mm along the member's true axis. A curved member is measured on its arc, since its
// chord would come out too short.
double AxisLength(const CBaseEle& e) {
  if (e.m_bArc != 0) return e.m_arc.Length();
  return e.m_line.Length();
}


// Soil cover of a strip footing per metre: its width (mm) times its soil weight per m², kN/m.
double StripSoilPerMetre(const CBaseModel& m, const CTiaoji& t) {
  // A strip whose definition is not found adds no soil. With a width of 600 mm and 20 kN/m² of
  // soil the result is 12 kN/m.
  const CTiaojiDef* def = At(m.m_aTiaojiDef, t.m_nDef);
  return def != nullptr ? def->b * 0.001 * t.m_dSoilG : 0.0;
}

// Metres of a line load that fall inside the polygon: through its finite elements when the line is mapped
// (each unflagged element whose mid-point is inside takes line length / total element length of its own
// length), else the whole line when both ends are inside.
double LineShareInside(const CBaseModel& m, const CLineLoad& l, const gePolygon2d& poly, const geRect2d& box) {
  // Scaling by line length over element length makes the shares add up to the whole line even
  // where flagged elements leave gaps. A 6000 mm line with 5000 mm of unflagged elements, 4000 mm
  // of them inside, gives 6000 / 5000 × 4000 × 0.001 = 4.8 m.
  const double len = l.line.Length();
  if (const CLineElemList* elems = LineElems(m, l.nLine)) {
    double total = 0.0;
    for (const CLineElem& e : *elems)
      if (e.bExclude == 0) total += e.dLength;
    // A mapped line whose elements are all flagged or have no length carries nothing here. It does
    // not drop to the end-point test, and the division below is kept from a zero divisor.
    if (total < 1e-6) return 0.0;
    double share = 0.0;
    for (const CLineElem& e : *elems)
      if (e.bExclude == 0 && Inside(poly, box, e.ptMid)) share += len / total * e.dLength * 0.001;
    return share;
  }
  // Without elements there is no partial share: a line with one end outside counts as 0 m.
  return Inside(poly, box, l.line.Point1()) && Inside(poly, box, l.line.Point2()) ? len * 0.001 : 0.0;
}

// Running totals in plan axes. AddPoint and AddLine add to them, so one instance can collect a
// whole load case; mx and my stay 0 unless the caller asks for moments.
struct Forces {
  double n = 0.0, qx = 0.0, qy = 0.0, mx = 0.0, my = 0.0;
};

// The factor k multiplies the vertical force and both shears. The moments are added just as
// GetGlobalMoment returns them, already in plan axes, so they are not turned or multiplied again
// here.
void AddPoint(const CBaseModel& m, const CPointLoad& p, Forces& f, bool moments) {
  if (p.IsZero()) return;
  const double k = PointFactor(m, p);
  double qx, qy;
  PointToPlan(p.dAngle, p.dQx, p.dQy, qx, qy);
  f.n += p.dN * k;
  f.qx += qx * k;
  f.qy += qy * k;
  if (moments) {
    double mx, my;
    p.GetGlobalMoment(m, mx, my, 1);
    f.mx += mx;
    f.my += my;
  }
}

// The load values are per metre, and metres is the length that counts: the share inside a polygon
// or the full line. A load of 20 kN/m with k = 1 over 4.8 m adds 96 kN.
void AddLine(const CBaseModel& m, const CLineLoad& l, double metres, Forces& f, bool moments) {
  if (l.IsZero() || metres == 0.0) return;
  const double k = LineFactor(m, l);
  double qx, qy;
  LineToPlan(l.line, l.dQx, l.dQy, qx, qy);
  f.n += l.dN * k * metres;
  f.qx += qx * k * metres;
  f.qy += qy * k * metres;
  if (moments) {
    double mx, my;
    LineToPlan(l.line, l.dMx, l.dMy, mx, my);
    f.mx += mx * k * metres;
    f.my += my * k * metres;
  }
}

// Self weight (soil = false) or soil cover (soil = true) of the isolated footings and pile caps standing
// inside the polygon without plates of their own, and of the strip footings on lines inside it.
double MemberWeightsInPolygon(const CBaseModel& m, const gePolygon2d& poly, bool soil) {
  // Footings and caps that have plates are passed over because the plate sums already hold their
  // weight; counting them here as well would double it. Areas are in mm², hence the factor 1e-6.
  const geRect2d box = poly.RectBound();
  double sum = 0.0;
  // A footing or cap stands where its grid node is (its reference point without one).
  const auto at = [&m](const CBaseEle& e, int node) {
    const CZivNode* n = At(m.m_aZivNode, node);
    return n != nullptr ? n->GetPos().To2d() : e.m_pt;
  };
  for (const CDuji* d : m.m_aDuji) {
    if (d == nullptr || d->m_aPlate.GetSize() > 0 || !Inside(poly, box, at(*d, d->m_nNode))) continue;
    sum += soil ? d->m_poly.Area() * 1e-6 * m.SoilCoverWeight(d->m_nSoilGDef, d->m_dSoilG) : d->m_dSelfWeight;
  }
  for (const CDais* d : m.m_aDais) {
    if (d == nullptr || d->m_aPlate.GetSize() > 0 || !Inside(poly, box, at(*d, d->m_nZivNode))) continue;
    sum += soil ? d->m_poly.Area() * 1e-6 * m.SoilCoverWeight(d->m_nSoilGDef, d->m_dSoilG) : d->m_dSelfWeight;
  }
  for (const CZivLine* g : m.m_aZivLine) {
    if (g == nullptr || g->GetElemOnGrid() == nullptr) continue;
    const CTiaoji* t = At(m.m_aTiaoji, g->GetElemOnGrid()->m_nTiaoji);
    if (t == nullptr) continue;
    // A strip footing counts in full when both ends of its grid line are inside and not at all
    // otherwise, so one that crosses the polygon's edge adds nothing.
    const geLine2d& l = g->GetLine2d();
    if (Inside(poly, box, l.Point1()) && Inside(poly, box, l.Point2()))
      sum += (soil ? StripSoilPerMetre(m, *t) : t->m_dSelfWeight) * g->GetLine2d().Length() * 0.001;
  }
  return sum;
}

}  // namespace

// A null polygon means the whole model: the box is then a placeholder, and the null test
// short-circuits before it is read. Inside a polygon, each beam element counts whole or not at all
// by its reference point, which follows the outline more closely than testing entire beams.
double SumFeaBeamSelfWeight(const CBaseModel& m, const gePolygon2d* poly) {
  const geRect2d box = poly != nullptr ? poly->RectBound() : geRect2d();
  double sum = 0.0;
  for (const CDiliang* d : m.m_aDiliang) {
    if (d == nullptr) continue;
    for (int b : d->m_aFeaBeam) {
      const CFeaBeam* e = At(m.m_aFeaBeam, b);
      if (e != nullptr && (poly == nullptr || Inside(*poly, box, e->m_pt))) sum += d->m_dSelfWeight * e->m_dLength * 0.001;
    }
  }
  return sum;
}

// Gives each unclaimed load a region number in two passes, first by polygon and then by
// foundation-beam group. The first claim stands, because claimed loads are skipped afterwards, so
// the order of m_aZivPoly decides where outlines overlap. Calling it again changes just those
// loads that are still unassigned. The region sums further down compare nRegion with the polygon's
// number and therefore depend on this having run.
void AssignPointLoadsToRegions(CBaseModel& m, const CFsbModel* fsb) {
  const auto fsbRegion = [fsb](const CZivNode* node, int number) {
    const CFeaPoint* q = FsbPointOf(fsb, node);
    return q != nullptr && q->m_nRegion == number;
  };
  for (int ip = 0; ip < m.m_aZivPoly.GetSize(); ++ip) {
    const CZivPoly* poly = m.m_aZivPoly[ip];
    if (poly == nullptr || poly->m_bFsb != 0) continue;
    // A polygon without an index of its own is numbered by its place in the array.
    const int number = poly->m_nIndex >= 0 ? poly->m_nIndex : ip;
    const gePolygon2d& outline = poly->m_poly;
    for (CLoad* lc : m.m_aLoad) {
      if (lc == nullptr) continue;
      for (CPointLoad* p : lc->m_aPointLoad2) {
        if (p == nullptr || p->nRegion <= kUnassigned) continue;
        // Lying inside the outline outranks the mesh. The node's mesh point is consulted only for
        // a load outside it, such as one at a node whose point was still meshed into this region.
        if (outline.PtIn(p->pt)) {
          p->nRegion = number;
          continue;
        }
        const CZivNode* node = At(m.m_aZivNode, p->nNode);
        if (const CFeaPoint* fe = FeaPointOf(m, node)) {
          if (fe->m_nRegion == number) p->nRegion = number;
        } else if (fsbRegion(node, number)) {
          // The offset tells a load reached through the fsb mesh from one in the region proper:
          // region 3 gives 5003. Sums that look for region 3 by equality then leave it out.
          p->nRegion = number + 5000;
        }
      }
      for (CPointLoad* p : lc->m_aPointLoad3) {
        if (p == nullptr || p->nRegion <= kUnassigned) continue;
        if (outline.PtIn(p->pt)) {
          p->nRegion = number;
          continue;
        }
        const CZivNode* node = At(m.m_aZivNode, p->nNode);
        const CFeaPoint* fe = FeaPointOf(m, node);
        if (fe != nullptr && fe->m_nRegion == number) p->nRegion = number;
        // In this list the fsb test also runs when the node has a point in the model's own mesh,
        // and its +5000 mark replaces a plain number set just above.
        if (fsbRegion(node, number)) p->nRegion = number + 5000;
      }
      for (CLineLoadArray* list : {&lc->m_aLineLoad2, &lc->m_aLineLoad3}) {
        for (CLineLoad* l : *list) {
          if (l == nullptr || l->nRegion <= kUnassigned) continue;
          // One end inside is enough to claim a line load, whereas the polygon sums want both ends
          // or the elements. The number says where the line belongs, not how much of it lies
          // inside.
          if (outline.PtIn(l->line.Point1()) || outline.PtIn(l->line.Point2())) {
            l->nRegion = number;
            continue;
          }
          // A line with both ends outside can still cross the region, so one unflagged element
          // with the region's number is enough to claim it.
          if (const CLineElemList* elems = LineElems(m, l->nLine)) {
            for (const CLineElem& e : *elems) {
              if (e.bExclude == 0 && e.nRegion == number) {
                l->nRegion = number;
                break;
              }
            }
          }
        }
      }
    }
  }

  // Loads left over at a foundation-beam group take the complement of the group's number; the group's
  // nodes and lines are those of its beams' grid lines.
  for (int g = 0; g < m.m_aDiliangGroup.GetSize(); ++g) {
    // This pass must come after the polygons, because it takes whatever is still unassigned; run
    // first, it would take loads away from the regions.
    const CDiliangGroup* group = m.m_aDiliangGroup[g];
    if (group == nullptr) continue;
    std::vector<int> nodes, lines;
    for (int b : group->m_aDiliang) {
      const CDiliang* beam = At(m.m_aDiliang, b);
      const CZivLine* line = beam != nullptr ? At(m.m_aZivLine, beam->ngrid) : nullptr;
      if (line == nullptr) continue;
      lines.push_back(beam->ngrid);
      for (int n : {line->GetBgZivNode(), line->GetEdZivNode()}) {
        // Neighbouring beams share end nodes, so each node is listed once.
        bool known = false;
        for (int k : nodes) known = known || k == n;
        if (!known) nodes.push_back(n);
      }
    }
    const auto holds = [](const std::vector<int>& list, int v) {
      for (int k : list)
        if (k == v) return true;
      return false;
    };
    // The complement is negative for every group, group 0 giving −1 and group 2 giving −3, so it
    // cannot be confused with a region number, which is 0 or more.
    const int mark = ~g;
    for (CLoad* lc : m.m_aLoad) {
      if (lc == nullptr) continue;
      // The first list is addressed by node number, one load per node. The third list is searched
      // by nNode instead, so several loads at the same node are all marked.
      for (int n : nodes) {
        CPointLoad* p = At(lc->m_aPointLoad2, n);
        if (p != nullptr && p->nRegion > kUnassigned) p->nRegion = mark;
      }
      for (int line : lines) {
        CLineLoad* l = lc->FindLineLoad(line);
        if (l != nullptr && l->nRegion > kUnassigned) l->nRegion = mark;
      }
      for (CPointLoad* p : lc->m_aPointLoad3)
        if (p != nullptr && p->nRegion > kUnassigned && holds(nodes, p->nNode)) p->nRegion = mark;
      for (CLineLoad* l : lc->m_aLineLoad3)
        if (l != nullptr && l->nRegion > kUnassigned && holds(lines, l->nLine)) l->nRegion = mark;
    }
  }
}

// Turns the vertical force at a node that has walls but no column into a uniform load on those
// walls. Just dN moves; shears and moments stay with the point load. A second run adds nothing,
// because the node's force is 0 after the first.
void SpreadPmNodeLoadToWalls(CBaseModel& m) {
  // Finds the first grid line that carries the wall, or −1 when there is none, since line loads
  // are looked up by grid line and not by wall.
  const auto wallLine = [&m](int wall) -> int {
    for (const CZivLine* g : m.m_aZivLine)
      if (g != nullptr && g->GetElemOnGrid() != nullptr && g->GetElemOnGrid()->m_nWall == wall) return g->GetIndex();
    return -1;
  };
  for (CLoad* lc : m.m_aLoad) {
    if (lc == nullptr || (lc->nType != 109 && lc->nType != 110 && lc->nType != 114)) continue;
    for (CPointLoad* p : lc->m_aPointLoad2) {
      const CZivNode* node = p != nullptr ? At(m.m_aZivNode, p->nNode) : nullptr;
      if (node == nullptr || node->GetElemOnNode() == nullptr) continue;
      const CElemOnNode& e = *node->GetElemOnNode();
      // A column at the node takes the load itself, and without walls there is nothing to spread
      // it over.
      if (e.m_nColumn >= 0 || e.m_aWall.GetSize() == 0) continue;
      double length = 0.0;
      std::vector<CLineLoad*> targets;
      for (int w : e.m_aWall) {
        const CShearWall* wall = At(m.m_aShearWall, w);
        if (wall == nullptr) continue;
        length += AxisLength(*wall);
        targets.push_back(lc->FindLineLoad(wallLine(w)));
      }
      // A wall without a line load to take its share keeps the load at the node.
      bool complete = length * 0.001 > 1e-9 && !targets.empty();
      // All or nothing: if one wall had no line load, its part of the force would vanish once the
      // node's force is cleared.
      for (CLineLoad* l : targets) complete = complete && l != nullptr;
      if (!complete) continue;
      // Dividing by the total length gives every wall the same load per metre and so a share in
      // proportion to its length. 300 kN on walls of 2 m and 4 m gives 50 kN/m, that is 100 kN and
      // 200 kN.
      const double q = p->dN / (length * 0.001);
      for (CLineLoad* l : targets) l->dN += q;
      // Cleared because the walls now carry it; left in place, the force would be counted twice in
      // every later sum.
      p->dN = 0.0;
    }
  }
}

void SumCaseLoadInPolygon(const CBaseModel& model, const gePolygon2d& poly, int caseIndex, double& n, double& qx,
                          double& qy, int bits, int scale) {
  // The plate list found here is dropped on return. A caller summing several cases over one
  // polygon should use the other overload and hand the same list back, as the raft pressure does.
  PolygonPlates inside;
  SumCaseLoadInPolygon(model, poly, caseIndex, n, qx, qy, bits, scale, inside);
}

// Sums one load case inside the polygon, with bits choosing the kinds of load. The plates found
// are kept in inside, and a filled list is reused without checking whose it is, so it must belong
// to the same model and polygon.
void SumCaseLoadInPolygon(const CBaseModel& model, const gePolygon2d& poly, int caseIndex, double& n, double& qx,
                          double& qy, int bits, int scale, PolygonPlates& inside) {
  // Cleared before the case is looked up, so a missing case returns zeros and not the caller's old
  // values.
  n = qx = qy = 0.0;
  const CLoad* lc = CaseAt(model, caseIndex);
  if (lc == nullptr) return;
  const geRect2d box = poly.RectBound();
  Forces f;
  // Pair 2 is the upper-structure lists and pair 3 the extra ones, each switched by its own bit.
  for (int pair : {2, 3}) {
    if ((bits & (pair == 2 ? kUpperLoads : kExtraLoads)) == 0) continue;
    const CPointLoadArray& points = pair == 2 ? lc->m_aPointLoad2 : lc->m_aPointLoad3;
    const CLineLoadArray& lines = pair == 2 ? lc->m_aLineLoad2 : lc->m_aLineLoad3;
    for (const CPointLoad* p : points)
      if (p != nullptr && Inside(poly, box, p->pt)) AddPoint(model, *p, f, false);
    for (const CLineLoad* l : lines)
      if (l != nullptr) AddLine(model, *l, LineShareInside(model, *l, poly, box), f, false);
  }
  const double polyArea = poly.Area();
  const int type = lc->nType;
  if ((bits & kUpperLoads) != 0) {
    // Tie beams on grid lines inside the polygon: their dead or live line load.
    const bool dead = type == 101 || type == 109 || type == 113 || type == 114, live = type == 102 || type == 110;
    for (const CZivLine* g : model.m_aZivLine) {
      const CLaliang* t = g != nullptr && g->GetElemOnGrid() != nullptr ? At(model.m_aLaliang, g->GetElemOnGrid()->m_nLaliang)
                                                                        : nullptr;
      // Tie-beam loads are read from the members, so a case that is neither dead nor live must
      // skip them, or the same load would enter unrelated cases.
      if (t == nullptr || (!dead && !live)) continue;
      const geLine2d& l = g->GetLine2d();
      if (Inside(poly, box, l.Point1()) && Inside(poly, box, l.Point2()))
        f.n += (dead ? t->m_dAddDead : t->m_dAddLive) * l.Length() * 0.001;
    }
  }
  const auto plates = [&](int plateBits) {
    // The plate search is put off until a kind of load needs it and then done once, because
    // surface load, self weight and soil can all ask for plates in the same call.
    if (!inside.found) inside.plates = PlatesInPolygon(model, poly);
    inside.found = true;
    return SumPlates(model, inside.plates.data(), static_cast<int>(inside.plates.size()), plateBits, polyArea, scale);
  };
  if ((bits & kPlateLoads) != 0 && PlateBitsOfCase(type) != 0) f.n += plates(PlateBitsOfCase(type));
  if ((bits & kSelfWeight) != 0 && IsWeightCase(type))
    f.n += plates(2) + SumFeaBeamSelfWeight(model, &poly) + MemberWeightsInPolygon(model, poly, false);
  if ((bits & kSoilWeight) != 0 && IsWeightCase(type)) f.n += plates(4) + MemberWeightsInPolygon(model, poly, true);
  n = f.n;
  qx = f.qx;
  qy = f.qy;
}

// Adds coefficient times case result over the combination, whose coefficients are placed by case
// index. The sums are added to the n, qx and qy passed in, which are not cleared here, so the
// caller must give them a starting value.
void SumCombLoadInPolygon(const CBaseModel& m, const gePolygon2d& poly, int comb, double& n, double& qx, double& qy,
                          int bits) {
  const CLoadComb* c = At(m.m_aLoadComb, comb);
  if (c == nullptr) return;
  for (int i = 0; i < c->arrCoff.GetSize(); ++i) {
    const double k = c->arrCoff[i];
    // Skipping coefficients that are practically zero also skips the costly polygon sum of that
    // case.
    if (std::fabs(k) < kZeroCoff) continue;
    double cn, cqx, cqy;
    PolygonPlates inside;
    SumCaseLoadInPolygon(m, poly, i, cn, cqx, cqy, bits, 1, inside);
    n += k * cn;
    qx += k * cqx;
    qy += k * cqy;
  }
}

// The whole-model counterpart of the polygon sum: no load is tested for position, and moments are
// added too. These are the loads' own moments; no lever arm to a common point is added here.
void SumCaseLoadTotals(const CBaseModel& m, int caseIndex, double& n, double& qx, double& qy, double& mx,
                       double& my, int bits) {
  n = qx = qy = mx = my = 0.0;
  const CLoad* lc = CaseAt(m, caseIndex);
  if (lc == nullptr) return;
  Forces f;
  for (int pair : {2, 3}) {
    if ((bits & (pair == 2 ? kUpperLoads : kExtraLoads)) == 0) continue;
    for (const CPointLoad* p : pair == 2 ? lc->m_aPointLoad2 : lc->m_aPointLoad3)
      if (p != nullptr) AddPoint(m, *p, f, true);
    for (const CLineLoad* l : pair == 2 ? lc->m_aLineLoad2 : lc->m_aLineLoad3)
      if (l != nullptr) AddLine(m, *l, l->line.Length() * 0.001, f, true);
  }
  const int type = lc->nType;
  const int plateBits = PlateBitsOfCase(type);
  if ((bits & kPlateLoads) != 0 && plateBits != 0) {
    const double sign = (plateBits & 0x70) != 0 ? -1.0 : 1.0;
    for (const CFeaPlate* p : m.m_aFeaPlate)
      if (p != nullptr) f.n += sign * p->AutoCalcuLoad(m, plateBits);
  }
  // Self weight and soil share one loop because they visit the same members; only the plate bit
  // and the weight taken from each member differ.
  for (int weight : {kSelfWeight, kSoilWeight}) {
    if ((bits & weight) == 0 || !IsWeightCase(type)) continue;
    const bool soil = weight == kSoilWeight;
    for (const CFeaPlate* p : m.m_aFeaPlate)
      if (p != nullptr) f.n += p->AutoCalcuLoad(m, soil ? 4 : 2);
    if (!soil) f.n += SumFeaBeamSelfWeight(m, nullptr);
    for (const CDuji* d : m.m_aDuji) {
      // Meshed footings are left out, and caps likewise below, because their weight has come in
      // through the plates above.
      if (d == nullptr || d->IsFea(m) != 0) continue;
      f.n += soil ? d->m_poly.Area() * 1e-6 * m.SoilCoverWeight(d->m_nSoilGDef, d->m_dSoilG) : d->m_dSelfWeight;
    }
    for (const CDais* d : m.m_aDais) {
      if (d == nullptr || d->m_bFea != 0) continue;
      f.n += soil ? d->m_poly.Area() * 1e-6 * m.SoilCoverWeight(d->m_nSoilGDef, d->m_dSoilG) : d->m_dSelfWeight;
    }
    for (const CTiaoji* t : m.m_aTiaoji)
      if (t != nullptr) f.n += (soil ? StripSoilPerMetre(m, *t) : t->m_dSelfWeight) * AxisLength(*t) * 0.001;
  }
  n = f.n;
  qx = f.qx;
  qy = f.qy;
  mx = f.mx;
  my = f.my;
}

// Fills force with N, Mx, My, Qx and Qy in plan axes for the loads on this node. The array is
// zeroed first, so a missing combination gives zeros.
void CZivNode::GetCombLoad(const CBaseModel& m, double force[5], int comb, int, int, int shearMoment) const {
  for (int k = 0; k < 5; ++k) force[k] = 0.0;
  const CLoadComb* c = At(m.m_aLoadComb, comb);
  if (c == nullptr) return;
  for (int pair : {2, 3}) {
    for (int i = 0; i < c->arrCoff.GetSize(); ++i) {
      const double k = c->arrCoff[i];
      const CLoad* lc = CaseAt(m, i);
      if (lc == nullptr || std::fabs(k) < kZeroCoff) continue;
      // Both lists are addressed by the node's index, so a load's place in its array has to match
      // the node it stands on.
      const CPointLoad* p = At(pair == 2 ? lc->m_aPointLoad2 : lc->m_aPointLoad3, m_nIndex);
      if (p == nullptr) continue;
      const double f = PointFactor(m, *p);
      double mx, my, qx, qy;
      p->GetGlobalMoment(m, mx, my, 1);
      PointToPlan(p->dAngle, p->dQx, p->dQy, qx, qy);
      qx *= f;
      qy *= f;
      if (shearMoment != 0) {
        const double z = p->GetNodeHeight(m);
        // Carries the shears down from the node to the base over the height z. With Qx = 10 kN and
        // z = 1.5 m, My grows by 15 kN·m. The shears already hold the factor f, so the added
        // moment does too.
        mx -= z * qy;
        my += z * qx;
      }
      force[0] += k * p->dN * f;
      force[1] += k * mx;
      force[2] += k * my;
      force[3] += k * qx;
      force[4] += k * qy;
    }
  }
}

// Gives the resultant of the loads on this grid line, in the same order of components as for a
// node. Loads per metre are multiplied by the line's length, so the result is in whole forces and
// moments.
void CZivLine::GetCombLoad(const CBaseModel& m, double force[5], int comb, int, int, int shearMoment) const {
  for (int k = 0; k < 5; ++k) force[k] = 0.0;
  const CLoadComb* c = At(m.m_aLoadComb, comb);
  if (c == nullptr) return;
  const auto add = [&](const CLineLoad* l, double k) {
    if (l == nullptr) return;
    const double len = l->line.Length() * 0.001;
    const double f = LineFactor(m, *l);
    double mx, my, qx, qy;
    LineToPlan(l->line, l->dMx * f, l->dMy * f, mx, my);
    LineToPlan(l->line, l->dQx * f, l->dQy * f, qx, qy);
    force[0] += k * l->dN * f * len;
    force[1] += k * mx * len;
    force[2] += k * my * len;
    force[3] += k * qx * len;
    force[4] += k * qy * len;
    if (shearMoment != 0) {
      // One mean height serves the whole line. The signs match those used for a node, so results
      // of nodes and lines can be added together.
      const double z = l->GetMeanNodeHeight(m);
      force[1] -= k * qy * len * z;
      force[2] += k * qx * len * z;
    }
  };
  for (int i = 0; i < c->arrCoff.GetSize(); ++i) {
    const CLoad* lc = CaseAt(m, i);
    const double k = c->arrCoff[i];
    if (lc == nullptr || std::fabs(k) < kZeroCoff) continue;
    add(lc->FindLineLoad(m_nIndex), k);
    add(At(lc->m_aLineLoad3, m_nIndex), k);
  }
}

// Turns shears and moments into axes rotated by angle and moves the vertical force to a new
// reference point. The shears and moments come in through the in-out arguments, and only force[0]
// is read from the array. Offsets must be in the length unit of the moments, as no mm factor is
// applied: with angle 0, N = 100 and offsetX = 0.5, my drops by 50.
void TransformCombLoad(double& qx, double& qy, const double force[5], double& mx, double& my, double offsetX,
                       double offsetY, double angle) {
  double c = 1.0, s = 0.0;
  if (std::fabs(angle) > 1e-10) {
    c = std::cos(angle);
    s = std::sin(angle);
  }
  const double n = force[0];
  // Copies are needed because qx and mx are overwritten before qy and my are worked out from the
  // old values.
  const double qx0 = qx, qy0 = qy, mx0 = mx, my0 = my;
  qx = qx0 * c + qy0 * s;
  qy = qy0 * c - qx0 * s;
  mx = mx0 * c + my0 * s + (c * offsetY - s * offsetX) * n;
  my = my0 * c - mx0 * s - (c * offsetX + s * offsetY) * n;
}

// ---- loads of one region ----------------------------------------------------------------------------

namespace {

// Plate surface-load bits of a case type for the region sums.
int RegionPlateBits(int type) {
  // For types 101 and 109 the plate's self weight (2) and soil (4) come along with its surface
  // load, so region sums need no separate weight flags. A result of 0 makes the caller skip the
  // plates altogether.
  switch (type) {
    case 101: case 109: return 1 | 2 | 4;
    case 102: case 110: return 8;
    case 108: return 0x40;
    case 111: return 0x10;
    case 112: return 0x20;
    case 113: case 114: return 1;
    default: return 0;
  }
}

// Totals of one region, with moments taken about c. The centroid must be set before the first
// force is added, since the arms are worked out at once and not corrected later.
struct RegionSum {
  gePoint2d c;
  double n = 0.0, mx = 0.0, my = 0.0;
  // Vertical force at a point; moments about the centroid.
  void Force(double f, const gePoint2d& at) {
    // Coordinates are in mm, and an upward offset gives a negative mx. 100 kN at 2000 mm to the
    // right and 1000 mm above the centroid adds 200 to my and takes 100 from mx.
    n += f;
    mx -= f * (at.y - c.y) * 0.001;
    my += f * (at.x - c.x) * 0.001;
  }
};

void AddRegionPoint(const CBaseModel& m, const CPointLoad& p, int region, RegionSum& s) {
  // The number must match exactly, so loads marked for a beam group or with the +5000 offset do
  // not enter.
  if (p.nRegion != region || p.IsZero()) return;
  double mx, my;
  p.GetGlobalMoment(m, mx, my, 1);
  s.mx += mx;
  s.my += my;
  s.Force(p.dN * PointFactor(m, p), p.pt);
}


// Edge beams of a line load's grid line (waterproof-slab ones left out) seen from one region.
struct EdgeShare {
  // Null when the line has no edge beams on record. ForEachHere reads the list unchecked, so
  // callers must test this first.
  const CFeaBrimList* brims = nullptr;
  double in = 0.0, out = 0.0;  // mm of edge beams in and outside the region
  // Both flags start true and are only ever cleared, so they also hold for a list with nothing to
  // count; in is 0 then, and callers stop on that.
  bool allFree = true, allHere = true, touches = false;
  EdgeShare(const CBaseModel& m, const CLineLoad& l, int region) {
    if (l.nLine >= 0 && m.m_pBaseMap != nullptr)
      brims = m.m_pBaseMap->m_mapZivLineFeaBrim.Find(m.m_aZivLine.GetAt(l.nLine));
    if (brims == nullptr) return;
    for (INT_PTR i = 0; i < brims->GetSize(); ++i) {
      const CFeaBrim* b = brims->GetAt(i);
      if (b == nullptr || b->m_bFsb != 0) continue;
      const double len = b->m_line.Length();
      if (b->m_nRegion == region) {
        in += len;
        touches = true;
      } else {
        out += len;
      }
      allFree = allFree && b->m_nRegion == -1;
      allHere = allHere && b->m_nRegion == region;
    }
  }
  template <class Fn>
  void ForEachHere(int region, Fn fn) const {
    for (INT_PTR i = 0; i < brims->GetSize(); ++i) {
      const CFeaBrim* b = brims->GetAt(i);
      if (b != nullptr && b->m_bFsb == 0 && b->m_nRegion == region) fn(*b);
    }
  }
};

// "Load.txt" of the run's result folder: one line per upper-structure line load of the last region sum.
void WriteListing(const RunContext& run, const std::vector<RegionListings::Line>& lines) {
  CString folder;
  GetResultPath(run.projectPath, run.edition, folder);
  RegionLoadListing listing(folder);
  for (const RegionListings::Line& l : lines) listing.Line(l.gridLine, l.n, l.mx, l.my);
}

// While it is set, region sums on this thread append their listing to the keeper and write no
// file. Being per thread, it lets sums on several threads collect separately.
thread_local RegionListings* t_listings = nullptr;

void AddRegionLine(const CBaseModel& m, const CLineLoad& l, int region, int flag, RegionSum& s,
                   std::vector<RegionListings::Line>* listing = nullptr) {
  if (l.IsZero()) return;
  // Kept so that the listing can show this line's own contribution as a difference from the
  // running totals.
  const RegionSum before = s;
  const EdgeShare e(m, l, region);
  const CFeaBrimList* brims = e.brims;
  const double in = e.in, out = e.out;
  const bool allFree = e.allFree, allHere = e.allHere, touches = e.touches;
  // A line numbered for another region still counts here if some of its edge beams lie in this
  // one.
  if (l.nRegion != region && !touches) return;
  const double k = LineFactor(m, l);
  const double q = l.dN * k;
  const double length = l.line.Length();
  if (brims != nullptr) {
    // Edge beams exist but none lies here, so this region gets nothing even if the line carries
    // its number. This also protects the division below.
    if (in < 1e-6) return;
    // The part of the line not covered by edge beams elsewhere is stretched over those here. A
    // 6000 mm line with 3000 mm here and 2000 mm elsewhere gives 4000 / 3000 = 1.333, so this
    // region carries 4 m of load.
    double ratio = (length - out) / in;
    // With flag 0, a line whose edge beams lie in several regions is not stretched: each region
    // takes just its own lengths, 3 m in the same example.
    if (flag == 0 && !allFree && !allHere) ratio = 1.0;
    e.ForEachHere(region, [&](const CFeaBrim& b) { s.Force(q * ratio * b.m_line.Length() * 0.001, b.m_line.MidPoint()); });
  } else {
    s.Force(q * length * 0.001, l.line.MidPoint());
  }
  double x, y;
  LineToPlan(l.line, l.dMx, l.dMy, x, y);
  s.mx += length * 0.001 * x * k;
  s.my += length * 0.001 * y * k;
  if (listing != nullptr) listing->push_back({l.nLine, s.n - before.n, s.mx - before.mx, s.my - before.my});
}

}  // namespace

// Sums one case over the region, with moments about its centre. A negative index throws. A missing
// case returns with the outputs untouched, so callers that add up cases must set them to 0
// beforehand.
void CZivPoly::SumCaseLoads(const RunContext& run, int caseIndex, double& n, double& mx, double& my, int flag) const {
  const CBaseModel& m = run.model;
  if (caseIndex < 0) AfxThrowInvalidArgException();
  const CLoad* lc = CaseAt(m, caseIndex);
  if (lc == nullptr) return;
  std::vector<RegionListings::Line> listing;
  RegionSum s;
  s.c = m_ptCenter;
  const int r = m_nIndex;
  for (const CPointLoad* p : lc->m_aPointLoad2)
    if (p != nullptr) AddRegionPoint(m, *p, r, s);
  // Only this list is passed the listing; the extra line loads below count in the sums but are not
  // reported.
  for (const CLineLoad* l : lc->m_aLineLoad2)
    if (l != nullptr) AddRegionLine(m, *l, r, flag, s, &listing);
  for (const CPointLoad* p : lc->m_aPointLoad3)
    if (p != nullptr) AddRegionPoint(m, *p, r, s);
  for (const CLineLoad* l : lc->m_aLineLoad3)
    if (l != nullptr) AddRegionLine(m, *l, r, flag, s);
  if (const int bits = RegionPlateBits(lc->nType)) {
    const bool water = lc->nType == 111 || lc->nType == 112;
    const CFeaPlateArray& plates = m.m_aFeaPlate;
    const int count = static_cast<int>(plates.GetSize());
    // Each plate's load and place side by side, added in the plates' order.
    struct PlateForce {
      double f;
      gePoint2d at;
      bool in;
    };
    // Every item written here, its pages brought in by the thread that writes it.
    std::vector<PlateForce, UnmadeItems<PlateForce>> forces(static_cast<std::size_t>(count));
    // The plate loads are worked out in parallel but added in a plain loop afterwards, so the
    // rounding of the total does not depend on how the threads ran.
    RunParallel(count, 1024, [&](int i) {
      PlateForce& f = forces[static_cast<std::size_t>(i)];
      // Must come before the early returns: the adding loop reads the in flag of every item,
      // including those of plates that are skipped.
      f = PlateForce{0.0, gePoint2d(), false};
      const CFeaPlate* p = plates[i];
      if (p == nullptr || p->m_nRegion != r) return;
      if (water && FsbPlateUnder(m, run.fsb, *p) != nullptr) return;  // the waterproof slab carries its own uplift
      f = {p->AutoCalcuLoad(m, bits), p->m_pt, true};
    });
    for (const PlateForce& f : forces)
      if (f.in) s.Force(f.f, f.at);
  }
  // Foundation-beam elements: their own load and the beam's self weight in the dead cases.
  if (lc->nType == 101 || lc->nType == 109)
    for (const CFeaBeam* b : m.m_aFeaBeam)
      if (b != nullptr && b->m_nRegion == r) s.Force(b->GetTotalLoad({&m, run.fsb}, 2 | 4) * b->m_dLength * 0.001, b->m_pt);
  // The outputs are written at the end in one go, replacing whatever the caller passed in.
  n = s.n;
  mx = s.mx;
  my = s.my;
  if (t_listings != nullptr) t_listings->m_listings.push_back(std::move(listing));
  else WriteListing(run, listing);
}

// Runs fn with this object collecting the listings of the region sums on this thread. The previous
// collector is put back on return and on an exception, so calls can be nested and a failure does
// not leave a pointer to a dead object.
void RegionListings::Keep(const std::function<void()>& fn) {
  RegionListings* const outer = t_listings;
  t_listings = this;
  try {
    fn();
  } catch (...) {
    t_listings = outer;
    throw;
  }
  t_listings = outer;
}

// Writes the sets in the order their sums were made, as the sums would have done without a
// collector.
void RegionListings::Write(const RunContext& run) const {
  for (const std::vector<Line>& lines : m_listings) WriteListing(run, lines);
}

// Mode 0 takes index as a load case and mode 1 as a combination; with another mode nothing is
// written. The resultant's point is found from the moments about the region's centre.
void CZivPoly::GetLoadResultant(const RunContext& run, int index, int mode, double& n, double& mx, double& my,
                                gePoint2d& point) const {
  if (mode == 0) {
    SumCaseLoads(run, index, n, mx, my, 0);
  } else if (mode == 1) {
    const CLoadComb* comb = run.model.m_aLoadComb.GetAt(index);
    n = mx = my = 0.0;
    if (comb == nullptr) return;
    for (INT_PTR i = 0; i < comb->arrCoff.GetSize(); ++i) {
      const double c = comb->arrCoff[i];
      const int type = i < comb->arrLoadType.GetSize() ? comb->arrLoadType[i] : -1;
      // Types 111 and 112 are left out, so a combination's resultant holds no water load whatever
      // its coefficients say.
      if (std::fabs(c) < kZeroCoff || type == 111 || type == 112) continue;
      double tn = 0.0, tmx = 0.0, tmy = 0.0;
      SumCaseLoads(run, static_cast<int>(i), tn, tmx, tmy, 1);
      n += c * tn;
      mx += c * tmx;
      my += c * tmy;
    }
  } else {
    return;
  }
  if (std::fabs(n) > 1e-6) {
    // This reverses the arms used when the forces were summed. With n = 1000, my = 200 and mx =
    // −100, the point lies 200 mm to the right of the centre and 100 mm above it.
    point = gePoint2d(m_ptCenter.x + my / n * 1000.0, m_ptCenter.y - mx / n * 1000.0);
    return;
  }
  // With practically no vertical force the quotient has no meaning. The point is put 1000 mm
  // outside the region's box instead, on the side the sign of each moment indicates.
  const geRect2d box = m_poly.RectBound();
  if (mode == 0) {
    // For a single case, moments within ±0.1 count as none and keep the centre's coordinate. The
    // combination branch has no such band, so every moment there picks a side.
    point.x = my > 0.1 ? box.right + 1000 : (my < -0.1 ? box.left - 1000 : m_ptCenter.x);
    point.y = mx > 0.1 ? box.bottom - 1000 : (mx < -0.1 ? box.top + 1000 : m_ptCenter.y);
  } else {
    point.x = my > 0 ? box.right + 1000 : box.left - 1000;
    point.y = mx > 0 ? box.bottom - 1000 : box.top + 1000;
  }
}

// ---- anti-floating sums -------------------------------------------------------------------------------

namespace {

// Coefficient of the first case of the type in the combination; 0 when the model has no such case or the
// combination no coefficient for it.
double CoffOfType(const CBaseModel& m, const CLoadComb& c, int type) {
  const int i = m.FindLoadIndexByType(type);
  return i < 0 || i >= c.arrCoff.GetSize() ? 0.0 : c.arrCoff.GetAt(i);
}

double CaseN(const RunContext& run, const CZivPoly& poly, const CLoad* lc) {
  double n = 0.0, mx = 0.0, my = 0.0;
  // The case's own number is passed on as its index, so the two have to agree. The zeros set above
  // are what comes back when nothing is summed.
  if (lc != nullptr) poly.SumCaseLoads(run, lc->nNumber, n, mx, my, 1);
  return n;
}

const CLoadComb* QuasiComb(const CBaseModel& m, int q) {
  return q >= 0 && q < m.m_aLoadComb.GetSize() ? m.m_aLoadComb[q] : nullptr;
}

}  // namespace

double CZivPoly::GetQuasiLoad(const RunContext& run) const {
  const CBaseModel& m = run.model;
  const CLoadComb* c = m.m_aLoadComb.GetAt(run.quasiComb);
  if (c == nullptr) return 0.0;
  const double c101 = CoffOfType(m, *c, 101), c102 = CoffOfType(m, *c, 102);
  const double c109 = CoffOfType(m, *c, 109), c110 = CoffOfType(m, *c, 110);
  // The 101/102 pair goes first and 109/110 is used only in its absence, so the two pairs are
  // never added together. With coefficients 1.0 and 0.5 and case forces of 1000 and 400 kN the
  // result is 1200 kN.
  if (c101 + c102 > 0.1)
    return CaseN(run, *this, m.GetLoadByType(101)) * c101 + CaseN(run, *this, m.GetLoadByType(102)) * c102;
  if (c109 + c110 > 0.1)
    return CaseN(run, *this, m.GetLoadByType(109)) * c109 + CaseN(run, *this, m.GetLoadByType(110)) * c110;
  return 0.0;
}

double CZivPoly::GetQuasiBuoyancy(const RunContext& run) const {
  const CLoadComb* c = QuasiComb(run.model, run.quasiComb);
  if (c == nullptr || c->IsHasFlotage() == 0) return 0.0;
  double s = 0.0;
  for (INT_PTR i = 0; i < c->arrCoff.GetSize() && i < c->arrLoadType.GetSize(); ++i) {
    if (c->arrLoadType[i] != 111) continue;
    double n = 0.0, mx = 0.0, my = 0.0;
    SumCaseLoads(run, static_cast<int>(i), n, mx, my, 1);
    s += c->arrCoff[i] * n;
  }
  // Uplift comes out of the sums as a negative force and is returned as a positive amount: s =
  // −500 gives 500. A sum that acts downward gives 0.
  return -s > 0.0 ? -s : 0.0;
}

double SumZivPolyBuoyancy(const CBaseModel& m, const CFsbModel* fsb, const CZivPoly* poly) {
  if (poly == nullptr) return 0.0;
  // The region's own flag picks the mesh its number refers to. An fsb region without an fsb model
  // has no plates and gives 0.
  const CFeaPlateArray* plates = poly->m_bFsb != 0 ? (fsb != nullptr ? &fsb->m_aFeaPlate : nullptr) : &m.m_aFeaPlate;
  if (plates == nullptr) return 0.0;
  double sum = 0.0;
  for (const CFeaPlate* p : *plates)
    if (p != nullptr && p->m_nRegion == poly->m_nIndex) sum += p->m_dHighWater * p->m_dArea * 1e-6;
  // Pressure times area, with mm² turned into m²: 30 kN/m² on 4,000,000 mm² adds 120 kN.
  return sum;
}

// Adds the plates' dead loads, taken from the base map, to the upper structure's dead case. Point
// and line loads are picked by position in the outline and not by nRegion, so this works before
// regions are assigned.
double SumZivPolyDeadLoad(const CBaseModel& m, const CZivPoly* poly) {
  if (poly == nullptr) return 0.0;
  double sum = 0.0;
  if (m.m_pBaseMap != nullptr) {
    const CBaseMap& map = *m.m_pBaseMap;
    if (const CFeaPlateList* plates = poly->m_bFsb != 0 ? map.m_mapZivPolyFsbPlate.Find(poly) : map.m_mapZivPolyFeaPlate.Find(poly))
      for (INT_PTR i = 0; i < plates->GetSize(); ++i) {
        const CFeaPlate* p = plates->GetAt(i);
        if (p != nullptr) sum += p->m_dArea * 1e-6 * (p->m_dSelfWeight + p->m_dSoilCover + p->m_dDead);
      }
  }
  if (m.m_aLoadComb.GetSize() == 0) return sum;
  const CLoadComb* first = m.m_aLoadComb[0];
  // The first combination stands for the whole model in choosing between cases 109 and 101. Just
  // one of them is used, so the dead load is not counted twice.
  const CLoad* dead = m.GetLoadByType(first != nullptr && first->IsHasPmLoad() != 0 ? 109 : 101);
  if (dead == nullptr) return sum;
  for (const CPointLoad* p : dead->m_aPointLoad2)
    if (p != nullptr && std::fabs(p->dN) >= 1e-6 && poly->m_poly.PtIn(p->pt) != 0) sum += p->dN * PointFactor(m, *p);
  for (const CLineLoad* l : dead->m_aLineLoad2)
    if (l != nullptr && std::fabs(l->dN) >= 1e-6 && poly->m_poly.PtIn(l->line.Point1()) != 0 &&
        poly->m_poly.PtIn(l->line.Point2()) != 0)
      sum += l->dN * LineFactor(m, *l) * l->line.Length() * 0.001;
  return sum;
}

// ---- region shears ------------------------------------------------------------------------------------

namespace {

// Shears of one region and their torsion about c, which must be set before the first Add.
struct ShearSum {
  gePoint2d c;
  double qx = 0.0, qy = 0.0, t = 0.0;
  void Add(double x, double y, const gePoint2d& at) {
    qx += x;
    qy += y;
    // Anticlockwise is positive: a y shear of 10 kN at 2000 mm to the right of the centre adds 20
    // to t.
    t += (at.x - c.x) * 0.001 * y - (at.y - c.y) * 0.001 * x;
  }
};

void AddShearPoint(const CBaseModel& m, const CPointLoad& p, int region, ShearSum& s) {
  if (p.nRegion != region || std::fabs(p.dQx) + std::fabs(p.dQy) < 0.001) return;
  double x, y;
  PointToPlan(p.dAngle, p.dQx, p.dQy, x, y);
  const double k = PointFactor(m, p);
  s.Add(x * k, y * k, p.pt);
}

void AddShearLine(const CBaseModel& m, const CLineLoad& l, int region, ShearSum& s) {
  if (std::fabs(l.dQx) + std::fabs(l.dQy) < 0.001) return;
  const EdgeShare e(m, l, region);
  // Stricter than the vertical sums: a line without edge beams on record gives the region no
  // shear, even if it carries the region's number.
  if ((l.nRegion != region && !e.touches) || e.brims == nullptr || e.in < 1e-6) return;
  const double ratio = (l.line.Length() - e.out) / e.in;
  double x, y;
  LineToPlan(l.line, l.dQx, l.dQy, x, y);
  const double k = LineFactor(m, l);
  e.ForEachHere(region, [&](const CFeaBrim& b) {
    const double f = ratio * b.m_line.Length() * 0.001 * k;
    s.Add(x * f, y * f, l.line.MidPoint());
  });
}

}  // namespace

// Follows the same contract as the vertical sums: a negative index throws, and a missing case
// leaves the outputs as they were.
void CZivPoly::SumCaseShears(const CBaseModel& m, int caseIndex, double& qx, double& qy, double& t) const {
  if (caseIndex < 0) AfxThrowInvalidArgException();
  const CLoad* lc = CaseAt(m, caseIndex);
  if (lc == nullptr) return;
  ShearSum s;
  s.c = m_ptCenter;
  for (const CPointLoad* p : lc->m_aPointLoad2)
    if (p != nullptr) AddShearPoint(m, *p, m_nIndex, s);
  for (const CPointLoad* p : lc->m_aPointLoad3)
    if (p != nullptr) AddShearPoint(m, *p, m_nIndex, s);
  for (const CLineLoad* l : lc->m_aLineLoad2)
    if (l != nullptr) AddShearLine(m, *l, m_nIndex, s);
  for (const CLineLoad* l : lc->m_aLineLoad3)
    if (l != nullptr) AddShearLine(m, *l, m_nIndex, s);
  qx = s.qx;
  qy = s.qy;
  t = s.t;
}

// Shares each case's region shears among the region's piles in proportion to their horizontal
// capacity and stores them in the piles' case results. It needs the base map and loads that
// already have their region numbers.
void DistributeZivPolyShears(CBaseModel& m) {
  if (m.m_pBaseMap == nullptr) return;
  for (INT_PTR i = 0; i < m.m_aZivPoly.GetSize(); ++i) {
    const CZivPoly* poly = m.m_aZivPoly[i];
    if (poly == nullptr || poly->m_bExclude != 0 || poly->CountPiles(m) == 0) continue;
    const CPileList* piles = m.m_pBaseMap->m_mapZivPolyPile.Find(poly);
    if (piles == nullptr) continue;
    double h = poly->SumPileHorzCapacity(m);
    // The floor keeps the division below defined when the piles have hardly any horizontal
    // capacity.
    if (h < 1.0) h = 1.0;
    for (INT_PTR j = 0; j < m.m_aCaseResult.GetSize(); ++j) {
      double qx = 0.0, qy = 0.0, t = 0.0;
      // The place in the case results serves as the load-case index too, so both arrays must be in
      // the same order.
      poly->SumCaseShears(m, static_cast<int>(j), qx, qy, t);
      // With shears this small in both directions the piles keep the values already stored; they
      // are not reset to 0.
      if (std::fabs(qx) < 0.1 && std::fabs(qy) < 0.1) continue;
      for (INT_PTR k = 0; k < piles->GetSize(); ++k) {
        CPile* p = piles->GetAt(k);
        const CPileDef* def = p->m_nDef >= 0 ? m.m_aPileDef.GetAt(p->m_nDef) : nullptr;
        if (def != nullptr && def->IsAnchorRod()) continue;
        CPileResult* r = p->m_aCaseResult.GetAt(j);
        if (r == nullptr) continue;
        const double f0 = def != nullptr ? def->F0 : 0.0;
        // With F0 = 100, h = 400 and qx = 200 the pile takes 50. A pile without a definition has
        // an F0 of 0 and so is given 0.
        r->dValue[1] = f0 * qx / h;
        r->dValue[2] = f0 * qy / h;
      }
    }
  }
}
