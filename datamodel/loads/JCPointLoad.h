#pragma once
#include "geometry/gePoint2d.h"
#include "model/JCObject.h"

/// Load at a load point, in the load's local axes (kN, kN·m; angle radians).
class JCPointLoad : public JCObject {
 public:
  void* clone() const override { return new JCPointLoad(*this); }

  void SetLoad(double n, double mx, double my, double qx, double qy);
  void ClearValue() { SetLoad(0, 0, 0, 0, 0); }
  int LoadIsZero() const;
  void SetLiveLoad(int on) { m_nFlag = on ? 1 : 0; }
  int IsLiveLoad() const { return m_nFlag == 1 ? 1 : 0; }
  /// Live-load factor of the load point; 1.0 when it is not found.
  double GetLiveCoff() const;
  double GetF_GlobalSys() const;
  void GetM_GlobalSys(double& mx, double& my, int withLive) const;
  /// Moves the load by (dx, dy) mm keeping the resultant: Mx += N·dy, My −= N·dx (kN·m).
  void Offset(double dx, double dy);
  /// Turns moments and shears by angle (radians).
  void Rotate(double angle);

  gePoint2d m_ptLoad;
  int m_nTag = 99999;
  int m_nPointIndex = -1;
  double m_dN = 0.0, m_dMx = 0.0, m_dMy = 0.0, m_dQx = 0.0, m_dQy = 0.0;
  double m_dAngle = 0.0;
  int m_nFlag = 0;  ///< 1 live load
};
