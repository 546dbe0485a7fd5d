// The command table of the group "ZoroZari": order, flags and registration through the framework.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/CommandFunc.h"
#include "shell/AnalysisCommands.h"
#include "shell/CommandTable.h"
#include "shell/ZoroZari_PluginEntry.h"

namespace {

int g_calls = 0;
void CountCall() { ++g_calls; }

TEST(CommandTable, CountsAndTheFourteenOtherFlags) {
  int n = 0;
  const CommandTableEntry* t = GetCommandTable(n);
  ASSERT_EQ(n, 259);
  std::set<std::wstring> names;
  int other = 0;
  for (int i = 0; i < n; ++i) {
    names.insert(t[i].name);
    if (t[i].flags == 0x1000000) ++other;
    else EXPECT_EQ(t[i].flags, 0x1800000u) << i;
  }
  // One fewer than the 259 entries because SetGroup stands in the table twice, at positions 27 and
  // 255.
  EXPECT_EQ(names.size(), 258u);
  EXPECT_EQ(other, 14);
}

TEST(CommandTable, EntriesAtKnownPositions) {
  // A sample row of the table. Positions count from 1, so position 27 is read as t[26].
  struct Row {
    int position;  // 1-based
    const wchar_t* name;
    UINT flags;
    char family;
  };
  const Row rows[] = {
      {1, L"DRAVO_Result_Save", 0x1800000, 'A'}, {5, L"OutputMemberInfoTxt", 0x1000000, 'R'},
      {15, L"DrawBaseModel", 0x1800000, 'V'},    {17, L"DrawPlateThick", 0x1000000, 'V'},
      {27, L"SetGroup", 0x1000000, 'V'},         {35, L"BaseAnalysis", 0x1800000, 'A'},
      {66, L"CalcuLoad", 0x1800000, 'C'},        {139, L"VTK", 0x1800000, 'M'},
      {214, L"Close", 0x1800000, 'A'},           {226, L"GenData_script", 0x1800000, 'P'},
      {232, L"GenCode559Table", 0x1800000, 'T'}, {240, L"SetMomentCoff", 0x1800000, 'H'},
      {255, L"SetGroup", 0x1800000, 'V'},        {259, L"Diedaijisuan", 0x1800000, 'H'},
  };
  int n = 0;
  const CommandTableEntry* t = GetCommandTable(n);
  for (const Row& r : rows) {
    const CommandTableEntry& e = t[r.position - 1];
    EXPECT_STREQ(e.name, r.name) << r.position;
    EXPECT_EQ(e.flags, r.flags) << r.position;
    EXPECT_EQ(e.family, r.family) << r.position;
  }
  // The first entry carries the plug-in's own save routine.
  EXPECT_EQ(t[0].callback, &Cmd_DRAVO_Result_Save);
}

// Every entry registered: identifiers are case-insensitive, the second "SetGroup" is kept
// out by the framework, removing the group leaves nothing of the plug-in.
TEST(CommandTable, RegistrationThroughTheFramework) {
  kovcmd::ResetFramework();
  int n = 0;
  const CommandTableEntry* t = GetCommandTable(n);
  // Works on a copy, so the real table keeps its routines. Giving each copied entry CountCall
  // makes entries without a routine register as well, and lets a run be counted without drawing or
  // calculating.
  std::vector<CommandTableEntry> all(t, t + n);
  for (CommandTableEntry& e : all) e.callback = CountCall;
  // The result is 0 although the second SetGroup is turned away: a duplicate does not count as a
  // failure.
  EXPECT_EQ(RegisterCommandEntries(g_thePlugin, all.data(), n), 0);

  const std::vector<kovcmd::CommandEntry> reg = kovcmd::Commands();
  ASSERT_EQ(reg.size(), 258u);
  EXPECT_EQ(reg.front().Id(), L"ZoroZari_DRAVO_Result_Save");
  EXPECT_EQ(reg[26].name, L"SetGroup");
  // These are the flags of position 27; position 255 has 0x1800000, so this shows that the earlier
  // of the two entries was kept.
  EXPECT_EQ(reg[26].flags, 0x1000000u);
  EXPECT_EQ(reg.back().name, L"Diedaijisuan");

  g_calls = 0;
  EXPECT_EQ(CommandFunc::RunCommand(L"ZoroZari_DrawBaseModel"), 0);
  EXPECT_EQ(CommandFunc::RunCommand(L"zorozari_drawbasemodel"), 0);
  // Both spellings reached the same routine, once each.
  EXPECT_EQ(g_calls, 2);

  g_thePlugin.UnregisterCommands();
  // A command that is no longer registered gives 1, where a successful run gave 0.
  EXPECT_EQ(CommandFunc::RunCommand(L"ZoroZari_DrawBaseModel"), 1);
  EXPECT_TRUE(kovcmd::Commands().empty());
}

// The plug-in registers exactly the entries whose routines exist.
TEST(CommandTable, PluginRegistersTheEntriesWithRoutines) {
  kovcmd::ResetFramework();
  int n = 0;
  const CommandTableEntry* t = GetCommandTable(n);
  // Sets on both sides make the comparison independent of order and of the repeated SetGroup.
  std::set<std::wstring> withRoutine;
  for (int i = 0; i < n; ++i)
    if (t[i].callback != nullptr) withRoutine.insert(t[i].name);
  g_thePlugin.RegisterCommands();
  std::set<std::wstring> registered;
  for (const kovcmd::CommandEntry& e : kovcmd::Commands()) {
    EXPECT_EQ(e.group, L"ZoroZari");
    registered.insert(e.name);
  }
  EXPECT_EQ(registered, withRoutine);
  EXPECT_EQ(registered.count(L"DRAVO_Result_Save"), 1u);
  g_thePlugin.UnregisterCommands();
}

// Each registered command carries one line saying what it does, and the views, pictures, reports
// and result writers say that they need results while the requests that make them do not.
TEST(CommandTable, RegisteredCommandsSayWhatTheyDoAndWhetherTheyNeedResults) {
  kovcmd::ResetFramework();
  g_thePlugin.RegisterCommands();
  const std::vector<kovcmd::CommandEntry> reg = kovcmd::Commands();
  ASSERT_FALSE(reg.empty());
  for (const kovcmd::CommandEntry& e : reg) {
    EXPECT_FALSE(e.description.empty()) << e.Id();
    // A line break or an overlong text would spoil a listing that gives a command one line.
    EXPECT_EQ(e.description.find(L'\n'), std::wstring::npos) << e.Id();
    EXPECT_LE(e.description.size(), 100u) << e.Id();
  }
  // Pairs of command name and expected needsResults. Commands that prepare, calculate or read are
  // false, those that show or write results are true.
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"BaseGenData", false}, {L"BaseAnalysis", false}, {L"BaseReadData", false}, {L"OutputCommand", false},
      {L"GenCode559Table", false}, {L"DrawMeshPre", false}, {L"SetDepth", false}, {L"DrawSlabMx", true},
      {L"DrawCjZud", true}, {L"ColumnPunch", true}, {L"Txt_jccj", true}, {L"OutputMemberInfoTxt", true},
      {L"dravo1", true}, {L"SaveDwvMulti", true}};
  for (const auto& [name, needs] : cases) {
    const auto it = std::find_if(reg.begin(), reg.end(), [&](const kovcmd::CommandEntry& e) { return e.name == name; });
    // Has to stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(it, reg.end()) << name;
    EXPECT_EQ(it->needsResults, needs) << name;
  }
  g_thePlugin.UnregisterCommands();
}

}  // namespace
