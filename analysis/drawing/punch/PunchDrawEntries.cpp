// The result drawer's punching and local-compression entries (draw kinds 601-604, 607, 921, 922).
#if __has_include("drawing/MemberDrawEntries.h") && __has_include("drawing/CDrawTitle.h")
#include "drawing/MemberDrawEntries.h"

#include <algorithm>

#include "drawing/CDrawTitle.h"
#include "drawing/CZiziRedave.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CPunchMember.h"
#include "model/CZivNode.h"
#include "drawing/punch/PunchDraw.h"

namespace punchdraw {

// OfferToTitle receives one untyped user pointer, so this pair carries both things it needs
// through it: the title to offer to and the index of the member being drawn.
struct TitleOffer {
  CDrawTitle* title;
  int index;
};

// Runs as a callback of the drawing code. A null title drops the offer, so DrawPunchBody can
// install it without a condition.
void OfferToTitle(void* user, double ratio, const gePoint2d& at, int) {
  auto* t = static_cast<TitleOffer*>(user);
  if (t->title != nullptr) t->title->Offer(ratio, at, t->index);
}

// Larger side of the plan's extent over the grid nodes and the raft outlines, mm (0 when empty).
double PlanSpan(const CBaseModel& m) {
  // The bounds start inverted so that the first point replaces all four. With no points x1 stays
  // below x0, which is how the return line recognises an empty plan.
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  const auto take = [&](double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (const CZivNode* n : m.m_aZivNode)
    if (n != nullptr) take(n->GetPos().x, n->GetPos().y);
  for (const CRaft* r : m.m_aRaft)
    if (r != nullptr)
      for (int i = 0; i < r->m_poly.GetCount(); ++i) take(r->m_poly[i].x, r->m_poly[i].y);
  return x1 >= x0 ? std::max(x1 - x0, y1 - y0) : 0.0;
}

PunchDrawContext ContextOf(CZiziRedave* drawer) {
  PunchDrawContext ctx;
  ctx.drawKind = drawer->printer->nDrawKind;
  ctx.layers = drawer->layer.get();
  ctx.textSize = drawer->textSize;
  ctx.run = drawer->run;
  // The least text height needs the model, so without a run it keeps the context's own default.
  if (drawer->run != nullptr) ctx.leastText = PlanRatioTextHeight(PlanSpan(drawer->run->model));
  return ctx;
}

}  // namespace punchdraw

void DrawPunchBody(CPunchMember& body, int index, int, CZiziRedave* drawer, CPunchWorkspace& ws,
                   int (*check)(CPunchMember& body, const PunchInput& ctx)) {
  if (drawer == nullptr) return;
  PunchDrawContext ctx = punchdraw::ContextOf(drawer);
  ctx.punchWs = &ws;
  ctx.punchCheck = check;
  CDrawTitle* title = drawer->punchTitle.get();
  // A title collects offers only when its kind equals the current draw kind; otherwise the
  // callback gets null. The offer is a local that ctx.user points to, so it is valid only until
  // this function returns.
  punchdraw::TitleOffer offer{title != nullptr && title->m_nKind == ctx.drawKind ? title : nullptr, index};
  ctx.offer = &punchdraw::OfferToTitle;
  ctx.user = &offer;
  DrawPunchResult(body, ctx);
}

void DrawCompressBody(CCompressMember& body, int, CZiziRedave* drawer, CCompressWorkspace& ws) {
  if (drawer == nullptr) return;
  PunchDrawContext ctx = punchdraw::ContextOf(drawer);
  ctx.compressWs = &ws;
  DrawCompressRatioText(body, ctx);
}
#endif
