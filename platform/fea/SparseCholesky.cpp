#include "SparseCholesky.h"

#include "BlasBuffers.h"
#include "NodeOrdering.h"
#include "PackedBytes.h"

#include <suitesparse/cholmod.h>
#include <metis.h>
#include <zstd.h>

#include <dlfcn.h>
#include <malloc.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <type_traits>
#include <unordered_map>

#include "winapi/Threads.h"

namespace qelfea {

int64_t SymmetricPattern::Find(int64_t row, int64_t col) const
{
    const int64_t* b = rowIndex.data() + colStart[col];
    const int64_t* e = rowIndex.data() + colStart[col + 1];
    const int64_t* p = std::lower_bound(b, e, row);
    return (p != e && *p == row) ? static_cast<int64_t>(p - rowIndex.data()) : -1;
}

void SymmetricPattern::Multiply(const double* values, const double* x, double* y) const
{
    std::fill(y, y + n, 0.0);
    for (int64_t j = 0; j < n; ++j) {
        const double xj = x[j];
        double sum = 0.0;
        for (int64_t p = colStart[j]; p < colStart[j + 1]; ++p) {
            const int64_t i = rowIndex[p];
            const double a = values[p];
            if (i == j) {
                sum += a * xj;
            } else {
                y[i] += a * xj;
                sum += a * x[i];
            }
        }
        y[j] += sum;
    }
}

// OpenBLAS (linked ahead of the reference BLAS that CHOLMOD names) serves the dense kernels.
extern "C" void openblas_set_num_threads(int threads);
extern "C" int openblas_get_num_threads(void);
extern "C" int blas_thread_shutdown_(void);
extern "C" char* openblas_get_corename();
extern "C" void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
                       const double* a, const int* lda, const double* beta, double* c, const int* ldc);
extern "C" void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alpha,
                       const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
                       const int* ldc);
extern "C" void dtrsm_(const char* side, const char* uplo, const char* ta, const char* diag, const int* m,
                       const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb);
extern "C" void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

/// CHOLMOD's large blocks (the factor above all): the numeric phase touches every page of the
/// factor, and fresh pages cost as much as the arithmetic, so a freed large block is kept for the
/// next request it can serve (the partial analysis factorises into the memory of the full one)
/// until ReleaseKeptMemory. Ordinary pages: asking for transparent huge pages made the kernel
/// compact memory at every fault of a block (several times the cost of the arithmetic on a
/// machine whose memory the file cache fills).
constexpr size_t kHuge = size_t{2} << 20;
constexpr size_t kLarge = 4 * kHuge;

struct LargeBlocks {
    std::mutex lock;
    std::unordered_map<void*, size_t> sizes;    // every large block handed out
    void* kept = nullptr;
    size_t keptSize = 0;
    void* reused = nullptr;     // the kept block last handed out again, while it is out
};

LargeBlocks& Blocks()
{
    static LargeBlocks blocks;
    return blocks;
}

/// Set on a thread while it allocates the analysis's arrays: they are ordinary blocks, so that
/// the kept block waits for the factor's values (freeing it costs as much as the analysis's
/// passes).
thread_local bool t_ordinaryBlocks = false;
/// Set on a thread that hands the blocks it would free to the caller (to be freed off the
/// critical path).
thread_local std::vector<void*>* t_evicted = nullptr;

class OrdinaryBlocks {
public:
    OrdinaryBlocks() : m_saved(t_ordinaryBlocks) { t_ordinaryBlocks = true; }
    ~OrdinaryBlocks() { t_ordinaryBlocks = m_saved; }
    OrdinaryBlocks(const OrdinaryBlocks&) = delete;
    OrdinaryBlocks& operator=(const OrdinaryBlocks&) = delete;

private:
    bool m_saved;
};

class EvictInto {
public:
    explicit EvictInto(std::vector<void*>& into) : m_saved(t_evicted) { t_evicted = &into; }
    ~EvictInto() { t_evicted = m_saved; }
    EvictInto(const EvictInto&) = delete;
    EvictInto& operator=(const EvictInto&) = delete;

private:
    std::vector<void*>* m_saved;
};

void* LargePageMalloc(size_t size)
{
    if (size < kLarge || t_ordinaryBlocks) return std::malloc(size);
    LargeBlocks& b = Blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    if (b.kept && b.keptSize >= size && b.keptSize / 2 <= size) {
        void* p = b.kept;
        b.kept = nullptr;
        b.sizes[p] = b.keptSize;
        b.reused = p;
        return p;
    }
    if (b.kept) {   // a block that does not fit is not kept beside a new one
        if (t_evicted) {
            try {
                t_evicted->push_back(b.kept);
            } catch (const std::bad_alloc&) {
                std::free(b.kept);
            }
        } else {
            std::free(b.kept);
        }
        b.kept = nullptr;
    }
    void* p = nullptr;
    if (posix_memalign(&p, kHuge, size) != 0) return nullptr;
    b.sizes[p] = size;
    b.reused = nullptr;
    return p;
}

/// Whether p is a kept block handed out again (its pages are in: a factor's values touched them).
bool ReusedBlock(const void* p)
{
    LargeBlocks& b = Blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    return p && b.reused == p;
}

void LargePageFree(void* p)
{
    if (!p) return;
    LargeBlocks& b = Blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    auto it = b.sizes.find(p);
    if (it == b.sizes.end()) {
        std::free(p);
        return;
    }
    const size_t size = it->second;
    b.sizes.erase(it);
    if (b.reused == p) b.reused = nullptr;
    if (size >= b.keptSize) {
        std::free(b.kept);
        b.kept = p;
        b.keptSize = size;
    } else {
        std::free(p);
    }
}

void* LargePageRealloc(void* p, size_t size)
{
    if (!p) return LargePageMalloc(size);
    size_t old = 0;
    {
        LargeBlocks& b = Blocks();
        std::lock_guard<std::mutex> guard(b.lock);
        auto it = b.sizes.find(p);
        if (it != b.sizes.end()) old = it->second;
    }
    if (old == 0) return std::realloc(p, size);   // not one of the large blocks
    void* q = LargePageMalloc(size);
    if (!q) return nullptr;
    std::memcpy(q, p, std::min(old, size));
    LargePageFree(p);
    return q;
}

/// One BLAS thread and its pool stopped (setting the count starts the pool again when it is stopped,
/// so only when it is not one already).
void OneBlasThread()
{
    if (openblas_get_num_threads() == 1) return;
    openblas_set_num_threads(1);
    blas_thread_shutdown_();
}

/// Process-wide set-up of the numeric libraries, once: one BLAS thread (the factorisation runs
/// on the calling thread, beside the host's own work) and the large-page allocator.
///
/// The BLAS's pool, started as the BLAS loaded, is stopped here, at the engine's first use, and never
/// while a library loads: its threads take the loader's lock as they start, so joining them under it
/// (in a static initialiser of a library another program opens) would never end.
///
/// The library's allocator is one for the process: a program that holds this code and loads the
/// engine library holds two copies of it. The first copy at work installs its allocator; the other
/// leaves it (its kept block would not be the one the factor memory goes to), and the installer's
/// unload puts the library's own back, so that no call goes into unloaded code.
void SetUpLibraries()
{
    static const bool done = [] {
        OneBlasThread();
        return true;
    }();
    (void)done;
    static std::mutex installing;
    std::lock_guard<std::mutex> guard(installing);
    if (SuiteSparse_config.malloc_func != nullptr && SuiteSparse_config.malloc_func != &std::malloc) return;
    SuiteSparse_config.malloc_func = LargePageMalloc;
    SuiteSparse_config.realloc_func = LargePageRealloc;
    SuiteSparse_config.free_func = LargePageFree;
}

struct UninstallAtUnload {
    ~UninstallAtUnload()
    {
        if (SuiteSparse_config.malloc_func != LargePageMalloc) return;
        SuiteSparse_config.malloc_func = &std::malloc;
        SuiteSparse_config.realloc_func = &std::realloc;
        SuiteSparse_config.free_func = &std::free;
    }
} g_uninstallAtUnload;

/// Keeps the library's parallel regions inactive while it works: the factorisation runs on the
/// calling thread alone (its small parallel loops would only spin against the host's work).
class SerialRegion {
public:
    SerialRegion()
    {
        using GetFn = int (*)();
        auto get = reinterpret_cast<GetFn>(dlsym(RTLD_DEFAULT, "omp_get_max_active_levels"));
        m_set = reinterpret_cast<SetFn>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
        if (get && m_set) {
            m_saved = get();
            m_set(0);
        } else {
            m_set = nullptr;
        }
    }
    ~SerialRegion()
    {
        if (m_set) m_set(m_saved);
    }
    SerialRegion(const SerialRegion&) = delete;
    SerialRegion& operator=(const SerialRegion&) = delete;

private:
    using SetFn = void (*)(int);
    SetFn m_set = nullptr;
    int m_saved = 0;
};

/// Threads for the work that memory bounds (touching, solving): the process's threads, at most
/// four (more add little bandwidth).
int WorkerThreads(int threads = 0)
{
    return std::clamp(threads > 0 ? threads : ProcessThreadCount(), 1, 4);
}

/// Threads for the solves' shares of columns: the process's, at most eight.
int SolveThreads(int threads)
{
    return std::clamp(threads > 0 ? threads : ProcessThreadCount(), 1, 8);
}

/// Threads for the analysis's passes over A's entries: the process's, at most eight.
int AnalysisThreads(int threads)
{
    return std::clamp(threads > 0 ? threads : ProcessThreadCount(), 1, 8);
}

/// Runs work(0 .. count-1), each on a thread of its own while threads can be had (else in
/// turn here); an exception of any is thrown here once all are done.
template <class F>
void RunSideBySide(int count, const F& work)
{
    std::vector<std::exception_ptr> failed(static_cast<size_t>(std::max(count, 0)));
    auto guarded = [&](int i) {
        try {
            work(i);
        } catch (...) {
            failed[static_cast<size_t>(i)] = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < count; ++i) {
        try {
            pool.emplace_back(guarded, i);
        } catch (const std::system_error&) {
            guarded(i);
        }
    }
    if (count > 0) guarded(0);
    for (std::thread& t : pool) t.join();
    for (const std::exception_ptr& e : failed)
        if (e) std::rethrow_exception(e);
}

/// Threads kept for the numeric phase and the solves: the BLAS keeps a work buffer per thread
/// that calls it, which fresh threads would allocate (and fault in) at every call.
class WorkerPool {
public:
    static WorkerPool& Get()
    {
        static WorkerPool* pool = new WorkerPool;   // its threads wait to the process's end
        return *pool;
    }

    /// As RunSideBySide: work(0 .. count-1), this thread taking part; while another run holds the
    /// pool, on threads of its own. A run of one item is done here and leaves the pool to others.
    template <class F>
    void Run(int count, const F& work)
    {
        if (count < 2) {
            RunSideBySide(count, work);
            return;
        }
        std::vector<std::exception_ptr> failed(static_cast<size_t>(count));
        std::atomic<int> next{0};
        const std::function<void()> job = [&] {
            for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
                try {
                    work(i);
                } catch (...) {
                    failed[static_cast<size_t>(i)] = std::current_exception();
                }
            }
        };
        if (!m_team.Run(count, job)) {
            RunSideBySide(count, work);
            return;
        }
        for (const std::exception_ptr& e : failed)
            if (e) std::rethrow_exception(e);
    }

private:
    // The analysis's passes follow each other closely: an idle thread watches 50 µs for the next
    // (its wake-up takes some 50 µs on a machine whose idle processors wake slowly).
    ThreadTeam m_team{50};
};

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

/// Zeroes x[0, count). Pages wholly inside it and none of them in memory (fresh from the kernel)
/// are dropped and faulted in by the kernel in one call, about half the cost of touching them
/// page by page; pages in memory are cleared in place.
void ZeroPages(double* x, size_t count)
{
    static const uintptr_t page = sysconf(_SC_PAGESIZE) > 0 ? static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)) : 4096;
    const uintptr_t b = reinterpret_cast<uintptr_t>(x), e = b + count * sizeof(double);
    const uintptr_t pb = (b + page - 1) / page * page, pe = e / page * page;
    if (pb >= pe || (pe - pb) / page < 16) {
        std::memset(x, 0, count * sizeof(double));
        return;
    }
    unsigned char in[1024];
    bool fresh = true;
    for (uintptr_t q = pb; q < pe && fresh; q += sizeof in * page) {
        const size_t pages = std::min<size_t>(sizeof in, (pe - q) / page);
        if (::mincore(reinterpret_cast<void*>(q), pages * page, in) != 0) fresh = false;
        for (size_t k = 0; k < pages && fresh; ++k) fresh = (in[k] & 1) == 0;
    }
    void* whole = reinterpret_cast<void*>(pb);
    if (!fresh || ::madvise(whole, pe - pb, MADV_DONTNEED) != 0 || ::madvise(whole, pe - pb, MADV_POPULATE_WRITE) != 0) {
        std::memset(x, 0, count * sizeof(double));
        return;
    }
    std::memset(x, 0, pb - b);
    std::memset(reinterpret_cast<void*>(pe), 0, e - pe);
}

/// An array zeroed in chunks that any thread may take: the threads that start it and those that
/// join in later share what is left.
class ChunkedZero {
public:
    ChunkedZero(double* x, size_t count) : ChunkedZero(x, {{0, count}}) {}
    /// The ranges [b, e) of x alone, ascending.
    ChunkedZero(double* x, const std::vector<std::pair<size_t, size_t>>& ranges) : m_x(x)
    {
        for (const auto& [b, e] : ranges)
            for (size_t at = b; at < e; at += kClearChunk) m_chunks.emplace_back(at, std::min(e, at + kClearChunk));
    }
    /// Zeroes chunks until none is left.
    void Help()
    {
        for (size_t c; (c = m_next.fetch_add(1, std::memory_order_relaxed)) < Chunks();)
            ZeroPages(m_x + m_chunks[c].first, m_chunks[c].second - m_chunks[c].first);
    }
    /// No chunk is taken from now on (the array is not wanted any more).
    void Stop() { m_next.store(Chunks(), std::memory_order_relaxed); }
    size_t Chunks() const { return m_chunks.size(); }
    /// Set once the threads that start it may be joined.
    std::atomic<bool> started{false};

private:
    static constexpr size_t kClearChunk = (size_t{4} << 20) / sizeof(double);
    double* m_x;
    std::vector<std::pair<size_t, size_t>> m_chunks;
    std::atomic<size_t> m_next{0};
};

/// Zeroes a large array with a few threads: on fresh memory the work is the kernel's page faults
/// (and huge-page compaction), which run side by side.
void ZeroLarge(double* x, size_t count)
{
    const size_t bytes = count * sizeof(double);
    const size_t threads = std::min<size_t>(static_cast<size_t>(WorkerThreads()), bytes / (size_t{32} << 20));
    if (threads < 2) {
        ZeroPages(x, count);
        return;
    }
    const size_t chunk = (count + threads - 1) / threads;
    RunSideBySide(static_cast<int>(threads), [&](int t) {
        const size_t b = std::min(count, static_cast<size_t>(t) * chunk), e = std::min(count, b + chunk);
        ZeroPages(x + b, e - b);
    });
}

}  // namespace

/// Graph of the nodes of a pattern whose equations come in groups (a node's unknowns, contiguous):
/// symmetric adjacency without self loops (rows sorted), the equations of every node and the first
/// of each. blockFull: every column of a node holds all equations of the same coupled nodes, and
/// its own node's up to the diagonal; the factor's structure is then the node factor's, expanded.
struct NodeGraph {
    idx_t nodes = 0;
    /// Filled wholly by passes side by side, which bring in their pages.
    using Filled = std::vector<idx_t, UnmadeItems<idx_t>>;
    std::vector<idx_t> xadj, weight;
    Filled adjncy;
    std::vector<int64_t> first;     // per node, + 1
    Filled groupOf;                 // per equation, its node
    bool blockFull = false;
};

/// Whether every column of groups [v0, v1) holds whole groups below it and its own group up to the
/// diagonal, all columns of a group the same groups; stops early once stop is set.
bool GroupsBlockFull(const SymmetricPattern& a, const std::vector<int64_t>& first, const NodeGraph::Filled& groupOf,
                     size_t v0, size_t v1, const std::atomic<bool>& stop)
{
    const int64_t* rows = a.rowIndex.data();
    for (size_t v = v0; v < v1; ++v) {
        if ((v & 255) == 0 && stop.load(std::memory_order_relaxed)) return false;
        const int64_t f = first[v], l = first[v + 1];
        const int64_t* r0 = rows + a.colStart[f];
        const int64_t len0 = a.colStart[f + 1] - a.colStart[f];
        if (len0 < 1 || r0[len0 - 1] != f) return false;
        for (int64_t p = 0; p < len0 - 1;) {
            const idx_t h = groupOf[r0[p]];
            const int64_t w = first[h + 1] - first[h];
            if (r0[p] != first[h] || p + w > len0 - 1 || r0[p + w - 1] != first[h + 1] - 1) return false;
            p += w;
        }
        for (int64_t j = f + 1; j < l; ++j) {
            const int64_t* r = rows + a.colStart[j];
            if (a.colStart[j + 1] - a.colStart[j] != len0 + (j - f)) return false;
            if (!std::equal(r0, r0 + len0 - 1, r)) return false;
            for (int64_t q = f; q <= j; ++q)
                if (r[len0 - 1 + (q - f)] != q) return false;
        }
    }
    return true;
}

/// The node graph of the pattern; false when there are fewer than two groups. Its passes run over
/// ranges of equations or of groups on parts threads; the graph does not depend on them. given, when
/// of the groups' size, is the graph of a pattern made of whole node blocks (SetNodeAdjacency), taken
/// as it is.
bool BuildNodeGraph(const SymmetricPattern& a, std::span<const int64_t> group, int parts, NodeGraph& out,
                    NodeAdjacency&& given)
{
    const int64_t n = a.n;
    // With the graph given, what is left are light passes over the equations: on this thread, where
    // passes on the pool would wait for threads that the assembly beside the analysis keeps busy.
    if (!given.empty()) parts = 1;
    auto range = [&](int64_t size, int t) {
        return std::pair<int64_t, int64_t>{size * t / parts, size * (t + 1) / parts};
    };
    // The groups' numbering given with the graph, of the graph's and the pattern's sizes, is taken.
    if (!given.empty() && given.first.size() == given.xadj.size() && given.weight.size() + 1 == given.xadj.size() &&
        given.groupOf.size() == static_cast<size_t>(n) && given.first.back() == n && given.xadj[0] == 0 &&
        given.adjncy.size() == static_cast<size_t>(given.xadj.back())) {
        const idx_t g = static_cast<idx_t>(given.weight.size());
        out.nodes = g;
        if (g < 2) return false;
        out.blockFull = true;
        out.first = std::move(given.first);
        out.groupOf = std::move(given.groupOf);
        out.weight = std::move(given.weight);
        out.xadj = std::move(given.xadj);
        out.adjncy = std::move(given.adjncy);
        return true;
    }
    // Groups numbered in equation ranges: each range counts the groups starting in it, then numbers them.
    std::vector<int64_t> starts(static_cast<size_t>(parts) + 1, 0);
    WorkerPool::Get().Run(parts, [&](int t) {
        const auto [e0, e1] = range(n, t);
        int64_t c = 0;
        for (int64_t e = e0; e < e1; ++e) c += e == 0 || group[e] != group[e - 1];
        starts[t + 1] = c;
    });
    for (int t = 0; t < parts; ++t) starts[t + 1] += starts[t];
    const int64_t g64 = starts[parts];
    std::vector<int64_t>& first = out.first;
    first.assign(static_cast<size_t>(g64) + 1, n);
    NodeGraph::Filled& groupOf = out.groupOf;
    groupOf.resize(static_cast<size_t>(n));
    WorkerPool::Get().Run(parts, [&](int t) {
        const auto [e0, e1] = range(n, t);
        int64_t v = starts[t] - 1;   // a group begun in the range before
        for (int64_t e = e0; e < e1; ++e) {
            if (e == 0 || group[e] != group[e - 1]) first[++v] = e;
            groupOf[e] = static_cast<idx_t>(v);
        }
    });
    const idx_t g = static_cast<idx_t>(g64);
    out.nodes = g;
    if (g < 2) return false;
    if (given.xadj.size() == static_cast<size_t>(g) + 1 && given.xadj[0] == 0 &&
        given.adjncy.size() == static_cast<size_t>(given.xadj[g])) {
        out.blockFull = true;
        out.xadj = std::move(given.xadj);
        out.adjncy = std::move(given.adjncy);
        out.weight.resize(static_cast<size_t>(g));
        WorkerPool::Get().Run(parts, [&](int t) {
            const auto [v0, v1] = range(g, t);
            for (int64_t v = v0; v < v1; ++v) out.weight[v] = static_cast<idx_t>(first[v + 1] - first[v]);
        });
        return true;
    }
    {
        std::atomic<bool> broken{false};
        WorkerPool::Get().Run(parts, [&](int t) {
            const auto [v0, v1] = range(g, t);
            if (!GroupsBlockFull(a, first, groupOf, static_cast<size_t>(v0), static_cast<size_t>(v1), broken))
                broken.store(true, std::memory_order_relaxed);
        });
        out.blockFull = !broken.load();
    }
    // Symmetric node adjacency without self loops, in compressed rows: count both directions of
    // every stored entry, fill, then sort each row and drop repeats. A block-full group's columns
    // all hold the groups of its first, which alone is walked then.
    auto columns = [&](idx_t v) {
        return std::pair<int64_t, int64_t>{first[v], out.blockFull ? first[v] + 1 : first[v + 1]};
    };
    auto eachEdge = [&](idx_t v, auto&& edge) {
        const auto [j0, j1] = columns(v);
        for (int64_t j = j0; j < j1; ++j) {
            idx_t last = v;                     // rows are sorted: one entry per group and column
            for (int64_t p = a.colStart[j]; p < a.colStart[j + 1]; ++p) {
                const idx_t gi = groupOf[a.rowIndex[p]];
                if (gi == v || gi == last) continue;
                last = gi;
                edge(gi);
            }
        }
    };
    std::vector<idx_t>& xadj = out.xadj;
    NodeGraph::Filled& adjncy = out.adjncy;
    xadj.assign(static_cast<size_t>(g) + 1, 0);
    out.weight.resize(static_cast<size_t>(g));
    WorkerPool::Get().Run(parts, [&](int t) {
        const auto [v0, v1] = range(g, t);
        for (idx_t v = static_cast<idx_t>(v0); v < v1; ++v) {
            idx_t own = 0;
            eachEdge(v, [&](idx_t gi) {
                std::atomic_ref<idx_t>(xadj[gi + 1]).fetch_add(1, std::memory_order_relaxed);
                ++own;
            });
            std::atomic_ref<idx_t>(xadj[v + 1]).fetch_add(own, std::memory_order_relaxed);
            out.weight[v] = static_cast<idx_t>(first[v + 1] - first[v]);
        }
    });
    for (idx_t v = 0; v < g; ++v) xadj[v + 1] += xadj[v];
    adjncy.resize(static_cast<size_t>(xadj[g]));
    {
        std::vector<idx_t> fill(xadj.begin(), xadj.end() - 1);
        WorkerPool::Get().Run(parts, [&](int t) {
            const auto [v0, v1] = range(g, t);
            for (idx_t v = static_cast<idx_t>(v0); v < v1; ++v)
                eachEdge(v, [&](idx_t gi) {
                    adjncy[std::atomic_ref<idx_t>(fill[gi]).fetch_add(1, std::memory_order_relaxed)] = v;
                    adjncy[std::atomic_ref<idx_t>(fill[v]).fetch_add(1, std::memory_order_relaxed)] = gi;
                });
        });
    }
    // Each row sorted with its repeats dropped; kept lengths, then rows moved up where any were.
    std::vector<idx_t> kept(static_cast<size_t>(g) + 1, 0);
    WorkerPool::Get().Run(parts, [&](int t) {
        const auto [v0, v1] = range(g, t);
        for (idx_t v = static_cast<idx_t>(v0); v < v1; ++v) {
            idx_t* b = adjncy.data() + xadj[v];
            idx_t* e = adjncy.data() + xadj[v + 1];
            std::sort(b, e);
            kept[v + 1] = static_cast<idx_t>(std::unique(b, e) - b);
        }
    });
    for (idx_t v = 0; v < g; ++v) kept[v + 1] += kept[v];
    if (kept[g] != xadj[g]) {
        NodeGraph::Filled packed;
        packed.resize(static_cast<size_t>(kept[g]));
        WorkerPool::Get().Run(parts, [&](int t) {
            const auto [v0, v1] = range(g, t);
            for (idx_t v = static_cast<idx_t>(v0); v < v1; ++v)
                std::copy_n(adjncy.data() + xadj[v], kept[v + 1] - kept[v], packed.data() + kept[v]);
        });
        adjncy = std::move(packed);
        xadj = std::move(kept);
    }
    return true;
}

/// Nested-dissection order of the node graph (position -> node): on the nodes' coordinates (xyz by
/// group number) where they are given, the graph is not small and suits them (parts then gets the
/// positions of the parts the dissection ordered apart), else by METIS; empty when METIS fails.
std::vector<idx_t> NodeOrder(NodeGraph& graph, std::span<const int64_t> groups, std::span<const double> xyz,
                             int threads, std::vector<std::pair<int32_t, int32_t>>& parts)
{
    parts.clear();
    static_assert(sizeof(idx_t) == sizeof(int32_t), "the node graph's numbers are 32-bit");
    const idx_t g = graph.nodes;
    if (!xyz.empty() && g >= kDissectionFrom) {
        // In ranges side by side, which bring in the pages of at (all of it written unless a node
        // has no coordinates, when it is not used).
        std::vector<double, UnmadeItems<double>> at;
        at.resize(3 * static_cast<size_t>(g));
        std::atomic<bool> all{true};
        const int ranges = g < (idx_t{1} << 14) ? 1 : AnalysisThreads(threads);
        WorkerPool::Get().Run(ranges, [&](int t) {
            for (idx_t v = static_cast<idx_t>(int64_t{g} * t / ranges), end = static_cast<idx_t>(int64_t{g} * (t + 1) / ranges);
                 v < end; ++v) {
                const int64_t node = groups[graph.first[v]];
                if (node < 0 || 3 * static_cast<size_t>(node) + 2 >= xyz.size()) {
                    all.store(false, std::memory_order_relaxed);
                    return;
                }
                std::copy_n(xyz.data() + 3 * node, 3, at.data() + 3 * static_cast<size_t>(v));
            }
        });
        if (all.load()) {
            const OrderingGraph view{g, graph.xadj.data(), graph.adjncy.data(), graph.weight.data()};
            std::vector<int32_t> order = CoordinateDissection(view, at.data(), threads, &parts);
            if (!order.empty()) return order;
        }
    }
    std::vector<idx_t> perm(static_cast<size_t>(g)), iperm(static_cast<size_t>(g));
    idx_t options[METIS_NOPTIONS];
    METIS_SetDefaultOptions(options);
    idx_t nv = g;
    if (METIS_NodeND(&nv, graph.xadj.data(), graph.adjncy.data(), graph.weight.data(), options, perm.data(),
                     iperm.data()) != METIS_OK)
        return {};
    return perm;
}

/// The node order expanded to equations.
std::vector<int64_t> ExpandOrder(const NodeGraph& graph, const std::vector<idx_t>& order)
{
    std::vector<int64_t> out;
    out.reserve(static_cast<size_t>(graph.first.back()));
    for (idx_t v : order)
        for (int64_t e = graph.first[v]; e < graph.first[v + 1]; ++e) out.push_back(e);
    return out;
}

/// An array of plain values left unset when made: the pass that fills it touches its pages,
/// side by side.
template <class T>
class UnsetArray {
public:
    void Reset(size_t size)
    {
        m_data.reset();
        m_data.reset(new T[size]);
        m_size = size;
    }
    size_t size() const { return m_size; }
    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }

private:
    std::unique_ptr<T[]> m_data;
    size_t m_size = 0;
};

/// Whether the ranges are ascending, apart and within [0, m).
bool PartsInOrder(const std::vector<std::pair<int32_t, int32_t>>& ranges, int64_t m)
{
    int64_t end = 0;
    for (const auto& [b, e] : ranges) {
        if (b < end || e <= b || e > m) return false;
        end = e;
    }
    return true;
}

