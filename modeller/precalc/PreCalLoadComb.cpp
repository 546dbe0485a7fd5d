/*
 * Builds the table of load combinations used by the calculation, keeps the register of
 * user-defined load cases, and turns line loads into node loads. Two generators fill the same
 * global table, each wiping the previous result first, so the table holds the output of whichever
 * ran last. The title, kind, evaluation and civil-defence queries then read single rows of it.
 * Titles also need the case register, which ReadCalParaNums loads from the database, because slots
 * from 18 up take their names from it. The load arrays follow their own order: allocate, fill the
 * line loads, spread them to the nodes, free.
 */
#include "precalc/PreCalLoadComb.h"

#include "dao/zorDAORecordset.h"
#include "hostapi/VezaHost.h"
#include "precalc/ClassUpperImport.h"
#include "loads/LoadCombGenerators.h"
#include "loads/LoadCombinations.h"
#include "precalc/CalcModel.h"
#include "loads/LoadZhuHeSettings.h"
#include "session/ModellerGlobals.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

PreCalLoadCombTable g_PreCalLoadComb;
UserCaseRegister g_UserCases;

// The first factor of 0 makes a slot inactive, while the second factor and the sign start at 1, so
// setting XiShu1 alone is enough to activate a slot. nRow gets its index here; Clear does not
// touch it.
void PreCalLoadCombTable::Reset() {
  for (int r = 0; r < kPreCalCombRows; ++r) {
    PreCalLoadCombRow& row = rows[r];
    for (int j = 0; j < kPreCalSlots; ++j) {
      row.XiShu1[j] = 0.0f;
      row.XiShu2[j] = 1.0f;
      row.nFuHao[j] = 1;
    }
    row.nType = row.nEarthQuk = row.nWaterGK = 0;
    row.Mark_PM_SATE = 1;
    row.nRow = r;
  }
  count = 0;
}

int GenerateCombinationCoefficients() {
  g_PreCalLoadComb.Reset();
  const LoadCombinationGenerators& g = GetLoadCombinationGenerators();
  const int code = QGetBuildingCodeType();
  // Code 1 selects the Eurocode generator, 2 the ACI one, and any other value the Chinese one.
  // With no generator registered the function returns 0 and leaves the table freshly reset.
  const GenerateLoadCombinationsFn generate = code == 1 ? g.eurocode : code == 2 ? g.aci : g.chinese;
  if (generate == nullptr) return 0;
  double factors[kLoadZhuHeFactors] = {};
  ReadLoadZhuHeFactors(g_SettingsIniPath, factors);
  int kinds[1 + kLoadKindSwitches] = {};
  int values[kLoadKindValues] = {};
  ReadLoadKindSwitches(g_SettingsIniPath, kinds + 1, values);
  // Entry 0 comes from the import mode rather than the settings file, which is why the switches
  // are read into the array from index 1.
  kinds[0] = g_UpperImport.mode == 2 ? 2 : 1;
  const RaftCombinationValues raft;
  const StandardOptionRec options;
  std::vector<LoadZhuHeItem> made(kPreCalCombRows);
  for (LoadZhuHeItem& row : made) InitLoadZhuHeItem(row);
  // The clamp keeps the copy loop inside both arrays whatever the generator returns; a negative
  // result counts as no rows.
  const int n = std::clamp(generate(factors, kinds, raft, options, made.data(), kPreCalCombRows), 0, kPreCalCombRows);
  for (int r = 0; r < n; ++r) {
    const LoadZhuHeItem& in = made[r];
    PreCalLoadCombRow& out = g_PreCalLoadComb.rows[r];
    for (int j = 0; j < kPreCalSlots; ++j) {
      out.XiShu1[j] = static_cast<float>(in.XiShu1[j]);
      out.XiShu2[j] = static_cast<float>(in.XiShu2[j]);
      out.nFuHao[j] = in.nFuHao[j];
    }
    out.nType = in.nType;
    out.nEarthQuk = in.nEarthQuk;
    out.nWaterGK = in.nWaterGK;
    out.Mark_PM_SATE = in.Mark_PM_SATE;
  }
  g_PreCalLoadComb.count = n;
  return n;
}

// Empties the cases but keeps the merge flags and the two Use marks; Clear resets those as well.
void UserCaseRegister::ClearCases() {
  std::fill(std::begin(counts), std::end(counts), 0);
  for (auto& kind : names)
    for (std::wstring& n : kind) n.clear();
  Mark_Soil_Have = Mark_Water_Have = 0;
}

