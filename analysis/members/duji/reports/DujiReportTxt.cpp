#include "members/duji/reports/DujiReportTxt.h"

#include <algorithm>
#include <memory>
#include <string>

#include "members/diliang/CDijiCap.h"
#include "io/CCalPara.h"
#include "members/duji/CDuji.h"
#include "fea/CFeaPlate.h"
#include "members/pile/CSoilModel.h"
#include "members/pile/CjBuilders.h"
#include "members/pile/CjModel.h"
#include "members/pile/MemberSettle.h"
#include "model/CBaseModel.h"
#include "model/PlanQueries.h"
#include "model/CLoadComb.h"
#include "model/CurCalPara.h"
#include "reports/ReportProgress.h"
#include "reports/ReportText.h"

namespace {

constexpr double kDujiTxtMaxRatio = 0.04;

std::string DujiTxtNum(double v, int width) { return PadLeft(ReportFormat("%.1f", v), width); }

void DujiSectRows(FILE* f, const CDujiSect& s, bool en) {
  WriteReportLine(f, ReportFormat("%-6s%8s%8s%8s%8s%10s%8s%10s%9s%10s%9s", en ? "STEP" : "台阶", en ? "Direct" : "方向",
                                  "b", "b0", "h0", "M", "Comb", "As'", "Rs'(%)", "As,min", "Rs,min(%)"));
  for (int d = 0; d < 2; ++d) {
    const int n = d == 0 ? s.m_nSecX : s.m_nSecY;
    const DujiBendRec* recs = d == 0 ? s.m_BendX : s.m_BendY;
    for (int i = 0; i < n && i < kDujiMaxBendSects; ++i) {
      const DujiBendRec& r = recs[i];
      const double area = 1000.0 * r.fH0;  // per metre of b0
      const std::string step = r.nStep < 0 ? (en ? "Plate" : "板元") : ReportFormat("%d", r.nStep + 1);
      std::string dir = d == 0 ? "X" : "Y";
      if (r.nTop == 1) dir += en ? "(Top)" : "(顶)";
      WriteReportLine(f, PadRight(step, 6) + PadLeft(dir, 8) + DujiTxtNum(r.fB, 8) + DujiTxtNum(r.fB0, 8) +
                             DujiTxtNum(r.fH0, 8) + DujiTxtNum(r.fM, 10) +
                             PadLeft(ReportFormat("(%3d)", r.nComb + 1), 8) + DujiTxtNum(r.fAs, 10) +
                             PadLeft(ReportFormat("%.3f", area > 0 ? r.fAs / area * 100.0 : 0.0), 9) +
                             DujiTxtNum(r.fAsMin, 10) +
                             PadLeft(ReportFormat("%.3f", area > 0 ? r.fAsMin / area * 100.0 : 0.0), 9));
    }
  }
  std::fputc('\n', f);
}

void DujiBarRows(FILE* f, const CDuji& footing, bool en) {
  const CDujiSect* s = footing.m_pSect;
  WriteReportLine(f, PadRight(en ? "Direction" : "配筋方向", 10) + PadLeft(en ? "Section" : "控制截面", 10) +
                         PadLeft("As", 10) + PadLeft("Rs(%)", 10) + PadLeft("Rs1(%)", 10) + PadLeft("Rs1>Rs,max", 15));
  if (s == nullptr) {
    std::fputc('\n', f);
    return;
  }
  struct Bar {
    const char* name;
    int sect;
    float as, rs, rs1;
  };
  const Bar bars[] = {{en ? "X" : "X向", s->GetWorstSecMx(), s->m_fAsx, s->m_fRsx, s->GetRsxAtWorstSec()},
                      {en ? "Y" : "Y向", s->GetWorstSecMy(), s->m_fAsy, s->m_fRsy, s->GetRsyAtWorstSec()}};
  for (const Bar& b : bars)
    WriteReportLine(f, PadRight(b.name, 10) + PadLeft(b.sect >= 0 ? ReportFormat("No.%d", b.sect + 1) : std::string("--"), 10) + DujiTxtNum(b.as, 10) +
                           PadLeft(ReportFormat("%.4f", b.rs * 100.0), 10) +
                           PadLeft(ReportFormat("%.4f", b.rs1 * 100.0), 10) +
                           PadLeft(static_cast<double>(b.rs1) > kDujiTxtMaxRatio ? "YES" : "NO", 15));
  std::fputc('\n', f);
}

void DujiMomentRows(FILE* f, const CDuji& footing, bool en) {
  WriteReportLine(f, en ? "Comb       Mx(+)     My(+)" : "组合号     Mx(+)     My(+)");
  const CArray<int, int>& combs = g_CombKindLists.BasicCombs;
  for (int k = 0; k < combs.GetSize(); ++k) {
    const CDujiResult* r = footing.GetResult(combs[k], 1);
    if (r == nullptr) continue;
    WriteReportLine(f, PadRight(ReportFormat("(%2d)", combs[k] + 1), 6) + DujiTxtNum(r->m_fMxMax, 10) +
                           DujiTxtNum(r->m_fMyMax, 10));
  }
  std::fputc('\n', f);
}

const char* DujiVerdict(bool ok, bool en) { return ok ? (en ? "OK" : "满足") : (en ? "Not OK" : "不满足"); }

bool DujiShanghaiBearing() {
  const int method = CurCalPara().istander;
  return method == 2 || method == 3;
}

void DujiBearingRows(FILE* f, const CDuji& footing, bool en) {
  WriteReportLine(f, std::string(en ? "Comb  " : "组合号") + "    Pk,avg    Pk,max    Pk,min" +
                         (DujiShanghaiBearing() ? "    fd(fd*ξa)" : "    fa(fa*ξa)") + "       AVG       MAX        A0/A(%)");
  const double fa = footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->fa : 0.0;
  const double faE = footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->faE : 0.0;
  const double allowed = CurCalPara().pullarea;
  for (int seismic = 0; seismic < 2; ++seismic) {
    const CArray<int, int>& list = seismic ? g_CombKindLists.StandSeismicCombs : g_CombKindLists.StandNonSeismicCombs;
    const double cap = seismic ? faE : fa;
    for (int k = 0; k < list.GetSize(); ++k) {
      CReportProgress::Step();
      const CDujiResult* r = footing.GetResult(list[k], 1);
      if (r == nullptr) continue;
      char zero[64];
      WriteReportLine(f, PadLeft(ReportFormat(seismic ? "E(%3d)" : "(%3d)", list[k] + 1), 6) + DujiTxtNum(r->m_fPavg, 10) +
                             DujiTxtNum(r->m_fPmax, 10) + DujiTxtNum(r->m_fPmin, 10) + DujiTxtNum(cap, 13) +
                             PadLeft(DujiVerdict(cap >= r->m_fPavg, en), 10) +
                             PadLeft(DujiVerdict(1.2 * cap >= r->m_fPmax, en), 10) +
                             PadLeft(DujiZeroShareCell(r->m_fZeroArea, allowed, zero, sizeof zero), 15));
    }
  }
  std::fputc('\n', f);
}

// Layer table of the footing centre with a settlement model and point of its own; the shared ones
// come back afterwards and m_dSettle is not touched.
void DujiSettleDetail(const CDuji& footing, CSettleDetail& d) {
  cjModel* const model = g_pCjModel;
  cjDispPoint* const point = g_pCjDispPoint;
  g_pCjModel = nullptr;
  g_pCjDispPoint = nullptr;
  {
    CjScope scope(BuildCjModel, false, true);
    double lc = 0.0, bc = 0.0;
    OutlineSides(footing.m_poly, footing.m_dAng, lc, bc);
    d.dDz = LayerThickByWidth(bc * 0.001);
    const double sum =
        RunSettlePoint(footing.m_pt.x * 0.001, footing.m_pt.y * 0.001, footing.m_dBotElev, 1, d.dDz, bc * 0.001);
    const cjDispPoint& pt = *g_pCjDispPoint;
    d.nLayer = std::clamp(pt.m_nLayer, 0, CSettleDetail::kMaxLayers);
    std::copy_n(pt.m_aEs, d.nLayer, d.aEs);
    std::copy_n(pt.m_aH, d.nLayer, d.aH);
    std::copy_n(pt.m_aSigmaZ, d.nLayer, d.aSigmaZ);
    std::copy_n(pt.m_aSigmaC, d.nLayer, d.aSigmaC);
    std::copy_n(pt.m_aDs, d.nLayer, d.aDs);
    d.dEsEq = pt.m_dEsEq;
    d.dDepth = pt.m_dDepth;
    d.dSumS = sum;
    d.dCoef = ShallowSettleCoef(pt.m_dEsEq, footing.m_dP0, footing.m_pDijiCap != nullptr ? footing.m_pDijiCap->fk : 0.0);
    d.dSettle = d.dCoef * sum;
  }
  g_pCjModel = model;
  g_pCjDispPoint = point;
}

void DujiSettleRows(FILE* f, const CDuji& footing, bool en) {
  if (WriteNoSoilDataLine(nullptr) == 0) {
    WriteReportLine(f, en ? "No geological data, do not calculate the settlement!" : "未输入地质资料，不计算沉降!");
    std::fputc('\n', f);
    return;
  }
  auto d = std::make_unique<CSettleDetail>();
  DujiSettleDetail(footing, *d);
  const double area = footing.m_poly.Area() * 1e-6;
  const CDujiResult* quasi = g_nQuasiComb >= 0 ? footing.GetResult(g_nQuasiComb, 1) : nullptr;
  const double total = quasi != nullptr ? area * quasi->m_fPavg : 0.0;
  const auto item = [f, en](const char* label, const char* labelEn, const std::string& value) {
    WriteReportLine(f, PadRight(en ? labelEn : label, en ? 40 : 30) + value);
  };
  item("总荷载(kN)", "Total load (kN)", ReportFormat("∑(F+G)=%.1f", total));
  item("基础底面积(m*m)", "Base area (m*m)", ReportFormat("AREA=%.2f", area));
  item("基底上土自重压力(kPa)", "Soil dead load pressure (kPa)",
       ReportFormat("Pc=%.1f", CalcuSoilOverburden(footing.m_dBotElev, &footing.m_pt)));
  item("基底平均附加压力(kPa)", "Base additional pressure (kPa)", ReportFormat("P0=%.1f", footing.m_dP0));
  item("沉降经验系数", "Settlement experience coefficient", ReportFormat("ψ=%.3f", d->dCoef));
  item("计算土层厚度(m)", "Thickness of the soil layer (m)", ReportFormat("ΔZ=%.1f", d->dDz));
  std::fputc('\n', f);
  WriteReportLine(f, en ? "Layer No.   Es(MPa)        Thickness(m)   Stress(kPa)    Compression(mm)"
                        : "压缩层序号  压缩模量(MPa)  土层厚度(m)    附加应力(kPa)  压缩量(mm)");
  for (int i = 0; i < d->nLayer; ++i)
    WriteReportLine(f, PadRight(ReportFormat("(%d)", i + 1), 12) + PadRight(ReportFormat("%.2f", d->aEs[i]), 15) +
                           PadRight(ReportFormat("%.2f", d->aH[i]), 15) + PadRight(ReportFormat("%.1f", d->aSigmaZ[i]), 15) +
                           ReportFormat("%.4f", d->aDs[i]));
  WriteReportLine(f, std::string(12, ' ') + PadRight(ReportFormat("E'=%.2f", d->dEsEq), 15) +
                         PadRight(ReportFormat("Zn=%.2f", d->dDepth), 30) + ReportFormat("∑s=%.4f", d->dSumS));
  WriteReportLine(f, std::string(57, ' ') + ReportFormat("s=%.4f", d->dSettle));
  std::fputc('\n', f);
}

}  // namespace

