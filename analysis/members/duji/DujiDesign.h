#pragma once
// Critical sections of isolated footings and the design steps under the Chinese codes.
#include "members/duji/CDujiDef.h"
#include "members/duji/DujiPress.h"

class CDuji;

/// Bending section of one side: load polygon beyond the cut (local axes, mm), widths and h0.
struct DujiBendSect {
  int nStep = 0;      ///< section number; -1 a plate-element record
  int nSide = 0;      ///< 0 +x, 1 −x, 2 +y, 3 −y
  int nElem = -1;
  double ptPoly[4][2] = {};
  double dWidth = 0;  ///< base width along the cut
  double dBEq = 0;    ///< equivalent width
  double dH0 = 0;
};

/// Base outside the 45° punching cone on one side.
struct DujiPunchSect {
  int nStep = 0;
  int nSide = 0;
  int nPts = 0;
  double ptPoly[10][2] = {};
  double dAt = 0, dAb = 0, dH0 = 0;
};

/// One-way shear strip beyond an upper face.
struct DujiShearSect {
  int nStep = 0;
  int nSide = 0;
  double ptPoly[4][2] = {};
  double dArea = 0;  ///< net section area A0, mm²
  double dBEq = 0;
  double dH0 = 0;
  double dArm = 0;   ///< strip depth, mm
};

/// Loaded, distribution and net loaded areas of the column on the footing top, mm².
struct DujiLocalCompArea {
  double dAl = 0, dAb = 0, dAln = 0;
};

/// Room of the design buffers.
constexpr int kDujiSectBuffer = 20;

/// Moment of the cell pressures beyond a bending section about its cut, kN·m, not negative.
double CalcuSectMomentByPress(const DujiBaseCell* cells, int nCell, const DujiBendSect& sect);
/// Net base reaction over a polygon of n points (local axes), kN, not negative: the cell pressures less
/// the dead, self-weight and soil loads of the plates under the cells times the dead-load factor.
double CalcuPunchNetReact(const DujiBaseCell* cells, int nCell, const double (*poly)[2], int n, int comb);

/// Design of every isolated footing under the Chinese codes: base pressures by case and combination,
/// bending demand, punching, shear and local compression, and p0 for the settlement.
void DesignAllDujiGB();
