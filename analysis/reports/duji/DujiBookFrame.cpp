/*
 * Prints the calculation book of one isolated footing to an open FILE and holds the six tables of
 * writer functions, by edition and language, that fill it. DujiBookPartsOf picks a table;
 * WriteDujiBookChapters takes it as its parts, writes the headings itself and calls the slots in a
 * fixed order, since a legend has to precede its rows. DujiOverturnLine is asked before the
 * bending chapter, and when the footing overturns under all basic combinations its sentence stands
 * in for the design tables. The Chinese-code tables are defined ahead of the EC2 and ACI ones,
 * which copy slots from them. No mutable state is shared.
 */
#include "reports/duji/DujiBookFrame.h"

#include "reports/dais/FeaSectLegendUS_EN.h"
#include "reports/diliang/CDiliangTxt.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiResult.h"
#include "model/CLoadComb.h"
#include "model/RunContext.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiReportTxt.h"
#include "common/ReportText.h"
#include "reports/members/CapRebarLegend.h"

#include <string>

namespace {

// The basic combinations under which the footing overturns (e > b/2), "(1)(2)", and whether every basic
// combination with a result does.
std::string OverturnedBasicCombs(const RunContext& run, const CDuji& footing, bool& all) {
  // Stays empty when nothing overturns, and DujiOverturnLine relies on that to tell whether there
  // is anything to report.
  std::string list;
  int held = 0, over = 0;
  for (int k = 0; k < run.combs.BasicCombs.GetSize(); ++k) {
    // BasicCombs holds combination indices, so the result is looked up by the stored index and not
    // by the position k.
    const CDujiResult* r = footing.GetResult(run.combs.BasicCombs[k], 1);
    // A combination without a result counts neither way. With three basic combinations, one
    // lacking a result and the other two overturning, held and over are both 2 and the footing
    // still counts as overturned under all.
    if (r == nullptr) continue;
    ++held;
    if (!r->Overturns()) continue;
    ++over;
    // Indices start at 0 and printed numbers at 1: with BasicCombs {0, 1, 4} and overturning under
    // indices 0 and 4 the list reads "(1)(5)".
    list += ReportFormat("(%d)", run.combs.BasicCombs[k] + 1);
  }
  // Without held > 0 a footing that has no results would compare 0 with 0 and be reported as
  // overturned under all combinations.
  all = held > 0 && over == held;
  return list;
}

}  // namespace

// The eccentricity e is moment over vertical load: on a base 3 m wide, 1000 kN with 1600 kN*m
// gives e = 1.6 m, beyond b/2 = 1.5 m, and no pressure under the base can balance that.
std::string DujiOverturnLine(const RunContext& run, const CDuji& footing, bool en, bool& all) {
  all = false;
  const std::string over = OverturnedBasicCombs(run, footing, all);
  // An empty list also means all is false, because all needs at least one result and as many
  // overturned as held. A caller that sees all set can therefore count on having a sentence to
  // print.
  if (over.empty()) return over;
  // The inner choices need their parentheses: + binds tighter than ?:, so without them the joined
  // string would become the condition.
  return en ? "Overturns under basic combination(s) " + over +
                  " (e>b/2: the load's resultant falls outside the base); nothing is designed on " +
                  (all ? "any combination." : "those combinations.")
            : "基本组合" + over + "下荷载合力落在基础底面之外(e>b/2)，基础倾覆，基底压力无解，" +
                  (all ? "未进行设计。" : "不按这些组合设计。");
}

