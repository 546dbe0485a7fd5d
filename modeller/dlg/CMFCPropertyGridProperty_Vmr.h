#pragma once
// A property-grid value bounded to a range: a typed value outside it is refused with a message
// and the edit stays open, the old value kept.
#include "ui/CMFCPropertyGridCtrl.h"

class CMFCPropertyGridProperty_Vmr : public CMFCPropertyGridProperty {
 public:
  /// An integer property within [minimum, maximum].
  CMFCPropertyGridProperty_Vmr(const CString& name, long value, long minimum, long maximum, LPCTSTR description);
  /// A real property within [minimum, maximum].
  CMFCPropertyGridProperty_Vmr(const CString& name, double value, double minimum, double maximum, LPCTSTR description);
  /// TRUE at once for an unchanged text; "输入值必须在%d与%d之间" (integers) or
  /// "输入值必须在%.2f与%.2f之间" (reals) outside the range, FALSE, the edit kept open.
  BOOL OnUpdateValue() override;

 private:
  bool m_bInteger;
  double m_dMin, m_dMax;
};
