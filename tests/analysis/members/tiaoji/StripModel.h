#pragma once
// Builder of small strip-footing models in a model: grid nodes, grid lines with or without a wall,
// definitions, strip footings, load cases with grid-line and node loads, combinations and the result
// records.
#include <initializer_list>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "geometry/geLine2d.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

class StripModel {
 public:
  explicit StripModel(CBaseModel& m) : m(m) {}
  int Node(double x, double y, double z = 0.0) {
    auto* n = new CZivNode();
    const int i = static_cast<int>(m.m_aZivNode.GetSize());
    n->SetIndex(i);
    n->SetPos(x, y, z);
    m.m_aZivNode.Add(n);
    return i;
  }
  /// Grid line a → b, with a wall of that thickness when wall > 0.
  int Line(int a, int b, int wall = 0) {
    auto* g = new CZivLine();
    const int i = static_cast<int>(m.m_aZivLine.GetSize());
    g->SetIndex(i);
    g->SetBgZivNode(a);
    g->SetEdZivNode(b);
    m.m_aZivLine.Add(g);
    g->CalcuZivLinePos(m);
    if (wall > 0) {
      auto* d = new CShearWallDef();
      d->m_nID = static_cast<int>(m.m_aShearWallDef.GetSize());
      d->lW = wall;
      m.m_aShearWallDef.Add(d);
      auto* w = new CShearWall();
      w->ngrid = i;
      w->nbg = a;
      w->ned = b;
      w->m_nDef = d->m_nID;
      g->AddWallToGrid(static_cast<int>(m.m_aShearWall.Add(w)));
    }
    return i;
  }
  int Def(int b, int h, int kind = 2) {
    auto* d = new CTiaojiDef();
    d->m_nId = static_cast<int>(m.m_aTiaojiDef.GetSize());
    d->m_nKind = kind;
    d->b = b;
    d->h = h;
    d->m_dArea = static_cast<double>(b) * h;
    return static_cast<int>(m.m_aTiaojiDef.Add(d));
  }
  CTiaoji* Strip(int line, int def, double bottom = -1.5) {
    const CZivLine* g = m.m_aZivLine[line];
    auto* t = new CTiaoji();
    const int i = static_cast<int>(m.m_aTiaoji.GetSize());
    t->m_nIndex = i;
    t->m_nDef = def;
    t->m_nBg = g->GetBgZivNode();
    t->m_nEd = g->GetEdZivNode();
    t->ngrid = line;
    t->m_dBotElevat = bottom;
    const gePoint3d a = m.m_aZivNode[t->m_nBg]->GetPos(), b = m.m_aZivNode[t->m_nEd]->GetPos();
    t->m_line = geLine2d(gePoint2d(a.x, a.y), gePoint2d(b.x, b.y));
    t->m_bLine = 1;
    t->m_pt = t->m_line.MidPoint();
    m.m_aTiaoji.Add(t);
    m.m_aZivNode[t->m_nBg]->AddTiaojiToNode(i);
    m.m_aZivNode[t->m_nEd]->AddTiaojiToNode(i);
    m.m_aZivLine[line]->AddTiaojiToGrid(i);
    return t;
  }
  /// Load cases of the types, each with an empty point-load slot per node.
  void Cases(std::initializer_list<int> types) {
    std::vector<int> numbers, list(types);
    for (const int type : types) {
      auto* l = new CLoad();
      l->nNumber = static_cast<int>(m.m_aLoad.GetSize());
      l->nType = type;
      for (int n = 0; n < m.m_aZivNode.GetSize(); ++n) l->m_aPointLoad2.Add(nullptr);
      numbers.push_back(l->nNumber);
      m.m_aLoad.Add(l);
    }
    m.AddCaseResults(numbers.data(), list.data(), static_cast<int>(list.size()));
  }
  /// Line load on a grid line under a case (kN/m), from node a to node b.
  CLineLoad& LineLoad(int caseNo, int line, int a, int b, double n) {
    auto* l = new CLineLoad();
    l->nLine = line;
    l->nStartNode = a;
    l->nEndNode = b;
    const gePoint3d p = m.m_aZivNode[a]->GetPos(), q = m.m_aZivNode[b]->GetPos();
    l->line = geLine2d(gePoint2d(p.x, p.y), gePoint2d(q.x, q.y));
    l->dN = n;
    m.m_aLoad[caseNo]->m_aLineLoad2.Add(l);
    return *l;
  }
  CPointLoad& NodeLoad(int caseNo, int node, double n) {
    auto* p = new CPointLoad();
    p->nNode = node;
    p->dN = n;
    m.m_aLoad[caseNo]->m_aPointLoad2.SetAt(node, p);
    return *p;
  }
  int Comb(std::initializer_list<double> coffs, int kind = 1) {
    return AddCombWithResult(m, kind, coffs);
  }
  /// Combination lists and every member's result records.
  void Results() {
    BuildCombKindLists();
    m.CreateMemberResults();
  }

  CBaseModel& m;
};
