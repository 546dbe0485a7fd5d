// Links to the driver-side routines (direct small-polygon mesher, boundary layer, ring helpers).
#include <cstddef>

#include "MesherLinks.h"

namespace quorvel {

int MeshSmallPolygonHook(int, double, int, const double*, const double*, PolyList& out) {
    out.Clear();
    return 0;
}

void InsetRegionBoundaryHook(double, double, const PolyList& region, PolyList& out) {
    out = region;
    for (int l = 1; l <= out.count; ++l) out.flags[static_cast<std::size_t>(l)] = 0;
}

void AppendBridgedHoleBox(const PolyList&, std::vector<double>&, std::vector<double>&, std::vector<double>&,
                          std::vector<double>&) {}

void CollapseShortEdgesHook(double, PolyList&) {}

void PairCornerTrianglesHook(ElementTable&, const ElementTopology&) {}

}  // namespace quorvel

namespace quorvel {

void RemoveDuplicateSegmentsHook(int, double, int&, double*, double*, double*, double*, int*, int*, int*) {}

}  // namespace quorvel

namespace quorvel {

int ConnectionPassesNearNodeHook(const LineGraph&, int, int, double, double, double, double, int, int, double) { return 0; }

}  // namespace quorvel
