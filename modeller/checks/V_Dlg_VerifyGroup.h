#pragma once
// The model-check dialog "模型优化与检查": the two layout optimisations with their progress, and a
// tree of check pages run with a text report ("文本结果", "\verify.txt") or into the issue list
// shown by the results panel ("优化+检查").
#include "classlib/CString.h"
#include "dlgbase/V_Dlg_Base.h"
#include "checks/clsVerifyBase.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"

#include <map>
#include <vector>

class CStdioFile;
class w3nDragFilterView;

/// A check page: its values saved to the settings file, its checks run, its boxes set at once.
class V_ChildDlg_VerifyData_Base : public V_ChildDlg_Base {
 public:
  using V_ChildDlg_Base::V_ChildDlg_Base;
  /// The controls taken over and validated, the page's settings key written; FALSE saves nothing.
  virtual BOOL SaveParameters() = 0;
  /// The page's checkers run with the outputs given (each may be null).
  virtual int RunCheck(CStdioFile* report, w3nDragFilterView* view, std::vector<CheckIssue>* issues) = 0;
  virtual void SetAllChecks(BOOL on) = 0;
};

/// Pile spacing and length (template 3100; settings "VerifyPile"/"VerifyPilePara").
class V_Dlg_VerifyPile : public V_ChildDlg_VerifyData_Base {
 public:
  enum : int { IDD = 3100, kUnit = 3181, kSpacingValue = 3182, kSpacingOn = 3183, kLengthOn = 3184, kMinLength = 3186,
               kClearOn = 3224, kMargin = 3225 };
  V_Dlg_VerifyPile();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL SaveParameters() override;
  int RunCheck(CStdioFile* report, w3nDragFilterView* view, std::vector<CheckIssue>* issues) override;
  void SetAllChecks(BOOL on) override;
  /// The stored value "distance,multiple,mode,spacing,length,minimum,clear,margin" (a six-field
  /// value completed with 1 and 5) into the fields.
  void ReadValue(const CString& text);

  int m_distance = 1000;    // mm
  double m_multiple = 1.0;  // pile diameters
  int m_mode = 1;           // 0 distance in mm, 1 multiple of the diameter
  double m_minLength = 5.0; // m
  int m_clearCoincident = 0;
  CComboBox m_unit;
  int m_spacingOn = 1;
  int m_lengthOn = 1;
  int m_margin = 0;  // mm

 private:
  void ShowSpacingValue(int unit);
  void UpdateEnabled();
};

/// A page of one switch, stored as the first field of its settings key (1 when missing).
class V_ChildDlg_VerifySwitch : public V_ChildDlg_VerifyData_Base {
 public:
  V_ChildDlg_VerifySwitch(UINT idd, int checkId, const wchar_t* section, const wchar_t* key);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL SaveParameters() override;
  void SetAllChecks(BOOL on) override;
  int m_on = 0;

 private:
  int m_checkId;
  const wchar_t* m_section;
  const wchar_t* m_key;
};

/// Foundation-beam overlaps (template 3102; "VerifyFBeam"/"VerifyFBeamPara").
class V_Dlg_VerifyFBeam : public V_ChildDlg_VerifySwitch {
 public:
  enum : int { IDD = 3102, kCheckOn = 3187 };
  V_Dlg_VerifyFBeam();
  int RunCheck(CStdioFile* report, w3nDragFilterView* view, std::vector<CheckIssue>* issues) override;
};

/// Pier, footing and cap outlines (template 3113; "VerifyIns"/"VerifyInsPara").
class V_Dlg_VerifyIns : public V_ChildDlg_VerifySwitch {
 public:
  enum : int { IDD = 3113, kCheckOn = 3232 };
  V_Dlg_VerifyIns();
  int RunCheck(CStdioFile* report, w3nDragFilterView* view, std::vector<CheckIssue>* issues) override;
};

/// Main-raft edges (template 3164; "VerifyRaft"/"VerifyRaftPara").
class V_Dlg_Verify_Raft : public V_ChildDlg_VerifyData_Base {
 public:
  enum : int { IDD = 3164, kCheckOn = 3232, kHeight = 3001 };
  V_Dlg_Verify_Raft();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL SaveParameters() override;
  int RunCheck(CStdioFile* report, w3nDragFilterView* view, std::vector<CheckIssue>* issues) override;
  void SetAllChecks(BOOL on) override;
  int m_on = 0;
  int m_height = 1000;  // mm
};

/// Footings and caps on one node (template 3103): never listed, checks nothing.
class V_Dlg_VerifyNode : public V_ChildDlg_VerifyData_Base {
 public:
  enum : int { IDD = 3103 };
  V_Dlg_VerifyNode();
  BOOL SaveParameters() override { return UpdateData(TRUE); }
  int RunCheck(CStdioFile*, w3nDragFilterView*, std::vector<CheckIssue>*) override { return 0; }
  void SetAllChecks(BOOL) override {}
};

class V_Dlg_VerifyGroup : public CDialog {
 public:
  enum : int { IDD = 3099, kHeading = 3285, kOptimize = 3282, kLine = 3286, kProgress = 3281, kOptimizeList = 3284,
               kTree = 3041, kGroup = 3043, kFrame = 3040, kCheckAll = 3046, kTextResult = 3283, kOptimizeAndCheck = 3191 };
  static constexpr int kProgressRange = 12000;
  V_Dlg_VerifyGroup();
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  void OnSelChanged(HTREEITEM item);
  void OnCheckAll();
  void OnTextResult();
  void OnOptimize();
  void OnOptimizeAndCheck();
  /// Every listed page's values saved and the tree checks written; FALSE at the first page that refuses.
  BOOL SaveAll();
  /// The ticked pages run into the issue list.
  void RunCheckedPages();
  void ShowOptimizingText(int row);
  HTREEITEM FindPageItem(UINT templateId) const;
  void ShowPage(HTREEITEM item);
  CString GetItemPath(HTREEITEM item) const;

  int m_initialPage = 0;
  V_Dlg_VerifyFBeam m_pageFBeam;
  V_Dlg_VerifyPile m_pagePile;
  V_Dlg_VerifyNode m_pageNode;
  V_Dlg_VerifyIns m_pageIns;
  V_Dlg_Verify_Raft m_pageRaft;
  CProgressCtrl m_progress;
  std::vector<int> m_rowStates;  // one 0/1 per optimisation row
  std::vector<CheckIssue>* m_issues = nullptr;
  std::map<HTREEITEM, V_ChildDlg_VerifyData_Base*> m_pages;
  std::vector<int> m_treeChecks;
  CTreeCtrl m_tree;
  CListCtrl m_optimizeList;
  std::vector<UINT> m_rowTitles{3130, 3131};
  wchar_t m_separator = L'>';
  int m_checkAll = 1;
  // Progress of the running optimiser among the ticked rows.
  int m_tickedRows = 0, m_running = 0;

 private:
  void AddPage(V_ChildDlg_VerifyData_Base* page, UINT titleId);
  void LoadTreeChecks();
  void InitOptimizeList();
  std::vector<HTREEITEM> TopItems() const;
};

/// Progress callback of the optimisers: fraction of the running one, the dialog as context.
void OptimizeProgress(double fraction, void* dialog);
/// The command "dravo_verifydata": the results panel closed, the dialog run; after "优化+检查"
/// with issues the results panel opens.
void OpenCheckDialog();
/// Texts of the dialog's string-table ids.
CString VerifyString(UINT id);
