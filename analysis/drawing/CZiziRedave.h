#pragma once
// The result drawer `CZiziRedave`: shown result, draw state, display settings, layers and draw cycle.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CZiziRedave: drawing/dais/DaisPass.cpp
//   CZiziRedave: shell/DrawDispatch.cpp
//   CZiziRedave: shell/DrawerRedraw.cpp
#include <cstdint>
#include <memory>
#include <vector>

#include "drawing/CBaseLayer.h"
#include "geometry/gePoint2d.h"
#include "geometry/gePoint3d.h"
#include "drawing/CBasePrinter.h"
#include "fea/FeaModels.h"
#include "model/RunContext.h"
#include "members/pile/CSettlePoint.h"
#include "classlib/CString.h"

class CBaseModel;
class CDrawTitle;
class CFsbModel;
class CZivLine;
class cjDispPoint;
class cjModel;
class geLine2d;
class gePolyCurve;

/// Result drawer: the shown result, the draw state, display settings, the layer table and the draw cycle.
class CZiziRedave {
 public:
  CZiziRedave();
  CZiziRedave(const CZiziRedave&) = delete;
  CZiziRedave& operator=(const CZiziRedave&) = delete;
  virtual ~CZiziRedave();

  // ---- draw cycle ----
  /// Redraws the result view of the run (null: no model) for the current draw state when NeedRedraw asks
  /// for it; the run is bound to the drawer for the cycle.
  void RedrawResult(const RunContext* run);
  /// 1 when the cycle must draw; 0 when the view is already right (regenerated, or a saved punching
  /// drawing was opened).
  int NeedRedraw();
  void DrawUpperPlan();
  void DrawElements();
  void DrawContours();
  void DrawViewTitle();
  /// Spatial settlement (950) or displacement (951) view of the run (null: no model): raised plates and the node cloud,
  /// members too when withMembers is set.
  void RedrawContourView(const RunContext* run, int withMembers);
  void DrawContourPlates();
  /// Beam elements of the spatial displacement views (951, 980) when beam elements are switched on.
  void DrawContourBeams();
  /// Sizes the drawn-node marks of a spatial view to the main model's nodes, none drawn yet.
  void ClearDrawnNodes(INT_PTR count) { drawnNodes.assign(count > 0 ? static_cast<std::size_t>(count) : 0u, 0); }
  /// Marks a main-model node drawn; true when the view had not drawn it yet (or it lies outside the marks).
  bool MarkNodeDrawn(INT_PTR node) {
    if (node < 0 || node >= static_cast<INT_PTR>(drawnNodes.size())) return true;
    const bool first = drawnNodes[static_cast<std::size_t>(node)] == 0;
    drawnNodes[static_cast<std::size_t>(node)] = 1;
    return first;
  }
  void InsertRefDrawing();
  /// Creates the punching title block for the punching kinds 601-604.
  void CreatePunchTitle();
  /// Recomputes roundOffset from the carry digit X of the calculation parameters: a shown value carries when
  /// the digit after its last one is greater than X.
  void UpdateRoundOffsets();
  /// titlePos from the drawing's extents: the middle in x, five text sizes below the bottom.
  void CalcTitlePosition();

  // ---- selection helpers (over the model the command shows) ----
  void GetBasicComb(const CBaseModel& model);
  void GetStandardComb(const CBaseModel& model);
  void GetQuasiComb(const CBaseModel& model);
  void SelectDeadCaseIfNone(const CBaseModel& model);
  /// Keeps a selection that names a result of the waterproof-slab model (null: none), else selects the slab
  /// model's first load case (the first entry of the waterproof-slab panel).
  void SelectFsbCaseIfNone(const CFsbModel* fsb);
  void SelectDeadCase(const CBaseModel& model);
  /// Load type of the load case nCurResult of the model, -1 outside the list.
  int GetLoadCaseKind(const CBaseModel& model) const;

