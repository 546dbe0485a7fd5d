#include "results/JCDujiSect.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"

namespace {

void SerializeBend(CArchive& ar, JCDujiSect::BendSect& s) {
  if (ar.IsStoring())
    ar << s.f0 << s.n1 << s.n2 << s.n3 << s.f1 << s.f2 << s.fValue;
  else
    ar >> s.f0 >> s.n1 >> s.n2 >> s.n3 >> s.f1 >> s.f2 >> s.fValue;
}

template <class Record, int N>
void SerializeRecord(CArchive& ar, Record& r) {
  for (int& n : r.n) ar.IsStoring() ? ar << n : ar >> n;
  for (int i = 0; i < N; ++i) ar.IsStoring() ? ar << r.f[i] : ar >> r.f[i];
}

bool FitsRoom(int count, int room) { return count >= 0 && count <= room; }

}  // namespace

JCDujiSect::~JCDujiSect() = default;

int JCDujiSect::Worst(const BendSect* s, int count, int face) {
  double best = 0.0;
  int found = -1;
  for (int i = 0; i < count && i < kBendRoom; ++i)
    if (s[i].nFace == face && s[i].fValue > best - 1e-6) {
      found = i;
      best = s[i].fValue;
    }
  if (found >= 0) return found;
  return count <= 0 ? -1 : 0;
}

void JCDujiSect::Initialize() {
  m_nSectX = m_nSectY = m_nList3 = m_nList4 = m_bTrailing = 0;
  m_fAsx = m_fAsy = m_fRsx = m_fRsy = m_fAsx_top = m_fAsy_top = 0.0f;
  for (BendSect& s : m_aSectX) s = BendSect();
  for (BendSect& s : m_aSectY) s = BendSect();
  for (Record3& r : m_aList3) {
    r = Record3();
    r.f[4] = 50.0f;
  }
  for (Record4& r : m_aList4) {
    r = Record4();
    r.f[3] = 50.0f;
  }
  m_Trailing = Trailing();
  m_Trailing.f[4] = 50.0f;
}

void JCDujiSect::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nSectX << m_nSectY << m_nList3 << m_nList4 << m_bTrailing;
  } else {
    int head[5];
    for (int& v : head) ar >> v;
    // A count beyond the room of its list would write past it: refuse the record.
    if (!FitsRoom(head[0], kBendRoom) || !FitsRoom(head[1], kBendRoom) || !FitsRoom(head[2], kListRoom) ||
        !FitsRoom(head[3], kListRoom))
      AfxThrowArchiveException(CArchiveException::badIndex);
    m_nSectX = head[0];
    m_nSectY = head[1];
    m_nList3 = head[2];
    m_nList4 = head[3];
    m_bTrailing = head[4];
  }
  float* floats[12] = {&m_fHead[0], &m_fHead[1], &m_fHead[2], &m_fHead[3], &m_fAsx,     &m_fAsy,
                       &m_fRsx,     &m_fRsy,     &m_fAsx_top, &m_fAsy_top, &m_fRsx_top, &m_fRsy_top};
  for (float* f : floats) ar.IsStoring() ? ar << *f : ar >> *f;
  for (int i = 0; i < m_nSectX; ++i) SerializeBend(ar, m_aSectX[i]);
  for (int i = 0; i < m_nSectY; ++i) SerializeBend(ar, m_aSectY[i]);
  for (int i = 0; i < m_nList3; ++i) SerializeRecord<Record3, 5>(ar, m_aList3[i]);
  for (int i = 0; i < m_nList4; ++i) SerializeRecord<Record4, 4>(ar, m_aList4[i]);
  if (m_bTrailing == 1) {
    ar.IsStoring() ? ar << m_Trailing.n : ar >> m_Trailing.n;
    for (float& f : m_Trailing.f) ar.IsStoring() ? ar << f : ar >> f;
  }
}

CString JCDujiSect::GetDirectBuf(int dir, int plain) {
  if (dir < 0 || dir > 3) return CString();
  if (plain) return (dir == 0 || dir == 2) ? CString(L"x") : CString(L"y");
  static const wchar_t* const kNames[] = {L"x+", L"x-", L"y+", L"y-"};
  return CString(kNames[dir]);
}
