#include "builders/JCUpModelBuilder.h"

#include <vector>

#include "geometry/JCZivAxis.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "loads/JCLoadBase.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadCombFD.h"
#include "loads/JCLoadModel.h"
#include "loads/JCLoadRange.h"
#include "members/JCBrace.h"
#include "members/JCBraceDef.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCFillWall.h"
#include "members/JCFillWallDef.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"

namespace {

template <class List, class T>
int Append(List& list, T* item, JCModel* owner) {
  item->SetJCModel(owner);
  const int at = static_cast<int>(list.GetSize());
  list.Add(item);
  return at;
}

template <class T>
int Push(std::vector<T*>& list, T* item, JCModel* owner) {
  item->SetJCModel(owner);
  list.push_back(item);
  return static_cast<int>(list.size()) - 1;
}

// Section integers, text and name of a column or brace definition; width and height from its shape.
void FillSectionDef(JCColumnDef& def, int id, const int* sect, const wchar_t* poly, const wchar_t* name) {
  def.SetID(id);
  int para[12] = {};
  for (int k = 0; k < 12 && sect; ++k) para[k] = sect[k];
  def.SetPolyPara(para);
  def.SetPolyText(CString(poly ? poly : L""));
  def.SetName(CString(name && *name ? name : L"name"));
  if (poly && *poly) {
    def.SetGeColSect();
  } else {
    def.SetGeColSectEx(para[0], para[1], para[2], para[3], para[4], para[5], para[6], para[7], para[8], para[9],
                       para[10], para[11]);
  }
  if (def.GetColSect().GetShape()) {
    def.SetRectB(def.GetColSect().GetWidth());
    def.SetRectH(def.GetColSect().GetHeight());
  }
}

// A load range between two nodes, numbered after the ranges of its list.
template <class Range>
Range* NewRange(const std::vector<Range*>& list, int begin, int end) {
  auto* r = new Range();
  r->m_nRgID = static_cast<int>(list.size());
  r->m_nBgNodeID = begin;
  r->m_nEdNodeID = end;
  return r;
}

}  // namespace

void JCUpModelBuilder::Open_JCUpModelBuilder() {
  if (!m_pModel) m_pModel = new JCUpModel;
}

void JCUpModelBuilder::Close_JCUpModelBuilder() {
  if (m_pModel) {
    JCColumnDef::m_nColumnDef = static_cast<int>(m_pModel->GetBaseModel()->m_ColumnDefArray.GetSize());
    JCColumn::m_nColumn = static_cast<int>(m_pModel->GetBaseModel()->m_ColumnArray.GetSize());
  }
  JCColumnDef::m_nBraceDef = 0;
  JCColumn::m_nBrace = 0;
  delete m_pModel;
  m_pModel = nullptr;
}

int JCUpModelBuilder::WriteDb(const wchar_t* folder) { return m_pModel ? m_pModel->WriteAccessDb(folder) : 0; }

JCUpModel* JCUpModelBuilder::Model() {
  Open_JCUpModelBuilder();
  return m_pModel;
}

void JCUpModelBuilder::WriteNode(int id, double x, double y, double z) {
  if (!m_pModel) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* node = new JCZivNode();
  const int at = static_cast<int>(m.m_ZivNodeArray.GetSize());
  node->SetIndex(at);
  node->SetPos(x, y, z);
  node->Set_id_old(id);
  Append(m.m_ZivNodeArray, node, m_pModel);
  m_mapNode[id] = at;
  AddLoadRgPoint(id, 1, 0.0, 1.0);
}

void JCUpModelBuilder::WriteAxis(int id, int node1, int node2, const wchar_t* name, int floor) {
  const int a = GetNewNodeID(node1), b = GetNewNodeID(node2);
  if (!m_pModel || a < 0 || b < 0) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* axis = new JCZivAxis();
  const int at = static_cast<int>(m.m_ZivAxisArray.GetSize());
  axis->SetIndex(at);
  axis->SetZivNode1(a);
  axis->SetZivNode2(b);
  axis->SetID_old(id);
  axis->Set_ik(0);
  axis->SetName(CString(name && *name ? name : L"NO"));
  axis->SetCeng(floor);
  Append(m.m_ZivAxisArray, axis, m_pModel);
  m_mapAxis[id] = at;
}

