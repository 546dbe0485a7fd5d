// Plan geometry (nodes, grid lines, axes, region polygons) and the upper-structure members
// (column piers, columns, walls, infill walls, braces) of the model database.
#include <cmath>
#include <set>

#include "dao/zorDAODatabase.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "io/DbRows.h"
#include "io/ReaderRefs.h"
#include "model/CBaseModel.h"
#include "model/CBrace.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CFillWallDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/PolygonKernel.h"

using dbrows::Rows;
using namespace readerrefs;

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;


template <class Def>
void RenumberDefs(COwnArray<Def>& defs) {
  readerrefs::RenumberDefs(defs, &Def::m_nID);
}

}  // namespace

int CBaseReader::CreateColumnSectionShape(int count, const int* values, geShape*& shape, geEncasedSteel& steel) {
  return CColumnDef::GeShape(count, values, shape, steel);
}

void CBaseReader::ReadNodes(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"node"), L"node"); !rs.Eof(); rs.Next()) {
    CZivNode* node = new CZivNode();
    node->SetIndex(static_cast<int>(m.m_aZivNode.GetSize()));
    node->SetPos(rs.Dbl(L"X"), rs.Dbl(L"Y"), rs.Dbl(L"Z"));
    m.m_aZivNode.Add(node);
  }
}

void CBaseReader::ReadGridLines(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  RefCheck ref(L"iwag");
  Rows rs(db, dbrows::Ordered(L"iwag"), L"iwag");
  // Members name their grid lines by position, which each row holds in "lID" (older layouts lack it):
  // a row deleted before it would shift every line after it onto another's members.
  const int positionAt = rs.Column(L"lID");
  // "nAxis": -1 (none), an axis's position (below 1000; one past the axes is no axis's line), or from
  // 1000 on the "id_old" of an axis.
  std::set<int> oldAxisIds;
  for (Rows axes(db, dbrows::Ordered(L"axis"), L"axis"); !axes.Eof(); axes.Next()) oldAxisIds.insert(axes.Int(L"id_old"));
  for (int position = 0; !rs.Eof(); rs.Next(), ++position) {
    if (positionAt >= 0 && rs.Int(positionAt, L"lID") != position) {
      CString what;
      what.Format(dbrows::InLanguage(L"=%d不是该行的序号%d（其前的行已删除），未读取",
                                     L"= %d is not the row's position %d (rows before it were deleted): not read"),
                  rs.Int(positionAt, L"lID"), position);
      rs.ReportCell(L"lID", what);
      dbrows::CountFailure();
      break;
    }
    const int nbg = rs.Ref(L"nbg"), ned = rs.Ref(L"ned"), centre = rs.Ref(L"ngrid");
    if (!ref.Node(nbg) || !ref.Node(ned) || !ref.OptionalNode(centre)) break;
    CZivLine* line = new CZivLine();
    line->SetIndex(static_cast<int>(m.m_aZivLine.GetSize()));
    line->SetBgZivNode(nbg);
    line->SetEdZivNode(ned);
    line->SetArcCenter(centre >= 0 ? centre : -1);
    m.m_aZivLine.Add(line);
    line->CalcuZivLinePos(m);
    const int axis = rs.Int(L"nAxis");
    if (axis < -1 || (axis >= 1000 && oldAxisIds.count(axis) == 0)) {
      CString what;
      what.Format(dbrows::InLanguage(L"=%d不是已有轴线的编号，未读取", L"= %d names no axis: not read"), axis);
      rs.ReportCell(L"nAxis", what);
      dbrows::CountFailure();
      break;
    }
    line->SetAxisID(axis);
    line->SetCeng(rs.Int(L"nCeng"));
  }
}

