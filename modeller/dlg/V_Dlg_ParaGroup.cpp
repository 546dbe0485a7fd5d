/*
 * Runs the parameter dialog: a tree of pages on the left of the logic, one child dialog per page,
 * and the exchange of all pages with a file. OnInitDialog collects the pages from the type table,
 * lists them in the tree and shows the first; a timer creates the remaining windows. OK validates
 * the pages in one order and collects them into the dialog, while export and import visit them in
 * another. An imported model is held until OK, when the analysis library receives it. PageInUse
 * decides throughout which pages take part.
 */
#include "dlg/V_Dlg_ParaGroup.h"
#include "ui/OtherLanguage.h"

#include "model/JCParaModel.h"
#include "classlib/CArchive.h"
#include "hostapi/VezaHost.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "data/CalcParameterEdit.h"
#include "dlg/LoadPageControls.h"
#include "entities/PluginGlobals.h"
#include "ui/CommonDialogs.h"
#include "ui/DialogDriver.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"
#include "dlgbase/V_Dlg_Base.h"

#include <algorithm>

namespace {

constexpr wchar_t kFilter[] = L"基础设计参数(*.jcpar)|*.jcpar|";
// Windows does not honour OFN_NOCHANGEDIR in its open dialog, so the import depends on
// CurrentFolderKept to get the folder back.
constexpr DWORD kFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;

// The process's current folder, given back when the exchange ends.
class CurrentFolderKept {
 public:
  CurrentFolderKept() { m_ok = GetCurrentDirectoryW(MAX_PATH, m_saved) != 0; }
  // Being a destructor, this runs on each early return of the export and import as well.
  ~CurrentFolderKept() {
    if (m_ok) SetCurrentDirectoryW(m_saved);
  }

 private:
  wchar_t m_saved[MAX_PATH] = {};
  bool m_ok = false;
};

bool ChooseFile(BOOL open, const CString& modelName, const CString& folder, const wchar_t* title, CString& path) {
  CString name;
  name.Format(L"%s.jcpar", modelName.GetString());
  CFileDialog dlg(open, L"jcpar", name, kFlags, kFilter);
  dlg.m_ofn.lpstrTitle = title;
  // The dialog structure stores only the pointers, so folder and title must outlive DoModal. An
  // empty folder is passed as null, which leaves the choice of the starting folder to the system.
  dlg.m_ofn.lpstrInitialDir = folder.IsEmpty() ? nullptr : folder.GetString();
  if (dlg.DoModal() != IDOK) return false;
  path = dlg.GetPathName();
  return !path.IsEmpty();
}

// A page's tree title (a string id of PluginString) in the interface's language; the caption's
// format 3027 too.
CString EnglishPageTitle(UINT id);

// Both texts are noted on each call, whichever of them is returned. A title may be a path with '>'
// between its levels, which AddPage splits.
CString PageTitle(UINT id) {
  const CString zh = PluginString(id), en = EnglishPageTitle(id);
  ui::NoteTextPair(std::wstring(zh.GetString()), std::wstring(en.GetString()));
  return QGetLanguageCode() == 1 ? en : zh;
}

CString EnglishPageTitle(UINT id) {
  switch (id) {
    case 3025: return L"Bearing capacity parameters";
    case 3026: return L"Isolated footing placement parameters";
    case 3027: return L"Parameter setting - %s";
    // The one format among the titles: OnTvnSelchangedTree passes it exactly one string, so the
    // single %s has to stay.
    case 3028: return L"Pile cap placement parameters";
    case 3029: return L"Strip footing placement parameters";
    case 3031: return L"Settlement parameters";
    case 3032: return L"Raft and elastic foundation beam parameters (footings, caps and waterproof slabs by finite elements too)";
    case 3043: return L"Materials";
    case 3077: return L"General parameters";
    case 3125: return L"Buoyancy, civil defence, load combinations";
    case 3138: return L"Code edition options";
    // A title without an English text keeps the string of the plug-in's table.
    default: return PluginString(id);
  }
}

// Which commands show the placement pages, for the tree's places.
std::wstring PlacementPagesNote() {
  return QGetLanguageCode() == 1
             ? L"shown by \"dravo_setpara\", \"dravo_dj_autodlg\", \"dravo_tj_autodlg\" and \"dravo_dais_auto_dlg\", "
               L"left out by \"dravo_setparaex\" and \"BaseCalOption\""
             : L"“dravo_setpara”“dravo_dj_autodlg”“dravo_tj_autodlg”“dravo_dais_auto_dlg”显示此页，"
               L"“dravo_setparaex”“BaseCalOption”不显示";
}

}  // namespace

