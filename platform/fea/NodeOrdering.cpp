#include "NodeOrdering.h"

#include <suitesparse/camd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>

#include "winapi/Threads.h"

namespace qelfea {
namespace {

/// A principal axis this near one of x, y, z (cosine) is not tried apart from it.
constexpr double kAlongAxis = 0.99;
/// Keys a cut's median is taken from (at most about this many of a part's).
constexpr int32_t kMedianSample = 4096;
/// Parts at least this large have the directions of their cut tried side by side when asked.
constexpr int32_t kApartSize = 8192;

/// A separator may hold this many times the square root of its part's vertices (plus a few)
/// before the graph is deemed not a surface mesh; a k × k grid's middle line holds one time.
constexpr double kSeparatorRatio = 3.0;
constexpr double kSeparatorSlack = 16.0;
/// Parts smaller than this are not judged by their separator.
constexpr int32_t kJudgedSize = 1024;

/// A part of the graph: its vertices (global numbers, ascending) and its own adjacency in local
/// numbers (sorted). Resized, the lists are left unmade for the pass that fills them.
struct Part {
    using List = std::vector<int32_t, UnmadeItems<int32_t>>;
    List id;
    List xadj, adj;
    int32_t Size() const { return static_cast<int32_t>(id.size()); }
};

/// A part still to order and the first of its positions.
struct Task {
    Part part;
    int32_t at = 0;
    int depth = 0;   // steps from the whole graph
};

/// Pieces a pass over a part of n vertices goes in near the top of the dissection, on up to threads.
int PassPieces(int32_t n, int threads)
{
    return n < (int32_t{1} << 14) ? 1 : std::clamp(threads, 1, 8);
}

/// Vertices [first, last) of piece k of n vertices in pieces.
std::pair<int32_t, int32_t> PieceRange(int32_t n, int pieces, int k)
{
    return {static_cast<int32_t>(int64_t{n} * k / pieces), static_cast<int32_t>(int64_t{n} * (k + 1) / pieces)};
}

class Dissector {
public:
    Dissector(const OrderingGraph& g, const double* xyz, int threads, int32_t* out)
        : m_g(g), m_xyz(xyz), m_out(out), m_threads(std::max(threads, 1))
    {
        m_batches.reserve(static_cast<size_t>(m_threads) + 1);
    }

