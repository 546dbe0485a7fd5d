#pragma once
// Slab panel `CZivRoom`: a closed field of a raft bounded by grid lines.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CZivRoom: drawing/model/ZivRoomDraw.cpp
//   CZivRoom: stages/ZivRoomRafts.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   BuildZivRooms: stages/ZivRoomRafts.cpp
//   GetRaftBoundLines: stages/ZivRoomRafts.cpp
//   MarkRoomLines: stages/ZivRoomRafts.cpp
#include <vector>

#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "model/ModelArrays.h"

class CArchive;
class CBaseModel;
class CFsbModel;
class CZiziRedave;
class CZivLine;

/// Slab panel: a closed field of a raft bounded by grid lines (mm, rad).
class CZivRoom {
 public:
  CZivRoom() = default;
  /// Copies nothing: a new panel has the default values.
  CZivRoom(const CZivRoom&) : CZivRoom() {}
  CZivRoom& operator=(const CZivRoom&) = delete;
  virtual ~CZivRoom();
  virtual CZivRoom* clone() const;
  /// Result-archive record; the flag word is read from version 20151209.
  virtual void Serialize(CArchive& ar, int version);

  /// The panel's room slab; null when the index is outside the room-slab list.
  CRoomSlab* GetRoomSlab() const;
  /// Outline edge (1-based) lying on the grid line; sameDirection is set to 0 when it runs against it.
  bool FindEdge(const CZivLine& line, int& edge, int& sameDirection) const;
  /// Depth of the outline across edge (1-based); 0 for a bad edge, 1.0 for an outline of more than 50 vertices.
  double GetEdgeFactor(int edge) const;
  /// Copies the angle onto the plates of its room slab in m (those of a waterproof slab in fsb, none
  /// without it).
  void SetAngleToPlates(const CBaseModel& m, const CFsbModel* fsb) const;

  /// Outline, number, angle and range as the drawer's state asks; waterproof-slab panels by the model selector.
  void Draw(CZiziRedave* drawer) const;
  /// Outline on layer "房间", with the local axes at the centre when the drawer shows them for panels.
  void DrawOutline(CZiziRedave* drawer) const;
  /// Number + 1 in a circle at the centre.
  void DrawNumber(CZiziRedave* drawer) const;
  /// Angle in degrees at the centre, tagged "qz_ZivRoom" with the panel number.
  void DrawAngle(CZiziRedave* drawer) const;
  /// Outline on layer "范围轮廓"; nothing without a room slab.
  void DrawRange(CZiziRedave* drawer) const;

  int m_nIndex = -1;
  int m_nRoomSlab = -1;
  double m_dAng = 0.0;     ///< angle of the reinforcement axes, rad
  gePolygon2d m_poly;
  gePoint2d m_ptCenter;
  CIntArray m_aGrid;       ///< bounding grid lines, in edge order
  CIntArray m_aNode;       ///< corner grid nodes, in outline order
  int m_nFlag = 0;
};

/// Marks (1) the grid lines of the model that bound slab panels; flags has one entry per line.
void MarkRoomLines(const CBaseModel& m, std::vector<int>& flags);
/// Appends the slab panels of the model found inside its rafts.
void BuildZivRooms(CBaseModel& m);
/// Grid lines of the model on the closed areas inside a raft (bound) and the lines lying in it (selected).
void GetRaftBoundLines(const CBaseModel& m, const CRaft& raft, CIntArray& bound, CIntArray& selected);
