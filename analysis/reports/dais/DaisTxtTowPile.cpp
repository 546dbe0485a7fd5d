// Chinese calculation book of a two-pile cap under the Chinese codes: the cap as a beam on two piles.
#include <string>
#include <vector>

#include "model/RunContext.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/dais/DaisReportRows.h"
#include "reports/dais/DaisReportTxt.h"
#include "reports/dais/DaisTwoPileTables.h"
#include "model/CBaseModel.h"
#include "reports/MemberReportFile.h"
#include "reports/ReportClass.h"
#include "common/ReportText.h"

namespace {

// Builds the plain-text calculation book of a two-pile cap under the Chinese codes. Legend methods
// write framed boxes through the DaisTpBox helpers, while the beam, rebar and shear tables go to
// shared writers that take their wording from kDaisTpTexts. WriteReport picks the edition, then
// passes WriteReportBody as a callback to the file writer; the body fixes the chapter order and
// puts each legend ahead of the table it explains. Legends that depend on the design query
// DaisTwoPileBeamOf themselves, so these methods hand no results to one another.
void DaisTpBox(FILE* f, std::initializer_list<std::string_view> lines) {
  WriteReportLine(f, BoxBorder());
  for (std::string_view l : lines) WriteReportLine(f, BoxLine(l));
  WriteReportLine(f, BoxBorder());
}
// Takes line lists assembled at run time. A braced list of literals binds to the overload above,
// because C++ ranks a conversion to std::initializer_list ahead of one to std::vector. Both draw
// the same frame, so a change to one belongs in the other.
void DaisTpBox(FILE* f, const std::vector<std::string>& lines) {
  WriteReportLine(f, BoxBorder());
  for (const std::string& l : lines) WriteReportLine(f, BoxLine(l));
  WriteReportLine(f, BoxBorder());
}
std::string DaisTpF(const char* format, double v) { return ReportFormat(format, v); }

// Filled by position, so the order must follow the members of DaisTwoPileTexts. The last two
// strings are printf-style formats with two %.0f conversions each, area first and spacing second;
// a reworded text has to keep both in that order.
const DaisTwoPileTexts kDaisTpTexts = {"截面号", 6, 8, 8, "验算结果", "满足", "不满足", "桩都在一体化的柱、墙范围内，不验算剪切。",
                                       "采用“纵筋+箍筋”的配筋方式，柱边缘两侧断面分别计算，取大后通长配筋:",
                                       "采用“纵筋+水平/竖向分布筋”的配筋方式，柱边缘两侧断面分别计算，取大后通长配筋:",
                                       "Asv=%.0f mm*mm (按间距s=%.0fmm计算)", "Ash=%.0f mm*mm (按间距s=%.0fmm计算)"};

}  // namespace

