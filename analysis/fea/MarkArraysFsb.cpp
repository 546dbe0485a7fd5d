// Marks of the main-model plates in a waterproof slab.
#include "fea/CFeaPlate.h"
#include "fea/FeaServices.h"
#include "model/CBaseModel.h"

int FsbPlateMarkOf(const CBaseModel* m, const int* marks, int count, const CFeaPlate& p) {
  if (marks == nullptr || m == nullptr || p.m_bFsb != 0) return -1;
  const int j = p.m_nIndex;
  if (j < 0 || j >= count || j >= m->m_aFeaPlate.GetSize() || m->m_aFeaPlate[j] != &p) return -1;
  return marks[j];
}
