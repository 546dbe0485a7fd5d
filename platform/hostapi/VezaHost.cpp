#include "hostapi/VezaHost.h"
#include "ui/DialogDriver.h"
#include "ui/OtherLanguage.h"

#include "graphics/GraphicFunc.h"
#include "hostapi/HostInternal.h"
#include "ui/CWinApp.h"
#include "ui/QControlBar.h"
#include "winapi/Headless.h"

#include <algorithm>
#include <atomic>
#include <cwctype>
#include <map>

namespace {

std::atomic<int> g_language{0};
std::atomic<int> g_buildingCode{0};

struct Host {
  vezahost::HostState state;
  std::vector<std::wstring> log;
  std::wstring version = L"1.0";
  std::vector<std::wstring> shownAgain;  // elements shown after being hidden
  std::map<std::wstring, std::pair<std::wstring, std::wstring>> labelSave;
  std::map<std::wstring, std::wstring> overloads;
  std::map<std::wstring, std::wstring> openFilters;
  bool whiteListActive = false;
  std::vector<std::wstring> whiteNames;
  std::vector<std::pair<QCommandLifeCleaner, void*>> cleaners;
  std::vector<QCommandLifeCleaner0> cleaners0;
  std::vector<int> cleanerKinds;  // registration order: 0 from cleaners, 1 from cleaners0
  std::wstring commandInAir;
  bool trace = false;
  CWnd* mainFrame = nullptr;
  CWnd* activeView = nullptr;
  std::function<void(const std::wstring&)> labelSwitcher;
  bool switchingLabel = false;
};

Host& H() {
  static auto* host = new Host;  // never destroyed: windows may outlive static destruction
  return *host;
}

std::wstring Text(LPCWSTR s) { return s ? std::wstring(s) : std::wstring(L"(null)"); }

void SetFlag(std::vector<std::wstring>& list, const std::wstring& id, bool present) {
  auto it = std::find(list.begin(), list.end(), id);
  if (present && it == list.end()) list.push_back(id);
  if (!present && it != list.end()) list.erase(it);
}

void EnsureWindows() {
  Host& h = H();
  if (h.mainFrame) return;
  h.mainFrame = new CWnd;
  h.mainFrame->Create(L"VezaMainFrame", L"veza", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, CRect(0, 0, 1920, 1080),
                      nullptr, 0);
  ui::SetMainWindow(h.mainFrame);
  h.activeView = new CWnd;
  h.activeView->Create(L"VezaView", L"", WS_CHILD | WS_VISIBLE, CRect(0, 100, 1600, 1000), h.mainFrame, 0xE900);
}

// The frame exists from load on, so that AfxGetMainWnd answers before any host call.
const bool g_framed = (EnsureWindows(), true);

}  // namespace

namespace vezahost::detail {
void Record(const std::wstring& line) {
  Host& h = H();
  std::wstring full = L"[host] " + line;
  h.log.push_back(full);
  if (h.trace) headless::Log(full);
}
HostState& MutableState() { return H().state; }
}  // namespace vezahost::detail

// ---- settings ------------------------------------------------------------------------------

int QGetLanguageCode() { return g_language.load(); }
int QGetBuildingCodeType() { return g_buildingCode.load(); }

BOOL QGetVEZAInfo(CString& text, int kind) {
  text = H().version.c_str();
  return TRUE;
}

void VezaSetLanguageCode(int code) {
  g_language = code;
  ui::SetDriverEnglish(code == 1);
  // The other language while the dialogs' templates of that language are made for an answer.
  ui::SetOtherLanguageSwitch([code](bool other) { g_language = other ? (code == 1 ? 0 : 1) : code; });
}
void VezaSetBuildingCodeType(int code) { g_buildingCode = code; }
void VezaSetVersionText(const wchar_t* text) { H().version = text ? text : L""; }

// ---- ribbon, toolbars, title ---------------------------------------------------------------

void QShowElement(LPCWSTR elementId, int show) {
  std::wstring id = Text(elementId);
  SetFlag(H().state.hiddenElements, id, show == 0);
  vezahost::detail::Record(L"QShowElement " + id + L" " + std::to_wstring(show));
}

