/*
 * Drives a whole audit run with fake member audits, so that the run order, result tree, result
 * file and viewer are tested apart from real checks. The fixture registers one fake per member
 * kind; RunAudit calls them, and each leaves its code in a shared list while two also add failing
 * items. Those items are then followed from the tree into JcAuditResult.dat, back into a second
 * context and out to the viewer. Each test must start with an empty list and its own project
 * folder, because the list and the viewer's state are global.
 */
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "JcAudit_Base.h"
#include "JcItem.h"

#include "checkup/QELCheckOut.h"
#include "hostapi/VezaHost.h"
#include "LogLines.h"

#include <gtest/gtest.h>

namespace {

// Codes of the fakes in the order they ran. It outlives a test, so SetUp empties it, and a test
// that runs twice has to clear it in between.
std::vector<int> g_ran;

// A member audit that records its run and fails one check per member code.
class FakeAudit : public JcAudit_Base {
 public:
  explicit FakeAudit(int code) : m_code(code) {}
  void RunAll() override {
    // Recorded before any check is looked at, so a kind shows up here even when it adds no item.
    g_ran.push_back(m_code);
    if (m_code == 400) {
      BeginCheck(407);
      if (!JcAuditContext::Current()->IsCheckOn(407)) return;
      m_citation = "《建筑桩基技术规范》JGJ94-2008第5.2.1条";
      for (int cap = 0; cap < 2; ++cap) {
        // 436 exceeds 400, so each pass adds a failing item. SetItemMember has to come after it,
        // since it puts the member on the item just made: indices 1 and 2 give CT-1 and CT-2.
        CheckMaxReal("（非地震）Nkavg", 436.0, 400.0, 1, 2, 1);
        SetItemMember(cap + 1, 6);
      }
    } else if (m_code == 600) {
      BeginCheck(603);
      // A lower limit this time: 450 is below 480. The combination -1 leaves the "[组合-n]" part out
      // of the viewer's line.
      CheckMinReal("基础高度", 450.0, 480.0, 1, 4, -1);
      SetItemMember(1, 8);
    }
    UpdateAuditElapsedTime();
  }

 private:
  int m_code;
};

// The factories capture the code by value, as they are called long after the loop variable is
// gone.
void RegisterFakes() {
  for (int code : {100, 200, 300, 400, 500, 600, 700, 800, 900})
    JcAuditContext::RegisterMemberAudit(code, [code] { return std::make_unique<FakeAudit>(code); });
}

struct RunFixture : ::testing::Test {
  void SetUp() override {
    RegisterFakes();
    g_ran.clear();
  }
  // Being a fixture member, the project outlives every context made in a test body, so the folder
  // is still there when a context is destroyed.
  AuditProject project;
};

}  // namespace

// Two separate orders are pinned: kind 400 runs second, yet the tree starts with 100 and keeps
// rising codes.
TEST_F(RunFixture, MemberKindsRunInTheFixedOrderAndTheTreeInCodeOrder) {
  JcAuditContext ctx;
  ctx.RunAudit();
  EXPECT_EQ(g_ran, (std::vector<int>{100, 400, 200, 800, 600, 300, 500, 700, 900}));
  EXPECT_FALSE(vezahost::State().processUiOpen);
  EXPECT_EQ(ctx.ResultTree().GetNodeLabel(0), L"1 独基");
  EXPECT_EQ(ctx.ResultTree().GetGroupByCode(407)->GetItemCount(), 2);
  // Fourth kind, third child: under 400 come the group 401, then 406, then 407.
  EXPECT_EQ(ctx.ResultTree().GetGroupByCode(407)->m_key, L"004.003");
  EXPECT_TRUE(MandatoryClausesOn);
  EXPECT_TRUE(OtherClausesOn);
  EXPECT_EQ(RunSetting, &ctx.Settings());
}

TEST_F(RunFixture, KindsWithoutAnyCheckOnAreSkipped) {
  JcAuditContext ctx;
  for (int c = 101; c <= 111; ++c) ctx.SetCheckOn(c, false);
  for (int c = 601; c <= 609; ++c) ctx.SetCheckOn(c, false);
  ctx.RunAudit();
  EXPECT_EQ(g_ran, (std::vector<int>{400, 200, 800, 300, 500, 700, 900}));
  // Kinds are numbered by their place among those shown. With 100 gone, 200 becomes 1 and 300
  // becomes 2, although 400 ran first.
  EXPECT_EQ(ctx.ResultTree().GetNodeLabel(0), L"1 地基梁");
  EXPECT_EQ(ctx.ResultTree().GetNodeLabel(10), L"2 筏板");  // after 200 with 201-204 and 206-210

  g_ran.clear();
  for (int c = 1; c <= 909; ++c) ctx.SetCheckOn(c, false);
  ctx.RunAudit();  // a new run clears the items of the last one
  EXPECT_TRUE(g_ran.empty());
  EXPECT_EQ(ctx.ResultTree().GetNodeCount(), 0);
  EXPECT_EQ(ctx.ResultTree().GetGroupByCode(407), nullptr);
}

