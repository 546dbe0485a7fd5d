#pragma once
// 1-based coordinate arrays for the polygon-routine tests.
#include <utility>
#include <vector>

struct Arr1 {
    std::vector<double> x, y;
    explicit Arr1(std::vector<std::pair<double, double>> pts, size_t capacity = 0) {
        size_t n = std::max(capacity, pts.size() + 1);
        x.assign(n, 0.0);
        y.assign(n, 0.0);
        for (size_t i = 0; i < pts.size(); ++i) {
            x[i + 1] = pts[i].first;
            y[i + 1] = pts[i].second;
        }
    }
    int n() const { return static_cast<int>(x.size()) - 1; }
};

using Pts = std::vector<std::pair<double, double>>;

inline Pts Rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

inline Pts Reversed(Pts p) {
    std::reverse(p.begin(), p.end());
    return p;
}
