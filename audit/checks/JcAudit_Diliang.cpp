#include "checks/JcAudit_Diliang.h"

#include "checks/AuditCheckSupport.h"
#include "checks/JCCodeNames.h"
#include "hostapi/VezaHost.h"
#include "members/JCDijiCap.h"
#include "members/JCDiliang.h"
#include "members/JCDiliangDef.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDiliangResult.h"

#include <map>

using namespace auditcheck;

namespace {

constexpr int kBeamMember = 3;
// Row marks of the beam tables.
constexpr unsigned kShearRow = 1u << 1;
constexpr unsigned kCompressRow = 1u << 2;

double TopArea(const DiliangBars& bars) { return bars.barTopIn.Area() + bars.barTopOut.Area(); }

// GB 50010-2010 9.2.9: stirrup spacing limit by the beam height.
double MaxStirrupSpacing(double h) {
  if (h < 300.001) return 200.0;
  if (h < 500.001) return 300.0;
  if (h < 800.001) return 350.0;
  return 400.0;
}

}  // namespace

void JcAudit_Diliang::RunAll() {
  OpenKindStage(200);
  QProcessUI_SetProcessBar(0, 9, 1);
  QProcessUI_SetPos(0);
  const int codes[] = {202, 203, 204, 206, 207, 208, 209, 210};
  const int positions[] = {1, 2, 3, 4, 6, 7, 8, 9};
  for (int k = 0; k < 8; ++k) {
    RunCheck(codes[k]);
    QProcessUI_SetPos(positions[k]);
  }
  UpdateAuditElapsedTime();
}

void JcAudit_Diliang::RunCheck(int checkCode) {
  BeginCheck(checkCode);
  JcAuditContext* ctx = JcAuditContext::Current();
  if (!ctx || !ctx->Settings().IsCheckOn(checkCode)) return;
  static const std::map<int, PerBeam> routines = {
      {202, &JcAudit_Diliang::Reinforcement}, {203, &JcAudit_Diliang::Section},
      {204, &JcAudit_Diliang::Concrete},      {206, &JcAudit_Diliang::SoilBearing},
      {207, &JcAudit_Diliang::Bending},       {208, &JcAudit_Diliang::Shear},
      {209, &JcAudit_Diliang::Compression},   {210, &JcAudit_Diliang::Settlement}};
  auto it = routines.find(checkCode);
  if (it == routines.end()) return;
  // Without the construction drawings the steel checks are skipped, heading included.
  const bool drawings = checkCode == 202 || checkCode == 207;
  const int n = m_model ? static_cast<int>(m_model->m_DiliangArray.GetSize()) : 0;
  DriveMembers(*this, n, drawings, [&](int i) {
    if (m_model->m_DiliangArray[i]) (this->*it->second)(i);
  });
}

JCDiliangDef* JcAudit_Diliang::Def(int index) const {
  const int def = m_model->m_DiliangArray[index]->m_nDefIndex;
  if (def < 0 || def >= m_model->m_DiliangDefArray.GetSize()) return nullptr;
  return m_model->m_DiliangDefArray[def];
}

