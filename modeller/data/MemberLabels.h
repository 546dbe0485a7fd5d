#pragma once
// Member labels of the drawing: a master switch and one switch per labelled member kind.

constexpr int kMemberLabelKinds = 8;
/// Master switch (1: labels are drawn where their kind's switch is on).
extern int g_MemberLabelsShown;
/// Isolated footings, foundation beams, rafts, pile caps, piles, column piers, tie beams, strips.
extern int g_MemberLabelSwitches[kMemberLabelKinds];
/// Set when the member drawings were rebuilt for changed display settings.
extern int g_MemberRedraw;
/// Label text height (mm) and colour (0x00BBGGRR) of the member labels.
extern int g_LabelTextHeight;
extern unsigned g_LabelColour;

/// Master switch off and the members drawn again, without labels.
void HideMemberLabels();
/// Master switch on, the redraw flag set and the members drawn again.
void RefreshMemberDrawings();
/// Every per-kind switch off.
void ResetMemberLabelSwitches();
