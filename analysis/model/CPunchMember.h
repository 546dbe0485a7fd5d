#pragma once
// Punching bodies `CPunchMember`, local-compression members `CCompressMember` and their workspaces.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CCompressMember: members/punch/CPunchMember.cpp
//   CCompressMember: members/punch/LocalCompress.cpp
//   CCompressMember: members/punch/LocalCompressBeam.cpp
//   CPunchMember: members/punch/CPunchMember.cpp
//   CPunchMember: members/punch/PunchBearing.cpp
//   CPunchMember: members/punch/PunchCheck.cpp
//   CPunchMember: members/punch/PunchCheckEcAci.cpp
//   CPunchMember: members/punch/PunchOutlines.cpp
//   CPunchMember: members/punch/PunchPicked.cpp
//   CPunchMember: members/punch/PunchPier.cpp
//   CombSlotLog: members/punch/CPunchMember.cpp
//   CombSlotScope: members/punch/CPunchMember.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   AddWallsInsideColumns: members/punch/PunchPicked.cpp
//   AssignCompressBearings: members/punch/LocalCompress.cpp
//   CalcuPunchRatio: members/punch/PunchBearing.cpp
//   CheckColumnPierNoPunch: members/punch/PunchBearing.cpp
//   CreateCompressMembers: members/punch/LocalCompress.cpp
//   FindPunchBaseRaft: members/punch/PunchBearing.cpp
//   GetAngleOfMembers: members/punch/PunchPier.cpp
//   GetLineDirCode: members/punch/PunchPier.cpp
//   GetMembersBoundInAxes: members/punch/PunchPier.cpp
//   GetMembersBoundRect: members/punch/PunchPier.cpp
//   GetSectionSideDepths: members/punch/PunchPier.cpp
//   IsEdgeEndWithinSection: members/punch/PunchPier.cpp
//   IsPunchConeFormed: members/punch/PunchPier.cpp
//   PunchPosOfFreeSides: members/punch/CPunchMember.cpp
//   ReadPileCombN: members/punch/CPunchMember.cpp
//   ReadPlateComb: members/punch/CPunchMember.cpp
#include <utility>
#include <vector>

#include "geometry/gePoint2d.h"
#include "geometry/gePolygon2d.h"
#include "model/ModelArrays.h"

class CArchive;
class CBaseModel;
class CColumn;
class CFsbModel;
class CDais;
class CFeaPlate;
struct FeaModels;
class CPile;
class CShearWall;
class geLine2d;
class CDuji;
class CRaft;
class CWallGroup;
struct CCombKindLists;
struct CCompressWorkspace;
struct CPunchWorkspace;
struct PunchSectRec;
class CPunchMember;

/// Stand-in for the check of a body (tests of the pier sizing install one); null runs the real check.
struct PunchInput;
using PunchCheckFn = int (*)(CPunchMember& body, const PunchInput& ctx);

/// What a punching check reads and where it writes: the model, its combination lists, the waterproof-slab
/// model (null without one), the workspace the caller owns and, when set, a stand-in for the check.
struct PunchInput {
  const CBaseModel& model;
  const CCombKindLists& combs;
  const CFsbModel* fsb;
  CPunchWorkspace& ws;
  PunchCheckFn check = nullptr;
};

/// What a local-compression check reads and where it writes: the model, its combination lists and the
/// workspace the caller owns.
struct CompressInput {
  const CBaseModel& model;
  const CCombKindLists& combs;
  CCompressWorkspace& ws;
};

/// Kinds of punching body (CPunchMember::m_nKind).
enum EnumPunchKind {
  kPunchColumn = 0,
  kPunchColumnPier = 1,
  kPunchWall = 2,
  kPunchShortLimbGroup = 3,
  kPunchLongLimbGroup = 4,
  kPunchPile = 5,
  kPunchDuji = 6,
  kPunchDais = 7,
  kPunchThickArea = 8,
  kPunchPolygon = 9,
};

/// Step of a body against the slab it punches: kind 0 the body rises above the slab top, 1 its base sinks
/// below the slab bottom; sizes a (along the angle) and b of the step outline in the body's axes.
struct PunchStepInfo {
  double angle = 0.0;  ///< rad
  int kind = -1;
  double height = 0.0;     ///< mm
  double slabThick = 0.0;  ///< mm
  double a = 0.0, b = 0.0;
  double cx = 0.0, cy = 0.0;
};

/// Columns and walls a body has taken while the punching bodies are generated, one flag per column and
/// wall of the model.
struct PunchMemberMarks {
  std::vector<char> columns, walls;
};

