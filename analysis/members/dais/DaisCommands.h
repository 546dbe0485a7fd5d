#pragma once
// Commands of the pile-cap result views.

/// Pile reactions of the caps against Ra (draw kind 307).
void Cmd_DrawPileCapV();
