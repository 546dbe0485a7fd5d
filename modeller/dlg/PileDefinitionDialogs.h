#pragma once
// The pile-definition dialogs: the pile-type chooser "选择桩类型" and the pile definition "桩定义"
// with its trial lengths from the soil at a reference point.
#include "w3n/w3nUniqueID.h"

class V_ClsData_Def_Pile;

/// The chooser over the pile definitions, id preselected: 1 with id and index (its 0-based place
/// in the group) set to the chosen one, 0 on cancel (both untouched). showDefine shows the button
/// "桩定义.." (a new definition, then the chooser again with it selected); noAnchor refuses kind 8.
int SelectPileDefinition(w3nUniqueID& id, int& index, int showDefine, int noAnchor);
/// A new pile definition through the pile definition dialog, added to the block table and the
/// group; ERR when the dialog was cancelled.
w3nUniqueID CreatePileDefinition();
/// The row-th (from 1) pile definition of the group; null past its end.
V_ClsData_Def_Pile* GetPileDefinitionByRow(int row);

/// Edits def (editing 1: an existing definition, no duplicate test; 0: a new one, starting from the
/// values last accepted). 0 cancelled, 1 accepted, 2 accepted to pick a reference point and the
/// pick then abandoned; the pick reopens the dialog at the point picked.
int ShowDefinePileDlg(V_ClsData_Def_Pile* def, int editing);
/// One run of the dialog; x, y (m) the reference point shown when usePoint is set.
int RunDefinePileDlg(V_ClsData_Def_Pile* def, int editing, double x, double y, int usePoint);