    /// The whole graph's first cut, then its parts side by side, the largest first: a part larger than
    /// a share of the threads' is cut and its halves queued (the directions of a cut tried side by
    /// side near the top), a share ordered whole by the thread that takes it.
    void Run(Part&& whole, std::vector<std::pair<int32_t, int32_t>>* parts)
    {
        // The whole graph into whole (its lists sized, unmade) and the longest edge, in slices side
        // by side.
        const int32_t slices = std::max<int32_t>(1, std::min<int32_t>(64, m_g.vertices / 4096));
        std::vector<double> longest(static_cast<size_t>(slices), 0.0);
        RunParallel(slices, 1, [&](int k) {
            const int32_t v0 = static_cast<int32_t>(static_cast<int64_t>(m_g.vertices) * k / slices);
            const int32_t v1 = static_cast<int32_t>(static_cast<int64_t>(m_g.vertices) * (k + 1) / slices);
            for (int32_t v = v0; v < v1; ++v) {
                whole.id[v] = v;
                whole.xadj[v] = m_g.xadj[v];
            }
            if (v1 == m_g.vertices) whole.xadj[v1] = m_g.xadj[v1];
            std::copy(m_g.adjncy + m_g.xadj[v0], m_g.adjncy + m_g.xadj[v1], whole.adj.data() + m_g.xadj[v0]);
            double m = 0.0;
            for (int32_t v = v0; v < v1; ++v) {
                const double* a = m_xyz + 3 * static_cast<size_t>(v);
                for (int32_t q = m_g.xadj[v]; q < m_g.xadj[v + 1] && m_g.adjncy[q] < v; ++q) {
                    const double* b = m_xyz + 3 * static_cast<size_t>(m_g.adjncy[q]);
                    const double d0 = a[0] - b[0], d1 = a[1] - b[1], d2 = a[2] - b[2];
                    m = std::max(m, d0 * d0 + d1 * d1 + d2 * d2);
                }
            }
            longest[k] = m;
        }, m_threads);
        m_longestEdge = std::sqrt(*std::max_element(longest.begin(), longest.end()));
        // The tasks side by side, the largest first, from the whole graph (depth 0): a task larger
        // than a share is cut and its halves queued, a share ordered whole by the thread that takes
        // it (its positions one of parts). A thread waiting for a task takes the pieces of a pass
        // that a cut near the top posts first.
        std::vector<Task>& tasks = m_tasks;
        tasks.clear();
        tasks.push_back(Task{std::move(whole), 0, 0});
        const int32_t share = static_cast<int32_t>(m_g.vertices / (4 * static_cast<int64_t>(m_threads)));
        int& busy = m_busy;
        busy = 0;
        auto worker = [&](int) {
            std::unique_lock<std::mutex> hold(m_lock);
            for (;;) {
                m_changed.wait(hold, [&] { return !tasks.empty() || !m_batches.empty() || busy == 0; });
                if (!m_batches.empty()) {
                    Batch* b = m_batches.front();
                    if (b->next >= b->count) {
                        m_batches.erase(m_batches.begin());
                        continue;
                    }
                    const int k = b->next++;
                    hold.unlock();
                    std::exception_ptr error = RunPiece(*b, k);
                    hold.lock();
                    Finish(*b, error);
                    continue;
                }
                if (tasks.empty()) return;
                size_t pick = 0;
                for (size_t i = 1; i < tasks.size(); ++i)
                    if (tasks[i].part.Size() > tasks[pick].part.Size() ||
                        (tasks[i].part.Size() == tasks[pick].part.Size() && tasks[i].at < tasks[pick].at))
                        pick = i;
                Task t = std::move(tasks[pick]);
                tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(pick));
                ++busy;
                std::vector<Task> halves;
                const int32_t size = t.part.Size();
                const bool ordered = t.depth > 0 && size <= share;   // here, whole
                hold.unlock();
                try {   // whatever fails, the others are not left waiting for this task
                    if (ordered) {
                        Dissect(std::move(t.part), t.at);
                    } else {
                        halves = Step(t, t.depth == 0, t.depth == 0 ? m_threads > 1 : (2 << t.depth) <= m_threads);
                        for (Task& h : halves) h.depth = t.depth + 1;
                    }
                } catch (...) {
                    Fail();
                    halves.clear();
                }
                hold.lock();
                if (ordered && parts && !Failed()) {
                    try {
                        parts->push_back({t.at, t.at + size});
                    } catch (const std::bad_alloc&) {
                        Fail();
                    }
                }
                try {
                    for (Task& h : halves) tasks.push_back(std::move(h));
                } catch (const std::bad_alloc&) {
                    Fail();
                }
                if (Failed()) tasks.clear();   // nothing more to order: the threads stop
                --busy;
                m_changed.notify_all();
            }
        };
        RunParallel(m_threads, 1, worker, m_threads);
        if (parts) std::sort(parts->begin(), parts->end());
    }
    bool Failed() const { return m_failed.load(std::memory_order_relaxed); }

private:
    /// Pieces of a pass posted for the threads waiting for tasks: the next piece to take, those done.
    struct Batch {
        const std::function<void(int)>* work = nullptr;
        int count = 0, next = 0, done = 0;
        std::exception_ptr error;
    };

