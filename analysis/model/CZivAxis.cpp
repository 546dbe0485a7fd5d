#include "model/CZivAxis.h"


#include "geometry/geArc2d.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

CElemOnAxis::~CElemOnAxis() = default;

void CElemOnAxis::AddGridLine(int index) { CElemOnNode::AddUnique(m_aGridLine, index); }

CZivAxis::CZivAxis() : m_pElemOnAxis(new CElemOnAxis) {}

CZivAxis::~CZivAxis() { delete m_pElemOnAxis; }

CZivAxis* CZivAxis::clone() const {
  auto* p = new CZivAxis;
  p->m_nIndex = m_nIndex;
  p->m_nIdOld = m_nIdOld;
  p->m_nNode1 = m_nNode1;
  p->m_nNode2 = m_nNode2;
  p->m_strName = m_strName;
  p->m_pElemOnAxis->GetGridLineArray().Copy(m_pElemOnAxis->GetGridLineArray());
  return p;
}

int CZivAxis::IsGridLineOnAxis(const CZivLine* line) const {
  const CZivNodeArray& nodes = g_pCurModel->m_aZivNode;
  if (!line->IsArcGrid()) {
    if (m_nNode1 < 0) return 0;
    const geLine2d axis(nodes.GetAt(m_nNode1 - 1)->GetPos().To2d(), nodes.GetAt(m_nNode2 - 1)->GetPos().To2d());
    return line->GetLine2d().OnSameLine(axis, xTol::kTolDefault) ? 1 : 0;
  }
  if (m_nNode1 >= 0) return 0;
  const gePoint2d centre = nodes.GetAt(-m_nNode1 - 1)->GetPos().To2d();
  const gePoint2d onCircle = nodes.GetAt(m_nNode2 - 1)->GetPos().To2d();
  geArc2d circle;
  circle.SetCircle(centre, centre.DistanceTo(onCircle));
  return line->GetArc2d().OnSameCircle(circle, xTol::kTolDefault) ? 1 : 0;
}
