/*
 * Copies a wall definition, names it by its number and archives four integers, which must load in
 * the order they are stored.
 */
#include "model/CShearWallDef.h"

#include <new>

#include "classlib/CArchive.h"

CShearWallDef::~CShearWallDef() = default;

CShearWallDef* CShearWallDef::clone() const { return new (std::nothrow) CShearWallDef(*this); }

CStringA CShearWallDef::GetDeepBeamName() const {
  CStringA name;
  name.Format("DeepBeam%d", m_nID);
  return name;
}

void CShearWallDef::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nID << lW << k << m;
  else
    ar >> m_nID >> lW >> k >> m;
}