void QEnableElement(LPCWSTR elementId, int enable) {
  std::wstring id = Text(elementId);
  SetFlag(H().state.disabledElements, id, enable == 0);
  vezahost::detail::Record(L"QEnableElement " + id + L" " + std::to_wstring(enable));
}

void QUpdateToolWnd() {
  ++H().state.toolWndUpdates;
  vezahost::detail::Record(L"QUpdateToolWnd");
}

void QUpdateRapidBar() {
  ++H().state.rapidBarUpdates;
  vezahost::detail::Record(L"QUpdateRapidBar");
}

void QUpdateUiElement() {
  ++H().state.uiElementUpdates;
  vezahost::detail::Record(L"QUpdateUiElement");
}

void QResetToolWnd() {
  H().state.toolbars.clear();
  vezahost::detail::Record(L"QResetToolWnd");
}

void QAddToolbar(LPCWSTR toolbarId) {
  std::wstring id = Text(toolbarId);
  SetFlag(H().state.toolbars, id, true);
  vezahost::detail::Record(L"QAddToolbar " + id);
}

void QShowFixPanel(int show) {
  H().state.fixPanelShown = show;
  vezahost::detail::Record(L"QShowFixPanel " + std::to_wstring(show));
}

void QShowPropertyWnd(int show) {
  H().state.propertyWndShown = show;
  vezahost::detail::Record(L"QShowPropertyWnd " + std::to_wstring(show));
}

void QRegRibbonLabelSave(LPCWSTR label, LPCWSTR saveCommand, LPCWSTR saveAsCommand) {
  H().labelSave[Text(label)] = {Text(saveCommand), Text(saveAsCommand)};
  vezahost::detail::Record(L"QRegRibbonLabelSave " + Text(label) + L" " + Text(saveCommand) + L" " + Text(saveAsCommand));
}

void QAddRibbonCommandOverload(LPCWSTR hostCommand, LPCWSTR pluginCommand) {
  H().overloads[Text(hostCommand)] = Text(pluginCommand);
  vezahost::detail::Record(L"QAddRibbonCommandOverload " + Text(hostCommand) + L" " + Text(pluginCommand));
}

void QSetOpenFilter(LPCWSTR label, LPCWSTR filter) {
  H().openFilters[Text(label)] = Text(filter);
  vezahost::detail::Record(L"QSetOpenFilter " + Text(label) + L" " + Text(filter));
}

void QRegOpenFile(LPCWSTR path, LPCWSTR label) { vezahost::detail::Record(L"QRegOpenFile " + Text(path) + L" " + Text(label)); }

CString QGetCurrentRibbonLabel() { return CString(H().state.currentLabel.c_str()); }

void QSetCurrentRibbonLabel(LPCWSTR label, int notify) {
  vezahost::detail::Record(L"QSetCurrentRibbonLabel " + Text(label) + L" " + std::to_wstring(notify));
  if (notify != 0 && H().labelSwitcher && !H().switchingLabel && H().state.currentLabel != Text(label)) {
    H().switchingLabel = true;
    H().labelSwitcher(Text(label));
    H().switchingLabel = false;
    return;
  }
  H().state.currentLabel = Text(label);
}

void QSetTitleString(LPCWSTR title, int part) {
  H().state.title = Text(title);
  vezahost::detail::Record(L"QSetTitleString " + Text(title) + L" " + std::to_wstring(part));
}

void QCreateWhiteNameList(int capacity) {
  H().whiteListActive = true;
  H().whiteNames.clear();
  vezahost::detail::Record(L"QCreateWhiteNameList " + std::to_wstring(capacity));
}

void QAddWhiteName(LPCWSTR commandName) {
  H().whiteNames.push_back(Text(commandName));
  vezahost::detail::Record(L"QAddWhiteName " + Text(commandName));
}

void QAddPackageFile(void*, LPCWSTR path) { vezahost::detail::Record(L"QAddPackageFile " + Text(path)); }

// ---- windows and docked bars ---------------------------------------------------------------