void JCUpModelBuilder::WriteLine2d(int id, int node1, int node2, int axis, int floor) {
  const int a = GetNewNodeID(node1), b = GetNewNodeID(node2);
  if (!m_pModel || a < 0 || b < 0) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* line = new JCZivLine();
  const int at = static_cast<int>(m.m_ZivLineArray.GetSize());
  line->SetIndex(at);
  line->SetBgZivNode(a);
  line->SetEdZivNode(b);
  line->SetArcCenter(-1);
  line->SetAxisID(axis);
  line->SetCeng(floor);
  line->SetID_old(id);
  Append(m.m_ZivLineArray, line, m_pModel);
  m_mapGrid[id] = at;
  m_mapRgGrid[id] = at;
}

void JCUpModelBuilder::WriteLineArc(int id, int, int node1, int node2, int centre, int floor) {
  const int a = GetNewNodeID(node1), b = GetNewNodeID(node2), c = GetNewNodeID(centre);
  if (!m_pModel || a < 0 || b < 0 || c < 0) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* line = new JCZivLine();
  const int at = static_cast<int>(m.m_ZivLineArray.GetSize());
  line->SetIndex(at);
  line->SetBgZivNode(a);
  line->SetEdZivNode(b);
  line->SetArcCenter(c);
  line->SetAxisID(centre);
  line->SetCeng(floor);
  line->SetID_old(id);
  Append(m.m_ZivLineArray, line, m_pModel);
  m_mapGrid[id] = at;
  m_mapRgGrid[id] = at;
}

void JCUpModelBuilder::WriteColumnDef(int id, int* sect, const wchar_t* poly, const wchar_t* name) {
  if (!m_pModel) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* def = new JCColumnDef();
  const int at = static_cast<int>(m.m_ColumnDefArray.GetSize());
  def->SetJCModel(m_pModel);
  FillSectionDef(*def, at, sect, poly, name);
  Append(m.m_ColumnDefArray, def, m_pModel);
  m_mapColumnDef[id] = at;
}

void JCUpModelBuilder::WriteBraceDef(int id, int* sect, const wchar_t* poly, const wchar_t* name) {
  if (!m_pModel) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* def = new JCBraceDef();
  const int at = static_cast<int>(m.m_BraceDefArray.GetSize());
  def->SetJCModel(m_pModel);
  FillSectionDef(*def, at, sect, poly, name);
  Append(m.m_BraceDefArray, def, m_pModel);
  m_mapBraceDef[id] = at;
}

void JCUpModelBuilder::WriteShearWallDef(int id, int w) {
  if (!m_pModel) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* def = new JCShearWallDef();
  const int at = static_cast<int>(m.m_ShearWallDefArray.GetSize());
  def->SetID(at);
  def->SetW(w);
  def->SetType(0);
  def->SetMaterial(6);
  Append(m.m_ShearWallDefArray, def, m_pModel);
  m_mapWallDef[id] = at;
}

void JCUpModelBuilder::WriteFillWallDef(int id, int w) {
  if (!m_pModel) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* def = new JCFillWallDef();
  const int at = static_cast<int>(m.m_FillWallDefArray.GetSize());
  def->SetID(at);
  def->SetW(w);
  Append(m.m_FillWallDefArray, def, m_pModel);
  m_mapWallDef[id] = at;
}

void JCUpModelBuilder::WriteColumn(int idUp, int node, int def, int ex, int ey, double angle, double baseZ) {
  const int n = GetNewNodeID(node), d = Find(m_mapColumnDef, def);
  if (!m_pModel || n < 0 || d < 0) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* c = new JCColumn();
  const int at = static_cast<int>(m.m_ColumnArray.GetSize());
  c->SetIndex(at);
  c->SetZivNode(n);
  c->SetDefID(d);
  c->Set_ex(ex);
  c->Set_ey(ey);
  c->Set_ez(0.0);
  c->SetAngle(angle);
  c->SetBaseZ(baseZ);
  c->SetID_up(idUp);
  c->SetKJZKind(0);
  c->SetPierDefID(-1);
  c->SetZD_ec(0.0);
  c->SetZD_nc(0.0);
  c->SetHgh(0.0);
  Append(m.m_ColumnArray, c, m_pModel);
  m_mapColumn[idUp] = at;
}