void RegisterParaGroupTemplate() {
  // Once registered, the template is left alone, so the language in force at the first call
  // decides its texts and whether it has the import and export buttons.
  if (ui::FindDialogTemplate(V_Dlg_ParaGroup::kTemplate) != nullptr) return;
  // The English template has no import and export buttons.
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = V_Dlg_ParaGroup::kTemplate;
  t.caption = en ? L"Parameter setting" : L"参数设置";
  t.cx = 539;
  t.cy = 400;
  t.items = {{V_Dlg_ParaGroup::kTree, ui::CtlKind::TreeCtrl, L"", 0},
             {V_Dlg_ParaGroup::kGroup, ui::CtlKind::Static, L"", 0},
             {V_Dlg_ParaGroup::kFrame, ui::CtlKind::Static, L"", 0}};
  if (!en) {
    t.items.push_back({V_Dlg_ParaGroup::kImport, ui::CtlKind::Button, L"导入", 0});
    t.items.push_back({V_Dlg_ParaGroup::kExport, ui::CtlKind::Button, L"导出", 0});
  }
  t.items.push_back({V_Dlg_ParaGroup::kAdvanced, ui::CtlKind::Button, en ? L" Advanced options" : L"高级参数", 0});
  t.items.push_back({IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON});
  t.items.push_back({IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0});
  ui::RegisterDialogTemplate(t);
  ui::NoteControl(V_Dlg_ParaGroup::kTemplate, V_Dlg_ParaGroup::kTree,
                  en ? L"the pages, answered by name or by place #N as listed here, the same places under every "
                       L"command; a page the command leaves out is refused with the commands that show it"
                     : L"参数页，按名称或按此处所列位置#N回答，各命令下位置相同；命令不显示的页被拒绝，并说明哪些命令显示它");
}

V_Dlg_ParaGroup::V_Dlg_ParaGroup()
    : CDialog(kTemplate, nullptr), m_strModelName(GetModelName()), m_strWorkFolder(GetProjectWorkPath()) {
  RegisterParaGroupTemplate();
  // Copies of a new project until the caller fills them.
  InitMemberMaterialTableOfEdition(m_materials, QGetBuildingCodeType());
  InitSteelStrengthTable(m_steel);
}

V_Dlg_ParaGroup::~V_Dlg_ParaGroup() = default;

// Dereferences the control without a check, so the dialog's window must exist. FindPageItem tests
// for that before it calls this.
CTreeCtrl& V_Dlg_ParaGroup::Tree() const { return *static_cast<CTreeCtrl*>(GetDlgItem(kTree)); }

HTREEITEM V_Dlg_ParaGroup::AddPage(CDialog* page, UINT titleId) {
  CTreeCtrl& tree = Tree();
  const CString title = PageTitle(titleId);
  HTREEITEM parent = TVI_ROOT;
  int start = 0;
  // For a title "A>B>C" the loop finds or creates A and then B beneath it, and start ends at "C",
  // the page's own entry. A title without '>' skips the loop and becomes a top-level entry.
  for (int sep = title.Find(L'>'); sep >= 0; start = sep + 1, sep = title.Find(L'>', start)) {
    const CString part = title.Mid(start, sep - start);
    HTREEITEM found = nullptr;
    // An existing group of the same name, ignoring case, is used again, so pages with a common
    // first part end up under one entry.
    for (HTREEITEM c = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent); c != nullptr;
         c = tree.GetNextSiblingItem(c))
      if (tree.GetItemText(c).CompareNoCase(part) == 0) {
        found = c;
        break;
      }
    if (found == nullptr) {
      found = tree.InsertItem(part, parent, TVI_LAST);
      if (found == nullptr) return nullptr;
      if (parent == TVI_ROOT) tree.SetItemState(found, TVIS_BOLD, TVIS_BOLD);
    }
    parent = found;
  }
  const HTREEITEM item = tree.InsertItem(title.Mid(start), parent, TVI_LAST);
  if (item == nullptr) return nullptr;
  tree.EnsureVisible(item);
  if (parent == TVI_ROOT) tree.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
  tree.SetItemData(item, titleId);
  // Only the page's own entry is mapped, not the groups above it; ShowPage therefore ignores a
  // group.
  m_itemPages[item] = page;
  return item;
}

