/*
 * Turns a model described in a few calls into engine input text, solves it and reads results back
 * by the numbers used in the input. A Deck gathers lines per keyword block and Text() joins them;
 * Solve() writes that text to a file and runs the analysis on it. The result helpers then
 * translate case, node and spring numbers into the engine's indices. Nodes and cases are numbered
 * from 1 in the order they are added, so a case must exist before its loads.
 */
#pragma once
// Builders of engine input files (keyword text) for closed-form cases, and a runner that
// writes the file, reads it back through the parser and solves it.

#include "fea/FeaAnalysis.h"
#include "tests/PrivateTemp.h"
#include "fea/FeaModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace featest {

/// Keyword text of a model, block by block, in the writers' formats.
class Deck {
public:
    // Most of these hold bare lines, with Text() writing the keyword above them; extra must bring
    // its own keywords and closing blank lines.
    std::ostringstream nodes, springs, frames, plates, constraints, sections, cases, extra;
    std::vector<std::string> caseLoads;      // text of the load blocks per case, in case order
    // Pasted in as a complete block after the loads of the last case.
    std::string partial;
    // Pasted in as a complete block, keyword included, ahead of the load cases.
    std::string nonlinear;
    std::string materials = "1 P=3.0000E+07,2.0000E-01,2.5000E+01,0.0000E+00,0.0000E+00\n";

    int AddNode(double x, double y, double z = 0.0, int level = 1)
    {
        ++m_nodeCount;
        char b[160];
        // Coordinates are rounded to six decimals, so a spacing of 1/3 is read back as 0.333333.
        std::snprintf(b, sizeof b, "%d C=%.6f,%.6f,%.6f M= 1.0,1.0,1.0,0.0,0.0,0.0 L=%d TWR=1\n", m_nodeCount, x, y, z, level);
        nodes << b;
        return m_nodeCount;
    }
    int AddCase(const std::string& name, bool partialCase = false, const char* gravity = "0.000,0.000,0.000")
    {
        // The new slot's position gives the id, which keeps caseLoads[id - 1] and the LCID written
        // by Text() in step.
        caseLoads.emplace_back();
        int id = static_cast<int>(caseLoads.size());
        cases << id << " T=" << name << " C=" << gravity << (partialCase ? " P=2" : "") << "\n";
        return id;
    }
    void NodeLoad(int caseId, int node, double fz, double mx = 0.0, double my = 0.0)
    {
        char b[160];
        std::snprintf(b, sizeof b, "%d F=0.0,0.0,%.9g,%.9g,%.9g,0.0\n", node, fz, mx, my);
        // The leading letter is a tag for Text(), which sorts the lines by it and strips it: node
        // 5 with fz = -10 is kept as "N5 F=0.0,0.0,-10,0,0,0.0".
        caseLoads[caseId - 1] += std::string("N") + b;
    }
    // Pass a single line without its newline: the tag covers one line, and a second one would lose
    // its first character in Text().
    void FrameLoad(int caseId, const std::string& line) { caseLoads[caseId - 1] += "F" + line + "\n"; }
    void Pretension(int caseId, const std::string& line) { caseLoads[caseId - 1] += "P" + line + "\n"; }
    void VerticalSpring(int number, int node, double k, int level = 1)
    {
        char b[160];
        std::snprintf(b, sizeof b, "%d T=0 N=%d,0 K=%.6f DIR=0,0,1 G=1 L=%d TWR=1\n", number, node, k, level);
        springs << b;
    }
    void Plate(int number, const std::vector<int>& n, double h, int level = 1)
    {
        plates << number << " T=PLATE N=";
        for (size_t i = 0; i < n.size(); ++i) plates << (i ? "," : "") << n[i];
        char b[96];
        std::snprintf(b, sizeof b, " M=1 H=%lf L=%d TWR=1\n", h, level);
        plates << b;
    }
    void Support(int node, const char* r) { constraints << node << " R=" << r << " G=1\n"; }
    int NodeCount() const { return m_nodeCount; }