  // ---- member and element loops ----
  void DrawNodes();
  void DrawGridLines();
  void DrawPolygons();
  void DrawRooms();
  void DrawColumns();
  void DrawWalls();
  void DrawFillWalls();
  void DrawRafts();
  /// Every pile cap of the current model in model order.
  void DrawCaps();
  void DrawFoundationBeams();
  void DrawTieBeams();
  void DrawStripFootings();
  /// Every isolated footing of the current model in the current draw kind.
  void DrawFootings();
  void DrawPiles();
  void DrawFeaPoints();
  void DrawFeaPoints3D();
  void DrawFeaBeams();
  void DrawFeaPlates();
  /// Solid elements of the current model (selector 0 only).
  void DrawFeaSolids();
  void DrawCaseLoads();
  void DrawAdditionLoads();
  /// Governing combined loads of the grid nodes and lines over the basic (targetCombKind 1) or standard (2)
  /// combinations: k 0 largest N, 1 smallest N, 2 largest Mx, 3 smallest Mx, 4 largest My, 5 smallest My.
  void DrawTargetLoads(int k);
  /// Governing anti-floating loads over the waterproof-slab model's standard combinations.
  void DrawAntiFloatLoads();
  /// Punching and local-compression members with their checks (draw kinds 601-604, 607, 921, 922).
  void DrawPunchMembers();
  void DrawCompressMembers();

  /// Width marks of a member with a four-sided outline: from the middles of its first and third sides
  /// to the middle of its grid line (straight or arc). Other outlines draw nothing.
  void DrawMemberAxisMark(const gePolyCurve& outline, const CZivLine& axisOwner) const;
  /// One dash-dot mark line with end ticks and its length as text; nothing for 100 mm or less.
  void DrawAxisMarkLine(const geLine2d& line) const;

  /// Title block text (lines joined by "\\P") at titlePos on the current layer: alignment 49,
  /// 1.5 textSize high, line spacing 1.2.
  void AddTitleText(const CString& text) const;
  /// Value plus the force rounding offset formatted with forceDigits decimals.
  CString FormatForce(double value) const;

