/*
 * Places a column on its grid node, builds its section and pier outlines, and can fill a column
 * from a brace foot. Nodes, definitions and slabs are found by index in the base model. The pier
 * outlines and label positions rest on the centres, so these must be calculated or taken from a
 * brace first.
 */
#include "members/JCColumn.h"

#include <algorithm>
#include <cmath>

#include "common/CommonGeom.h"
#include "fea/JCFeaPoint.h"
#include "geometry/JCZivNode.h"
#include "geometry/gePolyCurve.h"
#include "members/JCBrace.h"
#include "members/JCBraceDef.h"
#include "members/JCColumnDef.h"
#include "members/JCColumnPierDef.h"
#include "members/JCColumnPlacement.h"
#include "members/JCColumnSlab.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"

int JCColumn::m_nColumn = 0;
int JCColumn::m_nBrace = 0;

JCColumn::~JCColumn() = default;

JCZivNode* JCColumn::GetZivNodePtr() const { return jccolumn::ColumnModel(*this).m_ZivNodeArray.GetAt(m_nZivNode); }

JCColumnDef* JCColumn::GetDefPtr() const { return jccolumn::ColumnModel(*this).m_ColumnDefArray.GetAt(m_nDefID); }

// A negative index means no pier and is answered before the model is needed.
JCColumnPierDef* JCColumn::GetPierDefPtr() const {
  if (m_nPierDefID < 0) return nullptr;
  return jccolumn::ColumnModel(*this).m_ColumnPierDefArray.GetAt(m_nPierDefID);
}

JCColumnSlab* JCColumn::GetColumnSlabPtr() const {
  JCBaseModel* m = GetBaseModel();
  if (!m || m_nColumnSlab < 0 || m_nColumnSlab >= m->m_ColumnSlabArray.GetSize()) return nullptr;
  return m->m_ColumnSlabArray.GetAt(m_nColumnSlab);
}

void JCColumn::PlaceRect(gePolygon2d& poly, double b, double h, const gePoint2d& c) const {
  const double x = b / 2, y = h / 2;
  const double corners[4][2] = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
  for (const auto& p : corners) poly.Add(jccolumn::TurnAndMove(p[0], p[1], m_dAngle, c));
}

void JCColumn::CalcuColumnCenterPos() {
  const gePoint3d& node = GetZivNodePtr()->GetPos();
  const geRect2d box = GetDefPtr()->GetColSect().GetBoundBox();
  const double c = std::cos(m_dAngle), s = std::sin(m_dAngle);
  // Kept because the next two lines overwrite the members with plan offsets: 100 along the column
  // axis at 90° becomes (0, 100). A second run would turn them again.
  const double ex = m_dEx, ey = m_dEy;  // entered, in column axes
  m_dEx = c * ex - s * ey;
  m_dEy = c * ey + s * ex;
  m_ptCenter = gePoint2d(node.x + m_dEx, node.y + m_dEy);
  // Uses the entered values, since the turn is applied to the sum in the next line.
  const double xc = (box.left + box.right) / 2 + ex, yc = (box.bottom + box.top) / 2 + ey;
  m_ptShapeCenter = gePoint2d(node.x + c * xc - s * yc, node.y + s * xc + c * yc);
  const double local[4][2] = {{box.right, box.top}, {box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
  for (const auto& p : local) m_Poly.Add(jccolumn::TurnAndMove(p[0], p[1], m_dAngle, m_ptCenter));
}

int JCColumn::GetPierPoly(gePolygon2d& p1, gePolygon2d& p2) {
  p1.RemoveAll();
  p2.RemoveAll();
  const JCColumnPierDef* pier = GetPierDefPtr();
  if (!pier) return 0;
  // The spread is added to the full width, so each side moves out by half: 800 with a spread of
  // 100 reaches 450 from the centre.
  const double e = pier->GetSpread();
  PlaceRect(p1, pier->m_nB + e, pier->m_nH + e, m_ptCenter);
  p2 = p1;
  return 1;
}

int JCColumn::GetPierPunchTopPoly(gePolygon2d& poly) {
  poly.RemoveAll();
  const JCColumnPierDef* pier = GetPierDefPtr();
  if (!pier) return 0;
  const double e = pier->GetSpread();
  // Built around the origin, already turned, so that it can be grown before it is moved to the
  // insertion point.
  gePolygon2d local;
  PlaceRect(local, pier->m_nB + e, pier->m_nH + e, gePoint2d(0, 0));
  if (pier->IsLower()) {
    if (JCColumnSlab* slab = GetColumnSlabPtr()) {
      const double t = slab->GetThick();
      // OffsetBy shrinks a counter-clockwise polygon for positive d: grow by t.
      local.OffsetBy(local.IsClockwise() ? t : -t, xTol::kTolDefault);
    }
  }
  for (int i = 0; i < local.NumVerts(); ++i) poly.Add(gePoint2d(m_ptCenter.x + local[i].x, m_ptCenter.y + local[i].y));
  return 1;
}

void JCColumn::GetTextPara(double fx, double fy, double& angle, gePoint2d& pos) {
  angle = m_dAngle;
  // Done before the position is worked out, so the offsets fx and fy follow the label's direction.
  AngleTo14(angle);
  const JCColumnDef* def = GetDefPtr();
  pos = jccolumn::TurnAndMove(def->GetRectB() / 2 * fx, def->GetRectH() / 2 * fy, angle, m_ptShapeCenter);
}

void JCColumn::ConvertFromBrace(JCBrace& brace) {
  const gePoint3d& node = brace.GetZivNodePtr()->GetPos();
  const double a = brace.GetAngle(), c = std::cos(-a), s = std::sin(-a);
  const double px = brace.GetPosX(), py = brace.GetPosY();
  const double lx = c * (px - node.x) - s * (py - node.y), ly = s * (px - node.x) + c * (py - node.y);
  // Copies the base part, with the centre and outline, so the brace's own centres must have been
  // calculated before.
  JCBaseEle::operator=(brace);
  m_nZivNode = brace.GetZivNode();
  m_nPierDefID = -1;
  m_nReserved = 0;
  m_nColumnSlab = -1;
  // Brace definitions follow the column ones: with 5 column definitions, brace definition 2
  // becomes 7.
  m_nDefID = brace.GetDefID() + JCColumnDef::m_nColumnDef;
  // These take the foot's plan position; the offset from the node, in brace axes, goes to the
  // input pair below.
  m_dEx = px;
  m_dEy = py;
  m_dExInput = lx;
  m_dEyInput = ly;
  m_dAngle = a;
  m_ptShapeCenter = brace.GetCenterEx();
  m_nReserved2 = m_nReserved3 = -1;
  m_dHgh = 0.0;
  // A brace index from 0 on is what makes IsFromBrace answer 1.
  m_nFromBrace = brace.GetIndex();
  // Load points at the column shift by this offset; a section centred on its reference point
  // keeps them where they are.
  double x = 0, y = 0, t = 0;
  if (brace.GetDefPtr()->GetShapeCenter(x, y, t) == 1) {
    m_dShapeDx = m_dShapeDy = m_dShapeValue3 = 0.0;
  } else {
    m_dShapeDx = lx;
    m_dShapeDy = ly;
    m_dShapeValue3 = a;
  }
}
