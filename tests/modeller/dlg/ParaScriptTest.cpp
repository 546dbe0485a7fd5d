// The parameter scripts through the host on copies of the "raft" example: a parameter file
// written and read back, then Cancel; fak set on the bearing page, then OK.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "model/JCParaModel.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/modeller/ModelDbQuery.h"
#include "winapi/PathMap.h"

namespace para_script_test {

namespace fs = std::filesystem;
using Row = std::tuple<std::wstring, std::wstring, std::wstring>;

class ParaScript : public ::testing::Test {
 protected:
  // The project after the script: veza's output asserted clean.
  fs::path Run(const std::string& name, const fs::path& script, const char* example = "raft") {
    const fs::path project = fs::path(dir.native()) / name;
    CopyExample(example, project);
    int status = -1;
    const std::string out = RunVeza("--project " + project.string() + " --script " + script.string(), status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("0 failed or unknown"), std::string::npos) << out;
    return project;
  }
  fs::path Script(const char* name) const {
    const std::string source = std::getenv("VEZA_SOURCE_DIR") ? std::getenv("VEZA_SOURCE_DIR") : ".";
    return fs::path(source) / "examples" / "scripts" / name;
  }
  static std::set<Row> CalPara(const fs::path& project) {
    std::set<Row> rows;
    ModelDbQuery db(project / "Dravo_0.MDB");
    zorDAORecordset rs(&db.raw);
    if (rs.Open(dbOpenDynaset, L"select strSecName, strName, strValue from CalPara"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        COleVariant s, n, v;
        rs.GetFieldValue(0, s), rs.GetFieldValue(1, n), rs.GetFieldValue(2, v);
        rows.emplace(s.ToString().GetString(), n.ToString().GetString(), v.ToString().GetString());
      }
    return rows;
  }
  static std::set<std::string> Files(const fs::path& project) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(project)) names.insert(fs::relative(e.path(), project).string());
    return names;
  }
  TempDir dir;
};

// Export, import, Cancel: the parameters as a plain re-read leaves them, the file in the project
// holding the model's values, nothing else written (no advanced parameters handed on).
TEST_F(ParaScript, CancelAfterExportAndImportLeavesTheModel) {
  const fs::path plainScript = fs::path(dir.native()) / "plain.vzs";
  std::ofstream(plainScript) << "label DRAVO_BUILDING\ndravo_read\n";
  const fs::path plain = Run("plain", plainScript);
  const fs::path cancelled = Run("cancelled", Script("setpara-cancel.vzs"));
  const std::set<Row> rows = CalPara(cancelled);
  EXPECT_FALSE(rows.empty());
  EXPECT_EQ(rows, CalPara(plain));
  std::set<std::string> files = Files(cancelled);
  ASSERT_EQ(files.erase("raft.jcpar"), 1u);
  EXPECT_EQ(files, Files(plain));
  // The file carries the model's general and bearing values.
  JCParaModel model;
  CFile f;
  ASSERT_TRUE(f.Open(CString(ToWindowsPath((cancelled / "raft.jcpar").string()).c_str()), CFile::modeRead));
  CArchive ar(&f, CArchive::load, 4096);
  model.Serialize(ar);
  f.Close();
  ModelDbQuery db(cancelled / "Dravo_0.MDB");
  EXPECT_DOUBLE_EQ(model.GetDouble(static_cast<JCParaModel::E_JCPARA>(1)),
                   db.Number(L"select strValue from CalPara where strSecName = 'JcPara' and strName = 'Safety'"));
  EXPECT_EQ(model.GetInt(static_cast<JCParaModel::E_JCPARA>(52)),
            db.Number(L"select strValue from CalPara where strSecName = 'JcPara' and strName = 'istander'"));
}

TEST_F(ParaScript, FakOnTheBearingPageIsStoredWithOk) {
  const fs::path project = Run("ok", Script("setpara-ok.vzs"));
  ModelDbQuery db(project / "Dravo_0.MDB");
  EXPECT_EQ(db.Text(L"select strValue from CalPara where strSecName = 'JcPara' and strName = 'fk'"), L"200.000000");
}

