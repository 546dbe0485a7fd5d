#pragma once
// Additional loads besides those of the superstructure: point loads on nodes (picked on a node or
// its column) and line loads on grid lines (picked on a grid line, a foundation beam or a wall on
// it). "dravo_pt_load_edit" (mode 71) and "dravo_line_load_edit" (72) place them, replacing what
// the target carried; "dravo_load_del" (73) deletes them. After the loop the additional loads of
// the whole model are written to the model database.
#include "ops/clsAppBase.h"

class V_Dlg_Line_Load;
class V_Dlg_Point_Load;
class V_Dlg_Load_Del;

class clsEditLoad : public clsAppBase {
 public:
  static constexpr int kModePoint = 71, kModeLine = 72, kModeDelete = 73;
  ~clsEditLoad() override;
  int BeginPick() override;
  void EndPick() override;
  /// Edits apply at each pick and a confirmation ends them; a deletion applies on confirmation.
  int PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) override;
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;

  /// The mode's panel on the active view; mode 73 also ticks its boxes from section "delload"
  /// and locks the kinds of the unticked ones.
  void OpenLoadPanel();
  void CloseLoadPanel();
  /// The panel's ten (six) values; true when one exceeds 0.01 in magnitude, false (the field
  /// named) when a field holds no number.
  bool ReadPointLoadPanel(double values[10]);
  bool ReadLineLoadPanel(double values[6]);

  V_Dlg_Line_Load* m_pLineDlg = nullptr;
  V_Dlg_Point_Load* m_pPointDlg = nullptr;
  V_Dlg_Load_Del* m_pDelDlg = nullptr;
};

/// Opens and closes every node and grid line that carries additional loads, so that it draws (or
/// stops drawing) them.
void RegenLoadedNodes();
void RegenLoadedGridLines();

void PointLoadEditCommand();
void LineLoadEditCommand();
void LoadDeleteCommand();
