/*
 * Copies and archives the same five bearing values; the copy is null when memory runs out, and
 * loading must keep the storing order.
 */
#include "members/diliang/CDijiCap.h"

#include <new>

#include "classlib/CArchive.h"

CDijiCap::~CDijiCap() = default;

CDijiCap* CDijiCap::clone() const {
  CDijiCap* p = new (std::nothrow) CDijiCap();
  if (p == nullptr) return nullptr;
  p->faE = faE;
  p->fa = fa;
  p->fk = fk;
  p->amb = amb;
  p->amd = amd;
  return p;
}

void CDijiCap::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << faE << fa << fk << amb << amd;
  else
    ar >> faE >> fa >> fk >> amb >> amd;
}
