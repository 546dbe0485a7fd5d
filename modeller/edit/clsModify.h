#pragma once
// Attribute edits of placed members in bulk: the kinds ticked on a modeless panel take the
// panel's value from every confirmed selection, while temporary labels on the layer of kind 989
// show the current value of every shown member. The whole command is one edit bracket.
#include "ops/clsAppBase.h"

#include <memory>

class EditBracket;
class V_Dlg_ModifyEccentric;
class V_Dlg_ModifyHinge;
class V_Dlg_ModifyStep1H;
class V_Dlg_SetBotElevate;
class V_Dlg_ModifyLoad;

/// Label texts of the attribute edits: "{\H1.0x;%1d}" eccentricity (height 240), the hinge word
/// ("两端刚接", "起点铰接", "终点铰接", "两端铰接"), "{\H0.8x;%ld}" first-step height and
/// "{\H0.8x;%.1f}" elevation (m) (height 300).
const wchar_t* HingeLabelWord(int hingeBits);

/// Base of the four operations: the bracket and the labels.
class clsModifyBase : public clsAppBase {
 public:
  clsModifyBase();
  ~clsModifyBase() override;

 protected:
  void OpenBracket();
  void CloseBracket();
  /// Deletes the labels and draws them again.
  void RedrawLabels();
  virtual void DrawLabels() = 0;

 private:
  std::unique_ptr<EditBracket> m_bracket;
};

/// "dravo_modify_eccentric": eccentricity of tie beams and foundation beams.
class clsModifyEccentric : public clsModifyBase {
 public:
  ~clsModifyEccentric() override;
  int BeginPick() override;
  void EndPick() override;
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  V_Dlg_ModifyEccentric* m_pDlg = nullptr;

 protected:
  void DrawLabels() override;
};

/// "dravo_modify_hinge": hinged start and end of tie beams.
class clsModifyHinge : public clsModifyBase {
 public:
  ~clsModifyHinge() override;
  int BeginPick() override;
  void EndPick() override;
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  V_Dlg_ModifyHinge* m_pDlg = nullptr;

 protected:
  void DrawLabels() override;
};

/// "dravo_modify_step1h": first-step height of isolated footings and pile caps (a definition
/// with the new height: an equal one reused, else a new one).
class clsModifyStep1H : public clsModifyBase {
 public:
  ~clsModifyStep1H() override;
  int BeginPick() override;
  void EndPick() override;
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  V_Dlg_ModifyStep1H* m_pDlg = nullptr;

 protected:
  void DrawLabels() override;
};

/// "dravo_modify_botelevate": bottom elevation (absolute) of footings, beams, main and waterproof
/// slabs, caps, tie beams and strip footings; the top of piles.
class clsSetBotElevat : public clsModifyBase {
 public:
  ~clsSetBotElevat() override;
  int BeginPick() override;
  void EndPick() override;
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  V_Dlg_SetBotElevate* m_pDlg = nullptr;
  // The values last read from the panel.
  bool m_ticks[7] = {};
  int m_nTopFlag = 0;
  double m_dElevation = 0.0;

 protected:
  void DrawLabels() override;
};

/// "dravo_modify_load": additional dead and live line loads of tie beams (kN/m).
class clsModifyLoad : public clsModifyBase {
 public:
  ~clsModifyLoad() override;
  int BeginPick() override;
  void EndPick() override;
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  V_Dlg_ModifyLoad* m_pDlg = nullptr;

 protected:
  void DrawLabels() override;
};

/// Command entries.
void ModifyEccentricCommand();
void ModifyHingeCommand();
void ModifyStep1HCommand();
void ModifyBotElevateCommand();
void ModifyLoadCommand();
