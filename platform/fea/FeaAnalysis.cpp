#include "FeaAnalysis.h"

#include "BlasBuffers.h"
#include "FeaSystem.h"
#include "KeywordParser.h"
#include "PackedBytes.h"
#include "SparseCholesky.h"
#include "elements/ColumnIntegration.h"
#include "elements/FrameRecovery.h"
#include "elements/SolidRecovery.h"
#include "winapi/Threads.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <type_traits>

namespace qelfea {

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::string Fmt(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

/// Allowed axes of out-of-plane loads on a flat frame whose local y is vertical.
/// False (with the case named in the log) when a solution holds a NaN or an infinity.
bool FiniteSolution(const double* x, int64_t n, const FeaLoadCase& lc, FeaLog& log)
{
    for (int64_t e = 0; e < n; ++e) {
        if (!std::isfinite(x[e])) {
            log.Error("case " + std::to_string(lc.number) + " (" + lc.name +
                      "): displacements not finite (loads or stiffnesses out of scale)");
            return false;
        }
    }
    return true;
}

std::string ElementText(const char* what, int number, int line)
{
    return std::string(what) + " " + std::to_string(number) + " (line " + std::to_string(line) + ")";
}

bool OutOfPlaneFrameLoad(const FrameLoad& l)
{
    if (l.qa == 0.0 && l.qb == 0.0) return true;
    if (l.kind == FrameLoadKind::Moment)
        return l.axis == LoadAxis::GX || l.axis == LoadAxis::GY || l.axis == LoadAxis::LX || l.axis == LoadAxis::LZ;
    return l.axis == LoadAxis::GZ || l.axis == LoadAxis::LY;
}


/// Loads of a block of cases, solved in place: their columns side by side.
struct LoadBlock {
    std::vector<int> cases;
    std::shared_ptr<std::vector<double>> x;
    int64_t freeLoaded = -1;        // an equation without stiffness that the block loads
    std::exception_ptr failed;      // what building its loads threw
};

/// The loads of the cases in blocks of `chunk` columns, built side by side, up to and with the first
/// block (in turn) that loads a free equation or fails.
std::vector<LoadBlock> BuildLoadBlocks(const FeaSystem& sys, const std::vector<int>& cases, size_t chunk,
                                       ElementCache& cache)
{
    std::vector<LoadBlock> blocks;
    for (size_t first = 0; first < cases.size(); first += chunk) {
        const size_t nb = std::min(chunk, cases.size() - first);
        blocks.push_back({std::vector<int>(cases.begin() + static_cast<std::ptrdiff_t>(first),
                                           cases.begin() + static_cast<std::ptrdiff_t>(first + nb)),
                          std::make_shared<std::vector<double>>(), -1, nullptr});
    }
    // Every column of every block side by side; a block with a column that failed is built again
    // whole, for the error its cases give together.
    const size_t n = static_cast<size_t>(sys.EquationCount());
    std::vector<std::pair<size_t, size_t>> columns;   // block, column
    // The blocks' pages brought in side by side, all together (each may be too small alone).
    for (LoadBlock& b : blocks) b.x->reserve(n * b.cases.size());
    std::vector<std::pair<void*, size_t>> whole;
    for (LoadBlock& b : blocks) whole.emplace_back(b.x->data(), n * b.cases.size() * sizeof(double));
    PopulateBlocksSideBySide(whole);
    for (size_t k = 0; k < blocks.size(); ++k) {
        blocks[k].x->resize(n * blocks[k].cases.size());
        for (size_t i = 0; i < blocks[k].cases.size(); ++i) columns.emplace_back(k, i);
    }
    std::vector<uint8_t> columnFailed(columns.size(), 0);
    RunParallel(static_cast<int>(columns.size()), 1, [&](int j) {
        const auto [k, i] = columns[static_cast<size_t>(j)];
        LoadBlock& b = blocks[k];
        try {
            sys.BuildLoadColumn(b.cases[i], b.x->data() + i * n);
        } catch (...) {
            columnFailed[static_cast<size_t>(j)] = 1;
        }
    });
    for (size_t j = 0, k = 0; k < blocks.size(); ++k) {
        LoadBlock& b = blocks[k];
        const size_t nb = b.cases.size();
        const bool failed = std::any_of(columnFailed.begin() + static_cast<std::ptrdiff_t>(j),
                                        columnFailed.begin() + static_cast<std::ptrdiff_t>(j + nb), [](uint8_t f) { return f != 0; });
        j += nb;
        try {
            if (failed) sys.BuildLoads(b.cases, *b.x, cache);
            b.freeLoaded = sys.LoadedFreeEquation(b.x->data(), static_cast<int>(nb));
        } catch (...) {
            b.failed = std::current_exception();
        }
    }
    for (size_t k = 0; k < blocks.size(); ++k) {
        if (blocks[k].freeLoaded >= 0 || blocks[k].failed) {
            blocks.resize(k + 1);
            break;
        }
    }
    return blocks;
}

/// Per column of the blocks in turn: 1 when every value is finite.
std::vector<uint8_t> FiniteColumns(const std::vector<LoadBlock>& blocks, size_t n)
{
    std::vector<const double*> columns;
    for (const LoadBlock& b : blocks)
        for (size_t i = 0; i < b.cases.size(); ++i) columns.push_back(b.x->data() + i * n);
    std::vector<uint8_t> finite(columns.size(), 0);
    RunParallel(static_cast<int>(columns.size()), 1, [&](int k) {
        const double* x = columns[static_cast<size_t>(k)];
        finite[static_cast<size_t>(k)] = std::all_of(x, x + n, [](double v) { return std::isfinite(v); });
    });
    return finite;
}

/// Columns of a block of loads solved together, for n equations and a factor of that many non-zeros.
size_t LoadChunk(size_t n, double factorNonZeros, size_t cases)
{
    return std::clamp<size_t>(
        n > 0 ? static_cast<size_t>(FeaAnalysis::kBatchShare * factorNonZeros / (5.0 * static_cast<double>(n))) : cases, 4,
        FeaAnalysis::kNonlinearBatch);
}

}  // namespace

/// Loads built before the factor (BuildLoadsAhead): every case's column packed by itself.
struct FeaAnalysis::LoadsAhead {
    const FeaSystem* sys = nullptr;
    std::vector<int> cases;
    size_t chunk = 0;
    bool onEquations = false;           // LoadsOnEquations
    std::vector<PackedBytes> columns;   // per case
    std::vector<int64_t> freeLoaded;    // per case: the first equation without stiffness it loads, or -1

    /// The cases' blocks of chunk columns as BuildLoadBlocks makes them, the columns unpacked into them.
    std::vector<LoadBlock> Blocks(size_t n) const
    {
        std::vector<LoadBlock> blocks;
        std::vector<std::pair<size_t, size_t>> at;   // per column: its block and place in it
        for (size_t first = 0; first < cases.size(); first += chunk) {
            const size_t nb = std::min(chunk, cases.size() - first);
            blocks.push_back({std::vector<int>(cases.begin() + static_cast<std::ptrdiff_t>(first),
                                               cases.begin() + static_cast<std::ptrdiff_t>(first + nb)),
                              std::make_shared<std::vector<double>>(), -1, nullptr});
            for (size_t i = 0; i < nb; ++i) at.emplace_back(blocks.size() - 1, i);
        }
        std::vector<std::pair<void*, size_t>> whole;
        for (LoadBlock& b : blocks) {
            b.x->reserve(n * b.cases.size());
            whole.emplace_back(b.x->data(), n * b.cases.size() * sizeof(double));
        }
        PopulateBlocksSideBySide(whole);
        for (LoadBlock& b : blocks) b.x->resize(n * b.cases.size());
        RunParallel(static_cast<int>(at.size()), 1, [&](int j) {
            const auto [k, i] = at[static_cast<size_t>(j)];
            char* into = reinterpret_cast<char*>(blocks[k].x->data() + i * n);
            if (!columns[static_cast<size_t>(j)].Into({{into, n * sizeof(double)}})) {
                std::fprintf(stderr, "qelfea: the packed loads did not come back\n");
                std::abort();
            }
        });
        for (size_t j = 0; j < at.size(); ++j) {
            LoadBlock& b = blocks[at[j].first];
            if (b.freeLoaded < 0) b.freeLoaded = freeLoaded[j];
        }
        for (size_t k = 0; k < blocks.size(); ++k) {
            if (blocks[k].freeLoaded >= 0) {
                blocks.resize(k + 1);
                break;
            }
        }
        return blocks;
    }
};

/// A large model's springs, and its plates where the run's loads do not read them, held packed while
/// a linear run's factor and solves need neither; back bit for bit by Back or the end of the object.
class FeaAnalysis::PackedAside {
public:
    PackedAside(FeaModel& m, bool plates) : m_model(m)
    {
        const size_t bytes = m.springs.size() * sizeof(FeaSpring) + (plates ? m.plates.size() * sizeof(FeaPlate) : 0);
        if (bytes < s_from.load()) return;
        m_springs = m.springs.size();
        m_plates = plates ? m.plates.size() : 0;
        m_packed = PackedBytes::Of(Arrays<const char>(m));
        if (m_packed.Empty()) return;
        m.springs = std::vector<FeaSpring>();
        if (plates) m.plates = std::vector<FeaPlate>();
    }
    ~PackedAside()
    {
        try {
            Back();
        } catch (...) {   // out of memory on a failing run: its results are not read
        }
    }
    PackedAside(const PackedAside&) = delete;
    PackedAside& operator=(const PackedAside&) = delete;

    void Back()
    {
        if (m_packed.Empty()) return;
        m_model.springs.resize(m_springs);
        if (m_plates > 0) m_model.plates.resize(m_plates);
        if (!m_packed.Into(Arrays<char>(m_model))) {
            std::fprintf(stderr, "qelfea: the model's packed springs and plates did not come back\n");
            std::abort();
        }
        m_packed = PackedBytes{};
    }

    static inline std::atomic<size_t> s_from{size_t{8} << 20};   // smaller models keep theirs
    static_assert(std::is_trivially_copyable_v<FeaSpring> && std::is_trivially_copyable_v<FeaPlate>,
                  "packed as bytes");

private:
    template <class Char, class Model = std::conditional_t<std::is_const_v<Char>, const FeaModel, FeaModel>>
    std::vector<std::pair<Char*, size_t>> Arrays(Model& m) const
    {
        std::vector<std::pair<Char*, size_t>> out{{reinterpret_cast<Char*>(m.springs.data()), m_springs * sizeof(FeaSpring)}};
        if (m_plates > 0) out.emplace_back(reinterpret_cast<Char*>(m.plates.data()), m_plates * sizeof(FeaPlate));
        return out;
    }

