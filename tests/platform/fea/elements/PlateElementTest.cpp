// Plate elements: patch tests on a distorted patch (constant bending, membrane, constant shear),
// thin-plate limit without shear locking, a coarse simply supported plate, node-order
// independence, symmetry and rigid-body modes.

#include <gtest/gtest.h>

#include <cmath>

#include "ElementTestKit.h"
#include "fea/elements/ElementApi.h"

using namespace qelfea;

namespace {

constexpr double kPlateE = 2.0e8;
constexpr double kPlateNu = 0.3;

/// Distorted patch in a 0.24 × 0.12 rectangle: four boundary and four inner nodes.
const Vec3 kPatchNodes[8] = {{0, 0, 0},       {0.24, 0, 0},    {0.24, 0.12, 0}, {0, 0.12, 0},
                             {0.04, 0.02, 0}, {0.18, 0.03, 0}, {0.16, 0.08, 0}, {0.08, 0.08, 0}};
// Four quads between the rectangle's edges and the inner quad 4-5-6-7, all counterclockwise. None
// is a parallelogram, so the element mapping is not constant.
const std::vector<std::vector<int>> kPatchQuads = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};

// Cuts each quad along its first-to-third diagonal, which keeps the winding and turns five quads
// into ten triangles.
std::vector<std::vector<int>> PatchElements(bool triangles)
{
    if (!triangles) return kPatchQuads;
    std::vector<std::vector<int>> t;
    for (const auto& q : kPatchQuads) {
        t.push_back({q[0], q[1], q[2]});
        t.push_back({q[0], q[2], q[3]});
    }
    return t;
}

// The node count follows the size of xyz, so three points give a triangle and four a quad; the
// refusal test passes two on purpose.
PlateInput Plate(const std::vector<Vec3>& xyz, double t, double nu = kPlateNu)
{
    PlateInput in;
    in.nodeCount = static_cast<int>(xyz.size());
    for (size_t i = 0; i < xyz.size(); ++i) in.xyz[i] = xyz[i];
    in.mat.E = kPlateE;
    in.mat.nu = nu;
    in.thickness = t;
    return in;
}

PlateInput PatchPlate(const std::vector<int>& nodes, double t)
{
    std::vector<Vec3> xyz;
    for (int n : nodes) xyz.push_back(kPatchNodes[n]);
    return Plate(xyz, t);
}

using Field = std::array<double, 6> (*)(double x, double y);

/// Solves the patch with the boundary nodes held at the field and returns the error of the
/// inner nodes and of every recovered node force against `expect`.
void RunPatch(bool triangles, double t, Field field, const PlateNodeForces& expect)
{
    // ASSERT_TRUE returns from this function only, so after a failure the calling test still goes
    // on to its next thickness or shape.
    elemtest::DenseModel m(8);
    const auto elems = PatchElements(triangles);
    for (const auto& e : elems) {
        ElementMatrix k;
        ASSERT_TRUE(PlateStiffness(PatchPlate(e, t), k));
        m.Add(e, k);
    }
    // Only the four corners are held, in all six dofs including the drilling rotation. The inner
    // nodes carry no load and must reach the field through equilibrium between the distorted
    // elements alone.
    for (int n = 0; n < 4; ++n) {
        const auto f = field(kPatchNodes[n].x, kPatchNodes[n].y);
        for (int i = 0; i < 6; ++i) m.Fix(n, i, f[i]);
    }
    const Eigen::VectorXd u = m.Solve();
    // The largest field value at the inner nodes sets one tolerance for all dofs, so dofs whose
    // exact value is zero are still compared against a meaningful size.
    double scale = 0.0;
    for (int n = 4; n < 8; ++n) {
        const auto f = field(kPatchNodes[n].x, kPatchNodes[n].y);
        for (int i = 0; i < 6; ++i) scale = std::max(scale, std::abs(f[i]));
    }
    for (int n = 4; n < 8; ++n) {
        const auto f = field(kPatchNodes[n].x, kPatchNodes[n].y);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(u(6 * n + i), f[i], 1e-8 * scale) << "node " << n << " dof " << i;
    }
    for (const auto& e : elems) {
        std::array<PlateNodeForces, 4> out;
        ASSERT_TRUE(PlateRecover(PatchPlate(e, t), m.Gather(u, e), out));
        for (size_t a = 0; a < e.size(); ++a) {
            const PlateNodeForces& o = out[a];
            // One tolerance serves all eight components, because several are expected to be zero
            // and would have no scale of their own. The 1e-9 keeps it positive if the listed terms
            // all vanish.
            const double tol = 1e-7 * (std::abs(expect.mx) + std::abs(expect.my) + std::abs(expect.nx) +
                                       std::abs(expect.ny) + std::abs(expect.qx) + 1e-9);
            EXPECT_NEAR(o.mx, expect.mx, tol);
            EXPECT_NEAR(o.my, expect.my, tol);
            EXPECT_NEAR(o.mxy, expect.mxy, tol);
            EXPECT_NEAR(o.qx, expect.qx, tol);
            EXPECT_NEAR(o.qy, expect.qy, tol);
            EXPECT_NEAR(o.nx, expect.nx, tol);
            EXPECT_NEAR(o.ny, expect.ny, tol);
            EXPECT_NEAR(o.nxy, expect.nxy, tol);
        }
    }
}

