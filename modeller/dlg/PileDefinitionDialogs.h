#pragma once
// The pile-definition dialogs: the pile-type chooser and the pile-definition editor.
#include "w3n/w3nUniqueID.h"

class V_ClsData_Def_Pile;

/// The chooser "选桩类型" over the pile definitions (the current one selected first); a and b
/// are the chooser's two options, kept as given. On OK id and its 0-based list index take the
/// chosen definition and 1 is returned; 0 on cancel or without pile definitions.
int SelectPileDefinition(w3nUniqueID& id, int& index, int a, int b);
/// Edits the definition's kind, sizes (mm), capacities (kN) and unit weight; the values are
/// copied back on OK (IDOK), the definition is left as it was on cancel (0).
int ShowDefinePileDlg(V_ClsData_Def_Pile* def, int flag);
