#pragma once
// Settlement engine: loads and piles of the foundation, and the calculation point. Plan positions and
// levels in m, pressures and stresses in kPa, compression moduli in MPa, settlements in mm.
#include <functional>
#include <memory>
#include <vector>

#include "geometry/gePoint3d.h"
#include "model/ModelArrays.h"

class CCalPara;
class CSoilData;
class CSoilModel;
class CSoilLayer;
struct SoilState;
struct RunContext;

/// A loaded rectangle at a base level.
class cjLoad {
 public:
  cjLoad() = default;
  cjLoad(const cjLoad&) = default;
  cjLoad& operator=(const cjLoad&) = default;
  virtual ~cjLoad();
  virtual cjLoad* clone() const;

  gePoint3d m_pos;       ///< centre x, y; z the base level
  double m_dP0 = 0.0;    ///< additional pressure
  double m_dP = 0.0;     ///< base pressure of the quasi-permanent combination
  double m_dLength = 0.0;
  double m_dWidth = 0.0;
  double m_dAngle = 0.0;  ///< plan angle of the member, rad: the length's direction of a load with its own shape
  bool m_bOwnShape = false;  ///< its own length × width: alone near the point, and far from it by its rectangle
};

/// A pile as a Mindlin source in the soil.
class cjPile {
 public:
  cjPile() = default;
  cjPile(const cjPile&) = default;
  cjPile& operator=(const cjPile&) = default;
  virtual ~cjPile();
  virtual cjPile* clone() const;

  gePoint3d m_pos;            ///< axis x, y; z the pile-top level
  double m_dLength = 10.0;
  double m_dDiameter = 0.4;   ///< shaft
  double m_dEndDiameter = 0.4;
  double m_dEc = 3.0e10;      ///< carried, not used by the stresses
  double m_dArea = 0.1256;    ///< m², carried
  double m_dAlpha = -1.0;     ///< end-resistance share; -1 not set
  double m_dBeta = 0.0;       ///< uniform shaft-friction share
  double m_dQ = 0.0;          ///< pile-top load, kN
};

using cjLoadArray = COwnArray<cjLoad>;
using cjPileArray = COwnArray<cjPile>;

/// The settlement model: every settlement load and pile of the foundation (owned).
class cjModel {
 public:
  cjModel();
  cjModel(const cjModel&) = delete;
  cjModel& operator=(const cjModel&) = delete;
  virtual ~cjModel();

  /// A load appended to m_aLoad, taken from blocks of loads the model holds and frees together; a load
  /// added to m_aLoad by hand is deleted alone.
  cjLoad* NewLoad();
  /// n loads appended to m_aLoad as NewLoad does, side by side in memory; null for n 0.
  cjLoad* NewLoads(int n);

  cjPileArray m_aPile;
  cjLoadArray m_aLoad;

 private:
  static constexpr int kLoadBlock = 4096;
  // A block's loads made in storage of its own (its pages brought in side by side when large), unmade
  // and freed together.
  struct FreeLoads {
    int size = 0;
    void operator()(cjLoad* loads) const;
  };
  struct LoadBlock {
    std::unique_ptr<cjLoad, FreeLoads> loads;
    int size;
  };
  std::vector<LoadBlock> m_aLoadBlock;
  int m_nBlockUsed = 0;  ///< of the last block
};

/// Working point of one sub-layer.
class cjStressPoint {
 public:
  cjStressPoint() = default;
  virtual ~cjStressPoint();
  virtual cjStressPoint* NewObject() const;

  gePoint3d m_pos;                 ///< x, y of the point; z the sub-layer's mid level
  const CSoilLayer* m_pLayer = nullptr;
  double m_dTop = 0.0;
  double m_dBottom = 0.0;
};

/// The settlement calculation point with its sub-layer tables.
class cjDispPoint {
 public:
  static constexpr int kMaxLayers = 500;

