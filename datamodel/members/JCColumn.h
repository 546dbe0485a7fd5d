#pragma once
// Column standing on the foundation at a grid node.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JCColumn: walk/JCColumnRange.cpp
#include "geometry/JCBaseEle.h"
#include "results/JCColumnPierResult.h"

class gePolyCurve;
class JCBrace;
class JCColumnDef;
class JCColumnPierDef;
class JCColumnSlab;
class JCZivNode;
class JCZiziRedave;

/// Column: the base element's centre is the insertion point, its outline the section corners.
/// Plan mm, angles radians.
class JCColumn : public JCBaseEle {
 public:
  JCColumn() = default;
  JCColumn(const JCColumn&) = default;
  JCColumn& operator=(const JCColumn&) = default;
  ~JCColumn() override;
  void* clone() const override { return new JCColumn(*this); }

  int GetZivNode() const { return m_nZivNode; }
  void SetZivNode(int n) { m_nZivNode = n; }
  int GetDefID() const { return m_nDefID; }
  void SetDefID(int d) { m_nDefID = d; }
  double Get_ex() const { return m_dEx; }
  void Set_ex(double v) { m_dEx = v; }
  double Get_ey() const { return m_dEy; }
  void Set_ey(double v) { m_dEy = v; }
  double Get_ez() const { return m_dEz; }
  void Set_ez(double v) { m_dEz = v; }
  double GetAngle() const { return m_dAngle; }
  void SetAngle(double a) { m_dAngle = a; }
  int GetKJZKind() const { return m_nKJZKind; }
  void SetKJZKind(int k) { m_nKJZKind = k; }
  int GetPierDefID() const { return m_nPierDefID; }
  void SetPierDefID(int d) { m_nPierDefID = d; }
  double GetZD_ec() const { return m_dZD_ec; }
  void SetZD_ec(double v) { m_dZD_ec = v; }
  double GetZD_nc() const { return m_dZD_nc; }
  void SetZD_nc(double v) { m_dZD_nc = v; }
  double GetHgh() const { return m_dHgh; }
  void SetHgh(double v) { m_dHgh = v; }
  double GetBaseZ() const { return m_dBaseZ; }
  void SetBaseZ(double v) { m_dBaseZ = v; }
  int GetID_up() const { return m_nIDUp; }
  void SetID_up(int v) { m_nIDUp = v; }
  int IsCircleColumn() const { return m_bCircle; }
  int IsFromBrace() const { return m_nFromBrace >= 0 ? 1 : 0; }

  /// Lists of the base model; an index outside raises the class library's invalid-argument
  /// exception, except the null answers below.
  JCZivNode* GetZivNodePtr() const;
  JCColumnDef* GetDefPtr() const;
  /// Null for a negative pier index.
  JCColumnPierDef* GetPierDefPtr() const;
  /// Null for an index outside the column-slab list.
  JCColumnSlab* GetColumnSlabPtr() const;

  /// Turns the entered eccentricities into plan axes, places the insertion point and the shape
  /// centre, and appends the four section corners to the outline (once per column).
  void CalcuColumnCenterPos();
  /// Footprint: the pier-enlarged or circular rectangle with the margin at the shape centre, else
  /// the convex section outline at the insertion point; turned by the angle.
  void GetRange(gePolyCurve& curve, double margin, int onMeshNode, int withPier);
  /// The pier outline into both polygons; 0 without a pier.
  int GetPierPoly(gePolygon2d& p1, gePolygon2d& p2);
  /// Top outline of the pier for punching; a lower pier's grows by the column slab's thickness.
  int GetPierPunchTopPoly(gePolygon2d& poly);
  /// Label angle (readable range) and position: shape centre + (RectB/2 · fx, RectH/2 · fy) turned.
  void GetTextPara(double fx, double fy, double& angle, gePoint2d& pos);
  /// Takes the place of a brace foot at a node without a column; its definition is the brace's
  /// converted one, after the column definitions.
  void ConvertFromBrace(JCBrace& brace);
  /// Local axes, labels and pier by the option block's column switches, then the model information
  /// (display mode 101) or the slab-band range (1006).
  void Draw(JCZiziRedave* dc);
  void DrawColumn(JCZiziRedave* dc);
  void DrawID(JCZiziRedave* dc);
  /// The pier's rectangles tagged "qz_ColumnPier" (a lower pier's slope raised to 15° first).
  void DrawColumnPier(JCZiziRedave* dc);
  /// "ZD-n" of a column with a pier.
  void DrawColumnPierID(JCZiziRedave* dc);
  /// The items of the last label mask as one multiline text above the column.
  void DrawModelInfo(JCZiziRedave* dc);
  /// The footprint with half the slab band around it, for a column with a column slab.
  void DrawRange(JCZiziRedave* dc);
  /// The convex footprint in the override colour 12.
  void DrawColumnConVexBound(JCZiziRedave* dc);

  int m_nZivNode = -1;
  int m_nDefID = -1;
  double m_dEx = 0.0;
  double m_dEy = 0.0;
  double m_dEz = 0.0;
  double m_dAngle = 0.0;
  int m_nKJZKind = 0;
  int m_nPierDefID = -1;
  double m_dZD_ec = 0.0;
  double m_dZD_nc = 0.0;
  double m_dHgh = 0.0;
  double m_dBaseZ = 0.0;
  int m_nIDUp = -1;
  int m_nReserved = 0;
  int m_nColumnSlab = -1;
  double m_dExInput = 0.0;  ///< "沿轴偏心"
  double m_dEyInput = 0.0;  ///< "偏轴偏心"
  double m_dShapeDx = 0.0;
  double m_dShapeDy = 0.0;
  double m_dShapeValue3 = 0.0;
  gePoint2d m_ptShapeCenter;
  int m_nReserved2 = -1;
  int m_nReserved3 = -1;
  int m_nFromBrace = -1;
  JCColumnPierResult m_PierResult;  ///< copies hold their own block

  static int m_nColumn;  ///< real columns, before the brace-made ones
  static int m_nBrace;

 private:
  /// Corners (x+, y+), (x−, y+), (x−, y−), (x+, y−) of a b × h rectangle turned by the angle and
  /// moved to c.
  void PlaceRect(gePolygon2d& poly, double b, double h, const gePoint2d& c) const;
};
