// The pick loop each attribute view starts after its command has drawn it.
#include <cwchar>

#include "drawing/CZiziRedave.h"
#include "shell/AttributeEdit.h"
#include "shell/PlateLoadEdit.h"
#include "shell/PlateThickEdit.h"
#include "shell/RebarAngleEdit.h"
#include "shell/RfGradeEdit.h"
#include "shell/SlabGroupEdit.h"
#include "shell/SoilGEdit.h"

namespace {

// Ties a view command to the pick loop that edits the attribute it draws.
struct AttributeViewLoop {
  // Compared exactly, upper and lower case included, so it must be spelled as the command name
  // passed in.
  const wchar_t* command;
  bool always;  // false: only while the drawer's editing switch is on
  // Takes no arguments, so a loop gets what it needs, such as the chosen definition, from shared
  // state.
  void (*loop)();
};

// Several commands may share a loop and differ in the flag: "DrawPlateThick" waits for the editing
// switch, while "FeaPlateThickText" starts the same thickness loop at once. A view command without
// a row here starts no editing. Command names must stay unique, since the search ends at the first
// match and a second row of the same name would never be reached.
const AttributeViewLoop kAttributeViewLoops[] = {
    {L"DrawPlateThick", false, EditPlateThickByPick},
    {L"FeaPlateThickText", true, EditPlateThickByPick},
    {L"FsbFeaPlateThickText", true, EditPlateThickByPick},
    {L"FeaPlateThickHatch", true, EditPlateThickByPick},
    {L"FsbFeaPlateThickHatch", true, EditPlateThickByPick},
    {L"DrawSoilK", false, EditSoilKByPick},
    {L"DrawSoilKCJ", false, EditSoilKByPick},
    {L"DrawRaftSoilK", false, EditSoilKByPick},
    {L"DrawRaftSoilKCJ", false, EditSoilKByPick},
    {L"DrawSoilKt", false, EditSoilKtByPick},
    {L"DrawPileK", false, EditPileKByPick},
    {L"DrawPileKCJ", false, EditPileKByPick},
    {L"DrawSoilGLoad", false, EditSoilGByPick},
    {L"DrawSoilGByRaft", false, EditSoilGByPick},
    {L"DrawSoilGByElem", false, EditSoilGByPick},
    {L"DrawFsbSoilGByRaft", false, EditSoilGByPick},
    {L"DrawFsbSoilGByElem", false, EditSoilGByPick},
    {L"DrawPlateLoad", false, EditPlateDeadLoadByPick},
    {L"DrawRaftDeadLoad", false, EditPlateDeadLoadByPick},
    {L"DrawPlateDeadLoad", false, EditPlateDeadLoadByPick},
    {L"DrawFsbDeadLoad", false, EditPlateDeadLoadByPick},
    {L"DrawFsbPlateDeadLoad", false, EditPlateDeadLoadByPick},
    {L"DrawRaftLiveLoad", false, EditPlateLiveLoadByPick},
    {L"DrawPlateLiveLoad", false, EditPlateLiveLoadByPick},
    {L"DrawFsbLiveLoad", false, EditPlateLiveLoadByPick},
    {L"DrawFsbPlateLiveLoad", false, EditPlateLiveLoadByPick},
    {L"DrawRaftLowWaterLoad", false, EditPlateLowWaterLoadByPick},
    {L"DrawPlateWaterLoad_Low", false, EditPlateLowWaterLoadByPick},
    {L"DrawFsbLowWaterLoad", false, EditPlateLowWaterLoadByPick},
    {L"DrawFsbPlateWaterLoad_Low", false, EditPlateLowWaterLoadByPick},
    {L"DrawRaftHighWaterLoad", false, EditPlateHighWaterLoadByPick},
    {L"DrawPlateWaterLoad", false, EditPlateHighWaterLoadByPick},
    {L"DrawFsbHighWaterLoad", false, EditPlateHighWaterLoadByPick},
    {L"DrawFsbPlateWaterLoad", false, EditPlateHighWaterLoadByPick},
    {L"DrawRaftRenfangLoad", false, EditPlateRenfangLoadByPick},
    {L"DrawPlateRenfangLoad", false, EditPlateRenfangLoadByPick},
    {L"DrawFsbRenfangLoad", false, EditPlateRenfangLoadByPick},
    {L"DrawFsbPlateRenfangLoad", false, EditPlateRenfangLoadByPick},
    {L"DrawRfGrade", false, EditRfGradeByPick},
    {L"DrawRaftRfGrade", false, EditRfGradeByPick},
    {L"DrawFsbRfGrade", false, EditRfGradeByPick},
    {L"RfGradeText", true, EditRfGradeByPick},
    {L"FsbRfGradeText", true, EditRfGradeByPick},
    {L"RfGradeHatch", true, EditRfGradeByPick},
    {L"FsbRfGradeHatch", true, EditRfGradeByPick},
    {L"SetGroup", false, EditSlabGroupByPick},
    {L"DrawRebarAngle", false, EditPlateRebarAngleByPick},
    {L"DrawFeaPlateRebarAngle", false, EditPlateRebarAngleByPick},
    {L"DrawFsbPlateRebarAngle", false, EditPlateRebarAngleByPick},
    {L"DrawRoomRebarAngle", false, EditRoomRebarAngleByPick},
    {L"DrawFsbRoomRebarAngle", false, EditRoomRebarAngleByPick},
    {L"DrawRaftRebarAngle", false, EditRaftRebarAngleByPick},
    {L"DrawFsbRebarAngle", false, EditRaftRebarAngleByPick},
    {L"DrawFsbPileK", false, EditFsbPileKByPick},
};

}  // namespace

// Call it after the view is drawn, because the loops pick texts that must already be on the
// drawing. The call returns when the loop it started has ended; a null or unlisted command returns
// at once.
void StartAttributeEditOfView(const wchar_t* command) {
  if (command == nullptr) return;
  for (const AttributeViewLoop& row : kAttributeViewLoops) {
    if (std::wcscmp(row.command, command) != 0) continue;
    // For rows marked `always` the drawer is not looked at, so they work without one. For the
    // others a missing drawer counts as the switch being off.
    if (row.always || (g_pDrawer != nullptr && g_pDrawer->editing != 0)) row.loop();
    // The search ends with the matching row even when its loop was not started.
    return;
  }
}
