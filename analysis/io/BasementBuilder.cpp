// Structure-exchange interface over the analysis model (namesake: datamodel/builders/BasementBuilder.cpp).
#include "io/BasementBuilder.h"

#include <cwchar>
#include <new>

#include "session/ProjectFiles.h"
#include "members/diliang/CDiliang.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

#define QEL_EXPORT __attribute__((visibility("protected")))  // exported, bound to this library's own

namespace {

// The one instance that GetBaseBuilder hands out; ReleaseBaseBuilder deletes it.
BasementBuilder* g_pBaseBuilder = nullptr;

// Guards getters whose index comes from the caller: negative and past-the-end values are refused,
// and every index is for an empty list.
template <class LIST>
bool Inside(const LIST& list, int index) {
  return index >= 0 && index < list.GetSize();
}

// The current model's lists; before a project is loaded every list reads as empty, so counts are 0 and
// every index is outside.
struct ModelLists {
  // Must stay the first member: the references below are initialised in order of declaration, and
  // Of reads this pointer.
  const CBaseModel* m = g_pCurModel;
  template <class LIST>
  const LIST& Of(LIST CBaseModel::*list) const {
    // Static, so that the references stay valid without a model; there is one empty list per list
    // type.
    static const LIST none;
    return m != nullptr ? m->*list : none;
  }
  const CColumnDefArray& m_aColumnDef = Of(&CBaseModel::m_aColumnDef);
  const CZivNodeArray& m_aZivNode = Of(&CBaseModel::m_aZivNode);
  const CZivLineArray& m_aZivLine = Of(&CBaseModel::m_aZivLine);
  const CZivAxisArray& m_aZivAxis = Of(&CBaseModel::m_aZivAxis);
  const CColumnArray& m_aColumn = Of(&CBaseModel::m_aColumn);
  const CShearWallArray& m_aShearWall = Of(&CBaseModel::m_aShearWall);
  const CShearWallDefArray& m_aShearWallDef = Of(&CBaseModel::m_aShearWallDef);
  const CDiliangArray& m_aDiliang = Of(&CBaseModel::m_aDiliang);
};

// Takes the current model anew on each call, so a project loaded between two calls is seen at
// once. The lists belong to the model or are static, so they outlive this temporary object.
ModelLists M() { return ModelLists(); }

}  // namespace

BasementBuilder::~BasementBuilder() = default;

// Returns 0 on success and 1 on failure. On entry size is the capacity, on success the length
// without the terminator. A path of 10 characters needs a size of 11; with 10 neither buffer nor
// size is changed.
int BasementBuilder::GetProjectPath(wchar_t* buffer, int& size) {
  const CString& path = g_strProjectPath;
  const int length = path.GetLength();
  if (buffer == nullptr || length >= size) return 1;
  std::wmemcpy(buffer, path.GetString(), static_cast<std::size_t>(length));
  buffer[length] = L'\0';
  size = length;
  return 0;
}

int BasementBuilder::GetProjectName(wchar_t* buffer, int& size) {
  // The base call works on a copy, so when it fails or yields an empty name, the fallback to the
  // project path still sees the caller's capacity.
  int own = size;
  if (kovBuilderInterface::GetProjectName(buffer, own) == 0 && own != 0) {
    size = own;
    return 0;
  }
  return GetProjectPath(buffer, size);
}

int BasementBuilder::NumColSect() { return static_cast<int>(M().m_aColumnDef.GetSize()); }

// Here and in the getters below 1 means success and 0 an index outside the list, the reverse of
// GetProjectPath. The section is copied into the caller's object.
int BasementBuilder::ColSectData(int index, geColSect& sect) {
  if (!Inside(M().m_aColumnDef, index)) return 0;
  sect.Copy(M().m_aColumnDef[index]->sect);
  return 1;
}

// The text belongs to the model's definition, so the pointer must not be kept beyond a change of
// the name or the model.
const wchar_t* BasementBuilder::ColSectName(int index) {
  return Inside(M().m_aColumnDef, index) ? M().m_aColumnDef[index]->name.GetString() : nullptr;
}

int BasementBuilder::NumJoint() { return static_cast<int>(M().m_aZivNode.GetSize()); }

// On 0 the caller's x and y are left as they were.
int BasementBuilder::JointPos(int index, double& x, double& y) {
  if (!Inside(M().m_aZivNode, index)) return 0;
  x = M().m_aZivNode[index]->GetPos().x;
  y = M().m_aZivNode[index]->GetPos().y;
  return 1;
}

int BasementBuilder::NumGrid() { return static_cast<int>(M().m_aZivLine.GetSize()); }
int BasementBuilder::GridJoint1(int index) {
  return Inside(M().m_aZivLine, index) ? M().m_aZivLine[index]->GetBgZivNode() : -1;
}
int BasementBuilder::GridJoint2(int index) {
  return Inside(M().m_aZivLine, index) ? M().m_aZivLine[index]->GetEdZivNode() : 0;
}

