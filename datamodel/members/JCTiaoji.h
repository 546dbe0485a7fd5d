#pragma once
#include "classlib/CList.h"
#include "geometry/JCBaseEle.h"

class JCDijiCap;
class JCTiaojiDef;
class JCTiaojiResult;
class JCTiaojiSect;
class JCZivLine;
class JCZivNode;
class JCZiziRedave;

/// Strip footing under a wall along a grid line, straight or on an arc; a footing under two walls
/// spans a second grid line and has an outline. Plan mm, elevation m. Owns its section, result and
/// bearing records.
class JCTiaoji : public JCBaseEle {
 public:
  JCTiaoji();
  /// The base element's data only; everything of its own as in a new footing.
  JCTiaoji(const JCTiaoji& o);
  /// Leaves the target unchanged.
  JCTiaoji& operator=(const JCTiaoji&) { return *this; }
  ~JCTiaoji() override;
  void* clone() const override { return new JCTiaoji(*this); }

  void Draw(JCZiziRedave* dc);
  /// Axis, or the outline under two walls, on "条基" tagged "qz_Tiaoji"; local axes by mask 0x40.
  void DrawTiaoji(JCZiziRedave* dc);
  /// "TJ-n" on "条基标注"; under two walls moved sideways by half the walls' spread.
  void DrawID(JCZiziRedave* dc);

  JCZivNode* GetBgZivPtr() const;
  JCZivNode* GetEdZivPtr() const;
  JCZivLine* GetZivLinePtr() const;
  JCTiaojiDef* GetDefPtr() const;
  double GetDefB() const;
  double GetDefA() const;
  /// Arc length on an arc, else the axis length, mm.
  double GetTiaojiLen() const;
  /// b × axis length, mm²; 0 before the position is computed.
  double CalcuBaseArea() const;
  /// Eccentricity from the grid line, mm: the wall's on that line plus the footing's own; never raises.
  double GetEc2ZivLine() const;
  /// Axis offset from the grid line and centre; under two walls the outline P1, P2, Q2, Q1 and the
  /// axis midway between the wall lines.
  void CalcuTiaojiPos();
  /// 1 when the footing stands under two walls.
  int IsUnderTwoWalls() const { return m_lstZivLine2.GetCount() == 1 ? 1 : 0; }

  int m_nMarkCho = 0;
  int m_nNumber = -1;
  int m_nBgNode = -1;
  int m_nEdNode = -1;
  int m_nDefIndex = -1;
  double m_dEc = 0.0;  ///< mm from the wall
  int m_nZivLine = -1;
  double m_dBotElevat = 0.0;  ///< m, absolute
  double m_dSoilG = 0.0;      ///< kPa
  CList<int, int> m_lstZivLine2{10};
  JCTiaojiSect* m_pSect;      ///< owned
  float m_fCrackM[2] = {};    ///< crack-check values D, L
  JCTiaojiResult* m_pResult;  ///< owned
  JCDijiCap* m_pDijiCap;      ///< owned
};
