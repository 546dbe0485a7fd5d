// Frame elements against beam theory: cantilevers (Euler-Bernoulli, Timoshenko, stepped
// section), fixed-end forces, releases, and the infinite beam on a Winkler foundation.

#include <gtest/gtest.h>

#include <cmath>

#include "ElementTestKit.h"
#include "fea/elements/ElementApi.h"
#include "fea/elements/FrameRecovery.h"

using namespace qelfea;

namespace {

constexpr double kE = 3.0e7;     // kN/m²
constexpr double kNu = 0.2;
constexpr double kPi = 3.14159265358979323846;

SectionProps Rect(double b, double h, bool shear)
{
    const double A = b * h;
    const double a = std::max(b, h), c = std::min(b, h);
    const double J = a * c * c * c * (1.0 / 3.0 - 0.21 * c / a * (1.0 - std::pow(c / a, 4) / 12.0));
    return {A, b * h * h * h / 12.0, h * b * b * b / 12.0, J, shear ? 5.0 / 6.0 * A : 0.0, shear ? 5.0 / 6.0 * A : 0.0};
}

FrameInput Member(Vec3 a, Vec3 b, SectionProps s)
{
    FrameInput in;
    in.xyz = {a, b};
    in.mat.E = kE;
    in.mat.nu = kNu;
    in.section = s;
    return in;
}

/// Tip displacement of a one-element cantilever fixed at node 0 with a tip force along `dir`.
double CantileverTip(const FrameInput& in, Vec3 dir, double P)
{
    ElementMatrix k;
    EXPECT_TRUE(FrameStiffness(in, k));
    elemtest::DenseModel m(2);
    m.Add({0, 1}, k);
    m.FixAll(0);
    const double f[12] = {0, 0, 0, 0, 0, 0, P * dir.x, P * dir.y, P * dir.z, 0, 0, 0};
    m.AddLoads({0, 1}, f);
    const Eigen::VectorXd u = m.Solve();
    return u(6) * dir.x + u(7) * dir.y + u(8) * dir.z;
}

/// One member with its loads, free in the vertical x-z plane only (ux, uy, rx, rz held).
Eigen::VectorXd SolveInVerticalPlane(const FrameInput& in, const FrameLoad* loads, int count)
{
    ElementMatrix k;
    EXPECT_TRUE(FrameStiffness(in, k));
    std::array<double, 12> f{};
    EXPECT_TRUE(FrameEquivalentLoads(in, loads, count, f));
    elemtest::DenseModel m(2);
    m.Add({0, 1}, k);
    m.AddLoads({0, 1}, f.data());
    for (int i = 0; i < 2; ++i)
        for (int dof : {0, 1, 3, 5}) m.Fix(i, dof);
    return m.Solve();
}

}  // namespace

// δ = PL³/(3EI) + PL/(G·As): in both bending planes, for a plan member and a sloping one.
TEST(FrameElement, CantileverTipDeflectionMatchesBeamTheory)
{
    const double L = 4.0, P = 10.0, G = kE / (2 * (1 + kNu));
    struct Case {
        const char* name;
        Vec3 end;
        Vec3 load;       // unit, normal to the member
        bool strongAxis; // bending with I1 (load along local y)
        bool shear;
    };
    const double c = 1.0 / std::sqrt(2.0);
    const Case cases[] = {
        {"plan, vertical load, EB", {L, 0, 0}, {0, 0, 1}, true, false},
        {"plan, vertical load, Timoshenko", {L, 0, 0}, {0, 0, 1}, true, true},
        {"plan, lateral load, EB", {L, 0, 0}, {0, 1, 0}, false, false},
        {"plan, lateral load, Timoshenko", {L, 0, 0}, {0, 1, 0}, false, true},
        {"diagonal in plan, vertical load", {L * c, L * c, 0}, {0, 0, 1}, true, true},
        {"sloping, load in the vertical plane", {L * c, 0, L * c}, {-c, 0, c}, true, false},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        const SectionProps s = Rect(0.4, 0.8, cs.shear);
        const FrameInput in = Member({0, 0, 0}, cs.end, s);
        const double I = cs.strongAxis ? s.I1 : s.I2, As = cs.strongAxis ? s.As1 : s.As2;
        const double expected = P * L * L * L / (3 * kE * I) + (cs.shear ? P * L / (G * As) : 0.0);
        EXPECT_NEAR(CantileverTip(in, cs.load, P), expected, 1e-9 * expected);
    }
}