/// Punching body: a column, column pier, wall, wall group, pile, footing, cap or thickened area, with the
/// slab it punches. Bearing ids: 0-9999 raft index, 10000 + cap index, 20000 + footing index, -1 none.
class CPunchMember {
 public:
  CPunchMember() = default;
  CPunchMember(const CPunchMember&) = delete;
  CPunchMember& operator=(const CPunchMember&) = delete;
  virtual ~CPunchMember();
  /// A new, empty body with the constructed values.
  virtual CPunchMember* CreateNew() const;
  /// 1 when the load queries add the moments of shears at the height of the load points.
  virtual int IsHeightDiffMoment(const CBaseModel& model) const;

  /// The body's record in the result archive; older versions lack the member lists and the flags.
  void Serialize(CArchive& ar, int version);

  /// Appends the walls of the group and the columns at their end nodes not yet taken, marking both in the
  /// generation's marks.
  void AddWallGroup(const CBaseModel& model, const CWallGroup& group, PunchMemberMarks& marks);
  /// The same for a list of wall indices.
  void AddWalls(const CBaseModel& model, const CIntArray& walls, PunchMemberMarks& marks);

  // ---- bearing member ----
  /// Footing, cap, raft and raft-base finders in this order (the waterproof slab alone for a
  /// waterproof-slab body or one with the search flag); 1 when one was found.
  int FindBearing(const CBaseModel& model);
  int FindBearingMember(const CBaseModel& model) { return FindBearing(model); }
  /// Each returns 1 when it found the member the body punches and stored its ids.
  int FindBearingDuji(const CBaseModel& model);
  int FindBearingDais(const CBaseModel& model);
  int FindBearingRaft(const CBaseModel& model);
  int FindBearingRaftOfBase(const CBaseModel& model);

  CRaft* GetBearRaft(const CBaseModel& model) const;
  CDais* GetBearDais(const CBaseModel& model) const;
  CDuji* GetBearDuji(const CBaseModel& model) const;
  CRaft* GetBearSubRaft(const CBaseModel& model) const;
  CDais* GetBearSubDais(const CBaseModel& model) const;
  CDuji* GetBearSubDuji(const CBaseModel& model) const;
  /// 0 raft, 1 cap, 2 footing by m_nBearSubId; -1 otherwise.
  int GetBearSubKind() const;
  double GetBearElevation(const CBaseModel& model) const;  ///< m
  double GetBearThickness(const CBaseModel& model) const;  ///< mm

  // ---- punched slab ----
  int GetConcreteGrade(const CBaseModel& model) const;
  /// fck or fc' of the punched slab (N/mm2) with its decimals (Eurocode 2, ACI 318M-14).
  double GetConcreteStrength(const CBaseModel& model) const;
  int GetSteelGrade(const CBaseModel& model) const;
  /// Cover + 10 mm of the punched slab; rafts: bottom face when bBottom, else top face.
  int GetSlabCover(const CBaseModel& model, int bBottom) const;
  double GetSlabThickness(const CBaseModel& model) const;
  double GetSlabH0(const CBaseModel& model) const;
  /// h0 of the bearing member (m_nBearId), deepened by the region m_nBearSubId when the workspace's four
  /// directions all have the body's depth.
  double GetBearH0(const PunchInput& ctx) const;
  /// Outline of the bearing member, 1-based with the first point repeated at n + 1; returns n (0 none).
  int GetBearOutline(const CBaseModel& model, double* x, double* y, int capacity) const;

  /// 1 when every column, wall and pile of the body lies in the polygon (0 without any).
  int IsInPolygon(const CBaseModel& model, const gePolygon2d& poly) const;
  /// 1 when every footing, cap and region of the body has a vertex strictly inside (0 without any).
  int IsBaseInPolygon(const CBaseModel& model, const gePolygon2d& poly) const;
  /// 1 when the punched slab lies above the body.
  int IsReversePunch(const CBaseModel& model) const;
  /// 1 when the slab's depth runs to its top reinforcement: a reverse body, but for a lower pier's downward
  /// twin, whose column presses the slab down beside the pier onto its bottom reinforcement.
  int IsDepthFromTop(const CBaseModel& model) const;
  /// 1 inner, 2 edge, 3 corner by the off sides of the workspace's critical section.
  int GetPosType(const PunchInput& ctx) const;
  int GetPosTypeBySides(const PunchInput& ctx) const;
  /// Position type for β under EC2: 2 edge or 3 corner as `GetPosType`, else 0 (β as calculated); the face
  /// check takes that of its control perimeter.
  int GetBetaPosType_EC2(const PunchInput& ctx) const;
  /// Moment-transfer factors γv1, γv2 (ACI 318M-14 8.4.4.2.2, Table 8.4.2.3.4) of the record's section in
  /// the workspace: γv = 1 − 1/(1 + (2/3)·√(b1/b2)) (b2/b1 for γv2), relaxed by the position and the
  /// shear stress where moments count. Returns γv1; a section without sides gives 0.
  double CalcuGammaV_ACI318(const PunchInput& ctx, const CPunchWorkspace& ws, const PunchSectRec& rec, double* gv1,
                            double* gv2) const;
  int GetPilePosType(const PunchInput& ctx) const;

