#include "drawing/CBasePrinter.h"

#include "drawing/CZiziRedave.h"
#include "model/CBaseModel.h"

int g_nCapCloud = 0;
int g_nCapIsoline = 0;
int g_nCapIsolineValue = 0;

CBasePrinter::~CBasePrinter() = default;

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

int CBasePrinter::IsShowMemberLabel() const {
  return bFeaPoint == 0 && bFeaBeam == 0 && bFeaPlate != 0 && bFeaPointNum != 0 && bFeaBeamNum != 0 &&
                 bFeaPlateNum == 0
             ? 1
             : 0;
}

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
  bMarkedPlates = 1;
  bDiliangByChain = 0;
  nModel = 0;
  nDaisFilter = 0;
  nDujiFilter = 0;
}

void CBasePrinter::ApplyBeamStyle() {
  // Whole members when the drawer's style is 0, beam elements otherwise (the drawer's default).
  const int segments = g_pDrawer != nullptr ? g_pDrawer->nBeamDrawStyle : 1;
  bDiliang = segments == 0 ? 1 : 0;
  bFeaBeam = segments == 0 ? 0 : 1;
}

void CBasePrinter::ApplyContourChoices() {
  bCloud = g_nCapCloud;
  bIsoline = g_nCapIsoline;
  bIsolineValue = g_nCapIsolineValue;
}

void CBasePrinter::ApplyEditionFilter() {
  // Caps and footings checked in the FE model only under the Chinese codes.
  const int code = g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : 0;
  if (code != 1 && code != 2) {
    nDaisFilter = 2;
    nDujiFilter = 2;
  }
}

void CBasePrinter::SetOption_BaseModel() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bPileNum = 1;
  nDrawKind = 101;
}

void CBasePrinter::SetOption_BaseFea() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPoint = 1;
  bFeaBeam = 1;
  bFeaPlate = 1;
  bWallAxisOnly = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 102;
}

void CBasePrinter::SetOption_BaseFea_3D() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPoint3D = 1;
  bFeaBeam = 1;
  bFeaSolid = 1;
  bWallAxisOnly = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 112;
}

void CBasePrinter::SetOption_PlateThick() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPoint = 1;
  bFeaBeam = 1;
  bFeaPlate = 1;
  bValueText = 1;
  bWallAxisOnly = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 113;
}

void CBasePrinter::SetOption_SoilKc() {
  ResetFrame();
  bDiliang = 0;
  bFeaPoint = 1;
  bFeaBeam = 1;
  bFeaPlate = 1;
  nDrawKind = 103;
}

void CBasePrinter::SetOption_SoilKcCJ() {
  ResetFrame();
  bDiliang = 0;
  bFeaPoint = 1;
  bFeaBeam = 1;
  bFeaPlate = 1;
  nDrawKind = 108;
}

void CBasePrinter::SetOption_SoilKt() {
  ResetFrame();
  bDiliang = 0;
  bFeaPoint = 1;
  bFeaBeam = 1;
  bFeaPlate = 1;
  nDrawKind = 104;
}

void CBasePrinter::SetOption_PileK() {
  ResetFrame();
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDrawKind = 105;
}

void CBasePrinter::SetOption_PileKCJ() {
  ResetFrame();
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDrawKind = 109;
}

void CBasePrinter::SetOption_SlabGroup() {
  ResetFrame();
  bFeaPlate = 1;
  nDrawKind = 107;
}

void CBasePrinter::SetOption_UpsideLoad() {
  ResetFrame();
  nDrawKind = 201;
}

void CBasePrinter::SetOption_AdditionLoad() {
  ResetFrame();
  bGrid = 1;
  nDrawKind = 202;
}

void CBasePrinter::SetOption_PlateDead() {
  ResetFrame();
  bFeaPlate = 1;
  nDrawKind = 208;
}

void CBasePrinter::SetOption_PlateLive() {
  ResetFrame();
  bFeaPlate = 1;
  nDrawKind = 209;
}

