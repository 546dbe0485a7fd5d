/*
 * Writes the text report of one raft slab, in Chinese or English and for one of three code
 * editions, plus two centroid-check reports that go through the rafts of the model. A whole report
 * runs through one template, which opens the file, asks the report class for the header, basic
 * data, loads and checks, and leaves the later chapters to free functions picked by edition and
 * language. Edition 1 selects the EU writers, 2 the US writers and 0 the Chinese-code ones. Output
 * is sequential text, so the order of the calls is the order of the sections. The run context and
 * the raft are read through const references; the open report file is what the writers share.
 */
#include "model/RunContext.h"
#include "reports/ReportClass.h"
#include "reports/raft/CRaftTxt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "codes/MaterialStrength.h"
#include "fea/CFeaPlate.h"
#include "model/CCalPara.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/CurCalPara.h"
#include "loads/LoadTotals.h"
#include "model/RebarGradeNames.h"
#include "model/ReportTime.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "reports/raft/RaftPressureTxt.h"
#include "reports/raft/RaftForceTxt.h"
#include "reports/raft/RaftReinfTxt.h"
#include "reports/raft/RaftSettleTxt.h"

namespace {

// Slot used in the cover, steel grade and concrete grade arrays of the parameters, and handed to
// the concrete strength lookups. Changing it moves all of these together, but not the top cover,
// which is a single field outside the arrays.
constexpr int kRaftMaterial = 4;

// Falls back to the number when the lookup leaves the name empty, so an unnamed grade 12 prints as
// "12" and the item is not left blank.
std::string GradeName(int code) {
  CStringA name;
  GetRebarGradeNameA(code, name);
  if (name.IsEmpty()) return ReportFormat("%d", code);
  return std::string(static_cast<const char*>(name));
}

// The format must hold exactly two string conversions, label first and value second. It arrives as
// a run-time pointer, so the compiler cannot be relied on to catch a mismatch. The widths in it
// are minimums: a longer label pushes the value to the right and is not cut.
void Item(FILE* f, const char* format, const char* label, const std::string& value) {
  WriteReportLine(f, ReportFormat(format, label, value.c_str()));
}

// Items 1 to 5, alike in every report but for the labels and the line format.
void CommonItems(const RunContext& run, FILE* f, const CRaft& raft, const char* format, bool english, bool aci) {
  // In the area below, fabs drops the sign of the outline's area, max stops openings larger than
  // the outline from giving a negative result, and 1e-6 turns mm2 into m2. An outline of 20000 by
  // 10000 with 5000000 of openings prints 195.00. A raft with m_bLine set reports 0.00.
  const CCalPara& p = run.para;
  // The net area: the outline less the openings.
  const double area =
      raft.m_bLine != 0 ? 0.0 : std::max(std::fabs(raft.m_poly.Area()) - raft.GetOpeningArea(run.model), 0.0) * 1e-6;
  // m_nIndex counts from zero and the printed number from one, so index 0 becomes FB-1. The report
  // file name and the title of the centroid checks add one in the same way.
  Item(f, format, english ? (aci ? "1. No." : "1. Number") : "1. 编号", ReportFormat("FB-%d", raft.m_nIndex + 1));
  Item(f, format, english ? "2. Area(m2)" : "2. 面积(m2)", ReportFormat("%.2f", area));
  Item(f, format, english ? "3. Thickness(mm)" : "3. 厚度(mm)", ReportFormat("%.0f", raft.thick));
  Item(f, format, english ? "4. Bottom Elevation(m)" : "4. 底标高(m)", ReportFormat("%.3f", raft.dBotElevat));
  Item(f, format,
       english ? (aci ? "5. Cover Thickness(mm)" : "5. Cover Thickness (mm)") : "5. 保护层厚度(mm)",
       ReportFormat(english ? "Bottom=%d; Top=%d" : "板底=%d; 板顶=%d", p.nBHC[kRaftMaterial], p.nBHC_Top));
}

// Joins the grade name with the strength from the GB lookup, used by the edition 0 reports. The
// unwanted outputs are passed as null, and fy starts at 0, so a lookup that leaves it untouched
// would print fy=0.
std::string FyText(const RunContext& run) {
  const CCalPara& p = run.para;
  const int grade = p.nSteelLevel[kRaftMaterial];
  float fy = 0.0f;
  GetRebarFy_GB(run.model.m_pCalPara, &grade, nullptr, &fy, nullptr, nullptr);
  return ReportFormat("%s(fy=%.0f MPa)", GradeName(grade).c_str(), double(fy));
}

// Characteristic strength, used by the EU and US reports in place of the value in FyText. The
// lookup fills a second strength as well, which is dropped here.
double Fyk(const RunContext& run) {
  float fyk = 0.0f, fykc = 0.0f;
  GetRebarFyk(run.model.m_pCalPara, run.para.nSteelLevel[kRaftMaterial], &fyk, &fykc);
  return fyk;
}

// Section headings of the later sections in the order of the edition; their writers add the rows.
enum RaftChapter { kRaftChapterBearing, kRaftChapterPiles, kRaftChapterSettle, kRaftChapterRebound };

// Base-pressure, pile, settlement and rebound chapters of the edition and language.
void RaftPressureSettleChapter(const RunContext& run, FILE* f, const CRaft& raft, int edition, bool english,
                               RaftChapter chapter) {
  // Any nonzero value selects the Guangdong pile writers. LaterSections tests the same field when
  // it words the pile heading.
  const bool guangdong = run.para.nCengZaiLi != 0;
  switch (chapter) {
    case kRaftChapterBearing:
      // WriteEditionReport passes on the literals 0, 1 and 2, so the final else of this chapter
      // stands for edition 0. In the settlement and rebound chapters, which test 0 first, the
      // final alternative stands for edition 2 instead.
      if (edition == 1) {
        // The conditional expression serves as a statement: it calls one of the two writers
        // according to the language. The legend precedes the table because it explains the table's
        // symbols.
        english ? WriteRaftBearingLegendEU_EN(f) : WriteRaftBearingLegendEU(f);
        english ? WriteRaftBearingTableEU_EN(run, f, raft) : WriteRaftBearingTableEU(run, f, raft);
      } else if (edition == 2) {
        english ? WriteRaftBearingLegendUS_EN(f) : WriteRaftBearingLegendUS(f);
        english ? WriteRaftBearingTableUS_EN(run, f, raft) : WriteRaftBearingTableUS(run, f, raft);
      } else {
        english ? WriteRaftBearingLegend_EN(run, f) : WriteRaftBearingLegend(run, f);
        english ? WriteRaftBearingTable_EN(run, f, raft) : WriteRaftBearingTable(run, f, raft);
      }
      return;
    case kRaftChapterPiles:
      // JGJ 94-2008 5.2.1 (or the regional rules) under every edition, as the summary, the result database
      // and the drawing check the piles.
      if (RaftHasNoPiles(run.model, raft)) {
        // The heading has already been written by LaterSections, so a raft without piles gets a
        // note under it in place of a legend and table.
        WriteRaftNoPileNote(f, english);
      } else if (guangdong) {
        english ? WriteRaftPileLegendGD_EN(f) : WriteRaftPileLegendGD(f);
        english ? WriteRaftPileTableGD_EN(run, f, raft) : WriteRaftPileTableGD(run, f, raft);
      } else {
        english ? WriteRaftPileLegend_EN(run, f) : WriteRaftPileLegend(run, f);
        english ? WriteRaftPileTable_EN(run, f, raft) : WriteRaftPileTable(run, f, raft);
      }
      return;
    case kRaftChapterSettle:
      if (edition == 0) {
        english ? WriteRaftSettleLegend_EN(run, f) : WriteRaftSettleLegend(run, f);
        english ? WriteRaftSettleSection_EN(run, f, raft) : WriteRaftSettleSection(run, f, raft);
      } else if (english) {
        edition == 1 ? WriteRaftSettleLegendEU_EN(f) : WriteRaftSettleLegendUS_EN(f);
        edition == 1 ? WriteRaftSettleSectionEU_EN(run, f, raft) : WriteRaftSettleSectionUS_EN(run, f, raft);
      } else {
        edition == 1 ? WriteRaftSettleLegendEU(f) : WriteRaftSettleLegendUS(f);
        // In Chinese, editions 1 and 2 share this section writer and differ in the legend alone;
        // in English each has its own pair.
        WriteRaftSettleSectionEU(run, f, raft);
      }
      return;
    case kRaftChapterRebound:
      if (edition == 0) {
        english ? WriteRaftReboundLegend_EN(f) : WriteRaftReboundLegend(f);
        english ? WriteRaftReboundSection_EN(run, f, raft) : WriteRaftReboundSection(run, f, raft);
      } else if (edition == 1) {
        // Editions 1 and 2 get a note under the rebound heading, with no legend or section from
        // the raft's data.
        english ? WriteRaftReboundNoteEU_EN(f) : WriteRaftReboundNoteEU(f);
      } else {
        english ? WriteRaftReboundNoteUS_EN(f) : WriteRaftReboundNoteUS(f);
      }
      return;
  }
}

// Writes the headings from section 3 on and calls back for the body of each, so both languages
// keep one sequence: punching, local compression, bearing, piles, settlement, rebound. It ends on
// the bending heading without a body; the caller must write the bending section straight
// afterwards.
template <class PunchFn, class CompressFn, class ChapterFn>
void LaterSections(const RunContext& run, FILE* f, int edition, bool english, PunchFn punch, CompressFn compress,
                   ChapterFn chapter) {
  const bool guangdong = run.para.nCengZaiLi != 0;
  // The Chinese headings carry their numerals inside the literals, so inserting a section means
  // renumbering each later heading by hand.
  if (!english) {
    WriteSectionHeading(f, "三、冲切验算");
    punch();
    WriteSectionHeading(f, "四、局部受压验算");
    compress();
    WriteSectionHeading(f, "五、地基承载力验算");
    chapter(kRaftChapterBearing);
    if (guangdong && edition != 2)
      WriteSectionHeading(f, "六、桩承载力验算(按广东高规执行)");
    else
      WriteSectionHeading(f, "六、桩承载力验算");
    chapter(kRaftChapterPiles);
    WriteSectionHeading(f, "七、沉降计算");
    chapter(kRaftChapterSettle);
    WriteSectionHeading(f, "八、回弹再压缩变形计算");
    chapter(kRaftChapterRebound);
    WriteSectionHeading(f, "九、正截面受弯计算");
    return;
  }
  const bool aci = edition == 2;
  WriteSectionHeading(f, aci ? "3 Punching Check" : "3 Punching Result");
  punch();
  WriteSectionHeading(f, "4 Local Compression Checking");
  compress();
  // The later English headings count from n: bearing is 5, piles 6, settlement 7, rebound 8 and
  // bending 9, in step with the Chinese numerals. A section inserted before them needs just a new
  // n here.
  const int n = 5;
  WriteSectionHeading(f, ReportFormat("%d Calculation of Foundation Bearing Capacity", n));
  chapter(kRaftChapterBearing);
  if (guangdong)
    WriteSectionHeading(f, ReportFormat("%d Calculation of pile bearing capacity (Guangdong Code)", n + 1));
  else
    WriteSectionHeading(f, aci ? ReportFormat("%d Pile Bearing Capacity Checking", n + 1)
                               : ReportFormat("%d Calculation of pile bearing capacity", n + 1));
  chapter(kRaftChapterPiles);
  WriteSectionHeading(f, ReportFormat(aci ? "%d Settlement Calculation" : "%d Settlement calculation", n + 2));
  chapter(kRaftChapterSettle);
  WriteSectionHeading(f, ReportFormat(aci ? "%d Calculation of rebound and compress"
                                          : "%d Calculation of Recompression Deformation",
                                      n + 3));
  chapter(kRaftChapterRebound);
  WriteSectionHeading(f, ReportFormat(aci ? "%d Calculation of normal section bending"
                                          : "%d Checking Bending Moment in Normal Section",
                                      n + 4));
}

// Loads at the centroid of the raft's region for the fourteen fixed load cases.
void LoadTable(const RunContext& run, FILE* f, const CRaft& raft, bool english) {
  const CBaseModel* m = &run.model;
  const CZivPoly* poly = raft.GetZivPolyPtr(run.model, run.fsb);
  // Without a region polygon there is nothing to sum, so the load section keeps its heading and
  // legend but gets no table.
  if (poly == nullptr) return;
  const std::string at = ReportFormat("(Xc=%.1f  Yc=%.1f)", poly->m_ptCenter.x, poly->m_ptCenter.y);
  WriteReportLine(f, ReportFormat("%-10s%-45s", english ? "Centroid coordinates:" : "形心坐标:", at.c_str()));
  std::fputs("\n", f);
  WriteReportLine(f, ReportFormat("%-30s%15s%15s%15s%15s%15s", english ? "Load case" : "工况", "N", "Mx", "My", "Qx", "Qy"));
  BuildFeaPlateRegionMap(run.model, run.fsb);
  // The loop indexes cases 0 to 13 directly. A shorter list stops here, after the column heads
  // have been written, which leaves a table without rows.
  if (m->m_aLoad.GetSize() < 14) return;
  for (int i = 0; i < 14; ++i) {
    CReportProgress::Step();
    const CLoad* lc = m->m_aLoad[i];
    // These are reset for each case so that no sum carries over from the row before. t receives
    // the third output of SumCaseShears and is not printed.
    double n = 0, mx = 0, my = 0, qx = 0, qy = 0, t = 0;
    poly->SumCaseLoads(run, i, n, mx, my, 1);
    poly->SumCaseShears(run.model, i, qx, qy, t);
    const auto v = [](double x) { return ReportFormat("%.1f", x); };
    CStringA title;
    // English takes the case title from GetTitleA, Chinese the stored name. A null case gets an
    // empty name, but its row is still printed with the sums, so the table keeps its fourteen
    // rows.
    if (lc != nullptr && english) lc->GetTitleA(title);
    const std::string name = lc == nullptr ? std::string()
                             : english     ? std::string(title.GetString())
                                           : ReportText(lc->strName);
    WriteReportLine(f, ReportFormat("%-30s%15s%15s%15s%15s%15s", name.c_str(), v(n).c_str(), v(mx).c_str(),
                                    v(my).c_str(), v(qx).c_str(), v(qy).c_str()));
  }
  std::fputs("\n", f);
}

// Reinforcement legend and tables under the bending heading.
void RaftBendingSection(const RunContext& run, FILE* f, const CRaft& raft, int edition, bool english) {
  if (!english) {
    // In Chinese, each edition has its own reinforcement legend, while editions 1 and 2 share one
    // strip table. In English both the legend and the table differ by edition.
    if (edition == 2)
      WriteRaftReinfLegendUS(f);
    else if (edition == 1)
      WriteRaftReinfLegendEU(f);
    else
      WriteRaftReinfLegend(f);
    if (edition == 0)
      WriteRaftRoomStripTable(run, f, raft);
    else
      WriteRaftRoomStripTableEU(run, f, raft);
  } else if (edition == 1) {
    WriteRaftReinfLegendEU_EN(f);
    WriteRaftRoomStripTableEU_EN(run, f, raft);
  } else if (edition == 2) {
    WriteRaftReinfLegendUS_EN(f);
    WriteRaftRoomStripTableUS_EN(run, f, raft);
  } else {
    WriteRaftReinfLegend_EN(f);
    WriteRaftRoomStripTable_EN(run, f, raft);
  }
  // The forces follow the reinforcement. One Chinese legend and table serve all editions; in
  // English edition 2 has its own pair and editions 0 and 1 share the other.
  if (!english) {
    WriteRaftForceLegend(f);
    WriteRaftForceTable(run, f, raft);
  } else if (edition == 2) {
    WriteRaftForceLegendUS_EN(f);
    WriteRaftForceTableUS_EN(run, f, raft);
  } else {
    WriteRaftForceLegend_EN(f);
    WriteRaftForceTable_EN(run, f, raft);
  }
}

// Txt is the static type of the report object and decides at compile time which optional tables
// exist, while edition and english steer the free writers at run time. The three must agree, which
// is why WriteEditionReport sets them together in one call.
template <class Txt>
void WriteWhole(const RunContext& run, Txt& txt, const CRaft& raft, int edition, bool english) {
  CString name;
  // The number in the name is the index plus one, so each raft index gets a file of its own and
  // the two languages do not overwrite each other.
  name.Format(english ? L"QEL-F Raft %d.out" : L"QEL-F筏板%d.out", raft.m_nIndex + 1);
  CReportFile file;
  // If the file cannot be opened the report is dropped without a message, before any progress
  // display has been created.
  if (!file.Open(name)) return;
  CReportProgress progress(english, ReportProgressRange(run.model));
  txt.WriteHeader(file);
  txt.WriteBasicInfo(run, file, raft);
  WriteSectionHeading(file, english ? "2 Load Information" : "二、荷载信息");
  txt.WriteLoadLegend(file);
  txt.WriteLoadTable(run, file, raft);
  // The lambdas capture by reference, which holds because LaterSections calls them before it
  // returns and does not store them.
  LaterSections(
      run, file, edition, english,
      [&] {
        txt.WritePunchLegend(file);
        txt.WritePunchTable(run, file, raft);
        // The shear part is compiled in for classes whose WriteShearTable accepts these arguments;
        // for others the branch is discarded, so they need no empty stub. The test covers the
        // table alone, so a class that has it must also have WriteShearLegend. Changing the
        // table's signature in one class makes its section vanish silently instead of breaking the
        // build.
        if constexpr (requires { txt.WriteShearTable(run, file, raft); }) {
          txt.WriteShearLegend(file);
          txt.WriteShearTable(run, file, raft);
        }
        // Single piles: Chinese codes and EC2 (with the pile-face shear), in both languages.
        if (edition == 0 || edition == 1) {
          // The edition test around this pair is an ordinary run-time one, so every Txt must offer
          // both methods to compile, including the US classes that skip them when running.
          txt.WritePilePunchLegend(file);
          txt.WritePilePunchTable(run, file, raft);
        }
        // Same compile-time test as for the raft shear above, applied to the pile shear table.
        if constexpr (requires { txt.WritePileShearTable(run, file, raft); }) {
          txt.WritePileShearLegend(file);
          txt.WritePileShearTable(run, file, raft);
        }
      },
      [&] {
        txt.WriteCompressLegend(file);
        txt.WriteCompressTable(run, file, raft);
      },
      [&](RaftChapter c) { RaftPressureSettleChapter(run, file, raft, edition, english, c); });
  // Supplies the body for the bending heading that LaterSections wrote last, so nothing may be
  // written between the two calls.
  RaftBendingSection(run, file, raft, edition, english);
  if (english)
    WriteLoadCombAppendix_EN(run.model, file);
  else
    WriteLoadCombAppendix(run.model, file);
  progress.Finish();
  file.CloseAndShow();
}

}  // namespace

