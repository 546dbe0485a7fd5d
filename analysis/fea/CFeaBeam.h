#pragma once
// Finite-element beams of the model and their case and combination results.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CFeaBeam: drawing/fea/FeaBeamDispShape.cpp
//   CFeaBeam: drawing/fea/FeaBeamDraw.cpp
//   CFeaBeam: shell/CurrentModelForms.cpp
//   CFeaBeam: stages/FeaBeamMembers.cpp
#include "fea/FeaModels.h"
#include "fea/MeshPool.h"
#include "geometry/geLine2d.h"
#include "geometry/gePoint2d.h"
#include "model/ModelArrays.h"

class CArchive;
class CBaseModel;
struct RunContext;
struct CjCalc;
class CDiliang;
class CFeaPoint;
class CFsbModel;

/// Finite-element beam (mm, kN/m³) with its results.
class CZiziRedave;

class CFeaBeam {
 public:
  CFeaBeam() = default;
  CFeaBeam(const CFeaBeam&) = delete;
  CFeaBeam& operator=(const CFeaBeam&) = delete;
  virtual ~CFeaBeam();
  /// A new element in the default state; nothing is copied.
  virtual CFeaBeam* clone() const;

  /// Archive record of the result files; a stored count above the records held raises the
  /// invalid-argument exception and leaves the element unchanged.
  void Serialize(CArchive& ar, int version);
  /// Axis, number and the view of the current draw kind (moduli, grade, pressures, bearing checks, settlement).
  void Draw(CZiziRedave* drawer) const;
  /// The axis raised by its two nodes' displacement of the selected result (spatial view), each node's
  /// value drawn once per view.
  void DrawDisp3D(CZiziRedave* drawer) const;
  /// Axis line tagged "qz_FsbFeaBeam" or "qz_FeaBeam", its end points and, when shown, the local axes.
  void DrawFeaBeam(CZiziRedave* drawer) const;
  /// Element number along the axis on the label layer.
  void DrawID(CZiziRedave* drawer) const;
  /// Settlement text of a soil-supported element (result offset added).
  void DrawSettle(CZiziRedave* drawer) const;
  /// Mean vertical displacement of the nodes for the selected result.
  void DrawDisp(CZiziRedave* drawer) const;

  // Geometry and section.
  /// Swaps the axis direction and the first two nodes.
  void Reverse();
  void InvertDirection() { Reverse(); }
  /// Centre at the middle of the axis, length, and the larger of web and flange width of its definition in
  /// the main model (no width without one).
  void CalcuGemoPara(const CBaseModel* model);
  /// Its foundation beam in the main model; null without one.
  CDiliang* GetDiliangPtr(const CBaseModel& model) const;
  gePoint2d GetStartPoint() const { return m_line.Point1(); }
  gePoint2d GetEndPoint() const { return m_line.Point2(); }

  // Loads, kN/m.
  /// Bit 2: GetBaseGLoad; bit 4: soil cover of a group element (negative region) with a foundation beam;
  /// the foundation beam in the main model, the nodes and plates beside in its model among models (the form
  /// with the main model alone: a beam of the main model).
  double AutoCalcuLoad(const FeaModels& models, int flags) const;
  double AutoCalcuLoad(const CBaseModel& model, int flags) const;
  /// Self weight of its foundation beam less the plates beside it (inside a region), at least 0.
  double GetBaseGLoad(const FeaModels& models) const;
  double GetTotalLoad(const FeaModels& models, int flags) const { return AutoCalcuLoad(models, flags); }

  // Attribute values.
  double GetKc(const CBaseModel& model) const;
  double GetKt(const CBaseModel& model) const;
  bool IsSoilSupported(const CBaseModel& model) const { return GetKc(model) > 99.0; }
  /// Civil-defence grade: its definition in the main model, else the model's parameters (1 without them).
  int GetRfGrade(const CBaseModel& model) const;
  int GetRfGrade() const;

  // Settlement.
  /// Soil-support flags of an element of a region with (true) or without piles, under the main model's
  /// definitions and parameters (null: none).
  void SetSoilSupportFlags(const CBaseModel* model, bool hasPiles);
  /// Layer-wise settlement (mm) of a soil-supported element on the point of cj under its model's loads
  /// (none without a point), on the run's models, parameters and geology.
  void CalcuLayerSettle(const RunContext& run, const CjCalc& cj);
  /// The same for an element on soil, else its nodes' mean displacement under the run's quasi-permanent
  /// combination.
  void CalcuSettle(const RunContext& run, const CjCalc& cj);
  /// Mean node vertical displacement of a load case (kind 0) or combination (kind 1) over the nodes of its
  /// model, mm.
  void GetAvgNodeDisp(const FeaModels& models, int index, int kind, double& value) const;
  double GetAvgNodeCombDisp(const FeaModels& models, int comb) const;
  /// One step of the settlement-based stiffness iteration: 1 changed, 0 converged.
  int UpdateWorkingModulus(double factor, double tolerance);

