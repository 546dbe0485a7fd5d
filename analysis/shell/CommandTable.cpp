#include "shell/CommandTable.h"

#include <cwchar>

#include "drawing/DrawingCommands.h"
#include "drawing/FootingDrawing.h"
#include "drawing/PlanOverlays.h"
#include "framework/PluginBase.h"
#include "fea/PlateLoadEdit.h"
#include "members/pile/PileCentroid.h"
#include "reports/raft/RaftStripTxt.h"
#include "reports/members/CPileTxt.h"
#include "reports/summary/AntiFloatReport.h"
#include "reports/summary/HiddenCommandList.h"
#include "reports/summary/MemberReports.h"
#include "reports/summary/OverReinforcedReport.h"
#include "reports/summary/ProjectReports.h"
#include "reports/summary/UpliftReport.h"
#include "resultdb/ResultDbCommands.h"
#include "model/CBaseModel.h"
#include "shell/AnalysisCommands.h"
#include "shell/AnalysisStatus.h"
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

const CommandTableEntry kCommandTable[] = {
    {L"DRAVO_Result_Save", kCmdFlagsUsual, 'A', Cmd_DRAVO_Result_Save},  // 1
    {L"dravo1", kCmdFlagsUsual, 'A', Cmd_dravo1},  // 2
    {L"SaveDwv", kCmdFlagsUsual, 'S', Cmd_SaveDwv},  // 3
    {L"SaveDwvMulti", kCmdFlagsUsual, 'S', Cmd_SaveDwvMulti},  // 4
    {L"OutputMemberInfoTxt", kCmdFlagsOther, 'R', Cmd_OutputMemberInfoTxt},  // 5
    {L"SearchMember", kCmdFlagsUsual, 'M', Cmd_SearchMember},  // 6
    {L"DrawOption", kCmdFlagsUsual, 'M', Cmd_DrawOption},  // 7
    {L"LayerOption", kCmdFlagsUsual, 'M', Cmd_LayerOption},  // 8
    {L"InsertReference", kCmdFlagsUsual, 'M', Cmd_InsertReference},  // 9
    {L"ClearReference", kCmdFlagsUsual, 'M', Cmd_ClearReference},  // 10
    {L"FAQ", kCmdFlagsUsual, 'M', Cmd_FAQ},  // 11
    {L"BaseCalOption", kCmdFlagsUsual, 'A', Cmd_BaseCalOption},  // 12
    {L"BaseCalOptionEx", kCmdFlagsUsual, 'A', Cmd_BaseCalOptionEx},  // 13
    {L"BaseGenData", kCmdFlagsUsual, 'A', Cmd_BaseGenData},  // 14
    {L"DrawBaseModel", kCmdFlagsUsual, 'V', Cmd_DrawBaseModel},  // 15
    {L"DrawBaseFea", kCmdFlagsUsual, 'V', Cmd_DrawBaseFea},  // 16
    {L"DrawPlateThick", kCmdFlagsOther, 'V', Cmd_DrawPlateThick},  // 17
    {L"DrawBaseFea3D", kCmdFlagsUsual, 'V', Cmd_DrawBaseFea3D},  // 18
    {L"DrawFM", kCmdFlagsUsual, 'M', Cmd_DrawFM},  // 19
    {L"DrawSoilK", kCmdFlagsOther, 'V', Cmd_DrawSoilK},  // 20
    {L"DrawSoilKCJ", kCmdFlagsOther, 'V', Cmd_DrawSoilKCJ},  // 21
    {L"DrawRaftSoilK", kCmdFlagsOther, 'V', Cmd_DrawRaftSoilK},  // 22
    {L"DrawRaftSoilKCJ", kCmdFlagsOther, 'V', Cmd_DrawRaftSoilKCJ},  // 23
    {L"DrawSoilKt", kCmdFlagsOther, 'V', Cmd_DrawSoilKt},  // 24
    {L"DrawPileK", kCmdFlagsOther, 'V', Cmd_DrawPileK},  // 25
    {L"DrawPileKCJ", kCmdFlagsOther, 'V', Cmd_DrawPileKCJ},  // 26
    {L"SetGroup", kCmdFlagsOther, 'V', Cmd_SetGroup},  // 27
    {L"DrawRfGrade", kCmdFlagsOther, 'V', Cmd_DrawRfGrade},  // 28
    {L"DrawRebarAngle", kCmdFlagsOther, 'V', Cmd_DrawRebarAngle},  // 29
    {L"DrawUpsideLoad", kCmdFlagsUsual, 'V', Cmd_DrawUpsideLoad},  // 30
    {L"DrawAdditionLoad", kCmdFlagsUsual, 'V', Cmd_DrawAdditionLoad},  // 31
    {L"DrawPlateLoad", kCmdFlagsOther, 'V', Cmd_DrawPlateLoad},  // 32
    {L"DrawSoilGLoad", kCmdFlagsOther, 'V', Cmd_DrawSoilGLoad},  // 33
    {L"DrawBaseGLoad", kCmdFlagsUsual, 'V', Cmd_DrawBaseGLoad},  // 34
    {L"BaseAnalysis", kCmdFlagsUsual, 'A', Cmd_BaseAnalysis},  // 35
    {L"BaseAnalysis_Option", kCmdFlagsUsual, 'A', Cmd_BaseAnalysis_Option},  // 36
    {L"DrawSoilR", kCmdFlagsUsual, 'V', Cmd_DrawSoilR},  // 37
    {L"DrawPileR", kCmdFlagsUsual, 'V', Cmd_DrawPileR},  // 38
    {L"DrawPileH", kCmdFlagsUsual, 'V', Cmd_DrawPileH},  // 39
    {L"DrawDijiCap", kCmdFlagsUsual, 'V', Cmd_DrawDijiCap},  // 40
    {L"DrawMoment", kCmdFlagsUsual, 'V', Cmd_DrawMoment},  // 41
    {L"DrawMomentMaxMin", kCmdFlagsUsual, 'V', Cmd_DrawMomentMaxMin},  // 42
    {L"DrawSlabMx", kCmdFlagsUsual, 'V', Cmd_DrawSlabMx},  // 43
    {L"DrawSlabMy", kCmdFlagsUsual, 'V', Cmd_DrawSlabMy},  // 44
    {L"DrawShear", kCmdFlagsUsual, 'V', Cmd_DrawShear},  // 45
    {L"DrawShearMaxMin", kCmdFlagsUsual, 'V', Cmd_DrawShearMaxMin},  // 46
    {L"DrawSlabQx", kCmdFlagsUsual, 'V', Cmd_DrawSlabQx},  // 47
    {L"DrawSlabQy", kCmdFlagsUsual, 'V', Cmd_DrawSlabQy},  // 48
    {L"DrawBaseSettle", kCmdFlagsUsual, 'V', Cmd_DrawBaseSettle},  // 49
    {L"BasePunch", kCmdFlagsUsual, 'V', Cmd_BasePunch},  // 50
    {L"BaseCenterCheck", kCmdFlagsUsual, 'V', Cmd_BaseCenterCheck},  // 51
    {L"BaseSteel", kCmdFlagsUsual, 'V', Cmd_BaseSteel},  // 52
    {L"BaseSteelFsb", kCmdFlagsUsual, 'V', Cmd_BaseSteelFsb},  // 53
    {L"BaseOutputTxt", kCmdFlagsUsual, 'M', Cmd_BaseOutputTxt},  // 54
    {L"ReportDoc", kCmdFlagsUsual, 'R', Cmd_ReportDoc},  // 55
    {L"ReportDocOption", kCmdFlagsUsual, 'R', Cmd_ReportDocOption},  // 56
    {L"BaseFlotage", kCmdFlagsUsual, 'V', Cmd_BaseFlotage},  // 57
    {L"BaseReadData", kCmdFlagsUsual, 'A', Cmd_BaseReadData},  // 58
    {L"OpenJcFolder", kCmdFlagsUsual, 'M', Cmd_OpenJcFolder},  // 59
    {L"DrawTargetN_max", kCmdFlagsUsual, 'V', Cmd_DrawTargetN_max},  // 60
    {L"DrawTargetN_min", kCmdFlagsUsual, 'V', Cmd_DrawTargetN_min},  // 61
    {L"DrawTargetMx_max", kCmdFlagsUsual, 'V', Cmd_DrawTargetMx_max},  // 62
    {L"DrawTargetMx_min", kCmdFlagsUsual, 'V', Cmd_DrawTargetMx_min},  // 63
    {L"DrawTargetMy_max", kCmdFlagsUsual, 'V', Cmd_DrawTargetMy_max},  // 64
    {L"DrawTargetMy_min", kCmdFlagsUsual, 'V', Cmd_DrawTargetMy_min},  // 65
    {L"CalcuLoad", kCmdFlagsUsual, 'C', Cmd_CalcuLoad},  // 66
    {L"DrawRaftDeadLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftDeadLoad},  // 67
    {L"DrawRaftLiveLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftLiveLoad},  // 68
    {L"DrawRaftLowWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftLowWaterLoad},  // 69
    {L"DrawRaftHighWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftHighWaterLoad},  // 70
    {L"DrawRaftRenfangLoad", kCmdFlagsUsual, 'V', Cmd_DrawRaftRenfangLoad},  // 71
    {L"DrawPlateDeadLoad", kCmdFlagsUsual, 'V', Cmd_DrawPlateDeadLoad},  // 72
    {L"DrawPlateLiveLoad", kCmdFlagsUsual, 'V', Cmd_DrawPlateLiveLoad},  // 73
    {L"DrawPlateWaterLoad_Low", kCmdFlagsUsual, 'V', Cmd_DrawPlateWaterLoad_Low},  // 74
    {L"DrawPlateWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawPlateWaterLoad},  // 75
    {L"DrawPlateRenfangLoad", kCmdFlagsUsual, 'V', Cmd_DrawPlateRenfangLoad},  // 76
    {L"DrawFsbDeadLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbDeadLoad},  // 77
    {L"DrawFsbLiveLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbLiveLoad},  // 78
    {L"DrawFsbLowWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbLowWaterLoad},  // 79
    {L"DrawFsbHighWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbHighWaterLoad},  // 80
    {L"DrawFsbRenfangLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbRenfangLoad},  // 81
    {L"DrawFsbPlateDeadLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateDeadLoad},  // 82
    {L"DrawFsbPlateLiveLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateLiveLoad},  // 83
    {L"DrawFsbPlateWaterLoad_Low", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateWaterLoad_Low},  // 84
    {L"DrawFsbPlateWaterLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateWaterLoad},  // 85
    {L"DrawFsbPlateRenfangLoad", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateRenfangLoad},  // 86
    {L"DrawSoilGByRaft", kCmdFlagsUsual, 'V', Cmd_DrawSoilGByRaft},  // 87
    {L"DrawSoilGByElem", kCmdFlagsUsual, 'V', Cmd_DrawSoilGByElem},  // 88
    {L"DrawFsbSoilGByRaft", kCmdFlagsUsual, 'V', Cmd_DrawFsbSoilGByRaft},  // 89
    {L"DrawFsbSoilGByElem", kCmdFlagsUsual, 'V', Cmd_DrawFsbSoilGByElem},  // 90
    {L"FeaPlateThickText", kCmdFlagsUsual, 'V', Cmd_FeaPlateThickText},  // 91
    {L"FsbFeaPlateThickText", kCmdFlagsUsual, 'V', Cmd_FsbFeaPlateThickText},  // 92
    {L"FeaPlateThickHatch", kCmdFlagsUsual, 'V', Cmd_FeaPlateThickHatch},  // 93
    {L"FsbFeaPlateThickHatch", kCmdFlagsUsual, 'V', Cmd_FsbFeaPlateThickHatch},  // 94
    {L"RfGradeText", kCmdFlagsUsual, 'V', Cmd_RfGradeText},  // 95
    {L"FsbRfGradeText", kCmdFlagsUsual, 'V', Cmd_FsbRfGradeText},  // 96
    {L"RfGradeHatch", kCmdFlagsUsual, 'V', Cmd_RfGradeHatch},  // 97
    {L"FsbRfGradeHatch", kCmdFlagsUsual, 'V', Cmd_FsbRfGradeHatch},  // 98
    {L"DrawRaftRfGrade", kCmdFlagsUsual, 'V', Cmd_DrawRaftRfGrade},  // 99
    {L"DrawFsbRfGrade", kCmdFlagsUsual, 'V', Cmd_DrawFsbRfGrade},  // 100
    {L"DrawRaftRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawRaftRebarAngle},  // 101
    {L"DrawRoomRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawRoomRebarAngle},  // 102
    {L"DrawFeaPlateRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawFeaPlateRebarAngle},  // 103
    {L"DrawFsbRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawFsbRebarAngle},  // 104
    {L"DrawFsbRoomRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawFsbRoomRebarAngle},  // 105
    {L"DrawFsbPlateRebarAngle", kCmdFlagsUsual, 'V', Cmd_DrawFsbPlateRebarAngle},  // 106
    {L"DrawTargetMaxSoilR", kCmdFlagsUsual, 'V', Cmd_DrawTargetMaxSoilR},  // 107
    {L"DrawTargetMinSoilR", kCmdFlagsUsual, 'V', Cmd_DrawTargetMinSoilR},  // 108
    {L"DrawTargetMaxPileR", kCmdFlagsUsual, 'V', Cmd_DrawTargetMaxPileR},  // 109
    {L"DrawTargetMinPileR", kCmdFlagsUsual, 'V', Cmd_DrawTargetMinPileR},  // 110
    {L"DrawSoilCap", kCmdFlagsUsual, 'V', Cmd_DrawSoilCap},  // 111
    {L"DrawSoilCapE", kCmdFlagsUsual, 'V', Cmd_DrawSoilCapE},  // 112
    {L"DrawSoilCapMin", kCmdFlagsUsual, 'V', Cmd_DrawSoilCapMin},  // 113
    {L"DrawPileCapV", kCmdFlagsUsual, 'V', Cmd_DrawPileCapV},  // 114
    {L"DrawPileCapVE", kCmdFlagsUsual, 'V', Cmd_DrawPileCapVE},  // 115
    {L"DrawPileCapH", kCmdFlagsUsual, 'V', Cmd_DrawPileCapH},  // 116
    {L"DrawPileCapT", kCmdFlagsUsual, 'V', Cmd_DrawPileCapT},  // 117
    {L"DrawPileInfo", kCmdFlagsUsual, 'V', Cmd_DrawPileInfo},  // 118
    {L"DrawPileCapGD1", kCmdFlagsUsual, 'V', Cmd_DrawPileCapGD1},  // 119
    {L"DrawPileCapGD2", kCmdFlagsUsual, 'V', Cmd_DrawPileCapGD2},  // 120
    {L"DrawPileCapGD3", kCmdFlagsUsual, 'V', Cmd_DrawPileCapGD3},  // 121
    {L"DrawMomentBL", kCmdFlagsUsual, 'V', Cmd_DrawMomentBL},  // 122
    {L"DrawShearBL", kCmdFlagsUsual, 'V', Cmd_DrawShearBL},  // 123
    {L"DrawSlabMxZBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabMxZBL},  // 124
    {L"DrawSlabMxFBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabMxFBL},  // 125
    {L"DrawSlabMyZBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabMyZBL},  // 126
    {L"DrawSlabMyFBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabMyFBL},  // 127
    {L"DrawSlabQxBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabQxBL},  // 128
    {L"DrawSlabQyBL", kCmdFlagsUsual, 'V', Cmd_DrawSlabQyBL},  // 129
    {L"DrawCjZud", kCmdFlagsUsual, 'V', Cmd_DrawCjZud},  // 130
    {L"DrawDispZud", kCmdFlagsUsual, 'V', Cmd_DrawDispZud},  // 131
    {L"DrawAvgSettle", kCmdFlagsUsual, 'V', Cmd_DrawAvgSettle},  // 132
    {L"DrawHuitanZud", kCmdFlagsUsual, 'V', Cmd_DrawHuitanZud},  // 133
    {L"DrawHuitanPlusZud", kCmdFlagsUsual, 'V', Cmd_DrawHuitanPlusZud},  // 134
    {L"DrawAdditionSoilR", kCmdFlagsUsual, 'V', Cmd_DrawAdditionSoilR},  // 135
    {L"DrawAdditionPileR", kCmdFlagsUsual, 'V', Cmd_DrawAdditionPileR},  // 136
    {L"DrawCjCha", kCmdFlagsUsual, 'C', Cmd_DrawCjCha},  // 137
    {L"OutputMemberCJTxt", kCmdFlagsUsual, 'R', Cmd_OutputMemberCJTxt},  // 138
    {L"VTK", kCmdFlagsUsual, 'M', Cmd_VTK},  // 139
    {L"ColumnPunch", kCmdFlagsUsual, 'C', Cmd_ColumnPunch},  // 140
    {L"ColumnPierPunch", kCmdFlagsUsual, 'C', Cmd_ColumnPierPunch},  // 141
    {L"BotPierReversePunch", kCmdFlagsUsual, 'C', Cmd_BotPierReversePunch},  // 142
    {L"PilePunch", kCmdFlagsUsual, 'C', Cmd_PilePunch},  // 143
    {L"SlabPunchShear", kCmdFlagsUsual, 'V', Cmd_SlabPunchShear},  // 144
    {L"Compress", kCmdFlagsUsual, 'C', Cmd_Compress},  // 145
    {L"NeitongPunchTxt", kCmdFlagsUsual, 'R', Cmd_NeitongPunchTxt},  // 146
    {L"OneColumnPunchTxt", kCmdFlagsUsual, 'R', Cmd_OneColumnPunchTxt},  // 147
    {L"OneColumnPierPunchTxt", kCmdFlagsUsual, 'R', Cmd_OneColumnPierPunchTxt},  // 148
    {L"BotPierReversePunchTxt", kCmdFlagsUsual, 'R', Cmd_BotPierReversePunchTxt},  // 149
    {L"OneWallPunchTxt", kCmdFlagsUsual, 'R', Cmd_OneWallPunchTxt},  // 150
    {L"ShortLegWallPunchTxt", kCmdFlagsUsual, 'R', Cmd_ShortLegWallPunchTxt},  // 151
    {L"LongLegWallPunchTxt", kCmdFlagsUsual, 'R', Cmd_LongLegWallPunchTxt},  // 152
    {L"OnePilePunchTxt", kCmdFlagsUsual, 'R', Cmd_OnePilePunchTxt},  // 153
    {L"OneRoomPunchTxt", kCmdFlagsUsual, 'R', Cmd_OneRoomPunchTxt},  // 154
    {L"RaftShearTxt", kCmdFlagsUsual, 'R', Cmd_RaftShearTxt},  // 155
    {L"CompressTxt", kCmdFlagsUsual, 'R', Cmd_CompressTxt},  // 156
    {L"DJTJCT_Punch", kCmdFlagsUsual, 'V', Cmd_DJTJCT_Punch},  // 157
    {L"DJTJCT_Shear", kCmdFlagsUsual, 'V', Cmd_DJTJCT_Shear},  // 158
    {L"DJTJCT_Compress", kCmdFlagsUsual, 'V', Cmd_DJTJCT_Compress},  // 159
    {L"RaftCenterCheck", kCmdFlagsUsual, 'V', Cmd_RaftCenterCheck},  // 160
    {L"PileCenterCheck", kCmdFlagsUsual, 'V', Cmd_PileCenterCheck},  // 161
    {L"DaisCenterCheck", kCmdFlagsUsual, 'V', Cmd_DaisCenterCheck},  // 162
    {L"PileCenterCalcu", kCmdFlagsUsual, 'V', Cmd_PileCenterCalcu},  // 163
    {L"LoadCenterCalcu", kCmdFlagsUsual, 'V', Cmd_LoadCenterCalcu},  // 164
    {L"DrawAs", kCmdFlagsUsual, 'V', Cmd_DrawAs},  // 165
    {L"DrawRs", kCmdFlagsUsual, 'V', Cmd_DrawRs},  // 166
    {L"DrawRoomAngle", kCmdFlagsUsual, 'V', Cmd_DrawRoomAngle},  // 167
    {L"DrawPlateAngle", kCmdFlagsUsual, 'V', Cmd_DrawPlateAngle},  // 168
    {L"DrawRaftAngle", kCmdFlagsUsual, 'V', Cmd_DrawRaftAngle},  // 169
    {L"ReCalcuSteelBar", kCmdFlagsUsual, 'A', Cmd_ReCalcuSteelBar},  // 170
    {L"DrawSlabAsux", kCmdFlagsUsual, 'V', Cmd_DrawSlabAsux},  // 171
    {L"DrawSlabAsbx", kCmdFlagsUsual, 'V', Cmd_DrawSlabAsbx},  // 172
    {L"DrawSlabAsuy", kCmdFlagsUsual, 'V', Cmd_DrawSlabAsuy},  // 173
    {L"DrawSlabAsby", kCmdFlagsUsual, 'V', Cmd_DrawSlabAsby},  // 174
    {L"DrawSlabRebarAll", kCmdFlagsUsual, 'V', Cmd_DrawSlabRebarAll},  // 175
    {L"CalcuPara", kCmdFlagsUsual, 'R', Cmd_CalcuPara},  // 176
    {L"EqualCheck", kCmdFlagsUsual, 'R', Cmd_EqualCheck},  // 177
    {L"Txt_jcpeijin", kCmdFlagsUsual, 'R', Cmd_Txt_jcpeijin},  // 178
    {L"Txt_jcgjnl", kCmdFlagsUsual, 'R', Cmd_Txt_jcgjnl},  // 179
    {L"Txt_jcdiji", kCmdFlagsUsual, 'R', Cmd_Txt_jcdiji},  // 180
    {L"Txt_jczhuang", kCmdFlagsUsual, 'R', Cmd_Txt_jczhuang},  // 181
    {L"Txt_jccj", kCmdFlagsUsual, 'R', Cmd_Txt_jccj},  // 182
    {L"Txt_jckf", kCmdFlagsUsual, 'R', Cmd_Txt_jckf},  // 183
    {L"Txt_jcchaojin", kCmdFlagsUsual, 'R', Cmd_Txt_jcchaojin},  // 184
    {L"Txt_Uplift", kCmdFlagsUsual, 'R', Cmd_Txt_Uplift},  // 185
    {L"DrawFsbModel", kCmdFlagsUsual, 'V', Cmd_DrawFsbModel},  // 186
    {L"DrawFsbMesh", kCmdFlagsUsual, 'V', Cmd_DrawFsbMesh},  // 187
    {L"DrawFsbDead", kCmdFlagsUsual, 'V', Cmd_DrawFsbDead},  // 188
    {L"DrawFsbLive", kCmdFlagsUsual, 'V', Cmd_DrawFsbLive},  // 189
    {L"DrawFsbFloate", kCmdFlagsUsual, 'V', Cmd_DrawFsbFloate},  // 190
    {L"DrawFsbFloateKf", kCmdFlagsUsual, 'V', Cmd_DrawFsbFloateKf},  // 191
    {L"DrawFsbRenfang", kCmdFlagsUsual, 'V', Cmd_DrawFsbRenfang},  // 192
    {L"DrawFsbMoment", kCmdFlagsUsual, 'V', Cmd_DrawFsbMoment},  // 193
    {L"DrawFsbMomentBL", kCmdFlagsUsual, 'V', Cmd_DrawFsbMomentBL},  // 194
    {L"DrawFsbSlabMx", kCmdFlagsUsual, 'V', Cmd_DrawFsbSlabMx},  // 195
    {L"DrawFsbSlabMy", kCmdFlagsUsual, 'V', Cmd_DrawFsbSlabMy},  // 196
    {L"DrawFsbShear", kCmdFlagsUsual, 'V', Cmd_DrawFsbShear},  // 197
    {L"DrawFsbShearBL", kCmdFlagsUsual, 'V', Cmd_DrawFsbShearBL},  // 198
    {L"DrawFsbSlabQx", kCmdFlagsUsual, 'V', Cmd_DrawFsbSlabQx},  // 199
    {L"DrawFsbSlabQy", kCmdFlagsUsual, 'V', Cmd_DrawFsbSlabQy},  // 200
    {L"DrawFsbDisp", kCmdFlagsUsual, 'V', Cmd_DrawFsbDisp},  // 201
    {L"DrawFsbFeaPointR", kCmdFlagsUsual, 'V', Cmd_DrawFsbFeaPointR},  // 202
    {L"DrawFsbPileR", kCmdFlagsUsual, 'V', Cmd_DrawFsbPileR},  // 203
    {L"DrawFsbPileK", kCmdFlagsUsual, 'V', Cmd_DrawFsbPileK},  // 204
    {L"DrawFsbPileCapT", kCmdFlagsUsual, 'V', Cmd_DrawFsbPileCapT},  // 205
    {L"DrawFsbPunch", kCmdFlagsUsual, 'C', Cmd_DrawFsbPunch},  // 206
    {L"DrawFsbPunch_BotPier", kCmdFlagsUsual, 'C', Cmd_DrawFsbPunch_BotPier},  // 207
    {L"DrawPartialAntiFloat", kCmdFlagsUsual, 'V', Cmd_DrawPartialAntiFloat},  // 208
    {L"ModifyFsbDeadLoad", kCmdFlagsUsual, 'C', Cmd_ModifyFsbDeadLoad},  // 209
    {L"ModifyFsbLiveLoad", kCmdFlagsUsual, 'C', Cmd_ModifyFsbLiveLoad},  // 210
    {L"ModifyFsbWaterLoad", kCmdFlagsUsual, 'C', Cmd_ModifyFsbWaterLoad},  // 211
    {L"ModifyFsbRenfangLoad", kCmdFlagsUsual, 'C', Cmd_ModifyFsbRenfangLoad},  // 212
    {L"OutputCommand", kCmdFlagsUsual, 'R', ShowHiddenCommandList},  // 213
    {L"Close", kCmdFlagsUsual, 'A', Cmd_Close},  // 214
    {L"DrawMeshPre", kCmdFlagsUsual, 'C', Cmd_DrawMeshPre},  // 215
    {L"DrawZivPoly", kCmdFlagsUsual, 'V', Cmd_DrawZivPoly},  // 216
    {L"DrawZivRoom", kCmdFlagsUsual, 'C', Cmd_DrawZivRoom},  // 217
    {L"Pier", kCmdFlagsUsual, 'V', Cmd_Pier},  // 218
    {L"Range", kCmdFlagsUsual, 'V', Cmd_Range},  // 219
    {L"PJRg", kCmdFlagsUsual, 'V', Cmd_PJRg},  // 220
    {L"DrawRaftBoundGrid", kCmdFlagsUsual, 'C', Cmd_DrawRaftBoundGrid},  // 221
    {L"DrawRigidLink", kCmdFlagsUsual, 'C', Cmd_DrawRigidLink},  // 222
    {L"DrawFeaPointK", kCmdFlagsUsual, 'V', Cmd_DrawFeaPointK},  // 223
    {L"DrawFeaPointR", kCmdFlagsUsual, 'V', Cmd_DrawFeaPointR},  // 224
    {L"DrawFeaPointDisp", kCmdFlagsUsual, 'V', Cmd_DrawFeaPointDisp},  // 225
    {L"GenData_script", kCmdFlagsUsual, 'P', Cmd_GenData_script},  // 226
    {L"SetUpStiff_script", kCmdFlagsUsual, 'P', Cmd_SetUpStiff_script},  // 227
    {L"SetMeshSize_script", kCmdFlagsUsual, 'P', Cmd_SetMeshSize_script},  // 228
    {L"SetMethod_script", kCmdFlagsUsual, 'P', Cmd_SetMethod_script},  // 229
    {L"SetFEAELementMethod_script", kCmdFlagsUsual, 'P', Cmd_SetFEAELementMethod_script},  // 230
    {L"OutputResult_script", kCmdFlagsUsual, 'P', Cmd_OutputResult_script},  // 231
    {L"GenCode559Table", kCmdFlagsUsual, 'T', Cmd_GenCode559Table},  // 232
    {L"OpenLineWidth", kCmdFlagsUsual, 'M', Cmd_OpenLineWidth},  // 233
    {L"CloseLW", kCmdFlagsUsual, 'M', Cmd_CloseLW},  // 234
    {L"OutputPileQKS", kCmdFlagsUsual, 'R', Cmd_OutputPileQKS},  // 235
    {L"OutputPileParas", kCmdFlagsUsual, 'R', Cmd_OutputPileParas},  // 236
    {L"DLGB", kCmdFlagsUsual, 'V', Cmd_DLGB},  // 237
    {L"SGTDrawAsux", kCmdFlagsUsual, 'A', Cmd_SGTDrawAsux},  // 238
    {L"MarkIgnoreNode", kCmdFlagsUsual, 'V', Cmd_MarkIgnoreNode},  // 239
    {L"SetMomentCoff", kCmdFlagsUsual, 'H', Cmd_SetMomentCoff},  // 240
    {L"CheckVersion", kCmdFlagsUsual, 'M', Cmd_CheckVersion},  // 241
    {L"RunZudInterface", kCmdFlagsUsual, 'M', Cmd_RunZudInterface},  // 242
    {L"SetDepth", kCmdFlagsUsual, 'H', Cmd_SetDepth},  // 243
    {L"DrawDisplaceGK", kCmdFlagsUsual, 'C', Cmd_DrawDisplaceGK},  // 244
    {L"DrawDisplaceZH", kCmdFlagsUsual, 'C', Cmd_DrawDisplaceZH},  // 245
    {L"AllDujiTxt", kCmdFlagsUsual, 'R', Cmd_AllDujiTxt},  // 246
    {L"WallMoment", kCmdFlagsUsual, 'H', Cmd_WallMoment},  // 247
    {L"RaftPeijinPara", kCmdFlagsUsual, 'H', RunRaftPeijinPara},  // 248
    {L"WallLoadDrawOption", kCmdFlagsUsual, 'H', Cmd_WallLoadDrawOption},  // 249
    {L"DrawCloudPic_SoilR", kCmdFlagsUsual, 'V', Cmd_DrawCloudPic_SoilR},  // 250
    {L"SetLoad45", kCmdFlagsUsual, 'H', Cmd_SetLoad45},  // 251
    {L"SetDiliangSeismicGrade", kCmdFlagsUsual, 'H', Cmd_SetDiliangSeismicGrade},  // 252
    {L"SetFsbLoadTransfer", kCmdFlagsUsual, 'H', Cmd_SetFsbLoadTransfer},  // 253
    {L"ZhuangChongQie", kCmdFlagsUsual, 'H', Cmd_ZhuangChongQie},  // 254
    {L"SetGroup", kCmdFlagsUsual, 'V', Cmd_SetGroup},  // 255
    {L"DisSp", kCmdFlagsUsual, 'C', Cmd_DisSp},  // 256
    {L"SetSp", kCmdFlagsUsual, 'C', Cmd_SetSp},  // 257
    {L"DujiPress", kCmdFlagsUsual, 'R', Cmd_DujiPress},  // 258
    {L"Diedaijisuan", kCmdFlagsUsual, 'H', Cmd_Diedaijisuan},  // 259
};

}  // namespace

const CommandTableEntry* GetCommandTable(int& count) {
  count = static_cast<int>(sizeof kCommandTable / sizeof kCommandTable[0]);
  return kCommandTable;
}

bool AnalysisCommandPrologue(const wchar_t* name) {
  int count = 0;
  const CommandTableEntry* table = GetCommandTable(count);
  char family = 0;
  for (int i = 0; i < count && family == 0; ++i)
    if (std::wcscmp(table[i].name, name) == 0) family = table[i].family;
  const bool request = family == 'A' && std::wcscmp(name, L"Close") != 0;
  if (!request && family != 'V' && family != 'C' && family != 'R' && family != 'S' && family != 'P') return true;
  const bool project = EnterResultLabel();
  // The list of hidden commands is the one report that shows no project data.
  if ((family != 'V' && family != 'R') || std::wcscmp(name, L"OutputCommand") == 0) return true;
  if (project && g_bDataGenerated != 0 && g_pCurModel != nullptr) return true;
  CommandFunc::FailCommand(project ? L"没有可显示的计算结果，请先生成数据并计算，或读入计算结果"
                                   : L"没有打开工程，没有可显示的计算结果");
  return false;
}

int RegisterCommandEntries(PluginBase& plugin, const CommandTableEntry* table, int count) {
  int rc = 0;
  for (int i = 0; i < count; ++i) {
    const CommandTableEntry& e = table[i];
    if (e.callback == nullptr) continue;
    rc = CommandFunc::AddCommand(plugin.GetPluginName(), e.name, e.callback, e.flags, L"", nullptr, -1, nullptr);
  }
  return rc;
}