void JCUpModelBuilder::WriteShearWall(int idUp, int grid, int def, int node1, int node2, int ec, double holeDis,
                                      double holeLen) {
  const int g = GetNewGridID(grid), d = Find(m_mapWallDef, def), a = GetNewNodeID(node1), b = GetNewNodeID(node2);
  if (!m_pModel || g < 0 || d < 0 || a < 0 || b < 0) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* w = new JCShearWall();
  const int at = static_cast<int>(m.m_ShearWallArray.GetSize());
  w->SetIndex(at);
  w->SetZivLine(g);
  w->SetDefID(d);
  w->SetBgZivNode(a);
  w->SetEdZivNode(b);
  w->Set_ec(ec);
  w->SetHoleDis(holeDis);
  w->SetHoleLen(holeLen);
  w->SetHgh(0.0);
  w->SetStyle(0);
  Append(m.m_ShearWallArray, w, m_pModel);
  m_mapWall[idUp] = at;
}

void JCUpModelBuilder::WriteFillWall(int idUp, int grid, int def, int node1, int node2, int ec, double) {
  const int g = GetNewGridID(grid), d = Find(m_mapWallDef, def), a = GetNewNodeID(node1), b = GetNewNodeID(node2);
  if (!m_pModel || g < 0 || d < 0 || a < 0 || b < 0) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* w = new JCFillWall();
  const int at = static_cast<int>(m.m_FillWallArray.GetSize());
  w->SetIndex(at);
  w->SetZivLine(g);
  w->SetDefID(d);
  w->SetBgZivNode(a);
  w->SetEdZivNode(b);
  w->Set_ec(ec);
  w->SetHgh(0.0);
  Append(m.m_FillWallArray, w, m_pModel);
  m_mapWall[idUp] = at;
}

void JCUpModelBuilder::WriteBrace(int idUp, int node, int def, int e1x, int e1y, int e1z, int e2x, int e2y, int e2z,
                                  double angle, int ex, int ey, double vx, double vy, double vz, double px, double py,
                                  double pz) {
  const int n = GetNewNodeID(node), d = Find(m_mapBraceDef, def);
  if (!m_pModel || n < 0 || d < 0) return;
  JCBaseModel& m = *m_pModel->GetBaseModel();
  auto* b = new JCBrace();
  const int at = static_cast<int>(m.m_BraceArray.GetSize());
  b->SetIndex(at);
  b->SetZivNode(n);
  b->SetDefID(d);
  b->Set_e1(e1x, e1y, e1z);
  b->Set_e2(e2x, e2y, e2z);
  b->SetAngle(angle);
  b->Set_ex(ex);
  b->Set_ey(ey);
  b->Set_vector(vx, vy, vz);
  b->SetPos(px, py, pz);
  b->SetID_up(idUp);
  b->SetNodeID(0);
  Append(m.m_BraceArray, b, m_pModel);
  m_mapBrace[idUp] = at;
}

JCLoadModel* JCUpModelBuilder::GetLoadModel(int create) { return Model()->GetLoadModel(create); }

void JCUpModelBuilder::AddLdCase(int kind, int caseId, int oldCode, int xfc, CString& name) {
  JCLoadModel* loads = GetLoadModel(1);
  const int at = static_cast<int>(loads->m_vecLoadCase.size());
  Push(loads->m_vecLoadCase, new JCLoadCase(at, at, kind, caseId, oldCode, xfc, name), m_pModel);
  m_mapLoadCase[caseId] = at;
}

void JCUpModelBuilder::AddLdCase(JCLoadCase* c) {
  if (!c) return;
  JCLoadModel* loads = GetLoadModel(1);
  m_mapLoadCase[c->m_nLDCaseID] = Push(loads->m_vecLoadCase, c, m_pModel);
}

