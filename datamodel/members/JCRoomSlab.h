#pragma once
// Raft panel of a room with its four reinforcement sections.
#include "model/JCObject.h"
#include "results/JCSlabSect.h"

class JCRaft;
class JCZivRoom;

/// Room slab: sections x, y, x middle strip, y middle strip; thickness mm. Copies own their
/// sections.
class JCRoomSlab : public JCObject {
 public:
  JCRoomSlab() = default;
  JCRoomSlab(const JCRoomSlab& o);
  JCRoomSlab& operator=(const JCRoomSlab& o);
  ~JCRoomSlab() override;
  void* clone() const override { return new JCRoomSlab(*this); }

  /// Lists of the base model; the invalid-argument exception outside them (-1 included).
  JCZivRoom* GetRoomPtr() const;
  JCRaft* GetMainRaftPtr() const;
  JCRaft* GetSubRaftPtr() const;
  /// 1 when the main raft is a waterproof slab.
  int IsFsb() const;

  int m_nIndex = -1;
  int m_nRoom = -1;
  int m_nMainRaft = -1;
  int m_nSubRaft = -1;
  double m_dThick = 0.0;
  JCSlabSect m_Sect[4];
  double m_dReserved[4] = {0, 0, 0, 0};
  /// Crack-check values (D, L) of the four sections.
  float m_fCrackM[4][2] = {};
};
