#pragma once
// Foundation beams: results, sections, the beam record, its groups, macros and slab strips.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CDiliang: drawing/diliang/DiliangDrawing.cpp
//   CDiliangSlab: drawing/diliang/DiliangSlabDraw.cpp
//   CDiliangSlab: members/raft/DiliangSlabDesign.cpp
//   CDiliangSlab: members/raft/DiliangSlabSetup.cpp
#include <vector>
#include "geometry/gePoint2d.h"
#include "classlib/CString.h"
#include "model/CBaseEle.h"
#include "model/CSlabSect.h"
#include "model/CBaseMap.h"
#include "model/ModelArrays.h"

class CArchive;
struct SoilState;
class CBaseModel;
struct RunContext;
class CDiliangDef;
class CDijiCap;
class CFeaBeam;
class CFsbModel;
class CZiziRedave;
struct CCombKindLists;
class CSoilModel;
class cjDispPoint;
class cjModel;
struct SettlePointRun;

/// Largest and smallest edge pressure and largest mean pressure over some combinations (kPa), with the
/// combination of each (-1 without combinations).
struct DiliangPressureEnvelope {
  double max = 0.0;
  int maxComb = -1;
  double min = 0.0;
  int minComb = -1;
  double mean = 0.0;
  int meanComb = -1;
};

/// Zone values of a foundation beam over the left end (I-2), middle (3-5) and right end (6-J) zones, and
/// over the whole beam; what a query does not give stays 0.
struct DiliangZoneSteel {
  float endStirrup = 0.0f, midStirrup = 0.0f;  ///< end zones, middle zone
  float top[3] = {}, bottom[3] = {};  ///< per zone; bottom is the web's where the flange has its own
  float flangeBottom[3] = {};
  float torsionLong = 0.0f, torsionStirrup = 0.0f, flange = 0.0f;
};

/// Forces of a foundation beam for one case or combination at sections I, 1 … 7, J (kN, kN·m, kPa),
/// and the edge-pressure changes of a transverse moment.
class CDiliangResult {
 public:
  CDiliangResult() = default;
  virtual ~CDiliangResult();
  /// Per section M, V, T, N, P, then both edge values (47 doubles).
  void Serialize(CArchive& ar);
  /// Σ coefficient × case value of all 47 values; all 0 when the coefficients are fewer than the cases.
  void Combine(const CDiliangResultArray& cases, const CArray<double, double>& coff);
  /// The 45 section values with the terms of the special types summed apart and merged with the rest by
  /// magnitude when both share a sign; the edge values are left as they are. form 1 buoyancy (112),
  /// 2 civil defence (108, 507), 3 both.
  void CombineSplit(const CDiliangResultArray& cases, const CArray<double, double>& coff,
                    const CArray<int, int>& types, int form);
  /// Adds the 45 section values of another record (not the edge values).
  void Add(const CDiliangResult& other);
  /// Largest, smallest and trapezoidal mean of the nine base pressures.
  void GetMaxMinValue(double& max, double& min, double& mean) const;

  double m_dM[9] = {};
  double m_dV[9] = {};
  double m_dT[9] = {};
  double m_dN[9] = {};
  double m_dP[9] = {};
  double m_dEdgeP1 = 0.0;
  double m_dEdgeP2 = 0.0;
};

/// Design record of one foundation-beam section: areas mm², ratios as fractions, kN and kN·m.
class CDiliangSect {
 public:
  CDiliangSect() = default;
  CDiliangSect(const CDiliangSect&) = delete;
  CDiliangSect& operator=(const CDiliangSect&) = delete;
  virtual ~CDiliangSect();
  /// Storing writes every value; loading skips what a file of that date does not hold.
  void Serialize(CArchive& ar, int version);
  /// Every design value back to its default (limit stress 99999, spacing from the model's parameters); the
  /// section sizes stay.
  void Initialize(const CBaseModel& model);
  /// Top and bottom reinforcement ratios, the compression steel's share included.
  float GetRsu() const;
  float GetRsd() const;
  /// Top and bottom steel areas as reported (the compression and governing areas without a real moment).
  float GetAsu() const;
  float GetAsd() const;

