// Settlement and rebound sections of the raft reports (GB 50007-2011 5.3.5, 5.3.10, 5.3.11).
#include "reports/raft/RaftSettleTxt.h"
#include "members/pile/CSoilData.h"
#include "fea/CFsbModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "model/CCalPara.h"
#include "codes/AlgCode_5_5_9.h"
#include "members/pile/CSoilModel.h"
#include "members/raft/CRaft.h"
#include "members/raft/SettleWater.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "model/RunContext.h"
#include "model/PlanQueries.h"
#include "common/ReportText.h"

namespace {

// Writes the settlement and rebound parts of a raft report: boxed legends, then for one raft a
// block of labelled totals and a table of soil layers. The public section functions pick a
// RaftSettleKind or a language flag and pass on to RaftSettleBody or RaftReboundBody. Those bodies
// let CRaft fill a result record, derive load, water level and overburden from the run, and print
// both. The kind steers two independent things: the language, and whether the items special to the
// Chinese codes appear. Nothing is kept between calls, so the caller's order of calls is the order
// in the report.
enum class RaftSettleKind { kCn, kCnEn, kIntlCn, kEc2En, kAciEn };

// A quoted box line "*  text" or " * text": padded so that the closing "*" falls at width.
void RaftSettleBoxLine(FILE* f, const std::string& text, int width) {
  // One column is kept for the closing star: with width 94 and a text 30 columns wide, 63 blanks
  // follow and the star stands in column 94. DisplayWidth is used rather than the byte length
  // because the texts mix Chinese, Greek and ASCII. A text wider than width - 1 gets no blanks and
  // pushes the star out of the box.
  const int pad = width - 1 - DisplayWidth(text);
  WriteReportLine(f, text + std::string(pad > 0 ? pad : 0, ' ') + "*");
}

void RaftSettleBorder(FILE* f, int width) { WriteReportLine(f, BoxBorder(width)); }

// Draws a whole box from a list in which nullptr stands for a border line, so one list can hold
// several framed parts. The caller places the top and bottom borders itself by starting and ending
// the list with nullptr.
void RaftSettleBox(FILE* f, std::initializer_list<const char*> lines, int width) {
  for (const char* l : lines) {
    // The null test has to come before RaftSettleBoxLine, which turns its argument into a
    // std::string; building one from a null pointer is undefined.
    if (l == nullptr)
      RaftSettleBorder(f, width);
    else
      RaftSettleBoxLine(f, l, width);
  }
  std::fputs("\n", f);
}

// ∑(F+G) of the quasi-permanent combination: dead and live, else plan dead and plan live.
double RaftSettleTotalLoad(const RunContext& run, const CZivPoly& poly) {
  const CBaseModel* m = &run.model;
  const int q = run.quasiComb;
  // Without a usable quasi-permanent combination the load is 0, and the report prints that 0
  // instead of stopping. The -1 case does not get this far, because RaftSettleBody has returned by
  // then.
  if (q < 0 || q >= m->m_aLoadComb.GetSize() || m->m_aLoadComb[q] == nullptr) return 0.0;
  const CLoadComb& comb = *m->m_aLoadComb[q];
  int types[2] = {101, 102};
  // The pair of load types is chosen by the combination's factors, not by which cases exist. If
  // 101 and 102 together weigh no more than 0.1, the pair 109 and 110 is tried under the same
  // limit, and with neither the sum is 0. The two pairs are not mixed, which would count dead and
  // live load twice.
  if (comb.GetCoffOfType(101) + comb.GetCoffOfType(102) <= 0.1) {
    if (comb.GetCoffOfType(109) + comb.GetCoffOfType(110) <= 0.1) return 0.0;
    types[0] = 109, types[1] = 110;
  }
  double total = 0.0;
  // Adds the vertical load of each case inside the outline times its factor; the moments are
  // fetched but not used. Example: 10000 kN with factor 1.0 and 4000 kN with factor 0.5 give 12000
  // kN. A type with no case in the model adds nothing.
  for (int t : types) {
    const int index = m->FindLoadIndexByType(t);
    if (index < 0) continue;
    double n = 0.0, mx = 0.0, my = 0.0;
    poly.SumCaseLoads(run, index, n, mx, my, 1);
    total += n * comb.GetCoffOfType(t);
  }
  return total;
}

// The label's width fixes where the value starts, so rows written with the same width line up in a
// column.
void RaftSettleLabel(FILE* f, const char* label, int width, const std::string& value) {
  WriteReportLine(f, PadRight(label, width) + PadRight(value, 20));
}

// Builds one table row from pairs of field format and text. The column widths therefore live at
// the calls, and a changed width has to be carried over by hand to the heading and to the sum rows
// below the table.
std::string RaftSettleCells(std::initializer_list<std::pair<const char*, std::string>> cells) {
  std::string line;
  for (const auto& [fmt, text] : cells) line += ReportFormat(fmt, text.c_str());
  return line;
}

// Prints one raft in a fixed order: the labelled totals, the layer table, then the sums. The
// settlement itself comes from CalcuSettle; this method only derives the load, area, water and
// pressures shown beside it.
void RaftSettleBody(const RunContext& run, FILE* f, const CRaft& raft, RaftSettleKind kind) {
  // The two flags are independent: kCnEn has the Chinese code items in English, while kIntlCn has
  // Chinese text without them. Testing one where the other is meant changes the wording or the set
  // of rows.
  const bool cnCode = kind == RaftSettleKind::kCn || kind == RaftSettleKind::kCnEn;
  const bool chinese = kind == RaftSettleKind::kCn || kind == RaftSettleKind::kIntlCn;
  // This test stands before the settlement calculation, so with no soil data the reader gets one
  // sentence instead of a table.
  if (!HoldsSoilData(run.soil.model)) {
    if (chinese) {
      WriteNoSoilDataLine(run.soil.model, f);
      return;
    }
    WriteReportLine(f, kind == RaftSettleKind::kAciEn ? "Settlement is not calculated without geological data input!"
                                                      : "No geological data, no settlement!");
    std::fputs("\n", f);
    return;
  }
  const CZivPoly* poly = raft.GetZivPolyPtr(run.model, run.fsb);
  // A raft without a region polygon leaves no trace in the report, since its load, centre and
  // buoyancy are taken from that polygon.
  if (poly == nullptr) return;
  const CCalPara& p = run.para;
  const int piles = raft.GetPileNum(run.model, run.fsb, 1);
  // One settlement under every edition, as the result database stores it (GB 50007-2011 5.3.5; with piles
  // JGJ 94-2008 5.5.6 to 5.5.11).
  auto rec = std::make_unique<RaftSettleResult>();
  // The record holds the coefficients, the sums and the per-layer arrays, of which rec->n entries
  // are printed below.
  raft.CalcuSettle(run.model, run.fsb, run.quasiComb, run.soil, run.code559, *rec);
  // With no quasi-permanent combination at all the section ends here, before the first line is
  // written.
  if (run.quasiComb == -1) return;

  // Label widths follow the longest wording of the language. Every value row below uses this width
  // or the narrow one, so a longer label needs a larger number here.
  const int width = chinese ? 30 : kind == RaftSettleKind::kAciEn ? 55 : 50;
  const int narrow = kind == RaftSettleKind::kCnEn ? 30 : width;
  const bool aciEn = kind == RaftSettleKind::kAciEn;
  const double load = RaftSettleTotalLoad(run, *poly);
  // The net base: the outline less the openings.
  const double area = kind == RaftSettleKind::kCn ? raft.GetBaseArea(run.model, run.fsb)
                                                  : std::max(raft.dArea - raft.GetOpeningArea(run.model), 0.0) * 1e-6;
  // One water level for pc and the buoyancy (GB 50007-2011 5.3.5).
  const CLoadComb* quasi = run.quasiComb >= 0 && run.quasiComb < run.model.m_aLoadComb.GetSize()
                               ? run.model.m_aLoadComb[run.quasiComb]
                               : nullptr;
  // The level is settled once, at the region's centre, and handed to both the overburden and the
  // buoyancy. If the two used different levels, Pc and Pw would not belong to the same state of
  // the ground water.
  const SettleWater water = SettleWaterOf(p, quasi, run.soil, poly->m_ptCenter);
  // The overburden at the raft's own base, the one the pile raft's p0 takes off and the database stores (the
  // region's level is its last plate's, a thickened zone's where one lies there).
  const double pc = SettleOverburden(run.model.m_pCalPara, run.soil, raft.dBotElevat, raft.m_pt, water);
  // Starts from the pressure stored on the raft. It stays in force for the two Eurocode kinds, the
  // ACI kind, and the English Chinese-code report of a raft without piles.
  double p0 = raft.dNetPressure;
  // These cases take the pressure afresh from GetSettleP0 for the same combination and soil as the
  // settlement above, replacing the stored value.
  if (kind == RaftSettleKind::kCn || (kind == RaftSettleKind::kCnEn && piles >= 1))
    p0 = raft.GetSettleP0(run.model, run.fsb, run.quasiComb, run.soil);
  // Under Appendix R the settlement has a single coefficient, so the rows below show ψps for a
  // piled raft and leave ψe out.
  const bool appendixR = p.iEqualActionMethod == 1;
  // Decides whether ψe is printed. It is 1 for a raft without piles or under Appendix R; a raft
  // with 40 piles and iEqualActionMethod 0 gives 0, and the ψe row appears.
  const int noPileSettle = piles == 0 || appendixR ? 1 : 0;

  RaftSettleLabel(f, chinese ? "总荷载(kN)" : "Total load(kN)", width,
                  ReportFormat("∑(F+G)=%.1f", load));
  // For kCn the area is GetBaseArea; the other kinds take dArea less the openings, not below 0,
  // and 1e-6 turns mm² into m². Example: 600e6 less 50e6 prints AREA=550.0.
  RaftSettleLabel(f, chinese ? "筏板底面积(m*m)" : aciEn ? "Bottom area of the raft(m*m)" : "Raft area(m*m)", width,
                  ReportFormat("AREA=%.1f", area));
  // A second area, that of the pile raft's equivalent block, is shown only for the Chinese codes
  // and only with at least one pile.
  if (cnCode && piles >= 1)
    RaftSettleLabel(f, chinese ? "桩筏墩体底面积(m*m)" : "Bot area of pile raft(m*m)", narrow,
                    ReportFormat("AREA'=%.1f", raft.GetSettleArea(run.model, run.fsb, run.soil)));
  // The level is printed only where water counts. The wording then tells its source: the lowest
  // level when the combination holds the water, the geology's level otherwise.
  if (water.wet)
    RaftSettleLabel(f, chinese ? "计算水位(m)" : "Water level(m)", width,
                    ReportFormat(chinese ? (water.inComb ? "%.2f(历史最低水位，Pc与Pw同取)" : "%.2f(地质资料水位，Pc与Pw同取)")
                                         : (water.inComb ? "%.2f (lowest level, for Pc and Pw)" : "%.2f (of the geology, for Pc and Pw)"),
                                 water.level));
  RaftSettleLabel(f, chinese ? "基底上土自重压力(kPa)" : aciEn ? "Soil weight stress on the substrate(kPa)" : "Removed soil weight(kPa)",
                  width, ReportFormat("Pc=%.1f", pc));
  {
    // Over the base printed above (the outline less its openings), as the buoyancy acts on it.
    const double pw = water.inComb ? (area > 0.0 ? poly->GetQuasiBuoyancy(run) / area : 0.0)
                                   : SettleBuoyancyNotInComb(p, water, raft.dBotElevat);
    // When the combination holds the water, Pw is its total buoyancy over the area printed above,
    // so 11000 kN on 550 m² give 20.0 kPa; a zero area gives 0 and avoids the division. Otherwise
    // it follows from the water level and the raft's bottom. A value up to 1e-6 counts as none and
    // gets no row.
    if (pw > 1e-6)
      RaftSettleLabel(f, chinese ? (water.inComb ? "低水荷载(kPa)" : "水浮力(kPa)") : "Buoyancy(kPa)", narrow,
                      ReportFormat("Pw=%.1f", pw));
  }
  RaftSettleLabel(f, chinese ? "基底附加压力(kPa)" : aciEn ? "Substrate additional pressure(kPa)" : "Base additional pressure(kPa)",
                  width, ReportFormat("P0=%.1f", p0));
  // The symbol depends on code, piles and method together: ψps needs a Chinese code, at least one
  // pile and Appendix R. The number is rec->psi in either case.
  RaftSettleLabel(f, chinese ? "沉降经验系数" : aciEn ? "Settlement empirical coefficient" : "Empirical coefficient of settlement",
                  width, ReportFormat(cnCode && piles >= 1 && appendixR ? "ψps=%.3f" : "ψ=%.3f", rec->psi));
  if (noPileSettle == 0)
    RaftSettleLabel(f, chinese ? "桩基等效沉降系数" : "Equivalent coefficient of pile foundation", width,
                    ReportFormat("ψe=%.2f", rec->psiE));
  RaftSettleLabel(f, chinese ? "计算土层厚度(m)" : aciEn ? "Soil thickness for calculation(m)" : "Thickness of the soil(m)",
                  width, ReportFormat("ΔZ=%.1f", rec->dz));
  std::fputs("\n", f);

  // The three formatters fix the digits of the columns: two for moduli and thicknesses, one for
  // stresses, four for the compressions, where thin layers can give small values.
  const auto f2 = [](double v) { return ReportFormat("%.2f", v); };
  const auto f1 = [](double v) { return ReportFormat("%.1f", v); };
  const auto f4 = [](double v) { return ReportFormat("%.4f", v); };
  const std::string eBar = ReportFormat("E'=%.2f", rec->EsBar), zn = ReportFormat("Zn=%.2f", rec->Zn);
  const std::string sumS = ReportFormat("∑s=%.4f", rec->sumS), s = ReportFormat("s=%.4f", rec->s);
  // Chooses between two layouts. Chinese and ACI reports have left-aligned columns, the other
  // English ones right-aligned columns. Heading, rows and sum rows each test this flag, so a
  // change of layout touches all three.
  const bool cnTable = chinese || aciEn;
  // English tables: the six columns of the Chinese table, the self-weight stress among them.
  const bool six = true;
  if (cnTable) {
    WriteReportLine(f, chinese ? "压缩层序号  压缩模量(MPa)  土层厚度(m)    附加应力(kPa)  土的自重应力(kPa)  压缩量(mm)"
                               : "Compresses Layer No.  Compressive Modulus(MPa)  Soil Thickness(m)    Additional Stress(kPa)  "
                                 "Gravity Stress of Soil(kPa)  Compression Value(mm)");
  } else if (six) {
    WriteReportLine(f, "Layer number  Modulus (MPa)  Soil Thickness (m)       Additional stress (kPa)      self-weight "
                       "stress (kPa)    Compression value(mm)");
  } else {
    WriteReportLine(f, "Layer number  Modulus (MPa)  Soil Thickness (m)       Additional stress (kPa)    Compression "
                       "value(mm)");
  }
  // The arrays of the record run in parallel: index i gives modulus, thickness, both stresses and
  // compression of one layer, printed under the number i + 1. With n = 0 just the heading and the
  // sums appear.
  for (int i = 0; i < rec->n; ++i) {
    const std::string no = ReportFormat("(%d)", i + 1);
    if (cnTable)
      WriteReportLine(f, RaftSettleCells({{"%-12s", no}, {"%-15s", f2(rec->Es[i])}, {"%-15s", f2(rec->h[i])},
                                          {"%-15s", f1(rec->sigz[i])}, {"%-20s", f1(rec->sigc[i])}, {"%-10s", f4(rec->ds[i])}}));
    else if (six)
      WriteReportLine(f, RaftSettleCells({{"%-12s", no}, {"%15s", f2(rec->Es[i])}, {"%20s", f2(rec->h[i])},
                                          {"%30s", f1(rec->sigz[i])}, {"%30s", f1(rec->sigc[i])}, {"%25s", f4(rec->ds[i])}}));
    else
      WriteReportLine(f, RaftSettleCells({{kind == RaftSettleKind::kCnEn ? "%-15s" : "%-12s", no},
                                          {"%15s", f2(rec->Es[i])}, {"%20s", f2(rec->h[i])},
                                          {"%30s", f1(rec->sigz[i])}, {"%25s", f4(rec->ds[i])}}));
  }
  if (cnTable) {
    // E' and Zn stand to the left and the sum of the compressions to the right. The next line
    // holds s alone, the settlement after the coefficients, so both can be compared below each
    // other.
    WriteReportLine(f, RaftSettleCells({{"%-9s", ""}, {"%-15s", eBar}, {"%-49s", zn}, {"%-19s", sumS}}));
    WriteReportLine(f, RaftSettleCells({{"%-75s", ""}, {"%-17s", s}}));
  } else {
    // The field of 85 spans the last three columns of a row, the two stresses and the compression:
    // 30 + 30 + 25.
    const char* last = six ? "%85s" : "%55s";
    WriteReportLine(f, RaftSettleCells({{"%-12s", ""}, {"%15s", eBar}, {"%20s", zn}, {last, sumS}}));
    WriteReportLine(f, RaftSettleCells({{"%-12s", ""}, {"%15s", ""}, {"%20s", ""}, {last, s}}));
  }
  std::fputs("\n", f);
}

// Prints the rebound of the soil on unloading first and then the recompression on reloading, which
// starts from the rebound just calculated. The two languages differ in wording and also in how the
// raft is filtered and where Pc is taken.
void RaftReboundBody(const RunContext& run, FILE* f, const CRaft& raft, bool english) {
  const CZivPoly* poly = raft.GetZivPolyPtr(run.model, run.fsb);
  // The Chinese report skips thickened regions and other parts without a word, and its later use
  // of poly relies on this return. The English one has no such filter, so poly may be null there
  // and is tested again before use.
  if (!english && (poly == nullptr || (raft.nMainRaftId != kMainRaft && raft.nMainRaftId != kWaterproofSlab))) return;
  const CCalPara& p = run.para;
  const bool piles = english ? raft.GetPileNum(run.model, run.fsb, 1) != 0 : poly->CountPiles(run.model) != 0;
  // Rebound needs IFHUIT set to 1 and a raft without piles. If either fails, one sentence is
  // written so that the section is not simply empty.
  if (p.IFHUIT != 1 || piles) {
    WriteReportLine(f, english ? "No calculation of Recompression Deformation" : "不计算回弹再压缩变形");
    std::fputs("\n", f);
    return;
  }
  auto rec = std::make_unique<RaftReboundResult>();
  raft.CalcuCenterSettle(run.model, run.fsb, run.soil, run.quasiComb, *rec);
  // The settlement's one water level (GB 50007-2011 5.3.5), for the rebound and the recompression too.
  const CLoadComb* quasi = run.quasiComb >= 0 && run.quasiComb < run.model.m_aLoadComb.GetSize()
                               ? run.model.m_aLoadComb[run.quasiComb]
                               : nullptr;
  // The English report may come here without a region polygon; the raft's own point then takes the
  // place of the region's centre.
  const SettleWater water = SettleWaterOf(p, quasi, run.soil, poly != nullptr ? poly->m_ptCenter : raft.m_pt);
  // The Chinese branch reads the region's base level and centre, the English one the raft's own
  // bottom and point, which exist without a polygon.
  const double pc = !english ? SettleOverburden(run.model.m_pCalPara, run.soil, poly->m_dBaseElev, poly->m_ptCenter, water)
                             : SettleOverburden(run.model.m_pCalPara, run.soil, raft.dBotElevat, raft.m_pt, water);
  const auto label = [&](const char* cn, const char* en, int width, const std::string& v) {
    WriteReportLine(f, PadRight(english ? en : cn, width) + PadRight(v, 20));
  };
  label("回弹变形经验系数", "Empirical coefficient of recompression deformation", 20, ReportFormat("ψc=%.2f", rec->psiC));
  if (water.wet)
    label("计算水位(m)", "Water level(m)", 20,
          ReportFormat(english ? "%.2f (as the settlement's)" : "%.2f(与沉降计算同取)", water.level));
  label("基底上土自重压力", "Soil self-weight pressure", 20, ReportFormat("Pc=%.1f", pc));
  label("计算土层厚度", "Thickness of soil layer", 20, ReportFormat("ΔZ=%.1f", rec->dz));
  std::fputs("\n", f);
  WriteReportLine(f, english ? "Compresses layer No.  Modulus of elasticity(MPa)  Thickness of soil layer(m)    Self-weight "
                               "pressure(kPa)  Resilience(mm)"
                             : "压缩层序号  回弹模量(MPa)  土层厚度(m)    自重应力(kPa)  回弹量(mm)");
  // Five columns here against six in the settlement table, because rebound has a single stress per
  // layer. The stress comes from rec->sigz and is printed under the self-weight heading.
  for (int i = 0; i < rec->n; ++i)
    WriteReportLine(f, RaftSettleCells({{"%-12s", ReportFormat("(%d)", i + 1)}, {"%-15s", ReportFormat("%.2f", rec->Es[i])},
                                        {"%-15s", ReportFormat("%.2f", rec->h[i])}, {"%-15s", ReportFormat("%.1f", rec->sigz[i])},
                                        {"%-10s", ReportFormat("%.4f", rec->ds[i])}}));
  WriteReportLine(f, RaftSettleCells({{"%-9s", ""}, {"%-15s", ReportFormat("E'=%.2f", rec->EsBar)},
                                      {"%-29s", ReportFormat("Zn=%.2f", rec->Zn)}, {"%-14s", ReportFormat("∑s=%.4f", rec->sumS)}}));
  WriteReportLine(f, RaftSettleCells({{"%-55s", ""}, {"%-12s", ReportFormat("s=%.4f", rec->s)}}));
  std::fputs("\n", f);

  RaftRecompressResult rc;
  // The final rebound s is put into slot 0 before CalcuRecompress is called and is printed below
  // as sc. The same array then delivers the results, so the assignment must stay ahead of the
  // call.
  rc.v[0] = rec->s;
  raft.CalcuRecompress(run, rc);
  // Layout of the array as read below: 0 to 6 are the single values from sc to sc', 7 to 16 the
  // pressures of ten load steps, 17 to 26 their ratios R', and 27 to 36 their deformations.
  const double* v = rc.v;
  label("计算回弹变形量", "Calculation of Recompression Deformation", 40, ReportFormat("sc=%.4f", v[0]));
  label("再加荷量(大于Pc时取Pc)", "Reload", 40, ReportFormat("P=%.1f", v[1]));
  label("总卸荷量(基底以上土自重压力)", "Total unloading", 40, ReportFormat("Pc=%.1f", v[2]));
  label("临界再加荷载比", "Critical reload ratio", 40, ReportFormat("R0'=%.2f", v[3]));
  label("临界再压缩比率", "Critical recompression ratio", 40, ReportFormat("r0'=%.2f", v[4]));
  // R' is worked out here from P and Pc and not read from the array. With P = 90 and Pc = 120 the
  // row shows 0.7500; with P = 150 it shows 1.0000.
  label("再压缩变形增大系数", "Recompression deformation increase coefficient", 40,
        ReportFormat("r'(R'=%.4f)=%.2f", RaftReloadRatioCapped(v[1], v[2]), v[5]));
  label("回弹再压缩变形量", "Rebound and then compression deformation", 40, ReportFormat("sc'=%.4f", v[6]));
  std::fputs("\n", f);
  WriteReportLine(f, RaftSettleCells({{"%-10s", english ? "Load case No." : "工况序号"},
                                      {"%-15s", english ? "P(kPa)" : "再加荷量P(kPa)"},
                                      {"%-15s", english ? "R'" : "再加荷比R'"},
                                      {"%-30s", english ? "si(p<R0'*pc)" : "再压缩变形si(p<R0'*pc)"},
                                      {"%-30s", english ? "si(R0'*pc<=p<=pc)" : "再压缩变形si(R0'*pc<=p<=pc)"}}));
  // Ten steps, one row each. Step 3 has i = 2 and reads its pressure from v[9], its ratio from
  // v[19] and its deformation from v[29].
  for (int i = 0; i < 10; ++i) {
    const std::string si = ReportFormat("%.4f", v[27 + i]);
    // Each step has one deformation, and branch tells which part of the curve it lies on, below or
    // from the critical ratio R0'. The value goes into that column and the other shows two dashes.
    const bool second = rc.branch[i] != 0;
    WriteReportLine(f, RaftSettleCells({{"%-10s", ReportFormat("%d", i + 1)}, {"%-15s", ReportFormat("%.2f", v[7 + i])},
                                        {"%-15s", ReportFormat("%.1f", v[17 + i])}, {"%-30s", second ? "--" : si},
                                        {"%-30s", second ? si : "--"}}));
  }
  std::fputs("\n", f);
}

}  // namespace

