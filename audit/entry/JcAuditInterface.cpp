// Exported audit interface and the host entry that registers it as "QELAudit_" commands.
//
// Layer  audit/entry, the top of the audit plug-in: stands on audit/ (context, settings, result tree),
//        audit/checks (the member audits) and audit/ui (drawer, parameter sheet), and on the data model
//        (qelJcData: JCDataForAuditInterface, the readers). Loaded by veza as "qelJcAudit.dll".
// In     the project folder (dsnMethod), the code edition, the analysis plug-in's refusal of its results
//        ("qelResultsRefusal" by name); the project's "Dravo_0.mdb", "Dravo_1.mdb", "dravo.vdb",
//        "dravo_1.vdb" and the drawings' "JCPlan.vdb", copied into "工程校审" and read from there;
//        "JcAuditSetting.dat" (a file that does not read whole refuses the audit and is never written over).
// Out    the result tree (to the checking viewer, QELCheckOut) and "JcAuditResult.dat"; the settings on close;
//        a failed command when an export did not succeed.
// Sets   this file's g_context (JcAuditContext), g_data (the copied model), g_drawer, g_lastSucceeded;
//        the current base of kovProjectInfo while the drawer lives.
// Steps  InitAuditBase: refused results stop it; settings read; copies made; model and drawing model read.
//        AuditBase_Run: design results read ("dravo_1.vdb"), the drawings' bars when asked; each member
//        audit registered by member code runs (100 footings first, then 400, 200, 800, 600, 300, 500, 700,
//        900); the result file written; every finding shown.
#include "JcAuditInterface.h"

#include "JcAuditContext.h"
#include "JcAudit_Base.h"
#include "JcAuditSetting.h"
#include "checks/JcAudit_Diliang.h"
#include "checks/JcAudit_Laliang.h"
#include "checks/JcAudit_Pile.h"
#include "checks/JcAudit_Raft.h"
#include "ui/AuditParaPages.h"
#include "ui/JcAudit_Draw.h"

#include "checkup/QELCheckOut.h"
#include "checkup/dsnMethod.h"
#include "display/JCBasePrinter.h"
#include "display/JCZiziRedave.h"
#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "readers/JCDataForAuditInterface.h"
#include "walk/JCModelRoots.h"
#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "winapi/TextCodec.h"
#include "winapi/WinUser.h"

#include <memory>
#include <string>

namespace {

std::unique_ptr<JcAuditContext> g_context;
std::unique_ptr<JCDataForAuditInterface> g_data;
std::unique_ptr<JcAudit_Draw> g_drawer;
int g_lastSucceeded = 1;

bool IsInitialised() { return g_context && g_data; }

// The member audits this library holds, registered by member code.
const bool g_registered = [] {
  JcAuditContext::RegisterMemberAudit(300, [] { return std::make_unique<JcAudit_Raft>(GetAuditBaseModel()); });
  JcAuditContext::RegisterMemberAudit(200, [] { return std::make_unique<JcAudit_Diliang>(GetAuditBaseModel()); });
  JcAuditContext::RegisterMemberAudit(500, [] { return std::make_unique<JcAudit_Pile>(GetAuditBaseModel()); });
  JcAuditContext::RegisterMemberAudit(700, [] { return std::make_unique<JcAudit_Pier>(GetAuditBaseModel()); });
  JcAuditContext::RegisterMemberAudit(800, [] { return std::make_unique<JcAudit_Laliang>(GetAuditBaseModel()); });
  JcAuditContext::RegisterMemberAudit(900, [] { return std::make_unique<JcAudit_Fsb>(GetAuditBaseModel()); });
  return true;
}();

// A settings file that does not read whole: named, and the audit does not run.
void ReportSettingsRefused(const std::string& path) {
  CString text;
  text.Format(QGetLanguageCode() == 1
                  ? L"The audit settings file %s is incomplete or damaged and was not read: the audit did not run and the file is unchanged"
                  : L"工程校审参数文件%s不完整或已损坏，未读取：校审未进行，该文件未改动",
              Utf8ToWide(path).c_str());
  AfxMessageBox(text, MB_OK);
}

void EnsureDrawer() {
  if (!GetAuditDrawer()) JcAuditInterface::InitAuditZoroZari();
}

// Initialises when needed; false when that fails.
bool Ready() { return IsInitialised() || JcAuditInterface::InitAuditBase() == 1; }

// The audit reviews against the clauses of the Chinese codes whatever edition the design ran under.
void SayClausesOfTheRun() {
  const int edition = QGetBuildingCodeType();
  if (edition != 1 && edition != 2) return;
  const bool en = QGetLanguageCode() == 1;
  CString line;
  if (en)
    line.Format(L"The audit reviews against the clauses of the Chinese codes (the design ran under %s).",
                edition == 1 ? L"Eurocode 2" : L"ACI 318M-14");
  else
    line.Format(L"校审按中国规范的条文进行（设计按%s计算）。", edition == 1 ? L"欧洲规范EC2" : L"美国规范ACI 318M-14");
  CommandFunc::RefPrint(line, 1);
}

void ShowKind(int memberCode) {
  if (!Ready()) return;
  g_lastSucceeded = 0;
  EnsureDrawer();
  // No findings, or findings that do not read whole, are never shown as none.
  std::wstring why;
  if (!g_context->ShowResults(memberCode, &why)) {
    CommandFunc::FailCommand(why.c_str());
    return;
  }
  SetAuditViewOptions(memberCode);
  g_lastSucceeded = 1;
}

}  // namespace

