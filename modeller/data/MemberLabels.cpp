#include "data/MemberLabels.h"

#include "w3n/w3nInterfaceMgr.h"

int g_MemberLabelsShown = 1;
int g_MemberLabelSwitches[kMemberLabelKinds] = {};
int g_MemberRedraw = 0;
int g_LabelTextHeight = 500;
unsigned g_LabelColour = 0xffffff;

// The members rebuild their drawings at each regeneration of the view.
void HideMemberLabels() {
  g_MemberLabelsShown = 0;
  w3nInterfaceMgr::Regen();
}

void RefreshMemberDrawings() {
  g_MemberLabelsShown = 1;
  g_MemberRedraw = 1;
  w3nInterfaceMgr::Regen();
}

void ResetMemberLabelSwitches() {
  for (int& s : g_MemberLabelSwitches) s = 0;
}
