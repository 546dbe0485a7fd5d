#pragma once
#include <span>
#include <string>
// Pile caps: the record, its definition links, sections, checks and results.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CDais: drawing/dais/DaisDraw.cpp
//   CDais: members/punch/PunchCapCodes.cpp
#include <memory>
#include <vector>

#include "classlib/CString.h"
#include "geometry/gePolygon2d.h"
#include "model/CBaseEle.h"
#include "model/MemberLinks.h"
#include "model/ModelArrays.h"

class CArchive;
class CBaseModel;
class CSoilModel;
struct RunContext;
class CCalPara;
class CFsbModel;
struct CCombKindLists;
struct SoilState;
class CDaisDef;
class CRaft;
class CDaisSect;
class CDaisSectBase;
class CDijiCap;
class CZiziRedave;
class CDaisResult;
struct DaisPileRec;
struct DaisLoads;
struct DaisBendSect;
struct DaisPunchBody;
struct DaisCornerPile;
struct DaisShearSect;
struct DaisTwoPileSect;
struct DaisCompressArea;
struct DaisPileFace;
struct DaisTriSect;
struct DaisTriCorner;
struct DaisSettleRec;
class CBaseModel;
class AlgCode_5_5_9;
class CCalPara;
class CSoilModel;
class cjModel;
struct SettlePointRun;
class CPunchMember;
struct PunchInput;

/// Punching bodies of one cap's pass, owned by the pass.
using DaisPunchBodies = std::vector<std::unique_ptr<CPunchMember>>;

/// Pile cap; the outline is the base element's polygon (mm, m, kN).
class CDais : public CBaseEle {
 public:
  CDais();
  CDais(const CDais&) = delete;
  CDais& operator=(const CDais&) = delete;
  ~CDais() override;

  CDaisDef* m_pDef = nullptr;   ///< the cap's own copy once the reader made it (m_pOwnDef), else not owned
  CDaisDef* m_pOwnDef = nullptr;  ///< owned copy of the definition, numbered with the cap
  int m_nDef = -1;              ///< index in the model's cap definitions
  int m_nZivNode = -1;          ///< node "nj"
  double m_dEx = 0.0;           ///< eccentricities, mm
  double m_dEy = 0.0;
  double m_dEx0 = 0.0;          ///< eccentricities and angle as read
  double m_dEy0 = 0.0;
  double m_dAng0 = 0.0;
  double m_dPileLen = 0.0;      ///< pile length, m
  int m_nKind = 0;              ///< kinds 3, 4 and 5: punching ratio taken as 50 by the pier sizing
  double m_dAng = 0.0;          ///< rad
  int m_nHeight1 = 0;           ///< mm
  int m_nHeight2 = 0;           ///< mm
  double m_dBotElevat = 0.0;    ///< m, absolute
  CIntArray m_aColumn;
  CIntArray m_aWall;
  int m_nZivPoly = -1;          ///< region polygon containing it, -1 outside
  int m_bFea = 0;
  int m_nPlace = 0;             ///< placement kind
  int m_nCalcuType = 0;         ///< calculation type code (1 and 2 one pile)
  CIntArray m_aPile;            ///< its piles
  CIntArray m_aPlate;
  CIntArray m_aFsbPlate;        ///< plates of the waterproof-slab model
  double m_dSelfWeight = 0.0;   ///< kN
  int m_nSoilGDef = -1;         ///< -1 own
  double m_dSoilG = 0.0;
  CDijiCap* m_pDijiCap = nullptr;  ///< owned
  CDaisResultArray m_aCombResult;  ///< by combination number
  /// Case and combination loads of the run, kept by CalcuDaisLoads (the design, or the load of stored
  /// results) and read-only after; null until then.
  std::unique_ptr<DaisLoads> m_pLoads;
  double m_dNetPress = 0.0;        ///< kPa
  double m_dSettle = 0.0;          ///< mm
  CIntArray m_aArchived;           ///< carried in the result archive only
  CDaisSect* m_pSect = nullptr;    ///< owned
  CDaisSectBase* m_pSectUS = nullptr;  ///< ACI 318M-14 set, owned; read under that edition only
  CDaisSectBase* m_pSectEU = nullptr;  ///< EC2 set, owned; read under that edition only
  float m_fCrackM[4][2] = {};      ///< crack-check moments

  CIntArray m_aCrossSpan;          ///< wall spans crossing the outline
  CIntArray m_aInnerSpan;          ///< wall spans wholly inside the outline
  ColumnWallSetMap m_mapGroup;     ///< columns and spans acting together
  CIntArray m_aFsbEdgeX;           ///< waterproof-slab plates along the edges parallel to the cap's angle
  CIntArray m_aFsbEdgeY;           ///< the same across it

  /// Takes a copy of def as the cap's own definition (numbered with the cap), turns it to its normal
  /// orientation and adds a turn above 0.001 rad to the angle, brought into [0, 2π); the turn returned.
  double MakeOwnDefinition(const CDaisDef& def);
  /// The cap's record in the result archive, with its results, section set and bearing record.
  void Serialize(CArchive& ar, int version);
  /// Analysed in the finite-element model: m_bFea, except a cap of a region whose single group stands
  /// wholly inside it and meets no foundation beam when the rigid-body option is on.
  int IsFea(const CBaseModel& model) const;
  /// Groups the crossing and inner wall spans and the columns into m_mapGroup.
  void GroupMembers(const CBaseModel& model);
  /// Edge lists of the waterproof-slab plates of a cap outside the finite-element model.
  void LinkFsbEdgePlates(const CBaseModel& model, const CFsbModel* fsb);
  /// Lowers the moment factors of the plate nodes around its columns; 0 when the cap is not analysed
  /// in the finite-element model or the reduction is off, else 1e-6.
  double SetColumnNodeWeights(CBaseModel& model, double factor);

  // ---- placement (DaisPlacement.cpp) ----
  /// Reference point and outline from the grid node, the offsets, the angle and the model's definition
  /// m_nDef; a polygonal cap takes the barycentre of its outline as reference point.
  void CalcuDaisPos(const CBaseModel& model);
  /// Main raft that a cap analysed in the finite-element model and lying in no region stands in; null
  /// otherwise or when none holds it.
  CRaft* GetDaisRaft(const CBaseModel& model) const;

