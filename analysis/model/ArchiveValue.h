#pragma once
// One value of an archive record, read or written by the archive's direction.
#include <initializer_list>

#include "classlib/CArchive.h"

template <class T>
void ArchiveValue(CArchive& ar, T& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

/// Several values of one type in order.
template <class T>
void ArchiveValues(CArchive& ar, std::initializer_list<T*> values) {
  for (T* v : values) ArchiveValue(ar, *v);
}
