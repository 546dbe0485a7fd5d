#include "ui/CDialog.h"

#include "classlib/CString.h"
#include "ui/CGridCtrl.h"
#include "ui/Controls.h"
#include "ui/DialogDriver.h"
#include "ui/WndState.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <map>

using ui::CtlKind;
using ui::WndState;

namespace {

template <class... A>
CString Fmt(const wchar_t* fmt, const A&... args) {
  CString s;
  s.Format(fmt, args...);
  return s;
}

std::map<UINT, ui::DialogTemplate>& Templates() {
  static std::map<UINT, ui::DialogTemplate> templates;
  return templates;
}

// Thrown by CDataExchange::Fail and caught by UpdateData; never leaves this library.
struct DdxFailure {};

const wchar_t* ClassNameOf(CtlKind kind) {
  switch (kind) {
    case CtlKind::Edit: return L"Edit";
    case CtlKind::Button: return L"Button";
    case CtlKind::Static: return L"Static";
    case CtlKind::ComboBox: return L"ComboBox";
    case CtlKind::ListBox: return L"ListBox";
    case CtlKind::ListCtrl: return L"SysListView32";
    case CtlKind::TreeCtrl: return L"SysTreeView32";
    case CtlKind::TabCtrl: return L"SysTabControl32";
    case CtlKind::Spin: return L"msctls_updown32";
    case CtlKind::Progress: return L"msctls_progress32";
    case CtlKind::Grid: return GRIDCTRL_CLASSNAME;
    default: return L"";
  }
}

std::wstring Trimmed(const std::wstring& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::iswspace(s[a])) ++a;
  while (b > a && std::iswspace(s[b - 1])) --b;
  return s.substr(a, b - a);
}

}  // namespace

