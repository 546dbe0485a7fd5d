#pragma once
// Wall records on grid lines `CWall`, the base of shear and infill walls.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CFillWall: drawing/model/WallDraw.cpp
//   CShearWall: drawing/model/WallDraw.cpp
//   CShearWall: fea/WallGroupsFea.cpp
#include <vector>

#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

class CZivNode;
class CBaseModel;
class CShearWallDef;
class CWallSlab;
class gePolyCurve;
class CZiziRedave;

/// Wall on a grid line: common base of shear and infill walls (mm, m).
class CWall : public CBaseEle {
 public:
  CWall() = default;
  ~CWall() override;
  /// Copy of the whole wall; null when the allocation fails.
  CWall* clone() const override;

  /// Axis (line, and arc on an arc grid line) moved by the eccentricity, and its middle as reference point.
  void CalcuWallPos(const CBaseModel& model);
  CZivNode* GetBgZivPtr(const CBaseModel& model) const;
  CZivNode* GetEdZivPtr(const CBaseModel& model) const;
  /// Ends of the axis: of the arc when the wall is an arc, else of the line.
  void GetBgPoint(gePoint2d& point) const;
  void GetEdPoint(gePoint2d& point) const;
  /// 1 when both walls are straight on one line, or both arcs on one circle.
  int IsOnSameLine(const CWall& other) const;

  int ngrid = -1;          ///< grid line
  int nbg = -1;            ///< start node
  int ned = -1;            ///< end node
  int ec = 0;              ///< eccentricity, mm
  int m_nDef = -1;         ///< index in the model's definitions of its kind
  int m_nThick = 0;        ///< thickness from the definition, mm
  double ndist_bg = 0.0;   ///< opening: distance from the start node, mm
  double nlen_hole = 0.0;  ///< opening length, mm
  double hgh = 0.0;
  double ez = 0.0;         ///< elevation offset, mm
};

/// Shear wall standing on the foundation.
class CShearWall : public CWall {
 public:
  CShearWall() = default;
  ~CShearWall() override;
  CShearWall* clone() const override;

  CShearWallDef* GetDefPtr(const CBaseModel& model) const;
  double GetDefThick(const CBaseModel& model) const;
  int IsMaterialCode1To3(const CBaseModel& model) const;
  /// Appends the finite-element nodes of the model along the wall's grid line in chain order (stops at a gap).
  void GetFeaNodeChain(const CBaseModel& model, CIntArray& nodes) const;
  /// Its raft strip; null when it has none.
  CWallSlab* GetWallSlabPtr(const CBaseModel& model) const;
  /// Closed outline: faces W/2 + offset from the axis, the axis shortened at each end by the trim (at most
  /// a quarter of its length); counter-clockwise for a wall drawn from start to end.
  void GetOutline(const CBaseModel& model, gePolyCurve& curve, double offset, double trim) const;
  void GetOutlinePolygon(const CBaseModel& model, gePolygon2d& polygon, double offset, double trim) const;
  /// Label along the wall: middle of the axis moved 0.55 × thickness to the side the direction class
  /// picks, and the readable angle of the axis there.
  void GetTextPos_Parallel(const CBaseModel& model, gePoint2d& point, double& angle) const;
  /// Label across the wall: as above with its own side rule; angle = axis direction + side × π/2.
  void GetTextPos_Perpendicular(const CBaseModel& model, gePoint2d& point, double& angle) const;
  /// Straight run of equal walls through plain joints (two walls, no column): its end nodes, thickness,
  /// wall numbers in order and end points.
  void GetCollinearChain(const CBaseModel& model, int& startNode, int& endNode, double& thickness,
                         std::vector<int>& walls, gePoint2d& startPoint, gePoint2d& endPoint) const;

  // Drawing on the result drawer by its switches and draw kind (101, 1006, 1008).
  void Draw(CZiziRedave* drawer) const;
  void DrawWall(CZiziRedave* drawer) const;
  void DrawWallMesh(CZiziRedave* drawer) const;
  void DrawID(CZiziRedave* drawer) const;
  void DrawModelInfo(CZiziRedave* drawer) const;
  void DrawRange(CZiziRedave* drawer) const;
  void DrawStripRange(CZiziRedave* drawer) const;

  int m_nWallSlab = -1;  ///< its wall strip, -1 none
  int m_nRaft = -1;      ///< raft it stands on
  int m_nSubRaft = -1;   ///< raft sub-region it stands in

 private:
  bool HasWallSlab(const CBaseModel& model) const;
  void DrawLocalAxes(CZiziRedave* drawer) const;
};

/// Infill wall.
class CFillWall : public CWall {
 public:
  CFillWall() = default;
  ~CFillWall() override;
  CFillWall* clone() const override;
  /// Outline and number (counted from 0) by the drawer's wall switches.
  void Draw(CZiziRedave* drawer) const;
};
