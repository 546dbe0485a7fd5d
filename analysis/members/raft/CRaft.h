#pragma once
// Rafts and region polygons: the record, bearing, settlement and the raft queries.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CRaft: drawing/raft/RaftCheckDraw.cpp
//   CRaft: drawing/raft/RaftDraw.cpp
//   CRaft: members/dais/RaftSettleArea.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   CalcuRaftNetPressure: loads/RaftNetPressure.cpp
//   DesignAllRaftStrips: shell/CurrentModelForms.cpp
#include <cstdint>

#include "classlib/CArray.h"
#include "geometry/gePoint3d.h"
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"
#include "members/raft/RaftQueries.h"

struct RunContext;
class CZiziRedave;
class CArchive;
class CBaseModel;
class CDijiCap;
class CFsbModel;
class CZivPoly;
class CSoilModel;
class AlgCode_5_5_9;
struct CCombKindLists;
struct CStripPlateServices;
struct SoilState;

/// Raft kinds by nMainRaftId.
enum EnumRaftKind { kMainRaft = -1, kWaterproofSlab = -2 };

/// Raft, waterproof slab or raft sub-region; the outline is the region (mm, kPa).
/// The largest base pressure and the largest average over some combinations, with their combinations.
struct RaftPressurePeak {
  double max = 0.0;
  int maxComb = -1;
  double avg = 0.0;
  int avgComb = -1;
};

class CRaft : public CBaseEle {
 public:
  CRaft();
  CRaft(const CRaft& src);
  CRaft& operator=(const CRaft&) = delete;
  ~CRaft() override;
  CRaft* clone() const override;

  /// Result-archive record; fields 4 to 7 (low and high water, civil-defence load and grade ids) are read
  /// only when version > 20190906.
  void Serialize(CArchive& ar, int version);
  /// 4 waterproof slab, 1 main raft, 2 sub-region with a thickness of its own (thick ≥ 0.1, nCeng 2 or 3),
  /// 3 other sub-region (opening).
  int GetRaftType() const;
  /// Outline and label by the draw state, then the property text, attribute value or check of the draw
  /// kind; a waterproof slab only in the waterproof-slab view.
  void Draw(CZiziRedave* drawer) const;
  void DrawRaft(CZiziRedave* drawer) const;
  void DrawID(CZiziRedave* drawer) const;
  void DrawProperty(CZiziRedave* drawer) const;
  void DrawDeadLoad(CZiziRedave* drawer) const;
  void DrawLiveLoad(CZiziRedave* drawer) const;
  void DrawSoilG(CZiziRedave* drawer) const;
  void DrawLowWaterLoad(CZiziRedave* drawer) const;
  void DrawHighWaterLoad(CZiziRedave* drawer) const;
  void DrawRenfangLoad(CZiziRedave* drawer) const;
  /// mode 0 the basic model's subgrade modulus, 1 the settlement model's.
  void DrawSoilK(CZiziRedave* drawer, int mode) const;
  void DrawRfGrade(CZiziRedave* drawer) const;
  void DrawSelfWeight(CZiziRedave* drawer) const;
  void DrawRebarAngle(CZiziRedave* drawer) const;
  /// Total thickness: a sub-region's own plus its main raft's, mm.
  double GetTotalThick(const CBaseModel& model) const;
  // Checks on the result drawing (RaftCheckDraw.cpp).
  void DrawSoilCheck(CZiziRedave* drawer) const;
  void DrawSoilCheckE(CZiziRedave* drawer) const;
  void DrawSoilCheckRatio(CZiziRedave* drawer) const;
  void DrawSoilCheckRatioE(CZiziRedave* drawer) const;
  void DrawPileCheck(CZiziRedave* drawer) const;
  void DrawPileCheckByRatio(CZiziRedave* drawer) const;
  void DrawPileCheckE(CZiziRedave* drawer) const;
  void DrawPileCheckVertical(CZiziRedave* drawer) const;
  void DrawPileCheckWind(CZiziRedave* drawer) const;
  void DrawPileCheckQuake(CZiziRedave* drawer) const;
  void DrawSettle(CZiziRedave* drawer) const;
  void DrawCenterCheck(CZiziRedave* drawer) const;
  void DrawPileCenterCheck(CZiziRedave* drawer) const;
  /// Region polygon of a main raft (the model) or waterproof slab (the waterproof-slab model fsb, null without
  /// one); null otherwise.
  CZivPoly* GetZivPolyPtr(const CBaseModel& model, const CFsbModel* fsb) const;
  /// fa and faE of the bearing record by the code edition and, under the Chinese codes, the bearing method
  /// "istander"; b and L are the sides of the outline's bounding rectangle.
  void CalcuDijiCap(const CBaseModel& model);
  /// Dead and live surface loads, kPa: the assigned plate-load definition; else, when the own value is the
  /// inherit mark -9999 or nCeng is 2 or 3, a sub-region's main-raft value; else the own value. A mark left
  /// unresolved gives 0 and one line naming the raft.
  double GetDeadLoad(const CBaseModel& model) const;
  double GetLiveLoad(const CBaseModel& model) const;
  /// Bearing piles of the raft's own list; with region 1 the region polygon's list when it has one.
  int GetPileNum(const CBaseModel& model, const CFsbModel* fsb, int region) const;
  /// Number of finite-element plates of the raft.
  int GetPlateNum(const CBaseModel& model) const;
  /// Base pressures of the raft's plates in a combination, kPa: the area-weighted average over the plates
  /// on soil springs (the undivided area × pressure sum when none is), the largest and the smallest.
  void GetBasePressure(const CBaseModel& model, double& avg, double& max, double& min, int comb) const;
  /// Largest pressure and largest average over the combinations with their combinations (ties keep the
  /// earlier; both 0 and the first combination without plates).
  RaftPressurePeak GetMaxBasePressure(const CBaseModel& model, const int* combs, int n) const;
  /// Soil-cover definition of the plates of the raft: main-model plates of the sub-region numbered as the
  /// raft or of the raft outside every sub-region; waterproof-slab plates of the raft outside sub-regions.
  void SetPlateSoilGDef(const CBaseModel& model, const CFsbModel* fsb, int defId) const;
  /// Average, largest (from 0) and smallest vertical force of the raft's bearing piles in a combination, kN.
  void GetPileReactions(const CBaseModel& model, double& avg, double& max, double& min, int comb) const;
  /// The same over the piles whose capacity lies within 1 kN of ra; zeros when none does.
  RaftSpread GetPileReactionsByRa(const CBaseModel& model, double ra, int comb) const;
  /// Appends the distinct capacities (within tol) of the raft's bearing piles.
  void GetPileCapacityList(const CBaseModel& model, CArray<double, double>& list, double tol) const;
  void GetAvgPileCapacity(const CBaseModel& model, double& avg) const;
  /// Text anchor: the outline's lowest corner (least y, then least x) and the direction to its next vertex
  /// of a clockwise outline or its previous vertex of a counter-clockwise one, rad.
  void GetCornerAndAngle(gePoint2d& point, double& angle) const;

