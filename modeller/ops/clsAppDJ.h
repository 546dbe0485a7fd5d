#pragma once
// Isolated footings (member kind 8) placed on nodes: by a definition of the definition panel
// (mode 0), as copies of a model footing (888), sized automatically at picked nodes (2, in
// clsAppDJAuto.cpp), over two picked columns or as beam-type footings (4, 5, 6), and over the
// columns or walls inside a fence (clsAppDJ_Fence: 1, 3).
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_DJ.h"
#include "geometry/zorZiv.h"
#include "ops/clsAppBase.h"

#include <cstdint>
#include <vector>

class V_qelAppColumn;
class V_qelAppDJ;
class V_qelAppNode;
class V_Dlg_AutoAppDJ;
class V_Dlg_AutoAppDJ_One;
class V_Dlg_SetAppPara_DJ;
class V_Dlg_AppDJ_OneBeam;
class V_Dlg_AppDJ_DouBeam;

/// Values of the placement window of mode 0.
struct FootingPlacementValues {
  double ex = 0, ey = 0;  // mm, relative to the column
  double ang = 0;         // radians
  double dBotElevat = -2.0;  // m
  int isBGAbs = 0;        // 0 to the column bottom, 1 to 0.0
  int pickStyle = 0;      // 0 cursor, 1 axis, 2 (hidden)
};

/// How a node takes a footing: 1 a pile cap is linked to it, 2 a strip footing passes on one of
/// its grid lines, 3 its column carries a pier, else 0 (also for a missing node). A footing may
/// go on states 0 and 2.
int NodeFootingState(const w3nUniqueID& node);
/// The same test for the node a column stands on.
bool IsNodeFreeForFooting(const V_qelAppColumn* column);

class clsAppDJ : public clsAppBase {
 public:
  clsAppDJ() = default;
  ~clsAppDJ();

  /// Mode 0 and 888: the preview of the footings a pick would place, in magenta; modes 4 to 6:
  /// the columns under the cursor and those picked highlighted.
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  using clsAppBase::OnDraw;
  /// Makes nodes, columns and footings pickable (mask 13) and opens the mode's window; mode 0
  /// answers 0 when there is no isolated-footing definition.
  int BeginPick() override;
  /// Gives the layer locks back and closes what BeginPick opened.
  void EndPick() override;
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;

  /// The nodes that the picked objects stand for (pick style 0: columns, nodes and footings;
  /// 1, mode 0 only: the free nodes of the whole axis line of a picked grid line).
  void CollectFootingNodes(const std::vector<w3nDbBlock*>& objects, std::vector<w3nUniqueID>& nodes, int pickStyle);
  /// One footing at the node: mode 0 from the values and the panel's definition, 888 a copy of
  /// the model footing sitting on its new column as the model sits on its own.
  void CreateFootingAtNode(const w3nUniqueID& node, const FootingPlacementValues& values);
  /// Erases the node's footing (and those of the footing's further nodes), combines the
  /// footing's offsets with the given column's (or the node's column) when bCombine is set, adds
  /// it to the drawing and links it to its nodes.
  void AddFootingToModel(V_qelAppDJ* footing, const w3nUniqueID& node, V_qelAppColumn* column, int bCombine);
  /// True when the definition of GetDefId is a beam-type footing (kinds 8 and 9).
  bool IsBeamTypeFootingDef();

  // Columns picked one by one (modes 4, 5, 6).
  void ColumnLoop();
  CString ColumnPrompt() const;
  void AddPickedColumns(const std::vector<w3nDbBlock*>& objects, std::size_t limit);
  void OnColumnsComplete();
  bool ColumnsParallel() const;
  /// The plan position of a column: its node at the column bottom moved by its eccentricities.
  static zorZiv::zorPoint2D ColumnPosition(const V_qelAppColumn* column);
  /// Two-beam geometry of mode 6: lDis1, lDis2 (mm) and the orientation from the footing's first
  /// step and the four picked columns.
  bool TwoBeamGeometry(const V_qelAppDJ* footing, int& dis1, int& dis2, int& orientation) const;

