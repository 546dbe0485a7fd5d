// Figures of a large raft mesh: a 100 m x 60 m raft (600 mm, bottom -1.6 m) with four openings of
// 4 m x 3 m, two thickened areas of 10 m x 10 m and 10 m x 6 m (400 mm more), a 3 m x 3 m pit, walls on
// every line of a 6 m grid over a 30 m x 24 m block and 200 columns (the other 140 nodes of the 6 m grid
// and 60 bay centres), meshed through NewGrid at 1000 and 500 mm. Per mesh size it prints the plates, their
// area, plates per second, the share of quadrilaterals, the worst and the mean smallest corner angle, the
// share of plates whose smallest angle is below 30 degrees, the largest aspect ratio (longest over
// shortest side), the seconds, the plates centred in an opening and the edges on more than two plates.
// When a `gmsh` program is on the PATH, the same outline (openings as holes; walls, area and pit
// boundaries as embedded lines; columns as embedded points) goes through it with quadrilateral
// recombination and its figures follow (its time includes starting the program).
// Usage: large_raft_figures   (templates from <program folder>/qeljc)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchTemp.h"
#include "MeshPlates.h"
#include "NewGrid.h"
#include "dao/zorDAODatabase.h"
#include "examples/ModelDbBuilder.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;
using fixtures::Point2;
using meshbench::Plate;
using meshbench::ReadPlates;