void V_Dlg_ParaGroup::PlaceOnPageArea(CWnd& page) {
  CWnd* frame = GetDlgItem(kFrame);
  if (frame == nullptr || page.m_hWnd == nullptr) return;
  CRect area;
  // The frame's client area starts at 0,0 in its own coordinates. Going through screen coordinates
  // turns it into the dialog's, which a child page is placed in; without that the page would land
  // in the dialog's top left corner.
  frame->GetClientRect(&area);
  frame->ClientToScreen(&area);
  ScreenToClient(&area);
  page.MoveWindow(&area, FALSE);
}

bool V_Dlg_ParaGroup::PageInUse(const ParaPageType& type) {
  // The code edition plays no part here. A page for foreign editions is thus in use, and is
  // created and validated, even where OnInitDialog gives it no entry in the tree.
  return type.shown != ParaPageType::kAutoPages || g_bParaGroupAutoPages == 1;
}

void V_Dlg_ParaGroup::CreatePage(const PageSlot& slot) {
  // Makes repeated calls harmless, as the tree, the timer, OK and the file exchange may all ask
  // for the same page.
  if (slot.page->m_hWnd != nullptr) return;
  // A page is part of this dialog: created without taking a modeless window's answer.
  slot.page->CDialog::Create(slot.type->templateId, this);
  PlaceOnPageArea(*slot.page);
  // A new page stays hidden until ShowPage picks it; otherwise pages made by the timer would cover
  // the one being edited.
  slot.page->ShowWindow(SW_HIDE);
}

V_ChildDlg_Base* V_Dlg_ParaGroup::Page(UINT templateId) const {
  for (const PageSlot& s : m_pages)
    if (s.type->templateId == templateId) return s.page;
  return nullptr;
}

std::vector<const V_Dlg_ParaGroup::PageSlot*> V_Dlg_ParaGroup::SlotsInOrder(bool byOk) const {
  std::vector<const PageSlot*> slots;
  for (const PageSlot& s : m_pages) slots.push_back(&s);
  // Pages of equal rank keep the order of the type table. The returned pointers lead into m_pages
  // and hold only while that vector is unchanged.
  std::stable_sort(slots.begin(), slots.end(), [byOk](const PageSlot* a, const PageSlot* b) {
    return byOk ? a->type->okRank < b->type->okRank : a->type->exchangeRank < b->type->exchangeRank;
  });
  return slots;
}

BOOL V_Dlg_ParaGroup::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pages.clear();
  m_ownedPages.clear();
  m_itemPages.clear();
  // Each slot keeps the address of its table entry, so the table must outlive the dialog. Entries
  // without an attach function, or whose function returns null, get no slot.
  for (const ParaPageType& type : ParaPageTypes())
    if (type.attach != nullptr)
      if (V_ChildDlg_Base* page = type.attach(*this)) m_pages.push_back({&type, page});
  const int code = QGetBuildingCodeType();
  // #N answers a page by its place among all the pages of the edition, whichever the command
  // shows; a placement page the command leaves out is refused with the commands that show it.
  std::vector<ui::TreePlace> places;
  for (const PageSlot& s : m_pages) {
    if (s.type->shown == ParaPageType::kForeignEditions && code != 1 && code != 2) continue;
    ui::TreePlace place;
    const CString title = PageTitle(s.type->titleId);
    place.text = title.Mid(title.ReverseFind(L'>') + 1).GetString();
    // A page not in use still gets a place, but one without a tree item, so the numbers of the
    // pages after it do not shift.
    if (PageInUse(*s.type)) place.item = AddPage(s.page, s.type->titleId);
    if (s.type->shown == ParaPageType::kAutoPages) place.note = PlacementPagesNote();
    places.push_back(std::move(place));
  }
  ui::SetTreePlaces(&Tree(), std::move(places));
  if (CWnd* advanced = GetDlgItem(kAdvanced)) advanced->ShowWindow(g_bParaGroupAutoPages == 0 ? SW_SHOW : SW_HIDE);
  HTREEITEM first = FindPageItem(m_nFirstPage);
  // An unknown or unused first page falls back to the first visible entry of the tree, which may
  // be a group.
  if (first == nullptr) first = FindPageItem(0);
  if (first != nullptr) {
    ShowPage(first);
    Tree().SelectItem(first);
    // Called directly, so the caption and page are set without depending on a notification from
    // SelectItem. It also goes down from a group to its first page, which ShowPage alone does not
    // do.
    OnTvnSelchangedTree(first);
    Tree().SetFocus();
  }
  // The other pages follow from the timer, whether or not the user looks at them: OK checks
  // them all.
  SetTimer(kPageTimer, 100);
  // FALSE tells Windows that the focus has been set here; TRUE would move it to the first control.
  return FALSE;
}

