// The settlement load field alone: a raft of bays-x × bays-y 6 m bays plus 1 m beyond, of square loads
// of the mesh size (pressures varying smoothly), every load's centre a point that builds its field
// within its zone (20 m unless told), on the threads of VEZA_THREADS or every processor. Per size it
// prints the loads, the best of `rounds` runs, the microseconds a field and what a point reads (loads,
// those of leaves across the zone's edge, node forces); between two sizes the growth exponent
// ln(t2/t1)/ln(n2/n1) of the whole run.
// Usage: settle_field_bench [--rounds R] [--no-far] [--zone Z] [bays-x bays-y mesh-m]...
//   (default 3 rounds; 10 10 0.5, 10 10 0.3); --no-far takes no far box as its node forces; --zone the
//   radius of the loads a point takes, m (default 20; below 0 every load).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "members/pile/CjModel.h"
#include "members/pile/CSoilModel.h"

namespace {

double g_zone = 20.0;  // m; below 0 no zone

struct Case {
  int bx, by;
  double mesh;
};

// Seconds of one run over every point.
// What the points read: loads, those of leaves across the zone's edge, node forces.
struct Read {
  double loads = 0.0, edge = 0.0, nodeForces = 0.0;
};

// Seconds of one run over every point; `read` the mean a point.
double RunOnce(const cjModel& cj, long& loads, Read& read) {
  const auto t0 = std::chrono::steady_clock::now();
  const int n = static_cast<int>(cj.m_aLoad.GetSize());
  std::vector<double> sink(static_cast<std::size_t>(n), 0.0);
  std::vector<Read> each(static_cast<std::size_t>(n));
  RunSettlePoints(&cj, g_pSoilModel, n, [&](int i, cjDispPoint& point) {
    point.m_pos = cj.m_aLoad[i]->m_pos;
    point.SelectNearMembers(&cj, g_zone);
    const cjLoadField field(point, 0);
    sink[static_cast<std::size_t>(i)] = field.Stress(point.m_pos.z - 0.15);
    each[static_cast<std::size_t>(i)] = {static_cast<double>(field.LoadsRead()),
                                         static_cast<double>(field.EdgeLoadsRead()),
                                         static_cast<double>(field.NodeForces())};
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  read = {};
  for (const Read& r : each) {
    read.loads += r.loads / n;
    read.edge += r.edge / n;
    read.nodeForces += r.nodeForces / n;
  }
  loads = n;
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Case> cases;
  int rounds = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--zone" && i + 1 < argc) g_zone = std::atof(argv[++i]);
    else if (a == "--no-far") cjLoadPack::s_dFarTolerance = 0.0;
    else if (i + 2 < argc) {
      cases.push_back({std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atof(argv[i + 2])});
      i += 2;
    }
  }
  if (cases.empty()) cases = {{10, 10, 0.5}, {10, 10, 0.3}};
  std::printf("threads %d\n", SettleThreadCount());
  long lastLoads = 0;
  double lastTime = 0.0;
  for (const Case& c : cases) {
    CjScope scope;
    const double w = c.bx * 6.0 + 2.0, h = c.by * 6.0 + 2.0;
    const int nx = static_cast<int>(std::lround(w / c.mesh)), ny = static_cast<int>(std::lround(h / c.mesh));
    const double sx = w / nx, sy = h / ny;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        cjLoad* l = new cjLoad;
        l->m_pos = gePoint3d(-1.0 + (i + 0.5) * sx, -1.0 + (j + 0.5) * sy, -1.6);
        l->m_dLength = sx;
        l->m_dWidth = sy;
        l->m_dP0 = 60.0 + 20.0 * std::sin(0.37 * l->m_pos.x) * std::cos(0.23 * l->m_pos.y);
        l->m_dP = l->m_dP0 + 30.0;
        scope.Model()->m_aLoad.Add(l);
      }
    long loads = 0;
    double best = 1e300;
    Read read;
    for (int r = 0; r < rounds; ++r) best = std::min(best, RunOnce(*scope.Model(), loads, read));
    std::printf("%d x %d bays at %.2f m: %ld loads, best of %d %.3f s, %.1f us a field\n", c.bx, c.by, c.mesh,
                loads, rounds, best, best / loads * 1e6 * SettleThreadCount());
    std::printf("  a point reads %.0f loads (%.0f at the zone's edge) and %.0f node forces\n", read.loads, read.edge,
                read.nodeForces);
    if (lastLoads > 0 && loads > lastLoads)
      std::printf("  growth k %.2f\n", std::log(best / lastTime) / std::log(static_cast<double>(loads) / lastLoads));
    lastLoads = loads;
    lastTime = best;
  }
  return 0;
}
