// The soil model of a project: its boreholes, their triangulation and soil types, the soil column it
// gives at a plan point, and the names of the soil categories.
#include "members/pile/CSoilModel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "geometry/Ziv.h"
#include "hostapi/VezaHost.h"
#include "model/RunContext.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "winapi/Threads.h"
#include "winapi/WinNls.h"
#include "winapi/WinUser.h"

CSoilModel* g_pSoilModel = nullptr;

CSoilModel::CSoilModel() = default;

CSoilModel::~CSoilModel() {
  m_aBorehole.DeepRemoveAll();
  m_aTri.DeepRemoveAll();
  m_aSoilType.DeepRemoveAll();
}

bool CSoilModel::SoilTypeName(int code, CString& name) {
  static const struct {
    int code;
    const wchar_t* name;
  } kNames[] = {{-1, L"未定义"},   {0, L"自定义"},     {1, L"填土"},       {2, L"淤泥"},     {3, L"淤泥质土"},
                {4, L"粘性土"},    {5, L"红黏土"},     {6, L"粉土"},       {71, L"粉砂"},    {72, L"细砂"},
                {73, L"中砂"},     {74, L"粗砂"},      {75, L"砾砂"},      {76, L"角砾"},    {77, L"圆砾"},
                {78, L"碎石"},     {79, L"卵石"},      {81, L"风化岩"},    {82, L"中等风化岩"}, {83, L"微风化岩"},
                {84, L"新鲜岩石"}};
  for (const auto& e : kNames) {
    if (e.code != code) continue;
    name = e.name;
    return true;
  }
  return false;
}

void CSoilModel::GetSoilDataAt(double x, double y, CSoilData* column) {
  if (m_nMode == 2) {
    GetSoilDataFromSurfaces(x, y, column);
    return;
  }
  CSoilDataVirtual rec;
  MakeVirtualBorehole(this, &rec, x, y);
  FillSoilDataFromVirtual(&rec, column);
}

void CSoilModel::GetSoilDataFromSurfaces(double x, double y, CSoilData* column) {
  m_nSurface = 0;
  ZivSoilSurfaceLevels(x, y, m_nSurface, m_aSurfaceLevel, m_aSurfaceAux, m_aSurfaceKind, m_aSurfaceQsk,
                       m_aSurfaceQpk, m_aSurfaceEs, m_aSurfaceGamma, m_aSurfaceState, m_aSurfacePhi, m_aSurfaceC,
                       m_dSurfaceWater);
  // Entries are used from index 1 on: at most 49 surfaces.
  const int n = std::min(m_nSurface, kSurfaceSlots - 1);
  if (n < 2) {
    // One point outside the surfaces must not switch off the geology of every other point.
    column->m_nUsedLayers = 0;
    CString line;
    line.Format(L"地质资料在点(%.3f, %.3f)处不足两层土层面，该点无土层", x, y);
    QProcessUI_AddLogStr(line);
    return;
  }
  column->m_pos = gePoint3d(x, y, 0.0);
  column->m_dWater = m_dSurfaceWater;
  column->m_nUsedLayers = n - 1;
  for (int i = 0; i <= n - 2; ++i) {
    if (i >= column->m_aLayer.GetSize()) column->m_aLayer.Add(new CSoilLayer);
    CSoilLayer* l = column->m_aLayer[i];
    // The values of a layer are those of the surface at its bottom.
    l->m_dTop = m_aSurfaceLevel[i + 1] * 0.001;
    l->m_dBottom = m_aSurfaceLevel[i + 2] * 0.001;
    l->m_dEs = m_aSurfaceEs[i + 2];
    l->m_dGamma = m_aSurfaceGamma[i + 2];
    l->m_dState = m_aSurfaceState[i + 2];
    l->m_dPhi = m_aSurfacePhi[i + 2];
    l->m_dC = m_aSurfaceC[i + 2];
    l->m_dQsk = m_aSurfaceQsk[i + 2];
    l->m_dQpk = m_aSurfaceQpk[i + 2];
  }
}

int CSoilModel::MakeSoilDataAt(double x, double y, double z) {
  CSoilData column;
  column.InitLayerSlots();
  GetSoilDataAt(x, y, &column);
  const CSoilLayer* layer = column.GetLayerAt(z);
  return layer != nullptr ? layer->m_nCode : -1;
}

