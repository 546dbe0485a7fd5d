#pragma once
// Editing of the project's calculation parameters in the parameter dialog.
// Functions defined in higher layers (scripts/layer-check --halves):
//   RunParaGroupDialog: shell/CalcParameterEdit.cpp
//   RunParameterCommand: shell/CalcParameterEdit.cpp
#include "winapi/WinTypes.h"

#include <functional>

class V_Dlg_ParaGroup;

/// 1 by default; 0 while "dravo_setparaex" or the export ShowDlg_ParaGroup runs: the parameters
/// then come from the model database and the automatic-layout records are not taken back.
extern int g_bParaGroupAutoPages;

/// Loads every calculation parameter from the model database, shows the dialog from that page,
/// writes the confirmed values to the database and the global parameters. 1 when the change
/// needs the model read again; 0 on cancel, on a database that cannot be opened and when no
/// such change was made.
int RunParaGroupDialog(UINT firstPage);
/// The same with the dialog run by run (the dialog's DoModal in RunParaGroupDialog).
int RunParaGroupDialog(UINT firstPage, const std::function<INT_PTR(V_Dlg_ParaGroup&)>& run);

/// The parameter commands and the export ShowDlg_ParaGroup: the edit from that page with the
/// extended flag given for the call, the model read again when the edit asks for it, the model
/// marked modified. The answer of the edit.
bool RunParameterCommand(UINT firstPage, int extendedFlag);