namespace ui {

namespace {
std::vector<DialogCatalogue::Fill>& Catalogues() {
  static std::vector<DialogCatalogue::Fill> fills;
  return fills;
}
std::map<UINT, std::wstring>& TemplateClasses() {
  static std::map<UINT, std::wstring> names;
  return names;
}
std::vector<UINT>& RegistrationOrder() {
  static std::vector<UINT> order;
  return order;
}
}  // namespace

void RegisterDialogTemplate(const DialogTemplate& tpl) {
  if (Templates().find(tpl.id) == Templates().end()) RegistrationOrder().push_back(tpl.id);
  Templates()[tpl.id] = tpl;
}

namespace {
std::map<std::pair<UINT, int>, std::wstring>& ControlNotes() {
  static std::map<std::pair<UINT, int>, std::wstring> notes;
  return notes;
}
}  // namespace

void NoteControl(UINT templateId, int controlId, const std::wstring& note) { ControlNotes()[{templateId, controlId}] = note; }

std::wstring ControlNote(UINT templateId, int controlId) {
  auto it = ControlNotes().find({templateId, controlId});
  return it == ControlNotes().end() ? std::wstring() : it->second;
}

namespace {
std::map<UINT, std::wstring>& DialogNotes() {
  static std::map<UINT, std::wstring> notes;
  return notes;
}
}  // namespace

void NoteDialog(UINT templateId, const std::wstring& note) { DialogNotes()[templateId] = note; }

std::wstring DialogNote(UINT templateId) {
  auto it = DialogNotes().find(templateId);
  return it == DialogNotes().end() ? std::wstring() : it->second;
}

CSize DialogUnitsToPixels(int cx, int cy) { return CSize(cx * 3 / 2, cy * 13 / 8); }

const DialogTemplate* FindDialogTemplate(UINT id) {
  auto it = Templates().find(id);
  return it == Templates().end() ? nullptr : &it->second;
}


namespace {
// The makers of the held catalogues' dialogs (code of the plug-ins: dropped with any catalogue).
// Never destroyed: a catalogue a plug-in holds in a static clears it at exit, after a map made
// on first use would be gone.
std::map<UINT, DialogCatalogue::Maker>& Makers() {
  static auto* makers = new std::map<UINT, DialogCatalogue::Maker>;
  return *makers;
}
}  // namespace

namespace {
// The project listings of the held catalogues' dialogs, kept as the makers are.
std::map<UINT, DialogCatalogue::ProjectListing>& ProjectListings() {
  static auto* listings = new std::map<UINT, DialogCatalogue::ProjectListing>;
  return *listings;
}
}  // namespace

DialogCatalogue::DialogCatalogue(Fill fill) : m_fill(fill) { Catalogues().push_back(fill); }

DialogCatalogue::~DialogCatalogue() {
  std::erase(Catalogues(), m_fill);
  Makers().clear();
  ProjectListings().clear();
}

void DialogCatalogue::ListOnProject(UINT id, ProjectListing listing) { ProjectListings()[id] = listing; }

std::size_t DialogCatalogue::TemplateCount() { return RegistrationOrder().size(); }

// A class that registered exactly one template names it; one that registered several (a shared
// registration of a family of panels) names none.
void DialogCatalogue::NameNewTemplates(std::size_t before, const wchar_t* className) {
  if (RegistrationOrder().size() == before + 1) TemplateClasses().try_emplace(RegistrationOrder()[before], className);
}

UINT DialogCatalogue::TemplateIdOf(const CDialog& dialog) { return dialog.m_nIDTemplate; }

void DialogCatalogue::AddMaker(UINT id, Maker maker) { Makers().try_emplace(id, maker); }

void DialogCatalogue::MakeBy(const wchar_t* className, Maker make) {
  const std::size_t before = TemplateCount();
  UINT id = 0;
  {
    std::unique_ptr<CDialog> dialog(make());
    if (dialog) id = dialog->m_nIDTemplate;
  }
  NameNewTemplates(before, className);
  if (id != 0) AddMaker(id, make);
}

std::wstring DescribeOpenedDialog(UINT id, std::vector<TreePage>* pages, bool onProject) {
  if (auto listing = ProjectListings().find(id); onProject && listing != ProjectListings().end()) {
    const auto sink = headless::LogSink();
    headless::SetLogSink([](const std::wstring&) {});
    const std::wstring text = listing->second(id, pages);
    headless::SetLogSink(sink);
    if (!text.empty()) return L"    (the project's values, as its command opens it)\n" + text;
  }
  auto it = Makers().find(id);
  if (it == Makers().end()) return std::wstring();
  // What the dialog says as it opens stays out of the listing; one that needs the project to open
  // (it says so in a message box) is listed by its template alone.
  const auto sink = headless::LogSink();
  bool boxed = false;
  headless::SetLogSink([&boxed](const std::wstring& line) { boxed = boxed || line.rfind(L"[msgbox]", 0) == 0; });
  std::wstring text;
  {
    std::unique_ptr<CDialog> dialog(it->second());
    // The object goes with its window, not the window first: a modeless panel may delete itself when
    // its window is destroyed, and a listing stores nothing a closing dialog would.
    if (dialog && dialog->Create(id, nullptr)) text = ListLiveControls(dialog->m_hWnd, pages);
  }
  headless::SetLogSink(sink);
  if (boxed) return L"    (filled in from the project as it opens)\n";
  return text;
}

std::map<UINT, DialogTemplate> TemplatesAsCataloguesMakeThem() {
  auto saved = std::move(Templates());
  auto order = std::move(RegistrationOrder());
  const auto classes = TemplateClasses();
  Templates().clear();
  RegistrationOrder().clear();
  for (DialogCatalogue::Fill fill : std::vector<DialogCatalogue::Fill>(Catalogues())) fill();
  std::map<UINT, DialogTemplate> made = std::move(Templates());
  Templates() = std::move(saved);
  RegistrationOrder() = std::move(order);
  TemplateClasses() = classes;
  return made;
}

std::vector<ListedTemplate> ListDialogTemplates() {
  for (DialogCatalogue::Fill fill : std::vector<DialogCatalogue::Fill>(Catalogues())) fill();
  std::vector<ListedTemplate> out;
  for (const auto& [id, tpl] : Templates()) {
    auto name = TemplateClasses().find(id);
    out.push_back({name == TemplateClasses().end() ? std::wstring() : name->second, &tpl});
  }
  return out;
}

}  // namespace ui

