// Section writers of the pile-cap reports: moments, pile reactions, settlement and reinforcement rows.
#include "reports/dais/DaisReportTxt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "codes/BearingCapacity.h"
#include "codes/PileCheckFactors.h"
#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "model/CDijiCap.h"
#include "members/dais/DaisSettle.h"
#include "reports/dais/DaisIntlRows.h"
#include "reports/dais/DaisReportRows.h"
#include "reports/dais/DaisTxtIntl.h"
#include "reports/dais/DaisTxtCells.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CSoilData.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/PlanQueries.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"

namespace {

// Gives the tables one number form: one decimal, right-aligned in its column. 1234.56 becomes
// "1234.6", with four blanks before it at width 10.
std::string DaisTxtNum(double v, int width) { return PadLeft(ReportFormat("%.1f", v), width); }

// Overloads the function of the same name in DaisReportRows.h, which returns rows; the FILE*
// parameter tells them apart. It reads the moments straight from each combination's stored result
// and prints the positive pair alone.
void DaisMomentRows(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  WriteReportLine(f, en ? "Comb       Mx(+)     My(+)" : "组合号     Mx(+)     My(+)");
  const CArray<int, int>& combs = run.combs.BasicCombs;
  for (int k = 0; k < combs.GetSize(); ++k) {
    const CDaisResult* r = cap.GetCombResult(combs[k]);
    // A basic combination without a result for this cap is skipped, so the printed numbers can
    // have gaps. Combination indices count from 0 and print from 1: index 4 shows as "( 5)".
    if (r == nullptr) continue;
    WriteReportLine(f, PadRight(ReportFormat("(%2d)", combs[k] + 1), 6) + DaisTxtNum(r->Mx, 10) + DaisTxtNum(r->My, 10));
  }
  std::fputc('\n', f);
}

// Puts a check's result into the words of the report's language; the caller has already done the
// comparison.
const char* DaisTxtVerdict(bool ok, bool en) { return ok ? (en ? "OK" : "满足") : (en ? "NO" : "不满足"); }

// Prints one row per bearing combination and checks γ0·N against a limit factor times R, once for
// the average and once for the largest reaction. R is one value for the whole cap, or each
// governing pile's own when the piles differ in capacity.
void DaisPileRows(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  WriteReportLine(f, std::string(en ? "Comb  " : "组合号") + "    Nk,avg    Nk,max    Nk,min         R       AVG       MAX");
  const CCalPara& p = run.para;
  // Used when the piles share one capacity. It is -1 when no pile of the cap leads to a
  // definition; the R column then shows -1.0 and a reaction of zero or more gets the failing
  // verdict.
  const double r = DaisPileCapacity(run.model, cap);
  // The order of the tests matters: piles are compared by capacity only once the cap is known to
  // have piles and all of them are found in the model. A cap that names unknown piles takes the
  // single-R path.
  const bool several = cap.m_aPile.GetSize() > 0 && DaisPilesInModel(run.model, cap) && cap.HasPilesOfSeveralCapacities(run.model);
  // A factor of zero or less counts as not set and becomes 1.0. γ0 enters the comparison but not
  // the printed reactions: with γ0 1.1, R 1000 and a non-seismic average of 950, the row shows
  // 950.0 and still fails, as 1045 exceeds 1000.
  const double gamma0 = p.dPileImportant > 0 ? p.dPileImportant : 1.0;
  const bool windSwitch = p.IsPileCompareToRa() != 0;
  // Two passes over two lists: the non-seismic standard combinations first, then the seismic
  // bearing ones. The pass picks the limit factors and the row's label.
  for (int seismic = 0; seismic < 2; ++seismic) {
    const CArray<int, int>& list = seismic ? SeismicBearingCombs(run.combs) : run.combs.StandNonSeismicCombs;
    for (int k = 0; k < list.GetSize(); ++k) {
      const CDaisResult* res = cap.GetCombResult(list[k]);
      if (res == nullptr) continue;
      // An index past the end of the model's list gives null. The row is still printed, with its
      // stored reactions and as one without wind.
      const CLoadComb* comb = list[k] < run.model.m_aLoadComb.GetSize() ? run.model.m_aLoadComb[list[k]] : nullptr;
      // A basic seismic row's record leaves out the cap's weight and cover: its piles' own reactions hold them.
      double navg = res->Navg, nmax = res->Nmax, nmin = res->Nmin;
      if (comb != nullptr && comb->nType == 1) cap.GetPileReactions(run.model, &navg, &nmax, &nmin, list[k]);
      // True only while the switch is on, so the W mark never appears without it. With the switch
      // off, wind combinations carry the plain label and share the limits of the other non-seismic
      // rows.
      const bool wind = !seismic && windSwitch && comb != nullptr && comb->IsHasWind() != 0;
      const double avgLimit = seismic ? kPileSeismicAvgFactor : 1.0;
      // Three cases for the largest reaction: a seismic row takes the seismic factor; a row
      // without wind under the switch is held to 1.0·R; the other non-seismic rows may reach
      // kPileMaxFactor, which the legend prints as 1.2. With R 1000, a largest reaction of 1100
      // thus passes with wind and fails without it when the switch is on.
      const double maxLimit = seismic ? kPileSeismicMaxFactor : (windSwitch && !wind ? 1.0 : kPileMaxFactor);
      const char* label = seismic ? "E(%3d)" : wind ? "W(%3d)" : "(%3d)";
      if (several) {
        // JGJ 94-2008 5.2.1 of each pile against its own R.
        const CDais::PileCapacityCheck c = cap.GetPileCapacityCheck(run.model, list[k]);
        // The reactions and both capacities come from the same check record, so each verdict
        // compares a reaction with the R that belongs to it. The R column holds both without
        // decimals, such as "1200/1500", average first.
        WriteReportLine(f, PadLeft(ReportFormat(label, list[k] + 1), 6) + DaisTxtNum(c.avg, 10) + DaisTxtNum(c.max, 10) +
                               DaisTxtNum(c.min, 10) + PadLeft(ReportFormat("%.0f/%.0f", c.avgR, c.maxR), 10) +
                               PadLeft(DaisTxtVerdict(gamma0 * c.avg <= avgLimit * c.avgR, en), 10) +
                               PadLeft(DaisTxtVerdict(gamma0 * c.max <= maxLimit * c.maxR, en), 10));
        continue;
      }
      WriteReportLine(f, PadLeft(ReportFormat(label, list[k] + 1), 6) + DaisTxtNum(navg, 10) + DaisTxtNum(nmax, 10) +
                             DaisTxtNum(nmin, 10) + DaisTxtNum(r, 10) +
                             PadLeft(DaisTxtVerdict(gamma0 * navg <= avgLimit * r, en), 10) +
                             PadLeft(DaisTxtVerdict(gamma0 * nmax <= maxLimit * r, en), 10));
    }
  }
  // The note explains the double R column and lists the capacities, so it is written once, after
  // both passes, and only for caps that print that column.
  if (several)
    WriteReportLine(f, std::string(en ? "Note: each pile against its own R (column R: the R of the group of Nk,avg / of "
                                        "the pile of Nk,max): "
                                      : "注: 各桩按其自身的R验算(R列为Nk,avg所在同R桩组的R/Nk,max桩的R): ") +
                           cap.PileCapacityList(run.model));
  std::fputc('\n', f);
}

// Settlement method code: 1 Mindlin, 3 the Shanghai standard, 2 the solid deep footing of GB 50007-2011
// Appendix R, 0 the equivalent action of JGJ 94-2008 5.5.6 to 5.5.9.
int DaisSettleMethod(const CCalPara& p) {
  // The tests run in order of precedence: nDaisMode wins over the Shanghai setting, and that wins
  // over iEqualActionMethod. With nDaisMode 0, istander 3 and iEqualActionMethod 1 the code is 3,
  // not 2.
  return p.nDaisMode != 0 ? 1 : p.istander == 2 || p.istander == 3 ? 3 : p.iEqualActionMethod != 0 ? 2 : 0;
}

// Runs the settlement calculation for the cap and prints its result, so the section costs a full
// calculation each time it is written. The summary values come first, then the layer table.
void DaisSettleRows(const RunContext& run, FILE* f, CDais& cap, bool en) {
  // A return of 0 is taken as no soil data. The section then ends with a single line, before the
  // calculation is started.
  if (WriteNoSoilDataLine(run.soil.model, nullptr) == 0) {
    WriteReportLine(f, en ? "No geological data, no settlement calculation" : "未输入地质资料，不计算沉降!");
    std::fputc('\n', f);
    return;
  }
  DaisSettleRec rec;
  // Fills rec, which the coefficients, ΔZ and the layer table below read; it has to come before
  // them.
  cap.CalcuSettle(run, rec, nullptr);
  const int q = run.quasiComb;
  // A negative index means there is no quasi-permanent combination to take the loads from, so
  // neither the summary nor the layers are printed.
  if (q < 0) return;
  // Loads of the quasi-permanent combination on the cap base: total, area, overburden Pc and net P0. The
  // English book takes the Chinese area (the pier's under GB 50007-2011 Appendix R).
  const bool appendixR = DaisSettleMethod(run.para) == 2;
  const CDaisResult* quasi = cap.GetCombResult(q);
  // The total is rebuilt from the average reaction: 4 piles at 1250.5 kN give 5002.0. The cast to
  // float keeps about seven significant digits, which can alter the last printed decimal of a very
  // large load. Without a stored result the total prints as 0.
  const double total = quasi != nullptr ? static_cast<float>(cap.m_aPile.GetSize() * quasi->Navg) : 0.0;
  // Square millimetres to square metres: 4000000 becomes 4.0.
  const double area = cap.GetOffsetArea(run.model, run.soil) * 1e-6;
  const double pc = CalcuSoilOverburden(run.model.m_pCalPara, run.soil, cap.m_dBotElevat, &cap.m_pt);
  // Writes one labelled line. The label column is 50 wide in English and 30 in Chinese, as the
  // English labels are longer.
  const auto item = [f, en](const char* label, const char* labelEn, const std::string& value) {
    WriteReportLine(f, PadRight(en ? labelEn : label, en ? 50 : 30) + PadRight(value, 20));
  };
  item("总荷载(kN)", "Total load(kN)", ReportFormat("∑(F+G)=%.1f", total));
  item(appendixR ? "承台墩体底面积(m*m)" : "承台底面积(m*m)", "Dais area(m*m)", ReportFormat("AREA=%.1f", area));
  item("基底上土自重压力(kPa)", "Removed soil weight(kPa)", ReportFormat("Pc=%.1f", pc));
  item("基底附加压力(kPa)", "Base additional pressure(kPa)", ReportFormat("P0=%.1f", cap.m_dNetPress));
  // The Chinese book under Appendix R names the coefficient ψp, as its legend does; the English
  // book keeps ψ under every method.
  item("沉降经验系数", "Empirical coefficient of settlement", ReportFormat(appendixR && !en ? "ψp=%.2f" : "ψ=%.2f", rec.psi));
  // Appendix R has s = ψp * ∑s in the Chinese legend, so ψe is left out there. The English legend
  // always gives s = ψ * ψe * ∑s, and its rows therefore always show ψe.
  if (!appendixR || en) item("桩基等效沉降系数", "Settlement coefficient of Pile equivalent", ReportFormat("ψe=%.2f", rec.psiE));
  item("计算土层厚度(m)", "Calculate soil thickness(m)", ReportFormat("ΔZ=%.1f", rec.dz));
  WriteDaisSettleLayers(f, rec, en);
}

// The cap's bending sections as its book of the edition prints them: As' and As,min over b0 (per metre for
// finite-element caps, b0 1000), the ratios in percent (GB: Rs' over h0, Rs,min over the whole depth; EC2
// and ACI: over d).
void DaisSectRows(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  const int edition = run.edition;
  // Edition 1 is the European set and 2 the American one; any other value is treated as GB. This
  // choice sets the headings here and the source of the rows below.
  const bool gb = edition != 1 && edition != 2, fea = DaisTxtFeaForm(run, cap);
  WriteReportLine(f, ReportFormat("%-6s%8s%8s%8s%8s%8s%10s%8s%10s%10s%10s%10s", en ? "No." : "截面号", "Type", "θn", "b",
                                  "b0", gb ? "h0" : "d", fea ? "M" : "+M", "Comb", "As'", gb ? "Rs'(%)" : "Rs'",
                                  "As,min", gb ? "Rs,min(%)" : "Rs,min"));
  // Common form for the GB and the international rows, so that one loop prints both. b is text
  // because some rows have "--" instead of a width; depth holds h0 or d by the edition.
  struct Row {
    int type, face;
    double theta;
    std::string b;
    double b0, depth, m;
    int comb;
    double as, rs, asMin, rsMin;
  };
  std::vector<Row> rows;
  // A GB cap without a section set gets the heading and the closing blank line but no rows. The
  // width b is shown for rigid caps only, since finite-element rows are given per metre.
  if (gb) {
    if (cap.m_pSect != nullptr)
      for (const DaisBendRow& r : DaisBendRows(run, cap, fea))
        rows.push_back({r.type, r.face, r.theta, fea ? std::string("--") : ReportFormat("%.0f", r.b), r.b0, r.h0, r.M,
                        r.comb, r.As, r.Rs, r.AsMin, r.RsMin});
  } else {
    // The per-metre form is asked for under edition 2 alone; edition 1 passes false even for a
    // finite-element cap.
    for (const DaisIntlBendRow& r : DaisIntlBendRows(run, cap, edition == 2 && fea))
      rows.push_back({r.type, r.face, r.theta, "--", r.b0, r.d, r.M, r.comb, r.As, r.Rs, r.AsMin, r.RsMin});
  }
  // The bottom-face rows first, each numbered as in the book.
  for (int face = 0; face < 2; ++face)
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& r = rows[i];
      // Each pass prints one face, but the number comes from the place in the unsorted list. Rows
      // with faces 0, 1, 0 therefore print as No.1, No.3, No.2, and these numbers must stay as
      // they are to agree with the book.
      if ((r.face != 0 ? 1 : 0) != face) continue;
      // The text is copied into a std::string in the same statement because the temporary
      // CStringA, and the buffer it owns, are gone after it.
      std::string t = CStringA(CDaisSectBase::GetSecMType(r.type)).GetString();
      // Type 2 marks both faces, (+) for the bottom and (-) for the top. Other types are marked
      // only on the top face, so an unmarked one is a bottom section.
      if (r.type == 2) t += r.face != 0 ? "(-)" : "(+)";
      else if (face == 1) t += en ? "(Top)" : "(顶)";
      WriteReportLine(f, PadRight(ReportFormat("No.%d", static_cast<int>(i) + 1), 6) + PadLeft(t, 8) +
                             DaisTxtNum(r.theta, 8) + PadLeft(r.b, 8) + PadLeft(ReportFormat("%.0f", r.b0), 8) +
                             PadLeft(ReportFormat("%.0f", r.depth), 8) + DaisTxtNum(r.m, 10) +
                             PadLeft(ReportFormat("(%2d)", r.comb + 1), 8) + DaisTxtNum(r.as, 10) +
                             PadLeft(ReportFormat("%.4f", r.rs), 10) + DaisTxtNum(r.asMin, 10) +
                             PadLeft(ReportFormat("%.4f", r.rsMin), 10));
    }
  std::fputc('\n', f);
}