void CSoilModel::FillSoilDataFromVirtual(const CSoilDataVirtual* rec, CSoilData* column) const {
  if (rec->m_nKind < 1 || rec->m_nKind > 3) return;
  const CSoilData* b1 = m_aBorehole.GetAt(rec->m_nHole[0] - 1);
  const int n = static_cast<int>(b1->m_aLayer.GetSize());
  if (column->m_aLayer.GetSize() < n) AfxThrowInvalidArgException();
  if (rec->m_nKind == 1) {
    column->m_pos = b1->m_pos;
    column->m_nUsedLayers = n;
    for (int i = 0; i < n; ++i) {
      if (column->m_aLayer[i] != b1->m_aLayer[i]) *column->m_aLayer[i] = *b1->m_aLayer[i];
    }
    column->m_dWater = b1->m_dWater;
    return;
  }
  const CSoilData* b2 = m_aBorehole.GetAt(rec->m_nHole[1] - 1);
  const CSoilData* b3 = rec->m_nKind == 3 ? m_aBorehole.GetAt(rec->m_nHole[2] - 1) : b1;
  const double w[3] = {rec->m_dWeight[0], rec->m_dWeight[1], rec->m_nKind == 3 ? rec->m_dWeight[2] : 0.0};
  if (b2->m_aLayer.GetSize() < n || b3->m_aLayer.GetSize() < n) AfxThrowInvalidArgException();
  column->m_pos = gePoint3d(w[0] * b1->m_pos.x + w[1] * b2->m_pos.x + w[2] * b3->m_pos.x,
                            w[0] * b1->m_pos.y + w[1] * b2->m_pos.y + w[2] * b3->m_pos.y,
                            w[0] * b1->m_pos.z + w[1] * b2->m_pos.z + w[2] * b3->m_pos.z);
  column->m_nUsedLayers = n;
  for (int i = 0; i < n; ++i) {
    CSoilLayer* target = column->m_aLayer[i];
    target->m_nCode = b1->m_aLayer[i]->m_nCode;
    MixSoilLayers(b1->m_aLayer[i], b2->m_aLayer[i], b3->m_aLayer[i], w, target);
  }
  column->m_dWater = w[0] * b1->m_dWater + w[1] * b2->m_dWater + w[2] * b3->m_dWater;
}

CSoilTri* CSoilModel::FindTriangleAt(double x, double y) const {
  for (CSoilTri* t : m_aTri)
    if (t != nullptr && t->m_poly.PtIn(gePoint2d(x, y), xTol::kTolDefault)) return t;
  return nullptr;
}

int CSoilModel::FindNearestBoreholes(double x, double y, int out[2]) const {
  const int count = static_cast<int>(m_aBorehole.GetSize());
  if (count < 3) {
    for (int i = 0; i < count; ++i) out[i] = i;
    return count;
  }
  auto dist = [&](int i) { return std::fabs(m_aBorehole[i]->m_pos.x - x) + std::fabs(m_aBorehole[i]->m_pos.y - y); };
  int first = 0, second = 1;
  if (dist(1) < dist(0)) first = 1, second = 0;
  for (int i = 2; i < count; ++i) {
    const double d = dist(i);
    if (d > dist(second)) continue;
    if (d < dist(first)) {
      second = first;
      first = i;
    } else {
      second = i;
    }
  }
  out[0] = first;
  out[1] = second;
  return 2;
}

// ---- Virtual boreholes cached per element ------------------------------------------------------------

std::shared_ptr<CPileSoilCache> NewPileSoilCache() { return std::make_shared<CPileSoilCache>(); }

// The filling under way on a thread of its own, of the model it was started for.
struct CPileSoilCache::AheadFilling {
  const CBaseModel* model = nullptr;
  int count = 0;
  bool failed = false;
  std::optional<SideJob> job;
};

CPileSoilCache::~CPileSoilCache() { Clear(); }

// Fills the cache: every element in turn, a null one for those without soil; their boreholes are made
// side by side (each its own record; in turn when alone) and cached in the same order. The count of
// elements.
int CPileSoilCache::Fill(const CBaseModel& model, const CSoilModel* soil, bool alone) {
  const CBaseModel* m = &model;
  // One bucket per element or so: the default 17 would make the filling quadratic.
  const INT_PTR elements = m->m_aPile.GetSize() + m->m_aFeaPlate.GetSize() + m->m_aFeaBeam.GetSize();
  if (m_map.IsEmpty() && elements > 17)
    m_map.InitHashTable(static_cast<UINT>(std::min<INT_PTR>(elements, 1 << 24)) | 1u);
  std::vector<const void*> element;
  std::vector<gePoint2d> at;
  element.reserve(static_cast<std::size_t>(elements));
  at.reserve(static_cast<std::size_t>(elements));
  const auto take = [&](const void* e, bool onSoil, const gePoint2d& pt) {
    element.push_back(onSoil ? e : nullptr);
    at.push_back(pt);
  };
  for (const CPile* p : m->m_aPile) take(p, p != nullptr && p->m_bFea != 0, p != nullptr ? p->m_pt : gePoint2d());
  for (const CFeaPlate* p : m->m_aFeaPlate)
    take(p, p != nullptr && p->m_bNoSoil == 0, p != nullptr ? p->m_pt : gePoint2d());
  for (const CFeaBeam* b : m->m_aFeaBeam) take(b, b != nullptr && b->m_bSoil != 0, b != nullptr ? b->m_pt : gePoint2d());
  const int n = static_cast<int>(element.size());
  std::vector<CSoilDataVirtual*> made(element.size(), nullptr);
  std::size_t count = 0;
  for (const void* e : element) count += e != nullptr ? 1 : 0;
  std::unique_ptr<CSoilDataVirtual[]> block = count > 0 ? std::make_unique<CSoilDataVirtual[]>(count) : nullptr;
  for (std::size_t k = 0, next = 0; k < element.size(); ++k)
    if (element[k] != nullptr) made[k] = &block[next++];
  const int threads = alone || (soil != nullptr && soil->m_nMode == kSoilSurfaces) ? 1 : 0;
  RunParallel(n, 256, [&](int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (made[k] != nullptr) MakeVirtualBorehole(soil, made[k], at[k].x * 0.001, at[k].y * 0.001);
  }, threads);
  for (std::size_t k = 0; k < element.size(); ++k) {
    if (made[k] == nullptr) continue;
    m_map.SetAt(element[k], made[k]);
    m_aRec.Add(made[k]);
  }
  if (block != nullptr) m_aBlock.push_back(std::move(block));
  return n;
}

