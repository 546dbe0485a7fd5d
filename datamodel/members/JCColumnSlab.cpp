#include "members/JCColumnSlab.h"

#include <algorithm>

#include "members/JCColumn.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"

namespace {

JCBaseModel& SlabModel(const JCObject& o) {
  JCBaseModel* m = o.GetBaseModel();
  if (!m) AfxThrowInvalidArgException();
  return *m;
}

}  // namespace

JCColumnSlab::JCColumnSlab(const JCColumnSlab& o)
    : JCObject(),
      m_nIndex(o.m_nIndex),
      m_nColumn(o.m_nColumn),
      m_nMainRaft(o.m_nMainRaft),
      m_nSubRaft(o.m_nSubRaft),
      m_dThick(o.m_dThick),
      m_Sect1(o.m_Sect1),
      m_Sect2(o.m_Sect2),
      m_dReserved1(o.m_dReserved1),
      m_dReserved2(o.m_dReserved2) {
  std::copy(&o.m_fCrackM[0][0], &o.m_fCrackM[0][0] + 4, &m_fCrackM[0][0]);
}

JCColumnSlab& JCColumnSlab::operator=(const JCColumnSlab& o) {
  if (this == &o) return *this;
  m_nIndex = o.m_nIndex;
  m_nColumn = o.m_nColumn;
  m_nMainRaft = o.m_nMainRaft;
  m_nSubRaft = o.m_nSubRaft;
  m_dThick = o.m_dThick;
  m_Sect1 = o.m_Sect1;
  m_Sect2 = o.m_Sect2;
  m_dReserved1 = o.m_dReserved1;
  m_dReserved2 = o.m_dReserved2;
  std::copy(&o.m_fCrackM[0][0], &o.m_fCrackM[0][0] + 4, &m_fCrackM[0][0]);
  return *this;
}

JCColumnSlab::~JCColumnSlab() = default;

JCColumn* JCColumnSlab::GetColumnPtr() const { return SlabModel(*this).m_ColumnArray.GetAt(m_nColumn); }
JCRaft* JCColumnSlab::GetMainRaftPtr() const { return SlabModel(*this).m_RaftArray.GetAt(m_nMainRaft); }
JCRaft* JCColumnSlab::GetSubRaftPtr() const { return SlabModel(*this).m_RaftArray.GetAt(m_nSubRaft); }

int JCColumnSlab::IsFsb() const { return GetMainRaftPtr()->m_nParentID == -2 ? 1 : 0; }

double JCColumnSlab::GetThick() {
  if (m_dThick > 1) return m_dThick;
  if (m_nMainRaft != -1) m_dThick += GetMainRaftPtr()->m_dThick;
  if (m_nSubRaft != -1) m_dThick += GetSubRaftPtr()->m_dThick;
  return m_dThick;
}