    static std::exception_ptr RunPiece(const Batch& b, int k)
    {
        try {
            (*b.work)(k);
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    /// A piece of b done (under the lock).
    void Finish(Batch& b, const std::exception_ptr& error)
    {
        if (error && !b.error) b.error = error;
        if (++b.done == b.count) m_changed.notify_all();
    }

    /// f(0 .. pieces-1): this thread takes pieces in turn, threads waiting for tasks the others.
    template <class F>
    void Pieces(int pieces, const F& f)
    {
        const std::function<void(int)> work = [&f](int k) { f(k); };
        Batch b;
        b.work = &work;
        b.count = pieces;
        std::unique_lock<std::mutex> hold(m_lock);
        m_batches.push_back(&b);   // reserved for the threads' count: no allocation here
        m_changed.notify_all();
        while (b.next < b.count) {
            const int k = b.next++;
            hold.unlock();
            std::exception_ptr error = RunPiece(b, k);
            hold.lock();
            Finish(b, error);
        }
        const auto it = std::find(m_batches.begin(), m_batches.end(), &b);
        if (it != m_batches.end()) m_batches.erase(it);
        m_changed.wait(hold, [&] { return b.done == b.count; });
        if (b.error) std::rethrow_exception(b.error);
    }

    int64_t Weight(int32_t v) const { return m_g.weight ? m_g.weight[v] : 1; }

    void Fail() { m_failed.store(true, std::memory_order_relaxed); }

    template <class F>
    void Guarded(F&& work)
    {
        try {
            work();
        } catch (const std::bad_alloc&) {
            Fail();
        }
    }

    /// One step of the dissection of a task: a leaf ordered; or the part's separator placed last
    /// and its halves given back; or (whole: the whole graph) its components given back, those of
    /// leaf size ordered together first.
    std::vector<Task> Step(Task& task, bool whole, bool cutsApart)
    {
        std::vector<Task> out;
        Part p = std::move(task.part);
        const int32_t n = p.Size();
        if (Failed()) return out;
        if (n <= kDissectionLeaf) {
            Leaf(p, task.at);
            return out;
        }
        std::vector<int32_t> label(static_cast<size_t>(n));
        // The whole graph's split is tried beside the search for its components (it is taken when
        // the graph is one component).
        std::vector<int32_t> splitLabel;
        bool splitOk = false, splitTried = false;
        std::optional<SideJob> beside;   // waits for the split when the search fails
        if (whole) {
            if (m_threads > 1) {
                splitLabel.resize(static_cast<size_t>(n));
                beside.emplace([&] { splitOk = Split(p, splitLabel, cutsApart); }, true);
                splitTried = beside->Started();
            }
            const int32_t parts = CountComponents(p, label, PassPieces(n, m_threads));
            if (beside) beside->Wait();   // its failure counts only when the split is taken
            if (parts > 1) {
                std::vector<int32_t> size(static_cast<size_t>(parts), 0);
                for (int32_t c : label) ++size[c];
                // Small components become piece 0, the large ones 1, 2, ... in their order.
                std::vector<int32_t> piece(static_cast<size_t>(parts));
                int32_t pieces = 1;
                for (int32_t c = 0; c < parts; ++c) piece[c] = size[c] <= kDissectionLeaf ? 0 : pieces++;
                for (int32_t& l : label) l = piece[l];
                std::vector<Part> split = Extract(p, label, pieces);
                p = Part();
                int32_t at = task.at;
                for (int32_t k = 0; k < pieces; ++k) {
                    const int32_t size = split[k].Size();
                    if (k == 0) {
                        if (size > 0) Leaf(split[0], at);
                    } else {
                        out.push_back(Task{std::move(split[k]), at});
                    }
                    at += size;
                }
                return out;
            }
        }
        // label: 0 and 1 the halves, 2 the separator.
        if (splitTried) {
            beside->Join();
            label = std::move(splitLabel);
        } else {
            splitOk = Split(p, label, cutsApart);
        }
        if (!splitOk) {
            Fail();
            return out;
        }
        const bool apart = cutsApart && n >= kApartSize;
        std::vector<Part> halves = apart && PassPieces(n, m_threads >> task.depth) > 2
                                       ? ExtractHalvesInPieces(p, label, PassPieces(n, m_threads >> task.depth))
                                       : ExtractHalves(p, label, apart);
        int32_t last = task.at + n;
        for (int32_t i = n; i-- > 0;)
            if (label[i] == 2) m_out[--last] = p.id[i];
        p = Part();
        const int32_t sizeA = halves[0].Size();
        out.push_back(Task{std::move(halves[0]), task.at});
        out.push_back(Task{std::move(halves[1]), task.at + sizeA});
        return out;
    }

    /// Orders part p into positions [at, at + p.Size()), here.
    void Dissect(Part&& p, int32_t at)
    {
        Task t{std::move(p), at};
        for (Task& half : Step(t, false, false)) Dissect(std::move(half.part), half.at);
    }

    /// Connected components of p: their count and, when more than one, each vertex's in label as
    /// Components numbers them. The count by a union of the edges' ends in pieces side by side
    /// (every root the least vertex of its set), the labels in turn.
    int32_t CountComponents(const Part& p, std::vector<int32_t>& label, int pieces)
    {
        const int32_t n = p.Size();
        if (pieces <= 1) return Components(p, label);
        std::vector<int32_t, UnmadeItems<int32_t>> up;
        up.resize(static_cast<size_t>(n));
        auto range = [&](int k) { return PieceRange(n, pieces, k); };
        Pieces(pieces, [&](int k) {
            const auto [i0, i1] = range(k);
            for (int32_t i = i0; i < i1; ++i) up[i] = i;
        });
        auto root = [&](int32_t x) {
            for (;;) {
                int32_t u = std::atomic_ref<int32_t>(up[x]).load(std::memory_order_relaxed);
                if (u == x) return x;
                const int32_t uu = std::atomic_ref<int32_t>(up[u]).load(std::memory_order_relaxed);
                if (uu != u) std::atomic_ref<int32_t>(up[x]).compare_exchange_weak(u, uu, std::memory_order_relaxed);
                x = uu;
            }
        };
        std::vector<int32_t> roots(static_cast<size_t>(pieces), 0);
        Pieces(pieces, [&](int k) {
            const auto [i0, i1] = range(k);
            for (int32_t i = i0; i < i1; ++i)
                for (int32_t q = p.xadj[i]; q < p.xadj[i + 1]; ++q) {
                    if (p.adj[q] < i) continue;
                    for (int32_t a = root(i), b = root(p.adj[q]); a != b; a = root(a), b = root(b)) {
                        if (a < b) std::swap(a, b);
                        int32_t expected = a;   // a still a root: it goes below the lesser b
                        if (std::atomic_ref<int32_t>(up[a]).compare_exchange_strong(expected, b)) break;
                    }
                }
        });
        Pieces(pieces, [&](int k) {
            const auto [i0, i1] = range(k);
            int32_t c = 0;
            for (int32_t i = i0; i < i1; ++i) c += up[i] == i;
            roots[k] = c;
        });
        int32_t count = 0;
        for (int32_t c : roots) count += c;
        return count > 1 ? Components(p, label) : count;
    }

    /// Connected components of p in label (numbered in the order of their first vertex); their count.
    static int32_t Components(const Part& p, std::vector<int32_t>& label)
    {
        const int32_t n = p.Size();
        std::fill(label.begin(), label.end(), -1);
        std::vector<int32_t> queue(static_cast<size_t>(n));
        int32_t count = 0;
        for (int32_t s = 0; s < n; ++s) {
            if (label[s] >= 0) continue;
            int32_t head = 0, tail = 0;
            queue[tail++] = s;
            label[s] = count;
            while (head < tail) {
                const int32_t v = queue[head++];
                for (int32_t q = p.xadj[v]; q < p.xadj[v + 1]; ++q) {
                    const int32_t u = p.adj[q];
                    if (label[u] < 0) {
                        label[u] = count;
                        queue[tail++] = u;
                    }
                }
            }
            ++count;
        }
        return count;
    }

    /// Minimum-degree order of p into [at, at + p.Size()), its neighbours outside it (separators,
    /// eliminated later) taken along and kept last.
    void Leaf(const Part& p, int32_t at)
    {
        const int32_t n = p.Size();
        if (n <= 2) {
            std::copy(p.id.begin(), p.id.end(), m_out + at);
            return;
        }
        // Neighbours outside: the global adjacency less the part's own (both ascending).
        std::vector<int32_t> halo, outside(static_cast<size_t>(n) + 1, 0), across;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t v = p.id[i];
            int32_t q = p.xadj[i];
            for (int32_t r = m_g.xadj[v]; r < m_g.xadj[v + 1]; ++r) {
                const int32_t u = m_g.adjncy[r];
                if (q < p.xadj[i + 1] && p.id[p.adj[q]] == u) ++q;
                else across.push_back(u);
            }
            outside[i + 1] = static_cast<int32_t>(across.size());
        }
        halo = across;
        std::sort(halo.begin(), halo.end());
        halo.erase(std::unique(halo.begin(), halo.end()), halo.end());
        const int32_t h = static_cast<int32_t>(halo.size());
        auto haloAt = [&halo](int32_t v) {
            const auto it = std::lower_bound(halo.begin(), halo.end(), v);
            return it != halo.end() && *it == v ? static_cast<int32_t>(it - halo.begin()) : -1;
        };
        for (int32_t& u : across) u = haloAt(u);
        // Leaf vertices 0 .. n-1 with their own adjacency, then the halo's: its leaf neighbours
        // (counted, then filled in ascending order) and its neighbours in the halo.
        std::vector<int32_t> xadj(static_cast<size_t>(n + h) + 1, 0), adj;
        adj.reserve(p.adj.size() + 2 * across.size() + 8 * static_cast<size_t>(h));
        std::vector<int32_t> haloStart(static_cast<size_t>(h) + 1, 0);
        for (int32_t k : across) ++haloStart[k + 1];
        for (int32_t k = 0; k < h; ++k) haloStart[k + 1] += haloStart[k];
        std::vector<int32_t> haloLeaf(across.size()), fill(haloStart.begin(), haloStart.end() - 1);
        for (int32_t i = 0; i < n; ++i) {
            adj.insert(adj.end(), p.adj.begin() + p.xadj[i], p.adj.begin() + p.xadj[i + 1]);
            for (int32_t r = outside[i]; r < outside[i + 1]; ++r) {
                adj.push_back(n + across[r]);
                haloLeaf[fill[across[r]]++] = i;
            }
            xadj[i + 1] = static_cast<int32_t>(adj.size());
        }
        for (int32_t k = 0; k < h; ++k) {
            adj.insert(adj.end(), haloLeaf.begin() + haloStart[k], haloLeaf.begin() + haloStart[k + 1]);
            const int32_t v = halo[k];
            for (int32_t q = m_g.xadj[v]; q < m_g.xadj[v + 1]; ++q) {
                const int32_t j = haloAt(m_g.adjncy[q]);
                if (j >= 0) adj.push_back(n + j);
            }
            xadj[n + k + 1] = static_cast<int32_t>(adj.size());
        }
        if (adj.empty()) {   // no edges (nodes held by springs alone): nothing to fill, as they come
            std::copy(p.id.begin(), p.id.end(), m_out + at);
            return;
        }
        std::vector<int32_t> perm(static_cast<size_t>(n + h)), set(static_cast<size_t>(n + h), 0);
        std::fill(set.begin() + n, set.end(), 1);
        double control[CAMD_CONTROL];
        double info[CAMD_INFO];
        camd_defaults(control);
        const int status = camd_order(n + h, xadj.data(), adj.data(), perm.data(), control, info, set.data());
        if (status != CAMD_OK && status != CAMD_OK_BUT_JUMBLED) {
            Fail();
            return;
        }
        int32_t k = at;
        for (int32_t v : perm)
            if (v < n) m_out[k++] = p.id[v];
    }

    /// A median cut across one direction: its separator's weight against the lighter remaining
    /// side, and the labels (0, 1 the sides, 2 the separator).
    struct Candidate {
        double score = HUGE_VAL;
        int32_t separator = 0;
        std::vector<int32_t> label;
    };

    /// Halves and separator of a connected part (label 0, 1, 2): of the directions x, y, z and the
    /// part's principal axis, the one whose median cut gives the separator smallest against the
    /// smaller half. False when that separator is too large for a surface mesh.
    bool Split(const Part& p, std::vector<int32_t>& label, bool apart)
    {
        const int32_t n = p.Size();
        // Covariance of the coordinates (about the first vertex's, for accuracy), in one pass.
        const double* o = m_xyz + 3 * static_cast<size_t>(p.id[0]);
        double sx = 0, sy = 0, sz = 0, sxx = 0, sxy = 0, sxz = 0, syy = 0, syz = 0, szz = 0;
        for (int32_t v : p.id) {
            const double* x = m_xyz + 3 * static_cast<size_t>(v);
            const double dx = x[0] - o[0], dy = x[1] - o[1], dz = x[2] - o[2];
            sx += dx;
            sy += dy;
            sz += dz;
            sxx += dx * dx;
            sxy += dx * dy;
            sxz += dx * dz;
            syy += dy * dy;
            syz += dy * dz;
            szz += dz * dz;
        }
        const double mx = sx / n, my = sy / n, mz = sz / n;
        const double cov[3][3] = {{sxx - sx * mx, sxy - sx * my, sxz - sx * mz},
                                  {sxy - sx * my, syy - sy * my, syz - sy * mz},
                                  {sxz - sx * mz, syz - sy * mz, szz - sz * mz}};
        const double third = 1.0 / std::sqrt(3.0);
        double axes[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {third, third, third}};
        // Principal axis by power iteration.
        for (int it = 0; it < 40; ++it) {
            double y[3];
            for (int r = 0; r < 3; ++r) y[r] = cov[r][0] * axes[3][0] + cov[r][1] * axes[3][1] + cov[r][2] * axes[3][2];
            const double len = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
            if (!(len > 0.0)) break;
            for (int r = 0; r < 3; ++r) axes[3][r] = y[r] / len;
        }
        // Directions along which the part is flat, and a principal axis that is one of x, y, z,
        // are left out.
        const double trace = cov[0][0] + cov[1][1] + cov[2][2];
        bool use[4];
        for (int k = 0; k < 3; ++k) use[k] = cov[k][k] > 1e-18 * trace;
        use[3] = true;
        for (int k = 0; k < 3; ++k)
            if (use[k] && std::fabs(axes[3][k]) > kAlongAxis) use[3] = false;
        Candidate c[4];
        // The directions side by side on a large part, when asked: pieces for the threads waiting
        // for tasks.
        int dirs[4], count = 0;
        for (int k = 0; k < 4; ++k)
            if (use[k]) dirs[count++] = k;
        const auto tryOne = [&](int i) { Try(p, axes[dirs[i]], c[dirs[i]]); };
        if (apart && n >= kApartSize && count > 1) {
            Pieces(count, tryOne);
        } else {
            for (int i = 0; i < count; ++i) tryOne(i);
        }
        int bestK = -1;
        for (int k = 0; k < 4; ++k)
            if (c[k].score < HUGE_VAL && (bestK < 0 || c[k].score < c[bestK].score)) bestK = k;
        if (bestK < 0) return false;
        label = std::move(c[bestK].label);
        return n < kJudgedSize || c[bestK].separator <= kSeparatorRatio * std::sqrt(static_cast<double>(n)) + kSeparatorSlack;
    }

    /// The median cut of p across axis (of unit length) into c; bad_alloc is caught (c left empty).
    void Try(const Part& p, const double* axis, Candidate& c) const
    {
        try {
            TryCut(p, axis, c);
        } catch (const std::bad_alloc&) {
            c = Candidate();
        }
    }

    void TryCut(const Part& p, const double* axis, Candidate& c) const
    {
        const int32_t n = p.Size();
        std::vector<double> key(static_cast<size_t>(n)), sorted;
        for (int32_t i = 0; i < n; ++i) {
            const double* x = m_xyz + 3 * static_cast<size_t>(p.id[i]);
            key[i] = axis[0] * x[0] + axis[1] * x[1] + axis[2] * x[2];
        }
        // On a large part the median of a sample of keys, spread by a multiplicative hash (a
        // stride could follow the rows of a numbered grid): balance within a few per cent.
        if (n <= kMedianSample) {
            sorted = key;
        } else {
            sorted.resize(kMedianSample);
            for (int32_t k = 0; k < kMedianSample; ++k)
                sorted[k] = key[static_cast<size_t>((static_cast<uint64_t>(k) * 2654435761u) % static_cast<uint64_t>(n))];
        }
        const size_t mid = sorted.size() / 2;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(mid), sorted.end());
        const double t = sorted[mid];
        sorted = std::vector<double>();
        int32_t left = 0;
        for (int32_t i = 0; i < n; ++i) left += key[i] < t;
        const bool atOrBelow = left == 0;  // the median is the least key: cut just above it
        std::vector<int32_t> side(static_cast<size_t>(n)), near;
        int64_t total[2] = {0, 0};
        // Only vertices nearer the cut than the longest edge can have a neighbour across it.
        const double band = m_longestEdge * (1.0 + 1e-9) + 1e-12 * (std::fabs(t) + m_longestEdge);
        for (int32_t i = 0; i < n; ++i) {
            side[i] = atOrBelow ? (key[i] <= t ? 0 : 1) : (key[i] < t ? 0 : 1);
            total[side[i]] += Weight(p.id[i]);
            if (std::fabs(key[i] - t) <= band) near.push_back(i);
        }
        if (total[0] == 0 || total[1] == 0) return;
        Cover cover;
        cover.Find(p, side, near);
        for (const std::vector<int32_t>& sep : cover.separator) {
            int64_t taken[2] = {0, 0};
            for (int32_t i : sep) taken[side[i]] += Weight(p.id[i]);
            const int64_t rest = std::min(total[0] - taken[0], total[1] - taken[1]);
            if (rest <= 0) continue;
            const double score = static_cast<double>(taken[0] + taken[1]) / static_cast<double>(rest);
            if (score < c.score) {
                c.score = score;
                c.separator = static_cast<int32_t>(sep.size());
                c.label = side;
                for (int32_t i : sep) c.label[i] = 2;
            }
        }
    }