  // Attribute values; a value below -9998 takes the main raft's, and a mark nothing resolves falls back on
  // the parameters ("iRFHZRaft", "rfdj") or 0.
  /// Buoyancy at the lowest / highest water level, kPa.
  double GetLowWaterLoad(const CBaseModel& model) const;
  double GetHighWaterLoad(const CBaseModel& model) const;
  double GetRenfangLoad(const CBaseModel& model) const;
  int GetRfGrade(const CBaseModel& model) const;
  /// Main reinforcement direction, rad.
  double GetRebarAngle(const CBaseModel& model) const;
  /// Arithmetic mean subgrade modulus of the raft's plates (the settlement modulus with the flag), kN/m³.
  double GetAvgPlateSoilK(const CBaseModel& model, int settleModel) const;
  /// Foundation width b for the settlement: the region's width, else the smaller side of the outline, m.
  double GetFoundationWidth(const CBaseModel& model, const CFsbModel* fsb) const;
  /// The raft's plates (its own, those of caps and footings inside it, and its waterproof-slab plates)
  /// take the low- or high-water load definition.
  void SetPlateLowWaterDef(const CBaseModel& model, const CFsbModel* fsb, int defId);
  void SetPlateHighWaterDef(const CBaseModel& model, const CFsbModel* fsb, int defId);
  /// 1 when a wall near the outline has an end outside it, else 0.
  int CollectWalls(const CBaseModel& model) const;