    // Changes nothing in the deck, so it can be called again after more lines are added.
    std::string Text() const
    {
        std::ostringstream t;
        t << "*VERSION\nVERSION=1.5\n\n*PROJINFO\nPROJECT=TESTFILE\n\n*UNIT\nUNIT=0,0,0\n\n"
          << "*STRUCTURE\nT=BASE IMAS=0 GRAV=9.806 K=1.0E20\n\n*ANALYSIS CONV=1\n\n*DEBUG\n*EXTRA-PARAM\nP=EXPORT_VTK V=1\n\n";
        t << "*MATERIAL\n" << materials << "\n";
        t << "*SECTION\n" << sections.str() << "\n";
        t << "*STORY\n1 TWR=1 L=1 T=1 Elev=0\n\n";
        t << nonlinear;
        t << "*STATIC_LDCASE\n" << cases.str() << "\n";
        t << "*EIGEN_CTRL\nF=0 TYPE=0 ERROR=0.001\n\n";
        t << "*NODE\n" << nodes.str() << "\n*MEMBER\n\n*CONSTRAINT\n" << constraints.str() << "\n";
        t << extra.str();
        t << "*SPRING\n" << springs.str() << "\n*FRAME\n" << frames.str() << "\n*PLANAR\n" << plates.str() << "\n";
        for (size_t c = 0; c < caseLoads.size(); ++c) {
            t << "*USE-STLD LCID=" << c + 1 << "\n";
            std::string nodeLines, frameLines, preLines;
            std::istringstream in(caseLoads[c]);
            std::string line;
            // Loads may have been added in mixed order; this regroups them by tag, keeping their
            // order within each group. Anything not tagged N or F counts as pretension.
            while (std::getline(in, line)) {
                if (line.empty()) continue;
                (line[0] == 'N' ? nodeLines : line[0] == 'F' ? frameLines : preLines) += line.substr(1) + "\n";
            }
            t << "*NODELOAD\n" << nodeLines << "\n*FRAMELOAD\n" << frameLines << "\n*PLATELOAD\n\n";
            if (!preLines.empty()) t << "*PRETENSION\n" << preLines << "\n";
        }
        t << partial;
        return t.str();
    }

private:
    int m_nodeCount = 0;
};

/// Rectangular plate mesh of nx × ny quads over a × b; node (i, j) has number 1 + i + j·(nx + 1).
struct PlateMesh {
    // Counts of quads, not nodes, and they must be above zero because X, Y and Area divide by
    // them.
    int nx = 0, ny = 0;
    double a = 0, b = 0;
    int Node(int i, int j) const { return 1 + i + j * (nx + 1); }
    double X(int i) const { return a * i / nx; }
    double Y(int j) const { return b * j / ny; }
    /// Tributary area of node (i, j) (a quarter of each adjacent quad).
    double Area(int i, int j) const
    {
        // On a 12 × 12 mesh over 12 m × 12 m an inner node gets 1 m², an edge node 0.5 and a
        // corner 0.25; over all nodes the areas add up to a·b.
        double wx = (i == 0 || i == nx) ? 0.5 : 1.0;
        double wy = (j == 0 || j == ny) ? 0.5 : 1.0;
        return wx * wy * (a / nx) * (b / ny);
    }
};

// Needs a deck without nodes or plates: Node(i, j) assumes that numbering starts at 1 here, and
// the plates are numbered from 1 as well.
inline PlateMesh AddPlateMesh(Deck& d, int nx, int ny, double a, double b, double h, bool reversed = false)
{
    PlateMesh m{nx, ny, a, b};
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) d.AddNode(m.X(i), m.Y(j));
    int e = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            std::vector<int> n = {m.Node(i, j), m.Node(i + 1, j), m.Node(i + 1, j + 1), m.Node(i, j + 1)};
            // Keeps the first corner and runs round the other way, which flips the plate's normal:
            // 1,2,4,3 becomes 1,3,4,2.
            if (reversed) n = {n[0], n[3], n[2], n[1]};
            d.Plate(++e, n, h);
        }
    return m;
}

/// Folder for the files of one test.
inline std::filesystem::path TestFolder(const std::string& name)
{
    // The process id keeps test programs running at the same time apart; within one process,
    // reusing a name reuses the folder.
    std::filesystem::path p = veza_test::PrivateTemp() / ("fea-tests-" + std::to_string(::getpid())) / name;
    std::filesystem::create_directories(p);
    return p;
}

