#pragma once
#include "classlib/CString.h"
#include "model/JCObject.h"

/// Strip-footing section, mm; the values the modeller keeps beside b, h and area are carried unused.
class JCTiaojiDef : public JCObject {
 public:
  JCTiaojiDef() = default;
  /// A new definition; nothing of the source is taken over.
  JCTiaojiDef(const JCTiaojiDef&) : JCObject() {}
  /// Leaves the target unchanged.
  JCTiaojiDef& operator=(const JCTiaojiDef&) { return *this; }
  ~JCTiaojiDef() override;
  void* clone() const override { return new JCTiaojiDef(*this); }

  /// The construction text of kinds 0-7; other kinds leave the text unchanged.
  void GetZuofa(CString& text) const;
  /// The same text narrow; empty for other kinds.
  void GetZuofaA(CStringA& text) const;
  /// b × h, mm².
  double GetCutArea() const { return static_cast<double>(b * h); }
  /// area := the strip's own body (StripBodyArea), the section the analysis weighs, where it has one: an
  /// older project's stored area (the outline with the wall's brick step-outs) is not taken.
  void TakeBodyArea();

  int m_nIndex = -1;
  int m_nKind = -1;
  int b = 0;
  int h = 0;
  int area = 0;
  int length = 0, b1 = 0, h1 = 0, WLb = 0, WLh = 0, ec = 0, zj = 0, BTop4 = 0, tana01 = 0, gj = 0, zj_l = 0,
      gj_l = 0, HAll = 0, BTop6 = 0, HEndL = 0, HEndR = 0;
  int bw1 = 0, bw2 = 0, wSpace = 0;
  int lNewFlag = 0, lIsUsed = 0, lArea_b = 0;
};