// Constant curvature (κx, κy, κxy) = (2, -1, 3)·1e-3: w = -(κx x² + κy y² + κxy xy)/2,
// θx = w,y, θy = -w,x, no transverse shear.
constexpr double kKx = 2e-3, kKy = -1e-3, kKxy = 3e-3;
// Values come in dof order: three displacements, then three rotations. At the corner (0.24, 0.12)
// this gives w = -9.36e-5, θx = -2.4e-4 and θy = 6.6e-4.
std::array<double, 6> BendingField(double x, double y)
{
    const double w = -(kKx * x * x + kKy * y * y + kKxy * x * y) / 2;
    return {0, 0, w, -(kKy * y + kKxy * x / 2), kKx * x + kKxy * y / 2, 0};
}
// Membrane: u = (1 + 2x + 3y)·1e-3, v = (-1 + 4x - 2y)·1e-3, drilling θz = (v,x - u,y)/2.
std::array<double, 6> MembraneField(double x, double y)
{
    return {1e-3 * (1 + 2 * x + 3 * y), 1e-3 * (-1 + 4 * x - 2 * y), 0, 0, 0, 0.5e-3};
}

}  // namespace

TEST(PlateElement, PatchTestConstantBending)
{
    for (bool tri : {false, true})
        for (double t : {0.001, 0.05}) {
            // The thin case is 240 times shorter in thickness than the patch is long, where a
            // locking element would fail, and the thick one lets shear flexibility take part.
            SCOPED_TRACE(testing::Message() << (tri ? "MITC3" : "MITC4") << " t=" << t);
            const double D = kPlateE * t * t * t / (12 * (1 - kPlateNu * kPlateNu));
            // The components not set below are compared as well, so the test counts on
            // PlateNodeForces starting at zero.
            PlateNodeForces e;
            e.mx = D * (kKx + kPlateNu * kKy);
            e.my = D * (kKy + kPlateNu * kKx);
            // kKxy is the engineering twist -2·w,xy, hence the factor (1-ν)/2. For t = 0.05, D is
            // about 2289, giving mx ≈ 3.89, my ≈ -0.92 and mxy ≈ 2.40.
            e.mxy = D * (1 - kPlateNu) / 2 * kKxy;
            RunPatch(tri, t, BendingField, e);
        }
}

TEST(PlateElement, PatchTestMembrane)
{
    for (bool tri : {false, true}) {
        SCOPED_TRACE(tri ? "MITC3" : "MITC4");
        const double t = 0.2, c = kPlateE * t / (1 - kPlateNu * kPlateNu);
        PlateNodeForces e;
        // The strains follow from MembraneField: εx = 2e-3, εy = -2e-3 and γxy = 3e-3 + 4e-3 =
        // 7e-3. That makes nx ≈ 61538, ny the opposite, and nxy ≈ 107692.
        e.nx = c * (2e-3 + kPlateNu * -2e-3);
        e.ny = c * (-2e-3 + kPlateNu * 2e-3);
        e.nxy = c * (1 - kPlateNu) / 2 * 7e-3;
        RunPatch(tri, t, MembraneField, e);
    }
}

