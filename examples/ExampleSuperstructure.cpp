// The superstructure each example was built from, written beside its model database: the storey
// model "<name>.qel" and the results file "中间数据\dsnjc.data". Both are read back from the example's
// superstructure tables, so a re-read of the project rebuilds those tables in their order.
#include "examples/ExampleProjects.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "examples/SuperstructureBuilder.h"
#include "loads/UpperResultsBuilder.h"
#include "winapi/PathMap.h"

namespace fixtures {

namespace {

// Rows of one table of the example database, in stored order.
class TableRows {
 public:
  TableRows(zorDAODatabase& db, const wchar_t* table) : m_rs(&db) {
    m_ok = m_rs.Open(dbOpenDynaset, (std::wstring(L"select * from ") + table + L" order by ID").c_str()) != FALSE;
  }
  bool Ok() const { return m_ok; }
  bool Eof() const { return !m_ok || m_rs.IsEOF(); }
  void Next() { m_rs.MoveNext(); }
  double Real(const wchar_t* column) {
    COleVariant v;
    return m_rs.GetFieldValue(column, v) && v.vt != VT_NULL ? v.ToDouble() : 0.0;
  }
  int Int(const wchar_t* column) { return static_cast<int>(Real(column)); }
  std::wstring Text(const wchar_t* column) {
    COleVariant v;
    return m_rs.GetFieldValue(column, v) && v.vt != VT_NULL ? std::wstring(v.ToString().GetString()) : L"";
  }