  // ---- steps under the body and direction states ----
  /// Rigid upper or lower steps per direction of a single-column body (pier, footing, cap or thickened
  /// area under it) into the workspace; factor < 0 takes the edition's default.
  void CheckPierOfColumn(const PunchInput& ctx, double factor);
  /// The same for a rectangular body that is not one column: a pier under its first column with one, else
  /// a raised or sunk footing, cap or region.
  void CheckPierOfBody(const PunchInput& ctx, double factor);
  /// Columns and walls standing on the body (kind 1 its own; footing, cap or area members).
  void GetBodyColumnsAndWalls(const CBaseModel& model, CIntArray& cols, CIntArray& walls) const;
  /// Always 1; kind 0 upper step, 1 lower step, -1 none.
  int GetPierKind(const CBaseModel& model, int* kind) const;
  /// Angle of the body's axes, rad.
  double GetBodyAngle(const CBaseModel& model) const;
  /// Whole-body pier state, per-direction depths and the reference angle of the directions.
  void SummarizeSideStates(const PunchInput& ctx);
  /// Section sides facing a rigid upper step leave the perimeter.
  void MarkPierSideEdges(const PunchInput& ctx);
  /// Depth of a single-column body reduced where its cone reaches the side of a lower or upper step
  /// within the depth (factor f < 0: the edition's default).
  void ReduceDepthAtLowerPier(const PunchInput& ctx, double f);
  void ReduceDepthAtUpperPier(const PunchInput& ctx, double f);
  /// The same for a rectangular body of several columns and walls (upper steps: columns only).
  void ReduceDepthAtLowerPierOfBody(const PunchInput& ctx, double f);
  void ReduceDepthAtUpperPierOfBody(const PunchInput& ctx, double f);

  // ---- axes, free slab edges and the cut at a straight slab edge ----
  /// The column that fixes the body's axes: kinds 0 and 1 the first column; a footing's or cap's only
  /// column; the only column of a thickened area; null otherwise.
  const CColumn* GetDirColumn(const CBaseModel& model) const;
  /// Angle of that column (a round one takes the cap or footing at its node); else GetMembersDirAngle.
  int GetDirAngle(const CBaseModel& model, double& angle) const;
  /// GetAngleOfMembers of the body's member lists (kinds 2-4, 6-8); 0 and angle 0 without any.
  int GetMembersDirAngle(const CBaseModel& model, double& angle) const;
  /// Angle of the first column with a pier, else of the members (kinds 1-4), else 0.
  double GetMembersAngle(const CBaseModel& model) const;
  /// Columns and walls of the body by kind (own lists, the footing's, cap's or area's); false when none.
  bool GetMemberLists(const CBaseModel& model, CIntArray& cols, CIntArray& walls) const;
  /// 1 for kinds 0-2, groups when combined walls count as a rectangle, one rectangular footing, cap or area.
  int IsRectBody(const CBaseModel& model) const;
  /// Marks in the workspace's nDirEdge the directions whose face lies near a straight slab edge
  /// (factor < 0: 2.0 under EC2, 0.5 otherwise; band 2·factor·h0).
  void FindFreeEdgeSides(const PunchInput& ctx, double factor);
  void FindFreeEdgeSidesOfBody(const PunchInput& ctx, double factor);
  /// The body's one column, one wall or its group rectangle; false when it has none.
  bool GetSingleColumn(const CBaseModel& model, const CColumn*& column) const;
  bool GetSingleWall(const CBaseModel& model, const CShearWall*& wall) const;
  bool GetGroupRect(const CBaseModel& model, double& a, double& b, double& angle, double& cx, double& cy) const;
  /// Steps of kinds 1, 6, 7 and 8 against the slab; false when there is none.
  bool GetColumnPierInfo(const CBaseModel& model, PunchStepInfo& step) const;
  bool GetFootingPierInfo(const CBaseModel& model, PunchStepInfo& step) const;
  bool GetCapPierInfo(const CBaseModel& model, PunchStepInfo& step) const;
  bool GetThickAreaPierInfo(const CBaseModel& model, PunchStepInfo& step) const;
  /// Cone-base vertices within reach of a straight slab edge (x, y 1-based, n edges) move onto it.
  void CutConeBySlabEdge(const PunchInput& ctx, const double* x, const double* y, int n, double reach);
  /// Cone base from the critical section offset side by side; always true.
  bool OffsetConeBySide(const PunchInput& ctx);
  /// The critical section run out to a near straight slab edge, then the cone base, inner outline and
  /// coefficients rebuilt (k: distance in h0, < 0 the edition's; flag: the quarter-circle reach).
  void CutColumnSectionBySlabEdge(const PunchInput& ctx, double k, int flag);
  void CutWallSectionBySlabEdge(const PunchInput& ctx, double k, int flag);
  void CutGroupSectionBySlabEdge(const PunchInput& ctx, double k, int flag);
  /// Whether piles inside the cone bound the section: rectangular bodies (kinds 0-2, 6, rectangular caps,
  /// areas and drawn outlines) and the others (wall groups, other outlines); never for reverse bodies.
  bool IsPileDeductRect(const CBaseModel& model) const;
  bool IsPileDeductPoly(const CBaseModel& model) const;
  /// 1 for a reverse body (not the upward twin) of kind 1 or 6, or a rectangular cap or area.
  int IsReverseRectBody(const CBaseModel& model) const;
  /// Section and cone of a reverse rectangular body inside its rectangle, sides near its columns and walls
  /// drawn to their faces.
  void CutReverseSectionAtMembers(const PunchInput& ctx);
  /// A pile's section run out to a near straight slab edge (f < 0: 2 under EC2, else 0.5; arcReach: the
  /// EC2 rounded reach); the sides off the edge then take 0.56 / (λ + 0.2).
  void CutPileSectionAtSlabEdges(const PunchInput& ctx, double f, int arcReach);

