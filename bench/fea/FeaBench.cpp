// Benchmark of the engine: an n × n quad raft on node springs with column loads, surface loads
// and many load cases, written as keyword input, then read, factorised, solved and recovered.
// Usage: fea_bench [n] [cases] [folder] [--ccx] [--uplift] [--linear]   (defaults 200 30 /tmp/fea-bench)
//        fea_bench --input FILE [--linear] [--rounds R] [--dump X | --against X]: the engine on a
//        given input, R times, with a hash of every result (the same bits give the same hash); the
//        first run's solutions written to X, or compared with those in X (largest difference over
//        the largest value, the worst case); with --parse, R reads of the input alone.
// --linear: run mode 2 (every spring on its compression branch), the linear run of the same cases.
// --uplift: the soil springs take no tension (T=COMBINED, *NONL_CTRL) and the cases from the
// third on carry an uplift pressure, so part of the raft lifts off.
// With --ccx it also writes the same plate (one case) for CalculiX (S4 shells, SPRING1) and runs
// ccx when it is installed, and prints both times and the centre deflections.

#include "fea/FeaAnalysis.h"
#include "fea/FeaModel.h"
#include "fea/KeywordParser.h"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The inputs are in metres and kN, so deflections come out in metres and are multiplied by 1000
// for printing.
constexpr double kSpan = 40.0;     // m, raft size
constexpr double kThick = 0.8;     // m
constexpr double kE = 3.15e7;      // kN/m²
constexpr double kNu = 0.2;
constexpr double kSoil = 30000.0;  // kN/m³
constexpr double kDead = 45.0;     // kPa
constexpr double kColumn = 3000.0; // kN

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ru_maxrss is in KiB on Linux. It is the high-water mark of the whole process, so it also covers
// the input writing and the separate parse that come before the analysis.
double PeakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// A square grid of n × n plates of side h. The keyword input, the CalculiX input and the result
// lookup share its node numbers, so the same number means the same point in both programs.
struct Mesh {
    int n;
    double h;
    // Numbers start at 1 and run row by row: for n = 200, Node(200, 0) is 201, Node(0, 1) is 202
    // and the centre Node(100, 100) is 20201.
    int Node(int i, int j) const { return 1 + i + j * (n + 1); }
    // Tributary area of a node: h² inside, half of it on an edge and a quarter at a corner, so the
    // areas add up to the whole raft.
    double Area(int i, int j) const
    {
        double wx = (i == 0 || i == n) ? 0.5 : 1.0, wy = (j == 0 || j == n) ? 0.5 : 1.0;
        return wx * wy * h * h;
    }
};

/// Columns on a 8 m grid: load factor per case varies so the cases differ.
bool IsColumn(const Mesh& m, int i, int j)
{
    // Nodes per 8 m. For n = 200 this is 40, with columns at i = 20, 60, 100, 140 and 180, 25 in
    // total. For n = 1 or 2 the rounding gives 0, and the lower bound of 1 prevents a modulo by
    // zero.
    int step = std::max(1, static_cast<int>(std::lround(8.0 / m.h)));
    return i % step == step / 2 && j % step == step / 2;
}

