#pragma once
// Plate thickness edited on the drawing: definitions, the pick loop over the tagged thickness texts
// and hatches, replacement of one definition by another and selection by definition.
class CPlateThickDef;

/// Definition that a pick gives the picked plates; null: none chosen (picks change nothing).
extern CPlateThickDef* g_pCurPlateThickDef;

/// Pick loop on the thickness texts ("计算结果1", "qz_PlateThickText") and hatches ("板元填充",
/// "qz_PlateThickHatch") of both models' plates; when it ends the four archives are saved, the
/// result panel closed and the layers unlocked.
void EditPlateThickByPick();
/// Plates whose text or hatch is in the drawing: (-1, -1) all back to their own thickness, (-1, to)
/// all to `to`, (from, to) those of `from` to `to` (-1: their own). A `to` not in the table: nothing.
void RefreshPlateThickTextsByDef(int from, int to);
/// The thickness texts of the plates of the definition become the host's selection set (-1: empty).
void SelectPlateThickTextsByDef(int id);
/// New user definition with the next id (the largest id not above 10000, plus 1); null without a model.
CPlateThickDef* AddPlateThickDef(double thickness, int colour);
/// Thickness and colour of a definition changed and its plates' texts rewritten; unknown id: nothing.
void ModifyPlateThickDef(int id, double thickness, int colour);
/// Plates of the definition back to their own thickness, then the definition removed; unknown id: nothing.
void DeletePlateThickDef(int id);
