#pragma once
// The host's model out of the way while the engine runs and recovers its results.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "fea/EmptyResults.h"
#include "fea/MeshArraysAside.h"
#include "fea/MeshPool.h"
#include "fea/QelFeaInterface.h"
#include "winapi/Threads.h"

class CBaseModel;
class CFsbModel;

/// The result records still empty set aside (EmptyResultsAside), then, once they are, the plates' and
/// nodes' own arrays (MeshArraysAside) and the mesh pools' chunks held compressed (meshpool::PagesAside),
/// on a thread of its own beside the caller when there are threads to spare: until Restore (or the
/// destructor) nothing of the host may touch a plate, node or node link of any model. Restore waits for
/// that thread, brings the chunks back, then the arrays, then the records (and rethrows what their
/// set-aside threw). Chunks that cannot be set aside stay in place, and all
/// of them while the pools hold fewer bytes of objects than PagesFrom(): for a small model the time
/// to set them out and fault them back in would show more than the memory.
class ModelAside {
 public:
  ModelAside(CBaseModel* model, CFsbModel* slab);
  /// The pools' bytes in use from which the chunks go out (64 MiB; a test may lower it).
  static std::size_t PagesFrom();
  static void SetPagesFrom(std::size_t bytes);
  ModelAside(const ModelAside&) = delete;
  ModelAside& operator=(const ModelAside&) = delete;
  ~ModelAside();
  /// The chunks back on a thread of their own beside the caller (once they are out): the engine's
  /// recovery of its results, which reads nothing of the host, can run meanwhile.
  void ChunksBackBeside();
  void Restore();
  /// Once the chunks are back: the plates' and nodes' arrays, still aside (null when they are in
  /// place), for the caller to give back (by their destructor) once nothing more of the engine is
  /// held; Restore leaves them. Asked for before ChunksBackBeside.
  void KeepArraysAside() { m_keepArrays = true; }
  std::unique_ptr<MeshArraysAside> TakeArrays();

 private:
  void PagesOut();

  CBaseModel* m_model;
  CFsbModel* m_slab;
  EmptyResultsAside m_records;
  std::unique_ptr<MeshArraysAside> m_arrays;  // back after the chunks that hold the plates and nodes
  bool m_keepArrays = false;
  std::optional<meshpool::PagesAside> m_pages;
  SideJob m_out;  // starts once the rest is made
  std::optional<SideJob> m_back;
};

/// What came of an engine run with the model set aside.
enum class AsideRun { kRan, kRunFailed, kRecoveryFailed };

/// The engine's run on its input and the recovery of its results, the models set aside meanwhile
/// (ModelAside) and back in place when it returns, whatever came of it. `ran`, when given, is called
/// once the run has succeeded, before the recovery. With `arraysAfter`, a run that ran and recovered its
/// results hands over the plates' and nodes' arrays still aside (ModelAside::TakeArrays): the host reads
/// the engine's results without them, and gives them back once the engine has gone.
AsideRun RunEngineAside(FeaEngine& engine, QelFeaProgressFn progress, CBaseModel* model, CFsbModel* slab,
                        const std::function<void()>& ran = {},
                        std::unique_ptr<MeshArraysAside>* arraysAfter = nullptr);
