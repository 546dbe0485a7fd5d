#include "members/JCRaft.h"

#include "geometry/JCZivPoly.h"
#include "members/JCDijiCap.h"
#include "members/JCRaftHjd.h"
#include "members/JCRaftJiaYe.h"
#include "model/JCBaseModel.h"
#include "model/JCFsbModel.h"
#include "results/JCRaftResult.h"

JCRaft::JCRaft() : m_pDijiCap(std::make_unique<JCDijiCap>()), m_pResult(std::make_unique<JCRaftResult>()) {}

JCRaft::JCRaft(const JCRaft& o)
    : JCBaseEle(o), m_pDijiCap(std::make_unique<JCDijiCap>()), m_pResult(std::make_unique<JCRaftResult>()) {}

JCRaft::~JCRaft() = default;

void JCRaft::CalcuZivPara() {
  m_ptCenter = m_Poly.BaryCenter();
  m_dArea = m_Poly.Area();
}

JCRaft* JCRaft::GetRaftByID(JCModel* model, int id) {
  JCBaseModel* base = model ? model->GetBaseModel() : nullptr;
  if (!base) return nullptr;
  for (INT_PTR i = 0; i < base->m_RaftArray.GetSize(); ++i) {
    JCRaft* r = base->m_RaftArray.GetAt(i);
    if (r && r->m_nRaftID == id) return r;
  }
  return nullptr;
}

double JCRaft::GetThick(int total) const {
  if (total && m_nParentID > 0)
    if (const JCRaft* parent = GetRaftByID(m_pJCModel, m_nParentID)) return m_dThick + parent->m_dThick;
  return m_dThick;
}

JCZivPoly* JCRaft::GetZivPolyPtr() const {
  if (!m_pJCModel) return nullptr;
  const JCZivPolyArray* list = nullptr;
  if (m_nParentID == -1) {
    JCBaseModel* base = m_pJCModel->GetBaseModel();
    list = base ? &base->m_ZivPolyArray : nullptr;
  } else if (m_nParentID == -2) {
    JCFsbModel* fsb = m_pJCModel->GetFsbModel();
    list = fsb ? &fsb->m_ZivPolyArray : nullptr;
  }
  if (!list || m_nZivPoly < 0 || m_nZivPoly >= list->GetSize()) return nullptr;
  return list->GetAt(m_nZivPoly);
}

JCRaft* JCRaft::GetMyMainRaft() const {
  if (m_nParentID == -1 || m_nParentID == -2) return const_cast<JCRaft*>(this);
  return GetRaftByID(m_pJCModel, m_nParentID);
}

double JCRaft::CalRealBoTElev() const {
  if (m_nDire != 2) return m_dBotElev;
  const JCRaft* main = GetMyMainRaft();
  return main ? main->m_dBotElev : m_dBotElev;
}

void JCRaft::GetCornerTextStyle(gePoint2d& pos, double& angle) const {
  pos = m_Poly.VertexCorner(2, xTol::kTolDefault);
  const int i = m_Poly.VertexCornerIndex(2, xTol::kTolDefault);
  const int prev = i == 0 ? m_Poly.NumVerts() - 1 : i - 1;
  angle = (m_Poly[prev] - pos).Direction();
}

JCRaftHjd::~JCRaftHjd() = default;

JCRaftJiaYe::~JCRaftJiaYe() = default;
