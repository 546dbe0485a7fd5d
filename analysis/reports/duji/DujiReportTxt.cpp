// Section writers of the isolated-footing books: sections, bars, moments, checks, bearing and settlement.
#include "reports/duji/DujiReportTxt.h"
#include "codes/BearingCapacity.h"
#include "members/pile/CSoilData.h"
#include "reports/duji/DujiReportRows.h"

#include <algorithm>
#include <memory>
#include <string>

#include <cmath>
#include <vector>

#include "codes/MaterialStrength.h"
#include "model/RunContext.h"
#include "model/CDijiCap.h"
#include "model/CCalPara.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiSectCodes.h"
#include "members/duji/DujiDesign.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiCheckLegends.h"
#include "model/CPunchMember.h"
#include "fea/CFeaPlate.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "model/CBaseModel.h"
#include "model/PlanQueries.h"
#include "model/CLoadComb.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"

namespace {

// A fraction, not a percentage: it is compared with Rs1 before Rs1 is multiplied by 100 for
// printing. It decides the last column of the bar table when the bar carries no verdict of its own
// (DujiBar::over is -1). Both bar legends state the same limit as the fixed text 4%, so a change
// here has to be made there too.
constexpr double kDujiTxtMaxRatio = 0.04;

std::string DujiTxtNum(double v, int width) { return PadLeft(ReportFormat("%.1f", v), width); }

// The code branches on 1 for the EC2 record and 2 for the ACI record; any other value falls
// through to the Chinese-code record.
int DujiTxtEdition(const RunContext& run) { return run.edition; }

// The footing's bending sections as its book of the edition prints them: As' and As,min over b0, the
// ratios in percent on the book's bases (GB: Rs' over h0, Rs,min over the whole depth; EC2 and ACI: over d).
void DujiSectRows(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  // This function shares its name with the row builder declared in DujiReportRows.h. Inside the
  // unnamed namespace ordinary lookup stops at this one; the builder called below is found through
  // the global types of its arguments, RunContext and CDuji. Moving those types into a namespace
  // would break that call.
  const int e = DujiTxtEdition(run);
  const bool gb = e != 1 && e != 2;
  // The plate flag goes to the Chinese-code builder alone, since the EC2 and ACI builders take no
  // such argument. Here it also hides the b column.
  const bool fea = footing.IsFea(run.model) != 0;
  const std::vector<DujiSectRow> rows =
      e == 1 ? DujiSectRowsEU(run, footing) : e == 2 ? DujiSectRowsUS(run, footing) : DujiSectRows(run, footing, fea);
  // The column widths 6, 8, 8, 8, 8, 8, 10, 8, 10, 10, 10, 10 are repeated by the pads of each row
  // below. Change one only together with the other, or the table loses its alignment.
  WriteReportLine(f, ReportFormat("%-6s%8s%8s%8s%8s%8s%10s%8s%10s%10s%10s%10s", en ? "No." : "截面号", "STEP", "Direct",
                                  "b", "b0", gb ? "h0" : "d", "M", "Comb", "As'", gb ? "Rs'(%)" : "Rs'", "As,min",
                                  gb ? "Rs,min(%)" : "Rs,min"));
  for (const DujiSectRow& r : rows) {
    // Step -1 marks a strip taken from the plate analysis, where the top flag chooses the sign: a
    // top strip prints FEA(-), a bottom strip FEA(+). Any other value is printed as the number of
    // steps.
    const std::string step = r.step == -1 ? std::string("FEA") + (r.top ? "(-)" : "(+)") : ReportFormat("%d", r.step);
    // ACI records keep no actual width, the finite-element strips none.
    const bool hasB = !fea && e != 2;
    // Combinations are stored from zero and printed from one, so comb 4 appears as ( 5). Rs and
    // RsMin already come in percent from the row builders and must not be multiplied by 100 here,
    // unlike the ratios in DujiBarRows.
    WriteReportLine(f, PadRight(ReportFormat("No.%d", r.no), 6) + PadLeft(step, 8) + PadLeft(r.dir, 8) +
                           (hasB ? PadLeft(ReportFormat("%.0f", r.b), 8) : PadLeft("--", 8)) +
                           PadLeft(ReportFormat("%.0f", r.b0), 8) + PadLeft(ReportFormat("%.0f", r.h0), 8) +
                           DujiTxtNum(r.M, 10) + PadLeft(ReportFormat("(%2d)", r.comb + 1), 8) + DujiTxtNum(r.As, 10) +
                           PadLeft(ReportFormat("%.4f", r.Rs), 10) + DujiTxtNum(r.AsMin, 10) +
                           PadLeft(ReportFormat("%.4f", r.RsMin), 10));
  }
  std::fputc('\n', f);
}

// Bottom bars of a direction: governing section, As, Rs and the ratio on the smallest section.
struct DujiBar {
  // Zero-based section index; DujiBarRows prints it plus one, and prints "--" when it is negative.
  int sect = -1;
  // Steel per metre, then two ratios held as fractions. Sources that deliver percent are divided
  // by 100 when the bar is filled, because DujiBarRows multiplies by 100 again.
  float as = 0, rs = 0, rs1 = 0;
  int over = -1;  ///< the book's verdict (0/1); -1: Rs1 > Rs,max
};

// Rs referred to the gross area (cover + 10 + d)·b0 of the smallest section, as the over-reinforcement
// test of EC2 and ACI takes it.
template <class S>
float DujiRatioOnSmallest(const RunContext& run, const S& s, float rs, float area, int i, bool x) {
  // A negative index means there is no smallest section to refer to, so the governing ratio stands
  // in for Rs1 and the array is not touched.
  if (i < 0) return rs;
  const auto& r = (x ? s.m_BendX : s.m_BendY)[i];
  double depth = 0;
  // The branch is chosen at compile time by whether the section record has a member fD; the other
  // branch is not instantiated, so a record needs only one of fD and fH0.
  if constexpr (requires { r.fD; }) depth = r.fD;
  else depth = r.fH0;
  // With cover 40, d 550 and b0 1000 the gross area is (40 + 10 + 550) * 1000 = 600000 mm². A
  // ratio of 0.002 on a reference area of 660000 mm² is 1320 mm² of steel, which gives Rs1 = 1320
  // / 600000 = 0.0022.
  const double gross = (run.para.nBHC[CCalPara::kDJ] + 10.0 + depth) * r.fB0;
  // The product rs * area turns the ratio back into a steel area before it is spread over the
  // smallest section. A section without depth or with no positive gross area yields 0, which
  // avoids a division by zero.
  return gross > 0 && depth > 0 ? static_cast<float>(rs * area / gross) : 0.0f;
}

// Sections numbered as the books number them: through the x sections, then the y sections; a plate-designed
// footing's rows x bottom, x top, y bottom, y top.
template <class S>
void DujiBarsOf(const RunContext& run, const S& s, DujiBar bars[2], bool fea) {
  // The count is held within the array capacity because it is used as the offset of the y numbers;
  // a damaged count would otherwise shift every y section number.
  const int nx = std::clamp(s.m_nSecX, 0, kDujiMaxBendSects);
  const int wx = s.GetWorstSecMx(), wy = s.GetWorstSecMy();
  // In a plate-designed footing the bottom bars are rows 0 and 2 of the four, hence the fixed
  // indices. The member over is not set here, so it keeps its default -1 and the 4% test in
  // DujiBarRows gives the verdict.
  bars[0] = {fea ? 0 : wx, s.m_fAsx, s.m_fRsx, DujiRatioOnSmallest(run, s, s.m_fRsx, s.m_fAreaX, s.GetMinAreaSecMx(), true)};
  // The y sections continue after the x sections: with nx = 3 and wy = 1 the index is 4 and the
  // table prints No.5. A negative wy has to stay -1; added to nx it would point at an x section.
  bars[1] = {fea ? 2 : wy >= 0 ? nx + wy : -1, s.m_fAsy, s.m_fRsy,
             DujiRatioOnSmallest(run, s, s.m_fRsy, s.m_fAreaY, s.GetMinAreaSecMy(), false)};
}

// The bottom bars as the book of the edition numbers them (GB and EC2 sections: the book's own rows).
bool DujiBarsOf(const RunContext& run, const CDuji& footing, DujiBar bars[2]) {
  // Fills the x bar in bars[0] and the y bar in bars[1], and returns false when the record or the
  // rows are missing. The ACI case is settled first, then the plate-designed cases, so the last
  // part sees only EC2 and Chinese-code footings designed by sections.
  const int e = DujiTxtEdition(run);
  const bool fea = footing.IsFea(run.model) != 0;
  // The comma operator runs the template overload, which returns nothing, and then yields true.
  // When the ACI record is missing, && stops before the pointer is dereferenced.
  if (e == 2) return footing.m_pSectUS != nullptr && (DujiBarsOf(run, *footing.m_pSectUS, bars, fea), true);
  if (fea && e == 1) {
    // The book's plate rows x bottom, x top, y bottom, y top: Rs1 on b0·d of the smallest section.
    const std::vector<DujiRebarRow> rows = DujiRebarRowsEU(run, footing, true);
    // Rows 0 and 2 are read below, so a shorter list is refused before it is indexed.
    if (rows.size() < 4) return false;
    for (int k = 0; k < 2; ++k) {
      // The step of two skips the top bars: k = 0 reads x bottom and prints as No.1, k = 1 reads y
      // bottom and prints as No.3.
      const DujiRebarRow& r = rows[2 * k];
      bars[k] = {2 * k, static_cast<float>(r.As), static_cast<float>(r.Rs / 100.0), static_cast<float>(r.Rs1 / 100.0),
                 r.over ? 1 : 0};
    }
    return true;
  }
  // EC2 and ACI have already returned, so this is the plate-designed footing of the Chinese-code
  // record. Its ratios are fractions already and need no division, and over stays -1.
  if (fea) {
    const CDujiSect* s = footing.m_pSect;
    if (s == nullptr) return false;
    bars[0] = {0, s->m_fAsx, s->m_fRsx, s->GetRsxAtWorstSec(run.model)};
    bars[1] = {2, s->m_fAsy, s->m_fRsy, s->GetRsyAtWorstSec(run.model)};
    return true;
  }
  // Both builders return the x bar first and the y bar second, with a printed section number
  // counted from one. The subtraction of one below makes it an index again, so a section number of
  // 0 becomes -1 and prints as "--".
  const std::vector<DujiRebarRow> rows = e == 1 ? DujiRebarRowsEU(run, footing, false) : DujiRebarRows(run, footing, false);
  if (rows.size() < 2) return false;
  for (int k = 0; k < 2; ++k)
    bars[k] = {rows[k].section - 1, static_cast<float>(rows[k].As), static_cast<float>(rows[k].Rs / 100.0),
               static_cast<float>(rows[k].Rs1 / 100.0), rows[k].over ? 1 : 0};
  return true;
}

void DujiBarRows(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  WriteReportLine(f, PadRight(en ? "Direction" : "配筋方向", 10) + PadLeft(en ? "Section" : "控制截面", 10) +
                         PadLeft("As", 10) + PadLeft("Rs(%)", 10) + PadLeft("Rs1(%)", 10) + PadLeft("Rs1>Rs,max", 15));
  DujiBar bars[2];
  // Without bars the table keeps its header and closes with a blank line.
  if (!DujiBarsOf(run, footing, bars)) {
    std::fputc('\n', f);
    return;
  }
  const char* names[2] = {en ? "x" : "x向", en ? "y" : "y向"};
  for (int k = 0; k < 2; ++k) {
    const DujiBar& b = bars[k];
    // The book's own verdict wins when there is one; otherwise Rs1 is held against 0.04. A ratio
    // of 0.0412 prints 4.1200 and YES. A ratio of exactly 4% stored as float is slightly below
    // 0.04 once widened to double, so it prints NO.
    WriteReportLine(f, PadRight(names[k], 10) + PadLeft(b.sect >= 0 ? ReportFormat("No.%d", b.sect + 1) : std::string("--"), 10) +
                           DujiTxtNum(b.as, 10) + PadLeft(ReportFormat("%.4f", b.rs * 100.0), 10) +
                           PadLeft(ReportFormat("%.4f", b.rs1 * 100.0), 10) +
                           PadLeft((b.over >= 0 ? b.over != 0 : static_cast<double>(b.rs1) > kDujiTxtMaxRatio) ? "YES" : "NO", 15));
  }
  std::fputc('\n', f);
}

// The moments are read from the stored results of the basic combinations, so the design has to
// have run before. The two-argument form of the row builder in DujiReportRows.h is a different
// function and is not used here.
void DujiMomentRows(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  // The spacing inside the literals matches the cells of 6, 10 and 10 columns below: Mx(+) ends in
  // column 16 and My(+) in column 26.
  WriteReportLine(f, en ? "Comb       Mx(+)     My(+)" : "组合号     Mx(+)     My(+)");
  const CArray<int, int>& combs = run.combs.BasicCombs;
  for (int k = 0; k < combs.GetSize(); ++k) {
    const CDujiResult* r = footing.GetResult(combs[k], 1);
    // A combination without a result is left out, so the printed numbers can have gaps.
    if (r == nullptr) continue;
    WriteReportLine(f, PadRight(ReportFormat("(%2d)", combs[k] + 1), 6) + DujiTxtNum(r->m_fMxMax, 10) +
                           DujiTxtNum(r->m_fMyMax, 10));
  }
  std::fputc('\n', f);
}

const char* DujiVerdict(bool ok, bool en) { return ok ? (en ? "OK" : "满足") : (en ? "Not OK" : "不满足"); }

// Methods 2 and 3 select the Shanghai wording, fd and fdE in place of fa and faE, in the bearing
// table and its legends. The printed numbers come from the same fields under either wording.
bool DujiShanghaiBearing(const RunContext& run) {
  const int method = run.para.istander;
  return method == 2 || method == 3;
}

void DujiBearingRows(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  // The heading cells are 6, 10, 10, 10, 13, 10, 10 and 15 columns wide, as are the pads in the
  // lambda below.
  WriteReportLine(f, std::string(en ? "Comb  " : "组合号") + "    Pk,avg    Pk,max    Pk,min" +
                         (DujiShanghaiBearing(run) ? "    fd(fd*ξa)" : "    fa(fa*ξa)") + "       AVG       MAX        A0/A(%)");
  // Without a capacity record both capacities are 0, so every positive pressure fails its check
  // instead of passing unnoticed.
  const double fa = footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->fa : 0.0;
  const double faE = footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->faE : 0.0;
  // The tolerated share of zero-pressure area, as a fraction: DujiZeroShareCell compares it with
  // the stored share and multiplies it by 100 for printing.
  const double allowed = run.para.pullarea;
  bool any = false;
  // A footing that overturns (e > b/2) fails both checks and has no pressure to print.
  const auto line = [&](const std::string& label, double avg, double max, double min, double zeroShare, bool over,
                        double cap) {
    // Backs the text returned by DujiZeroShareCell; PadLeft uses it within the same statement,
    // before the next row overwrites it.
    char zero[64];
    // Collected over the standard and the seismic rows alike, since both go through this lambda
    // and one note follows the whole table.
    any = any || over;
    // The average is held against the capacity, the maximum against kBearingMaxFactor times the
    // capacity. If that factor is 1.2, a capacity of 200 with average 180 and maximum 250 gives OK
    // and then Not OK, because 250 exceeds 240. An overturning row still prints its average
    // pressure, while the maximum and minimum become dashes.
    WriteReportLine(f, PadLeft(label, 6) + DujiTxtNum(avg, 10) + (over ? PadLeft("—", 10) : DujiTxtNum(max, 10)) +
                           (over ? PadLeft("—", 10) : DujiTxtNum(min, 10)) + DujiTxtNum(cap, 13) +
                           PadLeft(DujiVerdict(!over && cap >= avg, en), 10) +
                           PadLeft(DujiVerdict(!over && kBearingMaxFactor * cap >= max, en), 10) +
                           PadLeft(over ? "e>b/2" : DujiZeroShareCell(zeroShare, allowed, zero, sizeof zero), 15));
  };
  const CArray<int, int>& list = run.combs.StandNonSeismicCombs;
  for (int k = 0; k < list.GetSize(); ++k) {
    // Progress advances before the null test, so a combination without a result still counts as a
    // step.
    CReportProgress::Step();
    const CDujiResult* r = footing.GetResult(list[k], 1);
    if (r == nullptr) continue;
    line(ReportFormat("(%3d)", list[k] + 1), r->m_fPavg, r->m_fPmax, r->m_fPmin, r->m_fZeroArea, r->Overturns(), fa);
  }
  // The seismic rows against faE (under Eurocode the basic seismic rows with the weight).
  for (const DujiSeismicBearingRow& e : DujiSeismicBearingRows(run.model, run.combs, footing)) {
    CReportProgress::Step();
    // The letter E brings the label to the six columns of the first cell, and each row here is
    // checked against faE instead of fa.
    line(ReportFormat("E(%3d)", e.comb + 1), e.avg, e.max, e.min, e.zero, e.overturns, faE);
  }
  WriteDujiOverturnNote(f, any, en);
  std::fputc('\n', f);
}

void DujiSettleRows(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  // A return value of 0 is taken as no soil data; the chapter then consists of this one message,
  // before any settlement is computed.
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) {
    WriteReportLine(f, en ? "No geological data, do not calculate the settlement!" : "未输入地质资料，不计算沉降!");
    std::fputc('\n', f);
    return;
  }
  // The helper writes its own line when it returns true, so the chapter ends here and no layer
  // table is computed for a footing that overturns.
  if (WriteDujiSettleOverturns(run, f, footing, en)) return;
  auto d = std::make_unique<CSettleDetail>();
  DujiSettleDetail(run, footing, *d);
  // The outline is in millimetres: 4000000 mm² becomes 4 m².
  const double area = footing.m_poly.Area() * 1e-6;
  // A negative quasiComb means that no quasi-permanent combination is set. It is tested before the
  // lookup, and the total load then prints as 0.0.
  const CDujiResult* quasi = run.quasiComb >= 0 ? footing.GetResult(run.quasiComb, 1) : nullptr;
  // The total is recovered from the average base pressure instead of being summed from the loads:
  // 4 m² at 150 kPa gives 600 kN.
  const double total = quasi != nullptr ? area * quasi->m_fPavg : 0.0;
  const auto item = [f, en](const char* label, const char* labelEn, const std::string& value) {
    WriteReportLine(f, PadRight(en ? labelEn : label, en ? 40 : 30) + value);
  };
  item("总荷载(kN)", "Total load (kN)", ReportFormat("∑(F+G)=%.1f", total));
  item("基础底面积(m*m)", "Base area (m*m)", ReportFormat("AREA=%.2f", area));
  item("基底上土自重压力(kPa)", "Soil dead load pressure (kPa)",
       ReportFormat("Pc=%.1f", CalcuSoilOverburden(run.model.m_pCalPara, run.soil, footing.m_dBotElev, &footing.m_pt)));
  // P0 is the value stored in the footing, and DujiSettleDetail uses the same one for the
  // coefficient. It has to be set before this chapter is written, as nothing here computes it.
  item("基底平均附加压力(kPa)", "Base additional pressure (kPa)", ReportFormat("P0=%.1f", footing.m_dP0));
  item("沉降经验系数", "Settlement experience coefficient", ReportFormat("ψ=%.3f", d->dCoef));
  item("计算土层厚度(m)", "Thickness of the soil layer (m)", ReportFormat("ΔZ=%.1f", d->dDz));
  std::fputc('\n', f);
  WriteReportLine(f, en ? "Layer No.   Es(MPa)        Thickness(m)   Stress(kPa)    Compression(mm)"
                        : "压缩层序号  压缩模量(MPa)  土层厚度(m)    附加应力(kPa)  压缩量(mm)");
  // The layer count was clamped to the array capacity by DujiSettleDetail, so the loop stays
  // within the arrays.
  for (int i = 0; i < d->nLayer; ++i)
    WriteReportLine(f, PadRight(ReportFormat("(%d)", i + 1), 12) + PadRight(ReportFormat("%.2f", d->aEs[i]), 15) +
                           PadRight(ReportFormat("%.2f", d->aH[i]), 15) + PadRight(ReportFormat("%.1f", d->aSigmaZ[i]), 15) +
                           ReportFormat("%.4f", d->aDs[i]));
  // The cells of 12, 15 and 30 columns add up to 57, the width of the first four columns of a
  // layer row (12 + 15 + 15 + 15). The sum therefore stands under the compression column, and the
  // 57 blanks of the next line put the final settlement right below it.
  WriteReportLine(f, std::string(12, ' ') + PadRight(ReportFormat("E'=%.2f", d->dEsEq), 15) +
                         PadRight(ReportFormat("Zn=%.2f", d->dDepth), 30) + ReportFormat("∑s=%.4f", d->dSumS));
  WriteReportLine(f, std::string(57, ' ') + ReportFormat("s=%.4f", d->dSettle));
  std::fputc('\n', f);
}

}  // namespace

