#pragma once
// Small plane helpers shared by the mesh-generation sources (not part of the library interface).
#include <cmath>
#include <vector>

namespace quorvel::util {

inline constexpr double kPi = 3.14159265358979323846;

/// Direction angle of (dx, dy) in radians, [0, 2π).
inline double DirAngle(double dx, double dy) {
    double a = std::atan2(dy, dx);
    if (a < 0) a += 2 * kPi;
    if (a >= 2 * kPi) a -= 2 * kPi;
    return a;
}
inline double DirAngleDeg(double dx, double dy) { return DirAngle(dx, dy) * 180.0 / kPi; }

/// Angle inside a clockwise loop at P (predecessor A, successor B), degrees [0, 360).
inline double InteriorAngle(double ax, double ay, double px, double py, double bx, double by) {
    double t = DirAngle(ax - px, ay - py);
    double vx = bx - px, vy = by - py;
    double c = std::cos(-t), s = std::sin(-t);
    double rx = vx * c - vy * s, ry = vx * s + vy * c;
    double a = DirAngleDeg(rx, ry);
    if (a >= 360.0) a -= 360.0;
    return a;
}

/// Signed doubled area (shoelace sum) of points [first, first + n) of 1-based arrays; positive CCW.
inline double DoubledArea(const double* x, const double* y, int n) {
    double s = 0;
    for (int i = 1; i <= n; ++i) {
        int j = i == n ? 1 : i + 1;
        s += x[i] * y[j] - x[j] * y[i];
    }
    return s;
}
inline double Area(const double* x, const double* y, int n) { return std::fabs(DoubledArea(x, y, n)) / 2; }
inline double Dist(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }
inline bool Near(double ax, double ay, double bx, double by, double tol) {
    return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
}

/// 1-based vector of n + 1 entries.
template <class T>
std::vector<T> Vec1(int n, T v = T()) {
    return std::vector<T>(static_cast<size_t>(n < 0 ? 1 : n + 1), v);
}

}  // namespace quorvel::util

#include <unordered_map>

namespace quorvel::util {

/// Numbers points as nodes: a point within tol (strictly, in x and in y) of an earlier node takes the
/// lowest-numbered such node, otherwise it becomes node count + 1.
class NodeMerger {
public:
    explicit NodeMerger(double tol) : m_tol(tol), m_cell(tol > 0 ? tol : 1e-9) {}
    int Find(double x, double y) const {
        long long cx = Cell(x), cy = Cell(y);
        int best = 0;
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                auto it = m_grid.find(Key(cx + dx, cy + dy));
                if (it == m_grid.end()) continue;
                for (int id : it->second)
                    if ((best == 0 || id < best) && std::fabs(m_x[static_cast<size_t>(id)] - x) < m_tol &&
                        std::fabs(m_y[static_cast<size_t>(id)] - y) < m_tol)
                        best = id;
            }
        return best;
    }
    /// Node of the point, appended when new.
    int Add(double x, double y) {
        int n = Find(x, y);
        if (n) return n;
        m_x.push_back(x);
        m_y.push_back(y);
        n = static_cast<int>(m_x.size()) - 1;
        m_grid[Key(Cell(x), Cell(y))].push_back(n);
        return n;
    }
    int Count() const { return static_cast<int>(m_x.size()) - 1; }
    const std::vector<double>& X() const { return m_x; }
    const std::vector<double>& Y() const { return m_y; }

private:
    long long Cell(double v) const { return static_cast<long long>(std::floor(v / m_cell)); }
    static long long Key(long long a, long long b) { return a * 1000003LL ^ b; }
    double m_tol, m_cell;
    std::vector<double> m_x{0.0}, m_y{0.0};
    std::unordered_map<long long, std::vector<int>> m_grid;
};

}  // namespace quorvel::util
