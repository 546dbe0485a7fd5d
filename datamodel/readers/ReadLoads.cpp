// Model reader: node, grid-line, free line and arc, crane and user-case loads. Each table holds one
// row per load component and one value column per case, so a table is walked once per case.
#include <cmath>
#include <vector>

#include "common/ComFunc.h"
#include "dao/zorDAODatabase.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "loads/JCLineLoad.h"
#include "loads/JCLoad.h"
#include "loads/JCLoadPoint.h"
#include "loads/JCPointLoad.h"
#include "loads/JCResult.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "model/SharedHelpers.h"
#include "readers/JCBaseReader.h"
#include "readers/ModelDbFields.h"
#include "winapi/WinCrt.h"

using jcread::Col;
using jcread::Ordered;
using jcread::Rows;

namespace {
constexpr double kDegToRad = 0.017453292519943295;

// Node tables: 0 N, 1 Mx, 2 My, 3 Qx, 4 Qy.
void SetNodeComponent(JCPointLoad& p, int code, double v) {
  switch (code) {
    case 0: p.m_dN = v; break;
    case 1: p.m_dMx = v; break;
    case 2: p.m_dMy = v; break;
    case 3: p.m_dQx = v; break;
    case 4: p.m_dQy = v; break;
    default: break;
  }
}

// Grid-line tables: 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My.
void SetLineComponent(JCLineLoad& l, int code, double v) {
  switch (code) {
    case 0: l.m_dN = v; break;
    case 1: l.m_dMx = v; break;
    case 2: l.m_dQx = v; break;
    case 3: l.m_dQy = v; break;
    case 4: l.m_dMy = v; break;
    default: break;
  }
}

bool ValidNode(JCBaseModel& m, int n) {
  return n >= 0 && n < m.m_ZivNodeArray.GetSize() && m.m_ZivNodeArray.GetAt(n) != nullptr;
}
bool ValidLine(JCBaseModel& m, int g) {
  return g >= 0 && g < m.m_ZivLineArray.GetSize() && m.m_ZivLineArray.GetAt(g) != nullptr;
}

gePoint2d NodePoint(JCBaseModel& m, int n) {
  if (!ValidNode(m, n)) return gePoint2d(0, 0);
  const gePoint3d& p = m.m_ZivNodeArray.GetAt(n)->GetPos();
  return gePoint2d(p.x, p.y);
}

JCLoad* LoadAt(JCBaseModel& m, int pos) {
  return pos >= 0 && pos < m.m_LoadArray.GetSize() ? m.m_LoadArray.GetAt(pos) : nullptr;
}

// Puts a line load on grid line g: its first two points, number and end nodes.
void OnGridLine(JCBaseModel& m, JCLineLoad& l, int g) {
  if (!ValidLine(m, g)) return;
  JCZivLine* line = m.m_ZivLineArray.GetAt(g);
  gePoint2dArray& pts = line->GetPosArray();
  if (pts.GetCount() >= 2) {
    gePoint2d a = pts.GetAt(0), b = pts.GetAt(1);
    l.SetLine(a, b);
  }
  l.m_nZivLineIndex = g;
  l.m_nBgPointIndex = line->GetBgZivNode();
  l.m_nEdPointIndex = line->GetEdZivNode();
}

JCPointLoad* NewPointLoad(JCModel* owner, JCBaseModel& m, int node, double angle) {
  auto* p = new JCPointLoad();
  p->SetJCModel(owner);
  p->m_ptLoad = NodePoint(m, node);
  p->m_nPointIndex = node;
  p->m_dAngle = angle;
  return p;
}

// Reads up to n component rows from the current one; returns how many rows it moved over.
template <class Fn>
int ReadRows(Rows& rs, int n, Fn fn) {
  int moved = 0;
  for (; moved < n && !rs.Eof(); ++moved) {
    fn();
    rs.Next();
  }
  return moved;
}

// User cases: positions of the single cases of kind 500-509, in order.
std::vector<int> UserCases(JCBaseModel& m) {
  std::vector<int> users;
  for (int i = 0; i < m.m_ResultArray.GetSize(); ++i) {
    const int kind = m.m_ResultArray.GetAt(i)->m_nKind;
    if (kind >= 500 && kind <= 509) users.push_back(i);
  }
  return users;
}

double LiveFactor(Rows& rs, const JCCalPara& p) {
  return p.nLiveLoad_Type != 0 ? rs.Real(L"fLiveLoad_Blp") : p.fLiveLoad_Blp;
}

// Empties the additional lists of the four cases to one slot per node or grid line.
void SizeAdditional(JCBaseModel& m, int slots, bool points) {
  for (int pos : {0, 1, 8, 9}) {
    JCLoad* l = LoadAt(m, pos);
    if (l == nullptr) continue;
    if (points) {
      l->m_arrPointLoad_Add.DeepRemoveAll();
      l->m_arrPointLoad_Add.SetSize(slots);
    } else {
      l->m_arrLineLoad_Add.DeepRemoveAll();
      l->m_arrLineLoad_Add.SetSize(slots);
    }
  }
}

// End points of a free line load (two points of the row) or of an arc load (the point at the radius
// turned about the centre by the begin and end angles, radians), and the tolerance of their nodes.
double LoadEnds(Rows& rs, bool arc, gePoint2d& a, gePoint2d& b) {
  if (!arc) {
    a = gePoint2d(rs.Real(L"bgx"), rs.Real(L"bgy"));
    b = gePoint2d(rs.Real(L"edx"), rs.Real(L"edy"));
    return 10000.0;
  }
  const double cx = rs.Real(L"cenx"), cy = rs.Real(L"ceny"), r = rs.Real(L"rad");
  const double bga = rs.Real(L"bga"), eda = rs.Real(L"eda");
  a = gePoint2d(cx + r * std::cos(bga), cy + r * std::sin(bga));
  b = gePoint2d(cx + r * std::cos(eda), cy + r * std::sin(eda));
  return 2000.0;
}

// Free line (or arc) loads of the eight cases 0-7 from two rows per load.
void ReadFreeLineRows(JCModel* owner, JCBaseModel& m, Rows& rs, bool arc, bool withMy) {
  while (!rs.Eof()) {
    gePoint2d a, b;
    const double tol = LoadEnds(rs, arc, a, b);
    JCZivNode* na = FindZivNodeNear(&m, a.x, a.y, tol);
    JCZivNode* nb = FindZivNodeNear(&m, b.x, b.y, tol);
    for (int i = 0; i < 8; ++i) {
      JCLoad* load = LoadAt(m, i);
      if (load == nullptr) continue;
      auto* l = new JCLineLoad();
      l->SetJCModel(owner);
      l->SetLine(a, b);
      l->SetLiveLoad(i == 1);
      if (na != nullptr) l->m_nBgPointIndex = na->GetIndex();
      if (nb != nullptr) l->m_nEdPointIndex = nb->GetIndex();
      l->m_dMx = rs.Real(Col(L"fM_", i));
      l->m_dN = rs.Real(Col(L"fN_", i));
      if (withMy) l->m_dMy = rs.Real(Col(L"fMy_", i));
      rs.Next();
      if (!rs.Eof()) {
        l->m_dQx = rs.Real(Col(L"fN_", i));
        l->m_dQy = rs.Real(Col(L"fM_", i));
        rs.Back(1);
      }
      load->m_arrLineLoad_Show.Add(l);
    }
    rs.Next();
    rs.Next();
  }
}

// Grid-line loads of "iwag" from a table of rowsPer component rows per line and case: cases are the
// single-case positions, value(rs, i) the value of case i in the current row.
template <class Value>
void ReadGridLineLoads(JCModel* owner, JCBaseModel& m, zorDAODatabase& db, const wchar_t* table,
                       const wchar_t* lineColumn, const std::vector<int>& cases, int rowsPer, int liveMask,
                       bool onlyWhenRows, Value value) {
  Rows g(db, Ordered(L"iwag"));
  Rows rs(db, Ordered(table));
  const int n = static_cast<int>(cases.size());
  for (; !g.Eof(); g.Next()) {
    const int line = g.Int(L"lID");
    for (int i = 0; i < n; ++i) {
      JCLoad* load = LoadAt(m, cases[i]);
      if (load == nullptr) continue;
      auto* l = new JCLineLoad();
      l->SetJCModel(owner);
      OnGridLine(m, *l, line);
      l->SetLiveLoad(((liveMask >> i) & 1) != 0);
      int moved = 0;
      if (!onlyWhenRows || !rs.Eof()) {
        moved = ReadRows(rs, rowsPer, [&] {
          const int rowLine = rs.Int(lineColumn);
          if (rowLine != line) OnGridLine(m, *l, rowLine);
          SetLineComponent(*l, rs.Int(L"lFlag"), value(rs, i));
        });
      }
      load->m_arrLineLoad_Cal.Add(l);
      if (i != n - 1) rs.Back(moved);
    }
  }
}

// Node loads of "Points_Load" from a table of five component rows per point and case.
template <class Value>
void ReadNodeLoads(JCModel* owner, JCBaseModel& m, zorDAODatabase& db, const wchar_t* sql,
                   const std::vector<int>& cases, int liveMask, bool addLoadPoints, bool onlyWhenRows,
                   Value value) {
  const JCCalPara& p = *m.m_pCalPara;
  Rows pts(db, Ordered(L"Points_Load"));
  Rows rs(db, sql);
  const int n = static_cast<int>(cases.size());
  for (; !pts.Eof(); pts.Next()) {
    const int node = pts.Int(L"lIndex");
    const double angle = pts.Real(L"Ang") * kDegToRad;
    if (addLoadPoints) {
      auto* lp = new JCLoadPoint();
      lp->SetJCModel(owner);
      lp->m_ptLoad = NodePoint(m, node);
      lp->m_nPointIndex = node;
      lp->m_dAngle = angle;
      lp->m_dLiveCoff = LiveFactor(pts, p);
      m.m_LoadPointArray.Add(lp);
    }
    for (int i = 0; i < n; ++i) {
      JCLoad* load = LoadAt(m, cases[i]);
      if (load == nullptr) continue;
      JCPointLoad* pl = NewPointLoad(owner, m, node, angle);
      pl->SetLiveLoad(((liveMask >> i) & 1) != 0);
      int moved = 0;
      if (!onlyWhenRows || !rs.Eof())
        moved = ReadRows(rs, 5, [&] { SetNodeComponent(*pl, rs.Int(L"lFlag"), value(rs, i)); });
      load->m_arrPointLoad_Cal.Add(pl);
      if (i != n - 1) rs.Back(moved);
    }
  }
}

std::vector<int> Positions(int first, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i);
  return v;
}
}  // namespace