// Returns a string literal, so the pointer stays valid and must not be freed. The argument is a
// grade code, not a strength, and any code not listed falls to the default of 1.20.
const char* RenfangRebarFactorText(int steelGrade) {
  switch (steelGrade) {
    case 1: case 2: return "钢筋 1.50";
    case 3: return "钢筋 1.35";
    case 7: case 8: return "钢筋 1.07";
    default: return "钢筋 1.20";
  }
}

// Grade 55 itself still belongs to the lower group. In both groups the shear factor is 0.8 times
// the other one: 1.50 gives 1.20 and 1.40 gives 1.12.
const char* RenfangConcreteFactorText(int concreteGrade) {
  return concreteGrade <= 55 ? "混凝土 1.50(受弯、冲切、局部受压) 1.20(受剪)" : "混凝土 1.40(受弯、冲切、局部受压) 1.12(受剪)";
}

// ---- Chinese ----

void CRaftTxt::WriteReport(const RunContext& run, const CRaft& raft) {
  // Editions 1 and 2 are handed to a temporary object of their own class. Any other value stays
  // with this object and is written as edition 0, so the writers further down never see an
  // unexpected number from here.
  const int edition = run.edition;
  if (edition == 2) {
    CRaftTxtUS txt;
    txt.WriteReport(run, raft);
  } else if (edition == 1) {
    CRaftTxtEU txt;
    txt.WriteReport(run, raft);
  } else {
    WriteEditionReport(run, raft, 0);
  }
}

