// Calculation reports of foundation beams in Chinese: one beam, all beams, the EC2 edition.
#include "reports/diliang/CDiliangTxt.h"
#include "members/pile/CSoilData.h"
#include "model/RunContext.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "codes/MaterialStrength.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangBearing.h"
#include "members/pile/CSoilModel.h"
#include "model/CPunchMember.h"
#include "model/CColumn.h"
#include "model/CZivNode.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/PlanQueries.h"
#include "model/ReportTime.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "model/RunContext.h"

namespace {

// One slot number serves the per-kind parameter arrays (cover, concrete grade, main and link steel
// grade) and ConcreteStrength, so the printed values of one beam come from the same entry. Using
// different slots would mix the settings of different kinds.
constexpr int kBeamMaterial = 3;

// The beam's definition, or null (with one line naming the beam) when its index is outside the list.
const CDiliangDef* BeamTxtDef(const RunContext& run, const CDiliang& beam) {
  const CBaseModel* m = &run.model;
  // The index is tested at both ends before the slot is read, and an empty slot counts as no
  // definition as well. A caller therefore gets a usable pointer or null and has just one case to
  // test.
  if (beam.m_nDef >= 0 && beam.m_nDef < m->m_aDiliangDef.GetSize() &&
      m->m_aDiliangDef[beam.m_nDef] != nullptr)
    return m->m_aDiliangDef[beam.m_nDef];
  // No message is issued here. The report methods call SayNoDef when they get null, while
  // HasFlangeSections asks the same question silently and simply answers false.
  return nullptr;
}

// Tells the user why a beam has no calculation book. The number is m_nIndex + 1, so index 0 reads
// DL-1, the same name that item 1 of the basic information prints. The text goes to RefPrint and
// not into a report file, since the single-beam runs call this before they open one.
void SayNoDef(const CDiliang& beam) {
  CString text;
  text.Format(L"地基梁DL-%d没有截面定义，不输出计算书", beam.m_nIndex + 1);
  CommandFunc::RefPrint(text, 1);
}

// The widths are whole millimetres, so the 0.001 margin makes this a strict "flange wider than
// web": b = bf = 300 fails 300 >= 300.001 and is a rectangle, bf = 301 passes. The basic
// information tests m_nB < m_nBf, which gives the same answer.
bool IsInvertedT(const CDiliangDef& def) { return def.m_nBf >= def.m_nB + 0.001; }

// Writes a chapter heading followed by an empty line. The text is passed as an argument and not as
// the format, so a percent sign in it would be printed as it stands.
void Heading(FILE* f, const char* text) { ReportPrintf(f, "%s\n\n", text); }

// Gives a report line its two-space indent and its line feed, so callers pass text without either.
// The text travels as a %s argument because row labels such as "Rs(%)" contain percent signs that
// a format string would try to interpret.
void Row(FILE* f, const std::string& text) { ReportPrintf(f, "  %s\n", text.c_str()); }

// A box of 82 columns: each line from its opening "*", padded, closed by "*"; null is the rule.
void BoxLines(FILE* f, const std::vector<const char*>& lines) {
  for (const char* l : lines) {
    if (l == nullptr) {
      Row(f, BoxBorder());
      continue;
    }
    std::string s = l;
    // The padding is counted in display columns and not in bytes, since a Chinese character or
    // Greek letter takes more bytes than columns. Counting bytes would pull the closing asterisk
    // to the left on such lines.
    const int w = DisplayWidth(s);
    // A text of 50 columns gets 82 - 1 - 50 = 31 blanks, which puts the closing asterisk in column
    // 82. The test also keeps the subtraction from going negative before the cast to size_t: a
    // text of 81 columns or more gets no blanks and its asterisk simply lands further right.
    if (w < kReportBoxWidth - 1) s.append(static_cast<std::size_t>(kReportBoxWidth - 1 - w), ' ');
    Row(f, s + "*");
  }
  std::fputs("\n", f);
}

// Lets a legend be written inline, with nullptr standing for a rule line between the texts.
// Pointers are stored and not the characters, so a text built at run time must stay alive until
// the call returns, as alphaCc does in WriteDiliangCompressLegendEU.
void Box(FILE* f, std::initializer_list<const char*> lines) { BoxLines(f, std::vector<const char*>(lines)); }

// The columns are laid out for SectRow: a label field of 10 and nine fields of 8. "-I-" ends in
// column 10 + 8 = 18 and each later mark ends 8 columns further on, so the marks stand flush with
// the right edge of the values.
const char* const kSectHeader =
    "               -I-     -1-     -2-     -3-     -4-     -5-     -6-     -7-     -J-";

// Builds one table row by calling cell(i) for i = 0 to 8, in the order I, 1 to 7, J, and
// right-aligning the returned texts. The row is 10 + 9 * 8 = 82 columns wide, as wide as the box.
// The label field is a minimum: "FB Btm Asd" fills it exactly, and a longer label would shift the
// nine values out from under kSectHeader.
template <class Fn>
void SectRow(FILE* f, const char* label, Fn cell) {
  std::string row = ReportFormat("%10s", label);
  for (int i = 0; i < 9; ++i) row += ReportFormat("%8s", cell(i).c_str());
  Row(f, row);
}

// F0, F1 and F2 round for printing alone; the tests in the tables compare the unrounded values. A
// ratio of 0.04001 is therefore printed as "4.00" and still answers YES in the row Rs>Rs,max.
std::string F0(double v) { return ReportFormat("%.0f", v); }
std::string F1(double v) { return ReportFormat("%.1f", v); }
std::string F2(double v) { return ReportFormat("%.2f", v); }
// Combinations are stored by zero-based index and shown from 1, so index 4 reads "(5)". A stored
// index of -1 comes out as "(0)".
std::string CombNo(int c) { return ReportFormat("(%d)", c + 1); }
std::string YesNo(bool yes) { return yes ? "YES" : "NO"; }

// Gives the table cells a section to read even when the slot is null. The shared default object is
// built on the first call, is const, and lives until the program ends, so the returned reference
// stays valid in both cases.
const CDiliangSect& SectOf(const CDiliang& beam, int i) {
  static const CDiliangSect empty;
  return beam.m_pSect[i] != nullptr ? *beam.m_pSect[i] : empty;
}

// Reads a value from the section's map. A key that was not stored gives 0, so the row shows a
// plain zero and not a value left over from elsewhere.
float KeyedValue(const CDiliangSect& s, int key) {
  float v = 0.0f;
  return s.m_mapVal1.Lookup(key, v) ? v : 0.0f;
}

// Decides whether the flange legends and tables appear at all: the beam needs a definition, a
// flange wider than the web and a negative m_nGroup. Legend and table ask this question
// separately, so both must go on using it or one would be printed without the other. After a true
// answer the definition is known to exist, which is why the tables dereference BeamTxtDef without
// a further test.
bool HasFlangeSections(const RunContext& run, const CDiliang& beam) {
  const CDiliangDef* def = BeamTxtDef(run, beam);
  return def != nullptr && IsInvertedT(*def) && beam.m_nGroup < 0;
}

// Writes the calculation chapters shared by the one-beam book and the all-beams book of the
// Chinese edition. Each legend goes directly before the table whose symbols it explains. The beam
// is not const because the force, bearing and settlement parts create and delete combination
// results on it.
void WriteBeamChapters(const RunContext& run, CDiliangTxt& txt, FILE* f, CDiliang& beam, bool withCompress) {
  Heading(f, "二、正截面受弯计算，斜截面受剪计算");
  txt.WriteDiliangSectLegend(f);
  txt.WriteDiliangSectTable(run, f, beam);
  txt.WriteDiliangForceLegend(f);
  txt.WriteDiliangForceTable(run, f, beam);
  txt.WriteDiliangFlangeLegend(run, f, beam);
  txt.WriteDiliangFlangeTable(run, f, beam);
  txt.WriteDiliangFlangeShearLegend(run, f, beam);
  txt.WriteDiliangFlangeShearTable(run, f, beam);
  // The one-beam book passes true, the all-beams book false. The column check behind the table
  // runs while the table is written, so skipping the chapter skips that calculation too.
  if (withCompress) {
    Heading(f, "三、局部受压验算");
    txt.WriteDiliangCompressLegend(f);
    txt.WriteDiliangCompressTable(run, f, beam);
  }
  Heading(f, "四、地基承载力验算");
  txt.WriteDiliangBearingLegend(run, f);
  txt.WriteDiliangBearingTable(run, f, beam);
  Heading(f, "五、沉降计算");
  txt.WriteDiliangSettleLegend(f);
  txt.WriteDiliangSettleSection(run, f, beam);
}

// The blanks are counted for this exact text, which is 16 columns wide: 1 + 31 + 16 + 33 + 1 = 82,
// the width of the box. When the wording changes, the count of blanks has to change with it.
std::string BeamTitleLine() { return "*" + std::string(31, ' ') + "qel-F 地基梁信息" + std::string(33, ' ') + "*"; }

// The returned pointer points into the caller's CString, which is why the string is passed in and
// not created here. It must outlive the use of the name and must not be modified meanwhile. The
// name holds the beam number but not the code edition, so the books that use it share one file
// name per beam.
const wchar_t* BeamFileName(const CDiliang& beam, CString& name) {
  name.Format(L"QEL-F地基梁%d.out", beam.m_nIndex + 1);
  return name;
}

}  // namespace

// Turns the safety factor R/S into the verdict text. The limits lie half a printed digit below the
// 1.0 and 1.6 of the legend so that verdict and printed number agree: 0.996 is printed as 1.00 and
// is not rejected, 0.994 is printed as 0.99 and is.
const char* DiliangCompressVerdict(double ratio) {
  if (ratio < 0.995) return "不满足";
  if (ratio < 1.595) return "配间接钢筋";
  return "不配筋满足";
}

// ---- Report runs ----

void ShowDiliangReport(const RunContext& run, CDiliang& beam, bool english) {
  const int edition = run.edition;
  // Language is decided first. The Chinese branch hands over to WriteDiliangReport, which looks at
  // the edition itself; for English the edition is resolved here. The writer objects live for one
  // report, so nothing is carried from one run to the next.
  if (!english) {
    CDiliangTxt txt;
    txt.WriteDiliangReport(run, beam);
  } else if (edition == 1) {
    CDiliangTxtEU_EN txt;
    txt.WriteDiliangCalcBook(run, beam);
  } else if (edition == 2) {
    CDiliangTxtUS_EN txt;
    txt.WriteDiliangReportUS_EN(run, beam);
  } else {
    // Edition values other than 1 and 2 end up here, with the English book under the Chinese
    // codes. The Chinese branch treats them the same way, so both languages agree on the default.
    CDiliangTxt_EN txt;
    txt.WriteDiliangReport_EN(run, beam);
  }
}

// Entry point of the Chinese one-beam book for the three editions. Editions 2 and 1 are passed on
// to their own classes, which repeat the definition test for themselves; what follows the two
// branches applies to the Chinese codes.
void CDiliangTxt::WriteDiliangReport(const RunContext& run, CDiliang& beam) {
  const int edition = run.edition;
  if (edition == 2) {
    CDiliangTxtUS txt;
    txt.WriteDiliangReportUS(run, beam);
    return;
  }
  if (edition == 1) {
    CDiliangTxtEU txt;
    txt.WriteDiliangReportEU(run, beam);
    return;
  }
  // This has to come before the file is opened and before WriteDiliangBaseInfo runs. That method
  // dereferences the definition without a test, and returning here leaves no half-written book
  // behind.
  if (BeamTxtDef(run, beam) == nullptr) {
    SayNoDef(beam);
    return;
  }
  CString name;
  CReportFile file;
  if (!file.Open(BeamFileName(beam, name))) return;
  // The chapters write through this plain pointer while the CReportFile object stays in charge of
  // the file. It is not used after CloseAndShow.
  FILE* f = file;
  WriteDiliangTitle(f);
  WriteDiliangBaseInfo(run, f, beam);
  WriteBeamChapters(run, *this, f, beam, true);
  // The appendix comes last because the tables quote combinations by number alone, and this list
  // gives the type and the text behind each number.
  WriteDiliangLoadCombAppendix(run, f);
  file.CloseAndShow();
}

// The chapters are spelled out here and not taken from WriteBeamChapters because several parts
// have their own EC2 version: both flange legends, the flange shear table, and the compression,
// bearing and settlement legends. The section and force tables, the flange table and the
// settlement figures are the inherited ones, so a change to those reaches this book as well.
void CDiliangTxtEU::WriteDiliangReportEU(const RunContext& run, CDiliang& beam) {
  if (BeamTxtDef(run, beam) == nullptr) {
    SayNoDef(beam);
    return;
  }
  CString name;
  CReportFile file;
  if (!file.Open(BeamFileName(beam, name))) return;
  FILE* f = file;
  WriteDiliangTitleEU(f);
  WriteDiliangBaseInfoEU(run, f, beam);
  Heading(f, "二、正截面受弯计算，斜截面受剪计算");
  WriteDiliangSectLegend(f);
  WriteDiliangSectTable(run, f, beam);
  WriteDiliangForceLegend(f);
  WriteDiliangForceTable(run, f, beam);
  WriteDiliangFlangeLegendEU(run, f, beam);
  WriteDiliangFlangeTable(run, f, beam);
  WriteDiliangFlangeShearLegendEU(run, f, beam);
  WriteDiliangFlangeShearTableEU(run, f, beam);
  Heading(f, "三、局部受压验算");
  WriteDiliangCompressLegendEU(run, f);
  // The compression table is a free function and not a method. It computes the check of the
  // columns itself, so no earlier call has to prepare the results.
  DiliangCompressTableEU(run, f, beam);
  Heading(f, "四、地基承载力验算");
  WriteDiliangBearingLegendEU(f);
  WriteDiliangBearingTableEU(run, f, beam);
  Heading(f, "五、沉降计算");
  WriteSettleLegendEU(f);
  WriteDiliangSettleSection(run, f, beam);
  WriteDiliangLoadCombAppendix(run, f);
  file.CloseAndShow();
}

// Writes one book for the whole beam list: a common title, then for each beam its own title, basic
// information and chapters, and the combination list once at the end. The local-compression
// chapter is left out here.
void CDiliangTxt::WriteAllDiliangReport(const RunContext& run) {
  CReportFile file;
  if (!file.Open(L"QEL-F所有地基梁计算书.out")) return;
  FILE* f = file;
  WriteAllDiliangTitle(run, f);
  {
    for (INT_PTR i = 0; i < run.model.m_aDiliang.GetSize(); ++i) {
      CDiliang* beam = run.model.m_aDiliang[i];
      // The list may hold empty slots. They are passed over before the beam is dereferenced for
      // its title.
      if (beam == nullptr) continue;
      WriteDiliangBeamTitle(f, *beam);
      // The beam title is already in the file at this point, so a beam without a definition leaves
      // its title and nothing more, and the loop goes on with the next beam. A return here would
      // cost the remaining beams and the appendix.
      if (BeamTxtDef(run, *beam) == nullptr) {
        SayNoDef(*beam);
        continue;
      }
      WriteDiliangBaseInfo(run, f, *beam);
      WriteBeamChapters(run, *this, f, *beam, false);
    }
  }
  // The combinations belong to the model and not to a beam, so one list at the end serves the
  // whole book.
  WriteDiliangLoadCombAppendix(run, f);
  file.CloseAndShow();
}

// ---- Titles, basic information, appendix ----

void CDiliangTxt::WriteDiliangTitle(FILE* f) {
  WriteHeaderBox(f, BeamTitleLine());
  WriteReportTimeCN(f);
}

void CDiliangTxtEU::WriteDiliangTitleEU(FILE* f) {
  WriteHeaderBox(f, BeamTitleLine());
  // The EC2 title differs from the Chinese one in this time line; the framed text is shared
  // through BeamTitleLine.
  WriteReportTimeEU(f);
}

