/*
 * Compares member values with limits and records each failure as an item in the result tree of the
 * current context. BeginCheck opens a check, then the Check functions pass their test to
 * CompareInt or CompareReal, or test a range themselves, and failures end in AddFailedItem. Null
 * means that nothing was recorded. m_lastItem links a comparison to the SetItemMember call after
 * it, so that call must come before the next comparison. The remaining functions build progress
 * texts in the session's language.
 */
#include "JcAudit_Base.h"

#include "JcAuditContext.h"
#include "JcAuditSetting.h"
#include "JcItem.h"
#include "TreeItemGrp.h"

#include "hostapi/VezaHost.h"
#include "winapi/TextCodec.h"

#include <cctype>
#include <cmath>
#include <cstdio>

bool AuditEnglish() { return QGetLanguageCode() == 1; }

namespace {
// Absolute, not relative to the limit: it widens the passing side of the real comparisons by the
// same amount at 0.002 as at 200.
constexpr double kTol = 1e-6;

// The check running last, for the members' progress lines.
int g_runningCheck = 0;

// The first snprintf measures the length, the second writes; the extra byte is the string's own
// terminator. Arguments go through C varargs, so a std::string has to be passed as c_str().
std::string Format(const char* fmt, auto... args) {
  int n = std::snprintf(nullptr, 0, fmt, args...);
  std::string s(static_cast<size_t>(n), '\0');
  std::snprintf(s.data(), s.size() + 1, fmt, args...);
  return s;
}
}  // namespace

// Clears the citation, so a clause text must be set after this call. Item numbers restart at 1 for
// each check.
void JcAudit_Base::BeginCheck(int checkCode) {
  m_checkCode = checkCode;
  g_runningCheck = checkCode;
  m_citation.clear();
  m_itemCounter = 1;
  m_lastItem = nullptr;
}

JcItemCom* JcAudit_Base::CreateCheckItem(int checkCode) { return NewAuditItemOfCode(checkCode); }

// The last item is cleared first, so a missing context or item type leaves nothing for
// SetItemMember to change. The number advances only once an item exists, which keeps the numbering
// within a check free of gaps.
JcItem* JcAudit_Base::AddFailedItem(const std::string& valueLine, int clauseClass, int combination, int state) {
  JcAuditContext* ctx = JcAuditContext::Current();
  m_lastItem = nullptr;
  if (!ctx) return nullptr;
  JcItemCom* item = CreateCheckItem(m_checkCode);
  if (!item) return nullptr;
  ctx->ResultTree().AddItem(m_checkCode, item);
  item->SetResult(m_itemCounter++, m_checkCode, state, clauseClass, m_citation, valueLine, combination);
  m_lastItem = item;
  return item;
}

// The test states when the value passes, while op is the text of the broken relation: value 5
// against a maximum of 3 is recorded as "name = 5 > [3]".
JcItem* JcAudit_Base::CompareInt(const std::string& name, int value, const std::function<bool(int, int)>& test,
                                 const std::string& op, int limit, int clauseClass, int combination) {
  // A passing comparison leaves no last item: a member set next must not reach an earlier item.
  if (test(value, limit)) return m_lastItem = nullptr;
  return AddFailedItem(Format("%s = %d %s [%d]", name.c_str(), value, op.c_str(), limit), clauseClass,
                       combination, 2);
}

// Precision affects the text alone. With limit 200 and precision 3, a value of 200.0004 fails and
// reads "200.000 > [200.000]".
JcItem* JcAudit_Base::CompareReal(const std::string& name, double value,
                                  const std::function<bool(double, double, double)>& test, const std::string& op,
                                  double limit, int precision, int clauseClass, int combination) {
  // A limit divided by a stored 0 is no limit: the comparison is skipped.
  if (!std::isfinite(limit) || test(value, limit, kTol)) return m_lastItem = nullptr;
  return AddFailedItem(
      Format("%s = %.*f %s [%.*f]", name.c_str(), precision, value, op.c_str(), precision, limit), clauseClass,
      combination, 2);
}

