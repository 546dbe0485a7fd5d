/*
 * Copies, stores and loads a finite-element material, and derives its elastic constants from a
 * concrete grade.
 */
#include "fea/JCMaterial.h"

#include "classlib/CArchive.h"
#include "common/ComFunc.h"

JCMaterial::JCMaterial(const JCMaterial& o)
    : JCObject(),
      m_nIndex(o.m_nIndex),
      m_nType(o.m_nType),
      m_dE(o.m_dE),
      m_dMiu(o.m_dMiu),
      m_dWeight(o.m_dWeight),
      m_dMass(o.m_dMass),
      m_dHeat(o.m_dHeat) {}

JCMaterial& JCMaterial::operator=(const JCMaterial& o) {
  if (this == &o) return *this;
  m_nIndex = o.m_nIndex;
  m_nType = o.m_nType;
  m_dE = o.m_dE;
  m_dMiu = o.m_dMiu;
  m_dWeight = o.m_dWeight;
  m_dMass = o.m_dMass;
  m_dHeat = o.m_dHeat;
  return *this;
}

JCMaterial::~JCMaterial() = default;

void JCMaterial::Serialize(CArchive& ar) {
  // Both branches must list the fields in the same order, since the archive is read back purely by
  // position.
  if (ar.IsStoring())
    ar << m_nIndex << m_nType << m_dE << m_dMiu << m_dWeight << m_dMass << m_dHeat;
  else
    ar >> m_nIndex >> m_nType >> m_dE >> m_dMiu >> m_dWeight >> m_dMass >> m_dHeat;
}

// The concrete table works in N/m²: grade × 10⁶ in, Ec × 10⁻⁶ out.
void JCMaterial::SetE_Miu(double grade) {
  // For grade 30 the table receives 30,000,000 N/m², and a returned 3.0e10 N/m² is stored as 30000
  // N/mm².
  m_dE = TableConcrete::FindEc(grade * 1e6) * 1e-6;
  m_dMiu = 0.2;
}
