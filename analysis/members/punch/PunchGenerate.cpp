// Generation of the punching bodies of a model and the slab each one punches.
#include "members/punch/PunchGenerate.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "framework/CommandFunc.h"
#include "geometry/gePolyCurve.h"
#include "model/CCalPara.h"
#include "fea/CFeaPlate.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/RaftRegions.h"
#include "model/WallGroups.h"

namespace {

// A node index that is out of range, or whose slot is empty, counts as having no beam, so callers
// go on to create a body for that member.
bool NodeHasBeam(const CBaseModel& model, int node) {
  if (node < 0 || node >= model.m_aZivNode.GetSize() || model.m_aZivNode[node] == nullptr) return false;
  const CElemOnNode* on = model.m_aZivNode[node]->GetElemOnNode();
  return on != nullptr && on->m_aDiliang.GetSize() > 0;
}

// Works like the node test, but a grid line holds a single beam index with -1 for none, not a
// list.
bool LineHasBeam(const CBaseModel& model, int line) {
  if (line < 0 || line >= model.m_aZivLine.GetSize() || model.m_aZivLine[line] == nullptr) return false;
  const CElemOnGrid* on = model.m_aZivLine[line]->GetElemOnGrid();
  return on != nullptr && on->m_nDiliang != -1;
}

// A sub-region is a raft whose nMainRaftId is neither -1 (main raft) nor -2 (waterproof slab).
// With nMainRaftId 4 and thick 0.05 the result is true for nCeng 0 but false for nCeng 2. Such a
// region gets no body of its own, and AssignPunchBearings lets it claim bodies without giving them
// a bearing.
bool IsZeroThickRegion(const CRaft& r) {
  const bool sub = r.nMainRaftId != -1 && r.nMainRaftId != -2;
  return sub && r.thick < 0.1 && r.nCeng != 2 && r.nCeng != 3;
}

// A footing or cap standing in a waterproof slab.
bool InWaterproofSlab(const CBaseModel& model, const gePoint2d& p) {
  for (INT_PTR i = 0; i < model.m_aRaft.GetSize(); ++i) {
    const CRaft* r = model.m_aRaft[i];
    if (r != nullptr && r->nMainRaftId == -2 && r->m_poly.PtIn(p)) return true;
  }
  return false;
}

// Creates bodies and numbers them in one running sequence. The wall groups have to be added before
// Columns() runs, because that method skips columns already marked as taken by a group.
class Generator {
 public:
  explicit Generator(CBaseModel& m) : m_(m) {
    // The marks are indexed by model position, so empty slots are counted too and the model arrays
    // must not change size while the generator is in use.
    marks_.columns.assign(static_cast<size_t>(m.m_aColumn.GetSize()), 0);
    marks_.walls.assign(static_cast<size_t>(m.m_aShearWall.GetSize()), 0);
  }

  // Appends the body to the model's list before returning it, so the caller only fills in the
  // member indexes and must not delete it.
  CPunchMember* New(int kind, int fsb = 0, int upward = 0) {
    auto* b = new CPunchMember();
    b->m_nNo = no_++;
    b->m_nKind = kind;
    b->m_bFsb = fsb;
    b->m_bUpward = upward;
    m_.m_aPunchMember.Add(b);
    return b;
  }
  int& Counter() { return no_; }
  PunchMemberMarks& Marks() { return marks_; }

  void Columns() {
    for (INT_PTR i = 0; i < m_.m_aColumn.GetSize(); ++i) {
      const CColumn* c = m_.m_aColumn[i];
      if (c == nullptr || marks_.columns[static_cast<size_t>(i)] != 0 || NodeHasBeam(m_, c->m_nZivNode))
        continue;
      New(kPunchColumn)->m_aColumn.Add(static_cast<int>(i));
    }
  }

