#pragma once
// Audit items: one failed check of one member, with its value line, citation and clause class.
// Narrow texts are UTF-8 in memory.
#include "JcAuditFile.h"

#include <string>

class JcItem {
 public:
  virtual ~JcItem() = default;
  virtual bool IsStampAccepted(int64_t stamp) const = 0;
  /// Reads the record after its leading stamp and check code.
  virtual bool ReadFrom(JcAuditFile& file) = 0;
  virtual bool WriteTo(JcAuditFile& file) const = 0;
  /// Three columns separated by "$".
  virtual std::wstring GetRowText() const { return {}; }
  /// "C<colour>" three times joined by "$" for a failed item, else "$$".
  virtual std::wstring GetColourText() const;
  virtual void OnActivate() {}

  static JcStampSet& AcceptedStamps();

  /// Check name, [组合-n], "：", value line, "，不满足" when failed, citation, " ", clause tag.
  std::string GetItemText() const;
  void SetResult(int serial, int checkCode, int state, int clauseClass, const std::string& citation,
                 const std::string& valueLine, int combination);

  int m_itemClass = 0;
  int m_serial = 0;
  int m_state = 1;
  int m_clauseClass = 0;
  int m_checkCode = 0;
  std::string m_valueLine;
  std::string m_citation;
  int m_combination = -1;

 protected:
  JcItem();
};

/// An item of a member (number 1-based, kind 1 "独基" ... 17 "房间").
class JcItemCom : public JcItem {
 public:
  JcItemCom();
  bool IsStampAccepted(int64_t stamp) const override;
  bool ReadFrom(JcAuditFile& file) override;
  bool WriteTo(JcAuditFile& file) const override;
  std::wstring GetRowText() const override;
  void OnActivate() override;

  static JcStampSet& AcceptedStamps();

  void SetMember(int number, int kind) {
    m_memberNumber = number;
    m_memberKind = kind;
  }
  /// Label prefix and number, e.g. "CT-3".
  std::string GetMemberLabel() const;

  int m_memberNumber = -1;
  int m_memberKind = 1;
};

// The item classes, one per check code.
#define JC_AUDIT_ITEM_CLASSES(X)                                                                    \
  X(102, Duji_Sect_Reinforcement) X(103, Duji_Sect_Section) X(104, Duji_Sect_Concrete)              \
  X(106, Duji_CZL) X(107, Duji_Moment) X(108, Duji_Punch) X(109, Duji_Shear) X(110, Duji_Compress)  \
  X(111, Duji_Settle)                                                                               \
  X(202, Diliang_Sect_Reinforcement) X(203, Diliang_Sect_Section) X(204, Diliang_Sect_Concrete)     \
  X(206, Diliang_CZL) X(207, Diliang_Moment) X(208, Diliang_Shear) X(209, Diliang_Compress)         \
  X(210, Diliang_Settle)                                                                            \
  X(302, Raft_Sect_Reinforcement) X(303, Raft_Sect_Section) X(304, Raft_Sect_Concrete)              \
  X(306, Raft_CZL) X(307, Raft_PileCZL) X(308, Raft_Moment) X(310, Raft_Punch_OneColumn)            \
  X(311, Raft_Punch_OneColumnPier) X(312, Raft_Punch_OneWall) X(313, Raft_Punch_ShortLegWall)       \
  X(314, Raft_Punch_LongLegWall) X(315, Raft_Punch_OnePile) X(316, Raft_Punch_OneDuji)              \
  X(317, Raft_Punch_OneDais) X(318, Raft_Punch_OneRaft) X(320, Raft_Compress) X(321, Raft_Settle)   \
  X(322, Raft_CenterCheck)                                                                          \
  X(402, Dais_Sect_Reinforcement) X(403, Dais_Sect_Section) X(404, Dais_Sect_Concrete)              \
  X(406, Dais_CZL) X(407, Dais_PileCZL) X(408, Dais_Moment) X(409, Dais_Punch) X(410, Dais_Shear)   \
  X(411, Dais_Compress) X(412, Dais_Settle)                                                         \
  X(501, Pile_VerticalCZL) X(502, Pile_KangBaCZL) X(503, Pile_LevelCZL) X(504, Pile_Settle)         \
  X(602, Tiaoji_Sect_Reinforcement) X(603, Tiaoji_Sect_Section) X(604, Tiaoji_Sect_Concrete)        \
  X(606, Tiaoji_CZL) X(607, Tiaoji_Moment) X(608, Tiaoji_Shear) X(609, Tiaoji_Settle)               \
  X(702, Pier_Sect_Reinforcement) X(703, Pier_Sect_Section)                                         \
  X(802, Laliang_Sect_Reinforcement) X(804, Laliang_Moment) X(805, Laliang_Shear)                   \
  X(902, Fsb_Sect_Reinforcement) X(904, Fsb_Moment) X(905, Fsb_Punch) X(906, Fsb_Punch_OneDuji)     \
  X(907, Fsb_Punch_OneDais)

#define JC_AUDIT_DECLARE_ITEM(code, name)          \
  class JcItemCom_##name final : public JcItemCom { \
   public:                                          \
    ~JcItemCom_##name() override;                   \
  };
JC_AUDIT_ITEM_CLASSES(JC_AUDIT_DECLARE_ITEM)
#undef JC_AUDIT_DECLARE_ITEM

/// New item of the class of a check code, with its check code set; null outside the family.
JcItemCom* CreateAuditItem(int checkCode);
/// The same without setting the code.
JcItemCom* NewAuditItemOfCode(int checkCode);

std::string GetMemberKindName(int kind);
std::string GetMemberKindPrefix(int kind);
std::string GetClauseTag(int clauseClass);
std::string GetCombinationText(int number);
/// 255 for clause classes 1-3, 8421631 for 4 and 5, 0 otherwise (COLORREF 0x00BBGGRR).
uint32_t GetClauseColour(int clauseClass);
