/*
 * Shows a modal property sheet with eleven pages that edit the settings of the current audit
 * context. RunAuditParameterSheet registers the dialog templates, builds the pages on its stack
 * and runs the sheet. Each page fills its controls from the context when its dialog is initialised
 * and writes them back only in its OnApply and OnOK. Nine pages share one base class, which turns
 * a list of check codes into a check-box tree and can show a clause page for the selected item.
 * The sheet holds the flag for clause-page visibility, which those pages read.
 */
#include "ui/AuditParaPages.h"

#include "JcAuditContext.h"
#include "JcAudit_Base.h"
#include "JcAuditSetting.h"

#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"
#include "winapi/WinUser.h"

#include <dlfcn.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <filesystem>

namespace {

// The same id on all nine check-item pages, so a single message-map entry in their base class
// serves them.
constexpr int kTipsButton = 1007;

// Fetched anew at every use rather than kept in a page. The result can be null, so code that goes
// through it tests it first or relies on a caller that did.
JcAuditContext* Context() { return JcAuditContext::Current(); }

std::wstring CheckName(int code) { return Utf8ToWide(JcAuditSetting::GetItemName(code)); }

// Strips white space at both ends and keeps it inside. A text of nothing but spaces comes out
// empty, because the second loop stops at a, and GetClauseTipPath then picks the default page.
std::wstring Trim(const std::wstring& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::iswspace(static_cast<wint_t>(s[a]))) ++a;
  while (b > a && std::iswspace(static_cast<wint_t>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

ui::DialogItem Item(int id, ui::CtlKind kind, const wchar_t* text, DWORD style = 0, bool hidden = false) {
  ui::DialogItem it;
  it.id = id;
  it.kind = kind;
  it.text = text;
  it.style = style;
  it.hidden = hidden;
  return it;
}

// The template of a check-item page: group, tree, tips button and the browser (hidden at start).
ui::DialogTemplate CheckItemTemplate(UINT id, const wchar_t* caption, int tree, int browser) {
  using K = ui::CtlKind;
  ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.cx = 515;
  // The id must be one that a page constructor passes to CPropertyPage, and the tree and browser
  // ids must equal the ones that constructor gives, since DoDataExchange binds the controls by
  // them.
  t.cy = id == 103 ? 394 : 393;
  t.items = {Item(IDC_STATIC, K::Button, L"选择校审项目", BS_GROUPBOX),
             Item(tree, K::TreeCtrl, L"", TVS_HASBUTTONS | TVS_HASLINES | TVS_CHECKBOXES),
             Item(kTipsButton, K::Button, L"显示条文", BS_PUSHBUTTON),
             Item(browser, K::Window, L"", 0, true)};
  return t;
}

}  // namespace

// The ids in these templates are repeated as plain numbers in the page classes, so a control
// renumbered here must be renumbered there too. The IDC_STATIC items are labels and frames that
// the pages never look up.
void RegisterAuditPageTemplates() {
  using K = ui::CtlKind;
  ui::DialogTemplate general;
  general.id = 101;
  general.caption = L"校审参数";
  general.cx = 511;
  general.cy = 290;
  general.items = {Item(IDC_STATIC, K::Button, L"基础施工图参数", BS_GROUPBOX),
                   Item(IDC_STATIC, K::Static, L"是否校审基础施工图"),
                   Item(1039, K::ComboBox, L"", CBS_DROPDOWNLIST),
                   Item(IDC_STATIC, K::Button, L"地基变形允许值", BS_GROUPBOX),
                   Item(IDC_STATIC, K::Static, L"沉降量"),
                   Item(1028, K::Edit, L""),
                   Item(IDC_STATIC, K::Static, L"mm"),
                   Item(IDC_STATIC, K::Button, L"桩基变形允许值", BS_GROUPBOX),
                   Item(IDC_STATIC, K::Static, L"沉降量"),
                   Item(1032, K::Edit, L""),
                   Item(IDC_STATIC, K::Static, L"mm"),
                   // Loaded and saved, not shown.
                   Item(IDC_STATIC, K::Button, L"工程参数", BS_GROUPBOX, true),
                   Item(IDC_STATIC, K::Static, L"地基基础设计等级", 0, true),
                   Item(1002, K::ComboBox, L"", CBS_DROPDOWNLIST, true),
                   Item(IDC_STATIC, K::Static, L"沉降差", 0, true),
                   Item(1029, K::Edit, L"", 0, true),
                   Item(IDC_STATIC, K::Static, L"倾斜", 0, true),
                   Item(1030, K::Edit, L"", 0, true),
                   Item(IDC_STATIC, K::Static, L"局部倾斜", 0, true),
                   Item(1031, K::Edit, L"", 0, true),
                   Item(IDC_STATIC, K::Static, L"l", 0, true),
                   Item(IDC_STATIC, K::Static, L"沉降差", 0, true),
                   Item(1033, K::Edit, L"", 0, true),
                   Item(IDC_STATIC, K::Static, L"倾斜", 0, true),
                   Item(1034, K::Edit, L"", 0, true),
                   Item(IDC_STATIC, K::Static, L"局部倾斜", 0, true),
                   Item(1035, K::Edit, L"", 0, true),
                   Item(IDC_STATIC, K::Static, L"l", 0, true)};
  ui::RegisterDialogTemplate(general);

  ui::DialogTemplate codes;
  codes.id = 102;
  codes.caption = L"校审规范";
  codes.cx = 513;
  codes.cy = 271;
  codes.items = {Item(IDC_STATIC, K::Button, L"依据规范", BS_GROUPBOX),
                 Item(1003, K::TreeCtrl, L"", TVS_HASBUTTONS | TVS_HASLINES),
                 Item(IDC_STATIC, K::Button, L"条文类别", BS_GROUPBOX),
                 Item(1004, K::Button, L"强条", BS_AUTOCHECKBOX),
                 Item(1005, K::Button, L"非强条", BS_AUTOCHECKBOX)};
  ui::RegisterDialogTemplate(codes);

  // One row per check-item page. For example {103, 1006, 1009} has to agree with the first three
  // arguments in DlgParaAuditPage_Duji.
  const struct {
    UINT id;
    const wchar_t* caption;
    int tree, browser;
  } pages[] = {{103, L"独基", 1006, 1009},   {108, L"地基梁", 1013, 1014}, {111, L"筏板", 1019, 1020},
               {107, L"桩基承台", 1010, 1012}, {112, L"桩", 1021, 1022},     {110, L"砌体条基", 1017, 1018},
               {113, L"柱墩", 1023, 1024},   {109, L"拉梁", 1015, 1016},   {114, L"防水板", 1025, 1026}};
  for (const auto& p : pages) ui::RegisterDialogTemplate(CheckItemTemplate(p.id, p.caption, p.tree, p.browser));
}

// ---- tree helpers and clause tips ---------------------------------------------------------

HTREEITEM AddCheckItem(CTreeCtrl& tree, int code, HTREEITEM parent) {
  HTREEITEM item = tree.InsertItem(CheckName(code).c_str(), parent ? parent : TVI_ROOT, TVI_LAST);
  // The code kept as item data is the only link from a tree item back to its switch;
  // StoreItemSwitches reads it when saving.
  tree.SetItemData(item, static_cast<DWORD_PTR>(code));
  // A root gets no check state here, as BuildItemTree derives it from the children afterwards.
  // Without a context the children start unchecked.
  if (parent) {
    JcAuditContext* ctx = Context();
    tree.SetCheck(item, ctx && ctx->IsCheckOn(code) ? TRUE : FALSE);
  }
  return item;
}

void ExpandAllItems(CTreeCtrl& tree, HTREEITEM item) {
  // Siblings are walked by the loop and levels by recursion, so the call depth equals the depth of
  // the tree. A null item, as from an empty tree, ends the walk at once.
  for (; item; item = tree.GetNextSiblingItem(item)) {
    if (!tree.ItemHasChildren(item)) continue;
    ExpandAllItems(tree, tree.GetChildItem(item));
    tree.Expand(item, TVE_EXPAND);
  }
}

void SelectRootItem(CTreeCtrl& tree) {
  HTREEITEM root = tree.GetRootItem();
  // On a check-item page the root has children, so a selection notice for it makes
  // OnItemSelChanged return before it navigates.
  tree.SelectItem(root);
  if (root) tree.EnsureVisible(root);
  tree.Invalidate(TRUE);
  tree.UpdateWindow();
}

std::wstring GetClauseTipPath(const std::wstring& name) {
  // The folder of this library's own file.
  std::wstring folder;
  Dl_info info{};
  // The address of this very function identifies the module that contains it, so the tips are
  // found beside the library and not beside the host program. If the lookup fails, the folder
  // stays empty and the path starts at \AppRes.
  if (dladdr(reinterpret_cast<void*>(&GetClauseTipPath), &info) != 0 && info.dli_fname) {
    std::error_code ec;
    // When the path cannot be made canonical, the name reported by dladdr is used as it is.
    const std::filesystem::path file = std::filesystem::weakly_canonical(info.dli_fname, ec);
    const std::wstring win = ToWindowsPath(ec ? std::string(info.dli_fname) : file.string());
    // Cuts off the file name after the conversion to Windows form, so the backslash is the only
    // separator to look for.
    const std::size_t cut = win.rfind(L'\\');
    folder = cut == std::wstring::npos ? win : win.substr(0, cut);
  }
  const std::wstring trimmed = Trim(name);
  return folder + L"\\AppRes\\" + L"JcCodeTips\\" + (trimmed.empty() ? std::wstring(L"default.htm") : trimmed + L".html");
}

void ShowClauseTip(CWebBrowser& browser, const std::wstring& name, bool useDefault) {
  // An empty name is what makes GetClauseTipPath return the default page, so name is ignored when
  // useDefault is set.
  const std::wstring path = GetClauseTipPath(useDefault ? std::wstring() : name);
  // Checked before navigating, so that a missing file leaves the browser on its present page. The
  // message follows the language that AuditEnglish reports.
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    AfxMessageBox((AuditEnglish() ? L"No such file: " + path : path + L"不存在!").c_str(), MB_OK);
    return;
  }
  browser.Navigate(path.c_str());
}

std::wstring RaftTipName(const std::wstring& itemText) {
  std::wstring text = itemText;
  // The settlement test comes first and wins. An item containing "冲板" gives "筏板-单柱冲板" unless it
  // contains "单桩冲板", in which case its text is kept behind the prefix like that of any other item.
  if (text.find(L"变形（沉降）") != std::wstring::npos)
    text = L"变形";
  else if (text.find(L"冲板") != std::wstring::npos && text.find(L"单桩冲板") == std::wstring::npos)
    text = L"单柱冲板";
  return L"筏板-" + text;
}

// ---- the sheet ----------------------------------------------------------------------------

BOOL CAuditPropSheet::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  // Has to follow the base call, because the layout measures and moves the buttons, the tab
  // control and the active page.
  LayoutSheet(false);
  return TRUE;
}