    FeaModel& m_model;
    size_t m_springs = 0, m_plates = 0;
    PackedBytes m_packed;
};

bool FeaCaseResults::NodeDisp(int node, double* disp6) const
{
    std::fill(disp6, disp6 + 6, 0.0);
    if (!system || node < 0) return false;
    for (int k = 0; k < 6; ++k) {
        for (const DofTerm& t : system->TermsOf(static_cast<int64_t>(node) * 6 + k))
            disp6[k] += t.coef * x[static_cast<size_t>(t.eq)];
    }
    return true;
}

std::vector<double> FeaCaseResults::Disp() const
{
    if (!system) return {};
    std::vector<double> disp;
    AssignFresh(disp, system->Model().nodes.size() * 6);
    system->Expand(x.data(), disp.data());
    return disp;
}

FeaAnalysis::FeaAnalysis() : m_cache(new ElementCache) {}
void FeaAnalysis::PackModelFrom(size_t bytes) { PackedAside::s_from.store(bytes); }
FeaAnalysis::~FeaAnalysis() { JoinRelease(); }

void FeaAnalysis::JoinRelease() { m_releaseAside.reset(); }

int64_t FeaAnalysis::EquationCount() const { return m_full ? m_full->EquationCount() : 0; }

static bool Guarded(FeaLog& log, const std::function<bool()>& work)
{
    try {
        return work();
    } catch (const FeaInputError& e) {
        log.Error(e.what());
    } catch (const std::bad_alloc&) {
        log.Error("out of memory");
    } catch (const std::exception& e) {
        log.Error(std::string("internal error: ") + e.what());
    } catch (...) {
        log.Error("internal error");
    }
    return false;
}

bool FeaAnalysis::Run(const std::string& nativeInput, int runMode, FeaLog& log, const Progress& progress)
{
    return ParseAndSolve(
        [&] {
            if (progress) progress(L"读取模型数据", 5);
            ParseKeywordFile(nativeInput, m_model);
        },
        runMode, log, progress);
}

bool FeaAnalysis::RunText(const std::string& text, int runMode, FeaLog& log, const Progress& progress)
{
    return ParseAndSolve([&] { ParseKeywordText(text, "input", m_model); }, runMode, log, progress);
}

bool FeaAnalysis::ParseAndSolve(const std::function<void()>& parse, int runMode, FeaLog& log, const Progress& progress)
{
    JoinRelease();
    return Guarded(log, [&] {
        auto t0 = std::chrono::steady_clock::now();
        parse();
        m_timings.parse = Seconds(t0);
        // The loads are held compactly from here on: every reader takes either form.
        m_model.CompactNodeLoads();
        ReportMemory("input read", nullptr);
        // The factor's kept block goes back before the caller's next memory: on a loaded machine a
        // block given back aside was often still in when it came. A run of one case gives it back
        // beside its recovery (whose memory is small), which waits for it.
        // The model's arrays held packed come back after the block.
        struct Release {
            FeaAnalysis& analysis;
            ~Release()
            {
                if (analysis.m_model.cases.size() == 1) {
                    try {
                        analysis.m_releaseAside = std::make_unique<SideJob>([] { SparseCholesky::ReleaseKeptMemory(); });
                        if (analysis.m_releaseAside->Started()) {
                            analysis.m_packedAside.reset();
                            analysis.m_listsAside.reset();   // back as they go
                            analysis.m_loadListsAside.reset();
                            return;
                        }
                    } catch (const std::bad_alloc&) {
                    }
                    analysis.m_releaseAside.reset();
                }
                SparseCholesky::ReleaseKeptMemory();
                analysis.m_packedAside.reset();
                analysis.m_listsAside.reset();
                analysis.m_loadListsAside.reset();
            }
        } release{*this};
        return Solve(runMode, log, progress);
    });
}

namespace {

template <class V>
double CapacityBytes(const V& v)
{
    return static_cast<double>(v.capacity() * sizeof(v[0]));
}

}  // namespace

double FeaAnalysis::InputBytes() const
{
    const auto of = [](const auto& v) { return CapacityBytes(v); };
    const FeaModel& m = m_model;
    return of(m.nodes) + of(m.materials) + of(m.sections) + of(m.springs) + of(m.frames) + of(m.plates) + of(m.solids) +
           of(m.intLines) + of(m.constraints) + of(m.rigidLinks) + of(m.cases) + of(m.nodeLoads) + of(m.nodeLoadTerms) +
           of(m.frameLoads) + of(m.pretensions);
}

double FeaAnalysis::ResultBytes() const
{
    const auto of = [](const auto& v) { return CapacityBytes(v); };
    double results = 0.0;
    for (const FeaCaseResults& r : m_results)
        results += r.x.size() * 8.0 + of(r.springOff) + of(r.nodeValues) + of(r.springForce) + of(r.frameForces) +
                   of(r.frameReaction) + of(r.reactions) + of(r.intLine);
    return results;
}

size_t FeaAnalysis::Bytes() const
{
    const double system = (m_full ? m_full->Bytes() : 0) + (m_partial ? m_partial->Bytes() : 0);
    return static_cast<size_t>(InputBytes() + ResultBytes() + system);
}

void FeaAnalysis::ReportMemory(const char* point, const SparseCholesky* chol) const
{
    static const bool on = std::getenv("VEZA_MEMORY_REPORT") != nullptr;
    if (!on) return;
    long pages = 0, resident = 0, fileKiB = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    if (FILE* f = std::fopen("/proc/self/status", "r")) {   // the mapped files' share (the libraries, mostly)
        char line[256];
        while (std::fgets(line, sizeof line, f) != nullptr)
            if (std::sscanf(line, "RssFile: %ld", &fileKiB) == 1) break;
        std::fclose(f);
    }
    const double input = InputBytes(), results = ResultBytes();
    const double system = (m_full ? m_full->Bytes() : 0) + (m_partial ? m_partial->Bytes() : 0);
    const double factor = chol != nullptr ? chol->FactorNonZeros() * 8.0 : 0.0;
    const struct mallinfo2 heap = mallinfo2();
    const double mib = 1.0 / (1024.0 * 1024.0), page = static_cast<double>(sysconf(_SC_PAGESIZE));
    std::fprintf(stderr,
                 "[memory] engine, %s: resident %.0f MiB (mapped files %.0f; heap in use %.0f, of it in blocks of "
                 "their own %.0f; free in the heap %.0f; the BLAS's buffers %.0f); input %.0f, system %.0f, factor's values %.0f, kept analyses %.0f, results %.0f MiB\n",
                 point, resident * page * mib, fileKiB / 1024.0, (heap.uordblks + heap.hblkhd) * mib, heap.hblkhd * mib, heap.fordblks * mib,
                 static_cast<double>(BlasBuffersResident()) * mib, input * mib,
                 system * mib, factor * mib, SparseCholesky::KeptBytes() * mib, results * mib);
    if (chol != nullptr) {
        const SparseCholesky::HeldParts p = chol->HeldBytes();
        std::fprintf(stderr,
                     "[memory] engine, %s, beside the factor's values: symbolic factor %.0f, entry places %.0f, "
                     "numeric scratch %.0f, solves' structure %.0f MiB; the factor's values stored %.0f MiB, of them the "
                     "unused upper triangles of the supernodes laid whole %.0f (their whole pages in memory %.0f)\n",
                     point, p.symbolic * mib, p.places * mib, p.scratch * mib, p.solver * mib, p.stored * mib,
                     p.unusedTriangles * mib, p.unusedInMemory * mib);
    }
}

bool FeaAnalysis::DetectPlanar() const
{
    // Every element horizontal (levels may differ from element to element), springs vertical or
    // horizontal, links that tie in-plane dofs only between nodes of one level, no in-plane load:
    // then no element couples the in-plane dofs to the others and nothing loads them.
    const FeaModel& m = m_model;
    if (!m.solids.empty()) return false;
    auto z = [&](int node) { return m.nodes[node].xyz.z; };
    // True when bad(i) holds for no i < n; pieces looked at side by side.
    auto none = [](size_t n, const auto& bad) {
        const std::vector<size_t> cut = ListPieces(n);
        std::atomic<bool> found{false};
        RunParallel(static_cast<int>(cut.size()) - 1, 1, [&](int k) {
            for (size_t i = cut[k]; i < cut[k + 1] && !found.load(std::memory_order_relaxed); ++i)
                if (bad(i)) found = true;
        });
        return !found;
    };
    if (!none(m.plates.size(), [&](size_t i) {
            const FeaPlate& p = m.plates[i];
            for (int k = 1; k < p.nodeCount; ++k)
                if (p.node[0] >= 0 && p.node[k] >= 0 && std::fabs(z(p.node[k]) - z(p.node[0])) > 1e-6) return true;
            return false;
        }))
        return false;
    for (const FeaFrame& f : m.frames) {
        if (f.node[0] >= 0 && f.node[1] >= 0 && std::fabs(z(f.node[1]) - z(f.node[0])) > 1e-6) return false;
        if (std::fabs(f.dir.x) > 1e-9 || std::fabs(f.dir.y) > 1e-9) return false;
    }
    if (!none(m.springs.size(), [&](size_t i) {
            const FeaSpring& s = m.springs[i];
            bool vertical = std::fabs(s.dir.x) < 1e-12 && std::fabs(s.dir.y) < 1e-12;
            bool horizontal = std::fabs(s.dir.z) < 1e-12;
            if (!vertical && !horizontal) return true;
            return horizontal && s.node2 >= 0 && s.node >= 0 && std::fabs(z(s.node2) - z(s.node)) > 1e-6;
        }))
        return false;
    for (const FeaRigidLink& l : m.rigidLinks)
        if ((l.tied[0] || l.tied[1] || l.tied[5]) && std::fabs(z(l.slave) - z(l.master)) > 1e-6) return false;
    const std::vector<size_t> cut = ListPieces(m.NodeLoadPositions());
    std::atomic<bool> inPlaneLoad{false};
    RunParallel(static_cast<int>(cut.size()) - 1, 1, [&](int k) {
        bool any = false;
        m.ForEachNodeLoadIn(cut[k], cut[k + 1], [&](int, int64_t g, double v) {
            const int64_t c = g % 6;
            any = any || ((c == 0 || c == 1 || c == 5) && v != 0.0);
        });
        if (any) inPlaneLoad = true;
    });
    if (inPlaneLoad) return false;
    for (const FeaFrameLoad& fl : m.frameLoads)
        if (!OutOfPlaneFrameLoad(fl.load)) return false;
    for (const FeaLoadCase& c : m.cases)
        if (c.selfWeight[0] != 0.0 || c.selfWeight[1] != 0.0) return false;
    return true;
}

void FeaAnalysis::AnalyzePattern(FeaSystem& sys, SparseCholesky& chol, PatternAnalysis& out)
{
    const auto t0 = std::chrono::steady_clock::now();
    EquationNodeList groups;
    NodeXyzList xyz;
    NodeAdjacency graph;
    sys.TakeOrderingInput(groups, xyz, graph);
    chol.SetNodeCoordinates(std::move(xyz));
    chol.SetNodeAdjacency(std::move(graph));
    out.ok = chol.Analyze(sys.Pattern(), &out.err, std::span<const int64_t>(groups));
    chol.SetNodeCoordinates(NodeXyzList());   // the ordering's alone: they go before the factor comes
    out.seconds = Seconds(t0);
    out.made = true;
}

void FeaAnalysis::PackLists(FeaSystem& sys)
{
    FeaModel& m = m_model;
    const bool loadsReadAll = !m.frameLoads.empty() || std::any_of(m.cases.begin(), m.cases.end(), [](const FeaLoadCase& c) {
                                  return c.selfWeight[0] != 0.0 || c.selfWeight[1] != 0.0 || c.selfWeight[2] != 0.0;
                              });
    LoadListsBack();
    m_loadListsAside = std::make_unique<PackedLists>();
    sys.ListsInto(*m_loadListsAside, FeaSystem::Lists::Loads);
    m_loadListsAside->Add(m.nodeLoads);
    m_loadListsAside->Add(m.nodeLoadTerms);
    if (loadsReadAll) {
        sys.ListsInto(*m_loadListsAside, FeaSystem::Lists::Rest);
        m_loadListsAside->Add(m.nodes);
    } else if (!m_listsAside || !m_listsAside->Packed()) {
        m_listsAside = std::make_unique<PackedLists>();
        sys.ListsInto(*m_listsAside, FeaSystem::Lists::Rest);
        m_listsAside->Add(m.nodes);
        m_listsAside->Pack(PackedAside::s_from.load());
    }
    m_loadListsAside->Pack(PackedAside::s_from.load());
}

void FeaAnalysis::LoadListsBack()
{
    if (m_loadListsAside) m_loadListsAside->Back();
    m_loadListsAside.reset();
}

void FeaAnalysis::ListsBack()
{
    LoadListsBack();
    if (m_listsAside) m_listsAside->Back();
    m_listsAside.reset();
}

void FeaAnalysis::BuildLoadsAhead(const FeaSystem& sys, const SparseCholesky& chol, const std::vector<int>& cases)
{
    m_loadsAhead.reset();
    const size_t n = static_cast<size_t>(sys.EquationCount());
    if (cases.empty() || static_cast<double>(n * cases.size() * sizeof(double)) < 8.0 * static_cast<double>(PackedAside::s_from.load()))
        return;
    try {
        auto ahead = std::make_unique<LoadsAhead>();
        ahead->sys = &sys;
        ahead->cases = cases;
        ahead->chunk = LoadChunk(n, chol.FactorNonZeros(), cases.size());
        ahead->onEquations = LoadsOnEquations(sys, cases);
        ahead->columns.resize(cases.size());
        ahead->freeLoaded.assign(cases.size(), -1);
        // Every column side by side, each packed once it is built: a column a thread at a time in memory.
        std::vector<uint8_t> made(cases.size(), 0);
        RunParallel(static_cast<int>(cases.size()), 1, [&](int j) {
            try {
                std::vector<double> x(n);
                sys.BuildLoadColumn(cases[static_cast<size_t>(j)], x.data());
                ahead->freeLoaded[static_cast<size_t>(j)] = sys.LoadedFreeEquation(x.data(), 1);
                ahead->columns[static_cast<size_t>(j)] = PackedBytes::Of({{reinterpret_cast<const char*>(x.data()), n * sizeof(double)}});
                made[static_cast<size_t>(j)] = !ahead->columns[static_cast<size_t>(j)].Empty();
            } catch (...) {   // built after the factor, for its message
            }
        });
        if (std::all_of(made.begin(), made.end(), [](uint8_t m) { return m != 0; })) m_loadsAhead = std::move(ahead);
    } catch (const std::bad_alloc&) {   // built after the factor instead
    }
}

bool FeaAnalysis::FactorOrReport(FeaSystem& sys, SparseCholesky& chol, FeaLog& log, bool matrixAfter,
                                 const PatternAnalysis* analysed, bool packLists, const std::vector<int>* loadsAhead)
{
    std::string err;
    auto t0 = std::chrono::steady_clock::now();
    PatternAnalysis here;
    if (!analysed || !analysed->made) {
        AnalyzePattern(sys, chol, here);
        analysed = &here;
    }
    if (!analysed->ok) {
        log.Error("ordering failed: " + analysed->err);
        return false;
    }
    const double tAnalyze = analysed->seconds;
    const bool analysedHere = analysed == &here;   // within t0's time
    if (!analysedHere) m_timings.factor += tAnalyze;
    chol.PrepareSolvesAside();   // it reads the factor's structure alone: beside the numeric phase
    if (!matrixAfter) {   // the factorisation reads the values alone: the pattern goes before the factor comes
        chol.ReleasePattern();
        sys.ReleasePattern();
    }
    if (loadsAhead) BuildLoadsAhead(sys, chol, *loadsAhead);   // the lists they read in, the factor's values not yet
    if (packLists) PackLists(sys);   // after the analysis (it read them) and the pattern
    malloc_trim(0);   // the pages that the assembly and the analysis freed go back before the factor's come in
    int64_t bad = -1;
    // Without the matrix after it, the values go once they are in the factor.
    if (!(matrixAfter ? chol.Factorize(sys.BaseValues(), bad, &err) : chol.Factorize(sys.TakeValues(), bad, &err))) {
        ListsBack();
        if (bad >= 0)
            log.Error("mechanism: zero or negative pivot at " + sys.DescribeEquation(bad) +
                      " (the structure can move there without resistance; check supports, springs and releases)");
        else
            log.Error("factorisation failed: " + err);
        return false;
    }
    m_timings.factor += Seconds(t0);
    const double factorMiB = chol.FactorNonZeros() * 8.0 / (1024.0 * 1024.0);
    if (m_model.memoryMiB > 0.0 && factorMiB > m_model.memoryMiB)
        log.Warn("the factor takes " + Fmt("%.0f", factorMiB) + " MiB, more than the " + Fmt("%.0f", m_model.memoryMiB) +
                 " MiB that MEM= allows");
    if (sys.FreeEquationCount() > 0)
        log.Info(std::to_string(sys.FreeEquationCount()) + " dofs without stiffness (hinged joints) held at zero");
    const double numeric = Seconds(t0) - (analysedHere ? tAnalyze : 0.0);
    log.Info("factor: " + std::to_string(sys.EquationCount()) + " equations, " + Fmt("%.0f", chol.FactorNonZeros()) +
             " non-zeros in L (" + Fmt("%.0f", factorMiB) + " MiB), " + Fmt("%.3g", chol.FactorFlops()) +
             " flops; ordering " + Fmt("%.3f", tAnalyze) + " s, numeric " + Fmt("%.3f", numeric) + " s, " +
             Fmt("%.1f", numeric > 0.0 ? chol.FactorFlops() / numeric * 1e-9 : 0.0) + " GFlop/s" +
             " (" + SparseCholesky::KernelName() + ")");
    return true;
}

bool FeaAnalysis::LoadsOnEquations(const FeaSystem& sys, const std::vector<int>& cases) const
{
    const FeaModel& m = m_model;
    std::vector<uint8_t> inSet(m.cases.size(), 0);
    for (int c : cases) inSet[c] = 1;
    auto onEquations = [&](int caseIndex, int64_t g, double v) {
        if (!inSet[caseIndex] || std::fabs(v) < 1e-12) return true;
        return !sys.TermsOf(g).empty();
    };
    // Pieces looked at side by side.
    const std::vector<size_t> cut = ListPieces(m.NodeLoadPositions());
    std::vector<uint8_t> pieceHeld(cut.size() - 1, 1);
    RunParallel(static_cast<int>(cut.size()) - 1, 1, [&](int k) {
        bool all = true;
        m.ForEachNodeLoadIn(cut[k], cut[k + 1], [&](int caseIndex, int64_t g, double v) { all = all && onEquations(caseIndex, g, v); });
        pieceHeld[static_cast<size_t>(k)] = all;
    });
    return std::all_of(pieceHeld.begin(), pieceHeld.end(), [](uint8_t h) { return h != 0; });
}

bool FeaAnalysis::HeldLoads(const FeaSystem& sys, const std::vector<int>& cases, FeaLog& log)
{
    const FeaModel& m = m_model;
    // Loads on dofs that nothing holds: a mechanism in the full model, lost in a partial one.
    std::vector<uint8_t> inSet(m.cases.size(), 0);
    for (int c : cases) inSet[c] = 1;
    // As a rule every load sits on a dof with equations.
    if (LoadsOnEquations(sys, cases)) return true;
    ListsBack();   // the messages name nodes
    bool held = true;
    m.ForEachNodeLoad([&](int caseIndex, int64_t g, double v) {
        if (!held || !inSet[caseIndex] || std::fabs(v) < 1e-12) return;
        if (!sys.TermsOf(g).empty()) return;
        static const char* names[6] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};
        const int node = static_cast<int>(g / 6), k = static_cast<int>(g % 6);
        bool supported = false;
        for (const FeaConstraint& cs : m.constraints)
            if (cs.node == node && cs.fixed[k]) supported = true;
        if (supported || (sys.Planar() && (k == 0 || k == 1 || k == 5))) return;
        std::string where = "node " + std::to_string(m.nodes[node].number) + " dof " + names[k];
        if (sys.MaxLevel() < INT_MAX) {
            log.Warn("load of case " + std::to_string(m.cases[caseIndex].number) + " on " + where +
                     " that the partial analysis does not hold; left out");
        } else {
            log.Error("mechanism: load on " + where + " which no element or support holds");
            held = false;
        }
    });
    return held;
}

