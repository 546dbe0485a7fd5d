#include "checks/JcAudit_Raft.h"

#include "JcAuditContext.h"
#include "JcItem.h"
#include "checks/JcAuditMember.h"

#include "checks/JCCodeNames.h"
#include "geometry/JCZivRoom.h"
#include "hostapi/VezaHost.h"
#include "members/JCColumn.h"
#include "members/JCDijiCap.h"
#include "members/JCDiliang.h"
#include "members/JCRaft.h"
#include "members/JCShearWall.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCRaftResult.h"
#include "winapi/TextCodec.h"

#include <cstdio>
#include <map>

namespace {

constexpr int kRaftMember = 4;

std::string Format(const char* fmt, auto... args) {
  const int n = std::snprintf(nullptr, 0, fmt, args...);
  std::string s(static_cast<size_t>(n > 0 ? n : 0), '\0');
  std::snprintf(s.data(), s.size() + 1, fmt, args...);
  return s;
}

JcAuditSetting* Settings() {
  JcAuditContext* ctx = JcAuditContext::Current();
  return ctx ? &ctx->Settings() : nullptr;
}

bool CodeOn(int code) {
  JcAuditSetting* s = Settings();
  return s && s->IsCodeOn(code);
}

bool Failed(const CString& flag) { return flag == L"FALSE"; }

void Log(const std::string& utf8) { QProcessUI_AddLogStr(Utf8ToWide(utf8).c_str()); }

// Body kind, progress line and member kind of the punching checks 310-318.
struct PunchCheck {
  int bodyKind;
  const char* progress;
  int memberKind;
};
const std::map<int, PunchCheck>& PunchChecks() {
  static const std::map<int, PunchCheck> checks = {
      {310, {0, "    正在校审第%d个筏板的单柱冲板是否正确...", 13}},
      {311, {1, "    正在校审第%d个筏板的柱墩冲板是否正确...", 9}},
      {312, {2, "    正在校审第%d个筏板的单墙冲板是否正确...", 14}},
      {313, {3, "    正在校审第%d个筏板的短肢墙冲板是否正确...", 14}},
      {314, {4, "    正在校审第%d个筏板的长肢墙冲板是否正确...", 14}},
      {315, {5, "    正在校审第%d个筏板的单桩冲板是否正确...", 7}},
      {316, {6, "    正在校审第%d个筏板的独基冲板是否正确...", 1}},
      {317, {7, "    正在校审第%d个筏板的承台冲板是否正确...", 6}},
      {318, {8, "    正在校审第%d个筏板的加厚区冲板是否正确...", 4}},
  };
  return checks;
}

}  // namespace

void JcAudit_Raft::RunAll() {
  OpenKindStage(300);
  QProcessUI_SetProcessBar(0, 18, 1);
  QProcessUI_SetPos(0);
  const int codes[] = {302, 303, 304, 306, 307, 308, 310, 311, 312, 313, 314, 315, 316, 317, 318, 320, 321, 322};
  for (int k = 0; k < 18; ++k) {
    RunCheck(codes[k]);
    QProcessUI_SetPos(k + 1);
  }
  UpdateAuditElapsedTime();
}

void JcAudit_Raft::RunCheck(int checkCode) {
  BeginCheck(checkCode);
  JcAuditSetting* settings = Settings();
  if (!settings || !settings->IsCheckOn(checkCode)) return;
  static const std::map<int, PerRaft> routines = [] {
    std::map<int, PerRaft> m = {
        {302, &JcAudit_Raft::Reinforcement}, {303, &JcAudit_Raft::Section},  {304, &JcAudit_Raft::Concrete},
        {306, &JcAudit_Raft::SoilBearing},   {307, &JcAudit_Raft::PileBearing}, {308, &JcAudit_Raft::Bending},
        {320, &JcAudit_Raft::Compression},   {321, &JcAudit_Raft::Settlement}, {322, &JcAudit_Raft::CentreCheck}};
    for (const auto& p : PunchChecks()) m[p.first] = &JcAudit_Raft::Punching;
    return m;
  }();
  auto it = routines.find(checkCode);
  if (it == routines.end()) return;
  // Without the construction drawings the steel checks are skipped, heading included.
  if ((checkCode == 302 || checkCode == 308) && IsDrawingAuditOn() == 0) {
    if (JcAuditContext* ctx = JcAuditContext::Current()) ctx->NoteNotAudited(checkCode);
    return;
  }
  Drive(it->second);
}