  cjDispPoint();
  cjDispPoint(const cjDispPoint&) = delete;
  cjDispPoint& operator=(const cjDispPoint&) = delete;
  virtual ~cjDispPoint();
  virtual cjDispPoint* NewObject() const;

  /// Takes the piles and loads of the model (none for null) within radius (m) of the point, every one for
  /// a negative radius, then finds the nearest member. Every pile: the point reads the model's list; every load,
  /// or loads while a pack of the model stands (RunSettlePoints): the point reads the model's list
  /// within the radius (Loads(), Reach2()); else m_aPile, m_aLoad hold the members taken. m_nNearest
  /// indexes Loads() or Piles().
  /// With fromPack false the loads within the radius go into m_aLoad one by one even while a pack
  /// stands.
  void SelectNearMembers(const cjModel* model, double radius, bool fromPack = true);
  /// The loads (piles) the point reads: its own lists, or the model's.
  const cjLoadArray& Loads() const;
  const cjPileArray& Piles() const;
  /// The model whose loads the point reads directly (those at a squared plan distance below Reach2()),
  /// or null.
  const cjModel* LoadsOf() const { return m_pLoadsOf; }
  double Reach2() const { return m_dReach2; }
  /// Nearest load (shallow point) or pile (pile point) by |dx| + |dy|; -1 when none.
  void FindNearestMember();
  /// Layer-wise summation (GB 50007-2011 5.3.5 to 5.3.8; JGJ 94-2008 5.5.8 under pile tips) with the
  /// parameters' depth rules and rebound factor.
  void CalcuSettle(const CCalPara& para);
  /// Rebound of the excavation (left in m_dSettle) and its recompression (returned, mm) of a shallow
  /// point (GB 50007-2011 5.3.10, 5.3.11); 0 at a pile point, which keeps its previous results.
  double CalcuSettle2(const CCalPara& para, const SoilState& soil);
  /// Recompression record of 42 values from the rebound deformation in record[0].
  void CalcuRecompression(const CCalPara& para, const SoilState& soil, double* record) const;

  gePoint3d m_pos;           ///< x, y; z the base level at the point
  int m_bShallow = 1;        ///< 1 under a shallow foundation, 0 at a pile tip
  int m_bRebound = 0;        ///< 1: every sub-layer takes the rebound modulus
  double m_dDz = 1.0;        ///< sub-layer thickness, m
  bool m_bFullSum = false;   ///< stresses load by load (CalcuLoadStress), not from a cjLoadField
  CSoilData* m_pSoil = nullptr;  ///< owned, 500 layer slots
  cjPileArray m_aPile;       ///< not owned
  cjLoadArray m_aLoad;       ///< not owned
  int m_nNearest = -1;
  double m_dWidth = 0.0;     ///< foundation width b of zn = b(2.5 − 0.4 ln b), m
  int m_nLayer = 0;
  double m_aEs[kMaxLayers] = {};
  double m_aH[kMaxLayers] = {};
  double m_aSigmaZ[kMaxLayers] = {};
  double m_aSigmaC[kMaxLayers] = {};
  double m_aDs[kMaxLayers] = {};
  double m_dEsEq = 0.0;      ///< Es' = ΣA / Σ(A/Es)
  double m_dDepth = 0.0;     ///< compressed depth, m
  double m_dMeanStress = 0.0;
  double m_dSettle = 0.0;    ///< s', mm, before the empirical coefficient

 private:
  void Summation(const CCalPara& para, bool reboundRun);
  const cjModel* m_pLoadsOf = nullptr;
  const cjModel* m_pPilesOf = nullptr;
  double m_dReach2 = 0.0;  ///< m², with m_pLoadsOf
};

/// Marker kept on the stack while a settlement model is filled.
class cjReader {
 public:
  cjReader() = default;
  virtual ~cjReader();
};

