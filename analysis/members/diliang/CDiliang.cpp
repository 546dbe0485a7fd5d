#include "members/diliang/CDiliang.h"

#include <algorithm>
#include <cwchar>

#include "common/ComFunc.h"
#include "members/diliang/CDijiCap.h"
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
  m_bArc = 0;
  for (INT_PTR i = 0; i < m_aDiliang.GetSize(); ++i)
    if (m->m_aDiliang[m_aDiliang[i]]->m_bArc) m_bArc = 1;
  const gePoint2d start = first->m_bArc ? first->m_arc.StartPoint() : first->m_line.Point1();
  const gePoint2d end = last->m_bArc ? last->m_arc.EndPoint() : last->m_line.Point2();
  if (m_bArc) {
    const geArc2d& ref = first->m_bArc ? first->m_arc : last->m_arc;
    m_arc.SetC2P(ref.Center(), start, end, ref.IsClockwise() ? 1 : 0);
  } else {
    m_line = geLine2d(start, end);
  }
  m_bLine = 1;
}
