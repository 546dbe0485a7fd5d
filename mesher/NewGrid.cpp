// Mesher entry: the only export of the shared library quorvel (with the handle of rows stored beside,
// MeshWriteBeside); everything else is the static quorvelCore.
//
// Layer  mesher/, a deliverable of its own above platform/; called by data generation (analysis/stages/
//        GenData.cpp) on temporary databases, which data generation puts in place when the mesh is whole.
// In     the mesh size (mm), the model database "Dravo_0.MDB" (nodes, grid lines, raft regions, haunches,
//        openings, caps, post-cast strips, walls, beams, columns and piers, footings, piles, parameters),
//        the point file "spretobase2.dat" when asked, the node-elevation switch.
// Out    the raft mesh database and, when the model has a waterproof slab, the slab's: nodes, edges, beam
//        elements, plates, regions, sections, piles and their counts (3-D soil solids when asked); 1 when
//        written whole, else 0 with the reason in *error.
// Sets   g_writeNodeElevation (cleared when "RaftSlab" has no "baseZ"), g_pMeshJob for the call (MeshDriver).
// Steps  (RunMeshJob, MeshDriver.cpp) for pass 1 the rafts and pass 2 the waterproof slab:
//        1. open the mesh database (beside the reads, on a thread of its own); read the members of the pass
//           into the job (MeshJob.h)
//        2. every member to the first base level found
//        3. the level's outlines, openings, strips, line loads, support and beam lines; constraint lines
//        4. working outlines joined, cleaned and noded; meshing regions; faces meshed, property regions and
//           sections overlaid; the rows stored beside the meshing by a writer thread
//        5. soil solids extruded, counts written; closing commits the rows (for a raft mesh handed over
//           to a caller that reads it from the row images and a shadow of its small tables, on the
//           writer thread after the return, MeshWriteBeside)
#include "NewGrid.h"

#include "MeshDriver.h"
#include "MeshJob.h"

int NewGrid(int meshSizeMm, CString modelDbPath, CString raftMeshDbPath, CString slabMeshDbPath,
            int writeNodeElevation, int readPointFile, CString* error, const NewGridHandover* handover) {
  MeshJob job;
  std::vector<zorDAOTableCells::Image>* rowImages = handover != nullptr ? handover->rowImages : nullptr;
  if (handover != nullptr) {
    job.syncByCaller = handover->syncByCaller;
    job.images = rowImages;
    job.shadowDbPath = handover->shadowDbPath;
    job.writeBeside = handover->writeBeside;
    if (job.writeBeside != nullptr) job.writeBeside->reset();
  }
  if (rowImages != nullptr) rowImages->clear();
  job.modelDbPath = modelDbPath;
  job.raftMeshDbPath = raftMeshDbPath;
  job.slabMeshDbPath = slabMeshDbPath;
  job.readPointFile = readPointFile;
  job.pointFilePath = PointFilePath(modelDbPath);
  g_writeNodeElevation = writeNodeElevation;
  const bool ok = RunMeshJob(job, static_cast<double>(meshSizeMm));
  if (error != nullptr) *error = job.error;
  if (!ok && rowImages != nullptr) rowImages->clear();
  if (!ok && job.writeBeside != nullptr) job.writeBeside->reset();
  return ok ? 1 : 0;
}
