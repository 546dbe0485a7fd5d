#pragma once
// The pile-length edit ("dravo_modifypilelen"): picked piles, and the piles of picked caps, take
// the length of the panel; every pile shows its length while the command runs.
#include "ops/clsEditBase.h"

#include <vector>

class V_Dlg_ModifyPileL;

class clsEditPile : public clsEditBase {
 public:
  clsEditPile() = default;
  ~clsEditPile() override;
  clsEditPile(const clsEditPile&) = delete;
  clsEditPile& operator=(const clsEditPile&) = delete;

  /// The panel on the active view with the stored length; only piles and caps pickable.
  int BeginPick() override;
  /// A valid length stored; the panel destroyed; the layer locks given back.
  void EndPick() override;
  /// Picks until Esc or a cancel; an empty pick or Enter with nothing ends it. Each pick takes
  /// the panel's length (a pick with an invalid length changes nothing) into the picked piles and
  /// caps in one edit bracket.
  int PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) override;
  /// The length (m) into the piles and caps among the objects; the number changed.
  static int SetPileLengths(const std::vector<w3nDbBlock*>& objects, double length);

 private:
  V_Dlg_ModifyPileL* m_pDlg = nullptr;
};

/// "dravo_modifypilelen": the lengths shown, the edit run with "请选择要修改桩长的桩或承台", the
/// lengths hidden again.
void ModifyPileLengthCommand();
