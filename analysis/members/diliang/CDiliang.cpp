#include "members/diliang/CDiliang.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>
#include <vector>

#include "common/ComFunc.h"
#include "framework/CommandFunc.h"
#include "fea/CFeaBeam.h"
#include "model/ElementChain.h"
#include "members/diliang/CDijiCap.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CZivRoom.h"
#include "model/CZivLine.h"
#include "model/CSpatialIndex.h"
#include "model/CBaseMap.h"
#include "fea/CFeaPlate.h"

CDiliangResult::~CDiliangResult() = default;

CDiliang::CDiliang() : m_pDijiCap(new CDijiCap()) {
  for (CDiliangSect*& s : m_pSect) s = new CDiliangSect();
}

CDiliang::~CDiliang() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
  delete m_pDijiCap;
  for (CDiliangSect* s : m_pSect) delete s;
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
CDiliangSlab::CDiliangSlab() : pSect(new CSlabSect()) {}
CDiliangSlab::~CDiliangSlab() { delete pSect; }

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
  // Haunch records hold eight values each; an incomplete tail is dropped and reported.
  const INT_PTR tail = m_aRecord.GetSize() % 8;
  if (tail == 0) return;
  m_aRecord.SetSize(m_aRecord.GetSize() - tail);
  CString line;
  line.Format(L"地基梁%d 加腋数据不完整，末尾%d个数值已忽略", m_nIndex + 1, static_cast<int>(tail));
  CommandFunc::RefPrint(line, 1);
}

bool CDiliang::GetHaunchProfile(CHaunchProfile& profile) const {
  profile = CHaunchProfile();
  if (m_bArc != 0 || g_pCurModel == nullptr || m_nDef < 0 || m_nDef >= g_pCurModel->m_aDiliangDef.GetSize()) return false;
  const CDiliangDef* def = g_pCurModel->m_aDiliangDef[m_nDef];
  const double len = m_line.Length();
  if (def == nullptr || len <= 0.0) return false;
  const double w = std::max(def->m_nB, def->m_nBf), h = def->m_nH;
  // Added width and height at the support and at the far end, and the length, of the haunch at one end.
  struct End {
    bool found = false;
    double dbSupport = 0, dhSupport = 0, dbFar = 0, dhFar = 0, length = 0;
  } ends[2];
  for (INT_PTR r = 0; r + 8 <= m_aRecord.GetSize(); r += 8) {
    const int node = static_cast<int>(m_aRecord[r]) - 1;
    End* e = node == m_nBg ? &ends[0] : node == m_nEd ? &ends[1] : nullptr;
    if (e == nullptr) continue;
    const double* v = &m_aRecord[r];
    e->found = true;
    if (v[1] == 0.0) {
      e->length = v[2], e->dhSupport = v[3], e->dhFar = v[4];
    } else {
      e->length = std::max(v[2], v[5]), e->dbSupport = v[3] + v[6], e->dbFar = v[4] + v[7];
    }
  }
  if (!ends[0].found && !ends[1].found) return false;
  auto add = [&](double t, double db, double dh) {
    profile.t[profile.n] = t, profile.b[profile.n] = w + db, profile.h[profile.n] = h + dh;
    ++profile.n;
  };
  add(0.0, ends[0].dbSupport, ends[0].dhSupport);
  if (ends[0].found) add(std::min(ends[0].length / len, 1.0), ends[0].dbFar, ends[0].dhFar);
  if (ends[1].found) add(std::max(1.0 - ends[1].length / len, profile.t[profile.n - 1]), ends[1].dbFar, ends[1].dhFar);
  add(1.0, ends[1].dbSupport, ends[1].dhSupport);
  profile.varies = true;
  return true;
}

