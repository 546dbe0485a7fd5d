/*
 * Builds the text calculation books of a pile cap and chooses their chapters by code edition,
 * language and two-pile form. Editions 1 and 2 go to the EC2 and ACI books, or to a reduced body
 * for a two-pile cap; any other edition uses the chapters of the CDaisTxt classes. The single-cap
 * entries make one file per cap, while the all-caps book opens one file and loops over the model,
 * so the body writers take an open FILE and leave opening and closing to their caller. The model
 * is the global g_pCurModel, and the combination lists must be built before a chapter walks them.
 */
#include "members/dais/reports/CDaisTxt.h"

#include <cmath>
#include <string>

#include "framework/CommandFunc.h"
#include "io/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/reports/DaisReportTxt.h"
#include "members/dais/reports/DaisTxtIntl.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CurCalPara.h"
#include "model/RebarGradeNames.h"
#include "model/ReportTime.h"
#include "reports/MemberReportFile.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportClass.h"
#include "reports/ReportText.h"

namespace {

// Needs g_pCurModel set, because the cap's number is looked up in the model's list without a test
// here.
void DaisTxtBaseInfo(FILE* f, const CDais& cap, bool en) {
  const CCalPara& p = CurCalPara();
  WriteSectionHeading(f, en ? "1 General" : "一、基本信息");
  // Labels are padded to one width so that the values line up; the English labels are longer and
  // take 50 columns instead of 30.
  const int width = en ? 50 : 30;
  const auto row = [&](const char* label, const std::string& value) {
    WriteReportLine(f, PadRight(label, width) + value);
  };
  CStringA steel;
  GetRebarGradeNameA(p.nSteelLevel[CCalPara::kDAIS], steel);
  // The factor turns mm2 into m2: a base of 2000 by 3000 mm is 6000000 mm2 and prints as 6.00. A
  // cap without a definition prints an area of 0.00 and 0 steps.
  const double area = cap.m_pDef != nullptr ? cap.m_pDef->GetArea() * 1e-6 : 0.0;
  row(en ? "1. No." : "1. 编号", ReportFormat("CT-%d", ReportListIndex(g_pCurModel->m_aDais, &cap, cap.m_nIndex) + 1));
  // Node indices are stored from 0 and printed from 1, so index 4 reads as 5.
  row(en ? "2. Node No." : "2. 节点号", ReportFormat("%d", cap.m_nZivNode + 1));
  row(en ? "3. Steps" : "3. 台阶数", ReportFormat("%d", cap.m_pDef != nullptr ? cap.m_pDef->nstep : 0));
  row(en ? "4. Height(mm)" : "4. 承台高度(mm)", ReportFormat("%d", cap.m_nHeight1 + cap.m_nHeight2));
  row(en ? "5. Base area(m*m)" : "5. 底面积(m*m)", ReportFormat("%.2f", area));
  row(en ? "6. Bottom Elevation(m)" : "6. 底标高(m)", ReportFormat("%.3f", cap.m_dBotElevat));
  row(en ? "7. Number of piles" : "7. 桩数", ReportFormat("%d", static_cast<int>(cap.m_aPile.GetSize())));
  // Shows -1.0 when no pile of the cap leads to a definition, as that is what DaisPileCapacity
  // then returns.
  row(en ? "8. Pile capacity R(kN)" : "8. 单桩竖向承载力特征值R(kN)", ReportFormat("%.1f", DaisPileCapacity(cap)));
  row(en ? "9. Strength grade of concrete" : "9. 混凝土强度等级", ReportFormat("C%d", p.nBetonLevel[CCalPara::kDAIS]));
  row(en ? "10. Strength grade of reinforcement" : "10. 钢筋强度等级", steel.GetString());
  row(en ? "11. Cover(mm)" : "11. 保护层厚度(mm)", ReportFormat("%d", p.nBHC[CCalPara::kDAIS]));
  std::fputc('\n', f);
}

// Beam sections of a two-pile cap: bending and shear with their steel.
template <class Rec>
void DaisTxtTwoPileRowsOf(FILE* f, const CArray<Rec, const Rec&>& list, bool en) {
  // The header widths 6, 8, 8, 10, 8, 10, 10, 8, 10 are repeated by the padding of the rows below;
  // change both together or the columns drift apart.
  WriteReportLine(f, ReportFormat("%-6s%8s%8s%10s%8s%10s%10s%8s%10s", en ? "No." : "截面号", "b", "h0", "M", "Comb", "As",
                                  "V", "Comb", "Asv"));
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const Rec& r = list[i];
    double h0 = 0.0;
    // The record types of the editions name the effective depth h0 or d. The choice is made at
    // compile time, so the member that a type lacks is not compiled for it.
    if constexpr (requires { r.h0; })
      h0 = r.h0;
    else
      h0 = r.d;
    // Combination indices count from 0 and are printed from 1: combM = 0 reads as (  1).
    WriteReportLine(f, PadRight(ReportFormat("No.%d", static_cast<int>(i) + 1), 6) +
                           PadLeft(ReportFormat("%.0f", static_cast<double>(r.b)), 8) + PadLeft(ReportFormat("%.0f", h0), 8) +
                           PadLeft(ReportFormat("%.1f", static_cast<double>(r.M)), 10) +
                           PadLeft(ReportFormat("(%3d)", r.combM + 1), 8) +
                           PadLeft(ReportFormat("%.1f", static_cast<double>(r.AsCalc)), 10) +
                           PadLeft(ReportFormat("%.1f", static_cast<double>(r.V)), 10) +
                           PadLeft(ReportFormat("(%3d)", r.combV + 1), 8) +
                           PadLeft(ReportFormat("%.1f", static_cast<double>(r.AsvCalc)), 10));
  }
  std::fputc('\n', f);
}

