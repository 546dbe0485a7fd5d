// Flat shell for rafts and slabs: Reissner-Mindlin bending with assumed transverse shear strains
// (MITC4: Dvorkin & Bathe 1984; MITC3: Lee & Bathe 2004, with the shear stabilisation of Lyly,
// Stenberg & Vihinen 1993 on the triangle), so the same element serves thin and thick plates
// without shear locking; bilinear / constant-strain membrane; Hughes-Brezzi
// drilling penalty with a small factor so that no rotation is left without stiffness.
//
// Local axes come from the global axes only: the normal points up (+z; for a vertical plate
// +y, then +x), local x is global X projected on the plane (global Y when the plate is normal
// to X), y = n × x. Nodes given clockwise in those axes are renumbered internally, so reversing
// the node order leaves every result unchanged.
//
// Kinematics (z along the normal): u = u0 + z·θy, v = v0 - z·θx; curvatures κx = θy,x,
// κy = -θx,y, κxy = θy,y - θx,x; shear γxz = w,x + θy, γyz = w,y - θx. Moments M = ∫σ·z dz
// (positive with the top face in tension), shears Q = ∫τ dz.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "fea/elements/ElementMath.h"

namespace qelfea {
namespace {

using namespace detail;

constexpr double kShearFactor = 5.0 / 6.0;
constexpr double kDrillFactor = 1e-3;   // drilling penalty as a fraction of G

struct PlateGeom {
    int n = 4;
    M3 R;                 // rows: local x, y, normal
    double x[4] = {}, y[4] = {};
    double warp[4] = {};          // offset of the node from the mean plane, along the normal
    int perm[4] = {0, 1, 2, 3};   // internal node i is input node perm[i]
    int nIn = 4;                  // nodes as given
    int dup = -1, twin = -1;      // a quadrilateral with two coincident corners: the one left out
};

bool MakeGeom(const PlateInput& in, PlateGeom& g, std::string* err)
{
    g.n = g.nIn = in.nodeCount;
    if (g.n != 3 && g.n != 4) return Fail(err, "plate needs 3 or 4 nodes");
    int src[4] = {0, 1, 2, 3};
    if (g.n == 4) {   // a collapsed quadrilateral is the triangle of its three corners
        double size = 0.0;
        for (int i = 0; i < 4; ++i) size = std::max(size, (ToEigen(in.xyz[(i + 1) % 4]) - ToEigen(in.xyz[i])).norm());
        for (int i = 0; i < 4 && g.dup < 0; ++i)
            if ((ToEigen(in.xyz[(i + 1) % 4]) - ToEigen(in.xyz[i])).norm() <= 1e-9 * size) {
                g.dup = (i + 1) % 4;
                g.twin = i;
            }
        if (g.dup >= 0) {
            g.n = 3;
            for (int i = 0, k = 0; i < 4; ++i)
                if (i != g.dup) src[k++] = i;
        } else {
            // A corner on the line through its neighbours: the map has no Jacobian there, and the
            // moments at that node divide by zero.
            for (int i = 0; i < 4; ++i) {
                const V3 a = ToEigen(in.xyz[i]) - ToEigen(in.xyz[(i + 3) % 4]);
                const V3 b = ToEigen(in.xyz[(i + 1) % 4]) - ToEigen(in.xyz[i]);
                if (a.cross(b).norm() <= 1e-9 * a.norm() * b.norm())
                    return Fail(err, ("quadrilateral with three corners in a line (corner " + std::to_string(i + 1) + ")").c_str());
            }
        }
    }
    V3 p[4];
    V3 c = V3::Zero();
    for (int i = 0; i < g.n; ++i) {
        p[i] = ToEigen(in.xyz[src[i]]);
        c += p[i];
    }
    c /= g.n;
    V3 nrm = g.n == 4 ? (p[2] - p[0]).cross(p[3] - p[1]) : (p[1] - p[0]).cross(p[2] - p[0]);
    const double size = g.n == 4 ? (p[2] - p[0]).norm() * (p[3] - p[1]).norm() : (p[1] - p[0]).norm() * (p[2] - p[0]).norm();
    if (!(nrm.norm() > 1e-10 * size) || !(size > 0.0)) return Fail(err, "plate of zero area");
    nrm.normalize();
    // orientation from the global axes, never from the node order
    if (std::abs(nrm.z()) > 1e-8) {
        if (nrm.z() < 0) nrm = -nrm;
    } else if (std::abs(nrm.y()) > 1e-8) {
        if (nrm.y() < 0) nrm = -nrm;
    } else if (nrm.x() < 0) {
        nrm = -nrm;
    }
    V3 ex = V3::UnitX() - nrm.x() * nrm;
    if (ex.norm() < 1e-3) ex = V3::UnitY() - nrm.y() * nrm;
    ex.normalize();
    const V3 ey = nrm.cross(ex);
    g.R.row(0) = ex.transpose();
    g.R.row(1) = ey.transpose();
    g.R.row(2) = nrm.transpose();
    double xl[4], yl[4], zl[4];
    for (int i = 0; i < g.n; ++i) {
        const V3 d = p[i] - c;
        xl[i] = d.dot(ex);
        yl[i] = d.dot(ey);
        zl[i] = d.dot(nrm);
    }
    double area2 = 0.0;
    for (int i = 0; i < g.n; ++i) {
        const int j = (i + 1) % g.n;
        area2 += xl[i] * yl[j] - xl[j] * yl[i];
    }
    if (area2 < 0.0) {   // clockwise in the local axes: same element, counter-clockwise numbering
        if (g.n == 4) {
            g.perm[1] = 3;
            g.perm[3] = 1;
        } else {
            g.perm[1] = 2;
            g.perm[2] = 1;
        }
    }
    for (int i = 0; i < g.n; ++i) {
        g.x[i] = xl[g.perm[i]];
        g.y[i] = yl[g.perm[i]];
        g.warp[i] = zl[g.perm[i]];
    }
    for (int i = 0; i < g.n; ++i) g.perm[i] = src[g.perm[i]];
    return true;
}

/// A warped quadrilateral works in its mean plane; rigid offsets carry each node to its
/// projection: u' = u - d·θy, v' = v + d·θx (local axes, d the offset along the normal).
template <class M>
void ApplyWarpOffsets(const PlateGeom& g, M& k)
{
    for (int i = 0; i < g.n; ++i) {
        const double d = g.warp[i];
        if (std::abs(d) < 1e-12) continue;
        // columns: k·W, then rows: Wᵀ·(k·W)
        k.col(6 * i + 4) -= d * k.col(6 * i + 0);
        k.col(6 * i + 3) += d * k.col(6 * i + 1);
        k.row(6 * i + 4) -= d * k.row(6 * i + 0);
        k.row(6 * i + 3) += d * k.row(6 * i + 1);
    }
}

/// Shear stabilisation of the triangle (Lyly, Stenberg & Vihinen 1993): κGt·t²/(t² + α·h²),
/// h the longest edge. The linear triangle's assumed shear field alone still stiffens thin
/// plates on coarse meshes; the factor tends to 1 for thick plates and fine meshes.
constexpr double kTriangleShearAlpha = 0.2;

double TriangleShearFactor(const PlateGeom& g, double t)
{
    double h2 = 0.0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const double dx = g.x[j] - g.x[i], dy = g.y[j] - g.y[i];
        h2 = std::max(h2, dx * dx + dy * dy);
    }
    return t * t / (t * t + kTriangleShearAlpha * h2);
}

struct PlateConstants {
    Eigen::Matrix3d Db, Dm;
    double ks = 0.0;      // κ·G·t
    double kd = 0.0;      // drilling penalty·t
};

double TriangleShearFactor(const PlateGeom& g, double t);

PlateConstants Constants(const PlateInput& in, const PlateGeom& g)
{
    const double E = in.mat.E, nu = in.mat.nu, t = in.thickness;
    Eigen::Matrix3d iso;
    iso << 1.0, nu, 0.0, nu, 1.0, 0.0, 0.0, 0.0, 0.5 * (1.0 - nu);
    PlateConstants c;
    c.Db = E * t * t * t / (12.0 * (1.0 - nu * nu)) * iso;
    c.Dm = E * t / (1.0 - nu * nu) * iso;
    const double G = E / (2.0 * (1.0 + nu));
    c.ks = kShearFactor * G * t;
    if (g.n == 3) c.ks *= TriangleShearFactor(g, t);
    c.kd = kDrillFactor * G * t;
    return c;
}

// Local dof order per node: u v w θx θy θz.
constexpr int U = 0, V = 1, W = 2, TX = 3, TY = 4, TZ = 5;

using Row24 = Eigen::Matrix<double, 1, 24>;
using B3 = Eigen::Matrix<double, 3, 24>;
using B2 = Eigen::Matrix<double, 2, 24>;

// ---- quadrilateral ---------------------------------------------------------------------------
const double kRi[4] = {-1.0, 1.0, 1.0, -1.0};
const double kSi[4] = {-1.0, -1.0, 1.0, 1.0};

struct QuadPoint {
    double N[4], Nr[4], Ns[4], Nx[4], Ny[4];
    Eigen::Matrix2d J, Jinv;
    double detJ = 0.0;
};

QuadPoint QuadAt(const PlateGeom& g, double r, double s)
{
    QuadPoint q;
    for (int i = 0; i < 4; ++i) {
        q.N[i] = 0.25 * (1 + r * kRi[i]) * (1 + s * kSi[i]);
        q.Nr[i] = 0.25 * kRi[i] * (1 + s * kSi[i]);
        q.Ns[i] = 0.25 * kSi[i] * (1 + r * kRi[i]);
    }
    q.J.setZero();
    for (int i = 0; i < 4; ++i) {
        q.J(0, 0) += q.Nr[i] * g.x[i];
        q.J(0, 1) += q.Nr[i] * g.y[i];
        q.J(1, 0) += q.Ns[i] * g.x[i];
        q.J(1, 1) += q.Ns[i] * g.y[i];
    }
    q.detJ = q.J.determinant();
    q.Jinv = q.J.inverse();
    for (int i = 0; i < 4; ++i) {
        q.Nx[i] = q.Jinv(0, 0) * q.Nr[i] + q.Jinv(0, 1) * q.Ns[i];
        q.Ny[i] = q.Jinv(1, 0) * q.Nr[i] + q.Jinv(1, 1) * q.Ns[i];
    }
    return q;
}

/// Displacement-based covariant shear γr (dir = 0) or γs (dir = 1) at (r, s).
Row24 QuadCovariantShear(const PlateGeom& g, double r, double s, int dir)
{
    const QuadPoint q = QuadAt(g, r, s);
    const double xd = q.J(dir, 0), yd = q.J(dir, 1);
    Row24 b = Row24::Zero();
    for (int i = 0; i < 4; ++i) {
        b(6 * i + W) = dir == 0 ? q.Nr[i] : q.Ns[i];
        b(6 * i + TY) = q.N[i] * xd;
        b(6 * i + TX) = -q.N[i] * yd;
    }
    return b;
}

struct QuadTying {
    Row24 rA, rC, sB, sD;
};

QuadTying QuadTyingRows(const PlateGeom& g)
{
    return {QuadCovariantShear(g, 0.0, 1.0, 0), QuadCovariantShear(g, 0.0, -1.0, 0),
            QuadCovariantShear(g, -1.0, 0.0, 1), QuadCovariantShear(g, 1.0, 0.0, 1)};
}

/// MITC4 Cartesian transverse shear strains (γxz, γyz) at (r, s).
B2 QuadShearB(const QuadTying& t, const QuadPoint& q, double r, double s)
{
    B2 nat;
    nat.row(0) = 0.5 * (1 + s) * t.rA + 0.5 * (1 - s) * t.rC;
    nat.row(1) = 0.5 * (1 + r) * t.sD + 0.5 * (1 - r) * t.sB;
    return q.Jinv * nat;
}

/// Curvatures (κx, κy, κxy) from the Cartesian derivatives of the n shape functions.
B3 BendingB(const double* Nx, const double* Ny, int n)
{
    B3 b = B3::Zero();
    for (int i = 0; i < n; ++i) {
        b(0, 6 * i + TY) = Nx[i];
        b(1, 6 * i + TX) = -Ny[i];
        b(2, 6 * i + TY) = Ny[i];
        b(2, 6 * i + TX) = -Nx[i];
    }
    return b;
}

/// Membrane strains (εx, εy, γxy).
B3 MembraneB(const double* Nx, const double* Ny, int n)
{
    B3 b = B3::Zero();
    for (int i = 0; i < n; ++i) {
        b(0, 6 * i + U) = Nx[i];
        b(1, 6 * i + V) = Ny[i];
        b(2, 6 * i + U) = Ny[i];
        b(2, 6 * i + V) = Nx[i];
    }
    return b;
}

/// θz - ½(v,x - u,y)
Row24 DrillRow(const double* N, const double* Nx, const double* Ny, int n)
{
    Row24 b = Row24::Zero();
    for (int i = 0; i < n; ++i) {
        b(6 * i + TZ) = N[i];
        b(6 * i + U) = 0.5 * Ny[i];
        b(6 * i + V) = -0.5 * Nx[i];
    }
    return b;
}

// ---- triangle --------------------------------------------------------------------------------
struct TriData {
    double area = 0.0;
    Eigen::Matrix2d J, Jinv;   // rows: (x,r y,r), (x,s y,s)
    double Nx[3] = {}, Ny[3] = {};
};

TriData TriAt(const PlateGeom& g)
{
    TriData t;
    t.J << g.x[1] - g.x[0], g.y[1] - g.y[0], g.x[2] - g.x[0], g.y[2] - g.y[0];
    t.area = 0.5 * t.J.determinant();
    t.Jinv = t.J.inverse();
    const double Nr[3] = {-1.0, 1.0, 0.0}, Ns[3] = {-1.0, 0.0, 1.0};
    for (int i = 0; i < 3; ++i) {
        t.Nx[i] = t.Jinv(0, 0) * Nr[i] + t.Jinv(0, 1) * Ns[i];
        t.Ny[i] = t.Jinv(1, 0) * Nr[i] + t.Jinv(1, 1) * Ns[i];
    }
    return t;
}

void TriShape(double r, double s, double* N)
{
    N[0] = 1.0 - r - s;
    N[1] = r;
    N[2] = s;
}

Row24 TriCovariantShear(const TriData& t, double r, double s, int dir)
{
    double N[3];
    TriShape(r, s, N);
    const double Nd[2][3] = {{-1.0, 1.0, 0.0}, {-1.0, 0.0, 1.0}};
    const double xd = t.J(dir, 0), yd = t.J(dir, 1);
    Row24 b = Row24::Zero();
    for (int i = 0; i < 3; ++i) {
        b(6 * i + W) = Nd[dir][i];
        b(6 * i + TY) = N[i] * xd;
        b(6 * i + TX) = -N[i] * yd;
    }
    return b;
}

struct TriTying {
    Row24 r1, s2, c;
};

TriTying TriTyingRows(const TriData& t)
{
    TriTying ty;
    ty.r1 = TriCovariantShear(t, 0.5, 0.0, 0);
    ty.s2 = TriCovariantShear(t, 0.0, 0.5, 1);
    const Row24 r3 = TriCovariantShear(t, 0.5, 0.5, 0), s3 = TriCovariantShear(t, 0.5, 0.5, 1);
    ty.c = (ty.s2 - ty.r1) - (s3 - r3);
    return ty;
}

/// MITC3 Cartesian shear strains at (r, s): γr = γr(1) + c·s, γs = γs(2) - c·r.
B2 TriShearB(const TriData& t, const TriTying& ty, double r, double s)
{
    B2 nat;
    nat.row(0) = ty.r1 + s * ty.c;
    nat.row(1) = ty.s2 - r * ty.c;
    return t.Jinv * nat;
}

const double kTriPts[3][2] = {{1.0 / 6.0, 1.0 / 6.0}, {2.0 / 3.0, 1.0 / 6.0}, {1.0 / 6.0, 2.0 / 3.0}};

using Mat24 = Eigen::Matrix<double, 24, 24>;

/// k += w·Bᵀ·D·B over the dofs that B actually touches (one of four per-node patterns), so
/// the 24 × 24 products are done on 8 or 12 columns only.
template <int R, size_t C>
void AddPart(Mat24& k, const Eigen::Matrix<double, R, 24>& b, const Eigen::Matrix<double, R, R>& d, double w,
             const std::array<int, C>& cols)
{
    Eigen::Matrix<double, R, C> bc;
    for (size_t j = 0; j < C; ++j) bc.col(j) = b.col(cols[j]);
    const Eigen::Matrix<double, C, C> kc = w * bc.transpose() * d * bc;
    for (size_t i = 0; i < C; ++i)
        for (size_t j = 0; j < C; ++j) k(cols[i], cols[j]) += kc(i, j);
}

template <int N, int P>
std::array<int, N * P> DofPattern(const int (&perNode)[P])
{
    std::array<int, N * P> c{};
    for (int n = 0; n < N; ++n)
        for (int p = 0; p < P; ++p) c[n * P + p] = 6 * n + perNode[p];
    return c;
}

const int kBendDofs[2] = {TX, TY};
const int kShearDofs[3] = {W, TX, TY};
const int kMembraneDofs[2] = {U, V};
const int kDrillDofs[3] = {U, V, TZ};

/// Local stiffness in internal node order (24×24; a triangle fills the first 18 rows/columns).
void LocalStiffness(const PlateGeom& g, const PlateConstants& c, Mat24& k)
{
    k.setZero();
    const Eigen::Matrix2d ks = c.ks * Eigen::Matrix2d::Identity();
    const Eigen::Matrix<double, 1, 1> kd = Eigen::Matrix<double, 1, 1>::Constant(c.kd);
    if (g.n == 4) {
        static const auto bend = DofPattern<4>(kBendDofs);
        static const auto shear = DofPattern<4>(kShearDofs);
        static const auto memb = DofPattern<4>(kMembraneDofs);
        static const auto drill = DofPattern<4>(kDrillDofs);
        const QuadTying ty = QuadTyingRows(g);
        const GaussRule gr = GaussLegendre(2);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const double r = gr.x[i], s = gr.x[j];
                const QuadPoint q = QuadAt(g, r, s);
                const double w = gr.w[i] * gr.w[j] * q.detJ;
                AddPart(k, BendingB(q.Nx, q.Ny, 4), c.Db, w, bend);
                AddPart(k, MembraneB(q.Nx, q.Ny, 4), c.Dm, w, memb);
                AddPart(k, QuadShearB(ty, q, r, s), ks, w, shear);
                AddPart(k, DrillRow(q.N, q.Nx, q.Ny, 4), kd, w, drill);
            }
    } else {
        static const auto bend = DofPattern<3>(kBendDofs);
        static const auto shear = DofPattern<3>(kShearDofs);
        static const auto memb = DofPattern<3>(kMembraneDofs);
        static const auto drill = DofPattern<3>(kDrillDofs);
        const TriData t = TriAt(g);
        const TriTying ty = TriTyingRows(t);
        AddPart(k, BendingB(t.Nx, t.Ny, 3), c.Db, t.area, bend);
        AddPart(k, MembraneB(t.Nx, t.Ny, 3), c.Dm, t.area, memb);
        for (const auto& p : kTriPts) {
            double N[3];
            TriShape(p[0], p[1], N);
            AddPart(k, TriShearB(t, ty, p[0], p[1]), ks, t.area / 3.0, shear);
            AddPart(k, DrillRow(N, t.Nx, t.Ny, 3), kd, t.area / 3.0, drill);
        }
    }
}

