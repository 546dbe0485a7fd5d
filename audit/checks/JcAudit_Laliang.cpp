#include "checks/JcAudit_Laliang.h"

#include "JcAuditContext.h"

#include "checks/AuditCheckSupport.h"
#include "checks/JCCodeNames.h"
#include "hostapi/VezaHost.h"
#include "members/JCColumn.h"
#include "members/JCLaliang.h"
#include "members/JCLaliangDef.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCLaliangResult.h"
#include "results/JCRaftResult.h"

#include <map>

using namespace auditcheck;

namespace {

constexpr int kTieMember = 10;
constexpr int kFsbMember = 5;
constexpr unsigned kMomentRow = 1u << 0;
constexpr unsigned kShearRow = 1u << 1;

// The definition of a tie beam; null when its index names none (the beam is then skipped).
const JCLaliangDef* TieDef(const JCBaseModel& model, const JCLaliang& beam) {
  const int def = beam.m_nDefIndex;
  if (def < 0 || def >= model.m_LaliangDefArray.GetSize()) return nullptr;
  return model.m_LaliangDefArray[def];
}

double MaxStirrupSpacing(int h) {
  if (h < 300.001) return 200.0;
  if (h < 500.001) return 300.0;
  if (h < 800.001) return 350.0;
  return 400.0;
}

bool CheckOn(int code) {
  JcAuditContext* ctx = JcAuditContext::Current();
  return ctx && ctx->Settings().IsCheckOn(code);
}

}  // namespace

// ---- tie beams

void JcAudit_Laliang::RunAll() {
  OpenKindStage(800);
  QProcessUI_SetProcessBar(0, 30, 1);
  QProcessUI_SetPos(0);
  RunCheck(802);
  QProcessUI_SetPos(10);
  RunCheck(804);
  QProcessUI_SetPos(20);
  RunCheck(805);
  QProcessUI_SetPos(30);
  UpdateAuditElapsedTime();
}

void JcAudit_Laliang::RunCheck(int checkCode) {
  BeginCheck(checkCode);
  if (!CheckOn(checkCode)) return;
  static const std::map<int, PerBeam> routines = {{802, &JcAudit_Laliang::Reinforcement},
                                                  {804, &JcAudit_Laliang::Bending},
                                                  {805, &JcAudit_Laliang::Shear}};
  auto it = routines.find(checkCode);
  if (it == routines.end()) return;
  DriveMembers(*this, m_model ? static_cast<int>(m_model->m_LaliangArray.GetSize()) : 0,
               checkCode == 802 || checkCode == 804, [&](int i) { (this->*it->second)(i); });
}