// ---- CDialog ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate & 0xFFFF), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_nIDTemplate(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszTemplateName) & 0xFFFF)),
      m_pParentWnd(pParentWnd) {}

BOOL CDialog::CreateDialogWindow(UINT nIDTemplate, CWnd* pParentWnd, bool modal) {
  m_nIDTemplate = nIDTemplate & 0xFFFF;
  // Templates are loaded from the current resource module; with none the template is missing.
  if (m_nIDTemplate != 0 && AfxGetResourceHandle() == nullptr) {
    headless::Log(Fmt(L"[dialog] template %u not found: no resource module", m_nIDTemplate).GetString());
    return FALSE;
  }
  const ui::DialogTemplate* tpl = ui::FindDialogTemplate(m_nIDTemplate);
  DWORD style = WS_POPUP | WS_CAPTION | (modal ? WS_VISIBLE : 0);
  CRect frame(0, 0, 400, 300);
  if (tpl && tpl->cx > 0 && tpl->cy > 0) {
    const CSize size = ui::DialogUnitsToPixels(tpl->cx, tpl->cy);
    frame = CRect(0, 0, size.cx, size.cy);
  }
  if (!CreateState(static_cast<int>(CtlKind::Dialog), L"#32770", tpl ? tpl->caption.c_str() : L"", style, frame,
                   pParentWnd, 0))
    return FALSE;
  WndState* s = State();
  s->templateId = m_nIDTemplate;
  s->modal = modal;
  ui::RecordWindowEvent(*s, modal ? L"create modal" : L"create");
  if (tpl) {
    for (const ui::DialogItem& item : tpl->items) {
      WndState& c = ui::NewWindow(item.kind, ClassNameOf(item.kind), m_hWnd, item.id,
                                  item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE), item.text);
      if (item.kind == CtlKind::Button && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) s->defId = item.id;
      if (item.cx > 0 || item.cy > 0) {
        const CSize at = ui::DialogUnitsToPixels(item.x, item.y), size = ui::DialogUnitsToPixels(item.cx, item.cy);
        c.rect = CRect(at.cx, at.cy, at.cx + size.cx, at.cy + size.cy);
      }
    }
  }
  return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  if (pParentWnd) m_pParentWnd = pParentWnd;
  if (!CreateDialogWindow(nIDTemplate, m_pParentWnd, false)) return FALSE;
  OnInitDialog();
  return m_hWnd != nullptr;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
  return Create(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszTemplateName) & 0xFFFF), pParentWnd);
}

INT_PTR CDialog::DoModal() {
  if (!CreateDialogWindow(m_nIDTemplate, m_pParentWnd, true)) return -1;
  return RunModalWindow();
}

INT_PTR CDialog::RunModalWindow() {
  HWND self = m_hWnd;
  OnInitDialog();
  WndState* s = ui::Lookup(self);
  if (s && !s->ended) ui::RunDialogDriver(this);
  s = ui::Lookup(self);
  INT_PTR result = s ? s->result : IDCANCEL;
  if (s) DestroyWindow();
  return result;
}

void CDialog::EndDialog(int nResult) {
  WndState* s = State();
  if (!s) return;
  s->result = nResult;
  if (s->modal)
    s->ended = true;
  else
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

DWORD CDialog::GetDefID() const {
  WndState* s = State();
  return s ? MAKELONG(s->defId, 0x534B) : 0;
}

void CDialog::SetDefID(UINT nID) {
  if (WndState* s = State()) s->defId = static_cast<int>(nID);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (pWndCtrl) pWndCtrl->SetFocus();
}

// ---- data exchange ------------------------------------------------------------------------

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  if (!State()) return FALSE;
  CDataExchange dx(this, bSaveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const DdxFailure&) {
    return FALSE;
  }
  return TRUE;
}