JCBaseModel* GetAuditBaseModel() { return g_data ? g_data->GetModel() : nullptr; }

JCZiziRedave* CreateAuditDrawer() {
  if (g_drawer) DestroyAuditDrawer();
  g_drawer = std::make_unique<JcAudit_Draw>();
  EnsureHoverMonitor();
  return g_drawer.get();
}

JCZiziRedave* GetAuditDrawer() { return g_drawer.get(); }

void DestroyAuditDrawer() {
  g_drawer.reset();
  DeleteHoverMonitor();
}

void SetAuditViewOptions(int memberCode) {
  JCZiziRedave* drawer = GetAuditDrawer();
  if (!drawer || !drawer->m_pPrinter) return;
  JCBasePrinter& p = *drawer->m_pPrinter;
  switch (memberCode) {
    case 100: p.SetOption_JcAuditDuji(); break;
    case 200: p.SetOption_JcAuditDiliang(); break;
    case 300: p.SetOption_JcAuditRaft(); break;
    case 400: p.SetOption_JcAuditDais(); break;
    case 500: p.SetOption_JcAuditPile(); break;
    case 600: p.SetOption_JcAuditTiaoji(); break;
    case 700: p.SetOption_JcAuditColPier(); break;
    case 800: p.SetOption_JcAuditLaliang(); break;
    case 900: p.SetOption_JcAuditFsb(); break;
    default: p.SetOption_JcAuditAll(); break;
  }
  CommandFunc::FloorComboSetCurSel(0);
  RedrawAuditView(drawer);
}

int LastAuditExportSucceeded() { return g_lastSucceeded; }