  // With pairs set, each downward body is followed by an upward twin holding the same footing. The
  // caller decides this; the by-group path asks for downward bodies only.
  void Footings(bool pairs) {
    const bool water = m_.m_pCalPara != nullptr && m_.m_pCalPara->nWaterLoad == 1;
    for (INT_PTR i = 0; i < m_.m_aDuji.GetSize(); ++i) {
      const CDuji* d = m_.m_aDuji[i];
      if (d == nullptr || !d->m_bFeaPlate || NodeHasBeam(m_, d->m_nNode)) continue;
      New(kPunchDuji)->m_aDuji.Add(static_cast<int>(i));
      if (pairs) New(kPunchDuji, 0, 1)->m_aDuji.Add(static_cast<int>(i));
    }
    // This second loop is independent of the first: a footing with m_bFeaPlate that also stands in
    // a waterproof slab is added by both. With pairs set and nWaterLoad equal to 1 it ends up with
    // four bodies, two with m_bFsb 0 and two with m_bFsb 1. Without that water load the slab body
    // has no upward twin.
    for (INT_PTR i = 0; i < m_.m_aDuji.GetSize(); ++i) {
      const CDuji* d = m_.m_aDuji[i];
      if (d == nullptr || !InWaterproofSlab(m_, d->m_pt) || NodeHasBeam(m_, d->m_nNode)) continue;
      New(kPunchDuji, 1)->m_aDuji.Add(static_cast<int>(i));
      if (pairs && water) New(kPunchDuji, 1, 1)->m_aDuji.Add(static_cast<int>(i));
    }
  }

  // Follows the same scheme as the footings, with m_bFea deciding the first loop and the
  // waterproof slab test the second, so one cap can again get up to four bodies.
  void Caps(bool pairs) {
    const bool water = m_.m_pCalPara != nullptr && m_.m_pCalPara->nWaterLoad == 1;
    for (INT_PTR i = 0; i < m_.m_aDais.GetSize(); ++i) {
      const CDais* d = m_.m_aDais[i];
      if (d == nullptr || !d->m_bFea || NodeHasBeam(m_, d->m_nZivNode)) continue;
      New(kPunchDais)->m_aDais.Add(static_cast<int>(i));
      if (pairs) New(kPunchDais, 0, 1)->m_aDais.Add(static_cast<int>(i));
    }
    for (INT_PTR i = 0; i < m_.m_aDais.GetSize(); ++i) {
      const CDais* d = m_.m_aDais[i];
      if (d == nullptr || !InWaterproofSlab(m_, d->m_pt) || NodeHasBeam(m_, d->m_nZivNode)) continue;
      New(kPunchDais, 1)->m_aDais.Add(static_cast<int>(i));
      if (pairs && water) New(kPunchDais, 1, 1)->m_aDais.Add(static_cast<int>(i));
    }
  }

  void Regions(bool pairs) {
    for (INT_PTR i = 0; i < m_.m_aRaft.GetSize(); ++i) {
      const CRaft* r = m_.m_aRaft[i];
      // Main rafts and waterproof slabs are what other bodies bear on, so only sub-regions with a
      // real thickness become punching bodies themselves.
      if (r == nullptr || r->nMainRaftId == -1 || r->nMainRaftId == -2 || IsZeroThickRegion(*r)) continue;
      New(kPunchThickArea)->m_aRaft.Add(static_cast<int>(i));
      if (pairs) New(kPunchThickArea, 0, 1)->m_aRaft.Add(static_cast<int>(i));
    }
  }