HWND CDataExchange::PrepareCtrl(int nIDC) {
  WndState* s = ui::EnsureChild(m_pDlgWnd->m_hWnd, nIDC);
  if (!s) {
    headless::Log(Fmt(L"[dialog] template %u has no control %d", m_pDlgWnd->State()->templateId, nIDC).GetString());
    Fail();
  }
  m_idLastControl = nIDC;
  m_bEditLastControl = FALSE;
  return s->hwnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND h = PrepareCtrl(nIDC);
  ui::SetKindIfUnknown(*ui::Lookup(h), CtlKind::Edit);
  m_bEditLastControl = TRUE;
  return h;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate)
    if (CWnd* ctl = m_pDlgWnd->GetDlgItem(m_idLastControl)) ctl->SetFocus();
  throw DdxFailure{};
}

namespace {

WndState& EditState(CDataExchange* pDX, int nIDC) { return *ui::Lookup(pDX->PrepareEditCtrl(nIDC)); }

// The message names the field by its label when it has one ("LABEL：message").
// A refused value also fails the running command: the log names the field (its label, else its id)
// and the value.
void FailWith(CDataExchange* pDX, const wchar_t* message) {
  std::wstring text = message;
  std::wstring field, value;
  if (CWnd* ctl = pDX->m_idLastControl != 0 ? pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl) : nullptr) {
    const std::wstring label = ui::ControlLabel(ctl->m_hWnd);
    if (!label.empty()) text = label + (ui::DriverEnglish() ? L": " : L"：") + text;
    field = L"control " + std::to_wstring(pDX->m_idLastControl) + (label.empty() ? L"" : L" \"" + label + L"\"");
    if (WndState* s = ui::Lookup(ctl->m_hWnd)) value = s->text;
  }
  if (pDX->m_bSaveAndValidate) ui::RefuseAnswer(field, std::wstring(), value);
  AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
  pDX->Fail();
}

const wchar_t* Say(const wchar_t* english, const wchar_t* chinese) { return ui::DriverEnglish() ? english : chinese; }

template <class T>
void TextSigned(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi) {
  WndState& s = EditState(pDX, nIDC);
  s.numeric = 1;
  if (!pDX->m_bSaveAndValidate) {
    s.text = std::to_wstring(static_cast<long long>(value));
    return;
  }
  std::wstring t = Trimmed(s.text);
  wchar_t* end = nullptr;
  errno = 0;
  long long v = std::wcstoll(t.c_str(), &end, 10);
  if (t.empty() || *end != 0 || errno == ERANGE || v < lo || v > hi) FailWith(pDX, Say(L"Please enter an integer.", L"请输入一个整数。"));
  value = static_cast<T>(v);
}

template <class T>
void TextUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long hi) {
  WndState& s = EditState(pDX, nIDC);
  s.numeric = 1;
  if (!pDX->m_bSaveAndValidate) {
    s.text = std::to_wstring(static_cast<unsigned long long>(value));
    return;
  }
  std::wstring t = Trimmed(s.text);
  wchar_t* end = nullptr;
  errno = 0;
  unsigned long long v = std::wcstoull(t.c_str(), &end, 10);
  if (t.empty() || t[0] == L'-' || *end != 0 || errno == ERANGE || v > hi)
    FailWith(pDX, Say(L"Please enter a positive integer.", L"请输入一个非负整数。"));
  value = static_cast<T>(v);
}

