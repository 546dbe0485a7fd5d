#include "results/JCRaftResult.h"

#include <algorithm>
#include <numbers>

#include "geometry/xAngle.h"

namespace {

bool HoldsId(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Area over a metre times a count, in single precision as the bar library answers, widened.
double BarsPerMetre(const kovDispatchBar& bar, int count) {
  float a = bar.Area(1000) * static_cast<float>(count);
  return static_cast<double>(a);
}

double BarPerMetre(const kovDispatchBar& bar) { return static_cast<double>(bar.Area(1000)); }

}  // namespace

JCRaftResult::JCRaftResult() = default;
JCRaftResult::JCRaftResult(const JCRaftResult&) = default;
JCRaftResult& JCRaftResult::operator=(const JCRaftResult&) = default;
JCRaftResult::~JCRaftResult() = default;

bool JCRaftResult::IsStripInY(double a) {
  const double d45 = xAngle::D45;
  return (a > d45 && a < 3 * d45) || (a > 5 * d45 && a < 7 * d45);
}

int JCRaftResult::getRoomBanQuType(int room) const {
  int type = 0;
  for (const PlanSlabRegion& r : m_regions)
    if (HoldsId(r.rooms, room)) type = r.nType;
  return type;
}

int JCRaftResult::getGridBanQuType(int grid) const {
  for (const PlanGridAs& g : m_gridAs)
    if (g.nGrid == grid) return 1;
  return 0;
}

int JCRaftResult::getNodeBanQuType(int node) const {
  for (const PlanSlabStrip& s : m_zxBan)
    if (HoldsId(s.list1, node)) return 0;
  return 1;
}

void JCRaftResult::getRoomAs(int room, double& xTop, double& xBottom, double& yTop, double& yBottom) const {
  xTop = xBottom = yTop = yBottom = 0.0;
  if (getRoomBanQuType(room) != 1) return;
  double range[4] = {0, 0, 0, 0};
  const PlanRegionRange* lastRange = nullptr;
  for (const PlanRegionRange& r : m_ranges)
    if (HoldsId(r.rooms, room)) lastRange = &r;
  if (lastRange)
    for (int k = 0; k < 4; ++k) range[k] = BarsPerMetre(lastRange->bars[k], lastRange->counts[k]);
  const PlanSlabRegion* region = nullptr;
  for (const PlanSlabRegion& r : m_regions)
    if (HoldsId(r.rooms, room)) region = &r;
  if (!region) return;
  double* out[4] = {&xTop, &xBottom, &yTop, &yBottom};
  for (int k = 0; k < 4; ++k)
    *out[k] = BarsPerMetre(region->bars[k], region->counts[k]) + range[k] + BarPerMetre(region->addBars[k]);
  // Extra areas 1 and 3 go to x top, 2 and 4 to x bottom, as the plan database's reader has it.
  if (region->nExtraFlag > 0) {
    xTop += region->extraAreas[0] + region->extraAreas[2];
    xBottom += region->extraAreas[1] + region->extraAreas[3];
  }
}

void JCRaftResult::getGridAs(int grid, double& area) const {
  area = 0.0;
  for (const PlanGridAs& g : m_gridAs)
    if (g.nGrid == grid) {
      area = g.dArea;
      return;
    }
}

void JCRaftResult::getZXBanNodeAs(int node, double& x, double& y) const {
  x = y = 0.0;
  for (const PlanSlabStrip& s : m_zxBan)
    for (int n : s.list1) {
      if (n != node) continue;
      double& out = IsStripInY(s.dAngle) ? y : x;
      out = BarsPerMetre(s.barBottom, s.nBottom);
      for (const PlanStripAddBar& b : m_stripAddBars)
        if (b.nStripID == s.nID && b.nPosition == node) out += BarsPerMetre(b.bar, b.nCount);
    }
}

void JCRaftResult::getZXBanGridAs(int grid, double& top, double& bottom) const {
  top = bottom = 0.0;
  for (const PlanSlabStrip& s : m_zxBan)
    if (HoldsId(s.list2, grid)) {
      top = BarsPerMetre(s.barTop, s.nTop);
      bottom = BarsPerMetre(s.barBottom, s.nBottom);
    }
}

void JCRaftResult::getKZBanMidAs(int room, double& xTop, double& xBottom, double& yTop, double& yBottom) const {
  xTop = xBottom = yTop = yBottom = 0.0;
  for (const PlanSlabStrip& s : m_kzBan)
    for (int r : s.list2) {
      if (r != room) continue;
      double a = s.dAngle;
      if (a < 0) a += 2 * std::numbers::pi;
      if (IsStripInY(a)) {
        yTop = BarsPerMetre(s.barTop, s.nTop);
        yBottom = BarsPerMetre(s.barBottom, s.nBottom);
      } else {
        xTop = BarsPerMetre(s.barTop, s.nTop);
        xBottom = BarsPerMetre(s.barBottom, s.nBottom);
      }
    }
}

void JCRaftResult::getKZBanGridAs(int grid, double& area) const {
  area = 0.0;
  const PlanSlabStrip* strip = nullptr;
  for (const PlanSlabStrip& s : m_kzBan)
    if (HoldsId(s.list1, grid)) strip = &s;
  if (!strip) return;
  area = BarsPerMetre(strip->barBottom, strip->nBottom);
  for (const PlanStripAddBar& b : m_stripAddBars)
    if (b.nPosition == grid) area += BarsPerMetre(b.bar, b.nCount);
}