namespace {

// Plan coordinates and lengths in this program are in millimetres; only the bottom levels handed
// to the model builder are in metres.
constexpr double kSpan = 6000;
constexpr int kNx = 17, kNy = 10;  // grid nodes 0..96 m by 0..54 m

struct Rect {
    double x0, y0, x1, y1;
    // The bounds are strict, so a point exactly on an edge counts as outside.
    bool Holds(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
    std::vector<Point2> Ring() const { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
};

const Rect kRaft{-2000, -2000, 98000, 58000};
// None of these rectangles holds a node of the 6 m grid: the first spans x 40000 to 44000 around
// the grid line at 42000, but its y range of 8000 to 11000 stops short of 12000. MakeLayout relies
// on this, because it does not test grid nodes against the openings.
const Rect kOpenings[4] = {{40000, 8000, 44000, 11000}, {64000, 14000, 68000, 17000}, {76000, 38000, 80000, 41000},
                           {10000, 44000, 14000, 47000}};
const Rect kThickened[2] = {{49000, 25000, 59000, 35000}, {83000, 2000, 93000, 8000}};
const Rect kPit{34000, 44000, 37000, 47000};
const Rect kWallBlock{0, 0, 30000, 24000};  // walls on every grid line inside, borders included

// Both BuildModel and WriteGeo read this one layout, so the two meshers get the same columns and
// walls. Each wall is a single grid span, stored as its two ends.
struct Layout {
    std::vector<Point2> columns;
    std::vector<std::pair<Point2, Point2>> walls;
};

// Unlike Rect::Holds, the borders are included, because walls run along them and their nodes must
// not get columns as well.
bool InWallBlock(double x, double y) {
    return x >= kWallBlock.x0 && x <= kWallBlock.x1 && y >= kWallBlock.y0 && y <= kWallBlock.y1;
}

// Grid nodes outside the wall block come first: 17 x 10 = 170 less the block's 6 x 5 = 30 gives
// 140 columns. Bay centres then make up the number to 200.
Layout MakeLayout() {
    Layout l;
    for (int j = 0; j < kNy; ++j)
        for (int i = 0; i < kNx; ++i)
            if (!InWallBlock(i * kSpan, j * kSpan)) l.columns.push_back({i * kSpan, j * kSpan});
    // Bays are filled from the top row down until 200 columns exist. Rows 8, 7 and 6 give 16 each
    // and row 5 the last 12. The size test stands in both loops so that the count stops exactly at
    // 200, even in the middle of a row.
    for (int j = kNy - 2; j >= 0 && l.columns.size() < 200; --j)
        for (int i = 0; i < kNx - 1 && l.columns.size() < 200; ++i) {
            const double x = i * kSpan + kSpan / 2, y = j * kSpan + kSpan / 2;
            bool free = !InWallBlock(x, y) && !kPit.Holds(x, y);
            for (const Rect& o : kOpenings) free = free && !o.Holds(x, y);
            if (free) l.columns.push_back({x, y});
        }
    // Each grid line is cut into segments of one span: 5 lines of 5 segments here and 6 lines of 4
    // below, 49 in all. The along-line loops use < because each step adds the segment that starts
    // there, while the across-line loops use <= to include the far border.
    for (double y = kWallBlock.y0; y <= kWallBlock.y1; y += kSpan)
        for (double x = kWallBlock.x0; x < kWallBlock.x1; x += kSpan) l.walls.push_back({{x, y}, {x + kSpan, y}});
    for (double x = kWallBlock.x0; x <= kWallBlock.x1; x += kSpan)
        for (double y = kWallBlock.y0; y < kWallBlock.y1; y += kSpan) l.walls.push_back({{x, y}, {x, y + kSpan}});
    return l;
}

// Writes the layout into a new model database made from the template; false as soon as creating,
// finishing or updating it fails.
bool BuildModel(const std::wstring& templ, const std::wstring& path, const Layout& l) {
    fixtures::ModelDbBuilder b;
    if (!b.Create(templ, path)) return false;
    std::map<std::pair<long, long>, int> nodes;
    // Returns one node number per position, compared after rounding to whole millimetres. Walls
    // that meet therefore share a node: the 98 ends of the 49 segments come down to 30 nodes.
    auto node = [&](const Point2& p) {
        const auto key = std::make_pair(std::lround(p.x), std::lround(p.y));
        auto it = nodes.find(key);
        if (it != nodes.end()) return it->second;
        const int n = b.AddNode(p.x, p.y);
        nodes.emplace(key, n);
        return n;
    };
    const int columnDef = b.AddColumnDef(600, 600);
    for (const Point2& c : l.columns) b.AddColumn(node(c), columnDef);
    const int wallDef = b.AddWallDef(300);
    for (const auto& [a, c] : l.walls) b.AddWall(b.AddGridLine(node(a), node(c), 0), wallDef);
    const int raft = b.AddRaft(600, -1.6, kRaft.Ring());
    // An opening is a region of thickness 0 at the raft's own bottom level.
    for (const Rect& o : kOpenings) b.AddRaftRegion(raft, 1, 0, -1.6, o.Ring());
    // The level follows from the extra thickness: 400 mm below the raft's bottom at -1.6 m is -2.0
    // m.
    for (const Rect& t : kThickened) b.AddRaftRegion(raft, 1, 400, -2.0, t.Ring());
    b.AddRaftRegion(raft, 3, 900, -3.5, kPit.Ring());
    if (!b.Finish()) return false;
    // A pit is meshed with the thickness of its bottom slab, which the builder leaves at 0.
    zorDAODatabase db;
    if (!db.Open(path.c_str(), L"", L"")) return false;
    // The value repeats the 900 given to the pit region above, so the two have to be changed
    // together. The result is kept in a variable so that the database is closed whether or not the
    // update succeeds.
    const bool ok = db.Execute(L"UPDATE RaftSlab SET lBotH = 900 WHERE nCeng = 3");
    db.Close();
    return ok;
}

// Serves both meshers, so it relies on nothing but corner coordinates; shared corners and edges
// are recovered from the positions.
void PrintFigures(const char* mesher, int h, const std::vector<Plate>& els, double seconds) {
    double area = 0, worst = 360, sumSmallest = 0, aspect = 0;
    int quads = 0, below30 = 0, inOpening = 0, overUsed = 0;
    std::map<std::pair<long, long>, int> ids;
    std::map<std::pair<int, int>, int> use;
    // Numbers corners by rounded position in order of first appearance. The map's size is taken
    // before the insertion, so the first corner gets 0, and a known position keeps its earlier
    // number.
    auto id = [&](double x, double y) {
        return ids.emplace(std::make_pair(std::lround(x), std::lround(y)), static_cast<int>(ids.size())).first->second;
    };
    for (const Plate& e : els) {
        const size_t n = e.x.size();
        double a = 0, smallest = 360, shortest = 1e300, longest = 0, cx = 0, cy = 0;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            a += e.x[i] * e.y[j] - e.x[j] * e.y[i];
            // The mean of the corners stands for the plate's centre in the opening test below.
            cx += e.x[i] / static_cast<double>(n);
            cy += e.y[i] / static_cast<double>(n);
            // The smaller number goes first, so an edge walked 7 to 3 by one plate and 3 to 7 by
            // its neighbour is one entry. Comparing with 3 counts the edge once, when its third
            // plate arrives; a fourth adds nothing. std::minmax returns references to temporaries
            // here, so its result must become the map's key within this expression and not be kept
            // with auto.
            if (++use[std::minmax(id(e.x[i], e.y[i]), id(e.x[j], e.y[j]))] == 3) ++overUsed;
        }
        for (const Rect& o : kOpenings) inOpening += o.Holds(cx, cy);
        // The shoelace sum is twice the signed area, negative for clockwise corners. Its sign
        // turns the cross product below, so that interior angles come out the same for either
        // direction.
        const double sense = a >= 0 ? 1 : -1;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n, k = (i + n - 1) % n;
            const double ux = e.x[j] - e.x[i], uy = e.y[j] - e.y[i], vx = e.x[k] - e.x[i], vy = e.y[k] - e.y[i];
            // In a counter-clockwise square, u = (1, 0) and v = (0, 1) give atan2(1, 0) = 90
            // degrees. At a re-entrant corner the cross product is negative, and -90 becomes 270
            // on the next line.
            double ang = std::atan2(sense * (ux * vy - uy * vx), ux * vx + uy * vy) * 180 / 3.14159265358979323846;
            if (ang < 0) ang += 360;
            smallest = std::min(smallest, ang);
            const double len = std::hypot(ux, uy);
            shortest = std::min(shortest, len);
            longest = std::max(longest, len);
        }
        area += std::fabs(a) / 2;
        quads += n == 4;
        worst = std::min(worst, smallest);
        sumSmallest += smallest;
        below30 += smallest < 30;
        // A plate with two coinciding corners has a zero side and is left out of the aspect ratio,
        // which would otherwise be infinite.
        if (shortest > 0) aspect = std::max(aspect, longest / shortest);
    }
    // At least 1, so an empty mesh prints zero shares instead of dividing by zero; its worst angle
    // then shows the starting value of 360.
    const double count = static_cast<double>(std::max<size_t>(els.size(), 1));
    std::printf("%-8s %5d %7zu %10.3f %9.0f %6.3f %6.1f %6.1f %7.3f %6.2f %7.2f %4d %4d\n", mesher, h, els.size(),
                area / 1e6, static_cast<double>(els.size()) / std::max(seconds, 1e-9), quads / count, worst,
                sumSmallest / count, below30 / count, aspect, seconds, inOpening, overUsed);
}

// The same outline as a geometry file of the outside mesher.
void WriteGeo(const fs::path& file, const Layout& l, int h) {
    // The stream closes when the function returns, so the file is complete before main starts gmsh
    // on it.
    std::ofstream g(file);
    int point = 0, line = 0;
    g << "lc = " << h << ";\n";
    auto addPoint = [&](double x, double y) {
        // The stream's default six significant digits hold these coordinates exactly, as they are
        // whole millimetres below 100000.
        g << "Point(" << ++point << ") = {" << x << ", " << y << ", 0, lc};\n";
        return point;
    };
    auto addRing = [&](const Rect& r) {
        std::vector<int> p, c;
        for (const Point2& q : r.Ring()) p.push_back(addPoint(q.x, q.y));
        for (size_t i = 0; i < 4; ++i) {
            g << "Line(" << ++line << ") = {" << p[i] << ", " << p[(i + 1) % 4] << "};\n";
            c.push_back(line);
        }
        return c;
    };
    std::vector<int> loops;
    auto addLoop = [&](const std::vector<int>& c) {
        g << "Curve Loop(" << ++line << ") = {" << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3] << "};\n";
        loops.push_back(line);
    };
    // The raft's ring has to come first: in a plane surface the first loop is the outer boundary
    // and the later ones are holes.
    addLoop(addRing(kRaft));
    for (const Rect& o : kOpenings) addLoop(addRing(o));
    std::vector<int> inner;
    for (const Rect& t : kThickened)
        for (int c : addRing(t)) inner.push_back(c);
    for (int c : addRing(kPit)) inner.push_back(c);
    std::map<std::pair<long, long>, int> nodes;
    // Shares points between walls and columns as BuildModel does with nodes. Ring corners are
    // written directly by addPoint and are not in this map.
    auto node = [&](const Point2& p) {
        const auto key = std::make_pair(std::lround(p.x), std::lround(p.y));
        auto it = nodes.find(key);
        if (it != nodes.end()) return it->second;
        const int n = addPoint(p.x, p.y);
        nodes.emplace(key, n);
        return n;
    };
    for (const auto& [a, c] : l.walls) {
        // Both ends are looked up before the line is begun, since node may itself write a Point
        // statement, which would otherwise land in the middle of the Line statement.
        const int pa = node(a), pc = node(c);
        g << "Line(" << ++line << ") = {" << pa << ", " << pc << "};\n";
        inner.push_back(line);
    }
    std::vector<int> free;
    for (const Point2& c : l.columns) {
        // Only a column that adds a new point is embedded by itself; one at a wall's end would
        // already belong to an embedded line.
        const size_t before = nodes.size();
        const int p = node(c);
        if (nodes.size() > before) free.push_back(p);
    }
    g << "Plane Surface(1) = {";
    for (size_t i = 0; i < loops.size(); ++i) g << (i ? ", " : "") << loops[i];
    g << "};\n";
    g << "Curve{";
    for (size_t i = 0; i < inner.size(); ++i) g << (i ? ", " : "") << inner[i];
    g << "} In Surface{1};\n";
    g << "Point{";
    for (size_t i = 0; i < free.size(); ++i) g << (i ? ", " : "") << free[i];
    g << "} In Surface{1};\n";
    // Frontal-Delaunay triangles recombined into quadrilaterals (the quadrilateral variant, algorithm 8,
    // crashes on any surface in the packaged 4.8 release).
    g << "Mesh.Algorithm = 6;\nMesh.RecombineAll = 1;\nMesh.MeshSizeMax = lc;\n";
}