// Picks the cap's section set for the edition in use, with GB for any value but 1 and 2. The
// result can be null, which the caller has to test.
const CDaisSectBase* DaisTxtSet(const RunContext& run, const CDais& cap) {
  const int edition = run.edition;
  return edition == 1 ? cap.m_pSectEU : edition == 2 ? cap.m_pSectUS : cap.m_pSect;
}

// Prints the governing bars by direction, from the section set of the current edition. It shares
// its name with the row builder in DaisReportRows.h and differs by the FILE* parameter.
void DaisBarRows(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  WriteReportLine(f, PadRight(en ? "Direction" : "配筋方向", 10) + PadLeft(en ? "Section" : "控制截面", 10) +
                         PadLeft("As", 10) + PadLeft("Rs(%)", 10) + PadLeft("Rs1(%)", 10) + PadLeft("Rs1>Rs,max", 15));
  const CDaisSectBase* s = DaisTxtSet(run, cap);
  // Without a section set the table is left with its heading and the closing blank line.
  if (s == nullptr) {
    std::fputc('\n', f);
    return;
  }
  // One printed row. alongX selects more than the label: the governing section, Rs1 and the
  // over-reinforcement test all follow it, so it must match the direction that as and rs were
  // taken from.
  struct Bar {
    const char* name;
    bool alongX;
    float as, rs;
  };
  const int layout = cap.GetPileLayoutCode(run.model);
  std::vector<Bar> bars;
  // The layout code decides what the x and y results stand for. Layout 2 has one amount for its
  // three sides, held in the x values, so y is not printed; layout 3 uses x for the two legs and y
  // for the base; the rest are plain X and Y.
  if (layout == 2) {
    bars.push_back({en ? "Three sides" : "三边", true, s->Asx, s->Rsx});
  } else if (layout == 3) {
    bars.push_back({en ? "Legs" : "两腰", true, s->Asx, s->Rsx});
    bars.push_back({en ? "Base" : "底边", false, s->Asy, s->Rsy});
  } else {
    bars.push_back({en ? "X" : "X向", true, s->Asx, s->Rsx});
    bars.push_back({en ? "Y" : "Y向", false, s->Asy, s->Rsy});
  }
  for (const Bar& b : bars) {
    // A negative index means no section governs and prints as "--"; otherwise the index, counted
    // from 0, prints from 1.
    const int sect = GetDaisGoverningSecM(run.model, cap, b.alongX);
    // Rs1 as the book takes it: the bars over the gross area of the smallest section, the stored ratio without one.
    const double rs1 = b.alongX ? s->GetRsxAtMinAreaSec(run.model.m_pCalPara) : s->GetRsyAtMinAreaSec(run.model.m_pCalPara);
    // The ratios are stored as fractions and printed in percent: 0.0015 shows as 0.1500. The last
    // column is YES or NO in both languages.
    WriteReportLine(f, PadRight(b.name, 10) + PadLeft(sect >= 0 ? ReportFormat("No.%d", sect + 1) : std::string("--"), 10) +
                           DaisTxtNum(b.as, 10) + PadLeft(ReportFormat("%.4f", b.rs * 100.0), 10) +
                           PadLeft(ReportFormat("%.4f", rs1 * 100.0), 10) + PadLeft((b.alongX ? cap.IsOverReinforcedX(run.model) : cap.IsOverReinforcedY(run.model)) != 0 ? "YES" : "NO", 15));
  }
  std::fputc('\n', f);
}

