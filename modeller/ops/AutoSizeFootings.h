#pragma once
// Automatic isolated footings: for picked nodes or a group of columns the plan size by the
// bearing capacity of GB 50007-2011 5.2.1 (pavg ≤ fa, pmax ≤ 1.2 fa), the section profile by the
// detailing rules of 8.2.1 and 8.2.5, and the height raised until punching (8.2.8) and shear
// (8.2.9) pass. The work is done by the footing check's class ClsCal_DJ_JXW_GuiFan
// (FootingCheck.h); the placement operation turns the result table of PreliminaryDesign.h into
// entities.
class clsAppDJ;

/// The sizing of the automatic footing placement: type 1 one footing per picked node with a
/// column, 2 one footing for the picked columns, 4 one footing for the walls (and columns) in
/// the placement's wall polygon, 5 and 6 one beam-type footing for the picked columns. The counts
/// are those of CountFootingAndTieBeamItems. It loads the calculation model of the work folder
/// with the drawing's footings, takes the placement's four values ("isBGAbs", "bg", "nSetType",
/// "nDJType") and the picked-node buffer (0-based node indices), sizes, fills the footing result
/// table and returns the placement's ReadFootingResults (1 when anything was placed, else 0 with
/// the refusal on the command line).
int AutoSizeFootings(int type, int footingItems, int footingDefinitions, int tieBeams, int tieBeamDefinitions,
                     clsAppDJ& placement);
