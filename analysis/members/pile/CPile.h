#pragma once
// Methods defined in higher layers (scripts/layer-check --halves):
//   CPile: drawing/pile/PileDraw.cpp
//   CPile: members/dais/PileResultsCap.cpp
//   CPile: shell/CurrentModelForms.cpp
//   CPile: stages/PileSettle.cpp
//   CPile: stages/PileTopLevel.cpp
//   CPile: stages/SpringIteration.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   CountBearingPiles: members/raft/RaftQueries.cpp
//   SumPileListReaction: shell/CurrentModelForms.cpp
#include <span>

#include "classlib/CString.h"
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

class CZiziRedave;
class CBaseModel;
struct RunContext;
class CFsbModel;
class CCalPara;
struct SoilState;
struct SettlePointRun;
struct FeaModels;
struct CCombKindLists;
class CArchive;
class CSoilModel;
class CPileSoilCache;
class cjModel;
class CNodeKi;
class CFeaPoint;
class CDais;
class CDiliang;
class CDiliangGroup;
class gePolyCurve;
using CNodeKiArray = COwnArray<CNodeKi>;

/// Result record of a pile: vertical reaction (compression positive), horizontal forces in x and y, and
/// a fourth value (kN); only the first three are archived.
class CPileResult {
 public:
  CPileResult() = default;
  virtual ~CPileResult();
  /// Copy slot: a new record with all values zero.
  virtual CPileResult* clone() const;
  double dValue[4] = {0.0, 0.0, 0.0, 0.0};
};

/// Elastic compression of a pile shaft as the pile report prints it (kN, m, N/mm², m², mm).
struct PileCompressInfo {
  double xi_e = 0.0;
  double Qj = 0.0;
  double Lj = 0.0;
  double Ec = 0.0;
  double Aps = 0.0;
  double se = 0.0;
};

/// Settlement detail at a pile tip as the pile report prints it (m, MPa, kPa, mm).
struct PileSettleDetail {
  static constexpr int kMaxLayers = 500;
  double psi = 0.0;      ///< "fCJXS_MDL"
  double dUnset = 0.0;   ///< not set by the pile
  double dz = 0.0;
  int n = 0;
  double Es[kMaxLayers] = {};
  double h[kMaxLayers] = {};
  double sigz[kMaxLayers] = {};
  double sigc[kMaxLayers] = {};
  double ds[kMaxLayers] = {};
  double EsBar = 0.0;
  double Zn = 0.0;
  double sigzMean = 0.0;
  double sumS = 0.0;     ///< s'
  double se = 0.0;       ///< elastic compression under the settlement reaction
  double s = 0.0;        ///< psi × s' + se
};

/// Result kinds of CPile::GetResult.
enum EnumResultKind { kResultCase = 0, kResultComb = 1 };

/// The largest reaction over some combinations (kN) and the combination giving it (-1 for none).
struct PileCombPeak {
  double value = 0.0;
  int comb = -1;
};

/// The worst horizontal force over some combinations (kN), its capacity and combination (-1 for none).
struct PileWorstHorizontal {
  double force = 0.0, capacity = 0.0;
  int comb = -1;
};

/// Pile; the reference point is the pile position (mm), the arc flag and value its round section.
/// Owner id m_nOwner: 0..9999 raft index, 10000 + cap index, 20000 + foundation-beam index, -1 none.
class CPile : public CBaseEle {
 public:
  CPile() = default;
  CPile(const CPile&) = delete;
  CPile& operator=(const CPile&) = delete;
  ~CPile() override;
  /// New pile with the base element and the pile's own scalars; lists and histories start empty.
  CPile* clone() const override;

