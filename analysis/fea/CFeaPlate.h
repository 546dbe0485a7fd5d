#pragma once
// Finite-element plates: the records, their node links, loads, thickness and reinforcement results.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CFeaPlate: drawing/fea/PlateDraw.cpp
//   CFeaPlate: shell/CurrentModelForms.cpp
//   CFeaPlate: stages/FeaPlateMembers.cpp
//   CFeaPlate: stages/PlateSettle.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   CalcuAllFeaPlateReinforce: stages/PlateReinforceRuns.cpp
//   CalcuAndSaveFeaPlateReinforce: stages/PlateReinforceRuns.cpp
//   CalcuAndSaveFeaPlateReinforce_ACI: stages/PlateReinforceRuns.cpp
//   CalcuAndSaveFeaPlateReinforce_EC2: stages/PlateReinforceRuns.cpp
//   CalcuSettleOfPlates: stages/PlateSettle.cpp
//   ReboundRecompressOf: stages/PlateSettle.cpp
#include <vector>

#include "fea/FeaModels.h"
#include "fea/MeshPool.h"
#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "model/LazyArray.h"
#include "model/ModelArrays.h"

class CArchive;
class CZiziRedave;
class geLine2d;
class CZivPoly;
class CNodeKi;
class CRaft;
class CDais;
class CDuji;
class CSlabSect;
class CLoadComb;
class CBaseModel;
class CCalPara;
struct RunContext;
struct CCombKindLists;
struct CjCalc;
using CNodeKiArray = COwnArray<CNodeKi>;

/// Layer table of a plate's settlement for the text reports; only the first nLayer entries are filled.
struct CSettleDetail {
  static constexpr int kMaxLayers = 500;
  double dCoef = 0.0;   ///< settlement empirical coefficient of the region
  double dDz = 0.0;     ///< layer step, m
  int nLayer = 0;
  double aEs[kMaxLayers] = {};      ///< MPa
  double aH[kMaxLayers] = {};       ///< m
  double aSigmaZ[kMaxLayers] = {};  ///< additional stress, kPa
  double aSigmaC[kMaxLayers] = {};  ///< self-weight stress, kPa
  double aDs[kMaxLayers] = {};      ///< compression, mm
  double dEsEq = 0.0;
  double dDepth = 0.0;  ///< compressed depth Zn, m
  double dMeanStress = 0.0;
  double dSumS = 0.0;   ///< sum of the compressions, mm
  double dSettle = 0.0; ///< dCoef × dSumS, mm
};

/// Section definition of finite-element plates.
class CFeaPlateDef {
 public:
  CFeaPlateDef() = default;
  virtual ~CFeaPlateDef();
  /// New definition in the default state (nothing copied).
  virtual CFeaPlateDef* clone() const;

  int m_nId = -1;
  double m_dThick = 500.0;   ///< "TTB", mm
  double m_dBotElev = 0.0;   ///< "BGB", m
};

/// Finite-element plate (mm, m², kPa, kN/m³).
class CFeaPlate : public meshpool::Pooled {
 public:
  CFeaPlate() = default;
  CFeaPlate(const CFeaPlate&) = delete;
  CFeaPlate& operator=(const CFeaPlate&) = delete;
  virtual ~CFeaPlate();
  /// A new plate in the default state; nothing is copied.
  virtual CFeaPlate* clone() const;

  /// Archive record by the archive's direction; version gates 20171227 and 20190906. Reading a result
  /// count above the list held raises the invalid-argument exception and changes nothing.
  void Serialize(CArchive& ar, int version);

  // ---- owners and geometry ----
  /// Lists of the plate's model: the waterproof-slab model's for its plates, else the main model's; null
  /// without that model.
  const CFeaPointArray* GetNodeList(const FeaModels& models) const;
  const CLoadCombArray* GetCombList(const FeaModels& models) const;
  /// Owners in the main model (main owner m_nOwner, sub-owner m_nEmbed); null where the code names none.
  CRaft* GetMainRaft(const CBaseModel& model) const;
  CDais* GetMainDais(const CBaseModel& model) const;
  CDuji* GetMainDuji(const CBaseModel& model) const;
  CRaft* GetSubRaft(const CBaseModel& model) const;
  CDais* GetDais(const CBaseModel& model) const;
  CDuji* GetDuji(const CBaseModel& model) const;
  /// Raft index of the plate: its main owner when that is a raft (below 10000), else -1.
  int GetRaftIndex() const { return m_nOwner >= 0 && m_nOwner < 10000 ? m_nOwner : -1; }
  /// Region polygon of the plate (waterproof-slab model's when flagged); null outside the list.
  CZivPoly* GetPolyPtr(const FeaModels& models) const;
  /// Node i of the plate, null when absent.
  CFeaPoint* GetNode(const FeaModels& models, int i) const;
  /// Area and centroid of the outline (fan of triangles); fewer than 3 vertices leave both unchanged.
  void CalcuGemoPara();

