// The column's footprint, placed on its mesh node through the model's polygon-to-plate map.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fea/JCFeaPoint.h"
#include "geometry/gePolyCurve.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCColumnPlacement.h"
#include "members/JCColumnPierDef.h"
#include "model/JCBaseModel.h"
#include "walk/JCBaseMap.h"

// Collects the outline around the column's own origin, then turns it by the column angle and moves
// it to the anchor point. The curve is emptied on entry, and the column must have a definition.
void JCColumn::GetRange(gePolyCurve& curve, double margin, int onMeshNode, int withPier) {
  curve.RemoveAll();
  const JCColumnDef* def = GetDefPtr();
  const double angle = std::fabs(m_dAngle) > 1e-6 ? m_dAngle : 0.0;
  gePoint2d at;
  std::vector<gePoint2d> local;
  std::vector<double> bulges;
  bool circle = false;
  double radius = 0.0;
  const JCColumnPierDef* pier = withPier ? GetPierDefPtr() : nullptr;
  if (pier || m_bCircle) {
    double b = def->GetRectB(), h = def->GetRectH();
    if (pier) {
      // The larger size wins on each side separately: a 600 by 400 column on a 500 by 500 pier
      // gives 600 by 500.
      b = std::max(b, static_cast<double>(pier->GetB()));
      h = std::max(h, static_cast<double>(pier->GetH()));
    }
    // The margin applies on every side, so 500 by 700 with margin 50 becomes 600 by 800.
    const double x = b / 2 + margin, y = h / 2 + margin;
    local = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
    bulges.assign(4, 0.0);
    at = m_ptShapeCenter;
  } else {
    gePolyCurve convex;
    def->GetPolyConVex(convex);
    if (convex.IsCircle()) {
      circle = true;
      radius = convex.ArcHAt(0);
      local = {convex.PointAt(0)};
    } else {
      for (int i = 0; i < convex.NumVerts(); ++i) {
        local.push_back(convex.PointAt(i));
        bulges.push_back(convex.ArcHAt(i));
      }
    }
    at = m_ptCenter;
  }
  if (onMeshNode) {
    JCFeaPoint* meshNode = nullptr;
    JCBaseModel& model = jccolumn::ColumnModel(*this);
    // The mesh node replaces the anchor only if the grid node has one in the map; otherwise the
    // point chosen above stays.
    if (model.m_pBaseMap && model.m_pBaseMap->m_mapZivNodeFeaPoint.Lookup(GetZivNodePtr(), meshNode) && meshNode)
      at = meshNode->GetCenterPoint2D();
  }
  if (circle) {
    curve.SetCircle(jccolumn::TurnAndMove(local[0].x, local[0].y, angle, at), radius);
    return;
  }
  for (std::size_t i = 0; i < local.size(); ++i) curve.Add(jccolumn::TurnAndMove(local[i].x, local[i].y, angle, at), bulges[i]);
}