/// The k of [0, count) for which keep(k) holds, ascending, and count after them: ranges side by
/// side, each counting its own, then writing them after the ranges before it.
template <class F>
std::vector<int64_t> Positions(int64_t count, int parts, const F& keep)
{
    std::vector<int64_t> start(static_cast<size_t>(parts) + 1, 0);
    WorkerPool::Get().Run(parts, [&](int t) {
        int64_t c = 0;
        for (int64_t k = count * t / parts, end = count * (t + 1) / parts; k < end; ++k) c += keep(k) ? 1 : 0;
        start[t + 1] = c;
    });
    for (int t = 0; t < parts; ++t) start[t + 1] += start[t];
    std::vector<int64_t> out(static_cast<size_t>(start[parts]) + 1, count);
    WorkerPool::Get().Run(parts, [&](int t) {
        int64_t at = start[t];
        for (int64_t k = count * t / parts, end = count * (t + 1) / parts; k < end; ++k)
            if (keep(k)) out[at++] = k;
    });
    return out;
}

/// Supernodal symbolic factor of a block-full pattern in the given node order, worked on the node
/// graph and expanded to equations: the factor the library's analysis makes of the expanded order
/// (its weighted postorder, fundamental supernodes and relaxed amalgamation, all counted in
/// equations), at a fraction of its cost; its independent passes on the given threads. apart: the
/// positions of parts whose nodes have no neighbour placed before them outside them, as the
/// dissection gives them (may be empty). Sets common's lnz and fl as the library does; null when
/// out of memory.
cholmod_factor* NodeSymbolic(const NodeGraph& graph, const std::vector<idx_t>& order,
                             const std::vector<std::pair<int32_t, int32_t>>& apart, int threads, cholmod_common* common)
{
    const int64_t m = graph.nodes, n = graph.first.back();
    const idx_t* xadj = graph.xadj.data();
    const idx_t* adj = graph.adjncy.data();
    std::vector<int64_t> pos(static_cast<size_t>(m));
    for (int64_t k = 0; k < m; ++k) pos[order[k]] = k;
    // Elimination tree of the ordered node graph (path-compressed ancestors). A part's nodes reach
    // only nodes of the part before them: the parts side by side, then the other nodes in turn (all
    // before each of them are done by then, and a walk from a part stays below its end). The tree
    // does not depend on the order the columns are taken in; a part that reaches before its first
    // has the tree made again in turn.
    std::vector<int64_t> parent(static_cast<size_t>(m), -1), link(static_cast<size_t>(m), -1);
    auto column = [&](int64_t k, int64_t from) {
        const idx_t v = order[k];
        for (idx_t q = xadj[v]; q < xadj[v + 1]; ++q) {
            int64_t i = pos[adj[q]];
            if (i < from) return false;
            for (int64_t next; i != -1 && i < k; i = next) {
                next = link[i];
                link[i] = k;
                if (next == -1) parent[i] = k;
            }
        }
        return true;
    };
    bool inTurn = true;
    if (threads > 1 && m >= (int64_t{1} << 14) && apart.size() > 1 && PartsInOrder(apart, m)) {
        std::atomic<size_t> nextPart{0};
        std::atomic<bool> outside{false};
        WorkerPool::Get().Run(std::min<int>(threads, static_cast<int>(apart.size())), [&](int) {
            for (size_t p; (p = nextPart.fetch_add(1)) < apart.size();)
                for (int64_t k = apart[p].first; k < apart[p].second; ++k)
                    if (!column(k, apart[p].first)) {
                        outside.store(true, std::memory_order_relaxed);
                        return;
                    }
        });
        inTurn = outside.load();
        if (!inTurn) {
            int64_t k = 0;
            for (const auto& [b, e] : apart) {
                for (; k < b; ++k) column(k, 0);
                k = e;
            }
            for (; k < m; ++k) column(k, 0);
        } else {
            std::fill(parent.begin(), parent.end(), -1);
            std::fill(link.begin(), link.end(), -1);
        }
    }
    if (inTurn)
        for (int64_t k = 0; k < m; ++k) column(k, 0);
    // Rows below the diagonal of every node column of the factor, in nodes and in equations: each
    // row's subtree walked once.
    // Rows are independent: ranges of them side by side, each counting into its own arrays (the
    // first range's are below and belowEq, made by the thread that fills them).
    std::vector<int64_t> below, belowEq;
    UnsetArray<int64_t> rowLength;   // every row's written by the pass
    rowLength.Reset(static_cast<size_t>(m));
    {
        // The rows near the root walk the most: the rows go in small runs to whichever thread is free.
        const int parts = m < (int64_t{1} << 14) ? 1 : threads;
        constexpr int64_t kRun = 128;
        std::atomic<int64_t> nextRun{0};
        std::vector<std::vector<int64_t>> partBelow(static_cast<size_t>(parts - 1)), partEq(static_cast<size_t>(parts - 1));
        WorkerPool::Get().Run(parts, [&](int t) {
            std::vector<int64_t>& cnt = t == 0 ? below : partBelow[static_cast<size_t>(t - 1)];
            std::vector<int64_t>& eq = t == 0 ? belowEq : partEq[static_cast<size_t>(t - 1)];
            cnt.assign(static_cast<size_t>(m), 0);
            eq.assign(static_cast<size_t>(m), 0);
            std::vector<idx_t> mark(static_cast<size_t>(m), -1);
            for (int64_t k0; (k0 = nextRun.fetch_add(kRun)) < m;)
                for (int64_t k = k0, end = std::min(m, k0 + kRun); k < end; ++k) {
                    const idx_t v = order[k];
                    mark[k] = static_cast<idx_t>(k);
                    int64_t length = 0;
                    for (idx_t q = xadj[v]; q < xadj[v + 1]; ++q)
                        for (int64_t i = pos[adj[q]]; i >= 0 && i < k && mark[i] != k; i = parent[i]) {
                            mark[i] = k;
                            ++cnt[i];
                            eq[i] += graph.weight[v];
                            ++length;
                        }
                    rowLength[k] = length;
                }
        });
        if (parts > 1)
            WorkerPool::Get().Run(parts, [&](int t) {
                for (int64_t k = m * t / parts, end = m * (t + 1) / parts; k < end; ++k)
                    for (int u = 1; u < parts; ++u) {
                        below[k] += partBelow[static_cast<size_t>(u - 1)][k];
                        belowEq[k] += partEq[static_cast<size_t>(u - 1)][k];
                    }
            });
    }
    // Postorder weighted by the equations' column counts (a node's last equation counts
    // 1 + belowEq): children lightest first, ties by position. Each subtree takes a run of the
    // postorder: its children's runs in that order, then itself.
    UnsetArray<int64_t> post;   // every place written by the last pass of the block
    post.Reset(static_cast<size_t>(m));
    {
        const int parts = m < (int64_t{1} << 14) ? 1 : threads;
        std::vector<int64_t> childStart(static_cast<size_t>(m) + 1, 0), child;
        for (int64_t k = 0; k < m; ++k)
            if (parent[k] >= 0) ++childStart[parent[k] + 1];
        for (int64_t k = 0; k < m; ++k) childStart[k + 1] += childStart[k];
        child.resize(static_cast<size_t>(childStart[m]));
        {
            std::vector<int64_t> fill(childStart.begin(), childStart.end() - 1);
            for (int64_t k = 0; k < m; ++k)
                if (parent[k] >= 0) child[fill[parent[k]]++] = k;   // ascending positions
        }
        auto weight = [&](int64_t k) { return std::min(1 + belowEq[k], n - 1); };
        // A stable sort of every list of children; short lists by insertion, in ranges side by side.
        WorkerPool::Get().Run(parts, [&](int t) {
            for (int64_t k = m * t / parts, end = m * (t + 1) / parts; k < end; ++k) {
                int64_t* b = child.data() + childStart[k];
                const int64_t count = childStart[k + 1] - childStart[k];
                if (count < 2) continue;
                if (count > 32) {
                    std::stable_sort(b, b + count, [&](int64_t x, int64_t y) { return weight(x) < weight(y); });
                    continue;
                }
                for (int64_t i = 1; i < count; ++i) {
                    const int64_t c = b[i], wc = weight(c);
                    int64_t j = i;
                    for (; j > 0 && wc < weight(b[j - 1]); --j) b[j] = b[j - 1];
                    b[j] = c;
                }
            }
        });
        // Subtree sizes (children before parents), then every subtree's first place from the top
        // down (roots in turn), and every node at the end of its run.
        std::vector<int64_t> size(static_cast<size_t>(m), 1), start(static_cast<size_t>(m));
        for (int64_t k = 0; k < m; ++k)
            if (parent[k] >= 0) size[parent[k]] += size[k];
        int64_t roots = 0;
        for (int64_t k = 0; k < m; ++k)
            if (parent[k] < 0) {
                start[k] = roots;
                roots += size[k];
            }
        if (roots != m) return nullptr;
        for (int64_t k = m; k-- > 0;) {
            int64_t at = start[k];
            for (int64_t c = childStart[k]; c < childStart[k + 1]; ++c) {
                start[child[c]] = at;
                at += size[child[c]];
            }
        }
        WorkerPool::Get().Run(parts, [&](int t) {
            for (int64_t k = m * t / parts, end = m * (t + 1) / parts; k < end; ++k) post[start[k] + size[k] - 1] = k;
        });
    }
    // Everything in the postorder from here on. Every place written by the passes below, which
    // bring in their pages side by side.
    UnsetArray<int64_t> node, par, cnt, cntEq, w, off;
    for (UnsetArray<int64_t>* a : {&node, &par, &cnt, &cntEq, &w}) a->Reset(static_cast<size_t>(m));
    off.Reset(static_cast<size_t>(m) + 1);
    off[0] = 0;
    {
        // Ranges of positions side by side (post and node are permutations), the offsets from their sums.
        const int parts = m < (int64_t{1} << 14) ? 1 : threads;
        std::vector<int64_t>& newPos = link;
        WorkerPool::Get().Run(parts, [&](int t) {
            for (int64_t k = m * t / parts, end = m * (t + 1) / parts; k < end; ++k) newPos[post[k]] = k;
        });
        std::vector<int64_t> rangeStart(static_cast<size_t>(parts) + 1, 0);
        WorkerPool::Get().Run(parts, [&](int t) {
            int64_t sum = 0;
            for (int64_t k = m * t / parts, end = m * (t + 1) / parts; k < end; ++k) {
                const int64_t o = post[k];
                node[k] = order[o];
                par[k] = parent[o] < 0 ? -1 : newPos[parent[o]];
                cnt[k] = below[o];
                cntEq[k] = belowEq[o];
                w[k] = graph.weight[node[k]];
                pos[node[k]] = k;
                sum += w[k];
            }
            rangeStart[t + 1] = sum;
        });
        for (int t = 0; t < parts; ++t) rangeStart[t + 1] += rangeStart[t];
        WorkerPool::Get().Run(parts, [&](int t) {
            int64_t at = rangeStart[t];
            for (int64_t k = m * t / parts, end = m * (t + 1) / parts; k < end; ++k) {
                at += w[k];
                off[k + 1] = at;
            }
        });
    }
    // Fundamental supernodes: a node joins the one before it when that one is its only child and
    // its column is that column less the diagonal.
    // Ranges of nodes side by side from here to the rows (the arrays come from the threads' passes).
    const int spread = m < (int64_t{1} << 14) ? 1 : threads;
    UnsetArray<int32_t> nchild;   // zeroed below
    nchild.Reset(static_cast<size_t>(m));
    WorkerPool::Get().Run(spread, [&](int t) {
        std::fill_n(&nchild[static_cast<size_t>(m * t / spread)], m * (t + 1) / spread - m * t / spread, 0);
    });
    WorkerPool::Get().Run(spread, [&](int t) {
        for (int64_t k = m * t / spread, end = m * (t + 1) / spread; k < end; ++k) {
            if (par[k] < 0) continue;
            int32_t& c = nchild[static_cast<size_t>(par[k])];
            if (spread == 1) ++c;
            else std::atomic_ref<int32_t>(c).fetch_add(1, std::memory_order_relaxed);
        }
    });
    const std::vector<int64_t> super = Positions(m, spread, [&](int64_t k) {
        return k == 0 || par[k - 1] != k || cnt[k - 1] != cnt[k] + 1 || nchild[static_cast<size_t>(k)] > 1;
    });
    const int64_t nf = static_cast<int64_t>(super.size()) - 1;
    UnsetArray<int64_t> superOf;   // every place written here (the supernodes cover the nodes)
    superOf.Reset(static_cast<size_t>(m));
    WorkerPool::Get().Run(spread, [&](int t) {
        for (int64_t s = nf * t / spread, end = nf * (t + 1) / spread; s < end; ++s)
            for (int64_t k = super[s]; k < super[s + 1]; ++k) superOf[k] = s;
    });
    // Relaxed amalgamation, counted in equations: s merges into s + 1 (its parent) while few
    // columns or few explicit zeros result.
    // Every place of these written by the pass below, which brings in their pages side by side.
    std::vector<int64_t, UnmadeItems<int64_t>> sparent, merged, nscol, snz, zeros, snzNodes, nscolNodes;
    for (auto* a : {&sparent, &merged, &nscol, &snz, &zeros, &snzNodes, &nscolNodes}) a->resize(static_cast<size_t>(nf));
    WorkerPool::Get().Run(spread, [&](int t) {
        for (int64_t s = nf * t / spread, end = nf * (t + 1) / spread; s < end; ++s) {
            const int64_t last = super[s + 1] - 1, lead = super[s];
            merged[s] = -1;
            zeros[s] = 0;
            sparent[s] = par[last] < 0 ? -1 : superOf[par[last]];
            nscol[s] = off[super[s + 1]] - off[lead];
            snz[s] = w[lead] + cntEq[lead];
            nscolNodes[s] = super[s + 1] - lead;
            snzNodes[s] = 1 + cnt[lead];
        }
    });
    const double z0 = std::isnan(common->zrelax[0]) ? 0.0 : common->zrelax[0];
    const double z1 = std::isnan(common->zrelax[1]) ? 0.0 : common->zrelax[1];
    const double z2 = std::isnan(common->zrelax[2]) ? 0.0 : common->zrelax[2];
    const int64_t r0 = static_cast<int64_t>(common->nrelax[0]), r1 = static_cast<int64_t>(common->nrelax[1]),
                  r2 = static_cast<int64_t>(common->nrelax[2]);
    for (int64_t s = nf - 2; s >= 0; --s) {
        if (sparent[s] < 0) continue;
        int64_t current = sparent[s];
        while (merged[current] != -1) current = merged[current];
        for (int64_t ss = sparent[s], next; merged[ss] != -1; ss = next) {
            next = merged[ss];
            merged[ss] = current;
        }
        if (current != s + 1) continue;
        const int64_t c0 = nscol[s], c1 = nscol[s + 1], ns = c0 + c1;
        int64_t total = zeros[s + 1];
        bool merge;
        if (ns <= r0) {
            merge = true;
        } else {
            const double lnz1 = static_cast<double>(snz[s + 1]), lnz0 = static_cast<double>(snz[s]);
            const double newZeros = static_cast<double>(c0) * (lnz1 + static_cast<double>(c0) - lnz0);
            if (newZeros == 0.0) {
                merge = true;
            } else {
                const double xns = static_cast<double>(ns);
                const double size = xns * (xns + 1) / 2 + xns * (lnz1 - static_cast<double>(c1));
                const double z = (static_cast<double>(total) + newZeros) / size;
                total += c0 * (snz[s + 1] + c0 - snz[s]);
                merge = ((ns <= r1 && z < z0) || (ns <= r2 && z < z1) || z < z2) &&
                        size < static_cast<double>(INT64_MAX) / sizeof(double);
            }
        }
        if (merge) {
            zeros[s] = total;
            merged[s + 1] = s;
            snz[s] = c0 + snz[s + 1];
            nscol[s] += nscol[s + 1];
            snzNodes[s] = nscolNodes[s] + snzNodes[s + 1];
            nscolNodes[s] += nscolNodes[s + 1];
        }
    }
    // Relaxed supernodes: first node, rows.
    const std::vector<int64_t> kept = Positions(nf, spread, [&](int64_t s) { return merged[s] == -1; });
    const int64_t nsuper = static_cast<int64_t>(kept.size()) - 1;
    std::vector<int64_t> first(static_cast<size_t>(nsuper) + 1, m), rowsEq(static_cast<size_t>(nsuper)),
        rowsNodes(static_cast<size_t>(nsuper));
    WorkerPool::Get().Run(spread, [&](int t) {
        for (int64_t s = nsuper * t / spread, end = nsuper * (t + 1) / spread; s < end; ++s) {
            first[s] = super[kept[s]];
            rowsEq[s] = snz[kept[s]];
            rowsNodes[s] = snzNodes[kept[s]];
        }
    });
    WorkerPool::Get().Run(spread, [&](int t) {
        for (int64_t s = nsuper * t / spread, end = nsuper * (t + 1) / spread; s < end; ++s)
            for (int64_t k = first[s]; k < first[s + 1]; ++k) superOf[k] = s;
    });
    sparent.resize(static_cast<size_t>(nsuper));
    WorkerPool::Get().Run(spread, [&](int t) {
        for (int64_t s = nsuper * t / spread, end = nsuper * (t + 1) / spread; s < end; ++s) {
            const int64_t p = par[first[s + 1] - 1];
            sparent[s] = p < 0 ? -1 : superOf[p];
        }
    });
    // Rows of every supernode in nodes: its own, then every later row whose subtree reaches it, in
    // ascending order. The rows go in contiguous runs of about equal walks: each run counts its rows
    // per supernode, the counts give every run its place in each supernode, and each run walks
    // again to write its rows there.
    std::vector<int64_t> nodeStart(static_cast<size_t>(nsuper) + 1, 0);
    for (int64_t s = 0; s < nsuper; ++s) nodeStart[s + 1] = nodeStart[s] + rowsNodes[s];
    UnsetArray<int64_t> rowNodes;   // every place written by the passes below
    rowNodes.Reset(static_cast<size_t>(nodeStart[nsuper]));
    {
        const int parts = m < (int64_t{1} << 14) ? 1 : threads;
        const int runs = parts == 1 ? 1 : 4 * parts;
        std::vector<int64_t> runStart(static_cast<size_t>(runs) + 1, m);
        {
            double total = 0.0;
            for (int64_t k = 0; k < m; ++k) total += static_cast<double>(rowLength[post[k]] + xadj[node[k] + 1] - xadj[node[k]]);
            double sum = 0.0;
            int r = 0;
            runStart[0] = 0;
            for (int64_t k = 0; k < m && r + 1 < runs; ++k) {
                sum += static_cast<double>(rowLength[post[k]] + xadj[node[k] + 1] - xadj[node[k]]);
                while (r + 1 < runs && sum >= total * (r + 1) / runs) runStart[++r] = k + 1;
            }
        }
        // at[r * nsuper + s]: run r's count of rows in supernode s, then where they go (each run
        // clears its own counts).
        UnsetArray<int64_t> at;
        at.Reset(static_cast<size_t>(runs) * static_cast<size_t>(nsuper));
        std::atomic<bool> broken{false};
        auto walk = [&](bool write) {
            std::atomic<int> nextRun{0};
            WorkerPool::Get().Run(parts, [&](int) {
                std::vector<int64_t> flag(static_cast<size_t>(nsuper), -1);
                for (int r; (r = nextRun.fetch_add(1)) < runs;) {
                    int64_t* place = &at[static_cast<size_t>(r) * static_cast<size_t>(nsuper)];
                    if (!write) std::fill_n(place, nsuper, 0);
                    for (int64_t k = runStart[r]; k < runStart[r + 1]; ++k) {
                        flag[superOf[k]] = k;
                        const idx_t v = node[k];
                        for (idx_t q = xadj[v]; q < xadj[v + 1]; ++q) {
                            const int64_t i = pos[adj[q]];
                            if (i > k) continue;
                            int64_t s = superOf[i];
                            for (; s >= 0 && flag[s] != k; s = sparent[s]) {
                                flag[s] = k;
                                if (!write) {
                                    ++place[s];
                                } else if (runs > 1 || place[s] < nodeStart[s + 1]) {
                                    rowNodes[static_cast<size_t>(place[s]++)] = k;
                                } else {
                                    broken = true;
                                    return;
                                }
                            }
                            if (s < 0) {
                                broken = true;
                                return;
                            }
                        }
                    }
                }
            });
        };
        if (runs > 1) {
            walk(false);
            if (broken) return nullptr;
        } else {   // one run: its counts are the rows less the supernode's own
            for (int64_t s = 0; s < nsuper; ++s) at[s] = rowsNodes[s] - (first[s + 1] - first[s]);
        }
        WorkerPool::Get().Run(parts, [&](int t) {
            for (int64_t s = nsuper * t / parts, end = nsuper * (t + 1) / parts; s < end; ++s) {
                int64_t next = nodeStart[s];
                for (int64_t k = first[s]; k < first[s + 1]; ++k) rowNodes[static_cast<size_t>(next++)] = k;
                for (int r = 0; r < runs; ++r) {
                    int64_t& place = at[static_cast<size_t>(r) * static_cast<size_t>(nsuper) + static_cast<size_t>(s)];
                    const int64_t count = place;
                    place = next;
                    next += count;
                }
                if (next != nodeStart[s + 1]) broken = true;
            }
        });
        if (broken) return nullptr;
        walk(true);
        if (broken) return nullptr;
        if (runs == 1)
            for (int64_t s = 0; s < nsuper; ++s)
                if (at[s] != nodeStart[s + 1]) return nullptr;
    }
    // Expanded to equations.
    int64_t ssize = 0, xsize = 0;
    for (int64_t s = 0; s < nsuper; ++s) {
        ssize += rowsEq[s];
        xsize += (off[first[s + 1]] - off[first[s]]) * rowsEq[s];
    }
    cholmod_factor* L = cholmod_l_allocate_factor(static_cast<size_t>(n), common);
    if (!L) return nullptr;
    int64_t* perm = static_cast<int64_t*>(L->Perm);
    int64_t* colCount = static_cast<int64_t*>(L->ColCount);
    // Ranges of nodes side by side, the sums in integers: exact, as the sums in turn in doubles are
    // while below 2^53 (else those are taken; below 2^21 columns the integers cannot wrap).
    double lnz = 0.0, fl = 0.0;
    {
        const int parts = m < (int64_t{1} << 14) ? 1 : threads;
        std::vector<uint64_t> partLnz(static_cast<size_t>(parts), 0), partFl(static_cast<size_t>(parts), 0);
        WorkerPool::Get().Run(parts, [&](int r) {
            uint64_t sumLnz = 0, sumFl = 0;
            for (int64_t k = m * r / parts, end = m * (r + 1) / parts; k < end; ++k)
                for (int64_t t = 0; t < w[k]; ++t) {
                    perm[off[k] + t] = graph.first[node[k]] + t;
                    const int64_t c = (w[k] - t) + cntEq[k];
                    colCount[off[k] + t] = c;
                    sumLnz += static_cast<uint64_t>(c);
                    sumFl += static_cast<uint64_t>(c) * static_cast<uint64_t>(c);
                }
            partLnz[static_cast<size_t>(r)] = sumLnz;
            partFl[static_cast<size_t>(r)] = sumFl;
        });
        uint64_t totalLnz = 0, totalFl = 0;
        for (int r = 0; r < parts; ++r) {
            totalLnz += partLnz[static_cast<size_t>(r)];
            totalFl += partFl[static_cast<size_t>(r)];
        }
        if (n < (int64_t{1} << 21) && totalFl < (uint64_t{1} << 53)) {
            lnz = static_cast<double>(totalLnz);
            fl = static_cast<double>(totalFl);
        } else {
            for (int64_t j = 0; j < n; ++j) {
                lnz += static_cast<double>(colCount[j]);
                fl += static_cast<double>(colCount[j]) * static_cast<double>(colCount[j]);
            }
        }
    }
    L->ordering = CHOLMOD_GIVEN;
    L->nsuper = static_cast<size_t>(nsuper);
    L->ssize = static_cast<size_t>(std::max<int64_t>(1, ssize));
    L->xsize = static_cast<size_t>(std::max<int64_t>(1, xsize));
    if (!cholmod_l_change_factor(CHOLMOD_PATTERN, 1, 1, 1, 1, L, common)) {
        cholmod_l_free_factor(&L, common);
        return nullptr;
    }
    // The column counts have given lnz and fl; the numeric phases and solves read the supernodes.
    L->ColCount = cholmod_l_free(L->n, sizeof(int64_t), L->ColCount, common);
    int64_t* Lsuper = static_cast<int64_t*>(L->super);
    int64_t* Lpi = static_cast<int64_t*>(L->pi);
    int64_t* Lpx = static_cast<int64_t*>(L->px);
    int64_t* Ls = static_cast<int64_t*>(L->s);
    Ls[0] = 0;
    int64_t p = 0, x = 0;
    for (int64_t s = 0; s < nsuper; ++s) {
        Lsuper[s] = off[first[s]];
        Lpi[s] = p;
        Lpx[s] = x;
        p += rowsEq[s];
        x += (off[first[s + 1]] - off[first[s]]) * rowsEq[s];
    }
    Lsuper[nsuper] = n;
    Lpi[nsuper] = p;
    Lpx[nsuper] = x;
    // The rows in equations, ranges of supernodes side by side; with them the largest update block
    // and the largest set of rows below a diagonal block, as the library's numeric phase and solves
    // size their work space (counted on the node rows: a node's equations are one target's rows).
    const int parts = nsuper < 1024 ? 1 : threads;
    std::atomic<bool> rowsRight{true};
    std::vector<int64_t> partC(static_cast<size_t>(parts), 1), partE(static_cast<size_t>(parts), 1);
    WorkerPool::Get().Run(parts, [&](int t) {
        int64_t& mc = partC[static_cast<size_t>(t)];
        int64_t& me = partE[static_cast<size_t>(t)];
        for (int64_t s = nsuper * t / parts, end = nsuper * (t + 1) / parts; s < end; ++s) {
            int64_t count = 0;
            for (int64_t r = nodeStart[s]; r < nodeStart[s + 1]; ++r) count += w[rowNodes[r]];
            if (count != rowsEq[s]) {
                rowsRight = false;
                return;
            }
            int64_t at = Lpi[s];
            for (int64_t r = nodeStart[s]; r < nodeStart[s + 1]; ++r)
                for (int64_t e = off[rowNodes[r]]; e < off[rowNodes[r] + 1]; ++e) Ls[at++] = e;
            const int64_t below = rowsEq[s] - (off[first[s + 1]] - off[first[s]]);
            me = std::max(me, below);
            int64_t left = below;   // rows from the target's first to the last
            for (int64_t r = nodeStart[s] + (first[s + 1] - first[s]), last = nodeStart[s + 1]; r < last;) {
                const int64_t tg = superOf[rowNodes[r]];
                int64_t rows = 0;
                for (; r < last && superOf[rowNodes[r]] == tg; ++r) rows += w[rowNodes[r]];
                mc = std::max(mc, left * rows);
                left -= rows;
            }
        }
    });
    if (!rowsRight) {
        cholmod_l_free_factor(&L, common);
        return nullptr;
    }
    const int64_t maxcsize = *std::max_element(partC.begin(), partC.end());
    const int64_t maxesize = *std::max_element(partE.begin(), partE.end());
    L->maxcsize = static_cast<size_t>(maxcsize);
    L->maxesize = static_cast<size_t>(maxesize);
    common->lnz = lnz;
    common->fl = fl;
    return L;
}

// A supernodal factor's row lists (s) are held in 32 bits from the analysis on: every routine of
// ours reads them so. The library's numeric phase is given them in 64 bits for its call alone.

/// Whether a factor of n equations can hold its rows in 32 bits.
bool RowsFitNarrow(size_t n) { return n <= static_cast<size_t>(INT32_MAX); }

/// The supernodal factor's 64-bit rows made 32-bit in place, the block then shrunk; false when its
/// rows do not fit.
bool NarrowRows(cholmod_factor* L, cholmod_common* common)
{
    if (!L->is_super || !L->s) return true;
    if (!RowsFitNarrow(L->n)) return false;
    const int64_t* wide = static_cast<const int64_t*>(L->s);
    int32_t* narrow = static_cast<int32_t*>(L->s);
    // Item k's 32 bits lie within the 64 bits of item k / 2, already read.
    for (size_t k = 0; k < L->ssize; ++k) narrow[k] = static_cast<int32_t>(wide[k]);
    size_t items = 2 * L->ssize;
    void* shrunk = cholmod_l_realloc(L->ssize, sizeof(int32_t), L->s, &items, common);
    if (shrunk) L->s = shrunk;   // else the larger block stays, its front the rows
    return true;
}

