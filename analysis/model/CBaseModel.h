#pragma once
// The analysis model `CBaseModel`: its owning lists, parameters, maps and attribute tables, and g_pCurModel.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CBaseModel: stages/BaseModelMembers.cpp
//   CBaseModel: stages/CBaseModelResults.cpp
//   CBaseModel: stages/ModelAttributes.cpp
//   CBaseModel: stages/ModelCounts.cpp
//   CBaseModel: stages/SpringReactions.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   CountPilesByKind: stages/ModelCounts.cpp
//   CountRafts: stages/ModelCounts.cpp
//   FindNextWallAtNode: stages/ModelAttributes.cpp
//   PileSectionArea: stages/ModelCounts.cpp
#include "model/ModelArrays.h"

class CCalPara;
class CBaseMap;
class CSpatialIndex;
class gePolygon2d;
class gePolyCurve;
class CFeaPoint;
class CSoilModel;
struct CCombKindLists;

/// In-memory foundation model of the analysis: owning lists, parameters, maps and attribute tables.
class CBaseModel {
 public:
  CBaseModel();
  virtual ~CBaseModel();
  CBaseModel(const CBaseModel&) = delete;
  CBaseModel& operator=(const CBaseModel&) = delete;

  /// Soil cover over a member (kN/m²): the weight of its soil-cover definition def when the
  /// model has it, else the member's own value.
  double SoilCoverWeight(int def, double own) const;

  /// 1 when analysis results are in memory (loading them through the current model when needed).
  int EnsureResultsLoaded();
  /// Whether the model already holds analysis results (reactions above 1 kN in some case).
  bool HasReactionResults();

  // Names other parts of the system use for the operations above and below.
  int EnsureLoaded() { return EnsureResultsLoaded(); }
  bool HasResults() { return HasReactionResults(); }
  void UpdateBasicCaseCount() { UpdateMainCaseCount(); }
  void GetCombResultsByKind(CResultArray& list, int kind) const { GetCombResultsOfKind(list, kind); }
  int IsUpperLoadComb() const { return IsQuasiCombFromUpper(); }

  // Load cases, combinations and results.
  void AddCaseResults(const int* numbers, const int* types, int count);
  void AddCombResults();
  void AddCombLoads();
  void UpdateMainCaseCount();
  CLoad* GetLoad(int index, int set) const;
  CLoad* GetLoadByType(int type) const;
  int FindLoadIndexByType(int type) const;
  CResult* FindResult(int number, int set) const;
  int GetCombSource(int index, int set) const;
  /// Whether combination index of set 1 is read from the engine's own run of it: a combination for the
  /// soil checks (with civil defence only where the parameters switch it on), and the quasi-permanent one
  /// when the geology the model took (TakeGeology) holds boreholes.
  bool IsCombActive(int index, int set) const;
  /// Takes the geology the model's results are made and read with (null: none): its quasi-permanent
  /// combination runs on its own only when that geology holds boreholes.
  void TakeGeology(const CSoilModel* soil);
  int CountSourceCombs() const;
  bool HasWindComb() const;
  int IsQuasiCombFromUpper() const;
  void GetCombResultsOfKind(CResultArray& list, int kind) const;
  void GetPlainCombResults(CResultArray& list, int kind) const;
  void GetQuakeCombResults(CResultArray& list, int kind) const;
  void GetRenfangBasicCombResults(CResultArray& list) const;
  void GetStandardCombResultsWithoutFloat(CResultArray& list) const;
  /// The members' and elements' result records: of the combinations of lists (basic, standard) and of
  /// quasiComb (-1 none) for the footings, strips and pile caps, of the cases and stages for the rest.
  void CreateMemberResults(const CCombKindLists& lists, int quasiComb);
  /// The same by the model's own lists and quasi-permanent combination.
  void CreateMemberResults();
  /// Whether a raft of the model is a waterproof slab.
  bool IsHasFsb() const;
  /// Two waterproof slabs differ in thickness or in bottom elevation by more than 1.
  bool HasUnevenFsb() const;
  /// Whether the model has a post-cast strip.
  bool IsHasHjd() const { return m_aRaftHjd.GetSize() > 0; }

