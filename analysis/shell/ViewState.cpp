// The saved view state and the plan and 3D view modes of session/ViewState.h.
#include "session/ViewState.h"

#include "graphics/GraphicFunc.h"
#include "hostapi/VezaHost.h"

CSavedViewState g_SavedViewState;

int SaveViewState() {
  g_SavedViewState.nRendMode = GraphicFunc::GetW3nRendMode();
  g_SavedViewState.bStored = 1;
  return 1;
}

int SetPlanViewMode() {
  GraphicFunc::SetW3nRendMode(1);
  SaveViewState();
  return 1;
}

int Set3DViewMode() {
  GraphicFunc::SetW3nRendMode(2);
  for (const wchar_t* id : {L"ID_TopView", L"ID_LeftView", L"ID_FrontView", L"ID_ViewTRF", L"ID_orbit",
                            L"ID_hideinvisible", L"ID_shader"})
    QShowElement(id, 1);
  SaveViewState();
  return 1;
}