const char* DujiZeroShareCell(double share, double allowed, char* buffer, int size) {
  const std::string s = share > allowed ? ReportFormat("%.1f(>%.0f)", share * 100.0, allowed * 100.0)
                                        : ReportFormat("%.1f", share * 100.0);
  std::snprintf(buffer, static_cast<size_t>(size), "%s", s.c_str());
  return buffer;
}

void WriteDujiSectLegend(FILE* f) {
  WriteLegendBox(f, {"依据规范: 建筑地基基础设计规范(GB50007-2011)第8.2.7、8.2.12条", "          混凝土结构设计规范(GB50010-2010)第6.2.10条",
                     "STEP:     台阶号", "Direct:   配筋方向", "b:        计算截面的宽度(mm)", "b0:       配筋计算宽度(mm)",
                     "h0:       截面有效高度(mm)", "M:        弯矩设计值(kN-m)", "Comb:     弯矩设计值对应的基本组合号",
                     "As':      每延米计算配筋量(mm*mm)", "Rs':      计算配筋率", "As,min:   每延米最小配筋量(mm*mm)",
                     "Rs,min:   最小配筋率"});
}

void WriteDujiSectLegend_EN(FILE* f) {
  WriteLegendBox(f, {"Code: GB50007-2011 8.2.7, 8.2.12; GB50010-2010 6.2.10", "STEP:     Step number",
                     "Direct:   Direction of the bars", "b:        Width of the section (mm)",
                     "b0:       Width of the reinforcement (mm)", "h0:       Effective depth (mm)",
                     "M:        Design moment (kN-m)", "Comb:     Basic combination of the design moment",
                     "As':      Calculated reinforcement per metre (mm*mm)", "Rs':      Calculated reinforcement ratio",
                     "As,min:   Minimum reinforcement per metre (mm*mm)", "Rs,min:   Minimum reinforcement ratio"});
}