// Layer table of the footing centre with a settlement model and point of its own; m_dSettle is not
// touched.
void DujiSettleDetail(const RunContext& run, const CDuji& footing, CSettleDetail& d) {
  {
    // The scope owns the settlement point and model used here. The results are copied into d
    // before the block closes, as references into the scope do not outlive it.
    CjScope scope(BuildCjModel, &run, false, true);
    double lc = 0.0, bc = 0.0;
    OutlineSides(footing.m_poly, footing.m_dAng, lc, bc);
    // The layer thickness follows from the footing width bc, converted from millimetres to metres.
    // The other side, lc, is an output of OutlineSides that is not used further.
    d.dDz = LayerThickByWidth(run.para, bc * 0.001);
    // The plan coordinates and the width go in as metres, while the bottom elevation is passed
    // unscaled. The call fills scope.Point(), which is read afterwards, so it has to come before
    // the copies.
    const double sum = RunSettlePoint({scope.Point(), scope.Model(), run.soil.model, run.para}, footing.m_pt.x * 0.001,
                                      footing.m_pt.y * 0.001, footing.m_dBotElev, 1, d.dDz, bc * 0.001);
    const cjDispPoint& pt = scope.Point();
    // Bounds the copies below by the fixed arrays of CSettleDetail; a negative count becomes 0 and
    // copies nothing.
    d.nLayer = std::clamp(pt.m_nLayer, 0, CSettleDetail::kMaxLayers);
    std::copy_n(pt.m_aEs, d.nLayer, d.aEs);
    std::copy_n(pt.m_aH, d.nLayer, d.aH);
    std::copy_n(pt.m_aSigmaZ, d.nLayer, d.aSigmaZ);
    std::copy_n(pt.m_aSigmaC, d.nLayer, d.aSigmaC);
    std::copy_n(pt.m_aDs, d.nLayer, d.aDs);
    d.dEsEq = pt.m_dEsEq;
    d.dDepth = pt.m_dDepth;
    d.dSumS = sum;
    // Needs the equivalent modulus that RunSettlePoint has just left in the point. Without a
    // capacity record fk goes in as 0.
    d.dCoef = ShallowSettleCoef(run.para, pt.m_dEsEq, footing.m_dP0, footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->fk : 0.0);
    // For example, a coefficient of 0.5 on layer compressions summing to 24 mm gives 12 mm.
    d.dSettle = d.dCoef * sum;
  }
}