  void PilesAndPierColumns() {
    // Pier bodies take their numbers from the same counter, so the pile bodies that follow
    // continue the sequence without duplicates.
    GenerateColumnPierBodies(m_, &no_);
    // Taken after the pier bodies are added, so the search at the end of this method starts at the
    // first pile body.
    const INT_PTR first = m_.m_aPunchMember.GetSize();
    for (INT_PTR i = 0; i < m_.m_aPile.GetSize(); ++i) {
      const CPile* p = m_.m_aPile[i];
      if (p == nullptr) continue;
      if (p->m_nDais >= 0 && p->m_nDais < m_.m_aDais.GetSize()) {
        const CDais* d = m_.m_aDais[p->m_nDais];
        // Piles of a cap that is not a finite element cap are left out when the cap has fewer than
        // three piles: two piles give no bodies, three piles give three. A pile whose m_nDais is
        // outside the cap array always gets one.
        if (d != nullptr && !d->IsFea(m_) && d->m_aPile.GetSize() < 3) continue;
      }
      New(kPunchPile)->m_aPile.Add(static_cast<int>(i));
    }
    for (INT_PTR i = 0; i < m_.m_aColumn.GetSize(); ++i) {
      const CColumn* c = m_.m_aColumn[i];
      if (c == nullptr || c->GetPierDefPtr(m_) == nullptr) continue;
      gePolyCurve outline;
      c->GetRange(m_, outline, 0.0, 1);
      for (INT_PTR k = first; k < m_.m_aPunchMember.GetSize(); ++k) {
        CPunchMember* b = m_.m_aPunchMember[k];
        if (b->m_nKind != kPunchPile || b->m_aPile.GetSize() == 0) continue;
        // A column on a pier is attached to each pile body whose pile point lies in the column
        // outline. The body keeps its kind, and it can collect several columns if outlines
        // overlap.
        if (outline.PtIn(m_.m_aPile[b->m_aPile[0]]->m_pt)) b->m_aColumn.Add(static_cast<int>(i));
      }
    }
  }

 private:
  CBaseModel& m_;
  // Next body number; it starts at 0 for each generator, which matches the list being emptied just
  // before one is built.
  int no_ = 0;
  PunchMemberMarks marks_;  // columns and walls the groups took
};

}  // namespace

// Rebuilds the whole body list. Short wall groups go first and mark their walls and columns, then
// the remaining walls and columns get single bodies, followed by footings, caps, regions, piers
// and piles. A group refused by one of the tests below is not lost, since its unmarked walls and
// columns reach the later loops.
void GeneratePunchMembers(CBaseModel& model) {
  CBaseModel* m = &model;
  if (m == nullptr) return;
  if (m->m_pCalPara != nullptr && m->m_pCalPara->IsLongLegPunch()) {
    GeneratePunchMembersByGroup(model);
    return;
  }
  m->m_aPunchMember.DeepRemoveAll();
  Generator g(*m);
  CWallGroupArray groups;
  BuildWallGroups(*m, groups);
  const double ratio = m->m_pCalPara != nullptr ? m->m_pCalPara->dWallRatioLB : 8.0;
  for (INT_PTR i = 0; i < groups.GetSize(); ++i) {
    const CWallGroup* grp = groups[i];
    const int walls = static_cast<int>(grp->m_listWall.GetCount());
    const int junctions = grp->CountCornerNodes(*m);
    if (junctions < 1 && grp->m_aColumn.GetSize() < 1) continue;
    // A single wall passes with any number of junctions, while two or more walls pass only with at
    // most one. Three walls meeting at one junction stay; three walls in a chain with two
    // junctions are refused.
    if (!(walls < 2 || junctions <= 1)) continue;
    double length = 0.0, thick = 0.0;
    // The 0.001 margin keeps a ratio exactly on the limit from failing through rounding. With the
    // default limit of 8.0, length 1600 and thickness 200 give 8.0 and pass, while 1700 and 200
    // give 8.5 and are refused. The thickness test comes first to prevent a division by zero.
    if (!grp->GetLengthAndThick(*m, length, thick) || thick <= 0.0 || length / thick > ratio + 0.001) continue;
    if (grp->HasFoundationBeamAtNodes(*m)) continue;
    g.New(kPunchShortLimbGroup)->AddWallGroup(model, *grp, g.Marks());
  }
  // The groups can go here because the loops below need only the marks, not the groups.
  groups.DeepRemoveAll();
  for (INT_PTR i = 0; i < m->m_aShearWall.GetSize(); ++i) {
    const CShearWall* w = m->m_aShearWall[i];
    if (w == nullptr || g.Marks().walls[static_cast<size_t>(i)] != 0 || LineHasBeam(model, w->ngrid)) continue;
    g.New(kPunchWall)->m_aWall.Add(static_cast<int>(i));
  }
  g.Columns();
  g.Footings(true);
  g.Caps(true);
  g.Regions(true);
  g.PilesAndPierColumns();
  // Has to come last, since it works on the pile bodies just created. The by-group path returns
  // earlier and does not reach it.
  if (m->m_nCodeType == 1 || m->m_nCodeType == 2) SkipPilePunchUnderMembers(model);
}

