#pragma once
// Functions defined in higher layers (scripts/layer-check --halves):
//   SaveViewState: shell/ViewState.cpp
//   Set3DViewMode: shell/ViewState.cpp
//   SetPlanViewMode: shell/ViewState.cpp
/// View state kept when a result view replaces the current one.
struct CSavedViewState {
  int bStored = 0;
  int nRendMode = 0;
  double viewCenter[3] = {};
  double cameraPos[3] = {};
  double cameraUp[3] = {};
  double viewSize[2] = {};
};
extern CSavedViewState g_SavedViewState;

/// Stores the current render mode and camera in g_SavedViewState and sets its stored flag; returns 1.
int SaveViewState();

/// Plan result view: render mode 1, the view saved; returns 1.
int SetPlanViewMode();

/// 3-D result view: render mode 2, the 3-D view buttons shown, the view saved; returns 1.
int Set3DViewMode();
