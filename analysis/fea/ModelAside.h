#pragma once
// The host's model out of the way while the engine runs and recovers its results.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "fea/BaseMapListsAside.h"
#include "fea/EmptyResults.h"
#include "fea/MeshArraysAside.h"
#include "fea/MeshPool.h"
#include "fea/PointGroupsAside.h"
#include "fea/PointerListAside.h"
#include "fea/SpatialCellsAside.h"
#include "fea/QelFeaInterface.h"
#include "winapi/Threads.h"

class CBaseModel;
class CFsbModel;

/// The result records still empty set aside (EmptyResultsAside), then, once they are, the plates' and
/// nodes' own arrays (MeshArraysAside), the columns of 3-D nodes (PointGroupsAside), the lists of the
/// model's geometry-to-element maps (BaseMapListsAside), the cells of its spatial index
/// (SpatialCellsAside), its lists of nodes, plates and edges (PointerListAside) and the mesh pools'
/// chunks held compressed
/// (meshpool::PagesAside),
/// on a thread of its own beside the caller when there are threads to spare: until Restore (or the
/// destructor) nothing of the host may touch a plate, node or node link of any model. Restore waits for
/// that thread, brings the chunks back, then the arrays, then the records (and rethrows what their
/// set-aside threw). Chunks that cannot be set aside stay in place, and all
/// of them while the pools hold fewer bytes of objects than PagesFrom(): for a small model the time
/// to set them out and fault them back in would show more than the memory.
class ModelAside {
 public:
  /// With `modelRecords`, the model's records went aside before (the slab's go aside here): the
  /// constructor waits for them, and they come back with the slab's.
  ModelAside(CBaseModel* model, CFsbModel* slab, std::unique_ptr<EmptyResultsAside> modelRecords = nullptr);
  /// The pools' bytes in use from which the chunks go out (64 MiB; a test may lower it).
  static std::size_t PagesFrom();
  static void SetPagesFrom(std::size_t bytes);
  /// Whether the chunks go out now (the pools hold PagesFrom() or more).
  static bool PagesGoOut();
  ModelAside(const ModelAside&) = delete;
  ModelAside& operator=(const ModelAside&) = delete;
  ~ModelAside();
  /// The chunks back on a thread of their own beside the caller (once they are out): the engine's
  /// recovery of its results, which reads nothing of the host, can run meanwhile.
  void ChunksBackBeside();
  void Restore();
  /// Asked for before ChunksBackBeside: the chunks that come back beside the recovery are the nodes'
  /// alone (not the plates', node links' or edges'), and RestoreNodes brings back the nodes' and
  /// beams' records, the columns of 3-D nodes, the maps' lists, the index's cells and the list of nodes
  /// but leaves the plates', their chunks, links and edges
  /// and the plates' and nodes' own arrays till Restore: the host can then read the engine's results into the nodes and beams.
  void KeepPlatesAside() { m_keepPlates = true; }
  void RestoreNodes();
  /// Whether any chunk or array went out (waits for the threads).
  bool PlatesOut();

 private:
  void PagesOut();
  /// The chunks out but the plates', node links' and edges' back.
  void KeptOut();
  /// The lists of nodes, plates and edges back.
  void ListsBack();

  CBaseModel* m_model;
  CFsbModel* m_slab;
  EmptyResultsAside m_records;
  std::unique_ptr<EmptyResultsAside> m_modelRecords;  // made again before the slab's
  std::unique_ptr<MeshArraysAside> m_arrays;  // back after the chunks that hold the plates and nodes
  std::unique_ptr<PointGroupsAside> m_groups;  // with the arrays, back with the nodes
  std::unique_ptr<BaseMapListsAside> m_maps;   // the same
  std::unique_ptr<SpatialCellsAside> m_cells;  // the same
  std::unique_ptr<PointerListAside> m_nodeList;  // the same, before the records
  std::unique_ptr<PointerListAside> m_plateList, m_edgeList;  // with the plates' chunks
  bool m_keepPlates = false;
  std::optional<meshpool::PagesAside> m_pages;
  SideJob m_out;  // starts once the rest is made
  std::optional<SideJob> m_back;
};

/// What came of an engine run with the model set aside.
enum class AsideRun { kRan, kRunFailed, kRecoveryFailed };

/// The engine's run on its input and the recovery of its results, the models set aside meanwhile
/// (ModelAside) and back in place when it returns, whatever came of it. `ran`, when given, is called
/// once the run has succeeded, before the recovery. With `restAfter`, a run that ran and recovered its
/// results hands over the guard with the nodes and their records back (ModelAside::RestoreNodes): the
/// host reads the engine's results into them, and has the rest back (the guard's end) once the engine
/// has gone. `modelRecords`: the model's records set aside before (ModelAside).
AsideRun RunEngineAside(FeaEngine& engine, QelFeaProgressFn progress, CBaseModel* model, CFsbModel* slab,
                        const std::function<void()>& ran = {}, std::unique_ptr<ModelAside>* restAfter = nullptr,
                        std::unique_ptr<EmptyResultsAside> modelRecords = nullptr);