namespace JcAuditInterface {

int InitAuditBase() {
  // The analysis of this session failed or has not run: there is nothing to copy or audit.
  if (HMODULE analysis = GetModuleHandleW(L"qelZoroZari.dll")) {
    using RefusalFn = int (*)(wchar_t*, int);
    wchar_t reason[1024] = {};
    auto refusal = ProcAs<RefusalFn>(GetProcAddress(analysis, "qelResultsRefusal"));
    if (refusal != nullptr && refusal(reason, 1024) != 0) {
      CommandFunc::FailCommand(reason);
      g_lastSucceeded = 0;
      return 0;
    }
  }
  // What a failed initialisation takes back: the audit folder and its settings file, when it made them.
  CString projectFolder;
  dsnMethod::GetCurProPath(1, projectFolder);
  const CString auditFolder = projectFolder + L"工程校审", settingsFile = auditFolder + L"\\JcAuditSetting.dat";
  const bool folderThere = GetFileAttributesW(auditFolder) != INVALID_FILE_ATTRIBUTES;
  const bool settingsThere = GetFileAttributesW(settingsFile) != INVALID_FILE_ATTRIBUTES;
  // The result and drawing folders the model's reader makes when missing go again with it (when empty).
  const CString madeOnRead[] = {projectFolder + L"基础施工图", projectFolder + L"基础计算及结果输出"};
  bool madeOnReadThere[2];
  for (int i = 0; i < 2; ++i) madeOnReadThere[i] = GetFileAttributesW(madeOnRead[i]) != INVALID_FILE_ATTRIBUTES;
  if (!g_context) {
    g_context = std::make_unique<JcAuditContext>();
    if (g_context->Settings().Refused()) {
      ReportSettingsRefused(g_context->Settings().FilePath());
      CloseAuditBase();  // the refused file is not written over
      g_lastSucceeded = 0;
      return 0;
    }
  }
  if (!g_data) g_data = std::make_unique<JCDataForAuditInterface>();
  CString project;
  dsnMethod::GetCurProPath(1, project);
  g_data->SetWorkPath(project.IsEmpty() ? project : project.Left(project.GetLength() - 1));
  g_data->SetCodeEdition(QGetBuildingCodeType());
  // The copies are put in place together when all are made: a failed initialisation leaves the
  // audit folder as it was.
  if (g_data->InitModel() == 0) {
    // A copy that failed names its file and reason; a missing one means the project is not analysed.
    const CString why = g_data->m_strCopyFailure;
    AfxMessageBox(why.IsEmpty() ? CString(AuditSay(L"模型数据初始化失败，请先进行基础计算",
                                                   L"The model data could not be initialised: run the foundation analysis first"))
                                : AuditSay(L"模型数据初始化失败：", L"The model data could not be initialised: ") + why,
                  MB_OK);
    CloseAuditBase();  // writes the settings file
    if (!settingsThere) DeleteFileW(settingsFile);
    if (!folderThere) RemoveDirectoryW(auditFolder);
    for (int i = 0; i < 2; ++i)
      if (!madeOnReadThere[i]) RemoveDirectoryW(madeOnRead[i]);
    g_lastSucceeded = 0;
    return 0;
  }
  g_context->DeleteAuditCopies();
  g_lastSucceeded = 1;
  return 1;
}

int InitAuditZoroZari() {
  JCZiziRedave* drawer = CreateAuditDrawer();
  drawer->SetJCModel(g_data ? g_data->m_pAuditModel : nullptr);
  kovProjectInfo::SetCurBase(1);
  return 1;
}

int IsInitAuditBase() { return IsInitialised() ? 1 : 0; }

int IsInitAuditZoroZari() { return GetAuditDrawer() ? 1 : 0; }

void AuditBase_Para() {
  g_lastSucceeded = Ready() ? 1 : 0;
  if (g_lastSucceeded) ShowAuditParameterSheet();
}

void AuditBase_Run() {
  SayClausesOfTheRun();
  if (!Ready()) return;  // InitAuditBase recorded its failure
  g_lastSucceeded = 0;
  EnsureDrawer();
  if (g_data->ReadDravo_1() == 0) {
    const CString why = g_data->m_strCopyFailure;
    AfxMessageBox(why.IsEmpty() ? CString(AuditSay(L"基础计算结果数据读取失败，请先进行基础计算",
                                                   L"The analysis results could not be read: run the foundation analysis first"))
                                : AuditSay(L"基础计算结果数据读取失败：", L"The analysis results could not be read: ") + why,
                  MB_OK);
    CloseAuditBase();
    return;
  }
  JcAuditSetting& settings = g_context->Settings();
  if (settings.GetIntParam(2) != 0 && g_data->ReadJCPlan() == 0) {
    AfxMessageBox(AuditSay(L"基础施工图数据读取失败，程序将自动跳过与施工图配筋相关的校审",
                           L"The construction drawings could not be read: the audits of the drawn reinforcement are skipped"),
                  MB_OK);
    settings.SetIntParam(2, 0);
    g_context->SetDrawingsMissing(AuditSay(L"未读到基础施工图数据（基础施工图\\JCPlan.vdb）",
                                           L"the construction drawings (基础施工图\\JCPlan.vdb) could not be read"));
  }
  g_context->RunAudit();
  g_context->SetResultsPresent(true);
  g_context->WriteAuditResultFile();
  g_context->ShowResults(910);
  SetAuditViewOptions(910);
  g_lastSucceeded = 1;
}

void CloseAuditBase() {
  if (g_data) g_data->CloseModel();
  g_data.reset();
  g_context.reset();  // writes "JcAuditSetting.dat"
  CloseAuditZoroZari();
}

void CloseAuditZoroZari() {
  if (!GetAuditDrawer()) return;
  kovProjectInfo::SetCurBase(0);
  DestroyAuditDrawer();
}

void ShowResult_AllBase() { ShowKind(910); }
void ShowResult_Duji() { ShowKind(100); }
void ShowResult_Diliang() { ShowKind(200); }
void ShowResult_Raft() { ShowKind(300); }
void ShowResult_Dais() { ShowKind(400); }
void ShowResult_Pile() { ShowKind(500); }
void ShowResult_Tiaoji() { ShowKind(600); }
void ShowResult_Pier() { ShowKind(700); }
void ShowResult_Laliang() { ShowKind(800); }
void ShowResult_Fsb() { ShowKind(900); }

void ShowResult_JcCom_Refind() {
  JcAuditContext* ctx = JcAuditContext::Current();
  JCZiziRedave* drawer = GetAuditDrawer();
  if (!ctx || !drawer) return;
  SelectAuditMember(drawer, ctx->RefindNumber(), ctx->RefindKind());
}

}  // namespace JcAuditInterface

