#include "checks/JCRaftCenter.h"

#include <cmath>

#include "classlib/CException.h"
#include "checks/RegionLoadListing.h"
#include "fea/JCFeaBrim.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivPoly.h"
#include "geometry/geRect2d.h"
#include "loads/JCLineLoad.h"
#include "loads/JCLoad.h"
#include "loads/JCLoadComb.h"
#include "loads/JCPointLoad.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "walk/JCBaseMap.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"
#include "readers/JCBaseReader.h"
#include "model/SharedHelpers.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"

namespace {

struct Resultant {
  double n = 0.0, mx = 0.0, my = 0.0;
  void Force(double f, const gePoint2d& at, const gePoint2d& c) {
    n += f;
    mx -= f * (at.y - c.y) * 0.001;
    my += f * (at.x - c.x) * 0.001;
  }
};

bool Inside(const JCZivPoly& region, const gePoint2d& p) { return region.m_Poly.PtIn(p, xTol::kTolDefault) != 0; }

// The calculation folder "基础计算及结果输出" of the project, created when missing; empty without a
// project folder.
CString CalculationFolder() {
  const CString& path = JCBaseReader::GetWorkPath();
  if (path.IsEmpty()) return CString();
  const CString folder = path + L"\\基础计算及结果输出";
  if (_waccess(folder, 0) != 0) CreateDirectoryW(folder, nullptr);
  return folder;
}

void AddPointLoad(const JCPointLoad& p, const JCZivPoly& region, Resultant& s) {
  if (p.LoadIsZero() || !Inside(region, p.m_ptLoad)) return;
  const double f = p.GetF_GlobalSys();
  double mx = 0.0, my = 0.0;
  p.GetM_GlobalSys(mx, my, 1);
  s.mx += mx;
  s.my += my;
  s.Force(f, p.m_ptLoad, region.m_ptCenter);
}

// Share of a line load in the region: whole at its midpoint on a grid line without edge elements,
// else over the region's own edge elements of the line. False when it contributes nothing.
bool LineShare(const JCBaseModel& base, const JCLineLoad& l, const JCZivPoly& region, int inCombination,
               Resultant& d) {
  const double len = l.GetLength();
  const double q = l.GetF_GlobalSys();
  JCZivLine* grid = base.m_ZivLineArray.GetAt(l.m_nZivLineIndex);
  JCFeaBrimList* edges = nullptr;
  if (base.m_pBaseMap == nullptr || !base.m_pBaseMap->m_mapZivLineFeaBrim.Lookup(grid, edges) || edges == nullptr) {
    d.Force(q * len * 0.001, l.m_line.MidPoint(), region.m_ptCenter);
  } else {
    const int own = region.m_nIndex;
    double total = 0.0, counted = len;
    int nCounted = 0;
    bool allFree = true, allOwn = true;
    for (POSITION pos = edges->GetHeadPosition(); pos != nullptr;) {
      const JCFeaBrim* e = edges->GetNext(pos);
      if (e == nullptr || e->m_nSkip != 0) continue;
      const double le = e->m_Line.Length();
      ++nCounted;
      total += le;
      if (e->m_nPoly != own) {
        total -= le;
        counted -= le;
      }
      allFree = allFree && e->m_nPoly == -1;
      allOwn = allOwn && e->m_nPoly == own;
    }
    if (total < 1e-6) return false;
    double r = counted / total;
    if (inCombination == 0 && nCounted > 0 && !allFree && !allOwn) r = 1.0;
    for (POSITION pos = edges->GetHeadPosition(); pos != nullptr;) {
      const JCFeaBrim* e = edges->GetNext(pos);
      if (e == nullptr || e->m_nSkip != 0 || e->m_nPoly != own) continue;
      d.Force(q * r * e->m_Line.Length() * 0.001, e->m_Line.MidPoint(), region.m_ptCenter);
    }
  }
  double mx = 0.0, my = 0.0;
  l.GetM_GlobalSys(mx, my);
  d.mx += len * 0.001 * mx;
  d.my += len * 0.001 * my;
  return true;
}

// Outside the region's bounding rectangle on the side of the moments.
gePoint2d OutsidePoint(const JCZivPoly& region, double mx, double my, bool strict) {
  const geRect2d box = region.m_Poly.RectBound();
  gePoint2d p = region.m_ptCenter;
  if (strict) {
    if (my > 0.1) p.x = box.right + 1000.0;
    if (my < -0.1) p.x = box.left - 1000.0;
    if (mx > 0.1) p.y = box.bottom - 1000.0;
    if (mx < -0.1) p.y = box.top + 1000.0;
  } else {
    p.x = my > 0.0 ? box.right + 1000.0 : box.left - 1000.0;
    p.y = mx > 0.0 ? box.bottom - 1000.0 : box.top + 1000.0;
  }
  return p;
}

// (s, t) = (ux·x + uy·y, ux·y − uy·x): s along u.
gePolygon2d TurnToDirection(const gePolygon2d& poly, double ux, double uy) {
  gePolygon2d out;
  RotatePolygon(out, poly.Vertices(), geVector2d(ux, uy));
  return out;
}

}  // namespace

