#include "fea/FeaServices.h"

#include <algorithm>
#include <unordered_map>

#include "fea/CFeaPoint.h"
#include "fea/CFeaSolid.h"
#include "geometry/geLine2d.h"
#include "hostapi/VezaHost.h"
#include "model/CurCalPara.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "model/CPlateThickDef.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "winapi/Threads.h"

namespace {

// Averaging nodes of the plates: the nodes of the list nearer than r to the plate centre, in bucket order.
void FsAverageNodes(CFeaPlateArray& plates, CFeaPointArray& nodes, double r) {
  CSpatialIndex index(r);
  std::unordered_map<const void*, int> number;
  for (INT_PTR i = 0; i < nodes.GetSize(); ++i)
    if (nodes[i] != nullptr) {
      index.AddItem(CSpatialIndex::kFeaNodes, nodes[i]);
      number[nodes[i]] = static_cast<int>(i);
    }
  // Each plate's nodes side by side: the index and the numbers are only read.
  RunParallel(static_cast<int>(plates.GetSize()), 512, [&](int i) {
    CFeaPlate* p = plates[i];
    if (p == nullptr) return;
    thread_local std::vector<void*> near;
    index.QueryItemsNearPoint(CSpatialIndex::kFeaNodes, p->m_pt, near);
    p->m_aAvgNode.RemoveAll();
    for (void* n : near) p->m_aAvgNode.Add(number.find(n)->second);
    if (p->m_aAvgNode.GetSize() == 0) p->m_aAvgNode.Copy(p->m_aNode);
  });
}

void FsOwnNodes(CFeaPlateArray& plates) {
  RunParallel(static_cast<int>(plates.GetSize()), 2048, [&](int i) {
    if (CFeaPlate* p = plates[i]) p->m_aAvgNode.Copy(p->m_aNode);
  });
}

void FsBuildAverageNodes() {
  QProcessUI_SetProcessBar(0, 10000, 1);
  const CCalPara& para = CurCalPara();
  if (para.nAverageBendingMoment == 0) {
    if (g_pCurModel != nullptr) FsOwnNodes(g_pCurModel->m_aFeaPlate);
    if (g_pFsbModel != nullptr) FsOwnNodes(g_pFsbModel->m_aFeaPlate);
  } else {
    const double r = std::max(para.Grid_Len * 1000.0, 1000.0);
    if (g_pCurModel != nullptr) FsAverageNodes(g_pCurModel->m_aFeaPlate, g_pCurModel->m_aFeaPoint, r);
    if (g_pFsbModel != nullptr) FsAverageNodes(g_pFsbModel->m_aFeaPlate, g_pFsbModel->m_aFeaPoint, 1.2 * r);
  }
  QProcessUI_SetProcessBar(0, 100, 3);
}

}  // namespace

void BuildFeaChessBoard() {
  FsBuildAverageNodes();
  CBaseModel* m = g_pCurModel;
  if (m == nullptr || m->m_pSpatialIndex == nullptr) return;
  CSpatialIndex& index = *m->m_pSpatialIndex;
  for (int bucket : {CSpatialIndex::kFeaNodes, CSpatialIndex::kPlates, CSpatialIndex::kPiles})
    index.FillFrom(*m, bucket);
  if (g_pFsbModel != nullptr) {
    g_pFsbModel->BuildFeaPlateChessBoard_Fsb();
    g_pFsbModel->CurIndexNodes();
    g_pFsbModel->CurIndexPiles();
  }
}

int* g_pFsbPlateMarks = nullptr;
int g_nFsbPlateMarks = 0;

void MarkFsbFeaPlates(CArray<int, int>& marks, int& count) {
  const CBaseModel* m = g_pCurModel;
  count = m != nullptr ? static_cast<int>(m->m_aFeaPlate.GetSize()) : 0;
  marks.SetSize(count);
  MarkFsbFeaPlates(marks.GetData(), count);
}

void BuildFsbPlateMarks() {
  FreeFsbPlateMarks();
  const int count = g_pCurModel != nullptr ? static_cast<int>(g_pCurModel->m_aFeaPlate.GetSize()) : 0;
  if (count == 0) return;
  g_pFsbPlateMarks = new int[static_cast<size_t>(count)];
  g_nFsbPlateMarks = count;
  MarkFsbFeaPlates(g_pFsbPlateMarks, count);
}

void FreeFsbPlateMarks() {
  delete[] g_pFsbPlateMarks;
  g_pFsbPlateMarks = nullptr;
  g_nFsbPlateMarks = 0;
}

int FsbPlateMarkOf(const CFeaPlate& p) {
  const CBaseModel* m = g_pCurModel;
  if (g_pFsbPlateMarks == nullptr || m == nullptr || p.m_bFsb != 0) return -1;
  const int j = p.m_nIndex;
  if (j < 0 || j >= g_nFsbPlateMarks || j >= m->m_aFeaPlate.GetSize() || m->m_aFeaPlate[j] != &p) return -1;
  return g_pFsbPlateMarks[j];
}

namespace {
template <class Visit>
void FsForEachPlate(Visit visit) {
  if (g_pCurModel != nullptr)
    for (CFeaPlate* p : g_pCurModel->m_aFeaPlate)
      if (p != nullptr) visit(*p);
  if (g_pFsbModel != nullptr)
    for (CFeaPlate* p : g_pFsbModel->m_aFeaPlate)
      if (p != nullptr) visit(*p);
}
}  // namespace

void SaveOwnPlateThickness() {
  FsForEachPlate([](CFeaPlate& p) { p.m_dOwnThick = p.m_dThick; });
}

void ApplyPlateDefsToFeaPlates() {
  if (g_pCurModel == nullptr) return;
  CPlateThickDefMap& table = g_pCurModel->m_mapPlateThickDef;
  FsForEachPlate([&table](CFeaPlate& p) {
    CPlateThickDef* def = nullptr;
    if (p.m_nThickDef != -1 && table.Lookup(p.m_nThickDef, def) && def != nullptr) p.m_dThick = def->m_dThick;
  });
}

void CollectPlatesAlongLine(std::vector<CFeaPlate*>& out, const geLine2d& line, double d) {
  out.clear();
  if (g_pCurModel == nullptr) return;
  geLine2d a = line, b = line;
  a.OffsetBy(-d);
  b.OffsetBy(d);
  gePolygon2d band;
  band.AddVertex(a.Point1());
  band.AddVertex(a.Point2());
  band.AddVertex(b.Point2());
  band.AddVertex(b.Point1());
  for (CFeaPlate* p : g_pCurModel->m_aFeaPlate)
    if (p != nullptr && band.PtIn(p->m_pt) != 0) out.push_back(p);
}

void SetRfLoadByGrade(int grade, double load) {
  FsForEachPlate([grade, load](CFeaPlate& p) {
    if (p.CurRfGrade() == grade) p.m_dRfLoad = load;
  });
}


void TakeSolidFieldsFromPlates() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  for (CFeaSolid* s : m->m_aFeaSolid) {
    if (s == nullptr || s->m_nFrom < 0 || s->m_nFrom >= m->m_aFeaPlate.GetSize()) continue;
    if (const CFeaPlate* p = m->m_aFeaPlate[s->m_nFrom]) s->TakeFromSourcePlate(*p);
  }
}
