// Loads of the plan model as node and frame loads of the engine input.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "feainput/writers/CBaseWriter.h"
#include "feainput/writers/ChunkedLines.h"
#include "feainput/writers/EngineNumber.h"
#include "feainput/writers/LoadSpread.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/laliang/CLaliang.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CLineLoad.h"
#include "model/CPointLoad.h"
#include "model/CShearWallDef.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "loads/LoadTotals.h"
#include "model/PlanQueries.h"
#include "model/WallChainLoads.h"
#include "loads/RegionLoads.h"

namespace {

// Turns the point, line, plate and tie-beam loads of a case into text records: vertical force and
// two moments on FEA nodes, or uniform loads on frames, scaled by the caller's factor x. Point and
// line loads branch to a column or wall variant that moves part of the load to neighbouring nodes,
// and they end in WriteNodeLoad; a line without meshed rims falls back to the nodes inside its
// band. Plate, frame and tie-beam loads are printed directly. The writers share m_nNumberSign,
// which can turn node and frame numbers negative, and they need the FEA mesh and the base map to
// be built first.
const char* kNodeLoad = "%d F=0.0,0.0,%s,%s,%s,0.0\n";
const char* kNodeForce = "%d F=0.0,0.0,%s,0.0,0.0,0.0\n";
// The third value of F is the vertical force, the fourth and fifth are the moments about x and y.
// The solid record has no moment to fill, so WriteNodeLoad passes a couple of horizontal forces
// through its first two values.
const char* kSolidForce = "%d F=%s,%s,%s,0.0,0.0,0.0\n";
const char* kFrameLoad = "%d T=UNILOAD DIR=GZ F=0.0,%s,-1.0,%s\n";

const CFeaPoint3D* Point3D(const CBaseModel& m, int number) {
  // Numbers are 1-based, so 0, a negative number or one past the array gives null, which
  // WriteNodeLoad takes as a node without a solid counterpart.
  return number > 0 && number <= m.m_aFeaPoint3D.GetSize() ? m.m_aFeaPoint3D[number - 1] : nullptr;
}

// Plan mid-point and direction of a grid line (straight: its chord; arc: its mid-arc point).
void LineAxes(const CBaseModel& m, const CZivLine& line, gePoint2d& mid, double& c, double& s) {
  // Both end nodes are dereferenced unchecked, so the line must have them.
  const CZivNode* a = line.GetBgZivPtr(m);
  const CZivNode* b = line.GetEdZivPtr(m);
  const gePoint2d pa(a->GetPos().x, a->GetPos().y), pb(b->GetPos().x, b->GetPos().y);
  const double len = pa.DistanceTo(pb);
  // (c, s) is the unit vector from begin to end. A line of zero length gets (1, 0), which avoids a
  // division by zero and leaves local and global axes equal.
  c = len > 0.0 ? (pb.x - pa.x) / len : 1.0;
  s = len > 0.0 ? (pb.y - pa.y) / len : 0.0;
  mid = gePoint2d((pa.x + pb.x) / 2.0, (pa.y + pb.y) / 2.0);
  if (line.IsArcGrid()) {
    const geArc2d& arc = line.GetArc2d();
    // For an arc just the mid-point moves onto the curve; c and s stay those of the chord.
    mid = arc.PointAt(0.5);
  }
}

// Plate lying in a waterproof slab of the main model.
bool IsInFsbRaft(const CBaseModel& m, const CFeaPlate& p) {
  const int r = p.GetRaftIndex();
  return r >= 0 && r < m.m_aRaft.GetSize() && m.m_aRaft[r] != nullptr && m.m_aRaft[r]->GetRaftType() == 4;
}

// Own line load of an FEA beam (kN/m): the self weight of its foundation beam.
double FeaBeamOwnLoad(const CBaseModel& m, const CFeaBeam& b) {
  // A beam without a valid foundation beam weighs 0, and WriteFrameSelfLoads then writes no record
  // for it.
  if (b.m_nDiliang < 0 || b.m_nDiliang >= m.m_aDiliang.GetSize() || m.m_aDiliang[b.m_nDiliang] == nullptr) return 0.0;
  return m.m_aDiliang[b.m_nDiliang]->m_dSelfWeight;
}

struct RimShare {
  const CFeaBrim* brim;
  double p;  // offset of the mid-point along the line, m
  double l;  // length, m
};

}  // namespace

