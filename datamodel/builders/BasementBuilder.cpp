// Structure-exchange interface over the drawing model (namesake: analysis/io/BasementBuilder.cpp).
#include "builders/BasementBuilder.h"

#include <cmath>

#include "builders/CurrentDetailModel.h"
#include "geometry/JCZivAxis.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/geColSect.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCDiliang.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "model/JCBaseModel.h"
#include "readers/JCBaseReader.h"
#include "walk/JCModelRoots.h"

using current_detail::At;
using current_detail::Base;
using current_detail::CountOf;

namespace {

// The one builder handed to callers: GetBaseBuilder fills this pointer on first use and
// ReleaseBaseBuilder clears it, so null means that none exists at the moment.
BasementBuilder* g_pBaseBuilder = nullptr;

}  // namespace

// On entry `size` is the buffer's capacity in characters; on success it becomes the path length
// without the terminator. Returns 0 when the path was copied and 1 when it was not, in which case
// buffer and `size` stay as they were.
int BasementBuilder::GetProjectPath(wchar_t* buffer, int& size) {
  const CString& path = JCBaseReader::GetWorkPath();
  const int length = path.GetLength();
  // Equality is refused too, because the terminator needs a place of its own: a path of 10
  // characters needs a `size` of at least 11.
  if (!buffer || length >= size) return 1;
  for (int k = 0; k < length; ++k) buffer[k] = path[k];
  buffer[length] = 0;
  size = length;
  return 0;
}

int BasementBuilder::GetProjectName(wchar_t* buffer, int& size) {
  // The base class works on a copy, so `size` still holds the full capacity if the fallback below
  // has to run.
  int own = size;
  // A name counts only if the call returned 0 and left a nonzero length; an empty name falls
  // through to the work path.
  if (kovBuilderInterface::GetProjectName(buffer, own) == 0 && own != 0) {
    size = own;
    return 0;
  }
  return GetProjectPath(buffer, size);
}

// Counts and getters name the same model array through a member pointer, so an index below this
// count belongs with the ColSect getters, and likewise for the other groups.
int BasementBuilder::NumColSect() { return CountOf(&JCBaseModel::m_ColumnDefArray); }

// Returns 1 with `sect` filled, or 0 with `sect` untouched when the index yields no definition.
int BasementBuilder::ColSectData(int index, geColSect& sect) {
  JCColumnDef* d = At(&JCBaseModel::m_ColumnDefArray, index);
  if (!d) return 0;
  sect = d->GetColSect();
  return 1;
}

const wchar_t* BasementBuilder::ColSectName(int index) {
  JCColumnDef* d = At(&JCBaseModel::m_ColumnDefArray, index);
  return d ? d->GetName().GetString() : nullptr;
}

int BasementBuilder::NumJoint() { return CountOf(&JCBaseModel::m_ZivNodeArray); }

int BasementBuilder::JointPos(int index, double& x, double& y) {
  JCZivNode* n = At(&JCBaseModel::m_ZivNodeArray, index);
  if (!n) return 0;
  x = n->GetPos().x;
  y = n->GetPos().y;
  return 1;
}

int BasementBuilder::NumGrid() { return CountOf(&JCBaseModel::m_ZivLineArray); }

int BasementBuilder::GridJoint1(int index) {
  JCZivLine* l = At(&JCBaseModel::m_ZivLineArray, index);
  return l ? l->GetBgZivNode() : -1;
}

int BasementBuilder::GridJoint2(int index) {
  JCZivLine* l = At(&JCBaseModel::m_ZivLineArray, index);
  return l ? l->GetEdZivNode() : 0;
}

int BasementBuilder::NumGridAxis() { return CountOf(&JCBaseModel::m_ZivAxisArray); }

// Axis node values j1, j2 as stored; a negative j1 names the arc centre −j1 − 1.
int BasementBuilder::GridAxisCenterJoint(int index) {
  JCZivAxis* a = At(&JCBaseModel::m_ZivAxisArray, index);
  if (!a) return 0;
  // A stored j1 of -8 gives centre 7; zero or a positive j1 gives -1, meaning the axis has no arc
  // centre.
  return a->GetZivNode1() < 0 ? -a->GetZivNode1() - 1 : -1;
}

int BasementBuilder::GridAxisJoint1(int index) {
  JCZivAxis* a = At(&JCBaseModel::m_ZivAxisArray, index);
  if (!a) return 0;
  // Stored joints count from 1 and results from 0: j1 = 5, j2 = 9 gives 4 here and 8 from
  // GridAxisJoint2. When j1 is negative it holds the arc centre, so j2 serves for both ends.
  return a->GetZivNode1() >= 0 ? a->GetZivNode1() - 1 : a->GetZivNode2() - 1;
}

int BasementBuilder::GridAxisJoint2(int index) {
  JCZivAxis* a = At(&JCBaseModel::m_ZivAxisArray, index);
  return a ? a->GetZivNode2() - 1 : 0;
}

const wchar_t* BasementBuilder::GridAxisLabel(int index) {
  JCZivAxis* a = At(&JCBaseModel::m_ZivAxisArray, index);
  return a ? a->GetName().GetString() : nullptr;
}

int BasementBuilder::GridAxisNo(int index) {
  JCZivAxis* a = At(&JCBaseModel::m_ZivAxisArray, index);
  return a ? a->GetIndex() : 0;
}