  // ---- body outlines (into the input's workspace; 1 when an outline was formed) ----
  int CalcuPunch_SingleColumn(const PunchInput& ctx, double control);
  int CalcuPunch_ColumnGroup(const PunchInput& ctx, double control);
  int CalcuPunch_SingleWall(const PunchInput& ctx, double control);
  int CalcuPunch_ColumnWall(const PunchInput& ctx, double control);
  int CalcuPunch_CombinedWall(const PunchInput& ctx, double control);
  int CalcuPunch_Pile(const PunchInput& ctx, double control);
  int CalcuPunch_Duji(const PunchInput& ctx, double control);
  int CalcuPunch_Dais(const PunchInput& ctx, double control);
  int CalcuPunch_RaftThick(const PunchInput& ctx, double control);

  // ---- check ----
  /// The check of the body's kind under the model's code edition into the input's workspace; 0 when no outline
  /// was formed or nothing applies. The caller resets the workspace first.
  int CalcuPunch(const PunchInput& ctx, double control = -1.0);
  /// Resets the workspace, runs the check and returns the smallest ratio; 50 when nothing applies.
  double GetMinRatio(const PunchInput& ctx);
  /// Ratio of the check at the loaded face (EC2 6.4.5(3)); the other editions as GetMinRatio.
  double CalcuPunchRatioAtFace(const PunchInput& ctx);
  /// Chinese-code checks (GB 50007-2011 8.4.7, JGJ 94-2008 5.9.7).
  void CalcuPunch_GB(const PunchInput& ctx);
  void CalcuPilePunch_GB(const PunchInput& ctx);
  /// EN 1992-1-1 6.4 checks at control distance·d (< 0: 2d; 0: the loaded face).
  void CalcuPunch_EC2(const PunchInput& ctx, double control);
  void CalcuPilePunch_EC2(const PunchInput& ctx, double control);
  /// ACI 318M-14 22.6 two-way shear checks at d/2.
  void CalcuPunch_ACI318(const PunchInput& ctx);
  void CalcuPilePunch_ACI318(const PunchInput& ctx);
  /// Rounds the corners of the workspace's control perimeter about the body outline (EC2); false (the
  /// body named on the command line) when the rounded perimeter does not fit the buffers.
  bool RoundSectionCorners(const PunchInput& ctx);
  /// Body of a drawn outline: the columns and walls inside it join the lists, its convex hull becomes the
  /// body outline and the slab check of the code edition runs (f: EC2 control distance).
  void CollectInPolygon(const PunchInput& ctx, gePolygon2d poly, double f);
  /// Axial force (kN) and moments (kN·m) of the body about a point for one combination.
  void GetBodyLoad(const CBaseModel& model, int comb, const gePoint2d& pt, double* N, double* Mx, double* My) const;

