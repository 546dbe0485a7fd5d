// Union of 10,000 member outlines through the polygon library's union routine; prints the times.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "geometry/Ziv.h"

namespace {

struct Input {
    std::vector<int> sizes{0}, kinds{0};
    std::vector<double> xs{0}, ys{0};
    void Add(const double (&px)[4], const double (&py)[4]) {
        sizes.push_back(4);
        kinds.push_back(kZivRingPlain);
        for (int k = 0; k < 4; ++k) {
            xs.push_back(px[k]);
            ys.push_back(py[k]);
        }
    }
};

// Rectangle b × h centred at (cx, cy), turned by a.
void AddRect(Input& in, double cx, double cy, double b, double h, double a) {
    double c = std::cos(a), s = std::sin(a);
    double lx[4] = {-b / 2, b / 2, b / 2, -b / 2}, ly[4] = {-h / 2, -h / 2, h / 2, h / 2};
    double px[4], py[4];
    for (int k = 0; k < 4; ++k) {
        px[k] = cx + lx[k] * c - ly[k] * s;
        py[k] = cy + lx[k] * s + ly[k] * c;
    }
    in.Add(px, py);
}

double Run(const char* name, const Input& in) {
    int n = static_cast<int>(in.sizes.size()) - 1;
    std::vector<int> outSizes(4096), outKinds(4096);
    std::vector<double> ox(kZivMaxVerts + 1), oy(kZivMaxVerts + 1);
    int flag = 0;
    auto t0 = std::chrono::steady_clock::now();
    int rings = ZivUnionOutlines(0.1, n, 2, in.sizes.data(), in.kinds.data(), in.xs.data(), in.ys.data(), flag,
                                 outSizes.data(), outKinds.data(), ox.data(), oy.data());
    double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%-44s outlines %5d  rings written %4d  flag %d  ring 1: %d vertices  %.3f s\n", name, n, rings, flag,
                rings > 0 ? outSizes[1] : 0, sec);
    return sec;
}

}  // namespace

int main() {
    // 5,000 columns on a 50 × 100 grid of 6 m bays, each joined to the next in its row by a wall:
    // 10,000 outlines, one outline per row.
    Input grid;
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 50; ++i) {
            double x = i * 6000.0, y = j * 6000.0;
            AddRect(grid, x, y, 600, 600, 0.0);
            if (i < 49) AddRect(grid, x + 3000, y, 6000, 250, 0.0);
            else AddRect(grid, x, y + 3000, 250, 5000, 0.0);   // a wall stub at the row's end
        }
    // Overlapping footings: 10,000 squares of 1.2 m at 1 m spacing, all merging into one outline.
    Input mat;
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 100; ++i) AddRect(mat, i * 1000.0, j * 1000.0, 1200, 1200, 0.0);
    // Scattered turned members over a 300 m square.
    Input scatter;
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> pos(0, 300000), ang(0, 3.14159), len(400, 6000);
    for (int k = 0; k < 10000; ++k) AddRect(scatter, pos(rng), pos(rng), len(rng), 300, ang(rng));

    // Noding and faces of a 200 × 200 grid of long lines (40,000 crossings), as the mesher nodes its
    // constraint lines.
    {
        int lines = 400;
        std::vector<double> x1(1), y1(1), x2(1), y2(1);
        std::vector<int> tags(1);
        for (int k = 0; k < lines / 2; ++k) {
            double c = k * 1000.0;
            x1.push_back(0); y1.push_back(c); x2.push_back(199000); y2.push_back(c); tags.push_back(k);
            x1.push_back(c); y1.push_back(0); x2.push_back(c); y2.push_back(199000); tags.push_back(k);
        }
        int cap = 100000;
        x1.resize(cap + 1); y1.resize(cap + 1); x2.resize(cap + 1); y2.resize(cap + 1); tags.resize(cap + 1);
        int n = lines;
        auto t0 = std::chrono::steady_clock::now();
        ZivSplitAtCrossings(0.1, n, x1.data(), y1.data(), x2.data(), y2.data(), tags.data(), cap);
        double split = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::vector<int> sizes(50000);
        std::vector<double> fx(200001), fy(200001);
        int rings = 0;
        t0 = std::chrono::steady_clock::now();
        ZivBuildFaces(1.0, n, x1.data(), y1.data(), x2.data(), y2.data(), rings, sizes.data(), fx.data(), fy.data(), 49999,
                      200000);
        double faces = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("split %d lines into %d pieces: %.3f s; faces of the pieces: %d in %.3f s\n", lines, n, split, rings, faces);
    }

    double worst = 0;
    worst = std::max(worst, Run("columns joined by walls in rows", grid));
    worst = std::max(worst, Run("overlapping footings (one outline)", mat));
    worst = std::max(worst, Run("scattered turned members", scatter));
    std::printf("slowest union of 10,000 outlines: %.3f s (target below 1 s on one core)\n", worst);
    return worst < 1.0 ? 0 : 1;
}
