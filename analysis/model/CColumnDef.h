#pragma once
// Column section definitions `CColumnDef` and the sections built from them.
#include "classlib/CString.h"
#include "geometry/geColSect.h"

class geShape;
class geEncasedSteel;
class gePolyCurve;

/// Column section definition: the table parameters and the section built from them (mm).
class CColumnDef {
 public:
  CColumnDef() = default;
  CColumnDef(const CColumnDef& src);
  CColumnDef& operator=(const CColumnDef& src);
  virtual ~CColumnDef();
  /// New copy of the definition (of its own class); null when the allocation fails.
  virtual CColumnDef* clone() const;

  /// Copies number, B, H, the twelve integers, name, Poly and the section.
  void copy(const CColumnDef& src);

  /// Builds the section from the integer list Poly.
  void SetGeColSect();
  /// Buffer size of the callers of AnalysisPoly.
  static constexpr int kPolyBufferSize = 2048;
  /// Splits Poly at commas: count = number of items, values[i] = leading integer of item i (0 when none).
  /// A list of more items than capacity is refused: count 0, nothing written.
  void AnalysisPoly(int& count, int* values, int capacity = kPolyBufferSize) const;
  /// Section outline in section coordinates: circular and as-is sections as the section gives it,
  /// every other one as the convex hull of its outline.
  void GetPolyConVex(gePolyCurve& outline) const;
  /// Shape of an integer section list; 0 for the polygon-list kinds (26, 301-304), else 1. A list that
  /// gives no usable outline yields a rectangle (123 × 123 when no size is known). The caller deletes shape.
  static int GeShape(int count, const int* values, geShape*& shape, geEncasedSteel& steel);
  /// 1 when Poly describes a usable special section, else 0.
  int GetShapeCenter() const;
  /// As GetShapeCenter, also giving the centroid offset (mm) and axis angle (rad) of the special section.
  int GetShapeCenter(double& offX, double& offY, double& angle) const;

  int m_nID = -1;       ///< "lID", then the index in the model list
  double B = 0.0;       ///< width along local x, mm
  double H = 0.0;       ///< height along local y, mm
  int k = 1;            ///< section kind
  int b = 0;
  int h = 0;
  int u = 0;
  int t = 0;
  int d = 0;
  int f = 0;
  int l = 0;
  int m = 6;            ///< material code
  int p = 0;
  int igzz = 0;
  int b1 = 0;
  CString name;
  CString Poly;         ///< integer list of a special section, empty for an ordinary one
  geColSect sect;
};