void CBasePrinter::SetOption_PlateLowWater() {
  ResetFrame();
  bFeaPlate = 1;
  nDrawKind = 210;
}

void CBasePrinter::SetOption_PlateHighWater() {
  ResetFrame();
  bFeaPlate = 1;
  nDrawKind = 211;
}

void CBasePrinter::SetOption_PlateRenfang() {
  ResetFrame();
  bFeaPlate = 1;
  nDrawKind = 212;
}

void CBasePrinter::SetOption_RaftDead() {
  ResetFrame();
  nDrawKind = 203;
}

void CBasePrinter::SetOption_RaftLive() {
  ResetFrame();
  nDrawKind = 204;
}

void CBasePrinter::SetOption_RaftSoilKc() {
  ResetFrame();
  nDrawKind = 110;
}

void CBasePrinter::SetOption_RaftSoilKcCJ() {
  ResetFrame();
  nDrawKind = 111;
}

void CBasePrinter::SetOption_SoilGByElem() {
  ResetFrame();
  bFeaPlate = 1;
  nDrawKind = 224;
}

void CBasePrinter::SetOption_SoilGByRaft() {
  ResetFrame();
  nDrawKind = 223;
}

void CBasePrinter::SetOption_BaseGLoad() {
  ResetFrame();
  nDrawKind = 227;
}

void CBasePrinter::SetOption_N_max() {
  ResetFrame();
  nDrawKind = 228;
}

void CBasePrinter::SetOption_N_min() {
  ResetFrame();
  nDrawKind = 229;
}

void CBasePrinter::SetOption_Mx_max() {
  ResetFrame();
  nDrawKind = 230;
}

void CBasePrinter::SetOption_Mx_min() {
  ResetFrame();
  nDrawKind = 231;
}

void CBasePrinter::SetOption_My_max() {
  ResetFrame();
  nDrawKind = 232;
}

void CBasePrinter::SetOption_My_min() {
  ResetFrame();
  nDrawKind = 233;
}

void CBasePrinter::SetOption_Floate() {
  ResetFrame();
  bFeaBeam = 1;
  bFeaPlate = 1;
  nDrawKind = 234;
}

void CBasePrinter::SetOption_Floate_kf() {
  ResetFrame();
  bFeaBeam = 1;
  bFeaPlate = 1;
  nDrawKind = 235;
}

void CBasePrinter::SetOption_SoilR() {
  ResetFrame();
  ApplyBeamStyle();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  bLaliang = 0;
  nDrawKind = 301;
}

void CBasePrinter::SetOption_PileR() {
  ResetFrame();
  bLaliang = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  bIsoline = 1;
  nDrawKind = 302;
}

void CBasePrinter::SetOption_PileH() {
  ResetFrame();
  bLaliang = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDrawKind = 303;
}

void CBasePrinter::SetOption_SoilCap() {
  ResetFrame();
  ApplyBeamStyle();
  bFeaPlate = 1;
  ApplyContourChoices();
  nDrawKind = 304;
}

void CBasePrinter::SetOption_SoilCapE() {
  ResetFrame();
  ApplyBeamStyle();
  bFeaPlate = 1;
  ApplyContourChoices();
  nDrawKind = 305;
}

void CBasePrinter::SetOption_SoilCapMin() {
  ResetFrame();
  ApplyBeamStyle();
  bFeaPlate = 1;
  ApplyContourChoices();
  nDrawKind = 306;
}

void CBasePrinter::SetOption_PileCapV() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  ApplyContourChoices();
  nDrawKind = 307;
}

void CBasePrinter::SetOption_PileCapVE() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  ApplyContourChoices();
  nDrawKind = 308;
}

void CBasePrinter::SetOption_PileCapH() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  ApplyContourChoices();
  nDrawKind = 309;
}

void CBasePrinter::SetOption_PileCapT() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  ApplyContourChoices();
  nDrawKind = 310;
}

void CBasePrinter::SetOption_PileInfo() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bPileNum = 1;
  nDrawKind = 311;
}

