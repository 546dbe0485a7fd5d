/*
 * Puts the host into the plan or the 3-D result view through one shared sequence that sets display
 * options first, then toolbars and single commands. The two public functions differ only in the
 * mode they pass.
 */
#include "model/ResultViewModes.h"

#include "framework/CommandFunc.h"
#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"
#include "session/ViewState.h"

int g_bLineWidthShownBefore = 0;

namespace {

// rendMode: 1 plan, 2 3-D.
int SetResultView(int rendMode) {
  // Must be read before SetShowLineWidth(1) below, or it would record the new setting. A second
  // switch in a row records the state the first one left.
  g_bLineWidthShownBefore = CommandFunc::IsShowLineWidth();
  GraphicFunc::SetV3iRendMode(rendMode);
  SaveViewState();
  CommandFunc::SetPreSelect(0);
  CommandFunc::SetShowScaleofLineWidth(4);
  CommandFunc::SetShowLineWidth(1);
  CommandFunc::EnablePropertyBar(0);

  QShowFixPanel(0);
  QResetToolWnd();
  QAddToolbar(L"IDT_COMMON");
  QAddToolbar(L"IDT_EDIT2D");
  QAddToolbar(L"IDT_ZOROZARIEDIT");

  // The same list is shown in 3-D and hidden in plan, so switching back undoes the other mode's
  // choice.
  const int show3d = rendMode == 2 ? 1 : 0;
  for (const wchar_t* id : {L"ID_TopView", L"ID_LeftView", L"ID_FrontView", L"ID_ViewTRF", L"ID_orbit",
                            L"ID_hideinvisible", L"ID_shader"})
    QShowElement(id, show3d);
  QShowElement(L"ID_Stretch", 0);
  QShowElement(L"ID_insertfile2D", 0);
  QUpdateToolWnd();

  for (const wchar_t* id : {L"ID_New", L"ID_SaveAs", L"ID_Undo", L"ID_Redo", L"ID_Export"}) QShowElement(id, 0);
  QUpdateUiElement();

  QRegRibbonLabelSave(L"DRAVO_RESULT", L"ZoroZari_DRAVO_Result_Save", L"ZoroZari_DRAVO_Result_Save");
  CommandFunc::EnableChangeSelectMethodbyTab(1);
  return 1;
}

}  // namespace

int SetPlanResultView() { return SetResultView(1); }
int Set3DResultView() { return SetResultView(2); }
