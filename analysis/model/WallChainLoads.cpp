// Loads a wall chain carries past a member's node to the support beyond.
#include "model/WallChainLoads.h"

#include <algorithm>
#include <vector>

#include "geometry/xTol.h"
#include "model/CBaseEle.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

bool IsLineOnStrip(const CBaseModel& m, int line) {
  // Range and null checks come first, here and for the strip index below, so a number outside the
  // lists simply means no strip.
  if (line < 0 || line >= m.m_aZivLine.GetSize() || m.m_aZivLine[line] == nullptr) return false;
  const CElemOnGrid* on = m.m_aZivLine[line]->GetElemOnGrid();
  return on != nullptr && on->m_nTiaoji >= 0 && on->m_nTiaoji < m.m_aTiaoji.GetSize() &&
         m.m_aTiaoji[on->m_nTiaoji] != nullptr;
}

namespace {

// A node carrying a column, a pile cap or an isolated footing ends a wall chain as supported.
bool WallChainNodeSupported(const CBaseModel& m, int node) {
  if (node < 0 || node >= m.m_aZivNode.GetSize() || m.m_aZivNode[node] == nullptr) return false;
  const CElemOnNode* e = m.m_aZivNode[node]->GetElemOnNode();
  return e != nullptr && (e->m_nColumn >= 0 || e->m_nDais >= 0 || e->m_nDuji >= 0);
}

// Grid lines of the wall's axis from the member's node outward; empty when the chain is dropped.
std::vector<int> WallChainFrom(const CBaseModel& m, int node, int firstLine) {
  const CZivLine* first = m.m_aZivLine.GetAt(firstLine);
  if (first == nullptr) return {};
  const int axis = first->GetAxisID();
  std::vector<int> chain{firstLine};
  // The walk leaves by the end opposite the member's node, whichever way round the line was drawn.
  int end = first->GetBgZivNode() == node ? first->GetEdZivNode() : first->GetBgZivNode();
  bool supported = false;
  for (;;) {
    int next = -1;
    // Picks the lowest-numbered line of the axis that touches the open end. Lines already in the
    // chain are passed over, so the walk cannot turn back and must finish even on a closed axis.
    for (INT_PTR g = 0; g < m.m_aZivLine.GetSize() && next < 0; ++g) {
      const CZivLine* l = m.m_aZivLine[g];
      if (l == nullptr || l->GetAxisID() != axis || std::find(chain.begin(), chain.end(), g) != chain.end()) continue;
      if (l->GetBgZivNode() == end || l->GetEdZivNode() == end) next = static_cast<int>(g);
    }
    if (next < 0) break;
    if (WallChainNodeSupported(m, end)) {
      supported = true;
      break;
    }
    chain.push_back(next);
    const CZivLine* l = m.m_aZivLine[next];
    end = l->GetBgZivNode() == end ? l->GetEdZivNode() : l->GetBgZivNode();
  }
  // An empty result makes the caller's loop add nothing for this wall.
  if (!supported && chain.size() > 1) return {};
  return chain;
}

}  // namespace

double GetWallChainLoadBeyond(const CBaseModel& model, int node, int loadCase, const CBaseEle& member) {
  if (loadCase < 0 || loadCase >= model.m_aLoad.GetSize() || model.m_aLoad[loadCase] == nullptr) return 0.0;
  if (node < 0 || node >= model.m_aZivNode.GetSize() || model.m_aZivNode[node] == nullptr) return 0.0;
  const CElemOnNode* on = model.m_aZivNode[node]->GetElemOnNode();
  if (on == nullptr) return 0.0;
  const CLoad& lc = *model.m_aLoad[loadCase];
  double n = 0.0;
  // Each wall at the node starts its own chain, and the contributions of all chains add up.
  for (INT_PTR w = 0; w < on->m_aWall.GetSize(); ++w) {
    const CShearWall* wall = model.m_aShearWall.GetAt(on->m_aWall[w]);
    if (wall == nullptr) continue;
    for (int g : WallChainFrom(model, node, wall->ngrid)) {
      // Leaving the loop, rather than skipping the line, also drops the loads of the lines farther
      // out.
      if (IsLineOnStrip(model, g)) break;
      const CLineLoad* load = lc.FindLineLoad(g);
      if (load == nullptr || load->dN < 0.001) break;
      const geLine2d& line = model.m_aZivLine[g]->GetLine2d();
      const gePoint2d a = line.Point1(), b = line.Point2();
      // A line counts with its full length as soon as one end tests 0 against the outline; it is
      // not clipped there. The factor 0.001 turns mm into m: 20 kN/m on 6000 mm gives 0.5 * 20 *
      // 6000 * 0.001 = 60 kN.
      if (member.IsPointInOutline(a.x, a.y, xTol::kTolApprox) == 0 || member.IsPointInOutline(b.x, b.y, xTol::kTolApprox) == 0)
        n += 0.5 * load->dN * line.Length() * 0.001;
    }
  }
  return n;
}