// The axis getters below, and GridAxisOfGrid for its grid lines, take the index without a range
// check, so callers must stay within 0 to the matching count less one. Before a project is loaded
// no index is valid.
int BasementBuilder::NumGridAxis() { return static_cast<int>(M().m_aZivAxis.GetSize()); }
int BasementBuilder::GridAxisCenterJoint(int index) {
  // Axis nodes are stored as joint index + 1, and a negative first node marks a centre: -5 gives
  // centre joint 4, while 5 gives -1, no centre.
  const int j1 = M().m_aZivAxis.GetAt(index)->GetZivNode1();
  return j1 < 0 ? -j1 - 1 : -1;
}
int BasementBuilder::GridAxisJoint1(int index) {
  const CZivAxis* a = M().m_aZivAxis.GetAt(index);
  // With a centre in the first node, the second node serves as both ends: nodes -5 and 8 give
  // joint 7 here and in GridAxisJoint2.
  return a->GetZivNode1() >= 0 ? a->GetZivNode1() - 1 : a->GetZivNode2() - 1;
}
int BasementBuilder::GridAxisJoint2(int index) { return M().m_aZivAxis.GetAt(index)->GetZivNode2() - 1; }
const wchar_t* BasementBuilder::GridAxisLabel(int index) { return M().m_aZivAxis.GetAt(index)->GetName().GetString(); }
int BasementBuilder::GridAxisNo(int index) { return M().m_aZivAxis.GetAt(index)->GetID_old(); }
int BasementBuilder::GridAxisOfGrid(int index) { return M().m_aZivLine.GetAt(index)->GetAxisID(); }
int BasementBuilder::GridTag(int index) {
  return Inside(M().m_aZivLine, index) ? M().m_aZivLine[index]->GetArcCenter() : -2;
}

int BasementBuilder::NumColSeg() { return static_cast<int>(M().m_aColumn.GetSize()); }
int BasementBuilder::ColSegSect(int index) { return Inside(M().m_aColumn, index) ? M().m_aColumn[index]->m_nDef : -1; }
int BasementBuilder::ColSegJoint(int index) {
  return Inside(M().m_aColumn, index) ? M().m_aColumn[index]->m_nZivNode : -1;
}
// An index outside the list gives 0.0, the same as a centred column, so callers should go by
// NumColSeg.
double BasementBuilder::ColSegEccX(int index) { return Inside(M().m_aColumn, index) ? M().m_aColumn[index]->m_dEx : 0.0; }
double BasementBuilder::ColSegEccY(int index) { return Inside(M().m_aColumn, index) ? M().m_aColumn[index]->m_dEy : 0.0; }
double BasementBuilder::ColSegAngle(int index) {
  return Inside(M().m_aColumn, index) ? M().m_aColumn[index]->m_dAng : 0.0;
}
int BasementBuilder::ColSegPier(int index) { return Inside(M().m_aColumn, index) ? M().m_aColumn[index]->m_nPier : -1; }

int BasementBuilder::NumWallSeg() { return static_cast<int>(M().m_aShearWall.GetSize()); }
int BasementBuilder::WallSegMaterial(int index) {
  if (!Inside(M().m_aShearWall, index)) return 0;
  // Material and thickness belong to the wall's definition, so m_nDef must be a valid index of the
  // definition list; only the wall index is checked.
  return M().m_aShearWallDef.GetAt(M().m_aShearWall[index]->m_nDef)->m;
}
int BasementBuilder::WallSegThick(int index) {
  if (!Inside(M().m_aShearWall, index)) return 0;
  return M().m_aShearWallDef.GetAt(M().m_aShearWall[index]->m_nDef)->lW;
}
int BasementBuilder::WallSegGrid(int index) { return Inside(M().m_aShearWall, index) ? M().m_aShearWall[index]->ngrid : 0; }
double BasementBuilder::WallSegEcc(int index) {
  return Inside(M().m_aShearWall, index) ? static_cast<double>(M().m_aShearWall[index]->ec) : 0.0;
}
int BasementBuilder::WallSegOpening(int index, double& start, double& length) {
  if (!Inside(M().m_aShearWall, index)) return 0;
  const CShearWall* w = M().m_aShearWall[index];
  // An opening shorter than 1e-6 counts as none, and start and length are then left unset.
  if (w->nlen_hole < 1e-6) return 0;
  start = w->ndist_bg;
  length = w->nlen_hole;
  return 1;
}

int BasementBuilder::NumBeamSeg() { return static_cast<int>(M().m_aDiliang.GetSize()); }
int BasementBuilder::BeamSegSect(int index) { return Inside(M().m_aDiliang, index) ? M().m_aDiliang[index]->m_nDef : -1; }
int BasementBuilder::BeamSegGrid(int index) { return Inside(M().m_aDiliang, index) ? M().m_aDiliang[index]->ngrid : -1; }
double BasementBuilder::BeamSegEcc(int index) {
  return Inside(M().m_aDiliang, index) ? static_cast<double>(M().m_aDiliang[index]->ec) : 0.0;
}
int BasementBuilder::BeamSegID(int index) {
  // Identifiers count from 1, so the beam with m_nIndex 0 has the identifier 1, while -1 means an
  // index outside the list.
  return Inside(M().m_aDiliang, index) ? M().m_aDiliang[index]->m_nIndex + 1 : -1;
}

extern "C" {

// The first call creates the builder and later calls return the same one, so callers share it. If
// memory runs out, *out becomes null and the next call tries again.
QEL_EXPORT void GetBaseBuilder(BasementBuilder** out) {
  if (g_pBaseBuilder == nullptr) g_pBaseBuilder = new (std::nothrow) BasementBuilder();
  if (out != nullptr) *out = g_pBaseBuilder;
}

// Every pointer handed out before becomes invalid. Calling it twice does no harm, as the pointer
// is null by then, and a later GetBaseBuilder creates a new builder.
QEL_EXPORT void ReleaseBaseBuilder() {
  delete g_pBaseBuilder;
  g_pBaseBuilder = nullptr;
}
}
