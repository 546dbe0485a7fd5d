// Calculation book of one pile: basic data, vertical, uplift and horizontal checks under the standard
// combinations (JGJ 94-2008 5.2.1, 5.4.5, 5.7.1), combination appendix.
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "codes/PileCheckFactors.h"
#include "model/CCalPara.h"
#include "members/pile/CPile.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/ReportTime.h"
#include "model/RunContext.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/members/CPileTxt.h"
#include "reports/MemberCombAppendix.h"

namespace {

// Bounds-checked lookup: an index below 0 or past the end gives null, and a slot may itself hold
// null, so callers test the pointer before use.
const CLoadComb* PileReportComb(const RunContext& run, int n) {
  const CLoadCombArray& a = run.model.m_aLoadComb;
  return n >= 0 && n < a.GetSize() ? a[n] : nullptr;
}

// Pile result of a combination: built, read and deleted again (N, Hx, Hy in kN).
struct PileCombForces {
  double n = 0.0, hx = 0.0, hy = 0.0;
};

// Zeros are returned when the combination has no result, so such a row prints like that of an
// unloaded pile. Compression is positive and tension negative, the sign on which the bearing and
// uplift checks rely.
PileCombForces PileForcesOf(const RunContext& run, const CPile& pile, int comb) {
  CPile& p = const_cast<CPile&>(pile);  // only the combination-result cache is touched
  PileCombForces f;
  p.MakeCombResult(run.model, run.fsb, comb);
  if (const CPileResult* r = p.GetResult(run.model, comb, 1)) {
    // The forces are copied out before the delete below, because r must not be used once the
    // result is gone.
    f.n = r->dValue[0];
    f.hx = r->dValue[1];
    f.hy = r->dValue[2];
  }
  p.DeleteCombResult(comb);
  return f;
}

std::string PileCombLabel(const RunContext& run, int comb) {
  const CLoadComb* c = PileReportComb(run, comb);
  // A missing combination still gets a label from its index: comb 4 prints as "(  5)".
  if (c == nullptr) return ReportFormat("(%3d)", comb + 1);
  CStringA label;
  c->GetNumLabel(label);
  return std::string(static_cast<const char*>(label));
}

// The first argument is the failure, not the pass: true gives "NO!" and false "OK".
const char* PileVerdict(bool fails, bool en) { return fails ? (en ? "NO!" : "不满足!") : (en ? "OK" : "满足"); }

// One group of a vertical-bearing table: its combinations, the column checked, the limit factor on Ra,
// whether γ0 multiplies Nk, and the label of the English table.
struct PileBearingGroup {
  std::vector<int> combs;
  // Zero-based position among the verdict columns; the other columns of the row print "---".
  int column;
  double factor;
  bool gamma;
  // A printf format that receives the combination number. Chinese rows ignore it and take
  // PileCombLabel instead.
  const char* enLabel;
};

std::vector<int> PileList(const CArray<int, int>& a) { return std::vector<int>(a.GetData(), a.GetData() + a.GetSize()); }

// Prints the groups one after the other in the order given, a row per combination, and a single
// empty line at the end, even when no group has a combination. The caller must have written a
// column line with as many verdict columns as it passes here, and each group's column must lie
// below that count.
void PileBearingRows(const RunContext& run, FILE* f, const CPile& pile, double ra, const std::vector<PileBearingGroup>& groups, int columns,
                     bool en) {
  const double gamma0 = run.para.dPileImportant;
  for (const PileBearingGroup& g : groups)
    for (int comb : g.combs) {
      // The Chinese table cuts tension to zero while the English one shows it: N = -50 prints as
      // 0.0 or as -50.0. A pulled pile passes either way against a positive Ra; tension is judged
      // in PileUplift.
      const double n = en ? PileForcesOf(run, pile, comb).n : std::max(PileForcesOf(run, pile, comb).n, 0.0);
      std::string row = PadLeft(en ? ReportFormat(g.enLabel, comb + 1) : PileCombLabel(run, comb), 6) +
                        PadLeft(ReportFormat("%.1f", n), 10) + PadLeft(ReportFormat("%.1f", ra), 10);
      // The verdict applies γ0 but the printed Nk does not. With N = 1100, γ0 = 1.1, Ra = 1000 and
      // factor 1.2, 1210 exceeds 1200 and the row fails, although it shows 1100.0 for Nk. A load
      // exactly at the limit passes.
      for (int k = 0; k < columns; ++k)
        row += PadLeft(k != g.column ? "---" : PileVerdict((g.gamma ? gamma0 : 1.0) * n > g.factor * ra, en), 15);
      WriteReportLine(f, row);
    }
  std::fputc('\n', f);
}

// Forms of the vertical-bearing check: ordinary, wind told apart by the switch, Guangdong code. The
// book and the summary's single-pile table take the same form, as the database does.
enum class PileBearingForm { kOrdinary, kWind, kGuangdong };

PileBearingForm PileBearingFormOf(const CCalPara& p) {
  // The Guangdong switch is tested first, so it wins when the wind switch is on as well.
  if (p.nCengZaiLi != 0) return PileBearingForm::kGuangdong;
  return p.IsPileCompareToRa() != 0 ? PileBearingForm::kWind : PileBearingForm::kOrdinary;
}

// The limits in these texts are literals and have to agree with the factors PileBearingTable
// passes to PileBearingRows: 1.1, 1.3 and 1.5 for Guangdong, 1.0, 1.2 and 1.5 with the wind
// switch, 1.2 and 1.5 in the ordinary form. A change to one side alone makes the legend contradict
// the verdicts.
void PileBearingLegend(FILE* f, PileBearingForm form, bool en) {
  const std::string_view line2 = en ? "Load effect standard combination of single pile vertical reaction force (kN)"
                                    : "以下输出荷载效应标准组合的单桩竖向承载力验算结果";
  const std::string_view nk = en ? "Nk:       Pile reaction" : "Nk:       桩反力";
  const std::string_view raLine =
      en ? "Ra:       Eigenvalue of vertical bearing capacity of pile" : "Ra:       桩竖向承载力特征值";
  // Left out of both Guangdong boxes, since the rows of that form are compared without γ0.
  const std::string_view gammaLine = en ? "PS: When consider pile importance coefficient, Nk is calculated as γ0*Nk"
                                        : "注: 考虑桩基重要性系数时，按γ0*Nk验算";
  const std::string_view quake = en ? "          Seismic combination,  Nk <= 1.5Ra" : "          地震组合，  Nk <= 1.5Ra";
  if (form == PileBearingForm::kGuangdong) {
    if (en) {
      // This legend's first line starts one column further left than the others.
      WriteReportLine(f, BoxBorder());
      WriteReportLine(f, "* " + PadRight("Load effect standard combination of single pile vertical reaction force (kN)", 79) + "*");
      for (const char* line : {"Code:  According to Guangdong code GBJ15-92-2013, 13.1.8", "formula: Vertical load only, Nk <= 1.1Ra",
                               "         Vertical load and wind load combination,  Nk <= 1.3Ra",
                               "         Vertical load and seismic effect combination,  Nk <= 1.5Ra", "Nk:      Pile reaction",
                               "Ra:      Eigenvalue of vertical bearing capacity of pile"})
        WriteReportLine(f, BoxLine(line));
      WriteReportLine(f, BoxBorder());
      std::fputc('\n', f);
    } else {
      WriteLegendBox(f, {line2, "依据规范:  广东省标准: 高层建筑混凝土结构技术规程(GBJ15-92-2013)第13.1.8条",
                         "验算公式: 仅竖向荷载效应，Nk <= 1.1Ra", "          竖向荷载与风荷载效应标准组合，  Nk <= 1.3Ra",
                         "          竖向荷载与地震作用效应标准组合，  Nk <= 1.5Ra", nk, raLine});
    }
  } else if (form == PileBearingForm::kWind) {
    if (en)
      WriteLegendBox(f, {line2, "Formula: Non-seismic combination(Excluding wind load), Nk <= 1.0Ra",
                         "          Non-seismic combination(including wind load),  Nk <= 1.2Ra", quake, nk, raLine,
                         gammaLine});
    else
      WriteLegendBox(f, {line2, "验算公式: 非地震组合(不含风)，Nk <= 1.0Ra", "          非地震组合(含风)，  Nk <= 1.2Ra",
                         quake, nk, raLine, gammaLine});
  } else if (en) {
    WriteLegendBox(f, {line2, "Formula: Non-seismic combination, Nk <= 1.2Ra", quake, nk, raLine, gammaLine});
  } else {
    WriteLegendBox(f, {line2, "验算公式: 非地震组合，Nk <= 1.2Ra", quake, nk, raLine, gammaLine});
  }
}

// Column line and rows of one pile.
void PileBearingTable(const RunContext& run, FILE* f, const CPile& pile, PileBearingForm form, bool en) {
  const CCalPara& p = run.para;
  const CPileDef* def = pile.GetDefPtr(run.model);
  // A pile without a definition has no Ra to compare with, so nothing is printed, not even the
  // column line.
  if (def == nullptr) return;
  // Chooses the heading text only. The rows multiply by γ0 in any case, which changes nothing at
  // 1.0; the tolerance keeps a value such as 1.0000001 from bringing γ0 into the heading.
  const bool gamma = std::fabs(p.dPileImportant - 1.0) > 1e-6;
  // The same F1 that the basic information prints as item 10.
  const double ra = def->F1;
  const std::vector<int> nonSeismic = PileList(run.combs.StandNonSeismicCombs);
  // Without standard seismic rows (Eurocode) the basic seismic ones, as the caps take them.
  const std::vector<int> seismic = PileList(SeismicBearingCombs(run.combs));
  if (form == PileBearingForm::kGuangdong) {
    WriteReportLine(f, ReportFormat("%s        Nk        Ra      Nk<1.1*Ra      Nk<1.3*Ra      Nk<1.5*Ra",
                                    en ? "Comb  " : "组合号"));
    std::vector<int> calm, windy;
    // Splits the non-seismic list by wind. A combination that cannot be looked up counts as one
    // without wind and so meets the stricter 1.1 limit.
    for (int c : nonSeismic) {
      const CLoadComb* lc = PileReportComb(run, c);
      (lc != nullptr && lc->IsHasWind() != 0 ? windy : calm).push_back(c);
    }
    // Rows come out grouped, not in combination order: without wind, with wind, then seismic. The
    // English labels mark the last two with W and E.
    PileBearingRows(run, f, pile, ra, {{calm, 0, 1.1, false, "(%3d)"}, {windy, 1, 1.3, false, "W(%3d)"}, {seismic, 2, 1.5, false, "E(%3d)"}},
                    3, en);
    return;
  }
  if (form == PileBearingForm::kWind) {
    const CLoadCombArray& all = run.model.m_aLoadComb;
    // With no combinations at all the column line is dropped too.
    if (all.GetSize() == 0) return;
    WriteReportLine(f, ReportFormat("%s        Nk        Ra  %s  %s      Nk<1.5*Ra", en ? "Comb NO." : "组合号",
                                    gamma ? "γ0*Nk<1.0*Ra" : "    Nk<1.0*Ra", gamma ? "γ0*Nk<1.2*Ra" : "    Nk<1.2*Ra"));
    std::vector<int> calm, windy, quakes;
    // This form scans the model's own combinations of nType 2 instead of the prepared non-seismic
    // list. The seismic test comes first, so a combination with both earthquake and wind goes to
    // the 1.5Ra group and not to the 1.2Ra one.
    for (int i = 0; i < all.GetSize(); ++i) {
      const CLoadComb* c = all[i];
      if (c == nullptr || c->nType != 2) continue;
      (c->IsHasQuake() != 0 ? quakes : c->IsHasWind() != 0 ? windy : calm).push_back(i);
    }
    // When the scan finds no seismic combination, the list from SeismicBearingCombs takes its
    // place, so the last column is still filled if that list has entries.
    if (quakes.empty()) quakes = seismic;
    // γ0 applies to the two non-seismic groups only, which is why the heading of the third column
    // never shows it.
    PileBearingRows(run, f, pile, ra, {{calm, 0, 1.0, true, "(%3d)"}, {windy, 1, 1.2, true, "(%3d)"}, {quakes, 2, 1.5, false, "(%3d)"}},
                    3, en);
    return;
  }
  WriteReportLine(f, ReportFormat("%s        Nk        Ra  %s      Nk<1.5*Ra", en ? "Comb  " : "组合号",
                                  gamma ? "γ0*Nk<1.2*Ra" : "    Nk<1.2*Ra"));
  // Two verdict columns here, matching the two named in the column line above; γ0 again stays off
  // the seismic group.
  PileBearingRows(run, f, pile, ra, {{nonSeismic, 0, 1.2, true, "(%3d)"}, {seismic, 1, 1.5, false, "E(%3d)"}}, 2, en);
}

void PileBearing(const RunContext& run, FILE* f, const CPile& pile, const CPileDef&, bool en) {
  // The form is settled once and handed to heading, legend and table, so the three cannot disagree
  // within a book.
  const PileBearingForm form = PileBearingFormOf(run.para);
  if (form == PileBearingForm::kGuangdong)
    WriteSectionHeading(f, en ? "2 Calculation of Vertical Bearing Capacity of Pile (According to Guangdong code)"
                              : "二、桩承载力验算(按广东高规执行)");
  else
    WriteSectionHeading(f, en ? "2 Calculation of Vertical Bearing Capacity of Pile" : "二、桩基承载力验算");
  PileBearingLegend(f, form, en);
  PileBearingTable(run, f, pile, form, en);
}

// Writes legend, column line and one row for each standard combination. It prints no section
// heading of its own, because in the book it continues section 2; that also lets
// WritePileUpliftTable place it elsewhere.
void PileUplift(const RunContext& run, FILE* f, const CPile& pile, const CPileDef& def, bool en) {
  // The water level of Gp: the anti-floating level when that check is on, else the geology's at the pile.
  double water = 0.0;
  const bool wet = pile.GetUpliftWaterLevel(run.model, run.soil.model, water);
  // Affects the wording of the Gp line only; the level itself comes from GetUpliftWaterLevel.
  const bool design = CalParaOf(run.model).IF_WATERK == 1;
  // The water level enters the text only when ground water was found; otherwise its initial 0.0
  // would look like a real level.
  const std::string gp =
      !wet ? (en ? "Gp:      Self-weight of pile (kN), no ground water" : "Gp:       桩自重(kN)，无地下水")
           : en ? ReportFormat("Gp:      Self-weight of pile (kN), buoyant below the water level %.2f m (%s)", water,
                               design ? "design water level against uplift" : "of the geology")
                : ReportFormat("Gp:       桩自重(kN)，水位%.2fm(%s)以下取浮重度", water, design ? "抗浮设计水位" : "地质资料水位");
  if (en)
    WriteLegendBox(f, {"The following is the result of pile tension capacity analysis", "According to China code JGJ94-2008, 5.4.5",
                       "Formula: Nk <= Rt+Gp, Rt=Tuk/2, Tuk is standard value of tension capacity",
                       "Nk:      Tension force of pile (kN)", "Rt:      Tension capacity of pile (kN)", gp});
  else
    WriteLegendBox(f, {"以下输出荷载效应标准组合的单桩(锚杆)抗拔承载力验算结果", "依据规范: 建筑桩基技术规范(JGJ94-2008)第5.4.5条",
                       "验算公式: Nk <= Rt+Gp，式中Rt=Tuk/2，Tuk为抗拔承载力标准值", "Nk:       桩拔力(kN)",
                       "Rt:       桩抗拔承载力特征值(kN)", gp});
  WriteReportLine(f, ReportFormat("%s        Nk     Rt+Gp       Nk<Rt+Gp", en ? "Comb  " : "组合号"));
  // F2 is used as Rt as it stands, without halving, since it already holds the capacity printed as
  // item 12. The sum does not depend on the combination, so it is formed once: F2 = 300 and Gp =
  // 45.2 give 345.2 on each row.
  const double limit = def.F2 + pile.GetUpliftSelfWeight(run.model, run.soil.model);
  for (int comb : PileList(run.combs.StandCombs)) {
    // Tension is negative N, so the sign is turned and compression becomes zero. Against a limit
    // of 345.2, N = -350 gives Nk = 350.0 and fails, while N = 800 gives 0.0 and passes.
    const double nk = std::max(-PileForcesOf(run, pile, comb).n, 0.0);
    WriteReportLine(f, PadLeft(PileCombLabel(run, comb), 6) + PadLeft(ReportFormat("%.1f", nk), 10) +
                           PadLeft(ReportFormat("%.1f", limit), 10) +
                           PadLeft(nk > limit ? (en ? "Not OK!" : "不满足!") : (en ? "OK" : "满足"), 15));
  }
  std::fputc('\n', f);
}

void PileHorizontal(const RunContext& run, FILE* f, const CPile& pile, const CPileDef& def, bool en) {
  if (en)
    WriteLegendBox(f, {"The following is the result of pile horizon capacity analysis", "According to China code JGJ94-2008, 5.7.1, 5.7.2(7)",
                       "Formula: Non-seismic combination (not controlled by permanent load), Hk <= Rh",
                       "         Non-seismic combination(Controlled by permanent load), Hk <= 0.8*Rh",
                       "         Seismic combination, Hk <= 1.25*Rh", "Hk:      Horizon force of pile (kN)",
                       "Rh:      Horizon capacity of pile (kN)"});
  else
    WriteLegendBox(f, {"以下输出荷载效应标准组合的单桩水平承载力验算结果", "依据规范: 建筑桩基技术规范(JGJ94-2008)第5.7.1条，第5.7.2条第7款",
                       "验算公式: 非地震组合(非永久荷载控制)，Hk <= Rh", "          非地震组合(永久荷载控制)，Hk <= 0.8*Rh",
                       "          地震组合，Hk <= 1.25*Rh", "Hk:       桩水平力(kN)", "Rh:       桩水平承载力特征值(kN)"});
  if (def.IsAnchorRod()) return;  // an anchor has no horizontal check; the legend's empty line ends the section
  WriteReportLine(f, ReportFormat("%s        Hk        Rh          Hk<Rh      Hk<0.8*Rh     Hk<1.25*Rh", en ? "Comb  " : "组合号"));
  // The F0 shown as item 11 of the basic information.
  const double rh = def.F0;
  // One row writer for both lists; the flag picks the limit and the column that receives the
  // verdict, and the remaining columns print "--".
  const auto rows = [&](const CArray<int, int>& list, bool seismic) {
    for (int comb : PileList(list)) {
      const PileCombForces forces = PileForcesOf(run, pile, comb);
      // The check is on the resultant of both directions: Hx = 30 and Hy = 40 give Hk = 50. It has
      // no sign, so the direction of the force plays no part.
      const double hk = std::hypot(forces.hx, forces.hy);
      // The legend and the column line spell the seismic factor out as 1.25, so they have to be
      // kept in step with kPileSeismicHorizontalFactor.
      const std::string verdict = (seismic ? hk > kPileSeismicHorizontalFactor * rh : hk > rh) ? (en ? "Not OK!" : "不满足!") : (en ? "OK" : "满足");
      WriteReportLine(f, PadLeft(PileCombLabel(run, comb), 6) + PadLeft(ReportFormat("%.1f", hk), 10) +
                             PadLeft(ReportFormat("%.1f", rh), 10) + PadLeft(seismic ? "--" : verdict, 15) +
                             PadLeft("--", 15) + PadLeft(seismic ? verdict : "--", 15));
    }
  };
  rows(run.combs.StandNonSeismicCombs, false);
  // The standard seismic list is taken as it is, without the substitute used for vertical bearing;
  // an empty list simply adds no rows.
  rows(run.combs.StandSeismicCombs, true);
  std::fputc('\n', f);
}

// Legend line of the settlement box: one blank after the asterisk.
void PileSettleBoxLine(FILE* f, std::string_view text) { WriteReportLine(f, "* " + PadRight(text, kReportBoxWidth - 3) + "*"); }

bool PileSettleShanghai(const RunContext& run) {
  const CCalPara& p = run.para;
  // Both values select the Shanghai layout and any other value the JGJ one. Legend and table ask
  // this same function, which keeps the described symbols and the printed columns matched.
  return p.istander == 2 || p.istander == 3;
}

// Legend of the single-pile settlement (JGJ 94-2008 5.5.14, 5.5.15; DGJ08-11-2010 7.4.1 to 7.4.4).
void PileSettleLegend(const RunContext& run, FILE* f, bool en) {
  const bool shanghai = PileSettleShanghai(run);
  // The same switch adds the R column in PileSettleTable, so the legend explains R exactly when
  // the table shows it.
  const bool withR = run.para.bAddForceMindlinCJ != 0;
  WriteReportLine(f, BoxBorder());
  if (shanghai) {
    PileSettleBoxLine(f, en ? "Code: According to Shanghai code DGJ08-11-2010, 7.4.1 to 7.4.4." : "依据规范: 上海市工程建设规范(DGJ08-11-2010)第7.4.1条 ~ 第7.4.4条");
  } else {
    PileSettleBoxLine(f, en ? "Code: According to China code JGJ94-2008, 5.5.14" : "依据规范: 建筑桩基技术规范(JGJ94-2008)第5.5.14条");
    PileSettleBoxLine(f, en ? "      According to China code JGJ94-2008, 5.5.15" : "          建筑桩基技术规范(JGJ94-2008)第5.5.15条");
  }
  WriteReportLine(f, BoxBorder());
  PileSettleBoxLine(f, en ? "The total settlement of a single pile is output"
                          : shanghai ? "以下输出单桩的最终沉降量" : "以下输出单桩的最终沉降量(桩身压缩+桩端沉降)");
  // ξe here and se below are left out for Shanghai, as in the table, where the final settlement is
  // printed without shaft compression.
  if (!shanghai) PileSettleBoxLine(f, en ? "ξe:  Compression coefficient of pile" : "ξe:  桩身压缩系数");
  if (withR) PileSettleBoxLine(f, en ? "R:   load at pile top" : "R:    准永久组合桩反力");
  PileSettleBoxLine(f, en ? "Qj:   Additional load at pile top" : "Qj:   桩顶附加荷载");
  PileSettleBoxLine(f, en ? "Lj:   Length of pile (m)" : "Lj:   桩长(m)");
  PileSettleBoxLine(f, en ? "Ec:   Elastic modulus of pile concrete (MPa)" : "Ec:   桩身混凝土弹性模量(MPa)");
  PileSettleBoxLine(f, en ? "Aps:  Section area of pile (m*m)" : "Aps:  桩身截面积(m*m)");
  if (!shanghai) PileSettleBoxLine(f, en ? "se:   Pile compression (mm)" : "se:   桩身压缩量(mm)");
  if (en) {
    // The paired English texts in this block differ only in their blanks.
    PileSettleBoxLine(f, shanghai ? "ψ:   Empirical coefficient of settlement" : "ψ:    Empirical coefficient of settlement");
    PileSettleBoxLine(f, shanghai ? "ΔZ:  Soil layer thickness of calculation(m)" : "ΔZ:   Soil layer thickness of calculation (m)");
    PileSettleBoxLine(f, "α:   Pile end resistance ratio");
    PileSettleBoxLine(f, shanghai ? "E':   Compressive modulus equivalent (MPa)" : "E':  Compressive modulus equivalent (MPa)");
    PileSettleBoxLine(f, shanghai ? "Zn:   Compression depth (m)" : "Zn:  Compression depth (m)");
    PileSettleBoxLine(f, "∑s:  The sum of the layers of compression (mm)");
    PileSettleBoxLine(f, "s:    Total settlement (mm)");
  } else {
    for (const char* line : {"ψ:   沉降经验系数(直接取参数对话框中输入的值)", "ΔZ:  计算土层的厚度(m)", "α:   桩端阻力比",
                             "E':   压缩模量当量(MPa)", "Zn:   压缩深度(m)", "∑s:  分层压缩量之和(mm)", "s:    桩基最终沉降量(mm)"})
      PileSettleBoxLine(f, line);
  }
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
}

// Rows of one pile's settlement.
void PileSettleTable(const RunContext& run, FILE* f, const CPile& pile, bool en, bool jgjOnly = false) {
  const CCalPara& p = run.para;
  // jgjOnly overrides the parameters: the columns ξe and se and the full settlement are then
  // printed even if istander is 2 or 3. The legend written before the table has to be the JGJ one
  // in that case.
  const bool shanghai = !jgjOnly && PileSettleShanghai(run);
  const bool withR = p.bAddForceMindlinCJ != 0;
  // Shaft compression under the quasi-permanent reaction (with the option) or the pile-top load.
  const double qj = pile.GetCurReaction();
  // A quasiComb of -1 means there is no such combination; the option then falls back to the
  // current pile-top reaction, and R and Qj print the same number.
  const bool quasi = withR && run.quasiComb != -1;
  PileCompressInfo info;
  // Qj has to be set before CalcuElasticCompress, which takes it as the load and fills in the
  // other values printed below. Despite the field's name it may hold the quasi-permanent reaction;
  // the column headed Qj prints qj instead.
  info.Qj = quasi ? PileForcesOf(run, pile, run.quasiComb).n : qj;
  pile.CalcuElasticCompress(run.model, info);
  std::string names, values;
  // Adds a name and its value together at the same width, so optional columns can come and go
  // without the two lines drifting apart.
  const auto column = [&](const char* name, const std::string& value) {
    names += PadRight(name, 10);
    values += PadRight(value, 10);
  };
  if (!shanghai) column("ξe", ReportFormat("%.2f", info.xi_e));
  if (withR) column("R", ReportFormat("%.1f", quasi ? info.Qj : qj));
  column("Qj", ReportFormat("%.1f", qj));
  column("Lj", ReportFormat("%.1f", info.Lj));
  column("Ec", ReportFormat("%.0f", info.Ec));
  column("Aps", ReportFormat("%.4f", info.Aps));
  if (!shanghai) column("se", ReportFormat("%.4f", info.se));
  WriteReportLine(f, names);
  WriteReportLine(f, values);
  std::fputc('\n', f);
  // The shaft data above need no soil and are already written; without a soil model or a borehole
  // the rest is replaced by this one message.
  if (run.soil.model == nullptr || run.soil.model->m_aBorehole.GetSize() == 0) {
    WriteReportLine(f, en ? "No geological data, No settlement!" : "未输入地质资料，不计算沉降!");
    std::fputc('\n', f);
    return;
  }
  auto detail = std::make_unique<PileSettleDetail>();
  // The cast is needed because CalcuSettle is not const. Apart from α, the figures printed from
  // here on come from the detail it fills.
  const_cast<CPile&>(pile).CalcuSettle(run, *detail, 1);
  double alpha = 0.0, beta = 0.0;
  // Only α is shown in this table; β is computed along with it.
  GetPileSettleRatios(pile.m_dALFQ, p.JS_ALF, p.S_ALF, p.S_BETA, alpha, beta);
  WriteReportLine(f, PadRight("ψ", 10) + PadRight("ΔZ", 10) + PadRight("α", 10));
  WriteReportLine(f, PadRight(ReportFormat("%.2f", detail->psi), 10) + PadRight(ReportFormat("%.1f", detail->dz), 10) +
                         PadRight(ReportFormat("%.3f", alpha), 10));
  std::fputc('\n', f);
  WriteReportLine(f, en ? "Compression Layer No.  Compressive Modulus (MPa)  Thickness(m)   Additional Stress (kPa)  "
                          "Dead load(kPa)   Compressive value(mm)     "
                        : "压缩层No  压缩模量(MPa)  厚度(m)   附加应力(kPa)  土的自重应力(kPa)   压缩量(mm)     ");
  // Keeps the loop inside the layer arrays whatever count comes back: a negative n prints no rows,
  // and one above kMaxLayers stops at kMaxLayers.
  const int layers = std::clamp(detail->n, 0, PileSettleDetail::kMaxLayers);
  for (int i = 0; i < layers; ++i)
    WriteReportLine(f, PadRight(ReportFormat("(%d)", i + 1), 10) + PadRight(ReportFormat("%.2f", detail->Es[i]), 15) +
                           PadRight(ReportFormat("%.2f", detail->h[i]), 10) +
                           PadRight(ReportFormat("%.1f", detail->sigz[i]), 15) +
                           PadRight(ReportFormat("%.1f", detail->sigc[i]), 20) +
                           PadRight(ReportFormat("%.4f", detail->ds[i]), 15));
  // The widths set the numbers under their columns. "E'=" starts at 7 and takes three characters,
  // so its value starts at 10 like the moduli; "Zn=" starts at 22 and its value at 25 like the
  // thicknesses. Changing a row width above means changing these too.
  WriteReportLine(f, PadRight("", 7) + PadRight(ReportFormat("E'=%.2f", detail->EsBar), 15) +
                         PadRight(ReportFormat("Zn=%.2f", detail->Zn), 44) + PadRight(ReportFormat("∑s=%.4f", detail->sumS), 19));
  // The Shanghai layout reports the settlement without shaft compression: s = 25 and se = 3 print
  // as 22, where the JGJ layout prints 25.
  const double s = shanghai ? detail->s - detail->se : detail->s;
  // 68 blanks plus "s=" put the value at 70, where the compression column starts (10 + 15 + 10 +
  // 15 + 20).
  WriteReportLine(f, PadRight("", 68) + PadRight(ReportFormat("s=%.4f", s), 17));
  std::fputc('\n', f);
}

void PileAppendix(const RunContext& run, FILE* f, bool en) {
  static const MemberCombAppendixTexts cn = {"附: 荷载组合表", "  %-10s%-20s%-50s\n", "编号", "类型", "组合项",
                                             "准永久组合", "标准组合", "基本组合"};
  // The type column is wider than the Chinese one because "Quasi-permanent combination" has 27
  // characters and would overrun 20.
  static const MemberCombAppendixTexts english = {
      "Appendix: List of Load Combination", "  %-10s%-35s%-50s\n", "Number", "Type", "Comb  ",
      "Quasi-permanent combination", "Standard combination", "Basic combination", true};
  WriteMemberCombAppendix(run.model, f, en ? english : cn);
}

// The index is zero-based and only serves the printed number: index 4 becomes ZH-5. Everything
// else is read from the pile, its definition and the parameters.
void PileBasicInfo(const RunContext& run, FILE* f, const CPile& pile, const CPileDef& def, int index, bool en) {
  WriteSectionHeading(f, en ? "1 Basic Information" : "一、基本信息");
  const int width = en ? 50 : 30;
  const auto item = [&](const char* cn, const char* english, const std::string& value) {
    WriteReportLine(f, PadRight(en ? english : cn, width) + PadRight(value, 30));
  };
  const int code = std::abs(def.means);
  // An owner number from 10000 to 19999, both ends included, marks a pile under a cap; any other
  // value prints as a pile without one.
  const bool cap = pile.m_nOwner >= 10000 && pile.m_nOwner <= 19999;
  // A post-grouted pile carries its method code negative: shape and size go by the code's magnitude.
  const bool square = code == 1;
  CString method;
  en ? def.GetZuofa_EN(method) : def.GetZuofa(method);
  // Code 6 gives steel, 1 to 4 and 7 give concrete; any other code, such as 5, leaves the material
  // blank.
  const char* material = code == 6 ? (en ? "Steel" : "钢") : (code >= 1 && code <= 4) || code == 7 ? (en ? "Concrete" : "混凝土") : "";
  double alpha = 0.0, beta = 0.0;
  const CCalPara& p = run.para;
  GetPileSettleRatios(pile.m_dALFQ, p.JS_ALF, p.S_ALF, p.S_BETA, alpha, beta);
  item("1. 编号", "1. Number", ReportFormat("ZH-%d", index + 1));
  item("2. 类型", "2. Type", cap ? (en ? "Pile under a pile cap" : "承台桩") : (en ? "Pile not under a pile cap" : "非承台桩"));
  item("3. 位置(mm)", "3. Position(mm)", ReportFormat("X=%.0f Y=%.0f", pile.m_pt.x, pile.m_pt.y));
  item("4. 构件材料信息", "4. Member Property Information", material);
  item("5. 做法", "5. Method", ReportText(method));
  item("6. 桩顶标高(m)", "6. Elevation on top pile (m)", ReportFormat("%.2f", pile.m_dTopZ));
  item("7. 桩长(m)", "7. Length of pile (m)", ReportFormat("%.2f", pile.m_dLength));
  item("8. 截面形状", "8. Shape of Section ", square ? (en ? "Square" : "方形") : (en ? "Circle" : "圆形"));
  // B serves as the side of a square pile and as the diameter of a round one; both formats expect
  // an int.
  item("9. 截面尺寸(mm)", "9. Section Size(mm)", ReportFormat(square ? "B=%d" : "D=%d", def.B));
  item("10. 竖向承载力特征值(kN)", "10. Eigenvalues of vertical bearing capacity(kN)", ReportFormat("%.0f", def.F1));
  item("11. 水平承载力特征值(kN)", "11. Eigenvalues of horizontal bearing capacity(kN)", ReportFormat("%.0f", def.F0));
  item("12. 抗拔承载力特征值(kN)", "12. Eigenvalues of pull bearing capacity(kN)", ReportFormat("%.0f", def.F2));
  // The same call feeds the limit of the uplift check, so this value and item 12 add up to Rt+Gp
  // there, apart from rounding.
  item("    桩自重Gp(kN)", "    Self-Weight(kN)",
       ReportFormat("%.0f", pile.GetUpliftSelfWeight(run.model, run.soil.model)));
  item("13. 桩端阻力比α", "13. Pile end resistance ratio α", ReportFormat("%.3f", alpha));
  item("14. 均匀分布侧阻力比β", "14. Uniform distribution side resistance ratio β", ReportFormat("%.3f", beta));
  std::fputc('\n', f);
}

void PileReportFile(const RunContext& run, const CPile& pile, bool en) {
  // The pile is found by address, so it must be the object held in the model's array; a copy would
  // leave -1 and yield the number 0 in the file name and in ZH-0.
  int index = -1;
  for (int i = 0; i < run.model.m_aPile.GetSize(); ++i)
    if (run.model.m_aPile[i] == &pile) index = i;
  CReportFile file;
  const CString name = CString(en ? L"QEL-F Pile " : L"QEL-F基桩") + CString(ReportFormat("%d", index + 1).c_str()) + L".out";
  // If the file cannot be opened the report is dropped without a message from here.
  if (!file.Open(name)) return;
  WritePileReport(run, file, pile, index, en);
  file.CloseAndShow();
}

// Chinese ACI-edition settlement legend: no clause lines; the JGJ layout always.
void PileAciSettleLegend(const RunContext& run, FILE* f) {
  // Partner of PileSettleTable with jgjOnly set: both keep ξe and se whatever istander says, and
  // both tie R to this switch.
  const bool withR = run.para.bAddForceMindlinCJ != 0;
  WriteReportLine(f, BoxBorder());
  PileSettleBoxLine(f, "以下输出单桩的最终沉降量(桩身压缩+桩端沉降)");
  PileSettleBoxLine(f, "ξe:  桩身压缩系数");
  if (withR) PileSettleBoxLine(f, "R:    准永久组合桩反力");
  for (const char* line : {"Qj:   桩顶附加荷载", "Lj:   桩长(m)", "Ec:   桩身混凝土弹性模量(MPa)", "Aps:  桩身截面积(m*m)",
                           "se:   桩身压缩量(mm)", "ψ:   沉降经验系数(直接取参数对话框中输入的值)", "ΔZ:  计算土层的厚度(m)",
                           "α:   桩端阻力比", "E':   压缩模量当量(MPa)", "Zn:   压缩深度(m)", "∑s:  分层压缩量之和(mm)",
                           "s:    桩基最终沉降量(mm)"})
    PileSettleBoxLine(f, line);
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
}

// Report of the ACI edition: Chinese or English header, basic data, the vertical check of the other editions
// (the one the summary, the database and the drawings apply) and the uplift, settlement, appendix.
void PileAciReportFile(const RunContext& run, const CPile& pile, bool en) {
  const CPileDef* def = pile.GetDefPtr(run.model);
  int index = -1;
  for (int i = 0; i < run.model.m_aPile.GetSize(); ++i)
    if (run.model.m_aPile[i] == &pile) index = i;
  CReportFile file;
  const CString name = CString(en ? L"QEL-F Pile " : L"QEL-F基桩") + CString(ReportFormat("%d", index + 1).c_str()) + L".out";
  // The definition is tested before Open, so a pile without one does not leave an empty file
  // behind. The code below relies on this when it dereferences def.
  if (def == nullptr || !file.Open(name)) return;
  FILE* f = file;
  WriteHeaderBox(f, en ? "*                                qel-F Pile Information                          *"
                       : "*                                qel-F 桩信息                                    *");
  if (!en) WriteReportTimeUS(f);
  PileBasicInfo(run, f, pile, *def, index, en);
  PileBearing(run, f, pile, *def, en);
  PileUplift(run, f, pile, *def, en);
  // The uplift check belongs to section 2, so the settlement is section 3 here as well, although
  // no horizontal check is written.
  WriteSectionHeading(f, en ? "3 Settlement Calculation" : "三、沉降计算");
  // Legend and table must be switched together. The English pair follows istander, while the
  // Chinese pair is fixed to the JGJ layout through the last argument.
  if (en) {
    PileSettleLegend(run, f, true);
    PileSettleTable(run, f, pile, true);
  } else {
    PileAciSettleLegend(run, f);
    PileSettleTable(run, f, pile, false, true);
  }
  PileAppendix(run, f, en);
  file.CloseAndShow();
}

}  // namespace

