#pragma once
// In-memory form of one keyword input file. Entities keep their input numbers; the
// IdIndex tables turn a number into a list position. Units as in the file: m, kN, kN/m².

#include "elements/ElementApi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace qelfea {

/// Number -> position; dense for the usual compact numbering, hashed otherwise.
class IdIndex {
public:
    /// False when the number is already present.
    bool Add(int number, int position);
    /// Position or -1.
    int Find(int number) const
    {
        if (number >= 0 && static_cast<size_t>(number) < m_dense.size()) return m_dense[number];
        if (m_sparse.empty()) return -1;
        auto it = m_sparse.find(number);
        return it == m_sparse.end() ? -1 : it->second;
    }
    void Clear()
    {
        m_dense.clear();
        m_sparse.clear();
    }

private:
    std::vector<int> m_dense;
    std::unordered_map<int, int> m_sparse;
};

struct FeaNode {
    int number = 0;
    Vec3 xyz;
    int level = 1;
};

struct FeaMaterial {
    int number = 0;
    Material props;
};

struct FeaSection {
    int number = 0;
    SectionProps props;
    bool variable = false;                  // T=VAR: stations from *VARSECTION
    std::vector<SectionStation> stations;
};

enum class SpringType { Linear0, Linear1, Combined };

struct FeaSpring {
    int number = 0;
    SpringType type = SpringType::Linear0;
    int node = -1;                          // positions in the node list
    int node2 = -1;                         // -1: ground
    double k = 0.0, kt = 0.0, kc = 0.0, ftu = 0.0;
    Vec3 dir{0.0, 0.0, 1.0};                // normalised
    int level = 1;
    int line = 0;
};

struct FeaFrame {
    int number = 0;
    FrameKind kind = FrameKind::Beam;
    int node[2] = {-1, -1};                 // positions; -1 when missing
    double foundationK = 0.0;               // kN/m per m
    int member = 0;                         // B=
    int material = -1;                      // position in the material list
    int section = -1;                       // position in the section list; -1: none (SEC=-1)
    Vec3 dir{0.0, 0.0, 1.0};
    std::array<int, 6> release{};           // R= codes as read
    int level = 1;
    int line = 0;
};

struct FeaPlate {
    int number = 0;
    int nodeCount = 0;
    int node[4] = {-1, -1, -1, -1};
    int material = -1;
    double thickness = 0.0;
    int level = 1;
    int line = 0;
};

struct FeaSolid {
    int number = 0;
    int nodeCount = 0;
    bool typeKnown = false;
    SolidKind kind = SolidKind::NH11;
    int node[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int material = -1;
    double rfk = 0.8;
    int level = 1;
    int line = 0;
};

struct FeaIntLine {
    int number = 0;
    std::vector<int> nodes;                 // positions, top to bottom
};

struct FeaConstraint {
    int node = -1;
    std::array<bool, 6> fixed{};
};

struct FeaRigidLink {
    int slave = -1;
    int master = -1;
    std::array<bool, 6> tied{};
    int line = 0;
};

struct FeaLoadCase {
    int number = 0;
    std::string name;                       // narrow, as written
    std::wstring wideName;
    std::array<double, 3> selfWeight{};     // C=: gravity factors along x, y, z
    bool partial = false;                   // P=2 or listed in *PATIAL_ANALYSIS
};

struct FeaNodeLoad {
    int caseIndex = 0;
    int node = -1;
    std::array<double, 6> f{};
};

/// One component of a node load with any bit set, for the compact form of the node loads.
struct FeaLoadTerm {
    static constexpr int32_t kFirst = int32_t{1} << 30;   // flag on dof: the first term of a load
    int32_t caseIndex = 0;
    int32_t dof = 0;                        // 6 · node + component, with kFirst on a load's first term
    double value = 0.0;
    int64_t Dof() const { return dof & (kFirst - 1); }
};

struct FeaFrameLoad {
    int caseIndex = 0;
    int frame = -1;                         // position in the frame list
    FrameLoad load;                         // positions already in metres from node 0
};

struct FeaPretension {
    int caseIndex = 0;
    int spring = -1;                        // position in the spring list
    double force = 0.0;
};

struct FeaNonlinearControl {
    static constexpr int kMaxSteps = 100;        // load steps (STEPS=) at most
    static constexpr int kMaxIterations = 200;   // iterations per step (ITER=) at most
    bool present = false;
    int type = 1;
    int steps = 1;
    int iterations = 10;
    std::array<int, 3> on{};                // load, displacement, energy criteria
    std::array<double, 3> tol{0.001, 0.001, 0.001};
};

struct FeaMatrixBlock {
    bool present = false;
    std::string src, inp;
    int entryCount = 0;
};

/// Everything read from one file.
struct FeaModel {
    std::vector<FeaNode> nodes;
    std::vector<FeaMaterial> materials;
    std::vector<FeaSection> sections;
    std::vector<FeaSpring> springs;
    std::vector<FeaFrame> frames;
    std::vector<FeaPlate> plates;
    std::vector<FeaSolid> solids;
    std::vector<FeaIntLine> intLines;
    std::vector<FeaConstraint> constraints;
    std::vector<FeaRigidLink> rigidLinks;
    std::vector<FeaLoadCase> cases;
    std::vector<FeaNodeLoad> nodeLoads;
    /// The node loads while an analysis holds them compactly (nodeLoads then empty), in their order.
    std::vector<FeaLoadTerm> nodeLoadTerms;
    std::vector<FeaFrameLoad> frameLoads;
    std::vector<FeaPretension> pretensions;
    FeaNonlinearControl nonlinear;
    FeaMatrixBlock matrix;
    int partialLevel = 1;                   // AE= of *PATIAL_ANALYSIS: levels analysed in partial cases
    double memoryMiB = 0.0;                 // *ANALYSIS MEM=
    std::vector<std::string> warnings;      // tolerated oddities, for the log

    IdIndex nodeIndex, materialIndex, sectionIndex, springIndex, frameIndex, plateIndex, solidIndex,
        intLineIndex, caseIndex;

    int FindCase(int number) const { return caseIndex.Find(number); }
    /// f(caseIndex, dof, value) for every component of the node loads with any bit set, in the lists'
    /// order, whichever form holds them.
    template <class F>
    void ForEachNodeLoad(F&& f) const
    {
        ForEachNodeLoadIn(0, NodeLoadPositions(), f);
    }
    /// Positions of the node loads in either form (loads, then compact terms), for pieces of them.
    size_t NodeLoadPositions() const { return nodeLoads.size() + nodeLoadTerms.size(); }
    /// ForEachNodeLoad over positions [from, to) alone.
    template <class F>
    void ForEachNodeLoadIn(size_t from, size_t to, F&& f) const
    {
        for (size_t i = from; i < std::min(to, nodeLoads.size()); ++i) {
            const FeaNodeLoad& nl = nodeLoads[i];
            for (int k = 0; k < 6; ++k)
                if (!IsPositiveZero(nl.f[k])) f(nl.caseIndex, static_cast<int64_t>(nl.node) * 6 + k, nl.f[k]);
        }
        for (size_t i = std::max(from, nodeLoads.size()); i < to; ++i) {
            const FeaLoadTerm& t = nodeLoadTerms[i - nodeLoads.size()];
            if (!(t.dof & FeaLoadTerm::kFirst) || !IsPositiveZero(t.value)) f(t.caseIndex, t.Dof(), t.value);
        }
    }
    /// Node loads into their compact form (nodeLoads then empty), every bit kept.
    void CompactNodeLoads();

private:
    static bool IsPositiveZero(double v)
    {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b == 0;
    }
};

}  // namespace qelfea