void CBasePrinter::SetOption_PileCapGD1() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  ApplyContourChoices();
  nDrawKind = 312;
}

void CBasePrinter::SetOption_PileCapGD2() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  ApplyContourChoices();
  nDrawKind = 313;
}

void CBasePrinter::SetOption_PileCapGD3() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  ApplyContourChoices();
  nDrawKind = 314;
}

void CBasePrinter::SetOption_TargetMaxSoilR() {
  ResetFrame();
  ApplyBeamStyle();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  bLaliang = 0;
  nDrawKind = 315;
}

void CBasePrinter::SetOption_TargetMinSoilR() {
  ResetFrame();
  ApplyBeamStyle();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  bLaliang = 0;
  nDrawKind = 316;
}

void CBasePrinter::SetOption_TargetMaxPileR() {
  ResetFrame();
  bLaliang = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  bIsoline = 1;
  nDrawKind = 317;
}

void CBasePrinter::SetOption_TargetMinPileR() {
  ResetFrame();
  bLaliang = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  bIsoline = 1;
  nDrawKind = 318;
}

void CBasePrinter::SetOption_Moment() {
  ResetFrame();
  ApplyBeamStyle();
  nDrawKind = 401;
}

void CBasePrinter::SetOption_MomentBL() {
  ResetFrame();
  ApplyBeamStyle();
  nDrawKind = 402;
}

void CBasePrinter::SetOption_SlabMx() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 403;
}

void CBasePrinter::SetOption_SlabMy() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 404;
}

void CBasePrinter::SetOption_Shear() {
  ResetFrame();
  ApplyBeamStyle();
  nDrawKind = 405;
}

void CBasePrinter::SetOption_ShearBL() {
  ResetFrame();
  ApplyBeamStyle();
  nDrawKind = 406;
}

void CBasePrinter::SetOption_SlabQx() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 407;
}

void CBasePrinter::SetOption_SlabQy() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 408;
}

void CBasePrinter::SetOption_SlabMxZBL() {
  ResetFrame();
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 409;
}

void CBasePrinter::SetOption_SlabMxFBL() {
  ResetFrame();
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 410;
}

void CBasePrinter::SetOption_SlabMyZBL() {
  ResetFrame();
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 411;
}

void CBasePrinter::SetOption_SlabMyFBL() {
  ResetFrame();
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 412;
}

void CBasePrinter::SetOption_SlabQxBL() {
  ResetFrame();
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 413;
}

void CBasePrinter::SetOption_SlabQyBL() {
  ResetFrame();
  bFeaPlate = 1;
  bIsoline = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 414;
}

void CBasePrinter::SetOption_SettleZud() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nDrawKind = 501;
}

void CBasePrinter::SetOption_SlabDisp() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nDrawKind = 502;
}

void CBasePrinter::SetOption_AvgSettle() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  nDrawKind = 503;
}

void CBasePrinter::SetOption_HuitanZud() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nDrawKind = 504;
}

void CBasePrinter::SetOption_HuitanPlusZud() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nDrawKind = 505;
}

void CBasePrinter::SetOption_AddtionSoilR() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaBeam = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  bMarkedPlates = 0;
  nDrawKind = 506;
}

void CBasePrinter::SetOption_AdditionPileR() {
  ResetFrame();
  bLaliang = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  bIsoline = 1;
  nDrawKind = 507;
}

void CBasePrinter::SetOption_ColumnPunch() {
  ResetFrame();
  bPunchMember = 1;
  bRaftPile = 1;
  bDaisPile = 1;
  bLaliang = 0;
  bTiaoji = 0;
  ApplyEditionFilter();
  nDrawKind = 601;
}

void CBasePrinter::SetOption_ColumnPierPunch() {
  ResetFrame();
  bPunchMember = 1;
  bLaliang = 0;
  bTiaoji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 602;
}

void CBasePrinter::SetOption_PilePunch() {
  ResetFrame();
  bPunchMember = 1;
  bRaftPile = 1;
  bDaisPile = 1;
  bPileNum = 1;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  ApplyEditionFilter();
  nDrawKind = 604;
}

