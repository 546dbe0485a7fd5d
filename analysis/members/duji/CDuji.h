#pragma once
// Isolated footings: the record, its sections, checks and results.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CDuji: drawing/FootingDrawing.cpp
#include "model/CBaseEle.h"
#include <memory>
#include <vector>

#include "model/MemberLinks.h"
#include "model/ModelArrays.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiResult.h"
#include "members/duji/CDujiSectCodes.h"
#include "members/duji/CDujiLiang.h"

class CArchive;
class CBaseModel;
class CFsbModel;
struct CCombKindLists;
class CDijiCap;
class CFeaPlate;
class CRaft;
class CZiziRedave;
struct DujiBaseCell;
struct DujiBaseHalfSides;
struct DujiLoads;
struct DujiBendSect;
struct DujiPunchSect;
struct DujiShearSect;
struct DujiSectCells;
struct SettlePointRun;
struct DujiGridSects;
struct DujiCombPass;
struct RunContext;
struct DujiLocalCompArea;
struct DujiPunchMember;
struct PunchInput;

/// Waterproof-slab moments on a footing (kN·m per m): the largest m1, m2 and the two edge means.
struct DujiFsbMoments {
  double m1Max = 0.0, m2Max = 0.0, m1Edge = 0.0, m2Edge = 0.0;
};

/// Isolated footing; the outline is the base element's polygon (mm, m, kN).
class CDuji : public CBaseEle {
 public:
  CDuji();
  CDuji(const CDuji&) = delete;
  CDuji& operator=(const CDuji&) = delete;
  ~CDuji() override;
  /// Whether the footing is analysed in the finite-element model: m_bFeaPlate, except a footing in a
  /// region whose single column-wall set lies wholly on it (calculation option) and that carries no
  /// foundation-beam node is rigid.
  int IsFea(const CBaseModel& model) const;
  /// Settlement (mm) through the shared settlement point and model; stored in m_dSettle.
  double CalcuSettleRun(const SettlePointRun& run);

  int m_bFeaPlate = 0;          ///< finite-element plates represent the footing
  CIntArray m_lstNode;          ///< further grid nodes carried (other columns)
  int m_nNode = -1;             ///< node "nj"
  int m_nDef = -1;
  int m_nRegion = -1;           ///< region polygon holding the whole outline, -1 none
  double m_dEx = 0.0;           ///< eccentricities, mm
  double m_dEy = 0.0;
  double m_dAng = 0.0;          ///< rad
  double m_dBotElev = 0.0;      ///< m
  CIntArray m_aColumn;
  CIntArray m_aWall;
  CIntArray m_aWallSpanCross;   ///< wall spans whose line crosses the outline
  CIntArray m_aWallSpanIn;      ///< wall spans wholly inside the outline
  ColumnWallSetMap m_mapColWallSet;  ///< by set number from 1
  CIntArray m_aPlate;
  CIntArray m_aFsbPlate;        ///< plates of the waterproof-slab model
  CIntArray m_aFsbEleX;         ///< of those, plates along the two outline edges parallel to local x
  CIntArray m_aFsbEleY;         ///< along the edges parallel to local y
  std::vector<std::vector<CFeaPlate*>> m_vecStepFsbEle;  ///< waterproof-slab plates on each step
  double m_dSelfWeight = 0.0;   ///< kN
  int m_nSoilGDef = -1;
  double m_dSoilG = 0.0;
  double m_dP0 = 0.0;           ///< additional base pressure for settlement, kPa
  double m_dSettle = 0.0;       ///< mm
  CDujiSect* m_pSect = nullptr;    ///< owned, never null
  CDujiSectUS* m_pSectUS = nullptr;  ///< owned, only under ACI 318M-14
  CDujiSectEU* m_pSectEU = nullptr;  ///< owned, only under Eurocode 2
  CDujiLiang* m_pDujiLiang = nullptr;  ///< owned, kinds 8 and 9
  CDijiCap* m_pDijiCap = nullptr;  ///< owned
  CDujiResultArray m_aCombResult;  ///< by combination number
  CDujiResultArray m_aCaseResult;
  CDujiResultArray m_aFsbResult;
  /// Crack-check moments, kN·m/m: [max Mx, min Mx, max My, min My][dead+live, anti-floating].
  float m_fCrackM[4][2] = {};
  /// Case and combination loads of the run, kept by CalcuDujiLoads (the design, or the load of stored
  /// results) and read-only after; null until then.
  std::unique_ptr<DujiLoads> m_pLoads;