bool FeaAnalysis::SolveCases(FeaSystem& sys, SparseCholesky& chol, const std::vector<int>& cases, FeaLog& log)
{
    if (cases.empty()) return true;
    const FeaModel& m = m_model;
    auto t0 = std::chrono::steady_clock::now();
    chol.PrepareSolvesAside();   // beside the loads
    // Blocks of a few columns, each solved in its load array and kept as its cases' solutions (a
    // block's width picks the solve's kernels).
    const int64_t neq = sys.EquationCount();
    const size_t n = static_cast<size_t>(neq);
    const size_t chunk = LoadChunk(n, chol.FactorNonZeros(), cases.size());
    std::unique_ptr<LoadsAhead> ahead = std::move(m_loadsAhead);
    if (ahead && (ahead->sys != &sys || ahead->cases != cases || ahead->chunk != chunk)) ahead.reset();
    if (!ahead || !ahead->onEquations) {
        LoadListsBack();
        if (!HeldLoads(sys, cases, log)) return false;
    }
    // The blocks' loads first, built side by side (up to one that loads a free equation), then all
    // solved side by side, each block to the bits of its own solve; the errors as of the blocks in turn.
    std::vector<LoadBlock> blocks;
    if (ahead) {
        blocks = ahead->Blocks(n);
        ahead.reset();
    } else {
        blocks = BuildLoadBlocks(sys, cases, chunk, *m_cache);
    }
    if (!blocks.empty() && blocks.back().failed) std::rethrow_exception(blocks.back().failed);
    const int64_t freeLoaded = blocks.empty() ? -1 : blocks.back().freeLoaded;
    if (freeLoaded >= 0) blocks.pop_back();
    std::vector<std::pair<double*, int>> sets;
    for (LoadBlock& b : blocks) sets.push_back({b.x->data(), static_cast<int>(b.cases.size())});
    std::string err;
    if (neq > 0 && !m_loadListsAside) PackLists(sys);   // back with the factor's end, or for the next loads or message
    if (neq > 0 && !chol.Solve(sets, &err)) {
        log.Error(err);
        return false;
    }
    const std::vector<uint8_t> finite = FiniteColumns(blocks, n);
    size_t column = 0;
    for (LoadBlock& b : blocks) {
        const size_t nb = b.cases.size();
        for (size_t i = 0; i < nb; ++i)
            if (!finite[column + i] && !FiniteSolution(b.x->data() + i * n, neq, m.cases[b.cases[i]], log)) return false;
        column += nb;
        for (size_t i = 0; i < nb; ++i) {
            FeaCaseResults& r = m_results[b.cases[i]];
            r.system = &sys;
            r.x.Share(b.x, i * n, n);
            r.springOff.clear();   // every spring on its base branch
        }
    }
    if (freeLoaded >= 0) {
        ListsBack();
        log.Error("mechanism: load on " + sys.DescribeEquation(freeLoaded) + " which no element stiffens");
        return false;
    }
    m_timings.solve += Seconds(t0);
    return true;
}

