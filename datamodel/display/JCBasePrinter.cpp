#include "display/JCBasePrinter.h"

#include <cstring>
#include <initializer_list>

#include "display/JCZiziRedave.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"

// One view: its display mode, the switches it shows (by member offset) and its filters.
struct JCBasePrinter::Preset {
  int mode;
  std::initializer_list<int JCBasePrinter::*> shown;
  int capFilter = 0;
  int djFilter = 0;
  int scope = 0;
};

JCBasePrinter& JCBasePrinter::operator=(const JCBasePrinter& o) {
  if (this == &o) return *this;
  m_nDisplayMode = o.m_nDisplayMode;
  m_bZivNode = o.m_bZivNode;
  m_bZivNodeID = o.m_bZivNodeID;
  m_bZivLine = o.m_bZivLine;
  m_bZivLineID = o.m_bZivLineID;
  m_bPlanBase = o.m_bPlanBase;
  m_bZivRoom = o.m_bZivRoom;
  m_bZivRoomID = o.m_bZivRoomID;
  m_bColumn = o.m_bColumn;
  m_bColumnID = o.m_bColumnID;
  m_bColumnPier = o.m_bColumnPier;
  m_bColumnPierID = o.m_bColumnPierID;
  m_bWall = o.m_bWall;
  m_bWallID = o.m_bWallID;
  m_bPunch = o.m_bPunch;
  m_bCompress = o.m_bCompress;
  m_bRaft = o.m_bRaft;
  m_bRaftID = o.m_bRaftID;
  m_bDais = o.m_bDais;
  m_bDaisID = o.m_bDaisID;
  m_bDiliang = o.m_bDiliang;
  m_bDiliangID = o.m_bDiliangID;
  m_bLaliang = o.m_bLaliang;
  m_bLaliangID = o.m_bLaliangID;
  m_bTiaoji = o.m_bTiaoji;
  m_bTiaojiID = o.m_bTiaojiID;
  m_bDuji = o.m_bDuji;
  m_bDujiID = o.m_bDujiID;
  m_bPileOutDais = o.m_bPileOutDais;
  m_bPileInDais = o.m_bPileInDais;
  m_bAuditAux = o.m_bAuditAux;
  m_bFsb = o.m_bFsb;
  m_bFsbID = o.m_bFsbID;
  m_bPileID = o.m_bPileID;
  m_bFeaPoint = o.m_bFeaPoint;
  m_bFeaPoint3D = o.m_bFeaPoint3D;
  m_bFeaPointID = o.m_bFeaPointID;
  m_bFeaBeam = o.m_bFeaBeam;
  m_bFeaBeamID = o.m_bFeaBeamID;
  m_bFeaPlate = o.m_bFeaPlate;
  m_bFeaSolid = o.m_bFeaSolid;
  m_bPlateThick = o.m_bPlateThick;
  m_bZud = o.m_bZud;
  m_bWallMesh = o.m_bWallMesh;
  m_bDiliangMacro = o.m_bDiliangMacro;
  m_nModelScope = o.m_nModelScope;
  m_nFeaDaisFilter = o.m_nFeaDaisFilter;
  m_nFeaDujiFilter = o.m_nFeaDujiFilter;
  std::memcpy(m_nLabelMask, o.m_nLabelMask, sizeof m_nLabelMask);
  return *this;
}

