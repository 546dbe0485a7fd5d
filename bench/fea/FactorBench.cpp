// Benchmark of the factorisation alone, on the system of an engine input (such as the raft that
// fea_bench writes): the ordering of the node graph by dissection on the nodes' coordinates (on 1
// and N threads) and by METIS, with the factor's non-zeros of each; ordering, symbolic analysis
// (ours and the library's of the same order, with the factor's non-zeros of both), numeric factorisation (first and repeated, on the same pattern),
// solves of 1 and 16 columns, and the BLAS's dgemm rate measured in the same process.
// With --threads N the numeric phase runs on one thread and on N in turn, repeats times each,
// and the times, their ratio, the largest difference of the two solutions and the analysis's share
// of the numeric phase on each follow (the one analysis timed above, and the least of the fresh
// analyses on N threads), and the BLAS's dgemm rate on N threads beside the numeric phase's.
// Usage: factor_bench INPUT [repeats] [--library | --threads N]   (--library: the library's numeric phase)

#include "fea/FeaLog.h"
#include "fea/FeaModel.h"
#include "fea/FeaSystem.h"
#include "fea/KeywordParser.h"
#include "fea/NodeOrdering.h"
#include "fea/SparseCholesky.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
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

/// Hash of the bits of the values (FNV-1a over their bytes): solutions compared bit for bit across builds.
unsigned long long Bits(const std::vector<double>& x)
{
    unsigned long long h = 0xcbf29ce484222325ull;
    for (const double v : x) {
        unsigned char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        for (const unsigned char c : b) h = (h ^ c) * 0x100000001b3ull;
    }
    return h;
}

/// Best dgemm rate (GFlop/s) of a few square products of order n.
double DgemmRate(int n, int rounds = 5)
{
    std::vector<double> a(static_cast<size_t>(n) * n, 0.5), b(a.size(), 0.25), c(a.size(), 0.0);
    const double one = 1.0, zero = 0.0;
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        double t0 = Now();
        dgemm_("N", "T", &n, &n, &n, &one, a.data(), &n, b.data(), &n, &zero, c.data(), &n);
        best = std::min(best, Now() - t0);
    }
    return 2.0 * n * n * static_cast<double>(n) / best * 1e-9;
}

constexpr const char* kUsage = "usage: factor_bench INPUT [repeats] [--library | --threads N]\n";

