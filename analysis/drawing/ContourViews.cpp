/*
 * Routes the printer's draw kind to one contour view of a CZudDrawer. DrawContourView picks the
 * guard, the drawer's member function and, where the view needs one, a value code. ContourEntry
 * then tests the guard, makes the result layer current, hands the user limits to a fresh drawer,
 * runs the view and copies the found range back into the result drawer. When the guard fails, the
 * layer, the range and the drawing stay as they were.
 */
#include "drawing/ContourViews.h"

#include <functional>

#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "drawing/CZudDrawer.h"
#include "fea/CFsbModel.h"
#include "graphics/GraphicFunc.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "drawing/CBasePrinter.h"

namespace {
// What has to exist before a view runs: a record of the current result in the main model or in the
// fsb model, or at least one standard or basic combination.
enum class ContourGuard { None, Result, FsbResult, StandComb, BasicComb };

// A null run fails the four real guards but passes None, so the views entered under None have to
// cope with a drawer that has no run.
bool ContourGuardHolds(const CZiziRedave& d, ContourGuard g) {
  switch (g) {
    case ContourGuard::Result:
      return d.run != nullptr && d.run->model.FindResult(d.nCurResult, d.nCurResultKind) != nullptr;
    case ContourGuard::FsbResult:
      return (d.run != nullptr && d.run->fsb != nullptr) && d.run->fsb->FindResult(d.nCurResult, d.nCurResultKind) != nullptr;
    case ContourGuard::StandComb: return d.run != nullptr && d.run->combs.StandCombs.GetSize() != 0;
    case ContourGuard::BasicComb: return d.run != nullptr && d.run->combs.BasicCombs.GetSize() != 0;
    default: return true;
  }
}

// One contour entry: the guard, the result layer, a drawer with the user limits in and the found range back.
void ContourEntry(CZiziRedave& d, ContourGuard guard, bool limits, const std::function<void(CZudDrawer&)>& view) {
  if (!ContourGuardHolds(d, guard)) return;
  GraphicFunc::SetCurrentLayer(d.layer->resultLayer);
  CZudDrawer z(d.run, &d);
  // Without limits the drawer keeps its default useUserRange of 0, and the range of an earlier
  // view stays in d.
  if (limits) {
    z.useUserRange = d.bUserContourLimits;
    z.userMax = d.contourMax;
    z.userMin = d.contourMin;
  }
  view(z);
  if (limits) {
    d.rangeMax = z.resultMax;
    d.rangeMin = z.resultMin;
  }
}
}  // namespace

void DrawContourView(CZiziRedave& d) {
  using G = ContourGuard;
  const int kind = d.printer->nDrawKind;
  // Two adapters bring both member signatures to the one callback type of ContourEntry: this one
  // binds a value code, the next takes none.
  auto plate = [&](G guard, bool limits, void (CZudDrawer::*op)(int), int code) {
    ContourEntry(d, guard, limits, [&](CZudDrawer& z) { (z.*op)(code); });
  };
  auto plain = [&](G guard, bool limits, void (CZudDrawer::*op)()) {
    ContourEntry(d, guard, limits, [&](CZudDrawer& z) { (z.*op)(); });
  };
  switch (kind) {
    case 106: plain(G::None, false, &CZudDrawer::DrawSoilK); break;
    case 301: plain(G::Result, true, &CZudDrawer::DrawSoilR); break;
    case 302: plain(G::Result, true, &CZudDrawer::DrawPileR); break;
    case 304: plate(G::StandComb, true, &CZudDrawer::DrawSoilCap, 6); break;
    case 305: plate(G::StandComb, true, &CZudDrawer::DrawSoilCap, 7); break;
    case 306: plate(G::StandComb, true, &CZudDrawer::DrawSoilCap, 8); break;
    case 403: plate(G::Result, true, &CZudDrawer::DrawSlabForce, 57); break;
    case 404: plate(G::Result, true, &CZudDrawer::DrawSlabForce, 58); break;
    case 407: plate(G::Result, true, &CZudDrawer::DrawSlabForce, 59); break;
    case 408: plate(G::Result, true, &CZudDrawer::DrawSlabForce, 60); break;
    case 409:
    case 410:
    case 411:
    case 412:
    case 413:
    // Kinds 409 to 414 become codes 0 to 5, so 412 asks for code 3.
    case 414: plate(G::BasicComb, true, &CZudDrawer::DrawSlabEnvelope, kind - 409); break;
    case 501: plain(G::None, true, &CZudDrawer::DrawSettle); break;
    case 502: plate(G::Result, true, &CZudDrawer::DrawSlabForce, 61); break;
    case 504:
    case 505: plain(G::None, false, &CZudDrawer::DrawRebound); break;
    case 506: plain(G::None, true, &CZudDrawer::DrawAdditionSoilR); break;
    case 507: plain(G::None, true, &CZudDrawer::DrawAdditionPileR); break;
    case 807:
    case 808:
    case 809:
    case 810:
    case 855:
    case 856:
    case 857:
    case 858:
      // The same kinds serve both models; with nModel other than 0 or 1 nothing is drawn.
      if (d.printer->nModel == 0) plain(G::None, true, &CZudDrawer::DrawPjContour);
      if (d.printer->nModel == 1) plain(G::None, true, &CZudDrawer::DrawFsbPjContour);
      break;
    case 910: plate(G::FsbResult, true, &CZudDrawer::DrawFsbSlabForce, 1001); break;
    case 911: plate(G::FsbResult, true, &CZudDrawer::DrawFsbSlabForce, 1002); break;
    case 914: plate(G::FsbResult, true, &CZudDrawer::DrawFsbSlabForce, 1003); break;
    case 915: plate(G::FsbResult, true, &CZudDrawer::DrawFsbSlabForce, 1004); break;
    case 916: plate(G::FsbResult, true, &CZudDrawer::DrawFsbSlabForce, 1005); break;
    default: break;
  }
}
