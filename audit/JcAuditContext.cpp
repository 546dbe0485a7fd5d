/*
 * Holds the state of one audit and drives it from settings to findings. A run rebuilds the result
 * tree from the settings, caches the clause filters, lets the registered member audits work
 * through their checks, and then writes into the tree what was not audited and why. Results can be
 * saved to a stamped file and read back when something is to be shown. The shown tree is a
 * filtered copy that refers to the result tree, so it is detached before the result tree is
 * rebuilt or reloaded. Free functions reach the active context through a global pointer, and work
 * without one.
 */
#include "JcAuditContext.h"

#include "JcAudit_Base.h"

#include "checkup/QELCheckOut.h"
#include "checkup/dsnMethod.h"
#include "hostapi/VezaHost.h"
#include "winapi/FileApi.h"
#include "winapi/TextCodec.h"

#include <cstdio>
#include <map>

JcAuditSetting* RunSetting = nullptr;
bool MandatoryClausesOn = false;
bool OtherClausesOn = false;

namespace {
// Set by the constructor, so the context built last is the current one. The destructor clears it
// only if it still points to the context being destroyed.
JcAuditContext* g_current = nullptr;

// A function-local static is built on first use, so a factory registered while another source file
// initialises its globals finds the map ready.
std::map<int, JcAuditContext::MemberAuditFactory>& MemberAudits() {
  static std::map<int, JcAuditContext::MemberAuditFactory> audits;
  return audits;
}
}  // namespace

JcStampSet& JcAuditContext::AcceptedFileStamps() {
  static JcStampSet set;
  return set;
}

JcAuditContext::JcAuditContext()
    : m_settings(std::make_unique<JcAuditSetting>()),
      m_resultTree(std::make_unique<TreeItemGrp>()),
      m_shownTree(std::make_unique<TreeItemGrp>()) {
  // The tree is handed the address of this context's flag, so the flag has to stay in place as
  // long as the tree lives.
  m_resultTree->SetResultsFlag(&m_resultsPresent);
  CString project;
  dsnMethod::GetCurProPath(1, project);
  m_folder = WideToUtf8(project.GetString()) + "工程校审";
  // The stamp is registered before the settings are read, so it is already in the accepted set
  // when the first file is opened. The folder likewise has to be set before ReadAuditSettingFile.
  AcceptedFileStamps().Accept(kJcAuditStamp);
  m_settings->SetFolder(m_folder);
  m_settings->ReadAuditSettingFile();
  g_current = this;
}

JcAuditContext::~JcAuditContext() {
  m_resultTree->Clear();
  m_shownTree->Detach();
  // ShowResults gave this tree to the viewer, so the viewer has to drop it before the tree is
  // destroyed.
  QELCheckOut::Forget(m_shownTree.get());
  m_shownTree.reset();
  m_resultTree.reset();
  // RunSetting points into the settings about to be freed. It is cleared only if it is ours, since
  // another context may have set it since.
  if (RunSetting == m_settings.get()) RunSetting = nullptr;
  m_settings.reset();  // writes the settings file
  if (g_current == this) g_current = nullptr;
}

JcAuditContext* JcAuditContext::Current() { return g_current; }

void JcAuditContext::RegisterMemberAudit(int memberCode, MemberAuditFactory factory) {
  // Registering a code again replaces its earlier factory.
  MemberAudits()[memberCode] = std::move(factory);
}

void JcAuditContext::DeleteAuditCopies() {
  for (const char* name : {"\\dravo_1.vdb", "\\JCPlan.vdb"}) {
    std::wstring path = Utf8ToWide(m_folder + name);
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) DeleteFileW(path.c_str());
  }
}

void JcAuditContext::RunAudit() {
  m_startTime = GetTickCount();
  QStartProcessUI();
  // A fresh tree: the shown tree must not keep pointers into the old one.
  m_shownTree->Detach();
  m_resultTree->BuildNodes(*m_settings);
  // The member audits run after this, so the clause filters already match the settings of this
  // run.
  CacheClauseFilters();
  // Notes from an earlier run are dropped here because the audits below add theirs through
  // NoteNotAudited. m_drawingsMissing is not reset; it keeps what the caller last set.
  m_notAudited.clear();
  if (m_settings->IsAnyCheckOn(100)) RunMemberAudit(100);
  for (int code : {400, 200, 800, 600, 300, 500, 700, 900}) RunMemberAudit(code);
  // A check left out is said so in the findings, not shown as an empty heading that reads as a pass.
  const bool en = QGetLanguageCode() == 1;
  const std::wstring why = !m_drawingsMissing.empty() ? m_drawingsMissing
                           : en ? L"the audit of the construction drawings is switched off in the audit parameters"
                                : L"校审参数未选择校审基础施工图";
  // This has to follow the member audits, which fill the map as they run. A check with its own
  // reason shows that one; an empty reason takes the common one about the drawings.
  for (const auto& [code, own] : m_notAudited)
    m_resultTree->MarkNotAudited(code, (en ? L"  (not audited: " : L"  （未校审：") + (own.empty() ? why : own) +
                                           (en ? L")" : L"）"));
  // Under another edition the findings say by which clauses they judge.
  const int edition = QGetBuildingCodeType();
  if (edition == 1 || edition == 2)
    m_resultTree->AddNote(en ? std::wstring(L"Judged by the clauses of the Chinese codes and fa (the design ran under ") +
                                   (edition == 1 ? L"Eurocode 2" : L"ACI 318M-14") + L")"
                             : std::wstring(L"按中国规范条文和地基承载力特征值fa校审（设计按") +
                                   (edition == 1 ? L"欧洲规范EC2" : L"美国规范ACI 318M-14") + L"计算）");
  QEndProcessUI();
}

