// Load export and import: the records of every node and grid line written to a load file and
// placed back by position, on the footings example (nine nodes 6 m apart, twelve grid lines).
#include "../edit/EditFixture.h"

#include "entities/V_qelAppNet.h"
#include "loads/LoadExchange.h"
#include "winapi/PathMap.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace load_exchange_test {

// Gives each entity a recognisable record, wipes the model, and then counts what an import brought
// back. Stamp and Restored both build their records with Distinct, so the expected values are
// recomputed from kind and number and need no stored copy.
class LoadExchange : public EditFixture {
 protected:
  /// A record of its own for every node and grid line: values from the entity's number, slot and
  /// component (some slots beyond the ten of the panel too), a name, flag 0.
  static LoadCaseValues Distinct(int number, int kind) {
    LoadCaseValues v;
    // Slots are filled in steps of 7 and the rest keep their defaults. Node 5 (kind 1) gets 1004.7
    // in component 0, slot 0, and 1004.807 in component 1, slot 7, so a swapped slot, component or
    // entity shows up as a difference.
    for (int c = 0; c < LoadCaseValues::kComponents; ++c)
      for (int s = 0; s < LoadCaseValues::kCases; s += 7) v.dValues[c][s] = kind * 1000.0 + number + c * 0.1 + s * 0.001 - 0.3;
    v.strName.Format(L"荷载 %d,%d", kind, number);
    return v;
  }
  void Stamp() {
    for (V_qelAppNode* n : All<V_qelAppNode>(kKindNode)) n->SetLoadValues(Distinct(static_cast<int>(n->GetNumber()), 1));
    for (V_qelAppNet* g : All<V_qelAppNet>(kKindGrid)) g->SetLoadValues(Distinct(static_cast<int>(g->GetNumber()), 2));
  }
  // Writes default records, so whatever a test finds afterwards was placed by the import and is
  // not left over from Stamp.
  static void ClearAll() {
    for (V_qelAppNode* n : All<V_qelAppNode>(kKindNode)) n->SetLoadValues({});
    for (V_qelAppNet* g : All<V_qelAppNet>(kKindGrid)) g->SetLoadValues({});
  }
  /// Entities whose record equals the stamped one, marked custom.
  static int Restored() {
    int n = 0;
    // Both records are taken by value, so the custom flag can be raised on the expected one
    // without touching the model. The flag is part of what the import must deliver.
    auto same = [](LoadCaseValues got, LoadCaseValues want) {
      want.lCustom = 1;
      return got == want;
    };
    for (V_qelAppNode* e : All<V_qelAppNode>(kKindNode)) n += same(e->GetLoadValues(), Distinct(static_cast<int>(e->GetNumber()), 1));
    for (V_qelAppNet* e : All<V_qelAppNet>(kKindGrid)) n += same(e->GetLoadValues(), Distinct(static_cast<int>(e->GetNumber()), 2));
    return n;
  }
  CString FileIn(const wchar_t* name) const { return CString(dir.win(name).c_str()); }
  // The same file as FileIn, but as a native path for the standard streams; the load functions
  // take the Windows form.
  std::string Native(const wchar_t* name) const { return ToNativePath(dir.win(name)); }
};

TEST_F(LoadExchange, ExportThenImportRestoresEveryRecordMarkedCustom) {
  ReadExample("footings");
  ASSERT_EQ(GetGroupCount(kKindNode), 9);
  ASSERT_EQ(GetGroupCount(kKindGrid), 12);
  for (const wchar_t* file : {L"loads.txt", L"loads.xls"}) {
    // Copies the wide name character by character into a narrow string; both names are exactly
    // nine ASCII characters long, so a longer name would need another end pointer.
    SCOPED_TRACE(std::string(file, file + 9));
    // Stamped anew for each format, because the previous round left imported records marked custom
    // in the model.
    Stamp();
    ASSERT_EQ(ExportLoadFile(FileIn(file)), 1);
    ClearAll();
    EXPECT_EQ(Restored(), 0);
    // Starting at -1 shows that the import itself sets both counts.
    int nodes = -1, grids = -1;
    EXPECT_EQ(std::wstring(ImportLoadFile(FileIn(file), &nodes, &grids).GetString()), L"荷载导入成功");
    EXPECT_EQ(nodes, 9);
    EXPECT_EQ(grids, 12);
    const int restored = Restored();
    std::printf("loads.exchange.restored = %d\n", restored);
    // Nine nodes and twelve grid lines.
    EXPECT_EQ(restored, 21);
  }
  // The CSV form of an EXCEL choice: a header row and five rows per entry.
  std::ifstream csv(Native(L"loads.xls"));
  std::string first, header;
  std::getline(csv, first);
  std::getline(csv, header);
  // With start position 0, rfind can only match at the beginning, so this is a prefix test.
  EXPECT_EQ(first.rfind("MORVANE LOADS,1,MODEL,", 0), 0u) << first;
  EXPECT_EQ(header.rfind("kind,number,x1,y1,z1,x2,y2,z2,custom,name,component,case0,", 0), 0u);
}