// A pure shear state (w = a·x + b·y, no rotation) is reproduced exactly by MITC4:
// Q = κGt·(a, b), M = 0 (the triangle carries a stabilised shear modulus).
TEST(PlateElement, ConstantShearReproduced)
{
    const double a = 2e-3, b = -1e-3, t = 0.1;
    const double ks = 5.0 / 6.0 * kPlateE / (2 * (1 + kPlateNu)) * t;
    for (const auto& e : PatchElements(false)) {
        std::vector<double> u(6 * e.size(), 0.0);
        // No system is solved: the exact field goes straight into recovery, with zero rotations so
        // that the slope of w is all shear strain and the curvature is zero.
        for (size_t i = 0; i < e.size(); ++i) u[6 * i + 2] = a * kPatchNodes[e[i]].x + b * kPatchNodes[e[i]].y;
        std::array<PlateNodeForces, 4> out;
        ASSERT_TRUE(PlateRecover(PatchPlate(e, t), u, out));
        for (size_t i = 0; i < e.size(); ++i) {
            EXPECT_NEAR(out[i].qx, ks * a, 1e-9 * ks * a);
            // The tolerance uses a rather than b, since b is negative and would make it negative
            // too. Here qx ≈ 12821 and qy ≈ -6410.
            EXPECT_NEAR(out[i].qy, ks * b, 1e-9 * ks * a);
            EXPECT_NEAR(out[i].mx, 0.0, 1e-9 * ks * a);
        }
    }
}

// Thin-plate limit: a cantilever strip, one element wide, tip line load P: beam theory
// PL³/(3EI) + PL/(κGA) for slenderness L/t from 10 to 10 000 (no shear locking).
TEST(PlateElement, CantileverStripHasNoShearLocking)
{
    const double L = 1.0, b = 0.1, P = 1.0;
    const int nx = 10;
    for (bool tri : {false, true})
        for (double ratio : {10.0, 100.0, 1000.0, 10000.0}) {
            SCOPED_TRACE(testing::Message() << (tri ? "MITC3" : "MITC4") << " L/t=" << ratio);
            const double t = L / ratio;
            elemtest::DenseModel m(2 * (nx + 1));
            auto node = [](int i, int j) { return 2 * i + j; };
            // The integer division n / 2 undoes node(): node 7 is column 3, row 1, so it sits at
            // (0.3, 0.1).
            auto xyz = [&](int n) { return Vec3{L * (n / 2) / nx, b * (n % 2), 0.0}; };
            for (int i = 0; i < nx; ++i) {
                const std::vector<int> q = {node(i, 0), node(i + 1, 0), node(i + 1, 1), node(i, 1)};
                std::vector<std::vector<int>> parts = {q};
                if (tri) parts = {{q[0], q[1], q[2]}, {q[0], q[2], q[3]}};
                for (const auto& e : parts) {
                    std::vector<Vec3> x;
                    for (int n : e) x.push_back(xyz(n));
                    ElementMatrix k;
                    // With ν = 0 the strip has no sideways coupling at the clamped end and bends
                    // like a beam, so the beam formula applies with G = E/2.
                    ASSERT_TRUE(PlateStiffness(Plate(x, t, 0.0), k));
                    m.Add(e, k);
                }
            }
            m.FixAll(node(0, 0));
            m.FixAll(node(0, 1));
            // Each tip node takes half the line load, and the deflection is averaged over the same
            // two nodes, which evens out the one-sided diagonal of the triangle mesh.
            m.F(6 * node(nx, 0) + 2) = m.F(6 * node(nx, 1) + 2) = P / 2;
            const Eigen::VectorXd u = m.Solve();
            const double tip = 0.5 * (u(6 * node(nx, 0) + 2) + u(6 * node(nx, 1) + 2));
            const double I = b * t * t * t / 12, G = kPlateE / 2;
            const double expected = P * L * L * L / (3 * kPlateE * I) + P * L / (5.0 / 6.0 * G * b * t);
            // The ratio is compared because the tip moves from about 2e-4 at L/t = 10 to 2e5 at
            // L/t = 10000; the problem is linear, so the size itself does not matter. Shear adds
            // 0.6 % in the first case and practically nothing in the last.
            EXPECT_NEAR(tip / expected, 1.0, tri ? 0.03 : 0.01);
        }
}

