#pragma once
// Check pictures of the waterproof slab and the interactive result tools.

/// Punching picture of the footings and caps on the waterproof slab (kept in the result folder), then
/// the sheet of one picked member.
void Cmd_DrawFsbPunch();
/// Reverse punching picture of the lower column piers under the waterproof slab, then its sheet.
void Cmd_DrawFsbPunch_BotPier();
/// Settlements at the ends of a picked line on the settlement contour, with their distance and
/// absolute and relative difference.
void Cmd_DrawCjCha();
/// Waterproof-slab plate loads typed in and given to picked plates, each in its own load picture.
void Cmd_ModifyFsbDeadLoad();
void Cmd_ModifyFsbLiveLoad();
void Cmd_ModifyFsbWaterLoad();
void Cmd_ModifyFsbRenfangLoad();
/// Slab displacement of a chosen load case (1-14) or load combination.
void Cmd_DrawDisplaceGK();
void Cmd_DrawDisplaceZH();
