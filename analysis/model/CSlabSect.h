#pragma once
#include "classlib/CMap.h"

/// Int-keyed float map of the member sections (17 buckets, blocks of 10, the class library's int hash).
using CIntFloatMap = CMap<int, int, float, float>;

/// Design results of one direction of a raft strip: top (U) and bottom (D) faces; areas mm² per m,
/// ratios as fractions, design moments (map key 3) kN·m per m.
class CSlabSect {
 public:
  CSlabSect() = default;
  CSlabSect(const CSlabSect&) = delete;
  CSlabSect& operator=(const CSlabSect&) = delete;
  virtual ~CSlabSect();

  /// Both faces back to their constructed values, maps emptied.
  void Initialize();
  /// Maps (top, bottom), then the top group's six floats and nCombU, then the bottom group's.
  void Serialize(CArchive& ar);

  /// Design area of a face: the larger of its detailing and calculated areas.
  float GetAsu() const { return fAsMinU > fAsCalU ? fAsMinU : fAsCalU; }
  float GetAsd() const { return fAsMinD > fAsCalD ? fAsMinD : fAsCalD; }
  /// Ratio of a face: the larger of its two ratios.
  float GetRsu() const { return fRsMinU > fRsCalU ? fRsMinU : fRsCalU; }
  float GetRsd() const { return fRsMinD > fRsCalD ? fRsMinD : fRsCalD; }
  /// Design moment of a face (key 3 of its map); 0 when absent.
  float GetM_up() const;
  float GetM_dn() const;

  static constexpr int kMomentKey = 3;

  float fAsMinU = 0.0f;
  float fAuxMinU = 1.0f;
  float fRsMinU = 0.0f;
  float fAsCalU = 0.0f;
  float fAuxCalU = 0.0f;
  float fRsCalU = 0.0f;
  int nCombU = -1;
  CIntFloatMap mapMU;
  float fAsMinD = 0.0f;
  float fAuxMinD = 1.0f;
  float fRsMinD = 0.0f;
  float fAsCalD = 0.0f;
  float fAuxCalD = 0.0f;
  float fRsCalD = 0.0f;
  int nCombD = -1;
  CIntFloatMap mapMD;
};
