#pragma once
#include <cstdint>

#include "geometry/gePoint2d.h"
#include "geometry/geVector2d.h"
#include "model/JCObject.h"

class JCBasePrinter;
class JCBaseLayer;

/// Object attached to a drawing context and deleted with it.
class JCZiziAttached {
 public:
  virtual ~JCZiziAttached();
};

/// Drawing context handed to every member's Draw: the current and saved option blocks, the display
/// layers, text sizes, display precisions and the local-axes switches. It owns the option blocks,
/// the layer record and the attached object; a copy gets copies of them, so that each context frees
/// its own.
class JCZiziRedave : public JCObject {
 public:
  JCZiziRedave();
  JCZiziRedave(const JCZiziRedave& o);
  JCZiziRedave& operator=(const JCZiziRedave& o);
  ~JCZiziRedave() override;

  /// Local coordinate-axis glyph: x axis in configured colour 12, y axis in 10, each with an arrow
  /// head from its end to the points at 0.8 of its length and ±0.1 of it aside.
  void DrawLocalSystem(gePoint2d origin, geVector2d xAxis, geVector2d yAxis, double length);

  JCBasePrinter* m_pPrinter = nullptr;  ///< current option block, owned
  int m_nPrinterArg1 = -1;
  int m_nPrinterArg2 = -1;
  JCBasePrinter* m_pPrinterSaved = nullptr;  ///< saved option block, owned
  int m_nSavedArg1 = -1;
  int m_nSavedArg2 = -1;
  JCBaseLayer* m_pLayer = nullptr;         ///< display layers, owned
  JCZiziAttached* m_pAttached = nullptr;   ///< owned
  int m_nPrecision[4] = {1, 2, 2, 1};      ///< digits after the point of four kinds of values
  std::int64_t m_nReserved64 = 0;
  int m_nReserved1 = 0;
  double m_dTextHeight = 500.0;            ///< mm; labels are multiples of it
  gePoint2d m_ptReserved;
  int m_nReserved8[8] = {0, 1, 0, 1, 0, 0, 0, 0};
  double m_dReserved4[4] = {};
  double m_dSecondSize = 300.0;
  int m_bShowFeaBeam = 1;
  double m_dRoundOffset[4] = {};
  int m_nReserved2 = 0;
  int m_bDrawLocalSystem = 0;
  std::uint16_t m_nLocalSystemMask = 0x3000;  ///< 0x1 grid lines, 0x2 columns, 0x4 walls, ...
  int m_nReserved3 = 0;
};

extern "C" {
/// The library-wide current drawing context (not owned; null clears it).
void SetJcZiziRedave(JCZiziRedave* dc);
JCZiziRedave* GetJCZiziRedave();
}