void JcAudit_Diliang::Reinforcement(int index) {
  JCDiliang& beam = *m_model->m_DiliangArray[index];
  const int number = beam.GetIndex() + 1;
  Progress("    正在校审第%d个地基梁配筋是否正确...", number);
  const JCDiliangDef* def = Def(index);
  if (!def || !CodeOn(6) || !CodeOn(4) || !OtherClausesOn) return;
  const JCCalPara* para = m_model->m_pCalPara;
  const double ft = ConcreteFt(para ? para->nBetonLevel3 : 20);
  const double fy = SteelFy(m_model, para ? para->nSteelLevel3 : 2);
  // GB 50010-2010 9.2.9 takes the stirrup's own fyv.
  const double fyv = SteelFy(m_model, para ? para->nGJLevel3 : 1);
  double rhoMin = 0.45 * ft / fy;
  if (rhoMin < 0.002) rhoMin = 0.002;
  const DiliangBars& bars = *beam.m_pResult->m_pBars;
  const double b = def->Getb(), h = def->Geth();
  auto member = [&] { SetItemMember(number, kBeamMember); };
  const bool flange = def->HaveFlange() != 0;
  const double flangeT = bars.barFlgT.Area(1000) * static_cast<double>(bars.nFlgT);
  const bool sized = b > 0.0 && h > 0.0 && bars.hoop.Interval() > 0.0;
  if (!sized) Log(FormatText(AuditSay("    第%d个地基梁截面宽度、高度或箍筋间距为0，不校审配筋率",
                                      "    foundation beam %d: section width, height or stirrup spacing 0, reinforcement ratio not audited"),
                             number));
  if (flange && sized) {
    SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 1, -1));
    if (def->Geth2() > 0.0) {
      CheckMinReal("翼缘板横向钢筋配筋率", flangeT / (def->Geth2() * 1000.0), 0.0015, 4, 4, -1);
      member();
    }
    SetCitation(*this, JCCode_GB50010_2010::getArticleName(8, 5, 2, -1));
    const double flangeArea = def->GetA() - h * b;
    if (flangeArea > 0.0) {
      CheckMinReal("翼缘板纵向钢筋配筋率", bars.barFlgL.Area() / flangeArea, 0.0015, 4, 4, -1);
      member();
    }
  }
  if (sized) {
    SetCitation(*this, JCCode_GB50010_2010::getArticleName(8, 5, 1, -1));
    CheckMinReal("梁左段底筋配筋率", bars.barBtmLeft.Area() / (b * h), rhoMin, 4, 4, -1);
    member();
    CheckMinReal("梁右段底筋配筋率", bars.barBtmRight.Area() / (b * h), rhoMin, 4, 4, -1);
    member();
    CheckMinReal("梁顶筋配筋率", TopArea(bars) / (b * h), rhoMin, 4, 4, -1);
    member();
    SetCitation(*this, JCCode_GB50010_2010::getArticleName(9, 2, 9, -1));
    CheckMinReal("梁箍筋最小配筋率", bars.hoop.AreaDense(-1) / (b * bars.hoop.Interval()), 0.24 * ft / fyv, 4, 4, -1);
    member();
  }
  if (flange) {
    SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 1, -1));
    CheckMinReal("翼缘板横向钢筋直径", bars.barFlgT.Dia(), 10.0, 1, 5, -1);
    member();
    CheckRangeReal("翼缘板横向钢筋间距", bars.barFlgT.Interval(), 100.0, 200.0, 1, 5, -1);
    member();
  }
  SetCitation(*this, JCCode_GB50010_2010::getArticleName(9, 2, 1, -1));
  const double dMin = h < 300.0 ? 8.0 : 10.0;
  const struct {
    const char* name;
    const kovMainBar* bar;
  } diameters[] = {{"梁左段底筋直径", &bars.barBtmLeft},
                   {"梁中段底筋直径", &bars.barBtmMid},
                   {"梁右段底筋直径", &bars.barBtmRight},
                   {"梁顶筋直径(入支座）", &bars.barTopIn}};
  for (const auto& d : diameters) {
    CheckMinReal(d.name, d.bar->DiaMin(), dMin, 4, 4, -1);
    member();
  }
  if (!bars.barTopOut.IsEmpty()) {
    CheckMinReal("梁顶筋直径(不入支座）", bars.barTopOut.DiaMin(), dMin, 4, 4, -1);
    member();
  }
  SetCitation(*this, JCCode_GB50010_2010::getArticleName(9, 2, 9, -1));
  CheckMinReal("箍筋直径", bars.hoop.Dia(), h > 800.0 ? 8.0 : 6.0, 4, 5, -1);
  member();
  CheckMaxReal("箍筋间距", bars.hoop.Interval(), MaxStirrupSpacing(h), 4, 5, -1);
  member();
}

void JcAudit_Diliang::Section(int index) {
  JCDiliang& beam = *m_model->m_DiliangArray[index];
  const int number = beam.GetIndex() + 1;
  Progress("    正在校审第%d个地基梁截面是否正确...", number);
  const JCDiliangDef* def = Def(index);
  if (!def || !CodeOn(6) || !OtherClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 3, 1, -1));
  const double L = beam.GetDiliangLen();
  CheckRangeReal("地基梁高", def->Geth(), L / 8.0, L / 4.0, 0, 5, -1);
  SetItemMember(number, kBeamMember);
  if (!def->HaveFlange()) return;
  const double h1 = def->Geth1(), h2 = def->Geth2();
  CheckMinReal("根部翼板厚度", h1, 200.0, 0, 4, -1);
  SetItemMember(number, kBeamMember);
  CheckMinReal("端部翼板厚度", h2, 200.0, 0, 4, -1);
  SetItemMember(number, kBeamMember);
  if (!(h1 > 250.0 || h2 > 250.0)) return;
  if (h1 != h2) {
    const double run = def->Getbb() / 2.0 - def->Getb() / 2.0;
    CheckMaxReal("顶面坡度", (h1 - h2) / run, 1.0 / 3.0, 3, 5, -1);
  } else {
    AddFailedItem("翼板厚度大于250mm时，未采用变厚度翼板", 5, -1, 2);
  }
  SetItemMember(number, kBeamMember);
}

