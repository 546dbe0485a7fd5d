#pragma once
// Foundation beam (member kind 128) along a grid line between its two nodes, straight or about the
// arc's centre node, with up to two haunches at its ends. Plan sizes in mm, dBotElevat in m.
// Methods defined in higher layers (scripts/layer-check --halves):
//   V_qelAppFBeam: dlg/EntityRefresh.cpp
#include "classlib/CString.h"
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"
#include "w3n/w3nDbObjects.h"

#include <array>
#include <vector>

class V_ClsData_Def_FBeam;
class V_qelAppNet;

/// One haunch of a foundation beam: the id index of its end node, its kind (0 vertical: rises
/// above the top, 1 horizontal: widens the beam in plan) and length, start and end size of side 1
/// (left of start → end), then of side 2 (mm).
struct BeamHaunch {
  long node = 0;
  int dir = 0;
  std::array<int, 6> sizes{};
};

class V_qelAppFBeam : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppFBeam"; }
  const wchar_t* GetTypeName() const override { return L"地梁布置"; }
  /// The base part, the record, then the haunches (read from data version 10020 on).
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 128; }
  /// The section swept between the ends moved by AdjustEnds (an arc beam: revolved about the
  /// centre at radius + ec), the haunches of a straight rectangular beam, then the label when
  /// foundation-beam labels are on. The record's top follows.
  void ReDraw() override;
  static V_qelAppFBeam* AsAppFBeam(w3nDbBlock* block) { return dynamic_cast<V_qelAppFBeam*>(block); }

  V_ClsData_Def_Base* GetDef() const override;
  const V_ClsData_Def_FBeam* GetDefFBeam() const;
  std::int32_t GetAxisOffset() const { return rec.ec; }
  V_qelAppNet* GetGridLine() const;
  const w3nUniqueID& GetGridLineId() const { return rec.idGrid; }
  /// Takes the grid line and its end nodes.
  void SetGridLine(const V_qelAppNet& grid);

  /// Bottom by the elevation mode from the higher end node (column base) and the section height.
  void CalcuZRange() override;
  /// z (mm) of the start node, lowered to the column base.
  double GetBaseElevation() const override;
  /// The section area times the axis length (m³): an arc at radius + ec, a straight beam between
  /// its ends as moved by AdjustEnds. The overlaps with other beams at its nodes are not subtracted.
  double GetDefArea() const override;
  /// Inside the plan outline (within the tolerance of its box).
  int IsPointInside(const zorPoint2D& point, double tolerance) const override;
  /// Leaves its grid line.
  void Erase() override;

  /// Both ends moved sideways by ec (left of p1 → p2; a vertical line by -ec in x), then p1 by
  /// fl_njl beyond the start and p2 by fl_njr beyond the end.
  void AdjustEnds(zorPoint2D& p1, zorPoint2D& p2) const;
  /// From the start node to the end node as the nodes store them, moved by AdjustEnds; false
  /// without both nodes.
  bool GetAxisEnds(zorLine2D& axis) const;
  /// The plan axis lengthened by the start and end extensions (GetAxisEnds).
  bool GetExtendedAxis(zorLine2D& axis) const { return GetAxisEnds(axis); }
  /// Section in section axes (x across, y up from the bottom): a rectangle, or an inverted T of
  /// eight points with its web kept within the flange.
  static std::vector<zorPoint2D> GetSectionOutline(const V_ClsData_Def_FBeam& def);
  /// The pick outline on the grid line (half width the larger of b and bb) and its plan box; an
  /// arc's inner and outer arcs. Count 0 when an arc yields no points.
  void RecalcPlanOutline();
  const std::vector<zorPoint2D>& GetPlanOutline() const { return m_outline; }
  int GetOutlineCount() const { return m_outlineCount; }

  /// The grid line's first wall and fill wall get the height from the start node down to the
  /// beam top (plus their bottom offset).
  void UpdateLinkedWalls() override;
  /// Placement rows (the elevation row only for modes 0 and 1), ec, soil rows and the section button.
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  /// An integer for 10005, doubles for 10007 and the soil ids (the global value above 99998).
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  /// Stores the typed value; 10007 then re-seats the walls and piles on the beam. 0 for other ids.
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;

  /// The section edited in the foundation-beam definition dialog; on OK an equal definition is
  /// reused, else the edited one joins the beam definitions; a grid line carrying a raft haunch is
  /// then drawn again. Cancel changes nothing.
  /// Defined beside the dialogs, in dlg/EntityRefresh.cpp.
  void Refresh() override;

  /// The definition's label text.
  void GetLabelText(CString& text) const override;
  /// Beside the line at ec - e (e half the larger width), midway; along the line.
  void GetLabelPosition(w3nPoint3d& point, double& angle, int recalculate) const override;
  /// "地基梁 类型:… 编号:… \n梁宽:… 梁高:… \n偏轴距:… 底标高…:… ".
  void ShowTip(CString& text) const override;

  /// Id index of the grid line's end node nearer the point (the end node on a tie).
  long NearestEndNode(const zorPoint2D& point) const;
  /// A haunch at the end nearer the point; rectangular sections only.
  void SetHaunchAtPoint(const zorPoint2D& point, const std::array<int, 8>& values);
  /// Replaces the haunch of the same node; else overwrites the first when more than two are held,
  /// else appends.
  void SetHaunch(const std::array<int, 8>& values);
  void RemoveHaunchAtPoint(const zorPoint2D& point);
  void ClearHaunches() { haunches.clear(); }
  /// Per haunch "%ld,%d," and the six sizes "%d,"; empty without haunches.
  CString GetHaunchText() const;
  /// The first eight numbers form one haunch, the next eight (when more follow) a second; a short
  /// group is completed with zeros; "" none.
  void SetHaunchesFromText(const CString& text);

  V_ClsData_App_FBeam rec;
  std::vector<BeamHaunch> haunches;

 private:
  /// One haunch at its end of the body drawn between p1 and p2 (at the bottom).
  void DrawHaunch(const BeamHaunch& haunch, const w3nPoint3d& p1, const w3nPoint3d& p2, double halfWidth);
  w3nPoint3d m_box1, m_box2;
  std::vector<zorPoint2D> m_outline;
  int m_outlineCount = 0;
};