// Writes a load on one node; a null node is ignored. In the plate model (solid 0) the node takes
// force and moments directly, with its number signed by m_nNumberSign. In the solid model the load
// goes to the solid nodes at the top and bottom of the plate node, and moments become a pair of
// opposite horizontal forces.
void CBaseWriter::WriteNodeLoad(FILE* fp, const CFeaPoint* node, double fz, double mx, double my, int solid) {
  if (node == nullptr) return;
  if (solid == 0) {
    std::fprintf(fp, kNodeLoad, m_nNumberSign * (node->m_nIndex + 1), EngineFixed(fz, 3).c_str(), EngineFixed(mx, 3).c_str(), EngineFixed(my, 3).c_str());
    return;
  }
  const int top = GetSolidNodeNumber(Model(), node, 0), bottom = GetSolidNodeNumber(Model(), node, 1);
  const CFeaPoint3D* t = Point3D(Model(), top);
  const CFeaPoint3D* b = Point3D(Model(), bottom);
  if (t == nullptr || b == nullptr) return;
  // Lever arm in metres from coordinates in mm, at least 10 mm so that the division stays finite.
  // With 500 mm between top and bottom and my = 50, e is 0.5 and the x forces are +100 at the top
  // and -100 at the bottom.
  const double e = std::max((t->m_pos.z - b->m_pos.z) * 0.001, 0.01);
  // One node for both faces leaves no lever arm, so the moments are left out and just the vertical
  // force is written.
  if (top == bottom) {
    std::fprintf(fp, kNodeForce, top, EngineFixed(fz, 3).c_str());
  } else if (std::fabs(mx) > 1e-6 || std::fabs(my) > 1e-6) {
    // A force fx at height e above the bottom turns by fx * e about y, and fy by -fy * e about x;
    // hence my / e in x and -mx / e in y. The vertical force stays wholly at the top.
    std::fprintf(fp, kSolidForce, top, EngineFixed(my / e, 3).c_str(), EngineFixed(-mx / e, 3).c_str(), EngineFixed(fz, 3).c_str());
    std::fprintf(fp, kSolidForce, bottom, EngineFixed(-my / e, 3).c_str(), EngineFixed(mx / e, 3).c_str(), EngineFixed(0.0, 3).c_str());
  } else {
    std::fprintf(fp, kNodeForce, top, EngineFixed(fz, 3).c_str());
  }
}

void CBaseWriter::WritePointLoad(FILE* fp, const CPointLoad& load, double x, int solid) {
  CBaseModel& m = Model();
  if (load.IsZero() || std::fabs(x) < 1e-6) return;
  // WriteColumnPointLoad relies on this range check, since ColumnSpreadSize indexes the grid nodes
  // without one.
  if (load.nNode < 0 || load.nNode >= m.m_aZivNode.GetSize()) return;
  const CElemOnNode* on = m.m_aZivNode[load.nNode]->GetElemOnNode();
  if (on != nullptr && on->m_nColumn != -1) {
    WriteColumnPointLoad(fp, load, x, solid);
    return;
  }
  double n = load.dN;
  // Bit 1 of the flags scales the normal force alone; the moments are used as
  // GetGlobalMomentWithShear returns them.
  if ((load.nFlags & 1) != 0) n *= GetLoadPointFactor(m, &load);
  double mx = 0.0, my = 0.0;
  load.GetGlobalMomentWithShear(m, mx, my, 0);
  const CFeaPoint* p = MainNodeAt(m, load.nNode);
  // dN is positive downwards and the record is positive upwards, hence the minus. The load is
  // dropped when the grid node has no main-model FEA node.
  if (p != nullptr) WriteNodeLoad(fp, p, -n * x, mx * x, my * x, solid);
}

