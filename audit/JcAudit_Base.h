#pragma once
// Base of the member audits: the running check, the comparisons with code limits and the
// failed items they file in the result tree of the current context.
#include <functional>
#include <string>

/// The audit's process texts follow the session's language (its findings and settings stay Chinese).
bool AuditEnglish();
inline const char* AuditSay(const char* zh, const char* en) { return AuditEnglish() ? en : zh; }
inline const wchar_t* AuditSay(const wchar_t* zh, const wchar_t* en) { return AuditEnglish() ? en : zh; }

class JcItem;
class JcItemCom;

class JcAudit_Base {
 public:
  JcAudit_Base() = default;
  virtual ~JcAudit_Base() = default;
  /// One check of the member kind; the base has none.
  virtual void RunCheck(int /*checkCode*/) {}
  /// Every check of the member kind, in its order.
  virtual void RunAll() {}

  void BeginCheck(int checkCode);
  /// test(value, limit) true = passes; names and operator texts are UTF-8.
  JcItem* CompareInt(const std::string& name, int value, const std::function<bool(int, int)>& test,
                     const std::string& op, int limit, int clauseClass, int combination);
  JcItem* CompareReal(const std::string& name, double value,
                      const std::function<bool(double, double, double)>& test, const std::string& op,
                      double limit, int precision, int clauseClass, int combination);
  JcItem* CheckMaxInt(const std::string& name, int value, int limit, int clauseClass, int combination);
  // The real comparisons skip a limit that is not finite (a division by a stored 0).
  /// Fails when value >= limit + 1e-6 (NaN fails).
  JcItem* CheckMaxReal(const std::string& name, double value, double limit, int precision, int clauseClass,
                       int combination);
  /// Fails when value < limit - 1e-6 (NaN passes).
  JcItem* CheckMinReal(const std::string& name, double value, double limit, int precision, int clauseClass,
                       int combination);
  JcItem* CheckRangeInt(const std::string& name, int value, int low, int high, int clauseClass, int combination);
  /// Passes for low - 1e-6 <= value < high + 1e-6.
  JcItem* CheckRangeReal(const std::string& name, double value, double low, double high, int precision,
                         int clauseClass, int combination);
  /// Files an item of the running check without a comparison.
  JcItem* AddFailedItem(const std::string& valueLine, int clauseClass, int combination, int state);
  JcItemCom* CreateCheckItem(int checkCode);
  /// "    正在校审：" + name of the running check + "..." (in English "    Auditing: NAME...").
  std::string GetProgressText() const;
  /// The stage of a member kind (100, 200, ... 900): "独基校审" and the log line "独基校审：" (in English
  /// "Isolated footing audit", "Isolated footing audit:").
  static void OpenKindStage(int kindCode);
  /// A member's progress line: format with the number, in English "    Auditing the CHECK of KIND N..."
  /// from the running check.
  static std::string MemberProgressText(const char* format, int number);
  /// Member of the last item; nothing when there is none.
  void SetItemMember(int memberNumber, int memberKind);

  int m_checkCode = 0;
  std::string m_citation;
  int m_itemCounter = -1;
  JcItemCom* m_lastItem = nullptr;
};