/// The loads of a settlement model packed for many points: per base level (in the order the levels
/// first come in the model) the loads in a tree of plan boxes, leaves of at most kLeaf loads, their
/// positions, forces of both pressures and areas side by side, each box with their sums; a load at no
/// finite place is left out.
/// A point takes a box whose squared plan distances fall in at most four bins of cjLoadField in one
/// pass of its loads a bin, four at a time, without sorting them into bins, and leaves the boxes of
/// the nearest load by |dx| + |dy| unopened when they cannot hold it. The loads must not change while a pack made of them is in use.
///
/// Far boxes. A box of more than kFarNodes² loads also carries its loads interpolated onto the
/// kFarNodes × kFarNodes Chebyshev nodes (first kind) of its plan box: node force W_ab = Σ P_i L_a(x_i)
/// L_b(y_i), L the Lagrange polynomials of the nodes (one node across a side of no width). A point
/// takes these forces for the box's loads when FarBound < s_dFarTolerance (kTolerance, 1e-6) and they
/// are at most half as many as its loads. Bound:
/// the stress of a force P at plan distance ρ, depth z, is P f, f = 3z³/(2π) (ρ² + z²)^(−5/2). Along
/// one plan axis f ∝ ((x − xp)² + d²)^(−5/2); its Taylor coefficients about x are R^(−5−n) C_n^(5/2)(t),
/// R the distance to the stress point, |t| ≤ 1, and |C_n^(5/2)| ≤ C(n + 4, 4), so |∂ⁿf| ≤ n! C(n + 4, 4)
/// R^(−n) f(R). Interpolation on q Chebyshev nodes of a side 2h misses f by at most
/// h^q/(2^(q−1) q!) |∂^q f|; the tensor form by the x error plus Λ_q (Lebesgue constant, ≤ 1 + (2/π) ln q)
/// times the y error. Hence per load |error| ≤ 2 C(q + 4, 4) ((hx/2Rmin)^q + Λ_q (hy/2Rmin)^q) f(Rmin),
/// and f(Rmin) ≤ (Rmax/Rmin)^5 f(load) with Rmin, Rmax the nearest and farthest points of the box:
/// ρ's of the box bound these at every depth, since Rmax/Rmin falls and Rmin grows with z. The node
/// forces then go into the bins of cjLoadField, whose series adds at most kBound Σ|W| f(Rmin). So the
/// box's error is at most FarBound times the absolute sum Σ|P_i| f_i of its own loads, and the field's
/// at most kTolerance × Σ|P| f over all its loads: relative 1e-6 to the point's stress when every load
/// presses (with tension loads, to the absolute sum).
class cjLoadPack {
 public:
  static constexpr int kLeaf = 16;
  static constexpr int kFarNodes = 12;
  static constexpr int kPadding = 3;
  struct Node {
    double x0, y0, x1, y1;  ///< plan box of its loads, m
    int begin, end;         ///< its loads in the level's arrays
    int next;               ///< node after its subtree; a leaf's children are none
    double area = 0.0, force = 0.0, reboundForce = 0.0;  ///< sums of its loads'
    int far = -1;           ///< first of its node forces in the level's far arrays, -1 none
    int farCount = 0;
    double farCoef = 0.0;           ///< 2 C(q + 4, 4) ((hx/2)^q + Λ_q (hy/2)^q), m^q
    double farOmega[2] = {0, 0};    ///< Σ|W| / Σ|P| of both pressures (0 when Σ|P| is 0)
  };
  struct Level {
    double z = 0.0;
    /// force p0 · area, rebound max(0, p − p0) · area; x, y, force and reboundForce run kPadding
    /// entries past the last load (x, y NaN, forces 0)
    std::vector<double> x, y, area, force, reboundForce;
    std::vector<int> index;                                ///< position in the model's list
    std::vector<Node> nodes;                               ///< depth first, the root at 0
    /// node forces of the far boxes, kPadding entries past the last as the loads'
    std::vector<double> farX, farY, farForce, farRebound;
  };
  /// Largest FarBound a point accepts; 0 takes every load one by one.
  static double s_dFarTolerance;
  /// Bound of a far box's error relative to the absolute stress of its own loads, for a point whose
  /// squared plan distances to the box lie in [lo, hi] (m²), lo > 0.
  static double FarBound(const Node& node, int rebound, double lo, double hi);

