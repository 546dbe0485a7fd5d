/*
 * Produces the project summary reports on reinforcement, internal forces, bearing capacity, pile
 * capacity and settlement, each in Chinese or English, plus combination appendices that other
 * reports can call. Each report runs in a fixed order: OpenProjectReport must return true, then
 * come a progress object, the header box, one section per member kind, a combination appendix,
 * progress.Finish and CloseProjectReport with the same show value. MemberSection drives nearly all
 * sections: it walks a model array and calls back the legend, filter and row lambdas, which choose
 * the writer by language, report type or design-code edition. The run context is passed by const
 * reference throughout, and the open file is the one sink that every writer appends to, so call
 * order is page order.
 */
#include "reports/summary/ProjectReports.h"

#include <algorithm>
#include <string>
#include <vector>

#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/RunContext.h"
#include "model/ReportTime.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "reports/dais/DaisReportTxt.h"
#include "reports/dais/DaisTxtIntl.h"
#include "reports/diliang/CDiliangTxt.h"
#include "reports/duji/DujiBookFrame.h"
#include "reports/duji/DujiReportTxt.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "reports/members/CLaliangTxt.h"
#include "reports/members/CPileTxt.h"
#include "reports/raft/RaftForceTxt.h"
#include "reports/raft/RaftPressureTxt.h"
#include "reports/raft/RaftReinfTxt.h"
#include "reports/raft/RaftSettleTxt.h"
#include "reports/summary/BalanceReport.h"
#include "reports/summary/CalcuParaReport.h"
#include "reports/summary/OverReinforcedReport.h"
#include "winapi/WinCrt.h"

