#pragma once
// The definition list of the placement commands, the dialog of the docked panel "基础截面列表":
// one row per section definition of the member kind being placed, first column its number
// (1-based place in the definition group), second its label.
#include "dlg/V_Dlg_Base.h"
#include "w3n/w3nUniqueID.h"

class w3nDbBlock;

class V_Dlg_AppProperty : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3040;
  static constexpr int kList = 1001;

  explicit V_Dlg_AppProperty(int kind, CWnd* pParent = nullptr);
  /// Fills the list with the kind's definitions and selects the first row.
  BOOL OnInitDialog() override;
  /// The selected row, -1 when none.
  int GetSelectedRow() const;
  /// The id (with its save number) of the selected row's definition; ERR when none is selected
  /// or the definition left the group.
  w3nUniqueID GetSelectedDefId() const;
  /// The definition block of the selected row; null when none is selected.
  w3nDbBlock* GetSelectedDef() const;
  int GetKind() const { return m_kind; }

  /// The panel's dialog while one is shown, else null.
  static V_Dlg_AppProperty* Current() { return s_pCurrent; }

  ~V_Dlg_AppProperty() override;

 private:
  int m_kind;
  static V_Dlg_AppProperty* s_pCurrent;
};

/// Shows the definition panel (created when the host has not yet) with a new list of the kind's
/// definitions; the list takes the next dialog answer of the command ("1001=#N" or "1001=NUMBER"
/// selects a row; unanswered, the first row stays selected). The panel's earlier list goes.
V_Dlg_AppProperty* ShowDefinitionList(int kind);
/// Destroys the panel's list (CloseParaPanels closes the panel itself).
void CloseDefinitionList();