bool FeaAnalysis::SolveNonlinear(FeaSystem& sys, SparseCholesky& chol, const std::vector<int>& cases, FeaLog& log,
                                 const Progress& progress)
{
    const FeaModel& m = m_model;
    const int64_t neq = sys.EquationCount();
    if (neq == 0 || cases.empty()) return true;
    auto t0 = std::chrono::steady_clock::now();
    const FeaNonlinearControl& ctl = m.nonlinear;
    const int steps = ctl.present ? std::max(1, ctl.steps) : 1;
    const int iterations = ctl.present ? std::max(1, ctl.iterations) : 30;
    const bool iterative = m_springUpdate == SpringUpdate::Iterative;
    const bool criteria = ctl.present && (ctl.on[0] || ctl.on[1] || ctl.on[2]);
    const size_t n = static_cast<size_t>(neq);

    std::vector<int> nl;                                    // combined springs in the analysis
    for (size_t i = 0; i < m.springs.size(); ++i)
        if (sys.SpringActive(static_cast<int>(i)) && m.springs[i].type == SpringType::Combined) nl.push_back(static_cast<int>(i));
    if (nl.empty()) return SolveCases(sys, chol, cases, log);
    if (!HeldLoads(sys, cases, log)) return false;
    std::vector<SpringInput> inputs(m.springs.size());
    std::vector<std::vector<DofTerm>> vecs(m.springs.size());
    for (int s : nl) {
        inputs[s] = sys.MakeSpringInput(s);
        sys.SpringVector(s, vecs[s]);
    }
    auto dot = [&](int s, const double* x) {
        double d = 0.0;
        for (const DofTerm& t : vecs[s]) d += t.coef * x[t.eq];
        return d;
    };
    auto inner = [n](const double* a, const double* b) {
        double d = 0.0;
        for (size_t e = 0; e < n; ++e) d += a[e] * b[e];
        return d;
    };
    std::string err;

    // Springs off their contact branch change the all-contact matrix K0 by a few terms:
    // K·p = K0·p + Σ (k - kc)·v·(vᵀp). Conjugate gradients preconditioned by K0's factor solve
    // that system without a new factor, for a batch of cases in step so that every
    // preconditioning is one solve of several columns. K0·x and K0·p follow from the
    // preconditioned residuals (K0·z = r), so the iteration needs the factor alone: the matrix is
    // given back and formed again only for the fallback, a refactorisation for a case that does
    // not converge within the iteration limit (and for every solve in the reference mode).
    if (iterative) {
        chol.KeepFactorOnly();
        sys.ReleaseMatrix();
    }
    std::vector<double> kc(m.springs.size(), 0.0);        // contact stiffness per spring
    for (int s : nl) kc[s] = inputs[s].kc;
    double blockTotal = 0.0, directTotal = 0.0;            // seconds, for the log
    long blockCount = 0, blockColumns = 0;
    // y += scale·Σ (k - kc)·v·(vᵀx) over the springs off contact.
    auto addChange = [&](const std::vector<int>& dk, const std::vector<SpringState>& state, const double* x, double* y,
                         double scale) {
        for (int s : dk) {
            const double c = scale * (state[s].k - kc[s]) * dot(s, x);
            if (c != 0.0)
                for (const DofTerm& t : vecs[s]) y[t.eq] += c * t.coef;
        }
    };
    // K0 with the springs of stiffness k (per spring) off kc, factorised into f.
    auto factorWith = [&](SparseCholesky& f, const std::vector<double>& k, std::string& why) {
        std::vector<double> values = sys.BaseValues();
        for (int s : nl)
            if (k[s] != inputs[s].kc) sys.AddSpring(s, k[s] - inputs[s].kc, values);
        int64_t bad = -1;
        if (f.Factorize(values, bad, &why)) return true;
        if (bad >= 0) why = sys.DescribeEquation(bad);
        return false;
    };

    std::unique_ptr<SparseCholesky> work;      // refactorisation
    int refactors = 0;
    auto refactor = [&](const std::vector<SpringState>& state, int c, const double* b, double* x) {
        ++refactors;
        sys.RestoreMatrix(*m_cache);
        if (!work) {
            work = std::make_unique<SparseCholesky>();
            const std::vector<int64_t> groups = sys.EquationNodes();
            work->SetNodeCoordinates(sys.NodeCoordinates());
            if (!work->Analyze(sys.Pattern(), &err, &groups)) {
                log.Error(err);
                return false;
            }
        }
        std::vector<double> k(m.springs.size(), 0.0);
        for (int s : nl) k[s] = state[s].k;
        std::string why;
        if (!factorWith(*work, k, why)) {
            log.Error("mechanism in case " + std::to_string(m.cases[c].number) + " after uplift: " + why);
            return false;
        }
        if (!work->Solve(b, x, 1, &err)) {
            log.Error(err);
            return false;
        }
        return true;
    };

    // Pretension of every spring per case.
    std::vector<std::vector<double>> pre(m.cases.size());
    for (const FeaPretension& p : m.pretensions) {
        auto& v = pre[p.caseIndex];
        if (v.empty()) v.assign(m.springs.size(), 0.0);
        v[p.spring] += p.force;
    }

    struct Run {
        int c = 0;
        std::vector<double> F;
        std::vector<double> P;
        std::vector<SpringState> state;
        std::vector<int> dk;
        std::vector<double> x, xOld, b, p, r;
        std::vector<double> w, q;   // K0·x and K0·p, carried along (no product with K0)
        int step = 1, it = 0, cgIt = 0, changedLast = 0;
        bool tight = false, converged = false, finished = false, started = false;
        double rz = 0.0;
        double e0 = -1.0;   // bᵀK0⁻¹b of its first step, scaled to the whole load: the all-contact energy
    };
    int notConverged = 0, solves = 0, cgFailed = 0, direct = 0;
    long cgIterations = 0;
    // Cases side by side, as many as keep the iteration's vectors (ten per case) within a share
    // of the factor's size.
    const double perCase = 10.0 * static_cast<double>(neq);
    const size_t batch = std::min<size_t>(
        cases.size(), std::clamp<size_t>(static_cast<size_t>(kBatchShare * chol.FactorNonZeros() / perCase), 1, kNonlinearBatch));
    std::vector<double> zBlock(batch * n), Ap(n);   // residuals side by side, preconditioned in place
    std::vector<Run> runs(batch);

    auto store = [&](Run& r) {   // hands the solution on
        const FeaLoadCase& lc = m.cases[r.c];
        if (!r.converged) {
            ++notConverged;
            log.Warn("case " + std::to_string(lc.number) + " (" + lc.name + "): spring iteration not converged, " +
                     std::to_string(r.changedLast) + " springs still changing");
        }
        if (!FiniteSolution(r.x.data(), neq, lc, log)) return false;
        FeaCaseResults& res = m_results[r.c];
        res.system = &sys;
        res.x.swap(r.x);
        res.springOff.clear();
        const std::span<const double> baseK = sys.BaseSpringStiffness();
        for (int s : nl)
            if (r.state[s].k != baseK[s] || r.state[s].f0 != 0.0) res.springOff.push_back({s, r.state[s].k, r.state[s].f0});
        res.springOff.shrink_to_fit();
        return true;
    };

    // After a solve: new branches, the criteria, the next iteration or step.
    auto afterSolve = [&](Run& r) {
        const double lambda = static_cast<double>(r.step) / steps;
        int changed = 0;
        std::vector<double> res(criteria ? n : 0, 0.0);
        for (int s : nl) {
            double d = dot(s, r.x.data());
            SpringState ns = SpringBranchAt(inputs[s], d, r.P[s]);
            if (ns.branch != r.state[s].branch) {
                ++changed;
                if (criteria) {
                    double diff = (r.state[s].k * d + r.state[s].f0) - (ns.k * d + ns.f0);
                    for (const DofTerm& t : vecs[s]) res[t.eq] += diff * t.coef;
                }
                r.state[s] = ns;
            }
        }
        r.changedLast = changed;
        if (changed == 0 && !r.tight) {
            // Loose solves while the set changes; once it holds, the same iteration goes on
            // to the tight tolerance (the matrix is the same, so its directions stay good).
            r.tight = true;
            return;
        }
        r.started = false;
        bool stepDone = false;
        if (changed == 0) {
            r.converged = stepDone = true;
        } else if (criteria) {
            // Optional criteria: load (unbalanced force), displacement (mm), energy.
            double fn = 0, rn = 0, du = 0, en = 0, ef = 0;
            for (size_t e = 0; e < n; ++e) {
                const double f = lambda * r.F[e];
                fn += f * f;
                rn += res[e] * res[e];
                du = std::max(du, std::fabs(r.x[e] - r.xOld[e]) * 1000.0);
                en += res[e] * (r.x[e] - r.xOld[e]);
                ef += f * r.x[e];
            }
            bool ok = true;
            if (ctl.on[0]) ok = ok && std::sqrt(rn) <= ctl.tol[0] * std::max(std::sqrt(fn), 1e-12);
            if (ctl.on[1]) ok = ok && du <= ctl.tol[1];
            if (ctl.on[2]) ok = ok && std::fabs(en) <= ctl.tol[2] * std::max(std::fabs(ef), 1e-12);
            if (ok) r.converged = stepDone = true;
        }
        if (!stepDone && ++r.it >= iterations) stepDone = true;
        if (!stepDone) return;
        if (++r.step > steps) {
            r.finished = true;
            return;
        }
        r.it = 0;
        r.converged = false;
        r.tight = !iterative;
    };
    // Load vector of a run's step with its springs' offsets.
    auto stepLoad = [&](Run& r) {
        const double lambda = static_cast<double>(r.step) / steps;
        for (size_t e = 0; e < n; ++e) r.b[e] = lambda * r.F[e];
        for (int s : nl)
            if (r.state[s].f0 != 0.0)
                for (const DofTerm& t : vecs[s]) r.b[t.eq] -= r.state[s].f0 * t.coef;
    };

    // Cases whose all-contact solution keeps every spring in contact are solved: a few
    // columns at a time, directly.
    std::vector<double> rhs;
    std::vector<int> pending;
    if (iterative && steps == 1) {
        const auto tDirect = std::chrono::steady_clock::now();
        // As wide as the slots: their arrays bound the memory of the iteration.
        const size_t chunk = batch;
        for (size_t first = 0; first < cases.size(); first += chunk) {
            const size_t nb = std::min(chunk, cases.size() - first);
            const std::vector<int> some(cases.begin() + static_cast<std::ptrdiff_t>(first),
                                        cases.begin() + static_cast<std::ptrdiff_t>(first + nb));
            sys.BuildLoads(some, rhs, *m_cache);
            if (int64_t e = sys.LoadedFreeEquation(rhs.data(), static_cast<int>(nb)); e >= 0) {
                log.Error("mechanism: load on " + sys.DescribeEquation(e) + " which no element stiffens");
                return false;
            }
            std::vector<double>& z = rhs;   // solved in place
            if (!chol.Solve(rhs, static_cast<int>(nb), &err)) {
                log.Error(err);
                return false;
            }
            for (size_t k = 0; k < nb; ++k) {
                const int c = some[k];
                const double* x = z.data() + k * n;
                bool contact = true;
                for (size_t i = 0; i < nl.size() && contact; ++i) {
                    const int sp = nl[i];
                    const double P = pre[c].empty() ? 0.0 : pre[c][sp];
                    const SpringState st = SpringBranchAt(inputs[sp], dot(sp, x), P);
                    contact = st.k == inputs[sp].kc && st.f0 == 0.0 && st.branch == SpringBranch::Compression;
                }
                if (!contact) {
                    pending.push_back(c);
                    continue;
                }
                Run r;
                r.c = c;
                r.converged = true;
                r.x.assign(x, x + n);
                r.state.assign(m.springs.size(), SpringState{});
                for (int sp : nl) r.state[sp] = SpringState{SpringBranch::Compression, inputs[sp].kc, 0.0};
                ++solves;
                ++direct;
                if (!store(r)) return false;
            }
        }
        directTotal = Seconds(tDirect);
    } else {
        pending = cases;
    }

    rhs.clear();
    rhs.shrink_to_fit();
    // The other cases flow through a few slots iterated side by side, each slot taking the next
    // case as soon as its case is done, so that every preconditioning solves several columns.
    // A case starts from the lift-off set of the last case done (the first one runs alone).
    std::vector<uint8_t> active(batch, 0);
    size_t nextCase = 0, finishedRuns = 0;
    std::vector<double> startElongation;
    auto startRun = [&](Run& r, int c) {
        sys.BuildLoads({c}, rhs, *m_cache);
        if (int64_t e = sys.LoadedFreeEquation(rhs.data(), 1); e >= 0) {
            log.Error("mechanism: load on " + sys.DescribeEquation(e) + " which no element stiffens");
            return false;
        }
        r = Run{};
        r.c = c;
        r.F.swap(rhs);
        r.P = pre[c].empty() ? std::vector<double>(m.springs.size(), 0.0) : pre[c];
        r.state.assign(m.springs.size(), SpringState{});
        for (int s : nl) r.state[s] = SpringBranchAt(inputs[s], startElongation.empty() ? 0.0 : startElongation[s], r.P[s]);
        // From rest (K0·0 = 0).
        r.x.assign(n, 0.0);
        r.w.assign(n, 0.0);
        if (criteria) r.xOld.resize(n);   // the last solution, for the criteria only
        r.b.resize(n);
        r.p.resize(n);
        r.r.resize(n);
        r.q.resize(n);
        r.tight = !iterative;
        return true;
    };
    while (true) {
        for (size_t k = 0; k < batch && nextCase < pending.size(); ++k) {
            if (nextCase == 1 && finishedRuns == 0) break;   // the first case alone
            if (active[k]) continue;
            if (progress) progress(L"非线性迭代计算", 60 + static_cast<int>(35 * nextCase / pending.size()));
            if (!startRun(runs[k], pending[nextCase++])) return false;
            active[k] = 1;
        }
        size_t running = 0;
        for (size_t k = 0; k < batch; ++k) running += active[k];
        if (running == 0) {
            if (nextCase >= pending.size()) break;
            continue;
        }
        // Runs that begin a solve: loads of the current step and branches, first residual.
        std::vector<size_t> need;
        for (size_t k = 0; k < batch; ++k) {
            if (!active[k]) continue;
            Run& r = runs[k];
            if (r.finished) continue;
            double* res = r.r.data();
            if (!r.started) {
                r.dk.clear();
                for (int s : nl)
                    if (r.state[s].k != kc[s]) r.dk.push_back(s);
                stepLoad(r);
                if (criteria) r.xOld = r.x;
                ++solves;
                if (!iterative) {
                    if (!refactor(r.state, r.c, r.b.data(), r.x.data())) return false;
                    afterSolve(r);
                    continue;
                }
                // r = b - K0·x - Σ (k - kc)·v·(vᵀx), with K0·x carried along in w.
                for (size_t e = 0; e < n; ++e) res[e] = r.b[e] - r.w[e];
                addChange(r.dk, r.state, r.x.data(), res, -1.0);
                r.started = true;
                r.cgIt = -1;   // its first preconditioning starts the directions
            }
            need.push_back(k);
        }
        if (!need.empty()) {
            // One preconditioning solve for the runs in a solve, their residuals side by side.
            for (size_t q = 0; q < need.size(); ++q)
                std::copy(runs[need[q]].r.begin(), runs[need[q]].r.end(), zBlock.begin() + static_cast<std::ptrdiff_t>(q * n));
            const auto tBlock = std::chrono::steady_clock::now();
            if (!chol.Solve(zBlock.data(), zBlock.data(), static_cast<int>(need.size()), &err)) {
                log.Error(err);
                return false;
            }
            ++blockCount;
            blockColumns += static_cast<long>(need.size());
            blockTotal += Seconds(tBlock);
        }
        for (size_t q = 0; q < need.size(); ++q) {
            Run& r = runs[need[q]];
            double* res = r.r.data();
            const double* z = zBlock.data() + q * n;
            const double rzNew = inner(res, z);
            // K0·z = r, so K0·p follows p without a product with K0.
            if (r.cgIt < 0) {
                std::copy(z, z + n, r.p.begin());
                std::copy(res, res + n, r.q.begin());
            } else {
                const double beta = rzNew / r.rz;
                for (size_t e = 0; e < n; ++e) {
                    r.p[e] = z[e] + beta * r.p[e];
                    r.q[e] = res[e] + beta * r.q[e];
                }
            }
            r.rz = rzNew;
            const double lambda = static_cast<double>(r.step) / steps;
            if (r.e0 < 0.0) r.e0 = rzNew / (lambda * lambda);   // from rest, z = K0⁻¹b
            r.cgIt = std::max(r.cgIt, 0);
            // rᵀK0⁻¹r against the solution's energy: the tight tolerance leaves room for
            // K0⁻¹K's extreme eigenvalues.
            const double energy = std::fabs(inner(r.x.data(), r.b.data()));
            auto within = [&](double tol) { return r.rz == 0.0 || (energy > 0.0 && r.rz <= tol * tol * energy); };
            // Far beyond the all-contact solution the springs left in contact no longer hold the
            // model (the criterion above would pass a growing solution): refactorisation decides.
            const bool unbounded = r.e0 > 0.0 && energy > kUnboundedEnergy * r.e0 * lambda * lambda;
            if (!unbounded && within(r.tight ? kCgTolerance : kCgLooseTolerance)) {
                afterSolve(r);
                if (!r.started) continue;
                if (within(kCgTolerance)) {   // went on to the tight tolerance and is there already
                    afterSolve(r);
                    continue;
                }
            }
            bool failed = unbounded || r.cgIt >= m_cgIterationLimit;
            double pAp = 0.0;
            if (!failed) {
                Ap = r.q;
                addChange(r.dk, r.state, r.p.data(), Ap.data(), 1.0);
                pAp = inner(r.p.data(), Ap.data());
                failed = !(pAp > 0.0) || !std::isfinite(pAp);
            }
            if (failed) {
                ++cgFailed;
                if (!refactor(r.state, r.c, r.b.data(), r.x.data())) return false;
                // K·x = b on this solve's branches: K0·x = b - Σ (k - kc)·v·(vᵀx).
                r.w = r.b;
                addChange(r.dk, r.state, r.x.data(), r.w.data(), -1.0);
                r.tight = true;
                afterSolve(r);
                continue;
            }
            const double alpha = r.rz / pAp;
            for (size_t e = 0; e < n; ++e) {
                r.x[e] += alpha * r.p[e];
                r.w[e] += alpha * r.q[e];
                res[e] -= alpha * Ap[e];
            }
            ++r.cgIt;
            ++cgIterations;
        }
        // Finished runs hand in their case; the slot takes the next one.
        for (size_t k = 0; k < batch; ++k) {
            if (!active[k] || !runs[k].finished) continue;
            Run& r = runs[k];
            startElongation.assign(m.springs.size(), 0.0);
            for (int s : nl) startElongation[s] = dot(s, r.x.data());
            if (!store(r)) return false;
            active[k] = 0;
            ++finishedRuns;
            r = Run{};
        }
    }
    m_timings.nonlinear += Seconds(t0);
    log.Info("spring iteration: " + std::to_string(cases.size()) + " cases, " + std::to_string(solves) + " solves (" +
             std::to_string(direct) + " direct, " + std::to_string(cgIterations) + " preconditioned iterations, " +
             std::to_string(cgFailed) + " handed on), " + std::to_string(refactors) + " refactorisations, " +
             std::to_string(notConverged) + " not converged; seconds: direct " + Fmt("%.3f", directTotal) +
             ", preconditioner " + Fmt("%.3f", blockTotal) + " (" + std::to_string(blockCount) + " solves of " +
             std::to_string(blockColumns) + " columns)");
    return true;
}

