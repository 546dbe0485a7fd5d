#include "model/CLoad.h"

#include <new>

#include "model/CLineLoad.h"
#include "model/CPointLoad.h"

namespace {
template <class A>
void CloneInto(A& dst, const A& src) {
  for (auto* p : src) dst.Add(p != nullptr ? p->Clone() : nullptr);
}
}  // namespace

CLoad::CLoad(const CLoad& src) : CResult(src) {
  CloneInto(m_aPointLoad1, src.m_aPointLoad1);
  CloneInto(m_aLineLoad1, src.m_aLineLoad1);
  CloneInto(m_aPointLoad2, src.m_aPointLoad2);
  CloneInto(m_aLineLoad2, src.m_aLineLoad2);
  CloneInto(m_aPointLoad3, src.m_aPointLoad3);
  CloneInto(m_aLineLoad3, src.m_aLineLoad3);
}

CLoad::~CLoad() {
  m_aPointLoad1.DeepRemoveAll();
  m_aLineLoad1.DeepRemoveAll();
  m_aPointLoad2.DeepRemoveAll();
  m_aLineLoad2.DeepRemoveAll();
  m_aPointLoad3.DeepRemoveAll();
  m_aLineLoad3.DeepRemoveAll();
}

CLoad* CLoad::Clone() const { return new (std::nothrow) CLoad(*this); }

CLineLoad* CLoad::FindLineLoad(int lineNo, int pair) const {
  const CLineLoadArray& list = pair == 3 ? m_aLineLoad3 : m_aLineLoad2;
  for (CLineLoad* l : list)
    if (l != nullptr && l->nLine == lineNo) return l;
  return nullptr;
}
