// Point loads, line loads and the corrections after them, from the model database.
#include <cmath>
#include <vector>

#include "model/CurCalPara.h"
#include "common/ComFunc.h"
#include "dao/zorDAODatabase.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "io/DbRows.h"
#include "io/ReaderRefs.h"
#include "loads/JCColumnMoments.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadPoint.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/PlanQueries.h"

using dbrows::Rows;

namespace {

constexpr double kLoadDegToRad = 3.14159265358979323846 / 180.0;
// No load value of a building reaches 1e8 kN or kN·m (the bound of the superstructure loads text).
constexpr double kLoadLimit = 1e8;

// A load value (kN, kN·m, per metre on grid lines) within what a building holds.
double LoadValue(Rows& rs, int at, const wchar_t* column) { return rs.DblWithin(at, column, -kLoadLimit, kLoadLimit); }
double LoadValue(Rows& rs, const wchar_t* column) { return rs.DblWithin(column, -kLoadLimit, kLoadLimit); }

// "Ang" of a load point (degrees) within a turn either way; radians.
double LoadPointAngle(Rows& points) { return points.DblWithin(L"Ang", -360.0, 360.0) * kLoadDegToRad; }

// The pointer is dereferenced untested, so the current model must be set before a reader method
// runs.
CBaseModel& Model() { return *g_pCurModel; }

int Flags() { return CurCalPara().nLoadKindFlags; }

bool ValidNode(int n) { return n >= 0 && n < Model().m_aZivNode.GetSize(); }
bool ValidLine(int g) { return g >= 0 && g < Model().m_aZivLine.GetSize(); }

// Does no range test of its own; callers pass an index that ValidNode has accepted or that comes
// from a grid line's own ends.
gePoint2d NodePoint(int n) { return Model().m_aZivNode[n]->GetPos().To2d(); }

// Flag bits of the loads of a case: bit 0 the load-point factor, bit 1 the column-bottom amplification.
int PointFlags(const CLoad* l) {
  // Cases outside set 0, and a null case, carry no factor bits whatever their type.
  if (l == nullptr || l->nSet != 0) return 0;
  int f = 0;
  if (l->nType == 102 || l->nType == 110 || l->nType == 501) f |= 1;
  if (l->nType == 105 || l->nType == 106 || l->nType == 504) f |= 2;
  return f;
}
// Line loads keep just the load-point factor bit: a case of type 105 gives 2 for its point loads
// but 0 for its line loads.
int LineFlags(const CLoad* l) { return PointFlags(l) & 1; }

// The load components by position: N, Mx, My, Qx, Qy.
void SetComponent(int flag, double value, double& n, double& mx, double& my, double& qx, double& qy) {
  // The position picks the reference to write. A position outside 0-4 writes nothing, and the
  // other four components keep their values, so a load can be filled one row at a time.
  double* const by[5] = {&n, &mx, &my, &qx, &qy};
  if (flag >= 0 && flag < 5) *by[flag] = value;
}

// "lFlag" orders: node tables 0 N, 1 Mx, 2 My, 3 Qx, 4 Qy; grid-line tables 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My.
enum class Order { Node, Grid };

// Sets the component named by the row's "lFlag" (at column flagAt, as Rows::Column gives it); a flag
// outside 0-4 is reported and its value left out.
void SetComponent(Rows& rs, int flagAt, Order order, double value, double& n, double& mx, double& my, double& qx,
                  double& qy) {
  const int flag = rs.Int(flagAt, L"lFlag");
  if (flag < 0 || flag > 4) {
    rs.ReportCell(L"lFlag", dbrows::InLanguage(L"不在0至4之间，该行的值未读取",
                                               L"is not between 0 and 4: the row's values not read"));
    return;
  }
  // Turns a grid-line flag into the position the plain setter expects. Flag 2 of a grid-line row
  // is Qx and becomes position 3; flag 4 is My and becomes position 2.
  static constexpr int kGridToNode[5] = {0, 1, 3, 4, 2};
  SetComponent(order == Order::Node ? flag : kGridToNode[flag], value, n, mx, my, qx, qy);
}
void SetComponent(Rows& rs, int flagAt, CPointLoad& p, double value) {
  SetComponent(rs, flagAt, Order::Node, value, p.dN, p.dMx, p.dMy, p.dQx, p.dQy);
}
// Looks "lFlag" up by name on each call; loops that have already found the column pass its index
// to the overload above.
void SetComponent(Rows& rs, CPointLoad& p, double value) { SetComponent(rs, rs.Column(L"lFlag"), p, value); }
void SetComponent(Rows& rs, int flagAt, CLineLoad& l, double value) {
  SetComponent(rs, flagAt, Order::Grid, value, l.dN, l.dMx, l.dMy, l.dQx, l.dQy);
}

// The columns "data0" .. of `count` cases, named and looked up once for rows read once per case.
struct CaseColumns {
  // The two vectors run in parallel, so Value may be asked only for an index below count. With a
  // count of 0 both stay empty and Value must not be called.
  CaseColumns(Rows& rs, int count) {
    for (int i = 0; i < count; ++i) {
      names.push_back(Rows::Name(L"data", i));
      at.push_back(rs.Column(names.back()));
    }
  }
  double Value(Rows& rs, int i) const {
    const std::size_t k = static_cast<std::size_t>(i);
    return LoadValue(rs, at[k], names[k]);
  }
  std::vector<CString> names;
  std::vector<int> at;
};
// The position is in node order (N, Mx, My, Qx, Qy) and is not put through the grid-line mapping,
// unlike the overload that reads "lFlag" from a row.
void SetComponent(CLineLoad& l, int position, double value) {
  SetComponent(position, value, l.dN, l.dMx, l.dMy, l.dQx, l.dQy);
}

int NearestNode(double x, double y, double window) {
  const CZivNode* n = FindZivNodeNear(x, y, window);
  return n != nullptr ? n->GetIndex() : -1;
}

// The geometry keeps the coordinates given; the nodes are only looked up within the window of each
// end, and an end with no node near it gets -1. The caller must put the returned load in an array
// or delete it.
CLineLoad* NewLineLoad(const gePoint2d& a, const gePoint2d& b, double window) {
  CLineLoad* l = new CLineLoad();
  l->line = geLine2d(a, b);
  l->nStartNode = NearestNode(a.x, a.y, window);
  l->nEndNode = NearestNode(b.x, b.y, window);
  return l;
}

// Takes geometry and end nodes from the grid line itself, so no search by coordinates is needed.
// The index must already have passed ValidLine.
void SetOnGridLine(CLineLoad& l, int g) {
  const CZivLine* line = Model().m_aZivLine[g];
  l.line = line->GetLine2d();
  l.nLine = g;
  l.nStartNode = line->GetBgZivNode();
  l.nEndNode = line->GetEdZivNode();
}

// Start and end of an arc load: (cx + r, cy) turned about the centre by the two angles (rad).
void ArcEnds(Rows& rs, gePoint2d& a, gePoint2d& b) {
  // With centre (1000, 0), radius 500 and "bga" 0, the start stays at (1500, 0); any other angle
  // turns that same point about the centre.
  const gePoint2d c(rs.Dbl(L"cenx"), rs.Dbl(L"ceny"));
  const double r = rs.Dbl(L"rad");
  a = gePoint2d(c.x + r, c.y).RotateBy(rs.Dbl(L"bga"), c);
  b = gePoint2d(c.x + r, c.y).RotateBy(rs.Dbl(L"eda"), c);
}

// Load point of a "Points_Load" row at a valid node.
void AddLoadPoint(Rows& points, int node) {
  const CCalPara& para = CurCalPara();
  CLoadPoint* lp = new CLoadPoint();
  lp->pt = NodePoint(node);
  lp->nNode = node;
  lp->dAngle = LoadPointAngle(points);
  // A nonzero nLiveLoad_Type means that the factor is stored per point in the table; otherwise all
  // points share the one from the calculation parameters.
  lp->dLiveFactor = para.nLiveLoad_Type != 0 ? points.Dbl(L"fLiveLoad_Blp") : para.fLiveLoad_Blp;
  Model().m_aLoadPoint.Add(lp);
}

// Ends of a free line load row, or of an arc load row (arc nonzero).
void FreeLoadEnds(Rows& rs, int arc, gePoint2d& a, gePoint2d& b) {
  if (arc) {
    ArcEnds(rs, a, b);
    return;
  }
  a = gePoint2d(rs.Dbl(L"bgx"), rs.Dbl(L"bgy"));
  b = gePoint2d(rs.Dbl(L"edx"), rs.Dbl(L"edy"));
}

// The components are left as the constructor sets them, for the caller to fill. The node must be
// valid, because its position is read here.
CPointLoad* NewNodeLoad(int node, double angle, int flags) {
  CPointLoad* p = new CPointLoad();
  p->pt = NodePoint(node);
  p->nNode = node;
  p->dAngle = angle;
  p->nFlags = flags;
  return p;
}

// The user cases (types 500 to 510) in list order.
std::vector<CLoad*> UserCases() {
  std::vector<CLoad*> cases;
  for (CLoad* l : Model().m_aLoad)
    if (l != nullptr && l->nType >= 500 && l->nType <= 510) cases.push_back(l);
  return cases;
}

// Pair-3 arrays of the first cases of the dead, live, plan dead and plan live types, emptied and
// sized to count slots.
struct ExtraTargets {
  CLoad* c[4];  // 101, 102, 109, 110
};
ExtraTargets PrepareExtra(bool points, INT_PTR count) {
  ExtraTargets t{};
  // The order of the types fixes the slots of ExtraTargets: 0 dead, 1 live, 2 plan dead, 3 plan
  // live. The code that fills them relies on it.
  const int types[4] = {101, 102, 109, 110};
  for (int i = 0; i < 4; ++i) {
    t.c[i] = Model().GetLoadByType(types[i]);
    // A model without this case leaves a null slot, which the code that stores the loads skips.
    if (t.c[i] == nullptr) continue;
    if (points) {
      t.c[i]->m_aPointLoad3.DeepRemoveAll();
      // One slot per node makes the slot number the node number, so the array must be sized before
      // rows are stored by index.
      t.c[i]->m_aPointLoad3.SetSize(count);
    } else {
      t.c[i]->m_aLineLoad3.DeepRemoveAll();
      t.c[i]->m_aLineLoad3.SetSize(count);
    }
  }
  return t;
}

void PutExtraPoint(CLoad* target, int node, const double* v) {
  // Only the upper bound is tested here; callers have ruled out negative nodes with ValidNode.
  if (target == nullptr || node >= target->m_aPointLoad3.GetSize()) return;
  CPointLoad* p = NewNodeLoad(node, 0.0, 0);
  p->dN = v[0];
  p->dMx = v[1];
  p->dMy = v[2];
  p->dQx = v[3];
  p->dQy = v[4];
  // A second row for the same node replaces the first: the earlier load is freed before its slot
  // is overwritten.
  delete target->m_aPointLoad3[node];
  target->m_aPointLoad3[node] = p;
}

// The columns data0 to data4 are N, Mx, My, Qx, Qy of the dead load and data5 to data9 the same
// for the live load. Each half goes to the plain case and to its plan case as separate objects, so
// later changes to one do not reach the other.
void ReadExtraPointRow(Rows& rs, const ExtraTargets& t, int node) {
  double v[10];
  for (int k = 0; k < 10; ++k) v[k] = LoadValue(rs, Rows::Name(L"data", k));
  PutExtraPoint(t.c[0], node, v);
  PutExtraPoint(t.c[2], node, v);
  PutExtraPoint(t.c[1], node, v + 5);
  PutExtraPoint(t.c[3], node, v + 5);
}

// The case at a position of the case-table scheme for a row's "LdCaseID"; null when not used.
CLoad* CaseTableCase(int caseId) {
  CBaseModel& m = Model();
  // The upper bound also keeps caseId + 4 from overflowing.
  if (caseId < 0 || caseId > 1000000) return nullptr;
  // Ids past the main cases and the two after them lie four places further on in the list. With
  // m_nMainCaseCount 10, ids 0 to 11 map to themselves and id 12 maps to position 16.
  const int pos = caseId < m.m_nMainCaseCount + 2 ? caseId : caseId + 4;
  CLoad* l = m.GetLoad(pos, 0);
  // The position is accepted only if the result entry there carries the same row id; a mismatch
  // gives null, and the callers then skip the row.
  if (l == nullptr || pos >= m.m_aCaseResult.GetSize() || m.m_aCaseResult[pos]->nRowId != caseId) return nullptr;
  return l;
}

void ReadFiveValues(Rows& rs, double& n, double& mx, double& my, double& qx, double& qy) {
  n = rs.Dbl(L"fN");
  mx = rs.Dbl(L"fMx");
  my = rs.Dbl(L"fMy");
  qx = rs.Dbl(L"fQx");
  qy = rs.Dbl(L"fQy");
}

// The target is emptied first, so source and target must be different arrays. Null slots are
// copied as null, because in the third pair of arrays the index is the node or grid-line number.
void CloneArrayItems(const CPointLoadArray& from, CPointLoadArray& to) {
  to.DeepRemoveAll();
  for (const CPointLoad* p : from) to.Add(p != nullptr ? p->Clone() : nullptr);
}
void CloneArrayItems(const CLineLoadArray& from, CLineLoadArray& to) {
  to.DeepRemoveAll();
  for (const CLineLoad* l : from) to.Add(l != nullptr ? l->Clone() : nullptr);
}

// Last case of a type; null when none.
CLoad* LastCaseOfType(int type) {
  CLoad* found = nullptr;
  for (CLoad* l : Model().m_aLoad)
    if (l != nullptr && l->nType == type) found = l;
  return found;
}

// Replaces all six load arrays of the target with deep copies. Nothing happens when either case is
// missing or both are the same, which would otherwise empty the source before it was copied.
void CopyAllLoads(int fromType, int toType) {
  const CLoad* from = LastCaseOfType(fromType);
  CLoad* to = LastCaseOfType(toType);
  if (from == nullptr || to == nullptr || from == to) return;
  CloneArrayItems(from->m_aPointLoad1, to->m_aPointLoad1);
  CloneArrayItems(from->m_aLineLoad1, to->m_aLineLoad1);
  CloneArrayItems(from->m_aPointLoad2, to->m_aPointLoad2);
  CloneArrayItems(from->m_aLineLoad2, to->m_aLineLoad2);
  CloneArrayItems(from->m_aPointLoad3, to->m_aPointLoad3);
  CloneArrayItems(from->m_aLineLoad3, to->m_aLineLoad3);
}

// Null covers both an invalid node and a node without a column, so callers need a single test.
const CColumn* ColumnAtNode(int node) {
  if (!ValidNode(node)) return nullptr;
  const int c = Model().m_aZivNode[node]->GetElemOnNode()->m_nColumn;
  return c >= 0 && c < Model().m_aColumn.GetSize() ? Model().m_aColumn[c] : nullptr;
}

}  // namespace

