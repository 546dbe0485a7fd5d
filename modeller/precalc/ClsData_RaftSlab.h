#pragma once
// Raft regions of the preliminary-calculation model (main slabs, waterproof slabs, thickened
// zones, openings, pits), one record each in the process-wide list g_CalRaftSlabArray, with the
// queries the pile calculations need: point location, free region number, bottom elevation.
#include "precalc/ClassJCCom.h"

#include <cstdint>
#include <vector>

class CArchive;
struct V_ClsData_RaftSlab;

/// One outline corner and the edge that starts there (48 bytes, its archive image).
struct ClsData_CornerPoint {
  std::int32_t ec1 = 0;  // offset distance (mm) of the edge that starts here
  std::int32_t ec2 = 0;
  double ptx = 0.0, pty = 0.0;
  double rad = 0.0;  // |rad| < 0.001 straight; > 0 counter-clockwise arc, < 0 clockwise
  double cx = 0.0, cy = 0.0;
};
static_assert(sizeof(ClsData_CornerPoint) == 48, "corner image is 48 bytes");

/// Straight edge of an outline: start, end (z 0) and the edge index.
struct RaftEdgeLine {
  zorZiv::zorPoint3D start, end;
  int edge = 0;
};
/// Arc edge, always counter-clockwise from start to end angle (radians).
struct RaftEdgeArc {
  double radius = 0.0;
  zorZiv::zorPoint3D centre;
  double startAngle = 0.0, endAngle = 0.0;
  int edge = 0;
  int mark = 0;
};

class ClsData_RaftSlab : public ClassGeometory {
 public:
  ClsData_RaftSlab();
  ~ClsData_RaftSlab();
  ClsData_RaftSlab(const ClsData_RaftSlab& o) { *this = o; }
  ClsData_RaftSlab& operator=(const ClsData_RaftSlab& o);

  /// Values and corners of the raft entity's editing record.
  void AssignFromRecord(const V_ClsData_RaftSlab& record);
  void SetOutline(const ClsData_CornerPoint* corners, int count);
  void RemoveAllCorners() { outline.clear(); }
  int CornerCount() const { return static_cast<int>(outline.size()); }
  /// Corner at an index; std::invalid_argument outside the outline.
  const ClsData_CornerPoint& Corner(int index) const;
  /// Archive form of the outline: the count (compact encoding), then each corner's 48-byte image
  /// (ec1, ec2 int32; ptx, pty, rad, cx, cy double; little-endian). Loading raises the archive's
  /// end-of-file exception, the outline unchanged, when the data hold fewer corners than counted.
  void SerializeOutline(CArchive& ar);

  /// Geometry of edge index (the last closes to corner 0): kind 1 line, 2 arc.
  void GetEdgeCurve(int index, int& kind, RaftEdgeLine& line, RaftEdgeArc& arc) const;
  /// The outline as lines (arcs as ten chords each when chords) into `lines`, arcs into `arcs`.
  void BuildOutlineCurves(bool chords, std::vector<RaftEdgeLine>& lines, std::vector<RaftEdgeArc>& arcs) const;
  /// 0 outside, 1 inside, 2 on the chorded outline (within 1 mm).
  int PointInOutline(const zorZiv::zorPoint3D& point) const;

  std::int32_t nFirst = 0;
  std::int32_t nCeng = 0;        // region type code; -1 a waterproof slab once loaded
  std::int32_t lID = 0;          // region number, unique in the list
  std::int32_t nMainRaftId = 0;  // -1 main slab, -2 waterproof slab, else the main slab's lID
  double b_h = 0.0;
  std::int32_t thick = 0;  // mm
  double BotElevat = 0.0;  // m, by isBGAbs
  std::int32_t nDire = 0;
  std::int32_t isBGAbs = 0;
  std::int32_t lOutB = 0;
  std::int32_t lBotH = 0;
  double fk = 99999.0, amb = 99999.0, amd = 99999.0;
  double padd = 0.0, padd_os = 99999.0;
  double EndH = 0.0;  // reference elevation (m) of the relative kinds
  double FLD = 0.0, FLL = 0.0;
  std::int32_t RfGrade = 0;
  double RfLoad = 0.0;
  bool bRfPara = false;
  double RebarAngle = 0.0;
  std::int32_t idUp = 0;
  std::vector<ClsData_CornerPoint> outline;
};

/// The raft regions of the calculation model, owned by the list, in loading and creation order.
extern std::vector<ClsData_RaftSlab*> g_CalRaftSlabArray;
/// Deletes the records, last first, and empties the list.
void ClearCalRaftSlabArray();
/// Appends a copy of src; the list owns it.
void AddCalRaftSlabCopy(const ClsData_RaftSlab& src);
/// The first main slab (nMainRaftId -1) holding the point: its lID and list index; 0 when none.
int FindMainRaftAt(const zorZiv::zorPoint3D& point, int& id, int& index);
/// The same over the waterproof slabs (nCeng -1).
int FindWaterproofSlabAt(const zorZiv::zorPoint3D& point, int& id, int& index);
/// Smallest region number from 1 that no record uses.
int GetFreeRaftId();
/// Bottom elevation (m, single precision) of the record at index by isBGAbs; left unchanged for a
/// reference kind outside 0-3. std::invalid_argument for an index outside the list.
void GetRaftBottomElevation(int index, double& elevation);
/// One record per raft entity of the drawing's raft group, appended to the list.
void FillCalRaftSlabArray();
