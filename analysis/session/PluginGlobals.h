#pragma once
// The analysis plug-in's global objects, defined in shell/PluginGlobals.cpp (namesake: modeller/entities).
// Functions defined in higher layers (scripts/layer-check --halves):
//   CreatePluginGlobals: shell/PluginGlobals.cpp
//   DestroyPluginGlobals: shell/PluginGlobals.cpp
//   ExitFoundationMode: shell/PluginGlobals.cpp
//   ExitResultMode: shell/PluginGlobals.cpp
//   FeaProgressCallback: shell/PluginGlobals.cpp
//   SuspendResultMode: shell/PluginGlobals.cpp
#include <cstdint>

/// Builds the global working objects in their fixed order: drawer, hover monitor, main
/// model, waterproof-slab model, soil model, scratch soil column. g_pCurModel is not set.
void CreatePluginGlobals();
/// Frees the global working objects in the same order and the combination-kind lists;
/// g_pCurModel is cleared when it pointed to the main model.
void DestroyPluginGlobals();

/// Leaving the result label for a label of another module: frees everything.
void ExitResultMode();
/// Leaving the result label for the modelling or detailing label: keeps models and drawer.
void SuspendResultMode();
/// Leaving the modelling or detailing label for another module's label.
void ExitFoundationMode();

/// Progress callback of the finite-element engine: texts and position to the process window.
std::int64_t FeaProgressCallback(const wchar_t* totalTime, const wchar_t* stage, void* reserved, int pos);