// Each point owns five successive rows of "Loads", one per component, and each row holds ten cases
// in data0 to data9. The five rows are therefore read ten times, once per case, and points and
// rows are matched purely by their order.
void CBaseReader::ReadPointLoads(zorDAODatabase& db) {
  CBaseModel& m = Model();
  Rows points(db, dbrows::Ordered(L"Points_Load"), L"Points_Load");
  Rows loads(db, L"select * from Loads where strTN = 'Points_Load' order by ID", L"Loads");
  {
    // The null test is needed because in SQL a comparison with null is not true, so rows without a
    // name would slip past the second condition. One report is made however many such rows there
    // are.
    Rows other(db, L"select * from Loads where strTN is null or strTN <> 'Points_Load' order by ID", L"Loads");
    if (!other.Eof())
      other.ReportCell(L"strTN", dbrows::InLanguage(L"不是\"Points_Load\"，该行未读取",
                                                    L"is not \"Points_Load\": the row not read"));
  }
  readerrefs::RefCheck ref(L"Points_Load", true);
  const CaseColumns data(loads, 10);
  const int flagAt = loads.Column(L"lFlag");
  for (; !points.Eof(); points.Next()) {
    const int n = points.Ref(L"lIndex");
    const double angle = LoadPointAngle(points);
    const bool valid = ref.Node(n);
    if (valid) AddLoadPoint(points, n);
    for (int i = 0; i < 10 && !loads.Eof(); ++i) {
      CLoad* l = m.GetLoad(i, 0);
      // With an invalid node or a missing case no load is made, yet the five rows are still
      // stepped over below. Skipping them would shift the values of the points that follow.
      CPointLoad* p = valid && l != nullptr ? NewNodeLoad(n, angle, PointFlags(l)) : nullptr;
      for (int r = 0; r < 5 && !loads.Eof(); ++r, loads.Next())
        if (p != nullptr) SetComponent(loads, flagAt, *p, data.Value(loads, i));
      if (p != nullptr) l->m_aPointLoad2.Add(p);
      // Goes back to the first row of the point for the next case. After case 9 the cursor stays
      // put, which is the first row of the next point.
      if (i < 9) loads.Back(5);
    }
  }
  ReadAdditionalPointLoads(db, 1);
}