  // ---- records and geometry ----
  CDais* GetDaisPtr(const CBaseModel& model) const;
  CDiliang* GetDiliangPtr(const CBaseModel& model) const;
  /// Definition m_nDef of the main model (a slab pile's too).
  CPileDef* GetDefPtr(const CBaseModel& model) const;
  /// Whether its definition is an anchor rod's (false without one; an index past the list throws).
  bool IsAnchorRod(const CBaseModel& model) const;
  /// Outline, number and the texts of the draw kind, when the draw state shows the pile's group.
  void Draw(CZiziRedave* drawer) const;
  /// Makes the pile's layer current: "承台桩" under a cap, "锚杆" for anchor rods, else "非承台桩".
  void SetDrawLayer(CZiziRedave* drawer) const;
  /// Circle or outline on the pile layer tagged "qz_Pile" ("qz_FsbPile"), with the local axes when shown.
  void DrawOutline(CZiziRedave* drawer) const;
  /// Number + 1 at the reference point, 0.4·B high, tagged as the outline.
  void DrawNumber(CZiziRedave* drawer) const;
  /// Foundation-beam group of a negative settlement group (−v−1), none otherwise.
  CDiliangGroup* GetDiliangGroupPtr(const CBaseModel& model) const;
  /// Pile-top level (m) from the owner in the model: cap or beam bottom, or the raft bottom under a sloped pier, in a
  /// lower sub-region or of the main raft of a second-storey raft; 0 without owner.
  double CalcuTopZ(const CBaseModel& model) const;
  /// Plan outline from the definition: a square of side B turned by the pile's angle (method 1), else a
  /// circle of diameter B through the arc flag and value.
  void CalcuOutline(const CBaseModel& model);
  /// Appends the closed square of half side s/2 + offset (s = B, times factor for round piles).
  void AddOutlineToCurve(const CBaseModel& model, gePolyCurve& curve, double offset, double factor) const;
  bool IsRound(const CBaseModel& model) const;
  double GetEqualB(const CBaseModel& model) const;
  double GetEqualD(const CBaseModel& model) const;
  double GetEndD(const CBaseModel& model) const;
  /// Section area, mm².
  double GetArea(const CBaseModel& model) const;
  /// Stiffnesses (kN/m): own values, or those of the shared records the numbers name.
  double GetKnC(const CBaseModel& model) const;
  double GetKnT(const CBaseModel& model) const;
  double GetKm(const CBaseModel& model) const;
  /// Elastic modulus (N/mm²) of material record 6 for piles with an owner, record 7 without.
  double GetEc(const CBaseModel& model) const;
  /// Whether the pile belongs to the waterproof-slab model.
  bool IsFsb() const { return m_bDirectK != 0; }
  /// Archive record of the result archives.
  void Serialize(CArchive& ar);

  // ---- results ----
  /// Load-case result (kind 0) or combination result (kind 1); null when absent.
  /// model: the main model, which says whether a combination runs on its own (slab piles: never).
  CPileResult* GetResult(const CBaseModel& model, int index, int kind) const;
  /// Result of an upper-structure source combination by its number; null when absent.
  CPileResult* GetSourceResult(int number) const;
  /// Builds the combination result into slot index (made, read and deleted by the same caller).
  /// model: the main model (its parameters, caps and combinations); fsb: the slab model, whose
  /// combinations a slab pile's index names (null: none).
  void MakeCombResult(const CBaseModel& model, const CFsbModel* fsb, int index);
  void DeleteCombResult(int index);
  /// The result MakeCombResult then GetResult(index, kResultComb) give, into out, the pile untouched; false
  /// when that gives none. Throws as MakeCombResult on a combination that is not in the list.
  bool CombResultValue(const CBaseModel& model, const CFsbModel* fsb, int index, CPileResult& out) const;
  /// Leaves slot index as MakeCombResult then DeleteCombResult leave it: present and empty.
  void EmptyCombSlot(int index);
  /// Vertical reaction of a combination as the bearing checks take it (kN): the combination's result, and under a
  /// rigid cap for a basic combination with the dead cases' cap weight and cover, which its design result leaves out.
  double BearingCombReaction(const CBaseModel& model, const CFsbModel* fsb, int index);
  /// Largest vertical reaction over the listed combinations (later wins within 1e-6); 0 and
  /// combination -1 for none listed.
  PileCombPeak GetMaxCombReaction(const CBaseModel& model, const CFsbModel* fsb, std::span<const int> combs, int clamp);
  PileCombPeak GetMaxCompression(const CBaseModel& model, const CFsbModel* fsb, std::span<const int> combs);
  /// Combination of the largest resultant horizontal force over the capacity F0 (1.25 F0 for a seismic
  /// combination of the lists).
  PileWorstHorizontal GetWorstHorizontal(const CBaseModel& model, const CFsbModel* fsb, const CCombKindLists& lists,
                                    std::span<const int> combs);
  /// Reaction that the post-cast-strip stage and the waterproof-slab model add for one load type.
  void GetStageCaseReaction(int type, double& value, int withSlab) const;
  /// Vertical reaction used for settlement (kN).
  double GetCurReaction() const;
  /// Self weight (kN): length × unit weight × the solid section.
  double GetSelfWeight(const CBaseModel& model) const;
  /// Self weight Gp of the uplift check (kN): the part below the design water level at the buoyant unit weight,
  /// the boreholes those of the soil model (null: none); the form without it takes the session's geology.
  double GetUpliftSelfWeight(const CBaseModel& model, const CSoilModel* soil) const;
  double GetUpliftSelfWeight(const CBaseModel& model) const;
  /// The water level (m) of Gp: the anti-floating level when that check is on, else the nearest borehole's
  /// of the soil model; false when there is neither or the pile has no length (Gp dry).
  bool GetUpliftWaterLevel(const CBaseModel& model, const CSoilModel* soil, double& level) const;
  /// Tension stiffness reaching the uplift capacity at the displacement x (mm), kN/m.
  double SetKnTByDisp(const CBaseModel& model, double x);
  // ---- settlement ----
  /// Sub-layer thickness (m): that of its region polygon, foundation-beam group or cap, else 1.0 with the
  /// automatic switch or the fixed thickness.
  double GetLayerThick(const CBaseModel& model) const;
  /// Elastic-compression factor ξe (JGJ 94-2008 5.5.14).
  double GetXiE(const CBaseModel& model) const;
  /// Elastic compression se (mm) under the force N (kN); 0 when "istander" is 2 or 3.
  double GetElasticCompress(const CBaseModel& model, double N) const;
  /// Fills the record whose Qj the caller has set (the "istander" switch is not looked at).
  void CalcuElasticCompress(const CBaseModel& model, PileCompressInfo& info) const;
  /// Settlement at the tip on the run's point with the loads and piles of its settlement model, blending
  /// the boreholes of its soil model around the pile; sets and returns m_dSettle (mm).
  double CalcuSettlePoint(const CBaseModel& model, const SettlePointRun& run);
  /// Settlement at the tip of the model's pile on the run's point with the loads and piles of its settlement
  /// model and the pile's soil column cached in cache (else, or without a cache, the soil model's column at
  /// the tip); sets and returns m_dSettle (mm).
  double CalcuSettleSimple(const CBaseModel& model, const SettlePointRun& run, const CPileSoilCache* cache);
  /// During the settlement run of the models' pile: CalcuSettleSimple above 999 kN/m, else the
  /// finite-element settlement of the quasi-permanent combination quasiComb (0 without one, -1); sets and
  /// returns m_dSettle (mm).
  double CalcuSettleOrFea(const FeaModels& models, const SettlePointRun& run, int quasiComb,
                          const CPileSoilCache* cache);
  /// Fills the detail record at the tip with the run's column at the pile (no blending); with build a
  /// settlement model of the whole foundation of the run is made for the call, else the loads and piles of
  /// settle are read (null: none). Creates and frees its own shared point.
  void CalcuSettle(const RunContext& run, PileSettleDetail& detail, int build, const cjModel* settle = nullptr);
  /// Settlement (mm) from the pile's nodes for a combination of the models: Σ share × w, within ±99999.
  double GetFeaSettle(const FeaModels& models, int comb) const;
  /// One step of the spring iteration of the model's pile on m_dCurK with the histories: 0 converged, 1 changed.
  int IterStiff(const CBaseModel& model, double ratio, double tolerance);

