// The parameter dialog's pages under the English interface: a script answers a page by the English
// label of a control as by its number, and the value reaches the model database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ExampleDirs.h"
#include "tests/modeller/ModelDbQuery.h"
#include "platform/winapi/TempDir.h"
#include "tests/analysis/reports/VezaRun.h"

namespace parameter_pages_english_test {

// The "CalPara" row's text after the parameter dialog was opened on a copy of the footing example,
// its page chosen in the tree and answered; empty when the row is missing.
std::wstring StoredAfter(const std::string& options, const std::string& answer, const wchar_t* section,
                         const wchar_t* key, int& status, std::string& out) {
  TempDir copy;
  const std::string folder = copy.native() + "/footings";
  CopyExample("footings", folder);
  std::ofstream(folder + "/page.vzs") << "label DRAVO_BUILDING\ndravo_read\ndravo_setpara\ndialog " << answer << "\n";
  out = RunVeza(options + " --project " + folder + " --script " + folder + "/page.vzs", status);
  if (!std::filesystem::exists(folder + "/Dravo_0.MDB")) return L"";
  ModelDbQuery db(folder + "/Dravo_0.MDB");
  return db.Text((std::wstring(L"select strValue from CalPara where strSecName = '") + section + L"' and strName = '" +
                  key + L"'")
                     .c_str());
}

// One control of each page: answered by number and by its English label, the same row; the row
// holds the typed value in the row's own format.
TEST(ParameterPagesEnglish, LabelAndNumberGiveTheSameRow) {
  const struct {
    const char* options;
    const char* page;  // tree title
    const char* byNumber;
    const char* byLabel;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* stored;
  } cases[] = {
      {"--lang en", "\"Buoyancy, civil defence, load combinations\"", "3061=24.5", "\"Density of concrete(kN/m^3)\"=24.5", L"RaftCalPara",
       L"dBetonVolumeWeight", L"24.500000"},
      {"--lang en", "\"Buoyancy, civil defence, load combinations\"", "3104=1", "\"consider lowest water\"=1", L"RaftCalPara", L"IF_WATER1",
       L"1"},
      {"--lang en --code ec", "\"Code edition options\"", "3331=0.85", "\"Concrete coefficient acc\"=0.85", L"StandardOption",
       L"EuroConcreteCoef", L"0.85"},
      {"--lang en --code ec", "\"Code edition options\"", "3320=1", "\"Method 2\"=1", L"StandardOption", L"EuropeMethod", L"1"},
  };
  for (const auto& c : cases) {
    int status = -1;
    std::string out;
    const std::string tree = std::string("3041=") + c.page + " ";
    const std::wstring number = StoredAfter(c.options, tree + c.byNumber + " IDOK", c.section, c.key, status, out);
    EXPECT_EQ(status, 0) << c.byNumber << "\n" << out;
    EXPECT_EQ(number, c.stored) << c.byNumber << "\n" << out;
    const std::wstring label = StoredAfter(c.options, tree + c.byLabel + " OK", c.section, c.key, status, out);
    EXPECT_EQ(status, 0) << c.byLabel << "\n" << out;
    EXPECT_EQ(label, number) << c.byLabel << "\n" << out;
  }
}

}  // namespace parameter_pages_english_test
