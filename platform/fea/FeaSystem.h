#pragma once
// The global system of one analysed entity set (all levels up to a given one): equation
// numbering with supports and rigid links eliminated, sparse pattern, stiffness values and load
// vectors. Elements are evaluated through the element interface only.

#include "FeaModel.h"
#include "PackedBytes.h"
#include "SparseCholesky.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qelfea {

class FeaLog;

/// One term of a dof in equation space: u_dof = Σ coef · x[eq].
struct DofTerm {
    int64_t eq;
    double coef;
};

/// The ordering's input lists, left unmade (their pages first touched where they are filled).
using EquationNodeList = std::vector<int64_t, UnmadeItems<int64_t>>;
using NodeXyzList = std::vector<double, UnmadeItems<double>>;

/// The terms of one dof: a run of its system's list, or its own equation alone.
class DofTerms {
public:
    DofTerms() = default;
    DofTerms(const DofTerm* begin, const DofTerm* end) : m_list(begin), m_count(static_cast<size_t>(end - begin)) {}
    explicit DofTerms(int64_t eq) : m_count(1), m_one{eq, 1.0} {}
    const DofTerm* begin() const { return m_list ? m_list : &m_one; }
    const DofTerm* end() const { return begin() + m_count; }
    bool empty() const { return m_count == 0; }

private:
    const DofTerm* m_list = nullptr;
    size_t m_count = 0;
    DofTerm m_one{};
};

/// Element matrices evaluated once per distinct shape (translation-invariant key).
class ElementCache;

class FeaSystem {
public:
    FeaSystem();
    ~FeaSystem();

    /// Numbers the equations and computes the pattern and base stiffness for the entities of
    /// level <= maxLevel. planar: the model is flat and loaded only out of its plane, so the
    /// in-plane dofs (ux, uy, rz) are left out. Throws FeaInputError for a bad element.
    /// withPattern, when given, is run on a thread of its own beside the assembly once the pattern
    /// is there (on a large pattern and more than one thread; else it is not run): it may read the
    /// pattern and the equations, not the values.
    void Build(const FeaModel& model, int maxLevel, bool planar, ElementCache& cache, FeaLog& log,
               const std::function<void()>& withPattern = {});

    const FeaModel& Model() const { return *m_model; }
    int MaxLevel() const { return m_maxLevel; }
    bool Planar() const { return m_planar; }
    int64_t EquationCount() const { return m_neq; }
    const SymmetricPattern& Pattern() const { return m_pattern; }
    /// Stiffness values on the pattern with every spring on the branch given by its base state.
    const std::vector<double>& BaseValues() const { return m_values; }
    /// Gives back the memory of the matrix (pattern and values) once its factor is all that the
    /// run needs of it; the equations, loads and results stay.
    void ReleaseMatrix()
    {
        m_pattern = SymmetricPattern{};
        m_values = std::vector<double>{};
    }
    /// Hands the values over to a factorisation that frees them once they are in the factor.
    std::vector<double> TakeValues() { return std::exchange(m_values, std::vector<double>{}); }
    /// Gives back the pattern alone, once it is analysed and the factorisation needs the values
    /// only (its pages handed back side by side).
    void ReleasePattern();
    /// Forms the matrix again after ReleaseMatrix or ReleasePattern (nothing when it is there).
    void RestoreMatrix(ElementCache& cache)
    {
        if (m_values.empty() || m_pattern.colStart.empty()) {
            BuildPattern();
            AssembleAll(cache);
        }
    }

    bool PlateActive(int i) const { return m_plateActive[i] != 0; }
    bool FrameActive(int i) const { return m_frameActive[i] != 0; }
    bool SolidActive(int i) const { return m_solidActive[i] != 0; }
    bool SpringActive(int i) const { return m_springActive[i] != 0; }

    /// Terms of global dof g = 6·node + k (empty: fixed, unused or left out).
    DofTerms TermsOf(int64_t g) const
    {
        const uint32_t at = m_termStart[g], end = m_termStart[g + 1];
        if (!m_slaveTerms) return end > at ? DofTerms(at) : DofTerms();
        return DofTerms(m_terms.data() + at, m_terms.data() + end);
    }
    /// Adds a force vector of one dof (kN or kN·m) into an equation-space column.
    void AddDofLoad(int64_t g, double value, double* column) const;
    /// Node displacements (6 per node) from an equation-space solution, in pieces side by side.
    void Expand(const double* x, double* disp) const;

