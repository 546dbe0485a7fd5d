// The raft example through the host: data generation makes the punching bodies and the result archive
// stores them.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "io/AnalysisArchives.h"
#include "session/ProjectFiles.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

TEST(PunchExample, RaftBodiesAreGeneratedAndStored) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "punch-example" / "raft";
  CopyExample("raft", project);
  const fs::path script = project.parent_path() / "run.vzs";
  std::ofstream(script) << "label DRAVO_RESULT\nBaseGenData\nDRAVO_Result_Save\n";
  int status = -1;
  const std::string out =
      RunVeza("--project " + project.string() + " --code gb --script " + script.string(), status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("生成组合墙用于筏板冲切计算"), std::string::npos);

  CreateMainModel();
  g_pCurModel = g_pMainModel;
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  ASSERT_EQ(LoadGeneratedProject(), 1);
  const CBaseModel& m = *g_pCurModel;
  ASSERT_EQ(m.m_aPunchMember.GetSize(), 8);
  for (int i = 0; i < 8; ++i) {
    const CPunchMember* b = m.m_aPunchMember[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(b->m_nNo, i);
    EXPECT_EQ(b->m_nKind, i < 2 ? 2 : 0);
    EXPECT_EQ(b->m_nBearSubId, -1);
    EXPECT_EQ(b->m_nBearId, 0);
    EXPECT_EQ(b->m_nReserved, 1);
    EXPECT_EQ(b->m_bCheck, 1);
    EXPECT_EQ(b->m_aWall.GetSize(), i < 2 ? 1 : 0);
    EXPECT_EQ(b->m_aColumn.GetSize(), i < 2 ? 0 : 1);
  }
  // The two wall bodies hold the walls of axis A (one straight line), the column bodies six distinct columns.
  const CShearWall* w0 = m.m_aShearWall[m.m_aPunchMember[0]->m_aWall[0]];
  const CShearWall* w1 = m.m_aShearWall[m.m_aPunchMember[1]->m_aWall[0]];
  EXPECT_NE(w0, w1);
  EXPECT_EQ(w0->IsOnSameLine(*w1), 1);
  DeleteMainModel();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
}

}  // namespace
