#include "checks/JcAudit_Duji.h"

#include "JcAuditContext.h"
#include "JcAuditInterface.h"
#include "checks/AuditCheckSupport.h"
#include "checks/JCCodeNames.h"
#include "checks/JcAudit_Dais.h"
#include "hostapi/VezaHost.h"
#include "members/JCDijiCap.h"
#include "members/JCDuji.h"
#include "members/JCDujiDef.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDujiResult.h"
#include "results/JCRaftResult.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace jcaudit;

namespace {

const bool g_registered = [] {
  JcAuditContext::RegisterMemberAudit(100, [] { return std::make_unique<JcAudit_Duji>(GetAuditBaseModel()); });
  return true;
}();

// The footing's definition; null for a stale index.
const JCDujiDef* DefOf(const JCBaseModel& m, const JCDuji& f) {
  return f.m_nDefIndex >= 0 && f.m_nDefIndex < m.m_DujiDefArray.GetSize() ? m.m_DujiDefArray[f.m_nDefIndex] : nullptr;
}

bool IsBeamKind(const JCDujiDef* def) { return def != nullptr && def->m_nKind >= 8; }

// Member kind of the items: beam-type footing or isolated footing.
int MemberKind(const JCDujiDef* def) { return IsBeamKind(def) ? 2 : 1; }

// Per-metre area of a bar group: bars over 1000 mm × layer count.
double PerMetre(const DujiBars& bars, int k) { return bars.bars[k].Area(1000) * static_cast<double>(bars.counts[k]); }

// The value of a per-beam list; 0 past its end.
template <class T>
T At(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : T{};
}

// The last drawing record of beam i; null without one.
const PlanFootingBeamBars* BeamBars(const JCDujiResult& res, int i) {
  const PlanFootingBeamBars* found = nullptr;
  for (const PlanFootingBeamBars& b : res.m_beamBars)
    if (b.nBeam == i) found = &b;
  return found;
}

}  // namespace

void JcAudit_Duji::RunAll() {
  OpenKindStage(100);
  QProcessUI_SetProcessBar(0, 120, 1);
  QProcessUI_SetPos(0);
  const std::pair<int, int> steps[] = {{102, 10}, {103, 20}, {104, 30}, {106, 70}, {107, 80},
                                       {108, 90}, {109, 100}, {110, 110}, {111, 120}};
  for (auto [code, pos] : steps) {
    RunCheck(code);
    QProcessUI_SetPos(pos);
  }
  QProcessUI_SetPos(120);
  UpdateAuditElapsedTime();
}

void JcAudit_Duji::RunCheck(int checkCode) {
  BeginCheck(checkCode);
  JcAuditContext* ctx = JcAuditContext::Current();
  if (ctx == nullptr || !ctx->Settings().IsCheckOn(checkCode)) return;
  using Routine = void (JcAudit_Duji::*)(int);
  static const std::map<int, std::pair<Routine, bool>> routines = {
      {102, {&JcAudit_Duji::CheckReinforcement, true}}, {103, {&JcAudit_Duji::CheckSection, false}},
      {104, {&JcAudit_Duji::CheckConcrete, false}},     {106, {&JcAudit_Duji::CheckBearing, false}},
      {107, {&JcAudit_Duji::CheckBending, true}},       {108, {&JcAudit_Duji::CheckPunching, false}},
      {109, {&JcAudit_Duji::CheckShear, false}},        {110, {&JcAudit_Duji::CheckLocalCompression, false}},
      {111, {&JcAudit_Duji::CheckSettlement, false}}};
  auto it = routines.find(checkCode);
  if (it == routines.end()) return;
  const int n = m_model ? static_cast<int>(m_model->m_DujiArray.GetSize()) : 0;
  DriveMembers(*this, n, it->second.second, [&](int i) {
    if (m_model->m_DujiArray[i]) (this->*(it->second.first))(i);
  });
}

int JcAudit_Duji::FindFlushRaftRegion(int index, const PlanSlabRegion** region) const {
  JCDuji& f = *m_model->m_DujiArray[index];
  const JCDujiDef* def = DefOf(*m_model, f);
  return FindFlushRegion(*m_model, f.GetCenter(), f.m_dBotElevat * 1000.0, def ? def->GetTotH() : 0.0, region);
}

void JcAudit_Duji::CheckBearing(int index) {
  JCDuji& f = *m_model->m_DujiArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个独基地基承载力是否正确...", number);
  const DujiSoilBlock& s = f.m_pResult->m_soil;
  BearingValues v;
  v.pkavg = s.pkavg, v.pkmax = s.pkmax, v.pkavgE = s.pkavgE, v.pkmaxE = s.pkmaxE;
  v.combAvg = s.iCombAvg, v.combMax = s.iCombMax, v.combAvgE = s.iCombAvgE, v.combMaxE = s.iCombMaxE;
  v.avg = s.AVG, v.max = s.MAX, v.avgE = s.AVGE, v.maxE = s.MAXE;
  v.fa = f.m_pDijiCap->m_fa;
  v.faE = f.m_pDijiCap->m_faE;
  const int selector = m_model->m_pCalPara ? m_model->m_pCalPara->istander : 0;
  jcaudit::CheckBearing(*this, v, selector, number, MemberKind(DefOf(*m_model, f)));
}

