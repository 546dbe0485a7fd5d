#pragma once
// Entities of the footings, beams, strips, walls, columns and braces as blocks of the drawing:
// each carries its placement record; combined footings and strips also their further nodes and
// grid lines. Plan offsets in mm, angles in radians.
#include "data/MemberEntities.h"
#include "data/V_ClsData_App.h"
#include "w3n/w3nDbBlock.h"

#include <array>
#include <vector>

/// Isolated footing; a combined footing also stands on further nodes.
class V_qelAppDJ : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppDJ"; }
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 8; }
  /// The footing's offsets and angle relative to the column on its node (the column's own offset
  /// and rotation taken out); its own values when the column stands centred and unrotated.
  void GetOffsetToColumn(const V_ClsData_App_Column& column, double& ang, double& ex, double& ey) const;
  /// The inverse on reading: column-relative values back to node-relative ones.
  void CombineOffset(const V_ClsData_App_Column& column);
  V_ClsData_App_DJ rec;
  std::vector<w3nUniqueID> furtherNodes;
};

/// Column on a node, with the pier placed on it (rec.idPierDef).
class V_qelAppColumn : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppColumn"; }
  void Serialize(w3nSerializeFilter* filter) override { rec.Serialize(filter); }
  int GetMemberKind() const override { return 4; }
  V_ClsData_App_Column rec;
};

class V_qelAppBrace : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppBrace"; }
  void Serialize(w3nSerializeFilter* filter) override { rec.Serialize(filter); }
  int GetMemberKind() const override { return 0x40000; }
  V_ClsData_App_Brace rec;
};

/// One haunch of a foundation beam: node, direction (0 vertical) and six sizes (cm).
struct BeamHaunch {
  long node = 0;
  int dir = 0;
  std::array<int, 6> sizes{};
};

class V_qelAppFBeam : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppFBeam"; }
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 128; }
  /// Per haunch "%ld,%d," and the six sizes "%d,"; empty without haunches.
  CString GetHaunchText() const;
  /// One haunch of eight values when the text has at most eight, else two; "" none.
  void SetHaunchText(const CString& text);
  V_ClsData_App_FBeam rec;
  std::vector<BeamHaunch> haunches;
};

class V_qelAppLL : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppLL"; }
  void Serialize(w3nSerializeFilter* filter) override { rec.Serialize(filter); }
  int GetMemberKind() const override { return 1024; }
  V_ClsData_App_Entity_LL rec;
};

/// Strip footing along a grid line; one running over several lines holds the further ones.
class V_qelAppTJ : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppTJ"; }
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return 4096; }
  V_ClsData_App_TJ rec;
  std::vector<w3nUniqueID> furtherGrids;
};

/// Wall (kind 256) or fill wall (512) of the superstructure on a grid line.
class V_qelAppWall : public w3nDbBlock {
 public:
  explicit V_qelAppWall(int kind = 256) : m_kind(kind) {}
  const wchar_t* GetClassNameW() const override { return L"V_qelAppWall"; }
  void Serialize(w3nSerializeFilter* filter) override;
  int GetMemberKind() const override { return m_kind; }
  V_ClsData_App_Entity_Wall rec;

 private:
  int m_kind;
};

/// The first entity of the kind among the members linked to a node or grid line; null when none.
w3nDbBlock* FindLinkedMember(const LinkedMembers& links, int kind);
/// The grid line linked to the node whose ends are the node and the other node (either way).
V_qelAppNet* FindGridTo(const V_qelAppNode& node, const w3nUniqueID& self, const w3nUniqueID& other);
/// Moves (x, y) by along in the direction ang and by across at ang + π/2.
void OffsetPointPolar(double along, double across, double ang, double& x, double& y);
/// Signed coordinates of the plan vector (x, y) in the axes rotated by ang.
void ProjectToAxis(double x, double y, double ang, double& along, double& across);
/// Base elevation (m) of a member standing on the node: the node's elevation lowered to the
/// bottom of the column and walls there (their ez, mm).
double NodeBaseElevation(const w3nUniqueID& node);