void CDiliangTxt::WriteAllDiliangTitle(const RunContext& run, FILE* f) {
  const int n = static_cast<int>(run.model.m_aDiliang.GetSize());
  std::fputs("\n\n", f);
  Row(f, BoxBorder());
  Row(f, std::string(27, ' ') + ReportFormat("qel-F 地基梁计算书(共计%d个）", n) + std::string(24, ' '));
  Row(f, BoxBorder());
  std::fputs("\n\n", f);
  WriteReportTimeCN(f);
}

void CDiliangTxt::WriteDiliangBeamTitle(FILE* f, const CDiliang& beam) {
  std::fputs("\n\n", f);
  Row(f, BoxBorder());
  // The beam number is m_nIndex + 1, the same number as in the DL name below the title. It is not
  // the position in the loop of the all-beams book.
  Row(f, std::string(28, ' ') + ReportFormat("下面输出%d号地基梁计算书", beam.m_nIndex + 1) + std::string(28, ' '));
  Row(f, BoxBorder());
  std::fputs("\n\n", f);
}

namespace {

// Prints one label and value pair. An empty label is used on purpose for continuation lines, so
// that further values of the same item stand under the first one.
void BaseItem(FILE* f, const char* label, const std::string& value) {
  ReportPrintf(f, "  %-30s%-30s\n", label, value.c_str());
}

// Items 1 to 14 of both editions.
void CommonBaseItems(const RunContext& run, FILE* f, const CDiliang& beam, const CDiliangDef& def) {
  const CCalPara& p = run.para;
  BaseItem(f, "1. 编号", ReportFormat("DL-%d", beam.m_nIndex + 1));
  // Node numbers are stored from 0 and shown from 1, as the beam number is.
  BaseItem(f, "2. 左节点号", ReportFormat("I=%d", beam.m_nBg + 1));
  BaseItem(f, "3. 右节点号", ReportFormat("J=%d", beam.m_nEd + 1));
  BaseItem(f, "4. 构件材料信息", "混凝土");
  BaseItem(f, "5. 构件两端约束标志", "两端刚接");
  BaseItem(f, "6. 构件属性信息", "地基梁");
  BaseItem(f, "7. 长度(m)", F2(beam.GetAxisLength() * 0.001));
  // Lengths are held in millimetres and printed in metres, so 6000 appears as "6.00". The
  // calculation length is asked from the model separately because it need not equal the axis
  // length.
  BaseItem(f, "   计算长度(m)", F2(beam.GetDesignLength(run.model) * 0.001));
  BaseItem(f, "8. 底标高(m)", ReportFormat("%.3f", beam.m_dBotElevat));
  BaseItem(f, "9. 覆土重(kPa)", ReportFormat("%.1f(自基础顶计算)", beam.GetSoilG(run.model)));
  BaseItem(f, "10. 自重(kN/m)", F1(beam.m_dSelfWeight));
  // This one answer drives both the section type and the list of dimensions below, so the two
  // items cannot contradict each other. Equal widths give the rectangle with two dimensions, a
  // wider flange the six-number form.
  const bool t = def.m_nB < def.m_nBf;
  BaseItem(f, "11. 截面类型", t ? "倒T形" : "矩形");
  BaseItem(f, "12. 截面尺寸(mm)",
           t ? ReportFormat("b,h,bb,h1,h2,ec = %d,%d,%d,%d,%d,%d", def.m_nB, def.m_nH, def.m_nBf, def.m_nHf1,
                            def.m_nHf2, def.m_nEc)
             : ReportFormat("b*h=%d*%d", def.m_nB, def.m_nH));
  BaseItem(f, "13. 保护层厚度(mm)", ReportFormat("Cov=%d", p.nBHC[kBeamMaterial]));
  BaseItem(f, "14. 箍筋间距(mm)", ReportFormat("ss=%.0f", static_cast<double>(p.m_nFBeamSteelSpace)));
}

// Returns the fy that GetRebarFy_GB delivers for a grade; the outputs that are not needed are
// passed as null. The grade goes in by address, and since it is this function's own copy, the
// parameter settings stay untouched. fy starts at 0, which is what gets printed if the call stores
// nothing.
float FyOf(const RunContext& run, int grade) {
  float fy = 0.0f;
  GetRebarFy_GB(run.model.m_pCalPara, &grade, nullptr, &fy, nullptr, nullptr);
  return fy;
}

// The counterpart of FyOf for the EC2 and ACI lists. GetRebarFyk delivers two values and the first
// is returned; the second needs a variable to be written to.
float FykOf(const RunContext& run, int grade) {
  float fyk = 0.0f, fykc = 0.0f;
  GetRebarFyk(run.model.m_pCalPara, grade, &fyk, &fykc);
  return fyk;
}

}  // namespace

// Prints items 1 to 22 for the Chinese codes. The beam's definition index must be valid, since the
// entry is dereferenced at once; the report methods make sure of that with BeamTxtDef before they
// come here.
void CDiliangTxt::WriteDiliangBaseInfo(const RunContext& run, FILE* f, const CDiliang& beam) {
  const CCalPara& p = run.para;
  Heading(f, "一、基本信息");
  CommonBaseItems(run, f, beam, *run.model.m_aDiliangDef.GetAt(beam.m_nDef));
  BaseItem(f, "15. 混凝土强度等级", ReportFormat("RC=%d", p.nBetonLevel[kBeamMaterial]));
  // Main bars and links have separate grade settings, nSteelLevel and nGJLevel. Swapping them
  // would go unnoticed whenever the two grades happen to be equal.
  BaseItem(f, "16. 主筋强度(N/mm2)", ReportFormat("fy=%.0f", static_cast<double>(FyOf(run, p.nSteelLevel[kBeamMaterial]))));
  BaseItem(f, "17. 箍筋强度(N/mm2)", ReportFormat("fyv=%.0f", static_cast<double>(FyOf(run, p.nGJLevel[kBeamMaterial]))));
  BaseItem(f, "18. 内力计算截面数", "SEC_NL=9");
  BaseItem(f, "19. 配筋计算截面数", "SEC_PJ=9");
  BaseItem(f, "20. 结构重要性系数", F2(p.Safety));
  // The seismic factors of item 21 are literal texts. The 0.75 and 0.85 also appear in the flange
  // legends of this book, so the places have to be changed together.
  BaseItem(f, "21. 抗震承载力调整系数γRE", "受弯 0.75");
  for (const char* v : {"受剪 0.85", "冲切 0.85", "局部受压 1.0"}) BaseItem(f, "", v);
  BaseItem(f, "22. 人防材料强度调整γd", RenfangRebarFactorText(p.nSteelLevel[kBeamMaterial]));
  BaseItem(f, "", RenfangConcreteFactorText(p.nBetonLevel[kBeamMaterial]));
  std::fputs("\n", f);
}

// Starts with the same 14 items as the Chinese list and then gives strengths through FykOf and
// ConcreteStrength where the other list gives grades and fy. It ends at item 19, without the
// importance, seismic and civil-defence factors. The definition index must be valid here too.
void CDiliangTxtEU::WriteDiliangBaseInfoEU(const RunContext& run, FILE* f, const CDiliang& beam) {
  const CCalPara& p = run.para;
  Heading(f, "一、基本信息");
  CommonBaseItems(run, f, beam, *run.model.m_aDiliangDef.GetAt(beam.m_nDef));
  BaseItem(f, "15. 混凝土抗压强度(N/mm2)", "fck=" + ReportNumberAsTyped(p.ConcreteStrength(kBeamMaterial), 1));
  BaseItem(f, "16. 主筋强度(N/mm2)", ReportFormat("fyk=%.0f", static_cast<double>(FykOf(run, p.nSteelLevel[kBeamMaterial]))));
  BaseItem(f, "17. 箍筋强度(N/mm2)", ReportFormat("fyvk=%.0f", static_cast<double>(FykOf(run, p.nGJLevel[kBeamMaterial]))));
  BaseItem(f, "18. 内力计算截面数", "SEC_NL=9");
  BaseItem(f, "19. 配筋计算截面数", "SEC_PJ=9");
  std::fputs("\n", f);
}

void CDiliangTxt::WriteDiliangLoadCombAppendix(const RunContext& run, FILE* f) { DiliangAppendixImpl(run, f, false); }

// Lists the load combinations for both languages; en switches the heading, the column titles and
// the type names. The combination texts come from the model and are printed as they are.
void DiliangAppendixImpl(const RunContext& run, FILE* f, bool en) {
  Heading(f, en ? "Attachment: List of Load Combination" : "附: 荷载组合表");
  if (en)
    ReportPrintf(f, "  %-10s%-20s%-52s\n", "No.", "Type", "Combination");
  else
    ReportPrintf(f, "  %-10s%-20s%-52s\n", "编号", "类型", "组合项");
  Row(f, BoxBorder());
  const CResultArray& list = run.model.m_aCombResult;
  // The list is walked once per type, so the output is grouped as quasi-permanent, standard, basic
  // while keeping the list order inside a group. Results of types 1, 2, 3 in that order are
  // printed 3, 2, 1. A result with another type value matches no pass and is left out.
  for (int kind : {3, 2, 1}) {
    const char* name = en ? (kind == 3 ? "Quasi-permanent combination" : kind == 2 ? "Standard combination" : "Basic combination")
                          : (kind == 3 ? "准永久组合" : kind == 2 ? "标准组合" : "基本组合");
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      const CResult* r = list[i];
      if (r == nullptr || r->nType != kind) continue;
      // The printed number is the combination's own number plus one and not a running count,
      // because the tables refer to it. The minus in "%-2d" puts the filling blank behind the
      // digit: 5 becomes "(5 )" and 12 becomes "(12)".
      ReportPrintf(f, "  %-10s%-20s%-52s\n", ReportFormat("(%-2d)", r->nNumber + 1).c_str(), name,
                   ReportText(r->strName).c_str());
    }
  }
}

// ---- Sections, forces, flanges ----

void CDiliangTxt::WriteDiliangSectLegend(FILE* f) {
  // The symbols explained here are the row labels of DiliangSectTableImpl, including FB and YY,
  // which appear when web and flange are reinforced separately. A label changed there has to be
  // changed here as well.
  Box(f, {nullptr, "*  以下输出地基梁 8 等分面上的配筋设计信息",
          "*  每个截面包含4项设计信息：抗正(负)弯矩设计、抗剪设计、受剪截面限制条件",
          "*  I,J --- 代表梁左、右端截面，当梁端有柱时，取柱边缘处的断面", "*  1,2,3,4,5,6,7 --- 代表梁中部从左到右7个等分截面",
          "*  -M,+M --- 负、正弯矩设计值(kN*m)", "*  Top Asu,Btm Asd --- 截面上、下部位的配筋面积(mm*mm)",
          "*  FB,YY ---- 腹板、翼缘标识符", "*  Rsv(%) --- 配箍率(按Asv/bs计算，b为截面宽度，s为箍筋间距)",
          "*  Vmax,T --- 剪力设计值及其对应扭矩(地基梁按纯剪设计，不考虑扭矩，T=0)", "*  Asv --- 箍筋面积(mm*mm)",
          "*  Vmax --- 截面最大抗剪承载力(kN)", nullptr});
}

void CDiliangTxt::WriteDiliangSectTable(const RunContext& run, FILE* f, const CDiliang& beam) { DiliangSectTableImpl(run, f, beam, false); }

// Prints the section table for both languages in four blocks: top reinforcement, bottom
// reinforcement, links, and the shear limit. The labels are symbols common to the languages, so en
// affects just the V and Vmax rows of the last block. The beam must have a valid definition.
void DiliangSectTableImpl(const RunContext& run, FILE* f, const CDiliang& beam, bool en) {
  const CDiliangDef& def = *run.model.m_aDiliangDef.GetAt(beam.m_nDef);
  // Cells go through SectOf, so a section that was not created prints default values and the row
  // keeps its nine columns.
  const auto s = [&](int i) -> const CDiliangSect& { return SectOf(beam, i); };
  Row(f, kSectHeader);
  SectRow(f, "-M(kN*m)", [&](int i) { return F0(s(i).m_fMTop); });
  SectRow(f, "LoadComb", [&](int i) { return CombNo(s(i).m_nCombTop); });
  SectRow(f, "Top Asu", [&](int i) { return F0(s(i).GetAsu()); });
  SectRow(f, "Rs(%)", [&](int i) { return F2(s(i).GetRsu() * 100.0); });
  SectRow(f, "Rs>Rs,max", [&](int i) { return YesNo(s(i).GetRsu() > 0.04f); });
  Row(f, BoxBorder());
  SectRow(f, "+M(kN*m)", [&](int i) { return F0(s(i).m_fMBtm); });
  SectRow(f, "LoadComb", [&](int i) { return CombNo(s(i).m_nCombBtm); });
  // Separate rows for web (FB) and flange (YY) need both the project setting and a flange wider
  // than the web. Otherwise the bottom steel is one figure for the whole section. The moment and
  // its combination above are common to both forms.
  if (run.para.IsTBeamRebarByPart() != 0 && IsInvertedT(def)) {
    double as[2][9], rs[2][9];
    // Both calls fill nine entries per part, index 0 for the web and index 1 for the flange, and
    // the rows below rely on this order. They are made once before the rows, since the lambdas are
    // run again for each section.
    beam.GetSectAsWithMin(run.model, as[0], as[1]);
    beam.GetSectRatio(run.model, rs[0], rs[1]);
    SectRow(f, "FB Btm Asd", [&](int i) { return F0(as[0][i]); });
    SectRow(f, "YY Btm Asd", [&](int i) { return F0(as[1][i]); });
    SectRow(f, "FB Rs(%)", [&](int i) { return F2(rs[0][i] * 100.0); });
    SectRow(f, "YY Rs(%)", [&](int i) { return F2(rs[1][i] * 100.0); });
    // One YES covers both parts. The ratios are double, so the limit must be the double 0.04:
    // compared with 0.04f, which is about 0.0399999991, a ratio of exactly 4 % would already count
    // as exceeded.
    SectRow(f, "Rs>Rs,max", [&](int i) { return YesNo(rs[0][i] > 0.04 || rs[1][i] > 0.04); });
  } else {
    SectRow(f, "Btm Asd", [&](int i) { return F0(s(i).GetAsd()); });
    SectRow(f, "Rs(%)", [&](int i) { return F2(s(i).GetRsd() * 100.0); });
    SectRow(f, "Rs>Rs,max", [&](int i) { return YesNo(s(i).GetRsd() > 0.04f); });
  }
  Row(f, BoxBorder());
  // This shear comes from the section's map and reads 0 when no entry was stored. It is a
  // different value from the one in the last block, which is printed from m_fExt1 with its own
  // combination.
  SectRow(f, "V(kN)", [&](int i) { return F0(KeyedValue(s(i), 4)); });
  SectRow(f, "LoadComb", [&](int i) { return CombNo(s(i).m_nCombV); });
  // Two link areas are stored per section and the larger one is shown. The ratio below picks its
  // maximum from the same two values, so both rows refer to the same area.
  SectRow(f, "Asv", [&](int i) { return F0(std::max(s(i).m_fAsv1, s(i).m_fAsv2)); });
  SectRow(f, "Rsv(%)", [&](int i) {
    const CDiliangSect& x = s(i);
    // Spacing and web width are divisors, so a value that is not positive is replaced by 1. The
    // width is that of the web, not of the flange. With Asv = 200, ss = 200 and b = 400 the row
    // shows 200 / 200 / 400 * 100 = 0.25.
    const double ss = x.m_fSs > 0.0f ? x.m_fSs : 1.0, b = def.m_nB > 0 ? def.m_nB : 1.0;
    return F2(std::max(x.m_fAsv1 / ss, x.m_fAsv2 / ss) / b * 100.0);
  });
  Row(f, BoxBorder());
  SectRow(f, "LoadComb", [&](int i) { return CombNo(s(i).m_nExt1); });
  SectRow(f, en ? "V" : "V(kN)", [&](int i) { return F0(s(i).m_fExt1); });
  SectRow(f, en ? "Vmax" : "Vmax(kN)", [&](int i) { return F0(s(i).m_fExt2); });
  // The answer does not come from comparing the two rows above. It is read from m_fV, where a
  // magnitude beyond 99998 marks a section that fails the limit, so that marking has to be kept
  // wherever m_fV is set.
  SectRow(f, "V>Vmax", [&](int i) { return YesNo(std::fabs(s(i).m_fV) > 99998.0f); });
  std::fputs("\n", f);
}

