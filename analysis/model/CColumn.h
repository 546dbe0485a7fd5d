#pragma once
#include "geometry/gePoint2d.h"
#include "model/CBaseEle.h"

/// Column of the superstructure where it meets the foundation (mm, rad).
class CColumn : public CBaseEle {
 public:
  CColumn() = default;
  CColumn(const CColumn&) = default;
  CColumn& operator=(const CColumn&) = default;
  ~CColumn() override;
  CColumn* clone() const override;

  int m_nZivNode = -1;
  int m_nPier = -1;
  int m_nPierPunch = 0;
  int m_nDef = -1;
  int m_nColumnSlab = -1;
  double m_dOffX = 0.0;
  double m_dOffY = 0.0;
  double m_dEx = 0.0;
  double m_dEy = 0.0;
  double m_dShapeX = 0.0;
  double m_dShapeY = 0.0;
  double m_dShapeAng = 0.0;
  double m_dAng = 0.0;          ///< rotation, rad
  gePoint2d m_ptCenter;         ///< centre of the section's bounding box
  int m_nRaft = -1;
  int m_nSubRaft = -1;
  double hgh = 0.0;
  int m_nBrace = -1;            ///< source brace, -1 read from the table
  double ez = 0.0;
};
