#pragma once
// A footing on one column node for the design tests.
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "analysis/members/NodeMembers.h"
#include "analysis/model/ModelFixture.h"
#include "members/duji/CDuji.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"

// Point load of load case lc at a grid node (kN, kN·m), replacing the node's load of that case.
inline void SetNodePointLoad(CBaseModel& m, int lc, int node, double n, double mx, double my) {
  CLoad* l = m.m_aLoad[lc];
  while (l->m_aPointLoad2.GetSize() <= node) l->m_aPointLoad2.Add(nullptr);
  auto* p = new CPointLoad();
  p->nNode = node;
  p->pt = m.m_aZivNode[node]->GetPos().To2d();
  p->dN = n;
  p->dMx = mx;
  p->dMy = my;
  delete l->m_aPointLoad2[node];
  l->m_aPointLoad2[node] = p;
}

// One column node at the origin carrying a 600 × 600 column and a footing of the given steps (mm);
// dead 1200 kN and live 400 kN at the node.
struct OneFooting {
  MainModelScope s;
  CDuji* f = nullptr;
  CDujiDef* def = nullptr;

  OneFooting(int kind, std::initializer_list<std::array<double, 3>> steps, double angDeg = 0.0) {
    CBaseModel& m = s.M();
    m.m_pCalPara->nBHC[0] = 40;
    m.m_pCalPara->nBetonLevel[0] = 25;
    CZivNode* n = AddZivNode(m, 0, 0, 0);
    AddSquareColumnDef(m, 600);
    AddColumn(m, 0, 0, 0, 0, 0);
    n->AddColumnToNode(0);
    def = new CDujiDef();
    def->m_nKind = kind;
    for (const auto& st : steps) {
      def->m_dS[def->m_nSteps] = st[0];
      def->m_dB[def->m_nSteps] = st[1];
      def->m_dH[def->m_nSteps] = st[2];
      ++def->m_nSteps;
    }
    m.m_aDujiDef.Add(def);
    f = new CDuji();
    f->m_nIndex = 0;
    f->m_nNode = 0;
    f->m_nDef = 0;
    f->m_dAng = angDeg * std::numbers::pi / 180;
    f->m_dBotElev = -1.5;
    m.m_aDuji.Add(f);
    n->AddDujiToNode(0);
    f->CalcuDujiPos(*g_pCurModel);
    f->m_aColumn.Add(0);
    AddCases(m, {101, 102});
    SetNodeLoad(0, 0, 1200, 0, 0);
    SetNodeLoad(1, 0, 400, 0, 0);
  }
  void SetNodeLoad(int lc, int node, double n, double mx, double my) { SetNodePointLoad(s.M(), lc, node, n, mx, my); }
  void Combine(std::initializer_list<std::pair<int, std::initializer_list<double>>> combs) {
    for (const auto& c : combs) AddComb(s.M(), c.first, c.second);
    s.M().AddCombResults();
    BuildCombKindLists();
    s.M().CreateMemberResults();
  }
};
