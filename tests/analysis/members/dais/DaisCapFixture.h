#pragma once
// A model with one pile cap on a square column at the origin, for the pile-cap design tests.
#include <initializer_list>
#include <utility>
#include <vector>

#include "analysis/members/NodeMembers.h"
#include "analysis/model/ModelFixture.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/pile/CPile.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CPointLoad.h"
#include "model/CZivNode.h"

// One node at the origin with a square column and a one-step rectangular cap on square or round piles;
// dead and live cases with the column load at the node.
struct OneCap {
  MainModelScope s;
  CDais* cap = nullptr;
  CDaisDef* def = nullptr;

  OneCap(double sx, double sy, int h1, double column, const std::vector<std::pair<double, double>>& piles, int pileSize,
         bool round, int cover = 50) {
    CBaseModel& m = s.M();
    m.m_pCalPara->nBHC[CCalPara::kDAIS] = cover;
    m.m_pCalPara->nBetonLevel[CCalPara::kDAIS] = 30;
    m.m_pCalPara->nSteelLevel[CCalPara::kDAIS] = 3;
    CZivNode* n = AddZivNode(m, 0, 0, 0);
    AddSquareColumnDef(m, column);
    AddColumn(m, 0, 0, 0, 0, 0);
    n->AddColumnToNode(0);
    def = new CDaisDef();
    def->ns = 1;
    def->nstep = 1;
    def->m_nHeight1 = h1;
    def->m_aStep[0] = gePolygon2d({{sx / 2, -sy / 2}, {sx / 2, sy / 2}, {-sx / 2, sy / 2}, {-sx / 2, -sy / 2}});
    m.m_aDaisDef.Add(def);
    auto* pd = new CPileDef();
    pd->B = pd->d = pileSize;
    pd->means = round ? 2 : 1;
    m.m_aPileDef.Add(pd);
    cap = new CDais();
    cap->m_nIndex = 0;
    cap->m_nDef = 0;
    cap->m_pDef = def;
    cap->m_nZivNode = 0;
    cap->m_nHeight1 = h1;
    const double xy[8] = {sx / 2, -sy / 2, sx / 2, sy / 2, -sx / 2, sy / 2, -sx / 2, -sy / 2};
    cap->SetLocalOutline(gePoint2d(0, 0), xy, 4, 0.0);
    cap->m_aColumn.Add(0);
    m.m_aDais.Add(cap);
    for (const auto& p : piles) {
      auto* pile = new CPile();
      pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
      pile->m_nDef = 0;
      pile->m_nDais = 0;
      pile->m_pt = gePoint2d(p.first, p.second);
      m.m_aPile.Add(pile);
    }
    AddCases(m, {101, 102});
  }
  void SetLoad(int lc, double x, double y, double n) {
    CLoad* l = s.M().m_aLoad[lc];
    auto* p = new CPointLoad();
    p->nNode = 0;
    p->pt = gePoint2d(x, y);
    p->dN = n;
    l->m_aPointLoad2.Add(p);
  }
  void Combine(std::initializer_list<std::pair<int, std::initializer_list<double>>> combs) {
    for (const auto& c : combs) AddComb(s.M(), c.first, c.second);
    s.M().AddCombResults();
    BuildCombKindLists();
    s.M().CreateMemberResults();
  }
};