// A code with its checks off, without a registered factory, or whose factory returns null is
// passed over silently.
void JcAuditContext::RunMemberAudit(int memberCode) {
  if (!m_settings->IsAnyCheckOn(memberCode)) return;
  auto it = MemberAudits().find(memberCode);
  if (it == MemberAudits().end() || !it->second) return;
  std::unique_ptr<JcAudit_Base> audit = it->second();
  if (audit) audit->RunAll();
}

bool JcAuditContext::ShowResults(int memberCode, std::wstring* why) {
  // The file is read only while no results are present, so findings of a run in this session are
  // not overwritten by older ones on disk.
  if (!m_resultsPresent && ReadAuditResultFile(why)) m_resultsPresent = true;
  if (!m_resultsPresent) return false;
  m_shownTree->CopyFiltered(memberCode, *m_resultTree);
  QELCheckOut::CheckUpOut(m_shownTree.get());
  return true;
}

int JcAuditContext::WriteAuditResultFile() {
  JcAuditFile file;
  file.SetPath(ResultFilePath());
  file.KeepCheckFile();
  if (!file.OpenWrite()) return 0;
  file.WriteStamp();
  const bool ok = m_resultTree->WriteTo(file);
  // Close comes first in the test because it puts the file in place and can fail itself; a
  // successful WriteTo alone does not mean that anything reached the disk.
  return file.Close() && ok ? 1 : 0;
}

int JcAuditContext::ReadAuditResultFile(std::wstring* why) {
  JcAuditFile file;
  file.SetPath(ResultFilePath());
  const std::wstring name = Utf8ToWide(ResultFilePath());
  const bool en = AuditEnglish();
  if (!file.OpenRead()) {
    if (why != nullptr)
      *why = en ? L"There are no audit findings (" + name + L" is not there): run the audit first (AuditBase_Run)"
                : L"没有校审结果（" + name + L"不存在），请先进行校审（AuditBase_Run）";
    return 0;
  }
  // Findings cut short, edited or damaged would be shown as fewer or other findings.
  if (const std::wstring mismatch = file.CheckFileMismatch(); !mismatch.empty()) {
    if (why != nullptr)
      *why = en ? L"The audit findings " + name + L" are damaged: " + mismatch + L"; not read"
                : L"校审结果文件" + name + L"已损坏：" + mismatch + L"，未读取";
    return 0;
  }
  // The trees are emptied only after the file has been opened and matched against its check file,
  // so a missing or damaged file leaves the present findings as they were. A failure beyond this
  // point leaves them cleared.
  m_shownTree->Detach();
  m_resultTree->Clear();
  int64_t stamp = 0;
  file.ReadInt64(stamp);
  if (AcceptedFileStamps().IsAccepted(stamp) && m_resultTree->ReadFrom(file)) return 1;
  if (why != nullptr)
    *why = en ? L"The audit findings " + name + L" are damaged or of another version: not read"
              : L"校审结果文件" + name + L"已损坏或版本不符，未读取";
  return 0;
}

std::wstring FormatAuditElapsedTime(uint32_t elapsedMs) {
  // 3725500 ms is 3725.5 s: h = 1 leaves 125.5, m = 2 leaves 5.5, and the text is " 1:02:05.50".
  double x = elapsedMs / 1000.0;
  const int h = static_cast<int>(x / 3600);
  x -= 3600.0 * h;
  const int m = static_cast<int>(x / 60);
  const double s = x - 60.0 * m;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%2d:%02d:%05.2f", h, m, s);
  return Utf8ToWide(buf);
}

void UpdateAuditElapsedTime() {
  JcAuditContext* ctx = JcAuditContext::Current();
  const uint32_t start = ctx ? ctx->StartTime() : 0;
  // Unsigned difference: a wrap of the tick counter still gives the span.
  const uint32_t elapsed = static_cast<uint32_t>(GetTickCount()) - start;
  QProcessUI_SetTotalTime(FormatAuditElapsedTime(elapsed).c_str());
  QUpdateProcessUI();
  QForceUpdateProcessUI();
}

int IsDrawingAuditOn() {
  JcAuditContext* ctx = JcAuditContext::Current();
  return ctx ? ctx->Settings().GetIntParam(2) : 0;
}

// Copies the two clause switches into globals. Later changes to the settings have no effect on
// them until this is called again; without a context both are off and RunSetting is null.
void CacheClauseFilters() {
  JcAuditContext* ctx = JcAuditContext::Current();
  RunSetting = ctx ? &ctx->Settings() : nullptr;
  MandatoryClausesOn = RunSetting && RunSetting->GetSwitch(1);
  OtherClausesOn = RunSetting && RunSetting->GetSwitch(2);
}