  double m_dB = 0.0, m_dH = 0.0;  ///< not archived
  float m_fAsTop = 0, m_fTopMin = 1.0f, m_fRsTop = 0, m_fAsTopGov = 0, m_fAsBtmComp = 0, m_fRsTopMin = 0;
  int m_nCombTop = -1;
  float m_fMTop = 0;
  float m_fAsBtm = 0, m_fBtmMin = 1.0f, m_fRsBtm = 0, m_fAsBtmGov = 0, m_fAsTopComp = 0, m_fRsBtmMin = 0;
  int m_nCombBtm = -1;
  float m_fMBtm = 0;
  float m_fShearMin = 1.0f, m_fShear1 = 0, m_fV = 0, m_fShear3 = 0, m_fVmax = 9999.0f, m_fAsv1 = 0, m_fAsv2 = 0;
  int m_nCombV = -1;
  CIntFloatMap m_mapVal1;
  float m_fSs = 200.0f;
  int m_nExt1 = -1;
  float m_fExt1 = 0, m_fExt2 = 0, m_fExt3 = 0, m_fExt4 = 0, m_fExt5 = 0;
  int m_nExt2 = -1;
  CIntFloatMap m_mapVal2;
  float m_fFlg1 = 0, m_fFlg2 = 0, m_fFlg3 = 1.0f, m_fFlg4 = 0, m_fFlg5 = 0;
  int m_nCombFlg = -1;
  float m_fFlg6 = 0, m_fFlg7 = 50.0f, m_fFlg8 = 0;
  int m_nFlg2 = -1;
  float m_fFlg9 = 0;
};

/// Settlement at a beam's centre: layers (MPa, m, kPa, mm), E' (MPa), Zn (m), Σs' and s (mm).
struct DiliangSettleRecord {
  double psi = 1.0;
  double dz = 0.3;
  int n = 0;
  std::vector<double> Es, h, sigz, ds;
  double EsEq = 0.0;
  double Zn = 0.0;
  double sumS = 0.0;
  double s = 0.0;
};

/// The current settlement point's layers, E', Zn and Σs' into the record (ψ and s stay).
void FillDiliangSettleRecord(const cjDispPoint& pt, DiliangSettleRecord& rec);

/// Foundation beam along a grid line (mm, m, kN).
class gePolyCurve;

class CDiliang : public CBaseEle {
 public:
  CDiliang();
  CDiliang(const CDiliang&) = delete;
  CDiliang& operator=(const CDiliang&) = delete;
  ~CDiliang() override;

  /// Turns its finite-element beams to run along the beam and, when they form one chain, puts them in
  /// chain order (a list with a gap keeps its order).
  void OrderFeaBeams(CFeaBeamList& list) const;
  /// Replaces the list's content by the beam's finite-element beams of the model, in list order.
  void BuildFeaBeamMap(const CBaseModel& model, CFeaBeamList& list) const;
  /// Raft beside the beam as its flange: over the slab panels of its grid line, the sum of each panel's
  /// area / perimeter (mm) and the thickness of a plate inside it; flag 0 once such a plate's bottom lies
  /// within 0.01 m above the beam's bottom or below it. 0 without panels or plates.
  int GetRaftFlange(const CBaseModel& model, double& width, double& thick, int& flag) const;
  /// Replaces the records by the numbers of a comma-separated text; a tail short of a whole record of
  /// eight values is dropped with a message.
  void SetStrY(const CString& text);
  /// Soil cover, kPa: its definition's value when the model's table holds it, else its own.
  double GetSoilG(const CBaseModel& model) const;
  /// Band of half width a about the axis, the axis first shortened at each end by t (a quarter of the
  /// length at most) when |t| > 0.001.
  void GetOutlineCurve(gePolyCurve& out, double a, double t) const;
  /// Band of half width x about the axis line moved sideways through the point.
  void GetOutlineAtPoint(gePolyCurve& out, const gePoint2d& point, double x) const;
  /// Band of the bottom width (the larger of b and bb of its definition) along the beam.
  void GetEcOutlineCurve(const CBaseModel& model, gePolyCurve& out) const;
  /// Forces of the extra and water case results that belong to a case of the load-type code, summed per
  /// station into out (zeroed): moments, shears, base pressures. 0 when the beam has neither kind.
  int SumExtraCaseM(int loadType, double out[9], int water) const;
  int SumExtraCaseV(int loadType, double out[9], int water) const;
  int SumExtraCaseP(int loadType, double out[9], int water) const;
  /// The extra sums of case k put into (set) or added to the result's M, V and P.
  int GetLoadCaseForce(const CBaseModel& model, int k, CDiliangResult* result, int set, int water) const;
  /// Most stations GetHaunchStations gives: two haunch records at one end, none at the other.
  static constexpr int kMaxHaunchStations = 6;
  /// Stations of the section along the beam (axis fraction, width and height in mm) from its first two
  /// haunch records (eight values each: grid node + 1, kind 0 vertical else horizontal, L1, A1, E1, L2, A2,
  /// E2): without records the two ends; else per record at the beam's start or end node its support and
  /// far-end stations, the plain section at an end without one. Web sizes of GetCalcDef.
  void GetHaunchStations(const CBaseModel& model, int& n, double x[kMaxHaunchStations], double w[kMaxHaunchStations],
                         double h[kMaxHaunchStations]) const;
  /// The calculation section under option bit 0x100 when the beam has one, else its definition.
  const CDiliangDef& GetCalcDef(const CBaseModel& model) const;
  /// Result-archive record; reads into the result records the beam already has (a larger stored count
  /// is an archive error).
  void Serialize(CArchive& ar, int version);
  /// Kind 0: load case (an index outside raises); kind 1: combination (the stored run result where the
  /// model answers so); null when absent.
  CDiliangResult* GetResult(const CBaseModel& model, int index, int kind) const;
  /// Builds the combination result at its index: case part by the combination's form, then the stage and
  /// (by "nWaterLoad") the water parts.
  void MakeCombResult(const CBaseModel& model, int index);
  void DeleteCombResult(int index);

