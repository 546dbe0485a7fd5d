#include "fea/CFeaPlate.h"

#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"

CFeaPlateDef::~CFeaPlateDef() = default;

CFeaPlate::~CFeaPlate() {
  m_aKiA.DeepRemoveAll();
  m_aKiB.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aHjdResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  m_aSrcResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
}

CFeaPlateResult* CFeaPlate::GetResult(int number, int set) const {
  if (set != 0 && set != 1) return nullptr;
  const CFeaPlateResultArray& a = set == 0 ? m_aCaseResult : m_aSrcResult;
  return number >= 0 && number < a.GetSize() ? a[number] : nullptr;
}

CZivPoly* CFeaPlate::GetPolyPtr() const {
  const CZivPolyArray* polys = nullptr;
  if (m_bFsb != 0) {
    if (g_pFsbModel != nullptr) polys = &g_pFsbModel->m_aZivPoly;
  } else if (g_pCurModel != nullptr) {
    polys = &g_pCurModel->m_aZivPoly;
  }
  if (polys == nullptr || m_nRegion < 0 || m_nRegion >= polys->GetSize()) return nullptr;
  return polys->GetAt(m_nRegion);
}