  /// The footing's record of the result archive; the version matters when reading.
  void Serialize(CArchive& ar, int version);
  /// The model's definition at m_nDef (invalid-argument exception outside the array).
  CDujiDef* GetDefPtr(const CBaseModel& model) const;
  /// The definition at m_nDef; null outside the array.
  CDujiDef* FindDef(const CBaseModel& model) const;
  /// Base-step length times width, mm².
  double CalcuBaseArea(const CBaseModel& model) const;
  /// Total height of the definition, mm.
  double GetTotH(const CBaseModel& model) const;
  /// 1 for kinds 8 and 9; 0 for an empty definition slot.
  int IsBeamStyle(const CBaseModel& model) const;
  /// Places the footing at its node (relative to the node's column when it has one) and sets the
  /// base outline.
  void CalcuDujiPos(const CBaseModel& model);
  /// Outline of one step; the polygon is left as it was for a step outside the definition.
  void GetBoundPlyGon(const CBaseModel& model, int step, gePolygon2d& poly) const;
  /// Builds the beam object of kinds 8 and 9 with its axes.
  void CalcuDujiLiangPara(const CBaseModel& model);

  /// Bending steel above 4 % of the smallest section, by the model's code edition.
  int IsOverReinforcedX(const CBaseModel& model) const;
  int IsOverReinforcedY(const CBaseModel& model) const;
  int IsOverReinforcedTopX(const CBaseModel& model) const;
  int IsOverReinforcedTopY(const CBaseModel& model) const;
  int IsOverReinforcedX_EU(const CBaseModel& model) const;
  int IsOverReinforcedY_EU(const CBaseModel& model) const;
  int IsOverReinforcedTopX_EU(const CBaseModel& model) const;
  int IsOverReinforcedTopY_EU(const CBaseModel& model) const;
  int IsOverReinforcedX_US(const CBaseModel& model) const;
  int IsOverReinforcedY_US(const CBaseModel& model) const;
  int IsOverReinforcedTopX_US(const CBaseModel& model) const;
  int IsOverReinforcedTopY_US(const CBaseModel& model) const;
  /// 1 when any of the four tests holds.
  int IsOverReinforced(const CBaseModel& model) const;

  /// Groups the columns and wall spans on the footing into sets that act together.
  void BuildColumnWallSets(const CBaseModel& model);
  /// Waterproof-slab plates with a vertex within 200 mm of the outline edges (rigid rectangular footings).
  void SortFsbEdgePlates(const CBaseModel& model, const CFsbModel* fsb);
  /// Step outlines in plan: the base outline, then each upper step about the reference point; 0 without
  /// a definition.
  int GetStepOutlines(const CBaseModel& model, std::vector<gePolygon2d>& outlines) const;
  /// Waterproof-slab plates by the highest step holding their centroid.
  int AssignFsbPlatesToSteps(const CBaseModel& model, const CFsbModel* fsb, std::vector<std::vector<CFeaPlate*>>& steps) const;
  /// Lowers the moment factors of the plate nodes near each column, linearly from factor at the column to 1
  /// at the reach.
  void SetColumnMomentFactors(CBaseModel& model, double factor) const;
  /// Raft under a finite-element footing outside every region; null when none.
  CRaft* FindBaseRaft(const CBaseModel& model) const;
  /// 1 when a wall carried by or joined to the footing leaves its outline.
  int HasWallOutside(const CBaseModel& model) const;
  /// Marks the grid nodes inside the outline with 20000 + the footing number (first mark kept).
  void MarkNodesInside(const CBaseModel& model, int* marks, int count) const;
  /// Corrected and seismic bearing capacity of the bearing record.
  void CalcuBearingCapacity(const CBaseModel& model);

