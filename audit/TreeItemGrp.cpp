#include "TreeItemGrp.h"

#include "JcAuditSetting.h"
#include "JcItem.h"

#include "checkup/QELCheckOut.h"
#include "winapi/TextCodec.h"

// ---- ItemGrp ------------------------------------------------------------------------------

JcStampSet& ItemGrp::AcceptedStamps() {
  static JcStampSet set;
  return set;
}

ItemGrp::ItemGrp() { AcceptedStamps().Accept(kJcAuditStamp); }
ItemGrp::~ItemGrp() { DeleteItems(); }

std::wstring ItemGrp::GetRowText(int index, int& failed) const {
  failed = 0;
  if (index < 0 || index >= static_cast<int>(m_items.size())) return {};
  failed = m_items[index]->m_state == 2 ? 1 : 0;
  return m_items[index]->GetRowText();
}

std::wstring ItemGrp::GetColourText(int index) const {
  if (index < 0 || index >= static_cast<int>(m_items.size())) return {};
  return m_items[index]->GetColourText();
}

void ItemGrp::ActivateItem(int index) {
  if (index >= 0 && index < static_cast<int>(m_items.size())) m_items[index]->OnActivate();
}

int ItemGrp::GetItemState(int index) const {
  if (index < 0 || index >= static_cast<int>(m_items.size())) return 0;
  return m_items[index]->m_state;
}

void ItemGrp::DeleteItems() {
  for (JcItem* it : m_items) delete it;
  m_items.clear();
}

uint32_t ItemGrp::GetWorstColour() const {
  int worst = 0;
  for (const JcItem* it : m_items) {
    if (it->m_state == 1 || it->m_clauseClass < 1 || it->m_clauseClass > 5) continue;
    if (worst == 0 || it->m_clauseClass < worst) worst = it->m_clauseClass;
  }
  return worst ? GetClauseColour(worst) : 0;
}

void ItemGrp::AddItem(JcItem* item) {
  if (item) m_items.push_back(item);
}

bool ItemGrp::WriteTo(JcAuditFile& file) const {
  file.WriteStamp();
  file.WriteInt32(m_checkCode);
  file.WriteWide(m_key);
  file.WriteWide(m_text2);
  file.WriteInt64(static_cast<int64_t>(m_items.size()));
  for (const JcItem* it : m_items)
    if (!it->WriteTo(file)) return false;
  return true;
}

bool ItemGrp::ReadFrom(JcAuditFile& file) {
  int64_t stamp = 0;
  file.ReadInt64(stamp);
  if (!AcceptedStamps().IsAccepted(stamp)) return false;
  int64_t count = 0;
  if (!file.ReadInt32(m_checkCode) || !file.ReadWide(m_key) || !file.ReadWide(m_text2) ||
      !file.ReadInt64(count) || count < 0)
    return false;
  for (int64_t i = 0; i < count; ++i) {
    int64_t itemStamp = 0;
    int32_t code = -1;
    file.ReadInt64(itemStamp);
    if (!file.ReadInt32(code)) return false;
    JcItemCom* item = CreateAuditItem(code);
    if (!item) return false;
    if (!item->IsStampAccepted(itemStamp) || !item->ReadFrom(file)) {
      delete item;
      return false;
    }
    m_items.push_back(item);
  }
  return true;
}

// ---- TreeItemGrp --------------------------------------------------------------------------

JcStampSet& TreeItemGrp::AcceptedStamps() {
  static JcStampSet set;
  return set;
}
JcStampSet& TreeItemGrp::AcceptedNodeStamps() {
  static JcStampSet set;
  return set;
}

TreeItemGrp::TreeItemGrp() {
  AcceptedStamps().Accept(kJcAuditStamp);
  AcceptedNodeStamps().Accept(kJcAuditStamp);
}

TreeItemGrp::~TreeItemGrp() {
  QELCheckOut::Forget(this);
  FreeNodes();
  DeleteAllGroups();
  if (m_resultsFlag) *m_resultsFlag = false;
}

uint32_t TreeItemGrp::GetNodeColour(int index) const {
  const std::wstring key = GetNodeKey(index);
  if (key.empty()) return 0;
  const ItemGrp* g = GetGroupByKey(key);
  return g ? g->GetWorstColour() : 0;
}

int TreeItemGrp::GetNodeFlag(int index) const {
  return index >= 0 && index < static_cast<int>(m_nodes.size()) && m_nodes[index]->flag == 1 ? 1 : 0;
}

std::wstring TreeItemGrp::GetNodeKey(int index) const {
  return index >= 0 && index < static_cast<int>(m_nodes.size()) ? m_nodes[index]->key : std::wstring();
}

std::wstring TreeItemGrp::GetNodeLabel(int index) const {
  return index >= 0 && index < static_cast<int>(m_nodes.size()) ? m_nodes[index]->label : std::wstring();
}

ADItemGrp* TreeItemGrp::FindGroupByKey(const std::wstring& key) const { return GetGroupByKey(key); }

