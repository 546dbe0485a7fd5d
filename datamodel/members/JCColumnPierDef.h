#pragma once
// Column pier: a pedestal above (upper) or below (lower) the raft under a column.
#include "model/JCObject.h"

/// Pier sizes in mm; the fourth value is the end height of an upper pier or the slope angle
/// (degrees) of a lower one.
class JCColumnPierDef : public JCObject {
 public:
  JCColumnPierDef() = default;
  /// A record of its own holding the source's sizes, without owning model.
  JCColumnPierDef(const JCColumnPierDef& o);
  JCColumnPierDef& operator=(const JCColumnPierDef& o);
  ~JCColumnPierDef() override;
  void* clone() const override { return new JCColumnPierDef(*this); }

  /// Plan size at the widest: as stored for an upper pier, B + 2h / tan(slope) for a lower one.
  int GetB() const;
  int GetH() const;
  /// Widening 2h / tan(slope) of a lower pier, mm; 0 for an upper pier.
  double GetSpread() const;
  int IsLower() const { return m_nLower; }

  int m_nID = 0;
  int m_nB = 0;       ///< length, mm
  int m_nH = 0;       ///< width, mm
  int m_nHeight = 0;  ///< mm
  int m_nValue4 = 0;  ///< end height (mm) or slope (degrees)
  int m_nLower = 0;   ///< 1 below the raft
};
