#pragma once
// Exports that other libraries bind by name from "dravo.dll" (beside GetCurDbName and
// GetDaisPolygonInfo), and helpers the plug-in's own commands share.
// Functions defined in higher layers (scripts/layer-check --halves):
//   EditDefinitionByKind: shell/ExportedFunctions.cpp
//   GetCZLData: shell/ExportedFunctions.cpp
//   GetGridFromRaft: shell/ExportedFunctions.cpp
//   GetScreenDistance: shell/ExportedFunctions.cpp
//   GetTarvoLoadCaseFlags: shell/ExportedFunctions.cpp
//   RunCalcBookViewer: shell/ExportedFunctions.cpp
//   ShowDlg_ParaGroup: shell/ExportedFunctions.cpp
#include "classlib/CString.h"

extern "C" {
/// Each value in its own message box ("%f"); a debugging aid.
void GetCZLData(double* values, int count);
/// The modelling parameter dialog at its general page; 1 when a value that needs a re-read changed.
int ShowDlg_ParaGroup();
/// Does nothing.
void GetGridFromRaft();
}

class V_ClsData_Def_Base;

/// Drawing length of that many screen pixels along the view's x axis (w3nInterfaceMgr::S2W; the
/// headless view: 10 mm a pixel until a zoom).
double GetScreenDistance(int pixels);
/// The definition's dialog by member kind with its editing flag (EditDefinitionOfKind); 1 when
/// confirmed, 0 otherwise and for a kind without a definition dialog.
int EditDefinitionByKind(int kind, V_ClsData_Def_Base* def);
/// Starts the calculation-book viewer (data folder\Folvik1.exe) on work folder + report name;
/// not waited for.
void RunCalcBookViewer(const CString& reportName);
/// Flags of the superstructure's load cases from "QELCompare.dll" beside the plug-in
/// ("TarvoLoadCaceFlag"); 1 when the library loaded, 0 otherwise (flags untouched).
int GetTarvoLoadCaseFlags(int* flags);
