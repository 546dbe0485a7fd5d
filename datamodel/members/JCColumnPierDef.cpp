#include "members/JCColumnPierDef.h"

#include <cmath>
#include <numbers>

JCColumnPierDef::JCColumnPierDef(const JCColumnPierDef& o)
    : JCObject(),
      m_nID(o.m_nID),
      m_nB(o.m_nB),
      m_nH(o.m_nH),
      m_nHeight(o.m_nHeight),
      m_nValue4(o.m_nValue4),
      m_nLower(o.m_nLower) {}

JCColumnPierDef& JCColumnPierDef::operator=(const JCColumnPierDef& o) {
  if (this == &o) return *this;
  m_nID = o.m_nID;
  m_nB = o.m_nB;
  m_nH = o.m_nH;
  m_nHeight = o.m_nHeight;
  m_nValue4 = o.m_nValue4;
  m_nLower = o.m_nLower;
  return *this;
}

JCColumnPierDef::~JCColumnPierDef() = default;

// A lower pier widens by its height on each side at the slope: 2h / tan(slope).
double JCColumnPierDef::GetSpread() const {
  if (!m_nLower) return 0.0;
  return 2.0 * m_nHeight / std::tan(m_nValue4 * std::numbers::pi / 180.0);
}

int JCColumnPierDef::GetB() const { return static_cast<int>(m_nB + GetSpread()); }
int JCColumnPierDef::GetH() const { return static_cast<int>(m_nH + GetSpread()); }