  // Settlement at the centre of the region (GB 50007-2011 5.3.5; JGJ 94-2008 5.5.6 to 5.5.9).
  /// Fills the record (a pile raft's base pressure under the quasi-permanent combination quasiComb) on the
  /// geology of the soil model, ψe by the pile-group table (null: the installation's); nothing for a
  /// sub-region or without region polygon.
  void CalcuSettle(const CBaseModel& model, const CFsbModel* fsb, int quasiComb, const SoilState& soil,
                   const AlgCode_5_5_9* table, struct RaftSettleResult& result) const;
  /// The same at the region's centre (the raft's own without region) with the region's loads and ψ =
  /// "fCJXS" always; no pile-group coefficient.
  void CalcuSettleEx(const CBaseModel& model, const CFsbModel* fsb, CSoilModel* soil,
                     struct RaftSettleResultEx& result) const;
  /// Rebound of the excavation at the region's centre (GB 50007-2011 5.3.10); nothing without region. The
  /// overburden and the layers take the settlement's water level under the quasi-permanent combination quasi.
  void CalcuCenterSettle(const CBaseModel& model, const CFsbModel* fsb, const SoilState& soil, int quasi,
                         struct RaftReboundResult& result) const;
  /// Recompression from the rebound in element 0 (GB 50007-2011 5.3.11) under the run's quasi-permanent
  /// combination; nothing without region or that combination (-1).
  void CalcuRecompress(const RunContext& run, struct RaftRecompressResult& result) const;
  /// 1 without bearing piles or under the equivalent deep-foundation method.
  int IsNoPileSettle(const CBaseModel& model, const CFsbModel* fsb) const;
  /// Outward offset of the spread outline of a pile raft, mm (0 unless the deep-foundation method).
  double GetSpreadOffset(const CBaseModel& model, const CFsbModel* fsb, const SoilState& soil) const;
  /// Region area, else dArea, less the openings inside it, m².
  double GetBaseArea(const CBaseModel& model, const CFsbModel* fsb) const;
  /// Area of this main raft's openings (sub-regions without a thickness of their own), mm²; with an outline
  /// given, only those whose centre lies inside it.
  double GetOpeningArea(const CBaseModel& model, const gePolygon2d* within = nullptr) const;
  /// Area over which the load of a pile raft spreads, m².
  double GetSettleArea(const CBaseModel& model, const CFsbModel* fsb, const SoilState& soil) const;
  /// Additional base pressure for the settlement under the quasi-permanent combination quasiComb, kPa.
  double GetSettleP0(const CBaseModel& model, const CFsbModel* fsb, int quasiComb, const SoilState& soil) const;
  /// ψe of JGJ 94-2008 5.5.9 (1 without piles) by the table (null: the installation's).
  double CalcuPsiE(const CBaseModel& model, const CFsbModel* fsb, const AlgCode_5_5_9* table) const;
  double GetAvgPileLength(const CBaseModel& model, const CFsbModel* fsb) const;
  double GetMaxPileLength(const CBaseModel& model, const CFsbModel* fsb) const;
  /// Mean equivalent diameter of the bearing piles, mm.
  double GetAvgPileDiameter(const CBaseModel& model, const CFsbModel* fsb) const;

  int lID = -1;             ///< raft id of the model database
  int nMainRaftId = -1;     ///< -1 main raft, -2 waterproof slab, else the id of its main raft
  int nZivPolyIndex = -1;
  int nCeng = 0;            ///< sub-kind; 3 elevator pit
  int nDire = 0;
  int nSoilGDefId = -1;
  double dSoilCover = 0.0;  ///< own soil cover, kPa
  int nSoilKDefId = -1;
  int nDeadLoadDefId = -1;
  int nLiveLoadDefId = -1;
  int nLowWaterDefId = -1;
  int nHighWaterDefId = -1;
  int nRfLoadDefId = -1;
  int nRfGradeDefId = -1;
  double dRebarAngle = 0.0;  ///< rad, -9999 unset
  double thick = 0.0;        ///< mm
  double dArea = 0.0;        ///< mm²
  double dBotElevat = 0.0;   ///< m
  double padd = 0.0;         ///< kPa
  double dSelfWeight = 0.0;  ///< kPa
  double FLD = 0.0;
  double FLL = 0.0;
  int RfGrade = 0;
  double RfLoad = 0.0;
  double dNetPressure = 0.0;
  CDijiCap* pDijiCap = nullptr;  ///< owned
  double b_h = 0.0;
  int lOutB = 0;
  int lBotH = 0;

 private:
  double SurfaceLoad(const CBaseModel& model, int defId, double CRaft::*own) const;
  void DrawSoilCheckOf(CZiziRedave* drawer, bool seismic) const;
  void DrawSoilCheckRatioOf(CZiziRedave* drawer, bool seismic) const;
  /// 0 vertical loads only, 1 with wind, 2 with earthquake.
  void DrawPileCheckGD(CZiziRedave* drawer, int which) const;
  mutable bool m_bInheritReported = false;
};

/// Post-cast strip of a raft.
class CRaftHjd : public CBaseEle {
 public:
  CRaftHjd() = default;
  CRaftHjd(const CRaftHjd&) = default;
  ~CRaftHjd() override;
  CRaftHjd* clone() const override;
  int lID = -1;         ///< strip number "nn"; the path is the outline's point list
  int nRaft = -1;       ///< index of its raft, -1 none
  double dWidth = 0.0;  ///< mm
};