// The file must be open and the parts must have all their slots filled, as they are called without
// a null test. Only the bending set depends on fea; the other slots are the same for both kinds of
// analysis.
void WriteDujiBookChapters(const RunContext& run, FILE* f, const CDuji& footing, const DujiBookParts& p, bool en, bool fea) {
  // Columns 0 to 6 are chapters two to eight, so h[i] heads chapter i + 2; a new chapter shifts
  // the indices used below.
  static const char* const kHeadings[2][7] = {
      {"二、荷载信息", "三、正截面受弯计算", "四、冲切验算", "五、受剪验算", "六、局部受压验算", "七、地基承载力验算", "八、沉降计算"},
      {"2 Load Information", "3 Bending design", "4 Punching Design", "5 Shear Design", "6 Partially Bearing Design",
       "7 Calculation of Foundation Bearing Capacity", "8 Settlement Calculation"}};
  const char* const* h = kHeadings[en ? 1 : 0];
  // Chapter one gets no heading from this function; whatever opens it has to come from the
  // basicInfo writer.
  p.basicInfo(run, f, footing);
  WriteSectionHeading(f, h[0]);
  p.loadLegend(run, f);
  p.loadTable(run, f, footing);
  p.fsbTable(run, f, footing);
  // A footing whose load's resultant falls outside its base (e > b/2) has no base pressure to design on:
  // the combinations under which it overturns are named, and a footing that overturns under all of them
  // is not designed.
  bool all = false;
  // Worked out once and kept, because the same sentence may be printed under up to four headings.
  const std::string line = DujiOverturnLine(run, footing, en, all);
  WriteSectionHeading(f, h[1]);
  // Printed for a partial overturn too, where the bending tables then follow it. When all is set,
  // it is the whole content of chapter three.
  if (!line.empty()) {
    WriteReportLine(f, line);
    std::fputc('\n', f);
  }
  if (all) {
    // Headings h[2] to h[4] are punching, shear and local compression. They are still printed with
    // the sentence beneath, so the chapter numbers run on without a gap.
    for (int k = 2; k <= 4; ++k) {
      WriteSectionHeading(f, h[k]);
      WriteReportLine(f, line);
      std::fputc('\n', f);
    }
  } else {
    // Both sets have the same six slots, so the calls below serve either analysis; a reference is
    // enough as the parts outlive the call.
    const DujiBookParts::Bending& b = fea ? p.fea : p.plain;
    b.sectLegend(run, f);
    b.sectTable(run, f, footing);
    b.barLegend(run, f);
    b.barTable(run, f, footing);
    b.momentLegend(run, f);
    b.momentTable(run, f, footing);
    WriteSectionHeading(f, h[2]);
    p.punch(run, f, footing);
    WriteSectionHeading(f, h[3]);
    p.shear(run, f, footing);
    WriteSectionHeading(f, h[4]);
    p.compress(run, f, footing);
  }
  // Outside the branch above, so bearing and settlement are written even for a footing that
  // overturns under every basic combination.
  WriteSectionHeading(f, h[5]);
  p.bearingLegend(run, f);
  p.bearing(run, f, footing);
  // An example of the difference the note explains: Fk + Gk = 1200 kN on a base of 2 m by 3 m
  // gives pk = 200 kPa. A moment of 100 kN*m along the 3 m side, with W = 2*3*3/6 = 3 m3, adds 33
  // kPa, so pk,max is 233 kPa.
  if (fea) {
    // What the check takes and what the sizing of a footing on several columns takes: they differ by the moments.
    WriteReportLine(f, en ? "Note: the base pressures are those of a rigid base under the resultant of the plates' soil "
                            "pressures (GB50007-2011 5.2.2), the columns' moments and their shears' moment about the base "
                            "included; the footing's sizing takes the axial load alone (pk = (Fk+Gk)/A), so where the "
                            "columns carry moment pk,max here exceeds the sizing's; the plates' own pressures serve the "
                            "bending, punching and shear."
                          : "注: 基底压力按刚性基础由板单元土反力的合力计算(GB50007-2011第5.2.2条)，计入柱的弯矩及柱剪力对基底的弯矩；"
                            "基础尺寸确定只计荷载的轴力(pk = (Fk+Gk)/A)，柱有弯矩时本表的pk,max大于尺寸确定所用的值；"
                            "板单元自身的土反力仅用于受弯、冲切和受剪计算。");
    std::fputc('\n', f);
  }
  WriteSectionHeading(f, h[6]);
  p.settleLegend(run, f);
  p.settle(run, f, footing);
}

