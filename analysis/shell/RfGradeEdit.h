#pragma once
// Civil-defence grades edited on the drawing: the pick loop over the grade texts and hatches of both
// models' plates and beam elements, a definition's grade and colour changed, replacement and selection.
class CRfGradeDef;

/// Grade definition that picks give; null: none chosen.
extern CRfGradeDef* g_pCurRfGradeDef;

/// Pick loop on "qz_RfGradeText" texts and "qz_RfGradeHatch" hatches.
void EditRfGradeByPick();
/// The definition takes the grade and colour, then its elements' texts and hatches follow.
void ModifyRfGradeDef(int id, int grade, int colour);
/// Grade texts of plates, beam elements and rafts whose element carries the definition become the
/// selection set (-1: empty).
void SelectRfGradeTextsByDef(int id);
/// Replacement (rules as for plate thickness); texts show the short name of the looked-up grade.
void RefreshRfGradeTextsByDef(int from, int to);