double RaftReloadRatioCapped(double p, double pc) {
  const double r = p / pc;
  // The finite test covers Pc = 0, where the division gives infinity or, with P = 0 too, no
  // number; both return 1. Since NaN also fails a plain comparison, the result is a usable ratio
  // in each of these cases.
  return std::isfinite(r) && r < 1.0 ? r : 1.0;
}

void WriteRaftSettleLegend(const RunContext& run, FILE* f) {
  const CCalPara& p = run.para;
  const int w = kReportBoxWidth;
  // The heading part is written line by line because its lines depend on the run. The list passed
  // to RaftSettleBox further down begins with nullptr, which draws the border between the two
  // parts.
  RaftSettleBorder(f, w);
  for (const char* l : {"*  以下输出筏板的沉降计算结果", "*  依据规范: 建筑地基基础设计规范(GB50007-2011)第5.3.5条",
                        "*  平筏、梁筏基础，按修正的分层总和法计算(s = ψ * ∑s)"})
    RaftSettleBoxLine(f, l, w);
  // The Shanghai values of istander are tested first and win over iEqualActionMethod: with
  // istander 2 and method 1 the legend names ψ * ψe and not ψps.
  if (p.istander == 2 || p.istander == 3) {
    RaftSettleBoxLine(f, "*  依据规范: 上海市工程建设规范地基基础设计规范(DGJ08-11-2010)第7.4.2条", w);
    RaftSettleBoxLine(f, "*  桩筏基础，按等效作用分层总和法计算(s = ψ * ψe * ∑s)", w);
  } else if (p.iEqualActionMethod != 0) {
    RaftSettleBoxLine(f, "*  依据规范: 建筑地基基础设计规范(GB50007-2011)附录R", w);
    RaftSettleBoxLine(f, "*  桩筏基础，按等效作用分层总和法计算(s = ψps * ∑s)", w);
  } else {
    RaftSettleBoxLine(f, "*  依据规范: 建筑桩基技术规范(JGJ94-2008)第5.5.7条", w);
    RaftSettleBoxLine(f, "*  桩筏基础，按等效作用分层总和法计算(s = ψ * ψe * ∑s)", w);
  }
  RaftSettleBox(f,
                {nullptr, "*  各符号含义如下", "*  ∑(F+G): 上部荷载准永久组合 + 基础自重 + 覆土重 (kN)", "*  AREA: 筏板面积 (m*m)",
                 "*  Pc:   基底上土自重压力(kPa)", "*  P0:   基底平均附加压力(kPa)",
                 "*  ψ:   沉降经验系数(取参数对话框中输入的值，输入1.0时按地基规范第5.3.5条计算)",
                 "*        (桩筏基础，输入1.0时按桩基规范第5.5.11条计算)", "*  ψe:  桩基等效沉降系数，按桩基规范5.5.9计算",
                 "*  ΔZ:  计算土层的厚度(m)", "*  E':   压缩模量当量(MPa)", "*  Zn:   压缩深度(m)", "*  ∑s:  分层压缩量之和(mm)",
                 "*  s:    地基最终变形量(mm)，若考虑回弹，还应叠加回弹再压缩变形量", nullptr},
                w);
}