// Triangles and quadrilaterals of an ASCII mesh file of format 2.
std::vector<Plate> ReadMsh(const fs::path& file) {
    std::ifstream in(file);
    std::map<long, std::pair<double, double>> nodes;
    std::vector<Plate> els;
    std::string lineText;
    while (std::getline(in, lineText)) {
        if (lineText == "$Nodes") {
            long n = 0;
            in >> n;
            for (long i = 0; i < n && in; ++i) {
                long id;
                double x, y, z;
                in >> id >> x >> y >> z;
                nodes[id] = {x, y};
            }
        } else if (lineText == "$Elements") {
            long n = 0;
            in >> n;
            // Reads off the rest of the count's line. Without this the first pass would get an
            // empty line and the last element would be missed.
            std::getline(in, lineText);
            for (long i = 0; i < n && std::getline(in, lineText); ++i) {
                std::istringstream s(lineText);
                long id, type, tags;
                s >> id >> type >> tags;
                // Skips the tags, using id as a throwaway. In "5 3 2 1 1 10 11 12 13" the type is
                // 3, the two tags are 1 and 1, and the corners are nodes 10 to 13.
                for (long t = 0; t < tags; ++t) s >> id;
                // Type 2 is the three-node triangle and 3 the four-node quadrilateral. Other
                // types, such as the points and line pieces of embedded geometry, are passed over.
                const int corners = type == 2 ? 3 : type == 3 ? 4 : 0;
                if (!corners) continue;
                Plate e;
                for (int k = 0; k < corners; ++k) {
                    long v;
                    s >> v;
                    // Relies on the node section coming before the elements, because the map is
                    // searched by node number while the file is being read.
                    e.x.push_back(nodes[v].first);
                    e.y.push_back(nodes[v].second);
                }
                els.push_back(e);
            }
        }
    }
    return els;
}

}  // namespace

