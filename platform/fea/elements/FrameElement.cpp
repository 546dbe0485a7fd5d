// Space frame (T=BEAM) and frame on a Winkler foundation (T=BASEBM).
//
// Plain frames use the flexibility of the cantilever fixed at node 0: F = ∫ Γᵀ D⁻¹ Γ dx over the
// six section forces (N, Vy, Vz, T, My, Mz), so axial, shear (Timoshenko when a shear area is
// given), torsion and bending are exact for uniform and for linearly varying sections (Gauss
// integration). End releases enter as joint springs in series (partial) or as force constraints
// (hinges), solved by the null-space method. Member loads give fixed-end forces by the same
// flexibility (unit-load method); section forces follow from statics.
//
// BASEBM: the element is a chain of 8 such pieces carrying the consistent Winkler matrix of
// the cubic beam (k·ℓ/420 [156 22ℓ 54 -13ℓ; ...]) on local y and the soil's rocking about local x
// (k·b³/12 per unit length, so a straight line of them stands alone); the 7 inner stations are condensed
// out, so results at the 9 sections come straight from the chain. Deflection, moment and soil
// reaction stay within 0.2 % of Hetényi's closed forms up to λ·L = 4 per element.

#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/elements/ElementMath.h"
#include "fea/elements/FrameRecovery.h"

