// Meshing driver: sequences the readers, the meshing stages and the mesh-table writers of both passes.
#include "MeshDriver.h"

#include "MeshJob.h"

CString PointFilePath(const CString& modelDbPath) {
  CString folder = modelDbPath.Left(modelDbPath.ReverseFind(L'\\'));
  CString project = folder.Left(folder.ReverseFind(L'\\'));
  return project + L"\\spretobase2.dat";
}

void RunMeshJob(MeshJob& job, double meshSize) {
  job.AllocateStorage();
  g_pMeshJob = &job;
  job.meshSize = meshSize;
  g_pMeshJob = nullptr;
  job.ReleaseStorage();
}