long WriteInput(const std::string& path, const Mesh& m, int cases, bool uplift)
{
    // Binary mode leaves the explicit CR LF line ends as written. The function returns −1 when the
    // file cannot be opened.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return -1;
    long lines = 0;
    // Counts calls rather than line ends, so a header block passed as one string adds one.
    auto put = [&](const char* s) {
        std::fputs(s, f);
        ++lines;
    };
    char b[256];
    put("*VERSION\r\n");
    put("VERSION=1.5\r\n\r\n");
    put("*STRUCTURE\r\nT=BASE IMAS=0 GRAV=9.806 K=1.0E20\r\n\r\n*ANALYSIS CONV=1\r\n\r\n*DEBUG\r\n*EXTRA-PARAM\r\nP=EXPORT_VTK V=1\r\n\r\n");
    std::snprintf(b, sizeof b, "*MATERIAL\r\n1 P=%8.4E,%8.4E,%8.4E,%8.4E,%8.4E\r\n\r\n", kE, kNu, 25.0, 0.0, 0.0);
    put(b);
    put("*STORY\r\n1 TWR=1 L=1 T=1 Elev=0\r\n\r\n");
    if (uplift) put("*NONL_CTRL T=1 STEPS=1 ITER=30 ON=0,0,0 ERR=1.000000e-03,1.000000e-03,1.000000e-03 SAVE=0\r\n\r\n");
    put("*STATIC_LDCASE\r\n");
    for (int c = 1; c <= cases; ++c) {
        // Case 1 is Dead, case 2 Live, and later ones take names such as User10003.
        std::snprintf(b, sizeof b, "%d T=%s C=%.3lf,%.3lf,%.3lf\r\n", c, c == 1 ? "Dead" : c == 2 ? "Live" : ("User" + std::to_string(10000 + c)).c_str(), 0.0, 0.0, 0.0);
        put(b);
    }
    put("\r\n*EIGEN_CTRL\r\nF=0 TYPE=0 ERROR=0.001\r\n\r\n*NODE\r\n");
    for (int j = 0; j <= m.n; ++j)
        for (int i = 0; i <= m.n; ++i) {
            std::snprintf(b, sizeof b, "%d C=%.6f,%.6f,%.6f M= 1.0,1.0,1.0,0.0,0.0,0.0 L=1 TWR=1\r\n", m.Node(i, j), i * m.h, j * m.h, 0.0);
            put(b);
        }
    put("\r\n*MEMBER\r\n\r\n*CONSTRAINT\r\n\r\n*SPRING\r\n");
    for (int j = 0; j <= m.n; ++j)
        for (int i = 0; i <= m.n; ++i) {
            // One spring per node, numbered like its node. For n = 200 the stiffness is 30000 ·
            // 0.04 = 1200 kN/m inside, 600 on an edge and 300 at a corner. With uplift a zero
            // stiffness precedes it for the branch that carries no tension.
            int n = m.Node(i, j);
            if (uplift)
                std::snprintf(b, sizeof b, "%d T=COMBINED N=%d,0 K=%.6f,%.6f DIR=0,0,-1 G=1 L=1 TWR=1\r\n", n, n, 0.0,
                              kSoil * m.Area(i, j));
            else
                std::snprintf(b, sizeof b, "%d T=0 N=%d,0 K=%.6f DIR=0,0,1 G=1 L=1 TWR=1\r\n", n, n, kSoil * m.Area(i, j));
            put(b);
        }
    put("\r\n*FRAME\r\n\r\n*PLANAR\r\n");
    int e = 0;
    for (int j = 0; j < m.n; ++j)
        for (int i = 0; i < m.n; ++i) {
            // Corners go round the plate, and plate numbers start at 1.
            std::snprintf(b, sizeof b, "%d T=PLATE N=%d,%d,%d,%d M=1 H=%lf L=1 TWR=1\r\n", ++e, m.Node(i, j), m.Node(i + 1, j),
                          m.Node(i + 1, j + 1), m.Node(i, j + 1), kThick);
            put(b);
        }
    put("\r\n");
    for (int c = 1; c <= cases; ++c) {
        std::snprintf(b, sizeof b, "*USE-STLD LCID=%d\r\n*NODELOAD\r\n", c);
        put(b);
        // Column loads fall as 1/c, so case 4 carries 750 kN per column. With uplift, the odd
        // cases from 3 on keep the full 3000 kN.
        const double factor = (uplift && c >= 3 && c % 2 == 1) ? 1.0 : 1.0 / c;
        for (int j = 0; j <= m.n; ++j)
            for (int i = 0; i <= m.n; ++i)
                if (IsColumn(m, i, j)) {
                    // Every third case also gets a moment at the columns: in case 3 this is 50
                    // with uplift and 16.667 without.
                    double mx = (c % 3 == 0) ? 50.0 * factor : 0.0;
                    std::snprintf(b, sizeof b, "%d F=0.0,0.0,%.3lf,%.3lf,%.3lf,0.0\r\n", m.Node(i, j), -kColumn * factor, mx, 0.0);
                    put(b);
                }
        if (c <= 2 || (uplift && c % 2 == 1)) {  // surface loads: one line per plate node, as the writers do
            // A quarter of the plate's load for each corner, negative downwards. For n = 200, case
            // 1 gives −45 · 0.04 / 4 = −0.45 kN and case 2 gives −0.1; uplift case 3 gives +0.315,
            // which pushes the raft up.
            const double p = -(c == 1 ? kDead : c == 2 ? 10.0 : -(30.0 + 0.5 * c)) * m.h * m.h / 4.0;
            for (int j = 0; j < m.n; ++j)
                for (int i = 0; i < m.n; ++i)
                    for (int k = 0; k < 4; ++k) {
                        // A node shared by four plates appears on four lines, whose loads have to
                        // be added by the reader. For n = 200 one such case has 160,000 lines.
                        int node = k == 0 ? m.Node(i, j) : k == 1 ? m.Node(i + 1, j) : k == 2 ? m.Node(i + 1, j + 1) : m.Node(i, j + 1);
                        std::snprintf(b, sizeof b, "%d F=0.0,0.0,%.3lf,%.3lf,%.3lf,0.0\r\n", node, p, 0.0, 0.0);
                        put(b);
                    }
        }
        put("\r\n*FRAMELOAD\r\n\r\n*PLATELOAD\r\n\r\n");
    }
    std::fclose(f);
    return lines;
}

