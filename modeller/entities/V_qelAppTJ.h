#pragma once
// Strip footing (member kind 4096) along a grid line; one that runs over several grid lines holds
// the further ones in insertion order. Its body is the definition's cross-section swept along the
// grid line (or revolved about the centre of an arc grid line); its parts lie on the layers of
// the strip sub-kinds 4099 (body), 4097 (brick steps) and 4098 (rubble).
// Methods defined in higher layers (scripts/layer-check --halves):
//   V_qelAppTJ: dlg/EntityRefresh.cpp
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

#include <vector>

class V_ClsData_Def_TJ;

/// One closed polygon of a strip section (x across the footing from its centre, y up from its
/// bottom, mm) and the member kind of the layer it is drawn on.
struct TJSectionPiece {
  int layerKind = 4099;
  std::vector<w3nPoint3d> points;
};

/// What the section routine found: the pieces in drawing order, the bottom elevation (mm) when
/// it could be set and the section's top above its bottom when the section was built.
struct TJSection {
  std::vector<TJSectionPiece> pieces;
  bool hasBottom = false, hasTop = false;
  double bottom = 0.0, height = 0.0;
};

class V_qelAppTJ : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppTJ"; }
  const wchar_t* GetTypeName() const override { return L"条基布置"; }
  /// The base part, the placement record, then the further grid lines (count, ids).
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 4096; }

  /// The section swept along the grid line, then the label when strip labels are shown.
  void ReDraw() override;
  /// The strip-footing definition of the record (cached); null when it does not resolve.
  V_ClsData_Def_Base* GetDef() const override;
  /// Top minus bottom (mm) of the section; the cached values when no section is built.
  double GetDefHeight() const override;
  /// Runs the section routine without drawing: top and bottom elevations (mm), also cached.
  virtual void GetTopAndBottom(double& top, double& bottom);
  /// Puts the wall of each of its grid lines and the columns of their nodes on its top.
  void UpdateLinkedWalls() override;
  /// Changes the section in the strip-footing definition dialog (button 10200).
  /// Defined beside the dialogs, in dlg/EntityRefresh.cpp.
  void Refresh() override;
  /// Inside the rectangle of width b on the straight node-to-node line.
  int IsPointInside(const zorPoint2D& point, double tolerance) const override;
  /// The definition's title "b×h".
  void GetLabelText(CString& text) const override;
  /// Midpoint of the node line moved by the off-axis distance less b/2, at the bottom elevation.
  void GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const override;
  /// Concrete volume (m³): the section's body (layer 4099) times the centre-line length.
  double GetDefArea() const override;
  /// Takes itself out of the linked-member lists of its further grid lines and its grid line.
  void Erase() override;
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;
  /// "条基 类型:… 编号:…" with width, height and bottom elevation.
  void ShowTip(CString& text) const override;

  /// The section routine about the origin (callers pass (0, 0, 0)): limits the definition's ec to
  /// ±b/2, sets the bottom elevation, builds the pieces and, with draw set, appends them; the
  /// top elevation when the section was built. False when nothing was built.
  bool BuildSection(const w3nPoint3d& origin, V_ClsData_Def_TJ* def, int draw);
  /// The wall on one grid line takes its height from the top; the columns on its nodes their base.
  void RefitOnGridLine(const w3nUniqueID& gridId);
  /// The four plan corners of the hit test: start node ±b/2 square to the node line, end node.
  void GetFootprint(zorPoint2D corners[4]) const;
  /// The section pieces and elevations without drawing or storing anything but ec's limit.
  TJSection ComputeSection(const w3nPoint3d& origin, V_ClsData_Def_TJ* def) const;
  static V_qelAppTJ* AsAppTJ(w3nDbBlock* block) { return dynamic_cast<V_qelAppTJ*>(block); }

  V_ClsData_App_TJ rec;
  std::vector<w3nUniqueID> furtherGrids;
};
