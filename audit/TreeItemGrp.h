#pragma once
// The audit result tree: numbered check nodes (member kind, check group, check) and behind each
// check code a group of failed items.
#include "JcAuditFile.h"

#include "checkup/ADTreeItemGrp.h"

#include <map>
#include <string>
#include <vector>

class JcItem;
class JcAuditSetting;

/// Items of one check code; owns them.
class ItemGrp : public ADItemGrp {
 public:
  ItemGrp();
  ~ItemGrp() override;
  ItemGrp(const ItemGrp&) = delete;
  ItemGrp& operator=(const ItemGrp&) = delete;

  static JcStampSet& AcceptedStamps();

  int64_t GetItemCount() const override { return static_cast<int64_t>(m_items.size()); }
  std::wstring GetRowText(int index, int& failed) const override;
  std::wstring GetColourText(int index) const override;
  void ActivateItem(int index) override;
  int GetItemState(int index) const override;
  void DeleteItems();
  /// Colour of the most binding failed clause class (1-5), 0 when none failed.
  uint32_t GetWorstColour() const;
  void AddItem(JcItem* item);
  bool ReadFrom(JcAuditFile& file);
  bool WriteTo(JcAuditFile& file) const;

  const JcItem* Item(int index) const { return m_items.at(static_cast<size_t>(index)); }

  int m_checkCode = 0;
  std::wstring m_key;
  std::wstring m_text2;

 private:
  std::vector<JcItem*> m_items;
};

class TreeItemGrp : public ADTreeItemGrp {
 public:
  struct Node {
    int flag = 1;
    std::wstring key;
    std::wstring label;
  };

  TreeItemGrp();
  ~TreeItemGrp() override;
  TreeItemGrp(const TreeItemGrp&) = delete;
  TreeItemGrp& operator=(const TreeItemGrp&) = delete;

  static JcStampSet& AcceptedStamps();
  static JcStampSet& AcceptedNodeStamps();

  /// The flag that clearing this tree resets (the results-present flag of the context).
  void SetResultsFlag(bool* flag) { m_resultsFlag = flag; }

  int64_t GetNodeCount() const override { return static_cast<int64_t>(m_nodes.size()); }
  uint32_t GetNodeColour(int index) const override;
  int GetNodeFlag(int index) const override;
  std::wstring GetNodeKey(int index) const override;
  std::wstring GetNodeLabel(int index) const override;
  ADItemGrp* FindGroupByKey(const std::wstring& key) const override;
  void SetNodeFlag(int index, bool flag) override;

  /// Deletes nodes, groups and items.
  void Clear();
  /// Forgets nodes and groups without deleting them (a tree that only borrows them).
  void Detach();
  /// Clears, then numbers the nodes of the checks switched on.
  void BuildNodes(const JcAuditSetting& settings);
  /// The node of that check says it was not audited, and why (appended to its label).
  void MarkNotAudited(int checkCode, const std::wstring& note);
  /// A line of the findings before every node, belonging to no check.
  void AddNote(const std::wstring& text);
  void FreeNodes();
  /// Files an item under the group of its check code, made on first use; owns it from then on.
  void AddItem(int checkCode, JcItem* item);
  void DeleteGroup(int checkCode);
  void DeleteAllGroups();
  ItemGrp* GetGroupByKey(const std::wstring& key) const;
  ItemGrp* GetGroupByCode(int checkCode) const;

  static std::wstring FormatKey1(int n);
  static std::wstring FormatKey2(int n, int m);
  static std::wstring FormatKey3(int n, int m, int k);
  void AddNode(const std::wstring& key, int checkCode, const std::wstring& label);
  void AddNode1(int n, int checkCode);
  void AddNode2(int n, int m, int checkCode);
  void AddNode3(int n, int m, int k, int checkCode);

  /// This tree becomes a view of the source's nodes of a member code (910: all).
  void CopyFiltered(int memberCode, const TreeItemGrp& source);
  bool ReadFrom(JcAuditFile& file);
  bool WriteTo(JcAuditFile& file) const;

  const std::map<int32_t, std::wstring>& CodeToKey() const { return m_codeToKey; }

 private:
  std::vector<Node*> m_nodes;
  std::map<std::wstring, int32_t> m_keyToCode;
  std::map<int32_t, std::wstring> m_codeToKey;
  std::map<int32_t, std::wstring> m_codeToLabel;
  std::map<int32_t, ItemGrp*> m_codeToGroup;
  bool* m_resultsFlag = nullptr;
};
