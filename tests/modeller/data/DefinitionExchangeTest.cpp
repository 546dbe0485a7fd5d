// Definition export and import through "*.gjdb": the footings example exported and imported twice
// into the raft example, a cap exported alone with its piles, caps re-pointed to the drawing's
// pile definitions, and files that are not exchange files refused.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ExampleDirs.h"
#include "data/MemberGroups.h"
#include "tables/ReadModelIntoDrawing.h"
#include "data/clsJcModelDb.h"
#include "entities/DefinitionExchange.h"
#include "platform/winapi/TempDir.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace {

namespace fs = std::filesystem;

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

long Count(const fs::path& file, const std::string& table) {
  sqlite3* db = nullptr;
  long n = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, ("select count(*) from " + table).c_str(), -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      n = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return n;
}

int Defs(int kind) {
  const w3nDbGroup* g = GetDefinitionGroup(kind);
  return g != nullptr ? g->GetCount() : 0;
}

// The build folder, absolute: the tests move the current folder.
const std::string& Build() {
  static const std::string dir = fs::absolute(BuildDir()).string();
  return dir;
}

void ReadExample(const TempDir& dir, const std::string& example) {
  fs::copy_file(Build() + "/examples/" + example + "/Dravo_0.MDB", dir.native() + "/Dravo_0.MDB",
                fs::copy_options::overwrite_existing);
  clsJcModelDb db;
  ASSERT_EQ(db.Open(CString(dir.win(L"Dravo_0.MDB").c_str()), 0), 1);
  ReadModelIntoDrawing(db);
  db.Close();
}

// A file chooser answered with the path and OK.
void AnswerFile(const std::wstring& path) {
  headless::PushAnswer(headless::Kind::Dialog, L"1152=\"" + path + L"\" IDOK");
}

// The section library answered: "3295" checks everything, IDOK takes the checked definitions.
void AnswerLibrary(const std::wstring& answer) { headless::PushAnswer(headless::Kind::Dialog, answer); }

w3nUniqueID AddPileDef(int side) {
  auto* d = new V_ClsData_Def_Pile;
  d->B = side;
  return GetDefinitionGroup(kKindPile, true)->Append(Db()->AddBlock(d));
}

V_ClsData_App_Pile Position(double x, const w3nUniqueID& def, int number) {
  V_ClsData_App_Pile p;
  p.x = x;
  p.idDef = def;
  p.nDefNo = number;
  return p;
}

class DefinitionExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    Db()->Clear();
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log += l + L"\n"; });
  }
  void TearDown() override {
    headless::SetLogSink({});
    headless::ClearAnswers();
    Db()->Clear();
  }
  std::wstring log;
};

TEST_F(DefinitionExchange, FootingsExportedThenImportedTwiceIntoRaft) {
  TempDir work;
  const fs::path out = fs::path(Build()) / "test-output" / "exchange";
  fs::create_directories(out);
  const fs::path file = out / "footings.gjdb";
  fs::remove(file);
  const fs::path keep = fs::current_path();
  fs::current_path(work.native());

  {
    TempDir dir;
    ReadExample(dir, "footings");
    // The example holds one definition of each of the three kinds (a 2400 footing, a four-pile cap
    // and its 400 mm pile).
    ASSERT_EQ(Defs(kKindDJ), 1);
    ASSERT_EQ(Defs(kKindDais), 1);
    ASSERT_EQ(Defs(kKindPile), 1);
    const auto entries = DrawingDefinitionEntries();
    ASSERT_EQ(entries.size(), 3u);
    AnswerFile(ToWindowsPath(file.string()));
    ASSERT_TRUE(ExportCheckedDefinitions(entries));
  }
  EXPECT_EQ(fs::current_path(), fs::path(work.native()));
  EXPECT_EQ(Count(file, "DEF_dais"), 1);
  EXPECT_EQ(Count(file, "DEF_PILE"), 1);
  EXPECT_EQ(Count(file, "DEF_DJ"), 1);
  EXPECT_EQ(Count(file, "app_Pile"), 4);

  Db()->Clear();
  TempDir raft;
  ReadExample(raft, "raft");
  const int dj = Defs(kKindDJ), caps = Defs(kKindDais), piles = Defs(kKindPile);
  AnswerFile(ToWindowsPath(file.string()));
  AnswerLibrary(L"3295 IDOK");
  const int first = ImportDefinitionFile();
  AnswerFile(ToWindowsPath(file.string()));
  AnswerLibrary(L"3295 IDOK");
  const int second = ImportDefinitionFile();
  std::printf("exchange.added_first = %d\n", first);
  std::printf("exchange.added_second = %d\n", second);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Defs(kKindDJ), dj + 1);
  EXPECT_EQ(Defs(kKindDais), caps + 1);
  EXPECT_EQ(Defs(kKindPile), piles + 1);
  // The imported cap's four piles stand on the imported 400 mm pile definition.
  const w3nUniqueID pileId = (*GetDefinitionGroup(kKindPile))[piles];
  EXPECT_EQ(BlockAs<V_ClsData_Def_Pile>(pileId)->B, 400);
  const auto* cap = BlockAs<V_ClsData_Def_Dais>((*GetDefinitionGroup(kKindDais))[caps]);
  ASSERT_NE(cap, nullptr);
  ASSERT_EQ(cap->GetPileCount(), 4);
  for (const V_ClsData_App_Pile& p : cap->piles) {
    EXPECT_EQ(p.idDef, pileId);
    EXPECT_EQ(p.nDefNo, piles);
  }
  EXPECT_EQ(fs::current_path(), fs::path(work.native()));
  fs::current_path(keep);
}

