/*
 * Audits pile caps by check code, comparing stored calculation results and drawn bars with the
 * limits of the design codes. RunAll passes the codes in order to RunCheck, which looks up the
 * routine and lets DriveMembers call it for the caps of the model. A routine writes its progress
 * line, leaves if its codes or clause group are off, sets the citation and then adds items, each
 * tied to the cap by SetItemMember. The caps are addressed by their position in m_DaisArray, and
 * texts and items show that position plus one. Caps that stand flush in a raft borrow its bars
 * through FindFlushRaftRegion.
 */
#include "checks/JcAudit_Dais.h"

#include "JcAuditContext.h"
#include "JcAuditInterface.h"
#include "checks/JcAuditMember.h"

#include "checks/JCCodeNames.h"
#include "common/CommonGeom.h"
#include "hostapi/VezaHost.h"
#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCDijiCap.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDaisResult.h"
#include "results/JCRaftResult.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>

using namespace jcaudit;

namespace {

constexpr int kCapMember = 6;

// The constant exists for its initialiser, which registers kind 400 during static initialisation.
// The model is fetched when the factory runs, not at registration, so each audit object gets the
// model current at that moment.
const bool g_registered = [] {
  JcAuditContext::RegisterMemberAudit(400, [] { return std::make_unique<JcAudit_Dais>(GetAuditBaseModel()); });
  return true;
}();

// The cap's definition; null for a stale index.
const JCDaisDef* DefOf(const JCBaseModel& m, const JCDais& cap) {
  return cap.m_nDef >= 0 && cap.m_nDef < m.m_DaisDefArray.GetSize() ? m.m_DaisDefArray[cap.m_nDef] : nullptr;
}

}  // namespace

void JcAudit_Dais::RunAll() {
  OpenKindStage(400);
  QProcessUI_SetProcessBar(0, 11, 1);
  QProcessUI_SetPos(0);
  int pos = 0;
  // The codes here must match the keys of the table in RunCheck, because a code without an entry
  // there returns silently. 405 is in neither.
  for (int code : {402, 403, 404, 406, 407, 408, 409, 410, 411, 412}) {
    RunCheck(code);
    QProcessUI_SetPos(++pos);
  }
  UpdateAuditElapsedTime();
}

void JcAudit_Dais::RunCheck(int checkCode) {
  // The check is begun before the switch is tested, so m_checkCode belongs to this check even when
  // it turns out to be off.
  BeginCheck(checkCode);
  JcAuditContext* ctx = JcAuditContext::Current();
  if (ctx == nullptr || !ctx->Settings().IsCheckOn(checkCode)) return;
  using Routine = void (JcAudit_Dais::*)(int);
  // The flag beside each routine says whether it needs the construction drawings. It is true for
  // 402 and 408, which have nothing to compare without drawn bars; 410 is false because part of
  // the shear check works without them.
  static const std::map<int, std::pair<Routine, bool>> routines = {
      {402, {&JcAudit_Dais::CheckReinforcement, true}}, {403, {&JcAudit_Dais::CheckSection, false}},
      {404, {&JcAudit_Dais::CheckConcrete, false}},    {406, {&JcAudit_Dais::CheckBearing, false}},
      {407, {&JcAudit_Dais::CheckPileReaction, false}}, {408, {&JcAudit_Dais::CheckBending, true}},
      {409, {&JcAudit_Dais::CheckPunching, false}},     {410, {&JcAudit_Dais::CheckShear, false}},
      {411, {&JcAudit_Dais::CheckLocalCompression, false}}, {412, {&JcAudit_Dais::CheckSettlement, false}}};
  auto it = routines.find(checkCode);
  if (it == routines.end()) return;
  // Without a model the count is 0 and the lambda never runs, so the routines may use m_model
  // untested. Null caps are passed over for the same reason, though the bar still advances for
  // them.
  const int n = m_model ? static_cast<int>(m_model->m_DaisArray.GetSize()) : 0;
  DriveMembers(*this, n, it->second.second, [&](int i) {
    if (m_model->m_DaisArray[i]) (this->*(it->second.first))(i);
  });
}

