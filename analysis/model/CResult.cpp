/*
 * Turns numeric load-type codes into display names, short names, keys and SAFE pattern types, and
 * builds CResult labels from them. Two constant tables hold the texts, and the free functions
 * search them by code, with some type and source pairs answered before the search. The CResult
 * methods pass their own type, number and source to these functions and fall back on the stored
 * name where a generated one does not apply. MapUpperLoadType works the other way, producing a
 * load-type code from a kind and a case number.
 */
#include "model/CResult.h"

#include <new>

#include "hostapi/VezaHost.h"

namespace {

struct LoadTypeName {
  int type;
  // Empty for codes 1 to 3. From code 500 up, cn and en are format strings with one %d for the
  // case number.
  const wchar_t* cn;
  const wchar_t* en;
  const wchar_t* shortCn;
  // Serves as the English short name and can differ from en: code 201 has en Diao1 but key DC1.
  const wchar_t* key;
  // Tells apart types that share a shortCn: 101 and 113 are both 恒 there, but 113 is 恒（无自重） here.
  const wchar_t* safe;     // SAFE load-pattern name
  const char* pattern;     // SAFE pattern type
};

// Load-type codes with their case names, short names and English keys.
const LoadTypeName kNames[] = {
    {1, L"", L"", L"基本组合", L"BasicComb", L"基本组合", "OTHER"},
    {2, L"", L"", L"标准组合", L"StandComb", L"标准组合", "OTHER"},
    {3, L"", L"", L"准永久组合", L"QuasiComb", L"准永久组合", "OTHER"},
    {101, L"恒载", L"Dead", L"恒", L"Dead", L"恒", "DEAD"},
    {102, L"活载", L"Live", L"活", L"Live", L"活", "LIVE"},
    {103, L"X风", L"WindX", L"风X", L"WindX", L"风X", "WIND"},
    {104, L"Y风", L"WindY", L"风Y", L"WindY", L"风Y", "WIND"},
    {105, L"X地震", L"EX", L"震X", L"EX", L"震X", "QUAKE"},
    {106, L"Y地震", L"EY", L"震Y", L"EY", L"震Y", "QUAKE"},
    {107, L"竖向地震", L"EV", L"震Z", L"EV", L"震Z", "QUAKE"},
    {108, L"人防荷载", L"RF", L"人防", L"RF", L"人防", "OTHER"},
    {109, L"平面恒载", L"PmDead", L"平面恒", L"PmDead", L"平面恒", "DEAD"},
    {110, L"平面活载", L"PmLive", L"平面活", L"PmLive", L"平面活", "LIVE"},
    {111, L"水浮力（最低水位）", L"Flotage", L"浮(低)", L"Flotage", L"浮(低)", "LIVE"},
    {112, L"水浮力（最高水位）", L"Floate_dbkf", L"浮(高)", L"Floate_dbkf", L"浮(高)", "LIVE"},
    {113, L"恒载（不计自重和覆土重）", L"DeadEx", L"恒", L"DeadEx", L"恒（无自重）", "DEAD"},
    {114, L"平面恒载（不计自重和覆土重）", L"PmDeadEx", L"平面恒", L"PmDeadEx", L"平面恒（无自重）", "DEAD"},
    {201, L"吊1", L"Diao1", L"吊1", L"DC1", L"吊1", "OTHER"},
    {202, L"吊2", L"Diao2", L"吊2", L"DC2", L"吊2", "OTHER"},
    {203, L"吊3", L"Diao3", L"吊3", L"DC3", L"吊3", "OTHER"},
    {204, L"吊4", L"Diao4", L"吊4", L"DC4", L"吊4", "OTHER"},
    {205, L"吊震1", L"DiaoE1", L"吊震1", L"DCE1", L"吊震1", "OTHER"},
    {206, L"吊震2", L"DiaoE2", L"吊震2", L"DCE2", L"吊震2", "OTHER"},
    {207, L"吊震3", L"DiaoE3", L"吊震3", L"DCE3", L"吊震3", "OTHER"},
    {208, L"吊震4", L"DiaoE4", L"吊震4", L"DCE4", L"吊震4", "OTHER"},
    {500, L"自定义恒载_%d", L"Dead_UserDef_%d", L"自定义恒", L"UserD", L"自定义恒", "DEAD"},
    {501, L"自定义活载_%d", L"Live_UserDef_%d", L"自定义活", L"UserL", L"自定义活", "LIVE"},
    {502, L"自定义风载_%d", L"Wind_UserDef_%d", L"自定义风", L"UserW", L"自定义风", "WIND"},
    {504, L"自定义水平地震_%d", L"QuakeH_UserDef_%d", L"自定义水平地震", L"UserQH", L"自定义水平地震", "QUAKE"},
    {506, L"自定义竖向地震_%d", L"QuakeV_UserDef_%d", L"自定义竖向地震", L"UserQV", L"自定义竖向地震", "QUAKE"},
    {507, L"自定义人防_%d", L"Renfang_UserDef_%d", L"自定义人防", L"UserRF", L"自定义人防", "OTHER"},
    {508, L"侧向土压力_%d", L"Soil_UserDef_%d", L"侧向土压力", L"UserSoil", L"侧向土压力", "OTHER"},
    {509, L"侧向水压力_%d", L"Water_UserDef_%d", L"侧向水压力", L"UserWater", L"侧向水压力", "OTHER"},
    {510, L"自定义温度_%d", L"Temp_UserDef%d", L"自定义温度", L"UserTemp", L"自定义温度", "OTHER"},
};

// Linear search for an exact code. The result points into the static table, so callers must not
// free it, and it is null for a code with no row, such as 503.
const LoadTypeName* FindName(int type) {
  for (const auto& n : kNames)
    if (n.type == type) return &n;
  return nullptr;
}

}  // namespace

