// Punching and local compression of pile caps taken from the model's punching and local-compression
// members, for caps that have no check sections of their own (caps analysed by plates, three-pile caps
// without a column body, caps of other outlines).
#include "hostapi/VezaHost.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"

namespace {

bool DaisMemberBearsOn(int bearId, int subId, const CDais& cap) {
  const int id = 10000 + cap.m_nIndex;
  return bearId == id || subId == id;
}

// The cap's result record of a combination gets a ratio.
void DaisSetCombRatio(CDais& cap, int comb, float CDaisResult::*field, double ratio) {
  if (CDaisResult* r = cap.GetCombResult(comb)) r->*field = static_cast<float>(ratio);
}

}  // namespace

int CalcuDaisMembersPunch(const CBaseModel& model, const CDais& cap, bool piles, double& ratio) {
  ratio = 50.0;
  int comb = -1;
  for (CPunchMember* body : model.m_aPunchMember) {
    if (body == nullptr || (body->m_nKind == kPunchPile) != piles) continue;
    if (!DaisMemberBearsOn(body->m_nBearId, body->m_nBearSubId, cap)) continue;
    ResetPunchWorkspace();
    body->CalcuPunch();
    const int k = FindMinPunchRatio(g_PunchWorkspace);
    if (k < 0 || g_PunchWorkspace.pSectRec == nullptr) continue;
    const PunchSectRec& r = g_PunchWorkspace.pSectRec[k];
    if (r.dRatio < ratio + 1e-6) {
      ratio = r.dRatio;
      comb = r.nComb;
    }
  }
  return comb;
}

int CalcuDaisMembersCompress(const CBaseModel& model, const CDais& cap, double& ratio) {
  ratio = 50.0;
  int comb = -1;
  for (CCompressMember* member : model.m_aCompressMember) {
    if (member == nullptr || member->m_nKind < kCompressColumn || member->m_nKind > kCompressPile) continue;
    if (!DaisMemberBearsOn(member->m_nBearId, member->m_nBearSubId, cap)) continue;
    ResetCompressWorkspace();
    const double rs = member->CalcuCompress();
    if (g_CompressWorkspace.nGovComb >= 0 && rs < ratio + 1e-6) {
      ratio = rs;
      comb = g_CompressWorkspace.nGovComb;
    }
  }
  return comb;
}

void CheckAllDaisPunchByMembers(CBaseModel& model) {
  CBaseModel* m = &model;
  QProcessUI_StepIt();
  for (CDais* d : m->m_aDais) {
    if (d == nullptr || d->m_pSect == nullptr || d->m_aPile.GetSize() < 2) continue;
    if (d->m_nCalcuType == 3 || d->m_nCalcuType == 4) continue;
    QProcessUI_StepIt();
    const CDaisSect& s = *d->m_pSect;
    // A cap analysed by plates whose only body is its upper step still takes its columns from the model.
    const bool stepOnly = d->IsFea() != 0 && s.m_SecColPunch.GetSize() == 1 && s.m_SecColPunch[0].nCol == 1 &&
                          s.m_SecColPunch[0].colId[0] == -9999;
    double ratio = 50.0;
    if (s.m_SecColPunch.GetSize() == 0 || stepOnly) {
      const int comb = CalcuDaisMembersPunch(model, *d, false, ratio);
      if (comb >= 0) DaisSetCombRatio(*d, comb, &CDaisResult::RS_ColPunch, ratio);
    }
    if (s.m_SecCornerPile.GetSize() == 0 && s.m_SecTriBottom.GetSize() == 0 && s.m_SecTriTop.GetSize() == 0) {
      const int comb = CalcuDaisMembersPunch(model, *d, true, ratio);
      if (comb >= 0) DaisSetCombRatio(*d, comb, &CDaisResult::RS_PilePunch, ratio);
    }
  }
}

void CDais::CheckFeaColumnPunch_EU(const CBaseModel& model) {
  const auto* s = dynamic_cast<const CDaisSectEU*>(m_pSectEU);
  if (s == nullptr || s->m_SecColPunch.GetSize() > 0 || m_aPile.GetSize() <= 2) return;
  QProcessUI_StepIt();
  double ratio = 50.0;
  const int comb = CalcuDaisMembersPunch(model, *this, false, ratio);
  if (comb >= 0) DaisSetCombRatio(*this, comb, &CDaisResult::RS_ColPunch, ratio);
}

void CDais::CheckFeaPilePunch_EU(const CBaseModel& model) {
  const auto* s = dynamic_cast<const CDaisSectEU*>(m_pSectEU);
  if (s == nullptr || m_aPile.GetSize() <= 2) return;
  if (s->m_SecCornerPile.GetSize() > 0 || s->m_SecTriBottom.GetSize() > 0 || s->m_SecTriTop.GetSize() > 0) return;
  double ratio = 50.0;
  const int comb = CalcuDaisMembersPunch(model, *this, true, ratio);
  if (comb >= 0) DaisSetCombRatio(*this, comb, &CDaisResult::RS_PilePunch, ratio);
}

void CDais::CheckFeaLocalCompression_EU(const CBaseModel& model) {
  const auto* s = dynamic_cast<const CDaisSectEU*>(m_pSectEU);
  if (s == nullptr || s->m_SecN.GetSize() > 0) return;
  QProcessUI_StepIt();
  double ratio = 50.0;
  const int comb = CalcuDaisMembersCompress(model, *this, ratio);
  if (comb >= 0) DaisSetCombRatio(*this, comb, &CDaisResult::RS_LocalComp, ratio);
}
