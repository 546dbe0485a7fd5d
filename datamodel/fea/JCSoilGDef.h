#pragma once
// Soil-cover weight definition, indoor or outdoor.
#include "classlib/CString.h"

class CArchive;

/// Soil-cover weight of plates, kPa; position 0 outdoor, 1 indoor.
class JCSoilGDef {
 public:
  JCSoilGDef() = default;
  JCSoilGDef(const JCSoilGDef& o) : m_nID(o.m_nID), m_nPosition(o.m_nPosition), m_dValue(o.m_dValue) {}
  /// Leaves the target unchanged.
  JCSoilGDef& operator=(const JCSoilGDef&) { return *this; }
  virtual ~JCSoilGDef() = default;
  virtual JCSoilGDef* clone() const { return new JCSoilGDef(*this); }
  /// int32 id, int32 position, double value (16 bytes).
  virtual void Serialize(CArchive& ar);

  /// "室外" for position 0, "室内" for 1; the string stays as it was otherwise.
  void GetPositionBuf(CString& s) const;

  int m_nID = -1;
  int m_nPosition = 1;
  double m_dValue = 0.0;  ///< kPa
};