  /// Column envelope in local axes, clamped to the base step; a 100 mm square without columns or walls.
  void CalcuExtents(const CBaseModel& model, DujiRect& rect) const;
  /// Rectangle of beam 1 or 2 in local axes (not clamped); untouched without a beam object.
  void CalcuBeamExtents(const CBaseModel& model, DujiRect& rect, int beam) const;
  /// Envelope widths along x and y, S[0], B[0], h0 of the whole footing and the cantilevers +x, −x, +y, −y
  /// from the envelope faces to the base edges (mm).
  void GetSectPara(const CBaseModel& model, double para[9]) const;
  /// The footing plate with the largest reinforcement for a face code (plates turned to the footing's
  /// angle for the design, first of equal ones); null without plates.
  CFeaPlate* GetMaxAsPlate(const CBaseModel& model, const CCombKindLists& combs, int code) const;
  /// Base cells of at least 25 mm (at most 100 per side) in local axes; plate under each centre.
  void MakeBaseGrid(const CBaseModel& model, DujiBaseCell* cells, int& count) const;
  /// 2 when N < 0, 1 when the resultant lies outside the base (local moments), else 0.
  int GetEccentricState(const CBaseModel& model, double N, double Mx, double My) const;
  /// Critical sections under the Chinese codes (room for 20 each); count −1 for no punching section.
  void GetBendSects(const RunContext& run, DujiBendSect* sects, int& count) const;
  void GetPunchSects(const CBaseModel& model, DujiPunchSect* sects, int& count) const;
  void GetShearSects(const CBaseModel& model, DujiShearSect* sects, int& count) const;
  /// Beam-type footings: sections at the beam faces, and the effective depth beyond them (EC2, ACI).
  void GetBeamShearSects(const CBaseModel& model, DujiShearSect* sects, int& count) const;
  void GetBeamShearSectsAtD(const CBaseModel& model, DujiShearSect* sects, int& count) const;
  /// Loaded areas of the column on the footing top; 0 when there is none.
  int GetLocalCompArea(const CBaseModel& model, DujiLocalCompArea& area) const;
  /// Sections of Eurocode 2 and ACI 318M-14: full-width bending strips, shear sections the effective
  /// depth beyond the faces; count −1 for no punching member.
  void GetBendSectsEU(const RunContext& run, DujiBendSect* sects, int& count) const;
  void GetBendSectsUS(const RunContext& run, DujiBendSect* sects, int& count) const;
  void GetShearSectsEU(const CBaseModel& model, DujiShearSect* sects, int& count) const;
  void GetShearSectsUS(const CBaseModel& model, DujiShearSect* sects, int& count) const;
  void CreatePunchMembersEU(const CBaseModel& model, DujiPunchMember* members, int& count) const;
  void CreateFacePunchMembersEU(const CBaseModel& model, DujiPunchMember* members, int& count) const;
  void CreatePunchMembersUS(const CBaseModel& model, DujiPunchMember* members, int& count) const;
  /// A1, A2 of the 1:2 frustum (ACI 318M-14 22.8.3.2); Ac0, Ac1 of EN 1992-1-1 6.7 (spread of half the
  /// depth, at most three times the loaded widths). 1 when both areas are positive.
  int GetLocalCompAreaUS(const CBaseModel& model, DujiLocalCompArea& area) const;
  int GetLocalCompAreaEU(const CBaseModel& model, DujiLocalCompArea& area) const;
  /// Eurocode 2 design of a combination: bending, punching at the control perimeter and at the face,
  /// one-way shear and the partially loaded area; under, when given, as for CalcuBendDemand; press, when
  /// given, the cells' pressures by cell. A plate-analysed footing's sections are designed from the
  /// plates' moments per metre (the combination kinds of combs).
  void CalcuBendDemand_EC2(const DujiCombPass& pass, const DujiBendSect* sects, int nSect);
  void CheckPunch_EC2(const PunchInput& ctx, const DujiCombPass& pass, const DujiPunchMember* members, int nMember);
  void CheckPunchFace_EC2(const PunchInput& ctx, const DujiCombPass& pass, const DujiPunchMember* members, int nMember);
  void CheckShear_EC2(const DujiCombPass& pass, const DujiShearSect* sects, int nSect);
  void CheckLocalCompress_EC2(const CBaseModel& model, int comb, const DujiLocalCompArea& area, int found);
  /// ACI 318M-14 design of a combination: bending, two-way and one-way shear, bearing.
  void CalcuBendDemand_ACI(const DujiCombPass& pass, const DujiBendSect* sects, int nSect);
  void CheckPunch_ACI(const PunchInput& ctx, const DujiCombPass& pass, const DujiPunchMember* members, int nMember);
  void CheckShear_ACI(const DujiCombPass& pass, const DujiShearSect* sects, int nSect);
  void CheckBearing_ACI(const CBaseModel& model, int comb, const DujiLocalCompArea& area, int found);
  /// Reinforcement totals of the edition's section record from its governing records.
  void CalcuAs_EU(const CBaseModel& model);
  void CalcuAs_US(const CBaseModel& model);
  /// Base pressure of a combination into its result record; the cells keep the pressures (and keep, when
  /// given, a copy of them, nCell values). half, when given, is DujiBaseHalfSidesOf these cells. False
  /// when the load's resultant falls outside the base (e > b/2; the record marked CDujiResult::Overturns):
  /// no pressure holds the load and nothing is to be designed on it.
  bool CalcuCombPress(const DujiCombPass& pass, const double mat[9], double* keep = nullptr,
                      const DujiBaseHalfSides* half = nullptr);
  /// Section moments, required steel and governing bending records of a combination; under, when given,
  /// holds the cells under the sections (MakeDujiGridSects of these cells and sections).
  void CalcuBendDemand(const DujiCombPass& pass, const DujiBendSect* sects, int nSect);
  /// Punching, shear and local-compression ratios of a combination (GB 50007 8.2.8, 8.2.9; GB 50010 6.6.1).
  void CheckPunch_GB(const DujiCombPass& pass, const DujiPunchSect* sects, int nSect);
  double CheckShear_GB(const DujiCombPass& pass, const DujiShearSect* sects, int nSect);
  void CheckLocalCompress_GB(const CBaseModel& model, const CCombKindLists& combs, int comb, const DujiLocalCompArea& area, int found);
  /// Net reaction on a shear strip, kN (kind 9: less the columns standing in the strip).
  /// press, when given, the cells' pressures by cell.
  double CalcuShearNetReact(const DujiCombPass& pass, const double (*strip)[2],
                            const DujiSectCells* under = nullptr) const;
  /// Bending sections: trapezoids to the base corners, or full-width strips.
  void BuildBendSects(const RunContext& run, DujiBendSect* sects, int& count, bool strips) const;
  /// Vertical end forces of the tie beams at the footing's node for a load case, added to n.
  void AddLaliangEndForce(const CBaseModel& model, int caseIndex, double& n) const;
  /// Column moments less the tie beams' share (llkw): mx when a tie beam at the node runs along y, my
  /// when one runs along x.
  void ReduceMomentByLaliang(const CBaseModel& model, double& mx, double& my) const;
  /// Half the wall line loads of the axis beyond the outline, from the walls at the footing's node to the
  /// next supported node (a free-ended chain of more than one line adds nothing).
  void AddWallLoadBeyond(const CBaseModel& model, int caseIndex, double& n) const;
  /// Waterproof-slab moments on the footing (largest m1, m2 over its slab plates, not below 0) and the
  /// edge means (m1 over the plates along y, m2 along x); all 0 without slab terms in the combination.
  DujiFsbMoments GetFsbMoment(const CBaseModel& model, const CFsbModel* fsb, int comb) const;
  /// Edge moments from the slab's reaction F: −0.5·F/(B + L)·0.1·B·L (B, L of the base, m).
  void GetFsbReactMoment(const CBaseModel& model, const CFsbModel* fsb, int comb, double& mx, double& my) const;
  /// The same per step from the step sizes; vectors untouched on a one-step footing.
  void GetFsbReactStepMoment(const CBaseModel& model, const CFsbModel* fsb, int comb, std::vector<double>& first, std::vector<double>& second);
  /// Waterproof-slab moments along the sections' cut lines (one column, not a finite-element footing);
  /// zeros otherwise.
  void GetFsbSectMoments(const CBaseModel& model, int comb, const DujiBendSect* sects, int count,
                         std::vector<double>& first, std::vector<double>& second) const;
  /// Local coordinates of a plan point.
  void ToLocal(double X, double Y, double& x, double& y) const;

