#pragma once
// Bases of the modeller's modeless panels and of the child dialogs in docked panels.
#include "ui/CDC.h"
#include "ui/CDialog.h"
#include "ui/HelpInfo.h"
#include "ui/OtherLanguage.h"
#include "hostapi/VezaHost.h"

class JCParaModel;

/// The text of the session's language: English under --lang en, else Chinese. Both are noted, so
/// that a scripted answer in either language answers the dialog (ui/OtherLanguage.h).
inline const wchar_t* Say(const wchar_t* zh, const wchar_t* en) {
  ui::NoteTextPair(zh, en);
  return QGetLanguageCode() == 1 ? en : zh;
}

/// Appends the controls of a page template in order.
struct PageTemplateItems {
  ui::DialogTemplate& t;
  void add(int id, ui::CtlKind kind, const wchar_t* text, DWORD style = 0, bool hidden = false) {
    t.items.push_back({id, kind, text, style, hidden});
  }
  void label(const wchar_t* text, bool hidden = false) { add(IDC_STATIC, ui::CtlKind::Static, text, 0, hidden); }
  void label(int id, const wchar_t* text, bool hidden = false) { add(id, ui::CtlKind::Static, text, 0, hidden); }
  void edit(int id, bool hidden = false) { add(id, ui::CtlKind::Edit, L"", 0, hidden); }
  /// A label, then its edit.
  void labelledEdit(const wchar_t* caption, int id) {
    label(caption);
    edit(id);
  }
  void check(int id, const wchar_t* text, bool hidden = false) {
    add(id, ui::CtlKind::Button, text, BS_AUTOCHECKBOX, hidden);
  }
  /// An auto radio button; the first of its group starts the group.
  void radio(int id, const wchar_t* text, bool first, bool hidden = false) {
    add(id, ui::CtlKind::Button, text, BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0), hidden);
  }
};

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

/// A child dialog of a docked panel or of the parameter dialog. With m_bEscToParent set (0 at
/// construction), Esc goes to the parent window instead of closing the dialog. Takes the next
/// dialog answer when created, as V_Dlg_Base does.
///
/// A page of the parameter dialog edits copies of its records and offers the four calls below;
/// the defaults suit a page without records.
class V_ChildDlg_Base : public CDialog {
 public:
  V_ChildDlg_Base(UINT nIDTemplate, CWnd* pParent);
  using CDialog::Create;
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  /// The records into the controls, shown.
  virtual void ShowRecord() {}
  /// The fields checked, then the controls into the records: 1; 0 with the offending field
  /// focused and the records unchanged.
  virtual int ValidateAndCollect() { return 1; }
  /// ValidateAndCollect (its answer not looked at), then the records into the model by id.
  virtual void ExportPara(JCParaModel& model) { (void)model; }
  /// The records as the dialog received them into the model (the page may have no window).
  virtual void ExportStoredPara(JCParaModel& model) { (void)model; }
  /// The records from the model by id, shown.
  virtual void ImportPara(const JCParaModel& model) { (void)model; }

  BOOL m_bEscToParent = FALSE;
};

/// F1 on a parameter page: topicFormat ("%sqels.chm::...") formatted with the modelling plug-in's
/// folder, opened through HTML Help for the host's main window when a window lies under the
/// cursor (the help position set to the cursor); then the default help processing.
BOOL OpenPageHelp(CWnd* page, HELPINFO* pHelpInfo, const wchar_t* topicFormat);
