// Dense kernels of the supernodal factorisation (the BLAS/LAPACK routines CHOLMOD calls),
// built for AVX2/FMA. Eigen is renamed here so that its templates compiled with these
// instruction sets never merge with the copies other files compile without them.
#define Eigen QelFeaEigenAvx2
#include <Eigen/Core>
#include <Eigen/Cholesky>

#include "DenseKernels.h"

namespace qelfea::avx2 {

namespace {

using Stride = Eigen::OuterStride<>;
using Map = Eigen::Map<Eigen::MatrixXd, 0, Stride>;
using CMap = Eigen::Map<const Eigen::MatrixXd, 0, Stride>;

// The matrices are real, so the conjugate transpose ('C') equals the plain one. Any other letter
// counts as not transposed.
bool Trans(char c) { return c == 'T' || c == 't' || c == 'C' || c == 'c'; }
bool Lower(char c) { return c == 'L' || c == 'l'; }
bool Unit(char c) { return c == 'U' || c == 'u'; }

/// Scales the given triangle (or all) of C by beta; beta = 0 clears it without reading it.
void ScaleTriangle(Map& c, double beta, bool lower)
{
    if (beta == 1.0) return;
    const Eigen::Index n = c.cols();
    for (Eigen::Index j = 0; j < n; ++j) {
        // Lower takes rows j to the end, upper rows 0 to j: with n = 3 and j = 1, rows 1 and 2 or
        // rows 0 and 1. The opposite triangle stays untouched.
        Eigen::Index b = lower ? j : 0, e = lower ? c.rows() : std::min<Eigen::Index>(j + 1, c.rows());
        for (Eigen::Index i = b; i < e; ++i) c(i, j) = beta == 0.0 ? 0.0 : beta * c(i, j);
    }
}

template <int Mode, class A>
void SolveLeft(const A& a, Map& b)
{
    a.template triangularView<Mode>().solveInPlace(b);
}
template <int Mode, class A>
void SolveRight(const A& a, Map& b)
{
    a.template triangularView<Mode>().template solveInPlace<Eigen::OnTheRight>(b);
}

// Eigen takes the triangle and the unit diagonal as template arguments, so the runtime flags pick
// one of eight instantiations here. A is a template type because Trsm passes either the map or its
// transpose expression.
template <class A>
void SolveAny(bool left, bool lower, bool unit, const A& a, Map& b)
{
    if (left) {
        if (lower) unit ? SolveLeft<Eigen::UnitLower>(a, b) : SolveLeft<Eigen::Lower>(a, b);
        else unit ? SolveLeft<Eigen::UnitUpper>(a, b) : SolveLeft<Eigen::Upper>(a, b);
    } else {
        if (lower) unit ? SolveRight<Eigen::UnitLower>(a, b) : SolveRight<Eigen::Lower>(a, b);
        else unit ? SolveRight<Eigen::UnitUpper>(a, b) : SolveRight<Eigen::Upper>(a, b);
    }
}

}  // namespace

void Gemm(char ta, char tb, int m, int n, int k, double alpha, const double* a, int lda, const double* b, int ldb,
          double beta, double* c, int ldc)
{
    if (m <= 0 || n <= 0) return;
    Map C(c, m, n, Stride(ldc));
    // Zero is assigned, not multiplied in, because C may be uninitialised and 0 times NaN stays
    // NaN. Scaling comes before the return below, so k = 0 still yields beta·C.
    if (beta == 0.0) C.setZero();
    else if (beta != 1.0) C *= beta;
    if (alpha == 0.0 || k <= 0) return;
    const bool tA = Trans(ta), tB = Trans(tb);
    // The maps take the shapes as stored, before any transpose: with ta = 'T', m = 2 and k = 5, A
    // is mapped as 5 × 2.
    CMap A(a, tA ? k : m, tA ? m : k, Stride(lda));
    CMap B(b, tB ? n : k, tB ? k : n, Stride(ldb));
    // noalias writes the product into C without a temporary, so C must not overlap A or B.
    if (!tA && !tB) C.noalias() += alpha * A * B;
    else if (tA && !tB) C.noalias() += alpha * A.transpose() * B;
    else if (!tA && tB) C.noalias() += alpha * A * B.transpose();
    else C.noalias() += alpha * A.transpose() * B.transpose();
}

void Syrk(char uplo, char trans, int n, int k, double alpha, const double* a, int lda, double beta, double* c, int ldc)
{
    if (n <= 0) return;
    Map C(c, n, n, Stride(ldc));
    const bool lower = Lower(uplo);
    ScaleTriangle(C, beta, lower);
    if (alpha == 0.0 || k <= 0) return;
    const bool t = Trans(trans);
    CMap A(a, t ? k : n, t ? n : k, Stride(lda));
    if (lower) {
        // rankUpdate(U, alpha) adds alpha·U·Uᵀ to the viewed triangle alone, so passing Aᵀ gives
        // alpha·Aᵀ·A.
        if (t) C.selfadjointView<Eigen::Lower>().rankUpdate(A.transpose(), alpha);
        else C.selfadjointView<Eigen::Lower>().rankUpdate(A, alpha);
    } else {
        if (t) C.selfadjointView<Eigen::Upper>().rankUpdate(A.transpose(), alpha);
        else C.selfadjointView<Eigen::Upper>().rankUpdate(A, alpha);
    }
}

void Trsm(char side, char uplo, char transa, char diag, int m, int n, double alpha, const double* a, int lda, double* b,
          int ldb)
{
    if (m <= 0 || n <= 0) return;
    Map B(b, m, n, Stride(ldb));
    if (alpha == 0.0) {
        B.setZero();
        return;
    }
    if (alpha != 1.0) B *= alpha;
    const bool left = side == 'L' || side == 'l';
    // For B of 6 × 2, A has order 6 on the left and 2 on the right.
    const int na = left ? m : n;
    CMap A(a, na, na, Stride(lda));
    const bool lower = Lower(uplo), unit = Unit(diag);
    if (Trans(transa)) SolveAny(left, !lower, unit, A.transpose(), B);   // op(A) = Aᵀ flips the triangle
    else SolveAny(left, lower, unit, A, B);
}

int Potrf(char uplo, int n, double* a, int lda)
{
    if (n <= 0) return 0;
    Map A(a, n, n, Stride(lda));
    Eigen::Index bad = Lower(uplo) ? Eigen::internal::llt_inplace<double, Eigen::Lower>::blocked(A)
                                   : Eigen::internal::llt_inplace<double, Eigen::Upper>::blocked(A);
    // Eigen returns -1 on success, otherwise the zero-based index of the failing pivot. LAPACK
    // counts from one, so index 0 becomes 1.
    return bad < 0 ? 0 : static_cast<int>(bad) + 1;
}

}  // namespace qelfea::avx2