  // Finite-element results on the sections.
  /// Axis parameter (0 start, 1 end) of the axis point nearest to p.
  double AxisParamOf(const gePoint2d& p) const;
  /// Start and end axis parameters of its finite-element beams among the elements (fsb 1: its beams of the
  /// waterproof-slab model, whose elements those are); the lists end before the first null element, and
  /// stay zero without elements.
  void GetFeaBeamSpans(const CFeaBeamArray* elements, std::vector<double>& starts, std::vector<double>& ends,
                       int fsb) const;
  /// Axis parameters of the element's nine stations; 0 when the element is not this beam's in the model.
  int GetFeaStationParams(const CBaseModel& model, const CFeaBeam& element, std::vector<double>& params) const;
  /// Waterproof-slab element (its index in that model) covering t, its stations and weights.
  void LocateFsbStation(const std::vector<double>& starts, const std::vector<double>& ends, double t, int& element,
                        int& s0, int& s1, double& w0, double& w1) const;

  // Envelopes over the model's combinations (all basic ones of the lists, or a given list with the governing
  // combination per section).
  void GetMinMEnvelope(const CBaseModel& model, const CCombKindLists& combs, double out[9]);
  void GetMaxMEnvelope(const CBaseModel& model, const CCombKindLists& combs, double out[9]);
  void GetMaxVEnvelope(const CBaseModel& model, const CCombKindLists& combs, double out[9]);
  void GetMinMWithComb(const CBaseModel& model, double out[9], int comb[9], const int* list, int n);
  void GetMaxMWithComb(const CBaseModel& model, double out[9], int comb[9], const int* list, int n);
  void GetMaxVWithComb(const CBaseModel& model, double outV[9], double outT[9], int comb[9], const int* list, int n);
  void GetMaxEdgeP1WithComb(const CBaseModel& model, double out[9], int comb[9], const int* list, int n);
  void GetMaxEdgeP2WithComb(const CBaseModel& model, double out[9], int comb[9], const int* list, int n);
  DiliangPressureEnvelope GetPressureEnvelope(const CBaseModel& model, const int* list, int n);
  /// Values within a column (or its wider pier) at either end take the face value of larger magnitude, the
  /// cubic through the four nearest stations.
  void AdjustSectForces(const CBaseModel& model, double values[9]) const;
  /// The result's moments and shears, those within a column (or its wider pier) at either end taking the face
  /// value of larger magnitude by statics: the shear from the two stations about the face, its base pressure
  /// linear between them times the base width and the load per metre that holds their shears; the moment
  /// from the nearer station by the shear's integral.
  void AdjustSectForces(const CBaseModel& model, const CDiliangResult& r, double moment[9], double shear[9]) const;