void CDaisTxtTowPile::WriteBendShearLegend(const RunContext& run, FILE* f, const CDais& cap) {
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(run, cap);
  DaisTpBox(f, {"依据规范：建筑桩基技术规范(JGJ94-2008)第5.9.1条，第5.9.7条，第5.9.14条", "          混凝土结构设计规范(GB50010-2010)第6.2.10条",
                "          混凝土结构设计规范(GB50010-2010)第6.3.1、6.3.4条", "          混凝土结构设计规范(GB50010-2010)附录G",
                "依据桩基规范第5.9.14条和混凝土规范附录G，受剪验算考虑剪跨比λ(1.5<=λ<=3.0)",
                "依据混凝土结构设计规范11.1.6条规定，地震组合下正截面受弯承载力除以0.75",
                "依据混凝土结构设计规范11.1.6条规定，地震组合下斜截面受剪承载力除以0.85",
                "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整",
                "采用“纵筋+箍筋”配筋方式时，按一般受弯构件计算，最小配筋率按普通梁执行",
                "采用“纵筋+分布筋”配筋方式时，按深受弯构件计算，最小配筋率按深梁执行"});
  // With method 2 the heading drops the L0/h>5 condition and the deep-member box below is left
  // out, since the ordinary formulas then apply at any span ratio. Interpolation between hw/b of 4
  // and 6 means that hw/b=5 gives 0.225*βc*fc*b*h0.
  DaisTpBox(f, {b.method == 2 ? "按一般受弯构件设计，计算公式如下" : "L0/h>5时按一般受弯构件设计，计算公式如下", "(1) 计算长度 L0=1.15*Ln",
                "(2) 受弯承载力", "    M <= α1*fc*b*x*(h0-x/2)+fy'*As'*(h0-as')", "    x=h0-sqrt[h0*h0-2.0*M/(α1*fc*b)]，x<=ζb*h0且x>=2as'",
                "    x>ζb*h0时取x=ζb*h0", "    x<2as'时按取x=2as'，按下式计算，M <= fy*As*(h0-as)", "(3) 受剪承载力",
                "    非地震组合 V<=1.75/(λ+1)*ft*b*h0 + fyv*Asv/s*h0", "    地震组合 V<=(1/γRE)*[(0.6*1.75/(λ+1)*ft*b*h0 + fyv*Asv/s*h0",
                "(4) 截面受剪限制条件", "    非地震组合 hw/b<=4时，V<=0.25*βc*fc*b*h0", "               hw/b>=6时，V<=0.2*βc*fc*b*h0",
                "               4<hw/b<6时，线性插值", "    地震组合 L0/h>2.5时，V<=(1/γRE)*0.20*βc*fc*b*h0",
                "             L0/h<=2.5时，V<=(1/γRE)*0.15*βc*fc*b*h0"});
  // The deep formulas meet the ordinary ones at L0/h=5, a useful test when editing either box:
  // αd=0.80+0.04*5=1.0, (L0/h-2)/3=1, (5-L0/h)/6=0, and the limits (10+5)/60=0.25 and (7+5)/60=0.2
  // match those above. With stirrups the fyh*Ash term is dropped.
  if (b.method != 2)
    DaisTpBox(f, {"L0/h<=5时按深受弯构件设计，计算公式如下", "(1) 计算长度 L0=1.15*Ln", "(2) 受弯承载力",
                  "    M <= fy*As*z，z = αd*(h0-0.5x)，αd = 0.80+0.04*L0/h", "    x<0.2h0时取x=0.2h0。h0=h-as，as=0.2h。L0<h时取z=0.6L0。",
                  "(3) 受剪承载力", "    非地震组合 V<=1.75/(λ+1)*ft*b*h0",
                  b.stirrups ? "                +(L0/h-2)/3*fyv*Asv/sh*h0" : "                +(L0/h-2)/3*fyv*Asv/sh*h0+(5-L0/h)/6*fyh*Ash/sv*h0",
                  "    地震组合 V<=(1/γRE)*[(0.6*1.75/(λ+1)*ft*b*h0",
                  b.stirrups ? "                +(L0/h-2)/3*fyv*Asv/sh*h0)]" : "                +(L0/h-2)/3*fyv*Asv/sh*h0)+(5-L0/h)/6*fyh*Ash/sv*h0]",
                  "(4) 截面受剪限制条件", "    非地震组合 hw/b<=4时，V<=1/60*(10+L0/h)*βc*fc*b*h0",
                  "               hw/b>=6时，V<=1/60*(7+L0/h)*βc*fc*b*h0", "               4<hw/b<6时，线性插值",
                  "    地震组合 L0/h>2.5时，V<=(1/γRE)*0.20*βc*fc*b*h0", "             L0/h<=2.5时，V<=(1/γRE)*0.15*βc*fc*b*h0"});
  std::vector<std::string> sym = {"以下输出两桩承台的正截面受弯承载力和斜截面受剪承载力计算结果",
                                  b.stirrups ? "采用“纵筋+箍筋”的配筋方式" : "采用“纵筋+水平/竖向分布筋”的配筋方式", "计算断面取在柱边缘两侧",
                                  "Ln:     净跨(mm)", "L0:     计算跨度(mm)，取1.15*Ln", "θ:      正截面法向与局部坐标系x轴的夹角(度)",
                                  "b:      承台梁计算宽度(mm)", "h0:     承台梁有效高度(mm)"};
  // Asv names the stirrup area in one layout and the vertical distribution bars in the other, so
  // the spacing rows here and the area rows further down must switch on the same flag.
  if (b.stirrups) {
    sym.push_back("s:      承台梁箍筋间距(mm)");
  } else {
    sym.push_back("sh:     承台梁水平分布筋间距(mm)");
    sym.push_back("sv:     承台梁竖向分布筋间距(mm)");
  }
  for (const char* l : {"M:      正弯矩设计值(kN*m)", "V:      剪力设计值(kN)", "CombM:  正弯矩控制组合组合号", "CombV   剪力控制组合号",
                        "As:     底筋面积(mm*mm)"})
    sym.push_back(l);
  if (b.stirrups) {
    sym.push_back("Asv:    箍筋面积(mm*mm)");
  } else {
    sym.push_back("Ash:    水平分布筋面积(mm*mm)");
    sym.push_back("Asv:    竖向分布筋面积(mm*mm)");
  }
  // A printed 0.0 marks design under uniform load and is not a ratio to put into 1.75/(λ+1);
  // WriteShearLegend gives the formula for that case.
  sym.push_back("λ:     计算剪跨比，按均布荷载设计时输出0.0");
  DaisTpBox(f, sym);
  std::fputc('\n', f);
}

void CDaisTxtTowPile::WriteBeamTables(const RunContext& run, FILE* f, const CDais& cap) { WriteDaisTwoPileBeamTables(run, f, cap, kDaisTpTexts); }