// OK with nothing answered stores what the pages showed: CalPara as a read and a save alone leave
// it, the values the pages hide among them (JGJ 0, the stirrup code 0 of kinds without stirrups,
// the ratio 0.15 of the cap piles and piles). A ratio answered is taken, and only it.
TEST_F(ParaScript, OkWithNothingAnsweredKeepsEveryParameter) {
  auto script = [&](const char* name, const char* dialog) {
    const fs::path path = fs::path(dir.native()) / name;
    std::ofstream(path) << "label DRAVO_BUILDING\ndravo_read\n" << dialog << "dravo_save\n";
    return path;
  };
  const fs::path plain = script("plain.vzs", "");
  const fs::path ok = script("ok.vzs", "dravo_setpara\ndialog IDOK\n");
  const fs::path ratio = script("ratio.vzs", "dravo_setpara\ndialog 3041=材料表 3097[2,6]=0.2 IDOK\n");
  const Row kept[] = {{L"CJCALPara", L"JGJ", L"0"},
                      {L"MaterialPara", L"nGJLevel0", L"0"},
                      {L"MaterialPara", L"nGJLevel2", L"0"},
                      {L"MaterialPara", L"nGJLevel4", L"0"},
                      {L"MaterialPara", L"nGJLevel5", L"0"},
                      {L"MaterialPara", L"MINGJ2", L"0.150000"},
                      {L"MaterialPara", L"MINGJ5", L"0.150000"}};
  for (const char* example : {"tiebeams", "footings", "beams"}) {
    const std::set<Row> read = CalPara(Run(std::string(example) + "-plain", plain, example));
    const std::set<Row> answered = CalPara(Run(std::string(example) + "-ok", ok, example));
    EXPECT_EQ(answered, read) << example;
    for (const Row& r : kept) EXPECT_EQ(answered.count(r), 1u) << example << " " << std::get<1>(r);
  }
  std::set<Row> read = CalPara(Run("footings-plain-2", plain, "footings"));
  std::set<Row> changed = CalPara(Run("footings-ratio", ratio, "footings"));
  ASSERT_EQ(read.erase({L"MaterialPara", L"MINGJ1", L"0.150000"}), 1u);
  ASSERT_EQ(changed.erase({L"MaterialPara", L"MINGJ1", L"0.200000"}), 1u);
  EXPECT_EQ(changed, read);
}

// Stored values the pages show otherwise than they hold, kept by an OK with nothing answered: fak
// 123.456789 kPa and the caps' minimum ratio 0.125 % (shown with two decimals), a stirrup spacing of
// 250 mm (off the list of 100, 150, 200), the 3-D mesh thickness 0 (shown as 0.3), the plate-moment
// switch 2 (both as means; shown as a tick), placement sizes shown in whole millimetres (592.6, 148.1)
// or pile diameters with one decimal (3.14159), the mesher switch 0 (its box hidden, always shown
// ticked). The tapered footing's slope 1:2.5 becomes 1:3, the least GB 50007-2011 8.2.1 allows.
TEST_F(ParaScript, OkWithNothingAnsweredKeepsValuesShownOtherwise) {
  auto prepared = [&](const std::string& name, const char* script) {
    const fs::path project = fs::path(dir.native()) / name;
    CopyExample("raft", project);
    {
      ModelDbQuery db(project / "Dravo_0.MDB");
      for (const wchar_t* sql : {L"update CalPara set strValue = '123.456789' where strName = 'fk'",
                                 L"update CalPara set strValue = '250' where strName = 'm_nFBeamSteelSpace'",
                                 L"update CalPara set strValue = '0.000000' where strName = 'dGridH3D'",
                                 L"update CalPara set strValue = '2' where strName = 'm_nAverage_JDWJ'",
                                 L"update CalPara set strValue = '2.5' where strName = 'gbxs'",
                                 L"update CalPara set strValue = '0.125' where strName = 'MINGJ1'",
                                 L"update CalPara set strValue = '592.5926' where strName = 'hmindj'",
                                 L"update CalPara set strValue = '148.1481' where strName = 'bstone'",
                                 L"update CalPara set strValue = '-3.14159' where strName = 'pilezj'",
                                 L"update CalPara set strValue = '0' where strName = 'nGrid_Mark_New'"})
        EXPECT_TRUE(db.raw.Execute(sql));
    }
    const fs::path file = fs::path(dir.native()) / (name + ".vzs");
    std::ofstream(file) << "label DRAVO_BUILDING\ndravo_read\n" << script << "dravo_save\n";
    int status = -1;
    const std::string out = RunVeza("--project " + project.string() + " --script " + file.string(), status);
    EXPECT_EQ(status, 0) << out;
    return CalPara(project);
  };
  std::set<Row> read = prepared("read", "");
  std::set<Row> ok = prepared("ok", "dravo_setpara\ndialog IDOK\n");
  for (const Row& r : {Row{L"JcPara", L"fk", L"123.456790"}, Row{L"RaftCalPara", L"m_nFBeamSteelSpace", L"250"},
                       Row{L"JcPara", L"dGridH3D", L"0.000000"}, Row{L"RaftCalPara", L"m_nAverage_JDWJ", L"2"},
                       Row{L"MaterialPara", L"MINGJ1", L"0.125000"}, Row{L"DJAutoPara", L"hmindj", L"592.592600"},
                       Row{L"TJAutoPara", L"bstone", L"148.148100"}, Row{L"DAISAutoPara", L"pilezj", L"-3.141590"},
                       Row{L"JcPara", L"nGrid_Mark_New", L"0"}})
    EXPECT_EQ(ok.count(r), 1u) << std::get<1>(r);
  ASSERT_EQ(read.erase({L"DJAutoPara", L"gbxs", L"2.500000"}), 1u);
  ASSERT_EQ(ok.erase({L"DJAutoPara", L"gbxs", L"3.000000"}), 1u);
  EXPECT_EQ(ok, read);
}

}  // namespace para_script_test