JcItem* JcAudit_Base::CheckMaxInt(const std::string& name, int value, int limit, int clauseClass, int combination) {
  return CompareInt(name, value, [](int v, int l) { return v <= l; }, ">", limit, clauseClass, combination);
}

// 0.0030005 passes a limit of 0.003, being below 0.003001. A NaN value fails the "less than" and
// is recorded, unlike in CheckMinReal.
JcItem* JcAudit_Base::CheckMaxReal(const std::string& name, double value, double limit, int precision,
                                   int clauseClass, int combination) {
  return CompareReal(
      name, value, [](double v, double l, double tol) { return v < l + tol; }, ">", limit, precision,
      clauseClass, combination);
}

JcItem* JcAudit_Base::CheckMinReal(const std::string& name, double value, double limit, int precision,
                                   int clauseClass, int combination) {
  // Written as "not less" so that NaN passes.
  return CompareReal(
      name, value, [](double v, double l, double tol) { return !(v < l - tol); }, "＜", limit, precision,
      clauseClass, combination);
}

// Both ends belong to the range; with low above high no value passes.
JcItem* JcAudit_Base::CheckRangeInt(const std::string& name, int value, int low, int high, int clauseClass,
                                    int combination) {
  if (low <= value && value <= high) return m_lastItem = nullptr;
  return AddFailedItem(Format("%s = %d 不属于 [%d, %d]", name.c_str(), value, low, high), clauseClass,
                       combination, 2);
}

JcItem* JcAudit_Base::CheckRangeReal(const std::string& name, double value, double low, double high,
                                     int precision, int clauseClass, int combination) {
  // One bound that is not finite skips the whole check, the other bound included.
  if (!std::isfinite(low) || !std::isfinite(high)) return m_lastItem = nullptr;
  if (low - kTol <= value && value < high + kTol) return m_lastItem = nullptr;
  return AddFailedItem(Format("%s = %.*f 不属于 [%.*f, %.*f]", name.c_str(), precision, value, precision, low,
                              precision, high),
                       clauseClass, combination, 2);
}

std::string JcAudit_Base::GetProgressText() const {
  if (AuditEnglish()) return "    Auditing: " + JcAuditSetting::GetItemNameEn(m_checkCode) + "...";
  return "    正在校审：" + JcAuditSetting::GetItemName(m_checkCode) + "...";
}

// Kind 100 gives the stage "Isolated footing audit" and the log line "Isolated footing audit:" in
// English. The cast to unsigned char is needed because toupper is undefined for negative values.
void JcAudit_Base::OpenKindStage(int kindCode) {
  std::string stage = JcAuditSetting::GetItemName(kindCode) + "校审", line = stage + "：";
  if (AuditEnglish()) {
    stage = JcAuditSetting::GetItemNameEn(kindCode) + " audit";
    stage[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(stage[0])));
    line = stage + ":";
  }
  QProcessUI_SetStageInfo(Utf8ToWide(stage).c_str());
  QProcessUI_AddLogStr(Utf8ToWide(line).c_str());
}

// The format is used in the Chinese session only and must take one int. The English text comes
// from the check begun last: for 309 the integer division gives kind 300, hence "Auditing the
// punching of raft 7...". BeginCheck must therefore have run before.
std::string JcAudit_Base::MemberProgressText(const char* format, int number) {
  if (!AuditEnglish()) return Format(format, number);
  return Format("    Auditing the %s of %s %d...", JcAuditSetting::GetItemNameEn(g_runningCheck).c_str(),
                JcAuditSetting::GetItemNameEn(g_runningCheck / 100 * 100).c_str(), number);
}

// Does nothing after a passed comparison, so callers can call it without testing the result.
void JcAudit_Base::SetItemMember(int memberNumber, int memberKind) {
  if (m_lastItem) m_lastItem->SetMember(memberNumber, memberKind);
}