  /// Axis direction at its middle, turned to read upright.
  double GetTextAngle() const;
  /// 1 when both web width and height are below 100 mm.
  int IsSmallSect(const CBaseModel& model) const;
  /// Soil-support flag of its first beam element; 0 without one.
  int IsSoilChecked(const CBaseModel& model) const;
  /// Axis, number and the labels of the drawer's draw kind on the result drawing.
  void DrawResult(CZiziRedave* drawer) const;

  /// fa and faE of its bearing record by the code edition and the bearing method ("istander").
  void CalcuDijiCap(const CBaseModel& model);

  // Design.
  /// The definition (an index outside the list raises).
  const CDiliangDef& GetDef(const CBaseModel& model) const;
  double GetAxisLength() const;
  /// Length of its beam line, else of its own axis, mm.
  double GetDesignLength(const CBaseModel& model) const;
  int HasRenfangGrade(const CBaseModel& model) const;
  int HasRenfangGrade12(const CBaseModel& model) const;
  /// Moment and shear per metre at the flange root from edge pressures p1, p2 (kPa), flange width c and
  /// cantilever length d (m), less the flange weight and soil cover times f; at least 0.
  float CalcuFlangeMoment(const CBaseModel& model, double p1, double p2, double c, double d, int side, double f) const;
  float CalcuFlangeShear(const CBaseModel& model, double p1, double p2, double c, double d, int side, double f) const;
  /// Web and flange bottom areas of the nine sections, at least their minimum steel with or without a
  /// positive moment (mm²).
  void GetSectAsWithMin(const CBaseModel& model, double web[9], double flange[9]) const;
  /// Web and flange bottom ratios of the nine sections.
  void GetSectRatio(const CBaseModel& model, double web[9], double flange[9]) const;
  /// Length-weighted mean self weight of its beam elements, kN/m: for a grouped beam those of the main
  /// model, else those of the waterproof-slab model fsb (nullable) when linked there; m_dSelfWeight without
  /// element length.
  double GetMeanSelfWeight(const CBaseModel& model, const CFsbModel* fsb) const;
  /// 1 when a section needs more than 4 % top, bottom or flange steel, or its shear section fails.
  int IsOverReinforced() const;
  /// Largest flange steel ratio over the sections, at least 0.
  double GetMaxFlangeRatio() const;
  /// Smallest flange shear ratio R/S (from 50.1; an equal later one does not replace) and its combination.
  int GetMinCheckRatio(float& ratio, int& comb) const;
  /// Flange bending per section: moment, combination, steel area per metre, ratio.
  void GetSectSummary(float moment[9], int comb[9], float area[9], float ratio[9]) const;
  /// Flange shear per section: shear per metre, combination, ratio R/S.
  void GetSectCombNo(float shear[9], int comb[9], float ratio[9]) const;
  /// Top bending per section: moment, combination, steel area as reported, ratio.
  void GetSectTopSummary(float moment[9], int comb[9], float area[9], float ratio[9]) const;
  /// Web shear per section: the values under keys 4 and 5, combination, stirrup area, stirrup ratio
  /// Asv / s / b, the larger of the third and fourth extra values, the fifth, V, the extra combination and
  /// the first two extra values.
  void GetSectShearSummary(const CBaseModel& model, float val4[9], float val5[9], int comb[9], float asv[9],
                           float rsv[9], float ext34[9], float ext5[9], float shear[9], int extComb[9], float ext1[9],
                           float ext2[9]) const;
  /// Zone values over the left end (I-2), middle (3-5) and right end (6-J) zones: largest top and bottom
  /// areas (mm²) per zone, stirrup areas of the end zones and of the middle zone, and over the whole beam the
  /// torsion longitudinal area, single-leg torsion stirrup and flange area per metre. With "nBeamGuJinEQK" 5
  /// both stirrup values are the larger.
  DiliangZoneSteel GetZoneSteel(const CBaseModel& model) const;
  /// Ratios: top and bottom per zone, stirrups Asv / s / b, flange over the whole beam.
  DiliangZoneSteel GetZoneRatios(const CBaseModel& model) const;
  /// As GetZoneSteel with the web (bottom) and flange bottom areas with their minimum steel.
  DiliangZoneSteel GetZoneSteelWithMin(const CBaseModel& model) const;
  /// As GetZoneRatios with the web (bottom) and flange bottom ratios with their minimum steel.
  DiliangZoneSteel GetZoneRatiosWithMin(const CBaseModel& model) const;
  /// Governing sections (0 for I … 8 for J): the end-zone and middle-zone stirrup sections, and the top and
  /// bottom sections of the zones I-2, 3-5, 6-J; with "nBeamGuJinEQK" 5 the two stirrup sections are one.
  void GetZoneGoverningSections(const CBaseModel& model, int& endStirrup, int& midStirrup, int top[3],
                                int bottom[3]) const;
  /// Largest settlement base pressure of its beam elements, kPa (0 without a positive one).
  double GetMaxFeaBeamPara(const CBaseModel& model) const;
  /// Base width of the settlement calculation, m: its group's width, else the wider of web and flange.
  double GetSettleWidth(const CBaseModel& model) const;
  /// Settlement at its centre on the run's geology under the loads and piles of the settlement model cj
  /// (null: one of the whole foundation of the run built and freed here).
  void CalcuSettle(const RunContext& run, DiliangSettleRecord& out, const cjModel* cj);
  /// As CalcuSettle with its own settlement model, ψs the parameter "fCJXS" for every beam.
  void CalcuSettle_US(const RunContext& run, DiliangSettleRecord& out);
  /// Section sizes, then the design steps of the model's code edition over the combination lists.
  void DesignSections(const CBaseModel& model, const CCombKindLists& combs);
  void DesignTopBending(const CBaseModel& model, const CCombKindLists& combs);
  void DesignBottomBending(const CBaseModel& model, const CCombKindLists& combs);
  void DesignShear(const CBaseModel& model, const CCombKindLists& combs);
  void DesignFlangeBending(const CBaseModel& model, const CCombKindLists& combs);
  void CheckFlangeShear(const CBaseModel& model, const CCombKindLists& combs);
  void DesignTopBending_ACI(const CBaseModel& model, const CCombKindLists& combs);
  void DesignBottomBending_ACI(const CBaseModel& model, const CCombKindLists& combs);
  void DesignShear_ACI(const CBaseModel& model, const CCombKindLists& combs);
  void DesignFlangeBending_ACI(const CBaseModel& model, const CCombKindLists& combs);
  void CheckFlangeShear_ACI(const CBaseModel& model, const CCombKindLists& combs);
  void DesignTopBending_EC2(const CBaseModel& model, const CCombKindLists& combs);
  void DesignBottomBending_EC2(const CBaseModel& model, const CCombKindLists& combs);
  void DesignShear_EC2(const CBaseModel& model, const CCombKindLists& combs);
  void DesignFlangeBending_EC2(const CBaseModel& model, const CCombKindLists& combs);
  void CheckFlangeShear_EC2(const CBaseModel& model, const CCombKindLists& combs);
  /// Cantilever lengths of the two flange sides, m.
  void FlangeLengths(const CBaseModel& model, double& l1, double& l2) const;
  /// GB negative-moment (top) or positive-moment (bottom) design over the passes.
  void DesignBending(const CBaseModel& model, const CCombKindLists& combs, bool top);