  // ---- loads at the cap's grid node (DaisLoads.cpp) ----
  /// Adds the vertical end forces (kN) of the tie beams at the cap's grid node in the load case to N.
  void AddTieBeamEndForces(const CBaseModel& model, int loadCase, double* N) const;
  /// Tie-beam share of a column-bottom moment pair (kN·m) at the cap's grid node.
  void ApplyTieBeamMomentShare(const CBaseModel& model, double* Mx, double* My) const;
  /// Adds half the wall line loads (kN) beyond the outline along the wall chains at the cap's node to N.
  void AddWallChainLoads(const CBaseModel& model, int loadCase, double* N) const;

  // ---- plan drawing (DaisDraw.cpp) ----
  /// Outline and number, then the label set of the drawer's draw kind.
  void Draw(CZiziRedave* drawer) const;
  /// Outline with the extended data "qz_Dais" (the cap number).
  void DrawDais(CZiziRedave* drawer) const;
  /// "CT-n" at the reference point.
  void DrawID(CZiziRedave* drawer) const;
  /// Pile reactions of the standard combinations without earthquake against Ra (draw kind 307).
  void DrawPileCapV(CZiziRedave* drawer) const;
  /// Draw kind 307 with the 1.0·Ra option: combinations without wind against Ra, with wind against 1.2 Ra.
  void DrawPileCapV_WindSplit(CZiziRedave* drawer) const;
  /// Pile reactions of the seismic rows (SeismicBearingCombs) against 1.25 Ra and 1.5 Ra (every edition).
  void DrawPileCapVE(CZiziRedave* drawer) const;
  /// Regional pile checks: without wind (Ra, 1.1 Ra), with wind (1.2 Ra, 1.3 Ra), seismic (1.25, 1.5 Ra).
  void DrawPileCapGD1(CZiziRedave* drawer) const;
  void DrawPileCapGD2(CZiziRedave* drawer) const;
  void DrawPileCapGD3(CZiziRedave* drawer) const;
  /// Definition texts chosen by the draw state's label mask (draw kind 101).
  void DrawDefLabel(CZiziRedave* drawer) const;
  /// Soil-cover pressure with the extended data "qz_SoilG" (223); self weight (227).
  void DrawSoilGLoad(CZiziRedave* drawer) const;
  void DrawBaseGLoad(CZiziRedave* drawer) const;
  /// Moments of the selected combination (401) and their envelope over the basic combinations (402).
  void DrawMoment(CZiziRedave* drawer) const;
  void DrawMomentBL(CZiziRedave* drawer) const;
  /// Shear of the selected combination (405) and the largest over the basic combinations (406).
  void DrawShear(CZiziRedave* drawer) const;
  void DrawShearBL(CZiziRedave* drawer) const;
  /// Stored settlement (501), a fresh settlement "S=" (503), net base pressure (506).
  void DrawSettleValue(CZiziRedave* drawer) const;
  void DrawAvgSettle(CZiziRedave* drawer) const;
  void DrawAdditionSoilR(CZiziRedave* drawer) const;
  /// Smallest column and corner-pile punching (611), shear (612), local-compression (613) ratios.
  void DrawPunchRatio(CZiziRedave* drawer) const;
  void DrawShearRatio(CZiziRedave* drawer) const;
  void DrawCompressRatio(CZiziRedave* drawer) const;
  /// Point of the selected load and the centroid of the piles (703).
  void DrawCenterCheck(CZiziRedave* drawer) const;
  /// 1 for a cap analysed in the finite-element model that lies in no region, else 2.
  int GetFeaKind(const CBaseModel& model) const;
  /// Combination record (kind 1) at the index; none for a load case or an index outside the list.
  CDaisResult* GetResult(int index, int kind) const;

  // ---- classification and geometry in cap axes (DaisSections.cpp) ----
  /// The result record of a combination, null for an empty slot or a number outside the list.
  CDaisResult* GetCombResult(int comb) const;
  /// Plan point to cap axes (about the reference point, turned by the angle).
  void ToLocal(double X, double Y, double& x, double& y) const;
  /// Origin of the definition's polygons (the insertion point, node plus the offsets) in cap axes: a
  /// definition vertex v stands at v + this point in the frame of the piles and columns; (0, 0) without a node.
  gePoint2d GetDefOriginLocal(const CBaseModel& model) const;
  /// Fills the pile list from the model's piles that name this cap, when it is empty.
  void CollectPiles(const CBaseModel& model);
  /// Calculation type 0 to 21 by pile count, finite-element flag, walls leaving and outline.
  int GetCalcuType(const CBaseModel& model) const;
  /// 1 ordinary, 2 equilateral three-pile, 3 isosceles three-pile, 4 two-pile beam.
  int GetPileLayoutCode(const CBaseModel& model) const;
  /// 1 when a wall of the cap or at one of its nodes leaves the outline.
  int HasWallOutside(const CBaseModel& model) const;
  /// Punching and sections of a finite-element cap taken from its plates.
  int IsFeaDesign(const CBaseModel& model) const;
  /// 0 without members, 1 with one, else whether the walls (by their end nodes) and the columns (by
  /// their nodes) form one connected set.
  int IsMembersConnected(const CBaseModel& model) const;
  /// The members are connected and every pile stands under a wall or column outline (within half its
  /// equivalent diameter less 5 mm).
  int IsSingleBodySupport(const CBaseModel& model) const;
  /// Rectangle P0..P3 (xmax,ymax), (xmin,ymax), (xmin,ymin), (xmax,ymin) of the columns and inner walls.
  void GetColumnHullRect(const CBaseModel& model, double rect[8]) const;
  /// GetColumnHullRect with the walls standing at the cap's grid node added.
  void GetLoadedAreaRect(const CBaseModel& model, double rect[8]) const;
  /// Clear distance between the two piles of a two-pile cap, -1 otherwise.
  double CalcuTwoPileDaisLn(const CBaseModel& model) const;
  /// 1 when a basic combination holds civil-defence load and the cap (its plates, when analysed in the
  /// finite-element model) has a civil-defence grade.
  int IsRenfangCheck(const CBaseModel& model, const CCombKindLists& combs) const;
  /// Reinforcement drawing code 0 to 6 by the pile layout and the top steel of the edition's set.
  int GetDrawReinforceCode(const CBaseModel& model) const;
  /// 2 × the distance of a model pile's centre to the outline over its size, within [1, 3]; 1 for a
  /// missing pile.
  double GetPileEdgeRatio(const CBaseModel& model, int pile) const;

