#pragma once
#include <cstdint>

class CZiziRedave;

/// Redraws the drawer's result view over the run of the current model (the view of no model without one):
/// the drawing commands' one way to the draw cycle.
void RedrawCurrentRun(CZiziRedave& d);
/// The spatial contour view over the run of the current model.
void RedrawCurrentContourView(CZiziRedave& d, int withMembers);
// Result commands whose views the result drawer draws itself.
void Cmd_ColumnPunch();
void Cmd_ColumnPierPunch();
void Cmd_BotPierReversePunch();
void Cmd_PilePunch();
// Contour views of the plates, piles and the waterproof slab.
void Cmd_DrawSoilR();
void Cmd_DrawPileR();
// Settlement, average settlement and rebound views; nothing without geological data.
void Cmd_DrawCjZud();
void Cmd_DrawAvgSettle();
void Cmd_DrawHuitanZud();
void Cmd_DrawHuitanPlusZud();
// Spatial settlement and displacement views.
void Cmd_SetSp();
void Cmd_DisSp();
/// Export: one line from (0, 0) to (10000, 10000) on the current layer.
extern "C" void DrawTestLine();
void Cmd_Compress();
/// Reinforcement texts and contours of one bar layer of the plates (0 top x, 1 bottom x, 2 top y, 3 bottom y)
/// read from the result folder's element and reinforcement files; hands back the ids of the text, plate,
/// 15 contour and legend layers. Leaves no model, drawer or hover monitor behind.
void DrawPjZudLayers(int layerIndex, std::uint64_t* textLayerId, std::uint64_t* plateLayerId,
                     std::uint64_t* contourLayerIds, std::uint64_t* legendLayerId);