/// The supernodal factor's 32-bit rows in a new 64-bit array (the library's reading); null when
/// out of memory.
int64_t* WideRows(const cholmod_factor& L, cholmod_common* common)
{
    auto* wide = static_cast<int64_t*>(cholmod_l_malloc(L.ssize, sizeof(int64_t), common));
    if (!wide) return nullptr;
    const int32_t* narrow = static_cast<const int32_t*>(L.s);
    for (size_t k = 0; k < L.ssize; ++k) wide[k] = narrow[k];
    return wide;
}

/// The supernodal tree of a symbolic factor (a supernode's parent holds its first row below the
/// diagonal block; -1 at a root) and the flops of every subtree, roughly.
void SupernodeTree(const cholmod_factor& L, std::vector<int64_t>& parent, std::vector<double>& work)
{
    const int64_t nsuper = static_cast<int64_t>(L.nsuper);
    const int64_t* super = static_cast<const int64_t*>(L.super);
    const int64_t* pi = static_cast<const int64_t*>(L.pi);
    const int32_t* Ls = static_cast<const int32_t*>(L.s);
    parent.assign(static_cast<size_t>(nsuper), -1);
    work.assign(static_cast<size_t>(nsuper), 0.0);
    for (int64_t s = 0; s < nsuper; ++s) {
        const double nscol = static_cast<double>(super[s + 1] - super[s]), nsrow = static_cast<double>(pi[s + 1] - pi[s]);
        work[s] += nscol * nsrow * nsrow;
        if (nsrow > nscol) {
            // The supernode of the first row below the diagonal block: after s, and mostly near it.
            const int64_t r = Ls[pi[s] + (super[s + 1] - super[s])];
            int64_t lo = s + 1, hi = s + 2;
            for (int64_t step = 1; hi <= nsuper && super[hi] <= r; step *= 2) {
                lo = hi;
                hi = lo + step;
            }
            parent[s] = std::upper_bound(super + lo, super + std::min(hi, nsuper + 1), r) - super - 1;
            work[parent[s]] += work[s];
        }
    }
}

/// Factors of this much work are large: their numeric phase runs on the threads, the top of their
/// tree right-looking.
constexpr double kLargeFlops = 2e8;
/// The subtrees of a large factor hold at most this share of its work each.
constexpr double kTopShares = 64.0;

/// The top of a large factor's tree: the heaviest subtree split into its children until every
/// subtree is a small share of the work (the same share on any number of threads: the top is the
/// matrix's alone); the split supernodes. roots, when given, gets the subtrees left, heaviest first.
std::vector<uint8_t> FactorTop(const std::vector<int64_t>& parent, const std::vector<double>& work,
                               std::vector<int64_t>* roots = nullptr)
{
    const int64_t nsuper = static_cast<int64_t>(parent.size());
    // Every supernode's children, ascending, at child[childStart[p] .. childStart[p + 1]).
    std::vector<int64_t> childStart(static_cast<size_t>(nsuper) + 1, 0), child;
    std::vector<int64_t> trees;
    double total = 0.0;
    for (int64_t s = 0; s < nsuper; ++s) {
        const int64_t p = parent[s];
        if (p >= 0) {
            ++childStart[p + 1];
        } else {
            trees.push_back(s);
            total += work[s];
        }
    }
    for (int64_t s = 0; s < nsuper; ++s) childStart[s + 1] += childStart[s];
    child.resize(static_cast<size_t>(childStart[nsuper]));
    {
        std::vector<int64_t> next(childStart.begin(), childStart.end() - 1);
        for (int64_t s = 0; s < nsuper; ++s)
            if (parent[s] >= 0) child[next[parent[s]]++] = s;
    }
    const double limit = total / kTopShares;
    std::vector<uint8_t> top(static_cast<size_t>(nsuper), 0);
    for (;;) {
        auto heaviest = std::max_element(trees.begin(), trees.end(), [&](int64_t x, int64_t y) { return work[x] < work[y]; });
        if (heaviest == trees.end() || work[*heaviest] <= limit || childStart[*heaviest] == childStart[*heaviest + 1]) break;
        const int64_t t = *heaviest;
        trees.erase(heaviest);
        top[t] = 1;
        trees.insert(trees.end(), child.begin() + childStart[t], child.begin() + childStart[t + 1]);
    }
    if (roots) {
        std::sort(trees.begin(), trees.end(), [&](int64_t x, int64_t y) { return work[x] > work[y]; });
        *roots = std::move(trees);
    }
    return top;
}

/// Where every supernode's values lie in the factor's values. A whole supernode is laid as the
/// library lays it: nsrow × nscol, column-major, its diagonal block on top (its upper triangle
/// unused). Any other holds its diagonal block's lower triangle, column by column, then the rows
/// below it (nsrow - nscol × nscol, column-major); the numeric phase factorises its diagonal block
/// in a square of its own. The top of a large factor, factorised in place by steps across the
/// diagonal block and the rows below, is whole.
struct FactorLayout {
    std::vector<int64_t> start;     // per supernode, + 1 (the values' count last)
    std::vector<uint8_t> whole;     // per supernode
    int64_t widest = 1;             // columns of the widest supernode not whole
    std::vector<int64_t> parent;    // SupernodeTree's, where it was made for the layout (else empty)
    std::vector<double> work;

    static int64_t Triangle(int64_t n) { return n * (n + 1) / 2; }
    /// Place in a triangle of nscol columns whose entry i is row i of column j (i >= j).
    static int64_t TriangleColumn(int64_t nscol, int64_t j) { return j * nscol - j * (j - 1) / 2 - j; }
    /// The place of s's rows below its diagonal block (row nscol of column 0), and their leading dimension.
    int64_t Below(int64_t s, int64_t nscol) const { return start[s] + (whole[s] ? nscol : Triangle(nscol)); }
    int64_t BelowLd(int64_t s, int64_t nscol, int64_t nsrow) const { return whole[s] ? nsrow : nsrow - nscol; }
    /// Place of s's column j's diagonal entry.
    int64_t DiagonalPlace(int64_t s, int64_t nscol, int64_t nsrow, int64_t j) const
    {
        return start[s] + (whole[s] ? j * nsrow + j : TriangleColumn(nscol, j) + j);
    }
};

/// A's values of this many bytes or more: the pages of the whole supernodes of a fresh factor (the
/// top of a large one) come in once A's values have gone, for then both are not in memory at once.
std::atomic<size_t> s_topAfterValues{size_t{64} << 20};

/// The values of the whole supernodes: [begin, end) places in the factor's values, ascending, adjacent
/// ones joined.
std::vector<std::pair<size_t, size_t>> WholeRanges(const FactorLayout& f)
{
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t s = 0; s < f.whole.size(); ++s) {
        if (!f.whole[s]) continue;
        const size_t b = static_cast<size_t>(f.start[s]), e = static_cast<size_t>(f.start[s + 1]);
        if (!out.empty() && out.back().second == b) out.back().second = e;
        else out.emplace_back(b, e);
    }
    return out;
}

/// [0, count) without the ranges given (ascending).
std::vector<std::pair<size_t, size_t>> OtherRanges(const std::vector<std::pair<size_t, size_t>>& ranges, size_t count)
{
    std::vector<std::pair<size_t, size_t>> out;
    size_t at = 0;
    for (const auto& [b, e] : ranges) {
        if (b > at) out.emplace_back(at, b);
        at = e;
    }
    if (at < count) out.emplace_back(at, count);
    return out;
}

/// The pages wholly inside the unused upper triangles of the whole supernodes' diagonal blocks of the
/// factor L whose values (laid out by f) are at x: [begin, end) addresses, ascending, adjacent ones
/// joined. Nothing reads or writes them.
std::vector<std::pair<uintptr_t, uintptr_t>> UnusedPages(const cholmod_factor& L, const FactorLayout& f, const double* x)
{
    static const uintptr_t page = sysconf(_SC_PAGESIZE) > 0 ? static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)) : 4096;
    std::vector<std::pair<uintptr_t, uintptr_t>> out;
    const int64_t* super = static_cast<const int64_t*>(L.super);
    const int64_t* pi = static_cast<const int64_t*>(L.pi);
    for (size_t s = 0; s < L.nsuper && s < f.whole.size(); ++s) {
        const int64_t nscol = super[s + 1] - super[s], nsrow = pi[s + 1] - pi[s];
        if (!f.whole[s] || static_cast<uintptr_t>(nscol) * sizeof(double) <= page) continue;
        for (int64_t j = 1; j < nscol; ++j) {   // rows 0 .. j - 1 of column j
            const uintptr_t b = reinterpret_cast<uintptr_t>(x + f.start[s] + j * nsrow);
            const uintptr_t pb = (b + page - 1) / page * page, pe = (b + static_cast<uintptr_t>(j) * sizeof(double)) / page * page;
            if (pb >= pe) continue;
            if (!out.empty() && out.back().second == pb) out.back().second = pe;
            else out.emplace_back(pb, pe);
        }
    }
    return out;
}

/// Brings in for writing the pages of the ranges of x (places, ascending) but those of skip (addresses,
/// ascending), their content kept: beside threads that write them. A hint: where the kernel has no
/// such call, the pages come in as they are written.
void PopulateBeside(double* x, const std::vector<std::pair<size_t, size_t>>& ranges,
                    const std::vector<std::pair<uintptr_t, uintptr_t>>& skip)
{
    static const uintptr_t page = sysconf(_SC_PAGESIZE) > 0 ? static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)) : 4096;
    size_t k = 0;
    auto populate = [](uintptr_t b, uintptr_t e) {
        constexpr uintptr_t kPiece = uintptr_t{4} << 20;
        for (uintptr_t at = b; at < e; at += kPiece)
            if (::madvise(reinterpret_cast<void*>(at), std::min(kPiece, e - at), MADV_POPULATE_WRITE) != 0) return false;
        return true;
    };
    for (const auto& [rb, re] : ranges) {
        uintptr_t b = reinterpret_cast<uintptr_t>(x + rb) / page * page;
        const uintptr_t e = (reinterpret_cast<uintptr_t>(x + re) + page - 1) / page * page;
        while (k < skip.size() && skip[k].second <= b) ++k;
        for (; b < e; ++k) {
            const uintptr_t until = k < skip.size() ? std::min(e, skip[k].first) : e;
            if (until > b && !populate(b, until)) return;
            if (k >= skip.size() || skip[k].first >= e) break;
            b = skip[k].second;
        }
    }
}

/// Set for tests and benchmarks: every supernode of the factors analysed from then on whole.
std::atomic<bool> s_wholeSupernodes{false};

/// The library's layout of L: every supernode whole.
std::shared_ptr<const FactorLayout> LibraryLayout(const cholmod_factor& L)
{
    auto out = std::make_shared<FactorLayout>();
    const int64_t* px = static_cast<const int64_t*>(L.px);
    out->start.assign(px, px + L.nsuper + 1);
    out->whole.assign(L.nsuper, 1);
    return out;
}

/// Our layout of L (the top whole where the factor is large, fl its flops): null where its places
/// do not fit the entry places' 31 bits.
std::shared_ptr<const FactorLayout> OwnLayout(const cholmod_factor& L, double fl, bool allWhole = false)
{
    const int64_t nsuper = static_cast<int64_t>(L.nsuper);
    const int64_t* super = static_cast<const int64_t*>(L.super);
    const int64_t* pi = static_cast<const int64_t*>(L.pi);
    auto out = std::make_shared<FactorLayout>();
    FactorLayout& f = *out;
    if (allWhole) {
        f.whole.assign(static_cast<size_t>(nsuper), 1);
    } else if (fl >= kLargeFlops) {
        SupernodeTree(L, f.parent, f.work);
        f.whole = FactorTop(f.parent, f.work);
    } else {
        f.whole.assign(static_cast<size_t>(nsuper), 0);
    }
    f.start.resize(static_cast<size_t>(nsuper) + 1);
    int64_t at = 0;
    for (int64_t s = 0; s < nsuper; ++s) {
        const int64_t nscol = super[s + 1] - super[s], nsrow = pi[s + 1] - pi[s];
        f.start[s] = at;
        at += f.whole[s] ? nscol * nsrow : FactorLayout::Triangle(nscol) + (nsrow - nscol) * nscol;
        if (!f.whole[s]) f.widest = std::max(f.widest, nscol);
    }
    f.start[nsuper] = at;
    if (at >= (int64_t{1} << 31) || f.widest * f.widest >= (int64_t{1} << 31)) return nullptr;
    return out;
}

/// What the numeric phase takes from the analysis: A's stored entries grouped by the supernode
/// they land in (entry in A's order, place in the factor's values, or with kSquare in its
/// supernode's diagonal block as a square: row + column · nscol; or, where the pattern is made
/// of whole node blocks, one record per block of a pair of nodes), and for every supernode the
/// supernodes below it that update it (ascending, with the positions of their rows in it).
struct EntryPlaces {
    /// The block of A's column node J and row node I: A's entry (first row of I, column t of J) at
    /// entry + t·stride + t·(t-1)/2 (a column of J holds t more entries than J's first), the
    /// rows of I after it; in the factor, row u and column t at place + t·ld + u (Direct: J's
    /// columns come first in the factor) or place + u·ld + t (Transposed), ld the leading
    /// dimension where they lie (with Square, in the diagonal block as a square: ld nscol).
    /// Diagonal: I = J, rows 0 .. t of column t, placed as Transposed.
    struct Block {
        uint32_t entry, place, stride;
        uint8_t rows, cols, kind;
    };
    enum : uint8_t { Direct, Transposed, Diagonal, Square = 4 };
    static constexpr uint32_t kSquare = uint32_t{1} << 31;
    std::shared_ptr<const FactorLayout> layout;     // that the places are in
    std::vector<int64_t> start;     // per supernode, + 1: its entries, or its blocks
    UnsetArray<uint32_t> entry, place;
    UnsetArray<Block> blocks;       // made instead of entry and place where the nodes allow
    size_t entries = 0;             // A's stored entries placed
    struct Update {
        int64_t d;                  // updating supernode
        int64_t p1, p2;             // its rows in the target: Ls[p1 .. p2)
    };
    std::vector<int64_t> updateStart;   // per supernode, + 1
    UnsetArray<Update> updates;         // every one written by the pass that fills the lists
    std::vector<int64_t> parent;        // supernodal tree, -1 at a root
    std::vector<double> work;           // flops of a supernode's subtree, roughly
};

/// Counts of the ranges of a pass per bucket (fill[range][bucket]) turned into each range's first
/// place in the bucket, the ranges in turn within a bucket, the buckets in turn; start gets every
/// bucket's first place (and the total). On `parts` threads: pieces of the buckets side by side, each
/// summing its counts, then placing them after the pieces before it.
void PlacesFromCounts(std::vector<std::vector<int64_t>>& fill, size_t buckets, std::vector<int64_t>& start, int parts = 1)
{
    start.assign(buckets + 1, 0);
    if (buckets < (size_t{1} << 13)) parts = 1;
    const auto piece = [&](int t) { return std::pair<size_t, size_t>{buckets * t / parts, buckets * (t + 1) / parts}; };
    std::vector<int64_t> before(static_cast<size_t>(parts) + 1, 0);
    if (parts > 1) {
        WorkerPool::Get().Run(parts, [&](int t) {
            const auto [b0, b1] = piece(t);
            int64_t sum = 0;
            for (const std::vector<int64_t>& range : fill)
                for (size_t b = b0; b < b1; ++b) sum += range[b];
            before[static_cast<size_t>(t) + 1] = sum;
        });
        for (int t = 0; t < parts; ++t) before[static_cast<size_t>(t) + 1] += before[static_cast<size_t>(t)];
    }
    WorkerPool::Get().Run(parts, [&](int t) {
        const auto [b0, b1] = piece(t);
        int64_t at = before[static_cast<size_t>(t)];
        for (size_t b = b0; b < b1; ++b) {
            for (std::vector<int64_t>& range : fill) {
                const int64_t count = range[b];
                range[b] = at;
                at += count;
            }
            start[b + 1] = at;
        }
    });
}

/// Fills the update lists and the tree of places from the supernodal symbolic factor: ranges of
/// updating supernodes side by side, each counting its updates per target, then filling them in
/// after the ranges before it (every target's list ascending, as one pass gives it). superOf:
/// every column's supernode.
template <class Map>
void PlanUpdates(const cholmod_factor& L, EntryPlaces& e, int parts, const Map& superOf, const FactorLayout& layout)
{
    const int64_t nsuper = static_cast<int64_t>(L.nsuper);
    const int64_t* super = static_cast<const int64_t*>(L.super);
    const int64_t* pi = static_cast<const int64_t*>(L.pi);
    const int32_t* Ls = static_cast<const int32_t*>(L.s);
    if (nsuper < 1024) parts = 1;
    // Rows below a supernode's diagonal block are sorted: each target's rows are one run.
    auto eachTarget = [&](int64_t d, const auto& f) {
        const int64_t end = pi[d + 1];
        for (int64_t p = pi[d] + (super[d + 1] - super[d]); p < end;) {
            const int64_t t = superOf[Ls[p]];
            const int64_t q = std::lower_bound(Ls + p + 1, Ls + end, super[t + 1]) - Ls;
            f(t, p, q);
            p = q;
        }
    };
    // Ranges of about equal rows.
    std::vector<int64_t> cut(static_cast<size_t>(parts) + 1, nsuper);
    cut[0] = 0;
    for (int t = 1; t < parts; ++t)
        cut[t] = std::lower_bound(pi, pi + nsuper, pi[nsuper] / parts * t) - pi;
    std::vector<std::vector<int64_t>> fill(static_cast<size_t>(parts));
    WorkerPool::Get().Run(parts, [&](int t) {
        std::vector<int64_t>& count = fill[static_cast<size_t>(t)];
        count.assign(static_cast<size_t>(nsuper), 0);
        for (int64_t d = cut[t]; d < cut[t + 1]; ++d) eachTarget(d, [&](int64_t s, int64_t, int64_t) { ++count[s]; });
    });
    PlacesFromCounts(fill, static_cast<size_t>(nsuper), e.updateStart, parts);
    e.updates.Reset(static_cast<size_t>(e.updateStart[nsuper]));
    WorkerPool::Get().Run(parts, [&](int t) {
        std::vector<int64_t>& next = fill[static_cast<size_t>(t)];
        for (int64_t d = cut[t]; d < cut[t + 1]; ++d)
            eachTarget(d, [&](int64_t s, int64_t p1, int64_t p2) { e.updates[next[s]++] = {d, p1, p2}; });
    });
    if (!layout.parent.empty()) {
        e.parent = layout.parent;
        e.work = layout.work;
    } else {
        SupernodeTree(L, e.parent, e.work);
    }
}

/// Work space of one thread of the numeric phase.
struct NumericScratch {
    // Row -> its place in the target supernode, written for the target's rows before any is read:
    // left unset, its pages come in only where the thread's targets lie.
    std::unique_ptr<int[]> map;
    size_t mapSize = 0;
    std::unique_ptr<double[]> C;    // one update, as large as the largest this thread made
    size_t capacity = 0;
    std::vector<int> rel;
    std::vector<int> runs;      // of consecutive target rows in rel: where each starts, and the end
    int64_t mapped = -1;        // the supernode whose rows map holds (-1: none known)
    std::vector<double> square; // the diagonal block of a supernode not whole, as a square

    double* Update(size_t size)
    {
        if (size > capacity) {
            C.reset();
            capacity = std::max(size, capacity + capacity / 2);
            C.reset(new double[capacity]);
        }
        return C.get();
    }
};

/// Where the numeric phase writes a supernode's values: row r of column c at D + c·ldD + r below
/// split (its diagonal block), at R + c·ldR + (r - split) from it.
struct Target {
    double* D;
    int64_t ldD;
    double* R;
    int64_t ldR;
    int split;
};

/// Small dense kernels: most blocks of a factor are a few columns wide, and each BLAS call takes
/// a lock on the BLAS's shared buffers, which the threads of the numeric phase would queue for.
/// Below this much work (multiply-adds) the blocks are done here.
constexpr int64_t kSmallWork = int64_t{1} << 15;

/// The hot loops of the small kernels and the solves start on 32-byte bounds: a short loop that
/// straddles a bound of the instruction fetch runs some 15 % slower, and where they fell moved
/// with every change elsewhere in the library.
#define VEZA_ALIGNED_LOOPS __attribute__((optimize("align-loops=32")))

/// The small kernels are built twice, for AVX2 and for the plain processor, the right one chosen
/// as the program loads. Each entry's operations run in the same order as one at a time (rows in
/// vector registers, products and sums apart: no fused multiply-add), so both give the same bits.
#if defined(__clang__)
#define VEZA_SMALL_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define VEZA_SMALL_KERNEL __attribute__((target_clones("avx2", "default"), optimize("align-loops=32")))
#endif

/// A pivot (l² of LLᵀ, d of LDLᵀ) that vanishes against its column's diagonal entry a of A: a
/// mechanism that rounding hid.
static inline bool PivotVanishes(double pivot, double a) { return !(pivot > SparseCholesky::kPivotRatio * std::fabs(a)); }

// Four doubles of a column: inlined everywhere, so never passed by the plain processor's ABI.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

/// Four doubles of a column (any alignment).
typedef double Lanes4 __attribute__((vector_size(32), aligned(8)));

// Loads and stores as expressions, not calls: no vector crosses a function boundary, which clang
// refuses in the plain processor's clone.
#define LoadLanes(p) \
    ({ \
        Lanes4 lanesIn_; \
        std::memcpy(&lanesIn_, (p), sizeof lanesIn_); \
        lanesIn_; \
    })
#define StoreLanes(p, v) \
    do { \
        const Lanes4 lanesOut_ = (v); \
        std::memcpy((p), &lanesOut_, sizeof lanesOut_); \
    } while (0)

/// C (ld ldc) = lower part of A·Bᵀ over k columns, A m × k and B the first n rows of A (ld lda).
/// Every entry summed from zero over q in turn; rows by eight and four in registers, two
/// columns at a time (each row of A read once for both).
VEZA_SMALL_KERNEL void SmallUpdate(int m, int n, int k, const double* A, int lda, double* C, int ldc)
{
    auto one = [&](int i, int j) {   // a single entry
        double c = 0.0;
        for (int q = 0; q < k; ++q) {
            const double* a = A + static_cast<int64_t>(q) * lda;
            c += a[i] * a[j];
        }
        C[i + static_cast<int64_t>(j) * ldc] = c;
    };
    int j = 0;
    for (; j + 1 < n; j += 2) {
        double* c0 = C + static_cast<int64_t>(j) * ldc;
        double* c1 = c0 + ldc;
        one(j, j);
        one(j + 1, j);
        one(j + 1, j + 1);
        int i = j + 2;
        for (; i + 8 <= m; i += 8) {
            Lanes4 x0 = {0, 0, 0, 0}, x1 = x0, y0 = x0, y1 = x0;
            for (int q = 0; q < k; ++q) {
                const double* a = A + static_cast<int64_t>(q) * lda;
                const Lanes4 u = LoadLanes(a + i), v = LoadLanes(a + i + 4);
                const double b0 = a[j], b1 = a[j + 1];
                x0 += u * b0;
                x1 += v * b0;
                y0 += u * b1;
                y1 += v * b1;
            }
            StoreLanes(c0 + i, x0);
            StoreLanes(c0 + i + 4, x1);
            StoreLanes(c1 + i, y0);
            StoreLanes(c1 + i + 4, y1);
        }
        for (; i + 4 <= m; i += 4) {
            Lanes4 x0 = {0, 0, 0, 0}, y0 = x0;
            for (int q = 0; q < k; ++q) {
                const double* a = A + static_cast<int64_t>(q) * lda;
                const Lanes4 u = LoadLanes(a + i);
                x0 += u * a[j];
                y0 += u * a[j + 1];
            }
            StoreLanes(c0 + i, x0);
            StoreLanes(c1 + i, y0);
        }
        for (; i < m; ++i) {
            one(i, j);
            one(i, j + 1);
        }
    }
    if (j < n) {
        double* c0 = C + static_cast<int64_t>(j) * ldc;
        int i = j;
        for (; i + 8 <= m; i += 8) {
            Lanes4 x0 = {0, 0, 0, 0}, x1 = x0;
            for (int q = 0; q < k; ++q) {
                const double* a = A + static_cast<int64_t>(q) * lda;
                const double b = a[j];
                x0 += LoadLanes(a + i) * b;
                x1 += LoadLanes(a + i + 4) * b;
            }
            StoreLanes(c0 + i, x0);
            StoreLanes(c0 + i + 4, x1);
        }
        for (; i < m; ++i) one(i, j);
    }
}

/// x[i] -= Σq (y_q[i] · l_q) for q in turn, rows [i0, i1): the columns y_q at y + q·ldy, the
/// factors at l + q·ldl.
__attribute__((always_inline)) inline void SubtractColumns(int i0, int i1, int count, const double* y, int64_t ldy, const double* l, int64_t ldl,
                            double* x)
{
    int i = i0;
    for (; i + 8 <= i1; i += 8) {
        Lanes4 x0 = LoadLanes(x + i), x1 = LoadLanes(x + i + 4);
        for (int q = 0; q < count; ++q) {
            const double* yq = y + q * ldy;
            const double f = l[q * ldl];
            x0 -= LoadLanes(yq + i) * f;
            x1 -= LoadLanes(yq + i + 4) * f;
        }
        StoreLanes(x + i, x0);
        StoreLanes(x + i + 4, x1);
    }
    for (; i < i1; ++i) {
        double v = x[i];
        for (int q = 0; q < count; ++q) v -= y[q * ldy + i] * l[q * ldl];
        x[i] = v;
    }
}

/// Cholesky factor of the n × n block in place (lower); as dpotrf, info = j + 1 at the first
/// column j whose pivot is not positive.
VEZA_SMALL_KERNEL int SmallPotrf(int n, double* A, int lda)
{
    for (int j = 0; j < n; ++j) {
        double* cj = A + static_cast<int64_t>(j) * lda;
        SubtractColumns(j, n, j, A, lda, A + j, lda, cj);
        if (!(cj[j] > 0.0)) return j + 1;
        const double d = std::sqrt(cj[j]);
        cj[j] = d;
        for (int i = j + 1; i < n; ++i) cj[i] /= d;
    }
    return 0;
}

/// B := B·L⁻ᵀ, B m × n (ld ldb), L the lower n × n factor (ld ldl).
VEZA_SMALL_KERNEL void SmallTrsm(int m, int n, const double* L, int ldl, double* B, int ldb)
{
    for (int j = 0; j < n; ++j) {
        double* bj = B + static_cast<int64_t>(j) * ldb;
        SubtractColumns(0, m, j, B, ldb, L + j, ldl, bj);
        const double d = L[j + static_cast<int64_t>(j) * ldl];
        int i = 0;
        for (; i + 4 <= m; i += 4) StoreLanes(bj + i, LoadLanes(bj + i) / d);
        for (; i < m; ++i) bj[i] /= d;
    }
}

/// Columns of SmallTrsm's share in BlockTrsm.
constexpr int kTrsmLeaf = 24;

/// As SmallTrsm for larger blocks: the columns halved, each half solved apart and the first
/// half's product with L's rows below it taken from the second by the BLAS (whose own solve of
/// such blocks spends most of its time in the small triangles).
void BlockTrsm(int m, int n, const double* L, int ldl, double* B, int ldb)
{
    if (n <= kTrsmLeaf) {
        SmallTrsm(m, n, L, ldl, B, ldb);
        return;
    }
    const int n1 = (n / 2 + 3) / 4 * 4, n2 = n - n1;
    const double one = 1.0, minusOne = -1.0;
    BlockTrsm(m, n1, L, ldl, B, ldb);
    double* B2 = B + static_cast<int64_t>(n1) * ldb;
    dgemm_("N", "T", &m, &n2, &n1, &minusOne, B, &ldb, L + n1, &ldl, &one, B2, &ldb);
    BlockTrsm(m, n2, L + n1 + static_cast<int64_t>(n1) * ldl, ldl, B2, ldb);
}