  // ---- section builders of the Chinese codes (DaisSections.cpp) ----
  /// Returns 0 when the cap has more piles than the buffer holds.
  int MakePileBuffer(const CBaseModel& model, DaisPileRec* piles, int& n, int capacity) const;
  void MakeBendSects(const RunContext& run, DaisBendSect* sects, int& n, int capacity) const;
  void MakePunchBodies(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisPunchBody* bodies,
                       int& n) const;
  void MakeCornerPileSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCornerPile* sects, int& n,
                           int capacity) const;
  /// Beam sections of a two-pile cap by edition (none, _US ACI, _EU EC2): the faces of the loaded area
  /// across the pile line of a rigid cap, those of a cap analysed by plates (Fea), and the section across
  /// the middle of the pile line; n advances from the caller's value.
  void MakeTwoPileSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects, int& n,
                        int capacity) const;
  void MakeTwoPileSectsFea(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects, int& n,
                           int capacity) const;
  void MakeTwoPileMidSect(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects, int& n,
                          int capacity) const;
  void MakeTwoPileSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects, int& n,
                           int capacity) const;
  void MakeTwoPileSectsFea_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                              int& n, int capacity) const;
  void MakeTwoPileMidSect_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                             int& n, int capacity) const;
  void MakeTwoPileSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects, int& n,
                           int capacity) const;
  void MakeTwoPileSectsFea_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                              int& n, int capacity) const;
  void MakeTwoPileMidSect_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTwoPileSect* sects,
                             int& n, int capacity) const;
  /// Local-compression areas of the columns, walls and piles, from the start of the buffer (DaisCompressAreas.cpp):
  /// Chinese codes by the spread of the short side (clipped to a rectangular cap), ACI and EC2 by the
  /// frustum of the step depth (1:1 and 1:2).
  void MakeCompressAreas(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCompressArea* areas, int& n,
                         int capacity) const;
  void MakeCompressAreas_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCompressArea* areas,
                            int& n, int capacity) const;
  void MakeCompressAreas_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCompressArea* areas,
                            int& n, int capacity) const;

  // ---- shear sections by edition (DaisShearSects.cpp): the dispatchers start at n = 0, the makers append ----
  /// Dispatch by pile count, plate analysis and walls leaving the cap: ACI kinds 0/1 face sections, 4 plate
  /// strips, 5-7 two-pile; EC2 kinds as the Chinese codes (0 face, 1 step, 2 strip, 3-5 two-pile).
  void MakeShearSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                      int capacity) const;
  void MakeShearSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                         int capacity) const;
  void MakeShearSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                         int capacity) const;
  void MakeColShearSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                         int capacity) const;
  void MakeColShearSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                            int capacity) const;
  void MakeColShearSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                            int capacity) const;
  void MakeFeaShearSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                         int capacity) const;
  void MakeFeaShearSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                            int capacity) const;
  void MakeTwoPileShearSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects, int& n,
                             int capacity) const;
  void MakeTwoPileShearSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                int& n, int capacity) const;
  void MakeTwoPileShearSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                int& n, int capacity) const;
  void MakeTwoPileFeaShearSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                int& n, int capacity) const;
  void MakeTwoPileFeaShearSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                   int& n, int capacity) const;
  void MakeTwoPileFeaShearSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                   int& n, int capacity) const;
  void MakeTwoPileMidShearSect(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                               int& n, int capacity) const;
  void MakeTwoPileMidShearSect_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                  int& n, int capacity) const;
  void MakeTwoPileMidShearSect_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisShearSect* sects,
                                  int& n, int capacity) const;
  /// Cap thickness at a section for the weight beyond it: the full height at a deep two-pile section
  /// (kinds 3, 4), else cover + depth + 10.
  double GetShearSectHeight(const CBaseModel& model, const DaisShearSect& s) const;
  /// Distances from the loaded area's face with outward normal angle (rad) to the lines 0.2 w inside the
  /// inner faces of the piles beyond it, none within 50 mm of another.
  void GetPileShearLineDists_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, double angle,
                                std::vector<double>& dists) const;
  /// Piles whose centre lies on the line or to its right (cap axes).
  int CountPilesBySide(const CBaseModel& model, const geLine2d& line) const;
  /// Plan lines across the cap through the plates of the largest x and y shear envelope over the basic
  /// combinations (the first along the cap's y axis); untouched without plates.
  void GetEnvelopeShearLines(const CBaseModel& model, geLine2d& l1, geLine2d& l2) const;

  // ---- three-pile caps and turning (DaisTriangle.cpp) ----
  /// Corners of a corner-cut triangle for the side index s: two long sides, their intersection and the
  /// corner angle; 1 when the corner exists.
  int GetTriCornerA(geLine2d& l1, geLine2d& l2, gePoint2d& p, double& angle, int s) const;
  int GetTriCornerB(geLine2d& l1, geLine2d& l2, gePoint2d& p, double& angle, int s) const;
  int GetTriCornerC(geLine2d& l1, geLine2d& l2, gePoint2d& p, double& angle, int s) const;
  /// Definition edge that faces the members, -1 when none.
  int GetMemberParallelEdge(const CBaseModel& model) const;
  /// Pile spacing, column size, distance to the member edge and effective depth of a three-pile cap.
  int GetEquilateralPara(const CBaseModel& model, double& spacing, double& column, double& dist, double& h0) const;
  int GetIsoscelesPara(const CBaseModel& model, double& side, double& ratio, double& b, double& h, double& d1,
                       double& d2, double& h0) const;
  /// Turns a three-pile triangular cap carrying one column into the axes of its design formulas.
  void RotateTriangleDais(const CBaseModel& model);
  /// Turns a cap that carries walls lying inside it square to its reference edge.
  void AlignToInnerWalls(const CBaseModel& model);
  void MakeTriBendSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriSect* sects, int& n) const;
  void MakeTriCornerSects(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects, int& n,
                          int capacity) const;
  void MakeTriApexSect(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects, int& n,
                       int capacity) const;
  void DesignTriangleBending_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                const DaisTriSect* sects, int n);
  void CheckTriCornerPunch_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                              const DaisTriCorner* sects, int n);
  void CheckTriApexPunch_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisTriCorner* sects, int n);
  void DesignTriangleBending_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                const DaisTriSect* sects, int n);
  void DesignTriangleBending_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                const DaisTriSect* sects, int n);
  void CheckTriCornerPunch_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                              const DaisTriCorner* sects, int n);
  void CheckTriApexPunch_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisTriCorner* sects, int n);
  void CheckTriCornerPunch_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                              const DaisTriCorner* sects, int n);
  void CheckTriApexPunch_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisTriCorner* sects, int n);

  // ---- design steps under the Chinese codes (DaisDesignGB.cpp) ----
  void CalcuCombPileReactions(const RunContext& run, int comb, std::span<DaisPileRec> piles, const double mat[9]);
  void DesignSectBending_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisBendSect* sects, int n);
  void DesignTwoPileBeam_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisTwoPileSect* sects, int n);
  void CheckTwoPileShear_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisShearSect* sects, int n);
  void CheckColumnPunch_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                           const DaisPunchBody* bodies, int n);
  void CheckCornerPilePunch_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                               const DaisCornerPile* sects, int n);
  void CheckSectShear_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                         const DaisShearSect* sects, int n);
  void CheckLocalCompression_GB(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                const DaisCompressArea* areas, int n);

  // ---- design steps under EC2 and ACI 318M-14 (DaisDesignIntl.cpp) ----
  /// Pile buffer with the full pile size as width (no reduction of round piles).
  int MakePileBuffer_EUUS(const CBaseModel& model, DaisPileRec* piles, int& n, int capacity) const;
  void DesignSectBending_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisBendSect* sects, int n);
  void DesignSectBending_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisBendSect* sects, int n);
  void DesignTwoPileBeam_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisTwoPileSect* sects, int n);
  void DesignTwoPileBeam_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisTwoPileSect* sects, int n);
  void CheckCornerPilePunch_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                               const DaisCornerPile* sects, int n);
  void CheckCornerPilePunch_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                               const DaisCornerPile* sects, int n);
  void CheckPileFaceShear_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                             const DaisPileFace* faces, int n);
  void CheckSectShear_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                         const DaisShearSect* sects, int n);
  void CheckSectShear_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                         const DaisShearSect* sects, int n);
  void CheckTwoPileShear_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisShearSect* sects, int n);
  void CheckTwoPileShear_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                            const DaisShearSect* sects, int n);
  void CheckLocalCompression_EU(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                const DaisCompressArea* areas, int n);
  /// EC2 checks of a cap analysed by plates through the model's punching and local-compression members
  /// on it, over all combinations: column punching when the cap has no punching sections of its own and
  /// more than two piles, pile punching when it has no pile punching sections, local compression when it
  /// has no compression areas.
  void CheckFeaColumnPunch_EU(const RunContext& run);
  void CheckFeaPilePunch_EU(const RunContext& run);
  void CheckFeaLocalCompression_EU(const RunContext& run);
  void CheckLocalCompression_US(const RunContext& run, int comb, std::span<const DaisPileRec> piles,
                                const DaisCompressArea* areas, int n);
  /// EC2 and ACI punching bodies (members/punch/PunchCapCodes.cpp), one per step from the step count
  /// down (mode 0 the carried members, 1 the upper step; the face-shear set 2 and 3); a sloped second step
  /// has none of its own; empty when none.
  DaisPunchBodies MakePunchMembers_EU() const;
  DaisPunchBodies MakeFaceShearMembers_EU() const;
  DaisPunchBodies MakePunchMembers_US() const;
  /// Column and step punching (modes 0, 1) and the loaded-face shear (modes 2, 3) of a basic combination,
  /// on bodies the Make routines above gave.
  void CheckColumnPunch_EU(const PunchInput& ctx, int comb, std::span<const DaisPileRec> piles,
                           const DaisPunchBodies& bodies);
  void CheckColumnFaceShear_EU(const PunchInput& ctx, int comb, std::span<const DaisPileRec> piles,
                               const DaisPunchBodies& bodies);
  void CheckColumnPunch_US(const PunchInput& ctx, int comb, std::span<const DaisPileRec> piles,
                           const DaisPunchBodies& bodies);
  /// Pile span of caps with two to four piles for the direction code (1 along x, else across); 100000
  /// when not defined.
  double GetPileSpan(const CBaseModel& model, int code) const;
  // ---- over-reinforcement (DaisSectQueries.cpp): steel above 4 % of a layer's minimum-area section ----
  /// The section set of the model's code edition: ACI (2), EC2 (1), else the Chinese set; may be null.
  const CDaisSectBase* GetEditionSect(const CBaseModel& model) const;
  int IsOverReinforced(const CBaseModel& model) const;
  int IsOverReinforcedX(const CBaseModel& model) const;
  int IsOverReinforcedY(const CBaseModel& model) const;
  int IsOverReinforcedTopX(const CBaseModel& model) const;
  int IsOverReinforcedTopY(const CBaseModel& model) const;
  /// The same tests on the ACI or EC2 set; para gives the cap cover (50 mm when null).
  int IsOverReinforcedX_US(const CCalPara* para) const;
  int IsOverReinforcedY_US(const CCalPara* para) const;
  int IsOverReinforcedTopX_US(const CCalPara* para) const;
  int IsOverReinforcedTopY_US(const CCalPara* para) const;
  int IsOverReinforcedX_EU(const CCalPara* para) const;
  int IsOverReinforcedY_EU(const CCalPara* para) const;
  int IsOverReinforcedTopX_EU(const CCalPara* para) const;
  int IsOverReinforcedTopY_EU(const CCalPara* para) const;
  /// Two-pile caps: main bars above 4 % or a stirrup or distributed-bar design that failed (99999).
  int IsOverReinforcedTwoPile(const CBaseModel& model) const;
  int IsOverReinforcedTwoPile_US() const;
  int IsOverReinforcedTwoPile_EU() const;
  // ---- reinforcement labels of draw kinds 802 (areas) and 803 (ratios) (DaisDraw.cpp) ----
  void DrawAs(CZiziRedave* drawer) const;
  void DrawAs_US(CZiziRedave* drawer) const;
  void DrawAs_EU(CZiziRedave* drawer) const;
  void DrawRs(CZiziRedave* drawer) const;
  void DrawRs_US(CZiziRedave* drawer) const;
  void DrawRs_EU(CZiziRedave* drawer) const;
  /// Longitudinal ratios of the governing x and y sections of the EC2 set; 0 without them.
  int GetMaxRebarRatio(double& rx, double& ry) const;
  /// Pile distance and total height of a two-pile cap; 1 when l / h is at most 1.999, 0 otherwise or for
  /// another pile count (outputs untouched).
  int GetDeepBeamPara(const CBaseModel& model, double& l, double& h) const;

  // ---- queries (DaisQueries.cpp); piles and plates outside the model's lists are invalid arguments ----
  /// Shortest edge of the definition's first step; its diameter D1 without points.
  double GetMinEdgeLen() const;
  /// Outward offset (mm) of the outline for the settlement: tan(φ/4)·pile length under the Mindlin cap
  /// method (φ the mean friction angle along the piles), else 0.
  double GetOffsetDist(const CBaseModel& model, const SoilState& soil) const;
  /// Area of the outline grown by GetOffsetDist, mm².
  double GetOffsetArea(const CBaseModel& model, const SoilState& soil) const;
  /// Total pile reaction of a combination: pile count × Navg of the record, or the sum over the piles'
  /// combination results of a cap analysed in the finite-element model.
  double GetPileReactSum(const CBaseModel& model, int comb) const;
  /// Total reaction of the cap's plates (finite-element caps only), kN.
  double GetFeaPlateReactSum(const CBaseModel& model, int comb) const;
  /// Mean base pressure over GetOffsetArea, kPa; 0 for an area up to 1 mm².
  double GetAvgBasePress(const CBaseModel& model, int comb, const SoilState& soil) const;
  double GetBasePressure(const CBaseModel& model, int comb, const SoilState& soil) const {
    return GetAvgBasePress(model, comb, soil);
  }
  /// Mean pile size; -1 without piles.
  double GetAvgPileD(const CBaseModel& model) const;
  /// Largest F1, F0 and self weight + F2 over the piles; each -1 without piles.
  void GetPileMaxPara(const CBaseModel& model, const CSoilModel* soil, double* ra, double* f0, double* rtg) const;
  double GetPileMaxRa(const CBaseModel& model) const;
  /// JGJ 94-2008 5.2.1 of a cap whose piles differ in capacity, each pile against its own F1: the piles in
  /// groups of one F1; avg and avgR the mean reaction and F1 of the group with the largest avg/R, max and
  /// maxR the reaction and F1 of the pile with the largest N/R, min the smallest reaction (kN).
  struct PileCapacityCheck {
    double avg = 0, avgR = 0, max = 0, maxR = 0, min = 0;
  };
  PileCapacityCheck GetPileCapacityCheck(const CBaseModel& model, int comb) const;
  /// Whether the cap's piles differ in their vertical capacity F1.
  bool HasPilesOfSeveralCapacities(const CBaseModel& model) const;
  /// The distinct F1 of the cap's piles (within 1e-6) in the order of its pile list.
  std::vector<double> PileCapacities(const CBaseModel& model) const;
  /// Mean and largest reaction of a combination over the cap's piles whose F1 is r (within 1e-6); 0 when
  /// none has it.
  void GetPileReactionsOfCapacity(const CBaseModel& model, double r, int comb, double* avg, double* max) const;
  /// The distinct pile sizes and capacities, "D=400 R=800.0, D=600 R=1500.0" ("B=" for square piles).
  std::string PileCapacityList(const CBaseModel& model) const;
  /// Mean, largest and smallest pile reaction of a combination; outputs untouched without piles.
  void GetPileReactions(const CBaseModel& model, double* avg, double* max, double* min, int comb) const;
  /// Area-weighted mean, largest and smallest plate pressure (kPa); 0 unless analysed by plates.
  void GetFeaPlateReact(const CBaseModel& model, int comb, double* avg, double* max, double* min) const;
  /// Soil pressure under a composite cap in a combination (kPa): its plates' as GetFeaPlateReact gives them, under
  /// a rigid cap the soil's share of the load (its piles carrying the rest) spread over the base; 0 without a share.
  void GetCompositeSoilPressure(const CBaseModel& model, double share, int comb, double* avg, double* max, double* min) const;
  /// Extreme plate moments in the cap axes (never below / above 0); kind 1 combination, 0 load case.
  void GetFeaPlateMaxMoment(const CBaseModel& model, double* m1, double* m2, int index, int kind) const;
  void GetFeaPlateMinMoment(const CBaseModel& model, double* m1, double* m2, int index, int kind) const;
  /// Largest |shear| of the cap's plates in the cap axes for a combination, plates wholly under its
  /// piles left out; both 0 without plates.
  void GetFeaPlateMaxShear(const CBaseModel& model, double* va, double* vb, int comb) const;
  /// Plan direction from the first to the second pile of a two-pile cap (calculation types 3 and 4);
  /// the angle is left as it is for any other cap. Returns 0.
  int GetTwoPileAngle(const CBaseModel& model, double& angle) const;
  /// Index of the cap's plate that needs the most steel on a plate face (0 top x, 1 bottom x, 2 top y,
  /// 3 bottom y) designed at the cap's angle; -1 without plates. The plates keep their own values.
  int GetMaxReinforcePlate(const CBaseModel& model, const CCombKindLists& combs, int face) const;
  /// Soil-cover pressure on the cap (kPa): its soil-cover definition's value, else its own.
  double GetSoilPress(const CBaseModel& model) const;
  /// Governing values among the listed combinations; combinations without a record are skipped.
  void GetMaxBottomMoments(double m[2], int combOut[2], const int* combs, int count) const;
  void GetMinTopMoments(double m[2], int combOut[2], const int* combs, int count) const;
  void GetGoverningShearComb(double* ratio, int* combOut, const int* combs, int count) const;
  void GetMaxAvgPileReaction(const CBaseModel& model, double* value, int* combOut, const int* combs, int count) const;
  void GetMaxPileReaction(const CBaseModel& model, double* value, int* combOut, const int* combs, int count) const;
  /// Centroid of the piles weighted by their capacity F1; 0 with the point untouched without piles.
  int CalcuPileCenter(const CBaseModel& model, gePoint2d& point) const;
  /// Point of the resultant load of a combination (kind 1) or load case (kind 0); 0 (point untouched)
  /// for another kind or |N| up to 10 kN.
  int CalcuLoadCenter(const CBaseModel& model, const CFsbModel* fsb, int index, int kind, gePoint2d& point) const;
  /// Start stiffness of the cap's piles from the settlement of each under its share of the
  /// quasi-permanent axial force on the geology of the soil model; anchors (method 8) 0, the default
  /// stiffness without load.
  void CalcuPileSettle(const CBaseModel& model, const CFsbModel* fsb, int quasiComb, CSoilModel* soil);

  // ---- settlement and subsoil bearing (DaisSettle.cpp) ----
  /// Sub-layer thickness Δz (m) of the settlement under the cap, by its width.
  double GetLayerThick(const CCalPara& para) const;
  /// Pile-group coefficient ψe of JGJ 94-2008 5.5.9 (1 without piles or under GB 50007 Appendix R), from
  /// the table (null: the default coefficients).
  double GetPsiE(const CBaseModel& model, const AlgCode_5_5_9* table) const;
  /// Settlement (mm) at the pile tips with the run's settlement model and point, stored in m_dSettle:
  /// ψe ψ s' under every edition.
  double CalcuCapSettle(const CBaseModel& model, const SettlePointRun& run, const AlgCode_5_5_9* table);
  /// The settlement run's entry: CalcuCapSettle.
  double CalcuSettleRun(const CBaseModel& model, const SettlePointRun& run, const AlgCode_5_5_9* table);
  /// Fills the record with a point of its own, the loads and piles of the settlement model cj (null: one
  /// of its own of the whole foundation of the run), the run's soil model and parameters; m_dSettle is
  /// not changed.
  void CalcuSettle(const RunContext& run, DaisSettleRec& rec, const cjModel* cj);
  /// CalcuSettle with a model of its own (the same ψ, ψe and s as the settlement run and the database).
  void CalcuSettleWithModel(const RunContext& run, DaisSettleRec& rec);
  /// fa and faE of the cap's subsoil record by the bearing method (EC2: fk and fk; ACI: fk and ξa·fk, ξa the parameter "UsSoilCapModify").
  void CalcuDijiCap(const CBaseModel& model);

  // ---- bending and punching sections per code edition (DaisEditionSects.cpp, DaisTriangle.cpp) ----
  /// The bending sections of MakeBendSects, built only under EC2 (edition 1) / ACI (edition 2).
  void MakeBendSects_EU(const RunContext& run, DaisBendSect* sects, int& n, int capacity) const;
  void MakeBendSects_US(const RunContext& run, DaisBendSect* sects, int& n, int capacity) const;
  /// The triangle records of MakeTriBendSects without the spread length (EC2 and ACI read the cut width).
  void MakeTriBendSects_EUUS(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriSect* sects,
                             int& n) const;
  /// Corner piles of caps on four or more piles and of three-pile caps under EC2 and ACI: spans to the
  /// loaded area not limited to h0, the pile width kept; the apex builder serves both editions.
  void MakeCornerPileSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCornerPile* sects,
                              int& n, int capacity) const;
  void MakeCornerPileSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisCornerPile* sects,
                              int& n, int capacity) const;
  void MakeTriCornerSects_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects, int& n,
                             int capacity) const;
  void MakeTriCornerSects_US(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects, int& n,
                             int capacity) const;
  void MakeTriApexSect_EUUS(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisTriCorner* sects, int& n,
                            int capacity) const;
  /// EC2 direct shear at the pile faces: every pile whose test square (half side 0.3 × size round, 0.5 ×
  /// size square) leaves the loaded area; n starts from 0.
  void MakePileFaceShears_EU(const CBaseModel& model, std::span<const DaisPileRec> piles, DaisPileFace* faces, int& n,
                             int capacity) const;
  /// u0 of a pile's face at the effective depth d (EN 1992-1-1 6.4.5(3)): its perimeter, on the cap's free
  /// edges at most c2 + 3d <= c2 + 2c1 (one edge) or 3d <= c1 + c2 (a corner) (members/punch/PunchCapCodes.cpp).
  double PileFaceU0_EU(const DaisPileRec& pile, double d) const;
  /// Governing bottom section of the EC2 / ACI set in x or y: the largest steel envelope, or among the
  /// sections where the minimum governs the largest required steel; 0 when none qualifies, -1 for an
  /// empty or missing set.
  int GetWorstSecX_EU() const;
  int GetWorstSecY_EU() const;
  int GetWorstSecX_US() const;
  int GetWorstSecY_US() const;
  /// EC2 two-pile bending: a tie T = Lp N / (4 h0) for a deep cap, else the library design; As (mm²), its
  /// ratio As / (b h0), the minimum area and ratio (raised to the caps' parameter).
  void CalcuTwoPileBending_EU(const CBaseModel& model, double M, double N, int deep, double b, double h, double& As,
                              double& ratio, double& AsMin, double& rhoMin) const;

  // ---- reinforcement settlement (DaisBars.cpp) ----
  /// The governing reinforcement of the set of the model's code edition (_EU EC2, _US ACI, else GB).
  void SettleReinforcement(const RunContext& run);
  void SettleReinforcement_EU(const RunContext& run);
  void SettleReinforcement_US(const RunContext& run);
  /// GB minimum ratio of a face code (0 x top, 1 x bottom, 2 y top, 3 y bottom): the caps' ratio, or the
  /// civil-defence minimum when civil-defence load enters the cap and its grade or the governing
  /// section's combination asks for it.
  double GetRhoMin(const CBaseModel& model, const CCombKindLists& combs, int face) const;
  /// The governing GB section of a face code came from a combination holding civil-defence load.
  int IsGoverningSecRenfang(const CBaseModel& model, int face) const;
  /// Civil-defence grade 1 or 2: the caps' parameter, or one of the plates of a cap analysed by plates.
  int IsRfGradeMember(const CBaseModel& model) const;
};