void UserCaseRegister::Clear() {
  ClearCases();
  std::fill(std::begin(deadMerge), std::end(deadMerge), 0);
  std::fill(std::begin(liveMerge), std::end(liveMerge), 0);
  Mark_Soil_Use = Mark_Water_Use = 0;
}

// The new name goes to the index equal to the current count, which is then raised. A full kind or
// an unnamed kind is refused and nothing changes; the kind range is tested first because it
// indexes counts.
bool UserCaseRegister::Register(int userKind, const std::wstring& name) {
  if (userKind < 0 || userKind >= kNamedKinds || counts[userKind] >= kCasesPerKind) return false;
  names[userKind][counts[userKind]++] = name;
  return true;
}

// The bound is inclusive: with counts 2, 0, 3 the result is 2 for last = 1 and 5 for last = 2. A
// negative last gives 0, and one past the end gives the total.
int UserCaseRegister::CountUpTo(int last) const {
  int sum = 0;
  for (int k = 0; k <= last && k < kKinds; ++k) sum += counts[k];
  return sum;
}

// Reads a comma or space separated list, so "1,0,2" gives 1, 0, 2 and zeros for the rest. Empty
// text, or text starting with N as in the "NULL" written by FormatMergeFlags, leaves every flag 0.
void ParseMergeFlags(const std::wstring& text, int flags[UserCaseRegister::kCasesPerKind]) {
  std::fill(flags, flags + UserCaseRegister::kCasesPerKind, 0);
  if (text.empty() || text[0] == L'N' || text[0] == L'n') return;
  const wchar_t* p = text.c_str();
  for (int i = 0; i < UserCaseRegister::kCasesPerKind && *p != 0; ++i) {
    wchar_t* end = nullptr;
    const long v = std::wcstol(p, &end, 10);
    // Nothing numeric at this position: parsing stops, and the flags read so far are kept.
    if (end == p) break;
    flags[i] = static_cast<int>(v);
    p = end;
    while (*p == L',' || *p == L' ') ++p;
  }
}

// Inverse of ParseMergeFlags. A count of zero or less yields "NULL", which reads back as all
// zeros.
std::wstring FormatMergeFlags(const int flags[UserCaseRegister::kCasesPerKind], int count) {
  count = std::clamp(count, 0, UserCaseRegister::kCasesPerKind);
  if (count == 0) return L"NULL";
  std::wstring s;
  for (int i = 0; i < count; ++i) {
    if (i > 0) s += L',';
    s += std::to_wstring(flags[i]);
  }
  return s;
}

namespace {

// An unreadable, null or empty field becomes 0, so callers cannot tell it from a stored zero.
int IntField(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v) || v.vt == VT_NULL || v.vt == VT_EMPTY) return 0;
  return static_cast<int>(v.ToInt64());
}

std::wstring TextField(zorDAORecordset& rs, const wchar_t* column) {
  COleVariant v;
  if (!rs.GetFieldValue(column, v) || v.vt != VT_BSTR || v.bstrVal == nullptr) return {};
  return v.bstrVal;
}

}  // namespace

// Fails only when ParaNums cannot be opened, and the register and counts are already cleared by
// then. An empty ParaNums, or a ZiDingYi_Name table that does not open, still returns true with
// the values left at zero. Only the first ParaNums row is used.
bool ReadCalParaNums(zorDAORecordset& rs, ParaNumsCounts* counts) {
  g_UserCases.Clear();
  if (counts != nullptr) *counts = ParaNumsCounts{};
  if (!rs.Open(dbOpenDynaset, L"select * from ParaNums order by ID")) return false;
  if (!rs.IsEOF()) {
    g_UserCases.Mark_Soil_Use = IntField(rs, L"Mark_Soil_Use");
    g_UserCases.Mark_Water_Use = IntField(rs, L"Mark_Water_Use");
    g_UserCases.Mark_Soil_Have = IntField(rs, L"Mark_Soil_Have");
    g_UserCases.Mark_Water_Have = IntField(rs, L"Mark_Water_Have");
    ParseMergeFlags(TextField(rs, L"cMark_Dead"), g_UserCases.deadMerge);
    ParseMergeFlags(TextField(rs, L"cMark_Live"), g_UserCases.liveMerge);
    if (counts != nullptr) {
      counts->nodes = IntField(rs, L"Nums_Points_All");
      counts->gridLines = IntField(rs, L"Nums_Grid_Line");
      counts->gridArcs = IntField(rs, L"Nums_Grid_Arc");
      counts->njan = IntField(rs, L"njan");
      counts->naxis = IntField(rs, L"naxis");
      counts->columns = IntField(rs, L"Nums_Col");
      counts->columnSections = IntField(rs, L"Nums_Col_Sec");
      counts->walls = IntField(rs, L"Nums_Wall_UP");
      counts->wallSections = IntField(rs, L"Nums_Wall_Sec");
    }
  }
  // The same recordset object is opened again for the next query, so the first one is closed here.
  rs.Close();
  if (rs.Open(dbOpenDynaset, L"select * from ZiDingYi_Name order by ID")) {
    // Older files have no "nType": every row is of kind 0.
    const bool typed = rs.GetFieldIndex(L"nType") >= 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
      const int kind = typed ? IntField(rs, L"nType") : 0;
      if (kind < 0 || kind >= UserCaseRegister::kKinds) continue;
      if (kind < UserCaseRegister::kNamedKinds) {
        // The result is ignored, so rows beyond kCasesPerKind of one kind are dropped without
        // failing the load.
        g_UserCases.Register(kind, TextField(rs, L"cName"));
      } else {
        // These kinds have no stored names; just their number of rows is kept.
        ++g_UserCases.counts[kind];
      }
    }
    rs.Close();
  }
  return true;
}

