// Mark arrays of the waterproof-slab model's nodes and plates.
#include "model/MarkArrays.h"

#include "fea/CFsbModel.h"

namespace {
INT_PTR FsbMarkCount(INT_PTR (*count)(const CFsbModel&)) { return g_pFsbModel != nullptr ? count(*g_pFsbModel) : 0; }
INT_PTR FsbMarkPoints(const CFsbModel& m) { return m.m_aFeaPoint.GetSize(); }
INT_PTR FsbMarkPlates(const CFsbModel& m) { return m.m_aFeaPlate.GetSize(); }
}  // namespace

int InitFsbMarks() { return InitMarkArray(g_pFsbPointMarks, FsbMarkCount(FsbMarkPoints)); }
void ClearFsbMarks() { InitMarkArray(g_pFsbPointMarks, FsbMarkCount(FsbMarkPoints)); }
int InitFsbPlateMarks() { return InitMarkArray(g_pFsbModelPlateMarks, FsbMarkCount(FsbMarkPlates)); }
void ClearFsbPlateMarks() { InitMarkArray(g_pFsbModelPlateMarks, FsbMarkCount(FsbMarkPlates)); }