namespace qelfea {
namespace {

using namespace detail;
using Mat6 = Eigen::Matrix<double, 6, 6>;
using Vec6 = Eigen::Matrix<double, 6, 1>;
using Mat12 = Eigen::Matrix<double, 12, 12>;
using Vec12 = Eigen::Matrix<double, 12, 1>;

constexpr int kChainPieces = 8;
constexpr double kFullRelease = 1.0 - 1e-9;
constexpr double kNoRelease = 1e-12;

struct FrameGeom {
    double L = 0.0;
    M3 R;   // rows: local x, y, z in global components
};

/// Element load in local components, positions in m from the start of the piece it acts on.
struct LocalLoad {
    FrameLoadKind kind = FrameLoadKind::Distributed;
    V3 g = V3::Zero();   // unit direction (local)
    double a = 0.0, b = 0.0, qa = 0.0, qb = 0.0;
};

bool MakeGeom(const FrameInput& in, FrameGeom& g, std::string* err)
{
    const V3 d = ToEigen(in.xyz[1]) - ToEigen(in.xyz[0]);
    g.L = d.norm();
    if (!(g.L > 1e-9)) return Fail(err, "frame of zero length");
    const V3 ex = d / g.L;
    V3 ref = ToEigen(in.dir);
    V3 ey = ref - ref.dot(ex) * ex;
    if (ref.norm() < 1e-12 || ey.norm() < 1e-6 * ref.norm()) {
        // DIR along the member (a vertical column with DIR=0,0,1): local y from global X, or Y.
        ref = std::abs(ex.x()) < 0.9 ? V3(1.0, 0.0, 0.0) : V3(0.0, 1.0, 0.0);
        ey = ref - ref.dot(ex) * ex;
    }
    ey.normalize();
    const V3 ez = ex.cross(ey);
    g.R.row(0) = ex.transpose();
    g.R.row(1) = ey.transpose();
    g.R.row(2) = ez.transpose();
    return true;
}

/// Values of a solid b × h rectangle (the shear areas at 5/6·A only serve as a reference).
SectionProps RectangleProps(double b, double h)
{
    const double a = std::max(b, h), c = std::min(b, h);
    const double J = a * c * c * c * (1.0 / 3.0 - 0.21 * c / a * (1.0 - std::pow(c / a, 4) / 12.0));
    const double A = b * h;
    return {A, b * h * h * h / 12.0, h * b * b * b / 12.0, J, 5.0 / 6.0 * A, 5.0 / 6.0 * A};
}

/// Between two stations the width and height of the equivalent rectangles (h = √(12·I1/A),
/// b = A/h) vary linearly, as in a haunch, and each value keeps its station's ratio to the
/// rectangle's, interpolated: stations are met exactly and a rectangular haunch is exact
/// (I1 grows with h³, not linearly).
SectionProps Haunch(const SectionProps& p, const SectionProps& q, double t)
{
    auto rect = [](const SectionProps& s, double& b, double& h) {
        h = std::sqrt(12.0 * s.I1 / s.A);
        b = s.A / h;
    };
    double bp, hp, bq, hq;
    rect(p, bp, hp);
    rect(q, bq, hq);
    const SectionProps rp = RectangleProps(bp, hp), rq = RectangleProps(bq, hq);
    const SectionProps r = RectangleProps(bp + (bq - bp) * t, hp + (hq - hp) * t);
    auto f = [t](double vp, double vq, double refP, double refQ, double ref) {
        return ref * ((vp / refP) + ((vq / refQ) - (vp / refP)) * t);
    };
    return {f(p.A, q.A, rp.A, rq.A, r.A),         f(p.I1, q.I1, rp.I1, rq.I1, r.I1),
            f(p.I2, q.I2, rp.I2, rq.I2, r.I2),     f(p.J, q.J, rp.J, rq.J, r.J),
            f(p.As1, q.As1, rp.As1, rq.As1, r.As1), f(p.As2, q.As2, rp.As2, rq.As2, r.As2)};
}

/// Section properties along the element; x in m from node 0.
class SectionLaw {
public:
    SectionLaw() = default;
    SectionLaw(const FrameInput& in, double L) : m_uniform(in.section), m_L(L), m_st(in.stations)
    {
        std::sort(m_st.begin(), m_st.end(),
                  [](const SectionStation& a, const SectionStation& b) { return a.x01 < b.x01; });
    }
    SectionProps At(double x) const
    {
        if (m_st.empty()) return m_uniform;
        const double xi = x / m_L;
        if (xi <= m_st.front().x01) return m_st.front().props;
        if (xi >= m_st.back().x01) return m_st.back().props;
        for (size_t k = 0; k + 1 < m_st.size(); ++k) {
            const double x0 = m_st[k].x01, x1 = m_st[k + 1].x01;
            if (xi <= x1) {
                const double t = x1 - x0 > 1e-12 ? (xi - x0) / (x1 - x0) : 1.0;
                return Haunch(m_st[k].props, m_st[k + 1].props, t);
            }
        }
        return m_st.back().props;
    }
    /// Station positions (m) strictly inside (xa, xb): integration break points.
    void Breaks(double xa, double xb, std::vector<double>& out) const
    {
        for (const auto& s : m_st) {
            const double x = s.x01 * m_L;
            if (x > xa + 1e-12 && x < xb - 1e-12) out.push_back(x);
        }
    }
    bool Variable() const { return !m_st.empty(); }
    bool Valid() const
    {
        auto ok = [](const SectionProps& p) { return p.A > 0.0 && p.I1 > 0.0 && p.I2 > 0.0 && p.J > 0.0; };
        if (m_st.empty()) return ok(m_uniform);
        return std::all_of(m_st.begin(), m_st.end(), [&](const SectionStation& s) { return ok(s.props); });
    }

private:
    SectionProps m_uniform;
    double m_L = 1.0;
    std::vector<SectionStation> m_st;
};

/// Compliances (1/EA, 1/GAs1, 1/GAs2, 1/GJ, 1/EI2, 1/EI1) of the section at x.
Vec6 Compliance(const SectionLaw& law, const Material& m, double x)
{
    const SectionProps p = law.At(x);
    const double G = m.E / (2.0 * (1.0 + m.nu));
    Vec6 c;
    c << 1.0 / (m.E * p.A), p.As1 > 0.0 ? 1.0 / (G * p.As1) : 0.0, p.As2 > 0.0 ? 1.0 / (G * p.As2) : 0.0,
        1.0 / (G * p.J), 1.0 / (m.E * p.I2), 1.0 / (m.E * p.I1);
    return c;
}

/// Γ(x): moves a force (F, M) acting at the end of a piece of length ℓ to the section at x.
Mat6 Gamma(double x, double len)
{
    Mat6 g = Mat6::Identity();
    const double r = len - x;
    g(4, 2) = -r;   // My - r·Fz
    g(5, 1) = r;    // Mz + r·Fy
    return g;
}

/// ∫ q(s)·(s - x)^n ds over [lo, hi] of a load varying linearly from qa at a to qb at b (n = 0, 1).
void LinearLoadMoments(const LocalLoad& l, double lo, double hi, double x, double& f0, double& f1)
{
    f0 = f1 = 0.0;
    if (hi <= lo) return;
    const double span = l.b - l.a;
    auto q = [&](double s) { return span > 1e-12 ? l.qa + (l.qb - l.qa) * (s - l.a) / span : l.qa; };
    const GaussRule gr = GaussLegendre(2);
    const double h = 0.5 * (hi - lo), c = 0.5 * (hi + lo);
    for (int i = 0; i < gr.n; ++i) {
        const double s = c + h * gr.x[i];
        f0 += gr.w[i] * h * q(s);
        f1 += gr.w[i] * h * q(s) * (s - x);
    }
}

/// Resultant at the section x of the loads on [x, len] (after = true) or on [0, x] (after =
/// false), as section forces (N, Vy, Vz, T, My, Mz) about the section point.
Vec6 LoadResultant(const std::vector<LocalLoad>& loads, double x, bool after)
{
    const V3 ex(1.0, 0.0, 0.0);
    V3 f = V3::Zero(), m = V3::Zero();
    for (const auto& l : loads) {
        switch (l.kind) {
        case FrameLoadKind::Distributed: {
            double f0, f1;
            if (after) LinearLoadMoments(l, std::max(l.a, x), l.b, x, f0, f1);
            else LinearLoadMoments(l, l.a, std::min(l.b, x), x, f0, f1);
            f += f0 * l.g;
            m += f1 * ex.cross(l.g);
            break;
        }
        case FrameLoadKind::Force:
            if (after ? l.a >= x : l.a <= x) {
                f += l.qa * l.g;
                m += (l.a - x) * l.qa * ex.cross(l.g);
            }
            break;
        case FrameLoadKind::Moment:
            if (after ? l.a >= x : l.a <= x) m += l.qa * l.g;
            break;
        }
    }
    Vec6 s;
    s << f, m;
    return s;
}

/// Release data of one piece: fraction per end and local dof, and the reference stiffness of
/// each joint (EA/L, 12EI/L³, GJ/L, 4EI/L) that turns a partial fraction into a spring.
struct Releases {
    std::array<std::array<double, 6>, 2> f{};
    std::array<std::array<double, 6>, 2> kRef{};
    bool any = false;
};

Releases MakeReleases(const FrameInput& in, const SectionLaw& law, double L)
{
    Releases r;
    const double G = in.mat.E / (2.0 * (1.0 + in.mat.nu));
    for (int e = 0; e < 2; ++e) {
        const SectionProps p = law.At(e == 0 ? 0.0 : L);
        const double E = in.mat.E;
        r.kRef[e] = {E * p.A / L, 12.0 * E * p.I1 / (L * L * L), 12.0 * E * p.I2 / (L * L * L),
                     G * p.J / L, 4.0 * E * p.I2 / L, 4.0 * E * p.I1 / L};
        for (int j = 0; j < 6; ++j) {
            double f = in.release[e][j];
            f = std::clamp(f, 0.0, 1.0);
            r.f[e][j] = f;
            if (f > kNoRelease) r.any = true;
        }
    }
    return r;
}

/// Stiffness (local 12×12) and fixed-end forces (local, the forces the supports exert on the
/// piece when both ends are held) of a piece [xa, xb] of the element. Loads are in piece
/// coordinates. `rel` is null for the inner pieces of a chain.
struct PieceResult {
    Mat12 k;
    Vec12 fixedEnd;
};

bool SolvePiece(const FrameInput& in, const SectionLaw& law, double xa, double xb,
                const std::vector<LocalLoad>& loads, const Releases* rel, PieceResult& out,
                std::string* err)
{
    const double len = xb - xa;
    std::vector<double> pts{0.0, len};
    {
        std::vector<double> br;
        law.Breaks(xa, xb, br);
        for (double x : br) pts.push_back(x - xa);
        for (const auto& l : loads) {
            pts.push_back(l.a);
            if (l.kind == FrameLoadKind::Distributed) pts.push_back(l.b);
        }
        for (double& p : pts) p = std::clamp(p, 0.0, len);
        std::sort(pts.begin(), pts.end());
        pts.erase(std::unique(pts.begin(), pts.end(), [len](double a, double b) { return b - a < 1e-12 * len; }),
                  pts.end());
        if (law.Variable()) {   // 1/EI of a haunch is not a polynomial: finer Gauss panels
            std::vector<double> fine;
            for (size_t i = 0; i + 1 < pts.size(); ++i)
                for (int k = 0; k < 4; ++k) fine.push_back(pts[i] + (pts[i + 1] - pts[i]) * k / 4.0);
            fine.push_back(pts.back());
            pts.swap(fine);
        }
    }

    Mat6 F = Mat6::Zero();
    Vec6 d0 = Vec6::Zero();
    const GaussRule gr = GaussLegendre(5);
    for (size_t s = 0; s + 1 < pts.size(); ++s) {
        const double h = 0.5 * (pts[s + 1] - pts[s]), c = 0.5 * (pts[s + 1] + pts[s]);
        if (h <= 0.0) continue;
        for (int i = 0; i < gr.n; ++i) {
            const double x = c + h * gr.x[i];
            const Mat6 G = Gamma(x, len);
            const Vec6 cmp = Compliance(law, in.mat, xa + x);
            const Mat6 GtD = G.transpose() * cmp.asDiagonal();
            F += gr.w[i] * h * GtD * G;
            if (!loads.empty()) d0 += gr.w[i] * h * GtD * LoadResultant(loads, x, true);
        }
    }

    // Releases: springs in series (partial) or zero-force constraints (hinge).
    Eigen::Matrix<double, 6, Eigen::Dynamic> C(6, 0);
    std::vector<double> rhs;
    const Vec6 s0 = LoadResultant(loads, 0.0, true);
    if (rel && rel->any) {
        const Mat6 G0 = Gamma(0.0, len);
        for (int e = 0; e < 2; ++e)
            for (int j = 0; j < 6; ++j) {
                const double f = rel->f[e][j];
                if (f <= kNoRelease) continue;
                const Vec6 c = e == 0 ? Vec6(G0.row(j).transpose()) : Vec6(Vec6::Unit(j));
                const double sLoad = e == 0 ? s0(j) : 0.0;
                if (f >= kFullRelease) {
                    C.conservativeResize(6, C.cols() + 1);
                    C.col(C.cols() - 1) = c;
                    rhs.push_back(-sLoad);
                } else {
                    const double phi = f / ((1.0 - f) * rel->kRef[e][j]);
                    F += phi * c * c.transpose();
                    d0 += phi * c * sLoad;
                }
            }
    }

    // Null-space of Cᵀ (forces that respect the hinges) and a particular solution of Cᵀ P = r.
    Mat6 N = Mat6::Identity();
    int nFree = 6;
    Vec6 Pp = Vec6::Zero();
    if (C.cols() > 0) {
        Eigen::JacobiSVD<MatX> svd(C, Eigen::ComputeFullU | Eigen::ComputeFullV);
        const auto& sv = svd.singularValues();
        const double tol = 1e-10 * (sv.size() ? sv(0) : 1.0);
        int rank = 0;
        for (int i = 0; i < sv.size(); ++i)
            if (sv(i) > tol) ++rank;
        nFree = 6 - rank;
        const MatX& U = svd.matrixU();
        const MatX& V = svd.matrixV();
        VecX r = Eigen::Map<const VecX>(rhs.data(), static_cast<Eigen::Index>(rhs.size()));
        for (int i = 0; i < rank; ++i) Pp += U.col(i) * (V.col(i).dot(r) / sv(i));
        N.setZero();
        for (int i = 0; i < nFree; ++i) N.col(i) = U.col(rank + i);
    }
    Mat6 Kbb = Mat6::Zero();
    Vec6 P0 = Pp;
    if (nFree > 0) {
        const MatX Nf = N.leftCols(nFree);
        const MatX A = Nf.transpose() * F * Nf;
        Eigen::LDLT<MatX> ldlt(A);
        if (ldlt.info() != Eigen::Success || !ldlt.isPositive()) return Fail(err, "frame flexibility not positive");
        Kbb = Nf * ldlt.solve(Nf.transpose());
        P0 = Pp - Nf * ldlt.solve(Nf.transpose() * (F * Pp + d0));
    }

    // Far-end deformation δ = u1 - Γ(0)ᵀ·u0 (node 0 moved rigidly to the far end); the force at
    // node 0 balances the far-end force and the loads: f0 = -Γ(0)·P - s0.
    const Mat6 G0 = Gamma(0.0, len);
    out.k.topLeftCorner<6, 6>() = G0 * Kbb * G0.transpose();
    out.k.topRightCorner<6, 6>() = -G0 * Kbb;
    out.k.bottomLeftCorner<6, 6>() = -Kbb * G0.transpose();
    out.k.bottomRightCorner<6, 6>() = Kbb;
    out.fixedEnd.head<6>() = -G0 * P0 - s0;
    out.fixedEnd.tail<6>() = P0;
    return true;
}

/// Element loads in local components and element coordinates; positions checked against L.
bool LocalLoads(const FrameGeom& g, const FrameLoad* loads, int count, std::vector<LocalLoad>& out,
                std::string* err)
{
    out.clear();
    const double tol = 1e-6 * g.L + 1e-9;
    for (int i = 0; i < count; ++i) {
        const FrameLoad& l = loads[i];
        LocalLoad ll;
        ll.kind = l.kind;
        switch (l.axis) {
        case LoadAxis::GX: ll.g = g.R.col(0); break;
        case LoadAxis::GY: ll.g = g.R.col(1); break;
        case LoadAxis::GZ: ll.g = g.R.col(2); break;
        case LoadAxis::LX: ll.g = V3::UnitX(); break;
        case LoadAxis::LY: ll.g = V3::UnitY(); break;
        case LoadAxis::LZ: ll.g = V3::UnitZ(); break;
        }
        ll.a = l.a;
        ll.b = l.kind == FrameLoadKind::Distributed ? l.b : l.a;
        ll.qa = l.qa;
        ll.qb = l.kind == FrameLoadKind::Distributed ? l.qb : l.qa;
        if (ll.b < ll.a) {
            std::swap(ll.a, ll.b);
            std::swap(ll.qa, ll.qb);
        }
        if (ll.a < -tol || ll.b > g.L + tol) return Fail(err, "frame load outside the member");
        ll.a = std::clamp(ll.a, 0.0, g.L);
        ll.b = std::clamp(ll.b, 0.0, g.L);
        if (ll.kind == FrameLoadKind::Distributed && ll.b - ll.a < 1e-12) continue;
        out.push_back(ll);
    }
    return true;
}

/// The part of the loads that acts on the piece [xa, xb], in piece coordinates. Point loads
/// on a piece boundary belong to the piece that starts there (the last piece keeps its end).
std::vector<LocalLoad> ClipLoads(const std::vector<LocalLoad>& loads, double xa, double xb, bool last)
{
    std::vector<LocalLoad> out;
    for (const auto& l : loads) {
        if (l.kind == FrameLoadKind::Distributed) {
            const double lo = std::max(l.a, xa), hi = std::min(l.b, xb);
            if (hi - lo < 1e-12) continue;
            auto q = [&](double s) { return l.qa + (l.qb - l.qa) * (s - l.a) / (l.b - l.a); };
            LocalLoad c = l;
            c.a = lo - xa;
            c.b = hi - xa;
            c.qa = q(lo);
            c.qb = q(hi);
            out.push_back(c);
        } else if (l.a >= xa - 1e-12 && (l.a < xb - 1e-12 || (last && l.a <= xb + 1e-12))) {
            LocalLoad c = l;
            c.a = c.b = std::clamp(l.a - xa, 0.0, xb - xa);
            out.push_back(c);
        }
    }
    return out;
}

/// Section forces at x (piece coordinates) from the end forces at the piece start.
Vec6 SectionForces(const Vec6& fa, const std::vector<LocalLoad>& loads, double x)
{
    Vec6 s = fa;
    // move the start force to x: M + (0 - x)·ex × F
    s(4) += x * fa(2);
    s(5) -= x * fa(1);
    return s + LoadResultant(loads, x, false);
}

Vec12 ToLocal(const FrameGeom& g, const std::array<double, 12>& u)
{
    Vec12 ul;
    for (int b = 0; b < 4; ++b) ul.segment<3>(3 * b) = g.R * V3(u[3 * b], u[3 * b + 1], u[3 * b + 2]);
    return ul;
}

/// Winkler matrix of a cubic beam piece on (v0, θz0, v1, θz1), local dofs 1, 5, 7, 11, and the
/// soil's rocking about the member axis on (θx0, θx1), local dofs 3, 9: a strip of width b on a
/// modulus k resists a twist θ with kr = k·b³/12 = kb·b²/12 per unit length. The rocking is exact
/// for a piece of torsional stiffness GJ twisted at its ends: with α = √(kr/GJ), y = α·ℓ, the bar on
/// rocking soil has GJ·α·[coth y, −1/sinh y]; less the bar's own GJ/ℓ·[1, −1] that leaves
/// kr·ℓ·[(y·coth y − 1)/y², (1 − y/sinh y)/y²] (→ kr·ℓ·[1/3, 1/6] of a linear twist as y → 0).
void AddFoundation(Mat12& k, double kb, double width, double GJ, double len)
{
    const int idx[4] = {1, 5, 7, 11};
    const double l = len;
    const double m[4][4] = {{156, 22 * l, 54, -13 * l},
                            {22 * l, 4 * l * l, 13 * l, -3 * l * l},
                            {54, 13 * l, 156, -22 * l},
                            {-13 * l, -3 * l * l, -22 * l, 4 * l * l}};
    const double c = kb * l / 420.0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) k(idx[i], idx[j]) += c * m[i][j];
    const double kr = kb * width * width / 12.0;
    const double y2 = kr * l * l / GJ, y = std::sqrt(y2);
    double diag, off;
    if (y < 0.1) {   // series, next terms y⁶/4725 and 127·y⁶/604800
        diag = 1.0 / 3.0 - y2 / 45.0 + 2.0 * y2 * y2 / 945.0;
        off = 1.0 / 6.0 - 7.0 * y2 / 360.0 + 31.0 * y2 * y2 / 15120.0;
    } else {
        diag = (y / std::tanh(y) - 1.0) / y2;
        off = (1.0 - y / std::sinh(y)) / y2;
    }
    k(3, 3) += kr * l * diag;
    k(9, 9) += kr * l * diag;
    k(3, 9) += kr * l * off;
    k(9, 3) += kr * l * off;
}

/// Width (m) of the soil contact: that of the rectangle with the section's area and its second
/// moment about local y (b = √(12·I2/A); exact for a rectangle b × h).
double FoundationWidth(const SectionProps& p) { return std::sqrt(12.0 * p.I2 / p.A); }

/// BASEBM chain condensed to the two end nodes. Keeps what recovery needs.
struct Chain {
    int n = 0;                                   // total dofs: 12 end + inner + released copies
    std::array<std::array<int, 12>, kChainPieces> map{};   // piece dof -> chain dof
    std::vector<PieceResult> pieces;
    std::vector<std::vector<LocalLoad>> pieceLoads;
    std::vector<int> hinged;                     // chain dofs of fully released ends
    std::vector<double> at;                      // position (m) of every chain dof
    std::vector<int> comp;                       // its component 0-5 (ux uy uz rx ry rz)
    MatX K;   // beam stiffness (pieces and joint springs)
    MatX S;   // Winkler stiffness
    VecX f;   // equivalent loads (= -fixed-end forces)
};

bool BuildChain(const FrameInput& in, const FrameGeom& g, const SectionLaw& law,
                const std::vector<LocalLoad>& loads, Chain& ch, std::string* err)
{
    const double len = g.L / kChainPieces;
    const Releases rel = MakeReleases(in, law, g.L);
    // chain dof numbering
    std::array<int, 6> node0{}, node8{};
    int next = 12 + 6 * (kChainPieces - 1);
    for (int j = 0; j < 6; ++j) {
        node0[j] = rel.f[0][j] > kNoRelease ? next++ : j;
        node8[j] = rel.f[1][j] > kNoRelease ? next++ : 6 + j;
        if (rel.f[0][j] >= kFullRelease) ch.hinged.push_back(node0[j]);
        if (rel.f[1][j] >= kFullRelease) ch.hinged.push_back(node8[j]);
    }
    ch.n = next;
    ch.at.assign(ch.n, 0.0);
    ch.comp.assign(ch.n, 0);
    for (int d = 0; d < 12 + 6 * (kChainPieces - 1); ++d) ch.comp[d] = d % 6;
    for (int d = 6; d < 12; ++d) ch.at[d] = g.L;
    for (int p = 1; p < kChainPieces; ++p)
        for (int j = 0; j < 6; ++j) ch.at[12 + 6 * (p - 1) + j] = p * len;
    for (int j = 0; j < 6; ++j) {
        ch.comp[node0[j]] = ch.comp[node8[j]] = j;
        ch.at[node8[j]] = g.L;
    }
    for (int p = 0; p < kChainPieces; ++p)
        for (int j = 0; j < 6; ++j) {
            ch.map[p][j] = p == 0 ? node0[j] : 12 + 6 * (p - 1) + j;
            ch.map[p][6 + j] = p == kChainPieces - 1 ? node8[j] : 12 + 6 * p + j;
        }
    ch.K = MatX::Zero(ch.n, ch.n);
    ch.S = MatX::Zero(ch.n, ch.n);
    ch.f = VecX::Zero(ch.n);
    ch.pieces.resize(kChainPieces);
    ch.pieceLoads.resize(kChainPieces);
    for (int p = 0; p < kChainPieces; ++p) {
        const double xa = p * len, xb = (p + 1) * len;
        ch.pieceLoads[p] = ClipLoads(loads, xa, xb, p == kChainPieces - 1);
        if (!SolvePiece(in, law, xa, xb, ch.pieceLoads[p], nullptr, ch.pieces[p], err)) return false;
        Mat12 soil = Mat12::Zero();
        const SectionProps mid = law.At(xa + 0.5 * len);
        AddFoundation(soil, in.foundationK, FoundationWidth(mid), in.mat.E / (2.0 * (1.0 + in.mat.nu)) * mid.J, len);
        for (int i = 0; i < 12; ++i) {
            ch.f(ch.map[p][i]) -= ch.pieces[p].fixedEnd(i);
            for (int j = 0; j < 12; ++j) {
                ch.K(ch.map[p][i], ch.map[p][j]) += ch.pieces[p].k(i, j);
                ch.S(ch.map[p][i], ch.map[p][j]) += soil(i, j);
            }
        }
        ch.pieces[p].k += soil;   // recovery takes the soil within the piece
    }
    // partial releases: joint springs between the end node and the chain's first/last station
    for (int e = 0; e < 2; ++e)
        for (int j = 0; j < 6; ++j) {
            const double f = rel.f[e][j];
            if (f <= kNoRelease || f >= kFullRelease) continue;
            const double ks = (1.0 - f) / f * rel.kRef[e][j];
            const int a = 6 * e + j, b = e == 0 ? node0[j] : node8[j];
            ch.K(a, a) += ks;
            ch.K(b, b) += ks;
            ch.K(a, b) -= ks;
            ch.K(b, a) -= ks;
        }
    return true;
}

/// The chain condensed to its end dofs. The inner dofs are written as the beam's own shape
/// (N: inner dofs from the end dofs with the soil left out) plus a correction r, so the beam's
/// energy splits exactly into that of the whole member (its flexibility, no cancellation) and
/// that of r; the soil couples the two. Condensing the plain chain instead subtracts numbers of
/// the size of a piece's 12EI/ℓ³ to get the soil's k·L: short members lost digits of the load.
/// Only the dofs of fully released ends get a whisker on the diagonal (relative to their own): it
/// holds finite a motion that both ends release and the soil does not resist.
struct Condensed {
    Mat12 k;                 // local stiffness of the member
    MatX N;                  // inner dofs of the beam alone from the end dofs
    MatX Sie;                // soil coupling of r and the end dofs
    Eigen::LDLT<MatX> A;     // r block: beam and soil
    Releases rel;
};

bool Condense(const FrameInput& in, const FrameGeom& g, const SectionLaw& law, const Chain& ch, Condensed& c,
              std::string* err)
{
    const int ni = ch.n - 12;
    MatX Kii = ch.K.bottomRightCorner(ni, ni);
    for (int d : ch.hinged) Kii(d - 12, d - 12) *= 1.0 + 1e-12;
    const Eigen::LDLT<MatX> beam(Kii);
    if (beam.info() != Eigen::Success) return Fail(err, "frame flexibility not positive");
    c.N = -beam.solve(ch.K.bottomLeftCorner(ni, 12));
    // The pieces are stiff against the soil: the solve leaves N's rigid motions off by rounding
    // times the block's condition, which the soil would turn into lost load. A rank-6 correction
    // makes N carry the member's rigid motions (about node 0) exactly onto the stations.
    MatX R(ch.n, 6);
    for (int d = 0; d < ch.n; ++d) {
        const int k = ch.comp[d];
        const double x = ch.at[d];
        R.row(d).setZero();
        R(d, k) = 1.0;                          // translation k, or rotation k - 3
        if (k == 1) R(d, 5) = x;                // θz moves y by x
        if (k == 2) R(d, 4) = -x;               // θy moves z by -x
    }
    const MatX Re = R.topRows(12);
    c.N += (R.bottomRows(ni) - c.N * Re) * (Re.transpose() * Re).ldlt().solve(Re.transpose());
    MatX E(ch.n, 12);
    E.topRows(12).setIdentity();
    E.bottomRows(ni) = c.N;
    const MatX SE = ch.S * E;
    c.Sie = SE.bottomRows(ni);
    c.A.compute(Kii + ch.S.bottomRightCorner(ni, ni));
    if (c.A.info() != Eigen::Success) return Fail(err, "frame flexibility not positive");
    c.rel = MakeReleases(in, law, g.L);
    PieceResult whole;
    if (!SolvePiece(in, law, 0.0, g.L, {}, &c.rel, whole, err)) return false;
    c.k = whole.k + E.transpose() * SE - c.Sie.transpose() * c.A.solve(c.Sie);
    return true;
}

/// Axes and section law of a frame; false with a message on a degenerate member.
bool Prepare(const FrameInput& in, FrameGeom& g, SectionLaw& law, std::string* err)
{
    if (!MakeGeom(in, g, err)) return false;
    law = SectionLaw(in, g.L);
    if (!law.Valid()) return Fail(err, "frame section with zero area, inertia or torsion constant");
    return true;
}

}  // namespace

