#include "entities/V_qelAppNet.h"

#include "data/MemberGroups.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>
#include <numbers>
#include <vector>

void NetLineData::Serialize(w3nSerializeFilter* f) {
  if (f->IsStoring())
    *f << nAxis << nCeng << jcAdd << idGridNode << idStart << idEnd;
  else
    *f >> nAxis >> nCeng >> jcAdd >> idGridNode >> idStart >> idEnd;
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