void CDaisTxtTowPile::WriteFinalRebarLegend(const RunContext& run, FILE* f, const CDais& cap) {
  std::vector<std::string> l = {"以下输出计算配筋与构造配筋取大的结果", "柱边缘两侧断面分别计算，取大后通长配筋", "Ascal:  计算底筋面积(mm*mm)",
                                "Rsmin:  最小配筋率 (%)", "b:      截面宽度(mm)", "h:      截面高度(mm)",
                                "Asmin:  最小底筋面积(mm*mm) Asmin=Rsmin * b * h", "As:     底筋面积(mm*mm)，Ascal与Asmin相比取大",
                                "Rs:     配筋率 Rs=As/(b*h) (%)"};
  // The minimum web steel is taken per spacing. By the printed formula, a ratio of 0.15% with
  // b=800 and s=200 gives 0.0015*800*200=240 mm*mm, and a smaller calculated area is raised to it.
  if (DaisTwoPileBeamOf(run, cap).stirrups) {
    for (const char* t : {"Asvcal: 计算箍筋面积(mm*mm)", "Rsvmin: 最小配箍率 (%)",
                          "Asvmin: 最小箍筋面积(mm*mm)  Asvmin = Rsvmin*b*s  b为截面宽度 s为实际箍筋间距",
                          "Asv:    箍筋面积(mm*mm) Asvcal与Asvmin相比取大"})
      l.push_back(t);
  } else {
    for (const char* t : {"Ashcal: 计算水平分布筋面积(mm*mm)", "Asvcal: 计算竖向分布筋面积(mm*mm)", "Rshmin: 水平分布筋的最小配筋率 (%)",
                          "Rsvmin: 竖向分布筋的最小配筋率 (%)", "Ashmin: 最小水平分布筋面积(mm*mm)  Ashmin = Rshmin*b*s  b为截面宽度 s为间距",
                          "Asvmin: 最小竖向分布筋面积(mm*mm)  Asvmin = Rsvmin*b*s  b为截面宽度 s为间距",
                          "Ash:    水平分布筋面积(mm*mm) Ashcal与Ashmin相比取大", "Asv:    竖向分布筋面积(mm*mm) Asvcal与Asvmin相比取大"})
      l.push_back(t);
  }
  DaisTpBox(f, l);
  std::fputc('\n', f);
}

void CDaisTxtTowPile::WriteFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap) {
  WriteDaisTwoPileRebarTables(run, f, cap, kDaisTpTexts);
}

// TpForces in the EC2 and ACI books also calls this, together with WriteMomentTable, for its
// Chinese text, so an edit to either shows up in those books too.
void CDaisTxtTowPile::WriteMomentLegend(FILE* f) {
  DaisTpBox(f, {"以下输出两桩承台各基本组合的内力设计值", "M:     正弯矩设计值(kN*m)，用于计算纵向钢筋面积As", "Q:     剪力设计值(kN)，用于计算箍筋面积Asv"});
  std::fputc('\n', f);
}

void CDaisTxtTowPile::WriteMomentTable(const RunContext& run, FILE* f, const CDais& cap) {
  // The spacing is typed by hand to match the rows below: a first column of 6, then two
  // right-aligned columns of 10. Changing a pad width there means changing this text.
  WriteReportLine(f, "组合号         M         V");
  for (const DaisTwoPileForceRow& r : DaisTwoPileForceRows(run, cap))
    WriteReportLine(f, PadRight(ReportFormat("(%2d)", r.comb + 1), 6) + PadLeft(DaisTpF("%.1f", r.M), 10) + PadLeft(DaisTpF("%.1f", r.V), 10));
  std::fputc('\n', f);
}

void CDaisTxtTowPile::WriteNoPunchNote(FILE* f) {
  DaisTpBox(f, {"依据桩基规5.9.7，两桩承台不验算冲切"});
  std::fputc('\n', f);
}

