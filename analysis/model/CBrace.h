#pragma once
#include "geometry/gePoint2d.h"
#include "model/CBaseEle.h"
#include "model/CColumnDef.h"

/// Brace section definition: a column section with its own class identity.
class CBraceDef : public CColumnDef {
 public:
  CBraceDef() = default;
  CBraceDef(const CBraceDef&) = default;
  CBraceDef& operator=(const CBraceDef&) = default;
  ~CBraceDef() override;
  CBraceDef* clone() const override;
};

/// Foot of an inclined brace at a grid node (mm, rad).
class CBrace : public CBaseEle {
 public:
  CBrace() = default;
  CBrace(const CBrace&) = default;
  CBrace& operator=(const CBrace&) = default;
  ~CBrace() override;
  CBrace* clone() const override;

  /// Reference point, section centre and outline from the foot point, node, angle and section.
  void CalcuCenterPos();
  /// The brace's definition in the current model (invalid-argument exception outside the list).
  CBraceDef* GetDefPtr() const;

  int m_nZivNode = -1;  ///< "nj"
  int m_nDef = -1;      ///< index in the model's brace definitions
  double m_dAng = 0.0;  ///< "ang", rad
  double vX = 0.0;      ///< direction vector
  double vY = 0.0;
  double vZ = 0.0;
  double ptX = 0.0;     ///< foot point, mm
  double ptY = 0.0;
  double ptZ = 0.0;
  gePoint2d m_ptCenter;  ///< centre of the section's bounding box
};
