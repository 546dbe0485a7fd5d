// Draw state: copy and comparison rules, and every preset against its row of options.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "drawing/CZiziRedave.h"
#include "model/CBaseModel.h"
#include "drawing/CBasePrinter.h"
#include "shell/BearingPanels.h"

namespace {

// Compares the draw-state presets with a table of expected options, and checks the copy,
// comparison and label rules of CBasePrinter. kFields names the fields through member pointers, so
// loops can visit them and Find can look one up by the name used in a row. Expected builds the
// result for a row from a common frame plus the row's differences, without calling a preset.
// Presets also depend on the globals for drawer, model and contour switches, which the fixture
// provides and clears.
struct Field {
  const char* name;
  int CBasePrinter::*member;
};

// Every field in declared order (options 2 to 61).
const Field kFields[] = {
    {"nDrawKind", &CBasePrinter::nDrawKind},
    {"bNode", &CBasePrinter::bNode},
    {"bNodeNum", &CBasePrinter::bNodeNum},
    {"bGrid", &CBasePrinter::bGrid},
    {"bGridNum", &CBasePrinter::bGridNum},
    {"bAxis", &CBasePrinter::bAxis},
    {"bRoom", &CBasePrinter::bRoom},
    {"bRoomNum", &CBasePrinter::bRoomNum},
    {"bColumn", &CBasePrinter::bColumn},
    {"bColumnNum", &CBasePrinter::bColumnNum},
    {"bWall", &CBasePrinter::bWall},
    {"bWallNum", &CBasePrinter::bWallNum},
    {"bPunchMember", &CBasePrinter::bPunchMember},
    {"bCompressMember", &CBasePrinter::bCompressMember},
    {"bRaft", &CBasePrinter::bRaft},
    {"bRaftNum", &CBasePrinter::bRaftNum},
    {"bDais", &CBasePrinter::bDais},
    {"bDaisNum", &CBasePrinter::bDaisNum},
    {"bDiliang", &CBasePrinter::bDiliang},
    {"bDiliangNum", &CBasePrinter::bDiliangNum},
    {"bLaliang", &CBasePrinter::bLaliang},
    {"bLaliangNum", &CBasePrinter::bLaliangNum},
    {"bTiaoji", &CBasePrinter::bTiaoji},
    {"bTiaojiNum", &CBasePrinter::bTiaojiNum},
    {"bDuji", &CBasePrinter::bDuji},
    {"bDujiNum", &CBasePrinter::bDujiNum},
    {"bRaftPile", &CBasePrinter::bRaftPile},
    {"bDaisPile", &CBasePrinter::bDaisPile},
    {"bPileNum", &CBasePrinter::bPileNum},
    {"bFeaPoint", &CBasePrinter::bFeaPoint},
    {"bFeaPoint3D", &CBasePrinter::bFeaPoint3D},
    {"bFeaPointNum", &CBasePrinter::bFeaPointNum},
    {"bFeaBeam", &CBasePrinter::bFeaBeam},
    {"bFeaBeamNum", &CBasePrinter::bFeaBeamNum},
    {"bFeaPlate", &CBasePrinter::bFeaPlate},
    {"bFeaSolid", &CBasePrinter::bFeaSolid},
    {"bFeaPlateNum", &CBasePrinter::bFeaPlateNum},
    {"bValueText", &CBasePrinter::bValueText},
    {"bBottomElevText", &CBasePrinter::bBottomElevText},
    {"bValueHatch", &CBasePrinter::bValueHatch},
    {"nSpare1", &CBasePrinter::nSpare1},
    {"bCloud", &CBasePrinter::bCloud},
    {"bIsoline", &CBasePrinter::bIsoline},
    {"bIsolineValue", &CBasePrinter::bIsolineValue},
    {"bWallAxisOnly", &CBasePrinter::bWallAxisOnly},
    {"bMarkedPlates", &CBasePrinter::bMarkedPlates},
    {"bHiddenSolids", &CBasePrinter::bHiddenSolids},
    {"bDiliangByChain", &CBasePrinter::bDiliangByChain},
    {"nModel", &CBasePrinter::nModel},
    {"nDaisFilter", &CBasePrinter::nDaisFilter},
    {"nDujiFilter", &CBasePrinter::nDujiFilter},
    {"nSpare2", &CBasePrinter::nSpare2},
    {"nRaftLabels", &CBasePrinter::nRaftLabels},
    {"nDaisLabels", &CBasePrinter::nDaisLabels},
    {"nDujiLabels", &CBasePrinter::nDujiLabels},
    {"nDiliangLabels", &CBasePrinter::nDiliangLabels},
    {"nLaliangLabels", &CBasePrinter::nLaliangLabels},
    {"nTiaojiLabels", &CBasePrinter::nTiaojiLabels},
    {"nPileLabels", &CBasePrinter::nPileLabels},
    {"nColumnLabels", &CBasePrinter::nColumnLabels},
};

// Returns a pointer into s, good as long as s lives, or nullptr for a name that is not in kFields.
// The search is linear and matches the whole name.
int* Find(CBasePrinter& s, const std::string& name) {
  for (const Field& f : kFields)
    if (name == f.name) return &(s.*f.member);
  return nullptr;
}

// One preset with its expected outcome. A field that the row does not mention has the value of the
// frame built in Expected, so a row lists just what differs.
struct PresetRow {
  void (CBasePrinter::*preset)();
  // The value nDrawKind must have after the preset, except in a row marked "keeps" when the
  // waterproof-slab model is current.
  int kind;
  int slabKind;  // reinforcement rows: the waterproof-slab kind, else 0
  // Tokens separated by blanks. "name=value" sets one field; "beam", "contour", "edition" and
  // "keeps" stand for rules that depend on the Context. An empty string means the frame alone.
  const char* diffs;
};

// Draw kind and differences from the frame of each preset.
const PresetRow kPresets[] = {
    {&CBasePrinter::SetOption_BaseModel, 101, 0, "bRaftPile=1 bDaisPile=1 bPileNum=1"},
    {&CBasePrinter::SetOption_BaseFea, 102, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPoint=1 bFeaBeam=1 bFeaPlate=1 bWallAxisOnly=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_BaseFea_3D, 112, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPoint3D=1 bFeaBeam=1 bFeaSolid=1 bWallAxisOnly=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_PlateThick, 113, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPoint=1 bFeaBeam=1 bFeaPlate=1 bValueText=1 bWallAxisOnly=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SoilKc, 103, 0, "bDiliang=0 bFeaPoint=1 bFeaBeam=1 bFeaPlate=1"},
    {&CBasePrinter::SetOption_SoilKcCJ, 108, 0, "bDiliang=0 bFeaPoint=1 bFeaBeam=1 bFeaPlate=1"},
    {&CBasePrinter::SetOption_SoilKt, 104, 0, "bDiliang=0 bFeaPoint=1 bFeaBeam=1 bFeaPlate=1"},
    {&CBasePrinter::SetOption_PileK, 105, 0, "bLaliang=0 bTiaoji=0 bDuji=0 bRaftPile=1 bDaisPile=1"},
    {&CBasePrinter::SetOption_PileKCJ, 109, 0, "bLaliang=0 bTiaoji=0 bDuji=0 bRaftPile=1 bDaisPile=1"},
    {&CBasePrinter::SetOption_SlabGroup, 107, 0, "bFeaPlate=1"},
    {&CBasePrinter::SetOption_UpsideLoad, 201, 0, ""},
    {&CBasePrinter::SetOption_AdditionLoad, 202, 0, "bGrid=1"},
    {&CBasePrinter::SetOption_PlateDead, 208, 0, "bFeaPlate=1"},
    {&CBasePrinter::SetOption_PlateLive, 209, 0, "bFeaPlate=1"},
    {&CBasePrinter::SetOption_PlateLowWater, 210, 0, "bFeaPlate=1"},
    {&CBasePrinter::SetOption_PlateHighWater, 211, 0, "bFeaPlate=1"},
    {&CBasePrinter::SetOption_PlateRenfang, 212, 0, "bFeaPlate=1"},
    {&CBasePrinter::SetOption_RaftDead, 203, 0, ""},
    {&CBasePrinter::SetOption_RaftLive, 204, 0, ""},
    {&CBasePrinter::SetOption_RaftSoilKc, 110, 0, ""},
    {&CBasePrinter::SetOption_RaftSoilKcCJ, 111, 0, ""},
    {&CBasePrinter::SetOption_SoilGByElem, 224, 0, "bFeaPlate=1"},
    {&CBasePrinter::SetOption_SoilGByRaft, 223, 0, ""},
    {&CBasePrinter::SetOption_BaseGLoad, 227, 0, ""},
    {&CBasePrinter::SetOption_N_max, 228, 0, ""},
    {&CBasePrinter::SetOption_N_min, 229, 0, ""},
    {&CBasePrinter::SetOption_Mx_max, 230, 0, ""},
    {&CBasePrinter::SetOption_Mx_min, 231, 0, ""},
    {&CBasePrinter::SetOption_My_max, 232, 0, ""},
    {&CBasePrinter::SetOption_My_min, 233, 0, ""},
    {&CBasePrinter::SetOption_Floate, 234, 0, "bFeaBeam=1 bFeaPlate=1"},
    {&CBasePrinter::SetOption_Floate_kf, 235, 0, "bFeaBeam=1 bFeaPlate=1"},
    {&CBasePrinter::SetOption_SoilR, 301, 0, "beam bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1 bLaliang=0"},
    {&CBasePrinter::SetOption_PileR, 302, 0, "bLaliang=0 bRaftPile=1 bDaisPile=1 bIsoline=1"},
    {&CBasePrinter::SetOption_PileH, 303, 0, "bLaliang=0 bRaftPile=1 bDaisPile=1"},
    {&CBasePrinter::SetOption_SoilCap, 304, 0, "beam bFeaPlate=1 contour"},
    {&CBasePrinter::SetOption_SoilCapE, 305, 0, "beam bFeaPlate=1 contour"},
    {&CBasePrinter::SetOption_SoilCapMin, 306, 0, "beam bFeaPlate=1 contour"},
    {&CBasePrinter::SetOption_PileCapV, 307, 0, "bRaftPile=1 bDaisPile=1 contour"},
    {&CBasePrinter::SetOption_PileCapVE, 308, 0, "bRaftPile=1 bDaisPile=1 contour"},
    {&CBasePrinter::SetOption_PileCapH, 309, 0, "bRaftPile=1 bDaisPile=1 contour"},
    {&CBasePrinter::SetOption_PileCapT, 310, 0, "bRaftPile=1 bDaisPile=1 contour"},
    {&CBasePrinter::SetOption_PileInfo, 311, 0, "bRaftPile=1 bDaisPile=1 bPileNum=1"},
    {&CBasePrinter::SetOption_PileCapGD1, 312, 0, "bRaftPile=1 bDaisPile=1 contour"},
    {&CBasePrinter::SetOption_PileCapGD2, 313, 0, "bRaftPile=1 bDaisPile=1 contour"},
    {&CBasePrinter::SetOption_PileCapGD3, 314, 0, "bRaftPile=1 bDaisPile=1 contour"},
    {&CBasePrinter::SetOption_TargetMaxSoilR, 315, 0, "beam bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1 bLaliang=0"},
    {&CBasePrinter::SetOption_TargetMinSoilR, 316, 0, "beam bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1 bLaliang=0"},
    {&CBasePrinter::SetOption_TargetMaxPileR, 317, 0, "bLaliang=0 bRaftPile=1 bDaisPile=1 bIsoline=1"},
    {&CBasePrinter::SetOption_TargetMinPileR, 318, 0, "bLaliang=0 bRaftPile=1 bDaisPile=1 bIsoline=1"},
    {&CBasePrinter::SetOption_Moment, 401, 0, "beam"},
    {&CBasePrinter::SetOption_MomentBL, 402, 0, "beam"},
    {&CBasePrinter::SetOption_SlabMx, 403, 0, "bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SlabMy, 404, 0, "bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_Shear, 405, 0, "beam"},
    {&CBasePrinter::SetOption_ShearBL, 406, 0, "beam"},
    {&CBasePrinter::SetOption_SlabQx, 407, 0, "bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SlabQy, 408, 0, "bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SlabMxZBL, 409, 0, "bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SlabMxFBL, 410, 0, "bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SlabMyZBL, 411, 0, "bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SlabMyFBL, 412, 0, "bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SlabQxBL, 413, 0, "bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SlabQyBL, 414, 0, "bFeaPlate=1 bIsoline=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_SettleZud, 501, 0, "bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1"},
    {&CBasePrinter::SetOption_SlabDisp, 502, 0, "bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1"},
    {&CBasePrinter::SetOption_AvgSettle, 503, 0, "bRaftPile=1 bDaisPile=1"},
    {&CBasePrinter::SetOption_HuitanZud, 504, 0, "bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1"},
    {&CBasePrinter::SetOption_HuitanPlusZud, 505, 0, "bRaftPile=1 bDaisPile=1 bFeaPlate=1 bIsoline=1"},
    {&CBasePrinter::SetOption_AddtionSoilR, 506, 0, "bDiliang=0 bLaliang=0 bRaftPile=1 bDaisPile=1 bFeaBeam=1 bFeaPlate=1 bIsoline=1 bMarkedPlates=0"},
    {&CBasePrinter::SetOption_AdditionPileR, 507, 0, "bLaliang=0 bRaftPile=1 bDaisPile=1 bIsoline=1"},
    {&CBasePrinter::SetOption_ColumnPunch, 601, 0, "bPunchMember=1 bRaftPile=1 bDaisPile=1 bLaliang=0 bTiaoji=0 edition"},
    {&CBasePrinter::SetOption_ColumnPierPunch, 602, 0, "bPunchMember=1 bLaliang=0 bTiaoji=0 bRaftPile=1 bDaisPile=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_PilePunch, 604, 0, "bPunchMember=1 bRaftPile=1 bDaisPile=1 bPileNum=1 bLaliang=0 bTiaoji=0 bDuji=0 edition"},
    {&CBasePrinter::SetOption_NeitongPunch, 605, 0, "bGrid=1 bDais=0 bLaliang=0 bTiaoji=0 bDuji=0 bRaftPile=1"},
    {&CBasePrinter::SetOption_SlabPunchShear, 606, 0, "bDais=0 bLaliang=0 bTiaoji=0 bDuji=0"},
    {&CBasePrinter::SetOption_Compress, 607, 0, "bCompressMember=1 bLaliang=0 bTiaoji=0 bRaftPile=1 bDaisPile=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_OneMemberPunch, 608, 0, "bRaftPile=1 bDaisPile=1 bLaliang=0 bTiaoji=0 edition"},
    {&CBasePrinter::SetOption_RaftShear, 609, 0, "bPunchMember=1 bLaliang=0 bTiaoji=0 bRaftPile=1 bDaisPile=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_OneMemberCompress, 610, 0, "bCompressMember=1 bLaliang=0 bTiaoji=0 bRaftPile=1 bDaisPile=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_DJ_CT_TJ_Punch, 611, 0, "bRaft=0 bDiliang=0 bLaliang=0 bDaisPile=1"},
    {&CBasePrinter::SetOption_DJ_CT_TJ_Shear, 612, 0, "bRaft=0 bLaliang=0 bDaisPile=1"},
    {&CBasePrinter::SetOption_DJ_CT_TJ_Compress, 613, 0, "bRaft=0 bDiliang=0 bLaliang=0 bDaisPile=1"},
    {&CBasePrinter::SetOption_PileCenterCheck, 702, 0, "bAxis=0 bDiliang=0 bLaliang=0 bTiaoji=0 bDuji=0 bRaftPile=1 bDaisPile=1"},
    {&CBasePrinter::SetOption_DaisCenterCheck, 703, 0, "bAxis=0 bDiliang=0 bLaliang=0 bTiaoji=0 bDuji=0 bRaftPile=1 bDaisPile=1"},
    {&CBasePrinter::SetOption_PileCenterCalcu, 704, 0, "bAxis=0 bDiliang=0 bLaliang=0 bTiaoji=0 bDuji=0 bRaftPile=1 bDaisPile=1"},
    {&CBasePrinter::SetOption_LoadCenterCalcu, 705, 0, ""},
    {&CBasePrinter::SetOption_As, 802, 850, "keeps"},
    {&CBasePrinter::SetOption_Rs, 803, 851, "keeps"},
    {&CBasePrinter::SetOption_RoomAngle, 804, 852, "bRoom=1 bDais=0 bLaliang=0 bTiaoji=0 bDuji=0 keeps"},
    {&CBasePrinter::SetOption_PlateAngle, 805, 853, "bDais=0 bLaliang=0 bTiaoji=0 bDuji=0 bFeaPlate=1 keeps"},
    {&CBasePrinter::SetOption_RaftAngle, 806, 854, "bDais=0 bLaliang=0 bTiaoji=0 bDuji=0 keeps"},
    {&CBasePrinter::SetOption_FeaPlateAsux, 807, 855, "bAxis=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 bIsoline=1 keeps"},
    {&CBasePrinter::SetOption_FeaPlateAsdx, 808, 856, "bAxis=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 bIsoline=1 keeps"},
    {&CBasePrinter::SetOption_FeaPlateAsuy, 809, 857, "bAxis=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 bIsoline=1 keeps"},
    {&CBasePrinter::SetOption_FeaPlateAsdy, 810, 858, "bAxis=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 bIsoline=1 keeps"},
    {&CBasePrinter::SetOption_FeaPlateAsAll, 811, 859, "bAxis=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 bIsoline=1 keeps"},
    {&CBasePrinter::SetOption_FsbModel, 901, 0, "bRaftNum=1 bDiliangNum=1 bLaliang=0 bRaftPile=1 bDaisPile=1 bPileNum=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbMesh, 902, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPoint=1 bFeaBeam=1 bFeaPlate=1 bWallAxisOnly=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbDead, 903, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbLive, 904, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbFloate, 905, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbFloateKf, 906, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbRenfang, 907, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbMoment, 908, 0, "bLaliang=0 bTiaoji=0 nModel=1"},
    {&CBasePrinter::SetOption_FsbMomentBL, 909, 0, "bLaliang=0 bTiaoji=0 nModel=1"},
    {&CBasePrinter::SetOption_FsbSlabMx, 910, 0, "bFeaPoint=1 bFeaPlate=1 bIsoline=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbSlabMy, 911, 0, "bFeaPoint=1 bFeaPlate=1 bIsoline=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbShear, 912, 0, "bLaliang=0 bTiaoji=0 nModel=1"},
    {&CBasePrinter::SetOption_FsbShearBL, 913, 0, "bLaliang=0 bTiaoji=0 nModel=1"},
    {&CBasePrinter::SetOption_FsbSlabQx, 914, 0, "bFeaPlate=1 bIsoline=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbSlabQy, 915, 0, "bFeaPlate=1 bIsoline=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbDisp, 916, 0, "bFeaPlate=1 bIsoline=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbFeaPointR, 917, 0, "bAxis=0 bRaftPile=1 bDaisPile=1 bFeaPoint=1 bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbPileR, 918, 0, "bAxis=0 bRaftPile=1 bDaisPile=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbPileK, 919, 0, "bAxis=0 bRaftPile=1 bDaisPile=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbPileCapT, 920, 0, "bAxis=0 bRaftPile=1 bDaisPile=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbPunch, 921, 0, "bPunchMember=1 bLaliang=0 bTiaoji=0 bRaftPile=1 bDaisPile=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbPartAntiFloat, 923, 0, "bPunchMember=1 bLaliang=0 bTiaoji=0 bRaftPile=1 bDaisPile=1 nModel=1"},
    {&CBasePrinter::SetOption_ZivPoly, 1001, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPlate=1"},
    {&CBasePrinter::SetOption_RfGrade, 114, 0, "bDiliang=0 bLaliang=0 bTiaoji=0 bFeaPoint=1 bFeaBeam=1 bFeaPlate=1 bWallAxisOnly=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_FsbPlateDead, 218, 0, "bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbPlateLive, 219, 0, "bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbPlateLowWater, 220, 0, "bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbPlateHighWater, 221, 0, "bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbPlateRenfang, 222, 0, "bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbRaftDead, 213, 0, "nModel=1"},
    {&CBasePrinter::SetOption_FsbRaftLive, 214, 0, "nModel=1"},
    {&CBasePrinter::SetOption_FsbSoilGByElem, 226, 0, "bFeaPlate=1 nModel=1"},
    {&CBasePrinter::SetOption_FsbSoilGByRaft, 225, 0, "nModel=1"},
    {&CBasePrinter::SetOption_RaftLowWater, 205, 0, ""},
    {&CBasePrinter::SetOption_RaftHighWater, 206, 0, ""},
    {&CBasePrinter::SetOption_RaftRenfang, 207, 0, ""},
    {&CBasePrinter::SetOption_RaftRfGrade, 115, 0, ""},
    {&CBasePrinter::SetOption_FsbRaftLowWater, 215, 0, "nModel=1"},
    {&CBasePrinter::SetOption_FsbRaftHighWater, 216, 0, "nModel=1"},
    {&CBasePrinter::SetOption_FsbRaftRenfang, 217, 0, "nModel=1"},
    {&CBasePrinter::SetOption_FsbRfGrade, 116, 0, "nModel=1"},
    {&CBasePrinter::SetOption_RebarAngle, 117, 0, "bDais=0 bLaliang=0 bTiaoji=0 bDuji=0 bFeaPlate=1 bMarkedPlates=0"},
    {&CBasePrinter::SetOption_FsbPlateRebarAngle, 118, 0, "bDais=0 bLaliang=0 bTiaoji=0 bDuji=0 bFeaPlate=1 bMarkedPlates=0 nModel=1"},
    {&CBasePrinter::SetOption_FsbRoomRebarAngle, 120, 0, "bRoom=1 bDais=0 bLaliang=0 bTiaoji=0 bDuji=0 nModel=1"},
    {&CBasePrinter::SetOption_FsbRebarAngle, 122, 0, "bDais=0 bLaliang=0 bTiaoji=0 bDuji=0 nModel=1"},
    {&CBasePrinter::SetOption_BotPierReversePunch, 603, 0, "bPunchMember=1 bLaliang=0 bTiaoji=0 bRaftPile=1 bDaisPile=1 nDaisFilter=2 nDujiFilter=2"},
    {&CBasePrinter::SetOption_FsbPunchBotPier, 922, 0, "bPunchMember=1 bLaliang=0 bTiaoji=0 bRaftPile=1 bDaisPile=1 nModel=1"},
};

// What the row gives, worked out from the frame and the row's differences alone.
struct Context {
  // 0 draws whole beams, 1 their elements; decides the outcome of the "beam" token.
  int segments;  // drawer's beam style
  // Values of the three global contour switches, which the "contour" token copies into the state.
  int cloud, isoline, isolineValue;
  // The model's code type: 0 for the Chinese codes, 1 for Eurocode 2, 2 for ACI 318M-14. The
  // "edition" token looks at whether it is 0.
  int code;
  // nModel before the preset runs. Rows with "keeps" must preserve it and choose their draw kind
  // by it.
  int startModel;
};

// Works in three steps: fill the frame fields, apply the row's tokens, then settle nModel and the
// draw kind. The order matters, because the frame sets nModel to 0 and a "keeps" row has to bring
// the earlier value back afterwards.
CBasePrinter Expected(const PresetRow& row, const Context& c, const CBasePrinter& start) {
  CBasePrinter e = start;
  // Assignment between draw states leaves this field out, so it is carried over by name and does
  // not hang on the way e was made.
  e.bHiddenSolids = start.bHiddenSolids;
  // True from bNode to nDujiFilter, both included. This relies on kFields being in declared order:
  // moving an entry across one of these two would change which fields the frame covers.
  bool inRange = false;
  for (const Field& f : kFields) {
    const std::string n = f.name;
    if (n == "bNode") inRange = true;
    // bHiddenSolids lies inside the range but belongs to the user's choice, so the frame passes
    // over it.
    if (inRange && n != "bHiddenSolids") {
      // The ten fields that are 1 in the frame. The rest of the range becomes 0, including
      // nSpare1, nModel and the two filters.
      static const char* const kOn[] = {"bAxis", "bColumn", "bWall", "bRaft", "bDais",
                                        "bDiliang", "bLaliang", "bTiaoji", "bDuji", "bMarkedPlates"};
      int v = 0;
      for (const char* o : kOn)
        if (n == o) v = 1;
      e.*f.member = v;
    }
    // Cleared after the field has been handled, so nDujiFilter still gets its 0. The fields behind
    // it, nSpare2 and the label words, keep what start had.
    if (n == "nDujiFilter") inRange = false;
  }
  bool keeps = false;
  std::istringstream in(row.diffs);
  std::string tok;
  // Tokens are applied from left to right, so a later one overrides an earlier one. For
  // SetOption_SoilR with segments 1, "beam" gives bDiliang 0 and bFeaBeam 1, then the piles,
  // plates and isolines go to 1 and bLaliang to 0.
  while (in >> tok) {
    if (tok == "beam") {
      // The two fields exclude each other: whole beams show bDiliang, beam elements show bFeaBeam.
      e.bDiliang = c.segments == 0 ? 1 : 0;
      e.bFeaBeam = c.segments == 0 ? 0 : 1;
    } else if (tok == "contour") {
      // Overwrites the three frame zeros with the current switches, so a contour preset follows
      // what was last chosen there.
      e.bCloud = c.cloud;
      e.bIsoline = c.isoline;
      e.bIsolineValue = c.isolineValue;
    } else if (tok == "edition") {
      // Code type 0 sets both filters to 2; for the other codes the frame's 0 stands.
      if (c.code == 0) e.nDaisFilter = e.nDujiFilter = 2;
    } else if (tok == "keeps") {
      // Just noted here and acted on after the loop, so the place of this token in the row does
      // not matter.
      keeps = true;
    } else {
      const auto eq = tok.find('=');
      // A misspelt rule word ends up here as well: without '=' the whole token is looked up, is
      // not found, and fails the check below.
      int* p = Find(e, tok.substr(0, eq));
      EXPECT_NE(p, nullptr) << tok;
      // An unknown name has been reported already; skipping it lets the remaining tokens be
      // applied without writing through a null pointer.
      if (p != nullptr) *p = std::stoi(tok.substr(eq + 1));
    }
  }
  if (keeps) e.nModel = c.startModel;
  // For SetOption_As this gives 850 when the start model is 1 and 802 when it is 0. A row without
  // "keeps" takes its kind whatever the start model was.
  e.nDrawKind = keeps && c.startModel == 1 ? row.slabKind : row.kind;
  return e;
}

// Supplies the drawer and model that the presets reach through globals. Both are members, so a
// test starts with new ones.
class DrawStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pDrawer = &drawer_;
    g_pCurModel = &model_;
  }
  void TearDown() override {
    // The globals must not outlive the members they point to.
    g_pDrawer = nullptr;
    g_pCurModel = nullptr;
    // The contour switches are plain globals that one of the tests changes; zeroing them keeps its
    // last setting from reaching later tests.
    g_nCapCloud = g_nCapIsoline = g_nCapIsolineValue = 0;
  }
  CZiziRedave drawer_;
  CBaseModel model_;
};

TEST(DrawState, NewStateHasOnlyMarkedPlatesOn) {
  const CBasePrinter s;
  // Reads the defaults of a newly made state: one field is 1, the others 0.
  for (const Field& f : kFields) EXPECT_EQ(s.*f.member, std::strcmp(f.name, "bMarkedPlates") == 0 ? 1 : 0) << f.name;
  // Guards the loops over kFields: if an entry were dropped from the table, its field would
  // otherwise go unchecked without notice.
  EXPECT_EQ(std::size(kFields), 60u);
}

TEST(DrawState, HiddenSolidsTakesNoPartInCopyOrComparison) {
  CBasePrinter a, b;
  EXPECT_TRUE(a == b);
  b.bHiddenSolids = 1;
  EXPECT_TRUE(a == b);
  a = b;
  // b has 1 here, so the 0 shows that assignment left a's own value in place.
  EXPECT_EQ(a.bHiddenSolids, 0);
  // Every other field makes a difference and is copied.
  for (const Field& f : kFields) {
    if (std::strcmp(f.name, "bHiddenSolids") == 0) continue;
    CBasePrinter x, y;
    // 5 is neither of the default values 0 and 1, so the change shows in each field, bMarkedPlates
    // included.
    y.*f.member = 5;
    EXPECT_FALSE(x == y) << f.name;
    x = y;
    EXPECT_EQ(x.*f.member, 5) << f.name;
    EXPECT_TRUE(x == y) << f.name;
  }
  CBasePrinter& self = a;
  a.nDrawKind = 301;
  // Assigning a state to itself must not lose its contents.
  a = self;
  EXPECT_EQ(a.nDrawKind, 301);
}

TEST(DrawState, MemberLabelOnlyForTheDialogCombination) {
  CBasePrinter s;
  // The combination that gives the member label: plates on, with node and beam numbers but without
  // the nodes and beams themselves. The two loops below change one field at a time to show that
  // six fields take part.
  s.bFeaPlate = s.bFeaPointNum = s.bFeaBeamNum = 1;
  EXPECT_EQ(s.IsShowMemberLabel(), 1);
  // Fields that must be 0. These names are passed to Find and the result is written through
  // unchecked, so they have to match kFields exactly.
  const char* const breakers[] = {"bFeaPoint", "bFeaBeam", "bFeaPlateNum"};
  for (const char* b : breakers) {
    // A new copy on each round, so a failure points to the one field that was changed.
    CBasePrinter t = s;
    *Find(t, b) = 1;
    EXPECT_EQ(t.IsShowMemberLabel(), 0) << b;
  }
  // Fields that must be set; clearing one of them is enough to lose the label.
  const char* const needed[] = {"bFeaPlate", "bFeaPointNum", "bFeaBeamNum"};
  for (const char* n : needed) {
    CBasePrinter t = s;
    *Find(t, n) = 0;
    EXPECT_EQ(t.IsShowMemberLabel(), 0) << n;
  }
}

TEST_F(DrawStateTest, EveryPresetSetsItsRowInTwoSettings) {
  // Fails when a row is added or lost without this number being changed. With three contexts the
  // loops below make 144 × 3 = 432 preset calls.
  EXPECT_EQ(std::size(kPresets), 144u);
  // Values in the order of Context: segments, cloud, isoline, isolineValue, code, startModel. The
  // second setting is the one that starts in model 1 and so reaches the slabKind of the "keeps"
  // rows.
  const Context contexts[] = {
      {1, 0, 0, 0, 0, 0},  // defaults, Chinese codes
      {0, 1, 0, 1, 1, 1},  // whole beams, cloud and values, Eurocode 2, waterproof slab
      {0, 0, 1, 0, 2, 0},  // ACI 318M-14
  };
  for (const Context& c : contexts) {
    // Presets take no arguments; the context reaches them through the drawer, the contour globals
    // and the model.
    drawer_.nBeamDrawStyle = c.segments;
    g_nCapCloud = c.cloud;
    g_nCapIsoline = c.isoline;
    g_nCapIsolineValue = c.isolineValue;
    model_.m_nCodeType = c.code;
    for (const PresetRow& row : kPresets) {
      // Start from a state with every field set, labels and hidden solids chosen.
      CBasePrinter start;
      // 7 is a value that no row expects, so a field the preset forgot to write stands out against
      // the 0, 1 or 2 worked out for it.
      for (const Field& f : kFields) start.*f.member = 7;
      // Has to be a real model number instead of 7, because the "keeps" presets choose their draw
      // kind by it.
      start.nModel = c.startModel;
      // Two label words with values of their own, to show that a preset leaves the user's labels
      // as they are.
      start.nRaftLabels = 334;
      start.nColumnLabels = 30;
      start.bHiddenSolids = 1;
      // Copy construction, not assignment: the check further down that bHiddenSolids is still 1
      // counts on it being carried over here.
      CBasePrinter s = start;
      (s.*row.preset)();
      // Worked out from start and not from s, so the preset under test cannot influence its own
      // expectation.
      const CBasePrinter e = Expected(row, c, start);
      for (const Field& f : kFields)
        EXPECT_EQ(s.*f.member, e.*f.member) << "kind " << row.kind << " field " << f.name << " code " << c.code;
      EXPECT_EQ(s.nRaftLabels, 334);
      EXPECT_EQ(s.nColumnLabels, 30);
      // nSpare2 stands behind nDujiFilter, outside the range that presets reset, and so keeps the
      // 7. nSpare1 lies inside and becomes 0.
      EXPECT_EQ(s.nSpare2, 7);
      EXPECT_EQ(s.bHiddenSolids, 1);
      // The label needs bFeaPointNum and bFeaBeamNum, which are 0 in the frame and are not set by
      // a row.
      EXPECT_EQ(s.IsShowMemberLabel(), 0) << row.kind;
    }
  }
}

// Checks the main rules against literal numbers, so that a mistake shared by the presets and
// Expected would still be noticed. One state is passed through the presets in turn, which also
// shows that a preset does not depend on what the one before it left behind.
TEST_F(DrawStateTest, RulesByHand) {
  CBasePrinter s;
  // A new state has nModel 0, which selects the kind 802.
  s.SetOption_As();
  EXPECT_EQ(s.nDrawKind, 802);
  EXPECT_EQ(s.nModel, 0);
  // The same preset with the waterproof-slab model current has to give 850 and keep the model.
  s.nModel = 1;
  s.SetOption_As();
  EXPECT_EQ(s.nDrawKind, 850);
  EXPECT_EQ(s.nModel, 1);
  s.SetOption_FsbMesh();  // a waterproof-slab picture sets the model
  EXPECT_EQ(s.nModel, 1);
  s.SetOption_BaseModel();
  // An ordinary picture goes back to model 0 even straight after a waterproof-slab one.
  EXPECT_EQ(s.nModel, 0);

  drawer_.nBeamDrawStyle = 0;
  s.SetOption_Moment();
  // Style 0 is the whole beam, so the beam itself is drawn and its elements are not.
  EXPECT_EQ(s.bDiliang, 1);
  EXPECT_EQ(s.bFeaBeam, 0);
  drawer_.nBeamDrawStyle = 1;
  s.SetOption_Moment();
  EXPECT_EQ(s.bDiliang, 0);
  EXPECT_EQ(s.bFeaBeam, 1);
  // The drawer stays null for the rest of the test, so the punching presets below run without one
  // too.
  g_pDrawer = nullptr;  // no drawer: its default style (elements)
  s.SetOption_Moment();
  EXPECT_EQ(s.bFeaBeam, 1);

  // A code type and the filter value that the edition-dependent presets must give for it.
  struct Edition {
    int code;
    int filter;
  };
  // The order is useful: the presets at the end of the round for code 0 leave both filters at 2,
  // so the round for code 1 shows that they are brought back to 0.
  for (const Edition& ed : {Edition{0, 2}, Edition{1, 0}, Edition{2, 0}}) {
    model_.m_nCodeType = ed.code;
    for (auto preset : {&CBasePrinter::SetOption_ColumnPunch, &CBasePrinter::SetOption_PilePunch,
                        &CBasePrinter::SetOption_OneMemberPunch}) {
      (s.*preset)();
      EXPECT_EQ(s.nDaisFilter, ed.filter) << ed.code;
      EXPECT_EQ(s.nDujiFilter, ed.filter) << ed.code;
    }
    // These presets filter with 2 under each of the three code types, unlike the three above.
    for (auto preset : {&CBasePrinter::SetOption_ColumnPierPunch, &CBasePrinter::SetOption_BotPierReversePunch,
                        &CBasePrinter::SetOption_Compress, &CBasePrinter::SetOption_RaftShear,
                        &CBasePrinter::SetOption_OneMemberCompress}) {
      (s.*preset)();
      EXPECT_EQ(s.nDaisFilter, 2) << ed.code;
    }
  }
}

TEST_F(DrawStateTest, OnlyThreePresetsLeaveMarkedPlatesOut) {
  int out = 0;
  for (const PresetRow& row : kPresets) {
    // A new state starts with bMarkedPlates 1, and the frame sets it to 1 as well, so a 0
    // afterwards comes from the preset's own difference.
    CBasePrinter s;
    (s.*row.preset)();
    if (s.bMarkedPlates == 0) {
      ++out;
      // Names the kinds that may do so; the count after the loop then makes sure that none of the
      // three is missing.
      EXPECT_TRUE(row.kind == 506 || row.kind == 117 || row.kind == 118) << row.kind;
    }
  }
  EXPECT_EQ(out, 3);
}

}  // namespace
