#pragma once
// Section-definition dialogs of isolated footings, foundation beams and tie beams: each edits a
// copy of the definition's sizes (mm) and copies them back on OK (IDOK); on cancel (0) the
// definition is left as it was given.

class V_ClsData_Def_DJ;
class V_ClsData_Def_FBeam;
class V_ClsData_Def_Beam;

/// "独基截面" (fields 3241-3264: kind, steps, s1-s5, b1-b5, h1-h5, ecx, ecy, the two ground
/// beams' widths and heights, their direction and distances from the edge); the step count is
/// kept within 1 to 5.
int ShowDefDJDlg(V_ClsData_Def_DJ* def, int flag);
/// "地基梁截面" (fields 3281-3286: b, h, bb, h1, h2, ec).
int ShowDefFBeamDlg(V_ClsData_Def_FBeam* def, int flag);
/// "拉梁截面" (fields 3291-3292: B, H).
int ShowDefLLDlg(V_ClsData_Def_Beam* def, int flag);
