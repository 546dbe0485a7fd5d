#pragma once
// Meshing driver.

#include "classlib/CString.h"

struct MeshJob;

/// Runs both passes of one NewGrid call; mesh size in mm. False with job.error when a database
/// could not be opened or written (the mesh is then incomplete).
bool RunMeshJob(MeshJob& job, double meshSize);
/// "spretobase2.dat" in the folder above the model database's folder.
CString PointFilePath(const CString& modelDbPath);
