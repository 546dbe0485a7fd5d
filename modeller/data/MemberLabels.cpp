/*
 * Holds the label display settings and applies changes of the annotation switch. The new value is
 * stored first, the labelled members are then refreshed and the view regenerated last, so both
 * later steps work with the new value.
 */
#include "data/MemberLabels.h"

#include "data/MemberGroups.h"
#include "w3n/w3nInterfaceMgr.h"

int g_MemberLabelsShown = 1;
int g_MemberLabelSwitches[kMemberLabelKinds] = {};
int g_LabelTextHeight = 500;
unsigned g_LabelColour = 0xffffff;

namespace {

void SetAnnotation(int on) {
  g_MemberLabelsShown = on;
  RefreshMemberLabels();
  w3nInterfaceMgr::Regen();
}

}  // namespace

void HideMemberLabels() { SetAnnotation(0); }

void ShowMemberLabels() { SetAnnotation(1); }

void RefreshMemberLabels() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (int kind : {kKindDJ, kKindDais, kKindFBeam, kKindLL, kKindPile, kKindTJ, kKindPier}) {
    const w3nDbGroup* group = GetMemberGroup(kind);
    if (group == nullptr) continue;
    for (const w3nUniqueID& id : group->Members())
      if (w3nDbBlock* block = db->GetBlock(id)) {
        block->OpenforWrite(true, true);
        block->Close();
      }
  }
}

// Only clears the switches; unlike the annotation functions it refreshes no member.
void ResetLabelSwitches() {
  for (int& s : g_MemberLabelSwitches) s = 0;
}
