#pragma once
// Read-only reference tables beside the raft parameter page: recommended subgrade reaction
// coefficients K by kind of ground, and the proportionality coefficient m of the soil's
// horizontal resistance for bored and precast piles.
#include "classlib/CString.h"
#include "ui/CDialog.h"

#include <vector>

/// A modal table of three text columns in list control 3069; OK and Cancel only close it.
class V_Dlg_ReferenceTable : public CDialog {
 public:
  enum : int { kList = 3069 };
  V_Dlg_ReferenceTable(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

  /// Column headings and the cells of each row, filled by the derived table.
  std::vector<CString> m_headings;
  std::vector<std::vector<CString>> m_rows;
  /// Column widths as parts of the list's client width less a scroll bar (quarters, thirds).
  std::vector<int> m_widthParts;
  int m_widthDivisor = 1;

 protected:
  /// Grid lines and full-row selection added, the columns inserted left-aligned, one item a row.
  BOOL OnInitDialog() override;
};

/// "基床反力系数推荐值" (template 3111): 22 rows of ground kinds and K (kN/m3).
class V_Dlg_ParaJFXS : public V_Dlg_ReferenceTable {
 public:
  static constexpr UINT kTemplate = 3111;
  explicit V_Dlg_ParaJFXS(CWnd* pParent = nullptr);
};

/// "m的参考取值范围如下(单位：MN/m^4)" (template 3117): 4 soil classes, bored and precast piles.
class V_Dlg_ParaSXGD : public V_Dlg_ReferenceTable {
 public:
  static constexpr UINT kTemplate = 3117;
  explicit V_Dlg_ParaSXGD(CWnd* pParent = nullptr);
};