void JCUpModelBuilder::GenLoadCaseIndex_Pos() { GetLoadModel(1)->GenLoadCaseIndex_Pos(); }

void JCUpModelBuilder::AddLoadCombFD(int id, int type, int indexNonL, int waterGK, double* c1, double* c2, int* sign,
                                     int n, double waterXS, CString name) {
  JCLoadModel* loads = GetLoadModel(1);
  const int at = static_cast<int>(loads->m_vecLoadCombFD.size());
  Push(loads->m_vecLoadCombFD, new JCLoadCombFD(at, type, indexNonL, waterGK, c1, c2, sign, n, waterXS, name),
       m_pModel);
  m_mapLoadComb[id] = at;
}

void JCUpModelBuilder::AddLoadCombFD(int id, JCLoadCombFD* c) {
  if (!c) return;
  m_mapLoadComb[id] = Push(GetLoadModel(1)->m_vecLoadCombFD, c, m_pModel);
}

int JCUpModelBuilder::Add1QuasiLoadCombFD() {
  JCLoadModel* loads = GetLoadModel(1);
  if (loads->IsHaveQuasiLoadComb()) return 1;
  const int n = static_cast<int>(loads->m_vecLoadCase.size());
  const int p = static_cast<int>(loads->m_vecLoadCombFD.size());
  std::vector<double> first(static_cast<size_t>(n), 0.0), second(static_cast<size_t>(n), 1.0);
  std::vector<int> sign(static_cast<size_t>(n), 1);
  const int dead = loads->FinDeadLoadCasePos();
  if (dead < 0 || dead >= n) return 0;
  first[static_cast<size_t>(dead)] = 1.0;
  const int live = loads->FinLiveLoadCasePos();
  if (live >= 0 && live < n) first[static_cast<size_t>(live)] = 0.5;
  Push(loads->m_vecLoadCombFD, new JCLoadCombFD(p, 0, -1, 0, first, second, sign, 1.0, CString(L"软件内置准永久组合")),
       m_pModel);
  m_mapLoadComb[p] = p;
  return 1;
}

void JCUpModelBuilder::AddLoadRgPoint(int node, int nj, double angle, double factor) {
  if (GetNewLoadRgPointID(node) != -1) return;
  const int n = GetNewNodeID(node);
  if (n < 0) return;
  JCLoadModel* loads = GetLoadModel(1);
  auto* p = new JCLoadRgPoint();
  p->m_nRgID = static_cast<int>(loads->m_vecLoadRgPoint.size());
  p->m_nNodeID = n;
  p->m_nNJ = nj;
  p->m_dAngle = angle;
  p->m_dLiveCoff = factor;
  m_mapRgPoint[node] = Push(loads->m_vecLoadRgPoint, p, m_pModel);
}

void JCUpModelBuilder::AddLoadRgLine(int id, int node1, int node2, geLine2d* line) {
  const int a = GetNewNodeID(node1), b = GetNewNodeID(node2);
  if (a < 0 || b < 0) return;
  JCLoadModel* loads = GetLoadModel(1);
  JCLoadRgLine* r = NewRange<JCLoadRgLine>(loads->m_vecLoadRgLine, a, b);
  r->m_pLine = line;
  m_mapRgLine[id] = Push(loads->m_vecLoadRgLine, r, m_pModel);
}

void JCUpModelBuilder::AddLoadRgArc(int id, int node1, int node2, geArc2d* arc) {
  const int a = GetNewNodeID(node1), b = GetNewNodeID(node2);
  if (a < 0 || b < 0) return;
  JCLoadModel* loads = GetLoadModel(1);
  JCLoadRgArc* r = NewRange<JCLoadRgArc>(loads->m_vecLoadRgArc, a, b);
  r->m_pArc = arc;
  m_mapRgArc[id] = Push(loads->m_vecLoadRgArc, r, m_pModel);
}

void JCUpModelBuilder::AddLoadRgGrid(int grid, int) {
  const int g = GetNewGridID(grid);
  if (g < 0) return;
  JCLoadModel* loads = GetLoadModel(1);
  auto* r = new JCLoadRgGrid();
  r->m_nRgID = static_cast<int>(loads->m_vecLoadRgGrid.size());
  r->m_nGridID = g;
  m_mapRgGrid[grid] = Push(loads->m_vecLoadRgGrid, r, m_pModel);
}

