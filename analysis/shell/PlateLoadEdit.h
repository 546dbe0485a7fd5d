#pragma once
// Plate surface loads edited on the drawing: one definition table for the five load kinds, a pick
// loop per kind over the load texts of plates (and rafts for buoyancy), replacement and selection by
// definition, and the waterproof-slab design views that put a typed value on picked plates.
class CPlateLoadDef;

/// Load kinds: 0 dead, 1 live, 2 buoyancy at the lowest, 3 at the highest water level, 4 civil defence.
enum PlateLoadKind { kPlateDeadLoad = 0, kPlateLiveLoad, kPlateLowWaterLoad, kPlateHighWaterLoad, kPlateRenfangLoad };

/// Plate-load definition that picks give (any kind); null: none chosen.
extern CPlateLoadDef* g_pCurPlateLoadDef;

/// Pick loop of one load kind: picked texts' elements take the current definition, which is then in use.
void EditPlateLoadByPick(int kind);
void EditPlateDeadLoadByPick();
void EditPlateLiveLoadByPick();
void EditPlateLowWaterLoadByPick();
void EditPlateHighWaterLoadByPick();
void EditPlateRenfangLoadByPick();
/// Replacement over the load texts of one kind (rules as for plate thickness; strings "%.1f"; without a
/// definition an element shows the load of its look-up).
void RefreshPlateLoadTextsByDef(int kind, int from, int to);
void RefreshPlateDeadLoadTextsByDef(int from, int to);
void RefreshPlateLiveLoadTextsByDef(int from, int to);
void RefreshPlateLowWaterLoadTextsByDef(int from, int to);
void RefreshPlateHighWaterLoadTextsByDef(int from, int to);
void RefreshPlateRenfangLoadTextsByDef(int from, int to);
/// The load texts of one kind whose element carries the definition become the selection set.
void SelectPlateLoadTextsByDef(int kind, int id);
void SelectPlateDeadLoadTextsByDef(int id);
void SelectPlateLiveLoadTextsByDef(int id);
void SelectPlateLowWaterLoadTextsByDef(int id);
void SelectPlateHighWaterLoadTextsByDef(int id);
void SelectPlateRenfangLoadTextsByDef(int id);
/// New definition (not in use) with the smallest free id; null without a model.
CPlateLoadDef* AddPlateLoadDef(double value, int kind);
/// New value; texts follow only when the definition is in use.
void ModifyPlateLoadDef(int id, double value);
/// Removes a definition; one in use first asks, and Yes gives its elements their look-up loads.
void DeletePlateLoadDef(int id);
/// Waterproof-slab design views: picked waterproof-slab plate texts take the value as the plate's own
/// load of that kind (its definition of that kind removed).
void EditFsbDeadLoadByPick(double value);
void EditFsbLiveLoadByPick(double value);
void EditFsbHighWaterLoadByPick(double value);
void EditFsbRenfangLoadByPick(double value);
