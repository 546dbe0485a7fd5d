// ClassCalData: the node and line loads, combinations and load choices read from the model database.
#include "precalc/CalcModel.h"

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "precalc/PreCalLoadComb.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

int Int(zorDAORecordset& rs, const wchar_t* column) { return static_cast<int>(DbLong(rs, column)); }
float Single(zorDAORecordset& rs, const wchar_t* column) { return static_cast<float>(DbDouble(rs, column)); }

// Only a text field gives text; a numeric field comes back empty, which Pieces turns into no
// pieces at all.
std::wstring Text(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v) || v.vt != VT_BSTR) return {};
  return std::wstring(v.bstrVal ? v.bstrVal : L"");
}

// The comma-separated pieces of a text (at most max).
std::vector<std::wstring> Pieces(const std::wstring& text, std::size_t max) {
  // Empty pieces are kept so the later ones hold their position: "1,,3" gives three pieces, and
  // "1," gives two. An empty text gives none, and whatever follows the first max pieces is
  // dropped.
  std::vector<std::wstring> out;
  std::size_t start = 0;
  while (start <= text.size() && out.size() < max && !text.empty()) {
    const std::size_t comma = text.find(L',', start);
    out.push_back(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  return out;
}

// True means that the query ran, not that it found rows, so callers still test IsEOF.
bool Open(zorDAORecordset& rs, const CString& sql) {
  if (rs.IsOpen()) rs.Close();
  return rs.Open(dbOpenDynaset, sql) != FALSE;
}

// The format needs two %s when a text is passed and one when it is not.
CString Query(const wchar_t* format, const wchar_t* table, const wchar_t* text = nullptr) {
  CString sql;
  if (text != nullptr)
    sql.Format(format, table, text);
  else
    sql.Format(format, table);
  return sql;
}

// Grows the array just far enough for the index. Growth can move the entries, so a reference into
// the same array must be fetched again afterwards.
template <class T>
T& Slot(std::vector<T>& v, int i) {
  if (static_cast<std::size_t>(i) >= v.size()) v.resize(static_cast<std::size_t>(i) + 1);
  return v[static_cast<std::size_t>(i)];
}

// data0..data{n-1} into component c of cases first.. .
void ReadData(zorDAORecordset& rs, float (&comp)[5][kCalCases], int c, int first, int n) {
  // With first = 18 and n = 20, data0 to data19 land in cases 18 to 37; columns that would pass
  // the last case are not read.
  for (int j = 0; j < n && first + j < kCalCases; ++j) {
    wchar_t name[16];
    std::swprintf(name, 16, L"data%d", j);
    comp[c][first + j] = Single(rs, name);
  }
}

// Continues where the numbered columns end: the first piece goes to case 38, the next to 39.
// "1.5,,2" sets case 38 to 1.5, case 39 to 0 and case 40 to 2, as an empty piece parses to 0.
void ReadDataArray(zorDAORecordset& rs, float (&comp)[5][kCalCases], int c) {
  const std::vector<std::wstring> values = Pieces(Text(rs, L"data_Array"), 30);
  for (std::size_t j = 0; j < values.size() && 38 + j < static_cast<std::size_t>(kCalCases); ++j)
    comp[c][38 + j] = static_cast<float>(std::wcstod(values[j].c_str(), nullptr));
}

// (p, q) turned by a: (cos a·p + sin a·q, cos a·q − sin a·p).
void Rotate(float& p, float& q, double a) {
  // Both inputs are copied first, because p is overwritten before q is computed from it.
  const double c = std::cos(a), s = std::sin(a), pp = p, qq = q;
  p = static_cast<float>(c * pp + s * qq);
  q = static_cast<float>(c * qq - s * pp);
}

}  // namespace

// Fills the combination table, whose global count is reset first, so a failed query leaves no
// combinations.
void ClassCalData::ReadCalLoadZhuHe(zorDAORecordset& rs) {
  g_nPreCalLoadCombs = 0;
  if (!Open(rs, Query(L"select * from %s order by ID", L"LoadZhuHe"))) return;
  // Versions below 2.05 are read with 18 numbered factors; 2.05 itself already takes 38.
  const int n = g_CalDbVersion < 2.05f ? 18 : 38;
  for (int r = 0; !rs.IsEOF(); rs.MoveNext(), ++r) {
    if (g_nPreCalLoadCombs >= kPreCalCombRows) break;  // the table holds 1000 rows
    PreCalLoadCombRow& row = g_PreCalLoadComb.rows[g_nPreCalLoadCombs];
    for (int i = 0; i < n; ++i) {
      wchar_t name[24];
      std::swprintf(name, 24, L"XiShu_1_%d", i);
      row.XiShu1[i] = Single(rs, name);
      std::swprintf(name, 24, L"XiShu_2_%d", i);
      row.XiShu2[i] = Single(rs, name);
      std::swprintf(name, 24, L"nFuHao%d", i);
      row.nFuHao[i] = Int(rs, name);
    }
    const std::vector<std::wstring> f1 = Pieces(Text(rs, L"XiShu_1_Array"), 30);
    const std::vector<std::wstring> f2 = Pieces(Text(rs, L"XiShu_2_Array"), 30);
    const std::vector<std::wstring> sg = Pieces(Text(rs, L"nFuHao_Array"), 30);
    // The pieces follow the 38 numbered entries, so 30 of them fill entries 38 to 67.
    for (std::size_t j = 0; j < f1.size(); ++j) row.XiShu1[38 + j] = static_cast<float>(std::wcstod(f1[j].c_str(), nullptr));
    for (std::size_t j = 0; j < f2.size(); ++j) row.XiShu2[38 + j] = static_cast<float>(std::wcstod(f2[j].c_str(), nullptr));
    for (std::size_t j = 0; j < sg.size(); ++j) row.nFuHao[38 + j] = static_cast<int>(std::wcstol(sg[j].c_str(), nullptr, 10));
    row.nType = Int(rs, L"nType");
    row.nEarthQuk = Int(rs, L"nEarthQuk");
    row.nWaterGK = Int(rs, L"nWaterGK");
    // The row's place in the database table, which can differ from its index here once a row has
    // been dropped.
    row.nRow = r;
    // A row with nWaterGK 2 counts only if m_nKeepWaterComb is set. Otherwise the count stays and
    // the next row overwrites it: with the second of three rows dropped, indexes 0 and 1 hold nRow
    // 0 and 2.
    if (row.nWaterGK != 2 || m_nKeepWaterComb != 0) ++g_nPreCalLoadCombs;
  }
  rs.Close();
}

void ClassCalData::ReadCalLoadChose(zorDAORecordset& rs) {
  if (!Open(rs, Query(L"select * from %s order by ID", L"Load_Chose"))) return;
  // The first row is skipped, and row i sets choice i. Choices 5 and 6 later decide whether the
  // crane and custom loads are read, so this must run before the load readers.
  for (int i = 0; !rs.IsEOF(); rs.MoveNext(), ++i)
    if (i >= 1 && i < kCalCases) g_CalLoadChoice[i] = Int(rs, L"nMark_Load_Chose");
  rs.Close();
}

// Walks up to four recordsets side by side. The load rows carry no node number that is checked:
// each node takes the next five rows, one per component, so the third node gets rows 10 to 14. The
// sequence of the tables must match. Cases 0 to 9 come from the plain loads, 10 to 17 from cranes
// and 18 upwards from custom loads.
void ClassCalData::ReadCalNodeLoads(zorDAORecordset& rs, zorDAODatabase& db) {
  zorDAORecordset loads(&db), cranes(&db), custom(&db);
  const bool haveLoads = Open(loads, Query(L"select * from %s where strTN = '%s' order by ID", L"Loads", L"Points_Load"));
  const bool craneChosen = g_CalLoadChoice[5] == 1 &&
                           Open(cranes, Query(L"select * from %s where strTN = '%s'   order by ID", L"Loads_DiaoChe", L"Points_Load"));
  const bool customChosen = g_CalDbVersion > 2.05f && g_CalLoadChoice[6] == 1 &&
                            Open(custom, Query(L"select * from %s where strTN = '%s' order by ID", L"Loads_ZIDingYi_Point", L"Points_Load"));
  if (!Open(rs, Query(L"select * from %s order by ID", L"Points_Load"))) return;
  for (int i = 0; !rs.IsEOF(); rs.MoveNext(), ++i) {
    CalNodeLoad& n = Slot(g_CalNodeLoads, i);
    n = CalNodeLoad{};
    n.lNJ = Int(rs, L"lNJ");
    n.ANG = Single(rs, L"ANG");
    n.fLiveLoad_Blp = Single(rs, L"fLiveLoad_Blp");
    // A row whose lFlag is outside 0 to 4 is ignored but still used up, which keeps the following
    // nodes aligned.
    for (int k = 0; k < 5 && haveLoads && !loads.IsEOF(); ++k, loads.MoveNext()) {
      const int c = Int(loads, L"lFlag");
      if (c >= 0 && c <= 4) ReadData(loads, n.comp, c, 0, 10);
    }
    for (int k = 0; k < 5 && craneChosen && !cranes.IsEOF(); ++k, cranes.MoveNext()) {
      const int c = Int(cranes, L"lFlag");
      if (c >= 0 && c <= 4) ReadData(cranes, n.comp, c, 10, 8);
    }
    for (int k = 0; k < 5 && customChosen && !custom.IsEOF(); ++k) {
      const int c = Int(custom, L"lFlag");
      if (c < 0 || c > 4) continue;  // not consumed
      ReadData(custom, n.comp, c, 18, 20);
      ReadDataArray(custom, n.comp, c);
      custom.MoveNext();
    }
    // Degrees to radians with the sign reversed: for ANG = 90 the pair (1, 0) becomes (0, 1).
    const double a = -n.ANG * kPi / 180;
    for (int j = 0; j < kCalCases; ++j) {
      // Cases 8 and 9 keep their components as stored.
      if (j == 8 || j == 9) continue;
      Rotate(n.comp[1][j], n.comp[2][j], a);
      Rotate(n.comp[3][j], n.comp[4][j], a);
    }
  }
  rs.Close();
}

// Here the load rows name their node, and both tables are walked once in step. This works only if
// the load rows are grouped by NodeID in the same sequence as the rows of Points_Load. Records are
// placed at lIndex, not at the row position.
void ClassCalData::ReadCalNodeLoadsV2(zorDAORecordset& rs, zorDAODatabase& db) {
  zorDAORecordset loads(&db);
  const bool haveLoads = Open(loads, Query(L"select * from %s order by ID", L"LoadV2_Point"));
  if (!Open(rs, Query(L"select * from %s order by ID", L"Points_Load"))) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const int index = Int(rs, L"lIndex");
    if (index < 0) continue;
    CalNodeLoad& n = Slot(g_CalNodeLoads, index);
    n = CalNodeLoad{};
    n.lNJ = Int(rs, L"lNJ");
    n.ANG = Single(rs, L"ANG");
    n.fLiveLoad_Blp = Single(rs, L"fLiveLoad_Blp");
    const double a = -n.ANG * kPi / 180;
    for (; haveLoads && !loads.IsEOF() && Int(loads, L"NodeID") == index; loads.MoveNext()) {
      const int d = Int(loads, L"LdCaseID");
      // Skips only this row, since continue still runs the loop's MoveNext. A case that occurs
      // twice for a node is overwritten, not summed.
      if (d < 0 || d >= kCalCases) continue;
      n.comp[0][d] = Single(loads, L"fN");
      n.comp[1][d] = Single(loads, L"fMx");
      n.comp[2][d] = Single(loads, L"fMy");
      n.comp[3][d] = Single(loads, L"fQx");
      n.comp[4][d] = Single(loads, L"fQy");
      Rotate(n.comp[1][d], n.comp[2][d], a);
      Rotate(n.comp[3][d], n.comp[4][d], a);
    }
  }
  rs.Close();
}