CWnd* QGetMainCWnd() {
  EnsureWindows();
  return H().mainFrame;
}

HWND QGetMainhWnd() { return QGetMainCWnd()->m_hWnd; }

HWND QGetActiveViewhWnd() {
  EnsureWindows();
  return H().activeView->m_hWnd;
}

RECT QGetActiveViewRect() {
  EnsureWindows();
  RECT r;
  H().activeView->GetWindowRect(&r);
  return r;
}

COLORREF QGetDockPanelBkColor() { return RGB(240, 240, 240); }

COLORREF QGetRealColor(double value) {
  const huxColor c = GraphicFunc::ColorByRatio(value);
  return RGB(c.Red(), c.Green(), c.Blue());
}

void QShowControlBar(QControlBar* bar, BOOL show, BOOL) {
  if (bar && bar->m_hWnd) bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
  vezahost::detail::Record(L"QShowControlBar " + std::to_wstring(show));
}

BOOL QIsVisible(QControlBar* bar) { return bar && bar->m_hWnd && bar->IsWindowVisible() ? TRUE : FALSE; }

BOOL QCloseWindow(QControlBar* bar) {
  vezahost::detail::Record(L"QCloseWindow");
  return bar ? bar->CloseBar() : FALSE;
}

BOOL QAdjustFloatWnd(QControlBar* bar, int mode) {
  if (!bar || !bar->m_hWnd) return FALSE;
  bar->m_nAdjustMode = mode;
  vezahost::detail::Record(L"QAdjustFloatWnd " + std::to_wstring(mode));
  return TRUE;
}

BOOL QFloatingUnmanagedWnd(QControlBar* bar, int mode) {
  if (!bar || !bar->m_hWnd) return FALSE;
  bar->m_nFloatingMode = mode;
  vezahost::detail::Record(L"QFloatingUnmanagedWnd " + std::to_wstring(mode));
  return TRUE;
}

void QEnsureFloatingVisual() { vezahost::detail::Record(L"QEnsureFloatingVisual"); }

// ---- command life, monitor section, main-window lock --------------------------------------

void QRegisterCommandLifeCleaner(QCommandLifeCleaner fn, void* data) {
  if (!fn) return;
  H().cleaners.push_back({fn, data});
  H().cleanerKinds.push_back(0);
  vezahost::detail::Record(L"QRegisterCommandLifeCleaner");
}

const wchar_t* QGetCommandInAir() { return H().commandInAir.c_str(); }

void QRegisterCommandLifeCleaner(QCommandLifeCleaner0 fn) {
  if (!fn) return;
  H().cleaners0.push_back(fn);
  H().cleanerKinds.push_back(1);
  vezahost::detail::Record(L"QRegisterCommandLifeCleaner");
}

namespace {
struct MonitorContext {
  LPVOID data;
  bool left = false;
};

// Locks the main window for the life of a monitored run; unlocks on every exit.
struct LockGuard {
  LockGuard() { QLockMainWindow(); }
  ~LockGuard() { QUnlockMainWindow(); }
};
}  // namespace

UINT QEnterMonitorSection(QMonitorWorker worker, LPVOID data) {
  if (!worker) return 0;
  MonitorContext context{data};
  vezahost::HostState& st = H().state;
  bool outer = st.inMonitorSection;
  st.inMonitorSection = true;
  vezahost::detail::Record(L"QEnterMonitorSection");
  UINT result = 0;
  {
    LockGuard lock;
    try {
      result = worker(&context);
    } catch (...) {
      st.inMonitorSection = outer;
      vezahost::detail::Record(L"QLeaveMonitorSection (worker failed)");
      throw;
    }
  }
  st.inMonitorSection = outer;
  if (!context.left) vezahost::detail::Record(L"QLeaveMonitorSection");
  return result;
}

LPVOID QGetMonitorData(LPVOID context) { return context ? static_cast<MonitorContext*>(context)->data : nullptr; }

void QLeaveMonitorSection(LPVOID context) {
  if (context) static_cast<MonitorContext*>(context)->left = true;
  vezahost::detail::Record(L"QLeaveMonitorSection");
}

