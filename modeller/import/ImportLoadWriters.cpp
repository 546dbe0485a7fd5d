#include "import/ImportLoadWriters.h"

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "entities/PluginLoadModel.h"
#include "precalc/ClassUpperImport.h"
#include "import/SuperstructureImport.h"
#include "import/ImportWriters.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "precalc/ExistingModel.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "import/CarryOver.h"
#include "dao/zorDAORecordset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <limits>
#include <vector>

namespace {

// Node and grid-line blocks hold N, Mx, My, Qx, Qy; wall-load blocks Mx, My, N, Qx, Qy.
enum NodeComponent { kN = 0, kMx = 1, kMy = 2, kQx = 3, kQy = 4 };
constexpr int kWallN = 2, kWallMx = 0, kWallMy = 1, kWallQx = 3, kWallQy = 4;
// Wall-load blocks in the component order N, Mx, My, Qx, Qy of the user tables.
constexpr int kWallOrder[5] = {kWallN, kWallMx, kWallMy, kWallQx, kWallQy};
// "LoadsLine" rows: 0 N, 1 Mx, 2 Qx, 3 Qy, 4 My.
constexpr int kGridRowOrder[5] = {kN, kMx, kQx, kQy, kMy};

// Columns prefix0 .. prefix(count-1) from values[first ..].
void SetSeries(ImportRowWriter& t, const wchar_t* prefix, const float* values, int first, int count) {
  wchar_t name[32];
  for (int k = 0; k < count; ++k) {
    std::swprintf(name, 32, L"%ls%d", prefix, k);
    t.SetFloat(name, values[first + k]);
  }
}

// The millimetre end points of wall loads are written truncated toward zero (the readers keep them
// within ±1e7 mm; past the integers' range a value is held at its end, not left undefined).
int Truncated(double mm) {
  if (!(mm > -2147483648.0)) return mm != mm ? 0 : std::numeric_limits<int>::min();
  if (mm >= 2147483647.0) return std::numeric_limits<int>::max();
  return static_cast<int>(mm);
}

float SlotValue(const float* block, int slot) {
  return slot >= 0 && slot < kUpLoadSlots ? block[slot] : 0.0f;
}

// Slots of the superstructure-combination rows: every case of the load model in its order, then P
// and P + 1; none without a load model.
std::vector<int> CaseSlots() {
  std::vector<int> slots;
  JCLoadModel* model = GetPluginLoadModel();
  if (model == nullptr) return slots;
  for (const JCLoadCase* c : model->m_vecLoadCase)
    if (c != nullptr) slots.push_back(c->GetIndexPos());
  const int p = model->GetPMDeadPos();
  slots.push_back(p);
  slots.push_back(p + 1);
  return slots;
}

// Five user rows of one record: slots 18-37 in data0-data19 and 38-67 as text.
void SetUserValues(ImportRowWriter& t, const float* block) {
  SetSeries(t, L"data", block, 18, 20);
  t.SetText(L"data_Array", DataArrayText(block + 38));
}

// "Points_Load": one row per node, in node order.
void WriteLoadPoints(const ClassUpperImport& ctx, zorDAODatabase& db) {
  ImportRowWriter points(db, L"Points_Load");
  for (int i = 0; i < static_cast<int>(ctx.nodes.size()); ++i) {
    const UpNode& n = ctx.nodes[i];
    points.Begin();
    points.SetInt(L"lNJ", n.floorsAbove);
    points.SetFloat(L"ANG", n.memberAngle);
    points.SetFloat(L"fLiveLoad_Blp", n.liveReduction);
    points.SetInt(L"lIndex", i);
    points.Store();
  }
}

}  // namespace

namespace {
// The user tables of wall loads need a model database newer than 2.05 and registered user cases
// of kinds 0-7.
bool UserWallTablesWanted() { return g_CalcVersion.version > 2.05 && g_UserCases.CountUpTo(7) > 0; }
}  // namespace

