#pragma once
// One analysis of one input file: linear cases from one factorisation, the cases of the
// partial (first-stage) analysis on the level-1 entities, the nonlinear spring iteration, and
// the recovery of every result the result object hands out.

#include "BeamLineMoments.h"
#include "FeaLog.h"
#include "FeaModel.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SideJob;

namespace qelfea {

class FeaSystem;
class PackedLists;
class SparseCholesky;
class ElementCache;

/// Solution of one case in its system's equations: an array of its own, or its column of a block of
/// cases solved together (no copy of the block beside it).
class CaseSolution {
public:
    const double* data() const { return m_block ? m_block->data() + m_at : m_own.data(); }
    size_t size() const { return m_block ? m_n : m_own.size(); }
    bool empty() const { return size() == 0; }
    double operator[](size_t i) const { return data()[i]; }
    const double* begin() const { return data(); }
    const double* end() const { return data() + size(); }
    operator std::vector<double>() const { return std::vector<double>(begin(), end()); }
    bool operator==(const CaseSolution& o) const { return size() == o.size() && std::equal(begin(), end(), o.begin()); }
    /// Takes v as the solution (v is left with the previous own array).
    void swap(std::vector<double>& v)
    {
        m_block.reset();
        m_own.swap(v);
    }
    void Share(std::shared_ptr<const std::vector<double>> block, size_t at, size_t n)
    {
        m_own = std::vector<double>();
        m_block = std::move(block);
        m_at = at;
        m_n = n;
    }

private:
    std::vector<double> m_own;
    std::shared_ptr<const std::vector<double>> m_block;
    size_t m_at = 0, m_n = 0;
};

/// Results of one load case (units and signs as QelFeaInterface.h states).
struct FeaCaseResults {
    const FeaSystem* system = nullptr;      // system the case was solved on
    CaseSolution x;                         // solution in the system's equations (about half of 6 per node)
    struct SpringBranch {
        int spring = 0;
        double k = 0.0, f0 = 0.0;
    };
    std::vector<SpringBranch> springOff;    // springs off their base branch (the rest on it)
    std::vector<double> nodeValues;         // 5 per node: mx my mxy qx qy (plates averaged; moments on beam lines by side)
    std::vector<double> springForce;        // per spring
    std::vector<double> frameForces;        // 54 per frame
    std::vector<double> frameReaction;      // 9 per frame
    std::vector<double> reactions;          // 6 per node (supported nodes only, else 0; empty without supports)
    std::vector<double> intLine;            // 5 per *INT_LINE
    std::vector<uint8_t> intLineOk;
    bool recovered = false;

    /// Displacements of one node (list position), 6 values; false before the case is solved.
    bool NodeDisp(int node, double* disp6) const;
    /// Displacements of every node, 6 per node (empty before the case is solved).
    std::vector<double> Disp() const;
};

struct FeaTimings {
    double parse = 0, assemble = 0, factor = 0, solve = 0, nonlinear = 0, recover = 0;
};

class FeaAnalysis {
public:
    using Progress = std::function<void(const wchar_t* stage, int position)>;

    FeaAnalysis();
    ~FeaAnalysis();

    /// How the spring iteration solves a changed set of springs: by conjugate gradients
    /// preconditioned by the all-contact factorisation (default; a refactorisation for a case
    /// that does not converge within the iteration limit), or always by refactorising.
    enum class SpringUpdate { Iterative, Refactor };
    static constexpr int kCgMaxIterations = 100;
    static constexpr double kCgTolerance = 1e-9;        // relative, in energy
    static constexpr double kCgLooseTolerance = 1e-3;   // while the set of springs still changes
    static constexpr double kUnboundedEnergy = 1e6;     // solution energy against the all-contact one: a mechanism
    static constexpr size_t kNonlinearBatch = 16;       // cases iterated side by side (slots), at most
    static constexpr double kBatchShare = 0.5;          // iteration vectors of the slots against the factor's size
    void SetSpringUpdate(SpringUpdate mode) { m_springUpdate = mode; }
    /// Conjugate-gradient iterations of one solve before it is handed to a refactorisation.
    void SetCgIterationLimit(int iterations) { m_cgIterationLimit = iterations; }

    /// Reads and solves. runMode 2 leaves out the nonlinear iteration. False on failure
    /// (reason in the log).
    bool Run(const std::string& nativeInput, int runMode, FeaLog& log, const Progress& progress);
    /// Same from text (tests).
    bool RunText(const std::string& text, int runMode, FeaLog& log, const Progress& progress);
    /// Recovers forces, reactions and node values of every case.
    bool Extract(FeaLog& log);
    /// Once every case is recovered: gives back the model's plates, springs and node loads, which
    /// the results' reads do not need (nodes, cases and the numbers' indexes stay). The model is
    /// not analysed again after it (nor recovered: every case is).
    void ReleaseInputs();
    /// Inputs given back from which the heaps' free pages go back too.
    static constexpr size_t kTrimBytes = size_t{32} << 20;
    /// Bytes of the model, the systems' lists and the results held (capacity; not the factor).
    size_t Bytes() const;
    /// A linear run's springs and plates (plates only where no case takes the self weight) of at
    /// least this many bytes wait packed from the factor on till it has gone, and its cases' loads of
    /// eight times as many are built before the factor and wait packed till the solves (8 MiB unless
    /// told; for tests).
    static void PackModelFrom(size_t bytes);

