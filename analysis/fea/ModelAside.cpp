#include "fea/ModelAside.h"

#include <atomic>
#include <functional>
#include <new>

namespace {
std::atomic<std::size_t> g_pagesFrom{std::size_t{64} << 20};
}

ModelAside::ModelAside(CBaseModel* model, CFsbModel* slab)
    : m_model(model),
      m_slab(slab),
      m_records(model, slab),
      m_out(meshpool::BytesInUse() >= PagesFrom() ? std::function<void()>([this] { PagesOut(); }) : nullptr) {
  m_out.RunHereUnlessStarted();
}

std::size_t ModelAside::PagesFrom() { return g_pagesFrom.load(std::memory_order_relaxed); }

void ModelAside::SetPagesFrom(std::size_t bytes) { g_pagesFrom.store(bytes, std::memory_order_relaxed); }

// The jobs done, the chunks come back before the records (members go in the reverse order).
ModelAside::~ModelAside() = default;

void ModelAside::PagesOut() {
  m_records.Count();  // the records' lists, in the plates and nodes, are done with
  try {
    m_arrays = std::make_unique<MeshArraysAside>(m_model, m_slab);
  } catch (const std::bad_alloc&) {
    // every array in place
  }
  try {
    m_pages.emplace();
  } catch (const std::bad_alloc&) {
    // every chunk in place
  }
}

void ModelAside::ChunksBackBeside() {
  if (m_back) return;
  m_out.Join();
  if (!m_pages) return;
  m_back.emplace([this] {
    m_pages.reset();
    if (!m_keepArrays) m_arrays.reset();
  });
  m_back->RunHereUnlessStarted();  // no thread to be had: here
}

void ModelAside::Restore() {
  m_out.Join();
  if (m_back) m_back->Join();
  m_pages.reset();
  if (!m_keepArrays) m_arrays.reset();
  m_records.Restore();
}

std::unique_ptr<MeshArraysAside> ModelAside::TakeArrays() {
  m_out.Join();
  if (m_back) m_back->Join();
  m_pages.reset();
  return std::move(m_arrays);
}

AsideRun RunEngineAside(FeaEngine& engine, QelFeaProgressFn progress, CBaseModel* model, CFsbModel* slab,
                        const std::function<void()>& ran, std::unique_ptr<MeshArraysAside>* arraysAfter) {
  ModelAside aside(model, slab);
  if (engine.Run(0, progress) < 0) {
    aside.Restore();
    return AsideRun::kRunFailed;
  }
  if (ran) ran();
  if (arraysAfter != nullptr) aside.KeepArraysAside();
  aside.ChunksBackBeside();  // while the engine recovers its results
  const int extracted = engine.ExtractResults(0);
  if (arraysAfter != nullptr && extracted >= 0) *arraysAfter = aside.TakeArrays();
  aside.Restore();
  return extracted < 0 ? AsideRun::kRecoveryFailed : AsideRun::kRan;
}
