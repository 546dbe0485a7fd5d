#include "model/MarkArrays.h"

#include "drawing/CZiziRedave.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"

#include <unordered_map>

int* g_pFeaPointMarks = nullptr;
int* g_pFeaPointMarks2 = nullptr;
int* g_pFeaPlateMarks = nullptr;
int* g_pFeaPlateMarks2 = nullptr;
int* g_pFsbPointMarks = nullptr;
int* g_pFsbModelPlateMarks = nullptr;
int* g_pNodeMarks2 = nullptr;
int* g_pNodeMarks = nullptr;
int* g_pColumnMarks = nullptr;
int* g_pWallMarks = nullptr;
int* g_pPileMarks = nullptr;
int* g_pFeaBeamMarks = nullptr;
int* g_pFsbPileMarks = nullptr;
int* g_pNodeDrawnMarks = nullptr;
INT_PTR g_nNodeDrawnMarks = 0;

void ClearNodeDrawnMarks() {
  delete[] g_pNodeDrawnMarks;
  g_pNodeDrawnMarks = nullptr;
  g_nNodeDrawnMarks = 0;
  const INT_PTR n = g_pCurModel != nullptr ? g_pCurModel->m_aFeaPoint.GetSize() : 0;
  if (InitMarkArray(g_pNodeDrawnMarks, n) != 0) g_nNodeDrawnMarks = n;
}

int InitMarkArray(int*& marks, INT_PTR count) {
  if (count <= 0) return 0;
  // Size of each array, kept by the variable that holds it: a model that has gained elements since the
  // array was made gets a larger one.
  static std::unordered_map<int**, INT_PTR> sizes;
  INT_PTR& size = sizes[&marks];
  if (marks == nullptr || size < count) {
    delete[] marks;
    marks = new int[count];
    size = count;
  }
  for (INT_PTR i = 0; i < count; ++i) marks[i] = 0;
  return 1;
}

namespace {
INT_PTR CurCount(INT_PTR (*count)(const CBaseModel&)) { return g_pCurModel != nullptr ? count(*g_pCurModel) : 0; }
INT_PTR FsbCount(INT_PTR (*count)(const CFsbModel&)) { return g_pFsbModel != nullptr ? count(*g_pFsbModel) : 0; }
INT_PTR FeaPoints(const CBaseModel& m) { return m.m_aFeaPoint.GetSize(); }
INT_PTR FeaPlates(const CBaseModel& m) { return m.m_aFeaPlate.GetSize(); }
INT_PTR Nodes(const CBaseModel& m) { return m.m_aZivNode.GetSize(); }
INT_PTR Columns(const CBaseModel& m) { return m.m_aColumn.GetSize(); }
INT_PTR Walls(const CBaseModel& m) { return m.m_aShearWall.GetSize(); }
INT_PTR Piles(const CBaseModel& m) { return m.m_aPile.GetSize(); }
INT_PTR FsbPoints(const CFsbModel& m) { return m.m_aFeaPoint.GetSize(); }
INT_PTR FsbPlates(const CFsbModel& m) { return m.m_aFeaPlate.GetSize(); }
}  // namespace

void ClearFeaPointMarks() { InitMarkArray(g_pFeaPointMarks, CurCount(FeaPoints)); }
int InitFeaPointMarks2() { return InitMarkArray(g_pFeaPointMarks2, CurCount(FeaPoints)); }
int InitFeaPlateMarks() { return InitMarkArray(g_pFeaPlateMarks, CurCount(FeaPlates)); }
void ClearFeaPlateMarks() { InitMarkArray(g_pFeaPlateMarks, CurCount(FeaPlates)); }
int InitFeaPlateMarks2() { return InitMarkArray(g_pFeaPlateMarks2, CurCount(FeaPlates)); }
int InitFsbMarks() { return InitMarkArray(g_pFsbPointMarks, FsbCount(FsbPoints)); }
void ClearFsbMarks() { InitMarkArray(g_pFsbPointMarks, FsbCount(FsbPoints)); }
int InitFsbPlateMarks() { return InitMarkArray(g_pFsbModelPlateMarks, FsbCount(FsbPlates)); }
void ClearFsbPlateMarks() { InitMarkArray(g_pFsbModelPlateMarks, FsbCount(FsbPlates)); }
int InitNodeMarks2() { return InitMarkArray(g_pNodeMarks2, CurCount(Nodes)); }
void ClearNodeMarks2() { InitMarkArray(g_pNodeMarks2, CurCount(Nodes)); }
int InitNodeMarks() { return InitMarkArray(g_pNodeMarks, CurCount(Nodes)); }
int InitColumnMarks() { return InitMarkArray(g_pColumnMarks, CurCount(Columns)); }
int InitWallMarks() { return InitMarkArray(g_pWallMarks, CurCount(Walls)); }
void ClearWallMarks() { InitMarkArray(g_pWallMarks, CurCount(Walls)); }
int InitPileMarks() { return InitMarkArray(g_pPileMarks, CurCount(Piles)); }
void ClearPileMarks() { InitMarkArray(g_pPileMarks, CurCount(Piles)); }

