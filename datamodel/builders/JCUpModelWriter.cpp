// The upper-structure model written into the project's model database "Dravo_0.mdb". Every table
// the writer names is emptied and refilled from the model; the others keep their rows. The writes go
// into a copy beside the database, which replaces it only when every step succeeded.
#include <cmath>

#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "geometry/JCZivAxis.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "members/JCBrace.h"
#include "members/JCBraceDef.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCFillWall.h"
#include "members/JCFillWallDef.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "model/JCBaseModel.h"
#include "model/SharedHelpers.h"
#include "walk/JCModelRoots.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"

namespace {

COleVariant Int(int v) { return COleVariant(static_cast<long>(v)); }
COleVariant Real(double v) { return COleVariant(v); }
COleVariant Text(const wchar_t* v) { return COleVariant(v); }

// One table step: "delete * from T", then one row per AddRow call on "select * from T order by ID".
class TableRows {
 public:
  TableRows(zorDAODatabase& db, const wchar_t* table) : m_rs(&db) {
    CString sql;
    sql.Format(L"delete * from %s", table);
    db.Execute(sql, dbFailOnError);
    sql.Format(L"select * from %s order by ID", table);
    m_rs.Open(dbOpenDynaset, sql);
  }
  ~TableRows() { m_rs.Close(); }
  void Begin() { m_rs.AddNew(); }
  TableRows& Set(const wchar_t* column, const COleVariant& v) {
    m_rs.SetFieldValue(column, v);
    return *this;
  }
  void End() { m_rs.Update(); }

