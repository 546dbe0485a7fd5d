#include "stages/UnsupportedRegions.h"

#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CZivPoly.h"

#include <cmath>
#include <map>

namespace {

constexpr double kSoilK = 1.0;        // kN/m³: a smaller modulus carries nothing
constexpr double kFarFromSupport = 5000.0;  // mm: a plate centre farther than this from every support
constexpr double kBearingPileK = 999.0;     // kN/m: a pile as stiff carries the slab, as the node links take it

// Nodes of the plate that lie in the model's node list.
std::vector<int> NodesOf(const CBaseModel& model, const CFeaPlate& p) {
  std::vector<int> nodes;
  for (INT_PTR k = 0; k < p.m_aNode.GetSize(); ++k) {
    const int n = p.m_aNode[k];
    if (n >= 0 && n < model.m_aFeaPoint.GetSize() && model.m_aFeaPoint[n] != nullptr) nodes.push_back(n);
  }
  return nodes;
}

// The parts of a piled region's slab farther than kFarFromSupport from every support: a bearing pile's
// node, or a node of a plate (of any region) with a soil spring.
void AddFarParts(const CBaseModel& model, const CFeaPlateList& plates, int raft, int region,
                 std::vector<UnsupportedRegion>& out) {
  std::vector<char> held(static_cast<size_t>(model.m_aFeaPoint.GetSize()), 0);
  // A bearing pile's nodes: those its links reach and those the analysis marked as pile nodes.
  for (const CPile* pile : model.m_aPile) {
    if (pile == nullptr || pile->GetKnC(model) <= kBearingPileK) continue;
    for (const CNodeKi* k : pile->m_aKi)
      if (k != nullptr && k->pNode != nullptr && k->dShare > 0.0 && k->pNode->m_nIndex >= 0 &&
          k->pNode->m_nIndex < static_cast<int>(held.size()) && model.m_aFeaPoint[k->pNode->m_nIndex] == k->pNode)
        held[static_cast<size_t>(k->pNode->m_nIndex)] = 1;
  }
  for (const CFeaPlate* p : model.m_aFeaPlate) {
    if (p == nullptr || p->m_bFsb != 0) continue;
    const bool soil = p->GetSoilK(model) >= kSoilK;
    for (int n : NodesOf(model, *p))
      if (soil || (model.m_aFeaPoint[n]->m_nFlags & 0x0010) != 0) held[static_cast<size_t>(n)] = 1;
  }
  std::vector<gePoint2d> supports;
  for (size_t n = 0; n < held.size(); ++n)
    if (held[n] != 0) supports.push_back(model.m_aFeaPoint[static_cast<INT_PTR>(n)]->GetCenterPoint2D());
  const auto far = [&](const CFeaPlate& p) {
    for (int n : NodesOf(model, p))
      if (held[static_cast<size_t>(n)] != 0) return false;
    for (const gePoint2d& at : supports)
      if (std::hypot(at.x - p.m_pt.x, at.y - p.m_pt.y) <= kFarFromSupport) return false;
    return true;
  };
  // Far plates joined into parts through shared nodes, in the region's plate order.
  std::vector<const CFeaPlate*> found;
  std::multimap<int, size_t> farOfNode;
  for (const CFeaPlate* p : plates)
    if (p != nullptr && far(*p)) {
      for (int n : NodesOf(model, *p)) farOfNode.emplace(n, found.size());
      found.push_back(p);
    }
  std::vector<char> taken(found.size(), 0);
  for (size_t start = 0; start < found.size(); ++start) {
    if (taken[start] != 0) continue;
    taken[start] = 1;
    UnsupportedRegion r{raft, region, 0.0, true, 0.0, 0.0};
    for (std::vector<size_t> todo{start}; !todo.empty();) {
      const CFeaPlate* p = found[todo.back()];
      todo.pop_back();
      const double a = p->m_dArea * 1e-6;
      r.area += a;
      r.x += a * p->m_pt.x * 1e-3;
      r.y += a * p->m_pt.y * 1e-3;
      for (int n : NodesOf(model, *p))
        for (auto [at, end] = farOfNode.equal_range(n); at != end; ++at)
          if (taken[at->second] == 0) {
            taken[at->second] = 1;
            todo.push_back(at->second);
          }
    }
    if (r.area > 0.0) {
      r.x /= r.area;
      r.y /= r.area;
    }
    out.push_back(r);
  }
}

}  // namespace

std::vector<UnsupportedRegion> FindUnsupportedRegions(const CBaseModel& model) {
  std::vector<UnsupportedRegion> out;
  if (model.m_pBaseMap == nullptr) return out;
  for (INT_PTR i = 0; i < model.m_aZivPoly.GetSize(); ++i) {
    const CZivPoly* z = model.m_aZivPoly[i];
    if (z == nullptr || z->m_nOwner < 0 || z->m_nOwner > 9999) continue;
    const CFeaPlateList* plates = model.m_pBaseMap->m_mapZivPolyFeaPlate.Find(z);
    if (plates == nullptr || plates->GetSize() == 0) continue;
    if (z->CountPiles(model) != 0) {
      AddFarParts(model, *plates, z->m_nOwner, static_cast<int>(i), out);
      continue;
    }
    double area = 0.0;
    bool soil = false;
    for (const CFeaPlate* p : *plates) {
      if (p == nullptr) continue;
      soil = soil || p->GetSoilK(model) >= kSoilK;
      area += p->m_dArea * 1e-6;
    }
    if (!soil) out.push_back({z->m_nOwner, static_cast<int>(i), area});
  }
  return out;
}

CString UnsupportedRegionText(const UnsupportedRegion& r, bool english) {
  CString s;
  if (r.part && english)
    s.Format(L"[unsupported slab] raft FB-%d, region %d, part of %.1f m² about x = %.1f m, y = %.1f m: neither soil "
             L"nor pile carries it (no soil spring and no pile within 5 m)",
             r.raft + 1, r.region + 1, r.area, r.x, r.y);
  else if (r.part)
    s.Format(L"[无支承板区] 筏板FB-%d的区域%d中x = %.1f m、y = %.1f m附近%.1f m²的板下既无土也无桩承担荷载(5 m内无土弹簧、无桩)",
             r.raft + 1, r.region + 1, r.x, r.y, r.area);
  else if (english)
    s.Format(L"[unsupported slab] raft FB-%d, region %d (%.1f m²): neither soil nor pile carries it (the soil "
             L"carries no load and the region holds no pile)",
             r.raft + 1, r.region + 1, r.area);
  else
    s.Format(L"[无支承板区] 筏板FB-%d的区域%d(%.1f m²)下既无土也无桩承担荷载(地基土不分担荷载，该区无桩)", r.raft + 1,
             r.region + 1, r.area);
  return s;
}