// Clears m_bCheck on pile bodies lying under walls, columns and foundation beams; the bodies
// themselves stay in the list. Without a spatial index nothing is changed.
void SkipPilePunchUnderMembers(CBaseModel& model) {
  CBaseModel* m = &model;
  if (m == nullptr || m->m_pSpatialIndex == nullptr) return;
  // Maps each pile back to its body, because the spatial query returns piles, not bodies.
  std::map<const CPile*, CPunchMember*> bodies;
  for (CPunchMember* b : m->m_aPunchMember) {
    if (b == nullptr || b->m_nKind != kPunchPile || !b->m_bCheck) continue;
    // A pile body must name its pile; one without is treated as a broken model and stops the run.
    if (b->m_aPile.GetSize() == 0) AfxThrowInvalidArgException();
    bodies[m->m_aPile.GetAt(b->m_aPile[0])] = b;
  }
  if (bodies.empty()) return;
  m->m_pSpatialIndex->FillFrom(*m, CSpatialIndex::kPiles);
  const double k = m->m_pCalPara != nullptr ? m->m_pCalPara->dCtrlLambda : 0.25;
  // Piles whose centre or footprint corner lies in the outline lose their check.
  auto skipIn = [&](const gePolygon2d& poly, double angle, const wchar_t* what, int index) {
    const int n = poly.GetCount();
    if (n < 3) return;
    if (n > 999) {
      CString msg;
      msg.Format(L"%s%d的轮廓点数过多，其下的桩冲切未处理", what, index);
      CommandFunc::RefPrint(msg, 1);
      return;
    }
    // The coordinate arrays are filled from index 1, so they need n + 1 entries and slot 0 stays
    // unused.
    std::vector<double> x(n + 1), y(n + 1);
    for (int i = 0; i < n; ++i) x[i + 1] = poly[i].x, y[i + 1] = poly[i].y;
    std::vector<CPile*> piles;
    m->m_pSpatialIndex->QueryPilesOverlapPolygonXY(*m, x.data(), y.data(), n, angle, piles);
    for (const CPile* p : piles)
      if (auto it = bodies.find(p); it != bodies.end()) it->second->m_bCheck = 0;
  };
  for (INT_PTR i = 0; i < m->m_aShearWall.GetSize(); ++i) {
    const CShearWall* w = m->m_aShearWall[i];
    if (w == nullptr) continue;
    gePolyCurve curve;
    w->GetOutline(*m, curve, 0.0, -w->GetDefThick(*m) / 2.0);
    gePolygon2d poly;
    curve.AsPolygon(poly);
    skipIn(poly, w->m_line.Direction1(), L"墙", static_cast<int>(i));
  }
  for (INT_PTR i = 0; i < m->m_aColumn.GetSize(); ++i) {
    const CColumn* c = m->m_aColumn[i];
    if (c == nullptr) continue;
    gePolyCurve curve;
    c->GetRange(*m, curve, 0.0, 0);
    gePolygon2d poly;
    curve.AsPolygon(poly);
    skipIn(poly, c->m_dAng, L"柱", static_cast<int>(i));
  }
  for (INT_PTR i = 0; i < m->m_aDiliang.GetSize(); ++i) {
    const CDiliang* d = m->m_aDiliang[i];
    const CDiliangDef* def = d != nullptr ? d->m_pSectDef : nullptr;
    if (def == nullptr) continue;
    // Plan rectangle of the beam: half the wider of web and flange on each side of the shifted axis.
    const geLine2d& axis = d->m_line;
    const double len = axis.Length();
    // A beam of almost no length has no direction, and the division by len below would fail.
    if (len < 1e-6) continue;
    const double ux = (axis.Point2().x - axis.Point1().x) / len, uy = (axis.Point2().y - axis.Point1().y) / len;
    // With m_nB 400, m_nBf 600 and m_nEc 50, half is 300 and the two sides lie at offsets -250 and
    // 350 from the axis.
    const double half = std::max(def->m_nB, def->m_nBf) / 2.0, ec = def->m_nEc;
    gePolygon2d poly;
    // The corners run along one side and back along the other, so the rectangle does not cross
    // itself. Offsets are measured along (-uy, ux), the left-hand normal, so a positive m_nEc
    // shifts the beam to the left of its axis direction.
    for (const auto& [t, side] : {std::pair{0.0, -1.0}, {len, -1.0}, {len, 1.0}, {0.0, 1.0}}) {
      const double off = ec + side * half;
      poly.Add(gePoint2d(axis.Point1().x + ux * t - uy * off, axis.Point1().y + uy * t + ux * off));
    }
    std::vector<CFeaPlate*> plates;
    m->m_pSpatialIndex->QueryPlatesInPolygon(poly, 0, plates);
    // The first plate found sets the offset for the whole beam: a thickness of 800 with the
    // default factor 0.25 gives 200. Without a plate, or with a negligible product, the plain
    // rectangle is used.
    if (!plates.empty() && plates[0] != nullptr && plates[0]->m_dThick * k > 1e-6) {
      gePolygon2d inner = poly;
      if (inner.SignedArea() < 0) inner.Reverse();
      inner.OffsetBy(plates[0]->m_dThick * k);
      poly = inner;
    }
    skipIn(poly, std::atan2(uy, ux), L"地梁", static_cast<int>(i));
  }
}