// Spreads a column load from its own node p to the neighbours on the plates around it. The load is
// first divided evenly over the neighbours, then each part is split by distance into a share a for
// the neighbour and b = 1 - a for p, so the sum of force and moments is unchanged.
void CBaseWriter::WriteColumnPointLoad(FILE* fp, const CPointLoad& load, double x, int solid) {
  CBaseModel& m = Model();
  const CFeaPoint* p = MainNodeAt(m, load.nNode);
  if (p == nullptr) return;
  CFeaPlateArray plates;
  p->GetPlates(Models(), plates);
  const double e = ColumnSpreadSize(m, load.nNode, plates, Para());
  double n = load.dN;
  if ((load.nFlags & 1) != 0) n *= GetLoadPointFactor(m, &load);
  double mx = 0.0, my = 0.0;
  load.GetGlobalMomentWithShear(m, mx, my, 0);
  // The case factor is applied here once; the WriteNodeLoad calls below must not multiply by x
  // again.
  n *= x;
  mx *= x;
  my *= x;
  CFeaPointArray all, near;
  GetPlateNeighbourNodes(m, Fsb(), p, plates, all);
  for (CFeaPoint* q : all)
    if ((q->m_nFlags & 1) == 0) near.Add(q);
  const INT_PTR count = near.GetSize();
  // Without a usable neighbour the whole load stays on the column node, which also avoids dividing
  // by zero.
  if (count == 0) {
    WriteNodeLoad(fp, p, -n, mx, my, solid);
  } else {
    for (const CFeaPoint* q : near) {
      const double d = std::hypot(q->m_pos.x - p->m_pos.x, q->m_pos.y - p->m_pos.y);
      // The share falls with distance. With e = 1250 and d = 1000, a is 0.3125; of 1000 kN over
      // four such neighbours each gets 78.125 and p keeps 687.5. When loads do not spread, e is 0,
      // a is 0 and p keeps everything. A neighbour at the same spot starts from 0.4.
      double a = d > 0.0 ? 0.25 * e / d : 0.4, b = 1.0 - a;
      if (m_nNumberSign < 0) {
        // Basement model: past a full share the neighbour takes d / e.
        if (a > 1.0) a = d / e;
        b = 1.0 - a;
      } else if (a > 0.4) {
        a = 0.4;
        b = 0.6;
      }
      // p gets one record per neighbour, so several records on the same node have to be added up
      // by the reader of the file.
      WriteNodeLoad(fp, q, -a * n / count, a * mx / count, a * my / count, solid);
      WriteNodeLoad(fp, p, -b * n / count, b * mx / count, b * my / count, solid);
    }
  }
  all.RemoveAll();
  near.RemoveAll();
  plates.RemoveAll();
}