BOOL CAuditPropSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // Only a tab change of this sheet's own tab control leads to a new layout. Page 0, the general
  // parameters, has no clause browser and gets the short size even while tips are on. The flag is
  // left alone, so going on to another page makes the sheet tall again. The base class handles the
  // notification in every case.
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  CTabCtrl* tab = GetTabControl();
  if (hdr && tab && hdr->code == TCN_SELCHANGE && hdr->hwndFrom == tab->m_hWnd)
    LayoutSheet(GetActiveIndex() != 0 && m_bTipsShown);
  return CPropertySheet::OnNotify(wParam, lParam, pResult);
}

void CAuditPropSheet::ToggleClauseTips() {
  // The flag changes before the layout and stays changed for all pages. A page that calls this
  // must refresh its own button and browser afterwards, as OnTipsButton does.
  m_bTipsShown = !m_bTipsShown;
  LayoutSheet(m_bTipsShown);
}

void CAuditPropSheet::LayoutSheet(bool expanded) {
  CRect sheet;
  // An empty saved rectangle marks the first call, which ignores the expanded argument. The
  // buttons may be moved only once, since their positions are computed from the size the sheet had
  // before its first layout.
  if (m_rcSaved.IsRectEmpty()) {
    CRect w, b;
    GetWindowRect(&w);
    GetDlgItem(IDOK)->GetWindowRect(&b);
    // g is the gap between the OK button and the lower edge of the window. It is reused as the
    // vertical space in the new button column and as the margin to its right.
    const int bw = b.Width(), bh = b.Height(), g = w.bottom - b.bottom;
    const int ids[] = {IDOK, IDCANCEL, ID_APPLY_NOW};
    for (int i = 0; i < 3; ++i) {
      CWnd* button = GetDlgItem(ids[i]);
      CRect r;
      button->GetWindowRect(&r);
      // With g = 10 and a button height of 23, the three buttons get the tops 10, 43 and 76.
      button->MoveWindow(w.Width() - 5, g * (i + 1) + bh * i, r.Width(), r.Height());
    }
    // The width grows by one button and one gap, and the bottom moves to 150 pixels above the old
    // button row. With the window top at 0 and the OK button at 450, the saved height is 300, and
    // an expanded sheet is 450 high.
    sheet = CRect(w.left, w.top, w.right - 5 + bw + g, b.top - 150);
    m_rcSaved = sheet;
  } else {
    CRect cur;
    GetWindowRect(&cur);
    // The current top left corner is kept, so a sheet the user has dragged stays where it is; only
    // the size comes from the saved rectangle.
    sheet = CRect(cur.left, cur.top, cur.left + m_rcSaved.Width(),
                  cur.top + m_rcSaved.Height() + (expanded ? 150 : 0));
  }
  MoveWindow(&sheet);
  // The tab control and the page end 25 and 27 pixels above the sheet's bottom.
  if (CTabCtrl* tab = GetTabControl()) {
    CRect r;
    tab->GetWindowRect(&r);
    // Set while both rectangles are still in screen coordinates; the conversion to client
    // coordinates must come after it.
    r.bottom = sheet.bottom - 25;
    ScreenToClient(&r);
    tab->MoveWindow(&r);
  }
  // Only the active page is resized, and only once it has a window. The other pages are reached
  // through the layout done on a tab change.
  if (CPropertyPage* page = GetActivePage(); page && page->m_hWnd) {
    CRect r;
    page->GetWindowRect(&r);
    r.bottom = sheet.bottom - 27;
    ScreenToClient(&r);
    page->MoveWindow(&r);
  }
}