namespace {

// A raft whose nMainRaftId holds any other value than -1 gets no rows of its own in these
// summaries. The null test lets the function take raw array entries, although the filters below
// already hand it the address of a valid object.
bool IsMainRaft(const CRaft* r) { return r != nullptr && r->nMainRaftId == -1; }

// One member of a section: label and separator (rows of the member's writer follow).
void MemberLabel(FILE* f, const char* format, int index, int rule) {
  // The index is zero-based and printed one higher, so index 0 with "CT-%d" gives "CT-1", padded
  // to 20 columns. The inner temporary string lives until the whole statement ends, which keeps
  // its c_str() valid for the outer call.
  WriteReportLine(f, ReportFormat("%-20s", ReportFormat(format, index + 1).c_str()));
  WriteReportLine(f, BoxBorder(rule));
}

// Heading at the left margin and an empty line.
void Heading(FILE* f, const char* text) { WriteSectionHeading(f, text); }

// A kind's section: heading, the legend once, then per member in model order a progress step and, for a
// listed member, label, separator and its rows (a null label: rows only).
template <class Array, class Legend, class Listed, class Rows>
void MemberSection(FILE* f, const char* heading, Legend legend, const Array& members, const char* label, int rule,
                   Listed listed, Rows rows, bool step = true) {
  // Heading and legend are written before the array is looked at, so a kind without members, or
  // with none listed, still shows both. Section numbers in the headings therefore stay the same
  // from project to project.
  Heading(f, heading);
  legend();
  for (int i = 0; i < members.GetSize(); ++i) {
    // The step comes before the filter, so skipped and null entries advance the progress too and
    // the number of steps equals the array size. Step is a static call, which is why no progress
    // object is passed in; the report functions create theirs before the first section.
    if (step) CReportProgress::Step();
    // The null test must stay first, because the filter receives a dereferenced member.
    if (members[i] == nullptr || !listed(*members[i])) continue;
    // The label uses the position in the model array, not a running count of listed members. If
    // only entries 0 and 2 of three rafts pass the filter, they appear as FB-1 and FB-3, so a
    // number means the same member in every report that labels this way.
    if (label != nullptr) MemberLabel(f, label, i, rule);
    rows(*members[i]);
  }
}

// Filter for kinds where each member is listed. Null entries are still dropped, since
// MemberSection tests for them before it calls the filter.
const auto kEvery = [](const auto&) { return true; };

// Appendix of a combination list: head line, 80-column rule, one row per combination with a result.
void CombAppendix(const CBaseModel& m, FILE* f, bool english, const char* heading, const char* kind,
                  const CArray<int, int>& list, const char* combHead = "Com No.") {
  // The three columns of 10, 20 and 50 characters add up to the 80 of the rule below; change them
  // together. combHead takes effect in English only, as the Chinese column title is fixed.
  Heading(f, heading);
  WriteReportLine(f, ReportFormat("%-10s%-20s%-50s", english ? "Number" : "编号", english ? "Type" : "类型",
                                  english ? combHead : "组合项"));
  WriteReportLine(f, BoxBorder(80));
  for (int i = 0; i < list.GetSize(); ++i) {
    // The list holds zero-based combination indices, and the same index finds the result and, plus
    // one, forms the printed number: entry 4 is shown as "(  5)". A combination without a result
    // is left out while the others keep their numbers, so gaps in the numbering are normal.
    const CResult* r = m.FindResult(list[i], 1);
    if (r == nullptr) continue;
    // The English name is read straight from the result, whereas the Chinese one is built by
    // GetNameCN from the model's load combinations. The c_str() pointers belong to temporaries and
    // hold only for this statement, so they must not be moved into variables.
    WriteReportLine(f, ReportFormat("%-10s%-20s%-50s", ReportFormat("(%3d)", list[i] + 1).c_str(), kind,
                                    ReportText(english ? r->strName : r->GetNameCN(&m.m_aLoadComb, 0)).c_str()));
  }
}

void BasicAppendix(const RunContext& run, FILE* f, bool english, const char* heading) {
  CombAppendix(run.model, f, english, heading, english ? "Basic combination" : "基本组合", run.combs.BasicCombs);
}

void StandardAppendix(const RunContext& run, FILE* f, bool english) {
  CombAppendix(run.model, f, english, english ? "Attachment: List of load combination" : "附：荷载组合表",
               english ? "Standard combination" : "标准组合", run.combs.StandCombs);
}

void QuasiAppendix(const RunContext& run, FILE* f, bool english) {
  CArray<int, int> list;
  // The quasi-permanent combination is a single index rather than a list, with -1 for none. Index
  // 0 is a valid combination, so the test has to compare with -1. With none set, the appendix
  // consists of its heading, column titles and rule.
  if (run.quasiComb != -1) list.Add(run.quasiComb);
  CombAppendix(run.model, f, english, english ? "Attachment: List of load combination" : "附：荷载组合表",
               english ? "Quasi-permanent combination" : "准永久值组合", list);
}

void Header(FILE* f, const char* title) {
  // The title is a finished box line: the callers supply the asterisks at both ends and the
  // padding between them, so a changed title needs its spaces recounted.
  WriteHeaderBox(f, title);
  WriteReportTimeCN(f);
}

// Sections shared by the reinforcement and internal-force summaries; the Chinese-code writers of every kind.
void MemberDesignSections(const RunContext& run, FILE* f, bool english, bool forces) {
  const CBaseModel& m = run.model;
  // Picks one of two literals by language. Only pointers to string literals pass through, so the
  // result stays valid for as long as a section needs it.
  const auto t = [english](const char* cn, const char* en) { return english ? en : cn; };
  const auto mainRaft = [](const CRaft& r) { return IsMainRaft(&r); };
  // In both variants rafts are written with a null label, so no "FB-n" line appears and the rule
  // width 0 is never used. The force variant also passes step = false, so its raft loop does not
  // advance the progress, while the reinforcement variant steps once per raft.
  if (forces)
    MemberSection(
        f, t("一、筏板", "1 Raft"), [&] { english ? WriteRaftForceLegend_EN(f) : WriteRaftForceLegend(f); }, m.m_aRaft,
        nullptr, 0, mainRaft,
        [&](const CRaft& r) {
          english ? WriteRaftForceTable_EN(run, f, r) : WriteRaftForceTable(run, f, r);
        },
        false);
  else
    MemberSection(
        f, t("一、筏板", "1 Raft"), [&] { english ? WriteRaftReinfLegend_EN(f) : WriteRaftReinfLegend(f); }, m.m_aRaft,
        nullptr, 0, mainRaft,
        [&](const CRaft& r) {
          english ? WriteRaftRoomStripTable_EN(run, f, r)
                  : WriteRaftRoomStripTable(run, f, r);
        });
  if (forces)
    MemberSection(
        f, t("二、承台", "2 Pile cap"), [&] { english ? WriteDaisMomentLegend_EN(f) : WriteDaisMomentLegend(f); },
        m.m_aDais, "CT-%d", 26, kEvery,
        [&](const CDais& c) { english ? WriteDaisMomentTable_EN(run, f, c) : WriteDaisMomentTable(run, f, c); });
  else
    MemberSection(
        f, t("二、承台", "2 Pile cap"),
        [&] {
          // A cap has two tables under one heading, section reinforcement and then bars. Both
          // legends come first in that same order, and the row lambda below must keep it so that
          // legends and tables correspond.
          english ? WriteDaisSectLegend_EN(run, f) : WriteDaisSectLegend(run, f);
          english ? WriteDaisBarLegend_EN(f) : WriteDaisBarLegend(f);
        },
        m.m_aDais, "CT-%d", 76, kEvery, [&](const CDais& c) {
          english ? WriteDaisSectTable_EN(run, f, c) : WriteDaisSectTable(run, f, c);
          english ? WriteDaisBarTable_EN(run, f, c) : WriteDaisBarTable(run, f, c);
        });
  CDiliangTxt dl;
  CDiliangTxt_EN dlEn;
  // The lambda takes a non-const CDiliang although the model is const: the array holds pointers,
  // and constness of the array does not extend to the members behind them. The table writers can
  // therefore alter the member, so code here should not assume that a beam is unchanged after its
  // rows are written.
  MemberSection(
      f, t("三、地基梁", forces ? "3 Base Beam" : "3 Base beam"),
      [&] {
        if (forces)
          english ? dlEn.WriteDiliangForceLegend_EN(f) : dl.WriteDiliangForceLegend(f);
        else
          english ? dlEn.WriteDiliangSectLegend_EN(f) : dl.WriteDiliangSectLegend(f);
      },
      m.m_aDiliang, "DL-%d", forces ? 86 : 82, kEvery, [&](CDiliang& d) {
        // The same flag picks the legend above, the rule width (86 for forces, 82 for
        // reinforcement) and the table here. A new variant has to be added in all three places, or
        // the columns no longer match their legend.
        if (forces)
          english ? dlEn.WriteDiliangForceTable_EN(run, f, d) : dl.WriteDiliangForceTable(run, f, d);
        else
          english ? dlEn.WriteDiliangSectTable_EN(run, f, d) : dl.WriteDiliangSectTable(run, f, d);
      });
  CTiaojiTxt tj;
  CTiaojiTxt_EN tjEn;
  MemberSection(
      f, t("四、条形基础", "4 Strip Foundation"),
      [&] {
        if (forces)
          english ? tjEn.WriteTiaojiMomentLegend_EN(f) : tj.WriteTiaojiMomentLegend(f);
        else
          english ? tjEn.WriteTiaojiSectLegend_EN(run, f) : tj.WriteTiaojiSectLegend(run, f);
      },
      m.m_aTiaoji, "TJ-%d", forces ? 26 : 20, kEvery, [&](const CTiaoji& s) {
        if (forces)
          english ? tjEn.WriteTiaojiMomentTable_EN(run, f, s) : tj.WriteTiaojiMomentTable(run, f, s);
        else
          english ? tjEn.WriteTiaojiSectTable_EN(run, f, s) : tj.WriteTiaojiSectTable(run, f, s);
      });
  MemberSection(
      f, t("五、独立基础", "5 Footing"),
      [&] {
        // Braces are needed in this chain because the reinforcement branch makes two calls,
        // section and bars, while the force branch makes one. As with the pile caps, the order of
        // the legends is the order of the tables.
        if (forces) {
          english ? WriteDujiMomentLegend_EN(f) : WriteDujiMomentLegend(f);
        } else if (english) {
          WriteDujiSectLegend_EN(run, f);
          WriteDujiBarLegend_EN(f);
        } else {
          WriteDujiSectLegend(run, f);
          WriteDujiBarLegend(f);
        }
      },
      m.m_aDuji, "DJ-%d", forces ? 26 : 76, kEvery, [&](const CDuji& d) {
        if (forces) {
          english ? WriteDujiMomentTable_EN(run, f, d) : WriteDujiMomentTable(run, f, d);
        } else if (english) {
          WriteDujiSectTable_EN(run, f, d);
          WriteDujiBarTable_EN(run, f, d);
        } else {
          WriteDujiSectTable(run, f, d);
          WriteDujiBarTable(run, f, d);
        }
      });
  // The tie beam writers use the same method names in both classes, and the language is chosen by
  // the object instead of by an _EN suffix. The conditional expression works as a statement
  // because both calls yield the same type.
  CLaliangTxt ll;
  CLaliangTxt_EN llEn;
  MemberSection(
      f, t("六、拉梁", "6 Beam"),
      [&] {
        if (forces)
          english ? llEn.WriteForceLegend(f) : ll.WriteForceLegend(f);
        else
          english ? llEn.WriteRebarLegend(f) : ll.WriteRebarLegend(f);
      },
      m.m_aLaliang, "LL-%d", forces ? 86 : 82, kEvery, [&](const CLaliang& b) {
        if (forces)
          english ? llEn.WriteForceTable(run, f, b) : ll.WriteForceTable(run, f, b);
        else
          english ? llEn.WriteRebarTable(run, f, b) : ll.WriteRebarTable(run, f, b);
      });
}

// Serves two reports: forces selects the file name, the title, the tables and the wording of the
// appendix heading, while the sequence of steps is common to both.
void WriteDesignReport(const RunContext& run, bool english, bool forces, int show) {
  const wchar_t* name = forces ? (english ? L"QEL-F Internal Force of Members.out" : L"QEL-F构件内力.out")
                               : (english ? L"QEL-F Reinforcement Design for Normal Section of Concrete.out"
                                          : L"QEL-F混凝土构件正截面配筋设计.out");
  CReportFile file;
  // False does not only mean failure; it also covers an existing report that was just displayed.
  // Either way there is nothing to write, and returning here, before the progress object exists,
  // avoids starting a progress display for no work.
  if (!OpenProjectReport(run, file, name, show)) return;
  CReportProgress progress(english, ReportProgressRange(run.model));
  if (forces)
    Header(file, english ? "*                               qel-F Internal Force of Members                  *"
                         : "*                               qel-F 构件内力                                   *");
  else
    Header(file, english ? "*           Reinforcement Design for Normal Section of Concrete                  *"
                         : "*                         qel-F 混凝土构件正截面配筋设计                         *");
  MemberDesignSections(run, file, english, forces);
  // Both design reports list the basic combinations. The condition is read from the left: Chinese
  // has one heading for both reports, and only English then distinguishes forces ("load
  // combination") from reinforcement ("Load Combination").
  BasicAppendix(run, file, english,
                !english ? "附：荷载组合表"
                         : forces ? "Attachment: List of load combination" : "Attachment: List of Load Combination");
  // Progress is finished before the file is closed, so the progress display has ended by the time
  // CloseProjectReport may open the finished report for the user.
  progress.Finish();
  CloseProjectReport(file, show);
}

// The edition decides the writers: 2 takes the ACI ones, 1 the EC2 ones, and any other value falls
// through to the default Chinese-code ones. Legend and row lambdas test the edition separately, so
// a new edition must be added to both lambdas of each affected section.
void WriteBearingReport(const RunContext& run, bool english, int show) {
  const CBaseModel* m = &run.model;
  CReportFile file;
  if (!OpenProjectReport(run, file, english ? L"QEL-F calculation of foundation bearing capacity.out" : L"QEL-F地基承载力验算.out",
                         show))
    return;
  CReportProgress progress(english, ReportProgressRange(run.model));
  Header(file, english ? "*                    qel-F Calculation of foundation bearing capacity            *"
                       : "*                               qel-F 地基承载力验算                             *");
  const auto t = [english](const char* cn, const char* en) { return english ? en : cn; };
  MemberSection(
      file, t("一、筏板", "1 Raft"),
      [&] {
        // The ACI rows are the book's: ξa·fak for the combinations with one lateral action.
        if (run.edition == 2) return english ? WriteRaftBearingLegendUS_EN(file) : WriteRaftBearingLegendUS(file);
        // The EC2 rows are the book's: pk,max <= fak, the basic seismic rows among them.
        if (run.edition == 1) return english ? WriteRaftBearingLegendEU_EN(file) : WriteRaftBearingLegendEU(file);
        // Reached only when the edition is neither 1 nor 2. The returns above leave just this
        // lambda, not the report, so MemberSection goes on with the raft rows.
        english ? WriteRaftBearingLegend_EN(run, file)
                : WriteRaftBearingLegend(run, file);
      },
      m->m_aRaft, "FB-%d", 66, [](const CRaft& r) { return IsMainRaft(&r); },
      [&](const CRaft& r) {
        // These branches mirror those of the legend. Each return passes on a void call, which
        // keeps the lambda's deduced return type void; a writer that returned a value would no
        // longer compile here next to the others.
        if (run.edition == 2) return english ? WriteRaftBearingTableUS_EN(run, file, r) : WriteRaftBearingTableUS(run, file, r);
        if (run.edition == 1) return english ? WriteRaftBearingTableEU_EN(run, file, r) : WriteRaftBearingTableEU(run, file, r);
        english ? WriteRaftBearingTable_EN(run, file, r)
                : WriteRaftBearingTable(run, file, r);
      });
  MemberSection(
      file, t("二、承台", "2 Pile cap"),
      [&] {
        // The EC2 and ACI rows are the book's: pk,max <= fak (EC2), ξa·fak for the combinations with one lateral
        // action (ACI).
        if (run.edition == 2) return DaisUsSoilLegend(run, file, english);
        if (run.edition == 1) return DaisEuSoilLegend(run, file, english);
        english ? WriteDaisBearingLegend_EN(run, file) : WriteDaisBearingLegend(run, file);
      },
      m->m_aDais, "CT-%d", 56, kEvery,
      [&](const CDais& c) {
        // The soil writers for editions 1 and 2 take the language as an argument, unlike the
        // default pair below, which has one function per language.
        if (run.edition == 2) return DaisUsSoilTable(run, file, c, english);
        if (run.edition == 1) return DaisEuSoilTable(run, file, c, english);
        english ? WriteDaisBearingSection_EN(run, file, c) : WriteDaisBearingSection(run, file, c);
      });
  CDiliangTxt dl;
  CDiliangTxt_EN dlEn;
  CDiliangTxtUS dlUs;
  CDiliangTxtUS_EN dlUsEn;
  // Only beams with a negative m_nGroup are listed here. The others are skipped but still count as
  // progress steps, and the listed ones keep the number of their position in the model.
  MemberSection(
      file, t("三、地基梁", "3 Base Beam"),
      [&] {
        // The ACI rows are the book's: ξa·fak for the combinations with one lateral action.
        if (run.edition == 2) return english ? CDiliangTxtUS_EN::WriteBasePressLegend_EN(file, true) : dlUs.WriteDiliangBearingLegendUS(file);
        // The EC2 rows are the book's: the GB table on fak, the basic seismic rows when there is no standard one.
        if (run.edition == 1)
          return english ? CDiliangTxtEU::WriteDiliangBearingLegendEU_EN(file) : CDiliangTxtEU::WriteDiliangBearingLegendEU(file);
        english ? dlEn.WriteDiliangBearingLegend_EN(run, file) : dl.WriteDiliangBearingLegend(run, file);
      },
      m->m_aDiliang, "DL-%d", 112, [](const CDiliang& d) { return d.m_nGroup < 0; },
      [&](CDiliang& d) {
        // Edition 1 has a legend of its own but no branch here: its rows come from the same table
        // writer as the default edition. Only edition 2 uses separate row writers.
        if (run.edition == 2) return english ? dlUsEn.WriteDiliangBearingTableUS_EN(run, file, d) : dlUs.WriteDiliangBearingTableUS(run, file, d);
        english ? dlEn.WriteDiliangBearingTable_EN(run, file, d) : dl.WriteDiliangBearingTable(run, file, d);
      });
  CTiaojiTxt tj;
  CTiaojiTxt_EN tjEn;
  // There is no edition branch for strip foundations; the writers receive the run context for both
  // legend and rows.
  MemberSection(
      file, t("四、条形基础", "4 Strip foundation"),
      [&] { english ? tjEn.WriteTiaojiBearingLegend_EN(run, file) : tj.WriteTiaojiBearingLegend(run, file); }, m->m_aTiaoji,
      "TJ-%d", 66, kEvery,
      [&](const CTiaoji& s) { english ? tjEn.WriteTiaojiBearingTable_EN(run, file, s) : tj.WriteTiaojiBearingTable(run, file, s); });
  MemberSection(
      file, t("五、独立基础", "5 Footing"),
      [&] {
        // The EC2 and ACI rows are the book's: pk,max <= fak (EC2), ξa·fak for the combinations with one lateral
        // action (ACI).
        if (run.edition == 1 || run.edition == 2) return DujiBookPartsOf(run.edition, english).bearingLegend(run, file);
        // For editions 1 and 2 the legend and the rows are both looked up through DujiBookPartsOf
        // with the same edition and language, which keeps the two consistent. This call handles
        // the remaining editions.
        english ? WriteDujiBearingLegend_EN(run, file) : WriteDujiBearingLegend(run, file);
      },
      m->m_aDuji, "DJ-%d", 66, kEvery,
      [&](const CDuji& d) {
        if (run.edition == 1 || run.edition == 2) return DujiBookPartsOf(run.edition, english).bearing(run, file, d);
        english ? WriteDujiBearingSection_EN(run, file, d) : WriteDujiBearingSection(run, file, d);
      });
  // Bearing capacity is checked against the standard combinations, so these are listed here, not
  // the basic ones of the design reports.
  StandardAppendix(run, file, english);
  progress.Finish();
  CloseProjectReport(file, show);
}

void WritePileBearingReport(const RunContext& run, bool english, int show) {
  const CBaseModel* m = &run.model;
  CReportFile file;
  if (!OpenProjectReport(run, file, english ? L"QEL-F calculation of pile bearing capacity.out" : L"QEL-F桩承载力验算.out",
                         show))
    return;
  CReportProgress progress(english, ReportProgressRange(run.model));
  Header(file, english ? "*                        qel-F Calculation of pile bearing capacity              *"
                       : "*                               qel-F 桩承载力验算                               *");
  const auto t = [english](const char* cn, const char* en) { return english ? en : cn; };
  CPileTxt pl;
  CPileTxt_EN plEn;
  // Section 1 lists only piles with m_bFea set. The filter works on the pile alone, and pile
  // numbers remain those of the model array.
  MemberSection(
      file, t("一、单桩承载力", "1 Bearing capacity of single pile"),
      [&] { english ? plEn.WriteBearingLegend(run, file) : pl.WriteBearingLegend(run, file); }, m->m_aPile, "ZH-%d", 56,
      [](const CPile& p) { return p.m_bFea != 0; },
      [&](const CPile& p) { english ? plEn.WriteBearingTable(run, file, p) : pl.WriteBearingTable(run, file, p); });
  // The raft filter captures run because it has to count piles. The count is asked only for a main
  // raft, since && stops at the first false, and a raft without piles gets no label and no rows.
  MemberSection(
      file, t("二、筏板群桩承载力", "2 Pile bearing capacity under raft"),
      [&] { english ? WriteRaftPileLegend_EN(run, file) : WriteRaftPileLegend(run, file); }, m->m_aRaft, "FB-%d", 66,
      [&](const CRaft& r) { return IsMainRaft(&r) && r.GetPileNum(run.model, run.fsb, 0) != 0; },
      [&](const CRaft& r) { english ? WriteRaftPileTable_EN(run, file, r) : WriteRaftPileTable(run, file, r); });
  MemberSection(
      file, t("三、承台群桩承载力", "3 Pile bearing capacity under pile cap"),
      [&] { english ? WriteDaisPileLegend_EN(run, file) : WriteDaisPileLegend(run, file); }, m->m_aDais, "CT-%d", 66, kEvery,
      [&](const CDais& c) { english ? WriteDaisPileSection_EN(run, file, c) : WriteDaisPileSection(run, file, c); });
  // JGJ 94-2008 5.4.5: every pile pulled under a standard combination, as its own report checks it.
  {
    // One slot per pile of the model, null where the pile is not pulled, so that the slot index
    // still gives the pile's number. With three piles of which only the last is pulled, the list
    // is {null, null, pile} and the label reads "ZH-3". The pointers are borrowed from the model.
    std::vector<const CPile*> pulled;
    for (int i = 0; i < m->m_aPile.GetSize(); ++i) {
      const CPile* p = m->m_aPile[i];
      // The tests run from left to right: the pile must exist and have a definition before
      // PileCarriesTension is asked. m_bFea is not consulted, so a pile absent from section 1 can
      // still be listed here.
      pulled.push_back(p != nullptr && p->GetDefPtr(run.model) != nullptr && PileCarriesTension(run, *p) ? p : nullptr);
    }
    // Unlike the other sections, this one writes its heading only if at least one pile is pulled;
    // otherwise the report goes straight on to the appendix. The decision needs the complete list,
    // hence the separate pass before any output. No progress steps are taken, as section 1 has
    // already stepped once per pile.
    if (std::any_of(pulled.begin(), pulled.end(), [](const CPile* p) { return p != nullptr; })) {
      Heading(file, t("四、桩抗拔承载力", "4 Tension capacity of pile"));
      for (std::size_t i = 0; i < pulled.size(); ++i) {
        if (pulled[i] == nullptr) continue;
        MemberLabel(file, "ZH-%d", static_cast<int>(i), 56);
        WritePileUpliftTable(run, file, *pulled[i], english);
      }
    }
  }
  StandardAppendix(run, file, english);
  progress.Finish();
  CloseProjectReport(file, show);
}

// Single piles of the settlement summary: the legend once, then label, separator and rows of each pile
// analysed in the finite-element model.
void PileSettleSection(const RunContext& run, FILE* f, bool english) {
  const CBaseModel& m = run.model;
  Heading(f, english ? "6 Single Pile" : "六、单桩");
  CPileTxt cn;
  CPileTxt_EN en;
  english ? en.WriteSettleLegend(run, f) : cn.WriteSettleLegend(run, f);
  for (int i = 0; i < m.m_aPile.GetSize(); ++i) {
    // Placed before the filter, as in MemberSection, so piles outside the finite-element model
    // count as steps too.
    CReportProgress::Step();
    const CPile* p = m.m_aPile[i];
    if (p == nullptr || p->m_bFea == 0) continue;
    MemberLabel(f, "ZH-%d", i, 60);
    english ? en.WriteSettleTable(run, f, *p) : cn.WriteSettleTable(run, f, *p);
  }
}

// Footings come fourth and strip foundations fifth here, the reverse of the design and bearing
// reports. The numbers are part of the heading texts, so moving a section means renumbering them
// by hand.
void WriteSettleReport(const RunContext& run, bool english, int show) {
  const CBaseModel* m = &run.model;
  CReportFile file;
  if (!OpenProjectReport(run, file, english ? L"QEL-F settlement.out" : L"QEL-F沉降.out", show)) return;
  CReportProgress progress(english, ReportProgressRange(run.model));
  Header(file, english ? "*                                 qel-F Settlement Calculation                   *"
                       : "*                                 qel-F 沉降计算结果                             *");
  const auto t = [english](const char* cn, const char* en) { return english ? en : cn; };
  MemberSection(
      file, t("一、筏板", "1 Raft"),
      [&] {
        english ? WriteRaftSettleLegend_EN(run, file)
                : WriteRaftSettleLegend(run, file);
      },
      m->m_aRaft, "FB-%d", 67, [](const CRaft& r) { return IsMainRaft(&r); },
      [&](const CRaft& r) {
        english ? WriteRaftSettleSection_EN(run, file, r)
                : WriteRaftSettleSection(run, file, r);
      });
  // The section writers take a non-const CDais here, so a pile cap may be changed while its
  // settlement is being written.
  MemberSection(
      file, t("二、承台", "2 Pile cap"), [&] { english ? WriteDaisSettleLegend_EN(run, file) : WriteDaisSettleLegend(run, file); },
      m->m_aDais, "CT-%d", 67, kEvery,
      [&](CDais& c) { english ? WriteDaisSettleSection_EN(run, file, c) : WriteDaisSettleSection(run, file, c); });
  CDiliangTxt dl;
  CDiliangTxt_EN dlEn;
  // Only beams with m_nGroup equal to -1 get rows; the legend is written regardless.
  MemberSection(
      file, t("三、地基梁", "3 Base Beam"),
      [&] { english ? dlEn.WriteDiliangSettleLegend_EN(file) : dl.WriteDiliangSettleLegend(file); }, m->m_aDiliang,
      "DL-%d", 67, [](const CDiliang& d) { return d.m_nGroup == -1; },
      [&](CDiliang& d) {
        english ? dlEn.WriteDiliangSettleSection_EN(run, file, d) : dl.WriteDiliangSettleSection(run, file, d);
      });
  MemberSection(
      file, t("四、独立基础", "4 Footing"), [&] { english ? WriteDujiSettleLegend_EN(file) : WriteDujiSettleLegend(file); },
      m->m_aDuji, "DJ-%d", 67, kEvery,
      [&](const CDuji& d) { english ? WriteDujiSettleSection_EN(run, file, d) : WriteDujiSettleSection(run, file, d); });
  CTiaojiTxt tj;
  CTiaojiTxt_EN tjEn;
  MemberSection(
      file, t("五、条形基础", "5 Strip Foundation"),
      [&] { english ? tjEn.WriteTiaojiSettleLegend_EN(file) : tj.WriteTiaojiSettleLegend(file); }, m->m_aTiaoji,
      "TJ-%d", 67, kEvery,
      [&](const CTiaoji& s) { english ? tjEn.WriteTiaojiSettleSection_EN(run, file, s) : tj.WriteTiaojiSettleSection(run, file, s); });
  PileSettleSection(run, file, english);
  // Settlement belongs to the quasi-permanent combination, so the appendix has at most one row.
  QuasiAppendix(run, file, english);
  progress.Finish();
  CloseProjectReport(file, show);
}

}  // namespace