  /// The run drawn: bound by the drawing command for its span (DrawerRun), null outside one or without a
  /// model. Every drawing routine below the command reads the model and the run from here.
  const RunContext* run = nullptr;
  /// The models of the run drawn, for the element records (none outside a run).
  FeaModels RunModels() const { return run != nullptr ? FeaModels{&run->model, run->fsb} : FeaModels{}; }
  /// Settlement point and model of a settlement calculation standing while the view is drawn: the footings'
  /// mean settlements are calculated on them (null point: the stored settlements are shown).
  cjDispPoint* settlePoint = nullptr;
  cjModel* settleModel = nullptr;
  /// Marks of the main-model plates lying in a waterproof slab, built for the water-load views while their
  /// plates are drawn (null: none built, the slabs are searched).
  const int* fsbPlateMarks = nullptr;
  int fsbPlateMarkCount = 0;
  /// Settlement points of the last settlement run while the contours are drawn (null: none).
  const CSettlePointArray* settlePoints = nullptr;
  std::unique_ptr<CBasePrinter> printer = std::make_unique<CBasePrinter>();       ///< current draw state
  int nCurResult = -1;  ///< selected load case or combination, -1 none
  int nCurResultKind = -1;  ///< 0 load cases, 1 combinations, -1 none
  std::unique_ptr<CBasePrinter> savedPrinter = std::make_unique<CBasePrinter>();  ///< state of the last drawing
  int savedNumber = -1;  ///< selection of the last drawing
  int savedSet = -1;
  std::unique_ptr<CBaseLayer> layer = std::make_unique<CBaseLayer>();  ///< layer table and layer switches
  std::unique_ptr<CDrawTitle> punchTitle;  ///< punching title block, alive during a draw cycle
  std::vector<char> drawnNodes;  ///< main-model nodes whose value the spatial view drew (ClearDrawnNodes)
  int mainBarDigits = 1;
  int stirrupDigits = 2;
  int ratioDigits = 2;
  int nDecimals = 1;  ///< decimals of forces, moments, pressures and loads
  double rebarAngle = 0.0;
  int rebarValueMode = 0;  ///< 0 max(cal, spec), 1 calculated
  double textSize = 500.0;
  std::uint64_t m_nTextStyle = 0;
  gePoint2d titlePos;
  int planLoad = 0;  ///< the loads drawn come from the foundation plan
  int bLiveLoadReduced = 1;   ///< apply the load-point factors
  int bQuakeMomentCoef = 1;   ///< apply the column-bottom moment amplification
  int bLineLoadAsForce = 0;   ///< line loads shown as totals over the line instead of per metre
  int targetCombKind = 1;     ///< 1 basic, 2 standard combinations in the target-load views
  int bReactionWithFsbLoad = 0;
  int bReactionDeadBeforeClosure = 0;
  int bWallLoadByMesh = 0;  ///< 0 by column and wall segment, 1 by point and line segment
  int bUserContourLimits = 0;
  double contourMax = 0.0;
  double contourMin = 0.0;
  double rangeMax = 0.0;  ///< value range of the last contour map
  double rangeMin = 0.0;
  double cloudScale = 300.0;
  int nBeamDrawStyle = 1;  ///< beam forces per element (1) or per whole member (0)
  double roundOffset[4] = {};  ///< main bars, stirrups, ratios, forces
  int momentByHeightDiff = 0;
  int localSystemOn = 0;  ///< master switch of the local coordinate-system marks
  /// Per-kind switches of the marks: bit 0 grid lines, 1 columns, 2 walls, 3 pile caps, 4 foundation beams,
  /// 5 tie beams, 6 strip footings, 7 isolated footings, 8 piles, 9 rooms, 10 beam elements, 11 plate elements,
  /// 12 point loads, 13 line loads.
  std::uint16_t localSystemKinds = 0x3000;
  int roomRebarRange = 0;
  int showWorstComb = 0;
  CString strRefPath;  ///< reference drawing inserted under every view
  gePoint3d ptRef1;
  gePoint3d ptRef2;
  double dRef1 = 1.0;  ///< scale, angle (rad) and a kept value of the reference drawing
  double dRef2 = 0.0;
  double dRef3 = 1.0;
  int drawTitle = 1;
  int refreshOverlay = 1;
  int fullDrawings = 0;  ///< full drawings made by RedrawResult
  int editing = 1;       ///< attribute views start their pick loop after drawing

  /// True when the marks of the member kind with the given bit are shown.
  bool ShowsLocalSystem(int bit) const { return localSystemOn != 0 && (localSystemKinds >> bit & 1) != 0; }

  // Options of the load drawings.
  int bShowNOnly = 0;
  int bUseMiddlePair = 0;     ///< a load case is drawn from its middle lists (values per metre)
  double dValueOffset = 0.0;  ///< added to every printed value
  int bShowBaseMoment = 0;    ///< moments at the foundation with the shears' moments
  // Element result views.
  int bExtraCaseValues = 0;   ///< add the stage and waterproof-slab parts to load-case values
  int bExtraValuesAlone = 0;  ///< show those parts alone
  double d3DScale = 1.0;      ///< raise of 3-D texts and views per unit value
};

/// Binds a run to the drawer for a scope and puts back the one bound before: the drawer lives across
/// project reloads, a run only as long as the command drawing it.
class DrawerRun {
 public:
  DrawerRun(CZiziRedave& drawer, const RunContext* run) : m_drawer(drawer), m_before(drawer.run) { drawer.run = run; }
  ~DrawerRun() { m_drawer.run = m_before; }
  DrawerRun(const DrawerRun&) = delete;
  DrawerRun& operator=(const DrawerRun&) = delete;

 private:
  CZiziRedave& m_drawer;
  const RunContext* m_before;
};

/// The result drawer; null until the result tab is set up.
extern CZiziRedave* g_pDrawer;
/// The draw cycle first aborts the host's current interactive command.
extern int g_bAbortOnRedraw;
