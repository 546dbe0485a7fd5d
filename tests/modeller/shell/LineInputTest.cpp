// Grid lines drawn with the line commands: the temporary grid converted once when the last of a
// chain of line commands ends, in one undo step; a line taken back is not converted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "ops/AutoPlacementWindows.h"
#include "entities/EntityServices.h"
#include "entities/TmpGrid.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "w3n/w3nDbBlock.h"
#include "winapi/Headless.h"

extern "C" int PlugInMessageProc(unsigned int code, wchar_t* a, wchar_t* b);

namespace line_input_test {

int TmpGridLines() {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  int n = 0;
  for (const w3nUniqueID& id : db->BlockIds()) n += dynamic_cast<const V_qelTmpGridLine*>(db->GetBlock(id)) ? 1 : 0;
  return n;
}

void RunLine(const wchar_t* command, const std::vector<std::wstring>& prompts) {
  for (const auto& p : prompts) headless::PushAnswer(headless::Kind::Prompt, p);
  kovcmd::ExecuteTopLevel(command);  // as the host runs a command line: the cleaners of the one before first
  headless::ClearAnswers();
}

TEST(LineInput, AChainOfLineCommandsIsConvertedOnceWhenTheLastEnds) {
  headless::ClearAnswers();
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  // Two separate lines, then connected lines of which the last is taken back.
  RunLine(L"dravo_line2p", {L"0,0", L"6000,0", L"0,6000", L"6000,6000", L"enter"});
  EXPECT_EQ(TmpGridLines(), 2);
  EXPECT_EQ(GetGroupCount(kKindGrid), 0);
  RunLine(L"dravo_line2ps", {L"0,0", L"0,6000", L"6000,6000", L"u", L"enter"});
  // Still the temporary grid: the line command's cleaner saw another line command starting.
  EXPECT_EQ(TmpGridLines(), 3);
  EXPECT_EQ(GetGroupCount(kKindGrid), 0);
  RunLine(L"t", {});
  EXPECT_EQ(TmpGridLines(), 0);
  // (0,0)-(6000,0), (0,6000)-(6000,6000) and (0,0)-(0,6000) on four nodes; the line taken back
  // ((0,6000)-(6000,6000) again) is not there twice.
  EXPECT_EQ(GetGroupCount(kKindGrid), 3);
  EXPECT_EQ(GetGroupCount(kKindNode), 4);
  EXPECT_EQ(db->LastUndoStepName(), L"DRAVO_TRANSTMP2GRID");
  // The conversion is one undo step.
  EXPECT_TRUE(db->Undo());
  EXPECT_EQ(GetGroupCount(kKindGrid), 0);
  EXPECT_EQ(GetGroupCount(kKindNode), 0);
  db->Clear();
  drawing::Current().Reset();
}

TEST(LineInput, NewLinesMeetExistingNodesAndSplitAtThem) {
  headless::ClearAnswers();
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  auto* node = new V_qelAppNode;
  node->rec.x = 3000;
  w3nUniqueID id;
  AddEntityByKind(kKindNode, node, id, 0);
  // Ends 30 mm from (0, 0) are one node; the line passes the node at (3000, 0).
  RunLine(L"dravo_line2p", {L"0,0", L"6000,0", L"30,30", L"0,6000", L"enter"});
  RunLine(L"t", {});
  EXPECT_EQ(GetGroupCount(kKindNode), 4);
  EXPECT_EQ(GetGroupCount(kKindGrid), 3);  // (0,0)-(3000,0), (3000,0)-(6000,0), (0,0)-(0,6000)
  db->Clear();
  drawing::Current().Reset();
}

TEST(LineInput, LinesTakeTheStoreyChosenInTheCommandsWindow) {
  headless::ClearAnswers();
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  for (double z : {0.0, 3600.0}) {
    auto* node = new V_qelAppNode;
    node->rec.x = 50000 + z;
    node->rec.z = z;
    w3nUniqueID id;
    AddEntityByKind(kKindNode, node, id, 0);
  }
  StoreyHeightIndex() = -1;
  headless::PushAnswer(headless::Kind::Dialog, L"3000=#1");  // 3.60 of 0.00, 3.60
  RunLine(L"dravo_line2p", {L"0,0", L"6000,0", L"enter"});
  RunLine(L"t", {});
  ASSERT_EQ(GetGroupCount(kKindNode), 4);
  for (int i : {2, 3}) EXPECT_DOUBLE_EQ(BlockAs<V_qelAppNode>((*GetMemberGroup(kKindNode))[i])->rec.z, 3600.0);
  StoreyHeightIndex() = -1;
  db->Clear();
  drawing::Current().Reset();
}

TEST(LineInput, TheTemporaryGridFormedOrClearedByCommand) {
  headless::ClearAnswers();
  wchar_t none[1] = L"";
  PlugInMessageProc(1, none, none);  // the command table, as the host registers it
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  w3nDbLine line;
  line.SetStartVertex({0, 0, 0});
  line.SetEndVertex({3000, 0, 0});
  ConvertLineToGrid(line);
  CommandFunc::RunCommand(L"dravo_cleargrid");
  EXPECT_EQ(TmpGridLines(), 0);
  w3nUniqueID copy;
  EXPECT_EQ(FindTmpGridCopy(line, copy), 0);
  ConvertLineToGrid(line);
  CommandFunc::RunCommand(L"dravo_formnode");
  EXPECT_EQ(TmpGridLines(), 0);
  EXPECT_EQ(GetGroupCount(kKindGrid), 1);
  EXPECT_EQ(GetGroupCount(kKindNode), 2);
  db->Clear();
  drawing::Current().Reset();
}

}  // namespace line_input_test
