/*
 * Owns the state of the live windows in one table keyed by handle; parents, children and wrappers
 * refer to each other by handle or plain pointer and go through Lookup. NewWindow and ForgetWindow
 * keep the table and the parents' child lists in step. The rest walks these states, logs window
 * events, and sends control notices to the parent.
 */
#include "ui/WndState.h"

#include "ui/CWnd.h"

#include <algorithm>
#include <unordered_map>

namespace ui {
namespace {

// All windows live on the user-interface thread; no locking. The table outlives every static
// window object (it is never destroyed).
std::unordered_map<ULONG_PTR, std::unique_ptr<WndState>>& Table() {
  static auto* table = new std::unordered_map<ULONG_PTR, std::unique_ptr<WndState>>;
  return *table;
}

// Raised by 4 before use, so the first handle is 0x10004. Values are not reused, so an old handle
// finds no newer window.
ULONG_PTR g_nextHandle = 0x10000;

}  // namespace

WndState* Lookup(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto it = Table().find(reinterpret_cast<ULONG_PTR>(hwnd));
  return it == Table().end() ? nullptr : it->second.get();
}

WndState& NewWindow(CtlKind kind, const std::wstring& className, HWND parent, int id, DWORD style,
                    const std::wstring& text) {
  g_nextHandle += 4;
  auto state = std::make_unique<WndState>();
  state->hwnd = reinterpret_cast<HWND>(g_nextHandle);
  state->kind = kind;
  state->className = className;
  // A parent that is not live is stored as null, which makes the window top-level.
  state->parent = Lookup(parent) ? parent : nullptr;
  state->id = id;
  state->style = style;
  state->text = text;
  state->enabled = (style & WS_DISABLED) == 0;
  state->visible = (style & WS_VISIBLE) != 0;
  // The reference stays valid after the move and when the table grows, since the table holds
  // pointers to the states.
  WndState& s = *state;
  Table()[g_nextHandle] = std::move(state);
  if (WndState* p = Lookup(s.parent)) p->children.push_back(s.hwnd);
  return s;
}

void ForgetWindow(HWND hwnd) {
  WndState* s = Lookup(hwnd);
  if (!s) return;
  // Works on a copy, because the call for each child erases that child from s->children.
  std::vector<HWND> children = s->children;
  for (HWND c : children) ForgetWindow(c);
  if (WndState* p = Lookup(s->parent)) std::erase(p->children, hwnd);
  // Move the state out first: destroying a temporary wrapper must not find it again.
  auto it = Table().find(reinterpret_cast<ULONG_PTR>(hwnd));
  std::unique_ptr<WndState> dead = std::move(it->second);
  Table().erase(it);
  // Wrappers lose their handle before dead is destroyed at the end of the function, which also
  // deletes the temporary wrapper.
  if (dead->permanent) dead->permanent->m_hWnd = nullptr;
  if (dead->temporary) dead->temporary->m_hWnd = nullptr;
}

// Looks at direct children in creation order; with a repeated id the first one wins.
WndState* FindChild(HWND parent, int id) {
  WndState* p = Lookup(parent);
  if (!p) return nullptr;
  for (HWND c : p->children) {
    WndState* s = Lookup(c);
    if (s && s->id == id) return s;
  }
  return nullptr;
}

namespace {
std::vector<std::wstring>& Events() {
  static auto* events = new std::vector<std::wstring>;
  return *events;
}
}  // namespace

const std::vector<std::wstring>& WindowEvents() { return Events(); }
void ClearWindowEvents() { Events().clear(); }

void RecordWindowEvent(const WndState& s, const wchar_t* what) {
  std::wstring kind;
  switch (s.kind) {
    case CtlKind::Dialog: kind = L"dialog"; break;
    case CtlKind::Bar: kind = L"bar"; break;
    case CtlKind::Window:
      // A plain window inside another one is treated like a control and not logged.
      if (s.parent) return;
      kind = L"window";
      break;
    default: return;
  }
  std::wstring line = std::wstring(what) + L" " + kind;
  // Template 16014 gives "create dialog #16014", followed by the caption if there is one.
  if (s.templateId) line += L" #" + std::to_wstring(s.templateId);
  if (!s.text.empty()) line += L" " + s.text;
  Events().push_back(line);
}

int LiveWindowCount() { return static_cast<int>(Table().size()); }

std::vector<HWND> WindowsInCreationOrder() {
  std::vector<ULONG_PTR> keys;
  for (const auto& entry : Table()) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());  // handles grow with creation
  std::vector<HWND> out;
  for (ULONG_PTR k : keys) out.push_back(reinterpret_cast<HWND>(k));
  return out;
}

void SetKindIfUnknown(WndState& s, CtlKind kind, DWORD styleBits) {
  // A kind that is already fixed wins, and then styleBits are not added either.
  if (s.kind != CtlKind::Unknown) return;
  s.kind = kind;
  s.style |= styleBits;
}

}  // namespace ui

namespace ui {

// Handle 1 is nodes[0]. Removed items keep their slot with alive cleared, so other handles stay
// right. Null, TVI_ROOT and the like give null. The pointer lasts until nodes grows.
TreeNode* TreeNodeOf(WndState& s, HTREEITEM h) {
  auto i = reinterpret_cast<ULONG_PTR>(h);
  if (i == 0 || i > s.nodes.size() || !s.nodes[i - 1].alive) return nullptr;
  return &s.nodes[i - 1];
}

std::vector<HTREEITEM> TreeOrder(const WndState& s, bool visibleOnly) {
  std::vector<HTREEITEM> out;
  // Pushed in reverse so that the first root is popped first. With roots A and B and a child A1 of
  // A, the order is A, A1, B.
  std::vector<HTREEITEM> stack(s.treeRoots.rbegin(), s.treeRoots.rend());
  while (!stack.empty()) {
    HTREEITEM h = stack.back();
    stack.pop_back();
    // Not checked for range or alive, so treeRoots and children must hold live handles.
    const TreeNode& n = s.nodes[reinterpret_cast<ULONG_PTR>(h) - 1];
    out.push_back(h);
    // A collapsed item is itself listed; its children are skipped.
    if (!visibleOnly || (n.state & TVIS_EXPANDED))
      for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

// The id is cut to 16 bits here, so IDC_STATIC (-1) arrives as 0xFFFF; NotifyParent passes it
// whole.
void NotifyCommand(const WndState& ctl, UINT code) {
  if (Lookup(ctl.parent))
    SendMessageW(ctl.parent, WM_COMMAND, MAKEWPARAM(ctl.id, code), reinterpret_cast<LPARAM>(ctl.hwnd));
}

// hdr may be the head of a larger record. The caller keeps it alive during the call and can read
// what the handler wrote into it.
void NotifyParent(const WndState& ctl, NMHDR& hdr, UINT code) {
  hdr.hwndFrom = ctl.hwnd;
  hdr.idFrom = static_cast<UINT_PTR>(ctl.id);
  hdr.code = code;
  if (Lookup(ctl.parent)) SendMessageW(ctl.parent, WM_NOTIFY, static_cast<WPARAM>(ctl.id), reinterpret_cast<LPARAM>(&hdr));
}

}  // namespace ui
