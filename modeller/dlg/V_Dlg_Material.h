#pragma once
// The page "材料表" of the parameter dialog (template 3057): concrete, reinforcement and stirrup
// grades, covers and minimum reinforcement ratio of the eight member kinds, and the strengths of the
// reinforcement grades (design values under the Chinese codes, characteristic values under
// Eurocode 2 and ACI 318M-14, where the concrete is given by its cylinder strength fck or fc').
#include "classlib/CString.h"
#include "data/CalParaRecords.h"
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/HelpInfo.h"


class JCParaModel;

class V_Dlg_Material : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3057;
  enum : int { kMemberGrid = 3097, kStrengthGrid = 3098, kNote = 3233, kComboBox = 3075 };
  enum : int { kColConcrete = 1, kColSteel, kColStirrup, kColBottom, kColTop, kColRatio };
  explicit V_Dlg_Material(CWnd* pParent = nullptr);

  /// The copies into both grids: member rows 1-8 by their kinds, "--" and
  /// read-only where a kind has no such value; the strengths of the edition's grades.
  void ShowRecord() override;
  /// Both grids read back into the copies; a "--" cell leaves the value its row holds. A concrete grade outside the edition's list, a cover,
  /// ratio or strength that is no number or out of range, or a grade name not offered: the range
  /// message (or the list's), the cell selected, 0 and the copies unchanged.
  int ValidateAndCollect() override;
  /// ValidateAndCollect (its result not looked at), then ids 401-497 from the copies.
  void ExportPara(JCParaModel& model) override;
  /// Ids 401-497 into the copies (the top cover of the raft row only), shown.
  void ImportPara(const JCParaModel& model) override;
  /// The cell becomes a drop-down of the column's choices (columns 1-3 of rows 1-8); the one made
  /// before turns back into a plain cell.
  void MakeDropDown(int row, int col);
  /// The text written into every selected, editable cell of rows 1-8 of that column.
  void FillColumn(int row, int col, const CString& text);
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

  MemberMaterialRow m_rows[kMaterialRows];
  SteelStrengthRec m_steel;
  zorGridCtrl m_gridMember, m_gridStrength;
  V_StaticWarring m_note;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  DECLARE_MESSAGE_MAP()

 private:
  void BuildMemberGrid();
  void BuildStrengthGrid();
  /// Index in m_rows of the kind of a member-grid row (1-8); -1 for another row.
  int TableRow(int gridRow) const;
  /// The failing cell selected after its message.
  void SelectCell(CGridCtrl& grid, int row, int col);
  int m_comboRow = -1, m_comboCol = -1;
};

/// Registers template 3057 (Chinese texts) unless it is there.
void RegisterMaterialPageTemplate();
