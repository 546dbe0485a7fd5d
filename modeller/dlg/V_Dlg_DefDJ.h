#pragma once
// The isolated-footing definition dialog "定义独基": kind, steps, cup depth, top eccentricity and
// the ground beams of the beam kinds in a property grid beside the footing's preview.
class V_ClsData_Def_DJ;

/// Edits def (editing nonzero: an existing definition, started from it, no duplicate test; zero:
/// a new one, started from the settings section "dlgdefdj"). TRUE when accepted (def holds the
/// values and the section is rewritten), FALSE on cancel.
int ShowDefDJDlg(V_ClsData_Def_DJ* def, int editing);