  int m_nDef = -1;                ///< index in the definitions as read
  int m_nFlag = 0;                ///< 1 marked ("nMarkCho")
  int m_nBg = -1;                 ///< start node
  int m_nEd = -1;                 ///< end node
  double fl_njl = 0.0;
  double fl_njr = 0.0;
  double m_dSoilG = 0.0;          ///< cover load, kPa
  int m_nSoilGDef = -1;           ///< soil-cover definition, -1 none
  CDoubleArray m_aRecord;         ///< values of "strY"
  CDiliangDef* m_pSectDef = nullptr;  ///< derived section definition, not owned
  int ngrid = -1;                 ///< grid line
  int ec = 0;                     ///< eccentricity, mm
  double m_dBotElevat = 0.0;      ///< m
  int m_nKind = 0;
  int m_nGroup = 99999;           ///< ~g in group g, else a region number, 99999 none
  int m_nSlab = -1;               ///< strip beside the beam
  double m_dSelfWeight = 0.0;     ///< kN/m
  CIntArray m_aFeaBeam;
  int m_nFeaRegionNo = -1;        ///< region number of its finite-element beams
  CIntArray m_aFsbFeaBeam;        ///< its beams of the waterproof-slab model
  int m_nFsbRegionNo = -1;
  CIntArray m_aPile;              ///< piles under the beam
  int m_nMacroNo = -1;            ///< beam line it belongs to
  CDijiCap* m_pDijiCap = nullptr; ///< owned
  CDiliangResultArray m_aCaseResult;
  CDiliangResultArray m_aHjdResult;
  CDiliangResultArray m_aFsbResult;
  CDiliangResultArray m_aSrcResult;
  CDiliangResultArray m_aCombResult;  ///< made on demand, by combination index
  double m_dAreaRatio = 1.0;      ///< A'/A
  CDiliangSect* m_pSect[9] = {};  ///< owned, sections I, 1 … 7, J
  float m_fStdVal[9][2] = {};     ///< per section M of the standard and anti-floating standard combinations
};