void FreeMarkArrays() {
  for (int** p : {&g_pFeaPointMarks, &g_pFeaPointMarks2, &g_pFeaPlateMarks, &g_pFeaPlateMarks2, &g_pFsbPointMarks,
                  &g_pFsbModelPlateMarks, &g_pNodeMarks2, &g_pNodeMarks, &g_pColumnMarks, &g_pWallMarks, &g_pPileMarks,
                  &g_pFeaBeamMarks, &g_pFsbPileMarks, &g_pNodeDrawnMarks}) {
    delete[] *p;
    *p = nullptr;
  }
  g_nNodeDrawnMarks = 0;
}

namespace {

void CopyResults(CResultArray& list, const CResultArray& src) {
  for (CResult* r : src) list.Add(r);
}

// Removes, last first, the entries for which drop is true.
template <class F>
void RemoveWhere(CResultArray& list, F drop) {
  for (INT_PTR i = list.GetSize() - 1; i >= 0; --i) {
    CResult* r = list[i];
    if (r != nullptr && drop(r->nType)) list.RemoveAt(i);
  }
}

bool IsOneOf(int t, std::initializer_list<int> types) {
  for (int v : types)
    if (v == t) return true;
  return false;
}

// Bit of the load-choice word that selects a load type; 0 for types that always stay.
int LoadChoiceBit(int t) {
  if (t == 109 || t == 110) return 1;
  if (t == 101 || t == 102) return 2;
  if (t == 103 || t == 104) return 4;
  if (t >= 105 && t <= 107) return 8;
  if (t == 108) return 0x10;
  if (t >= 201 && t <= 208) return 0x20;
  return 0;
}

}  // namespace

void GetViewLoadCases(CResultArray& list, int kind) {
  list.RemoveAll();
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  if (kind >= 1 && kind <= 3) {
    m->GetCombResultsOfKind(list, kind);
    return;
  }
  CopyResults(list, m->m_aCaseResult);
  const CZiziRedave* drawer = g_pDrawer;
  if (drawer == nullptr || m->FindResult(drawer->nCurResult, drawer->nCurResultKind) == nullptr) return;
  if (drawer->printer->nDrawKind == 202)
    RemoveWhere(list, [](int t) { return !IsOneOf(t, {101, 102, 109, 110}); });
  if (kind == 0) {
    // A model without combinations has no plan loads to show.
    const bool planLoads = m->m_aLoadComb.GetSize() > 0 && m->m_aLoadComb.GetAt(0)->IsHasPmLoad();
    if (planLoads)
      RemoveWhere(list, [](int t) { return !IsOneOf(t, {109, 110, 111, 112, 114}); });
    else
      RemoveWhere(list, [](int t) { return IsOneOf(t, {109, 110, 114}); });
  }
  const int choice = m->m_pCalPara != nullptr ? m->m_pCalPara->nLoadKindFlags : 0;
  RemoveWhere(list, [choice](int t) {
    const int bit = LoadChoiceBit(t);
    return bit != 0 && (choice & bit) == 0;
  });
}

void GetLoadCasesExcept(CResultArray& list, CIntArray types) {
  list.RemoveAll();
  if (g_pCurModel == nullptr) return;
  CopyResults(list, g_pCurModel->m_aCaseResult);
  RemoveWhere(list, [&types](int t) {
    for (int v : types)
      if (v == t) return true;
    return false;
  });
}