void CBasePrinter::SetOption_NeitongPunch() {
  ResetFrame();
  bGrid = 1;
  bDais = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  bRaftPile = 1;
  nDrawKind = 605;
}

void CBasePrinter::SetOption_SlabPunchShear() {
  ResetFrame();
  bDais = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  nDrawKind = 606;
}

void CBasePrinter::SetOption_Compress() {
  ResetFrame();
  bCompressMember = 1;
  bLaliang = 0;
  bTiaoji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 607;
}

void CBasePrinter::SetOption_OneMemberPunch() {
  ResetFrame();
  bRaftPile = 1;
  bDaisPile = 1;
  bLaliang = 0;
  bTiaoji = 0;
  ApplyEditionFilter();
  nDrawKind = 608;
}

void CBasePrinter::SetOption_RaftShear() {
  ResetFrame();
  bPunchMember = 1;
  bLaliang = 0;
  bTiaoji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 609;
}

void CBasePrinter::SetOption_OneMemberCompress() {
  ResetFrame();
  bCompressMember = 1;
  bLaliang = 0;
  bTiaoji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 610;
}

void CBasePrinter::SetOption_DJ_CT_TJ_Punch() {
  ResetFrame();
  bRaft = 0;
  bDiliang = 0;
  bLaliang = 0;
  bDaisPile = 1;
  nDrawKind = 611;
}

void CBasePrinter::SetOption_DJ_CT_TJ_Shear() {
  ResetFrame();
  bRaft = 0;
  bLaliang = 0;
  bDaisPile = 1;
  nDrawKind = 612;
}

void CBasePrinter::SetOption_DJ_CT_TJ_Compress() {
  ResetFrame();
  bRaft = 0;
  bDiliang = 0;
  bLaliang = 0;
  bDaisPile = 1;
  nDrawKind = 613;
}

void CBasePrinter::SetOption_PileCenterCheck() {
  ResetFrame();
  bAxis = 0;
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDrawKind = 702;
}

void CBasePrinter::SetOption_DaisCenterCheck() {
  ResetFrame();
  bAxis = 0;
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDrawKind = 703;
}

void CBasePrinter::SetOption_PileCenterCalcu() {
  ResetFrame();
  bAxis = 0;
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDrawKind = 704;
}

void CBasePrinter::SetOption_LoadCenterCalcu() {
  ResetFrame();
  nDrawKind = 705;
}

void CBasePrinter::SetOption_As() {
  const int model = nModel;
  ResetFrame();
  nModel = model;
  nDrawKind = model == 1 ? 850 : 802;
}

void CBasePrinter::SetOption_Rs() {
  const int model = nModel;
  ResetFrame();
  nModel = model;
  nDrawKind = model == 1 ? 851 : 803;
}

void CBasePrinter::SetOption_RoomAngle() {
  const int model = nModel;
  ResetFrame();
  bRoom = 1;
  bDais = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  nModel = model;
  nDrawKind = model == 1 ? 852 : 804;
}

void CBasePrinter::SetOption_PlateAngle() {
  const int model = nModel;
  ResetFrame();
  bDais = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  bFeaPlate = 1;
  nModel = model;
  nDrawKind = model == 1 ? 853 : 805;
}

void CBasePrinter::SetOption_RaftAngle() {
  const int model = nModel;
  ResetFrame();
  bDais = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  nModel = model;
  nDrawKind = model == 1 ? 854 : 806;
}

void CBasePrinter::SetOption_FeaPlateAsux() {
  const int model = nModel;
  ResetFrame();
  bAxis = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = model;
  nDrawKind = model == 1 ? 855 : 807;
}

void CBasePrinter::SetOption_FeaPlateAsdx() {
  const int model = nModel;
  ResetFrame();
  bAxis = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = model;
  nDrawKind = model == 1 ? 856 : 808;
}

void CBasePrinter::SetOption_FeaPlateAsuy() {
  const int model = nModel;
  ResetFrame();
  bAxis = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = model;
  nDrawKind = model == 1 ? 857 : 809;
}