// Soil under the cap: the mean and largest plate reaction of a finite-element cap, the soil's share of
// the pile reactions spread over the cap base for a rigid one.
void DaisSoilPressure(const RunContext& run, const CDais& cap, int comb, double& avg, double& max) {
  // Both outputs start at zero, so the caller has defined values whatever the call below writes.
  avg = max = 0.0;
  double lo = 0.0;
  // The smallest pressure is asked for because the call returns all three; the table has no column
  // for it, so lo is dropped.
  cap.GetCompositeSoilPressure(run.model, run.para.GetSoilLoadShare(run.model), comb, &avg, &max, &lo);
}

}  // namespace

// Defined between two unnamed-namespace blocks because it has to be visible outside this source,
// while DaisBearingRows below uses it too. The file must be open, as it is not tested here.
void WriteDaisSoilNotChecked(FILE* f, bool en) {
  WriteReportLine(f, en ? "Conventional pile foundation (the piles carry the whole load): the subsoil bearing capacity is not checked"
                        : "常规桩基不验算地基承载力");
  std::fputc('\n', f);
}

namespace {

// Checks the soil under the cap for each non-seismic and seismic bearing combination. Unlike the
// pile rows, no combination is skipped: every one in the two lists gets a row.
void DaisBearingRows(const RunContext& run, FILE* f, const CDais& cap, bool en) {
  if (run.para.nDIJITYPE == 0) {
    WriteDaisSoilNotChecked(f, en);
    return;
  }
  WriteReportLine(f, std::string(en ? "Comb  " : "组合号") + "    Pk,avg    Pk,max   fa(faE)       AVG       MAX");
  // A cap without a bearing record has both capacities at 0, so a positive pressure gets the
  // failing verdict.
  const double fa = cap.m_pDijiCap != nullptr ? cap.m_pDijiCap->fa : 0.0;
  const double faE = cap.m_pDijiCap != nullptr ? cap.m_pDijiCap->faE : 0.0;
  for (int seismic = 0; seismic < 2; ++seismic) {
    const CArray<int, int>& list = seismic ? SeismicBearingCombs(run.combs) : run.combs.StandNonSeismicCombs;
    // Seismic rows are held to faE and the others to fa, and the same value fills the fa(faE)
    // column. With fa 180 and the factor 1.2 of the legend, an average of 170 passes against 180
    // and a largest pressure of 210 passes against 216.
    const double limit = seismic ? faE : fa;
    for (int k = 0; k < list.GetSize(); ++k) {
      CReportProgress::Step();
      double avg = 0.0, max = 0.0;
      DaisSoilPressure(run, cap, list[k], avg, max);
      WriteReportLine(f, PadLeft(ReportFormat(seismic ? "E(%3d)" : "(%3d)", list[k] + 1), 6) + DaisTxtNum(avg, 10) +
                             DaisTxtNum(max, 10) + DaisTxtNum(limit, 10) + PadLeft(DaisTxtVerdict(limit >= avg, en), 10) +
                             PadLeft(DaisTxtVerdict(max <= kBearingMaxFactor * limit, en), 10));
    }
  }
  std::fputc('\n', f);
}

}  // namespace

