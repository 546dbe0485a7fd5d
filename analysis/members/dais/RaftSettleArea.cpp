// CRaft's settlement area: the outline grown by the load spread down to the pile tips, measured like a
// cap's grown outline.
#include "members/dais/CDais.h"
#include "members/raft/CRaft.h"
#include "model/CZivPoly.h"

double CRaft::GetSettleArea() const {
  if (PileRaftMethod() == 0) return GetBaseArea();
  const double offset = GetSpreadOffset();
  if (offset < 1e-6) return GetBaseArea();
  const CZivPoly* z = GetZivPolyPtr();
  return DaisOffsetArea(z != nullptr ? z->m_poly : m_poly, offset) * 1e-6;
}
