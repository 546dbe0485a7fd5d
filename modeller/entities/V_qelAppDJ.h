#pragma once
// Isolated footing (member kind 8) on its node; a combined footing also covers further nodes.
// Plan offsets and sizes in mm, angles in radians, dBotElevat in m.
// Methods defined in higher layers (scripts/layer-check --halves):
//   V_qelAppDJ: dlg/EntityRefresh.cpp
#include "classlib/CString.h"
#include "data/V_ClsData_App.h"
#include "entities/EntityServices.h"
#include "entities/v_AppEntityBase.h"
#include "w3n/w3nDbObjects.h"

#include <vector>

class V_ClsData_Def_DJ;


/// 1 + the position of the id in the kind's member group (definitions: its definition group); 1 +
/// the id's own save number when the group does not hold it.
long GroupNumber(int kind, const w3nUniqueID& id, bool definition);

/// The soil rows of a member's panel by the bearing basis g_JcPara.istander: 2 the design value
/// (18206); 1 and 3 cohesion (18200) and friction angle (18201); otherwise the characteristic value
/// (18202) with its width and depth factors (18200, 18201); but for 2 then the embedment depth
/// (18204) and the soil cover (18205).
void AppendSoilRows(std::vector<VexPropertyItemInfo>& rows);
/// The member's own soil value of a soil id (18200 amb, 18201 amd, 18202 and 18206 fk, 18203 padd,
/// 18204 fk_dd, 18205 hsoil_dd), or above 99998 the global one (18205: Elev_InRoom); false for
/// other ids.
bool SoilPropertyValue(long id, double amb, double amd, double fk, double padd, double fk_dd, double hsoil_dd,
                       double& value);
/// Stores a typed soil value into the member's field of the id; false for other ids.
bool ChangeSoilProperty(long id, double value, double& amb, double& amd, double& fk, double& padd, double& fk_dd,
                        double& hsoil_dd);

/// Isolated footing; a combined footing also stands on further nodes (kept in insertion order).
class V_qelAppDJ : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppDJ"; }
  const wchar_t* GetTypeName() const override { return L"独基布置"; }
  /// The base part, the record, then the further nodes.
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 8; }
  /// The steps as solids (a cone's second step sloped), or the base slab with its ground beams on
  /// the foundation-beam layer; then the label when footing labels are on. Nothing without a
  /// definition or steps.
  void ReDraw() override;
  static V_qelAppDJ* AsAppDJ(w3nDbBlock* block) { return dynamic_cast<V_qelAppDJ*>(block); }

  /// The definition block, null when the id names none (kept in the definition cache).
  V_ClsData_Def_Base* GetDef() const override;
  const V_ClsData_Def_DJ* GetDefDJ() const;
  /// Total height (mm): the steps' sum, the ground beam (kind 8) or the higher beam (kind 9); 0
  /// without a definition.
  double GetTotalHeight() const;
  /// Bottom by the elevation mode from the node's z (column base) and the total height; top = bottom + H.
  void CalcuZRange() override;
  /// Plan box of the base, elevations and the columns and walls of its nodes on its top.
  void RefreshBoxAndLevels();
  /// Puts the columns and walls of its node and further nodes on the footing top.
  void UpdateLinkedWalls() override;
  /// z (mm) of its node, lowered to the column base.
  double GetBaseElevation() const override;
  /// The definition's concrete volume (m³); 0 without one.
  double GetDefArea() const override;
  /// Inside the rectangle of step min(n - 1, 1) (within the tolerance of its box).
  int IsPointInside(const zorPoint2D& point, double tolerance) const override;
  /// Leaves the nodes it stands on.
  void Erase() override;

  /// The node moved by ex along ang and ey across it; z the footing bottom.
  void GetCentre(double& x, double& y, double& z) const;
  /// Corners of the base (first step) in plan; false without a definition.
  bool GetBaseRect2D(zorPoint2D corners[4]) const;
  bool GetBaseRect3D(w3nPoint3d corners[4], double z) const;
  /// Corners of a step (s × b about the centre, turned by ang) when out is given; count 4. 1, or 0
  /// without a definition or for a step outside it.
  int GetStepRect2D(zorPoint2D* out, int& count, int step) const;
  void GetBox(w3nPoint3d& corner1, w3nPoint3d& corner2) const {
    corner1 = m_box1;
    corner2 = m_box2;
  }

  /// The definition's "%ld×%ld×%ld" of the first step.
  void GetLabelText(CString& text) const override;
  /// Midpoint of the base's lowest edge at the bottom, along that edge.
  void GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const override;
  /// "独基 类型:… 编号:… \n长:… 宽:… \n总高:… 底标高…:…".
  void ShowTip(CString& text) const override;

  /// Placement rows (the elevation row only for modes 0 and 1), soil rows, first-step height and
  /// the section button.
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  /// Doubles for 10003 (degrees), 10004, 10005, 10007 and the soil ids (the global value while the
  /// footing's own is above 99998); an integer for 18207; 0 for other ids.
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  /// Stores the typed value (10003 from degrees); 10007 then refreshes the box and levels, 18207
  /// re-points the first-step height. 0 for other ids.
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;

  /// The section edited in the footing definition dialog; on OK an equal definition is reused,
  /// else the edited one joins the footing definitions. Cancel changes nothing.
  /// Defined beside the dialogs, in dlg/EntityRefresh.cpp.
  void Refresh() override;

  int GetFirstStepHeight() const;
  /// Re-points the footing to a definition differing only in the first step's height (an equal
  /// one reused, else a new one appended to the footing definitions).
  void SetFirstStepHeight(int height);
  /// Takes the definition: an equal footing definition is reused, else the copy joins the group.
  void SetDefinition(const V_ClsData_Def_DJ& edited);
  /// 0 when the line from the node to the first further node runs along the base's length, else 1.
  int GetBeamBearing() const;

  /// Its number "DJ－%u" into a temporary view at the base's lowest corner, along the edge from
  /// the corner before it, 0.6 × the drawing height high: red when the check flag is set, else
  /// green (0, 255, 153).
  void DrawCheckLabel(w3nDrawContext* view);

  /// The footing's offsets and angle relative to a column (the column's own offset and rotation
  /// taken out); its own values when the column stands centred and unrotated.
  void ToColumnRelative(const V_ClsData_App_Column& column, double& ang, double& ex, double& ey) const;
  /// The same relative to the column on its node; its own values without one.
  void GetColumnRelativeOffsets(double& ang, double& ex, double& ey) const;
  /// The inverse on reading: column-relative values back to node-relative ones.
  void CombineOffset(const V_ClsData_App_Column& column);

  V_ClsData_App_DJ rec;
  std::vector<w3nUniqueID> furtherNodes;

 private:
  w3nPoint3d m_box1, m_box2;
};
