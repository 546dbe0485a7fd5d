/*
 * Holds the display settings of a result view and switches them as a whole from one named preset
 * to another. Every SetOption method hands its name to Apply, which finds the row in kPresets,
 * resets the settings to a common frame, lays the row's changes over it and sets the draw kind. A
 * row therefore lists only what differs from the frame, and nothing that the frame covers leaks
 * from one view into the next, apart from nModel in the rows that have a second draw kind. Copying
 * and comparing go through the settings field by field.
 */
#include "drawing/CBasePrinter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>


CBasePrinter::~CBasePrinter() = default;

// Copies member by member, so a new setting has to be added here by hand, and in operator== as
// well, or copies will silently lose it or comparisons overlook it.
CBasePrinter& CBasePrinter::operator=(const CBasePrinter& other) {
  if (this == &other) return *this;
  nDrawKind = other.nDrawKind;
  bNode = other.bNode;
  bNodeNum = other.bNodeNum;
  bGrid = other.bGrid;
  bGridNum = other.bGridNum;
  bAxis = other.bAxis;
  bRoom = other.bRoom;
  bRoomNum = other.bRoomNum;
  bColumn = other.bColumn;
  bColumnNum = other.bColumnNum;
  bWall = other.bWall;
  bWallNum = other.bWallNum;
  bPunchMember = other.bPunchMember;
  bCompressMember = other.bCompressMember;
  bRaft = other.bRaft;
  bRaftNum = other.bRaftNum;
  bDais = other.bDais;
  bDaisNum = other.bDaisNum;
  bDiliang = other.bDiliang;
  bDiliangNum = other.bDiliangNum;
  bLaliang = other.bLaliang;
  bLaliangNum = other.bLaliangNum;
  bTiaoji = other.bTiaoji;
  bTiaojiNum = other.bTiaojiNum;
  bDuji = other.bDuji;
  bDujiNum = other.bDujiNum;
  bRaftPile = other.bRaftPile;
  bDaisPile = other.bDaisPile;
  bPileNum = other.bPileNum;
  bFeaPoint = other.bFeaPoint;
  bFeaPoint3D = other.bFeaPoint3D;
  bFeaPointNum = other.bFeaPointNum;
  bFeaBeam = other.bFeaBeam;
  bFeaBeamNum = other.bFeaBeamNum;
  bFeaPlate = other.bFeaPlate;
  bFeaSolid = other.bFeaSolid;
  bFeaPlateNum = other.bFeaPlateNum;
  bValueText = other.bValueText;
  bBottomElevText = other.bBottomElevText;
  bValueHatch = other.bValueHatch;
  // The spare values are copied and compared like the others, so two objects that differ only in a
  // spare value are unequal.
  nSpare1 = other.nSpare1;
  bCloud = other.bCloud;
  bIsoline = other.bIsoline;
  bIsolineValue = other.bIsolineValue;
  bWallAxisOnly = other.bWallAxisOnly;
  bMarkedPlates = other.bMarkedPlates;
  bDiliangByChain = other.bDiliangByChain;
  nModel = other.nModel;
  nDaisFilter = other.nDaisFilter;
  nDujiFilter = other.nDujiFilter;
  nSpare2 = other.nSpare2;
  // The label settings from here on travel with a copy, yet ResetFrame leaves them alone, so they
  // outlast a change of preset.
  nRaftLabels = other.nRaftLabels;
  nDaisLabels = other.nDaisLabels;
  nDujiLabels = other.nDujiLabels;
  nDiliangLabels = other.nDiliangLabels;
  nLaliangLabels = other.nLaliangLabels;
  nTiaojiLabels = other.nTiaojiLabels;
  nPileLabels = other.nPileLabels;
  nColumnLabels = other.nColumnLabels;
  return *this;
}

// Gives 1 only when all listed settings match, else 0. The conditional operator binds more loosely
// than &&, so it applies to the whole chain and not just to the last comparison. The draw kind
// takes part, so two presets with the same switches, such as RaftDead (203) and RaftLive (204),
// still compare as different.
int CBasePrinter::operator==(const CBasePrinter& other) const {
  return nDrawKind == other.nDrawKind &&
         bNode == other.bNode &&
         bNodeNum == other.bNodeNum &&
         bGrid == other.bGrid &&
         bGridNum == other.bGridNum &&
         bAxis == other.bAxis &&
         bRoom == other.bRoom &&
         bRoomNum == other.bRoomNum &&
         bColumn == other.bColumn &&
         bColumnNum == other.bColumnNum &&
         bWall == other.bWall &&
         bWallNum == other.bWallNum &&
         bPunchMember == other.bPunchMember &&
         bCompressMember == other.bCompressMember &&
         bRaft == other.bRaft &&
         bRaftNum == other.bRaftNum &&
         bDais == other.bDais &&
         bDaisNum == other.bDaisNum &&
         bDiliang == other.bDiliang &&
         bDiliangNum == other.bDiliangNum &&
         bLaliang == other.bLaliang &&
         bLaliangNum == other.bLaliangNum &&
         bTiaoji == other.bTiaoji &&
         bTiaojiNum == other.bTiaojiNum &&
         bDuji == other.bDuji &&
         bDujiNum == other.bDujiNum &&
         bRaftPile == other.bRaftPile &&
         bDaisPile == other.bDaisPile &&
         bPileNum == other.bPileNum &&
         bFeaPoint == other.bFeaPoint &&
         bFeaPoint3D == other.bFeaPoint3D &&
         bFeaPointNum == other.bFeaPointNum &&
         bFeaBeam == other.bFeaBeam &&
         bFeaBeamNum == other.bFeaBeamNum &&
         bFeaPlate == other.bFeaPlate &&
         bFeaSolid == other.bFeaSolid &&
         bFeaPlateNum == other.bFeaPlateNum &&
         bValueText == other.bValueText &&
         bBottomElevText == other.bBottomElevText &&
         bValueHatch == other.bValueHatch &&
         nSpare1 == other.nSpare1 &&
         bCloud == other.bCloud &&
         bIsoline == other.bIsoline &&
         bIsolineValue == other.bIsolineValue &&
         bWallAxisOnly == other.bWallAxisOnly &&
         bMarkedPlates == other.bMarkedPlates &&
         bDiliangByChain == other.bDiliangByChain &&
         nModel == other.nModel &&
         nDaisFilter == other.nDaisFilter &&
         nDujiFilter == other.nDujiFilter &&
         nSpare2 == other.nSpare2 &&
         nRaftLabels == other.nRaftLabels &&
         nDaisLabels == other.nDaisLabels &&
         nDujiLabels == other.nDujiLabels &&
         nDiliangLabels == other.nDiliangLabels &&
         nLaliangLabels == other.nLaliangLabels &&
         nTiaojiLabels == other.nTiaojiLabels &&
         nPileLabels == other.nPileLabels &&
         nColumnLabels == other.nColumnLabels ? 1 : 0;
}

