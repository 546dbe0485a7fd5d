#pragma once
// Checks of the values a loading archive reads, shared by every reader of the binary archives.
#include "classlib/CArchive.h"

/// A stored count: one the bytes left cannot hold at minBytes per record raises the archive
/// exception, and so does a negative one unless negativeIsEmpty (then it counts no record).
int ReadArchiveCount(CArchive& ar, ULONGLONG minBytes, bool negativeIsEmpty = false);
/// A stored real; one that is not finite raises the archive exception (badIndex).
double ReadArchiveReal(CArchive& ar);
/// A stored date stamp (yyyymmdd): false for one not above oldest (a file too old to read, nothing
/// more is read); one above newest, which no writer of ours has written, raises the archive
/// exception (badSchema).
bool ReadArchiveStamp(CArchive& ar, int oldest, int newest);
/// Raises the archive exception (badIndex) when bytes are left after the last record.
void CheckArchiveEnd(const CArchive& ar);