void CDiliangTxt::WriteDiliangForceLegend(FILE* f) {
  Box(f, {nullptr, "*  以下输出地基梁 8 等分面上的弯矩和剪力", "*  M-i(i=I，1，2，...，7，J): 梁从左到右 8 等分截面上的弯矩",
          "*  V-i(i=I，1，2，...，7，J): 梁从左到右 8 等分截面上的剪力", "*  Nmax : 梁从左到右 8 等分截面上的轴力最大值",
          "*  Tmax : 梁从左到右 8 等分截面上的扭矩最大值", nullptr});
}

void CDiliangTxt::WriteDiliangForceTable(const RunContext& run, FILE* f, CDiliang& beam) { DiliangForceTableImpl(run, f, beam, false); }

// Prints two rows for each basic combination, moments above and shears below, for the nine
// sections. Both headings are printed first so that the pairs below can be read against them.
void DiliangForceTableImpl(const RunContext& run, FILE* f, CDiliang& beam, bool en) {
  Row(f, en ? "Comb       M-I     M-1     M-2     M-3     M-4     M-5     M-6     M-7     M-J    Nmax"
            : "组合号     M-I     M-1     M-2     M-3     M-4     M-5     M-6     M-7     M-J    Nmax");
  Row(f, "           V-I     V-1     V-2     V-3     V-4     V-5     V-6     V-7     V-J    Tmax");
  const CArray<int, int> combs = run.combs.BasicCombs;
  for (INT_PTR k = 0; k < combs.GetSize(); ++k) {
    const int c = combs[k];
    // The result of a combination exists only between MakeCombResult and DeleteCombResult, and r
    // points into it. The values must be turned into text inside this span, and just one
    // combination is held at a time however long the list is.
    beam.MakeCombResult(run.model, c);
    const CDiliangResult* r = beam.GetResult(run.model, c, 1);
    // A listed combination without a result has no rows.
    if (r != nullptr) {
      // The combination number opens the moment row. The shear row gets a blank field of the same
      // width, so its values stand exactly under the moments.
      std::string m = ReportFormat("%-6s", CombNo(c).c_str()), v = ReportFormat("%-6s", "");
      for (int i = 0; i < 9; ++i) {
        m += ReportFormat("%8s", F0(r->m_dM[i]).c_str());
        v += ReportFormat("%8s", F0(r->m_dV[i]).c_str());
      }
      // The Nmax and Tmax columns are filled with a literal 0: no axial force or torsion is read
      // from the result. This agrees with the section legend, which states that the beams are
      // designed for pure shear with T = 0.
      Row(f, m + ReportFormat("%8s", "0"));
      Row(f, v + ReportFormat("%8s", "0"));
    }
    // The deletion stands outside the null test, so it pairs with MakeCombResult even for a
    // combination that gave no result.
    beam.DeleteCombResult(c);
  }
  std::fputs("\n", f);
}

// Prints nothing for a beam without flange sections, under the same condition as
// WriteDiliangFlangeTable. The first part of the box gives the Chinese code basis, the second part
// the symbols of the table.
void CDiliangTxt::WriteDiliangFlangeLegend(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  Box(f, {nullptr, "*  依据规范: 建筑地基基础设计规范GB50007-2011第8.2.12条", "*  计算公式: As = M / (0.9 * fy * h0)",
          "*  依据混凝土结构设计规范11.1.6条规定，地震组合下正截面受弯承载力除以0.75", nullptr,
          "*  以下输出倒T形地基梁翼缘悬挑板的配筋设计信息(按8等分截面输出)", "*  +M - 正弯矩设计值(kN*m/m)",
          "*  LoadComb - 控制组合", "*  Btm Asd - 每延米的配筋面积(mm*mm/m)，按计算和构造要求取大后的结果",
          "*  Rs - 配筋率", "*  Rs,max - 最大配筋率，取4%", nullptr});
}

// Carries the symbol part without the Chinese code clauses. The ACI book in Chinese uses this
// version as well, so a remark that holds for EC2 alone does not belong here.
void CDiliangTxtEU::WriteDiliangFlangeLegendEU(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  Box(f, {nullptr, "*  以下输出倒T形地基梁翼缘悬挑板的配筋设计信息(按8等分截面输出)", "*  +M - 正弯矩设计值(kN*m/m)",
          "*  LoadComb - 控制组合", "*  Btm Asd - 每延米的配筋面积(mm*mm/m)，按计算和构造要求取大后的结果",
          "*  Rs - 配筋率", "*  Rs,max - 最大配筋率，取4%", nullptr});
}

// Shows the flange reinforcement per metre at the nine sections. The table has no words that need
// translating, so the Chinese and English books of the three editions share it.
void CDiliangTxt::WriteDiliangFlangeTable(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  float moment[9], area[9], ratio[9];
  int comb[9];
  // One call delivers the four rows, and it is relied on to fill nine entries in each array, since
  // they are not set beforehand.
  beam.GetSectSummary(moment, comb, area, ratio);
  Row(f, kSectHeader);
  SectRow(f, "+M(kN*m)", [&](int i) { return F0(moment[i]); });
  SectRow(f, "LoadComb", [&](int i) { return CombNo(comb[i]); });
  SectRow(f, "Btm Asd", [&](int i) { return F0(area[i]); });
  SectRow(f, "Rs(%)", [&](int i) { return F2(ratio[i] * 100.0); });
  // The ratios are float here, so the limit is 0.04f: a stored ratio of exactly 4 % equals it and
  // answers NO.
  SectRow(f, "Rs>Rs,max", [&](int i) { return YesNo(ratio[i] > 0.04f); });
  std::fputs("\n", f);
}

// Shown under the same condition as its table. The h0, A0 and ft explained here are the three
// values that WriteDiliangFlangeShearTable prints on one line above the rows.
void CDiliangTxt::WriteDiliangFlangeShearLegend(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  Box(f, {nullptr, "*  依据规范: 建筑地基基础设计规范GB50007-2011第8.2.9条", "*  验算公式: Vs <= 0.7 * βhs * ft * A0",
          "*            βhs = (800/h0) ^ 1/4", "*  依据混凝土结构设计规范11.1.6条规定，地震组合下斜截面受弯承载力除以0.85",
          nullptr, "*  以下输出倒T形地基梁翼缘悬挑板的受剪验算结果", "*  V - 剪力设计值(kN/m)", "*  LoadComb - 控制组合",
          "*  h0 - 截面有效高度(mm)", "*  A0 - 有效截面面积(mm*mm)，A0 = L * h0，式中L为单位长度1m",
          "*  ft - 混凝土抗拉强度设计值(MPa)", nullptr});
}

namespace {

// Prints the shear rows shared by the Chinese and EC2 tables. vFormat must hold exactly one
// floating-point conversion; the callers use it to choose one decimal or none. With depths set, a
// row with the effective depth of each section is added.
void FlangeShearRows(FILE* f, const CDiliang& beam, const char* vFormat, bool depths = false) {
  float shear[9], ratio[9];
  int comb[9];
  // In spite of its name the call supplies three things: the shear, the governing combination and
  // the factor R/S. The check itself was done earlier, and here its outcome is just printed.
  beam.GetSectCombNo(shear, comb, ratio);
  Row(f, kSectHeader);
  SectRow(f, "V(kN/m)", [&](int i) { return ReportFormat(vFormat, static_cast<double>(shear[i])); });
  SectRow(f, "LoadComb", [&](int i) { return CombNo(comb[i]); });
  // The depth is read from the section itself, where it can differ from one section to the next.
  // Callers ask for this row when they have no single depth to print above the table.
  if (depths) SectRow(f, "d", [&](int i) { return F0(SectOf(beam, i).m_fFlg9); });
  SectRow(f, "R/S", [&](int i) { return F2(ratio[i]); });
  std::fputs("\n", f);
}

}  // namespace

// Prints h0, A0 and ft on one line and then the rows. The switch en changes just the punctuation
// of that line, so the English book can use the same method.
void CDiliangTxt::WriteDiliangFlangeShearTable(const RunContext& run, FILE* f, const CDiliang& beam, bool en) {
  if (!HasFlangeSections(run, beam)) return;
  const CCalPara& p = run.para;
  const CDiliangDef& def = *BeamTxtDef(run, beam);
  // The effective depth is the flange thickness m_nHf1 less the cover and another 10 mm. With 400
  // thick and 40 cover it is 400 - 50 = 350, and A0 for a strip 1 m wide is 350 * 1000 = 350000
  // mm2.
  const double h0 = def.m_nHf1 - static_cast<float>(p.nBHC[kBeamMaterial] + 10);
  Row(f, ReportFormat(en ? "h0=%.0f (mm), A0=%.0f (mm*mm), ft=%.2f (MPa)" : "h0=%.0f (mm)，A0=%.0f (mm*mm)，ft=%.2f (MPa)", h0, h0 * 1000.0,
                      static_cast<double>(GetConcreteFt(p.nBetonLevel[kBeamMaterial]))));
  std::fputs("\n", f);
  FlangeShearRows(f, beam, "%.1f");
}

// Explains the EC2 formula in the terms of its table: d, k, ρ1 and fck are the values printed
// above the rows. The cap of 2 on k quoted here is applied in WriteDiliangFlangeShearTableEU.
void CDiliangTxtEU::WriteDiliangFlangeShearLegendEU(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  Box(f, {nullptr, "*  以下输出倒T形地基梁翼缘受剪验算结果", "*  依据规范: EC2 第6.2.2(1)条",
          "*  验算公式: VEd1/(B*d) <= max(vEd,c1,vmin)", "*  VEd1:    距离腹板边缘h0处的剪力设计值(kN)",
          "*  B:       计算宽度，取1.0米", "*  d:       有效高度(mm)", "*  vEd,c1:  抗剪承载力设计值(MPa)，按下式计算",
          "*           vEd,c1 = CRd,c*k*pow(100*ρ1*fck,1/3)", "*  vmin:    抗剪承载力最小值，按下式计算",
          "*           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)", "*  fck:     混凝土抗压强度标准值(MPa)",
          "*  ρ1:     与剪切面垂直方向的配筋率", "*  CRd,c:   计算系数，=0.18/γc，γc取1.5",
          "*  k:       计算系数，k = min(1+sqrt(200/d),2)", nullptr, "*  其他符号含义如下",
          "*  Comb:    最大剪力对应的组合号", "*  R/S:     受剪安全系数，小于1.0时不满足要求", nullptr});
}

// Recomputes d, k and ρ1 for display so the reader can follow the formula of the legend, while V
// and R/S are taken from the beam. If the check changes the way it takes these values, the lines
// here have to follow.
void CDiliangTxtEU::WriteDiliangFlangeShearTableEU(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  const CCalPara& p = run.para;
  const CDiliangDef& def = *BeamTxtDef(run, beam);
  // The section at d of the root from the web face, with the flange's own depth there (as checked).
  const double c = p.nBHC[kBeamMaterial] + 10.0;
  // The ratio is not shown below 0.0015: a flange with 0.0012 prints ρ1=0.15%, one with 0.0030
  // prints 0.30%.
  const double rho = std::max(0.0015, beam.GetMaxFlangeRatio());
  // With m_nEc equal to 0 one depth stands for the whole flange and is printed with k above the
  // table. Otherwise the depth is given per section in its own row, and the line above keeps just
  // the values that do not depend on it.
  if (def.m_nEc == 0) {
    // The check section lies m_nHf1 - c from the web face, and d is the flange thickness there
    // less c. With m_nHf1 = 400 and c = 50 that is 350 from the web; if the flange is 300 thick
    // there, d is 250. The maximum with 0 covers a flange that is thinner than c at that point.
    const double d = std::max(0.0, def.GetFlangeThick(std::fabs(def.m_nHf1 - c)) - c);
    // For d = 250, k is 1 + sqrt(200 / 250) = 1.89; for d = 100 it would be 2.41 and is held at 2.
    // A depth of 0 gets the cap directly, because the quotient cannot be formed.
    const double k = d > 0.0 ? std::min(1.0 + std::sqrt(200.0 / d), 2.0) : 2.0;
    Row(f, ReportFormat("d=%.0f (mm)，fck=%.1f (MPa)，k=%.2f，ρ1=%.2f%%", d, p.ConcreteStrength(kBeamMaterial), k,
                        rho * 100.0));
  } else {
    Row(f, ReportFormat("fck=%.1f (MPa)，ρ1=%.2f%%", p.ConcreteStrength(kBeamMaterial), rho * 100.0));
  }
  std::fputs("\n", f);
  FlangeShearRows(f, beam, "%.0f", def.m_nEc != 0);
}

// ---- Local compression, bearing, settlement ----

void CDiliangTxt::WriteDiliangCompressLegend(FILE* f) {
  // The limits 1.0 and 1.6 in this text are the ones DiliangCompressVerdict applies with its
  // half-digit tolerance. If one of them moves, the function, the English verdicts in
  // DiliangCompressTableImpl and both legends move together.
  Box(f, {nullptr, "*  依据规范:  混凝土结构设计规范GB50010-2010第6.6.1条", "*  验算公式:  Fl <= 1.35 * βc * βl * fc * Aln",
          "*  依据规范:  混凝土结构设计规范GB50010-2010附录D.5.1", "*  验算公式:  Fl <= ω * βl * fcc * Al ( ω=1.0, fcc=0.85*fc )",
          "*  依据混凝土结构设计规范11.1.6条规定，地震组合下局部受压承载力不调整",
          "*  依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整",
          "*  构件编号: Z-*表示柱，墙对地基梁局压未计算", "*  Comb:      最不利组合号", "*  Fl:        局部压力设计值(kN)",
          "*  fc:        混凝土轴心抗压强度设计值(MPa)",
          "*  βc:       混凝土强度影响系数，小于C50时取1.0，大于C80时取0.8，之间线性插值",
          "*  βl:       混凝土局部受压时的强度提高系数", "*  Al:        混凝土局部受压面积(mm*mm)，Aln=Al，Aln为净面积",
          "*  Ab:        局部受压的计算底面积(mm*mm)", "*  R/S:       局压安全系数，按 (1.35 * βc * βl * fc * Aln) / Fl 计算",
          "*             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等",
          "*             1.0<=R/S<1.6时需配间接钢筋", "*             R/S>=1.6表示按素混凝土验算就可以满足规范要求", nullptr});
}