/// The dead case for CalculiX: S4 shells, grounded springs (SPRING1, dof 3), in-plane dofs held.
bool WriteCcx(const std::string& path, const Mesh& m)
{
    // Writes the same geometry, stiffness and case 1 loads as WriteInput, so the two centre
    // deflections can be compared.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "*NODE, NSET=NALL\n");
    for (int j = 0; j <= m.n; ++j)
        for (int i = 0; i <= m.n; ++i) std::fprintf(f, "%d, %.6f, %.6f, 0.0\n", m.Node(i, j), i * m.h, j * m.h);
    std::fprintf(f, "*ELEMENT, TYPE=S4, ELSET=EPLATE\n");
    int e = 0;
    for (int j = 0; j < m.n; ++j)
        for (int i = 0; i < m.n; ++i)
            std::fprintf(f, "%d, %d, %d, %d, %d\n", ++e, m.Node(i, j), m.Node(i + 1, j), m.Node(i + 1, j + 1), m.Node(i, j + 1));
    // Springs by tributary area: interior 1, edge 1/2, corner 1/4.
    const char* sets[3] = {"SPRI", "SPRE", "SPRC"};
    // A spring set has a single stiffness, so nodes are sorted by the number of raft edges they
    // lie on: 0 inside, 1 on an edge, 2 at a corner.
    std::vector<int> kind[3];
    for (int j = 0; j <= m.n; ++j)
        for (int i = 0; i <= m.n; ++i) {
            int edges = (i == 0 || i == m.n) + (j == 0 || j == m.n);
            kind[edges].push_back(m.Node(i, j));
        }
    // Springs and plates share one element numbering, so the springs continue after the last
    // plate: from 40001 for n = 200.
    int s = e;
    for (int k = 0; k < 3; ++k) {
        std::fprintf(f, "*ELEMENT, TYPE=SPRING1, ELSET=%s\n", sets[k]);
        for (int node : kind[k]) std::fprintf(f, "%d, %d\n", ++s, node);
        // The shift divides by 1, 2 or 4 for k = 0, 1, 2, which gives the same stiffnesses as Area
        // does in WriteInput.
        std::fprintf(f, "*SPRING, ELSET=%s\n3\n%.6f\n", sets[k], kSoil * m.h * m.h / (1 << k));
    }
    std::fprintf(f, "*MATERIAL, NAME=C30\n*ELASTIC\n%.6E, %.3f\n", kE, kNu);
    std::fprintf(f, "*SHELL SECTION, ELSET=EPLATE, MATERIAL=C30\n%.4f\n", kThick);
    // The springs act in direction 3 alone; without holding directions 1 and 2 the plate could
    // slide freely in its plane.
    std::fprintf(f, "*BOUNDARY\nNALL, 1, 2\n");
    std::fprintf(f, "*STEP\n*STATIC\n*CLOAD\n");
    // Node totals of case 1: columns and the surface load.
    for (int j = 0; j <= m.n; ++j)
        for (int i = 0; i <= m.n; ++i) {
            // One total per node in place of a line per plate corner: for n = 200 an interior node
            // gets −1.8 kN, the sum of four times −0.45.
            double fz = -kDead * m.Area(i, j);
            if (IsColumn(m, i, j)) fz -= kColumn;
            std::fprintf(f, "%d, 3, %.6f\n", m.Node(i, j), fz);
        }
    // With OUTPUT=2D the results refer to the shell's own nodes, which lets ReadCcxDisp search by
    // the Mesh node number.
    std::fprintf(f, "*NODE FILE, OUTPUT=2D\nU\n*END STEP\n");
    std::fclose(f);
    return true;
}