  /// Plan, number and the view of the drawer's draw kind.
  void Draw(CZiziRedave* drawer) const;
  /// Smallest ratio over the listed combinations (the later on a tie within 1e-6); 0, outputs untouched,
  /// when the first listed combination has no record.
  int GetMinPunchRatio(const int* list, int n, double& ratio, int& comb) const;
  int GetMinShearRatio(const int* list, int n, double& ratio, int& comb) const;
  int GetMinCompressRatio(const int* list, int n, double& ratio, int& comb) const;

  // Result drawing: plan, texts and the views of the draw kinds (layers of the drawer's table).
  void DrawDuji(CZiziRedave* drawer) const;
  void DrawID(CZiziRedave* drawer) const;
  void DrawDefText(CZiziRedave* drawer) const;
  void DrawSoilG(CZiziRedave* drawer) const;
  void DrawSelfG(CZiziRedave* drawer) const;
  void DrawColWallSets(CZiziRedave* drawer) const;
  /// 0.14 text heights beyond the lower edge of the base in local y.
  void GetLabelPoint(CZiziRedave* drawer, gePoint2d& pt) const;
  void DrawSoilR(CZiziRedave* drawer) const;
  void DrawSoilRMax(CZiziRedave* drawer) const;
  void DrawSoilRMin(CZiziRedave* drawer) const;
  void DrawSoilCap(CZiziRedave* drawer) const;
  void DrawSoilCapE(CZiziRedave* drawer) const;
  void DrawZeroArea(CZiziRedave* drawer) const;
  void DrawMoment(CZiziRedave* drawer) const;
  void DrawMomentEnv(CZiziRedave* drawer) const;
  void DrawShear(CZiziRedave* drawer) const;
  void DrawShearEnv(CZiziRedave* drawer) const;
  void DrawSettle(CZiziRedave* drawer) const;
  void DrawAvgSettle(CZiziRedave* drawer) const;
  void DrawAddPress(CZiziRedave* drawer) const;
  void DrawPunch(CZiziRedave* drawer) const;
  void DrawCut(CZiziRedave* drawer) const;
  void DrawCompress(CZiziRedave* drawer) const;
  /// Reinforcement areas (802) and ratios (803) of the edition's section record, with the beam texts.
  void DrawAs(CZiziRedave* drawer) const;
  void DrawRs(CZiziRedave* drawer) const;
  /// Waterproof-slab corner pressures of the record of a load-case kind, added when sw is on.
  void GetFsbCornerPress(int caseKind, double corner[4], int sw) const;
  /// Envelopes over the listed combinations (the earliest wins a tie); 0, outputs untouched, when the
  /// first listed combination has no record.
  int GetMaxAvgPress(const int* list, int n, double& value, int& comb) const;
  int GetMaxMaxPress(const int* list, int n, double& value, int& comb) const;
  int GetMaxMoment(const int* list, int n, double& mx, int& cx, double& my, int& cy) const;
  int GetMomentEnvelope(const int* list, int n, double mx[2], int cx[2], double my[2], int cy[2]) const;
  int GetMaxShear(const int* list, int n, double& value, int& comb) const;
  /// Largest (smallest) plate moments in the footing's axes, never below (above) 0.
  void GetFeaMaxMoment(const CBaseModel& model, int index, int set, double& m1, double& m2) const;
  void GetFeaMinMoment(const CBaseModel& model, int index, int set, double& m1, double& m2) const;
  /// Set 0 load case, 1 combination; null outside the array or for an empty slot.
  CDujiResult* GetResult(int index, int set) const;
  /// The footing overturns under the combination (e > b/2): no base pressure exists, none to settle on.
  bool OverturnsUnder(int comb) const {
    const CDujiResult* r = comb >= 0 ? GetResult(comb, 1) : nullptr;
    return r != nullptr && r->Overturns();
  }
};