bool FrameStiffness(const FrameInput& in, ElementMatrix& k, std::string* err)
{
    FrameGeom g;
    SectionLaw law;
    if (!Prepare(in, g, law, err)) return false;
    Mat12 kl;
    if (in.kind == FrameKind::BaseBeam && in.foundationK > 0.0) {
        Chain ch;
        Condensed c;
        if (!BuildChain(in, g, law, {}, ch, err) || !Condense(in, g, law, ch, c, err)) return false;
        kl = c.k;
    } else {
        const Releases rel = MakeReleases(in, law, g.L);
        PieceResult pr;
        if (!SolvePiece(in, law, 0.0, g.L, {}, &rel, pr, err)) return false;
        kl = pr.k;
    }
    kl = 0.5 * (kl + kl.transpose()).eval();
    RotateNodeBlocks(kl, g.R);
    CopyOut(kl, k);
    return true;
}

bool FrameEquivalentLoads(const FrameInput& in, const FrameLoad* loads, int count, std::array<double, 12>& f,
                          std::string* err)
{
    f.fill(0.0);
    FrameGeom g;
    SectionLaw law;
    if (!Prepare(in, g, law, err)) return false;
    std::vector<LocalLoad> ll;
    if (!LocalLoads(g, loads, count, ll, err)) return false;
    if (ll.empty()) return true;
    Vec12 fl;
    if (in.kind == FrameKind::BaseBeam && in.foundationK > 0.0) {
        Chain ch;
        Condensed c;
        if (!BuildChain(in, g, law, ll, ch, err) || !Condense(in, g, law, ch, c, err)) return false;
        PieceResult whole;
        if (!SolvePiece(in, law, 0.0, g.L, ll, &c.rel, whole, err)) return false;
        fl = -whole.fixedEnd - c.Sie.transpose() * c.A.solve(ch.f.tail(ch.n - 12));
    } else {
        const Releases rel = MakeReleases(in, law, g.L);
        PieceResult pr;
        if (!SolvePiece(in, law, 0.0, g.L, ll, &rel, pr, err)) return false;
        fl = -pr.fixedEnd;
    }
    for (int b = 0; b < 4; ++b) {
        const V3 v = g.R.transpose() * fl.segment<3>(3 * b);
        f[3 * b] = v.x();
        f[3 * b + 1] = v.y();
        f[3 * b + 2] = v.z();
    }
    return true;
}

