#pragma once
// Haunches of rectangular foundation beams, keyed to the beam end nearer the pick point:
// "dravo_fbeam_haunched" places them (with a preview), "dravo_fbeam_del_haunched" removes them.
#include "ops/clsEditBase.h"

class V_Dlg_SetAppPara_AddY;

class clsAppFBeamY : public clsEditBase {
 public:
  ~clsAppFBeamY() override;
  /// The beam under the cursor drawn with the haunch it would get.
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  int BeginPick() override;
  void EndPick() override;
  /// Every picked foundation beam takes the panel's haunch at the end nearer the pick point.
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;

  V_Dlg_SetAppPara_AddY* m_pDlg = nullptr;
};

class clsAppDelFBeamY : public clsEditBase {
 public:
  int BeginPick() override;
  void EndPick() override;
  /// One beam picked: its haunch at the nearer end goes; a window over several: all of theirs.
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
};

void FBeamHaunchCommand();
void FBeamDelHaunchCommand();
