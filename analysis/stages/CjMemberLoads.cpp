// Settlement-model loads of the foundation beams, caps, isolated and strip footings, and the settlement
// model of all members of a run, read from the run handed in.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"

void AddCjLoadsOfBeamGroup(cjModel& cj, const CBaseModel& m, const CDiliangGroup* group, double p0, double p,
                           double depth) {
  for (INT_PTR i = 0; i < group->m_aDiliang.GetSize(); ++i) {
    const CDiliang* beam = m.m_aDiliang.GetAt(group->m_aDiliang[i]);
    for (INT_PTR k = 0; k < beam->m_aFeaBeam.GetSize(); ++k)
      AddCjLoadOfFeaBeamEx(cj, m.m_aFeaBeam.GetAt(beam->m_aFeaBeam[k]), p0, p, depth);
  }
}

namespace {
cjLoad& AddAreaLoad(cjModel& cj, const CBaseEle& member, double level, double p0, double p, double areaMm2,
                    double angle) {
  cjLoad* l = cj.NewLoad();
  l->m_pos = gePoint3d(member.m_pt.x * 0.001, member.m_pt.y * 0.001, level);
  l->m_dP0 = p0;
  l->m_dP = p;
  l->m_dLength = l->m_dWidth = std::sqrt(std::max(areaMm2, 0.0) * 1e-6);
  l->m_dAngle = angle;
  return *l;
}

// Sides (mm) of the outline's bounding rectangle along and across the member's angle.
void SidesAlong(const gePolygon2d& poly, double angle, double& along, double& across) {
  along = across = 0.0;
  if (poly.NumVerts() == 0) return;
  const double c = std::cos(angle), s = std::sin(angle);
  double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
  for (int i = 0; i < poly.NumVerts(); ++i) {
    const double u = poly[i].x * c + poly[i].y * s, v = -poly[i].x * s + poly[i].y * c;
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
  }
  along = u1 - u0;
  across = v1 - v0;
}

// The load's plan becomes the rectangle of sides along × across (mm) scaled to the area (mm²), which the
// stresses below take with its own l/b (GB 50007-2011 5.3.5, Appendix K).
void SetRectangle(cjLoad& l, double along, double across, double areaMm2) {
  if (!(areaMm2 > 0.0) || !(along > 0.0) || !(across > 0.0)) return;
  const double k = std::sqrt(areaMm2 / (along * across));
  l.m_dLength = along * k * 0.001;
  l.m_dWidth = across * k * 0.001;
  l.m_bOwnShape = true;
}
}  // namespace

void AddCjLoadOfDais(cjModel& cj, const RunContext& run, const CDais* cap) {
  const int q = run.quasiComb;
  const double p = q >= 0 ? cap->GetBasePressure(run.model, q, run.soil) : 0.0;
  const double area = cap->GetOffsetArea(run.model, run.soil);
  cjLoad& l = AddAreaLoad(cj, *cap, cap->m_dBotElevat, cap->m_dNetPress, p, area, cap->m_dAng);
  // A rectangular cap keeps its sides, each grown by the offset on both ends.
  double along = 0.0, across = 0.0;
  SidesAlong(cap->m_poly, cap->m_dAng, along, across);
  if (cap->m_poly.NumVerts() >= 4 && along * across > 0.0 && cap->m_poly.Area() >= (1.0 - 1e-6) * along * across) {
    const double d = cap->GetOffsetDist(run.model, run.soil);
    SetRectangle(l, along + 2.0 * d, across + 2.0 * d, area);
  }
}

void AddCjLoadOfDuji(cjModel& cj, int quasiComb, const CDuji* footing) {
  const int q = quasiComb;
  double p = 0.0;
  if (q >= 0 && q < footing->m_aCombResult.GetSize() && footing->m_aCombResult[q] != nullptr)
    p = footing->m_aCombResult[q]->m_fPavg;
  const double area = footing->m_nBaseFlag != 0 ? 0.0 : footing->m_poly.Area();
  cjLoad& l = AddAreaLoad(cj, *footing, footing->m_dBotElev, footing->m_dP0, p, area, footing->m_dAng);
  double along = 0.0, across = 0.0;
  SidesAlong(footing->m_poly, footing->m_dAng, along, across);
  SetRectangle(l, along, across, area);
}

