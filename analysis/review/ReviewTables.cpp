/*
 * Writes the load-total, combination and material tables of the report from the current model
 * g_pCurModel. Each table follows the same path: the frame is laid out first with a fixed row
 * count and its heading in row 0, then data cells are filled by zero-based row and column, and
 * last come the notes, where the table has them. The load tables share one routine and differ in
 * the load cases picked and in the bit mask saying which loads are summed. The combination tables
 * share another and differ in the kind number.
 */
#include "review/ReviewTables.h"

#include <tinyxml.h>

#include <cstdio>

#include "classlib/CString.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "loads/LoadTotals.h"
#include "model/RebarGradeNames.h"
#include "loads/RegionLoads.h"

void ReviewCell(CalcBookXml& book, int row, int column, const std::wstring& text, bool heading) {
  XmlRunAttr attr;
  attr.align = 1;
  if (heading) attr.bold = 1;
  SetXmlTableCellText(book, row, column, text.c_str(), &attr);
}

// The row count includes the heading row, so a caller with n data rows passes n + 1. Headings fill
// row 0 from column 0 in list order, and the callers' column numbers rely on that order.
void ReviewTableFrame(CalcBookXml& book, const wchar_t* caption, const std::vector<double>& rates, int rows,
                      std::initializer_list<const wchar_t*> headings) {
  // Without a current element only this attribute is skipped; the caption and table are still
  // written.
  if (book.current != nullptr) book.current->SetAttribute("titleRowNum", 1);
  AddXmlTableName(book, caption);
  AddXmlTable(book, rates, 1, 100);
  AddXmlTableRow(book, rows);
  int column = 0;
  for (const wchar_t* h : headings) ReviewCell(book, 0, column++, h, true);
}

void ReviewNotes(CalcBookXml& book, std::initializer_list<const wchar_t*> lines) {
  for (const wchar_t* l : lines) AddXmlParagraph(book, l);
}

namespace {

std::wstring Num1(double v) {
  CString s;
  s.Format(L"%.1f", v);
  return s.GetString();
}

// "准永久组合 <formula>" for a combination entry, else the name.
std::wstring EntryLabel(const CResult& r) {
  if (r.nSet != 1) return r.strName.GetString();
  CString kind;
  GetLoadTypeShortName(r.nType, kind, r.nSource);
  CString s;
  s.Format(L"%s %s", kind.GetString(), r.strName.GetString());
  return s.GetString();
}

// Load cases in list order but the excluded types; the plan cases only when the first combination has them
// (a model without combinations has no plan loads).
std::vector<const CResult*> CaseEntries(std::initializer_list<int> excluded) {
  // The model is dereferenced untested, so g_pCurModel must be set before a load table using this
  // list is written.
  const CBaseModel& m = *g_pCurModel;
  const CLoadComb* first = m.m_aLoadComb.GetSize() > 0 ? m.m_aLoadComb.GetAt(0) : nullptr;
  const bool plan = first != nullptr && first->IsHasPmLoad() != 0;
  std::vector<const CResult*> out;
  for (const CResult* r : m.m_aCaseResult) {
    if (r == nullptr) continue;
    // With no plan loads, types 109 and 110 drop out in addition to the caller's list: excluding
    // 113 and 114 then removes four types in all.
    bool skip = !plan && (r->nType == 109 || r->nType == 110);
    for (int t : excluded) skip = skip || r->nType == t;
    if (!skip) out.push_back(r);
  }
  return out;
}

// The first match in list order wins. Null when the model has no such case, which LoadTotalTable
// turns into an empty row.
const CResult* FirstCaseOfType(int type) {
  for (const CResult* r : g_pCurModel->m_aCaseResult)
    if (r != nullptr && r->nType == type) return r;
  return nullptr;
}

// The order matches the columns LoadTotalTable fills: name, N, Vx, Vy, Mx, My.
const wchar_t* const kSixHeadings[6] = {L"工况", L"轴力\nN(kN)", L"X向剪力\nVx(kN)", L"Y向剪力\nVy(kN)",
                                        L"绕X轴弯矩\nMx(kN.m)", L"绕Y轴弯矩\nMy(kN.m)"};

// One table of load totals: the entries (missing ones leave their row empty) with N, or N, Vx, Vy, Mx, My.
void LoadTotalTable(CalcBookXml& book, const wchar_t* caption, const std::vector<const CResult*>& entries, int bits,
                    bool six, const wchar_t* nHeading = L"轴力\nN(kN)") {
  const int rows = static_cast<int>(entries.size()) + 1;
  if (six)
    ReviewTableFrame(book, caption, std::vector<double>(6, 2.9), rows,
                     {kSixHeadings[0], kSixHeadings[1], kSixHeadings[2], kSixHeadings[3], kSixHeadings[4], kSixHeadings[5]});
  else
    ReviewTableFrame(book, caption, {1.0, 1.0}, rows, {kSixHeadings[0], nHeading});
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CResult* r = entries[i];
    // The row number comes from the index, so a missing case leaves a gap and later cases keep
    // their rows: with entry 0 null, entry 1 is still written in row 2.
    if (r == nullptr) continue;
    double n = 0, vx = 0, vy = 0, mx = 0, my = 0;
    // The case is looked up by its nNumber, not by its place in the entries; bits selects the load
    // groups that count.
    SumCaseLoadTotals(*g_pCurModel, r->nNumber, n, vx, vy, mx, my, bits);
    const int row = static_cast<int>(i) + 1;
    ReviewCell(book, row, 0, EntryLabel(*r));
    ReviewCell(book, row, 1, Num1(n));
    if (!six) continue;
    ReviewCell(book, row, 2, Num1(vx));
    ReviewCell(book, row, 3, Num1(vy));
    ReviewCell(book, row, 4, Num1(mx));
    ReviewCell(book, row, 5, Num1(my));
  }
}

}  // namespace

