/*
 * Copies and archives a plate-thickness entry, with matching field order in both directions.
 */
#include "model/CPlateThickDef.h"

#include <new>

#include "classlib/CArchive.h"

CPlateThickDef::~CPlateThickDef() = default;

CPlateThickDef* CPlateThickDef::clone() const { return new (std::nothrow) CPlateThickDef(*this); }

void CPlateThickDef::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nID << m_dThick << static_cast<int>(m_nColor);
  } else {
    // The colour is archived as a signed int, hence this local.
    int color = 0;
    ar >> m_nID >> m_dThick >> color;
    m_nColor = static_cast<COLORREF>(color);
  }
}