int JcAudit_Dais::IsXDirection(double angle) {
  const double pi = std::numbers::pi;
  if (angle > 2 * pi || angle < 0) angle = AngleFrom(angle, 0.0, 2 * pi);
  const double d = angle * 180.0 / pi;
  // The bounds are strict: 90° and 270° give 0, while exactly 45° or 135° gives 1.
  return (d > 45.0 && d < 135.0) || (d > 225.0 && d < 315.0) ? 0 : 1;
}

int JcAudit_Dais::FindFlushRaftRegion(int index, const PlanSlabRegion** region) const {
  *region = nullptr;
  JCDais& cap = *m_model->m_DaisArray[index];
  const int kind = cap.Result().m_nMomentKind;
  // The remaining kinds, the two-pile cap 0 and the triangles 2, 3, 5 and 6, take no share of raft
  // bars: they return 0 with the region null.
  if (!(kind == 1 || kind == 4 || kind > 6)) return 0;
  const JCDaisDef* def = DefOf(*m_model, cap);
  const double height = def ? def->m_nH1 + def->m_nH2 : 0.0;
  return FindFlushRegion(*m_model, cap.GetCenter(), cap.m_dBotElev * 1000.0, height, region);
}

void JcAudit_Dais::CheckBearing(int index) {
  JCDais& cap = *m_model->m_DaisArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个承台地基承载力是否正确...", number);
  const DaisSoilResult& r = *cap.Result().m_pSoil;
  BearingValues v;
  // The four stored values come in the order average, maximum, seismic average, seismic maximum;
  // the combinations and verdicts below must be read in the same order.
  v.pkavg = r.dValue1, v.pkmax = r.dValue2, v.pkavgE = r.dValue3, v.pkmaxE = r.dValue4;
  v.combAvg = r.nComb1, v.combMax = r.nComb2, v.combAvgE = r.nComb3, v.combMaxE = r.nComb4;
  v.avg = r.strCheck1, v.max = r.strCheck2, v.avgE = r.strCheck3, v.maxE = r.strCheck4;
  v.fa = cap.DijiCap().m_fa;
  v.faE = cap.DijiCap().m_faE;
  // Without calculation parameters the selector falls back to 0, which leads to the GB 50007-2011
  // branch.
  const int selector = m_model->m_pCalPara ? m_model->m_pCalPara->istander : 0;
  // The namespace must be written out, because inside the class the name CheckBearing finds the
  // member function taking an index.
  jcaudit::CheckBearing(*this, v, selector, number, kCapMember);
}

void JcAudit_Dais::CheckLocalCompression(int index) {
  JCDais& cap = *m_model->m_DaisArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个承台局部受压是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !CodeOn(7) || !MandatoryClausesOn) return;
  SetCitation(*this, JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"6.6.1和D.5.1")));
  const CombRatioRecord& c = *cap.Result().m_pCompress;
  // Notes decides how RS is read: 0 gives a resistance ratio held against 0.995, and 1 is reported
  // as a failure without a comparison because indirect reinforcement is needed.
  if (c.Notes == 0) {
    CheckMinReal("R/S", c.RS, 0.995, 3, 2, c.Comb + 1);
  } else if (c.Notes == 1) {
    AddFailedItem(FormatText("1.0≤%.*f<1.6，需要配间接钢筋", 3, c.RS), 2, c.Comb + 1, 2);
  } else {
    // No item was added for this cap, so SetItemMember must not be reached.
    return;
  }
  SetItemMember(number, kCapMember);
}