void JcAudit_Raft::Drive(PerRaft routine) {
  const int n = m_model ? static_cast<int>(m_model->m_RaftArray.GetSize()) : 0;
  QProcessUI_SetProcessBar(0, n, 1);
  QProcessUI_SetPos(0);
  Log(GetProgressText());
  for (int i = 0; i < n; ++i) {
    if (m_model->m_RaftArray[i]) (this->*routine)(i);
    QProcessUI_SetPos(i + 1);
  }
  UpdateAuditElapsedTime();
}

void JcAudit_Raft::Progress(const char* format, int number) {
  Log(MemberProgressText(format, number));
  QUpdateProcessUI();
}

void JcAudit_Raft::SetClause(const std::string& gbkClause) { m_citation = WideToUtf8(Cp936ToWide(gbkClause)); }

bool JcAudit_Raft::SlabCheckTarget(const JCRaft& raft, int index, int& number, double& thick) const {
  switch (raft.GetRaftType()) {
    case 1:
      number = index + 1;
      thick = raft.m_dThick;
      return true;
    case 2:
      if (raft.m_nCeng == 2) return false;
      number = raft.m_nParentID;
      thick = raft.GetThick(1);
      return true;
    case 3:
    case 4:
      return false;
    default:
      number = -1;
      thick = 0.0;
      return true;
  }
}

namespace {
// Provided area of one direction of a region: through bars × count + additional bars, only when
// the through bars are given.
double RegionArea(const PlanSlabRegion& r, int k) {
  if (r.bars[k] == kovDispatchBar()) return 0.0;
  return r.bars[k].Area(1000) * r.counts[k] + r.addBars[k].Area(1000);
}
double StripArea(const kovDispatchBar& bar, int count) {
  return bar == kovDispatchBar() ? 0.0 : bar.Area(1000) * static_cast<double>(count);
}
}  // namespace

void JcAudit_Raft::Reinforcement(int index) {
  const JCRaft& raft = *m_model->m_RaftArray[index];
  int number = 0;
  double t = 0.0;
  if (!SlabCheckTarget(raft, index, number, t)) return;
  Progress("    正在校审第%d个筏板配筋是否正确...", index + 1);
  if (!CodeOn(6) || !OtherClausesOn) return;
  SetClause(JCCode_GB50007_2011::getArticleName(jccode::Gbk(L"8.4.15和8.4.16")));
  const double width = 1000.0 * t;
  auto check = [&](const std::string& name, double area) {
    CheckMinReal(name, width > 0 ? area / width : 0.0, 0.0015, 4, 4, -1);
    SetItemMember(number, kRaftMember);
  };
  const JCRaftResult& res = raft.Result();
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
    check(Format("板带(ZXB-%d)顶部通筋配筋率", s.nID + 1), StripArea(s.barTop, s.nTop));
    check(Format("板带(ZXB-%d)底部通筋配筋率", s.nID + 1), StripArea(s.barBottom, s.nBottom));
  }
  for (const PlanSlabStrip& s : res.m_kzBan) {
    check(Format("板带(KZB-%d)顶部通筋配筋率", s.nID + 1), StripArea(s.barTop, s.nTop));
    check(Format("板带(KZB-%d)底部通筋配筋率", s.nID + 1), StripArea(s.barBottom, s.nBottom));
  }
}

void JcAudit_Raft::Section(int index) {
  const JCRaft& raft = *m_model->m_RaftArray[index];
  if (raft.m_nParentID != -1) return;
  Progress("    正在校审第%d个筏板截面构造是否正确...", index + 1);
  if (!CodeOn(7) || !OtherClausesOn) return;
  SetClause(JCCode_JGJ94_2008::getArticleName(4, 2, 1, -1));
  CheckMinReal("筏板厚度", raft.m_dThick, 400.0, 1, 4, -1);
  SetItemMember(index + 1, kRaftMember);
}

void JcAudit_Raft::Concrete(int index) {
  const JCRaft& raft = *m_model->m_RaftArray[index];
  if (raft.m_nParentID != -1) return;
  Progress("    正在校审第%d个筏板混凝土强度是否正确...", index + 1);
  if (!CodeOn(6) || !OtherClausesOn) return;
  SetClause(JCCode_GB50007_2011::getArticleName(8, 4, 4, -1));
  const int grade = m_model->m_pCalPara ? m_model->m_pCalPara->nBetonLevel4 : 0;
  CheckMinReal("混凝土强度等级", grade, 30.0, 0, 4, -1);
  SetItemMember(index + 1, kRaftMember);
}

