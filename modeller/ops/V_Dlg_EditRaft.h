#pragma once
// The raft edit tool bar of "dravo_raft_edit" (template 3121): the edit method and the edit object
// start the matching raft edit command at once; one bar at a time, kept in the plug-in's slot.
#include "dlgbase/V_Dlg_Base.h"

/// Methods 13031 "点点连接" .. 13037 "镜像" (0-6), out length edit 3001 (mm), region edit 13041
/// "增补" / 13042 "切割", objects 15187 "全部(自动判断)" .. 15192 "洞口" (0-5), legend 3293 and 3294,
/// button 1 "关闭". Section "V_Dlg_EditRaft", key "VALUE" = method and object ("%ld,%ld").
class V_Dlg_EditRaft : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3121;
  enum : int {
    kMethod0 = 13031, kMethodLast = 13037, kOutLength = 3001, kAdd = 13041, kCut = 13042, kObject0 = 15187,
    kObjectLast = 15192, kLegendWait = 3293, kLegendPicked = 3294, kClose = 1
  };
  V_Dlg_EditRaft();
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override {}
  afx_msg void OnClose();
  /// Method, add/cut and object from the checked radios.
  void ReadRadios();

  int m_nMethod = 0, m_nObject = 0;
  int m_nPrevMethod = -1, m_nPrevObject = 0;
  int m_nAddCut = 0;  // 0 add, 1 cut
  int m_nSnap[3] = {0, 0, 0};  // object snap, snap tracking, polar tracking at initialisation

 protected:
  DECLARE_MESSAGE_MAP()
};

/// The plug-in's single tool-bar slot.
V_Dlg_EditRaft*& RaftEditToolbarSlot();
/// Creates the bar on the active view with the stored method and object checked ("增补" always).
void OpenRaftEditToolbar();
/// Method and object read from the radios and stored; the bar destroyed and the slot cleared.
void CloseRaftEditToolbar();
/// The command life's clean-up: the bar closed; 1.
int RaftEditLifeCleaner();
/// Applies the bar's method and object (re-read from the radios when asked): the shared edit
/// object and region operation set and the method's command started, unless method and object
/// are those applied last and the method is neither "移动" nor "复制".
void ApplyRaftEditMode(bool reRead);
/// "dravo_raft_edit": with a main raft or a waterproof slab, a new bar whose method starts at once.
void RaftEditCommand();
/// Starts a command by name (the bar's edit commands and "dravo_null"); the host's by default.
using RaftEditCommandRunner = void (*)(const wchar_t* name, WPARAM wParam, LPARAM lParam);
/// Installs the runner (null: the host's); returns the one installed before.
RaftEditCommandRunner SetRaftEditCommandRunner(RaftEditCommandRunner runner);
/// Region edit object filter of an object index (0-5): 7, 0, 1, 2, 4, 3.
int RaftEditObjectFilter(int object);