// Writes nothing, not even an empty file, for a raft whose nMainRaftId is other than -1. The
// static_cast is not checked at run time: edition 1 may be passed only when the object really is a
// CRaftTxtEU, and edition 2 only when it is a CRaftTxtUS.
void CRaftTxt::WriteEditionReport(const RunContext& run, const CRaft& raft, int edition) {
  if (raft.nMainRaftId != -1) return;
  if (edition == 1)
    WriteWhole(run, static_cast<CRaftTxtEU&>(*this), raft, 1, false);
  else if (edition == 2)
    WriteWhole(run, static_cast<CRaftTxtUS&>(*this), raft, 2, false);
  else
    WriteWhole(run, *this, raft, 0, false);
}

void CRaftTxt::WriteHeader(FILE* f) {
  // The padding is part of the literal, so a changed title needs its spaces recounted to keep the
  // closing star in line with the box.
  WriteHeaderBox(f, "*                                  qel-F 筏板信息                                *");
  WriteReportTimeCN(f);
}

void CRaftTxt::WriteBasicInfo(const RunContext& run, FILE* f, const CRaft& raft) {
  const CCalPara& p = run.para;
  const char* fmt = "%-30s%-30s";
  WriteSectionHeading(f, "一、基本信息");
  CommonItems(run, f, raft, fmt, false, false);
  Item(f, fmt, "6. 混凝土强度等级", ConcreteGradeText(run.model, kRaftMaterial));
  Item(f, fmt, "7. 主筋强度等级", FyText(run));
  Item(f, fmt, "8. 结构重要性系数", ReportFormat("%.2f", double(p.Safety)));
  Item(f, fmt, "9. 抗震承载力调整系数γRE", "受弯 0.75");
  // The empty label lines these values up under the first value of item 9, so they read as its
  // continuation and take no number of their own.
  for (const char* v : {"受剪 0.85", "冲切 0.85", "局部受压 1.0"}) Item(f, fmt, "", v);
  Item(f, fmt, "10. 人防材料强度调整γd", RenfangRebarFactorText(p.nSteelLevel[kRaftMaterial]));
  Item(f, fmt, "", RenfangConcreteFactorText(p.nBetonLevel[kRaftMaterial]));
  std::fputs("\n", f);
}

