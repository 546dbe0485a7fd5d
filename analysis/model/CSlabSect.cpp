/*
 * Resets and archives the top and bottom results of a strip direction and reads the design moment
 * of each face from its map. Both faces go through one helper, so their records share a layout.
 */
#include "model/CSlabSect.h"

#include "classlib/CArchive.h"

CSlabSect::~CSlabSect() = default;

void CSlabSect::Initialize() {
  fAsMinU = fAsMinD = 0.0f;
  fAuxMinU = fAuxMinD = 1.0f;
  fRsMinU = fRsMinD = 0.0f;
  fAsCalU = fAsCalD = 0.0f;
  fAuxCalU = fAuxCalD = 0.0f;
  fRsCalU = fRsCalD = 0.0f;
  nCombU = nCombD = -1;
  mapMU.RemoveAll();
  mapMD.RemoveAll();
}

namespace {
// The order of the pointers in f is the record order; changing it in either caller makes stored
// records load into the wrong fields.
void SerializeFace(CArchive& ar, float* f[6], int& comb) {
  if (ar.IsStoring()) {
    for (int i = 0; i < 6; ++i) ar << *f[i];
    ar << comb;
  } else {
    for (int i = 0; i < 6; ++i) ar >> *f[i];
    ar >> comb;
  }
}
}  // namespace

void CSlabSect::Serialize(CArchive& ar) {
  mapMU.Serialize(ar);
  mapMD.Serialize(ar);
  float* up[6] = {&fAsMinU, &fAuxMinU, &fRsMinU, &fAsCalU, &fAuxCalU, &fRsCalU};
  SerializeFace(ar, up, nCombU);
  float* dn[6] = {&fAsMinD, &fAuxMinD, &fRsMinD, &fAsCalD, &fAuxCalD, &fRsCalD};
  SerializeFace(ar, dn, nCombD);
}

float CSlabSect::GetM_up() const {
  float m = 0.0f;
  return mapMU.Lookup(kMomentKey, m) ? m : 0.0f;
}

float CSlabSect::GetM_dn() const {
  float m = 0.0f;
  return mapMD.Lookup(kMomentKey, m) ? m : 0.0f;
}