/// Subtracts the lower part of the update C (m × n, ld m) from the target: C's row i from the
/// target's row r[i], its column j from the target's column r[j]. The rows come in runs of
/// consecutive target rows (run k from runs[k] to runs[k + 1], count of them; none across the
/// target's split), each subtracted as vectors.
VEZA_SMALL_KERNEL void ScatterUpdate(int m, int n, const double* C, const int* r, const int* runs, int count,
                                     const Target& dst)
{
    int first = 0;   // the run that holds row j
    for (int j = 0; j < n; ++j) {
        double* colD = dst.D + static_cast<int64_t>(r[j]) * dst.ldD;
        double* colR = dst.R + static_cast<int64_t>(r[j]) * dst.ldR;
        const double* c = C + static_cast<int64_t>(j) * m;
        while (runs[first + 1] <= j) ++first;
        for (int k = first; k < count; ++k) {
            const int i0 = std::max(runs[k], j), len = runs[k + 1] - i0;
            // t[i] is the target's row r[i0 + i], c0[i] the update's row i0 + i
            double* t = r[i0] < dst.split ? colD + r[i0] : colR + (r[i0] - dst.split);
            const double* c0 = c + i0;
            int i = 0;
            for (; i + 4 <= len; i += 4) StoreLanes(t + i, LoadLanes(t + i) - LoadLanes(c0 + i));
            for (; i < len; ++i) t[i] -= c0[i];
        }
    }
}
#pragma GCC diagnostic pop

/// Left-looking supernodal Cholesky on a supernodal symbolic factor: every supernode clears its
/// block and takes A's values, gathers the updates of the supernodes below it (dense products,
/// in ascending order), then factorises its own block. The subtrees run side by side, a
/// supernode once its children are done; each of the few large supernodes at the top of the tree
/// gathers on all threads, in shares of columns, the updates of the subtrees below it once they
/// are done and those of the top's supernodes as each is done, then factorises its block
/// right-looking by steps in tiles, beside the subtrees still at work. Returns the first failing
/// column (in the factor's order) or -1.
class SupernodalNumeric {
public:
    /// scratch: one work space per thread, kept by the caller between factorisations (fresh
    /// pages cost more than the work on them). large: a factor of much work, whose top is
    /// factorised right-looking and whose blocks below the diagonal are solved by BlockTrsm (a
    /// small one is left-looking throughout and keeps the BLAS's bits).
    SupernodalNumeric(const cholmod_factor& L, double* Lx, const EntryPlaces& a, const double* values, int threads,
                      std::vector<NumericScratch>& scratch, bool large)
        : m_L(L), m_Lx(Lx), m_a(a), m_layout(*a.layout), m_values(values), m_threads(std::max(threads, 1)),
          m_scratch(scratch), m_large(large)
    {
        m_super = static_cast<const int64_t*>(L.super);
        m_pi = static_cast<const int64_t*>(L.pi);
        m_px = m_layout.start.data();
        m_Ls = static_cast<const int32_t*>(L.s);
        m_nsuper = static_cast<int64_t>(L.nsuper);
        for (int64_t s = 0; s < m_nsuper; ++s) m_maxRows = std::max(m_maxRows, m_pi[s + 1] - m_pi[s]);
        if (m_scratch.size() < static_cast<size_t>(m_threads)) m_scratch.resize(static_cast<size_t>(m_threads));
        // Each thread prepares its own work space as it starts (its pages are first touched there).
    }

    /// Checks every pivot as its column is factorised, beside the arithmetic, against A's diagonal
    /// entry, which diag (n, by the factor's columns) takes as A's values come into the supernode.
    /// Vanishing() then gives the first column (factor's order) whose pivot vanishes, or -1.
    void CheckPivots(double* diag) { m_diag = diag; }
    int64_t Vanishing() const
    {
        const int64_t k = m_vanishing.load();
        return k == INT64_MAX ? -1 : k;
    }

    /// Every supernode's block cleared (unless the factor's values are all zero) and A's values
    /// put in, ranges of supernodes side by side; A's values are not read again.
    void Preload(bool zeroed)
    {
        const int parts = m_threads;
        std::vector<int64_t> cut(static_cast<size_t>(parts) + 1, m_nsuper);
        cut[0] = 0;
        for (int t = 1; t < parts; ++t)
            cut[static_cast<size_t>(t)] = std::lower_bound(m_px, m_px + m_nsuper, m_px[m_nsuper] / parts * t) - m_px;
        WorkerPool::Get().Run(parts, [&](int t) {
            for (int64_t s = cut[static_cast<size_t>(t)]; s < cut[static_cast<size_t>(t) + 1]; ++s) Fill(s, !zeroed, nullptr);
        });
        m_preloaded = true;
    }

    int64_t Run()
    {
        if (!m_large) {   // a large factor's sums go in the top's order, on any number of threads
            NumericScratch& w = m_scratch[0];
            Prepare(w);
            for (int64_t s = 0; s < m_nsuper; ++s) {
                const int64_t bad = Factor(s, w);
                if (bad >= 0) return bad;
            }
            return -1;
        }
        // The subtrees below the top, heaviest first; a subtree is a range (postorder). The top is
        // factorised in place: whole in the layout.
        std::vector<int64_t> first(static_cast<size_t>(m_nsuper)), trees;
        for (int64_t s = 0; s < m_nsuper; ++s) first[s] = s;
        for (int64_t s = 0; s < m_nsuper; ++s)
            if (m_a.parent[s] >= 0) first[m_a.parent[s]] = std::min(first[m_a.parent[s]], first[s]);
        const std::vector<uint8_t> top = FactorTop(m_a.parent, m_a.work, &trees);
        for (int64_t s = 0; s < m_nsuper; ++s)
            if (top[s] && !m_layout.whole[s]) throw std::logic_error("the factor's layout does not hold its top whole");
        // The subtrees side by side, the heaviest first, each stopping at its first failure; the
        // top's gathers and steps as soon as what they need is done (before the subtrees left), so
        // no thread waits for a level to end.
        Top run(*this, first, top);
        run.Start(trees);
        const int64_t bad = run.failed.load();
        return bad == INT64_MAX ? -1 : bad;
    }

private:
    void Prepare(NumericScratch& w) const
    {
        if (w.mapSize != m_L.n) {
            w.map.reset();
            w.map.reset(new int[m_L.n]);
            w.mapSize = m_L.n;
        }
        if (w.rel.size() < static_cast<size_t>(m_maxRows)) w.rel.resize(static_cast<size_t>(m_maxRows));
        if (w.runs.size() < static_cast<size_t>(m_maxRows) + 1) w.runs.resize(static_cast<size_t>(m_maxRows) + 1);
    }

    /// Where s's values are written: a whole supernode in its block, another's diagonal block in
    /// square (nscol × nscol) and its rows below in its block.
    Target TargetOf(int64_t s, double* square) const
    {
        const int64_t nsrow = Rows(s), nscol = Cols(s);
        double* block = m_Lx + m_px[s];
        if (m_layout.whole[s]) return {block, nsrow, block, nsrow, static_cast<int>(nsrow)};
        return {square, nscol, block + FactorLayout::Triangle(nscol), nsrow - nscol, static_cast<int>(nscol)};
    }

    /// A's values into s's block, cleared first when asked; those of the diagonal block of a
    /// supernode not whole into square (nscol × nscol, cleared; the triangle is then left as it
    /// is), or without it into its triangle.
    void Fill(int64_t s, bool clear, double* square) const
    {
        const int64_t nsrow = Rows(s), nscol = Cols(s);
        double* block = m_Lx + m_px[s];
        if (clear) {
            const int64_t from = square ? FactorLayout::Triangle(nscol) : 0;
            std::memset(block + from, 0, sizeof(double) * static_cast<size_t>(m_px[s + 1] - m_px[s] - from));
        }
        // Row r, column c of the diagonal block.
        auto diagonal = [&](int64_t r, int64_t c) -> double& {
            return square ? square[r + c * nscol] : block[FactorLayout::TriangleColumn(nscol, c) + r];
        };
        if (m_a.blocks.size() == 0) {
            for (int64_t q = m_a.start[s]; q < m_a.start[s + 1]; ++q) {
                const uint32_t place = m_a.place[q];
                const double v = m_values[m_a.entry[q]];
                if (place & EntryPlaces::kSquare) {
                    const int64_t at = place & ~EntryPlaces::kSquare, c = at / nscol;
                    diagonal(at - c * nscol, c) = v;
                } else {
                    m_Lx[place] = v;
                }
            }
            return;
        }
        const int64_t ld = m_layout.BelowLd(s, nscol, nsrow);
        for (int64_t q = m_a.start[s]; q < m_a.start[s + 1]; ++q) {
            const EntryPlaces::Block& b = m_a.blocks[static_cast<size_t>(q)];
            const uint8_t kind = b.kind & ~EntryPlaces::Square;
            if (b.kind & EntryPlaces::Square) {
                const int64_t c0 = b.place / nscol, r0 = b.place - c0 * nscol;
                for (int64_t t = 0; t < b.cols; ++t) {
                    const double* a = m_values + b.entry + t * b.stride + t * (t - 1) / 2;
                    const int64_t rows = kind == EntryPlaces::Diagonal ? t + 1 : b.rows;
                    for (int64_t u = 0; u < rows; ++u)
                        (kind == EntryPlaces::Direct ? diagonal(r0 + u, c0 + t) : diagonal(r0 + t, c0 + u)) = a[u];
                }
                continue;
            }
            for (int64_t t = 0; t < b.cols; ++t) {
                const double* a = m_values + b.entry + t * b.stride + t * (t - 1) / 2;
                if (kind == EntryPlaces::Direct) {
                    std::copy_n(a, b.rows, m_Lx + b.place + t * ld);
                } else {
                    double* l = m_Lx + b.place + t;
                    const int64_t rows = kind == EntryPlaces::Diagonal ? t + 1 : b.rows;
                    for (int64_t u = 0; u < rows; ++u) l[u * ld] = a[u];
                }
            }
        }
    }

    /// s's values cleared and A's in them (in its block already after Preload; the diagonal block
    /// of a supernode not whole in w's square), and s's rows mapped in w.
    Target Load(int64_t s, NumericScratch& w) const
    {
        const int64_t nscol = Cols(s);
        double* square = nullptr;
        if (!m_layout.whole[s]) {
            w.square.resize(std::max(w.square.size(), static_cast<size_t>(nscol * nscol)));
            square = w.square.data();
            std::fill_n(square, nscol * nscol, 0.0);
            if (m_preloaded) {
                const double* tri = m_Lx + m_px[s];
                for (int64_t c = 0; c < nscol; ++c)
                    std::copy(tri + FactorLayout::TriangleColumn(nscol, c) + c, tri + FactorLayout::TriangleColumn(nscol, c) + nscol,
                              square + c * nscol + c);
            }
        }
        if (!m_preloaded) Fill(s, true, square);
        MapRows(s, w);
        return TargetOf(s, square);
    }

    void MapRows(int64_t s, NumericScratch& w) const
    {
        const int64_t psi = m_pi[s], nsrow = m_pi[s + 1] - psi;
        for (int64_t k = 0; k < nsrow; ++k) w.map[m_Ls[psi + k]] = static_cast<int>(k);
    }

    /// Subtracts the updates [u0, u1) of s's list from the columns [c0, c1) of s's values at dst;
    /// s's rows mapped in w.
    VEZA_ALIGNED_LOOPS void Gather(int64_t s, int64_t u0, int64_t u1, int64_t c0, int64_t c1, const Target& dst,
                                   NumericScratch& w, const uint8_t* top = nullptr, const int64_t* pick = nullptr) const
    {
        const double one = 1.0, zero = 0.0;
        for (int64_t u = u0; u < u1; ++u) {
            const EntryPlaces::Update& up = m_a.updates[pick ? pick[u] : u];
            if (top && top[up.d]) continue;
            const int64_t d = up.d, pdi = m_pi[d], pdend = m_pi[d + 1];
            const int ndcol = static_cast<int>(m_super[d + 1] - m_super[d]);
            const int ndrow = static_cast<int>(pdend - pdi);
            const int ndrow1 = static_cast<int>(up.p2 - up.p1), ndrow2 = static_cast<int>(pdend - up.p1);
            // d's rows from the first in s's columns [c0, c1) (its first ndrow1 rows are s's
            // columns, sorted), and their places in s (ascending).
            const int32_t* drows = m_Ls + up.p1;
            const int ja = static_cast<int>(std::lower_bound(drows, drows + ndrow1, m_super[s] + c0) - drows);
            const int jb = static_cast<int>(std::lower_bound(drows + ja, drows + ndrow1, m_super[s] + c1) - drows);
            if (ja == jb) continue;
            const int n = jb - ja, m2 = ndrow2 - ja;
            int* rel = w.rel.data();
            int* runs = w.runs.data();
            int count = 0;
            for (int i = 0; i < m2; ++i) {
                rel[i] = w.map[drows[ja + i]];
                if (i == 0 || rel[i] != rel[i - 1] + 1 || rel[i] == dst.split) runs[count++] = i;
            }
            runs[count] = m2;
            // d's rows below its diagonal block (these among them).
            const int ldd = static_cast<int>(m_layout.BelowLd(d, ndcol, ndrow));
            const double* Ld = m_Lx + m_layout.Below(d, ndcol) + (up.p1 - pdi - ndcol) + ja;
            double* C = w.Update(static_cast<size_t>(m2) * static_cast<size_t>(n));
            // C = L_d(rows from ja) · L_d(rows ja..jb)ᵀ, lower part of its top square.
            if (static_cast<int64_t>(m2) * n * ndcol < kSmallWork) {
                SmallUpdate(m2, n, ndcol, Ld, ldd, C, m2);
            } else {
                dsyrk_("L", "N", &n, &ndcol, &one, Ld, &ldd, &zero, C, &m2);
                if (m2 > n) {
                    const int m = m2 - n;
                    dgemm_("N", "T", &m, &n, &ndcol, &one, Ld + n, &ldd, Ld, &ldd, &zero, C + n, &m2);
                }
            }
            ScatterUpdate(m2, n, C, rel, runs, count, dst);
        }
    }

    /// Factorises s's own block, updates gathered: the first failing column or -1. The diagonal
    /// block of a supernode not whole is factorised in its square, then its triangle goes to the block.
    int64_t Finish(int64_t s, const Target& t) const
    {
        const int64_t k1 = m_super[s];
        const int nscol = static_cast<int>(m_super[s + 1] - k1), nsrow = static_cast<int>(m_pi[s + 1] - m_pi[s]);
        const int ldD = static_cast<int>(t.ldD), ldB = static_cast<int>(m_layout.BelowLd(s, nscol, nsrow));
        double* D = t.D;
        double* B = m_Lx + m_layout.Below(s, nscol);
        const double one = 1.0;
        int info = 0;
        const int64_t work = static_cast<int64_t>(nscol) * nscol * nsrow;
        if (work < kSmallWork) info = SmallPotrf(nscol, D, ldD);
        else dpotrf_("L", &nscol, D, &ldD, &info);
        if (info != 0) return k1 + std::max(info, 1) - 1;
        CheckColumns(k1, nscol, D, ldD);
        if (nsrow > nscol) {
            const int m = nsrow - nscol;
            if (work < kSmallWork) SmallTrsm(m, nscol, D, ldD, B, ldB);
            else if (m_large) BlockTrsm(m, nscol, D, ldD, B, ldB);
            else dtrsm_("R", "L", "T", "N", &m, &nscol, &one, D, &ldD, B, &ldB);
        }
        if (!m_layout.whole[s]) {
            double* tri = m_Lx + m_px[s];
            for (int64_t c = 0; c < nscol; ++c)
                std::copy(D + c * ldD + c, D + c * ldD + nscol, tri + FactorLayout::TriangleColumn(nscol, c) + c);
        }
        return -1;
    }

    /// The pivots of columns k1 .. k1 + count, the diagonal of the factorised block D (ld ldD).
    void CheckColumns(int64_t k1, int count, const double* D, int ldD) const
    {
        if (!m_diag) return;
        for (int c = 0; c < count; ++c) {
            const double l = D[static_cast<int64_t>(c) * ldD + c];
            const int64_t k = k1 + c;
            if (PivotVanishes(l * l, m_diag[k])) {
                for (int64_t seen = m_vanishing.load(); k < seen && !m_vanishing.compare_exchange_weak(seen, k);) {
                }
                return;
            }
        }
    }

    /// A's diagonal entries of s's columns, from its block (or square) as A's values are in, before
    /// any update.
    void KeepDiagonal(int64_t s, const double* D, int64_t ldD) const
    {
        if (!m_diag) return;
        const int64_t k1 = m_super[s], nscol = Cols(s);
        for (int64_t c = 0; c < nscol; ++c) m_diag[k1 + c] = D[c * ldD + c];
    }

    int64_t Factor(int64_t s, NumericScratch& w) const
    {
        const Target t = Load(s, w);
        KeepDiagonal(s, t.D, t.ldD);
        Gather(s, m_a.updateStart[s], m_a.updateStart[s + 1], 0, m_super[s + 1] - m_super[s], t, w);
        return Finish(s, t);
    }

    /// Work items any thread takes in turn; the thread that ends the last runs after (which may
    /// queue more).
    struct Batch {
        size_t count = 0, next = 0;     // next: guarded by the queue's lock
        std::atomic<size_t> left{0};
        std::function<void(NumericScratch&, size_t)> item;
        std::function<void(NumericScratch&)> after;
    };

    /// Columns of a step of a top supernode's right-looking factorisation, and the rows of its
    /// tiles.
    static constexpr int kStep = 192;
    /// A top supernode's updates are gathered in at most so many shares of columns.
    static constexpr int64_t kGatherShares = 8;

    /// The subtrees and the top of the tree on all threads: queued batches of items, the batches
    /// of the top ahead of the subtrees (they are on the longest path). A supernode of the top
    /// starts once the subtrees below it are done: its block cleared in shares and their updates
    /// gathered in shares of columns; then the updates of the top's supernodes below it, in a
    /// fixed order, each run of them once they are done (the sums are the same whichever run
    /// together); then it is factorised right-looking by steps of kStep columns (the step's
    /// diagonal block on one thread, the rows below it and the trailing columns' tiles on all).
    class Top {
    public:
        Top(const SupernodalNumeric& f, const std::vector<int64_t>& first, const std::vector<uint8_t>& top)
            : m_f(f), m_first(first), m_top(top), m_deep(new std::atomic<int>[static_cast<size_t>(f.m_nsuper)])
        {
            for (int64_t s = 0; s < f.m_nsuper; ++s) m_deep[s].store(0, std::memory_order_relaxed);
        }

        std::atomic<int64_t> failed{INT64_MAX};

        void Start(const std::vector<int64_t>& trees)
        {
            auto subtrees = std::make_shared<Batch>();
            subtrees->count = trees.size();
            subtrees->left = trees.size();
            subtrees->item = [this, &trees](NumericScratch& w, size_t i) {
                const int64_t root = trees[i];
                for (int64_t s = m_first[root]; s <= root; ++s) {
                    const int64_t bad = m_f.Factor(s, w);
                    if (bad >= 0) {
                        Fail(bad);
                        w.mapped = -1;
                        return;
                    }
                }
                w.mapped = -1;
                for (int64_t a = m_f.m_a.parent[root]; a >= 0; a = m_f.m_a.parent[a])
                    if (m_deep[a].fetch_sub(1) == 1) BeginDeep(w, a);
            };
            for (const int64_t root : trees)
                for (int64_t a = m_f.m_a.parent[root]; a >= 0; a = m_f.m_a.parent[a]) m_deep[a].fetch_add(1);
            // Every top supernode's updates from the top in a fixed order, the deepest first (they are
            // done first), its children last.
            const int64_t nsuper = m_f.m_nsuper;
            std::vector<int> depth(static_cast<size_t>(nsuper), 0);
            for (int64_t s = nsuper - 1; s >= 0; --s)
                if (m_top[s] && m_f.m_a.parent[s] >= 0) depth[s] = depth[m_f.m_a.parent[s]] + 1;
            m_chain.assign(static_cast<size_t>(nsuper), {});
            m_at.assign(static_cast<size_t>(nsuper), 0);
            m_state.assign(static_cast<size_t>(nsuper), 0);
            for (int64_t s = 0; s < nsuper; ++s) {
                if (!m_top[s]) continue;
                std::vector<int64_t>& chain = m_chain[s];
                for (int64_t u = m_f.m_a.updateStart[s]; u < m_f.m_a.updateStart[s + 1]; ++u)
                    if (m_top[m_f.m_a.updates[u].d]) chain.push_back(u);
                std::stable_sort(chain.begin(), chain.end(), [&](int64_t x, int64_t y) {
                    return depth[m_f.m_a.updates[x].d] > depth[m_f.m_a.updates[y].d];
                });
            }
            for (int64_t s = 0; s < m_f.m_nsuper; ++s)
                if (m_top[s] && m_deep[s].load() == 0) BeginDeep(m_f.m_scratch[0], s);
            Push(std::move(subtrees), false);
            WorkerPool::Get().Run(m_f.m_threads, [&](int t) {
                NumericScratch& w = m_f.m_scratch[static_cast<size_t>(t)];
                m_f.Prepare(w);
                Serve(w);
            });
            if (m_error) std::rethrow_exception(m_error);
        }

    private:
        static constexpr size_t kClearChunk = size_t{1} << 17;   // doubles cleared by one item
        static constexpr int kTrsmRows = 96;                     // rows of a step's share below it

        void Fail(int64_t column)
        {
            for (int64_t seen = failed.load(); column < seen && !failed.compare_exchange_weak(seen, column);) {
            }
        }

        void Push(std::shared_ptr<Batch> b, bool ahead)
        {
            if (b->count == 0) {   // its after still runs
                b->count = 1;
                b->left = 1;
                b->item = [](NumericScratch&, size_t) {};
            }
            {
                std::lock_guard<std::mutex> hold(m_lock);
                if (ahead) m_ready.push_front(std::move(b));
                else m_ready.push_back(std::move(b));
            }
            m_wake.notify_all();
        }

        std::shared_ptr<Batch> MakeBatch(size_t count, std::function<void(NumericScratch&, size_t)> item,
                                         std::function<void(NumericScratch&)> after)
        {
            auto b = std::make_shared<Batch>();
            b->count = count;
            b->left = count;
            b->item = std::move(item);
            b->after = std::move(after);
            return b;
        }

        void Serve(NumericScratch& w)
        {
            std::unique_lock<std::mutex> hold(m_lock);
            for (;;) {
                if (m_ready.empty()) {
                    if (m_running == 0) {
                        m_over = true;
                        m_wake.notify_all();
                    }
                    if (m_over) return;
                    m_wake.wait(hold);
                    continue;
                }
                std::shared_ptr<Batch> b = m_ready.front();
                const size_t i = b->next++;
                if (b->next >= b->count) m_ready.pop_front();
                ++m_running;
                hold.unlock();
                try {
                    b->item(w, i);
                    if (b->left.fetch_sub(1) == 1 && b->after) b->after(w);
                } catch (...) {   // what depends on it never starts; thrown once all is done
                    std::lock_guard<std::mutex> first(m_errorLock);
                    if (!m_error) m_error = std::current_exception();
                }
                hold.lock();
                --m_running;
            }
        }

        /// Flags of a top supernode's state (guarded by m_chainLock).
        enum : uint8_t { kDone = 1, kDeepIn = 2, kBusy = 4, kFactoring = 8 };

        /// A top supernode done: the supernodes above it that wait for its update go on.
        void Done(NumericScratch& w, int64_t s)
        {
            std::vector<std::pair<int64_t, int64_t>> go;
            {
                std::lock_guard<std::mutex> hold(m_chainLock);
                m_state[s] |= kDone;
                for (int64_t a = m_f.m_a.parent[s]; a >= 0; a = m_f.m_a.parent[a]) Next(a, go);
            }
            Launch(w, go);
        }

        /// What s does next, if it can (its subtrees' updates in, no gather of it at work): gather the
        /// next update of its chain once its supernode is done, or factorise itself after the last.
        void Next(int64_t s, std::vector<std::pair<int64_t, int64_t>>& go)
        {
            uint8_t& state = m_state[s];
            if ((state & (kDeepIn | kBusy | kFactoring)) != kDeepIn) return;
            const std::vector<int64_t>& chain = m_chain[s];
            if (m_at[s] == chain.size()) {
                state |= kFactoring;
                go.emplace_back(s, -1);
            } else {
                size_t k = m_at[s];
                while (k < chain.size() && (m_state[m_f.m_a.updates[chain[k]].d] & kDone)) ++k;
                if (k > m_at[s]) {
                    state |= kBusy;
                    go.emplace_back(s, static_cast<int64_t>(k));
                }
            }
        }

        void Launch(NumericScratch& w, const std::vector<std::pair<int64_t, int64_t>>& go)
        {
            for (const auto& [s, u] : go) {
                if (u < 0) {
                    Step(w, s, 0);
                    continue;
                }
                const int64_t from = static_cast<int64_t>(m_at[s]);   // not moved while s is busy
                Gather(s, from, u, false, [this, s = s, u = u](NumericScratch& w) {
                    std::vector<std::pair<int64_t, int64_t>> more;
                    {
                        std::lock_guard<std::mutex> hold(m_chainLock);
                        m_state[s] &= static_cast<uint8_t>(~kBusy);
                        m_at[s] = static_cast<size_t>(u);
                        Next(s, more);
                    }
                    Launch(w, more);
                });
            }
        }

        /// A supernode of the top, the subtrees below it done: its block cleared in shares, A's
        /// values in, then the updates of the subtrees' supernodes gathered (before those of the
        /// top's, which wait for its children).
        void BeginDeep(NumericScratch& w, int64_t s)
        {
            if (m_f.m_super[s] > failed.load()) return;   // beyond a failure already found
            auto deepIn = [this, s](NumericScratch& w) {
                std::vector<std::pair<int64_t, int64_t>> go;
                {
                    std::lock_guard<std::mutex> hold(m_chainLock);
                    m_state[s] |= kDeepIn;
                    Next(s, go);
                }
                Launch(w, go);
            };
            const int64_t u0 = m_f.m_a.updateStart[s], u1 = m_f.m_a.updateStart[s + 1];
            if (m_f.m_preloaded) {
                m_f.KeepDiagonal(s, m_f.m_Lx + m_f.m_px[s], m_f.Rows(s));
                Gather(s, u0, u1, true, deepIn);
                return;
            }
            double* Ljj = m_f.m_Lx + m_f.m_px[s];
            const size_t size = static_cast<size_t>(m_f.m_px[s + 1] - m_f.m_px[s]);
            Push(MakeBatch((size + kClearChunk - 1) / kClearChunk,
                           [Ljj, size](NumericScratch&, size_t i) {
                               const size_t b = i * kClearChunk;
                               std::memset(Ljj + b, 0, sizeof(double) * std::min(kClearChunk, size - b));
                           },
                           [this, s, u0, u1, deepIn](NumericScratch&) {
                               m_f.Fill(s, false, nullptr);
                               m_f.KeepDiagonal(s, m_f.m_Lx + m_f.m_px[s], m_f.Rows(s));
                               Gather(s, u0, u1, true, deepIn);
                           }),
                 true);
        }

        /// The updates [u0, u1) of s's list (deep: those of the subtrees' supernodes alone), in shares
        /// of columns of about equal entries (column c holds nsrow - c on and below the diagonal): one
        /// per 10⁸ multiply-adds, at most kGatherShares (each reads the updating blocks' rows below
        /// it again, and thinner shares make thinner products); then after.
        void Gather(int64_t s, int64_t u0, int64_t u1, bool deep, std::function<void(NumericScratch&)> after)
        {
            if (m_f.m_super[s] > failed.load()) return;
            const int64_t nsrow = m_f.Rows(s), nscol = m_f.Cols(s);
            double all = 0.0;
            // The shares of the updates from the top are the same whichever of them are gathered together.
            const int64_t a0 = deep ? u0 : 0, a1 = deep ? u1 : static_cast<int64_t>(m_chain[s].size());
            for (int64_t u = a0; u < a1; ++u) {
                const EntryPlaces::Update& up = m_f.m_a.updates[deep ? u : m_chain[s][u]];
                if (deep && m_top[up.d]) continue;
                all += static_cast<double>(up.p2 - up.p1) * static_cast<double>(m_f.m_pi[up.d + 1] - up.p1) *
                       static_cast<double>(m_f.m_super[up.d + 1] - m_f.m_super[up.d]);
            }
            const int64_t parts =
                std::max<int64_t>(1, std::min<int64_t>({static_cast<int64_t>(all / 1e8), kGatherShares, nscol / 16}));
            const double entries = static_cast<double>(nscol) * static_cast<double>(nsrow) -
                                   0.5 * static_cast<double>(nscol) * static_cast<double>(nscol - 1);
            auto cuts = std::make_shared<std::vector<int64_t>>(1, 0);
            double run = 0.0;
            for (int64_t c = 0, k = 1; c < nscol && k < parts; ++c) {
                run += static_cast<double>(nsrow - c);
                if (run >= entries * static_cast<double>(k) / static_cast<double>(parts)) {
                    cuts->push_back(c + 1);
                    while (k < parts && run >= entries * static_cast<double>(k) / static_cast<double>(parts)) ++k;
                }
            }
            if (cuts->back() < nscol) cuts->push_back(nscol);
            Push(MakeBatch(cuts->size() - 1,
                           [this, s, cuts, u0, u1, deep](NumericScratch& w, size_t i) {
                               if (w.mapped != s) {
                                   m_f.MapRows(s, w);
                                   w.mapped = s;
                               }
                               m_f.Gather(s, u0, u1, (*cuts)[i], (*cuts)[i + 1], m_f.TargetOf(s, nullptr), w,
                                          deep ? m_top.data() : nullptr, deep ? nullptr : m_chain[s].data());
                           },
                           std::move(after)),
                 true);
        }