void CBasePrinter::SetOption_FeaPlateAsdy() {
  const int model = nModel;
  ResetFrame();
  bAxis = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = model;
  nDrawKind = model == 1 ? 858 : 810;
}

void CBasePrinter::SetOption_FeaPlateAsAll() {
  const int model = nModel;
  ResetFrame();
  bAxis = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = model;
  nDrawKind = model == 1 ? 859 : 811;
}

void CBasePrinter::SetOption_FsbModel() {
  ResetFrame();
  bRaftNum = 1;
  bDiliangNum = 1;
  bLaliang = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  bPileNum = 1;
  nModel = 1;
  nDrawKind = 901;
}

void CBasePrinter::SetOption_FsbMesh() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPoint = 1;
  bFeaBeam = 1;
  bFeaPlate = 1;
  bWallAxisOnly = 1;
  nModel = 1;
  nDrawKind = 902;
}

void CBasePrinter::SetOption_FsbDead() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 903;
}

void CBasePrinter::SetOption_FsbLive() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 904;
}

void CBasePrinter::SetOption_FsbFloate() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 905;
}

void CBasePrinter::SetOption_FsbFloateKf() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 906;
}

void CBasePrinter::SetOption_FsbRenfang() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 907;
}

void CBasePrinter::SetOption_FsbMoment() {
  ResetFrame();
  bLaliang = 0;
  bTiaoji = 0;
  nModel = 1;
  nDrawKind = 908;
}

void CBasePrinter::SetOption_FsbMomentBL() {
  ResetFrame();
  bLaliang = 0;
  bTiaoji = 0;
  nModel = 1;
  nDrawKind = 909;
}

void CBasePrinter::SetOption_FsbSlabMx() {
  ResetFrame();
  bFeaPoint = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = 1;
  nDrawKind = 910;
}

void CBasePrinter::SetOption_FsbSlabMy() {
  ResetFrame();
  bFeaPoint = 1;
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = 1;
  nDrawKind = 911;
}

void CBasePrinter::SetOption_FsbShear() {
  ResetFrame();
  bLaliang = 0;
  bTiaoji = 0;
  nModel = 1;
  nDrawKind = 912;
}

void CBasePrinter::SetOption_FsbShearBL() {
  ResetFrame();
  bLaliang = 0;
  bTiaoji = 0;
  nModel = 1;
  nDrawKind = 913;
}

void CBasePrinter::SetOption_FsbSlabQx() {
  ResetFrame();
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = 1;
  nDrawKind = 914;
}

void CBasePrinter::SetOption_FsbSlabQy() {
  ResetFrame();
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = 1;
  nDrawKind = 915;
}

void CBasePrinter::SetOption_FsbDisp() {
  ResetFrame();
  bFeaPlate = 1;
  bIsoline = 1;
  nModel = 1;
  nDrawKind = 916;
}

void CBasePrinter::SetOption_FsbFeaPointR() {
  ResetFrame();
  bAxis = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  bFeaPoint = 1;
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 917;
}

void CBasePrinter::SetOption_FsbPileR() {
  ResetFrame();
  bAxis = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nModel = 1;
  nDrawKind = 918;
}

void CBasePrinter::SetOption_FsbPileK() {
  ResetFrame();
  bAxis = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nModel = 1;
  nDrawKind = 919;
}

void CBasePrinter::SetOption_FsbPileCapT() {
  ResetFrame();
  bAxis = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nModel = 1;
  nDrawKind = 920;
}

void CBasePrinter::SetOption_FsbPunch() {
  ResetFrame();
  bPunchMember = 1;
  bLaliang = 0;
  bTiaoji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nModel = 1;
  nDrawKind = 921;
}

void CBasePrinter::SetOption_FsbPartAntiFloat() {
  ResetFrame();
  bPunchMember = 1;
  bLaliang = 0;
  bTiaoji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nModel = 1;
  nDrawKind = 923;
}