TEST_F(DefinitionExchange, TheLibraryAddsWhatIsCheckedWhenConfirmed) {
  // A file of the footings example: one footing, one cap on four 400 piles, the pile.
  TempDir dir;
  const std::wstring file = dir.win(L"footings.gjdb");
  {
    TempDir project;
    ReadExample(project, "footings");
    AnswerFile(file);
    ASSERT_TRUE(ExportCheckedDefinitions(DrawingDefinitionEntries()));
  }
  struct Case {
    const char* what;
    std::vector<std::wstring> library;  // the library's answers
    std::vector<std::wstring> boxes;    // message-box answers
    int added, footings, caps, piles;
  };
  const Case cases[] = {
      {"cancelled: nothing", {L"3295 IDCANCEL"}, {}, -1, 0, 0, 0},
      {"the cap alone brings its pile", {L"3246=check:承台 IDOK"}, {}, 2, 0, 1, 1},
      {"dropped, then OK: the rebuilt tree is unchecked", {L"3246=check:独基 3051 IDOK"}, {L"IDYES"}, 0, 0, 0, 0},
      {"a drop answered No keeps the checks", {L"3246=check:独基 3051 IDOK"}, {L"IDNO"}, 1, 1, 0, 0},
      {"the used pile dropped stays; all taken", {L"3246=check:桩 3051 3295 IDOK"}, {L"IDYES"}, 3, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Db()->Clear();
    AnswerFile(file);
    for (const std::wstring& a : c.library) AnswerLibrary(a);
    for (const std::wstring& b : c.boxes) headless::PushAnswer(headless::Kind::MessageBox, b);
    EXPECT_EQ(ImportDefinitionFile(), c.added) << c.what;
    EXPECT_EQ(Defs(kKindDJ), c.footings) << c.what;
    EXPECT_EQ(Defs(kKindDais), c.caps) << c.what;
    EXPECT_EQ(Defs(kKindPile), c.piles) << c.what;
    EXPECT_EQ(headless::PendingAnswers(), 0u) << c.what;
  }
  // The library's tree: a root per kind it holds, the section library caption.
  EXPECT_NE(log.find(L"截面库 #3294"), std::wstring::npos);
}

TEST_F(DefinitionExchange, CapExportedAloneTakesEachPileDefinitionOnce) {
  const w3nUniqueID unused = AddPileDef(300);
  const w3nUniqueID p400 = AddPileDef(400);
  const w3nUniqueID p600 = AddPileDef(600);
  (void)unused;
  auto* a = new V_ClsData_Def_Dais;
  a->ns = 0;
  a->D = {2000, 0, 0};
  a->AddPile(Position(-500, p600, 2));
  a->AddPile(Position(0, p400, 1));
  a->AddPile(Position(500, p600, 2));
  auto* b = new V_ClsData_Def_Dais;
  b->ns = 0;
  b->D = {1500, 0, 0};
  b->AddPile(Position(0, p600, 2));
  w3nDbGroup* capGroup = GetDefinitionGroup(kKindDais, true);
  capGroup->Append(Db()->AddBlock(a));
  capGroup->Append(Db()->AddBlock(b));

  struct Case {
    std::vector<V_ClsData_Def_Base*> checked;
    std::vector<int> sides;  // pile definitions exported, in order
  };
  auto* p400def = BlockAs<V_ClsData_Def_Pile>(p400);
  const Case cases[] = {
      {{a}, {600, 400}},          // in the order the cap's piles name them, each once
      {{a, b}, {600, 400}},       // a second cap on the same pile adds none
      {{p400def, a}, {400, 600}}  // a checked pile is not exported again
  };
  for (const Case& c : cases) {
    std::vector<TreeDefItem> entries;
    for (V_ClsData_Def_Base* d : c.checked)
      entries.push_back({dynamic_cast<V_ClsData_Def_Pile*>(d) != nullptr ? int(kKindPile) : int(kKindDais), d});
    ExchangeLists lists;
    GatherExportDefinitions(entries, lists);
    std::vector<int> sides;
    for (const ExchangePile& p : lists.piles) sides.push_back(p.def->B);
    EXPECT_EQ(sides, c.sides);
    // Each cap pile names its pile by the number the copy of that pile carries: its group place.
    for (const auto& cap : lists.caps)
      for (const V_ClsData_App_Pile& p : cap->piles) {
        const int place = GetDefinitionGroup(kKindPile)->IndexOf(p.idDef);
        EXPECT_EQ(p.nDefNo, place);
        int holders = 0;
        for (const ExchangePile& q : lists.piles) holders += static_cast<int>(q.def->lID) == place ? 1 : 0;
        EXPECT_EQ(holders, 1);
      }
  }

  // Through the file: one cap, two pile rows, three pile positions.
  TempDir dir;
  AnswerFile(dir.win(L"cap.gjdb"));
  ASSERT_TRUE(ExportCheckedDefinitions({{kKindDais, a}}));
  const fs::path file = fs::path(dir.native()) / "cap.gjdb";
  EXPECT_EQ(Count(file, "DEF_dais"), 1);
  EXPECT_EQ(Count(file, "DEF_PILE"), 2);
  EXPECT_EQ(Count(file, "app_Pile"), 3);
}

TEST_F(DefinitionExchange, ImportedCapsPointAtTheDrawingsPileForTheirOwnFilePile) {
  // The drawing has an 800 pile (place 0) and a 600 pile (place 1). The file's piles: number 0 is
  // 600, number 1 is 400; cap C0 stands on file pile 0, cap C1 on file pile 1. C0 is re-pointed to
  // place 1, which must not make it one of file pile 1's caps.
  const w3nUniqueID p800 = AddPileDef(800);
  const w3nUniqueID p600 = AddPileDef(600);
  (void)p800;
  ExchangeLists lists;
  for (int side : {600, 400}) {
    ExchangePile p{std::make_unique<V_ClsData_Def_Pile>(), -1};
    p.def->B = side;
    p.def->lID = static_cast<std::uint32_t>(lists.piles.size());
    lists.piles.push_back(std::move(p));
  }
  for (int number : {0, 1}) {
    auto cap = std::make_unique<V_ClsData_Def_Dais>();
    cap->ns = 0;
    cap->D = {1200.0 + 100 * number, 0, 0};
    cap->AddPile(Position(0, w3nUniqueID::ERR, number));
    cap->lID = static_cast<std::uint32_t>(number);
    lists.caps.push_back(std::move(cap));
  }
  std::vector<TreeDefItem> onlyCaps = {{kKindDais, lists.caps[0].get()}, {kKindDais, lists.caps[1].get()}};
  ExchangeLists picked;
  GatherPickedDefinitions(onlyCaps, lists, picked);
  ASSERT_EQ(picked.piles.size(), 2u);  // picking the caps brought their piles

  EXPECT_EQ(AddImportedDefinitions(picked), 3);  // the 400 pile and the two caps
  const w3nDbGroup* piles = GetDefinitionGroup(kKindPile);
  const w3nDbGroup* caps = GetDefinitionGroup(kKindDais);
  ASSERT_EQ(piles->GetCount(), 3);
  ASSERT_EQ(caps->GetCount(), 2);
  const V_ClsData_App_Pile& c0 = BlockAs<V_ClsData_Def_Dais>((*caps)[0])->piles.front();
  const V_ClsData_App_Pile& c1 = BlockAs<V_ClsData_Def_Dais>((*caps)[1])->piles.front();
  EXPECT_EQ(c0.idDef, p600);
  EXPECT_EQ(c0.nDefNo, 1);
  EXPECT_EQ(c1.idDef, (*piles)[2]);
  EXPECT_EQ(c1.nDefNo, 2);
  EXPECT_EQ(BlockAs<V_ClsData_Def_Pile>((*piles)[2])->B, 400);
}

TEST_F(DefinitionExchange, DroppingAPileThatARemainingCapUsesKeepsIt) {
  // Library: piles 0 (400) and 1 (600); cap A on pile 0, cap B on pile 1; one footing.
  auto library = [] {
    ExchangeLists l;
    for (int side : {400, 600}) {
      ExchangePile p{std::make_unique<V_ClsData_Def_Pile>(), -1};
      p.def->B = side;
      p.def->lID = static_cast<std::uint32_t>(l.piles.size());
      l.piles.push_back(std::move(p));
    }
    for (int number : {0, 1}) {
      auto cap = std::make_unique<V_ClsData_Def_Dais>();
      cap->AddPile(Position(0, w3nUniqueID::ERR, number));
      l.caps.push_back(std::move(cap));
    }
    l.footings.push_back(std::make_unique<V_ClsData_Def_DJ>());
    return l;
  };
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> checked;  // (kind, index in its list)
    std::size_t piles, caps, footings;
  };
  const Case cases[] = {
      {"pile 0 alone: cap A still stands on it", {{kKindPile, 0}}, 2, 2, 1},
      {"pile 0 with cap A: both go", {{kKindPile, 0}, {kKindDais, 0}}, 1, 1, 1},
      {"both piles, cap B: pile 0 stays for cap A", {{kKindPile, 0}, {kKindPile, 1}, {kKindDais, 1}}, 1, 1, 1},
      {"the footing", {{kKindDJ, 0}}, 2, 2, 0},
  };
  for (const Case& c : cases) {
    ExchangeLists l = library();
    std::vector<TreeDefItem> checked;
    for (const auto& [kind, i] : c.checked) {
      V_ClsData_Def_Base* d = kind == kKindPile ? static_cast<V_ClsData_Def_Base*>(l.piles[i].def.get())
                              : kind == kKindDais ? static_cast<V_ClsData_Def_Base*>(l.caps[i].get())
                                                  : static_cast<V_ClsData_Def_Base*>(l.footings[i].get());
      checked.push_back({kind, d});
    }
    DropLibraryEntries(l, checked);
    EXPECT_EQ(l.piles.size(), c.piles) << c.what;
    EXPECT_EQ(l.caps.size(), c.caps) << c.what;
    EXPECT_EQ(l.footings.size(), c.footings) << c.what;
  }
  // The third case keeps pile 0 (400), the one cap A names.
  ExchangeLists l = library();
  DropLibraryEntries(l, {{kKindPile, l.piles[0].def.get()}, {kKindPile, l.piles[1].def.get()}, {kKindDais, l.caps[1].get()}});
  ASSERT_EQ(l.piles.size(), 1u);
  EXPECT_EQ(l.piles[0].def->B, 400);
}

