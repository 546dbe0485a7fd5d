/*
 * Gathers plan position and diameter of single piles and cap piles in one coordinate system, looks
 * for a pair standing too close, and asks the user at most once per call.
 */
#include "import/PileSpacingCheck.h"

#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct PlacedPile {
  double x, y, d;  // mm
};

// An unresolved definition gives 0, so such a pile adds nothing to the limit of a pair.
double Diameter(const w3nUniqueID& def) {
  const auto* d = BlockAs<V_ClsData_Def_Pile>(def);
  return d != nullptr ? d->B : 0.0;
}

std::vector<PlacedPile> AllPiles() {
  std::vector<PlacedPile> piles;
  if (const w3nDbGroup* g = GetMemberGroup(kKindPile))
    for (const w3nUniqueID& id : g->Members())
      if (const auto* p = BlockAs<V_qelAppPile>(id)) piles.push_back({p->rec.x, p->rec.y, Diameter(p->rec.idDef)});
  if (const w3nDbGroup* g = GetMemberGroup(kKindDais))
    for (const w3nUniqueID& id : g->Members()) {
      const auto* cap = BlockAs<V_qelAppDais>(id);
      const auto* node = cap != nullptr ? BlockAs<V_qelAppNode>(cap->rec.idNode) : nullptr;
      const auto* def = cap != nullptr ? BlockAs<V_ClsData_Def_Dais>(cap->rec.idDef) : nullptr;
      if (node == nullptr || def == nullptr) continue;
      // Cap piles are held relative to the cap: they are turned by its angle (radians), then moved
      // to node plus eccentricity. With the cap at (1000, 0) turned a quarter, pile (500, 0) lands
      // at (1000, 500).
      const double cx = node->rec.x + cap->rec.ex, cy = node->rec.y + cap->rec.ey;
      const double c = std::cos(cap->rec.ang), s = std::sin(cap->rec.ang);
      for (const V_ClsData_App_Pile& p : def->piles)
        piles.push_back({cx + p.x * c - p.y * s, cy + p.x * s + p.y * c, Diameter(p.idDef)});
    }
  return piles;
}

// The first pair closer than the larger diameter, on a plan sorted by x.
bool AnyTooClose(std::vector<PlacedPile> piles) {
  std::sort(piles.begin(), piles.end(), [](const PlacedPile& a, const PlacedPile& b) { return a.x < b.x; });
  // Bounds the inner loop: once the x distance reaches the largest diameter, no later pile in the
  // sorted list can be too close.
  double largest = 0.0;
  for (const PlacedPile& p : piles) largest = std::max(largest, p.d);
  for (std::size_t i = 0; i < piles.size(); ++i)
    for (std::size_t j = i + 1; j < piles.size() && piles[j].x - piles[i].x < largest; ++j) {
      const double limit = std::max(piles[i].d, piles[j].d);
      // Strictly less: two 800 piles exactly 800 apart pass.
      if (std::hypot(piles[j].x - piles[i].x, piles[j].y - piles[i].y) < limit) return true;
    }
  return false;
}

}  // namespace

int CheckPileSpacing(int& answer) {
  if (!AnyTooClose(AllPiles())) return 0;
  answer = MessageBoxW(QGetMainhWnd(), L"工程中有桩相距太近！是否调整？\n(建议使用【辅助工具】->【数据检查】详细查找！)", L"相交检测",
                       MB_YESNO | MB_ICONEXCLAMATION);
  return 1;
}
