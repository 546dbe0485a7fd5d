#pragma once
// Deleting placed members by kind ("dravo_del_obj") and the nodes and grid lines added in the
// foundation model ("dravo_delnodegrid"). Each command is one edit bracket, so one undo step.
#include "ops/clsAppBase.h"

#include <memory>

class V_Dlg_DelSetting;
class EditBracket;

/// Deletes the members of the kinds ticked on its filter panel from every confirmed selection.
class clsDelObj : public clsAppBase {
 public:
  clsDelObj();
  ~clsDelObj() override;
  /// Opens the edit bracket, then the filter panel (which locks the unticked kinds).
  int BeginPick() override;
  /// Gives the locks back, saves and closes the panel, ends the bracket.
  void EndPick() override;
  /// Deletes what the selection holds, first matching rule per object, in selection order.
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;

  /// The panel on the active view, its boxes from section "deldlgpara" and its lock mask applied.
  void OpenDeletePanel();
  /// Writes the boxes to "deldlgpara" and destroys the panel.
  void CloseDeletePanel();

  V_Dlg_DelSetting* m_pDlg = nullptr;

 private:
  std::unique_ptr<EditBracket> m_bracket;
};

/// Deletes grid lines and nodes added in the foundation model, and temporary grid lines.
class clsDelNodeGrid : public clsAppBase {
 public:
  clsDelNodeGrid();
  ~clsDelNodeGrid() override;
  int BeginPick() override;
  void EndPick() override;
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;

 private:
  std::unique_ptr<EditBracket> m_bracket;
};

/// The cap becomes standalone piles at its pile positions (definition, cap pile length, top at
/// the cap bottom); the cap itself is not touched. How many piles were added.
int ConvertCapPilesToSinglePiles(const class V_qelAppDais& cap);

/// Command entries.
void DelObjCommand();
void DelNodeGridCommand();
