#pragma once
// Named kind of surface load on plates with its value.
#include "classlib/CString.h"
#include "model/JCObject.h"

class CArchive;

/// Surface load definition, kPa; types 0 dead, 1 live, 2 low-water buoyancy, 3 high-water
/// buoyancy, 4 civil defence.
class JCPlateLoadDef : public JCObject {
 public:
  JCPlateLoadDef() = default;
  /// A definition without owning model holding the source's id, type, value and further integer.
  JCPlateLoadDef(const JCPlateLoadDef& o)
      : JCObject(), m_nID(o.m_nID), m_nType(o.m_nType), m_dValue(o.m_dValue), m_nFlag(o.m_nFlag) {}
  /// Leaves the target unchanged.
  JCPlateLoadDef& operator=(const JCPlateLoadDef&) { return *this; }
  ~JCPlateLoadDef() override;
  void* clone() const override { return new JCPlateLoadDef(*this); }
  /// int32 id, int32 type, double value, int32 further integer (20 bytes).
  virtual void Serialize(CArchive& ar);

  /// Name of the type; the string stays as it was for another type.
  void GetTypeName(CString& s) const;

  int m_nID = -1;
  int m_nType = 0;
  double m_dValue = 0.0;  ///< kPa
  int m_nFlag = 0;
};