void QLockMainWindow() {
  ++H().state.mainWindowLocks;
  if (CWnd* frame = QGetMainCWnd()) frame->EnableWindow(FALSE);
  vezahost::detail::Record(L"QLockMainWindow");
}

void QUnlockMainWindow() {
  vezahost::HostState& st = H().state;
  if (st.mainWindowLocks > 0) --st.mainWindowLocks;
  if (st.mainWindowLocks == 0) QGetMainCWnd()->EnableWindow(TRUE);
  vezahost::detail::Record(L"QUnlockMainWindow");
}

// ---- status-bar progress -------------------------------------------------------------------

void QProgressBarStart(LPCWSTR caption) { vezahost::detail::Record(L"QProgressBarStart " + Text(caption)); }
void QProgressBarSetRange(int lower, int upper) {
  vezahost::detail::Record(L"QProgressBarSetRange " + std::to_wstring(lower) + L" " + std::to_wstring(upper));
}
void QProgressBarOffsetPos(int) {}
void QProgressBarEnd() { vezahost::detail::Record(L"QProgressBarEnd"); }

// ---- queries -------------------------------------------------------------------------------

namespace vezahost {

const HostState& State() { return H().state; }
const std::vector<std::wstring>& CallLog() { return H().log; }

bool IsElementShown(const std::wstring& id) {
  const auto& hidden = H().state.hiddenElements;
  return std::find(hidden.begin(), hidden.end(), id) == hidden.end();
}

bool IsElementEnabled(const std::wstring& id) {
  const auto& disabled = H().state.disabledElements;
  return std::find(disabled.begin(), disabled.end(), id) == disabled.end();
}

std::wstring RibbonSaveCommand(const std::wstring& label, bool saveAs) {
  auto it = H().labelSave.find(label);
  if (it == H().labelSave.end()) return L"";
  return saveAs ? it->second.second : it->second.first;
}

std::wstring RibbonCommandOverload(const std::wstring& hostCommand) {
  auto it = H().overloads.find(hostCommand);
  return it == H().overloads.end() ? L"" : it->second;
}

bool IsWhiteName(const std::wstring& commandName) {
  Host& h = H();
  if (!h.whiteListActive) return true;
  return std::any_of(h.whiteNames.begin(), h.whiteNames.end(), [&](const std::wstring& n) {
    return n.size() == commandName.size() &&
           std::equal(n.begin(), n.end(), commandName.begin(), [](wchar_t a, wchar_t b) { return towlower(a) == towlower(b); });
  });
}

int RunCommandLifeCleaners(const std::wstring& starting) {
  Host& h = H();
  h.commandInAir = starting;
  // Take the lists first: a cleaner may register another for the next command.
  auto withData = std::move(h.cleaners);
  auto without = std::move(h.cleaners0);
  auto kinds = std::move(h.cleanerKinds);
  h.cleaners.clear();
  h.cleaners0.clear();
  h.cleanerKinds.clear();
  std::size_t a = 0, b = 0;
  for (int kind : kinds) {
    if (kind == 0) {
      withData[a].first(withData[a].second);
      ++a;
    } else {
      without[b++]();
    }
  }
  return static_cast<int>(kinds.size());
}

void SetTrace(bool on) { H().trace = on; }

void SetLabelSwitcher(std::function<void(const std::wstring&)> switcher) { H().labelSwitcher = std::move(switcher); }

namespace {
std::atomic<bool> g_processEnding{false};
}  // namespace

void SetProcessEnding(bool ending) { g_processEnding = ending; }

bool ProcessEnding() { return g_processEnding.load(); }

void ResetState() {
  g_processEnding = false;
  Host& h = H();
  h.state = HostState();
  h.log.clear();
  h.labelSave.clear();
  h.overloads.clear();
  h.openFilters.clear();
  h.whiteListActive = false;
  h.whiteNames.clear();
  h.cleaners.clear();
  h.cleaners0.clear();
  h.cleanerKinds.clear();
  h.commandInAir.clear();
  if (h.mainFrame) h.mainFrame->EnableWindow(TRUE);
  detail::ResetProcessWindow();
}

}  // namespace vezahost