int Main(int argc, char** argv)
{
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 2) {
        std::fputs(kUsage, stderr);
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

    std::string err;
    const std::vector<int64_t> groups = sys.EquationNodes();
    const std::vector<double> xyz = sys.NodeCoordinates();
    const int many = argc > 4 && std::string(argv[3]) == "--threads" ? std::max(1, std::atoi(argv[4])) : 0;
    double leastAnalysis = 0.0;   // least ordering + symbolic of the fresh analyses on N threads
    {
        // Both orderings of the node graph, fresh each time (no kept analysis): the dissection on
        // the coordinates on 1 and N threads and METIS, least time of the repeats, and their fill.
        struct Way {
            const char* name;
            bool coordinates;
            int threads;
            double ordering = 1e300, symbolic = 1e300, both = 1e300, lnz = 0.0;
        };
        std::vector<Way> ways = {{"dissection", true, 1}, {"METIS", false, 1}};
        if (many > 1) ways.insert(ways.begin() + 1, Way{"dissection", true, many});
        for (int r = 0; r < repeats; ++r)
            for (Way& w : ways) {
                qelfea::SparseCholesky::ForgetAnalyses();
                qelfea::SparseCholesky one;
                one.SetThreads(w.threads);
                if (w.coordinates) one.SetNodeCoordinates(xyz);
                if (!one.Analyze(sys.Pattern(), &err, &groups)) {
                    std::printf("analysis failed: %s\n", err.c_str());
                    return 1;
                }
                w.ordering = std::min(w.ordering, one.OrderingSeconds());
                w.symbolic = std::min(w.symbolic, one.SymbolicSeconds());
                w.both = std::min(w.both, one.OrderingSeconds() + one.SymbolicSeconds());
                w.lnz = one.FactorNonZeros();
            }
        int64_t nodes = 0;
        for (size_t e = 0; e < groups.size(); ++e) nodes += e == 0 || groups[e] != groups[e - 1];
        if (nodes < qelfea::kDissectionFrom)
            std::printf("node graph of %lld nodes, fewer than the dissection's %d: METIS orders it either way\n",
                        static_cast<long long>(nodes), qelfea::kDissectionFrom);
        for (const Way& w : ways)
            std::printf("ordering by %s on %d thread(s): %.3f s, symbolic %.3f s; L %.0f non-zeros (%.4f of METIS's)\n",
                        w.name, w.threads, w.ordering, w.symbolic, w.lnz, w.lnz / ways.back().lnz);
        if (many > 1) leastAnalysis = ways[1].both;
        qelfea::SparseCholesky::ForgetAnalyses();
    }

    qelfea::SparseCholesky chol;
    if (argc > 3 && std::string(argv[3]) == "--library") chol.SetNumeric(qelfea::SparseCholesky::Numeric::Library);
    chol.SetNodeCoordinates(xyz);
    if (many > 0) chol.SetThreads(many);
    double t0 = Now();
    if (!chol.Analyze(sys.Pattern(), &err, &groups)) {
        std::printf("analysis failed: %s\n", err.c_str());
        return 1;
    }
    const double analysis = Now() - t0;
    std::printf("ordering %.3f s, symbolic %.3f s (together %.3f s); L %.0f non-zeros\n", chol.OrderingSeconds(),
                chol.SymbolicSeconds(), analysis, chol.FactorNonZeros());
    {
        // The library's symbolic analysis of the same order, for its time and fill.
        qelfea::SparseCholesky lib;
        lib.SetSymbolic(qelfea::SparseCholesky::Symbolic::Library);
        lib.SetNodeCoordinates(xyz);
        if (many > 0) lib.SetThreads(many);
        lib.Analyze(sys.Pattern(), &err, &groups);
        const bool same = lib.FactorNonZeros() == chol.FactorNonZeros() && lib.SupernodeCount() == chol.SupernodeCount() &&
                          lib.StoredValues() == chol.StoredValues();
        std::printf("library symbolic of the same order: %.3f s; L %.0f non-zeros, %lld supernodes, %.0f stored values "
                    "(ours %lld, %.0f: %s)\n",
                    lib.SymbolicSeconds(), lib.FactorNonZeros(), static_cast<long long>(lib.SupernodeCount()),
                    lib.StoredValues(), static_cast<long long>(chol.SupernodeCount()), chol.StoredValues(),
                    same ? "the same" : "they differ");
    }
    {
        // The same pattern again: the kept analysis.
        qelfea::SparseCholesky again;
        again.SetNodeCoordinates(xyz);
        t0 = Now();
        again.Analyze(sys.Pattern(), &err, &groups);
        std::printf("ordering and symbolic of the same pattern again: %.3f s\n", Now() - t0);
    }
    if (many > 0) {
        double load[1] = {0.0};
        if (getloadavg(load, 1) == 1) std::printf("load average %.1f\n", load[0]);
        const int64_t n = sys.EquationCount();
        std::vector<double> b(static_cast<size_t>(n)), x[2];
        for (int64_t e = 0; e < n; ++e) b[static_cast<size_t>(e)] = 1.0 + static_cast<double>(e % 7);
        double best[2] = {1e300, 1e300};
        for (int r = 0; r < repeats; ++r)
            for (int k = 0; k < 2; ++k) {
                chol.SetThreads(k == 0 ? 1 : many);
                int64_t bad = -1;
                t0 = Now();
                if (!chol.Factorize(sys.BaseValues(), bad, &err)) {
                    std::printf("factorisation failed: %s\n", err.c_str());
                    return 1;
                }
                const double t = Now() - t0;
                best[k] = std::min(best[k], t);
                std::printf("numeric, %d thread(s): %.3f s, %.1f GFlop/s\n", k == 0 ? 1 : many, t,
                            chol.FactorFlops() / t * 1e-9);
                x[k].resize(b.size());
                chol.Solve(b.data(), x[k].data(), 1, &err);
            }
        // The BLAS's own dgemm on as many threads: of the order of the top supernode's block (some
        // 3 × 300 equations of a separator at 300²) and a large one; then one thread again.
        openblas_set_num_threads(many);
        const double near = DgemmRate(1000, repeats + 2), large = DgemmRate(4000, repeats);
        openblas_set_num_threads(1);
        const double rate = chol.FactorFlops() / best[1] * 1e-9;
        std::printf("dgemm on %d threads: 1000 %.1f GFlop/s, 4000 %.1f GFlop/s; numeric on %d threads %.1f GFlop/s, "
                    "%.0f %% of dgemm 1000, %.0f %% of dgemm 4000\n",
                    many, near, large, many, rate, 100.0 * rate / near, 100.0 * rate / large);
        double diff = 0.0, scale = 0.0;
        for (size_t e = 0; e < b.size(); ++e) {
            diff = std::max(diff, std::fabs(x[0][e] - x[1][e]));
            scale = std::max(scale, std::fabs(x[0][e]));
        }
        std::printf("best of %d: 1 thread %.3f s, %d threads %.3f s, speed-up %.2f; solutions differ by %.2g of the largest\n",
                    repeats, best[0], many, best[1], best[0] / best[1], scale > 0.0 ? diff / scale : diff);
        std::printf("solution bits: 1 thread %016llx, %d threads %016llx; factor's values %.0f (%.0f MiB)\n", Bits(x[0]), many,
                    Bits(x[1]), chol.StoredValues(), chol.StoredValues() * 8.0 / 1048576.0);
        std::printf("ordering + symbolic %.3f s: %.2f of the numeric phase on 1 thread, %.2f on %d threads\n", analysis,
                    analysis / best[0], analysis / best[1], many);
        if (many > 1)
            std::printf("least ordering + symbolic of %d fresh analyses on %d threads %.3f s: %.2f of the numeric phase on %d threads\n",
                        repeats, many, leastAnalysis, leastAnalysis / best[1], many);
        return 0;
    }
    for (int r = 0; r < repeats; ++r) {
        int64_t bad = -1;
        t0 = Now();
        if (!chol.Factorize(sys.BaseValues(), bad, &err)) {
            std::printf("factorisation failed: %s\n", err.c_str());
            return 1;
        }
        const double t = Now() - t0;
        const double rate = chol.FactorFlops() / t * 1e-9;
        std::printf("numeric %d: %.3f s, %.3g flops, %.1f GFlop/s (%.0f %% of one thread's dgemm 1000), L %.0f MiB\n", r + 1, t,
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
        std::printf("solve of %d columns: first %.3f s, then %.3f s; solution bits %016llx\n", nrhs, first, best, Bits(x));
    }
    std::printf("factor's values %.0f (%.0f MiB); peak %.0f MiB\n", chol.StoredValues(), chol.StoredValues() * 8.0 / 1048576.0,
                PeakMiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "factor_bench: %s\n", e.what());
        return 1;
    }
}
