// Solid elements: T4 (constant-strain tetrahedron), NH11 (8-node hexahedron with the three
// incompatible modes 1-ξ², 1-η², 1-ζ² per component: Wilson, Taylor, Doherty & Ghaboussi
// 1973) and P615 (6-node wedge with element-internal quadratic modes of the 15-node wedge:
// 4·Li·Lj on the three plan edges, Li·(1-ζ²) on the three vertical edges; the ζ-varying edge
// modes are left out, condensed per element they make the wedge twice too soft in bending).
// The incompatible strains have their element mean removed, so every element passes the
// constant-stress patch test on any shape; the modes are condensed statically.
// Stiffness uses E·RFK. Stresses are taken at the integration points and fitted to the
// corner nodes by least squares in the corner shape functions.

#include <cmath>
#include <vector>

#include "fea/elements/ElementMath.h"
#include "fea/elements/SolidRecovery.h"

namespace qelfea {
namespace {

using namespace detail;
using Mat6 = Eigen::Matrix<double, 6, 6>;

/// Corner shape functions, their derivatives and the incompatible modes' derivatives at one
/// reference point (d/dξ).
template <int NC, int NA>
struct Shape {
    double N[NC];
    V3 dN[NC];
    V3 dP[NA > 0 ? NA : 1];
};

void ShapeAt(const double* x, Shape<8, 3>& s)
{
    static const double c[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                   {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    for (int i = 0; i < 8; ++i) {
        const double a = 1 + c[i][0] * x[0], b = 1 + c[i][1] * x[1], d = 1 + c[i][2] * x[2];
        s.N[i] = 0.125 * a * b * d;
        s.dN[i] = V3(0.125 * c[i][0] * b * d, 0.125 * c[i][1] * a * d, 0.125 * c[i][2] * a * b);
    }
    s.dP[0] = V3(-2 * x[0], 0, 0);
    s.dP[1] = V3(0, -2 * x[1], 0);
    s.dP[2] = V3(0, 0, -2 * x[2]);
}

void ShapeAt(const double* x, Shape<6, 6>& s)
{
    const double r = x[0], t = x[1], z = x[2];
    const double L[3] = {1 - r - t, r, t};
    const V3 dL[3] = {V3(-1, -1, 0), V3(1, 0, 0), V3(0, 1, 0)};
    for (int h = 0; h < 2; ++h) {
        const double f = h == 0 ? 0.5 * (1 - z) : 0.5 * (1 + z), df = h == 0 ? -0.5 : 0.5;
        for (int i = 0; i < 3; ++i) {
            s.N[3 * h + i] = L[i] * f;
            s.dN[3 * h + i] = dL[i] * f + V3(0, 0, L[i] * df);
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        s.dP[i] = 4 * (dL[i] * L[j] + dL[j] * L[i]);
        s.dP[3 + i] = dL[i] * (1 - z * z) + V3(0, 0, -2 * z * L[i]);
    }
}

void ShapeAt(const double* x, Shape<4, 0>& s)
{
    s.N[0] = 1 - x[0] - x[1] - x[2];
    s.N[1] = x[0];
    s.N[2] = x[1];
    s.N[3] = x[2];
    s.dN[0] = V3(-1, -1, -1);
    s.dN[1] = V3(1, 0, 0);
    s.dN[2] = V3(0, 1, 0);
    s.dN[3] = V3(0, 0, 1);
}

struct RefPoint {
    double xi[3];
    double w;
};

std::vector<RefPoint> Rule(SolidKind kind)
{
    std::vector<RefPoint> pts;
    switch (kind) {
    case SolidKind::NH11: {
        const GaussRule g = GaussLegendre(2);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 2; ++k) pts.push_back({{g.x[i], g.x[j], g.x[k]}, g.w[i] * g.w[j] * g.w[k]});
        break;
    }
    case SolidKind::P615: {
        // degree-4 triangle rule (Dunavant) × 3 Gauss points: the plan modes need it
        const GaussRule g = GaussLegendre(3);
        const double a = 0.445948490915965, wa = 0.223381589678011;
        const double b = 0.091576213509771, wb = 0.109951743655322;
        const double tri[6][3] = {{a, a, wa},         {1 - 2 * a, a, wa}, {a, 1 - 2 * a, wa},
                                  {b, b, wb},         {1 - 2 * b, b, wb}, {b, 1 - 2 * b, wb}};
        for (const auto& t : tri)
            for (int k = 0; k < 3; ++k) pts.push_back({{t[0], t[1], g.x[k]}, 0.5 * t[2] * g.w[k]});
        break;
    }
    case SolidKind::T4:
        pts.push_back({{0.25, 0.25, 0.25}, 1.0 / 6.0});
        break;
    }
    return pts;
}

Mat6 Elasticity(const Material& m, double factor)
{
    const double E = m.E * factor, nu = m.nu;
    const double c = E / ((1 + nu) * (1 - 2 * nu));
    Mat6 D = Mat6::Zero();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) D(i, j) = c * (i == j ? 1 - nu : nu);
    for (int i = 3; i < 6; ++i) D(i, i) = c * (1 - 2 * nu) / 2;
    return D;
}

/// Strain rows (εx εy εz γxy γyz γzx) of one vector field with Cartesian gradient g.
template <class B>
void StrainColumns(B& b, int col, const V3& g)
{
    b(0, col) = g.x();
    b(3, col) = g.y();
    b(5, col) = g.z();
    b(1, col + 1) = g.y();
    b(3, col + 1) = g.x();
    b(4, col + 1) = g.z();
    b(2, col + 2) = g.z();
    b(4, col + 2) = g.y();
    b(5, col + 2) = g.x();
}

/// Element with NC corner nodes and NA vector incompatible modes.
template <int NC, int NA>
struct SolidSystem {
    static constexpr int nu = 3 * NC, nq = 3 * NA;
    using BcT = Eigen::Matrix<double, 6, nu>;
    using BaT = Eigen::Matrix<double, 6, nq>;
    std::vector<BcT> Bc;
    std::vector<BaT> Ba;
    std::vector<double> dV;
    std::vector<std::array<double, NC>> N;
    Mat6 D;
    Eigen::Matrix<double, nu, nu> K;   // condensed
    Eigen::Matrix<double, nq, nu> A;   // α = A·u

    bool Build(const SolidInput& in, std::string* err)
    {
        if (!(in.mat.E > 0.0) || !(in.mat.nu > -1.0 && in.mat.nu < 0.5)) return Fail(err, "solid material invalid");
        if (!(in.rfk > 0.0)) return Fail(err, "solid stiffness factor RFK not positive");
        D = Elasticity(in.mat, in.rfk);
        const std::vector<RefPoint> pts = Rule(in.kind);
        V3 x[NC];
        for (int i = 0; i < NC; ++i) x[i] = ToEigen(in.xyz[i]);
        double volume = 0.0;
        BaT meanBa = BaT::Zero();
        for (const RefPoint& p : pts) {
            Shape<NC, NA> sh;
            ShapeAt(p.xi, sh);
            M3 J = M3::Zero();   // J(a, b) = ∂x_b/∂ξ_a
            for (int i = 0; i < NC; ++i) J += sh.dN[i] * x[i].transpose();
            const double det = J.determinant();
            if (!(std::abs(det) > 1e-14)) return Fail(err, "solid element with zero volume");
            const M3 Ji = J.inverse();
            const double v = std::abs(det) * p.w;
            BcT bc = BcT::Zero();
            BaT ba = BaT::Zero();
            for (int i = 0; i < NC; ++i) StrainColumns(bc, 3 * i, Ji * sh.dN[i]);
            for (int k = 0; k < NA; ++k) StrainColumns(ba, 3 * k, Ji * sh.dP[k]);
            meanBa += v * ba;
            volume += v;
            Bc.push_back(bc);
            Ba.push_back(ba);
            dV.push_back(v);
            std::array<double, NC> n;
            for (int i = 0; i < NC; ++i) n[i] = sh.N[i];
            N.push_back(n);
        }
        Eigen::Matrix<double, nu, nu> kcc = Eigen::Matrix<double, nu, nu>::Zero();
        Eigen::Matrix<double, nu, nq> kca = Eigen::Matrix<double, nu, nq>::Zero();
        Eigen::Matrix<double, nq, nq> kaa = Eigen::Matrix<double, nq, nq>::Zero();
        // the incompatible strains must have no mean over the element: constant stress patch test
        if constexpr (NA > 0) meanBa /= volume;
        for (size_t g = 0; g < Bc.size(); ++g) {
            if constexpr (NA > 0) Ba[g] -= meanBa;
            const Eigen::Matrix<double, 6, nu> DBc = D * Bc[g];
            kcc.noalias() += dV[g] * Bc[g].transpose() * DBc;
            if constexpr (NA > 0) {
                const Eigen::Matrix<double, 6, nq> DBa = D * Ba[g];
                kca.noalias() += dV[g] * Bc[g].transpose() * DBa;
                kaa.noalias() += dV[g] * Ba[g].transpose() * DBa;
            }
        }
        K = kcc;
        A.setZero();
        if constexpr (NA > 0) {
            Eigen::LDLT<Eigen::Matrix<double, nq, nq>> f(kaa);
            if (f.info() != Eigen::Success || !f.isPositive()) return Fail(err, "solid incompatible modes singular");
            A = -f.solve(kca.transpose());
            K.noalias() += kca * A;
        }
        K = 0.5 * (K + K.transpose()).eval();
        return true;
    }

    /// Nodal stresses as a linear map of the corner displacements: (6·NC) × (3·NC).
    Eigen::Matrix<double, 6 * NC, nu> Recovery() const
    {
        const int ng = static_cast<int>(Bc.size());
        Eigen::Matrix<double, 6 * NC, nu> r = Eigen::Matrix<double, 6 * NC, nu>::Zero();
        if (ng == 1) {
            const Eigen::Matrix<double, 6, nu> s = D * Bc[0];
            for (int a = 0; a < NC; ++a) r.template block<6, nu>(6 * a, 0) = s;
            return r;
        }
        // least-squares fit of the point values in the corner shape functions
        Eigen::MatrixXd Af(ng, NC);
        for (int g = 0; g < ng; ++g)
            for (int i = 0; i < NC; ++i) Af(g, i) = N[g][i];
        const Eigen::MatrixXd E = (Af.transpose() * Af).ldlt().solve(Af.transpose());   // NC × ng
        for (int g = 0; g < ng; ++g) {
            Eigen::Matrix<double, 6, nu> s = D * Bc[g];
            if constexpr (NA > 0) s.noalias() += D * Ba[g] * A;
            for (int a = 0; a < NC; ++a) r.template block<6, nu>(6 * a, 0) += E(a, g) * s;
        }
        return r;
    }
};

template <int NC, int NA>
bool StiffnessOf(const SolidInput& in, ElementMatrix& k, std::string* err)
{
    SolidSystem<NC, NA> s;
    if (!s.Build(in, err)) return false;
    k.Resize(kDofPerNode * NC);
    for (int a = 0; a < NC; ++a)
        for (int b = 0; b < NC; ++b)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) k(kDofPerNode * a + i, kDofPerNode * b + j) = s.K(3 * a + i, 3 * b + j);
    return true;
}

template <int NC, int NA>
bool RecoveryOf(const SolidInput& in, std::vector<double>& r, std::string* err)
{
    SolidSystem<NC, NA> s;
    r.clear();
    if (!s.Build(in, err)) return false;
    const auto m = s.Recovery();
    const int cols = kDofPerNode * NC;
    r.assign(static_cast<size_t>(6 * NC) * cols, 0.0);
    for (int row = 0; row < 6 * NC; ++row)
        for (int b = 0; b < NC; ++b)
            for (int j = 0; j < 3; ++j) r[static_cast<size_t>(row) * cols + kDofPerNode * b + j] = m(row, 3 * b + j);
    return true;
}

}  // namespace

int SolidNodeCount(SolidKind kind)
{
    switch (kind) {
    case SolidKind::T4: return 4;
    case SolidKind::P615: return 6;
    case SolidKind::NH11: return 8;
    }
    return 0;
}

bool SolidStiffness(const SolidInput& in, ElementMatrix& k, std::string* err)
{
    switch (in.kind) {
    case SolidKind::T4: return StiffnessOf<4, 0>(in, k, err);
    case SolidKind::P615: return StiffnessOf<6, 6>(in, k, err);
    case SolidKind::NH11: return StiffnessOf<8, 3>(in, k, err);
    }
    return Fail(err, "unknown solid kind");
}

bool SolidRecoveryMatrix(const SolidInput& in, std::vector<double>& r, std::string* err)
{
    switch (in.kind) {
    case SolidKind::T4: return RecoveryOf<4, 0>(in, r, err);
    case SolidKind::P615: return RecoveryOf<6, 6>(in, r, err);
    case SolidKind::NH11: return RecoveryOf<8, 3>(in, r, err);
    }
    return Fail(err, "unknown solid kind");
}

bool SolidRecover(const SolidInput& in, const std::vector<double>& u, std::array<SolidNodeStress, 8>& out,
                  std::string* err)
{
    out = {};
    std::vector<double> r;
    if (!SolidRecoveryMatrix(in, r, err)) return false;
    const int nc = SolidNodeCount(in.kind), cols = kDofPerNode * nc;
    if (static_cast<int>(u.size()) < cols) return Fail(err, "solid displacement vector too short");
    for (int a = 0; a < nc; ++a)
        for (int j = 0; j < 6; ++j) {
            const double* row = r.data() + static_cast<size_t>(6 * a + j) * cols;
            double s = 0.0;
            for (int c = 0; c < cols; ++c) s += row[c] * u[c];
            out[a][j] = s;
        }
    return true;
}

}  // namespace qelfea