bool FeaAnalysis::Solve(int runMode, FeaLog& log, const Progress& progress)
{
    FeaModel& m = m_model;
    for (const std::string& w : m.warnings) log.Warn(w);
    log.Info("model: " + std::to_string(m.nodes.size()) + " nodes, " + std::to_string(m.plates.size()) + " plates, " +
             std::to_string(m.frames.size()) + " frames, " + std::to_string(m.solids.size()) + " solids, " +
             std::to_string(m.springs.size()) + " springs, " + std::to_string(m.cases.size()) + " cases");
    if (m.matrix.present)
        log.Warn("*MATRIX: the superstructure stiffness (" + m.matrix.src + ") is not added; the foundation is analysed alone");
    for (const FeaFrame& f : m.frames) {
        if (f.section < 0) log.Warn("frame " + std::to_string(f.number) + " without section (SEC=-1) left out");
    }
    for (const FeaSolid& s : m.solids)
        if (!s.typeKnown) log.Warn("solid " + std::to_string(s.number) + " of unknown type left out");
    if (runMode != 1 && runMode != 2) {
        log.Warn("run mode " + std::to_string(runMode) + " unknown; full analysis made");
        runMode = 1;
    }
    m_results.assign(m.cases.size(), FeaCaseResults{});
    m_beamLines.clear();
    m_supported.assign(m.nodes.size(), 0);
    for (const FeaConstraint& c : m.constraints) m_supported[c.node] = 1;

    const bool planar = DetectPlanar();
    int maxLevel = 1;
    auto bump = [&](int level) { maxLevel = std::max(maxLevel, level); };
    for (const FeaPlate& p : m.plates) bump(p.level);
    for (const FeaFrame& f : m.frames) bump(f.level);
    for (const FeaSolid& s : m.solids) bump(s.level);
    for (const FeaSpring& s : m.springs) bump(s.level);
    std::vector<int> fullCases, partialCases;
    for (size_t c = 0; c < m.cases.size(); ++c)
        (m.cases[c].partial ? partialCases : fullCases).push_back(static_cast<int>(c));
    log.Info(std::string("in-plane dofs ") + (planar ? "left out (flat model loaded out of its plane)" : "kept"));

    if (progress) progress(L"形成刚度矩阵", 20);
    auto t0 = std::chrono::steady_clock::now();
    m_full = std::make_unique<FeaSystem>();
    auto full = std::make_unique<SparseCholesky>();
    SparseCholesky& chol = *full;
    // The factor's analysis reads the pattern alone: it runs beside the assembly of the values.
    PatternAnalysis early;
    m_full->Build(m, INT_MAX, planar, *m_cache, log, [&] {
        if (m_full->EquationCount() > 0) AnalyzePattern(*m_full, chol, early);
    });
    m_timings.assemble += Seconds(t0) - early.seconds;
    ReportMemory("system assembled and analysed", &chol);
    if (progress) progress(L"分解刚度矩阵", 40);
    const bool nonlinear = runMode == 1 &&
                           std::any_of(m.springs.begin(), m.springs.end(),
                                       [](const FeaSpring& s) { return s.type == SpringType::Combined; });
    // A linear run without supports or a partial system asks for no element stiffness again: the
    // kept matrices go before the factor comes. (A matrix formed again could differ in its last
    // bits from the one kept for plates of the same shape.)
    if (!nonlinear && m.constraints.empty() && (partialCases.empty() || m.partialLevel >= maxLevel))
        m_cache->ReleaseStiffness();
    // A linear run's factor and solves read no spring, and its loads no plate unless a case takes
    // the self weight: they wait packed till the factor has gone (or a partial model is built).
    if (!nonlinear && m_full->EquationCount() > 0)
        m_packedAside = std::make_unique<PackedAside>(m, std::none_of(fullCases.begin(), fullCases.end(), [&](int c) {
                          const std::array<double, 3>& w = m.cases[static_cast<size_t>(c)].selfWeight;
                          return w[0] != 0.0 || w[1] != 0.0 || w[2] != 0.0;
                      }));
    // Nor do they read the system's lists or the nodes and their loads (PackLists).
    if (m_full->EquationCount() > 0 &&
        !FactorOrReport(*m_full, chol, log, nonlinear, &early, !nonlinear, nonlinear ? nullptr : &fullCases))
        return false;
    ReportMemory("factor made", &chol);
    if (progress) progress(L"求解荷载工况", 60);
    if (runMode == 2 && m.nonlinear.present) log.Info("run mode 2: *NONL_CTRL not applied, springs on their compression branch");
    if (!nonlinear) {
        // Linear cases need the factor alone from here on.
        chol.KeepFactorOnly();
        chol.PrepareSolvesAside();
        m_full->ReleaseMatrix();
        malloc_trim(0);
    }
    if (nonlinear) {
        if (!SolveNonlinear(*m_full, chol, fullCases, log, progress)) return false;
    } else if (!SolveCases(*m_full, chol, fullCases, log)) {
        return false;
    }
    ReportMemory("cases solved", &chol);
    if (!partialCases.empty()) {
        const int level = m.partialLevel;
        if (level >= maxLevel) {
            if (!SolveCases(*m_full, chol, partialCases, log)) return false;
        } else {
            full.reset();   // the full system's factor is done with: never two factors at once
            m_packedAside.reset();
            ListsBack();
            t0 = std::chrono::steady_clock::now();
            m_partial = std::make_unique<FeaSystem>();
            m_partial->Build(m, level, planar, *m_cache, log);
            m_timings.assemble += Seconds(t0);
            SparseCholesky cholPartial;
            if (m_partial->EquationCount() > 0 && !FactorOrReport(*m_partial, cholPartial, log, false)) return false;
            if (!SolveCases(*m_partial, cholPartial, partialCases, log)) return false;
        }
    }
    m_solved = true;
    log.Info("times (s): parse " + Fmt("%.3f", m_timings.parse) + ", assemble " + Fmt("%.3f", m_timings.assemble) +
             ", factor " + Fmt("%.3f", m_timings.factor) + ", solve " + Fmt("%.3f", m_timings.solve) + ", nonlinear " +
             Fmt("%.3f", m_timings.nonlinear) + "; element cache " + std::to_string(m_cache->Hits()) + " hits, " +
             std::to_string(m_cache->Misses()) + " evaluations");
    return true;
}

