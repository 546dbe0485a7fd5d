#pragma once
// A raft with columns, plates and two combinations for the punching hand checks.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "analysis/model/ModelFixture.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaResults.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/pile/CPile.h"
#include "members/punch/PunchCheck.h"
#include "codes/MaterialStrength.h"
#include "model/CPunchMember.h"
#include "members/raft/CRaft.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CLineLoad.h"
#include "model/CPointLoad.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace punchtest {

class PunchHandFixture : public ::testing::Test {
 protected:
  // A raft from (−10 m, −10 m) to (right, top); cases dead (101) and earthquake (105).
  void Build(double right, double top, int code = 0) {
    CBaseModel& m = s.M();
    m.m_nCodeType = code;
    m.m_pCalPara->nBetonLevel[4] = 30;
    m.m_pCalPara->nBHC[4] = 40;
    m.m_pCalPara->nBHC_Top = 40;
    auto* raft = new CRaft();
    raft->m_nIndex = 0;
    raft->thick = 600;
    const double outline[] = {-10000, -10000, right, -10000, right, top, -10000, top};
    raft->SetOutline(outline, 4);
    m.m_aRaft.Add(raft);
    auto* def = new CColumnDef();
    def->B = def->H = 600;
    def->k = 1;
    def->b = def->h = 600;
    def->sect.SetShapeValue(1, 600, 600, 0, 0, 0, 0, 0, 0, 0, 0);
    m.m_aColumnDef.Add(def);
    AddCases(m, {101, 105});
  }
  int Node(double x, double y) {
    CBaseModel& m = s.M();
    auto* n = new CZivNode();
    n->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
    n->SetPos(x, y, 0);
    m.m_aZivNode.Add(n);
    return n->GetIndex();
  }
  // The raft of Build(10000, 10000) cut to an L: the quadrant x > 0, y > 0 left out, a re-entrant corner at
  // the origin.
  void ReentrantCornerAtOrigin() {
    const double outline[] = {-10000, -10000, 10000, -10000, 10000, 0, 0, 0, 0, 10000, -10000, 10000};
    s.M().m_aRaft[0]->SetOutline(outline, 6);
  }
  // A column pier (kind 0 upper, 1 lower with vertical sides), x × y × h mm, for m_nPier to name.
  void Pier(int x, int y, int h, int kind = 0) {
    auto* pier = new CColumnPierDef();
    pier->kind = kind, pier->x = x, pier->y = y, pier->h = h, pier->h1 = kind == 1 ? 90 : 0;
    s.M().m_aColumnPierDef.Add(pier);
  }
  int Column(double x, double y, double dead) {
    CBaseModel& m = s.M();
    const int node = Node(x, y);
    auto* c = new CColumn();
    c->m_nIndex = static_cast<int>(m.m_aColumn.GetSize());
    c->m_nDef = 0;
    c->m_nZivNode = node;
    m.m_aColumn.Add(c);
    m.m_aZivNode[node]->AddColumnToNode(c->m_nIndex);
    c->CalcuColumnCenterPos(m);  // centre and outline, as the model reader leaves them
    CLoad* l = m.m_aLoad[0];
    while (l->m_aPointLoad2.GetSize() <= node) l->m_aPointLoad2.Add(nullptr);
    auto* p = new CPointLoad();
    p->nNode = node;
    p->pt = gePoint2d(x, y);
    p->dN = dead;
    l->m_aPointLoad2[node] = p;
    return c->m_nIndex;
  }
  // A 200 mm wall on a grid line of its own with a dead line load (kN/m).
  int Wall(double x1, double y1, double x2, double y2, double dead) {
    CBaseModel& m = s.M();
    if (m.m_aShearWallDef.GetSize() == 0) {
      auto* def = new CShearWallDef();
      def->lW = 200;
      m.m_aShearWallDef.Add(def);
    }
    const int a = Node(x1, y1), b = Node(x2, y2);
    const int g = static_cast<int>(m.m_aZivLine.GetSize());
    auto* line = new CZivLine();
    line->SetIndex(g);
    line->SetBgZivNode(a);
    line->SetEdZivNode(b);
    line->SetAxisID(0);
    m.m_aZivLine.Add(line);
    line->CalcuZivLinePos(m);
    auto* wall = new CShearWall();
    wall->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
    wall->m_nDef = 0;
    wall->m_nThick = 200;
    wall->ngrid = g;
    wall->nbg = a;
    wall->ned = b;
    wall->m_bLine = 1;
    wall->m_line.Set(gePoint2d(x1, y1), gePoint2d(x2, y2));
    wall->m_pt = gePoint2d((x1 + x2) / 2, (y1 + y2) / 2);
    m.m_aShearWall.Add(wall);
    line->AddWallToGrid(wall->m_nIndex);
    auto* l = new CLineLoad();
    l->nLine = g;
    l->line = line->GetLine2d();
    l->nStartNode = a;
    l->nEndNode = b;
    l->dN = dead;
    m.m_aLoad[0]->m_aLineLoad2.Add(l);
    return wall->m_nIndex;
  }
  // Combination 0 dead alone, 1 dead with the (empty) earthquake case.
  void Combine() {
    CBaseModel& m = s.M();
    AddComb(m, 1, {1.0, 0.0});
    AddComb(m, 1, {1.0, 1.0});
    m.AddCombResults();
    BuildCombKindLists();
    m.CreateMemberResults();
  }
  // 200 mm plates over a 4 m square about the origin with a soil reaction of 100 kPa in the dead case.
  void Plates() {
    CBaseModel& m = s.M();
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 20; ++j) {
        auto* p = new CFeaPlate();
        p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        p->m_pt = gePoint2d(-1900 + 200 * i, -1900 + 200 * j);
        p->m_dArea = 200.0 * 200.0;
        for (int c = 0; c < 2; ++c) {
          auto* r = new CFeaPlateResult();
          r->dValue[0] = c == 0 ? 100.0 : 0.0;
          p->m_aCaseResult.Add(r);
        }
        m.m_aFeaPlate.Add(p);
      }
  }
  // count × count plates of side step about the origin, of the raft (raft 0) and, centred within the zone of
  // ThickAreaBody (raft 1, half side zoneHalf), of the zone; their self weight by their region (kPa), no soil
  // reaction.
  void WeighedPlates(double step, int count, double zoneHalf, double slabKpa, double zoneKpa) {
    CBaseModel& m = s.M();
    for (int i = 0; i < count; ++i)
      for (int j = 0; j < count; ++j) {
        auto* p = new CFeaPlate();
        p->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        p->m_pt = gePoint2d(step * (i - (count - 1) / 2.0), step * (j - (count - 1) / 2.0));
        p->m_dArea = step * step;
        const bool zone = std::fabs(p->m_pt.x) < zoneHalf && std::fabs(p->m_pt.y) < zoneHalf;
        p->m_nOwner = 0;
        p->m_nEmbed = zone ? 1 : -1;
        p->m_dSelfWeight = zone ? zoneKpa : slabKpa;
        for (int c = 0; c < 2; ++c) p->m_aCaseResult.Add(new CFeaPlateResult());
        m.m_aFeaPlate.Add(p);
      }
  }
  const PunchSectRec& Governing() {
    const int k = FindMinPunchRatio(g_PunchWorkspace);
    EXPECT_GE(k, 0);
    return g_PunchWorkspace.pSectRec[k < 0 ? 0 : k];
  }
  // A square thickened area of the given side about the origin, 400 mm below the raft (lID 1), the column
  // with the dead load at its centre standing on it, and the area's punching body; the combinations made.
  CPunchMember& ThickAreaBody(double side, double dead) {
    CBaseModel& m = s.M();
    m.m_aRaft[0]->lID = 1;
    auto* area = new CRaft();
    area->m_nIndex = 1, area->lID = 2, area->nMainRaftId = 1, area->nCeng = 1;
    area->thick = 400, area->dBotElevat = -0.4;
    const double h = side / 2, outline[] = {-h, -h, h, -h, h, h, -h, h};
    area->SetOutline(outline, 4);
    m.m_aRaft.Add(area);
    const int col = Column(0, 0, dead);
    m.m_aColumn[col]->m_nSubRaft = 1;
    Combine();
    body.m_nKind = kPunchThickArea;
    body.m_aRaft.Add(1);
    body.m_nBearId = 0, body.m_nBearSubId = -1;
    return body;
  }
  // An opening of the raft (lID 1), the rectangle x0..x1, y0..y1, as the modeller stores one: a sub-region of
  // thickness 0; not yet added to the model when add is false.
  CRaft* Opening(double x0, double y0, double x1, double y1, bool add = true) {
    CBaseModel& m = s.M();
    m.m_aRaft[0]->lID = 1;
    auto* hole = new CRaft();
    hole->m_nIndex = 1, hole->lID = 2, hole->nMainRaftId = 1, hole->nCeng = 1;
    hole->thick = 0;
    const double o[] = {x0, y0, x1, y0, x1, y1, x0, y1};
    hole->SetOutline(o, 4);
    if (add) m.m_aRaft.Add(hole);
    return hole;
  }
  CPunchMember& ColumnBody(int column) {
    body.m_nKind = kPunchColumn;
    body.m_aColumn.Add(column);
    body.m_nBearId = 0;
    body.m_nBearSubId = -1;
    return body;
  }

  MainModelScope s;
  CPunchMember body;
};

}  // namespace punchtest