const char* DujiZeroShareCell(double share, double allowed, char* buffer, int size) {
  const std::string s = share > allowed ? ReportFormat("%.1f(>%.0f)", share * 100.0, allowed * 100.0)
                                        : ReportFormat("%.1f", share * 100.0);
  // The text is cut to the given size and stays terminated for any positive size. The returned
  // pointer is the caller's own buffer, so a second call with the same buffer replaces the first
  // text.
  std::snprintf(buffer, static_cast<size_t>(size), "%s", s.c_str());
  return buffer;
}

void WriteDujiSectLegend(const RunContext& run, FILE* f) {
  const int e = DujiTxtEdition(run);
  // EC2 and ACI share one box that names the depth d and differ in its first line. The ACI minimum
  // carries h/d because the ratio is printed over d: with fy 420, h 600 and d 550 it is 0.0018 *
  // 600 / 550 = 0.00196, or 0.196%.
  if (e == 1 || e == 2) {
    WriteLegendBox(f, {e == 1 ? "依据规范：最小配筋率 Rs,min 按 EC2 第9.2.1.1条确定"
                              : "依据规范：Rs,min = 0.0018*420/fy*h/d，ACI318M-14第13.3.3.1、8.6.1.1条",
                       "STEP:     正截面包含的台阶数目，FEA为按1米板带计算", "Direct:   正截面的法线方向", "b:        计算截面的宽度(mm)", "b0:       配筋计算宽度(mm)",
                       "d:        截面有效高度(mm)", "M:        弯矩设计值(kN-m)", "Comb:     弯矩设计值对应的基本组合号",
                       "As':      计算配筋面积(mm*mm)，b0宽度内", "Rs':      计算配筋率(%)，As'/(b0*d)",
                       "As,min:   最小配筋面积(mm*mm)，b0宽度内", "Rs,min:   最小配筋率(%)"});
    return;
  }
  WriteLegendBox(f, {"依据规范: 建筑地基基础设计规范(GB50007-2011)第8.2.7、8.2.12条", "          混凝土结构设计规范(GB50010-2010)第6.2.10条",
                     "STEP:     正截面包含的台阶数目，FEA为按1米板带计算", "Direct:   正截面的法线方向", "b:        计算截面的宽度(mm)", "b0:       配筋计算宽度(mm)",
                     "h0:       截面有效高度(mm)", "M:        弯矩设计值(kN-m)", "Comb:     弯矩设计值对应的基本组合号",
                     "As':      计算配筋面积(mm*mm)，b0宽度内", "Rs':      计算配筋率(%)，As'/(b0*h0)",
                     "As,min:   最小配筋面积(mm*mm)，b0宽度内", "Rs,min:   最小配筋率(%)，As,min/(b0*h)"});
}

