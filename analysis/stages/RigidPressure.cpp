/*
 * Spreads the load of each region polygon over its piles and plates as if they sat under a rigid
 * body. For every load case a plane is solved from three equilibrium equations, and each pile or
 * plate then gets its own stiffness times the plane's value at its position. The stiffness
 * matrices depend only on the region, so they are prepared once and reused for all its load cases.
 * Results go into the case records of the piles and plates, which are the only output.
 */
#include "stages/RigidPressure.h"

#include <cmath>

#include "codes/RigidStiffMatrix.h"
#include "session/StagedRunEntries.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"
#include "common/ComFunc.h"

namespace {

// Looked up by the polygon's address, so pass the model's own polygon object, not a copy. Callers
// must handle null.
const CPileList* RegionPiles(const CBaseModel& m, const CZivPoly& poly) {
  if (m.m_pBaseMap == nullptr) return nullptr;
  return m.m_pBaseMap->m_mapZivPolyPile.Find(&poly);
}

const CFeaPlateList* RegionPlates(const CBaseModel& m, const CZivPoly& poly) {
  if (m.m_pBaseMap == nullptr) return nullptr;
  return m.m_pBaseMap->m_mapZivPolyFeaPlate.Find(&poly);
}

// A pile with a negative definition index counts as an ordinary pile, because the test stops
// before the lookup.
bool IsAnchorRod(const CBaseModel& m, const CPile& p) {
  return p.m_nDef >= 0 && p.IsAnchorRod(m);  // bad definition index throws
}

struct Plane {
  double a = 0.0, b = 0.0, c = 0.0;
  gePoint2d ref;
  // Offsets are scaled by 0.001 before a and b apply, and c is the value at ref itself. With a =
  // 2, b = 0, ref.x = 1000 and pt.x = 4000 the result is 2 * 3 + c.
  double At(const gePoint2d& pt) const { return a * (pt.x - ref.x) * 0.001 + b * (pt.y - ref.y) * 0.001 + c; }
};

Plane Solve(const CZivPoly& poly, double n, double m1, double m2, const double matrix[9]) {
  // The row order must match the matrix: the moment along x first, then the one along y, then the
  // force. The unknowns come back as a, b, c in that same order.
  const double rhs[3] = {m2, m1, n};
  double x[3] = {0.0, 0.0, 0.0};
  ComFunc::MatrixSolver_3x3(matrix, x, rhs);
  Plane p;
  p.a = x[0];
  p.b = x[1];
  p.c = x[2];
  // The plane must refer to the point the matrix was built about, which is also m_ptCenter in
  // PrepareZivPolyRigidBase.
  p.ref = poly.m_ptCenter;
  return p;
}

// First value of the case's result record; a missing record is created, an index outside the list throws.
template <class Array, class Record>
double& FirstValue(Array& list, int caseIndex) {
  Record* r = list.GetAt(caseIndex);
  if (r == nullptr) {
    r = new Record;
    list.SetAt(caseIndex, r);
  }
  // Returned by reference so callers can assign to it; the record's other values stay as they
  // were.
  return r->dValue[0];
}

// Stores the plane reactions of every pile (anchor rods included); returns their sum.
double StorePiles(const CBaseModel& m, const CPileList& piles, int caseIndex, const Plane& plane) {
  double sum = 0.0;
  for (INT_PTR i = 0; i < piles.GetSize(); ++i) {
    CPile& p = *piles.GetAt(i);
    const double r = RigidPileK(m, p) * plane.At(p.m_pt);
    FirstValue<CPileResultArray, CPileResult>(p.m_aCaseResult, caseIndex) = r;
    sum += r;
  }
  return sum;
}

void StorePlates(const CBaseModel& m, const CFeaPlateList& plates, int caseIndex, const Plane& plane) {
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    CFeaPlate& p = *plates.GetAt(i);
    FirstValue<CFeaPlateResultArray, CFeaPlateResult>(p.m_aCaseResult, caseIndex) =
        RigidPlateSoilK(m, p) * plane.At(p.m_pt);
  }
}

void ToPtrLists(const CBaseModel& m, const CZivPoly& poly, CPilePtrList* piles, CFeaPlatePtrList* plates) {
  if (piles != nullptr) {
    if (const CPileList* list = RegionPiles(m, poly))
      for (INT_PTR i = 0; i < list->GetSize(); ++i) piles->AddTail(list->GetAt(i));
  }
  if (plates != nullptr) {
    if (const CFeaPlateList* list = RegionPlates(m, poly))
      for (INT_PTR i = 0; i < list->GetSize(); ++i) plates->AddTail(list->GetAt(i));
  }
}

}  // namespace