  int m_nNo = -1;
  int m_nKind = -1;
  int m_nBearId = -1;
  int m_nBearSubId = -1;
  int m_nReserved = 1;
  int m_bCheck = 1;       ///< 0: pile punching not checked
  CIntArray m_aWall;
  CIntArray m_aColumn;
  CIntArray m_aPile;
  CIntArray m_aDuji;
  CIntArray m_aDais;
  CIntArray m_aRaft;
  gePolygon2d m_polygon;  ///< outline of a polygon body; not archived
  int m_bFsb = 0;         ///< punches the waterproof slab
  int m_bUpward = 0;      ///< checks the opposite direction
  int m_bSearch = 0;      ///< 1: bears on the waterproof slab (pier sizing); not archived
};

/// Fields shared by the stepped bodies of the footings and pile caps under both international editions: the
/// face punched and the steps under it, and the combination checked.
class CPunchMemberStepped : public CPunchMember {
 public:
  int IsHeightDiffMoment(const CBaseModel&) const override { return 1; }
  int m_nMode = -1;  ///< 0 columns and walls, 1 upper step; EC2 2 and 3 the same at the loaded face
  int m_nStep = 0;   ///< steps under the punching face
  int m_nComb = -1;
};

/// Body of the waterproof slab: the first waterproof slab containing the body gets its ids; nonzero when found.
int FindPunchBaseRaft(const CBaseModel& model, CPunchMember& body);

/// Makes body a column group on the column's pier: 0 (with a command-line message where one applies)
/// when the node carries a foundation beam, a wall continues beyond the pier, or the column has no pier.
int CheckColumnPierNoPunch(CBaseModel& model, int column, CPunchMember& body);

/// The stand-in the callers above the designs hand to the checks they run (tests install one); null: none.
extern PunchCheckFn g_pfnPunchCheck;

/// Whether a punching cone forms on the workspace's critical section.
bool IsPunchConeFormed(const CPunchWorkspace& ws);
/// Direction code of a segment against an angle: 1 at angle + 90°, 2 + 180°, 3 − 90°, 4 the angle, 0 else.
int GetLineDirCode(double x1, double y1, double x2, double y2, double angle);

/// Appends the short walls lying inside one of the columns and meeting one of the walls.
void AddWallsInsideColumns(const CBaseModel& model, CIntArray& walls, const CIntArray& columns);

/// Angle of a member group: first column with a pier, else the longest wall's normal, else the largest
/// column; 0 without members.
double GetAngleOfMembers(const CBaseModel& model, const CIntArray& cols, const CIntArray& walls);
/// Bounding rectangle {left, bottom, right, top} of the members' outlines in axes at angle; 0 without any.
int GetMembersBoundInAxes(const CBaseModel& model, const CIntArray& cols, const CIntArray& walls, double angle,
                          double rect[4]);
/// Enveloping rectangle of a group at the longest wall's normal (else the first column's angle); sizes
/// capped at 4 × the wall's thickness (4 × the column's sizes); 0 without members.
int GetMembersBoundRect(const CBaseModel& model, const CIntArray& cols, const CIntArray& walls, double& a, double& b,
                        double& angle, double& cx, double& cy);
/// Depth of each counting side of the workspace's critical section from its direction into out[1..n].
int GetSectionSideDepths(const PunchInput& ctx, double* out);
/// 1 when an end of the line lies strictly inside the workspace's critical section extent along it.
int IsEdgeEndWithinSection(const PunchInput& ctx, const geLine2d& line);

/// Governing ratio of a body: 50 when no record, or on a cap of kind 3 to 5.
double CalcuPunchRatio(const PunchInput& ctx, CPunchMember& body);

/// Kinds of local-compression member (CCompressMember::m_nKind).
enum EnumCompressKind { kCompressColumn = 0, kCompressWall = 1, kCompressPile = 2 };

/// Bearing id of a column standing on foundation beams.
constexpr int kCompressOnDiliang = 99999;

/// Local-compression member: one column, wall or pile pressing on the raft, cap, footing or foundation
/// beams below it. Bearing ids as for punching bodies, and 99999 for a column on foundation beams.
class CCompressMember {
 public:
  CCompressMember() = default;
  CCompressMember(const CCompressMember&) = delete;
  CCompressMember& operator=(const CCompressMember&) = delete;
  virtual ~CCompressMember();
  /// A new member with the constructed values.
  virtual CCompressMember* CreateNew() const;
  /// Five ints, then the wall, column and pile lists.
  void Serialize(CArchive& ar);

