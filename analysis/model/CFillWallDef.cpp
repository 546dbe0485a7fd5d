/*
 * Copies an infill-wall definition and archives its three integers, with writing and reading in
 * the same order.
 */
#include "model/CFillWallDef.h"

#include <new>

#include "classlib/CArchive.h"

CFillWallDef::~CFillWallDef() = default;

CFillWallDef* CFillWallDef::clone() const { return new (std::nothrow) CFillWallDef(*this); }

void CFillWallDef::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nID << lW << m_nReserved;
  else
    ar >> m_nID >> lW >> m_nReserved;
}
