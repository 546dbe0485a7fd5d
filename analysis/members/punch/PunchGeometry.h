#pragma once
// Plan polygons of the punching checks (1-based, counter-clockwise) and the queries the checks of every
// code edition share. Internal to the punching members.
#include <vector>

#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "model/CPunchMember.h"

class CCalPara;
class CFeaPlate;
class CPile;
class gePolyCurve;

namespace punchgeo {

constexpr int kMaxPts = kPunchBufSize - 1;

/// 1-based polygon (element 0 unused), no repeated closing vertex.
struct Poly {
  std::vector<double> x{0.0}, y{0.0};
  int n() const { return static_cast<int>(x.size()) - 1; }
  void add(double px, double py) {
    x.push_back(px);
    y.push_back(py);
  }
  void clear() {
    x.assign(1, 0.0);
    y.assign(1, 0.0);
  }
};

struct Seg {
  double x1, y1, x2, y2;
  double len() const;
};

template <class T, class Arr>
T* Item(Arr& arr, int i) {
  if (i < 0 || i >= arr.GetSize() || arr[i] == nullptr) AfxThrowInvalidArgException();
  return arr[i];
}

void MakeCcw(Poly& p);
Poly FromBuf(int n, const double* x, const double* y);
/// Writes a polygon into a workspace buffer; false (nothing written) when it does not fit.
bool ToBuf(const Poly& p, int& n, double* x, double* y);
Poly Offset(const Poly& p, double d);
/// True when two sides of the polygon cross or overlap away from their ends.
bool CrossesItself(const Poly& p);
/// True when an offset of the hull by d (< 0 inward) is no offset of it: fewer than three vertices, sides that
/// cross, or, inward, a vertex nearer the hull's sides than |d| (the offset passed the body's middle).
bool OffsetFolds(const Poly& hull, const Poly& off, double d);
/// No section: the offset crossed itself (kPunchSkipSectionCrosses), one empty record.
void RefuseCrossedSection(PunchWorkspace& w);
Poly OffsetSides(const Poly& p, const double* d);
/// With four-direction depths on a four-sided outline: the outline offset side by side by factor ×
/// the smaller of its direction's depth and span; false (out untouched) when a side has no direction.
bool OffsetByDirection(const PunchInput& ctx, const Poly& hull, double factor, Poly& out);
double Area(const Poly& p);
/// The polygon as a plan polygon.
gePolygon2d PolygonOf(const Poly& p);
gePoint2d Centroid(const Poly& p);
void CutBySlab(Poly& p, const Poly& slab);
Seg Side(const Poly& p, int i);
double Overlap(const Seg& s, const Seg& e);
/// Length of s that lies along the slab's edges (the overlaps with each side summed).
double AlongSlab(const Seg& s, const Poly& slab);
bool OnSlabEdge(const Seg& s, const Poly& slab);
/// Angle of the longest counting side folded into [0, π/2).
double MainAngle(const Poly& p, const int* off);
void Report(const CPunchMember& body);
std::vector<CFeaPlate*> PlatesIn(const CBaseModel& model, const Poly& p);
std::vector<CPile*> PilesIn(const CBaseModel& model, const Poly& p);
bool IsBearingPile(const CBaseModel& model, const CPile& p);
/// Whether a reverse body takes its loads and reactions on its own outline. A thickened area below the
/// slab punches it downward as a column does, its section outside it: the reactions within the cone or the
/// section count (GB 50007-2011 8.4.7, ACI 318M-14 22.6.4.1), so it does not, unless it is the upward twin.
inline bool ReactsOnOwnOutline(const CPunchMember& body, bool reverse) {
  const int k = body.m_nKind;
  return reverse && (k == 1 || k == 6 || k == 7 || (k == kPunchThickArea && body.m_bUpward));
}
double PileReaction(const PunchInput& ctx, int comb, const std::vector<CPile*>& piles);
/// A pile and the share of its reaction a critical section holds back from the shear through it.
struct PileShare {
  CPile* pile = nullptr;
  double share = 1.0;
};
/// ACI 318M-14 13.4.2.5 about a section: every pile whose centre lies dpile/2 or more inside it whole, dpile/2 or
/// more outside none, linearly between (dpile the pile's side or diameter).
std::vector<PileShare> PileSharesOfSection(const CBaseModel& model, const Poly& p);
/// The piles as given, each whole.
std::vector<PileShare> WholePiles(const std::vector<CPile*>& piles);
double PileReaction(const PunchInput& ctx, int comb, const std::vector<PileShare>& piles);
Poly SlabOutline(const CBaseModel& model, const CPunchMember& body);
void RestartNear(Poly& p, double px, double py);
/// 1 when a wall crosses the polygon without an end inside it, or runs on from a wall junction inside it.
bool WallsCrossPolygon(const CBaseModel& model, const Poly& poly, bool junctions);

/// Columns and walls beside a pile body cut its section and cone back to their faces (pile-raft form).
void CutPileSectionAtNeighbours(const PunchInput& ctx, const CPunchMember& body, Poly& sect, Poly& cone);
/// Piles inside the cone bound the section and cone of a rectangular body (k: GB the inner search factor,
/// EC2/ACI the distance factor, < 0 the edition's; mode 1 counts piles from 0.001 mm) or of another body.
void CutConeAtPilesRect(const PunchInput& ctx, const CPunchMember& body, const Poly& hull, double k, int mode,
                        Poly& sect, Poly& cone);
void CutConeAtPilesPoly(const PunchInput& ctx, const CPunchMember& body, double k, Poly& sect, Poly& cone, Poly& taper);
/// Reverse rectangular bodies: section and cone drawn inside the body (through the workspace).
void CutReverseSections(const PunchInput& ctx, CPunchMember& body, Poly& sect, Poly& cone);
constexpr int kEdgeCutColumn = 1, kEdgeCutWall = 2, kEdgeCutGroup = 4, kEdgeCutPile = 8;
/// The slab-edge builders chosen by the bit mask run on the three polygons (through the workspace).
void CutSectionsAtSlabEdge(const PunchInput& ctx, CPunchMember& body, Poly& sect, Poly& cone, Poly& taper, int builders,
                           double k, int flag);

// Shared by the EC2 and ACI checks.
Poly RoundCorners(const Poly& sect, const int* off, const Poly& hull, double r0);
/// Length-weighted mean of 2d/a over the counting sides of a perimeter drawn in to a per side (EC2).
double DrawnInRaise(const Poly& sect, const int* off, double angle, const double* dirA, double d);
/// Under EC2, a thickened area below the slab is checked as the head of the columns and walls in it.
bool IsThickAreaHeadEc2(const CBaseModel& model, const CPunchMember& body);
/// Load (kN, kN·m about pt) of the head's columns and walls whose reference points lie in poly.
void HeadMembersLoad(const CBaseModel& model, const CPunchMember& body, const Poly& poly, int comb, const gePoint2d& pt,
                     double* N, double* Mx, double* My);
void SectionW1(const int* off, const double* u, const double* v, int n, double& wx, double& wy);
void SectionJcAci(const int* off, const double* u, const double* v, int n, double t, double& jx, double& jy,
                  const double* tSide = nullptr);
void FlagSlabEdges(const Poly& sect, const Poly& slab, int* off);
/// EN 1992-1-1 6.4.5(3), figure 6.20: u0 of a loaded face whose sides lie on the free edges of slab, from the
/// length counted inside it: along one edge at most c2 + 3d <= c2 + 2c1, at a corner 3d <= c1 + c2, c1 and c2
/// the extents of hull across and along the edge; counted where no side lies on an edge.
double FaceU0AtFreeEdges(const Poly& face, const Poly& hull, const Poly& slab, double counted, double d);

/// Side flag of a section side between the tangents to an opening (no free edge: the position stays).
constexpr int kSideInOpeningShadow = 2;
/// An opening of the bearing raft within reach of the body outline, seen from the body's centre (cx, cy):
/// the directions of its two tangents, from and to, measured from base (radians, from < to).
struct OpeningShadow {
  double cx, cy, base, from, to;
};
// Functions defined in PunchOpenings.cpp
/// longSides: the tangents of an opening longer along the line from the centre (l1) than across it (l2) are
/// drawn to a width of √(l1·l2) (GB 50010-2010 figure 6.5.2, note).
std::vector<OpeningShadow> OpeningShadows(const CBaseModel& model, const CPunchMember& body, const Poly& hull,
                                          double reach, bool longSides);
/// Vertices added where the tangents cross the section's sides.
void SplitAtShadows(Poly& sect, const std::vector<OpeningShadow>& shadows);
/// Sides between the tangents of an opening, not already flagged, get kSideInOpeningShadow.
void FlagShadowedSides(const Poly& sect, const std::vector<OpeningShadow>& shadows, int* off);
double CountingLength(const PunchInput& ctx, const Poly& sect, const Poly& slab, bool reverse);
/// Centroid of the counting sides, section axes at angle, local coordinates and extents.
void SectionAxes(const PunchInput& ctx, const Poly& sect, const Poly& hull, double angle,
                 const double* sideDepth = nullptr);
/// One record per section vertex touching a counting side.
void AddCheckPoints(const PunchInput& ctx);

}  // namespace punchgeo
