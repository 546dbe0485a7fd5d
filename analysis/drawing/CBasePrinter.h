#pragma once
// Methods defined in higher layers (scripts/layer-check --halves):
//   CBasePrinter: shell/DrawPresetSteps.cpp
#include <initializer_list>

/// Draw state of the result drawer: the picture kind and every display option, all ints, switches
/// tested for non-zero.
class CBasePrinter {
 public:
  CBasePrinter() = default;
  CBasePrinter(const CBasePrinter&) = default;
  virtual ~CBasePrinter();

  /// Copies every field but bHiddenSolids.
  CBasePrinter& operator=(const CBasePrinter& other);
  /// 1 when every field but bHiddenSolids is equal.
  int operator==(const CBasePrinter& other) const;
  /// 1 exactly when nodes and beams are off, plates on, node and beam numbers on, plate numbers off:
  /// the strip and slab drawers then write their member labels.
  int IsShowMemberLabel() const;

  // Presets: reset the frame, apply the picture's options, set the draw kind (one row each of the
  // presets' table in CBasePrinter.cpp).
  void SetOption_BaseModel();
  void SetOption_BaseFea();
  void SetOption_BaseFea_3D();
  void SetOption_PlateThick();
  void SetOption_SoilKc();
  void SetOption_SoilKcCJ();
  void SetOption_SoilKt();
  void SetOption_PileK();
  void SetOption_PileKCJ();
  void SetOption_SlabGroup();
  void SetOption_UpsideLoad();
  void SetOption_AdditionLoad();
  void SetOption_PlateDead();
  void SetOption_PlateLive();
  void SetOption_PlateLowWater();
  void SetOption_PlateHighWater();
  void SetOption_PlateRenfang();
  void SetOption_RaftDead();
  void SetOption_RaftLive();
  void SetOption_RaftSoilKc();
  void SetOption_RaftSoilKcCJ();
  void SetOption_SoilGByElem();
  void SetOption_SoilGByRaft();
  void SetOption_BaseGLoad();
  void SetOption_N_max();
  void SetOption_N_min();
  void SetOption_Mx_max();
  void SetOption_Mx_min();
  void SetOption_My_max();
  void SetOption_My_min();
  void SetOption_Floate();
  void SetOption_Floate_kf();
  void SetOption_SoilR();
  void SetOption_PileR();
  void SetOption_PileH();
  void SetOption_SoilCap();
  void SetOption_SoilCapE();
  void SetOption_SoilCapMin();
  void SetOption_PileCapV();
  void SetOption_PileCapVE();
  void SetOption_PileCapH();
  void SetOption_PileCapT();
  void SetOption_PileInfo();
  void SetOption_PileCapGD1();
  void SetOption_PileCapGD2();
  void SetOption_PileCapGD3();
  void SetOption_TargetMaxSoilR();
  void SetOption_TargetMinSoilR();
  void SetOption_TargetMaxPileR();
  void SetOption_TargetMinPileR();
  void SetOption_Moment();
  void SetOption_MomentBL();
  void SetOption_SlabMx();
  void SetOption_SlabMy();
  void SetOption_Shear();
  void SetOption_ShearBL();
  void SetOption_SlabQx();
  void SetOption_SlabQy();
  void SetOption_SlabMxZBL();
  void SetOption_SlabMxFBL();
  void SetOption_SlabMyZBL();
  void SetOption_SlabMyFBL();
  void SetOption_SlabQxBL();
  void SetOption_SlabQyBL();
  void SetOption_SettleZud();
  void SetOption_SlabDisp();
  void SetOption_AvgSettle();
  void SetOption_HuitanZud();
  void SetOption_HuitanPlusZud();
  void SetOption_AddtionSoilR();
  void SetOption_AdditionPileR();
  void SetOption_ColumnPunch();
  void SetOption_ColumnPierPunch();
  void SetOption_PilePunch();
  void SetOption_NeitongPunch();
  void SetOption_SlabPunchShear();
  void SetOption_Compress();
  void SetOption_OneMemberPunch();
  void SetOption_RaftShear();
  void SetOption_OneMemberCompress();
  void SetOption_DJ_CT_TJ_Punch();
  void SetOption_DJ_CT_TJ_Shear();
  void SetOption_DJ_CT_TJ_Compress();
  void SetOption_PileCenterCheck();
  void SetOption_DaisCenterCheck();
  void SetOption_PileCenterCalcu();
  void SetOption_LoadCenterCalcu();
  void SetOption_As();
  void SetOption_Rs();
  void SetOption_RoomAngle();
  void SetOption_PlateAngle();
  void SetOption_RaftAngle();
  void SetOption_FeaPlateAsux();
  void SetOption_FeaPlateAsdx();
  void SetOption_FeaPlateAsuy();
  void SetOption_FeaPlateAsdy();
  void SetOption_FeaPlateAsAll();
  void SetOption_FsbModel();
  void SetOption_FsbMesh();
  void SetOption_FsbDead();
  void SetOption_FsbLive();
  void SetOption_FsbFloate();
  void SetOption_FsbFloateKf();
  void SetOption_FsbRenfang();
  void SetOption_FsbMoment();
  void SetOption_FsbMomentBL();
  void SetOption_FsbSlabMx();
  void SetOption_FsbSlabMy();
  void SetOption_FsbShear();
  void SetOption_FsbShearBL();
  void SetOption_FsbSlabQx();
  void SetOption_FsbSlabQy();
  void SetOption_FsbDisp();
  void SetOption_FsbFeaPointR();
  void SetOption_FsbPileR();
  void SetOption_FsbPileK();
  void SetOption_FsbPileCapT();
  void SetOption_FsbPunch();
  void SetOption_FsbPartAntiFloat();
  void SetOption_ZivPoly();
  void SetOption_RfGrade();
  void SetOption_FsbPlateDead();
  void SetOption_FsbPlateLive();
  void SetOption_FsbPlateLowWater();
  void SetOption_FsbPlateHighWater();
  void SetOption_FsbPlateRenfang();
  void SetOption_FsbRaftDead();
  void SetOption_FsbRaftLive();
  void SetOption_FsbSoilGByElem();
  void SetOption_FsbSoilGByRaft();
  void SetOption_RaftLowWater();
  void SetOption_RaftHighWater();
  void SetOption_RaftRenfang();
  void SetOption_RaftRfGrade();
  void SetOption_FsbRaftLowWater();
  void SetOption_FsbRaftHighWater();
  void SetOption_FsbRaftRenfang();
  void SetOption_FsbRfGrade();
  void SetOption_RebarAngle();
  void SetOption_FsbPlateRebarAngle();
  void SetOption_FsbRoomRebarAngle();
  void SetOption_FsbRebarAngle();
  void SetOption_BotPierReversePunch();
  void SetOption_FsbPunchBotPier();

