#pragma once
// Check views of isolated footings on the result drawing.

class CZiziRedave;
struct RunContext;

/// Sets the draw kind (611 punching, 612 shear, 613 local compression or bearing), clears the drawing and
/// draws every footing and pile cap of the run's model over its combination lists on the drawer.
void ShowFootingCheckView(CZiziRedave& drawer, const RunContext& run, int drawKind);
