// The raft under a finite-element footing and the walls that leave a footing.
#include <algorithm>
#include <cmath>
#include <map>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "geometry/geVector2d.h"
#include "geometry/xAngle.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CZivNode.h"
#include "model/RaftRegions.h"

CRaft* CDuji::FindBaseRaft() const {
  if (IsFea() == 0 || m_nRegion != -1) return nullptr;
  std::vector<CRaft*> rafts;
  GetRaftsByThickness(rafts);
  for (CRaft* r : rafts)
    if (r != nullptr && r->m_poly.PtIn(m_pt, xTol::kTolApprox) != 0) return r;
  for (CRaft* r : rafts) {
    if (r == nullptr) continue;
    for (int k = 0; k < m_poly.NumVerts(); ++k)
      if (r->m_poly.PtIn(m_poly[k], xTol::kTolApprox) != 0) return r;
  }
  return nullptr;
}

int CDuji::HasWallOutside() const {
  const CBaseModel& m = *g_pCurModel;
  auto outside = [&](const CShearWall& w) {
    gePoint2d a, b;
    w.GetBgPoint(a);
    w.GetEdPoint(b);
    return m_poly.PtIn(a, xTol::kTolApprox) == 0 || m_poly.PtIn(b, xTol::kTolApprox) == 0;
  };
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = m.m_aShearWall.GetAt(m_aWall[i]);
    if (w != nullptr && outside(*w)) return 1;
  }
  std::vector<int> nodes;
  auto add = [&nodes](int n) {
    if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
  };
  if (m_nNode >= 0) add(m_nNode);
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i)
    if (const CColumn* c = m.m_aColumn.GetAt(m_aColumn[i])) add(c->m_nZivNode);
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = m.m_aShearWall.GetAt(m_aWall[i]);
    if (w == nullptr) continue;
    for (int n : {w->nbg, w->ned})
      if (n >= 0 && n < m.m_aZivNode.GetSize() && m.m_aZivNode[n] != nullptr &&
          m_poly.PtIn(m.m_aZivNode[n]->GetPos().To2d(), xTol::kTolApprox) != 0)
        add(n);
  }
  int answer = 0;
  for (int n : nodes) {
    if (n < 0 || n >= m.m_aZivNode.GetSize() || m.m_aZivNode[n] == nullptr) break;
    const CElemOnNode* e = m.m_aZivNode[n]->GetElemOnNode();
    if (e == nullptr) continue;
    for (INT_PTR k = 0; k < e->m_aWall.GetSize(); ++k) {
      const CShearWall* w = m.m_aShearWall.GetAt(e->m_aWall[k]);
      if (w != nullptr && outside(*w)) answer = 1;
    }
  }
  return answer;
}