int main() {
    const fs::path exe = fs::canonical("/proc/self/exe").parent_path();
    const std::optional<fs::path> temp = bench::TempFolder("large_raft_figures");
    if (!temp) return 2;
    // The process number keeps the files of runs going on at the same time apart.
    const fs::path dir = *temp / ("veza_large_raft_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const Layout layout = MakeLayout();
    const std::wstring model = ToWindowsPath((dir / "Dravo_0.MDB").string());
    if (!BuildModel(ToWindowsPath((exe / "qeljc" / "ZIZAZEDU.mdb").string()), model, layout)) {
        std::printf("cannot build the model (templates in %s)\n", (exe / "qeljc").string().c_str());
        return 1;
    }
    // Gives 6000 - 4 x 12 = 5952 m2, the figure to hold the printed mesh areas against. The
    // thickened areas and the pit lie inside the raft and take nothing away.
    double net = (kRaft.x1 - kRaft.x0) * (kRaft.y1 - kRaft.y0);
    for (const Rect& o : kOpenings) net -= (o.x1 - o.x0) * (o.y1 - o.y0);
    std::printf("raft 100 m x 60 m less four openings: %.3f m2; %zu columns, %zu wall segments\n", net / 1e6,
                layout.columns.size(), layout.walls.size());
    std::printf("mesher   h_mm  plates    area_m2  plates/s  quads  worst meanmin below30 aspect seconds open edge3\n");
    const bool haveGmsh = std::system("command -v gmsh > /dev/null 2>&1") == 0;
    for (int h : {1000, 500}) {
        const std::string tag = std::to_string(h);
        const fs::path raft = dir / ("raft" + tag + ".mdb"), slab = dir / ("slab" + tag + ".mdb");
        // Each mesh size starts from new copies of both result templates, so no plates of the
        // other size are counted. The copying stays outside the timed part.
        fs::copy_file(exe / "qeljc" / "ZIZAZEDU02.mdb", raft, fs::copy_options::overwrite_existing);
        fs::copy_file(exe / "qeljc" / "ZIZAZEDU04.mdb", slab, fs::copy_options::overwrite_existing);
        const auto t0 = std::chrono::steady_clock::now();
        NewGrid(h, CString(model.c_str()), CString(ToWindowsPath(raft.string()).c_str()),
                CString(ToWindowsPath(slab.string()).c_str()), 0, 0);
        // Taken before ReadPlates runs, so reading the results back is not part of the mesher's
        // time.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        PrintFigures("NewGrid", h, ReadPlates(ToWindowsPath(raft.string())), seconds);
        if (!haveGmsh) continue;
        const fs::path geo = dir / ("raft" + tag + ".geo"), msh = dir / ("raft" + tag + ".msh");
        WriteGeo(geo, layout, h);
        // The quotes keep paths with spaces whole in the shell. Format msh2 is the one ReadMsh
        // understands.
        const std::string command =
            "gmsh -2 -format msh2 -o '" + msh.string() + "' '" + geo.string() + "' > /dev/null 2>&1";
        const auto g0 = std::chrono::steady_clock::now();
        const int rc = std::system(command.c_str());
        const double gs = std::chrono::duration<double>(std::chrono::steady_clock::now() - g0).count();
        // A failed gmsh run loses only its own row; the next size is still meshed, and the program
        // still ends with 0.
        if (rc != 0) {
            std::printf("gmsh     %5d failed (exit %d)\n", h, rc);
            continue;
        }
        PrintFigures("gmsh", h, ReadMsh(msh), gs);
    }
    if (!haveGmsh) std::printf("gmsh: no gmsh program on the PATH, comparison left out\n");
    fs::remove_all(dir);
    return 0;
}
