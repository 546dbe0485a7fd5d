#pragma once
// Export of the raft mesher.

#include <memory>
#include <vector>

#include "classlib/CString.h"
#include "dao/zorDAOTableCells.h"

/// The raft mesh's rows still being stored on the mesher's writer thread after NewGrid returned.
class __attribute__((visibility("default"))) MeshWriteBeside {
 public:
  virtual ~MeshWriteBeside() = default;
  /// Waits for the rows, the counts and the commit: 1 when the raft mesh database is whole, else 0 with
  /// the reason in *error.
  virtual int Wait(CString* error) = 0;
};

/// What a caller that reads the mesh at once takes over from NewGrid.
struct NewGridHandover {
  /// The databases committed without waiting for the disk: the caller syncs them
  /// (zorDAODatabase::SyncFileToDisk) before it puts them in place.
  bool syncByCaller = false;
  /// The raft mesh's node, edge and plate tables as a fetch of them would give their cells (those that
  /// could be kept), so that they need no read.
  std::vector<zorDAOTableCells::Image>* rowImages = nullptr;
  /// A copy of the raft mesh template: with all three images, a raft mesh of one pass without soil
  /// solids gets its polygons, sections and piles written into it as well, and its rows are stored
  /// beside the caller's work (*writeBeside; the caller waits for them before it puts the mesh in
  /// place). The raft mesh is then committed with its own sync. Else *writeBeside stays empty.
  CString shadowDbPath;
  std::unique_ptr<MeshWriteBeside>* writeBeside = nullptr;
};

/// Meshes the rafts of the model database into the raft mesh database and, when the model holds a
/// waterproof slab, that slab into the slab mesh database. Mesh size in mm. 1 when the meshes were
/// written whole (or are being written beside, see NewGridHandover); 0 when a database could not be
/// opened or written (its reason in *error). The mesh databases are temporaries to be put in place once
/// written whole: their journal is kept in memory, so a database left by a failed or cut write is to be
/// thrown away.
__attribute__((visibility("default"))) int NewGrid(int meshSizeMm, CString modelDbPath, CString raftMeshDbPath,
                                                   CString slabMeshDbPath, int writeNodeElevation,
                                                   int readPointFile, CString* error = nullptr,
                                                   const NewGridHandover* handover = nullptr);