// Needs the run because one line quotes the αcc of the project; the rest of the box is fixed text.
void CDiliangTxtEU::WriteDiliangCompressLegendEU(const RunContext& run, FILE* f) {
  // αcc as the check takes it: the project's value.
  const double acc = run.para.EuroConcreteCoef;
  // The formatted line is kept in a local string because the box receives just its pointer. A
  // temporary inside the list of another statement would be gone before the text is written.
  const std::string alphaCc = ReportFormat("*  αcc: 计算系数，取%.2f", acc);
  Box(f, {nullptr, "*  以下输出地基梁局部受压验算结果", "*  依据规范:  EC2 第6.7(2)条", "*  验算公式:  Nl <= FRdu",
          "*             FRdu = Ac0*fcd*sqrt(Ac1/Ac0) <= 3*fcd*Ac0", "*             fcd = αcc*fck/γc",
          "*  Nl:   压力设计值(kN)", "*  Ac0:  上面荷载承担的面积(mm*mm)",
          "*  Ac1:  下面投影出的面积，直到有一边遇到边缘或者投影到基础底面(mm*mm)",
          "*  fcd:  混凝土轴心抗压强度设计值(MPa)", "*  fck:  混凝土抗压强度标准值(MPa)", alphaCc.c_str(),
          "*  γc:  材料分项系数，取1.5", nullptr, "*  其他符号含义如下", "*  Comb: 最大压力对应的组合号",
          "*  R/S:  局部受压安全系数，小于1.0时不满足要求",
          "*  当独立基础的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0", nullptr});
}

void CDiliangTxt::WriteDiliangCompressTable(const RunContext& run, FILE* f, const CDiliang& beam) { DiliangCompressTableImpl(run, f, beam, false); }

namespace {

// A column on foundation beams whose grid node carries this beam.
bool IsColumnOnThisBeam(const RunContext& run, const CCompressMember& c, const CDiliang& beam) {
  // Two questions are asked: whether the member is a column on foundation beams at all, and
  // whether it stands on this beam, identified by its zero-based index. Other compression members
  // are left out of the table.
  return c.IsColumnOnDiliang(run.model) != 0 && c.IsOnDiliang(run.model, beam.m_nIndex) != 0;
}

// The local-compression table of the columns on the beam: each column's check is computed into the
// workspace, and row makes its line from the column and the workspace. The header, the rows, the reason
// of each column with nothing to check (in English with en) and an empty line; nothing when no column
// stands on the beam.
void WriteColumnCompressTable(const RunContext& run, FILE* f, const CDiliang& beam, const std::string& header, bool en,
                              const std::function<std::string(CCompressMember&, CCompressWorkspace&)>& row) {
  const CBaseModel* m = &run.model;
  // Leaves before the workspace is set up when the model has no compression members.
  if (m->m_aCompressMember.GetSize() == 0) return;
  CompressWorkspaceOwner owner;
  CCompressWorkspace& ws = owner.ws;
  // Rows and notes are collected first and written afterwards. This way the header can be dropped
  // when no column matches, and the notes stand together below the table and not between its rows.
  std::vector<std::string> rows, notes;
  for (INT_PTR i = 0; i < m->m_aCompressMember.GetSize(); ++i) {
    CCompressMember* c = m->m_aCompressMember[i];
    if (c == nullptr || !IsColumnOnThisBeam(run, *c, beam)) continue;
    // One workspace serves the columns in turn, so it is cleared before each check. Without this,
    // values that the next check does not set would be carried over from the previous column.
    ResetCompressWorkspace(ws);
    c->CalcuCompress_ColumnOnBeam(CompressInput{run.model, run.combs, ws});
    const CCompressWorkspace& w = ws;
    // The row must be built right after the calculation, while the workspace still holds this
    // column's figures. It is passed as writable because the Chinese and ACI row makers store the
    // fc they print in it.
    rows.push_back(row(*c, ws));
    // The same test is made by the row makers, which print a dash for the factor. The note gives
    // the reason under the same Z name, so dash and note can be matched.
    if (CompressNotRequired(w.dGovFl, w.dRatio))
      notes.push_back(CompressNotRequiredNote(ReportFormat("Z-%d", c->m_aColumn[0] + 1), en));
  }
  // A beam without columns gets neither a header nor an empty line; just the legend above remains.
  if (rows.empty()) return;
  Row(f, header);
  for (const std::string& r : rows) Row(f, r);
  for (const std::string& n : notes) Row(f, "  " + n);
  std::fputs("\n", f);
}

// Names the member after its first column, counted from 1. The member must hold at least one
// column, which the filter on columns standing on beams has already established for the rows made
// here.
std::string ColumnName(const CCompressMember& c) { return ReportFormat("Z-%d", c.m_aColumn[0] + 1); }

// The number field is two wide, so "( 5)" and "(12)" take the same space in the narrow column.
std::string GovComb(const CCompressWorkspace& w) { return ReportFormat("(%2d)", w.nGovComb + 1); }

}  // namespace

// Row maker for the check under the Chinese codes in both languages. The header uses the same
// format string as the rows, so changing a field width keeps them together.
void DiliangCompressTableImpl(const RunContext& run, FILE* f, const CDiliang& beam, bool en) {
  const int grade = run.para.nBetonLevel[kBeamMaterial];
  const char* format = "%-8s%-6s%-8s%-8s%-8s%-8s%-12s%-12s%-8s%-12s";
  const std::string header = ReportFormat(format, en ? "Member" : "柱编号", "Comb", "Fl", "fc", "βc", "βl", "Al", "Ab",
                                          "R/S", en ? "Result" : "验算结果");
  WriteColumnCompressTable(run, f, beam, header, en, [&](CCompressMember& c, CCompressWorkspace& w) {
    // The fc shown is the design value for the grade set for foundation beams, looked up again
    // here from the grade. It is put into the workspace before the row is built.
    w.dFc = GetConcreteFc(grade);
    // Decided before the verdict and applied last, so "not required" replaces whatever the factor
    // alone would say. The factor is then shown as a dash and cannot be taken for a real safety
    // margin.
    const bool none = CompressNotRequired(w.dGovFl, w.dRatio);
    const char* verdict = DiliangCompressVerdict(w.dRatio);
    // The English words use the same limits as DiliangCompressVerdict, written out a second time.
    // A change to the limits has to be made in both places.
    if (en)
      verdict = w.dRatio < 0.995   ? "NO"
                : w.dRatio < 1.595 ? "With indirect reinforcement"
                                   : "Without indirect reinforcement";
    if (none) verdict = en ? "Not required" : "不需验算";
    return ReportFormat(format, ColumnName(c).c_str(), GovComb(w).c_str(), F1(w.dGovFl).c_str(), F1(w.dFc).c_str(),
                        F2(w.dBetaC).c_str(), F2(w.dBetaL).c_str(), F0(w.dAl).c_str(), F0(w.dAb).c_str(),
                        none ? "-" : F2(w.dRatio).c_str(), verdict);
  });
}

// The EC2 check of the columns on the beam: the areas and fcd = αcc·fck/γc the check used.
void DiliangCompressTableEU(const RunContext& run, FILE* f, const CDiliang& beam) {
  const char* format = "%-8s%-6s%-10s%-12s%-12s%-8s%-8s%-12s";
  const std::string header = ReportFormat(format, "柱编号", "Comb", "Nl", "Ac0", "Ac1", "fcd", "R/S", "验算结果");
  // The row maker prints dFc as the check left it in the workspace, while the Chinese version
  // overwrites it with its own fc. There are two verdicts and no middle level for indirect
  // reinforcement; the limit 0.995 again lets a factor printed as 1.00 pass.
  WriteColumnCompressTable(run, f, beam, header, false, [&](CCompressMember& c, CCompressWorkspace& w) {
    const bool none = CompressNotRequired(w.dGovFl, w.dRatio);
    return ReportFormat(format, ColumnName(c).c_str(), GovComb(w).c_str(), F1(w.dGovFl).c_str(), F0(w.dAl).c_str(),
                        F0(w.dAb).c_str(), F2(w.dFc).c_str(), none ? "-" : F2(w.dRatio).c_str(),
                        none               ? "不需验算"
                        : w.dRatio < 0.995 ? "不满足"
                                           : "满足");
  });
}

// Builds the legend from the standard chosen in istander, so the quoted clauses, the formula and
// the name of the capacity fit the project. The symbol names must agree with the header that
// DiliangBearingTableImpl picks for the same value.
void CDiliangTxt::WriteDiliangBearingLegend(const RunContext& run, FILE* f) {
  const int m = run.para.istander;
  // The value is used as an index into two tables of six entries below, so anything outside 0 to 5
  // has to leave here. An empty line then takes the place of the box.
  if (m < 0 || m > 5) {
    std::fputs("\n", f);
    return;
  }
  // Values 2 and 3 stand for the Shanghai code, whose capacity is called fd; the others use fa.
  // The same pair is tested again for the table header.
  const bool fd = m == 2 || m == 3;
  const char* basis = fd ? "*  依据规范: 上海市工程建设规范DGJ08-11-2010第5.2.1条"
                      : m == 4 ? "*  依据规范: 北京地区建筑地基基础勘察设计规范DBJ01-501-2009第7.3.1条"
                               : "*  依据规范: 建筑地基基础设计规范GB50007-2011第5.2.1条";
  const char* check = fd ? "*  验算公式: 非地震组合，pk,avg <= fd，pk,max <= 1.2*fd"
                         : "*  验算公式: 非地震组合，pk,avg <= fa，pk,max <= 1.2*fa";
  const char* quake = m == 2   ? "*            地震组合，  pk,avg <= fd*ξa，pk,max <= 1.2fd*ξa"
                      : m == 3 ? "*            地震组合，  pk,avg <= fd*ξa，pk,max <= 1.2*fd*ξa"
                               : "*            地震组合，  pk,avg <= fa*ξa，pk,max <= 1.2*fa*ξa";
  // Both tables are indexed by istander and run in parallel: entry 3 here names clause 5.2.3 and
  // entry 3 of kFormula holds the formula of that clause. A new standard needs an entry in both, a
  // wider range test, and the same in the English legend.
  static const char* const kBy[] = {"*  地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.4条确定",
                                    "*  地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.5条确定",
                                    "*  地基承载力特征值依据上海市工程建设规范DGJ08-11-2010第5.2.2条确定",
                                    "*  地基承载力特征值依据上海市工程建设规范DGJ08-11-2010第5.2.3条确定",
                                    "*  地基承载力特征值依据DBJ01-501-2009第7.3.7条确定",
                                    "*  地基承载力特征值依据建筑地基基础设计规范GB50007-2011第5.2.4条确定"};
  static const char* const kFormula[] = {"*  计算公式: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)",
                                         "*  计算公式: fa = Mb*γ*b + Md*γm*d + Mc*Ck", "*  计算公式: fd = fk / γR",
                                         "*  计算公式: fd = 0.5*ψ*Nr*ξγ*γ*b + ψ*Nc*ξc*cd + Nq*ξq*γ0*d",
                                         "*  计算公式: fa = fka + ηb*γ*(b-3) + ηd*γ0*(d-1.5)",
                                         "*  计算公式: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)"};
  Box(f, {nullptr, basis, "*            建筑抗震设计规范GB50011-2010第4.2.3条，第4.2.4条", check, quake, kBy[m], kFormula[m],
          "*  十字形、T形、L形交叉时，考虑重叠面积：",
          "*      按 pk,avg / (A'/A) 验算平均基底压力，按 pk,max / (A'/A) 验算最大基底压力",
          "*      A'为考虑重叠的有效底面积，A为不考虑重叠的底面积", nullptr,
          "*  以下输出地基梁 8 等分截面下的基底压力(kPa)，适用于弹性地基梁基础", "*  pk,avg:   基底压力平均值(kPa)",
          "*  pk,max:   基底压力最大值(kPa)", "*  pk,min:   基底压力最小值(kPa)",
          fd ? "*  fd:       修正后的地基承载力(kPa)" : "*  fa:       修正后的地基承载力(kPa)",
          fd ? "*  fdE:      调整后的地基抗震承载力(kPa)" : "*  faE:      调整后的地基抗震承载力(kPa)",
          "*  AVG:      按平均基底压力验算是否满足", "*  MAX:      按最大基底压力验算是否满足",
          "*  +RM:      面外弯矩、剪力引起的基底压力增加量(kPa)(验算pk,max>1.2*fa时考虑)", "*  E:        地震组合标记",
          nullptr});
}

// States what sets the EC2 book apart: the uncorrected fak is used for seismic and non-seismic
// combinations alike. The table below it is the common one, so the text also explains that the
// column headed fa(faE) shows fak.
void CDiliangTxtEU::WriteDiliangBearingLegendEU(FILE* f) {
  Box(f, {nullptr, "*  验算公式: pk,avg / (A'/A) <= fak，(pk,max + RM) / (A'/A) <= 1.2*fak",
          "*            非地震组合与地震组合均取fak，不作深宽修正及抗震调整",
          "*            地震组合取标准地震组合，无标准地震组合时取基本地震组合",
          "*      A'为考虑重叠的有效底面积，A为不考虑重叠的底面积", nullptr,
          "*  以下输出地基梁 8 等分截面下的基底压力(kPa)", "*  pk,avg:   基底压力平均值(kPa)",
          "*  pk,max:   基底压力最大值(kPa)", "*  fak:      地基承载力特征值(kPa)，fa(faE)列均输出fak",
          "*  AVG:      按平均基底压力验算是否满足", "*  MAX:      按最大基底压力验算是否满足",
          "*  +RM:      面外弯矩、剪力引起的基底压力增加量(kPa)", "*  E:        地震组合标记", nullptr});
}

// Says in English what WriteDiliangBearingLegendEU says in Chinese. The two texts describe one
// table and need to be changed together.
void CDiliangTxtEU::WriteDiliangBearingLegendEU_EN(FILE* f) {
  Box(f, {nullptr, "*  Formula: pk,avg / (A'/A) <= fak, (pk,max + RM) / (A'/A) <= 1.2*fak",
          "*           fak for non-seismic and seismic combinations alike, unmodified",
          "*           Seismic: standard seismic combinations, else basic seismic ones",
          "*      A' consider the overlap area, A does not consider the overlap area", nullptr,
          "*  Following  outputs are base pressure on the 8 sub-face of base beam(kPa)",
          "*  pk,avg:   Average value of base pressure(kPa)", "*  pk,max:   Maximum value of base pressure(kPa)",
          "*  fak:      Characteristic bearing capacity(kPa), printed as fa(faE)",
          "*  AVG:      Average value of base pressure checking", "*  MAX:      Maximum value of base pressure checking",
          "*  +RM:      Base pressure caused by external bending moment and shear force(kPa)",
          "*  E:        Seismic combination mark", nullptr});
}

void CDiliangTxt::WriteDiliangBearingTable(const RunContext& run, FILE* f, CDiliang& beam) { DiliangBearingTableImpl(run, f, beam, false); }

