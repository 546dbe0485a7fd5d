#pragma once
// Sparse symmetric positive definite factorisation: nested-dissection ordering of the node graph
// (on the nodes' coordinates, else METIS's) and a
// supernodal symbolic analysis on it, expanded to the equations (CHOLMOD's where the pattern is
// not made of whole node blocks); the numeric phase supernodal over the BLAS, subtrees of the factor side by
// side and each supernode of its top on all threads, its updates gathered as they are done (the supernodes
// below the top stored without their diagonal blocks' unused upper triangles); the triangular solves
// supernodal, subtrees of the factor side by side (forward on a few threads, the cases in shares of
// columns on the threads beyond them; backward on all), several sets of cases in one pass.
// The symbolic analysis is kept, so new values on the same pattern are factorised without it; the
// last patterns' analyses are kept process-wide, so a new factor of such a pattern skips it too.

#include "winapi/Threads.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qelfea {

/// Upper triangle of a symmetric matrix in compressed columns (rows sorted in each column).
struct SymmetricPattern {
    int64_t n = 0;
    std::vector<int64_t, UnmadeItems<int64_t>> colStart;   // n + 1
    std::vector<int64_t, UnmadeItems<int64_t>> rowIndex;   // row of every stored entry (row <= column)

    /// Position of (row, col) with row <= col, or -1.
    int64_t Find(int64_t row, int64_t col) const;
    /// y = A·x for the symmetric matrix with these values on the pattern (upper triangle).
    void Multiply(const double* values, const double* x, double* y) const;
};

/// The graph of a pattern's nodes (the groups of equations Analyze is given, numbered in the order of
/// their equations) in compressed rows: every node's neighbours ascending, no self loop.
struct NodeAdjacency {
    std::vector<int32_t> xadj;                            // nodes + 1
    std::vector<int32_t, UnmadeItems<int32_t>> adjncy;
    // With the graph, or all empty: what the groups give, every node's first equation (and the
    // equations' count after the last), its equations' count, and every equation's node.
    std::vector<int64_t> first;
    std::vector<int32_t> weight;
    std::vector<int32_t, UnmadeItems<int32_t>> groupOf;
    bool empty() const { return xadj.empty(); }
};

class SparseCholesky {
public:
    SparseCholesky();
    ~SparseCholesky();
    SparseCholesky(const SparseCholesky&) = delete;
    SparseCholesky& operator=(const SparseCholesky&) = delete;

    /// Ordering and symbolic factorisation of the pattern (kept until the next call; the pattern
    /// is not copied and must outlive this object's use of it). groups, when
    /// given, names the node of every equation (equations of a node contiguous): the nested
    /// dissection, and the symbolic analysis where every node's block is whole, then run on the
    /// much smaller node graph.
    bool Analyze(const SymmetricPattern& pattern, std::string* err, const std::vector<int64_t>* groups = nullptr);
    /// The same with the groups in a list of any kind (none when empty).
    bool Analyze(const SymmetricPattern& pattern, std::string* err, std::span<const int64_t> groups);
    /// Numeric factorisation of values on the analysed pattern. On failure badColumn is the
    /// equation (original numbering) of the first zero, negative or vanishing pivot.
    bool Factorize(const std::vector<double>& values, int64_t& badColumn, std::string* err);
    /// Same, the values given away: they are freed once they are in the factor (before the
    /// arithmetic of our numeric phase; after the library's).
    bool Factorize(std::vector<double>&& values, int64_t& badColumn, std::string* err);
    /// Forms what the solves of the factor need (its supernodal tree, the permutation's cycles) on a
    /// thread of its own, beside the caller's work, on a large factor and more than one thread; the
    /// first solve waits for it (and forms them itself otherwise). Once the analysis is made, it may
    /// go beside the numeric factorisation too.
    void PrepareSolvesAside();
    /// Solves for nrhs right-hand sides stored column by column (n × nrhs), in place.
    bool Solve(std::vector<double>& rhs, int nrhs, std::string* err);
    /// Solves into x (which may be b itself).
    bool Solve(const double* b, double* x, int nrhs, std::string* err);
    /// Solves sets of columns in place (first column, columns of n), side by side: every set to
    /// the bits its own Solve gives.
    bool Solve(const std::vector<std::pair<double*, int>>& sets, std::string* err);

    /// The analysed pattern may go before the factorisation: our numeric phase reads A's values
    /// alone after the analysis (the library's then refuses to factorise).
    void ReleasePattern();

    /// Keeps the factor for solves and gives back what a refactorisation needs (the place of A's
    /// entries in the factor, the numeric phase's work space); the analysed pattern is no longer
    /// read, and may go. A later Factorize fails until the next Analyze.
    void KeepFactorOnly();