template <class T>
void TextReal(CDataExchange* pDX, int nIDC, T& value, int digits) {
  WndState& s = EditState(pDX, nIDC);
  s.numeric = 2;
  if (!pDX->m_bSaveAndValidate) {
    wchar_t buf[64];
    std::swprintf(buf, 64, L"%.*g", digits, static_cast<double>(value));
    s.text = buf;
    return;
  }
  std::wstring t = Trimmed(s.text);
  wchar_t* end = nullptr;
  double v = std::wcstod(t.c_str(), &end);
  if (t.empty() || *end != 0 || !std::isfinite(v)) FailWith(pDX, Say(L"Please enter a number.", L"请输入一个数。"));
  if (std::fabs(v) > ui::kMaxFieldMagnitude)
    FailWith(pDX, Fmt(Say(L"Enter a number between %g and %g.", L"请输入一个在 %g 和 %g 之间的数。"), -ui::kMaxFieldMagnitude,
                      ui::kMaxFieldMagnitude)
                      .GetString());
  value = static_cast<T>(v);
}

WndState& ListState(CDataExchange* pDX, int nIDC, CtlKind kind) {
  WndState& s = *ui::Lookup(pDX->PrepareCtrl(nIDC));
  ui::SetKindIfUnknown(s, kind, kind == CtlKind::ComboBox ? CBS_DROPDOWNLIST : 0);
  return s;
}

int FindItem(const WndState& s, const std::wstring& text, bool exact) {
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    const std::wstring& item = s.items[i];
    if (exact ? item.size() != text.size() : item.size() < text.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < text.size() && same; ++k) same = std::towlower(item[k]) == std::towlower(text[k]);
    if (same) return static_cast<int>(i);
  }
  return -1;
}

