#pragma once
// Isolated-footing definition: kind, steps and beams, and the section data of its steps.
#include "classlib/CString.h"

class CBaseModel;

/// Kinds of isolated footing.
enum EnumDujiKind {
  DUJI_PYRAMID_CAST = 0,
  DUJI_PYRAMID_CUP = 1,
  DUJI_STEP_CAST = 2,
  DUJI_STEP_CUP = 3,
  DUJI_PYRAMID_SHORTCOL = 4,
  DUJI_PYRAMID_HIGHCUP = 5,
  DUJI_STEP_SHORTCOL = 6,
  DUJI_STEP_HIGHCUP = 7,
  DUJI_ONE_BEAM = 8,
  DUJI_TWO_BEAMS = 9,
};

/// Axis-parallel rectangle in a footing's local axes, mm: corners (+x,+y), (−x,+y), (−x,−y), (+x,−y).
struct DujiRect {
  double pt[4][2];
};

/// Most steps of a footing definition.
constexpr int kDujiMaxSteps = 5;

/// Isolated-footing definition: kind, up to five steps (mm) and the beams of beam-type footings.
class CDujiDef {
 public:
  CDujiDef() = default;
  virtual ~CDujiDef();
  /// A new definition with the defaults.
  virtual CDujiDef* clone() const;

  /// Sum of the step heights, mm.
  double GetTotH() const;
  /// Concrete volume, mm³; the second step of a pyramid kind is a frustum.
  double GetVolumn() const;
  /// Concrete volume within depth (mm) above the base, mm³: GetVolumn() from the full height on.
  double GetVolumnBelow(double depth) const;
  /// Kind name; the string is left as it was for an unknown kind.
  void GetZuofa(CString& name) const;
  void GetZuofa_EN(CString& name) const;
  /// Kinds 0, 1, 4, 5: the second step slopes.
  static bool IsPyramidKind(int kind) { return kind >= 0 && (kind & ~5) == 0; }
  /// Kinds 8 and 9.
  bool IsBeamKind() const { return m_nKind == DUJI_ONE_BEAM || m_nKind == DUJI_TWO_BEAMS; }
  /// Section i (cut at the top of step i-1) across x: gross area A, equivalent width bEq and effective
  /// depth h0 (mm², mm); returns bEq. A section with h0 <= 0 is invalid: all -1.
  double CalcuSecMxPara(const CBaseModel& model, int i, double& A, double& bEq, double& h0) const;
  double CalcuSecMyPara(const CBaseModel& model, int i, double& A, double& bEq, double& h0) const;
  /// The same with the net area A0 (bar strip removed); returns h0.
  double CalcuShearSecMxPara(const CBaseModel& model, int i, double& A0, double& bEq, double& h0) const;
  double CalcuShearSecMyPara(const CBaseModel& model, int i, double& A0, double& bEq, double& h0) const;
  /// Load polygons of side s (0 +x, 1 −x, 2 +y, 3 −y) of section i with the upper face of the top
  /// section: between the face edge and the base edge up to the base corners, or the full-width strip.
  /// Four points (x, y) into pts; returns 1.
  int GetSecTrapezoid(int i, int side, double pts[4][2], const DujiRect& face) const;
  int GetSecStrip(int i, int side, double pts[4][2], const DujiRect& face) const;
  /// The strip and its depth from the face edge to the base edge.
  int GetShearStrip(int i, int side, double pts[4][2], const DujiRect& face, double& depth) const;
  /// The strip beyond the face moved outward by h0.
  int GetSecStripAtD(const CBaseModel& model, int i, int side, double pts[4][2], const DujiRect& face) const;
  /// Base outside the 45° punching cone on one side: 3 to 6 points into pts (10 zero-filled), the face edge
  /// at and the cone edge ab clipped to the base; 0 when the base lies inside the cone on that side.
  int GetPunchPoly(const CBaseModel& model, int i, int side, double pts[10][2], int& count, const DujiRect& face, double& at,
                   double& ab) const;
  /// 1 when the 45° punching line of side s leaves through the side face of a lower step.
  int IsPunchLineCrossStep(const CBaseModel& model, int i, int side, const DujiRect& face) const;
  /// Section the effective depth beyond the upper face on side 0/1 (x) or 2/3 (y): area, equivalent width
  /// and depth with the bar strip removed; all −1 when the line falls outside a lower step.
  void CalcuSecMxParaAtD(const CBaseModel& model, int i, const DujiRect& face, int side, double& A, double& bEq, double& d) const;
  void CalcuSecMyParaAtD(const CBaseModel& model, int i, const DujiRect& face, int side, double& A, double& bEq, double& d) const;
  /// Upper face of section i: step i's rectangle, or the given face for the top section.
  DujiRect SectionFace(int i, const DujiRect& top) const;
  /// Bar level above the base: cover + 10 mm.
  static double BarLevel(const CBaseModel& model);
  /// h0 of section i: the steps below its cut less the bar level.
  double SectionH0(const CBaseModel& model, int i) const;
  /// Pyramid kind with at least two steps: the second step is a frustum.
  int Step2IsConical() const { return m_nSteps >= 2 && IsPyramidKind(m_nKind) ? 1 : 0; }
  /// Step count limited to 0..5.
  int StepCount() const { return m_nSteps < 0 ? 0 : (m_nSteps > kDujiMaxSteps ? kDujiMaxSteps : m_nSteps); }

  int m_nID = -1;
  int m_nKind = 0;
  int m_nSteps = 0;
  int m_nAk = 0;
  int m_nEcx = 0;
  int m_nEcy = 0;
  double m_dS[kDujiMaxSteps] = {};   ///< along the footing's x axis; [0] the base step
  double m_dB[kDujiMaxSteps] = {};   ///< along y
  double m_dH[kDujiMaxSteps] = {};
  int m_nBeamB1 = 0;
  int m_nBeamB2 = 0;
  int m_nBeamH1 = 0;
  int m_nBeamH2 = 0;
  int m_nDis1 = 0;
  int m_nDis2 = 0;
  int m_nBeamBearing = 0;  ///< 0 beams along x, 1 along y

  /// Whether a section has no effective depth while its message is still to be printed.
  bool NamesShallowSection(const CBaseModel& model) const;

 private:
  // Gross area of section i with the given widths, its h0, and whether it is valid.
  bool SectionArea(const CBaseModel& model, int i, const double* width, double& A, double& h0) const;
  mutable bool m_bNamedShallow = false;  ///< the shallow-section message was printed
};