/// Foundation-beam section: sizes in mm.
class CDiliangDef {
 public:
  CDiliangDef() = default;
  virtual ~CDiliangDef();

  /// Section sizes (mm): web width b and height h, flange width bb, flange thicknesses h1 and h2,
  /// eccentricity; the area follows.
  void SetSectPara(int b, int h, int bb, int h1, int h2, int ec);
  /// Equal sizes and flags.
  bool IsSameSection(const CDiliangDef& other) const;
  /// Area divided by the larger of web and flange width (at least 1), mm.
  double GetMeanHeight() const;
  /// Flange height at sideways distance x (mm; sign gives the side) from the web: h2 + (h1 − h2) ×
  /// max(0, L − |x|) / L with L that side's overhang (inverted-T sections only; h2 without an overhang).
  double GetFlangeThick(double x) const;
  /// 1 for an inverted-T section: the flange wider than the web (a flange as wide as the web is none).
  int HaveFlange() const { return m_nB + 0.001 > m_nBf ? 0 : 1; }

  int m_nId = -1;
  int m_nEc = 0;        ///< eccentricity
  int m_nB = 0;         ///< web width
  int m_nH = 0;         ///< web height
  int m_nBf = 0;        ///< flange width
  int m_nHf1 = 0;       ///< flange edge thickness
  int m_nHf2 = 0;       ///< flange root thickness
  int m_nHaunch = 0;
  unsigned short m_nFlags = 0;
  double m_dArea = 0.0; ///< mm²
};

/// The part between axis fractions a < b of n stations (fractions x, widths w, heights h): stations at a and
/// b interpolated, those between at their positions relative to the part (0 at a, 1 at b). 1 when the size
/// varies over the part; else 0 with count 0, also when a or b lies outside the stations. The outputs hold
/// n + 2 entries.
int GetVarSectStations(double a, double b, int n, const double* x, const double* w, const double* h, int& count,
                       double* rx, double* rw, double* rh);

/// The list's elements, in order, as the vector's whole content.
void CopyIntArrayToVector(std::vector<int>& out, const CIntArray& list);