bool CheckInput(const PlateInput& in, std::string* err)
{
    if (!(in.thickness > 0.0)) return Fail(err, "plate thickness not positive");
    if (!(in.mat.E > 0.0) || !(in.mat.nu > -1.0 && in.mat.nu < 0.5)) return Fail(err, "plate material invalid");
    return true;
}

}  // namespace

bool PlateStiffness(const PlateInput& in, ElementMatrix& k, std::string* err)
{
    if (!CheckInput(in, err)) return false;
    PlateGeom g;
    if (!MakeGeom(in, g, err)) return false;
    Mat24 kl;
    LocalStiffness(g, Constants(in, g), kl);
    ApplyWarpOffsets(g, kl);
    const bool rotate = !IsIdentity(g.R);
    k.Resize(6 * g.nIn);
    for (int a = 0; a < g.n; ++a)
        for (int b = 0; b < g.n; ++b)
            for (int ha = 0; ha < 2; ++ha)
                for (int hb = 0; hb < 2; ++hb) {
                    M3 blk = 0.5 * (kl.block<3, 3>(6 * a + 3 * ha, 6 * b + 3 * hb) +
                                    kl.block<3, 3>(6 * b + 3 * hb, 6 * a + 3 * ha).transpose());
                    if (rotate) blk = g.R.transpose() * blk * g.R;
                    const int r0 = 6 * g.perm[a] + 3 * ha, c0 = 6 * g.perm[b] + 3 * hb;
                    for (int i = 0; i < 3; ++i)
                        for (int j = 0; j < 3; ++j) k(r0 + i, c0 + j) = blk(i, j);
                }
    return true;
}