 private:
  zorDAORecordset m_rs;
  bool m_ok = false;
};

struct Node {
  double x = 0, y = 0;
  int id = 0;
};

// Base loads of the dead, live and wind X cases (slots 0-2): N, Mx, My, Qx, Qy.
struct CaseLoads {
  float v[3][5] = {};
  bool Any() const {
    for (const auto& c : v)
      for (float x : c)
        if (x != 0) return true;
    return false;
  }
};

// One entry of a member's base load for a standard case (1 dead, 2 live, 3 wind X).
UpperLoadEntry Entry(int c, const float* f) {
  static const int codes[3] = {100, 101, 41};
  UpperLoadEntry e;
  e.caseNumber = c + 1;
  e.oldCode = codes[c];
  e.kind = c + 1;
  e.N = f[0];
  e.Mx = f[1];
  e.My = f[2];
  e.Qx = f[3];
  e.Qy = f[4];
  return e;
}

}  // namespace

bool WriteExampleSuperstructure(const std::wstring& project, const std::wstring& name) {
  zorDAODatabase db;
  if (!db.Open((project + L"\\Dravo_0.MDB").c_str())) return false;
  SuperstructureBuilder qel;
  UpperResultsBuilder results;
  results.AddStandardCases();
  // Wind Y and the horizontal earthquakes are cases of the superstructure without base loads here.
  results.AddCase({3, 4, 51, 0, "Y向风"});
  results.AddCase({4, 5, 1, 0, "X向地震"});
  results.AddCase({4, 6, 21, 0, "Y向地震"});

  // Sections: columns by their definition, walls by theirs.
  for (TableRows r(db, L"DEF_column"); !r.Eof(); r.Next()) {
    std::vector<int> record(17, 0);
    record[8] = r.Int(L"m");
    qel.AddColumnSection(record, {1, r.Int(L"b"), r.Int(L"h")});
  }
  for (TableRows r(db, L"DEF_wall"); !r.Eof(); r.Next())
    qel.AddWallSection({r.Int(L"k"), r.Int(L"lW"), 0, 0, r.Int(L"m"), 0, 0});

  qel.AddFloor(1, 1);
  std::vector<Node> nodes;
  for (TableRows r(db, L"node"); !r.Eof(); r.Next()) {
    Node n{r.Real(L"X"), r.Real(L"Y"), r.Int(L"id_old")};
    qel.AddFloorNode(n.x, n.y, n.id);
    nodes.push_back(n);
  }
  int axes = 0;
  for (TableRows r(db, L"axis"); !r.Eof(); r.Next()) {
    std::wstring axisName = r.Text(L"cname");
    if (axisName == L"NO") axisName.clear();
    // The axis id is its position: the import writes it as the grid lines' "nAxis", the position the
    // example's rows hold.
    qel.AddAxis(r.Int(L"j1"), r.Int(L"j2"), r.Int(L"ik"), axes++, axisName);
  }
  std::vector<std::pair<int, int>> grids;
  for (TableRows r(db, L"iwag"); !r.Eof(); r.Next()) {
    const int nbg = r.Int(L"nbg"), ned = r.Int(L"ned");
    qel.AddFloorGrid(nbg + 1, ned + 1, r.Int(L"id_old"), r.Int(L"nAxis") + 1);
    grids.emplace_back(nbg, ned);
  }
  for (TableRows r(db, L"app_column"); !r.Eof(); r.Next())
    qel.AddFloorColumn(r.Int(L"kind") + 1, r.Int(L"nj") + 1, r.Int(L"ex"), r.Int(L"ey"), r.Int(L"ez"), r.Real(L"ang"));

  // Base loads of the example: node loads at its columns, grid-line loads on its walls.
  std::vector<CaseLoads> nodeLoads(nodes.size()), gridLoads(grids.size());
  for (TableRows r(db, L"Loads"); !r.Eof(); r.Next()) {
    const int n = r.Int(L"lIndex"), c = r.Int(L"lFlag");
    if (n < 0 || n >= static_cast<int>(nodes.size()) || c < 0 || c > 4) continue;
    for (int k = 0; k < 3; ++k) nodeLoads[n].v[k][c] = static_cast<float>(r.Real((L"data" + std::to_wstring(k)).c_str()));
  }
  // "LoadsLine" rows: 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My.
  static const int gridComponent[5] = {0, 1, 3, 4, 2};
  for (TableRows r(db, L"LoadsLine"); !r.Eof(); r.Next()) {
    const int g = r.Int(L"lID"), f = r.Int(L"lFlag");
    if (g < 0 || g >= static_cast<int>(grids.size()) || f < 0 || f > 4) continue;
    for (int k = 0; k < 3; ++k)
      gridLoads[g].v[k][gridComponent[f]] = static_cast<float>(r.Real((L"data" + std::to_wstring(k)).c_str()));
  }
  int column = 0;
  for (TableRows r(db, L"app_column"); !r.Eof(); r.Next()) {
    const int n = r.Int(L"nj");
    ++column;
    if (n < 0 || n >= static_cast<int>(nodes.size()) || !nodeLoads[n].Any()) continue;
    UpperMemberLoad m;
    m.type = 3;
    m.columnNumber = column;
    m.base[0] = nodes[n].x;
    m.base[1] = nodes[n].y;
    for (int c = 0; c < 3; ++c) m.entries.push_back(Entry(c, nodeLoads[n].v[c]));
    results.AddMember(m);
    nodeLoads[n] = CaseLoads();  // a node's loads go to its first column
  }
  int wall = 0;
  for (TableRows r(db, L"app_wall"); !r.Eof(); r.Next()) {
    const int g = r.Int(L"ngrid");
    ++wall;
    qel.AddWall(r.Int(L"kind") + 1, g + 1, r.Int(L"ec"), r.Int(L"ez"), wall);
    if (g < 0 || g >= static_cast<int>(grids.size()) || !gridLoads[g].Any()) continue;
    const Node& a = nodes.at(grids[g].first);
    const Node& b = nodes.at(grids[g].second);
    UpperMemberLoad m;
    m.type = 1;
    m.wallIds = {wall};
    m.start[0] = a.x, m.start[1] = a.y;
    m.end[0] = b.x, m.end[1] = b.y;
    // The wall's forces over its length: the import spreads them back per metre of wall.
    const float length = static_cast<float>(std::hypot(b.x - a.x, b.y - a.y) / 1000.0);
    for (int c = 0; c < 3; ++c) {
      float total[5];
      for (int k = 0; k < 5; ++k) total[k] = gridLoads[g].v[c][k] * length;
      m.entries.push_back(Entry(c, total));
    }
    results.AddMember(m);
  }
  qel.AddLevel(1, 1, 0.0);
  for (TableRows r(db, L"Points_Load"); !r.Eof(); r.Next()) {
    const int n = r.Int(L"lIndex"), floors = r.Int(L"lNJ");
    if (n >= 0 && n < static_cast<int>(nodes.size()) && floors > 0) qel.SetFloorsAbove(1, n + 1, floors);
  }
  db.Close();
  const std::string folder = ToNativePath(project);
  return qel.Write(folder + "/" + ToNativePath(name) + ".qel") && results.WriteInto(folder);
}

}  // namespace fixtures
