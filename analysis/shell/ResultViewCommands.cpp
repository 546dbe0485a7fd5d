/*
 * Runs the result-view commands from one table: each row names a view and gives its draw-state
 * preset, step bits, result panel and optional hooks. A command passes its row number to
 * RunResultView, which prepares the drawer, applies the preset, adjusts the layers, redraws and
 * opens the panel, in that fixed order. All rows write to the same printer and layer state of
 * g_pDrawer, so whatever a row does not set carries over from the view before. Commands that need
 * extra work between those steps are written out by hand at the end.
 */
#include "shell/ResultViewCommands.h"

#include <initializer_list>

#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "shell/DrawingCommands.h"
#include "shell/AttributeEdit.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "model/ColumnPiers.h"
#include "model/CBaseModel.h"
#include "drawing/CBasePrinter.h"
#include "shell/ForcePanels.h"
#include "shell/ResultPanels.h"
#include "session/ViewState.h"
#include "shell/WaterproofPanels.h"
#include "model/CLoadComb.h"

namespace {

// Plate envelopes take their contour switches from the envelope panel's flag set.
void EnvelopeContours(CZiziRedave& /*d*/, CBasePrinter& s, CBaseLayer& /*l*/) {
  // Run as an `after` hook, so these values replace whatever the preset left in the three
  // switches. The rows using it have no ShowAll step, and the layer flags stay as the user last
  // had them.
  s.bCloud = g_nEnvCloud;
  s.bIsoline = g_nEnvIsoline;
  s.bIsolineValue = g_nEnvContour;
}

// Displacement isolines: a quasi-permanent combination, the settlement panel's contour switches.
void DisplacementContours(CZiziRedave& d, CBasePrinter& s, CBaseLayer& /*l*/) {
  // The rows that reach this hook carry no kGuard, so the model can be missing here. The contour
  // switches are still set in that case, and just the combination is left as it was.
  if (g_pCurModel != nullptr) d.GetQuasiComb(*g_pCurModel);
  s.bCloud = g_nSettleCloud;
  s.bIsoline = g_nSettleIsoline;
  s.bIsolineValue = g_nSettleContour;
}

// Settlement-family contours on a quasi-permanent combination (additional reactions).
void AdditionContours(CZiziRedave& d, CBasePrinter& s, CBaseLayer& l) { DisplacementContours(d, s, l); }

// Waterproof-slab result views draw the selected result of the slab model (its first load case when the
// selection names none of its results).
void FsbResultSwitches(CZiziRedave& d) { d.SelectFsbCaseIfNone(g_pFsbModel); }

// Waterproof-slab contours take the waterproof-slab panel's switches.
void FsbContours(CZiziRedave& /*d*/, CBasePrinter& s, CBaseLayer& /*l*/) {
  // The same three printer switches as in the envelope and displacement hooks, fed from another
  // set of globals. Each family thus keeps its own contour choice when the user moves between
  // views.
  s.bCloud = g_nFsbCloud;
  s.bIsoline = g_nFsbIsoline;
  s.bIsolineValue = g_nFsbContour;
}

// Beam forces: beams by segment, no decimals, both reaction switches off, a basic combination.
void BeamForceSwitches(CZiziRedave& d) {
  // As a `before` hook this runs ahead of the preset, so the lists, the number format and the
  // combination are already in place when the preset and the redraw run.
  BuildCombKindLists();
  d.nBeamDrawStyle = 1;
  d.nDecimals = 0;
  d.bReactionWithFsbLoad = 0;
  d.bReactionDeadBeforeClosure = 0;
  if (g_pCurModel != nullptr) d.GetBasicComb(*g_pCurModel);
}

// Slab forces: as beam forces, and the user's contour limits off.
void SlabForceSwitches(CZiziRedave& d) {
  BeamForceSwitches(d);
  // Limits typed by the user for an earlier contour view would otherwise carry over, because the
  // drawer keeps this flag between views.
  d.bUserContourLimits = 0;
}

// Has to run after ShowAll, which rewrites the layer flags; as a `before` hook its zeros would be
// lost. RunResultView calls `after` hooks at the right point for this.
void HideSlabForceLayers(CZiziRedave& /*d*/, CBasePrinter& /*s*/, CBaseLayer& l) {
  l.nShowPlateElements = 0;
  l.nShowPiles = 0;
  l.nShowCapPiles = 0;
}

// Draw state written field by field: the given switches and the marked plates on, the rest of the
// member and element switches off; spare fields, label words and hidden solids keep their values.
void OwnState(CBasePrinter& s, int kind, std::initializer_list<int CBasePrinter::*> on) {
  // Pointers to int members, so one loop can clear them all. A switch missing from this list keeps
  // the value of the previous view, so a new member or element switch in CBasePrinter has to be
  // added here as well. The model choice and the two filters are in the list too and go back to 0.
  int CBasePrinter::* const cleared[] = {
      &CBasePrinter::bNode, &CBasePrinter::bNodeNum, &CBasePrinter::bGrid, &CBasePrinter::bGridNum,
      &CBasePrinter::bAxis, &CBasePrinter::bRoom, &CBasePrinter::bRoomNum, &CBasePrinter::bColumn,
      &CBasePrinter::bColumnNum, &CBasePrinter::bWall, &CBasePrinter::bWallNum, &CBasePrinter::bPunchMember,
      &CBasePrinter::bCompressMember, &CBasePrinter::bRaft, &CBasePrinter::bRaftNum, &CBasePrinter::bDais,
      &CBasePrinter::bDaisNum, &CBasePrinter::bDiliang, &CBasePrinter::bDiliangNum, &CBasePrinter::bLaliang,
      &CBasePrinter::bLaliangNum, &CBasePrinter::bTiaoji, &CBasePrinter::bTiaojiNum, &CBasePrinter::bDuji,
      &CBasePrinter::bDujiNum, &CBasePrinter::bRaftPile, &CBasePrinter::bDaisPile, &CBasePrinter::bPileNum,
      &CBasePrinter::bFeaPoint, &CBasePrinter::bFeaPoint3D, &CBasePrinter::bFeaPointNum, &CBasePrinter::bFeaBeam,
      &CBasePrinter::bFeaBeamNum, &CBasePrinter::bFeaPlate, &CBasePrinter::bFeaSolid, &CBasePrinter::bFeaPlateNum,
      &CBasePrinter::bValueText, &CBasePrinter::bBottomElevText, &CBasePrinter::bValueHatch, &CBasePrinter::bCloud,
      &CBasePrinter::bIsoline, &CBasePrinter::bIsolineValue, &CBasePrinter::bWallAxisOnly,
      &CBasePrinter::bDiliangByChain, &CBasePrinter::nModel, &CBasePrinter::nDaisFilter, &CBasePrinter::nDujiFilter,
  };
  for (auto f : cleared) s.*f = 0;
  // Must follow the clearing loop, because the switches passed in `on` are also in the cleared
  // list. For the row RaftCenterCheck, bColumn, bWall and bRaft are first set to 0 and then to 1,
  // while bDiliang stays 0.
  for (auto f : on) s.*f = 1;
  // Not in the cleared list: every view drawn through this function has the marked plates on,
  // whatever the caller passes.
  s.bMarkedPlates = 1;
  s.nDrawKind = kind;
}

// Local names for the step bits, which keep the table rows short. RunResultView tests each bit
// separately, so a row may combine them freely, and their order within a row has no effect on the
// order of the steps.
constexpr unsigned kGuard = ResultViewRow::kGuard;
constexpr unsigned kPlan = ResultViewRow::kPlan;
constexpr unsigned kShowAll = ResultViewRow::kShowAll;
constexpr unsigned kKeepElementLayers = ResultViewRow::kKeepElementLayers;
constexpr unsigned kWidths = ResultViewRow::kWidths;
constexpr unsigned kClosePanel = ResultViewRow::kClosePanel;
constexpr unsigned kNoRedraw = ResultViewRow::kNoRedraw;

// A row's position is its identity: the Cmd_ functions below pass literal indexes. Inserting,
// removing or moving a row shifts every later command to the wrong view, so new rows go at the
// end. The fields are name, preset, step bits, result panel kind, `after` hook and, where given,
// `before` hook. Panel 0 means the row asks for no panel. A null preset means the row patches the
// state left by the previous view, unless its hook writes the whole state.
const ResultViewRow kRows[] = {
    {L"DrawBaseModel", &CBasePrinter::SetOption_BaseModel, kGuard | kPlan | kShowAll, 1, nullptr},
    {L"DrawBaseFea", &CBasePrinter::SetOption_BaseFea, kGuard | kPlan | kShowAll | kWidths, 2, nullptr},
    {L"DrawPlateThick", &CBasePrinter::SetOption_PlateThick, kGuard | kPlan | kShowAll | kWidths, 4, nullptr},
    {L"FeaPlateThickText", &CBasePrinter::SetOption_PlateThick, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.bValueText = 1; s.nModel = 0; s.bValueHatch = 0; l.nShowValues1 = 1; l.nShowPlateFill = 0; }},
    {L"FsbFeaPlateThickText", &CBasePrinter::SetOption_PlateThick, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.nModel = 1; s.bValueHatch = 0; s.bValueText = 1; l.nShowValues1 = 1; l.nShowPlateFill = 0; }},
    {L"FeaPlateThickHatch", &CBasePrinter::SetOption_PlateThick, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.bValueHatch = 1; s.nModel = 0; s.bValueText = 0; l.nShowValues1 = 0; l.nShowPlateFill = 1; }},
    {L"FsbFeaPlateThickHatch", &CBasePrinter::SetOption_PlateThick, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.nModel = 1; s.bValueText = 0; s.bValueHatch = 1; l.nShowValues1 = 0; l.nShowPlateFill = 1; }},
    {L"DrawRfGrade", &CBasePrinter::SetOption_RfGrade, kGuard | kPlan | kShowAll | kWidths, 5, nullptr},
    {L"RfGradeText", &CBasePrinter::SetOption_RfGrade, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.nModel = 0; s.bValueHatch = 0; l.nShowValues1 = 1; l.nShowPlateFill = 0; }},
    {L"FsbRfGradeText", &CBasePrinter::SetOption_RfGrade, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.nModel = 1; s.bValueHatch = 0; l.nShowValues1 = 1; l.nShowPlateFill = 0; }},
    {L"RfGradeHatch", &CBasePrinter::SetOption_RfGrade, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.bValueHatch = 1; s.nModel = 0; l.nShowValues1 = 0; l.nShowPlateFill = 1; }},
    {L"FsbRfGradeHatch", &CBasePrinter::SetOption_RfGrade, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.nModel = 1; s.bValueHatch = 1; l.nShowValues1 = 0; l.nShowPlateFill = 1; }},
    {L"DrawRaftRfGrade", &CBasePrinter::SetOption_RaftRfGrade, kShowAll, 0, nullptr},
    {L"DrawFsbRfGrade", &CBasePrinter::SetOption_FsbRfGrade, kShowAll, 0, nullptr},
    {L"DrawRebarAngle", &CBasePrinter::SetOption_RebarAngle, kGuard | kPlan | kShowAll | kWidths, 6, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.nModel = 0; }},
    {L"DrawFeaPlateRebarAngle", &CBasePrinter::SetOption_RebarAngle, kShowAll, 0, nullptr},
    {L"DrawFsbPlateRebarAngle", &CBasePrinter::SetOption_FsbPlateRebarAngle, kShowAll, 0, nullptr},
    {L"DrawFsbRoomRebarAngle", &CBasePrinter::SetOption_FsbRoomRebarAngle, kShowAll, 0, nullptr},
    {L"DrawFsbRebarAngle", &CBasePrinter::SetOption_FsbRebarAngle, kShowAll, 0, nullptr},
    {L"DrawSoilK", &CBasePrinter::SetOption_SoilKc, kGuard | kPlan | kShowAll | kWidths, 9, nullptr},
    {L"DrawSoilKCJ", &CBasePrinter::SetOption_SoilKcCJ, kGuard | kPlan | kShowAll | kKeepElementLayers | kWidths, 9, nullptr},
    {L"DrawRaftSoilK", &CBasePrinter::SetOption_RaftSoilKc, kShowAll | kKeepElementLayers | kWidths, 9, nullptr},
    {L"DrawRaftSoilKCJ", &CBasePrinter::SetOption_RaftSoilKcCJ, kShowAll | kKeepElementLayers | kWidths, 9, nullptr},
    {L"DrawSoilKt", &CBasePrinter::SetOption_SoilKt, kGuard | kPlan | kShowAll | kKeepElementLayers | kWidths | kClosePanel, 0, nullptr},
    {L"DrawPileK", &CBasePrinter::SetOption_PileK, kGuard | kPlan | kShowAll, 10, nullptr},
    {L"DrawPileKCJ", &CBasePrinter::SetOption_PileKCJ, kGuard | kPlan | kShowAll, 10, nullptr},
    {L"SetGroup", &CBasePrinter::SetOption_SlabGroup, kGuard | kPlan | kShowAll, 34, nullptr},
    {L"DrawPlateLoad", &CBasePrinter::SetOption_RaftDead, kGuard | kPlan | kShowAll, 11, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { d.nDecimals = 0; }},
    {L"DrawRaftDeadLoad", &CBasePrinter::SetOption_RaftDead, kShowAll, 0, nullptr},
    {L"DrawRaftLiveLoad", &CBasePrinter::SetOption_RaftLive, kShowAll, 0, nullptr},
    {L"DrawRaftLowWaterLoad", &CBasePrinter::SetOption_RaftLowWater, kShowAll, 0, nullptr},
    {L"DrawRaftHighWaterLoad", &CBasePrinter::SetOption_RaftHighWater, kShowAll, 0, nullptr},
    {L"DrawRaftRenfangLoad", &CBasePrinter::SetOption_RaftRenfang, kShowAll, 0, nullptr},
    {L"DrawPlateDeadLoad", &CBasePrinter::SetOption_PlateDead, kShowAll, 0, nullptr},
    {L"DrawPlateLiveLoad", &CBasePrinter::SetOption_PlateLive, kShowAll, 0, nullptr},
    {L"DrawPlateWaterLoad_Low", &CBasePrinter::SetOption_PlateLowWater, kShowAll, 0, nullptr},
    {L"DrawPlateWaterLoad", &CBasePrinter::SetOption_PlateHighWater, kShowAll, 0, nullptr},
    {L"DrawPlateRenfangLoad", &CBasePrinter::SetOption_PlateRenfang, kShowAll, 0, nullptr},
    {L"DrawFsbDeadLoad", &CBasePrinter::SetOption_FsbRaftDead, kShowAll, 0, nullptr},
    {L"DrawFsbLiveLoad", &CBasePrinter::SetOption_FsbRaftLive, kShowAll, 0, nullptr},
    {L"DrawFsbLowWaterLoad", &CBasePrinter::SetOption_FsbRaftLowWater, kShowAll, 0, nullptr},
    {L"DrawFsbHighWaterLoad", &CBasePrinter::SetOption_FsbRaftHighWater, kShowAll, 0, nullptr},
    {L"DrawFsbRenfangLoad", &CBasePrinter::SetOption_FsbRaftRenfang, kShowAll, 0, nullptr},
    {L"DrawFsbPlateDeadLoad", &CBasePrinter::SetOption_FsbPlateDead, kShowAll, 0, nullptr},
    {L"DrawFsbPlateLiveLoad", &CBasePrinter::SetOption_FsbPlateLive, kShowAll, 0, nullptr},
    {L"DrawFsbPlateWaterLoad_Low", &CBasePrinter::SetOption_FsbPlateLowWater, kShowAll, 0, nullptr},
    {L"DrawFsbPlateWaterLoad", &CBasePrinter::SetOption_FsbPlateHighWater, kShowAll, 0, nullptr},
    {L"DrawFsbPlateRenfangLoad", &CBasePrinter::SetOption_FsbPlateRenfang, kShowAll, 0, nullptr},
    {L"DrawSoilGLoad", &CBasePrinter::SetOption_SoilGByRaft, kGuard | kPlan | kShowAll, 12, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { d.nDecimals = 0; }},
    {L"DrawSoilGByRaft", &CBasePrinter::SetOption_SoilGByRaft, kShowAll, 0, nullptr},
    {L"DrawSoilGByElem", &CBasePrinter::SetOption_SoilGByElem, kShowAll, 0, nullptr},
    {L"DrawFsbSoilGByRaft", &CBasePrinter::SetOption_FsbSoilGByRaft, kShowAll, 0, nullptr},
    {L"DrawFsbSoilGByElem", &CBasePrinter::SetOption_FsbSoilGByElem, kShowAll, 0, nullptr},
    {L"DrawBaseGLoad", &CBasePrinter::SetOption_BaseGLoad, kGuard | kPlan | kShowAll | kClosePanel, 0, nullptr},
    {L"DrawTargetN_max", &CBasePrinter::SetOption_N_max, 0, 0, nullptr},
    {L"DrawTargetN_min", &CBasePrinter::SetOption_N_min, 0, 0, nullptr},
    {L"DrawTargetMx_max", &CBasePrinter::SetOption_Mx_max, 0, 0, nullptr},
    {L"DrawTargetMx_min", &CBasePrinter::SetOption_Mx_min, 0, 0, nullptr},
    {L"DrawTargetMy_max", &CBasePrinter::SetOption_My_max, 0, 0, nullptr},
    {L"DrawTargetMy_min", &CBasePrinter::SetOption_My_min, 0, 0, nullptr},
    {L"DrawSoilCap", &CBasePrinter::SetOption_SoilCap, 0, 0, nullptr},
    {L"DrawSoilCapE", &CBasePrinter::SetOption_SoilCapE, 0, 0, nullptr},
    {L"DrawSoilCapMin", &CBasePrinter::SetOption_SoilCapMin, 0, 0, nullptr},
    {L"DrawPileCapVE", &CBasePrinter::SetOption_PileCapVE, kShowAll, 0, nullptr},
    {L"DrawPileCapH", &CBasePrinter::SetOption_PileCapH, kShowAll, 0, nullptr},
    {L"DrawPileCapT", &CBasePrinter::SetOption_PileCapT, kShowAll, 0, nullptr},
    {L"DrawPileInfo", &CBasePrinter::SetOption_PileInfo, kShowAll, 0, nullptr},
    {L"DrawPileCapGD1", &CBasePrinter::SetOption_PileCapGD1, kShowAll, 0, nullptr},
    {L"DrawPileCapGD3", &CBasePrinter::SetOption_PileCapGD3, kShowAll, 0, nullptr},
    {L"DrawTargetMaxSoilR", &CBasePrinter::SetOption_TargetMaxSoilR, 0, 0, nullptr},
    {L"DrawTargetMinSoilR", &CBasePrinter::SetOption_TargetMinSoilR, 0, 0, nullptr},
    {L"DrawTargetMaxPileR", &CBasePrinter::SetOption_TargetMaxPileR, 0, 0, nullptr},
    {L"DrawTargetMinPileR", &CBasePrinter::SetOption_TargetMinPileR, 0, 0, nullptr},
    {L"DrawMomentBL", &CBasePrinter::SetOption_MomentBL, 0, 0, nullptr},
    {L"DrawShearBL", &CBasePrinter::SetOption_ShearBL, 0, 0, nullptr},
    {L"SlabPunchShear", &CBasePrinter::SetOption_SlabPunchShear, kShowAll, 0, nullptr},
    {L"PileCenterCheck", &CBasePrinter::SetOption_PileCenterCheck, kShowAll, 0, nullptr},
    {L"DaisCenterCheck", &CBasePrinter::SetOption_DaisCenterCheck, kShowAll, 0, nullptr},
    {L"DrawAs", &CBasePrinter::SetOption_As, kShowAll, 0, nullptr},
    {L"DrawRs", &CBasePrinter::SetOption_Rs, kShowAll, 0, nullptr},
    {L"DrawRoomAngle", &CBasePrinter::SetOption_RoomAngle, kShowAll, 0, nullptr},
    {L"DrawPlateAngle", &CBasePrinter::SetOption_PlateAngle, kShowAll, 0, nullptr},
    {L"DrawRaftAngle", &CBasePrinter::SetOption_RaftAngle, kShowAll, 0, nullptr},
    {L"DrawFsbModel", &CBasePrinter::SetOption_FsbModel, kShowAll, 0, nullptr},
    {L"DrawFsbMesh", &CBasePrinter::SetOption_FsbMesh, 0, 0, nullptr},
    {L"DrawFsbDead", &CBasePrinter::SetOption_FsbDead, 0, 0, nullptr},
    {L"DrawFsbLive", &CBasePrinter::SetOption_FsbLive, 0, 0, nullptr},
    {L"DrawFsbFloate", &CBasePrinter::SetOption_FsbFloate, 0, 0, nullptr},
    {L"DrawFsbFloateKf", &CBasePrinter::SetOption_FsbFloateKf, 0, 0, nullptr},
    {L"DrawFsbRenfang", &CBasePrinter::SetOption_FsbRenfang, 0, 0, nullptr},
    {L"DrawFsbMoment", &CBasePrinter::SetOption_FsbMoment, 0, 0, nullptr, FsbResultSwitches},
    {L"DrawFsbMomentBL", &CBasePrinter::SetOption_FsbMomentBL, 0, 0, nullptr},
    {L"DrawFsbShear", &CBasePrinter::SetOption_FsbShear, 0, 0, nullptr, FsbResultSwitches},
    {L"DrawFsbShearBL", &CBasePrinter::SetOption_FsbShearBL, 0, 0, nullptr},
    {L"DrawFsbFeaPointR", &CBasePrinter::SetOption_FsbFeaPointR, 0, 0, nullptr, FsbResultSwitches},
    {L"DrawFsbPileR", &CBasePrinter::SetOption_FsbPileR, 0, 0, nullptr, FsbResultSwitches},
    {L"DrawFsbPileCapT", &CBasePrinter::SetOption_FsbPileCapT, 0, 0, nullptr},
    {L"DrawFsbPileK", &CBasePrinter::SetOption_FsbPileK, 0, 0, nullptr},
    {L"DrawPartialAntiFloat", &CBasePrinter::SetOption_FsbPartAntiFloat, 0, 0, nullptr},
    {L"DrawZivPoly", &CBasePrinter::SetOption_ZivPoly, 0, 0, nullptr},
    {L"DrawFeaPointK", nullptr, 0, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.bFeaPoint = 1; s.nModel = 0; s.nDrawKind = 1003; }},
    {L"DrawFeaPointDisp", nullptr, 0, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.bFeaPoint = 1; s.nModel = 0; s.nDrawKind = 1004; }},
    {L"DrawFeaPointR", nullptr, 0, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.bFeaPoint = 1; s.nModel = 0; s.nDrawKind = 1005; }},
    {L"Range", nullptr, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.bFeaPlate = 0; s.nDrawKind = 1006; }},
    {L"MarkIgnoreNode", nullptr, 0, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.nDrawKind = 1007; s.bFeaPoint = 1; s.bFeaPlate = 1; }},
    {L"PJRg", nullptr, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.bRaft = 1; s.bGrid = 1; s.bFeaPlate = 0; s.bRoom = 1; s.nDrawKind = 1008; l.nShowGridLines = 0; }},
    {L"DLGB", nullptr, 0, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { s.bDiliangByChain = s.bDiliangByChain == 0 ? 1 : 0; }},
    {L"RaftCenterCheck", nullptr, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { OwnState(s, 701, {&CBasePrinter::bColumn, &CBasePrinter::bWall, &CBasePrinter::bRaft}); }},
    {L"DrawRoomRebarAngle", nullptr, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { OwnState(s, 119, {&CBasePrinter::bAxis, &CBasePrinter::bRoom, &CBasePrinter::bColumn, &CBasePrinter::bWall, &CBasePrinter::bRaft, &CBasePrinter::bDiliang}); }},
    {L"DrawRaftRebarAngle", nullptr, kShowAll, 0, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { OwnState(s, 121, {&CBasePrinter::bAxis, &CBasePrinter::bColumn, &CBasePrinter::bWall, &CBasePrinter::bRaft, &CBasePrinter::bDiliang}); }},
    {L"DrawDijiCap", nullptr, kGuard | kPlan | kNoRedraw, 16, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { d.nDecimals = 0; d.nBeamDrawStyle = 1; }},
    {L"DrawMomentMaxMin", nullptr, kGuard | kPlan | kNoRedraw, 18, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { d.nDecimals = 0; d.nBeamDrawStyle = 1; }},
    {L"DrawShearMaxMin", nullptr, kGuard | kPlan | kNoRedraw, 22, []([[maybe_unused]] CZiziRedave& d, [[maybe_unused]] CBasePrinter& s, [[maybe_unused]] CBaseLayer& l) { d.nDecimals = 0; d.nBeamDrawStyle = 1; }},
    {L"DrawBaseSettle", nullptr, kGuard | kPlan | kNoRedraw, 25, nullptr},
    {L"DrawSlabMxZBL", &CBasePrinter::SetOption_SlabMxZBL, 0, 0, EnvelopeContours},
    {L"DrawSlabMxFBL", &CBasePrinter::SetOption_SlabMxFBL, 0, 0, EnvelopeContours},
    {L"DrawSlabMyZBL", &CBasePrinter::SetOption_SlabMyZBL, 0, 0, EnvelopeContours},
    {L"DrawSlabMyFBL", &CBasePrinter::SetOption_SlabMyFBL, 0, 0, EnvelopeContours},
    {L"DrawSlabQxBL", &CBasePrinter::SetOption_SlabQxBL, 0, 0, EnvelopeContours},
    {L"DrawSlabQyBL", &CBasePrinter::SetOption_SlabQyBL, 0, 0, EnvelopeContours},
    {L"DrawDispZud", &CBasePrinter::SetOption_SlabDisp, 0, 0, DisplacementContours},
    {L"DrawMoment", &CBasePrinter::SetOption_Moment, kGuard | kPlan | kShowAll, 17, nullptr, BeamForceSwitches},
    {L"DrawShear", &CBasePrinter::SetOption_Shear, kGuard | kPlan | kShowAll, 21, nullptr, BeamForceSwitches},
    {L"DrawSlabMx", &CBasePrinter::SetOption_SlabMx, kGuard | kPlan | kShowAll, 19, HideSlabForceLayers, SlabForceSwitches},
    {L"DrawSlabMy", &CBasePrinter::SetOption_SlabMy, kGuard | kPlan | kShowAll, 20, HideSlabForceLayers, SlabForceSwitches},
    {L"DrawSlabQx", &CBasePrinter::SetOption_SlabQx, kGuard | kPlan | kShowAll, 23, HideSlabForceLayers, SlabForceSwitches},
    {L"DrawSlabQy", &CBasePrinter::SetOption_SlabQy, kGuard | kPlan | kShowAll, 24, HideSlabForceLayers, SlabForceSwitches},
    {L"DrawAdditionSoilR", &CBasePrinter::SetOption_AddtionSoilR, 0, 0, AdditionContours},
    {L"DrawAdditionPileR", &CBasePrinter::SetOption_AdditionPileR, 0, 0, AdditionContours},
    {L"DrawFsbSlabMx", &CBasePrinter::SetOption_FsbSlabMx, 0, 0, FsbContours, FsbResultSwitches},
    {L"DrawFsbSlabMy", &CBasePrinter::SetOption_FsbSlabMy, 0, 0, FsbContours, FsbResultSwitches},
    {L"DrawFsbSlabQx", &CBasePrinter::SetOption_FsbSlabQx, 0, 0, FsbContours, FsbResultSwitches},
    {L"DrawFsbSlabQy", &CBasePrinter::SetOption_FsbSlabQy, 0, 0, FsbContours, FsbResultSwitches},
    {L"DrawFsbDisp", &CBasePrinter::SetOption_FsbDisp, 0, 0, FsbContours, FsbResultSwitches},
    {L"DrawPileCapV", &CBasePrinter::SetOption_PileCapV, kShowAll, 0, nullptr},
    {L"DJTJCT_Punch", &CBasePrinter::SetOption_DJ_CT_TJ_Punch, 0, 0, nullptr},
    {L"DJTJCT_Shear", &CBasePrinter::SetOption_DJ_CT_TJ_Shear, 0, 0, nullptr},
    {L"DJTJCT_Compress", &CBasePrinter::SetOption_DJ_CT_TJ_Compress, 0, 0, nullptr},
};

}  // namespace

