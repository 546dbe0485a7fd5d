#pragma once
#include <cstdio>

#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "members/pile/CSoilData.h"

/// Forms of the geological model.
enum SoilModelMode { kSoilNone = 0, kSoilBoreholes = 1, kSoilSurfaces = 2 };

/// Geological soil model of the project: boreholes (positions in m) with their triangulation, or the
/// layered-surface model of the geometry library.
class CSoilModel {
 public:
  CSoilModel();
  CSoilModel(const CSoilModel&) = delete;
  CSoilModel& operator=(const CSoilModel&) = delete;
  virtual ~CSoilModel();

  /// Sets the 21 entries of g_mapSoilTypeName.
  static void InitSoilTypeNames();

  /// Fills the column at (x, y) m: from the layered surfaces in mode 2, else through a virtual borehole.
  void GetSoilDataAt(double x, double y, CSoilData* column);
  /// Column from the layered-surface model. A point with fewer than two surfaces gets an empty column
  /// (used layer count 0) and one log line; the model keeps its mode.
  void GetSoilDataFromSurfaces(double x, double y, CSoilData* column);
  /// Builds the column from a virtual-borehole recipe (kind 0 leaves it unchanged).
  void FillSoilDataFromVirtual(const CSoilDataVirtual* rec, CSoilData* column) const;
  /// Soil type code of the layer at level z under (x, y), -1 when there is none.
  int MakeSoilDataAt(double x, double y, double z);
  /// First triangle holding the point; null when none.
  CSoilTri* FindTriangleAt(double x, double y) const;
  /// The two nearest boreholes (0-based indexes) by |dx| + |dy|; returns how many were written.
  int FindNearestBoreholes(double x, double y, int out[2]) const;

  int m_nMode = kSoilNone;
  CSoilDataArray m_aBorehole;
  CSoilTriArray m_aTri;
  CSoilTypeArray m_aSoilType;  ///< the standard layer sequence: type i describes layer i of every borehole

  // Scratch of the layered-surface query (entries from index 1 on; levels in mm).
  static constexpr int kSurfaceSlots = 50;
  int m_nSurface = 0;
  int m_aSurfaceAux[kSurfaceSlots] = {};
  int m_aSurfaceKind[kSurfaceSlots] = {};
  double m_aSurfaceLevel[kSurfaceSlots] = {};
  double m_aSurfaceQsk[kSurfaceSlots] = {};
  double m_aSurfaceQpk[kSurfaceSlots] = {};
  double m_aSurfaceEs[kSurfaceSlots] = {};
  double m_aSurfaceGamma[kSurfaceSlots] = {};
  double m_aSurfaceState[kSurfaceSlots] = {};
  double m_aSurfacePhi[kSurfaceSlots] = {};
  double m_aSurfaceC[kSurfaceSlots] = {};
  double m_dSurfaceWater = 0.0;
};

/// The soil model of the current project; may be null.
extern CSoilModel* g_pSoilModel;

/// Soil names by soil type code.
extern CMap<int, int, CString, LPCWSTR> g_mapSoilTypeName;

/// Fills a recipe of a virtual borehole at (x, y) m for every pile of the finite-element model and
/// every FEA plate and beam on soil of the current model.
void BuildPileSoilCache();
/// Makes the next BuildPileSoilCache on a thread of its own while the caller goes on (which must then
/// neither change the elements' places or soil flags nor fill or clear the cache); that call waits for
/// it. Nothing ahead on one thread, without boreholes, in the layered-surface mode (its queries share
/// the model's scratch) or with a cache already filled. A cache made ahead and not taken is cleared (as
/// by ClearSoilDataCache, which waits for a filling ahead).
class PileSoilCacheAhead {
 public:
  PileSoilCacheAhead();
  PileSoilCacheAhead(const PileSoilCacheAhead&) = delete;
  PileSoilCacheAhead& operator=(const PileSoilCacheAhead&) = delete;
  ~PileSoilCacheAhead();

 private:
  bool m_started = false;
};
/// The cached recipe of an element (a pile, an FEA plate or an FEA beam); null when none.
CSoilDataVirtual* FindCachedSoilData(const void* element);
/// Deletes every cached recipe.
void ClearSoilDataCache();

/// True when the project's geological data is loaded (a soil model in a mode other than none).
bool HoldsSoilData();
/// 0 when geological data is loaded; otherwise tells the user in a message box and returns 1.
int CheckSoilDataLoaded();
/// 1 when geological data is loaded; otherwise writes the "no geology" line into the report and returns 0.
int WriteNoSoilDataLine(FILE* file);
int WriteNoSoilDataLine_EN(FILE* file);
