#pragma once
// Entities of the footings, beams, strips, walls, columns and braces as blocks of the drawing:
// each carries its placement record; combined footings and strips also their further nodes and
// grid lines. Plan offsets in mm, angles in radians.
#include "data/MemberEntities.h"
#include "data/V_ClsData_App.h"
#include "w3n/w3nDbBlock.h"

#include <vector>

#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppTJ.h"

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

#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"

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
/// An id list: its count, then the ids; a count beyond the stream ends with the archive exception.
void SerializeIds(w3nSerializeFilter* filter, std::vector<w3nUniqueID>& ids);
/// Moves (x, y) by along in the direction ang and by across at ang + π/2.
void OffsetPointPolar(double along, double across, double ang, double& x, double& y);
/// Signed coordinates of the plan vector (x, y) in the axes rotated by ang.
void ProjectToAxis(double x, double y, double ang, double& along, double& across);
/// Base elevation (m) of a member standing on the node: the node's elevation lowered to the
/// bottom of the column and walls there (their ez, mm).
double NodeBaseElevation(const w3nUniqueID& node);