// Hands out the static table itself, so the caller must not free it. Valid indexes for
// RunResultView run from 0 to count - 1.
const ResultViewRow* GetResultViewRows(int& count) {
  count = static_cast<int>(sizeof kRows / sizeof kRows[0]);
  return kRows;
}

// The index is used without a range check, so callers must stay within the table. The order of the
// steps is part of the contract with the rows: `before`, preset, ShowAll, `after`, redraw, line
// widths, panel, attribute edit. Each later step may overwrite what an earlier one set.
void RunResultView(int index) {
  const ResultViewRow& row = kRows[index];
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr) return;
  // Leaves before anything is changed, so a guarded command without a model keeps the current view
  // and panel. Rows without the bit go on, and their hooks have to cope with a missing model
  // themselves.
  if ((row.steps & ResultViewRow::kGuard) != 0 && g_pCurModel == nullptr) return;
  if ((row.steps & ResultViewRow::kPlan) != 0) SetPlanViewMode();
  CBasePrinter& s = *d->printer;
  CBaseLayer& l = *d->layer;
  if (row.before != nullptr) row.before(*d);
  // Calls the CBasePrinter member function that the row points to. Rows such as DrawFeaPointK have
  // none and rely on their hook alone.
  if (row.preset != nullptr) (s.*row.preset)();
  if ((row.steps & ResultViewRow::kShowAll) != 0) {
    // Read before ShowAll, because it overwrites both flags. With kKeepElementLayers, as in
    // DrawSoilKCJ, the user's choice for plate elements and beams is then put back; DrawSoilK
    // lacks the bit and takes what ShowAll sets.
    const int plates = l.nShowPlateElements;
    const int beams = l.nShowFeaBeams;
    l.ShowAll();
    if ((row.steps & ResultViewRow::kKeepElementLayers) != 0) {
      l.nShowPlateElements = plates;
      l.nShowFeaBeams = beams;
    }
  }
  // The last word on the draw state before the redraw. A hook can therefore switch off a layer
  // that ShowAll has just switched on.
  if (row.after != nullptr) row.after(*d, s, l);
  // Rows with kNoRedraw set up the drawer and open their panel, but this function requests no
  // drawing for them.
  if ((row.steps & ResultViewRow::kNoRedraw) == 0) RedrawCurrentRun(*d);
  if ((row.steps & ResultViewRow::kWidths) != 0) CommandFunc::SetShowLineWidth(1);
  // Kind 0 is not passed on, since ShowResultPanel(0) would close the open panel. This lets a
  // variant such as FeaPlateThickText run while the panel opened by DrawPlateThick stays up.
  if (row.panel > 0) ShowResultPanel(row.panel);
  // The rows with this bit have panel 0, so nothing has been opened just before the close.
  if ((row.steps & ResultViewRow::kClosePanel) != 0) CloseResultPanel();
  // The row name is the key handed over here, so it is more than a label: renaming a row changes
  // what the attribute editor receives.
  StartAttributeEditOfView(row.name);
}