void WriteNodeLoadTables(ClassUpperImport& ctx, zorDAODatabase& db) {
  const bool cranes = g_LoadCaseUsed[5] != 0, user = g_LoadCaseUsed[6] != 0;
  WriteLoadPoints(ctx, db);
  ImportRowWriter loads(db, L"Loads");
  std::unique_ptr<ImportRowWriter> crane, users;
  if (cranes) crane = std::make_unique<ImportRowWriter>(db, L"Loads_DiaoChe");
  if (user) users = std::make_unique<ImportRowWriter>(db, L"Loads_ZiDingYi_Point");
  for (int i = 0; i < static_cast<int>(ctx.nodes.size()); ++i) {
    const UpLoads& l = ctx.nodes[i].loads;
    for (int j = 0; j < 5; ++j) {
      loads.Begin();
      loads.SetInt(L"lIndex", i);
      loads.SetText(L"strTN", L"Points_Load");
      loads.SetInt(L"lFlag", j);
      SetSeries(loads, L"data", l.v[j], 0, 10);
      loads.Store();
    }
    if (crane) {
      for (int j = 0; j < 5; ++j) {
        crane->Begin();
        crane->SetInt(L"lIndex", i);
        crane->SetText(L"strTN", L"Points_Load");
        crane->SetInt(L"lFlag", j);
        SetSeries(*crane, L"data", l.v[j], 10, 8);
        crane->Store();
      }
    }
    if (users) {
      for (int j = 0; j < 5; ++j) {
        users->Begin();
        users->SetInt(L"lIndex", i);
        users->SetText(L"strTN", L"Points_Load");
        users->SetInt(L"lFlag", j);
        SetUserValues(*users, l.v[j]);
        users->Store();
      }
    }
  }
}

namespace {
// Straight or arc wall loads: two rows each (N, Mx, My; then Qx, Qy in the N and M columns) and,
// when wanted, five user rows (N, Mx, My, Qx, Qy); shape sets the columns of the wall's geometry.
template <class Load, class Shape>
void WriteWallLoadRows(zorDAODatabase& db, const wchar_t* table, const wchar_t* userTable,
                       const std::vector<Load>& loads, Shape shape) {
  ImportRowWriter rows(db, table);
  for (int i = 0; i < static_cast<int>(loads.size()); ++i) {
    const Load& w = loads[i];
    rows.Begin();
    shape(rows, w);
    SetSeries(rows, L"fN_", w.loads.v[kWallN], 0, 10);
    SetSeries(rows, L"fM_", w.loads.v[kWallMx], 0, 10);
    rows.SetInt(L"lID", i);
    SetSeries(rows, L"fMy_", w.loads.v[kWallMy], 0, 10);
    rows.Store();
    rows.Begin();
    shape(rows, w);
    SetSeries(rows, L"fN_", w.loads.v[kWallQx], 0, 10);
    SetSeries(rows, L"fM_", w.loads.v[kWallQy], 0, 10);
    rows.SetInt(L"lID", i);
    rows.Store();
  }
  if (!UserWallTablesWanted()) return;
  ImportRowWriter users(db, userTable);
  for (int i = 0; i < static_cast<int>(loads.size()); ++i) {
    for (int c : kWallOrder) {
      users.Begin();
      shape(users, loads[i]);
      users.SetInt(L"lID", i);
      SetUserValues(users, loads[i].loads.v[c]);
      users.Store();
    }
  }
}
}  // namespace

void WriteLineLoadTables(ClassUpperImport& ctx, zorDAODatabase& db) {
  WriteWallLoadRows(db, L"Load_Line", L"Load_ZiDingYi_Line", ctx.wallLoads, [](ImportRowWriter& t, const UpWallLoad& w) {
    t.SetInt(L"nbg", w.link[0]);
    t.SetInt(L"ned", w.link[1]);
    t.SetInt(L"bgx", Truncated(w.x1));
    t.SetInt(L"bgy", Truncated(w.y1));
    t.SetInt(L"edx", Truncated(w.x2));
    t.SetInt(L"edy", Truncated(w.y2));
  });
}

void WriteArcLoadTables(ClassUpperImport& ctx, zorDAODatabase& db) {
  WriteWallLoadRows(db, L"Load_Arc", L"Load_ZiDingYi_Arc", ctx.arcWallLoads, [](ImportRowWriter& t, const UpArcWallLoad& w) {
    t.SetInt(L"nbg", w.link[0]);
    t.SetInt(L"ned", w.link[1]);
    t.SetDouble(L"cenx", w.cx);
    t.SetDouble(L"ceny", w.cy);
    t.SetDouble(L"rad", w.radius);
    t.SetDouble(L"bga", w.startAngle);
    t.SetDouble(L"eda", w.endAngle);
  });
}