// A zero matchPoints reads each row on its own by "lID". Otherwise the rows are walked in step
// with "Points_Load", which needs both tables in the same node order.
void CBaseReader::ReadAdditionalPointLoads(zorDAODatabase& db, int matchPoints) {
  const ExtraTargets t = PrepareExtra(true, Model().m_aZivNode.GetSize());
  Rows extra(db, dbrows::Ordered(L"LoadsFuJia_Point"), L"LoadsFuJia_Point");
  if (!matchPoints) {
    for (; !extra.Eof(); extra.Next()) {
      const int node = extra.Ref(L"lID");
      if (ValidNode(node)) ReadExtraPointRow(extra, t, node);
    }
    return;
  }
  for (Rows points(db, dbrows::Ordered(L"Points_Load"), L"Points_Load"); !points.Eof(); points.Next()) {
    // A point without an extra row is passed while the extra cursor waits: with points 3, 7, 9 and
    // extra rows 3, 9, point 7 is passed and row 9 is then matched. The end test comes first so
    // that no cell is read past the last row.
    if (extra.Eof() || extra.Ref(L"lID") != points.Ref(L"lIndex")) continue;
    const int node = extra.Ref(L"lID");
    if (ValidNode(node)) ReadExtraPointRow(extra, t, node);
    extra.Next();
  }
}