// ---- check-item pages ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(DlgParaAuditPage_CheckItems, CPropertyPage)
  ON_BN_CLICKED(kTipsButton, &DlgParaAuditPage_CheckItems::OnTipsButton)
  ON_MESSAGE(CFolderTreeCtrl::kCheckChangedMessage, &DlgParaAuditPage_CheckItems::OnCheckChanged)
  ON_NOTIFY_RANGE(TVN_SELCHANGED, 1006, 1025, &DlgParaAuditPage_CheckItems::OnTreeSelChangedRange)
END_MESSAGE_MAP()

DlgParaAuditPage_CheckItems::DlgParaAuditPage_CheckItems(UINT templateId, int treeId, int browserId, const wchar_t* tipPrefix,
                                                         std::vector<Row> rows, std::vector<int> updateAfter, TipRule rule)
    : CPropertyPage(templateId),
      m_treeId(treeId),
      m_browserId(browserId),
      m_prefix(tipPrefix),
      m_rows(std::move(rows)),
      m_updateAfter(std::move(updateAfter)),
      m_rule(rule) {}

void DlgParaAuditPage_CheckItems::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, m_treeId, m_tree);
  DDX_Control(pDX, m_browserId, m_browser);
}

BOOL DlgParaAuditPage_CheckItems::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  BuildItemTree();
  return TRUE;
}