void JCUpModelBuilder::AddLoad_Point(int caseId, int rgPoint, double n, double mx, double my, double qx, double qy) {
  const int c = GetNewLoadCaseID(caseId), r = GetNewLoadRgPointID(rgPoint);
  if (c < 0 || r < 0) return;
  Push(GetLoadModel(1)->m_vecPointLoad, new JCPointLoadFD(c, r, n, mx, my, qx, qy), m_pModel);
}

void JCUpModelBuilder::AddLoad_Point(JCPointLoadFD* p) {
  if (p) Push(GetLoadModel(1)->m_vecPointLoad, p, m_pModel);
}

void JCUpModelBuilder::AddLoad_Line(int caseId, int rgLine, double n, double mx, double my, double qx, double qy) {
  const int c = GetNewLoadCaseID(caseId), r = GetNewLoadRgLineID(rgLine);
  if (c < 0 || r < 0) return;
  auto* l = new JCLineLoadFD();
  l->SetValue(c, r, n, mx, my, qx, qy);
  Push(GetLoadModel(1)->m_vecLineLoad, l, m_pModel);
}

void JCUpModelBuilder::AddLoad_Arc(int caseId, int rgArc, double n, double mx, double my, double qx, double qy) {
  const int c = GetNewLoadCaseID(caseId), r = GetNewLoadRgArcID(rgArc);
  if (c < 0 || r < 0) return;
  auto* l = new JCArcLoad();
  l->SetValue(c, r, n, mx, my, qx, qy);
  Push(GetLoadModel(1)->m_vecArcLoad, l, m_pModel);
}

void JCUpModelBuilder::AddLoad_Grid(int caseId, int rgGrid, double n, double mx, double my, double qx, double qy) {
  const int c = GetNewLoadCaseID(caseId), r = GetNewLoadRgGridID(rgGrid);
  if (c < 0 || r < 0) return;
  auto* l = new JCGridLoad();
  l->SetValue(c, r, n, mx, my, qx, qy);
  Push(GetLoadModel(1)->m_vecGridLoad, l, m_pModel);
}

void JCUpModelBuilder::AddGridLoad(int casePos, int rgPos, double n, double mx, double my, double qx, double qy) {
  JCLoadModel* loads = GetLoadModel(1);
  if (JCGridLoad* l = loads->GetGridLoad(casePos, rgPos)) {
    l->Add_Force_All(n, mx, my, qx, qy);
    return;
  }
  auto* l = new JCGridLoad();
  l->SetValue(casePos, rgPos, n, mx, my, qx, qy);
  Push(loads->m_vecGridLoad, l, m_pModel);
}

void JCUpModelBuilder::AddLoad_Grid(int caseIndex, int rgGrid, double n, double mx, double my, double qx, double qy,
                                    double x0, double y0, double x1, double y1) {
  double t[2][2] = {{1.0, 0.0}, {0.0, 1.0}};
  AddLoad_Grid(caseIndex, rgGrid, n, mx, my, qx, qy, x0, y0, x1, y1, t);
}

void JCUpModelBuilder::AddLoad_Grid(int caseIndex, int rgGrid, double n, double mx, double my, double qx, double qy,
                                    double x0, double y0, double x1, double y1, double t[2][2]) {
  const int r = GetNewLoadRgGridID(rgGrid);
  if (caseIndex == -1 || r < 0) return;
  // N moved from the load point to the reference point, mm → m.
  const double mx1 = mx - n * (y1 - y0) * 0.001;
  const double my1 = my + n * (x1 - x0) * 0.001;
  const double mx2 = t[0][0] * mx1 + t[0][1] * my1;
  const double my2 = t[1][0] * mx1 + t[1][1] * my1;
  const double qx2 = t[0][0] * qx + t[0][1] * qy;
  const double qy2 = t[1][0] * qx + t[1][1] * qy;
  AddGridLoad(caseIndex, r, n, mx2, my2, qx2, qy2);
}