    /// Smallest set of vertices covering the edges between side 0 and side 1 of a part: a maximum
    /// matching of those edges and its cover by Koenig's construction.
    struct Cover {
        std::vector<int32_t> separator[2];               // local vertices, two minimal covers
        std::vector<int32_t> slot;                       // part vertex -> boundary vertex, or -1
        std::vector<int32_t> vertex, start, edge, rstart, redge, mate, seen, stack, at;

        /// near: the vertices (ascending) that may have a neighbour on the other side.
        void Find(const Part& p, const std::vector<int32_t>& side, const std::vector<int32_t>& near)
        {
            const int32_t n = p.Size();
            slot.assign(static_cast<size_t>(n), -1);
            vertex.clear();
            int32_t lefts = 0;
            for (int pass = 0; pass < 2; ++pass)
                for (int32_t i : near) {
                    if (side[i] != pass) continue;
                    for (int32_t q = p.xadj[i]; q < p.xadj[i + 1]; ++q)
                        if (side[p.adj[q]] != pass) {
                            slot[i] = static_cast<int32_t>(vertex.size());
                            vertex.push_back(i);
                            break;
                        }
                    if (pass == 0) lefts = static_cast<int32_t>(vertex.size());
                }
            const int32_t b = static_cast<int32_t>(vertex.size());
            // Edges from the side-0 boundary to the side-1 boundary.
            start.assign(static_cast<size_t>(lefts) + 1, 0);
            edge.clear();
            for (int32_t l = 0; l < lefts; ++l) {
                const int32_t i = vertex[l];
                for (int32_t q = p.xadj[i]; q < p.xadj[i + 1]; ++q)
                    if (side[p.adj[q]] == 1) edge.push_back(slot[p.adj[q]]);
                start[l + 1] = static_cast<int32_t>(edge.size());
            }
            mate.assign(static_cast<size_t>(b), -1);
            for (int32_t l = 0; l < lefts; ++l)
                for (int32_t q = start[l]; q < start[l + 1]; ++q)
                    if (mate[edge[q]] < 0) {
                        mate[edge[q]] = l;
                        mate[l] = edge[q];
                        break;
                    }
            // Augmenting paths from every unmatched side-0 vertex (depth first, without recursion).
            seen.assign(static_cast<size_t>(b), -1);
            at.assign(static_cast<size_t>(lefts), 0);
            for (int32_t root = 0; root < lefts; ++root) {
                if (mate[root] >= 0) continue;
                stack.assign(1, root);
                at[root] = start[root];
                seen[root] = root;
                while (!stack.empty()) {
                    const int32_t l = stack.back();
                    if (at[l] == start[l + 1]) {
                        stack.pop_back();
                        continue;
                    }
                    const int32_t r = edge[at[l]++];
                    if (seen[r] == root) continue;
                    seen[r] = root;
                    if (mate[r] < 0) {
                        // Flip the path: stack holds the side-0 vertices on it.
                        int32_t free = r;
                        for (size_t k = stack.size(); k-- > 0;) {
                            const int32_t sl = stack[k];
                            const int32_t old = mate[sl];
                            mate[sl] = free;
                            mate[free] = sl;
                            free = old;
                        }
                        break;
                    }
                    const int32_t next = mate[r];
                    if (seen[next] != root) {
                        seen[next] = root;
                        at[next] = start[next];
                        stack.push_back(next);
                    }
                }
            }
            // Koenig: Z, reached from the unmatched vertices of one side by alternating paths; the
            // cover is that side outside Z and the other inside it. From either side, for the
            // better balance.
            rstart.assign(static_cast<size_t>(b - lefts) + 1, 0);
            for (int32_t r : edge) ++rstart[r - lefts + 1];
            for (int32_t k = 0; k < b - lefts; ++k) rstart[k + 1] += rstart[k];
            redge.resize(edge.size());
            at.assign(rstart.begin(), rstart.end() - 1);
            for (int32_t l = 0; l < lefts; ++l)
                for (int32_t q = start[l]; q < start[l + 1]; ++q) redge[at[edge[q] - lefts]++] = l;
            for (int from = 0; from < 2; ++from) {
                std::fill(seen.begin(), seen.end(), 0);
                stack.clear();
                const int32_t lo = from == 0 ? 0 : lefts, hi = from == 0 ? lefts : b;
                for (int32_t v = lo; v < hi; ++v)
                    if (mate[v] < 0) {
                        seen[v] = 1;
                        stack.push_back(v);
                    }
                while (!stack.empty()) {
                    const int32_t v = stack.back();
                    stack.pop_back();
                    const int32_t* e0 = from == 0 ? edge.data() + start[v] : redge.data() + rstart[v - lefts];
                    const int32_t* e1 = from == 0 ? edge.data() + start[v + 1] : redge.data() + rstart[v - lefts + 1];
                    for (const int32_t* e = e0; e != e1; ++e) {
                        if (seen[*e]) continue;
                        seen[*e] = 1;
                        const int32_t next = mate[*e];
                        if (next >= 0 && !seen[next]) {
                            seen[next] = 1;
                            stack.push_back(next);
                        }
                    }
                }
                separator[from].clear();
                for (int32_t k = 0; k < b; ++k)
                    if ((k >= lo && k < hi) != (seen[k] != 0)) separator[from].push_back(vertex[k]);
                std::sort(separator[from].begin(), separator[from].end());
            }
        }
    };

