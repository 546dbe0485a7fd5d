#pragma once
// Base of the model checks and layout optimisers: the three outputs a run may ask for (lines of
// an open text report, members highlighted in the temporary drawing, issue records), and the
// process-wide issue list shown in the results panel.
#include "classlib/CString.h"
#include "w3n/w3nDbBlock.h"

#include <cstdint>
#include <vector>

class CStdioFile;
class w3nDragFilterView;

/// Highlight style of the checks' temporary lines.
constexpr int kVerifyHighlightStyle = 30000;

/// One finding. The members are kept by id: a member deleted or rebuilt after the check is not
/// reached through a stale pointer, its issue is dropped instead.
struct CheckIssue {
  w3nUniqueID memberA = w3nUniqueID::ERR;
  w3nUniqueID memberB = w3nUniqueID::ERR;  // ERR when the finding concerns one member
  int kind = 0;                            // 1 piles, 2 foundation beams, 3 outlines
  CString category;
  CString message;
  /// Member A is in the drawing, and member B too when the issue names one.
  bool MembersExist() const;
};

/// Issues of the last "优化+检查" run, in the order the checks appended them.
extern std::vector<CheckIssue> g_CheckIssues;

class clsVerifyBase {
 public:
  clsVerifyBase() = default;
  virtual ~clsVerifyBase() = default;
  clsVerifyBase(const clsVerifyBase&) = delete;
  clsVerifyBase& operator=(const clsVerifyBase&) = delete;

  virtual BOOL CanRun() { return TRUE; }
  /// Draws the member into the view with the style and the highlight colour; nothing without a view.
  virtual void Highlight(w3nDbBlock* member, int style);

  void SetReport(CStdioFile* report) { m_report = report; }
  void SetView(w3nDragFilterView* view) { m_view = view; }
  void SetIssues(std::vector<CheckIssue>* issues) { m_issues = issues; }

 protected:
  /// Writes the text to the report when one is set; a "\r\n" line end is written as one line end
  /// (the report's text mode gives CR LF).
  void WriteReport(const CString& text);
  /// Appends an issue when an issue list is set.
  void AddIssue(const w3nDbBlock* a, const w3nDbBlock* b, int kind, const wchar_t* category, const CString& message);

  CStdioFile* m_report = nullptr;
  w3nDragFilterView* m_view = nullptr;
  std::uint32_t m_colour = 0xFF00FF;  // 0x00BBGGRR
  std::uint32_t m_colour2 = 255;
  std::vector<CheckIssue>* m_issues = nullptr;
};

/// The member number of the drawing labels: save index + 1 (0 for a block that is not an entity).
unsigned MemberNumber(const w3nDbBlock* block);
