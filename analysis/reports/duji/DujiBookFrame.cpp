#include "reports/duji/DujiBookFrame.h"

#include "reports/dais/FeaSectLegendUS_EN.h"
#include "reports/diliang/CDiliangTxt.h"
#include "members/duji/CDuji.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiReportTxt.h"
#include "common/ReportText.h"
#include "reports/members/CapRebarLegend.h"

void WriteDujiBookChapters(FILE* f, const CDuji& footing, const DujiBookParts& p, bool en, bool fea) {
  static const char* const kHeadings[2][7] = {
      {"二、荷载信息", "三、正截面受弯计算", "四、冲切验算", "五、受剪验算", "六、局部受压验算", "七、地基承载力验算", "八、沉降计算"},
      {"2 Load Information", "3 Bending design", "4 Punching Design", "5 Shear Design", "6 Partially Bearing Design",
       "7 Calculation of Foundation Bearing Capacity", "8 Settlement Calculation"}};
  const char* const* h = kHeadings[en ? 1 : 0];
  p.basicInfo(f, footing);
  WriteSectionHeading(f, h[0]);
  p.loadLegend(f);
  p.loadTable(f, footing);
  p.fsbTable(f, footing);
  WriteSectionHeading(f, h[1]);
  const DujiBookParts::Bending& b = fea ? p.fea : p.plain;
  b.sectLegend(f);
  b.sectTable(f, footing);
  b.barLegend(f);
  b.barTable(f, footing);
  b.momentLegend(f);
  b.momentTable(f, footing);
  WriteSectionHeading(f, h[2]);
  p.punch(f, footing);
  WriteSectionHeading(f, h[3]);
  p.shear(f, footing);
  WriteSectionHeading(f, h[4]);
  p.compress(f, footing);
  WriteSectionHeading(f, h[5]);
  p.bearingLegend(f);
  p.bearing(f, footing);
  WriteSectionHeading(f, h[6]);
  p.settleLegend(f);
  p.settle(f, footing);
}

