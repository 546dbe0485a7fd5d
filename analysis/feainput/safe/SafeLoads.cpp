// Load assignments of the SAFE text model: node rows (kN, kN·m, gravity positive) and distributed rows
// (kN/m) of every load case, spread by the SAFE model's own rules.
#include <cmath>
#include <cstdio>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "fea/CFeaPoint.h"
#include "fea/FeaServices.h"
#include "feainput/safe/SafeWriter.h"
#include "feainput/writers/LoadSpread.h"
#include "model/CCalPara.h"
#include "members/laliang/CLaliang.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/PlanLoadGeometry.h"
#include "model/PlanQueries.h"
#include "model/WallChainLoads.h"

namespace {

// FEA node of a grid node (null when none); the waterproof slab's nodes included.
const CFeaPoint* NodeOfGridNode(const CBaseModel& m, int zivNode) {
  if (zivNode < 0 || zivNode >= m.m_aZivNode.GetSize() || m.m_pBaseMap == nullptr) return nullptr;
  CFeaPoint* p = nullptr;
  if (!m.m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(m.m_aZivNode[zivNode], p)) return nullptr;
  return p;
}

// Neighbours that may share a load: the post-cast-strip nodes and the excluded node left out.
std::vector<const CFeaPoint*> Eligible(const CFeaPointArray& all, const CFeaPoint* except) {
  std::vector<const CFeaPoint*> out;
  for (const CFeaPoint* q : all)
    if (q != nullptr && q != except && (q->m_nFlags & 1) == 0) out.push_back(q);
  return out;
}

// Main-model edge elements of a grid line in list order.
std::vector<const CFeaBrim*> MainBrims(const CBaseModel& m, const CZivLine& line) {
  std::vector<const CFeaBrim*> out;
  const CFeaBrimList* list = m.m_pBaseMap != nullptr ? m.m_pBaseMap->m_mapZivLineFeaBrim.Find(&line) : nullptr;
  if (list == nullptr) return out;
  for (INT_PTR i = 0; i < list->GetSize(); ++i)
    if (list->GetAt(i) != nullptr && list->GetAt(i)->m_bFsb == 0) out.push_back(list->GetAt(i));
  return out;
}

}  // namespace

// Point rows of all load kinds go out through here, so the filters apply to every caller: no row
// for a missing node, a waterproof-slab node or a negligible load. Absolute values are added so
// that a force of 5 and a moment of -5 do not cancel. Row numbers start at 1.
void CBaseWriter2Safe::WriteNodeLoad(FILE* fp, int type, const CFeaPoint* node, double f, double mx, double my) {
  if (node == nullptr || node->m_bFsb != 0) return;
  if (std::fabs(f) + std::fabs(mx) + std::fabs(my) <= 1e-6) return;
  std::fprintf(fp, "Point=%d LoadPat=%s Fx=0.0 Fy=0.0 Fgrav=%0.6f Mx=%0.6f My=%0.6f Mz=0.0 XDim=0 YDim=0\n",
               node->m_nIndex + 1, static_cast<const char*>(GetLoadPatternName(type)), f, mx, my);
}

void CBaseWriter2Safe::WriteLineLoadRow(FILE* fp, int beam, int type, const char* dir, double a, double b,
                                        double qa, double qb) {
  std::fprintf(fp,
               "Line=%d LoadPat=%s Type=Force Dir=%s DistType=RelDist RelDistA=%.3f RelDistB=%.3f FOverLA=%8.4E "
               "FOverLB=%8.4E\n",
               beam + 1, static_cast<const char*>(GetLoadPatternName(type)), dir, a, b, qa, qb);
}