// The legend is common to the editions; the edition then decides which section set supplies the
// rows, and the three sets share one row template. When the set is absent, an empty line follows
// the legend in place of a table.
void DaisTxtTwoPile(FILE* f, const CDais& cap, bool en) {
  WriteLegendBox(f, en ? std::initializer_list<std::string_view>{"Two-pile cap designed as a beam on two piles",
                                                                 "b, h0:    Width and effective depth (mm)",
                                                                 "M, V:     Design moment (kN-m) and shear (kN)",
                                                                 "Comb:     Basic combination", "As:       Longitudinal bars (mm*mm)",
                                                                 "Asv:      Stirrups (mm*mm)"}
                       : std::initializer_list<std::string_view>{"两桩承台按梁计算(建筑桩基技术规范JGJ94-2008第5.9.2条)",
                                                                 "b, h0:    截面宽度及有效高度(mm)", "M, V:     弯矩(kN-m)及剪力(kN)设计值",
                                                                 "Comb:     对应的基本组合号", "As:       纵筋面积(mm*mm)",
                                                                 "Asv:      箍筋面积(mm*mm)"});
  const int edition = ReportCodeEdition();
  if (edition == 1) {
    // The cast gives null both for a missing set and for one of another class, and control then
    // falls through to the empty line at the end.
    if (const auto* s = dynamic_cast<const CDaisSectEU*>(cap.m_pSectEU)) return DaisTxtTwoPileRowsOf(f, s->m_SecTwoPile, en);
  } else if (edition == 2) {
    if (const auto* s = dynamic_cast<const CDaisSectUS*>(cap.m_pSectUS)) return DaisTxtTwoPileRowsOf(f, s->m_SecTwoPile, en);
  } else if (cap.m_pSect != nullptr) {
    return DaisTxtTwoPileRowsOf(f, cap.m_pSect->m_SecTwoPile, en);
  }
  std::fputc('\n', f);
}

// General data, reinforcement (or the two-pile beam), moments, soil, piles and settlement of the edition's
// set: the EC2, ACI and English books until they have chapters of their own.
void WriteDaisReducedBody(FILE* f, CDais& cap, bool en, bool twoPile) {
    DaisTxtBaseInfo(f, cap, en);
    WriteSectionHeading(f, en ? "2 Reinforcement" : "二、承台配筋");
    // The two-pile form changes chapter 2 alone; chapters 3 to 6 are written alike for both forms.
    // Chapter numbers are part of the heading texts, so moving a block means renumbering them by
    // hand.
    if (twoPile) {
      DaisTxtTwoPile(f, cap, en);
    } else {
      en ? WriteDaisSectLegend_EN(f) : WriteDaisSectLegend(f);
      en ? WriteDaisSectTable_EN(f, cap) : WriteDaisSectTable(f, cap);
      en ? WriteDaisBarLegend_EN(f) : WriteDaisBarLegend(f);
      en ? WriteDaisBarTable_EN(f, cap) : WriteDaisBarTable(f, cap);
    }
    WriteSectionHeading(f, en ? "3 Moment" : "三、承台弯矩");
    en ? WriteDaisMomentLegend_EN(f) : WriteDaisMomentLegend(f);
    en ? WriteDaisMomentTable_EN(f, cap) : WriteDaisMomentTable(f, cap);
    WriteSectionHeading(f, en ? "4 Soil Capacity" : "四、地基承载力");
    en ? WriteDaisBearingLegend_EN(f) : WriteDaisBearingLegend(f);
    en ? WriteDaisBearingSection_EN(f, cap) : WriteDaisBearingSection(f, cap);
    WriteSectionHeading(f, en ? "5 Pile Reaction" : "五、桩反力");
    en ? WriteDaisPileLegend_EN(f) : WriteDaisPileLegend(f);
    en ? WriteDaisPileSection_EN(f, cap) : WriteDaisPileSection(f, cap);
    WriteSectionHeading(f, en ? "6 Settlement" : "六、沉降");
    en ? WriteDaisSettleLegend_EN(f) : WriteDaisSettleLegend(f);
    en ? WriteDaisSettleSection_EN(f, cap) : WriteDaisSettleSection(f, cap);
}

