#pragma once
#include "classlib/CList.h"
#include "geometry/JCBaseEle.h"

class JCDijiCap;
class JCDujiDef;
class JCDujiLiang;
class JCDujiResult;
class JCDujiSect;
class JCZiziRedave;

/// Isolated footing on a grid node: offsets along its local axes, rotation (radians), base outline.
/// Owns its footing beams (kinds 8 and 9), section, result and bearing records. Plan mm, elevation m.
class JCDuji : public JCBaseEle {
 public:
  JCDuji();
  /// The base element's data only; everything of its own as in a new footing.
  JCDuji(const JCDuji& o);
  JCDuji& operator=(const JCDuji&) { return *this; }
  ~JCDuji() override;
  void* clone() const override { return new JCDuji(*this); }

  JCDujiDef* GetDefPtr() const;
  /// s0 × b0, mm².
  double CalcuBaseArea() const;
  double GetDefH() const;
  double GetEqualDefH() const;
  int IsFea() const;
  /// Angle (plus the node column's), centre, offsets and base outline.
  void CalcuDujiPos();
  /// Footing beams of kinds 8 and 9 in the footing's frame.
  void CalcuDujiLiangPara();
  /// Plan rectangle of step k moved by the column offset (in plan axes); unchanged for k at or
  /// above the step count.
  void GetBoundPlyGon(int step, gePolygon2d& polygon) const;
  void Draw(JCZiziRedave* dc);
  /// Outline and upper steps on "独基" tagged "qz_Duji" ("qz_DujiLiang" for beam kinds).
  void DrawDuji(JCZiziRedave* dc);
  /// "DJ-n" on "独基标注".
  void DrawID(JCZiziRedave* dc);

  int m_nZivNode = -1;
  int m_nDefIndex = -1;
  double m_dEx = 0.0;  ///< mm along local x
  double m_dEy = 0.0;  ///< mm along local y
  double m_dAngle = 0.0;
  double m_dBotElevat = 0.0;  ///< m
  double m_dSoilPress = 0.0;  ///< overburden, kPa
  JCDujiLiang* m_pDujiLiang = nullptr;  ///< owned
  CList<int, int> m_lstColumn{10};
  JCDujiSect* m_pSect;     ///< owned
  float m_fCrackM[4][2] = {};  ///< crack-check values, four (D, L) pairs
  JCDujiResult* m_pResult;  ///< owned
  JCDijiCap* m_pDijiCap;    ///< owned
};