        /// Step of s's right-looking factorisation at column k: the diagonal block here, then the
        /// rows below it in shares, then the trailing columns' tiles, then the next step. With join,
        /// the tiles go once the last step's other tiles are done as well (join counts both down).
        void Step(NumericScratch& w, int64_t s, int k, std::shared_ptr<std::atomic<int>> join = nullptr)
        {
            const int nscol = static_cast<int>(m_f.Cols(s)), ld = static_cast<int>(m_f.Rows(s));
            double* A = m_f.m_Lx + m_f.m_px[s];
            const int kb = std::min(kStep, nscol - k), below = ld - k - kb;
            double* Akk = A + static_cast<int64_t>(k) * ld + k;
            int info = 0;
            dpotrf_("L", &kb, Akk, &ld, &info);
            if (info != 0) {
                Fail(m_f.m_super[s] + k + info - 1);
                return;
            }
            m_f.CheckColumns(m_f.m_super[s] + k, kb, Akk, ld);
            if (below == 0) {
                Done(w, s);
                return;
            }
            Push(MakeBatch(static_cast<size_t>((below + kTrsmRows - 1) / kTrsmRows),
                           [A, Akk, ld, k, kb, below](NumericScratch&, size_t i) {
                               const int r0 = k + kb + static_cast<int>(i) * kTrsmRows;
                               const int m = std::min(kTrsmRows, k + kb + below - r0);
                               BlockTrsm(m, kb, Akk, ld, A + static_cast<int64_t>(k) * ld + r0, ld);
                           },
                           [this, s, k, kb, join](NumericScratch& w) {
                               if (!join || join->fetch_sub(1) == 1) Trail(w, s, k, kb);
                           }),
                 true);
        }

        /// The columns after step k's updated by its block, in tiles of kStep × kStep (rows from each
        /// column block's diagonal down): the next step's columns first, and that step starts once
        /// they are done, beside the other tiles (s done after the last step).
        void Trail(NumericScratch& w, int64_t s, int k, int kb)
        {
            const int nscol = static_cast<int>(m_f.Cols(s)), ld = static_cast<int>(m_f.Rows(s));
            const int j0 = k + kb;
            if (j0 >= nscol) {
                Done(w, s);
                return;
            }
            struct Tile {
                int j, jb, i, ib;
            };
            auto next = std::make_shared<std::vector<Tile>>(), rest = std::make_shared<std::vector<Tile>>();
            for (int j = j0; j < nscol; j += kStep) {
                const int jb = std::min(kStep, nscol - j);
                std::vector<Tile>& into = j == j0 ? *next : *rest;
                into.push_back({j, jb, j, jb});
                for (int i = j + jb; i < ld; i += kStep) into.push_back({j, jb, i, std::min(kStep, ld - i)});
            }
            double* A = m_f.m_Lx + m_f.m_px[s];
            auto tile = [A, ld, k, kb](const Tile& x) {
                const double one = 1.0, minusOne = -1.0;
                const double* Ak = A + static_cast<int64_t>(k) * ld;
                double* C = A + static_cast<int64_t>(x.j) * ld + x.i;
                if (x.i == x.j) dsyrk_("L", "N", &x.jb, &kb, &minusOne, Ak + x.j, &ld, &one, C, &ld);
                else dgemm_("N", "T", &x.ib, &x.jb, &kb, &minusOne, Ak + x.i, &ld, Ak + x.j, &ld, &one, C, &ld);
            };
            std::shared_ptr<std::atomic<int>> join;
            if (!rest->empty()) {
                join = std::make_shared<std::atomic<int>>(2);
                const int kb1 = std::min(kStep, nscol - j0);
                Push(MakeBatch(rest->size(), [rest, tile](NumericScratch&, size_t t) { tile((*rest)[t]); },
                               [this, s, j0, kb1, join](NumericScratch& w) {
                                   if (join->fetch_sub(1) == 1) Trail(w, s, j0, kb1);
                               }),
                     true);
            }
            // Ahead of the others: the next step waits for them.
            Push(MakeBatch(next->size(), [next, tile](NumericScratch&, size_t t) { tile((*next)[t]); },
                           [this, s, j0, join](NumericScratch& w) { Step(w, s, j0, join); }),
                 true);
        }

        const SupernodalNumeric& m_f;
        const std::vector<int64_t>& m_first;
        const std::vector<uint8_t>& m_top;
        std::unique_ptr<std::atomic<int>[]> m_deep;      // of a top supernode: subtrees below it not yet done
        std::mutex m_chainLock;
        std::vector<std::vector<int64_t>> m_chain;       // of a top supernode: its updates from the top, in turn
        std::vector<size_t> m_at;                        // the next of them
        std::vector<uint8_t> m_state;
        std::mutex m_lock, m_errorLock;
        std::condition_variable m_wake;
        std::exception_ptr m_error;
        std::deque<std::shared_ptr<Batch>> m_ready;
        int m_running = 0;
        bool m_over = false;
    };

    int64_t Rows(int64_t s) const { return m_pi[s + 1] - m_pi[s]; }
    int64_t Cols(int64_t s) const { return m_super[s + 1] - m_super[s]; }

    const cholmod_factor& m_L;
    double* m_Lx;
    const EntryPlaces& m_a;
    const FactorLayout& m_layout;
    const double* m_values;
    int m_threads;
    std::vector<NumericScratch>& m_scratch;
    const int64_t* m_super = nullptr;
    const int64_t* m_pi = nullptr;
    const int64_t* m_px = nullptr;     // every supernode's first value (the layout's)
    const int32_t* m_Ls = nullptr;
    int64_t m_nsuper = 0;
    int64_t m_maxRows = 1;
    bool m_preloaded = false;
    bool m_large = false;
    double* m_diag = nullptr;
    mutable std::atomic<int64_t> m_vanishing{INT64_MAX};
};

/// Triangular solves on a supernodal factor: forward, the subtrees of its supernodal tree side by
/// side on a few lanes (the solve reads the whole factor for little arithmetic: its speed is the
/// memory the threads read together), the supernodes above them (the top) in turn, further threads
/// taking shares of the columns; backward, the subtrees on any free thread.
class SupernodalSolver {
public:
    /// Lanes of a large factor's forward solve, on any number of threads: the lanes' sums into
    /// the top are the factor's alone.
    static constexpr int kLanes = 4;

    SupernodalSolver(const cholmod_factor& L, std::shared_ptr<const FactorLayout> layout, int lanes)
        : m_L(L), m_layout(std::move(layout))
    {
        const int64_t nsuper = static_cast<int64_t>(L.nsuper);
        const int64_t* super = static_cast<const int64_t*>(L.super);
        const int64_t* pi = static_cast<const int64_t*>(L.pi);
        const int32_t* Ls = static_cast<const int32_t*>(L.s);
        const int64_t n = static_cast<int64_t>(L.n);
        for (int64_t s = 0; s < nsuper; ++s) m_maxRows = std::max(m_maxRows, pi[s + 1] - pi[s]);
        // The tree (a supernode's parent holds its first row below the diagonal block), the work
        // of every subtree and its first supernode (postorder: a subtree is a range); a node's
        // children ascending, from childStart.
        std::vector<int64_t> first(static_cast<size_t>(nsuper)), parent(static_cast<size_t>(nsuper), -1);
        std::vector<double> work(static_cast<size_t>(nsuper));
        std::vector<int64_t> roots;
        double total = 0.0;
        for (int64_t s = 0; s < nsuper; ++s) first[s] = s;
        for (int64_t s = 0; s < nsuper; ++s) {
            const int64_t nscol = super[s + 1] - super[s], nsrow = pi[s + 1] - pi[s];
            work[s] += static_cast<double>(nscol * nsrow);
            total += static_cast<double>(nscol * nsrow);
            if (nsrow > nscol) {
                const int64_t p = std::upper_bound(super, super + nsuper + 1, Ls[pi[s] + nscol]) - super - 1;
                parent[s] = p;
                work[p] += work[s];
                first[p] = std::min(first[p], first[s]);
            } else {
                roots.push_back(s);
            }
        }
        std::vector<int64_t> childStart(static_cast<size_t>(nsuper) + 1, 0), child(static_cast<size_t>(nsuper));
        for (int64_t s = 0; s < nsuper; ++s)
            if (parent[s] >= 0) ++childStart[parent[s] + 1];
        for (int64_t s = 0; s < nsuper; ++s) childStart[s + 1] += childStart[s];
        {
            std::vector<int64_t> next(childStart.begin(), childStart.end() - 1);
            for (int64_t s = 0; s < nsuper; ++s)
                if (parent[s] >= 0) child[next[parent[s]]++] = s;
        }
        // Split the heaviest subtree into its children until every subtree is a small share of
        // the work; the split supernodes form the top.
        std::vector<int64_t> trees = roots;
        std::vector<uint8_t> isTop(static_cast<size_t>(nsuper), 0);
        const double limit = lanes > 1 ? total / (4.0 * lanes) : total + 1.0;
        for (;;) {
            auto heaviest = std::max_element(trees.begin(), trees.end(),
                                             [&](int64_t a, int64_t b) { return work[a] < work[b]; });
            if (heaviest == trees.end() || work[*heaviest] <= limit || childStart[*heaviest] == childStart[*heaviest + 1])
                break;
            const int64_t t = *heaviest;
            trees.erase(heaviest);
            isTop[t] = 1;
            trees.insert(trees.end(), child.begin() + childStart[t], child.begin() + childStart[t + 1]);
        }
        m_lanes = std::max<int>(1, std::min<int>(lanes, static_cast<int>(trees.size())));
        m_ranges.assign(static_cast<size_t>(m_lanes), {});
        std::sort(trees.begin(), trees.end(), [&](int64_t a, int64_t b) { return work[a] > work[b]; });
        std::vector<double> load(static_cast<size_t>(m_lanes), 0.0);
        for (int64_t t : trees) {
            const size_t lane = static_cast<size_t>(std::min_element(load.begin(), load.end()) - load.begin());
            load[lane] += work[t];
            m_ranges[lane].push_back({first[t], t + 1});
        }
        for (auto& r : m_ranges) std::sort(r.begin(), r.end());
        for (int64_t t : trees) m_trees.push_back({first[t], t + 1});
        m_topSlot.assign(static_cast<size_t>(n), -1);
        for (int64_t s = 0; s < nsuper; ++s)
            if (isTop[s]) {
                m_top.push_back(s);
                for (int64_t k = super[s]; k < super[s + 1]; ++k) {
                    m_topSlot[k] = static_cast<int32_t>(m_topRows++);
                    m_topCol.push_back(k);
                }
            }
        // Per supernode of the top, the top's supernodes with rows in its columns (they are below it)
        // and those rows, ascending; its step forward after all of them, backward after all it is in.
        const size_t tops = m_top.size();
        m_into.assign(tops, {});
        m_forwardLevel.assign(tops, 0);
        m_backwardLevel.assign(tops, 0);
        for (size_t i = 0; i < tops; ++i) {
            const int64_t s = m_top[i];
            for (size_t j = 0; j < i; ++j) {
                const int64_t d = m_top[j], nscol = super[d + 1] - super[d];
                const int32_t* b = Ls + pi[d] + nscol;
                const int32_t* e = Ls + pi[d + 1];
                const int64_t r0 = std::lower_bound(b, e, super[s]) - b, r1 = std::lower_bound(b, e, super[s + 1]) - b;
                if (r0 == r1) continue;
                m_into[i].push_back({static_cast<int64_t>(j), r0, r1});
                m_forwardLevel[i] = std::max(m_forwardLevel[i], m_forwardLevel[j] + 1);
            }
        }
        for (size_t i = tops; i-- > 0;)
            for (const Into& x : m_into[i])
                m_backwardLevel[x.below] = std::max(m_backwardLevel[x.below], m_backwardLevel[i] + 1);
        // Side by side only where every row below a supernode of the top falls in the columns of one above it.
        std::vector<int64_t> covered(tops, 0);
        for (size_t i = 0; i < tops; ++i)
            for (const Into& x : m_into[i]) covered[static_cast<size_t>(x.below)] += x.r1 - x.r0;
        m_topApart = true;
        for (size_t j = 0; j < tops; ++j) {
            const int64_t d = m_top[j];
            if (covered[j] != (pi[d + 1] - pi[d]) - (super[d + 1] - super[d])) m_topApart = false;
        }
    }

    /// Columns of a solve: nrhs of n at w (leading dimension n).
    struct Columns {
        double* w;
        int nrhs;
    };

    /// Solves L·Lᵀ·w = w in the factor's order for every set of columns, on the given threads. A
    /// column's arithmetic is the same whatever columns go with it, so threads beyond the lanes
    /// take shares of the columns: the subtrees' passes lane by share, the top by shares; every
    /// column's result is the one all columns of its set together give, as when the set is solved
    /// alone.
    void Solve(const std::vector<Columns>& sets, int threads) const
    {
        const int64_t n = static_cast<int64_t>(m_L.n);
        // Shares of whole blocks of kShareColumns columns of a set, its last block taking the
        // rest: the BLAS's kernels take that many columns at a time (fewer at the end), and a
        // column keeps its arithmetic only where it falls to the same kernel. The blocks of all
        // sets are numbered in turn; a share is a run of them.
        std::vector<int> blockSet, blockFirst;
        std::vector<int64_t> setColumn(sets.size());   // of the set's first column among all
        int64_t columns = 0;
        for (size_t k = 0; k < sets.size(); ++k) {
            setColumn[k] = columns;
            columns += sets[k].nrhs;
            for (int c = 0; c < sets[k].nrhs; c += kShareColumns) {
                blockSet.push_back(static_cast<int>(k));
                blockFirst.push_back(c);
            }
        }
        const int blocks = static_cast<int>(blockSet.size());
        if (blocks == 0) return;
        const int most = m_lanes > 1 ? blocks : 1;
        const int laneShares = std::clamp(threads / m_lanes, 1, most);
        const int topShares = std::clamp(threads, 1, most);
        // The pieces of share k of shares: per set, its columns [c0, c1) in the share.
        struct Piece {
            int set, c0, c1;
        };
        auto share = [&](int k, int shares) {
            std::vector<Piece> pieces;
            for (int b = blocks * k / shares; b < blocks * (k + 1) / shares; ++b) {
                const int set = blockSet[static_cast<size_t>(b)], c0 = blockFirst[static_cast<size_t>(b)];
                const int c1 = std::min(sets[static_cast<size_t>(set)].nrhs, c0 + kShareColumns);
                if (!pieces.empty() && pieces.back().set == set && pieces.back().c1 == c0)
                    pieces.back().c1 = c1;
                else
                    pieces.push_back({set, c0, c1});
            }
            return pieces;
        };
        auto scratch = [&](const std::vector<Piece>& pieces) {
            int widest = 0;
            for (const Piece& p : pieces) widest = std::max(widest, p.c1 - p.c0);
            return std::vector<double>(static_cast<size_t>(m_maxRows * widest));
        };
        auto at = [&](const Piece& p) { return sets[static_cast<size_t>(p.set)].w + p.c0 * n; };
        auto all = [&](const Piece& p) { return sets[static_cast<size_t>(p.set)].nrhs; };
        // Forward: the subtrees side by side, their updates of the top gathered per lane (column
        // by column of all sets).
        std::vector<std::vector<double>> topUpdates(static_cast<size_t>(m_lanes));
        for (std::vector<double>& t : topUpdates) t.assign(static_cast<size_t>(m_topRows * columns), 0.0);
        // Fewer threads than lanes: a thread takes several lanes in turn.
        const int laneTasks = m_lanes * laneShares, runners = std::clamp(threads, 1, laneTasks);
        WorkerPool::Get().Run(runners, [&](int runner) {
            for (int task = runner; task < laneTasks; task += runners) {
                const int lane = task % m_lanes;
                const std::vector<Piece> pieces = share(task / m_lanes, laneShares);
                double* t = topUpdates[static_cast<size_t>(lane)].data();
                std::vector<double> e = scratch(pieces);
                Square sq;
                for (const auto& [b, end] : m_ranges[static_cast<size_t>(lane)])
                    for (int64_t s = b; s < end; ++s)
                        for (const Piece& p : pieces)
                            Forward(s, at(p), p.c1 - p.c0, all(p), e.data(), sq, t + (setColumn[p.set] + p.c0) * m_topRows);
            }
        });
        // The top, its columns in shares: the lanes' updates subtracted, forward, then backward.
        auto lanesIn = [&](const std::vector<Piece>& pieces) {
            for (const Piece& p : pieces) {
                double* w = sets[static_cast<size_t>(p.set)].w;
                for (const std::vector<double>& t : topUpdates)
                    for (int64_t slot = 0; slot < m_topRows; ++slot)
                        for (int c = p.c0; c < p.c1; ++c)
                            w[m_topCol[slot] + c * n] -= t[slot + (setColumn[p.set] + c) * m_topRows];
            }
        };
        if (!m_topApart || threads <= topShares || m_top.size() < 2) {
            WorkerPool::Get().Run(topShares, [&](int k) {
                const std::vector<Piece> pieces = share(k, topShares);
                lanesIn(pieces);
                std::vector<double> e = scratch(pieces);
                Square sq;
                for (int64_t s : m_top)
                    for (const Piece& p : pieces) Forward(s, at(p), p.c1 - p.c0, all(p), e.data(), sq, nullptr);
                for (auto it = m_top.rbegin(); it != m_top.rend(); ++it)
                    for (const Piece& p : pieces) Backward(*it, at(p), p.c1 - p.c0, all(p), e.data(), sq);
            });
        } else {
            // Threads beyond the shares: the top's supernodes side by side too, level by level. Forward,
            // each keeps its products, and each subtracts those of the supernodes below it from its own
            // rows, in their order: every entry takes the same steps in the same order as in turn.
            std::vector<std::vector<Piece>> pieces(static_cast<size_t>(topShares));
            for (int k = 0; k < topShares; ++k) pieces[static_cast<size_t>(k)] = share(k, topShares);
            WorkerPool::Get().Run(topShares, [&](int k) { lanesIn(pieces[static_cast<size_t>(k)]); });
            const size_t tops = m_top.size();
            std::vector<std::vector<std::vector<double>>> kept(static_cast<size_t>(topShares));
            for (int k = 0; k < topShares; ++k) kept[static_cast<size_t>(k)].resize(tops * pieces[static_cast<size_t>(k)].size());
            auto byLevel = [&](const std::vector<int>& level, const auto& step) {
                const int levels = 1 + *std::max_element(level.begin(), level.end());
                for (int l = 0; l < levels; ++l) {
                    std::vector<std::pair<int, size_t>> tasks;
                    for (int k = 0; k < topShares; ++k)
                        for (size_t i = 0; i < tops; ++i)
                            if (level[i] == l) tasks.emplace_back(k, i);
                    std::atomic<size_t> next{0};
                    WorkerPool::Get().Run(std::min(threads, static_cast<int>(tasks.size())), [&](int) {
                        for (size_t t; (t = next++) < tasks.size();) step(tasks[t].first, tasks[t].second);
                    });
                }
            };
            byLevel(m_forwardLevel, [&](int k, size_t i) {
                const int64_t s = m_top[i];
                const std::vector<Piece>& own = pieces[static_cast<size_t>(k)];
                std::vector<std::vector<double>>& products = kept[static_cast<size_t>(k)];
                const Block b = BlockOf(s);
                Square sq;
                for (size_t q = 0; q < own.size(); ++q) {
                    const Piece& p = own[q];
                    const int nrhs = p.c1 - p.c0;
                    double* w = at(p);
                    for (const Into& x : m_into[i]) {
                        const Block d = BlockOf(m_top[static_cast<size_t>(x.below)]);
                        const int md = d.nsrow - d.nscol;
                        const double* e = products[static_cast<size_t>(x.below) * own.size() + q].data();
                        const int32_t* rows = d.rows + d.nscol;
                        for (int64_t r = x.r0; r < x.r1; ++r)
                            for (int c = 0; c < nrhs; ++c) w[rows[r] + c * n] -= e[r + c * md];
                    }
                    std::vector<double>& e = products[i * own.size() + q];
                    e.resize(std::max<size_t>(1, static_cast<size_t>(b.nsrow - b.nscol) * static_cast<size_t>(nrhs)));
                    Forward(s, w, nrhs, all(p), e.data(), sq, nullptr, false);
                }
            });
            byLevel(m_backwardLevel, [&](int k, size_t i) {
                const std::vector<Piece>& own = pieces[static_cast<size_t>(k)];
                std::vector<double> e = scratch(own);
                Square sq;
                for (const Piece& p : own) Backward(m_top[i], at(p), p.c1 - p.c0, all(p), e.data(), sq);
            });
        }
        // Backward: the subtrees side by side, heaviest first, each on the next free thread (a
        // supernode's backward step reads its ancestors' rows and writes its own rows only, so
        // any order below the top gives the same bits); all columns at once where there are
        // subtrees enough for the threads.
        const int trees = static_cast<int>(m_trees.size());
        const int workers = std::clamp(std::min(threads, trees), 1, std::max(1, threads));
        const int treeShares = std::clamp(threads / workers, 1, most);
        std::vector<std::atomic<int>> nextTree(static_cast<size_t>(treeShares));
        WorkerPool::Get().Run(workers * treeShares, [&](int task) {
            const int k = task / workers;
            const std::vector<Piece> pieces = share(k, treeShares);
            std::vector<double> e = scratch(pieces);
            Square sq;
            for (int t; (t = nextTree[static_cast<size_t>(k)]++) < trees;) {
                const auto [b, end] = m_trees[static_cast<size_t>(t)];
                for (int64_t s = end - 1; s >= b; --s)
                    for (const Piece& p : pieces) Backward(s, at(p), p.c1 - p.c0, all(p), e.data(), sq);
            }
        });
    }

private:
    /// Columns of the BLAS's kernels of products and triangular solves.
    static constexpr int kShareColumns = 8;

    /// Blocks from this much work (entries × columns) go to the BLAS; smaller ones, most of
    /// them, are done here (the BLAS's calls lock a shared buffer pool, which the lanes contend for).
    static constexpr int64_t kBlasWork = int64_t{1} << 15;

    VEZA_ALIGNED_LOOPS static double Dot(const double* a, const double* b, int n)
    {
        double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            s0 += a[i] * b[i];
            s1 += a[i + 1] * b[i + 1];
            s2 += a[i + 2] * b[i + 2];
            s3 += a[i + 3] * b[i + 3];
        }
        for (; i < n; ++i) s0 += a[i] * b[i];
        return (s0 + s1) + (s2 + s3);
    }

    /// Supernode s: its first column, columns, rows (with their numbers), values (whole, or its
    /// diagonal block's triangle first) and its rows below the diagonal block (leading dimension ldb).
    struct Block {
        int64_t s, first;
        int nscol, nsrow;
        const int32_t* rows;
        const double* values;
        bool whole;
        const double* below;
        int ldb;

        /// Column j of the diagonal block: its row i (i >= j) at [i].
        const double* Column(int j) const
        {
            return values + (whole ? static_cast<int64_t>(j) * nsrow : FactorLayout::TriangleColumn(nscol, j));
        }
    };
    Block BlockOf(int64_t s) const
    {
        const int64_t* super = static_cast<const int64_t*>(m_L.super);
        const int64_t* pi = static_cast<const int64_t*>(m_L.pi);
        const FactorLayout& f = *m_layout;
        const int64_t nscol = super[s + 1] - super[s], nsrow = pi[s + 1] - pi[s];
        const double* x = static_cast<const double*>(m_L.x);
        return {s, super[s], static_cast<int>(nscol), static_cast<int>(nsrow), static_cast<const int32_t*>(m_L.s) + pi[s],
                x + f.start[s], f.whole[s] != 0, x + f.Below(s, nscol), static_cast<int>(f.BelowLd(s, nscol, nsrow))};
    }

    /// The diagonal block of a supernode not whole as a square (its upper triangle zero), for the
    /// BLAS's solves; kept for the next columns of the same supernode.
    struct Square {
        std::vector<double> values;
        int64_t s = -1;
    };
    /// b's diagonal block for the BLAS and its leading dimension.
    static const double* Diagonal(const Block& b, Square& sq, int& ld)
    {
        if (b.whole) {
            ld = b.nsrow;
            return b.values;
        }
        const int64_t nscol = b.nscol;
        ld = b.nscol;
        if (sq.s != b.s) {
            sq.values.resize(std::max(sq.values.size(), static_cast<size_t>(nscol * nscol)));
            double* a = sq.values.data();
            for (int64_t j = 0; j < nscol; ++j) {
                std::fill_n(a + j * nscol, j, 0.0);
                const double* col = b.Column(static_cast<int>(j));
                std::copy(col + j, col + nscol, a + j * nscol + j);
            }
            sq.s = b.s;
        }
        return sq.values.data();
    }

    /// Columns of supernode s, then their products into the rows below: into w, or for rows of
    /// the top (when top is given) into top, to be subtracted later. The kernels are chosen for
    /// all columns of the solve (all), so that a column's arithmetic does not depend on its share.
    VEZA_ALIGNED_LOOPS void Forward(int64_t s, double* w, int nrhs, int all, double* e, Square& sq, double* top,
                                    bool scatter = true) const
    {
        const Block b = BlockOf(s);
        const int nscol = b.nscol, nsrow = b.nsrow, m = nsrow - nscol, ldw = static_cast<int>(m_L.n);
        const int64_t n = static_cast<int64_t>(m_L.n);
        double* ws = w + b.first;
        if (static_cast<int64_t>(nsrow) * nscol * all >= kBlasWork) {
            const double one = 1.0, zero = 0.0;
            int ld = 0;
            const double* Ljj = Diagonal(b, sq, ld);
            dtrsm_("L", "L", "N", "N", &nscol, &nrhs, &one, Ljj, &ld, ws, &ldw);
            if (m > 0) dgemm_("N", "N", &m, &nrhs, &nscol, &one, b.below, &b.ldb, ws, &ldw, &zero, e, &m);
        } else {
            for (int c = 0; c < nrhs; ++c) {
                double* wc = ws + c * n;
                double* ec = e + c * m;
                std::fill(ec, ec + m, 0.0);
                for (int j = 0; j < nscol; ++j) {
                    const double* col = b.Column(j);
                    const double y = wc[j] / col[j];
                    wc[j] = y;
                    for (int i = j + 1; i < nscol; ++i) wc[i] -= col[i] * y;
                    const double* below = b.below + static_cast<int64_t>(j) * b.ldb;
                    for (int i = 0; i < m; ++i) ec[i] += below[i] * y;
                }
            }
        }
        if (!scatter) return;   // the products left in e
        const int32_t* rows = b.rows + nscol;
        for (int i = 0; i < m; ++i) {
            const int64_t r = rows[i];
            const int64_t slot = top ? m_topSlot[r] : -1;
            if (slot >= 0)
                for (int c = 0; c < nrhs; ++c) top[slot + c * m_topRows] += e[i + c * m];
            else
                for (int c = 0; c < nrhs; ++c) w[r + c * n] -= e[i + c * m];
        }
    }

    VEZA_ALIGNED_LOOPS void Backward(int64_t s, double* w, int nrhs, int all, double* e, Square& sq) const
    {
        const Block b = BlockOf(s);
        const int nscol = b.nscol, nsrow = b.nsrow, m = nsrow - nscol, ldw = static_cast<int>(m_L.n);
        const int64_t n = static_cast<int64_t>(m_L.n);
        double* ws = w + b.first;
        const int32_t* rows = b.rows + nscol;
        for (int c = 0; c < nrhs; ++c)
            for (int i = 0; i < m; ++i) e[i + c * m] = w[rows[i] + c * n];
        if (static_cast<int64_t>(nsrow) * nscol * all >= kBlasWork) {
            const double one = 1.0, minusOne = -1.0;
            if (m > 0) dgemm_("T", "N", &nscol, &nrhs, &m, &minusOne, b.below, &b.ldb, e, &m, &one, ws, &ldw);
            int ld = 0;
            const double* Ljj = Diagonal(b, sq, ld);
            dtrsm_("L", "L", "T", "N", &nscol, &nrhs, &one, Ljj, &ld, ws, &ldw);
        } else {
            for (int c = 0; c < nrhs; ++c) {
                double* wc = ws + c * n;
                const double* ec = e + c * m;
                for (int j = nscol - 1; j >= 0; --j) {
                    const double* col = b.Column(j);
                    const double v = wc[j] - Dot(b.below + static_cast<int64_t>(j) * b.ldb, ec, m) -
                                     Dot(col + j + 1, wc + j + 1, nscol - j - 1);
                    wc[j] = v / col[j];
                }
            }
        }
    }

