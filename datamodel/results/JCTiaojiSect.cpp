#include "results/JCTiaojiSect.h"

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "results/JCTiaojiResult.h"

JCTiaojiSect::~JCTiaojiSect() = default;

void JCTiaojiSect::Initialize() {
  nBend = nShear = 0;
  for (TiaojiBendSect& b : bend) b = TiaojiBendSect();
  for (TiaojiShearSect& s : shear) {
    s = TiaojiShearSect();
    s.RS = 50.0f;
  }
}

void JCTiaojiSect::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << nBend << nShear << Area << As << Rs;
  } else {
    int nb = 0, ns = 0;
    ar >> nb >> ns;
    // Room for two entries each: a larger count would write past the arrays.
    if (nb < 0 || nb > kRoom || ns < 0 || ns > kRoom) AfxThrowArchiveException(CArchiveException::badIndex);
    nBend = nb;
    nShear = ns;
    ar >> Area >> As >> Rs;
  }
  for (int i = 0; i < nBend; ++i) {
    TiaojiBendSect& b = bend[i];
    if (ar.IsStoring())
      ar << b.M << b.nComb << b.nDirect << b.h0 << b.As;
    else
      ar >> b.M >> b.nComb >> b.nDirect >> b.h0 >> b.As;
  }
  for (int i = 0; i < nShear; ++i) {
    TiaojiShearSect& s = shear[i];
    if (ar.IsStoring())
      ar << s.nDirect << s.nComb << s.Vs << s.A0 << s.h0 << s.RS;
    else
      ar >> s.nDirect >> s.nComb >> s.Vs >> s.A0 >> s.h0 >> s.RS;
  }
}

int JCTiaojiSect::GetWorstSecM() const {
  float best = 0.0f;
  int found = -1;
  for (int i = 0; i < nBend && i < kRoom; ++i)
    if (bend[i].As > best) {
      best = bend[i].As;
      found = i;
    }
  if (found >= 0) return found;
  return nBend > 0 ? 0 : -1;
}

CString JCTiaojiSect::GetDirectBuf(int side) {
  if (side == 0) return CString(L"x+");
  if (side == 1) return CString(L"x-");
  return CString();
}

JCTiaojiResult::JCTiaojiResult()
    : m_pLoad(new TiaojiLoadResult),
      m_pMoment(new double[2]{0.0, 0.0}),
      m_pShear(new TiaojiShearResult),
      m_pCap(new TiaojiCapResult),
      m_pSettle(new TiaojiSettleResult),
      m_pBars(new TiaojiBars) {}

JCTiaojiResult::JCTiaojiResult(const JCTiaojiResult& o) : JCTiaojiResult() { *this = o; }

JCTiaojiResult& JCTiaojiResult::operator=(const JCTiaojiResult& o) {
  if (this == &o) return *this;
  *m_pLoad = *o.m_pLoad;
  m_pMoment[0] = o.m_pMoment[0];
  m_pMoment[1] = o.m_pMoment[1];
  *m_pShear = *o.m_pShear;
  *m_pCap = *o.m_pCap;
  *m_pSettle = *o.m_pSettle;
  *m_pBars = *o.m_pBars;
  return *this;
}

JCTiaojiResult::~JCTiaojiResult() {
  delete m_pLoad;
  delete[] m_pMoment;
  delete m_pShear;
  delete m_pCap;
  delete m_pSettle;
  delete m_pBars;
}
