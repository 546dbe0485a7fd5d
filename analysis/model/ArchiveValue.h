#pragma once
// One value of an archive record, read or written by the archive's direction.
#include <initializer_list>

#include "classlib/CArchive.h"
#include "classlib/CArray.h"
#include "classlib/CException.h"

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

/// An int count, then one record per element read into the records the list already holds: a larger
/// stored count is an invalid argument, an empty slot stores and skips a default record.
template <class R, class A, class F>
void ArchiveHeldRecords(CArchive& ar, A& list, F record) {
  int n = static_cast<int>(list.GetSize());
  ArchiveValue(ar, n);
  if (ar.IsLoading() && (n < 0 || n > list.GetSize())) AfxThrowInvalidArgException();
  for (int i = 0; i < n; ++i) {
    R spare;
    record(list[i] != nullptr ? *list[i] : spare);
  }
}

/// An int count and that many numbers; loading replaces the list and refuses a number outside
/// 0 … limit - 1 as an invalid argument.
inline void ArchiveNumbers(CArchive& ar, CArray<int, int>& list, INT_PTR limit) {
  int n = static_cast<int>(list.GetSize());
  ArchiveValue(ar, n);
  if (ar.IsStoring()) {
    for (int v : list) ar << v;
    return;
  }
  if (n < 0) AfxThrowInvalidArgException();
  ar.CheckCount(static_cast<ULONGLONG>(n), 4);
  list.RemoveAll();
  for (int i = 0; i < n; ++i) {
    int v = 0;
    ar >> v;
    if (v < 0 || v >= limit) AfxThrowInvalidArgException();
    list.Add(v);
  }
}