void WriteRaftSettleLegend_EN(const RunContext& run, FILE* f) {
  const CCalPara& p = run.para;
  const int w = kReportBoxWidth;
  RaftSettleBorder(f, w);
  RaftSettleBoxLine(f, "*  Code: According to China code GB50007-2011, 5.3.5.", w);
  RaftSettleBoxLine(f, "*  s = ψ * ∑s", w);
  // Same order of tests as in the Chinese legend. A new code or method has to be added to both, or
  // the two languages name different formulas for one run.
  if (p.istander == 2 || p.istander == 3) {
    RaftSettleBoxLine(f, "*  Code: According to Shanghai code DGJ08-11-2010, 7.4.2.", w);
    RaftSettleBoxLine(f, "*  s = ψ * ψe * ∑s", w);
  } else if (p.iEqualActionMethod != 0) {
    RaftSettleBoxLine(f, " * Code: According to China code GB50007-2011 Appendix R", w);
    RaftSettleBoxLine(f, "*  s = ψps * ∑s", w);
  } else {
    RaftSettleBoxLine(f, " * Code: According to China code JGJ94-2008, 5.5.7.", w);
    RaftSettleBoxLine(f, "*  s = ψ * ψe * ∑s", w);
  }
  RaftSettleBox(f,
                {nullptr, "*  Following  outputs settlement calculation of raft.", "*  ∑(F+G): Total load(kN)",
                 "*  AREA: Raft area (m*m)", "*  Pc:   Soil dead load  pressure (kPa)", "*  P0:   Base additional pressure(kPa)",
                 "*  ψ:   Empirical coefficient of settlement", "*       According to China code GB50007-2011 5.5.11.",
                 "*  ψe:  Equivalent settlement coefficient of pile foundation.", "*  ΔZ:  Thickness of the soil(m)",
                 "*  E':   Compressive modulus equivalent(MPa)", "*  Zn:   Compression depth(m)",
                 "*  ∑s:  The sum of the layers of compression(mm)", "*  s:    Ultimate deformation of foundation(mm).", nullptr},
                w);
}

