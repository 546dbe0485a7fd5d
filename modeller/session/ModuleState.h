#pragma once
// Activation and reset of the modelling module, its ribbon elements and the save question.
// Functions defined in higher layers (scripts/layer-check --halves):
//   ActivateModule: shell/ModuleState.cpp
//   AskSaveProject: shell/ModuleState.cpp
//   CloseParaPanels: shell/ModuleState.cpp
//   EnableModelElements: shell/ModuleState.cpp
//   EnableOtherModuleElements: shell/ModuleState.cpp
//   FailWithoutModel: shell/ModuleState.cpp
//   HasNodes: shell/ModuleState.cpp
//   InitModuleUi: shell/ModuleState.cpp
//   IsSuiteModelLabel: shell/ModuleState.cpp
//   NoteModelReadFailed: shell/ModuleState.cpp
//   RefuseAfterFailedRead: shell/ModuleState.cpp
//   RefuseBeforeRead: shell/ModuleState.cpp
//   RefuseWithoutModel: shell/ModuleState.cpp
//   ResetModule: shell/ModuleState.cpp
//   ShowDefinitionPanel: shell/ModuleState.cpp
//   ShowFileElements: shell/ModuleState.cpp

/// Entering the modeller; bRestoreDb is 0 when coming from the analysis results.
void ActivateModule(int bRestoreDb);
/// View options, command white list and data folder; sets g_ModuleActive.
void InitModuleUi();
/// Leaving the modeller; saves first when bSave is set and the model is modified.
void ResetModule(int bSave);
/// The host's file elements for the modeller.
void ShowFileElements(int bShow);
/// The modeller's own 55 ribbon elements.
void EnableModelElements(int bEnable);
/// The ribbon elements of the suite's other modules.
void EnableOtherModuleElements(int bEnable);
/// 1 when the user wants to save (asked only with a model database and unsaved changes).
int AskSaveProject();
/// 1 for the superstructure modeller's labels, letter case ignored.
int IsSuiteModelLabel(const wchar_t* label);
/// 1 when the drawing holds at least one node.
int HasNodes();
/// True, the command failed with a line naming "dravo_read", when the drawing holds no node: an automatic
/// placement has nothing to work on before the model is read in the session.
bool RefuseWithoutModel(const wchar_t* command);
/// Fails the running command with the line naming "dravo_read" (no model database in the session).
void FailWithoutModel(const wchar_t* command);
/// True, the command failed with the line of FailWithoutModel, when the session has no model database yet
/// (no "dravo_read", no model file opened): the command would find no project to work on. The save
/// after a model file that did not open whole passes: it names that file itself.
bool RefuseBeforeRead(const wchar_t* command);
/// Notes whether the session's last "dravo_read" failed: what it left is no model to work on.
void NoteModelReadFailed(bool failed);
/// True, the command failed with a line saying so, when the session's last "dravo_read" failed.
bool RefuseAfterFailedRead(const wchar_t* command);
/// Shows and docks the section-list panel of the placement commands, when it exists; 0.
int ShowDefinitionPanel();
/// Closes the section-list panel (marked as closed by the program) and the replace-definition
/// panel when they are shown; 0.
int CloseParaPanels();