bool FrameRecover(const FrameInput& in, const std::array<double, 12>& u, const FrameLoad* loads, int count,
                  FrameSections& out, std::string* err)
{
    out = FrameSections{};
    FrameGeom g;
    SectionLaw law;
    if (!Prepare(in, g, law, err)) return false;
    std::vector<LocalLoad> ll;
    if (!LocalLoads(g, loads, count, ll, err)) return false;
    const Vec12 ul = ToLocal(g, u);
    auto put = [&out](int s, const Vec6& v) {
        for (int j = 0; j < 6; ++j) out.force[s][j] = v(j);
    };

    if (in.kind == FrameKind::BaseBeam && in.foundationK > 0.0) {
        Chain ch;
        Condensed c;
        if (!BuildChain(in, g, law, ll, ch, err) || !Condense(in, g, law, ch, c, err)) return false;
        const int ni = ch.n - 12;
        VecX uc(ch.n);
        uc.head(12) = ul;
        uc.tail(ni) = c.N * ul + c.A.solve(ch.f.tail(ni) - c.Sie * ul);
        for (int p = 0; p < kChainPieces; ++p) {
            Vec12 up;
            for (int i = 0; i < 12; ++i) up(i) = uc(ch.map[p][i]);
            const Vec12 fe = ch.pieces[p].k * up + ch.pieces[p].fixedEnd;
            const Vec6 fa = fe.head<6>();
            put(p, SectionForces(fa, ch.pieceLoads[p], 0.0));
            out.reaction[p] = -in.foundationK * up(1);
            if (p == kChainPieces - 1) {
                // the soil acts along the piece: take the far end from the piece's equilibrium
                put(kChainPieces, -fe.tail<6>());
                out.reaction[kChainPieces] = -in.foundationK * up(7);
            }
        }
        return true;
    }

    const Releases rel = MakeReleases(in, law, g.L);
    PieceResult pr;
    if (!SolvePiece(in, law, 0.0, g.L, ll, &rel, pr, err)) return false;
    const Vec12 fe = pr.k * ul + pr.fixedEnd;
    const Vec6 fa = fe.head<6>();
    for (int s = 0; s <= kChainPieces; ++s) put(s, SectionForces(fa, ll, g.L * s / kChainPieces));
    return true;
}