// Takes no run: the text is fixed and does not change with the pile method or the local code.
void WriteRaftSettleLegendEU(FILE* f) {
  RaftSettleBox(f,
                {nullptr, "*  以下输出筏板中心处的沉降，按分层总和法计算", "*  计算公式: s = ψ * ∑s", nullptr, "*  各符号含义如下：",
                 "*  ψ:  沉降经验系数(取参数对话框中输入的值，输入1.0时按地基规范第5.3.5条计算)",
                 "*        (桩筏基础，输入1.0时按桩基规范第5.5.11条计算)", "*  ψe: 桩基等效沉降系数，按桩基规范5.5.9计算",
                 "*  ΔZ: 计算土层的厚度(m)", "*  P0:  基底附加压力(kPa)",
                 "*  E':  压缩模量当量(MPa)", "*  Zn:  压缩深度(m)", "*  ∑s: 分层压缩量之和(mm)", "*  s:   地基最终变形量(mm)", nullptr},
                kReportBoxWidth);
}

void WriteRaftSettleLegendUS(FILE* f) {
  RaftSettleBox(f,
                {nullptr, "*  以下输出筏板中心处的沉降，按分层总和法计算", "*  计算公式: s = ψ * ∑s", nullptr, "*  各符号含义如下",
                 "*  ψ:  沉降经验系数(取参数对话框中输入的值，输入1.0时按地基规范第5.3.5条计算)",
                 "*        (桩筏基础，输入1.0时按桩基规范第5.5.11条计算)", "*  ψe: 桩基等效沉降系数，按桩基规范5.5.9计算",
                 "*  ΔZ: 计算土层的厚度(m)", "*  P0:  基底附加压力(kPa)",
                 "*  E':  压缩模量当量(MPa)", "*  Zn:  压缩深度(m)", "*  ∑s: 分层压缩量之和(mm)", "*  s:   地基最终变形量(mm)", nullptr},
                kReportBoxWidth);
}

