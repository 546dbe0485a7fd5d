#pragma once
// Reinforcement section record of a strip footing.
#include "classlib/CString.h"

class CArchive;

struct TiaojiBendSect {
  float M = 0.0f;  ///< kN·m/m
  int nComb = 0;
  int nDirect = 0;  ///< 0 x+, 1 x−
  float h0 = 0.0f;
  float As = 0.0f;  ///< mm²/m
};

struct TiaojiShearSect {
  int nDirect = 0;
  int nComb = 0;
  float Vs = 0.0f;  ///< kN/m
  float A0 = 0.0f;
  float h0 = 0.0f;
  float RS = 0.0f;
};

/// Bending of the two sides and shear at the two wall faces; areas mm² per metre.
class JCTiaojiSect {
 public:
  static constexpr int kRoom = 2;

  JCTiaojiSect() = default;
  JCTiaojiSect(const JCTiaojiSect&) = default;
  JCTiaojiSect& operator=(const JCTiaojiSect&) = default;
  virtual ~JCTiaojiSect();

  /// Counts and entries 0, RS of both shear entries 50; Area, As and Rs kept.
  void Initialize();
  /// Versionless record; a count above 2 raises the archive exception before the record changes.
  void Serialize(CArchive& ar);
  float GetAs() const { return As; }
  float GetRs() const { return Rs; }
  /// The first bending entry with the largest positive As; 0 when none is positive, −1 without
  /// entries.
  int GetWorstSecM() const;
  /// "x+" for 0, "x-" for 1.
  static CString GetDirectBuf(int side);

  int nBend = 0;
  int nShear = 0;
  TiaojiBendSect bend[kRoom];
  TiaojiShearSect shear[kRoom];
  float Area = 0.0f;
  float As = 0.0f;
  float Rs = 0.0f;
};