  // ---- effective attribute values: definition, else slab group, else own (of the main model given;
  // the forms without it: of the current model) ----
  double GetDeadLoad(const CBaseModel& model) const;
  double GetLiveLoad(const CBaseModel& model) const;
  double GetLowWaterLoad(const CBaseModel& model) const;
  double GetHighWaterLoad(const CBaseModel& model) const;
  double GetRenfangLoad(const CBaseModel& model) const;
  double CurDeadLoad() const;
  double CurLiveLoad() const;
  double CurLowWaterLoad() const;
  double CurHighWaterLoad() const;
  double CurRenfangLoad() const;
  double GetSoilG(const CBaseModel& model) const;
  double GetSoilK(const CBaseModel& model) const;
  /// The same on the current model, for the callers above the member designs.
  double GetSoilG() const;
  int CurRfGrade() const;
  /// The same of a plate of the model given (its definitions and slab groups).
  int GetRfGrade(const CBaseModel& model) const;

  // ---- result views ----
  /// Civil-defence grade as text (short name) or, under the drawer's hatch switch, as a solid hatch.
  void DrawRfGrade(CZiziRedave* drawer) const;
  /// Outline, number and the view of the current draw kind (texts, hatches, attribute tags); skips marked
  /// plates when the state hides them and plates of caps and footings outside the finite-element model.
  void Draw(CZiziRedave* drawer) const;
  /// The outline tagged "qz_FsbPlate" (waterproof slab) or "qz_FeaPlate".
  void DrawPlate(CZiziRedave* drawer) const;
  /// Plate number (index + 1) at the centre on the plate layer.
  void DrawIdText(CZiziRedave* drawer) const;
  /// Reinforcement value (cm²/m, by the drawer's rebarValueMode) at the centre along the rebar angle, on the
  /// result layer; "(n)" of the governing combination when the drawer shows it.
  void DrawRebarText(CZiziRedave* drawer) const;
  /// The same turned by a quarter turn.
  void DrawRebarTextTurned(CZiziRedave* drawer) const;
  /// Outline raised by its nodes' displacements (or mean plate settlements) as a closed 3-D polyline;
  /// nodes not yet drawn in the view get their raised value text.
  void Draw3DDisp(CZiziRedave* drawer) const;
  void Draw3DSettle(CZiziRedave* drawer) const;
  /// Tension modulus: source -2 none, -1 own, else the definition's second value (of the main model given;
  /// the own value without one).
  double GetSoilKt(const CBaseModel* model) const;
  /// Total surface load, kN, by bits: 1 dead, 2 self weight, 4 soil cover, 8 live, 0x10 − low water,
  /// 0x20 − high water, 0x40 − civil defence.
  double AutoCalcuLoad(const CBaseModel& model, int flags) const;
  double GetTotalLoad(const CBaseModel& model, int flags) const { return AutoCalcuLoad(model, flags); }
  double CurAutoCalcuLoad(int flags) const;
  /// Minimum reinforcement ratio of the owner kind (fraction) under the model's parameters (0 without any).
  double GetMinSteelRatio(const CBaseModel& model) const;
  /// Soil-support flags of a plate of a region with (true) or without bearing piles, under the main model's
  /// parameters para (null: none).
  void SetSoilSupportFlags(const CCalPara* para, bool pileRegion);

