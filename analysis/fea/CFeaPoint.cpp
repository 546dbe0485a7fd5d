#include "fea/CFeaPoint.h"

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