/// Area (mm²) of the outline grown outward by d (mm); the outline's own area for d up to 1e-6.
double DaisOffsetArea(const gePolygon2d& outline, double d);
/// Area (mm²) of a section through the slope of a sloped cap: the inner width at the lower height, then
/// the slope rising from the lower to the upper height over the rest of the outer width (mm).
double CalcuDaisSlopeSecArea(double outer, double inner, double lower, double upper);

/// Pile-cap definition: outline kind, cap kind, up to two steps (mm).
class CDaisDef {
 public:
  CDaisDef() = default;
  virtual ~CDaisDef();

  /// Plan area of the first step (mm²) and concrete volume of both steps (mm³).
  double GetArea() const;
  double GetVolume() const;
  double CalcuVolumn() const { return GetVolume(); }
  /// Concrete volume within depth (mm) above the base, mm³: GetVolume() from the full height on.
  double GetVolumeBelow(double depth) const;
  /// Construction name: "阶形预制" (0), "锥形预制" (1), "阶形现浇" (10), "锥形现浇" (11), else "未知".
  const char* GetZuofaA() const;
  const char* GetZuofaA_EN() const;
  /// Second step sloped (step forms 1 and 11).
  int Step2IsConical() const { return nstep == 2 && (means == 1 || means == 11) ? 1 : 0; }
  /// Twelve-point outlines of a circular definition.
  void ChangeCirceToPoly12();
  /// Length of a line inside the first / second step outline, -1 with fewer than two crossings.
  double CalcuL_InPoly1(const geLine2d& line) const;
  double CalcuL_InPoly2(const geLine2d& line) const;
  /// Section area, equivalent width and effective depth along a line for bending / shear (cover + 10
  /// above the base); all 0 for a step count other than 1 or 2.
  void CalcuSecMPara(const CBaseModel& model, const geLine2d& line, int nSteps, double& A, double& b, double& h0) const;
  void CalcuSecQPara(const CBaseModel& model, const geLine2d& line, int nSteps, double& A, double& b, double& h0) const;
  /// Areas (mm²) of the first step left and right of a line; both 0 unless it cuts the outline twice.
  void CalcuSplitAreas(const geLine2d& line, double& left, double& right) const;
  /// The first outline, repeated vertices removed, is a rectangle.
  int IsRect() const;
  /// Bounding rectangle of the top step (the first of a one-step definition, else the second with repeated
  /// vertices removed) as (xmax, ymin), (xmin, ymin), (xmin, ymax), (xmax, ymax); 0 unless IsRect.
  int GetTopRectCorners(double r[8]) const;
  /// Six-vertex corner-cut triangle with two equal long sides.
  int IsIsoscelesHexagon() const;
  /// Index of the long edge whose two fellow long edges are equal, -1 when none.
  int GetMinSideIndex_Triangle() const;
  /// 0 equilateral, 1 isosceles, -1 otherwise.
  int GetTriangleType_DB_DY() const;
  /// The first outline, repeated vertices removed, has four vertices and its longest edge is inclined
  /// (both |Δx| and |Δy| at least 50 mm).
  int NeedRotate() const;
  /// Turns the outlines of a marked polygonal definition (ns < 0) back by the angles the modelling
  /// plug-in's classification gives (shape codes 1, 2, 4); an outline above 2048 points stays and a
  /// line names the definition's number (the cap's, for a cap's copy). Without the plug-in a message box
  /// and the angles untouched.
  void RotateToNormal(double& angle1, double& angle2, int& shape);

