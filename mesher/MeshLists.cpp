// Loop and element lists of the mesh-generation operations.
#include <cstddef>

#include "MeshGeneration.h"

namespace quorvel {
using std::size_t;

// Keeps polygons and mesh elements in flat arrays numbered from 1, with a dummy entry at index 0
// that the append methods count on. Polygon points lie end to end, so a polygon's start is the sum
// of the sizes before it, while an element has four fixed slots from index 4 times its number.
// Conversion to elements drops polygons that are not triangles or quads, so a round trip can lose
// entries and renumber the rest.
void PolyList::Clear() {
    count = 0;
    sizes.assign(1, 0);
    kinds.assign(1, 0);
    flags.assign(1, 0);
    xs.assign(1, 0.0);
    ys.assign(1, 0.0);
}

// With sizes 4, 3 and 5, Offset(3) is 7, and polygon 3 has its points at xs[8] to xs[12].
int PolyList::Offset(int k) const {
    int off = 0;
    for (int i = 1; i < k; ++i) off += sizes[static_cast<size_t>(i)];
    return off;
}

// Reads x[1] to x[n], unlike AppendVec, which takes vectors filled from index 0.
void PolyList::Append(int n, const double* x, const double* y, int kind, int flag) {
    ++count;
    sizes.push_back(n);
    kinds.push_back(kind);
    flags.push_back(flag);
    for (int i = 1; i <= n; ++i) {
        xs.push_back(x[i]);
        ys.push_back(y[i]);
    }
}

void PolyList::AppendVec(const std::vector<double>& x, const std::vector<double>& y, int kind, int flag) {
    ++count;
    sizes.push_back(static_cast<int>(x.size()));
    kinds.push_back(kind);
    flags.push_back(flag);
    xs.insert(xs.end(), x.begin(), x.end());
    ys.insert(ys.end(), y.begin(), y.end());
}

void ElementTable::Clear() {
    count = 0;
    size.assign(1, 0);
    x.assign(4, 0.0);
    y.assign(4, 0.0);
}

void ElementTable::Add(int n, const double* px, const double* py) {
    ++count;
    size.push_back(n);
    x.resize(static_cast<size_t>(count + 1) * 4, 0.0);
    y.resize(static_cast<size_t>(count + 1) * 4, 0.0);
    for (int k = 0; k < n && k < 4; ++k) {
        x[static_cast<size_t>(count) * 4 + static_cast<size_t>(k)] = px[k];
        y[static_cast<size_t>(count) * 4 + static_cast<size_t>(k)] = py[k];
    }
}

void ElementTable::FromPolys(const PolyList& polys) {
    Clear();
    int off = 0;
    for (int p = 1; p <= polys.count; ++p) {
        int n = polys.sizes[static_cast<size_t>(p)];
        if (n == 3 || n == 4) Add(n, &polys.xs[static_cast<size_t>(off) + 1], &polys.ys[static_cast<size_t>(off) + 1]);
        // Skipped polygons move the offset too, or the following ones would read the wrong points.
        off += n;
    }
}

void ElementTable::ToPolys(PolyList& polys) const {
    polys.Clear();
    for (int e = 1; e <= count; ++e) {
        std::vector<double> px(x.begin() + e * 4, x.begin() + e * 4 + size[static_cast<size_t>(e)]);
        std::vector<double> py(y.begin() + e * 4, y.begin() + e * 4 + size[static_cast<size_t>(e)]);
        polys.AppendVec(px, py);
    }
}

}  // namespace quorvel
