// A plug-in with an entry object, loaded by the host tests through the real entry path.
// Every operation prints one line so the tests can check what ran and in which order.
#include "classlib/CException.h"
#include "classlib/CTime.h"
#include "framework/CommandFunc.h"
#include "framework/PluginBase.h"
#include "framework/kovProjectInfo.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxSelection.h"
#include "graphics/huxXData.h"
#include "hostapi/VezaHost.h"
#include "ui/afxwin.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Say(const std::wstring& s) { CommandFunc::RefPrint(s.c_str(), 1); }

void Hello() { Say(L"hello from the test plug-in"); }

void AskReal() {
  double h = -1;
  int rc = CommandFunc::GetReal(h, L"Height (m)");
  Say(rc == 0 ? L"height=" + std::to_wstring(h).substr(0, 5) : L"height cancelled, code " + std::to_wstring(rc));
}

void AskBox() {
  int r = MessageBoxW(nullptr, L"Overwrite?", L"Test", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
  Say(std::wstring(L"box answer ") + MessageBoxButtonName(r));
}

// Boxes of each icon, and a command that reports its own failure.
void StopBox() { MessageBoxW(nullptr, L"File not found", L"Test", MB_OK | MB_ICONSTOP); }
void WarnBox() { MessageBoxW(nullptr, L"Check the input", L"Test", MB_OK | MB_ICONWARNING); }
void Refuse() { CommandFunc::FailCommand(L"nothing to do: no project"); }

void Throw() { throw new CInvalidArgException(); }

// Picks until the framework ends the loop (any result but 0 and -1).
void PickLoop() {
  int picks = 0, misses = 0, rc;
  for (;;) {
    std::uint64_t id = 0;
    rc = CommandFunc::GetEntityS(huxCondition(), id, L"Pick a member");
    if (rc == 0) ++picks;
    else if (rc == CMD_INPUT_MISS) ++misses;
    else break;
  }
  Say(L"picks " + std::to_wstring(picks) + L", misses " + std::to_wstring(misses) + L", end code " + std::to_wstring(rc));
}

void Push() {
  CommandFunc::PushCommand(L"VezaTest_Hello", 1);
  Say(L"pushed");
}

void Params() {
  CString p, e, rest;
  CommandFunc::GetScriptParamString(p);
  CommandFunc::GetElement(p, e, rest);
  Say(L"first element '" + std::wstring(e.GetString()) + L"', rest '" + std::wstring(rest.GetString()) + L"'");
}

// The current folder and whether a project-relative results file is there.
void Where() {
  wchar_t cwd[1024] = {};
  GetCurrentDirectoryW(1024, cwd);
  const bool found = GetFileAttributesW(L".\\中间数据\\dsnjc.data") != INVALID_FILE_ATTRIBUTES;
  Say(L"current folder " + std::wstring(cwd) + (found ? L", results file found" : L", no results file"));
}

void Settings() {
  Say(L"language " + std::to_wstring(QGetLanguageCode()) + L", code " + std::to_wstring(QGetBuildingCodeType()));
}

// Asks the host for the result label, as a plug-in does after opening a model.
void GoResult() { QSetCurrentRibbonLabel(L"DRAVO_RESULT", 0); }

// Enters the result label at once and goes on in it.
void GoResultNow() {
  QSetCurrentRibbonLabel(L"DRAVO_RESULT", 1);
  Say(L"now in " + std::wstring(QGetCurrentRibbonLabel().GetString()));
}

void Draw() {
  GraphicFunc::OpenCurrentDB(1);
  GraphicFunc::AddLine2d(0.0, 0.0, 6000.0, 0.0);
  GraphicFunc::AddCircle2d(3000.0, 0.0, 500.0);
  GraphicFunc::CloseCurrentDB();
}

// Tags every entity of the drawing: a change that no picture shows.
void Tag() {
  huxSelection all;
  GraphicFunc::FilterEntities(all);
  huxXDataArray tag;
  tag.push_back(huxXData(1));
  GraphicFunc::OpenCurrentDB(1);
  for (std::size_t i = 0; i < all.size(); ++i) GraphicFunc::SetXDatasetAt(all[i], L"qz_Test", tag);
  GraphicFunc::CloseCurrentDB();
  Say(L"tagged " + std::to_wstring(all.size()));
}

// Asks for the raft thickness, then draws the raft outline with its label on a new layer and
// tags the outline with the set "qz_Raft": number 1, the thickness, the name.
void DrawRaft() {
  double t = 0;
  if (CommandFunc::GetReal(t, L"Raft thickness (m)") != 0) {
    Say(L"raft cancelled");
    return;
  }
  huxLayer layer;
  layer.SetName(L"筏板轮廓");
  layer.SetColor(huxColor(0, 96, 192));
  layer.SetLineWeight(35);
  std::uint64_t layerId = 0, outline = 0, label = 0;
  GraphicFunc::OpenCurrentDB(1);
  GraphicFunc::AddLayer(layer, 1, &layerId);
  GraphicFunc::SetCurrentLayer(layerId);
  const double x[] = {0, 8000, 8000, 5000, 5000, 0}, y[] = {0, 0, 6000, 6000, 3000, 3000};
  GraphicFunc::AddPolyCurve2d(6, x, y, &outline, 1, nullptr, 0.0);
  CString text;
  text.Format(L"筏板 R-1 h=%.2f m", t);
  GraphicFunc::AddText(text.GetString(), 4000, 1500, &label, 33, 0, 400, 0);
  huxXDataArray tag;
  tag.Add(huxXData(1, 5));
  tag.Add(huxXData(t, 10));
  tag.Add(huxXData(L"筏板 R-1", 11));
  GraphicFunc::SetXDatasetAt(outline, L"qz_Raft", tag);
  GraphicFunc::CloseCurrentDB();
  Say(L"raft outline " + std::to_wstring(outline) + L", label " + std::to_wstring(label));
}

// Saves the current drawing to the file named by the script parameter (a bare name goes into
// the project folder).
void SaveDrawing() {
  CString path;
  CommandFunc::GetScriptParamString(path);
  path.Trim();
  if (path.Find(L':') < 0 && path.Left(1) != CString(L"\\") && kovProjectInfo::LoadProjectPath() == 0)
    path = kovProjectInfo::ProjectPath() + CString(L"\\") + path;
  if (GraphicFunc::SaveAs(path.GetString()) != 0) {
    Say(L"not saved: " + std::wstring(GraphicFunc::LastErrorMessage()));
    throw new CInvalidArgException();
  }
  Say(L"saved " + std::wstring(path.GetString()));
}

// A file of the project removed aside, its close slowed down; the close leaves "closed-aside"
// in the project once done (without the heap: the process may be ending).
char g_closedMarker[4096];
void SlowClose(int fd) {
  ::usleep(300000);
  ::close(fd);
  const int marker = ::open(g_closedMarker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (marker >= 0) ::close(marker);
}
void DeleteAside() {
  const std::string folder = ToNativePath(kovProjectInfo::ProjectPath().GetString());
  std::snprintf(g_closedMarker, sizeof g_closedMarker, "%s/closed-aside", folder.c_str());
  const std::wstring file = kovProjectInfo::ProjectPath().GetString() + std::wstring(L"\\aside.txt");
  std::FILE* f = std::fopen((folder + "/aside.txt").c_str(), "wb");
  if (f != nullptr) std::fclose(f);
  g_pfnCloseAside = SlowClose;
  Say(DeleteFileAside(file.c_str()) ? L"removed aside" : L"not removed");
}

// A thread that runs to the process's end on a stack of its own starting at a multiple of 64 MiB
// just above its guard page, where a thread heap would lie: were the stack handed back at the end,
// the thread would read zeros there, and it then ends the process as a crash would. A block in use
// above the stack keeps the end handing memory back a while after the stack's turn. The library
// stays loaded for the thread.
void* RunOnOwnStack(void*) {
  volatile int alive = 1;
  while (alive) {
  }
  std::abort();
}
void AlignedStack() {
  constexpr std::size_t kAlign = std::size_t{64} << 20, kStack = std::size_t{8} << 20, kGuard = 4096;
  void* block = ::mmap(nullptr, kAlign, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block != MAP_FAILED) std::memset(block, 1, kAlign);
  Dl_info self{};
  if (::dladdr(reinterpret_cast<void*>(&RunOnOwnStack), &self) == 0 ||
      ::dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) == nullptr) {
    CommandFunc::FailCommand(L"the test plug-in cannot stay loaded");
    return;
  }
  void* area = ::mmap(nullptr, 2 * kAlign, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (area == MAP_FAILED) {
    CommandFunc::FailCommand(L"no room for the stack");
    return;
  }
  const auto from = reinterpret_cast<std::uintptr_t>(area);
  const std::uintptr_t stack = (from + kGuard + kAlign - 1) / kAlign * kAlign;
  if (stack - kGuard > from) ::munmap(area, stack - kGuard - from);
  ::munmap(reinterpret_cast<void*>(stack + kStack), from + 2 * kAlign - stack - kStack);
  pthread_attr_t attr;
  pthread_t id;
  if (::mprotect(reinterpret_cast<void*>(stack), kStack, PROT_READ | PROT_WRITE) != 0 || ::pthread_attr_init(&attr) != 0 ||
      ::pthread_attr_setstack(&attr, reinterpret_cast<void*>(stack), kStack) != 0 ||
      ::pthread_create(&id, &attr, RunOnOwnStack, nullptr) != 0) {
    CommandFunc::FailCommand(L"the thread did not start");
    return;
  }
  ::pthread_attr_destroy(&attr);
  Say(L"running on a stack at a 64 MiB bound");
}

constexpr UINT IDD_OPTIONS = 7101;
constexpr int IDC_OPT_NAME = 1001;
constexpr int IDC_OPT_CHECK = 1002;

class COptionsDlg : public CDialog {
 public:
  COptionsDlg() : CDialog(IDD_OPTIONS) {}
  CString m_name = L"R-1";
  int m_check = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OPT_NAME, m_name);
    DDX_Check(pDX, IDC_OPT_CHECK, m_check);
  }
};