// Prints the layer table of a finished settlement record, then its totals. It computes nothing, so
// rec must have been filled by CalcuSettle first, and the file must be open.
void WriteDaisSettleLayers(FILE* f, const DaisSettleRec& rec, bool en) {
  std::fputc('\n', f);
  WriteReportLine(f, en ? "Compresses Layer No.  Compressive Modulus(MPa)  Soil Thickness(m)    Additional Stress(kPa)  Gravity Stress of "
                          "Soil(kPa)  Compression Value(mm)"
                        : "压缩层序号  压缩模量(MPa)  土层厚度(m)    附加应力(kPa)  土的自重应力(kPa)  压缩量(mm)");
  // Holds the loop within kMaxLayers. With no layers the totals are still printed, and they are
  // the record's own values, not sums of the rows shown.
  const int n = std::min(rec.nLayer, DaisSettleRec::kMaxLayers);
  for (int i = 0; i < n; ++i)
    WriteReportLine(f, PadRight(ReportFormat("(%d)", i + 1), 12) + PadRight(ReportFormat("%.2f", rec.es[i]), 15) +
                           PadRight(ReportFormat("%.2f", rec.thick[i]), 15) + PadRight(ReportFormat("%.1f", rec.sigmaZ[i]), 15) +
                           PadRight(ReportFormat("%.1f", rec.sigmaC[i]), 20) + PadRight(ReportFormat("%.4f", rec.ds[i]), 10));
  // The widths set each total under its column. The modulus column starts at 12, so "E'=" starts
  // at 9; thickness starts at 27, so "Zn=" starts at 24. With ∑ shown two columns wide, "∑s=" from
  // 73 and "s=" from 75 both put their number at 77, where the compression values start. A change
  // to a row width needs the same change here.
  WriteReportLine(f, std::string(9, ' ') + PadRight(ReportFormat("E'=%.2f", rec.esEq), 15) +
                         PadRight(ReportFormat("Zn=%.2f", rec.zn), 49) + PadRight(ReportFormat("∑s=%.4f", rec.sumS), 19));
  WriteReportLine(f, std::string(75, ' ') + PadRight(ReportFormat("s=%.4f", rec.s), 17));
  std::fputc('\n', f);
}

