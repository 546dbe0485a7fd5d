/*
 * Holds int arrays used as per-element marks and sizes them to the collections of the current
 * model. The Init and Clear functions all go through InitMarkArray, which reuses an array while it
 * is long enough and zeroes the part in use. An array must be initialised again after the model
 * changes or after it has been freed.
 */
#include "model/MarkArrays.h"

#include "model/CBaseModel.h"
#include "model/ScratchPools.h"

#include <mutex>
#include <unordered_map>

int* g_pFeaPointMarks = nullptr;
int* g_pFeaPointMarks2 = nullptr;
int* g_pFeaPlateMarks = nullptr;
int* g_pFeaPlateMarks2 = nullptr;
int* g_pFsbPointMarks = nullptr;
int* g_pFsbModelPlateMarks = nullptr;
int* g_pFsbPlateMarks = nullptr;
int g_nFsbPlateMarks = 0;
// Each thread has its own pointer, so an array made in one thread is not seen by another and has
// to be freed by the thread that made it.
thread_local int* g_pNodeMarks2 = nullptr;
int* g_pNodeMarks = nullptr;
int* g_pColumnMarks = nullptr;
int* g_pWallMarks = nullptr;
int* g_pPileMarks = nullptr;
int* g_pFeaBeamMarks = nullptr;
int* g_pFsbPileMarks = nullptr;
int* g_pNodeDrawnMarks = nullptr;
INT_PTR g_nNodeDrawnMarks = 0;

// Setting the pointer to null first forces a new array of exactly n entries. The length is set
// only after the allocation succeeds, so without nodes it stays 0 beside a null pointer.
void ClearNodeDrawnMarks() {
  delete[] g_pNodeDrawnMarks;
  g_pNodeDrawnMarks = nullptr;
  g_nNodeDrawnMarks = 0;
  const INT_PTR n = g_pCurModel != nullptr ? g_pCurModel->m_aFeaPoint.GetSize() : 0;
  if (InitMarkArray(g_pNodeDrawnMarks, n) != 0) g_nNodeDrawnMarks = n;
}

// After 100 entries, a call for 120 replaces the array, and a later call for 80 keeps it but
// zeroes only the first 80. Copies of the old pointer are invalid once the array has grown.
int InitMarkArray(int*& marks, INT_PTR count) {
  if (count <= 0) return 0;
  // Size of each array, kept by the variable that holds it: a model that has gained elements since the
  // array was made gets a larger one.
  static std::mutex lock;
  static std::unordered_map<int**, INT_PTR> sizes;
  bool grow = false;
  {
    // The lock covers the size table only, not the marks.
    std::lock_guard<std::mutex> hold(lock);
    INT_PTR& size = sizes[&marks];
    // The null test matters because the free functions leave the recorded size in the table.
    grow = marks == nullptr || size < count;
    if (grow) size = count;
  }
  if (grow) {
    delete[] marks;
    marks = new int[count];
  }
  for (INT_PTR i = 0; i < count; ++i) marks[i] = 0;
  return 1;
}

namespace {
INT_PTR CurCount(INT_PTR (*count)(const CBaseModel&)) { return g_pCurModel != nullptr ? count(*g_pCurModel) : 0; }
INT_PTR FeaPoints(const CBaseModel& m) { return m.m_aFeaPoint.GetSize(); }
INT_PTR FeaPlates(const CBaseModel& m) { return m.m_aFeaPlate.GetSize(); }
INT_PTR Nodes(const CBaseModel& m) { return m.m_aZivNode.GetSize(); }
INT_PTR Columns(const CBaseModel& m) { return m.m_aColumn.GetSize(); }
INT_PTR Walls(const CBaseModel& m) { return m.m_aShearWall.GetSize(); }
INT_PTR Piles(const CBaseModel& m) { return m.m_aPile.GetSize(); }
}  // namespace

void ClearFeaPointMarks() { InitMarkArray(g_pFeaPointMarks, CurCount(FeaPoints)); }
int InitFeaPointMarks2() { return InitMarkArray(g_pFeaPointMarks2, CurCount(FeaPoints)); }
void ClearFeaPlateMarks() { InitMarkArray(g_pFeaPlateMarks, CurCount(FeaPlates)); }
int InitFeaPlateMarks2() { return InitMarkArray(g_pFeaPlateMarks2, CurCount(FeaPlates)); }
int InitNodeMarks2() { return InitMarkArray(g_pNodeMarks2, CurCount(Nodes)); }
void ClearNodeMarks2() { InitMarkArray(g_pNodeMarks2, CurCount(Nodes)); }
int InitNodeMarks() { return InitMarkArray(g_pNodeMarks, CurCount(Nodes)); }
int InitColumnMarks() { return InitMarkArray(g_pColumnMarks, CurCount(Columns)); }
int InitWallMarks() { return InitMarkArray(g_pWallMarks, CurCount(Walls)); }
void ClearWallMarks() { InitMarkArray(g_pWallMarks, CurCount(Walls)); }
int InitPileMarks() { return InitMarkArray(g_pPileMarks, CurCount(Piles)); }
void ClearPileMarks() { InitMarkArray(g_pPileMarks, CurCount(Piles)); }

// Nulling each pointer is what makes the next InitMarkArray call allocate again. For g_pNodeMarks2
// the address taken is that of the calling thread.
void FreeMarkArrays() {
  for (int** p : {&g_pFeaPointMarks, &g_pFeaPointMarks2, &g_pFeaPlateMarks, &g_pFeaPlateMarks2, &g_pFsbPointMarks,
                  &g_pFsbModelPlateMarks, &g_pNodeMarks2, &g_pNodeMarks, &g_pColumnMarks, &g_pWallMarks, &g_pPileMarks,
                  &g_pFeaBeamMarks, &g_pFsbPileMarks, &g_pNodeDrawnMarks}) {
    delete[] *p;
    *p = nullptr;
  }
  g_nNodeDrawnMarks = 0;
}

void FreeNodeMarks2() {
  delete[] g_pNodeMarks2;
  g_pNodeMarks2 = nullptr;
}