void DlgParaAuditPage_CheckItems::BuildItemTree() {
  m_tree.DeleteAllItems();
  m_tree.SetItemHeight(20);
  // The check-box style is taken off and set again while the tree is empty, before AddCheckItem
  // sets any check state.
  m_tree.ModifyStyle(TVS_CHECKBOXES, 0);
  m_tree.ModifyStyle(0, TVS_CHECKBOXES);
  std::vector<HTREEITEM> items;
  // items runs parallel to m_rows, so a row's parent must stand earlier in the list. In the first
  // page's list {102, 1} goes under position 1, which is code 101; the parent number is a
  // position, not a code.
  for (const Row& r : m_rows) items.push_back(AddCheckItem(m_tree, r.code, r.parent >= 0 ? items[r.parent] : nullptr));
  // Groups and the root follow their children, whatever their own switch says.
  for (int code : m_updateAfter)
    for (std::size_t i = 0; i < m_rows.size(); ++i)
      if (m_rows[i].code == code) m_tree.UpdateAncestorChecks(items[i]);
  ExpandAllItems(m_tree, m_tree.GetFirstVisibleItem());
  SelectRootItem(m_tree);
}

std::wstring DlgParaAuditPage_CheckItems::TipName(const std::wstring& itemText) const {
  // The raft rule does not use m_prefix, because RaftTipName adds its own. Under the plain rule an
  // item containing "变形（沉降）" on the page with prefix "独基-" becomes "独基-变形", while PrefixOnly
  // leaves such a text whole.
  if (m_rule == TipRule::Raft) return RaftTipName(itemText);
  if (m_rule == TipRule::PrefixOnly) return m_prefix + itemText;
  const std::wstring text = itemText.find(L"变形（沉降）") != std::wstring::npos ? std::wstring(L"变形") : itemText;
  return m_prefix + text;
}