namespace {

// Main-model rim lines of a grid line with their offsets along the line (m) and lengths (m).
std::vector<RimShare> MainRims(const CBaseModel& m, const CZivLine& line, gePoint2d& mid, double& c, double& s) {
  std::vector<RimShare> rims;
  // The axes are set before the rim list is looked up, so mid, c and s are valid even when the
  // result is empty.
  LineAxes(m, line, mid, c, s);
  const CFeaBrimList* list = m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivLineFeaBrim.Find(&line) : nullptr;
  if (list == nullptr) return rims;
  for (INT_PTR i = 0; i < list->GetSize(); ++i) {
    const CFeaBrim* b = list->GetAt(i);
    // Rims of the waterproof slab are left out, as this load belongs to the main model.
    if (b->m_bFsb != 0) continue;
    const gePoint2d pm = b->m_line.MidPoint();
    const double dx = pm.x - mid.x, dy = pm.y - mid.y;
    // The offset is the projection on the line's direction and is negative towards the begin node:
    // a rim centred at x = 1000 on a line centred at x = 3000 along x has p = -2.0.
    rims.push_back({b, (dx * c + dy * s) * 0.001, b->m_line.Length() * 0.001});
  }
  return rims;
}

// Shares the moment M (kN·m) of a straight line of length len (m) out to the segments as forces F and
// moments A; equal moments when the forces do not balance.
void DistributeLineMoment(double M, std::vector<double>& A, std::vector<double>& F, const std::vector<RimShare>& r,
                          double len) {
  // A line of length L has the second moment L³ / 12, so 12 M / L³ is the slope of a linear load
  // along it. With M = 120 and L = 2, c is 180 per metre.
  const double half = len / 2.0, c = 12.0 * M / (len * len * len);
  double sum = 0.0;
  for (size_t i = 0; i < r.size(); ++i) {
    // A rim whose centre lies beyond the load's half length keeps the zeros its vectors were
    // created with.
    if (std::fabs(r[i].p) > half) continue;
    F[i] = -r[i].p * c * r[i].l;
    // The factor is 1 / 12: the rim's own part of the linear load. For the example above, two 1 m
    // rims at -0.5 and +0.5 get F = 90 and -90 and A = 15 each; the couple of 90 and the two 15
    // add up to M = 120.
    A[i] = c * r[i].l * r[i].l * r[i].l * (0.1666666667 * 0.5);
    sum += F[i];
  }
  // Rims placed evenly about the middle give a sum near 0. When the mesh covers the line unevenly
  // the forces would add a net vertical load, so above 50 kN they are dropped and every rim takes
  // M / n.
  if (std::fabs(sum) > 50.0) {
    for (size_t i = 0; i < r.size(); ++i) {
      F[i] = 0.0;
      A[i] = M / r.size();
    }
  }
}

// Share of the load length carried by the meshed rims; halved when an end of the line has no
// main node; −1 when the rims have no length.
double RimLoadRatio(const CBaseModel& m, const CZivLine& line, const std::vector<RimShare>& rims, double len) {
  double sum = 0.0;
  for (const RimShare& r : rims) sum += r.l * 1000.0;
  if (sum < 1e-6) return -1.0;
  // Scales the load so that its total survives a mesh of another length: a 6000 mm load on 4000 mm
  // of rims gets 1.5. Both lengths are in mm here.
  double ratio = len / sum;
  if (MainNodeAt(m, line.GetBgZivNode()) == nullptr || MainNodeAt(m, line.GetEdZivNode()) == nullptr) ratio *= 0.5;
  return ratio;
}

// The line load's in-plane moment over the rims: equal shares on an arc, else by the linear stress.
void InPlaneMomentShares(const CBaseModel& m, const CLineLoad& load, const CZivLine& line,
                         const std::vector<RimShare>& rims, double len, std::vector<double>& A,
                         std::vector<double>& F) {
  double m1 = 0.0;
  load.GetMxWithShear(m, m1, 0);
  if (std::fabs(m1) <= 0.001) return;
  // The moment is per metre of load, so it is multiplied by the load's length in metres. On an arc
  // there is no straight axis to measure offsets along, and F stays 0.
  const double M = m1 * len * 0.001;
  if (line.IsArcGrid()) {
    for (double& a : A) a = M / rims.size();
  } else {
    DistributeLineMoment(M, A, F, rims, len * 0.001);
  }
}

}  // namespace

// Writes a line load as half shares on the two end nodes of each meshed rim. Loads on a wall go to
// WriteWallLineLoad and lines without rims to WriteLineLoadInBand, so a load takes one of the
// three ways.
void CBaseWriter::WriteLineLoadNodes(FILE* fp, const CLineLoad& load, double x, int solid) {
  CBaseModel& m = Model();
  if (load.IsZero() || std::fabs(x) < 1e-6) return;
  if (load.nLine < 0 || load.nLine >= m.m_aZivLine.GetSize()) return;
  if (IsLineOnStrip(m, load.nLine)) return;  // the strip footing carries it
  const CZivLine& line = *m.m_aZivLine[load.nLine];
  const CElemOnGrid* on = line.GetElemOnGrid();
  if (on != nullptr && on->m_nWall != -1) {
    WriteWallLineLoad(fp, load, x, solid);
    return;
  }
  const CFeaBrimList* list = m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivLineFeaBrim.Find(&line) : nullptr;
  if (list == nullptr || list->GetSize() == 0) {
    WriteLineLoadInBand(fp, load, x, solid);
    return;
  }
  gePoint2d mid;
  double c = 1.0, s = 0.0;
  const std::vector<RimShare> rims = MainRims(m, line, mid, c, s);
  const double len = load.line.Length();
  double ratio = RimLoadRatio(m, line, rims, len);
  if (ratio < 0.0) return;
  std::vector<double> A(rims.size(), 0.0), F(rims.size(), 0.0);
  const CCalPara& para = Para();
  // With the switch off A and F stay zero, and the formulas below reduce to the plain vertical
  // load.
  if (para.bInPlane != 0) InPlaneMomentShares(Model(), load, line, rims, len, A, F);
  double m2 = 0.0;
  if (para.bOutPlane != 0) load.GetMyWithShear(m, m2, 0);
  const double factor = (load.nFlags & 1) != 0 ? load.GetLoadPointFactor(m) : 1.0;
  for (size_t i = 0; i < rims.size(); ++i) {
    const double v = rims[i].l;
    // Half of the rim's load, for one end node. For 100 kN/m on a 1 m rim w is 50 kN per node
    // before ratio and x.
    const double w = v * load.dN * 0.5 * factor;
    const double fz = (F[i] * 0.5 + w) * ratio * x;
    // Turns the moments from line axes to global ones: the out-of-plane moment acts about the line
    // (c, s), the in-plane one about (s, -c). For a line along x this leaves mx = v * m2 / 2 and
    // my = -A / 2.
    const double mx = (c * v * m2 * 0.5 + s * A[i] * 0.5) * x;
    const double my = (-c * A[i] * 0.5 + s * v * m2 * 0.5) * x;
    WriteNodeLoad(fp, rims[i].brim->GetBgPoint(Models()), -fz, mx, my, solid);
    WriteNodeLoad(fp, rims[i].brim->GetEdPoint(Models()), -fz, mx, my, solid);
  }
}

