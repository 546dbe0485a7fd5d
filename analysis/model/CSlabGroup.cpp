/*
 * Copies slab groups and archives them in a record that grew with the version. Fields newer than
 * the record being loaded keep the values the object already holds, so load into a fresh group to
 * get the defaults.
 */
#include "model/CSlabGroup.h"

#include <new>

#include "classlib/CArchive.h"

CSlabGroup::CSlabGroup(const CSlabGroup& o) { *this = o; }

CSlabGroup& CSlabGroup::operator=(const CSlabGroup& o) {
  // Without this return, self-assignment would empty arrPlates before copying from it.
  if (this == &o) return *this;
  nId = o.nId;
  strName = o.strName;
  crColor = o.crColor;
  arrPlates.RemoveAll();
  for (int p : o.arrPlates) arrPlates.Add(p);
  nParamFlags = o.nParamFlags;
  dSoilK = o.dSoilK;
  dSoilG = o.dSoilG;
  dDeadLoad = o.dDeadLoad;
  dLiveLoad = o.dLiveLoad;
  dRfLoad = o.dRfLoad;
  dWaterLow = o.dWaterLow;
  dWaterHigh = o.dWaterHigh;
  dSoilCapacity = o.dSoilCapacity;
  dSeismicAdjust = o.dSeismicAdjust;
  nRfGrade = o.nRfGrade;
  return *this;
}

CSlabGroup::~CSlabGroup() = default;

CSlabGroup* CSlabGroup::clone() const { return new (std::nothrow) CSlabGroup(*this); }

void CSlabGroup::Serialize(CArchive& ar, int version) {
  double* values[9] = {&dSoilK, &dSoilG, &dDeadLoad, &dLiveLoad, &dRfLoad, &dWaterLow, &dWaterHigh, &dSoilCapacity,
                       &dSeismicAdjust};
  if (ar.IsStoring()) {
    ar << nId << strName << crColor;
    arrPlates.Serialize(ar);
    ar << nParamFlags;
    for (double* v : values) ar << *v;
    ar << nRfGrade;
    return;
  }
  ar >> nId >> strName >> crColor;
  arrPlates.Serialize(ar);
  // Storing ignores the version and writes every field; a record of version 20180101 loads the
  // switches and nine values but leaves nRfGrade alone.
  if (version > 20170806) {
    ar >> nParamFlags;
    for (double* v : values) ar >> *v;
  }
  if (version > 20190906) ar >> nRfGrade;
}
