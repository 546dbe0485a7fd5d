/*
 * Sets up and tears down the base model, fills its load and result records, and answers small
 * counting and lookup questions about its lists. The constructor creates the parameter block, the
 * geometry maps and the grid index and links each back to the model; the destructor frees them
 * along with the lists. The Init functions append records through one shared helper, and their
 * combination variants copy numbers and kinds from the load combination list, so that list has to
 * be filled before they run.
 */
#include "model/JCBaseModel.h"

#include "fea/JCFeaBeam.h"
#include "fea/JCFeaBrim.h"
#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPlateDef.h"
#include "fea/JCFeaPoint.h"
#include "fea/JCMaterial.h"
#include "fea/JCPlateLoadDef.h"
#include "fea/JCSlabGroup.h"
#include "fea/JCSoilGDef.h"
#include "geometry/JCGridSlab.h"
#include "geometry/JCZivAxis.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivPoly.h"
#include "geometry/JCZivRoom.h"
#include "loads/JCLoad.h"
#include "loads/JCLoadComb.h"
#include "loads/JCLoadLine.h"
#include "loads/JCLoadPoint.h"
#include "loads/JCResult.h"
#include "members/JCBrace.h"
#include "members/JCBraceDef.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCColumnPierDef.h"
#include "members/JCColumnSlab.h"
#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCDiliang.h"
#include "members/JCDiliangDef.h"
#include "members/JCDiliangMacro.h"
#include "members/JCDiliangSlab.h"
#include "members/JCDuji.h"
#include "members/JCDujiDef.h"
#include "members/JCFillWall.h"
#include "members/JCFillWallDef.h"
#include "members/JCLaliang.h"
#include "members/JCLaliangDef.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "members/JCRaft.h"
#include "members/JCRaftHjd.h"
#include "members/JCRaftJiaYe.h"
#include "members/JCRoomSlab.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "members/JCTiaoji.h"
#include "members/JCTiaojiDef.h"
#include "members/JCWallSlab.h"
#include "model/JCCalPara.h"
#include "model/JCChessBoard.h"
#include "walk/JCBaseMap.h"

JCBaseModel::JCBaseModel() {
  m_pCalPara = new JCCalPara;
  m_pCalPara->SetJCModel(this);
  m_pBaseMap = new JCBaseMap;
  m_pBaseMap->SetJCModel(this);
  m_pChessBoard = new JCChessBoard;
  m_pChessBoard->SetJCModel(this);
}

namespace {
// Deletes the values of an int-keyed map and then empties it. The entries themselves stay in place
// during the loop, so deleting a value does not disturb the iteration, and RemoveAll then drops
// the pointers that are no longer valid. An empty map starts with a null position and skips the
// loop.
template <class MAP>
void DeleteValues(MAP& map) {
  POSITION pos = map.GetStartPosition();
  while (pos != nullptr) {
    int key = 0;
    typename MAP::BASE_VALUE value = nullptr;
    map.GetNextAssoc(pos, key, value);
    delete value;
  }
  map.RemoveAll();
}
}  // namespace

