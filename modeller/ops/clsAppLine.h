#pragma once
// Line members on grid lines: foundation beams (kind 128, mode 30 "dravo_fbeam_app"), tie beams
// (1024, mode 61 "dravo_ll_app") and strip footings (4096, mode 80 "dravo_tj_app"; the designed
// strips of modes 81 "dravo_tj_auto_app" and 82 "dravo_tj_auto_app_double"). A grid line carries
// at most one member of each kind; mode 888 puts copies of a model member on other grid lines.
#include "ops/clsAppBase.h"

#include <memory>
#include <vector>

class V_qelAppNet;
class V_qelAppWall;
class V_ClsData_Def_TJ;
class V_ClsData_App_TJ;
class V_Dlg_SetAppPara_FBeam;
class V_Dlg_SetAppPara_LL;
class V_Dlg_SetAppPara_Line;
class V_Dlg_SetAutoPara;

/// What a placement window gives a line member.
struct LineMemberValues {
  int ec = 0;                  // axis offset from the grid line, mm
  double bottomElevation = -1.5;  // m
  int reference = 1;           // 0 to the column bottom, 1 to structure 0.0
  int pickStyle = 0;           // 0 "cursor", 1 "axis"
  int range = 0;               // foundation beams: 0 any line, 1 only lines under a wall
  double addedDead = 0.0, addedLive = 0.0;  // tie beams, kN/m
};

/// The eccentricity (mm) of the first wall on the grid line; 0 without a wall.
int WallEccentricityOn(const V_qelAppNet* line);

class clsAppFBeam : public clsAppBase {
 public:
  enum : int { kModeApp = 30 };
  clsAppFBeam();
  ~clsAppFBeam();
  clsAppFBeam(const clsAppFBeam&) = delete;
  clsAppFBeam& operator=(const clsAppFBeam&) = delete;
  /// Grid lines and foundation beams pickable; mode 30 opens the placement window.
  int BeginPick() override;
  void EndPick() override;
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  using clsAppBase::OnDraw;
  /// The grid lines the picks stand for: a beam its line, a line itself; lines with a strip
  /// footing left out, with range 1 also lines without a wall; each line once.
  void CollectBeamGridLines(const std::vector<w3nDbBlock*>& objects, int pickStyle, int range,
                            std::vector<V_qelAppNet*>& lines) const;
  /// Beams with the values (mode 888: copies of the model beam) on the lines: a beam already on
  /// a line is updated in place.
  void PlaceOnGridLines(const std::vector<V_qelAppNet*>& lines, const LineMemberValues& values);

 private:
  V_Dlg_SetAppPara_FBeam* m_pWnd = nullptr;
};

class clsAppLL : public clsAppBase {
 public:
  enum : int { kModeApp = 61 };
  clsAppLL();
  ~clsAppLL();
  clsAppLL(const clsAppLL&) = delete;
  clsAppLL& operator=(const clsAppLL&) = delete;
  int BeginPick() override;
  void EndPick() override;
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  using clsAppBase::OnDraw;
  /// A tie beam its line, a line itself; lines added in the foundation model left out (in pick
  /// style 1 such a picked line gives nothing).
  void CollectTieBeamGridLines(const std::vector<w3nDbBlock*>& objects, int pickStyle,
                               std::vector<V_qelAppNet*>& lines) const;
  /// Tie beams on the lines, linked to the line and both its end nodes; one already on a line is
  /// updated in place.
  void PlaceOnGridLines(const std::vector<V_qelAppNet*>& lines, const LineMemberValues& values);

 private:
  V_Dlg_SetAppPara_LL* m_pWnd = nullptr;
};

class clsAppTJ : public clsAppBase {
 public:
  enum : int { kModeApp = 80, kModeAuto = 81, kModeAutoDouble = 82 };
  clsAppTJ();
  ~clsAppTJ();
  clsAppTJ(const clsAppTJ&) = delete;
  clsAppTJ& operator=(const clsAppTJ&) = delete;
  /// Mode 80: grid lines, walls, fill walls and strips pickable, the placement window; modes 81,
  /// 82 and 888: walls, fill walls and strips, and (81, 82) the automatic window.
  int BeginPick() override;
  void EndPick() override;
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  using clsAppBase::OnDraw;

  /// Pick style 1: the picked strip's or line's axis, lines with a wall and no foundation beam.
  void CollectWallGridLines(const std::vector<w3nDbBlock*>& objects, std::vector<V_qelAppNet*>& lines) const;
  /// Pick style 0 (and modes 81, 888): the lines of the picked walls and strips that carry a wall
  /// and no foundation beam.
  void CollectWallGridLinesOfPicks(const std::vector<w3nDbBlock*>& objects, std::vector<V_qelAppNet*>& lines) const;
  /// Strips with the values (mode 888: copies of the model strip) on the lines.
  void PlaceOnGridLines(const std::vector<V_qelAppNet*>& lines, const LineMemberValues& values);
  /// The strip on the line replaced by the new one, whose ec gains the wall's eccentricity.
  void AddStripFooting(V_qelAppNet* line, std::unique_ptr<class V_qelAppTJ> strip);
  /// False, the command failed with the reason, when a line's wall stands on a main slab: the slab
  /// carries that wall, a strip footing under it would take the wall's load off the slab and be
  /// weighed with it.
  bool LinesOffMainSlabs(const std::vector<V_qelAppNet*>& lines) const;

  // ---- the designed strips (modes 81, 82) ----
  /// Mode 82: pairs of walls until cancelled, each pair checked and designed.
  int PickTwoWallsLoop();
  /// Two lines of equal length (1 mm) and parallel direction whose first ends lie at most 5 m
  /// apart; farther apart says "两墙间距%.2f米,不能大于5米！".
  bool CheckTwoWalls(const V_qelAppNet* first, const V_qelAppNet* second) const;
  /// The model database steps and the design run for the lines (code 0 one strip a line, −1 one
  /// strip under two lines).
  void DesignStripFootings(int code, const std::vector<V_qelAppNet*>& lines);
  void DesignTwoWallFooting(V_qelAppNet* first, V_qelAppNet* second);
  /// Runs the design and turns its results into definitions and strips.
  void CreateDesignedStripFootings(int code, const std::vector<V_qelAppNet*>& lines);
  /// Called by the design run: the two result lists read; 0 when no placement was read.
  int ReadDesignedStripFootings();
  /// The automatic window with the model database's "TJAutoPara" bg and isBGAbs; none when the
  /// database cannot be opened.
  void OpenAutoWindow();

  std::vector<std::unique_ptr<V_ClsData_Def_TJ>>& ComputedDefinitions() { return m_defs; }
  std::vector<std::unique_ptr<V_ClsData_App_TJ>>& ComputedPlacements() { return m_apps; }

 private:
  V_qelAppWall* m_pFirstWall = nullptr;
  V_Dlg_SetAutoPara* m_pAutoWnd = nullptr;
  V_Dlg_SetAppPara_Line* m_pWnd = nullptr;
  std::vector<std::unique_ptr<V_ClsData_Def_TJ>> m_defs;
  std::vector<std::unique_ptr<V_ClsData_App_TJ>> m_apps;
};

/// Commands "dravo_fbeam_app", "dravo_ll_app", "dravo_tj_app", "dravo_tj_auto_app",
/// "dravo_tj_auto_app_double".
void FBeamAppCommand();
void LLAppCommand();
void TJAppCommand();
void TJAutoAppCommand();
void TJAutoAppDoubleCommand();
