// Solid elements: patch test under uniform stress on a distorted mesh (T4, P615, NH11),
// cantilevers against beam theory, rigid-body modes, and the plate values of a node column.

#include <gtest/gtest.h>

#include <cmath>

#include "ElementTestKit.h"
#include "fea/elements/ColumnIntegration.h"
#include "fea/elements/ElementApi.h"

using namespace qelfea;

namespace {

// Unreduced modulus. Solid() passes it on together with rfk, so an expected stress has to use rfk
// · kSolidE, as the patch test and the column test do.
constexpr double kSolidE = 3.0e7;

// Connectivity and coordinates of a test block. The entries of elems index xyz, and boundary runs
// parallel to xyz, so all three are only valid together.
struct Mesh {
    std::vector<Vec3> xyz;
    std::vector<std::vector<int>> elems;
    std::vector<bool> boundary;
};

/// nx × ny × nz bricks over [0,lx]×[0,ly]×[0,lz], inner nodes moved by up to `jitter` of a
/// cell, cut into hexahedra, wedges (triangles in plan) or tetrahedra (six per brick).
Mesh Block(SolidKind kind, int nx, int ny, int nz, double lx, double ly, double lz, double jitter)
{
    Mesh m;
    // Node numbers run fastest in x, then y, then z, and the loop below must push nodes in the
    // same order. With nx = ny = 3, node (1, 2, 3) is (3·4 + 2)·4 + 1 = 57.
    auto id = [&](int i, int j, int k) { return (k * (ny + 1) + j) * (nx + 1) + i; };
    for (int k = 0; k <= nz; ++k)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                // Nodes on the outer faces stay put, so the block keeps its exact dimensions and
                // its faces stay plane however large the jitter is.
                const bool edge = i == 0 || j == 0 || k == 0 || i == nx || j == ny || k == nz;
                const double s = edge ? 0.0 : jitter;
                // An integer that varies from node to node feeds the sines and cosines, so the
                // distortion looks irregular but is the same on every run.
                const int h = i * 7 + j * 13 + k * 29;
                m.xyz.push_back({lx / nx * (i + s * std::sin(h)), ly / ny * (j + s * std::cos(1.3 * h)),
                                 lz / nz * (k + s * std::sin(2.1 * h))});
                m.boundary.push_back(edge);
            }
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                auto c = [&](int a, int b, int d) { return id(i + a, j + b, k + d); };
                // Bottom face counter-clockwise seen from above, then the top face in the same
                // order, so q[n + 4] lies above q[n]. The wedges below rely on that pairing.
                const int q[8] = {c(0, 0, 0), c(1, 0, 0), c(1, 1, 0), c(0, 1, 0), c(0, 0, 1), c(1, 0, 1), c(1, 1, 1), c(0, 1, 1)};
                if (kind == SolidKind::NH11) {
                    m.elems.push_back({q, q + 8});
                } else if (kind == SolidKind::P615) {
                    // Both wedges share the plan diagonal q[0]–q[2]. Each lists its bottom
                    // triangle first and then the nodes above it.
                    m.elems.push_back({q[0], q[1], q[2], q[4], q[5], q[6]});
                    m.elems.push_back({q[0], q[2], q[3], q[4], q[6], q[7]});
                } else {
                    // Each permutation is an order in which to step along the axes from corner
                    // (0,0,0) to (1,1,1): {1, 0, 2} visits 000, 010, 110, 111. All six tetrahedra
                    // share that space diagonal, and neighbouring bricks cut their common face
                    // along the same diagonal, so the mesh conforms. Three of the six come out
                    // with the opposite handedness, which the element has to accept.
                    const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
                    for (const auto& p : perms) {
                        int at[3] = {0, 0, 0};
                        std::vector<int> t = {c(0, 0, 0)};
                        for (int s = 0; s < 3; ++s) {
                            at[p[s]] = 1;
                            t.push_back(c(at[0], at[1], at[2]));
                        }
                        m.elems.push_back(t);
                    }
                }
            }
    return m;
}

// The order of e becomes the node order of the element, and so also the order of its stiffness
// blocks and recovered stresses. Any displacements passed along must be gathered with the same e.
SolidInput Solid(SolidKind kind, const Mesh& m, const std::vector<int>& e, double nu, double rfk = 0.8)
{
    SolidInput in;
    in.kind = kind;
    for (size_t i = 0; i < e.size(); ++i) in.xyz[i] = m.xyz[e[i]];
    in.mat.E = kSolidE;
    in.mat.nu = nu;
    in.rfk = rfk;
    return in;
}

