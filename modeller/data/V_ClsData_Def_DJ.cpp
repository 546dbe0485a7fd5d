/*
 * Stores, compares, measures and names an isolated-footing section whose kind decides which fields
 * count. The first nSteps entries of s, b and h describe the steps; kinds 8 and 9 add one or two
 * foundation beams. Serialize admits only step counts of 1 to 5 when reading, and the loops over
 * steps elsewhere stop at five as well. IsEqual builds on IsSame, which builds on CoreSame. Two
 * tables indexed by kind supply the display names and the class that selects the volume formula.
 */
#include "data/V_ClsData_Def_DJ.h"

#include "classlib/CException.h"
#include "data/MemberGroups.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by kind, in step with kShapeClass. KindFromName searches the same texts, so a changed
// text also changes what it recognises.
const wchar_t* const kKindNames[10] = {L"锥形现浇", L"锥形杯口", L"阶形现浇", L"阶形杯口", L"锥形短柱",
                                       L"锥形高杯", L"阶形短柱", L"阶形高杯", L"双柱基础梁", L"四柱双基础梁"};
const int kShapeClass[10] = {0, 0, 1, 1, 0, 0, 1, 1, 2, 2};

void Io(w3nSerializeFilter* f, std::int32_t& v) {
  if (f->IsStoring())
    *f << v;
  else
    *f >> v;
}

int BeamCount(int kind) { return kind == 8 ? 1 : kind == 9 ? 2 : 0; }

}  // namespace

void V_ClsData_Def_DJ::Serialize(w3nSerializeFilter* f) {
  V_ClsData_Def_Base::Serialize(f);
  Io(f, kind);
  Io(f, nSteps);
  // A step count outside 1-5 is a damaged file.
  if (!f->IsStoring() && (nSteps < 1 || nSteps > 5)) AfxThrowArchiveException(CArchiveException::badIndex);
  // Goes array by array: the s of the steps in use, then their b, then their h. Entries past
  // nSteps are not stored, so on reading they keep what the object held.
  for (std::int32_t* a : {s, b, h})
    for (int i = 0; i < nSteps; ++i) Io(f, a[i]);
  for (std::int32_t* v : {&ak, &asx, &asy, &ecx, &ecy}) Io(f, *v);
  // Data older than 10003 ends here; the beam fields then keep the values they had before the
  // read.
  if (!f->IsStoring() && g_nDataVersion < 10003) return;
  // When storing, the kind gives the count; when reading, the stored count replaces it and must
  // fit the two-element beam arrays.
  std::int32_t q = BeamCount(kind);
  Io(f, q);
  if (!f->IsStoring() && (q < 0 || q > 2)) AfxThrowArchiveException(CArchiveException::badIndex);
  for (int i = 0; i < q; ++i) {
    Io(f, beamB[i]);
    Io(f, beamH[i]);
  }
  // Beams a kind does not store are none (as the model database keeps them), not the new
  // definition's suggestion: a copy read back (an undo step) equals its source.
  if (!f->IsStoring())
    for (int i = q; i < 2; ++i) beamB[i] = beamH[i] = 0;
  for (std::int32_t* v : {&beamDir, &beamDist[0], &beamDist[1]}) Io(f, *v);
}

// Steps are prisms except step 1 of class 0, a frustum; step 1 of class 2 adds nothing. With the
// default sizes step 0 gives 3.3 × 3.3 × 0.3 = 3.267, step 1 gives (10.89 + 0.36 + 1.98) × 0.3 / 3
// = 1.323, together 4.59 m³.
double V_ClsData_Def_DJ::GetArea() const {
  double v = 0.0;
  const int cls = GetShapeClass(kind);
  for (int i = 0; i < nSteps && i < 5; ++i) {
    const double si = s[i] / 1000.0, bi = b[i] / 1000.0, hi = h[i] / 1000.0;
    if (i != 1) {
      v += si * bi * hi;
    } else if (cls == 0) {
      const double a1 = s[0] / 1000.0 * (b[0] / 1000.0), a2 = si * bi;
      v += (a1 + a2 + std::sqrt(a1 * a2)) * hi / 3.0;
    } else if (cls == 1) {
      v += si * bi * hi;
    }
  }
  return v;
}

CString V_ClsData_Def_DJ::GetTitle() const {
  CString t;
  t.Format(L"%ld×%ld×%ld", static_cast<long>(s[0]), static_cast<long>(b[0]), static_cast<long>(h[0]));
  return t;
}

CString V_ClsData_Def_DJ::GetLabel() const {
  CString t;
  t.Format(L"%d×%d %s", s[0], b[0], static_cast<const wchar_t*>(GetKindName(kind)));
  return t;
}

// In mm. For kinds 8 and 9 the beams decide, the higher one for kind 9, and the step heights are
// not read.
double V_ClsData_Def_DJ::GetTotalHeight() const {
  if (kind == 8) return beamH[0];
  if (kind == 9) return std::max(beamH[0], beamH[1]);
  double total = 0.0;
  for (int i = 0; i < nSteps && i < 5; ++i) total += h[i];
  return total;
}