void CBaseReader::ReadLineLoads(zorDAODatabase& db) {
  CBaseModel& m = Model();
  int withMy = 0;
  {
    // Rows with flag 4 show that the database stores My. This decides whether the "fMy_" columns
    // are read and whether a grid line has five rows per case or four.
    Rows my(db, L"select * from LoadsLine where lFlag = 4 order by ID", L"LoadsLine");
    withMy = my.Eof() ? 0 : 1;
  }
  // Free line and arc loads, two rows per load: the second row holds the shears.
  for (int arc = 0; arc < 2; ++arc) {
    const wchar_t* table = arc ? L"Load_Arc" : L"Load_Line";
    Rows rs(db, dbrows::Ordered(table), table);
    while (!rs.Eof()) {
      gePoint2d a, b;
      // The ends are read while the cursor is on the first row of the pair; the loop over the
      // cases returns to that row after each case.
      FreeLoadEnds(rs, arc, a, b);
      const double window = arc ? 2000.0 : 10000.0;
      for (int i = 0; i < 8; ++i) {
        CLoad* l = m.GetLoad(i, 0);
        // The cursor has not moved yet at this point, so a missing case can be skipped without
        // stepping back.
        if (l == nullptr) continue;
        CLineLoad* ll = NewLineLoad(a, b, window);
        ll->nFlags = LineFlags(l);
        ll->dMx = rs.Dbl(Rows::Name(L"fM_", i));
        ll->dN = rs.Dbl(Rows::Name(L"fN_", i));
        if (withMy) ll->dMy = rs.Dbl(Rows::Name(L"fMy_", i));
        rs.Next();
        if (!rs.Eof()) {
          // In the second row the same columns hold other components: "fN_" gives Qx and "fM_"
          // gives Qy.
          ll->dQx = rs.Dbl(Rows::Name(L"fN_", i));
          ll->dQy = rs.Dbl(Rows::Name(L"fM_", i));
        }
        rs.Back(1);
        l->m_aLineLoad1.Add(ll);
      }
      rs.Next();
      rs.Next();
    }
  }
  // Cases 0 to 9 with the load-point factor bit set from their type; the rows per case follow from
  // the My test above.
  ReadGridLineRows(db, L"LoadsLine", L"lID", 0, 10, 4 + withMy, 1, 0, 0);
  ReadAdditionalLineLoads(db);
}