JCRaftCenter::JCRaftCenter() : m_pModel(new JCRaftCenterModel) {}

JCRaftCenter::~JCRaftCenter() { CloseMDB(); }

void JCRaftCenter::CloseMDB() {
  delete m_pModel;
  m_pModel = nullptr;
}

void JCRaftCenter::SetWorkPath(CString path) { JCBaseReader::SetWorkPath(path); }

void JCRaftCenter::ReadMDB() {
  if (m_pModel == nullptr || JCBaseReader::GetWorkPath().IsEmpty()) return;
  JCBaseReader reader;
  reader.SetJCModel(m_pModel);
  reader.ReadModelForCenter();
}

void JCRaftCenter::EqualVertLoad(JCZivPoly* region, int caseIndex, double& N, double& Mx, double& My,
                                 int inCombination) {
  if (caseIndex < 0) AfxThrowInvalidArgException();
  if (m_pModel == nullptr) return;  // closed: no loads
  const JCBaseModel& base = *m_pModel->GetBaseModel();
  if (caseIndex >= base.m_LoadArray.GetSize()) return;
  const JCLoad* lc = base.m_LoadArray.GetAt(caseIndex);
  if (lc == nullptr) return;
  Resultant s;
  {
    RegionLoadListing listing(CalculationFolder());
    for (const JCPointLoad* p : lc->m_arrPointLoad_Cal)
      if (p != nullptr) AddPointLoad(*p, *region, s);
    for (const JCLineLoad* l : lc->m_arrLineLoad_Cal) {
      if (l == nullptr || l->LoadIsZero()) continue;
      if (!Inside(*region, l->m_line.Point1()) && !Inside(*region, l->m_line.Point2())) continue;
      Resultant d;
      if (!LineShare(base, *l, *region, inCombination, d)) continue;
      s.n += d.n;
      s.mx += d.mx;
      s.my += d.my;
      listing.Line(l->m_nZivLineIndex, d.n, d.mx, d.my);
    }
  }
  for (const JCPointLoad* p : lc->m_arrPointLoad_Add)
    if (p != nullptr) AddPointLoad(*p, *region, s);
  for (const JCLineLoad* l : lc->m_arrLineLoad_Add) {
    if (l == nullptr || l->LoadIsZero()) continue;
    if (!Inside(*region, l->m_line.Point1()) && !Inside(*region, l->m_line.Point2())) continue;
    Resultant d;
    if (!LineShare(base, *l, *region, inCombination, d)) continue;
    s.n += d.n;
    s.mx += d.mx;
    s.my += d.my;
  }
  N = s.n;
  Mx = s.mx;
  My = s.my;
}

void JCRaftCenter::CalcuLoadCenter(JCZivPoly* region, int index, int mode, double& N, double& Mx, double& My,
                                   gePoint2d& centre) {
  const gePoint2d& c = region->m_ptCenter;
  double n = 0.0, mx = 0.0, my = 0.0;
  if (mode == 0) {
    EqualVertLoad(region, index, n, mx, my, 0);
  } else if (mode == 1) {
    if (m_pModel == nullptr) AfxThrowInvalidArgException();  // closed: no combinations
    const JCLoadComb* comb = m_pModel->GetBaseModel()->m_LoadCombArray.GetAt(index);
    for (INT_PTR i = 0; i < comb->m_arrLoadType.GetSize(); ++i) {
      const double k = comb->m_arrCoff.GetAt(i);
      const int kind = comb->m_arrLoadType[i];
      if (std::fabs(k) < 1e-6 || kind == 111 || kind == 112) continue;  // buoyancy at low and high water
      double cn = 0.0, cmx = 0.0, cmy = 0.0;
      EqualVertLoad(region, static_cast<int>(i), cn, cmx, cmy, 1);
      n += k * cn;
      mx += k * cmx;
      my += k * cmy;
    }
  } else {
    return;
  }
  N += n;
  Mx += mx;
  My += my;
  if (std::fabs(n) > 1e-6)
    centre = gePoint2d(c.x + 1000.0 * My / N, c.y - 1000.0 * Mx / N);
  else
    centre = OutsidePoint(*region, mx, my, mode == 0);
}