// Matches load rows to grid lines by sequence, as ReadCalNodeLoads does for nodes. Lines are
// packed, so after a skipped row the index i no longer equals the table row.
void ClassCalData::ReadCalGridLines(zorDAORecordset& rs, zorDAODatabase& db) {
  // The number of load rows each line uses up: five if the table has any row with lFlag 4,
  // otherwise four. A wrong number would shift the loads of every line after the first; with four,
  // the third line takes rows 8 to 11.
  const int k = CountCalLineLoadsFlag4(db) > 0 ? 5 : 4;
  zorDAORecordset loads(&db), cranes(&db), custom(&db);
  const bool haveLoads = Open(loads, Query(L"select * from %s order by ID", L"LoadsLine"));
  const bool craneChosen = g_CalDbVersion > 2.05f && g_CalLoadChoice[5] == 1 &&
                           Open(cranes, Query(L"select * from %s where strTN = '%s' order by ID", L"Loads_Line_DiaoChe", L"LoadsLine"));
  const bool customChosen = g_CalDbVersion > 2.05f && g_CalLoadChoice[6] == 1 &&
                            Open(custom, Query(L"select * from %s", L"Loads_ZiDingYi_Line"));
  if (!Open(rs, Query(L"select * from %s order by ID", L"iwag"))) return;
  int i = 0;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const int nbg = Int(rs, L"nbg"), ned = Int(rs, L"ned");
    // A skipped line takes no rows from the load tables.
    if (nbg == -1 || ned == -1) continue;
    CalGridLine& g = Slot(g_CalGridLines, i);
    g = CalGridLine{};
    g.nbg = nbg;
    g.ned = ned;
    g.ngrid = Int(rs, L"ngrid");
    g.naxis = Int(rs, L"naxis");
    g.nceng = Int(rs, L"nceng");
    g.id_old = Int(rs, L"id_old");
    CalLineLoad& l = Slot(g_CalLineLoads, i);
    l = CalLineLoad{};
    ++i;
    // A line with id_old -1 takes no rows from LoadsLine, so the cursor must stay for the next
    // line. The crane and custom loops below run for it all the same.
    if (g.id_old != -1)
      for (int r = 0; r < k && haveLoads && !loads.IsEOF(); ++r, loads.MoveNext()) {
        const int c = Int(loads, L"lFlag");
        if (c >= 0 && c <= 4) ReadData(loads, l.comp, c, 0, 10);
      }
    for (int r = 0; r < 5 && craneChosen && !cranes.IsEOF(); ++r, cranes.MoveNext()) {
      const int c = Int(cranes, L"lFlag");
      if (c >= 0 && c <= 4) ReadData(cranes, l.comp, c, 10, 8);
    }
    for (int r = 0; r < 5 && customChosen && !custom.IsEOF(); ++r) {
      const int c = Int(custom, L"lFlag");
      if (c < 0 || c > 4) continue;
      ReadData(custom, l.comp, c, 18, 20);
      ReadDataArray(custom, l.comp, c);
      custom.MoveNext();
    }
  }
  rs.Close();
}

