#include "members/duji/CDuji.h"

#include <new>

#include "classlib/CArchive.h"
#include "model/ArchiveValue.h"
#include "members/diliang/CDijiCap.h"

CDujiResult::~CDujiResult() = default;

CDuji::CDuji() : m_pDijiCap(new CDijiCap()), m_pSect(new CDujiSect()) {}

CDuji::~CDuji() {
  m_aCombResult.DeepRemoveAll();
  m_aCaseResult.DeepRemoveAll();
  m_aFsbResult.DeepRemoveAll();
  delete m_pDijiCap;
  delete m_pSect;
}

CDujiDef::~CDujiDef() = default;

CDujiDef* CDujiDef::clone() const { return new (std::nothrow) CDujiDef(); }

double CDujiDef::GetVolumn() const {
  double v = 0.0;
  for (int i = 0; i < m_nSteps && i < 5; ++i) v += m_dS[i] * m_dB[i] * m_dH[i];
  return v;
}

namespace {

// Records of a result list: the list's size, then one record per slot. An empty slot is written
// as a default record; a record read for an empty slot is dropped.
void SerializeResults(CArchive& ar, CDujiResultArray& list) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(list.GetSize());
    for (CDujiResult* r : list) {
      CDujiResult empty;
      (r != nullptr ? r : &empty)->Serialize(ar);
    }
    return;
  }
  int n = 0;
  ar >> n;
  if (n < 0 || n > list.GetSize()) AfxThrowInvalidArgException();
  for (int i = 0; i < n; ++i) {
    CDujiResult spare;
    (list[i] != nullptr ? list[i] : &spare)->Serialize(ar);
  }
}

}  // namespace

CDujiResult* CDujiResult::clone() const { return new (std::nothrow) CDujiResult(); }

void CDujiResult::Serialize(CArchive& ar) {
  ArchiveValue(ar, m_nCombKind);
  for (float* f : {&m_fMxMax, &m_fMyMax, &m_fMxMin, &m_fMyMin, &m_fAsx, &m_fAsy, &m_fAsxTop, &m_fAsyTop,
                   &m_fVs, &m_fPmax, &m_fPmin, &m_fPavg, &m_fZeroArea, &m_fPunchRatio, &m_fShearRatio,
                   &m_fCompressRatio})
    ArchiveValue(ar, *f);
  for (float& f : m_fPCorner) ArchiveValue(ar, f);
}

CDujiSect::~CDujiSect() = default;

void CDujiSect::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring() != 0;
  for (int* n : {&m_nSecX, &m_nSecY, &m_nPunch, &m_nShear, &m_bCompress}) ArchiveValue(ar, *n);
  for (float* f : {&m_fAreaX, &m_fAreaY, &m_fWidthX, &m_fWidthY, &m_fAsx, &m_fAsy, &m_fRsx, &m_fRsy,
                   &m_fAsx_top, &m_fAsy_top, &m_fRsx_top, &m_fRsy_top})
    ArchiveValue(ar, *f);
  // Counts beyond the fixed capacities do not belong to a record this class writes.
  if (m_nSecX > 8 || m_nSecY > 8 || m_nPunch > 16 || m_nShear > 16) AfxThrowInvalidArgException();
  const auto bend = [&](DujiBendRec& b) {
    ArchiveValue(ar, b.fM);
    if (store || version > 20180312) ArchiveValue(ar, b.nTop);
    ArchiveValue(ar, b.nComb);
    ArchiveValue(ar, b.nStep);
    ArchiveValue(ar, b.nSide);
    if (store || version >= 20191230) ArchiveValue(ar, b.fB);
    ArchiveValue(ar, b.fB0);
    ArchiveValue(ar, b.fH0);
    ArchiveValue(ar, b.fAs);
    if (store || version >= 20191230) ArchiveValue(ar, b.fAsMin);
  };
  for (int i = 0; i < m_nSecX; ++i) bend(m_BendX[i]);
  for (int i = 0; i < m_nSecY; ++i) bend(m_BendY[i]);
  for (int i = 0; i < m_nPunch; ++i) {
    DujiPunchRec& p = m_Punch[i];
    for (int* v : {&p.nStep, &p.nSide, &p.nComb}) ArchiveValue(ar, *v);
    for (float* v : {&p.fFl, &p.fAt, &p.fAb, &p.fH0, &p.fRatio}) ArchiveValue(ar, *v);
  }
  for (int i = 0; i < m_nShear; ++i) {
    DujiShearRec& s = m_Shear[i];
    for (int* v : {&s.nStep, &s.nSide, &s.nComb}) ArchiveValue(ar, *v);
    for (float* v : {&s.fVs, &s.fA0, &s.fH0}) ArchiveValue(ar, *v);
    if (store || version > 20190620) ArchiveValue(ar, s.fDist);
    ArchiveValue(ar, s.fRatio);
  }
  if (m_bCompress == 1) {
    DujiCompressRec& c = m_Compress;
    ArchiveValue(ar, c.nComb);
    for (float* v : {&c.fFl, &c.fAln, &c.fAb, &c.fAl, &c.fRatio}) ArchiveValue(ar, *v);
  }
}

void CDuji::Serialize(CArchive& ar, int version) {
  ArchiveValue(ar, m_nSoilGDef);
  for (double* d : {&m_dSoilG, &m_dSelfWeight, &m_dP0, &m_dSettle}) ArchiveValue(ar, *d);
  SerializeResults(ar, m_aCombResult);
  SerializeResults(ar, m_aCaseResult);
  SerializeResults(ar, m_aFsbResult);
  if (m_pSect != nullptr) m_pSect->Serialize(ar, version);
  if (m_pDijiCap != nullptr) m_pDijiCap->Serialize(ar);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 4; ++i) ArchiveValue(ar, m_fCrackM[i][j]);
}