void WriteDujiSectTable(FILE* f, const CDuji& footing) {
  if (f != nullptr && footing.m_pSect != nullptr) DujiSectRows(f, *footing.m_pSect, false);
}
void WriteDujiSectTable_EN(FILE* f, const CDuji& footing) {
  if (f != nullptr && footing.m_pSect != nullptr) DujiSectRows(f, *footing.m_pSect, true);
}

void WriteDujiBarLegend(FILE* f) {
  WriteLegendBox(f, {"以下输出独立基础底板的控制配筋", "As:       每延米配筋量(mm*mm)", "Rs:       配筋率",
                     "Rs1:      按最小截面计算的配筋率", "Rs,max:   最大配筋率，取4%"});
}
void WriteDujiBarLegend_EN(FILE* f) {
  WriteLegendBox(f, {"Governing bottom reinforcement of the footing", "As:       Reinforcement per metre (mm*mm)",
                     "Rs:       Reinforcement ratio", "Rs1:      Reinforcement ratio of the smallest section",
                     "Rs,max:   Maximum reinforcement ratio is 4%"});
}
void WriteDujiBarTable(FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiBarRows(f, footing, false);
}
void WriteDujiBarTable_EN(FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiBarRows(f, footing, true);
}

void WriteDujiMomentLegend(FILE* f) {
  WriteLegendBox(f, {"以下输出独立基础各基本组合下的弯矩(只输出正弯矩，局部坐标系)", "Mx(+):    绕y轴的弯矩设计值(kN-m/m)",
                     "My(+):    绕x轴的弯矩设计值(kN-m/m)"});
}
void WriteDujiMomentLegend_EN(FILE* f) {
  WriteLegendBox(f, {"Footing moments of the basic combinations (positive only, local axes)",
                     "Mx(+):    Design moment about the y axis (kN-m/m)", "My(+):    Design moment about the x axis (kN-m/m)"});
}
void WriteDujiMomentTable(FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiMomentRows(f, footing, false);
}
void WriteDujiMomentTable_EN(FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiMomentRows(f, footing, true);
}