// JGJ 94-2008 5.2.1 (non-seismic values times γ0) or DBJ15-92-2013 13.1.8; the wind pair only there.
void JcAudit_Dais::CheckPileReaction(int index) {
  JCDais& cap = *m_model->m_DaisArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个承台桩地基承载力是否正确...", number);
  const JCCalPara* para = m_model->m_pCalPara;
  // The local rule set replaces code 7 by code 11 as the switch that must be on. It also brings in
  // the wind pair and other factors on R.
  const bool local = para != nullptr && para->nCengZaiLi != 0;
  if (!CodeOn(local ? 11 : 7) || !MandatoryClausesOn) return;
  const DaisPileCheckResult& p = *cap.Result().m_pPileCheck;
  const double R = p.dR, gamma = para ? para->m_dPileImportance : 1.0;
  // No verdict, or R 0 with no governing combination (without standard combinations): not checked.
  const auto made = [&](int k) { return !p.check[k].Check.IsEmpty() && !(R == 0.0 && p.check[k].Comb < 0); };
  bool any = false;
  // Entries 2 and 3 are the wind pair and count just under the local rule set; otherwise a cap
  // with nothing but wind values is treated as not checked.
  for (int k : {0, 1, 2, 3, 4, 5})
    if ((local || (k != 2 && k != 3)) && made(k)) any = true;
  // A cap without usable verdicts is noted as not audited, so that the absence of items is not
  // taken for a pass.
  if (!any) {
    if (JcAuditContext* ctx = JcAuditContext::Current())
      ctx->NoteNotAudited(m_checkCode, QGetLanguageCode() == 1
                                           ? L"no standard combination, the pile reactions are not checked"
                                           : L"无标准组合，未验算桩承载力");
    return;
  }
  auto item = [&](int k, const char* format, double value, double limit) {
    if (!made(k) || !Failed(p.check[k].Check)) return;
    AddFailedItem(FormatText(format, 1, value, 1, limit), 2, p.check[k].Comb + 1, 2);
    SetItemMember(number, kCapMember);
  };
  if (local) {
    SetCitation(*this, JCCode_DBJ15_92_2013::getArticleName(13, 1, 8, -1));
    // With R = 1000 the limits of this branch are 1000 and 1100 for vertical load and 1200 and
    // 1300 with wind; the seismic pair below has 1250 and 1500.
    item(0, "（仅竖向）Nkavg = %.*f > R = %.*f", p.check[0].Value, R);
    item(1, "（仅竖向）Nkmax = %.*f > 1.1*R = %.*f", p.check[1].Value, 1.1 * R);
    item(2, "（竖向+风）NkavgW = %.*f > 1.2*R = %.*f", p.check[2].Value, 1.2 * R);
    item(3, "（竖向+风）NkmaxW = %.*f > 1.3*R = %.*f", p.check[3].Value, 1.3 * R);
  } else {
    SetCitation(*this, JCCode_JGJ94_2008::getArticleName(5, 2, 1, -1));
    // The importance factor scales the value shown. Whether the item appears still depends on the
    // stored verdict alone.
    item(0, "（非地震）Nkavg = %.*f > R = %.*f", gamma * p.check[0].Value, R);
    item(1, "（非地震）Nkmax = %.*f > 1.2*R = %.*f", gamma * p.check[1].Value, 1.2 * R);
  }
  // The seismic pair runs for both rule sets, under the citation set in the branch above and
  // without the importance factor.
  item(4, "（地震）NkavgE = %.*f > 1.25*R = %.*f", p.check[4].Value, 1.25 * R);
  item(5, "（地震）NkmaxE = %.*f > 1.5*R = %.*f", p.check[5].Value, 1.5 * R);
}