public:
    size_t Bytes() const
    {
        auto of = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
        size_t into = of(m_into);
        for (const auto& i : m_into) into += of(i);
        size_t ranges = of(m_ranges);
        for (const auto& r : m_ranges) ranges += of(r);
        return of(m_trees) + of(m_top) + of(m_topSlot) + of(m_topCol) + into + ranges + of(m_forwardLevel) +
               of(m_backwardLevel);
    }

private:
    const cholmod_factor& m_L;
    std::shared_ptr<const FactorLayout> m_layout;
    int m_lanes = 1;
    int64_t m_maxRows = 1;
    std::vector<std::vector<std::pair<int64_t, int64_t>>> m_ranges;  // per lane: its subtrees, supernode ranges
    std::vector<std::pair<int64_t, int64_t>> m_trees;                 // all subtrees, heaviest first
    std::vector<int64_t> m_top;                                       // ascending
    std::vector<int32_t> m_topSlot;                                   // per column of the top: its row in a lane's updates
    std::vector<int64_t> m_topCol;                                    // and back
    int64_t m_topRows = 0;
    struct Into {
        int64_t below;      // the top's supernode (its place in m_top)
        int64_t r0, r1;     // its rows below its columns that fall in the columns of the one above
    };
    std::vector<std::vector<Into>> m_into;                            // per supernode of the top, ascending
    std::vector<int> m_forwardLevel, m_backwardLevel;                 // per supernode of the top
    bool m_topApart = false;                                          // its supernodes may go side by side
};

/// Marks the last place of a cycle in PermutationCycles.
constexpr uint32_t kCycleEnd = uint32_t{1} << 31;

/// The cycles of a permutation of n < 2^31 places, one after the other (fixed points left out): c0,
/// perm[c0], perm[perm[c0]], … up to the one whose perm is c0 again, marked kCycleEnd.
std::vector<uint32_t> PermutationCycles(const int64_t* perm, size_t n)
{
    std::vector<uint32_t> out;
    out.reserve(n);
    std::vector<uint8_t> seen(n, 0);
    for (size_t s = 0; s < n; ++s) {
        if (seen[s] || static_cast<size_t>(perm[s]) == s) continue;
        size_t i = s;
        do {
            seen[i] = 1;
            out.push_back(static_cast<uint32_t>(i));
            i = static_cast<size_t>(perm[i]);
        } while (i != s);
        out.back() |= kCycleEnd;
    }
    return out;
}

/// Reorders every column of n: toFactor takes a[k] = a[perm[k]] (into the factor's order), else
/// a[perm[k]] = a[k] (back). On one thread through a column of scratch; on more, the
/// columns in shares side by side, each in place along the cycles of perm (PermutationCycles),
/// which take no column per share but some 25 % longer.
void PermuteColumns(const std::vector<double*>& columns, const int64_t* perm, const std::vector<uint32_t>& cycles,
                    size_t n, bool toFactor, std::vector<double>& scratch, int threads)
{
    const size_t m = cycles.size();
    const int nrhs = static_cast<int>(columns.size());
    if (m == 0 || nrhs == 0) return;
    const int shares = std::clamp(threads, 1, nrhs);
    if (shares == 1) {
        scratch.resize(n);
        double* t = scratch.data();
        for (double* v : columns) {
            if (toFactor)
                for (size_t i = 0; i < n; ++i) t[i] = v[perm[i]];
            else
                for (size_t i = 0; i < n; ++i) t[perm[i]] = v[i];
            std::memcpy(v, t, sizeof(double) * n);
        }
        return;
    }
    WorkerPool::Get().Run(shares, [&](int k) {
        for (int c = nrhs * k / shares; c < nrhs * (k + 1) / shares; ++c) {
            double* v = columns[static_cast<size_t>(c)];
            for (size_t p = 0; p < m; ++p) {
                const size_t c0 = cycles[p];
                if (toFactor) {
                    const double head = v[c0];
                    size_t at = c0;
                    for (;;) {
                        const uint32_t e = cycles[++p];
                        const size_t next = e & ~kCycleEnd;
                        v[at] = v[next];
                        at = next;
                        if (e & kCycleEnd) break;
                    }
                    v[at] = head;
                } else {
                    double carry = v[c0];
                    for (;;) {
                        const uint32_t e = cycles[++p];
                        std::swap(carry, v[e & ~kCycleEnd]);
                        if (e & kCycleEnd) break;
                    }
                    v[c0] = carry;
                }
            }
        }
    });
}

/// f(p, place) for every entry of A in block b, ld the leading dimension where it lies (the
/// place's kSquare set where the block is Square).
template <class F>
void EachBlockEntry(const EntryPlaces::Block& b, int64_t ld, const F& f)
{
    const uint8_t kind = b.kind & ~EntryPlaces::Square;
    const int64_t square = (b.kind & EntryPlaces::Square) ? EntryPlaces::kSquare : 0;
    for (int64_t t = 0; t < b.cols; ++t) {
        const int64_t a = b.entry + t * b.stride + t * (t - 1) / 2;
        const int64_t rows = kind == EntryPlaces::Diagonal ? t + 1 : b.rows;
        for (int64_t u = 0; u < rows; ++u)
            f(a + u, square | (kind == EntryPlaces::Direct ? b.place + t * ld + u : b.place + u * ld + t));
    }
}

/// Place of row at, column c of supernode sn (nscol × nsrow) in layout f: in the factor's values,
/// or kSquare and the place in its diagonal block as a square.
int64_t PlaceIn(const FactorLayout& f, int64_t sn, int64_t nscol, int64_t nsrow, int64_t c, int64_t at)
{
    if (f.whole[sn]) return f.start[sn] + c * nsrow + at;
    if (at < nscol) return EntryPlaces::kSquare | (c * nscol + at);
    return f.Below(sn, nscol) + c * (nsrow - nscol) + (at - nscol);
}

/// The entry places by node blocks of a block-full pattern whose factor's supernodes are whole
/// nodes (the node graph's symbolic factor): node ranges of about equal entries side by side, each
/// counting its blocks per supernode, then filling them in after the ranges before it. Null where
/// a node is too wide for a block or a row is not where the nodes say. made, when given, is called
/// (and cleared) once the places' arrays are in, before they are filled.
std::shared_ptr<EntryPlaces> BlockPlacesOf(const SymmetricPattern& pattern, const cholmod_factor& L,
                                           const FactorLayout& layout, const NodeGraph& graph,
                                           const UnsetArray<int64_t>& inverse, const UnsetArray<int64_t>& superOf,
                                           int parts, std::function<void()>* made)
{
    const int64_t m = graph.nodes, n = pattern.n;
    const std::vector<int64_t>& first = graph.first;
    if (n >= (int64_t{1} << 31)) return nullptr;
    for (int64_t v = 0; v < m; ++v)
        if (first[v + 1] - first[v] > UINT8_MAX) return nullptr;
    const size_t nnz = pattern.rowIndex.size();
    const int64_t* colStart = pattern.colStart.data();
    const int64_t* super = static_cast<const int64_t*>(L.super);
    const int64_t* pi = static_cast<const int64_t*>(L.pi);
    const int32_t* Ls = static_cast<const int32_t*>(L.s);
    const size_t nsuper = L.nsuper;
    std::vector<int64_t> cut(static_cast<size_t>(parts) + 1, m);
    cut[0] = 0;
    for (int t = 1; t < parts; ++t) {
        const int64_t at = static_cast<int64_t>(nnz / parts * t);
        int64_t lo = 0, hi = m;   // first node whose entries start at or after at
        while (lo < hi) {
            const int64_t mid = (lo + hi) / 2;
            if (colStart[first[mid]] < at) lo = mid + 1;
            else hi = mid;
        }
        cut[t] = std::max(lo, cut[t - 1]);
    }
    // Every block of node v's columns: (row node, its offset in v's first column).
    auto eachBlock = [&](int64_t v, const auto& f) {
        const int64_t f0 = first[v], c0 = colStart[f0], len0 = colStart[f0 + 1] - c0;
        const int64_t* r0 = pattern.rowIndex.data() + c0;
        for (int64_t p = 0; p < len0 - 1;) {
            const int64_t i = graph.groupOf[r0[p]];
            f(i, p);
            p += first[i + 1] - first[i];
        }
        f(v, len0 - 1);
    };
    // Per node, the factor's column of its first equation and that column's supernode: a small
    // table beside the equations' arrays, which the passes below would read at random.
    struct NodeAt {
        int32_t column, super;
    };
    std::vector<NodeAt, UnmadeItems<NodeAt>> nodeAt;
    nodeAt.resize(static_cast<size_t>(m));
    WorkerPool::Get().Run(parts, [&](int t) {
        for (int64_t v = m * t / parts, end = m * (t + 1) / parts; v < end; ++v) {
            const int64_t c = inverse[first[v]];
            nodeAt[static_cast<size_t>(v)] = {static_cast<int32_t>(c), static_cast<int32_t>(superOf[c])};
        }
    });
    auto home = [&](int64_t i, int64_t v) {   // supernode of the block of row node i, column node v
        const NodeAt a = nodeAt[static_cast<size_t>(i)], b = nodeAt[static_cast<size_t>(v)];
        return a.column < b.column ? a.super : b.super;
    };
    std::vector<std::vector<int64_t>> fill(static_cast<size_t>(parts));
    WorkerPool::Get().Run(parts, [&](int t) {
        std::vector<int64_t>& count = fill[static_cast<size_t>(t)];
        count.assign(nsuper, 0);
        for (int64_t v = cut[t]; v < cut[t + 1]; ++v) eachBlock(v, [&](int64_t i, int64_t) { ++count[home(i, v)]; });
    });
    auto out = std::make_shared<EntryPlaces>();
    EntryPlaces& e = *out;
    PlacesFromCounts(fill, nsuper, e.start, parts);
    e.blocks.Reset(static_cast<size_t>(e.start[nsuper]));
    // Every block in its supernode's list first, with the factor's row of its first row in place
    // and its column in the supernode in column; then every supernode's blocks given their rows'
    // places from a map of the supernode's rows (a search per block would cost the most).
    UnsetArray<uint32_t> column;   // every place written by the first pass
    column.Reset(static_cast<size_t>(e.start[nsuper]));
    std::vector<std::vector<uint32_t, UnmadeItems<uint32_t>>> maps(static_cast<size_t>(parts));
    // made, when given, starts what goes beside the passes (the factor's pages coming in): their
    // fresh pages come in before it, where they would wait behind its.
    if (made && *made) {
        std::vector<std::pair<void*, size_t>> fresh;
        if (e.blocks.size() > 0) {
            fresh.push_back({&e.blocks[0], e.blocks.size() * sizeof(EntryPlaces::Block)});
            fresh.push_back({&column[0], column.size() * sizeof(uint32_t)});
        }
        for (auto& map : maps) {
            map.resize(static_cast<size_t>(n));
            fresh.push_back({map.data(), map.size() * sizeof(uint32_t)});
        }
        PopulateBlocksSideBySide(fresh);
        (*made)();
        *made = nullptr;
    }
    std::atomic<bool> broken{false};
    WorkerPool::Get().Run(parts, [&](int t) {
        std::vector<int64_t>& next = fill[static_cast<size_t>(t)];
        for (int64_t v = cut[t]; v < cut[t + 1]; ++v) {
            const int64_t f0 = first[v], c0 = colStart[f0], len0 = colStart[f0 + 1] - c0;
            eachBlock(v, [&](int64_t i, int64_t offset) {
                const NodeAt a = nodeAt[static_cast<size_t>(i)], at = nodeAt[static_cast<size_t>(v)];
                const int64_t ci = a.column, cv = at.column;
                const int64_t c = std::min(ci, cv), r = std::max(ci, cv), sn = ci < cv ? a.super : at.super;
                const size_t q = static_cast<size_t>(next[sn]++);
                EntryPlaces::Block& b = e.blocks[q];
                b.entry = static_cast<uint32_t>(c0 + offset);
                b.place = static_cast<uint32_t>(r);
                b.stride = static_cast<uint32_t>(len0);
                b.rows = static_cast<uint8_t>(first[i + 1] - first[i]);
                b.cols = static_cast<uint8_t>(first[v + 1] - f0);
                b.kind = i == v ? EntryPlaces::Diagonal : cv < ci ? EntryPlaces::Direct : EntryPlaces::Transposed;
                column[q] = static_cast<uint32_t>(c - super[sn]);
            });
        }
    });
    {
        // Runs of supernodes to whichever thread is free; a thread's map holds, per factor row, its
        // place in the supernode last mapped that held it (a place not of this supernode's fails
        // the check against its rows).
        constexpr int64_t kRun = 64;
        std::atomic<int64_t> nextRun{0};
        WorkerPool::Get().Run(parts, [&](int t) {
            std::vector<uint32_t, UnmadeItems<uint32_t>>& map = maps[t];
            map.resize(static_cast<size_t>(n));
            for (int64_t s0; (s0 = nextRun.fetch_add(kRun)) < static_cast<int64_t>(nsuper);)
                for (int64_t sn = s0, end = std::min<int64_t>(s0 + kRun, static_cast<int64_t>(nsuper)); sn < end; ++sn) {
                    const int64_t nsrow = pi[sn + 1] - pi[sn], nscol = super[sn + 1] - super[sn];
                    const int32_t* rows = Ls + pi[sn];
                    for (int64_t at = 0; at < nsrow; ++at) map[static_cast<size_t>(rows[at])] = static_cast<uint32_t>(at);
                    for (int64_t q = e.start[sn]; q < e.start[sn + 1]; ++q) {
                        EntryPlaces::Block& b = e.blocks[static_cast<size_t>(q)];
                        const int64_t at = map[b.place];
                        if (at >= nsrow || static_cast<int64_t>(rows[at]) != b.place) {
                            broken.store(true, std::memory_order_relaxed);
                            return;
                        }
                        const int64_t place = PlaceIn(layout, sn, nscol, nsrow, column[static_cast<size_t>(q)], at);
                        b.place = static_cast<uint32_t>(place & ~int64_t{EntryPlaces::kSquare});
                        if (place & EntryPlaces::kSquare) b.kind |= EntryPlaces::Square;
                    }
                }
        });
    }
    if (broken.load()) return nullptr;
    e.entries = nnz;
    return out;
}

/// Where every entry of A lands in the supernodes of L (the numeric phase then scatters A without
/// forming its permuted transpose): by node blocks where graph is given (the pattern block full, L
/// the node graph's symbolic factor), else entry by entry; empty when L is not supernodal or too
/// large for the indices. made, when given, is passed on to the places by node blocks (left to the
/// caller where they are not made).
std::shared_ptr<const EntryPlaces> PlacesOf(const SymmetricPattern& pattern, const cholmod_factor& L,
                                            const std::shared_ptr<const FactorLayout>& layout, int threads,
                                            const NodeGraph* graph = nullptr, std::function<void()>* made = nullptr)
{
    auto out = std::make_shared<EntryPlaces>();
    const int64_t n = pattern.n;
    const size_t nnz = pattern.rowIndex.size();
    if (!L.is_super || !layout || layout->start.back() >= int64_t{EntryPlaces::kSquare} || nnz >= (size_t{1} << 32))
        return out;
    const int64_t* perm = static_cast<const int64_t*>(L.Perm);
    const int64_t* super = static_cast<const int64_t*>(L.super);
    const int64_t* pi = static_cast<const int64_t*>(L.pi);
    const int32_t* Ls = static_cast<const int32_t*>(L.s);
    const size_t nsuper = L.nsuper;
    const int parts = nnz < (size_t{1} << 17) ? 1 : AnalysisThreads(threads);
    // Every place of both written once (perm a permutation, the supernodes covering the columns).
    UnsetArray<int64_t> inverse, superOf;
    inverse.Reset(static_cast<size_t>(n));
    superOf.Reset(static_cast<size_t>(n));
    WorkerPool::Get().Run(parts, [&](int t) {
        for (int64_t k = n * t / parts, end = n * (t + 1) / parts; k < end; ++k)
            inverse[static_cast<size_t>(perm ? perm[k] : k)] = k;
        for (size_t sn = nsuper * t / parts, end = nsuper * (t + 1) / parts; sn < end; ++sn)
            for (int64_t k = super[sn]; k < super[sn + 1]; ++k) superOf[static_cast<size_t>(k)] = static_cast<int64_t>(sn);
    });
    if (graph && graph->blockFull && graph->first.back() == n) {
        if (std::shared_ptr<EntryPlaces> blocked = BlockPlacesOf(pattern, L, *layout, *graph, inverse, superOf, parts, made)) {
            PlanUpdates(L, *blocked, parts, superOf, *layout);
            blocked->layout = layout;
            return blocked;
        }
    }
    EntryPlaces& e = *out;
    // Columns in a few ranges of about equal entries, side by side: each range counts its entries
    // per supernode, then fills them in after the ranges before it (the order one pass would give).
    std::vector<int64_t> cut(static_cast<size_t>(parts) + 1, n);
    cut[0] = 0;
    for (int t = 1; t < parts; ++t)
        cut[t] = std::upper_bound(pattern.colStart.begin(), pattern.colStart.end(),
                                  static_cast<int64_t>(nnz / parts * t)) - pattern.colStart.begin() - 1;
    std::vector<std::vector<int64_t>> fill(static_cast<size_t>(parts));
    WorkerPool::Get().Run(parts, [&](int t) {
        std::vector<int64_t>& count = fill[static_cast<size_t>(t)];
        count.assign(nsuper, 0);
        for (int64_t j = cut[t]; j < cut[t + 1]; ++j)
            for (int64_t p = pattern.colStart[j]; p < pattern.colStart[j + 1]; ++p)
                ++count[superOf[std::min(inverse[pattern.rowIndex[p]], inverse[j])]];
    });
    PlacesFromCounts(fill, nsuper, e.start, parts);
    e.entry.Reset(nnz);
    e.place.Reset(nnz);
    WorkerPool::Get().Run(parts, [&](int t) {
        std::vector<int64_t>& next = fill[static_cast<size_t>(t)];
        // A's entries come in runs of a node's equations, which sit side by side in a
        // supernode's rows: the place of the last entry's row tells the next one's. The places
        // of the last columns' rows are remembered (the next column of a node has the same rows,
        // or each one further on): a search only where neither tells.
        struct Seen {
            int64_t sn = -1, r = -1, at = 0;
        };
        constexpr size_t kSeen = size_t{1} << 11;
        std::vector<Seen> seen(kSeen);
        auto slot = [](int64_t sn, int64_t r) { return static_cast<size_t>((sn * 0x9E3779B1) ^ r) & (kSeen - 1); };
        int64_t lastSn = -1, lastR = -1, lastAt = 0;
        for (int64_t j = cut[t]; j < cut[t + 1]; ++j)
            for (int64_t p = pattern.colStart[j]; p < pattern.colStart[j + 1]; ++p) {
                const int64_t a = inverse[pattern.rowIndex[p]], b = inverse[j];
                const int64_t c = std::min(a, b), r = std::max(a, b), sn = superOf[c];
                const int32_t* rows = Ls + pi[sn];
                const int64_t nsrow = pi[sn + 1] - pi[sn];
                int64_t at;
                if (sn == lastSn && r == lastR) {
                    at = lastAt;
                } else if (sn == lastSn && lastAt + 1 < nsrow && rows[lastAt + 1] == r) {
                    at = lastAt + 1;
                } else {
                    const Seen& same = seen[slot(sn, r)];
                    const Seen& before = seen[slot(sn, r - 1)];
                    if (same.sn == sn && same.r == r) at = same.at;
                    else if (before.sn == sn && before.r == r - 1 && before.at + 1 < nsrow && rows[before.at + 1] == r)
                        at = before.at + 1;
                    else at = std::lower_bound(rows, rows + nsrow, r) - rows;
                    seen[slot(sn, r)] = {sn, r, at};
                }
                lastSn = sn;
                lastR = r;
                lastAt = at;
                const int64_t q = next[sn]++;
                e.entry[q] = static_cast<uint32_t>(p);
                e.place[q] = static_cast<uint32_t>(PlaceIn(*layout, sn, super[sn + 1] - super[sn], nsrow, c - super[sn], at));
            }
    });
    e.entries = nnz;
    PlanUpdates(L, e, parts, superOf, *layout);
    e.layout = layout;
    return out;
}

/// A supernodal symbolic factor shared by the kept analyses and the factors made on it: each
/// factor is a shell over its arrays with values of its own.
class SharedSymbolic {
public:
    SharedSymbolic(cholmod_factor* symbolic, double lnz, double fl) : lnz(lnz), fl(fl), m_L(symbolic) {}
    ~SharedSymbolic();
    SharedSymbolic(const SharedSymbolic&) = delete;
    SharedSymbolic& operator=(const SharedSymbolic&) = delete;

    const cholmod_factor& L() const { return *m_L; }
    /// A factor over these arrays, without values; null when out of memory.
    cholmod_factor* Shell(cholmod_common* common) const
    {
        auto* shell = static_cast<cholmod_factor*>(cholmod_l_malloc(1, sizeof(cholmod_factor), common));
        if (shell) *shell = *m_L;
        return shell;
    }
    /// Frees a shell: the shared arrays stay, what the shell holds of its own goes.
    void FreeShell(cholmod_factor*& shell, cholmod_common* common) const
    {
        void* cholmod_factor::*shared[] = {&cholmod_factor::Perm,  &cholmod_factor::ColCount, &cholmod_factor::IPerm,
                                           &cholmod_factor::super, &cholmod_factor::pi,       &cholmod_factor::px,
                                           &cholmod_factor::s,     &cholmod_factor::p,        &cholmod_factor::i,
                                           &cholmod_factor::nz,    &cholmod_factor::next,     &cholmod_factor::prev};
        for (void* cholmod_factor::*a : shared)
            if (shell->*a == m_L->*a) shell->*a = nullptr;
        cholmod_l_free_factor(&shell, common);
    }

    const double lnz, fl;   // the factor's non-zeros and flops

private:
    cholmod_factor* m_L;
};

/// Whether pattern a is the one whose entries places puts in L: every entry p of a lands where
/// the entry p of the analysed pattern did (same row, same column), so the two are equal entry by
/// entry. Checked side by side in ranges of supernodes.
bool SameEntries(const SymmetricPattern& a, const cholmod_factor& L, const EntryPlaces& places, int threads)
{
    const size_t nnz = a.rowIndex.size();
    if (a.n != static_cast<int64_t>(L.n) || places.entries != nnz || places.start.size() != L.nsuper + 1 ||
        a.colStart.size() != static_cast<size_t>(a.n) + 1 || a.colStart[0] != 0 ||
        a.colStart[static_cast<size_t>(a.n)] != static_cast<int64_t>(nnz))
        return false;
    const int64_t* perm = static_cast<const int64_t*>(L.Perm);
    const int64_t* super = static_cast<const int64_t*>(L.super);
    const int64_t* pi = static_cast<const int64_t*>(L.pi);
    const int32_t* Ls = static_cast<const int32_t*>(L.s);
    const int64_t nsuper = static_cast<int64_t>(L.nsuper);
    const FactorLayout& f = *places.layout;
    const int parts = nnz < (size_t{1} << 17) ? 1 : AnalysisThreads(threads);
    std::atomic<bool> same{true};
    WorkerPool::Get().Run(parts, [&](int t) {
        const int64_t s0 = nsuper * t / parts, s1 = nsuper * (t + 1) / parts;
        for (int64_t sn = s0; sn < s1 && same.load(std::memory_order_relaxed); ++sn) {
            const int64_t nsrow = pi[sn + 1] - pi[sn], nscol = super[sn + 1] - super[sn];
            const int64_t below = f.Below(sn, nscol), ld = f.BelowLd(sn, nscol, nsrow);
            auto check = [&](int64_t p, int64_t place) {
                int64_t column, at;   // in the supernode
                if (f.whole[sn]) {
                    column = (place - f.start[sn]) / nsrow;
                    at = (place - f.start[sn]) % nsrow;
                } else if (place & EntryPlaces::kSquare) {
                    column = (place & ~int64_t{EntryPlaces::kSquare}) / nscol;
                    at = (place & ~int64_t{EntryPlaces::kSquare}) % nscol;
                } else {
                    column = (place - below) / ld;
                    at = nscol + (place - below) % ld;
                }
                const int64_t c = super[sn] + column, r = Ls[pi[sn] + at];
                const int64_t i = perm ? perm[c] : c, j = perm ? perm[r] : r;
                const int64_t row = std::min(i, j), col = std::max(i, j);
                return a.rowIndex[p] == row && p >= a.colStart[col] && p < a.colStart[col + 1];
            };
            bool good = true;
            for (int64_t q = places.start[sn]; q < places.start[sn + 1] && good; ++q) {
                if (places.blocks.size() == 0) {
                    good = check(places.entry[q], places.place[q]);
                } else {
                    const EntryPlaces::Block& b = places.blocks[static_cast<size_t>(q)];
                    EachBlockEntry(b, (b.kind & EntryPlaces::Square) ? nscol : ld,
                                   [&](int64_t p, int64_t place) { good = good && check(p, place); });
                }
            }
            if (!good) {
                same = false;
                return;
            }
        }
    });
    return same.load();
}

/// First equation of every group (and n), the groups' boundaries: all the analysis takes of them.
/// Ranges of equations side by side: each counts the groups starting in it, then writes them.
std::vector<int64_t> GroupStarts(std::span<const int64_t> g, int parts)
{
    std::vector<int64_t> out;
    if (g.empty()) return out;
    const size_t n = g.size();
    std::vector<size_t> at(static_cast<size_t>(parts) + 1, 0);
    auto starts = [&](size_t e) { return e == 0 || g[e] != g[e - 1]; };
    WorkerPool::Get().Run(parts, [&](int t) {
        size_t c = 0;
        for (size_t e = n * t / parts, end = n * (t + 1) / parts; e < end; ++e) c += starts(e);
        at[t + 1] = c;
    });
    for (int t = 0; t < parts; ++t) at[t + 1] += at[t];
    out.resize(at[parts] + 1);
    WorkerPool::Get().Run(parts, [&](int t) {
        size_t next = at[t];
        for (size_t e = n * t / parts, end = n * (t + 1) / parts; e < end; ++e)
            if (starts(e)) out[next++] = static_cast<int64_t>(e);
    });
    out.back() = static_cast<int64_t>(n);
    return out;
}

/// A's entry places held packed, every array bit for bit; the layout is shared, not copied.
class PackedPlaces {
public:
    /// Empty on failure (out of memory): the places are then kept as they are.
    static PackedPlaces Of(const EntryPlaces& e)
    {
        PackedPlaces p;
        p.m_layout = e.layout;
        p.m_sizes = {e.start.size(), e.entry.size(), e.place.size(), e.blocks.size(), e.updateStart.size(),
                     e.updates.size(), e.parent.size(), e.work.size(), e.entries};
        const Parts<const char> parts = PartsOf(e, p.m_sizes);
        p.m_bytes = PackedBytes::Of(PackedBytes::Arrays(parts.begin(), parts.end()));
        return p.m_bytes.Empty() ? PackedPlaces{} : std::move(p);
    }

    bool Empty() const { return m_bytes.Empty(); }
    size_t Bytes() const { return m_bytes.Bytes(); }