  /// 1 when the reference point of every column, wall and pile lies in the polygon (1 for empty lists).
  int IsInPolygon(const CBaseModel& model, const gePolygon2d& poly) const;
  /// 1 for one column not on a main raft whose grid node carries a foundation beam.
  int IsColumnOnDiliang(const CBaseModel& model) const;
  /// 1 for a single column on foundation beams (kind 0, bearing id 99999) whose grid node carries the
  /// foundation beam at that position of the model's list.
  int IsOnDiliang(const CBaseModel& model, int beam) const;
  /// Single-member searches; 1 when the ids were set.
  int FindBearingDuji(const CBaseModel& model);
  int FindBearingDais(const CBaseModel& model);
  int FindBearingRaft(const CBaseModel& model);
  CDais* GetDais(const CBaseModel& model) const;
  CDuji* GetDuji(const CBaseModel& model) const;
  CDais* GetOwnerDais(const CBaseModel& model) const;
  /// Thickness of the slab under the body, mm (0 without bearing member).
  double GetBearThickness(const CBaseModel& model) const;
  int GetConcreteGrade(const CBaseModel& model) const;
  /// fck or fc' of the bearing concrete (N/mm2) with its decimals (Eurocode 2, ACI 318M-14).
  double GetConcreteStrength(const CBaseModel& model) const;
  double GetFc(const CBaseModel& model) const;
  double GetBetaC(const CBaseModel& model) const;
  /// Axial load on the body under a combination, kN.
  double GetLoad(const CBaseModel& model, int comb) const;
  /// Outline of the bearing member into x, y (1-based, first vertex repeated at n + 1); returns n, 0 none.
  int GetBearOutline(const CBaseModel& model, double* x, double* y, int capacity) const;

  /// The check of the member's kind into the input's workspace; returns R/S (50 not governing).
  double CalcuCompress(const CompressInput& ctx);
  void CalcuCompress_Column(const CompressInput& ctx);
  void CalcuCompress_Wall(const CompressInput& ctx);
  void CalcuCompress_Pile(const CompressInput& ctx);
  void CalcuCompress_ColumnOnBeam(const CompressInput& ctx);
  /// Check of the loaded outline in the workspace on a raft, cap or footing (GB 50010-2010 6.6.1,
  /// EN 1992-1-1 6.7, ACI 318M-14 22.8).
  void CalcuSlabCompress(const CompressInput& ctx);
  /// Check of a column on foundation beams.
  void CalcuBeamCompress(const CompressInput& ctx);

  int m_nNo = -1;
  int m_nKind = -1;
  int m_nBearId = -1;
  int m_nBearSubId = -1;
  int m_nReserved = 1;
  CIntArray m_aWall;
  CIntArray m_aColumn;
  CIntArray m_aPile;
};

/// One member per wall at least as long as it is thick, per column and per pile, numbered in that order.
void CreateCompressMembers(CBaseModel& model);
/// Footing, cap, raft and foundation-beam bearers of the model's local-compression members.
void AssignCompressBearings(CBaseModel& model);

/// Why the last check left a body unchecked: its records then hold R/S 50 with no check behind them.
enum PunchSkip {
  kPunchSkipNone = 0,
  kPunchSkipUpperStep = 1,     ///< on a rigid upper step (its edge within the cone): the step is checked
  kPunchSkipLowerStep = 2,     ///< a rigid lower step
  kPunchSkipWallOutside = 3,   ///< walls run on beyond the footing, cap or thickened area
  kPunchSkipWallOverCone = 4,  ///< walls cross the base of the upward cone
  kPunchSkipPileWall = 5,      ///< a wall crosses the pile's cone, or runs on from a junction inside it
  kPunchSkipPileUnder = 6,     ///< the pile stands under a column, wall or foundation beam
  kPunchSkipNoCone = 7,        ///< no punching cone forms within the slab
  kPunchSkipSectionCrosses = 8,  ///< the section offset from the body crosses itself: no section, not checked
};

/// Position of a body by the sides of its critical section that lie on free slab edges: none interior (1),
/// two a corner (3), one, or more than two at a re-entrant corner of the slab, an edge (2).
int PunchPosOfFreeSides(int n);

/// One check point of the critical section.
struct PunchSectRec {
  int nComb = -1;        ///< governing load combination, -1 none
  double dFl = 0.0;      ///< punching force, kN
  double dMunbX = 0.0;   ///< unbalanced moment about the section x axis, kN·m
  double dMunbY = 0.0;   ///< kN·m
  double dCabX = 0.0;    ///< mm (= −y')
  double dCabY = 0.0;    ///< mm (= x')
  double dRatio = 50.0;  ///< resistance over action; 50 not governing
};