/// Chain of connected foundation beams.
class CDiliangGroup {
 public:
  CDiliangGroup() = default;
  virtual ~CDiliangGroup();
  /// Result-archive record; loading checks every stored number against the model's lists.
  void Serialize(const CBaseModel& model, CArchive& ar, int version);
  /// Area-weighted centre, base area (mm²) and mean base elevation of its finite-element beams.
  void CalcuCenter(const CBaseModel& model);
  /// Quasi-permanent vertical load (kN) under the model's combination quasiComb: dead and live cases, else
  /// the plan ones; 0 without either.
  double GetQuasiLoad(const CBaseModel& model, int quasiComb) const;
  /// Net pressure m_dP0 on the soil and the load per pile m_dPileLoad under the quasi-permanent combination.
  void CalcuNetPressure(const CBaseModel& model, int quasiComb, const SoilState& soil);
  /// Plan extents of the beams' outlines, m (at least 1).
  void GetBounds(const CBaseModel& model, double& dx, double& dy) const;
  /// Layer thickness dz by the base width (GB 50007-2011 Table 5.3.7), or the fixed parameter value.
  void SetWidthCoef(const CBaseModel& model);
  /// Soil overburden over the beams' bases: Σ axis length × base width × σc at base and centre, kN.
  double GetSoilLoad(const CBaseModel& model, const SoilState& soil) const;
  /// m_dSoilShare = min(GetSoilLoad / max(1, GetQuasiLoad), 1).
  double CalcuSoilShare(const CBaseModel& model, int quasiComb, const SoilState& soil);
  int GetBearingPileNum(const CBaseModel& model) const;
  /// Anchor rods: compression 0, tension 100 × F2.
  void SetAnchorPileK(const CBaseModel& model);
  /// Mean ψs over the beams' centres (1 without beams) on the geology of the soil model.
  void CalcuSettle(const CBaseModel& model, CSoilModel* soil);
  /// Settlement at (x, y) m and the base elevation with the record's Δz and the group's width, through the
  /// run's settlement model and point (0 without a settlement model): layers, E', Zn, Σs', ψs ("fCJXS"; when
  /// that is 1, GB 50007-2011 Table 5.3.5 by E', m_dP0 and the smallest fak of its beams) and s = ψs·Σs'.
  int CalcuSettlePoint(const CBaseModel& model, const SettlePointRun& run, DiliangSettleRecord& rec, double x, double y,
                       double baseElev) const;
  /// Subgrade modulus of its soil-supported beam elements from the settlement at its centre.
  void CalcuBeamKBySettle(const CBaseModel& model, const SoilState& soil);
  /// Pile springs from each pile's settlement under m_dPileLoad on the geology of the soil model;
  /// anchors as SetAnchorPileK.
  void CalcuPileKBySettle(const CBaseModel& model, CSoilModel* soil);
  CIntArray m_aDiliang;
  CIntArray m_aPile;         ///< piles under the group
  CIntArray m_aFeaBeam;      ///< its finite-element beams
  CIntArray m_aZivNode;      ///< grid nodes
  CIntArray m_aZivLine;      ///< grid lines
  gePoint2d m_ptCenter;      ///< mm
  int m_nIndex = -1;
  double m_dArea = 0.0;      ///< mm²
  double m_dBaseElev = 0.0;  ///< m
  double m_dP0 = 0.0;        ///< kPa
  double m_dPileLoad = 0.0;  ///< kN per pile
  double m_dDz = 0.3;        ///< calculation layer thickness, m
  double m_dB = 0.0;         ///< base width, m
  double m_dPsiS = 1.0;      ///< settlement coefficient
  double m_dSoilShare = 0.0;
  std::vector<double> m_aIter[6];  ///< spring iteration: beams' mean s, u, k; piles' mean s, u, k
};

/// Foundation-beam line along an axis: its beams (indexes in the model) in order.
class CDiliangMacro : public CBaseEle {
 public:
  CDiliangMacro() = default;
  ~CDiliangMacro() override;
  /// Arc flag when any beam is an arc; the axis from the start of the first beam to the end of the last.
  void CalcuPostion(const CBaseModel& model);
  /// Sum of the axis lengths of the line's beams, mm (missing beams skipped).
  double GetSumLength(const CBaseModel& model) const;
  /// Largest bottom-face area (mm² per m) of the raft strips beside the line's beams; 1 when a beam has one.
  int GetStripRebar(const CBaseModel& model, double& value) const;
  static constexpr int kZoneBeams = 20;
  /// Section stations (0 for I … 8 for J, at k/8 of each beam's axis) of the line's beams that lie on the
  /// part a + c … b + d (fractions) of the line's axis; beams with at least one station are listed, at most
  /// kZoneBeams. Returns the number of beams listed.
  int GetZoneSects(const CBaseModel& model, double a, double b, double c, double d, int beams[kZoneBeams],
                   int counts[kZoneBeams], int sects[kZoneBeams][9]) const;
  /// Result-archive record (its number and axis are not stored); loading checks its beams in the model.
  void Serialize(const CBaseModel& model, CArchive& ar, int version);
  CIntArray m_aDiliang;
  int m_nNodeBg = -1;
  int m_nNodeEd = -1;
  double m_dStart = 0.0;  ///< start as a fraction of the first beam
  double m_dEnd = 1.0;    ///< end as a fraction of the last beam
  int m_bOverhang = 0;
  double m_dFactor = 1.0;
};