bool PlatePressureLoads(const PlateInput& in, double pressure, std::vector<double>& f, std::string* err)
{
    PlateGeom g;
    if (!MakeGeom(in, g, err)) return false;
    f.assign(6 * g.nIn, 0.0);
    // ∫ N_i dA per node; the pressure acts along global z on the true area.
    double share[4] = {};
    if (g.n == 4) {
        const GaussRule gr = GaussLegendre(2);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const QuadPoint q = QuadAt(g, gr.x[i], gr.x[j]);
                for (int a = 0; a < 4; ++a) share[a] += gr.w[i] * gr.w[j] * q.detJ * q.N[a];
            }
    } else {
        const TriData t = TriAt(g);
        for (int a = 0; a < 3; ++a) share[a] = t.area / 3.0;
    }
    for (int a = 0; a < g.n; ++a) f[6 * g.perm[a] + 2] = pressure * share[a];
    return true;
}

namespace {

/// Recovery rows in global dofs and input node order: for each node mx my mxy qx qy nx ny nxy.
bool RecoveryRows(const PlateInput& in, Eigen::MatrixXd& r, int& nodes, std::string* err)
{
    if (!CheckInput(in, err)) return false;
    PlateGeom g;
    if (!MakeGeom(in, g, err)) return false;
    nodes = g.nIn;
    const PlateConstants c = Constants(in, g);
    Eigen::Matrix<double, 32, 24> rl = Eigen::Matrix<double, 32, 24>::Zero();
    auto rows = [&](int a, const B3& bb, const B3& bm, const B2& bs) {
        rl.block<3, 24>(8 * a, 0) = c.Db * bb;
        rl.block<2, 24>(8 * a + 3, 0) = c.ks * bs;
        rl.block<3, 24>(8 * a + 5, 0) = c.Dm * bm;
    };
    if (g.n == 4) {
        const QuadTying ty = QuadTyingRows(g);
        for (int a = 0; a < 4; ++a) {
            const QuadPoint q = QuadAt(g, kRi[a], kSi[a]);
            rows(a, BendingB(q.Nx, q.Ny, 4), MembraneB(q.Nx, q.Ny, 4), QuadShearB(ty, q, kRi[a], kSi[a]));
        }
    } else {
        const TriData t = TriAt(g);
        const TriTying ty = TriTyingRows(t);
        const double rs[3][2] = {{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}};
        for (int a = 0; a < 3; ++a) rows(a, BendingB(t.Nx, t.Ny, 3), MembraneB(t.Nx, t.Ny, 3), TriShearB(t, ty, rs[a][0], rs[a][1]));
    }
    // the rows act on the projected nodes: carry them to the nodes (rigid offsets)
    for (int i = 0; i < g.n; ++i) {
        const double d = g.warp[i];
        if (std::abs(d) < 1e-12) continue;
        rl.col(6 * i + 4) -= d * rl.col(6 * i + 0);
        rl.col(6 * i + 3) += d * rl.col(6 * i + 1);
    }
    // local dofs of internal node b = R · (global dofs of input node perm[b])
    r = Eigen::MatrixXd::Zero(8 * g.nIn, 6 * g.nIn);
    for (int a = 0; a < g.n; ++a)
        for (int b = 0; b < g.n; ++b)
            for (int h = 0; h < 2; ++h)
                r.block<8, 3>(8 * g.perm[a], 6 * g.perm[b] + 3 * h) = rl.block<8, 3>(8 * a, 6 * b + 3 * h) * g.R;
    if (g.dup >= 0) r.middleRows(8 * g.dup, 8) = r.middleRows(8 * g.twin, 8);
    return true;
}

}  // namespace

