#include "shell/ViewState.h"

#include "graphics/GraphicFunc.h"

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
