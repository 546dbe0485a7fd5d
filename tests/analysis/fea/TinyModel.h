#pragma once
// A tiny integral foundation built directly: 3 × 3 nodes at 1 m spacing, four 600 mm plates, a
// foundation beam (two elements along y = 0), a wall on the grid line y = 2 m, springs at nodes 1 and 5,
// two cases (dead: 100 kN at the centre node and the beam's 5 kN/m; live: 4 kPa on the plates).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CLoad.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "members/raft/CRaft.h"

namespace tiny {

inline CZivNode* AddGridNode(CBaseModel& m, double x, double y, int feaNode) {
  auto* g = new CZivNode();
  g->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
  g->SetPos(x, y, 0.0);
  m.m_aZivNode.Add(g);
  if (feaNode >= 0) m.m_pBaseMap->m_mapZivNodeFeaPoint.SetAt(g, m.m_aFeaPoint[feaNode]);
  return g;
}

inline CFeaBrim* AddBrim(CBaseModel& m, int a, int b) {
  auto* r = new CFeaBrim();
  r->m_nBgNode = a;
  r->m_nEdNode = b;
  r->m_line = geLine2d(m.m_aFeaPoint[a]->GetCenterPoint2D(), m.m_aFeaPoint[b]->GetCenterPoint2D());
  m.m_aFeaBrim.Add(r);
  return r;
}

/// Fills the current model (created by the caller) with the tiny foundation.
// Beam elements k = 0 … count − 1 of foundation beam 0 between nodes k and k + 1.
inline void AddBeamElements(CBaseModel& m, CDiliang& beam, int count, double width, double length, double soilK) {
  for (int k = 0; k < count; ++k) {
    auto* e = new CFeaBeam();
    e->m_nIndex = k;
    e->m_aNode.Add(k);
    e->m_aNode.Add(k + 1);
    e->m_nDiliang = 0;
    e->m_dWidth = width;
    e->m_dLength = length;
    e->m_dSoilK = soilK;
    e->m_line = geLine2d(m.m_aFeaPoint[k]->GetCenterPoint2D(), m.m_aFeaPoint[k + 1]->GetCenterPoint2D());
    m.m_aFeaBeam.Add(e);
    beam.m_aFeaBeam.Add(k);
  }
}

inline void Build(CBaseModel& m) {
  for (int id : {0, 1}) {
    auto* mat = new CMaterial();
    mat->m_nID = id;
    mat->m_nKind = id == 0 ? 0 : 2;
    mat->E = 30000.0;
    mat->Miu = 0.2;
    mat->Weight = 25.0;
    m.m_aMaterial.Add(mat);
  }
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      auto* p = new CFeaPoint();
      p->m_nIndex = 3 * j + i;
      p->m_pos = gePoint3d(1000.0 * i, 1000.0 * j, 0.0);
      p->m_nFlags = 0;
      m.m_aFeaPoint.Add(p);
    }
  m.m_aFeaPoint[0]->m_dKv = 1000.0;
  m.m_aFeaPoint[4]->m_dKv = 2000.0;
  m.m_aFeaPoint[4]->m_dKh = 50.0;
  const int corners[4][4] = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}};
  for (int k = 0; k < 4; ++k) {
    auto* p = new CFeaPlate();
    p->m_nIndex = k;
    for (int c : corners[k]) {
      p->m_aNode.Add(c);
      p->m_poly.AddVertex(m.m_aFeaPoint[c]->GetCenterPoint2D());
      m.m_aFeaPoint[c]->m_aPlate.Add(k);
    }
    p->m_dArea = 1e6;
    p->m_dThick = 600.0;
    p->m_dLive = 4.0;
    m.m_aFeaPlate.Add(p);
  }
  // Foundation beam along y = 0 over nodes 1-2-3.
  auto* def = new CDiliangDef();
  def->m_nId = 0;
  def->SetSectPara(500, 1000, 0, 0, 0, 0);
  m.m_aDiliangDef.Add(def);
  auto* beam = new CDiliang();
  beam->m_nIndex = 0;
  beam->m_nDef = 0;
  beam->m_dSelfWeight = 5.0;
  m.m_aDiliang.Add(beam);
  AddBeamElements(m, *beam, 2, 500.0, 1000.0, 10000.0);
  // Grid: the centre node and the wall line y = 2 m.
  AddGridNode(m, 1000.0, 1000.0, 4);
  AddGridNode(m, 0.0, 2000.0, 6);
  AddGridNode(m, 2000.0, 2000.0, 8);
  auto* line = new CZivLine();
  line->SetIndex(0);
  line->SetBgZivNode(1);
  line->SetEdZivNode(2);
  line->AddWallToGrid(0);
  m.m_aZivLine.Add(line);
  auto* wdef = new CShearWallDef();
  wdef->m_nID = 0;
  wdef->lW = 300;
  m.m_aShearWallDef.Add(wdef);
  auto* wall = new CShearWall();
  wall->ngrid = 0;
  wall->nbg = 1;
  wall->ned = 2;
  wall->m_nDef = 0;
  m.m_aShearWall.Add(wall);
  m.m_pBaseMap->m_mapZivLineFeaBrim.Append(line, AddBrim(m, 6, 7));
  m.m_pBaseMap->m_mapZivLineFeaBrim.Append(line, AddBrim(m, 7, 8));
  // Cases.
  int numbers[2] = {0, 1}, types[2] = {101, 102};
  for (int k = 0; k < 2; ++k) {
    auto* l = new CLoad();
    l->nNumber = k;
    l->nSet = 0;
    l->nType = types[k];
    m.m_aLoad.Add(l);
  }
  m.AddCaseResults(numbers, types, 2);
  auto* p = new CPointLoad();
  p->nNode = 0;
  p->dN = 100.0;
  m.m_aLoad[0]->m_aPointLoad2.Add(p);
  m.m_pCalPara->nColumnWallLoadMode = 1;
}

/// The quasi-permanent combination dead + 0.5 live as the model's combination 0.
inline CLoadComb* AddQuasiPermanentComb(CBaseModel& m) {
  auto* comb = new CLoadComb();
  comb->nIndex = 0;
  comb->nType = 3;
  comb->arrCoff.Add(1.0);
  comb->arrCoff.Add(0.5);
  comb->arrLoadType.Add(101);
  comb->arrLoadType.Add(102);
  m.m_aLoadComb.Add(comb);
  return comb;
}

/// Haunches the foundation beam at its start (x = 0): 400 mm deeper there, tapering to its 1000 mm depth
/// 1 m along, so its first element (0 to 1 m) varies from 1400 to 1000 mm and the second is constant.
inline void HaunchBeamStart(CBaseModel& m) {
  CDiliang* beam = m.m_aDiliang[0];
  beam->m_nBg = 0, beam->m_nEd = 1;
  beam->m_line.Set(gePoint2d(0.0, 0.0), gePoint2d(2000.0, 0.0));
  for (double v : {1.0, 0.0, 1000.0, 400.0, 0.0, 0.0, 0.0, 0.0}) beam->m_aRecord.Add(v);
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Text with every CR LF turned into LF.
inline std::string Unix(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

}  // namespace tiny