 private:
  zorDAORecordset m_rs;
};

void Empty(zorDAODatabase& db, const wchar_t* table) {
  CString sql;
  sql.Format(L"delete * from %s", table);
  db.Execute(sql, dbFailOnError);
}

void SetNumbered(TableRows& rows, const wchar_t* stem, int count, double value) {
  CString column;
  for (int k = 0; k < count; ++k) {
    column.Format(L"%s%d", stem, k);
    rows.Set(column, Real(value));
  }
}

void WriteNodes(zorDAODatabase& db, JCBaseModel& m) {
  {
    TableRows rows(db, L"node");
    for (INT_PTR i = 0; i < m.m_ZivNodeArray.GetSize(); ++i) {
      JCZivNode* n = m.m_ZivNodeArray[i];
      rows.Begin();
      rows.Set(L"X", Real(n->GetPos().x)).Set(L"Y", Real(n->GetPos().y)).Set(L"Z", Real(n->GetPos().z));
      rows.Set(L"id_old", Int(n->Get_id_old())).Set(L"jcAdd", Int(-1));
      rows.End();
    }
  }
  {
    TableRows rows(db, L"Loads");
    for (INT_PTR i = 0; i < m.m_ZivNodeArray.GetSize(); ++i)
      for (int j = 0; j < 5; ++j) {
        rows.Begin();
        SetNumbered(rows, L"data", 10, 0.0);
        rows.Set(L"lFlag", Int(j)).Set(L"strTN", Text(L"Points_Load"));
        rows.Set(L"lIndex", Int(static_cast<int>(i))).Set(L"lCustom", Int(0));
        rows.End();
      }
  }
  Empty(db, L"Loads_diaoche");
  Empty(db, L"Loads_ZiDingYi_Point");
  Empty(db, L"LoadsFujia_Point");
}

// Load rows of a grid line: both rows the zero moments and forces, the first also "fMy_k".
void ZeroLineLoads(TableRows& rows, bool first) {
  SetNumbered(rows, L"fM_", 10, 0.0);
  SetNumbered(rows, L"fN_", 10, 0.0);
  if (first) SetNumbered(rows, L"fMy_", 10, 0.0);
}

void WriteGridLines(zorDAODatabase& db, JCBaseModel& m) {
  const INT_PTR count = m.m_ZivLineArray.GetSize();
  {
    TableRows rows(db, L"iwag");
    for (INT_PTR i = 0; i < count; ++i) {
      JCZivLine* l = m.m_ZivLineArray[i];
      rows.Begin();
      rows.Set(L"nbg", Int(l->GetBgZivNode())).Set(L"ned", Int(l->GetEdZivNode()));
      rows.Set(L"ngrid", Int(l->GetArcCenter())).Set(L"lID", Int(static_cast<int>(i)));
      rows.Set(L"nAxis", Int(l->GetAxisID())).Set(L"nCeng", Int(l->GetCeng()));
      rows.Set(L"cName", Text(l->GetName())).Set(L"id_old", Int(l->GetID_old())).Set(L"jcAdd", Int(0));
      rows.Set(L"lIDDefY_L", Int(-1)).Set(L"lIDDefY_R", Int(-1)).Set(L"lIDRaft", Int(-1));
      rows.End();
    }
  }
  {
    TableRows rows(db, L"LoadsLine");
    for (INT_PTR i = 0; i < count; ++i)
      for (int j = 0; j < 5; ++j) {
        rows.Begin();
        rows.Set(L"lIndex", Int(static_cast<int>(i)));
        SetNumbered(rows, L"data", 10, 0.0);
        rows.Set(L"lFlag", Int(j)).Set(L"jcAdd", Int(0)).Set(L"lCustom", Int(0));
        rows.End();
      }
  }
  auto node = [&](int k) { return m.m_ZivNodeArray[k]->GetPos(); };
  {
    TableRows rows(db, L"Load_Line");
    for (INT_PTR i = 0; i < count; ++i) {
      JCZivLine* l = m.m_ZivLineArray[i];
      if (l->IsArcGrid()) continue;
      const gePoint3d b = node(l->GetBgZivNode()), e = node(l->GetEdZivNode());
      for (int r = 0; r < 2; ++r) {
        rows.Begin();
        rows.Set(L"nbg", Int(l->GetBgZivNode())).Set(L"ned", Int(l->GetEdZivNode()));
        rows.Set(L"bgx", Real(b.x)).Set(L"bgy", Real(b.y)).Set(L"edx", Real(e.x)).Set(L"edy", Real(e.y));
        rows.Set(L"lID", Int(static_cast<int>(i)));
        ZeroLineLoads(rows, r == 0);
        rows.End();
      }
    }
  }
  {
    TableRows rows(db, L"Load_Arc");
    for (INT_PTR i = 0; i < count; ++i) {
      JCZivLine* l = m.m_ZivLineArray[i];
      if (!l->IsArcGrid()) continue;
      const gePoint3d c = node(l->GetArcCenter()), b = node(l->GetBgZivNode()), e = node(l->GetEdZivNode());
      const double rad = std::hypot(b.x - c.x, b.y - c.y);
      const double bga = std::atan2(b.y - c.y, b.x - c.x), eda = std::atan2(e.y - c.y, e.x - c.x);
      for (int r = 0; r < 2; ++r) {
        rows.Begin();
        rows.Set(L"nbg", Int(l->GetBgZivNode())).Set(L"ned", Int(l->GetEdZivNode()));
        rows.Set(L"cenx", Real(c.x)).Set(L"ceny", Real(c.y)).Set(L"rad", Real(rad));
        rows.Set(L"bga", Real(bga)).Set(L"eda", Real(eda)).Set(L"lID", Int(static_cast<int>(i)));
        ZeroLineLoads(rows, r == 0);
        rows.End();
      }
    }
  }
  Empty(db, L"Load_ZiDingYi_Line");
  Empty(db, L"Load_ZiDingYi_Arc");
  Empty(db, L"LoadsFujia_Line");
}

void WriteAxes(zorDAODatabase& db, JCBaseModel& m) {
  TableRows rows(db, L"axis");
  for (INT_PTR i = 0; i < m.m_ZivAxisArray.GetSize(); ++i) {
    JCZivAxis* a = m.m_ZivAxisArray[i];
    rows.Begin();
    rows.Set(L"j1", Int(a->GetZivNode1())).Set(L"j2", Int(a->GetZivNode2())).Set(L"ik", Int(a->Get_ik()));
    rows.Set(L"id_old", Int(a->GetID_old())).Set(L"cname", Text(a->GetName())).Set(L"nCeng", Int(a->GetCeng()));
    rows.End();
  }
}

template <class Defs>
void WriteSectionDefs(zorDAODatabase& db, const wchar_t* table, Defs& defs) {
  static const wchar_t* const kColumns[12] = {L"k", L"b", L"h", L"u", L"t", L"d",
                                              L"f", L"l", L"m", L"p", L"igzz", L"b1"};
  TableRows rows(db, table);
  for (INT_PTR i = 0; i < defs.GetSize(); ++i) {
    JCColumnDef* d = defs[i];
    int para[12] = {};
    d->GetPolyPara(para);
    rows.Begin();
    for (int k = 0; k < 12; ++k) rows.Set(kColumns[k], Int(para[k]));
    rows.Set(L"name", Text(d->GetName())).Set(L"lID", Int(static_cast<int>(i)));
    rows.Set(L"Poly", Text(d->GetPolyText()));
    rows.Set(L"bb", Int(static_cast<int>(d->GetRectB()))).Set(L"hh", Int(static_cast<int>(d->GetRectH())));
    rows.End();
  }
}

void WriteColumns(zorDAODatabase& db, JCBaseModel& m) {
  TableRows rows(db, L"app_column");
  for (INT_PTR i = 0; i < m.m_ColumnArray.GetSize(); ++i) {
    JCColumn* c = m.m_ColumnArray[i];
    rows.Begin();
    rows.Set(L"nj", Int(c->GetZivNode())).Set(L"kind", Int(c->GetDefID()));
    rows.Set(L"ex", Int(static_cast<int>(c->Get_ex()))).Set(L"ey", Int(static_cast<int>(c->Get_ey())));
    rows.Set(L"ez", Int(static_cast<int>(c->Get_ez()))).Set(L"ang", Real(c->GetAngle()));
    rows.Set(L"lKJZKind", Int(c->GetKJZKind())).Set(L"lZDKind", Int(c->GetPierDefID()));
    rows.Set(L"zd_ec", Int(static_cast<int>(c->GetZD_ec()))).Set(L"zd_nc", Int(static_cast<int>(c->GetZD_nc())));
    rows.Set(L"hgh", Real(c->GetHgh())).Set(L"baseZ", Real(c->GetBaseZ())).Set(L"idUp", Int(c->GetID_up()));
    rows.End();
  }
}

void WriteWalls(zorDAODatabase& db, JCBaseModel& m) {
  {
    TableRows rows(db, L"DEF_wall");
    for (INT_PTR i = 0; i < m.m_ShearWallDefArray.GetSize(); ++i) {
      JCShearWallDef* d = m.m_ShearWallDefArray[i];
      rows.Begin();
      rows.Set(L"lW", Int(d->GetW())).Set(L"lID", Int(static_cast<int>(i)));
      rows.Set(L"k", Int(d->GetType())).Set(L"m", Int(d->GetMaterial()));
      rows.End();
    }
  }
  {
    TableRows rows(db, L"app_wall");
    for (INT_PTR i = 0; i < m.m_ShearWallArray.GetSize(); ++i) {
      JCShearWall* w = m.m_ShearWallArray[i];
      rows.Begin();
      rows.Set(L"nbg", Int(w->GetBgZivNode())).Set(L"ned", Int(w->GetEdZivNode())).Set(L"kind", Int(w->GetDefID()));
      rows.Set(L"ec", Int(w->Get_ec())).Set(L"ngrid", Int(w->GetZivLine())).Set(L"hgh", Real(w->GetHgh()));
      rows.Set(L"ndist_bg", Int(static_cast<int>(w->GetHoleDis())));
      rows.Set(L"nlen_hole", Int(static_cast<int>(w->GetHoleLen()))).Set(L"nStyle", Int(w->GetStyle()));
      rows.End();
    }
  }
  {
    TableRows rows(db, L"DEF_fwall");
    for (INT_PTR i = 0; i < m.m_FillWallDefArray.GetSize(); ++i) {
      rows.Begin();
      rows.Set(L"lW", Int(m.m_FillWallDefArray[i]->GetW())).Set(L"lID", Int(static_cast<int>(i)));
      rows.End();
    }
  }
  {
    TableRows rows(db, L"app_fwall");
    for (INT_PTR i = 0; i < m.m_FillWallArray.GetSize(); ++i) {
      JCFillWall* w = m.m_FillWallArray[i];
      rows.Begin();
      rows.Set(L"nbg", Int(w->GetBgZivNode())).Set(L"ned", Int(w->GetEdZivNode())).Set(L"kind", Int(w->GetDefID()));
      rows.Set(L"ec", Int(w->Get_ec())).Set(L"ngrid", Int(w->GetZivLine())).Set(L"hgh", Real(w->GetHgh()));
      rows.End();
    }
  }
}

void WriteBraces(zorDAODatabase& db, JCBaseModel& m) {
  WriteSectionDefs(db, L"DEF_brace", m.m_BraceDefArray);
  TableRows rows(db, L"app_brace");
  for (INT_PTR i = 0; i < m.m_BraceArray.GetSize(); ++i) {
    JCBrace* b = m.m_BraceArray[i];
    int e1[3] = {};
    b->Get_e1(e1[0], e1[1], e1[2]);
    rows.Begin();
    rows.Set(L"nj", Int(b->GetZivNode())).Set(L"kind", Int(b->GetDefID()));
    rows.Set(L"ex1", Int(e1[0])).Set(L"ey1", Int(e1[1])).Set(L"ez1", Int(e1[2]));
    rows.Set(L"ex2", Int(0)).Set(L"ey2", Int(0)).Set(L"ez2", Int(0));
    rows.Set(L"ang", Real(b->GetAngle())).Set(L"ex", Int(b->Get_ex())).Set(L"ey", Int(b->Get_ey()));
    double v[3] = {}, p[3] = {};
    b->Get_vector(v[0], v[1], v[2]);
    b->GetPos(p[0], p[1], p[2]);
    rows.Set(L"nodeId", Int(b->GetNodeID())).Set(L"idUp", Int(b->GetID_up()));
    rows.Set(L"vX", Real(v[0])).Set(L"vY", Real(v[1])).Set(L"vZ", Real(v[2]));
    rows.Set(L"ptX", Real(p[0])).Set(L"ptY", Real(p[1])).Set(L"ptZ", Real(p[2]));
    rows.End();
  }
}

void WriteCounts(zorDAODatabase& db, JCBaseModel& m) {
  int lines = 0, arcs = 0;
  for (INT_PTR i = 0; i < m.m_ZivLineArray.GetSize(); ++i) (m.m_ZivLineArray[i]->IsArcGrid() ? arcs : lines)++;
  auto n = [](INT_PTR v) { return Int(static_cast<int>(v)); };
  TableRows rows(db, L"ParaNums");
  rows.Begin();
  rows.Set(L"Nums_LoadZhuHe", Int(0)).Set(L"Nums_Points_All", n(m.m_ZivNodeArray.GetSize()));
  rows.Set(L"Nums_Grid_Line", Int(lines)).Set(L"Nums_Grid_Arc", Int(arcs)).Set(L"njan", Int(0));
  rows.Set(L"naxis", n(m.m_ZivAxisArray.GetSize())).Set(L"Nums_Col", n(m.m_ColumnArray.GetSize()));
  rows.Set(L"Nums_Col_Sec", n(m.m_ColumnDefArray.GetSize())).Set(L"Nums_Wall_UP", n(m.m_ShearWallArray.GetSize()));
  rows.Set(L"Nums_Wall_Sec", n(m.m_ShearWallDefArray.GetSize()));
  rows.Set(L"Nums_Load_Line", Int(lines)).Set(L"Nums_Load_Arc", Int(arcs));
  rows.Set(L"Mark_Soil_Use", Int(0)).Set(L"Mark_Water_Use", Int(0));
  rows.Set(L"Nums_ZiDingYi_Dead", Int(0)).Set(L"Nums_ZiDingYi_Live", Int(0));
  rows.Set(L"cMark_Dead", Text(L"NULL")).Set(L"cMark_Live", Text(L"NULL"));
  rows.Set(L"Mark_Soil_Have", Int(0)).Set(L"Mark_Water_Have", Int(0));
  rows.Set(L"Str_ZiDingYi_Dead", Text(L"NULL")).Set(L"Str_ZiDingYi_Live", Text(L"NULL"));
  rows.Set(L"cc", Text(L"NULL")).Set(L"ccc", Text(L"NULL"));
  rows.End();
}

void WriteLoads(zorDAODatabase& db, JCLoadModel& loads) {
  Empty(db, L"LoadV2_LoadCase");
  {
    zorDAORecordset rs(&db);
    rs.Open(dbOpenDynaset, L"select * from LoadV2_LoadCase");
    for (JCLoadCase* c : loads.m_vecLoadCase) {
      if (c == nullptr) continue;
      rs.AddNew();
      rs.SetFieldValue(L"nIndex", Int(c->m_nIndex));
      rs.SetFieldValue(L"nID", Int(c->m_nID));
      rs.SetFieldValue(L"nLDKind", Int(c->m_nLDKind));
      rs.SetFieldValue(L"nLDCaseID", Int(c->m_nLDCaseID));
      rs.SetFieldValue(L"nLDCaseOld", Int(c->m_nLDCaseOld));
      rs.SetFieldValue(L"nXFC", Int(c->m_nXFC));
      rs.SetFieldValue(L"strName", COleVariant(c->m_strName));
      rs.SetFieldValue(L"nDwFlag", Int(c->m_nDwFlag));
      rs.Update();
    }
    rs.Close();
  }
  struct Step {
    const wchar_t* table;
    void (JCLoadModel::*write)(zorDAORecordset&);
  };
  const Step steps[] = {{L"LoadZhuHe", &JCLoadModel::WriteLoadComb_AccessDb},
                        {L"Points_Load", &JCLoadModel::WriteLoadRgPoint},
                        {L"LoadV2_Point", &JCLoadModel::WritePointLoad},
                        {L"LoadV2_Line_Cal", &JCLoadModel::WritLineLoad_Cal}};
  for (const Step& s : steps) {
    Empty(db, s.table);
    zorDAORecordset rs(&db);
    (loads.*s.write)(rs);
  }
}

}  // namespace

