#include "precalc/PreCalLoadComb.h"

#include "dao/zorDAORecordset.h"
#include "hostapi/VezaHost.h"
#include "import/ClassUpperImport.h"
#include "loads/LoadCombGenerators.h"
#include "loads/LoadZhuHeSettings.h"
#include "shell/ModellerGlobals.h"

#include <algorithm>
#include <cwchar>
#include <vector>

PreCalLoadCombTable g_PreCalLoadComb;
UserCaseRegister g_UserCases;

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
  const GenerateLoadCombinationsFn generate = code == 1 ? g.eurocode : code == 2 ? g.aci : g.chinese;
  if (generate == nullptr) return 0;
  double factors[kLoadZhuHeFactors] = {};
  ReadLoadZhuHeFactors(g_SettingsIniPath, factors);
  int kinds[1 + kLoadKindSwitches] = {};
  int values[kLoadKindValues] = {};
  ReadLoadKindSwitches(g_SettingsIniPath, kinds + 1, values);
  kinds[0] = g_UpperImport.mode == 2 ? 2 : 1;
  const RaftCombinationValues raft;
  const StandardOptionRec options;
  std::vector<LoadZhuHeItem> made(kPreCalCombRows);
  for (LoadZhuHeItem& row : made) InitLoadZhuHeItem(row);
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

bool UserCaseRegister::Register(int userKind, const std::wstring& name) {
  if (userKind < 0 || userKind >= kNamedKinds || counts[userKind] >= kCasesPerKind) return false;
  names[userKind][counts[userKind]++] = name;
  return true;
}

int UserCaseRegister::CountUpTo(int last) const {
  int sum = 0;
  for (int k = 0; k <= last && k < kKinds; ++k) sum += counts[k];
  return sum;
}

void ParseMergeFlags(const std::wstring& text, int flags[UserCaseRegister::kCasesPerKind]) {
  std::fill(flags, flags + UserCaseRegister::kCasesPerKind, 0);
  if (text.empty() || text[0] == L'N' || text[0] == L'n') return;
  const wchar_t* p = text.c_str();
  for (int i = 0; i < UserCaseRegister::kCasesPerKind && *p != 0; ++i) {
    wchar_t* end = nullptr;
    const long v = std::wcstol(p, &end, 10);
    if (end == p) break;
    flags[i] = static_cast<int>(v);
    p = end;
    while (*p == L',' || *p == L' ') ++p;
  }
}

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
  rs.Close();
  if (rs.Open(dbOpenDynaset, L"select * from ZiDingYi_Name order by ID")) {
    for (; !rs.IsEOF(); rs.MoveNext()) {
      const int kind = IntField(rs, L"nType");
      if (kind < 0 || kind >= UserCaseRegister::kKinds) continue;
      if (kind < UserCaseRegister::kNamedKinds) {
        g_UserCases.Register(kind, TextField(rs, L"cName"));
      } else {
        ++g_UserCases.counts[kind];
      }
    }
    rs.Close();
  }
  return true;
}

int& g_nPreCalLoadCombs = g_PreCalLoadComb.count;
UserCaseRegister& g_CalCustomLoadCases = g_UserCases;
ClassPreCalComb g_PreCalComb;

void PreCalLoadCombTable::Clear() {}
int ClassPreCalComb::GeneratePreCalLoadCombinations() { return 0; }
void ClassPreCalComb::GetPreCalCombTitle(int /*row*/, wchar_t* text, int room) {
  if (text != nullptr && room > 0) text[0] = L'\0';
}
void ClassPreCalComb::GetPreCalCombKind(int /*row*/, int /*what*/, int& out) { out = 0; }
void ClassPreCalComb::EvaluatePreCalComb(int /*row*/, const float* /*values*/, float& out) { out = 0; }
void ClassPreCalComb::PreCalCombHasCivilDefence(int /*row*/, int& out) { out = 0; }
void ClassPreCalComb::AllocCalLoadArrays() {}
void ClassPreCalComb::FreeCalLoadArrays() {}
void ClassPreCalComb::SpreadLineLoadsToNodes() {}
