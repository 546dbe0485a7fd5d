#pragma once
// The plug-in's property grid and its property kinds: a value bounded to a range (a typed value
// outside it is refused with a message and the edit stays open, the old value kept) and a
// check box drawn before the name.
#include <cfloat>

#include "ui/CMFCPropertyGridCtrl.h"

/// Sent to the grid's owner when the name of a bounded property is clicked: wParam the grid's
/// control id, lParam the grid's selected property.
inline constexpr UINT WM_PROPERTY_NAME_CLICKED = 0x04C9;

/// The framework's property grid as the plug-in's dialogs use it.
class CMFCPropertyGridCtrl_Vmr : public CMFCPropertyGridCtrl {
 public:
  BOOL PreTranslateMessage(MSG* pMsg) override { return CMFCPropertyGridCtrl::PreTranslateMessage(pMsg); }
};

class CMFCPropertyGridProperty_Vmr : public CMFCPropertyGridProperty {
 public:
  /// A property of any value with the integer range [intMin, intMax]; the real range is the
  /// owner's to set (none until then).
  CMFCPropertyGridProperty_Vmr(const CString& name, const COleVariant& value, long intMin, long intMax,
                               LPCTSTR description = nullptr, DWORD_PTR data = 0, LPCTSTR editMask = nullptr,
                               LPCTSTR editTemplate = nullptr, LPCTSTR validChars = nullptr);
  /// An integer property within [minimum, maximum].
  CMFCPropertyGridProperty_Vmr(const CString& name, long value, long minimum, long maximum, LPCTSTR description);
  /// A real property within [minimum, maximum].
  CMFCPropertyGridProperty_Vmr(const CString& name, double value, double minimum, double maximum, LPCTSTR description);
  /// TRUE at once for an unchanged text. A real value outside the real range gives
  /// "输入值必须在%.2f与%.2f之间", an integer outside the integer range "输入值必须在%d与%d之间"
  /// (English: "The value must be between %.2f and %.2f", "… %d and %d");
  /// FALSE, the edit kept open. While a box of that kind is up a further refusal stores nothing
  /// and returns TRUE. Values of other types are not checked.
  BOOL OnUpdateValue() override;
  /// "MIN .. MAX" of the real range for a real value, of the integer range for an integer.
  CString GetRangeText() const override;
  /// WM_PROPERTY_NAME_CLICKED to the grid's owner.
  void OnClickName(CPoint point) override;

  long m_nMin, m_nMax;
  double m_dMin = -DBL_MAX, m_dMax = DBL_MAX;
};

/// A property whose value is 0 or 1, shown as a check box before its name. A click on the box
/// flips it, as do a double click beside the box and the space key; the grid's owner hears of
/// each change as of any changed property.
class CCheckBoxProp : public CMFCPropertyGridProperty {
 public:
  CCheckBoxProp(const CString& name, BOOL checked, LPCTSTR description = nullptr, DWORD_PTR data = 0);
  BOOL IsChecked() const;
  /// The box: the name cell less one pixel each side, as wide as high; the name after it.
  void OnDrawName(CDC* pDC, CRect rect) override;
  void OnClickName(CPoint point) override;
  /// On the box: TRUE, no change (its first click flipped it); elsewhere the value flips.
  BOOL OnDblClk(CPoint point) override;
  /// The space key flips the value; every character is taken (no in-place editor).
  BOOL PushChar(UINT nChar) override;
  /// The box as last drawn (empty before).
  const CRect& CheckRect() const { return m_rectCheck; }

 private:
  void Flip();
  CRect m_rectCheck;
};