// These are references, not copies: a write through either name changes the same object.
int& g_nPreCalLoadCombs = g_PreCalLoadComb.count;
UserCaseRegister& g_CalCustomLoadCases = g_UserCases;
ClassPreCalComb g_PreCalComb;

// Unlike Reset, this also zeroes the second factor and Mark_PM_SATE.
void PreCalLoadCombTable::Clear() {
  for (PreCalLoadCombRow& row : rows) {
    std::fill(std::begin(row.XiShu1), std::end(row.XiShu1), 0.0f);
    std::fill(std::begin(row.XiShu2), std::end(row.XiShu2), 0.0f);
    std::fill(std::begin(row.nFuHao), std::end(row.nFuHao), 1);
    row.nType = row.nEarthQuk = row.nWaterGK = row.Mark_PM_SATE = 0;
  }
  count = 0;
}

int ClassPreCalComb::GeneratePreCalLoadCombinations() {
  PreCalLoadCombTable& table = g_PreCalLoadComb;
  table.Clear();
  auto on = [](int i) { return g_CalLoadChoice[i] == 1; };
  // The generator's families with the calculation's fixed factors; the combination governed by
  // permanent load is always written (dBlp13 < 0), no buoyancy, no anti-floating rows.
  LoadCombFactors f;
  const float fixed[LoadCombFactors::kCount] = {1.35f, 1.2f, 1.4f, 0.7f, 0.5f, 0.6f, 0.2f,
                                                0.5f,  1.3f, 0.5f, 0.7f, 0.0f, 1.2f, -1.0f};
  for (int i = 0; i < LoadCombFactors::kCount; ++i) f[i] = fixed[i];
  LoadCombSwitches sw;
  // True when at least one of choices 1 to 3 is on; it drives switch 0 and later Mark_PM_SATE.
  const bool upper = on(1) || on(2) || on(3);
  sw[0] = upper ? 1 : 0;  // none of dead-live, wind, earthquake: the plan-load rows
  for (int i = 1; i <= 5; ++i) sw[i] = on(i) ? 1 : 0;
  std::vector<LoadZhuHeItem> made(kLoadZhuHeRows);
  int n = 0;
  f.GenerateLoadCombinations(sw, made.data(), n, 0, 0, 1.0, 1.0, 0);
  // The generator writes to a buffer with its own row count, so rows that exceed the table are cut
  // off here.
  n = std::clamp(n, 0, kPreCalCombRows);
  for (int r = 0; r < n; ++r) {
    const LoadZhuHeItem& in = made[static_cast<std::size_t>(r)];
    PreCalLoadCombRow& out = table.rows[r];
    for (int j = 0; j < kPreCalSlots; ++j) {
      out.XiShu1[j] = static_cast<float>(in.XiShu1[j]);
      out.XiShu2[j] = static_cast<float>(in.XiShu2[j]);
      out.nFuHao[j] = in.nFuHao[j];
    }
    out.nType = in.nType;
    out.nWaterGK = 0;
    out.Mark_PM_SATE = upper ? 1 : 0;
    // The earthquake mark is worked out from slots 4 to 6, the three earthquake cases, not taken
    // from the generator. Absolute values stop factors of opposite sign, such as 1.3 and -1.3,
    // from cancelling to 0.
    float e = 0;
    for (int j = 4; j <= 6; ++j) e += std::fabs(out.XiShu1[j]) * std::fabs(out.XiShu2[j]);
    out.nEarthQuk = e > 0.001f ? 1 : 0;
  }
  // The unused rows get the same mark, so it is uniform over the whole table.
  if (upper)
    for (int r = n; r < kPreCalCombRows; ++r) table.rows[r].Mark_PM_SATE = 1;
  table.count = n;
  return n;
}