// Grid lines come from "iwag" in ID order, and each takes the next rowsPerCase rows of the table,
// read again for each case. A nonzero user replaces firstCase and caseCount by the list of user
// cases, and ex then selects GetUserLoadValue.
void CBaseReader::ReadGridLineRows(zorDAODatabase& db, const wchar_t* table, const wchar_t* lineColumn,
                                   int firstCase, int caseCount, int rowsPerCase, int flags, int user, int ex) {
  CBaseModel& m = Model();
  const std::vector<CLoad*> users = user ? UserCases() : std::vector<CLoad*>();
  if (user) caseCount = static_cast<int>(users.size());
  Rows lines(db, dbrows::Ordered(L"iwag"), L"iwag");
  Rows rs(db, dbrows::Ordered(table), table);
  // User values are looked up per row instead, since with ex a case may have its value in
  // "data_Array" and no column of its own.
  const CaseColumns data(rs, user ? 0 : caseCount);
  const int lineAt = rs.Column(lineColumn), flagAt = rs.Column(L"lFlag");
  for (; !lines.Eof() && !rs.Eof(); lines.Next()) {
    const int g = lines.Ref(L"lID");
    for (int i = 0; i < caseCount && !rs.Eof(); ++i) {
      CLoad* l = user ? users[i] : m.GetLoad(firstCase + i, 0);
      CLineLoad* ll = nullptr;
      if (l != nullptr && ValidLine(g)) {
        ll = new CLineLoad();
        SetOnGridLine(*ll, g);
        ll->nFlags = flags ? LineFlags(l) : 0;
      }
      for (int r = 0; r < rowsPerCase && !rs.Eof(); ++r, rs.Next()) {
        // The step to the next row sits in the loop header, so rows of a load that is not stored
        // are still consumed.
        if (ll == nullptr) continue;
        const int rowLine = rs.Ref(lineAt, lineColumn);
        // The line is first assumed from the order of the tables; a different valid line named in
        // the row itself takes precedence, and an invalid one is ignored.
        if (rowLine != g && ValidLine(rowLine)) SetOnGridLine(*ll, rowLine);
        const double v =
            user ? (ex ? GetUserLoadValue(rs.Recordset(), i) : LoadValue(rs, Rows::Name(L"data", i))) : data.Value(rs, i);
        SetComponent(rs, flagAt, *ll, v);
      }
      if (ll != nullptr) l->m_aLineLoad2.Add(ll);
      // With four rows and ten cases, rows 0 to 3 are read ten times with nine steps back, and the
      // cursor ends on row 4, where the next line begins.
      if (i < caseCount - 1) rs.Back(rowsPerCase);
    }
  }
}

