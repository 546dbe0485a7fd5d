#pragma once
// The pile-cap definition-replacement page (template 3129, 342 × 423 dialog units), the child
// dialog of the docked panel "L_Properties_ReplaceDef": its member list holds every placed pile
// cap, checked or not. While "dravo_dais_merge" runs, the caps picked in the drawing become the
// checked members.
#include "dlg/V_Dlg_Base.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

class w3nDbBlock;

class V_Dlg_Def_Replace : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3129;
  static constexpr int kTree = 3246, kList = 3069, kCanvas = 1009, kClean = 3050, kReplace = 3250, kHint = 3175;

  /// One placed cap of the member list.
  struct CapEntry {
    w3nUniqueID id;
    bool checked = false;
  };

  explicit V_Dlg_Def_Replace(CWnd* pParent = nullptr);
  ~V_Dlg_Def_Replace() override;
  /// Fills the member list.
  BOOL OnInitDialog() override;
  /// The member list from the cap group, in group order, nothing checked.
  void FillCapEntries();
  const std::vector<CapEntry>& GetCapEntries() const { return m_caps; }
  /// The caps among the objects of the working drawing's selection set (each once, in selection
  /// order) become exactly the checked members; returns them, the members to be shown selected.
  /// Selected objects that are no cap of the list are ignored.
  std::vector<w3nDbBlock*> SyncWithSelection();

  /// The page while one exists, else null.
  static V_Dlg_Def_Replace* Current() { return s_pCurrent; }

 private:
  std::vector<CapEntry> m_caps;
  static V_Dlg_Def_Replace* s_pCurrent;
};

/// Shows the replacement panel (created when the host has not yet) with a new page in it; the
/// earlier page goes. Null when the page cannot be created.
V_Dlg_Def_Replace* ShowDefReplacePage();
/// Destroys the page (CloseParaPanels closes the panel itself); returns 1.
int CloseDefReplacePage();
