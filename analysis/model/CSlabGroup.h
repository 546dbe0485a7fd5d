#pragma once
// Slab groups `CSlabGroup`: plates sharing the values whose switch bits are set.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CSlabGroup: stages/SlabGroups.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   AutoPartitionSlabGroups: stages/SlabGroups.cpp
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "winapi/WinTypes.h"

class CArchive;
class CBaseModel;

/// Slab group: plates sharing the values whose switch bits are set.
class CSlabGroup {
 public:
  CSlabGroup() = default;
  CSlabGroup(const CSlabGroup& o);
  CSlabGroup& operator=(const CSlabGroup& o);
  virtual ~CSlabGroup();
  /// New copy of all fields; null when the allocation fails.
  virtual CSlabGroup* clone() const;
  /// Id, name, colour, plate list; switches and the nine values after 20170806; grade after 20190906.
  void Serialize(CArchive& ar, int version);
  /// Makes the plate a member of this group and of no other group of the model; its position when it
  /// is a member already.
  int AddPlate(CBaseModel& model, int plate);

  int nId = -1;
  CString strName = L"Slab-1";
  int crColor = 13107400;  ///< 0x00BBGGRR
  CArray<int, int> arrPlates;
  int nParamFlags = 0;  ///< bit n: the n-th value below replaces the plates' own
  double dSoilK = 20000.0;  ///< kN/m³
  double dSoilG = 0.0;      ///< kPa
  double dDeadLoad = 0.0;
  double dLiveLoad = 0.0;
  double dRfLoad = 0.0;
  double dWaterLow = 0.0;
  double dWaterHigh = 0.0;
  double dSoilCapacity = 180.0;  ///< kPa
  double dSeismicAdjust = 1.0;
  int nRfGrade = 0;  ///< 0..7
};

/// Replaces every slab group of the model by one group per kind of slab region; false (the table kept) when
/// the model has no plates.
bool AutoPartitionSlabGroups(CBaseModel& model);
