#pragma once
// References between the tables of the model database: row positions of nodes and grid lines,
// definitions by their stored number.
#include "io/DbRows.h"
#include "model/CBaseEle.h"
#include "model/CBaseModel.h"
#include "model/ModelArrays.h"

namespace readerrefs {

/// Index of the definition whose number field equals number; -1 when none.
template <class Def, class Member>
int FindDef(const COwnArray<Def>& defs, int number, Member field) {
  for (INT_PTR i = 0; i < defs.GetSize(); ++i)
    if (defs[i] != nullptr && defs[i]->*field == number) return static_cast<int>(i);
  return -1;
}
template <class Def>
int FindDef(const COwnArray<Def>& defs, int number) {
  return FindDef(defs, number, &Def::m_nID);
}

/// Definitions renumbered with their list index.
template <class Def, class Member>
void RenumberDefs(COwnArray<Def>& defs, Member field) {
  for (INT_PTR i = 0; i < defs.GetSize(); ++i)
    if (defs[i] != nullptr) defs[i]->*field = static_cast<int>(i);
}

/// Axis of a member from node nbg to node ned along grid line grid (-1 none): the line's arc, turned
/// to run from nbg, when the grid line is an arc, else the straight line between the nodes.
void SetMemberAxis(CBaseEle& e, int nbg, int ned, int grid);

/// Tests the references of one table's rows against the current model's lists. A reference
/// outside its list ends the read of that table with a message and fails the pass: a model read in
/// part is no model.
class RefCheck {
 public:
  /// skipRow: a reference outside its list skips its row only (the message says so).
  explicit RefCheck(const wchar_t* table, bool skipRow = false) : m_table(table), m_skipRow(skipRow) {}
  bool Node(int index) { return Test(index, g_pCurModel->m_aZivNode.GetSize(), dbrows::InLanguage(L"节点", L"node")); }
  bool Line(int index) {
    return Test(index, g_pCurModel->m_aZivLine.GetSize(), dbrows::InLanguage(L"网格线", L"grid line"));
  }
  /// A definition index found by number (-1 when no definition has that number).
  bool Def(int index) { return Test(index, index + 1, dbrows::InLanguage(L"定义", L"definition")); }
  /// A node reference that may be absent (negative): true when absent or a node.
  bool OptionalNode(int index) { return (index < 0 && index != dbrows::kBadRef) || Node(index); }

 private:
  bool Test(int index, INT_PTR count, const wchar_t* what) {
    if (index >= 0 && index < count) return true;
    CString text;
    const wchar_t* rest = m_skipRow ? dbrows::InLanguage(L"该行未读取", L"the row not read")
                                    : dbrows::InLanguage(L"该表其余行未读取", L"the rest of the table not read");
    if (index == dbrows::kBadRef)
      text.Format(dbrows::InLanguage(L"模型数据库表\"%s\"引用的%s无效，%s", L"model database table \"%s\" names an invalid %s: %s"),
                  m_table, what, rest);
    else
      text.Format(dbrows::InLanguage(L"模型数据库表\"%s\"引用的%s%d不存在，%s", L"model database table \"%s\" names %s %d, which does not exist: %s"),
                  m_table, what, index, rest);
    dbrows::Message(text);
    dbrows::CountFailure();
    return false;
  }
  const wchar_t* m_table;
  bool m_skipRow;
};

}  // namespace readerrefs