// Takes the method from the same function as the rows, so the code cited, the formula and the
// symbols follow one setting.
void WriteDaisSettleLegend(const RunContext& run, FILE* f) {
  const int c = DaisSettleMethod(run.para);
  // The text is padded to the box width less 2, which leaves room for the star at each end.
  const auto line = [f](const char* t) { WriteReportLine(f, "*" + PadRight(t, kReportBoxWidth - 2) + "*"); };
  WriteReportLine(f, BoxBorder());
  if (c == 3) {
    line("  依据规范: 上海市工程建设规范地基基础设计规范(DGJ08-11-2010)第7.4.2条");
    line("  桩承台中心点处的沉降值，按等效作用分层总和法计算(s = ψ * ψe * ∑s)");
  } else if (c == 2) {
    line("  依据规范: 建筑地基基础设计规范(GB 50007-2011)附录R 第R.0.1—R.0.3");
    line("  桩承台中心点处的沉降值，按实体深基础分层总和法计算(s = ψp * ∑s)");
  } else {
    line("  依据规范: 建筑桩基技术规范(JGJ94-2008)第5.5.7条");
    line("  桩承台中心点处的沉降值，按等效作用分层总和法计算(s = ψ * ψe * ∑s)");
  }
  WriteReportLine(f, BoxBorder());
  line("  以下输出承台的沉降计算结果");
  // Under Appendix R only ψp is explained and ψe is missing, just as the Chinese rows leave it
  // out. The remaining symbols are common to the methods and follow in one list.
  if (c == 2) {
    line("  ψp:  沉降经验系数(取参数对话框中输入的值，输入1.0时按地基规范附录R 第R.0.3条)");
  } else {
    line("  ψ:   沉降经验系数(取参数对话框中输入的值，输入1.0时按桩基规范第5.5.11条计算)");
    line("  ψe:  桩基等效沉降系数，按桩基规范5.5.9计算");
  }
  for (const char* t : {"  ΔZ:  计算土层的厚度(m)", "  P0:   桩端面的等效基底附加压力(kPa)", "  E':   压缩模量当量(MPa)", "  Zn:   压缩深度(m)",
                        "  ∑s:  分层压缩量之和(mm)", "  s:    地基最终变形量(mm)"})
    line(t);
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
}
// The English legend cites JGJ 94 as a China code (a regional name there would misplace the code).
void WriteDaisSettleLegend_EN(const RunContext& run, FILE* f) {
  const CCalPara& p = run.para;
  // Reads istander directly, so nDaisMode and iEqualActionMethod have no effect on the English
  // legend.
  const bool shanghai = p.istander == 2 || p.istander == 3;
  DaisTxtFrame(f,
               {shanghai ? "  Code: According to Shanghai code DGJ08-11-2010, 7.4.2" : "  Code: According to China code JGJ94-2008, 5.5.7",
                "  Settlement value at the center of pile cap, s = ψ * ψe * ∑s", "-", "  Following  output pile cap settlement",
                "  ψ:   Experience coefficient of settlement",
                "  ψe:  Equivalent settlement coefficient of pile. China code JGJ94-2008, 5.5.9", "  ΔZ:  Soil thickness(m)",
                "  P0:   Equivalent additional pressure in pile bottom (kPa)", "  E':   Compressive modulus (MPa)",
                "  Zn:   Compressive depth (m)", "  ∑s:  The sum of the layers of compression (mm)",
                "  s:    Ultimate deformation of foundation(mm)"},
               88);
}
// A null file skips the settlement calculation as well as the printing. The cap is not const here,
// unlike in the other sections, because the calculation is run on it.
void WriteDaisSettleSection(const RunContext& run, FILE* f, CDais& cap) {
  if (f != nullptr) DaisSettleRows(run, f, cap, false);
}
void WriteDaisSettleSection_EN(const RunContext& run, FILE* f, CDais& cap) {
  if (f != nullptr) DaisSettleRows(run, f, cap, true);
}