BOOL DlgParaAuditPage_CheckItems::OnSetActive() {
  CPropertyPage::OnSetActive();
  // Without a sheet pointer the tips count as hidden. OnTipsButton also calls this method, to
  // bring the button text and the browser in line with the flag.
  const bool shown = m_pSheet && m_pSheet->IsClauseTipsShown();
  SetDlgItemText(kTipsButton, shown ? L"隐藏条文" : L"显示条文");
  m_browser.ShowWindow(shown ? SW_SHOW : SW_HIDE);
  if (shown) {
    HTREEITEM item = m_tree.GetSelectedItem();
    // Groups, the root and an empty selection have no clause of their own and show the default
    // page.
    if (!item || m_tree.ItemHasChildren(item))
      ShowClauseTip(m_browser, L"", true);
    else
      ShowClauseTip(m_browser, TipName(m_tree.GetItemText(item).GetString()), false);
  }
  return TRUE;
}

void DlgParaAuditPage_CheckItems::StoreItemSwitches(HTREEITEM item) {
  JcAuditContext* ctx = Context();
  if (!ctx) return;
  // Children are stored before their parent, and groups and the root are stored as well, each
  // under its own code. Their check state as displayed therefore replaces the switch they had in
  // the context.
  for (; item; item = m_tree.GetNextSiblingItem(item)) {
    StoreItemSwitches(m_tree.GetChildItem(item));
    ctx->SetCheckOn(static_cast<int>(m_tree.GetItemData(item)), m_tree.GetCheck(item) != FALSE);
  }
}

BOOL DlgParaAuditPage_CheckItems::OnApply() {
  // OnOK does the same. Storing twice is harmless, since it writes the same check states again.
  StoreItemSwitches(m_tree.GetRootItem());
  return CPropertyPage::OnApply();
}

void DlgParaAuditPage_CheckItems::OnOK() {
  StoreItemSwitches(m_tree.GetRootItem());
  CPropertyPage::OnOK();
}

void DlgParaAuditPage_CheckItems::OnItemSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  if (pResult) *pResult = 0;
  HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew;
  m_tree.SelectItem(item);
  // A group or the root leaves the browser on the page it already shows.
  if (!item || m_tree.ItemHasChildren(item)) return;
  // The hidden browser navigates too.
  ShowClauseTip(m_browser, TipName(m_tree.GetItemText(item).GetString()), false);
}

void DlgParaAuditPage_CheckItems::OnTreeSelChangedRange(UINT id, NMHDR* pNMHDR, LRESULT* pResult) {
  // The map entry covers ids 1006 to 1025 for all nine pages, so each page has to pick out its own
  // tree. A new tree with an id outside that range would get no selection notices until the range
  // is widened.
  if (static_cast<int>(id) == m_treeId) OnItemSelChanged(pNMHDR, pResult);
}

void DlgParaAuditPage_CheckItems::OnTipsButton() {
  // The toggle must come first, because OnSetActive reads the new flag to choose the button text
  // and the browser's visibility.
  if (m_pSheet) m_pSheet->ToggleClauseTips();
  OnSetActive();
}

LRESULT DlgParaAuditPage_CheckItems::OnCheckChanged(WPARAM, LPARAM) {
  // Only marks the page as changed; the context keeps its old switches until OnApply or OnOK.
  SetModified(TRUE);
  return 0;
}

namespace {
using R = DlgParaAuditPage_CheckItems::Row;
using Rule = DlgParaAuditPage_CheckItems::TipRule;
}  // namespace

// Codes 102 to 104 lie under 101, and the rest directly under the root 100. One child per group is
// enough to refresh its ancestors, so 104 stands for group 101 and 111 for the root.
DlgParaAuditPage_Duji::DlgParaAuditPage_Duji()
    : DlgParaAuditPage_CheckItems(103, 1006, 1009, L"独基-",
                                  {{100, -1}, {101, 0}, {102, 1}, {103, 1}, {104, 1}, {106, 0}, {107, 0}, {108, 0},
                                   {109, 0}, {110, 0}, {111, 0}},
                                  {104, 111}) {}

DlgParaAuditPage_Diliang::DlgParaAuditPage_Diliang()
    : DlgParaAuditPage_CheckItems(108, 1013, 1014, L"地基梁-",
                                  {{200, -1}, {201, 0}, {202, 1}, {203, 1}, {204, 1}, {206, 0}, {207, 0}, {208, 0},
                                   {209, 0}, {210, 0}},
                                  {204, 210}) {}

