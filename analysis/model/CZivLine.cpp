// Grid line record: end nodes and strip in the model, bands, strip outlines and clear lengths.
#include "model/CZivLine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/gePolyCurve.h"
#include "geometry/gePolygon2d.h"
#include "model/CCalPara.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivNode.h"
#include "model/CZivRoom.h"
#include "model/PlanLoadGeometry.h"

// Gives a grid line its plan geometry and derives bands, strip outlines, clear lengths and label
// points from it. CalcuZivLinePos copies the end node positions into the stored line and arc, so
// it must run again after nodes move and before the other geometry methods. Bands and strips share
// one builder that takes signed offsets, positive to the left of the direction from start to end.
// Clear lengths cut a copy of the axis at the member outlines on the end nodes, and middle and
// label points build on that result.
CElemOnGrid::~CElemOnGrid() = default;

CZivLine::CZivLine() : m_pElemOnGrid(new CElemOnGrid) {}

CZivLine::~CZivLine() { delete m_pElemOnGrid; }

// The new line has its own CElemOnGrid from the constructor, so the contents are assigned and not
// the pointer, which both destructors would otherwise delete.
CZivLine* CZivLine::clone() const {
  auto* p = new CZivLine;
  p->m_aPos = m_aPos;
  p->m_line = m_line;
  p->m_arc = m_arc;
  p->m_nIndex = m_nIndex;
  p->m_nBgNode = m_nBgNode;
  p->m_nEdNode = m_nEdNode;
  p->m_nArcCenter = m_nArcCenter;
  p->m_nAxis = m_nAxis;
  p->m_nCeng = m_nCeng;
  p->m_nGridSlab = m_nGridSlab;
  p->m_bStrip = m_bStrip;
  *p->m_pElemOnGrid = *m_pElemOnGrid;
  return p;
}

CGridSlab* CZivLine::GetGridSlabPtr(const CBaseModel& model) const {
  if (m_nGridSlab < 0) return nullptr;
  return model.m_aGridSlab.GetAt(m_nGridSlab);
}

CZivNode* CZivLine::GetBgZivPtr(const CBaseModel& model) const { return model.m_aZivNode.GetAt(m_nBgNode); }

CZivNode* CZivLine::GetEdZivPtr(const CBaseModel& model) const { return model.m_aZivNode.GetAt(m_nEdNode); }

void CZivLine::CalcuZivLinePos(const CBaseModel& model) {
  const gePoint2d s = GetBgZivPtr(model)->GetPos().To2d();
  const gePoint2d e = GetEdZivPtr(model)->GetPos().To2d();
  m_aPos.RemoveAll();
  m_aPos.Add(s);
  m_aPos.Add(e);
  // Set for arc lines too, where it is the chord; m_arc keeps its previous value on a straight
  // line.
  m_line.Set(s, e);
  if (m_nArcCenter >= 0) {
    const gePoint2d c = model.m_aZivNode.GetAt(m_nArcCenter)->GetPos().To2d();
    m_aPos.Add(c);
    m_arc.SetC2P(c, s, e, 0);
  }
}

namespace {

/// Parameter p of a trim: the line keeps p..1-p; a negative trim lengthens it.
double TrimParam(double trim, double len) {
  if (std::fabs(trim) <= 0.001 || len <= 0.0) return 0.0;
  // For length 4000, trim 500 gives 0.125, trim 1500 is capped at 0.25, and trim -200 gives -0.05,
  // so the range -0.05 to 1.05 adds 200 at each end.
  return 4.0 * trim <= len ? trim / len : 0.25;
}

double SpecifiedStripLength(const CBaseModel& model) {
  const CCalPara* para = model.m_pCalPara;
  // In metres, since the callers multiply by 1000; without parameters the length is 1 m.
  return para != nullptr ? para->dSupportLen : 1.0;
}

/// The one distinct crossing point, or false.
bool SingleCrossing(const gePoint2dArray& pts, gePoint2d& point) {
  // Having no crossing counts as failure. Points within tolerance of the first are taken as one,
  // so a corner reported on both its edges still passes.
  if (pts.GetSize() < 1) return false;
  for (int i = 1; i < pts.GetSize(); ++i)
    if (pts[i].DistanceTo(pts[0]) > xTol::kTolEngineer.A()) return false;
  point = pts[0];
  return true;
}

}  // namespace

void CZivLine::BuildBand(gePolyCurve& band, double lo, double hi, double trim) const {
  band.RemoveAll();
  if (IsArcGrid()) {
    const double p = TrimParam(trim, m_arc.Length());
    geArc2d a = m_arc.PartOfArc(p, 1.0 - p);
    geArc2d b = a;
    a.OffsetBy(lo);
    b.OffsetBy(hi);
    band.Add(a.StartPoint(), a.ArcH());
    band.Add(a.EndPoint());
    band.Add(b.EndPoint(), -b.ArcH());
    band.Add(b.StartPoint());
    return;
  }
  const double p = TrimParam(trim, m_line.Length());
  geLine2d a = m_line.PartOfLine(p, 1.0 - p);
  geLine2d b = a;
  a.OffsetBy(lo);
  b.OffsetBy(hi);
  band.Add(a.Point1());
  band.Add(a.Point2());
  band.Add(b.Point2());
  band.Add(b.Point1());
}

int CZivLine::GetBandOutline(gePolyCurve& band, double halfWidth, double trim) const {
  BuildBand(band, -halfWidth, halfWidth, trim);
  return 1;
}