// Creates all the missing pages in one call and returns 1 if there were any, else 0. The timer
// uses the result to know when to stop.
int V_Dlg_ParaGroup::CreateMissingPages() {
  int created = 0;
  for (const PageSlot& s : m_pages)
    if (PageInUse(*s.type) && s.page->m_hWnd == nullptr) {
      CreatePage(s);
      created = 1;
    }
  return created;
}

HTREEITEM V_Dlg_ParaGroup::FindPageItem(UINT templateId) const {
  if (m_hWnd == nullptr || GetDlgItem(kTree) == nullptr) return nullptr;
  // Template 0 means "whatever comes first", not a page.
  if (templateId == 0) return Tree().GetFirstVisibleItem();
  const PageSlot* slot = nullptr;
  for (const PageSlot& s : m_pages)
    if (s.type->templateId == templateId && PageInUse(*s.type)) slot = &s;
  // Null also results when the page has a slot but no tree entry; callers must allow for that.
  if (slot == nullptr) return nullptr;
  for (const auto& [item, p] : m_itemPages)
    if (p == slot->page) return item;
  return nullptr;
}

void V_Dlg_ParaGroup::ShowPage(HTREEITEM item) {
  const auto found = m_itemPages.find(item);
  // Returning before anything is hidden leaves the current page on view when the entry has no
  // page.
  if (found == m_itemPages.end()) return;
  // The window is created on demand, so a page can be opened before the timer has reached it.
  for (const PageSlot& s : m_pages)
    if (s.page == found->second) CreatePage(s);
  for (const auto& [other, page] : m_itemPages)
    if (page->m_hWnd != nullptr && page != found->second) page->ShowWindow(SW_HIDE);
  if (found->second->m_hWnd != nullptr) found->second->ShowWindow(SW_SHOW);
}

void V_Dlg_ParaGroup::OnTvnSelchangedTree(HTREEITEM item) {
  if (item == nullptr) return;
  CTreeCtrl& tree = Tree();
  while (tree.ItemHasChildren(item)) item = tree.GetChildItem(item);
  // Built from the selected entry upwards, each parent put in front: B under A gives "A > B", used
  // for both the group text and the window caption.
  CString path = tree.GetItemText(item);
  for (HTREEITEM up = tree.GetParentItem(item); up != nullptr; up = tree.GetParentItem(up))
    path = tree.GetItemText(up) + L" > " + path;
  CString caption;
  caption.Format(PageTitle(3027).GetString(), path.GetString());
  SetWindowText(caption);
  SetDlgItemText(kGroup, path);
  ShowPage(item);
}

CWnd* V_Dlg_ParaGroup::ShownPage() const {
  // Looks at the page's own visible style. IsWindowVisible would also require the dialog itself to
  // be visible.
  for (const auto& [item, page] : m_itemPages)
    if (page->m_hWnd != nullptr && (page->GetStyle() & WS_VISIBLE) != 0) return page;
  return nullptr;
}

BOOL V_Dlg_ParaGroup::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr != nullptr && hdr->idFrom == kTree && hdr->code == TVN_SELCHANGED) {
    OnTvnSelchangedTree(reinterpret_cast<const NMTREEVIEW*>(lParam)->itemNew);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, pResult);
}