int JCBasePrinter::operator==(const JCBasePrinter& o) const {
  return
      m_nDisplayMode == o.m_nDisplayMode &&
      m_bZivNode == o.m_bZivNode &&
      m_bZivNodeID == o.m_bZivNodeID &&
      m_bZivLine == o.m_bZivLine &&
      m_bZivLineID == o.m_bZivLineID &&
      m_bPlanBase == o.m_bPlanBase &&
      m_bZivRoom == o.m_bZivRoom &&
      m_bZivRoomID == o.m_bZivRoomID &&
      m_bColumn == o.m_bColumn &&
      m_bColumnID == o.m_bColumnID &&
      m_bColumnPier == o.m_bColumnPier &&
      m_bColumnPierID == o.m_bColumnPierID &&
      m_bWall == o.m_bWall &&
      m_bWallID == o.m_bWallID &&
      m_bPunch == o.m_bPunch &&
      m_bCompress == o.m_bCompress &&
      m_bRaft == o.m_bRaft &&
      m_bRaftID == o.m_bRaftID &&
      m_bDais == o.m_bDais &&
      m_bDaisID == o.m_bDaisID &&
      m_bDiliang == o.m_bDiliang &&
      m_bDiliangID == o.m_bDiliangID &&
      m_bLaliang == o.m_bLaliang &&
      m_bLaliangID == o.m_bLaliangID &&
      m_bTiaoji == o.m_bTiaoji &&
      m_bTiaojiID == o.m_bTiaojiID &&
      m_bDuji == o.m_bDuji &&
      m_bDujiID == o.m_bDujiID &&
      m_bPileOutDais == o.m_bPileOutDais &&
      m_bPileInDais == o.m_bPileInDais &&
      m_bAuditAux == o.m_bAuditAux &&
      m_bFsb == o.m_bFsb &&
      m_bFsbID == o.m_bFsbID &&
      m_bPileID == o.m_bPileID &&
      m_bFeaPoint == o.m_bFeaPoint &&
      m_bFeaPoint3D == o.m_bFeaPoint3D &&
      m_bFeaPointID == o.m_bFeaPointID &&
      m_bFeaBeam == o.m_bFeaBeam &&
      m_bFeaBeamID == o.m_bFeaBeamID &&
      m_bFeaPlate == o.m_bFeaPlate &&
      m_bFeaSolid == o.m_bFeaSolid &&
      m_bPlateThick == o.m_bPlateThick &&
      m_bZud == o.m_bZud &&
      m_bWallMesh == o.m_bWallMesh &&
      m_bDiliangMacro == o.m_bDiliangMacro &&
      m_nModelScope == o.m_nModelScope &&
      m_nFeaDaisFilter == o.m_nFeaDaisFilter &&
      m_nFeaDujiFilter == o.m_nFeaDujiFilter &&
      std::memcmp(m_nLabelMask, o.m_nLabelMask, sizeof m_nLabelMask) == 0;
}

JCBasePrinter::~JCBasePrinter() = default;

void JCBasePrinter::HideAll() {
  m_bZivNode = 0;
  m_bZivNodeID = 0;
  m_bZivLine = 0;
  m_bZivLineID = 0;
  m_bPlanBase = 0;
  m_bZivRoom = 0;
  m_bZivRoomID = 0;
  m_bColumn = 0;
  m_bColumnID = 0;
  m_bColumnPier = 0;
  m_bColumnPierID = 0;
  m_bWall = 0;
  m_bWallID = 0;
  m_bPunch = 0;
  m_bCompress = 0;
  m_bRaft = 0;
  m_bRaftID = 0;
  m_bDais = 0;
  m_bDaisID = 0;
  m_bDiliang = 0;
  m_bDiliangID = 0;
  m_bLaliang = 0;
  m_bLaliangID = 0;
  m_bTiaoji = 0;
  m_bTiaojiID = 0;
  m_bDuji = 0;
  m_bDujiID = 0;
  m_bPileOutDais = 0;
  m_bPileInDais = 0;
  m_bAuditAux = 0;
  m_bFsb = 0;
  m_bFsbID = 0;
  m_bPileID = 0;
  m_bFeaPoint = 0;
  m_bFeaPoint3D = 0;
  m_bFeaPointID = 0;
  m_bFeaBeam = 0;
  m_bFeaBeamID = 0;
  m_bFeaPlate = 0;
  m_bFeaSolid = 0;
  m_bPlateThick = 0;
  m_bZud = 0;
  m_bWallMesh = 0;
  m_bDiliangMacro = 0;
  m_nModelScope = 0;
  m_nFeaDaisFilter = 0;
  m_nFeaDujiFilter = 0;
}

void JCBasePrinter::SetDefaultOption() {
  const int masks[8] = {334, 314, 378, 62, 126, 110, 510, 30};
  std::memcpy(m_nLabelMask, masks, sizeof masks);
}

