#include "entities/RaftEntities.h"

#include "entities/MemberEntities.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>



void V_qelAppRaft::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  V_ClsData_RaftSlab& r = rec;
  if (f->IsStoring()) {
    *f << r.nFirst << r.nCeng << r.lID << r.nMainRaftId << r.b_h << r.thick << r.BotElevat << r.nDire << r.EndH
       << r.isBGAbs << r.fk << r.amb << r.amd << r.padd << r.padd_os << r.FLD << r.FLL << r.RfGrade << r.RfLoad
       << static_cast<std::int32_t>(r.bRfPara ? 1 : 0) << r.RebarAngle << r.lOutB << r.lBotH
       << static_cast<std::int32_t>(r.corners.size());
    for (const V_ClsData_CornerPoint& c : r.corners) *f << c.ec1 << c.ec2 << c.ptx << c.pty << c.rad << c.cx << c.cy;
    *f << r.idUp;
    return;
  }
  *f >> r.nFirst >> r.nCeng >> r.lID >> r.nMainRaftId >> r.b_h >> r.thick >> r.BotElevat >> r.nDire >> r.EndH >>
      r.isBGAbs >> r.fk >> r.amb >> r.amd >> r.padd >> r.padd_os >> r.FLD >> r.FLL;
  if (g_nDataVersion >= 10027) *f >> r.RfGrade >> r.RfLoad;
  if (g_nDataVersion >= 10028) {
    std::int32_t on = 1;
    *f >> on;
    r.bRfPara = on != 0;
  }
  if (g_nDataVersion >= 10027) *f >> r.RebarAngle;
  if (g_nDataVersion >= 10006) *f >> r.lOutB >> r.lBotH;
  std::int32_t n = 0;
  *f >> n;
  r.corners.clear();
  // A count beyond the stream ends at its end with the archive exception.
  for (std::int32_t i = 0; i < n; ++i) {
    V_ClsData_CornerPoint c;
    *f >> c.ec1 >> c.ec2 >> c.ptx >> c.pty >> c.rad >> c.cx >> c.cy;
    r.corners.push_back(c);
  }
  if (g_nDataVersion >= 10017) *f >> r.idUp;
}

// Each edge moves outward by the distance; a corner is where its two moved edges meet (parallel
// edges keep the corner moved along the normal).
std::vector<zorPoint2D> V_qelAppRaft::GetOffsetOutline(double distance) const {
  std::vector<zorPoint2D> pts;
  int count = 0;
  rec.GetOutlineVertices(pts, count, 0.1);
  if (count < 3) return {};
  const double side = zorMath::PolygonArea(pts.data(), count) >= 0 ? 1.0 : -1.0;  // outward normal of ccw: right
  auto normal = [&](const zorPoint2D& a, const zorPoint2D& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    return len > 0 ? zorPoint2D{side * dy / len, -side * dx / len} : zorPoint2D{0, 0};
  };
  std::vector<zorPoint2D> out;
  for (int i = 0; i < count; ++i) {
    const zorPoint2D& prev = pts[static_cast<std::size_t>((i + count - 1) % count)];
    const zorPoint2D& cur = pts[static_cast<std::size_t>(i)];
    const zorPoint2D& next = pts[static_cast<std::size_t>((i + 1) % count)];
    const zorPoint2D n1 = normal(prev, cur), n2 = normal(cur, next);
    const double dot = n1.x * n2.x + n1.y * n2.y;
    if (1.0 + dot < 1e-9) {  // the outline turns back on itself
      out.push_back({cur.x + n1.x * distance, cur.y + n1.y * distance});
      continue;
    }
    // The bisector direction scaled so that both moved edges pass through the point.
    const double k = distance / (1.0 + dot);
    out.push_back({cur.x + (n1.x + n2.x) * k, cur.y + (n1.y + n2.y) * k});
  }
  return out;
}