bool PileCarriesTension(const RunContext& run, const CPile& pile) {
  // Stops at the first pulled combination, which spares building the remaining results. The margin
  // of 1e-6 keeps rounding noise around zero from counting as tension.
  for (int comb : PileList(run.combs.StandCombs))
    if (PileForcesOf(run, pile, comb).n < -1e-6) return true;
  return false;
}

void WritePileUpliftTable(const RunContext& run, FILE* file, const CPile& pile, bool english) {
  const CPileDef* def = pile.GetDefPtr(run.model);
  // A null file or a pile without a definition writes nothing. The work is done by PileUplift, so
  // these lines are the same as in the book.
  if (file != nullptr && def != nullptr) PileUplift(run, file, pile, *def, english);
}

// Writes the whole book into the caller's file and leaves it open, so closing and showing it stays
// with the caller.
void WritePileReport(const RunContext& run, FILE* file, const CPile& pile, int index, bool english) {
  const CPileDef* def = pile.GetDefPtr(run.model);
  if (file == nullptr || def == nullptr) return;
  WriteHeaderBox(file, english ? "*                                qel-F Pile Information                          *"
                               : "*                                qel-F 桩信息                                    *");
  if (!english) WriteReportTimeCN(file);
  PileBasicInfo(run, file, pile, *def, index, english);
  PileBearing(run, file, pile, *def, english);
  PileUplift(run, file, pile, *def, english);
  // Uplift and horizontal checks follow the bearing table without headings of their own, as parts
  // of section 2; their order fixes the order in the book.
  PileHorizontal(run, file, pile, *def, english);
  WriteSectionHeading(file, english ? "3 Settlement Calculation" : "三、沉降计算");
  PileSettleLegend(run, file, english);
  PileSettleTable(run, file, pile, english);
  PileAppendix(run, file, english);
}

