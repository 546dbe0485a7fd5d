#pragma once
// Tie beams: results, sections, the beam record and its chains.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CLaliang: drawing/laliang/LaliangDrawing.cpp
#include "model/CBaseEle.h"
#include "model/CSlabSect.h"
#include "model/ModelArrays.h"

class CArchive;
class CBaseModel;
class CLaliangDef;
struct CCombKindLists;
class CZiziRedave;

/// Forces of a tie beam for one case or combination (kN, kN·m) at sections I, 1 … 7, J.
class CLaliangResult {
 public:
  CLaliangResult() = default;
  virtual ~CLaliangResult();
  virtual CLaliangResult* clone() const;
  /// The four end values, per section M, V, T, N, then both end shears (42 doubles).
  void Serialize(CArchive& ar);
  /// Sum of coefficient × case result over the cases; all zero when there are fewer coefficients than
  /// cases. Coefficients below 0.001 in magnitude are skipped.
  void Combine(const CLaliangResultArray& cases, const CDoubleArray& coffs);
  /// Engine frame forces of one case: 9 stations × (N, Vy, Vz, T, My, Mz); torsion × torsionFactor.
  /// The end moments and the two further scalars keep their values.
  void SetFromFrameForces(const double* forces, double torsionFactor);

  double m_dMEndI = 0.0;  ///< share of the column base moment at the start end, kN·m
  double m_dMEndJ = 0.0;
  double m_dRes3 = 0.0, m_dRes4 = 0.0;
  double m_dM[9] = {};
  double m_dV[9] = {};
  double m_dT[9] = {};
  double m_dN[9] = {};    ///< tension positive
  double m_dVEndI = 0.0;  ///< vertical load passed to the start node
  double m_dVEndJ = 0.0;  ///< the same at the end node
};

/// Design record of one tie-beam section: areas mm², ratios as fractions, kN.
class CLaliangSect {
 public:
  CLaliangSect() = default;
  CLaliangSect(const CLaliangSect&) = delete;
  CLaliangSect& operator=(const CLaliangSect&) = delete;
  virtual ~CLaliangSect();
  /// Storing writes every value; loading skips the section-limit check up to 20190310.
  void Serialize(CArchive& ar, int version);
  /// Values before a design; stirrup spacing ss (mm).
  void Initialize(float ss);

  /// Top and bottom steel, their ratios, the stirrup area within one spacing.
  float GetAsTop() const;
  float GetAsBtm() const;
  float GetTopRatio() const;
  float GetBtmRatio() const;
  float GetAsv() const;

  float m_fAsTop = 0, m_fTopMin = 1.0f, m_fRsTop = 0, m_fAsTopGov = 0, m_fAsBtmComp = 0, m_fRsTopMin = 0;
  int m_nCombTop = -1;
  CIntFloatMap m_mapTop;
  float m_fAsBtm = 0, m_fBtmMin = 1.0f, m_fRsBtm = 0, m_fAsBtmGov = 0, m_fAsTopComp = 0, m_fRsBtmMin = 0;
  int m_nCombBtm = -1;
  CIntFloatMap m_mapBtm;
  float m_fShearFactor = 1.0f, m_fShearOut = 0, m_fExcV = 0, m_fVRatioNum = 0, m_fVRatioDen = 9999.0f;
  float m_fAsv1 = 0, m_fAsv2 = 0;
  int m_nCombV = -1;
  CIntFloatMap m_mapShear;
  float m_fSs = 200.0f;
  int m_nCombVmax = -1;
  float m_fVChk = 0, m_fVmax = 0;
  float m_fAstl1 = 0, m_fAstl2 = 0, m_fAst1 = 0;
  int m_nCombT = -1;
  CIntFloatMap m_mapTorsion;  ///< not archived
};

/// Tie beam along a grid line.
class CLaliang : public CBaseEle {
 public:
  CLaliang();
  CLaliang(const CLaliang&) = delete;
  CLaliang& operator=(const CLaliang&) = delete;
  ~CLaliang() override;
  /// Copy of the plan part; the rest takes the defaults.
  CLaliang* clone() const override;
  /// Result-archive record; case results are read into the records the beam already has.
  void Serialize(CArchive& ar, int version);

  /// Axis from the grid line and its nodes: an arc beam offset by -ec, a straight one by +ec.
  void CalcuLaliangPos(const CBaseModel& model);
  /// Definition in the model's list (invalid-argument exception outside the list).
  const CLaliangDef& GetDef(const CBaseModel& model) const;
  /// Axis length (the chord of an arc beam), mm.
  double GetLength() const;
  /// Design length: the length of its tie-beam line, else its own.
  double GetDesignLength(const CBaseModel& model) const;
  /// Flexural stiffness share B·h³/12/L (L at least 300 mm) along the axis at a node, turned by angle;
  /// both 0 when the end at the node is hinged.
  void GetEndStiffness(const CBaseModel& model, int node, double angle, double& wx, double& wy) const;