// Places lines at their lID, so unused ids leave gaps. All line loads are cleared first because
// the second pass writes only the cases that have a row.
void ClassCalData::ReadCalGridLinesV2(zorDAORecordset& rs, zorDAODatabase& db) {
  for (CalLineLoad& l : g_CalLineLoads) l = CalLineLoad{};
  if (Open(rs, Query(L"select * from %s order by ID", L"iwag"))) {
    for (; !rs.IsEOF(); rs.MoveNext()) {
      const int nbg = Int(rs, L"nbg"), ned = Int(rs, L"ned"), id = Int(rs, L"lID");
      if (nbg == -1 || ned == -1 || id < 0) continue;
      CalGridLine& g = Slot(g_CalGridLines, id);
      g = CalGridLine{};
      g.nbg = nbg;
      g.ned = ned;
      g.ngrid = Int(rs, L"ngrid");
      g.naxis = Int(rs, L"naxis");
      g.nceng = Int(rs, L"nceng");
      g.id_old = Int(rs, L"id_old");
      // Makes sure the line has a load record even without load rows, so that
      // ReadCalLineExtraLoads accepts its index.
      Slot(g_CalLineLoads, id);
    }
    rs.Close();
  }
  zorDAORecordset loads(&db);
  if (!Open(loads, Query(L"select * from %s order by ID", L"LoadV2_Line_Cal"))) return;
  for (; !loads.IsEOF(); loads.MoveNext()) {
    const int line = Int(loads, L"lID"), d = Int(loads, L"LdCaseID");
    if (line < 0 || d < 0 || d >= kCalCases) continue;
    // Each row names its line and case, so their sequence does not matter beyond duplicates, where
    // the last one wins. The component order differs from the nodes: fMy is 4 here but 2 there,
    // and the shears are 2 and 3 instead of 3 and 4.
    CalLineLoad& l = Slot(g_CalLineLoads, line);
    l.comp[0][d] = Single(loads, L"fN");
    l.comp[1][d] = Single(loads, L"fMx");
    l.comp[2][d] = Single(loads, L"fQx");
    l.comp[3][d] = Single(loads, L"fQy");
    l.comp[4][d] = Single(loads, L"fMy");
  }
}

