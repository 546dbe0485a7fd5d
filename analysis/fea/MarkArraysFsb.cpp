// Mark arrays of the waterproof-slab model's nodes and plates, and the marks of the main-model plates in a
// waterproof slab.
#include "model/MarkArrays.h"

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "fea/FeaServices.h"
#include "model/CBaseModel.h"

namespace {
INT_PTR FsbMarkPoints(const CFsbModel* fsb) { return fsb != nullptr ? fsb->m_aFeaPoint.GetSize() : 0; }
INT_PTR FsbMarkPlates(const CFsbModel* fsb) { return fsb != nullptr ? fsb->m_aFeaPlate.GetSize() : 0; }
}  // namespace

int InitFsbMarks(const CFsbModel* fsb) { return InitMarkArray(g_pFsbPointMarks, FsbMarkPoints(fsb)); }
void ClearFsbMarks(const CFsbModel* fsb) { InitMarkArray(g_pFsbPointMarks, FsbMarkPoints(fsb)); }
int InitFsbPlateMarks(const CFsbModel* fsb) { return InitMarkArray(g_pFsbModelPlateMarks, FsbMarkPlates(fsb)); }
void ClearFsbPlateMarks(const CFsbModel* fsb) { InitMarkArray(g_pFsbModelPlateMarks, FsbMarkPlates(fsb)); }

int* g_pFsbPlateMarks = nullptr;
int g_nFsbPlateMarks = 0;

void BuildFsbPlateMarks(const CBaseModel* m) {
  FreeFsbPlateMarks();
  const int count = m != nullptr ? static_cast<int>(m->m_aFeaPlate.GetSize()) : 0;
  if (count == 0) return;
  g_pFsbPlateMarks = new int[static_cast<size_t>(count)];
  g_nFsbPlateMarks = count;
  MarkFsbFeaPlates(m, g_pFsbPlateMarks, count);
}

void FreeFsbPlateMarks() {
  delete[] g_pFsbPlateMarks;
  g_pFsbPlateMarks = nullptr;
  g_nFsbPlateMarks = 0;
}

int FsbPlateMarkOf(const CBaseModel* m, const CFeaPlate& p) { return FsbPlateMarkOf(m, g_pFsbPlateMarks, g_nFsbPlateMarks, p); }

int FsbPlateMarkOf(const CBaseModel* m, const int* marks, int count, const CFeaPlate& p) {
  if (marks == nullptr || m == nullptr || p.m_bFsb != 0) return -1;
  const int j = p.m_nIndex;
  if (j < 0 || j >= count || j >= m->m_aFeaPlate.GetSize() || m->m_aFeaPlate[j] != &p) return -1;
  return marks[j];
}