  // ---- results (kind 0 load case, 1 combination) ----
  /// Combinations are those of the plate's model among models (the forms without models: the current ones).
  CFeaPlateResult* GetResult(const FeaModels& models, int index, int kind) const;
  CFeaPlateResult* CurGetResult(int index, int kind) const;
  void MakeCombResult(const FeaModels& models, int index);
  void CurMakeCombResult(int index);
  void DeleteCombResult(int index);
  /// Combination index of the plate's list; throws when it is not there.
  const CLoadComb& CombOf(const FeaModels& models, int index) const;
  /// The value MakeCombResult then GetResult(index, 1) give, the plate untouched; false when that gives
  /// none. Throws as MakeCombResult on a combination that is not in the list.
  bool CombResultValue(const FeaModels& models, int index, double& value) const;
  bool CurCombResultValue(int index, double& value) const;
  /// Leaves slot index as MakeCombResult then DeleteCombResult leave it: present and empty.
  void EmptyCombSlot(int index);
  /// Largest value over the standard seismic (true) or non-seismic list of lists; 0 and comb untouched when
  /// empty.
  double GetMaxCombResult(const FeaModels& models, const CCombKindLists& lists, bool seismic, int& comb);
  double GetMinCombResult(const FeaModels& models, const CCombKindLists& lists, int& comb);
  /// Characteristic bearing capacity fa, or the adjusted value; -1 when no owner supplies one.
  double GetBearingFa(const CBaseModel& model, bool adjusted) const;
  double GetFaAdjustFactor(const CBaseModel& model) const;
  /// Settlement into m_dSettle[0] (and [1] with withSecond), mm, on the run's models, parameters, geology
  /// and quasi-permanent combination; a layer-wise one on the point of cj under its model's loads (none
  /// without a point).
  void CalcuSettle(const RunContext& run, const CjCalc& cj, bool withSecond, bool layered);
  /// Layer-wise settlement at the centre over a settlement model of the whole foundation of the run,
  /// built and freed here.
  void GetSettleDetail(const RunContext& run, CSettleDetail& detail);
  /// Rebound s_c, mm, on the point of cj under its model's loads (0 without a point).
  double CalcuRebound(const RunContext& run, const CjCalc& cj);
  /// Rebound-recompression (GB 50007-2011 5.3.11), mm.
  double CalcuReboundRecompress(const RunContext& run, double sc);

  // ---- directional forces and envelopes (set 0 plain, 1 post-cast-strip, 2 waterproof-slab) ----
  /// Averaging nodes (the plate's own when none were given).
  const CIntArray& GetAvgNodes() const { return m_aAvgNode.GetSize() > 0 ? m_aAvgNode : m_aNode; }
  /// The forces are read from the nodes and combinations of the plate's model among models; the forms
  /// without models read the current ones, for the callers above members.
  void GetMomentByAngle(const FeaModels& models, const CIntArray& nodes, int index, int kind, double angle,
                        double& first, double& second, int set) const;
  void GetShearByAngle(const FeaModels& models, int index, int kind, double angle, double& first, double& second,
                       int set, int skipPileHeads) const;
  void GetCombMaxMomentByAngle(const FeaModels& models, double angle, double& first, double& second, const int* combs,
                               int count) const;
  void GetCombMinMomentByAngle(const FeaModels& models, double angle, double& first, double& second, const int* combs,
                               int count) const;
  void GetCombEnvelopeByAngle(const FeaModels& models, double angle, double& first, double& second, const int* combs,
                              int count) const;
  void GetListMaxResult(const FeaModels& models, double& value, int& comb, const int* combs, int count);
  void GetListMinResult(const FeaModels& models, double& value, int& comb, const int* combs, int count);
  void GetCaseKindMoment(const FeaModels& models, int kindCode, double& first, double& second, int,
                         int withThirdSet) const;
  void GetCaseKindShear(const FeaModels& models, int kindCode, double& first, double& second, int,
                        int withThirdSet) const;
  void GetCaseKindMoment(int kindCode, double& first, double& second, int, int withThirdSet) const;
  void GetCaseKindShear(int kindCode, double& first, double& second, int, int withThirdSet) const;
  void GetCaseKindResult(int kindCode, double& value, int withThirdSet) const;
  void GetCaseKindNodeDisp(const FeaModels& models, int kindCode, double& value, int withThirdSet) const;
  /// Mean node vertical displacement under a combination, mm.
  double GetAvgNodeDisp(const FeaModels& models, int comb) const;
  double GetAvgNodeDispEx(const FeaModels& models, int index, int kind, double& value, int set) const;
  /// One step of the settlement-based modulus iteration; 0 when converged.
  int UpdateWorkingModulus(double factor, double, double tolerance);