// The symbols stand in the order of the columns that LoadTable prints: N, Mx, My, Qx, Qy. A column
// moved there has to move here too.
void CRaftTxt::WriteLoadLegend(FILE* f) {
  WriteLegendBox(f, {"以下按整体坐标系输出筏板各工况的荷载(形心处的合力)", "N:   竖向力(kN)", "Mx:  绕X轴弯矩(kN-m)",
                     "My:  绕Y轴弯矩(kN-m)", "Qx:  X向剪力(kN)", "Qy:  Y向剪力(kN)",
                     "恒载和平面恒载下的竖向力包括覆土重和自重", "活载和平面活载下的轴力、弯矩、剪力都是折减后的结果",
                     "Mx,My不包含水平力引起的弯矩增量"});
}

void CRaftTxt::WriteLoadTable(const RunContext& run, FILE* f, const CRaft& raft) { LoadTable(run, f, raft, false); }

void CRaftTxtEU::WriteHeader(FILE* f) {
  WriteHeaderBox(f, "*                                  qel-F 筏板信息                                *");
  WriteReportTimeEU(f);
}

// Shares items 1 to 5 with the edition 0 report, then gives characteristic strengths in place of
// grade names and stops at item 7, without the importance and adjustment factors.
void CRaftTxtEU::WriteBasicInfo(const RunContext& run, FILE* f, const CRaft& raft) {
  const char* fmt = "%-30s%-30s";
  WriteSectionHeading(f, "一、基本信息");
  CommonItems(run, f, raft, fmt, false, false);
  Item(f, fmt, "6. 混凝土抗压强度(N/mm2)", "fck=" + ReportNumberAsTyped(run.para.ConcreteStrength(kRaftMaterial), 1));
  Item(f, fmt, "7. 主筋强度(N/mm2)", ReportFormat("fyk=%.0f", Fyk(run)));
  std::fputs("\n", f);
}