int BasementBuilder::GridAxisOfGrid(int index) {
  JCZivLine* l = At(&JCBaseModel::m_ZivLineArray, index);
  return l ? l->GetAxisID() : 0;
}

int BasementBuilder::GridTag(int index) {
  JCZivLine* l = At(&JCBaseModel::m_ZivLineArray, index);
  // A missing grid gives -2, unlike the -1 or 0 of the other grid getters; otherwise the stored
  // value passes through unconverted.
  return l ? l->GetArcCenter() : -2;
}

int BasementBuilder::NumColSeg() { return CountOf(&JCBaseModel::m_ColumnArray); }

int BasementBuilder::ColSegSect(int index) {
  JCColumn* c = At(&JCBaseModel::m_ColumnArray, index);
  return c ? c->GetDefID() : -1;
}

int BasementBuilder::ColSegJoint(int index) {
  JCColumn* c = At(&JCBaseModel::m_ColumnArray, index);
  return c ? c->GetZivNode() : -1;
}

double BasementBuilder::ColSegEccX(int index) {
  JCColumn* c = At(&JCBaseModel::m_ColumnArray, index);
  // A missing column also reads as 0.0, the value of a column without offset, so check the index
  // against NumColSeg first.
  return c ? c->Get_ex() : 0.0;
}

double BasementBuilder::ColSegEccY(int index) {
  JCColumn* c = At(&JCBaseModel::m_ColumnArray, index);
  return c ? c->Get_ey() : 0.0;
}

double BasementBuilder::ColSegAngle(int index) {
  JCColumn* c = At(&JCBaseModel::m_ColumnArray, index);
  return c ? c->GetAngle() : 0.0;
}

int BasementBuilder::ColSegPier(int index) {
  JCColumn* c = At(&JCBaseModel::m_ColumnArray, index);
  return c ? c->GetPierDefID() : -1;
}

int BasementBuilder::NumWallSeg() { return CountOf(&JCBaseModel::m_ShearWallArray); }

int BasementBuilder::WallSegMaterial(int index) {
  JCShearWall* w = At(&JCBaseModel::m_ShearWallArray, index);
  if (!w) return 0;
  // The material belongs to the definition, not the wall, so this takes two lookups; 0 comes back
  // if either finds nothing.
  JCShearWallDef* d = At(&JCBaseModel::m_ShearWallDefArray, w->GetDefID());
  return d ? d->GetMaterial() : 0;
}

int BasementBuilder::WallSegThick(int index) {
  JCShearWall* w = At(&JCBaseModel::m_ShearWallArray, index);
  // The cast drops any fraction instead of rounding.
  return w ? static_cast<int>(w->GetThick()) : 0;
}

int BasementBuilder::WallSegGrid(int index) {
  JCShearWall* w = At(&JCBaseModel::m_ShearWallArray, index);
  return w ? w->GetZivLine() : 0;
}

double BasementBuilder::WallSegEcc(int index) {
  JCShearWall* w = At(&JCBaseModel::m_ShearWallArray, index);
  return w ? static_cast<double>(w->Get_ec()) : 0.0;
}

int BasementBuilder::WallSegOpening(int index, double& start, double& length) {
  JCShearWall* w = At(&JCBaseModel::m_ShearWallArray, index);
  // A hole length below 1e-6 counts as no opening. `start` and `length` are then left unset, so
  // read them only after a return of 1.
  if (!w || w->GetHoleLen() < 1e-6) return 0;
  start = w->GetHoleDis();
  length = w->GetHoleLen();
  return 1;
}

int BasementBuilder::NumBeamSeg() { return CountOf(&JCBaseModel::m_DiliangArray); }

int BasementBuilder::BeamSegSect(int index) {
  JCDiliang* b = At(&JCBaseModel::m_DiliangArray, index);
  return b ? b->m_nDefIndex : -1;
}

int BasementBuilder::BeamSegGrid(int index) {
  JCDiliang* b = At(&JCBaseModel::m_DiliangArray, index);
  return b ? b->m_nZivLine : -1;
}

double BasementBuilder::BeamSegEcc(int index) {
  JCDiliang* b = At(&JCBaseModel::m_DiliangArray, index);
  return b ? static_cast<double>(b->m_nEc) : 0.0;
}

int BasementBuilder::BeamSegID(int index) {
  JCDiliang* b = At(&JCBaseModel::m_DiliangArray, index);
  // The ID is one above the beam's own index, so index 0 gives 1; -1 marks a missing beam.
  return b ? b->GetIndex() + 1 : -1;
}

// Creates the builder on the first call and returns the same one afterwards. Ownership stays here:
// callers must not delete the pointer but use ReleaseBaseBuilder. A null `out` still creates the
// builder.
void GetBaseBuilder(BasementBuilder** out) {
  if (!g_pBaseBuilder) {
    // An existing detail model is kept. This check runs only when a builder is created, not on
    // later calls.
    if (!GetDetailModel()) NewDetailModel();
    g_pBaseBuilder = new BasementBuilder();
  }
  if (out) *out = g_pBaseBuilder;
}

// Pointers handed out earlier are invalid after this. Clearing the global makes a repeated call
// harmless and lets GetBaseBuilder create a new builder; the detail model is not released here.
void ReleaseBaseBuilder() {
  delete g_pBaseBuilder;
  g_pBaseBuilder = nullptr;
}