void WriteGridLoadTables(ClassUpperImport& ctx, zorDAODatabase& db) {
  const bool cranes = g_LoadCaseUsed[5] != 0, user = g_LoadCaseUsed[6] != 0;
  ImportRowWriter iwag(db, L"iwag");
  ImportRowWriter lines(db, L"LoadsLine");
  std::unique_ptr<ImportRowWriter> crane, users;
  if (cranes) crane = std::make_unique<ImportRowWriter>(db, L"Loads_Line_DiaoChe");
  if (user) users = std::make_unique<ImportRowWriter>(db, L"Loads_ZiDingYi_Line");
  auto loads = [&](const UpLoads& l, int s) {
    for (int j = 0; j < 5; ++j) {
      const float* block = l.v[kGridRowOrder[j]];
      lines.Begin();
      lines.SetInt(L"lID", s);
      lines.SetInt(L"lFlag", j);
      SetSeries(lines, L"data", block, 0, 10);
      lines.Store();
    }
    if (crane) {
      for (int j = 0; j < 5; ++j) {
        crane->Begin();
        crane->SetInt(L"lIndex", s);
        crane->SetText(L"strTN", L"LoadsLine");
        crane->SetInt(L"lFlag", j);
        SetSeries(*crane, L"data", l.v[kGridRowOrder[j]], 10, 8);
        crane->Store();
      }
    }
    if (users) {
      for (int j = 0; j < 5; ++j) {
        users->Begin();
        users->SetInt(L"lIndex", s);
        users->SetText(L"strTN", L"LoadsLine");
        users->SetInt(L"lFlag", j);
        SetUserValues(*users, l.v[kGridRowOrder[j]]);
        users->Store();
      }
    }
  };
  const int straight = static_cast<int>(ctx.gridLines.size());
  for (int s = 0; s < straight; ++s) {
    UpGridLine& g = ctx.gridLines[s];
    WriteGridLineRow(iwag, g, s);
    loads(g.loads, s);
  }
  for (int a = 0; a < static_cast<int>(ctx.gridArcs.size()); ++a) {
    UpGridArc& g = ctx.gridArcs[a];
    WriteGridArcRow(iwag, g, straight + a);
    loads(g.loads, straight + a);
  }
}

void WriteNodeLoadTablesV2(ClassUpperImport& ctx, zorDAODatabase& db) {
  if (GetPluginLoadModel() == nullptr) return;
  const std::vector<int> slots = CaseSlots();
  WriteLoadPoints(ctx, db);
  ImportRowWriter rows(db, L"LoadV2_Point");
  for (int i = 0; i < static_cast<int>(ctx.nodes.size()); ++i) {
    const UpLoads& l = ctx.nodes[i].loads;
    for (int k : slots) {
      rows.Begin();
      rows.SetInt(L"LdCaseID", k);
      rows.SetInt(L"NodeID", i);
      rows.SetFloat(L"fN", SlotValue(l.v[kN], k));
      rows.SetFloat(L"fMx", SlotValue(l.v[kMx], k));
      rows.SetFloat(L"fMy", SlotValue(l.v[kMy], k));
      rows.SetFloat(L"fQx", SlotValue(l.v[kQx], k));
      rows.SetFloat(L"fQy", SlotValue(l.v[kQy], k));
      rows.Store();
    }
  }
}

namespace {
void SetWallSlot(ImportRowWriter& t, const UpLoads& l, int k) {
  t.SetFloat(L"fN", SlotValue(l.v[kWallN], k));
  t.SetFloat(L"fMx", SlotValue(l.v[kWallMx], k));
  t.SetFloat(L"fMy", SlotValue(l.v[kWallMy], k));
  t.SetFloat(L"fQx", SlotValue(l.v[kWallQx], k));
  t.SetFloat(L"fQy", SlotValue(l.v[kWallQy], k));
}
}  // namespace

void WriteLineShowTable(ClassUpperImport& ctx, zorDAODatabase& db) {
  if (GetPluginLoadModel() == nullptr) return;
  const std::vector<int> slots = CaseSlots();
  ImportRowWriter rows(db, L"LoadV2_Line_Show");
  for (int i = 0; i < static_cast<int>(ctx.wallLoads.size()); ++i) {
    const UpWallLoad& w = ctx.wallLoads[i];
    for (int k : slots) {
      rows.Begin();
      rows.SetInt(L"LdCaseID", k);
      rows.SetInt(L"lID", i);
      rows.SetInt(L"nbg", w.link[0]);
      rows.SetInt(L"ned", w.link[1]);
      rows.SetInt(L"bgx", Truncated(w.x1));
      rows.SetInt(L"bgy", Truncated(w.y1));
      rows.SetInt(L"edx", Truncated(w.x2));
      rows.SetInt(L"edy", Truncated(w.y2));
      SetWallSlot(rows, w.loads, k);
      rows.Store();
    }
  }
}

