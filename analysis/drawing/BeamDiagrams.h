#pragma once
// Internal-force diagrams along foundation beams and tie beams: nine section values laid off across the
// member's axis at one scale per view.
class CBaseEle;
class CFeaBeam;
class CZiziRedave;

/// −2000 / M when the largest absolute value M of the view exceeds 1, else −1.
double DiagramScale(double largestAbs);
/// Turns an angle (radians) into the first or fourth quadrant, (−π/2, π/2]; 1 when it was turned by π.
int AngleTo14_EX(double& angle);
void AngleTo14(double& angle);

void PaintMemberMomentDiagram(const CZiziRedave& d, const CBaseEle& member, const double v[9], double scale);
void PaintMemberShearDiagram(const CZiziRedave& d, const CBaseEle& member, const double v[9], double scale);
void PaintMemberMomentEnvelope(const CZiziRedave& d, const CBaseEle& member, const double vmax[9], const double vmin[9],
                               double scale);
void PaintMemberShearEnvelope(const CZiziRedave& d, const CBaseEle& member, const double v[9], double scale);
/// The tie-beam painters: the member painters on the chord of the axis.
void PaintLaliangMomentDiagram(const CZiziRedave& d, const CBaseEle& member, const double v[9], double scale);
void PaintLaliangShearDiagram(const CZiziRedave& d, const CBaseEle& member, const double v[9], double scale);
void PaintLaliangMomentEnvelope(const CZiziRedave& d, const CBaseEle& member, const double vmax[9],
                                const double vmin[9], double scale);

/// Drivers: every member of the current model at one scale; index and kind name the result (kind 0 load
/// case, 1 combination). A selection the member does not hold draws nothing.
void DrawLaliangMomentDiagram(CZiziRedave& d, int index, int kind);
void DrawLaliangShearDiagram(CZiziRedave& d, int index, int kind);
void DrawLaliangMomentEnvelope(CZiziRedave& d);
void DrawLaliangShearEnvelope(CZiziRedave& d);
void DrawDiliangMomentDiagram(CZiziRedave& d, int index, int kind, int fsb);
void DrawDiliangShearDiagram(CZiziRedave& d, int index, int kind, int fsb);
void DrawDiliangPressureDiagram(CZiziRedave& d, int index, int kind);
/// Envelopes over the basic combinations; nothing when the model has none.
void DrawDiliangMomentEnvelope(CZiziRedave& d, int fsb);
void DrawDiliangShearEnvelope(CZiziRedave& d, int fsb);

/// The diagram of the draw kind over all tie beams (401, 402, 405, 406).
void DrawLaliangDiagrams(CZiziRedave& d);
/// The diagram of the draw kind over all foundation beams (301, 401, 402, 405, 406; 908, 909, 912, 913 for the
/// waterproof slab).
void DrawDiliangDiagrams(CZiziRedave& d);

/// Finite-element beams: short straight diagrams with their labels at the element's midpoint, 0.2 × textSize.
/// Moment or shear: the smallest value (never above 0) with code 17 and the largest (never below 0) with 49.
void PaintFeaBeamDiagram(const CZiziRedave& d, const CFeaBeam& beam, const double v[9], double scale);
/// Base pressure: lines at both ends and at interior extremes, no text.
void PaintFeaBeamPressureDiagram(const CFeaBeam& beam, const double v[9], double scale);
/// Envelope curves labelled "value(combination number + 1)".
void PaintFeaBeamMomentEnvelope(const CZiziRedave& d, const CFeaBeam& beam, const double vmax[9], const double vmin[9],
                                double scale, const int cmax[9], const int cmin[9]);
void PaintFeaBeamShearEnvelope(const CZiziRedave& d, const CFeaBeam& beam, const double v[9], double scale,
                               const int comb[9]);
/// Drivers over the elements whose waterproof-slab flag is fsb (1: the waterproof-slab model's own elements):
/// the moment view's largest ordinate is 1000, the others' 2000.
void DrawFeaBeamMomentDiagram(CZiziRedave& d, int index, int kind, int fsb);
void DrawFeaBeamShearDiagram(CZiziRedave& d, int index, int kind, int fsb);
void DrawFeaBeamPressureDiagram(CZiziRedave& d, int index, int kind);
void DrawFeaBeamMomentEnvelope(CZiziRedave& d, int fsb);
void DrawFeaBeamShearEnvelope(CZiziRedave& d, int fsb);
/// The element diagram of the draw kind (301, 401, 402, 405, 406; 908, 909, 912, 913).
void DrawFeaBeamDiagrams(CZiziRedave& d);