void CBaseReader::ReadAxes(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"axis"), L"axis"); !rs.Eof(); rs.Next()) {
    CZivAxis* axis = new CZivAxis();
    axis->SetIndex(static_cast<int>(m.m_aZivAxis.GetSize()));
    axis->SetZivNode1(rs.Int(L"j1"));
    axis->SetZivNode2(rs.Int(L"j2"));
    axis->SetID_old(rs.Int(L"id_old"));
    CString name = rs.Str(L"cname");
    axis->SetName(name == L"NO" ? CString() : name);
    m.m_aZivAxis.Add(axis);
  }
  const int nAxes = static_cast<int>(m.m_aZivAxis.GetSize());
  const int nNodes = static_cast<int>(m.m_aZivNode.GetSize());
  // Old axis numbers (1000 and up) to axis indexes.
  for (CZivLine* line : m.m_aZivLine) {
    if (line->GetAxisID() < 1000) continue;
    for (CZivAxis* axis : m.m_aZivAxis)
      if (axis->GetID_old() == line->GetAxisID()) {
        line->SetAxisID(axis->GetIndex());
        break;
      }
  }
  // Arc axes carry their centre as -(c + 1).
  for (CZivLine* line : m.m_aZivLine) {
    const int a = line->GetAxisID();
    if (line->GetArcCenter() >= 0 && a >= 0 && a < nAxes) m.m_aZivAxis[a]->SetZivNode1(-(line->GetArcCenter() + 1));
  }
  for (CZivLine* line : m.m_aZivLine) {
    if (line->GetAxisID() != -1) continue;
    for (CZivAxis* axis : m.m_aZivAxis)
      if (axis->IsGridLineOnAxis(line)) {
        axis->GetElemOnAxis()->AddGridLine(line->GetIndex());
        line->SetAxisID(axis->GetIndex());
        break;
      }
  }
  for (CZivLine* line : m.m_aZivLine) {
    const int a = line->GetAxisID();
    if (a >= 0 && a < nAxes) m.m_aZivAxis[a]->GetElemOnAxis()->AddGridLine(line->GetIndex());
  }
  // Ends of every axis with lines, as node numbers from 1.
  for (CZivAxis* axis : m.m_aZivAxis) {
    const CIntArray& lines = axis->GetElemOnAxis()->GetGridLineArray();
    if (lines.GetSize() == 0) continue;
    const CZivLine* first = m.m_aZivLine[lines[0]];
    if (axis->GetZivNode1() < 0) {
      const int c = -axis->GetZivNode1() - 1;
      if (c >= nNodes) continue;
      const gePoint2d centre = m.m_aZivNode[c]->GetPos().To2d();
      auto angle = [&](int node) {
        const gePoint2d p = m.m_aZivNode[node]->GetPos().To2d();
        return std::atan2(p.y - centre.y, p.x - centre.x);
      };
      const int start = first->GetBgZivNode();
      const double a0 = angle(start);
      int found = start;
      for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        const CZivLine* l = m.m_aZivLine[lines[i]];
        for (int node : {l->GetBgZivNode(), l->GetEdZivNode()})
          if (angle(node) < a0) found = node;
      }
      axis->SetZivNode2(found + 1);
      continue;
    }
    int xMin = -1, xMax = -1, yMin = -1, yMax = -1;
    auto pos = [&](int node) { return m.m_aZivNode[node]->GetPos(); };
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
      const CZivLine* l = m.m_aZivLine[lines[i]];
      for (int node : {l->GetBgZivNode(), l->GetEdZivNode()}) {
        if (xMin < 0 || pos(node).x < pos(xMin).x) xMin = node;
        if (xMax < 0 || pos(node).x > pos(xMax).x) xMax = node;
        if (yMin < 0 || pos(node).y < pos(yMin).y) yMin = node;
        if (yMax < 0 || pos(node).y > pos(yMax).y) yMax = node;
      }
    }
    const bool alongX = pos(xMax).x - pos(xMin).x > pos(yMax).y - pos(yMin).y;
    axis->SetZivNode1((alongX ? xMin : yMin) + 1);
    axis->SetZivNode2((alongX ? xMax : yMax) + 1);
  }
}

