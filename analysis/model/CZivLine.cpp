#include "model/CZivLine.h"

#include "model/CBaseModel.h"
#include "model/CZivNode.h"

CElemOnGrid::~CElemOnGrid() = default;

CZivLine::CZivLine() : m_pElemOnGrid(new CElemOnGrid) {}

CZivLine::~CZivLine() { delete m_pElemOnGrid; }

CZivLine* CZivLine::clone() const {
  auto* p = new CZivLine;
  p->m_aPos = m_aPos;
  p->m_line = m_line;
  p->m_arc = m_arc;
  p->m_nIndex = m_nIndex;
  p->m_nBgNode = m_nBgNode;
  p->m_nEdNode = m_nEdNode;
  p->m_nArcCenter = m_nArcCenter;
  p->m_nAxis = m_nAxis;
  p->m_nCeng = m_nCeng;
  p->m_nGridSlab = m_nGridSlab;
  p->m_bStrip = m_bStrip;
  *p->m_pElemOnGrid = *m_pElemOnGrid;
  return p;
}

CGridSlab* CZivLine::GetGridSlabPtr() const {
  if (m_nGridSlab < 0) return nullptr;
  return g_pCurModel->m_aGridSlab.GetAt(m_nGridSlab);
}

CZivNode* CZivLine::GetBgZivPtr() const { return g_pCurModel->m_aZivNode.GetAt(m_nBgNode); }

CZivNode* CZivLine::GetEdZivPtr() const { return g_pCurModel->m_aZivNode.GetAt(m_nEdNode); }

void CZivLine::CalcuZivLinePos() {
  const gePoint2d s = GetBgZivPtr()->GetPos().To2d();
  const gePoint2d e = GetEdZivPtr()->GetPos().To2d();
  m_aPos.RemoveAll();
  m_aPos.Add(s);
  m_aPos.Add(e);
  m_line.Set(s, e);
  if (m_nArcCenter >= 0) {
    const gePoint2d c = g_pCurModel->m_aZivNode.GetAt(m_nArcCenter)->GetPos().To2d();
    m_aPos.Add(c);
    m_arc.SetC2P(c, s, e, 0);
  }
}
