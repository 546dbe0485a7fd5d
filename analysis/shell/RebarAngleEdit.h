#pragma once
// Rebar angles of rooms, plates and rafts and the vertical stiffness of waterproof-slab piles edited on
// the drawing, the angle reset to the rafts' and the measuring line of the angle panel.
struct gePoint2d;

/// Pick loops on the angle texts of rooms ("房间", "qz_ZivRoom") and of plates ("板元", "qz_FeaPlate"
/// and "qz_FsbPlate"): picked elements take the drawer's angle.
void EditRoomRebarAngleByPick();
void EditPlateRebarAngleByPick();
/// Pick loop on raft texts: the raft takes the drawer's angle and passes it to its plates and rooms.
void EditRaftRebarAngleByPick();
/// A line drawn by the engineer: true with its two plan points.
bool PickMeasureLine(gePoint2d& first, gePoint2d& second);
/// Plates of both models, and rooms, on an existing raft take the raft's angle; their texts follow.
void ResetPlateRebarAngles();
void ResetRoomRebarAngles();
/// Angle texts rewritten from their elements, in the layer colour.
void RefreshPlateRebarAngleTexts();
void RefreshRoomRebarAngleTexts();
/// Pick loop on the "qz_FsbPileKn" texts: the pile takes g_dFsbPileStiff (the waterproof-slab panel's
/// value) as a whole number; below -0.000001 the picks change nothing.
void EditFsbPileKByPick();