bool FrameRecoveryMatrix(const FrameInput& in, std::vector<double>& r, std::string* err)
{
    r.clear();
    FrameGeom g;
    SectionLaw law;
    if (!Prepare(in, g, law, err)) return false;
    using Rows = Eigen::Matrix<double, 6, 12>;
    Eigen::Matrix<double, 63, 12> m = Eigen::Matrix<double, 63, 12>::Zero();
    auto moveTo = [](Rows fa, double x) {   // start force moved to the section at x
        fa.row(4) += x * fa.row(2);
        fa.row(5) -= x * fa.row(1);
        return fa;
    };
    if (in.kind == FrameKind::BaseBeam && in.foundationK > 0.0) {
        Chain ch;
        Condensed c;
        if (!BuildChain(in, g, law, {}, ch, err) || !Condense(in, g, law, ch, c, err)) return false;
        const int ni = ch.n - 12;
        MatX map(ch.n, 12);   // chain dofs from the end dofs
        map.topRows(12).setIdentity();
        map.bottomRows(ni) = c.N - c.A.solve(c.Sie);
        for (int p = 0; p < kChainPieces; ++p) {
            Mat12 pm;
            for (int i = 0; i < 12; ++i) pm.row(i) = map.row(ch.map[p][i]);
            const Mat12 fe = ch.pieces[p].k * pm;
            m.block<6, 12>(6 * p, 0) = fe.topRows<6>();
            m.row(54 + p) = -in.foundationK * pm.row(1);
            if (p == kChainPieces - 1) {
                m.block<6, 12>(6 * kChainPieces, 0) = -fe.bottomRows<6>();
                m.row(54 + kChainPieces) = -in.foundationK * pm.row(7);
            }
        }
    } else {
        const Releases rel = MakeReleases(in, law, g.L);
        PieceResult pr;
        if (!SolvePiece(in, law, 0.0, g.L, {}, &rel, pr, err)) return false;
        const Rows fa = pr.k.topRows<6>();
        for (int s = 0; s <= kChainPieces; ++s) m.block<6, 12>(6 * s, 0) = moveTo(fa, g.L * s / kChainPieces);
    }
    // local end dofs = R · global, per 3-block
    r.assign(63 * 12, 0.0);
    for (int row = 0; row < 63; ++row)
        for (int b = 0; b < 4; ++b) {
            const Eigen::RowVector3d v = m.block<1, 3>(row, 3 * b) * g.R;
            for (int j = 0; j < 3; ++j) r[static_cast<size_t>(row) * 12 + 3 * b + j] = v(j);
        }
    return true;
}

}  // namespace qelfea