    const FeaModel& Model() const { return m_model; }
    /// Position of a case by its id (the case number), -1 when unknown.
    int CaseOfId(int id) const { return m_model.FindCase(id); }
    const FeaCaseResults& Case(int index) const { return m_results[index]; }
    bool Solved() const { return m_solved; }
    bool Extracted() const { return m_extracted; }
    const FeaTimings& Timings() const { return m_timings; }
    /// True for a node with a support line.
    bool Supported(int node) const { return node >= 0 && static_cast<size_t>(node) < m_supported.size() && m_supported[node]; }
    /// Equation count of the full system (for the benchmark).
    int64_t EquationCount() const;

private:
    /// Reads the model by parse, then solves (Run and RunText).
    bool ParseAndSolve(const std::function<void()>& parse, int runMode, FeaLog& log, const Progress& progress);
    bool Solve(int runMode, FeaLog& log, const Progress& progress);
    bool DetectPlanar() const;
    /// The ordering and symbolic analysis of a system's pattern, made beside its assembly or by
    /// FactorOrReport.
    struct PatternAnalysis {
        bool made = false, ok = false;
        std::string err;
        double seconds = 0.0;
    };
    static void AnalyzePattern(FeaSystem& sys, SparseCholesky& chol, PatternAnalysis& out);
    /// With VEZA_MEMORY_REPORT set: the resident size and the engine's parts at a point of the run,
    /// one "[memory]" line on the standard error (the road's bench prints them).
    void ReportMemory(const char* point, const SparseCholesky* chol) const;
    double InputBytes() const;
    double ResultBytes() const;
    /// packLists: the system's lists packed (PackLists) once the pattern is analysed; they come back
    /// before a failing factorisation's message.
    /// loadsAhead: the cases whose loads are built before the factor (BuildLoadsAhead).
    bool FactorOrReport(FeaSystem& sys, SparseCholesky& chol, FeaLog& log, bool matrixAfter,
                        const PatternAnalysis* analysed = nullptr, bool packLists = false,
                        const std::vector<int>* loadsAhead = nullptr);
    /// Large loads of the cases built while the lists they read are in, before the factor's values
    /// come (the system analysed), and held packed till SolveCases takes them: the solves then have
    /// the cases' columns without the lists beside them.
    void BuildLoadsAhead(const FeaSystem& sys, const SparseCholesky& chol, const std::vector<int>& cases);
    /// Whether every node load of the cases sits on a dof with equations (HeldLoads' quick answer).
    bool LoadsOnEquations(const FeaSystem& sys, const std::vector<int>& cases) const;
    /// A large system's lists and the model's nodes and node loads, packed while the factor and the
    /// solves read none: those that the node loads read until LoadListsBack, the others (unless the
    /// cases' loads read them too: frame loads, self weight) until ListsBack, at the factor's end.
    void PackLists(FeaSystem& sys);
    void LoadListsBack();
    void ListsBack();
    /// False (reported) when a node load of the cases sits on a dof that no element or support
    /// holds in the full model; in a partial one such a load is left out with a warning.
    bool HeldLoads(const FeaSystem& sys, const std::vector<int>& cases, FeaLog& log);
    bool SolveCases(FeaSystem& sys, SparseCholesky& chol, const std::vector<int>& cases, FeaLog& log);
    /// Gives back the matrix in the iterative mode; chol keeps the all-contact factor.
    bool SolveNonlinear(FeaSystem& sys, SparseCholesky& chol, const std::vector<int>& cases, FeaLog& log,
                        const Progress& progress);
    struct RecoveryTables;
    /// The element matrices the recovery of a system's cases reads, formed or found once.
    std::unique_ptr<RecoveryTables> PrepareRecovery(const FeaSystem& sys);
    /// Writes case c's results alone (cases recover side by side; in a run of one case,
    /// platesSideBySide, its plates' values are worked out on the pool's threads); reads no
    /// other member's state that changes.
    void RecoverCase(int c, const RecoveryTables& t, bool platesSideBySide);
    /// Node moments beside the beam lines of a system, formed once per system.
    const BeamLineMoments& BeamLinesOf(const FeaSystem& sys);

    FeaModel m_model;
    std::unique_ptr<ElementCache> m_cache;
    std::unique_ptr<FeaSystem> m_full, m_partial;
    std::vector<FeaCaseResults> m_results;
    std::vector<std::vector<double>> m_frameRecovery;
    std::vector<std::pair<const FeaSystem*, std::unique_ptr<BeamLineMoments>>> m_beamLines;
    std::vector<uint8_t> m_supported;   // per frame: 63 × 12 section map, formed once
    SpringUpdate m_springUpdate = SpringUpdate::Iterative;
    int m_cgIterationLimit = kCgMaxIterations;
    bool m_solved = false;
    bool m_extracted = false;
    /// A run of one case gives the factor's kept block back beside its recovery, which joins it.
    std::unique_ptr<SideJob> m_releaseAside;
    class PackedAside;
    std::unique_ptr<PackedAside> m_packedAside;
    std::unique_ptr<PackedLists> m_loadListsAside, m_listsAside;
    struct LoadsAhead;
    std::unique_ptr<LoadsAhead> m_loadsAhead;
    void JoinRelease();
    FeaTimings m_timings;
};

}  // namespace qelfea