void CBasePrinter::SetOption_ZivPoly() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPlate = 1;
  nDrawKind = 1001;
}

void CBasePrinter::SetOption_RfGrade() {
  ResetFrame();
  bDiliang = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bFeaPoint = 1;
  bFeaBeam = 1;
  bFeaPlate = 1;
  bWallAxisOnly = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 114;
}

void CBasePrinter::SetOption_FsbPlateDead() {
  ResetFrame();
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 218;
}

void CBasePrinter::SetOption_FsbPlateLive() {
  ResetFrame();
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 219;
}

void CBasePrinter::SetOption_FsbPlateLowWater() {
  ResetFrame();
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 220;
}

void CBasePrinter::SetOption_FsbPlateHighWater() {
  ResetFrame();
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 221;
}

void CBasePrinter::SetOption_FsbPlateRenfang() {
  ResetFrame();
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 222;
}

void CBasePrinter::SetOption_FsbRaftDead() {
  ResetFrame();
  nModel = 1;
  nDrawKind = 213;
}

void CBasePrinter::SetOption_FsbRaftLive() {
  ResetFrame();
  nModel = 1;
  nDrawKind = 214;
}

void CBasePrinter::SetOption_FsbSoilGByElem() {
  ResetFrame();
  bFeaPlate = 1;
  nModel = 1;
  nDrawKind = 226;
}

void CBasePrinter::SetOption_FsbSoilGByRaft() {
  ResetFrame();
  nModel = 1;
  nDrawKind = 225;
}

void CBasePrinter::SetOption_RaftLowWater() {
  ResetFrame();
  nDrawKind = 205;
}

void CBasePrinter::SetOption_RaftHighWater() {
  ResetFrame();
  nDrawKind = 206;
}

void CBasePrinter::SetOption_RaftRenfang() {
  ResetFrame();
  nDrawKind = 207;
}

void CBasePrinter::SetOption_RaftRfGrade() {
  ResetFrame();
  nDrawKind = 115;
}

void CBasePrinter::SetOption_FsbRaftLowWater() {
  ResetFrame();
  nModel = 1;
  nDrawKind = 215;
}

void CBasePrinter::SetOption_FsbRaftHighWater() {
  ResetFrame();
  nModel = 1;
  nDrawKind = 216;
}

void CBasePrinter::SetOption_FsbRaftRenfang() {
  ResetFrame();
  nModel = 1;
  nDrawKind = 217;
}

void CBasePrinter::SetOption_FsbRfGrade() {
  ResetFrame();
  nModel = 1;
  nDrawKind = 116;
}

void CBasePrinter::SetOption_RebarAngle() {
  ResetFrame();
  bDais = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  bFeaPlate = 1;
  bMarkedPlates = 0;
  nDrawKind = 117;
}

void CBasePrinter::SetOption_FsbPlateRebarAngle() {
  ResetFrame();
  bDais = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  bFeaPlate = 1;
  bMarkedPlates = 0;
  nModel = 1;
  nDrawKind = 118;
}

void CBasePrinter::SetOption_FsbRoomRebarAngle() {
  ResetFrame();
  bRoom = 1;
  bDais = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  nModel = 1;
  nDrawKind = 120;
}

void CBasePrinter::SetOption_FsbRebarAngle() {
  ResetFrame();
  bDais = 0;
  bLaliang = 0;
  bTiaoji = 0;
  bDuji = 0;
  nModel = 1;
  nDrawKind = 122;
}

void CBasePrinter::SetOption_BotPierReversePunch() {
  ResetFrame();
  bPunchMember = 1;
  bLaliang = 0;
  bTiaoji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nDaisFilter = 2;
  nDujiFilter = 2;
  nDrawKind = 603;
}

void CBasePrinter::SetOption_FsbPunchBotPier() {
  ResetFrame();
  bPunchMember = 1;
  bLaliang = 0;
  bTiaoji = 0;
  bRaftPile = 1;
  bDaisPile = 1;
  nModel = 1;
  nDrawKind = 922;
}
