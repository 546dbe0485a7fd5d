#pragma once
// Entities of the placed members as blocks of the drawing: each carries its placement record.
#include "data/LoadCaseValues.h"
#include "data/NetLineData.h"
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

#include <vector>

/// Layer of a member kind's entities (the member-kind table); "" for kinds without a layer.
const wchar_t* LayerNameOfKind(int kind);

/// Ids of the members that stand on a node or along a grid line, in the order they were linked.
class LinkedMembers {
 public:
  void AddLinkedId(const w3nUniqueID& id) { m_ids.push_back(id); }
  void RemoveLinkedId(const w3nUniqueID& id) { std::erase(m_ids, id); }
  const std::vector<w3nUniqueID>& GetLinkedIds() const { return m_ids; }
  void Serialize(w3nSerializeFilter* filter);

 private:
  std::vector<w3nUniqueID> m_ids;
};

/// Node: plan position, elevation and its superstructure number.
class V_qelAppNode : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppNode"; }
  void Serialize(w3nSerializeFilter* filter) override;
  void Draw(w3nDrawContext& dc) const override { dc.Point(rec.x, rec.y); }
  int GetMemberKind() const override { return 1; }
  void AddLinkedId(const w3nUniqueID& id) { links.AddLinkedId(id); }
  LoadCaseValues GetLoadValues() const { return loads; }
  void SetLoadValues(const LoadCaseValues& values) { loads = values; }
  V_ClsData_Node rec;
  LinkedMembers links;
  LoadCaseValues loads;
};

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

#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppPile.h"