void CBaseReader::ReadRegionPolygons(zorDAODatabase& meshDb) {
  CBaseModel& m = *g_pCurModel;
  const bool newTable = m.m_pCalPara != nullptr && m.m_pCalPara->nGrid_Mark_New == 1;
  const wchar_t* table = newTable ? L"JXW_FBJ_POLY0" : L"JXW_FBJ_POLY";
  auto finish = [](CZivPoly* poly) {
    if (poly->m_poly.IsClockwise()) poly->m_poly.Reverse();
    poly->m_dArea = poly->m_poly.Area();
    poly->m_ptCenter = poly->m_poly.BaryCenter();
  };
  auto start = [&m](int raft, int hole) {
    CZivPoly* poly = new CZivPoly();
    poly->m_nIndex = static_cast<int>(m.m_aZivPoly.GetSize());
    poly->m_nOwner = raft;
    poly->m_bExclude = hole;
    m.m_aZivPoly.Add(poly);
    return poly;
  };
  Rows rs(meshDb, dbrows::Plain(table), table);
  // A missing column or a deleted outline row would lose vertices without a word: refused.
  if (!rs.NeedColumns({L"iPoly", L"NBJS", L"LIBX", L"LIBY"}, L"网格数据库") || !rs.ConsecutiveIds(L"网格数据库")) return;
  if (!newTable) {
    CZivPoly* poly = nullptr;
    int group = 0;
    for (; !rs.Eof(); rs.Next()) {
      const int id = rs.Int(L"iPoly");
      if (poly == nullptr || id != group) {
        if (poly != nullptr) {
          poly->m_poly.Purge();
          finish(poly);
        }
        poly = start(-1, rs.Int(L"NBJS") < 0 ? 1 : 0);
        group = id;
      }
      poly->m_nOwner = rs.Int(L"NPOLY_RAFT");
      poly->m_poly.Add(gePoint2d(rs.Dbl(L"LIBX"), rs.Dbl(L"LIBY")));
    }
    if (poly != nullptr) {
      poly->m_poly.Purge();
      finish(poly);
    }
    return;
  }
  bool any = false;
  int group = 0;
  while (!rs.Eof()) {
    const int id = rs.Int(L"iPoly");
    if (any && id == group) {
      rs.Next();
      continue;
    }
    any = true;
    group = id;
    const int v = rs.Int(L"NBJS");
    CZivPoly* poly = start(-1, 0);
    for (int k = 0; k < v && !rs.Eof(); ++k, rs.Next()) poly->m_poly.Add(gePoint2d(rs.Dbl(L"LIBX"), rs.Dbl(L"LIBY")));
    if (v < 3) rs.Next();
    PurgePolygon(poly->m_poly);
    finish(poly);
  }
}

void CBaseReader::ReadPierDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"DEF_ZD"), L"DEF_ZD"); !rs.Eof(); rs.Next()) {
    CColumnPierDef* d = new CColumnPierDef();
    d->m_nID = rs.Int(L"lID");
    d->x = rs.Int(L"x");
    d->y = rs.Int(L"y");
    d->h = rs.Int(L"h");
    d->h1 = rs.Int(L"h1");
    d->kind = rs.Int(L"kind");
    m.m_aColumnPierDef.Add(d);
  }
}

namespace {

// A column or brace section definition row.
void ReadSectionDef(Rows& rs, CColumnDef& d) {
  d.m_nID = rs.Int(L"lID");
  d.name = rs.Str(L"name");
  d.Poly = rs.Str(L"Poly");
  d.k = rs.Int(L"k");
  d.b = rs.Int(L"b");
  d.h = rs.Int(L"h");
  d.u = rs.Int(L"u");
  d.t = rs.Int(L"t");
  d.d = rs.Int(L"d");
  d.f = rs.Int(L"f");
  d.l = rs.Int(L"l");
  d.m = rs.Int(L"m");
  d.p = rs.Int(L"p");
  d.igzz = rs.Int(L"igzz");
  d.b1 = rs.Int(L"b1");
  if (!d.Poly.IsEmpty()) {
    d.SetGeColSect();
    d.B = d.b;
    d.H = d.h;
    return;
  }
  if (d.m == 0) d.m = 6;
  d.sect.SetShapeValue(d.k, d.b, d.h, d.u, d.t, d.d, d.f, d.l, d.p, d.igzz, d.b1);
  d.B = d.sect.GetWidth();
  d.H = d.sect.GetHeight();
}

// Circular sections flag their member and keep the diameter.
void SetSectionFlag(CBaseEle& e, const CColumnDef& d) {
  if (d.sect.IsCircle() || d.sect.IsCircular()) {
    e.m_bArc = 1;
    e.m_dArc = d.sect.GetDiameter();
  }
}

}  // namespace

void CBaseReader::ReadColumnDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"DEF_column"), L"DEF_column"); !rs.Eof(); rs.Next()) {
    CColumnDef* d = new CColumnDef();
    ReadSectionDef(rs, *d);
    m.m_aColumnDef.Add(d);
  }
}

