#pragma once
// Commands no ribbon button shows: single calculation options of the current model, or a view switch
// of the result drawer, asked on the command line. They change the model in memory only.

/// New moment-reduction coefficient v for the factors f ≠ 1 of the main and waterproof-slab nodes, with
/// b the block's "fMxMyCol_Blp": t = (f − b) / (1 − b), f = (1 − t)·v + t.
void RescaleNodeMomentFactors(double v);

void Cmd_SetMomentCoff();
void Cmd_SetDepth();
void Cmd_WallMoment();
void Cmd_WallLoadDrawOption();
void Cmd_SetLoad45();
void Cmd_SetDiliangSeismicGrade();
void Cmd_SetFsbLoadTransfer();
void Cmd_ZhuangChongQie();
void Cmd_Diedaijisuan();