void WriteArcShowTable(ClassUpperImport& ctx, zorDAODatabase& db) {
  if (GetPluginLoadModel() == nullptr) return;
  const std::vector<int> slots = CaseSlots();
  ImportRowWriter rows(db, L"LoadV2_Arc_Show");
  for (int i = 0; i < static_cast<int>(ctx.arcWallLoads.size()); ++i) {
    const UpArcWallLoad& w = ctx.arcWallLoads[i];
    for (int k : slots) {
      rows.Begin();
      rows.SetInt(L"LdCaseID", k);
      rows.SetInt(L"lID", i);
      rows.SetInt(L"nbg", w.link[0]);
      rows.SetInt(L"ned", w.link[1]);
      rows.SetDouble(L"cenx", w.cx);
      rows.SetDouble(L"ceny", w.cy);
      rows.SetDouble(L"rad", w.radius);
      rows.SetDouble(L"bga", w.startAngle);
      rows.SetDouble(L"eda", w.endAngle);
      SetWallSlot(rows, w.loads, k);
      rows.Store();
    }
  }
}

void WriteLoadChoice(ClassUpperImport& ctx, zorDAODatabase& db) {
  (void)ctx;
  ImportRowWriter rows(db, L"Load_Chose");
  for (int f = 0; f < 7; ++f) {
    rows.Begin();
    rows.SetInt(L"nMark_Load_Chose", g_LoadCaseUsed[f]);
    rows.Store();
  }
}

void WriteParaNums(ClassUpperImport& ctx, zorDAODatabase& db) {
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, L"select * from ParaNums order by ID")) return;
  if (rs.IsEOF() ? !rs.AddNew() : !rs.Edit()) {
    rs.Close();
    return;
  }
  const UserCaseRegister& user = g_UserCases;
  int columns = static_cast<int>(ctx.columns.size()), sections = ctx.columnBraceDefinitions;
  if (ctx.reader != nullptr) {
    columns += ctx.reader->MemberCount();
    sections += ctx.reader->SectionCount();
  }
  const std::pair<const wchar_t*, int> counts[] = {
      {L"Nums_LoadZhuHe", g_PreCalLoadComb.count},
      {L"Nums_Points_All", static_cast<int>(ctx.nodes.size())},
      {L"Nums_Grid_Line", g_nUpGridLines},
      {L"Nums_Grid_Arc", g_nUpGridArcs},
      // The preliminary model's count; no table of this model holds its items.
      {L"njan", 0},
      // The rows of table "axis".
      {L"naxis", static_cast<int>(ctx.axes.size())},
      {L"Nums_Col", columns},
      {L"Nums_Col_Sec", sections},
      {L"Nums_Wall_UP", static_cast<int>(ctx.walls.size())},
      {L"Nums_Wall_Sec", ctx.wallDefinitions},
      {L"Nums_Load_Line", static_cast<int>(ctx.wallLoads.size())},
      {L"Nums_Load_Arc", static_cast<int>(ctx.arcWallLoads.size())},
      {L"Mark_Soil_Use", user.Mark_Soil_Use},
      {L"Mark_Water_Use", user.Mark_Water_Use},
      {L"Mark_Soil_Have", user.Mark_Soil_Have},
      {L"Mark_Water_Have", user.Mark_Water_Have},
      {L"Nums_ZiDingYi_Dead", user.counts[0]},
      {L"Nums_ZiDingYi_Live", user.counts[1]},
  };
  for (const auto& [column, value] : counts) rs.SetFieldValue(column, COleVariant(value));
  rs.SetFieldValue(L"cMark_Dead", COleVariant(FormatMergeFlags(user.deadMerge, user.counts[0]).c_str()));
  rs.SetFieldValue(L"cMark_Live", COleVariant(FormatMergeFlags(user.liveMerge, user.counts[1]).c_str()));
  auto names = [&](int kind) {
    std::wstring text;
    for (int k = 0; k < std::min(user.counts[kind], UserCaseRegister::kCasesPerKind); ++k) {
      if (k > 0) text += L"$";
      text += user.names[kind][k];
    }
    return text;
  };
  const std::wstring dead = names(0), live = names(1);
  if (!dead.empty()) rs.SetFieldValue(L"Str_ZiDingYi_Dead", COleVariant(dead.c_str()));
  if (!live.empty()) rs.SetFieldValue(L"Str_ZiDingYi_Live", COleVariant(live.c_str()));
  rs.Update();
  rs.Close();
}