// One box serves all editions here: the code line and the depth line are chosen inside the list,
// the other lines are common.
void WriteDujiSectLegend_EN(const RunContext& run, FILE* f) {
  const int e = DujiTxtEdition(run);
  WriteLegendBox(f, {e == 1   ? "Code: According to Europe code EC2, 9.2.1.1"
                     : e == 2 ? "Code: Rs,min = 0.0018*420/fy*h/d, ACI318M-14 13.3.3.1, 8.6.1.1"
                              : "Code: GB50007-2011 8.2.7, 8.2.12; GB50010-2010 6.2.10",
                     "STEP:     Steps in the section, FEA for a strip of 1 m",
                     "Direct:   Normal of the section", "b:        Width of the section (mm)",
                     "b0:       Width of the reinforcement (mm)", e == 1 || e == 2 ? "d:        Effective depth (mm)" : "h0:       Effective depth (mm)",
                     "M:        Design moment (kN-m)", "Comb:     Basic combination of the design moment",
                     "As':      Calculated reinforcement within b0 (mm*mm)", "Rs':      Calculated reinforcement ratio (%)",
                     "As,min:   Minimum reinforcement within b0 (mm*mm)", "Rs,min:   Minimum reinforcement ratio (%)"});
}

void WriteDujiSectTable(const RunContext& run, FILE* f, const CDuji& footing) {
  // With no file nothing is written and the rows are not computed either. The other table writers
  // of the books follow the same rule.
  if (f != nullptr) DujiSectRows(run, f, footing, false);
}
void WriteDujiSectTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiSectRows(run, f, footing, true);
}

// The 4% is plain text and has to stay in step with kDujiTxtMaxRatio, here and in the English box.
void WriteDujiBarLegend(FILE* f) {
  WriteLegendBox(f, {"以下输出独立基础底板的控制配筋", "As:       每延米配筋量(mm*mm)", "Rs:       配筋率",
                     "Rs1:      按最小截面计算的配筋率", "Rs,max:   最大配筋率，取4%"});
}
void WriteDujiBarLegend_EN(FILE* f) {
  WriteLegendBox(f, {"Governing bottom reinforcement of the footing", "As:       Reinforcement per metre (mm*mm)",
                     "Rs:       Reinforcement ratio", "Rs1:      Reinforcement ratio of the smallest section",
                     "Rs,max:   Maximum reinforcement ratio is 4%"});
}
void WriteDujiBarTable(const RunContext& run, FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiBarRows(run, f, footing, false);
}
void WriteDujiBarTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiBarRows(run, f, footing, true);
}

void WriteDujiMomentLegend(FILE* f) {
  WriteLegendBox(f, {"以下输出独立基础各基本组合下的弯矩(只输出正弯矩，局部坐标系)", "Mx(+):    绕y轴的弯矩设计值(kN-m/m)",
                     "My(+):    绕x轴的弯矩设计值(kN-m/m)"});
}
void WriteDujiMomentLegend_EN(FILE* f) {
  WriteLegendBox(f, {"Footing moments of the basic combinations (positive only, local axes)",
                     "Mx(+):    Design moment about the y axis (kN-m/m)", "My(+):    Design moment about the x axis (kN-m/m)"});
}
void WriteDujiMomentTable(const RunContext& run, FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiMomentRows(run, f, footing, false);
}
void WriteDujiMomentTable_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiMomentRows(run, f, footing, true);
}

