// A footing's column-wall sets, waterproof-slab edge and step plates and column moment factors.
#include <cmath>
#include <iterator>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolygon2d.h"
#include "geometry/geVector2d.h"
#include "io/CCalPara.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"

void CDuji::BuildColumnWallSets() {
  if (g_pCurModel == nullptr) return;
  GroupColumnsAndSpans(m_aWallSpanCross, m_aWallSpanIn, m_aColumn, m_mapColWallSet);
  if (m_mapColWallSet.size() != 2) return;
  auto second = std::next(m_mapColWallSet.begin());
  if (m_mapColWallSet.begin()->second.MergeIfOverlapping(second->second, &m_poly) != 0) m_mapColWallSet.erase(second);
}

void CDuji::SortFsbEdgePlates() {
  if (IsFea() != 0) return;
  SortRectEdgePlates(m_poly, m_dAng, m_aFsbPlate, m_aFsbEleX, m_aFsbEleY);
}

int CDuji::GetStepOutlines(std::vector<gePolygon2d>& outlines) const {
  outlines.clear();
  const CDujiDef* d = m_nDef >= 0 && g_pCurModel != nullptr && m_nDef < g_pCurModel->m_aDujiDef.GetSize()
                          ? g_pCurModel->m_aDujiDef[m_nDef]
                          : nullptr;
  if (d == nullptr) return 0;
  outlines.push_back(m_poly);
  for (int i = 1; i < d->StepCount(); ++i) {
    const double hs = d->m_dS[i] / 2, hb = d->m_dB[i] / 2;
    gePolygon2d poly;
    poly.AddVertex(gePoint2d(hs, hb));
    poly.AddVertex(gePoint2d(-hs, hb));
    poly.AddVertex(gePoint2d(-hs, -hb));
    poly.AddVertex(gePoint2d(hs, -hb));
    poly.RotateBy(m_dAng);
    poly.TranslateBy(geVector2d(m_pt.x, m_pt.y));
    outlines.push_back(poly);
  }
  return 1;
}

int CDuji::AssignFsbPlatesToSteps(std::vector<std::vector<CFeaPlate*>>& steps) const {
  const CDujiDef* d = m_nDef >= 0 && g_pCurModel != nullptr && m_nDef < g_pCurModel->m_aDujiDef.GetSize()
                          ? g_pCurModel->m_aDujiDef[m_nDef]
                          : nullptr;
  const CFsbModel* f = g_pFsbModel;
  if (d == nullptr) return 0;
  const int n = d->StepCount();
  steps.assign(static_cast<std::size_t>(n), {});
  if (f == nullptr || n == 0) return 1;
  auto plateAt = [f](int index) -> CFeaPlate* {
    return index >= 0 && index < f->m_aFeaPlate.GetSize() ? f->m_aFeaPlate[index] : nullptr;
  };
  if (n == 1) {
    for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i)
      if (CFeaPlate* p = plateAt(m_aFsbPlate[i])) steps[0].push_back(p);
    return 1;
  }
  std::vector<gePolygon2d> outlines;
  if (GetStepOutlines(outlines) == 0) return 0;
  for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i) {
    CFeaPlate* p = plateAt(m_aFsbPlate[i]);
    if (p == nullptr) continue;
    for (int k = n - 1; k >= 0; --k)
      if (outlines[static_cast<std::size_t>(k)].PtIn(p->m_pt, xTol::kTolApprox) != 0) {
        steps[static_cast<std::size_t>(k)].push_back(p);
        break;
      }
  }
  return 1;
}

void CDuji::SetColumnMomentFactors(float factor) {
  const CBaseModel* m = g_pCurModel;
  if (IsFea() == 0 || m == nullptr || m->m_pCalPara == nullptr || m->m_pCalPara->nColMomentReduce == 0) return;
  double height = 0.0;
  if (m_nDef >= 0 && m_nDef < m->m_aDujiDef.GetSize() && m->m_aDujiDef[m_nDef] != nullptr)
    height = m->m_aDujiDef[m_nDef]->GetTotH();
  ReduceColumnNodeFactors(m_aPlate, m_aColumn, factor, height);
}
