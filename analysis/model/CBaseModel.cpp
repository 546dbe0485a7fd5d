/*
 * Builds and tears down the analysis models behind three global pointers and makes sure that
 * results are in memory. The main and load models are owned through the create and delete
 * functions, while g_pCurModel merely points at a model. Result loading works through g_pCurModel,
 * whichever model it is called on.
 */
#include "model/CBaseModel.h"

#include <new>

#include "hostapi/VezaHost.h"
#include "model/CBaseMap.h"
#include "model/CCalPara.h"
#include "model/CPunchMember.h"
#include "model/MarkArrays.h"
#include "model/CSpatialIndex.h"
#include "session/ProjectFiles.h"

CBaseModel* g_pMainModel = nullptr;
CBaseModel* g_pLoadModel = nullptr;
CBaseModel* g_pCurModel = nullptr;

namespace {
template <class M>
void InitTable(M& map) {
  // MFC wants the bucket count set while the map is still empty, hence the call from the
  // constructor.
  map.InitHashTable(17);
}
}  // namespace

CBaseModel::CBaseModel() {
  m_pCalPara = new (std::nothrow) CCalPara();
  m_pBaseMap = new (std::nothrow) CBaseMap();
  InitTable(m_mapPileKDef);
  InitTable(m_mapSoilKDef);
  InitTable(m_mapSoilGDef);
  InitTable(m_mapPlateLoadDef);
  InitTable(m_mapSlabGroup);
  InitTable(m_mapPlateThickDef);
  InitTable(m_mapRfGradeDef);
  m_pSpatialIndex = new (std::nothrow) CSpatialIndex();
  if (m_pSpatialIndex != nullptr) m_pSpatialIndex->m_pOwner = this;
  m_nStatus = 0;
  m_nMainCaseCount = 8;
  m_nCodeType = QGetBuildingCodeType();
}

int CBaseModel::EnsureResultsLoaded() {
  if ((m_nStatus & kResultsLoaded) != 0) return 1;
  // From here on the current model is examined and flagged, not this one; without a current model
  // the answer is -100.
  CBaseModel* cur = g_pCurModel;
  if (cur == nullptr) return -100;
  if ((cur->m_nStatus & kResultsLoaded) != 0) return 1;
  if (cur->HasReactionResults()) {
    cur->m_nStatus |= kResultsLoaded;
    return 1;
  }
  const int rc = LoadModelAndResults();
  if (rc == 1) cur->m_nStatus |= kResultsLoaded;
  return rc;
}

namespace {

// A session model goes with the workspaces and mark arrays sized for it.
void DeleteModel(CBaseModel*& model) {
  if (model == nullptr) return;
  // Cleared before the delete, or the current pointer would be left aimed at freed memory.
  if (g_pCurModel == model) g_pCurModel = nullptr;
  delete model;
  model = nullptr;
  FreePunchWorkspace();
  FreeCompressWorkspace();
  FreeMarkArrays();
}

}  // namespace

void DeleteMainModel() { DeleteModel(g_pMainModel); }
void DeleteLoadModel() { DeleteModel(g_pLoadModel); }

void CreateMainModel() {
  DeleteMainModel();
  g_pMainModel = new (std::nothrow) CBaseModel();
}

void CreateLoadModel() {
  DeleteLoadModel();
  g_pLoadModel = new (std::nothrow) CBaseModel();
}
