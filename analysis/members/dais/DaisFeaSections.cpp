// Section forces of pile caps beyond the rigid-cap moments: the moment about a shear section's face,
// moments and shears of caps analysed by plates, the plates a section cuts and the force over a local
// compression area.
#include <algorithm>
#include <cmath>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisDesign.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "model/CColumn.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace {

CFeaPlate& DaisFeaPlateAt(int index) {
  CFeaPlate* p = g_pCurModel->m_aFeaPlate.GetAt(index);
  if (p == nullptr) AfxThrowInvalidArgException();
  return *p;
}

}  // namespace

bool DaisPlateUnderPiles(const CFeaPlate& plate, const CIntArray& piles) {
  const CFeaPointArray* nodes = plate.GetNodeList();
  if (nodes == nullptr || plate.m_aNode.GetSize() == 0 || piles.GetSize() == 0) return false;
  for (int id : plate.m_aNode) {
    const CFeaPoint* n = nodes->GetAt(id);
    if (n == nullptr) return false;
    const gePoint2d q = n->GetCenterPoint2D();
    bool inside = false;
    for (INT_PTR i = 0; i < piles.GetSize() && !inside; ++i) {
      const CPile* p = g_pCurModel->m_aPile.GetAt(piles[i]);
      const CPileDef* def = p != nullptr ? p->GetDefPtr() : nullptr;
      if (def == nullptr) AfxThrowInvalidArgException();
      if (p->IsRound())
        inside = q.DistanceTo(p->m_pt) <= 0.4 * def->B + 1e-6;
      else
        inside = p->m_poly.NumVerts() >= 3 && p->m_poly.PtIn(q) != 0;
    }
    if (!inside) return false;
  }
  return true;
}

double CalcuDaisSecMomentEx(const DaisPileRec* piles, int n, const DaisShearSect& s) {
  DaisBendSect face;
  face.side = s.side;
  face.line = s.face;
  return CalcuDaisSecMoment(piles, n, face);
}

double CalcuDaisFeaSecMoment(const CDais& cap, int comb, const DaisBendSect& s, int usePlate) {
  const bool top = s.side == 2 || s.side == 3;
  double m1 = 0.0, m2 = 0.0;
  if (s.plate != -1 && usePlate != 0) {
    DaisFeaPlateAt(s.plate).GetMomentByAngle(comb, 1, cap.m_dAng, m1, m2);
  } else {
    for (int i : cap.m_aPlate) {
      double a = 0.0, b = 0.0;
      DaisFeaPlateAt(i).GetMomentByAngle(comb, 1, cap.m_dAng, a, b);
      m1 = top ? std::min(m1, a) : std::max(m1, a);
      m2 = top ? std::min(m2, b) : std::max(m2, b);
    }
  }
  switch (s.side) {
    case 0: return m1 > 0 ? m1 : 0.0;
    case 1: return m2 > 0 ? m2 : 0.0;
    case 2: return m1 < 0 ? m1 : 0.0;
    case 3: return m2 < 0 ? m2 : 0.0;
    default: return 0.0;
  }
}

namespace {

// Runs a plate design at the cap's angle and hands back the steel it stores; the plate keeps its own angle
// and display values.
template <class Design>
double DaisPlateSteelAtAngle(CFeaPlate& p, double angle, Design design) {
  const double keepAngle = p.m_dAngle, keep0 = p.m_dShow[0], keep1 = p.m_dShow[1];
  const int keepComb = p.m_nGovComb;
  p.m_dAngle = angle;
  design(p);
  const double area = p.m_dShow[0];
  p.m_dAngle = keepAngle;
  p.m_dShow[0] = keep0;
  p.m_dShow[1] = keep1;
  p.m_nGovComb = keepComb;
  return area;
}

}  // namespace

int CDais::GetMaxReinforcePlate(int face) const {
  int best = -1;
  double most = -1e-6;
  for (int i : m_aPlate) {
    CFeaPlate& p = DaisFeaPlateAt(i);
    const double area = DaisPlateSteelAtAngle(p, m_dAng, [face](CFeaPlate& q) { q.CalcuReinforce(face, 0); });
    if (area > most) {
      most = area;
      best = i;
    }
  }
  return best;
}

