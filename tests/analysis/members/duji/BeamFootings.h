#pragma once
// Beam-type footings of one beam (kind 8) and of two (kind 9) for the design tests and the verification
// manual.
#include "analysis/model/ModelFixture.h"
#include "members/duji/CDuji.h"
#include "model/CZivNode.h"

/// A grid node of its own at (x, y), mm.
inline int AddPlainNode(CBaseModel& m, double x, double y) {
  auto* n = new CZivNode();
  n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
  n->SetPos(x, y, 0);
  m.m_aZivNode.Add(n);
  return n->GetIndex();
}

namespace beamfooting {

/// A footing of definition def on node 0 at the origin, taking every further node of the model as its own,
/// its beam axes set.
inline CDuji* Add(CBaseModel& m, CDujiDef* def) {
  def->m_nSteps = 1;
  m.m_aDujiDef.Add(def);
  auto* f = new CDuji();
  f->m_nIndex = static_cast<int>(m.m_aDuji.GetSize());
  f->m_nNode = 0;
  f->m_nDef = static_cast<int>(m.m_aDujiDef.GetSize()) - 1;
  f->m_pt = gePoint2d(0, 0);
  for (INT_PTR i = 1; i < m.m_aZivNode.GetSize(); ++i) f->m_lstNode.Add(static_cast<int>(i));
  m.m_aDuji.Add(f);
  m.m_aZivNode[0]->AddDujiToNode(f->m_nIndex);
  f->CalcuDujiLiangPara(m);
  return f;
}

}  // namespace beamfooting

/// A 6000 × 2000 × 500 footing of kind 8, its beam 500 × 1000 along x (beamfooting::Add).
inline CDuji* AddOneBeamFooting(CBaseModel& m) {
  auto* def = new CDujiDef();
  def->m_nKind = DUJI_ONE_BEAM;
  def->m_dS[0] = 6000, def->m_dB[0] = 2000, def->m_dH[0] = 500;
  def->m_nBeamB1 = 500, def->m_nBeamH1 = 1000;
  return beamfooting::Add(m, def);
}

/// A 6000 × 3000 × 500 footing of kind 9: beam 1 500 × 900 along y = +1000, beam 2 400 × 800 along
/// y = −1000, each 500 from its long edge (beamfooting::Add).
inline CDuji* AddTwoBeamFooting(CBaseModel& m) {
  auto* def = new CDujiDef();
  def->m_nKind = DUJI_TWO_BEAMS;
  def->m_dS[0] = 6000, def->m_dB[0] = 3000, def->m_dH[0] = 500;
  def->m_nBeamB1 = 500, def->m_nBeamH1 = 900;
  def->m_nBeamB2 = 400, def->m_nBeamH2 = 800;
  def->m_nDis1 = def->m_nDis2 = 500;
  return beamfooting::Add(m, def);
}