void JcAudit_Raft::SoilBearing(int index) {
  JCRaft& raft = *m_model->m_RaftArray[index];
  if (raft.m_nParentID != -1) return;
  const int number = index + 1;
  Progress("    正在校审第%d个筏板地基承载力是否正确...", number);
  const RaftSoilBlock& s = raft.Result().m_soil;
  jcaudit::BearingValues v;
  v.pkavg = s.pkavg, v.pkmax = s.pkmax, v.pkavgE = s.pkavgE, v.pkmaxE = s.pkmaxE;
  v.combAvg = s.iCombAvg, v.combMax = s.iCombMax, v.combAvgE = s.iCombAvgE, v.combMaxE = s.iCombMaxE;
  v.avg = s.AVG, v.max = s.MAX, v.avgE = s.AVGE, v.maxE = s.MAXE;
  v.fa = raft.DijiCap().m_fa;
  v.faE = raft.DijiCap().m_faE;
  jcaudit::CheckBearing(*this, v, m_model->m_pCalPara ? m_model->m_pCalPara->istander : 0, number, kRaftMember);
}

void JcAudit_Raft::PileBearing(int index) {
  const JCRaft& raft = *m_model->m_RaftArray[index];
  if (raft.m_nParentID != -1) return;
  const int number = index + 1;
  Progress("    正在校审第%d个筏板桩地基承载力是否正确...", number);
  const JCCalPara* para = m_model->m_pCalPara;
  const bool local = para && para->nCengZaiLi != 0;
  if (!CodeOn(local ? 11 : 7) || !MandatoryClausesOn) return;
  const double gamma = para ? para->m_dPileImportance : 1.0;
  for (const RaftPileRecord& p : raft.Result().m_pile) {
    // Without a standard combination no group is checked (no verdict; older files "TRUE" beside -1).
    const bool none = (p.AVG.IsEmpty() || p.iCombAvg < 0) && (p.MAX.IsEmpty() || p.iCombMax < 0) &&
                      (!local || ((p.AVGW.IsEmpty() || p.iCombAvgW < 0) && (p.MAXW.IsEmpty() || p.iCombMaxW < 0))) &&
                      (p.AVGE.IsEmpty() || p.iCombAvgE < 0) && (p.MAXE.IsEmpty() || p.iCombMaxE < 0);
    if (none) {
      if (JcAuditContext* ctx = JcAuditContext::Current())
        ctx->NoteNotAudited(m_checkCode, QGetLanguageCode() == 1
                                             ? L"no standard combination, the pile reactions are not checked"
                                             : L"无标准组合，未验算桩承载力");
      continue;
    }
    auto item = [&](const CString& flag, const char* fmt, double value, double limit, int comb) {
      if (!Failed(flag)) return;
      AddFailedItem(Format(fmt, 1, value, 1, limit), 2, comb + 1, 2);
      SetItemMember(number, kRaftMember);
    };
    if (local) {
      SetClause(JCCode_DBJ15_92_2013::getArticleName(13, 1, 8, -1));
      item(p.AVG, "（仅竖向）Nkavg = %.*f > R = %.*f", p.Nkavg, p.R, p.iCombAvg);
      item(p.MAX, "（仅竖向）Nkmax = %.*f > 1.1*R = %.*f", p.Nkmax, 1.1 * p.R, p.iCombMax);
      item(p.AVGW, "（竖向+风）NkavgW = %.*f > 1.2*R = %.*f", p.NkavgW, 1.2 * p.R, p.iCombAvgW);
      item(p.MAXW, "（竖向+风）NkmaxW = %.*f > 1.3*R = %.*f", p.NkmaxW, 1.3 * p.R, p.iCombMaxW);
    } else {
      SetClause(JCCode_JGJ94_2008::getArticleName(5, 2, 1, -1));
      item(p.AVG, "（非地震）Nkavg = %.*f > R = %.*f", gamma * p.Nkavg, p.R, p.iCombAvg);
      item(p.MAX, "（非地震）Nkmax = %.*f > 1.2*R = %.*f", gamma * p.Nkmax, 1.2 * p.R, p.iCombMax);
    }
    item(p.AVGE, "（地震）NkavgE = %.*f > 1.25*R = %.*f", p.NkavgE, 1.25 * p.R, p.iCombAvgE);
    item(p.MAXE, "（地震）NkmaxE = %.*f > 1.5*R = %.*f", p.NkmaxE, 1.5 * p.R, p.iCombMaxE);
  }
}