CResult::~CResult() = default;

// The caller owns the copy. Null comes back if memory for the object itself cannot be had, so
// check before use.
CResult* CResult::Clone() const { return new (std::nothrow) CResult(*this); }

namespace {

// The names of the load cases in the English reports, as the Chinese names say them.
struct CaseTitle {
  int type;
  const wchar_t* title;
};
// Covers the codes of kNames from 101 up. A code added only to kNames still gets a title, through
// the fallback in GetLoadCaseTitleEN.
const CaseTitle kTitles[] = {
    {101, L"Dead"},
    {102, L"Live"},
    {103, L"Wind X"},
    {104, L"Wind Y"},
    {105, L"Earthquake X"},
    {106, L"Earthquake Y"},
    {107, L"Vertical earthquake"},
    {108, L"Civil defence"},
    {109, L"Plan dead"},
    {110, L"Plan live"},
    {111, L"Buoyancy (lowest water)"},
    {112, L"Buoyancy (highest water)"},
    {113, L"Dead (no self-wt/soil)"},
    {114, L"Plan dead (no self-wt/soil)"},
    {201, L"Crane 1"},
    {202, L"Crane 2"},
    {203, L"Crane 3"},
    {204, L"Crane 4"},
    {205, L"Crane with earthquake 1"},
    {206, L"Crane with earthquake 2"},
    {207, L"Crane with earthquake 3"},
    {208, L"Crane with earthquake 4"},
    {500, L"User dead %d"},
    {501, L"User live %d"},
    {502, L"User wind %d"},
    {504, L"User horizontal earthquake %d"},
    {506, L"User vertical earthquake %d"},
    {507, L"User civil defence %d"},
    {508, L"Lateral soil pressure %d"},
    {509, L"Lateral water pressure %d"},
    {510, L"User temperature %d"},
};

}  // namespace

// The two source checks come first because the table has a single title per type and would give
// plain Wind X or Wind Y.
CString GetLoadCaseTitleEN(int type, int number, int source) {
  if (type == 103 && source == 44) return L"Wind -X";
  if (type == 104 && source == 54) return L"Wind -Y";
  for (const CaseTitle& t : kTitles)
    if (t.type == type) {
      CString s;
      // Only titles from 500 up hold a %d. Numbers count from zero, so type 500 with number 0
      // reads "User dead 1".
      if (type >= 500)
        s.Format(t.title, number + 1);
      else
        s = t.title;
      return s;
    }
  return GetLoadCaseName(type, number, source, 1);
}

// Builds the default case name, which GetNameEN also compares against, so a change in wording here
// changes which names it recognises as generated.
CString GetLoadCaseName(int type, int number, int source, int bEnglish) {
  CString s;
  if (type == 103 && source == 44) return bEnglish ? CString(L"WindXN") : CString(L"负X风");
  if (type == 104 && source == 54) return bEnglish ? CString(L"WindYN") : CString(L"负Y风");
  const LoadTypeName* n = FindName(type);
  // Unknown codes and the combination codes 1 to 3 give an empty string.
  if (n == nullptr || type < 100) return s;
  if (type >= 500)
    s.Format(bEnglish ? n->en : n->cn, number + 1);
  else
    s = bEnglish ? n->en : n->cn;
  return s;
}