  /// Combined loads of combination index appended to its combination load; a non-zero pair
  /// argument reads and writes the first pair of lists, zero the second.
  void MakeCombLoads(int index, int liveFactorOn, int amplifyOn, int pointPair1, int linePair1);

  // Spring reactions after a finite-element run and the state of the stiffness iteration.
  /// Kind 2: every load case (then the post-cast-strip and waterproof-slab records); kind 3: the first
  /// case of type 112 with tension stiffness and the anti-floating modulus.
  void CalcuCaseReactions(int kind);
  /// Active combinations: piles limited below by the uplift capacity, tension-free soil, beam pressures.
  void CalcuCombReactions();
  /// Quasi-permanent combinations with the current iteration stiffness.
  void CalcuQuasiReactions();
  /// Result sets of the beam-output forms: 0 load cases, 1 post-cast strips, 2 waterproof slab, 3 source
  /// combinations. Nine line forces (kN/m) become pressures (kPa) over the beam width.
  void SetBeamSoilPressure(int set, int result, int beam, const double* values);
  /// Nine sections of six engine values: the negated sixth into the moments, the second into the shears.
  void SetBeamForces(int set, int result, int beam, const double* values);
  void CopySolidResultsToNodes();
  void ResetIterationState();
  void FixIteratedStiffness();
  bool HasIteratedStiffness() const;

  // Spatial index: each operation files its list once (later calls add nothing).
  void IndexFeaNodes();
  void IndexFeaPoints() { IndexFeaNodes(); }
  void IndexPlates();
  void IndexPiles();
  void IndexColumns();
  void IndexWalls();
  void IndexNodes();
  void IndexColumnsAndWalls();

  // Completion after reading: attributes and derived lists.
  /// Self weights by material, raft surface loads, soil cover, buoyancy and civil defence on the plates.
  void ApplyMaterialsAndPlateLoads();
  /// Civil-defence grades 0 to 7 with their colours.
  void InitRfGradeDefs();
  int GetNextSlabGroupNumber() const;
  /// Derived foundation-beam sections (slab flange taken in), shared by beams of equal sections.
  void BuildBeamSectionDefs();
  /// One column of 3-D nodes per finite-element node, lowest first.
  void BuildPoint3DGroups();
  /// Spans of walls continuing one another through nodes without a column, in order along each span.
  void BuildWallSpans();

  // Counts and quantities (volumes m³).
  bool HasDifferentFsbSlabs() const;
  bool HasType8PileDef() const;
  void GetBeamQuantity(int& count, double& volume) const;
  void GetTieBeamQuantity(int& count, double& volume) const;
  void GetStripFootingQuantity(int& count, double& volume) const;
  double GetFsbQuantity(int& count, double& volume) const;
  /// Piles under caps, type-8 piles, the others.
  void GetPileQuantity(int count[3], double volume[3]) const;
  /// Counts: main rafts, thickened sub-regions of sub-kind 1 and 2, other sub-regions; concrete volume.
  double GetRaftQuantity(int count[4], double& volume) const;
  /// Waterproof-slab node nearest to (x, y) inside the rectangle or curve; result unchanged when none.
  void FindNearestFsbNodeInRect(CFeaPoint*& result, double x, double y, double width, double height,
                                double angle) const;
  void FindNearestFsbNodeInCurve(CFeaPoint*& result, double x, double y, const gePolyCurve& curve) const;