void AskOptions() {
  static const bool registered = [] {
    ui::DialogTemplate tpl;
    tpl.id = IDD_OPTIONS;
    tpl.caption = L"筏板选项";
    tpl.items = {{IDC_OPT_NAME, ui::CtlKind::Edit, L"", 0},
                 {IDC_OPT_CHECK, ui::CtlKind::Button, L"含防水板", BS_AUTOCHECKBOX},
                 {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON},
                 {IDCANCEL, ui::CtlKind::Button, L"取消", 0}};
    ui::RegisterDialogTemplate(tpl);
    return true;
  }();
  (void)registered;
  COptionsDlg dlg;
  INT_PTR r = dlg.DoModal();
  Say(std::wstring(L"options ") + (r == IDOK ? L"IDOK" : r == IDCANCEL ? L"IDCANCEL" : L"other") + L" name=" +
      dlg.m_name.GetString() + L" check=" + std::to_wstring(dlg.m_check));
}

// A monitored run in stages, as the calculations report them in the process window. The script
// parameter is the time each stage takes, in milliseconds (0 when absent).
UINT MonitoredWork(LPVOID context) {
  const int stageMs = *static_cast<const int*>(QGetMonitorData(context));
  const wchar_t* stages[] = {L"读入模型", L"形成刚度矩阵", L"求解位移", L"输出结果"};
  const DWORD start = GetTickCount();
  QStartProcessUI();
  QProcessUI_AddLogStr(L"计算开始");
  QProcessUI_SetProcessBar(0, 4, 1);
  for (const wchar_t* stage : stages) {
    const DWORD t0 = GetTickCount();
    QProcessUI_SetStageInfo(stage);
    std::this_thread::sleep_for(std::chrono::milliseconds(stageMs));
    QProcessUI_StepIt();
    CString line;
    line.Format(L"%s 完成, 用时 %.1f 秒", stage, (GetTickCount() - t0) / 1000.0);
    QProcessUI_AddLogStr(line.GetString());
    QUpdateProcessUI();
  }
  QProcessUI_SetProcessBar(0, 4, 3);
  QProcessUI_SetTotalTime(CTimeSpan((GetTickCount() - start) / 1000).Format(L"%H时%M分%S秒").GetString());
  QEndProcessUI();
  return vezahost::State().mainWindowLocks > 0 ? 0 : 1;  // 0: the main window was locked meanwhile
}