// Takes the largest F1 among the definitions of the cap's piles: 800 and 1000 give 1000. It
// returns -1 when no pile has a usable definition, so callers can tell that from a real capacity.
// DaisPileRows relies on it only for caps not treated as having several capacities.
double DaisPileCapacity(const CBaseModel& model, const CDais& cap) {
  double ra = -1.0;
  for (INT_PTR i = 0; i < cap.m_aPile.GetSize(); ++i) {
    const int n = cap.m_aPile[i];
    // Each index is tested before it is used, and a pile or definition that cannot be reached is
    // passed over, so a cap with some bad references still gets the capacity of the others.
    if (n < 0 || n >= model.m_aPile.GetSize()) continue;
    const CPile* p = model.m_aPile[n];
    if (p == nullptr || p->m_nDef < 0 || p->m_nDef >= model.m_aPileDef.GetSize()) continue;
    const CPileDef* def = model.m_aPileDef[p->m_nDef];
    if (def != nullptr) ra = std::max(ra, def->F1);
  }
  return ra;
}

// Explains the two columns of the moment table. The labels have to stay the same as in the heading
// that DaisMomentRows writes.
void WriteDaisMomentLegend(FILE* f) {
  WriteLegendBox(f, {"以下输出承台各基本组合下的弯矩(承台局部坐标系)", "Mx(+):    绕y轴的正弯矩设计值(kN-m/m)",
                     "My(+):    绕x轴的正弯矩设计值(kN-m/m)"});
}
void WriteDaisMomentLegend_EN(FILE* f) {
  WriteLegendBox(f, {"Cap moments of the basic combinations (local axes of the cap)",
                     "Mx(+):    Positive design moment about the y axis (kN-m/m)",
                     "My(+):    Positive design moment about the x axis (kN-m/m)"});
}
// Chinese form of the table; the _EN twin differs only in the flag it passes. A null file writes
// nothing, as in the other public table writers here.
void WriteDaisMomentTable(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisMomentRows(run, f, cap, false);
}
void WriteDaisMomentTable_EN(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisMomentRows(run, f, cap, true);
}

