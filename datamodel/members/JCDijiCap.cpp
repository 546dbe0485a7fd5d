#include "members/JCDijiCap.h"

#include <cmath>

#include "classlib/CArchive.h"

JCDijiCap::JCDijiCap() = default;

JCDijiCap::JCDijiCap(const JCDijiCap& o)
    : m_faE(o.m_faE), m_fa(o.m_fa), m_fak(o.m_fak), m_amb(o.m_amb), m_amd(o.m_amd) {}

JCDijiCap& JCDijiCap::operator=(const JCDijiCap& o) {
  m_faE = o.m_faE;
  m_fa = o.m_fa;
  m_fak = o.m_fak;
  m_amb = o.m_amb;
  m_amd = o.m_amd;
  return *this;
}

JCDijiCap::~JCDijiCap() = default;

JCDijiCap* JCDijiCap::clone() const { return new JCDijiCap(*this); }

void JCDijiCap::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_faE << m_fa << m_fak << m_amb << m_amd;
  else
    ar >> m_faE >> m_fa >> m_fak >> m_amb >> m_amd;
}

double JCDijiCap::CalKZXS() const { return std::fabs(m_fa) < 0.001 ? 1.0 : m_faE / m_fa; }