// The six columns are N and Mx of the dead load, N and Mx of the live load, then My of each: data4
// dead, data5 live. No shears are read, and each pair of plain and plan cases gets its own copies.
void CBaseReader::ReadAdditionalLineLoads(zorDAODatabase& db) {
  CBaseModel& m = Model();
  const ExtraTargets t = PrepareExtra(false, m.m_aZivLine.GetSize());
  auto put = [&m](CLoad* target, int g, double n, double mx, double my) {
    if (target == nullptr) return;
    const CZivLine* line = m.m_aZivLine[g];
    CLineLoad* l = new CLineLoad();
    l->nLine = g;
    l->nStartNode = line->GetBgZivNode();
    l->nEndNode = line->GetEdZivNode();
    l->line = geLine2d(NodePoint(l->nStartNode), NodePoint(l->nEndNode));
    l->dN = n;
    l->dMx = mx;
    l->dMy = my;
    // The array has a slot per grid line, so a repeated line frees the earlier load and the last
    // row counts.
    delete target->m_aLineLoad3[g];
    target->m_aLineLoad3[g] = l;
  };
  for (Rows rs(db, dbrows::Ordered(L"LoadsFuJia_Line"), L"LoadsFuJia_Line"); !rs.Eof(); rs.Next()) {
    const int g = rs.Ref(L"lID");
    if (!ValidLine(g)) continue;
    double v[6];
    for (int k = 0; k < 6; ++k) v[k] = LoadValue(rs, Rows::Name(L"data", k));
    put(t.c[0], g, v[0], v[1], v[4]);
    put(t.c[2], g, v[0], v[1], v[4]);
    put(t.c[1], g, v[2], v[3], v[5]);
    put(t.c[3], g, v[2], v[3], v[5]);
  }
}

// Runs only when bit 0x20 of the load flags is set. Column data0 to data7 belong to the cases at
// positions 14 to 21, so data3 fills case 17; the rows are laid out as in ReadPointLoads, five per
// point.
void CBaseReader::ReadCranePointLoads(zorDAODatabase& db) {
  if (!(Flags() & 0x20)) return;
  CBaseModel& m = Model();
  Rows points(db, dbrows::Ordered(L"Points_Load"), L"Points_Load");
  Rows rs(db, dbrows::Ordered(L"Loads_diaoche"), L"Loads_diaoche");
  for (; !points.Eof() && !rs.Eof(); points.Next()) {
    const int n = points.Ref(L"lIndex");
    const double angle = LoadPointAngle(points);
    for (int i = 0; i < 8 && !rs.Eof(); ++i) {
      CLoad* l = m.GetLoad(14 + i, 0);
      CPointLoad* p = l != nullptr && ValidNode(n) ? NewNodeLoad(n, angle, 0) : nullptr;
      for (int r = 0; r < 5 && !rs.Eof(); ++r, rs.Next())
        if (p != nullptr) SetComponent(rs, *p, LoadValue(rs, Rows::Name(L"data", i)));
      if (p != nullptr) l->m_aPointLoad2.Add(p);
      if (i < 7) rs.Back(5);
    }
  }
}

void CBaseReader::ReadCraneLineLoads(zorDAODatabase& db) {
  if (!(Flags() & 0x20)) return;
  ReadGridLineRows(db, L"Loads_line_diaoche", L"lIndex", 14, 8, 5, 0, 0, 0);
}

// Ordinals 0 to 19 have a column each; later ones are items of the comma-separated text in
// "data_Array", so ordinal 23 asks for item index 3. A missing column, a null or a type not
// handled here gives 0 instead of an error.
double CBaseReader::GetUserLoadValue(zorDAORecordset& rs, int ordinal) {
  COleVariant v;
  if (ordinal < 20) {
    const CString name = Rows::Name(L"data", ordinal);
    if (rs.GetFieldIndex(name) < 0 || !rs.GetFieldValue(name, v)) return 0.0;
    if (v.vt == VT_R8) return v.dblVal;
    if (v.vt == VT_R4) return v.fltVal;
    if (v.vt == VT_I4) return v.lVal;
    if (v.vt == VT_I2) return v.iVal;
    return 0.0;
  }
  if (rs.GetFieldIndex(L"data_Array") < 0 || !rs.GetFieldValue(L"data_Array", v) || v.vt != VT_BSTR ||
      v.bstrVal == nullptr)
    return 0.0;
  return dbrows::TextToDouble(ReadTxt::GetSubString(CString(v.bstrVal), L',', ordinal - 20));
}

// User case i in list order takes value i of the row, so the order of the cases in the model must
// match the order in which they were stored. The five rows of a point are read once per user case.
void CBaseReader::ReadUserPointRows(zorDAODatabase& db, int ex) {
  if (!(Flags() & 0x80)) return;
  const std::vector<CLoad*> users = UserCases();
  if (users.empty()) return;
  Rows points(db, dbrows::Ordered(L"Points_Load"), L"Points_Load");
  Rows rs(db, dbrows::Ordered(L"Loads_ZiDingYi_Point"), L"Loads_ZiDingYi_Point");
  const int k = static_cast<int>(users.size());
  for (; !points.Eof() && !rs.Eof(); points.Next()) {
    const int n = points.Ref(L"lIndex");
    const double angle = LoadPointAngle(points);
    for (int i = 0; i < k && !rs.Eof(); ++i) {
      CPointLoad* p = ValidNode(n) ? NewNodeLoad(n, angle, 0) : nullptr;
      for (int r = 0; r < 5 && !rs.Eof(); ++r, rs.Next()) {
        if (p == nullptr) continue;
        const double v = ex ? GetUserLoadValue(rs.Recordset(), i) : LoadValue(rs, Rows::Name(L"data", i));
        SetComponent(rs, *p, v);
      }
      if (p != nullptr) users[i]->m_aPointLoad2.Add(p);
      if (i < k - 1) rs.Back(5);
    }
  }
}

