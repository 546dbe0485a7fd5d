#pragma once
// Fill-reducing order of a mesh's node graph by nested dissection on the nodes' coordinates: each
// part split across the direction that gives the smallest vertex separator, the halves ordered
// side by side, parts below a leaf size by approximate minimum degree, separators last.

#include <cstdint>
#include <utility>
#include <vector>

namespace qelfea {

/// Symmetric graph in compressed rows: neighbours sorted, no self loops, both directions stored.
struct OrderingGraph {
    int32_t vertices = 0;
    const int32_t* xadj = nullptr;      // vertices + 1
    const int32_t* adjncy = nullptr;
    const int32_t* weight = nullptr;    // per vertex; null: 1 each
};

/// Order (position -> vertex) of the graph by nested dissection on xyz (x, y, z of every vertex),
/// worked on up to `threads` threads (0: the process's); the order is the same on any number of
/// threads. Empty when the graph is not one the dissection handles well (a separator large against
/// its part, as in a solid mesh), when a coordinate is not finite or memory or threads run out:
/// the caller then orders it otherwise.
/// parts, where given, gets the positions [first, end) of the parts ordered apart, ascending: no
/// vertex of one has a neighbour placed before the part's first outside it.
std::vector<int32_t> CoordinateDissection(const OrderingGraph& graph, const double* xyz, int threads = 0,
                                          std::vector<std::pair<int32_t, int32_t>>* parts = nullptr);

/// Parts of at most this many vertices are ordered by minimum degree.
constexpr int32_t kDissectionLeaf = 256;
/// Graphs of fewer vertices are left to METIS: it orders them in a few milliseconds, so there is
/// nothing to gain, and their results stay as they were.
constexpr int32_t kDissectionFrom = 1024;

}  // namespace qelfea