namespace {

// The position is the slot number, so the order must agree with the code that uses slots 4 to 6 as
// earthquake and slot 7 as civil defence.
const wchar_t* const kSlotNames[18] = {L"恒载",  L"活载",  L"风x",   L"风y",   L"震x",     L"震y",
                                       L"竖向震", L"人防", L"平面恒载", L"平面活载", L"吊车1", L"吊车2",
                                       L"吊车3", L"吊车4", L"吊车震1", L"吊车震2", L"吊车震3", L"吊车震4"};

// Name of a custom slot 18 + k: the custom types 0-9 in order, each covering its counter's slots.
std::wstring CustomSlotName(int k) {
  const UserCaseRegister& c = g_CalCustomLoadCases;
  for (int t = 0; t < UserCaseRegister::kKinds; ++t) {
    if (k < c.counts[t]) {
      if (t == 8) return L"侧土压力";
      if (t == 9) return L"侧水压力";
      return k < UserCaseRegister::kCasesPerKind ? c.names[t][k] : std::wstring();
    }
    // Makes k relative to the next type. With counts 2, 0, 3, k = 3 becomes 1, stays 1, and names
    // the second case of type 2.
    k -= c.counts[t];
  }
  return {};
}

}  // namespace

// Writes the row number, the combination kind and the signed terms, for example
// "1、基本组合：1.20×恒载+1.40×活载". A bad row gives an empty string; room counts characters including the
// terminator.
void ClassPreCalComb::GetPreCalCombTitle(int row, wchar_t* text, int room) {
  if (text == nullptr || room <= 0) return;
  text[0] = L'\0';
  if (row < 0 || row >= kPreCalCombRows) return;
  const PreCalLoadCombRow& r = g_PreCalLoadComb.rows[row];
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%d、", r.nRow + 1);
  std::wstring title = buf;
  static const wchar_t* const kKinds[] = {L"准永久组合：", L"标准组合：", L"基本组合：", L"永久组合："};
  if (r.nType >= 0 && r.nType <= 3) title += kKinds[r.nType];
  bool first = true;
  for (int i = 0; i < kPreCalSlots; ++i) {
    const float p = r.XiShu1[i] * r.XiShu2[i];
    if (std::fabs(p) < 0.001f) continue;
    const float signed_ = static_cast<float>(r.nFuHao[i]) * p;
    // Later terms carry a sign, whereas a leading term shows one only when negative. The number
    // itself is printed as an absolute value to avoid a double sign.
    if (!first)
      title += signed_ > 0 ? L"+" : L"-";
    else if (signed_ < 0)
      title += L"-";
    first = false;
    const std::wstring name = i < 18 ? std::wstring(kSlotNames[i]) : CustomSlotName(i - 18);
    // A factor of 1 is left out, so the term is just the load name.
    if (std::fabs(1.0f - std::fabs(p)) < 0.001f) {
      title += name;
    } else {
      std::swprintf(buf, 64, L"%4.2f×", static_cast<double>(std::fabs(p)));
      title += buf;
      title += name;
    }
  }
  // Long titles are cut to leave space for the terminator.
  const std::size_t n = std::min(title.size(), static_cast<std::size_t>(room - 1));
  std::wmemcpy(text, title.c_str(), n);
  text[n] = L'\0';
}

// Selector 4 recodes the type: 2 stays 2, 1 becomes 3, and the rest give 0. Unknown selectors and
// bad rows also give 0.
void ClassPreCalComb::GetPreCalCombKind(int row, int what, int& out) {
  out = 0;
  if (row < 0 || row >= kPreCalCombRows) return;
  const PreCalLoadCombRow& r = g_PreCalLoadComb.rows[row];
  if (what == 2) out = r.nType;
  else if (what == 3) out = r.nEarthQuk;
  else if (what == 4) out = r.nType == 2 ? 2 : r.nType == 1 ? 3 : 0;
}

// Sums both factors, the sign and the load effect over the slots; values must hold kPreCalSlots
// entries. For example, 100 with 1.2 and 1, plus 50 with 1.4 and 0.7, gives 120 + 49 = 169.
void ClassPreCalComb::EvaluatePreCalComb(int row, const float* values, float& out) {
  out = 0;
  if (row < 0 || row >= kPreCalCombRows || values == nullptr) return;
  const PreCalLoadCombRow& r = g_PreCalLoadComb.rows[row];
  for (int i = 0; i < kPreCalSlots; ++i) out += r.XiShu2[i] * r.XiShu1[i] * static_cast<float>(r.nFuHao[i]) * values[i];
}