void CBaseReader::ReadUserPointLoads(zorDAODatabase& db) { ReadUserPointRows(db, 0); }
void CBaseReader::ReadUserPointLoadsEx(zorDAODatabase& db) { ReadUserPointRows(db, 1); }

void CBaseReader::ReadUserLineRows(zorDAODatabase& db, int ex) {
  if (!(Flags() & 0x80)) return;
  const std::vector<CLoad*> users = UserCases();
  // Besides saving work, this guarantees at least one case below: the free-load loop moves its
  // cursor only while reading a case and would never end without one.
  if (users.empty()) return;
  // The case count of 0 is a placeholder, replaced by the number of user cases.
  ReadGridLineRows(db, L"Loads_ZiDingYi_Line", L"lIndex", 0, 0, 5, 0, 1, ex);
  const int k = static_cast<int>(users.size());
  // Free line and arc loads: five rows per load, one per component.
  for (int arc = 0; arc < 2; ++arc) {
    const wchar_t* table = arc ? L"Load_ZiDingYi_Arc" : L"Load_ZiDingYi_Line";
    Rows rs(db, dbrows::Ordered(table), table);
    while (!rs.Eof()) {
      gePoint2d a, b;
      FreeLoadEnds(rs, arc, a, b);
      for (int i = 0; i < k; ++i) {
        CLineLoad* ll = NewLineLoad(a, b, arc ? 2000.0 : 10000.0);
        for (int r = 0; r < 5 && !rs.Eof(); ++r, rs.Next()) {
          const double v = ex ? GetUserLoadValue(rs.Recordset(), i) : LoadValue(rs, Rows::Name(L"data", i));
          // The component comes from the place of the row within its five, not from "lFlag", so
          // the rows must be stored in the order N, Mx, My, Qx, Qy.
          SetComponent(*ll, r, v);
        }
        users[i]->m_aLineLoad1.Add(ll);
        if (i < k - 1) rs.Back(5);
      }
    }
  }
}

void CBaseReader::ReadUserLineLoads(zorDAODatabase& db) { ReadUserLineRows(db, 0); }
void CBaseReader::ReadUserLineLoadsEx(zorDAODatabase& db) { ReadUserLineRows(db, 1); }

void CBaseReader::ReadPointLoadsV2(zorDAODatabase& db) {
  CBaseModel& m = Model();
  readerrefs::RefCheck ref(L"Points_Load", true);
  for (Rows points(db, dbrows::Ordered(L"Points_Load"), L"Points_Load"); !points.Eof(); points.Next()) {
    const int n = points.Ref(L"lIndex");
    // The load points must be in the model before the second loop, which uses "NodeID" as an index
    // into them for position and angle.
    if (ref.Node(n)) AddLoadPoint(points, n);
  }
  for (Rows rs(db, dbrows::Ordered(L"LoadV2_Point"), L"LoadV2_Point"); !rs.Eof(); rs.Next()) {
    CLoad* l = CaseTableCase(rs.Ref(L"LdCaseID"));
    const int point = rs.Ref(L"NodeID");
    if (l == nullptr || point < 0 || point >= m.m_aLoadPoint.GetSize()) continue;
    const CLoadPoint* lp = m.m_aLoadPoint[point];
    CPointLoad* p = new CPointLoad();
    p->pt = lp->pt;
    p->dAngle = lp->dAngle;
    p->nNode = point;
    p->nFlags = PointFlags(l);
    ReadFiveValues(rs, p->dN, p->dMx, p->dMy, p->dQx, p->dQy);
    l->m_aPointLoad2.Add(p);
  }
  // Here the extra rows are read by their own node number, not in step with the points.
  ReadAdditionalPointLoads(db, 0);
}

// Here one row holds one load of one case with all five components, so no rows are read again. The
// "_Show" tables fill m_aLineLoad1 with free geometry, while "LoadV2_Line_Cal" fills m_aLineLoad2
// with loads tied to grid lines.
void CBaseReader::ReadLineLoadsV2(zorDAODatabase& db) {
  for (int arc = 0; arc < 2; ++arc) {
    const wchar_t* table = arc ? L"LoadV2_Arc_Show" : L"LoadV2_Line_Show";
    for (Rows rs(db, dbrows::Ordered(table), table); !rs.Eof(); rs.Next()) {
      CLoad* l = CaseTableCase(rs.Ref(L"LdCaseID"));
      if (l == nullptr) continue;
      gePoint2d a, b;
      FreeLoadEnds(rs, arc, a, b);
      CLineLoad* ll = NewLineLoad(a, b, arc ? 2000.0 : 10000.0);
      ll->nFlags = LineFlags(l);
      ReadFiveValues(rs, ll->dN, ll->dMx, ll->dMy, ll->dQx, ll->dQy);
      l->m_aLineLoad1.Add(ll);
    }
  }
  for (Rows rs(db, dbrows::Ordered(L"LoadV2_Line_Cal"), L"LoadV2_Line_Cal"); !rs.Eof(); rs.Next()) {
    CLoad* l = CaseTableCase(rs.Ref(L"LdCaseID"));
    const int g = rs.Ref(L"lID");
    if (l == nullptr || !ValidLine(g)) continue;
    CLineLoad* ll = new CLineLoad();
    SetOnGridLine(*ll, g);
    ll->nFlags = LineFlags(l);
    ReadFiveValues(rs, ll->dN, ll->dMx, ll->dMy, ll->dQx, ll->dQy);
    l->m_aLineLoad2.Add(ll);
  }
  ReadAdditionalLineLoads(db);
}