double CalcuDaisFeaSecSteel(const CDais& cap, int comb, const DaisBendSect& s, int edition) {
  static const int kPlateFace[4] = {1, 3, 0, 2};
  if (s.plate < 0 || s.side < 0 || s.side > 3) return 0.0;
  CFeaPlate& p = DaisFeaPlateAt(s.plate);
  const int face = kPlateFace[s.side];
  return DaisPlateSteelAtAngle(p, cap.m_dAng, [face, comb, edition](CFeaPlate& q) {
    if (edition == 1)
      q.CalcuReinforceOfBase_EC2(face, comb);
    else if (edition == 2)
      q.CalcuReinforceOfBase_ACI(face, comb);
    else
      q.CalcuReinforceOfBase(face, comb);
  });
}

void GetPlatesCutByLine(const CDais& cap, const geLine2d& line, CIntArray& plates) {
  plates.RemoveAll();
  const double len = line.Length();
  if (len <= 0.0) return;
  const gePoint2d a = line.Point1(), b = line.Point2();
  const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
  const double nx = -uy, ny = ux;
  const double s0 = std::min(a.x * ux + a.y * uy, b.x * ux + b.y * uy) - 1e-6;
  const double s1 = std::max(a.x * ux + a.y * uy, b.x * ux + b.y * uy) + 1e-6;
  const gePoint2d mid = line.MidPoint();
  const double n0 = mid.x * nx + mid.y * ny;
  for (int i : cap.m_aPlate) {
    const CFeaPlate& p = DaisFeaPlateAt(i);
    bool above = false, below = false;
    for (int k = 0; k < p.m_poly.NumVerts(); ++k) {
      double x = 0.0, y = 0.0;
      cap.ToLocal(p.m_poly[k].x, p.m_poly[k].y, x, y);
      const double along = x * ux + y * uy;
      if (along < s0 || along > s1) continue;
      const double across = x * nx + y * ny - n0;
      above = above || across > 1e-6;
      below = below || across < -1e-6;
    }
    if (above && below) plates.Add(i);
  }
}

void CalcuDaisFeaSecShear(const CDais& cap, int comb, const DaisShearSect& s, double& v1, double& v2) {
  v1 = v2 = 0.0;
  CIntArray cut;
  GetPlatesCutByLine(cap, s.line, cut);
  double s1 = 0.0, s2 = 0.0, area = 0.0;
  for (int i : cut) {
    const CFeaPlate& p = DaisFeaPlateAt(i);
    if (DaisPlateUnderPiles(p, cap.m_aPile)) continue;
    double a = 0.0, b = 0.0;
    p.GetShearByAngle(comb, 1, cap.m_dAng, a, b, 0, 1);
    const double w = p.m_poly.NumVerts() >= 3 ? std::fabs(p.m_poly.Area()) : 0.0;
    s1 += a * w;
    s2 += b * w;
    area += w;
  }
  // No plate area to average over: both 0.
  if (area <= 0.0) return;
  v1 = s1 / area;
  v2 = s2 / area;
}

double GetBearingMemberForce(const DaisPileRec* piles, int n, const DaisCompressArea& a, int comb) {
  CBaseModel& m = *g_pCurModel;
  double N = 0.0;
  double f[5] = {};
  if (a.id < 0) return 0.0;
  if (a.id < 10000) {
    CColumn* c = m.m_aColumn.GetAt(a.id);
    if (c == nullptr) AfxThrowInvalidArgException();
    CZivNode* node = m.m_aZivNode.GetAt(c->m_nZivNode);
    if (node == nullptr) AfxThrowInvalidArgException();
    node->GetCombLoad(f, comb);
    N = f[0];
  } else if (a.id < 20000) {
    CShearWall* w = m.m_aShearWall.GetAt(a.id - 10000);
    if (w == nullptr) AfxThrowInvalidArgException();
    // A wall without its grid line carries nothing.
    if (w->ngrid < 0 || w->ngrid >= m.m_aZivLine.GetSize() || m.m_aZivLine[w->ngrid] == nullptr) return 0.0;
    m.m_aZivLine[w->ngrid]->GetCombLoad(f, comb);
    N = f[0];
  } else {
    for (int i = 0; i < n; ++i)
      if (piles[i].pile + 20000 == a.id) {
        N = piles[i].R;
        break;
      }
  }
  return N > 0 ? N : 0.0;
}
