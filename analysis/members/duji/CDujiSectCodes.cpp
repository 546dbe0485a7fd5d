/*
 * Resets the CDujiSectEU and CDujiSectUS records and moves them to and from an archive. Reading
 * and writing share one sequence: Counts handles the counts, twenty floats follow, then the
 * counted entries of each table and, if its flag is 1, one closing record. Io picks the direction
 * value by value, so the order of the calls is the file layout. CDujiSectEU adapts to the file's
 * version, while CDujiSectUS has a single layout. GetSideName supplies short labels for side
 * indexes.
 */
#include "members/duji/CDujiSectCodes.h"

#include <cfloat>

#include "classlib/CArchive.h"

namespace {

// Reads or writes each value in turn.
struct Io {
  CArchive& ar;
  // Takes a reference to a variable because the same call may have to read into it; constants and
  // temporaries cannot be passed.
  template <class T>
  Io& operator()(T& v) {
    if (ar.IsStoring())
      ar << v;
    else
      ar >> v;
    // Returning the object lets calls be chained, and a chain runs from left to right, so fields
    // reach the archive in the order written.
    return *this;
  }
};

void Compress(Io& io, DujiCompressRec& c) { io(c.nComb)(c.fFl)(c.fAln)(c.fAb)(c.fAl)(c.fRatio); }

void ShearEU(Io& io, DujiShearRecEU& s) { io(s.nStep)(s.nSide)(s.nComb)(s.fVEd)(s.fB)(s.fD)(s.fRatio); }

// Counts of a record: written bounded by the tables, read and checked against them.
void Counts(Io& io, int* const* counts, const int* caps, int n) {
  for (int i = 0; i < n; ++i) {
    if (io.ar.IsStoring()) {
      // Bounding works on a copy, so saving does not change the record: a count of 12 with a cap
      // of 10 is written as 10 and stays 12 in memory. A cap of 0 marks a flag that passes
      // unbounded.
      int v = *counts[i];
      if (caps[i] > 0 && v > caps[i]) v = caps[i];
      io(v);
    }
  }
  if (io.ar.IsStoring()) return;
  // Room for eight counts, so n must not exceed 8; the callers pass 6 and 5.
  int v[8];
  for (int i = 0; i < n; ++i) io(v[i]);
  // All counts are read and checked before one is stored, so a refused file leaves the record's
  // counts as they were. The raw values are stored, negatives included.
  for (int i = 0; i < n; ++i)
    if (caps[i] > 0) DujiArchiveCount(v[i], caps[i], L"截面");
  for (int i = 0; i < n; ++i) *counts[i] = v[i];
}

// Gives the table loops the same upper limit that Counts applies to the written counts, so the
// entries in a file match its announced number; -1 means no entries.
int Bounded(int n, int cap) { return n < 0 ? 0 : (n > cap ? cap : n); }

}  // namespace

CDujiSectEU::CDujiSectEU() {
  m_nSecX = m_nSecY = m_nPunch = m_nShear = m_nPunchFace = m_bCompress = 0;
  m_fAreaX = m_fAreaY = m_fWidthX = m_fWidthY = 0.0f;
  m_fAsx = m_fAsx2 = m_fAsy = m_fAsy2 = m_fRsx = m_fRsx2 = m_fRsy = m_fRsy2 = 0.0f;
  m_fAsx_top = m_fAsx2_top = m_fAsy_top = m_fAsy2_top = m_fRsx_top = m_fRsx2_top = m_fRsy_top = m_fRsy2_top = 0.0f;
  for (auto& r : m_BendX) r = DujiBendRec{};
  for (auto& r : m_BendY) r = DujiBendRec{};
  for (auto& r : m_Punch) r = DujiPunchRecEU{};
  for (auto& r : m_Shear) r = DujiShearRecEU{};
  for (auto& r : m_PunchFace) r = DujiPunchFaceRecEU{};
  m_Compress = DujiCompressRec{};
}

CDujiSectEU::~CDujiSectEU() = default;