// Does the same sums per rim as WriteLineLoadNodes, then spreads each end's share to nodes beside
// the wall. The caller must have checked nLine and that the line carries a wall, since both are
// indexed here unchecked.
void CBaseWriter::WriteWallLineLoad(FILE* fp, const CLineLoad& load, double x, int solid) {
  CBaseModel& m = Model();
  const CZivLine& line = *m.m_aZivLine[load.nLine];
  const CFeaBrimList* list = m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivLineFeaBrim.Find(&line) : nullptr;
  if (list == nullptr || list->GetSize() == 0) {
    WriteLineLoadInBand(fp, load, x, solid);
    return;
  }
  const CShearWall* wall = m.m_aShearWall[line.GetElemOnGrid()->m_nWall];
  gePoint2d mid;
  double c = 1.0, s = 0.0;
  const std::vector<RimShare> rims = MainRims(m, line, mid, c, s);
  const double len = load.line.Length();
  double ratio = RimLoadRatio(m, line, rims, len);
  if (ratio < 0.0) return;
  const CShearWallDef* def = wall->GetDefPtr(m);
  // The ratio passes 1.001 when the load is longer than its meshed rims, as with a wall running
  // past the edge of the mesh. Scaling up would then put the outer part of the load on the rims
  // inside, so the tests below decide whether to write it at all.
  if (ratio > 1.001 && def != nullptr && wall->IsMaterialCode1To3(m) != 0) {
    // A load longer than the meshed line is kept only within one region holding the whole line.
    int region = -2;
    for (const RimShare& r : rims) {
      const int a = r.brim->GetBgPoint(Models())->m_nRegion, b = r.brim->GetEdPoint(Models())->m_nRegion;
      // Rim nodes in different regions end the method with nothing written.
      if (a != b || (region != -2 && a != region)) return;
      region = a;
    }
    // Region -1 skips the polygon test and the load is kept; for a real region both ends of the
    // grid line must lie inside it.
    if (region != -1 && region != -2) {
      if (region < 0 || region >= m.m_aZivPoly.GetSize()) return;
      const CZivPoly* poly = m.m_aZivPoly[region];
      for (const CZivNode* n : {line.GetBgZivPtr(m), line.GetEdZivPtr(m)})
        if (poly->m_poly.PtIn(gePoint2d(n->GetPos().x, n->GetPos().y)) == 0) return;
    }
  }
  double e = 0.0;
  if (Spreads(Para())) {
    // Size over which the wall load spreads, in mm: the wall's own size plus half the mean plate
    // thickness, so 300 with 600 thick plates gives 600. A plate counts once for every rim end it
    // touches, which weights the mean.
    e = def != nullptr ? def->lW : wall->m_nThick;
    double t = 0.0;
    int count = 0;
    for (const RimShare& r : rims)
      for (const CFeaPoint* end : {r.brim->GetBgPoint(Models()), r.brim->GetEdPoint(Models())}) {
        CFeaPlateArray plates;
        end->GetPlates(Models(), plates);
        for (const CFeaPlate* p : plates) {
          t += p->m_dThick;
          ++count;
        }
        plates.RemoveAll();
      }
    if (count > 0) e += t / count / 2.0;
  }
  std::vector<double> A(rims.size(), 0.0), F(rims.size(), 0.0);
  const CCalPara& para = Para();
  if (para.bInPlane != 0) InPlaneMomentShares(Model(), load, line, rims, len, A, F);
  double m2 = 0.0;
  if (para.bOutPlane != 0) load.GetMyWithShear(m, m2, 0);
  const double factor = (load.nFlags & 1) != 0 ? load.GetLoadPointFactor(m) : 1.0;
  for (size_t i = 0; i < rims.size(); ++i) {
    const double v = rims[i].l;
    const double fz = (F[i] * 0.5 + v * load.dN * 0.5 * factor) * ratio * x;
    const double mx = (c * v * m2 * 0.5 + s * A[i] * 0.5) * x;
    const double my = (-c * A[i] * 0.5 + s * v * m2 * 0.5) * x;
    CFeaPlateArray adjacent;
    rims[i].brim->GetAdjacentPlates(Models(), adjacent);
    for (int end = 0; end < 2; ++end) {
      const CFeaPoint* E = end == 0 ? rims[i].brim->GetBgPoint(Models()) : rims[i].brim->GetEdPoint(Models());
      const CFeaPoint* other = end == 0 ? rims[i].brim->GetEdPoint(Models()) : rims[i].brim->GetBgPoint(Models());
      CFeaPointArray all, near;
      // Neighbours are sought from the plates on either side of this rim. The rim's other end is
      // excluded because it receives its own half of the load in the other pass.
      GetEdgeNeighbourNodes(m, Fsb(), E, adjacent, all);
      for (CFeaPoint* q : all)
        if (q != other && (q->m_nFlags & 1) == 0) near.Add(q);
      const INT_PTR n = near.GetSize();
      if (n == 0) {
        WriteNodeLoad(fp, E, -fz, mx, my, solid);
      } else {
        const double cap = end == 0 ? 0.5 : 0.4;
        for (const CFeaPoint* q : near) {
          const double d = std::hypot(q->m_pos.x - E->m_pos.x, q->m_pos.y - E->m_pos.y);
          // Same rule as for columns: with e = 600 and d = 500, a is 0.3, so the neighbour takes
          // 30 % of its part and E keeps 70 %. An e of 0 leaves everything on E.
          double a = d > 0.0 ? 0.25 * e / d : cap, b = 1.0 - a;
          if (a > cap) {
            a = cap;
            b = 1.0 - cap;
          }
          // fz already holds x, ratio and the half share, and a + b = 1, so the records of the n
          // neighbours add up to fz.
          WriteNodeLoad(fp, q, -a * fz / n, a * mx / n, a * my / n, solid);
          WriteNodeLoad(fp, E, -b * fz / n, b * mx / n, b * my / n, solid);
        }
      }
      all.RemoveAll();
      near.RemoveAll();
    }
    adjacent.RemoveAll();
  }
}