// Gives 1 for exactly one combination: plates shown without their numbers, points and beams hidden
// with their number flags set. The frame clears bFeaPlate, so the answer right after ResetFrame is
// 0. A row that only adds bFeaPlate, such as SlabGroup, also gives 0, because both number flags
// are still clear.
int CBasePrinter::IsShowMemberLabel() const {
  return bFeaPoint == 0 && bFeaBeam == 0 && bFeaPlate != 0 && bFeaPointNum != 0 && bFeaBeamNum != 0 &&
                 bFeaPlateNum == 0
             ? 1
             : 0;
}

// Sets the frame that the preset rows build on. Ten switches come up as 1: the axes, columns,
// walls, bRaft, bDais, bDiliang, bLaliang, bTiaoji, bDuji and bMarkedPlates; the other values set
// here become 0. Changing a default here changes every preset whose row does not name that
// setting. The draw kind, nSpare2 and the label settings are not touched.
void CBasePrinter::ResetFrame() {
  bNode = 0;
  bNodeNum = 0;
  bGrid = 0;
  bGridNum = 0;
  bAxis = 1;
  bRoom = 0;
  bRoomNum = 0;
  bColumn = 1;
  bColumnNum = 0;
  bWall = 1;
  bWallNum = 0;
  bPunchMember = 0;
  bCompressMember = 0;
  bRaft = 1;
  bRaftNum = 0;
  bDais = 1;
  bDaisNum = 0;
  bDiliang = 1;
  bDiliangNum = 0;
  bLaliang = 1;
  bLaliangNum = 0;
  bTiaoji = 1;
  bTiaojiNum = 0;
  bDuji = 1;
  bDujiNum = 0;
  bRaftPile = 0;
  bDaisPile = 0;
  bPileNum = 0;
  bFeaPoint = 0;
  bFeaPoint3D = 0;
  bFeaPointNum = 0;
  bFeaBeam = 0;
  bFeaBeamNum = 0;
  bFeaPlate = 0;
  bFeaSolid = 0;
  bFeaPlateNum = 0;
  bValueText = 0;
  bBottomElevText = 0;
  bValueHatch = 0;
  nSpare1 = 0;
  bCloud = 0;
  bIsoline = 0;
  bIsolineValue = 0;
  bWallAxisOnly = 0;
  // Starts at 1, unlike the flags around it, so a preset that does not want it must clear it, as
  // AddtionSoilR and RebarAngle do.
  bMarkedPlates = 1;
  bDiliangByChain = 0;
  // Goes back to the basic model; Apply has to save the old value before it calls this method.
  nModel = 0;
  nDaisFilter = 0;
  nDujiFilter = 0;
}

namespace {
using P = CBasePrinter;
}  // namespace

