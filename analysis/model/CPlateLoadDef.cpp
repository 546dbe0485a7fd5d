/*
 * Copies and archives a plate-load entry; both Serialize branches must keep the same field order
 * and types.
 */
#include "model/CPlateLoadDef.h"

#include <new>

#include "classlib/CArchive.h"

CPlateLoadDef::~CPlateLoadDef() = default;

CPlateLoadDef* CPlateLoadDef::Clone() const { return new (std::nothrow) CPlateLoadDef(*this); }

void CPlateLoadDef::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << nId << nKind << dValue << nUsed;
  else
    ar >> nId >> nKind >> dValue >> nUsed;
}
