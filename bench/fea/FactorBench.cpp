// Benchmark of the factorisation alone, on the system of an engine input (such as the raft that
// fea_bench writes): ordering, numeric factorisation (first and repeated, on the same pattern),
// solves of 1 and 16 columns, and the BLAS's dgemm rate measured in the same process.
// Usage: factor_bench INPUT [repeats] [--library]   (--library: the library's numeric phase)

#include "fea/FeaLog.h"
#include "fea/FeaModel.h"
#include "fea/FeaSystem.h"
#include "fea/KeywordParser.h"
#include "fea/SparseCholesky.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" void openblas_set_num_threads(int threads);
extern "C" void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alpha,
                       const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
                       const int* ldc);

namespace {

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double PeakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

/// Best dgemm rate (GFlop/s) of a few square products of order n.
double DgemmRate(int n)
{
    std::vector<double> a(static_cast<size_t>(n) * n, 0.5), b(a.size(), 0.25), c(a.size(), 0.0);
    const double one = 1.0, zero = 0.0;
    double best = 1e300;
    for (int r = 0; r < 5; ++r) {
        double t0 = Now();
        dgemm_("N", "T", &n, &n, &n, &one, a.data(), &n, b.data(), &n, &zero, c.data(), &n);
        best = std::min(best, Now() - t0);
    }
    return 2.0 * n * n * static_cast<double>(n) / best * 1e-9;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: factor_bench INPUT [repeats] [--library]\n");
        return 2;
    }
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    qelfea::FeaModel model;
    qelfea::ParseKeywordFile(argv[1], model);
    qelfea::ElementCache cache;
    qelfea::FeaLog log;
    qelfea::FeaSystem sys;
    sys.Build(model, INT_MAX, true, cache, log);
    std::printf("%lld equations, %zu stored entries of A; %s\n", static_cast<long long>(sys.EquationCount()),
                sys.Pattern().rowIndex.size(), qelfea::SparseCholesky::KernelName().c_str());
    // One thread, as the factorisation runs.
    openblas_set_num_threads(1);
    const double dgemm = DgemmRate(1000);
    std::printf("dgemm 1000: %.1f GFlop/s, dgemm 200: %.1f GFlop/s (one thread)\n", dgemm, DgemmRate(200));

    qelfea::SparseCholesky chol;
    if (argc > 3 && std::string(argv[3]) == "--library") chol.SetNumeric(qelfea::SparseCholesky::Numeric::Library);
    std::string err;
    const std::vector<int64_t> groups = sys.EquationNodes();
    double t0 = Now();
    if (!chol.Analyze(sys.Pattern(), &err, &groups)) {
        std::printf("analysis failed: %s\n", err.c_str());
        return 1;
    }
    std::printf("ordering and symbolic: %.3f s\n", Now() - t0);
    for (int r = 0; r < repeats; ++r) {
        int64_t bad = -1;
        t0 = Now();
        if (!chol.Factorize(sys.BaseValues(), bad, &err)) {
            std::printf("factorisation failed: %s\n", err.c_str());
            return 1;
        }
        const double t = Now() - t0;
        const double rate = chol.FactorFlops() / t * 1e-9;
        std::printf("numeric %d: %.3f s, %.3g flops, %.1f GFlop/s (%.0f %% of dgemm), L %.0f MiB\n", r + 1, t,
                    chol.FactorFlops(), rate, 100.0 * rate / dgemm, chol.FactorNonZeros() * 8.0 / 1048576.0);
    }
    const int64_t n = sys.EquationCount();
    for (int nrhs : {1, 2, 4, 8, 16}) {
        std::vector<double> b(static_cast<size_t>(n) * nrhs, 1.0), x(b.size());
        double first = 0.0, best = 1e300;
        for (int r = 0; r < 4; ++r) {
            t0 = Now();
            chol.Solve(b.data(), x.data(), nrhs, &err);
            const double t = Now() - t0;
            if (r == 0) first = t;
            else best = std::min(best, t);
        }
        std::printf("solve of %d columns: first %.3f s, then %.3f s\n", nrhs, first, best);
    }
    std::printf("peak %.0f MiB\n", PeakMiB());
    return 0;
}
