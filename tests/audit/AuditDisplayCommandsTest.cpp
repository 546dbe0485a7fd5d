// The audit's drawing, zoom and parameter sheet through veza on copies of the "audit" example.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ExampleDirs.h"
#include "analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {
fs::path Copy(const std::string& name) {
  const fs::path to = fs::path(BuildDir()) / "test-output" / "audit-display" / name;
  CopyExample("audit", to);
  return to;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

TEST(AuditDisplayCommands, PicturesTitlesAndTheZoomToAnActivatedPile) {
  const fs::path project = Copy("svg");
  const fs::path svg = project / "svg";
  fs::remove_all(svg);
  fs::create_directories(svg);
  int status = 0;
  const std::string out = RunVeza("--project " + project.string() + " --svg " + svg.string() +
                                      " QELAudit_AuditBase_Run QELAudit_ShowResult_Pile \"QELCheckUp_Activate 1\""
                                      " QELAudit_ShowResult_Raft QELAudit_CloseAuditBase",
                                  status);
  EXPECT_EQ(status, 0) << out;
  // Pile 1: Nk 2500 against 1.2 × 2000 = 2400 kN; its outline and its label are found and zoomed at 0.2.
  EXPECT_GE(Count(out, "（非地震）Nk = 2500.0 > 1.2R = 2400.0"), 1);
  EXPECT_EQ(Count(out, "[view] zoom to 2 entities"), 1) << out;
  EXPECT_EQ(Count(out, "[view] zoom by scale 0.2"), 1);
  const std::string all = Bytes(svg / "01-QELAudit_AuditBase_Run.svg");
  EXPECT_EQ(Count(all, ">所有基础校审<"), 1);
  // One raft, no thickened area or opening; the four piles are not under caps.
  EXPECT_EQ(Count(all, ">主筏板 1，加厚区 0，洞口 0，承台桩 0，非承台桩 4<"), 1);
  EXPECT_EQ(Count(all, ">承台 0，地基梁 0，拉梁 0，条形基础 0，独立基础 0<"), 1);
  EXPECT_EQ(Count(Bytes(svg / "02-QELAudit_ShowResult_Pile.svg"), ">桩校审<"), 1);
  EXPECT_EQ(Count(Bytes(svg / "04-QELAudit_ShowResult_Raft.svg"), ">筏板校审<"), 1);
}

TEST(AuditDisplayCommands, ActivatingBeyondTheListFails) {
  const fs::path project = Copy("activate-none");
  int status = 0;
  const std::string out = RunVeza("--project " + project.string() +
                                      " QELAudit_AuditBase_Run QELAudit_ShowResult_Pile \"QELCheckUp_Activate 2\"",
                                  status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_EQ(Count(out, "QELCheckUp_Activate: 没有第 2 条结果"), 1) << out;
  EXPECT_EQ(Count(out, "[view] zoom to"), 0);
}

TEST(AuditDisplayCommands, ASettlementLimitOfTheSheetGovernsTheRunAndIsKept) {
  const fs::path project = Copy("para");
  const fs::path script = project / "para.txt";
  std::ofstream(script) << "QELAudit_AuditBase_Para\ndialog 校审参数:1028=250 IDOK\nQELAudit_AuditBase_Run\n"
                           "QELAudit_CloseAuditBase\n";
  int status = 0;
  std::string out = RunVeza("--project " + project.string() + " --script " + script.string(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(Count(out, "[dialog] 工程校审参数设置 | 校审参数:1028=250 IDOK -> IDOK"), 1) << out;
  // The raft settles 220 mm: against 200 it fails, against 250 it passes.
  EXPECT_EQ(Count(out, "地基沉降量 = 220.0 > [200.0]"), 0) << out;
  EXPECT_EQ(Count(out, "[check]   "), 7) << out;
  // Closing wrote the settings: the next sheet shows 250, and cancelling keeps it.
  std::ofstream(script) << "QELAudit_AuditBase_Para\ndialog 校审参数:1028=300 IDCANCEL\nQELAudit_AuditBase_Run\n";
  out = RunVeza("--project " + project.string() + " --script " + script.string(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(Count(out, "地基沉降量"), 0) << out;
}

TEST(AuditDisplayCommands, APunchingFindingOfAColumnZoomsToThePlanColumn) {
  const fs::path project = Copy("column");
  int status = 0;
  // Fifth finding of the raft view: column 1's punching, R/S 0.982 against 0.995.
  const std::string out = RunVeza("--project " + project.string() +
                                      " QELAudit_AuditBase_Run QELAudit_ShowResult_Raft \"QELCheckUp_Activate 5\"",
                                  status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(Count(out, "[view] zoom to 1 entities\n[view] zoom by scale 0.2"), 1) << out;
}
