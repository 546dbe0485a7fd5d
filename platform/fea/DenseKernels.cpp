// BLAS/LAPACK entry points used by the sparse factorisation. They take precedence over the
// system's reference BLAS for the factorisation (the engine library comes first in the lookup
// order of its own dependencies) and keep the exact Fortran interface, so any other caller gets
// correct results too. Without AVX2/FMA they forward to the next definition (the system BLAS).

#include "DenseKernels.h"

#include <dlfcn.h>

namespace {

// The four entry points and DenseKernelsActive all ask here, so one process never mixes the
// kernels with the system's routines.
bool UseKernels()
{
    // Both features are required because the kernels are built with both instruction sets: a
    // processor with AVX2 but no FMA gets false. The static runs the test once; threads arriving
    // meanwhile wait for its result.
    static const bool use = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return use;
}

template <class Fn>
Fn Next(const char* name)
{
    // RTLD_NEXT searches only the objects after this one in the lookup order. A default search
    // could return the entry point defined here, which would then call itself without end. The
    // cast checks nothing, so Fn must match the routine's real signature.
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

using GemmFn = void (*)(const char*, const char*, const int*, const int*, const int*, const double*, const double*,
                        const int*, const double*, const int*, const double*, double*, const int*);
using SyrkFn = void (*)(const char*, const char*, const int*, const int*, const double*, const double*, const int*,
                        const double*, double*, const int*);
using TrsmFn = void (*)(const char*, const char*, const char*, const char*, const int*, const int*, const double*,
                        const double*, const int*, double*, const int*);
using PotrfFn = void (*)(const char*, const int*, double*, const int*, int*);

}  // namespace

namespace qelfea {
bool DenseKernelsActive() { return UseKernels(); }
}  // namespace qelfea

extern "C" {

// Fortran passes every argument by address, scalars included. Default visibility keeps the symbol
// exported even from a library built with hidden symbols, so that callers can bind to it.
__attribute__((visibility("default"))) void dgemm_(const char* ta, const char* tb, const int* m, const int* n,
                                                   const int* k, const double* alpha, const double* a, const int* lda,
                                                   const double* b, const int* ldb, const double* beta, double* c,
                                                   const int* ldc)
{
    if (UseKernels()) {
        qelfea::avx2::Gemm(*ta, *tb, *m, *n, *k, *alpha, a, *lda, b, *ldb, *beta, c, *ldc);
        return;
    }
    // Looked up on the first forwarded call and kept. With the kernels in use this is never
    // reached.
    static GemmFn next = Next<GemmFn>("dgemm_");
    next(ta, tb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc);
}

__attribute__((visibility("default"))) void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k,
                                                   const double* alpha, const double* a, const int* lda,
                                                   const double* beta, double* c, const int* ldc)
{
    if (UseKernels()) {
        qelfea::avx2::Syrk(*uplo, *trans, *n, *k, *alpha, a, *lda, *beta, c, *ldc);
        return;
    }
    static SyrkFn next = Next<SyrkFn>("dsyrk_");
    next(uplo, trans, n, k, alpha, a, lda, beta, c, ldc);
}

__attribute__((visibility("default"))) void dtrsm_(const char* side, const char* uplo, const char* transa,
                                                   const char* diag, const int* m, const int* n, const double* alpha,
                                                   const double* a, const int* lda, double* b, const int* ldb)
{
    if (UseKernels()) {
        qelfea::avx2::Trsm(*side, *uplo, *transa, *diag, *m, *n, *alpha, a, *lda, b, *ldb);
        return;
    }
    static TrsmFn next = Next<TrsmFn>("dtrsm_");
    next(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb);
}

// The status goes out through info: the kernel's return value is stored there, while the forwarded
// routine writes through the same pointer.
__attribute__((visibility("default"))) void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info)
{
    if (UseKernels()) {
        *info = qelfea::avx2::Potrf(*uplo, *n, a, *lda);
        return;
    }
    static PotrfFn next = Next<PotrfFn>("dpotrf_");
    next(uplo, n, a, lda, info);
}

}  // extern "C"
