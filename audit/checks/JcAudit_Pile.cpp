#include "checks/JcAudit_Pile.h"

#include "checks/AuditCheckSupport.h"
#include "checks/JCCodeNames.h"
#include "hostapi/VezaHost.h"
#include "members/JCDijiCap.h"
#include "members/JCPile.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCPileResult.h"

#include <map>

using namespace auditcheck;

namespace {
constexpr int kPileMember = 7;
}

void JcAudit_Pile::RunAll() {
  OpenKindStage(500);
  QProcessUI_SetProcessBar(0, 40, 1);
  QProcessUI_SetPos(0);
  RunCheck(501);
  QProcessUI_SetPos(10);
  RunCheck(502);
  QProcessUI_SetPos(20);
  RunCheck(503);
  QProcessUI_SetPos(30);
  RunCheck(504);
  QProcessUI_SetPos(40);
  QProcessUI_SetPos(40);
  UpdateAuditElapsedTime();
}

void JcAudit_Pile::RunCheck(int checkCode) {
  BeginCheck(checkCode);
  JcAuditContext* ctx = JcAuditContext::Current();
  if (!ctx || !ctx->Settings().IsCheckOn(checkCode)) return;
  static const std::map<int, PerPile> routines = {{501, &JcAudit_Pile::Vertical},
                                                  {502, &JcAudit_Pile::Uplift},
                                                  {503, &JcAudit_Pile::Horizontal},
                                                  {504, &JcAudit_Pile::Settlement}};
  auto it = routines.find(checkCode);
  if (it == routines.end()) return;
  const int n = m_model ? static_cast<int>(m_model->m_PileArray.GetSize()) : 0;
  DriveMembers(*this, n, false, [&](int i) {
    if (m_model->m_PileArray[i]) (this->*it->second)(i);
  });
}

void JcAudit_Pile::Vertical(int index) {
  JCPile& pile = *m_model->m_PileArray[index];
  const int number = pile.GetIndex() + 1;
  Progress("    正在校审第%d个桩竖向承载力是否正确...", number);
  const int selector = m_model->m_pCalPara ? m_model->m_pCalPara->nCengZaiLi : 0;
  const PileVerticalResult& v = *pile.Result().m_pVertical;
  const double R = pile.DijiCap().m_fa;
  auto item = [&](const CheckRecord& c, const char* fmt, double limit) {
    if (!Failed(c.Check)) return;
    AddFailedItem(FormatText(fmt, 1, c.Value, 1, limit), 2, c.Comb + 1, 2);
    SetItemMember(number, kPileMember);
  };
  if (selector == 1) {
    if (!CodeOn(11) || !MandatoryClausesOn) return;
    SetCitation(*this, JCCode_DBJ15_92_2013::getArticleName(13, 1, 8, -1));
    item(v.check[0], "（不含风和地震）Nk = %.*f > 1.1R = %.*f", 1.1 * R);
    item(v.check[1], "（含风不含地震）Nk = %.*f > 1.3R = %.*f", 1.3 * R);
    item(v.check[2], "（地震）NkE = %.*f > 1.5R = %.*f", 1.5 * R);
  } else if (selector == 0) {
    if (!CodeOn(7) || !MandatoryClausesOn) return;
    SetCitation(*this, JCCode_JGJ94_2008::getArticleName(5, 2, 1, -1));
    if (v.nNotes == 0) {
      item(v.check[0], "（非地震）Nk = %.*f > 1.2R = %.*f", 1.2 * R);
    } else if (v.nNotes == 2) {
      item(v.check[0], "（不含风和地震）Nk = %.*f > 1.0R = %.*f", R);
      item(v.check[1], "（含风不含地震）Nk = %.*f > 1.2R = %.*f", 1.2 * R);
    } else {
      return;
    }
    item(v.check[2], "（地震）NkE = %.*f > 1.5R = %.*f", 1.5 * R);
  }
}

void JcAudit_Pile::Uplift(int index) {
  JCPile& pile = *m_model->m_PileArray[index];
  const int number = pile.GetIndex() + 1;
  Progress("    正在校审第%d个桩抗拔承载力是否正确...", number);
  const PileUpliftResult& u = *pile.Result().m_pUplift;
  if (!CodeOn(7) || !MandatoryClausesOn || !Failed(u.strCheck)) return;
  SetCitation(*this, JCCode_JGJ94_2008::getArticleName(5, 4, 5, -1));
  AddFailedItem(FormatText("Nk = %.*f > Rt+Gp = %.*f", 1, u.dValue1, 1, u.dValue2), 2, u.nComb + 1, 2);
  SetItemMember(number, kPileMember);
}

void JcAudit_Pile::Horizontal(int index) {
  JCPile& pile = *m_model->m_PileArray[index];
  const int number = pile.GetIndex() + 1;
  Progress("    正在校审第%d个桩水平承载力是否正确...", number);
  if (!CodeOn(7) || !MandatoryClausesOn) return;
  const PileLevelResult& l = *pile.Result().m_pLevel;
  const char* texts[3] = {"（非地震）Hk = %.*f > Rh = %.*f", "（非地震）Hk = %.*f > 0.8Rh = %.*f",
                          "（地震）Hk = %.*f > 1.25Rh = %.*f"};
  const double factors[3] = {1.0, 0.8, 1.25};
  for (int g = 0; g < 3; ++g) {
    if (!Failed(l.check[g].Check)) continue;
    SetCitation(*this, JCCode_JGJ94_2008::getArticleName(jccode::Gbk(L"5.7.1和5.7.2")));
    AddFailedItem(FormatText(texts[g], 1, l.check[g].Value, 1, factors[g] * l.dRh), 2, l.check[g].Comb + 1, 2);
    SetItemMember(number, kPileMember);
  }
}

void JcAudit_Pile::Settlement(int index) {
  JCPile& pile = *m_model->m_PileArray[index];
  const int number = pile.GetIndex() + 1;
  Progress("    正在校审第%d个桩沉降量是否正确...", number);
  if (!CodeOn(6) || !MandatoryClausesOn) return;
  SetCitation(*this, JCCode_GB50007_2011::getArticleName(5, 5, 4, -1));
  CheckMaxReal("平均沉降量", pile.Result().m_pSettle->dSettle, Limit(5, 150.0), 1, 2, -1);
  SetItemMember(number, kPileMember);
}
