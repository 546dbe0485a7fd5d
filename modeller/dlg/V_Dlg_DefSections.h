#pragma once
// Section-definition dialogs of foundation beams and tie beams (isolated footings: V_Dlg_DefDJ.h): each edits a
// copy of the definition's sizes (mm) and copies them back on OK (IDOK); on cancel (0) the
// definition is left as it was given.

class V_ClsData_Def_FBeam;
class V_ClsData_Def_Beam;

/// "地基梁截面" (fields 3281-3286: b, h, bb, h1, h2, ec).
int ShowDefFBeamDlg(V_ClsData_Def_FBeam* def, int flag);
/// "拉梁截面" (fields 3291-3292: B, H).
int ShowDefLLDlg(V_ClsData_Def_Beam* def, int flag);
