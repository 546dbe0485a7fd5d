#pragma once
// Builder of small tie-beam models in the current model: grid nodes (with or without a column), grid
// lines on axes, one section, tie beams, load cases with column loads, combinations.
#include <initializer_list>
#include <vector>

#include "analysis/model/ModelFixture.h"
#include "model/CCalPara.h"
#include "members/laliang/CLaliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

class TieBeamModel {
 public:
  explicit TieBeamModel(CBaseModel& m) : m(m) {
    auto* mat = new CMaterial();
    mat->m_nID = 0;
    mat->m_nKind = 3;
    mat->E = 30000.0;
    mat->Miu = 0.2;
    mat->Weight = 25.0;
    m.m_aMaterial.Add(mat);
  }
  int Node(double x, double y, bool column = true) {
    auto* n = new CZivNode();
    const int i = static_cast<int>(m.m_aZivNode.GetSize());
    n->SetIndex(i);
    n->SetPos(x, y, 0.0);
    m.m_aZivNode.Add(n);
    if (column) {
      auto* c = new CColumn();
      c->m_nZivNode = i;
      n->AddColumnToNode(static_cast<int>(m.m_aColumn.Add(c)));
    }
    return i;
  }
  int Line(int a, int b, int axis) {
    auto* g = new CZivLine();
    const int i = static_cast<int>(m.m_aZivLine.GetSize());
    g->SetIndex(i);
    g->SetBgZivNode(a);
    g->SetEdZivNode(b);
    g->SetAxisID(axis);
    m.m_aZivLine.Add(g);
    g->CalcuZivLinePos(m);
    return i;
  }
  int Def(int b, int h) {
    auto* d = new CLaliangDef();
    d->m_nID = static_cast<int>(m.m_aLaliangDef.GetSize());
    d->B = b;
    d->h = h;
    return static_cast<int>(m.m_aLaliangDef.Add(d));
  }
  /// Tie beam on a grid line; self weight from the section at 25 kN/m³.
  CLaliang* Tie(int line, int def, double addDead = 0.0, double addLive = 0.0, double bottom = -1.0) {
    const CZivLine* g = m.m_aZivLine[line];
    auto* t = new CLaliang();
    const int i = static_cast<int>(m.m_aLaliang.GetSize());
    t->m_nIndex = i;
    t->m_nDefIndex = def;
    t->m_nNodeBg = g->GetBgZivNode();
    t->m_nNodeEd = g->GetEdZivNode();
    t->m_nGrid = line;
    t->m_dBotElevat = bottom;
    t->m_dAddDead = addDead;
    t->m_dAddLive = addLive;
    t->m_dSelfWeight = m.m_aLaliangDef[def]->B * m.m_aLaliangDef[def]->h * 1e-6 * 25.0;
    m.m_aLaliang.Add(t);
    t->CalcuLaliangPos(m);
    m.m_aZivNode[t->m_nNodeBg]->AddLaliangToNode(i);
    m.m_aZivNode[t->m_nNodeEd]->AddLaliangToNode(i);
    m.m_aZivLine[line]->AddLaliangToGrid(i);
    return t;
  }
  /// Load cases of the types, each with a point-load slot per node; then the members' case results.
  void Cases(std::initializer_list<int> types) {
    std::vector<int> numbers, list(types);
    for (const int type : types) {
      auto* l = new CLoad();
      l->nNumber = static_cast<int>(m.m_aLoad.GetSize());
      l->nType = type;
      for (int n = 0; n < m.m_aZivNode.GetSize(); ++n) {
        auto* p = new CPointLoad();
        p->nNode = n;
        l->m_aPointLoad2.Add(p);
      }
      numbers.push_back(l->nNumber);
      m.m_aLoad.Add(l);
    }
    m.AddCaseResults(numbers.data(), list.data(), static_cast<int>(list.size()));
    for (CLaliang* t : m.m_aLaliang)
      while (t->m_arrCaseResult.GetSize() < m.m_aLoad.GetSize()) t->m_arrCaseResult.Add(new CLaliangResult());
  }
  CPointLoad& Load(int caseNo, int node) { return *m.m_aLoad[caseNo]->m_aPointLoad2[node]; }
  /// Combination of the kind (1 basic) with one coefficient per case.
  int Comb(std::initializer_list<double> coffs, int kind = 1) {
    return AddCombWithResult(m, kind, coffs);
  }

  CBaseModel& m;
};