void StringExchange(CDataExchange* pDX, int nIDC, CString& value, CtlKind kind, bool exact) {
  WndState& s = ListState(pDX, nIDC, kind);
  if (pDX->m_bSaveAndValidate) {
    value = s.curSel >= 0 && s.curSel < static_cast<int>(s.items.size()) ? s.items[s.curSel].c_str() : s.text.c_str();
    return;
  }
  int i = FindItem(s, value.GetString(), exact);
  s.curSel = i;
  s.text = i >= 0 ? s.items[i] : std::wstring(value.GetString());
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  WndState& s = EditState(pDX, nIDC);
  if (pDX->m_bSaveAndValidate)
    value = s.text.c_str();
  else
    s.text = value.GetString();
}
void DDX_Text(CDataExchange* pDX, int nIDC, int& v) { TextSigned(pDX, nIDC, v, INT_MIN, INT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& v) { TextSigned(pDX, nIDC, v, LONG_MIN, LONG_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& v) { TextSigned(pDX, nIDC, v, SHRT_MIN, SHRT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, long long& v) { TextSigned(pDX, nIDC, v, LLONG_MIN, LLONG_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& v) { TextUnsigned(pDX, nIDC, v, UINT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& v) { TextUnsigned(pDX, nIDC, v, ULONG_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& v) { TextUnsigned(pDX, nIDC, v, 255); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& v) { TextReal(pDX, nIDC, v, 6); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& v) { TextReal(pDX, nIDC, v, 15); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  WndState& s = *ui::Lookup(pDX->PrepareCtrl(nIDC));
  ui::SetKindIfUnknown(s, CtlKind::Button, BS_AUTOCHECKBOX);
  if (pDX->m_bSaveAndValidate)
    value = s.check;
  else
    s.check = value < 0 || value > 2 ? 0 : value;
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  HWND first = pDX->PrepareCtrl(nIDC);
  ui::SetKindIfUnknown(*ui::Lookup(first), CtlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP);
  if (!pDX->m_bSaveAndValidate && value > 0) ui::EnsureChild(pDX->m_pDlgWnd->m_hWnd, nIDC + value);
  std::vector<HWND> group = ui::RadioGroup(first);
  if (pDX->m_bSaveAndValidate) {
    value = -1;
    for (std::size_t i = 0; i < group.size(); ++i)
      if (ui::Lookup(group[i])->check) value = static_cast<int>(i);
    return;
  }
  for (std::size_t i = 0; i < group.size(); ++i) ui::Lookup(group[i])->check = static_cast<int>(i) == value ? 1 : 0;
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  WndState& s = ListState(pDX, nIDC, CtlKind::ComboBox);
  if (pDX->m_bSaveAndValidate) {
    index = s.curSel;
    return;
  }
  s.curSel = index >= 0 && index < static_cast<int>(s.items.size()) ? index : -1;
  if (s.curSel >= 0) s.text = s.items[s.curSel];
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) { StringExchange(pDX, nIDC, value, CtlKind::ComboBox, false); }
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  StringExchange(pDX, nIDC, value, CtlKind::ComboBox, true);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  WndState& s = ListState(pDX, nIDC, CtlKind::ListBox);
  if (pDX->m_bSaveAndValidate)
    index = s.curSel;
  else
    s.curSel = index >= 0 && index < static_cast<int>(s.items.size()) ? index : -1;
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) { StringExchange(pDX, nIDC, value, CtlKind::ListBox, false); }

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (rControl.m_hWnd) return;
  WndState& s = *ui::Lookup(pDX->PrepareCtrl(nIDC));
  CtlKind kind = CtlKind::Unknown;
  if (dynamic_cast<CEdit*>(&rControl)) kind = CtlKind::Edit;
  else if (dynamic_cast<CButton*>(&rControl)) kind = CtlKind::Button;
  else if (dynamic_cast<CComboBox*>(&rControl)) kind = CtlKind::ComboBox;
  else if (dynamic_cast<CListBox*>(&rControl)) kind = CtlKind::ListBox;
  else if (dynamic_cast<CListCtrl*>(&rControl)) kind = CtlKind::ListCtrl;
  else if (dynamic_cast<CTreeCtrl*>(&rControl)) kind = CtlKind::TreeCtrl;
  else if (dynamic_cast<CTabCtrl*>(&rControl)) kind = CtlKind::TabCtrl;
  else if (dynamic_cast<CStatic*>(&rControl)) kind = CtlKind::Static;
  else if (dynamic_cast<CSpinButtonCtrl*>(&rControl)) kind = CtlKind::Spin;
  else if (dynamic_cast<CGridCtrl*>(&rControl)) kind = CtlKind::Grid;
  else if (dynamic_cast<CProgressCtrl*>(&rControl)) kind = CtlKind::Progress;
  ui::SetKindIfUnknown(s, kind, kind == CtlKind::ComboBox ? CBS_DROPDOWNLIST : 0);
  if (s.permanent && s.permanent != &rControl) s.permanent->m_hWnd = nullptr;
  s.temporary.reset();
  rControl.Attach(s.hwnd);
}

namespace {
void RangeFail(CDataExchange* pDX, const CString& message) {
  if (!pDX->m_bSaveAndValidate) return;
  FailWith(pDX, message.GetString());
}
}  // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  if (value < minVal || value > maxVal) RangeFail(pDX, Fmt(Say(L"Enter an integer between %d and %d.", L"请输入一个在 %d 和 %d 之间的整数。"), minVal, maxVal));
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  if (value < minVal || value > maxVal) RangeFail(pDX, Fmt(Say(L"Enter an integer between %u and %u.", L"请输入一个在 %u 和 %u 之间的整数。"), minVal, maxVal));
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  if (value < minVal || value > maxVal) RangeFail(pDX, Fmt(Say(L"Enter an integer between %ld and %ld.", L"请输入一个在 %ld 和 %ld 之间的整数。"), minVal, maxVal));
}
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  if (value < minVal || value > maxVal) RangeFail(pDX, Fmt(Say(L"Enter a number between %g and %g.", L"请输入一个在 %g 和 %g 之间的数。"), minVal, maxVal));
}
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal) {
  DDV_MinMaxDouble(pDX, value, minVal, maxVal);
}
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (value.GetLength() > nChars) RangeFail(pDX, Fmt(Say(L"Enter no more than %d characters.", L"最多输入 %d 个字符。"), nChars));
}
