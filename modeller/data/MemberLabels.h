#pragma once
// Member labels of the drawing: the annotation switch and one section-label switch per family.

constexpr int kMemberLabelKinds = 8;
/// Annotation switch (1: labels are drawn where their family's switch is on).
extern int g_MemberLabelsShown;
/// Isolated footings, foundation beams, rafts, pile caps, piles, column piers, tie beams, strips.
extern int g_MemberLabelSwitches[kMemberLabelKinds];
/// Label text height (mm) and colour (0x00BBGGRR) of the member labels.
extern int g_LabelTextHeight;
extern unsigned g_LabelColour;

/// Annotation switch off, the labelled members drawn again, the view regenerated.
void HideMemberLabels();
/// The same with the switch on.
void ShowMemberLabels();
/// Every member of the footing, cap, foundation-beam, tie-beam, pile, strip-footing and column
/// groups (in that order; missing groups skipped) opened for writing and closed again, so that
/// it is drawn again with the switches now in force.
void RefreshMemberLabels();
/// Every section-label switch off.
void ResetLabelSwitches();
/// The section-label switches of the display settings, by box: isolated footings, foundation
/// beams, rafts, pile caps, piles not in caps, column piers, tie beams, strip footings.
inline int (&g_SectionLabelSwitches)[kMemberLabelKinds] = g_MemberLabelSwitches;
