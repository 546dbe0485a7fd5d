/*
 * Wraps single archive reads in range checks, so that a corrupt file ends in an archive exception
 * before a bad value is used.
 */
#include "classlib/ArchiveChecks.h"

#include <cmath>

int ReadArchiveCount(CArchive& ar, ULONGLONG minBytes, bool negativeIsEmpty) {
  int n = 0;
  ar >> n;
  if (n < 0 && negativeIsEmpty) return 0;
  if (n < 0) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  // Negative counts must be gone by here, since the cast would make them huge. With 100 bytes left
  // and minBytes 8, 12 passes and 13 throws.
  ar.CheckCount(static_cast<ULONGLONG>(n), minBytes);
  return n;
}

double ReadArchiveReal(CArchive& ar) {
  double v = 0.0;
  ar >> v;
  if (!std::isfinite(v)) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  return v;
}

bool ReadArchiveStamp(CArchive& ar, int oldest, int newest) {
  int stamp = 0;
  ar >> stamp;
  if (stamp <= oldest) return false;
  if (stamp > newest) AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
  return true;
}

void CheckArchiveEnd(const CArchive& ar) {
  if (ar.GetBytesLeft() != 0) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}
