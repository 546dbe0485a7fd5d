#pragma once
// Column of the base storey standing on a node, drawn as a 1000-mm stub of its section above the
// member under it, with the pier placed on it (rec.idPierDef). Plan values and heights in mm,
// angles in radians.
// Methods defined in higher layers (scripts/layer-check --halves):
//   V_qelAppColumn: dlg/EntityRefresh.cpp
#include "classlib/CString.h"
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"
#include "w3n/w3nDbObjects.h"

#include <array>

class V_ClsData_Def_Column;
class V_ClsData_Def_ZD;

class V_qelAppColumn : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppColumn"; }
  const wchar_t* GetTypeName() const override { return L"柱布置"; }
  /// The base part, then the record.
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 4; }
  static V_qelAppColumn* AsAppColumn(w3nDbBlock* block) { return dynamic_cast<V_qelAppColumn*>(block); }

  /// The section swept from hgh below the column base to 1000 above it, then the pier and its label.
  void ReDraw() override;
  /// The section definition (cached); null when the id names none.
  V_ClsData_Def_Base* GetDef() const override;
  const V_ClsData_Def_Column* GetColumnDef() const;
  /// The pier definition; null without a pier or when the id names none.
  V_ClsData_Def_ZD* GetRefEntity() const;
  /// The pier id back to ERR, without opening the column.
  void ClearPier() { rec.idPierDef = w3nUniqueID::ERR; }
  /// Removes the pier (opened and closed around); the column stays.
  void Erase() override;

  /// Position of the column centre: its node's with the column base, moved by ex, ey along ang.
  void GetColumnPoint(double& x, double& y, double& z) const;
  /// The node's plan position with the column base (without the eccentricity).
  zorPoint2D GetPlanPoint() const;
  bool IsInPolygon(const zorPoint2D* points, int count) const;
  /// The node's elevation with the column base applied (mm).
  double GetBaseElevation() const override;
  /// The eccentricity as plan offsets.
  void GetOffsets(double& x, double& y) const override;
  /// Width and height of the section definition (0 without one).
  void GetSectionSize(double& b, double& h) const;
  /// The plan rectangle of the section about the column point, turned by ang.
  void GetSectionOutline(std::array<w3nPoint3d, 4>& out) const;
  /// count 4; 0 without a pier; 1 with the pier's plan rectangle (none written for null points).
  int GetPierOutline(w3nPoint3d* points, int& count) const;

  /// hgh from the member under the column (a pier: the raft level at the pier); true when set.
  bool SeatOnMember(v_AppEntityBase* member) override;
  /// Pier height command: a new or equal pier definition with the height.
  void SetPierHeight(int value);
  /// The pier-definition edit of the property button; the raft thickness under the node after it.
  /// Defined beside the dialogs, in dlg/EntityRefresh.cpp.
  void Refresh() override;

  /// Concrete of the column stub between the member top and the column base (m³).
  double GetDefArea() const override;
  /// Concrete of the pier (m³): block plus frustum (upper pier), or frustum (lower pier).
  double PierVolume(const V_ClsData_Def_ZD& pier) const;

  void GetLabelText(CString& text) const override;
  void GetLabelPosition(w3nPoint3d& point, double& angle, int flag) const override;
  /// "柱 编号:%d %s", with a pier "\n柱墩 类型:%ld %s 长:%ld 宽:%ld 高:%ld".
  void ShowTip(CString& tip) const override;
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;

  /// Thickness (mm) of the raft region the column was last seated on; 0 until then (not stored).
  int GetRaftThickness() const { return m_raftThick; }
  void SetRaftThickness(int thick) { m_raftThick = thick; }

  V_ClsData_App_Column rec;

 private:
  /// The pier of the copy: an equal pier definition, else a new one in the pier group.
  void AdoptPierDefinition(const V_ClsData_Def_ZD& copy);
  void DrawPier(const V_ClsData_Def_ZD& pier, const w3nPoint3d& at);
  /// Raft thickness of the thickness of the last raft region seated on (not stored).
  int m_raftThick = 0;
};

/// Raft level (mm) at the point for a pier: of the raft regions holding it (openings and pits
/// skipped, thickened zones against the pier's direction skipped) the highest top for an upper
/// pier (kind 0), the lowest bottom for a lower pier; 0 when none holds it.
double RaftLevelAtPier(int pierKind, const zorPoint2D& point);

/// Sweeps a column or brace section, turned by ang, from a to b on the entity's layer: a circle
/// as a cylinder, a ring as a tube, any other outline as a prism; then the encased steel's outer
/// and inner boundary, each as its own solid (cylinders for round steel). False without a shape.
bool SweepSection(v_AppEntityBase& entity, const V_ClsData_Def_Column& def, double ang, const w3nPoint3d& a,
                  const w3nPoint3d& b);
/// The plan rectangle of a section about (x, y), turned by ang: a curved section by its b × h about
/// the point, any other by its outline's bounding box, whose centre is turned with the section.
std::array<w3nPoint3d, 4> SectionRectangle(const V_ClsData_Def_Column* def, double x, double y, double z, double ang);
/// The four corners of a length × width rectangle about the centre, turned by ang, at z.
std::array<w3nPoint3d, 4> TurnedRectangle(double cx, double cy, double z, double length, double width, double ang);