void JcAudit_Duji::CheckLocalCompression(int index) {
  JCDuji& f = *m_model->m_DujiArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个独基局部受压是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  SetCitation(*this, JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"6.6.1和D.5.1")));
  const CombRatioRecord& c = f.m_pResult->m_compress;
  if (c.Notes == 0) {
    CheckMinReal("R/S", c.RS, 0.995, 3, 2, c.Comb + 1);
  } else if (c.Notes == 1) {
    AddFailedItem(FormatText("0.995≤%.*f<1.595，需要配间接钢筋", 3, c.RS), 2, c.Comb + 1, 2);
  } else {
    return;
  }
  SetItemMember(number, MemberKind(DefOf(*m_model, f)));
}

void JcAudit_Duji::CheckBending(int index) {
  JCDuji& f = *m_model->m_DujiArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个独基受弯是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  const JCDujiDef* def = DefOf(*m_model, f);
  if (def == nullptr) return;
  const PlanSlabRegion* region = nullptr;
  const int flag = FindFlushRaftRegion(index, &region);
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(jccode::Gbk(L"8.2.7和8.2.12")));
  const JCDujiResult& res = *f.m_pResult;
  const DujiBars& bars = res.m_bars;
  const double* need = res.m_moment;
  if (!IsBeamKind(def)) {
    const bool top = res.m_nFea != 0;
    double g[4];
    for (int k = 0; k < 4; ++k) g[k] = PerMetre(bars, k);
    if (flag == 1) {
      g[0] += RegionBars(*region, kSlabXBottom, 1000);
      g[1] += RegionBars(*region, kSlabYBottom, 1000);
    } else if (flag == 2 && top) {
      g[2] += RegionBars(*region, kSlabXTop, 1000);
      g[3] += RegionBars(*region, kSlabYTop, 1000);
    }
    const bool isX = JcAudit_Dais::IsXDirection(f.m_dAngle) == 1;
    auto check = [&](const char* name, double provided, int k) {
      CheckMinReal(name, provided, need[k], 1, 2, -1);
      SetItemMember(number, 1);
    };
    check("底部X向实配钢筋面积", isX ? g[0] : g[1], 0);
    check(top ? "底部Y向实配钢筋面积" : "底部y向实配钢筋面积", isX ? g[1] : g[0], 1);
    if (top) {
      check("顶部X向实配钢筋面积", isX ? g[2] : g[3], 2);
      check("顶部Y向实配钢筋面积", isX ? g[3] : g[2], 3);
    }
    return;
  }
  const bool first = def->lBeamBearing != 0;
  double main = PerMetre(bars, first ? 0 : 1);
  if (flag == 1) main += RegionBars(*region, first ? kSlabXBottom : kSlabYBottom, 1000);
  CheckMinReal("底部受力筋面积", main, need[first ? 0 : 1], 4, 4, -1);
  SetItemMember(number, 2);
  if (def->m_nKind != 8 && def->m_nKind != 9) return;
  const DujiBeamMoments& m = res.m_beamMoments;
  for (int i = 0; i < res.m_nBeam; ++i) {
    const PlanFootingBeamBars* b = BeamBars(res, i);
    if (b == nullptr) continue;
    SetCitation(*this, JCCode_GB50010_2010::getArticleName(6, 2, 10, -1));
    CheckMinReal(FormatText("第%d个梁底筋实配面积", i + 1), b->bar2.Area(), At(m.value1[1], i), 1, 2, At(m.comb[1], i) + 1);
    SetItemMember(number, 2);
    CheckMinReal(FormatText("第%d个梁顶筋实配面积", i + 1), b->bar1.Area(), At(m.value1[0], i), 1, 2, At(m.comb[0], i) + 1);
    SetItemMember(number, 2);
  }
}

void JcAudit_Duji::CheckPunching(int index) {
  JCDuji& f = *m_model->m_DujiArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个独基冲切是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 8, -1));
  const CombRatioRecord& p = f.m_pResult->m_punch;
  CheckMinReal("R/S", p.RS, 0.995, 3, 2, p.Comb + 1);
  SetItemMember(number, MemberKind(DefOf(*m_model, f)));
}

