/*
 * Writes the numbered chapters of a cap's calculation book in a fixed order, taking the headings
 * from a table per language and the contents from the book object passed in. The first template
 * covers loads, bending, punching and shear, then hands over to the book's own WriteCheckChapters;
 * the second covers local compression to settlement. The language follows from the book's type at
 * compile time, while the bending form and the pile chapter are chosen at run time. Everything
 * goes to the one open file, so the order of calls is the order of the text.
 */
#pragma once
// Chapters 二 to 九 (2 to 9) of a pile cap under the Chinese codes, one driver for the Chinese and the English
// book classes over the headings of the language.
#include <cstdio>
#include <type_traits>

#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/dais/DaisReportTxt.h"
#include "reports/dais/DaisTxtIntl.h"
#include "common/ReportText.h"

// Both tables below are filled by position, so a new or moved heading must change here and in both
// at the same place.
struct DaisGbHeadings {
  const char *loads, *bending, *punching, *shear, *compression, *soil, *piles, *gdPiles, *settlement;
};
inline constexpr DaisGbHeadings kDaisGbHeadings{"二、荷载信息", "三、正截面受弯计算", "四、冲切验算", "五、受剪验算",
                                                "六、局部受压验算", "七、地基承载力验算", "八、桩承载力验算",
                                                "八、桩竖向承载力验算(按广东高规执行)", "九、沉降计算"};
inline constexpr DaisGbHeadings kDaisGbHeadings_EN{"2 Load Information", "3 Calculation of normal section bending",
                                                   "4 Punching Check", "5 Shear Checking", "6 Local Compression Checking",
                                                   "7 Foundation Bearing Capacity Checking", "8 Pile Bearing Capacity Checking",
                                                   "8 Pile Bearing Capacity Checking(According to Guangdong Code)",
                                                   "9 Settlement Calculation"};

/// Loads, bending (rigid or FEA form), punching and shear, then the check chapters (allCaps leaves out
/// the soil bearing).
template <class Txt>
void WriteDaisGbChapters(const RunContext& run, Txt& t, FILE* f, CDais& cap, bool allCaps) {
  // True for exactly CDaisTxt_EN; any other type, even one derived from it, gets the Chinese
  // headings.
  constexpr bool en = std::is_same_v<Txt, CDaisTxt_EN>;
  const DaisGbHeadings& h = en ? kDaisGbHeadings_EN : kDaisGbHeadings;
  WriteSectionHeading(f, h.loads);
  t.WriteLoadLegend(f);
  t.WriteLoadTable(run, f, cap);
  t.WriteFsbLoadTable(run, f, cap);
  WriteSectionHeading(f, h.bending);
  // Both forms stand under the same heading, and each legend goes directly before its table.
  if (DaisTxtFeaForm(run, cap)) {
    t.WriteFeaBendLegend(run, f);
    t.WriteFeaBendSectTable(run, f, cap);
    t.WriteFeaFinalRebarLegend(f);
    t.WriteFeaFinalRebarTable(run, f, cap);
    t.WriteFeaMomentLegend(f);
    t.WriteFeaMomentTable(run, f, cap);
  } else {
    t.WriteBendLegend(run, f);
    // The two classes name this method differently. if constexpr drops the other branch on
    // instantiation, so a class needs only its own name; a plain if would require both.
    if constexpr (en)
      t.WriteDaisSectTable_EN(run, f, cap);
    else
      t.WriteDaisSectTable(run, f, cap);
    t.WriteFinalRebarLegend(f);
    t.WriteFinalRebarTable(run, f, cap);
    t.WriteMomentLegend(f);
    t.WriteMomentTable(run, f, cap);
  }
  WriteSectionHeading(f, h.punching);
  t.WriteColumnPunchLegend(f);
  t.WriteColumnPunchTable(run, f, cap);
  t.WriteCornerPunchLegend(f);
  t.WriteCornerPunchTables(run, f, cap);
  WriteSectionHeading(f, h.shear);
  t.WriteShearLegend(f);
  t.WriteShearTable(run, f, cap);
  t.WriteCheckChapters(run, f, cap, allCaps);
}

/// Local compression, soil bearing (not allCaps), pile capacity (JGJ 94 or the Guangdong code), settlement.
template <class Txt>
void WriteDaisGbCheckChapters(const RunContext& run, Txt& t, FILE* f, CDais& cap, bool allCaps) {
  constexpr bool en = std::is_same_v<Txt, CDaisTxt_EN>;
  const DaisGbHeadings& h = en ? kDaisGbHeadings_EN : kDaisGbHeadings;
  WriteSectionHeading(f, h.compression);
  t.WriteLocalCompressionLegend(f);
  t.WriteLocalCompressionTable(run, f, cap);
  // Chapter numbers are part of the heading texts, so leaving this one out makes the book go from
  // 6 to 8.
  if (!allCaps) {
    WriteSectionHeading(f, h.soil);
    t.WriteSoilBearingLegend(run, f);
    t.WriteSoilBearingTable(run, f, cap);
  }
  // Both pile headings carry the number 8, and exactly one of them is written.
  if (run.para.nCengZaiLi != 0) {
    WriteSectionHeading(f, h.gdPiles);
    t.WriteGdPileCapacityLegend(f);
    t.WriteGdPileCapacityTable(run, f, cap);
  } else {
    WriteSectionHeading(f, h.piles);
    t.WritePileCapacityLegend(run, f);
    t.WritePileCapacityTable(run, f, cap);
  }
  WriteSectionHeading(f, h.settlement);
  // Both functions are free and exist for either book type, so an ordinary conditional is enough
  // here. The section writer takes the cap non-const, which is why both templates do too.
  en ? WriteDaisSettleLegend_EN(run, f) : WriteDaisSettleLegend(run, f);
  en ? WriteDaisSettleSection_EN(run, f, cap) : WriteDaisSettleSection(run, f, cap);
}