const SolidKind kKinds[] = {SolidKind::T4, SolidKind::P615, SolidKind::NH11};
const char* Name(SolidKind k) { return k == SolidKind::T4 ? "T4" : k == SolidKind::P615 ? "P615" : "NH11"; }

}  // namespace

// Linear displacement on the boundary of a distorted block: the inner nodes follow the field
// and every node stress equals RFK·D·ε.
TEST(SolidElement, PatchTestUniformStress)
{
    // G is deliberately unsymmetric: besides strain it holds a rigid rotation, and the field adds
    // a translation, neither of which may produce stress.
    const double G[3][3] = {{2e-3, -1e-3, 0.5e-3}, {0.3e-3, 1.5e-3, -1e-3}, {-1e-3, 0.4e-3, 0.8e-3}};   // ∂u_i/∂x_j
    auto field = [&](const Vec3& p, int i) { return 1e-3 * (i + 1) + G[i][0] * p.x + G[i][1] * p.y + G[i][2] * p.z; };
    // With E = 2.4e7 both Lamé constants are 9.6e6. The trace is 4.3e-3, so the expected σx is
    // 9.6e6 · 4.3e-3 + 2 · 9.6e6 · 2e-3 = 79680. Components are ordered xx, yy, zz, xy, yz, zx.
    const double nu = 0.25, rfk = 0.8, E = kSolidE * rfk, lam = E * nu / ((1 + nu) * (1 - 2 * nu)), mu = E / (2 * (1 + nu));
    const double tr = G[0][0] + G[1][1] + G[2][2];
    const double expect[6] = {lam * tr + 2 * mu * G[0][0], lam * tr + 2 * mu * G[1][1], lam * tr + 2 * mu * G[2][2],
                              mu * (G[0][1] + G[1][0]),   mu * (G[1][2] + G[2][1]),   mu * (G[2][0] + G[0][2])};
    for (SolidKind kind : kKinds) {
        SCOPED_TRACE(Name(kind));
        const Mesh m = Block(kind, 3, 3, 3, 1.0, 1.2, 0.9, 0.15);
        elemtest::DenseModel dm(static_cast<int>(m.xyz.size()));
        for (const auto& e : m.elems) {
            ElementMatrix k;
            ASSERT_TRUE(SolidStiffness(Solid(kind, m, e, nu, rfk), k));
            dm.Add(e, k);
        }
        // Only the faces are prescribed. The eight inner nodes carry no load and must find the
        // linear field by equilibrium alone.
        for (size_t n = 0; n < m.xyz.size(); ++n)
            if (m.boundary[n])
                for (int i = 0; i < 3; ++i) dm.Fix(static_cast<int>(n), i, field(m.xyz[n], i));
        const Eigen::VectorXd u = dm.Solve();
        for (size_t n = 0; n < m.xyz.size(); ++n)
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(u(6 * n + i), field(m.xyz[n], i), 1e-12);
        for (const auto& e : m.elems) {
            std::array<SolidNodeStress, 8> s;
            ASSERT_TRUE(SolidRecover(Solid(kind, m, e, nu, rfk), dm.Gather(u, e), s));
            // Checked at each node rather than as an element mean, so errors that cancel over the
            // element still show.
            for (size_t a = 0; a < e.size(); ++a)
                for (int j = 0; j < 6; ++j) EXPECT_NEAR(s[a][j], expect[j], 1e-6 * std::abs(expect[0]));
        }
    }
}

