#pragma once
// Raft region around a column with its two reinforcement sections.
#include "model/JCObject.h"
#include "results/JCSlabSect.h"

class JCColumn;
class JCRaft;

/// Slab record of a column; the result reader stores bottom areas and moments in the sections.
class JCColumnSlab : public JCObject {
 public:
  JCColumnSlab() = default;
  /// A complete record of its own: indexes, thickness and its own copies of the sections.
  JCColumnSlab(const JCColumnSlab& o);
  JCColumnSlab& operator=(const JCColumnSlab& o);
  ~JCColumnSlab() override;
  void* clone() const override { return new JCColumnSlab(*this); }

  JCColumn* GetColumnPtr() const;
  JCRaft* GetMainRaftPtr() const;
  JCRaft* GetSubRaftPtr() const;
  /// 1 when the main raft is a waterproof slab (parent id -2).
  int IsFsb() const;
  /// The cached thickness when above 1 mm; else the main and the sub-raft's thicknesses are
  /// added to the cache first.
  double GetThick();

  int m_nIndex = -1;
  int m_nColumn = -1;
  int m_nMainRaft = -1;
  int m_nSubRaft = -1;
  double m_dThick = 0.0;  ///< mm
  JCSlabSect m_Sect1;
  JCSlabSect m_Sect2;
  double m_dReserved1 = 0.0;
  double m_dReserved2 = 0.0;
  /// Crack-check values (D, L) of the x and y sections.
  float m_fCrackM[2][2] = {};
};