void WriteDujiBearingLegend(const RunContext& run, FILE* f) {
  // Uses the same test as the table heading, so the legend explains the symbol, fd or fa, that the
  // heading prints.
  const bool sh = DujiShanghaiBearing(run);
  WriteLegendBox(f, {sh ? "依据规范: 上海市工程建设规范地基基础设计规范(DGJ08-11-2010)" : "依据规范: 建筑地基基础设计规范(GB50007-2011)第5.2.1条",
                     "以下输出荷载效应标准组合的基底压力(kPa)", "pk,avg:   基底平均压力(kPa)", "pk,max:   基底最大压力(kPa)",
                     "pk,min:   基底最小压力(kPa)", sh ? "fd:       地基承载力设计值(kPa)" : "fa:       修正后的地基承载力特征值(kPa)",
                     sh ? "fdE:      调整后的地基抗震承载力(kPa)" : "faE:      调整后的地基抗震承载力(kPa)",
                     "AVG:      平均压力验算", "MAX:      最大压力验算", "A0/A:     基底零应力区面积百分比(%)", "E:        地震组合标记"});
}
void WriteDujiBearingLegend_EN(const RunContext& run, FILE* f) {
  const bool sh = DujiShanghaiBearing(run);
  WriteLegendBox(f, {sh ? "Code: DGJ08-11-2010" : "Code: GB50007-2011 5.2.1",
                     "Base pressure of the standard combinations (kPa)", "pk,avg:   Average base pressure (kPa)",
                     "pk,max:   Maximum base pressure (kPa)", "pk,min:   Minimum base pressure (kPa)",
                     sh ? "fd:       Design bearing capacity (kPa)" : "fa:       Modified bearing capacity (kPa)",
                     sh ? "fdE:      Seismic bearing capacity (kPa)" : "faE:      Seismic bearing capacity (kPa)",
                     "AVG:      Average base pressure check", "MAX:      Maximum base pressure check",
                     "A0/A:     Share of the zero-pressure area (%)", "E:        Seismic combination mark"});
}
void WriteDujiBearingSection(const RunContext& run, FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiBearingRows(run, f, footing, false);
}
void WriteDujiBearingSection_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiBearingRows(run, f, footing, true);
}

void WriteDujiSettleLegend(FILE* f) {
  WriteLegendBox(f, {"以下输出独立基础中心点的沉降计算结果", "依据规范: 建筑地基基础设计规范(GB50007-2011)第5.3.5条",
                     "按分层总和法计算(s = ψ * ∑s)", "∑(F+G): 上部荷载准永久组合 + 基础自重 + 覆土重 (kN)",
                     "AREA: 基础底面积(m*m)", "Pc:   基底上土自重压力(kPa)", "P0:   基底平均附加压力(kPa)",
                     "ψ:   沉降经验系数(参数输入1.0时按地基规范第5.3.5条计算)", "ΔZ:  计算土层的厚度(m)",
                     "E':  压缩模量当量(MPa)", "Zn:  压缩深度(m)", "∑s:  分层压缩量之和(mm)", "s:    最终沉降量(mm)"});
}
void WriteDujiSettleLegend_EN(FILE* f) {
  WriteLegendBox(f, {"Settlement at the centre of the footing", "Code: According to China code GB50007-2011, 5.3.5.",
                     "s = ψ * ∑s", "∑(F+G): Total load (kN)", "AREA: Base area (m*m)",
                     "Pc:   Soil dead load pressure (kPa)", "P0:   Base additional pressure (kPa)",
                     "ψ:   Settlement experience coefficient", "ΔZ:  Thickness of the soil layer (m)",
                     "E':  Equivalent compression modulus (MPa)", "Zn:  Compression depth (m)",
                     "∑s:  Sum of the layer compressions (mm)", "s:    Final settlement (mm)"});
}
void WriteDujiSettleSection(const RunContext& run, FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiSettleRows(run, f, footing, false);
}
void WriteDujiSettleSection_EN(const RunContext& run, FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiSettleRows(run, f, footing, true);
}

// ---- punching, shear and local compression, from the record of the edition the design ran under ----