// Coarse meshes (quarter of a simply supported square plate, 4 × 4 cells): centre deflection
// 0.00406·q·a⁴/D (Kirchhoff, ν = 0.3) within 1 % for MITC4 and 2 % for MITC3 (two triangles
// per cell), for a/t = 100 and 1000 (no locking), within 3 % with the inner nodes moved by a
// quarter cell; MITC4 centre moment 0.0479·q·a² within 3 %.
TEST(PlateElement, SimplySupportedSquarePlateCoarseMesh)
{
    // Four cells of a/8 cover half the side, so the model spans 0 to a/2 and its last node, id(4,
    // 4) = 24, is the plate centre.
    const double a = 1.0, q = 1.0, h = a / 8;
    const int n = 5;
    auto id = [n](int i, int j) { return j * n + i; };
    struct Case {
        bool tri;
        double t, tol;
        bool distorted;
    };
    const Case cases[] = {{false, 0.01, 0.01, false}, {false, 0.001, 0.01, false}, {true, 0.01, 0.02, false},
                          {true, 0.001, 0.02, false},  {false, 0.001, 0.03, true},  {true, 0.001, 0.03, true}};
    for (const Case& c : cases) {
        const bool tri = c.tri;
        const double t = c.t;
        SCOPED_TRACE(testing::Message() << (tri ? "MITC3" : "MITC4") << " a/t=" << a / t << (c.distorted ? " distorted" : ""));
        auto at = [&](int v) {
            const int i = v % n, j = v / n;
            // Only the inner 3 × 3 nodes move. Edge nodes must stay on the supports and symmetry
            // lines, or the boundary conditions below would no longer describe the same plate.
            const bool inner = c.distorted && i > 0 && j > 0 && i < n - 1 && j < n - 1;
            // Sine and cosine of the node number give irregular offsets that repeat on each run,
            // at most a quarter cell per direction. Node 6 moves from (0.125, 0.125) to about
            // (0.117, 0.135).
            return Vec3{h * i + (inner ? 0.25 * h * std::sin(3.1 * v) : 0.0), h * j + (inner ? 0.25 * h * std::cos(2.3 * v) : 0.0), 0.0};
        };
        elemtest::DenseModel m(n * n);
        std::vector<PlateInput> plates;
        std::vector<std::vector<int>> conn;
        for (int j = 0; j + 1 < n; ++j)
            for (int i = 0; i + 1 < n; ++i) {
                const std::vector<int> cell = {id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)};
                std::vector<std::vector<int>> parts = {cell};
                if (tri) parts = {{cell[0], cell[1], cell[2]}, {cell[0], cell[2], cell[3]}};
                for (const auto& e : parts) {
                    std::vector<Vec3> x;
                    for (int v : e) x.push_back(at(v));
                    PlateInput p = Plate(x, t);
                    ElementMatrix k;
                    ASSERT_TRUE(PlateStiffness(p, k));
                    m.Add(e, k);
                    std::vector<double> f;
                    // The negative pressure pushes down, so the deflection and the centre moments
                    // come out negative and are negated before the comparison.
                    ASSERT_TRUE(PlatePressureLoads(p, -q, f));
                    m.AddLoads(e, f.data());
                    // plates and conn grow together, so the same index gives an element's input
                    // and its nodes after the solve.
                    plates.push_back(p);
                    conn.push_back(e);
                }
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int v = id(i, j);
                // The load only bends the plate, so the in-plane displacements and the drilling
                // rotation are held at all nodes.
                m.Fix(v, 0);
                m.Fix(v, 1);
                m.Fix(v, 5);
                // Along x = 0 the deflection is zero, hence so is its slope θx = w,y. θy stays
                // free, which lets the edge turn as a simple support; fixing it would clamp the
                // plate. The edge y = 0 works the same way with θx and θy exchanged.
                if (i == 0) { m.Fix(v, 2); m.Fix(v, 3); }       // supported edge x = 0
                if (j == 0) { m.Fix(v, 2); m.Fix(v, 4); }       // supported edge y = 0
                // Symmetry about x = a/2 removes the slope across that line, θy = -w,x, while the
                // deflection stays free.
                if (i == n - 1) m.Fix(v, 4);                    // symmetry x = a/2
                if (j == n - 1) m.Fix(v, 3);                    // symmetry y = a/2
            }
        const Eigen::VectorXd u = m.Solve();
        const double D = kPlateE * t * t * t / (12 * (1 - kPlateNu * kPlateNu));
        EXPECT_NEAR(-u(6 * id(n - 1, n - 1) + 2) * D / (q * a * a * a * a), 0.00406, c.tol * 0.00406);
        if (tri || c.distorted) continue;
        std::array<PlateNodeForces, 4> out;
        // The last element added is the cell at the centre, and its third corner is id(i + 1, j +
        // 1), the centre node itself, hence out[2]. This depends on the loop order and on the
        // corner order in cell.
        ASSERT_TRUE(PlateRecover(plates.back(), m.Gather(u, conn.back()), out));
        EXPECT_NEAR(-out[2].mx / (q * a * a), 0.0479, 0.03 * 0.0479);
        EXPECT_NEAR(-out[2].my / (q * a * a), 0.0479, 0.03 * 0.0479);
    }
}

