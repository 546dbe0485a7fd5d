/*
 * Flattens the nodes and result lines of a tree into text, logs it, and lets a host command
 * activate one result line by number. Showing a tree stores its pointer and the text in two
 * file-wide variables; activation walks the live tree through that pointer and does not consult
 * the text. The owner must therefore call Forget before it deletes a shown tree.
 */
#include "checkup/QELCheckOut.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "winapi/Headless.h"

#include <cwchar>

namespace {
ADTreeItemGrp* g_tree = nullptr;
std::vector<std::wstring> g_lines;

// Columns of a row text: kind name $ member label $ item text.
std::vector<std::wstring> SplitColumns(const std::wstring& row) {
  // An empty row still yields one empty column, so the caller may use back() unchecked.
  std::vector<std::wstring> cols;
  size_t start = 0;
  for (;;) {
    size_t p = row.find(L'$', start);
    cols.push_back(row.substr(start, p == std::wstring::npos ? std::wstring::npos : p - start));
    if (p == std::wstring::npos) break;
    start = p + 1;
  }
  return cols;
}
}  // namespace

void QELCheckOut::CheckUpOut(ADTreeItemGrp* tree) {
  g_tree = tree;
  g_lines.clear();
  if (!tree) return;
  for (int64_t i = 0; i < tree->GetNodeCount(); ++i) {
    const int n = static_cast<int>(i);
    g_lines.push_back(tree->GetNodeLabel(n));
    ADItemGrp* grp = tree->FindGroupByKey(tree->GetNodeKey(n));
    if (!grp) continue;
    for (int64_t k = 0; k < grp->GetItemCount(); ++k) {
      int failed = 0;
      auto cols = SplitColumns(grp->GetRowText(static_cast<int>(k), failed));
      std::wstring line = L"  ";
      // The kind name is dropped: "K$M$x" becomes "  M  x". A row with fewer columns shows its
      // last one.
      if (cols.size() >= 3) line += cols[1] + L"  " + cols[2];
      else line += cols.back();
      // Item text may itself hold a "$"; its pieces are joined again, so "K$M$x$y" ends in "x$y".
      for (size_t c = 3; c < cols.size(); ++c) line += L"$" + cols[c];
      g_lines.push_back(line);
    }
  }
  for (const auto& l : g_lines) headless::Log(L"[check] " + l);
}

ADTreeItemGrp* QELCheckOut::ShownTree() { return g_tree; }

void QELCheckOut::Forget(const ADTreeItemGrp* tree) {
  if (g_tree == tree) g_tree = nullptr;
}

const std::vector<std::wstring>& QELCheckOut::LastLines() { return g_lines; }

bool QELCheckOut::ActivateListed(int n) {
  if (!g_tree || n < 1) return false;
  int seen = 0;
  for (int64_t i = 0; i < g_tree->GetNodeCount(); ++i) {
    ADItemGrp* grp = g_tree->FindGroupByKey(g_tree->GetNodeKey(static_cast<int>(i)));
    if (!grp) continue;
    // seen counts the result lines of earlier groups; node labels take no number. With groups of 2
    // and 3 lines, n = 4 passes the first group and activates index 4 - 2 - 1 = 1 of the second.
    const int64_t count = grp->GetItemCount();
    if (seen + count >= n) {
      grp->ActivateItem(static_cast<int>(n - seen - 1));
      return true;
    }
    seen += static_cast<int>(count);
  }
  return false;
}

namespace {
void ActivateCommand() {
  CString params;
  CommandFunc::GetScriptParamString(params);
  wchar_t* end = nullptr;
  const long n = std::wcstol(params.GetString(), &end, 10);
  // wcstol leaves end at the start when it finds no number; "3x" is accepted as 3.
  if (end == params.GetString() || n < 1) {
    CommandFunc::FailCommand(QGetLanguageCode() == 1 ? L"QELCheckUp_Activate: the number of a result line is needed (1, 2, ...)"
                                                     : L"QELCheckUp_Activate: 需要结果行的序号 (1, 2, ...)");
    return;
  }
  if (!QELCheckOut::ActivateListed(static_cast<int>(n)))
    CommandFunc::FailCommand((QGetLanguageCode() == 1 ? L"QELCheckUp_Activate: there is no result line " + std::to_wstring(n)
                                                      : L"QELCheckUp_Activate: 没有第 " + std::to_wstring(n) + L" 条结果")
                                 .c_str());
}
}  // namespace

void QELCheckOut::RegisterHostCommands() {
  CommandFunc::AddCommand(L"QELCheckUp", L"Activate", &ActivateCommand, 0);
  CommandFunc::SetCommandInfo(L"QELCheckUp", L"Activate",
                              L"activates the N-th listed result line of the checking viewer, as a double click does",
                              false);
}