// Rows 310 to 318 name parent 8, which is the position of code 309, as there is no row for 305. A
// row inserted before it would shift that position and all later references.
DlgParaAuditPage_Raft::DlgParaAuditPage_Raft()
    : DlgParaAuditPage_CheckItems(111, 1019, 1020, L"筏板-",
                                  {{300, -1}, {301, 0}, {302, 1}, {303, 1}, {304, 1}, {306, 0}, {307, 0}, {308, 0},
                                   {309, 0}, {310, 8}, {311, 8}, {312, 8}, {313, 8}, {314, 8}, {315, 8}, {316, 8},
                                   {317, 8}, {318, 8}, {320, 0}, {321, 0}, {322, 0}},
                                  {304, 318, 322}, Rule::Raft) {}

DlgParaAuditPage_Dais::DlgParaAuditPage_Dais()
    : DlgParaAuditPage_CheckItems(107, 1010, 1012, L"桩基承台-",
                                  {{400, -1}, {401, 0}, {402, 1}, {403, 1}, {404, 1}, {406, 0}, {407, 0}, {408, 0},
                                   {409, 0}, {410, 0}, {411, 0}, {412, 0}},
                                  {404, 412}) {}

DlgParaAuditPage_Pile::DlgParaAuditPage_Pile()
    : DlgParaAuditPage_CheckItems(112, 1021, 1022, L"桩-", {{500, -1}, {501, 0}, {502, 0}, {503, 0}, {504, 0}}, {504}) {}

DlgParaAuditPage_Tiaoji::DlgParaAuditPage_Tiaoji()
    : DlgParaAuditPage_CheckItems(110, 1017, 1018, L"砌体条基-",
                                  {{600, -1}, {601, 0}, {602, 1}, {603, 1}, {604, 1}, {606, 0}, {607, 0}, {608, 0}, {609, 0}},
                                  {604, 609}) {}

// The ancestors of 703, deep in the tree, are refreshed before those of 701, so the root is
// settled after its group.
DlgParaAuditPage_Pier::DlgParaAuditPage_Pier()
    : DlgParaAuditPage_CheckItems(113, 1023, 1024, L"柱墩-", {{700, -1}, {701, 0}, {702, 1}, {703, 1}}, {703, 701}) {}

DlgParaAuditPage_Laliang::DlgParaAuditPage_Laliang()
    : DlgParaAuditPage_CheckItems(109, 1015, 1016, L"拉梁-", {{800, -1}, {801, 0}, {802, 1}, {804, 0}, {805, 0}},
                                  {802, 805}) {}

// Here 906 and 907 hang under position 4, code 905. Listing 907 before 905 brings that group up to
// date before the root is refreshed from it.
DlgParaAuditPage_Fsb::DlgParaAuditPage_Fsb()
    : DlgParaAuditPage_CheckItems(114, 1025, 1026, L"防水板-",
                                  {{900, -1}, {901, 0}, {902, 1}, {904, 0}, {905, 0}, {906, 4}, {907, 4}}, {902, 907, 905},
                                  Rule::PrefixOnly) {}

// ---- design codes and clause classes ------------------------------------------------------

BEGIN_MESSAGE_MAP(DlgParaAuditPage_JcCode, CPropertyPage)
  ON_NOTIFY(TVN_SELCHANGED, 1003, &DlgParaAuditPage_JcCode::OnTreeSelChanged)
  ON_MESSAGE(CFolderTreeCtrl::kCheckChangedMessage, &DlgParaAuditPage_JcCode::OnCheckChanged)
END_MESSAGE_MAP()

DlgParaAuditPage_JcCode::DlgParaAuditPage_JcCode() : CPropertyPage(102) {}

void DlgParaAuditPage_JcCode::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, 1003, m_tree);
}

BOOL DlgParaAuditPage_JcCode::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  LoadControls();
  return TRUE;
}

void DlgParaAuditPage_JcCode::BuildCodeTree() {
  JcAuditContext* ctx = Context();
  m_tree.DeleteAllItems();
  m_tree.SetItemHeight(20);
  HTREEITEM root = m_tree.InsertItem(L"依据规范");
  // 0 lies outside the code numbers 1 to 16, which is how SaveCodes tells the root from a code and
  // skips it.
  m_tree.SetItemData(root, 0);
  HTREEITEM last = nullptr;
  for (int n = 1; n <= 16; ++n) {
    last = m_tree.InsertItem(Utf8ToWide(JcAuditSetting::GetCodeName(n)).c_str(), root);
    m_tree.SetItemData(last, static_cast<DWORD_PTR>(n));
    m_tree.SetCheck(last, ctx && ctx->Settings().IsCodeOn(n) ? TRUE : FALSE);
  }
  // All sixteen codes share the one root, so refreshing from the last of them is enough.
  m_tree.UpdateAncestorChecks(last);
  ExpandAllItems(m_tree, m_tree.GetFirstVisibleItem());
  SelectRootItem(m_tree);
}

