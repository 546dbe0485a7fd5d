#pragma once
#include "classlib/CArray.h"
#include "model/JCObject.h"

class JCDiliang;
class JCSlabSect;

/// Raft strip beside a foundation beam, designed with the raft's strips; thickness mm.
class JCDiliangSlab : public JCObject {
 public:
  JCDiliangSlab();
  /// A new record with a section of its own; nothing of the source is taken over.
  JCDiliangSlab(const JCDiliangSlab&) : JCDiliangSlab() {}
  /// Leaves the target unchanged.
  JCDiliangSlab& operator=(const JCDiliangSlab&) { return *this; }
  ~JCDiliangSlab() override;
  void* clone() const override { return new JCDiliangSlab(*this); }

  JCDiliang* GetDiliangPtr() const;

  int m_nIndex = -1;
  int m_nRaft1 = -1;
  int m_nRaft2 = -1;
  int m_nDiliang = -1;
  double m_dThick = 0.0;
  JCSlabSect* m_pSlabSect;  ///< owned
  CArray<int, int> m_arrIndex;
  /// Crack-check values (D, L), two pairs.
  float m_fCrackM[2][2] = {};
};