// Turns each wall group without foundation beams at its nodes into a body, however long it is.
// There is no separate loop for single walls, so walls of a skipped group get no wall body,
// whereas its columns are still tried by Columns().
void GeneratePunchMembersByGroup(CBaseModel& model) {
  CBaseModel* m = &model;
  if (m == nullptr) return;
  m->m_aPunchMember.DeepRemoveAll();
  Generator g(*m);
  CWallGroupArray groups;
  BuildWallGroups(*m, groups);
  for (INT_PTR i = 0; i < groups.GetSize(); ++i) {
    const CWallGroup* grp = groups[i];
    if (grp->HasFoundationBeamAtNodes(*m)) continue;
    const int walls = static_cast<int>(grp->m_listWall.GetCount());
    // Only a lone wall without columns counts as a plain wall; one wall with a column is already
    // classed as a short or long limb group by IsShortLegWall.
    const int kind = (walls == 1 && grp->m_aColumn.GetSize() == 0) ? kPunchWall
                     : grp->IsShortLegWall(*m)                      ? kPunchShortLimbGroup
                                                                  : kPunchLongLimbGroup;
    std::vector<std::vector<int>> parts;
    // Splitting is tried from 21 walls upward. If SplitLongGroup returns false, the group is kept
    // whole in the else branch. Parts all keep the kind found for the full group.
    if (walls > 20 && grp->SplitLongGroup(*m, parts, 15000.0)) {
      for (const std::vector<int>& part : parts) {
        CIntArray list;
        for (int wi : part) list.Add(wi);
        g.New(kind)->AddWalls(model, list, g.Marks());
      }
    } else {
      g.New(kind)->AddWallGroup(model, *grp, g.Marks());
    }
  }
  groups.DeepRemoveAll();
  g.Columns();
  g.Footings(false);
  g.Caps(false);
  g.Regions(false);
  g.PilesAndPierColumns();
}