void WriteReviewUpperLoadTable(CalcBookXml& book) {
  LoadTotalTable(book, L"  上部荷载总值表", CaseEntries({111, 112, 113, 114}), kUpperLoads, true);
  ReviewNotes(book, {L"注：1、轴力向下为正，弯矩和剪力在整体坐标系中统计。\n",
                     L"    2、“人防荷载”指作用于顶板、由竖向构件传递到基础的人防荷载。\n",
                     L"    3、当采用倒楼盖法计算人防时，顶板人防荷载按不动支座考虑。\n"});
}

void WriteReviewAddLoadTable(CalcBookXml& book) {
  LoadTotalTable(book, L"  附加荷载总值表", {FirstCaseOfType(101), FirstCaseOfType(102)}, kExtraLoads, true);
  ReviewNotes(book, {L"注：轴力向下为正，弯矩和剪力在整体坐标系中统计。\n"});
}

// The list fixes both row order and size: five data rows, even when the model lacks some of these
// cases.
void WriteReviewPlateLoadTable(CalcBookXml& book) {
  LoadTotalTable(book, L"  板面荷载总值表",
                 {FirstCaseOfType(101), FirstCaseOfType(102), FirstCaseOfType(111), FirstCaseOfType(112), FirstCaseOfType(108)},
                 kPlateLoads, false);
  ReviewNotes(book, {L"注：1、恒载、活载向下为正，水浮力、人防荷载向上为正。\n",
                     L"    2、“人防荷载”指作用于底板的静荷载，不应大于表4-1的“人防荷载”。\n"});
}

void WriteReviewSoilGLoadTable(CalcBookXml& book) {
  LoadTotalTable(book, L"  覆土重总值表", {FirstCaseOfType(101)}, kSoilWeight, false);
}

// Reads the same type 101 case as the soil table; only the mask separates self weight from soil
// weight.
void WriteReviewSelfWeightTable(CalcBookXml& book) {
  LoadTotalTable(book, L"  基础自重总值表", {FirstCaseOfType(101)}, kSelfWeight, false);
}

void WriteReviewLaliangLoadTable(CalcBookXml& book) {
  ReviewTableFrame(book, L"  拉梁荷载总值表", {1.0, 1.0}, 3, {L"工况", L"轴力\nN(kN)"});
  double dead = 0, live = 0;
  // Tie-beam sums come from their own routine rather than a load case. Without a model both rows
  // show 0.0.
  if (g_pCurModel != nullptr) SumTieBeamLoads(*g_pCurModel, dead, live);
  ReviewCell(book, 1, 0, L"恒载(含自重)");
  ReviewCell(book, 1, 1, Num1(dead));
  ReviewCell(book, 2, 0, L"活载");
  ReviewCell(book, 2, 1, Num1(live));
}

// The masks are joined so that one sum per case covers all five load groups. Types 111 and 112
// stay in here, unlike in the upper-load table.
void WriteReviewAxialLoadTable(CalcBookXml& book) {
  LoadTotalTable(book, L"  轴向荷载总值表", CaseEntries({113, 114}),
                 kUpperLoads | kExtraLoads | kPlateLoads | kSelfWeight | kSoilWeight, false, L"轴向荷载总值N(kN)");
  ReviewNotes(book, {L"注：1、恒载、活载、风、地震、人防向下为正，水浮力向上为正。\n"});
}

