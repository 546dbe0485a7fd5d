#include "fea/CFeaPoint.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "fea/CFeaResults.h"

CNodeKi::~CNodeKi() = default;

CNodeKi* CNodeKi::clone() const { return new (std::nothrow) CNodeKi(*this); }

CFeaPoint::~CFeaPoint() {
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
  delete[] m_pPileSpring;
}

CFeaPoint* CFeaPoint::clone() const { return new (std::nothrow) CFeaPoint(); }

CFeaPointResult* CFeaPoint::GetResult(int number, int set) const {
  const CFeaPointResultArray& a = set == 0 ? m_aCaseResult : m_aSrcResult;
  if (set != 0 && set != 1) return nullptr;
  return number >= 0 && number < a.GetSize() ? a[number] : nullptr;
}

void SortFeaPointList(CFeaPointList& list) {
  const INT_PTR n = list.GetSize();
  if (n < 2) return;
  double minX = list[0]->m_pos.x, maxX = minX;
  for (const CFeaPoint* p : list) {
    minX = std::min(minX, p->m_pos.x);
    maxX = std::max(maxX, p->m_pos.x);
  }
  const bool byY = maxX - minX < 0.001;
  std::stable_sort(list.begin(), list.end(), [byY](const CFeaPoint* a, const CFeaPoint* b) {
    return byY ? a->m_pos.y < b->m_pos.y : a->m_pos.x < b->m_pos.x;
  });
}
