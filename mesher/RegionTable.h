#pragma once
// Region table of the mesher: slabs, pile caps, column piers and isolated footings.

class zorDAODatabase;
struct MeshJob;

/// Starts the region table with the slab regions of job.pass.
void ReadSlabRegions(zorDAODatabase* db, MeshJob& job);
/// Cap piles into the pile lists (started anew); cap regions appended.
void ReadPileCaps(zorDAODatabase* db, MeshJob& job);
/// Column lists; pier regions appended. Piers stand in the first `hostRegions` regions.
void ReadColumnsAndPiers(zorDAODatabase* db, MeshJob& job, int hostRegions);
/// Isolated-footing regions appended.
void ReadFootingRegions(zorDAODatabase* db, MeshJob& job);
/// Regions of thickness exactly 0 into the opening lists.
void CollectOpenings(MeshJob& job);
/// Appends one region with its outline; false when the table or the point arrays are full.
bool AppendRegion(MeshJob& job, const struct MeshRegion& r, const double* x, const double* y);
