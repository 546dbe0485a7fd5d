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

namespace qelfea {
namespace {

using namespace detail;
using Mat6 = Eigen::Matrix<double, 6, 6>;

struct RefPoint {
    double xi[3];
    double w;
};

/// Corner shape functions and derivatives, and the incompatible modes' derivatives.
struct Shape {
    std::vector<double> N;                 // nc
    std::vector<V3> dN;                    // nc, d/dξ
    std::vector<V3> dP;                    // na, d/dξ
};

Shape HexShape(const double* x)
{
    static const double c[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                   {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    Shape s;
    for (int i = 0; i < 8; ++i) {
        const double a = 1 + c[i][0] * x[0], b = 1 + c[i][1] * x[1], d = 1 + c[i][2] * x[2];
        s.N.push_back(0.125 * a * b * d);
        s.dN.emplace_back(0.125 * c[i][0] * b * d, 0.125 * c[i][1] * a * d, 0.125 * c[i][2] * a * b);
    }
    s.dP = {V3(-2 * x[0], 0, 0), V3(0, -2 * x[1], 0), V3(0, 0, -2 * x[2])};
    return s;
}

Shape WedgeShape(const double* x)
{
    const double r = x[0], t = x[1], z = x[2];
    const double L[3] = {1 - r - t, r, t};
    const V3 dL[3] = {V3(-1, -1, 0), V3(1, 0, 0), V3(0, 1, 0)};
    Shape s;
    for (int h = 0; h < 2; ++h) {
        const double f = h == 0 ? 0.5 * (1 - z) : 0.5 * (1 + z), df = h == 0 ? -0.5 : 0.5;
        for (int i = 0; i < 3; ++i) {
            s.N.push_back(L[i] * f);
            s.dN.push_back(dL[i] * f + V3(0, 0, L[i] * df));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        s.dP.push_back(4 * (dL[i] * L[j] + dL[j] * L[i]));
    }
    for (int i = 0; i < 3; ++i) s.dP.push_back(dL[i] * (1 - z * z) + V3(0, 0, -2 * z * L[i]));
    return s;
}

Shape TetShape(const double* x)
{
    Shape s;
    s.N = {1 - x[0] - x[1] - x[2], x[0], x[1], x[2]};
    s.dN = {V3(-1, -1, -1), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1)};
    return s;
}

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
        // degree-4 triangle rule (Dunavant) × 3 Gauss points: the ζ-derivatives of the edge
        // modes are quadratic in plan, so a lower rule would leave spurious soft modes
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

Shape ShapeAt(SolidKind kind, const double* x)
{
    switch (kind) {
    case SolidKind::NH11: return HexShape(x);
    case SolidKind::P615: return WedgeShape(x);
    default: return TetShape(x);
    }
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
void StrainColumns(MatX& B, int col, const V3& g)
{
    B(0, col) = g.x();
    B(3, col) = g.y();
    B(5, col) = g.z();
    B(1, col + 1) = g.y();
    B(3, col + 1) = g.x();
    B(4, col + 1) = g.z();
    B(2, col + 2) = g.z();
    B(4, col + 2) = g.y();
    B(5, col + 2) = g.x();
}

struct SolidSystem {
    int nc = 0, na = 0;
    std::vector<RefPoint> pts;
    std::vector<MatX> Bc, Ba;     // per point
    std::vector<double> dV;       // per point
    std::vector<std::vector<double>> N;
    Mat6 D;
    MatX Kcc, Kca, Kaa;
};

bool Build(const SolidInput& in, SolidSystem& s, std::string* err)
{
    s.nc = SolidNodeCount(in.kind);
    if (!(in.mat.E > 0.0) || !(in.mat.nu > -1.0 && in.mat.nu < 0.5)) return Fail(err, "solid material invalid");
    if (!(in.rfk > 0.0)) return Fail(err, "solid stiffness factor RFK not positive");
    s.D = Elasticity(in.mat, in.rfk);
    s.pts = Rule(in.kind);
    std::vector<V3> x(s.nc);
    for (int i = 0; i < s.nc; ++i) x[i] = ToEigen(in.xyz[i]);
    double volume = 0.0;
    MatX meanBa;
    for (const auto& p : s.pts) {
        const Shape sh = ShapeAt(in.kind, p.xi);
        s.na = static_cast<int>(sh.dP.size());
        M3 J = M3::Zero();   // J(a, b) = ∂x_b/∂ξ_a
        for (int i = 0; i < s.nc; ++i) J += sh.dN[i] * x[i].transpose();
        const double det = J.determinant();
        if (!(std::abs(det) > 1e-14)) return Fail(err, "solid element with zero volume");
        const M3 Ji = J.inverse();
        const double dV = std::abs(det) * p.w;
        MatX Bc = MatX::Zero(6, 3 * s.nc), Ba = MatX::Zero(6, 3 * s.na);
        for (int i = 0; i < s.nc; ++i) StrainColumns(Bc, 3 * i, Ji * sh.dN[i]);
        for (int k = 0; k < s.na; ++k) StrainColumns(Ba, 3 * k, Ji * sh.dP[k]);
        if (meanBa.size() == 0) meanBa = MatX::Zero(6, 3 * s.na);
        meanBa += dV * Ba;
        volume += dV;
        s.Bc.push_back(Bc);
        s.Ba.push_back(Ba);
        s.dV.push_back(dV);
        s.N.push_back(sh.N);
    }
    // The incompatible strains must have no mean over the element: constant stress patch test.
    if (s.na > 0) {
        meanBa /= volume;
        for (auto& Ba : s.Ba) Ba -= meanBa;
    }
    const int nu = 3 * s.nc, nq = 3 * s.na;
    s.Kcc = MatX::Zero(nu, nu);
    s.Kca = MatX::Zero(nu, nq);
    s.Kaa = MatX::Zero(nq, nq);
    for (size_t g = 0; g < s.pts.size(); ++g) {
        const MatX DBc = s.D * s.Bc[g];
        s.Kcc.noalias() += s.dV[g] * s.Bc[g].transpose() * DBc;
        if (nq) {
            const MatX DBa = s.D * s.Ba[g];
            s.Kca.noalias() += s.dV[g] * s.Bc[g].transpose() * DBa;
            s.Kaa.noalias() += s.dV[g] * s.Ba[g].transpose() * DBa;
        }
    }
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
    SolidSystem s;
    if (!Build(in, s, err)) return false;
    MatX kc = s.Kcc;
    if (s.na > 0) {
        Eigen::LDLT<MatX> f(s.Kaa);
        if (f.info() != Eigen::Success) return Fail(err, "solid incompatible modes singular");
        kc -= s.Kca * f.solve(s.Kca.transpose());
    }
    kc = 0.5 * (kc + kc.transpose()).eval();
    k.Resize(kDofPerNode * s.nc);
    for (int a = 0; a < s.nc; ++a)
        for (int b = 0; b < s.nc; ++b)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) k(kDofPerNode * a + i, kDofPerNode * b + j) = kc(3 * a + i, 3 * b + j);
    return true;
}

bool SolidRecover(const SolidInput& in, const std::vector<double>& u, std::array<SolidNodeStress, 8>& out,
                  std::string* err)
{
    out = {};
    SolidSystem s;
    if (!Build(in, s, err)) return false;
    if (static_cast<int>(u.size()) < kDofPerNode * s.nc) return Fail(err, "solid displacement vector too short");
    VecX uc(3 * s.nc);
    for (int a = 0; a < s.nc; ++a)
        for (int i = 0; i < 3; ++i) uc(3 * a + i) = u[kDofPerNode * a + i];
    VecX alpha;
    if (s.na > 0) alpha = -Eigen::LDLT<MatX>(s.Kaa).solve(s.Kca.transpose() * uc);
    const int ng = static_cast<int>(s.pts.size());
    MatX sig(ng, 6), A(ng, s.nc);
    for (int g = 0; g < ng; ++g) {
        Eigen::Matrix<double, 6, 1> eps = s.Bc[g] * uc;
        if (s.na > 0) eps += s.Ba[g] * alpha;
        sig.row(g) = (s.D * eps).transpose();
        for (int i = 0; i < s.nc; ++i) A(g, i) = s.N[g][i];
    }
    MatX nodal;
    if (ng == 1) nodal = sig.row(0).replicate(s.nc, 1);
    else nodal = (A.transpose() * A).ldlt().solve(A.transpose() * sig);
    for (int a = 0; a < s.nc; ++a)
        for (int j = 0; j < 6; ++j) out[a][j] = nodal(a, j);
    return true;
}

}  // namespace qelfea