struct FeaAnalysis::RecoveryTables {
    const FeaSystem* sys = nullptr;
    const BeamLineMoments* lines = nullptr;   // null without an active plate
    // Element matrices per element, from the cache; null for an element left out and for one
    // whose matrix the cache did not keep (formed again where it is needed).
    std::vector<const double*> plateR, plateK, solidK, solidR;
};

bool FeaAnalysis::Extract(FeaLog& log)
{
    if (!m_solved) {
        log.Error("results asked for before a successful run");
        return false;
    }
    auto t0 = std::chrono::steady_clock::now();
    const bool ok = Guarded(log, [&] {
        std::vector<int> todo;
        for (size_t c = 0; c < m_results.size(); ++c)
            if (!m_results[c].recovered && m_results[c].system) todo.push_back(static_cast<int>(c));
        // The shared element matrices first, in the order one case after the other would ask for
        // them; then the cases side by side, each writing its own results.
        std::vector<std::unique_ptr<RecoveryTables>> tables;
        for (int c : todo) {
            const FeaSystem* sys = m_results[static_cast<size_t>(c)].system;
            if (std::none_of(tables.begin(), tables.end(), [&](const auto& t) { return t->sys == sys; }))
                tables.push_back(PrepareRecovery(*sys));
        }
        // Side by side, the cases of most work first (a plate's products skip its zero
        // displacements: a case of few loads takes a fraction of one of many), so that the light
        // ones fill in at the end.
        std::vector<size_t> order(todo.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = k;
        if (todo.size() > 2 && ProcessThreadCount() > 1) {
            std::vector<size_t> live(todo.size());
            RunParallel(static_cast<int>(todo.size()), 1, [&](int k) {
                const CaseSolution& x = m_results[static_cast<size_t>(todo[static_cast<size_t>(k)])].x;
                live[static_cast<size_t>(k)] =
                    static_cast<size_t>(std::count_if(x.begin(), x.end(), [](double v) { return v != 0.0; }));
            });
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return live[a] > live[b]; });
        }
        std::vector<std::exception_ptr> failed(todo.size());
        RunParallel(static_cast<int>(todo.size()), 1, [&](int j) {
            const size_t k = order[static_cast<size_t>(j)];
            const int c = todo[k];
            const FeaSystem* sys = m_results[static_cast<size_t>(c)].system;
            const RecoveryTables& t =
                **std::find_if(tables.begin(), tables.end(), [&](const auto& x) { return x->sys == sys; });
            try {
                RecoverCase(c, t, todo.size() == 1 && ProcessThreadCount() > 1);
            } catch (...) {
                failed[k] = std::current_exception();
            }
        });
        // The first failing case's error, as when they run in turn.
        for (const std::exception_ptr& e : failed)
            if (e) std::rethrow_exception(e);
        return true;
    });
    JoinRelease();
    if (!ok) return false;
    m_timings.recover = Seconds(t0);
    m_extracted = true;
    ReportMemory("results recovered", nullptr);
    log.Info("results recovered in " + Fmt("%.3f", m_timings.recover) + " s");
    return true;
}

void FeaAnalysis::ReleaseInputs()
{
    if (!m_extracted) return;
    FeaModel& m = m_model;
    const size_t bytes = m.plates.capacity() * sizeof(FeaPlate) + m.springs.capacity() * sizeof(FeaSpring) +
                         m.nodeLoads.capacity() * sizeof(FeaNodeLoad) + m.nodeLoadTerms.capacity() * sizeof(FeaLoadTerm);
    m.plates = std::vector<FeaPlate>();
    m.springs = std::vector<FeaSpring>();
    m.nodeLoads = std::vector<FeaNodeLoad>();
    m.nodeLoadTerms = std::vector<FeaLoadTerm>();
    // They lie in the heaps of the threads that read them, which the caller's records do not take
    // from: a large model gives their pages back (and the recovery's, freed before them). A small
    // one keeps them: the records' fresh pages would cost more than they save.
    if (bytes >= kTrimBytes) malloc_trim(0);
}