// Resets by assigning a fresh record, which takes the areas and widths to 0 as well, then raises
// each bending fB to FLT_MAX and each fRatio to 50.
void CDujiSectEU::Initialize() {
  *this = CDujiSectEU();
  for (auto& r : m_BendX) r.fB = FLT_MAX;
  for (auto& r : m_BendY) r.fB = FLT_MAX;
  for (auto& r : m_Punch) r.fRatio = 50.0f;
  for (auto& r : m_Shear) r.fRatio = 50.0f;
  for (auto& r : m_PunchFace) r.fRatio = 50.0f;
  m_Compress.fRatio = 50.0f;
}

void CDujiSectEU::Serialize(CArchive& ar, int version) {
  Io io{ar};
  // Needed because the bend lambda tests version in both directions: with an older version passed
  // in, storing would leave out fB.
  if (ar.IsStoring()) version = kDujiVerNewest;
  int* const counts[] = {&m_nSecX, &m_nSecY, &m_nPunch, &m_nShear, &m_nPunchFace, &m_bCompress};
  // Parallel to counts, entry by entry; the closing 0 belongs to the flag m_bCompress.
  const int caps[] = {kDujiMaxBendSects, kDujiMaxBendSects, kDujiMaxPunchSects, kDujiMaxShearSects,
                      kDujiMaxPunchFaces, 0};
  Counts(io, counts, caps, 6);
  for (float* f : {&m_fAreaX, &m_fAreaY, &m_fWidthX, &m_fWidthY, &m_fAsx, &m_fAsx2, &m_fAsy, &m_fAsy2, &m_fRsx,
                   &m_fRsx2, &m_fRsy, &m_fRsy2, &m_fAsx_top, &m_fAsx2_top, &m_fAsy_top, &m_fAsy2_top, &m_fRsx_top,
                   &m_fRsx2_top, &m_fRsy_top, &m_fRsy2_top})
    io(*f);
  auto bend = [&](DujiBendRec& b) {
    io(b.fM)(b.nTop)(b.nComb)(b.nStep)(b.nSide);
    // An older file has no fB, and the field then keeps its earlier value. Unlike in CDujiSect,
    // nTop and fAsMin are read from every version.
    if (version >= kDujiVerBendWidth) io(b.fB);
    io(b.fB0)(b.fH0)(b.fAs)(b.fAsMin);
  };
  for (int i = 0; i < Bounded(m_nSecX, kDujiMaxBendSects); ++i) bend(m_BendX[i]);
  for (int i = 0; i < Bounded(m_nSecY, kDujiMaxBendSects); ++i) bend(m_BendY[i]);
  for (int i = 0; i < Bounded(m_nPunch, kDujiMaxPunchSects); ++i) {
    DujiPunchRecEU& p = m_Punch[i];
    io(p.nStep)(p.nComb)(p.dVEd)(p.dMEdx)(p.dMEdy)(p.dU1)(p.dD)(p.dA)(p.dBeta)(p.fRatio);
  }
  for (int i = 0; i < Bounded(m_nShear, kDujiMaxShearSects); ++i) ShearEU(io, m_Shear[i]);
  for (int i = 0; i < Bounded(m_nPunchFace, kDujiMaxPunchFaces); ++i) {
    DujiPunchFaceRecEU& p = m_PunchFace[i];
    io(p.nStep)(p.nComb)(p.dVEd)(p.dMEdx)(p.dMEdy)(p.dU0)(p.dD)(p.dBeta)(p.fRatio);
  }
  if (m_bCompress == 1) Compress(io, m_Compress);
}

CDujiSectUS::CDujiSectUS() {
  m_nSecX = m_nSecY = m_nPunch = m_nShear = m_bBearing = 0;
  m_fAreaX = m_fAreaY = m_fWidthX = m_fWidthY = 0.0f;
  m_fAsx = m_fAsx2 = m_fAsy = m_fAsy2 = m_fRsx = m_fRsx2 = m_fRsy = m_fRsy2 = 0.0f;
  m_fAsx_top = m_fAsx2_top = m_fAsy_top = m_fAsy2_top = m_fRsx_top = m_fRsx2_top = m_fRsy_top = m_fRsy2_top = 0.0f;
  for (auto& r : m_BendX) r = DujiBendRecUS{};
  for (auto& r : m_BendY) r = DujiBendRecUS{};
  for (auto& r : m_Punch) r = DujiPunchRecUS{};
  for (auto& r : m_Shear) r = DujiShearRecEU{};
  m_Bearing = DujiCompressRec{};
}