void WriteRaftSettleLegendEU_EN(FILE* f) {
  RaftSettleBox(f,
                {nullptr, "*  Following  outputs settlement calculation of raft.", "*  Formula: s = ψ * ∑s", nullptr,
                 "*  The symbolic meanings are as follows: ", "*  ψ:   Empirical coefficient of settlement",
                 "*  ψe:  Equivalent settlement coefficient of pile foundation.", "*  ΔZ:  Thickness of the soil(m)", "*  P0:   Base additional pressure(kPa)",
                 "*  E':   Compressive modulus equivalent(MPa)", "*  Zn:   Compression depth(m)",
                 "*  ∑s:  The sum of the layers of compression(mm)", "*  s:    Ultimate deformation of foundation(mm).", nullptr},
                kReportBoxWidth);
}

void WriteRaftSettleLegendUS_EN(FILE* f) {
  // This box has its own width of 94, so a change of kReportBoxWidth does not reach it.
  RaftSettleBox(f,
                {nullptr, "*  The following output is the settlement at the center of the raft",
                 "*  It is calculated by the layered sum method", "*  Formula: s = ψ * ∑s", nullptr,
                 "*  The meaning of each symbol is as follows:",
                 "*  ψ:  Experience coefficient of settlement(take the value entered in the parameter dialog)",
                 "*  ψe: Equivalent settlement coefficient of pile. China code JGJ94-2008, 5.5.9",
                 "*  ΔZ: Thickness of the soil layer used for calculation(m)", "*  P0:  Substrate additional pressure(kPa)",
                 "*  E':  Compression modulus equivalent(MPa)", "*  Zn:  Compressed depth(m)",
                 "*  ∑s: Sum of stratified compression(mm)", "*  s:   Final deformation of the foundation(mm)", nullptr},
                94);
}

