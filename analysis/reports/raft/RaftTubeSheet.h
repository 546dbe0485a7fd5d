#pragma once

struct RunContext;
// Core tube on a raft: the drawn outline, its sections, the raft it bears on and its punching body, shared by
// the core-tube sheets of every code edition.
class CPunchMember;
struct CPunchWorkspace;
struct SheetPen;
class CRaft;
class geLine2d;
class gePolygon2d;

/// Raft under a section: the thickness the check takes (mm), the main raft and the sub-region (or null).
struct TubeBearing {
  double thickness = 0.0;
  CRaft* raft = nullptr;
  CRaft* sub = nullptr;
};

/// Slab thickness of a raft record: its own, plus its main raft's for a sub-region (mm).
double TubeSlabThickness(const RunContext& run, const CRaft& raft);
/// The thinnest raft record under the midpoints of the section's edges (of equal ones the later edge);
/// false when no edge midpoint lies on a raft.
bool FindTubeBearingRaft(const RunContext& run, const gePolygon2d& section, double hmin, TubeBearing& out);
/// Punching body of the tube (kind 9) on the bearing raft; its check fills the workspace given.
void BuildTubePunchBody(const RunContext& run, CPunchWorkspace& ws, CPunchMember& body, const gePolygon2d& outline,
                        const TubeBearing& bearing);
/// Title at a corner vertex of the polygon along one of its edges; labels along an edge read left to right
/// (bottom to top on a vertical edge); both half the pen's text height.
void DrawSectionTitle(const SheetPen& pen, const gePolygon2d& polygon, const wchar_t* text);
void DrawEdgeLabel(const SheetPen& pen, const geLine2d& edge, const wchar_t* text, int justification);
/// The outline grown outward by dist (mm), corners mitred; empty when it cannot be offset.
gePolygon2d OffsetTubeOutline(const gePolygon2d& outline, double dist);
/// Prompt, the outline drawn as a polyline (layers locked meanwhile) and the least slab thickness under its
/// vertices; false after the input-error line when it has fewer than 3 vertices or a vertex lies on no raft,
/// and silently when the input was cancelled.
bool ReadTubeOutline(const RunContext& run, bool english, gePolygon2d& outline, double& hmin);

/// vRd,max = 0.5 (αcc fck/1.5) · 0.6 (1 − fck/250), MPa (EN 1992-1-1 6.2.2(6)).
double TubeEc2VRdMax(double fck, double alphaCC);
/// max(vRd,c, vmin) at a = 2d with ρ1 = max(0.078 fck^(2/3)/fyk, 0.0013), MPa (EN 1992-1-1 6.4.4).
double TubeEc2VRd(double d, double fck, double fyk);
/// The tube checks fail below 1.0 under EC2 (edition 1) and below 0.995 under the other editions.
bool TubeCheckFails(double rs, int edition);