// Fallback for a load whose line has no meshed rims: the nodes inside the load's outline take
// equal shares. Nothing is written when the load's middle is outside the regions, there is no
// spatial index, or no node is found.
void CBaseWriter::WriteLineLoadInBand(FILE* fp, const CLineLoad& load, double x, int solid) {
  CBaseModel& m = Model();
  if (load.IsMidInRegion() == 0 || m.m_pSpatialIndex == nullptr) return;
  gePolyCurve band;
  if (load.GetOutline(band) == 0) return;
  // The nodes must be in the index before the query below can find them.
  m.IndexFeaNodes();
  std::vector<void*> items;
  m.m_pSpatialIndex->QueryItemsInCurve(CSpatialIndex::kFeaNodes, band, items);
  if (items.empty()) return;
  // Metres of load per node: 6 m over 12 nodes gives 0.5, so 100 kN/m becomes 50 kN on each.
  const double g = load.line.Length() * 0.001 / items.size();
  const CCalPara& para = Para();
  double m1 = 0.0, m2 = 0.0;
  if (para.bInPlane != 0) load.GetMxWithShear(m, m1, 0);
  if (para.bOutPlane != 0) load.GetMyWithShear(m, m2, 0);
  const double q = load.GetFactoredN(m);
  for (void* item : items)
    WriteNodeLoad(fp, static_cast<const CFeaPoint*>(item), -q * g * x, m1 * g * x, m2 * g * x, solid);
}