// Compares beam data only for as many beams as the kind has, so leftover beam values of kinds 0-7
// cannot make two definitions differ.
bool V_ClsData_Def_DJ::CoreSame(const V_ClsData_Def_DJ& o) const {
  if (kind != o.kind || nSteps != o.nSteps || ak != o.ak || asx != o.asx || asy != o.asy) return false;
  const int beams = BeamCount(kind);
  if (beams > 0 && beamDir != o.beamDir) return false;
  for (int i = 0; i < beams; ++i)
    if (beamB[i] != o.beamB[i] || beamH[i] != o.beamH[i] || beamDist[i] != o.beamDist[i]) return false;
  return true;
}

bool V_ClsData_Def_DJ::IsSame(const V_ClsData_Def_DJ& o) const {
  if (!CoreSame(o)) return false;
  // CoreSame has already found nSteps equal, so one bound serves both objects.
  for (int i = 0; i < nSteps && i < 5; ++i)
    if (s[i] != o.s[i] || b[i] != o.b[i] || h[i] != o.h[i]) return false;
  return ecx == o.ecx && ecy == o.ecy;
}

bool V_ClsData_Def_DJ::IsEqual(const V_ClsData_Def_Base& other) const {
  const auto* o = dynamic_cast<const V_ClsData_Def_DJ*>(&other);
  if (o == nullptr || !IsSame(*o)) return false;
  if (kind == 8 || kind == 9) {
    if (nBeams != o->nBeams || beamDir != o->beamDir) return false;
    for (int i = 0; i < nBeams && i < 2; ++i)
      if (beamB[i] != o->beamB[i] || beamH[i] != o->beamH[i] || beamDist[i] != o->beamDist[i]) return false;
  }
  return true;
}

CString V_ClsData_Def_DJ::GetKindName(int k) { return k >= 0 && k < 10 ? CString(kKindNames[k]) : CString(); }

// An unknown kind counts as class 0, so GetArea treats it as sloped.
int V_ClsData_Def_DJ::GetShapeClass(int k) { return k >= 0 && k < 10 ? kShapeClass[k] : 0; }

int V_ClsData_Def_DJ::KindFromName(const wchar_t* name) {
  for (int k = 0; name != nullptr && k < 10; ++k)
    if (CString(name) == kKindNames[k]) return k;
  return 0;
}

CString V_ClsData_Def_DJ::GetBeamDirName(int dir) { return dir == 0 ? CString(L"长方向") : CString(L"宽方向"); }

void V_ClsData_Def_DJ::SetBeamDirFromName(const wchar_t* name) {
  beamDir = name != nullptr && CString(name) == L"宽方向" ? 1 : 0;
}

// Grade 2, diameter 12, spacing 150 gives (200 + 12) × 1000 + 150 = 212150. The parts stay
// separable only while the diameter is below 100 and the spacing below 1000.
void V_ClsData_Def_DJ::SetBottomBars(int isY, int grade, int diameter, int spacing) {
  (isY ? asy : asx) = (grade * 100 + diameter) * 1000 + spacing;
}

void V_ClsData_Def_DJ::GetPropertyRows(PropertyRows& rows) const {
  auto number = [](long v) {
    CString s;
    s.Format(L"%ld", v);
    return s;
  };
  rows.emplace_back(CString(L"剖面形状"), GetKindName(kind));
  rows.emplace_back(CString(L"偏心X(mm)"), number(ecx));
  rows.emplace_back(CString(L"偏心Y(mm)"), number(ecy));
  rows.emplace_back(CString(L"阶数(mm)"), number(nSteps));
  for (int i = 0; i < nSteps && i < 5; ++i) {
    CString step;
    step.Format(L"第%d阶", i + 1);
    rows.emplace_back(step, CString());
    rows.emplace_back(CString(L"长(mm)"), number(s[i]));
    rows.emplace_back(CString(L"宽(mm)"), number(b[i]));
    rows.emplace_back(CString(L"高(mm)"), number(h[i]));
  }
}

// The number is 0 when there is no definition group.
void V_ClsData_Def_DJ::UpdateDefNo() {
  const w3nDbGroup* defs = GetDefinitionGroup(kKindDJ);
  lID = static_cast<std::uint32_t>((defs != nullptr ? defs->IndexOf(Getid()) : -1) + 1);
}

void V_ClsData_Def_DJ::CopyValues(const V_ClsData_Def_DJ& o) {
  CopyBaseValues(o);
  kind = o.kind;
  for (int i = 0; i < 5; ++i) {
    s[i] = o.s[i];
    b[i] = o.b[i];
    h[i] = o.h[i];
  }
  nSteps = o.nSteps;
  ak = o.ak;
  asx = o.asx;
  asy = o.asy;
  ecx = o.ecx;
  ecy = o.ecy;
  for (int i = 0; i < 2; ++i) {
    beamB[i] = o.beamB[i];
    beamH[i] = o.beamH[i];
    beamDist[i] = o.beamDist[i];
  }
  nBeams = o.nBeams;
  beamDir = o.beamDir;
}
