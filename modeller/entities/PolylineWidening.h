#pragma once
// The band outline of a centre polyline widened by a half width to each side, the offsets at
// inner points joined at the mitre of their two segments.
#include "classlib/CArray.h"
#include "entities/EntityUtilities.h"
#include "geometry/zorZiv.h"

#include <vector>

/// Point store of the preview drawings: two empty point arrays growing by 150; its geometry
/// setting is 32 (the previews' own is 0).
class V_Cls_GetSteel : public zorMathEx {
 public:
  V_Cls_GetSteel();
  ~V_Cls_GetSteel() override = default;

  CArray<zorPoint3D, zorPoint3D&> m_arrPoints1;
  CArray<zorPoint3D, zorPoint3D&> m_arrPoints2;
};

/// The two points at distance w from one end of the segment start-end (the start when atStart),
/// at the segment's plan angle - pi/2 (first) and + pi/2 (second).
void OffsetSegmentEnd(const zorPoint3D& start, const zorPoint3D& end, double w, zorPoint3D out[2], int atStart);
/// The two offset points of the inner vertex between prev and next (the plain offsets of the
/// segment prev-vertex at the vertex where the two offset lines are parallel).
void MitreOffsetPoint(const zorPoint3D& prev, const zorPoint3D& vertex, const zorPoint3D& next, double w, zorPoint3D out[2]);
/// 2n points: the first side (right of the direction of travel) in polyline order, then the
/// second side back. Returns 0 and writes nothing for fewer than two points.
int WidenPolyline(const std::vector<zorPoint3D>& points, double w, std::vector<zorPoint3D>& out);