void CDaisTxtTowPile::WriteShearLegend(const RunContext& run, FILE* f, const CDais& cap) {
  const DaisTwoPileBeam b = DaisTwoPileBeamOf(run, cap);
  // Form 0 holds λ between 1.5 and 3.0. A distance a=900 with h0=1000 gives 0.9, which the limit
  // lifts to 1.5; the concrete factor is then 1.75/2.5=0.7, the same as in the uniform-load
  // formula.
  if (b.shearForm == 0) {
    DaisTpBox(f, {"两桩承台受剪承载力，按建筑桩基技术规范(JGJ94-2008)第5.9.14条验算:", "V <= 1.75 / (λ+1) * ft * b * h0 + fy * Asv / s * h0",
                  "λ:  计算剪跨比，λ=a/h0，a为柱边至桩边的水平距离，1.5 <= λ <= 3.0", "     按均布荷载设计时，λ输出0.0，计算公式为：",
                  "V <= 0.7 * ft * b * h0 + fy * Asv / s * h0", "ft:     混凝土轴心抗拉强度设计值(MPa)", "b:      截面宽度(mm)",
                  "h0:     有效高度(mm)", "fy:     箍筋抗拉强度设计值(MPa)", "Asv:    箍筋面积(mm*mm)", "s:      箍筋间距(mm)"});
  } else {
    std::vector<std::string> l = {"两桩承台受剪承载力，按混凝土结构设计规范(GB50010-2010)附录G验算:",
                                  "V <= 1.75/(λ+1)*ft*b*h0+(L0/h-2)/3*fyv*Asv/sh*h0+(5-L0/h)/6*fyh*Ash/sv*h0",
                                  "λ:  计算剪跨比，λ=a/h0，a为柱边至桩边的水平距离", "     (0.42L0/h-0.58) <= λ <= (0.92L0/h-1.58)",
                                  "     按均布荷载设计时，λ输出0.0，计算公式为：",
                                  "V <= 0.7*(8-L0/h)/3*ft*b*h0+(L0/h-2)/3*fyv*Asv/sh*h0+(5-L0/h)/6*fyh*Ash/sv*h0",
                                  "ft:     混凝土轴心抗拉强度设计值(MPa)", "b:      截面宽度(mm)", "h0:     有效高度(mm)"};
    // The appendix G formula is shared and the symbol rows alone depend on the layout. Form 1
    // describes stirrups and states Ash as 0.0, which removes the last term; other non-zero forms
    // describe distribution bars.
    if (b.shearForm == 1)
      for (const char* t : {"fyv:    箍筋抗拉强度设计值(MPa)", "Asv:    箍筋面积(mm*mm)", "sh:     箍筋间距(mm)", "fyv:    水平分布筋抗拉强度设计值(MPa)",
                            "Ash:    水平分布筋面积(mm*mm)，选择按“纵筋+箍筋”方式配筋时取0.0", "sv:     水平分布筋间距(mm)"})
        l.push_back(t);
    else
      for (const char* t : {"fyv:    竖向分布筋抗拉强度设计值(MPa)", "Asv:    竖向分布筋面积(mm*mm)", "sh:     竖向分布筋间距(mm)",
                            "fyv:    水平分布筋抗拉强度设计值(MPa)", "Ash:    水平分布筋面积(mm*mm)", "sv:     水平分布筋间距(mm)"})
        l.push_back(t);
    l.push_back("注:     分布筋强度等级即“一、基本信息”中的“箍筋强度等级”");
    DaisTpBox(f, l);
  }
  std::fputc('\n', f);
}

void CDaisTxtTowPile::WriteShearTable(const RunContext& run, FILE* f, const CDais& cap) {
  WriteDaisTwoPileShearTable(run, f, cap, kDaisTpTexts);
}

// Headings written here start at chapter two, after WriteBasicInfo. Within this body allCaps
// matters to WriteCheckChapters alone. The English body repeats the same sequence, so a chapter
// added or moved has to change in both.
void CDaisTxtTowPile::WriteReportBody(const RunContext& run, FILE* f, CDais& cap, bool allCaps) {
  WriteBasicInfo(run, f, cap);
  WriteSectionHeading(f, "二、荷载信息");
  WriteLoadLegend(f);
  WriteLoadTable(run, f, cap);
  WriteFsbLoadTable(run, f, cap);
  WriteSectionHeading(f, "三、正截面受弯计算和斜截面受剪计算");
  WriteBendShearLegend(run, f, cap);
  WriteBeamTables(run, f, cap);
  WriteFinalRebarLegend(run, f, cap);
  WriteFinalRebarTable(run, f, cap);
  WriteMomentLegend(f);
  WriteMomentTable(run, f, cap);
  WriteSectionHeading(f, "四、冲切验算");
  WriteNoPunchNote(f);
  WriteSectionHeading(f, "五、受剪验算");
  WriteShearLegend(run, f, cap);
  WriteShearTable(run, f, cap);
  WriteCheckChapters(run, f, cap, allCaps);
}

// Editions 1 and 2 return through the EU and US classes before a number or file name is formed
// here; other values fall through to the Chinese codes.
void CDaisTxtTowPile::WriteReport(const RunContext& run, CDais& cap) {
  if (run.edition == 1) return CDaisTxtTowPileEU().WriteReport(run, cap);
  if (run.edition == 2) return CDaisTxtTowPileUS().WriteReport(run, cap);
  const int number = ReportListIndex(run.model.m_aDais, &cap, cap.m_nIndex) + 1;
  WriteMemberReportFile(run.model, L"QEL-F承台%d.out", number, false, 0, ReportTitleLine("qel-F 承台信息"),
                        [&](FILE* f) { WriteReportBody(run, f, cap, false); }, "附、荷载组合表");
}