// Reversing the node order gives the same element: stiffness and recovered forces per node.
TEST(PlateElement, NodeOrderDoesNotMatter)
{
    const std::vector<std::vector<Vec3>> shapes = {
        {{0.1, 0.0, 0.0}, {1.3, 0.2, 0.0}, {1.1, 0.9, 0.0}, {0.0, 1.0, 0.0}},
        {{0.0, 0.0, 0.0}, {1.0, 0.3, 0.0}, {0.4, 0.8, 0.0}},
        {{0.0, 0.0, 0.0}, {2.0, 0.0, 1.0}, {2.0, 1.5, 1.0}, {0.0, 1.5, 0.0}},
    };
    for (const auto& xyz : shapes) {
        const int nn = static_cast<int>(xyz.size());
        // Reversal sends node a to position nn - 1 - a and also flips the winding. In a triangle,
        // nodes 0 and 2 swap and node 1 stays.
        std::vector<Vec3> rev(xyz.rbegin(), xyz.rend());
        ElementMatrix k1, k2;
        ASSERT_TRUE(PlateStiffness(Plate(xyz, 0.3), k1));
        ASSERT_TRUE(PlateStiffness(Plate(rev, 0.3), k2));
        double kmax = 0.0;
        for (double v : k1.a) kmax = std::max(kmax, std::abs(v));
        for (int a = 0; a < nn; ++a)
            for (int b = 0; b < nn; ++b)
                for (int i = 0; i < 6; ++i)
                    for (int j = 0; j < 6; ++j)
                        EXPECT_NEAR(k1(6 * a + i, 6 * b + j), k2(6 * (nn - 1 - a) + i, 6 * (nn - 1 - b) + j), 1e-12 * kmax);
        std::vector<double> u(6 * nn), ur(6 * nn);
        // An arbitrary displacement that excites every dof, so bending, shear and membrane parts
        // all contribute to the recovered forces.
        for (int i = 0; i < 6 * nn; ++i) u[i] = 1e-3 * std::sin(1.7 * i + 0.3);
        for (int a = 0; a < nn; ++a)
            for (int i = 0; i < 6; ++i) ur[6 * (nn - 1 - a) + i] = u[6 * a + i];
        std::array<PlateNodeForces, 4> o1, o2;
        ASSERT_TRUE(PlateRecover(Plate(xyz, 0.3), u, o1));
        ASSERT_TRUE(PlateRecover(Plate(rev, 0.3), ur, o2));
        for (int a = 0; a < nn; ++a) {
            // Moments and shears are signed by the local axes, so equal values mean that these
            // axes do not turn over with the winding. Neighbouring elements numbered in opposite
            // senses thus report comparable results.
            EXPECT_NEAR(o1[a].mx, o2[nn - 1 - a].mx, 1e-9 * (1 + std::abs(o1[a].mx)));
            EXPECT_NEAR(o1[a].mxy, o2[nn - 1 - a].mxy, 1e-9 * (1 + std::abs(o1[a].mxy)));
            EXPECT_NEAR(o1[a].qy, o2[nn - 1 - a].qy, 1e-9 * (1 + std::abs(o1[a].qy)));
        }
    }
}