// The input is in milliseconds: 3725500 is 3600000 + 120000 + 5500, hence 1:02:05.50. The fraction
// has two digits, so 990 ms reads .99, and the leading blank belongs to the text.
TEST(JcAuditRun, ElapsedTimeText) {
  EXPECT_EQ(FormatAuditElapsedTime(3725500), L" 1:02:05.50");
  EXPECT_EQ(FormatAuditElapsedTime(59990), L" 0:00:59.99");
  EXPECT_EQ(FormatAuditElapsedTime(0), L" 0:00:00.00");
}

TEST_F(RunFixture, ResultFileIsWrittenAndReadBackByALaterContext) {
  {
    // This context ends with the block, so what the later one shows can only come from the file.
    JcAuditContext ctx;
    ctx.RunAudit();
    ASSERT_EQ(ctx.WriteAuditResultFile(), 1);
  }
  const std::string bytes = project.Bytes("JcAuditResult.dat");
  EXPECT_EQ(bytes.substr(0, 16), LE<int64_t>(20190129) + LE<int64_t>(20190129));
  // The value line in code page 936: the full-width brackets （ ） are A3 A8 / A3 A9.
  EXPECT_NE(bytes.find("\xA3\xA8\xB7\xC7\xB5\xD8\xD5\xF0\xA3\xA9Nkavg = 436.0 > [400.0]"), std::string::npos);
  EXPECT_NE(bytes.find("\xBB\xF9\xB4\xA1\xB8\xDF\xB6\xC8 = 450.0 \xA3\xBC [480.0]"), std::string::npos);

  JcAuditContext later;
  EXPECT_FALSE(later.ResultsPresent());
  // Nothing is loaded on construction; the first ShowResults reads the file.
  later.ShowResults(400);
  ASSERT_TRUE(later.ResultsPresent());
  const ItemGrp* g = later.ResultTree().GetGroupByCode(407);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->GetItemCount(), 2);
  const auto* second = static_cast<const JcItemCom*>(g->Item(1));
  EXPECT_EQ(second->m_serial, 2);
  EXPECT_EQ(second->m_state, 2);
  EXPECT_EQ(second->m_clauseClass, 2);
  EXPECT_EQ(second->m_combination, 1);
  EXPECT_EQ(second->GetMemberLabel(), "CT-2");
  EXPECT_EQ(second->m_citation, "《建筑桩基技术规范》JGJ94-2008第5.2.1条");
  // The whole tree was read, although only kind 400 is being shown.
  EXPECT_EQ(later.ResultTree().GetNodeLabel(0), L"1 独基");

  // The viewer got the pile-cap part only: its nodes and the two items with their labels.
  const auto& lines = QELCheckOut::LastLines();
  ASSERT_FALSE(lines.empty());
  // The part shown keeps its number from the whole tree, 4 and not 1.
  EXPECT_EQ(lines.front(), L"4 桩基承台");
  EXPECT_TRUE(LogHas(lines, L"  CT-1  承台桩地基承载力[组合-1]：（非地震）Nkavg = 436.0 > [400.0]，不满足"));
  EXPECT_TRUE(LogHas(project.Log(), L"[check]   CT-2  承台桩地基承载力"));
  EXPECT_FALSE(LogHas(lines, L"TJ-1"));
  EXPECT_EQ(QELCheckOut::ShownTree(), &later.ShownTree());
  // 910 lies past the last check code and stands for all kinds, so the item of 603 appears now.
  later.ShowResults(910);
  EXPECT_TRUE(LogHas(QELCheckOut::LastLines(), L"  TJ-1  截面构造：基础高度 = 450.0 ＜ [480.0]，不满足"));
}

TEST_F(RunFixture, AnEmptyTreeReadsBackAsSuccess) {
  JcAuditContext ctx;
  for (int c = 1; c <= 909; ++c) ctx.SetCheckOn(c, false);
  ctx.RunAudit();
  ASSERT_EQ(ctx.WriteAuditResultFile(), 1);
  // stamps, node count 0, the three empty maps as "000", group count 0.
  EXPECT_EQ(project.Bytes("JcAuditResult.dat"),
            LE<int64_t>(20190129) + LE<int64_t>(20190129) + LE<int64_t>(0) + "000" + LE<int64_t>(0));
  // An empty result still reads as 1; 0 is kept for files that cannot be used.
  EXPECT_EQ(ctx.ReadAuditResultFile(), 1);
  EXPECT_EQ(ctx.ResultTree().GetNodeCount(), 0);
}