TEST_F(LoadExchange, NodeEntryTakesItsLoadWithin400MmAndTheLastOfSeveralWins) {
  ReadExample("footings");
  ClearAll();
  // Node (6000, 0): entries 399 and 400 mm away; node (0, 0): two entries, the later stays.
  const zorPoint3D points[] = {{6399, 0, 0}, {6000, 400, 0}, {0, 100, 0}, {-150, 0, 0}};
  // The entries carry 100, 200, 300 and 400 in order. The one at exactly 400 mm is dropped, so the
  // limit is exclusive and three are placed. At node (0, 0) both entries count as placed, and the
  // later one stays although it lies farther away (150 mm against 100 mm).
  ImExLoadRecord records[4];
  for (int i = 0; i < 4; ++i) records[i].dValues[0][0] = 100.0 * (i + 1);
  EXPECT_EQ(ApplyImportedNodeLoads(points, records, 4), 3);
  EXPECT_DOUBLE_EQ(NodeAt(6000, 0)->GetLoadValues().dValues[0][0], 100.0);
  EXPECT_EQ(NodeAt(6000, 0)->GetLoadValues().lCustom, 1);
  EXPECT_DOUBLE_EQ(NodeAt(0, 0)->GetLoadValues().dValues[0][0], 400.0);
  EXPECT_DOUBLE_EQ(NodeAt(6000, 6000)->GetLoadValues().dValues[0][0], 0.0);
  EXPECT_EQ(NodeAt(6000, 6000)->GetLoadValues().lCustom, 0);
}

TEST_F(LoadExchange, GridEntryFitsALineWithItsEndsSwappedWithin20Mm) {
  ReadExample("footings");
  ClearAll();
  // The first entry runs against the line from (0, 0) to (6000, 0) and misses each end by 10 mm,
  // so it fits. The second matches one end exactly but is 21 mm off at the other, which is enough
  // to reject it.
  const zorPoint3D starts[] = {{6010, 0, 0}, {6000, 6000, 0}};
  const zorPoint3D ends[] = {{0, 10, 0}, {6000, 12021, 0}};
  ImExLoadRecord records[2];
  records[0].dValues[0][1] = 15.5;
  records[1].dValues[0][1] = 99.0;
  EXPECT_EQ(ApplyImportedGridLoads(starts, ends, records, 2), 1);
  int loaded = 0;
  for (V_qelAppNet* g : All<V_qelAppNet>(kKindGrid)) {
    if (g->GetLoadValues().dValues[0][1] == 0.0) continue;
    ++loaded;
    w3nPoint3d a, b;
    g->GetEndPoints(a, b);
    // Neighbouring nodes are 6000 mm apart, so x values adding up to 6000 and y values adding up
    // to 0 identify the line between (0, 0) and (6000, 0), whichever way round its ends are
    // stored.
    EXPECT_DOUBLE_EQ(std::min(a.x, b.x) + std::max(a.x, b.x), 6000.0);
    EXPECT_DOUBLE_EQ(a.y + b.y, 0.0);
    EXPECT_DOUBLE_EQ(g->GetLoadValues().dValues[0][1], 15.5);
  }
  EXPECT_EQ(loaded, 1);
}

