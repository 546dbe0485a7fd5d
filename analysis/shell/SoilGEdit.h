#pragma once
// Soil cover edited on the drawing: definitions, the pick loop over the "qz_SoilG" texts of plates and
// members, replacement and selection by definition, and the automatic definition of the raft overhang.
class CSoilGDef;

/// Soil-cover definition that picks give; null: none chosen.
extern CSoilGDef* g_pCurSoilGDef;

/// Pick loop on the soil-cover texts of both models' plates, rafts, caps, foundation beams and their
/// chains, strip and isolated footings.
void EditSoilGByPick();
/// Replacement over the soil-cover texts (rules as for plate thickness; strings "%.1f").
void RefreshSoilGTextsByDef(int from, int to);
/// The soil-cover texts of the elements of the definition become the selection set (-1: empty).
void SelectSoilGTextsByDef(int id);
/// New user definition (position 0) with the smallest free id from 0.
CSoilGDef* AddSoilGDef(double value);
/// The definition's elements back to their own soil cover, then the definition removed.
void DeleteSoilGDef(int id);
/// Sets (or makes) the automatic definition of the raft overhang and gives it to every raft plate of
/// the main model outside the rooms of the non-waterproof room slabs.
void ApplyOverhangSoilG(double value);