void Monitored() {
  CString p, e, rest;
  CommandFunc::GetScriptParamString(p);
  int stageMs = CommandFunc::GetElement(p, e, rest) > 0 ? _wtoi(e.GetString()) : 0;
  UINT r = QEnterMonitorSection(&MonitoredWork, &stageMs);
  Say(L"monitored run returned " + std::to_wstring(r));
}

class TestEntry : public PluginBase {
 public:
  int OnLoad(std::uint64_t h, std::int64_t r) override {
    Say(L"test: load");
    return PluginBase::OnLoad(h, r);
  }
  int OnUnload() override {
    Say(L"test: unload");
    return 0;
  }
  int OnInit() override {
    Say(L"test: init");
    return 0;
  }
  int OnTerm() override {
    Say(L"test: term");
    return 0;
  }
  const wchar_t* GetPluginName() override { return L"VezaTest"; }
  int GetPluginVersion() override { return 20240101; }
  int RegisterCommands() override {
    Say(L"test: register commands");
    int rc = 0;
    for (auto [name, fn] : {std::pair{L"Hello", &Hello}, {L"AskReal", &AskReal}, {L"AskBox", &AskBox},
                            {L"Throw", &Throw}, {L"PickLoop", &PickLoop}, {L"Push", &Push}, {L"Params", &Params},
                            {L"Settings", &Settings}, {L"Where", &Where}, {L"StopBox", &StopBox}, {L"WarnBox", &WarnBox}, {L"Refuse", &Refuse}, {L"GoResult", &GoResult}, {L"GoResultNow", &GoResultNow}, {L"Draw", &Draw}, {L"Tag", &Tag},
                            {L"DrawRaft", &DrawRaft}, {L"SaveDrawing", &SaveDrawing}, {L"AskOptions", &AskOptions},
                            {L"Monitored", &Monitored}, {L"DeleteAside", &DeleteAside}, {L"AlignedStack", &AlignedStack}})
      rc = CommandFunc::AddCommand(GetPluginName(), name, fn, 0x1800000, L"", nullptr, -1, nullptr);
    return rc;
  }
  int UnregisterCommands() override {
    Say(L"test: unregister commands");
    return PluginBase::UnregisterCommands();
  }
  int OnRibbonSwitched(const wchar_t* o, const wchar_t* n) override {
    Say(L"test: switched " + std::wstring(o) + L" -> " + n);
    return 1;
  }
  int OnRibbonTabSetup(const wchar_t* o, const wchar_t* n) override {
    Say(L"test: tab setup " + std::wstring(o) + L" -> " + n);
    return 1;
  }
  int OnRibbonLabelClosing(const wchar_t* label) override {
    Say(L"test: closing " + std::wstring(label));
    return 1;
  }
};

TestEntry g_entry;

}  // namespace

EXPORT UINT qelEntryPoint(UINT msg, void* data) { return g_entry.EntryPoint(msg, data); }

EXPORT int qelPluginRegistry(int* version, int* reserved, const wchar_t** name) {
  if (!version || !reserved || !name) return static_cast<int>(KOV_E_INVALIDARG);
  *version = g_entry.GetPluginVersion();
  *reserved = 0;
  *name = g_entry.GetPluginName();
  return 0;
}

EXPORT int qelVMCL() { return 20180101; }