void CRaftTxtUS::WriteHeader(FILE* f) {
  WriteHeaderBox(f, "*                                  qel-F 筏板信息                                *");
  WriteReportTimeUS(f);
}

void CRaftTxtUS::WriteBasicInfo(const RunContext& run, FILE* f, const CRaft& raft) {
  const char* fmt = "%-30s%-30s";
  WriteSectionHeading(f, "一、基本信息");
  CommonItems(run, f, raft, fmt, false, false);
  Item(f, fmt, "6. 混凝土抗压强度(N/mm2)", "fc'=" + ReportNumberAsTyped(run.para.ConcreteStrength(kRaftMaterial), 0));
  // ACI's fy is the specified yield strength, hence the value from Fyk here and not the one FyText
  // prints under the same symbol.
  Item(f, fmt, "7. 主筋强度(N/mm2)", ReportFormat("fy=%.0f", Fyk(run)));
  std::fputs("\n", f);
}

// ---- English ----

void CRaftTxt_EN::WriteEditionReport(const RunContext& run, const CRaft& raft, int edition) {
  // Same gate and same cast rule as in the Chinese class: the edition passed must match the real
  // type of the object.
  if (raft.nMainRaftId != -1) return;
  if (edition == 1)
    WriteWhole(run, static_cast<CRaftTxtEU_EN&>(*this), raft, 1, true);
  else if (edition == 2)
    WriteWhole(run, static_cast<CRaftTxtUS_EN&>(*this), raft, 2, true);
  else
    WriteWhole(run, *this, raft, 0, true);
}