// The presets' rows: name, draw kind, the draw kind when the waterproof-slab model is shown (0: the preset
// shows the basic model, nModel as the frame resets it), then the settings in order after the frame is reset.
const CBasePrinter::Preset CBasePrinter::kPresets[] = {
    {"BaseModel", 101, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bPileNum, 1}}},
    {"BaseFea", 102, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPoint, 1},
        {&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}, {&P::bWallAxisOnly, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"BaseFea_3D", 112, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPoint3D, 1},
        {&P::bFeaBeam, 1}, {&P::bFeaSolid, 1}, {&P::bWallAxisOnly, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"PlateThick", 113, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPoint, 1},
        {&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}, {&P::bValueText, 1}, {&P::bWallAxisOnly, 1}, {&P::nDaisFilter, 2},
        {&P::nDujiFilter, 2}}},
    {"SoilKc", 103, 0, {{&P::bDiliang, 0}, {&P::bFeaPoint, 1}, {&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}}},
    {"SoilKcCJ", 108, 0, {{&P::bDiliang, 0}, {&P::bFeaPoint, 1}, {&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}}},
    {"SoilKt", 104, 0, {{&P::bDiliang, 0}, {&P::bFeaPoint, 1}, {&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}}},
    {"PileK", 105, 0, {{&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}}},
    {"PileKCJ", 109, 0, {{&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}}},
    {"SlabGroup", 107, 0, {{&P::bFeaPlate, 1}}},
    {"UpsideLoad", 201, 0, {}},
    {"AdditionLoad", 202, 0, {{&P::bGrid, 1}}},
    {"PlateDead", 208, 0, {{&P::bFeaPlate, 1}}},
    {"PlateLive", 209, 0, {{&P::bFeaPlate, 1}}},
    {"PlateLowWater", 210, 0, {{&P::bFeaPlate, 1}}},
    {"PlateHighWater", 211, 0, {{&P::bFeaPlate, 1}}},
    {"PlateRenfang", 212, 0, {{&P::bFeaPlate, 1}}},
    {"RaftDead", 203, 0, {}},
    {"RaftLive", 204, 0, {}},
    {"RaftSoilKc", 110, 0, {}},
    {"RaftSoilKcCJ", 111, 0, {}},
    {"SoilGByElem", 224, 0, {{&P::bFeaPlate, 1}}},
    {"SoilGByRaft", 223, 0, {}},
    {"BaseGLoad", 227, 0, {}},
    {"N_max", 228, 0, {}},
    {"N_min", 229, 0, {}},
    {"Mx_max", 230, 0, {}},
    {"Mx_min", 231, 0, {}},
    {"My_max", 232, 0, {}},
    {"My_min", 233, 0, {}},
    {"Floate", 234, 0, {{&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}}},
    {"Floate_kf", 235, 0, {{&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}}},
    {"SoilR", 301, 0, {kBeamStyle, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1},
        {&P::bLaliang, 0}}},
    {"PileR", 302, 0, {{&P::bLaliang, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bIsoline, 1}}},
    {"PileH", 303, 0, {{&P::bLaliang, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}}},
    {"SoilCap", 304, 0, {kBeamStyle, {&P::bFeaPlate, 1}, kContourChoices}},
    {"SoilCapE", 305, 0, {kBeamStyle, {&P::bFeaPlate, 1}, kContourChoices}},
    {"SoilCapMin", 306, 0, {kBeamStyle, {&P::bFeaPlate, 1}, kContourChoices}},
    {"PileCapV", 307, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, kContourChoices}},
    {"PileCapVE", 308, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, kContourChoices}},
    {"PileCapH", 309, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, kContourChoices}},
    {"PileCapT", 310, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, kContourChoices}},
    {"PileInfo", 311, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bPileNum, 1}}},
    {"PileCapGD1", 312, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, kContourChoices}},
    {"PileCapGD2", 313, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, kContourChoices}},
    {"PileCapGD3", 314, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, kContourChoices}},
    {"TargetMaxSoilR", 315, 0, {kBeamStyle, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1},
        {&P::bIsoline, 1}, {&P::bLaliang, 0}}},
    {"TargetMinSoilR", 316, 0, {kBeamStyle, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1},
        {&P::bIsoline, 1}, {&P::bLaliang, 0}}},
    {"TargetMaxPileR", 317, 0, {{&P::bLaliang, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bIsoline, 1}}},
    {"TargetMinPileR", 318, 0, {{&P::bLaliang, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bIsoline, 1}}},
    {"Moment", 401, 0, {kBeamStyle}},
    {"MomentBL", 402, 0, {kBeamStyle}},
    {"SlabMx", 403, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1},
        {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"SlabMy", 404, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1},
        {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"Shear", 405, 0, {kBeamStyle}},
    {"ShearBL", 406, 0, {kBeamStyle}},
    {"SlabQx", 407, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1},
        {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"SlabQy", 408, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1},
        {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"SlabMxZBL", 409, 0, {{&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"SlabMxFBL", 410, 0, {{&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"SlabMyZBL", 411, 0, {{&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"SlabMyFBL", 412, 0, {{&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"SlabQxBL", 413, 0, {{&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"SlabQyBL", 414, 0, {{&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"SettleZud", 501, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1}}},
    {"SlabDisp", 502, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1}}},
    {"AvgSettle", 503, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}}},
    {"HuitanZud", 504, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1}}},
    {"HuitanPlusZud", 505, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1}}},
    {"AddtionSoilR", 506, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1},
        {&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::bMarkedPlates, 0}}},
    {"AdditionPileR", 507, 0, {{&P::bLaliang, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bIsoline, 1}}},
    {"ColumnPunch", 601, 0, {{&P::bPunchMember, 1}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bLaliang, 0},
        {&P::bTiaoji, 0}, kEditionFilter}},
    {"ColumnPierPunch", 602, 0, {{&P::bPunchMember, 1}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bRaftPile, 1},
        {&P::bDaisPile, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"PilePunch", 604, 0, {{&P::bPunchMember, 1}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bPileNum, 1},
        {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0}, kEditionFilter}},
    {"NeitongPunch", 605, 0, {{&P::bGrid, 1}, {&P::bDais, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0},
        {&P::bRaftPile, 1}}},
    {"SlabPunchShear", 606, 0, {{&P::bDais, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0}}},
    {"Compress", 607, 0, {{&P::bCompressMember, 1}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bRaftPile, 1},
        {&P::bDaisPile, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"OneMemberPunch", 608, 0, {{&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bLaliang, 0}, {&P::bTiaoji, 0},
        kEditionFilter}},
    {"RaftShear", 609, 0, {{&P::bPunchMember, 1}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bRaftPile, 1},
        {&P::bDaisPile, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"OneMemberCompress", 610, 0, {{&P::bCompressMember, 1}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bRaftPile, 1},
        {&P::bDaisPile, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"DJ_CT_TJ_Punch", 611, 0, {{&P::bRaft, 0}, {&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bDaisPile, 1}}},
    {"DJ_CT_TJ_Shear", 612, 0, {{&P::bRaft, 0}, {&P::bLaliang, 0}, {&P::bDaisPile, 1}}},
    {"DJ_CT_TJ_Compress", 613, 0, {{&P::bRaft, 0}, {&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bDaisPile, 1}}},
    {"PileCenterCheck", 702, 0, {{&P::bAxis, 0}, {&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0},
        {&P::bDuji, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}}},
    {"DaisCenterCheck", 703, 0, {{&P::bAxis, 0}, {&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0},
        {&P::bDuji, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}}},
    {"PileCenterCalcu", 704, 0, {{&P::bAxis, 0}, {&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0},
        {&P::bDuji, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}}},
    {"LoadCenterCalcu", 705, 0, {}},
    {"As", 802, 850, {}},
    {"Rs", 803, 851, {}},
    {"RoomAngle", 804, 852, {{&P::bRoom, 1}, {&P::bDais, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0}}},
    {"PlateAngle", 805, 853, {{&P::bDais, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0}, {&P::bFeaPlate, 1}}},
    {"RaftAngle", 806, 854, {{&P::bDais, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0}}},
    {"FeaPlateAsux", 807, 855, {{&P::bAxis, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1},
        {&P::bIsoline, 1}}},
    {"FeaPlateAsdx", 808, 856, {{&P::bAxis, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1},
        {&P::bIsoline, 1}}},
    {"FeaPlateAsuy", 809, 857, {{&P::bAxis, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1},
        {&P::bIsoline, 1}}},
    {"FeaPlateAsdy", 810, 858, {{&P::bAxis, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1},
        {&P::bIsoline, 1}}},
    {"FeaPlateAsAll", 811, 859, {{&P::bAxis, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1},
        {&P::bIsoline, 1}}},
    {"FsbModel", 901, 0, {{&P::bRaftNum, 1}, {&P::bDiliangNum, 1}, {&P::bLaliang, 0}, {&P::bRaftPile, 1},
        {&P::bDaisPile, 1}, {&P::bPileNum, 1}, {&P::nModel, 1}}},
    {"FsbMesh", 902, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPoint, 1},
        {&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}, {&P::bWallAxisOnly, 1}, {&P::nModel, 1}}},
    {"FsbDead", 903, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1}, {&P::nModel, 1}}},
    {"FsbLive", 904, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1}, {&P::nModel, 1}}},
    {"FsbFloate", 905, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1},
        {&P::nModel, 1}}},
    {"FsbFloateKf", 906, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1},
        {&P::nModel, 1}}},
    {"FsbRenfang", 907, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1},
        {&P::nModel, 1}}},
    {"FsbMoment", 908, 0, {{&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::nModel, 1}}},
    {"FsbMomentBL", 909, 0, {{&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::nModel, 1}}},
    {"FsbSlabMx", 910, 0, {{&P::bFeaPoint, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nModel, 1}}},
    {"FsbSlabMy", 911, 0, {{&P::bFeaPoint, 1}, {&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nModel, 1}}},
    {"FsbShear", 912, 0, {{&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::nModel, 1}}},
    {"FsbShearBL", 913, 0, {{&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::nModel, 1}}},
    {"FsbSlabQx", 914, 0, {{&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nModel, 1}}},
    {"FsbSlabQy", 915, 0, {{&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nModel, 1}}},
    {"FsbDisp", 916, 0, {{&P::bFeaPlate, 1}, {&P::bIsoline, 1}, {&P::nModel, 1}}},
    {"FsbFeaPointR", 917, 0, {{&P::bAxis, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::bFeaPoint, 1},
        {&P::bFeaPlate, 1}, {&P::nModel, 1}}},
    {"FsbPileR", 918, 0, {{&P::bAxis, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::nModel, 1}}},
    {"FsbPileK", 919, 0, {{&P::bAxis, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::nModel, 1}}},
    {"FsbPileCapT", 920, 0, {{&P::bAxis, 0}, {&P::bRaftPile, 1}, {&P::bDaisPile, 1}, {&P::nModel, 1}}},
    {"FsbPunch", 921, 0, {{&P::bPunchMember, 1}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bRaftPile, 1},
        {&P::bDaisPile, 1}, {&P::nModel, 1}}},
    {"FsbPartAntiFloat", 923, 0, {{&P::bPunchMember, 1}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bRaftPile, 1},
        {&P::bDaisPile, 1}, {&P::nModel, 1}}},
    {"ZivPoly", 1001, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPlate, 1}}},
    {"RfGrade", 114, 0, {{&P::bDiliang, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bFeaPoint, 1},
        {&P::bFeaBeam, 1}, {&P::bFeaPlate, 1}, {&P::bWallAxisOnly, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"FsbPlateDead", 218, 0, {{&P::bFeaPlate, 1}, {&P::nModel, 1}}},
    {"FsbPlateLive", 219, 0, {{&P::bFeaPlate, 1}, {&P::nModel, 1}}},
    {"FsbPlateLowWater", 220, 0, {{&P::bFeaPlate, 1}, {&P::nModel, 1}}},
    {"FsbPlateHighWater", 221, 0, {{&P::bFeaPlate, 1}, {&P::nModel, 1}}},
    {"FsbPlateRenfang", 222, 0, {{&P::bFeaPlate, 1}, {&P::nModel, 1}}},
    {"FsbRaftDead", 213, 0, {{&P::nModel, 1}}},
    {"FsbRaftLive", 214, 0, {{&P::nModel, 1}}},
    {"FsbSoilGByElem", 226, 0, {{&P::bFeaPlate, 1}, {&P::nModel, 1}}},
    {"FsbSoilGByRaft", 225, 0, {{&P::nModel, 1}}},
    {"RaftLowWater", 205, 0, {}},
    {"RaftHighWater", 206, 0, {}},
    {"RaftRenfang", 207, 0, {}},
    {"RaftRfGrade", 115, 0, {}},
    {"FsbRaftLowWater", 215, 0, {{&P::nModel, 1}}},
    {"FsbRaftHighWater", 216, 0, {{&P::nModel, 1}}},
    {"FsbRaftRenfang", 217, 0, {{&P::nModel, 1}}},
    {"FsbRfGrade", 116, 0, {{&P::nModel, 1}}},
    {"RebarAngle", 117, 0, {{&P::bDais, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0}, {&P::bFeaPlate, 1},
        {&P::bMarkedPlates, 0}}},
    {"FsbPlateRebarAngle", 118, 0, {{&P::bDais, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0},
        {&P::bFeaPlate, 1}, {&P::bMarkedPlates, 0}, {&P::nModel, 1}}},
    {"FsbRoomRebarAngle", 120, 0, {{&P::bRoom, 1}, {&P::bDais, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0},
        {&P::bDuji, 0}, {&P::nModel, 1}}},
    {"FsbRebarAngle", 122, 0, {{&P::bDais, 0}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bDuji, 0}, {&P::nModel, 1}}},
    {"BotPierReversePunch", 603, 0, {{&P::bPunchMember, 1}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bRaftPile, 1},
        {&P::bDaisPile, 1}, {&P::nDaisFilter, 2}, {&P::nDujiFilter, 2}}},
    {"FsbPunchBotPier", 922, 0, {{&P::bPunchMember, 1}, {&P::bLaliang, 0}, {&P::bTiaoji, 0}, {&P::bRaftPile, 1},
        {&P::bDaisPile, 1}, {&P::nModel, 1}}},
};