const BeamLineMoments& FeaAnalysis::BeamLinesOf(const FeaSystem& sys)
{
    for (const auto& [system, lines] : m_beamLines)
        if (system == &sys) return *lines;
    auto lines = std::make_unique<BeamLineMoments>();
    lines->Build(
        m_model, [&](int i) { return sys.PlateActive(i); }, [&](int i) { return sys.FrameActive(i); });
    m_beamLines.emplace_back(&sys, std::move(lines));
    return *m_beamLines.back().second;
}

std::unique_ptr<FeaAnalysis::RecoveryTables> FeaAnalysis::PrepareRecovery(const FeaSystem& sys)
{
    const FeaModel& m = m_model;
    auto t = std::make_unique<RecoveryTables>();
    t->sys = &sys;
    m_frameRecovery.resize(m.frames.size());
    for (size_t i = 0; i < m.frames.size(); ++i) {
        if (!sys.FrameActive(static_cast<int>(i)) || !m_frameRecovery[i].empty()) continue;
        std::string err;
        if (!FrameRecoveryMatrix(sys.MakeFrameInput(static_cast<int>(i)), m_frameRecovery[i], &err))
            throw FeaInputError("frame " + std::to_string(m.frames[i].number) + ": " + err);
    }
    auto kept = [&](const void* result, const double* data) { return m_cache->Transient(result) ? nullptr : data; };
    bool anyPlate = false;
    for (size_t i = 0; i < m.plates.size() && !anyPlate; ++i) anyPlate = sys.PlateActive(static_cast<int>(i));
    // The plates' matrices of every shape found or formed side by side; one plate after the other
    // when the new shapes go beyond the cache's size.
    auto placeOf = [&](const std::vector<int>& list) {
        return [&m, &list](size_t a) { return std::pair<int, int>(m.plates[list[a]].number, m.plates[list[a]].line); };
    };
    auto inputOf = [&](const std::vector<int>& list) {
        return [&sys, &list](size_t a) { return sys.MakePlateInput(list[a]); };
    };
    if (anyPlate) {
        t->lines = &BeamLinesOf(sys);
        t->plateR.assign(m.plates.size(), nullptr);
        std::vector<int> active;
        for (size_t i = 0; i < m.plates.size(); ++i)
            if (sys.PlateActive(static_cast<int>(i))) active.push_back(static_cast<int>(i));
        std::vector<const std::vector<double>*> all;
        if (m_cache->PlateRecoveries(active.size(), inputOf(active), placeOf(active), all)) {
            for (size_t a = 0; a < active.size(); ++a) t->plateR[active[a]] = all[a]->data();
        } else {
            for (int i : active) {
                const FeaPlate& p = m.plates[i];
                const std::vector<double>& R = m_cache->PlateRecovery(sys.MakePlateInput(i), p.number, p.line);
                t->plateR[i] = kept(&R, R.data());
            }
        }
    }
    if (!m.constraints.empty()) {
        std::vector<uint8_t> supported(m.nodes.size(), 0);
        for (const FeaConstraint& cs : m.constraints) supported[cs.node] = 1;
        auto touches = [&](const int* nodes, int n) {
            return std::any_of(nodes, nodes + n, [&](int a) { return supported[a] != 0; });
        };
        t->plateK.assign(m.plates.size(), nullptr);
        std::vector<int> held;
        for (size_t i = 0; i < m.plates.size(); ++i) {
            const FeaPlate& p = m.plates[i];
            if (sys.PlateActive(static_cast<int>(i)) && touches(p.node, p.nodeCount)) held.push_back(static_cast<int>(i));
        }
        std::vector<const ElementMatrix*> all;
        if (m_cache->Plates(held.size(), inputOf(held), placeOf(held), all)) {
            for (size_t a = 0; a < held.size(); ++a) t->plateK[held[a]] = all[a]->a.data();
        } else {
            for (int i : held) {
                const FeaPlate& p = m.plates[i];
                const ElementMatrix& k = m_cache->Plate(sys.MakePlateInput(i), p.number, p.line);
                t->plateK[i] = kept(&k, k.a.data());
            }
        }
        t->solidK.assign(m.solids.size(), nullptr);
        for (size_t i = 0; i < m.solids.size(); ++i) {
            const FeaSolid& s = m.solids[i];
            if (!sys.SolidActive(static_cast<int>(i)) || !touches(s.node, s.nodeCount)) continue;
            const ElementMatrix& k = m_cache->Solid(sys.MakeSolidInput(static_cast<int>(i)), s.number, s.line);
            t->solidK[i] = kept(&k, k.a.data());
        }
    }
    if (!m.intLines.empty() && !m.solids.empty()) {
        t->solidR.assign(m.solids.size(), nullptr);
        for (size_t i = 0; i < m.solids.size(); ++i) {
            if (!sys.SolidActive(static_cast<int>(i))) continue;
            const FeaSolid& s = m.solids[i];
            const std::vector<double>& R = m_cache->SolidRecovery(sys.MakeSolidInput(static_cast<int>(i)), s.number, s.line);
            t->solidR[i] = kept(&R, R.data());
        }
    }
    return t;
}

