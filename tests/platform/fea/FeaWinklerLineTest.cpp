// One straight line of Winkler beams (T=BASEBM) on soil alone, no plate and no support: the
// closed forms of a beam on elastic foundation (Hetényi 1946) at several member lengths.

#include "FeaTestKit.h"

#include <algorithm>
#include <functional>

using featest::Deck;

namespace {

// Section b × h = 1.0 × 0.6 m, E = 3e7 kPa, subgrade modulus 20000 kN/m³:
// EI = 3e7 · 0.018 = 5.4e5 kN·m², K = k·b = 20000 kN/m², λ = (K / 4EI)^¼ = 0.31020 /m.
constexpr double kBeamE = 3.0e7, kB = 1.0, kH = 0.6, kK = 20000.0;
constexpr double kI = kB * kH * kH * kH / 12.0;
constexpr double kEI = kBeamE * kI;
const double kLambda = std::pow(kK / (4.0 * kEI), 0.25);

/// Krylov's functions of t = λ·s with their derivatives: for EI u'''' + K u = 0 they carry the
/// state (u, u', u'', u''') from a section to one s further on.
///   Y1 = ch·cos, Y2 = (ch·sin + sh·cos)/2, Y3 = sh·sin/2, Y4 = (ch·sin − sh·cos)/4,
///   Y1' = −4λ·Y4, Y2' = λ·Y1, Y3' = λ·Y2, Y4' = λ·Y3.
struct Krylov {
    double y1, y2, y3, y4;
    explicit Krylov(double s)
    {
        const double t = kLambda * s, c = std::cos(t), sn = std::sin(t), ch = std::cosh(t), sh = std::sinh(t);
        y1 = ch * c;
        y2 = (ch * sn + sh * c) / 2.0;
        y3 = sh * sn / 2.0;
        y4 = (ch * sn - sh * c) / 4.0;
    }
};
using State = std::array<double, 4>;   // u, u', u'', u'''

/// Free beam [0, L] on the foundation, u upward (m), under upward point forces F at a (kN) and
/// upward strips q on [a, b] (kN/m), by initial parameters:
///   u(x) = u0·Y1 + θ0·Y2/λ + Σ F/EI · Y4(x−a)/λ³ + Σ q/K · [(1 − Y1(x−a)) − (1 − Y1(x−b))]
/// (M = V = 0 at x = 0 hold by the basis; u0, θ0 from M = V = 0 at x = L). Engine signs:
/// Mz = −EI·u'', section 0 of a member at its start.
class FreeBeam {
public:
    FreeBeam(double L, std::vector<std::array<double, 2>> forces, std::vector<std::array<double, 3>> strips)
        : m_forces(std::move(forces)), m_strips(std::move(strips))
    {
        const State a = Basis1(L), b = Basis2(L), p = Loads(L);
        // u0·a'' + θ0·b'' = −p'', u0·a''' + θ0·b''' = −p'''
        const double det = a[2] * b[3] - a[3] * b[2];
        m_u0 = (-p[2] * b[3] + p[3] * b[2]) / det;
        m_th0 = (-a[2] * p[3] + a[3] * p[2]) / det;
    }
    double U(double x) const { return At(x)[0]; }
    double Mz(double x) const { return -kEI * At(x)[2]; }

private:
    static State Basis1(double s)
    {
        const Krylov k(s);
        const double l = kLambda;
        return {k.y1, -4 * l * k.y4, -4 * l * l * k.y3, -4 * l * l * l * k.y2};
    }
    static State Basis2(double s)
    {
        const Krylov k(s);
        const double l = kLambda;
        return {k.y2 / l, k.y1, -4 * l * k.y4, -4 * l * l * k.y3};
    }
    static State Basis4(double s)
    {
        if (s < 0) return {0, 0, 0, 0};
        const Krylov k(s);
        const double l = kLambda;
        return {k.y4 / (l * l * l), k.y3 / (l * l), k.y2 / l, k.y1};
    }
    static State BasisQ(double s)
    {
        if (s < 0) return {0, 0, 0, 0};
        const State b = Basis1(s);
        return {1.0 - b[0], -b[1], -b[2], -b[3]};
    }
    State Loads(double x) const
    {
        State u{0, 0, 0, 0};
        for (const auto& f : m_forces) {
            const State b = Basis4(x - f[0]);
            for (int i = 0; i < 4; ++i) u[i] += f[1] / kEI * b[i];
        }
        for (const auto& q : m_strips) {
            const State a = BasisQ(x - q[0]), b = BasisQ(x - q[1]);
            for (int i = 0; i < 4; ++i) u[i] += q[2] / kK * (a[i] - b[i]);
        }
        return u;
    }
    State At(double x) const
    {
        State u = Loads(x);
        const State a = Basis1(x), b = Basis2(x);
        for (int i = 0; i < 4; ++i) u[i] += m_u0 * a[i] + m_th0 * b[i];
        return u;
    }
    std::vector<std::array<double, 2>> m_forces;
    std::vector<std::array<double, 3>> m_strips;
    double m_u0 = 0, m_th0 = 0;
};

/// A line of n members of length len along global X; local y = global Z (DIR=0,0,1). No support.
Deck Line(int n, double len)
{
    Deck d;
    char line[256];
    std::snprintf(line, sizeof line, "1  P=%.4E,%.4E,%.4E,%.4E,%.4E,%.4E\n", kB * kH, kI, kH * kB * kB * kB / 12.0,
                  0.0451, 0.0, 0.0);
    d.sections << line;
    for (int i = 0; i <= n; ++i) d.AddNode(i * len, 0.0, 0.0);
    for (int i = 1; i <= n; ++i) {
        std::snprintf(line, sizeof line, "%d T=BASEBM K=%.1f B=1 CS=7 N=%d,%d M=1 SEC=1 DIR=0.000,0.000,1.000 L=1 TWR=1\n",
                      i, kK * kB, i, i + 1);
        d.frames << line;
    }
    d.AddCase("Test");
    return d;
}

struct LineResult {
    double uErr = 0, mErr = 0;     // largest differences relative to the largest closed-form value
    double soil = 0;               // soil reaction under the line, upward (kN)
};

/// Compares nodes and the nine sections of every member with u(x), Mz(x). The soil force under a
/// member is exact for the cubic deflection of each of its eight pieces ℓ = len/8:
/// ∫ u = ℓ·Σ'(trapezoid of the nine sections) + ℓ²/12·(u'(0) − u'(len)), and u' = −θy at a node.
LineResult Compare(const qelfea::FeaAnalysis& a, int n, double len, const std::function<double(double)>& u,
                   const std::function<double(double)>& mz)
{
    LineResult r;
    const auto& c = a.Case(a.CaseOfId(1));
    double uMax = 0, mMax = 0;
    for (int i = 0; i <= 8 * n; ++i) {
        uMax = std::max(uMax, std::fabs(u(i * len / 8)));
        mMax = std::max(mMax, std::fabs(mz(i * len / 8)));
    }
    const double piece = len / 8;
    for (int e = 0; e < n; ++e) {
        const int fi = a.Model().frameIndex.Find(e + 1);
        const double* f = c.frameForces.data() + static_cast<size_t>(fi) * 54;
        const double* q = c.frameReaction.data() + static_cast<size_t>(fi) * 9;
        for (int s = 0; s <= 8; ++s) {
            const double x = e * len + s * piece;
            r.mErr = std::max(r.mErr, std::fabs(f[s * 6 + 5] - mz(x)) / mMax);
            r.soil += (s == 0 || s == 8 ? 0.5 : 1.0) * piece * q[s];
        }
        r.uErr = std::max(r.uErr, std::fabs(featest::Disp(a, 1, e + 1)[2] - u(e * len)) / uMax);
    }
    r.uErr = std::max(r.uErr, std::fabs(featest::Disp(a, 1, n + 1)[2] - u(n * len)) / uMax);
    // reactions are positive in compression, −K·u: the end-slope term of ∫u, telescoped over the line
    const double slope0 = -featest::Disp(a, 1, 1)[4], slopeL = -featest::Disp(a, 1, n + 1)[4];
    r.soil -= kK * piece * piece / 12.0 * (slope0 - slopeL);
    return r;
}

const double kLengths[] = {1.0, 0.25, 0.1, 0.05};

/// Bound of Σ reactions = load: 1e-9, or what double precision allows when the soil's K·ℓ is held in
/// entries of the size of the member's 12EI/ℓ³ (5·ε·12EI/(K·ℓ⁴): 3.6e-9 at 0.1 m, 5.7e-8 at 0.05 m).
double SoilSumBound(double len)
{
    return std::max(1e-9, 5.0 * 2.2e-16 * 12.0 * kEI / (kK * len * len * len * len));
}

// Free beam of 10 m (λL = 3.10) under P = 1000 kN at its middle; with members of 0.25 m this is
// the engine input of 40 members. Check of the closed form at the load (Hetényi):
// u = −Pλ/2K · (ch λL + cos λL + 2)/(sh λL + sin λL) = −8.4556e-3 m,
// Mz = −P/4λ · (ch λL − cos λL)/(sh λL + sin λL) = −878.62 kN·m (sagging).
TEST(WinklerLine, FreeBeamUnderACentralPointLoad)
{
    const double L = 10.0, P = 1000.0, lL = kLambda * L;
    const FreeBeam cf(L, {{L / 2, -P}}, {});
    const double uMid = -P * kLambda / (2 * kK) * (std::cosh(lL) + std::cos(lL) + 2) / (std::sinh(lL) + std::sin(lL));
    const double mMid = -P / (4 * kLambda) * (std::cosh(lL) - std::cos(lL)) / (std::sinh(lL) + std::sin(lL));
    ASSERT_NEAR(cf.U(L / 2), uMid, 1e-12);
    ASSERT_NEAR(cf.Mz(L / 2), mMid, 1e-9);
    for (double len : kLengths) {
        const int n = static_cast<int>(std::lround(L / len));
        Deck d = Line(n, len);
        d.NodeLoad(1, n / 2 + 1, -P);
        auto a = featest::Solve(d.Text(), "winkler_point");
        ASSERT_TRUE(a) << len;
        const LineResult r = Compare(*a, n, len, [&](double x) { return cf.U(x); }, [&](double x) { return cf.Mz(x); });
        EXPECT_LT(r.uErr, 1e-6) << "members of " << len << " m";
        EXPECT_LT(r.mErr, 1e-6) << "members of " << len << " m";
        EXPECT_NEAR(r.soil / P, 1.0, SoilSumBound(len)) << "members of " << len << " m";
    }
}

// The same beam under q = 100 kN/m on its middle 4 m, and (a check of the closed form) on all of
// it: uniform settlement q/K = 5 mm and no moment.
TEST(WinklerLine, FreeBeamUnderAUniformLoad)
{
    const double L = 10.0, q = 100.0, a0 = 3.0, a1 = 7.0;
    const FreeBeam whole(L, {}, {{{0.0, L, -q}}});
    ASSERT_NEAR(whole.U(2.0), -q / kK, 1e-12);
    ASSERT_NEAR(whole.Mz(2.0), 0.0, 1e-9);
    const FreeBeam cf(L, {}, {{{a0, a1, -q}}});
    for (double len : kLengths) {
        const int n = static_cast<int>(std::lround(L / len));
        Deck d = Line(n, len);
        char line[128];
        for (int i = 1; i <= n; ++i) {
            const double x = (i - 0.5) * len;
            if (x < a0 || x > a1) continue;
            std::snprintf(line, sizeof line, "%d T=UNILOAD DIR=GZ F=0.0,%.6f,-1.0,%.6f", i, -q, -q);
            d.FrameLoad(1, line);
        }
        auto a = featest::Solve(d.Text(), "winkler_strip");
        ASSERT_TRUE(a) << len;
        const LineResult r = Compare(*a, n, len, [&](double x) { return cf.U(x); }, [&](double x) { return cf.Mz(x); });
        EXPECT_LT(r.uErr, 1e-6) << "members of " << len << " m";
        EXPECT_LT(r.mErr, 1e-6) << "members of " << len << " m";
        EXPECT_NEAR(r.soil / (q * (a1 - a0)), 1.0, SoilSumBound(len)) << "members of " << len << " m";
    }
}

// Semi-infinite beam under a downward end force P and an end moment My = Mg (global), as a free
// beam of λL = 18.6 (the far end's share e^{-λL} < 1e-8). With u = e^{-λx}(C1 cos λx + C2 sin λx),
// EI·u''(0) = Mg and EI·u'''(0) = −P (the node's loads on the member, local z = −Y):
//   u = −(2λP/K)·D + (2λ²Mg/K)·C,  Mz = (P/λ)·B − Mg·A,
//   A = e^{-λx}(cos + sin), B = e^{-λx} sin, C = e^{-λx}(cos − sin), D = e^{-λx} cos.
TEST(WinklerLine, SemiInfiniteBeamUnderAnEndForceAndMoment)
{
    const double L = 60.0, P = 500.0, Mg = 300.0, l = kLambda;
    auto u = [&](double x) {
        const double e = std::exp(-l * x), c = std::cos(l * x), s = std::sin(l * x);
        return -(2 * l * P / kK) * e * c + (2 * l * l * Mg / kK) * e * (c - s);
    };
    auto mz = [&](double x) {
        const double e = std::exp(-l * x), c = std::cos(l * x), s = std::sin(l * x);
        return (P / l) * e * s - Mg * e * (c + s);
    };
    for (double len : kLengths) {
        const int n = static_cast<int>(std::lround(L / len));
        Deck d = Line(n, len);
        d.NodeLoad(1, 1, -P, 0.0, Mg);
        auto a = featest::Solve(d.Text(), "winkler_end");
        ASSERT_TRUE(a) << len;
        const LineResult r = Compare(*a, n, len, u, mz);
        EXPECT_LT(r.uErr, 1e-6) << "members of " << len << " m";
        EXPECT_LT(r.mErr, 1e-6) << "members of " << len << " m";
        EXPECT_NEAR(r.soil / P, 1.0, SoilSumBound(len)) << "members of " << len << " m";
    }
}

// q = 100 kN/m at e = 0.2 m off the axis: the uniform load and a torque m = q·e = 20 kN·m/m, as
// node torques T = m·len (half at the ends). The soil alone holds the twist, kr = k·b³/12
// = 20000 · 1 / 12 = 1666.7 kN·m/m: θ = m/kr = 0.012 rad were the torque spread. Between the node
// torques the member twists (GJ = 3e7/2.4 · 0.0451 = 5.638e5 kN·m², α = √(kr/GJ) = 0.05437 /m); each
// node is the middle of a cell of a bar on elastic rocking supports loaded by T at both ends:
// θ = T/(2·GJ·α) · coth(α·len/2) = m/kr · (1 + kr·len²/(12·GJ) + ...), 1.000246 × 0.012 at len = 1 m.
// The settlement is q/K = 5 mm.
TEST(WinklerLine, LineLoadedOffItsAxisTwistsAgainstTheSoil)
{
    const double L = 10.0, q = 100.0, e = 0.2;
    const double kr = kK * kB * kB / 12.0, GJ = kBeamE / 2.4 * 0.0451, alpha = std::sqrt(kr / GJ);
    ASSERT_NEAR(q * e / kr, 0.012, 1e-15);
    for (double len : kLengths) {
        const int n = static_cast<int>(std::lround(L / len));
        const double T = q * e * len;
        const double theta = T / (2.0 * GJ * alpha) / std::tanh(alpha * len / 2.0);
        Deck d = Line(n, len);
        char line[128];
        for (int i = 1; i <= n; ++i) {
            std::snprintf(line, sizeof line, "%d T=UNILOAD DIR=GZ F=0.0,%.6f,-1.0,%.6f", i, -q, -q);
            d.FrameLoad(1, line);
        }
        for (int i = 1; i <= n + 1; ++i) d.NodeLoad(1, i, 0.0, (i == 1 || i == n + 1 ? 0.5 : 1.0) * T);
        auto a = featest::Solve(d.Text(), "winkler_twist");
        ASSERT_TRUE(a) << len;
        for (int i = 1; i <= n + 1; ++i) {
            const auto u = featest::Disp(*a, 1, i);
            EXPECT_NEAR(u[3] / theta, 1.0, 1e-9) << "node " << i << ", members of " << len << " m";
            EXPECT_NEAR(u[2] / (-q / kK), 1.0, 1e-6) << "node " << i << ", members of " << len << " m";
        }
    }
}

}  // namespace