// Sums all additional rows of a line into its record, so several rows on one line add up. Indexes
// outside the loads already read are skipped.
void ClassCalData::ReadCalLineExtraLoads(zorDAODatabase& db) {
  const bool flag4 = CountCalLineLoadsFlag4(db) > 0;
  zorDAORecordset rs(&db);
  if (!Open(rs, Query(L"select * from %s order by ID", L"LoadsFuJia_Line"))) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const int line = Int(rs, L"lID");
    if (line < 0 || line >= static_cast<int>(g_CalLineLoads.size())) continue;
    float* e = g_CalLineLoads[static_cast<std::size_t>(line)].extra;
    // Two groups starting at 0 and 5: data0, data1 and data4 go to 0, 1 and 2, while data2, data3
    // and data5 go to 5, 6 and 7. The last of each group is read only when the line loads have a
    // fifth component.
    e[0] += Single(rs, L"data0");
    e[1] += Single(rs, L"data1");
    e[5] += Single(rs, L"data2");
    e[6] += Single(rs, L"data3");
    if (flag4) {
      e[2] += Single(rs, L"data4");
      e[7] += Single(rs, L"data5");
    }
  }
}

// Adds data0 to data9 to the ten extra values in the same order, on top of what the record holds.
void ClassCalData::ReadCalNodeExtraLoads(zorDAODatabase& db) {
  zorDAORecordset rs(&db);
  if (!Open(rs, Query(L"select * from %s order by ID", L"LoadsFuJia_Point"))) return;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const int node = Int(rs, L"lID");
    if (node < 0 || node >= static_cast<int>(g_CalNodeLoads.size())) continue;
    float* e = g_CalNodeLoads[static_cast<std::size_t>(node)].extra;
    for (int j = 0; j < 10; ++j) {
      wchar_t name[16];
      std::swprintf(name, 16, L"data%d", j);
      e[j] += Single(rs, name);
    }
  }
}