void JcAudit_Duji::CheckConcrete(int index) {
  JCDuji& f = *m_model->m_DujiArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个独基混凝土强度是否正确...", number);
  if (!CodeOn(6) || !OtherClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 1, -1));
  const int grade = m_model->m_pCalPara ? m_model->m_pCalPara->nBetonLevel0 : 0;
  CheckMinReal("混凝土强度等级", grade, 20.0, 0, 4, -1);
  SetItemMember(number, MemberKind(DefOf(*m_model, f)));
}

void JcAudit_Duji::CheckReinforcement(int index) {
  JCDuji& f = *m_model->m_DujiArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个独基配筋构造是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !OtherClausesOn) return;
  const JCDujiDef* def = DefOf(*m_model, f);
  if (def == nullptr) return;
  const PlanSlabRegion* region = nullptr;
  const int flag = FindFlushRaftRegion(index, &region);
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 1, -1));
  const JCDujiResult& res = *f.m_pResult;
  const DujiBars& bars = res.m_bars;
  if (IsBeamKind(def)) {
    const int mainGroup = def->lBeamBearing != 0 ? 0 : 1, otherGroup = 1 - mainGroup;
    auto withRaft = [&](int group) {
      double a = PerMetre(bars, group);
      if (flag == 1) a += RegionBars(*region, group == 0 ? kSlabXBottom : kSlabYBottom, 1000);
      return a;
    };
    const double o = withRaft(mainGroup), t = withRaft(otherGroup);
    // A stored h0 of 0 gives no finite ratio: its limit is skipped.
    CheckMinReal("底部受力筋配筋率", o / (def->h[0] * 1000.0), 0.0015, 4, 4, -1);
    SetItemMember(number, 2);
    CheckMinReal("底部受力筋直径", bars.bars[mainGroup].Dia(), 10.0, 1, 5, -1);
    SetItemMember(number, 2);
    CheckMinReal("底部分布筋直径", bars.bars[otherGroup].Dia(), 8.0, 1, 5, -1);
    SetItemMember(number, 2);
    CheckRangeReal("底部受力筋间距", bars.bars[mainGroup].Interval(), 100.0, 200.0, 0, 5, -1);
    SetItemMember(number, 2);
    CheckMaxReal("底部分布筋间距", bars.bars[otherGroup].Interval(), 300.0, 0, 5, -1);
    SetItemMember(number, 2);
    if (t < 0.15 * o) {
      AddFailedItem(FormatText("每延米分布筋面积 = %.*f < ", 1, t) + "每延米受力筋面积的15%" +
                        FormatText(" = %.*f", 1, 0.15 * o),
                    4, -1, 2);
      SetItemMember(number, 2);
    }
    return;
  }
  const bool top = res.m_nFea != 0;
  const bool isX = JcAudit_Dais::IsXDirection(f.m_dAngle) == 1;
  double area = 0.0, bX = 0.0, hX = 0.0, bY = 0.0, hY = 0.0;
  def->CalcuSecMxPara(def->m_nSteps, area, bX, hX);
  def->CalcuSecMyPara(def->m_nSteps, area, bY, hY);
  const double cover = m_model->m_pCalPara ? m_model->m_pCalPara->nBHC0 : 0.0;
  const double ax = (cover + hX + 10.0) * bX, ay = (cover + hY + 10.0) * bY;
  const double b0 = def->b[0], s0 = def->s[0];
  auto over = [&](int k, double length) { return bars.bars[k].Area(static_cast<int>(length)) * static_cast<double>(bars.counts[k]); };
  double g[4] = {over(0, b0), over(1, s0), over(2, b0), over(3, s0)};
  if (flag == 1) {
    g[0] += RegionBars(*region, kSlabXBottom, b0);
    g[1] += RegionBars(*region, kSlabYBottom, s0);
  } else if (flag == 2 && top) {
    g[2] += RegionBars(*region, kSlabXTop, b0);
    g[3] += RegionBars(*region, kSlabYTop, s0);
  }
  // A section of no size gives no finite ratio: its limit is skipped.
  auto ratio = [&](const char* name, double value, double section) {
    if (section <= 0.0) return;
    CheckMinReal(name, value / section, 0.0015, 4, 4, -1);
    SetItemMember(number, 1);
  };
  ratio("底部X向配筋率", isX ? g[0] : g[1], ax);
  ratio("底部Y向配筋率", isX ? g[1] : g[0], ay);
  if (top) {
    ratio("顶部X向配筋率", isX ? g[2] : g[3], ax);
    ratio("顶部Y向配筋率", isX ? g[3] : g[2], ay);
  }
  const int kx = isX ? 0 : 1, ky = isX ? 1 : 0;
  auto dia = [&](const char* name, int k) {
    CheckMinReal(name, bars.bars[k].Dia(), 10.0, 1, 5, -1);
    SetItemMember(number, 1);
  };
  dia("底部X向钢筋直径", kx);
  dia("底部Y向钢筋直径", ky);
  if (top) {
    dia("顶部X向钢筋直径", kx + 2);
    dia("顶部Y向钢筋直径", ky + 2);
  }
  auto spacing = [&](const char* name, int k) {
    CheckRangeReal(name, bars.bars[k].Interval(), 100.0, 200.0, 0, 5, -1);
    SetItemMember(number, 1);
  };
  spacing("底部X向钢筋间距", kx);
  spacing("底部Y向钢筋间距", ky);
  if (top) {
    spacing("顶部X向钢筋间距", kx + 2);
    spacing("顶部Y向钢筋间距", ky + 2);
  }
}