  explicit cjLoadPack(const cjModel& model);
  const cjModel* Model() const { return m_pModel; }
  const std::vector<Level>& Levels() const { return m_aLevel; }
  /// Index in the model's list of the load FindNearestMember takes for a point at (x, y) among those
  /// at a squared plan distance below reach2: the first with |dx| + |dy| below 5 mm, else the first
  /// of the least below 1000 km; -1 when none.
  int Nearest(double x, double y, double reach2) const;

 private:
  const cjModel* m_pModel;
  std::vector<Level> m_aLevel;
};

/// The pack of the model's loads while RunSettlePoints runs on it, or null.
const cjLoadPack* CurrentLoadPack(const cjModel* model);

/// Additional stress (kPa) of the point's loads at the stress point; rebound 1 takes max(0, p − p0). The
/// loads near the point act as one square of their area centred under it, a lone load with its own shape
/// flag as its own rectangle.
double CalcuLoadStress(const cjStressPoint& sp, const cjDispPoint& point, int rebound);

/// The stress of CalcuLoadStress at every depth below the point from one pass over its loads. The near
/// loads (from a pack, a box of them by its sums) and those within 1 m in plan are summed as there;
/// the other point forces of one level are grouped by their squared plan distance t into bins
/// [2^(j/4), 2^((j+1)/4)) m², each keeping the moments Σ P (t − tc)^k, k < kTerms, about its middle
/// tc, so that a depth costs the bins and not the loads. (tc + Δ + z²)^(−5/2) is summed as its
/// binomial series in Δ/(tc + z²), |Δ/(tc + z²)| ≤ η = (2^(1/4) − 1)/(2^(1/4) + 1); the series left
/// off is at most kBound times each force's exact contribution, so |Stress − CalcuLoadStress| ≤
/// kBound · Σ|P| · K over the grouped forces (K the Boussinesq factor), kBound < kTolerance. From a
/// pack, far boxes come as their node forces (cjLoadPack): |Stress − CalcuLoadStress| ≤ kTolerance ·
/// Σ|P| · K over the loads.
class cjLoadField {
 public:
  static constexpr int kTerms = 8;
  static constexpr double kTolerance = 1e-6;
  static const double kBound;

  cjLoadField(const cjDispPoint& point, int rebound);
  /// The same from a pack of the point's model (every load of it).
  cjLoadField(const cjDispPoint& point, const cjLoadPack& pack, int rebound);
  /// Additional stress (kPa) at level zm below the point.
  double Stress(double zm) const;
  /// Far boxes of a pack taken as their node forces.
  int FarBoxes() const { return m_nFarBoxes; }
  /// From a pack: the loads read one by one or in passes, those of leaves across the radius among
  /// them, and the far boxes' node forces.
  int LoadsRead() const { return m_nLoadsRead; }
  int EdgeLoadsRead() const { return m_nEdgeLoads; }
  int NodeForces() const { return m_nNodeForces; }

