#pragma once
// Export of the raft mesher.

#include <vector>

#include "classlib/CString.h"
#include "dao/zorDAOTableCells.h"

/// Meshes the rafts of the model database into the raft mesh database and, when the model holds a
/// waterproof slab, that slab into the slab mesh database. Mesh size in mm. 1 when the meshes were
/// written whole; 0 when a database could not be opened or written (its reason in *error). The mesh
/// databases are temporaries to be put in place once written whole: their journal is kept in memory,
/// so a database left by a failed or cut write is to be thrown away. With syncByCaller the databases
/// are committed without waiting for the disk: the caller syncs them (zorDAODatabase::SyncFileToDisk)
/// before it puts them in place. With rowImages the raft mesh's node, edge and plate tables are also
/// given as a fetch of them would give their cells (those that could be kept), so that they need no read.
__attribute__((visibility("default"))) int NewGrid(int meshSizeMm, CString modelDbPath, CString raftMeshDbPath,
                                                   CString slabMeshDbPath, int writeNodeElevation,
                                                   int readPointFile, CString* error = nullptr,
                                                   bool syncByCaller = false,
                                                   std::vector<zorDAOTableCells::Image>* rowImages = nullptr);