TEST_F(DefinitionExchange, FilesThatAreNotExchangeFilesAreRefused) {
  TempDir dir;
  dir.write("text.gjdb", "not a database at all\n");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir.native() + "/other.gjdb").c_str(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    sqlite3_exec(db, "create table DEF_DJ(ID integer); insert into DEF_DJ values(1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  AddPileDef(400);
  auto* dj = new V_ClsData_Def_DJ;
  GetDefinitionGroup(kKindDJ, true)->Append(Db()->AddBlock(dj));

  for (const std::string name : {"text.gjdb", "other.gjdb"}) {
    const std::wstring path = dir.win(std::wstring(name.begin(), name.end()));
    const std::string before = dir.read(name);
    log.clear();
    AnswerFile(path);
    EXPECT_EQ(ImportDefinitionFile(), -1) << name;
    EXPECT_NE(log.find(L"文件不是截面定义文件(*.gjdb)，未导入"), std::wstring::npos) << name;
    EXPECT_EQ(Defs(kKindPile), 1);
    EXPECT_EQ(Defs(kKindDJ), 1);
    log.clear();
    AnswerFile(path);
    EXPECT_FALSE(ExportCheckedDefinitions(DrawingDefinitionEntries())) << name;
    EXPECT_NE(log.find(L"文件不是截面定义文件(*.gjdb)，未写入"), std::wstring::npos) << name;
    EXPECT_EQ(dir.read(name), before) << name;
  }
  // Nothing checked: the message, no file chooser.
  log.clear();
  EXPECT_FALSE(ExportCheckedDefinitions({}));
  EXPECT_NE(log.find(L"请选择要导出的截面定义"), std::wstring::npos);
  EXPECT_EQ(log.find(L"[dialog]"), std::wstring::npos);
}

}  // namespace