 private:
  /// Near loads of one level (consecutive in the order they come), summed as the full sum adds them.
  struct Near {
    double level, area, force, levels;
    int count;
    const cjLoad* load;  ///< the last, for a lone load with its own shape
  };
  struct Force {
    double level, t, force;
  };
  struct Group {
    double level = 0.0;
    std::vector<double> moments;  ///< kTerms per bin
  };
  /// A far load with its own shape, by its rectangle (GB 50007-2011 Appendix K): the point's plan offset
  /// from its centre (m), its pressure, and the point force the sums hold of it, taken away.
  struct Shaped {
    const cjLoad* load;
    double level, dx, dy, pressure, t, pointForce;
  };
  /// One load at squared plan distance t (m²) from a point at pointLevel; last is the group of the
  /// previous one.
  void Add(const cjLoad* l, double pointLevel, double level, double t, double area, double force, int& last);
  std::vector<double>* GroupOf(double level, int& last);
  void AddNear(const cjLoad* l, double level, double area, double force, double levels, int count);
  double m_dPointLevel = 0.0;
  void CountRead(const cjLoadPack::Node& node, bool whole) {
    m_nLoadsRead += node.end - node.begin;
    if (!whole) m_nEdgeLoads += node.end - node.begin;
  }
  int m_nFarBoxes = 0, m_nLoadsRead = 0, m_nEdgeLoads = 0, m_nNodeForces = 0;
  std::vector<Near> m_aNear;
  std::vector<Force> m_aDirect;
  std::vector<Group> m_aGroup;
  std::vector<Shaped> m_aShaped;
};
/// Additional stress (kPa) of the piles at the stress point (Mindlin, ν 0.35).
double CalcuPileStress(const cjStressPoint& sp, const cjPileArray& piles, bool exact);

/// Recompression after GB 50007-2011 5.3.11 from the rebound sc in record[0] under the reloading p and
/// the overburden pc (kPa): record[1..6] p, pc, R'0, r'0, r'R, sc'; [7..16] the ten steps' reloading,
/// [17..26] their ratio to min(p, pc) (0 when that is 0), [27..36] their recompression; codes: 0 below
/// R'0 pc, 1 above.
void FillRecompression(const CCalPara& para, double* record, double p, double pc, int codes[10]);

/// Threads for settlement points: the processors this process may run on, or the count in the
/// environment variable VEZA_THREADS (1 or more) when set.
int SettleThreadCount();
/// Runs work(i, point) for i in [0, count) on the loads of the model (packed once for 16 points or
/// more), spread over SettleThreadCount() threads, each with a settlement point of its own handed to
/// its work; in turn on this thread, on one point, for fewer than 64 points or geology read from the
/// soil model's surfaces (its look-up writes the soil model).
/// The work of one i must only read what other points share. The first exception of any point is
/// thrown here once every thread has ended.
void RunSettlePoints(const cjModel* model, const CSoilModel* soil, int count,
                     const std::function<void(int, cjDispPoint&)>& work);

/// Fills a settlement model from the members of the run's model.
using CjBuilder = void (*)(cjModel&, const RunContext&);

/// The settlement model and point one settlement calculation works on, handed down by the routine that
/// opened them: the loads and piles around the point (null: none) and the calling thread's point (null:
/// none).
struct CjCalc {
  cjModel* model = nullptr;
  cjDispPoint* point = nullptr;
};

/// The settlement model and point of one calculation, held by the scope. With ownModel it makes a
/// settlement model and fills it with the builder from the run (a cjReader on the stack; a builder
/// needs a run), else it has none (the caller hands over one of its own); it makes a point, and sets
/// the process bar to (0, 10000, 1) when asked. The end deletes what it made and resets the bar to
/// (0, 100, 3).
class CjScope {
 public:
  explicit CjScope(CjBuilder builder = nullptr, const RunContext* run = nullptr, bool bar = false,
                   bool ownModel = true);
  ~CjScope();
  CjScope(const CjScope&) = delete;
  CjScope& operator=(const CjScope&) = delete;
  /// The point the scope made; the settlement model it made, or null.
  cjDispPoint& Point() const { return *m_pPoint; }
  cjModel* Model() const { return m_pModel.get(); }
  /// Its model (null without one of its own) and point to hand down; with outer, outer's model when it
  /// has none of its own.
  CjCalc Calc() const { return {m_pModel.get(), m_pPoint.get()}; }
  CjCalc Calc(cjModel* outer) const { return {m_pModel != nullptr ? m_pModel.get() : outer, m_pPoint.get()}; }

 private:
  std::unique_ptr<cjModel> m_pModel;
  std::unique_ptr<cjDispPoint> m_pPoint;
  bool m_bBar;
};