// nameFormat must hold one %d for the cap's number. The body lambda captures the cap and the flags
// by reference and may therefore run only while this call is active.
void WriteDaisReportFile(CDais& cap, bool en, int edition, bool twoPile, const wchar_t* nameFormat) {
  if (g_pCurModel == nullptr) return;
  const int number = ReportListIndex(g_pCurModel->m_aDais, &cap, cap.m_nIndex) + 1;
  WriteMemberReportFile(nameFormat, number, en, edition,
                        ReportTitleLine(en ? "qel-F Platform Information" : "qel-F 承台计算结果"),
                        [&](FILE* f) { WriteDaisReducedBody(f, cap, en, twoPile); });
}

// Shared by the all-caps paths, so a cap takes the same form in both languages. The single-cap
// entries do not ask: there the caller settles the form by the class it uses.
bool DaisIsTwoPileType(const CDais& cap) { return cap.m_nCalcuType == 3 || cap.m_nCalcuType == 4; }

// An ACI book needs the cap's definition and its ACI design; without them one line names the cap.
bool DaisHasAciDesign(const CDais& cap, bool en) {
  // A dynamic_cast of a null pointer is null, so one test covers a missing design and a design of
  // another class.
  if (cap.m_pDef != nullptr && dynamic_cast<const CDaisSectUS*>(cap.m_pSectUS) != nullptr) return true;
  // The ACI entries call this before they test g_pCurModel, so the number falls back on the cap's
  // own index: m_nIndex = 2 gives CT-3.
  const int no = g_pCurModel != nullptr ? ReportListIndex(g_pCurModel->m_aDais, &cap, cap.m_nIndex) + 1 : cap.m_nIndex + 1;
  CString line;
  line.Format(en ? L"CT-%d has no definition or ACI 318 design: no report is written." : L"CT-%d 没有承台定义或ACI设计结果，不输出计算书。", no);
  CommandFunc::RefPrint(line.GetString(), 1);
  return false;
}

// The EC2 (edition 1) or ACI (edition 2) book of one cap: header, chapters, combination appendix.
void WriteDaisIntlBook(CDais& cap, bool en, int edition) {
  if (g_pCurModel == nullptr) return;
  CString name;
  name.Format(en ? L"QEL-F Platform%d.out" : L"QEL-F承台%d.out", ReportListIndex(g_pCurModel->m_aDais, &cap, cap.m_nIndex) + 1);
  CReportFile file;
  // Leaving here on a failed open means that neither the progress display nor the combination
  // lists have been touched.
  if (!file.Open(name)) return;
  CReportProgress progress(true, ReportProgressRange(*g_pCurModel));
  // Must come before the chapters, whose tables run over these lists of combination indices.
  BuildCombKindLists();
  FILE* f = file;
  edition == 2 ? DaisUsHeader(f, en) : DaisEuHeader(f, en);
  edition == 2 ? DaisUsBook(f, cap, en) : DaisEuBook(f, cap, en);
  en ? CDaisTxt_EN().WriteCombTableAppendix(f) : CDaisTxt().WriteCombTableAppendix(f);
  progress.Finish();
  // f belongs to file and must not be written to after this call.
  file.CloseAndShow();
}

