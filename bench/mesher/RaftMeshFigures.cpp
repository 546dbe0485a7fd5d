// Figures of the raft mesh: the raft example (14 m x 14 m) with an opening of 4 m x 2 m and a thickened
// area of 3 m x 3 m, meshed through NewGrid at 1000 and 500 mm. Prints per mesh size the plate area
// against 188 m², plates centred in the opening, section mismatches, clockwise plates, corners outside
// 5..175 degrees, edges on more than two plates, the share of quadrilaterals, the smallest angles and
// the plates per second.
// Usage: raft_mesh_figures   (templates from <program folder>/qeljc)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchTemp.h"
#include "MeshPlates.h"
#include "NewGrid.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "winapi/PathMap.h"

namespace fs = std::filesystem;
using meshbench::Plate;
using meshbench::ReadPlates;

namespace {

// Passed to BuildRaftExample as a callback. The first region, of thickness 0, is the opening: 14 x
// 14 - 4 x 2 = 188 m². The corner coordinates appear again in the centroid tests of main, so both
// places must change together.
void AddRegions(fixtures::ModelDbBuilder& b, int raft) {
    b.AddRaftRegion(raft, 1, 0, -1.6, {{7000, 2000}, {11000, 2000}, {11000, 4000}, {7000, 4000}});
    b.AddRaftRegion(raft, 1, 400, -2.0, {{1000, 7000}, {4000, 7000}, {4000, 10000}, {1000, 10000}});
}

}  // namespace

int main() {
    const fs::path exe = fs::canonical("/proc/self/exe").parent_path();
    const std::optional<fs::path> temp = bench::TempFolder("raft_mesh_figures");
    if (!temp) return 2;
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path dir = *temp / ("veza_raft_mesh_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::wstring project = ToWindowsPath((dir / "project").string());
    if (!fixtures::BuildRaftExample(project, ToWindowsPath((exe / "qeljc").string()), AddRegions)) {
        std::printf("cannot build the example model (templates in %s)\n", (exe / "qeljc").string().c_str());
        return 1;
    }
    std::printf("h_mm plates area_m2 (188) in_opening wrong_section clockwise bad_corners edges_over_2 quad_share "
                "min_angle mean_smallest_angle share_below_30 plates_per_s\n");
    for (int h : {1000, 500}) {
        const fs::path raft = dir / ("raft" + std::to_string(h) + ".mdb"), slab = dir / ("slab" + std::to_string(h) + ".mdb");
        // Each mesh size starts from fresh copies of the templates, so no plates of the 1000 mm
        // run can reach the figures of the 500 mm run.
        fs::copy_file(exe / "qeljc" / "ZIZAZEDU02.mdb", raft, fs::copy_options::overwrite_existing);
        fs::copy_file(exe / "qeljc" / "ZIZAZEDU04.mdb", slab, fs::copy_options::overwrite_existing);
        const auto t0 = std::chrono::steady_clock::now();
        // Only this call lies between the two clock readings; copying the templates and reading
        // the plates back are not timed.
        NewGrid(h, CString((project + L"\\Dravo_0.MDB").c_str()), CString(ToWindowsPath(raft.string()).c_str()),
                CString(ToWindowsPath(slab.string()).c_str()), 0, 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const std::vector<Plate> plates = ReadPlates(ToWindowsPath(raft.string()));
        double area = 0, minAngle = 360, sumSmallest = 0;
        int quads = 0, inOpening = 0, wrong = 0, clockwise = 0, bad = 0, below30 = 0;
        std::map<std::pair<long, long>, int> ids;
        std::map<std::pair<int, int>, int> use;
        auto id = [&](double x, double y) {
            // Corners are matched by whole millimetres, so 999.8 and 1000.3 both become 1000 and
            // count as one node.
            auto k = std::make_pair(std::lround(x), std::lround(y));
            // emplace keeps the number of a known corner; a new one gets the map's size before
            // insertion, hence 0, 1, 2 and so on.
            return ids.emplace(k, static_cast<int>(ids.size())).first->second;
        };
        for (const Plate& p : plates) {
            const size_t n = p.x.size();
            // Skipped plates add to no sum but still count in plates.size(), the divisor of the
            // shares.
            if (n < 3) continue;
            double a = 0, cx = 0, cy = 0, smallest = 360;
            for (size_t i = 0; i < n; ++i) {
                const size_t j = (i + 1) % n, k = (i + n - 1) % n;
                // Shoelace sum: twice the signed area, positive for counter-clockwise corners.
                a += p.x[i] * p.y[j] - p.x[j] * p.y[i];
                cx += p.x[i] / static_cast<double>(n);
                cy += p.y[i] / static_cast<double>(n);
                const double ux = p.x[j] - p.x[i], uy = p.y[j] - p.y[i], vx = p.x[k] - p.x[i], vy = p.y[k] - p.y[i];
                // Angle from the edge to the next corner round to the edge to the previous one,
                // which is the interior angle of a counter-clockwise plate. A reflex corner comes
                // out negative, so -90 becomes 270 and counts as bad. A clockwise square gives 270
                // at all four corners.
                double ang = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180 / 3.14159265358979323846;
                if (ang < 0) ang += 360;
                smallest = std::min(smallest, ang);
                if (ang < 5 || ang > 175) ++bad;
                // The smaller number goes first, so neighbours that run along an edge in opposite
                // directions share one key: (7,3) and (3,7) both count for (3,7). An inner edge of
                // a conforming mesh reaches 2, an outer edge 1.
                ++use[std::minmax(id(p.x[i], p.y[i]), id(p.x[j], p.y[j]))];
            }
            area += std::fabs(a) / 2;
            if (a <= 0) ++clockwise;
            if (n == 4) ++quads;
            minAngle = std::min(minAngle, smallest);
            sumSmallest += smallest;
            if (smallest < 30) ++below30;
            // cx and cy are the mean of the corners, not the area centroid; the strict limits
            // leave out plates centred on the border.
            if (cx > 7000 && cx < 11000 && cy > 2000 && cy < 4000) ++inOpening;
            const bool thick = cx > 1000 && cx < 4000 && cy > 7000 && cy < 10000;
            // A thickness of -1 from ReadPlates fails both comparisons and counts as wrong.
            if (std::fabs(p.thickness - (thick ? 1000 : 600)) > 0.5) ++wrong;  // 400 mm stored on the 600 mm slab
        }
        int over = 0;
        for (const auto& [e, k] : use) over += k > 2;
        // At least 1, so an empty mesh prints zero shares instead of dividing by zero; its
        // smallest angle then stays at 360.
        const double count = static_cast<double>(std::max<size_t>(plates.size(), 1));
        std::printf("%d %zu %.6f %d %d %d %d %d %.3f %.1f %.1f %.3f %.0f\n", h, plates.size(), area / 1e6, inOpening, wrong,
                    clockwise, bad, over, quads / count, minAngle, sumSmallest / count, below30 / count,
                    static_cast<double>(plates.size()) / std::max(seconds, 1e-9));
    }
    fs::remove_all(dir);
    return 0;
}