// Builds m_aPointLoad1 from copies of the node loads in m_aPointLoad2. It appends without emptying
// the target, so a second run would double the loads.
void CBaseReader::TransferNodeLoadsToColumns() {
  for (CLoad* l : Model().m_aLoad) {
    if (l == nullptr || (l->nSet == 0 && l->nType >= 111 && l->nType <= 114)) continue;
    for (CPointLoad* p : l->m_aPointLoad2) {
      if (p == nullptr) continue;
      CPointLoad* c = new CPointLoad(*p);
      l->m_aPointLoad1.Add(c);
      const double sum = std::fabs(c->dN) + std::fabs(c->dMx) + std::fabs(c->dMy) + std::fabs(c->dQx) + std::fabs(c->dQy);
      const CColumn* col = ColumnAtNode(p->nNode);
      // The copy is already stored, so a load that is practically zero or has no column stays at
      // its node unchanged.
      if (sum < 0.001 || col == nullptr) continue;
      // The node load moved back to the section centroid, where the modeller's import took it from.
      const double dx = col->m_dShapeX + col->m_dEx, dy = col->m_dShapeY + col->m_dEy;
      // The moments are corrected before the rotation, while they are still in the axes of the
      // node load.
      ColumnMomentsToCentroid(c->dN, dx, dy, c->dMx, c->dMy);
      c->Rotate(col->m_dShapeAng);
      c->pt = col->m_pt;
      c->dAngle = col->m_dAng;
      // The offset is recorded on the node load, not on the copy made earlier.
      p->dEx = dx;
      p->dEy = dy;
    }
  }
}

void CBaseReader::CopyPlanLineLoads() {
  for (CLoad* l : Model().m_aLoad) {
    if (l == nullptr || l->nSet != 0) continue;
    const int t = l->nType;
    if (!(t == 109 || t == 110 || (t >= 201 && t <= 208))) continue;
    for (const CLineLoad* ll : l->m_aLineLoad2) {
      if (ll == nullptr) continue;
      CLineLoad* c = new CLineLoad(*ll);
      // The copy carries the total force in place of the force per metre, the factor 0.001 turning
      // millimetres into metres: a line of 6000 with 12 kN/m gives 72 kN. The original in
      // m_aLineLoad2 keeps its value per metre.
      c->dN = ll->line.Length() * 0.001 * ll->dN;
      l->m_aLineLoad1.Add(c);
    }
  }
}

// Type 113 in set 0 is passed over by TransferNodeLoadsToColumns, so its column loads come through
// this copy, provided the transfer has already run on type 101.
void CBaseReader::CopyDeadToNoWeightCase() { CopyAllLoads(101, 113); }

void CBaseReader::CopyPlanDeadToNoWeightCase() { CopyAllLoads(109, 114); }

// Sets the moments to zero and moves the point to the column's centroid; force and shears stay.
// TransferNodeLoadsToColumns copies from the same array, so it must run earlier if its copies are
// to keep the moments.
void CBaseReader::MovePlanLoadsToColumnCentroid() {
  for (CLoad* l : Model().m_aLoad) {
    if (l == nullptr || !(l->nType == 109 || l->nType == 110 || l->nType == 114)) continue;
    for (CPointLoad* p : l->m_aPointLoad2) {
      const CColumn* col = p != nullptr ? ColumnAtNode(p->nNode) : nullptr;
      if (col == nullptr) continue;
      p->dMx = 0.0;
      p->dMy = 0.0;
      // The position starts from the column point again, so repeating the call does not add the
      // offset twice.
      p->pt = col->m_pt;
      // The centroid offset is in section axes and is turned by the load's angle into plan axes:
      // with offset (100, 0) and an angle of 90 degrees, the point moves by 100 in y and not in x.
      const double cx = col->m_dShapeX, cy = col->m_dShapeY, a = p->dAngle;
      if (std::fabs(cx) > 1e-6 || std::fabs(cy) > 1e-6)
        p->pt = gePoint2d(p->pt.x + cx * std::cos(a) - cy * std::sin(a), p->pt.y + cy * std::cos(a) + cx * std::sin(a));
    }
  }
}