void WriteRaftSettleSection(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftSettleBody(run, f, raft, RaftSettleKind::kCn);
}
void WriteRaftSettleSection_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftSettleBody(run, f, raft, RaftSettleKind::kCnEn);
}
void WriteRaftSettleSectionEU(const RunContext& run, FILE* f, const CRaft& raft) {
  // kIntlCn prints Chinese text but is not a Chinese-code kind, so a piled raft shows no AREA' row
  // and its coefficient is named ψ even under Appendix R.
  RaftSettleBody(run, f, raft, RaftSettleKind::kIntlCn);
}
void WriteRaftSettleSectionEU_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftSettleBody(run, f, raft, RaftSettleKind::kEc2En);
}
void WriteRaftSettleSectionUS_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftSettleBody(run, f, raft, RaftSettleKind::kAciEn);
}

void WriteRaftReboundLegend(FILE* f) {
  RaftSettleBox(f,
                {nullptr, "*  以下输出回弹变形量和回弹再压缩变形量的计算结果", "*  依据规范: 建筑地基基础设计规范(GB50007-2011)第5.3.10条",
                 "*            建筑地基基础设计规范(GB50007-2011)第5.3.11条", "*  适用于无桩的平筏、梁筏基础", nullptr,
                 "*  各符号含义如下", "*  ψc:  回弹计算经验系数，取总参数对话框中输入的值", "*  ΔZ:  计算土层的厚度(m)",
                 "*  Pc:   基坑底面以上土的自重压力(kPa)，地下水位以下扣除浮力", "*  E':   压缩模量当量(MPa)", "*  Zn:   压缩深度(m)",
                 "*  ∑s:  分层压缩量之和(mm)", "*  s:    地基最终变形量(mm)", nullptr},
                kReportBoxWidth);
}

