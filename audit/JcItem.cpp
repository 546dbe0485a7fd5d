#include "JcItem.h"

#include "JcAuditContext.h"
#include "JcAuditSetting.h"

#include "framework/CommandFunc.h"
#include "winapi/TextCodec.h"

#include <functional>
#include <map>

#define JC_AUDIT_DEFINE_ITEM(code, name) JcItemCom_##name::~JcItemCom_##name() = default;
JC_AUDIT_ITEM_CLASSES(JC_AUDIT_DEFINE_ITEM)
#undef JC_AUDIT_DEFINE_ITEM

JcStampSet& JcItem::AcceptedStamps() {
  static JcStampSet set;
  return set;
}
JcStampSet& JcItemCom::AcceptedStamps() {
  static JcStampSet set;
  return set;
}

JcItem::JcItem() { AcceptedStamps().Accept(kJcAuditStamp); }

JcItemCom::JcItemCom() {
  AcceptedStamps().Accept(kJcAuditStamp);
  m_itemClass = 3;
}

std::wstring JcItem::GetColourText() const {
  if (m_state != 2) return L"$$";
  std::wstring c = L"C" + std::to_wstring(GetClauseColour(m_clauseClass));
  return c + L"$" + c + L"$" + c;
}

std::string JcItem::GetItemText() const {
  std::string s = JcAuditSetting::GetItemName(m_checkCode);
  if (m_combination >= 0) s += "[" + GetCombinationText(m_combination) + "]";
  s += "：";
  s += m_valueLine;
  if (m_state == 2) s += "，不满足";
  s += m_citation;
  s += " ";
  s += GetClauseTag(m_clauseClass);
  return s;
}

void JcItem::SetResult(int serial, int checkCode, int state, int clauseClass, const std::string& citation,
                       const std::string& valueLine, int combination) {
  m_serial = serial;
  m_checkCode = checkCode;
  m_state = state;
  m_clauseClass = clauseClass;
  m_citation = citation;
  m_valueLine = valueLine;
  m_combination = combination;
}

bool JcItemCom::IsStampAccepted(int64_t stamp) const { return JcItemCom::AcceptedStamps().IsAccepted(stamp); }

bool JcItemCom::WriteTo(JcAuditFile& file) const {
  file.WriteStamp();
  file.WriteInt32(m_checkCode);
  file.WriteStamp();
  file.WriteInt32(m_itemClass);
  file.WriteInt32(m_serial);
  file.WriteInt32(m_state);
  file.WriteInt32(m_clauseClass);
  file.WriteNarrow(m_valueLine);
  file.WriteNarrow(m_citation);
  file.WriteInt32(m_combination);
  file.WriteInt32(m_memberNumber);
  file.WriteInt32(m_memberKind);
  return true;
}

bool JcItemCom::ReadFrom(JcAuditFile& file) {
  int64_t stamp = 0;
  file.ReadInt64(stamp);
  if (!JcItem::AcceptedStamps().IsAccepted(stamp)) return false;
  int32_t itemClass, serial, state, clause, comb, number, kind;
  std::string value, citation;
  if (!file.ReadInt32(itemClass) || !file.ReadInt32(serial) || !file.ReadInt32(state) ||
      !file.ReadInt32(clause) || !file.ReadNarrow(value) || !file.ReadNarrow(citation) ||
      !file.ReadInt32(comb) || !file.ReadInt32(number) || !file.ReadInt32(kind))
    return false;
  m_itemClass = itemClass;
  m_serial = serial;
  m_state = state;
  m_clauseClass = clause;
  m_valueLine = value;
  m_citation = citation;
  m_combination = comb;
  m_memberNumber = number;
  m_memberKind = kind;
  return true;
}

std::string JcItemCom::GetMemberLabel() const {
  return GetMemberKindPrefix(m_memberKind) + "-" + std::to_string(m_memberNumber);
}

std::wstring JcItemCom::GetRowText() const {
  return Utf8ToWide(GetMemberKindName(m_memberKind) + "$" + GetMemberLabel() + "$" + GetItemText());
}

void JcItemCom::OnActivate() {
  if (JcAuditContext* ctx = JcAuditContext::Current()) ctx->SetMemberToRefind(m_memberKind, m_memberNumber);
  CommandFunc::AbortCurrentInteractive();
  CommandFunc::PushCommand(L"QELAudit_ShowResult_JcCom_Refind", 1);
}

JcItemCom* NewAuditItemOfCode(int checkCode) {
  static const std::map<int, std::function<JcItemCom*()>> factory = {
#define JC_AUDIT_FACTORY_ENTRY(code, name) {code, [] { return static_cast<JcItemCom*>(new JcItemCom_##name); }},
      JC_AUDIT_ITEM_CLASSES(JC_AUDIT_FACTORY_ENTRY)
#undef JC_AUDIT_FACTORY_ENTRY
  };
  auto it = factory.find(checkCode);
  return it == factory.end() ? nullptr : it->second();
}

JcItemCom* CreateAuditItem(int checkCode) {
  JcItemCom* item = NewAuditItemOfCode(checkCode);
  if (item) item->m_checkCode = checkCode;
  return item;
}

std::string GetMemberKindName(int kind) {
  static const std::map<int, const char*> names = {
      {1, "独基"}, {2, "梁式独基"}, {3, "地基梁"}, {4, "筏板"}, {5, "防水板"}, {6, "桩基承台"},
      {7, "桩"}, {8, "砌体条基"}, {9, "柱墩"}, {10, "拉梁"}, {13, "柱"}, {14, "墙"},
      {15, "网格点"}, {16, "网格线"}, {17, "房间"}};
  auto it = names.find(kind);
  return it == names.end() ? "未知构件" : it->second;
}

std::string GetMemberKindPrefix(int kind) {
  static const std::map<int, const char*> prefixes = {
      {1, "DJ"}, {2, "DJ"}, {3, "DL"}, {4, "Raft"}, {5, "Fsb"}, {6, "CT"}, {7, "Pile"}, {8, "TJ"},
      {9, "Pier"}, {10, "LL"}, {13, "Z"}, {14, "Wall"}, {15, "Node"}, {16, "Grid"}, {17, "Room"}};
  auto it = prefixes.find(kind);
  return it == prefixes.end() ? "unknow" : it->second;
}

std::string GetClauseTag(int clauseClass) {
  switch (clauseClass) {
    case 1:
    case 2: return "[强条-应]";
    case 3: return "[强条-宜]";
    case 4: return "[非强条-应]";
    case 5: return "[非强条-宜]";
    case 6: return "[最大]";
    default: return "[未知]";
  }
}

std::string GetCombinationText(int number) { return "组合-" + std::to_string(number); }

uint32_t GetClauseColour(int clauseClass) {
  if (clauseClass >= 1 && clauseClass <= 3) return 255;
  if (clauseClass == 4 || clauseClass == 5) return 8421631;
  return 0;
}
