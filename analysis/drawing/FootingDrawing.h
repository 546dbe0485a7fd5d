#pragma once
// Check views of isolated footings on the result drawing.

/// Sets the draw kind (611 punching, 612 shear, 613 local compression or bearing), clears the drawing and
/// draws every footing and pile cap of the current model.
void ShowFootingCheckView(int drawKind);
/// Commands "DJTJCT_Punch", "DJTJCT_Shear" and "DJTJCT_Compress".
void Cmd_DJTJCT_Punch();
void Cmd_DJTJCT_Shear();
void Cmd_DJTJCT_Compress();