void JcAudit_Diliang::Concrete(int index) {
  JCDiliang& beam = *m_model->m_DiliangArray[index];
  const int number = beam.GetIndex() + 1;
  Progress("    正在校审第%d个地基梁混凝土强度是否正确...", number);
  if (!CodeOn(6) || !OtherClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 3, 1, -1));
  CheckMinReal("混凝土强度等级", m_model->m_pCalPara ? m_model->m_pCalPara->nBetonLevel3 : 0, 20.0, 0, 4, -1);
  SetItemMember(number, kBeamMember);
}

void JcAudit_Diliang::SoilBearing(int index) {
  JCDiliang& beam = *m_model->m_DiliangArray[index];
  const int number = beam.GetIndex() + 1;
  Progress("    正在校审第%d个地基梁地基承载力是否正确...", number);
  const DiliangCapResult& s = *beam.m_pResult->m_pCap;
  jcaudit::BearingValues v;
  v.pkavg = s.dPkAvg, v.combAvg = s.nCombAvg, v.avg = s.strAvg;
  v.pkmax = s.dPkMax + s.dPkAdd, v.combMax = s.nCombMax, v.max = s.strMax;  // pkmax + RM
  v.pkavgE = s.dPkAvgE, v.combAvgE = s.nCombAvgE, v.avgE = s.strAvgE;
  v.pkmaxE = s.dPkMaxE + s.dPkAddE, v.combMaxE = s.nCombMaxE, v.maxE = s.strMaxE;
  v.fa = beam.m_pDijiCap->m_fa;
  v.faE = beam.m_pDijiCap->m_faE;
  CheckBearing(*this, v, m_model->m_pCalPara ? m_model->m_pCalPara->istander : 0, number, kBeamMember);
}

