#include "members/diliang/CDiliang.h"

#include <algorithm>
#include <cwchar>
#include <utility>
#include <vector>

#include "common/ComFunc.h"
#include "fea/CFeaBeam.h"
#include "model/ElementChain.h"
#include "members/diliang/CDijiCap.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"

CDiliangResult::~CDiliangResult() = default;

CDiliang::CDiliang() : m_pDijiCap(new CDijiCap()) {}

CDiliang::~CDiliang() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  delete m_pDijiCap;
}

CDiliangDef::~CDiliangDef() = default;
CDiliangGroup::~CDiliangGroup() = default;

double CDiliang::GetSoilG() const {
  CSoilGDef* def = nullptr;
  if (m_nSoilGDef != -1 && g_pCurModel != nullptr && g_pCurModel->m_mapSoilGDef.Lookup(m_nSoilGDef, def) && def != nullptr)
    return def->m_dWeight;
  return m_dSoilG;
}
CDiliangMacro::~CDiliangMacro() = default;
CDiliangSlab::~CDiliangSlab() = default;

double CDiliangSlab::GetThick() { return AddStripThickness(dThick, nMainRaft, nSubRaft); }

void CDiliangDef::SetSectPara(int b, int h, int bb, int h1, int h2, int ec) {
  m_nB = b;
  m_nH = h;
  m_nBf = bb;
  m_nHf1 = h1;
  m_nHf2 = h2;
  m_nEc = ec;
  // Web plus the two flange overhangs of mean thickness (h1 + h2) / 2.
  m_dArea = static_cast<double>(b) * h + std::max(0, bb - b) * (h1 + h2) / 2.0;
}

double CDiliangDef::GetMeanHeight() const {
  const double width = std::max({m_nB, m_nBf, 1});
  return m_dArea / width;
}

void CDiliang::ReadStrY(const CString& text) {
  m_aRecord.RemoveAll();
  CStringArray items;
  ReadTxt::GetAllSubString(text, L',', items);
  for (INT_PTR i = 0; i < items.GetSize(); ++i) m_aRecord.Add(std::wcstod(items[i].GetString(), nullptr));
}

void CDiliangMacro::CalcuPostion() {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m_aDiliang.GetSize() == 0) return;
  const CDiliang* first = m->m_aDiliang[m_aDiliang[0]];
  const CDiliang* last = m->m_aDiliang[m_aDiliang[m_aDiliang.GetSize() - 1]];
  int anyArc = 0;
  for (INT_PTR i = 0; i < m_aDiliang.GetSize(); ++i)
    if (m->m_aDiliang[m_aDiliang[i]]->m_bArc) anyArc = 1;
  SetAxisFromMembers(*first, *last, anyArc);
}

void CDiliang::BuildFeaBeamMap(CFeaBeamList& list) const {
  list.RemoveAll();
  if (g_pCurModel == nullptr || m_nIndex < 0) return;
  for (CFeaBeam* e : g_pCurModel->m_aFeaBeam)
    if (e != nullptr && e->m_nDiliang == m_nIndex) list.Add(e);
}

void CDiliang::OrderFeaBeams(CFeaBeamList& list) const {
  const int n = static_cast<int>(list.GetSize());
  const gePoint2d a = m_line.Point1(), b = m_line.Point2();
  const double dx = b.x - a.x, dy = b.y - a.y;
  for (int i = 0; i < n; ++i) {
    CFeaBeam* e = list.GetAt(i);
    const gePoint2d s = e->m_line.Point1(), t = e->m_line.Point2();
    bool reverse;
    if (m_bArc != 0) {
      const gePoint2d c = m_arc.Center();
      const bool cw = (s.x - c.x) * (t.y - c.y) - (s.y - c.y) * (t.x - c.x) < 0.0;
      reverse = cw != m_arc.IsClockwise();
    } else {
      reverse = (t.x - s.x) * dx + (t.y - s.y) * dy <= 0.001;
    }
    if (reverse) e->Reverse();
  }
  if (n == 0) return;
  std::vector<char> taken(static_cast<size_t>(n), 0);
  auto ends = [&list](int k) {
    const CFeaBeam* e = list.GetAt(k);
    return std::pair<int, int>(e->m_aNode.GetSize() > 0 ? e->m_aNode[0] : -1, e->m_aNode.GetSize() > 1 ? e->m_aNode[1] : -1);
  };
  const std::vector<int> chain = elemchain::GrowChain(0, taken, ends);
  if (static_cast<int>(chain.size()) != n) return;
  std::vector<CFeaBeam*> ordered;
  for (int k : chain) ordered.push_back(list.GetAt(k));
  list.RemoveAll();
  for (CFeaBeam* e : ordered) list.Add(e);
}

bool CDiliang::FindSlabFlange(double& width, double& thick, int& flag) const {
  if (g_pCurModel == nullptr) return false;
  const gePoint2d mid((m_line.Point1().x + m_line.Point2().x) / 2, (m_line.Point1().y + m_line.Point2().y) / 2);
  const CDiliangDef* def = m_nDef >= 0 && m_nDef < g_pCurModel->m_aDiliangDef.GetSize() ? g_pCurModel->m_aDiliangDef[m_nDef] : nullptr;
  for (int i = 0; i < g_pCurModel->m_aRaft.GetSize(); ++i) {
    const CRaft* r = g_pCurModel->m_aRaft[i];
    if (r == nullptr || r->nMainRaftId != -1 || r->thick < 1.0 || r->m_poly.PtIn(mid, xTol::kTolApprox) == 0) continue;
    // Effective flange of a T section: web width + 12 flange thicknesses (GB 50010-2010 5.2.4).
    thick = r->thick;
    width = (def != nullptr ? def->m_nB : 0) + 12.0 * r->thick;
    flag = 1;  // the slab lies at the bottom of the beam
    return true;
  }
  return false;
}

bool CDiliangDef::IsSameSection(const CDiliangDef& o) const {
  return m_nB == o.m_nB && m_nH == o.m_nH && m_nBf == o.m_nBf && m_nHf1 == o.m_nHf1 && m_nHf2 == o.m_nHf2 &&
         m_nHaunch == o.m_nHaunch && m_nFlags == o.m_nFlags;
}