// Splits a load between a node and its neighbours without changing the total. Every neighbour
// accounts for 1/n of the load; u of that part goes to the neighbour and the rest stays at the
// node. With f = 100, two neighbours, d = 400 and t = 200, u is 0.5: each neighbour gets 25 and
// the node gets 25 twice.
void CBaseWriter2Safe::WriteSpreadLoad(FILE* fp, int type, const CFeaPoint* at,
                                       const std::vector<const CFeaPoint*>& near, double f, double mx, double my,
                                       double d) {
  if (near.empty()) {
    WriteNodeLoad(fp, type, at, f, mx, my);
    return;
  }
  const double n = static_cast<double>(near.size());
  for (const CFeaPoint* q : near) {
    // A neighbour at t ≥ d/4 takes d/(4t) of its share, a nearer one t/d.
    const double t = std::hypot(q->m_pos.x - at->m_pos.x, q->m_pos.y - at->m_pos.y);
    // With d = 400 and t = 50 the first formula gives 2, so u becomes 50/400 = 0.125. A neighbour
    // at distance 0, or d = 0, gives u = 0 and leaves everything at the node.
    double u = t > 0.0 ? 0.25 * d / t : 0.0;
    if (u > 1.0) u = t / d;
    const double w = 1.0 - u;
    WriteNodeLoad(fp, type, q, u * f / n, u * mx / n, u * my / n);
    WriteNodeLoad(fp, type, at, w * f / n, w * mx / n, w * my / n);
  }
}

// A load at a column is spread over the surrounding plate nodes; any other goes straight to its
// own node.
void CBaseWriter2Safe::WritePointLoad(FILE* fp, const CPointLoad& load, int type) {
  const CBaseModel& m = m_model;
  if (load.IsZero() || load.nNode < 0 || load.nNode >= m.m_aZivNode.GetSize()) return;
  const CElemOnNode* on = m.m_aZivNode[load.nNode]->GetElemOnNode();
  if (on != nullptr && on->m_nColumn != -1) {
    WriteColumnPointLoad(fp, load, type);
    return;
  }
  double f = load.dN;
  // The factor is applied here to the vertical force alone, before the moments are fetched.
  if ((load.nFlags & 1) != 0) f *= GetLoadPointFactor(m, &load);
  double mx = 0.0, my = 0.0;
  load.GetGlobalMomentWithShear(m, mx, my, 0);
  WriteNodeLoad(fp, type, MainNodeAt(m, load.nNode), f, mx, my);
}

// The plates around the node yield both the spread size and the neighbours that share the load.
void CBaseWriter2Safe::WriteColumnPointLoad(FILE* fp, const CPointLoad& load, int type) {
  const CBaseModel& m = m_model;
  const CFeaPoint* p = MainNodeAt(m, load.nNode);
  if (p == nullptr) return;
  CFeaPlateArray plates;
  p->GetPlates({&m, m_fsb}, plates);
  const double d = ColumnSpreadSize(m, load.nNode, plates, *m.m_pCalPara);
  double f = load.dN;
  if ((load.nFlags & 1) != 0) f *= GetLoadPointFactor(m, &load);
  double mx = 0.0, my = 0.0;
  load.GetGlobalMomentWithShear(m, mx, my, 0);
  CFeaPointArray all;
  GetPlateNeighbourNodes(m, m_fsb, p, plates, all);
  WriteSpreadLoad(fp, type, p, Eligible(all, p), f, mx, my, d);
  all.RemoveAll();
  plates.RemoveAll();
}

// Checks the load and its line index, leaves out lines on a strip, and passes on whether a wall
// stands on the line, as only then is the load spread to neighbours.
void CBaseWriter2Safe::WriteLineLoadNodes(FILE* fp, const CLineLoad& load, int type) {
  const CBaseModel& m = m_model;
  if (load.IsZero() || load.nLine < 0 || load.nLine >= m.m_aZivLine.GetSize()) return;
  if (IsLineOnStrip(m, load.nLine)) return;
  const CElemOnGrid* on = m.m_aZivLine[load.nLine]->GetElemOnGrid();
  WriteLineLoadSpread(fp, load, type, on != nullptr && on->m_nWall != -1);
}

// Goes without the checks of WriteLineLoadNodes: the caller must pass a valid line index, and the
// line must carry a wall.
void CBaseWriter2Safe::WriteWallLineLoad(FILE* fp, const CLineLoad& load, int type) {
  WriteLineLoadSpread(fp, load, type, true);
}