void JcAudit_Laliang::Reinforcement(int index) {
  JCLaliang* beam = m_model->m_LaliangArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个拉梁配筋是否正确...", number);
  if (!beam || !CodeOn(4) || !OtherClausesOn) return;
  const JCLaliangDef* def = TieDef(*m_model, *beam);
  if (!def) return;
  const JCCalPara* para = m_model->m_pCalPara;
  const double ft = ConcreteFt(para ? para->nBetonLevel6 : 20);
  const double fy = SteelFy(m_model, para ? para->nSteelLevel6 : 2);
  // GB 50010-2010 9.2.9 takes the stirrup's own fyv.
  const double fyv = SteelFy(m_model, para ? para->nGJLevel6 : 1);
  double rhoMin = 0.45 * ft / fy;
  if (rhoMin < 0.002) rhoMin = 0.002;
  const LaliangBars& bars = *beam->m_pResult->m_pBars;
  const int b = def->B, h = def->h;
  auto member = [&] { SetItemMember(number, kTieMember); };
  const bool sized = b > 0 && h > 0 && bars.hoop.Interval() > 0.0;
  if (sized) {
    const double area = static_cast<double>(b * h);
    SetCitation(*this, JCCode_GB50010_2010::getArticleName(8, 5, 1, -1));
    CheckMinReal("拉梁底筋配筋率", bars.barBtm.Area() / area, rhoMin, 4, 4, -1);
    member();
    CheckMinReal("拉梁顶筋配筋率", (bars.barTopIn.Area() + bars.barTopOut.Area()) / area, rhoMin, 4, 4, -1);
    member();
    SetCitation(*this, JCCode_GB50010_2010::getArticleName(9, 2, 9, -1));
    CheckMinReal("梁箍筋最小配筋率", bars.hoop.AreaDense(-1) / (bars.hoop.Interval() * b), 0.24 * ft / fyv, 4, 4, -1);
    member();
  } else {
    Log(FormatText(AuditSay("    第%d个拉梁截面宽度、高度或箍筋间距为0，不校审配筋率",
                            "    tie beam %d: section width, height or stirrup spacing 0, reinforcement ratio not audited"),
                   number));
  }
  SetCitation(*this, JCCode_GB50010_2010::getArticleName(9, 2, 1, -1));
  const double dMin = h < 300 ? 8.0 : 10.0;
  CheckMinReal("拉梁底筋直径", bars.barBtm.DiaMin(), dMin, 4, 4, -1);
  member();
  CheckMinReal("拉梁顶筋直径(入支座）", bars.barTopIn.DiaMin(), dMin, 4, 4, -1);
  member();
  if (!bars.barTopOut.IsEmpty()) {
    CheckMinReal(h < 300 ? "拉梁顶筋直径（不入支座）" : "拉梁顶筋直径(不入支座）", bars.barTopOut.DiaMin(), dMin, 4, 4, -1);
    member();
  }
  SetCitation(*this, JCCode_GB50010_2010::getArticleName(9, 2, 9, -1));
  CheckMinReal("箍筋直径", bars.hoop.Dia(), h > 800 ? 8.0 : 6.0, 4, 5, -1);
  member();
  CheckMaxReal("箍筋间距", bars.hoop.Interval(), MaxStirrupSpacing(h), 4, 5, -1);
  member();
}