// Waits for the filling ahead; false (the cache cleared) when it failed or was for another model.
bool CPileSoilCache::JoinAhead(const CBaseModel& model, int& count) {
  AheadFilling* a = m_pAhead;
  m_pAhead = nullptr;
  a->job->Wait();
  const bool ok = !a->failed && a->model == &model;
  count = a->count;
  delete a;
  if (!ok) Clear();
  return ok;
}

void CPileSoilCache::Build(const CBaseModel& model, const CSoilModel* soil) {
  QProcessUI_SetProcessBar(0, 10000, 1);
  int n = 0;
  if (m_pAhead == nullptr || !JoinAhead(model, n)) n = Fill(model, soil, false);
  if (n > 0) QProcessUI_SetPos(std::min(n, 10000));  // a step per element
  QProcessUI_SetProcessBar(0, 100, 3);
}

bool CPileSoilCache::StartAhead(const CBaseModel& model, const CSoilModel* soil) {
  if (m_pAhead != nullptr || ProcessThreadCount() < 2 || soil == nullptr || soil->m_nMode != kSoilBoreholes ||
      !m_map.IsEmpty() || m_aRec.GetSize() > 0)
    return false;
  auto* a = new AheadFilling;
  a->model = &model;
  // In turn there: the thread runs beside stages that keep the others busy.
  a->job.emplace([this, a, soil] {
    try {
      a->count = Fill(*a->model, soil, true);
    } catch (...) {  // made again by the call that waits for it
      a->failed = true;
    }
  }, true);
  if (!a->job->Started()) {  // made by the call, in turn
    delete a;
    return false;
  }
  m_pAhead = a;
  return true;
}

CSoilDataVirtual* CPileSoilCache::Find(const void* element) const {
  CSoilDataVirtual* rec = nullptr;
  // A filling ahead is not there yet.
  if (m_pAhead != nullptr || m_map.GetCount() == 0 || !m_map.Lookup(element, rec)) return nullptr;
  return rec;
}

void CPileSoilCache::Clear() {
  if (AheadFilling* a = m_pAhead) {  // a filling ahead goes too
    m_pAhead = nullptr;
    delete a;  // waits for its job
  }
  m_aRec.RemoveAll();
  m_map.RemoveAll();
  m_aBlock.clear();
}

PileSoilCacheAhead::PileSoilCacheAhead(CPileSoilCache& cache, const CBaseModel& model, const CSoilModel* soil)
    : m_cache(cache), m_started(cache.StartAhead(model, soil)) {}

PileSoilCacheAhead::~PileSoilCacheAhead() {
  if (m_started && m_cache.FillingAhead()) m_cache.Clear();
}

// ---- Presence of geological data ---------------------------------------------------------------------

bool HoldsSoilData(const CSoilModel* soil) { return soil != nullptr && soil->m_nMode != kSoilNone; }

namespace {

int WriteNoSoilDataText(const CSoilModel* soil, FILE* file, const wchar_t* text) {
  if (HoldsSoilData(soil)) return 1;
  if (file != nullptr) {
    // Reports are narrow text in the system code page.
    char narrow[256] = {};
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, static_cast<int>(sizeof narrow), nullptr, nullptr);
    std::fprintf(file, "  %s\n", narrow);
    std::fprintf(file, "\n");
  }
  return 0;
}
}  // namespace

int WriteNoSoilDataLine(const CSoilModel* soil, FILE* file) {
  return WriteNoSoilDataText(soil, file, L"未输入地质资料，不计算沉降!");
}

int WriteNoSoilDataLine_EN(const CSoilModel* soil, FILE* file) {
  return WriteNoSoilDataText(soil, file, L"No geological data, No settlement!");
}

int CheckSoilDataLoaded(const CSoilModel* soil) {
  if (HoldsSoilData(soil)) return 0;
  AfxMessageBox(QGetLanguageCode() == 1 ? L"No geological data!\nOr the geological data file is not where the project names it (a copied project folder leaves it behind)!" : L"未输入地质资料!\n或地质资料不在原工程目录下，工程文件夹拷贝后原指定路径下找不到该地质资料文件！", MB_OK);
  return 1;
}