void JcAudit_Dais::CheckBending(int index) {
  JCDais& cap = *m_model->m_DaisArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个桩基承台受弯是否正确...", number);
  if (!CodeOn(7) || !CodeOn(4) || !CodeOn(6) || !OtherClausesOn) return;
  const JCDaisResult& res = cap.Result();
  const DaisBars& bars = *res.m_pBars;
  const PlanSlabRegion* region = nullptr;
  const int flag = FindFlushRaftRegion(index, &region);
  double g[4];
  // Provided steel per metre of width, the area of one layer times the number of layers. The order
  // is bottom x, bottom y, top x, top y, and need[] follows it for the four-item kinds.
  for (int k = 0; k < 4; ++k) g[k] = bars.barDist[k].Area(1000) * static_cast<double>(bars.nValue[k]);
  if (flag == 1) {
    g[0] += RegionBars(*region, kSlabXBottom, 1000);
    g[1] += RegionBars(*region, kSlabYBottom, 1000);
  } else if (flag == 2) {
    g[2] += RegionBars(*region, kSlabXTop, 1000);
    g[3] += RegionBars(*region, kSlabYTop, 1000);
  }
  // The swap comes after the raft bars were added, so they change places together with the cap's
  // own. At 90° the bars stored as x are then compared as y bars.
  if (IsXDirection(cap.m_dAngle) == 0) {
    std::swap(g[0], g[1]);
    std::swap(g[2], g[3]);
  }
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(jccode::Gbk(L"8.2.7和8.2.12")));
  const double* need = res.m_pMoment;
  auto check = [&](const char* name, double provided, int k) {
    CheckMinReal(name, provided, need[k], 4, 2, -1);
    SetItemMember(number, kCapMember);
  };
  switch (res.m_nMomentKind) {
    // A two-pile cap is designed as a beam, so it compares the total area of its main bars, not a
    // value per metre, and replaces the citation set above. With no main bars entered it adds no
    // item.
    case 0: {
      const bool deep = IsDeepBeam(index);
      SetCitation(*this, JCCode_GB50010_2010::getArticleName(jccode::Gbk(deep ? L"G.0.2" : L"6.2.10")));
      if (!bars.barMain1.IsEmpty()) check("底部实配面积", bars.barMain1.Area(), 0);
      break;
    }
    case 1:
      check("底部x向实配面积", g[0], 0);
      check("底部y向实配面积", g[1], 1);
      break;
    case 2:
      check("三角形各边下筋实配面积", g[0], 0);
      break;
    case 3:
      check("三角形腰部下筋实配面积", g[0], 0);
      check("三角形底边下筋实配面积", g[1], 1);
      break;
    case 4:
      check("底部x向实配面积", g[0], 0);
      check("底部y向实配面积", g[1], 1);
      check("顶部x向实配面积", g[2], 2);
      check("顶部y向实配面积", g[3], 3);
      break;
    case 5:
      check("三角形各边下筋实配面积", g[0], 0);
      check("三角形各边上筋实配面积", g[2], 2);
      break;
    case 6:
      check("三角形腰部下筋实配面积", g[0], 0);
      check("三角形底边下筋实配面积", g[1], 1);
      check("三角形腰部上筋实配面积", g[2], 2);
      check("三角形底边上筋实配面积", g[3], 3);
      break;
    default:
      break;
  }
}

void JcAudit_Dais::CheckPunching(int index) {
  JCDais& cap = *m_model->m_DaisArray[index];
  Progress("    正在校审第%d个承台冲切是否正确...", index + 1);
  if (!CodeOn(6) || !CodeOn(4) || !CodeOn(7) || !MandatoryClausesOn) return;
  const DaisPunchResult& p = *cap.Result().m_pPunch;
  static const std::map<int, const char*> names = {
      {1, "台阶冲切 R/S"}, {2, "柱冲切 R/S"}, {3, "墙冲切 R/S"}, {4, "组合墙冲切 R/S"}};
  const auto name = names.find(p.nKind);
  SetCitation(*this, JCCode_JGJ94_2008::getArticleName(5, 9, 7, -1));
  // An unknown kind still has its ratio checked, just with an empty name. The column or wall ratio
  // and the pile ratio are separate items because each has its own clause and governing
  // combination.
  CheckMinReal(name == names.end() ? "" : name->second, p.dRS, 0.995, 3, 2, p.nComb + 1);
  SetItemMember(index + 1, kCapMember);
  SetCitation(*this, JCCode_JGJ94_2008::getArticleName(5, 9, 8, -1));
  CheckMinReal("桩冲切 R/S", p.dRSPile, 0.995, 3, 2, p.nCombPile + 1);
  SetItemMember(index + 1, kCapMember);
}

void JcAudit_Dais::CheckConcrete(int index) {
  Progress("    正在校审第%d个桩基承台混凝土强度是否正确...", index + 1);
  if (!CodeOn(6) || !OtherClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(8, 2, 1, -1));
  // The grade belongs to the whole model, so every cap gets the same value. Without calculation
  // parameters it is 0, which lies below the limit of 20.
  const int grade = m_model->m_pCalPara ? m_model->m_pCalPara->nBetonLevel1 : 0;
  CheckMinReal("混凝土强度等级", grade, 20.0, 0, 4, -1);
  SetItemMember(index + 1, kCapMember);
}
