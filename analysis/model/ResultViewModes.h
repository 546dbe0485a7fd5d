#pragma once
/// Whether line widths were shown before the last result-view switch.
extern int g_bLineWidthShownBefore;

/// Switches the host to the plan result view; returns 1.
int SetPlanResultView();
/// Switches the host to the 3-D result view; returns 1.
int Set3DResultView();
