#pragma once
// Raft strip along one grid line with its two reinforcement sections.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCGridSlab: walk/JCZivRoom.cpp
#include "model/JCObject.h"
#include "results/JCSlabSect.h"

class JCZivLine;

/// Grid slab; copies own their sections.
class JCGridSlab : public JCObject {
 public:
  JCGridSlab() = default;
  JCGridSlab(const JCGridSlab& o);
  JCGridSlab& operator=(const JCGridSlab& o);
  ~JCGridSlab() override;
  void* clone() const override { return new JCGridSlab(*this); }

  /// The grid line; the invalid-argument exception outside the list (-1 included).
  JCZivLine* GetZivLinePtr() const;

  int m_nIndex = -1;
  int m_nZivLine = -1;
  int m_nValue1 = -1;
  int m_nValue2 = -1;
  double m_dValue = 0.0;
  JCSlabSect m_Sect1;
  JCSlabSect m_Sect2;
  double m_dReserved[4] = {0, 0, 0, 0};
  /// Crack-check values (D, L), four pairs.
  float m_fCrackM[4][2] = {};
};
