#pragma once
// Walls standing on the foundation along grid lines.
#include "geometry/JCBaseEle.h"

class JCZivLine;
class JCZivNode;

/// Wall base: the base element's centre is the wall's mid point, its line (and arc) the axis.
/// Plan mm.
class JCWall : public JCBaseEle {
 public:
  JCWall() = default;
  JCWall(const JCWall&) = default;
  JCWall& operator=(const JCWall&) = default;
  ~JCWall() override;
  void* clone() const override { return new JCWall(*this); }

  int GetIndex() const { return m_nWallIndex; }
  void SetIndex(int i) { m_nWallIndex = i; }
  int GetBgZivNode() const { return m_nBgZivNode; }
  void SetBgZivNode(int n) { m_nBgZivNode = n; }
  int GetEdZivNode() const { return m_nEdZivNode; }
  void SetEdZivNode(int n) { m_nEdZivNode = n; }
  int GetZivLine() const { return m_nZivLine; }
  void SetZivLine(int n) { m_nZivLine = n; }
  int Get_ec() const { return m_nEc; }
  void Set_ec(int ec) { m_nEc = ec; }
  double GetThick() const { return m_dThick; }
  void SetThick(double t) { m_dThick = t; }
  double GetHoleDis() const { return m_dHoleDis; }
  void SetHoleDis(double d) { m_dHoleDis = d; }
  double GetHoleLen() const { return m_dHoleLen; }
  void SetHoleLen(double l) { m_dHoleLen = l; }
  double GetHgh() const { return m_dHgh; }
  void SetHgh(double h) { m_dHgh = h; }
  int GetStyle() const { return m_nStyle; }
  void SetStyle(int s) { m_nStyle = s; }

  /// Lists of the base model; an index outside raises the invalid-argument exception.
  JCZivLine* GetZivLinePtr() const;
  JCZivNode* GetBgZivPtr() const;
  JCZivNode* GetEdZivPtr() const;

  /// Axis from the begin to the end node moved sideways by the eccentricity (to the left for a
  /// positive one), on the arc of the grid line when it has an arc node; centre at its middle.
  void CalcuWallPos();
  /// Unit local axes at the axis middle: x across the wall (dy, −dx), y along it; on an arc x
  /// radial and y along the arc.
  void GetLocalAxes(gePoint2d& at, geVector2d& x, geVector2d& y) const;

  int m_nWallIndex = -1;
  int m_nBgZivNode = -1;
  int m_nEdZivNode = -1;
  int m_nZivLine = -1;
  int m_nEc = 0;
  double m_dThick = 0.0;
  double m_dHoleDis = 0.0;
  double m_dHoleLen = 0.0;
  double m_dHgh = 0.0;
  int m_nStyle = 0;
};
