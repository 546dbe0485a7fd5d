// Upkeep of the region list: slab classification, sub-slab thickness, duplicates, enclosing openings,
// secondary regions and the snapping of fixed points.
#include "MeshGeneration.h"

namespace quorvel {

// The tests depend on their order: an id of -1 or -2 decides the result before nCeng and thick are
// looked at.
int GridMesher::ClassifyRaftSlab(int nMainRaftId, int nCeng, int thick) {
    if (nMainRaftId == -1) return 0;
    if (nMainRaftId == -2) return 1;
    if (nCeng < 1) return -1;
    if (nCeng == 3) return 4;
    if (nCeng == 2) return -1;
    // Reached with nCeng at 1 or above 3: thick 0 gives 3, and any other value, negative ones
    // included, gives 2.
    return thick == 0 ? 3 : 2;
}

}  // namespace quorvel

// Region table operations on the mesher's region records.
#if __has_include("MeshJob.h")
#include "MeshJob.h"
#include "RegionRecordOps.h"

namespace quorvel {

namespace {
// The members are matched by position, so this order has to follow the one in records::Table. A
// swap of xs and ys could go unnoticed by the compiler.
records::Table<::MeshRegion> TableOf(const RegionTable& t) {
    return {t.count, t.records, t.xs, t.ys, t.capacity, t.pointCapacity};
}
}  // namespace

void GridMesher::AddSubSlabThickness(RegionTable regions) { records::AddSubSlabThickness(TableOf(regions)); }
void GridMesher::DropDuplicateRegions(RegionTable regions, int flag) { records::DropDuplicateRegions(TableOf(regions), flag); }
void GridMesher::DropEnclosingOpenings(RegionTable regions) { records::DropEnclosingOpenings(TableOf(regions)); }
// The source table comes first and the receiving one second, as in the call below; both have the
// same type, so swapped arguments would still compile.
void GridMesher::AppendSecondaryRegions(RegionTable secondary, RegionTable regions) {
    records::AppendSecondaryRegions(TableOf(secondary), TableOf(regions));
}
// pointCount is taken by reference and the point arrays are writable, so callers should read the
// count again afterwards.
void GridMesher::SnapPointsToBoundaries(int& pointCount, int* pointFlags, double* px, double* py, RegionTable regions,
                                        int lineCount, const double* lx1, const double* ly1, const double* lx2,
                                        const double* ly2, const PolyList& meshingRegions) {
    records::SnapPointsToBoundaries(pointCount, pointFlags, px, py, TableOf(regions), lineCount, lx1, ly1, lx2, ly2,
                                    meshingRegions);
}
// Only the region table and removedCaps are open to change here; columns, openings, strips and
// member segments are read-only inputs.
void GridMesher::PrepareLevelRegions(int columnCount, const double* colX, const double* colY, const PolyList& openings,
                                     const PolyList& strips, int memberSegCount, const double* mx1, const double* my1,
                                     const double* mx2, const double* my2, RegionTable regions, PolyList& removedCaps) {
    records::PrepareLevelRegions(columnCount, colX, colY, openings, strips, memberSegCount, mx1, my1, mx2, my2,
                                 TableOf(regions), removedCaps);
}
// The secondary data comes as plain read-only arrays rather than as a second RegionTable, so only
// regions is converted.
void GridMesher::NormaliseRegionList(RegionTable regions, int secondaryCount, const int* secSizes,
                                     const double* secThickness, const double* secBottom, const double* secX,
                                     const double* secY) {
    records::NormaliseRegionList(TableOf(regions), secondaryCount, secSizes, secThickness, secBottom, secX, secY);
}

}  // namespace quorvel
#endif