  // The 59 owning lists, in their fixed order.
  CZivNodeArray m_aZivNode;
  CZivLineArray m_aZivLine;
  CZivAxisArray m_aZivAxis;
  CZivPolyArray m_aZivPoly;
  CZivPolyArray m_aZivPoly2;
  CZivRoomArray m_aZivRoom;
  CColumnPierDefArray m_aColumnPierDef;
  CColumnDefArray m_aColumnDef;
  CColumnArray m_aColumn;
  CShearWallDefArray m_aShearWallDef;
  CShearWallArray m_aShearWall;
  CFillWallDefArray m_aFillWallDef;
  CFillWallArray m_aFillWall;
  CBraceArray m_aBrace;
  CBraceDefArray m_aBraceDef;
  CRaftArray m_aRaft;
  CRaftHjdArray m_aRaftHjd;
  CRaftJiaYeArray m_aRaftJiaYe;
  CDaisDefArray m_aDaisDef;
  CDaisArray m_aDais;
  CDiliangDefArray m_aDiliangDef;
  CDiliangDefArray m_aDiliangSectDef;
  CDiliangArray m_aDiliang;
  CLaliangDefArray m_aLaliangDef;
  CLaliangArray m_aLaliang;
  CTiaojiDefArray m_aTiaojiDef;
  CTiaojiArray m_aTiaoji;
  CDujiDefArray m_aDujiDef;
  CDujiArray m_aDuji;
  CPileDefArray m_aPileDef;
  CPileArray m_aPile;
  CFeaPointArray m_aFeaPoint;
  CFeaPoint3DArray m_aFeaPoint3D;
  CFeaBrimArray m_aFeaBrim;
  CFeaBeamArray m_aFeaBeam;
  CFeaPlateDefArray m_aFeaPlateDef;
  CFeaPlateArray m_aFeaPlate;
  CFeaSolidArray m_aFeaSolid;
  CFeaSolidGroupArray m_aFeaSolidGroup;
  CFeaPoint3DGroupArray m_aFeaPoint3DGroup;
  CDiliangGroupArray m_aDiliangGroup;
  CTiaojiGroupArray m_aTiaojiGroup;
  CDiliangMacroArray m_aDiliangMacro;
  CLaliangMacroArray m_aLaliangMacro;
  CColumnSlabArray m_aColumnSlab;
  CWallSlabArray m_aWallSlab;
  CRoomSlabArray m_aRoomSlab;
  CGridSlabArray m_aGridSlab;
  CDiliangSlabArray m_aDiliangSlab;
  CPunchMemberArray m_aPunchMember;
  CCompressMemberArray m_aCompressMember;
  CWallSpanArray m_aWallSpan;
  CLoadPointArray m_aLoadPoint;
  CLoadLineArray m_aLoadLine;
  CLoadCombArray m_aLoadComb;
  CLoadArray m_aLoad;
  CLoadArray m_aCombLoad;
  CResultArray m_aCaseResult;
  CResultArray m_aCombResult;

  int m_nMainCaseCount = 8;          ///< load cases before the first plan or added case
  CCalPara* m_pCalPara = nullptr;
  CBaseMap* m_pBaseMap = nullptr;
  CMaterialArray m_aMaterial;
  CPileKDefMap m_mapPileKDef;
  CSoilKDefMap m_mapSoilKDef;
  CSoilGDefMap m_mapSoilGDef;
  CPlateLoadDefMap m_mapPlateLoadDef;
  CSlabGroupMap m_mapSlabGroup;
  CPlateThickDefMap m_mapPlateThickDef;
  CRfGradeDefMap m_mapRfGradeDef;
  CSpatialIndex* m_pSpatialIndex = nullptr;
  int m_nCodeType = 0;               ///< 0 Chinese codes, 1 Eurocode 2, 2 ACI 318M-14
  unsigned m_nStatus = 0;            ///< 8: analysis results in memory
  /// Whether the geology the model took holds boreholes; set only by TakeGeology, which the run's entry
  /// (CurrentRunContext, from the run's geology) and the model's reader (from the project's) call.
  bool m_bGeologyHasBoreholes = false;

  static constexpr unsigned kResultsLoaded = 8;
};

/// The main model, the load-database model and the model every global routine works on.
extern CBaseModel* g_pMainModel;
extern CBaseModel* g_pLoadModel;
extern CBaseModel* g_pCurModel;

/// Replaces the main model by a new one (null when the allocation fails); leaves g_pCurModel unless it pointed at the old one.
/// Rafts of the model of class 1 (main), 2 (thickened sub-region), 3 (other sub-region).
int CountRafts(const CBaseModel& model, int kind);
/// Wall at the node continuing the given one on its line or circle; null with mode 3 at a column, with
/// mode 2 or 3 where more than two walls meet, or when none continues it.
CShearWall* FindNextWallAtNode(const CBaseModel& model, const CShearWall* wall, const CZivNode* node, int mode);
/// Kind 1: piles of caps; kind 2: the others.
int CountPilesByKind(const CBaseModel& model, int kind);
/// Section area of a pile, m².
double PileSectionArea(const CPile& pile, const CPileDef& def);

void CreateMainModel();
void DeleteMainModel();
void CreateLoadModel();
void DeleteLoadModel();
