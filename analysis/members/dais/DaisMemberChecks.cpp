// Punching and local compression of pile caps taken from the model's punching and local-compression
// members, for caps that have no check sections of their own (caps analysed by plates, three-pile caps
// without a column body, caps of other outlines).
#include "fea/CFsbModel.h"
#include "model/RunContext.h"
#include "hostapi/VezaHost.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "members/dais/DaisDesign.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

// Supports are numbered with caps from 10000 up, so the cap of index 3 is 10003. A match in either
// of the member's two support numbers is enough.
bool DaisMemberBearsOn(int bearId, int subId, const CDais& cap) {
  const int id = 10000 + cap.m_nIndex;
  return bearId == id || subId == id;
}

// The cap's result record of a combination gets a ratio.
void DaisSetCombRatio(CDais& cap, int comb, float CDaisResult::*field, double ratio) {
  // A combination without a result record on the cap is passed over. Only the record of the given
  // combination changes; those of the others keep their values.
  if (CDaisResult* r = cap.GetCombResult(comb)) r->*field = static_cast<float>(ratio);
}

}  // namespace

// Runs the matching punching members one after another and keeps the least ratio with its
// combination; piles picks the members of kind kPunchPile, otherwise those of every other kind.
// The result is −1, with ratio still 50, when no member bears on the cap or none gives a ratio up
// to 50, so callers test the combination before they store the ratio.
int CalcuDaisMembersPunch(const PunchInput& ctx, const CDais& cap, bool piles, double& ratio) {
  ratio = 50.0;
  int comb = -1;
  for (CPunchMember* body : ctx.model.m_aPunchMember) {
    if (body == nullptr || (body->m_nKind == kPunchPile) != piles) continue;
    if (!DaisMemberBearsOn(body->m_nBearId, body->m_nBearSubId, cap)) continue;
    // The members share one workspace, so it is reset before each run and its least record is read
    // before the next member starts.
    ResetPunchWorkspace(ctx.ws);
    body->CalcuPunch(ctx);
    const int k = FindMinPunchRatio(ctx.ws);
    if (k < 0 || ctx.ws.pSectRec == nullptr) continue;
    const PunchSectRec& r = ctx.ws.pSectRec[k];
    // The tolerance lets an equal ratio replace the one kept: after 1.4, 0.9 and 0.9 the
    // combination of the last member is returned.
    if (r.dRatio < ratio + 1e-6) {
      ratio = r.dRatio;
      comb = r.nComb;
    }
  }
  return comb;
}

// Same search as for punching, but here the member returns its ratio directly and the workspace
// holds only the governing combination, negative when there is none.
int CalcuDaisMembersCompress(const CompressInput& ctx, const CDais& cap, double& ratio) {
  ratio = 50.0;
  int comb = -1;
  for (CCompressMember* member : ctx.model.m_aCompressMember) {
    // The range test relies on the order of the kind values: whatever lies from kCompressColumn to
    // kCompressPile counts.
    if (member == nullptr || member->m_nKind < kCompressColumn || member->m_nKind > kCompressPile) continue;
    if (!DaisMemberBearsOn(member->m_nBearId, member->m_nBearSubId, cap)) continue;
    ResetCompressWorkspace(ctx.ws);
    const double rs = member->CalcuCompress(ctx);
    if (ctx.ws.nGovComb >= 0 && rs < ratio + 1e-6) {
      ratio = rs;
      comb = ctx.ws.nGovComb;
    }
  }
  return comb;
}

void CheckAllDaisPunchByMembers(const RunContext& run) {
  CBaseModel* m = &run.model;
  PunchWorkspaceOwner work;
  const PunchInput punch{run.model, run.combs, run.fsb, work.ws};
  QProcessUI_StepIt();
  for (CDais* d : m->m_aDais) {
    // The section set must be built before this runs, since its empty lists decide which checks
    // are taken from the members. Caps with fewer than two piles are left out.
    if (d == nullptr || d->m_pSect == nullptr || d->m_aPile.GetSize() < 2) continue;
    if (d->m_nCalcuType == 3 || d->m_nCalcuType == 4) continue;
    QProcessUI_StepIt();
    const CDaisSect& s = *d->m_pSect;
    // A cap analysed by plates whose only body is its upper step still takes its columns from the model.
    const bool stepOnly = d->IsFea(*m) != 0 && s.m_SecColPunch.GetSize() == 1 && s.m_SecColPunch[0].nCol == 1 &&
                          s.m_SecColPunch[0].colId[0] == -9999;
    double ratio = 50.0;
    if (s.m_SecColPunch.GetSize() == 0 || stepOnly) {
      const int comb = CalcuDaisMembersPunch(punch, *d, false, ratio);
      if (comb >= 0) DaisSetCombRatio(*d, comb, &CDaisResult::RS_ColPunch, ratio);
    }
    // One filled list of the three is enough to keep the cap's own pile punching result.
    if (s.m_SecCornerPile.GetSize() == 0 && s.m_SecTriBottom.GetSize() == 0 && s.m_SecTriTop.GetSize() == 0) {
      const int comb = CalcuDaisMembersPunch(punch, *d, true, ratio);
      if (comb >= 0) DaisSetCombRatio(*d, comb, &CDaisResult::RS_PilePunch, ratio);
    }
  }
}

// Needs at least three piles, where CheckAllDaisPunchByMembers takes two. A cap without an EC2
// section set fails the cast and keeps its results.
void CDais::CheckFeaColumnPunch_EU(const RunContext& run) {
  const auto* s = dynamic_cast<const CDaisSectEU*>(m_pSectEU);
  if (s == nullptr || s->m_SecColPunch.GetSize() > 0 || m_aPile.GetSize() <= 2) return;
  QProcessUI_StepIt();
  PunchWorkspaceOwner work;
  double ratio = 50.0;
  const int comb = CalcuDaisMembersPunch({run.model, run.combs, run.fsb, work.ws}, *this, false, ratio);
  if (comb >= 0) DaisSetCombRatio(*this, comb, &CDaisResult::RS_ColPunch, ratio);
}

void CDais::CheckFeaPilePunch_EU(const RunContext& run) {
  const auto* s = dynamic_cast<const CDaisSectEU*>(m_pSectEU);
  if (s == nullptr || m_aPile.GetSize() <= 2) return;
  if (s->m_SecCornerPile.GetSize() > 0 || s->m_SecTriBottom.GetSize() > 0 || s->m_SecTriTop.GetSize() > 0) return;
  PunchWorkspaceOwner work;
  double ratio = 50.0;
  const int comb = CalcuDaisMembersPunch({run.model, run.combs, run.fsb, work.ws}, *this, true, ratio);
  if (comb >= 0) DaisSetCombRatio(*this, comb, &CDaisResult::RS_PilePunch, ratio);
}

// Unlike the punching checks this one has no least number of piles; an empty m_SecN list alone
// calls for the members.
void CDais::CheckFeaLocalCompression_EU(const RunContext& run) {
  const auto* s = dynamic_cast<const CDaisSectEU*>(m_pSectEU);
  if (s == nullptr || s->m_SecN.GetSize() > 0) return;
  QProcessUI_StepIt();
  CompressWorkspaceOwner work;
  double ratio = 50.0;
  const int comb = CalcuDaisMembersCompress({run.model, run.combs, work.ws}, *this, ratio);
  if (comb >= 0) DaisSetCombRatio(*this, comb, &CDaisResult::RS_LocalComp, ratio);
}
