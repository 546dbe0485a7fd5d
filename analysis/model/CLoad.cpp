#include "model/CLoad.h"

#include <new>

#include "model/CCalPara.h"
#include "model/CBaseModel.h"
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

namespace {
// Plan loads from the source program come one per grid line, so the middle list is indexed directly.
bool LineLoadsIndexedByLine() {
  const CBaseModel* m = g_pCurModel;
  return m != nullptr && m->m_pCalPara != nullptr && m->m_pCalPara->m_pDataSource.get() != nullptr &&
         m->m_pCalPara->m_pDataSource->IsHasPMLoad() != 0;
}
}  // namespace

CLineLoad* CLoad::FindLineLoad(int lineNo, int pair) const {
  const CLineLoadArray& list = pair == 3 ? m_aLineLoad3 : m_aLineLoad2;
  // The direct entry is taken only when it is that line's: a grid line the reader skipped shifts the list.
  if (pair != 3 && lineNo >= 0 && lineNo < list.GetSize() && LineLoadsIndexedByLine()) {
    CLineLoad* l = list[lineNo];
    if (l != nullptr && l->nLine == lineNo) return l;
  }
  for (CLineLoad* l : list)
    if (l != nullptr && l->nLine == lineNo) return l;
  return nullptr;
}
