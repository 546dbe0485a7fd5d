// The steps of the draw presets that take the session's choices: the drawer's beam style, the contour
// choices of the bearing-capacity panel and the current model's code edition.
#include "drawing/CBasePrinter.h"
#include "drawing/CZiziRedave.h"
#include "model/CBaseModel.h"
#include "shell/BearingPanels.h"

int g_nCapCloud = 0;
int g_nCapIsoline = 0;
int g_nCapIsolineValue = 0;

void CBasePrinter::ApplyBeamStyle() {
  // Whole members when the drawer's style is 0, beam elements otherwise (the drawer's default).
  const int segments = g_pDrawer != nullptr ? g_pDrawer->nBeamDrawStyle : 1;
  bDiliang = segments == 0 ? 1 : 0;
  bFeaBeam = segments == 0 ? 0 : 1;
}

void CBasePrinter::ApplyContourChoices() {
  bCloud = g_nCapCloud;
  bIsoline = g_nCapIsoline;
  bIsolineValue = g_nCapIsolineValue;
}

void CBasePrinter::ApplyEditionFilter() {
  // Caps and footings checked in the FE model only under the Chinese codes.
  const int code = g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : 0;
  if (code != 1 && code != 2) {
    nDaisFilter = 2;
    nDujiFilter = 2;
  }
}
