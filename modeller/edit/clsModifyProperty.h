#pragma once
// "dravo_modifyproperty": the soil bearing parameters of footings, beams, main and waterproof
// slabs, caps and strip footings member by member, over the project's values (99999: the
// project's value applies). The command is the registered object cmdModifyProperty.
#include "edit/clsModify.h"
#include "w3n/w3nBaseCmd.h"

class V_Dlg_ModifyProperty;

class clsModifyProperty : public clsModifyBase {
 public:
  ~clsModifyProperty() override;
  int BeginPick() override;
  void EndPick() override;
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  V_Dlg_ModifyProperty* m_pDlg = nullptr;

 protected:
  /// The labels: c ; d ; e ; f ; g (long form, methods 0 and 4) or c ; d ; e with the unset
  /// values shown as the project's.
  void DrawLabels() override;

 private:
  /// Saves the window's values, destroys it and clears the slot.
  void CloseWindow();
};

class cmdModifyProperty : public w3nBaseCmd {
 public:
  void Do() override;
};
