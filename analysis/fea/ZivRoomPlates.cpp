// CZivRoom's plate directions in the current or the waterproof-slab model.
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CZivRoom.h"

// Writes the room's angle into the plates its slab lists. The slab's flag decides which model's
// plate array the indices refer to, and without a waterproof-slab model nothing is set.
void CZivRoom::SetAngleToPlates() const {
  const CRoomSlab* slab = GetRoomSlab();
  if (slab == nullptr) return;
  const CFeaPlateArray* plates = nullptr;
  if (slab->bFsb != 0) plates = g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate : nullptr;
  else plates = &g_pCurModel->m_aFeaPlate;
  if (plates == nullptr) return;
  for (int k = 0; k < slab->arrPlate.GetSize(); ++k)
    if (CFeaPlate* p = (*plates)[slab->arrPlate[k]]) p->m_dAngle = m_dAng;
}