void DlgParaAuditPage_JcCode::LoadControls() {
  BuildCodeTree();
  JcAuditContext* ctx = Context();
  // Switch 1 belongs to the box 强条 and switch 2 to 非强条; SaveControls uses the same pairing.
  CheckDlgButton(1004, ctx && ctx->Settings().GetSwitch(1) ? 1 : 0);
  CheckDlgButton(1005, ctx && ctx->Settings().GetSwitch(2) ? 1 : 0);
}

void DlgParaAuditPage_JcCode::SaveCodes(HTREEITEM item) {
  JcAuditContext* ctx = Context();
  // Uses ctx without a test, so it may be called only after SaveControls has found a context.
  for (; item; item = m_tree.GetNextSiblingItem(item)) {
    SaveCodes(m_tree.GetChildItem(item));
    const auto n = static_cast<int>(m_tree.GetItemData(item));
    // The switches are indexed by the code number itself, starting at 1, and the range test keeps
    // the index within 1 to 16.
    if (n >= 1 && n <= 16) ctx->Settings().CodeSwitches()[n] = m_tree.GetCheck(item) != FALSE;
  }
}

void DlgParaAuditPage_JcCode::SaveControls() {
  JcAuditContext* ctx = Context();
  if (!ctx) return;
  SaveCodes(m_tree.GetRootItem());
  ctx->Settings().SetSwitch(1, IsDlgButtonChecked(1004) != 0);
  ctx->Settings().SetSwitch(2, IsDlgButtonChecked(1005) != 0);
}

BOOL DlgParaAuditPage_JcCode::OnApply() {
  SaveControls();
  return CPropertyPage::OnApply();
}

void DlgParaAuditPage_JcCode::OnOK() {
  SaveControls();
  CPropertyPage::OnOK();
}

void DlgParaAuditPage_JcCode::OnTreeSelChanged(NMHDR*, LRESULT* pResult) {
  if (pResult) *pResult = 0;
}

LRESULT DlgParaAuditPage_JcCode::OnCheckChanged(WPARAM, LPARAM) {
  SetModified(TRUE);
  return 0;
}

// ---- general parameters -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(DlgParaAuditPage_JcParameter, CPropertyPage)
  ON_MESSAGE(CFolderTreeCtrl::kCheckChangedMessage, &DlgParaAuditPage_JcParameter::OnCheckChanged)
END_MESSAGE_MAP()

namespace {
// Limit edits: the limit index and its display format.
const struct {
  // Each row ties an edit control to a limit index, and both loading and saving run over this
  // table. The two settlement amounts in mm are shown without decimals and the others with four,
  // so 0.002 appears as 0.0020.
  int id;
  int limit;
  const wchar_t* format;
} kLimitEdits[] = {{1028, 1, L"%.0f"}, {1029, 2, L"%.4f"}, {1030, 3, L"%.4f"}, {1031, 4, L"%.4f"},
                   {1032, 5, L"%.0f"}, {1033, 6, L"%.4f"}, {1034, 7, L"%.4f"}, {1035, 8, L"%.4f"}};
}  // namespace

DlgParaAuditPage_JcParameter::DlgParaAuditPage_JcParameter() : CPropertyPage(101) {}

BOOL DlgParaAuditPage_JcParameter::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  LoadControls();
  return TRUE;
}

void DlgParaAuditPage_JcParameter::LoadControls() {
  JcAuditContext* ctx = Context();
  if (!ctx) return;
  JcAuditSetting& s = ctx->Settings();
  // The grade box and several edits are hidden in the template but must exist there, because they
  // are looked up by id and used directly here and in SaveControls.
  auto* grade = static_cast<CComboBox*>(GetDlgItem(1002));
  grade->ResetContent();
  for (const wchar_t* t : {L"甲级", L"乙级", L"丙级"}) grade->AddString(t);
  // The stored grade counts from 1 and the list from 0, so 1 selects 甲级 and 3 selects 丙级. The
  // drawing switch below needs no shift: 0 is 否 and 1 is 是.
  grade->SetCurSel(s.GetIntParam(1) - 1);
  auto* drawings = static_cast<CComboBox*>(GetDlgItem(1039));
  drawings->ResetContent();
  for (const wchar_t* t : {L"否", L"是"}) drawings->AddString(t);
  drawings->SetCurSel(s.GetIntParam(2));
  for (const auto& e : kLimitEdits) {
    wchar_t text[64];
    std::swprintf(text, 64, e.format, s.GetRealParam(e.limit));
    SetDlgItemText(e.id, text);
  }
}

