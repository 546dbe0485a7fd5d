#pragma once
// Dense kernels behind the BLAS/LAPACK entry points that the sparse factorisation calls
// (dgemm_, dsyrk_, dtrsm_, dpotrf_). DenseKernels.cpp defines those entry points: on a
// processor with AVX2 and FMA they run the kernels below, otherwise the system's BLAS.

namespace qelfea {
/// True when the factorisation runs on the kernels below (referenced so that they are linked).
bool DenseKernelsActive();
}  // namespace qelfea

namespace qelfea::avx2 {

void Gemm(char ta, char tb, int m, int n, int k, double alpha, const double* a, int lda, const double* b, int ldb,
          double beta, double* c, int ldc);
void Syrk(char uplo, char trans, int n, int k, double alpha, const double* a, int lda, double beta, double* c, int ldc);
void Trsm(char side, char uplo, char transa, char diag, int m, int n, double alpha, const double* a, int lda, double* b,
          int ldb);
/// LAPACK info: 0, or k when the leading minor of order k is not positive definite.
int Potrf(char uplo, int n, double* a, int lda);

}  // namespace qelfea::avx2
