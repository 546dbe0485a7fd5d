// The settlement book of a raft with an opening under water: its buoyancy per square metre is taken over the
// base it prints (the outline less the opening), so that the book's lines follow one from another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/analysis/reports/VezaRun.h"

namespace raft_opening_settle_book_test {

namespace fs = std::filesystem;

// The number after key in text, -1 when key is not there.
double After(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  return at == std::string::npos ? -1.0 : std::stod(text.substr(at + key.size()));
}

// "raft" (14 × 14 m, 600 mm, bottom −1.6 m, γ 19 kN/m³) with a 2 × 2 m opening and the lowest water level of the
// parameters at −0.6 m, in the quasi-permanent combination: AREA = 196 − 4 = 192.0 m²; the water stands 1.0 m
// above the base, Pw = 9.8 × 1.0 = 9.8 kPa over that base (before: 9.8 × 192/196 = 9.6, the buoyancy spread
// over the outline with the opening); Pc = 19 × 0.6 + (19 − 9.8) × 1.0 = 20.6 kPa; P0 = ∑(F+G)/AREA − Pc − Pw.
TEST(RaftOpeningSettleBook, BuoyancyPerSquareMetreOverTheBaseItPrints) {
  TempDir dir;
  const fs::path project = fs::path(dir.native()) / "raft";
  CopyExample("raft", project);
  // The water level, the opening and the combinations with the buoyancy, as an engineer enters them.
  std::ofstream(project / "edit.vzs") << "label DRAVO_BUILDING\ndravo_read\n"
                                         "dravo_setpara\ndialog 3041=#7 1060=-0.6 1030=-0.6 3104=1 IDOK\n"
                                         "dravo_raft_app_hole\ndialog 13032=1 13033=1 IDOK\n"
                                         "answer 2000,2000\nanswer 4000,2000\nanswer 4000,4000\nanswer 2000,4000\n"
                                         "answer enter\ndravo_setloadzhuhe\ndravo_save\n";
  const std::string at = "--project " + project.string() + " ";
  int status = -1;
  std::string out = RunVeza(at + "--script " + (project / "edit.vzs").string(), status);
  ASSERT_EQ(status, 0) << out;
  out = RunVeza(at + "BaseGenData BaseAnalysis Txt_jccj", status);
  ASSERT_EQ(status, 0) << out;
  std::ifstream in(project / "基础计算及结果输出" / "QEL-F沉降.out", std::ios::binary);
  const std::string book((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_NE(book.find("-0.60(历史最低水位，Pc与Pw同取)"), std::string::npos) << book.substr(0, 3000);
  const double load = After(book, "∑(F+G)="), area = After(book, "AREA="), pc = After(book, "Pc="),
               pw = After(book, "Pw="), p0 = After(book, "P0=");
  EXPECT_NEAR(area, 192.0, 0.05);
  EXPECT_NEAR(pc, 20.6, 0.05);
  EXPECT_NEAR(pw, 9.8, 0.05);
  // Each printed to one decimal: the four round-offs together within 0.2 kPa.
  EXPECT_NEAR(p0, load / area - pc - pw, 0.2);
}

}  // namespace raft_opening_settle_book_test