// Each of these functions is a command entry point without parameters, bound to its row by number
// alone. Index 0 checks the model, switches to plan view, applies SetOption_BaseModel, shows all
// layers, redraws and opens result panel 1.
void Cmd_DrawBaseModel() { RunResultView(0); }
// Opens panel 2, the mesh dialog with its control 15020 disabled; CreateResultPanel enables that
// control for kind 3.
void Cmd_DrawBaseFea() { RunResultView(1); }
void Cmd_DrawPlateThick() { RunResultView(2); }
// A variant of the view above it: same preset, then text on and hatch off for model 0. It has no
// plan-view step and no panel of its own, so an open panel stays. The Hatch variant reverses text
// and hatch, and the two Fsb variants set nModel to 1.
void Cmd_FeaPlateThickText() { RunResultView(3); }
void Cmd_FsbFeaPlateThickText() { RunResultView(4); }
void Cmd_FeaPlateThickHatch() { RunResultView(5); }
void Cmd_FsbFeaPlateThickHatch() { RunResultView(6); }
void Cmd_DrawRfGrade() { RunResultView(7); }
// Follows the thickness variants, except that these hooks do not write bValueText; the value left
// by SetOption_RfGrade stands.
void Cmd_RfGradeText() { RunResultView(8); }
void Cmd_FsbRfGradeText() { RunResultView(9); }
void Cmd_RfGradeHatch() { RunResultView(10); }
void Cmd_FsbRfGradeHatch() { RunResultView(11); }
void Cmd_DrawRaftRfGrade() { RunResultView(12); }
void Cmd_DrawFsbRfGrade() { RunResultView(13); }
void Cmd_DrawRebarAngle() { RunResultView(14); }
// Shares its preset with DrawRebarAngle. That row also forces nModel to 0 and opens panel 6, while
// this one takes nModel as the preset leaves it and keeps the current panel.
void Cmd_DrawFeaPlateRebarAngle() { RunResultView(15); }
void Cmd_DrawFsbPlateRebarAngle() { RunResultView(16); }
void Cmd_DrawFsbRoomRebarAngle() { RunResultView(17); }
void Cmd_DrawFsbRebarAngle() { RunResultView(18); }
void Cmd_DrawSoilK() { RunResultView(19); }
void Cmd_DrawSoilKCJ() { RunResultView(20); }
// Opens the same panel 9 as DrawSoilK, but without the model check and the plan-view step, and it
// keeps the user's plate-element and beam layers.
void Cmd_DrawRaftSoilK() { RunResultView(21); }
void Cmd_DrawRaftSoilKCJ() { RunResultView(22); }
// Closes the result panel after drawing, as DrawBaseGLoad does, so values of this view do not
// stand beside the panel of another one.
void Cmd_DrawSoilKt() { RunResultView(23); }
void Cmd_DrawPileK() { RunResultView(24); }
void Cmd_DrawPileKCJ() { RunResultView(25); }
void Cmd_SetGroup() { RunResultView(26); }
void Cmd_DrawPlateLoad() { RunResultView(27); }
// Uses the same preset as DrawPlateLoad, the row that opens panel 11 and sets zero decimals. This
// row and the load rows after it change the drawing and leave the panel and the decimals alone.
void Cmd_DrawRaftDeadLoad() { RunResultView(28); }
void Cmd_DrawRaftLiveLoad() { RunResultView(29); }
void Cmd_DrawRaftLowWaterLoad() { RunResultView(30); }
void Cmd_DrawRaftHighWaterLoad() { RunResultView(31); }
void Cmd_DrawRaftRenfangLoad() { RunResultView(32); }
void Cmd_DrawPlateDeadLoad() { RunResultView(33); }
void Cmd_DrawPlateLiveLoad() { RunResultView(34); }
void Cmd_DrawPlateWaterLoad_Low() { RunResultView(35); }
void Cmd_DrawPlateWaterLoad() { RunResultView(36); }
void Cmd_DrawPlateRenfangLoad() { RunResultView(37); }
void Cmd_DrawFsbDeadLoad() { RunResultView(38); }
void Cmd_DrawFsbLiveLoad() { RunResultView(39); }
void Cmd_DrawFsbLowWaterLoad() { RunResultView(40); }
void Cmd_DrawFsbHighWaterLoad() { RunResultView(41); }
void Cmd_DrawFsbRenfangLoad() { RunResultView(42); }
void Cmd_DrawFsbPlateDeadLoad() { RunResultView(43); }
void Cmd_DrawFsbPlateLiveLoad() { RunResultView(44); }
void Cmd_DrawFsbPlateWaterLoad_Low() { RunResultView(45); }
void Cmd_DrawFsbPlateWaterLoad() { RunResultView(46); }
void Cmd_DrawFsbPlateRenfangLoad() { RunResultView(47); }
void Cmd_DrawSoilGLoad() { RunResultView(48); }
// Stands to DrawSoilGLoad as DrawRaftDeadLoad does to DrawPlateLoad: the same preset without
// opening the panel or resetting the decimals.
void Cmd_DrawSoilGByRaft() { RunResultView(49); }
void Cmd_DrawSoilGByElem() { RunResultView(50); }
void Cmd_DrawFsbSoilGByRaft() { RunResultView(51); }
void Cmd_DrawFsbSoilGByElem() { RunResultView(52); }
void Cmd_DrawBaseGLoad() { RunResultView(53); }
// No step bits are set, so the layers stay as the previous view left them and the command also
// runs without a model.
void Cmd_DrawTargetN_max() { RunResultView(54); }
void Cmd_DrawTargetN_min() { RunResultView(55); }
void Cmd_DrawTargetMx_max() { RunResultView(56); }
void Cmd_DrawTargetMx_min() { RunResultView(57); }
void Cmd_DrawTargetMy_max() { RunResultView(58); }
void Cmd_DrawTargetMy_min() { RunResultView(59); }
void Cmd_DrawSoilCap() { RunResultView(60); }
void Cmd_DrawSoilCapE() { RunResultView(61); }
void Cmd_DrawSoilCapMin() { RunResultView(62); }
void Cmd_DrawPileCapVE() { RunResultView(63); }
void Cmd_DrawPileCapH() { RunResultView(64); }
void Cmd_DrawPileCapT() { RunResultView(65); }
void Cmd_DrawPileInfo() { RunResultView(66); }
void Cmd_DrawPileCapGD1() { RunResultView(67); }
void Cmd_DrawPileCapGD3() { RunResultView(68); }
void Cmd_DrawTargetMaxSoilR() { RunResultView(69); }
void Cmd_DrawTargetMinSoilR() { RunResultView(70); }
void Cmd_DrawTargetMaxPileR() { RunResultView(71); }
void Cmd_DrawTargetMinPileR() { RunResultView(72); }
void Cmd_DrawMomentBL() { RunResultView(73); }
void Cmd_DrawShearBL() { RunResultView(74); }
void Cmd_SlabPunchShear() { RunResultView(75); }
void Cmd_PileCenterCheck() { RunResultView(76); }
void Cmd_DaisCenterCheck() { RunResultView(77); }
void Cmd_DrawAs() { RunResultView(78); }
void Cmd_DrawRs() { RunResultView(79); }
void Cmd_DrawRoomAngle() { RunResultView(80); }
void Cmd_DrawPlateAngle() { RunResultView(81); }
void Cmd_DrawRaftAngle() { RunResultView(82); }
void Cmd_DrawFsbModel() { RunResultView(83); }
void Cmd_DrawFsbMesh() { RunResultView(84); }
void Cmd_DrawFsbDead() { RunResultView(85); }
void Cmd_DrawFsbLive() { RunResultView(86); }
void Cmd_DrawFsbFloate() { RunResultView(87); }
void Cmd_DrawFsbFloateKf() { RunResultView(88); }
void Cmd_DrawFsbRenfang() { RunResultView(89); }
// The `before` hook makes sure a result of the slab model is selected before the preset runs. The
// ratio row next to it has no such hook and does not touch the selection.
void Cmd_DrawFsbMoment() { RunResultView(90); }
void Cmd_DrawFsbMomentBL() { RunResultView(91); }
void Cmd_DrawFsbShear() { RunResultView(92); }
void Cmd_DrawFsbShearBL() { RunResultView(93); }
void Cmd_DrawFsbFeaPointR() { RunResultView(94); }
void Cmd_DrawFsbPileR() { RunResultView(95); }
void Cmd_DrawFsbPileCapT() { RunResultView(96); }
void Cmd_DrawFsbPileK() { RunResultView(97); }
void Cmd_DrawPartialAntiFloat() { RunResultView(98); }
void Cmd_DrawZivPoly() { RunResultView(99); }
// Patches the current state instead of applying a preset: the points are switched on, nModel
// becomes 0 and the draw kind becomes 1003. Other switches of the previous view, such as columns
// or walls, remain. The two commands after it differ just in the draw kind, 1004 and 1005.
void Cmd_DrawFeaPointK() { RunResultView(100); }
void Cmd_DrawFeaPointDisp() { RunResultView(101); }
void Cmd_DrawFeaPointR() { RunResultView(102); }
void Cmd_Range() { RunResultView(103); }
void Cmd_MarkIgnoreNode() { RunResultView(104); }
// The grid-line layer is switched off in the `after` hook, past ShowAll, so the zero survives
// although the row shows all layers.
void Cmd_PJRg() { RunResultView(105); }
// A toggle: 0 becomes 1 and any other value becomes 0, so running it twice in a row restores a
// value of 0 or 1. It changes nothing else in the draw state, but a view drawn through OwnState
// clears the flag again.
void Cmd_DLGB() { RunResultView(106); }
// This row and the two rebar-angle rows after it use OwnState, so their listed member switches do
// not depend on the view shown before.
void Cmd_RaftCenterCheck() { RunResultView(107); }
void Cmd_DrawRoomRebarAngle() { RunResultView(108); }
void Cmd_DrawRaftRebarAngle() { RunResultView(109); }
// The decimals and the beam style are set in the `after` hook, which runs before ShowResultPanel,
// so panel 16 opens on a drawer that already has them.
void Cmd_DrawDijiCap() { RunResultView(110); }
// Panel 18 and the panel 22 of the next command are the same dialog class, opened with OpenFor(0)
// and OpenFor(1).
void Cmd_DrawMomentMaxMin() { RunResultView(111); }
void Cmd_DrawShearMaxMin() { RunResultView(112); }
void Cmd_DrawBaseSettle() { RunResultView(113); }
// This and the five rows after it share one hook, so a change of the envelope switches shows up in
// whichever of them is drawn next.
void Cmd_DrawSlabMxZBL() { RunResultView(114); }
void Cmd_DrawSlabMxFBL() { RunResultView(115); }
void Cmd_DrawSlabMyZBL() { RunResultView(116); }
void Cmd_DrawSlabMyFBL() { RunResultView(117); }
void Cmd_DrawSlabQxBL() { RunResultView(118); }
void Cmd_DrawSlabQyBL() { RunResultView(119); }
// Draws with a quasi-permanent combination, which the hook selects after the preset has run and
// before the redraw.
void Cmd_DrawDispZud() { RunResultView(120); }
// Runs the full sequence: model check, plan view, BeamForceSwitches, preset, ShowAll, redraw,
// panel. Kind 17 ends in OpenFor(0), and kind 21 of DrawShear in OpenFor(1).
void Cmd_DrawMoment() { RunResultView(121); }
void Cmd_DrawShear() { RunResultView(122); }
// Uses both hooks: SlabForceSwitches before the preset and HideSlabForceLayers after ShowAll. The
// panel kinds 19, 20, 23 and 24 of these four commands reach the dialog as SetKind 0, 1, 2 and 3.
void Cmd_DrawSlabMx() { RunResultView(123); }
void Cmd_DrawSlabMy() { RunResultView(124); }
void Cmd_DrawSlabQx() { RunResultView(125); }
void Cmd_DrawSlabQy() { RunResultView(126); }
// Takes the settlement panel's contour switches through AdditionContours, so a change made there
// also affects this reaction view.
void Cmd_DrawAdditionSoilR() { RunResultView(127); }
void Cmd_DrawAdditionPileR() { RunResultView(128); }
// Here the `before` hook settles which result case is drawn and the `after` hook how its contours
// look. Neither needs g_pCurModel, and the row has no kGuard.
void Cmd_DrawFsbSlabMx() { RunResultView(129); }
void Cmd_DrawFsbSlabMy() { RunResultView(130); }
void Cmd_DrawFsbSlabQx() { RunResultView(131); }
void Cmd_DrawFsbSlabQy() { RunResultView(132); }
void Cmd_DrawFsbDisp() { RunResultView(133); }
void Cmd_DrawPileCapV() { RunResultView(134); }
void Cmd_DJTJCT_Punch() { RunResultView(135); }
void Cmd_DJTJCT_Shear() { RunResultView(136); }
// Uses the highest index in the table; a command for an appended row continues from 138.
void Cmd_DJTJCT_Compress() { RunResultView(137); }