    /// The places as they were packed; null on failure (out of memory, or damage).
    std::shared_ptr<EntryPlaces> Unpack() const
    {
        if (Empty()) return nullptr;
        try {
            auto made = std::make_shared<EntryPlaces>();
            EntryPlaces& x = *made;
            x.layout = m_layout;
            x.entries = m_sizes.entries;
            x.start.resize(m_sizes.start);
            x.entry.Reset(m_sizes.entry);
            x.place.Reset(m_sizes.place);
            x.blocks.Reset(m_sizes.blocks);
            x.updateStart.resize(m_sizes.updateStart);
            x.updates.Reset(m_sizes.updates);
            x.parent.resize(m_sizes.parent);
            x.work.resize(m_sizes.work);
            const Parts<char> parts = PartsOf(x, m_sizes);
            if (!m_bytes.Into(std::vector<std::pair<char*, size_t>>(parts.begin(), parts.end()))) return nullptr;
            return made;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

private:
    struct Sizes {
        size_t start, entry, place, blocks, updateStart, updates, parent, work, entries;
    };
    template <class Char>
    using Parts = std::array<std::pair<Char*, size_t>, 8>;
    /// The places' arrays as bytes, in a fixed order.
    template <class Places, class Char = std::conditional_t<std::is_const_v<Places>, const char, char>>
    static Parts<Char> PartsOf(Places& e, const Sizes& n)
    {
        auto bytes = [](auto* data) { return reinterpret_cast<Char*>(data); };
        return {{{bytes(e.start.data()), n.start * sizeof(int64_t)},
                 {n.entry ? bytes(&e.entry[0]) : nullptr, n.entry * sizeof(uint32_t)},
                 {n.place ? bytes(&e.place[0]) : nullptr, n.place * sizeof(uint32_t)},
                 {n.blocks ? bytes(&e.blocks[0]) : nullptr, n.blocks * sizeof(EntryPlaces::Block)},
                 {bytes(e.updateStart.data()), n.updateStart * sizeof(int64_t)},
                 {n.updates ? bytes(&e.updates[0]) : nullptr, n.updates * sizeof(EntryPlaces::Update)},
                 {bytes(e.parent.data()), n.parent * sizeof(int64_t)},
                 {bytes(e.work.data()), n.work * sizeof(double)}}};
    }

    std::shared_ptr<const FactorLayout> m_layout;
    Sizes m_sizes{};
    PackedBytes m_bytes;
};

/// Orderings and symbolic factors of the last patterns analysed, for the next analysis of the
/// same pattern (the spring iteration, the partial model beside the full one, repeated runs on
/// one mesh). A pattern is found by its size and hash and reused only when equal entry by entry:
/// checked against the kept entry places (the pattern itself is not kept), or against a copy of
/// the pattern where there are none (the library's numeric phase).
class AnalysisStore {
public:
    struct Kept {
        uint64_t hash = 0;
        int64_t n = 0;
        size_t nnz = 0;
        std::vector<int64_t> groupStarts;
        std::shared_ptr<const SharedSymbolic> symbolic;
        std::shared_ptr<const EntryPlaces> places;      // null: packed, or the pattern is kept instead
        std::shared_ptr<const PackedPlaces> packed;     // the places while no factor uses them whole
        decltype(SymmetricPattern::colStart) colStart;
        decltype(SymmetricPattern::rowIndex) rowIndex;
        // The symbolic factor while no factor uses it (symbolic then null): its arrays packed, the
        // rest of it with the arrays' pointers cleared, and which arrays it had of how many bytes.
        PackedBytes packedSymbolic;
        cholmod_factor shape{};
        double lnz = 0.0, fl = 0.0;
        std::vector<std::pair<void* cholmod_factor::*, size_t>> symbolicArrays;
    };

    static AnalysisStore& Get()
    {
        static AnalysisStore* store = new AnalysisStore;   // lives to the process's end
        return *store;
    }

    /// Hash of the pattern and the groups' boundaries, in ranges side by side.
    static uint64_t Hash(const SymmetricPattern& a, const std::vector<int64_t>& groupStarts, int threads)
    {
        if (s_alike) return 0;
        auto step = [](uint64_t h, int64_t x) { return (h ^ static_cast<uint64_t>(x)) * 0x100000001B3ull + (h >> 29); };
        // Four interleaved lanes (every fourth item each), joined at the end: their steps overlap.
        auto mix = [&step](uint64_t h, const int64_t* b, const int64_t* e) {
            h ^= static_cast<uint64_t>(e - b) * 0xBF58476D1CE4E5B9ull;
            uint64_t lane[4] = {h, h ^ 1, h ^ 2, h ^ 3};
            const int64_t* x = b;
            for (; e - x >= 4; x += 4)
                for (int k = 0; k < 4; ++k) lane[k] = step(lane[k], x[k]);
            for (; x != e; ++x) lane[0] = step(lane[0], *x);
            for (int k = 1; k < 4; ++k) lane[0] = step(lane[0], static_cast<int64_t>(lane[k]));
            return lane[0];
        };
        const uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(a.n);
        const size_t nnz = a.rowIndex.size();
        // Each array in ranges fixed by the size alone (the hash must not depend on the threads),
        // on up to as many threads.
        const int parts = nnz < (size_t{1} << 18) ? 1 : 8;
        const std::pair<const int64_t*, size_t> arrays[] = {{a.colStart.data(), a.colStart.size()},
                                                            {groupStarts.data(), groupStarts.size()},
                                                            {a.rowIndex.data(), nnz}};
        constexpr int kArrays = 3;
        std::vector<uint64_t> part(static_cast<size_t>(kArrays * parts));
        std::atomic<int> nextPart{0};
        WorkerPool::Get().Run(std::min(parts, AnalysisThreads(threads)), [&](int) {
            for (int q; (q = nextPart.fetch_add(1)) < kArrays * parts;) {
                const auto [x, size] = arrays[q / parts];
                const size_t t = static_cast<size_t>(q % parts);
                part[static_cast<size_t>(q)] = mix(static_cast<uint64_t>(q) + 1, x + size * t / parts, x + size * (t + 1) / parts);
            }
        });
        return mix(h, reinterpret_cast<const int64_t*>(part.data()), reinterpret_cast<const int64_t*>(part.data()) + part.size());
    }

    /// The kept analysis of this pattern (and its entry places, null when there are none), or null.
    std::shared_ptr<const SharedSymbolic> Find(const SymmetricPattern& a, const std::vector<int64_t>& groupStarts,
                                               uint64_t hash, int threads, std::shared_ptr<const EntryPlaces>& places)
    {
        std::vector<std::shared_ptr<Kept>> candidates;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            for (const auto& k : m_kept)
                if (k->hash == hash && k->n == a.n && k->nnz == a.rowIndex.size() && k->groupStarts == groupStarts)
                    candidates.push_back(k);
        }
        for (const auto& k : candidates) {
            // Held here while they are compared: a factor kept alone meanwhile does not pack them. A
            // kept pattern is compared under the lock (places found for it meanwhile replace it).
            std::shared_ptr<const EntryPlaces> held;
            std::shared_ptr<const SharedSymbolic> symbolic;   // not packed while it is compared
            bool same = false;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                if (!k->symbolic) {
                    k->symbolic = UnpackSymbolic(*k);
                    if (!k->symbolic) continue;   // out of memory: analysed afresh
                    k->packedSymbolic = PackedBytes{};
                }
                symbolic = k->symbolic;
                if (!k->places && k->packed) {
                    k->places = k->packed->Unpack();
                    if (!k->places) continue;   // out of memory: analysed afresh
                    k->packed.reset();
                }
                held = k->places;
                if (!held) same = k->colStart == a.colStart && k->rowIndex == a.rowIndex;
            }
            if (held) same = SameEntries(a, symbolic->L(), *held, threads);
            if (!same) continue;
            std::lock_guard<std::mutex> guard(m_lock);
            auto it = std::find(m_kept.begin(), m_kept.end(), k);
            if (it != m_kept.end()) std::rotate(m_kept.begin(), it, it + 1);   // most recent first
            ++m_reused;
            places = std::move(held);
            return symbolic;
        }
        return nullptr;
    }

    /// Once no factor uses a kept symbolic factor (the store alone holds it) and it is large, it is
    /// kept packed; a later analysis of its pattern unpacks it.
    void PackUnusedSymbolic()
    {
        std::vector<std::shared_ptr<Kept>> unused;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            for (const auto& k : m_kept)
                if (k->symbolic && k->symbolic.use_count() == 1 && Packable(k->symbolic->L()) &&
                    SymbolicBytes(k->symbolic->L()) >= s_packFrom.load())
                    unused.push_back(k);
        }
        for (const auto& k : unused) {
            std::shared_ptr<const SharedSymbolic> held;   // the store's and this: two owners while packed
            {
                std::lock_guard<std::mutex> guard(m_lock);
                if (!k->symbolic || k->symbolic.use_count() != 1) continue;
                held = k->symbolic;
            }
            const cholmod_factor& L = held->L();
            std::vector<std::pair<void* cholmod_factor::*, size_t>> arrays = SymbolicArrays(L);
            PackedBytes::Arrays bytes;
            for (const auto& [member, size] : arrays) bytes.emplace_back(static_cast<const char*>(L.*member), size);
            PackedBytes packed = PackedBytes::Of(bytes);
            if (packed.Empty()) continue;
            std::lock_guard<std::mutex> guard(m_lock);
            if (k->symbolic != held || held.use_count() != 2) continue;
            k->packedSymbolic = std::move(packed);
            k->shape = L;
            for (const auto& a : arrays) k->shape.*(a.first) = nullptr;
            k->lnz = held->lnz;
            k->fl = held->fl;
            k->symbolicArrays = std::move(arrays);
            k->symbolic.reset();   // freed with held, outside the lock
        }
    }

    /// Whether a kept analysis is of a pattern of a's size (only then may one be of a).
    bool MayHold(const SymmetricPattern& a)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const auto& k : m_kept)
            if (k->n == a.n && k->nnz == a.rowIndex.size()) return true;
        return false;
    }

    /// Keeps a new analysis: with its entry places when given, else with a copy of the pattern.
    void Keep(const SymmetricPattern& a, std::vector<int64_t> groupStarts, uint64_t hash,
              const std::shared_ptr<const SharedSymbolic>& symbolic, const std::shared_ptr<const EntryPlaces>& places)
    {
        auto k = std::make_shared<Kept>();
        k->hash = hash;
        k->n = a.n;
        k->nnz = a.rowIndex.size();
        k->groupStarts = std::move(groupStarts);
        k->symbolic = symbolic;
        if (places && !places->start.empty()) {
            k->places = places;
        } else {
            k->colStart = a.colStart;
            k->rowIndex = a.rowIndex;
        }
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_computed;
        m_kept.insert(m_kept.begin(), std::move(k));
        if (m_kept.size() > kKept) m_kept.resize(kKept);
    }

    /// Entry places found later for a kept analysis that had none: they stand for its pattern.
    void KeepPlaces(const std::shared_ptr<const SharedSymbolic>& symbolic, const std::shared_ptr<const EntryPlaces>& places)
    {
        if (!places || places->start.empty()) return;
        std::lock_guard<std::mutex> guard(m_lock);
        for (auto& k : m_kept)
            if (k->symbolic == symbolic && !k->places) {
                k->places = places;
                k->colStart = decltype(SymmetricPattern::colStart){};
                k->rowIndex = decltype(SymmetricPattern::rowIndex){};
            }
    }

    /// Once a factor of the analysis is made: its places, when no factor holds them but the store and
    /// they are large, are kept packed (a later analysis of the pattern unpacks them).
    void PackPlaces(const std::shared_ptr<const SharedSymbolic>& symbolic)
    {
        std::shared_ptr<Kept> k;
        std::shared_ptr<const EntryPlaces> held;   // the store's and this: two owners while packed
        {
            std::lock_guard<std::mutex> guard(m_lock);
            for (const auto& kept : m_kept)
                if (kept->symbolic == symbolic && kept->places && kept->places.use_count() == 1) k = kept;
            if (!k || PlacesBytes(*k->places) < s_packFrom.load()) return;
            held = k->places;
        }
        auto packed = std::make_shared<const PackedPlaces>(PackedPlaces::Of(*held));
        if (packed->Empty()) return;
        std::lock_guard<std::mutex> guard(m_lock);
        if (k->places == held && held.use_count() == 2) {
            k->packed = std::move(packed);
            k->places.reset();
        }
    }

    static size_t PlacesBytes(const EntryPlaces& e)
    {
        return e.start.size() * sizeof(int64_t) + (e.entry.size() + e.place.size()) * sizeof(uint32_t) +
               e.blocks.size() * sizeof(EntryPlaces::Block) + e.updateStart.size() * sizeof(int64_t) +
               e.updates.size() * sizeof(EntryPlaces::Update) + (e.parent.size() + e.work.size()) * sizeof(int64_t);
    }
    static void SetPackFrom(size_t bytes) { s_packFrom.store(bytes); }
    static size_t PackFrom() { return s_packFrom.load(); }

    /// The places of a factor packed once its numeric phase no longer reads their blocks: the store
    /// holds those packed instead of these. True when then no one but the caller holds these (its
    /// reference alone: none to compare them to a pattern).
    bool KeepPacked(const std::shared_ptr<const SharedSymbolic>& symbolic, const std::shared_ptr<const EntryPlaces>& places,
                    const std::shared_ptr<const PackedPlaces>& packed)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const auto& k : m_kept)
            if (k->symbolic == symbolic && k->places == places) {
                k->places.reset();
                k->packed = packed;
            }
        return places.use_count() == 1;
    }
    size_t PackedSymbolicBytes()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        size_t n = 0;
        for (const auto& k : m_kept) n += k->packedSymbolic.Bytes();
        return n;
    }
    size_t PackedPlacesBytes()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        size_t n = 0;
        for (const auto& k : m_kept) n += k->packed ? k->packed->Bytes() : 0;
        return n;
    }

    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_kept.clear();
    }

    int64_t Computed()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_computed;
    }
    int64_t Reused()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_reused;
    }

    static void SetAlike(bool alike) { s_alike = alike; }

    /// Frees a shared symbolic factor (the store's own allocator state).
    void Free(cholmod_factor*& L)
    {
        std::lock_guard<std::mutex> guard(m_freeLock);
        cholmod_l_free_factor(&L, &m_common);
    }

private:
    static constexpr size_t kKept = 2;   // the full and the partial model of a run

    /// A supernodal symbolic factor of 64-bit indices with no arrays but those SymbolicArrays names.
    static bool Packable(const cholmod_factor& L)
    {
        return L.is_super && L.xtype == CHOLMOD_PATTERN && L.itype == CHOLMOD_LONG && !L.x && !L.z && !L.p && !L.i &&
               !L.nz && !L.next && !L.prev;
    }
    /// The arrays of a supernodal symbolic factor it has, with their bytes (64-bit items, the rows 32-bit).
    static std::vector<std::pair<void* cholmod_factor::*, size_t>> SymbolicArrays(const cholmod_factor& L)
    {
        const size_t ns = (L.nsuper + 1) * sizeof(int64_t), n = L.n * sizeof(int64_t);
        const std::pair<void* cholmod_factor::*, size_t> all[] = {
            {&cholmod_factor::Perm, n},   {&cholmod_factor::ColCount, n}, {&cholmod_factor::IPerm, n},
            {&cholmod_factor::super, ns}, {&cholmod_factor::pi, ns},      {&cholmod_factor::px, ns},
            {&cholmod_factor::s, L.ssize * sizeof(int32_t)}};
        std::vector<std::pair<void* cholmod_factor::*, size_t>> out;
        for (const auto& a : all)
            if (L.*(a.first) != nullptr) out.push_back(a);
        return out;
    }
    static size_t SymbolicBytes(const cholmod_factor& L)
    {
        size_t n = 0;
        for (const auto& a : SymbolicArrays(L)) n += a.second;
        return n;
    }
    /// The symbolic factor k holds packed, made again; null on failure (out of memory, or damage).
    std::shared_ptr<const SharedSymbolic> UnpackSymbolic(const Kept& k)
    {
        if (k.packedSymbolic.Empty()) return nullptr;
        cholmod_factor* L = nullptr;
        std::vector<std::pair<char*, size_t>> arrays;
        bool made = false;
        {
            std::lock_guard<std::mutex> guard(m_freeLock);
            L = static_cast<cholmod_factor*>(cholmod_l_malloc(1, sizeof(cholmod_factor), &m_common));
            if (L) {
                *L = k.shape;
                made = true;
                for (const auto& [member, bytes] : k.symbolicArrays) {
                    L->*member = cholmod_l_malloc(bytes, 1, &m_common);
                    made = made && L->*member != nullptr;
                    arrays.emplace_back(static_cast<char*>(L->*member), bytes);
                }
            }
        }
        if (made && k.packedSymbolic.Into(arrays)) {
            try {
                return std::make_shared<const SharedSymbolic>(L, k.lnz, k.fl);
            } catch (const std::bad_alloc&) {
            }
        }
        if (L) Free(L);
        return nullptr;
    }

    AnalysisStore()
    {
        cholmod_l_start(&m_common);
        m_common.print = 0;
        m_common.error_handler = nullptr;
    }

    std::mutex m_lock, m_freeLock;
    cholmod_common m_common;
    static inline std::atomic<bool> s_alike{false};
    static inline std::atomic<size_t> s_packFrom{size_t{8} << 20};   // places of a large factor
    std::vector<std::shared_ptr<Kept>> m_kept;
    int64_t m_computed = 0, m_reused = 0;
};

SharedSymbolic::~SharedSymbolic() { AnalysisStore::Get().Free(m_L); }

struct SparseCholesky::Impl {
    cholmod_common common;
    cholmod_sparse* a = nullptr;            // shell over the caller's pattern and values
    cholmod_factor* factor = nullptr;
    std::shared_ptr<const SharedSymbolic> symbolic;    // whose shell factor is (null: factor is its own)
    std::shared_ptr<const EntryPlaces> places;  // A's entries by supernode (null: the library factorises)
    std::shared_ptr<const PackedPlaces> placesPacked;   // of places, packed before the numeric phase's arithmetic
    bool placesSlim = false;                // places without their entries' blocks (placesPacked has them)
    std::shared_ptr<const FactorLayout> layout; // of the factor's values when ownLayout (else the library's)
    bool ownLayout = false;
    size_t libraryValues = 0;               // the factor's values as the library lays them
    uint64_t hash = 0;                      // of the analysed pattern
    const double* touched = nullptr;        // factor values whose pages are in (touched in parallel)
    bool zeroed = false;                    // and all zero (no factorisation in them yet)
    std::thread toucher;                    // touching them, joined before they are used
    std::shared_ptr<ChunkedZero> touching;  // what the toucher zeroes, shared with the threads that join it
    std::vector<std::pair<size_t, size_t>> later;   // factor values (fresh, zero) whose pages come in after A's values
    std::thread lateToucher;                // bringing them in, beside the numeric phase
    std::unique_ptr<SupernodalSolver> solver;   // made at the first solve on a factor
    std::thread preparer;                   // making it aside, joined before it is used
    std::vector<NumericScratch> scratch;        // of the numeric phase's threads
    std::vector<double> loadedDiagonal;     // A's diagonal by the factor's columns, as our numeric phase loads it
    std::vector<uint32_t> cycles;           // of the factor's permutation, made with the solver
    std::vector<double> column;             // scratch of a reordering on one thread
    cholmod_dense* x = nullptr;             // solution and workspaces kept between solves (library)
    cholmod_dense* y = nullptr;
    cholmod_dense* e = nullptr;
    size_t nnz = 0;
    // per column, the place of A's diagonal entry or -1 (filled wholly side by side)
    std::vector<int64_t, UnmadeItems<int64_t>> diagonal;
    double orderingSeconds = 0.0, symbolicSeconds = 0.0;   // of the last analysis

    Impl()
    {
        SetUpLibraries();
        cholmod_l_start(&common);
        common.print = 0;
        common.error_handler = nullptr;
        common.supernodal = CHOLMOD_SUPERNODAL;
        common.nmethods = 1;
        common.method[0].ordering = CHOLMOD_METIS;
        common.postorder = 1;
        common.quick_return_if_not_posdef = 1;
        common.final_ll = 1;
    }
    ~Impl()
    {
        FreeFactor();
        cholmod_l_free_dense(&x, &common);
        cholmod_l_free_dense(&y, &common);
        cholmod_l_free_dense(&e, &common);
        cholmod_l_finish(&common);
    }
    /// Waits for the toucher; helpers threads first take the chunks left once it has begun on them.
    void JoinToucher(int helpers = 0)
    {
        if (touching && helpers > 0 && touching->started.load())
            WorkerPool::Get().Run(helpers, [&](int) { touching->Help(); });
        if (toucher.joinable()) toucher.join();
        touching.reset();
    }
    /// The pages of the values left for later brought in on a thread of their own (but those of the
    /// unused triangles), beside the numeric phase, which writes them first only at the top.
    void BringInLater()
    {
        if (later.empty() || !factor || !layout) return;
        auto ranges = std::make_shared<std::vector<std::pair<size_t, size_t>>>(std::move(later));
        later.clear();
        double* x = static_cast<double*>(factor->x);
        auto skip = std::make_shared<std::vector<std::pair<uintptr_t, uintptr_t>>>(UnusedPages(*factor, *layout, x));
        try {
            lateToucher = std::thread([x, ranges, skip] { PopulateBeside(x, *ranges, *skip); });
        } catch (const std::system_error&) {   // they come in as they are written
        }
    }
    /// Once A's values are in the factor the numeric phase reads the places' update lists alone: large
    /// places (twice the size from which kept ones are packed) are packed then, in the room A's values
    /// gave back (the store keeps them so, and the factor kept alone has nothing to pack), and where no
    /// one else holds them their entries' blocks are given back; a later factorisation unpacks them.
    void SlimPlaces()
    {
        if (!places || placesSlim || AnalysisStore::PlacesBytes(*places) < 2 * AnalysisStore::PackFrom() ||
            (places->blocks.size() == 0 && places->entry.size() == 0))
            return;
        try {
            auto packed = std::make_shared<const PackedPlaces>(PackedPlaces::Of(*places));
            if (packed->Empty()) return;
            placesPacked = packed;
            if (symbolic ? !AnalysisStore::Get().KeepPacked(symbolic, places, packed) : places.use_count() != 1) return;
            EntryPlaces& e = const_cast<EntryPlaces&>(*places);   // made by PlacesOf, not const
            auto drop = [](auto& a, size_t item) {
                if (a.size() > 0) DropPagesSideBySide(&a[0], a.size() * item);
                a = std::remove_reference_t<decltype(a)>();
            };
            drop(e.blocks, sizeof(EntryPlaces::Block));
            drop(e.entry, sizeof(uint32_t));
            drop(e.place, sizeof(uint32_t));
            placesSlim = true;
        } catch (const std::bad_alloc&) {   // kept whole
        }
    }
    /// The places whole again after SlimPlaces; false when out of memory.
    bool WholePlaces()
    {
        if (!placesSlim) return true;
        std::shared_ptr<EntryPlaces> whole = placesPacked ? placesPacked->Unpack() : nullptr;
        if (!whole) return false;
        places = std::move(whole);
        placesSlim = false;
        return true;
    }
    void JoinLate()
    {
        if (lateToucher.joinable()) lateToucher.join();
        later.clear();
    }
    /// The solves' tree and the permutation's cycles of the factor, side by side on a large one;
    /// in turn beside the numeric phase (a fresh thread there waits for the pages the factor's
    /// toucher brings in, and the pool is left to the numeric phase).
    void MakeSolver(bool aside = false)
    {
        const cholmod_factor& L = *factor;
        const int64_t* perm = static_cast<const int64_t*>(L.Perm);
        const bool large = L.xsize >= (size_t{1} << 18);
        auto make = [&](int k) {
            if (k == 0)
                solver = std::make_unique<SupernodalSolver>(L, ownLayout ? layout : LibraryLayout(L),
                                                            large ? SupernodalSolver::kLanes : 1);
            else cycles = perm ? PermutationCycles(perm, static_cast<size_t>(L.n)) : std::vector<uint32_t>{};
        };
        if (large && !aside) {
            WorkerPool::Get().Run(2, make);
        } else {
            make(0);
            make(1);
        }
    }
    /// Waits for the solver made aside; when that failed, the first solve makes it again.
    void JoinPreparer()
    {
        if (preparer.joinable()) preparer.join();
    }
    void FreeFactor()
    {
        JoinPreparer();
        if (touching) touching->Stop();   // the values go unused
        JoinToucher();
        JoinLate();
        if (placesSlim) places.reset();   // of no use without the packed ones
        placesPacked.reset();
        placesSlim = false;
        touched = nullptr;
        zeroed = false;
        solver.reset();
        cycles = std::vector<uint32_t>{};
        column = std::vector<double>{};
        if (factor && symbolic) symbolic->FreeShell(factor, &common);
        else if (factor) cholmod_l_free_factor(&factor, &common);
        symbolic.reset();
        layout.reset();
        ownLayout = false;
        if (a) {
            // The arrays belong to the caller; detach before freeing the shell.
            a->p = nullptr;
            a->i = nullptr;
            a->x = nullptr;
            cholmod_l_free_sparse(&a, &common);
        }
    }
};

