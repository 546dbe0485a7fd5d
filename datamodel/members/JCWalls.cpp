// Walls, their definitions and the slab record under a concrete wall.
#include <cmath>

#include "classlib/CArchive.h"
#include "common/CommonGeom.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "members/JCFillWall.h"
#include "members/JCFillWallDef.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "members/JCWallSlab.h"
#include "model/JCBaseModel.h"

namespace {

JCBaseModel& WallModel(const JCObject& o) {
  JCBaseModel* m = o.GetBaseModel();
  if (!m) AfxThrowInvalidArgException();
  return *m;
}

// Direction of an arc at parameter t, from its points on either side.
double ArcDirectionAt(const geArc2d& arc, double t) {
  const gePoint2d a = arc.PointAt(t - 1e-6), b = arc.PointAt(t + 1e-6);
  return std::atan2(b.y - a.y, b.x - a.x);
}

}  // namespace

JCWall::~JCWall() = default;

JCZivLine* JCWall::GetZivLinePtr() const { return WallModel(*this).m_ZivLineArray.GetAt(m_nZivLine); }
JCZivNode* JCWall::GetBgZivPtr() const { return WallModel(*this).m_ZivNodeArray.GetAt(m_nBgZivNode); }
JCZivNode* JCWall::GetEdZivPtr() const { return WallModel(*this).m_ZivNodeArray.GetAt(m_nEdZivNode); }

void JCWall::CalcuWallPos() {
  m_bLine = 1;
  const JCZivLine* grid = GetZivLinePtr();
  const gePoint2d p1 = GetBgZivPtr()->GetPos().To2d();
  const gePoint2d p2 = GetEdZivPtr()->GetPos().To2d();
  m_Line = geLine2d(p1, p2);
  m_Line.OffsetBy(m_nEc);
  if (!grid->IsArcGrid()) {
    m_bCircle = 0;
    m_ptCenter = m_Line.PointAt(0.5);
    return;
  }
  m_bCircle = 1;
  const gePoint2d c = WallModel(*this).m_ZivNodeArray.GetAt(grid->GetArcCenter())->GetPos().To2d();
  m_Arc.SetC2P(c, p1, p2, 0);
  m_Arc.OffsetBy(m_nEc);
  m_ptCenter = m_Arc.PointAt(0.5);
}

void JCWall::GetLocalAxes(gePoint2d& at, geVector2d& x, geVector2d& y) const {
  if (m_bCircle) {
    const double phi = ArcDirectionAt(m_Arc, 0.5);
    at = m_Arc.PointAt(0.5);
    x = geVector2d(std::cos(phi), std::sin(phi));
    y = geVector2d(-std::sin(phi), std::cos(phi));
    return;
  }
  geVector2d d = m_Line.AsVector();
  d.Normalize();
  at = m_Line.PointAt(0.5);
  x = geVector2d(d.y, -d.x);
  y = d;
}

JCShearWall::~JCShearWall() = default;

JCShearWallDef* JCShearWall::GetDefPtr() const { return WallModel(*this).m_ShearWallDefArray.GetAt(m_nDefID); }

JCWallSlab* JCShearWall::GetWallSlabPtr() const {
  JCBaseModel* m = GetBaseModel();
  if (!m || m_nWallSlab < 0 || m_nWallSlab >= m->m_WallSlabArray.GetSize()) return nullptr;
  return m->m_WallSlabArray.GetAt(m_nWallSlab);
}

void JCShearWall::GetTextPos_Parallel(gePoint2d& pos, double& angle) const {
  const double t = GetDefPtr()->GetW();
  const gePoint2d& a = m_Line.Point1();
  const gePoint2d& b = m_Line.Point2();
  const int type = GetDirectionType(a.x, a.y, b.x, b.y, 10.0);
  const double e = (type == 1 || type == 3) ? 0.55 * t : -0.55 * t;
  if (!GetZivLinePtr()->IsArcGrid()) {
    geLine2d copy = m_Line;
    copy.OffsetBy(e);
    pos = copy.PointAt(0.5);
    angle = copy.Direction1();
  } else {
    geArc2d copy = m_Arc;
    copy.OffsetBy(e);
    pos = copy.PointAt(0.5);
    angle = ArcDirectionAt(copy, 0.5);
  }
  AngleTo14(angle);
}

JCFillWall::~JCFillWall() = default;

JCFillWallDef* JCFillWall::GetDefPtr() const { return WallModel(*this).m_FillWallDefArray.GetAt(m_nDefID); }

JCShearWallDef::~JCShearWallDef() = default;

void JCShearWallDef::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nID << m_nW << m_nType << m_nMaterial;
  else
    ar >> m_nID >> m_nW >> m_nType >> m_nMaterial;
}

CString JCShearWallDef::GetDeepBeamName() const {
  CString s;
  s.Format(L"DeepBeam%d", m_nID);
  return s;
}

JCFillWallDef::~JCFillWallDef() = default;

JCWallSlab::JCWallSlab(const JCWallSlab& o)
    : JCObject(),
      m_nIndex(o.m_nIndex),
      m_nWall(o.m_nWall),
      m_nMainRaft(o.m_nMainRaft),
      m_nSubRaft(o.m_nSubRaft),
      m_dThick(o.m_dThick),
      m_Sect(o.m_Sect),
      m_dReserved(o.m_dReserved),
      m_fCrackM{o.m_fCrackM[0], o.m_fCrackM[1]} {}

JCWallSlab& JCWallSlab::operator=(const JCWallSlab& o) {
  if (this == &o) return *this;
  m_nIndex = o.m_nIndex;
  m_nWall = o.m_nWall;
  m_nMainRaft = o.m_nMainRaft;
  m_nSubRaft = o.m_nSubRaft;
  m_dThick = o.m_dThick;
  m_Sect = o.m_Sect;
  m_dReserved = o.m_dReserved;
  m_fCrackM[0] = o.m_fCrackM[0];
  m_fCrackM[1] = o.m_fCrackM[1];
  return *this;
}

JCWallSlab::~JCWallSlab() = default;

JCShearWall* JCWallSlab::GetWallPtr() const { return WallModel(*this).m_ShearWallArray.GetAt(m_nWall); }