CHaunchProfile CutHaunchProfile(const CHaunchProfile& p, double t1, double t2) {
  CHaunchProfile cut;
  if (p.n < 1) return cut;
  auto at = [&](double t, double& b, double& h) {
    if (t <= p.t[0] || p.n == 1) {
      b = p.b[0], h = p.h[0];
      return;
    }
    for (int i = 1; i < p.n; ++i)
      if (t <= p.t[i]) {
        const double span = p.t[i] - p.t[i - 1];
        const double f = span > 1e-12 ? (t - p.t[i - 1]) / span : 1.0;
        b = p.b[i - 1] + f * (p.b[i] - p.b[i - 1]);
        h = p.h[i - 1] + f * (p.h[i] - p.h[i - 1]);
        return;
      }
    b = p.b[p.n - 1], h = p.h[p.n - 1];
  };
  const double lo = std::min(t1, t2), hi = std::max(t1, t2), span = t2 - t1;
  std::vector<double> ts{t1};
  for (int i = 0; i < p.n; ++i)
    if (p.t[i] > lo + 1e-9 && p.t[i] < hi - 1e-9) ts.push_back(p.t[i]);
  ts.push_back(t2);
  std::sort(ts.begin() + 1, ts.end() - 1, [&](double a, double b) { return (a - t1) * span < (b - t1) * span; });
  for (double t : ts) {
    if (cut.n == 4) break;
    double b = 0.0, h = 0.0;
    at(t, b, h);
    cut.t[cut.n] = std::fabs(span) > 1e-12 ? (t - t1) / span : 0.0;
    cut.b[cut.n] = b, cut.h[cut.n] = h;
    if (cut.n > 0 && (std::fabs(b - cut.b[0]) > 1e-6 || std::fabs(h - cut.h[0]) > 1e-6)) cut.varies = true;
    ++cut.n;
  }
  return cut;
}

void CDiliangMacro::CalcuPostion() {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m_aDiliang.GetSize() == 0) return;
  for (int b : m_aDiliang)
    if (b < 0 || b >= m->m_aDiliang.GetSize() || m->m_aDiliang[b] == nullptr) return;
  const CDiliang* first = m->m_aDiliang[m_aDiliang[0]];
  const CDiliang* last = m->m_aDiliang[m_aDiliang[m_aDiliang.GetSize() - 1]];
  int anyArc = 0;
  for (INT_PTR i = 0; i < m_aDiliang.GetSize(); ++i)
    if (m->m_aDiliang[m_aDiliang[i]]->m_bArc) anyArc = 1;
  SetAxisFromMembers(*first, *last, anyArc);
}

double CDiliangMacro::GetSumLength() const {
  const CBaseModel* m = g_pCurModel;
  double sum = 0.0;
  if (m == nullptr) return sum;
  for (int b : m_aDiliang)
    if (b >= 0 && b < m->m_aDiliang.GetSize() && m->m_aDiliang[b] != nullptr) sum += m->m_aDiliang[b]->GetAxisLength();
  return sum;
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

int CDiliang::GetRaftFlange(double& width, double& thick, int& flag) const {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pBaseMap == nullptr || ngrid < 0 || ngrid >= m->m_aZivLine.GetSize()) return 0;
  const std::vector<CZivRoom*>* rooms = m->m_pBaseMap->FindLineRooms(m->m_aZivLine[ngrid]);
  if (rooms == nullptr || rooms->empty()) return 0;
  flag = 1;
  width = 0.0;
  thick = 0.0;
  int found = 0;
  for (const CZivRoom* room : *rooms) {
    if (room == nullptr || m->m_pSpatialIndex == nullptr) continue;
    CFeaPlate* plate = nullptr;
    if (m->m_pSpatialIndex->FindPlateInPolygon(room->m_poly, plate) == 0 || plate == nullptr) continue;
    width += room->m_poly.Area() / std::max(room->m_poly.Perimeter(), 1.0);
    thick = plate->m_dThick;
    if (plate->m_dBotElev < m_dBotElevat + 0.01) flag = 0;
    found = 1;
  }
  return found;
}

bool CDiliangDef::IsSameSection(const CDiliangDef& o) const {
  return m_nB == o.m_nB && m_nH == o.m_nH && m_nBf == o.m_nBf && m_nHf1 == o.m_nHf1 && m_nHf2 == o.m_nHf2 &&
         m_nHaunch == o.m_nHaunch && m_nFlags == o.m_nFlags;
}