  int nDrawKind = 0;  ///< picture shown (101 base model, 102 mesh, 3xx reactions, 8xx reinforcement, ...)
  int bNode = 0;
  int bNodeNum = 0;
  int bGrid = 0;
  int bGridNum = 0;
  int bAxis = 0;  ///< axes in the storey plan under the result
  int bRoom = 0;
  int bRoomNum = 0;
  int bColumn = 0;
  int bColumnNum = 0;
  int bWall = 0;
  int bWallNum = 0;
  int bPunchMember = 0;
  int bCompressMember = 0;
  int bRaft = 0;
  int bRaftNum = 0;
  int bDais = 0;
  int bDaisNum = 0;
  int bDiliang = 0;
  int bDiliangNum = 0;
  int bLaliang = 0;
  int bLaliangNum = 0;
  int bTiaoji = 0;
  int bTiaojiNum = 0;
  int bDuji = 0;
  int bDujiNum = 0;
  int bRaftPile = 0;
  int bDaisPile = 0;
  int bPileNum = 0;
  int bFeaPoint = 0;
  int bFeaPoint3D = 0;
  int bFeaPointNum = 0;
  int bFeaBeam = 0;
  int bFeaBeamNum = 0;
  int bFeaPlate = 0;
  int bFeaSolid = 0;
  int bFeaPlateNum = 0;
  int bValueText = 0;  ///< plate thickness as text
  int bBottomElevText = 0;  ///< plate bottom elevation as text (m)
  int bValueHatch = 0;  ///< plates filled by value; the grade picture writes text only while 0
  int nSpare1 = 0;  ///< kept by the display dialog, drawn by nothing
  int bCloud = 0;
  int bIsoline = 0;
  int bIsolineValue = 0;
  int bWallAxisOnly = 0;  ///< walls as centre lines, left out of the storey plan
  int bMarkedPlates = 1;  ///< plates carrying the mark flag are drawn
  int bHiddenSolids = 0;  ///< solids with flag bit 0x100 are drawn; ignored by == and =
  int bDiliangByChain = 0;
  int nModel = 0;  ///< 0 basic model, 1 waterproof-slab model
  int nDaisFilter = 0;  ///< 0 all caps, 1 caps outside the FE model, 2 caps inside it
  int nDujiFilter = 0;  ///< the same for isolated footings
  int nSpare2 = 0;  ///< read by nothing
  int nRaftLabels = 0;  ///< label words: bit 0 the kind, each further bit one text
  int nDaisLabels = 0;
  int nDujiLabels = 0;
  int nDiliangLabels = 0;
  int nLaliangLabels = 0;
  int nTiaojiLabels = 0;
  int nPileLabels = 0;
  int nColumnLabels = 0;

 private:
  /// A step of a preset besides its settings.
  enum Step { kBeamStyle, kContourChoices, kEditionFilter };
  /// One setting of a preset, a field and its value; a step when the field is null.
  struct Setting {
    constexpr Setting(int CBasePrinter::*f, int v) : field(f), value(v) {}
    constexpr Setting(Step step) : value(step) {}  // NOLINT(google-explicit-constructor)
    int CBasePrinter::*field = nullptr;
    int value = 0;
  };
  /// A preset: its name, draw kind, the draw kind over the waterproof-slab model (0: none, nModel reset)
  /// and its settings in order.
  struct Preset {
    const char* name;
    int kind;
    int fsbKind;
    std::initializer_list<Setting> settings;
  };
  static const Preset kPresets[];
  /// Applies the preset of the name: the frame reset, its settings in order, the draw kind.
  void Apply(const char* name);
  void ResetFrame();
  void ApplyBeamStyle();
  void ApplyContourChoices();
  void ApplyEditionFilter();
};

