#include "results/JCSlabSect.h"

namespace {

// x when x > y, else y: an equal pair or a NaN gives the second value.
float LargerOfSlabPair(float x, float y) { return x > y ? x : y; }

float GoverningMoment(const JCSlabSect::MomentMap& m) {
  float v = 0.0f;
  return m.Lookup(JCSlabSect::kGoverningMoment, v) ? v : 0.0f;
}

void CopyMoments(const JCSlabSect::MomentMap& from, JCSlabSect::MomentMap& to) {
  to.RemoveAll();
  POSITION pos = from.GetStartPosition();
  while (pos) {
    int key = 0;
    float value = 0.0f;
    from.GetNextAssoc(pos, key, value);
    to.SetAt(key, value);
  }
}

}  // namespace

JCSlabSect::JCSlabSect() : m_mapMup(10), m_mapMdn(10) {}

JCSlabSect::JCSlabSect(const JCSlabSect& o) : m_mapMup(10), m_mapMdn(10) { *this = o; }

JCSlabSect& JCSlabSect::operator=(const JCSlabSect& o) {
  if (this == &o) return *this;
  m_fAsu1 = o.m_fAsu1;
  m_fFactorUp = o.m_fFactorUp;
  m_fRsu1 = o.m_fRsu1;
  m_fAsu2 = o.m_fAsu2;
  m_fValueUp = o.m_fValueUp;
  m_fRsu2 = o.m_fRsu2;
  m_nIndexUp = o.m_nIndexUp;
  CopyMoments(o.m_mapMup, m_mapMup);
  m_fAsd1 = o.m_fAsd1;
  m_fFactorDn = o.m_fFactorDn;
  m_fRsd1 = o.m_fRsd1;
  m_fAsd2 = o.m_fAsd2;
  m_fValueDn = o.m_fValueDn;
  m_fRsd2 = o.m_fRsd2;
  m_nIndexDn = o.m_nIndexDn;
  CopyMoments(o.m_mapMdn, m_mapMdn);
  return *this;
}

JCSlabSect::~JCSlabSect() = default;

float JCSlabSect::GetAsu() const { return LargerOfSlabPair(m_fAsu1, m_fAsu2); }
float JCSlabSect::GetAsd() const { return LargerOfSlabPair(m_fAsd1, m_fAsd2); }
float JCSlabSect::GetRsu() const { return LargerOfSlabPair(m_fRsu1, m_fRsu2); }
float JCSlabSect::GetRsd() const { return LargerOfSlabPair(m_fRsd1, m_fRsd2); }
float JCSlabSect::GetM_up() const { return GoverningMoment(m_mapMup); }
float JCSlabSect::GetM_dn() const { return GoverningMoment(m_mapMdn); }

void JCSlabSect::Initialize() {
  JCSlabSect fresh;
  *this = fresh;
}
