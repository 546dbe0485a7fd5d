#pragma once
// Grid line of the plan network between two nodes, straight or an arc about a centre node, with
// the line members on it (foundation beams, strip footings, walls, tie beams), its line loads and
// the raft-haunch definitions of its two sides.
#include "classlib/CString.h"
#include "data/LoadCaseValues.h"
#include "data/NetLineData.h"
#include "entities/V_qelAppNode.h"

#include <vector>

class V_qelAppRaft;

/// Grid line between two nodes; holds the haunch definitions of its two sides and a raft region.
class V_qelAppNet : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppNet"; }
  const wchar_t* GetTypeName() const override { return L"网格"; }
  /// Base fields; arc, start and end node ids; nAxis, nCeng, jcAdd (files after data version
  /// 10007), id_old (after 10017); linked ids; additional loads; the load record (after 10011);
  /// left and right haunch and raft ids (after 10020). Writing writes all.
  void Serialize(w3nSerializeFilter* filter) override;
  /// A straight line between the end nodes, or the arc about the centre node counter-clockwise in
  /// the module's arc step, at the higher end's elevation (colour 255, 82, 27 for an added line);
  /// the load texts while loads are edited or a case is shown.
  void ReDraw() override;
  /// The plan line while the line was never drawn (added straight into the drawing by a reader).
  void Draw(w3nDrawContext& dc) const override;
  /// "网格信息": 节点起点 (10000), 节点终点 (10001) as "x,y,z"; 起点号 (10004), 终点号 (10005).
  void GetPropertiesArray(std::vector<VexPropertyItemInfo>& rows) const override;
  int GetPropertyValue(long id, VexPropertyItemData& value) const override;
  /// "%.0f,%.0f,%.0f" of the start (0) or end (1) node: the text of rows 10000 and 10001.
  CString GetEndText(int end) const;
  /// Ids 10000-10002 are accepted and nothing is stored.
  int ChangePropertyValue(long id, const VexPropertyItemData& value) override;
  int GetMemberKind() const override { return 2; }
  /// Each linked member's Erase, then the line leaves both its nodes (for undo) and the drawing.
  void Erase() override;

  /// Ends the line at two nodes (one undo step with the nodes' links): a changed end (or every
  /// end with force) leaves its old node and joins the new one; jcAdd becomes 1 and the members
  /// on the line are drawn again. A line not yet in the drawing only takes the ids.
  void SetEndNodes(const w3nUniqueID& start, const w3nUniqueID& end, int force);
  /// Appends a member id, recorded for undo.
  void AddLinkedId(const w3nUniqueID& id);
  /// Removes the first entry of the id, recorded for undo; 1 when removed.
  int RemoveLinkedId(const w3nUniqueID& id) { return links.RemoveRecorded(*this, id); }
  /// The first foundation beam (128), strip footing (4096), wall or fill wall (256) or tie beam (1024);
  /// null otherwise.
  w3nDbBlock* FindLinkedMember(int kind) const;
  /// 0x80 foundation beams, 0x1000 strip footings, 0x100 walls among the linked members.
  int GetLinkedKinds() const;
  /// Opens and closes every linked member so that it is drawn again.
  void UpdateLinkedMembers();

  void GetEndIds(w3nUniqueID& start, w3nUniqueID& end) const;
  void GetEndNodes(V_qelAppNode*& start, V_qelAppNode*& end) const;
  /// The ids of the two node entities, as the nodes give them (ERR for a missing node).
  void GetNodeEntityIds(w3nUniqueID& start, w3nUniqueID& end) const;
  /// x, y, z of the start then the end node; false when a node is missing.
  bool GetEndCoordinates(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const;
  bool GetEndPoints(w3nPoint3d& start, w3nPoint3d& end) const;
  /// An end (0 start, 1 end) that can be extended: false when the two end nodes' elevations differ
  /// by more than 10 mm or another grid line at that end's node continues this one straight on.
  bool IsEndFree(int end) const;
  /// Plan angle from the start to the end node (radians).
  double GetDirection() const;
  bool IsArc() const { return rec.HasGridNode(); }
  /// The centre node's position and the plan distance from it to the end node; 0 without a centre.
  double GetArcRadius(double& cx, double& cy) const;
  /// Points of the arc from the start to the end node about the centre, counter-clockwise, z 0,
  /// in steps of the angle; returns the radius (0 for a line without a centre node).
  double GetArcPoints(std::vector<zorPoint3D>& points, int& count, double step) const;
  /// Length in plan: between the end nodes, or along the arc.
  double GetLength() const;

  bool IsAddedLine() const { return rec.jcAdd != 0; }
  bool IsFreeAddedLine() const { return IsAddedLine() && links.empty(); }
  /// 1 when the start lies within the distance of p1 and the end of p2; 2 (tested second, wins)
  /// for start to p2 and end to p1; 0 otherwise.
  int MatchEnds(const zorPoint2D& p1, const zorPoint2D& p2, double distance) const;

  LoadCaseValues GetLoadValues() const { return loads; }
  void SetLoadValues(const LoadCaseValues& values) { loads = values; }
  /// Dead Q, dead in-plane M, live Q, live in-plane M, dead and live out-of-plane M: six or none.
  void SetAdditionalLoads(const double* values, int count) { addLoads.assign(values, values + count); }
  const std::vector<double>& GetAdditionalLoads() const { return addLoads; }
  void SetShowLoads(int show) override { m_showLoads = show; }
  int GetShowLoads() const { return m_showLoads; }

  /// which 0: both sides, 1: left, 2: right; other values change nothing.
  void SetHaunchId(int which, const w3nUniqueID& id);
  const w3nUniqueID& GetLeftHaunchId() const { return idDefLeft; }
  const w3nUniqueID& GetRightHaunchId() const { return idDefRight; }
  void ClearHaunchIds() { idDefLeft = idDefRight = w3nUniqueID::ERR; }
  /// Clears each side of that definition; 1 when one was cleared.
  int ClearHaunchId(const w3nUniqueID& id);
  /// The haunch delete at a plan point: within six screen pixels of the axis both haunches go;
  /// else the one whose edge line (HaunchSides) is nearer (a side without one 999999 away; the
  /// right one on a tie). The caller opens the line.
  void RemoveHaunchAtPoint(const zorPoint2D& point);
  bool HasHaunch() const { return !idDefLeft.IsErr() || !idDefRight.IsErr(); }
  w3nDbBlock* GetLeftHaunchDef() const;
  w3nDbBlock* GetRightHaunchDef() const;
  /// The raft of the raft id, null while unset or gone.
  V_qelAppRaft* GetRaft() const;
  /// Without a raft: the first main or waterproof slab holding either end becomes the line's raft;
  /// with one, only that raft is tested and nothing is stored. The raft found, or null.
  V_qelAppRaft* FindOwnerRaft(V_qelAppRaft* raft);

  /// The haunched sides of the beam (else wall) on this line: side −1 left, +1 right, 0 none; the
  /// edge line of each side at the member's bottom (the raft's level when the line has a raft),
  /// the haunch's two sizes B and H; returns the member's half width (0 and both sides 0 without
  /// a haunch, member, definition or a half width of 1 mm).
  double HaunchSides(int sides[2], w3nPoint3d starts[2], w3nPoint3d ends[2], double first[2], double second[2]);
  /// 0 when the end nodes' elevations differ by more than 10, or when a line at the end (1) or
  /// start (0) node continues this one straight on without overlap; else 1. The last line looked
  /// at is handed out (null when none).
  int IsOpenEnd(int end, V_qelAppNet*& other) const;

  /// "柱底标高%.2f 长%.2f": the start node's elevation and the length, in metres.
  void ShowTip(CString& tip) const override;

  /// Clones the foundation beams, strip footings and tie beams on this line onto the target
  /// (walls are not copied); the beams' and tie beams' copies take the target's line and nodes.
  void CopyMembersTo(V_qelAppNet& target) const;

  static V_qelAppNet* AsAppNet(w3nDbBlock* block) { return dynamic_cast<V_qelAppNet*>(block); }

  bool HasLinkedId() const { return rec.HasGridNode(); }
  int GetJcAdd() const { return rec.jcAdd; }

  NetLineData rec;
  LoadCaseValues loads;
  std::int32_t id_old = 0;
  w3nUniqueID idDefLeft = w3nUniqueID::ERR, idDefRight = w3nUniqueID::ERR, idRaft = w3nUniqueID::ERR;
  /// Raft number of the table while the raft regions are not in the drawing (not serialised).
  std::int32_t nRaftNo = -1;
  LinkedMembers links;
  std::vector<double> addLoads;

 private:
  int m_showLoads = 0;
};