// Prints the base pressures at the nine sections with the two verdicts, first for the non-seismic
// and then for the seismic combinations. The Chinese, English and EC2 books share it. Section
// pressures are printed as calculated; the overlap ratio enters the verdicts but not the printed
// figures.
void DiliangBearingTableImpl(const RunContext& run, FILE* f, CDiliang& beam, bool en) {
  // The ratio is a divisor in both checks, so a value that is practically zero is replaced by 1,
  // which means no overlap. The line below prints the stored ratio itself and not this
  // replacement.
  const double a = beam.m_dAreaRatio > 1e-6 ? beam.m_dAreaRatio : 1.0;
  Row(f, ReportFormat("%-30s", ReportFormat(en ? "Consider the overlap area, A'/A = %.0f%%" : "考虑底面积重叠，A'/A = %.0f%%",
                                            beam.m_dAreaRatio * 100.0)
                                   .c_str()));
  std::fputs("\n", f);
  const int m = run.para.istander;
  if (en)
    Row(f, m == 2 || m == 3
               ? "Comb       -I-     -1-     -2-     -3-     -4-     -5-     -6-     -7-     -J-     +RM   fd(fdE)     AVG     MAX"
               : "Comb NO.     -I-     -1-     -2-     -3-     -4-     -5-     -6-     -7-     -J-     +RM   fa(faE)     AVG     MAX");
  else
    Row(f, m == 2 || m == 3
               ? "组合号     -I-     -1-     -2-     -3-     -4-     -5-     -6-     -7-     -J-     +RM   fd(fdE)     AVG     MAX"
               : "组合号     -I-     -1-     -2-     -3-     -4-     -5-     -6-     -7-     -J-     +RM   fa(faE)     AVG     MAX");
  const char* ok = en ? "OK" : "满足";
  const char* no = en ? "NO" : "不满足";
  const CCombKindLists& lists = run.combs;
  const CArray<int, int> plain = lists.StandNonSeismicCombs, quake = DiliangSeismicBearingCombs(lists);
  // A beam without a capacity record gets 0 for both values. Its rows are still printed, and a
  // positive pressure then fails the check.
  const double fa = beam.m_pDijiCap != nullptr ? beam.m_pDijiCap->fa : 0.0;
  const double faE = beam.m_pDijiCap != nullptr ? beam.m_pDijiCap->faE : 0.0;
  // The first pass takes the non-seismic list with fa, the second the seismic list with faE and an
  // E in front of the number. List, mark and capacity depend on the same variable, so they cannot
  // get out of step.
  for (int seismic = 0; seismic < 2; ++seismic) {
    const CArray<int, int>& list = seismic != 0 ? quake : plain;
    for (INT_PTR k = 0; k < list.GetSize(); ++k) {
      const int c = list[k];
      // The combination result is created for this row and deleted at the end of the pass, as in
      // the force table. The deletion also runs when there was no result to print.
      beam.MakeCombResult(run.model, c);
      const CDiliangResult* r = beam.GetResult(run.model, c, 1);
      if (r != nullptr) {
        std::string row = ReportFormat("  %6s", ReportFormat(seismic != 0 ? "E(%d)" : "(%d)", c + 1).c_str());
        for (int i = 0; i < 9; ++i) row += ReportFormat("%8s", F1(r->m_dP[i]).c_str());
        // The larger of the two edge pressures is shown as +RM. It is added to the maximum
        // pressure alone; the check of the average ignores it.
        const double rm = std::max(r->m_dEdgeP1, r->m_dEdgeP2), fv = seismic != 0 ? faE : fa;
        row += ReportFormat("%8s", F1(rm).c_str()) + ReportFormat("%10s", F1(fv).c_str());
        double pmax = 0.0, pmin = 0.0, pmean = 0.0;
        r->GetMaxMinValue(pmax, pmin, pmean);
        // With fa = 150, a mean of 110 and A'/A = 0.8, 110 / 0.8 = 137.5 stays below 150 and
        // passes. Dividing by the ratio makes the check stricter, since the overlapping area
        // counts once.
        row += ReportFormat("%8s", fv >= pmean / a ? ok : no);
        // The maximum may reach 1.2 times the capacity, but with the edge pressure included. For
        // fa = 150, pmax = 140, RM = 20 and A'/A = 0.8 it is 160 / 0.8 = 200 against 180, which
        // fails although the average passes.
        row += ReportFormat("%8s", 1.2 * fv >= (pmax + rm) / a ? ok : no);
        // The row was started with its own two blanks, so it is written directly; Row would indent
        // it a second time.
        ReportPrintf(f, "%s\n", row.c_str());
      }
      beam.DeleteCombResult(c);
    }
  }
  std::fputs("\n", f);
}

// The figures come from the same table as in the Chinese book, and just the legend is specific to
// EC2. A change to the shared table therefore has to keep WriteDiliangBearingLegendEU true.
void CDiliangTxtEU::WriteDiliangBearingTableEU(const RunContext& run, FILE* f, CDiliang& beam) { WriteDiliangBearingTable(run, f, beam); }

void CDiliangTxt::WriteDiliangSettleLegend(FILE* f) {
  Box(f, {nullptr, "*  依据规范: 建筑地基基础设计规范(GB50007-2011)第5.3.5条", "*  地基梁中心处的沉降按修正的分层总和法计算(s = ψ * ∑s)",
          "*  该计算书适用于无桩的弹性地基梁基础", nullptr, "*  以下输出沉降计算结果",
          "*  ψ:  沉降经验系数(取参数对话框中输入的值，输入1.0时按地基规范第5.3.5条计算)", "*  ΔZ: 计算土层的厚度(m)",
          "*  P0:  沿梁长的平均基底附加压力(kPa)", "*  E':  压缩模量当量(MPa)", "*  Zn:  压缩深度(m)",
          "*  ∑s: 分层压缩量之和(mm)", "*  s:   地基最终变形量(mm)", nullptr});
}

void CDiliangTxtEU::WriteSettleLegendEU(FILE* f) {
  Box(f, {nullptr, "*  以下输出独立基础中心处的沉降，按修正的分层总和法计算(s = ψ * ∑s)",
          "*  ψ:  沉降经验系数(取参数对话框中输入的值)", "*  ΔZ: 计算土层的厚度(m)", "*  P0:  基底附加压力(kPa)",
          "*  E':  压缩模量当量(MPa)", "*  Zn:  压缩深度(m)", "*  ∑s: 分层压缩量之和(mm)", "*  s:   地基最终变形量(mm)",
          nullptr});
}

void CDiliangTxt::WriteDiliangSettleSection(const RunContext& run, FILE* f, CDiliang& beam) { DiliangSettleSectionImpl(run, f, beam, false); }

// Runs the settlement calculation and prints its input pressures, the layer table and the totals,
// in either language. The calculation takes place here and not beforehand, so the method needs
// soil data and a beam that may be modified.
void DiliangSettleSectionImpl(const RunContext& run, FILE* f, CDiliang& beam, bool en) {
  // The function is asked just for its answer here: 0 means that there is no soil data. The
  // message is then written below in the language of the book, and the chapter ends without a
  // calculation.
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) {
    Row(f, en ? "No geological data, do not calculate the settlement!" : "未输入地质资料，不计算沉降!");
    std::fputs("\n", f);
    return;
  }
  DiliangSettleRecord rec;
  // The beam's settlement reads no slab model.
  beam.CalcuSettle(RunContextOf(run.model, nullptr, run.combs, run.quasiComb, run.soil), rec, nullptr);
  // The index -1 means that there is no quasi-permanent combination. The chapter then ends here,
  // because its first figure is the pressure under that combination.
  const int q = run.quasiComb;
  if (q == -1) return;
  beam.MakeCombResult(run.model, q);
  double p = 0.0;
  // The third output of GetMaxMinValue is the mean, so p receives the average pressure and the
  // other two are dropped. Without a result p stays 0. The pointer is confined to this block
  // because the result is deleted right after it.
  if (const CDiliangResult* r = beam.GetResult(run.model, q, 1)) {
    double pmax = 0.0, pmin = 0.0;
    r->GetMaxMinValue(pmax, pmin, p);
  }
  beam.DeleteCombResult(q);
  // Takes the label in both languages and picks one. The English labels are longer and get a field
  // of 50 against 30 for the Chinese ones; the value text is the same in both.
  const auto item = [f, en](const char* label, const char* labelEn, const std::string& value) {
    ReportPrintf(f, en ? "  %-50s%-20s\n" : "  %-30s%-20s\n", en ? labelEn : label, value.c_str());
  };
  item("准永久组合基底压力(kPa)", "Pressure(kPa)", ReportFormat("P=%.1f", p));
  item("基底上土自重压力(kPa)", "Removed soil weight(kPa)",
       ReportFormat("Pc=%.1f", CalcuSoilOverburden(run.model.m_pCalPara, run.soil, beam.m_dBotElevat, &beam.m_pt)));
  // P0 is asked from the beam and is not formed here from the P and Pc printed above, so a reader
  // who subtracts those two need not arrive at exactly this figure.
  item("基底附加压力(kPa)", "Additional pressure(kPa)", ReportFormat("P0=%.1f", beam.GetMaxFeaBeamPara(run.model)));
  item("沉降经验系数", "Settlement experience coefficient", ReportFormat("ψ=%.3f", rec.psi));
  item("计算土层厚度(m)", "Calculation thickness of soil layer(m)", ReportFormat("ΔZ=%.1f", rec.dz));
  std::fputs("\n", f);
  Row(f, en ? "Layer No.  Compression modulus(MPa)  Layer Thickness of Soil(m)    Additional pressure(kPa)  Compression "
              "Value(mm)"
            : "压缩层序号  压缩模量(MPa)  土层厚度(m)    附加应力(kPa)  压缩量(mm)");
  // The record keeps its layers in parallel arrays, and rec.n says how many entries are filled.
  // With n = 0 the table consists of its header and the totals.
  for (int i = 0; i < rec.n; ++i)
    Row(f, ReportFormat("%-12s%-15s%-15s%-15s%-10s", ReportFormat("(%d)", i + 1).c_str(), F2(rec.Es[i]).c_str(),
                        F2(rec.h[i]).c_str(), F1(rec.sigz[i]).c_str(), ReportFormat("%.4f", rec.ds[i]).c_str()));
  // The empty first field moves the totals to the right so that they stand roughly below their
  // columns: E' under the moduli, Zn under the thicknesses and ∑s under the compressions. The
  // final s follows on its own line.
  Row(f, ReportFormat("%-9s%-15s%-29s%-14s", "", ReportFormat("E'=%.2f", rec.EsEq).c_str(),
                      ReportFormat("Zn=%.2f", rec.Zn).c_str(), ReportFormat("∑s=%.4f", rec.sumS).c_str()));
  Row(f, ReportFormat("%-55s%-12s", "", ReportFormat("s=%.4f", rec.s).c_str()));
  std::fputs("\n", f);
}

// ---- English report under the Chinese codes ----

namespace {

// Lines written as given (they carry their own closing "*"), then an empty line.
void RawBox(FILE* f, std::initializer_list<const char*> lines) {
  // Unlike Box it neither measures nor pads, so the closing asterisk of each line has to be placed
  // by hand in the string. This allows boxes wider than the 82 columns to which BoxLines is tied.
  for (const char* l : lines) Row(f, l);
  std::fputs("\n", f);
}

}  // namespace

// Writes the English book under the Chinese codes, with the same chapter order as the Chinese
// one-beam book. Legends are written anew in English, while most tables come from the shared
// functions with their English switch on, so the figures are the same in both languages.
void CDiliangTxt_EN::WriteDiliangReport_EN(const RunContext& run, CDiliang& beam) {
  if (BeamTxtDef(run, beam) == nullptr) {
    SayNoDef(beam);
    return;
  }
  CString name;
  // The English name differs from the one BeamFileName gives, so the Chinese and the English book
  // of a beam can exist side by side.
  name.Format(L"QEL-F Base Beam %d.out", beam.m_nIndex + 1);
  CReportFile file;
  if (!file.Open(name)) return;
  FILE* f = file;
  // A Chinese writer is used for the two flange tables. The reinforcement table consists of
  // symbols and numbers and needs no switch; the shear table gets true so that its line of values
  // is in English.
  CDiliangTxt cn;
  WriteDiliangTitle_EN(f);
  WriteDiliangBaseInfo_EN(run, f, beam);
  Heading(f, "2 Checking Bending Moment in Normal Section and Checking Shear Force in Oblique Section ");
  WriteDiliangSectLegend_EN(f);
  WriteDiliangSectTable_EN(run, f, beam);
  WriteDiliangForceLegend_EN(f);
  WriteDiliangForceTable_EN(run, f, beam);
  WriteDiliangFlangeLegend_EN(run, f, beam);
  cn.WriteDiliangFlangeTable(run, f, beam);
  WriteDiliangFlangeShearLegend_EN(run, f, beam);
  cn.WriteDiliangFlangeShearTable(run, f, beam, true);
  Heading(f, "3 Local Compression Checking");
  WriteDiliangCompressLegend_EN(f);
  WriteDiliangCompressTable_EN(run, f, beam);
  Heading(f, "4  Foundation Bearing Capacity Checking");
  WriteDiliangBearingLegend_EN(run, f);
  WriteDiliangBearingTable_EN(run, f, beam);
  Heading(f, "5 Settlement Calculation");
  WriteDiliangSettleLegend_EN(f);
  WriteDiliangSettleSection_EN(run, f, beam);
  WriteDiliangLoadCombAppendix_EN(run, f);
  file.CloseAndShow();
}

void CDiliangTxt_EN::WriteDiliangTitle_EN(FILE* f) {
  std::string title = "*" + std::string(31, ' ') + "qel-F Base Beam Information";
  // The text after the opening asterisk ends in column 59, so 82 - 1 - 59 = 22 blanks are added
  // before the closing one. The title must stay within 81 columns, because a negative count would
  // turn into a huge number in the cast.
  title.append(static_cast<std::size_t>(kReportBoxWidth - 1 - DisplayWidth(title)), ' ');
  WriteHeaderBox(f, title + "*");
  WriteReportTimeCN(f);
}

// Prints the same 22 items as the two Chinese functions CommonBaseItems and WriteDiliangBaseInfo,
// but from a list of its own. An item added or renumbered there has to be added here too. The
// definition index must be valid on entry.
void CDiliangTxt_EN::WriteDiliangBaseInfo_EN(const RunContext& run, FILE* f, const CDiliang& beam) {
  const CCalPara& p = run.para;
  const CDiliangDef& def = *run.model.m_aDiliangDef.GetAt(beam.m_nDef);
  // English labels need a wider field than the 30 of BaseItem, hence a separate helper with 50.
  const auto item = [f](const char* label, const std::string& value) {
    ReportPrintf(f, "  %-50s%-30s\n", label, value.c_str());
  };
  Heading(f, "1 Basic Information");
  item("1. No.", ReportFormat("DL-%d", beam.m_nIndex + 1));
  item("2. Left Node No.", ReportFormat("I=%d", beam.m_nBg + 1));
  item("3. Right Node No.", ReportFormat("J=%d", beam.m_nEd + 1));
  item("4. Member Material Information", "Concrete");
  item("5. Mark of two ends constraint", "Rigid both side");
  item("6. Member Property Information", "Base beam");
  item("7. Length (m)", F2(beam.GetAxisLength() * 0.001));
  item("   Calculation Length (m)", F2(beam.GetDesignLength(run.model) * 0.001));
  item("8. Bottom Elevation (m)", ReportFormat("%.3f", beam.m_dBotElevat));
  item("9. Overburden weight (kPa)", ReportFormat("%.1f(From top calculation)", beam.GetSoilG(run.model)));
  item("10. Self weight(kN/m)", F1(beam.m_dSelfWeight));
  const bool t = def.m_nB < def.m_nBf;
  item("11. Type of section ", t ? "Inverted T shape" : "Rectangle");
  item("12. Section size(mm)", t ? ReportFormat("b,h,bb,h1,h2,ec = %d,%d,%d,%d,%d,%d", def.m_nB, def.m_nH, def.m_nBf,
                                                def.m_nHf1, def.m_nHf2, def.m_nEc)
                                 : ReportFormat("b*h=%d*%d", def.m_nB, def.m_nH));
  item("13. Cover Thickness (mm)", ReportFormat("Cov=%d", p.nBHC[kBeamMaterial]));
  item("14. Link bar space (mm)", ReportFormat("ss=%.0f", static_cast<double>(p.m_nFBeamSteelSpace)));
  item("15. Strength grade of concrete", ReportFormat("RC=%d", p.nBetonLevel[kBeamMaterial]));
  item("16. Strength of main reinforcement(N/mm2)",
       ReportFormat("fy=%.0f", static_cast<double>(FyOf(run, p.nSteelLevel[kBeamMaterial]))));
  item("17. Strength of link bar reinforcement (N/mm2)",
       ReportFormat("fyv=%.0f", static_cast<double>(FyOf(run, p.nGJLevel[kBeamMaterial]))));
  item("18. Section of Internal Force Calculation", "SEC_NL=9");
  item("19. Section of Reinforcement Calculation", "SEC_PJ=9");
  item("20. Coefficient of structural importance", F2(p.Safety));
  // GB 50010-2010 11.1.6 and GB 50038-2005 4.2.3, as the Chinese book lists them.
  for (const auto& [label, value] : GbFactorItemsEn(21, 22, p.nSteelLevel[kBeamMaterial], p.nBetonLevel[kBeamMaterial], true))
    item(label.c_str(), value);
  std::fputs("\n", f);
}