// Writes a line load as uniform loads on the FEA beams along the line, in place of node loads.
// Frame numbers are beam index + 1, which must agree with the numbers in the frame section.
void CBaseWriter::WriteLineLoadFrames(FILE* fp, const CLineLoad& load, double x) {
  CBaseModel& m = Model();
  if (load.IsZero() || std::fabs(x) < 1e-6) return;
  if (load.nLine < 0 || load.nLine >= m.m_aZivLine.GetSize()) return;
  if (IsLineOnStrip(m, load.nLine)) return;
  const CZivLine& line = *m.m_aZivLine[load.nLine];
  const CFeaBrimList* list = m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivLineFeaBrim.Find(&line) : nullptr;
  if (list == nullptr) return;
  double sum = 0.0;
  for (INT_PTR i = 0; i < list->GetSize(); ++i)
    if (list->GetAt(i)->m_bFsb == 0) sum += list->GetAt(i)->m_line.Length();
  if (sum < 1e-6) return;
  double q = load.dN;
  if ((load.nFlags & 1) != 0) q *= load.GetLoadPointFactor(m);
  // Keeps the total load when the rims differ in length from it: 10 kN/m over 6 m on 5 m of rims
  // becomes 12 kN/m.
  q = q * load.line.Length() / sum;
  for (INT_PTR i = 0; i < list->GetSize(); ++i) {
    const CFeaBrim* b = list->GetAt(i);
    // Rims without a beam still counted in the length above but get no record.
    if (b->m_bFsb != 0 || b->m_nBeam < 0) continue;
    std::fprintf(fp, kFrameLoad, m_nNumberSign * (b->m_nBeam + 1), EngineFixed(-q * x, 3).c_str(), EngineFixed(-q * x, 3).c_str());
  }
}

// Turns a load type into the bits that CFeaPlate::AutoCalcuLoad sums. A type outside the list
// gives 0, and both plate writers then write nothing. Bits in 0x70 also mean that the load acts on
// the bottom face.
int GetPlateLoadSelection(int type) {
  switch (type) {
    case 101: case 109: return 7;
    case 102: case 110: return 8;
    case 113: case 114: return 1;
    case 108: return 0x40;
    case 111: return 0x10;
    case 112: return 0x20;
    default: return 0;
  }
}

void CBaseWriter::WritePlateNodeLoads(FILE* fp, int type, double x, int solid) {
  CBaseModel& m = Model();
  const int bits = GetPlateLoadSelection(type);
  if (bits == 0 || m.m_aFeaPlate.GetSize() == 0) return;
  const int bottom = (bits & 0x70) != 0 ? 1 : 0;
  const bool water = type == 111 || type == 112;
  const int sign = m_nNumberSign;
  const CFsbModel* slab = Fsb();
  // Scalars and the slab pointer are captured by copy, so the function does not depend on this
  // method's locals when it is handed over to m_pHeldLines. It appends to its own string and the
  // model must outlive it.
  std::function<void(int, std::string&)> lines = [&m, slab, water, sign, x, solid, bottom, bits](int i,
                                                                                                 std::string& out) {
    const CFeaPlate* p = m.m_aFeaPlate[i];
    if (p == nullptr) return;
    // For the water types, plates of the waterproof slab are skipped, and in the main model also
    // those with a slab plate under them.
    if (water && (p->m_bFsb != 0 || IsInFsbRaft(m, *p) || (sign > 0 && FsbPlateUnder(m, slab, *p) != nullptr))) return;
    const double total = p->AutoCalcuLoad(m, bits);
    const INT_PTR n = p->m_aNode.GetSize();
    if (std::fabs(total) < 1e-6 || n == 0) return;
    // Equal share per node, rounded once for the whole plate: a total of 120 on four nodes with x
    // = 1.35 gives -40.500.
    const EngineNumber share = EngineFixed(-total / n * x, 3);
    for (INT_PTR k = 0; k < n; ++k) {
      const int index = p->m_aNode[k];
      const CFeaPoint* node = index >= 0 && index < m.m_aFeaPoint.GetSize() ? m.m_aFeaPoint[index] : nullptr;
      const int number = solid != 0 ? GetSolidNodeNumber(m, node, bottom) : index + 1;
      AppendInt(out, sign * number);  // kNodeLoad with no moments
      out += " F=0.0,0.0,";
      out += share.c_str();
      out += ",0.000,0.000,0.0\n";
    }
  };
  const int count = static_cast<int>(m.m_aFeaPlate.GetSize());
  // When fp is the text being held back, the function itself is queued in its place; otherwise the
  // lines are written now.
  if (m_pHeldLines != nullptr && fp == m_pHeldLines->Text())
    m_pHeldLines->Lines(count, std::move(lines));
  else
    WriteLinesInChunks(fp, count, lines);
}