// The tool panels need neither a drawer nor a model check here. Asking for the kind already shown
// brings a hidden bar back and does not close a visible one.
void Cmd_DrawOption() { ShowToolPanel(1); }
void Cmd_SearchMember() { ShowToolPanel(2); }
void Cmd_LayerOption() { ShowToolPanel(3); }

// Follows the same path as table row 0, with the pier step put in before the drawing. It is
// written out because RunResultView has no place for that step, and it does not start an attribute
// edit.
void Cmd_Pier() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  // Comes before the redraw, so that what it does to the model can appear in the new drawing.
  AutoColumnPiers();
  d->printer->SetOption_BaseModel();
  d->layer->ShowAll();
  RedrawCurrentRun(*d);
  ShowResultPanel(1);
}

void Cmd_BasePunch() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  // The panel is opened before the punch command runs, so that command already finds kind 26
  // recorded as shown.
  ShowResultPanel(26);
  Cmd_ColumnPunch();
  // ShowResultPanel has made this call already; it is repeated because the punch command has run
  // since.
  QEnsureFloatingVisual();
}

// Built by hand because it combines a preset, a layer pass and a standard combination in a way no
// table row does. It opens no result panel, and the one on screen stays.
void Cmd_DrawCloudPic_SoilR() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  SetPlanViewMode();
  CBasePrinter& s = *d->printer;
  s.SetOption_SoilR();
  // Set after the preset so that they win over it: the view is a colour cloud without isolines.
  s.bCloud = 1;
  s.bIsoline = 0;
  CBaseLayer& l = *d->layer;
  l.ShowAll();
  // These zeros must follow ShowAll, or it would overwrite them. The slab-force views hide the
  // same three layers.
  l.nShowPlateElements = 0;
  l.nShowPiles = 0;
  l.nShowCapPiles = 0;
  d->GetStandardComb(*g_pCurModel);  // keeps a selected result
  // Like the combination above, this has to be set before the redraw to affect the values drawn
  // now. It stays in the drawer for later views that do not set it.
  d->nDecimals = 0;
  RedrawCurrentRun(*d);
}
