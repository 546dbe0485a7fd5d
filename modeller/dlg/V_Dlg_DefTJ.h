#pragma once
// The strip-footing definition dialog.

class V_ClsData_Def_TJ;

/// Edits the definition's kind and sizes (mm) in the dialog "条基截面" (fields 3221-3237: kind,
/// b, h, ec, b1, h1, WLb, WLh, BTop4, HAll, BTop6, HEndL, HEndR, bw1, wSpace, bw2, lArea_b); the
/// values are copied back on OK (IDOK), the definition is left as it was on cancel (0).
int ShowDefTJDlg(V_ClsData_Def_TJ* def, int flag);