namespace {

using R = const RunContext&;

using F = FILE*;
using D = const CDuji&;

// Chinese codes, Chinese.
const DujiBookParts kGb = {
    [](R run, F f, D d) { CDujiTxt().WriteDujiBasicInfo(run, f, d); },
    [](R run, F f) { CDujiTxt().WriteDujiLoadLegend(f); },
    [](R run, F f, D d) { CDujiTxt().WriteDujiLoadTable(run, f, d); },
    [](R run, F f, D d) { CDujiTxt().WriteDujiFsbLoadTable(run, f, d); },
    {[](R run, F f) { CDujiTxt().WriteDujiSectLegend(run, f); }, [](R run, F f, D d) { CDujiTxt().WriteDujiSectTable(run, f, d); },
     [](R run, F f) { CDujiTxt().WriteDujiRebarLegend(f); }, [](R run, F f, D d) { CDujiTxt().WriteDujiRebarTable(run, f, d); },
     [](R run, F f) { CDujiTxt().WriteDujiMomentLegend(f); }, [](R run, F f, D d) { CDujiTxt().WriteDujiMomentTable(run, f, d); }},
    {[](R run, F f) { CDujiTxt().WriteDujiFeaSectLegend(run, f); }, [](R run, F f, D d) { CDujiTxt().WriteDujiFeaSectTable(run, f, d); },
     [](R run, F f) { WriteDaisRebarLegend(f); }, [](R run, F f, D d) { CDujiTxt().WriteDujiFeaRebarTable(run, f, d); },
     [](R run, F f) { CDujiTxt().WriteDujiFeaMomentLegend(f); }, [](R run, F f, D d) { CDujiTxt().WriteDujiFeaMomentTable(run, f, d); }},
    [](R run, F f, D d) {
      // Legend and table share one slot here because this legend needs the footing, which a Text
      // slot cannot pass. Each call makes its own temporary writer, so nothing stored in the
      // legend's object reaches the table's.
      CDujiTxt().WriteDujiPunchLegend(f, d);
      CDujiTxt().WriteDujiPunchTable(run, f, d);
    },
    [](R run, F f, D d) {
      CDujiTxt().WriteDujiShearLegend(run, f);
      CDujiTxt().WriteDujiShearTable(run, f, d);
    },
    [](R run, F f, D d) {
      CDujiTxt().WriteDujiCompressLegend(f);
      CDujiTxt().WriteDujiCompressTable(run, f, d);
    },
    [](R run, F f) { CDujiTxt().WriteDujiBearingLegend(run, f); },
    [](R run, F f, D d) { CDujiTxt().WriteDujiBearingTable(run, f, d); },
    [](R run, F f) { CDujiTxt().WriteDujiSettleLegend(f); },
    [](R run, F f, D d) { CDujiTxt().WriteDujiSettleSection(run, f, d); }};

// Chinese codes, English.
const DujiBookParts kGbEn = {
    [](R run, F f, D d) { CDujiTxt_EN().WriteDujiBasicInfo_EN(run, f, d); },
    [](R run, F f) { CDujiTxt_EN().WriteDujiLoadLegend_EN(f); },
    [](R run, F f, D d) { CDujiTxt_EN().WriteDujiLoadTable_EN(run, f, d); },
    [](R run, F f, D d) { CDujiTxt_EN().WriteDujiFsbLoadTable_EN(run, f, d); },
    {[](R run, F f) { CDujiTxt_EN().WriteDujiSectLegend_EN(run, f); }, [](R run, F f, D d) { CDujiTxt_EN().WriteDujiSectTable_EN(run, f, d); },
     [](R run, F f) { CDujiTxt_EN().WriteDujiRebarLegend_EN(f); }, [](R run, F f, D d) { CDujiTxt_EN().WriteDujiRebarTable_EN(run, f, d); },
     [](R run, F f) { CDujiTxt_EN().WriteDujiMomentLegend_EN(f); }, [](R run, F f, D d) { CDujiTxt_EN().WriteDujiMomentTable_EN(run, f, d); }},
    {[](R run, F f) { CDujiTxt_EN().WriteDujiFeaSectLegend_EN(f); }, [](R run, F f, D d) { CDujiTxt_EN().WriteDujiFeaSectTable_EN(run, f, d); },
     [](R run, F f) { CDujiTxt_EN().WriteDujiFeaRebarLegend_EN(f); }, [](R run, F f, D d) { CDujiTxt_EN().WriteDujiFeaRebarTable_EN(run, f, d); },
     [](R run, F f) { CDujiTxt_EN().WriteDujiFeaMomentLegend_EN(f); },
     [](R run, F f, D d) { CDujiTxt_EN().WriteDujiFeaMomentTable_EN(run, f, d); }},
    [](R run, F f, D d) {
      // Unlike its Chinese counterpart, this legend takes the run as well as the footing.
      CDujiTxt_EN().WriteDujiPunchLegend_EN(run, f, d);
      CDujiTxt_EN().WriteDujiPunchTable_EN(run, f, d);
    },
    [](R run, F f, D d) {
      CDujiTxt_EN().WriteDujiShearLegend_EN(run, f);
      CDujiTxt_EN().WriteDujiShearTable_EN(run, f, d);
    },
    [](R run, F f, D d) {
      CDujiTxt_EN().WriteDujiCompressLegend_EN(f);
      CDujiTxt_EN().WriteDujiCompressTable_EN(run, f, d);
    },
    [](R run, F f) { CDujiTxt_EN().WriteDujiBearingLegend_EN(run, f); },
    [](R run, F f, D d) { CDujiTxt_EN().WriteDujiBearingTable_EN(run, f, d); },
    [](R run, F f) { CDujiTxt_EN().WriteDujiSettleLegend_EN(f); },
    [](R run, F f, D d) { CDujiTxt_EN().WriteDujiSettleSection_EN(run, f, d); }};

// The checks of the EC2 and ACI books come from the chapter writers of the edition's record.
void PunchCn(R run, F f, D d) { WriteDujiPunchChapter(run, f, d, false); }
// Plain functions, so that one definition serves both the EC2 and the ACI table; the last argument
// fixes the language.
void ShearCn(R run, F f, D d) { WriteDujiShearChapter(run, f, d, false); }
void CompressCn(R run, F f, D d) { WriteDujiCompressChapter(run, f, d, false); }
// True selects English, so this one and the two below belong in kEcEn and kAciEn only.
void PunchEn(R run, F f, D d) { WriteDujiPunchChapter(run, f, d, true); }
void ShearEn(R run, F f, D d) { WriteDujiShearChapter(run, f, d, true); }
void CompressEn(R run, F f, D d) { WriteDujiCompressChapter(run, f, d, true); }

// EC2, Chinese.
const DujiBookParts kEc = {
    [](R run, F f, D d) { CDujiTxtEU().WriteDujiBasicInfoEU(run, f, d); },
    kGb.loadLegend,
    kGb.loadTable,
    kGb.fsbTable,
    {[](R run, F f) { CDujiTxtEU().WriteDujiSectLegendEU(f); }, [](R run, F f, D d) { CDujiTxtEU().WriteDujiSectTableEU(run, f, d); },
     [](R run, F f) { CDujiTxtEU().WriteDujiAsLegendEU(f); }, [](R run, F f, D d) { CDujiTxtEU().WriteDujiAsTableEU(run, f, d); },
     kGb.plain.momentLegend, kGb.plain.momentTable},
    {[](R run, F f) { CDujiTxtEU().WriteDujiFeaSectLegendEU(f); }, [](R run, F f, D d) { CDujiTxtEU().WriteDujiFeaSectTableEU(run, f, d); },
     [](R run, F f) { CDujiTxtEU().WriteDujiFeaAsLegendEU(f); }, [](R run, F f, D d) { CDujiTxtEU().WriteDujiFeaAsTableEU(run, f, d); },
     kGb.fea.momentLegend, kGb.fea.momentTable},
    PunchCn,
    ShearCn,
    CompressCn,
    [](R run, F f) { CDujiTxtEU().WriteDujiBearingLegendEU(f); },
    [](R run, F f, D d) { CDujiTxtEU().WriteDujiBearingSectionEU(run, f, d); },
    [](R run, F f) { CDiliangTxtEU().WriteSettleLegendEU(f); },
    [](R run, F f, D d) { CDujiTxtEU().WriteDujiSettleSectionEU(run, f, d); }};

// EC2, English.
const DujiBookParts kEcEn = {
    [](R run, F f, D d) { CDujiTxtEU_EN().WriteDujiBasicInfoEU_EN(run, f, d); },
    kGbEn.loadLegend,
    kGbEn.loadTable,
    kGbEn.fsbTable,
    {[](R run, F f) { CDujiTxtEU_EN().WriteDujiSectLegendEU_EN(f); }, [](R run, F f, D d) { CDujiTxtEU_EN().WriteDujiSectTableEU_EN(run, f, d); },
     [](R run, F f) { CDujiTxtEU_EN().WriteDujiAsLegendEU_EN(f); }, [](R run, F f, D d) { CDujiTxtEU_EN().WriteDujiAsTableEU_EN(run, f, d); },
     kGbEn.plain.momentLegend, kGbEn.plain.momentTable},
    {[](R run, F f) { CDujiTxtEU_EN().WriteDujiFeaSectLegendEU_EN(run, f); },
     [](R run, F f, D d) { CDujiTxtEU_EN().WriteDujiFeaSectTableEU_EN(run, f, d); },
     [](R run, F f) { CDujiTxtEU_EN().WriteDujiFeaAsLegendEU_EN(f); }, [](R run, F f, D d) { CDujiTxtEU_EN().WriteDujiFeaAsTableEU_EN(run, f, d); },
     kGbEn.fea.momentLegend, kGbEn.fea.momentTable},
    PunchEn,
    ShearEn,
    CompressEn,
    [](R run, F f) { CDujiTxtEU_EN().WriteDujiBearingLegendEU_EN(f); },
    [](R run, F f, D d) { CDujiTxtEU_EN().WriteDujiBearingSectionEU_EN(run, f, d); },
    [](R run, F f) { CDujiTxtEU_EN().WriteDujiSettleLegendEU_EN(f); },
    [](R run, F f, D d) { CDujiTxtEU_EN().WriteDujiSettleSectionEU_EN(run, f, d); }};

// ACI 318M-14, Chinese: the settlement of the EC2 book.
const DujiBookParts kAci = {
    [](R run, F f, D d) { CDujiTxtUS().WriteDujiBasicInfoUS(run, f, d); },
    kGb.loadLegend,
    kGb.loadTable,
    kGb.fsbTable,
    {[](R run, F f) { CDujiTxtUS().WriteDujiSectLegendUS(f); }, [](R run, F f, D d) { CDujiTxtUS().WriteDujiSectTableUS(run, f, d); },
     [](R run, F f) { CDujiTxtUS().WriteDujiAsLegendUS(run, f); }, [](R run, F f, D d) { CDujiTxtUS().WriteDujiAsTableUS(run, f, d); },
     kGb.plain.momentLegend, kGb.plain.momentTable},
    {[](R run, F f) { CDujiTxtUS().WriteDujiFeaSectLegendUS(f); }, [](R run, F f, D d) { CDujiTxtUS().WriteDujiSectTableUS(run, f, d); },
     [](R run, F f) { CDujiTxtUS().WriteDujiFeaAsLegendUS(run, f); }, [](R run, F f, D d) { CDujiTxtUS().WriteDujiFeaAsTableUS(run, f, d); },
     kGb.fea.momentLegend, kGb.fea.momentTable},
    PunchCn,
    ShearCn,
    CompressCn,
    [](R run, F f) { CDujiTxtUS().WriteDujiBearingLegendUS(f); },
    [](R run, F f, D d) { CDujiTxtUS().WriteDujiBearingSectionUS(run, f, d); },
    [](R run, F f) { CDujiTxtUS().WriteDujiSettleLegendUS(f); },
    kEc.settle};

// ACI 318M-14, English.
const DujiBookParts kAciEn = {
    [](R run, F f, D d) { CDujiTxtUS_EN().WriteDujiBasicInfoUS_EN(run, f, d); },
    kGbEn.loadLegend,
    kGbEn.loadTable,
    kGbEn.fsbTable,
    {[](R run, F f) { CDujiTxtUS_EN().WriteDujiSectLegendUS_EN(f); }, [](R run, F f, D d) { CDujiTxtUS_EN().WriteDujiSectTableUS_EN(run, f, d); },
     [](R run, F f) { CDujiTxtUS_EN().WriteDujiAsLegendUS_EN(run, f); }, [](R run, F f, D d) { CDujiTxtUS_EN().WriteDujiAsTableUS_EN(run, f, d); },
     kGbEn.plain.momentLegend, kGbEn.plain.momentTable},
    {[](R run, F f) { WriteFeaSectLegendUS_EN(f); }, [](R run, F f, D d) { CDujiTxtUS_EN().WriteDujiSectTableUS_EN(run, f, d); },
     [](R run, F f) { CDujiTxtUS_EN().WriteDujiFeaAsLegendUS_EN(run, f); }, [](R run, F f, D d) { CDujiTxtUS_EN().WriteDujiFeaAsTableUS_EN(run, f, d); },
     kGbEn.fea.momentLegend, kGbEn.fea.momentTable},
    PunchEn,
    ShearEn,
    CompressEn,
    [](R run, F f) { CDiliangTxtUS_EN::WriteBasePressLegend_EN(f); },
    [](R run, F f, D d) { CDujiTxtUS_EN().WriteDujiBearingSectionUS_EN(run, f, d); },
    [](R run, F f) { CDiliangTxtUS_EN::WriteSettleLegend_EN(f); },
    [](R run, F f, D d) { CDujiTxtUS_EN().WriteDujiSettleSectionUS_EN(run, f, d); }};

}  // namespace

// The reference is to a constant table that lives as long as the program, so it may be kept. Pass
// the same en to WriteDujiBookChapters, or the headings come out in one language and the tables in
// the other.
const DujiBookParts& DujiBookPartsOf(int edition, bool en) {
  if (edition == 1) return en ? kEcEn : kEc;
  if (edition == 2) return en ? kAciEn : kAci;
  // Reached by every edition other than 1 and 2, not just 0: an unknown number yields the
  // Chinese-code book.
  return en ? kGbEn : kGb;
}