void WriteRaftReboundLegend_EN(FILE* f) {
  RaftSettleBox(f,
                {nullptr, "*  Code: According to China code GB50007-2011, 5.3.10.",
                 "*        According to China code GB50007-2011, 5.3.11.",
                 "*  Applicable to the non-pile-level raft, raft foundation", nullptr,
                 "*  Calculation of Recompression Deformation", "*  ψc:  Empirical coefficient of recompression deformation",
                 "*  ΔZ:  Thickness of soil layer(m)", "*  Pc:   Soil self-weight pressure (kPa).",
                 "*  E':   Compressive modulus equivalent(MPa)", "*  Zn:   Compression depth(m)",
                 "*  ∑s:  The sum of the layers of compression(mm)", "*  s:    Ultimate deformation of foundation(mm)", nullptr},
                kReportBoxWidth);
}

void WriteRaftReboundSection(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftReboundBody(run, f, raft, false);
}
void WriteRaftReboundSection_EN(const RunContext& run, FILE* f, const CRaft& raft) {
  RaftReboundBody(run, f, raft, true);
}

// Stands in the report where the Chinese codes have the rebound section, so the reader learns that
// the part was left out on purpose. The same holds for the three notes that follow.
void WriteRaftReboundNoteEU(FILE* f) {
  RaftSettleBox(f, {nullptr, "*  按欧标设计筏板时，不计算回弹再压缩变形", nullptr}, kReportBoxWidth);
}
void WriteRaftReboundNoteUS(FILE* f) {
  RaftSettleBox(f, {nullptr, "*  按美标设计筏板时，不计算回弹再压缩变形", nullptr}, kReportBoxWidth);
}
void WriteRaftReboundNoteEU_EN(FILE* f) {
  RaftSettleBox(f, {nullptr, "*  Under Eurocode 2 the raft's recompression deformation is not calculated", nullptr},
                kReportBoxWidth);
}
void WriteRaftReboundNoteUS_EN(FILE* f) {
  RaftSettleBox(f, {nullptr, "*  Under ACI 318M-14 the raft's recompression deformation is not calculated", nullptr},
                kReportBoxWidth);
}
