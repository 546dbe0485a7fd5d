// The pile-cap audit through veza on a copy of "footings" whose pile definition carries 400 kN:
// each cap's average pile reaction (1200 + 400 + 2.4 × 2.4 × 1.0 × 25) / 4 = 436.0 kN of the
// standard combination exceeds R = 400.0 (JGJ 94-2008 5.2.1, γ0 1.0). The isolated-footing audit
// of the example as it stands: (1200 + 400 + 25 × 3.312) / 5.76 = 292.15 kPa against fk 180.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ExampleDirs.h"
#include "FileBytes.h"
#include "analysis/reports/VezaRun.h"
#include "sql/vSqlDB.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace fs = std::filesystem;

namespace {

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The analysed copy's audit run; a settings file of another stamp placed first when asked.
std::string RunCapAudit(const std::string& name, bool wrongSettingsStamp, fs::path& project, bool pileCapacity = true) {
  project = fs::path(BuildDir()) / "test-output" / "audit-caps" / name;
  CopyExample("footings", project);
  if (pileCapacity) {
    vSqlDB db;
    db.open_v2(ToWindowsPath((project / "Dravo_0.MDB").string()).c_str(), VSQL_OPEN_READWRITE, nullptr);
    db.execDML(L"UPDATE [DEF_PILE] SET [F1] = 400");
    db.close();
  }
  if (wrongSettingsStamp) {
    fs::create_directories(project / "工程校审");
    std::ofstream(project / "工程校审" / "JcAuditSetting.dat", std::ios::binary) << std::string("\x39\x30\0\0\0\0\0\0", 8);
  }
  std::ofstream(project / "audit.txt") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\ndravo1\n"
                                          "QELAudit_AuditBase_Run\nQELAudit_CloseAuditBase\n";
  int status = 0;
  const std::string out = RunVeza("--project " + project.string() + " --script " + (project / "audit.txt").string(), status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

}  // namespace

TEST(AuditCapCommands, FootingsCapsOverTheirPileCapacity) {
  for (bool wrongStamp : {false, true}) {
    fs::path project;
    const std::string out = RunCapAudit(wrongStamp ? "wrong-stamp" : "caps", wrongStamp, project);
    EXPECT_EQ(Occurrences(out, "[stage] 桩基承台校审"), 1);
    const std::string line = "（非地震）Nkavg = 436.0 > R = 400.0";
    EXPECT_EQ(Occurrences(out, line), 5) << out;
    EXPECT_EQ(Occurrences(out, "[check]   CT-"), 5) << out;  // nothing else of the caps fails
    EXPECT_EQ(Occurrences(FileBytes(project / "工程校审" / "JcAuditResult.dat"), WideToCp936(Utf8ToWide(line))), 5);
  }
}

TEST(AuditCapCommands, FootingsOverTheirSoilCapacity) {
  fs::path project;
  const std::string out = RunCapAudit("footings", false, project, false);
  EXPECT_EQ(Occurrences(out, "[stage] 独基校审"), 1);
  // Four footings, each over fa and, centric, over 1.2 fa = 216.0 with the same pressure.
  EXPECT_EQ(Occurrences(out, "地基承载力[组合-3]：（非地震）pkavg = 292.2 > fa = 180.0"), 4) << out;
  EXPECT_EQ(Occurrences(out, "（非地震）pkmax = 292.2 > 1.2*fa = 216.0"), 4) << out;
  // The slopes of the tapered step, 300 / (1200 − 600) = 0.5 > 1/3 in both directions (GB 50007-2011 8.2.1).
  EXPECT_EQ(Occurrences(out, "X向台阶坡度 = 0.500 > [0.333]"), 4) << out;
  EXPECT_EQ(Occurrences(out, "Y向台阶坡度 = 0.500 > [0.333]"), 4) << out;
  // Under the Chinese codes the audit says nothing of the clauses it takes.
  EXPECT_EQ(out.find("校审按中国规范的条文进行"), std::string::npos) << out;
  EXPECT_EQ(Occurrences(out, "[check]   DJ-"), 16) << out;
}

// The audit checks the results of the edition the project ran: a Eurocode 2 run audited after an
// earlier run under the Chinese codes reads the "…EU" folder, not the stale one beside it. The
// stale results carry the example's own pile capacity; the new run's 400 kN gives the same five
// caps over R = 400.0 (characteristic D + L, (1200 + 400 + 2.4 × 2.4 × 1.0 × 25) / 4 = 436.0).
TEST(AuditCapCommands, AuditReadsTheResultsOfTheEditionThatRan) {
  const fs::path project = fs::path(BuildDir()) / "test-output" / "audit-caps" / "edition";
  CopyExample("footings", project);
  std::ofstream(project / "road.txt") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\ndravo1\n";
  std::ofstream(project / "audit.txt") << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\ndravo1\n"
                                          "QELAudit_AuditBase_Run\nQELAudit_CloseAuditBase\n";
  int status = 0;
  const std::string first = RunVeza("--project " + project.string() + " --script " + (project / "road.txt").string(), status);
  ASSERT_EQ(status, 0) << first;
  ASSERT_TRUE(fs::exists(project / "基础计算及结果输出" / "dravo_1.vdb"));
  vSqlDB db;
  db.open_v2(ToWindowsPath((project / "Dravo_0.MDB").string()).c_str(), VSQL_OPEN_READWRITE, nullptr);
  db.execDML(L"UPDATE [DEF_PILE] SET [F1] = 400");
  // The hand value takes the example's own characteristic combination under EC2 too.
  db.execDML(L"UPDATE [CalPara] SET [strValue] = '1' WHERE [strSecName] = 'LoadZhuHe' AND [strName] = 'CodeType'");
  db.close();
  const std::string out =
      RunVeza("--project " + project.string() + " --code ec --script " + (project / "audit.txt").string(), status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(Occurrences(out, "（非地震）Nkavg = 436.0 > R = 400.0"), 5) << out;
  // Its first line says that it reviews against the Chinese clauses.
  const std::string run = out.substr(std::min(out.size(), out.find("Command: QELAudit_AuditBase_Run")));
  EXPECT_EQ(run.find('\n') + 1, run.find("校审按中国规范的条文进行（设计按欧洲规范EC2计算）。")) << run;
}
