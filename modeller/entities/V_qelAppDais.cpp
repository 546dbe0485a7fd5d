#include "entities/V_qelAppDais.h"

#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"

#include <cmath>

namespace {

// Radius of a pile's section: half its definition's first size, 200 mm without a definition.
double PileRadius(const w3nUniqueID& def) {
  const auto* d = BlockAs<V_ClsData_Def_Pile>(def);
  return d != nullptr && d->B > 0 ? d->B / 2.0 : 200.0;
}

}  // namespace

void V_qelAppDais::Draw(w3nDrawContext& dc) const {
  const auto* node = BlockAs<V_qelAppNode>(rec.idNode);
  const auto* def = BlockAs<V_ClsData_Def_Dais>(rec.idDef);
  if (node == nullptr || def == nullptr) return;
  const double cx = node->rec.x + rec.ex, cy = node->rec.y + rec.ey;
  const double c = std::cos(rec.ang), s = std::sin(rec.ang);
  auto at = [&](double x, double y, std::vector<double>& xy) {
    xy.push_back(cx + x * c - y * s);
    xy.push_back(cy + x * s + y * c);
  };
  if (def->ns == 0) {
    dc.Circle(cx, cy, def->D[0] / 2.0);
  } else {
    std::vector<double> xy;
    for (const auto& p : def->outline[0]) at(p.x, p.y, xy);
    dc.Polyline(xy, true);
  }
  for (const V_ClsData_App_Pile& p : def->piles) {
    std::vector<double> xy;
    at(p.x, p.y, xy);
    dc.Circle(xy[0], xy[1], PileRadius(p.idDef));
  }
}
