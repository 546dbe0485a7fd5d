// Pile-group coefficients C0, C1, C2 of JGJ 94-2008 Appendix E from the installation's table file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CodeTableCsv.h"
#include "codes/AlgCode_5_5_9.h"
#include "platform/winapi/TempDir.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"

namespace {

// One table entry: three arguments, then the coefficients expected there. Interpolated
// expectations use it too and leave the arguments 0, since only c0 to c2 are compared.
struct Entry {
  double sad, ld, lcbc, c0, c1, c2;
};

// Keeps the row order of the CSV, on which the tests rely when they index entries as 130·s + 10·l
// + r, with sa/d slowest and Lc/Bc fastest. Entry 161 is thus sa/d 3, l/d 20, Lc/Bc 2: 130 + 30 +
// 1.
std::vector<Entry> AppendixE() {
  std::vector<Entry> e;
  for (const auto& r : ReadCodeTable("jgj94_2008_appE_C0C1C2.csv"))
    e.push_back({Num(r[1]), Num(r[2]), Num(r[3]), Num(r[4]), Num(r[5]), Num(r[6])});
  return e;
}

// ψe = C0 + (nb − 1) / (C1·(nb − 1) + C2), nb = √(n·Bc/Lc) (JGJ 94-2008 5.5.9).
double PsiE(const AlgCode_5_5_9& t, int n, double sad, double ld, double bc, double lc) {
  double c0 = 0, c1 = 0, c2 = 0;
  // The lookup takes Lc/Bc, whereas nb below uses the inverse ratio Bc/Lc.
  t.GetCoeff(sad, ld, lc / bc, &c0, &c1, &c2);
  const double nb = std::sqrt(n * bc / lc);
  return c0 + (nb - 1) / (c1 * (nb - 1) + c2);
}

// Lines printed while alive.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address, so a LogCapture must stay where it was built. A second
    // one alive at the same time would take over the lines, and its end would clear the sink for
    // both.
    headless::SetLogSink([this](const std::wstring& line) { lines.push_back(line); });
  }
  // Clears the sink before the lines member is destroyed, so a later message cannot write into a
  // dead vector.
  ~LogCapture() { headless::SetLogSink({}); }
  std::vector<std::wstring> lines;
};

class PileGroupCoefficients : public ::testing::Test {
 protected:
  // Must come before a default-constructed AlgCode_5_5_9, which looks for its file below the
  // program folder.
  void SetUp() override { SetProgramFolder(ToWindowsPath(VezaBinDir())); }
  void TearDown() override { SetProgramFolder(L""); }
};

TEST_F(PileGroupCoefficients, BuildWritesTheTableFile) {
  const std::string path = VezaBinDir() + "/qeljc/code5_5_9.dat";
  ASSERT_TRUE(std::filesystem::exists(path));
  // 5 sa/d × 13 l/d × 10 Lc/Bc values make 650 records of three 8-byte doubles: 650 × 24 = 15600.
  EXPECT_EQ(std::filesystem::file_size(path), 15600u);
  std::ifstream in(path, std::ios::binary);
  // Records have no header before them, so entry 161 starts at byte 161 × 24 = 3864.
  in.seekg(161 * 24);
  unsigned char bytes[24];
  in.read(reinterpret_cast<char*>(bytes), 24);
  double v[3];
  for (int k = 0; k < 3; ++k) {
    std::uint64_t bits = 0;
    // Putting the value together by shifts, highest byte first, gives the same result whatever the
    // byte order of the machine running the test.
    for (int b = 7; b >= 0; --b) bits = (bits << 8) | bytes[8 * k + b];  // little-endian
    std::memcpy(&v[k], &bits, 8);
  }
  EXPECT_EQ(v[0], 0.138);
  EXPECT_EQ(v[1], 1.542);
  EXPECT_EQ(v[2], 6.137);
}

TEST_F(PileGroupCoefficients, EveryEntryReadsBackAtItsNodes) {
  LogCapture log;
  AlgCode_5_5_9 table;
  ASSERT_TRUE(table.IsLoaded());
  EXPECT_TRUE(log.lines.empty());
  const std::vector<Entry> e = AppendixE();
  ASSERT_EQ(e.size(), 650u);
  for (const Entry& x : e) {
    double c0 = 0, c1 = 0, c2 = 0;
    table.GetCoeff(x.sad, x.ld, x.lcbc, &c0, &c1, &c2);
    // Exact comparison on purpose: at a node the interpolation has to hand back the stored value
    // with no rounding from its weights.
    ASSERT_EQ(c0, x.c0) << x.sad << " " << x.ld << " " << x.lcbc;
    ASSERT_EQ(c1, x.c1) << x.sad << " " << x.ld << " " << x.lcbc;
    ASSERT_EQ(c2, x.c2) << x.sad << " " << x.ld << " " << x.lcbc;
  }
}