// One cap of an all-caps book under EC2 or ACI: the chapters of its edition's book.
void WriteDaisIntlCapBody(FILE* f, CDais& cap, bool en, int edition) {
  // Tested first, so a two-pile cap takes the reduced body under both editions; the design test
  // below applies to the full ACI book.
  if (DaisIsTwoPileType(cap)) return WriteDaisReducedBody(f, cap, en, true);
  if (edition == 2 && !DaisHasAciDesign(cap, en)) return;
  edition == 2 ? DaisUsBook(f, cap, en) : DaisEuBook(f, cap, en);
}

}  // namespace

void CDaisTxt::WriteReport(CDais& cap) {
  // A true result means that the class of another edition has taken the cap, so nothing more may
  // be written here.
  if (HandToEditionClass<CDaisTxtEU, CDaisTxtUS>(cap) || g_pCurModel == nullptr) return;
  const int number = ReportListIndex(g_pCurModel->m_aDais, &cap, cap.m_nIndex) + 1;
  WriteMemberReportFile(L"QEL-F承台%d.out", number, false, 0, ReportTitleLine("qel-F 承台信息"), [&](FILE* f) {
    WriteBasicInfo(f, cap);
    WriteCapChapters(f, cap, false);
  }, "附、荷载组合表");
}

void CDaisTxt::WriteAllReport() {
  if (g_pCurModel == nullptr) return;
  CReportFile file;
  if (!file.Open(L"QEL-F所有承台计算书.out")) return;
  BuildCombKindLists();
  FILE* f = file;
  WriteAllReportHeader(f);
  // Read once ahead of the loop, so that the whole book follows one edition.
  const int edition = ReportCodeEdition();
  for (CDais* cap : g_pCurModel->m_aDais) {
    if (cap == nullptr) continue;
    // Written before the branch, so a cap whose body turns out empty still has its heading in the
    // book.
    WriteAllReportCapHeader(f, *cap);
    // Each cap with the chapters of the edition whose set it was designed into.
    if (edition == 1 || edition == 2)
      WriteDaisIntlCapBody(f, *cap, false, edition);
    else if (DaisIsTwoPileType(*cap))
      CDaisTxtTowPile().WriteReportBody(f, *cap, true);
    else {
      WriteBasicInfo(f, *cap);
      WriteCapChapters(f, *cap, true);
    }
  }
  // The combination table belongs to the model and not to a cap, so it is written once, after the
  // loop.
  WriteCombTableAppendix(f);
  file.CloseAndShow();
}

// English counterpart of the branch in CDaisTxt::WriteAllReport. The edition is tested before the
// form because WriteDaisIntlCapBody sorts out two-pile caps itself.
void CDaisTxt_EN::WriteCapBody(FILE* f, CDais& cap) {
  const int edition = ReportCodeEdition();
  if (edition == 1 || edition == 2) return WriteDaisIntlCapBody(f, cap, true, edition);
  if (DaisIsTwoPileType(cap)) return CDaisTxtTowPile_EN().WriteReportBody(f, cap);
  WriteBasicInfo(f, cap);
  WriteCapChapters(f, cap, true);
}

void CDaisTxtEU::WriteReport(CDais& cap) { WriteDaisIntlBook(cap, false, 1); }
void CDaisTxtUS::WriteReport(CDais& cap) {
  // The design is tested before a file is opened: a cap without one yields the printed line and no
  // file.
  if (DaisHasAciDesign(cap, false)) WriteDaisIntlBook(cap, false, 2);
}

void CDaisTxtTowPileEU::WriteReport(CDais& cap) { WriteDaisReportFile(cap, false, 1, true, L"QEL-F承台%d.out"); }
void CDaisTxtTowPileUS::WriteReport(CDais& cap) {
  if (DaisHasAciDesign(cap, false)) WriteDaisReportFile(cap, false, 2, true, L"QEL-F承台%d.out");
}

// WriteReport is not virtual, so the English classes hide the version of their base. A call
// through a CDaisTxt_EN reference would run the base version; the caller has to use the exact
// class.
void CDaisTxtEU_EN::WriteReport(CDais& cap) { WriteDaisIntlBook(cap, true, 1); }
void CDaisTxtUS_EN::WriteReport(CDais& cap) {
  if (DaisHasAciDesign(cap, true)) WriteDaisIntlBook(cap, true, 2);
}
void CDaisTxtTowPileEU_EN::WriteReport(CDais& cap) { WriteDaisReportFile(cap, true, 1, true, L"QEL-F Platform%d.out"); }
void CDaisTxtTowPileUS_EN::WriteReport(CDais& cap) {
  if (DaisHasAciDesign(cap, true)) WriteDaisReportFile(cap, true, 2, true, L"QEL-F Platform%d.out");
}