/// Vertical displacement of one node from the ccx result file (.frd, "DISP" block).
bool ReadCcxDisp(const std::string& frd, int node, double& w)
{
    std::FILE* f = std::fopen(frd.c_str(), "r");
    if (!f) return false;
    char line[512];
    bool inDisp = false;
    while (std::fgets(line, sizeof line, f)) {
        // Lines starting with -1 also occur in earlier blocks such as the node coordinates, so
        // they are ignored until the DISP header has been seen. A -3 line ends the block, and a
        // node not found by then gives false.
        if (std::strstr(line, "DISP")) inDisp = true;
        else if (inDisp && std::strncmp(line, " -3", 3) == 0) break;
        else if (inDisp && std::strncmp(line, " -1", 3) == 0) {
            // Fields have fixed widths and may touch without a blank, so they are cut by column: 3
            // characters of key, 10 of node number, then 12 per value. The third value, from
            // column 37, is the vertical one.
            int id = std::atoi(std::string(line + 3, 10).c_str());
            if (id == node) {
                w = std::atof(std::string(line + 37, 12).c_str());
                std::fclose(f);
                return true;
            }
        }
    }
    std::fclose(f);
    return false;
}

// FNV-1a over the bytes of every case's solution and recovered results.
uint64_t ResultHash(const qelfea::FeaAnalysis& a, int part)
{
    // Part 0 hashes the solutions, parts 1 to 6 the recovered vectors in the order listed below,
    // so a changed hash tells which result moved. Since bits are hashed, 0.0 and −0.0 count as
    // different.
    uint64_t h = 1469598103934665603ull;
    auto add = [&](const void* p, size_t bytes) {
        const unsigned char* c = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < bytes; ++i) h = (h ^ c[i]) * 1099511628211ull;
    };
    for (size_t c = 0; c < a.Model().cases.size(); ++c) {
        const qelfea::FeaCaseResults& r = a.Case(static_cast<int>(c));
        if (part == 0) add(r.x.data(), r.x.size() * sizeof(double));
        int k = 0;
        // The position in this list is the part number; a seventh vector would also need the loop
        // bound in RunInput raised.
        for (const std::vector<double>* v : {&r.nodeValues, &r.springForce, &r.frameForces, &r.frameReaction, &r.reactions, &r.intLine})
            if (++k == part) add(v->data(), v->size() * sizeof(double));
    }
    return h;
}

/// Every case's solution written to path (doubles, case after case), or, with against, compared
/// with the one there: per case max |x - x₀| / max |x₀| printed.
bool DumpOrCompare(const qelfea::FeaAnalysis& a, const std::string& path, bool against)
{
    // The file holds bare doubles without counts or a header, so a comparison needs the same cases
    // and equations in the same order as the run that wrote it.
    std::FILE* f = std::fopen(path.c_str(), against ? "rb" : "wb");
    if (!f) return false;
    double worst = 0.0;
    for (size_t c = 0; c < a.Model().cases.size(); ++c) {
        const std::vector<double>& x = a.Case(static_cast<int>(c)).x;
        if (!against) {
            std::fwrite(x.data(), sizeof(double), x.size(), f);
            continue;
        }
        std::vector<double> x0(x.size());
        // Fewer doubles than this case needs makes the comparison fail instead of using a partial
        // one.
        if (std::fread(x0.data(), sizeof(double), x0.size(), f) != x0.size()) {
            std::fclose(f);
            return false;
        }
        double d = 0.0, big = 0.0;
        for (size_t i = 0; i < x.size(); ++i) {
            d = std::max(d, std::fabs(x[i] - x0[i]));
            big = std::max(big, std::fabs(x0[i]));
        }
        // Relative to the largest stored value of the case; when that is zero the plain difference
        // is used, which avoids dividing by zero. A difference of 1e-9 against a largest value of
        // 0.01 counts as 1e-7.
        worst = std::max(worst, big > 0.0 ? d / big : d);
    }
    if (against) std::printf("solutions differ by %.3g of the largest (worst case)\n", worst);
    std::fclose(f);
    return true;
}