// Cantilever L × b × h (h along z), clamped at x = 0, tip load P down, 8 cells along, one
// through the depth: NH11 within 2 % and P615 (two wedges per cell) within 7 % of
// PL³/(3EI) + PL/(κGA).
TEST(SolidElement, CantileverCloseToBeamTheory)
{
    // With ν = 0 the full clamp at x = 0 suppresses no lateral strain, so the beam formula needs
    // no correction for it.
    const double L = 4.0, b = 0.5, h = 0.5, P = 100.0, nu = 0.0;
    for (SolidKind kind : {SolidKind::NH11, SolidKind::P615}) {
        SCOPED_TRACE(Name(kind));
        const int nx = 8;
        const Mesh m = Block(kind, nx, 1, 1, L, b, h, 0.0);
        elemtest::DenseModel dm(static_cast<int>(m.xyz.size()));
        for (const auto& e : m.elems) {
            ElementMatrix k;
            ASSERT_TRUE(SolidStiffness(Solid(kind, m, e, nu, 1.0), k));
            dm.Add(e, k);
        }
        std::vector<int> tip;
        for (size_t n = 0; n < m.xyz.size(); ++n) {
            if (m.xyz[n].x < 1e-9)
                for (int i = 0; i < 3; ++i) dm.Fix(static_cast<int>(n), i);
            if (m.xyz[n].x > L - 1e-9) tip.push_back(static_cast<int>(n));
        }
        // The load is split evenly over the four tip nodes, 25 each; the deflection is averaged
        // over the same nodes.
        for (int n : tip) dm.F(6 * n + 2) = -P / tip.size();
        const Eigen::VectorXd u = dm.Solve();
        double w = 0.0;
        for (int n : tip) w += u(6 * n + 2) / tip.size();
        const double I = b * h * h * h / 12, G = kSolidE / 2;
        // Bending gives about 0.01365 and shear about 0.00013, so this is mainly a check for
        // excess bending stiffness. G = E/2 follows from ν = 0, and rfk is 1 above, so no
        // reduction enters.
        const double expected = P * L * L * L / (3 * kSolidE * I) + P * L / (5.0 / 6.0 * G * b * h);
        EXPECT_NEAR(-w / expected, 1.0, kind == SolidKind::NH11 ? 0.02 : 0.07);
    }
}

TEST(SolidElement, SymmetricWithRigidBodyModes)
{
    for (SolidKind kind : kKinds) {
        SCOPED_TRACE(Name(kind));
        const Mesh m = Block(kind, 2, 2, 2, 1.0, 0.8, 0.6, 0.2);
        for (const auto& e : m.elems) {
            const SolidInput in = Solid(kind, m, e, 0.3);
            ElementMatrix k;
            ASSERT_TRUE(SolidStiffness(in, k));
            EXPECT_LT(elemtest::Asymmetry(k), 1e-12);
            // Only the first e.size() entries of in.xyz belong to this element; a wedge or
            // tetrahedron leaves the rest unset.
            std::vector<Vec3> xyz(in.xyz.begin(), in.xyz.begin() + e.size());
            EXPECT_LT(elemtest::RigidBodyResidual(k, xyz, false), 1e-10);
            // Nodes have six freedoms, but a solid contributes nothing to the rotations, hence the
            // exact zero on the first rotational diagonal.
            EXPECT_EQ(k(3, 3), 0.0);
        }
    }
}

// Column values: a linear stress σx = a + c·(z - zc) gives Mx = c·h³/12 and a uniform τ gives
// Q = τ·h; a stack of NH11 bricks in pure bending (u = κx(z - zc), w = -κx²/2, ν = 0) gives
// Mx = RFK·E·κ·h³/12 at its node column.
TEST(SolidElement, IntLineColumnValues)
{
    {
        const double a = 7.0, c = 120.0, tau = 15.0;
        // Nodes run from top to bottom at uneven spacing, with mid-height at z = -0.1. The
        // constant part a must drop out of the moment: out[0] is 120 · 0.512 / 12 = 5.12.
        const Vec3 xyz[4] = {{0, 0, 0.3}, {0, 0, 0.1}, {0, 0, -0.2}, {0, 0, -0.5}};
        SolidNodeStress s[4];
        for (int i = 0; i < 4; ++i) s[i] = {a + c * (xyz[i].z + 0.1), -2 * c * (xyz[i].z + 0.1), 0, 0, 0, tau};
        double out[5];
        ASSERT_TRUE(IntLineValues(xyz, s, 4, out));
        const double h = 0.8;
        EXPECT_NEAR(out[0], c * h * h * h / 12, 1e-12);
        EXPECT_NEAR(out[1], -2 * c * h * h * h / 12, 1e-12);
        EXPECT_NEAR(out[3], tau * h, 1e-12);
        EXPECT_NEAR(out[4], 0.0, 1e-12);
        EXPECT_FALSE(IntLineValues(xyz, s, 1, out));
    }
    {
        const double kappa = 1e-4, h = 0.6, zc = 0.3, rfk = 0.8;
        const Mesh m = Block(SolidKind::NH11, 1, 1, 3, 1.0, 1.0, h, 0.0);
        // the column at plan point (1, 0): nodes by height
        std::vector<SolidNodeStress> col(4);
        std::vector<Vec3> colXyz(4);
        for (const auto& e : m.elems) {
            std::vector<double> u;
            for (int n : e) {
                const Vec3& p = m.xyz[n];
                // The exact field has γxz = κx - κx = 0. Trilinear interpolation makes w linear in
                // x and would leave a shear of κ/2 at x = 1, so the zero Q below takes more than
                // plain interpolation evaluated at the node.
                const double d[6] = {kappa * p.x * (p.z - zc), 0, -kappa * p.x * p.x / 2, 0, 0, 0};
                u.insert(u.end(), d, d + 6);
            }
            std::array<SolidNodeStress, 8> s;
            ASSERT_TRUE(SolidRecover(Solid(SolidKind::NH11, m, e, 0.0, rfk), u, s));
            for (size_t a = 0; a < e.size(); ++a) {
                const Vec3& p = m.xyz[e[a]];
                if (std::abs(p.x - 1.0) > 1e-9 || std::abs(p.y) > 1e-9) continue;
                // Rounding keeps a height such as 1.9999 thirds from dropping a level. A node
                // between two bricks is written twice, and the later brick's stress stands.
                const int level = 3 - static_cast<int>(std::lround(p.z / (h / 3)));   // top first
                col[level] = s[a];
                colXyz[level] = p;
            }
        }
        double out[5];
        ASSERT_TRUE(IntLineValues(colXyz.data(), col.data(), 4, out));
        EXPECT_NEAR(out[0], rfk * kSolidE * kappa * h * h * h / 12, 1e-6 * rfk * kSolidE * kappa * h * h * h / 12);
        EXPECT_NEAR(out[3], 0.0, 1e-6 * rfk * kSolidE * kappa * h * h);
    }
}