// Reads the same switch as DaisPileRows, so the W mark and the stricter limit without wind are
// explained only when the rows can show them. The factors 1.2, 1.25 and 1.5 are plain text here
// while the rows use named constants; a change to one needs a change to the other.
void WriteDaisPileLegend(const RunContext& run, FILE* f) {
  const bool wind = run.para.IsPileCompareToRa() != 0;
  if (wind)
    WriteLegendBox(f, {"依据规范: 建筑桩基技术规范(JGJ94-2008)第5.2.1条", "以下输出荷载效应标准组合的承台桩反力(kN)",
                       "验算公式: 非地震组合(不含风)，Nk,avg <= R，Nk,max <= R",
                       "          非地震组合(含风)，Nk,avg <= R，Nk,max <= 1.2R",
                       "          地震组合，Nk,avg <= 1.25R，Nk,max <= 1.5R", "Nk,avg:   桩平均反力", "Nk,max:   桩最大反力",
                       "Nk,min:   桩最小反力", "R:        单桩竖向承载力特征值", "W:        含风荷载的组合标记",
                       "E:        地震组合标记", "注: 考虑桩基重要性系数时，按γ0*Nk验算"});
  else
    WriteLegendBox(f, {"依据规范: 建筑桩基技术规范(JGJ94-2008)第5.2.1条", "以下输出荷载效应标准组合的承台桩反力(kN)",
                       "验算公式: 非地震组合，Nk,avg <= R，Nk,max <= 1.2R", "          地震组合，Nk,avg <= 1.25R，Nk,max <= 1.5R",
                       "Nk,avg:   桩平均反力", "Nk,max:   桩最大反力", "Nk,min:   桩最小反力", "R:        单桩竖向承载力特征值",
                       "E:        地震组合标记", "注: 考虑桩基重要性系数时，按γ0*Nk验算"});
}
// English twin of the legend above, with the same switch and the same limits; the two must be
// changed together.
void WriteDaisPileLegend_EN(const RunContext& run, FILE* f) {
  const bool wind = run.para.IsPileCompareToRa() != 0;
  if (wind)
    WriteLegendBox(f, {"Code: JGJ94-2008 5.2.1", "Pile reactions of the standard combinations (kN)",
                       "Formula: Non-seismic (without wind), Nk,avg <= R, Nk,max <= R",
                       "         Non-seismic (with wind), Nk,avg <= R, Nk,max <= 1.2R",
                       "         Seismic, Nk,avg <= 1.25R, Nk,max <= 1.5R", "Nk,avg:   Average pile reaction",
                       "Nk,max:   Maximum pile reaction", "Nk,min:   Minimum pile reaction",
                       "R:        Characteristic vertical bearing capacity of a single pile",
                       "W:        Combination with wind load", "E:        Seismic combination mark",
                       "PS: With the pile importance coefficient, γ0*Nk is checked"});
  else
    WriteLegendBox(f, {"Code: JGJ94-2008 5.2.1", "Pile reactions of the standard combinations (kN)",
                       "Formula: Non-seismic, Nk,avg <= R, Nk,max <= 1.2R", "         Seismic, Nk,avg <= 1.25R, Nk,max <= 1.5R",
                       "Nk,avg:   Average pile reaction", "Nk,max:   Maximum pile reaction", "Nk,min:   Minimum pile reaction",
                       "R:        Characteristic vertical bearing capacity of a single pile",
                       "E:        Seismic combination mark", "PS: With the pile importance coefficient, γ0*Nk is checked"});
}
void WriteDaisPileSection(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisPileRows(run, f, cap, false);
}
void WriteDaisPileSection_EN(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisPileRows(run, f, cap, true);
}

