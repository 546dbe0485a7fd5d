#include "model/CZivNode.h"

CElemOnNode::~CElemOnNode() = default;

void CElemOnNode::AddUnique(CIntArray& list, int value) {
  for (int v : list)
    if (v == value) return;
  list.Add(value);
}

CZivNode::CZivNode() : m_pElemOnNode(new CElemOnNode) {}

CZivNode::~CZivNode() { delete m_pElemOnNode; }

CZivNode* CZivNode::clone() const {
  auto* p = new CZivNode;
  p->m_nIndex = m_nIndex;
  p->m_pos = m_pos;
  *p->m_pElemOnNode = *m_pElemOnNode;
  return p;
}