    /// As ExtractHalves, in ranges of p's vertices side by side: each counts its vertices and
    /// edges per half, takes its places after the ranges before it, numbers its vertices there,
    /// and once all are numbered fills in their lists.
    std::vector<Part> ExtractHalvesInPieces(const Part& p, const std::vector<int32_t>& label, int pieces)
    {
        const int32_t n = p.Size();
        auto range = [&](int k) { return PieceRange(n, pieces, k); };
        struct Count {
            int32_t vertices[2] = {0, 0};
            int64_t edges[2] = {0, 0};
        };
        std::vector<Count> first(static_cast<size_t>(pieces));
        Pieces(pieces, [&](int k) {
            const auto [i0, i1] = range(k);
            Count& c = first[k];
            for (int32_t i = i0; i < i1; ++i) {
                const int32_t l = label[i];
                if (l >= 2) continue;
                ++c.vertices[l];
                for (int32_t q = p.xadj[i]; q < p.xadj[i + 1]; ++q) c.edges[l] += label[p.adj[q]] == l;
            }
        });
        Count total;
        for (Count& c : first)
            for (int l = 0; l < 2; ++l) {
                std::swap(c.vertices[l], total.vertices[l]);
                total.vertices[l] += c.vertices[l];
                std::swap(c.edges[l], total.edges[l]);
                total.edges[l] += c.edges[l];
            }
        std::vector<Part> out(2);
        for (int l = 0; l < 2; ++l) {
            out[l].id.resize(static_cast<size_t>(total.vertices[l]));
            out[l].xadj.resize(static_cast<size_t>(total.vertices[l]) + 1);
            out[l].adj.resize(static_cast<size_t>(total.edges[l]));
            out[l].xadj[total.vertices[l]] = static_cast<int32_t>(total.edges[l]);
        }
        std::vector<int32_t, UnmadeItems<int32_t>> local;   // read only where written (halves 0, 1)
        local.resize(static_cast<size_t>(n));
        Pieces(pieces, [&](int k) {
            const auto [i0, i1] = range(k);
            int32_t at[2] = {first[k].vertices[0], first[k].vertices[1]};
            for (int32_t i = i0; i < i1; ++i)
                if (label[i] < 2) local[i] = at[label[i]]++;
        });
        Pieces(pieces, [&](int k) {
            const auto [i0, i1] = range(k);
            int64_t at[2] = {first[k].edges[0], first[k].edges[1]};
            for (int32_t i = i0; i < i1; ++i) {
                const int32_t l = label[i];
                if (l >= 2) continue;
                Part& c = out[l];
                c.id[local[i]] = p.id[i];
                c.xadj[local[i]] = static_cast<int32_t>(at[l]);
                for (int32_t q = p.xadj[i]; q < p.xadj[i + 1]; ++q) {
                    const int32_t u = p.adj[q];
                    if (label[u] == l) c.adj[at[l]++] = local[u];
                }
            }
        });
        return out;
    }

