/*
 * Feeds whole scripts as wide strings to veza::ParseScript and checks the actions it yields, the
 * answers attached to each, and that incomplete lines are refused with an error text.
 */
#include "host/VezaScript.h"

#include <gtest/gtest.h>

using veza::ScriptAction;
using veza::ScriptAnswer;

TEST(VezaScript, AnswersBelongToTheActionBeforeThem) {
  std::vector<ScriptAction> a;
  std::wstring err;
  ASSERT_TRUE(veza::ParseScript(L"\uFEFFmsgbox IDOK\n# comment\nZoroZari_BaseGenData\r\n  answer 1.5 \n"
                                L"dialog 1001=abc 1002=1 IDOK\nlabel DRAVO_RESULT\npick 3 4\nopen a b.qlc\nlabel -\n",
                                a, err))
      << err;
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0].kind, ScriptAction::Command);
  EXPECT_EQ(a[0].text, L"ZoroZari_BaseGenData");
  // Lines count from 1 and include the msgbox and comment lines, so the command on the third line
  // reports 3.
  EXPECT_EQ(a[0].line, 3);
  ASSERT_EQ(a[0].answers.size(), 3u);  // the leading msgbox answer goes to the first action
  EXPECT_EQ(a[0].answers[0].kind, ScriptAnswer::MessageBox);
  EXPECT_EQ(a[0].answers[1].text, L"1.5");
  EXPECT_EQ(a[0].answers[2].text, L"1001=abc 1002=1 IDOK");
  EXPECT_EQ(a[1].kind, ScriptAction::Label);
  EXPECT_EQ(a[1].text, L"DRAVO_RESULT");
  ASSERT_EQ(a[1].answers.size(), 1u);
  EXPECT_EQ(a[1].answers[0].kind, ScriptAnswer::Pick);
  EXPECT_EQ(a[2].kind, ScriptAction::Open);
  EXPECT_EQ(a[2].text, L"a b.qlc");
  // The lone dash after the last label stands for an empty text.
  EXPECT_EQ(a[3].text, L"");
}

TEST(VezaScript, MalformedLinesAreReported) {
  std::vector<ScriptAction> a;
  std::wstring err;
  // Each text lacks an argument; "pick 3" has one number where the script accepted above has two.
  for (const wchar_t* text : {L"Cmd\nanswer\n", L"open\n", L"pick 3\n"}) {
    a.clear();
    EXPECT_FALSE(veza::ParseScript(text, a, err)) << text;
    EXPECT_FALSE(err.empty());
  }
}