class CBaseModel;
struct CCombKindLists;
struct StripModels;

/// Raft strip beside a foundation beam.
class CDiliangSlab {
 public:
  CDiliangSlab();
  CDiliangSlab(const CDiliangSlab&) = delete;
  CDiliangSlab& operator=(const CDiliangSlab&) = delete;
  virtual ~CDiliangSlab();
  /// Stored thickness when above 1, else that plus the thicknesses of its raft and sub-region (stored), mm.
  double GetThick(const CBaseModel& model);
  /// Plates in the strip outline along the beam's grid line (end trim 50); those in the outline
  /// lengthened by 1000 at each end are marked; plates of other rafts, caps, footings and piers dropped.
  void FindPlates(const StripModels& in);
  /// Result-archive record; loading gives the model's beam its strip number.
  void Serialize(CBaseModel& model, CArchive& ar);

  /// Direction across the beam: the beam axis' direction at half length plus π/2, rad.
  double GetAngle(const CBaseModel& model) const;
  /// Plate with the largest own steel area of face 0 (top) or 1 (bottom) across the beam; first of equals.
  CFeaPlate* GetGovPlate(const StripModels& in, const CCombKindLists& combs, int face);
  /// Most negative (clamped to ≤ 0) or largest (≥ 0) moment across the beam of plate number plate over a
  /// combination list, from 0 and the list's first combination; equal values within 1e-6 go to the later.
  void GetPlateMinM(const StripModels& in, double& m, int& comb, const int* combs, int n, int plate) const;
  void GetPlateMaxM(const StripModels& in, double& m, int& comb, const int* combs, int n, int plate) const;
  /// Largest positive and most negative moment across the beam over the plates for one load case (kind 0)
  /// or combination (kind 1), kN·m per m; 0 without plates.
  void GetMaxMoment(const StripModels& in, double& m, int index, int kind) const;
  void GetMinMoment(const StripModels& in, double& m, int index, int kind) const;
  /// Per combination of the list the extreme over the plates (clamped at 0), then the extreme over the list
  /// with its combination; from 0 and the list's first combination, the later of equal values governs.
  void GetMinMEnvelope(const StripModels& in, double& m, int& comb, const int* combs, int n) const;
  void GetMaxMEnvelope(const StripModels& in, double& m, int& comb, const int* combs, int n) const;
  /// 1 when some plate has a civil-defence grade; HasRfGradeH4 when one has grade 1 or 2.
  int HasRfGrade(const StripModels& in) const;
  int HasRfGradeH4(const StripModels& in) const;
  /// Top (side 1) and bottom (side 2) reinforcement across the beam under the Chinese codes or Eurocode 2,
  /// and under ACI 318M-14.
  void DesignSide1(const StripModels& in, const CCombKindLists& combs);
  void DesignSide2(const StripModels& in, const CCombKindLists& combs);
  void DesignSide1_ACI(const StripModels& in, const CCombKindLists& combs);
  void DesignSide2_ACI(const StripModels& in, const CCombKindLists& combs);

  /// The strip on the result drawing for the drawer's draw kind (rafts switch on, plates present).
  void DrawResult(CZiziRedave* drawer) const;
  /// Plate outlines with "DL%d" at each centre.
  void DrawPlates(CZiziRedave* drawer) const;
  /// Most negative and largest moment across the beam of the drawer's result (kinds 401, 908).
  void DrawMoment(CZiziRedave* drawer) const;
  /// The same over the basic combinations of the strip's model with their numbers (402, 909).
  void DrawMomentEnv(CZiziRedave* drawer) const;
  /// Top and bottom steel, cm² per m (802, 850), tagged "qz_DiliangSlabPJ".
  void DrawRebar(CZiziRedave* drawer) const;
  /// Top and bottom steel ratios, per cent (803, 851).
  void DrawRebar2(CZiziRedave* drawer) const;

  int bFsb = 0;
  int nId = -1;
  int nMainRaft = -1;
  int nSubRaft = -1;
  int nDiliang = -1;
  double dThick = 0.0;
  CIntArray arrPlate;
  CSlabSect* pSect = nullptr;  ///< owned
  float fCrackM[2][2] = {};  ///< [largest positive, most negative][reference combination], kN·m per m
};
