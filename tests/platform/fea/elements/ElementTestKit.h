/*
 * Sums element matrices and loads into one global system with six dofs per node, splits it into
 * prescribed and free dofs, and solves for the free ones. Elements, loads and fixities may be
 * added in any order before Solve, which leaves the model unchanged; Gather then picks one
 * element's displacements out of the result for force recovery. K and F are public so that a test
 * can also write nodal loads directly. The two free functions check a single element matrix
 * without a model.
 */
#pragma once
// Dense assembly of a handful of elements, enough to check element physics against closed
// forms (cantilevers, patch tests, beams on springs). Not the engine's solver.

#include <Eigen/Dense>

#include <vector>

#include "fea/elements/ElementApi.h"

namespace elemtest {

class DenseModel {
public:
    explicit DenseModel(int nodes)
        : m_n(6 * nodes), K(Eigen::MatrixXd::Zero(m_n, m_n)), F(Eigen::VectorXd::Zero(m_n)),
          m_fixed(m_n, false), m_value(Eigen::VectorXd::Zero(m_n)) {}

    // Local block a lands at global row 6·nodes[a]: for nodes {2, 5}, local row 7 goes to global
    // row 31. Terms add up where elements share a node.
    void Add(const std::vector<int>& nodes, const qelfea::ElementMatrix& k)
    {
        const int nn = static_cast<int>(nodes.size());
        for (int a = 0; a < nn; ++a)
            for (int b = 0; b < nn; ++b)
                for (int i = 0; i < 6; ++i)
                    for (int j = 0; j < 6; ++j) K(6 * nodes[a] + i, 6 * nodes[b] + j) += k(6 * a + i, 6 * b + j);
    }
    void AddLoads(const std::vector<int>& nodes, const double* f)
    {
        for (size_t a = 0; a < nodes.size(); ++a)
            for (int i = 0; i < 6; ++i) F(6 * nodes[a] + i) += f[6 * a + i];
    }
    void Fix(int node, int dof, double value = 0.0)
    {
        m_fixed[6 * node + dof] = true;
        m_value(6 * node + dof) = value;
    }
    void FixAll(int node)
    {
        for (int i = 0; i < 6; ++i) Fix(node, i);
    }
    /// Solves for the free dofs; dofs without stiffness (solid rotations) stay 0.
    Eigen::VectorXd Solve() const
    {
        std::vector<int> fr, pr;
        for (int i = 0; i < m_n; ++i) {
            // A dof with a zero diagonal would make Kff singular, so it joins the prescribed ones,
            // and a load on it has no effect.
            if (m_fixed[i] || std::abs(K(i, i)) < 1e-300) pr.push_back(i);
            else fr.push_back(i);
        }
        Eigen::MatrixXd Kff(fr.size(), fr.size());
        Eigen::VectorXd rhs(fr.size());
        for (size_t a = 0; a < fr.size(); ++a) {
            rhs(a) = F(fr[a]);
            // Known displacements move to the right-hand side: Kff·uf = Ff - Kfp·up.
            for (int p : pr) rhs(a) -= K(fr[a], p) * m_value(p);
            for (size_t b = 0; b < fr.size(); ++b) Kff(a, b) = K(fr[a], fr[b]);
        }
        // LDLT reads only one triangle of Kff, so an unsymmetric element goes unnoticed here;
        // Asymmetry has to catch it.
        const Eigen::VectorXd uf = Kff.ldlt().solve(rhs);
        Eigen::VectorXd u = m_value;
        for (size_t a = 0; a < fr.size(); ++a) u(fr[a]) = uf(a);
        return u;
    }
    std::vector<double> Gather(const Eigen::VectorXd& u, const std::vector<int>& nodes) const
    {
        std::vector<double> e;
        for (int n : nodes)
            for (int i = 0; i < 6; ++i) e.push_back(u(6 * n + i));
        return e;
    }

private:
    // Must stay declared ahead of K and F: members initialise in declaration order, and their
    // sizes come from m_n.
    int m_n;

public:
    Eigen::MatrixXd K;
    Eigen::VectorXd F;

private:
    std::vector<bool> m_fixed;
    Eigen::VectorXd m_value;
};

/// Largest |K·r| over the six rigid-body motions about the origin of the element's nodes,
/// relative to the largest stiffness term (translations only when `rotations` is false).
inline double RigidBodyResidual(const qelfea::ElementMatrix& k, const std::vector<qelfea::Vec3>& xyz, bool rotations)
{
    const int n = k.n;
    double kmax = 0.0;
    for (double v : k.a) kmax = std::max(kmax, std::abs(v));
    double worst = 0.0;
    for (int mode = 0; mode < 6; ++mode) {
        Eigen::VectorXd r = Eigen::VectorXd::Zero(n);
        for (size_t a = 0; a < xyz.size(); ++a) {
            const Eigen::Vector3d x(xyz[a].x, xyz[a].y, xyz[a].z);
            Eigen::Vector3d t = Eigen::Vector3d::Zero(), w = Eigen::Vector3d::Zero();
            if (mode < 3) t(mode) = 1.0;
            else w(mode - 3) = 1.0;
            // Small-rotation motion, a translation plus w × x, so it is linear in the mode.
            const Eigen::Vector3d d = t + w.cross(x);
            r.segment<3>(6 * a) = d;
            if (rotations) r.segment<3>(6 * a + 3) = w;
        }
        Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> km(k.a.data(), n, n);
        worst = std::max(worst, (km * r).cwiseAbs().maxCoeff() / kmax);
    }
    return worst;
}

inline double Asymmetry(const qelfea::ElementMatrix& k)
{
    double kmax = 0.0, d = 0.0;
    for (int i = 0; i < k.n; ++i)
        for (int j = 0; j < k.n; ++j) {
            kmax = std::max(kmax, std::abs(k(i, j)));
            d = std::max(d, std::abs(k(i, j) - k(j, i)));
        }
    return d / kmax;
}

}  // namespace elemtest