void CBaseReader::ReadColumns(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  const bool hasEz = CheckDbField(db, L"app_column", L"ez") == 0;
  RefCheck ref(L"app_column");
  for (Rows rs(db, dbrows::Ordered(L"app_column"), L"app_column"); !rs.Eof(); rs.Next()) {
    const int node = rs.Ref(L"nj");
    const int def = FindDef(m.m_aColumnDef, rs.Ref(L"kind"));
    if (!ref.Node(node) || !ref.Def(def)) break;
    CColumn* c = new CColumn();
    c->m_nIndex = static_cast<int>(m.m_aColumn.GetSize());
    c->m_nZivNode = node;
    c->m_nDef = def;
    m.m_aColumn.Add(c);
    m.m_aZivNode[node]->AddColumnToNode(c->m_nIndex);
    const int pier = rs.Int(L"lZDKind");
    if (pier >= 0) c->m_nPier = FindDef(m.m_aColumnPierDef, pier);
    c->m_dEx = c->m_dOffX = rs.Dbl(L"ex");
    c->m_dEy = c->m_dOffY = rs.Dbl(L"ey");
    c->m_dAng = rs.DblWithin(L"ang", -360.0, 360.0) * kDegToRad;  // degrees, a turn either way
    c->hgh = rs.Dbl(L"hgh");
    c->ez = hasEz ? rs.Dbl(L"ez") : 0.0;  // a double column of the table
    c->CalcuColumnCenterPos(m);
  }
  RenumberDefs(m.m_aColumnPierDef);
  RenumberDefs(m.m_aColumnDef);
  for (CColumn* c : m.m_aColumn) {
    const CColumnDef* d = m.m_aColumnDef[c->m_nDef];
    if (!d->Poly.IsEmpty()) d->GetShapeCenter(c->m_dShapeX, c->m_dShapeY, c->m_dShapeAng);
    SetSectionFlag(*c, *d);
  }
}

void CBaseReader::ReadWallDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  const bool hasM = CheckDbField(db, L"DEF_wall", L"m") != 2;
  for (Rows rs(db, dbrows::Ordered(L"DEF_wall"), L"DEF_wall"); !rs.Eof(); rs.Next()) {
    CShearWallDef* d = new CShearWallDef();
    d->lW = rs.Int(L"lW");
    d->m_nID = rs.Int(L"lID");
    d->k = rs.Int(L"k");
    const int mv = hasM ? rs.Int(L"m") : 0;
    d->m = mv != 0 ? mv : 6;
    m.m_aShearWallDef.Add(d);
  }
}

namespace {

// Common columns of shear and infill walls; false when a reference is outside its list.
template <class Def>
bool ReadWallRow(Rows& rs, CWall& w, const COwnArray<Def>& defs, RefCheck& ref) {
  w.ngrid = rs.Ref(L"ngrid");
  w.nbg = rs.Ref(L"nbg");
  w.ned = rs.Ref(L"ned");
  w.m_nDef = FindDef(defs, rs.Ref(L"kind"));
  if (!ref.Line(w.ngrid) || !ref.Node(w.nbg) || !ref.Node(w.ned) || !ref.Def(w.m_nDef)) return false;
  w.ec = rs.Int(L"ec");
  w.m_nThick = defs[w.m_nDef]->lW;
  w.hgh = rs.Dbl(L"hgh");
  SetMemberAxis(w, w.nbg, w.ned, w.ngrid);
  return true;
}

}  // namespace

void CBaseReader::ReadWalls(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  const bool hasEz = CheckDbField(db, L"app_wall", L"ez") == 0;
  RefCheck ref(L"app_wall");
  for (Rows rs(db, dbrows::Ordered(L"app_wall"), L"app_wall"); !rs.Eof(); rs.Next()) {
    CShearWall* w = new CShearWall();
    w->m_nIndex = static_cast<int>(m.m_aShearWall.GetSize());
    if (!ReadWallRow(rs, *w, m.m_aShearWallDef, ref)) {
      delete w;
      break;
    }
    m.m_aShearWall.Add(w);
    m.m_aZivLine[w->ngrid]->AddWallToGrid(w->m_nIndex);
    m.m_aZivNode[w->nbg]->AddWallToNode(w->m_nIndex);
    m.m_aZivNode[w->ned]->AddWallToNode(w->m_nIndex);
    w->ndist_bg = rs.Dbl(L"ndist_bg");
    w->nlen_hole = rs.Dbl(L"nlen_hole");
    w->ez = hasEz ? rs.Int(L"ez") : 0;
    w->CalcuWallPos(m);
  }
  RenumberDefs(m.m_aShearWallDef);
  // A node under a column or walls lies at the lowest of their elevation offsets.
  for (CZivNode* node : m.m_aZivNode) {
    const CElemOnNode* on = node->GetElemOnNode();
    bool any = false;
    double low = 0.0;
    auto take = [&](double ez) {
      low = any ? std::min(low, ez) : ez;
      any = true;
    };
    if (on->m_nColumn >= 0 && on->m_nColumn < m.m_aColumn.GetSize()) take(m.m_aColumn[on->m_nColumn]->ez);
    for (INT_PTR i = 0; i < on->m_aWall.GetSize(); ++i) take(m.m_aShearWall[on->m_aWall[i]]->ez);
    if (!any) continue;
    const gePoint3d p = node->GetPos();
    node->SetPos(p.x, p.y, p.z + low);
  }
}