bool PlateRecoveryMatrix(const PlateInput& in, std::vector<double>& r, std::string* err)
{
    Eigen::MatrixXd m;
    int n = 0;
    r.clear();
    if (!RecoveryRows(in, m, n, err)) return false;
    r.resize(static_cast<size_t>(m.rows() * m.cols()));
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j) r[static_cast<size_t>(i) * m.cols() + j] = m(i, j);
    return true;
}

bool PlateRecover(const PlateInput& in, const std::vector<double>& u, std::array<PlateNodeForces, 4>& out,
                  std::string* err)
{
    out = {};
    Eigen::MatrixXd m;
    int n = 0;
    if (!RecoveryRows(in, m, n, err)) return false;
    if (static_cast<int>(u.size()) < 6 * n) return Fail(err, "plate displacement vector too short");
    const Eigen::VectorXd f = m * Eigen::Map<const Eigen::VectorXd>(u.data(), 6 * n);
    for (int a = 0; a < n; ++a) {
        PlateNodeForces& o = out[a];
        o.mx = f(8 * a); o.my = f(8 * a + 1); o.mxy = f(8 * a + 2);
        o.qx = f(8 * a + 3); o.qy = f(8 * a + 4);
        o.nx = f(8 * a + 5); o.ny = f(8 * a + 6); o.nxy = f(8 * a + 7);
    }
    return true;
}

}  // namespace qelfea
