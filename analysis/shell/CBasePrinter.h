#pragma once
/// Draw state of the result drawer.
class CBasePrinter {
 public:
  CBasePrinter() = default;
  virtual ~CBasePrinter();

  int m_nDrawKind = 0;
  int m_nModel = 0;          ///< 1 the waterproof-slab model
  int m_bColumn = 0;
  int m_bColumnNo = 0;
  int m_bWall = 0;
  int m_bWallNo = 0;
  int m_bNode = 0;
  int m_bNodeNo = 0;
  int m_bGrid = 0;
  int m_bGridNo = 0;
  int m_bRoom = 0;
  int m_bRoomNo = 0;
  int m_bMesh = 0;
  int m_nInfoBits = 0;
  int m_bGradeHatch = 0;     ///< grade views: 0 text, else hatch       ///< 2 number, 4 thickness, 8 angle, 16 eccentricity
};
