// Relations of an isolated footing with its columns, walls, plates and the waterproof slab.
#include <algorithm>
#include <cmath>
#include <iterator>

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
#include "model/MemberLinks.h"
#include "model/RaftRegions.h"

void CDuji::BuildColumnWallSets(const CBaseModel& model) {
  GroupColumnsAndSpans(model, m_aWallSpanCross, m_aWallSpanIn, m_aColumn, m_mapColWallSet);
  if (m_mapColWallSet.size() != 2) return;
  auto second = std::next(m_mapColWallSet.begin());
  if (m_mapColWallSet.begin()->second.MergeIfOverlapping(model, second->second, &m_poly) != 0) m_mapColWallSet.erase(second);
}

void CDuji::SortFsbEdgePlates(const CBaseModel& model, const CFsbModel* fsb) {
  if (IsFea(model) != 0) return;
  SortRectEdgePlates(fsb != nullptr ? &fsb->m_aFeaPlate : nullptr, m_poly, m_dAng, m_aFsbPlate, m_aFsbEleX, m_aFsbEleY);
}

int CDuji::GetStepOutlines(const CBaseModel& model, std::vector<gePolygon2d>& outlines) const {
  outlines.clear();
  const CDujiDef* def = FindDef(model);
  if (def == nullptr) return 0;
  outlines.push_back(m_poly);
  for (int i = 1; i < def->StepCount(); ++i) {
    gePolygon2d r;
    const double hx = def->m_dS[i] / 2, hy = def->m_dB[i] / 2;
    r.AddVertex(gePoint2d(hx, hy));
    r.AddVertex(gePoint2d(-hx, hy));
    r.AddVertex(gePoint2d(-hx, -hy));
    r.AddVertex(gePoint2d(hx, -hy));
    r.RotateBy(m_dAng);
    r.TranslateBy(geVector2d(m_pt.x, m_pt.y));
    outlines.push_back(r);
  }
  return 1;
}

int CDuji::AssignFsbPlatesToSteps(const CBaseModel& model, const CFsbModel* fsb, std::vector<std::vector<CFeaPlate*>>& steps) const {
  const CDujiDef* def = FindDef(model);
  if (def == nullptr) return 0;
  const int n = def->StepCount();
  steps.assign(static_cast<size_t>(n), {});
  if (fsb == nullptr || n == 0) return 1;
  const CFeaPlateArray& plates = fsb->m_aFeaPlate;
  auto plateAt = [&](int i) { return i >= 0 && i < plates.GetSize() ? plates[i] : nullptr; };
  if (n == 1) {
    for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i)
      if (CFeaPlate* p = plateAt(m_aFsbPlate[i])) steps[0].push_back(p);
    return 1;
  }
  std::vector<gePolygon2d> outlines;
  if (GetStepOutlines(model, outlines) == 0) return 0;
  for (INT_PTR i = 0; i < m_aFsbPlate.GetSize(); ++i) {
    CFeaPlate* p = plateAt(m_aFsbPlate[i]);
    if (p == nullptr) continue;
    for (int k = n - 1; k >= 0; --k)
      if (outlines[static_cast<size_t>(k)].PtIn(p->m_pt, xTol::kTolApprox) != 0) {
        steps[static_cast<size_t>(k)].push_back(p);
        break;
      }
  }
  return 1;
}

CRaft* CDuji::FindBaseRaft(const CBaseModel& model) const {
  if (IsFea(model) == 0 || m_nRegion != -1) return nullptr;
  return FindMainRaftUnder(model, *this);
}

int CDuji::HasWallOutside(const CBaseModel& model) const {
  auto outside = [&](const CShearWall& w) {
    gePoint2d a, b;
    w.GetBgPoint(a);
    w.GetEdPoint(b);
    return m_poly.PtIn(a, xTol::kTolApprox) == 0 || m_poly.PtIn(b, xTol::kTolApprox) == 0;
  };
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = model.m_aShearWall.GetAt(m_aWall[i]);
    if (w != nullptr && outside(*w)) return 1;
  }
  std::vector<int> nodes;
  auto add = [&nodes](int n) {
    if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
  };
  if (m_nNode >= 0) add(m_nNode);
  for (INT_PTR i = 0; i < m_aColumn.GetSize(); ++i)
    if (const CColumn* c = model.m_aColumn.GetAt(m_aColumn[i])) add(c->m_nZivNode);
  for (INT_PTR i = 0; i < m_aWall.GetSize(); ++i) {
    const CShearWall* w = model.m_aShearWall.GetAt(m_aWall[i]);
    if (w == nullptr) continue;
    for (int n : {w->nbg, w->ned})
      if (n >= 0 && n < model.m_aZivNode.GetSize() && model.m_aZivNode[n] != nullptr &&
          m_poly.PtIn(model.m_aZivNode[n]->GetPos().To2d(), xTol::kTolApprox) != 0)
        add(n);
  }
  int answer = 0;
  for (int n : nodes) {
    if (n < 0 || n >= model.m_aZivNode.GetSize() || model.m_aZivNode[n] == nullptr) break;
    const CElemOnNode* e = model.m_aZivNode[n]->GetElemOnNode();
    if (e == nullptr) continue;
    for (INT_PTR k = 0; k < e->m_aWall.GetSize(); ++k) {
      const CShearWall* w = model.m_aShearWall.GetAt(e->m_aWall[k]);
      if (w != nullptr && outside(*w)) answer = 1;
    }
  }
  return answer;
}
