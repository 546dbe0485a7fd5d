// A pile cap's column-wall groups, waterproof-slab edge plates and column node weights.
#include <cmath>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/gePolygon2d.h"
#include "io/CCalPara.h"
#include "members/dais/CDais.h"
#include "model/CBaseModel.h"

int CDais::IsFea() const {
  if (IsRigidGroupMember(m_poly, m_nZivPoly, m_mapGroup)) return 0;
  return m_bFea;
}

void CDais::GroupMembers() { GroupColumnsAndSpans(m_aCrossSpan, m_aInnerSpan, m_aColumn, m_mapGroup); }

void CDais::LinkFsbEdgePlates() {
  if (IsFea() != 0) return;
  m_aFsbEdgeX.RemoveAll();
  m_aFsbEdgeY.RemoveAll();
  const CFsbModel* f = g_pFsbModel;
  if (f == nullptr) return;
  if (SortRectEdgePlates(m_poly, m_dAng, m_aFsbPlate, m_aFsbEdgeX, m_aFsbEdgeY) != 0) return;
  // Any other outline: every plate with a vertex on it (200 mm) goes to the first list.
  const xTol tol(200.0, 0.2);
  for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i) {
    const int index = m_aFsbPlate[i];
    if (index < 0 || index >= f->m_aFeaPlate.GetSize() || f->m_aFeaPlate[index] == nullptr) continue;
    const gePolygon2d& poly = f->m_aFeaPlate[index]->m_poly;
    for (int k = 0; k < poly.NumVerts(); ++k)
      if (m_poly.PtOn(poly[k], tol) != 0) {
        m_aFsbEdgeX.Add(index);
        break;
      }
  }
}

double CDais::SetColumnNodeWeights(double factor) {
  const CBaseModel* m = g_pCurModel;
  if (IsFea() == 0 || m == nullptr || m->m_pCalPara == nullptr || m->m_pCalPara->nColMomentReduce == 0) return 0.0;
  ReduceColumnNodeFactors(m_aPlate, m_aColumn, factor, static_cast<double>(m_nHeight1) + m_nHeight2);
  return 1e-6;
}