// The ACI book in English prints this legend as well, by inheritance. The wording therefore has to
// stay free of clauses that belong to one code.
void CDiliangTxt_EN::WriteDiliangSectLegend_EN(FILE* f) {
  RawBox(f, {"*--------------------------------------------------------------------------------*",
             "*  Following  outputs are reinforcement on the 8 sub-face of base beam           *",
             "*  Information of each section                                                   *",
             "*  I,J --- Section                                                               *",
             "*  1,2,3,4,5,6,7 --- It is 7 sub-face of base beam middle                        *",
             "*  -M,+M --- Bending moment(kN*m)                                                *",
             "*  Top Asu,Btm Asd --- Reinforcement area in top and bottom (mm*mm)              *",
             "*  FB,YY ---- represent web and flange for inverted T-shape beam                 *",
             "*  Rsv(%) --- Reinforcement Ratio                                                *",
             "*  Vmax,T --- Design value shear force corresponding torsion                     *",
             "*  Asv --- Link bar area (mm*mm)                                                 *",
             "*  Rsv(%) --- Link bar ratio                                                     *",
             "*  Vmax --- Maximum shear capacity of section(kN)                                *",
             "*--------------------------------------------------------------------------------*"});
}

void CDiliangTxt_EN::WriteDiliangSectTable_EN(const RunContext& run, FILE* f, const CDiliang& beam) { DiliangSectTableImpl(run, f, beam, true); }

// Also used by the ACI book in English. The lines are wider than 82 columns, which is why they are
// written through RawBox.
void CDiliangTxt_EN::WriteDiliangForceLegend_EN(FILE* f) {
  RawBox(f, {"*-------------------------------------------------------------------------------------------*",
             "*  Following  outputs are bending moment and shear force on the 8 sub-face of base beam     *",
             "*  M-i(i=I, 1, 2, ..., 7, J): 8 sub-face of beam bending moment from left to right          *",
             "*  V-i(i=I, 1, 2, ..., 7, J): 8 sub-face of beam shear force from left to right             *",
             "*  Nmax : Maximum axial force from 8 sub-face of beam                                       *",
             "*  Tmax : Maximum torsion from 8 sub-face of beam                                           *",
             "*-------------------------------------------------------------------------------------------*"});
}

void CDiliangTxt_EN::WriteDiliangForceTable_EN(const RunContext& run, FILE* f, CDiliang& beam) { DiliangForceTableImpl(run, f, beam, true); }

// Appears under the same condition as the table that follows it. The ACI class has its own version
// without the Chinese code lines at the top.
void CDiliangTxt_EN::WriteDiliangFlangeLegend_EN(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  Box(f, {nullptr, "*  Code: According to China code GB50007-2011, 8.2.12.", "*  Formula: As = M / (0.9 * fy * h0)",
          "*  GB50010-2010 11.1.6: seismic bending capacity divided by 0.75", nullptr,
          "*  Reinforcement of cantilevered plate of inverted T-shaped foundation beam flange",
          "*  +M - Bending moment(kN*m/m)", "*  LoadComb - Load combination",
          "*  Btm Asd - Reinforcement area by meter (mm*mm/m)", "*  Rs - Reinforcement ratio",
          "*  Rs,max - Maximum reinforcement ratio is 4%", nullptr});
}

// Explains the values that the shared shear table prints with its English switch on. The formula
// lines correspond to those of WriteDiliangFlangeShearLegend and should be changed with them.
void CDiliangTxt_EN::WriteDiliangFlangeShearLegend_EN(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  Box(f, {nullptr, "*  Code: According to China code GB50007-2011, 8.2.9.", "*  Formula: Vs <= 0.7 * βhs * ft * A0",
          "*            βhs = (800/h0) ^ 1/4", "*  GB50010-2010 11.1.6: seismic shear capacity divided by 0.85", nullptr,
          "*  Checking shear of cantilevered plate of inverted T-shaped foundation beam flange",
          "*  V - Shear force design value (kN/m)", "*  LoadComb - Load Combination",
          "*  h0 - Effective height of section(mm)", "*  A0 - Effective area of section(mm*mm)",
          "*  ft - Design Value of Tensile Strength of Concrete (MPa)", nullptr});
}

void CDiliangTxt_EN::WriteDiliangCompressLegend_EN(FILE* f) {
  Box(f, {nullptr, "*  Code:  According to China code GB50010-2010, 6.6.1.", "*  Formula:  Fl <= 1.35 * βc * βl * fc * Aln",
          "*  Code:  According to China code GB50010-2010, appendix D.5.1",
          "*  Formula:  Fl <= ω * βl * fcc * Al ( ω=1.0, fcc=0.85*fc )", "*  GB50010-2010 11.1.6: seismic local compression capacity not adjusted",
          "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence", "*  No.: Z-* means column. W-* means wall. P-* means pile.",
          "*  Comb:      The most unfavorable combination number", "*  Fl:        Local pressure design value(kN)",
          "*  fc:        Design Value of Axial Compressive Strength of Concrete(MPa)",
          "*  βc:        Concrete strength influence coefficient",
          "*  βl:   Strength - increasing coefficient of concrete under local compression",
          "*  Al:        Area of localized compression of concrete(mm*mm)",
          "*  Ab:        Calculated bottom area of local compression(mm*mm)", "*  R/S:       Local pressure safety factor",
          "*             Modify the model when R/S<1.0", "*             Increased indirect reinforcement when 1.0<R/S<1.6",
          "*             It is save when R/S>1.6", nullptr});
}

void CDiliangTxt_EN::WriteDiliangCompressTable_EN(const RunContext& run, FILE* f, const CDiliang& beam) { DiliangCompressTableImpl(run, f, beam, true); }

// Assembles the English legend at run time, because the number of lines varies: one standard has
// no separate clause line. As in the Chinese version, istander selects the code, the formula and
// the symbol names.
void CDiliangTxt_EN::WriteDiliangBearingLegend_EN(const RunContext& run, FILE* f) {
  const int m = run.para.istander;
  // Four tables of six entries are indexed with this value below, so values outside 0 to 5 leave
  // with just an empty line.
  if (m < 0 || m > 5) {
    std::fputs("\n", f);
    return;
  }
  const bool fd = m == 2 || m == 3;
  static const char* const kCode[] = {"*  Code: According to China code GB50007-2011, 5.2.1",
                                      "*   Code: According to China code GB50007-2011, 5.2.1",
                                      "*  Code: According to Shanghai code DGJ08-11-2010, 5.2.1",
                                      "*  Code: According to Shanghai code DGJ08-11-2010, 5.2.1",
                                      "*  Code: According to Beijing code DBJ01-501-2009, 7.3.1",
                                      "*  Code: According to China code GB50007-2011, 5.2.1"};
  // The null in entry 1 means that this standard has no such line. It does not mean a rule line
  // here, which is why it is filtered out before the list reaches BoxLines.
  static const char* const kBy[] = {"*  According to China code GB50007-2011, 5.2.4", nullptr,
                                    "*  According to Shanghai code DGJ08-11-2010, 5.2.2",
                                    "*  According to Shanghai code DGJ08-11-2010, 5.2.3",
                                    "*   According to Beijing code DBJ01-501-2009, 7.3.7",
                                    "*  According to China code GB50007-2011, 5.2.4"};
  static const char* const kFormula[] = {"*  Formula: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)",
                                         "*  Formula: fa = Mb*γ*b + Md*γm*d + Mc*Ck", "*  Formula: fd = fk / γR",
                                         "*  Formula: fd = 0.5*ψ*Nr*ξγ*γ*b + ψ*Nc*ξc*cd + Nq*ξq*γ0*d",
                                         "*  Formula: fa = fka + ηb*γ*(b-3) + ηd*γ0*(d-1.5)",
                                         "*  Formula: fa = fak + ηb*γ*(b-3) + ηd*γm*(d-0.5)"};
  static const char* const kOverlap[] = {"*      pk,avg / (A'/A) , pk,max / (A'/A)", "*      pk,avg / (A'/A), pk,max / (A'/A)",
                                         "*      pk,avg / (A'/A) , pk,max / (A'/A)", "*     pk,avg / (A'/A) , pk,max / (A'/A)",
                                         "*      pk,avg / (A'/A) , pk,max / (A'/A)", "*      pk,avg / (A'/A) , pk,max / (A'/A)"};
  const char* area = m == 0 || m == 5 ? "*      A' consider the overlap area, A does not consider the overlap area"
                     : m == 3         ? "*     A' consider the overlap area, A does not consider the overlap area"
                                      : "*      A' consider the overlap area, A does not consider the overlap area";
  // Standard 1 has a blank before the unit in the three pressure lines. The variants here differ
  // in spacing and not in content.
  const bool spaced = m == 1;
  std::vector<const char*> lines = {
      nullptr, kCode[m], "*            China code GB50011-2010,4.2.3",
      fd ? "*  Formula: Non-seismic combination, pk,avg <= fd, pk,max <= 1.2*fd"
         : "*  Formula: Non-seismic combination, pk,avg <= fa, pk,max <= 1.2*fa",
      m == 2   ? "*            Seismic combination,  pk,avg <= fd*ξa, pk,max <= 1.2fd*ξa"
      : m == 3 ? "*            Seismic combination,  pk,avg <= fd*ξa, pk,max <= 1.2*fd*ξa"
               : "*            Seismic combination,  pk,avg <= fa*ξa, pk,max <= 1.2*fa*ξa"};
  // Without this test the null of standard 1 would be added to the list, and BoxLines would draw a
  // rule in the middle of the formula part.
  if (kBy[m] != nullptr) lines.push_back(kBy[m]);
  // The nulls are cast because the loop deduces one element type from the braced list. A bare
  // nullptr has a type of its own beside the const char* texts, and the deduction would fail to
  // compile. These two nulls are meant as rules: one before the symbols and one to close the box.
  for (const char* l :
       {kFormula[m], "*  Consider the overlap area: ", kOverlap[m], area, static_cast<const char*>(nullptr),
        "*  Following  outputs are base pressure on the 8 sub-face of base beam(kPa), ",
        spaced ? "*  pk,avg:   Average value of base pressure (kPa)" : "*  pk,avg:   Average value of base pressure(kPa)",
        spaced ? "*  pk,max:   Maximum value of base pressure (kPa)" : "*  pk,max:   Maximum value of base pressure(kPa)",
        spaced ? "*  pk,min:   Minimum value of base pressure (kPa)" : "*  pk,min:   Minimum value of base pressure(kPa)",
        fd ? "*  fd:       Modified bearing capacity of foundation(kPa)" : "*  fa:       Modified bearing capacity of foundation(kPa)",
        m == 0 || m == 5 ? "*  faE:      Modified  seismic bearing capacity of foundation(kPa)"
        : fd             ? "*  fdE:      Modified seismic bearing capacity of foundation(kPa)"
                         : "*  faE:      Modified seismic bearing capacity of foundation(kPa)",
        "*  AVG:      Average value of base pressure checking", "*  MAX:      Maximum value of base pressure checking",
        m == 3 || m == 4 ? "*  +RM:      Base pressure caused by external bending moment and shear force (kPa)"
                         : "*  +RM:      Base pressure caused by external bending moment and shear force(kPa)",
        "*  E:        Seismic combination mark", static_cast<const char*>(nullptr)})
    lines.push_back(l);
  BoxLines(f, lines);
}

void CDiliangTxt_EN::WriteDiliangBearingTable_EN(const RunContext& run, FILE* f, CDiliang& beam) { DiliangBearingTableImpl(run, f, beam, true); }

void CDiliangTxt_EN::WriteDiliangSettleLegend_EN(FILE* f) {
  Box(f, {nullptr, "*  Code: China code--GB50007-2011, 5.3.5",
          "*  Modified layered summation method in centre of base beam (s = ψ * ∑s)",
          "*  Applicable to the foundation of elastic foundation without piles", nullptr,
          "*  Following  outputs are settlement result", "*  ψ:  Settlement experience coefficient",
          "*  ΔZ: Soil Thickness(m)", "*  P0:  Additional pressure(kPa)", "*  E':  Compression modulus equivalent (MPa)",
          "*  Zn:  Compression depth(m)", "*  ∑s: The sum of the hierarchical compression(mm)",
          "*  s:   Final deformation of foundation(mm)", nullptr});
}

void CDiliangTxt_EN::WriteDiliangSettleSection_EN(const RunContext& run, FILE* f, CDiliang& beam) { DiliangSettleSectionImpl(run, f, beam, true); }

void CDiliangTxt_EN::WriteDiliangLoadCombAppendix_EN(const RunContext& run, FILE* f) { DiliangAppendixImpl(run, f, true); }

// ---- ACI 318M-14 edition ----