void JCBaseReader::ReadPointLoads(zorDAODatabase& db) {
  JCBaseModel& m = *Base();
  JCModel* owner = GetJCModel();
  ReadNodeLoads(owner, m, db, L"select * from Loads where strTN = 'Points_Load' order by ID", Positions(0, 10),
                (1 << 1) | (1 << 9), true, false, [](Rows& rs, int i) { return rs.Real(Col(L"data", i)); });
  const int nodes = static_cast<int>(m.m_ZivNodeArray.GetSize());
  SizeAdditional(m, nodes, true);
  Rows pts(db, Ordered(L"Points_Load"));
  Rows extra(db, Ordered(L"LoadsFuJia_Point"));
  auto put = [&](int pos, int node, const double* v) {
    JCLoad* load = LoadAt(m, pos);
    if (load == nullptr) return;
    JCPointLoad* pl = NewPointLoad(owner, m, node, 0.0);
    pl->SetLoad(v[0], v[1], v[2], v[3], v[4]);
    delete load->m_arrPointLoad_Add.GetAt(node);
    load->m_arrPointLoad_Add.SetAt(node, pl);
  };
  while (!pts.Eof()) {
    if (extra.Eof()) {
      pts.Next();
      continue;
    }
    const int node = pts.Int(L"lIndex");
    if (node != extra.Int(L"lID")) {
      pts.Next();
      continue;
    }
    if (node >= 0 && node < nodes) {
      double dead[5], live[5];
      for (int k = 0; k < 5; ++k) {
        dead[k] = extra.Real(Col(L"data", k));
        live[k] = extra.Real(Col(L"data", k + 5));
      }
      put(0, node, dead);
      put(8, node, dead);
      put(1, node, live);
      put(9, node, live);
    }
    extra.Next();
    pts.Next();
  }
}

