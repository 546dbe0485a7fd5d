#pragma once
// Reinforcement section of a raft strip or panel: areas, ratios and moments of the top (up) and
// bottom (dn) faces, in the units of the result databases.
#include "classlib/CMap.h"

/// Design result of one slab direction; each face keeps two areas and two ratios, of which the
/// getters answer the larger.
class JCSlabSect {
 public:
  using MomentMap = CMap<int, int, float, float>;
  static constexpr int kGoverningMoment = 3;  ///< key of the governing moment in the maps

  JCSlabSect();
  JCSlabSect(const JCSlabSect& o);
  JCSlabSect& operator=(const JCSlabSect& o);
  virtual ~JCSlabSect();

  float GetAsu() const;
  float GetAsd() const;
  float GetRsu() const;
  float GetRsd() const;
  /// Moment under the governing key, 0 when absent.
  float GetM_up() const;
  float GetM_dn() const;
  /// Every field back to its default, both maps emptied.
  void Initialize();

  float m_fAsu1 = 0.0f;
  float m_fFactorUp = 1.0f;
  float m_fRsu1 = 0.0f;
  float m_fAsu2 = 0.0f;
  float m_fValueUp = 0.0f;
  float m_fRsu2 = 0.0f;
  int m_nIndexUp = -1;
  MomentMap m_mapMup;

  float m_fAsd1 = 0.0f;
  float m_fFactorDn = 1.0f;
  float m_fRsd1 = 0.0f;
  float m_fAsd2 = 0.0f;
  float m_fValueDn = 0.0f;
  float m_fRsd2 = 0.0f;
  int m_nIndexDn = -1;
  MomentMap m_mapMdn;
};