CDujiSectUS::~CDujiSectUS() = default;

void CDujiSectUS::Initialize() {
  // The assignment below replaces the whole object, so the areas and widths have to be saved
  // before it and restored after it.
  const float area[4] = {m_fAreaX, m_fAreaY, m_fWidthX, m_fWidthY};
  *this = CDujiSectUS();
  m_fAreaX = area[0], m_fAreaY = area[1], m_fWidthX = area[2], m_fWidthY = area[3];
  for (auto& r : m_Punch) r.fRatio = 50.0f;
  for (auto& r : m_Shear) r.fRatio = 50.0f;
  m_Bearing.fRatio = 50.0f;
}

// There is no version to branch on: each field is read unconditionally, so reordering or adding
// one would make existing files unreadable.
void CDujiSectUS::Serialize(CArchive& ar) {
  Io io{ar};
  int* const counts[] = {&m_nSecX, &m_nSecY, &m_nPunch, &m_nShear, &m_bBearing};
  const int caps[] = {kDujiMaxBendSects, kDujiMaxBendSects, kDujiMaxPunchSects, kDujiMaxShearSects, 0};
  Counts(io, counts, caps, 5);
  for (float* f : {&m_fAreaX, &m_fAreaY, &m_fWidthX, &m_fWidthY, &m_fAsx, &m_fAsx2, &m_fAsy, &m_fAsy2, &m_fRsx,
                   &m_fRsx2, &m_fRsy, &m_fRsy2, &m_fAsx_top, &m_fAsx2_top, &m_fAsy_top, &m_fAsy2_top, &m_fRsx_top,
                   &m_fRsx2_top, &m_fRsy_top, &m_fRsy2_top})
    io(*f);
  auto bend = [&](DujiBendRecUS& b) { io(b.fM)(b.nTop)(b.nComb)(b.nStep)(b.nSide)(b.fB0)(b.fD)(b.fAs)(b.fAsMin); };
  for (int i = 0; i < Bounded(m_nSecX, kDujiMaxBendSects); ++i) bend(m_BendX[i]);
  for (int i = 0; i < Bounded(m_nSecY, kDujiMaxBendSects); ++i) bend(m_BendY[i]);
  for (int i = 0; i < Bounded(m_nPunch, kDujiMaxPunchSects); ++i) {
    DujiPunchRecUS& p = m_Punch[i];
    io(p.nStep)(p.nComb)(p.dVEd2)(p.nWs);
    // All five slots go to the file whatever nWs holds, which keeps the length of a punching
    // record fixed.
    for (int j = 0; j < 5; ++j) io(p.nWsKind[j])(p.dPcr[j])(p.dD[j]);
    io(p.dAp)(p.dMunbX)(p.dMunbY)(p.dGammaVx)(p.dGammaVy)(p.dCABx)(p.dCABy)(p.dJcx)(p.dJcy)(p.fBeta)(p.fRatio);
  }
  for (int i = 0; i < Bounded(m_nShear, kDujiMaxShearSects); ++i) ShearEU(io, m_Shear[i]);
  if (m_bBearing == 1) Compress(io, m_Bearing);
}

CString GetSideName(int side, int axisOnly) {
  static const wchar_t* const kFull[4] = {L"x+", L"x-", L"y+", L"y-"};
  static const wchar_t* const kAxis[4] = {L"x", L"y", L"x", L"y"};
  // A side outside 0 to 3 gets a default-constructed string, so the tables are never indexed past
  // their ends.
  if (side < 0 || side > 3) return CString();
  return CString(axisOnly != 0 ? kAxis[side] : kFull[side]);
}