void CPileTxt::WriteReport(const RunContext& run, const CPile& pile) {
  // WriteReport is not virtual, so a call through a CPileTxt reference lands here even for a
  // CPileTxtUS object; the edition test is what leads it to the ACI report. There is no loop, as
  // the derived method goes straight to PileAciReportFile.
  if (run.edition == 2) return CPileTxtUS().WriteReport(run, pile);
  PileReportFile(run, pile, false);
}
void CPileTxtUS::WriteReport(const RunContext& run, const CPile& pile) { PileAciReportFile(run, pile, false); }
void CPileTxtUS::WriteSettleLegend(const RunContext& run, FILE* file) { PileAciSettleLegend(run, file); }
// The final true is jgjOnly, which keeps the columns in line with PileAciSettleLegend.
void CPileTxtUS::WriteSettleTable(const RunContext& run, FILE* file, const CPile& pile) { PileSettleTable(run, file, pile, false, true); }
void CPileTxtUS_EN::WriteReport(const RunContext& run, const CPile& pile) { PileAciReportFile(run, pile, true); }
// The edition is not looked at here; the English ACI report is reached through CPileTxtUS_EN.
void CPileTxt_EN::WriteReport(const RunContext& run, const CPile& pile) { PileReportFile(run, pile, true); }
void CPileTxt::WriteSettleLegend(const RunContext& run, FILE* file) { PileSettleLegend(run, file, false); }
// Legend and table both derive the form from the same parameters, so they fit together as long as
// these do not change between the two calls. WriteBearingTable expects the caller to have written
// the legend first.
void CPileTxt::WriteBearingLegend(const RunContext& run, FILE* file) { PileBearingLegend(file, PileBearingFormOf(run.para), false); }
void CPileTxt::WriteBearingTable(const RunContext& run, FILE* file, const CPile& pile) {
  PileBearingTable(run, file, pile, PileBearingFormOf(run.para), false);
}
void CPileTxt_EN::WriteBearingLegend(const RunContext& run, FILE* file) { PileBearingLegend(file, PileBearingFormOf(run.para), true); }
void CPileTxt_EN::WriteBearingTable(const RunContext& run, FILE* file, const CPile& pile) {
  PileBearingTable(run, file, pile, PileBearingFormOf(run.para), true);
}
void CPileTxt::WriteSettleTable(const RunContext& run, FILE* file, const CPile& pile) { PileSettleTable(run, file, pile, false); }
void CPileTxt_EN::WriteSettleLegend(const RunContext& run, FILE* file) { PileSettleLegend(run, file, true); }
void CPileTxt_EN::WriteSettleTable(const RunContext& run, FILE* file, const CPile& pile) { PileSettleTable(run, file, pile, true); }

void WritePileSettleSheet(const RunContext& run, const CPile& pile, bool english) {
  int index = -1;
  for (int i = 0; i < run.model.m_aPile.GetSize(); ++i)
    if (run.model.m_aPile[i] == &pile) index = i;
  CReportFile file;
  const CString number(ReportFormat("%d", index + 1).c_str());
  if (!file.Open(CString(english ? L"QEL-F Settlement (Pile" : L"QEL-F沉降(桩") + number + L").out")) return;
  WriteHeaderBox(file, english ? "*                              Result of Pile Settlement                         *"
                               : "*                              单桩沉降计算结果                                  *");
  std::fputc('\n', file);
  // Legend and table both follow istander here; the edition is not consulted, so the sheet has the
  // same layout for each edition.
  PileSettleLegend(run, file, english);
  PileSettleTable(run, file, pile, english);
  file.CloseAndShow();
}