// Writes the plate loads of WritePlateNodeLoads again with the opposite sign for raft plates
// without soil, so the two cancel: a total of 120 on four nodes gives +30 against -30. Types
// acting on the bottom face are excluded.
void CBaseWriter::WriteNoSoilPlateLoads(FILE* fp, int type, double x, int solid) {
  CBaseModel& m = Model();
  const int bits = GetPlateLoadSelection(type);
  if (bits == 0 || (bits & 0x70) != 0) return;
  for (const CFeaPlate* p : m.m_aFeaPlate) {
    if (p == nullptr || !IsNoSoilRaftPlate(m, *p)) continue;
    const double total = p->AutoCalcuLoad(m, bits);
    const INT_PTR n = p->m_aNode.GetSize();
    if (std::fabs(total) < 1e-6 || n == 0) continue;
    for (INT_PTR k = 0; k < n; ++k) {
      const int index = p->m_aNode[k];
      const CFeaPoint* node = index >= 0 && index < m.m_aFeaPoint.GetSize() ? m.m_aFeaPoint[index] : nullptr;
      const int number = solid != 0 ? GetSolidNodeNumber(Model(), node, 0) : index + 1;
      std::fprintf(fp, kNodeLoad, m_nNumberSign * number, EngineFixed(total / n * x, 3).c_str(), EngineFixed(0.0, 3).c_str(), EngineFixed(0.0, 3).c_str());
    }
  }
}

void CBaseWriter::WriteFrameSelfLoads(FILE* fp, int type, double x) {
  CBaseModel& m = Model();
  // The beams' own weight enters with these two types; for other types the method would add it a
  // second time.
  if (type != 101 && type != 109) return;
  for (int i = 0; i < m.m_aFeaBeam.GetSize(); ++i) {
    const CFeaBeam* b = m.m_aFeaBeam[i];
    if (b == nullptr || b->m_bFsb != 0) continue;
    const double q = FeaBeamOwnLoad(m, *b);
    // Beams without weight get no record, but numbering goes on by index, so the numbers still
    // match the frames.
    if (std::fabs(q) < 1e-6) continue;
    std::fprintf(fp, kFrameLoad, m_nNumberSign * (i + 1), EngineFixed(-q * x, 3).c_str(), EngineFixed(-q * x, 3).c_str());
  }
}

// Puts the end shears of the tie beams, taken from their stored results for caseNo, on the
// foundation nodes as downward forces. The tie beams must have been calculated before.
void CBaseWriter::WriteTieBeamEndLoads(FILE* fp, int caseNo, double x) {
  CBaseModel& m = Model();
  for (const CLaliang* t : m.m_aLaliang) {
    if (t == nullptr || t->m_nNodeBg < 0 || t->m_nNodeEd < 0 || caseNo < 0 || caseNo >= t->m_arrCaseResult.GetSize()) break;
    const CLaliangResult* r = t->m_arrCaseResult[caseNo];
    if (r == nullptr) break;
    const double r1 = r->m_dVEndI, r2 = r->m_dVEndJ;
    // Both ends near zero skip the beam; otherwise an end without a main-model node is left out
    // and the other is still written.
    if (std::fabs(r1) + std::fabs(r2) < 0.001) continue;
    if (const CFeaPoint* p = MainNodeAt(m, t->m_nNodeBg)) std::fprintf(fp, kNodeForce, m_nNumberSign * (p->m_nIndex + 1), EngineFixed(-r1 * x, 3).c_str());
    if (const CFeaPoint* p = MainNodeAt(m, t->m_nNodeEd)) std::fprintf(fp, kNodeForce, m_nNumberSign * (p->m_nIndex + 1), EngineFixed(-r2 * x, 3).c_str());
  }
}