void CRaftTxt_EN::WriteHeader(FILE* f) {
  WriteHeaderBox(f, "*                                  qel-F Raft Information                        *");
  WriteReportTimeCN(f);
}

void CRaftTxt_EN::WriteBasicInfo(const RunContext& run, FILE* f, const CRaft& raft) {
  // The label column is 50 wide against 30 in Chinese because the English labels are longer.
  const char* fmt = "%-50s%-30s";
  WriteSectionHeading(f, "1 Basic Information");
  CommonItems(run, f, raft, fmt, true, false);
  Item(f, fmt, "6. Strength grade of concrete", ConcreteGradeText(run.model, kRaftMaterial));
  Item(f, fmt, "7. Strength of main reinforcement", FyText(run));
  const CCalPara& p = run.para;
  Item(f, fmt, "8. Coefficient of structural importance", ReportFormat("%.2f", double(p.Safety)));
  // GB 50010-2010 11.1.6 and GB 50038-2005 4.2.3, as the Chinese book lists them.
  for (const auto& [label, value] : GbFactorItemsEn(9, 10, p.nSteelLevel[kRaftMaterial], p.nBetonLevel[kRaftMaterial], true))
    Item(f, fmt, label.c_str(), value);
  std::fputs("\n", f);
}

void CRaftTxt_EN::WriteLoadLegend(FILE* f) {
  WriteLegendBox(f, {"Loads are output in the global coordinate system", "N:   Vertical force (kN)",
                     "Mx:  Bending moment around X (kN-m)", "My:  Bending moment around Y (kN-m)",
                     "Qx:  Shear force in X direction (kN)", "Qy:  Shear force in Y direction (kN)",
                     "Mx,My exclude horizontal force caused by the moment of increment."});
}

void CRaftTxt_EN::WriteLoadTable(const RunContext& run, FILE* f, const CRaft& raft) { LoadTable(run, f, raft, true); }

void CRaftTxtEU_EN::WriteHeader(FILE* f) {
  WriteHeaderBox(f, "*                                  qel-F Raft Information                        *");
  WriteReportTimeEU(f);
}

void CRaftTxtEU_EN::WriteBasicInfo(const RunContext& run, FILE* f, const CRaft& raft) {
  const char* fmt = "%-50s%-30s";
  WriteSectionHeading(f, "1 Basic Information");
  CommonItems(run, f, raft, fmt, true, false);
  Item(f, fmt, "6. Strength grade of concrete(N/mm2)",
       "fck=" + ReportNumberAsTyped(run.para.ConcreteStrength(kRaftMaterial), 1));
  Item(f, fmt, "7. Strength of main reinforcement(N/mm2)", ReportFormat("fyk=%.0f", Fyk(run)));
  std::fputs("\n", f);
}

void CRaftTxtUS_EN::WriteHeader(FILE* f) {
  WriteHeaderBox(f, "*                              qel-F Raft Information                            *");
  WriteReportTimeUS(f);
}

