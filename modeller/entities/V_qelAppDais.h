#pragma once
// Pile-cap entity (member kind 32): a cap on a node with its definition's steps and piles. A point
// of the definition (mm, relative to the node in the cap's axes) is placed by adding the node,
// turning about it by ang and then adding ex, ey along the plan axes.
// Methods defined in higher layers (scripts/layer-check --halves):
//   V_qelAppDais: dlg/EntityRefresh.cpp
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_Dais.h"
#include "entities/v_AppEntityBase.h"

#include <string>
#include <vector>

class w3nDragFilterView;

class V_qelAppDais : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppDais"; }
  const wchar_t* GetTypeName() const override { return L"承台布置"; }
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  /// The steps as solids from the bottom up, the piles below, and the label.
  void ReDraw() override;
  /// Before the first ReDraw only: the plan footprint.
  void Draw(w3nDrawContext& dc) const override;
  int GetMemberKind() const override { return 32; }
  /// The definition of the record's id (resolved again each time); null when it names none.
  V_ClsData_Def_Dais* GetDef() const override;

  /// Bottom by the elevation mode from the column bottom at the node, top = bottom + the steps.
  void CalcuZRange() override;
  /// In the plan box widened by the tolerance and inside the outline as last built.
  int IsPointInside(const zorPoint2D& p, double tolerance) const override;
  double GetDefHeight() const override;
  /// The node's column-bottom elevation (mm).
  double GetBaseElevation() const override;
  /// Concrete of the cap body (m³), the definition's volume.
  double GetDefArea() const override;
  /// Takes the cap out of its node's linked members.
  void Erase() override;

  /// Rebuilds the absolute outline of the bottom step and its plan box (derived data, never
  /// stored); z only fills the points.
  void UpdateOutline(double z) const;
  const std::vector<zorPoint2D>& GetOutline() const { return m_outline; }
  /// Plan box of the outline: (least x, largest y) and (largest x, least y).
  void GetPlanBox(zorPoint3D& corner1, zorPoint3D& corner2) const {
    corner1 = m_box1;
    corner2 = m_box2;
  }
  /// Absolute plan outline of a step (0 the bottom); null points: the count only (24 for a
  /// circle). The upper steps' shift ecx, ecy is not applied. 1.
  int GetStepOutline(std::vector<zorPoint3D>* points, int& count, int step) const;
  /// Node plus ex, ey; z the node's column-bottom elevation (mm).
  void GetCentre(double& x, double& y, double& z) const;
  /// A copy of every pile of the definition at its absolute position, z the cap bottom, length
  /// the cap's pile length, appended in the definition's order.
  void GetPileRecords(std::vector<V_ClsData_App_Pile>& list) const;
  int GetPileCount() const;
  /// First pile definition's section (m²) × pile length × pile count; 0 without piles.
  double GetPileVolume() const;
  /// Angle and offsets relative to the column on the node; without one the cap's own.
  void GetColumnOffsets(double& dAng, double& dx, double& dy) const;
  int GetFirstStepHeight() const;
  /// Re-points the cap to a definition equal to its own but with the bottom step h high (an
  /// equal one of the group, else a new one appended to it).
  void SetFirstStepHeight(int h);
  /// The section button: the cap definition dialog on a copy; when confirmed the cap takes an equal
  /// definition of the group, else the copy appended to it (the old one stays).
  /// Defined beside the dialogs, in dlg/EntityRefresh.cpp.
  void Refresh() override;
  /// After a move or reshape: the outline at z 0, the range again, the walls and columns re-seated.
  void ApplyEdit();
  /// The range, then the node's first column and its walls end on the cap top.
  void SeatColumnsOnTop();

  /// The definition's title.
  void GetLabelText(CString& text) const override;
  /// Midpoint of the outline edge that reaches the lowest point from its lower neighbour,
  /// moved 10 mm in x, at the bottom; the angle of that edge towards the lowest point.
  void GetLabelPosition(w3nPoint3d& point, double& angle, int bRecalc) const override;
  /// "承台 类型:%ld 编号:%ld \n桩数:%ld 桩径:%ld \n" then by plan shape.
  void ShowTip(CString& text) const override;
  /// The cap's number at the lowest of its first four outline corners, turned along the edge that
  /// ends there: red for a marked cap, brown otherwise, 0.6 × the drawing height.
  void DrawNumber(w3nDragFilterView& view) const;
  /// "布置信息": the elevation (modes 0 and 1), offsets, angle, pile length; "计算信息" by the
  /// project's bearing basis; "定义信息": the bottom step and "更改截面".
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;
  /// Property values by panel id (10003 degrees, 10004, 10005, 10007, 18001, soil 18200-18206
  /// with a value above 99998 shown as the project's, 18207 the bottom step); 0 for other ids.
  double GetPropertyValue(long id) const;
  /// Stores a panel value; 1, or 0 for an id the cap does not take.
  int ChangePropertyValue(long id, double value);

  /// The block as a cap; null when it is none.
  static V_qelAppDais* AsAppDais(w3nDbBlock* block) { return dynamic_cast<V_qelAppDais*>(block); }

  V_ClsData_App_Dais rec;
  std::int32_t nDefNo = 0;  // definition number of the table, not serialised

 private:
  /// An equal cap definition of the group, else the copy added to the drawing and appended to it.
  static w3nUniqueID EqualOrNewDefinition(const V_ClsData_Def_Dais& edited);
  /// Absolute plan position of a definition point.
  zorPoint2D Place(double px, double py) const;
  zorPoint2D NodePoint() const;
  /// Bottom elevation (mm) by the elevation mode.
  double BottomElevation() const;
  /// Points of a step (its list or its 24-point circle) placed, in order.
  std::vector<zorPoint2D> StepPoints(int step) const;

  mutable zorPoint3D m_box1, m_box2;
  mutable std::vector<zorPoint2D> m_outline;
  mutable int m_outlineCount = 0;
};