void JcAudit_Duji::CheckSection(int index) {
  JCDuji& f = *m_model->m_DujiArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个独基截面是否正确...", number);
  if (!CodeOn(6) || !OtherClausesOn) return;
  const JCDujiDef* def = DefOf(*m_model, f);
  if (def == nullptr) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 1, -1));
  const int kind = def->m_nKind;
  if (kind == 0 || kind == 1 || kind == 4 || kind == 5) {
    CheckMinReal("边缘高度", def->h[0], 200.0, 0, 5, -1);
    SetItemMember(number, 1);
    // The slope in each direction of the footing (b along X, s along Y); a projection of 0 gives no
    // slope: that limit is skipped.
    const struct {
      const char* name;
      double run;
    } slopes[2] = {{"X向台阶坡度", def->b[0] / 2 - def->b[1] / 2}, {"Y向台阶坡度", def->s[0] / 2 - def->s[1] / 2}};
    for (const auto& [name, run] : slopes) {
      if (run <= 0.0) continue;
      CheckMaxReal(name, def->h[1] / run, 1.0 / 3.0, 3, 5, -1);
      SetItemMember(number, 1);
    }
  } else if (kind == 2 || kind == 3 || kind == 6 || kind == 7) {
    for (int i = 1; i <= std::min(def->m_nSteps, JCDujiDef::kMaxSteps); ++i) {
      const double h = def->h[i - 1];
      if (h < 300.0) CheckMinReal(FormatText("第%d阶高度", i), h, 300.0, 0, 5, -1);
      else if (h > 500.0) CheckMaxReal(FormatText("第%d阶高度", i), h, 500.0, 0, 5, -1);
      else continue;
      SetItemMember(number, 1);
    }
  }
}

void JcAudit_Duji::CheckSettlement(int index) {
  JCDuji& f = *m_model->m_DujiArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个独基变形是否正确...", number);
  if (!CodeOn(6) || !MandatoryClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(5, 3, 4, -1));
  CheckMaxReal("沉降量", f.m_pResult->m_settle.s, auditcheck::Limit(1, 200.0), 1, 2, -1);
  SetItemMember(number, MemberKind(DefOf(*m_model, f)));
}

void JcAudit_Duji::CheckShear(int index) {
  JCDuji& f = *m_model->m_DujiArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个独基受剪是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  const JCDujiDef* def = DefOf(*m_model, f);
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 9, -1));
  const JCDujiResult& res = *f.m_pResult;
  CheckMinReal("R/S", res.m_shear.RS, 0.995, 3, 2, res.m_shear.Comb + 1);
  SetItemMember(number, MemberKind(def));
  if (def == nullptr || (def->m_nKind != 8 && def->m_nKind != 9)) return;
  const DujiBeamShears& s = res.m_beamShears;
  const DujiBeamMoments& m = res.m_beamMoments;
  const float space = m_model->m_pCalPara ? m_model->m_pCalPara->m_nFBeamSteelSpace : 0.0f;
  for (int i = 0; i < res.m_nBeam; ++i) {
    const int comb = At(s.Comb, i);
    SetCitation(*this, auditcheck::HaveQuake(m_model, comb) ? JCCode_GB50010_2010::getArticleName(11, 3, 3, -1)
                                                            : JCCode_GB50010_2010::getArticleName(6, 3, 1, -1));
    if (At(s.Notes, i) != 0) {
      AddFailedItem(FormatText("截面限制性条件：V = %.*f > Vmax = %.*f", 1, At(s.V, i), 1, At(s.RS, i)), 2, comb + 1, 2);
      SetItemMember(number, 2);
    }
    const PlanFootingBeamBars* b = BeamBars(res, i);
    if (b == nullptr || IsDrawingAuditOn() != 1) continue;
    const int stirrupComb = At(m.comb[2], i);
    SetCitation(*this, auditcheck::HaveQuake(m_model, stirrupComb) ? JCCode_GB50010_2010::getArticleName(11, 3, 4, -1)
                                                                   : JCCode_GB50010_2010::getArticleName(6, 3, 4, -1));
    CheckMinReal("实配箍筋面积", b->hoop.AreaDense(static_cast<int>(space)), At(m.value1[2], i), 1, 2, stirrupComb + 1);
    SetItemMember(number, 2);
  }
}