TEST(SolidElement, RefusesDegenerateInput)
{
    Mesh flat = Block(SolidKind::NH11, 1, 1, 1, 1.0, 1.0, 1.0, 0.0);
    for (auto& p : flat.xyz) p.z = 0.0;
    const std::vector<int> e = flat.elems[0];
    ElementMatrix k;
    std::string err;
    EXPECT_FALSE(SolidStiffness(Solid(SolidKind::NH11, flat, e, 0.2), k, &err));
    EXPECT_FALSE(err.empty());
    const Mesh m = Block(SolidKind::NH11, 1, 1, 1, 1.0, 1.0, 1.0, 0.0);
    // Cleared so that the message from the flat brick cannot satisfy the second check.
    err.clear();
    EXPECT_FALSE(SolidStiffness(Solid(SolidKind::NH11, m, m.elems[0], 0.2, 0.0), k, &err));
    EXPECT_FALSE(err.empty());
}

// The same (skewed) solid given with its nodes in reverse order has the same stiffness.
TEST(SolidElement, NodeOrderDoesNotMatter)
{
    for (SolidKind kind : kKinds) {
        SCOPED_TRACE(Name(kind));
        Mesh m = Block(kind, 1, 1, 1, 1.0, 0.8, 0.6, 0.0);
        // The shear removes the box's mirror symmetry, which could otherwise hide mixed-up axes.
        for (Vec3& p : m.xyz) p.x += 0.1 * p.z;
        for (const std::vector<int>& e : m.elems) {
            const int nn = static_cast<int>(e.size());
            // Reversal keeps the handedness for all three kinds: in bricks and wedges it flips the
            // winding and swaps bottom with top, and in a tetrahedron it amounts to two swaps.
            const std::vector<int> rev(e.rbegin(), e.rend());
            ElementMatrix k1, k2;
            ASSERT_TRUE(SolidStiffness(Solid(kind, m, e, 0.3), k1));
            ASSERT_TRUE(SolidStiffness(Solid(kind, m, rev, 0.3), k2));
            double kmax = 0.0;
            for (double v : k1.a) kmax = std::max(kmax, std::abs(v));
            // Node a of e is node nn - 1 - a of rev, so block (0, 1) of a tetrahedron must equal
            // block (3, 2) of the reversed one.
            for (int a = 0; a < nn; ++a)
                for (int b = 0; b < nn; ++b)
                    for (int i = 0; i < 3; ++i)
                        for (int j = 0; j < 3; ++j)
                            EXPECT_NEAR(k1(6 * a + i, 6 * b + j), k2(6 * (nn - 1 - a) + i, 6 * (nn - 1 - b) + j), 1e-10 * kmax);
        }
    }
}