// Returns true only if the file is open and the caller must write it and close it. With a nonzero
// show, a report that already exists is displayed as it stands and not recalculated; with show 0
// the existence test is skipped and the file is opened for writing again.
bool OpenProjectReport(const RunContext& run, CReportFile& file, const wchar_t* fileName, int show) {
  if (!CheckReportFolder(run)) return false;
  const CString path = GetReportPath(run, fileName);
  // Mode 0 of _waccess asks only whether the path exists, and 0 is its success value.
  if (show != 0 && _waccess(path, 0) == 0) {
    ShowReportFile(path);
    return false;
  }
  return file.OpenPath(path);
}

// Counterpart of a successful OpenProjectReport. Pass the show value used for opening, so that a
// report requested for display is also shown after it was newly written.
void CloseProjectReport(CReportFile& file, int show) {
  if (show != 0)
    file.CloseAndShow();
  else
    file.Close();
}

// Gives code outside this file access to the Chinese basic-combination table, whose helpers have
// internal linkage. The caller owns the file and must have it open.
void WriteSummaryCombAppendix(const RunContext& run, FILE* file) { BasicAppendix(run, file, false, "附：荷载组合表"); }

void WriteOverReinforcedCombAppendix_EN(const RunContext& run, FILE* file) {
  // Calls CombAppendix directly instead of BasicAppendix because the third column is titled "Comb"
  // here, and BasicAppendix always leaves the default "Com No.". The rows are the same.
  CombAppendix(run.model, file, true, "Attachment: List of load combination", "Basic combination", run.combs.BasicCombs,
               "Comb");
}

// Reinforcement and internal forces share one writer and differ only in the third argument, false
// here and true in the next function.
void ShowReinforceReport(const RunContext& run, bool english, int show) { WriteDesignReport(run, english, false, show); }
void ShowInnerForceReport(const RunContext& run, bool english, int show) { WriteDesignReport(run, english, true, show); }
void ShowBearingReport(const RunContext& run, bool english, int show) { WriteBearingReport(run, english, show); }
void ShowPileBearingReport(const RunContext& run, bool english, int show) { WritePileBearingReport(run, english, show); }
void ShowSettleReport(const RunContext& run, bool english, int show) { WriteSettleReport(run, english, show); }
