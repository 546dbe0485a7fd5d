#include "fea/CFeaBeam.h"

#include <utility>

#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"

CFeaBeam::~CFeaBeam() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
}

CFeaBeamResult* CFeaBeam::GetResult(int number, int set) const {
  if (set != 0 && set != 1) return nullptr;
  const CFeaBeamResultArray& a = set == 0 ? m_aCaseResult : m_aSrcResult;
  return number >= 0 && number < a.GetSize() ? a[number] : nullptr;
}

void CFeaBeam::GetLoadCaseForce(int, CFeaBeamResult*, int, int) const {}

void CFeaBeam::Reverse() {
  const gePoint2d start = m_line.Point1(), end = m_line.Point2();  // Set takes references
  m_line.Set(end, start);
  if (m_aNode.GetSize() >= 2) {
    const int a = m_aNode[0];
    m_aNode[0] = m_aNode[1];
    m_aNode[1] = a;
  }
}

void CFeaBeam::CalcuGemoPara() {
  const gePoint2d a = m_line.Point1(), b = m_line.Point2();
  m_pt = gePoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
  m_dLength = m_line.Length();
  if (g_pCurModel == nullptr || m_nDiliang < 0 || m_nDiliang >= g_pCurModel->m_aDiliang.GetSize()) return;
  const CDiliang* beam = g_pCurModel->m_aDiliang[m_nDiliang];
  const CDiliangDef* def = beam != nullptr ? beam->m_pSectDef : nullptr;
  if (def == nullptr && beam != nullptr && beam->m_nDef >= 0 && beam->m_nDef < g_pCurModel->m_aDiliangDef.GetSize())
    def = g_pCurModel->m_aDiliangDef[beam->m_nDef];
  if (def != nullptr) m_dWidth = def->m_nB;
}

CFeaBrim::~CFeaBrim() = default;

namespace {
CFeaPoint* NodeOf(int bFsb, int index) {
  const CFeaPointArray* nodes = nullptr;
  if (bFsb != 0 && g_pFsbModel != nullptr)
    nodes = &g_pFsbModel->m_aFeaPoint;
  else if (g_pCurModel != nullptr)
    nodes = &g_pCurModel->m_aFeaPoint;
  if (nodes == nullptr) AfxThrowInvalidArgException();
  return nodes->GetAt(index);
}
}  // namespace

CFeaPoint* CFeaBrim::GetBgPoint() const { return NodeOf(m_bFsb, m_nBgNode); }
CFeaPoint* CFeaBrim::GetEdPoint() const { return NodeOf(m_bFsb, m_nEdNode); }