  /// Linked node of the largest share when that share is at least 0.8, else the linked node nearest the
  /// pile; null without links.
  CFeaPoint* GetMainNode() const;

  int m_nDef = -1;           ///< index in the pile definitions
  double m_dKm = 0.0;        ///< own bending stiffness
  double m_dALFQ = 0.05;     ///< end-resistance share of the capacity
  int m_nOwner = -1;         ///< "nRaft_CT"
  int m_nDais = -1;          ///< cap index, 0 or more under a cap
  int m_nRegion = 99999;     ///< settlement group: region polygon, −v−1 beam group, 99999 none
  int m_bFea = 0;
  int m_bDirectK = 0;        ///< waterproof-slab pile: its compression number is the stiffness itself
  int m_nKcDef = -1;         ///< compression stiffness record, -1 own value
  int m_nKtDef = -1;         ///< tension stiffness record
  int m_nKhDef = -1;         ///< bending stiffness record
  double m_dKc = 0.0;        ///< own compression stiffness, kN/m
  double m_dKt = 0.0;        ///< own tension stiffness, kN/m
  double m_dKh = 0.0;
  double m_dCurK = 0.0;      ///< vertical stiffness of the current iteration step
  double m_dTopZ = 0.0;      ///< pile-top level, m
  double m_dAngle = 0.0;     ///< rad
  CNodeKiArray m_aKi;
  CFloatArray m_aIterSettle; ///< soil settlement history
  CFloatArray m_aIterDisp;   ///< finite-element settlement history
  CFloatArray m_aIterK;      ///< stiffness history
  double m_dLength = 0.0;    ///< m
  double m_dSettleLoad = 0.0;  ///< stored reaction for settlement, kN
  double m_dSettle = 0.0;    ///< mm
  CPileResultArray m_aCaseResult;
  CPileResultArray m_aHjdResult;  ///< stage results of load types 101, 109, 113, 114
  CPileResultArray m_aFsbResult;  ///< waterproof-slab results of 101, 102, 111, 112, 108
  CPileResultArray m_aSrcResult;
  CPileResultArray m_aCombResult;
};

