/*
 * Sets a member's axis from the current model's node positions, laying an arc over the straight
 * line when the grid line is curved.
 */
#include "io/ReaderRefs.h"

#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace readerrefs {

void SetMemberAxis(CBaseEle& e, int nbg, int ned, int grid) {
  const CBaseModel& m = *g_pCurModel;
  const gePoint2d a = m.m_aZivNode[nbg]->GetPos().To2d(), b = m.m_aZivNode[ned]->GetPos().To2d();
  e.m_line = geLine2d(a, b);
  e.m_bLine = 1;
  e.m_pt = gePoint2d((a.x + b.x) / 2, (a.y + b.y) / 2);
  const CZivLine* line = grid >= 0 && grid < m.m_aZivLine.GetSize() ? m.m_aZivLine[grid] : nullptr;
  if (line == nullptr || !line->IsArcGrid()) return;
  const geArc2d& arc = line->GetArc2d();
  const bool sameWay = line->GetBgZivNode() == nbg;
  // Running an arc from its other end flips its turn: a clockwise grid line that does not begin at
  // nbg passes 0.
  e.m_arc.SetC2P(arc.Center(), a, b, arc.IsClockwise() == sameWay ? 1 : 0);
  e.m_bArc = 1;
  e.m_pt = e.m_arc.PointAt(0.5);
}

}  // namespace readerrefs
