// Cap pass of the result drawing.
#include <optional>

#include "codes/AlgCode_5_5_9.h"
#include "drawing/CZiziRedave.h"
#include "hostapi/VezaHost.h"
#include "members/dais/CDais.h"
#include "model/CBaseModel.h"
#include "drawing/CBasePrinter.h"

void CZiziRedave::DrawCaps() {
  if (run == nullptr) return;
  // The settlement label (503) reads the JGJ 94 Appendix E table, loaded once for the pass.
  std::optional<Code559Use> table;
  if (printer->nDrawKind == 503) table.emplace();
  for (const CDais* d : run->model.m_aDais) {
    QProcessUI_StepIt();
    if (d != nullptr) d->Draw(this);
  }
}
