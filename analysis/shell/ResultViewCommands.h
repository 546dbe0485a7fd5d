#pragma once
// The result-view commands: one row a command, and the run of a row.
class CBasePrinter;
class CBaseLayer;
class CZiziRedave;

/// One result-view command: guard and view mode, preset, layer switches, redraw, panel.
struct ResultViewRow {
  enum : unsigned {
    kGuard = 1,              ///< nothing without a current model
    kPlan = 2,               ///< plan view mode first
    kShowAll = 4,            ///< every layer switch on
    kKeepElementLayers = 8,  ///< plate and beam-element layers keep their switches through kShowAll
    kWidths = 16,            ///< line widths shown
    kClosePanel = 32,        ///< the open result panel closed
    kNoRedraw = 64,          ///< only the panel
  };
  const wchar_t* name;
  void (CBasePrinter::*preset)();  ///< null: the draw state is set by `after` alone
  unsigned steps;
  int panel;  ///< result panel shown, 0 none
  void (*after)(CZiziRedave& drawer, CBasePrinter& state, CBaseLayer& layers);
  void (*before)(CZiziRedave& drawer) = nullptr;  ///< view switches and result selection before the preset
};

/// The rows in command order; count set.
const ResultViewRow* GetResultViewRows(int& count);
/// Runs a row on the result drawer; nothing without a drawer.
void RunResultView(int row);