// ---- host entry: the exports as "QELAudit_" commands ----
namespace {

constexpr const wchar_t* kGroup = L"QELAudit";

template <void (*Export)()>
void RunExport() {
  Export();
  if (!LastAuditExportSucceeded()) CommandFunc::FailCommand(L"");
}

template <int (*Export)()>
void RunIntExport() {
  if (Export() == 0) CommandFunc::FailCommand(L"");
}

struct AuditCommand {
  const wchar_t* name;
  CommandCallback callback;
  const wchar_t* description;
};

const AuditCommand kCommands[] = {
    {L"InitAuditBase", &RunIntExport<JcAuditInterface::InitAuditBase>,
     L"copies the project's databases into \"工程校审\" and reads the model for the audit"},
    {L"InitAuditZoroZari", &RunIntExport<JcAuditInterface::InitAuditZoroZari>, L"creates the audit drawer"},
    {L"AuditBase_Para", &RunExport<JcAuditInterface::AuditBase_Para>, L"shows the audit parameter sheet \"工程校审参数设置\" (checks, codes, clause classes, limits)"},
    {L"AuditBase_Run", &RunExport<JcAuditInterface::AuditBase_Run>,
     L"reads the stored design and audits it against the code clauses; findings in \"JcAuditResult.dat\""},
    {L"CloseAuditBase", &JcAuditInterface::CloseAuditBase, L"closes the audit and writes its settings"},
    {L"CloseAuditZoroZari", &JcAuditInterface::CloseAuditZoroZari, L"releases the audit drawer"},
    {L"ShowResult_AllBase", &RunExport<JcAuditInterface::ShowResult_AllBase>, L"shows every audit finding"},
    {L"ShowResult_Duji", &RunExport<JcAuditInterface::ShowResult_Duji>, L"shows the findings of isolated footings"},
    {L"ShowResult_Diliang", &RunExport<JcAuditInterface::ShowResult_Diliang>,
     L"shows the findings of foundation beams"},
    {L"ShowResult_Raft", &RunExport<JcAuditInterface::ShowResult_Raft>, L"shows the findings of rafts"},
    {L"ShowResult_Dais", &RunExport<JcAuditInterface::ShowResult_Dais>, L"shows the findings of pile caps"},
    {L"ShowResult_Pile", &RunExport<JcAuditInterface::ShowResult_Pile>, L"shows the findings of piles"},
    {L"ShowResult_Tiaoji", &RunExport<JcAuditInterface::ShowResult_Tiaoji>,
     L"shows the findings of strip footings"},
    {L"ShowResult_Pier", &RunExport<JcAuditInterface::ShowResult_Pier>, L"shows the findings of column piers"},
    {L"ShowResult_Laliang", &RunExport<JcAuditInterface::ShowResult_Laliang>, L"shows the findings of tie beams"},
    {L"ShowResult_Fsb", &RunExport<JcAuditInterface::ShowResult_Fsb>,
     L"shows the findings of waterproof slabs"},
    {L"ShowResult_JcCom_Refind", &JcAuditInterface::ShowResult_JcCom_Refind,
     L"zooms to the member of the finding activated last"},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int PlugInMessageProc(unsigned int code, wchar_t*, wchar_t*) {
  if (code == 1) {
    for (const AuditCommand& c : kCommands) {
      CommandFunc::AddCommand(kGroup, c.name, c.callback, 0);
      CommandFunc::SetCommandInfo(kGroup, c.name, c.description, true);
    }
    QELCheckOut::RegisterHostCommands();
  } else if (code == 5) {
    JcAuditInterface::CloseAuditBase();
    CommandFunc::RemoveCmdGroup(kGroup);
  }
  return 0;
}