void AddCjLoadOfTiaoji(cjModel& cj, const CBaseModel& model, int quasiComb, const CTiaoji* strip) {
  cjLoad* l = cj.NewLoad();
  l->m_pos = gePoint3d(strip->m_pt.x * 0.001, strip->m_pt.y * 0.001, strip->m_dBotElevat);
  l->m_dP0 = strip->m_dP0;
  const int q = quasiComb;
  if (q >= 0 && q < strip->m_aCombResult.GetSize() && strip->m_aCombResult[q] != nullptr)
    l->m_dP = strip->m_aCombResult[q]->m_fPkAvg;
  double length = 0.0;
  if (strip->m_bArc != 0) {
    length = strip->m_arc.Length();
    // Its rectangle along the chord (the stresses take a far strip by its rectangle).
    const gePoint2d a = strip->m_arc.StartPoint(), b = strip->m_arc.EndPoint();
    if (std::hypot(b.x - a.x, b.y - a.y) > 1e-6) l->m_dAngle = std::atan2(b.y - a.y, b.x - a.x);
  } else if (strip->m_bLine != 0) {
    length = strip->m_line.Length();
    l->m_dAngle = strip->m_line.Direction1();
  }
  l->m_dLength = length * 0.001;
  const CTiaojiDef* def =
      strip->m_nDef >= 0 && strip->m_nDef < model.m_aTiaojiDef.GetSize() ? model.m_aTiaojiDef[strip->m_nDef] : nullptr;
  l->m_dWidth = def != nullptr ? def->b * 0.001 : 0.0;
  // Its length along the axis × its width, with its own l/b (GB 50007-2011 5.3.5, Appendix K).
  l->m_bOwnShape = l->m_dLength > 0.0 && l->m_dWidth > 0.0;
}

void SetBeamGroupNetPressure(const CBaseModel& m, const CDiliangGroup* group, double p0) {
  for (INT_PTR i = 0; i < group->m_aDiliang.GetSize(); ++i) {
    const CDiliang* beam = m.m_aDiliang.GetAt(group->m_aDiliang[i]);
    for (INT_PTR k = 0; k < beam->m_aFeaBeam.GetSize(); ++k) m.m_aFeaBeam.GetAt(beam->m_aFeaBeam[k])->m_dP0 = p0;
  }
}

namespace {
void BuildModel(cjModel& cj, const RunContext& run, bool iteration) {
  const int q = run.quasiComb;
  if (q == -1) return;
  const CBaseModel& m = run.model;
  const int daisMode = run.para.nDaisMode;
  for (const CPile* p : m.m_aPile) {
    if (p == nullptr || p->m_dSettleLoad < 0.001) continue;
    bool take = daisMode != 0;
    if (daisMode == 0 && p->m_bFea != 0) {
      const CDais* cap = p->GetDaisPtr(m);
      take = iteration || cap == nullptr || cap->m_nZivPoly == -1;
    }
    if (take) AddCjPileOfPile(cj, m, p);
  }
  if (daisMode == 0)
    for (const CDais* d : m.m_aDais)
      if (d != nullptr && !(d->IsFea(m) != 0 && (iteration || d->m_nZivPoly == -1))) AddCjLoadOfDais(cj, run, d);
  for (CFeaBeam* b : m.m_aFeaBeam)
    if (b != nullptr) AddCjLoadOfFeaBeam(cj, FeaModels{&m, run.fsb}, q, b);
  // The plates' loads side by side (each works on its own plate), in the plates' order.
  std::vector<CFeaPlate*> plates;
  plates.reserve(static_cast<std::size_t>(m.m_aFeaPlate.GetSize()));
  for (CFeaPlate* p : m.m_aFeaPlate)
    if (p != nullptr) plates.push_back(p);
  AddCjLoadsOfFeaPlates(cj, FeaModels{&m, run.fsb}, q, plates);
  for (const CDuji* d : m.m_aDuji)
    if (d != nullptr && d->IsFea(m) == 0) AddCjLoadOfDuji(cj, q, d);
  for (const CTiaoji* t : m.m_aTiaoji)
    if (t != nullptr) AddCjLoadOfTiaoji(cj, m, q, t);
}
}  // namespace

void BuildCjModel(cjModel& cj, const RunContext& run) { BuildModel(cj, run, false); }

void BuildCjModelForIteration(cjModel& cj, const RunContext& run) { BuildModel(cj, run, true); }