BOOL V_Dlg_ParaGroup::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kExport) {
    OnExportPara();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kImport) {
    OnImportPara();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAdvanced) {
    OnBaseCalOptionEx();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void V_Dlg_ParaGroup::OnOK() { OnBnClickedOk(); }

void V_Dlg_ParaGroup::OnBnClickedOk() {
  // An OK before the timer came still checks every page.
  CreateMissingPages();
  // A page that refuses its values is shown (when the tree lists it) and the dialog stays open.
  for (const PageSlot* s : SlotsInOrder(true)) {
    // ValidateAndCollect reads the page's controls, so a page without a window is passed over.
    if (!PageInUse(*s->type) || s->page->m_hWnd == nullptr) continue;
    if (!s->page->ValidateAndCollect()) {
      if (const HTREEITEM item = FindPageItem(s->type->templateId)) {
        Tree().SelectItem(item);
        OnTvnSelchangedTree(item);
      }
      // Pages earlier in the order have already been collected into the dialog by now. The next OK
      // goes through all of them again, so their values are simply overwritten.
      return;
    }
    if (s->type->collect != nullptr) s->type->collect(*s->page, *this);
  }
  // The analysis side takes the imported advanced parameters only now (it stores them at once).
  if (m_pImported != nullptr) {
    // Waiting until every page has been accepted means that a cancelled dialog passes nothing on
    // from the imported file.
    CallAnalysisParaExport("ImportAdvPara", m_pImported.get());
    m_pImported.reset();
  }
  // Must be the base class's version: this class's OnOK calls this method and would recurse
  // without end.
  CDialog::OnOK();
}

BOOL V_Dlg_ParaGroup::PreTranslateMessage(MSG* pMsg) {
  // Swallows Enter so that finishing an entry in a field does not press the default OK button and
  // close the dialog.
  if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

LRESULT V_Dlg_ParaGroup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kPageTimer) {
    // The tick that creates the remaining pages gets 1 and leaves the timer running; the following
    // one finds nothing to create and stops it.
    if (CreateMissingPages() == 0) KillTimer(kPageTimer);
    return 0;
  }
  // Esc handed on by a page that forwards it.
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
    OnCancel();
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void V_Dlg_ParaGroup::OnBaseCalOptionEx() { w3nInterfaceMgr::RunCmdFromName(L"zorozari_BaseCalOptionEx"); }

// Returns 0 when the library or the function is not found, which a caller cannot tell from a
// function that itself returned 0. The library is released again after each call, so it is given
// the model for the duration of the call only.
int CallAnalysisParaExport(const char* name, JCParaModel* model) {
  HMODULE lib = LoadLibraryW(L"qelZoroZari.dll");
  if (lib == nullptr) return 0;
  int result = 0;
  if (FARPROC p = GetProcAddress(lib, name)) result = ProcAs<int (*)(JCParaModel*)>(p)(model);
  FreeLibrary(lib);
  return result;
}

void V_Dlg_ParaGroup::OnExportPara() {
  const CurrentFolderKept folder;
  CString path;
  if (!ChooseFile(FALSE, m_strModelName, m_strWorkFolder, L"导出基础设计参数", path)) return;
  // Only pages with a window can export their controls, so those the user has not opened are
  // created first.
  CreateMissingPages();
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return;
  JCParaModel model;
  // Placement pages opened from the analysis side write the records as the dialog received them.
  for (const PageSlot* s : SlotsInOrder(false)) {
    if (!PageInUse(*s->type))
      s->page->ExportStoredPara(model);
    else if (s->page->m_hWnd != nullptr)
      s->page->ExportPara(model);
  }
  // Has to come after the pages and before the model is serialized, so that what the library adds
  // reaches the file.
  CallAnalysisParaExport("ExportAdvPara", &model);
  try {
    CArchive ar(&file, CArchive::store, 4096);
    model.Serialize(ar);
    // Closing the archive writes out the rest of its 4096-byte buffer and therefore has to happen
    // before the file is closed.
    ar.Close();
  } catch (CException* e) {
    e->Delete();
    AfxMessageBox(Say(L"参数文件写入失败", L"The parameter file could not be written"));
  }
  file.Close();
}

void V_Dlg_ParaGroup::OnImportPara() {
  const CurrentFolderKept folder;
  CString path;
  if (!ChooseFile(TRUE, m_strModelName, m_strWorkFolder, L"导入基础设计参数", path)) return;
  // ImportPara is called only for pages with a window; one not yet created would miss the imported
  // values.
  CreateMissingPages();
  if (_waccess(path, 0) == -1) return;
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return;
  JCParaModel model;
  try {
    // Read whole before any page takes a value.
    CArchive ar(&file, CArchive::load, 4096);
    model.Serialize(ar);
  } catch (CException* e) {
    // A short or damaged file: nothing is taken over.
    e->Delete();
    AfxMessageBox(Say(L"参数文件不完整，未导入", L"The parameter file is incomplete: not imported"));
    return;
  }
  for (const PageSlot* s : SlotsInOrder(false))
    if (PageInUse(*s->type) && s->page->m_hWnd != nullptr) s->page->ImportPara(model);
  // Moved only after the pages have read from it, as the local model is not to be used afterwards.
  // A second import before OK replaces the first.
  m_pImported = std::make_unique<JCParaModel>(std::move(model));
}