// Members and records first, then the parameter block and the maps, the analysis polygons and the
// grid index; then the lists that members and load holders refer into (region polygons, braces,
// mesh, loads and results), the map values and the materials.
JCBaseModel::~JCBaseModel() {
  m_ZivNodeArray.DeepRemoveAll();
  m_ZivLineArray.DeepRemoveAll();
  m_ZivAxisArray.DeepRemoveAll();
  m_ZivRoomArray.DeepRemoveAll();
  m_ColumnPierDefArray.DeepRemoveAll();
  m_ColumnDefArray.DeepRemoveAll();
  m_ColumnArray.DeepRemoveAll();
  m_ShearWallDefArray.DeepRemoveAll();
  m_ShearWallArray.DeepRemoveAll();
  m_FillWallDefArray.DeepRemoveAll();
  m_FillWallArray.DeepRemoveAll();
  m_RaftArray.DeepRemoveAll();
  m_RaftHjdArray.DeepRemoveAll();
  m_RaftJiaYeArray.DeepRemoveAll();
  m_DaisDefArray.DeepRemoveAll();
  m_DaisArray.DeepRemoveAll();
  m_DiliangDefArray.DeepRemoveAll();
  m_DiliangArray.DeepRemoveAll();
  m_LaliangDefArray.DeepRemoveAll();
  m_LaliangArray.DeepRemoveAll();
  m_TiaojiDefArray.DeepRemoveAll();
  m_TiaojiArray.DeepRemoveAll();
  m_DujiDefArray.DeepRemoveAll();
  m_DujiArray.DeepRemoveAll();
  m_PileDefArray.DeepRemoveAll();
  m_PileArray.DeepRemoveAll();
  m_DetailFeaPlateArray.DeepRemoveAll();
  m_DetailFsbFeaPlateArray.DeepRemoveAll();
  m_DiliangMacroArray.DeepRemoveAll();
  m_ColumnSlabArray.DeepRemoveAll();
  m_WallSlabArray.DeepRemoveAll();
  m_RoomSlabArray.DeepRemoveAll();
  m_GridSlabArray.DeepRemoveAll();
  m_DiliangSlabArray.DeepRemoveAll();
  // Each helper pointer is set to null right after its delete, so whatever asks for it during the
  // rest of the teardown finds null and not freed memory.
  delete m_pCalPara;
  m_pCalPara = nullptr;
  // The region polygons and mesh plates are still listed here, but the node and line lists were
  // cleared above, so the destructor of the maps must not follow its node or line keys.
  delete m_pBaseMap;
  m_pBaseMap = nullptr;
  m_DetailZivPolyArray.DeepRemoveAll();
  m_DetailFsbZivPolyArray.DeepRemoveAll();
  m_DetailFeaPointArray.DeepRemoveAll();
  m_DetailFsbFeaPointArray.DeepRemoveAll();
  delete m_pChessBoard;
  m_pChessBoard = nullptr;

  m_ZivPolyArray.DeepRemoveAll();
  m_ZivPolyArray2.DeepRemoveAll();
  m_BraceArray.DeepRemoveAll();
  m_BraceDefArray.DeepRemoveAll();
  m_FeaBeamArray.DeepRemoveAll();
  m_FeaBrimArray.DeepRemoveAll();
  m_FeaPlateArray.DeepRemoveAll();
  m_FeaPlateDefArray.DeepRemoveAll();
  m_FeaPointArray.DeepRemoveAll();
  m_LoadArray.DeepRemoveAll();
  m_LoadCombLoadArray.DeepRemoveAll();
  m_ResultArray.DeepRemoveAll();
  m_ResultCombArray.DeepRemoveAll();
  m_LoadCombArray.DeepRemoveAll();
  m_LoadLineArray.DeepRemoveAll();
  m_LoadPointArray.DeepRemoveAll();
  // These maps hold plain pointers that RemoveAll alone would leak, hence the helper that deletes
  // the values first.
  DeleteValues(m_mapSoilGDef);
  DeleteValues(m_mapPlateLoadDef);
  DeleteValues(m_mapSlabGroup);
  m_MaterialArray.DeepRemoveAll();
}

// Gives 1 as soon as there is one grid node or one grid line, and 0 only when both lists are
// empty.
int JCBaseModel::IsModelZeroLoaded() const {
  return m_ZivNodeArray.GetSize() + m_ZivLineArray.GetSize() > 0 ? 1 : 0;
}

// Only the mark value 1 counts as new; any other value gives 0.
int JCBaseModel::bNewGrid() const { return m_pCalPara->nGrid_Mark_New == 1 ? 1 : 0; }

// Raft type 4 is the one that stands for the waterproof slab.
int JCBaseModel::HaveFsb() const { return GetRaftNum(4) > 0 ? 1 : 0; }

int JCBaseModel::HaveHjd() const { return m_RaftHjdArray.GetSize() > 0 ? 1 : 0; }

// Set 0 picks the load cases and set 1 the combinations; any other set gives null. The index is
// the position in the list, not the m_nIndex of the load: after load cases with ids 5 and 9 went
// into an empty list, index 1 finds the load numbered 9 and index 9 gives null.
JCLoad* JCBaseModel::GetLoad(int index, int set) const {
  const JCLoadArray* list = set == 0 ? &m_LoadArray : set == 1 ? &m_LoadCombLoadArray : nullptr;
  if (list == nullptr || index < 0 || index >= list->GetSize()) return nullptr;
  return list->GetAt(index);
}