namespace {

// The limit sits at the rounding edge of the printed two decimals: 0.994 prints 0.99 and fails,
// 0.996 prints 1.00 and passes, so the verdict agrees with the number beside it.
const char* DujiCheckVerdict(double ratio, bool en) { return ratio < 0.995 ? (en ? "NO" : "不满足") : (en ? "OK" : "满足"); }

// The format must hold exactly one floating-point conversion, as v is its single argument.
std::string DujiCell(const char* format, double v, int width) { return PadLeft(ReportFormat(format, v), width); }
std::string DujiCombCell(int comb, int width) { return PadLeft(ReportFormat("(%2d)", comb + 1), width); }

int DujiStepCount(const RunContext& run, const CDuji& footing) {
  const CDujiDef* def = footing.FindDef(run.model);
  // A footing without a definition counts as having no steps, so DujiBodyName then calls step 0
  // "Column".
  return def != nullptr ? def->m_nSteps : 0;
}
// "Column" for the body of the column or wall, else the upper step that punches the one below.
std::string DujiBodyName(const RunContext& run, const CDuji& footing, int step) {
  // With three steps, step 3 is "Column", step 2 is "Step-3" and step 0 is "Step-1".
  return step == DujiStepCount(run, footing) ? std::string("Column") : ReportFormat("Step-%d", step + 1);
}
std::string DujiSideText(int side, int step) {
  // Step -1, the plate strip, asks for the other set of side names.
  const CString name = GetSideName(side, step == -1 ? 1 : 0);
  return std::string(CStringA(name).GetString());
}


// Punching members of the model that stand on the footing, checked on the spot (a footing whose
// punching is that of columns and walls on a slab).
void DujiMemberPunchRows(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  const CBaseModel* m = &run.model;
  if (m->m_aPunchMember.GetSize() == 0) return;
  // Bearer ids denote a footing by its index plus 20000, so the footing with index 3 is looked up
  // as 20003.
  const int id = 20000 + footing.m_nIndex;
  PunchWorkspaceOwner own;
  const PunchWorkspace& w = own.ws;
  bool header = false;
  for (CPunchMember* p : m->m_aPunchMember) {
    // A member counts when the footing is its first or its second bearer; null entries in the list
    // are passed over.
    if (p == nullptr || (p->m_nBearId != id && p->m_nBearSubId != id)) continue;
    // Only these three kinds go on, which is why the label below can treat whatever is neither
    // column nor wall as a wall group.
    if (p->m_nKind != kPunchColumn && p->m_nKind != kPunchWall && p->m_nKind != kPunchShortLimbGroup) continue;
    // One workspace serves all members, so it is cleared before each run; otherwise sections of
    // the previous member could be taken for this one.
    ResetPunchWorkspace(own.ws);
    p->CalcuPunch(PunchInput{run.model, run.combs, run.fsb, own.ws}, -1.0);
    // The governing section is the one with the smallest ratio. An index outside the recorded
    // sections means there is no usable result, and the member gets no row.
    const int k = FindMinPunchRatio(w);
    if (k < 0 || k >= w.nSectRecCount) continue;
    const PunchSectRec& r = w.pSectRec[k];
    // The heading waits for the first member with a result, so a footing without any prints
    // neither heading nor closing blank line.
    if (!header) {
      WriteReportLine(f, ReportFormat("%-6s%6s%8s%8s%6s%6s%12s", en ? "Member" : "柱墙号", "Comb", "Fl", "um", "h0", "R/S",
                                      en ? "Result" : "验算结果"));
      header = true;
    }
    // Columns and walls are named by the first entry of their list, counted from one: index 6
    // prints Z-7. The list of such a member must not be empty.
    std::string label = p->m_nKind == kPunchColumn ? ReportFormat("Z-%d", p->m_aColumn.GetAt(0) + 1)
                        : p->m_nKind == kPunchWall ? ReportFormat("W-%d", p->m_aWall.GetAt(0) + 1)
                                                   : std::string(en ? "Walls" : "组合墙");
    // The perimeter and depth come from the workspace, the combination, load and ratio from the
    // section record in it. The row has to be written before the next member resets both.
    WriteReportLine(f, PadRight(label, 6) + DujiCombCell(r.nComb, 6) + DujiCell("%.1f", r.dFl, 8) +
                           DujiCell("%.0f", w.dUm, 8) + DujiCell("%.0f", w.dH0, 6) + DujiCell("%.2f", r.dRatio, 6) +
                           PadLeft(DujiCheckVerdict(r.dRatio, en), 12));
  }
  if (header) std::fputc('\n', f);
}

void DujiRigidAngleLine(FILE* f, bool en) {
  WriteReportLine(f, en ? "The aspect ratio satisfies the rigid angle requirement and does not require calculation of the punching"
                        : "高宽比满足刚性角要求，不需要计算冲切");
  std::fputc('\n', f);
}

// EN 1992-1-1 6.4.3(3), 6.4.4: the basic control perimeter of the column and of each upper step; then the
// shear at the column face, 6.4.5(3).
void DujiPunchEC(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  const CDujiSectEU* s = footing.m_pSectEU;
  // Without an EC2 record the chapter stays empty, legend included.
  if (s == nullptr) return;
  WriteDujiPunchLegendOf(f, 1, en, s->m_nPunch);
  const double fck = DujiFck(run.para), rhoMin = DujiEcRhoMin(run);
  bool header = false;
  // The stored count is limited to the array size before the loop indexes the record.
  const int n = DujiRowsCount(run, footing, s->m_nPunch, kDujiMaxPunchSects, L"冲切锥侧");
  for (int k = 0; k < n; ++k) {
    const DujiPunchRecEU& r = s->m_Punch[k];
    // A negative combination marks a record without a governing load. The heading is written only
    // at the first usable record, and its absence later selects the message that no check is
    // needed.
    if (r.nComb < 0) continue;
    if (!header) {
      WriteReportLine(f, ReportFormat("%-8s%6s%8s%8s%8s%8s%6s%6s%6s%8s%6s%6s%6s%10s", "Type", "Comb", "VEd2", "MEd,x",
                                      "MEd,y", "Pcr", "d", "β", "k", "ρ1(%)", "fck", "a", "R/S",
                                      en ? "Result" : "验算结果"));
      header = true;
    }
    // The ratio is the geometric mean of the two directions, each first raised to the minimum.
    // With 0.0020, 0.0010 and a minimum of 0.0013 it is √(0.0020 * 0.0013) = 0.00161, printed as
    // 0.1612%. The casts give std::max two arguments of one type.
    const double rho1 = std::sqrt(std::max(rhoMin, double(s->GetMaxAs(3, r.nStep))) *
                                  std::max(rhoMin, double(s->GetMaxAs(1, r.nStep))));
    WriteReportLine(f, PadRight(DujiBodyName(run, footing, r.nStep), 8) + DujiCombCell(r.nComb, 6) +
                           DujiCell("%.1f", r.dVEd, 8) + DujiCell("%.1f", r.dMEdx, 8) + DujiCell("%.1f", r.dMEdy, 8) +
                           DujiCell("%.0f", r.dU1, 8) + DujiCell("%.0f", r.dD, 6) + DujiCell("%.2f", r.dBeta, 6) +
                           DujiCell("%.2f", DujiEcK(r.dD), 6) + DujiCell("%.4f", rho1 * 100.0, 8) +
                           DujiCell("%.1f", fck, 6) + DujiCell("%.0f", r.dA, 6) + DujiCell("%.2f", r.fRatio, 6) +
                           PadLeft(DujiCheckVerdict(r.fRatio, en), 10));
  }
  if (header) {
    std::fputc('\n', f);
  } else {
    if (en) {
      WriteReportLine(f, "It do not need to calculate the punching when the width of ");
      std::fputc('\n', f);
      WriteReportLine(f, " footing is less than Column width add four times of  effective height ");
    } else {
      WriteReportLine(f, "独立基础宽度小于“柱宽+4倍有效高度”，不需要验算冲切承载力");
    }
    std::fputc('\n', f);
  }
  WriteDujiDirectShearLegendEU(f, en);
  // The face check is separate from the perimeter check: it follows even when no perimeter row was
  // printed, and it ends after its legend when the record holds no face sections.
  if (s->m_nPunchFace <= 0) return;
  WriteReportLine(f, ReportFormat("%-8s%6s%8s%10s%10s%10s%8s%8s%8s%8s%8s%10s", "Type", "STEP", "Comb", "VEd", "MEd,x", "MEd,y",
                                  "u0", "d", "β", "fck", "R/S", en ? "Result" : "验算结果"));
  const int nFace = DujiRowsCount(run, footing, s->m_nPunchFace, kDujiMaxPunchFaces, L"柱边受剪截面");
  for (int k = 0; k < nFace; ++k) {
    const DujiPunchFaceRecEU& r = s->m_PunchFace[k];
    if (r.nComb < 0) continue;
    WriteReportLine(f, PadRight(DujiBodyName(run, footing, r.nStep), 8) + PadLeft(ReportFormat("%d", r.nStep), 6) +
                           DujiCombCell(r.nComb, 8) + DujiCell("%.1f", r.dVEd, 10) + DujiCell("%.1f", r.dMEdx, 10) +
                           DujiCell("%.1f", r.dMEdy, 10) + DujiCell("%.0f", r.dU0, 8) + DujiCell("%.0f", r.dD, 8) +
                           DujiCell("%.2f", r.dBeta, 8) + DujiCell("%.1f", fck, 8) + DujiCell("%.2f", r.fRatio, 8) +
                           PadLeft(DujiCheckVerdict(r.fRatio, en), 10));
  }
  std::fputc('\n', f);
}

// ACI 318M-14 22.6.5.2 and 8.4.4.2.3: two-way shear with the unbalanced moments.
void DujiPunchACI(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  const CDujiSectUS* s = footing.m_pSectUS;
  if (s == nullptr) return;
  WriteDujiPunchLegendOf(f, 2, en, s->m_nPunch);
  // The count doubles as a state: 0 hands over to the members standing on the footing, a negative
  // value means the rigid angle makes the check needless. Both must be handled before the count is
  // used for the loop.
  if (s->m_nPunch == 0) return DujiMemberPunchRows(run, f, footing, en);
  if (s->m_nPunch < 0) return DujiRigidAngleLine(f, en);
  const double fc = DujiFck(run.para);
  bool header = false;
  const int n = DujiRowsCount(run, footing, s->m_nPunch, kDujiMaxPunchSects, L"冲切锥侧");
  for (int k = 0; k < n; ++k) {
    const DujiPunchRecUS& r = s->m_Punch[k];
    if (r.nComb < 0) continue;
    if (!header) {
      WriteReportLine(f, ReportFormat("%-8s%6s%8s%8s%8s%8s%6s%8s%6s%6s%8s%8s%8s%8s%6s%6s%6s%10s", "Type", "Comb", "VEd2",
                                      "Munb,x", "Munb,y", "Pcr", "d", "Ap", "γvx", "γvy", "cABx", "cABy", "Jcx", "Jcy", "β",
                                      "fc'", "R/S", en ? "Result" : "验算结果"));
      header = true;
    }
    // Areas are scaled from mm² to m² and the Jc values from mm⁴ to m⁴: 1200000 mm² prints 1.2000
    // and 2.5e11 mm⁴ prints 0.2500. The perimeter and depth shown are the first entries of their
    // arrays.
    WriteReportLine(f, PadRight(DujiBodyName(run, footing, r.nStep), 8) + DujiCombCell(r.nComb, 6) +
                           DujiCell("%.1f", r.dVEd2, 8) + DujiCell("%.1f", r.dMunbX, 8) + DujiCell("%.1f", r.dMunbY, 8) +
                           DujiCell("%.0f", r.dPcr[0], 8) + DujiCell("%.0f", r.dD[0], 6) +
                           DujiCell("%.4f", r.dAp * 1e-6, 8) + DujiCell("%.2f", r.dGammaVx, 6) +
                           DujiCell("%.2f", r.dGammaVy, 6) + DujiCell("%.0f", r.dCABx, 8) + DujiCell("%.0f", r.dCABy, 8) +
                           DujiCell("%.4f", r.dJcx * 1e-12, 8) + DujiCell("%.4f", r.dJcy * 1e-12, 8) +
                           DujiCell("%.2f", r.fBeta, 6) + DujiCell("%.1f", fc, 6) + DujiCell("%.2f", r.fRatio, 6) +
                           PadLeft(DujiCheckVerdict(r.fRatio, en), 10));
  }
  // Records may exist and still all lack a combination; the result is then reported with the same
  // line as a negative count.
  if (!header) return DujiRigidAngleLine(f, en);
  std::fputc('\n', f);
}

// EN 1992-1-1 6.2.2(1) at d from the face (EC2), ACI 318M-14 22.5.5.1 (ACI).
void DujiShearIntl(const RunContext& run, FILE* f, const CDuji& footing, int edition, bool en) {
  // Both editions store their shear sections in the same record type, so one loop serves them, and
  // the edition decides which columns are printed.
  const bool ec = edition == 1;
  const int count = ec ? (footing.m_pSectEU != nullptr ? footing.m_pSectEU->m_nShear : 0)
                       : (footing.m_pSectUS != nullptr ? footing.m_pSectUS->m_nShear : 0);
  const DujiShearRecEU* recs = ec ? (footing.m_pSectEU != nullptr ? footing.m_pSectEU->m_Shear : nullptr)
                                  : (footing.m_pSectUS != nullptr ? footing.m_pSectUS->m_Shear : nullptr);
  WriteDujiShearLegendOf(f, edition, en);
  // A missing record counts as no sections. This also ensures that the EC2 pointer used inside the
  // loop is not null there.
  const int n = recs != nullptr ? DujiRowsCount(run, footing, count, kDujiMaxShearSects, L"受剪截面") : 0;
  // EC2 ends here, after the legend and before the table heading; ACI goes on and prints its
  // heading even without rows.
  if (n == 0 && ec) {
    if (!en) WriteReportLine(f, "独立基础宽度小于“柱宽+2倍有效高度”，不需要验算受剪承载力");
    if (!en) std::fputc('\n', f);
    return;
  }
  const double fck = DujiFck(run.para), rhoMin = ec ? DujiEcRhoMin(run) : 0.0;
  // The first column is 12 wide in English to hold "Section No." and 8 wide in Chinese; the rows
  // pad their number to the same widths.
  const char* first = en ? "%-12s" : "%-8s";
  if (ec)
    WriteReportLine(f, ReportFormat(first, en ? "Section No." : "截面号") +
                           ReportFormat("%6s%8s%8s%10s%8s%8s%6s%8s%8s%8s%10s", "STEP", "Direct", "Comb", "VEd1", "B", "d", "k",
                                        "ρ1(%)", "fck", "R/S", en ? "Result" : "验算结果"));
  else
    WriteReportLine(f, ReportFormat(first, en ? "Section No." : "截面号") +
                           ReportFormat("%8s%8s%8s%10s%10s%8s%8s%8s%10s", "STEP", "Direct", "Comb", "VEd1", "A0", "d", "fc'",
                                        "R/S", en ? "Result" : "验算结果"));
  // Reasons for sections without a check are gathered here and written after the loop, so that
  // they do not interrupt the table.
  std::vector<std::string> skipped;
  for (int k = 0; k < n; ++k) {
    const DujiShearRecEU& r = recs[k];
    std::string row = PadRight(ReportFormat("No.%d", k + 1), en ? 12 : 8);
    if (ec) {
      // Sides 2 and up read the steel ratio with index 3, the lower ones with index 1, the same
      // two entries that the punching check multiplies. The ratio is raised to the minimum before
      // use.
      const double rho = std::max(rhoMin, double(footing.m_pSectEU->GetMaxAs(r.nSide >= 2 ? 3 : 1, r.nStep)));
      row += PadLeft(ReportFormat("%d", r.nStep), 6) + PadLeft(DujiSideText(r.nSide, r.nStep), 8) + DujiCombCell(r.nComb, 8) +
             DujiCell("%.1f", r.fVEd, 10) + DujiCell("%.0f", r.fB, 8) + DujiCell("%.0f", r.fD, 8) +
             DujiCell("%.2f", DujiEcK(r.fD), 6) + DujiCell("%.4f", rho * 100.0, 8) + DujiCell("%.1f", fck, 8);
    } else {
      // The ACI rows print fB under the heading A0, where the EC2 rows print the same field under
      // B.
      row += PadLeft(ReportFormat("%d", r.nStep), 8) + PadLeft(DujiSideText(r.nSide, r.nStep), 8) + DujiCombCell(r.nComb, 8) +
             DujiCell("%.1f", r.fVEd, 10) + DujiCell("%.0f", r.fB, 10) + DujiCell("%.0f", r.fD, 8) + DujiCell("%.1f", fck, 8);
    }
    // No net reaction beyond the section (VEd1 0): nothing to check.
    const bool none = r.fVEd <= 1e-6 && r.fRatio >= 49.995;
    // A section is taken as not required only if the shear is practically zero and the ratio is
    // about 50 or more. A zero shear with a smaller ratio still prints its ratio and verdict.
    WriteReportLine(f, row + (none ? PadLeft("-", 8) + PadLeft(en ? "Not required" : "不需验算", en ? 14 : 10)
                                   : DujiCell("%.2f", r.fRatio, 8) + PadLeft(DujiCheckVerdict(r.fRatio, en), 10)));
    if (none)
      skipped.push_back(en ? ReportFormat("No.%d: no net reaction beyond the section, VEd1 = 0: not required", k + 1)
                           : ReportFormat("No.%d: 截面外无地基净反力，VEd1=0，不需验算", k + 1));
  }
  for (const std::string& line : skipped) WriteReportLine(f, "  " + line);
  std::fputc('\n', f);
}

// GB 50010-2010 6.6.1, EN 1992-1-1 6.7(2), ACI 318M-14 22.8.3.2: the column bearing on the footing.
void DujiCompressRows(const RunContext& run, FILE* f, const CDuji& footing, int edition, bool en) {
  const CCalPara& p = run.para;
  const int grade = p.nBetonLevel[CCalPara::kDJ];
  // Stays null when the edition's record is missing or its check flag is not 1; the chapter then
  // shows the legend and the heading without a row.
  const DujiCompressRec* rec = nullptr;
  if (edition == 1) {
    WriteDujiCompressLegendOf(f, 1, en);
    WriteReportLine(f, ReportFormat("%-6s%10s%10s%10s%8s%8s", "Comb", "Nl", "Ac0", "Ac1", "fcd", "R/S") +
                           ReportFormat(en ? "%10s" : "%12s", en ? "Result" : "验算结果"));
    if (footing.m_pSectEU != nullptr && footing.m_pSectEU->m_bCompress == 1) rec = &footing.m_pSectEU->m_Compress;
    // Ac0 is fAl and Ac1 is fAb. The strength column is the coefficient times fck over 1.5: 0.85 *
    // 30 / 1.5 = 17.0.
    if (rec != nullptr)
      WriteReportLine(f, PadRight(ReportFormat("(%2d)", rec->nComb + 1), 6) + DujiCell("%.1f", rec->fFl, 10) +
                             DujiCell("%.0f", rec->fAl, 10) + DujiCell("%.0f", rec->fAb, 10) +
                             DujiCell("%.1f", p.EuroConcreteCoef * DujiFck(run.para) / 1.5, 8) + DujiCell("%.2f", rec->fRatio, 8) +
                             PadLeft(rec->fRatio < 0.995 ? (en ? "Not OK" : "不满足") : (en ? "OK" : "满足"), en ? 10 : 12));
  } else if (edition == 2) {
    WriteDujiCompressLegendOf(f, 2, en);
    WriteReportLine(f, ReportFormat("%-6s%10s%10s%10s%10s%8s%8s%12s", "Comb", "Nl", "Ag", "A1", "A2", "fc'", "R/S",
                                    en ? "Result" : "验算结果"));
    if (footing.m_pSectUS != nullptr && footing.m_pSectUS->m_bBearing == 1) rec = &footing.m_pSectUS->m_Bearing;
    // The three area columns take fAln as Ag, fAl as A1 and fAb as A2.
    if (rec != nullptr)
      WriteReportLine(f, PadRight(ReportFormat("(%2d)", rec->nComb + 1), 6) + DujiCell("%.1f", rec->fFl, 10) +
                             DujiCell("%.0f", rec->fAln, 10) + DujiCell("%.0f", rec->fAl, 10) +
                             DujiCell("%.0f", rec->fAb, 10) + DujiCell("%.1f", DujiFck(run.para), 8) +
                             DujiCell("%.2f", rec->fRatio, 8) + PadLeft(DujiCheckVerdict(rec->fRatio, en), 12));
  } else {
    WriteDujiCompressLegendOf(f, 0, en);
    WriteReportLine(f, ReportFormat("%-6s%10s%8s%8s%8s%10s%10s%10s%8s%12s", "Comb", "Fl", "βc", "βl", "fc", "Aln", "Ab", "Al",
                                    "R/S", en ? "Result" : "验算结果"));
    if (footing.m_pSect != nullptr && footing.m_pSect->m_bCompress == 1) rec = &footing.m_pSect->m_Compress;
    if (rec != nullptr) {
      // The two terms together form the straight line from 1.0 at grade 50 to 0.8 at grade 80:
      // grade 65 gives 15 * 0.8 / 30 + 15 / 30 = 0.4 + 0.5 = 0.9.
      const double betaC = grade < 50 ? 1.0 : (grade > 80 ? 0.8 : (grade - 50) * 0.8 / 30 - (grade - 80) / 30.0);
      // Ab of 1200 by 1200 over Al of 400 by 400 is 9, so βl is 3.00. A zero loaded area gives 0
      // instead of a division by zero.
      const float betaL = rec->fAl > 0 ? std::sqrt(rec->fAb / rec->fAl) : 0.0f;
      // Three outcomes: below 0.995 fails, from there up to 1.595 indirect bars are called for,
      // and above that plain concrete is enough. A ratio of 1.30 therefore prints the bars, 1.60
      // does not.
      const char* verdict = rec->fRatio < 0.995 ? (en ? "NO" : "不满足")
                            : rec->fRatio < 1.6 - 0.005 ? (en ? "Indirect bars" : "配间接钢筋")
                                                        : (en ? "OK" : "不配筋满足");
      WriteReportLine(f, PadRight(ReportFormat("(%2d)", rec->nComb + 1), 6) + DujiCell("%.1f", rec->fFl, 10) +
                             DujiCell("%.2f", betaC, 8) + DujiCell("%.2f", betaL, 8) +
                             DujiCell("%.1f", GetConcreteFc(grade), 8) + DujiCell("%.0f", rec->fAln, 10) +
                             DujiCell("%.0f", rec->fAb, 10) + DujiCell("%.0f", rec->fAl, 10) +
                             DujiCell("%.2f", rec->fRatio, 8) + PadLeft(verdict, 12));
    }
  }
  std::fputc('\n', f);
}

}  // namespace

