#include "fea/CFsbModel.h"

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaSolid.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CSpatialIndex.h"
#include "model/CZivPoly.h"

CFsbModel* g_pFsbModel = nullptr;

CFsbModel::~CFsbModel() {
  m_aZivPoly.DeepRemoveAll();
  m_aPile.DeepRemoveAll();
  m_aFeaPoint.DeepRemoveAll();
  m_aFeaBrim.DeepRemoveAll();
  m_aFeaBeam.DeepRemoveAll();
  m_aFeaPlateDef.DeepRemoveAll();
  m_aFeaPlate.DeepRemoveAll();
  m_aFeaSolid.DeepRemoveAll();
  m_aLoadComb.DeepRemoveAll();
  m_aLoad.DeepRemoveAll();
  m_aCombLoad.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aCombResult.DeepRemoveAll();
}

void CFsbModel::BuildFeaPlateChessBoard_Fsb() {
  if (g_pCurModel != nullptr && g_pCurModel->m_pSpatialIndex != nullptr)
    g_pCurModel->m_pSpatialIndex->FillFsbPlates(*this);
}
