#include "fea/ModelAside.h"

#include <atomic>
#include <functional>
#include <new>

#include <malloc.h>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "model/CBaseModel.h"

namespace {
std::atomic<std::size_t> g_pagesFrom{std::size_t{64} << 20};

// The records once they are out (their thread done).
std::unique_ptr<EmptyResultsAside> Waited(std::unique_ptr<EmptyResultsAside> records) {
  if (records) records->Count();
  return records;
}
}  // namespace

ModelAside::ModelAside(CBaseModel* model, CFsbModel* slab, std::unique_ptr<EmptyResultsAside> modelRecords)
    : m_model(model),
      m_slab(slab),
      m_records(modelRecords ? nullptr : model, slab),
      m_modelRecords(Waited(std::move(modelRecords))),
      m_out(PagesGoOut() ? std::function<void()>([this] { PagesOut(); }) : nullptr) {
  m_out.RunHereUnlessStarted();
}

std::size_t ModelAside::PagesFrom() { return g_pagesFrom.load(std::memory_order_relaxed); }

void ModelAside::SetPagesFrom(std::size_t bytes) { g_pagesFrom.store(bytes, std::memory_order_relaxed); }

bool ModelAside::PagesGoOut() { return meshpool::BytesInUse() >= PagesFrom(); }

// The jobs done, the chunks come back before the records (members go in the reverse order), the
// model's before the slab's.
ModelAside::~ModelAside() = default;

void ModelAside::PagesOut() {
  m_records.Count();  // the records' lists, in the plates and nodes, are done with
  try {
    m_arrays = std::make_unique<MeshArraysAside>(m_model, m_slab);
  } catch (const std::bad_alloc&) {
    // every array in place
  }
  if (m_arrays && m_model != nullptr) {
    try {
      m_groups = std::make_unique<PointGroupsAside>(m_model);
    } catch (const std::bad_alloc&) {
      // every group in place
    }
    try {
      m_maps = std::make_unique<BaseMapListsAside>(m_model->m_pBaseMap);
    } catch (const std::bad_alloc&) {
      // every list in place
    }
    try {
      m_cells = std::make_unique<SpatialCellsAside>(m_model->m_pSpatialIndex);
    } catch (const std::bad_alloc&) {
      // every cell in place
    }
    try {
      m_nodeList = std::make_unique<PointerListAside>(&m_model->m_aFeaPoint);
      m_plateList = std::make_unique<PointerListAside>(&m_model->m_aFeaPlate);
      m_edgeList = std::make_unique<PointerListAside>(&m_model->m_aFeaBrim);
    } catch (const std::bad_alloc&) {
      // the lists not made yet in place
    }
  }
  try {
    m_pages.emplace();
  } catch (const std::bad_alloc&) {
    // every chunk in place
  }
  // The arrays lay in the heaps of the threads that made the mesh: their pages go back, once the
  // chunks are out (the trim takes longer than the arrays' set-aside).
  if (m_arrays) malloc_trim(0);
}

void ModelAside::ChunksBackBeside() {
  if (m_back) return;
  m_out.Join();
  if (!m_pages) return;
  m_back.emplace([this] {
    if (m_keepPlates) {
      KeptOut();
      m_groups.reset();
      m_maps.reset();
      m_cells.reset();
      m_nodeList.reset();
      return;
    }
    m_pages.reset();
    ListsBack();
    m_arrays.reset();
    m_groups.reset();
    m_maps.reset();
    m_cells.reset();
  });
  m_back->RunHereUnlessStarted();  // no thread to be had: here
}

void ModelAside::ListsBack() {
  m_nodeList.reset();
  m_plateList.reset();
  m_edgeList.reset();
}

void ModelAside::KeptOut() {
  if (m_pages) m_pages->RestoreAllBut({sizeof(CFeaPlate), sizeof(CNodeKi), sizeof(CFeaBrim)});
}

void ModelAside::Restore() {
  m_out.Join();
  if (m_back) m_back->Join();
  m_pages.reset();
  ListsBack();
  m_arrays.reset();
  m_groups.reset();
  m_maps.reset();
  m_cells.reset();
  if (m_modelRecords) m_modelRecords->Restore();
  m_records.Restore();
}

bool ModelAside::PlatesOut() {
  m_out.Join();
  if (m_back) m_back->Join();
  return m_pages.has_value() || m_arrays != nullptr;
}

void ModelAside::RestoreNodes() {
  m_out.Join();
  if (m_back) m_back->Join();
  KeptOut();
  m_groups.reset();
  m_maps.reset();
  m_cells.reset();
  m_nodeList.reset();
  if (m_modelRecords) m_modelRecords->RestoreAllButPlates();
  m_records.RestoreAllButPlates();
}

AsideRun RunEngineAside(FeaEngine& engine, QelFeaProgressFn progress, CBaseModel* model, CFsbModel* slab,
                        const std::function<void()>& ran, std::unique_ptr<ModelAside>* restAfter,
                        std::unique_ptr<EmptyResultsAside> modelRecords) {
  auto aside = std::make_unique<ModelAside>(model, slab, std::move(modelRecords));
  if (engine.Run(0, progress) < 0) {
    aside->Restore();
    return AsideRun::kRunFailed;
  }
  if (ran) ran();
  if (restAfter != nullptr) aside->KeepPlatesAside();
  aside->ChunksBackBeside();  // while the engine recovers its results
  const int extracted = engine.ExtractResults(0);
  if (restAfter != nullptr && extracted >= 0 && aside->PlatesOut()) {
    aside->RestoreNodes();
    *restAfter = std::move(aside);
    return AsideRun::kRan;
  }
  aside->Restore();
  return extracted < 0 ? AsideRun::kRecoveryFailed : AsideRun::kRan;
}
