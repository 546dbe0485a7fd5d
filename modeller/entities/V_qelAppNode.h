#pragma once
// Node of the plan network: plan position, elevation, point loads and the members standing on it.
#include "data/LoadCaseValues.h"
#include "data/V_ClsData_App.h"
#include "entities/v_AppEntityBase.h"

#include <vector>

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
