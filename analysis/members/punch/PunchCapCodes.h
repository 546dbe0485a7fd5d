#pragma once
// EC2 and ACI punching of pile caps: the cap bodies and the records shared with the punching of isolated
// footings. PunchCapCodes.cpp also defines the cap's checks per combination that run the bodies (the CDais
// methods MakePunchMembers_EU ... CheckColumnPunch_US, declared in members/dais/CDais.h).
#include <span>
#include <memory>

#include "model/CPunchMember.h"

struct DaisPileRec;

/// Moments of the body's load about the axes of the critical section of the workspace w: Mx, My (kN·m) about
/// the body centroid turned by the section angle, with V (kN) moved to the section centroid.
void PunchSectionMoments(const CPunchWorkspace& w, double V, double Mx, double My, double& M1, double& M2);
/// The EC2 ratio vRd / vEd of the critical section of w under V (kN) and the moments M1, M2 about its axes
/// (kN·m) at depth d (mm), at most 50 (50 also for a ratio below 1e-6).
double PunchRatio_EC2(const CPunchWorkspace& w, double V, double M1, double M2, double vRd, double d);
/// EC2 records of the workspace w for one combination: V (kN) and its moments about the body centroid
/// against vRd (N/mm²) at depth d (mm); a record keeps its smallest ratio.
void ApplyPunchRecords_EC2(CPunchWorkspace& w, int comb, double V, double Mx, double My, double vRd, double d);

/// Fields shared by the pile-cap bodies of both editions.
class CPunchMemberDaisBase : public CPunchMemberStepped {
 public:
  CPunchMemberDaisBase() { m_nKind = kPunchDais; }
  /// Hands its kept workspace to the next body on this thread.
  ~CPunchMemberDaisBase() override;
  int m_nDais = -1;  ///< cap index
  const DaisPileRec* m_pPileRec = nullptr;  ///< pile records of the combination (cap axes), not owned
  int m_nPileRec = 0;
  /// Effective depth of the steps under the punching face, mm.
  double GetPunchDepth(const CBaseModel& model) const;
  /// Reaction of the piles inside a plan polygon (1-based, n points); a pile closer to the polygon's
  /// side than half its size counts by that share, kN.
  double SumInnerPileReaction(const CBaseModel& model, const double* x, const double* y, int n) const;
  /// ACI 318M-14 13.4.2.5(c): the reaction of the piles that does not cross a convex critical section
  /// (1-based, n points), kN: whole with the centre dpile/2 or more inside it, none dpile/2 or more outside,
  /// by straight-line interpolation between (the distance taken to the farthest side line beyond the centre).
  double SumPileReactionInsideAci(const CBaseModel& model, const double* x, const double* y, int n) const;

 protected:
  bool BuildOutline(const PunchInput& ctx, bool step, bool centred);
  /// Outline and critical section depend on the cap, its piles' places and its bending sections, not on
  /// the combination: built on the body's first combination in a workspace of its own and kept for the
  /// others (state 1; m_bKeptOutline when an outline was built), or built again in the caller's workspace
  /// for every combination when the section did not fit the buffers (state 2).
  std::unique_ptr<PunchWorkspaceOwner> m_pKeptWork;
  /// The kept workspace, taken from those of earlier bodies on this thread when there is one.
  PunchWorkspace& KeptWork();
  int m_nKeptState = 0;
  bool m_bKeptOutline = false;
  double m_dKeptDepth = 0.0;   ///< d, mm
  double m_dKeptResist = 0.0;  ///< EC2 vRd (N/mm²), ACI φVc (kN)
  double m_dKeptArea = 0.0;    ///< ACI sum of counting length × depth, mm²
};

/// EC2 punching body of a pile cap.
class CPunchMemberEUDais : public CPunchMemberDaisBase {
 public:
  void CalcuColumnPunch(const PunchInput& ctx);
  void CalcuStepPunch(const PunchInput& ctx);
  void CalcuColumnFacePunch(const PunchInput& ctx);
  void CalcuStepFacePunch(const PunchInput& ctx);
  /// Draws the control perimeter in to the inner faces of piles within 2d of the loaded rectangle; true
  /// when a pile drew a side in.
  bool CutSectionAtPiles(const PunchInput& ctx);
  void CheckPunch(const PunchInput& ctx);
  void CheckFacePunch(const PunchInput& ctx);
  /// The body's check of its mode for the combination m_nComb with the pile records set, its section kept
  /// from the first combination; the workspace holding the records.
  const PunchWorkspace& RunForComb(const PunchInput& ctx);
  /// Distance (mm) of the control perimeter from the loaded outline on its nearest side, as the last
  /// CheckPunch placed it (2d unless piles drew it in).
  double m_dPerimeterDist = 0.0;

 private:
  /// The section of CheckPunch (face: CheckFacePunch) with its resistance vRd at depth d; false when the
  /// rounded perimeter did not fit.
  bool PrepareSection(const PunchInput& ctx, bool face, double& vRd, double& d);
  /// The records of the prepared section for the combination m_nComb.
  void ApplyLoad(const PunchInput& ctx, bool face, double vRd, double d);
};

/// ACI punching body of a pile cap.
class CPunchMemberUSDais : public CPunchMemberDaisBase {
 public:
  void CalcuColumnPunch(const PunchInput& ctx);
  void CalcuStepPunch(const PunchInput& ctx);
  /// Sides of a rectangular cap where a 45° cone from the outline leaves a step, with the clearance.
  void MarkConeSides(const PunchInput& ctx);
  /// 1 no pile inside the section, 2 every pile inside, 3 some.
  int GetPilePosCase(const PunchInput& ctx) const;
  void CheckPunch(const PunchInput& ctx);
  /// As the EC2 body's: the check for m_nComb, its section kept from the first combination.
  const PunchWorkspace& RunForComb(const PunchInput& ctx);
  int m_nPosCase = 1;
  float m_fCp = 1.0f;

 private:
  void PrepareSection(const PunchInput& ctx, double& d, double& phiVc, double& D);
  void ApplyLoad(const PunchInput& ctx, double d, double phiVc, double D);
};