  // ---- reinforcement (face 0 top x, 1 bottom x, 2 top y, 3 bottom y) ----
  /// Design of a face of a plate of models (the main model's parameters, code edition, columns and piers;
  /// the moments from the nodes of the plate's model) over the combination lists of the run.
  void CalcuReinforce(const FeaModels& models, const CCombKindLists& combs, int face, int withMin);
  void CalcuReinforce_ACI(const FeaModels& models, const CCombKindLists& combs, int face, int withMin);
  void CalcuReinforce_EC2(const FeaModels& models, const CCombKindLists& combs, int face, int withMin, void* book,
                          CSlabSect* sect);
  void CalcuReinforceOfBase(const FeaModels& models, const CCombKindLists& combs, int face, int comb);
  void CalcuReinforceOfBase_ACI(const FeaModels& models, const CCombKindLists& combs, int face, int comb);
  void CalcuReinforceOfBase_EC2(const FeaModels& models, const CCombKindLists& combs, int face, int comb);
  void GetDesignMoment(const FeaModels& models, double& moment, int& comb, int face, const int* combs, int count) const;
  /// Material and section values under the model's parameters.
  float GetCoverToBar(const CBaseModel& model, int face) const;
  int GetConcreteGrade(const CBaseModel& model) const;
  /// fck or fc' of the plate's concrete (N/mm2) with its decimals (Eurocode 2, ACI 318M-14).
  double GetConcreteStrength(const CBaseModel& model) const;
  int GetRebarGrade(const CBaseModel& model) const;
  /// Takes the pier of the plate's column in the model from h.
  void DeductPierHeight(const CBaseModel& model, float& h) const;
  void ApplyPierMinSteel(const CBaseModel& model, double& bending, double& governing, double ratio) const;

  // ---- predicates ----
  int HasPileNode(const FeaModels& models) const;
  int IsNoSoilRaftPlate(const CBaseModel& model) const;
  /// 1 when the plate belongs to a pile cap or isolated footing not analysed in the finite-element model.
  int IsInNonFeaBase(const CBaseModel& model) const;
  int IsAngleOffRaft(const CBaseModel& model) const;
  /// Loads the plan x, y of the plate's nodes, in node order, into the interpolation scratch.
  void LoadInterpNodes(const FeaModels& models) const;
  void LoadNodeCoords(const FeaModels& models) const { LoadInterpNodes(models); }