  /// New combination result at index c (list grown as needed); exception when c is no combination.
  CLaliangResult* MakeCombResult(const CBaseModel& model, int c);
  void DeleteCombResult(int c);
  /// Per section the largest |V| over the basic combinations.
  void GetMaxVEnvelope(const CBaseModel& model, const CCombKindLists& combs, double v[9]);
  /// Per section the smallest (largest) moment over the listed combinations and where it occurs.
  void GetMinMWithComb(const CBaseModel& model, double m[9], int comb[9], const int* list, int count);
  void GetMaxMWithComb(const CBaseModel& model, double m[9], int comb[9], const int* list, int count);
  /// Per section the combination of the largest |V| + 0.2·max(Nmax, 0): |V|, |T|, max(Nmax, 0) and it.
  void GetMaxVWithComb(const CBaseModel& model, double v[9], double t[9], double n[9], int comb[9], const int* list,
                       int count);

  /// 1 when both width and height are below 100 mm.
  int IsSmallSect(const CBaseModel& model) const;
  /// 1 when a section needs more than 4 % top or bottom steel, or its shear section fails.
  int IsOverReinforced() const;
  /// Stirrup area of the end zones (I-2, 6-J) and of the middle zone, largest top and bottom steel (mm²);
  /// with "nBeamGuJinEQK" 5 of the model's parameters both stirrup values are the larger.
  void GetRebarSummary(const CBaseModel& model, float& endStirrup, float& midStirrup, float& top, float& bottom) const;
  /// The same as ratios; stirrups Asv / s / B.
  void GetRebarRatioSummary(const CBaseModel& model, float& endStirrup, float& midStirrup, float& top, float& bottom) const;
  /// Axis with hinge marks, number and the labels of the drawer's draw kind on the result drawing.
  void DrawResult(CZiziRedave* drawer) const;

  // Section design of the code editions.
  void DesignBendingTopGB(const CBaseModel& model, const CCombKindLists& combs);
  void DesignBendingBtmGB(const CBaseModel& model, const CCombKindLists& combs);
  void DesignShearTorsionGB(const CBaseModel& model, const CCombKindLists& combs);
  void DesignBendingTopUS(const CBaseModel& model, const CCombKindLists& combs);
  void DesignBendingBtmUS(const CBaseModel& model, const CCombKindLists& combs);
  void DesignShearTorsionUS(const CBaseModel& model, const CCombKindLists& combs);
  void DesignBendingTopEU(const CBaseModel& model, const CCombKindLists& combs);
  void DesignBendingBtmEU(const CBaseModel& model, const CCombKindLists& combs);
  void DesignShearTorsionEU(const CBaseModel& model, const CCombKindLists& combs);

  int m_nDefIndex = -1;
  int m_nNodeBg = -1;
  int m_nNodeEd = -1;
  int m_nGrid = -1;
  int m_nEc = 0;                ///< offset of the axis from the grid line, mm
  double m_dBotElevat = 0.0;    ///< m
  double m_dSelfWeight = 0.0;   ///< kN/m
  double m_dAddDead = 0.0;      ///< kN/m
  double m_dAddLive = 0.0;      ///< kN/m
  CLaliangSect* m_pSect[9] = {};       ///< owned, sections I, 1 … 7, J
  CLaliangResultArray m_arrCaseResult;  ///< by load case, owned
  CLaliangResultArray m_arrCombResult;  ///< by combination number, transient
  float m_fCrackM[9][2] = {};           ///< per section the moments of the dead and live cases
  int m_nMacro = -1;                    ///< tie-beam line, -1 none
  int m_nHinge = 0;                     ///< bit 0 start end hinged, bit 1 end end hinged

 private:
  void DesignBending(const CBaseModel& model, const CCombKindLists& combs, int top, int edition);
};

/// Tie-beam definition, mm.
class CLaliangDef {
 public:
  CLaliangDef() = default;
  virtual ~CLaliangDef();
  virtual CLaliangDef* clone() const;
  void Serialize(CArchive& ar);
  int m_nID = -1;
  int B = 0;
  int h = 0;
};

/// Tie-beam line along an axis: start and end grid nodes and its tie beams (indexes) in order; the base
/// part holds the chord, the arc and the mid point.
class CLaliangMacro : public CBaseEle {
 public:
  CLaliangMacro() = default;
  ~CLaliangMacro() override;
  CLaliangMacro* clone() const override;
  /// Arc flag when any tie beam is an arc; the axis from the start of the first to the end of the last.
  /// Invalid-argument exception for an empty list or an index outside the tie beams.
  void CalcuPostion(const CBaseModel& model);
  /// Sum of the members' axis lengths (chords), mm.
  double GetLength(const CBaseModel& model) const;

  int m_nNode1 = -1;
  int m_nNode2 = -1;
  CIntArray m_arrLaliang;
};