void JCRaftCenter::CalcuLoadCenter_v2(double* xs, double* ys, int n, int index, int mode, double& N, double& Mx,
                                      double& My, gePoint2d& centre) {
  JCZivPoly region;
  for (int i = 0; i < n; ++i) region.m_Poly.AddVertex(gePoint2d(xs[i], ys[i]));
  region.m_ptCenter = region.m_Poly.BaryCenter();
  region.m_nIndex = -1;
  CalcuLoadCenter(&region, index, mode, N, Mx, My, centre);
}

void JCRaftCenter::CalcuPileCenter(double* xs, double* ys, int n, double& resistance, gePoint2d& centre) {
  if (m_pModel == nullptr) {  // closed: no piles
    resistance = 0.0;
    return;
  }
  const JCBaseModel& base = *m_pModel->GetBaseModel();
  gePolygon2d poly;
  for (int i = 0; i < n; ++i) poly.AddVertex(gePoint2d(xs[i], ys[i]));
  poly.Purge(xTol::kTolDefault);
  const geRect2d box = poly.RectBound();
  double total = 0.0, sx = 0.0, sy = 0.0;
  for (JCPile* p : base.m_PileArray) {
    if (p == nullptr) continue;
    const gePoint2d& at = p->GetCenter();
    if (!box.PtIn(at) || !poly.PtIn(at, xTol::kTolApprox)) continue;
    const double w = base.m_PileDefArray.GetAt(p->m_nDef)->m_dF1;
    total += w;
    sx += w * at.x;
    sy += w * at.y;
  }
  if (std::fabs(total) > 1e-6) {
    resistance = total;
    centre = gePoint2d(sx / total, sy / total);
  } else {
    resistance = 0.0;
  }
}

void JCRaftCenter::CalcuRaftQualityCenter(JCZivPoly* raft, gePoint2d& centre, std::vector<JCZivPoly*>& openings) {
  if (openings.empty()) {
    centre = raft->m_ptCenter;
    return;
  }
  double a = raft->m_dArea, sx = a * raft->m_ptCenter.x, sy = a * raft->m_ptCenter.y;
  for (const JCZivPoly* o : openings) {
    if (o == nullptr || !Inside(*raft, o->m_ptCenter)) continue;
    a -= o->m_dArea;
    sx -= o->m_dArea * o->m_ptCenter.x;
    sy -= o->m_dArea * o->m_ptCenter.y;
  }
  if (std::fabs(a) < 1e-9) {  // nothing left of the raft: its own centre
    centre = raft->m_ptCenter;
    return;
  }
  centre = gePoint2d(sx / a, sy / a);
}

void JCRaftCenter::CalcuW(JCZivPoly* raft, double ex, double ey, double& W, double& A,
                          std::vector<JCZivPoly*>& openings) {
  double ux = 0.0, uy = 1.0;
  if (std::fabs(ex) > 1e-6 || std::fabs(ey) > 1e-6) {
    const double l = std::hypot(ex, ey);
    ux = ex / l;
    uy = ey / l;
  }
  const gePolygon2d p = TurnToDirection(raft->m_Poly, ux, uy);
  double v[6];
  p.GetZivPara(v);
  const double ar = v[0], sr = v[2], ir = v[4];
  struct Part {
    double a, s, i;
  };
  std::vector<Part> holes;
  A = ar;
  double s = sr;
  for (const JCZivPoly* o : openings) {
    if (o == nullptr || !Inside(*raft, o->m_ptCenter)) continue;
    double w[6];
    TurnToDirection(o->m_Poly, ux, uy).GetZivPara(w);
    holes.push_back({w[0], w[2], w[4]});
    A -= w[0];
    s -= w[2];
  }
  const double e = s / A;
  double i = ir + ar * std::pow(e - sr / ar, 2);
  for (const Part& h : holes) i -= h.i + h.a * std::pow(e - h.s / h.a, 2);
  const double d = std::fmax(std::fabs(e - p.VertexCorner(0, xTol::kTolDefault).x),
                             std::fabs(e - p.VertexCorner(1, xTol::kTolDefault).x));
  W = i / d;
}