void WriteDujiPunchChapter(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  if (f == nullptr) return;
  const int e = DujiTxtEdition(run);
  // The EC2 and ACI writers print their own legends, because which parts follow depends on the
  // punching count in their record.
  if (e == 1) return DujiPunchEC(run, f, footing, en);
  if (e == 2) return DujiPunchACI(run, f, footing, en);
  // The Chinese codes: the tables of the book.
  if (en) {
    // The legend and the table are written by two separate temporaries, so nothing held in the
    // writer object passes from one to the other. The legend has to be called first to stand above
    // the table.
    CDujiTxt_EN().WriteDujiPunchLegend_EN(run, f, footing);
    CDujiTxt_EN().WriteDujiPunchTable_EN(run, f, footing);
  } else {
    CDujiTxt().WriteDujiPunchLegend(f, footing);
    CDujiTxt().WriteDujiPunchTable(run, f, footing);
  }
}

void WriteDujiShearChapter(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  if (f == nullptr) return;
  const int e = DujiTxtEdition(run);
  // Both international editions go to one writer that receives the edition; the remaining ones use
  // the Chinese-code tables of the book.
  if (e == 1 || e == 2) return DujiShearIntl(run, f, footing, e, en);
  if (en) {
    CDujiTxt_EN().WriteDujiShearLegend_EN(run, f);
    CDujiTxt_EN().WriteDujiShearTable_EN(run, f, footing);
  } else {
    CDujiTxt().WriteDujiShearLegend(run, f);
    CDujiTxt().WriteDujiShearTable(run, f, footing);
  }
}

void WriteDujiCompressChapter(const RunContext& run, FILE* f, const CDuji& footing, bool en) {
  // DujiCompressRows covers all editions itself, so no branch to the book classes is needed here.
  if (f != nullptr) DujiCompressRows(run, f, footing, DujiTxtEdition(run), en);
}