void CRaftTxtUS_EN::WriteBasicInfo(const RunContext& run, FILE* f, const CRaft& raft) {
  const char* fmt = "%-45s%-30s";
  WriteSectionHeading(f, "1 Basic Information");
  // The last argument selects the ACI wording of the shared labels, such as "1. No." in place of
  // "1. Number"; the values are the same.
  CommonItems(run, f, raft, fmt, true, true);
  Item(f, fmt, "6. Compressive strength of concrete(N/mm2)",
       "fc'=" + ReportNumberAsTyped(run.para.ConcreteStrength(kRaftMaterial), 0));
  Item(f, fmt, "7. Strength of main reinforcement(N/mm2)", ReportFormat("fy=%.0f", Fyk(run)));
  std::fputs("\n", f);
}

// ---- centroid checks ----

namespace {

// The two columns add up to 42, the width CenterTitle gives its border. The longest symbol,
// e/(0.1*W/A), has 11 characters and still fits the label column.
void CenterRow(FILE* f, const char* label, const std::string& value) {
  WriteReportLine(f, ReportFormat("%-12s%30s", label, value.c_str()));
}

void CenterTitle(FILE* f, const CRaft& raft) {
  WriteReportLine(f, ReportFormat("%-40s", ReportFormat("筏板号No.%d", raft.m_nIndex + 1).c_str()));
  WriteReportLine(f, BoxBorder(42));
}

// Rafts of kind -1 with their region polygon, in model order.
template <class Fn>
void ForEachMainRaft(const RunContext& run, Fn fn) {
  // Null entries, rafts of another kind and rafts without a polygon are passed over silently. The
  // callback gets references and needs no null test of its own.
  for (const CRaft* r : run.model.m_aRaft)
    if (r != nullptr && r->nMainRaftId == -1)
      if (const CZivPoly* poly = r->GetZivPolyPtr(run.model, run.fsb)) fn(*r, *poly);
}

// A combination of -1 means there is no single quasi-permanent combination to check with. The
// message is written once for the report, not once per raft, and the file then ends after its
// legend.
bool HasQuasiComb(const RunContext& run, FILE* f) {
  if (run.quasiComb != -1) return true;
  WriteReportLine(f, "没有唯一的准永久组合，不做重心校核。");
  return false;
}

}  // namespace

double CenterCheckRatio(double eM, double wM3, double aM2) { return aM2 * eM / (0.1 * wM3); }

bool CenterCheckPasses(double ratio) { return ratio <= 1.0; }  // NaN fails

// One file under a fixed name holds all rafts checked. If it cannot be opened, nothing is written
// or shown.
void CRaftTxt::ShowCenterCheckReport(const RunContext& run) {
  CReportFile file;
  if (!file.Open(L"QEL-F筏板重心校核.out")) return;
  WriteCenterCheckHeader(file);
  WriteCenterCheckLegend(file);
  WriteCenterCheckAll(run, file);
  file.CloseAndShow();
}

void CRaftTxt::WriteCenterCheckHeader(FILE* f) {
  WriteHeaderBox(f, "*                             qel-F 筏板重心校核信息                             *");
  WriteReportTimeCN(f);
}

void CRaftTxt::WriteCenterCheckLegend(FILE* f) {
  WriteLegendBox(f, {"依据规范: 建筑地基基础设计规范(GB50007-2011)第8.4.2条", "筏板重心校核公式: e <= 0.1W/A",
                     "e        偏心距(m)", "W        与偏心距方向一致的基础底面边缘抵抗矩(m*m*m)",
                     "A        基础底面面积(m*m)", "Fz       准永久值组合下的竖向总荷载(kN)", "Mx,My    总弯矩(kN-m)",
                     "(Xc,Yc)  筏板形心坐标(mm)", "(XL,YL)  荷载中心坐标(mm)",
                     "注: 【筏板】重心校核时，程序将所有的筏板看做无桩筏板进行验算"});
}

void CRaftTxt::WriteCenterCheckAll(const RunContext& run, FILE* f) {
  if (!HasQuasiComb(run, f)) return;
  ForEachMainRaft(run, [&](const CRaft& r, const CZivPoly&) { WriteCenterCheckRaft(run, f, r); });
}