void TreeItemGrp::SetNodeFlag(int index, bool flag) {
  if (index >= 0 && index < static_cast<int>(m_nodes.size())) m_nodes[index]->flag = flag ? 1 : 0;
}

void TreeItemGrp::Clear() {
  FreeNodes();
  DeleteAllGroups();
  if (m_resultsFlag) *m_resultsFlag = false;
}

void TreeItemGrp::Detach() {
  m_nodes.clear();
  m_keyToCode.clear();
  m_codeToKey.clear();
  m_codeToLabel.clear();
  m_codeToGroup.clear();
}

void TreeItemGrp::FreeNodes() {
  for (Node* n : m_nodes) delete n;
  m_nodes.clear();
  m_keyToCode.clear();
  m_codeToKey.clear();
  m_codeToLabel.clear();
}

void TreeItemGrp::AddItem(int checkCode, JcItem* item) {
  if (!item) return;
  ItemGrp*& g = m_codeToGroup[checkCode];
  if (!g) {
    g = new ItemGrp;
    g->m_checkCode = checkCode;
    auto k = m_codeToKey.find(checkCode);
    if (k != m_codeToKey.end()) g->m_key = k->second;
  }
  g->AddItem(item);
}

void TreeItemGrp::DeleteGroup(int checkCode) {
  auto it = m_codeToGroup.find(checkCode);
  if (it == m_codeToGroup.end()) return;
  delete it->second;
  m_codeToGroup.erase(it);
}

void TreeItemGrp::DeleteAllGroups() {
  for (auto& [code, g] : m_codeToGroup) delete g;
  m_codeToGroup.clear();
}

ItemGrp* TreeItemGrp::GetGroupByKey(const std::wstring& key) const {
  auto it = m_keyToCode.find(key);
  return it == m_keyToCode.end() ? nullptr : GetGroupByCode(it->second);
}

ItemGrp* TreeItemGrp::GetGroupByCode(int checkCode) const {
  auto it = m_codeToGroup.find(checkCode);
  return it == m_codeToGroup.end() ? nullptr : it->second;
}

std::wstring TreeItemGrp::FormatKey1(int n) {
  if (n <= 9) return L"00" + std::to_wstring(n);
  if (n <= 99) return L"0" + std::to_wstring(n);
  return std::to_wstring(n);
}
std::wstring TreeItemGrp::FormatKey2(int n, int m) { return FormatKey1(n) + L"." + FormatKey1(m); }
std::wstring TreeItemGrp::FormatKey3(int n, int m, int k) { return FormatKey2(n, m) + L"." + FormatKey1(k); }

void TreeItemGrp::AddNode(const std::wstring& key, int checkCode, const std::wstring& label) {
  m_keyToCode.emplace(key, checkCode);
  m_codeToKey.emplace(checkCode, key);
  m_codeToLabel.emplace(checkCode, label);
  m_nodes.push_back(new Node{1, key, label});
}

namespace {
std::wstring NodeName(int code) { return Utf8ToWide(JcAuditSetting::GetItemName(code)); }
}  // namespace

void TreeItemGrp::AddNode1(int n, int code) {
  AddNode(FormatKey1(n), code, std::to_wstring(n) + L" " + NodeName(code));
}
void TreeItemGrp::AddNode2(int n, int m, int code) {
  AddNode(FormatKey2(n, m), code, std::to_wstring(n) + L"." + std::to_wstring(m) + L" " + NodeName(code));
}
void TreeItemGrp::AddNode3(int n, int m, int k, int code) {
  AddNode(FormatKey3(n, m, k), code,
          std::to_wstring(n) + L"." + std::to_wstring(m) + L"." + std::to_wstring(k) + L" " + NodeName(code));
}

void TreeItemGrp::BuildNodes(const JcAuditSetting& s) {
  struct Kind {
    int code;
    std::vector<int> detailing;        // checks of group code + 1
    std::vector<int> others;           // level-2 checks; a negative entry is a punching group
  };
  static const std::vector<Kind> kinds = {
      {100, {102, 103, 104}, {106, 107, 108, 109, 110, 111}},
      {200, {202, 203, 204}, {206, 207, 208, 209, 210}},
      {300, {302, 303, 304}, {306, 307, 308, -309, 320, 321, 322}},
      {400, {402, 403, 404}, {406, 407, 408, 409, 410, 411, 412}},
      {500, {}, {501, 502, 503, 504}},
      {600, {602, 603, 604}, {606, 607, 608, 609}},
      {700, {702, 703}, {}},
      {800, {802}, {804, 805}},
      {900, {902}, {904, -905}}};
  Clear();
  int n = 0;
  for (const Kind& kind : kinds) {
    if (!s.IsAnyCheckOn(kind.code)) continue;
    AddNode1(++n, kind.code);
    int m = 0;
    if (!kind.detailing.empty() && s.IsAnyCheckOn(kind.code + 1)) {
      AddNode2(n, ++m, kind.code + 1);
      int k = 0;
      for (int c : kind.detailing)
        if (s.IsCheckOn(c)) AddNode3(n, m, ++k, c);
    }
    for (int c : kind.others) {
      if (c > 0) {
        if (s.IsCheckOn(c)) AddNode2(n, ++m, c);
        continue;
      }
      const int group = -c;
      const int first = group == 309 ? 310 : 906, last = group == 309 ? 318 : 907;
      // Rafts: any of 310-318 opens the group; waterproof slabs need 905 itself on.
      const bool open = group == 309 ? s.IsAnyCheckOn(309) : s.IsCheckOn(905);
      if (!open) continue;
      AddNode2(n, ++m, group);
      int k = 0;
      for (int p = first; p <= last; ++p)
        if (s.IsCheckOn(p)) AddNode3(n, m, ++k, p);
    }
  }
}