void CBaseReader::ReadFillWallDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"DEF_fwall"), L"DEF_fwall"); !rs.Eof(); rs.Next()) {
    CFillWallDef* d = new CFillWallDef();
    d->lW = rs.Int(L"lW");
    d->m_nID = rs.Int(L"lID");
    m.m_aFillWallDef.Add(d);
  }
}

void CBaseReader::ReadFillWalls(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  RefCheck ref(L"app_fwall");
  for (Rows rs(db, dbrows::Ordered(L"app_fwall"), L"app_fwall"); !rs.Eof(); rs.Next()) {
    CFillWall* w = new CFillWall();
    w->m_nIndex = static_cast<int>(m.m_aFillWall.GetSize());
    if (!ReadWallRow(rs, *w, m.m_aFillWallDef, ref)) {
      delete w;
      break;
    }
    m.m_aFillWall.Add(w);
    w->CalcuWallPos(m);
  }
  RenumberDefs(m.m_aFillWallDef);
}

void CBaseReader::ReadBraceDefs(zorDAODatabase& db) {
  const int answer = CheckDbField(db, L"DEF_brace", L"ID");
  if (answer == 1 || answer == 2) return;
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"DEF_brace"), L"DEF_brace"); !rs.Eof(); rs.Next()) {
    CBraceDef* d = new CBraceDef();
    ReadSectionDef(rs, *d);
    if (!(d->B > 0.0 && d->H > 0.0)) {
      d->B = rs.Int(L"bb");
      d->H = rs.Int(L"hh");
    }
    m.m_aBraceDef.Add(d);
  }
  g_nColumnDefCountBeforeBraces = static_cast<int>(m.m_aColumnDef.GetSize());
  for (INT_PTR i = 0; i < m.m_aBraceDef.GetSize(); ++i) {
    CColumnDef* copy = new CColumnDef();
    copy->copy(*m.m_aBraceDef[i]);
    copy->m_nID = static_cast<int>(m.m_aColumnDef.GetSize());
    m.m_aColumnDef.Add(copy);
  }
}

void CBaseReader::ReadBraces(zorDAODatabase& db) {
  const int answer = CheckDbField(db, L"app_brace", L"ID");
  if (answer == 1 || answer == 2) return;
  CBaseModel& m = *g_pCurModel;
  RefCheck ref(L"app_brace");
  for (Rows rs(db, dbrows::Ordered(L"app_brace"), L"app_brace"); !rs.Eof(); rs.Next()) {
    const int node = rs.Ref(L"nj");
    if (!ref.Node(node)) break;
    CBrace* b = new CBrace();
    b->m_nIndex = static_cast<int>(m.m_aBrace.GetSize());
    b->m_nZivNode = node;
    b->m_nDef = FindDef(m.m_aColumnDef, rs.Ref(L"kind"));
    b->m_dAng = rs.Dbl(L"ang");
    b->vX = rs.Dbl(L"vX");
    b->vY = rs.Dbl(L"vY");
    b->vZ = rs.Dbl(L"vZ");
    b->ptX = rs.Dbl(L"ptX");
    b->ptY = rs.Dbl(L"ptY");
    b->ptZ = rs.Dbl(L"ptZ");
    m.m_aBrace.Add(b);
    if (b->m_nDef >= 0 && b->m_nDef < m.m_aBraceDef.GetSize()) b->CalcuCenterPos();
  }
  RenumberDefs(m.m_aBraceDef);
  for (CBrace* b : m.m_aBrace) {
    if (b->m_nDef < 0 || b->m_nDef >= m.m_aBraceDef.GetSize()) continue;
    SetSectionFlag(*b, *m.m_aBraceDef[b->m_nDef]);
    CZivNode* node = m.m_aZivNode[b->m_nZivNode];
    if (node->GetElemOnNode()->m_nColumn >= 0) continue;
    CColumn* c = new CColumn();
    c->ConvertFromBrace(m, *b);
    c->m_nBrace = b->m_nIndex;
    c->m_nIndex = static_cast<int>(m.m_aColumn.GetSize());
    m.m_aColumn.Add(c);
    node->AddColumnToNode(c->m_nIndex);
  }
}