inline std::filesystem::path DataFile(const std::string& name)
{
    // Without the variable the path is relative, so the tests must then be started from the source
    // root.
    const char* src = std::getenv("VEZA_SOURCE_DIR");
    return std::filesystem::path(src ? src : ".") / "tests/platform/fea/data" / name;
}

/// Writes the deck to a file, parses it back and solves and recovers it.
inline std::unique_ptr<qelfea::FeaAnalysis> Solve(const std::string& text, const std::string& name, int mode = 1,
                                                  qelfea::FeaLog* logOut = nullptr)
{
    std::filesystem::path file = TestFolder(name) / (name + "_MID.dat");
    // The temporary stream closes at the end of this statement, so the text is on disk before Run
    // opens the file.
    std::ofstream(file, std::ios::binary) << text;
    auto a = std::make_unique<qelfea::FeaAnalysis>();
    qelfea::FeaLog log;
    bool ok = a->Run(file.string(), mode, log, nullptr) && a->Extract(log);
    // Copied before the check, so the caller gets the log of a failed run too.
    if (logOut) *logOut = log;
    if (!ok) {
        // Marks the test as failed without stopping it; the caller must check for null before
        // using the result.
        ADD_FAILURE() << name << ": " << log.FirstError();
        return nullptr;
    }
    return a;
}

inline std::unique_ptr<qelfea::FeaAnalysis> SolveFile(const std::filesystem::path& file, int mode = 1,
                                                      qelfea::FeaLog* logOut = nullptr)
{
    auto a = std::make_unique<qelfea::FeaAnalysis>();
    qelfea::FeaLog log;
    bool ok = a->Run(file.string(), mode, log, nullptr) && a->Extract(log);
    if (logOut) *logOut = log;
    if (!ok) {
        ADD_FAILURE() << file << ": " << log.FirstError();
        return nullptr;
    }
    return a;
}

/// Results of case id c at node / spring numbers.
inline std::array<double, 6> Disp(const qelfea::FeaAnalysis& a, int caseId, int node)
{
    std::array<double, 6> d{};
    // Fills six values, translations before rotations, so [2] is the vertical displacement.
    a.Case(a.CaseOfId(caseId)).NodeDisp(a.Model().nodeIndex.Find(node), d.data());
    return d;
}
inline const double* Values(const qelfea::FeaAnalysis& a, int caseId, int node)
{
    // Points into the results of a, five values per node, and is valid only while those live.
    return a.Case(a.CaseOfId(caseId)).nodeValues.data() + static_cast<size_t>(a.Model().nodeIndex.Find(node)) * 5;
}
inline double SpringForce(const qelfea::FeaAnalysis& a, int caseId, int spring)
{
    return a.Case(a.CaseOfId(caseId)).springForce[a.Model().springIndex.Find(spring)];
}
/// Sum of vertical spring forces and support reactions of a case (kN, upward).
inline double UpwardSupport(const qelfea::FeaAnalysis& a, int caseId)
{
    const qelfea::FeaCaseResults& r = a.Case(a.CaseOfId(caseId));
    double s = 0.0;
    for (size_t i = 0; i < a.Model().springs.size(); ++i)
        if (std::fabs(a.Model().springs[i].dir.z) > 0.5) s += r.springForce[i];
    // c.node is an index, not an input number; six reactions per node, the third vertical.
    for (const qelfea::FeaConstraint& c : a.Model().constraints) s += r.reactions[static_cast<size_t>(c.node) * 6 + 2];
    return s;
}
/// Sum of the vertical node loads of a case (kN, upward).
inline double AppliedVertical(const qelfea::FeaAnalysis& a, int caseId)
{
    int c = a.CaseOfId(caseId);
    double s = 0.0;
    a.Model().ForEachNodeLoad([&](int caseIndex, int64_t dof, double v) {
        // Node loads only: a case with frame loads needs its total worked out separately.
        if (caseIndex == c && dof % 6 == 2) s += v;
    });
    return s;
}

}  // namespace featest