// Between the listed values the coefficients are linear in each of sa/d, l/d and Lc/Bc (the tables
// are read, not rounded to the nearest entry: sa/d 2.68 is not 3); beyond the lists the end entries hold.
TEST_F(PileGroupCoefficients, LinearBetweenEntriesEndsHeld) {
  AlgCode_5_5_9 table;
  const std::vector<Entry> e = AppendixE();
  ASSERT_EQ(e.size(), 650u);
  const auto at = [&](int i) { return e[static_cast<std::size_t>(i)]; };
  // Moves the fraction w from a to b. For sa/d 2.68 between the entries for 2 and 3, w is 0.68.
  const auto mix = [](const Entry& a, const Entry& b, double w) {
    return Entry{0, 0, 0, a.c0 + w * (b.c0 - a.c0), a.c1 + w * (b.c1 - a.c1), a.c2 + w * (b.c2 - a.c2)};
  };
  struct Case {
    double sad, ld, lcbc;
    Entry want;
  };
  // The indexes follow 130·s + 10·l + r: at(30) and at(160) are sa/d 2 and 3 at l/d 20, Lc/Bc 1.
  // The last two cases clamp all three arguments at once, to sa/d 6, l/d 100, Lc/Bc 10 (entry 649)
  // and to sa/d 2, l/d 5, Lc/Bc 1 (entry 0).
  const Case cases[] = {
      {3, 20, 2, at(161)},                       // an entry
      {3.5, 20, 2, mix(at(161), at(291), 0.5)},  // half way from sa/d 3 to 4
      {2.68, 20, 1, mix(at(30), at(160), 0.68)},
      {3, 22.5, 1, mix(at(160), at(170), 0.5)},  // l/d between 20 and 25
      {3, 20, 1.25, mix(at(160), at(161), 0.25)},
      {3.5, 25, 1, mix(at(170), at(300), 0.5)},
      {8, 150, 15, at(649)},  // beyond every list
      {1, 1, 0.5, at(0)},
  };
  for (const Case& c : cases) {
    double c0 = 0, c1 = 0, c2 = 0;
    table.GetCoeff(c.sad, c.ld, c.lcbc, &c0, &c1, &c2);
    EXPECT_NEAR(c0, c.want.c0, 1e-12) << c.sad << " " << c.ld << " " << c.lcbc;
    EXPECT_NEAR(c1, c.want.c1, 1e-12) << c.sad << " " << c.ld << " " << c.lcbc;
    EXPECT_NEAR(c2, c.want.c2, 1e-12) << c.sad << " " << c.ld << " " << c.lcbc;
  }
  // All three between entries: the mean of the eight corners at the middle of a cell.
  double c0 = 0, c1 = 0, c2 = 0;
  table.GetCoeff(3.5, 22.5, 1.5, &c0, &c1, &c2);
  double m0 = 0;
  // Steps of 1, 10 and 130 in the index move to the next Lc/Bc, l/d and sa/d. With each argument
  // half way, every corner weighs 0.5³ = 1/8.
  for (int i : {160, 161, 170, 171, 290, 291, 300, 301}) m0 += at(i).c0 / 8;
  EXPECT_NEAR(c0, m0, 1e-12);
  // 16 piles, sa/d 3, l/d 20, Bc/Lc 0.25: nb = 2, ψe = 0.205 + 1 / (1.635 + 5.346) = 0.348.
  EXPECT_NEAR(PsiE(table, 16, 3, 20, 5.0, 20.0), 0.205 + 1 / (1.635 + 5.346), 1e-12);
  EXPECT_NEAR(PsiE(table, 16, 3, 20, 5.0, 20.0), 0.348, 5e-4);
}

TEST_F(PileGroupCoefficients, MissingOrShortFileGivesPsiEOfOneAndOneMessage) {
  TempDir dir;
  // 649 complete records and a half one.
  {
    std::ifstream in(VezaBinDir() + "/qeljc/code5_5_9.dat", std::ios::binary);
    // The parentheses round the first iterator keep this line from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    dir.write("short.dat", bytes.substr(0, 15600 - 12));
  }
  for (const std::wstring& path : {dir.win(L"none.dat"), dir.win(L"short.dat")}) {
    // Has to exist before the table, because the message is issued while the constructor loads the
    // file.
    LogCapture log;
    AlgCode_5_5_9 table(path.c_str());
    EXPECT_FALSE(table.IsLoaded());
    for (int n : {1, 4, 16, 100}) {
      // For n = 1 and Bc = Lc, nb is 1 and the fraction becomes 0 / C2. The fallback coefficients
      // therefore need C0 = 1 and a C2 other than 0 to give exactly 1.0.
      EXPECT_EQ(PsiE(table, n, 3, 20, 10, 10), 1.0) << n;
      EXPECT_EQ(PsiE(table, n, 8, 150, 1, 20), 1.0) << n;
    }
    // Still one line after eight lookups: the failure is reported on loading, not on each use.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::wstring::npos);
  }
  // Next to the program: the folder without "qeljc".
  SetProgramFolder(dir.win());
  // The captures of the loop are gone by now, so this one has the sink to itself.
  LogCapture log;
  CreateCode559Table();
  ASSERT_NE(g_pCode559, nullptr);
  EXPECT_FALSE(g_pCode559->IsLoaded());
  EXPECT_EQ(PsiE(*g_pCode559, 9, 4, 30, 3, 3), 1.0);
  EXPECT_EQ(log.lines.size(), 1u);
  // The global table is deleted and nulled here so that later tests do not meet a pointer to freed
  // memory.
  delete g_pCode559;
  g_pCode559 = nullptr;
}

