#pragma once
#include <cstdint>
#include <memory>

#include "drawing/CBaseLayer.h"
#include "shell/CBasePrinter.h"

class CZivLine;
class geLine2d;
class gePolyCurve;

/// Result drawer: the shown result, the draw state, text settings and layer ids.
class CZiziRedave {
 public:
  CZiziRedave() = default;
  CZiziRedave(const CZiziRedave&) = delete;
  CZiziRedave& operator=(const CZiziRedave&) = delete;
  virtual ~CZiziRedave();

  /// Width marks of a member with a four-sided outline: from the middles of its first and third sides
  /// to the middle of its grid line (straight or arc). Other outlines draw nothing.
  void DrawMemberAxisMark(const gePolyCurve& outline, const CZivLine& axisOwner) const;
  /// One dash-dot mark line with end ticks and its length as text; nothing for 100 mm or less.
  void DrawAxisMarkLine(const geLine2d& line) const;
  /// Cap pass of a redraw: every pile cap of the current model in model order.
  void DrawDaisPass();
  /// Every isolated footing of the current model in the current draw kind.
  void DrawFootings();
  /// Redraws the result view for the current draw state. Without a request for a fresh drawing
  /// (g_bRedrawAll 0) and with the draw state and the selected result as last drawn it only
  /// regenerates the view; otherwise it copies the state into the saved one, clears the drawing and
  /// counts a full drawing.
  void RedrawResult();

  int m_nResultNumber = 0;
  int m_nResultSet = 0;
  CBasePrinter m_printer;
  CBasePrinter savedPrinter;  ///< draw state of the last full drawing
  int savedNumber = -1;       ///< selected result of the last full drawing
  int savedSet = -1;
  int fullDrawings = 0;       ///< full drawings made by RedrawResult
  int beamForceBySegment = 1; ///< beam forces per element (1) or per whole member (0)
  std::unique_ptr<CBaseLayer> layer = std::make_unique<CBaseLayer>();  ///< layer table and layer switches
  double m_dTextSize = 500.0;
  std::uint64_t m_nTextStyle = 0;
  int localSystemOn = 0;  ///< master switch of the local coordinate-system marks
  /// Per-kind switches of the marks: bit 0 grid lines, 1 columns, 2 walls, 3 pile caps, 4 foundation beams,
  /// 5 tie beams, 6 strip footings, 7 isolated footings, 8 piles, 9 rooms, 10 beam elements, 11 plate elements,
  /// 12 point loads, 13 line loads.
  std::uint16_t localSystemKinds = 0x3000;
  /// True when the marks of the member kind with the given bit are shown.
  bool ShowsLocalSystem(int bit) const { return localSystemOn != 0 && (localSystemKinds >> bit & 1) != 0; }

  // Options of the load drawings.
  int nDecimals = 1;
  int bLiveLoadReduced = 1;   ///< apply the load-point factors
  int bQuakeMomentCoef = 1;   ///< apply the column-bottom moment amplification
  int bLineLoadAsForce = 0;   ///< line loads shown as totals over the line instead of per metre
  int bShowNOnly = 0;
  int bUseMiddlePair = 0;     ///< a load case is drawn from its middle lists (values per metre)
  double dValueOffset = 0.0;  ///< added to every printed value
  int bShowBaseMoment = 0;    ///< moments at the foundation with the shears' moments
  // Element result views.
  int bExtraCaseValues = 0;   ///< add the stage and waterproof-slab parts to load-case values
  int bExtraValuesAlone = 0;  ///< show those parts alone
  double d3DScale = 1.0;      ///< raise of 3-D texts and views per unit value
};

/// The result drawer; null until the result tab is set up.
extern CZiziRedave* g_pDrawer;
