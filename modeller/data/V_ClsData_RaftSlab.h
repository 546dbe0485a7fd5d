#pragma once
// Region record of a raft (main slab, waterproof slab and their sub-regions) with its outline of
// corner points, and the polylines drawn on a raft (assist lines, post-cast strips).
#include "geometry/zorZiv.h"
#include "w3n/w3nUniqueID.h"

#include <cstdint>
#include <vector>

class w3nSerializeFilter;

/// One outline corner; the edge that starts here is an arc when |rad| > 0.001.
struct V_ClsData_CornerPoint {
  std::int32_t ec1 = 0, ec2 = 0;
  double ptx = 0, pty = 0;
  double rad = 0;
  double cx = 0, cy = 0;
};

struct V_ClsData_RaftSlab {
  /// Region type: 0 main slab, 1 waterproof slab, 2 thickened zone, 3 opening, 4 pit or thinned
  /// zone, -1 none.
  int GetRegionType() const;
  /// As GetRegionType, class 3 told apart: 4 pit, 5 thinned flush at the bottom, 6 flush at the top.
  int GetRegionKind() const;
  /// Name of the region kind followed by a tab; "" for none.
  const wchar_t* GetRegionKindName() const;
  bool IsSameKind(const V_ClsData_RaftSlab& o) const;
  /// Bearing, load, civil-defence and reinforcement-angle values of another region.
  void CopyParameters(const V_ClsData_RaftSlab& o);
  /// Plan points of the outline with its arcs divided.
  int CountOutlineVertices(double tol) const;
  void GetOutlineVertices(std::vector<zorPoint2D>& points, int& count, double tol) const;
  double GetOutlineArea(double tol) const;
  /// Corner with the least pty (ties within 0.001 by the least ptx); its position into x, y.
  int FindLowestCorner(double& x, double& y) const;
  void ReverseCorners();
  /// Corner start becomes the first, the cyclic order kept.
  void RotateCorners(int start);
  /// Kind 0: a main slab (nMainRaftId -1); 1: a waterproof slab (-2); any other kind: unchanged.
  void SetMainKind(int kind) {
    if (kind == 0) nMainRaftId = -1;
    else if (kind == 1) nMainRaftId = -2;
  }
  /// 1 for a thickness below 1 mm, else 2.
  int GetThickClass() const { return thick < 1 ? 1 : 2; }

  std::int32_t nFirst = 0;
  std::int32_t nCeng = 0;
  std::int32_t lID = 0;
  std::int32_t nMainRaftId = -1;
  double b_h = 1.0;
  std::int32_t thick = 500;
  double BotElevat = 0;
  std::int32_t nDire = 0;
  double EndH = 0;
  std::int32_t isBGAbs = 0;
  double fk = 0, amb = 0, amd = 1.0, padd = 0, padd_os = 0, FLD = 0, FLL = 0;
  std::int32_t RfGrade = 0;
  double RfLoad = 0;
  bool bRfPara = true;
  double RebarAngle = 0;
  std::int32_t lOutB = 0, lBotH = 0;
  std::int32_t idUp = 0;
  std::vector<V_ClsData_CornerPoint> corners;
};

/// Polyline on a raft: assist line of the mesh or post-cast strip, with its region and width.
struct V_ClsData_AssistLine {
  virtual ~V_ClsData_AssistLine() = default;
  virtual void Serialize(w3nSerializeFilter* filter);
  std::vector<zorPoint3D> points;
  w3nUniqueID idRaft = w3nUniqueID::ERR;
  std::int32_t ww = 0;
};

struct V_ClsData_RaftHJD : V_ClsData_AssistLine {};