int CZivLine::GetStripOutline(const CBaseModel& model, gePolyCurve& strip, double ratio, double trim) const {
  strip.RemoveAll();
  const CBaseMap* maps = model.m_pBaseMap;
  if (maps == nullptr) return 0;
  const std::vector<CZivRoom*>* rooms = maps->FindLineRooms(this);
  if (rooms == nullptr || (rooms->size() != 1 && rooms->size() != 2)) return 0;
  ratio = std::max(ratio, 0.0);
  const double w0 = SpecifiedStripLength(model) * 1000.0;
  double offset[2] = {0.0, 0.0};
  int same[2] = {1, 1};
  for (size_t k = 0; k < rooms->size(); ++k) {
    const CZivRoom* room = (*rooms)[k];
    int edge = 0;
    if (room == nullptr || !room->FindEdge(*this, edge, same[k])) return 0;
    const double width = std::max(w0, room->GetEdgeFactor(edge) * ratio);
    // The sign picks the side, left when same is set, so two panels with opposite flags span the
    // line between them.
    offset[k] = same[k] != 0 ? width : -width;
  }
  if (rooms->size() == 1) {
    const double g = std::fabs(offset[0]);
    // With one panel, its side keeps the computed width and the other side gets the specified
    // length: w0 = 1000 and width 1500 give -1000 to 1500 when same is set, and -1500 to 1000 when
    // it is not.
    offset[0] = same[0] != 0 ? -w0 : w0;
    offset[1] = same[0] != 0 ? g : -g;
  }
  BuildBand(strip, std::min(offset[0], offset[1]), std::max(offset[0], offset[1]), trim);
  return 1;
}

int CZivLine::FindPlateInBand(const CBaseModel& model, CFeaPlate*& plate) const {
  plate = nullptr;
  CSpatialIndex* index = model.m_pSpatialIndex;
  if (index == nullptr) return 0;
  gePolyCurve band;
  GetBandOutline(band, SpecifiedStripLength(model) * 1000.0, 0.0);
  gePolygon2d poly;
  band.AsPolygon(poly, xTol::kTolEngineer);
  return index->FindPlateInPolygon(poly, plate);
}

int CZivLine::GetClearLine(const CBaseModel& model, geLine2d& line, double cut) const {
  line = m_line;
  for (CZivNode* node : {GetBgZivPtr(model), GetEdZivPtr(model)}) {
    gePolygon2d outline;
    if (node->GetMemberOutline(model, outline) == 0) continue;
    gePoint2dArray pts;
    // The line is already cut at the start node when the end node's turn comes, so the second
    // outline meets only what remains.
    outline.IntersectWithLine(line, pts, nullptr, 1, xTol::kTolEngineer);
    gePoint2d hit;
    if (!SingleCrossing(pts, hit)) return 0;
    // The end lying inside the member is the one moved to its face.
    if (outline.PtIn(line.Point1(), xTol::kTolEngineer) != 0) line.SetPoint1(hit);
    else line.SetPoint2(hit);
  }
  const double len = line.Length();
  // The minimum of five cuts keeps cut / len at 0.2 or less, so the shortened ends cannot cross: a
  // cut of 50 needs a length of 250.
  if (len <= 0.0 || len < 5.0 * cut) return 0;
  line.SetToPartOf(cut / len, 1.0 - cut / len);
  return 1;
}

int CZivLine::GetClearArc(const CBaseModel& model, geArc2d& arc, double cut) const {
  arc = m_arc;
  for (CZivNode* node : {GetBgZivPtr(model), GetEdZivPtr(model)}) {
    gePolygon2d outline;
    if (node->GetMemberOutline(model, outline) == 0) continue;
    gePoint2dArray pts;
    IntersectPolygonArc(outline, arc, pts, xTol::kTolEngineer.A());
    gePoint2d hit;
    if (!SingleCrossing(pts, hit)) return 0;
    // Centre and ends are copied first because SetC2P rewrites the arc they are read from.
    const gePoint2d centre = arc.Center(), start = arc.StartPoint(), end = arc.EndPoint();
    if (outline.PtIn(start, xTol::kTolEngineer) != 0) arc.SetC2P(centre, hit, end, 0);
    else arc.SetC2P(centre, start, hit, 0);
  }
  const double len = arc.Length();
  if (len <= 0.0 || len < 5.0 * cut) return 0;
  arc.SetToPartOf(cut / len, 1.0 - cut / len);
  return 1;
}

void CZivLine::GetClearMidPoint(const CBaseModel& model, gePoint2d& point) const {
  if (IsArcGrid()) {
    geArc2d arc;
    GetClearArc(model, arc, 50.0);
    point = arc.PointAt(0.5);
    return;
  }
  geLine2d line;
  // The result is not tested: even on 0 the line holds the axis as cut so far, so a middle point
  // still comes out.
  GetClearLine(model, line, 50.0);
  point = line.PointAt(0.5);
}

void CZivLine::GetLabelPoint(const CBaseModel& model, gePoint2d& point, double size) const {
  const double s = std::fabs(size);
  double offset = -50.0 - s;
  if (m_pElemOnGrid->m_nWall >= 0) {
    const CShearWall* wall = model.m_aShearWall.GetAt(m_pElemOnGrid->m_nWall);
    const double thick = wall != nullptr ? wall->GetDefThick(model) : 0.0;
    // Thickness 1000 with size 300 gives max(350, 550) + 300, a point 850 to the right; at
    // thickness 200 the first term wins and gives 650. Without a wall it is 350.
    offset = -std::max(50.0 + s, std::fabs(thick / 2.0 + 50.0)) - s;
  }
  if (IsArcGrid()) {
    geArc2d arc;
    GetClearArc(model, arc, 50.0);
    point = arc.OffsetBy(offset).PointAt(0.5);
    return;
  }
  geLine2d line;
  GetClearLine(model, line, 50.0);
  point = line.OffsetBy(offset).PointAt(0.5);
}