void WriteImportedCombinations(ClassUpperImport& ctx, zorDAODatabase& db) {
  (void)ctx;
  ImportRowWriter rows(db, L"LoadZhuHe");
  wchar_t name[32];
  for (int r = 0; r < std::min(g_PreCalLoadComb.count, kPreCalCombRows); ++r) {
    const PreCalLoadCombRow& c = g_PreCalLoadComb.rows[r];
    rows.Begin();
    for (int k = 0; k < 38; ++k) {
      std::swprintf(name, 32, L"XiShu_1_%d", k);
      rows.SetFloat(name, c.XiShu1[k]);
      std::swprintf(name, 32, L"XiShu_2_%d", k);
      rows.SetFloat(name, c.XiShu2[k]);
      std::swprintf(name, 32, L"nFuHao%d", k);
      rows.SetInt(name, c.nFuHao[k]);
    }
    CString first, second, signs, one;
    for (int k = 38; k < kPreCalSlots; ++k) {
      one.Format(L"%.3f,", static_cast<double>(c.XiShu1[k]));
      first += one;
      one.Format(L"%.3f,", static_cast<double>(c.XiShu2[k]));
      second += one;
      one.Format(L"%d,", c.nFuHao[k]);
      signs += one;
    }
    rows.SetText(L"XiShu_1_Array", first);
    rows.SetText(L"XiShu_2_Array", second);
    rows.SetText(L"nFuHao_Array", signs);
    rows.SetInt(L"nType", c.nType);
    rows.SetInt(L"nEarthQuk", c.nEarthQuk);
    rows.SetInt(L"nWaterGK", c.nWaterGK);
    rows.SetInt(L"Mark_PM_SATE", c.Mark_PM_SATE);
    rows.SetInt(L"nLinearity", 1);
    rows.SetDouble(L"dWaterXS", 0.0);
    rows.Store();
  }
}

namespace {
template <std::size_t n>
double AbsSum(const float (&v)[n]) {
  double sum = 0;
  for (float x : v) sum += std::fabs(static_cast<double>(x));
  return sum;
}
}  // namespace

void WriteExtraPointLoads(ClassUpperImport& ctx, zorDAODatabase& db) {
  ImportRowWriter rows(db, L"LoadsFuJia_Point");
  const std::vector<ExistingPointLoad>& kept = g_ExistingModel.pointLoads;
  for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
    int node = i;
    if (ctx.readFromUpper == 1) {
      node = i + 1;
      if (!FindNodeOfExisting(ctx, node)) continue;
    }
    if (AbsSum(kept[i].v) < 1.0) continue;
    rows.Begin();
    rows.SetInt(L"lID", node);
    rows.SetInt(L"mark0", 0);
    SetSeries(rows, L"data", kept[i].v, 0, 10);
    rows.Store();
  }
}

void WriteExtraLineLoads(ClassUpperImport& ctx, zorDAODatabase& db) {
  ImportRowWriter rows(db, L"LoadsFuJia_Line");
  for (const ExistingLineLoad& l : g_ExistingModel.lineLoads) {
    int a = l.n1 + 1, b = l.n2 + 1, segment = -1;
    if (!FindNodeOfExisting(ctx, a) || !FindNodeOfExisting(ctx, b)) continue;
    if (!FindGridByNodes(ctx, a, b, segment)) continue;
    if (AbsSum(l.v) < 1.0) continue;
    rows.Begin();
    rows.SetInt(L"lID", segment);
    rows.SetInt(L"mark0", 0);
    SetSeries(rows, L"data", l.v, 0, 6);
    rows.Store();
  }
}

void WriteUserCaseNames(ClassUpperImport& ctx, zorDAODatabase& db) {
  (void)ctx;
  const UserCaseRegister& user = g_UserCases;
  ImportRowWriter rows(db, L"ZiDingYi_Name");
  auto row = [&](int type, const wchar_t* name) {
    rows.Begin();
    rows.SetInt(L"nType", type);
    rows.SetText(L"cName", name);
    rows.Store();
  };
  for (int kind : {0, 1, 2, 4, 6, 7})
    for (int k = 0; k < std::min(user.counts[kind], UserCaseRegister::kCasesPerKind); ++k)
      row(kind, user.names[kind][k].c_str());
  for (int k = 0; k < user.counts[8]; ++k) row(8, L"侧土压力");
  for (int k = 0; k < user.counts[9]; ++k) row(9, L"侧水压力");
}

void WriteVersionRow(ClassUpperImport& ctx, zorDAODatabase& db) {
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, L"select * from Ver") || rs.IsEOF() || !rs.Edit()) {
    rs.Close();
    return;
  }
  rs.SetFieldValue(L"strPath", COleVariant(g_CalcVersion.strPath));
  rs.SetFieldValue(L"projflag", COleVariant(ctx.mode == 0 ? 1 : g_CalcVersion.projflag));
  if (ctx.mode != 0 && rs.GetFieldCount() > 5) rs.SetFieldValue(L"LoadFlag", COleVariant(g_CalcVersion.LoadFlag));
  rs.Update();
  rs.Close();
}