// One of the two loops runs, chosen by parseOnly. Each round builds its model or analysis afresh,
// so no object of an earlier round is reused.
int RunInput(const std::string& input, bool linear, int rounds, const char* dump, const char* against, bool parseOnly)
{
    for (int k = 0; parseOnly && k < rounds; ++k) {
        qelfea::FeaModel model;
        const double t0 = Now();
        qelfea::ParseKeywordFile(input, model);
        std::printf("parse %.4f s: %zu nodes, %zu springs, %zu plates, %zu node loads\n", Now() - t0, model.nodes.size(),
                    model.springs.size(), model.plates.size(), model.nodeLoads.size());
    }
    for (int k = 0; !parseOnly && k < rounds; ++k) {
        qelfea::FeaAnalysis a;
        qelfea::FeaLog log;
        const double t0 = Now();
        // Extraction is skipped when the run fails, and the log then supplies the message.
        const bool ok = a.Run(input, linear ? 2 : 1, log, nullptr) && a.Extract(log);
        // Taken before the hashing and the file comparison, so neither counts as engine time.
        const double total = Now() - t0;
        if (!ok) {
            std::printf("failed: %s\n", log.FirstError().c_str());
            return 1;
        }
        const qelfea::FeaTimings& t = a.Timings();
        std::printf("parse %.3f  assemble %.3f  factor %.3f  solve %.3f  nonlinear %.3f  recover %.3f  total %.3f s  hash",
                    t.parse, t.assemble, t.factor, t.solve, t.nonlinear, t.recover, total);
        for (int part = 0; part <= 6; ++part) std::printf(" %016llx", static_cast<unsigned long long>(ResultHash(a, part)));
        std::printf("\n");
        // Done in the first round alone; when both a dump and a comparison file are given, the
        // dump wins.
        if ((dump || against) && k == 0 && !DumpOrCompare(a, dump ? dump : against, !dump)) {
            std::printf("cannot %s %s\n", dump ? "write" : "compare with", dump ? dump : against);
            return 1;
        }
    }
    return 0;
}

constexpr const char* kUsage =
    "usage: fea_bench [n] [cases] [folder] [--ccx] [--uplift] [--linear]   (n 1..4000, cases >= 1)\n"
    "       fea_bench --input FILE [--linear] [--rounds R] [--dump X | --against X | --parse]\n";

/// A whole-string count in [low, high], or -1.
long CountArg(const char* s, long low, long high)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    // Rejects empty text (end == s), trailing characters as in 12x, overflow (errno) and values
    // out of range. Since −1 marks the failure, low must not be negative.
    if (end == s || *end != '\0' || errno != 0 || v < low || v > high) return -1;
    return v;
}

