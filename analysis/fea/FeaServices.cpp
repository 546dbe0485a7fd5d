/*
 * Prepares and updates the data that plates carry for later reading: averaging nodes, spatial
 * index entries, thicknesses and loads. BuildFeaChessBoard makes the averaging node lists first
 * and then fills the main model's index from both models. SaveOwnPlateThickness has to run before
 * ApplyPlateDefsToFeaPlates, which overwrites the thickness it saves. Most of the work treats the
 * main and the slab model alike, and either may be null.
 */
#include "fea/FeaServices.h"

#include <algorithm>
#include <unordered_map>

#include "fea/CFeaPoint.h"
#include "fea/CFeaSolid.h"
#include "geometry/geLine2d.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "model/ModelParams.h"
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
  // The index hands back pointers while m_aAvgNode stores positions in the node list, so this map
  // leads from one to the other.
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
    // The lookup needs no check: the loop above numbered each node it put into the index.
    for (void* n : near) p->m_aAvgNode.Add(number.find(n)->second);
    // A plate with no node in reach falls back to its own nodes, so averaging still has something
    // to read.
    if (p->m_aAvgNode.GetSize() == 0) p->m_aAvgNode.Copy(p->m_aNode);
  });
}

void FsOwnNodes(CFeaPlateArray& plates) {
  RunParallel(static_cast<int>(plates.GetSize()), 2048, [&](int i) {
    if (CFeaPlate* p = plates[i]) p->m_aAvgNode.Copy(p->m_aNode);
  });
}

void FsBuildAverageNodes(CBaseModel* m, CFsbModel* fsb) {
  QProcessUI_SetProcessBar(0, 10000, 1);
  static const CCalPara defaults;
  const CCalPara& para = m != nullptr ? CalParaOf(*m) : defaults;
  if (para.nAverageBendingMoment == 0) {
    if (m != nullptr) FsOwnNodes(m->m_aFeaPlate);
    if (fsb != nullptr) FsOwnNodes(fsb->m_aFeaPlate);
  } else {
    // Grid_Len is scaled by 1000 and the radius is at least 1000: 0.5 gives 1000, 2 gives 2000.
    // The slab model searches 1.2 times as far, 1200 and 2400 here.
    const double r = std::max(para.Grid_Len * 1000.0, 1000.0);
    if (m != nullptr) FsAverageNodes(m->m_aFeaPlate, m->m_aFeaPoint, r);
    if (fsb != nullptr) FsAverageNodes(fsb->m_aFeaPlate, fsb->m_aFeaPoint, 1.2 * r);
  }
  QProcessUI_SetProcessBar(0, 100, 3);
}

}  // namespace

void BuildFeaChessBoard(CBaseModel* m, CFsbModel* fsb) {
  FsBuildAverageNodes(m, fsb);
  // The averaging lists above are made even when there is no index to fill.
  if (m == nullptr || m->m_pSpatialIndex == nullptr) return;
  CSpatialIndex& index = *m->m_pSpatialIndex;
  for (int bucket : {CSpatialIndex::kFeaNodes, CSpatialIndex::kPlates, CSpatialIndex::kPiles})
    index.FillFrom(*m, bucket);
  if (fsb != nullptr) {
    fsb->BuildFeaPlateChessBoard_Fsb(&index);
    fsb->IndexNodes(&index);
    fsb->IndexPiles(&index);
  }
}

namespace {
// Each plate of the main model, then of the waterproof-slab model.
template <class Visit>
void FsForEachPlate(const CBaseModel* m, const CFsbModel* fsb, Visit visit) {
  // The models are const, but their lists hold pointers, so visit may change the plates.
  if (m != nullptr)
    for (CFeaPlate* p : m->m_aFeaPlate)
      if (p != nullptr) visit(*p);
  if (fsb != nullptr)
    for (CFeaPlate* p : fsb->m_aFeaPlate)
      if (p != nullptr) visit(*p);
}
}  // namespace

void SaveOwnPlateThickness(const FeaModels& models) {
  FsForEachPlate(models.main, models.fsb, [](CFeaPlate& p) { p.m_dOwnThick = p.m_dThick; });
}

void ApplyPlateDefsToFeaPlates(const FeaModels& models) {
  if (models.main == nullptr) return;
  const CPlateThickDefMap& table = models.main->m_mapPlateThickDef;
  FsForEachPlate(models.main, models.fsb, [&table](CFeaPlate& p) {
    CPlateThickDef* def = nullptr;
    // A plate without a definition number, or with one the table lacks, keeps its thickness. Slab
    // plates look in the main model's table too.
    if (p.m_nThickDef != -1 && table.Lookup(p.m_nThickDef, def) && def != nullptr) p.m_dThick = def->m_dThick;
  });
}

void CollectPlatesAlongLine(const CBaseModel& model, std::vector<CFeaPlate*>& out, const geLine2d& line, double d) {
  out.clear();
  geLine2d a = line, b = line;
  a.OffsetBy(-d);
  b.OffsetBy(d);
  gePolygon2d band;
  // The corners go round the band, along one side and back along the other; in another order the
  // outline would cross itself. The band is 2d wide and ends where the line ends.
  band.AddVertex(a.Point1());
  band.AddVertex(a.Point2());
  band.AddVertex(b.Point2());
  band.AddVertex(b.Point1());
  for (CFeaPlate* p : model.m_aFeaPlate)
    if (p != nullptr && band.PtIn(p->m_pt) != 0) out.push_back(p);
}

void SetRfLoadByGrade(const FeaModels& models, int grade, double load) {
  FsForEachPlate(models.main, models.fsb, [&models, grade, load](CFeaPlate& p) {
    // The grade is resolved through the main model when there is one; without it the plate's own
    // m_nRfGrade is compared.
    const int effective = models.main != nullptr ? p.GetRfGrade(*models.main) : p.m_nRfGrade;
    if (effective == grade) p.m_dRfLoad = load;
  });
}

void TakeSolidFieldsFromPlates(CBaseModel& m) {
  for (CFeaSolid* s : m.m_aFeaSolid) {
    // m_nFrom is a position in the main plate list; a solid whose source is out of range or null
    // keeps its fields.
    if (s == nullptr || s->m_nFrom < 0 || s->m_nFrom >= m.m_aFeaPlate.GetSize()) continue;
    if (const CFeaPlate* p = m.m_aFeaPlate[s->m_nFrom]) s->TakeFromSourcePlate(*p);
  }
}