  int m_nId = -1;
  int ns = 0;              ///< 0 circular, else polygonal
  int means = 0;           ///< cap kind
  int nstep = 0;
  int npile = 0;
  int ecx = 0;
  int ecy = 0;
  int m_nHeight1 = 0;      ///< first step height
  int m_nHeight2 = 0;      ///< second step height
  gePolygon2d m_aStep[2];  ///< step outlines, counter-clockwise
  double m_dD = 0.0;       ///< circular cap: diameter
  double m_dD2 = 0.0;      ///< second diameter, 0 none
};

/// Result record of a pile cap; the creator sets its kind (kN·m, mm²/m, kN).
class CDaisResult {
 public:
  CDaisResult() = default;
  virtual ~CDaisResult();
  /// The kind as int, then 16 floats (68 bytes).
  void Serialize(CArchive& ar);

  int m_nKind = -1;  ///< 1 basic, 2 standard, 3 quasi-permanent
  float Mx = 0, My = 0, Mx_top = 0, My_top = 0;
  float Asx = 0, Asy = 0, Asx_top = 0, Asy_top = 0;
  float V = 0, Nmax = 0, Nmin = 0, Navg = 0;
  float RS_ColPunch = 0, RS_PilePunch = 0, RS_Shear = 0, RS_LocalComp = 0;
};