namespace {

// The beam's combination label "(  n)", "W(  n)" or "E(  n)".
std::string BeamCombLabel(const RunContext& run, int comb) {
  const CLoadCombArray& a = run.model.m_aLoadComb;
  // An index outside the list or an empty slot gets a plain label without a W or E mark. Index 4
  // gives "(  5)", the same width as the number part of the other labels.
  if (comb < 0 || comb >= a.GetSize() || a[comb] == nullptr) return ReportFormat("(%3d)", comb + 1);
  CStringA label;
  a[comb]->GetNumLabel(label);
  // The label is copied into a std::string before the local CStringA goes out of scope.
  return std::string(static_cast<const char*>(label));
}

// ξa applies to a combination with wind alone or earthquake alone among wind, earthquake and live load.
double AciBearingCapacity(const RunContext& run, int comb, double fa) {
  const CLoadCombArray& a = run.model.m_aLoadComb;
  if (comb < 0 || comb >= a.GetSize() || a[comb] == nullptr) return fa;
  // With a capacity of 200 and a factor of 1.33, a combination with wind alone is checked against
  // 266, one with vertical loads against 200. A combination that cannot be found was already given
  // the unmodified value above.
  return a[comb]->IsSingleLateral() != 0 ? run.para.UsSoilCapModify * fa : fa;
}

// One list serves both languages of the ACI book, so each item is stated once with its two labels.
// The definition index must be valid, as for the other lists. It ends at item 19, as the EC2 list
// does.
void AciBaseItems(const RunContext& run, FILE* f, const CDiliang& beam, bool en) {
  const CCalPara& p = run.para;
  const CDiliangDef& def = *run.model.m_aDiliangDef.GetAt(beam.m_nDef);
  const auto item = [f, en](const char* cn, const char* english, const std::string& value) {
    ReportPrintf(f, en ? "  %-50s%-30s\n" : "  %-30s%-30s\n", en ? english : cn, value.c_str());
  };
  const bool t = def.m_nB < def.m_nBf;
  item("1. 编号", "1. No.", ReportFormat("DL-%d", beam.m_nIndex + 1));
  item("2. 左节点号", "2. Left Node No.", ReportFormat("I=%d", beam.m_nBg + 1));
  item("3. 右节点号", "3. Right Node No.", ReportFormat("J=%d", beam.m_nEd + 1));
  item("4. 构件材料信息", "4. Member Material Information", en ? "Concrete" : "混凝土");
  item("5. 构件两端约束标志", "5. Mark of two ends constraint", en ? "Rigid both side" : "两端刚接");
  item("6. 构件属性信息", "6. Member Property Information", en ? "Base beam" : "地基梁");
  item("7. 长度(m)", "7. Length (m)", F2(beam.GetAxisLength() * 0.001));
  item("   计算长度(m)", "   Calculation Length (m)", F2(beam.GetDesignLength(run.model) * 0.001));
  item("8. 底标高(m)", "8. Bottom Elevation (m)", ReportFormat("%.3f", beam.m_dBotElevat));
  item("9. 覆土重(kPa)", "9. Overburden weight (kPa)",
       ReportFormat(en ? "%.1f(From top calculation)" : "%.1f(自基础顶计算)", beam.GetSoilG(run.model)));
  item("10. 自重(kN/m)", "10. Self weight(kN/m)", F1(beam.m_dSelfWeight));
  item("11. 截面类型", "11. Type of section ", t ? (en ? "Inverted T shape" : "倒T形") : (en ? "Rectangle" : "矩形"));
  item("12. 截面尺寸(mm)", "12. Section size(mm)",
       t ? ReportFormat("b,h,bb,h1,h2,ec = %d,%d,%d,%d,%d,%d", def.m_nB, def.m_nH, def.m_nBf, def.m_nHf1, def.m_nHf2,
                        def.m_nEc)
         : ReportFormat("b*h=%d*%d", def.m_nB, def.m_nH));
  item("13. 保护层厚度(mm)", "13. Cover Thickness (mm)", ReportFormat("Cov=%d", p.nBHC[kBeamMaterial]));
  item("14. 箍筋间距(mm)", "14. Link bar space (mm)", ReportFormat("ss=%.0f", static_cast<double>(p.m_nFBeamSteelSpace)));
  item("15. 混凝土轴心抗压强度", "15. Strength grade of concrete",
       "fc'=" + ReportNumberAsTyped(p.ConcreteStrength(kBeamMaterial), 1));
  // The steel strengths come from FykOf and not from the FyOf used in the lists for the Chinese
  // codes, although the labels fy and fyv are the same. The same grade can therefore show a
  // different number in the two books.
  item("16. 主筋强度(N/mm2)", "16. Strength of main reinforcement(N/mm2)",
       ReportFormat("fy=%.0f", static_cast<double>(FykOf(run, p.nSteelLevel[kBeamMaterial]))));
  item("17. 箍筋强度(N/mm2)", "17. Strength of link bar reinforcement (N/mm2)",
       ReportFormat("fyv=%.0f", static_cast<double>(FykOf(run, p.nGJLevel[kBeamMaterial]))));
  item("18. 内力计算截面数", "18. Section of Internal Force Calculation", "SEC_NL=9");
  item("19. 配筋计算截面数", "19. Section of Reinforcement Calculation", "SEC_PJ=9");
  std::fputs("\n", f);
}

// Row maker for the ACI check of the columns, for both languages. The calculation, the filter and
// the notes come from WriteColumnCompressTable; here the columns of the table and the verdict are
// decided.
void AciCompressTable(const RunContext& run, FILE* f, const CDiliang& beam, bool en) {
  const double fc = run.para.ConcreteStrength(kBeamMaterial);
  // The first field is kept apart from the rest because the English title "Column No." needs 10
  // places where the Chinese one has 8. The remaining fields are the same in both languages.
  const char* first = en ? "%-10s" : "%-8s";
  const char* rest = "%6s%10s%8s%12s%12s%12s%8s%12s";
  const std::string header = ReportFormat(first, en ? "Column No." : "柱编号") +
                             ReportFormat(rest, "Comb", "Nl", "fc'", "Ag", "A1", "A2", "R/S", en ? "Result" : "验算结果");
  WriteColumnCompressTable(run, f, beam, header, en, [&](CCompressMember& c, CCompressWorkspace& w) {
    w.dFc = fc;
    // The limit of 1.0 is lowered by half a printed digit: 0.996 is shown as 1.00 and passes.
    const bool fails = w.dRatio < 0.995;
    const bool none = CompressNotRequired(w.dGovFl, w.dRatio);
    const char* verdict = none ? (en ? "Not required" : "不需验算")
                          : en ? (fails ? "NOT OK" : "OK")
                               : (fails ? "不满足" : "满足");
    // Ag and A1 are printed from the same value dAl, and A2 from dAb. The last field grows to 14
    // for "Not required", whose 12 characters would fill a field of 12 completely and touch the
    // factor before it.
    return ReportFormat(first, ColumnName(c).c_str()) +
           ReportFormat(none && en ? "%6s%10s%8s%12s%12s%12s%8s%14s" : rest, GovComb(w).c_str(), F1(w.dGovFl).c_str(),
                        F1(fc).c_str(), F0(w.dAl).c_str(), F0(w.dAl).c_str(), F0(w.dAb).c_str(),
                        none ? "-" : F2(w.dRatio).c_str(), verdict);
  });
}

// Prints one row per standard combination with a single verdict on the maximum pressure. Unlike
// the table for the Chinese codes it checks no average and allows no factor of 1.2; the allowance
// for wind or earthquake is already contained in the capacity.
void AciBearingTable(const RunContext& run, FILE* f, CDiliang& beam, bool en) {
  // The pressures are checked on the effective base area A' (A'/A the overlap ratio).
  const double a = beam.m_dAreaRatio > 1e-6 ? beam.m_dAreaRatio : 1.0;
  Row(f, ReportFormat("%-30s", ReportFormat(en ? "Consider overlapping, A'/A = %.0f%%" : "考虑底面积重叠，A'/A = %.0f%%",
                                            beam.m_dAreaRatio * 100.0)
                                   .c_str()));
  std::fputs("\n", f);
  Row(f, en ? "LoadComb   -I-     -1-     -2-     -3-     -4-     -5-     -6-     -7-     -J-     +RM   fak(ξa*fak)       MAX"
            : "组合号     -I-     -1-     -2-     -3-     -4-     -5-     -6-     -7-     -J-     +RM   fak(ξa*fak)       MAX");
  // Without a capacity record the capacity is 0, the modified value is 0 too, and a positive
  // pressure is reported as not satisfied.
  const double fa = beam.m_pDijiCap != nullptr ? beam.m_pDijiCap->fa : 0.0;
  const CArray<int, int> combs = run.combs.StandCombs;
  for (INT_PTR k = 0; k < combs.GetSize(); ++k) {
    const int c = combs[k];
    beam.MakeCombResult(run.model, c);
    // A listed combination without a result has no row.
    if (const CDiliangResult* r = beam.GetResult(run.model, c, 1)) {
      // The label comes from the load combination itself, with W or E in front where it applies.
      // This mark tells the reader why the capacity column can change from row to row.
      std::string row = ReportFormat("%6s", BeamCombLabel(run, c).c_str());
      for (int i = 0; i < 9; ++i) row += ReportFormat("%8s", F1(r->m_dP[i]).c_str());
      const double rm = std::max(r->m_dEdgeP1, r->m_dEdgeP2), cap = AciBearingCapacity(run, c, fa);
      double pmax = 0.0, pmin = 0.0, pmean = 0.0;
      r->GetMaxMinValue(pmax, pmin, pmean);
      // The edge pressure is added before the division by the overlap ratio. With pmax = 230, RM =
      // 10 and A'/A = 0.9 the value is 240 / 0.9 = 266.7, which just fails against a capacity of
      // 266. The comparison uses the unrounded numbers.
      const bool ok = cap >= (pmax + rm) / a;
      row += ReportFormat("%8s%15s%10s", F1(rm).c_str(), F1(cap).c_str(), ok ? (en ? "OK" : "满足") : (en ? "NOT OK" : "不满足"));
      Row(f, row);
    }
    // Releases the result made for this row, also when nothing was printed. The pointer r is out
    // of scope by then, and the label and pressures have already been written as text.
    beam.DeleteCombResult(c);
  }
  std::fputs("\n", f);
}

// Follows the same steps as DiliangSettleSectionImpl but calls the US calculation and uses other
// English labels. The two are separate copies, so a change to the layout or to the order of steps
// has to be made in both.
void AciSettleSection(const RunContext& run, FILE* f, CDiliang& beam, bool en) {
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) {
    Row(f, en ? "Settlement is not calculated without geological data input!" : "未输入地质资料，不计算沉降!");
    std::fputs("\n", f);
    return;
  }
  DiliangSettleRecord rec;
  beam.CalcuSettle_US(RunContextOf(run.model, nullptr, run.combs, run.quasiComb, run.soil), rec);
  const int q = run.quasiComb;
  // As in the other settlement chapter, -1 means that there is no quasi-permanent combination, and
  // nothing more is printed after the legend.
  if (q == -1) return;
  beam.MakeCombResult(run.model, q);
  double p = 0.0;
  if (const CDiliangResult* r = beam.GetResult(run.model, q, 1)) {
    double pmax = 0.0, pmin = 0.0;
    r->GetMaxMinValue(pmax, pmin, p);
  }
  beam.DeleteCombResult(q);
  // The width concerns the English labels alone, 30 for the first line and 45 for the others; the
  // Chinese labels get 30 regardless of it.
  const auto item = [f, en](int width, const char* label, const char* labelEn, const std::string& value) {
    const std::string head = !en ? ReportFormat("%-30s", label) : width == 30 ? ReportFormat("%-30s", labelEn)
                                                                                  : ReportFormat("%-45s", labelEn);
    Row(f, head + ReportFormat("%-20s", value.c_str()));
  };
  item(30, "准永久组合基底压力(kPa)", "Pressure(kPa)", ReportFormat("P=%.1f", p));
  item(45, "基底上土自重压力(kPa)", "Soil weight stress on the substrate(kPa)",
       ReportFormat("Pc=%.1f", CalcuSoilOverburden(run.model.m_pCalPara, run.soil, beam.m_dBotElevat, &beam.m_pt)));
  item(45, "基底附加压力(kPa)", "Substrate additional pressure(kPa)",
       ReportFormat("P0=%.1f", beam.GetMaxFeaBeamPara(run.model)));
  item(45, "沉降经验系数", "Settlement empirical coefficient", ReportFormat("ψ=%.3f", rec.psi));
  item(45, "计算土层厚度(m)", "Soil thickness for calculation(m)", ReportFormat("ΔZ=%.1f", rec.dz));
  std::fputs("\n", f);
  Row(f, en ? "Compresses Layer No.  Compressive Modulus(MPa)  Soil Thickness(m)    Additional Stress(kPa)  Compression "
              "Value(mm)"
            : "压缩层序号  压缩模量(MPa)  土层厚度(m)    附加应力(kPa)  压缩量(mm)");
  // The column widths are those of the other settlement table, so the totals below, with their
  // empty leading fields, stand in the same places here.
  for (int i = 0; i < rec.n; ++i)
    Row(f, ReportFormat("%-12s%-15s%-15s%-15s%-10s", ReportFormat("(%d)", i + 1).c_str(), F2(rec.Es[i]).c_str(),
                        F2(rec.h[i]).c_str(), F1(rec.sigz[i]).c_str(), ReportFormat("%.4f", rec.ds[i]).c_str()));
  Row(f, ReportFormat("%-9s%-15s%-29s%-14s", "", ReportFormat("E'=%.2f", rec.EsEq).c_str(),
                      ReportFormat("Zn=%.2f", rec.Zn).c_str(), ReportFormat("∑s=%.4f", rec.sumS).c_str()));
  Row(f, ReportFormat("%-55s%-12s", "", ReportFormat("s=%.4f", rec.s).c_str()));
  std::fputs("\n", f);
}

}  // namespace

// Writes the ACI book in Chinese. The parts that do not depend on the code are taken from another
// writer object, and the parts with ACI formulas are methods of this class. The definition test
// comes first here as well, because callers arrive without having made it.
void CDiliangTxtUS::WriteDiliangReportUS(const RunContext& run, CDiliang& beam) {
  if (BeamTxtDef(run, beam) == nullptr) {
    SayNoDef(beam);
    return;
  }
  CString name;
  CReportFile file;
  if (!file.Open(BeamFileName(beam, name))) return;
  FILE* f = file;
  WriteDiliangTitleUS(f);
  WriteDiliangBaseInfoUS(run, f, beam);
  Heading(f, "二、正截面受弯计算，斜截面受剪计算");
  // The EC2 writer is chosen over the plain Chinese one for its flange legend, which quotes no
  // Chinese code clauses. The section and force parts called through it are the common ones.
  CDiliangTxtEU cn;
  cn.WriteDiliangSectLegend(f);
  cn.WriteDiliangSectTable(run, f, beam);
  cn.WriteDiliangForceLegend(f);
  cn.WriteDiliangForceTable(run, f, beam);
  cn.WriteDiliangFlangeLegendEU(run, f, beam);
  cn.WriteDiliangFlangeTable(run, f, beam);
  WriteDiliangFlangeShearLegendUS(run, f, beam);
  WriteDiliangFlangeShearTableUS(run, f, beam);
  Heading(f, "三、局部受压验算");
  WriteDiliangCompressLegendUS(f);
  WriteDiliangCompressTableUS(run, f, beam);
  Heading(f, "四、地基承载力验算");
  WriteDiliangBearingLegendUS(f);
  WriteDiliangBearingTableUS(run, f, beam);
  Heading(f, "五、沉降计算");
  WriteDiliangSettleLegendUS(f);
  WriteDiliangSettleSectionUS(run, f, beam);
  cn.WriteDiliangLoadCombAppendix(run, f);
  file.CloseAndShow();
}

void CDiliangTxtUS::WriteDiliangTitleUS(FILE* f) {
  WriteHeaderBox(f, BeamTitleLine());
  WriteReportTimeUS(f);
}

void CDiliangTxtUS::WriteDiliangBaseInfoUS(const RunContext& run, FILE* f, const CDiliang& beam) {
  Heading(f, "一、基本信息");
  AciBaseItems(run, f, beam, false);
}

// Shown just for beams with flange sections. The factor 0.75 and the formula are stated for the
// reader, and the method computes nothing from them.
void CDiliangTxtUS::WriteDiliangFlangeShearLegendUS(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  Box(f, {nullptr, "*  以下输出距离腹板边缘d处的受剪验算结果", "*  依据规范: ACI318M-14第22.5.5.1条",
          "*  验算公式: VEd1/(B*d) <= φ*0.17*sqrt(fc')", "*  式中: φ为混凝土强度折减系数，受剪验算取0.75", nullptr,
          "*  以下输出倒T形地基梁翼缘悬挑板的受剪验算结果", "*  V:        剪力设计值(kN/m)", "*  LoadComb: 控制组合号",
          "*  d:        截面有效高度(mm)", "*  A0:       有效截面面积(mm*mm)，A0 = L * d，式中L为单位长度1m",
          "*  ft:       混凝土抗拉强度设计值(MPa)", nullptr});
}

// Prints the values behind the ACI shear check and then its rows; en switches the punctuation of
// the first line for the English book. The rows repeat the layout of FlangeShearRows, so the two
// should be kept alike.
void CDiliangTxtUS::WriteDiliangFlangeShearTableUS(const RunContext& run, FILE* f, const CDiliang& beam, bool en) {
  if (!HasFlangeSections(run, beam)) return;
  const CCalPara& p = run.para;
  const CDiliangDef& def = *BeamTxtDef(run, beam);
  const double c = p.nBHC[kBeamMaterial] + 10.0, fc = p.ConcreteStrength(kBeamMaterial);
  // As in the EC2 table, one depth is printed above the rows when m_nEc is 0, and a row of depths
  // is added below when it is not. The two tests in this method must stay opposite, or d would
  // appear twice or not at all.
  if (def.m_nEc == 0) {
    // ACI 318M-14 22.5.5.1: the flange is checked at d from the web face.
    const double d = std::max(0.0, def.GetFlangeThick(std::fabs(def.m_nHf1 - c)) - c);
    // A0 is d times a strip of 1000 mm. With m_nHf1 = 500 and c = 50 the check lies 450 from the
    // web; if the flange is 350 thick there, d is 300 and A0 is 300000 mm2.
    Row(f, ReportFormat(en ? "d=%.0f (mm), A0=%.0f (mm*mm), fc'=%.1f (MPa)" : "d=%.0f (mm)，A0=%.0f (mm*mm)，fc'=%.1f (MPa)", d, d * 1000.0, fc));
  } else {
    Row(f, ReportFormat("fc'=%.1f (MPa)", fc));
  }
  std::fputs("\n", f);
  float shear[9], ratio[9];
  int comb[9];
  beam.GetSectCombNo(shear, comb, ratio);
  Row(f, kSectHeader);
  SectRow(f, "V(kN/m)", [&](int i) { return F1(shear[i]); });
  SectRow(f, "LoadComb", [&](int i) { return CombNo(comb[i]); });
  if (def.m_nEc != 0) SectRow(f, "d", [&](int i) { return F0(SectOf(beam, i).m_fFlg9); });
  SectRow(f, "R/S", [&](int i) { return F2(ratio[i]); });
  std::fputs("\n", f);
}

