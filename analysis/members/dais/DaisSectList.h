#pragma once
// Counted record list of a pile cap's section set in the result archive.
#include "classlib/CArchive.h"
#include "classlib/CArray.h"
#include "model/ArchiveValue.h"

/// Count, then each record; loading a count of 0 or less leaves the list empty, a larger count is
/// checked against the bytes left at minBytes per record.
template <class R, class F>
void SectList(CArchive& ar, CArray<R, const R&>& list, int minBytes, F record) {
  int n = static_cast<int>(list.GetSize());
  ArchiveValue(ar, n);
  if (ar.IsLoading()) {
    list.RemoveAll();
    if (n <= 0) return;
    ar.CheckCount(static_cast<ULONGLONG>(n), static_cast<ULONGLONG>(minBytes));
    list.SetSize(n);
  }
  for (int i = 0; i < n; ++i) record(list[i]);
}
