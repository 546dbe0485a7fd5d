// The result drawer's punching and local-compression entries (draw kinds 601-604, 607, 921, 922).
#if __has_include("drawing/MemberDrawEntries.h") && __has_include("drawing/CDrawTitle.h")
#include "drawing/MemberDrawEntries.h"

#include "drawing/CDrawTitle.h"
#include "drawing/CZiziRedave.h"
#include "model/CPunchMember.h"
#include "drawing/punch/PunchDraw.h"

namespace punchdraw {

struct TitleOffer {
  CDrawTitle* title;
  int index;
};

void OfferToTitle(void* user, double ratio, const gePoint2d& at, int) {
  auto* t = static_cast<TitleOffer*>(user);
  if (t->title != nullptr) t->title->Offer(ratio, at, t->index);
}

PunchDrawContext ContextOf(CZiziRedave* drawer) {
  PunchDrawContext ctx;
  ctx.drawKind = drawer->printer->nDrawKind;
  ctx.layers = drawer->layer.get();
  ctx.textSize = drawer->textSize;
  ctx.run = drawer->run;
  return ctx;
}

}  // namespace punchdraw

void DrawPunchBody(CPunchMember& body, int index, int, CZiziRedave* drawer) {
  if (drawer == nullptr) return;
  PunchDrawContext ctx = punchdraw::ContextOf(drawer);
  CDrawTitle* title = drawer->punchTitle.get();
  punchdraw::TitleOffer offer{title != nullptr && title->m_nKind == ctx.drawKind ? title : nullptr, index};
  ctx.offer = &punchdraw::OfferToTitle;
  ctx.user = &offer;
  DrawPunchResult(body, ctx);
}

void DrawCompressBody(CCompressMember& body, int, CZiziRedave* drawer) {
  if (drawer == nullptr) return;
  DrawCompressRatioText(body, punchdraw::ContextOf(drawer));
}
#endif
