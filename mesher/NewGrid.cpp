// Mesher entry.
#include "NewGrid.h"

#include "MeshDriver.h"
#include "MeshJob.h"

int NewGrid(int meshSizeMm, CString modelDbPath, CString raftMeshDbPath, CString slabMeshDbPath,
            int writeNodeElevation, int readPointFile, CString* error) {
  MeshJob job;
  job.modelDbPath = modelDbPath;
  job.raftMeshDbPath = raftMeshDbPath;
  job.slabMeshDbPath = slabMeshDbPath;
  job.readPointFile = readPointFile;
  job.pointFilePath = PointFilePath(modelDbPath);
  g_writeNodeElevation = writeNodeElevation;
  const bool ok = RunMeshJob(job, static_cast<double>(meshSizeMm));
  if (error != nullptr) *error = job.error;
  return ok ? 1 : 0;
}