// Turns a line load into point rows. Each edge element of the line gets a force and two moments,
// half of each goes to either end node, and WriteSpreadLoad distributes it from there. Lengths are
// in mm in the model and in m from s and b onwards.
void CBaseWriter2Safe::WriteLineLoadSpread(FILE* fp, const CLineLoad& load, int type, bool wall) {
  const CBaseModel& m = m_model;
  const CCalPara& para = *m.m_pCalPara;
  const CZivLine& line = *m.m_aZivLine[load.nLine];
  const std::vector<const CFeaBrim*> brims = MainBrims(m, line);
  if (brims.empty()) return;
  const double len = load.line.Length();  // mm
  double sum = 0.0;
  for (const CFeaBrim* b : brims) sum += b->m_line.Length();
  if (sum < 1e-6) return;
  // Keeps the total when the edges do not match the load's length: a load over 6000 on edges
  // adding up to 5000 gives r = 1.2. It scales the force only, not the moments.
  double r = len / sum;
  if (NodeOfGridNode(m, line.GetBgZivNode()) == nullptr || NodeOfGridNode(m, line.GetEdZivNode()) == nullptr) r *= 0.5;

  const gePoint2d mid = line.IsArcGrid() ? line.GetArc2d().PointAt(0.5) : line.GetLine2d().MidPoint();
  double axes[4];
  GetLineAxes(line.GetLine2d(), axes);
  const double sn = axes[0], cs = axes[2];
  const size_t n = brims.size();
  std::vector<double> s(n), b(n), C(n, 0.0), D(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    const gePoint2d pm = brims[i]->m_line.MidPoint();
    // Signed distance of the edge's middle from the line's middle, in m, measured along the line.
    s[i] = (cs * (pm.x - mid.x) + sn * (pm.y - mid.y)) * 0.001;
    b[i] = brims[i]->m_line.Length() * 0.001;
  }
  // In-plane moment: a linearly varying vertical load over the line, M = m·L (σ = 12·M/L³ · s).
  if (para.bInPlane != 0) {
    double m1 = 0.0;
    load.GetMxWithShear(m, m1, 0);
    if (std::fabs(m1) > 0.001) {
      const double M = m1 * len * 0.001, L = len * 0.001;
      double sumD = 0.0;
      if (!line.IsArcGrid()) {
        // D is the force an edge takes from the linear load, and C the moment left within the
        // edge. For M = 72 and L = 6, c is 4; six edges of 1 m carry 70 through their forces at
        // ±0.5, ±1.5 and ±2.5, and 6 × 0.333 = 2 through C, which together make 72.
        const double c = 12.0 * M / (L * L * L);
        for (size_t i = 0; i < n; ++i) {
          // Edges centred beyond the load's half length lie outside the linear distribution and
          // take nothing.
          if (std::fabs(s[i]) > L / 2.0) continue;
          D[i] = -(c * s[i] * b[i]);
          C[i] = c * b[i] * b[i] * b[i] / 12.0;
          sumD += D[i];
        }
      }
      // Edges placed evenly about the middle give forces that add up to zero. When more than 50 is
      // left over, or the line is an arc, the moment is shared equally among the edges without any
      // vertical force.
      if (line.IsArcGrid() || std::fabs(sumD) > 50.0) {
        for (size_t i = 0; i < n; ++i) {
          D[i] = 0.0;
          C[i] = M / static_cast<double>(n);
        }
      }
    }
  }
  double c = 0.0;
  if (para.bOutPlane != 0 && len > 0.0) {
    load.GetMyWithShear(m, c, 0);
    // Brought to a value per metre, which is multiplied by each edge's length further down.
    c /= len * 0.001;
  }
  // Stays 0 without a wall or with spreading off; WriteSpreadLoad then leaves the whole load at
  // the end nodes.
  double d = 0.0;
  if (wall && Spreads(para)) {
    // The wall's thickness plus its raft strip's, else the mean thickness of the plates at the element ends.
    const CShearWall* w = m.m_aShearWall.GetAt(line.GetElemOnGrid()->m_nWall);
    const CShearWallDef* def = w->GetDefPtr(m);
    d = def != nullptr ? def->lW : 0.0;
    if (const CWallSlab* slab = w->GetWallSlabPtr(m)) {
      d += slab->dThick;
    } else {
      double t = 0.0;
      int count = 0;
      for (const CFeaBrim* e : brims)
        for (const CFeaPoint* end : {e->GetBgPoint({&m_model, m_fsb}), e->GetEdPoint({&m_model, m_fsb})}) {
          if (end == nullptr) continue;
          CFeaPlateArray plates;
          end->GetPlates({&m_model, m_fsb}, plates);
          // A plate counts once for every element end it touches, so shared plates weigh more in
          // the mean.
          for (const CFeaPlate* p : plates) t += p->m_dThick, ++count;
          plates.RemoveAll();
        }
      if (count > 0) d += t / count;
    }
  }
  const double g = (load.nFlags & 1) != 0 ? load.GetLoadPointFactor(m) : 1.0;
  for (size_t i = 0; i < n; ++i) {
    // Half of the edge's force for each end node.
    const double f = (D[i] / 2.0 + b[i] * load.dN * g / 2.0) * r;
    // Turns the two moments from the line's directions into global ones. For a line along x (cs =
    // 1, sn = 0), mx is the out-of-plane part b·c/2 and my is -C/2.
    const double mx = sn * C[i] / 2.0 + cs * b[i] * c / 2.0;
    const double my = -cs * C[i] / 2.0 + sn * b[i] * c / 2.0;
    CFeaPlateArray adjacent;
    brims[i]->GetAdjacentPlates({&m_model, m_fsb}, adjacent);
    const CFeaPoint* ends[2] = {brims[i]->GetBgPoint({&m_model, m_fsb}), brims[i]->GetEdPoint({&m_model, m_fsb})};
    for (int k = 0; k < 2; ++k) {
      if (ends[k] == nullptr) continue;
      CFeaPointArray all;
      GetEdgeNeighbourNodes(m, m_fsb, ends[k], adjacent, all);
      // The edge's other end is excluded because it receives its own half in the other pass.
      WriteSpreadLoad(fp, type, ends[k], Eligible(all, ends[1 - k]), f, mx, my, d);
      all.RemoveAll();
    }
    adjacent.RemoveAll();
  }
}