void CRaftTxt::WriteCenterCheckRaft(const RunContext& run, FILE* f, const CRaft& raft) {
  const CZivPoly* poly = raft.GetZivPolyPtr(run.model, run.fsb);
  // Repeats the tests made by WriteCenterCheckAll, so the method can also be called for a single
  // raft.
  if (poly == nullptr || run.quasiComb == -1) return;
  double fz = 0, mx = 0, my = 0;
  gePoint2d load, centre;
  poly->GetLoadResultant(run, run.quasiComb, 1, fz, mx, my, load);
  poly->GetPlateCentroid(run.model, centre);
  // The vector runs from the centroid to the load point. Its length is the eccentricity, and its
  // direction goes to CalcuSectionModulus, because the formula needs W for the edge on the side of
  // the eccentricity.
  const double dx = load.x - centre.x, dy = load.y - centre.y;
  const double e = std::sqrt(dx * dx + dy * dy);
  double w = 0, a = 0;
  poly->CalcuSectionModulus(run.model, dx, dy, w, a);
  // The geometry is in mm and the check in m, hence 1e-3 for the length, 1e-9 for W and 1e-6 for
  // A. The printed rows below must use the same factors.
  const double ratio = CenterCheckRatio(e * 0.001, w * 1e-9, a * 1e-6);
  CenterTitle(f, raft);
  CenterRow(f, "Fz", ReportFormat("%.0f", fz));
  CenterRow(f, "Mx", ReportFormat("%.0f", mx));
  CenterRow(f, "My", ReportFormat("%.0f", my));
  CenterRow(f, "e", ReportFormat("%.2f", e * 0.001));
  CenterRow(f, "W", ReportFormat("%.2f", w * 1e-9));
  CenterRow(f, "A", ReportFormat("%.2f", a * 1e-6));
  CenterRow(f, "e/(0.1*W/A)", ReportFormat("%.2f", ratio));
  CenterRow(f, "(Xc,Yc)", ReportFormat("(%.0f,%.0f)", centre.x, centre.y));
  CenterRow(f, "(XL,YL)", ReportFormat("(%.0f,%.0f)", load.x, load.y));
  // The verdict uses the unrounded ratio: 1.004 prints as 1.00 in the row above and is still
  // reported as not satisfied.
  CenterRow(f, "验算结果", CenterCheckPasses(ratio) ? "满足" : "不满足");
  std::fputs("\n", f);
}

// Follows the steps of ShowCenterCheckReport with the pile versions, in a separate file, so both
// reports can exist side by side.
void CRaftTxt::ShowPileCenterCheckReport(const RunContext& run) {
  CReportFile file;
  if (!file.Open(L"QEL-F桩筏重心校核.out")) return;
  WritePileCenterCheckHeader(file);
  WritePileCenterCheckLegend(file);
  WritePileCenterCheckAll(run, file);
  file.CloseAndShow();
}

void CRaftTxt::WritePileCenterCheckHeader(FILE* f) {
  WriteHeaderBox(f, "*                             qel-F 桩筏重心校核信息                             *");
  WriteReportTimeCN(f);
}

void CRaftTxt::WritePileCenterCheckLegend(FILE* f) {
  WriteLegendBox(f, {"依据规范: 建筑桩基技术规范(JGJ94-2008)第3.3.3条", "Fz       准永久值组合下的竖向总荷载(kN)",
                     "Mx,My    总弯矩(kN-m)", "(Xp,Yp)  桩群承载力合力点(mm)", "(XL,YL)  竖向准永久荷载作用点(mm)",
                     "ec       桩群承载力合力点与竖向准永久荷载作用点的距离(mm)",
                     "注: 按规范要求，宜使桩群承载力合力点与竖向永久荷载合力作用点重合",
                     "    本程序采用竖向荷载的准永久组合计算，只输出ec，不做合理性判断"});
}

void CRaftTxt::WritePileCenterCheckAll(const RunContext& run, FILE* f) {
  if (!HasQuasiComb(run, f)) return;
  // Rafts without piles have no pile centroid to compare and are left out, unlike in the plain
  // raft check, which treats each raft as having none.
  ForEachMainRaft(run, [&](const CRaft& r, const CZivPoly& poly) {
    if (poly.CountPiles(run.model) != 0) WritePileCenterCheckRaft(run, f, r);
  });
}

void CRaftTxt::WritePileCenterCheckRaft(const RunContext& run, FILE* f, const CRaft& raft) {
  const CZivPoly* poly = raft.GetZivPolyPtr(run.model, run.fsb);
  if (poly == nullptr || run.quasiComb == -1) return;
  double fz = 0, mx = 0, my = 0;
  gePoint2d load, piles;
  poly->GetLoadResultant(run, run.quasiComb, 1, fz, mx, my, load);
  poly->GetPileCentroid(run.model, piles);
  // The distance stays in mm, unlike e in the raft check, which is printed in m. Piles centred at
  // (10000,5000) and a load at (10300,5400) give 500. No limit is applied and no verdict is
  // printed, as the legend tells the reader.
  const double ec = std::hypot(piles.x - load.x, piles.y - load.y);
  CenterTitle(f, raft);
  CenterRow(f, "Fz", ReportFormat("%.0f", fz));
  CenterRow(f, "Mx", ReportFormat("%.0f", mx));
  CenterRow(f, "My", ReportFormat("%.0f", my));
  CenterRow(f, "(Xp,Yp)", ReportFormat("(%.0f,%.0f)", piles.x, piles.y));
  CenterRow(f, "(XL,YL)", ReportFormat("(%.0f,%.0f)", load.x, load.y));
  CenterRow(f, "ec", ReportFormat("%.0f", ec));
  std::fputs("\n", f);
}
