#pragma once
// Bases of the modeller's modeless panels and of the child dialogs in docked panels.
#include "ui/CDC.h"
#include "ui/CDialog.h"

/// A small modeless panel: light grey background, static texts drawn transparent, dragged by its
/// body like by a caption. When created it takes the next dialog answer of the running command
/// (ui::AnswerModelessWindow): answered, its controls take the values; unanswered or answered
/// "-", it keeps those it read from the settings file.
class V_Dlg_Base : public CDialog {
 public:
  static constexpr COLORREF kBackground = RGB(239, 239, 239);

  V_Dlg_Base(UINT nIDTemplate, CWnd* pParent);
  using CDialog::Create;
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;

  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

 protected:
  CBrush m_brush;
  DECLARE_MESSAGE_MAP()
};

/// The panels' control colours: static texts drawn transparent; every control and the dialog
/// on the panel brush.
HBRUSH PanelControlColour(CBrush& brush, CDC* pDC, UINT nCtlColor);

/// A child dialog of a docked panel. With m_bEscToParent set (0 at construction), Esc goes to the
/// parent window instead of closing the dialog. Takes the next dialog answer when created, as
/// V_Dlg_Base does.
class V_ChildDlg_Base : public CDialog {
 public:
  V_ChildDlg_Base(UINT nIDTemplate, CWnd* pParent);
  using CDialog::Create;
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  BOOL m_bEscToParent = FALSE;
};