// The two formulas in the text amount to a cap: sqrt(A2/A1) counts up to 2. For A2/A1 = 9 the root
// is 3, so formula (2) with its factor 2 is the less favourable one and governs.
void CDiliangTxtUS::WriteDiliangCompressLegendUS(FILE* f) {
  Box(f, {nullptr, "*  以下输出地基梁局部受压验算结果", "*  依据规范:  ACI318M-14第22.8.3.2条", "*  验算公式:  Nl <= φ*Bn",
          "*             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等",
          "*  φ*Bn按以下2个公式的较不利值计算", "*  (1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag)，式中φ=0.65",
          "*  (2) φ*Bn = φ*2*(0.85*fc'*Ag)", nullptr, "*  其他符号含义如下", "*  Comb:      最大压力对应的组合号",
          "*  Nl:        压力设计值(kN)", "*  Ag:        承载面积的净面积(mm*mm)", "*  A1:        承担上部荷载的面积(mm*mm)",
          "*  A2:        按1:2比例向下投影出的面积(mm*mm)", "*  fc':       混凝土轴心抗压强度设计值(MPa)",
          "*  当地基梁的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0", nullptr});
}

void CDiliangTxtUS::WriteDiliangCompressTableUS(const RunContext& run, FILE* f, const CDiliang& beam) { AciCompressTable(run, f, beam, false); }

// Describes the check made in AciBearingTable, with the edge pressure and the overlap ratio in the
// maximum. The factor ξa named here is the project value that AciBearingCapacity applies to
// combinations with wind alone or earthquake alone.
void CDiliangTxtUS::WriteDiliangBearingLegendUS(FILE* f) {
  Box(f, {nullptr, "*  以下输出地基梁 8 等分截面下的基底压力(kPa)和地基承载力验算结果",
          "*  验算公式: 竖向荷载组合，pk,max <= fak", "*            含风或地震的组合，不考虑分项系数0.75时，pk,max <= ξa*fak",
          "*            含风或地震的组合，考虑分项系数0.75时，pk,max <= fak",
          "*  十字形、T形、L形交叉时，考虑重叠面积：按 (pk,max + RM) / (A'/A) 验算",
          "*      A'为考虑重叠的有效底面积，A为不考虑重叠的底面积", nullptr, "*  各符号含义如下",
          "*  pk,avg:   基底压力平均值(kPa)", "*  pk,max:   基底压力最大值(kPa)", "*  pk,min:   基底压力最小值(kPa)",
          "*  fak:      地基承载力特征值(kPa)", "*  ξa:      地基承载力调整系数，默认值为1.33",
          "*  MAX:      按最大基底压力验算是否满足", "*  A0/A:     按零压力区百分比验算是否满足", "*  W:        风荷载组合标记",
          "*  E:        地震组合标记", nullptr});
}

void CDiliangTxtUS::WriteDiliangBearingTableUS(const RunContext& run, FILE* f, CDiliang& beam) { AciBearingTable(run, f, beam, false); }

void CDiliangTxtUS::WriteDiliangSettleLegendUS(FILE* f) {
  Box(f, {nullptr, "*  以下输出地基梁中心位置的沉降，按分层总和法计算", "*  计算公式: s = ψ * ∑s",
          "*  该计算书适用于无桩的弹性地基梁基础", nullptr, "*  各符号含义如下", "*  ψ:  沉降经验系数(取参数对话框中输入的值)",
          "*  ΔZ: 计算土层的厚度(m)", "*  P0:  基底附加压力(kPa)", "*  E':  压缩模量当量(MPa)", "*  Zn:  压缩深度(m)",
          "*  ∑s: 分层压缩量之和(mm)", "*  s:   地基最终变形量(mm)", nullptr});
}

void CDiliangTxtUS::WriteDiliangSettleSectionUS(const RunContext& run, FILE* f, CDiliang& beam) { AciSettleSection(run, f, beam, false); }

// Writes the ACI book in English. It draws on three sources: its own ACI legends, the inherited
// English legends for sections and forces, and two Chinese writer objects for tables made of
// symbols and numbers.
void CDiliangTxtUS_EN::WriteDiliangReportUS_EN(const RunContext& run, CDiliang& beam) {
  if (BeamTxtDef(run, beam) == nullptr) {
    SayNoDef(beam);
    return;
  }
  CString name;
  CReportFile file;
  // The file name is the one of the Chinese ACI book, so a beam has a single ACI book whose
  // language is that of the latest run.
  if (!file.Open(BeamFileName(beam, name))) return;
  FILE* f = file;
  CDiliangTxtUS us;
  CDiliangTxt cn;
  WriteDiliangTitleUS_EN(f);
  WriteDiliangBaseInfoUS_EN(run, f, beam);
  Heading(f, "2 Checking Bending Moment in Normal Section and Checking Shear Force in Oblique Section ");
  WriteDiliangSectLegend_EN(f);
  // The Chinese table is used with the English legend above it, since its row labels are symbols.
  // Just the V and Vmax labels differ from the version with the English switch, by carrying their
  // unit kN.
  cn.WriteDiliangSectTable(run, f, beam);
  WriteDiliangForceLegend_EN(f);
  cn.WriteDiliangForceTable(run, f, beam);
  WriteDiliangFlangeLegendUS_EN(run, f, beam);
  cn.WriteDiliangFlangeTable(run, f, beam);
  WriteDiliangFlangeShearLegendUS_EN(run, f, beam);
  // The argument true selects the English line of values above the rows. The table is a method of
  // the Chinese ACI class, which is why an object of that class is created for it.
  us.WriteDiliangFlangeShearTableUS(run, f, beam, true);
  Heading(f, "3 Local Compression Checking");
  WriteCompressLegendUS_EN(f);
  WriteDiliangCompressTableUS_EN(run, f, beam);
  Heading(f, "4  Foundation Bearing Capacity Checking");
  // The argument true adds the overlap lines to the legend. They belong here because
  // AciBearingTable prints A'/A and divides the pressures by it.
  WriteBasePressLegend_EN(f, true);
  WriteDiliangBearingTableUS_EN(run, f, beam);
  Heading(f, "5 Settlement Calculation");
  WriteSettleLegend_EN(f);
  WriteDiliangSettleSectionUS_EN(run, f, beam);
  WriteDiliangLoadCombAppendix_EN(run, f);
  file.CloseAndShow();
}

void CDiliangTxtUS_EN::WriteDiliangTitleUS_EN(FILE* f) {
  RawBox(f, {"*--------------------------------------------------------------------------------*",
             "*                               qel-F Base Beam Information                      *",
             "*--------------------------------------------------------------------------------*"});
  WriteReportTimeUS(f);
}

void CDiliangTxtUS_EN::WriteDiliangBaseInfoUS_EN(const RunContext& run, FILE* f, const CDiliang& beam) {
  Heading(f, "1 Basic Information");
  AciBaseItems(run, f, beam, true);
}

// Uses the same condition as the table that follows and leaves out the Chinese code clauses found
// in the other English version. Lines are padded by hand, so a changed text needs its blanks
// counted again.
void CDiliangTxtUS_EN::WriteDiliangFlangeLegendUS_EN(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  RawBox(f, {"*--------------------------------------------------------------------------------*",
             "*  Reinforcement of cantilevered plate of inverted T-shaped foundation beam      *",
             "*  flange                                                                        *",
             "*  +M - Bending moment(kN*m/m)                                                   *",
             "*  LoadComb - Load combination                                                   *",
             "*  Btm Asd - Reinforcement area by meter (mm*mm/m)                               *",
             "*  Rs - Reinforcement ratio                                                      *",
             "*  Rs,max - Maximum reinforcement ratio is 4%                                    *",
             "*--------------------------------------------------------------------------------*"});
}

// Stands before WriteDiliangFlangeShearTableUS and tests the same condition. The fc' and d
// explained here are the values that table prints.
void CDiliangTxtUS_EN::WriteDiliangFlangeShearLegendUS_EN(const RunContext& run, FILE* f, const CDiliang& beam) {
  if (!HasFlangeSections(run, beam)) return;
  RawBox(f, {"*--------------------------------------------------------------------------------*",
             "*  Following part is result of shear capacity                                    *",
             "*  Code: ACI318M-14, 22.5.5.1                                                    *",
             "*  Formula: VEd1/(B*d) <= φ*0.17*sqrt(fc')                                      *",
             "*  in which, φ is reduction coefficient of concrete, 0.75 for shear capacity    *",
             "*--------------------------------------------------------------------------------*",
             "*  V:        Shear force(kN/m)                                                   *",
             "*  LoadComb: Control No. of load combination                                     *",
             "*  d:        Effective height(mm)                                                *",
             "*  A0:       Effective area(mm*mm), A0 = L * d, in which L is 1m                 *",
             "*  fc':      Compressive strength of concrete(MPa)                               *",
             "*--------------------------------------------------------------------------------*"});
}

// Fixed text that depends on neither run nor beam. The verdicts "OK" and "NOT OK" it prepares for
// are set in AciCompressTable, which adds "Not required" with a note below the table.
void CDiliangTxtUS_EN::WriteCompressLegendUS_EN(FILE* f) {
  RawBox(f, {"*-------------------------------------------------------------------------------------------*",
             "*  The following output is the result of the local pressure check of the isolate footing    *",
             "*  Code:  Article 22.8.3.2 of ACI318M-14                                                    *",
             "*  Formula:Nl <= φ*Bn                                                                      *",
             "*          The model needs to be modified when R/S<1.0, such as increasing the concrete     *",
             "*          strength grade, increasing the partial pressure area, etc.                       *",
             "*  φ*Bn is calculated according to the less favorable values of the following two formulas *",
             "*  (1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag),where φ=0.65                                   *",
             "*  (2) φ*Bn = φ*2*(0.85*fc'*Ag)                                                           *",
             "*-------------------------------------------------------------------------------------------*",
             "*  Other symbols have the following meanings:                                               *",
             "*  Comb:      Combination number corresponding to the maximum pressure                      *",
             "*  Nl:        Pressure design value(kN)                                                     *",
             "*  Ag:        Net area of bearing area(mm*mm)                                               *",
             "*  A1:        The area underlying the upper load(mm*mm)                                     *",
             "*  A2:        The area projected downward in a 1:2 ratio(mm*mm)                             *",
             "*  fc':       Concrete axial compressive strength design value(MPa)                         *",
             "*  When the concrete strength grade of the cap is greater than the concrete strength grade  *",
             "*  of the column, no need to check the calculation, R/S takes 50.0                          *",
             "*-------------------------------------------------------------------------------------------*"});
}

void CDiliangTxtUS_EN::WriteDiliangCompressTableUS_EN(const RunContext& run, FILE* f, const CDiliang& beam) { AciCompressTable(run, f, beam, true); }

// The overlap of crossing beams is optional, so the box is kept in a vector into which the extra
// lines can be inserted. With false the fixed text is printed as it stands.
void CDiliangTxtUS_EN::WriteBasePressLegend_EN(FILE* f, bool overlap) {
  std::vector<const char*> lines = {"*-----------------------------------------------------------------------------------------------------------*",
             "*  The following outputs the maximum and minimum base pressure (kPa) of the isolate footing, and the ratio  *",
             "*  of the area of the zero pressure zone                                                                    *",
             "*  Formula: vertical load combination,pk,max <= fak                                                         *",
             "*           a combination of wind or earthquake, regardless of the partial factor of 0.75,pk,max <= ξa*fak *",
             "*           a combination of wind or earthquake, considering a partial factor of 0.75,pk,max <= fak         *",
             "*-----------------------------------------------------------------------------------------------------------*",
             "*  The meaning of each symbol is as follows:                                                                *",
             "*  pk,avg:   Average base pressure(kPa)                                                                     *",
             "*  pk,max:   The maximum base pressure(kPa)                                                                 *",
             "*  pk,min:   The minimum base pressure(kPa)                                                                 *",
             "*  fak:      Characteristic value of foundation bearing capacity(kPa)                                       *",
             "*  ξa:      Characteristic value of foundation bearing capacity,the default value is 1.33                  *",
             "*  MAX:      Check whether the maximum base pressure is satisfied                                           *",
             "*  A0/A:     Check whether the zero pressure zone percentage is satisfied                                   *",
             "*  W:        Wind load combination mark                                                                     *",
             "*  E:        Seismic combination mark                                                                       *",
             "*-----------------------------------------------------------------------------------------------------------*"};
  // Position 6 is the rule that closes the formula part: index 0 is the top rule and 1 to 5 are
  // the texts. Inserting before it puts the overlap lines at the end of the formulas. If a line is
  // added or removed above that rule, the 6 has to be adjusted.
  if (overlap)
    lines.insert(lines.begin() + 6,
                 {"*  Cross, T or L shaped beams, overlap of the base area considered: (pk,max + RM) / (A'/A) is checked       *",
                  "*      A' the effective base area, A the base area without the overlap                                      *"});
  // The lines already carry their closing asterisk, so they go out unpadded, as RawBox does it.
  // RawBox itself takes an initializer list and cannot accept the vector.
  for (const char* l : lines) Row(f, l);
  std::fputs("\n", f);
}

void CDiliangTxtUS_EN::WriteDiliangBearingTableUS_EN(const RunContext& run, FILE* f, CDiliang& beam) { AciBearingTable(run, f, beam, true); }

// Explains the symbols of AciSettleSection. Letters such as ψ take more bytes than columns, so the
// blanks before the closing asterisk have to be judged by the width on the page and not by the
// length of the string.
void CDiliangTxtUS_EN::WriteSettleLegend_EN(FILE* f) {
  RawBox(f, {"*--------------------------------------------------------------------------------------------*",
             "*  The following output is the settlement at the center of the isolate footing               *",
             "*  It is Calculated by the stratified sum method                                             *",
             "*  Formula: s = ψ * ∑s                                                                     *",
             "*--------------------------------------------------------------------------------------------*",
             "*  The meaning of each symbol is as follows   :                                              *",
             "*  ψ:  Experience coefficient of settlement(take the value entered in the parameter dialog) *",
             "*  ΔZ: Thickness of the soil layer used for calculation(m)                                  *",
             "*  P0:  Substrate additional pressure(kPa)                                                   *",
             "*  E':  Compression modulus equivalent(MPa)                                                  *",
             "*  Zn:  Compressed depth(m)                                                                  *",
             "*  ∑s: Sum of stratified compression(mm)                                                    *",
             "*  s:   Final deformation of the foundation(mm)                                              *",
             "*--------------------------------------------------------------------------------------------*"});
}

void CDiliangTxtUS_EN::WriteDiliangSettleSectionUS_EN(const RunContext& run, FILE* f, CDiliang& beam) { AciSettleSection(run, f, beam, true); }
