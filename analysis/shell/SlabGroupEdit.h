#pragma once
// Slab groups edited on the drawing: picks on the group hatches of main-model plates add plates to the
// current group or take them out of theirs; one group's plates moved to another.
class CSlabGroup;

/// Group that picks in add mode give; null: none (picks then only grey the hatches).
extern CSlabGroup* g_pCurSlabGroup;
/// 0 add picked plates to the current group, 1 take them out of their group.
extern int g_nGroupPickMode;

/// Pick loop on the "qz_FeaPlateGroup" hatches of "板元填充".
void EditSlabGroupByPick();
/// Plates whose hatch is in the drawing and whose group is `from` take `to` (-1: none) and its colour
/// (grey without group); the groups' plate lists are not touched.
void RefreshSlabGroupHatchesByGroup(int from, int to);