    /// Numeric factorisation by our own supernodal routine over the BLAS (default) or by the
    /// library's (a reference for tests and benchmarks).
    enum class Numeric { Own, Library };
    void SetNumeric(Numeric numeric) { m_numeric = numeric; }
    /// Symbolic analysis on the node graph (default) or the library's on the expanded order (a
    /// reference for tests and benchmarks; neither kept nor taken from the kept analyses).
    enum class Symbolic { Own, Library };
    void SetSymbolic(Symbolic symbolic) { m_symbolic = symbolic; }
    /// Threads of the analysis's entry places, the numeric phase and the solves (0: the process's,
    /// ProcessThreadCount).
    void SetThreads(int threads) { m_threads = threads; }
    /// x, y, z of every node, by the node numbers Analyze is given as groups: the node graph is then
    /// dissected on them where that suits the mesh (else, and without them, ordered by METIS). Kept
    /// until KeepFactorOnly.
    void SetNodeCoordinates(std::vector<double> xyz)
    {
        m_coordinates = std::move(xyz);
        m_freshCoordinates = {};
    }
    void SetNodeCoordinates(std::vector<double, UnmadeItems<double>> xyz)
    {
        m_freshCoordinates = std::move(xyz);
        m_coordinates = {};
    }
    /// The node graph of the next Analyze's pattern and groups, from the pattern's maker, whose
    /// pattern is made of whole node blocks (every column of a node holds all equations of the nodes
    /// it is coupled with, and its own node's up to the diagonal): taken for the graph Analyze would
    /// make of the pattern, only its size checked. Used by that Analyze alone.
    void SetNodeAdjacency(NodeAdjacency graph) { m_adjacency = std::move(graph); }

    int64_t Size() const { return m_n; }
    /// Seconds of the last Analyze: the ordering (node graph and nested dissection; the whole
    /// library analysis without groups) and the rest (symbolic factor, entry places).
    double OrderingSeconds() const;
    double SymbolicSeconds() const;
    /// Non-zeros of the factor (after Factorize), for the log.
    double FactorNonZeros() const;
    /// Supernodes of the factor and the values they store (explicit zeros of merged supernodes
    /// included), after Analyze.
    int64_t SupernodeCount() const;
    double StoredValues() const;
    /// Floating-point operations of the last factorisation.
    double FactorFlops() const;
    /// Bytes held beside the factor's values, for the memory report: the symbolic factor's arrays, A's
    /// entry places (with their layout and update lists), the numeric phase's scratch and the solves'
    /// structure (the permutation's cycles with it).
    struct HeldParts {
        double symbolic = 0, places = 0, scratch = 0, solver = 0;
        double stored = 0, unusedTriangles = 0;   // the factor's values: all, and the whole supernodes' upper triangles
        double unusedInMemory = 0;                // the pages wholly inside those triangles that are in memory
    };
    HeldParts HeldBytes() const;
    /// The BLAS that serves the dense kernels and the processor kind it runs for, for the log.
    static std::string KernelName();

    /// A freed factor's memory is kept for the next factor it can hold (fresh pages cost as much
    /// as the arithmetic); this hands it back.
    static void ReleaseKeptMemory();
    static size_t KeptBytes();

    /// Analyses made from scratch and analyses taken from an earlier one of the same pattern.
    static int64_t AnalysesComputed();
    static int64_t AnalysesReused();
    /// Drops the kept analyses.
    static void ForgetAnalyses();
    /// Kept entry places and symbolic factors of at least this many bytes wait packed (8 MiB unless
    /// told; for tests): the places once their factor is kept alone (places of twice as many bytes
    /// once given-away values are in their factor), the symbolic factor once no factor uses it; and
    /// the packed bytes of each that the kept analyses hold.
    static void PackKeptPlacesFrom(size_t bytes);
    static size_t PackedPlacesBytes();
    static size_t PackedSymbolicBytes();
    /// For tests: every pattern hashes alike, so that a kept analysis is told from another by the
    /// comparison of the patterns alone.
    static void HashPatternsAlike(bool alike);
    /// For tests and benchmarks: the factors of the analyses made from here on (not those taken from
    /// kept analyses) hold every supernode whole, as the library lays them, the unused upper
    /// triangles of their diagonal blocks stored too.
    static void LaySupernodesWhole(bool whole);
    /// A fresh factor whose A's values are this large or more (64 MiB unless told; for tests) brings
    /// its whole supernodes' pages in once A's values are in it and given back, and never the pages
    /// inside their diagonal blocks' unused upper triangles; the others' pages come in beside the analysis.
    static void TopAfterValuesFrom(size_t bytes);

    /// Smallest ratio pivot / diagonal accepted before a pivot is called vanishing.
    static constexpr double kPivotRatio = 1e-12;

private:
    bool Factorize(const std::vector<double>& values, std::vector<double>* release, int64_t& badColumn,
                   std::string* err);

    struct Impl;
    Impl* m_impl;
    int64_t m_n = 0;
    Numeric m_numeric = Numeric::Own;
    Symbolic m_symbolic = Symbolic::Own;
    int m_threads = 0;
    std::vector<double> m_coordinates;
    std::vector<double, UnmadeItems<double>> m_freshCoordinates;   // or these
    std::span<const double> Coordinates() const
    {
        return m_coordinates.empty() ? std::span<const double>(m_freshCoordinates) : std::span<const double>(m_coordinates);
    }
    NodeAdjacency m_adjacency;
};

}  // namespace qelfea
