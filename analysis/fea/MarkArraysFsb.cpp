// Mark arrays of the waterproof-slab model's nodes and plates.
#include "model/MarkArrays.h"

#include "fea/CFsbModel.h"

namespace {
INT_PTR FsbMarkPoints(const CFsbModel* fsb) { return fsb != nullptr ? fsb->m_aFeaPoint.GetSize() : 0; }
INT_PTR FsbMarkPlates(const CFsbModel* fsb) { return fsb != nullptr ? fsb->m_aFeaPlate.GetSize() : 0; }
}  // namespace

int InitFsbMarks(const CFsbModel* fsb) { return InitMarkArray(g_pFsbPointMarks, FsbMarkPoints(fsb)); }
void ClearFsbMarks(const CFsbModel* fsb) { InitMarkArray(g_pFsbPointMarks, FsbMarkPoints(fsb)); }
int InitFsbPlateMarks(const CFsbModel* fsb) { return InitMarkArray(g_pFsbModelPlateMarks, FsbMarkPlates(fsb)); }
void ClearFsbPlateMarks(const CFsbModel* fsb) { InitMarkArray(g_pFsbModelPlateMarks, FsbMarkPlates(fsb)); }
