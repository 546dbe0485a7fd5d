#pragma once
#include "classlib/CArray.h"
#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "geometry/gePoint2d.h"
#include "model/JCObject.h"

class JCZiziRedave;

/// Continuous foundation beam over consecutive beam segments, from a fraction of the first
/// segment's axis to a fraction of the last one's.
class JCDiliangMacro : public JCObject {
 public:
  JCDiliangMacro() = default;
  /// A new continuous beam; nothing of the source is taken over.
  JCDiliangMacro(const JCDiliangMacro&) : JCObject() {}
  /// Leaves the target unchanged.
  JCDiliangMacro& operator=(const JCDiliangMacro&) { return *this; }
  ~JCDiliangMacro() override;
  void* clone() const override { return new JCDiliangMacro(*this); }

  /// By the option block's model scope (0 skips those in a waterproof slab, 1 the others).
  void Draw(JCZiziRedave* dc);
  /// Axis on "地基梁" tagged "qz_DiliangMacro".
  void DrawMacro(JCZiziRedave* dc);
  /// "JL-n" on "地基梁".
  void DrawID(JCZiziRedave* dc);
  double GetTextAngle() const;
  /// 1 when a segment lies in a waterproof slab.
  int InFsb() const;
  /// Arc flag, axis and label point from the segments; an empty list raises.
  void CalcuPostion();
  double GetDLMacroLen() const;

  int m_nIndex = -1;
  int m_nStartNode = -1;
  int m_nEndNode = -1;
  double m_dStartRatio = 0.0;
  double m_dEndRatio = 1.0;
  CArray<int, int> m_arrDiliang;
  gePoint2d m_ptCenter;
  geLine2d m_line;
  geArc2d m_arc;
  int m_bArc = 0;
  int m_nAttr = 0;
  /// "XT": non-zero for a cantilever chain.
  int m_nXT = 0;
};