  // Automatic layout (clsAppDJAuto.cpp)
  /// The calculation kind and the shared layout parameters from the mode's window; 0 when the
  /// window is missing or its values do not validate.
  virtual int GetAutoParameters(int& kind);
  /// The branches of GetAutoParameters for the windows of modes 4, 5 and 6.
  int GetAutoParametersOwnWindows(int& kind);
  void OpenAutoFootingWindow();
  void CloseAutoFootingWindow();
  void OnPickAutoFootings(const std::vector<w3nDbBlock*>& objects);
  void CollectAutoFootingNodes(const std::vector<w3nDbBlock*>& objects, std::vector<std::int32_t>& nodeIds);
  void AutoPlaceFootings(const std::vector<std::int32_t>& nodeIds);
  int GetWallPolygonCount() const;
  void GetWallPolygonXY(float* x, float* y) const;
  bool ReadFootingResults();
  bool CreateAutoFootings(const std::vector<std::int32_t>& nodeIds);
  void AddComputedDefinitions();
  bool CreateComputedFootings(const std::vector<std::int32_t>& nodeIds);

 protected:
  /// Reads the placement window (defaults without one); valid false when validation refused it.
  FootingPlacementValues ReadPlacementWindow(bool validate, bool& valid) const;
  /// The column a picked column, node or footing stands for; null when none.
  static V_qelAppColumn* FindColumnOf(w3nDbBlock* object);
  /// The window of modes 4, 5 and 6 (two-column, one-beam, two-beam).
  void OpenColumnWindow();
  void CloseColumnWindow();
  /// The footing a pick would place at the node (not in the drawing); null without a definition.
  V_qelAppDJ* BuildFooting(const w3nUniqueID& node, const FootingPlacementValues& values);

  V_Dlg_AutoAppDJ* m_pDoubleWnd = nullptr;        // modes 1, 3, 4
  V_Dlg_AutoAppDJ_One* m_pAutoWnd = nullptr;      // mode 2
  V_Dlg_SetAppPara_DJ* m_pPlaceWnd = nullptr;     // mode 0
  std::vector<V_qelAppColumn*> m_pickedColumns;   // modes 4, 5, 6
  V_Dlg_AppDJ_OneBeam* m_pOneBeamWnd = nullptr;   // mode 5
  V_Dlg_AppDJ_DouBeam* m_pDouBeamWnd = nullptr;   // mode 6
  std::vector<V_ClsData_Def_DJ> m_computedDefs;
  std::vector<V_ClsData_App_DJ> m_computedApps;
  std::vector<zorZiv::zorPoint2D> m_wallPolygon;  // the fence of mode 3
};

/// Footings over the columns (mode 1) or under the walls (mode 3) inside a fence.
class clsAppDJ_Fence : public clsAppDJ {
 public:
  void BeginFence() override;
  int EndFence() override;
  void OnFencePoints(w3nPoint3d* points, int count) override;
  int GetAutoParameters(int& kind) override;

  /// False (with its message) when a node inside the polygon has a pile cap, a strip footing or
  /// a column with a pier.
  bool FenceNodesFree(const std::vector<zorZiv::zorPoint2D>& polygon);
  void MultiColumnFooting(w3nPoint3d* points, int count);
  void WallFootings(w3nPoint3d* points, int count);
};

/// "dravo_dj_app": the definition list of the isolated footings, then mode 0 picks.
void PlaceFootingsEntry();
/// "dravo_dj_double" (4), "dravo_dj_onefbeam" (5), "dravo_dj_doufbeam" (6): the column loop.
void PlaceColumnFootingsEntry(int mode);
/// "dravo_dj_multical" (1), "dravo_dj_wall" (3): the fence.
void PlaceFenceFootingsEntry(int mode);