// Axial PL/EA and torsion TL/GJ, and a stepped section given by stations (a variable section).
TEST(FrameElement, AxialTorsionAndSteppedSection)
{
    const double L = 6.0, P = 25.0, G = kE / (2 * (1 + kNu));
    const SectionProps s1 = Rect(0.5, 1.0, false), s2 = Rect(0.5, 0.6, false);
    FrameInput in = Member({0, 0, 0}, {L, 0, 0}, s1);
    EXPECT_NEAR(CantileverTip(in, {1, 0, 0}, P), P * L / (kE * s1.A), 1e-12);

    ElementMatrix k;
    ASSERT_TRUE(FrameStiffness(in, k));
    EXPECT_NEAR(k(9, 9), G * s1.J / L, 1e-9 * G * s1.J / L);

    in.stations = {{0.0, s1}, {0.5, s1}, {0.5, s2}, {1.0, s2}};
    const double h = L / 2;
    const double expected = P / kE * ((L * L * L - h * h * h) / 3 / s1.I1 + h * h * h / 3 / s2.I1);
    EXPECT_NEAR(CantileverTip(in, {0, 0, 1}, P), expected, 1e-7 * expected);
}

// Fixed-end forces: uniform load qL/2, qL²/12; point load Pb²(3a+b)/L³, Pab²/L².
TEST(FrameElement, FixedEndForces)
{
    const double L = 5.0, q = 12.0, P = 40.0, a = 2.0, b = L - a;
    const FrameInput in = Member({0, 0, 0}, {L, 0, 0}, Rect(0.4, 0.8, false));
    struct Case {
        FrameLoad load;
        double fz0, my0, fz1, my1;   // equivalent nodal loads, global
    };
    // Vertical plane: local y = global z, local z = -global y; My(global) = -Mz(local).
    const Case cases[] = {
        {{FrameLoadKind::Distributed, LoadAxis::GZ, 0.0, L, -q, -q}, -q * L / 2, q * L * L / 12, -q * L / 2, -q * L * L / 12},
        {{FrameLoadKind::Force, LoadAxis::GZ, a, a, -P, 0.0},
         -P * b * b * (3 * a + b) / (L * L * L), P * a * b * b / (L * L), -P * a * a * (a + 3 * b) / (L * L * L),
         -P * a * a * b / (L * L)},
        {{FrameLoadKind::Distributed, LoadAxis::LY, 0.0, L, -q, -q}, -q * L / 2, q * L * L / 12, -q * L / 2, -q * L * L / 12},
    };
    for (const Case& c : cases) {
        std::array<double, 12> f{};
        ASSERT_TRUE(FrameEquivalentLoads(in, &c.load, 1, f));
        EXPECT_NEAR(f[2], c.fz0, 1e-9);
        EXPECT_NEAR(f[4], c.my0, 1e-9);
        EXPECT_NEAR(f[8], c.fz1, 1e-9);
        EXPECT_NEAR(f[10], c.my1, 1e-9);
        EXPECT_NEAR(f[0] + f[1] + f[6] + f[7], 0.0, 1e-9);
    }
}

