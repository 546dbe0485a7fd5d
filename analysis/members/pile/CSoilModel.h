#pragma once
// Geological model of the project, virtual-borehole recipes cached per element, presence of geology.
#include <cstdio>
#include <memory>
#include <vector>

#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "members/pile/CSoilData.h"
#include "model/SoilState.h"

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

  /// The name of one of the 21 soil category codes into name; false for another code.
  static bool SoilTypeName(int code, CString& name);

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

class CBaseModel;
class CCalPara;

/// Recipes of virtual boreholes cached per element of a model: a pile of the finite-element model, an
/// FEA plate or an FEA beam on soil, each at its plan point.
class CPileSoilCache {
 public:
  CPileSoilCache() = default;
  CPileSoilCache(const CPileSoilCache&) = delete;
  CPileSoilCache& operator=(const CPileSoilCache&) = delete;
  ~CPileSoilCache();

  /// Fills a recipe for every such element of the model from the soil model (the process bar a step per
  /// element); a filling made ahead for the same model is taken, one for another model made again.
  void Build(const CBaseModel& model, const CSoilModel* soil);
  /// Makes the next Build on a thread of its own while the caller goes on (which must then neither change
  /// the elements' places or soil flags nor fill or clear the cache); that call waits for it. Nothing
  /// ahead (false) on one thread, without boreholes, in the layered-surface mode (its queries share the
  /// soil model's scratch) or with a cache already filled.
  bool StartAhead(const CBaseModel& model, const CSoilModel* soil);
  bool FillingAhead() const { return m_pAhead != nullptr; }
  /// The cached recipe of an element; null when none (and while a filling ahead is not taken).
  CSoilDataVirtual* Find(const void* element) const;
  /// Deletes every cached recipe; a filling ahead is waited for and goes too.
  void Clear();

 private:
  struct AheadFilling;
  int Fill(const CBaseModel& model, const CSoilModel* soil, bool alone);
  bool JoinAhead(const CBaseModel& model, int& count);
  CSoilDataVirtualArray m_aRec;  ///< not owned: the records of m_aBlock
  CMap<const void*, const void*, CSoilDataVirtual*, CSoilDataVirtual*> m_map;
  std::vector<std::unique_ptr<CSoilDataVirtual[]>> m_aBlock;  ///< the records of one filling together
  AheadFilling* m_pAhead = nullptr;
};

/// A filling of the cache ahead for the scope's time (CPileSoilCache::StartAhead); one made ahead and not
/// taken is cleared at its end.
class PileSoilCacheAhead {
 public:
  PileSoilCacheAhead(CPileSoilCache& cache, const CBaseModel& model, const CSoilModel* soil);
  PileSoilCacheAhead(const PileSoilCacheAhead&) = delete;
  PileSoilCacheAhead& operator=(const PileSoilCacheAhead&) = delete;
  ~PileSoilCacheAhead();

 private:
  CPileSoilCache& m_cache;
  bool m_started;
};

/// Effective overburden (kPa) at a level (m) under a plan point (mm): from the soil column when the soil
/// holds data (a model in a mode other than none and a column), else ("Elev_OutRoom" − level)·"fSoil_GG"
/// of the parameters (0 without them); never below 0.
double CalcuSoilOverburden(const CCalPara* para, const SoilState& soil, double level, const gePoint2d* pt);
/// The same with the soil below the water level `water` (m) at its buoyant weight, whatever the geology's.
double CalcuSoilOverburdenAtWater(const CCalPara* para, const SoilState& soil, double level, const gePoint2d* pt,
                                  double water);
/// The geology's water level (m) under a plan point (mm); false without soil data.
bool SoilWaterLevelAt(const SoilState& soil, const gePoint2d& pt, double& level);
/// Thickness-weighted mean friction angle (degrees) between two levels (m); 0 without soil data.
double CalcuSoilAvgBetween(const SoilState& soil, const gePoint2d& pt, double level1, double level2);

/// True when geological data is loaded: a soil model in a mode other than none.
bool HoldsSoilData(const CSoilModel* soil);
/// 0 when geological data is loaded; otherwise tells the user in a message box and returns 1.
int CheckSoilDataLoaded(const CSoilModel* soil);
/// 1 when geological data is loaded; otherwise writes the "no geology" line into the report and returns 0.
int WriteNoSoilDataLine(const CSoilModel* soil, FILE* file);
int WriteNoSoilDataLine_EN(const CSoilModel* soil, FILE* file);
