#pragma once
// Checks of a mesh given as a polygon list: orientation, areas and edge conformity.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MeshGeneration.h"

namespace meshcheck {

inline double SignedArea(const quorvel::PolyList& p, int k) {
    int off = p.Offset(k), n = p.sizes[static_cast<size_t>(k)];
    double s = 0;
    for (int i = 1; i <= n; ++i) {
        int j = i == n ? 1 : i + 1;
        s += p.xs[static_cast<size_t>(off + i)] * p.ys[static_cast<size_t>(off + j)] -
             p.xs[static_cast<size_t>(off + j)] * p.ys[static_cast<size_t>(off + i)];
    }
    return s / 2;
}

inline double TotalArea(const quorvel::PolyList& p) {
    double a = 0;
    for (int k = 1; k <= p.count; ++k) a += std::fabs(SignedArea(p, k));
    return a;
}

/// Mean of the corners of element k.
inline std::pair<double, double> Centre(const quorvel::PolyList& p, int k) {
    int off = p.Offset(k), n = p.sizes[static_cast<size_t>(k)];
    double x = 0, y = 0;
    for (int i = 1; i <= n; ++i) {
        x += p.xs[static_cast<size_t>(off + i)] / n;
        y += p.ys[static_cast<size_t>(off + i)] / n;
    }
    return {x, y};
}

/// Smallest and largest interior angle (degrees) of element k taken in its own turning sense.
inline void CornerAngles(const quorvel::PolyList& p, int k, double& minA, double& maxA) {
    int off = p.Offset(k), n = p.sizes[static_cast<size_t>(k)];
    double sgn = SignedArea(p, k) > 0 ? 1 : -1;
    minA = 360;
    maxA = 0;
    for (int i = 1; i <= n; ++i) {
        int a = i == 1 ? n : i - 1, b = i == n ? 1 : i + 1;
        double ux = p.xs[static_cast<size_t>(off + a)] - p.xs[static_cast<size_t>(off + i)];
        double uy = p.ys[static_cast<size_t>(off + a)] - p.ys[static_cast<size_t>(off + i)];
        double vx = p.xs[static_cast<size_t>(off + b)] - p.xs[static_cast<size_t>(off + i)];
        double vy = p.ys[static_cast<size_t>(off + b)] - p.ys[static_cast<size_t>(off + i)];
        // angle from v to u in the element's sense
        double ang = std::atan2(sgn * (vx * uy - vy * ux), vx * ux + vy * uy) * 180 / 3.14159265358979323846;
        if (ang < 0) ang += 360;
        minA = std::min(minA, ang);
        maxA = std::max(maxA, ang);
    }
}

/// Empty when every element has 3 or 4 corners, all elements turn the same way with no corner
/// above 180 degrees (none inverted), no edge is used by more than two elements and no node lies inside
/// another element's side. Otherwise a description of the first fault.
inline std::string Faults(const quorvel::PolyList& p) {
    if (p.count == 0) return "no element";
    int sense = 0;
    std::vector<std::pair<double, double>> nodes;
    auto node = [&](double x, double y) {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (std::fabs(nodes[i].first - x) < 1 && std::fabs(nodes[i].second - y) < 1) return static_cast<int>(i);
        nodes.emplace_back(x, y);
        return static_cast<int>(nodes.size()) - 1;
    };
    std::map<std::pair<int, int>, int> use;
    std::vector<std::pair<int, int>> sides;
    for (int k = 1; k <= p.count; ++k) {
        int n = p.sizes[static_cast<size_t>(k)], off = p.Offset(k);
        if (n != 3 && n != 4) return "element " + std::to_string(k) + " has " + std::to_string(n) + " corners";
        double a = SignedArea(p, k);
        if (std::fabs(a) < 1e-6) return "element " + std::to_string(k) + " has no area";
        int s = a > 0 ? 1 : -1;
        if (sense == 0) sense = s;
        if (s != sense) return "element " + std::to_string(k) + " turns the other way";
        double mn, mx;
        CornerAngles(p, k, mn, mx);
        if (mx > 180 + 1e-6) return "element " + std::to_string(k) + " has a reflex corner";
        for (int i = 1; i <= n; ++i) {
            int j = i == n ? 1 : i + 1;
            int u = node(p.xs[static_cast<size_t>(off + i)], p.ys[static_cast<size_t>(off + i)]);
            int v = node(p.xs[static_cast<size_t>(off + j)], p.ys[static_cast<size_t>(off + j)]);
            if (++use[std::minmax(u, v)] > 2) return "edge used by more than two elements";
            sides.emplace_back(u, v);
        }
    }
    for (auto [u, v] : sides) {
        double ax = nodes[static_cast<size_t>(u)].first, ay = nodes[static_cast<size_t>(u)].second;
        double bx = nodes[static_cast<size_t>(v)].first, by = nodes[static_cast<size_t>(v)].second;
        double L = std::hypot(bx - ax, by - ay);
        for (size_t w = 0; w < nodes.size(); ++w) {
            if (static_cast<int>(w) == u || static_cast<int>(w) == v) continue;
            double px = nodes[w].first - ax, py = nodes[w].second - ay;
            double t = (px * (bx - ax) + py * (by - ay)) / (L * L);
            double d = std::fabs(px * (by - ay) - py * (bx - ax)) / L;
            if (t > 1e-6 && t < 1 - 1e-6 && d < 0.5) return "node inside a side (hanging node)";
        }
    }
    return "";
}

/// Side tables of a three- or four-sided region (side s at s * kSideStride, points from 1).
struct Sides {
    int count[5] = {};
    std::vector<double> x = std::vector<double>(5 * quorvel::kSideStride, 0.0), y = std::vector<double>(5 * quorvel::kSideStride, 0.0);
    // Side s evenly divided into n points from (ax, ay) to (bx, by).
    void Set(int s, int n, double ax, double ay, double bx, double by) {
        count[s] = n;
        for (int k = 1; k <= n; ++k) {
            x[static_cast<size_t>(s) * quorvel::kSideStride + static_cast<size_t>(k)] = ax + (bx - ax) * (k - 1) / (n - 1);
            y[static_cast<size_t>(s) * quorvel::kSideStride + static_cast<size_t>(k)] = ay + (by - ay) * (k - 1) / (n - 1);
        }
    }
};

}  // namespace meshcheck