void JCBasePrinter::Apply(const Preset& p) {
  HideAll();
  m_nDisplayMode = p.mode;
  for (auto f : p.shown) this->*f = 1;
  m_nFeaDaisFilter = p.capFilter;
  m_nFeaDujiFilter = p.djFilter;
  m_nModelScope = p.scope;
}

void JCBasePrinter::ApplyPartial(const Preset& p) {
  m_nDisplayMode = p.mode;
  for (auto f : p.shown) this->*f = 1;
  m_nModelScope = 0;
}

// In the waterproof-slab scope the waterproof-slab view; otherwise the view with the scope kept.
void JCBasePrinter::ApplyScopeDependent(const Preset& p, void (JCBasePrinter::*fsb)()) {
  if (m_nModelScope == 1) {
    (this->*fsb)();
    return;
  }
  const int scope = m_nModelScope;
  Apply(p);
  m_nModelScope = scope;
}

namespace {
// m_bShowFeaBeam of the current drawing context; a missing context counts as its default (1).
bool ShowFeaBeam() {
  JCZiziRedave* dc = GetJCZiziRedave();
  return dc == nullptr || dc->m_bShowFeaBeam != 0;
}
}  // namespace

void JCBasePrinter::SetOption_BaseModel() {
  Apply({101, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bPileID}});
}

void JCBasePrinter::SetOption_BaseFea() {
  Apply({102, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPoint, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bWallMesh}, 2, 2});
}

void JCBasePrinter::SetOption_BaseFea_3D() {
  Apply({112, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPoint3D, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaSolid, &JCBasePrinter::m_bWallMesh}, 2, 2});
}

void JCBasePrinter::SetOption_PlateThick() {
  Apply({113, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPoint, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bPlateThick, &JCBasePrinter::m_bWallMesh}, 2, 2});
}

