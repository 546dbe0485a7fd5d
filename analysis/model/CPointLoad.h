#pragma once
// Point load record `CPointLoad` of a load case at a grid node.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CPointLoad: drawing/model/LoadDrawing.cpp
#include "geometry/gePoint2d.h"

class CBaseModel;
class CZiziRedave;

/// Point load of a load case at a grid node: kN and kN·m in its local axes, positions in mm.
class CPointLoad {
 public:
  CPointLoad() = default;
  CPointLoad(const CPointLoad&) = default;
  CPointLoad& operator=(const CPointLoad&) = default;
  virtual ~CPointLoad();
  virtual CPointLoad* Clone() const;

  /// Moments in plan axes, with the load-point factor (bit 0, useFactor) and the column-bottom amplification
  /// (bit 1) of the model's load points and parameters.
  void GetGlobalMoment(const CBaseModel& model, double& mx, double& my, int useFactor) const;
  /// Plan-axis moments with the load-point factor always applied, plus the shears' moments at the node
  /// height when the calculation option 0x400 is set or forceShear is nonzero.
  void GetGlobalMomentWithShear(const CBaseModel& model, double& mx, double& my, int forceShear) const;
  /// Local-axis moments as drawn: factor, amplification and the shears' moments at the node height.
  void GetDrawMoment(double& mx, double& my, int useFactor, int useAmplify) const;
  /// Turns the moment and shear vectors by angle a (rad).
  void Rotate(double a);
  /// Height of the load's grid node above its foundation, m; 0 without a node.
  double GetNodeHeight(const CBaseModel& model) const;
  /// Text angle: dAngle in [0, 2π) folded once towards (−π/2, π/2].
  double GetTextAngle() const;
  /// |N| + |Mx| + |My| + |Qx| + |Qy| below 0.001.
  bool IsZero() const;
  /// Text of a load case's point load on the point-load layer.
  void Draw(const CZiziRedave& drawer) const;
  /// The local coordinate-system mark of the load, when the drawer shows it.
  void DrawLocalAxes(const CZiziRedave& drawer) const;
  /// Text of a node's enveloped combined load; k the governing combination, c the governing component
  /// (0 largest N, 1 smallest N, 2 largest Mx, 3 smallest Mx, 4 largest My, 5 smallest My).
  void DrawEnvelope(const CZiziRedave& drawer, int k, int c) const;
  /// Text of a node's governing waterproof-slab load: column load, slab value and their sum.
  void DrawFsbEnvelope(const CZiziRedave& drawer, int k) const;

  gePoint2d pt;
  int nRegion = 99999;  ///< region number, 99999 not assigned
  int nNode = -1;       ///< grid node, also its load point
  double dN = 0.0;
  double dMx = 0.0;
  double dMy = 0.0;
  double dQx = 0.0;
  double dQy = 0.0;
  double dAngle = 0.0;  ///< local x axis from plan x, rad
  double dEx = 0.0;     ///< mm
  double dEy = 0.0;     ///< mm
  int nFlags = 0;       ///< bit 0 load-point factor applies; bit 1 column-bottom amplification applies

 private:
  /// GetGlobalMoment with the model's factor and amplification; a null model applies neither.
  void GlobalMomentIn(const CBaseModel* model, double& mx, double& my, int useFactor) const;
};

/// Live-load factor of the model's load point at the load's node; 1.0 when there is none.
double GetLoadPointFactor(const CBaseModel& model, const CPointLoad* load);