void JcAudit_Laliang::Bending(int index) {
  JCLaliang* beam = m_model->m_LaliangArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个拉梁受弯是否正确...", number);
  if (!beam || !CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  if (!(beam->m_pResult->m_nRowTables & kMomentRow)) return;  // nothing stored to compare with
  const LaliangMomentResult& m = *beam->m_pResult->m_pMoment;
  const LaliangBars& bars = *beam->m_pResult->m_pBars;
  SetCitation(*this, JCCode_GB50010_2010::getArticleName(6, 2, 10, -1));
  CheckMinReal("拉梁底筋实配面积", bars.barBtm.Area(), m.dAsBtm, 1, 2, m.nCombBtm + 1);
  SetItemMember(number, kTieMember);
  CheckMinReal("拉梁顶筋实配面积", bars.barTopIn.Area() + bars.barTopOut.Area(), m.dAsTop, 1, 2, m.nCombTop + 1);
  SetItemMember(number, kTieMember);
}

void JcAudit_Laliang::Shear(int index) {
  JCLaliang* beam = m_model->m_LaliangArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个拉梁受剪是否正确...", number);
  if (!beam || !CodeOn(4) || !MandatoryClausesOn) return;
  const JCLaliangResult& res = *beam->m_pResult;
  const LaliangShearResult& s = *res.m_pShear;
  if (res.m_nRowTables & kShearRow) {
    SetCitation(*this, HaveQuake(m_model, s.nCombV) ? JCCode_GB50010_2010::getArticleName(11, 3, 3, -1)
                                                     : JCCode_GB50010_2010::getArticleName(6, 3, 1, -1));
    if (s.dV > s.dVmax) {
      AddFailedItem(FormatText("截面限制性条件：V = %.*f > Vmax = %.*f", 1, s.dV, 1, s.dVmax), 2, s.nCombV + 1, 2);
      SetItemMember(number, kTieMember);
    }
  }
  if (IsDrawingAuditOn() == 0 || !(res.m_nRowTables & kMomentRow)) return;
  const JCLaliangDef* def = TieDef(*m_model, *beam);
  const LaliangMomentResult& m = *res.m_pMoment;
  const kovHoopBar& hoop = res.m_pBars->hoop;
  const int b = def ? def->B : 0;
  const float space = m_model->m_pCalPara ? m_model->m_pCalPara->m_nFBeamSteelSpace : 0.0f;
  if (b <= 0 || hoop.Interval() <= 0.0 || space <= 0.0f) {
    Log(FormatText(AuditSay("    第%d个拉梁截面宽度或箍筋间距为0，不校审配箍率",
                            "    tie beam %d: section width or stirrup spacing 0, stirrup ratio not audited"),
                   number));
    return;
  }
  SetCitation(*this, HaveQuake(m_model, m.nCombAsv) ? JCCode_GB50010_2010::getArticleName(11, 3, 4, -1)
                                                     : JCCode_GB50010_2010::getArticleName(6, 3, 4, -1));
  const double designArea = static_cast<double>(static_cast<float>(b) * space);
  CheckMinReal("实际配箍率", hoop.AreaDense(-1) / (b * hoop.Interval()), m.dAsv / designArea, 3, 2, m.nCombAsv + 1);
  SetItemMember(number, kTieMember);
}

// ---- column piers

void JcAudit_Pier::RunAll() {
  OpenKindStage(700);
  QProcessUI_SetProcessBar(0, 2, 1);
  QProcessUI_SetPos(0);
  RunCheck(702);
  QProcessUI_SetPos(1);
  RunCheck(703);
  QProcessUI_SetPos(2);
  UpdateAuditElapsedTime();
}

void JcAudit_Pier::RunCheck(int checkCode) {
  BeginCheck(checkCode);
  if (checkCode != 702 && checkCode != 703) return;
  if (!CheckOn(checkCode)) return;
  if (checkCode == 702 && IsDrawingAuditOn() == 0) {
    if (JcAuditContext* ctx = JcAuditContext::Current()) ctx->NoteNotAudited(checkCode);
    return;
  }
  const int n = m_model ? static_cast<int>(m_model->m_ColumnArray.GetSize()) : 0;
  QProcessUI_SetProcessBar(0, n, 1);
  QProcessUI_SetPos(0);
  Log(GetProgressText());
  // The pier checks hold no rules yet: they walk the columns with a pier and file nothing.
  for (int i = 0; i < n; ++i) {
    const JCColumn* c = m_model->m_ColumnArray[i];
    if (c && c->GetPierDefID() != -1) QProcessUI_SetPos(i + 1);
  }
  UpdateAuditElapsedTime();
}

// ---- waterproof slabs

void JcAudit_Fsb::RunAll() {
  OpenKindStage(900);
  QProcessUI_SetProcessBar(0, 4, 1);
  QProcessUI_SetPos(0);
  const int codes[] = {902, 904, 906, 907};
  for (int k = 0; k < 4; ++k) {
    RunCheck(codes[k]);
    QProcessUI_SetPos(k + 1);
  }
  UpdateAuditElapsedTime();
}

void JcAudit_Fsb::RunCheck(int checkCode) {
  BeginCheck(checkCode);
  if (!CheckOn(checkCode)) return;
  static const std::map<int, void (JcAudit_Fsb::*)(int)> routines = {{902, &JcAudit_Fsb::Reinforcement},
                                                                      {904, &JcAudit_Fsb::Bending},
                                                                      {906, &JcAudit_Fsb::Punching},
                                                                      {907, &JcAudit_Fsb::Punching}};
  auto it = routines.find(checkCode);
  if (it == routines.end()) return;
  DriveMembers(*this, m_model ? static_cast<int>(m_model->m_RaftArray.GetSize()) : 0,
               checkCode == 902 || checkCode == 904, [&](int i) { (this->*it->second)(i); });
}

namespace {
double RegionArea(const PlanSlabRegion& r, int k) {
  if (r.bars[k] == kovDispatchBar()) return 0.0;
  return r.bars[k].Area(1000) * r.counts[k] + r.addBars[k].Area(1000);
}
double StripArea(const kovDispatchBar& bar, int count) {
  return bar == kovDispatchBar() ? 0.0 : bar.Area(1000) * static_cast<double>(count);
}
}  // namespace

void JcAudit_Fsb::Reinforcement(int index) {
  const JCRaft* slab = m_model->m_RaftArray[index];
  if (!slab || slab->m_nParentID != -2) return;
  const int number = slab->GetIndex() + 1;
  Progress("    正在校审第%d个防水板配筋是否正确...", number);
  if (!CodeOn(6) || !OtherClausesOn) return;
  if (slab->m_dThick <= 0.0) {
    Log(FormatText(AuditSay("    第%d个防水板厚度为0，不校审配筋率", "    waterproof slab %d: thickness 0, reinforcement ratio not audited"),
                   number));
    return;
  }
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(jccode::Gbk(L"8.4.15和8.4.16")));
  const double width = 1000.0 * slab->m_dThick;
  auto check = [&](const std::string& name, double area) {
    CheckMinReal(name, area / width, 0.0015, 4, 4, -1);
    SetItemMember(number, kFsbMember);
  };
  const JCRaftResult& res = slab->Result();
  for (const PlanSlabRegion& r : res.m_regions) {
    if (r.nType != 1) continue;
    double a[4];
    for (int k = 0; k < 4; ++k) a[k] = RegionArea(r, k);
    if (r.nExtraFlag > 0) {
      a[kSlabXTop] += r.extraAreas[0] + r.extraAreas[2];
      a[kSlabXBottom] += r.extraAreas[1] + r.extraAreas[3];
    }
    check("板顶X向通筋配筋率", a[kSlabXTop]);
    check("板底X向通筋配筋率", a[kSlabXBottom]);
    check("板顶Y向通筋配筋率", a[kSlabYTop]);
    check("板底Y向通筋配筋率", a[kSlabYBottom]);
  }
  for (const PlanSlabStrip& s : res.m_zxBan) {
    check(FormatText("板带(ZXB-%d)顶部通筋配筋率", s.nID + 1), StripArea(s.barTop, s.nTop));
    check(FormatText("板带(ZXB-%d)底部通筋配筋率", s.nID + 1), StripArea(s.barBottom, s.nBottom));
  }
  for (const PlanSlabStrip& s : res.m_kzBan) {
    check(FormatText("板带(KZB-%d)顶部通筋配筋率", s.nID + 1), StripArea(s.barTop, s.nTop));
    check(FormatText("板带(KZB-%d)底部通筋配筋率", s.nID + 1), StripArea(s.barBottom, s.nBottom));
  }
}