// Adds a downward and an upward body for each column that has a pier and no beam at its node. The
// caller's counter is advanced by two per column, and the marks are not consulted, so a column
// already used in another body can appear here too.
void GenerateColumnPierBodies(CBaseModel& model, int* counter) {
  CBaseModel* m = &model;
  if (m == nullptr || counter == nullptr) return;
  for (INT_PTR i = 0; i < m->m_aColumn.GetSize(); ++i) {
    const CColumn* c = m->m_aColumn[i];
    if (c == nullptr || NodeHasBeam(model, c->m_nZivNode) || c->GetPierDefPtr(*m) == nullptr) continue;
    gePolygon2d base;
    c->GetPierPunchTopPoly(*m, base);
    const int n = base.GetCount();
    // Outlines of 3 to 98 points are accepted; a column with any other outline gets no pier
    // bodies.
    if (n < 3 || n >= 99) continue;
    // Filled from index 1, as in the pile query, with slot 0 unused.
    std::vector<double> xs(n + 1), ys(n + 1);
    for (int k = 0; k < n; ++k) xs[k + 1] = base[k].x, ys[k + 1] = base[k].y;
    CIntArray walls;
    if (!c->GetWallsInPier(*m, xs.data(), ys.data(), n, walls)) continue;
    CIntArray columns;
    // The pier's own column goes in first, so it is always entry 0 of the body's column list,
    // ahead of the neighbours found below.
    columns.Add(static_cast<int>(i));
    if (m->m_pSpatialIndex != nullptr) {
      // Runs before the query because the loop below identifies the found columns by m_nIndex.
      m->IndexColumns();
      std::vector<CColumn*> inside;
      m->m_pSpatialIndex->QueryColumnsInPolygon(base, inside);
      for (CColumn* other : inside)
        if (other->m_nIndex != static_cast<int>(i)) CElemOnNode::AddUnique(columns, other->m_nIndex);
    }
    for (int upward = 0; upward < 2; ++upward) {
      auto* b = new CPunchMember();
      b->m_nNo = (*counter)++;
      b->m_nKind = kPunchColumnPier;
      b->m_bUpward = upward;
      b->m_aColumn.Copy(columns);
      b->m_aWall.Copy(walls);
      m->m_aPunchMember.Add(b);
    }
  }
}

