#pragma once
// Plan overlays drawn into the current drawing without a preset.

/// Slab panels of the current model, outlines and numbers.
void Cmd_DrawZivRoom();
/// Grid lines on the boundaries of the main rafts and waterproof slabs.
void Cmd_DrawRaftBoundGrid();
/// Edge elements along the walls of every wall group.
void Cmd_DrawRigidLink();
/// Clears the drawing and draws the meshing inputs "qeljc\CAL_TEST1.DAT", "CAL_TEST2.DAT", … up to the
/// first missing number.
void Cmd_DrawMeshPre();
