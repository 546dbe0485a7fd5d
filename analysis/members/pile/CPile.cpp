#include "members/pile/CPile.h"

#include "fea/CFeaPoint.h"

CPileResult::~CPileResult() = default;

CPile::~CPile() {
  m_aKi.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
}

CPileResult* CPile::GetResult(int number, int set) const {
  if (set != 0 && set != 1) return nullptr;
  const CPileResultArray& a = set == 0 ? m_aCaseResult : m_aSrcResult;
  return number >= 0 && number < a.GetSize() ? a[number] : nullptr;
}

CPileDef::~CPileDef() = default;
CPileKDef::~CPileKDef() = default;
CSoilKDef::~CSoilKDef() = default;
CSoilGDef::~CSoilGDef() = default;