TEST_F(RunFixture, DamagedResultFilesShowNothing) {
  std::string good;
  {
    JcAuditContext ctx;
    ctx.RunAudit();
    ASSERT_EQ(ctx.WriteAuditResultFile(), 1);
    good = project.Bytes("JcAuditResult.dat");
  }
  std::string wrongItemCode = good;
  // An item is found by its code between two stamps. Skipping the first 8-byte stamp (at + 8)
  // lands on the 4-byte code, which is swapped for 405 without moving any other byte.
  const size_t at = wrongItemCode.find(LE<int64_t>(20190129) + LE<int32_t>(407) + LE<int64_t>(20190129));
  ASSERT_NE(at, std::string::npos);
  wrongItemCode.replace(at + 8, 4, LE<int32_t>(405));
  const std::vector<std::string> damaged = {
      LE<int64_t>(20190128) + good.substr(8),   // wrong file stamp
      good.substr(0, 8) + LE<int64_t>(1) + good.substr(16),  // wrong tree stamp
      good.substr(0, good.size() - 3),          // cut short
      wrongItemCode,                            // an item code without item class
      std::string(),                            // empty file
  };
  for (size_t i = 0; i < damaged.size(); ++i) {
    project.Write("JcAuditResult.dat", damaged[i]);
    JcAuditContext ctx;
    EXPECT_EQ(ctx.ReadAuditResultFile(), 0) << i;
    // Resets the viewer first, so that the null tree expected below belongs to this case and not
    // to the one before.
    QELCheckOut::CheckUpOut(nullptr);
    ctx.ShowResults(910);
    EXPECT_FALSE(ctx.ResultsPresent()) << i;
    EXPECT_EQ(QELCheckOut::ShownTree(), nullptr) << i;
  }
}

TEST_F(RunFixture, WithoutAResultFileNothingIsShownAndNothingSaid) {
  JcAuditContext ctx;
  QELCheckOut::CheckUpOut(nullptr);
  ctx.ShowResults(910);
  EXPECT_FALSE(ctx.ResultsPresent());
  EXPECT_EQ(QELCheckOut::ShownTree(), nullptr);
  EXPECT_FALSE(LogHas(project.Log(), L"[check]"));
}

TEST_F(RunFixture, TheViewerLetsGoOfTreesThatAreRebuiltOrDeleted) {
  {
    JcAuditContext ctx;
    ctx.RunAudit();
    // Set by hand so that ShowResults uses the tree just built in memory; this test writes no
    // result file itself.
    ctx.SetResultsPresent(true);
    ctx.ShowResults(400);
    // 400, the group 401 with 402-404, then 406-412.
    ASSERT_EQ(ctx.ShownTree().GetNodeCount(), 1 + 1 + 3 + 7);
    ctx.RunAudit();  // the old nodes and groups are deleted: the shown tree no longer holds them
    EXPECT_EQ(ctx.ShownTree().GetNodeCount(), 0);
    EXPECT_EQ(ctx.ShownTree().GetGroupByCode(407), nullptr);
  }
  // The shown tree is part of the context, so the viewer's pointer must be dropped when the
  // context is destroyed.
  EXPECT_EQ(QELCheckOut::ShownTree(), nullptr);
}

TEST_F(RunFixture, AuditFolderAndItsCopies) {
  JcAuditContext ctx;
  EXPECT_EQ(ctx.GetAuditFolder(), WideToUtf8(ToWindowsPath(project.AuditDir().string())));
  // Near namesakes on purpose: dravo_1.vdb has to go while Dravo_1.mdb and dravo.vdb stay, so
  // neither stem nor extension alone decides.
  for (const char* name : {"Dravo_0.mdb", "Dravo_1.mdb", "dravo_1.vdb", "JCPlan.vdb", "dravo.vdb", "keep.txt"})
    project.Write(name, "x");
  ctx.DeleteAuditCopies();
  // Those the initialisation makes afresh stay until their new copies are put in place.
  for (const char* name : {"dravo_1.vdb", "JCPlan.vdb"})
    EXPECT_FALSE(std::filesystem::exists(project.AuditDir() / name)) << name;
  for (const char* name : {"Dravo_0.mdb", "Dravo_1.mdb", "dravo.vdb", "keep.txt"})
    EXPECT_TRUE(std::filesystem::exists(project.AuditDir() / name)) << name;
}