void Cmd_DrawBaseModel();
void Cmd_DrawBaseFea();
void Cmd_DrawPlateThick();
void Cmd_FeaPlateThickText();
void Cmd_FsbFeaPlateThickText();
void Cmd_FeaPlateThickHatch();
void Cmd_FsbFeaPlateThickHatch();
void Cmd_DrawRfGrade();
void Cmd_RfGradeText();
void Cmd_FsbRfGradeText();
void Cmd_RfGradeHatch();
void Cmd_FsbRfGradeHatch();
void Cmd_DrawRaftRfGrade();
void Cmd_DrawFsbRfGrade();
void Cmd_DrawRebarAngle();
void Cmd_DrawFeaPlateRebarAngle();
void Cmd_DrawFsbPlateRebarAngle();
void Cmd_DrawFsbRoomRebarAngle();
void Cmd_DrawFsbRebarAngle();
void Cmd_DrawSoilK();
void Cmd_DrawSoilKCJ();
void Cmd_DrawRaftSoilK();
void Cmd_DrawRaftSoilKCJ();
void Cmd_DrawSoilKt();
void Cmd_DrawPileK();
void Cmd_DrawPileKCJ();
void Cmd_SetGroup();
void Cmd_DrawPlateLoad();
void Cmd_DrawRaftDeadLoad();
void Cmd_DrawRaftLiveLoad();
void Cmd_DrawRaftLowWaterLoad();
void Cmd_DrawRaftHighWaterLoad();
void Cmd_DrawRaftRenfangLoad();
void Cmd_DrawPlateDeadLoad();
void Cmd_DrawPlateLiveLoad();
void Cmd_DrawPlateWaterLoad_Low();
void Cmd_DrawPlateWaterLoad();
void Cmd_DrawPlateRenfangLoad();
void Cmd_DrawFsbDeadLoad();
void Cmd_DrawFsbLiveLoad();
void Cmd_DrawFsbLowWaterLoad();
void Cmd_DrawFsbHighWaterLoad();
void Cmd_DrawFsbRenfangLoad();
void Cmd_DrawFsbPlateDeadLoad();
void Cmd_DrawFsbPlateLiveLoad();
void Cmd_DrawFsbPlateWaterLoad_Low();
void Cmd_DrawFsbPlateWaterLoad();
void Cmd_DrawFsbPlateRenfangLoad();
void Cmd_DrawSoilGLoad();
void Cmd_DrawSoilGByRaft();
void Cmd_DrawSoilGByElem();
void Cmd_DrawFsbSoilGByRaft();
void Cmd_DrawFsbSoilGByElem();
void Cmd_DrawBaseGLoad();
void Cmd_DrawTargetN_max();
void Cmd_DrawTargetN_min();
void Cmd_DrawTargetMx_max();
void Cmd_DrawTargetMx_min();
void Cmd_DrawTargetMy_max();
void Cmd_DrawTargetMy_min();
void Cmd_DrawSoilCap();
void Cmd_DrawSoilCapE();
void Cmd_DrawSoilCapMin();
void Cmd_DrawPileCapVE();
void Cmd_DrawPileCapH();
void Cmd_DrawPileCapT();
void Cmd_DrawPileInfo();
void Cmd_DrawPileCapGD1();
void Cmd_DrawPileCapGD3();
void Cmd_DrawTargetMaxSoilR();
void Cmd_DrawTargetMinSoilR();
void Cmd_DrawTargetMaxPileR();
void Cmd_DrawTargetMinPileR();
void Cmd_DrawMomentBL();
void Cmd_DrawShearBL();
void Cmd_SlabPunchShear();
void Cmd_PileCenterCheck();
void Cmd_DaisCenterCheck();
void Cmd_DrawAs();
void Cmd_DrawRs();
void Cmd_DrawRoomAngle();
void Cmd_DrawPlateAngle();
void Cmd_DrawRaftAngle();
void Cmd_DrawFsbModel();
void Cmd_DrawFsbMesh();
void Cmd_DrawFsbDead();
void Cmd_DrawFsbLive();
void Cmd_DrawFsbFloate();
void Cmd_DrawFsbFloateKf();
void Cmd_DrawFsbRenfang();
void Cmd_DrawFsbMoment();
void Cmd_DrawFsbMomentBL();
void Cmd_DrawFsbShear();
void Cmd_DrawFsbShearBL();
void Cmd_DrawFsbFeaPointR();
void Cmd_DrawFsbPileR();
void Cmd_DrawFsbPileCapT();
void Cmd_DrawFsbPileK();
void Cmd_DrawPartialAntiFloat();
void Cmd_DrawZivPoly();
void Cmd_DrawFeaPointK();
void Cmd_DrawFeaPointDisp();
void Cmd_DrawFeaPointR();
void Cmd_Range();
void Cmd_MarkIgnoreNode();
void Cmd_PJRg();
void Cmd_DLGB();
void Cmd_RaftCenterCheck();
void Cmd_DrawRoomRebarAngle();
void Cmd_DrawRaftRebarAngle();
void Cmd_DrawDijiCap();
void Cmd_DrawMomentMaxMin();
void Cmd_DrawShearMaxMin();
void Cmd_DrawBaseSettle();
void Cmd_DrawSlabMxZBL();
void Cmd_DrawSlabMxFBL();
void Cmd_DrawSlabMyZBL();
void Cmd_DrawSlabMyFBL();
void Cmd_DrawSlabQxBL();
void Cmd_DrawSlabQyBL();
void Cmd_DrawDispZud();
void Cmd_DrawMoment();
void Cmd_DrawShear();
void Cmd_DrawSlabMx();
void Cmd_DrawSlabMy();
void Cmd_DrawSlabQx();
void Cmd_DrawSlabQy();
void Cmd_DrawAdditionSoilR();
void Cmd_DrawAdditionPileR();
void Cmd_DrawFsbSlabMx();
void Cmd_DrawFsbSlabMy();
void Cmd_DrawFsbSlabQx();
void Cmd_DrawFsbSlabQy();
void Cmd_DrawFsbDisp();
void Cmd_DrawPileCapV();
void Cmd_DJTJCT_Punch();
void Cmd_DJTJCT_Shear();
void Cmd_DJTJCT_Compress();
/// Base-model plan after the column piers are derived and stored.
void Cmd_Pier();
/// Punching panel, then the column-punching picture.
void Cmd_BasePunch();
void Cmd_DrawCloudPic_SoilR();
/// Tool panels: display options, member search, layer options.
void Cmd_DrawOption();
void Cmd_SearchMember();
void Cmd_LayerOption();
