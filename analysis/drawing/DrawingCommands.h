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