void JcAudit_Diliang::Bending(int index) {
  JCDiliang& beam = *m_model->m_DiliangArray[index];
  const int number = beam.GetIndex() + 1;
  Progress("    正在校审第%d个地基梁受弯是否正确...", number);
  const JCDiliangDef* def = Def(index);
  if (!def || !CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  const DiliangMomentResult& m = *beam.m_pResult->m_pMoment;
  const DiliangBars& bars = *beam.m_pResult->m_pBars;
  auto check = [&](const char* name, double provided, double required, int comb) {
    CheckMinReal(name, provided, required, 1, 2, comb + 1);
    SetItemMember(number, kBeamMember);
  };
  if (def->HaveFlange()) {
    SetCitation(*this, JCCode_GB50007_2011::getArticleName(jccode::Gbk(L"8.2.7和8.2.12")));
    check("翼缘板横向实配钢筋面积", bars.barFlgT.Area(1000) * static_cast<double>(bars.nFlgT), m.dAsFlgT, m.nCombFlgT);
    SetCitation(*this, JCCode_GB50010_2010::getArticleName(6, 2, 10, -1));
    check("翼缘板纵向实配钢筋面积", bars.barFlgL.Area(), m.dAsFlgL, m.nCombFlgL);
  }
  SetCitation(*this, JCCode_GB50010_2010::getArticleName(6, 2, 10, -1));
  const char* names[3] = {"梁左段底筋实配面积", "梁中段底筋实配面积", "梁右段底筋实配面积"};
  const kovMainBar* parts[3] = {&bars.barBtmLeft, &bars.barBtmMid, &bars.barBtmRight};
  // A segment the stored lists lack is not checked.
  for (size_t k = 0; k < 3; ++k) {
    if (k >= m.vecAsBtm.size()) break;
    check(names[k], parts[k]->Area(), m.vecAsBtm[k], k < m.vecCombBtm.size() ? m.vecCombBtm[k] : -1);
  }
  check("梁顶筋实配面积", TopArea(bars), m.dAsTop, m.nCombTop);
}

void JcAudit_Diliang::Shear(int index) {
  JCDiliang& beam = *m_model->m_DiliangArray[index];
  const int number = beam.GetIndex() + 1;
  Progress("    正在校审第%d个地基梁受剪是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  const JCDiliangResult& res = *beam.m_pResult;
  const DiliangShearResult& s = *res.m_pShear;
  // Without a stored shear row there is nothing to compare with.
  if (res.m_nRowTables & kShearRow) {
    SetCitation(*this, HaveQuake(m_model, s.nCombV) ? JCCode_GB50010_2010::getArticleName(11, 3, 3, -1)
                                                     : JCCode_GB50010_2010::getArticleName(6, 3, 1, -1));
    if (s.dV > s.dVmax) {
      AddFailedItem(FormatText("截面限制性条件：V = %.*f > Vmax = %.*f", 1, s.dV, 1, s.dVmax), 2, s.nCombV + 1, 2);
      SetItemMember(number, kBeamMember);
    }
    SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 9, -1));
    CheckMinReal("R/S", s.dRS, 0.995, 3, 2, s.nCombRS + 1);
    SetItemMember(number, kBeamMember);
  }
  if (IsDrawingAuditOn() == 0) return;
  const JCDiliangDef* def = Def(index);
  const DiliangMomentResult& m = *res.m_pMoment;
  const kovHoopBar& hoop = res.m_pBars->hoop;
  const double b = def ? def->Getb() : 0.0;
  const double space = m_model->m_pCalPara ? m_model->m_pCalPara->m_nFBeamSteelSpace : 0.0;
  if (b <= 0.0 || hoop.Interval() <= 0.0 || space <= 0.0) {
    Log(FormatText(AuditSay("    第%d个地基梁截面宽度或箍筋间距为0，不校审配箍率",
                            "    foundation beam %d: section width or stirrup spacing 0, stirrup ratio not audited"),
                   number));
    return;
  }
  SetCitation(*this, HaveQuake(m_model, m.nCombAsv) ? JCCode_GB50010_2010::getArticleName(11, 3, 4, -1)
                                                     : JCCode_GB50010_2010::getArticleName(6, 3, 4, -1));
  CheckMinReal("实际配箍率", hoop.AreaDense(-1) / (b * hoop.Interval()), m.dAsv / (b * space), 3, 2, m.nCombAsv + 1);
  SetItemMember(number, kBeamMember);
}

void JcAudit_Diliang::Compression(int index) {
  JCDiliang& beam = *m_model->m_DiliangArray[index];
  const int number = beam.GetIndex() + 1;
  Progress("    正在校审第%d个地基梁局部受压是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  // Without a stored compression row the beam is not checked.
  if (!(beam.m_pResult->m_nRowTables & kCompressRow)) return;
  const DiliangCompressResult& c = *beam.m_pResult->m_pCompress;
  if (c.nKind == 0) {
    SetCitation(*this, JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"6.6.1和D.5.1")));
    CheckMinReal("R/S", c.dRatio, 0.995, 3, 2, c.nComb + 1);
  } else if (c.nKind == 1) {
    SetCitation(*this, JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"6.6.1和D.5.1")));
    AddFailedItem(FormatText("0.995≤%.*f<1.595，需要配间接钢筋", 3, c.dRatio), 2, c.nComb + 1, 2);
  } else {
    return;
  }
  SetItemMember(number, kBeamMember);
}

void JcAudit_Diliang::Settlement(int index) {
  JCDiliang& beam = *m_model->m_DiliangArray[index];
  const int number = beam.GetIndex() + 1;
  Progress("    正在校审第%d个地基梁沉降量是否正确...", number);
  const DiliangSettleResult& s = *beam.m_pResult->m_pSettle;
  if (s.nPile != 0) {
    if (!CodeOn(7) || !MandatoryClausesOn) return;
    SetCitation(*this, JCCode_JGJ94_2008::getArticleName(5, 5, 4, -1));
    CheckMaxReal("桩基沉降量", s.dSettle, Limit(5, 150.0), 1, 2, -1);
  } else {
    if (!CodeOn(6) || !MandatoryClausesOn) return;
    SetCitation(*this, JCCode_GB50007_2011::getArticleName(5, 3, 4, -1));
    CheckMaxReal("地基沉降量", s.dSettle, Limit(1, 200.0), 1, 2, -1);
  }
  SetItemMember(number, kBeamMember);
}
