// The analysis plug-in's command table (the modeller's own: modeller/shell/CommandTable.cpp).
#include "shell/CommandTable.h"

#include <cwchar>

#include "shell/DrawingCommands.h"
#include "drawing/FootingDrawing.h"
#include "shell/PlanOverlays.h"
#include "framework/PluginBase.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "shell/PlateLoadEdit.h"
#include "shell/PileCentroidCommand.h"
#include "reports/raft/RaftStripTxt.h"
#include "reports/members/CPileTxt.h"
#include "reports/summary/AntiFloatReport.h"
#include "reports/summary/HiddenCommandList.h"
#include "reports/summary/MemberReports.h"
#include "reports/summary/OverReinforcedReport.h"
#include "reports/summary/ProjectReports.h"
#include "reports/summary/UpliftReport.h"
#include "shell/ResultDbCommands.h"
#include "model/CBaseModel.h"
#include "shell/AnalysisCommands.h"
#include "session/AnalysisStatus.h"
#include "stages/GenData.h"
#include "shell/BearingPanels.h"
#include "shell/CheckPanels.h"
#include "shell/CodeTableCommands.h"
#include "shell/CheckPictures.h"
#include "shell/DisplayPanels.h"
#include "shell/ExportCommands.h"
#include "shell/OutputDialogs.h"
#include "shell/RebarPanels.h"
#include "shell/ReportCommands.h"
#include "shell/WaterproofPanels.h"
#include "shell/DlgAdvanPara.h"
#include "shell/HiddenCommands.h"
#include "shell/LoadStatistics.h"
#include "shell/LoadCasePanels.h"
#include "shell/ResultViewCommands.h"
#include "shell/ScriptCommands.h"
#include "shell/ViewerCommands.h"

