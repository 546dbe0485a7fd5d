// CFsbModel's ownership of its piles and the result slots and plate loads taken from the piles, rafts and materials.
#include "fea/CFsbModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFeaSolid.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CMaterial.h"
#include "model/CResult.h"
#include "model/CZivPoly.h"

namespace {
// Fills and frees what the slab model holds: result slots per load case, plate weights, water
// pressures and roof loads, and the owned lists. Slots are made for the piles, nodes and beams
// present at the call, so those lists must be filled first. Plate loads read each plate's
// m_nOwner, thickness and bottom elevation, which must therefore be set before InitPlateLoads.
template <class R>
void FsbMakeSlots(COwnArray<R>& list) {
  // Deletes the old results, so a repeated call leaves kCaseCount slots again, and pointers to the
  // earlier ones become invalid.
  list.DeepRemoveAll();
  for (int k = 0; k < CFsbModel::kCaseCount; ++k) list.Add(new R());
}
}  // namespace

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

void CFsbModel::InitResultSlots() {
  for (CPile* p : m_aPile)
    if (p != nullptr) FsbMakeSlots(p->m_aCaseResult);
  for (CFeaPoint* p : m_aFeaPoint)
    if (p != nullptr) FsbMakeSlots(p->m_aCaseResult);
  for (CFeaBeam* b : m_aFeaBeam)
    if (b != nullptr) FsbMakeSlots(b->m_aCaseResult);
}

void CFsbModel::InitPlateLoads(const CBaseModel& m) {
  for (const CMaterial* mat : m.m_aMaterial) {
    if (mat == nullptr) continue;
    int lo = -1;
    // Each kind covers 10000 owner numbers from lo: kind 1 takes 10000 to 19999.
    if (mat->m_nKind == 0) lo = 0;
    else if (mat->m_nKind == 1) lo = 10000;
    else if (mat->m_nKind == 5) lo = 20000;
    if (lo < 0) continue;
    // The 0.001 turns mm into m: 500 thick at weight 25 gives 12.5. A later material of the same
    // kind overwrites an earlier one.
    for (CFeaPlate* p : m_aFeaPlate)
      if (p != nullptr && p->m_nOwner >= lo && p->m_nOwner <= lo + 9999)
        p->m_dSelfWeight = p->m_dThick * 0.001 * mat->Weight;
  }
  const CCalPara* para = m.m_pCalPara;
  const double headW1 = para != nullptr ? para->HEADW1 : 0.0;
  const double headWK = para != nullptr ? para->HEADWK : 0.0;
  const double gammaW = para != nullptr ? para->dWaterVolumeWeight : 0.0;
  for (CFeaPlate* p : m_aFeaPlate) {
    if (p == nullptr) continue;
    // Head -2, bottom -5 and water weight 10 give 30. A plate at or above the head keeps the value
    // it had.
    if (p->m_dBotElev < headW1) p->m_dLowWater = (headW1 - p->m_dBotElev) * gammaW;
    if (p->m_dBotElev < headWK) p->m_dHighWater = (headWK - p->m_dBotElev) * gammaW;
    if (p->m_nOwner >= 0 && p->m_nOwner < m.m_aRaft.GetSize() && m.m_aRaft[p->m_nOwner] != nullptr) {
      p->m_dRfLoad = m.m_aRaft[p->m_nOwner]->RfLoad;
      p->m_nRfGrade = m.m_aRaft[p->m_nOwner]->RfGrade;
    } else {
      p->m_dRfLoad = para != nullptr ? para->iRFHZRaft : 0;
      p->m_nRfGrade = para != nullptr ? para->rfdj : 0;
    }
  }
}