// Looks the row up by exact name, the first match winning, and rebuilds the settings from it. The
// result depends on the row and, for rows with a second draw kind, on nModel at the time of the
// call. The label settings keep their values.
void CBasePrinter::Apply(const char* name) {
  const auto found = std::find_if(std::begin(kPresets), std::end(kPresets),
                                  [name](const Preset& p) { return std::strcmp(p.name, name) == 0; });
  // The names are plain strings that the compiler cannot check, so a misspelt one ends the program
  // here at the first call.
  if (found == std::end(kPresets)) std::abort();  // a preset method without its row
  const Preset& p = *found;
  // Read before ResetFrame sets nModel to 0; afterwards the choice of draw kind below could no
  // longer tell which model was shown.
  const int model = nModel;
  ResetFrame();
  // Entries take effect in the order of the row, so a later one overrides an earlier one. SoilR
  // relies on this: it runs the beam style first and clears bLaliang last.
  for (const Setting& s : p.settings) {
    // An entry with a member pointer is a plain assignment. One without a pointer is a step, and
    // its value says which helper to run. The last branch takes any value that is not one of the
    // two named ones, so a further kind of step needs its own branch ahead of it.
    if (s.field != nullptr)
      this->*s.field = s.value;
    else if (s.value == kBeamStyle)
      ApplyBeamStyle();
    else if (s.value == kContourChoices)
      ApplyContourChoices();
    else
      ApplyEditionFilter();
  }
  // Rows with a second draw kind serve both models, so the model shown before the call is put
  // back. This comes after the loop and would override an nModel entry in such a row; none of them
  // has one.
  if (p.fsbKind != 0) nModel = model;
  // With nModel 1 on entry, As gives 850; with any other value it gives 802. Rows whose second
  // kind is 0 use their first kind whatever the model was.
  nDrawKind = p.fsbKind != 0 && model == 1 ? p.fsbKind : p.kind;
}

