#include "members/JCRoomSlab.h"

#include <algorithm>

#include "members/JCRaft.h"
#include "model/JCBaseModel.h"

namespace {

JCBaseModel& RoomSlabModel(const JCObject& o) {
  JCBaseModel* m = o.GetBaseModel();
  if (!m) AfxThrowInvalidArgException();
  return *m;
}

}  // namespace

JCRoomSlab::JCRoomSlab(const JCRoomSlab& o) : JCObject() { *this = o; }

JCRoomSlab& JCRoomSlab::operator=(const JCRoomSlab& o) {
  if (this == &o) return *this;
  m_nIndex = o.m_nIndex;
  m_nRoom = o.m_nRoom;
  m_nMainRaft = o.m_nMainRaft;
  m_nSubRaft = o.m_nSubRaft;
  m_dThick = o.m_dThick;
  for (int i = 0; i < 4; ++i) m_Sect[i] = o.m_Sect[i];
  std::copy(o.m_dReserved, o.m_dReserved + 4, m_dReserved);
  std::copy(&o.m_fCrackM[0][0], &o.m_fCrackM[0][0] + 8, &m_fCrackM[0][0]);
  return *this;
}

JCRoomSlab::~JCRoomSlab() = default;

JCZivRoom* JCRoomSlab::GetRoomPtr() const { return RoomSlabModel(*this).m_ZivRoomArray.GetAt(m_nRoom); }
JCRaft* JCRoomSlab::GetMainRaftPtr() const { return RoomSlabModel(*this).m_RaftArray.GetAt(m_nMainRaft); }
JCRaft* JCRoomSlab::GetSubRaftPtr() const { return RoomSlabModel(*this).m_RaftArray.GetAt(m_nSubRaft); }
int JCRoomSlab::IsFsb() const { return GetMainRaftPtr()->m_nParentID == -2 ? 1 : 0; }