namespace {
// Creates a T, hands it to the list and stamps it. T cannot be deduced from the arguments, so
// callers name it. InitialName comes last, when owner, number, flag and kind are already set.
// Nothing looks for an existing record with the same number.
template <class T, class LIST>
T* Append(JCBaseModel* owner, LIST& list, int index, int flag, int kind) {
  T* item = new T;
  item->SetJCModel(owner);
  list.Add(item);
  item->m_nIndex = index;
  item->m_nType1 = flag;
  item->m_nKind = kind;
  item->InitialName(0);
  return item;
}
}  // namespace

// The two arrays run in parallel and need at least count entries; a count of zero or less adds
// nothing. Loads already in the list stay, so a second call appends a second set.
void JCBaseModel::InitLoad_LoadCase(int* ids, int* kinds, int count) {
  for (int i = 0; i < count; ++i) Append<JCLoad>(this, m_LoadArray, ids[i], 0, kinds[i]);
}

// Adds one load per combination in list order, flagged 1 where load cases carry 0. Starting from
// an empty list, position i here matches position i of the combinations. The combination list must
// not contain null entries.
void JCBaseModel::InitLoad_LoadComb() {
  const INT_PTR n = m_LoadCombArray.GetSize();
  for (INT_PTR i = 0; i < n; ++i) {
    JCLoadComb* c = m_LoadCombArray.GetAt(i);
    Append<JCLoad>(this, m_LoadCombLoadArray, c->m_nIndex, 1, c->m_nKind);
  }
}

// Follows the same scheme as InitLoad_LoadCase, so passing the same arrays to both, with empty
// lists, puts the load and the result of a case at the same position.
void JCBaseModel::InitResult_LoadCase(int* ids, int* kinds, int count) {
  for (int i = 0; i < count; ++i) Append<JCResult>(this, m_ResultArray, ids[i], 0, kinds[i]);
}

void JCBaseModel::InitResult_LoadComb() {
  const INT_PTR n = m_LoadCombArray.GetSize();
  for (INT_PTR i = 0; i < n; ++i) {
    JCLoadComb* c = m_LoadCombArray.GetAt(i);
    Append<JCResult>(this, m_ResultCombArray, c->m_nIndex, 1, c->m_nKind);
  }
}

// Valid kinds run from 1 to 4 and anything else counts as 0. Null entries are skipped.
int JCBaseModel::GetRaftNum(int kind) const {
  if (kind < 1 || kind > 4) return 0;
  int n = 0;
  for (JCRaft* r : m_RaftArray)
    if (r != nullptr && r->GetRaftType() == kind) ++n;
  return n;
}

// Kind 1 counts the entries outside the mesh and kind 2 those in it, so together they cover every
// non-null entry. Kind 3 is the part of kind 2 whose m_nGroupRef is not -1. Other kinds give 0.
int JCBaseModel::GetDaisNum(int kind) const {
  int n = 0;
  for (JCDais* d : m_DaisArray) {
    if (d == nullptr) continue;
    const int fea = d->IsFea();
    if ((kind == 1 && fea == 0) || (kind == 2 && fea != 0) || (kind == 3 && fea != 0 && d->m_nGroupRef != -1)) ++n;
  }
  return n;
}

int JCBaseModel::GetPileNum(int kind) const {
  int n = 0;
  for (JCPile* p : m_PileArray) {
    if (p == nullptr) continue;
    const int id = p->m_nOwnerID;
    // One unsigned comparison tests both ends of the range 10000 to 19999: 12000 becomes 2000 and
    // passes, while 9999 becomes -1, which is a huge unsigned value, and fails.
    const bool underCap = static_cast<unsigned>(id - 10000) <= 9999u;
    bool counts = false;
    switch (kind) {
      case 1: counts = underCap; break;
      case 2: counts = !underCap; break;
      // The cast shuts out negative ids, so a pile with id -1 is counted under kind 2 only. Kind 2
      // also takes in everything that kinds 3 and 4 count.
      case 3: counts = static_cast<unsigned>(id) <= 9999u; break;
      case 4: counts = id > 19999; break;
      default: break;
    }
    if (counts) ++n;
  }
  return n;
}

// An index outside the list, such as -1, gives null here and never reaches GetAt.
JCZivNode* JCBaseModel::GetZivNode(int index) const {
  return index >= 0 && index < m_ZivNodeArray.GetSize() ? m_ZivNodeArray.GetAt(index) : nullptr;
}

JCZivLine* JCBaseModel::GetZivLine(int index) const {
  return index >= 0 && index < m_ZivLineArray.GetSize() ? m_ZivLineArray.GetAt(index) : nullptr;
}