// Symmetric stiffness, no force from rigid-body motion, and uniform pressure summing to p·A,
// also for plates out of plan and a warped quadrilateral.
TEST(PlateElement, SymmetryRigidBodyAndPressure)
{
    struct Case {
        std::vector<Vec3> xyz;
        double area;
    };
    // In order: a distorted quad in plan, a rectangle sloping along x, a vertical triangle, and a
    // quad whose corners lie alternately 0.025 above and below its mean plane.
    const Case cases[] = {
        {{{0.1, 0.0, 0.0}, {1.3, 0.2, 0.0}, {1.1, 0.9, 0.0}, {0.0, 1.0, 0.0}}, 0.5 * 1.97},
        {{{0.0, 0.0, 0.0}, {2.0, 0.0, 1.0}, {2.0, 1.5, 1.0}, {0.0, 1.5, 0.0}}, std::sqrt(5.0) * 1.5},
        {{{0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.4, 2.0}}, 1.0},
        {{{0.0, 0.0, 0.0}, {1.0, 0.0, 0.05}, {1.0, 1.0, 0.0}, {0.0, 1.0, 0.05}}, 1.0},   // warped
    };
    for (const Case& c : cases) {
        const PlateInput p = Plate(c.xyz, 0.25);
        ElementMatrix k;
        ASSERT_TRUE(PlateStiffness(p, k));
        EXPECT_LT(elemtest::Asymmetry(k), 1e-13);
        EXPECT_LT(elemtest::RigidBodyResidual(k, c.xyz, true), 1e-10);
        std::vector<double> f;
        ASSERT_TRUE(PlatePressureLoads(p, -10.0, f));
        double fz = 0.0;
        for (size_t a = 0; a < c.xyz.size(); ++a) fz += f[6 * a + 2];
        // The load acts along global z per unit of the element's own area, not along its normal
        // and not per plan area. The sloping rectangle expects -10·√5·1.5 ≈ -33.5 where its plan
        // area would give -30, and the vertical triangle still gets -10. The warped quad counts
        // the 1.0 of its projection on the mean plane.
        EXPECT_NEAR(fz, -10.0 * c.area, 1e-9 * c.area);
    }
}

TEST(PlateElement, RefusesDegenerateInput)
{
    struct Case {
        const char* name;
        std::vector<Vec3> xyz;
        double t;
    };
    // The repeated-node quad has only two distinct points and thus no area. A quad with a single
    // doubled corner is different: it is accepted as a triangle, as the next test shows.
    const Case cases[] = {
        {"collinear nodes", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.3},
        {"repeated node", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}, 0.3},
        {"zero thickness", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0.0},
        {"two nodes", {{0, 0, 0}, {1, 0, 0}}, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementMatrix k;
        std::string err;
        // Refusal means both a false return and a message; err is new in each pass, so text from
        // an earlier case cannot satisfy the check.
        EXPECT_FALSE(PlateStiffness(Plate(c.xyz, c.t), k, &err));
        EXPECT_FALSE(err.empty());
    }
}

// A quadrilateral with two coincident corners is the triangle of its three corners.
TEST(PlateElement, CollapsedQuadIsItsTriangle)
{
    const std::vector<Vec3> tri = {{0.0, 0.0, 0.0}, {1.2, 0.1, 0.0}, {0.3, 0.9, 0.0}};
    const std::vector<Vec3> quad = {tri[0], tri[1], tri[2], tri[2]};
    ElementMatrix kt, kq;
    ASSERT_TRUE(PlateStiffness(Plate(tri, 0.2), kt));
    ASSERT_TRUE(PlateStiffness(Plate(quad, 0.2), kq));
    // The matrix keeps the size of four nodes, so it can be assembled with the quad's own node
    // list. This is an ASSERT because the loop below indexes up to 23.
    ASSERT_EQ(kq.n, 24);
    // The third corner carries all the stiffness, and rows and columns 18 to 23 of its double are
    // zero. Equality is exact, so the quad has to go through the same arithmetic as the triangle,
    // not merely come close.
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j) EXPECT_EQ(kq(i, j), i < 18 && j < 18 ? kt(i, j) : 0.0);
    std::vector<double> u(24);
    for (int i = 0; i < 24; ++i) u[i] = 1e-3 * std::sin(0.7 * i);
    // Corners 2 and 3 are one point, so they must move together: entries 18 to 23 repeat 12 to 17.
    for (int i = 18; i < 24; ++i) u[i] = u[i - 6];
    std::array<PlateNodeForces, 4> ot, oq;
    ASSERT_TRUE(PlateRecover(Plate(tri, 0.2), std::vector<double>(u.begin(), u.begin() + 18), ot));
    ASSERT_TRUE(PlateRecover(Plate(quad, 0.2), u, oq));
    // The doubled corner reports the forces of the triangle's third node, so a caller reading four
    // corners gets a valid value at each.
    EXPECT_DOUBLE_EQ(oq[3].mx, ot[2].mx);
    EXPECT_DOUBLE_EQ(oq[3].qy, ot[2].qy);
    EXPECT_DOUBLE_EQ(oq[1].my, ot[1].my);
}
