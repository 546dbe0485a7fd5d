#include "data/MemberEntities.h"

#include "data/MemberGroups.h"
#include "data/RaftEntities.h"
#include "entities/MemberKinds.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>
#include <numbers>

namespace {

// Radius of a pile's section: half its definition's first size, 200 mm without a definition.
double PileRadius(const w3nUniqueID& def) {
  const auto* d = BlockAs<V_ClsData_Def_Pile>(def);
  return d != nullptr && d->B > 0 ? d->B / 2.0 : 200.0;
}

}  // namespace

const wchar_t* LayerNameOfKind(int kind) { return MemberKindLayerName(kind); }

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

void NetLineData::Serialize(w3nSerializeFilter* f) {
  if (f->IsStoring())
    *f << nAxis << nCeng << jcAdd << idGridNode << idStart << idEnd;
  else
    *f >> nAxis >> nCeng >> jcAdd >> idGridNode >> idStart >> idEnd;
}

void LinkedMembers::Serialize(w3nSerializeFilter* f) {
  if (f->IsStoring()) {
    *f << static_cast<std::uint32_t>(m_ids.size());
    for (const w3nUniqueID& id : m_ids) *f << id;
    return;
  }
  std::uint32_t count = 0;
  *f >> count;
  m_ids.clear();
  // A count beyond the stream ends at its end with the archive exception.
  for (std::uint32_t i = 0; i < count; ++i) {
    w3nUniqueID id;
    *f >> id;
    m_ids.push_back(id);
  }
}

void V_qelAppNode::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
  links.Serialize(f);
  loads.Serialize(f);
}

void V_qelAppNet::SetEndId(int which, const w3nUniqueID& id) {
  if (which == 0 || which == 1) idDefLeft = id;
  if (which == 0 || which == 2) idDefRight = id;
}

void V_qelAppNet::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
  if (f->IsStoring())
    *f << id_old << idDefLeft << idDefRight << idRaft;
  else
    *f >> id_old >> idDefLeft >> idDefRight >> idRaft;
  links.Serialize(f);
  loads.Serialize(f);
}

void V_qelAppNet::Draw(w3nDrawContext& dc) const {
  const auto* a = BlockAs<V_qelAppNode>(rec.idStart);
  const auto* b = BlockAs<V_qelAppNode>(rec.idEnd);
  if (a == nullptr || b == nullptr) return;
  const auto* c = HasLinkedId() ? BlockAs<V_qelAppNode>(rec.idGridNode) : nullptr;
  if (c == nullptr) {
    dc.Line(a->rec.x, a->rec.y, b->rec.x, b->rec.y);
    return;
  }
  const double r = std::hypot(a->rec.x - c->rec.x, a->rec.y - c->rec.y);
  const double a0 = std::atan2(a->rec.y - c->rec.y, a->rec.x - c->rec.x);
  double sweep = std::atan2(b->rec.y - c->rec.y, b->rec.x - c->rec.x) - a0;
  if (sweep <= 0) sweep += 2 * std::numbers::pi;
  std::vector<double> xy;
  constexpr int kSegments = 32;
  for (int i = 0; i <= kSegments; ++i) {
    const double t = a0 + sweep * i / kSegments;
    xy.push_back(c->rec.x + r * std::cos(t));
    xy.push_back(c->rec.y + r * std::sin(t));
  }
  dc.Polyline(xy, false);
}

void V_qelAppPile::Draw(w3nDrawContext& dc) const { dc.Circle(rec.x, rec.y, PileRadius(rec.idDef)); }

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