// The string in each of these methods must equal a name in kPresets letter for letter, odd
// spellings such as Addtion included, so renaming a preset means changing both places. This one
// shows the frame plus both pile groups and their numbers, and leaves nModel at 0.
void CBasePrinter::SetOption_BaseModel() { Apply("BaseModel"); }
// Hides the three beam and strip switches bDiliang, bLaliang and bTiaoji in favour of the element
// points, beams and plates. The two filters it sets to 2 return to 0 with the next preset unless
// that row sets them too.
void CBasePrinter::SetOption_BaseFea() { Apply("BaseFea"); }
// Differs from BaseFea in using bFeaPoint3D and bFeaSolid in place of bFeaPoint and bFeaPlate; the
// flat flags stay 0 from the frame.
void CBasePrinter::SetOption_BaseFea_3D() { Apply("BaseFea_3D"); }
// BaseFea's settings plus bValueText, which no other row sets directly.
void CBasePrinter::SetOption_PlateThick() { Apply("PlateThick"); }
// SoilKc, SoilKcCJ and SoilKt have identical settings and differ only in draw kind: 103, 108 and
// 104.
void CBasePrinter::SetOption_SoilKc() { Apply("SoilKc"); }
void CBasePrinter::SetOption_SoilKcCJ() { Apply("SoilKcCJ"); }
void CBasePrinter::SetOption_SoilKt() { Apply("SoilKt"); }
// PileK and PileKCJ show both pile groups without numbers, as bPileNum stays 0, and differ only in
// draw kind, 105 against 109.
void CBasePrinter::SetOption_PileK() { Apply("PileK"); }
void CBasePrinter::SetOption_PileKCJ() { Apply("PileKCJ"); }
void CBasePrinter::SetOption_SlabGroup() { Apply("SlabGroup"); }
// The row is empty, so the view is the bare frame and only the draw kind 201 marks it.
void CBasePrinter::SetOption_UpsideLoad() { Apply("UpsideLoad"); }
// Switches the grid on but not its numbers, since bGridNum stays 0 from the frame.
void CBasePrinter::SetOption_AdditionLoad() { Apply("AdditionLoad"); }
// The five plate load presets from here to PlateRenfang add only bFeaPlate and take the draw kinds
// 208 to 212 in order.
void CBasePrinter::SetOption_PlateDead() { Apply("PlateDead"); }
void CBasePrinter::SetOption_PlateLive() { Apply("PlateLive"); }
void CBasePrinter::SetOption_PlateLowWater() { Apply("PlateLowWater"); }
void CBasePrinter::SetOption_PlateHighWater() { Apply("PlateHighWater"); }
void CBasePrinter::SetOption_PlateRenfang() { Apply("PlateRenfang"); }
// The raft load presets have empty rows; their values are told apart by draw kind alone, while the
// per-plate ones above also turn the plates on.
void CBasePrinter::SetOption_RaftDead() { Apply("RaftDead"); }
void CBasePrinter::SetOption_RaftLive() { Apply("RaftLive"); }
void CBasePrinter::SetOption_RaftSoilKc() { Apply("RaftSoilKc"); }
void CBasePrinter::SetOption_RaftSoilKcCJ() { Apply("RaftSoilKcCJ"); }
// By element needs the plates shown (224); the by-raft preset that follows gets by with the bare
// frame (223).
void CBasePrinter::SetOption_SoilGByElem() { Apply("SoilGByElem"); }
void CBasePrinter::SetOption_SoilGByRaft() { Apply("SoilGByRaft"); }
void CBasePrinter::SetOption_BaseGLoad() { Apply("BaseGLoad"); }
// The six extreme-value presets run through the draw kinds 228 to 233 in the order of these
// methods, all on the bare frame.
void CBasePrinter::SetOption_N_max() { Apply("N_max"); }
void CBasePrinter::SetOption_N_min() { Apply("N_min"); }
void CBasePrinter::SetOption_Mx_max() { Apply("Mx_max"); }
void CBasePrinter::SetOption_Mx_min() { Apply("Mx_min"); }
void CBasePrinter::SetOption_My_max() { Apply("My_max"); }
void CBasePrinter::SetOption_My_min() { Apply("My_min"); }
// Floate and Floate_kf show the element beams together with the plates while the frame's bDiliang
// stays on.
void CBasePrinter::SetOption_Floate() { Apply("Floate"); }
void CBasePrinter::SetOption_Floate_kf() { Apply("Floate_kf"); }
// The beam style step runs first and the bLaliang entry last, so bLaliang ends at 0 whatever that
// step does to it.
void CBasePrinter::SetOption_SoilR() { Apply("SoilR"); }
// Shows both pile groups with isolines; PileH below has the same settings except that bIsoline
// stays 0.
void CBasePrinter::SetOption_PileR() { Apply("PileR"); }
void CBasePrinter::SetOption_PileH() { Apply("PileH"); }
// SoilCap, SoilCapE and SoilCapMin finish with the contour step, so that step has the last word
// over the entries before it.
void CBasePrinter::SetOption_SoilCap() { Apply("SoilCap"); }
void CBasePrinter::SetOption_SoilCapE() { Apply("SoilCapE"); }
void CBasePrinter::SetOption_SoilCapMin() { Apply("SoilCapMin"); }
// The pile capacity presets, PileCapGD1 to PileCapGD3 included, share one list of settings that
// also ends in the contour step. PileInfo, which stands among them, shows the pile numbers instead
// and runs no such step.
void CBasePrinter::SetOption_PileCapV() { Apply("PileCapV"); }
void CBasePrinter::SetOption_PileCapVE() { Apply("PileCapVE"); }
void CBasePrinter::SetOption_PileCapH() { Apply("PileCapH"); }
void CBasePrinter::SetOption_PileCapT() { Apply("PileCapT"); }
void CBasePrinter::SetOption_PileInfo() { Apply("PileInfo"); }
void CBasePrinter::SetOption_PileCapGD1() { Apply("PileCapGD1"); }
void CBasePrinter::SetOption_PileCapGD2() { Apply("PileCapGD2"); }
void CBasePrinter::SetOption_PileCapGD3() { Apply("PileCapGD3"); }
// Repeats SoilR's settings under its own draw kind. The rows are separate, so a change to SoilR
// does not carry over to the two target presets.
void CBasePrinter::SetOption_TargetMaxSoilR() { Apply("TargetMaxSoilR"); }
void CBasePrinter::SetOption_TargetMinSoilR() { Apply("TargetMinSoilR"); }
// Both pile target presets repeat PileR's settings, with draw kinds 317 and 318.
void CBasePrinter::SetOption_TargetMaxPileR() { Apply("TargetMaxPileR"); }
void CBasePrinter::SetOption_TargetMinPileR() { Apply("TargetMinPileR"); }
// Moment, MomentBL, Shear and ShearBL consist of the beam style step alone. Their draw kinds 401,
// 402, 405 and 406 are the ones the beam diagram drivers respond to, so the numbers must stay in
// step with those drivers.
void CBasePrinter::SetOption_Moment() { Apply("Moment"); }
void CBasePrinter::SetOption_MomentBL() { Apply("MomentBL"); }
// SlabMx, SlabMy, SlabQx and SlabQy show plates and isolines together with both pile groups, and
// set both filters to 2.
void CBasePrinter::SetOption_SlabMx() { Apply("SlabMx"); }
void CBasePrinter::SetOption_SlabMy() { Apply("SlabMy"); }
void CBasePrinter::SetOption_Shear() { Apply("Shear"); }
void CBasePrinter::SetOption_ShearBL() { Apply("ShearBL"); }
void CBasePrinter::SetOption_SlabQx() { Apply("SlabQx"); }
void CBasePrinter::SetOption_SlabQy() { Apply("SlabQy"); }
// The six slab presets ending in BL keep the plates, isolines and filters of SlabMx but leave both
// pile groups hidden.
void CBasePrinter::SetOption_SlabMxZBL() { Apply("SlabMxZBL"); }
void CBasePrinter::SetOption_SlabMxFBL() { Apply("SlabMxFBL"); }
void CBasePrinter::SetOption_SlabMyZBL() { Apply("SlabMyZBL"); }
void CBasePrinter::SetOption_SlabMyFBL() { Apply("SlabMyFBL"); }
void CBasePrinter::SetOption_SlabQxBL() { Apply("SlabQxBL"); }
void CBasePrinter::SetOption_SlabQyBL() { Apply("SlabQyBL"); }
// SettleZud, SlabDisp, HuitanZud and HuitanPlusZud share one list of settings; AvgSettle shows
// only the piles on top of the frame, without plates or isolines.
void CBasePrinter::SetOption_SettleZud() { Apply("SettleZud"); }
void CBasePrinter::SetOption_SlabDisp() { Apply("SlabDisp"); }
void CBasePrinter::SetOption_AvgSettle() { Apply("AvgSettle"); }
void CBasePrinter::SetOption_HuitanZud() { Apply("HuitanZud"); }
void CBasePrinter::SetOption_HuitanPlusZud() { Apply("HuitanPlusZud"); }
// Swaps bDiliang for the element beams and is one of the few presets to clear bMarkedPlates.
void CBasePrinter::SetOption_AddtionSoilR() { Apply("AddtionSoilR"); }
void CBasePrinter::SetOption_AdditionPileR() { Apply("AdditionPileR"); }
// Leaves the choice of filters to the edition step at the end of the row, whereas ColumnPierPunch
// fixes both at 2.
void CBasePrinter::SetOption_ColumnPunch() { Apply("ColumnPunch"); }
void CBasePrinter::SetOption_ColumnPierPunch() { Apply("ColumnPierPunch"); }
// Also shows the pile numbers and hides bDuji, which ColumnPunch keeps.
void CBasePrinter::SetOption_PilePunch() { Apply("PilePunch"); }
// Hides bDais and bDuji, so only bRaftPile is turned on and bDaisPile stays 0; the grid is shown
// as well.
void CBasePrinter::SetOption_NeitongPunch() { Apply("NeitongPunch"); }
void CBasePrinter::SetOption_SlabPunchShear() { Apply("SlabPunchShear"); }
// Marks members through bCompressMember instead of bPunchMember; the remaining settings are those
// of ColumnPierPunch.
void CBasePrinter::SetOption_Compress() { Apply("Compress"); }
// Has ColumnPunch's settings without bPunchMember, which therefore stays 0 from the frame.
void CBasePrinter::SetOption_OneMemberPunch() { Apply("OneMemberPunch"); }
// Uses bPunchMember although it is a shear view, and so ends with the same settings as
// ColumnPierPunch, under draw kind 609 instead of 602.
void CBasePrinter::SetOption_RaftShear() { Apply("RaftShear"); }
void CBasePrinter::SetOption_OneMemberCompress() { Apply("OneMemberCompress"); }
// The three DJ_CT_TJ presets are the ones that clear bRaft, and accordingly turn on bDaisPile but
// not bRaftPile. The shear preset keeps bDiliang on, while the other two hide it.
void CBasePrinter::SetOption_DJ_CT_TJ_Punch() { Apply("DJ_CT_TJ_Punch"); }
void CBasePrinter::SetOption_DJ_CT_TJ_Shear() { Apply("DJ_CT_TJ_Shear"); }
void CBasePrinter::SetOption_DJ_CT_TJ_Compress() { Apply("DJ_CT_TJ_Compress"); }
// The three centre presets from here have one list of settings, clear the axes too, and take the
// draw kinds 702 to 704.
void CBasePrinter::SetOption_PileCenterCheck() { Apply("PileCenterCheck"); }
void CBasePrinter::SetOption_DaisCenterCheck() { Apply("DaisCenterCheck"); }
void CBasePrinter::SetOption_PileCenterCalcu() { Apply("PileCenterCalcu"); }
void CBasePrinter::SetOption_LoadCenterCalcu() { Apply("LoadCenterCalcu"); }
// From here to FeaPlateAsAll the presets follow the model already shown: after FsbModel this gives
// 850 and keeps nModel at 1, after BaseModel it gives 802. The second kind is stored in each row,
// not computed, though it is 48 above the first in all ten.
void CBasePrinter::SetOption_As() { Apply("As"); }
void CBasePrinter::SetOption_Rs() { Apply("Rs"); }
// Turns on the rooms, without numbers; PlateAngle turns on the element plates instead, and
// RaftAngle neither of them.
void CBasePrinter::SetOption_RoomAngle() { Apply("RoomAngle"); }
void CBasePrinter::SetOption_PlateAngle() { Apply("PlateAngle"); }
void CBasePrinter::SetOption_RaftAngle() { Apply("RaftAngle"); }
// The five FeaPlateAs presets share one list of settings with the axes hidden, and use 807 to 811
// or, for the waterproof slab, 855 to 859.
void CBasePrinter::SetOption_FeaPlateAsux() { Apply("FeaPlateAsux"); }
void CBasePrinter::SetOption_FeaPlateAsdx() { Apply("FeaPlateAsdx"); }
void CBasePrinter::SetOption_FeaPlateAsuy() { Apply("FeaPlateAsuy"); }
void CBasePrinter::SetOption_FeaPlateAsdy() { Apply("FeaPlateAsdy"); }
void CBasePrinter::SetOption_FeaPlateAsAll() { Apply("FeaPlateAsAll"); }
// Sets nModel to 1, and that value is what a following As or RoomAngle picks up. The next preset
// with a single draw kind and no nModel entry returns it to 0.
void CBasePrinter::SetOption_FsbModel() { Apply("FsbModel"); }
// BaseFea's settings without the two filter entries, so both filters stay 0, and with nModel 1.
void CBasePrinter::SetOption_FsbMesh() { Apply("FsbMesh"); }
// The five load presets from here share one list and take the draw kinds 903 to 907 in order. They
// hide bDiliang, which the FsbPlate presets further down leave on.
void CBasePrinter::SetOption_FsbDead() { Apply("FsbDead"); }
void CBasePrinter::SetOption_FsbLive() { Apply("FsbLive"); }
void CBasePrinter::SetOption_FsbFloate() { Apply("FsbFloate"); }
void CBasePrinter::SetOption_FsbFloateKf() { Apply("FsbFloateKf"); }
void CBasePrinter::SetOption_FsbRenfang() { Apply("FsbRenfang"); }
// FsbMoment, FsbMomentBL, FsbShear and FsbShearBL run no beam style step. They rely on bDiliang
// being on in the frame, and their kinds 908, 909, 912 and 913 are the ones the foundation beam
// drivers draw for the waterproof slab.
void CBasePrinter::SetOption_FsbMoment() { Apply("FsbMoment"); }
void CBasePrinter::SetOption_FsbMomentBL() { Apply("FsbMomentBL"); }
// The two moment presets show the element points besides plates and isolines; FsbSlabQx, FsbSlabQy
// and FsbDisp leave the points hidden.
void CBasePrinter::SetOption_FsbSlabMx() { Apply("FsbSlabMx"); }
void CBasePrinter::SetOption_FsbSlabMy() { Apply("FsbSlabMy"); }
void CBasePrinter::SetOption_FsbShear() { Apply("FsbShear"); }
void CBasePrinter::SetOption_FsbShearBL() { Apply("FsbShearBL"); }
void CBasePrinter::SetOption_FsbSlabQx() { Apply("FsbSlabQx"); }
void CBasePrinter::SetOption_FsbSlabQy() { Apply("FsbSlabQy"); }
void CBasePrinter::SetOption_FsbDisp() { Apply("FsbDisp"); }
// Adds element points and plates to the settings that the three pile presets below share, all of
// them with the axes off.
void CBasePrinter::SetOption_FsbFeaPointR() { Apply("FsbFeaPointR"); }
void CBasePrinter::SetOption_FsbPileR() { Apply("FsbPileR"); }
void CBasePrinter::SetOption_FsbPileK() { Apply("FsbPileK"); }
void CBasePrinter::SetOption_FsbPileCapT() { Apply("FsbPileCapT"); }
// FsbPunch, FsbPartAntiFloat and FsbPunchBotPier differ only in draw kind: 921, 923 and 922. Their
// filters stay 0, unlike those of ColumnPierPunch.
void CBasePrinter::SetOption_FsbPunch() { Apply("FsbPunch"); }
void CBasePrinter::SetOption_FsbPartAntiFloat() { Apply("FsbPartAntiFloat"); }
void CBasePrinter::SetOption_ZivPoly() { Apply("ZivPoly"); }
// Ends with exactly BaseFea's settings, so only the draw kind, 114 against 102, separates the two
// views.
void CBasePrinter::SetOption_RfGrade() { Apply("RfGrade"); }
// Counterparts of PlateDead to PlateRenfang with nModel 1; each draw kind is 10 higher, for
// example 218 for 208.
void CBasePrinter::SetOption_FsbPlateDead() { Apply("FsbPlateDead"); }
void CBasePrinter::SetOption_FsbPlateLive() { Apply("FsbPlateLive"); }
void CBasePrinter::SetOption_FsbPlateLowWater() { Apply("FsbPlateLowWater"); }
void CBasePrinter::SetOption_FsbPlateHighWater() { Apply("FsbPlateHighWater"); }
void CBasePrinter::SetOption_FsbPlateRenfang() { Apply("FsbPlateRenfang"); }
// The nModel entry is needed even though nothing else changes: without it the frame would leave
// the basic model selected.
void CBasePrinter::SetOption_FsbRaftDead() { Apply("FsbRaftDead"); }
void CBasePrinter::SetOption_FsbRaftLive() { Apply("FsbRaftLive"); }
void CBasePrinter::SetOption_FsbSoilGByElem() { Apply("FsbSoilGByElem"); }
void CBasePrinter::SetOption_FsbSoilGByRaft() { Apply("FsbSoilGByRaft"); }
// Back to the basic model: the row is empty, so the frame's nModel 0 stands, even straight after
// one of the Fsb presets above.
void CBasePrinter::SetOption_RaftLowWater() { Apply("RaftLowWater"); }
void CBasePrinter::SetOption_RaftHighWater() { Apply("RaftHighWater"); }
void CBasePrinter::SetOption_RaftRenfang() { Apply("RaftRenfang"); }
void CBasePrinter::SetOption_RaftRfGrade() { Apply("RaftRfGrade"); }
void CBasePrinter::SetOption_FsbRaftLowWater() { Apply("FsbRaftLowWater"); }
void CBasePrinter::SetOption_FsbRaftHighWater() { Apply("FsbRaftHighWater"); }
void CBasePrinter::SetOption_FsbRaftRenfang() { Apply("FsbRaftRenfang"); }
void CBasePrinter::SetOption_FsbRfGrade() { Apply("FsbRfGrade"); }
// Shows the plates but clears bMarkedPlates, as does FsbPlateRebarAngle, which adds nModel 1.
void CBasePrinter::SetOption_RebarAngle() { Apply("RebarAngle"); }
void CBasePrinter::SetOption_FsbPlateRebarAngle() { Apply("FsbPlateRebarAngle"); }
// Turns on the rooms instead of the plates; FsbRebarAngle below has neither. Both leave
// bMarkedPlates at 1.
void CBasePrinter::SetOption_FsbRoomRebarAngle() { Apply("FsbRoomRebarAngle"); }
void CBasePrinter::SetOption_FsbRebarAngle() { Apply("FsbRebarAngle"); }
// Same settings as ColumnPierPunch for the basic model, with draw kind 603 instead of 602.
void CBasePrinter::SetOption_BotPierReversePunch() { Apply("BotPierReversePunch"); }
void CBasePrinter::SetOption_FsbPunchBotPier() { Apply("FsbPunchBotPier"); }