  int m_nIndex = -1;
  int m_nEmbed = -1;          ///< sub-owner: sub-region, 10000 + cap or 20000 + footing inside the raft
  gePoint2d m_pt;             ///< centre
  gePolygon2d m_poly;
  CIntArray m_aNode;          ///< three or four corner nodes
  CIntArray m_aAvgNode;       ///< averaging nodes; empty: the corner nodes
  double m_dArea = 0.0;       ///< mm²
  double m_dThick = 0.0;      ///< mm, in use
  double m_dOwnThick = 0.0;   ///< mm, of the mesh
  double m_dBotElev = 0.0;    ///< m
  double m_dSectElev = 0.0;   ///< m
  int m_bFsb = 0;
  int m_bSoilSupport = 0;     ///< first soil-support flag
  int m_bSoilSupport2 = 0;    ///< second soil-support flag
  int m_bGroupMember = 0;     ///< main owner is a cap or footing with a region of its own (set by the topology)
  int m_nRegion = 99999;      ///< region polygon below 10000, 99999 none
  int m_nOwner = -1;          ///< main owner: raft, 10000 + cap, 20000 + footing
  int m_nInRegion = -1;       ///< "nIn_Poly"
  int m_nColumn = -1;         ///< column whose pier covers it
  double m_dPadd = 0.0;       ///< additional value "fPadd"
  int m_nSlabGroup = -1;
  int m_nThickDef = -1;       ///< 1 to 10000 user definitions
  int m_bHjd = 0;
  int m_nSoilKDef = -1;
  int m_nFloatSoil = -1;      ///< tension modulus: -2 none, -1 own, else the subgrade-modulus definition's
  int m_nSoilGDef = -1;
  int m_nDeadDef = -1;
  int m_nLiveDef = -1;
  int m_nLowWaterDef = -1;
  int m_nHighWaterDef = -1;
  int m_nRfLoadDef = -1;
  int m_nRfGradeDef = -1;
  double m_dFloatK = 0.0;
  double m_dSoilK = 0.0;      ///< own subgrade modulus
  double m_dSoilKt = 0.0;     ///< own tension modulus
  double m_dCurK = 0.0;       ///< working modulus; above 99 supported by soil
  int m_bNoSoil = 0;
  int m_nRfGrade = 0;
  LazyArray<CFloatArray> m_aIterSettle;  ///< layered settlement per step
  LazyArray<CFloatArray> m_aIterDisp;    ///< finite-element settlement per step
  LazyArray<CFloatArray> m_aIterK;       ///< working modulus per step
  CNodeKiArray m_aKiA;        ///< soil springs
  LazyArray<CNodeKiArray> m_aKiB;  ///< soil springs of the post-cast-strip stage
  double m_dAngle = 0.0;      ///< axis (rebar) angle, rad
  double m_dSelfWeight = 0.0; ///< kPa
  double m_dSettlePress = 0.0;  ///< additional base pressure p0, kPa
  double m_dSettle[2] = {0.0, 0.0};  ///< settlement and second settlement, mm
  double m_dDead = 0.0;
  double m_dLive = 0.0;
  double m_dSoilCover = 0.0;
  double m_dLowWater = 0.0;
  double m_dHighWater = 0.0;
  double m_dRfLoad = 0.0;
  double m_dFa = -1.0;        ///< own bearing capacity, kPa; not above -0.0001: unset
  double m_dFaFactor = -1.0;  ///< own bearing adjustment factor; not above -0.001: unset
  double m_dShow[2] = {0.0, 0.0};  ///< display values: governing and bending reinforcement, mm²/m
  int m_nGovComb = -1;        ///< combination of the current reinforcement value
  int m_nReinfFlag = 0;       ///< civil-defence block governs
  CFeaPlateResultArray m_aCaseResult;
  LazyArray<CFeaPlateResultArray> m_aHjdResult;
  LazyArray<CFeaPlateResultArray> m_aFsbResult;
  CFeaPlateResultArray m_aSrcResult;
  CFeaPlateResultArray m_aCombResult;  ///< by combination index
};

/// CalcuSettle(cj, withSecond, layered) of every listed plate (each once): with a point of cj the layer-wise
/// summations run side by side (RunSettlePoints, each thread on a point of its own under cj's model), the
/// mean node displacements in turn here.
void CalcuSettleOfPlates(const RunContext& run, const CjCalc& cj, std::vector<CFeaPlate*> plates, bool withSecond,
                         bool layered);

/// Area coordinates of (x, y) in the triangle of the three nodes last loaded; returns 3. A zero-area
/// triangle gives 1/3 each.
int GetTriInterpWeights(double x, double y, double w[3]);
/// Quadrilateral area coordinates of (x, y) for the four nodes last loaded, each clamped to 0..1; returns 4.
/// A zero-area quadrilateral gives 1/4 each.
int GetQuadInterpWeights(double x, double y, double w[4]);
inline int CalcuTriWeights(double x, double y, double w[3]) { return GetTriInterpWeights(x, y, w); }
inline int CalcuQuadWeights(double x, double y, double w[4]) { return GetQuadInterpWeights(x, y, w); }

/// Reinforcement of every plate of a model and its waterproof-slab model (null without one) for one face
/// under the model's code edition, on the combination lists.
void CalcuAllFeaPlateReinforce(CBaseModel& model, CFsbModel* fsb, const CCombKindLists& combs, int face);
/// Designs all four faces of every plate of the run's models under its edition and writes the four
/// reinforcement files; 0 on success.
int CalcuAndSaveFeaPlateReinforce(const RunContext& run);
int CalcuAndSaveFeaPlateReinforce_ACI(const RunContext& run);
int CalcuAndSaveFeaPlateReinforce_EC2(const RunContext& run);
/// Rebound-recompression s'c (GB 50007-2011 5.3.11) of rebound sc at pressure p and overburden pc with R'0,
/// r'0 and r'R; 0 when pc is below 1e-6.
double ReboundRecompressOf(double sc, double p, double pc, double rR0, double r0, double rR);
/// Mean shear across a cut line of the plates' areas, kN/m.
double GetLineMeanShear(const FeaModels& models, int comb, int, const geLine2d& line, CFeaPlate* const* plates,
                        int count);