    /// Equation-space vector of a spring's unit elongation: d = vᵀ x.
    void SpringVector(int spring, std::vector<DofTerm>& v) const;
    /// Elongation of a spring from node displacements (6 per node).
    double SpringElongation(int spring, const double* disp) const;

    /// Load vectors of the listed cases (columns of neq), node loads, frame loads and self weight.
    void BuildLoads(const std::vector<int>& caseIndices, std::vector<double>& rhs, ElementCache& cache) const;
    /// The load vector of one case added into column (neq values, zeros before): the same bits as
    /// its column of BuildLoads (which reports the first bad frame load of its cases, this of its own).
    void BuildLoadColumn(int caseIndex, double* column) const;

    /// Builds the element input of frame i (material, section, releases).
    FrameInput MakeFrameInput(int i) const;
    PlateInput MakePlateInput(int i) const;
    SolidInput MakeSolidInput(int i) const;
    SpringInput MakeSpringInput(int i) const;

    /// Element loads of frame i in case c: its load lines and its self weight.
    void FrameLoadsFor(int frame, int caseIndex, std::vector<FrameLoad>& out) const;

    /// Adds the stiffness k of spring i (in equation space) to values.
    void AddSpring(int spring, double k, std::vector<double>& values) const;

    /// Node (list position) of every equation, for the ordering.
    std::vector<int64_t> EquationNodes() const;
    /// x, y, z of every node (list position), for the ordering.
    std::vector<double> NodeCoordinates() const;
    /// The two above for the factor's analysis: those Build made before the analysis it runs beside
    /// the assembly (handed over once), else made here; with them the node graph of the pattern
    /// (SparseCholesky::SetNodeAdjacency) where Build made it, else empty.
    void TakeOrderingInput(EquationNodeList& equationNodes, NodeXyzList& nodeXyz, NodeAdjacency& graph);
    /// Hands lists that neither the factor nor the solves read to be held packed meanwhile: those
    /// that the node loads read (loads), or the others (the messages, other loads and the results
    /// read them); counts and the matrix are not among them.
    enum class Lists { Loads, Rest };
    void ListsInto(PackedLists& lists, Lists which);
    /// Bytes its lists hold (capacity), for the memory report.
    size_t Bytes() const;
    /// Equation -> "node N dof UZ" for messages.
    std::string DescribeEquation(int64_t eq) const;
    /// Dofs that carry load in a column but have no stiffness at all (node, dof) for messages.
    int64_t FindLoadedUnconnected(const double* loadsPerDof) const;

    /// Equations without any stiffness (a pinned joint's free rotation): held at zero. The first
    /// one that a column of loads acts on, or -1.
    int64_t LoadedFreeEquation(const double* rhs, int columns) const;
    size_t FreeEquationCount() const { return m_freeEqs.size(); }

    /// Base branch stiffness of every spring (linear: k; combined: compression).
    std::span<const double> BaseSpringStiffness() const { return m_springBaseK; }

    /// Element matrices copied for the assembly (frames, and those the cache does not keep) before
    /// the elements so far are added, at most.
    static constexpr size_t kCopiedBytes = size_t{4} << 20;

private:
    /// With orderingInput, the ordering's input (EquationNodes(), NodeCoordinates()) made in the same pass.
    void NumberEquations(FeaLog& log, bool orderingInput);
    /// With populateValues, the values' block is reserved and its pages made present in the same pass;
    /// with the ordering's input there, the pattern's node graph for it (m_orderingGraph) is made too.
    void BuildPattern(bool populateValues = false);
    void AssembleAll(ElementCache& cache);
    /// Threads of the pattern and the assembly (1 for a small model).
    int AssemblyParts() const;
    /// Adds the terms of an element matrix (row-major, of the given order; 6 dofs per node) in
    /// columns [c0, c1).
    void Scatter(const int* nodes, int nodeCount, const double* k, int order, int64_t c0, int64_t c1,
                 std::vector<double>& values) const;
    /// AddSpring within columns [c0, c1); v is a work vector.
    void AddSpring(int spring, double k, int64_t c0, int64_t c1, std::vector<double>& values,
                   std::vector<DofTerm>& v) const;
    void ElementEquations(const int* nodes, int nodeCount, std::vector<int64_t>& eqs) const;
    /// The loads of the cases into their columns of rhs (neq each, in the order of caseIndices).
    void AddLoads(const std::vector<int>& caseIndices, double* rhs) const;

