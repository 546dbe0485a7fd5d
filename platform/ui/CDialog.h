#pragma once
// Dialogs: modal (answered by the dialog driver) and modeless, dialog templates, data exchange.
#include "ui/CWnd.h"
#include "ui/WndState.h"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

class CDialog;

namespace ui {

/// One control of a dialog template, in tab order. A radio group starts at a radio with WS_GROUP
/// and runs to the next control with WS_GROUP or of another kind.
struct DialogItem {
  int id = IDC_STATIC;
  CtlKind kind = CtlKind::Static;
  std::wstring text;
  DWORD style = 0;  // BS_* for buttons, CBS_*, ES_*, WS_GROUP, WS_DISABLED, ...
  bool hidden = false;  // created without WS_VISIBLE
  int x = 0, y = 0, cx = 0, cy = 0;  // place and size in dialog units (0 × 0: none given)
  // The label the listing shows for a control with no static text of its own beside it (an edit
  // beside the check box that names it); answers still name such a control by its number.
  std::wstring label = {};
};

/// A dialog template: caption and controls. Registered once per template id.
struct DialogTemplate {
  UINT id = 0;
  std::wstring caption;
  std::vector<DialogItem> items;
  int cx = 0, cy = 0;  // size in dialog units (0: the default window size)
};

/// A note the dialog listing shows beside a control of a template (what a button acts on, where a
/// value without a label of its own belongs); kept per template and control.
void NoteControl(UINT templateId, int controlId, const std::wstring& note);
/// The note of that control, "" when none.
std::wstring ControlNote(UINT templateId, int controlId);
/// A note the dialog listing shows under a template's caption line: when the dialog comes where that
/// depends on the project's state (what the session defined before, what the project holds).
void NoteDialog(UINT templateId, const std::wstring& note);
/// The note of that template, "" when none.
std::wstring DialogNote(UINT templateId);

/// Pixels of a template size in dialog units (font 8 "MS Shell Dlg": 1.5 and 1.625 pixels per unit).
CSize DialogUnitsToPixels(int cx, int cy);

/// Registers (or replaces) the template of that id.
void RegisterDialogTemplate(const DialogTemplate& tpl);
/// The registered template of that id, or null. A dialog without a template creates each
/// control on first use (see CWnd::GetDlgItem).
const DialogTemplate* FindDialogTemplate(UINT id);

struct TreePage;

/// A plug-in's catalogue of its dialogs: a function that constructs each dialog class once, so that
/// it registers its template. Held while the object lives (a static object of the plug-in).
class DialogCatalogue {
 public:
  using Fill = void (*)();
  using Maker = CDialog* (*)();
  explicit DialogCatalogue(Fill fill);
  ~DialogCatalogue();
  DialogCatalogue(const DialogCatalogue&) = delete;
  DialogCatalogue& operator=(const DialogCatalogue&) = delete;
  /// Constructs T (when it can be made without arguments) and names the templates it registered.
  /// A dialog class that registers its template also leaves a maker of a new object of it, by
  /// which a listing opens the dialog to show what it fills in (ListLiveControls).
  template <class T>
  static void Make(const wchar_t* className) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      const std::size_t before = TemplateCount();
      UINT id = 0;
      {
        T dialog;
        if constexpr (std::is_base_of_v<CDialog, T>) id = TemplateIdOf(dialog);
      }
      NameNewTemplates(before, className);
      if constexpr (std::is_base_of_v<CDialog, T>)
        if (id != 0) AddMaker(id, []() -> CDialog* { return new T; });
    }
  }
  /// The same for a dialog made with arguments: make returns a new object of it.
  static void MakeBy(const wchar_t* className, Maker make);
  /// A listing of that template's dialog opened as its command opens it on the current project
  /// (the project's values, not the template's defaults): ListLiveControls' text of it.
  using ProjectListing = std::wstring (*)(UINT id, std::vector<TreePage>* pages);
  static void ListOnProject(UINT id, ProjectListing listing);

 private:
  static UINT TemplateIdOf(const CDialog& dialog);
  static void AddMaker(UINT id, CDialog* (*maker)());
  static std::size_t TemplateCount();
  static void NameNewTemplates(std::size_t before, const wchar_t* className);
  Fill m_fill;
};

/// One listed template: its class (empty unless constructing that class registered this template
/// alone) and the template.
struct ListedTemplate {
  std::wstring className;
  const DialogTemplate* tpl = nullptr;
};
/// The templates every held catalogue registers when run now (under the language in force), the
/// registered templates left as they were: for pairing the texts of two languages.
std::map<UINT, DialogTemplate> TemplatesAsCataloguesMakeThem();
/// Runs every held catalogue, then lists the registered templates by id.
std::vector<ListedTemplate> ListDialogTemplates();
/// What the dialog of that template fills in when it opens, its controls as ListLiveControls
/// (ui/DialogDriver.h) shows them: the dialog made by its catalogue, created modeless without a
/// parent and deleted. "" when no catalogue makes it. With pages given, the pages its trees show
/// are added (ListLiveControls).
/// With onProject, a dialog that lists itself on the project (DialogCatalogue::ListOnProject) does so,
/// its text preceded by a line that says so.
std::wstring DescribeOpenedDialog(UINT id, std::vector<TreePage>* pages = nullptr, bool onProject = false);

}  // namespace ui

/// A dialog box. DoModal runs it to its end through the dialog driver (ui/DialogDriver.h).
class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

  /// Modeless creation from a template; nonzero on success.
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  /// Runs the dialog modally; the id of the button that ended it (IDOK, IDCANCEL ...), -1 on failure.
  virtual INT_PTR DoModal();
  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void OnSetFont(CObject* pFont) {}

  DWORD GetDefID() const;
  void SetDefID(UINT nID);
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void NextDlgCtrl() const {}
  void PrevDlgCtrl() const {}
  void MapDialogRect(LPRECT lpRect) const {}

  UINT m_nIDHelp = 0;
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  /// Creates the dialog window and its template controls, raising the window-creation hook.
  BOOL CreateDialogWindow(UINT nIDTemplate, CWnd* pParentWnd, bool modal);
  /// The created modal window: OnInitDialog, the dialog driver, the window destroyed; its result.
  INT_PTR RunModalWindow();
  DECLARE_MESSAGE_MAP()
};

/// Dialog with a background colour of its own.
class CDialogEx : public CDialog {
 public:
  CDialogEx() = default;
  explicit CDialogEx(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
  void SetBackgroundColor(COLORREF color, BOOL bRepaint = TRUE) { m_backgroundColor = color; }
  COLORREF GetBackgroundColor() const { return m_backgroundColor; }

 protected:
  COLORREF m_backgroundColor = RGB(240, 240, 240);
};

/// Context of one UpdateData pass.
class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  /// Control handle for an id (created on first use when the dialog has no template).
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);
  /// Ends the pass: UpdateData returns FALSE.
  [[noreturn]] void Fail();
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
};

// Dialog data exchange: control <-> member. A bad number shows a message and fails the pass.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
/// Index of the checked radio of the group that starts at nIDC (-1 none).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
/// Binds a member control object to the dialog's control nIDC.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