constexpr int kPunchBufSize = 1024;   ///< polygon buffers: 1-based, at most 1023 points
constexpr int kPunchMaxRecords = 1000;

/// What the EC2 shear at the loaded face takes its β on: the control perimeter u1 of the same body's check
/// at 2d (EN 1992-1-1 6.4.5(3) with β of 6.4.3), kept by that pass.
struct PunchBetaBasis {
  int pos = -1;             ///< position type of the 2d section (GetBetaPosType_EC2); -1 none kept
  int moment = 1;           ///< the 2d pass took the unbalanced moments
  double den = 0.0;         ///< the stress divisor of the 2d pass: d·u1, or Σ u·d by direction (mm²)
  double d = 0.0;           ///< mm
  double wx = 0.0, wy = 0.0;  ///< W1 of u1 (mm²)
};

/// Punching workspace: the body outline, critical section and check records of the last body
/// calculated on this thread. Polygon buffers are 1-based, counter-clockwise, mm in plan.
struct CPunchWorkspace {
  int nHullCount = 0;           ///< body outline
  double* pHullX = nullptr;
  double* pHullY = nullptr;
  gePoint2d ptHullCentroid;     ///< point about which the body loads are summed
  int nSectCount = 0;           ///< critical section
  int* pSectSideOff = nullptr;  ///< per side j (vertex j to j + 1): nonzero when the side does not count
  double* pSectX = nullptr;
  double* pSectY = nullptr;
  double* pSectLocalX = nullptr;
  double* pSectLocalY = nullptr;
  gePoint2d ptSectCentroid;     ///< centroid of the counting sides
  double dSectAngle = 0.0;      ///< direction of the section axes, rad in [0, π/2)
  int nConeCount = 0;           ///< cone base
  double* pConeX = nullptr;
  double* pConeY = nullptr;
  int nTaperCount = 0;          ///< inner outline deciding which piles lie in the cone
  double* pTaperX = nullptr;
  double* pTaperY = nullptr;
  double dDeductArea = 0.0;     ///< mm²
  double dBc = 0.0, dHc = 0.0;  ///< extents of the body outline along the section axes, mm
  double dC1 = 0.0, dC2 = 0.0;  ///< extents of the critical section along y' and x', mm
  double dUm = 0.0;             ///< counting length of the critical section, mm
  double dBeta0 = 0.7;
  double dH0 = 0.0;             ///< effective depth, mm
  double dConeH0 = 0.0;         ///< h0 of the cone and the inner outline
  double dIsx = 0.0, dIsy = 0.0;  ///< section properties (mm⁴; W1 in mm² under EC2)
  double dK1 = 0.0, dK2 = 0.0;  ///< EC2 Table 6.1 k of the body extents, when kept (0: from the outline)
  int nSectRecCount = 0;
  PunchSectRec* pSectRec = nullptr;
  int bUnbalMoment = 1;         ///< 1: unbalanced moments are taken into account
  int bPileRaft = 0;            ///< 1: pile-raft check, moments not transferred
  int nPierState = 0;           ///< 0 none, 1 rigid upper step, 2 rigid lower step
  float fAsv = 0.0f;            ///< punching stirrups: −1 none needed, 99999 section too small, else mm²
  int bFourDir = 0;             ///< 1: values per direction 1 x+, 2 y+, 3 x-, 4 y-
  double dDirAngle = 0.0;       ///< rad
  int nDirEdge[5] = {};         ///< [1..4] a slab edge cuts the cone on that side
  double dDirH0[5] = {};
  double dDirA[5] = {};
  double dDirUm[5] = {};
  double dDirBeta0[5] = {-1.0, 0.7, 0.7, 0.7, 0.7};
  int nDirPierState[6] = {-1, 0, 0, 0, 0, 1};
  int nSkip = kPunchSkipNone;     ///< why the check left the body unchecked (PunchSkip)
  double* pTaperDepth = nullptr;  ///< [0] 1 once filled; [j] span a0 of inner-outline side j
  PunchBetaBasis faceBeta;        ///< EC2 face check: β of the control perimeter
};
using PunchWorkspace = CPunchWorkspace;
/// This thread's workspace, for the callers above the designs that read what their last check left.
extern thread_local PunchWorkspace g_PunchWorkspace;

