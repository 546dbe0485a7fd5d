// Beam rectangles, section data and the governing plate of isolated footings.
#include <algorithm>
#include <cfloat>

#include "classlib/CException.h"
#include "fea/CFeaPlate.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"

// Supplies a footing's beam rectangles, the nine lengths of its section and the finite-element
// plate that needs the most reinforcement. Rectangles are bounding boxes in the footing's own axes
// with corners ordered (+x,+y), (−x,+y), (−x,−y), (+x,−y), and the section lengths are read by
// that order. Without a definition or beam data a beam rectangle stays as the caller passed it.
void CDuji::CalcuBeamExtents(const CBaseModel& model, DujiRect& rect, int beam) const {
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr || m_pDujiLiang == nullptr) return;
  const double b = beam == 1 ? def->m_nBeamB1 : def->m_nBeamB2;
  geLine2d a = beam == 1 ? m_pDujiLiang->m_lnBeam1 : m_pDujiLiang->m_lnBeam2, c = a;
  a.OffsetBy(-b / 2);
  c.OffsetBy(b / 2);
  double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
  for (const gePoint2d& p : {a.Point1(), a.Point2(), c.Point2(), c.Point1()}) {
    double x, y;
    ToLocal(p.x, p.y, x, y);
    xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
  }
  const double pts[4][2] = {{xmax, ymax}, {xmin, ymax}, {xmin, ymin}, {xmax, ymin}};
  std::copy(&pts[0][0], &pts[0][0] + 8, &rect.pt[0][0]);
}

void CDuji::GetSectPara(const CBaseModel& model, double para[9]) const {
  const CDujiDef* def = GetDefPtr(model);
  if (def == nullptr) AfxThrowInvalidArgException();
  DujiRect e;
  CalcuExtents(model, e);
  const double S = def->m_dS[0], B = def->m_dB[0];
  para[0] = e.pt[0][0] - e.pt[1][0];
  para[1] = e.pt[1][1] - e.pt[2][1];
  para[2] = S;
  para[3] = B;
  para[4] = def->GetTotH() - CDujiDef::BarLevel(model);
  // Entries 5 to 8 are the overhangs on +x, −x, +y and −y: S = 2000 with a column from −200 to 300
  // gives 700 and 800.
  para[5] = S / 2 - e.pt[0][0];
  para[6] = e.pt[1][0] + S / 2;
  para[7] = B / 2 - e.pt[1][1];
  para[8] = e.pt[2][1] + B / 2;
}

CFeaPlate* CDuji::GetMaxAsPlate(const CBaseModel& model, const CCombKindLists& combs, int code) const {
  const CFeaPlateArray& plates = model.m_aFeaPlate;
  CFeaPlate* best = nullptr;
  // Starting below zero lets a plate that needs no steel be chosen; equal plates keep the first.
  double most = -1e-6;
  for (INT_PTR i = 0; i < m_aPlate.GetSize(); ++i) {
    CFeaPlate* p = plates.GetAt(m_aPlate[i]);
    if (p == nullptr) AfxThrowInvalidArgException();
    const double saved = p->m_dAngle;
    // The plate belongs to the model, so its angle is swapped for this call and then put back.
    p->m_dAngle = m_dAng;
    p->CalcuReinforce(FeaModels{&model, nullptr}, combs, code, 0);
    const double as = p->m_dShow[0];
    p->m_dAngle = saved;
    if (as > most) {
      most = as;
      best = p;
    }
  }
  return best;
}