void ClassPreCalComb::PreCalCombHasCivilDefence(int row, int& out) {
  out = 0;
  if (row < 0 || row >= kPreCalCombRows) return;
  const PreCalLoadCombRow& r = g_PreCalLoadComb.rows[row];
  out = std::fabs(r.XiShu1[7] * r.XiShu2[7]) > 0.001f ? 1 : 0;
}

// Gives both arrays fresh default entries, discarding old loads. Do this before filling the line
// loads; a negative count is treated as 0.
void ClassPreCalComb::AllocCalLoadArrays() {
  g_CalNodeLoads.assign(static_cast<std::size_t>(std::max(g_nCalNodes, 0)), CalNodeLoad{});
  g_CalLineLoads.assign(static_cast<std::size_t>(std::max(g_nCalGridLines, 0)), CalLineLoad{});
}

// Swapping with an empty temporary releases the storage, which clear() alone need not do.
void ClassPreCalComb::FreeCalLoadArrays() {
  std::vector<CalNodeLoad>().swap(g_CalNodeLoads);
  std::vector<CalLineLoad>().swap(g_CalLineLoads);
}

// Adds to the node loads instead of replacing them, so a second call without reallocating would
// count the line loads twice.
void ClassPreCalComb::SpreadLineLoadsToNodes() {
  const int lines = std::min({g_nCalGridLines, static_cast<int>(g_CalGridLines.size()), static_cast<int>(g_CalLineLoads.size())});
  // A node index is used in both vectors, so the shorter one sets the limit.
  const int nodes = std::min(static_cast<int>(g_CalNodeXY.size()), static_cast<int>(g_CalNodeLoads.size()));
  for (int l = 0; l < lines; ++l) {
    const CalGridLine& g = g_CalGridLines[static_cast<std::size_t>(l)];
    if (g.nbg < 0 || g.ned < 0 || g.nbg >= nodes || g.ned >= nodes) continue;
    const Point a(g_CalNodeXY[static_cast<std::size_t>(g.nbg)].x, g_CalNodeXY[static_cast<std::size_t>(g.nbg)].y, 0);
    const Point b(g_CalNodeXY[static_cast<std::size_t>(g.ned)].x, g_CalNodeXY[static_cast<std::size_t>(g.ned)].y, 0);
    const double Lm = GetDistance3D(a, b) / 1000;
    if (Lm <= 0) continue;  // a line of coincident nodes carries nothing to them
    const double theta = GetLineAngle(a, b), c = std::cos(theta), s = std::sin(theta);
    const CalLineLoad& load = g_CalLineLoads[static_cast<std::size_t>(l)];
    CalNodeLoad& na = g_CalNodeLoads[static_cast<std::size_t>(g.nbg)];
    CalNodeLoad& nb = g_CalNodeLoads[static_cast<std::size_t>(g.ned)];
    for (int k = 0; k < kCalCases; ++k) {
      const double N = load.comp[0][k], Mx = load.comp[1][k], Qx = load.comp[2][k], Qy = load.comp[3][k];
      // Turns the line's own components into plan axes and gives half to each end. Qy acts along
      // the line and Qx across it: at angle 0, qx is Qy * Lm / 2 and qy is -Qx * Lm / 2.
      const double qx = (Qy * Lm / 2) * c + (Qx * Lm / 2) * s, qy = (Qy * Lm / 2) * s - (Qx * Lm / 2) * c;
      // Half of N * Lm goes to each end, and the moment becomes an equal and opposite pair of
      // forces Mx / Lm. With N = 10, Mx = 6 and Lm = 4 the ends get 18.5 and 21.5: the sum is
      // still 40, and the pair 1.5 over length 4 restores 6.
      na.comp[0][k] = static_cast<float>(na.comp[0][k] + N * Lm / 2 - Mx / Lm);
      nb.comp[0][k] = static_cast<float>(nb.comp[0][k] + N * Lm / 2 + Mx / Lm);
      na.comp[3][k] = static_cast<float>(na.comp[3][k] + qx);
      nb.comp[3][k] = static_cast<float>(nb.comp[3][k] + qx);
      na.comp[4][k] = static_cast<float>(na.comp[4][k] + qy);
      nb.comp[4][k] = static_cast<float>(nb.comp[4][k] + qy);
    }
  }
}