/// Section result set of a pile cap: the header shared by the code editions (mm², mm, mm²/m,
/// ratios as fractions); each edition adds its lists.
class CDaisSectBase {
 public:
  CDaisSectBase() = default;
  virtual ~CDaisSectBase();
  /// Header and lists; storing writes the current layout, loading the layout of version.
  virtual void Serialize(CArchive& ar, int version) = 0;

  virtual float GetAsx() const { return Asx; }
  virtual float GetAsy() const { return Asy; }
  virtual float GetRsx() const { return Rsx; }
  virtual float GetRsy() const { return Rsy; }
  virtual float GetAsx_top() const { return Asx_top; }
  virtual float GetAsy_top() const { return Asy_top; }
  virtual float GetRsx_top() const { return Rsx_top; }
  virtual float GetRsy_top() const { return Rsy_top; }
  /// First-order ratio of a layer: the stored steel over the gross area of its minimum-area section;
  /// the stored ratio without one. para gives the cap cover (50 mm when null).
  virtual float GetRsxAtMinAreaSec(const CCalPara* para) const;
  virtual float GetRsyAtMinAreaSec(const CCalPara* para) const;
  virtual float GetRsxAtMinAreaSec_top(const CCalPara* para) const;
  virtual float GetRsyAtMinAreaSec_top(const CCalPara* para) const;
  /// Governing bending section of a bar layer (bottom, or _top): index into the bending list, -1 when it
  /// is empty; the largest required steel, the largest minimum steel, the largest of both, the smallest
  /// concrete area (the Chinese set's with the cap cover of para, 50 mm when null).
  virtual int GetWorstSecMx() const;
  virtual int GetWorstSecMy() const;
  virtual int GetWorstSecMx_top() const;
  virtual int GetWorstSecMy_top() const;
  virtual int GetMinRatioSecMx() const;
  virtual int GetMinRatioSecMy() const;
  virtual int GetMinRatioSecMx_top() const;
  virtual int GetMinRatioSecMy_top() const;
  virtual int GetEnvelopeSecMx() const;
  virtual int GetEnvelopeSecMy() const;
  virtual int GetEnvelopeSecMx_top() const;
  virtual int GetEnvelopeSecMy_top() const;
  virtual int GetMinAreaSecMx(const CCalPara* para) const;
  virtual int GetMinAreaSecMy(const CCalPara* para) const;
  virtual int GetMinAreaSecMx_top(const CCalPara* para) const;
  virtual int GetMinAreaSecMy_top(const CCalPara* para) const;
  /// Envelopes over the two-pile sections (main bars, stirrups, horizontal bars and their ratios); -1
  /// without sections. para gives the stirrup spacing (200 mm when null).
  virtual float GetAs_TwoPile() const;
  virtual float GetAsv_TwoPile(const CCalPara* para) const;
  virtual float GetAsh_TwoPile(const CCalPara* para) const;
  virtual float GetRs_TwoPile() const;
  virtual float GetRsv_TwoPile(const CCalPara* para) const;
  virtual float GetRsh_TwoPile(const CCalPara* para) const;
  /// Zeroes the areas and steel values and empties every list.
  virtual void Initialize();
  /// Two-pile sections: their count, and of section i the areas (mm²) of the main bars, stirrups (vertical
  /// distributed bars) and horizontal bars as the envelopes take them, with their ratios
  /// max(As / (b·h), ρmin) and max(Asv / (s·b), ρsv,min), max(Ash / (s·b), ρsh,min); s the stirrup
  /// spacing of para (200 mm when null).
  int GetTwoPileSectCount() const { return TwoPileCount(); }
  void GetTwoPileSectSteel(const CCalPara* para, int i, double area[3], double ratio[3]) const;

