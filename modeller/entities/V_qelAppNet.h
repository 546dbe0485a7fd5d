#pragma once
// Grid line of the plan network between two nodes, straight or an arc about a centre node.
#include "data/LoadCaseValues.h"
#include "data/NetLineData.h"
#include "entities/V_qelAppNode.h"

/// Grid line between two nodes; holds the haunch definitions of its two sides and a raft region.
class V_qelAppNet : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppNet"; }
  void Serialize(w3nSerializeFilter* filter) override;
  /// A straight line between the end nodes; an arc about the centre node, counter-clockwise.
  void Draw(w3nDrawContext& dc) const override;
  int GetMemberKind() const override { return 2; }
  void AddLinkedId(const w3nUniqueID& id) { links.AddLinkedId(id); }
  /// which 0: both sides, 1: left, 2: right; other values change nothing.
  void SetEndId(int which, const w3nUniqueID& id);
  bool HasLinkedId() const { return rec.HasGridNode(); }
  int GetJcAdd() const { return rec.jcAdd; }
  LoadCaseValues GetLoadValues() const { return loads; }
  void SetLoadValues(const LoadCaseValues& values) { loads = values; }
  NetLineData rec;
  LoadCaseValues loads;
  std::int32_t id_old = 0;
  w3nUniqueID idDefLeft = w3nUniqueID::ERR, idDefRight = w3nUniqueID::ERR, idRaft = w3nUniqueID::ERR;
  /// Raft number of the table while the raft regions are not in the drawing (not serialised).
  std::int32_t nRaftNo = -1;
  LinkedMembers links;
};
