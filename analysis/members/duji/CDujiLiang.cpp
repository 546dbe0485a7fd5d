// Footing-beam records of kinds 8 and 9: the section results of each beam and their archive.
#include "members/duji/CDujiLiang.h"

#include <algorithm>
#include <new>

#include "classlib/CArchive.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"

CDujiLiangSect::~CDujiLiangSect() = default;

// The constructor relies on this to give the fields their first values, as they have no
// initialisers. A new field has to be added here too.
void CDujiLiangSect::Initialize() {
  m_fAsu = 0, m_fFactorU = 1.0f, m_fRsu = 0, m_fAsuComb = 0, m_fAsdComp = 0, m_fRsuComb = 0;
  m_nCombU = -1;
  m_fMu = 0;
  m_fAsd = 0, m_fFactorD = 1.0f, m_fRsd = 0, m_fAsdComb = 0, m_fAsuComp = 0, m_fRsdComb = 0;
  m_nCombD = -1;
  m_fMd = 0;
  m_fFactorV = 1.0f, m_fFactorV2 = 0, m_fExcV = 0, m_fVRatioNum = 0, m_fVRatioDen = 9999.0f;
  m_fAsv1 = 0, m_fAsv2 = 0;
  m_nCombV = -1;
  m_fV = 0;
  m_nCombVmax = -1;
  m_fVComb = 0, m_fVmax = 0;
}

namespace {

// One call serves both directions, so Serialize names each field once and the writing and reading
// order cannot drift apart.
template <class T>
void Io(CArchive& ar, T& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

}  // namespace

void CDujiLiangSect::Serialize(CArchive& ar, int version) {
  for (float* f : {&m_fAsu, &m_fFactorU, &m_fRsu, &m_fAsuComb, &m_fAsdComp, &m_fRsuComb}) Io(ar, *f);
  Io(ar, m_nCombU);
  Io(ar, m_fMu);
  for (float* f : {&m_fAsd, &m_fFactorD, &m_fRsd, &m_fAsdComb, &m_fAsuComp, &m_fRsdComb}) Io(ar, *f);
  Io(ar, m_nCombD);
  for (float* f : {&m_fMd, &m_fFactorV, &m_fFactorV2, &m_fExcV, &m_fVRatioNum, &m_fVRatioDen, &m_fAsv1, &m_fAsv2})
    Io(ar, *f);
  Io(ar, m_nCombV);
  Io(ar, m_fV);
  // Storing always writes these three, whatever version is passed. Reading a file of version
  // 20190808 or older skips them and leaves their present values.
  if (ar.IsStoring() || version > kDujiLiangVerVmax) {
    Io(ar, m_nCombVmax);
    Io(ar, m_fVComb);
    Io(ar, m_fVmax);
  }
}

// The third term comes from the other group of fields: m_fAsuComp is stored among the m_fAsd
// values, and m_fAsdComp among the m_fAsu values.
float CDujiLiangSect::GetAsu() const { return std::max({m_fAsu, m_fAsuComb, m_fAsuComp}); }
float CDujiLiangSect::GetAsd() const { return std::max({m_fAsd, m_fAsdComb, m_fAsdComp}); }

float CDujiLiangSect::GetRsu() const {
  // Scales the running ratio to the area m_fAsuComp: with m_fAsu 1000, m_fRsu 0.5 and m_fAsuComp
  // 1200 the term is 0.6. The test avoids dividing by zero.
  const float first = m_fAsu > 0.0f ? m_fAsuComp / m_fAsu * m_fRsu : 0.0f;
  return std::max({first, m_fRsu, m_fRsuComb});
}

float CDujiLiangSect::GetRsd() const {
  const float first = m_fAsd > 0.0f ? m_fAsdComp / m_fAsd * m_fRsd : 0.0f;
  return std::max({first, m_fRsd, m_fRsdComb});
}

float CDujiLiangSect::GetAsv() const { return std::max(m_fAsv1, m_fAsv2); }

float CDujiLiangSect::GetRsv(const CBaseModel& model) const {
  // This spacing stands in when there are no calculation parameters or their spacing is not
  // positive, so the divisor is never zero.
  float s = 200.0f;
  if (model.m_pCalPara != nullptr && model.m_pCalPara->m_nFBeamSteelSpace > 0)
    s = model.m_pCalPara->m_nFBeamSteelSpace;
  return std::max(m_fAsv1 / s, m_fAsv2 / s);
}

CDujiLiang::CDujiLiang() {
  for (int i = 0; i < 3; ++i) {
    m_pBeam1Sect[i] = new CDujiLiangSect();
    m_pBeam2Sect[i] = new CDujiLiangSect();
  }
}

CDujiLiang::~CDujiLiang() {
  // The sections belong to this object. In a clone the pointers are null, which delete accepts.
  for (int i = 0; i < 3; ++i) {
    delete m_pBeam1Sect[i];
    delete m_pBeam2Sect[i];
  }
}

CDujiLiang* CDujiLiang::clone() const { return new (std::nothrow) CDujiLiang(NoSections{}); }

float CDujiLiang::MaxOf(CDujiLiangSect* const* s, float (CDujiLiangSect::*get)() const) {
  // Starting at 0 means a beam without sections, or with negative values only, yields 0.
  float v = 0.0f;
  for (int i = 0; i < 3; ++i)
    if (s[i] != nullptr) v = std::max(v, (s[i]->*get)());
  return v;
}

void CDujiLiang::Serialize(CArchive& ar, int version) {
  // Loading into a clone reads the records into the spare and drops them, which still leaves the
  // archive at the right position for what follows.
  for (int i = 0; i < 3; ++i)
    for (CDujiLiangSect* s : {m_pBeam1Sect[i], m_pBeam2Sect[i]}) {
      // A clone has no sections; keep the layout with a default record.
      CDujiLiangSect spare;
      (s != nullptr ? s : &spare)->Serialize(ar, version);
    }
}
