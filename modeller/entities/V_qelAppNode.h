#pragma once
// Node of the plan network: plan position, elevation, point loads and the members standing on it.
// The node owns the links: members keep the node's id, the node keeps theirs.
#include "classlib/CString.h"
#include "data/LoadCaseValues.h"
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"
#include "w3n/w3nDbObjects.h"

#include <vector>

class V_qelAppDJ;
class V_qelAppNet;

/// Ids of the members that stand on a node or along a grid line, in the order they were linked;
/// the same id may stand twice.
class LinkedMembers {
 public:
  void AddLinkedId(const w3nUniqueID& id) { m_ids.push_back(id); }
  /// Removes the first entry of that id; false when there is none.
  bool RemoveLinkedId(const w3nUniqueID& id);
  const std::vector<w3nUniqueID>& GetLinkedIds() const { return m_ids; }
  bool empty() const { return m_ids.empty(); }
  void clear() { m_ids.clear(); }
  /// RemoveLinkedId inside the host's undo recording of the owner; 1 when removed, 0 (nothing
  /// recorded) when absent.
  int RemoveRecorded(const w3nDbBlock& owner, const w3nUniqueID& id);
  /// The first live entity of the member kind among the linked ids; null when none.
  w3nDbBlock* FindFirstOfKind(int kind) const;
  void Serialize(w3nSerializeFilter* filter);

 private:
  std::vector<w3nUniqueID> m_ids;
};

/// A list of doubles: its count, then the values.
void SerializeDoubles(w3nSerializeFilter* filter, std::vector<double>& values);

/// Erase of a member standing on a node or grid line; footings, caps, beams, tie beams and strip
/// footings then leave the drawing (their Erase only detaches them).
void EraseLinkedMember(const w3nUniqueID& id);

/// Keeps the block's bytes for the host's undo when a step records (a block in the drawing only).
void RecordUndoOf(const w3nDbBlock& block);

/// Node: plan position, elevation, origin marker (jcAdd 0 superstructure, 1 added in the
/// foundation model, 2 placed in 3-D), superstructure number, loads and linked members.
class V_qelAppNode : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppNode"; }
  const wchar_t* GetTypeName() const override { return L"节点"; }
  /// Base fields; x, y, z; the linked ids; the additional loads; the load record (files after
  /// data version 10011); jcAdd (after 10014); id_old (after 10016). Writing writes all.
  void Serialize(w3nSerializeFilter* filter) override;
  /// The node's point (colour 0xFFFFB4 when placed in 3-D) and, while loads are edited or a load
  /// case is shown, its additional and per-case load texts.
  void ReDraw() override;
  /// The plan point while the node was never drawn (added straight into the drawing by a reader).
  void Draw(w3nDrawContext& dc) const override;
  int GetMemberKind() const override { return 1; }
  /// "节点坐标" X (10004), Y (10005), Z (10006); "其它信息" 节点号 (18000).
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  /// x, y, z for 10004-10006 and the saved index + 1 for 18000.
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  /// Stores x, y or z; linked members do not move.
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;
  /// Each linked entity's Erase (grid lines leave both their nodes), then the node leaves the drawing.
  void Erase() override;

  /// Appends a linked id; with undo set the change is one the host's undo takes back.
  void AddLinkedId(const w3nUniqueID& id, int undo = 0);
  /// Removes the first entry of the id, recorded for undo; 1 when removed, 0 (nothing recorded) when absent.
  int RemoveLinkedId(const w3nUniqueID& id) { return links.RemoveRecorded(*this, id); }
  bool HasLinkedMembers() const { return !links.empty(); }
  /// The first linked column (4), brace (0x40000) or pile cap (32); other kinds and none: null.
  w3nDbBlock* FindLinkedMember(int kind) const;
  /// The first linked isolated footing (kind 8 only); other set when it stands on another node
  /// (a combined footing's further node). Mode 1 unlinks it, mode 2 only when other; not for undo.
  V_qelAppDJ* FindLinkedFooting(int kind, int& other, int mode);
  /// Kinds of the linked entities (8, 0x20, 4, 0x40000, 2) and of the beams (0x80), strips
  /// (0x1000) and walls (0x100) on its grid lines; 0 without links.
  int GetLinkedKinds() const;
  /// Kind 1024: the tie beams on the node; 2: its grid lines; other kinds: the first member of the
  /// kind on each of its grid lines. 1 when the list is not empty.
  int CollectLinkedMembers(int kind, std::vector<w3nDbBlock*>& list) const;
  /// The first linked grid line between this node and the other one, either way; null when none.
  V_qelAppNet* FindGridLineTo(const w3nUniqueID& other) const;
  /// The first linked column's height to reach down to the elevation (mm): z − elevation + its
  /// bottom offset. Nothing (0) with keepReferenced set and a column standing on another member.
  int UpdateLinkedColumnHeight(double elevation, int keepReferenced);
  /// The same for the first wall of every linked grid line; 1 when one changed.
  int UpdateLinkedWallsHeight(double elevation);

  LoadCaseValues GetLoadValues() const { return loads; }
  void SetLoadValues(const LoadCaseValues& values) { loads = values; }
  /// Dead N, Mx, My, Vx, Vy then live N, Mx, My, Vx, Vy (kN, kN·m): ten values or none.
  void SetAdditionalLoads(const double* values, int count) { addLoads.assign(values, values + count); }
  const std::vector<double>& GetAdditionalLoads() const { return addLoads; }
  void SetShowLoads(int show) override { m_showLoads = show; }
  int GetShowLoads() const { return m_showLoads; }

  w3nPoint3d GetPosition() const { return {rec.x, rec.y, rec.z}; }
  zorPoint2D GetPosition2D() const { return {rec.x, rec.y}; }
  void GetCoordinates(double& x, double& y, double& z) const;
  void GetNodeData(double& x, double& y, double& z, int& jcAdd) const;
  int GetJcAdd() const { return rec.jcAdd; }
  int GetOldId() const { return rec.id_old; }
  bool IsAddedNode() const { return rec.jcAdd == 1; }
  /// Added in the foundation model and carrying nothing but grid lines.
  bool IsFreeAddedNode() const { return IsAddedNode() && (GetLinkedKinds() & ~2) == 0; }
  void SetPosition(double x, double y, double z, int jcAdd);

  /// Text of the linked footings', caps' and columns' tips and of the beams, strips and walls on
  /// its grid lines, each ended by "\r\n".
  void ShowTip(CString& tip) const override;

  static V_qelAppNode* AsAppNode(w3nDbBlock* block) { return dynamic_cast<V_qelAppNode*>(block); }

  V_ClsData_Node rec;
  LinkedMembers links;
  LoadCaseValues loads;
  std::vector<double> addLoads;

 private:
  int m_showLoads = 0;
};

/// A node placed in 3-D (jcAdd 2); read from drawings that hold one, never made by the plug-in.
class V_qelAppNode3D : public V_qelAppNode {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppNode3D"; }
  const wchar_t* GetTypeName() const override { return L"node3d"; }
  /// The point only, always in colour 0xFFFFB4.
  void ReDraw() override;
  void SetPosition3D(double x, double y, double z) { SetPosition(x, y, z, 2); }
};

/// Module-wide load display: the load-editing flag, the chosen load case (−1 none) and the
/// number-display flag that the node and grid-line drawings read.
struct LoadDisplayState {
  int editing = 0;
  int chosenCase = -1;
  int showNumber = 0;
};
LoadDisplayState& GetLoadDisplayState();
