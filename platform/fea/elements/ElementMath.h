#pragma once
// Small dense helpers shared by the element sources (internal; not part of the engine interface).

#include <Eigen/Dense>

#include <string>

#include "fea/elements/ElementApi.h"

namespace qelfea::detail {

using V3 = Eigen::Vector3d;
using M3 = Eigen::Matrix3d;
using MatX = Eigen::MatrixXd;
using VecX = Eigen::VectorXd;

inline V3 ToEigen(const Vec3& p) { return V3(p.x, p.y, p.z); }

inline bool Fail(std::string* err, const char* msg)
{
    if (err) *err = msg;
    return false;
}

/// Gauss-Legendre abscissae and weights on [-1, 1], n = 1..6.
struct GaussRule {
    int n = 0;
    double x[6] = {};
    double w[6] = {};
};
GaussRule GaussLegendre(int n);

/// Copies a dense matrix into the engine's row-major element matrix.
template <class M>
void CopyOut(const M& m, ElementMatrix& out)
{
    out.Resize(static_cast<int>(m.rows()));
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j) out(i, j) = m(i, j);
}

/// K_global = Tᵀ K_local T for node blocks of 6 dofs (3 translations, 3 rotations), where each
/// 3-block is rotated by R (rows: local axes in global components). Works in place.
template <class M>
void RotateNodeBlocks(M& k, const M3& r)
{
    const int blocks = static_cast<int>(k.rows()) / 3;
    for (int bi = 0; bi < blocks; ++bi)
        for (int bj = 0; bj < blocks; ++bj) {
            M3 b = k.template block<3, 3>(3 * bi, 3 * bj);
            k.template block<3, 3>(3 * bi, 3 * bj) = r.transpose() * b * r;
        }
}

/// Rotation whose rows are the local axes; true when it is the identity within round-off.
inline bool IsIdentity(const M3& r) { return (r - M3::Identity()).cwiseAbs().maxCoeff() < 1e-14; }

}  // namespace qelfea::detail