    const FeaModel* m_model = nullptr;
    int m_maxLevel = 1;
    bool m_planar = false;
    int64_t m_neq = 0;
    // Per global dof, into m_terms; without slaves (m_slaveTerms false) a dof's one term is the
    // equation at its start, and m_terms stays empty.
    std::vector<uint32_t, UnmadeItems<uint32_t>> m_termStart;
    std::vector<DofTerm> m_terms;
    bool m_slaveTerms = false;
    std::vector<uint8_t> m_connected;       // per global dof: connected, and once numbered its kind
    std::vector<uint8_t> m_plateActive, m_frameActive, m_solidActive, m_springActive;
    std::vector<int64_t, UnmadeItems<int64_t>> m_eqDof;   // equation -> global dof
    EquationNodeList m_orderingNodes;   // EquationNodes() and NodeCoordinates() made by Build, until taken
    NodeXyzList m_orderingXyz;
    // The nodes with equations numbered in their order, with the ordering's input: each one's first
    // equation (+ 1: the count), its equations' count, and every equation's node number there.
    std::vector<int64_t> m_orderingFirst;
    std::vector<int32_t> m_orderingWeight;
    std::vector<int32_t, UnmadeItems<int32_t>> m_orderingGroupOf;
    std::vector<int64_t, UnmadeItems<int64_t>> m_nodeFirstEq, m_nodeLastEq;   // per node (-1, -2: none), from the numbering to the pattern
    NodeAdjacency m_orderingGraph;          // made with the pattern beside the ordering's input, until taken
    std::vector<size_t, UnmadeItems<size_t>> m_masterStart;   // per node, + 1: into m_masters
    std::vector<int> m_masters;                // master nodes reached by each node's links, node by node
    SymmetricPattern m_pattern;
    std::vector<double> m_values;
    std::vector<double, UnmadeItems<double>> m_springBaseK;   // every spring's, written by the springs' pass
    std::vector<int64_t> m_freeEqs;          // equations held at zero for want of stiffness
    std::vector<size_t> m_frameLoadOrder;   // load indices sorted by frame, then case
    std::vector<size_t> m_frameLoadStart;   // per frame, into m_frameLoadOrder
};

/// Cache of element stiffness and plate recovery matrices by shape.
class ElementCache {
public:
    ElementCache();
    ~ElementCache();
    /// Stiffness of a plate (cached by relative geometry, material and thickness).
    const ElementMatrix& Plate(const PlateInput& in, int number, int line);
    /// The kept stiffness of a plate of this shape, or null; counts nothing and changes nothing
    /// (side by side with other finds).
    const ElementMatrix* FindPlate(const PlateInput& in) const;
    /// Counts hits of FindPlate as hits of Plate.
    void CountHits(size_t hits) { m_hits += hits; }
    /// Forgets the kept stiffness matrices (they are formed again when asked for); the recovery
    /// matrices stay.
    void ReleaseStiffness();
    const std::vector<double>& PlateRecovery(const PlateInput& in, int number, int line);
    /// Plate(input(i), ...) and PlateRecovery(input(i), ...) of plates 0 .. count-1 at once: the shapes
    /// not kept yet are formed side by side, each from its first plate, and kept in plate order (the
    /// first bad one is the one reported). False, with nothing formed or counted, when the new shapes
    /// would not all fit in the cache (then one plate after the other, as the single calls go).
    /// place(i) gives plate i's number and input line, for a message.
    bool Plates(size_t count, const std::function<PlateInput(size_t)>& input,
                const std::function<std::pair<int, int>(size_t)>& place, std::vector<const ElementMatrix*>& out);
    bool PlateRecoveries(size_t count, const std::function<PlateInput(size_t)>& input,
                         const std::function<std::pair<int, int>(size_t)>& place,
                         std::vector<const std::vector<double>*>& out);
    const ElementMatrix& Solid(const SolidInput& in, int number, int line);
    /// Nodal stresses of a solid as a matrix of its element dofs (cached by shape).
    const std::vector<double>& SolidRecovery(const SolidInput& in, int number, int line);
    size_t Hits() const { return m_hits; }
    size_t Misses() const { return m_misses; }
    /// True for a result the full cache did not keep: the next such call overwrites it.
    bool Transient(const void* result) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    size_t m_hits = 0, m_misses = 0;
};

}  // namespace qelfea
