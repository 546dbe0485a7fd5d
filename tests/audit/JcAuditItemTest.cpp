/*
 * Tests how audit findings are created, worded, coloured and stored. BeginCheck selects a check
 * code, and a comparison then returns null when the value passes, or a new item that lands in that
 * code's group of the context's result tree. SetItemMember afterwards names the member on the
 * latest item. The audit object and the items are never handed the context, so a JcAuditContext
 * must be alive while they work.
 */
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "JcAudit_Base.h"
#include "JcItem.h"

#include "framework/CommandFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

TEST(JcItem, TextColoursAndLabels) {
  struct Case {
    // State 2 adds the "不满足" wording and a colour, state 1 leaves both out. The clause class picks
    // the bracketed label and the colour, with classes 6 and 9 giving colour 0. The combination is
    // printed as given, and -1 drops its bracket. A kind without a name, such as 11, still gives a
    // row.
    int code, state, clause, comb, kind, number;
    const char* value;
    const char* citation;
    const char* row;
    const wchar_t* colours;
  } cases[] = {
      {407, 2, 2, -1, 6, 3, "Nkavg = 436.0 > R = 400.0", "《建筑桩基技术规范》JGJ94-2008第5.2.1条",
       "桩基承台$CT-3$承台桩地基承载力：Nkavg = 436.0 > R = 400.0，不满足《建筑桩基技术规范》JGJ94-2008第5.2.1条 [强条-应]",
       L"C255$C255$C255"},
      {106, 2, 4, 3, 1, 1, "pk = 210.0 > fa = 180.0", "", "独基$DJ-1$地基承载力[组合-3]：pk = 210.0 > fa = 180.0，不满足 [非强条-应]",
       L"C8421631$C8421631$C8421631"},
      {805, 1, 5, -1, 10, 2, "V = 1.0", "", "拉梁$LL-2$受剪\t：V = 1.0 [非强条-宜]", L"$$"},
      {302, 2, 6, 0, 11, 4, "x", "", "未知构件$unknow-4$配筋[组合-0]：x，不满足 [最大]", L"C0$C0$C0"},
      {302, 2, 9, -1, 4, 1, "x", "", "筏板$Raft-1$配筋：x，不满足 [未知]", L"C0$C0$C0"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<JcItemCom> item(CreateAuditItem(c.code));
    ASSERT_TRUE(item) << c.code;
    // The citation comes before the value here, the reverse of the order in the table.
    item->SetResult(1, c.code, c.state, c.clause, c.citation, c.value, c.comb);
    item->SetMember(c.number, c.kind);
    EXPECT_EQ(item->GetRowText(), Utf8ToWide(c.row)) << c.code;
    // Row and colour texts both have three fields split by "$", so an item without colour still
    // gives "$$" to keep the fields aligned.
    EXPECT_EQ(item->GetColourText(), c.colours) << c.code;
  }
}

TEST(JcItem, EveryCheckCodeOfTheFamilyHasItsClass) {
  const std::vector<int> codes = {102, 103, 104, 106, 107, 108, 109, 110, 111, 202, 203, 204, 206, 207, 208, 209,
                                  210, 302, 303, 304, 306, 307, 308, 310, 311, 312, 313, 314, 315, 316, 317, 318,
                                  320, 321, 322, 402, 403, 404, 406, 407, 408, 409, 410, 411, 412, 501, 502, 503,
                                  504, 602, 603, 604, 606, 607, 608, 609, 702, 703, 802, 804, 805, 902, 904, 905,
                                  906, 907};
  ASSERT_EQ(codes.size(), 66u);
  // Walks all the codes from 0 to 1000, so that a code outside the list, such as the group code
  // 301, is proved to give null and not some default class.
  for (int c = 0; c <= 1000; ++c) {
    std::unique_ptr<JcItemCom> item(CreateAuditItem(c));
    const bool inFamily = std::find(codes.begin(), codes.end(), c) != codes.end();
    ASSERT_EQ(item != nullptr, inFamily) << c;
    if (item) {
      EXPECT_EQ(item->m_checkCode, c);
      EXPECT_EQ(item->m_itemClass, 3);
      EXPECT_EQ(item->m_state, 1);
      EXPECT_EQ(item->m_memberNumber, -1);
    }
  }
  // NewAuditItemOfCode only picks the class. Filling in the check code is left to CreateAuditItem,
  // so this item still has 0.
  std::unique_ptr<JcItemCom> bare(NewAuditItemOfCode(602));
  EXPECT_EQ(bare->m_checkCode, 0);
}

TEST(JcItem, ActivationStoresTheMemberAndPushesTheRefind) {
  AuditProject p;
  JcAuditContext ctx;
  std::unique_ptr<JcItemCom> item(CreateAuditItem(602));
  item->SetMember(5, 8);
  // The abort counter is not reset by this test, so only its increase by one is compared.
  const int aborts = kovcmd::AbortCount();
  item->OnActivate();
  EXPECT_EQ(ctx.RefindKind(), 8);
  EXPECT_EQ(ctx.RefindNumber(), 5);
  EXPECT_EQ(kovcmd::AbortCount(), aborts + 1);
}

namespace {
// Comparisons of one check run inside a context with every check on.
struct BaseFixture : ::testing::Test {
  AuditProject project;
  JcAuditContext ctx;
  JcAudit_Base audit;
  const ItemGrp* Group(int code) { return ctx.ResultTree().GetGroupByCode(code); }
  std::string Line(int code, int index) { return Group(code)->Item(index)->m_valueLine; }
};
}  // namespace

TEST_F(BaseFixture, ComparisonsFailOnlyBeyondTheTolerance) {
  struct Case {
    const char* what;
    std::function<JcItem*()> check;
    const char* line;  // nullptr: passes
  };
  // NaN is not treated alike by the two directions. A NaN value passes CheckMinReal, because "less
  // than the limit" is false for it, yet CheckMaxReal reports it. A limit that is NaN or infinite
  // gives no finding in the cases below.
  const double nan = std::nan("");
  const Case cases[] = {
      {"min 0.0012 < 0.0015", [&] { return audit.CheckMinReal("板顶X向通筋配筋率", 0.0012, 0.0015, 4, 4, -1); },
       "板顶X向通筋配筋率 = 0.0012 ＜ [0.0015]"},
      // 0.9949985 < 0.995 - 1e-6 fails and prints as the limit; 0.9949995 is within the tolerance.
      {"R/S 0.9949985", [&] { return audit.CheckMinReal("R/S", 0.9949985, 0.995, 3, 2, -1); }, "R/S = 0.995 ＜ [0.995]"},
      {"R/S 0.9949995", [&] { return audit.CheckMinReal("R/S", 0.9949995, 0.995, 3, 2, -1); }, nullptr},
      {"min equal", [&] { return audit.CheckMinReal("h", 400.0, 400.0, 1, 4, -1); }, nullptr},
      {"min NaN", [&] { return audit.CheckMinReal("h", nan, 400.0, 1, 4, -1); }, nullptr},
      {"max equal", [&] { return audit.CheckMaxReal("s", 200.0, 200.0, 1, 4, -1); }, nullptr},
      {"max +1e-5", [&] { return audit.CheckMaxReal("地基沉降量", 200.00001, 200.0, 1, 4, -1); },
       "地基沉降量 = 200.0 > [200.0]"},
      {"max NaN", [&] { return audit.CheckMaxReal("s", nan, 200.0, 1, 4, -1); }, "s = nan > [200.0]"},
      {"max int equal", [&] { return audit.CheckMaxInt("n", 3, 3, 4, -1); }, nullptr},
      {"max int over", [&] { return audit.CheckMaxInt("n", 4, 3, 4, -1); }, "n = 4 > [3]"},
      {"range int", [&] { return audit.CheckRangeInt("C", 20, 25, 40, 4, -1); }, "C = 20 不属于 [25, 40]"},
      {"range int bounds", [&] { return audit.CheckRangeInt("C", 40, 25, 40, 4, -1); }, nullptr},
      {"range low", [&] { return audit.CheckRangeReal("d", 8.0, 8.0, 12.0, 1, 4, -1); }, nullptr},
      {"range high", [&] { return audit.CheckRangeReal("d", 12.0, 8.0, 12.0, 1, 4, -1); }, nullptr},
      // (b - b0) / (4 b1 / h1) with b1 = 0 and b / 0: no limit, nothing to report.
      {"min inf limit", [&] { return audit.CheckMinReal("基础高度", 450.0, 720.0 / (4 * 0.0 / 120.0), 1, 4, -1); }, nullptr},
      {"max NaN limit", [&] { return audit.CheckMaxReal("s", 10.0, 0.0 / 0.0, 1, 4, -1); }, nullptr},
      {"range inf", [&] { return audit.CheckRangeReal("d", 12.5, 8.0, 1.0 / 0.0, 1, 4, -1); }, nullptr},
      {"range over", [&] { return audit.CheckRangeReal("d", 12.5, 8.0, 12.0, 1, 4, -1); }, "d = 12.5 不属于 [8.0, 12.0]"},
  };
  for (const Case& c : cases) {
    // BeginCheck restarts the numbering, which is why every finding below has serial 1 although
    // all cases share code 303.
    audit.BeginCheck(303);
    JcItem* item = c.check();
    if (!c.line) {
      EXPECT_EQ(item, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(item, nullptr) << c.what;
    EXPECT_EQ(item->m_valueLine, c.line) << c.what;
    EXPECT_EQ(item->m_state, 2);
    EXPECT_EQ(item->m_checkCode, 303);
    EXPECT_EQ(item->m_serial, 1);
  }
}

TEST_F(BaseFixture, SerialNumbersCitationAndMember) {
  audit.BeginCheck(602);
  audit.SetItemMember(3, 8);  // no item yet: nothing to set
  // The citation has to be set after BeginCheck, which empties it; otherwise the findings of 603
  // would quote the clause of 602.
  audit.m_citation = "《建筑地基基础设计规范》GB50007-2011第8.1.1条";
  ASSERT_TRUE(audit.CheckMaxReal("a", 2.0, 1.0, 1, 4, 2));
  // Applies to the latest item only. The item added next starts again without a member and keeps
  // number -1.
  audit.SetItemMember(3, 8);
  ASSERT_TRUE(audit.AddFailedItem("底部分布筋间距 = 400.0 > [300.0]", 5, -1, 2));
  audit.BeginCheck(603);
  ASSERT_TRUE(audit.CheckMinReal("b", 1.0, 2.0, 1, 4, -1));
  EXPECT_TRUE(audit.m_citation.empty());

  const ItemGrp* g602 = Group(602);
  ASSERT_EQ(g602->GetItemCount(), 2);
  EXPECT_EQ(g602->Item(0)->m_serial, 1);
  EXPECT_EQ(g602->Item(1)->m_serial, 2);
  EXPECT_EQ(g602->Item(0)->m_citation, "《建筑地基基础设计规范》GB50007-2011第8.1.1条");
  EXPECT_EQ(g602->Item(0)->m_combination, 2);
  EXPECT_EQ(static_cast<const JcItemCom*>(g602->Item(0))->GetMemberLabel(), "TJ-3");
  EXPECT_EQ(static_cast<const JcItemCom*>(g602->Item(1))->m_memberNumber, -1);
  EXPECT_EQ(Group(603)->Item(0)->m_serial, 1);
  // The group of a failed class-4 item and a class-5 item is coloured by class 4.
  EXPECT_EQ(g602->GetWorstColour(), 8421631u);
}

TEST_F(BaseFixture, ProgressTextAndCodesWithoutItemClass) {
  audit.BeginCheck(322);
  EXPECT_EQ(audit.GetProgressText(), "    正在校审：重心校核...");
  audit.BeginCheck(301);  // a group code: no item class, no trace
  // 2.0 exceeds 1.0, so null here does not mean that the value passed; it also stands for a code
  // without an item class.
  EXPECT_EQ(audit.CheckMaxReal("x", 2.0, 1.0, 1, 4, -1), nullptr);
  EXPECT_EQ(Group(301), nullptr);
}