PunchWorkspace* GetPunchWorkspace();
/// Allocates the buffers when missing, then resets.
void InitPunchWorkspace(PunchWorkspace& w);
/// Resets the scalar fields (buffers keep their contents), allocating first when missing.
void ResetPunchWorkspace(PunchWorkspace& w);
/// Frees every buffer and clears its pointer; safe twice.
void FreePunchWorkspace(PunchWorkspace& w);
/// The same on this thread's workspace.
void InitPunchWorkspace();
void ResetPunchWorkspace();
void FreePunchWorkspace();
/// A workspace with its buffers, freed with it: the one a pass owns and hands to its checks.
struct PunchWorkspaceOwner {
  PunchWorkspaceOwner();
  ~PunchWorkspaceOwner();
  PunchWorkspaceOwner(const PunchWorkspaceOwner&) = delete;
  PunchWorkspaceOwner& operator=(const PunchWorkspaceOwner&) = delete;
  PunchWorkspace ws;
};
/// Index of the record with the smallest ratio (a later record within 1e-6 wins); -1 without records.
int FindMinPunchRatio(const PunchWorkspace& ws);

/// The checks read plate and pile combination values without building them in the element. A
/// combination slot read is then left as building and deleting it would leave it: at once, or, while a
/// CombSlotScope is open on the thread, noted here and emptied by Apply (checks run side by side).
struct CombSlotLog {
  std::vector<std::pair<CFeaPlate*, int>> plates;
  std::vector<std::pair<CPile*, int>> piles;
  /// Empties the noted slots.
  void Apply();
};
/// Notes this thread's slot reads into the log while it lives.
class CombSlotScope {
 public:
  explicit CombSlotScope(CombSlotLog& log);
  ~CombSlotScope();
  CombSlotScope(const CombSlotScope&) = delete;
  CombSlotScope& operator=(const CombSlotScope&) = delete;

 private:
  CombSlotLog* m_prev;
};
/// Combination value of a plate (MakeCombResult then GetResult(comb, 1)); false when none.
bool ReadPlateComb(const FeaModels& models, CFeaPlate& plate, int comb, double& value);
/// Vertical reaction of a pile under a combination (MakeCombResult then GetResult); false when none.
bool ReadPileCombN(const CBaseModel& model, const CFsbModel* fsb, CPile& pile, int comb, double& value);

/// Local-compression workspace: loaded area, offset and distribution outlines and the governing result
/// of the last member checked. Outline buffers are 1-based (1024 values); local axes at (dPosX, dPosY)
/// turned by dAngle.
struct CCompressWorkspace {
  double dPosX = 0.0, dPosY = 0.0;
  double dAngle = 0.0;
  double dSizeB = 0.0;  ///< along local x; negative for a circular member (−diameter)
  double dSizeH = 0.0;
  int nAlCount = 0;
  double* pAlX = nullptr;
  double* pAlY = nullptr;
  double* pAlU = nullptr;
  double* pAlV = nullptr;
  int nOffCount = 0;
  double* pOffX = nullptr;
  double* pOffY = nullptr;
  double* pOffU = nullptr;
  double* pOffV = nullptr;
  int nAbCount = 0;
  double* pAbX = nullptr;
  double* pAbY = nullptr;
  double* pAbU = nullptr;
  double* pAbV = nullptr;
  double* pEdgeDx = nullptr;  ///< per clipped edge: free distance along local x, 99999 none
  double* pEdgeDy = nullptr;
  double dAl = 0.0;     ///< loaded area, mm²
  double dAb = 0.0;     ///< distribution area, mm²
  double dBetaC = 1.0;
  double dBetaL = 1.0;
  double dFc = 14.3;    ///< fc (GB), fcd (EC2), f'c (ACI)
  int nGovComb = -1;
  double dGovFl = 0.0;  ///< kN
  double dRatio = 50.0;
};
using CompressWorkspace = CCompressWorkspace;
/// The workspace of the callers above the designs that read what their last check left.
extern CCompressWorkspace g_CompressWorkspace;
/// Allocates the buffers when missing, then resets.
void InitCompressWorkspace(CCompressWorkspace& w);
/// Reset values and cleared buffers.
void ResetCompressWorkspace(CCompressWorkspace& w);
/// Frees the buffers; safe twice.
void FreeCompressWorkspace(CCompressWorkspace& w);
/// The same on g_CompressWorkspace.
void InitCompressWorkspace();
void ResetCompressWorkspace();
void FreeCompressWorkspace();
/// A workspace with its buffers, freed with it.
struct CompressWorkspaceOwner {
  CompressWorkspaceOwner();
  ~CompressWorkspaceOwner();
  CompressWorkspaceOwner(const CompressWorkspaceOwner&) = delete;
  CompressWorkspaceOwner& operator=(const CompressWorkspaceOwner&) = delete;
  CCompressWorkspace ws;
};
