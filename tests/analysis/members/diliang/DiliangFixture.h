#pragma once
// Small models of foundation beams on a grid: nodes, axes, grid lines, beams and their beam elements.
#include "analysis/model/ModelFixture.h"
#include "fea/CFeaBeam.h"
#include "members/diliang/CDiliang.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

class DiliangScene {
 public:
  CBaseModel& M() { return s.M(); }
  int Node(double x, double y) {
    auto* n = new CZivNode();
    n->SetIndex(static_cast<int>(M().m_aZivNode.GetSize()));
    n->SetPos(x, y, 0);
    M().m_aZivNode.Add(n);
    return n->GetIndex();
  }
  int Axis() {
    auto* a = new CZivAxis();
    a->SetIndex(static_cast<int>(M().m_aZivAxis.GetSize()));
    M().m_aZivAxis.Add(a);
    return a->GetIndex();
  }
  int Def(int b, int h, int bb = 0, int h1 = 0, int h2 = 0) {
    auto* d = new CDiliangDef();
    d->SetSectPara(b, h, bb, h1, h2, 0);
    M().m_aDiliangDef.Add(d);
    return static_cast<int>(M().m_aDiliangDef.GetSize() - 1);
  }
  /// Grid line on an axis with a beam of definition def on it, and `elements` beam elements along it.
  int Beam(int a, int b, int axis, int def = 0, int elements = 1) {
    auto* g = new CZivLine();
    g->SetIndex(static_cast<int>(M().m_aZivLine.GetSize()));
    g->SetBgZivNode(a);
    g->SetEdZivNode(b);
    g->SetAxisID(axis);
    M().m_aZivLine.Add(g);
    g->CalcuZivLinePos(M());
    auto* d = new CDiliang();
    d->m_nIndex = static_cast<int>(M().m_aDiliang.GetSize());
    d->m_nBg = a;
    d->m_nEd = b;
    d->ngrid = g->GetIndex();
    d->m_nDef = def;
    d->m_line = g->GetLine2d();
    d->m_pt = d->m_line.MidPoint();
    M().m_aDiliang.Add(d);
    g->AddDiliangToGrid(d->m_nIndex);
    M().m_aZivNode[a]->AddDiliangToNode(d->m_nIndex);
    M().m_aZivNode[b]->AddDiliangToNode(d->m_nIndex);
    for (int k = 0; k < elements; ++k) {
      auto* e = new CFeaBeam();
      e->m_nIndex = static_cast<int>(M().m_aFeaBeam.GetSize());
      e->m_nDiliang = d->m_nIndex;
      e->m_line = d->m_line.PartOfLine(static_cast<double>(k) / elements, static_cast<double>(k + 1) / elements);
      e->m_pt = e->m_line.MidPoint();
      e->m_dLength = e->m_line.Length();
      e->m_dWidth = 1000.0;
      M().m_aFeaBeam.Add(e);
      d->m_aFeaBeam.Add(e->m_nIndex);
    }
    return d->m_nIndex;
  }
  /// Load cases of the given types and the members' result records.
  void Cases(std::initializer_list<int> types) {
    AddCases(M(), types);
    M().CreateMemberResults();
  }
  MainModelScope s;
};

class DiliangModel : public ::testing::Test, public DiliangScene {};
