#pragma once
#include "classlib/CArray.h"
#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "geometry/xTol.h"
#include "model/JCObject.h"

class JCFeaPlateArray;

/// Common base of the placed members: plan reference point, outline, axis line or arc, diameter
/// and list position, with the geometric queries the members share. Plan mm, angles radians.
class JCBaseEle : public JCObject {
 public:
  JCBaseEle() = default;
  JCBaseEle(const JCBaseEle&) = default;
  JCBaseEle& operator=(const JCBaseEle& o);
  ~JCBaseEle() override;
  void* clone() const override { return new JCBaseEle(*this); }

  void SetCenterPos(double x, double y) { m_ptCenter = gePoint2d(x, y); }
  void SetCenterPos(gePoint2d& p) { m_ptCenter = p; }
  gePoint2d& GetCenter() { return m_ptCenter; }
  void SetPoly(gePolygon2d& poly) { m_Poly = poly; }
  gePolygon2d& GetPoly() { return m_Poly; }
  void SetLine(geLine2d& line) { m_Line = line; }
  geLine2d& GetLine() { return m_Line; }
  void SetArc(geArc2d& arc) { m_Arc = arc; }
  geArc2d& GetArc() { return m_Arc; }
  void SetIndex(int index) { m_nIndex = index; }
  int GetIndex() const { return m_nIndex; }
  int IsLine() const { return m_bLine; }
  int IsCircle() const { return m_bCircle; }
  void SetDiameter(double d) { m_dDiameter = d; }
  double GetDiameter() const { return m_dDiameter; }

  /// Outline := the n points in order; the centre stays.
  void SetPosArray(double pts[][2], int n);
  /// Centre := c; outline := the n local points turned counter-clockwise by angle and moved to c.
  void SetCenterAndPosArray(gePoint2d& c, double pts[][2], int n, double angle);
  /// Centre := barycentre of the outline.
  void CalcuCenterPos();
  /// Outline area, mm²; 0 for a line member.
  double CalcuArea() const;
  /// Axis length (the arc's when the circle flag is set), mm; 0 for a member that is not a line.
  double CalcuLength() const;
  /// Direction of the axis line, radians (also for a member on an arc); 0 for a member that is not a line.
  double GetLineAngle() const;
  int bInsideElePolygon(double x, double y, xTol tol) const;
  /// Plates inside the outline (kind 0 of the base model, else of the waterproof-slab model);
  /// without a base model the array is left as it is.
  void GetFeaPlateArray(int kind, JCFeaPlateArray& plates);
  /// Numbers of the grid nodes inside the outline; emptied first.
  void GetAllZivNode(CArray<int, int>& nodes);
  /// 1 when a foundation beam is attached to a grid node inside the outline.
  int bHasDiLiangLinked();

  gePoint2d m_ptCenter;
  gePolygon2d m_Poly;
  geLine2d m_Line;
  geArc2d m_Arc;
  int m_nIndex = -1;
  int m_bLine = 0;    ///< 1 for a line member (foundation beam, tie beam, strip footing, wall)
  int m_bCircle = 0;  ///< line member: axis on the arc; other members: circular section
  double m_dDiameter = 0.0;  ///< mm
};
