// Column moment factors of the plate nodes under a footing.
#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"
#include "model/MemberLinks.h"

// Hands the footing's plates, columns and total height to ReduceColumnNodeFactors, but only when
// IsFea holds and nColMomentReduce is nonzero.
void CDuji::SetColumnMomentFactors(CBaseModel& model, double factor) const {
  const CBaseModel* m = &model;
  if (IsFea(*m) == 0 || m->m_pCalPara == nullptr || m->m_pCalPara->nColMomentReduce == 0) return;
  double height = 0.0;
  // An index outside the definition list, or an empty slot, leaves the height at 0 and the call
  // below still runs.
  if (m_nDef >= 0 && m_nDef < m->m_aDujiDef.GetSize() && m->m_aDujiDef[m_nDef] != nullptr)
    height = m->m_aDujiDef[m_nDef]->GetTotH();
  ReduceColumnNodeFactors(model, m_aPlate, m_aColumn, factor, height);
}