namespace {

// Holds the analysis plug-in's command rows, hands them to the host, and decides before a command
// runs whether this session has the data it needs. A row ties a name to a callback, flags, a
// family letter and a description. Registration passes the rows to CommandFunc with a flag from
// CommandNeedsResults. At run time the prologue looks the name up again, reads its family, lets
// NeedOf turn name and family into a level, and tests the session's shared state against that
// level, weakest condition first. Names and family letters therefore steer behaviour: renaming a
// row means changing the name lists below as well.
const CommandTableEntry kCommandTable[] = {
    {L"DRAVO_Result_Save", kCmdFlagsUsual, 'A', Cmd_DRAVO_Result_Save,
     L"saves the results of the result view and its status file"},  // 1
    {L"dravo1", kCmdFlagsUsual, 'A', Cmd_dravo1, L"writes the result database \"dravo_1.vdb\""},  // 2
    {L"SaveDwv", kCmdFlagsUsual, 'S', Cmd_SaveDwv, L"saves the current drawing (the host's save)"},  // 3
    {L"SaveDwvMulti", kCmdFlagsUsual, 'S', Cmd_SaveDwvMulti,
     L"batch-saves the chosen result pictures as drawings, DWG (here DXF) or one PDF book"},  // 4
    {L"OutputMemberInfoTxt", kCmdFlagsOther, 'R', Cmd_OutputMemberInfoTxt,
     L"report of one picked member: raft, cap, foundation beam, tie beam, strip, footing or pile"},  // 5
    {L"SearchMember", kCmdFlagsUsual, 'M', Cmd_SearchMember, L"opens the member search panel"},  // 6
    {L"DrawOption", kCmdFlagsUsual, 'M', Cmd_DrawOption, L"opens the draw options panel"},  // 7
    {L"LayerOption", kCmdFlagsUsual, 'M', Cmd_LayerOption, L"opens the layer options panel"},  // 8
    {L"InsertReference", kCmdFlagsUsual, 'M', Cmd_InsertReference,
     L"inserts a reference drawing under the result view"},  // 9
    {L"ClearReference", kCmdFlagsUsual, 'M', Cmd_ClearReference, L"removes the reference drawing"},  // 10
    {L"FAQ", kCmdFlagsUsual, 'M', Cmd_FAQ, L"opens the help file (logged, not started here)"},  // 11
    {L"BaseCalOption", kCmdFlagsUsual, 'A', Cmd_BaseCalOption,
     L"calculation parameters dialog of the modelling side"},  // 12
    {L"BaseCalOptionEx", kCmdFlagsUsual, 'A', Cmd_BaseCalOptionEx, L"advanced calculation parameters dialog"},  // 13
    {L"BaseGenData", kCmdFlagsUsual, 'A', Cmd_BaseGenData,
     L"generates the analysis data: meshes the model, builds and saves the analysis model"},  // 14
    {L"DrawBaseModel", kCmdFlagsUsual, 'V', Cmd_DrawBaseModel,
     L"plan of the calculation model: members, tagged for picks"},  // 15
    {L"DrawBaseFea", kCmdFlagsUsual, 'V', Cmd_DrawBaseFea,
     L"finite-element mesh: plates, beam elements and nodes"},  // 16
    {L"DrawPlateThick", kCmdFlagsOther, 'V', Cmd_DrawPlateThick,
     L"plate thickness map; plate thickness edited by picks"},  // 17
    {L"DrawBaseFea3D", kCmdFlagsUsual, 'V', Cmd_DrawBaseFea3D, L"3-D view of the finite-element mesh"},  // 18
    {L"DrawFM", kCmdFlagsUsual, 'M', Cmd_DrawFM, L"opens the analysis models in the model viewer (logged)"},  // 19
    {L"DrawSoilK", kCmdFlagsOther, 'V', Cmd_DrawSoilK, L"subgrade modulus map; moduli edited by picks"},  // 20
    {L"DrawSoilKCJ", kCmdFlagsOther, 'V', Cmd_DrawSoilKCJ, L"working subgrade modulus of the settlement model"},  // 21
    {L"DrawRaftSoilK", kCmdFlagsOther, 'V', Cmd_DrawRaftSoilK, L"subgrade modulus by raft"},  // 22
    {L"DrawRaftSoilKCJ", kCmdFlagsOther, 'V', Cmd_DrawRaftSoilKCJ, L"working subgrade modulus by raft"},  // 23
    {L"DrawSoilKt", kCmdFlagsOther, 'V', Cmd_DrawSoilKt, L"tension spring modulus map"},  // 24
    {L"DrawPileK", kCmdFlagsOther, 'V', Cmd_DrawPileK, L"pile stiffness map; pile stiffness edited by picks"},  // 25
    {L"DrawPileKCJ", kCmdFlagsOther, 'V', Cmd_DrawPileKCJ, L"pile stiffness of the settlement model"},  // 26
    {L"SetGroup", kCmdFlagsOther, 'V', Cmd_SetGroup, L"slab groups map; slab groups edited by picks"},  // 27
    {L"DrawRfGrade", kCmdFlagsOther, 'V', Cmd_DrawRfGrade, L"civil-defence grade map; grades edited by picks"},  // 28
    {L"DrawRebarAngle", kCmdFlagsOther, 'V', Cmd_DrawRebarAngle,
     L"rebar angle map of the plates; angles edited by picks"},  // 29
    {L"DrawUpsideLoad", kCmdFlagsUsual, 'V', Cmd_DrawUpsideLoad,
     L"loads from the superstructure on the base members"},  // 30
    {L"DrawAdditionLoad", kCmdFlagsUsual, 'V', Cmd_DrawAdditionLoad, L"additional loads on the base members"},  // 31
    {L"DrawPlateLoad", kCmdFlagsOther, 'V', Cmd_DrawPlateLoad,
     L"plate surface load map (dead load); loads edited by picks"},  // 32
    {L"DrawSoilGLoad", kCmdFlagsOther, 'V', Cmd_DrawSoilGLoad,
     L"soil cover map by raft; soil cover edited by picks"},  // 33
    {L"DrawBaseGLoad", kCmdFlagsUsual, 'V', Cmd_DrawBaseGLoad,
     L"self weight and soil cover of the base members"},  // 34
    {L"BaseAnalysis", kCmdFlagsUsual, 'A', Cmd_BaseAnalysis,
     L"analyses and designs: models, settlement, reinforcement, checks; saves the results"},  // 35
    {L"BaseAnalysis_Option", kCmdFlagsUsual, 'A', Cmd_BaseAnalysis_Option, L"analysis options dialog"},  // 36
    {L"DrawSoilR", kCmdFlagsUsual, 'V', Cmd_DrawSoilR,
     L"base pressure of the selected load case or combination"},  // 37
    {L"DrawPileR", kCmdFlagsUsual, 'V', Cmd_DrawPileR,
     L"pile reactions of the selected load case or combination"},  // 38
    {L"DrawPileH", kCmdFlagsUsual, 'V', Cmd_DrawPileH,
     L"pile horizontal forces of the selected load case or combination"},  // 39
    {L"DrawDijiCap", kCmdFlagsUsual, 'V', Cmd_DrawDijiCap, L"opens the bearing panel"},  // 40
    {L"DrawMoment", kCmdFlagsUsual, 'V', Cmd_DrawMoment, L"bending moment diagrams of foundation and tie beams"},  // 41
    {L"DrawMomentMaxMin", kCmdFlagsUsual, 'V', Cmd_DrawMomentMaxMin, L"opens the beam moment envelope panel"},  // 42
    {L"DrawSlabMx", kCmdFlagsUsual, 'V', Cmd_DrawSlabMx, L"contour of the plate moments Mx"},  // 43
    {L"DrawSlabMy", kCmdFlagsUsual, 'V', Cmd_DrawSlabMy, L"contour of the plate moments My"},  // 44
    {L"DrawShear", kCmdFlagsUsual, 'V', Cmd_DrawShear, L"shear force diagrams of foundation and tie beams"},  // 45
    {L"DrawShearMaxMin", kCmdFlagsUsual, 'V', Cmd_DrawShearMaxMin, L"opens the beam shear envelope panel"},  // 46
    {L"DrawSlabQx", kCmdFlagsUsual, 'V', Cmd_DrawSlabQx, L"contour of the plate shears Qx"},  // 47
    {L"DrawSlabQy", kCmdFlagsUsual, 'V', Cmd_DrawSlabQy, L"contour of the plate shears Qy"},  // 48
    {L"DrawBaseSettle", kCmdFlagsUsual, 'V', Cmd_DrawBaseSettle, L"opens the settlement panel"},  // 49
    {L"BasePunch", kCmdFlagsUsual, 'V', Cmd_BasePunch,
     L"punching panel and the punching picture of columns and walls"},  // 50
    {L"BaseCenterCheck", kCmdFlagsUsual, 'V', Cmd_BaseCenterCheck, L"opens the centroid check panel"},  // 51
    {L"BaseSteel", kCmdFlagsUsual, 'V', Cmd_BaseSteel,
     L"reinforcement panel and the reinforcement areas of the members"},  // 52
    {L"BaseSteelFsb", kCmdFlagsUsual, 'V', Cmd_BaseSteelFsb,
     L"waterproof-slab reinforcement panel and the reinforcement areas"},  // 53
    {L"BaseOutputTxt", kCmdFlagsUsual, 'M', Cmd_BaseOutputTxt, L"opens the text output panel"},  // 54
    {L"ReportDoc", kCmdFlagsUsual, 'R', Cmd_ReportDoc, L"design-review report (Chinese only), converted into a Word document"},  // 55
    {L"ReportDocOption", kCmdFlagsUsual, 'R', Cmd_ReportDocOption,
     L"options of the design-review report, then the report"},  // 56
    {L"BaseFlotage", kCmdFlagsUsual, 'V', Cmd_BaseFlotage, L"waterproof-slab model and its panel"},  // 57
    {L"BaseReadData", kCmdFlagsUsual, 'A', Cmd_BaseReadData,
     L"reloads the last generated data and results (a later session)"},  // 58
    {L"OpenJcFolder", kCmdFlagsUsual, 'M', Cmd_OpenJcFolder,
     L"opens the result folder (logged, not started here)"},  // 59
    {L"DrawTargetN_max", kCmdFlagsUsual, 'V', Cmd_DrawTargetN_max,
     L"largest axial force of the column and wall loads over the envelope set"},  // 60
    {L"DrawTargetN_min", kCmdFlagsUsual, 'V', Cmd_DrawTargetN_min,
     L"smallest axial force of the column and wall loads over the envelope set"},  // 61
    {L"DrawTargetMx_max", kCmdFlagsUsual, 'V', Cmd_DrawTargetMx_max,
     L"largest moment Mx of the column and wall loads over the envelope set"},  // 62
    {L"DrawTargetMx_min", kCmdFlagsUsual, 'V', Cmd_DrawTargetMx_min,
     L"smallest moment Mx of the column and wall loads over the envelope set"},  // 63
    {L"DrawTargetMy_max", kCmdFlagsUsual, 'V', Cmd_DrawTargetMy_max,
     L"largest moment My of the column and wall loads over the envelope set"},  // 64
    {L"DrawTargetMy_min", kCmdFlagsUsual, 'V', Cmd_DrawTargetMy_min,
     L"smallest moment My of the column and wall loads over the envelope set"},  // 65
    {L"CalcuLoad", kCmdFlagsUsual, 'C', Cmd_CalcuLoad,
     L"load statistics inside a drawn outline (\"QEL-F荷载统计.out\")"},  // 66
    {L"DrawRaftDeadLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftDeadLoad, L"plate dead load by raft"},  // 67
    {L"DrawRaftLiveLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftLiveLoad, L"plate live load by raft"},  // 68
    {L"DrawRaftLowWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftLowWaterLoad, L"low-water buoyancy by raft"},  // 69
    {L"DrawRaftHighWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftHighWaterLoad, L"high-water buoyancy by raft"},  // 70
    {L"DrawRaftRenfangLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftRenfangLoad, L"civil-defence load by raft"},  // 71
    {L"DrawPlateDeadLoad", kCmdFlagsUsual, 'V', Cmd_DrawPlateDeadLoad, L"dead load by plate element"},  // 72
    {L"DrawPlateLiveLoad", kCmdFlagsUsual, 'V', Cmd_DrawPlateLiveLoad, L"live load by plate element"},  // 73
    {L"DrawPlateWaterLoad_Low", kCmdFlagsUsual, 'V', Cmd_DrawPlateWaterLoad_Low,
     L"low-water buoyancy by plate element"},  // 74
    {L"DrawPlateWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawPlateWaterLoad,
     L"high-water buoyancy by plate element"},  // 75
    {L"DrawPlateRenfangLoad", kCmdFlagsUsual, 'V', Cmd_DrawPlateRenfangLoad,
     L"civil-defence load by plate element"},  // 76
    {L"DrawFsbDeadLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbDeadLoad, L"waterproof-slab dead load by slab"},  // 77
    {L"DrawFsbLiveLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbLiveLoad, L"waterproof-slab live load by slab"},  // 78
    {L"DrawFsbLowWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbLowWaterLoad,
     L"waterproof-slab low-water buoyancy by slab"},  // 79
    {L"DrawFsbHighWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbHighWaterLoad,
     L"waterproof-slab high-water buoyancy by slab"},  // 80
    {L"DrawFsbRenfangLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbRenfangLoad,
     L"waterproof-slab civil-defence load by slab"},  // 81
    {L"DrawFsbPlateDeadLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateDeadLoad,
     L"waterproof-slab dead load by plate element"},  // 82
    {L"DrawFsbPlateLiveLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateLiveLoad,
     L"waterproof-slab live load by plate element"},  // 83
    {L"DrawFsbPlateWaterLoad_Low", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateWaterLoad_Low,
     L"waterproof-slab low-water buoyancy by plate element"},  // 84
    {L"DrawFsbPlateWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateWaterLoad,
     L"waterproof-slab high-water buoyancy by plate element"},  // 85
    {L"DrawFsbPlateRenfangLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateRenfangLoad,
     L"waterproof-slab civil-defence load by plate element"},  // 86
    {L"DrawSoilGByRaft", kCmdFlagsUsual, 'V', Cmd_DrawSoilGByRaft, L"soil cover by raft"},  // 87
    {L"DrawSoilGByElem", kCmdFlagsUsual, 'V', Cmd_DrawSoilGByElem, L"soil cover by plate element"},  // 88
    {L"DrawFsbSoilGByRaft", kCmdFlagsUsual, 'V', Cmd_DrawFsbSoilGByRaft, L"waterproof-slab soil cover by slab"},  // 89
    {L"DrawFsbSoilGByElem", kCmdFlagsUsual, 'V', Cmd_DrawFsbSoilGByElem,
     L"waterproof-slab soil cover by plate element"},  // 90
    {L"FeaPlateThickText", kCmdFlagsUsual, 'V', Cmd_FeaPlateThickText, L"plate thickness as texts"},  // 91
    {L"FsbFeaPlateThickText", kCmdFlagsUsual, 'V', Cmd_FsbFeaPlateThickText,
     L"waterproof-slab plate thickness as texts"},  // 92
    {L"FeaPlateThickHatch", kCmdFlagsUsual, 'V', Cmd_FeaPlateThickHatch, L"plate thickness as hatches"},  // 93
    {L"FsbFeaPlateThickHatch", kCmdFlagsUsual, 'V', Cmd_FsbFeaPlateThickHatch,
     L"waterproof-slab plate thickness as hatches"},  // 94
    {L"RfGradeText", kCmdFlagsUsual, 'V', Cmd_RfGradeText, L"civil-defence grades as texts"},  // 95
    {L"FsbRfGradeText", kCmdFlagsUsual, 'V', Cmd_FsbRfGradeText,
     L"waterproof-slab civil-defence grades as texts"},  // 96
    {L"RfGradeHatch", kCmdFlagsUsual, 'V', Cmd_RfGradeHatch, L"civil-defence grades as hatches"},  // 97
    {L"FsbRfGradeHatch", kCmdFlagsUsual, 'V', Cmd_FsbRfGradeHatch,
     L"waterproof-slab civil-defence grades as hatches"},  // 98
    {L"DrawRaftRfGrade", kCmdFlagsUsual, 'V', Cmd_DrawRaftRfGrade, L"civil-defence grades by raft"},  // 99
    {L"DrawFsbRfGrade", kCmdFlagsUsual, 'V', Cmd_DrawFsbRfGrade, L"civil-defence grades by waterproof slab"},  // 100
    {L"DrawRaftRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawRaftRebarAngle, L"rebar angles by raft"},  // 101
    {L"DrawRoomRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawRoomRebarAngle, L"rebar angles by slab panel"},  // 102
    {L"DrawFeaPlateRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawFeaPlateRebarAngle,
     L"rebar angles by plate element"},  // 103
    {L"DrawFsbRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawFsbRebarAngle, L"waterproof-slab rebar angles by slab"},  // 104
    {L"DrawFsbRoomRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawFsbRoomRebarAngle,
     L"waterproof-slab rebar angles by slab panel"},  // 105
    {L"DrawFsbPlateRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateRebarAngle,
     L"waterproof-slab rebar angles by plate element"},  // 106
    {L"DrawTargetMaxSoilR", kCmdFlagsUsual, 'V', Cmd_DrawTargetMaxSoilR,
     L"largest base pressure over the envelope set"},  // 107
    {L"DrawTargetMinSoilR", kCmdFlagsUsual, 'V', Cmd_DrawTargetMinSoilR,
     L"smallest base pressure over the envelope set"},  // 108
    {L"DrawTargetMaxPileR", kCmdFlagsUsual, 'V', Cmd_DrawTargetMaxPileR,
     L"largest pile reaction over the envelope set"},  // 109
    {L"DrawTargetMinPileR", kCmdFlagsUsual, 'V', Cmd_DrawTargetMinPileR,
     L"smallest pile reaction over the envelope set"},  // 110
    {L"DrawSoilCap", kCmdFlagsUsual, 'V', Cmd_DrawSoilCap,
     L"bearing check, standard combinations without earthquake"},  // 111
    {L"DrawSoilCapE", kCmdFlagsUsual, 'V', Cmd_DrawSoilCapE,
     L"bearing check, standard combinations with earthquake"},  // 112
    {L"DrawSoilCapMin", kCmdFlagsUsual, 'V', Cmd_DrawSoilCapMin,
     L"smallest base pressure of members outside the rafts"},  // 113
    {L"DrawPileCapV", kCmdFlagsUsual, 'V', Cmd_DrawPileCapV,
     L"pile vertical capacity check, without earthquake"},  // 114
    {L"DrawPileCapVE", kCmdFlagsUsual, 'V', Cmd_DrawPileCapVE,
     L"pile vertical capacity check, with earthquake"},  // 115
    {L"DrawPileCapH", kCmdFlagsUsual, 'V', Cmd_DrawPileCapH, L"pile horizontal capacity check"},  // 116
    {L"DrawPileCapT", kCmdFlagsUsual, 'V', Cmd_DrawPileCapT, L"pile uplift capacity check"},  // 117
    {L"DrawPileInfo", kCmdFlagsUsual, 'V', Cmd_DrawPileInfo, L"pile information: type, length, capacity"},  // 118
    {L"DrawPileCapGD1", kCmdFlagsUsual, 'V', Cmd_DrawPileCapGD1,
     L"pile vertical capacity under vertical loads only (Guangdong rules)"},  // 119
    {L"DrawPileCapGD2", kCmdFlagsUsual, 'V', Cmd_DrawPileCapGD2,
     L"pile vertical capacity under vertical loads and wind (Guangdong rules)"},  // 120
    {L"DrawPileCapGD3", kCmdFlagsUsual, 'V', Cmd_DrawPileCapGD3,
     L"pile vertical capacity under vertical loads and earthquake (Guangdong rules)"},  // 121
    {L"DrawMomentBL", kCmdFlagsUsual, 'V', Cmd_DrawMomentBL, L"moment envelopes of foundation and tie beams"},  // 122
    {L"DrawShearBL", kCmdFlagsUsual, 'V', Cmd_DrawShearBL, L"shear envelopes of foundation and tie beams"},  // 123
    {L"DrawSlabMxZBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabMxZBL, L"envelope of the positive plate moments Mx"},  // 124
    {L"DrawSlabMxFBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabMxFBL, L"envelope of the negative plate moments Mx"},  // 125
    {L"DrawSlabMyZBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabMyZBL, L"envelope of the positive plate moments My"},  // 126
    {L"DrawSlabMyFBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabMyFBL, L"envelope of the negative plate moments My"},  // 127
    {L"DrawSlabQxBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabQxBL, L"envelope of the plate shears Qx"},  // 128
    {L"DrawSlabQyBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabQyBL, L"envelope of the plate shears Qy"},  // 129
    {L"DrawCjZud", kCmdFlagsUsual, 'V', Cmd_DrawCjZud, L"settlement contour (needs geology)"},  // 130
    {L"DrawDispZud", kCmdFlagsUsual, 'V', Cmd_DrawDispZud,
     L"contour of the plate displacements, quasi-permanent combination"},  // 131
    {L"DrawAvgSettle", kCmdFlagsUsual, 'V', Cmd_DrawAvgSettle,
     L"average settlement of the members (needs geology)"},  // 132
    {L"DrawHuitanZud", kCmdFlagsUsual, 'V', Cmd_DrawHuitanZud, L"rebound contour (needs geology)"},  // 133
    {L"DrawHuitanPlusZud", kCmdFlagsUsual, 'V', Cmd_DrawHuitanPlusZud,
     L"rebound and recompression contour (needs geology)"},  // 134
    {L"DrawAdditionSoilR", kCmdFlagsUsual, 'V', Cmd_DrawAdditionSoilR, L"additional base pressure p0"},  // 135
    {L"DrawAdditionPileR", kCmdFlagsUsual, 'V', Cmd_DrawAdditionPileR, L"additional pile-top load"},  // 136
    {L"DrawCjCha", kCmdFlagsUsual, 'C', Cmd_DrawCjCha,
     L"settlement difference of two picked points on the settlement contour"},  // 137
    {L"OutputMemberCJTxt", kCmdFlagsUsual, 'R', Cmd_OutputMemberCJTxt,
     L"settlement report of one picked member"},  // 138
    {L"VTK", kCmdFlagsUsual, 'M', Cmd_VTK, L"opens the engine input in the 3-D viewer (logged)"},  // 139
    {L"ColumnPunch", kCmdFlagsUsual, 'C', Cmd_ColumnPunch,
     L"punching ratios of columns and walls on rafts (cached picture)"},  // 140
    {L"ColumnPierPunch", kCmdFlagsUsual, 'C', Cmd_ColumnPierPunch,
     L"punching ratios of column piers (cached picture)"},  // 141
    {L"BotPierReversePunch", kCmdFlagsUsual, 'C', Cmd_BotPierReversePunch,
     L"reverse punching of piers below the slab (cached picture)"},  // 142
    {L"PilePunch", kCmdFlagsUsual, 'C', Cmd_PilePunch,
     L"punching ratios of piles under rafts (cached picture)"},  // 143
    {L"SlabPunchShear", kCmdFlagsUsual, 'V', Cmd_SlabPunchShear, L"punching and shear of slab panels"},  // 144
    {L"Compress", kCmdFlagsUsual, 'C', Cmd_Compress,
     L"local compression of columns, walls and piles (cached picture)"},  // 145
    {L"NeitongPunchTxt", kCmdFlagsUsual, 'R', Cmd_NeitongPunchTxt,
     L"check sheet of a picked core tube's punching"},  // 146
    {L"OneColumnPunchTxt", kCmdFlagsUsual, 'R', Cmd_OneColumnPunchTxt,
     L"punching check sheet of a picked column"},  // 147
    {L"OneColumnPierPunchTxt", kCmdFlagsUsual, 'R', Cmd_OneColumnPierPunchTxt,
     L"punching check sheet of a picked column pier"},  // 148
    {L"BotPierReversePunchTxt", kCmdFlagsUsual, 'R', Cmd_BotPierReversePunchTxt,
     L"reverse punching check sheet of a picked pier"},  // 149
    {L"OneWallPunchTxt", kCmdFlagsUsual, 'R', Cmd_OneWallPunchTxt, L"punching check sheet of a picked wall"},  // 150
    {L"ShortLegWallPunchTxt", kCmdFlagsUsual, 'R', Cmd_ShortLegWallPunchTxt,
     L"punching check sheet of a picked short-leg wall"},  // 151
    {L"LongLegWallPunchTxt", kCmdFlagsUsual, 'R', Cmd_LongLegWallPunchTxt,
     L"punching check sheet of a picked long-leg wall"},  // 152
    {L"OnePilePunchTxt", kCmdFlagsUsual, 'R', Cmd_OnePilePunchTxt, L"punching check sheet of a picked pile"},  // 153
    {L"OneRoomPunchTxt", kCmdFlagsUsual, 'R', Cmd_OneRoomPunchTxt,
     L"punching and shear sheet of a picked slab panel"},  // 154
    {L"RaftShearTxt", kCmdFlagsUsual, 'R', Cmd_RaftShearTxt,
     L"one-way shear sheet along a dragged section line"},  // 155
    {L"CompressTxt", kCmdFlagsUsual, 'R', Cmd_CompressTxt, L"local compression sheet of a picked member"},  // 156
    {L"DJTJCT_Punch", kCmdFlagsUsual, 'V', Cmd_DJTJCT_Punch, L"punching ratios of footings, strips and caps"},  // 157
    {L"DJTJCT_Shear", kCmdFlagsUsual, 'V', Cmd_DJTJCT_Shear, L"shear ratios of footings, strips and caps"},  // 158
    {L"DJTJCT_Compress", kCmdFlagsUsual, 'V', Cmd_DJTJCT_Compress,
     L"local compression ratios of footings, strips and caps"},  // 159
    {L"RaftCenterCheck", kCmdFlagsUsual, 'V', Cmd_RaftCenterCheck, L"centroid check of the rafts"},  // 160
    {L"PileCenterCheck", kCmdFlagsUsual, 'V', Cmd_PileCenterCheck, L"centroid check of the pile groups"},  // 161
    {L"DaisCenterCheck", kCmdFlagsUsual, 'V', Cmd_DaisCenterCheck, L"centroid check of the pile caps"},  // 162
    {L"PileCenterCalcu", kCmdFlagsUsual, 'V', Cmd_PileCenterCalcu, L"centroid of a picked pile group"},  // 163
    {L"LoadCenterCalcu", kCmdFlagsUsual, 'V', Cmd_LoadCenterCalcu, L"load centre of picked columns and walls"},  // 164
    {L"DrawAs", kCmdFlagsUsual, 'V', Cmd_DrawAs, L"reinforcement areas of the members"},  // 165
    {L"DrawRs", kCmdFlagsUsual, 'V', Cmd_DrawRs, L"reinforcement ratios of the members"},  // 166
    {L"DrawRoomAngle", kCmdFlagsUsual, 'V', Cmd_DrawRoomAngle, L"rebar directions of the slab panels"},  // 167
    {L"DrawPlateAngle", kCmdFlagsUsual, 'V', Cmd_DrawPlateAngle, L"rebar directions of the plate elements"},  // 168
    {L"DrawRaftAngle", kCmdFlagsUsual, 'V', Cmd_DrawRaftAngle, L"rebar directions of the rafts"},  // 169
    {L"ReCalcuSteelBar", kCmdFlagsUsual, 'A', Cmd_ReCalcuSteelBar,
     L"redesigns the raft reinforcement from the saved results"},  // 170
    {L"DrawSlabAsux", kCmdFlagsUsual, 'V', Cmd_DrawSlabAsux, L"contour of the plate top steel in x"},  // 171
    {L"DrawSlabAsbx", kCmdFlagsUsual, 'V', Cmd_DrawSlabAsbx, L"contour of the plate bottom steel in x"},  // 172
    {L"DrawSlabAsuy", kCmdFlagsUsual, 'V', Cmd_DrawSlabAsuy, L"contour of the plate top steel in y"},  // 173
    {L"DrawSlabAsby", kCmdFlagsUsual, 'V', Cmd_DrawSlabAsby, L"contour of the plate bottom steel in y"},  // 174
    {L"DrawSlabRebarAll", kCmdFlagsUsual, 'V', Cmd_DrawSlabRebarAll, L"plate steel of all four faces"},  // 175
    {L"CalcuPara", kCmdFlagsUsual, 'R', Cmd_CalcuPara, L"report of the calculation parameters"},  // 176
    {L"EqualCheck", kCmdFlagsUsual, 'R', Cmd_EqualCheck,
     L"load balance report: applied loads against reactions"},  // 177
    {L"Txt_jcpeijin", kCmdFlagsUsual, 'R', Cmd_Txt_jcpeijin, L"reinforcement design report"},  // 178
    {L"Txt_jcgjnl", kCmdFlagsUsual, 'R', Cmd_Txt_jcgjnl, L"internal forces report"},  // 179
    {L"Txt_jcdiji", kCmdFlagsUsual, 'R', Cmd_Txt_jcdiji, L"bearing capacity report"},  // 180
    {L"Txt_jczhuang", kCmdFlagsUsual, 'R', Cmd_Txt_jczhuang, L"pile capacity report"},  // 181
    {L"Txt_jccj", kCmdFlagsUsual, 'R', Cmd_Txt_jccj, L"settlement report"},  // 182
    {L"Txt_jckf", kCmdFlagsUsual, 'R', Cmd_Txt_jckf, L"anti-floating stability report"},  // 183
    {L"Txt_jcchaojin", kCmdFlagsUsual, 'R', Cmd_Txt_jcchaojin, L"report of members over 4 % steel"},  // 184
    {L"Txt_Uplift", kCmdFlagsUsual, 'R', Cmd_Txt_Uplift, L"report of combinations under which nodes lift off"},  // 185
    {L"DrawFsbModel", kCmdFlagsUsual, 'V', Cmd_DrawFsbModel, L"waterproof-slab model"},  // 186
    {L"DrawFsbMesh", kCmdFlagsUsual, 'V', Cmd_DrawFsbMesh, L"waterproof-slab mesh"},  // 187
    {L"DrawFsbDead", kCmdFlagsUsual, 'V', Cmd_DrawFsbDead, L"waterproof-slab dead load"},  // 188
    {L"DrawFsbLive", kCmdFlagsUsual, 'V', Cmd_DrawFsbLive, L"waterproof-slab live load"},  // 189
    {L"DrawFsbFloate", kCmdFlagsUsual, 'V', Cmd_DrawFsbFloate, L"waterproof-slab buoyancy"},  // 190
    {L"DrawFsbFloateKf", kCmdFlagsUsual, 'V', Cmd_DrawFsbFloateKf, L"waterproof-slab anti-floating buoyancy"},  // 191
    {L"DrawFsbRenfang", kCmdFlagsUsual, 'V', Cmd_DrawFsbRenfang, L"waterproof-slab civil-defence load"},  // 192
    {L"DrawFsbMoment", kCmdFlagsUsual, 'V', Cmd_DrawFsbMoment, L"waterproof-slab beam moments"},  // 193
    {L"DrawFsbMomentBL", kCmdFlagsUsual, 'V', Cmd_DrawFsbMomentBL, L"waterproof-slab beam moment envelopes"},  // 194
    {L"DrawFsbSlabMx", kCmdFlagsUsual, 'V', Cmd_DrawFsbSlabMx, L"waterproof-slab moments Mx"},  // 195
    {L"DrawFsbSlabMy", kCmdFlagsUsual, 'V', Cmd_DrawFsbSlabMy, L"waterproof-slab moments My"},  // 196
    {L"DrawFsbShear", kCmdFlagsUsual, 'V', Cmd_DrawFsbShear, L"waterproof-slab beam shears"},  // 197
    {L"DrawFsbShearBL", kCmdFlagsUsual, 'V', Cmd_DrawFsbShearBL, L"waterproof-slab beam shear envelopes"},  // 198
    {L"DrawFsbSlabQx", kCmdFlagsUsual, 'V', Cmd_DrawFsbSlabQx, L"waterproof-slab shears Qx"},  // 199
    {L"DrawFsbSlabQy", kCmdFlagsUsual, 'V', Cmd_DrawFsbSlabQy, L"waterproof-slab shears Qy"},  // 200
    {L"DrawFsbDisp", kCmdFlagsUsual, 'V', Cmd_DrawFsbDisp, L"waterproof-slab displacements"},  // 201
    {L"DrawFsbFeaPointR", kCmdFlagsUsual, 'V', Cmd_DrawFsbFeaPointR, L"waterproof-slab support reactions"},  // 202
    {L"DrawFsbPileR", kCmdFlagsUsual, 'V', Cmd_DrawFsbPileR, L"waterproof-slab pile reactions"},  // 203
    {L"DrawFsbPileK", kCmdFlagsUsual, 'V', Cmd_DrawFsbPileK, L"waterproof-slab pile stiffness"},  // 204
    {L"DrawFsbPileCapT", kCmdFlagsUsual, 'V', Cmd_DrawFsbPileCapT, L"waterproof-slab pile uplift check"},  // 205
    {L"DrawFsbPunch", kCmdFlagsUsual, 'C', Cmd_DrawFsbPunch,
     L"waterproof-slab punching (cached picture) and a picked member's sheet"},  // 206
    {L"DrawFsbPunch_BotPier", kCmdFlagsUsual, 'C', Cmd_DrawFsbPunch_BotPier,
     L"waterproof-slab reverse punching of piers (cached picture)"},  // 207
    {L"DrawPartialAntiFloat", kCmdFlagsUsual, 'V', Cmd_DrawPartialAntiFloat,
     L"partial anti-floating check of the waterproof slab"},  // 208
    {L"ModifyFsbDeadLoad", kCmdFlagsUsual, 'C', Cmd_ModifyFsbDeadLoad,
     L"sets the dead load of picked waterproof-slab plates"},  // 209
    {L"ModifyFsbLiveLoad", kCmdFlagsUsual, 'C', Cmd_ModifyFsbLiveLoad,
     L"sets the live load of picked waterproof-slab plates"},  // 210
    {L"ModifyFsbWaterLoad", kCmdFlagsUsual, 'C', Cmd_ModifyFsbWaterLoad,
     L"sets the buoyancy of picked waterproof-slab plates"},  // 211
    {L"ModifyFsbRenfangLoad", kCmdFlagsUsual, 'C', Cmd_ModifyFsbRenfangLoad,
     L"sets the civil-defence load of picked waterproof-slab plates"},  // 212
    {L"OutputCommand", kCmdFlagsUsual, 'R', ShowHiddenCommandList,
     L"list of the hidden commands (\"QEL-F临时命令一览表.out\")"},  // 213
    {L"Close", kCmdFlagsUsual, 'A', Cmd_Close, L"closes the result model"},  // 214
    {L"DrawMeshPre", kCmdFlagsUsual, 'C', Cmd_DrawMeshPre, L"draws the test meshes \"CAL_TEST*.DAT\""},  // 215
    {L"DrawZivPoly", kCmdFlagsUsual, 'V', Cmd_DrawZivPoly, L"region polygons of the plan"},  // 216
    {L"DrawZivRoom", kCmdFlagsUsual, 'C', Cmd_DrawZivRoom, L"slab panels of the plan"},  // 217
    {L"Pier", kCmdFlagsUsual, 'V', Cmd_Pier, L"derives and stores the column piers, then the model plan"},  // 218
    {L"Range", kCmdFlagsUsual, 'V', Cmd_Range, L"ranges where stresses under column bottoms are ignored"},  // 219
    {L"PJRg", kCmdFlagsUsual, 'V', Cmd_PJRg, L"reinforcement ranges of the slab strips"},  // 220
    {L"DrawRaftBoundGrid", kCmdFlagsUsual, 'C', Cmd_DrawRaftBoundGrid, L"grid lines on the raft boundaries"},  // 221
    {L"DrawRigidLink", kCmdFlagsUsual, 'C', Cmd_DrawRigidLink, L"rigid links of the wall groups"},  // 222
    {L"DrawFeaPointK", kCmdFlagsUsual, 'V', Cmd_DrawFeaPointK, L"spring stiffness of each node"},  // 223
    {L"DrawFeaPointR", kCmdFlagsUsual, 'V', Cmd_DrawFeaPointR, L"reaction of each node"},  // 224
    {L"DrawFeaPointDisp", kCmdFlagsUsual, 'V', Cmd_DrawFeaPointDisp, L"displacement of each node"},  // 225
    {L"GenData_script", kCmdFlagsUsual, 'P', Cmd_GenData_script, L"script: generates the analysis data"},  // 226
    {L"SetUpStiff_script", kCmdFlagsUsual, 'P', Cmd_SetUpStiff_script,
     L"script: sets the superstructure stiffness option"},  // 227
    {L"SetMeshSize_script", kCmdFlagsUsual, 'P', Cmd_SetMeshSize_script, L"script: sets the mesh size"},  // 228
    {L"SetMethod_script", kCmdFlagsUsual, 'P', Cmd_SetMethod_script, L"script: sets the calculation method"},  // 229
    {L"SetFEAELementMethod_script", kCmdFlagsUsual, 'P', Cmd_SetFEAELementMethod_script,
     L"script: sets the element method and the 3-D mesh"},  // 230
    {L"OutputResult_script", kCmdFlagsUsual, 'P', Cmd_OutputResult_script,
     L"writes the seven summary reports without opening them"},  // 231
    {L"GenCode559Table", kCmdFlagsUsual, 'T', Cmd_GenCode559Table,
     L"writes the pile-group settlement coefficient file \"code5_5_9.dat\""},  // 232
    {L"OpenLineWidth", kCmdFlagsUsual, 'M', Cmd_OpenLineWidth, L"shows line widths"},  // 233
    {L"CloseLW", kCmdFlagsUsual, 'M', Cmd_CloseLW, L"hides line widths"},  // 234
    {L"OutputPileQKS", kCmdFlagsUsual, 'R', Cmd_OutputPileQKS, L"pile reactions and stiffness listing"},  // 235
    {L"OutputPileParas", kCmdFlagsUsual, 'R', Cmd_OutputPileParas, L"pile calculation parameters listing"},  // 236
    {L"DLGB", kCmdFlagsUsual, 'V', Cmd_DLGB, L"switches foundation beams between whole beams and beam chains"},  // 237
    {L"SGTDrawAsux", kCmdFlagsUsual, 'A', Cmd_SGTDrawAsux,
     L"contour of the raft top steel in x for the detailing drawings"},  // 238
    {L"MarkIgnoreNode", kCmdFlagsUsual, 'V', Cmd_MarkIgnoreNode, L"finite-element nodes marked as processed"},  // 239
    {L"SetMomentCoff", kCmdFlagsUsual, 'H', Cmd_SetMomentCoff,
     L"hidden: moment reduction factor under columns and wall ends"},  // 240
    {L"CheckVersion", kCmdFlagsUsual, 'M', Cmd_CheckVersion, L"opens the release notes (logged)"},  // 241
    {L"RunZudInterface", kCmdFlagsUsual, 'M', Cmd_RunZudInterface,
     L"draws a test contour legend from the piles"},  // 242
    {L"SetDepth", kCmdFlagsUsual, 'H', Cmd_SetDepth, L"hidden: minimum settlement calculation depth"},  // 243
    {L"DrawDisplaceGK", kCmdFlagsUsual, 'C', Cmd_DrawDisplaceGK, L"plate displacements of a chosen load case"},  // 244
    {L"DrawDisplaceZH", kCmdFlagsUsual, 'C', Cmd_DrawDisplaceZH,
     L"plate displacements of a chosen combination"},  // 245
    {L"AllDujiTxt", kCmdFlagsUsual, 'R', Cmd_AllDujiTxt, L"reports of all isolated footings"},  // 246
    {L"WallMoment", kCmdFlagsUsual, 'H', Cmd_WallMoment, L"hidden: wall moments in and out of plane"},  // 247
    {L"RaftPeijinPara", kCmdFlagsUsual, 'H', RunRaftPeijinPara, L"raft reinforcement coefficients dialog"},  // 248
    {L"WallLoadDrawOption", kCmdFlagsUsual, 'H', Cmd_WallLoadDrawOption,
     L"hidden: wall loads drawn by wall or by mesh"},  // 249
    {L"DrawCloudPic_SoilR", kCmdFlagsUsual, 'V', Cmd_DrawCloudPic_SoilR, L"base pressure as a colour contour"},  // 250
    {L"SetLoad45", kCmdFlagsUsual, 'H', Cmd_SetLoad45, L"hidden: 45-degree load spread on or off"},  // 251
    {L"SetDiliangSeismicGrade", kCmdFlagsUsual, 'H', Cmd_SetDiliangSeismicGrade,
     L"hidden: seismic grade of the foundation beams"},  // 252
    {L"SetFsbLoadTransfer", kCmdFlagsUsual, 'H', Cmd_SetFsbLoadTransfer,
     L"hidden: combinations that load the waterproof slab"},  // 253
    {L"ZhuangChongQie", kCmdFlagsUsual, 'H', Cmd_ZhuangChongQie,
     L"hidden: which piles count in the punching cone"},  // 254
    {L"SetGroup", kCmdFlagsUsual, 'V', Cmd_SetGroup, L"slab groups map; slab groups edited by picks"},  // 255
    {L"DisSp", kCmdFlagsUsual, 'C', Cmd_DisSp, L"3-D contour of the displacements"},  // 256
    {L"SetSp", kCmdFlagsUsual, 'C', Cmd_SetSp, L"3-D contour of the settlement"},  // 257
    {L"DujiPress", kCmdFlagsUsual, 'R', Cmd_DujiPress, L"base pressure of a picked isolated footing"},  // 258
    {L"Diedaijisuan", kCmdFlagsUsual, 'H', Cmd_Diedaijisuan, L"hidden: file mode of the iteration"},  // 259
};

}  // namespace

// Gives other source files their way to the table, which has internal linkage in the unnamed
// namespace. The row count comes back through the reference and the first row through the return
// value, so a caller needs both to walk the rows; no sentinel row marks the end.
const CommandTableEntry* GetCommandTable(int& count) {
  // The division of total bytes by bytes per row follows the table by itself when a row is added
  // or removed. It works only here, where kCommandTable is still an array; on the returned
  // pointer, sizeof would measure the pointer. The cast is there because sizeof yields an unsigned
  // size while count is an int.
  count = static_cast<int>(sizeof kCommandTable / sizeof kCommandTable[0]);
  // The array decays to a pointer to its first row. The rows have static storage, so the pointer
  // stays valid for the whole run and the caller must neither free nor change them.
  return kCommandTable;
}

namespace {

// Tests whether a name equals one of a list of names. Passing the initializer_list by value copies
// only a small handle, not the names. A braced list written in the call lives until the full
// expression ends, which is long enough for the search, and kModelViews lives as long as the
// program. The name must not be null, because wcscmp reads it directly.
bool Named(const wchar_t* name, std::initializer_list<const wchar_t*> names) {
  // A linear search that stops at the first match. The comparison is exact and case-sensitive, so
  // "DrawSoilK" does not match "DrawSoilKCJ", nor "SetGroup" a differently cased spelling.
  // Duplicates in a list would cost time but not change the answer.
  for (const wchar_t* n : names)
    if (std::wcscmp(name, n) == 0) return true;
  // Reached when no entry matched, which is also the outcome for an empty list.
  return false;
}

// Views, checks and reports that show the generated model, its loads and its input alone: they work
// on generated data before any analysis.
const std::initializer_list<const wchar_t*> kModelViews = {
    L"DrawBaseModel", L"DrawBaseFea", L"DrawPlateThick", L"DrawBaseFea3D", L"DrawSoilK", L"DrawRaftSoilK",
    L"DrawSoilKt", L"DrawPileK", L"SetGroup", L"DrawRfGrade", L"DrawRebarAngle", L"DrawUpsideLoad",
    L"DrawAdditionLoad", L"DrawPlateLoad", L"DrawSoilGLoad", L"DrawBaseGLoad", L"BaseCenterCheck", L"BaseFlotage",
    L"DrawTargetN_max", L"DrawTargetN_min", L"DrawTargetMx_max", L"DrawTargetMx_min", L"DrawTargetMy_max",
    L"DrawTargetMy_min", L"CalcuLoad", L"DrawRaftDeadLoad", L"DrawRaftLiveLoad", L"DrawRaftLowWaterLoad",
    L"DrawRaftHighWaterLoad", L"DrawRaftRenfangLoad", L"DrawPlateDeadLoad", L"DrawPlateLiveLoad",
    L"DrawPlateWaterLoad_Low", L"DrawPlateWaterLoad", L"DrawPlateRenfangLoad", L"DrawFsbDeadLoad",
    L"DrawFsbLiveLoad", L"DrawFsbLowWaterLoad", L"DrawFsbHighWaterLoad", L"DrawFsbRenfangLoad",
    L"DrawFsbPlateDeadLoad", L"DrawFsbPlateLiveLoad", L"DrawFsbPlateWaterLoad_Low", L"DrawFsbPlateWaterLoad",
    L"DrawFsbPlateRenfangLoad", L"DrawSoilGByRaft", L"DrawSoilGByElem", L"DrawFsbSoilGByRaft", L"DrawFsbSoilGByElem",
    L"FeaPlateThickText", L"FsbFeaPlateThickText", L"FeaPlateThickHatch", L"FsbFeaPlateThickHatch", L"RfGradeText",
    L"FsbRfGradeText", L"RfGradeHatch", L"FsbRfGradeHatch", L"DrawRaftRfGrade", L"DrawFsbRfGrade",
    L"DrawRaftRebarAngle", L"DrawRoomRebarAngle", L"DrawFeaPlateRebarAngle", L"DrawFsbRebarAngle",
    L"DrawFsbRoomRebarAngle", L"DrawFsbPlateRebarAngle", L"DrawPileInfo", L"RaftCenterCheck", L"PileCenterCheck",
    L"DaisCenterCheck", L"PileCenterCalcu", L"LoadCenterCalcu", L"DrawRoomAngle", L"DrawPlateAngle",
    L"DrawRaftAngle", L"CalcuPara", L"DrawFsbModel", L"DrawFsbMesh", L"DrawFsbDead", L"DrawFsbLive",
    L"DrawFsbFloate", L"DrawFsbFloateKf", L"DrawFsbRenfang", L"DrawFsbPileK", L"ModifyFsbDeadLoad",
    L"ModifyFsbLiveLoad", L"ModifyFsbWaterLoad", L"ModifyFsbRenfangLoad", L"DrawMeshPre", L"DrawZivPoly",
    L"DrawZivRoom", L"Pier", L"Range", L"PJRg", L"DrawRaftBoundGrid", L"DrawRigidLink", L"DrawFeaPointK",
    L"OutputPileParas", L"DLGB", L"MarkIgnoreNode"};

// What a command needs of this session's results.
enum class Need {
  // The prologue lets these through before it looks at the refusal text, so a failed generation
  // does not stop the user from generating again. It is also the fallback for families other than
  // 'V', 'C' and 'R' whose names are in none of NeedOf's lists, such as BaseCalOption ('A') or
  // SaveDwv ('S').
  Nothing,       // runs on its own (options, generation, the list of hidden commands)
  // The prologue returns straight after the refusal text has been found empty. It tests neither
  // for an open project, nor for a current model, nor for a model changed in the meantime, so a
  // command at this level cannot take any of those for granted on entry.
  Session,       // refused only after a failed generation or analysis of this session
  // Demands that EnterResultLabel returned true, that g_bDataGenerated is not 0 and that
  // g_pCurModel is not null, and then that the model has not changed since the session made or
  // read it. Whether an analysis has run plays no part.
  GeneratedData, // generated or loaded data
  // Adds g_bAnalysisDone to the conditions of GeneratedData. The prologue compares levels by
  // equality, not by order, so a new level placed between these would need its own test there.
  Results,       // the results of an analysis
};

// Derives the level from the name first and from the family only when no name list applies. The
// order matters where the two disagree: OutputCommand has family 'R' and would end as Results if
// the family were asked first. The function reads no session state, so the same name and family
// give the same answer at any time.
Need NeedOf(const wchar_t* name, char family) {
  // OutputCommand is the entry that changes the outcome here, since it only lists commands and its
  // family 'R' would otherwise demand results. The two generation commands have families 'A' and
  // 'P' and would reach Nothing through the family test as well; naming them keeps the answer
  // independent of their letter.
  if (Named(name, {L"OutputCommand", L"BaseGenData", L"GenData_script"})) return Need::Nothing;
  // These have family 'A', which would give Nothing further down and so skip the refusal text.
  // Listed here, they are stopped after a failed generation or analysis, yet still start when no
  // data is in memory: BaseReadData is the command that loads such data, so demanding it
  // beforehand would make reloading impossible.
  if (Named(name, {L"BaseAnalysis", L"BaseReadData", L"DRAVO_Result_Save", L"SGTDrawAsux"})) return Need::Session;
  // Their families are 'A', 'P' and 'S', none of which leads to Results by itself, so each has to
  // be named. For example, SaveDwvMulti needs an analysis while SaveDwv, in the same family 'S',
  // falls through to Nothing. A new command outside 'V', 'C' and 'R' that reads results belongs in
  // this list.
  if (Named(name, {L"dravo1", L"ReCalcuSteelBar", L"OutputResult_script", L"SaveDwvMulti"})) return Need::Results;
  // Only 'V', 'C' and 'R' are treated as showing data by default. The prologue has already let
  // families such as 'M', 'H' and 'T' pass before it calls this function, so from there this line
  // mostly settles the remaining 'A', 'S' and 'P' names.
  if (family != 'V' && family != 'C' && family != 'R') return Need::Nothing;
  // Results is the default and kModelViews the list of exceptions. DrawSoilK is in the list and
  // works on generated data; DrawSoilKCJ is not and waits for an analysis. A new view left out of
  // the list is thus refused until the analysis is done, rather than run without results. Add it
  // to kModelViews only if it reads the generated model and input alone.
  return Named(name, kModelViews) ? Need::GeneratedData : Need::Results;
}

}  // namespace

// Decides whether the named command may go on: true lets it run, false means it has been refused
// and the reason already given to FailCommand. The tests run from general to specific, so the user
// reads the first obstacle: an earlier failure, then no project or data, then no analysis, then a
// changed model. For DrawAs after generation but before analysis, the family is 'V', the level
// Results, the data test passes, and the refusal is NotAnalysedText.
bool AnalysisCommandPrologue(const wchar_t* name) {
  // Filled by GetCommandTable on the next line; the 0 is only a defined starting value.
  int count = 0;
  // The lookup covers this plug-in's own table alone. A command registered from some other table
  // is unknown here unless its name also occurs in this one.
  const CommandTableEntry* table = GetCommandTable(count);
  // Zero stands for "not found" and also keeps the search loop running. This relies on each row
  // having a non-zero family letter, as the rows above do.
  char family = 0;
  // The loop ends as soon as a family is set, so the first row of a name wins. SetGroup has two
  // rows, but both carry family 'V', so the later one would give the same result. If rows of one
  // name ever had different families, the earlier one would decide.
  for (int i = 0; i < count && family == 0; ++i)
    if (std::wcscmp(table[i].name, name) == 0) family = table[i].family;
  // Close shares family 'A' with the commands that generate, analyse and save, but is taken out
  // here. It therefore passes at the next test, without EnterResultLabel being called and without
  // any refusal: closing the result model stays possible when generation failed or nothing is
  // loaded.
  const bool request = family == 'A' && std::wcscmp(name, L"Close") != 0;
  // Commands outside the listed families leave here untouched by the session's state. That covers
  // panels and options such as DrawOption ('M'), the 'H' settings, GenCode559Table ('T'), Close,
  // and names not found in the table, whose family is still 0. A misspelt name thus passes rather
  // than being refused.
  if (!request && family != 'V' && family != 'C' && family != 'R' && family != 'S' && family != 'P') return true;
  // The argument is true for BaseGenData alone. The call comes before the level is known, so it
  // also happens for commands that turn out to need nothing, and the state tested further down is
  // read after it. Moving it below the early returns would skip it for generation and the option
  // dialogs. Its result serves below as the answer to whether a project is open.
  const bool project = EnterResultLabel(std::wcscmp(name, L"BaseGenData") == 0);
  // Both name and family are needed, because the family alone cannot tell a view of the generated
  // model from a view of results.
  const Need need = NeedOf(name, family);
  // Must stay ahead of the refusal test. BaseGenData leaves here even while g_strResultsRefusal
  // still holds the text of a failure, so a failed generation can be repeated; the other way
  // round, the session could not get out of that state through its own generation command.
  if (need == Need::Nothing) return true;
  // A non-empty text means that the results of this session are refused, and the text is itself
  // the reason shown. It is tested before the flags below, so it wins even if generated data or a
  // model is still in memory from before the failure.
  if (!g_strResultsRefusal.IsEmpty()) {
    CommandFunc::FailCommand(g_strResultsRefusal);
    // FailCommand only receives the text; the false return is what tells the caller not to go on.
    // Each refusal in this function pairs the two, and a new one has to do the same.
    return false;
  }
  // Placed between the refusal test and the data tests on purpose: BaseAnalysis or BaseReadData is
  // stopped by a recorded failure but not by missing data. Placed higher, it would ignore the
  // failure; placed lower, reading the last results would demand that results were already loaded.
  if (need == Need::Session) return true;
  // One missing piece is enough to refuse: no project, no generated data, or no current model. The
  // pointer is tested beside the flag because the flag alone does not prove that a model is in
  // memory. Past this block both GeneratedData and Results commands can count on all three.
  if (!project || g_bDataGenerated == 0 || g_pCurModel == nullptr) {
    // Fetched only on the refusal path. An empty text means there is nothing more specific to say,
    // and the general messages below are used.
    const CString closed = ClosedResultsText();
    // The specific text is used only with a project open. Without one, the message that no project
    // is open goes first, as it names the more basic obstacle.
    if (project && !closed.IsEmpty()) {
      CommandFunc::FailCommand(closed);
      return false;
    }
    // Language code 1 selects English; any other code gets the Chinese text. Both languages of a
    // message stand side by side below, so a change to one has to be made in the other too.
    const bool english = QGetLanguageCode() == 1;
    // Two conditions select one of four texts: the outer one asks for a project, the inner one for
    // the language. With a project the user is told how to obtain results; without one, only that
    // no project is open. With project true and language code 1, for instance, the hint that
    // mentions BaseReadData is chosen. The literals have different lengths and decay to plain
    // pointers, which gives the conditional expression a single type.
    CommandFunc::FailCommand(
        project
            ? (english ? L"There are no results to show: generate the data and analyse, or read "
                         L"the last results (BaseReadData)"
                       : L"没有可显示的计算结果，请先生成数据并计算，或读入计算结果")
            : (english ? L"No project is open: there are no results to show" : L"没有打开工程，没有可显示的计算结果"));
    return false;
  }
  // Only the Results level stops here. With data generated but g_bAnalysisDone at 0,
  // DrawPlateThick goes on, being in kModelViews, while DrawMoment is refused. The test follows
  // the data test so that a user with neither data nor analysis is first told about the data.
  if (need == Need::Results && g_bAnalysisDone == 0) {
    CommandFunc::FailCommand(NotAnalysedText());
    return false;
  }
  // Data or results of a model changed since this session made or read them (by the modeller or a tool).
  if (const CString changed = SessionModelChangedReason(); !changed.IsEmpty()) {
    // The test comes last and applies to GeneratedData and Results alike, since a picture of
    // generated data is as outdated as one of results once the model has changed. Commands at the
    // Nothing and Session levels have returned earlier, so generating or analysing anew is not
    // blocked by the very change that calls for it. The text is both the answer and the message:
    // empty means unchanged.
    CommandFunc::FailCommand(changed);
    return false;
  }
  // Here the project is open, data and model are present, the model is unchanged and, for the
  // Results level, the analysis is done.
  return true;
}

// Computes the flag that registration stores with a command. It depends on the row alone and is
// coarser than NeedOf: DrawBaseModel gets true although generated data is enough for it, and
// DRAVO_Result_Save gets true although NeedOf asks only for Session. The prologue does not read
// this flag, so changing one function leaves the other as it was; a new special case has to be
// considered in both.
bool CommandNeedsResults(const CommandTableEntry& entry) {
  // Both would count as needing results by their families, 'R' and 'C', so they are exempted by
  // name. The array is static so that it is set up once and not on each call for each row.
  static const wchar_t* const kWithoutResults[] = {L"OutputCommand", L"DrawMeshPre"};
  // The opposite exceptions: families 'A' and 'S' give false in the last line, so these names are
  // listed to get true.
  static const wchar_t* const kResultRequests[] = {L"dravo1", L"DRAVO_Result_Save", L"ReCalcuSteelBar", L"SGTDrawAsux",
                                                   L"SaveDwvMulti"};
  // The names are checked before the family, because a family test placed first would return true
  // for OutputCommand and DrawMeshPre and never reach their exemption.
  for (const wchar_t* n : kWithoutResults)
    if (std::wcscmp(entry.name, n) == 0) return false;
  // No name stands in both lists, so the order of the two loops does not affect the answer. A name
  // put into both would follow the first loop and get false.
  for (const wchar_t* n : kResultRequests)
    if (std::wcscmp(entry.name, n) == 0) return true;
  // The remaining rows go by family. DrawAs ('V') gives true, while BaseAnalysis ('A'),
  // SetMeshSize_script ('P') and DrawOption ('M') give false.
  return entry.family == 'V' || entry.family == 'C' || entry.family == 'R';
}

// Adds the rows of a table to the host under the plug-in's name and attaches description and flag
// to each. The table is a parameter, so the function is not bound to the one in this file, and the
// caller must pass a count that matches it. The return value is what the last AddCommand call
// gave, or 0 if no row was added; it is not a number of commands.
int RegisterCommandEntries(PluginBase& plugin, const CommandTableEntry* table, int count) {
  int rc = 0;
  // Rows are registered in table order, one call per row, without looking for repeated names:
  // SetGroup is passed on twice, first with kCmdFlagsOther and later with kCmdFlagsUsual. A count
  // of 0 leaves the table pointer unread.
  for (int i = 0; i < count; ++i) {
    // A reference, so the row is not copied; the callback and the strings passed on are those
    // stored in the table itself.
    const CommandTableEntry& e = table[i];
    // A row without a callback is skipped whole: it is neither added nor described, and rc keeps
    // the value of the row before. A table can thus list a command that has nothing to run.
    if (e.callback == nullptr) continue;
    // The plug-in name serves as the group and the row's name as the command, so the user types
    // exactly the name the prologue later looks up. The flags come from the row unchanged.
    rc = CommandFunc::AddCommand(plugin.GetPluginName(), e.name, e.callback, e.flags, L"", nullptr, -1, nullptr);
    // Uses the same pair of plug-in name and command name as the call above, which is how
    // description and flag are matched to the command; if the two calls used different names, the
    // information would not belong to the command just added. It runs whatever AddCommand
    // returned, and its own result does not enter rc.
    CommandFunc::SetCommandInfo(plugin.GetPluginName(), e.name, e.description, CommandNeedsResults(e));
  }
  return rc;
}