// Gives each end node half of the beam's load. Kind must already be a 1-based definition index;
// outside the range the section counts as 0 and only the line loads remain. The node index also
// selects the load record.
void ClassCalData::AddCalTieBeamEndLoads() {
  for (int i = 0; i < g_nCalTieBeams; ++i) {
    const CalTieBeam& b = g_CalTieBeams[static_cast<std::size_t>(i)];
    const int a = b.nbg - 1, e = b.ned - 1;
    if (a < 0 || e < 0 || a >= static_cast<int>(g_CalNodeXY.size()) || e >= static_cast<int>(g_CalNodeXY.size()))
      continue;
    const CalNodeXY& p = g_CalNodeXY[static_cast<std::size_t>(a)];
    const CalNodeXY& q = g_CalNodeXY[static_cast<std::size_t>(e)];
    const double L = GetDistance3D(Point(p.x, p.y, 0), Point(q.x, q.y, 0)) / 1000;
    double B = 0, H = 0;
    if (b.kind >= 1 && b.kind <= g_nCalTieBeamDefs) {
      B = g_CalTieBeamDefs[static_cast<std::size_t>(b.kind - 1)].B;
      H = g_CalTieBeamDefs[static_cast<std::size_t>(b.kind - 1)].H;
    }
    // For B = 300, H = 500, L = 6, fMD = 4 and fML = 2: dead is 0.3 * 0.5 * 6 * 25 * 0.5 + 4 * 6 *
    // 0.5 = 11.25 + 12 = 23.25, and live is 6.
    const double dead = B / 1000 * H / 1000 * L * 25 * 0.5 + b.fMD * L * 0.5, live = b.fML * L * 0.5;
    for (int n : {a, e}) {
      if (n >= static_cast<int>(g_CalNodeLoads.size())) continue;
      g_CalNodeLoads[static_cast<std::size_t>(n)].tieDead += static_cast<float>(dead);
      g_CalNodeLoads[static_cast<std::size_t>(n)].tieLive += static_cast<float>(live);
    }
  }
}

int ClassCalData::CountCalLineLoadsFlag4(zorDAODatabase& db) {
  zorDAORecordset rs(&db);
  if (!Open(rs, Query(L"select * from %s where lFlag = 4 order by ID", L"LoadsLine"))) return 0;
  // Leaves before MoveLast, which needs at least one row.
  if (rs.IsEOF()) return 0;
  // A DAO dynaset counts only the rows visited so far, so the count is complete only after moving
  // to the last one.
  rs.MoveLast();
  return static_cast<int>(rs.GetRecordCount());
}