void JcAudit_Fsb::Bending(int index) {
  const JCRaft* slab = m_model->m_RaftArray[index];
  if (!slab || slab->m_nParentID != -2) return;
  const int number = slab->GetIndex() + 1;
  Progress("    正在校审第%d个防水板受弯是否正确...", number);
  if (!CodeOn(6) || !OtherClausesOn) return;
  if (slab->m_dThick <= 0.0) {
    Log(FormatText(AuditSay("    第%d个防水板厚度为0，不校审受弯", "    waterproof slab %d: thickness 0, bending not audited"), number));
    return;
  }
  jcaudit::CheckSlabBending(*this, *m_model, slab->Result());
}

void JcAudit_Fsb::Punching(int index) {
  const JCRaft* slab = m_model->m_RaftArray[index];
  if (!slab || slab->m_nParentID != -2) return;
  const int number = slab->GetIndex() + 1;
  const bool footing = m_checkCode == 906;
  Progress(footing ? "    正在校审第%d个防水板的独基冲板是否正确..." : "    正在校审第%d个防水板的承台冲板是否正确...",
           number);
  if (!CodeOn(6) || !CodeOn(4) || !CodeOn(7) || !MandatoryClausesOn) return;
  for (const RaftPunchRecord& p : slab->Result().m_fsbPunch) {
    if (p.PunchType != (footing ? 6 : 7)) continue;
    SetCitation(*this, p.bLambda != 0 ? JCCode_JGJ94_2008::getArticleName(5, 9, 7, -1)
                                       : JCCode_GB50007_2011::getArticleName(8, 4, 7, -1));
    CheckMinReal("R/S", p.RS, 0.995, 3, 2, p.Comb + 1);
    SetItemMember(p.PunchID + 1, footing ? 1 : 6);
  }
}