void JCBasePrinter::SetOption_SoilKc() {
  Apply({103, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPoint, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_SoilKcCJ() {
  Apply({108, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPoint, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_SoilKt() {
  Apply({104, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPoint, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_PileK() {
  Apply({105, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_PileKCJ() {
  Apply({109, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_SlabGroup() {
  Apply({107, {&JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_UpsideLoad() {
  Apply({201, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_RaftDead() {
  Apply({203, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_RaftLive() {
  Apply({204, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_RaftSoilKc() {
  Apply({110, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_RaftSoilKcCJ() {
  Apply({111, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_SoilGLoadEx() {
  Apply({210, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_BaseGLoad() {
  Apply({212, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_N_max() {
  Apply({213, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_N_min() {
  Apply({214, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_Mx_max() {
  Apply({215, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_Mx_min() {
  Apply({216, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_My_max() {
  Apply({217, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_My_min() {
  Apply({218, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_LoadCenterCalcu() {
  Apply({705, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_AdditionLoad() {
  Apply({202, {&JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
}

void JCBasePrinter::SetOption_PlateDead() {
  Apply({205, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_PlateLive() {
  Apply({206, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_PlateLowWater() {
  Apply({207, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_PlateHighWater() {
  Apply({208, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_PlateRenfang() {
  Apply({209, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_SoilGLoad() {
  Apply({211, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_Floate() {
  Apply({219, {&JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_Floate_kf() {
  Apply({220, {&JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_SoilR() {
  if (ShowFeaBeam())
    Apply({301, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({301, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_TargetMaxSoilR() {
  if (ShowFeaBeam())
    Apply({315, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({315, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_TargetMinSoilR() {
  if (ShowFeaBeam())
    Apply({316, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({316, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_PileR() {
  Apply({302, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bZud}});
}

void JCBasePrinter::SetOption_TargetMaxPileR() {
  Apply({317, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bZud}});
}

void JCBasePrinter::SetOption_TargetMinPileR() {
  Apply({318, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bZud}});
}

void JCBasePrinter::SetOption_AdditionPileR() {
  Apply({507, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bZud}});
}

void JCBasePrinter::SetOption_PileH() {
  Apply({303, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_SoilCap() {
  if (ShowFeaBeam())
    Apply({304, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({304, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_SoilCapE() {
  if (ShowFeaBeam())
    Apply({305, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({305, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_SoilCapMin() {
  if (ShowFeaBeam())
    Apply({306, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({306, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_PileCapV() {
  Apply({307, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_PileCapVE() {
  Apply({308, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_PileCapH() {
  Apply({309, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_PileCapT() {
  Apply({310, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_PileCapGD1() {
  Apply({312, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_PileCapGD2() {
  Apply({313, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_PileCapGD3() {
  Apply({314, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_AvgSettle() {
  Apply({503, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_PileInfo() {
  Apply({311, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bPileID}});
}

void JCBasePrinter::SetOption_Moment() {
  if (ShowFeaBeam())
    Apply({401, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({401, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_MomentBL() {
  if (ShowFeaBeam())
    Apply({402, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({402, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_Shear() {
  if (ShowFeaBeam())
    Apply({405, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({405, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_ShearBL() {
  if (ShowFeaBeam())
    Apply({406, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaBeam}});
  else
    Apply({406, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_SlabMx() {
  Apply({403, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SlabMy() {
  Apply({404, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SlabQx() {
  Apply({407, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SlabQy() {
  Apply({408, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SlabMxZBL() {
  Apply({409, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SlabMxFBL() {
  Apply({410, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SlabMyZBL() {
  Apply({411, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SlabMyFBL() {
  Apply({412, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SlabQxBL() {
  Apply({413, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SlabQyBL() {
  Apply({414, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 2, 2});
}

void JCBasePrinter::SetOption_SettleZud() {
  Apply({501, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}});
}

void JCBasePrinter::SetOption_SlabDisp() {
  Apply({502, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}});
}

void JCBasePrinter::SetOption_HuitanZud() {
  Apply({504, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}});
}

void JCBasePrinter::SetOption_HuitanPlusZud() {
  Apply({505, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}});
}

void JCBasePrinter::SetOption_AddtionSoilR() {
  Apply({506, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}});
}

void JCBasePrinter::SetOption_ColumnPunch() {
  // Pile caps under a single column are kept out of the plate model when bit 0 of nDaisMode is set.
  JCBaseModel* base = GetBaseModel();
  const bool capsOut = base != nullptr && base->m_pCalPara != nullptr && (base->m_pCalPara->nDaisMode & 1) != 0;
  Apply({601, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bPunch, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, capsOut ? 0 : 2, 2});
}

void JCBasePrinter::SetOption_ColumnPierPunch() {
  Apply({602, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bPunch, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 2, 2});
}

void JCBasePrinter::SetOption_RaftShear() {
  Apply({608, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bPunch, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 2, 2});
}

void JCBasePrinter::SetOption_PilePunch() {
  Apply({603, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bPunch, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bPileID}, 2, 2});
}

void JCBasePrinter::SetOption_NeitongPunch() {
  Apply({604, {&JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bPileOutDais}});
}

void JCBasePrinter::SetOption_SlabPunchShear() {
  Apply({605, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDiliang}});
}

void JCBasePrinter::SetOption_Compress() {
  Apply({606, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bCompress, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 2, 2});
}

void JCBasePrinter::SetOption_OneMemberCompress() {
  Apply({609, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bCompress, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 2, 2});
}

void JCBasePrinter::SetOption_OneMemberPunch() {
  Apply({607, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 2, 2});
}

void JCBasePrinter::SetOption_DJ_CT_TJ_Punch() {
  Apply({610, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_DJ_CT_TJ_Compress() {
  Apply({612, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_DJ_CT_TJ_Shear() {
  Apply({611, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_RaftCenterCheck() {
  Apply({701, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft}});
}

void JCBasePrinter::SetOption_PileCenterCheck() {
  Apply({702, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_DaisCenterCheck() {
  Apply({703, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_PileCenterCalcu() {
  Apply({704, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}});
}

void JCBasePrinter::SetOption_As() {
  ApplyScopeDependent({802, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}}, &JCBasePrinter::SetOption_FsbAs);
}

void JCBasePrinter::SetOption_Rs() {
  ApplyScopeDependent({803, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}}, &JCBasePrinter::SetOption_FsbRs);
}

void JCBasePrinter::SetOption_RoomAngle() {
  ApplyScopeDependent({804, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bZivRoom, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDiliang}}, &JCBasePrinter::SetOption_FsbRoomAngle);
}

void JCBasePrinter::SetOption_PlateAngle() {
  ApplyScopeDependent({805, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bFeaPlate}}, &JCBasePrinter::SetOption_FsbPlateAngle);
}

void JCBasePrinter::SetOption_RaftAngle() {
  ApplyScopeDependent({806, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDiliang}}, &JCBasePrinter::SetOption_FsbAngle);
}

void JCBasePrinter::SetOption_FeaPlateAsux() {
  ApplyScopeDependent({807, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}}, &JCBasePrinter::SetOption_FsbFeaPlateAsux);
}

void JCBasePrinter::SetOption_FeaPlateAsdx() {
  ApplyScopeDependent({808, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}}, &JCBasePrinter::SetOption_FsbFeaPlateAsdx);
}

void JCBasePrinter::SetOption_FeaPlateAsuy() {
  ApplyScopeDependent({809, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}}, &JCBasePrinter::SetOption_FsbFeaPlateAsuy);
}

void JCBasePrinter::SetOption_FeaPlateAsdy() {
  ApplyScopeDependent({810, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}}, &JCBasePrinter::SetOption_FsbFeaPlateAsdy);
}

void JCBasePrinter::SetOption_FsbAs() {
  const int scope = m_nModelScope;
  Apply({850, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
  m_nModelScope = scope;
}

void JCBasePrinter::SetOption_FsbRs() {
  const int scope = m_nModelScope;
  Apply({851, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji}});
  m_nModelScope = scope;
}

void JCBasePrinter::SetOption_FsbRoomAngle() {
  const int scope = m_nModelScope;
  Apply({852, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bZivRoom, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDiliang}});
  m_nModelScope = scope;
}

void JCBasePrinter::SetOption_FsbPlateAngle() {
  const int scope = m_nModelScope;
  Apply({853, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bFeaPlate}});
  m_nModelScope = scope;
}

void JCBasePrinter::SetOption_FsbAngle() {
  const int scope = m_nModelScope;
  Apply({854, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDiliang}});
  m_nModelScope = scope;
}

void JCBasePrinter::SetOption_FsbFeaPlateAsux() {
  const int scope = m_nModelScope;
  Apply({855, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}});
  m_nModelScope = scope;
}

void JCBasePrinter::SetOption_FsbFeaPlateAsdx() {
  const int scope = m_nModelScope;
  Apply({856, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}});
  m_nModelScope = scope;
}

void JCBasePrinter::SetOption_FsbFeaPlateAsuy() {
  const int scope = m_nModelScope;
  Apply({857, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}});
  m_nModelScope = scope;
}

void JCBasePrinter::SetOption_FsbFeaPlateAsdy() {
  const int scope = m_nModelScope;
  Apply({858, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}});
  m_nModelScope = scope;
}

void JCBasePrinter::SetOption_FsbModel() {
  Apply({901, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bRaftID, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDiliangID, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bPileID}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbMesh() {
  Apply({902, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPoint, &JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bWallMesh}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbDead() {
  Apply({903, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbLive() {
  Apply({904, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbFloate() {
  Apply({905, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbFloateKf() {
  Apply({906, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbRenfang() {
  Apply({907, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbMoment() {
  Apply({908, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbMomentBL() {
  Apply({909, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbShear() {
  Apply({912, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbShearBL() {
  Apply({913, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbSlabMx() {
  Apply({910, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPoint, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbSlabMy() {
  Apply({911, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPoint, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbSlabQx() {
  Apply({914, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbSlabQy() {
  Apply({915, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbDisp() {
  Apply({916, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate, &JCBasePrinter::m_bZud}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbFeaPointR() {
  Apply({917, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFeaPoint, &JCBasePrinter::m_bFeaPlate}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbPileR() {
  Apply({918, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbPileK() {
  Apply({919, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbPileCapT() {
  Apply({920, {&JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbPunch() {
  Apply({921, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bPunch, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 0, 0, 1});
}

void JCBasePrinter::SetOption_FsbPartAntiFloat() {
  Apply({922, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bPunch, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais}, 0, 0, 1});
}

void JCBasePrinter::SetOption_JcAuditAll() {
  Apply({981, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bColumnPier, &JCBasePrinter::m_bColumnPierID, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bRaftID, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDaisID, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDiliangID, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bLaliangID, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bTiaojiID, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bDujiID, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bAuditAux, &JCBasePrinter::m_bFsb, &JCBasePrinter::m_bFsbID, &JCBasePrinter::m_bPileID}});
}

void JCBasePrinter::SetOption_JcAuditDuji() {
  Apply({982, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bDujiID}});
}

void JCBasePrinter::SetOption_JcAuditDiliang() {
  Apply({983, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDiliangID, &JCBasePrinter::m_bAuditAux, &JCBasePrinter::m_bPileID}});
}

void JCBasePrinter::SetOption_JcAuditRaft() {
  Apply({984, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bZivLineID, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bZivRoom, &JCBasePrinter::m_bZivRoomID, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bColumnPier, &JCBasePrinter::m_bColumnPierID, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bRaftID, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDaisID, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDiliangID, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bLaliangID, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bTiaojiID, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bDujiID, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bPileID}});
}

void JCBasePrinter::SetOption_JcAuditFsb() {
  Apply({985, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bZivLineID, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bZivRoom, &JCBasePrinter::m_bZivRoomID, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bRaftID, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDaisID, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDiliangID, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bLaliangID, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bTiaojiID, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bDujiID, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bFsb, &JCBasePrinter::m_bFsbID, &JCBasePrinter::m_bPileID}, 0, 0, 1});
}

void JCBasePrinter::SetOption_JcAuditDais() {
  Apply({986, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDaisID, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bPileID}});
}

void JCBasePrinter::SetOption_JcAuditPile() {
  Apply({987, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bRaftID, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDaisID, &JCBasePrinter::m_bDiliang, &JCBasePrinter::m_bDiliangID, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileInDais, &JCBasePrinter::m_bAuditAux, &JCBasePrinter::m_bPileID}});
}

void JCBasePrinter::SetOption_JcAuditTiaoji() {
  Apply({988, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bTiaoji, &JCBasePrinter::m_bTiaojiID}});
}

void JCBasePrinter::SetOption_JcAuditColPier() {
  Apply({989, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bColumnPier, &JCBasePrinter::m_bColumnPierID, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bRaftID, &JCBasePrinter::m_bPileOutDais, &JCBasePrinter::m_bPileID}});
}

void JCBasePrinter::SetOption_JcAuditLaliang() {
  Apply({990, {&JCBasePrinter::m_bZivNode, &JCBasePrinter::m_bZivLine, &JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bLaliang, &JCBasePrinter::m_bLaliangID}});
}

void JCBasePrinter::SetOption_ZivPoly() {
  Apply({1001, {&JCBasePrinter::m_bPlanBase, &JCBasePrinter::m_bColumn, &JCBasePrinter::m_bWall, &JCBasePrinter::m_bRaft, &JCBasePrinter::m_bDais, &JCBasePrinter::m_bDuji, &JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_ZivRoom() {
  Apply({1002, {&JCBasePrinter::m_bZivRoom}});
}

void JCBasePrinter::SetOption_FeaPointK() {
  ApplyPartial({1003, {&JCBasePrinter::m_bFeaPoint}});
}

void JCBasePrinter::SetOption_FeaPointDisp() {
  ApplyPartial({1004, {&JCBasePrinter::m_bFeaPoint}});
}

void JCBasePrinter::SetOption_FeaPointR() {
  ApplyPartial({1005, {&JCBasePrinter::m_bFeaPoint}});
}

void JCBasePrinter::SetOption_SettleShape() {
  ApplyPartial({950, {&JCBasePrinter::m_bFeaPlate}});
}

void JCBasePrinter::SetOption_DisShape() {
  ApplyPartial({951, {&JCBasePrinter::m_bFeaBeam, &JCBasePrinter::m_bFeaPlate}});
}