// Writes the load on the beam elements themselves instead of as node rows, for grid lines that
// carry a foundation beam.
void CBaseWriter2Safe::WriteLineLoadFrames(FILE* fp, const CLineLoad& load, int type) {
  const CBaseModel& m = m_model;
  if (load.IsZero() || load.nLine < 0 || load.nLine >= m.m_aZivLine.GetSize()) return;
  if (IsLineOnStrip(m, load.nLine)) return;
  const std::vector<const CFeaBrim*> brims = MainBrims(m, *m.m_aZivLine[load.nLine]);
  double sum = 0.0;
  for (const CFeaBrim* b : brims) sum += b->m_line.Length();
  if (brims.empty() || sum < 1e-6) return;
  double q = load.dN;
  if ((load.nFlags & 1) != 0) q *= load.GetLoadPointFactor(m);
  // Keeps the total load when lengths differ: 10 over 6000, put on edges adding up to 5000,
  // becomes 12.
  q *= load.line.Length() / sum;
  for (const CFeaBrim* b : brims)
    if (b->m_nBeam >= 0) WriteLineLoadRow(fp, b->m_nBeam, type, "Gravity", 0.0, 1.0, -q, -q);
}

// The load type selects which parts AutoCalcuLoad adds up for a plate; types not listed write
// nothing.
void CBaseWriter2Safe::WritePlateNodeLoads(FILE* fp, int type) {
  const CBaseModel& m = m_model;
  int flags = 0;
  switch (type) {
    case 101: case 109: flags = 7; break;
    case 102: case 110: flags = 8; break;
    case 108: flags = 0x40; break;
    case 111: flags = 0x10; break;
    case 112: flags = 0x20; break;
    case 113: case 114: flags = 1; break;
    default: return;
  }
  // Filled only for types 111 and 112, where the marked plates are left out. For other types it
  // stays empty, and the bounds test below lets every plate through.
  CArray<int, int> inSlab;
  if (type == 111 || type == 112) {
    const int count = static_cast<int>(m.m_aFeaPlate.GetSize());
    inSlab.SetSize(count);
    MarkFsbFeaPlates(&m, inSlab.GetData(), count);
  }
  for (INT_PTR i = 0; i < m.m_aFeaPlate.GetSize(); ++i) {
    const CFeaPlate* p = m.m_aFeaPlate[i];
    if (p == nullptr || (i < inSlab.GetSize() && inSlab[i] != 0)) continue;
    const double total = p->AutoCalcuLoad(m, flags);
    const INT_PTR n = p->m_aNode.GetSize();
    if (std::fabs(total) < 1e-6 || n == 0) continue;
    // Equal shares whatever the plate's shape: 120 on a plate with four nodes gives 30 each.
    for (INT_PTR k = 0; k < n; ++k)
      WriteNodeLoad(fp, type, m.m_aFeaPoint.GetAt(p->m_aNode[k]), total / static_cast<double>(n), 0.0, 0.0);
  }
}

