#include "drawing/ContourViews.h"

#include "drawing/CZiziRedave.h"
#include "drawing/CZudDrawer.h"
#include "model/CBaseModel.h"

namespace {
// Plate view of the selected result: the user limits in, the found range back.
void ContourPlateForceView(CZiziRedave& d, int code) {
  if (g_pCurModel == nullptr || g_pCurModel->FindResult(d.selNumber, d.selSet) == nullptr) return;
  if (d.printer->bIsoline == 0) return;
  CZudDrawer z;
  z.useUserRange = d.contourLimitOn;
  z.userMax = d.contourMax;
  z.userMin = d.contourMin;
  z.DrawSlabForce(code);
  d.rangeMax = z.resultMax;
  d.rangeMin = z.resultMin;
}
}  // namespace

void DrawContourView(CZiziRedave& d) {
  switch (d.printer->nDrawKind) {
    case 403: ContourPlateForceView(d, 57); break;
    case 404: ContourPlateForceView(d, 58); break;
    case 407: ContourPlateForceView(d, 59); break;
    case 408: ContourPlateForceView(d, 60); break;
    default: break;
  }
}