int JCUpModel::WriteAccessDb(const wchar_t* folder) {
  CString target;
  target.Format(L"%s\\Dravo_0.mdb", folder ? folder : L"");
  const std::wstring work = TempPathBeside(target.GetString());
  BOOL copied = FALSE;
  if (_waccess(target, 0) == 0) {
    copied = CopyFileW(target, work.c_str(), FALSE);
  } else {
    CString tmpl;
    GetExeFolder(tmpl);
    tmpl += L"\\qeljc\\ZIZAZEDU.mdb";
    copied = CopyFileW(tmpl, work.c_str(), FALSE);
  }
  if (!copied) return 0;
  bool ok = false;
  {
    m_pDb = new zorDAODatabase;
    if (m_pDb->Open(work.c_str(), L"", L"")) {
      JCBaseModel& m = *m_pBaseModel;
      WriteNodes(*m_pDb, m);
      WriteGridLines(*m_pDb, m);
      WriteAxes(*m_pDb, m);
      WriteSectionDefs(*m_pDb, L"DEF_column", m.m_ColumnDefArray);
      WriteColumns(*m_pDb, m);
      WriteWalls(*m_pDb, m);
      WriteBraces(*m_pDb, m);
      WriteCounts(*m_pDb, m);
      if (JCLoadModel* loads = GetLoadModel(1)) WriteLoads(*m_pDb, *loads);
      ok = m_pDb->FailureCount() == 0;
      m_pDb->Close();
      ok = ok && m_pDb->FailureCount() == 0;
    }
    delete m_pDb;
    m_pDb = nullptr;
  }
  if (!ok) {
    RemoveTempFile(work.c_str());
    return 0;
  }
  return ReplaceFileWithTemp(work.c_str(), target) ? 1 : 0;
}