  // Results.
  /// Kind 0: load case (an index outside raises); kind 1: combination (its own run's result where the model
  /// answers so); null when absent.
  /// Combinations are those of the beam's model among models (the forms without models: the current ones).
  CFeaBeamResult* GetResult(const FeaModels& models, int index, int kind) const;
  CFeaBeamResult* CurGetResult(int index, int kind) const;
  void MakeCombResult(const FeaModels& models, int index);
  void CurMakeCombResult(int index);
  void DeleteCombResult(int index);
  CFeaBeamResult* GetSlabResult(int index) const;
  /// Stage and slab part of a load case set into (replace) or added to the record; 0 when the element has
  /// neither stage nor slab results.
  int GetLoadCaseForce(const FeaModels& models, int caseIndex, CFeaBeamResult* result, int replace,
                       int withSlab) const;
  /// The same of a beam of the model (a slab beam's case kinds from the slab model, when there is one).
  int GetLoadCaseForce(const CBaseModel& model, const CFsbModel* fsb, int caseIndex, CFeaBeamResult* result,
                       int replace, int withSlab) const;
  /// Trapezoidal mean base pressure of a combination; 0 unless the element rests on soil. The combinations
  /// are built on the beam's model among models.
  double GetAvgCombSoilR(const FeaModels& models, int comb);
  void GetMinMomentEnvelope(const FeaModels& models, double value[9], int comb[9], const int* combs, int count);
  void GetMaxMomentEnvelope(const FeaModels& models, double value[9], int comb[9], const int* combs, int count);
  void GetMaxShearEnvelope(const FeaModels& models, double value[9], int comb[9], const int* combs, int count);
  void GetSoilREnvelope(const FeaModels& models, double& maxP, int& maxComb, double& minP, int& minComb,
                        double& maxMean, int& meanComb, const int* combs, int count);

  gePoint2d m_pt;
  geLine2d m_line;
  int m_bSoil = 0;          ///< rests on soil
  int m_bSettlePoint = 0;   ///< gives a point of the settlement contour
  int m_bHjd = 0;           ///< lies in a post-cast strip
  int m_bFsb = 0;
  int m_nIndex = -1;
  int m_nRegion = 99999;    ///< region polygon; -(g + 1) foundation-beam group g
  int m_nGrid = -1;         ///< grid line
  int m_nDiliang = -1;      ///< foundation beam
  int m_nSoilKDef = -1;     ///< -1 own modulus
  int m_nSoilKtDef = -1;    ///< -1 own tension modulus, -2 none, else the definition of m_nSoilKDef
  int m_nRfGradeDef = -1;
  double m_dLength = 0.0;   ///< mm
  double m_dWidth = 0.0;    ///< mm
  double m_dBotElev = 0.0;  ///< bottom elevation of the foundation beam, m
  double m_dSoilK = 0.0;    ///< own modulus
  double m_dSoilKt = 0.0;   ///< own tension modulus
  double m_dCurK = 0.0;     ///< working modulus
  double m_dP0 = 0.0;       ///< additional base pressure, kPa
  double m_dSettle = 0.0;   ///< mm
  CIntArray m_aNode;        ///< node indexes: start, end
  CFeaBeamResultArray m_aCaseResult;
  CFeaBeamResultArray m_aHjdResult;
  CFeaBeamResultArray m_aFsbResult;
  CFeaBeamResultArray m_aCombResult;
  CFeaBeamResultArray m_aSrcResult;
  CFloatArray m_aIterK;       ///< working modulus per step
  CFloatArray m_aIterDisp;    ///< mean node displacement per step, mm
  CFloatArray m_aIterSettle;  ///< layer-wise settlement per step, mm
};

/// Finite-element edge beam (from the mesh pools); every index -1 until set.
class CFeaBrim : public meshpool::Pooled {
 public:
  CFeaBrim() = default;
  virtual ~CFeaBrim();

  /// Start and end node in the node list of its model (invalid-argument exception without that model).
  CFeaPoint* GetBgPoint(const FeaModels& models) const;
  CFeaPoint* GetEdPoint(const FeaModels& models) const;
  /// Beam element of the rim line from the same model's list; null for -1.
  CFeaBeam* GetFeaBeam(const FeaModels& models) const;
  /// Appends the plates listed at both end nodes, in the start node's order.
  void GetAdjacentPlates(const FeaModels& models, CFeaPlateArray& list) const;

  geLine2d m_line;
  int m_nFlag = 0;         ///< nonzero: left out of the wall sums and node chains
  int m_nBgNode = -1;
  int m_nEdNode = -1;
  int m_nBeam = -1;
  int m_nGridLine = -1;
  int m_nRegion = -1;
  int m_nInRegion = -1;
  int m_bFsb = 0;
};