// Section forces of a member held at both nodes: hinged ends give the simply supported beam
// (Vy(0) = +qL/2, Mz(L/2) = -qL²/8); rigid ends qL²/12; joint springs of released fraction f
// give M_end = qL²/12 / (1 + 2EI/(kL)) with k = (1-f)/f·4EI/L.
TEST(FrameElement, ReleasesAndSectionForces)
{
    const double L = 6.0, q = 10.0;
    const FrameLoad load{FrameLoadKind::Distributed, LoadAxis::GZ, 0.0, L, -q, -q};
    struct Case {
        double release;
        double mEnd;   // hogging end moment magnitude
    };
    auto spring = [&](double f) { return q * L * L / 12 / (1 + f / (2 * (1 - f))); };
    const Case cases[] = {{0.0, q * L * L / 12}, {1.0, 0.0}, {0.5, spring(0.5)}, {0.99, spring(0.99)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        FrameInput in = Member({0, 0, 0}, {L, 0, 0}, Rect(0.3, 0.6, false));
        in.release[0][5] = in.release[1][5] = c.release;
        const std::array<double, 12> u{};
        FrameSections out;
        ASSERT_TRUE(FrameRecover(in, u, &load, 1, out));
        EXPECT_NEAR(out.force[0][1], q * L / 2, 1e-9);
        EXPECT_NEAR(out.force[8][1], -q * L / 2, 1e-9);
        EXPECT_NEAR(out.force[0][5], c.mEnd, 1e-6);
        EXPECT_NEAR(out.force[8][5], c.mEnd, 1e-6);
        EXPECT_NEAR(out.force[4][5], c.mEnd - q * L * L / 8, 1e-6);
        // a section at x: Mz(x) = M_end - qLx/2 + qx²/2
        const double x = 3 * L / 8;
        EXPECT_NEAR(out.force[3][5], c.mEnd - q * L * x / 2 + q * x * x / 2, 1e-6);
    }
}

// A moment applied at a hinged end goes into the member (end moment, then linear to zero).
TEST(FrameElement, EndMomentAtReleasedEnd)
{
    const double L = 4.0, M = 30.0;
    FrameInput in = Member({0, 0, 0}, {L, 0, 0}, Rect(0.3, 0.6, false));
    in.release[0][5] = in.release[1][5] = 1.0;
    const FrameLoad load{FrameLoadKind::Moment, LoadAxis::LZ, 0.0, 0.0, M, 0.0};
    FrameSections out;
    ASSERT_TRUE(FrameRecover(in, {}, &load, 1, out));
    for (int s = 0; s <= 8; ++s) {
        EXPECT_NEAR(out.force[s][5], M * (1.0 - s / 8.0), 1e-9);
        EXPECT_NEAR(out.force[s][1], M / L, 1e-9);
    }
}

// Symmetric, and rigid-body motions produce no force, whatever the options.
TEST(FrameElement, SymmetricWithRigidBodyModes)
{
    FrameInput in = Member({1, 2, 0.5}, {4, 6, 1.5}, Rect(0.4, 0.9, true));
    in.dir = {0.2, 0.1, 1.0};
    in.stations = {{0.0, Rect(0.4, 1.2, true)}, {0.3, Rect(0.4, 0.9, true)}, {1.0, Rect(0.4, 0.9, true)}};
    const double releases[] = {0.0, 0.4, 1.0};
    for (double r : releases) {
        in.release[1][4] = r;
        in.release[0][3] = r;
        ElementMatrix k;
        ASSERT_TRUE(FrameStiffness(in, k));
        EXPECT_LT(elemtest::Asymmetry(k), 1e-12);
        EXPECT_LT(elemtest::RigidBodyResidual(k, {in.xyz[0], in.xyz[1]}, true), 1e-10);
    }
}

// Infinite beam on a Winkler foundation under a point load (Hetényi):
// w = Pλ/(2kb), M(x) = P/(4λ)·e^(-λx)(cos λx - sin λx), reaction at the load Pλ/2.
TEST(FrameElement, BeamOnWinklerFoundationMatchesInfiniteBeam)
{
    const SectionProps s = Rect(1.0, 0.8, false);
    const double kb = 20000.0 * 1.0;   // subgrade modulus × width, kN/m per m
    const double lambda = std::pow(kb / (4 * kE * s.I1), 0.25);
    const double P = 500.0;
    const int n = 32;                            // elements, λ·Le = 1
    const double Le = 1.0 / lambda;
    elemtest::DenseModel m(n + 1);
    FrameInput in = Member({0, 0, 0}, {Le, 0, 0}, s);
    in.kind = FrameKind::BaseBeam;
    in.foundationK = kb;
    std::vector<FrameInput> elems;
    for (int e = 0; e < n; ++e) {
        in.xyz = {Vec3{e * Le, 0, 0}, Vec3{(e + 1) * Le, 0, 0}};
        ElementMatrix k;
        ASSERT_TRUE(FrameStiffness(in, k));
        m.Add({e, e + 1}, k);
        elems.push_back(in);
    }
    for (int i = 0; i <= n; ++i)   // bending in the vertical plane only
        for (int dof : {0, 1, 3, 5}) m.Fix(i, dof);
    const int mid = n / 2;
    m.F(6 * mid + 2) = -P;
    const Eigen::VectorXd u = m.Solve();
    EXPECT_NEAR(u(6 * mid + 2), -P * lambda / (2 * kb), 2e-3 * P * lambda / (2 * kb));

    // element right of the load: sections at x = Le·s/8 from it
    FrameSections out;
    std::array<double, 12> ue{};
    for (int i = 0; i < 12; ++i) ue[i] = u(6 * mid + i);
    ASSERT_TRUE(FrameRecover(elems[mid], ue, nullptr, 0, out));
    for (int sct = 0; sct <= 8; ++sct) {
        const double x = lambda * Le * sct / 8;
        const double M = P / (4 * lambda) * std::exp(-x) * (std::cos(x) - std::sin(x));
        EXPECT_NEAR(-out.force[sct][5], M, 5e-3 * P / (4 * lambda)) << "section " << sct;
        const double r = P * lambda / 2 * std::exp(-x) * (std::cos(x) + std::sin(x));
        EXPECT_NEAR(out.reaction[sct], r, 5e-3 * P * lambda / 2) << "section " << sct;
    }
    // the foundation carries the load: Σ ∫ reaction dx = P (Simpson over each element's sections)
    double total = 0.0;
    for (int e = 0; e < n; ++e) {
        std::array<double, 12> ui{};
        for (int i = 0; i < 12; ++i) ui[i] = u(6 * e + i);
        ASSERT_TRUE(FrameRecover(elems[e], ui, nullptr, 0, out));
        for (int sct = 0; sct < 8; sct += 2)
            total += Le / 24 * (out.reaction[sct] + 4 * out.reaction[sct + 1] + out.reaction[sct + 2]);
    }
    EXPECT_NEAR(total, P, 1e-3 * P);
    (void)kPi;
}

// A BASEBM load on the member itself: a long beam under uniform load settles by q/kb with
// no moment (the rigid-body reading of a free beam on uniform springs).
TEST(FrameElement, BeamOnWinklerUniformLoad)
{
    const double kb = 15000.0, q = 60.0, L = 3.0;
    FrameInput in = Member({0, 0, 0}, {L, 0, 0}, Rect(0.6, 1.0, true));
    in.kind = FrameKind::BaseBeam;
    in.foundationK = kb;
    const FrameLoad load{FrameLoadKind::Distributed, LoadAxis::GZ, 0.0, L, -q, -q};
    const Eigen::VectorXd u = SolveInVerticalPlane(in, &load, 1);
    EXPECT_NEAR(u(2), -q / kb, 1e-9);
    std::array<double, 12> ue{};
    for (int i = 0; i < 12; ++i) ue[i] = u(i);
    FrameSections out;
    ASSERT_TRUE(FrameRecover(in, ue, &load, 1, out));
    for (int s = 0; s <= 8; ++s) {
        EXPECT_NEAR(out.reaction[s], q, 1e-6 * q);
        EXPECT_NEAR(out.force[s][5], 0.0, 1e-6 * q * L * L);
    }
}

TEST(FrameElement, RefusesDegenerateInput)
{
    SectionProps noInertia = Rect(0.4, 0.8, false);
    noInertia.I1 = 0.0;
    const FrameInput cases[] = {Member({1, 1, 0}, {1, 1, 0}, Rect(0.4, 0.8, false)),
                                Member({0, 0, 0}, {3, 0, 0}, noInertia)};
    for (const FrameInput& in : cases) {
        ElementMatrix k;
        std::string err;
        EXPECT_FALSE(FrameStiffness(in, k, &err));
        EXPECT_FALSE(err.empty());
    }
    const FrameInput in = Member({0, 0, 0}, {3, 0, 0}, Rect(0.4, 0.8, false));
    const FrameLoad outside{FrameLoadKind::Force, LoadAxis::GZ, 3.5, 3.5, -10.0, 0.0};
    std::array<double, 12> f{};
    std::string err;
    EXPECT_FALSE(FrameEquivalentLoads(in, &outside, 1, f, &err));
    EXPECT_FALSE(err.empty());
}

// The recovery matrix times the end displacements, plus the loads' part, gives FrameRecover.
TEST(FrameElement, RecoveryMatrixSuperposesWithLoads)
{
    FrameInput beam = Member({0.5, 1, 0}, {4.5, 3, 0.4}, Rect(0.5, 1.0, true));
    beam.stations = {{0.0, Rect(0.5, 1.3, true)}, {0.25, Rect(0.5, 1.0, true)}, {1.0, Rect(0.5, 1.0, true)}};
    beam.release[1][5] = 0.6;
    FrameInput base = beam;
    base.kind = FrameKind::BaseBeam;
    base.foundationK = 12000.0;
    base.release[0][4] = 1.0;
    const FrameLoad loads[2] = {{FrameLoadKind::Distributed, LoadAxis::GZ, 0.5, 3.0, -20.0, -35.0},
                                {FrameLoadKind::Force, LoadAxis::LZ, 1.7, 1.7, 15.0, 0.0}};
    std::array<double, 12> u{}, zero{};
    for (int i = 0; i < 12; ++i) u[i] = 1e-3 * std::cos(0.9 * i + 0.2);
    for (const FrameInput& in : {beam, base}) {
        std::vector<double> r;
        ASSERT_TRUE(FrameRecoveryMatrix(in, r, nullptr));
        FrameSections full, loadPart;
        ASSERT_TRUE(FrameRecover(in, u, loads, 2, full));
        ASSERT_TRUE(FrameRecover(in, zero, loads, 2, loadPart));
        for (int row = 0; row < 63; ++row) {
            double v = 0.0;
            for (int j = 0; j < 12; ++j) v += r[row * 12 + j] * u[j];
            const double expect = row < 54 ? full.force[row / 6][row % 6] - loadPart.force[row / 6][row % 6]
                                           : full.reaction[row - 54] - loadPart.reaction[row - 54];
            EXPECT_NEAR(v, expect, 1e-6 * (1 + std::abs(expect))) << "row " << row;
        }
    }
}

// One free BASEBM member of length l with a point load at mid-length (Hetényi, finite beam):
// y = Pλ/(2k)·(cosh λl + cos λl + 2)/(sinh λl + sin λl), M = P/(4λ)·(cosh λl - cos λl)/(sinh λl + sin λl).
TEST(FrameElement, ShortBeamOnWinklerWithPointLoad)
{
    const SectionProps s = Rect(0.8, 1.0, false);
    const double kb = 16000.0, P = 300.0;
    const double lambda = std::pow(kb / (4 * kE * s.I1), 0.25);
    for (double ll : {1.0, 2.0, 4.0}) {
        SCOPED_TRACE(ll);
        const double L = ll / lambda;
        FrameInput in = Member({0, 0, 0}, {L, 0, 0}, s);
        in.kind = FrameKind::BaseBeam;
        in.foundationK = kb;
        const FrameLoad load{FrameLoadKind::Force, LoadAxis::GZ, L / 2, L / 2, -P, 0.0};
        const Eigen::VectorXd u = SolveInVerticalPlane(in, &load, 1);
        std::array<double, 12> ue{};
        for (int i = 0; i < 12; ++i) ue[i] = u(i);
        FrameSections out;
        ASSERT_TRUE(FrameRecover(in, ue, &load, 1, out));
        const double den = std::sinh(ll) + std::sin(ll);
        const double y = P * lambda / (2 * kb) * (std::cosh(ll) + std::cos(ll) + 2) / den;
        const double M = P / (4 * lambda) * (std::cosh(ll) - std::cos(ll)) / den;
        EXPECT_NEAR(out.reaction[4] / kb, y, 2e-3 * y);
        EXPECT_NEAR(-out.force[4][5], M, 2e-3 * M);
        double total = 0.0;   // Simpson over the 9 sections
        for (int sct = 0; sct < 8; sct += 2)
            total += L / 24 * (out.reaction[sct] + 4 * out.reaction[sct + 1] + out.reaction[sct + 2]);
        EXPECT_NEAR(total, P, 2e-3 * P);
    }
}

// A haunched cantilever (rectangle, height linear from h0 to h1): δ = 12P/(E·b)·∫(L-x)²/h(x)³ dx.
TEST(FrameElement, HaunchedCantilever)
{
    const double L = 3.0, b = 0.5, h0 = 1.5, h1 = 0.8, P = 50.0;
    FrameInput in = Member({0, 0, 0}, {L, 0, 0}, Rect(b, h0, false));
    in.stations = {{0.0, Rect(b, h0, false)}, {1.0, Rect(b, h1, false)}};
    double integral = 0.0;   // Simpson, 2000 intervals
    const int n = 2000;
    for (int i = 0; i <= n; ++i) {
        const double x = L * i / n, h = h0 + (h1 - h0) * x / L;
        const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        integral += w * (L - x) * (L - x) / (h * h * h);
    }
    integral *= L / n / 3.0;
    const double expected = 12.0 * P / (kE * b) * integral;
    EXPECT_NEAR(CantileverTip(in, {0, 0, 1}, P), expected, 1e-7 * expected);
}