    /// The parts of p labelled 0 and 1 (2 dropped), each with its own adjacency; side by side
    /// when asked.
    static std::vector<Part> ExtractHalves(const Part& p, const std::vector<int32_t>& label, bool apart)
    {
        const int32_t n = p.Size();
        std::vector<int32_t> local(static_cast<size_t>(n), -1);
        int32_t size[2] = {0, 0};
        for (int32_t i = 0; i < n; ++i)
            if (label[i] < 2) local[i] = size[label[i]]++;
        std::vector<Part> out(2);
        auto one = [&](int32_t l) {
            Part& c = out[l];
            c.id.reserve(static_cast<size_t>(size[l]));
            c.xadj.reserve(static_cast<size_t>(size[l]) + 1);
            c.adj.reserve(p.adj.size() * static_cast<size_t>(size[l]) / static_cast<size_t>(n) + 64);
            c.xadj.push_back(0);
            for (int32_t i = 0; i < n; ++i) {
                if (label[i] != l) continue;
                c.id.push_back(p.id[i]);
                for (int32_t q = p.xadj[i]; q < p.xadj[i + 1]; ++q) {
                    const int32_t u = p.adj[q];
                    if (label[u] == l) c.adj.push_back(local[u]);
                }
                c.xadj.push_back(static_cast<int32_t>(c.adj.size()));
            }
        };
        SideJob helper([&] { one(0); }, apart);
        helper.RunHereUnlessStarted();
        one(1);
        helper.Join();
        return out;
    }