void FeaAnalysis::RecoverCase(int c, const RecoveryTables& t, bool platesSideBySide)
{
    const FeaModel& m = m_model;
    FeaCaseResults& r = m_results[static_cast<size_t>(c)];
    const FeaSystem& sys = *t.sys;
    const size_t nn = m.nodes.size();
    const std::vector<double> dispAll = r.Disp();   // 6 per node, for this case only
    const double* disp = dispAll.data();

    // Springs: the force on the node (upward support force for vertical springs).
    const std::span<const double> baseK = sys.BaseSpringStiffness();
    std::vector<double> springK(baseK.begin(), baseK.end()), springF0Of;
    if (!r.springOff.empty()) springF0Of.assign(springK.size(), 0.0);
    for (const FeaCaseResults::SpringBranch& b : r.springOff) {
        springK[static_cast<size_t>(b.spring)] = b.k;
        springF0Of[static_cast<size_t>(b.spring)] = b.f0;
    }
    auto springF0 = [&](size_t i) { return springF0Of.empty() ? 0.0 : springF0Of[i]; };
    AssignFresh(r.springForce, m.springs.size());
    ForEachInPieces(m.springs.size(), [&](size_t i) {
        if (!sys.SpringActive(static_cast<int>(i))) return;
        double d = sys.SpringElongation(static_cast<int>(i), disp);
        double f = springK[i] * d + springF0(i);
        r.springForce[i] = m.springs[i].type == SpringType::Combined ? f : -f;
    });
    // Frames: a section map of the end displacements, formed once per frame, plus the part of the
    // case's element loads.
    r.frameForces.assign(m.frames.size() * 54, 0.0);
    r.frameReaction.assign(m.frames.size() * 9, 0.0);
    std::vector<FrameLoad> loads;
    for (size_t i = 0; i < m.frames.size(); ++i) {
        if (!sys.FrameActive(static_cast<int>(i))) continue;
        const FeaFrame& f = m.frames[i];
        std::string err;
        const std::vector<double>& R = m_frameRecovery[i];
        std::array<double, 12> u{};
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < 6; ++k) u[6 * e + k] = disp[static_cast<size_t>(f.node[e]) * 6 + k];
        double* forces = r.frameForces.data() + i * 54;
        double* reaction = r.frameReaction.data() + i * 9;
        for (int row = 0; row < 63; ++row) {
            const double* rr = R.data() + row * 12;
            double v = 0.0;
            for (int j = 0; j < 12; ++j) v += rr[j] * u[j];
            (row < 54 ? forces[row] : reaction[row - 54]) = v;
        }
        sys.FrameLoadsFor(static_cast<int>(i), c, loads);
        if (!loads.empty()) {
            const FrameInput in = sys.MakeFrameInput(static_cast<int>(i));
            FrameSections out;
            const std::array<double, 12> zero{};
            if (!FrameRecover(in, zero, loads.data(), static_cast<int>(loads.size()), out, &err))
                throw FeaInputError("frame " + std::to_string(f.number) + ": " + err);
            for (int s = 0; s < 9; ++s) {
                for (int k = 0; k < 6; ++k) forces[s * 6 + k] += out.force[s][k];
                reaction[s] += out.reaction[s];
            }
        }
    }
    // Plates: moments and shears averaged at the nodes; the moments of nodes on beam lines taken
    // side by side.
    std::vector<double> formed;   // an element matrix the cache did not keep
    if (t.lines) {
        const BeamLineMoments& lines = *t.lines;
        std::vector<double> corner;   // mx my mxy at every plate corner, 4 corners per plate
        if (lines.NodeCount() > 0) corner.assign(m.plates.size() * 12, 0.0);
        AssignFresh(r.nodeValues, nn * 5);
        std::vector<int> count;
        AssignFresh(count, nn);
        // Plate i's five values at each corner, from its recovery matrix (formed into `own` where
        // the cache did not keep it).
        auto cornerValues = [&](size_t i, std::vector<double>& own, double* values) {
            const FeaPlate& p = m.plates[i];
            const int n = p.nodeCount;
            const double* R = t.plateR[i];
            if (!R) {
                std::string err;
                if (!PlateRecoveryMatrix(sys.MakePlateInput(static_cast<int>(i)), own, &err))
                    throw FeaInputError(ElementText("plate", p.number, p.line) + ": " + err);
                R = own.data();
            }
            double ue[24];
            for (int a = 0; a < n; ++a)
                for (int k = 0; k < 6; ++k) ue[6 * a + k] = disp[static_cast<size_t>(p.node[a]) * 6 + k];
            const int cols = 6 * n;
            int live[24];
            int nl = 0;
            for (int j = 0; j < cols; ++j)
                if (ue[j] != 0.0) live[nl++] = j;
            for (int a = 0; a < n; ++a)
                for (int v = 0; v < 5; ++v) {
                    const double* row = R + static_cast<size_t>(8 * a + v) * cols;
                    double s = 0.0;
                    for (int q = 0; q < nl; ++q) s += row[live[q]] * ue[live[q]];
                    values[5 * a + v] = s;
                }
        };
        // Added to the nodes in [n0, n1) in plate order, whichever thread worked them out.
        auto addCorners = [&](size_t i, const double* values, size_t n0, size_t n1) {
            const FeaPlate& p = m.plates[i];
            for (int a = 0; a < p.nodeCount; ++a) {
                const size_t node = static_cast<size_t>(p.node[a]);
                if (node < n0 || node >= n1) continue;
                double* out = r.nodeValues.data() + node * 5;
                for (int v = 0; v < 5; ++v) out[v] += values[5 * a + v];
                ++count[node];
            }
        };
        auto keepCorners = [&](size_t i, const double* values) {
            if (corner.empty()) return;
            for (int a = 0; a < m.plates[i].nodeCount; ++a)
                for (int v = 0; v < 3; ++v) corner[(i * 4 + static_cast<size_t>(a)) * 3 + v] = values[5 * a + v];
        };
        const size_t plates = m.plates.size();
        if (!platesSideBySide) {
            double values[20];
            for (size_t i = 0; i < plates; ++i) {
                if (!sys.PlateActive(static_cast<int>(i))) continue;
                cornerValues(i, formed, values);
                keepCorners(i, values);
                addCorners(i, values, 0, nn);
            }
        } else {
            // A block of plates worked out side by side (the first failing plate's error, as in
            // turn), then added by each thread to the nodes of its own range.
            constexpr size_t kBlock = 65536, kPiece = 512;
            std::vector<double, UnmadeItems<double>> values;
            values.resize(std::min(plates, kBlock) * 20);
            PopulateSideBySide(values.data(), values.size() * sizeof(double));
            const int ranges = std::max(1, ProcessThreadCount());
            for (size_t b = 0; b < plates; b += kBlock) {
                const size_t e = std::min(plates, b + kBlock);
                const int pieces = static_cast<int>((e - b + kPiece - 1) / kPiece);
                std::vector<std::exception_ptr> failed(static_cast<size_t>(pieces));
                RunParallel(pieces, 1, [&](int k) {
                    std::vector<double> own;
                    const size_t i0 = b + static_cast<size_t>(k) * kPiece, i1 = std::min(e, i0 + kPiece);
                    try {
                        for (size_t i = i0; i < i1; ++i) {
                            if (!sys.PlateActive(static_cast<int>(i))) continue;
                            double* at = values.data() + (i - b) * 20;
                            cornerValues(i, own, at);
                            keepCorners(i, at);
                        }
                    } catch (...) {
                        failed[static_cast<size_t>(k)] = std::current_exception();
                    }
                });
                for (const std::exception_ptr& x : failed)
                    if (x) std::rethrow_exception(x);
                RunParallel(ranges, 1, [&](int t) {
                    const size_t n0 = nn * static_cast<size_t>(t) / static_cast<size_t>(ranges);
                    const size_t n1 = nn * static_cast<size_t>(t + 1) / static_cast<size_t>(ranges);
                    for (size_t i = b; i < e; ++i)
                        if (sys.PlateActive(static_cast<int>(i))) addCorners(i, values.data() + (i - b) * 20, n0, n1);
                });
            }
        }
        for (size_t n = 0; n < nn; ++n)
            if (count[n] > 1)
                for (int v = 0; v < 5; ++v) r.nodeValues[n * 5 + v] /= count[n];
        for (size_t e = 0; e < lines.NodeCount(); ++e) {
            double mom[3] = {0.0, 0.0, 0.0};
            for (const BeamLineMoments::Term* t = lines.Begin(e); t != lines.End(e); ++t)
                for (int v = 0; v < 3; ++v)
                    mom[v] += t->weight * corner[(static_cast<size_t>(t->plate) * 4 + t->corner) * 3 + v];
            for (int v = 0; v < 3; ++v) r.nodeValues[static_cast<size_t>(lines.Node(e)) * 5 + v] = mom[v];
        }
    }
    // Support reactions: element end forces at the supported dofs minus the loads there (none
    // held without supports).
    r.reactions.clear();
    if (!m.constraints.empty()) {
        r.reactions.assign(nn * 6, 0.0);
        std::vector<uint8_t> supported(nn, 0);
        for (const FeaConstraint& cs : m.constraints) supported[cs.node] = 1;
        std::vector<double>& R = r.reactions;
        // k: the element's stiffness, row-major, 6n × 6n.
        auto addElement = [&](const int* nodes, int n, const double* k, const double* feq) {
            bool touches = false;
            for (int a = 0; a < n; ++a) touches = touches || supported[nodes[a]];
            if (!touches) return;
            for (int a = 0; a < n; ++a) {
                if (!supported[nodes[a]]) continue;
                for (int i = 0; i < 6; ++i) {
                    double s = feq ? -feq[6 * a + i] : 0.0;
                    for (int b = 0; b < n; ++b)
                        for (int j = 0; j < 6; ++j)
                            s += k[static_cast<size_t>(6 * a + i) * static_cast<size_t>(6 * n) + 6 * b + j] *
                                 disp[static_cast<size_t>(nodes[b]) * 6 + j];
                    R[static_cast<size_t>(nodes[a]) * 6 + i] += s;
                }
            }
        };
        for (size_t i = 0; i < m.plates.size(); ++i) {
            if (!sys.PlateActive(static_cast<int>(i))) continue;
            const FeaPlate& p = m.plates[i];
            bool touches = false;
            for (int a = 0; a < p.nodeCount; ++a) touches = touches || supported[p.node[a]];
            if (!touches) continue;
            const double* k = t.plateK[i];
            if (!k) {
                std::string err;
                ElementMatrix own;
                if (!PlateStiffness(sys.MakePlateInput(static_cast<int>(i)), own, &err))
                    throw FeaInputError(ElementText("plate", p.number, p.line) + ": " + err);
                formed = std::move(own.a);
                k = formed.data();
            }
            addElement(p.node, p.nodeCount, k, nullptr);
        }
        ElementMatrix k;
        for (size_t i = 0; i < m.frames.size(); ++i) {
            if (!sys.FrameActive(static_cast<int>(i))) continue;
            const FeaFrame& f = m.frames[i];
            if (!supported[f.node[0]] && !supported[f.node[1]]) continue;
            FrameInput in = sys.MakeFrameInput(static_cast<int>(i));
            std::string err;
            FrameStiffness(in, k, &err);
            sys.FrameLoadsFor(static_cast<int>(i), c, loads);
            std::array<double, 12> feq{};
            if (!loads.empty()) FrameEquivalentLoads(in, loads.data(), static_cast<int>(loads.size()), feq, &err);
            addElement(f.node, 2, k.a.data(), feq.data());
        }
        for (size_t i = 0; i < m.solids.size(); ++i) {
            if (!sys.SolidActive(static_cast<int>(i))) continue;
            const FeaSolid& s = m.solids[i];
            bool touches = false;
            for (int a = 0; a < s.nodeCount; ++a) touches = touches || supported[s.node[a]];
            if (!touches) continue;
            const double* k = t.solidK[i];
            if (!k) {
                std::string err;
                ElementMatrix own;
                if (!SolidStiffness(sys.MakeSolidInput(static_cast<int>(i)), own, &err))
                    throw FeaInputError(ElementText("solid", s.number, s.line) + ": " + err);
                formed = std::move(own.a);
                k = formed.data();
            }
            addElement(s.node, s.nodeCount, k, nullptr);
        }
        for (size_t i = 0; i < m.springs.size(); ++i) {
            if (!sys.SpringActive(static_cast<int>(i))) continue;
            const FeaSpring& s = m.springs[i];
            double d = sys.SpringElongation(static_cast<int>(i), disp);
            double f = springK[i] * d + springF0(i);
            const double dir[3] = {s.dir.x, s.dir.y, s.dir.z};
            if (supported[s.node])
                for (int k2 = 0; k2 < 3; ++k2) R[static_cast<size_t>(s.node) * 6 + k2] += f * dir[k2];
            if (s.node2 >= 0 && supported[s.node2])
                for (int k2 = 0; k2 < 3; ++k2) R[static_cast<size_t>(s.node2) * 6 + k2] -= f * dir[k2];
        }
        m.ForEachNodeLoad([&](int caseIndex, int64_t g, double v) {
            if (caseIndex == c && supported[static_cast<size_t>(g / 6)]) R[static_cast<size_t>(g)] -= v;
        });
        std::vector<uint8_t> fixedDof(nn * 6, 0);
        for (const FeaConstraint& cs : m.constraints)
            for (int k2 = 0; k2 < 6; ++k2)
                if (cs.fixed[k2]) fixedDof[static_cast<size_t>(cs.node) * 6 + k2] = 1;
        for (size_t g = 0; g < nn * 6; ++g)
            if (!fixedDof[g]) R[g] = 0.0;
    }
    // Columns of solid nodes: stresses averaged at nodes, integrated through the depth.
    r.intLine.assign(m.intLines.size() * 5, 0.0);
    r.intLineOk.assign(m.intLines.size(), 0);
    if (!m.intLines.empty() && !m.solids.empty()) {
        std::vector<SolidNodeStress> stress(nn, SolidNodeStress{});
        std::vector<int> count(nn, 0);
        std::vector<double> ue;
        for (size_t i = 0; i < m.solids.size(); ++i) {
            if (!sys.SolidActive(static_cast<int>(i))) continue;
            const FeaSolid& s = m.solids[i];
            ue.assign(static_cast<size_t>(s.nodeCount) * 6, 0.0);
            for (int a = 0; a < s.nodeCount; ++a)
                for (int k2 = 0; k2 < 6; ++k2) ue[6 * a + k2] = disp[static_cast<size_t>(s.node[a]) * 6 + k2];
            const double* R = t.solidR[i];
            if (!R) {
                std::string err;
                if (!SolidRecoveryMatrix(sys.MakeSolidInput(static_cast<int>(i)), formed, &err))
                    throw FeaInputError(ElementText("solid", s.number, s.line) + ": " + err);
                R = formed.data();
            }
            const int cols = 6 * s.nodeCount;
            for (int a = 0; a < s.nodeCount; ++a) {
                for (int k2 = 0; k2 < 6; ++k2) {
                    const double* row = R + static_cast<size_t>(6 * a + k2) * cols;
                    double v = 0.0;
                    for (int j = 0; j < cols; ++j) v += row[j] * ue[j];
                    stress[s.node[a]][k2] += v;
                }
                ++count[s.node[a]];
            }
        }
        for (size_t n = 0; n < nn; ++n)
            if (count[n] > 1)
                for (int k2 = 0; k2 < 6; ++k2) stress[n][k2] /= count[n];
        std::vector<Vec3> xyz;
        std::vector<SolidNodeStress> col;
        for (size_t l = 0; l < m.intLines.size(); ++l) {
            const FeaIntLine& line = m.intLines[l];
            xyz.clear();
            col.clear();
            for (int n : line.nodes) {
                xyz.push_back(m.nodes[n].xyz);
                col.push_back(stress[n]);
            }
            double v[5];
            if (IntLineValues(xyz.data(), col.data(), static_cast<int>(xyz.size()), v)) {
                for (int k2 = 0; k2 < 5; ++k2) r.intLine[l * 5 + k2] = v[k2];
                r.intLineOk[l] = 1;
            }
        }
    }
    r.recovered = true;
}

}  // namespace qelfea
