#pragma once
// A main model with square plates over nodes of their own, and node results set by value, for the plate
// force and reinforcement tests.
#include <gtest/gtest.h>

#include "analysis/model/ModelFixture.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"

/// Node values: vertical displacement (mm), moments (kN·m/m), shears (kN/m).
struct NodeValues {
  double disp = 0, mx = 0, my = 0, mxy = 0, qx = 0, qy = 0;
};

class FeaPlateFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    FreeCombKindLists();
    g_nQuasiComb = -1;
  }
  CBaseModel& M() { return scope.M(); }
  CCalPara& P() { return *M().m_pCalPara; }
  /// A 500 mm raft plate of side a (mm) at the origin over four new nodes.
  CFeaPlate* AddSquarePlate(double a) {
    CFeaPlate* p = new CFeaPlate();
    const int k = static_cast<int>(M().m_aFeaPlate.Add(p));
    p->m_nIndex = k;
    p->m_dThick = 500.0;
    p->m_nOwner = 0;
    const double xy[4][2] = {{0, 0}, {a, 0}, {a, a}, {0, a}};
    for (const auto& v : xy) {
      CFeaPoint* n = new CFeaPoint();
      n->m_pos = gePoint3d(v[0], v[1], 0);
      n->m_aPlate.Add(k);
      p->m_aNode.Add(static_cast<int>(M().m_aFeaPoint.Add(n)));
      p->m_poly.AddVertex(gePoint2d(v[0], v[1]));
    }
    p->CalcuGemoPara();
    return p;
  }
  /// Case result of the plate's nodes (all, or node i only).
  void SetNodeCase(CFeaPlate& p, int caseIndex, const NodeValues& v, int node = -1) {
    for (int i = 0; i < p.m_aNode.GetSize(); ++i) {
      if (node >= 0 && i != node) continue;
      CFeaPoint* n = M().m_aFeaPoint[p.m_aNode[i]];
      while (n->m_aCaseResult.GetSize() <= caseIndex) n->m_aCaseResult.Add(new CFeaPointResult());
      double* d = n->m_aCaseResult[caseIndex]->dValue;
      d[3] = v.disp;
      d[4] = v.mx;
      d[5] = v.my;
      d[6] = v.mxy;
      d[7] = v.qx;
      d[8] = v.qy;
    }
  }
  MainModelScope scope;
};