/// Haunch of a raft.
class CRaftJiaYe : public CBaseEle {
 public:
  CRaftJiaYe() = default;
  CRaftJiaYe(const CRaftJiaYe&) = default;
  ~CRaftJiaYe() override;
  CRaftJiaYe* clone() const override;
  int lID = -1;
  gePoint3d pt1;           ///< ends of the haunch line, mm
  gePoint3d pt2;
  double B = 0.0;          ///< width, mm
  double H = 0.0;          ///< height, mm
  int lDir = 0;
  double dOffsetL = 0.0;
};

/// Settlement record of a raft (m, MPa, kPa, mm).
struct RaftSettleResult {
  static constexpr int kMaxLayers = 500;
  double psi = 1.0;
  double psiE = 1.0;  ///< 1 given coefficient, -1 automatic without piles
  double dz = 1.0;
  int n = 0;
  double Es[kMaxLayers] = {};
  double h[kMaxLayers] = {};
  double sigz[kMaxLayers] = {};
  double sigc[kMaxLayers] = {};
  double ds[kMaxLayers] = {};
  double EsBar = 0.0;
  double Zn = 0.0;
  double sigzMean = 0.0;
  double sumS = 0.0;
  double s = 0.0;
};

/// Settlement record of CRaft::CalcuSettleEx: RaftSettleResult without ψe.
struct RaftSettleResultEx {
  static constexpr int kMaxLayers = 500;
  double psi = 1.0;
  double dz = 1.0;
  int n = 0;
  double Es[kMaxLayers] = {};
  double h[kMaxLayers] = {};
  double sigz[kMaxLayers] = {};
  double sigc[kMaxLayers] = {};
  double ds[kMaxLayers] = {};
  double EsBar = 0.0;
  double Zn = 0.0;
  double sigzMean = 0.0;
  double sumS = 0.0;
  double s = 0.0;
};

/// Area-weighted mean fak of all main rafts of the model, kPa; the raft's own without area.
double GetAvgMainRaftFak(const CBaseModel& model, const CRaft& raft);

/// First raft of the model with the id; null when none.
CRaft* GetRaftByID(const CBaseModel& model, int id);

/// Reinforcement of every raft strip of the run's model (its waterproof-slab model's plates too) by the code
/// edition under the run's lists and plate services; nothing without basic combinations, one line without
/// plate services. Each pass shows the time since the analysis's start tick startTick; the form without it
/// the time since the session's.
void DesignAllRaftStrips(const RunContext& run, std::uint32_t startTick);
void DesignAllRaftStrips(const RunContext& run);
/// The same pass run by the command, advancing the command-line progress bar.
void ReCalcuSteelBar(const RunContext& run);
/// Crack moments fCrackM of every strip of the run's model under the two reference standard combinations.
void CalcuAllRaftStripMoments(const RunContext& run);
/// Bearing parameters of the rafts (the general values when "bSoilCapOption" is set), fa and faE of the main
/// rafts, copied to their sub-regions with a thickness of their own.
void ApplyRaftDijiCapPara(CBaseModel& model);
/// Net base pressure of every main raft with a region polygon of the run's model under the run's
/// quasi-permanent combination (nothing changes when that is no combination of the model).
void CalcuRaftNetPressure(const RunContext& run);

/// Pile-raft method: 0 equivalent action (JGJ 94-2008 5.5.6), 1 equivalent deep foundation with spreading.
int PileRaftMethod(const CBaseModel& model);

/// Strip thickness: the stored value when above 1, else the stored value plus the thicknesses of the
/// raft and sub-region of the model (indexes -1 skipped), stored and returned.
double AddStripThickness(const CBaseModel& model, double& thick, int raft, int subRaft);

#include "members/raft/RaftStrips.h"

/// Rebound record of a raft (m, MPa, kPa, mm); moduli are rebound moduli.
struct RaftReboundResult {
  static constexpr int kMaxLayers = 500;
  double psiC = 1.0;
  double dz = 1.0;
  int n = 0;
  double Es[kMaxLayers] = {};
  double h[kMaxLayers] = {};
  double sigz[kMaxLayers] = {};
  double ds[kMaxLayers] = {};
  double EsBar = 0.0;
  double Zn = 0.0;
  double sigzMean = 0.0;
  double sumS = 0.0;
  double s = 0.0;  ///< psiC × sumS
};

/// Recompression record: [0] the rebound sc (input), [1..6] P, Pc, R'0, r'0, r'R, sc', [7..16] the
/// steps' reloading, [17..26] their ratio, [27..36] their recompression (kPa, mm); branch 0 below
/// R'0 Pc, 1 above.
struct RaftRecompressResult {
  double v[37] = {};
  int branch[10] = {};
};