void JCBaseReader::ReadLineLoads(zorDAODatabase& db) {
  JCBaseModel& m = *Base();
  JCModel* owner = GetJCModel();
  bool withMy = false;
  {
    Rows my(db, L"select * from LoadsLine where lFlag = 4 order by ID");
    withMy = my.Count() > 0;
  }
  {
    Rows ll(db, Ordered(L"Load_Line"));
    ReadFreeLineRows(owner, m, ll, false, withMy);
  }
  {
    Rows la(db, Ordered(L"Load_Arc"));
    ReadFreeLineRows(owner, m, la, true, withMy);
  }
  ReadGridLineLoads(owner, m, db, L"LoadsLine", L"lID", Positions(0, 10), withMy ? 5 : 4, (1 << 1) | (1 << 9),
                    false, [](Rows& rs, int i) { return rs.Real(Col(L"data", i)); });
  const int lines = static_cast<int>(m.m_ZivLineArray.GetSize());
  SizeAdditional(m, lines, false);
  for (Rows fl(db, Ordered(L"LoadsFuJia_Line")); !fl.Eof(); fl.Next()) {
    const int g = fl.Int(L"lID");
    if (!ValidLine(m, g)) continue;
    JCZivLine* line = m.m_ZivLineArray.GetAt(g);
    double v[6];
    for (int k = 0; k < 6; ++k) v[k] = fl.Real(Col(L"data", k));
    auto put = [&](int pos, double n, double mx, double my) {
      JCLoad* load = LoadAt(m, pos);
      if (load == nullptr) return;
      auto* l = new JCLineLoad();
      l->SetJCModel(owner);
      gePoint2d a = NodePoint(m, line->GetBgZivNode()), b = NodePoint(m, line->GetEdZivNode());
      l->SetLine(a, b);
      l->m_nZivLineIndex = g;
      l->m_nBgPointIndex = line->GetBgZivNode();
      l->m_nEdPointIndex = line->GetEdZivNode();
      l->SetLoad(n, mx, my, 0.0, 0.0);
      delete load->m_arrLineLoad_Add.GetAt(g);
      load->m_arrLineLoad_Add.SetAt(g, l);
    };
    put(0, v[0], v[1], v[4]);
    put(8, v[0], v[1], v[4]);
    put(1, v[2], v[3], v[5]);
    put(9, v[2], v[3], v[5]);
  }
}

