#pragma once
// Punching and local-compression results on the result drawing.
#include <cstdint>

#include "geometry/gePoint2d.h"

class CBaseLayer;
class CPunchMember;
class CCompressMember;
struct CCompressWorkspace;
struct CPunchWorkspace;
struct PunchInput;
struct RunContext;

/// What the result drawing of a punching body needs of the result drawer.
struct PunchDrawContext {
  int drawKind = 0;                  ///< 601-604, 921, 922 (607 local compression)
  const CBaseLayer* layers = nullptr;  ///< satisfied and failed result layers, text style
  double textSize = 500.0;           ///< base text height, mm
  double leastText = 0.0;            ///< least height of a ratio text, mm (readable on the whole plan's picture)
  /// Offers a ratio of the body m_nNo at a point to the title of the drawing (null: no title).
  void (*offer)(void* user, double ratio, const gePoint2d& at, int no) = nullptr;
  void* user = nullptr;
  const RunContext* run = nullptr;   ///< the run drawn (null: no model, nothing drawn)
  /// Workspace the punching checks run in (null: no punching drawn) and the stand-in check (null: the real one).
  CPunchWorkspace* punchWs = nullptr;
  int (*punchCheck)(CPunchMember& body, const PunchInput& ctx) = nullptr;
  CCompressWorkspace* compressWs = nullptr;  ///< workspace of the local-compression checks (null: none drawn)
};

/// The governing R/S of the body as text (and the cone outlines of wall groups) for the draw kind.
void DrawPunchResult(CPunchMember& body, const PunchDrawContext& ctx);
/// The member's R/S on the layer and in the colour of its verdict (fails below 0.995, needs indirect
/// reinforcement below 1.595).
void DrawCompressRatioText(CCompressMember& member, const PunchDrawContext& ctx);
/// "P1", "P2", ... at the check points of the workspace's critical section (a vertex touching a counting
/// side), in the failure colour where the check point's record is below 0.995.
void DrawPunchPointLabels(const PunchDrawContext& ctx, const CPunchWorkspace& w);
/// Least height of a ratio text on a plan whose larger side is span (mm): a hundredth of it, so that a
/// picture of the whole plan 1600 pixels across prints it some 13 pixels high.
double PlanRatioTextHeight(double span);
/// Text of a punching ratio, "(刚)" appended when rigid.
void FormatPunchRatio(double ratio, bool rigid, wchar_t* buf, int size);
