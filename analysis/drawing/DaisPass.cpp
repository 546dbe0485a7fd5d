// Cap pass of the result drawing.
#include "drawing/CZiziRedave.h"
#include "hostapi/VezaHost.h"
#include "members/dais/CDais.h"
#include "model/CBaseModel.h"

void CZiziRedave::DrawDaisPass() {
  if (g_pCurModel == nullptr) return;
  for (const CDais* d : g_pCurModel->m_aDais) {
    QProcessUI_StepIt();
    if (d != nullptr) d->Draw(this);
  }
}