/// Pile definition: sizes in mm, capacities in kN.
class CPileDef {
 public:
  CPileDef() = default;
  virtual ~CPileDef();
  /// Copy slot: a new definition with the defaults.
  virtual CPileDef* clone() const;
  /// Construction method name; negative codes (post-grouted) get the suffix.
  void GetZuofa(CString& text) const;
  void GetZuofa_EN(CString& text) const;
  /// Construction method of an anchor rod; a post-grouted pile (-8) is no anchor.
  static constexpr int kAnchorRod = 8;
  bool IsAnchorRod() const { return means == kAnchorRod; }

  int m_nID = -1;         ///< "lID", then the index in the model list
  int m_nDbId = -1;       ///< "lID" as read
  int B = 0;              ///< side or diameter; method 7 twice the larger size
  int H = 0;              ///< method 7 twice the smaller size
  int topd = 0;           ///< pipe wall, double-circle centre distance, enlarged end diameter
  int toph_u = 0;
  int toph_m = 0;
  int toph_b = 0;
  double weight = 0.0;    ///< unit weight, kN/m³
  int m_nShape = 1;       ///< copy of means kept by the reader
  int d = 0;              ///< copy of B kept by the reader, mm
  int e = 0;
  int m_nType = 0;
  int means = 1;          ///< construction method 1..8 (8 anchor rod), negative when post-grouted
  double t = 0.0;
  double F0 = 0.0;        ///< horizontal capacity
  double F1 = 0.0;        ///< vertical capacity
  double F2 = 0.0;        ///< uplift capacity
};

/// Shared pile stiffness record, kN/m.
class CPileKDef {
 public:
  CPileKDef() = default;
  virtual ~CPileKDef();
  virtual CPileKDef* clone() const;
  /// Number (int32), Kc, Kt, Km (float64).
  virtual void Serialize(CArchive& ar);
  int m_nId = -1;
  double m_dKc = 0.0;
  double m_dKt = 0.0;
  double m_dKh = 0.0;  ///< bending stiffness Km
};

/// Subgrade modulus definition, kN/m³.
class CSoilKDef {
 public:
  CSoilKDef() = default;
  virtual ~CSoilKDef();
  virtual CSoilKDef* clone() const;
  /// Number (int32), K, Kt (float64).
  virtual void Serialize(CArchive& ar);
  int m_nId = -1;
  double m_dKc = 0.0;
  double m_dKt = 0.0;
};

/// Soil-cover weight definition, kPa.
class CSoilGDef {
 public:
  CSoilGDef() = default;
  virtual ~CSoilGDef();
  virtual CSoilGDef* clone() const;
  /// Number, kind (int32), weight (float64).
  virtual void Serialize(CArchive& ar);
  int m_nId = -1;
  int m_nKind = 1;  ///< 1 the shared definition of the soil-cover command, 0 one of its own
  double m_dWeight = 0.0;
};

/// Design water level (m) at a plan point (mm) for the buoyant weight of piles: the anti-floating level of the
/// parameters when that check is on, else the water of the nearest borehole of the soil model (null: none);
/// false without either.
bool DesignWaterLevel(const CBaseModel& model, const CSoilModel* soil, const gePoint2d& pt, double& level);
/// Piles of the model that are not anchor rods.
int CountBearingPiles(const CBaseModel& model);
/// Σ of the stage and waterproof-slab reaction of one load type over a pile list.
void SumPileListStageReaction(const CPileArray& piles, int type, double& sum);
/// Σ vertical reaction of the piles in one combination.
double SumPileCombReaction(const CBaseModel& model, const CFsbModel* fsb, int index, const CPileArray& piles);
/// The same over the model's piles whose numbers are listed.
double GetPileGroupReaction(const CBaseModel& model, const CFsbModel* fsb, const CIntArray& pileNumbers, int index);
/// Σ reaction with the matching capacity: mode 1 by its sign, 2 compression, 3 uplift (the uplift weights
/// over the boreholes of soil; the form without it: of the session's geology).
void SumPileListReaction(const CBaseModel& model, const CFsbModel* fsb, const CSoilModel* soil, const CPileArray& piles,
                         int index, int kind, double& capacity, double& reaction, int mode);
void SumPileListReaction(const CBaseModel& model, const CFsbModel* fsb, const CPileArray& piles, int index, int kind,
                         double& capacity, double& reaction, int mode);
/// End-resistance share of every pile of the model (the main model of a run; nothing for null) from the
/// soil at its position, "S_ALF" of the parameters where no soil is known.
/// defs: the main model, which holds the pile definitions.
void CalcuPileEndRatio(const CBaseModel& defs, CBaseModel* piles, const CCalPara& para, const SoilState& soil);
