#include "checks/JcAudit_Tiaoji.h"

#include "JcAuditContext.h"
#include "JcAuditInterface.h"
#include "checks/JcAuditMember.h"

#include "checks/JCCodeNames.h"
#include "hostapi/VezaHost.h"
#include "members/JCDijiCap.h"
#include "members/JCTiaoji.h"
#include "members/JCTiaojiDef.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCTiaojiResult.h"

#include <map>
#include <memory>

using namespace jcaudit;

namespace {

constexpr int kStripMember = 8;

const bool g_registered = [] {
  JcAuditContext::RegisterMemberAudit(600, [] { return std::make_unique<JcAudit_Tiaoji>(GetAuditBaseModel()); });
  return true;
}();

// Main bars per metre (mm²): area over 1000 mm times the layer count.
double MainArea(const TiaojiBars& bars) { return bars.barMain.Area(1000) * static_cast<double>(bars.nMain); }

// The footing's definition; null for a stale index.
const JCTiaojiDef* DefOf(const JCBaseModel& m, const JCTiaoji& t) {
  return t.m_nDefIndex >= 0 && t.m_nDefIndex < m.m_TiaojiDefArray.GetSize() ? m.m_TiaojiDefArray[t.m_nDefIndex] : nullptr;
}

bool KindWithBars(const JCTiaojiDef* def) { return def != nullptr && (def->m_nKind == 2 || def->m_nKind == 3); }

}  // namespace

void JcAudit_Tiaoji::RunAll() {
  OpenKindStage(600);
  QProcessUI_SetProcessBar(0, 70, 1);
  QProcessUI_SetPos(0);
  int pos = 0;
  for (int code : {602, 603, 604, 606, 607, 608, 609}) {
    RunCheck(code);
    QProcessUI_SetPos(pos += 10);
  }
  UpdateAuditElapsedTime();
}

void JcAudit_Tiaoji::RunCheck(int checkCode) {
  BeginCheck(checkCode);
  JcAuditContext* ctx = JcAuditContext::Current();
  if (ctx == nullptr || !ctx->Settings().IsCheckOn(checkCode)) return;
  using Routine = void (JcAudit_Tiaoji::*)(int);
  static const std::map<int, std::pair<Routine, bool>> routines = {
      {602, {&JcAudit_Tiaoji::CheckReinforcement, true}}, {603, {&JcAudit_Tiaoji::CheckSection, false}},
      {604, {&JcAudit_Tiaoji::CheckConcrete, false}},     {606, {&JcAudit_Tiaoji::CheckBearing, false}},
      {607, {&JcAudit_Tiaoji::CheckBending, true}},       {608, {&JcAudit_Tiaoji::CheckShear, false}},
      {609, {&JcAudit_Tiaoji::CheckSettlement, false}}};
  auto it = routines.find(checkCode);
  if (it == routines.end()) return;
  const int n = m_model ? static_cast<int>(m_model->m_TiaojiArray.GetSize()) : 0;
  DriveMembers(*this, n, it->second.second, [&](int i) {
    if (m_model->m_TiaojiArray[i]) (this->*(it->second.first))(i);
  });
}

void JcAudit_Tiaoji::CheckBearing(int index) {
  JCTiaoji& t = *m_model->m_TiaojiArray[index];
  Progress("    正在校审第%d个条基地基承载力是否正确...", index + 1);
  const TiaojiCapResult& r = *t.m_pResult->m_pCap;
  BearingValues v;
  v.pkavg = r.dPkAvg, v.pkmax = r.dPkMax, v.pkavgE = r.dPkAvgE, v.pkmaxE = r.dPkMaxE;
  v.combAvg = r.nCombAvg, v.combMax = r.nCombMax, v.combAvgE = r.nCombAvgE, v.combMaxE = r.nCombMaxE;
  v.avg = r.strAvg, v.max = r.strMax, v.avgE = r.strAvgE, v.maxE = r.strMaxE;
  v.fa = t.m_pDijiCap->m_fa;
  v.faE = t.m_pDijiCap->m_faE;
  const int selector = m_model->m_pCalPara ? m_model->m_pCalPara->istander : 0;
  jcaudit::CheckBearing(*this, v, selector, index + 1, kStripMember);
}

void JcAudit_Tiaoji::CheckBending(int index) {
  JCTiaoji& t = *m_model->m_TiaojiArray[index];
  Progress("    正在校审第%d个条基受弯是否正确...", index + 1);
  if (!CodeOn(6) || !OtherClausesOn || !KindWithBars(DefOf(*m_model, t))) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(jccode::Gbk(L"8.2.7和8.2.12")));
  CheckMinReal("底板实配受力筋面积", MainArea(*t.m_pResult->m_pBars), t.m_pResult->m_pMoment[0], 1, 2, -1);
  SetItemMember(index + 1, kStripMember);
}