// Passes the tie beams' end shears of one case to the nodes below them. caseNo picks the result,
// while type only names the load pattern.
void CBaseWriter2Safe::WriteTieBeamEndLoads(FILE* fp, int caseNo, int type) {
  const CBaseModel& m = m_model;
  for (const CLaliang* t : m.m_aLaliang) {
    if (t == nullptr || t->m_nNodeBg < 0 || t->m_nNodeEd < 0 || caseNo < 0 || caseNo >= t->m_arrCaseResult.GetSize())
      break;
    const CLaliangResult* r = t->m_arrCaseResult[caseNo];
    if (r == nullptr) break;
    const double r1 = r->m_dVEndI, r2 = r->m_dVEndJ;
    if (std::fabs(r1) + std::fabs(r2) < 0.001) continue;
    WriteNodeLoad(fp, type, MainNodeAt(m, t->m_nNodeBg), r1, 0.0, 0.0);
    WriteNodeLoad(fp, type, MainNodeAt(m, t->m_nNodeEd), r2, 0.0, 0.0);
  }
}

void CBaseWriter2Safe::WriteFrameSelfLoads(FILE* fp, int type) {
  const CBaseModel& m = m_model;
  if (type != 101 && type != 109 && type != 113 && type != 114) return;
  for (INT_PTR i = 0; i < m.m_aFeaBeam.GetSize(); ++i) {
    const CFeaBeam* b = m.m_aFeaBeam[i];
    if (b == nullptr) continue;
    const double w = b->GetTotalLoad({&m, nullptr}, 6);  // own load and foundation-beam self weight
    // Covers the element's full length, from relative distance 0 to 1.
    if (std::fabs(w) < 1e-6) continue;
    WriteLineLoadRow(fp, static_cast<int>(i), type, "Gravity", 0.0, 1.0, -w, -w);
  }
}

// Goes through the load cases one at a time. Within a case the node rows come first, then a blank
// line, then the distributed rows on beam elements.
void CBaseWriter2Safe::WriteLoads(FILE* fp) {
  const CBaseModel& m = m_model;
  std::fputs("TABLE:  \"LOAD ASSIGNMENTS - POINT LOADS\"\n", fp);
  for (const CLoad* load : m.m_aLoad) {
    if (load == nullptr) continue;
    const int t = load->nType;
    // Decides the route of the m_aLineLoad3 loads: lines with a foundation beam go to
    // WriteLineLoadFrames, the others to WriteLineLoadNodes. Both loops must use this same test,
    // or a load would be written twice or not at all.
    auto beamLine = [&](const CLineLoad& l) {
      if (l.nLine < 0 || l.nLine >= m.m_aZivLine.GetSize()) return false;
      const CElemOnGrid* e = m.m_aZivLine[l.nLine]->GetElemOnGrid();
      return e != nullptr && e->m_nDiliang != -1;
    };
    for (const CPointLoad* p : load->m_aPointLoad2)
      if (p != nullptr) WritePointLoad(fp, *p, t);
    for (const CLineLoad* l : load->m_aLineLoad2)
      if (l != nullptr) WriteLineLoadNodes(fp, *l, t);
    for (const CPointLoad* p : load->m_aPointLoad3)
      if (p != nullptr) WritePointLoad(fp, *p, t);
    for (const CLineLoad* l : load->m_aLineLoad3)
      if (l != nullptr && l->nLine != -1 && !beamLine(*l)) WriteLineLoadNodes(fp, *l, t);
    WritePlateNodeLoads(fp, t);
    WriteTieBeamEndLoads(fp, load->nNumber, t);
    std::fputs("\n", fp);
    for (const CLineLoad* l : load->m_aLineLoad3)
      if (l != nullptr && l->nLine != -1 && beamLine(*l)) WriteLineLoadFrames(fp, *l, t);
    WriteFrameSelfLoads(fp, t);
  }
}