void CZivPoly::FitPilePlane(const CBaseModel& model, int caseIndex, double n, double m1, double m2,
                            const double matrix[9]) {
  // The count is the divisor of the even split below, so zero has to leave here.
  const int count = CountPiles(model);
  const CPileList* piles = RegionPiles(model, *this);
  if (count == 0 || piles == nullptr) return;
  const double sum = StorePiles(model, *piles, caseIndex, Solve(*this, n, m1, m2, matrix));
  // Reactions adding up to more than 1.1 times the load are replaced by an even split. For n =
  // 1000 and 10 counted piles, a sum of 1080 is kept, while 1150 gives each pile 100. Anchor rods
  // keep their plane value.
  if (std::fabs(sum) <= std::fabs(1.1 * n)) return;
  for (INT_PTR i = 0; i < piles->GetSize(); ++i) {
    CPile& p = *piles->GetAt(i);
    if (!IsAnchorRod(model, p)) FirstValue<CPileResultArray, CPileResult>(p.m_aCaseResult, caseIndex) = n / count;
  }
}

void CZivPoly::FitPlatePlane(const CBaseModel& model, int caseIndex, double n, double m1, double m2,
                             const double matrix[9]) {
  const CFeaPlateList* plates = RegionPlates(model, *this);
  if (plates == nullptr || plates->GetSize() == 0) return;
  StorePlates(model, *plates, caseIndex, Solve(*this, n, m1, m2, matrix));
}

void CZivPoly::FitPilePlatePlane(const CBaseModel& model, int caseIndex, double n, double m1, double m2,
                                 const double matrix[9]) {
  // Solved once for both groups, so piles and plates follow the same plane and together balance
  // the load.
  const Plane plane = Solve(*this, n, m1, m2, matrix);
  if (const CPileList* piles = RegionPiles(model, *this)) StorePiles(model, *piles, caseIndex, plane);
  if (const CFeaPlateList* plates = RegionPlates(model, *this)) StorePlates(model, *plates, caseIndex, plane);
}

void PrepareZivPolyRigidBase(const CBaseModel& model, const CZivPoly& poly, const CCalPara& para,
                             ZivPolyRigidBase& base) {
  // Clears matrices left from an earlier region, since each mode below fills only those it needs.
  base = ZivPolyRigidBase();
  base.share = para.fFHBL;
  CPilePtrList piles;
  CFeaPlatePtrList plates;
  ToPtrLists(model, poly, &piles, &plates);
  // Tested before the parameters: without piles the plates take everything, whatever the settings
  // say.
  if (poly.CountPiles(model) == 0) {
    base.mode = 0;
    CalcuRigidStiffMatrix(model, nullptr, &plates, nullptr, poly.m_ptCenter, base.plate);
  } else if (para.nDIJITYPE == 0) {
    base.mode = 1;
    CalcuRigidStiffMatrix(model, &piles, nullptr, nullptr, poly.m_ptCenter, base.pile);
  } else if (para.nFHBL_TYPE == 0) {
    // Two separate matrices, because each group later gets its own plane for its own part of the
    // load.
    base.mode = 2;
    CalcuRigidStiffMatrix(model, &piles, nullptr, nullptr, poly.m_ptCenter, base.pile);
    CalcuRigidStiffMatrix(model, nullptr, &plates, nullptr, poly.m_ptCenter, base.plate);
  } else {
    base.mode = 3;
    CalcuRigidStiffMatrix(model, &piles, &plates, nullptr, poly.m_ptCenter, base.both);
  }
}

void FitZivPolyRigidCase(const CBaseModel& model, CZivPoly& poly, const ZivPolyRigidBase& base, int caseIndex, double n,
                         double mx, double my) {
  switch (base.mode) {
    case 0:
      poly.FitPlatePlane(model, caseIndex, n, -mx, my, base.plate);
      break;
    case 1:
      poly.FitPilePlane(model, caseIndex, n, -mx, my, base.pile);
      break;
    case 2: {
      // The two parts add up to the whole load. With g = 0.2, n = 1000 and mx = 50 the plates get
      // 200 and -10, the piles 800 and -40.
      const double g = base.share;
      poly.FitPlatePlane(model, caseIndex, g * n, -g * mx, g * my, base.plate);
      poly.FitPilePlane(model, caseIndex, (1 - g) * n, -(1 - g) * mx, (1 - g) * my, base.pile);
      break;
    }
    default:
      poly.FitPilePlatePlane(model, caseIndex, n, -mx, my, base.both);
      break;
  }
}

// The older driver's region pile reactions: every region carries its load cases as a rigid plane.
void CalcuRegionPileReactions(const RunContext& run) { CalcuZivPolyRigidPressure(run); }

void CalcuZivPolyRigidPressure(const RunContext& run) {
  CBaseModel* m = &run.model;
  if (m->m_pCalPara == nullptr) return;
  for (INT_PTR i = 0; i < m->m_aZivPoly.GetSize(); ++i) {
    CZivPoly* poly = m->m_aZivPoly[i];
    if (poly == nullptr || poly->m_bExclude != 0) continue;
    ZivPolyRigidBase base;
    PrepareZivPolyRigidBase(*m, *poly, *m->m_pCalPara, base);
    for (INT_PTR j = 0; j < m->m_aLoad.GetSize(); ++j) {
      double n = 0.0, mx = 0.0, my = 0.0;
      poly->SumCaseLoads(run, static_cast<int>(j), n, mx, my, 1);
      // The load index j is also the slot in which the piles and plates store this case's result.
      FitZivPolyRigidCase(*m, *poly, base, static_cast<int>(j), n, mx, my);
    }
  }
}
