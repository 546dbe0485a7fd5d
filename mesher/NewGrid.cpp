// Mesher entry.
#include "NewGrid.h"

#include "MeshDriver.h"
#include "MeshJob.h"

void NewGrid(int meshSizeMm, CString modelDbPath, CString raftMeshDbPath, CString slabMeshDbPath,
             int writeNodeElevation, int readPointFile) {
  MeshJob job;
  job.modelDbPath = modelDbPath;
  job.raftMeshDbPath = raftMeshDbPath;
  job.slabMeshDbPath = slabMeshDbPath;
  job.readPointFile = readPointFile;
  job.pointFilePath = PointFilePath(modelDbPath);
  g_writeNodeElevation = writeNodeElevation;
  RunMeshJob(job, static_cast<double>(meshSizeMm));
}
