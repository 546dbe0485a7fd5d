#pragma once
// Grid nodes, columns and tie beams appended to a small test model; the callers link them to nodes.
#include <initializer_list>

#include "members/laliang/CLaliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CZivNode.h"

inline CZivNode* AddZivNode(CBaseModel& m, int index, double x, double y) {
  auto* n = new CZivNode();
  n->SetIndex(index);
  n->SetPos(x, y, 0);
  m.m_aZivNode.Add(n);
  return n;
}

/// Square rectangular column section of the side (mm).
inline CColumnDef* AddSquareColumnDef(CBaseModel& m, double side) {
  auto* cd = new CColumnDef();
  cd->B = cd->H = static_cast<int>(side);
  cd->k = 1;
  cd->b = cd->h = static_cast<int>(side);
  cd->sect.SetShapeValue(1, side, side, 0, 0, 0, 0, 0, 0, 0, 0);
  m.m_aColumnDef.Add(cd);
  return cd;
}

inline CColumn* AddColumn(CBaseModel& m, int index, int def, int node, double x, double y) {
  auto* c = new CColumn();
  c->m_nIndex = index;
  c->m_nDef = def;
  c->m_nZivNode = node;
  c->m_pt = c->m_ptCenter = gePoint2d(x, y);
  m.m_aColumn.Add(c);
  return c;
}

/// Tie beam from node bg to node ed with one case result per end force: the force at ed, and 999 at bg
/// so that a reader of the wrong end shows.
inline CLaliang* AddTieBeam(CBaseModel& m, int bg, int ed, std::initializer_list<double> endForces) {
  auto* beam = new CLaliang();
  beam->m_nNodeBg = bg;
  beam->m_nNodeEd = ed;
  for (double v : endForces) {
    auto* r = new CLaliangResult();
    r->m_dVEndI = 999;
    r->m_dVEndJ = v;
    beam->m_arrCaseResult.Add(r);
  }
  m.m_aLaliang.Add(beam);
  return beam;
}