void TreeItemGrp::MarkNotAudited(int checkCode, const std::wstring& note) {
  auto key = m_codeToKey.find(checkCode);
  if (key == m_codeToKey.end()) return;
  for (Node* n : m_nodes)
    if (n->key == key->second && n->label.find(note) == std::wstring::npos) n->label += note;
  m_codeToLabel[checkCode] += note;
}

void TreeItemGrp::AddNote(const std::wstring& text) { m_nodes.insert(m_nodes.begin(), new Node{1, L"", text}); }

void TreeItemGrp::CopyFiltered(int memberCode, const TreeItemGrp& source) {
  if (&source == this) return;
  m_keyToCode = source.m_keyToCode;
  m_codeToKey = source.m_codeToKey;
  m_codeToLabel = source.m_codeToLabel;
  m_codeToGroup = source.m_codeToGroup;
  m_nodes.clear();
  int low = 0, high = 910;
  if (memberCode >= 100 && memberCode <= 900 && memberCode % 100 == 0) {
    low = memberCode;
    high = memberCode + (memberCode == 100 ? 12 : memberCode == 200 ? 11 : memberCode == 300 ? 23
                         : memberCode == 400 ? 13 : memberCode == 500 ? 5 : memberCode == 600 ? 10
                         : memberCode == 700 ? 5 : memberCode == 800 ? 6 : 9);
  }
  for (Node* node : source.m_nodes) {
    if (node->key.empty()) {
      m_nodes.push_back(node);  // a note of the whole run
      continue;
    }
    auto it = source.m_keyToCode.find(node->key);
    if (it == source.m_keyToCode.end()) continue;
    if (it->second >= low && it->second <= high) m_nodes.push_back(node);
  }
}

bool TreeItemGrp::WriteTo(JcAuditFile& file) const {
  file.WriteStamp();
  file.WriteInt64(static_cast<int64_t>(m_nodes.size()));
  for (const Node* n : m_nodes) {
    file.WriteStamp();
    file.WriteInt32(n->flag);
    file.WriteWide(n->key);
    file.WriteWide(n->label);
  }
  file.WriteMap(m_keyToCode);
  file.WriteMap(m_codeToKey);
  file.WriteMap(m_codeToLabel);
  file.WriteInt64(static_cast<int64_t>(m_codeToGroup.size()));
  for (const auto& [code, g] : m_codeToGroup) {
    file.WriteInt32(code);
    if (!g->WriteTo(file)) return false;
  }
  return true;
}

bool TreeItemGrp::ReadFrom(JcAuditFile& file) {
  int64_t stamp = 0;
  file.ReadInt64(stamp);
  if (!AcceptedStamps().IsAccepted(stamp)) return false;
  int64_t nodes = 0;
  if (!file.ReadInt64(nodes) || nodes < 0) return false;
  for (int64_t i = 0; i < nodes; ++i) {
    Node* n = new Node;
    m_nodes.push_back(n);
    int64_t ns = 0;
    file.ReadInt64(ns);
    if (!AcceptedNodeStamps().IsAccepted(ns)) return false;
    int32_t flag = 1;
    if (!file.ReadInt32(flag) || !file.ReadWide(n->key) || !file.ReadWide(n->label)) return false;
    n->flag = flag;
  }
  std::map<std::wstring, int32_t> keyToCode;
  std::map<int32_t, std::wstring> codeToKey, codeToLabel;
  // Three empty maps write "000", which reads as one count: the tree then holds nothing more.
  if (!file.ReadMap(keyToCode)) return false;
  const bool more = file.ReadMap(codeToKey) && file.ReadMap(codeToLabel);
  m_keyToCode = std::move(keyToCode);
  m_codeToKey = std::move(codeToKey);
  m_codeToLabel = std::move(codeToLabel);
  m_codeToGroup.clear();
  if (!more) return m_nodes.empty() && m_keyToCode.empty();
  int64_t groups = 0;
  if (!file.ReadInt64(groups) || groups < 0) return false;
  for (int64_t i = 0; i < groups; ++i) {
    int32_t code = 0;
    if (!file.ReadInt32(code)) return false;
    ItemGrp* g = new ItemGrp;
    if (!g->ReadFrom(file)) {
      delete g;
      return false;
    }
    if (!m_codeToGroup.emplace(code, g).second) delete g;
  }
  return true;
}
