#pragma once
#include "geometry/geLine2d.h"
#include "model/JCObject.h"

class JCZivLine;

/// Load along a grid line, in the line's local axes.
class JCLineLoad : public JCObject {
 public:
  JCLineLoad() = default;
  /// Every field but the owner, which is null.
  JCLineLoad(const JCLineLoad& o);
  /// Every field but the owner, which stays.
  JCLineLoad& operator=(const JCLineLoad& o);
  void* clone() const override { return new JCLineLoad(*this); }

  void SetLine(gePoint2d& p1, gePoint2d& p2) { m_line.Set(p1, p2); }
  void SetLoad(double n, double mx, double my, double qx, double qy);
  void ClearValue() { SetLoad(0, 0, 0, 0, 0); }
  int LoadIsZero() const;
  void SetLiveLoad(int on) { m_nFlag = on ? 1 : 0; }
  int IsLiveLoad() const { return m_nFlag == 1 ? 1 : 0; }
  /// Grid line at m_nZivLineIndex; CInvalidArgException outside the list.
  JCZivLine* GetZivLinePtr() const;
  double GetLength() const { return m_line.Length(); }
  /// Mean live-load factor of the end load points found; 1.0 when neither is.
  double GetLiveCoff() const;
  double GetF_GlobalSys() const;
  void GetM_GlobalSys(double& mx, double& my) const;
  /// t = [[dy/L, −dx/L], [dx/L, dy/L]]; identity for a line shorter than 0.001 mm.
  static void Cal2DGlobal2LocalTm(const geLine2d& line, double t[2][2]);
  static void TransLoca2Global2D(const geLine2d& line, double a, double b, double& ga, double& gb);
  static void TransLoca2Global2D(double a, double b, double& ga, double& gb, const double t[2][2]);

  geLine2d m_line;
  int m_nTag = 99999;
  int m_nZivLineIndex = -1;
  int m_nBgPointIndex = -1;
  int m_nEdPointIndex = -1;
  double m_dN = 0.0, m_dMx = 0.0, m_dMy = 0.0, m_dQx = 0.0, m_dQy = 0.0;
  int m_nFlag = 0;  ///< 1 live load
};
