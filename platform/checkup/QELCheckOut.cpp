#include "checkup/QELCheckOut.h"
#include "winapi/Headless.h"

namespace {
ADTreeItemGrp* g_tree = nullptr;
std::vector<std::wstring> g_lines;

// Columns of a row text: kind name $ member label $ item text.
std::vector<std::wstring> SplitColumns(const std::wstring& row) {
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
      if (cols.size() >= 3) line += cols[1] + L"  " + cols[2];
      else line += cols.back();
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
