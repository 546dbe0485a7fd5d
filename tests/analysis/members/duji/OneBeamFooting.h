#pragma once
// A beam-type footing of one beam (kind 8) for the design tests and the verification manual.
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

/// A 6000 × 2000 × 500 footing of kind 8 on node 0 at the origin, its beam 500 × 1000 along x; the footing
/// takes every further node of the model as its own, and its beam axis is set.
inline CDuji* AddOneBeamFooting(CBaseModel& m) {
  auto* def = new CDujiDef();
  def->m_nKind = DUJI_ONE_BEAM;
  def->m_nSteps = 1;
  def->m_dS[0] = 6000;
  def->m_dB[0] = 2000;
  def->m_dH[0] = 500;
  def->m_nBeamB1 = 500;
  def->m_nBeamH1 = 1000;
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