void GetLoadTypeShortNameEN(int type, CString& text) {
  const LoadTypeName* n = FindName(type);
  text = n != nullptr ? n->key : L"Unknown";
}

void GetLoadTypeShortName(int type, CString& text, int source) {
  if (QGetLanguageCode() == 1) {
    GetLoadTypeShortNameEN(type, text);
    return;
  }
  GetLoadTypeShortNameCN(type, text, source);
}

// Type 510 has one row in the table, so source 107 or 108 must be tested before the lookup to get
// its own text. Unknown codes give 未知, not an empty string.
void GetLoadTypeShortNameCN(int type, CString& text, int source) {
  if (type == 103 && source == 44) { text = L"负风X"; return; }
  if (type == 104 && source == 54) { text = L"负风Y"; return; }
  if (type == 510 && source == 107) { text = L"升温"; return; }
  if (type == 510 && source == 108) { text = L"降温"; return; }
  const LoadTypeName* n = FindName(type);
  text = n != nullptr ? n->shortCn : L"未知";
}

CString CResult::GetTypeName(int bEnglish, int bFsb) const {
  CString s;
  GetTypeName(s, bEnglish, bFsb);
  return s;
}

void GetSafeLoadPattern(int type, CStringA& name, CStringA& patternType) {
  const LoadTypeName* n = FindName(type);
  name = CStringA(n != nullptr ? n->safe : L"未知");
  patternType = n != nullptr ? n->pattern : "OTHER";
}

// Only a result with nSet 1 gets its short type name in front: type 101 named A becomes "恒 A" when
// the language code is not 1.
void CResult::GetLabelA(CStringA& label) const {
  if (nSet == 1) {
    CString kind, text;
    GetLoadTypeShortName(nType, kind, nSource);
    text.Format(L"%s %s", kind.GetString(), strName.GetString());
    label = CStringA(text);
  } else {
    label = CStringA(strName);
  }
}

CStringA CResult::GetNameA() const { return CStringA(strName); }

CString CResult::GetNameEN() const {
  // Swaps in the readable title only while the stored name still equals the generated English one.
  // Type 500, number 0, stored as Dead_UserDef_1 becomes "User dead 1", while a name the user
  // typed is returned as it is.
  if (QGetLanguageCode() == 1 && nSet == 0 && nType >= 100 && strName == GetLoadCaseName(nType, nNumber, nSource, 1))
    return GetLoadCaseTitleEN(nType, nNumber, nSource);
  return strName;
}

// Unlike GetNameEN, this ignores both the stored name and the language for load cases with nSet 0
// and a type from 100 up.
void CResult::GetTitleA(CStringA& label) const {
  if (nSet == 0 && nType >= 100)
    label = CStringA(GetLoadCaseTitleEN(nType, nNumber, nSource));
  else
    GetLabelA(label);
}

// A case number of 0 means that kind alone decides, and unlisted kinds become 501. Otherwise kind
// is ignored and the number picks the type.
int MapUpperLoadType(int kind, int caseNo) {
  if (caseNo == 0) {
    switch (kind) {
      case 1: return 500;
      case 3: return 502;
      case 4: return 504;
      case 5: return 506;
      case 6: return 507;
      case 8: return 510;
      case 9: return 508;
      case 10: return 509;
      default: return 501;
    }
  }
  const auto in = [caseNo](int a, int b) { return caseNo >= a && caseNo <= b; };
  // The ranges and the single numbers below do not overlap, so the order of the tests does not
  // affect the result. Keep them disjoint when adding numbers.
  if (in(41, 50) || in(61, 66) || in(161, 314)) return 103;
  if (in(51, 60) || in(67, 72) || in(79, 84) || in(315, 318)) return 104;
  switch (caseNo) {
    case 1: return 105;
    case 21: return 106;
    case 100: return 101;
    case 101: return 102;
    case 104: return 107;
    case 105: return 108;
    case 106: case 107: case 108: case 112: return 510;
    case 109: return 508;
    case 110: return 509;
    default: break;
  }
  // Consecutive numbers map to consecutive codes: 132 gives 202, and in the next range 153 gives
  // 207.
  if (in(131, 134)) return 201 + caseNo - 131;
  if (in(151, 154)) return 205 + caseNo - 151;
  // No load type matches, for example 75, so callers must handle -1 before using the result as a
  // code.
  return -1;
}
