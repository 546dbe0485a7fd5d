#pragma once
// Interfaces the checking viewer reads a result tree through: numbered nodes, each with a
// group of result lines found by the node key.
#include <cstdint>
#include <string>

/// One group of result lines; columns of a row text are separated by "$".
class ADItemGrp {
 public:
  virtual ~ADItemGrp() = default;
  virtual int64_t GetItemCount() const = 0;
  /// failed = 1 when the line is a failed check.
  virtual std::wstring GetRowText(int index, int& failed) const = 0;
  virtual std::wstring GetColourText(int index) const = 0;
  virtual void ActivateItem(int index) = 0;
  virtual int GetItemState(int index) const = 0;
};

/// The node list of a result tree.
class ADTreeItemGrp {
 public:
  virtual ~ADTreeItemGrp() = default;
  virtual int64_t GetNodeCount() const = 0;
  virtual uint32_t GetNodeColour(int index) const = 0;
  virtual int GetNodeFlag(int index) const = 0;
  virtual std::wstring GetNodeKey(int index) const = 0;
  virtual std::wstring GetNodeLabel(int index) const = 0;
  virtual ADItemGrp* FindGroupByKey(const std::wstring& key) const = 0;
  virtual void SetNodeFlag(int index, bool flag) = 0;
};
