// CPile's top level, taken from the cap, foundation beam or raft it stands under.
#include <cmath>

#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"

namespace {
/// Whether p lies in the nominal plan outline (x by y) of the column's pier, turned and placed like the
/// column.
bool PileInNominalPier(const CColumn& c, const CColumnPierDef& pier, const gePoint2d& p) {
  const double dx = p.x - c.m_ptCenter.x, dy = p.y - c.m_ptCenter.y;
  const double cs = std::cos(c.m_dAng), sn = std::sin(c.m_dAng);
  const double lx = dx * cs + dy * sn, ly = -dx * sn + dy * cs;
  constexpr double kTol = 1e-6;
  return std::fabs(lx) <= pier.x / 2.0 + kTol && std::fabs(ly) <= pier.y / 2.0 + kTol;
}
}  // namespace

double CPile::CalcuTopZ(const CBaseModel& m) const {
  if (m_nOwner >= 10000 && m_nOwner <= 19999) return GetDaisPtr(m)->m_dBotElevat;
  if (m_nOwner >= 20000) return GetDiliangPtr(m)->m_dBotElevat;
  if (m_nOwner < 0 || m_nOwner >= m.m_aRaft.GetSize()) return 0.0;
  const CRaft* r = m.m_aRaft[m_nOwner];
  if (r == nullptr) return 0.0;
  // A sloped lower pier lowers the pile top by its height.
  for (const CColumn* c : m.m_aColumn) {
    if (c == nullptr || c->m_nPier < 0) continue;
    const CColumnPierDef* pier = c->GetPierDefPtr(m);
    if (pier != nullptr && pier->kind == CColumnPierDef::kLower && PileInNominalPier(*c, *pier, m_pt))
      return r->dBotElevat - pier->h / 1000.0;
  }
  for (const CRaft* sub : m.m_aRaft) {
    if (sub == nullptr || sub->nMainRaftId == -1 || sub->nMainRaftId == -2) continue;
    if (sub->nMainRaftId == r->lID && sub->dBotElevat < r->dBotElevat && sub->m_poly.PtIn(m_pt, xTol::kTolDefault))
      return sub->dBotElevat;
  }
  if (r->nCeng == 2) {
    const int id = r->nMainRaftId == -1 || r->nMainRaftId == -2 ? r->lID : r->nMainRaftId;
    for (const CRaft* main : m.m_aRaft)
      if (main != nullptr && main->lID == id) return main->dBotElevat;
    return r->dBotElevat;
  }
  return r->dBotElevat;
}