  /// Presets every bending record: type and face -1, b the largest float, comb -1, the rest 0.
  void ResetSecM();
  /// Record i of the bending list carries x (|cos θ| ≥ 0.001) or y (|sin θ| ≥ 0.001) bars.
  int IsSecMx(int i) const;
  int IsSecMy(int i) const;
  /// 1 when a two-pile section's shear exceeds its limit.
  int GetVBigThanVmax_TwoPile() const;
  /// Bar layout from the bending sections: 0 orthogonal, 1 three-way uniform, 2 legs and base apart.
  int GetSteelBarDirection() const;
  static CString GetSecMType(int type);
  static CString GetSecQType(int type);
  static CString GetSecN_MemberID(int id);

  float Areax = 0, Areay = 0, bx = 0, by = 0, Asx = 0, Asy = 0, Rsx = 0, Rsy = 0;
  float Asx_top = 0, Asy_top = 0, Rsx_top = 0, Rsy_top = 0;

  /// A bending record as the pickers read it (h0 is the effective depth d of EC2 and ACI).
  struct SecMView {
    int type = 0, face = 0;
    float theta = 0, b = 0, b0 = 0, h0 = 0, AsCalc = 0, AsMin = 0;
  };
  /// A two-pile record as the envelopes read it (no horizontal bars: AshCalc and RshMin 0).
  struct TwoPileView {
    float b = 0, h0 = 0, as = 0, V = 0, Vmax = 0, AsCalc = 0, RsMin = 0, AsvCalc = 0, RsvMin = 0;
    float AshCalc = 0, RshMin = 0;
  };

