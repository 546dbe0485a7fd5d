#pragma once
#include "members/pile/CSoilData.h"

/// Geological soil model of the project: boreholes (positions in m) with their triangulation, or the
/// layered-surface model of the geometry library.
class CSoilModel {
 public:
  CSoilModel() = default;
  CSoilModel(const CSoilModel&) = delete;
  CSoilModel& operator=(const CSoilModel&) = delete;
  virtual ~CSoilModel();

  /// Fills the column at (x, y) m: from the layered surfaces in mode 2, else through a virtual borehole.
  void GetSoilDataAt(double x, double y, CSoilData* column);
  /// Column from the layered-surface model; fewer than two surfaces set the mode to 0.
  void GetSoilDataFromSurfaces(double x, double y, CSoilData* column);
  /// Builds the column from a virtual-borehole recipe (kind 0 leaves it unchanged).
  void FillSoilDataFromVirtual(const CSoilDataVirtual* rec, CSoilData* column) const;
  /// First triangle holding the point; null when none.
  CSoilTri* FindTriangleAt(double x, double y) const;
  /// The two nearest boreholes (0-based indexes) by |dx| + |dy|; returns how many were written.
  int FindNearestBoreholes(double x, double y, int out[2]) const;

  int m_nMode = 0;  ///< 0 no data, 1 boreholes, 2 layered surfaces
  CSoilDataArray m_aBorehole;
  CSoilTriArray m_aTri;
  COwnArray<CSoilType> m_aSoilType;  ///< soil types of the geological data file, in file order
};

/// The soil model of the current project; may be null.
extern CSoilModel* g_pSoilModel;