namespace {

// An empty list still gives the caption, the heading row and the note.
void CombTable(CalcBookXml& book, const wchar_t* caption, int kind, const wchar_t* note) {
  CResultArray list;
  g_pCurModel->GetCombResultsByKind(list, kind);
  ReviewTableFrame(book, caption, {2.16, 15.81}, static_cast<int>(list.GetSize()) + 1, {L"组合号", L"组合"});
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const CResult& r = *list[i];
    CString no;
    // nNumber counts from zero and is printed from one: 0 becomes "(1)".
    no.Format(L"(%d)", r.nNumber + 1);
    ReviewCell(book, static_cast<int>(i) + 1, 0, no.GetString());
    ReviewCell(book, static_cast<int>(i) + 1, 1, EntryLabel(r));
  }
  ReviewNotes(book, {note});
}

}  // namespace

void WriteReviewQuasiCombTable(CalcBookXml& book) {
  CombTable(book, L"  准永久组合表", 3, L"注：准永久组合用于沉降计算、筏板重心校核。\n");
}
void WriteReviewStandardCombTable(CalcBookXml& book) {
  CombTable(book, L"  标准组合表", 2, L"注：标准组合用于地基、桩基承载力验算。\n");
}
void WriteReviewBasicCombTable(CalcBookXml& book) {
  CombTable(book, L"  基本组合表", 1, L"注：基本组合用于冲切、受剪、局部受压验算和配筋设计。\n");
}

namespace {

// A grade code outside the list is printed as its number rather than the cell before it.
std::wstring GradeName(int code) {
  CString name;
  GetRebarGradeName(code, name);
  if (name.IsEmpty()) name.Format(L"%d", code);
  return name.GetString();
}

// The format must take exactly one double; integers go through FmtI, because a variadic call does
// not convert between the two.
std::wstring Fmt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}
std::wstring FmtI(const wchar_t* format, int v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}

}  // namespace

void WriteReviewMaterialTable(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  ReviewTableFrame(book, L"  材料表", std::vector<double>(7, 1.0), 9,
                   {L"构件", L"混凝土\n强度级别", L"钢筋\n级别", L"箍筋\n级别", L"底保护层\n厚度(mm)", L"顶保护层\n厚度(mm)",
                    L"最小\n配筋率"});
  // One index k runs through these names, the two flag arrays and the parameter arrays of
  // CCalPara, so a member kind must keep the same position in all of them. The frame's 9 rows are
  // these eight plus the heading.
  const wchar_t* const names[8] = {L"独基", L"承台", L"承台桩", L"地基梁", L"筏板", L"筏板桩\n(梁下桩)", L"拉梁", L"条形基础"};
  // False prints a dash in the stirrup column, and likewise for the minimum ratio below; the
  // stored value is then not read.
  const bool stirrups[8] = {false, true, false, true, false, false, true, true};
  const bool ratio[8] = {true, true, false, true, true, false, true, true};
  const wchar_t* dash = L"\u2014";
  for (int k = 0; k < 8; ++k) {
    const int row = k + 1;
    ReviewCell(book, row, 0, names[k]);
    ReviewCell(book, row, 1, FmtI(L"C%d", p.nBetonLevel[k]));
    ReviewCell(book, row, 2, GradeName(p.nSteelLevel[k]));
    ReviewCell(book, row, 3, stirrups[k] ? GradeName(p.nGJLevel[k]) : dash);
    ReviewCell(book, row, 4, FmtI(L"%d", p.nBHC[k]));
    // A raft top cover of -1 is the bottom one.
    ReviewCell(book, row, 5, k == 4 ? FmtI(L"%d", p.nBHC_Top < 0 ? p.nBHC[k] : p.nBHC_Top) : dash);
    // The ratio is stored as a fraction and shown in percent: 0.0015 prints as "0.15%".
    ReviewCell(book, row, 6, ratio[k] ? Fmt(L"%.2f%%", p.MINGJ[k] * 100.0) : dash);
  }
}

void WriteReviewRebarStrengthTable(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  ReviewTableFrame(book, L"  钢筋强度表", {3.19, 7.39, 7.39}, 9,
                   {L"钢筋级别", L"抗拉强度设计值(N/mm2)", L"抗压强度设计值(N/mm2)"});
  // Grade codes run from 1 to 8 and double as row numbers, while the strength arrays start at 0:
  // grade 1 goes to row 1 and reads dKL[0] and dKY[0].
  for (int i = 1; i <= 8; ++i) {
    ReviewCell(book, i, 0, GradeName(i));
    ReviewCell(book, i, 1, Fmt(L"%.0f", p.dKL[i - 1]));
    ReviewCell(book, i, 2, Fmt(L"%.0f", p.dKY[i - 1]));
  }
}
