#pragma once
// Room: a slab panel of a raft bounded by grid lines.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCZivRoom: walk/JCZivRoom.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   IsGridLineInRoom: readers/SharedHelpers.cpp
//   IsGridLineInRoom: walk/JCZivRoom.cpp
#include "classlib/CArray.h"
#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "model/JCObject.h"

class JCRoomSlab;
class JCZiziRedave;

/// Room with its outline through the corner nodes and the direction of its slab strips (radians).
class JCZivRoom : public JCObject {
 public:
  JCZivRoom() = default;
  /// A complete room of its own holding the source's numbers, angle, outline and lists, without
  /// owning model.
  JCZivRoom(const JCZivRoom& o);
  JCZivRoom& operator=(const JCZivRoom& o);
  ~JCZivRoom() override;
  void* clone() const override { return new JCZivRoom(*this); }

  /// Outline := the corner nodes' plan points in list order; the centre stays.
  void CalcuPos();
  /// Null when the room-slab number lies outside the base model's list.
  JCRoomSlab* GetRoomSlabPtr() const;
  /// out := a copy of the outline.
  void GetRange(gePolygon2d& out) const { out = m_Poly; }
  /// 1 when |angle| > 0.001.
  int IsAngleEdited() const;
  /// By the option block's model scope (a room without room slab is skipped under scope 0 or
  /// 1), the outline, the number in a circle, the strip angle or the range.
  void Draw(JCZiziRedave* dc);
  void DrawZivRoom(JCZiziRedave* dc);
  void DrawID(JCZiziRedave* dc);
  void DrawRoomAngle(JCZiziRedave* dc);
  void DrawRange(JCZiziRedave* dc);

  int m_nIndex = -1;
  int m_nRoomSlab = -1;
  double m_dAngle = 0.0;
  gePolygon2d m_Poly;
  gePoint2d m_ptCenter;
  CArray<int, int> m_aGrids;
  CArray<int, int> m_aNodes;
};

class JCZivLine;
/// Room form: 1 when the grid line's first two points both lie inside the room's polygon
/// (xTol::kTolApprox); the line's CalcuZivLinePos must have run.
int IsGridLineInRoom(JCZivLine& line, JCZivRoom& room);
