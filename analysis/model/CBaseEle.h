#pragma once
// Placed member base `CBaseEle`: plan position, axis, outline and the links of its outline.
#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "geometry/xTol.h"

class CBaseModel;

/// Base of every placed member with a plan position (mm, radians).
class CBaseEle {
 public:
  CBaseEle();
  CBaseEle(const CBaseEle& src);
  CBaseEle& operator=(const CBaseEle& src);
  virtual ~CBaseEle();
  /// New copy of this element; null when the allocation fails.
  virtual CBaseEle* clone() const;

  /// Replaces the outline by count (x, y) pairs, made counter-clockwise.
  void SetOutline(const double* xy, int count);
  /// Replaces the outline by local points turned by angle about and moved to the reference point.
  void SetLocalOutline(const gePoint2d& refPt, const double* xy, int count, double angle);
  /// Point-in-outline test of the geometry library with the given tolerance.
  int IsPointInOutline(double x, double y, const xTol& tol) const;
  /// Axis of a line of members from the start of the first to the end of the last: an arc (on the
  /// first arc member's circle) when anyArc, else a straight line.
  void SetAxisFromMembers(const CBaseEle& first, const CBaseEle& last, int anyArc);
  /// 1 when a grid node inside the outline carries a foundation beam; 0 in a model without foundation beams.
  int bHasDiLiangLinked(const CBaseModel& model) const;

  gePoint2d m_pt;          ///< reference point
  gePolygon2d m_poly;      ///< outline of an area member
  geLine2d m_line;         ///< straight axis
  geArc2d m_arc;           ///< arc axis
  int m_nIndex = -1;       ///< index in its model list
  int m_bLine = 0;         ///< 1: defined by its axis
  int m_bArc = 0;          ///< axis member: the arc is the axis; point member: circular section
  double m_dArc = 0.0;     ///< circular section: diameter, mm
  int m_nBaseFlag = 0;     ///< set by the model-database reader: 1 tie beams, 0 pile caps
};