/// s in single quotes for the shell, its own quotes escaped.
std::string ShellQuoted(const std::string& s)
{
    // Nothing can be escaped inside single quotes, so a quote in the text closes the string, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

int Main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    // Stops one short of the end, so --input counts only when a value follows it. This mode is
    // looked for before the positional arguments and takes over the whole command line.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--input") != 0) continue;
        bool linear = false, parseOnly = false;
        int rounds = 1;
        const char* dump = nullptr;
        const char* against = nullptr;
        // Starts again from the first argument, so options work on either side of --input.
        for (int j = 1; j < argc; ++j) {
            if (std::strcmp(argv[j], "--dump") == 0 && j + 1 < argc) dump = argv[j + 1];
            if (std::strcmp(argv[j], "--against") == 0 && j + 1 < argc) against = argv[j + 1];
            if (std::strcmp(argv[j], "--linear") == 0) linear = true;
            if (std::strcmp(argv[j], "--parse") == 0) parseOnly = true;
            // Text that is not a number gives 0 from atoi and is raised to 1 round.
            if (std::strcmp(argv[j], "--rounds") == 0 && j + 1 < argc) rounds = std::max(1, std::atoi(argv[j + 1]));
        }
        return RunInput(argv[i + 1], linear, rounds, dump, against, parseOnly);
    }

    int n = 200, cases = 30;
    std::string folder = "/tmp/fea-bench";
    bool ccx = false, uplift = false, linear = false;
    // Counts the plain arguments taken so far: the first is n, the second cases, and a later one
    // the folder. Options may stand between them.
    int pos = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ccx") == 0) ccx = true;
        else if (std::strcmp(argv[i], "--uplift") == 0) uplift = true;
        else if (std::strcmp(argv[i], "--linear") == 0) linear = true;
        else if (argv[i][0] == '-' && pos < 2) {
            // A negative number in the place of n or cases also starts with a dash and ends here.
            std::fprintf(stderr, "fea_bench: unknown option %s\n%s", argv[i], kUsage);
            return 2;
        } else if (pos == 0) n = static_cast<int>(CountArg(argv[i], 1, 4000)), ++pos;
        else if (pos == 1) cases = static_cast<int>(CountArg(argv[i], 1, 100000)), ++pos;
        else folder = argv[i];
    }
    // Catches the −1 of CountArg before n is used as a divisor and a grid size.
    if (n < 0 || cases < 0) {
        std::fprintf(stderr, "fea_bench: n and cases must be whole numbers in range\n%s", kUsage);
        return 2;
    }
    std::filesystem::create_directories(folder);
    // The raft stays 40 m wide whatever n is; more plates only make them smaller, 0.2 m for n =
    // 200.
    Mesh m{n, kSpan / n};
    const std::string input = folder + "/PLATE_MID.dat";
    double t0 = Now();
    long lines = WriteInput(input, m, cases, uplift);
    std::printf("mesh %d x %d: %d nodes, %d plates, %d cases, %ld input lines (written in %.2f s)\n", n, n, (n + 1) * (n + 1),
                n * n, cases, lines, Now() - t0);

    {   // parse rate alone
        // The block frees this model before the analysis, which reads the file again by itself.
        qelfea::FeaModel model;
        t0 = Now();
        qelfea::ParseKeywordFile(input, model);
        double t = Now() - t0;
        std::printf("parse only: %.3f s, %.2f million lines/s\n", t, lines / t / 1e6);
    }
    qelfea::FeaAnalysis a;
    qelfea::FeaLog log;
    t0 = Now();
    bool ok = a.Run(input, linear ? 2 : 1, log, nullptr) && a.Extract(log);
    double total = Now() - t0;
    if (!ok) {
        std::printf("failed: %s\n", log.FirstError().c_str());
        return 1;
    }
    const qelfea::FeaTimings& t = a.Timings();
    std::printf("equations %lld\n", static_cast<long long>(a.EquationCount()));
    std::printf("parse %.3f  assemble %.3f  factor %.3f  solve %.3f  nonlinear %.3f  recover %.3f  total %.3f s, peak %.0f MiB\n",
                t.parse, t.assemble, t.factor, t.solve, t.nonlinear, t.recover, total, PeakMiB());
    for (const std::string& l : log.Lines())
        if (l.rfind("factor", 0) == 0 || l.rfind("times", 0) == 0 || l.rfind("spring", 0) == 0 ||
            l.rfind("warning", 0) == 0)
            std::printf("  %s\n", l.c_str());
    if (uplift) {
        int lifted = 0;
        // Case 3 is the first with uplift pressure; with fewer cases the last one is shown. The
        // case id must be turned into an index before the lookup.
        const qelfea::FeaCaseResults& r3 = a.Case(a.CaseOfId(std::min(cases, 3)));
        // The exact comparison with zero works because the branch of a lifted spring has zero
        // stiffness.
        for (double f : r3.springForce) lifted += f == 0.0;
        std::printf("case %d: %d of %zu springs lifted off\n", std::min(cases, 3), lifted, r3.springForce.size());
    }
    // For an odd n no node lies at the middle, and integer division picks the one just before it.
    const int centre = m.Node(n / 2, n / 2);
    const int ci = a.CaseOfId(1);
    double dCentre[6];
    // Six values per node are returned; index 2 is the vertical displacement, which is negative
    // when the raft sinks.
    a.Case(ci).NodeDisp(a.Model().nodeIndex.Find(centre), dCentre);
    const double wOurs = dCentre[2];
    std::printf("case 1 centre deflection %.6f mm\n", wOurs * 1000.0);

    if (ccx) {
        const std::string inp = folder + "/plate_ccx";
        WriteCcx(inp + ".inp", m);
        // The comparison is optional: a missing or failing ccx is reported but still returns 0,
        // since the engine's own run has succeeded by then.
        if (std::system("command -v ccx > /dev/null 2>&1") != 0) {
            std::printf("ccx not installed; comparison skipped\n");
            return 0;
        }
        t0 = Now();
        // ccx takes the job name without its extension and puts its results in the working
        // directory, hence the cd. It is held to one thread, and its output goes to the log named
        // in the failure message.
        std::string cmd = "cd " + ShellQuoted(folder) + " && OMP_NUM_THREADS=1 ccx plate_ccx > ccx.log 2>&1";
        int rc = std::system(cmd.c_str());
        double tc = Now() - t0;
        double wCcx = 0.0;
        if (rc != 0 || !ReadCcxDisp(inp + ".frd", centre, wCcx)) {
            std::printf("ccx failed (see %s/ccx.log)\n", folder.c_str());
            return 0;
        }
        std::printf("ccx: one case in %.2f s, centre deflection %.6f mm; difference %.3f %%\n", tc, wCcx * 1000.0,
                    100.0 * (wOurs - wCcx) / wCcx);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // An exception from the parser, the engine or the file system becomes a message and exit code
    // 1 instead of ending the program abruptly.
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fea_bench: %s\n", e.what());
        return 1;
    }
}