void DlgParaAuditPage_JcParameter::SaveControls() {
  JcAuditContext* ctx = Context();
  if (!ctx) return;
  JcAuditSetting& s = ctx->Settings();
  // Reverses the shift made on loading. With nothing selected GetCurSel gives -1, so 0 is stored,
  // and loading 0 again selects nothing.
  s.SetIntParam(1, static_cast<CComboBox*>(GetDlgItem(1002))->GetCurSel() + 1);
  s.SetIntParam(2, static_cast<CComboBox*>(GetDlgItem(1039))->GetCurSel());
  for (const auto& e : kLimitEdits) {
    CString text;
    // The value is read back from the displayed text, so storing keeps only the decimals of the
    // format: 0.00256 is shown and stored as 0.0026.
    GetDlgItemText(e.id, text);
    // The leading number of the text, 0 when it has none; no range is checked.
    s.SetRealParam(e.limit, std::wcstod(text.GetString(), nullptr));
  }
}

BOOL DlgParaAuditPage_JcParameter::OnApply() {
  SaveControls();
  return CPropertyPage::OnApply();
}

void DlgParaAuditPage_JcParameter::OnOK() {
  SaveControls();
  CPropertyPage::OnOK();
}

LRESULT DlgParaAuditPage_JcParameter::OnCheckChanged(WPARAM, LPARAM) {
  SetModified(TRUE);
  return 0;
}

// ---- the sheet as the export shows it -----------------------------------------------------

void ShowAuditParameterSheet() {
  CAuditPropSheet sheet;
  RunAuditParameterSheet(sheet);
}

void RunAuditParameterSheet(CAuditPropSheet& sheet) {
  // Needs a context to edit and a sheet that has no pages yet; otherwise it returns without
  // showing anything.
  if (!Context() || sheet.GetPageCount() != 0) return;
  // This library's resources while the sheet is shown.
  HINSTANCE saved = AfxGetResourceHandle();
  // If no module of that name is loaded, the present resource handle stays in use.
  if (HMODULE own = GetModuleHandleW(L"qelJcAudit.dll")) AfxSetResourceHandle(own);
  RegisterAuditPageTemplates();
  // The pages are locals of this function and the sheet is given pointers to them, so they must
  // stay in scope until DoModal has returned.
  DlgParaAuditPage_JcParameter general;
  DlgParaAuditPage_JcCode codes;
  DlgParaAuditPage_Duji duji;
  DlgParaAuditPage_Diliang diliang;
  DlgParaAuditPage_Raft raft;
  DlgParaAuditPage_Dais dais;
  DlgParaAuditPage_Pile pile;
  DlgParaAuditPage_Tiaoji tiaoji;
  DlgParaAuditPage_Pier pier;
  DlgParaAuditPage_Laliang laliang;
  DlgParaAuditPage_Fsb fsb;
  CPropertyPage* pages[] = {&general, &codes, &duji, &diliang, &raft, &dais, &pile, &tiaoji, &pier, &laliang, &fsb};
  // The order of the array is the order of the tabs. The general page must remain first, because
  // the sheet's OnNotify treats index 0 as the page without tips.
  for (CPropertyPage* p : pages) sheet.AddPage(p);
  sheet.SetActivePage(0);
  // The sheet pointers are set before DoModal, since the check-item pages read theirs as soon as
  // they become active.
  general.m_pSheet = &sheet;
  codes.m_pSheet = &sheet;
  for (DlgParaAuditPage_CheckItems* p : {static_cast<DlgParaAuditPage_CheckItems*>(&duji),
                                         static_cast<DlgParaAuditPage_CheckItems*>(&diliang),
                                         static_cast<DlgParaAuditPage_CheckItems*>(&raft),
                                         static_cast<DlgParaAuditPage_CheckItems*>(&dais),
                                         static_cast<DlgParaAuditPage_CheckItems*>(&pile),
                                         static_cast<DlgParaAuditPage_CheckItems*>(&tiaoji),
                                         static_cast<DlgParaAuditPage_CheckItems*>(&pier),
                                         static_cast<DlgParaAuditPage_CheckItems*>(&laliang),
                                         static_cast<DlgParaAuditPage_CheckItems*>(&fsb)})
    p->m_pSheet = &sheet;
  sheet.SetTitle(L"工程校审参数设置");
  sheet.DoModal();  // storing happens in the pages' Apply and OK handling
  // Puts back the handle that was in force on entry, so the caller's own resource lookups go on as
  // before.
  AfxSetResourceHandle(saved);
}