// The minimum ratio is stored as a fraction and shown in percent: 0.0015 prints as 0.15%. Only the
// last entry passes through ReportFormat, which is why its percent signs are doubled while the
// other entries keep a single one.
void WriteDaisSectLegend(const RunContext& run, FILE* f) {
  const double rho = run.para.MINGJ[CCalPara::kDAIS] * 100.0;
  WriteLegendBox(f, {"依据规范: 建筑桩基技术规范(JGJ94-2008)第5.9.1、5.9.2条", "          混凝土结构设计规范(GB50010-2010)第6.2.10条",
                     "地震组合的承载力抗震调整系数取0.75；人防组合的材料强度按人防规范调整",
                     "Type:     截面类型", "θn:       截面法线与承台x轴的夹角(度)", "b:        计算截面的宽度(mm)",
                     "b0:       配筋计算宽度(mm)", "h0(d):    截面有效高度(mm)", "+M:       弯矩设计值(kN-m)",
                     "Comb:     弯矩设计值对应的基本组合号", "As':      计算配筋面积(mm*mm)，b0宽度内", "Rs':      计算配筋率(%)",
                     "As,min:   最小配筋面积(mm*mm)，b0宽度内", ReportFormat("Rs,min:   最小配筋率(%%)(参数取%.2f%%)", rho)});
}
void WriteDaisSectLegend_EN(const RunContext& run, FILE* f) {
  const double rho = run.para.MINGJ[CCalPara::kDAIS] * 100.0;
  WriteLegendBox(f, {"Code: JGJ94-2008 5.9.1, 5.9.2; GB50010-2010 6.2.10",
                     "Seismic factor 0.75; civil-defence strengths adjusted",
                     "Type:     Section type", "θn:       Angle of the section normal to the cap's x axis (deg)",
                     "b:        Width of the section (mm)", "b0:       Width of the reinforcement (mm)",
                     "h0(d):    Effective depth (mm)", "+M:       Design moment (kN-m)",
                     "Comb:     Basic combination of the design moment",
                     "As':      Calculated reinforcement within b0 (mm*mm)", "Rs':      Calculated reinforcement ratio (%)",
                     "As,min:   Minimum reinforcement within b0 (mm*mm)",
                     ReportFormat("Rs,min:   Minimum reinforcement ratio (%%) (parameter %.2f%%)", rho)});
}
void WriteDaisSectTable(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisSectRows(run, f, cap, false);
}
void WriteDaisSectTable_EN(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisSectRows(run, f, cap, true);
}

// The 4% limit is fixed text. The YES or NO in the table comes from the cap's own
// over-reinforcement tests, so the two have to be kept in step.
void WriteDaisBarLegend(FILE* f) {
  WriteLegendBox(f, {"以下输出承台底板的控制配筋", "As:       每延米配筋量(mm*mm)", "Rs:       配筋率",
                     "Rs1:      按最小截面计算的配筋率", "Rs,max:   最大配筋率，取4%"});
}
void WriteDaisBarLegend_EN(FILE* f) {
  WriteLegendBox(f, {"Governing bottom reinforcement of the cap", "As:       Reinforcement per metre (mm*mm)",
                     "Rs:       Reinforcement ratio", "Rs1:      Reinforcement ratio of the smallest section",
                     "Rs,max:   Maximum reinforcement ratio is 4%"});
}
void WriteDaisBarTable(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisBarRows(run, f, cap, false);
}
void WriteDaisBarTable_EN(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisBarRows(run, f, cap, true);
}

void WriteDaisBearingLegend(const RunContext& run, FILE* f) {
  const int method = run.para.istander;
  // The basis follows istander: 2 and 3 cite the Shanghai standard, 4 the Beijing one, 1 clause
  // 5.2.5 of GB 50007, and any other value clause 5.2.4.
  const char* basis = method == 2 || method == 3 ? "依据规范: 上海市工程建设规范地基基础设计规范(DGJ08-11-2010)第5.2.1条"
                      : method == 4            ? "依据规范: 北京地区建筑地基基础勘察设计规范(DBJ11-501-2009)"
                      : method == 1            ? "依据规范: 建筑地基基础设计规范(GB50007-2011)第5.2.1、5.2.5条"
                                               : "依据规范: 建筑地基基础设计规范(GB50007-2011)第5.2.1、5.2.4条";
  WriteLegendBox(f, {basis, "以下输出荷载效应标准组合的承台底土反力(kPa)", "验算公式: Pk,avg <= fa，Pk,max <= 1.2fa",
                     "Pk,avg:   承台底平均土反力(kPa)", "Pk,max:   承台底最大土反力(kPa)",
                     "fa:       修正后的地基承载力特征值(kPa)", "faE:      调整后的地基抗震承载力(kPa)",
                     "AVG:      平均压力验算", "MAX:      最大压力验算", "E:        地震组合标记"});
}
void WriteDaisBearingLegend_EN(const RunContext& run, FILE* f) {
  const int method = run.para.istander;
  // Same choice by istander as in the Chinese legend; a new code value has to be added to both.
  const char* basis = method == 2 || method == 3 ? "Code: DGJ08-11-2010 5.2.1"
                      : method == 4            ? "Code: DBJ11-501-2009"
                      : method == 1            ? "Code: GB50007-2011 5.2.1, 5.2.5"
                                               : "Code: GB50007-2011 5.2.1, 5.2.4";
  WriteLegendBox(f, {basis, "Soil pressure under the cap of the standard combinations (kPa)",
                     "Formula: Pk,avg <= fa, Pk,max <= 1.2fa", "Pk,avg:   Average soil pressure (kPa)",
                     "Pk,max:   Maximum soil pressure (kPa)", "fa:       Modified bearing capacity (kPa)",
                     "faE:      Seismic bearing capacity (kPa)", "AVG:      Average pressure check",
                     "MAX:      Maximum pressure check", "E:        Seismic combination mark"});
}
// For a conventional pile foundation this writes the single line saying that the soil is not
// checked, in place of the table.
void WriteDaisBearingSection(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisBearingRows(run, f, cap, false);
}
void WriteDaisBearingSection_EN(const RunContext& run, FILE* f, const CDais& cap) {
  if (f != nullptr) DaisBearingRows(run, f, cap, true);
}