void JCBaseReader::ReadCranePointLoads(zorDAODatabase& db) {
  JCBaseModel& m = *Base();
  if ((m.m_pCalPara->m_nLoadChoseMask & 32) == 0) return;
  ReadNodeLoads(GetJCModel(), m, db, Ordered(L"Loads_diaoche"), Positions(14, 8), 0, false, false,
                [](Rows& rs, int i) { return rs.Real(Col(L"data", i)); });
}

void JCBaseReader::ReadCraneLineLoads(zorDAODatabase& db) {
  JCBaseModel& m = *Base();
  if ((m.m_pCalPara->m_nLoadChoseMask & 32) == 0) return;
  ReadGridLineLoads(GetJCModel(), m, db, L"Loads_line_diaoche", L"lIndex", Positions(14, 8), 5, 0, false,
                    [](Rows& rs, int i) { return rs.Real(Col(L"data", i)); });
}

double JCBaseReader::GetUserLoadValue(zorDAORecordset& rs, int k) {
  if (k < 20) return jcread::Real(rs, Col(L"data", k));
  const CString list = jcread::Text(rs, L"data_Array");
  // Field k − 19 counted from 1: the list holds the cases 20, 21, ... in order.
  return _wtof(ReadTxt::GetSubString(list, L',', k - 20));
}

