#pragma once
// The audit context: settings, result tree, shown tree and audit folder of the library's one
// audit, and the run driver over the member audits.
#include "JcAuditSetting.h"
#include "TreeItemGrp.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>

class JcAudit_Base;

class JcAuditContext {
 public:
  /// Defaults, then "JcAuditSetting.dat" of the audit folder (project folder + "工程校审");
  /// becomes the current context.
  JcAuditContext();
  /// Clears the result tree, detaches the shown tree and writes the settings file.
  ~JcAuditContext();
  JcAuditContext(const JcAuditContext&) = delete;
  JcAuditContext& operator=(const JcAuditContext&) = delete;

  /// The one context (null when none).
  static JcAuditContext* Current();

  JcAuditSetting& Settings() { return *m_settings; }
  TreeItemGrp& ResultTree() { return *m_resultTree; }
  TreeItemGrp& ShownTree() { return *m_shownTree; }
  bool ResultsPresent() const { return m_resultsPresent; }
  void SetResultsPresent(bool on) { m_resultsPresent = on; }
  /// Windows form, UTF-8, no trailing backslash.
  std::string GetAuditFolder() const { return m_folder; }
  /// Deletes the audit copies of the project databases that a model's initialisation does not make
  /// afresh (the result and drawing databases, copied when first read).
  void DeleteAuditCopies();

  bool IsCheckOn(int code) const { return m_settings->IsCheckOn(code); }
  void SetCheckOn(int code, bool on) { m_settings->SetCheckOn(code, on); }
  bool IsAnyCheckOn(int code) const { return m_settings->IsAnyCheckOn(code); }
  static std::string GetAuditCodeName(int index) { return JcAuditSetting::GetCodeName(index); }
  static std::string GetAuditItemName(int code) { return JcAuditSetting::GetItemName(code); }

  /// One complete run over the member kinds switched on; the checks it could not make are named in
  /// the findings as not audited, with the reason.
  void RunAudit();
  /// A check the run leaves out: for want of the construction drawings, or for the reason given (the
  /// session's language).
  void NoteNotAudited(int checkCode, const std::wstring& why = {}) { m_notAudited[checkCode] = why; }
  /// Why checks that need the construction drawings are not made ("" while they are).
  void SetDrawingsMissing(const std::wstring& why) { m_drawingsMissing = why; }
  /// The member audit of one member code, when one of its checks is on.
  void RunMemberAudit(int memberCode);
  /// Loads the result file when no results are present, then hands the member code's part of
  /// the result tree to the checking viewer (910: all). False when there are no results to hand over,
  /// with the reason in *why (host's language) when given.
  bool ShowResults(int memberCode, std::wstring* why = nullptr);

  /// 1 written, 0 not. A check file "JcAuditResult.dat.crc" is written beside it.
  int WriteAuditResultFile();
  /// 1 read, 0 not (the reason in *why when given: no file, a file that differs from its check file,
  /// one that ends early or does not fit); a failed read leaves the results-present flag off.
  int ReadAuditResultFile(std::wstring* why = nullptr);

  void SetMemberToRefind(int kind, int number) {
    m_refindKind = kind;
    m_refindNumber = number;
  }
  int RefindKind() const { return m_refindKind; }
  int RefindNumber() const { return m_refindNumber; }
  uint32_t StartTime() const { return m_startTime; }

  /// Factory of the member audit of a member code; the member-audit files register theirs.
  using MemberAuditFactory = std::function<std::unique_ptr<JcAudit_Base>()>;
  static void RegisterMemberAudit(int memberCode, MemberAuditFactory factory);

  static JcStampSet& AcceptedFileStamps();

 private:
  std::string ResultFilePath() const { return m_folder + "\\JcAuditResult.dat"; }

  uint32_t m_startTime = 0;
  std::unique_ptr<JcAuditSetting> m_settings;
  std::unique_ptr<TreeItemGrp> m_resultTree;
  std::unique_ptr<TreeItemGrp> m_shownTree;
  bool m_resultsPresent = false;
  std::string m_folder;
  std::map<int, std::wstring> m_notAudited;  ///< check code, its own reason ("" the drawings')
  std::wstring m_drawingsMissing;
  int m_refindKind = 0;
  int m_refindNumber = 0;
};

/// Run filters, set at the start of every run.
extern JcAuditSetting* RunSetting;
extern bool MandatoryClausesOn;
extern bool OtherClausesOn;

/// Writes the time since the run started into the process window ("%2d:%02d:%05.2f").
void UpdateAuditElapsedTime();
/// The elapsed-time text of a span in milliseconds.
std::wstring FormatAuditElapsedTime(uint32_t elapsedMs);
/// Integer parameter 2 of the settings: audit the construction-drawing reinforcement.
int IsDrawingAuditOn();
void CacheClauseFilters();