TEST_F(LoadExchange, FailedGridPartIsNamedAndTheNodeLoadsStay) {
  ReadExample("footings");
  Stamp();
  ASSERT_EQ(ExportLoadFile(FileIn(L"cut.txt")), 1);
  // The file cut inside its grid-line part.
  std::ifstream in(Native(L"cut.txt"));
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const std::size_t grids = text.find("GRIDS 12\n");
  ASSERT_NE(grids, std::string::npos);
  // Keeps the node part whole and 200 characters from the GRIDS line on, so twelve entries are
  // announced but not all are there. The temporary stream closes at the end of this statement,
  // which puts the text on disk before the import reads it.
  std::ofstream(Native(L"cut.txt"), std::ios::trunc) << text.substr(0, grids + 200);
  ClearAll();
  int nodes = -1, placed = -1;
  const std::wstring message = ImportLoadFile(FileIn(L"cut.txt"), &nodes, &placed).GetString();
  EXPECT_EQ(message.rfind(L"节点荷载已导入，网格荷载导入失败：", 0), 0u) << message;
  EXPECT_NE(message.find(L"grid-line part"), std::wstring::npos) << message;
  EXPECT_EQ(nodes, 9);
  // No grid line is loaded from the part that could be read; only the nine node records match
  // below.
  EXPECT_EQ(placed, 0);
  EXPECT_EQ(Restored(), 9);
}

TEST_F(LoadExchange, DamagedOrOversizedNodePartPlacesNothing) {
  ReadExample("footings");
  ClearAll();
  struct Case {
    const char* text;
    const wchar_t* why;
  };
  // The first case has no entries after its count, so the number alone must cause the refusal. The
  // others break off in the values, hold a letter as a coordinate, lack the heading, or have no
  // content.
  const Case cases[] = {
      {"MORVANE LOADS 1\nMODEL m\nNODES 10001\n", L"more than 10000"},
      {"MORVANE LOADS 1\nMODEL m\nNODES 1\nN 1 0 0 0 1\nNAME\nV0 1\n", L"\"V0\" values expected"},
      {"MORVANE LOADS 1\nMODEL m\nNODES 1\nN 1 0 x 0 1\n", L"a coordinate expected"},
      {"something else\n", L"not a load file"},
      {"", L"empty"}};
  for (const Case& c : cases) {
    std::ofstream(Native(L"bad.txt"), std::ios::trunc) << c.text;
    int nodes = -1;
    const std::wstring message = ImportLoadFile(FileIn(L"bad.txt"), &nodes).GetString();
    EXPECT_EQ(message.rfind(L"荷载导入失败，节点荷载无法读取：", 0), 0u) << message;
    EXPECT_NE(message.find(c.why), std::wstring::npos) << message;
    // The count goes from -1 to 0, so it is set on failure too.
    EXPECT_EQ(nodes, 0);
  }
  for (V_qelAppNode* n : All<V_qelAppNode>(kKindNode)) EXPECT_EQ(n->GetLoadValues().lCustom, 0);
  // The fixed part of the message is 16 characters long; what follows it is the reason, which is
  // not compared here.
  EXPECT_EQ(std::wstring(ImportLoadFile(FileIn(L"missing.txt")).Left(16).GetString()), L"荷载导入失败，节点荷载无法读取：");
}

TEST_F(LoadExchange, ModelWithoutGridLinesRunsTheGridPartWithCountZero) {
  ReadExample("footings");
  Stamp();
  // Grid lines are removed after stamping and before the export, so the file must still carry a
  // grid part announcing zero entries, and the import must accept it as a success.
  GetMemberGroup(kKindGrid)->RemoveAll();
  ASSERT_EQ(GetGroupCount(kKindGrid), 0);
  ASSERT_EQ(ExportLoadFile(FileIn(L"nodes.txt")), 1);
  std::ifstream in(Native(L"nodes.txt"));
  std::stringstream all;
  all << in.rdbuf();
  // The newlines on both sides make the match a complete line.
  EXPECT_NE(all.str().find("\nGRIDS 0\n"), std::string::npos);
  ClearAll();
  int nodes = -1, grids = -1;
  EXPECT_EQ(std::wstring(ImportLoadFile(FileIn(L"nodes.txt"), &nodes, &grids).GetString()), L"荷载导入成功");
  EXPECT_EQ(nodes, 9);
  EXPECT_EQ(grids, 0);
}

}  // namespace load_exchange_test