    /// The parts of p labelled 0 .. count-1 (other labels dropped), each with its own adjacency.
    static std::vector<Part> Extract(const Part& p, const std::vector<int32_t>& label, int32_t count)
    {
        const int32_t n = p.Size();
        std::vector<Part> out(static_cast<size_t>(count));
        std::vector<int32_t> local(static_cast<size_t>(n), -1);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t l = label[i];
            if (l < 0 || l >= count) continue;
            local[i] = out[l].Size();
            out[l].id.push_back(p.id[i]);
        }
        for (Part& c : out) {
            c.xadj.reserve(c.id.size() + 1);
            c.xadj.push_back(0);
            c.adj.reserve(p.adj.size() * c.id.size() / std::max<size_t>(1, p.id.size()) + 64);
        }
        for (int32_t i = 0; i < n; ++i) {
            const int32_t l = label[i];
            if (l < 0 || l >= count) continue;
            Part& c = out[l];
            for (int32_t q = p.xadj[i]; q < p.xadj[i + 1]; ++q) {
                const int32_t u = p.adj[q];
                if (label[u] == l) c.adj.push_back(local[u]);
            }
            c.xadj.push_back(static_cast<int32_t>(c.adj.size()));
        }
        return out;
    }

    const OrderingGraph& m_g;
    const double* m_xyz;
    int32_t* m_out;
    const int m_threads;
    double m_longestEdge = 0.0;
    std::atomic<bool> m_failed{false};
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Task> m_tasks;
    std::vector<Batch*> m_batches;   // at most one per thread
    int m_busy = 0;                  // tasks being worked on
};

}  // namespace

std::vector<int32_t> CoordinateDissection(const OrderingGraph& graph, const double* xyz, int threads,
                                          std::vector<std::pair<int32_t, int32_t>>* parts)
{
    if (parts) parts->clear();
    const int32_t n = graph.vertices;
    if (n <= 0 || !xyz) return {};
    for (size_t k = 0; k < 3 * static_cast<size_t>(n); ++k)
        if (!std::isfinite(xyz[k])) return {};
    try {
        Part whole;   // filled by the dissector's first pass
        whole.id.resize(static_cast<size_t>(n));
        whole.xadj.resize(static_cast<size_t>(n) + 1);
        whole.adj.resize(static_cast<size_t>(graph.xadj[n]));
        std::vector<int32_t> order(static_cast<size_t>(n));
        Dissector d(graph, xyz, threads > 0 ? threads : ProcessThreadCount(), order.data());
        d.Run(std::move(whole), parts);
        if (d.Failed()) {
            if (parts) parts->clear();
            return {};
        }
        return order;
    } catch (const std::exception&) {
        if (parts) parts->clear();
        return {};  // out of memory or of threads: the caller orders it otherwise
    }
}

}  // namespace qelfea
