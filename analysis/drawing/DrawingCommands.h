#pragma once
// Result commands whose views the result drawer draws itself.
void Cmd_DrawMoment();
void Cmd_DrawShear();
void Cmd_DrawSlabMx();
void Cmd_DrawSlabMy();
void Cmd_DrawSlabQx();
void Cmd_DrawSlabQy();
void Cmd_ColumnPunch();
void Cmd_ColumnPierPunch();
void Cmd_BotPierReversePunch();
void Cmd_PilePunch();
// Contour views of the plates, piles and the waterproof slab.
void Cmd_DrawSoilR();
void Cmd_DrawCloudPic_SoilR();
void Cmd_DrawPileR();
void Cmd_DrawAdditionSoilR();
void Cmd_DrawAdditionPileR();
void Cmd_DrawFsbSlabMx();
void Cmd_DrawFsbSlabMy();
void Cmd_DrawFsbSlabQx();
void Cmd_DrawFsbSlabQy();
void Cmd_DrawFsbDisp();
// Spatial settlement and displacement views.
void Cmd_SetSp();
void Cmd_DisSp();
/// Export: one line from (0, 0) to (10000, 10000) on the current layer.
extern "C" void DrawTestLine();
void Cmd_Compress();
