#pragma once
/// Design results of one direction of a raft strip: top (U) and bottom (D) faces, mm² per m.
class CSlabSect {
 public:
  CSlabSect() = default;
  virtual ~CSlabSect();

  float fAsMinU = 0.0f;
  float fAsMinD = 0.0f;
  float fAuxMinU = 0.0f;
  float fAuxMinD = 0.0f;
  float fRsMinU = 0.0f;
  float fRsMinD = 0.0f;
  float fAsCalU = 0.0f;
  float fAsCalD = 0.0f;
};