void JcAudit_Raft::Bending(int index) {
  const JCRaft& raft = *m_model->m_RaftArray[index];
  int number = 0;
  double t = 0.0;
  if (!SlabCheckTarget(raft, index, number, t)) return;
  Progress("    正在校审第%d个筏板受弯是否正确...", number);
  if (!CodeOn(6) || !OtherClausesOn) return;
  jcaudit::CheckSlabBending(*this, *m_model, raft.Result());
}

void JcAudit_Raft::Punching(int index) {
  const JCRaft& raft = *m_model->m_RaftArray[index];
  if (raft.m_nParentID != -1) return;
  const PunchCheck& pc = PunchChecks().at(m_checkCode);
  Progress(pc.progress, index + 1);
  if (!CodeOn(6) || !CodeOn(4) || !CodeOn(7) || !MandatoryClausesOn) return;
  for (const RaftPunchRecord& p : raft.Result().m_punch) {
    if (p.PunchType != pc.bodyKind) continue;
    if (m_checkCode == 315) SetClause(JCCode_JGJ94_2008::getArticleName(5, 9, 8, -1));
    else if (p.bLambda != 0) SetClause(JCCode_JGJ94_2008::getArticleName(5, 9, 7, -1));
    else SetClause(JCCode_GB50007_2011::getArticleName(8, 4, 7, -1));
    CheckMinReal("R/S", p.RS, 0.995, 3, 2, p.Comb + 1);
    SetItemMember(p.PunchID + 1, pc.memberKind);
  }
}

void JcAudit_Raft::Compression(int index) {
  const JCRaft& raft = *m_model->m_RaftArray[index];
  if (raft.m_nParentID != -1) return;
  Progress("    正在校审第%d个筏板局部受压是否正确...", index + 1);
  if (!CodeOn(6) || !CodeOn(4) || !MandatoryClausesOn) return;
  for (const RaftCompressRecord& c : raft.Result().m_compress) {
    const int kind = c.Type == 1 ? 14 : c.Type == 2 ? 7 : 13;
    if (c.Notes == 0) {
      SetClause(JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"6.6.1和D.5.1")));
      CheckMinReal("R/S", c.RS, 0.995, 3, 2, c.Comb + 1);
    } else if (c.Notes == 1) {
      SetClause(JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"6.6.1和D.5.1")));
      AddFailedItem(Format("0.995≤%.*f<1.595，需要配间接钢筋", 3, c.RS), 2, c.Comb + 1, 2);
    } else {
      continue;
    }
    SetItemMember(c.CompressID + 1, kind);
  }
}

void JcAudit_Raft::Settlement(int index) {
  const JCRaft& raft = *m_model->m_RaftArray[index];
  if (raft.m_nParentID != -1) return;
  Progress("    正在校审第%d个筏板变形是否正确...", index + 1);
  const RaftSettleBlock& s = raft.Result().m_settle;
  const double settlement = s.s + s.sc_p;
  JcAuditSetting* settings = Settings();
  if (s.PileNum != 0) {
    if (!CodeOn(7) || !MandatoryClausesOn) return;
    SetClause(JCCode_JGJ94_2008::getArticleName(5, 5, 4, -1));
    CheckMaxReal("桩基沉降量", settlement, settings ? settings->GetRealParam(5) : 150.0, 1, 2, -1);
  } else {
    if (!CodeOn(6) || !MandatoryClausesOn) return;
    SetClause(JCCode_GB50007_2011::getArticleName(5, 3, 4, -1));
    CheckMaxReal("地基沉降量", settlement, settings ? settings->GetRealParam(1) : 200.0, 1, 2, -1);
  }
  SetItemMember(index + 1, kRaftMember);
}

void JcAudit_Raft::CentreCheck(int index) {
  const JCRaft& raft = *m_model->m_RaftArray[index];
  if (raft.m_nParentID != -1) return;
  Progress("    正在校审第%d个筏板桩地基承载力是否正确...", index + 1);
  if (!CodeOn(6) || !MandatoryClausesOn) return;
  SetClause(JCCode_GB50007_2011::getArticleName(8, 4, 2, -1));
  const RaftCentreBlock& c = raft.Result().m_centre;
  // A stored zero area gives no limit.
  if (c.A == 0.0) return;
  const double limit = 0.1 * c.W / c.A;
  if (c.e > limit) {
    AddFailedItem(Format("偏心距e=%.*f > 0.1W/A=%.*f", 1, c.e, 3, limit), 5, -1, 2);
    SetItemMember(index + 1, kRaftMember);
  }
}
