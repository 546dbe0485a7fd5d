#pragma once
// Free pile entity (member kind 16): a pile placed on its own, under a raft, under a foundation
// beam or in a group (the piles of a cap are drawn by the cap). Top elevation z in mm.
// Methods defined in higher layers (scripts/layer-check --halves):
//   V_qelAppPile: dlg/EntityRefresh.cpp
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_Pile.h"
#include "entities/v_AppEntityBase.h"

#include <string>
#include <vector>

class w3nDragFilterView;

class V_qelAppPile : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppPile"; }
  const wchar_t* GetTypeName() const override { return L"桩布置"; }
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  /// The solid of the pile's kind from its top down over its length, and its label.
  void ReDraw() override;
  /// Before the first ReDraw only: the plan footprint.
  void Draw(w3nDrawContext& dc) const override;
  int GetMemberKind() const override { return 16; }
  V_ClsData_Def_Pile* GetDef() const override;
  /// The section button: the pile definition dialog on a copy; when confirmed the pile takes an
  /// equal pile definition, else the copy appended to the pile definitions (the old one stays).
  /// Defined beside the dialogs, in dlg/EntityRefresh.cpp.
  void Refresh() override;
  /// Top z, bottom z - 1000 × length.
  void CalcuZRange() override;
  /// Definition's section (m²) × length (m); 0 without a definition.
  double GetDefArea() const override;

  /// Bottom elevation (mm) of the raft region or foundation beam holding the pile's plan point
  /// (0.001): downward thickened zones first, then the other regions, then the
  /// foundation beams. False, the output untouched, when none holds it.
  bool FindRaftBottom(double& elevation) const;
  /// When the member holds the pile's plan point, z becomes the member's bottom; true then.
  bool FollowMemberBottom(const v_AppEntityBase* member);
  bool SeatOnMember(v_AppEntityBase* member) override { return FollowMemberBottom(member); }
  /// The plan position inside the polygon (the boundary as the polygon test decides).
  bool IsInPolygon(const zorPoint2D* points, int count) const;
  void GetPosition(double& x, double& y, double& z) const {
    x = rec.x;
    y = rec.y;
    z = rec.z;
  }
  /// Pile length (m).
  double GetLength() const { return rec.dLength; }

  /// The definition's title, its size B.
  void GetLabelText(CString& text) const override;
  /// (x, y - B / 2) at the top, angle 0.
  void GetLabelPosition(w3nPoint3d& point, double& angle, int bRecalc) const override;
  /// By the magnitude of the definition's kind: piles, double-circle piles, anchors; other
  /// kinds an empty tip.
  void ShowTip(CString& text) const override;
  /// "布置信息": X, Y, top (m), length, the angle of square piles; "定义信息", "更改截面".
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;
  /// Panel ids 10003 (degrees), 10004 x, 10005 y, 10006 top (m), 18001 length; others 0.
  double GetPropertyValue(long id) const;
  /// Stores 10003 (from degrees), 10004, 10005, 10006 (× 1000), 18001: 1; other ids 0.
  int ChangePropertyValue(long id, double value);
  /// The angle row is listed for square piles (kind exactly 1) only.
  bool HasAngleRow() const;

  static V_qelAppPile* AsAppPile(w3nDbBlock* block) { return dynamic_cast<V_qelAppPile*>(block); }
  /// The plan outline of a pile record into a temporary view: a square pile's turned square (side
  /// B), any other kind's circle of half its size across; nothing without a definition.
  static void DrawPileOutline(w3nDragFilterView& view, const V_ClsData_App_Pile& pile);
  /// Appends the solid of a pile of the definition from its top down over length (mm): kind 1
  /// the square of side B turned by squareAngle, 2-4 a cylinder, 5 and 6 a tube, 7 the double
  /// circle turned by ownAngle, 8 a silver-grey cylinder when drawAnchor is set; nothing else.
  static void AppendPileSolid(w3nDbBlockMesh& mesh, const V_ClsData_Def_Pile& def, const w3nPoint3d& top,
                              double length, double squareAngle, double ownAngle, bool drawAnchor,
                              const w3nUniqueID& layer);

  V_ClsData_App_Pile rec;
};