void WriteDujiBearingLegend(FILE* f) {
  const bool sh = DujiShanghaiBearing();
  WriteLegendBox(f, {sh ? "依据规范: 上海市工程建设规范地基基础设计规范(DGJ08-11-2010)" : "依据规范: 建筑地基基础设计规范(GB50007-2011)第5.2.1条",
                     "以下输出荷载效应标准组合的基底压力(kPa)", "pk,avg:   基底平均压力(kPa)", "pk,max:   基底最大压力(kPa)",
                     "pk,min:   基底最小压力(kPa)", sh ? "fd:       地基承载力设计值(kPa)" : "fa:       修正后的地基承载力特征值(kPa)",
                     sh ? "fdE:      调整后的地基抗震承载力(kPa)" : "faE:      调整后的地基抗震承载力(kPa)",
                     "AVG:      平均压力验算", "MAX:      最大压力验算", "A0/A:     基底零应力区面积百分比(%)", "E:        地震组合标记"});
}
void WriteDujiBearingLegend_EN(FILE* f) {
  const bool sh = DujiShanghaiBearing();
  WriteLegendBox(f, {sh ? "Code: DGJ08-11-2010" : "Code: GB50007-2011 5.2.1",
                     "Base pressure of the standard combinations (kPa)", "pk,avg:   Average base pressure (kPa)",
                     "pk,max:   Maximum base pressure (kPa)", "pk,min:   Minimum base pressure (kPa)",
                     sh ? "fd:       Design bearing capacity (kPa)" : "fa:       Modified bearing capacity (kPa)",
                     sh ? "fdE:      Seismic bearing capacity (kPa)" : "faE:      Seismic bearing capacity (kPa)",
                     "AVG:      Average base pressure check", "MAX:      Maximum base pressure check",
                     "A0/A:     Share of the zero-pressure area (%)", "E:        Seismic combination mark"});
}
void WriteDujiBearingSection(FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiBearingRows(f, footing, false);
}
void WriteDujiBearingSection_EN(FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiBearingRows(f, footing, true);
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
void WriteDujiSettleSection(FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiSettleRows(f, footing, false);
}
void WriteDujiSettleSection_EN(FILE* f, const CDuji& footing) {
  if (f != nullptr) DujiSettleRows(f, footing, true);
}