void JCBaseReader::ReadUserPointLoads(zorDAODatabase& db) { ReadUserPoints(db, 0); }
void JCBaseReader::ReadUserPointLoadsEx(zorDAODatabase& db) { ReadUserPoints(db, 1); }
void JCBaseReader::ReadUserLineLoads(zorDAODatabase& db) { ReadUserLines(db, 0); }
void JCBaseReader::ReadUserLineLoadsEx(zorDAODatabase& db) { ReadUserLines(db, 1); }

void JCBaseReader::ReadUserPoints(zorDAODatabase& db, int ex) {
  JCBaseModel& m = *Base();
  if ((m.m_pCalPara->m_nLoadChoseMask & 128) == 0) return;
  auto value = [ex](Rows& rs, int k) {
    return ex ? GetUserLoadValue(rs.Recordset(), k) : rs.Real(Col(L"data", k));
  };
  ReadNodeLoads(GetJCModel(), m, db, Ordered(L"Loads_ZiDingYi_Point"), UserCases(m), 0, true, ex != 0, value);
}

void JCBaseReader::ReadUserLines(zorDAODatabase& db, int ex) {
  JCBaseModel& m = *Base();
  if ((m.m_pCalPara->m_nLoadChoseMask & 128) == 0) return;
  JCModel* owner = GetJCModel();
  auto value = [ex](Rows& rs, int k) {
    return ex ? GetUserLoadValue(rs.Recordset(), k) : rs.Real(Col(L"data", k));
  };
  const std::vector<int> users = UserCases(m);
  ReadGridLineLoads(owner, m, db, L"Loads_ZiDingYi_Line", L"lIndex", users, 5, 0, ex != 0, value);
  const int u = static_cast<int>(users.size());
  for (int arc = 0; arc < 2; ++arc) {
    Rows rs(db, Ordered(arc ? L"Load_ZiDingYi_Arc" : L"Load_ZiDingYi_Line"));
    while (!rs.Eof()) {
      gePoint2d a, b;
      const double tol = LoadEnds(rs, arc != 0, a, b);
      JCZivNode* na = FindZivNodeNear(&m, a.x, a.y, tol);
      JCZivNode* nb = FindZivNodeNear(&m, b.x, b.y, tol);
      int moved = 0;
      for (int k = 0; k < u; ++k) {
        JCLoad* load = LoadAt(m, users[k]);
        auto* l = new JCLineLoad();
        l->SetJCModel(owner);
        l->SetLine(a, b);
        if (na != nullptr) l->m_nBgPointIndex = na->GetIndex();
        if (nb != nullptr) l->m_nEdPointIndex = nb->GetIndex();
        double v[5] = {0, 0, 0, 0, 0};
        int r = 0;
        moved = ReadRows(rs, 5, [&] { v[r++] = value(rs, k); });
        l->SetLoad(v[0], v[1], v[2], v[3], v[4]);
        if (load != nullptr) load->m_arrLineLoad_Show.Add(l); else delete l;
        if (k != u - 1) rs.Back(moved);
      }
      // Without user cases the five rows of the load are passed over.
      if (u == 0) ReadRows(rs, 5, [] {});
    }
  }
}