// Gives each body the slab it punches: m_nBearId is the main bearing and m_nBearSubId the thicker
// or local part on it, or -1. The passes run from the most local support to the most general, and
// the first match wins. A body that matches nothing keeps the values it had.
void AssignPunchBearings(CBaseModel& model) {
  CBaseModel* m = &model;
  if (m == nullptr) return;
  const INT_PTR count = m->m_aPunchMember.GetSize();
  // A set flag takes a body out of all later tests, which is what makes the order of the passes
  // decide.
  std::vector<char> done(static_cast<std::size_t>(count), 0);
  auto body = [&](INT_PTR k) { return m->m_aPunchMember[k]; };
  // Passes 1 and 2: footings and caps.
  auto baseRaft = [&](const gePoint2d& p, int& raft, int& poly) {
    raft = poly = -1;
    std::vector<CRaft*> mains;
    GetRaftsByThickness(model, mains);
    for (const CRaft* r : mains)
      if (r->m_poly.PtIn(p)) return void(raft = r->m_nIndex);
    for (INT_PTR i = 0; i < m->m_aZivPoly.GetSize(); ++i) {
      const CZivPoly* z = m->m_aZivPoly[i];
      if (z != nullptr && !z->m_bExclude && z->m_poly.PtIn(p)) return void(poly = z->m_nOwner);
    }
  };
  for (INT_PTR i = 0; i < m->m_aDuji.GetSize(); ++i) {
    const CDuji* d = m->m_aDuji[i];
    if (d == nullptr) continue;
    int raft = -1, poly = -1;
    if (d->m_nRegion == -1) baseRaft(d->m_pt, raft, poly);
    for (INT_PTR k = 0; k < count; ++k) {
      if (done[k] || !body(k)->IsInPolygon(model, d->m_poly)) continue;
      done[k] = 1;
      // Footings are told apart from raft indexes by adding 20000. Footing 3 standing on raft 2
      // gives bearing 2 with sub-bearing 20003; with nothing beneath it, the bearing is 20003 and
      // the sub-bearing -1.
      const int own = 20000 + static_cast<int>(i);
      body(k)->m_nBearId = raft >= 0 ? raft : poly >= 0 ? poly : own;
      body(k)->m_nBearSubId = (raft >= 0 || poly >= 0) ? own : -1;
    }
  }
  for (INT_PTR i = 0; i < m->m_aDais.GetSize(); ++i) {
    const CDais* d = m->m_aDais[i];
    if (d == nullptr) continue;
    int raft = -1, poly = -1;
    if (d->m_nZivPoly == -1) baseRaft(d->m_pt, raft, poly);
    for (INT_PTR k = 0; k < count; ++k) {
      if (done[k] || !body(k)->IsInPolygon(model, d->m_poly)) continue;
      done[k] = 1;
      // Caps use 10000 as their base, so cap 3 becomes 10003. A body inside both a footing and a
      // cap was already taken by the footing.
      const int own = 10000 + static_cast<int>(i);
      body(k)->m_nBearId = raft >= 0 ? raft : poly >= 0 ? poly : own;
      body(k)->m_nBearSubId = (raft >= 0 || poly >= 0) ? own : -1;
    }
  }
  // Passes 3 to 5: raft regions for member bodies, then for base bodies, then waterproof slabs.
  std::vector<CRaft*> rafts;
  for (INT_PTR i = 0; i < m->m_aRaft.GetSize(); ++i)
    if (m->m_aRaft[i] != nullptr) rafts.push_back(m->m_aRaft[i]);
  // The sorted order matters where regions overlap, since the first one holding a body keeps it.
  SortRaftsByKind(*m, rafts);
  for (int pass = 3; pass <= 4; ++pass) {
    auto holds = [&](const CPunchMember& b, const CRaft& r) {
      if (pass == 3) return b.IsInPolygon(model, r.m_poly) != 0;
      // Keeps a thick region's body from being assigned to its own region, so the search goes on
      // to another raft.
      if (b.m_aRaft.GetSize() == 1 && b.m_aRaft[0] == r.m_nIndex) return false;
      return b.IsBaseInPolygon(model, r.m_poly) != 0;
    };
    for (const CRaft* r : rafts) {
      const bool sub = r->nMainRaftId != -1 && r->nMainRaftId != -2;
      if (!sub) continue;
      const CRaft* parent = GetRaftByID(model, r->nMainRaftId);
      // A region whose parent names no raft is left to the main-raft pass.
      if (parent == nullptr) continue;
      for (INT_PTR k = 0; k < count; ++k) {
        if (done[k] || !holds(*body(k), *r)) continue;
        done[k] = 1;
        // A body in a region without thickness is marked done but gets no bearing, which stops the
        // main raft around it from claiming it later.
        if (!IsZeroThickRegion(*r)) {
          body(k)->m_nBearId = parent->m_nIndex;
          body(k)->m_nBearSubId = r->m_nIndex;
        }
      }
    }
    // Main rafts come after the sub-regions in each pass. A body in region 5 of main raft 0
    // therefore gets bearing 0 and sub-bearing 5, rather than raft 0 alone.
    for (const CRaft* r : rafts) {
      if (r->nMainRaftId != -1) continue;
      for (INT_PTR k = 0; k < count; ++k) {
        if (done[k] || !holds(*body(k), *r)) continue;
        done[k] = 1;
        body(k)->m_nBearId = r->m_nIndex;
        body(k)->m_nBearSubId = -1;
      }
    }
  }
  // Waterproof slabs come last and take only bodies that no footing, cap, region or main raft has
  // claimed.
  for (const CRaft* r : rafts) {
    if (r->nMainRaftId != -2) continue;
    for (INT_PTR k = 0; k < count; ++k) {
      if (done[k] || !body(k)->IsBaseInPolygon(model, r->m_poly)) continue;
      done[k] = 1;
      body(k)->m_nBearId = r->m_nIndex;
      body(k)->m_nBearSubId = -1;
    }
  }
}
