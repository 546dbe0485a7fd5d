#include "entities/V_qelAppPile.h"

#include "data/MemberGroups.h"
#include "data/RaftEntities.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/MemberKinds.h"

namespace {

// Radius of a pile's section: half its definition's first size, 200 mm without a definition.
double PileRadius(const w3nUniqueID& def) {
  const auto* d = BlockAs<V_ClsData_Def_Pile>(def);
  return d != nullptr && d->B > 0 ? d->B / 2.0 : 200.0;
}

}  // namespace

// Of the raft regions holding the plan point (openings hold none) the lowest bottom: a pile
// under a thickened zone stands at the zone's bottom. Foundation beams are not entities yet.
int V_qelAppPile::FindRaftBottom(double& elevation) const {
  const w3nDbGroup* rafts = GetMemberGroup(kKindRaft);
  if (rafts == nullptr) return 0;
  bool found = false;
  double lowest = 0.0;
  for (const w3nUniqueID& id : rafts->Members()) {
    const auto* r = BlockAs<V_qelAppRaft>(id);
    if (r == nullptr || r->rec.GetRegionType() == 3) continue;
    std::vector<zorPoint2D> pts;
    int count = 0;
    r->rec.GetOutlineVertices(pts, count, 0.1);
    if (count < 3 || zorMath::PolygonPtIn(zorPoint2D{rec.x, rec.y}, pts.data(), count, 0.001) == 0) continue;
    if (!found || r->rec.BotElevat < lowest) lowest = r->rec.BotElevat;
    found = true;
  }
  if (found) elevation = lowest;
  return found ? 1 : 0;
}

void V_qelAppPile::Draw(w3nDrawContext& dc) const { dc.Circle(rec.x, rec.y, PileRadius(rec.idDef)); }

