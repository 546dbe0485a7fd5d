#pragma once
// Column record `CColumn` where the superstructure meets the foundation.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CColumn: drawing/model/CColumnDraw.cpp
//   CColumn: stages/ColumnMembers.cpp
#include "geometry/gePoint2d.h"
#include "model/CBaseEle.h"
#include "model/ModelArrays.h"

class CZivNode;
class CColumnDef;
class CColumnPierDef;
class CRaft;
class CBrace;
class CBaseModel;
class CZiziRedave;
class gePolyCurve;
class gePolygon2d;

/// Column of the superstructure where it meets the foundation (mm, rad).
class CColumn : public CBaseEle {
 public:
  CColumn() = default;
  CColumn(const CColumn&) = default;
  CColumn& operator=(const CColumn&) = default;
  ~CColumn() override;
  CColumn* clone() const override;

  // Access through the model; an index outside its list raises the invalid-argument exception.
  CZivNode* GetZivNodePtr(const CBaseModel& model) const;
  CColumnDef* GetColumnDef(const CBaseModel& model) const;
  /// Null when the column has no pier.
  CColumnPierDef* GetPierDefPtr(const CBaseModel& model) const;
  CRaft* GetSubRaftPtr(const CBaseModel& model) const;
  /// Raft thickness + sub-region thickness + pier height under the column, mm.
  double GetFoundationThick(const CBaseModel& model) const;
  bool IsFromBrace() const { return m_nBrace >= 0; }

  /// Plan offset, reference point, section centre and outline from the node, eccentricity and section.
  void CalcuColumnCenterPos(const CBaseModel& model);
  /// Makes this column the foot of a brace.
  void ConvertFromBrace(const CBaseModel& model, const CBrace& brace);

  /// Design outline grown by margin (mm): pier, circle or rectangle as a rectangle about the section
  /// centre, any other section as its convex outline about the reference point; turned by the angle.
  void GetRange(const CBaseModel& model, gePolyCurve& outline, double margin, int usePier) const;
  /// Punching outline: as GetRange with a circle as its equivalent square (0.8·D; 0.89·D under ACI 318).
  void GetPunchOutline(const CBaseModel& model, gePolyCurve& outline, double margin, int usePier) const;
  void GetPunchOutlineUS(const CBaseModel& model, gePolyCurve& outline, double margin, int usePier) const;
  /// Angle of a punching outline: a round column takes the angle of the cap or footing at its node.
  double GetPunchAngle(const CBaseModel& model) const;
  /// Circle of radius |B|/2 + margin as 36 points about the section centre.
  void GetCircleOutline(const CBaseModel& model, gePolyCurve& outline, double margin) const;
  /// Appends the pier's base outline (the column must have a pier); returns 1.
  int GetPierPunchTopPoly(const CBaseModel& model, gePolygon2d& polygon) const;
  int GetPierPoly(const CBaseModel& model, gePolygon2d& first, gePolygon2d& second) const;
  /// Readable text angle and the point section centre + R(angle)·(B/2·fx, H/2·fy).
  void GetTextPara(const CBaseModel& model, double fx, double fy, double& angle, gePoint2d& point) const;
  /// Text beside the column: readable angle across it and the point on the side where it reads.
  void GetSideTextPara(const CBaseModel& model, double f, double& angle, gePoint2d& point) const;
  /// Walls of the column's node lying inside the outline xs, ys (1-based, n points) into walls;
  /// 0 when a wall continues beyond it or the column has no node.
  int GetWallsInPier(const CBaseModel& model, const double* xs, const double* ys, int n, CIntArray& walls) const;

  // Drawing on the result drawer (layers "柱", "计算结果2", "范围轮廓").
  void DrawColumnPier(CZiziRedave* drawer) const;
  /// The column outline on the column layer, tagged "qz_Column" with its index.
  void Draw(CZiziRedave* drawer) const;
  void DrawID(CZiziRedave* drawer) const;
  void DrawModelInfo(CZiziRedave* drawer) const;
  void DrawRange(CZiziRedave* drawer) const;

  int m_nZivNode = -1;
  int m_nPier = -1;
  int m_nPierPunch = 0;         ///< 1, 3 upper pier; 2, 4 lower pier
  int m_nDef = -1;
  int m_nColumnSlab = -1;
  double m_dOffX = 0.0;         ///< eccentricity in plan axes
  double m_dOffY = 0.0;
  double m_dEx = 0.0;           ///< along the local x axis
  double m_dEy = 0.0;
  double m_dShapeX = 0.0;       ///< special section: centroid offset and axis angle
  double m_dShapeY = 0.0;
  double m_dShapeAng = 0.0;
  double m_dAng = 0.0;          ///< rotation, rad
  gePoint2d m_ptCenter;         ///< centre of the section's bounding box
  int m_nRaft = -1;
  int m_nSubRaft = -1;
  double hgh = 0.0;
  int m_nBrace = -1;            ///< source brace, -1 read from the table
  double ez = 0.0;
  int m_bDeductPier = 0;        ///< 1: the pier height is taken off the depth of plates and strips under it

 private:
  void BuildOutline(const CBaseModel& model, gePolyCurve& outline, double margin, int usePier, double circleFactor,
                    double angle) const;
};

/// Column definitions of the model before the brace definitions were appended (set by the reader).
extern int g_nColumnDefCountBeforeBraces;