 protected:
  void SerializeHead(CArchive& ar);
  /// The edition's bending and two-pile lists.
  virtual int SecMCount() const = 0;
  virtual SecMView SecMAt(int i) const = 0;
  virtual void PresetSecM(int i) = 0;
  virtual int TwoPileCount() const = 0;
  virtual TwoPileView TwoPileAt(int i) const = 0;
  virtual void ClearLists() = 0;
  /// 0 the pickers of the Chinese set, 1 those of EC2 and ACI.
  virtual int PickerRules() const { return 0; }
  /// Whether the set keeps horizontal distributed bars of two-pile caps.
  virtual int HasTwoPileAsh() const { return 1; }
  /// cover (mm) counts only in the smallest-area pick of the Chinese set.
  int PickSecM(int what, int top, int y, double cover) const;
  float Rs1(const CCalPara* para, int top, int y) const;
  float TwoPileEnvelope(int what, double s) const;
};

/// Name of an ACI shear check type: "CL", "CP", "SL", "SP", else "FEA".
CString GetDaisCheckTypeName(int type);

/// Section result set of a pile cap under the Chinese codes: header and eight section lists.
class CDaisSect : public CDaisSectBase {
 public:
  struct SecM { int type = 0, face = 0; float theta = 0, b = 0, b0 = 0, h0 = 0, M = 0; int comb = 0; float AsCalc = 0, AsMin = 0; };
  struct SecTwoPile {
    float theta = 0, b = 0, h0 = 0, as = 0, a = 0, M = 0, V = 0;
    int combM = 0, combV = 0;
    float AsCalc = 0, RsMin = 0, AsvCalc = 0, AshCalc = 0, RsvMin = 0, RshMin = 0, Vmax = 0;
    int done = 0;  ///< not archived
  };
  struct SecColPunch {
    int nCol = 0, colId[10] = {}, nWall = 0, wallId[10] = {};
    int comb = 0;
    float F = 0, sumQ = 0, Fl = 0, hc = 0, bc = 0, ax = 0, ay = 0, h0 = 0, RS = 0;
  };
  struct SecCornerPile { int pile = 0, comb = 0; float Nl = 0, a1x = 0, a1y = 0, c1 = 0, c2 = 0, h0 = 0, RS = 0; };
  struct SecTri { int pile = 0, comb = 0; float Nl = 0, a = 0, c = 0, theta = 0, h0 = 0, RS = 0; };
  struct SecQ { int type = 0; float theta = 0; int comb = 0; float V = 0, a = 0, b0 = 0, h0 = 0, RS = 0; };
  struct SecN { int member = 0, comb = 0; float Nl = 0, Aln = 0, Ab = 0, Al = 0, RS = 0; };

  CDaisSect() = default;
  ~CDaisSect() override;
  void Serialize(CArchive& ar, int version) override;

 protected:
  int SecMCount() const override { return static_cast<int>(m_SecM.GetSize()); }
  SecMView SecMAt(int i) const override;
  void PresetSecM(int i) override;
  int TwoPileCount() const override { return static_cast<int>(m_SecTwoPile.GetSize()); }
  TwoPileView TwoPileAt(int i) const override;
  void ClearLists() override;

 public:

  CArray<SecM, const SecM&> m_SecM;
  CArray<SecTwoPile, const SecTwoPile&> m_SecTwoPile;
  CArray<SecColPunch, const SecColPunch&> m_SecColPunch;
  CArray<SecCornerPile, const SecCornerPile&> m_SecCornerPile;
  CArray<SecTri, const SecTri&> m_SecTriBottom;
  CArray<SecTri, const SecTri&> m_SecTriTop;
  CArray<SecQ, const SecQ&> m_SecQ;
  CArray<SecN, const SecN&> m_SecN;
};