namespace {

using F = FILE*;
using D = const CDuji&;

// Chinese codes, Chinese.
const DujiBookParts kGb = {
    [](F f, D d) { CDujiTxt().WriteDujiBasicInfo(f, d); },
    [](F f) { CDujiTxt().WriteDujiLoadLegend(f); },
    [](F f, D d) { CDujiTxt().WriteDujiLoadTable(f, d); },
    [](F f, D d) { CDujiTxt().WriteDujiFsbLoadTable(f, d); },
    {[](F f) { CDujiTxt().WriteDujiSectLegend(f); }, [](F f, D d) { CDujiTxt().WriteDujiSectTable(f, d); },
     [](F f) { CDujiTxt().WriteDujiRebarLegend(f); }, [](F f, D d) { CDujiTxt().WriteDujiRebarTable(f, d); },
     [](F f) { CDujiTxt().WriteDujiMomentLegend(f); }, [](F f, D d) { CDujiTxt().WriteDujiMomentTable(f, d); }},
    {[](F f) { CDujiTxt().WriteDujiFeaSectLegend(f); }, [](F f, D d) { CDujiTxt().WriteDujiFeaSectTable(f, d); },
     [](F f) { WriteDaisRebarLegend(f); }, [](F f, D d) { CDujiTxt().WriteDujiFeaRebarTable(f, d); },
     [](F f) { CDujiTxt().WriteDujiFeaMomentLegend(f); }, [](F f, D d) { CDujiTxt().WriteDujiFeaMomentTable(f, d); }},
    [](F f, D d) {
      CDujiTxt().WriteDujiPunchLegend(f, d);
      CDujiTxt().WriteDujiPunchTable(f, d);
    },
    [](F f, D d) {
      CDujiTxt().WriteDujiShearLegend(f);
      CDujiTxt().WriteDujiShearTable(f, d);
    },
    [](F f, D d) {
      CDujiTxt().WriteDujiCompressLegend(f);
      CDujiTxt().WriteDujiCompressTable(f, d);
    },
    [](F f) { CDujiTxt().WriteDujiBearingLegend(f); },
    [](F f, D d) { CDujiTxt().WriteDujiBearingTable(f, d); },
    [](F f) { CDujiTxt().WriteDujiSettleLegend(f); },
    [](F f, D d) { CDujiTxt().WriteDujiSettleSection(f, d); }};

// Chinese codes, English.
const DujiBookParts kGbEn = {
    [](F f, D d) { CDujiTxt_EN().WriteDujiBasicInfo_EN(f, d); },
    [](F f) { CDujiTxt_EN().WriteDujiLoadLegend_EN(f); },
    [](F f, D d) { CDujiTxt_EN().WriteDujiLoadTable_EN(f, d); },
    [](F f, D d) { CDujiTxt_EN().WriteDujiFsbLoadTable_EN(f, d); },
    {[](F f) { CDujiTxt_EN().WriteDujiSectLegend_EN(f); }, [](F f, D d) { CDujiTxt_EN().WriteDujiSectTable_EN(f, d); },
     [](F f) { CDujiTxt_EN().WriteDujiRebarLegend_EN(f); }, [](F f, D d) { CDujiTxt_EN().WriteDujiRebarTable_EN(f, d); },
     [](F f) { CDujiTxt_EN().WriteDujiMomentLegend_EN(f); }, [](F f, D d) { CDujiTxt_EN().WriteDujiMomentTable_EN(f, d); }},
    {[](F f) { CDujiTxt_EN().WriteDujiFeaSectLegend_EN(f); }, [](F f, D d) { CDujiTxt_EN().WriteDujiFeaSectTable_EN(f, d); },
     [](F f) { CDujiTxt_EN().WriteDujiFeaRebarLegend_EN(f); }, [](F f, D d) { CDujiTxt_EN().WriteDujiFeaRebarTable_EN(f, d); },
     [](F f) { CDujiTxt_EN().WriteDujiFeaMomentLegend_EN(f); },
     [](F f, D d) { CDujiTxt_EN().WriteDujiFeaMomentTable_EN(f, d); }},
    [](F f, D d) {
      CDujiTxt_EN().WriteDujiPunchLegend_EN(f, d);
      CDujiTxt_EN().WriteDujiPunchTable_EN(f, d);
    },
    [](F f, D d) {
      CDujiTxt_EN().WriteDujiShearLegend_EN(f);
      CDujiTxt_EN().WriteDujiShearTable_EN(f, d);
    },
    [](F f, D d) {
      CDujiTxt_EN().WriteDujiCompressLegend_EN(f);
      CDujiTxt_EN().WriteDujiCompressTable_EN(f, d);
    },
    [](F f) { CDujiTxt_EN().WriteDujiBearingLegend_EN(f); },
    [](F f, D d) { CDujiTxt_EN().WriteDujiBearingTable_EN(f, d); },
    [](F f) { CDujiTxt_EN().WriteDujiSettleLegend_EN(f); },
    [](F f, D d) { CDujiTxt_EN().WriteDujiSettleSection_EN(f, d); }};

// The checks of the EC2 and ACI books come from the chapter writers of the edition's record.
void PunchCn(F f, D d) { WriteDujiPunchChapter(f, d, false); }
void ShearCn(F f, D d) { WriteDujiShearChapter(f, d, false); }
void CompressCn(F f, D d) { WriteDujiCompressChapter(f, d, false); }
void PunchEn(F f, D d) { WriteDujiPunchChapter(f, d, true); }
void ShearEn(F f, D d) { WriteDujiShearChapter(f, d, true); }
void CompressEn(F f, D d) { WriteDujiCompressChapter(f, d, true); }

// EC2, Chinese.
const DujiBookParts kEc = {
    [](F f, D d) { CDujiTxtEU().WriteDujiBasicInfoEU(f, d); },
    kGb.loadLegend,
    kGb.loadTable,
    kGb.fsbTable,
    {[](F f) { CDujiTxtEU().WriteDujiSectLegendEU(f); }, [](F f, D d) { CDujiTxtEU().WriteDujiSectTableEU(f, d); },
     [](F f) { CDujiTxtEU().WriteDujiAsLegendEU(f); }, [](F f, D d) { CDujiTxtEU().WriteDujiAsTableEU(f, d); },
     kGb.plain.momentLegend, kGb.plain.momentTable},
    {[](F f) { CDujiTxtEU().WriteDujiFeaSectLegendEU(f); }, [](F f, D d) { CDujiTxtEU().WriteDujiFeaSectTableEU(f, d); },
     [](F f) { CDujiTxtEU().WriteDujiFeaAsLegendEU(f); }, [](F f, D d) { CDujiTxtEU().WriteDujiFeaAsTableEU(f, d); },
     kGb.fea.momentLegend, kGb.fea.momentTable},
    PunchCn,
    ShearCn,
    CompressCn,
    [](F f) { CDujiTxtEU().WriteDujiBearingLegendEU(f); },
    [](F f, D d) { CDujiTxtEU().WriteDujiBearingSectionEU(f, d); },
    [](F f) { CDiliangTxtEU().WriteSettleLegendEU(f); },
    [](F f, D d) { CDujiTxtEU().WriteDujiSettleSectionEU(f, d); }};

// EC2, English.
const DujiBookParts kEcEn = {
    [](F f, D d) { CDujiTxtEU_EN().WriteDujiBasicInfoEU_EN(f, d); },
    kGbEn.loadLegend,
    kGbEn.loadTable,
    kGbEn.fsbTable,
    {[](F f) { CDujiTxtEU_EN().WriteDujiSectLegendEU_EN(f); }, [](F f, D d) { CDujiTxtEU_EN().WriteDujiSectTableEU_EN(f, d); },
     [](F f) { CDujiTxtEU_EN().WriteDujiAsLegendEU_EN(f); }, [](F f, D d) { CDujiTxtEU_EN().WriteDujiAsTableEU_EN(f, d); },
     kGbEn.plain.momentLegend, kGbEn.plain.momentTable},
    {[](F f) { CDujiTxtEU_EN().WriteDujiFeaSectLegendEU_EN(f); },
     [](F f, D d) { CDujiTxtEU_EN().WriteDujiFeaSectTableEU_EN(f, d); },
     [](F f) { CDujiTxtEU_EN().WriteDujiFeaAsLegendEU_EN(f); }, [](F f, D d) { CDujiTxtEU_EN().WriteDujiFeaAsTableEU_EN(f, d); },
     kGbEn.fea.momentLegend, kGbEn.fea.momentTable},
    PunchEn,
    ShearEn,
    CompressEn,
    [](F f) { CDujiTxtEU_EN().WriteDujiBearingLegendEU_EN(f); },
    [](F f, D d) { CDujiTxtEU_EN().WriteDujiBearingSectionEU_EN(f, d); },
    [](F f) { CDujiTxtEU_EN().WriteDujiSettleLegendEU_EN(f); },
    [](F f, D d) { CDujiTxtEU_EN().WriteDujiSettleSectionEU_EN(f, d); }};

// ACI 318M-14, Chinese: the settlement of the EC2 book.
const DujiBookParts kAci = {
    [](F f, D d) { CDujiTxtUS().WriteDujiBasicInfoUS(f, d); },
    kGb.loadLegend,
    kGb.loadTable,
    kGb.fsbTable,
    {[](F f) { CDujiTxtUS().WriteDujiSectLegendUS(f); }, [](F f, D d) { CDujiTxtUS().WriteDujiSectTableUS(f, d); },
     [](F f) { CDujiTxtUS().WriteDujiAsLegendUS(f); }, [](F f, D d) { CDujiTxtUS().WriteDujiAsTableUS(f, d); },
     kGb.plain.momentLegend, kGb.plain.momentTable},
    {[](F f) { CDujiTxtUS().WriteDujiFeaSectLegendUS(f); }, [](F f, D d) { CDujiTxtUS().WriteDujiSectTableUS(f, d); },
     [](F f) { CDujiTxtUS().WriteDujiFeaAsLegendUS(f); }, [](F f, D d) { CDujiTxtUS().WriteDujiFeaAsTableUS(f, d); },
     kGb.fea.momentLegend, kGb.fea.momentTable},
    PunchCn,
    ShearCn,
    CompressCn,
    [](F f) { CDujiTxtUS().WriteDujiBearingLegendUS(f); },
    [](F f, D d) { CDujiTxtUS().WriteDujiBearingSectionUS(f, d); },
    [](F f) { CDujiTxtUS().WriteDujiSettleLegendUS(f); },
    kEc.settle};

// ACI 318M-14, English.
const DujiBookParts kAciEn = {
    [](F f, D d) { CDujiTxtUS_EN().WriteDujiBasicInfoUS_EN(f, d); },
    kGbEn.loadLegend,
    kGbEn.loadTable,
    kGbEn.fsbTable,
    {[](F f) { CDujiTxtUS_EN().WriteDujiSectLegendUS_EN(f); }, [](F f, D d) { CDujiTxtUS_EN().WriteDujiSectTableUS_EN(f, d); },
     [](F f) { CDujiTxtUS_EN().WriteDujiAsLegendUS_EN(f); }, [](F f, D d) { CDujiTxtUS_EN().WriteDujiAsTableUS_EN(f, d); },
     kGbEn.plain.momentLegend, kGbEn.plain.momentTable},
    {[](F f) { WriteFeaSectLegendUS_EN(f); }, [](F f, D d) { CDujiTxtUS_EN().WriteDujiSectTableUS_EN(f, d); },
     [](F f) { CDujiTxtUS_EN().WriteDujiFeaAsLegendUS_EN(f); }, [](F f, D d) { CDujiTxtUS_EN().WriteDujiFeaAsTableUS_EN(f, d); },
     kGbEn.fea.momentLegend, kGbEn.fea.momentTable},
    PunchEn,
    ShearEn,
    CompressEn,
    [](F f) { CDiliangTxtUS_EN::WriteBasePressLegend_EN(f); },
    [](F f, D d) { CDujiTxtUS_EN().WriteDujiBearingSectionUS_EN(f, d); },
    [](F f) { CDiliangTxtUS_EN::WriteSettleLegend_EN(f); },
    [](F f, D d) { CDujiTxtUS_EN().WriteDujiSettleSectionUS_EN(f, d); }};

}  // namespace

const DujiBookParts& DujiBookPartsOf(int edition, bool en) {
  if (edition == 1) return en ? kEcEn : kEc;
  if (edition == 2) return en ? kAciEn : kAci;
  return en ? kGbEn : kGb;
}