// A damaged file with a NaN in one record was taken, and ψe came out NaN for that cell.
TEST_F(PileGroupCoefficients, FileWithANonFiniteValueGivesPsiEOfOne) {
  TempDir dir;
  std::ifstream in(VezaBinDir() + "/qeljc/code5_5_9.dat", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const double nan = std::nan("");
  // The replacement keeps the file at 15600 bytes, so its length gives no hint of the damage; the
  // values themselves have to be checked on loading.
  bytes.replace(161 * 24 + 8, 8, reinterpret_cast<const char*>(&nan), 8);  // C1 of cell 161
  dir.write("nan.dat", bytes);
  LogCapture log;
  AlgCode_5_5_9 table(dir.win(L"nan.dat").c_str());
  EXPECT_FALSE(table.IsLoaded());
  // Lc/Bc = 10 / 5 = 2 leads straight to the damaged entry 161.
  EXPECT_EQ(PsiE(table, 16, 3, 20, 5.0, 10.0), 1.0);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(PileGroupCoefficients, WrittenRecordsReadBackExactly) {
  TempDir dir;
  std::string bytes;
  // The three values per record use fractions without an exact binary form, a negative sign and
  // magnitudes up to 2^59, so a lost or swapped byte shows up in the comparison.
  for (int i = 0; i < 650; ++i)
    for (double v : {i / 7.0, -i * 1e-3 - 1.0 / 3, std::ldexp(1.0, i % 60) + 0.1}) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &v, 8);
      // Lowest byte first, the order in which the table file is stored.
      for (int b = 0; b < 8; ++b) bytes += static_cast<char>(bits >> (8 * b));
    }
  dir.write("t.dat", bytes);
  AlgCode_5_5_9 table(dir.win(L"t.dat").c_str());
  ASSERT_TRUE(table.IsLoaded());
  const double sa[5] = {2, 3, 4, 5, 6}, ld[13] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
  for (int s = 0; s < 5; ++s)
    for (int l = 0; l < 13; ++l)
      for (int r = 0; r < 10; ++r) {
        // Same numbering as the write loop above. The l/d nodes are unevenly spaced (steps of 5 up
        // to 30, then 10), so l is a position in the list and not a multiple of the value.
        const int i = 130 * s + 10 * l + r;
        double c0 = 0, c1 = 0, c2 = 0;
        table.GetCoeff(sa[s], ld[l], r + 1, &c0, &c1, &c2);
        ASSERT_EQ(c0, i / 7.0) << i;
        ASSERT_EQ(c1, -i * 1e-3 - 1.0 / 3) << i;
        ASSERT_EQ(c2, std::ldexp(1.0, i % 60) + 0.1) << i;
      }
}

// The build tool refuses a table with a missing or repeated entry instead of writing a short file.
TEST_F(PileGroupCoefficients, TableToolRefusesIncompleteTables) {
  const std::string tool = VezaBinDir() + "/../tools/MakeCodeTables";
  ASSERT_TRUE(std::filesystem::exists(tool));
  const char* root = std::getenv("VEZA_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/data/code-tables/jgj94_2008_appE_C0C1C2.csv");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // One heading line and 650 entries.
  ASSERT_EQ(lines.size(), 651u) << "the code table was not found (VEZA_SOURCE_DIR: " << (root ? root : "not set") << ")";
  TempDir dir;
  // Writes the rows to a CSV, runs the tool on it and returns the status of std::system, 0 meaning
  // success. The tool's error output is dropped because two of the runs are meant to fail.
  auto run = [&](const std::vector<std::string>& rows, const std::string& name) {
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    dir.write(name + ".csv", text);
    const std::string cmd = tool + " psie " + dir.native() + "/" + name + ".csv " + dir.native() + "/" + name + ".dat 2>/dev/null";
    return std::system(cmd.c_str());
  };
  EXPECT_EQ(run(lines, "full"), 0);
  std::ifstream built(VezaBinDir() + "/qeljc/code5_5_9.dat", std::ios::binary);
  // The complete table must reproduce the installed file byte for byte.
  EXPECT_EQ(dir.read("full.dat"), std::string((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>()));
  std::vector<std::string> missing = lines;
  missing.erase(missing.begin() + 300);
  EXPECT_NE(run(missing, "missing"), 0);
  std::vector<std::string> repeated = lines;
  // Overwriting a row keeps the count at 650, so the tool cannot detect this case by counting; it
  // has to notice that one entry comes twice and another is absent.
  repeated[300] = lines[299];
  EXPECT_NE(run(repeated, "repeated"), 0);
}

}  // namespace
