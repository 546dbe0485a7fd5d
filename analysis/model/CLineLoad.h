#pragma once
// Line load record `CLineLoad` of a load case along a grid line.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CLineLoad: drawing/model/LoadDrawing.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   WallCarriedWhole: loads/LoadTotals.cpp
#include "geometry/geLine2d.h"

class CBaseEle;
class CBaseModel;
class CZivNode;
class CZiziRedave;
class gePolyCurve;

/// Line load of a load case along a grid line, in the line's own axes.
class CLineLoad {
 public:
  CLineLoad() = default;
  CLineLoad(const CLineLoad&) = default;
  CLineLoad& operator=(const CLineLoad&) = default;
  virtual ~CLineLoad();
  virtual CLineLoad* Clone() const;

  /// Mean live-load factor of the model's load points at the two end nodes that exist; 1.0 when neither does.
  double GetLoadPointFactor(const CBaseModel& model) const;
  /// Grid node at the start / end in the model; null when the index is outside its list.
  CZivNode* GetStartNode(const CBaseModel& model) const;
  CZivNode* GetEndNode(const CBaseModel& model) const;
  /// N, times the load-point factor when flag bit 0 is set.
  double GetFactoredN(const CBaseModel& model) const;
  /// Mx (My) with the factor, and the shear's moment at the mean node height when the calculation option
  /// 0x400 is set or forceShear is nonzero.
  void GetMxWithShear(const CBaseModel& model, double& m, int forceShear) const;
  void GetMyWithShear(const CBaseModel& model, double& m, int forceShear) const;
  /// Mean height of the end nodes above their foundations, m.
  double GetMeanNodeHeight(const CBaseModel& model) const;
  /// Whether the line's mid-point lies in a region polygon of the current model outside the waterproof slab.
  int IsMidInRegion() const;
  /// |N| + |Mx| + |My| + |Qx| + |Qy| below 0.001.
  bool IsZero() const;
  /// Band in which the load is drawn and picked: 101 mm about the grid line, or about the wall on it; 1 when built.
  int GetOutline(gePolyCurve& band) const;
  /// Text of a load case's line load on the line-load layer (the drawer draws the first pair, holding
  /// totals, or the middle pair, holding values per metre).
  void Draw(const CZiziRedave& drawer) const;
  /// The local coordinate-system mark of the load, when the drawer shows it.
  void DrawLocalAxes(const CZiziRedave& drawer) const;
  /// Text of a combination's or the superstructure's line load (values per metre).
  void DrawComb(const CZiziRedave& drawer) const;
  /// Text of a grid line's enveloped combined load with the label of combination k (component c as for
  /// point loads).
  void DrawEnvelope(const CZiziRedave& drawer, int k, int c) const;
  /// Text of a grid line's governing waterproof-slab load.
  void DrawFsbEnvelope(const CZiziRedave& drawer, int k) const;

  geLine2d line;
  int nRegion = 99999;
  int nLine = -1;        ///< grid line
  int nStartNode = -1;
  int nEndNode = -1;
  int nMember = -1;      ///< member number
  double dN = 0.0;       ///< vertical load q
  double dMx = 0.0;      ///< m1
  double dMy = 0.0;      ///< m2
  double dQx = 0.0;      ///< t1
  double dQy = 0.0;      ///< t2
  int nFlags = 0;        ///< bit 0 mean load-point factor applies
};

/// A wall from inside the outline of a member of the finite-element model (`fea`) to an end on no member
/// (no foundation beam at its node, no cap, footing, strip or raft under it): the model carries the wall
/// whole on the member (nodes are added under its free part), so does the member's load.
bool WallCarriedWhole(const CBaseModel& m, const CBaseEle& member, bool fea, const CLineLoad& l);