SparseCholesky::SparseCholesky() : m_impl(new Impl) {}
namespace {

/// The kept analyses that no factor uses wait packed (kept as they are when memory runs short).
void PackUnusedAnalyses()
{
    try {
        AnalysisStore::Get().PackUnusedSymbolic();
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace

SparseCholesky::~SparseCholesky()
{
    delete m_impl;
    // Beside a freed factor's block, which the caller gives back next, the packing's room would
    // come on top of it: then it waits for the block to go.
    if (KeptBytes() == 0) PackUnusedAnalyses();
}

bool SparseCholesky::Analyze(const SymmetricPattern& pattern, std::string* err, const std::vector<int64_t>* groups)
{
    return Analyze(pattern, err, groups ? std::span<const int64_t>(*groups) : std::span<const int64_t>());
}

bool SparseCholesky::Analyze(const SymmetricPattern& pattern, std::string* err, std::span<const int64_t> groups)
{
    const auto t0 = std::chrono::steady_clock::now();
    Impl& d = *m_impl;
    NodeAdjacency given = std::move(m_adjacency);   // this analysis's alone
    m_adjacency = NodeAdjacency{};
    d.FreeFactor();
    d.orderingSeconds = d.symbolicSeconds = 0.0;
    m_n = pattern.n;
    d.nnz = pattern.rowIndex.size();
    // The analysis reads no values; CHOLMOD only reads A's arrays.
    static double noValue = 0.0;
    d.a = static_cast<cholmod_sparse*>(cholmod_l_malloc(1, sizeof(cholmod_sparse), &d.common));
    if (!d.a) {
        if (err) *err = "out of memory";
        return false;
    }
    std::memset(d.a, 0, sizeof(cholmod_sparse));
    d.a->nrow = d.a->ncol = static_cast<size_t>(m_n);
    d.a->nzmax = d.nnz;
    d.a->p = const_cast<int64_t*>(pattern.colStart.data());
    d.a->i = const_cast<int64_t*>(pattern.rowIndex.data());
    d.a->x = &noValue;
    d.a->stype = 1;                         // upper triangle stored
    d.a->itype = CHOLMOD_LONG;
    d.a->xtype = CHOLMOD_REAL;
    d.a->dtype = CHOLMOD_DOUBLE;
    d.a->sorted = 1;
    d.a->packed = 1;
    d.diagonal.resize(static_cast<size_t>(m_n));
    const int parts = d.nnz < (size_t{1} << 17) ? 1 : AnalysisThreads(m_threads);
    // Per column, the place of its diagonal entry or -1 (the library's numeric phase checks its
    // pivots against them).
    auto takeDiagonal = [&d, &pattern, n = m_n](int parts) {
        WorkerPool::Get().Run(parts, [&](int t) {
            for (int64_t j = n * t / parts, end = n * (t + 1) / parts; j < end; ++j) {
                const int64_t last = pattern.colStart[j + 1] - 1;
                d.diagonal[j] = last >= pattern.colStart[j] && pattern.rowIndex[last] == j ? last : -1;
            }
        });
    };
    const std::span<const int64_t> grouped = static_cast<int64_t>(groups.size()) == m_n ? groups : std::span<const int64_t>();
    const bool ownSymbolic = m_symbolic == Symbolic::Own;
    std::vector<int64_t> groupStarts;
    // The pattern's hash finds a kept analysis of it. Where none is of its size the hash only goes
    // with this analysis into the store: on a large pattern it is made, with the diagonal's places,
    // on a thread of its own beside the ordering.
    std::optional<SideJob> hasher;   // its failure is thrown where it is joined
    // The hash does not depend on the threads it is made on.
    auto hashPattern = [&d, &pattern, &groupStarts, grouped](int parts) {
        groupStarts = GroupStarts(grouped, parts);
        d.hash = AnalysisStore::Hash(pattern, groupStarts, parts);
    };
    if (ownSymbolic && parts > 1 && !AnalysisStore::Get().MayHold(pattern)) {
        hasher.emplace([takeDiagonal, hashPattern] {
            takeDiagonal(1);
            hashPattern(1);
        }, true);
        if (!hasher->Started()) {
            takeDiagonal(parts);
            hashPattern(parts);
        }
    } else {
        takeDiagonal(parts);
        if (ownSymbolic) {
            hashPattern(parts);
            d.symbolic = AnalysisStore::Get().Find(pattern, groupStarts, d.hash, m_threads, d.places);
        }
    }
    if (ownSymbolic) {
        if (d.symbolic) {
            d.factor = d.symbolic->Shell(&d.common);
            if (!d.factor) {
                d.symbolic.reset();
                if (err) *err = "out of memory";
                return false;
            }
            d.common.lnz = d.symbolic->lnz;
            d.common.fl = d.symbolic->fl;
        }
    }
    const bool found = d.factor != nullptr;
    NodeGraph graph;
    bool nodeFactor = false;   // the factor made on the node graph (its supernodes whole nodes)
    if (!found) {
        {
            SerialRegion serial;
            OrdinaryBlocks ordinary;
            std::vector<idx_t> order;
            std::vector<std::pair<int32_t, int32_t>> orderParts;
            const auto o0 = std::chrono::steady_clock::now();
            if (!grouped.empty() && BuildNodeGraph(pattern, grouped, pattern.rowIndex.size() < (size_t{1} << 17) ? 1 : AnalysisThreads(m_threads), graph,
                                          std::move(given)))
                order = NodeOrder(graph, grouped, Coordinates(), m_threads, orderParts);
            d.orderingSeconds = Seconds(o0);
            if (!order.empty() && graph.blockFull && ownSymbolic) {
                d.factor = NodeSymbolic(graph, order, orderParts, AnalysisThreads(m_threads), &d.common);
                nodeFactor = d.factor != nullptr;
            }
            if (!d.factor && !order.empty()) {
                const std::vector<int64_t> expanded = ExpandOrder(graph, order);
                d.common.nmethods = 1;
                d.common.method[0].ordering = CHOLMOD_GIVEN;
                d.factor = cholmod_l_analyze_p(d.a, const_cast<int64_t*>(expanded.data()), nullptr, 0, &d.common);
                d.common.method[0].ordering = CHOLMOD_METIS;
            } else if (!d.factor) {
                d.factor = cholmod_l_analyze(d.a, &d.common);
                d.orderingSeconds = Seconds(o0);
            }
        }
        cholmod_l_free_work(&d.common);   // the analysis's work space is not needed again
        if (!d.factor || d.common.status < 0) {
            if (err) *err = "symbolic analysis failed (status " + std::to_string(d.common.status) + ")";
            return false;
        }
        if (!NarrowRows(d.factor, &d.common)) {
            if (err) *err = "too many equations for the factor's 32-bit row lists";
            return false;
        }
        if (ownSymbolic && d.factor->is_super) {
            // The symbolic factor goes to the kept analyses; this object factorises in a shell over it.
            auto shared = std::make_shared<const SharedSymbolic>(d.factor, d.common.lnz, d.common.fl);
            d.factor = shared->Shell(&d.common);
            if (!d.factor) {
                if (err) *err = "out of memory";
                return false;
            }
            d.symbolic = shared;
        }
    }
    const cholmod_factor& L = *d.factor;
    // Our numeric phase lays the factor's values out its own way (the places of A's entries are
    // made for it; kept places keep theirs).
    if (L.is_super && m_numeric == Numeric::Own) {
        d.layout = d.places ? d.places->layout : OwnLayout(L, d.common.fl, s_wholeSupernodes);
        if (!d.layout) d.layout = LibraryLayout(L);
        d.libraryValues = L.xsize;
        d.factor->xsize = static_cast<size_t>(d.layout->start.back());
        d.ownLayout = true;
    }
    // The factor's values, their fresh pages touched meanwhile (the first touch costs about as
    // much as the numeric phase's arithmetic on a large factor); the numeric phase waits for it.
    // A kept block too small or too large for them is freed there too, before the touching; a
    // kept block that serves them has its pages in (the numeric phase clears every supernode).
    std::function<void()> startTouch;
    if (L.is_super && m_numeric == Numeric::Own) {
        std::vector<void*> evicted;
        bool real;
        {
            EvictInto into(evicted);
            real = cholmod_l_change_factor(CHOLMOD_REAL, 1, 1, 1, 1, d.factor, &d.common);
        }
        if (real && ReusedBlock(L.x)) {
            d.touched = static_cast<double*>(L.x);
        } else if (real) {
            d.zeroed = true;
            // Fresh pages are zero: where A's values are large, the top's come in after them.
            std::vector<std::pair<size_t, size_t>> now{{0, L.xsize}};
            if (d.nnz * sizeof(double) >= s_topAfterValues.load()) {
                d.later = WholeRanges(*d.layout);
                now = OtherRanges(d.later, L.xsize);
            }
            auto zero = std::make_shared<ChunkedZero>(static_cast<double*>(L.x), now);
            auto touch = [evicted, zero, count = L.xsize] {
                for (void* p : evicted) std::free(p);
                // What the heaps hold freed (the input's and the assembly's threads') goes back
                // before a large factor's pages come in.
                if (count * sizeof(double) >= kLarge) malloc_trim(0);
                zero->started.store(true);
                const size_t bytes = count * sizeof(double);
                const size_t threads = std::min<size_t>(static_cast<size_t>(WorkerThreads()), bytes / (size_t{32} << 20));
                RunSideBySide(static_cast<int>(std::max<size_t>(threads, 1)), [&](int) { zero->Help(); });
            };
            d.touching = zero;
            startTouch = [&d, touch] {
                try {
                    d.toucher = std::thread(touch);
                } catch (const std::system_error&) {
                    touch();
                }
            };
            d.touched = static_cast<double*>(L.x);
        } else {
            for (void* p : evicted) std::free(p);
        }
    }
    const bool newPlaces = m_numeric == Numeric::Own && !d.places;
    if (!(newPlaces && nodeFactor) && startTouch) {
        startTouch();
        startTouch = nullptr;
    }
    // The places by node blocks start the touching once their own arrays are in.
    if (newPlaces)
        d.places = PlacesOf(pattern, L, d.layout, m_threads, nodeFactor ? &graph : nullptr, startTouch ? &startTouch : nullptr);
    if (startTouch) startTouch();
    if (hasher) hasher->Join();
    if (ownSymbolic && d.symbolic) {
        if (!found) AnalysisStore::Get().Keep(pattern, std::move(groupStarts), d.hash, d.symbolic, d.places);
        else if (newPlaces) AnalysisStore::Get().KeepPlaces(d.symbolic, d.places);
    }
    d.symbolicSeconds = Seconds(t0) - d.orderingSeconds;
    return true;
}

bool SparseCholesky::Factorize(const std::vector<double>& values, int64_t& badColumn, std::string* err)
{
    return Factorize(values, nullptr, badColumn, err);
}

bool SparseCholesky::Factorize(std::vector<double>&& values, int64_t& badColumn, std::string* err)
{
    const bool ok = Factorize(values, &values, badColumn, err);
    if (m_impl->a) m_impl->a->x = nullptr;
    return ok;
}

bool SparseCholesky::Factorize(const std::vector<double>& values, std::vector<double>* release, int64_t& badColumn,
                               std::string* err)
{
    Impl& d = *m_impl;
    // The solves' preparation reads the factor's structure alone: it goes on beside our numeric
    // phase, which writes the values only (the library's may rework the structure).
    const bool valuesOnly = d.factor && d.factor->xtype == CHOLMOD_REAL && d.places && !d.places->start.empty() &&
                            d.ownLayout && m_numeric == Numeric::Own;
    if (!valuesOnly) d.JoinPreparer();
    badColumn = -1;
    if (!d.factor || !d.a || values.size() != d.nnz) {
        if (err) *err = "factorisation without analysis";
        return false;
    }
    d.a->x = const_cast<double*>(values.data());
    // Our numeric phase checks the pivots itself; the library's against A's diagonal after it.
    const bool ownNumeric = d.places && !d.places->start.empty() && d.ownLayout && m_numeric == Numeric::Own;
    std::vector<double> diag;
    if (!ownNumeric && d.diagonal.size() != static_cast<size_t>(m_n) && d.a->p) {   // given back by our numeric phase
        const int64_t* colStart = static_cast<const int64_t*>(d.a->p);
        const int64_t* rowIndex = static_cast<const int64_t*>(d.a->i);
        d.diagonal.resize(static_cast<size_t>(m_n));
        for (int64_t j = 0; j < m_n; ++j) {
            const int64_t last = colStart[j + 1] - 1;
            d.diagonal[j] = last >= colStart[j] && rowIndex[last] == j ? last : -1;
        }
    }
    if (!ownNumeric && d.diagonal.size() == static_cast<size_t>(m_n)) {
        diag.assign(static_cast<size_t>(m_n), 0.0);
        // In ranges side by side on a large system (the diagonal's entries are spread over all of A's).
        const int parts = d.common.fl < 2e8 ? 1 : AnalysisThreads(m_threads);
        WorkerPool::Get().Run(parts, [&](int t) {
            const int64_t j0 = m_n / parts * t, j1 = t + 1 == parts ? m_n : m_n / parts * (t + 1);
            for (int64_t j = j0; j < j1; ++j)
                if (d.diagonal[j] >= 0) diag[j] = values[d.diagonal[j]];
        });
    }
    // Helpers where the analysis ran side by side too (no threads of ours start for a small system).
    d.JoinToucher(d.nnz < (size_t{1} << 17) ? 0 : AnalysisThreads(m_threads));
    int64_t vanishing = -1;   // our numeric phase checks the pivots itself (the factor's order)
    bool checked = false;
    if (ownNumeric && d.diagonal.capacity() > 0) {   // the library's numeric phase alone reads it
        DropPagesSideBySide(d.diagonal.data(), d.diagonal.capacity() * sizeof(int64_t));
        decltype(d.diagonal)().swap(d.diagonal);
    }
    if (ownNumeric) {
        cholmod_factor* L = d.factor;
        if (L->xtype == CHOLMOD_PATTERN && !cholmod_l_change_factor(CHOLMOD_REAL, 1, 1, 1, 1, L, &d.common)) {
            if (err) *err = "out of memory";
            return false;
        }
        double* Lx = static_cast<double*>(L->x);
        if (Lx != d.touched) {
            d.JoinLate();
            ZeroLarge(Lx, L->xsize);
            d.touched = Lx;
            d.zeroed = true;
        }
        if (!d.WholePlaces()) {
            if (err) *err = "out of memory";
            return false;
        }
        // Factors below this much work stay on one thread (threads would cost more than they save).
        const int threads = d.common.fl < 2e8 ? 1 : (m_threads > 0 ? m_threads : ProcessThreadCount());
        SupernodalNumeric numeric(*L, Lx, *d.places, values.data(), threads, d.scratch, d.common.fl >= 2e8);
        d.loadedDiagonal.resize(static_cast<size_t>(m_n));
        numeric.CheckPivots(d.loadedDiagonal.data());
        if (release) {   // A's values in the factor first, and given back before the arithmetic
            numeric.Preload(d.zeroed);
            d.a->x = nullptr;
            // Their pages go back before the numeric phase's work space comes in.
            FreeSideBySide(*release);
            d.SlimPlaces();
        }
        d.BringInLater();
        d.zeroed = false;
        const int64_t bad = numeric.Run();
        d.JoinLate();
        vanishing = numeric.Vanishing();
        checked = true;
        L->minor = bad < 0 ? static_cast<size_t>(m_n) : static_cast<size_t>(bad);
        d.common.status = bad < 0 ? CHOLMOD_OK : CHOLMOD_NOT_POSDEF;
    } else {
        if (!d.a->p) {
            if (err) *err = "factorisation without the pattern";
            return false;
        }
        // The solves' tree reads the factor it was made on, which the library's numeric phase may
        // replace; the library lays the values out its own way: ours go first.
        d.solver.reset();
        if (d.ownLayout) {
            cholmod_factor* L = d.factor;
            d.JoinLate();
            if (L->x) cholmod_l_free(L->xsize, sizeof(double), L->x, &d.common);
            L->x = nullptr;
            L->xtype = CHOLMOD_PATTERN;
            L->xsize = d.libraryValues;
            d.ownLayout = false;
            d.touched = nullptr;
            d.zeroed = false;
        }
        // The library's numeric phase may rework the factor's structure: it works on a copy of its own.
        if (d.symbolic) {
            // The copy takes column counts, which the node symbolic factor does not keep: those of
            // its supernodes.
            std::vector<int64_t> counts;
            if (!d.factor->ColCount) {
                const cholmod_factor& S = *d.factor;
                const int64_t* super = static_cast<const int64_t*>(S.super);
                const int64_t* pi = static_cast<const int64_t*>(S.pi);
                counts.resize(S.n);
                for (size_t s = 0; s < S.nsuper; ++s)
                    for (int64_t j = super[s]; j < super[s + 1]; ++j) counts[j] = pi[s + 1] - pi[s] - (j - super[s]);
                d.factor->ColCount = counts.data();
            }
            void* narrow = d.factor->s;
            int64_t* wide = WideRows(*d.factor, &d.common);
            cholmod_factor* own = nullptr;
            if (wide) {
                d.factor->s = wide;
                own = cholmod_l_copy_factor(d.factor, &d.common);
                d.factor->s = narrow;
                cholmod_l_free(d.factor->ssize, sizeof(int64_t), wide, &d.common);
            }
            if (!counts.empty()) d.factor->ColCount = nullptr;
            if (!own) {
                if (err) *err = "out of memory";
                return false;
            }
            d.symbolic->FreeShell(d.factor, &d.common);
            d.symbolic.reset();
            d.factor = own;
        } else if (d.factor->is_super) {
            int64_t* wide = WideRows(*d.factor, &d.common);
            if (!wide) {
                if (err) *err = "out of memory";
                return false;
            }
            cholmod_l_free(d.factor->ssize, sizeof(int32_t), d.factor->s, &d.common);
            d.factor->s = wide;
        }
        {
            SerialRegion serial;
            cholmod_l_factorize(d.a, d.factor, &d.common);
        }
        NarrowRows(d.factor, &d.common);   // its rows fitted before
    }
    const int64_t* perm = static_cast<const int64_t*>(d.factor->Perm);
    if (d.common.status == CHOLMOD_NOT_POSDEF || d.factor->minor < static_cast<size_t>(m_n)) {
        size_t k = std::min<size_t>(d.factor->minor, static_cast<size_t>(m_n) - 1);
        badColumn = perm ? perm[k] : static_cast<int64_t>(k);
        if (err) *err = "matrix not positive definite";
        return false;
    }
    if (d.common.status < 0) {
        if (err) *err = "numeric factorisation failed (status " + std::to_string(d.common.status) + ")";
        return false;
    }
    // A pivot that vanishes against its own diagonal is a mechanism that rounding hid.
    cholmod_factor* L = d.factor;
    auto check = [&](int64_t k, double pivot) {
        int64_t j = perm ? perm[k] : k;
        double a = std::fabs(diag[j]);
        if (PivotVanishes(pivot, a)) {
            if (badColumn < 0) badColumn = j;
        }
    };
    if (checked) {
        if (vanishing >= 0) badColumn = perm ? perm[vanishing] : vanishing;
    } else if (L->is_super) {
        const int64_t* super = static_cast<const int64_t*>(L->super);
        const int64_t* pi = static_cast<const int64_t*>(L->pi);
        const std::shared_ptr<const FactorLayout> layout = d.ownLayout ? d.layout : LibraryLayout(*L);
        const double* x = static_cast<const double*>(L->x);
        // Ranges of columns side by side (the diagonal's entries are far apart: each read waits for
        // memory); the first vanishing pivot of the first range that has one.
        const int64_t nsuper = static_cast<int64_t>(L->nsuper);
        const int parts = d.common.fl < 2e8 || nsuper < 1024 ? 1 : AnalysisThreads(m_threads);
        std::vector<int64_t> cut(static_cast<size_t>(parts) + 1, nsuper), first(static_cast<size_t>(parts), -1);
        cut[0] = 0;
        for (int t = 1; t < parts; ++t) cut[t] = std::lower_bound(super, super + nsuper, m_n / parts * t) - super;
        WorkerPool::Get().Run(parts, [&](int t) {
            for (int64_t s = cut[t]; s < cut[t + 1]; ++s) {
                const int64_t k1 = super[s], k2 = super[s + 1], nsrow = pi[s + 1] - pi[s];
                for (int64_t k = k1; k < k2; ++k) {
                    const double l = x[layout->DiagonalPlace(s, k2 - k1, nsrow, k - k1)];
                    const int64_t j = perm ? perm[k] : k;
                    if (PivotVanishes(l * l, diag[j])) {
                        first[t] = j;
                        return;
                    }
                }
            }
        });
        for (const int64_t j : first)
            if (j >= 0 && badColumn < 0) badColumn = j;
    } else {
        const int64_t* lp = static_cast<const int64_t*>(L->p);
        const double* x = static_cast<const double*>(L->x);
        for (int64_t k = 0; k < m_n; ++k) {
            double v = x[lp[k]];
            check(k, L->is_ll ? v * v : v);
        }
    }
    if (badColumn >= 0) {
        if (err) *err = "vanishing pivot";
        return false;
    }
    return true;
}

void SparseCholesky::ReleasePattern()
{
    Impl& d = *m_impl;
    if (d.a) {
        d.a->p = nullptr;
        d.a->i = nullptr;
    }
}

void SparseCholesky::KeepFactorOnly()
{
    Impl& d = *m_impl;
    d.JoinPreparer();
    d.JoinToucher();
    d.places.reset();
    d.placesPacked.reset();
    d.placesSlim = false;
    decltype(d.diagonal)().swap(d.diagonal);
    d.scratch = std::vector<NumericScratch>{};
    d.loadedDiagonal = std::vector<double>{};
    m_coordinates = std::vector<double>{};
    m_freshCoordinates = {};
    d.nnz = 0;
    if (d.a) {
        d.a->p = nullptr;
        d.a->i = nullptr;
        d.a->x = nullptr;
        cholmod_l_free_sparse(&d.a, &d.common);
    }
    // The places wait packed for a later factor of the pattern (the solves do not read them), packed
    // in the room the numeric phase's work space gave back.
    if (d.symbolic) AnalysisStore::Get().PackPlaces(d.symbolic);
    // The pages the numeric phase's products wrote in the BLAS's buffers go back too (the solves
    // write fewer).
    BlasBuffersDropPages();
}

void SparseCholesky::PrepareSolvesAside()
{
    Impl& d = *m_impl;
    if (d.preparer.joinable() || !d.factor || d.solver) return;
    const cholmod_factor& L = *d.factor;
    if (!L.is_super || !L.is_ll || L.xtype != CHOLMOD_REAL || m_n >= INT_MAX || L.xsize < (size_t{1} << 18)) return;
    if ((m_threads > 0 ? m_threads : ProcessThreadCount()) < 2) return;
    try {
        d.preparer = std::thread([&d] {
            try {
                d.MakeSolver(true);
            } catch (...) {   // made again, and failing there, by the first solve
                d.solver.reset();
                d.cycles = std::vector<uint32_t>{};
            }
        });
    } catch (const std::system_error&) {   // made by the first solve
    }
}

bool SparseCholesky::Solve(const double* b, double* x, int nrhs, std::string* err)
{
    if (!m_impl->factor || nrhs <= 0) return nrhs == 0;
    if (x != b) std::memcpy(x, b, sizeof(double) * static_cast<size_t>(m_n) * static_cast<size_t>(nrhs));
    return Solve({{x, nrhs}}, err);
}

bool SparseCholesky::Solve(std::vector<double>& rhs, int nrhs, std::string* err)
{
    return Solve(rhs.data(), rhs.data(), nrhs, err);
}

bool SparseCholesky::Solve(const std::vector<std::pair<double*, int>>& sets, std::string* err)
{
    Impl& d = *m_impl;
    if (!d.factor) return std::all_of(sets.begin(), sets.end(), [](const auto& s) { return s.second <= 0; });
    const cholmod_factor& L = *d.factor;
    if (L.is_super && L.is_ll && L.xtype == CHOLMOD_REAL && m_n < INT_MAX) {
        // Threads pay off from factors of a few MiB.
        // In place: into the factor's order, solved, and back (no n × nrhs array beside it).
        const int64_t* perm = static_cast<const int64_t*>(L.Perm);
        const size_t n = static_cast<size_t>(m_n);
        const bool large = L.xsize >= (size_t{1} << 18);
        d.JoinPreparer();
        if (!d.solver) d.MakeSolver();
        const int threads = large ? SolveThreads(m_threads) : 1;
        std::vector<SupernodalSolver::Columns> columns;
        std::vector<double*> each;
        for (const auto& [w, nrhs] : sets) {
            if (nrhs <= 0) continue;
            columns.push_back({w, nrhs});
            for (int c = 0; c < nrhs; ++c) each.push_back(w + static_cast<size_t>(c) * n);
        }
        PermuteColumns(each, perm, d.cycles, n, true, d.column, threads);
        d.solver->Solve(columns, threads);
        PermuteColumns(each, perm, d.cycles, n, false, d.column, threads);
        return true;
    }
    SerialRegion serial;
    for (const auto& [w, nrhs] : sets) {
        if (nrhs <= 0) continue;
        cholmod_dense B;
        std::memset(&B, 0, sizeof B);
        B.nrow = static_cast<size_t>(m_n);
        B.ncol = static_cast<size_t>(nrhs);
        B.nzmax = B.nrow * B.ncol;
        B.d = B.nrow;
        B.x = w;
        B.xtype = CHOLMOD_REAL;
        B.dtype = CHOLMOD_DOUBLE;
        // The solution's array is kept between solves of the same width (a new one costs its pages).
        int ok = cholmod_l_solve2(CHOLMOD_A, d.factor, &B, nullptr, &d.x, nullptr, &d.y, &d.e, &d.common);
        if (!ok || !d.x) {
            if (err) *err = "solve failed";
            return false;
        }
        std::memcpy(w, d.x->x, sizeof(double) * B.nzmax);
    }
    return true;
}

std::string SparseCholesky::KernelName()
{
    const char* core = openblas_get_corename();
    return std::string("OpenBLAS ") + (core ? core : "");
}

void SparseCholesky::ReleaseKeptMemory()
{
    BlasBuffersDropPages();   // nothing after the factor writes them
    void* kept = nullptr;
    size_t size = 0;
    {
        LargeBlocks& b = Blocks();
        std::lock_guard<std::mutex> guard(b.lock);
        std::swap(kept, b.kept);
        std::swap(size, b.keptSize);
    }
    if (!kept) return;
    // Its pages handed back first, on a few threads of its own (not the shared pools, which the
    // caller's next work may want): the unmap of a block of full pages holds the process's memory
    // map for its whole length, and every other thread's map or unmap (a large allocation or free)
    // waits for it; emptied, the block's unmap is quick.
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t from = (reinterpret_cast<uintptr_t>(kept) + page - 1) & ~(page - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(kept) + size) & ~(page - 1);
    const int parts = to > from ? WorkerThreads() : 1;
    if (parts > 1) {
        const size_t pages = (to - from) / page;
        auto drop = [&](int t) {
            const uintptr_t p0 = from + pages * static_cast<size_t>(t) / static_cast<size_t>(parts) * page;
            const uintptr_t p1 = from + pages * static_cast<size_t>(t + 1) / static_cast<size_t>(parts) * page;
            if (p1 > p0) ::madvise(reinterpret_cast<void*>(p0), p1 - p0, MADV_DONTNEED);
        };
        std::vector<std::thread> helpers;
        try {
            helpers.reserve(static_cast<size_t>(parts - 1));
            for (int t = 1; t < parts; ++t) helpers.emplace_back(drop, t);
        } catch (...) {   // the pieces of the helpers that did not start are dropped here
        }
        for (int t = static_cast<int>(helpers.size()) + 1; t < parts; ++t) drop(t);
        drop(0);
        for (std::thread& h : helpers) h.join();
    }
    std::free(kept);
    PackUnusedAnalyses();
}

size_t SparseCholesky::KeptBytes()
{
    LargeBlocks& b = Blocks();
    std::lock_guard<std::mutex> guard(b.lock);
    return b.kept ? b.keptSize : 0;
}

int64_t SparseCholesky::AnalysesComputed() { return AnalysisStore::Get().Computed(); }
int64_t SparseCholesky::AnalysesReused() { return AnalysisStore::Get().Reused(); }
void SparseCholesky::ForgetAnalyses() { AnalysisStore::Get().Clear(); }
void SparseCholesky::PackKeptPlacesFrom(size_t bytes) { AnalysisStore::SetPackFrom(bytes); }
size_t SparseCholesky::PackedPlacesBytes() { return AnalysisStore::Get().PackedPlacesBytes(); }
size_t SparseCholesky::PackedSymbolicBytes() { return AnalysisStore::Get().PackedSymbolicBytes(); }
void SparseCholesky::HashPatternsAlike(bool alike) { AnalysisStore::SetAlike(alike); }
void SparseCholesky::LaySupernodesWhole(bool whole) { s_wholeSupernodes = whole; }
void SparseCholesky::TopAfterValuesFrom(size_t bytes) { s_topAfterValues = bytes; }

double SparseCholesky::OrderingSeconds() const { return m_impl->orderingSeconds; }
double SparseCholesky::SymbolicSeconds() const { return m_impl->symbolicSeconds; }
int64_t SparseCholesky::SupernodeCount() const
{
    const cholmod_factor* L = m_impl->factor;
    return L && L->is_super ? static_cast<int64_t>(L->nsuper) : 0;
}
double SparseCholesky::StoredValues() const
{
    const cholmod_factor* L = m_impl->factor;
    return L && L->is_super ? static_cast<double>(L->xsize) : 0.0;
}
SparseCholesky::HeldParts SparseCholesky::HeldBytes() const
{
    const Impl& d = *m_impl;
    auto of = [](const auto& v) { return static_cast<double>(v.capacity() * sizeof(v[0])); };
    HeldParts out;
    if (const cholmod_factor* L = d.factor) {
        const double n = static_cast<double>(L->n), ns = static_cast<double>(L->nsuper) + 1.0;
        out.symbolic = 8.0 * ((L->Perm ? n : 0.0) + (L->ColCount ? n : 0.0) + (L->IPerm ? n : 0.0) +
                              (L->is_super ? 3.0 * ns : 0.0)) +
                       (L->is_super ? 4.0 * static_cast<double>(L->ssize) : 0.0);
    }
    auto layout = [&](const FactorLayout& f) { return of(f.start) + of(f.whole) + of(f.parent) + of(f.work); };
    if (const EntryPlaces* e = d.places.get()) {
        out.places = 4.0 * static_cast<double>(e->entry.size() + e->place.size()) +
                     static_cast<double>(e->blocks.size() * sizeof(EntryPlaces::Block)) + of(e->start) +
                     of(e->updateStart) + static_cast<double>(e->updates.size() * sizeof(EntryPlaces::Update)) +
                     of(e->parent) + of(e->work);
        if (e->layout) out.places += layout(*e->layout);
    } else if (d.layout) {
        out.places = layout(*d.layout);
    }
    out.places += of(d.diagonal) + of(d.loadedDiagonal);
    for (const NumericScratch& t : d.scratch)
        out.scratch += static_cast<double>(t.mapSize * sizeof(int) + t.capacity * sizeof(double)) + of(t.rel) +
                       of(t.runs) + of(t.square);
    const bool solverMade = !d.preparer.joinable();   // else being made aside: not read here
    if (solverMade && d.solver) out.solver = static_cast<double>(d.solver->Bytes());
    if (const cholmod_factor* L = d.factor; L && L->is_super && d.layout) {
        out.stored = 8.0 * static_cast<double>(L->xsize);
        const int64_t* super = static_cast<const int64_t*>(L->super);
        for (size_t s = 0; s < L->nsuper; ++s)
            if (d.layout->whole[s]) {
                const double nscol = static_cast<double>(super[s + 1] - super[s]);
                out.unusedTriangles += 8.0 * nscol * (nscol - 1.0) / 2.0;
            }
        std::vector<unsigned char> in;
        for (const auto& [b, e] : UnusedPages(*L, *d.layout, static_cast<const double*>(L->x))) {
            const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE)), pages = (e - b) / page;
            in.resize(pages);
            if (::mincore(reinterpret_cast<void*>(b), e - b, in.data()) != 0) continue;
            for (unsigned char c : in) out.unusedInMemory += (c & 1) ? static_cast<double>(page) : 0.0;
        }
    }
    if (solverMade) out.solver += of(d.cycles);
    out.solver += of(d.column);
    return out;
}

double SparseCholesky::FactorNonZeros() const { return m_impl->common.lnz; }
double SparseCholesky::FactorFlops() const { return m_impl->common.fl; }

}  // namespace qelfea
