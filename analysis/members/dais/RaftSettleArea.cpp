// CRaft's settlement area: the outline grown by the load spread down to the pile tips, measured like a
// cap's grown outline.
#include "members/dais/CDais.h"
#include "members/raft/CRaft.h"
#include "model/CZivPoly.h"

double CRaft::GetSettleArea(const CBaseModel& model, const CFsbModel* fsb, const SoilState& soil) const {
  if (PileRaftMethod(model) == 0) return GetBaseArea(model, fsb);
  const double offset = GetSpreadOffset(model, fsb, soil);
  if (offset < 1e-6) return GetBaseArea(model, fsb);
  const CZivPoly* z = GetZivPolyPtr(model, fsb);
  return DaisOffsetArea(z != nullptr ? z->m_poly : m_poly, offset) * 1e-6;
}