void JcAudit_Tiaoji::CheckConcrete(int index) {
  Progress("    正在校审第%d个条基混凝土强度是否正确...", index + 1);
  if (!CodeOn(6) || !OtherClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 3, 1, -1));
  const int grade = m_model->m_pCalPara ? m_model->m_pCalPara->nBetonLevel7 : 0;
  CheckMinReal("混凝土强度等级", grade, 20.0, 0, 4, -1);
  SetItemMember(index + 1, kStripMember);
}

void JcAudit_Tiaoji::CheckReinforcement(int index) {
  JCTiaoji& t = *m_model->m_TiaojiArray[index];
  Progress("    正在校审第%d个条基配筋是否正确...", index + 1);
  const JCTiaojiDef* def = DefOf(*m_model, t);
  if (!CodeOn(6) || !CodeOn(4) || !OtherClausesOn || !KindWithBars(def)) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 1, -1));
  const TiaojiBars& bars = *t.m_pResult->m_pBars;
  const double main = MainArea(bars);
  const int number = index + 1;
  auto member = [&] { SetItemMember(number, kStripMember); };
  // A stored height of 0 leaves the ratio without a finite value: it passes.
  CheckMinReal("底板受力筋配筋率", main / (def->h * 1000.0), 0.0015, 4, 4, -1);
  member();
  CheckMinReal("底板受力筋直径", bars.barMain.Dia(), 10.0, 1, 5, -1);
  member();
  CheckRangeReal("底板受力筋间距", bars.barMain.Interval(), 100.0, 200.0, 1, 5, -1);
  member();
  CheckMinReal("底板分布筋直径", bars.barDist.DiaMin(), 8.0, 1, 5, -1);
  member();
  const int spacing = def->b / (bars.barDist.Count() + 1);
  CheckMaxReal("底部分布筋间距", spacing, 300.0, 1, 5, -1);
  member();
  if (def->b == 0) return;
  const double f = bars.barDist.Area() / def->b * 1000.0;
  const double g = 0.15 * main;
  if (f < g) {
    AddFailedItem(FormatText("每延米分布筋面积 = %.*f < ", 1, f) + "每延米受力筋面积的15%" + FormatText(" = %.*f", 1, g), 4,
                  -1, 2);
    member();
  }
}

// GB 50007-2011 8.1.1: the height of an unreinforced footing by its step ratio and by half its
// projection. A stored b1 or h1 of 0 gives no first limit.
void JcAudit_Tiaoji::CheckSection(int index) {
  JCTiaoji& t = *m_model->m_TiaojiArray[index];
  const JCTiaojiDef* def = DefOf(*m_model, t);
  if (def == nullptr || def->m_nKind == 2 || def->m_nKind == 3 || def->m_nKind == 6) return;
  Progress("    正在校审第%d个条基截面是否正确...", index + 1);
  if (!CodeOn(6) || !OtherClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 1, 1, -1));
  const double b0 = def->bw1 + def->bw2 + def->wSpace;
  const double height = def->HAll - def->h;
  CheckMinReal("基础高度", height, (def->b - b0) / (4.0 * def->b1 / def->h1), 1, 4, -1);
  SetItemMember(index + 1, kStripMember);
  CheckMinReal("基础高度", height, (def->b - b0) / 2.0, 1, 4, -1);
  SetItemMember(index + 1, kStripMember);
}

void JcAudit_Tiaoji::CheckSettlement(int index) {
  JCTiaoji& t = *m_model->m_TiaojiArray[index];
  Progress("    正在校审第%d个条基变形是否正确...", index + 1);
  if (!CodeOn(6) || !MandatoryClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(5, 3, 4, -1));
  JcAuditContext* ctx = JcAuditContext::Current();
  CheckMaxReal("沉降量", t.m_pResult->m_pSettle->dSettle, ctx ? ctx->Settings().GetRealParam(1) : 200.0, 1, 2, -1);
  SetItemMember(index + 1, kStripMember);
}

void JcAudit_Tiaoji::CheckShear(int index) {
  JCTiaoji& t = *m_model->m_TiaojiArray[index];
  Progress("    正在校审第%d个条基受剪是否正确...", index + 1);
  if (!CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 10, -1));
  const TiaojiShearResult& s = *t.m_pResult->m_pShear;
  CheckMinReal("R/S", s.dRS, 0.995, 3, 2, s.nComb);
  SetItemMember(index + 1, kStripMember);
}
