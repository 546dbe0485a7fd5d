// The verification manual's rows read where the engineer reads them: an example project run through the
// host as a user runs it (data, analysis, the summaries and the result database, then the member's book),
// each value read from the member's book, from the summary, from the result database and from the label the
// member's drawing prints, against one hand value. A row fails when its place disagrees with the hand, so two
// places that disagree fail a row.
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/verification/ManualRows.h"
#include "examples/ExampleProjects.h"
#include "examples/ModelDbBuilder.h"
#include "session/ProjectFiles.h"
#include "winapi/FileApi.h"
#include "platform/winapi/PathMap.h"
#include "tests/PrivateTemp.h"
#include "tests/analysis/reports/CombinationEdition.h"
#include "tests/analysis/reports/VezaRun.h"

namespace manual {
namespace {

namespace fs = std::filesystem;

double DatabaseValue(const fs::path& file, const char* query);

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The drawing commands' DXF copies of a run: "<run>/dxf", beside the project whose result folder is given.
fs::path DxfFolder(const fs::path& folder) { return folder.parent_path().parent_path() / "dxf"; }

// The DXF copy of a command's drawing in the folder ("NN-Command.dxf"); empty when not drawn.
std::string Drawing(const fs::path& folder, const std::string& command) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    const std::string tail = "-" + command + ".dxf";
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) return Text(e.path());
  }
  return std::string();
}

// A layer's name as the DXF writes it, each character beyond ASCII as "\U+XXXX".
std::string DxfName(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    unsigned cp = c & (n == 4 ? 0x07u : n == 3 ? 0x0Fu : 0x1Fu);
    for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    char cell[16];
    std::snprintf(cell, sizeof cell, "\\U+%04X", cp);
    out += cell;
    i += static_cast<std::size_t>(n);
  }
  return out;
}

// One label of a drawing: its text value after `key` (the number as printed and the combination in brackets
// after it) and its verdict by layer (1 on the result layer, 0 on the layer of results that fail).
struct Label {
  double value = -1, verdict = -1;
  int comb = -1, decimals = -1;
};

// The first multi-line text of the DXF whose insertion point lies in the plan box [x0, x1] × [y0, y1] (mm) and
// whose text holds `key` ("Nk,avg=", "Pk,max=", "[Ra=" …).
Label DrawingLabel(const std::string& dxf, const std::string& key, double x0, double y0, double x1, double y1) {
  Label out;
  std::vector<std::pair<int, std::string>> groups;
  for (std::size_t at = 0; at < dxf.size();) {
    std::size_t end = dxf.find('\n', at);
    if (end == std::string::npos) end = dxf.size();
    std::string code = dxf.substr(at, end - at);
    at = end + 1;
    end = dxf.find('\n', at);
    if (end == std::string::npos) end = dxf.size();
    std::string value = dxf.substr(at, end - at);
    at = end + 1;
    if (!value.empty() && value.back() == '\r') value.pop_back();
    try {
      groups.emplace_back(std::stoi(code), value);
    } catch (...) {
      return out;
    }
  }
  const std::string held = DxfName("计算结果1"), failed = DxfName("不符合要求的计算结果");
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].first != 0 || groups[i].second != "MTEXT") continue;
    std::string layer, text;
    double x = 1e300, y = 1e300;
    for (std::size_t j = i + 1; j < groups.size() && groups[j].first != 0; ++j) {
      const auto& [g, v] = groups[j];
      if (g == 8) layer = v;
      if (g == 10) x = std::stod(v);
      if (g == 20) y = std::stod(v);
      if (g == 1 || g == 3) text += v;
    }
    const std::size_t k = text.find(key);
    if (k == std::string::npos || x < x0 || x > x1 || y < y0 || y > y1) continue;
    std::smatch m;
    const std::string rest = text.substr(k + key.size());
    if (!std::regex_search(rest, m, std::regex(R"(^(-?\d+(\.(\d*))?)(\((\d+)\))?)"))) return out;
    out.value = std::stod(m[1].str());
    out.decimals = m[2].matched ? static_cast<int>(m[3].length()) : 0;
    out.comb = m[5].matched ? std::stoi(m[5].str()) : -1;
    out.verdict = layer == held ? 1.0 : layer == failed ? 0.0 : -1.0;
    return out;
  }
  return out;
}

// The label's value where it names the combination `comb` (any when −1), else −1; and its verdict.
std::pair<double, double> LabelOf(const Label& l, int comb) {
  return comb < 0 || l.comb == comb ? std::pair<double, double>{l.value, l.verdict} : std::pair<double, double>{-1, -1};
}

// Said on a drawing's row whose label prints fewer decimals than the books' one: compared at the label's.
std::string Precision(const Label& l) {
  if (l.decimals < 0 || l.decimals >= 1) return std::string();
  return " (the label prints no decimals: compared at its precision)";
}

// The tolerance of a drawing's row: the rows' 0.1 %, or half the label's last printed digit where coarser.
double LabelTol(const Label& l, double hand) {
  const double half = l.decimals < 0 || hand == 0 ? 0 : 0.5 * std::pow(10.0, -l.decimals) / std::fabs(hand);
  return std::max(1e-3, half);
}

// The script's lines run by the host on the project under the edition ("gb", "ec", "aci"), in Chinese or
// in English (lang "en").
bool Host(const fs::path& project, const std::string& code, const fs::path& script, const std::vector<std::string>& lines,
          const std::string& lang = "zh", const std::string& extra = "") {
  {
    std::ofstream out(script, std::ios::binary);
    for (const std::string& l : lines) out << l << "\n";
  }
  int status = 0;
  RunVeza("--project '" + project.string() + "' --code " + code + " --lang " + lang + " --keep-going --threads 1 --script '" +
              script.string() + "'" + extra,
          status);
  return status == 0;
}

// The edition's result folder of the project.
fs::path ResultFolder(const fs::path& project, const std::string& code) {
  return project / (code == "gb" ? "基础计算及结果输出" : code == "ec" ? "基础计算及结果输出EU" : "基础计算及结果输出US");
}

// The project's combinations under ec and aci (a gb project brings its own), then the road that designs it and
// writes the summaries and the database, run through the host in the language.
bool HostRoad(const fs::path& project, const std::string& code, const fs::path& run, const std::string& lang = "zh") {
  const bool combs = code == "gb" || Host(project, code, run / "combinations.vzs",
                                          {"label DRAVO_BUILDING", "dravo_read", "dravo_setloadzhuhe"}, lang);
  return combs && Host(project, code, run / "road.vzs", {"BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1"}, lang);
}

// The book of the member `pick` ("qz_Raft=0") run through the host in the language.
bool HostBook(const fs::path& project, const std::string& code, const fs::path& run, const std::string& pick,
              const std::string& lang = "zh") {
  return Host(project, code, run / "book.vzs", {"BaseReadData", "OutputMemberInfoTxt", "pick xdata:" + pick, "pick cancel"}, lang);
}

// The check row of combination comb "(  c)  avg  max  min  capacity  AVG  MAX …" (a pile check or a bearing
// check) after `from` in the text: its mean value and 1 where AVG holds ("满足"), 0 where it fails; {-1, -1}
// when there is none.
std::pair<double, double> CheckRow(const std::string& text, std::size_t from, int comb) {
  const std::regex row("\\(\\s*" + std::to_string(comb) +
                       R"(\)\s+([-\d.]+)\s+[-\d.]+\s+[-\d.]+\s+[-\d.]+\s+(\S+)\s+\S+)");
  std::smatch m;
  if (from == std::string::npos || !std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), m, row))
    return {-1, -1};
  const std::string w = m[2].str();
  return {std::stod(m[1].str()), w == "满足" || w == "OK" ? 1.0 : w == "不满足" || w == "NO" ? 0.0 : -1.0};
}

// The largest value of the check row of combination comb after `from` (the "max" beside its mean); −1 when
// there is none.
double BookMax(const std::string& text, std::size_t from, int comb) {
  const std::regex row("\\(\\s*" + std::to_string(comb) + R"(\)\s+[-\d.]+\s+([-\d.]+)\s)");
  std::smatch m;
  if (from == std::string::npos || !std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), m, row))
    return -1;
  return std::stod(m[1].str());
}

// The mean value and its verdict (1 holds) of the query's first row in the result database.
std::pair<double, double> DatabaseRow(const fs::path& file, const char* query) {
  std::pair<double, double> out{-1, -1};
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, query, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* avg = sqlite3_column_text(st, 1);
      out = {sqlite3_column_double(st, 0), avg != nullptr && std::string(reinterpret_cast<const char*>(avg)) == "TRUE" ? 1.0 : 0.0};
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// The example "footings" copied and run through the host under the edition as a user runs it: the
// edition's combinations (ec, aci), data, analysis, summaries and the result database, then the books of its
// first cap and first footing, then the pile and bearing drawings (their DXF copies in DxfFolder). The result
// folder, empty when a session failed.
fs::path RunFootingsExample(const std::string& code) {
  const fs::path run = veza_test::PrivateTemp() / ("manual-host-footings-" + code);
  const fs::path project = run / "project";
  CopyExample("footings", project);
  const bool road = HostRoad(project, code, run);
  const bool books = road && Host(project, code, run / "books.vzs",
                                  {"BaseReadData", "OutputMemberInfoTxt", "pick xdata:qz_Dais=0", "pick cancel",
                                   "OutputMemberInfoTxt", "pick xdata:qz_Duji=0", "pick cancel"});
  const bool drawings = books && Host(project, code, run / "drawings.vzs", {"BaseReadData", "DrawPileCapV", "DrawSoilCap"},
                                      "zh", " --dxf '" + (run / "dxf").string() + "'");
  return drawings ? ResultFolder(project, code) : fs::path();
}

// The local compression of DJ-1 of "footings" under the Chinese codes (GB 50010-2010 6.6.1, 6.6.2), read from
// its book and the database: the 600 × 600 column on the top step 1200 × 1200 × 300 of the two-step base
// 2400 × 2400, C25 (fc 11.9, βc 1.0); Ab concentric with Al within the step, 1200² (3·600 would pass its
// edges), βl = √(Ab/Al) = 2; Fl of (1) 1.3·1200 + 1.5·400 = 2160 kN; R = 1.35·βc·βl·fc·Aln, Aln = Al. The
// book's word "不配筋满足" where R/S ≥ 1.6 (no indirect steel needed).
void FootingLocalCompressionGb(Check& c, const fs::path& folder) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F独立基础1.out");
  const fs::path db = folder / "dravo_1.vdb";
  const double fl = 1.3 * 1200 + 1.5 * 400, ab = 1200.0 * 1200, al = 600.0 * 600, betaL = std::sqrt(ab / al);
  const double r = 1.35 * 1.0 * betaL * 11.9 * al / 1e3, ratio = r / fl;
  // The row "( 1)  Fl  βc  βl  fc  Aln  Ab  Al  R/S  word" of the book's section six.
  std::vector<double> v;
  std::string word;
  const std::size_t at = book.find("六、局部受压验算");
  std::smatch m;
  const std::regex row(R"(\n\s*\(\s*\d+\)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+(\S+))");
  if (at != std::string::npos && std::regex_search(book.begin() + static_cast<std::ptrdiff_t>(at), book.end(), m, row)) {
    for (int i = 1; i <= 8; ++i) v.push_back(std::stod(m[i].str()));
    word = m[9].str();
  }
  const auto of = [&v](std::size_t i) { return i < v.size() ? v[i] : -1.0; };
  const std::string in = "example \"footings\", DJ-1 at node 1: two steps 2400 × 2400 × 400 and 1200 × 1200 × 300, C25 (fc 11.9), "
                         "column 600 × 600 centred; basic combination (1) 1.3·1200 + 1.5·400";
  const std::string steps = "Ab = 1200² within the top step, βl = √(1440000/360000) = 2; 1.35·1.0·2·11.9·360000 = " + Num(r) +
                            " kN / " + Num(fl);
  const std::string bookAt = "the book QEL-F独立基础1.out, its local compression", dbAt = "the database dravo_1.vdb, tblDuji_Compress";
  const struct {
    std::string variant, steps;
    double hand, program, tol;
    std::string from;
  } rows[] = {
      {"Fl in the book, kN", "1.3·1200 + 1.5·400", fl, of(0), 1e-4, bookAt},
      {"Fl in the database, kN", "1.3·1200 + 1.5·400", fl, folder.empty() ? -1 : DatabaseValue(db, "SELECT Fl FROM tblDuji_Compress WHERE ID = 0"),
       1e-4, dbAt},
      {"Ab in the book, mm²", "the top step 1200 × 1200", ab, of(5), 1e-6, bookAt},
      {"βl in the book", "√(Ab/Al)", betaL, of(2), 1e-3, bookAt},
      {"R/S in the book (two decimals)", steps, ratio, of(7), 0.005 / ratio + 1e-4, bookAt},
      {"R/S in the database", steps, ratio, folder.empty() ? -1 : DatabaseValue(db, "SELECT RS FROM tblDuji_Compress WHERE ID = 0"),
       1e-4, dbAt},
      {"verdict in the book (1: no indirect steel, R/S ≥ 1.6)", "R/S = " + Num(ratio) + " ≥ 1.6", 1.0,
       word.empty() ? -1.0 : word == "不配筋满足" ? 1.0 : 0.0, 0, bookAt}};
  for (const auto& row : rows) {
    c.rows.push_back({"HL2", "gb", "centred column on a two-step base: " + row.variant, in, row.steps, row.hand, row.program, row.tol});
    c.rows.back().from = row.from;
  }
}

// The one-way shear of DJ-1 of "footings" under the Chinese codes (GB 50007-2011 8.2.9), read from its book: the
// base 2400 wider than bc + 2·h0 = 600 + 2·650 = 1900 both ways, so the clause asks no check; each side's
// distance from the column face to the base edge 900 = 1.3846·h0. The book's word on its four sections
// "不需验算" (1), its line per direction "b  bc  h0  b>bc+2*h0".
void FootingOneWayShearGb(Check& c, const fs::path& folder) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F独立基础1.out");
  const std::size_t at = book.find("五、受剪验算");
  const std::string in = "example \"footings\", DJ-1 at node 1: base 2400 × 2400, two steps 400 + 300 (h0 = 700 − 50 = 650), column "
                         "600 × 600 centred";
  const std::string bookAt = "the book QEL-F独立基础1.out, its one-way shear";
  const auto direction = [&](const std::string& axis) {
    std::smatch m;
    const std::regex line("\\n\\s*" + axis + R"(\s+(\d+)\s+(\d+)\s+(\d+)\s+(\S+))");
    std::array<double, 4> out{-1, -1, -1, -1};
    if (at != std::string::npos && std::regex_search(book.begin() + static_cast<std::ptrdiff_t>(at), book.end(), m, line))
      out = {std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str()), m[4].str() == "b>bc+2*h0" ? 1.0 : 0.0};
    return out;
  };
  for (const char* axis : {"x", "y"}) {
    const std::array<double, 4> d = direction(axis);
    c.rows.push_back({"HV1", "gb", std::string("one-way shear, base wider than bc + 2h0, ") + axis + ": b − (bc + 2·h0) in the book, mm", in,
                      "2400 − (600 + 2·650)", 500.0, d[0] < 0 ? -1 : d[0] - d[1] - 2 * d[2], 1e-6});
    c.rows.back().from = bookAt;
    c.rows.push_back({"HV1", "gb", std::string("one-way shear, base wider than bc + 2h0, ") + axis + ": the book's rule b > bc + 2h0 (1)", in,
                      "2400 > 1900", 1.0, d[3], 0});
    c.rows.back().from = bookAt;
  }
  // The four sections "No.k  STEP  Direct  (c)  Vs  βhs  A0  h0  ft  Dist/h0  -  word".
  const std::regex section(R"(\n\s*No\.(\d)\s+\d+\s+([xy][+-])\s+\(\s*\d+\)\s+[-\d.]+\s+[-\d.]+\s+[-\d.]+\s+[-\d.]+\s+[-\d.]+\s+([-\d.]+)\s+\S+\s+(\S+))");
  int found = 0;
  if (at != std::string::npos)
    for (auto it = std::sregex_iterator(book.begin() + static_cast<std::ptrdiff_t>(at), book.end(), section);
         it != std::sregex_iterator() && found < 4; ++it, ++found) {
      const std::string side = (*it)[2].str();
      c.rows.push_back({"HV1", "gb", "one-way shear, base wider than bc + 2h0, " + side + ": Dist/h0 in the book (two decimals)", in,
                        "(2400 − 600)/2/650", 900.0 / 650, std::stod((*it)[3].str()), 0.005 / (900.0 / 650) + 1e-4});
      c.rows.back().from = bookAt;
      c.rows.push_back({"HV1", "gb", "one-way shear, base wider than bc + 2h0, " + side + ": the book's word 不需验算 (1: no check)", in,
                        "b > bc + 2h0: the clause asks none", 1.0, (*it)[4].str() == "不需验算" ? 1.0 : 0.0, 0});
      c.rows.back().from = bookAt;
    }
  if (found < 4) {
    c.rows.push_back({"HV1", "gb", "one-way shear, base wider than bc + 2h0: the book's four sections (count)", in, "x+, x−, y+, y−",
                      4.0, static_cast<double>(found), 0});
    c.rows.back().from = bookAt;
  }
}

// The same example under the Chinese codes with the session in English: the road, then the English book of
// its first cap and the pile drawing. The result folder, empty when a session failed.
fs::path RunFootingsExampleEn() {
  const fs::path run = veza_test::PrivateTemp() / "manual-host-footings-gb-en";
  const fs::path project = run / "project";
  CopyExample("footings", project);
  const bool road =
      Host(project, "gb", run / "road.vzs", {"BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1"}, "en");
  const bool books = road && Host(project, "gb", run / "books.vzs",
                                  {"BaseReadData", "OutputMemberInfoTxt", "pick xdata:qz_Dais=0", "pick cancel"}, "en");
  const bool drawing = books && Host(project, "gb", run / "drawings.vzs", {"BaseReadData", "DrawPileCapV"}, "en",
                                     " --dxf '" + (run / "dxf").string() + "'");
  return drawing ? project / "基础计算及结果输出" : fs::path();
}

// The pile of the largest standard reaction in tblPile_VerticalCZL, −1 when there is none.
int LargestPile(const fs::path& db) {
  return static_cast<int>(DatabaseValue(db, "SELECT ID FROM tblPile_VerticalCZL ORDER BY Nk DESC LIMIT 1"));
}

// The "pileraft" example built afresh with the capacity of its sixteen piles lowered to R 1200 kN, run
// through the host under the edition: combinations (ec, aci), the road, then the raft's book and the book of
// the pile of the largest reaction, then its pile drawing. The result folder, empty when the build or a
// session failed.
constexpr double kPileRaftR = 1200.0;
fs::path RunPileRaftLowered(const std::string& code) {
  const fs::path run = veza_test::PrivateTemp() / ("manual-host-pileraft-" + code);
  const fs::path project = run / "pileraft";
  fs::remove_all(project);
  fs::create_directories(run);
  const bool built = fixtures::BuildRaftExample(ToWindowsPath(project.string()), ToWindowsPath(VezaBinDir() + "/qeljc"),
                                                [](fixtures::ModelDbBuilder& b, int raft) {
                                                  const int def = b.AddPileDef(600, kPileRaftR);
                                                  for (double y : {0.0, 4000.0, 8000.0, 12000.0})
                                                    for (double x : {0.0, 4000.0, 8000.0, 12000.0}) b.AddPile(x, y, def, 15.0);
                                                  b.AddRaftRegion(raft, 1, 400, -2.0,
                                                                  {{4800, 4800}, {7200, 4800}, {7200, 7200}, {4800, 7200}});
                                                }) &&
                     fixtures::WriteExampleSuperstructure(ToWindowsPath(project.string()), L"pileraft");
  const bool road = built && HostRoad(project, code, run);
  const int pile = road ? LargestPile(ResultFolder(project, code) / "dravo_1.vdb") : -1;
  const bool book = road && pile >= 0 &&
                    Host(project, code, run / "book.vzs",
                         {"BaseReadData", "OutputMemberInfoTxt", "pick xdata:qz_Raft=0", "pick cancel", "OutputMemberInfoTxt",
                          "pick xdata:qz_Pile=" + std::to_string(pile), "pick cancel"});
  const bool drawing = book && Host(project, code, run / "drawings.vzs", {"BaseReadData", "DrawPileCapV"}, "zh",
                                    " --dxf '" + (run / "dxf").string() + "'");
  return drawing ? ResultFolder(project, code) : fs::path();
}

// The verdict word as 1 (holds), 0 (fails) or −1 (another word).
double Verdict(const std::string& w) {
  return w == "满足" || w == "OK" || w == "YES" ? 1.0 : w == "不满足" || w == "不满足!" || w == "NO" || w == "NO!" ? 0.0 : -1.0;
}

// The pile check table "(c) Nk,avg Nk,max Nk,min R AVG MAX" (a W before the combination of one with wind)
// after `from`, up to the blank line that ends it: its largest Nk,max with that row's R and MAX.
std::array<double, 3> LargestMaxRow(const std::string& text, std::size_t from) {
  std::array<double, 3> best{-1, -1, -1};
  if (from == std::string::npos) return best;
  const std::size_t head = text.find("组合号", from);
  if (head == std::string::npos) return best;
  std::size_t end = text.find("\r\n\r\n", head);
  if (end == std::string::npos) end = text.size();
  const std::string table = text.substr(head, end - head);
  const std::regex row(R"(\(\s*\d+\)\s+[-\d.]+\s+([-\d.]+)\s+[-\d.]+\s+([-\d.]+)\s+\S+\s+(\S+))");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it) {
    const double nk = std::stod((*it)[1].str());
    if (nk > best[0]) best = {nk, std::stod((*it)[2].str()), Verdict((*it)[3].str())};
  }
  return best;
}

// The raft's row of tblRaft_PileCZL: {Nk,max, R, MAX}.
std::array<double, 3> DatabaseMaxRow(const fs::path& file) {
  std::array<double, 3> out{-1, -1, -1};
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Nkmax, R, MAX FROM tblRaft_PileCZL WHERE RaftID = 0", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* v = sqlite3_column_text(st, 2);
      out = {sqlite3_column_double(st, 0), sqlite3_column_double(st, 1),
             v != nullptr && std::string(reinterpret_cast<const char*>(v)) == "TRUE" ? 1.0 : 0.0};
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// The raft's Nk,avg of tblRaft_PileCZL, −1 when there is none.
double DatabaseAvg(const fs::path& file) {
  double out = -1;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Nkavg FROM tblRaft_PileCZL WHERE RaftID = 0", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      out = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// The pile raft's largest pile reaction against 1.2·R (JGJ 94-2008 5.2.1-2), read from the raft's book, the
// pile summary, the database and the pile drawing's label: R in each place and each place's verdict. The
// reactions come from the raft's analysis (piles and soil springs): the hand takes the database's Nk,max and
// the clause's limit; with R < Nk,max ≤ 1.2·R a place that checked Nk,max against R would print a failure.
void PileRaftPiles(Check& c, const std::string& code, const fs::path& folder) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F筏板1.out");
  const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F桩承载力验算.out");
  // The raft's label "Nk,avg=…\PNk,max=…\P[Ra=…]" below its outline, the only one of the drawing.
  const std::string dxf = folder.empty() ? std::string() : Drawing(DxfFolder(folder), "DrawPileCapV");
  const Label max = DrawingLabel(dxf, "Nk,max=", -1e9, -1e9, 1e9, 1e9), ra = DrawingLabel(dxf, "[Ra=", -1e9, -1e9, 1e9, 1e9);
  const std::array<double, 3> places[] = {LargestMaxRow(book, book.find("桩承载力验算")),
                                          LargestMaxRow(summary, summary.find("筏板群桩承载力")),
                                          folder.empty() ? std::array<double, 3>{-1, -1, -1}
                                                         : DatabaseMaxRow(folder / "dravo_1.vdb"),
                                          {max.value, ra.value, max.verdict}};
  const std::string at = Precision(max);
  const std::string where[] = {"the book QEL-F筏板1.out, its pile check", "the summary QEL-F桩承载力验算.out, its raft pile group table",
                               "the database dravo_1.vdb, tblRaft_PileCZL",
                               "the drawing DrawPileCapV (DXF), the raft's label \"Nk,max=…\" and \"[Ra=…]\", its layer the "
                               "verdict of Nk,avg and Nk,max"};
  const std::string names[] = {"book", "summary", "database", "drawing's label" + at};
  const std::string in = "example \"pileraft\" built with its sixteen 600 mm piles of 15 m at R " + Num(kPileRaftR) +
                         " kN (the example's 2000 lowered), the raft, loads and thickened zone as the example";
  const double nk = places[2][0], limit = 1.2 * kPileRaftR;
  const double avg = folder.empty() ? -1 : DatabaseAvg(folder / "dravo_1.vdb");
  for (int i = 0; i < 4; ++i) {
    c.rows.push_back({"HP1", code, "R in the " + names[i], in, "the piles' R as built", kPileRaftR, places[i][1],
                      i == 3 ? LabelTol(ra, kPileRaftR) : 1e-4});
    c.rows.back().from = where[i];
  }
  for (int i = 0; i < 3; ++i) {
    c.rows.push_back({"HP1", code, "verdict MAX in the " + names[i] + ", R < Nk,max ≤ 1.2R", in,
                      "Nk,max = " + Num(nk) + " (the analysis, as the database holds it) > R = " + Num(kPileRaftR) +
                          ", ≤ 1.2·R = " + Num(limit) + ": holds",
                      nk > kPileRaftR && nk <= limit ? 1.0 : 0.0, places[i][2], 0});
    c.rows.back().from = where[i];
  }
  // The drawing's colour checks Nk,avg ≤ R (5.2.1-1) and Nk,max ≤ 1.2·R together.
  c.rows.push_back({"HP1", code, "verdict by colour in the " + names[3] + ", R < Nk,max ≤ 1.2R", in,
                    "Nk,avg = " + Num(avg) + " ≤ R = " + Num(kPileRaftR) + " and Nk,max = " + Num(nk) + " ≤ 1.2·R = " +
                        Num(limit) + " (the analysis, as the database holds them): holds",
                    avg >= 0 && avg <= kPileRaftR && nk > kPileRaftR && nk <= limit ? 1.0 : 0.0, places[3][2], 0});
  c.rows.back().from = where[3];
  // The largest reaction each place prints is the database's.
  for (int i : {0, 1, 3}) {
    c.rows.push_back({"HP1", code, "Nk,max in the " + names[i] + " against the database", in,
                      "the same reaction in both places (one decimal)", nk, places[i][0], i == 3 ? LabelTol(max, nk) : 1e-3});
    c.rows.back().from = where[i];
  }
}

// A single pile's table "(c) Nk Ra verdict …" (a W before a combination with wind) after `from`, up to the
// blank line that ends it: its largest Nk with that row's Ra and its verdict of Nk ≤ 1.2·Ra.
std::array<double, 3> PileTableMax(const std::string& text, std::size_t from) {
  std::array<double, 3> best{-1, -1, -1};
  if (from == std::string::npos) return best;
  const std::size_t head = text.find("组合号", from);
  if (head == std::string::npos) return best;
  std::size_t end = text.find("\r\n\r\n", head);
  if (end == std::string::npos) end = text.size();
  const std::string table = text.substr(head, end - head);
  const std::regex row(R"(\(\s*\d+\)\s+([-\d.]+)\s+([-\d.]+)\s+(\S+))");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it) {
    const double nk = std::stod((*it)[1].str());
    if (nk > best[0]) best = {nk, std::stod((*it)[2].str()), Verdict((*it)[3].str())};
  }
  return best;
}

// The pile's row of tblPile_VerticalCZL: {Nk, Ra, Result}.
std::array<double, 3> DatabasePileRow(const fs::path& file, int pile) {
  std::array<double, 3> out{-1, -1, -1};
  sqlite3* db = nullptr;
  const std::string query = "SELECT Nk, Ra, Result FROM tblPile_VerticalCZL WHERE ID = " + std::to_string(pile);
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* v = sqlite3_column_text(st, 2);
      out = {sqlite3_column_double(st, 0), sqlite3_column_double(st, 1),
             v != nullptr && std::string(reinterpret_cast<const char*>(v)) == "TRUE" ? 1.0 : 0.0};
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// The single pile of the lowered pile raft with the largest reaction, read from its book, the summary's single
// piles and the database: Ra in each place, its largest standard Nk against the database's and each place's
// verdict. The reactions are the raft analysis's: the hand takes the database's Nk and the clause's limit,
// Nk ≤ 1.2·Ra under every edition (the book's and the summary's "Nk<1.2*Ra"); with Ra < Nk ≤ 1.2·Ra a place
// that checked Nk against Ra would print a failure.
void SinglePile(Check& c, const std::string& code, const fs::path& folder) {
  const int pile = folder.empty() ? -1 : LargestPile(folder / "dravo_1.vdb");
  const std::string label = "ZH-" + std::to_string(pile + 1);
  const std::string book = pile < 0 ? std::string() : Text(folder / ("QEL-F基桩" + std::to_string(pile + 1) + ".out"));
  const std::string summary = pile < 0 ? std::string() : Text(folder / "QEL-F桩承载力验算.out");
  const std::size_t inSummary = summary.find("一、单桩承载力");
  const std::array<double, 3> places[] = {
      PileTableMax(book, book.find("桩基承载力验算")),
      PileTableMax(summary, inSummary == std::string::npos ? inSummary : summary.find(label + " ", inSummary)),
      pile < 0 ? std::array<double, 3>{-1, -1, -1} : DatabasePileRow(folder / "dravo_1.vdb", pile)};
  const std::string where[] = {"the book QEL-F基桩" + std::to_string(pile + 1) + ".out, its vertical check",
                               "the summary QEL-F桩承载力验算.out, its single piles, " + label,
                               "the database dravo_1.vdb, tblPile_VerticalCZL (Nk, Ra, Result)"};
  const std::string names[] = {"book", "summary", "database"};
  const std::string in = "example \"pileraft\" built with its sixteen 600 mm piles of 15 m at Ra " + Num(kPileRaftR) +
                         " kN (the example's 2000 lowered), the raft, loads and thickened zone as the example; " + label +
                         ", the pile of the largest reaction";
  const double nk = places[2][0], limit = 1.2 * kPileRaftR;
  const bool band = nk > kPileRaftR && nk <= limit;
  for (int i = 0; i < 3; ++i) {
    c.rows.push_back({"HP2", code, "Ra in the " + names[i] + ", kN", in, "the piles' Ra as built", kPileRaftR, places[i][1], 1e-4});
    c.rows.back().from = where[i];
  }
  for (int i = 0; i < 2; ++i) {
    c.rows.push_back({"HP2", code, "largest Nk in the " + names[i] + " against the database, kN", in,
                      "the same reaction in both places (one decimal)", nk, places[i][0], 1e-3});
    c.rows.back().from = where[i];
  }
  const std::string reaction = "Nk = " + Num(nk) + " (the analysis, as the database holds it) > Ra = " + Num(kPileRaftR);
  for (int i = 0; i < 3; ++i) {
    c.rows.push_back({"HP2", code, "verdict Nk<1.2*Ra in the " + names[i] + ", Ra < Nk ≤ 1.2Ra", in,
                      reaction + ", ≤ 1.2·Ra = " + Num(limit) + ": holds", band ? 1.0 : 0.0, places[i][2], 0});
    c.rows.back().from = where[i];
  }
}

// The example "caps" copied and run through the host under the edition on its own combinations (declared made
// for it): the road, then the books of CT-1's two piles (ZH-1, ZH-2) in Chinese. The result folder, empty
// when a session failed.
fs::path RunCapsPiles(const std::string& code) {
  const fs::path run = veza_test::PrivateTemp() / ("manual-host-caps-" + code);
  const fs::path project = run / "project";
  CopyExample("caps", project);
  const bool made = code == "gb" || TakeCombinationsAsMadeFor(project, code == "ec" ? 1 : 2);
  const bool road = made && Host(project, code, run / "road.vzs", {"BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1"});
  const bool books = road && Host(project, code, run / "books.vzs",
                                  {"BaseReadData", "OutputMemberInfoTxt", "pick xdata:qz_Pile=0", "pick xdata:qz_Pile=1",
                                   "pick cancel"});
  return books ? ResultFolder(project, code) : fs::path();
}

// CT-1's piles of "caps" in their own books and the database: two 400 mm piles (Ra 800) under a centred
// column of 1200 + 400 kN on a 2800 × 1000 × 1000 cap (70 kN), Nk = (1600 + 70)/2 = 835.0 under the one
// standard combination (3): above Ra, within 1.2·Ra = 960, so each holds; a place checking Nk against Ra
// would fail it.
void CapSinglePiles(Check& c, const std::string& code, const fs::path& folder) {
  const double nk = (1200.0 + 400.0 + 2.8 * 1.0 * 1.0 * 25.0) / 2.0, ra = 800.0;
  const std::string in = "example \"caps\", CT-1: two 400 mm piles of Ra 800 kN at ±900 mm under a centred column of dead "
                         "1200 + live 400 kN, its cap 2800 × 1000 × 1000; the example's combinations";
  const std::string holds = "Nk = " + Num(nk) + " > Ra = " + Num(ra) + ", ≤ 1.2·Ra = " + Num(1.2 * ra) + ": holds";
  for (int pile : {0, 1}) {
    const std::string label = "ZH-" + std::to_string(pile + 1);
    const std::string book = folder.empty() ? std::string() : Text(folder / ("QEL-F基桩" + std::to_string(pile + 1) + ".out"));
    const std::array<double, 3> places[] = {PileTableMax(book, book.find("桩基承载力验算")),
                                            folder.empty() ? std::array<double, 3>{-1, -1, -1}
                                                           : DatabasePileRow(folder / "dravo_1.vdb", pile)};
    const std::string where[] = {"the book QEL-F基桩" + std::to_string(pile + 1) + ".out, its vertical check",
                                 "the database dravo_1.vdb, tblPile_VerticalCZL (Nk, Ra, Result)"};
    const std::string names[] = {"book", "database"};
    for (int i = 0; i < 2; ++i) {
      c.rows.push_back({"HP3", code, label + ": Nk of (3) in the " + names[i] + ", kN", in, "(Fk + Gk)/n = (1600 + 70)/2", nk,
                        places[i][0], 1e-3});
      c.rows.back().from = where[i];
      c.rows.push_back({"HP3", code, label + ": verdict Nk<1.2*Ra in the " + names[i] + ", Ra < Nk ≤ 1.2Ra", in, holds, 1.0,
                        places[i][2], 0});
      c.rows.back().from = where[i];
    }
  }
}

// The example "raft" copied and run through the host under the edition in the language: combinations, the
// road, then the raft's book. The result folder, empty when a session failed.
fs::path RunRaftExample(const std::string& code, const std::string& lang) {
  const fs::path run = veza_test::PrivateTemp() / ("manual-host-raft-" + code + "-" + lang);
  const fs::path project = run / "project";
  CopyExample("raft", project);
  const bool road = HostRoad(project, code, run, lang);
  const bool book = road && HostBook(project, code, run, "qz_Raft=0", lang);
  return book ? ResultFolder(project, code) : fs::path();
}

// A member's row of the raft book's local compression "Z-2  (c)  Nl  A  A  f  R/S  word" after `from`: {Nl,
// R/S, verdict}.
std::array<double, 3> CompressRow(const std::string& text, std::size_t from, const std::string& member) {
  const std::regex row("\\n\\s*" + member +
                       R"(\s+\(\s*\d+\)\s+([-\d.]+)\s+[-\d.]+\s+[-\d.]+\s+[-\d.]+\s+([-\d.]+)\s+(\S+))");
  std::smatch m;
  if (from == std::string::npos || !std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), m, row))
    return {-1, -1, -1};
  return {std::stod(m[1].str()), std::stod(m[2].str()), Verdict(m[3].str())};
}

// The "raft" example's local compression under EC2 and ACI (600 mm raft, its edge 1000 mm beyond the axes),
// its R/S read from the Chinese book, the English book and the database. Columns 600 × 600, their faces 700
// from the edge; walls 300 × 6000 on axis A, the raft's edge 850 beyond a face and 1000 beyond an end.
// ec (6.7): Ac1 similar and concentric, b2 − b1 ≤ h = 600, within the edge: a column 1200² (√ = 2), a wall
// 330 × 6600 (√ = 1.1); FRdu = Ac0·fcd·√, fcd = 30/1.5 = 20; Nl of (24) 1.35·dead + 1.5·live.
// aci (22.8.3.2): A2 the frustum 1:2 below the loaded area, similar and concentric, within the edge: the
// middle column 3000², the others 2000², √ at most 2; the wall 8000 × 400 (its ends' 1000 to the edge:
// √ = 4/3); φBn = 0.65·0.85·fc'·A1·√, fc' 30; Nl of (17) 1.2·dead + 1.6·live.
void RaftLocalCompression(Check& c, const std::string& code, const fs::path& zh, const fs::path& en) {
  const bool ec = code == "ec";
  const std::string bookZh = zh.empty() ? std::string() : Text(zh / "QEL-F筏板1.out");
  const std::string bookEn = en.empty() ? std::string() : Text(en / "QEL-F Raft 1.out");
  const double nCol = ec ? 1.35 * 1200 + 1.5 * 400 : 1.2 * 1200 + 1.6 * 400;
  const double nWall = 6 * (ec ? 1.35 * 150 + 1.5 * 30 : 1.2 * 150 + 1.6 * 30);
  const double rCol = ec ? 600.0 * 600 * 20 * 2 / 1e3 : 0.65 * 0.85 * 30 * 600.0 * 600 * 2 / 1e3;
  const double rWall = ec ? 300.0 * 6000 * 20 * 1.1 / 1e3 : 0.65 * 0.85 * 30 * 300.0 * 6000 * 4 / 3 / 1e3;
  const std::string in =
      std::string("example \"raft\": 14 × 14 m, 600 mm, its edge 1000 mm beyond the outer axes; columns 600 × 600 (dead 1200, "
                  "live 400 kN), walls 300 mm on axis A (dead 150, live 30 kN/m over 6 m each); ") +
      (ec ? "fck 30, αcc 1.0, γc 1.5; basic combination (24) 1.35·dead + 1.5·live" : "fc' 30, φ 0.65; basic combination (17) 1.2·dead + 1.6·live");
  const std::string colSteps = ec ? "Ac1 = 1200² (300 a side, b2 − b1 ≤ h), √ = 2; 600²·20·2 = " + Num(rCol) + " / (1.35·1200 + 1.5·400 = " + Num(nCol) + ")"
                                  : "√(A2/A1) ≥ 2 → 2; 0.65·0.85·30·600²·2 = " + Num(rCol) + " / (1.2·1200 + 1.6·400 = " + Num(nCol) + ")";
  const std::string wallSteps = ec ? "Ac1 = 330 × 6600 (b2 − b1 ≤ h on its length), √ = 1.1; 300·6000·20·1.1 = " + Num(rWall) + " / (6·(1.35·150 + 1.5·30) = " + Num(nWall) + ")"
                                   : "A2 = 400 × 8000 (its ends' 1000 to the edge), √ = 4/3; 0.65·0.85·30·300·6000·4/3 = " + Num(rWall) + " / (6·(1.2·150 + 1.6·30) = " + Num(nWall) + ")";
  const struct {
    const char* member;
    const char* variant;
    int type, id;
    bool wall;
  } members[] = {{"Z-2", "interior column", 0, 1, false},
                 {"Z-1", "edge column", 0, 0, false},
                 {"Z-4", "corner column", 0, 3, false},
                 {"W-1", "wall at the edge", 1, 0, true}};
  for (const auto& m : members) {
    const double hand = m.wall ? rWall / nWall : rCol / nCol;
    const std::string steps = m.wall ? wallSteps : colSteps;
    const std::string query = "SELECT RS, Fl FROM tblRaft_Compress WHERE RaftID = 0 AND Type = " + std::to_string(m.type) +
                              " AND CompressID = " + std::to_string(m.id);
    const double dbRs = zh.empty() ? -1 : DatabaseValue(zh / "dravo_1.vdb", query.c_str());
    const std::string fl = "SELECT Fl FROM tblRaft_Compress WHERE RaftID = 0 AND Type = " + std::to_string(m.type) +
                           " AND CompressID = " + std::to_string(m.id);
    const std::array<double, 3> rows[] = {CompressRow(bookZh, bookZh.find("四、局部受压验算"), m.member),
                                          CompressRow(bookEn, bookEn.find("4 Local Compression Checking"), m.member)};
    const std::string where[] = {std::string("the book QEL-F筏板1.out, its local compression, ") + m.member,
                                 std::string("the English book QEL-F Raft 1.out, its local compression, ") + m.member,
                                 std::string("the database dravo_1.vdb, tblRaft_Compress, ") + m.member};
    const std::string var = std::string(m.member) + ", " + m.variant;
    c.rows.push_back({"HL1", code, var + ": R/S in the book (two decimals)", in, steps, hand, rows[0][1], 1e-3});
    c.rows.back().from = where[0];
    c.rows.push_back({"HL1", code, var + ": R/S in the English book (two decimals)", in, steps, hand, rows[1][1], 1e-3});
    c.rows.back().from = where[1];
    c.rows.push_back({"HL1", code, var + ": R/S in the database", in, steps, hand, dbRs, 1e-4});
    c.rows.back().from = where[2];
    c.rows.push_back({"HL1", code, var + ": Nl in the database, kN", in, m.wall ? "6 m of the wall's line load" : "the column's load",
                      m.wall ? nWall : nCol, zh.empty() ? -1 : DatabaseValue(zh / "dravo_1.vdb", fl.c_str()), 1e-4});
    c.rows.back().from = where[2];
    for (int i = 0; i < 2; ++i) {
      c.rows.push_back({"HL1", code, var + ": verdict in the " + std::string(i == 0 ? "book" : "English book"), in,
                        "R/S = " + Num(hand) + " ≥ 1: holds", 1.0, rows[i][2], 0});
      c.rows.back().from = where[i];
    }
  }
}

// The numbers of a member's row "Z-2  (c)  n n … n  word" in the first table after `from`, and its verdict
// word; empty when there is none.
std::pair<std::vector<double>, double> MemberRow(const std::string& text, std::size_t from, const std::string& member) {
  std::pair<std::vector<double>, double> out{{}, -1};
  if (from == std::string::npos) return out;
  const std::size_t at = text.find("\n  " + member + " ", from);
  if (at == std::string::npos) return out;
  std::size_t end = text.find('\n', at + 1);
  if (end == std::string::npos) end = text.size();
  std::string line = text.substr(at + 3 + member.size(), end - at - 3 - member.size());
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::smatch m;
  if (!std::regex_search(line, m, std::regex(R"(^\s*\(\s*\d+\)\s+)"))) return out;
  const std::string rest = m.suffix().str();
  const std::regex token(R"(\S+)");
  std::string word;
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), token); it != std::sregex_iterator(); ++it) {
    const std::string t = it->str();
    if (std::regex_match(t, std::regex(R"(-?\d+(\.\d*)?)")))
      out.first.push_back(std::stod(t));
    else
      word = t;
  }
  out.second = Verdict(word);
  return out;
}

// The "raft" example's column punching: an interior column (Z-2 at (6, 6) m), one whose raft edge lies
// 700 mm beyond its face (Z-1 at (0, 6) m) and a corner column with both edges 700 beyond its faces (Z-4 at
// (0, 12) m); 600 mm raft, h0 = d = 550, C30. Each row's hand takes the punching force and unbalanced moments
// the Chinese book prints (the analysis's: the column's load less the soil within the section) and works the
// perimeter and the resistance from the clause; the R/S is read from the Chinese book, the English book and
// the database.
// gb (8.4.7, Appendix P): interior um = 4·1150 = 4600, Munb 0: τ = Fl/(um·h0) ≤ 0.7·(0.4 + 1.2/2)·1.0·1.43
// = 1.001; edge: the section runs to the edge, c1 = 600 + 275 + 700 = 1575, c2 = 1150, um = 2·c1 + c2 =
// 4300, x̄ = c1²/(2c1 + c2), Is = c1·h0³/6 + c1³·h0/6 + 2·h0·c1·(c1/2 − x̄)² + c2·h0·x̄², αs = 1 − 1/(1 +
// 2/3·√(c1/c2)), the closed side at lever x̄. Corner: both sides run to the edges, c1 = c2 = 1575, um = c1 +
// c2, x̄ = c1²/(2(c1 + c2)), Is = c1·h0³/12 + c1³·h0/12 + c1·h0·(c1/2 − x̄)² + c2·h0·x̄², cAB = c1 − x̄; the
// force carries 1.2 (the book's Fl); the two moments, each toward an edge, meet at the free end of a side with
// levers cAB and −x̄ (the largest τ of the section's ends and its inner corner). GB 50010-2010 6.5.1: η2 =
// 0.5 + 20·h0/(4·um) above η1 = 1.0.
// ec (6.4.2, 6.4.3, 6.4.4): u1 at 2d: interior 4·600 + 2π·1100, β = 1 + 0.6·(MEd/VEd)·u1/W1 (6.39), W1 =
// c²/2 + c² + 4cd + 16d² + 2πdc; edge, run to the edge: 600 + π·1100 + 2·(700 + 600), β = 1.4 (6.4.3(6));
// corner 2·(700 + 600) + π·1100/2, β = 1.5; k = 1 + √(200/550), vmin = 0.035·k^1.5·√30 over vRd,c =
// 0.12·k·(100·0.0015·30)^⅓ (ρ1 as the book prints it); v = β·VEd/(u1·d).
// aci (22.6.4.1, 22.6.5.2, 8.4.4.2): b0 at d/2: interior 4600, Msc 0; edge 4300, the moment in the span
// across the edge with vuv ≤ 0.75·φvc: γf 1.0, γv 0 (Table 8.4.2.3.4); corner 3150, αs 20 in the third
// formula, vuv above 0.5·φvc: γv = 1 − 1/(1 + 2/3) = 0.4 on both moments, Jc as Is above, at the free end of a
// side; φvc = 0.75·0.33·√30 (the smallest of the three).
void RaftColumnPunching(Check& c, const std::string& code, const fs::path& zh, const fs::path& en) {
  const std::string bookZh = zh.empty() ? std::string() : Text(zh / "QEL-F筏板1.out");
  const std::string bookEn = en.empty() ? std::string() : Text(en / "QEL-F Raft 1.out");
  const double h0 = 550, pi = std::acos(-1.0);
  const std::string in = "example \"raft\": 14 × 14 m, 600 mm (h0 = d = 550), C30, its edge 1000 mm beyond the outer axes; "
                         "columns 600 × 600 (dead 1200, live 400 kN); the soil as the analysis (springs from the settlement)";
  for (const int kind : {0, 1, 2}) {  // interior, edge, corner
    const bool edge = kind == 1, corner = kind == 2;
    const std::string member = corner ? "Z-4" : edge ? "Z-1" : "Z-2";
    const auto zhRow = MemberRow(bookZh, bookZh.find("三、冲切验算"), member);
    const auto enRow = MemberRow(bookEn, bookEn.find("3 Punching"), member);
    const std::vector<double>& v = zhRow.first;
    const double force = v.size() > 3 ? v[0] : -1, mx = v.size() > 3 ? v[1] : 0, my = v.size() > 3 ? v[2] : 0;
    double perimeter = 0, ratio = 0;
    std::string steps;
    // The corner section: two sides of 1575 to the edges, each moment toward its edge.
    const double cc = 1575, cxbar = cc * cc / (2 * (cc + cc));
    const double cis = cc * h0 * h0 * h0 / 12 + cc * cc * cc * h0 / 12 + cc * h0 * std::pow(cc / 2 - cxbar, 2) +
                       cc * h0 * cxbar * cxbar;
    const double ccab = cc - cxbar;
    // The largest moment stress of the section's ends and its inner corner (N·mm² → MPa with the moments in kN·m).
    const double cornerM = std::max({std::fabs(mx) * ccab - std::fabs(my) * cxbar, std::fabs(my) * ccab - std::fabs(mx) * cxbar,
                                     -(std::fabs(mx) + std::fabs(my)) * cxbar}) * 1e6 / cis;
    const std::string cornerGeom = "c1 = c2 = 1575, um = 3150, x̄ = " + Num(cxbar) + ", Is = " + Num(cis / 1e12) +
                                   " m⁴, cAB = " + Num(ccab);
    if (code == "gb" && corner) {
      perimeter = 2 * cc;
      const double eta2 = 0.5 + 20 * h0 / (4 * perimeter);
      ratio = 1.001 / (force * 1e3 / (perimeter * h0) + 0.4 * cornerM);
      const double oneAxis = 1.001 / (force * 1e3 / (perimeter * h0) + 0.4 * std::max(std::fabs(mx), std::fabs(my)) * 1e6 * ccab / cis);
      steps = cornerGeom + ", αs = 0.4; η2 = 0.5 + 20·550/(4·3150) = " + Num(eta2) +
              " > η1 = 1.0; the two moments at the free end of a side: 1.001/(Fl/(um·h0) + αs·(|Mx|·cAB − |My|·x̄)/Is), Fl = " +
              Num(force) + " (1.2 on the net force), Munb = " + Num(mx) + ", " + Num(my) +
              " as the book prints them; one axis at a time with lever cAB it would be " + Num(oneAxis);
    } else if (code == "gb") {
      if (!edge) {
        perimeter = 4600;
        ratio = 1.001 / (force * 1e3 / (perimeter * h0));
        steps = "um = 4·1150 = 4600; 1.001/(Fl/(um·h0)), Fl = " + Num(force) + " as the book prints it";
      } else {
        const double c1 = 1575, c2 = 1150, xbar = c1 * c1 / (2 * c1 + c2);
        const double is = c1 * h0 * h0 * h0 / 6 + c1 * c1 * c1 * h0 / 6 + 2 * h0 * c1 * std::pow(c1 / 2 - xbar, 2) +
                          c2 * h0 * xbar * xbar;
        const double as = 1 - 1 / (1 + 2.0 / 3 * std::sqrt(c1 / c2));
        perimeter = 2 * c1 + c2;
        ratio = 1.001 / (force * 1e3 / (perimeter * h0) + as * std::fabs(my) * 1e6 * xbar / is);
        steps = "c1 = 1575, c2 = 1150, um = 4300, x̄ = " + Num(xbar) + ", Is = " + Num(is / 1e12) + " m⁴, αs = " + Num(as) +
                "; 1.001/(Fl/(um·h0) + αs·Munb·x̄/Is), Fl = " + Num(force) + ", Munb = " + Num(my) + " as the book prints them";
      }
    } else if (code == "ec") {
      const double k = 1 + std::sqrt(200 / h0);
      const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0), vrd = 0.12 * k * std::cbrt(100 * 0.0015 * 30);
      const double vmax = std::max(vmin, vrd);
      double beta = 1.4;
      if (kind == 0) {
        perimeter = 4 * 600 + 2 * pi * 2 * h0;
        const double w1 = 600.0 * 600 / 2 + 600.0 * 600 + 4 * 600 * h0 + 16 * h0 * h0 + 2 * pi * h0 * 600;
        beta = 1 + 0.6 * std::hypot(mx, my) * 1e3 / force * perimeter / w1;
        steps = "u1 = 2400 + 2π·1100 = " + Num(perimeter) + ", W1 = " + Num(w1) + ", β = 1 + 0.6·(" + Num(std::hypot(mx, my)) +
                "/" + Num(force) + ")·u1/W1 = " + Num(beta);
      } else if (edge) {
        perimeter = 600 + pi * 2 * h0 + 2 * 1300;
        steps = "u1 = 600 + π·1100 + 2·1300 = " + Num(perimeter) + ", β = 1.4";
      } else {
        perimeter = 2 * 1300 + pi * 2 * h0 / 2;
        beta = 1.5;
        steps = "u1 = 2·1300 + π·1100/2 = " + Num(perimeter) + ", β = 1.5";
      }
      ratio = vmax / (beta * force * 1e3 / (perimeter * h0));
      steps += "; vmin = " + Num(vmin) + " > vRd,c = " + Num(vrd) + "; vmin/(β·VEd/(u1·d)), VEd = " + Num(force) +
               " as the book prints it";
    } else {
      const double phiVc = 0.75 * 0.33 * std::sqrt(30.0);
      perimeter = corner ? 2 * cc : edge ? 4300 : 4600;
      if (corner) {
        const double third = 0.75 * 0.083 * (2 + 20 * h0 / perimeter) * std::sqrt(30.0);
        const double vuv = force * 1e3 / (perimeter * h0);
        const double gv = vuv > 0.5 * phiVc ? 0.4 : 0;
        ratio = phiVc / (vuv + gv * cornerM);
        steps = cornerGeom + "; vuv = " + Num(vuv) + (gv > 0 ? " > " : " ≤ ") + "0.5·φvc = " + Num(0.5 * phiVc) + ": γv = " +
                Num(gv) + "; φvc = 0.75·0.33·√30 = " + Num(phiVc) + " below 0.75·0.083·(2 + 20·550/3150)·√30 = " + Num(third) +
                "; φvc/(vuv + γv·(|Mx|·cAB − |My|·x̄)/Jc), Vu = " + Num(force) + ", Msc = " + Num(mx) + ", " + Num(my) +
                " as the book prints them";
      } else {
        ratio = phiVc / (force * 1e3 / (perimeter * h0));
        steps = std::string(edge ? "b0 = 1150 + 2·1575 = 4300, vuv ≤ 0.75·φvc: γv 0" : "b0 = 4·1150 = 4600, Msc 0") +
                "; φvc = 0.75·0.33·√30 = " + Num(phiVc) + "; φvc/(Vu/(b0·d)), Vu = " + Num(force) + " as the book prints it";
      }
    }
    const std::string var = member + (corner ? ", corner column (both edges 700 beyond its faces)"
                                      : edge   ? ", edge column (the edge 700 beyond its face)"
                                               : ", interior column");
    const std::string where[] = {"the book QEL-F筏板1.out, its punching table, " + member,
                                 "the English book QEL-F Raft 1.out, its punching table, " + member,
                                 "the database dravo_1.vdb, tblRaft_Punch, " + member};
    const std::string query =
        "SELECT RS FROM tblRaft_Punch WHERE RaftID = 0 AND PunchType = 0 AND PunchID = " + std::to_string(corner ? 3 : edge ? 0 : 1);
    const double program[] = {v.empty() ? -1 : v.back(), enRow.first.empty() ? -1 : enRow.first.back(),
                              zh.empty() ? -1 : DatabaseValue(zh / "dravo_1.vdb", query.c_str())};
    c.rows.push_back({"HU1", code, var + ": perimeter in the book, mm", in, steps.substr(0, steps.find(';')), perimeter,
                      v.size() > 3 ? v[3] : -1, 1e-3});
    c.rows.back().from = where[0];
    const char* names[] = {"book (two decimals)", "English book (two decimals)", "database"};
    for (int i = 0; i < 3; ++i) {
      // Two decimals in the books: half their last digit.
      const double tol = i == 2 ? 1e-3 : std::max(1e-3, 0.005 / std::max(ratio, 1e-9) + 1e-4);
      c.rows.push_back({"HU1", code, var + ": R/S in the " + names[i], in, steps, ratio, program[i], tol});
      c.rows.back().from = where[i];
    }
    const double verdicts[] = {zhRow.second, enRow.second};
    for (int i = 0; i < 2; ++i) {
      c.rows.push_back({"HU1", code, var + ": verdict in the " + std::string(i == 0 ? "book" : "English book"), in,
                        "R/S = " + Num(ratio) + (ratio >= 1 ? " ≥ 1: holds" : " < 1: fails"), ratio >= 1 ? 1.0 : 0.0,
                        verdicts[i], 0});
      c.rows.back().from = where[i];
    }
  }
}

// The shear at the faces of the "raft" example's interior column Z-2 and corner column Z-4 under EC2 (6.4.5(3)),
// read from the Chinese and the English book: vEd = β·VEd/(u0·d) ≤ vRd,max = 0.5·ν·fcd, ν = 0.6·(1 − 30/250) =
// 0.528, fcd = 1.0·30/1.5 = 20: 5.28 MPa; u0 = 4·600, d 550. β is that of 6.4.3 on the control perimeter, as
// the column's check at 2d takes it: Z-2 1 + 0.6·(MEd/VEd)·u1/W1 with u1 and W1 at 2d (6.4.3(3)), Z-4 at a
// corner 1.5 (6.4.3(6)).
void RaftColumnFaceShearEc(Check& c, const fs::path& zh, const fs::path& en) {
  const std::string bookZh = zh.empty() ? std::string() : Text(zh / "QEL-F筏板1.out");
  const std::string bookEn = en.empty() ? std::string() : Text(en / "QEL-F Raft 1.out");
  const double h0 = 550, pi = std::acos(-1.0), u0 = 2400, vmax = 0.5 * 0.6 * (1 - 30 / 250.0) * 20;
  for (const bool corner : {false, true}) {
    const std::string member = corner ? "Z-4" : "Z-2";
    const auto zhRow = MemberRow(bookZh, bookZh.find("以下输出柱面直剪验算结果"), member);
    const auto enRow = MemberRow(bookEn, bookEn.find("β*VEd/(u0*d) <= vRd,max"), member);
    const std::vector<double>& v = zhRow.first;
    const double force = v.size() > 3 ? v[0] : -1, m = v.size() > 3 ? std::hypot(v[1], v[2]) : 0;
    double beta = 1.5;
    std::string how = "β = 1.5 at a corner";
    if (!corner) {
      const double u1 = 4 * 600 + 2 * pi * 2 * h0;
      const double w1 = 600.0 * 600 / 2 + 600.0 * 600 + 4 * 600 * h0 + 16 * h0 * h0 + 2 * pi * h0 * 600;
      beta = 1 + 0.6 * m / force * 1e3 * u1 / w1;
      how = "β = 1 + 0.6·(MEd/VEd)·u1/W1 = " + Num(beta) + " (u1 " + Num(u1) + ", W1 " + Num(w1) + ")";
    }
    const double ratio = vmax / (beta * force * 1e3 / (u0 * h0));
    const std::string in = "example \"raft\": 600 mm (d = 550), fck 30, αcc 1.0, γc 1.5; " + member +
                           (corner ? " at a corner (both edges 700 beyond its faces)" : " at (6, 6) m") +
                           ", 600 × 600; VEd and MEd as the book's face table prints them (VEd " + Num(force) + " kN, MEd " +
                           Num(m) + " kN·m)";
    const std::string steps = "vRd,max = 0.5·0.528·20 = " + Num(vmax) + "; " + how + "; vRd,max/(β·VEd/(u0·d)), u0 = 2400";
    const std::string var = member + (corner ? ", corner column" : ", interior column");
    const std::string where[] = {"the book QEL-F筏板1.out, its shear at the column faces, " + member,
                                 "the English book QEL-F Raft 1.out, its shear at the column faces, " + member};
    const std::vector<double>* rows[] = {&v, &enRow.first};
    const char* names[] = {"book", "English book"};
    for (int i = 0; i < 2; ++i) {
      const std::vector<double>& r = *rows[i];
      // The row: VEd, MEd,x, MEd,y, u0, d, β, fck, R/S; two decimals in β and R/S, half their last digit.
      c.rows.push_back({"HU2", "ec", var + ", shear at its face u0: β in the " + std::string(names[i]), in,
                        how, beta, r.size() > 7 ? r[5] : -1, 0.005 / beta + 1e-4});
      c.rows.back().from = where[i];
      c.rows.push_back({"HU2", "ec", var + ", shear at its face u0: R/S in the " + std::string(names[i]) + " (two decimals)",
                        in, steps, ratio, r.empty() ? -1 : r.back(), 0.005 / ratio + 1e-4});
      c.rows.back().from = where[i];
    }
  }
}

// The example "tiebeams" copied and run through the host under the edition: combinations (ec, aci), the road,
// then the book of its first tie beam. The result folder, empty when a session failed.
fs::path RunTieBeamsExample(const std::string& code) {
  const fs::path run = veza_test::PrivateTemp() / ("manual-host-tiebeams-" + code);
  const fs::path project = run / "project";
  CopyExample("tiebeams", project);
  const bool road = HostRoad(project, code, run);
  const bool book = road && HostBook(project, code, run, "qz_Laliang=0");
  return book ? ResultFolder(project, code) : fs::path();
}

// The numbers after a row's label ("Top Asu", "V(kN)" …) on its line, the first such line after `from`.
std::vector<double> LabelledRow(const std::string& text, std::size_t from, const std::string& label) {
  std::vector<double> out;
  if (from == std::string::npos) return out;
  const std::size_t at = text.find(label, from);
  if (at == std::string::npos) return out;
  std::size_t end = text.find('\n', at);
  if (end == std::string::npos) end = text.size();
  const std::string line = text.substr(at + label.size(), end - at - label.size());
  const std::regex number(R"(-?\d+(\.\d+)?)");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
    out.push_back(std::stod(it->str()));
  return out;
}

// LL-1 of "tiebeams", 300 × 600 over 6 m between the footing and the cap on axis A, fixed at both ends, cover
// 40 (a 50, h0 = d = 550), stirrups at 200; its dead load its weight 0.3·0.6·25 = 4.5 and 10 kN/m, its live
// 5 kN/m; the tension 0.1·Nc of the column. Under the edition's governing basic combination (gb (1) 1.3·dead +
// 1.5·live, ec 1.35·dead + 1.5·live, aci 1.2·dead + 1.6·live) q = γG·14.5 + γQ·5: M at the ends q·l²/12, at
// mid-span q·l²/24, V at the ends q·l/2.
// gb (C20: fc 9.6; fy 360), GB 50010-2010 6.2.23, compression steel not counted: at the ends e0 > h/2 − a,
// large eccentricity, As = α1·fc·b·ξ·h0/fy + N/fy for N·(e0 − h/2 + a); at mid-span small, the near steel
// As = N·(h/2 − a + e0)/(fy·(h0 − a')); 6.3.1 Vmax = 0.25·βc·fc·b·h0.
// ec (fck 20, αcc 1.0, fyk 500), EN 1992-1-1 6.1: the same moments about the tension steel, As = fcd·b/fyd·
// (d − √(d² − 2Ms/(fcd·b))) + N/fyd; 6.2.3(3) VRd,max = b·0.9d·ν1·fcd/2 (cot θ 1), ν1 = 0.6·(1 − 20/250).
// aci (fc' 20, fy 420), ACI 318M-14 22.2, 22.4: Ms = M − N·(d − h/2), the Whitney block (φ 0.9) + N/(φ·fy);
// 22.5.7.1, 22.5.1.2 φ·(Vc + 0.66·√fc'·b·d), Vc = 0.17·(1 − N/(3.5·Ag))·√fc'·b·d.
void TieBeamRows(Check& c, const std::string& code, const fs::path& folder) {
  const bool gb = code == "gb", ec = code == "ec";
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F拉梁1.out");
  const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F混凝土构件正截面配筋设计.out");
  const fs::path db = folder / "dravo_1.vdb";
  // The book's table after its legend, from its head "-I-".
  const std::size_t heading = book.find("二、正截面受弯计算");
  const std::size_t inBook = heading == std::string::npos ? heading : book.find("-I-", heading);
  const std::size_t inSummary = summary.find("LL-1 ");
  const double gG = gb ? 1.3 : ec ? 1.35 : 1.2, gQ = gb ? 1.5 : ec ? 1.5 : 1.6;
  const std::string in = "example \"tiebeams\", LL-1 on axis A between nodes 0 and 1: 300 × 600, 6 m, fixed at both ends, " +
                         std::string(gb ? "C20, HRB400, HPB300" : ec ? "fck 20, αcc 1.0, fyk 500" : "fc' 20, fy 420") +
                         ", cover 40 (h0 550); added dead 10, live 5 kN/m; basic combination " + Num(gG) + "·dead + " +
                         Num(gQ) + "·live, tension 0.1·Nc";
  const double q = gG * (0.3 * 0.6 * 25 + 10) + gQ * 5, n = 0.1 * (gG * 1200 + gQ * 400);
  const double mEnd = q * 36 / 12, mMid = q * 36 / 24, v = q * 3;
  double top = 0, btm = 0, vmax = 0;
  std::string topSteps, btmSteps, vSteps;
  if (gb) {
    const double e = mEnd / n * 1e3 - 300 + 50, as = n * e * 1e3 / (9.6 * 300 * 550.0 * 550);
    top = (1 - std::sqrt(1 - 2 * as)) * 9.6 * 300 * 550 / 360 + n * 1e3 / 360;
    btm = n * 1e3 * (300 - 50 + mMid / n * 1e3) / (360 * 500);
    vmax = 0.25 * 9.6 * 300 * 550 / 1e3;
    topSteps = "e = " + Num(mEnd / n * 1e3) + " − 300 + 50 = " + Num(e) + " mm, αs = N·e/(9.6·300·550²) = " + Num(as) +
               "; 9.6·300·ξ·550/360 + " + Num(n) + "e3/360";
    btmSteps = "e0 = " + Num(mMid / n * 1e3) + " mm; " + Num(n) + "e3·(250 + e0)/(360·500)";
    vSteps = "0.25·1.0·9.6·300·550";
  } else if (ec) {
    const double fcd = 20 / 1.5, fyd = 500 / 1.15, ms = n * (mEnd / n - 0.25);
    top = fcd * 300 / fyd * (550 - std::sqrt(550.0 * 550 - 2 * ms * 1e6 / (fcd * 300))) + n * 1e3 / fyd;
    btm = n * 1e3 * (250 + mMid / n * 1e3) / (fyd * 500);
    vmax = 300 * 0.9 * 550 * 0.6 * (1 - 20 / 250.0) * fcd / 2 / 1e3;
    topSteps = "Ms = N·(e0 − 250) = " + Num(ms) + " kN·m; fcd·300/fyd·(550 − √(550² − 2Ms/(fcd·300))) + " + Num(n) + "e3/fyd";
    btmSteps = "e0 = " + Num(mMid / n * 1e3) + " mm; " + Num(n) + "e3·(250 + e0)/(434.78·500)";
    vSteps = "300·0.9·550·0.552·13.333/2";
  } else {
    const double k = 0.85 * 20 * 300, ms = mEnd - n * 0.25;
    top = (550 - std::sqrt(550.0 * 550 - 2 * ms * 1e6 / (0.9 * k))) * k / 420 + n * 1e3 / (0.9 * 420);
    btm = std::max(0.25 * std::sqrt(20.0), 1.4) / 420 * 300 * 550;
    const double vc = 0.17 * (1 - n * 1e3 / (3.5 * 300 * 600)) * std::sqrt(20.0) * 300 * 550 / 1e3;
    vmax = 0.75 * (vc + 0.66 * std::sqrt(20.0) * 300 * 550 / 1e3);
    topSteps = "Ms = M − N·0.25 = " + Num(ms) + " kN·m; Whitney block φ 0.9 + " + Num(n) + "e3/(0.9·420)";
    btmSteps = "the minimum max(0.25·√20, 1.4)/420·300·550 over the demand";
    vSteps = "Vc = 0.17·(1 − " + Num(n) + "e3/(3.5·180000))·√20·300·550 = " + Num(vc) + "; 0.75·(Vc + 0.66·√20·300·550)";
  }
  const auto at = [](const std::vector<double>& row, std::size_t i) { return i < row.size() ? row[i] : -1.0; };
  const std::vector<double> topBook = LabelledRow(book, inBook, "Top Asu"), topSum = LabelledRow(summary, inSummary, "Top Asu");
  const std::vector<double> btmBook = LabelledRow(book, inBook, "Btm Asd"), btmSum = LabelledRow(summary, inSummary, "Btm Asd");
  // The books print whole numbers: half a unit.
  const auto whole = [](double hand) { return std::max(1e-3, 0.5 / hand + 1e-4); };
  const std::string bookAt = "the book QEL-F拉梁1.out, its steel table", sumAt = "the summary QEL-F混凝土构件正截面配筋设计.out, LL-1";
  const struct {
    std::string variant, steps;
    double hand, program, tol;
    std::string from;
  } rows[] = {
      {"M at the end I in the book, kN·m", "q·6²/12, q = " + Num(q), mEnd, -at(LabelledRow(book, inBook, "-M(kN*m)"), 0), whole(mEnd), bookAt},
      {"N in the book, kN", "0.1·" + Num(n * 10), n, at(LabelledRow(book, inBook, "N(kN)"), 0), whole(n), bookAt},
      {"top steel at I in the book, mm²", topSteps, top, at(topBook, 0), whole(top), bookAt},
      {"top steel at I in the summary, mm²", topSteps, top, at(topSum, 0), whole(top), sumAt},
      {"top steel at I in the database, mm²", topSteps, top,
       folder.empty() ? -1 : DatabaseValue(db, "SELECT Top_Asu FROM tblLaliang_Moment WHERE ID = 0"), 1e-3,
       "the database dravo_1.vdb, tblLaliang_Moment"},
      {"bottom steel at mid-span in the book, mm²", btmSteps, btm, at(btmBook, 4), whole(btm), bookAt},
      {"bottom steel at mid-span in the summary, mm²", btmSteps, btm, at(btmSum, 4), whole(btm), sumAt},
      {"V at I in the book, kN", "q·6/2", v, at(LabelledRow(book, inBook, "V(kN)"), 0), whole(v), bookAt},
      {"V at I in the database, kN", "q·6/2", v,
       folder.empty() ? -1 : DatabaseValue(db, "SELECT V FROM tblLaliang_Shear WHERE ID = 0"), 1e-3,
       "the database dravo_1.vdb, tblLaliang_Shear"},
      {"Vmax at I in the book, kN", vSteps, vmax, at(LabelledRow(book, inBook, "Vmax(kN)"), 0), whole(vmax), bookAt},
      {"Vmax at I in the database, kN", vSteps, vmax,
       folder.empty() ? -1 : DatabaseValue(db, "SELECT Vmax FROM tblLaliang_Shear WHERE ID = 0"), 1e-3,
       "the database dravo_1.vdb, tblLaliang_Shear"}};
  for (const auto& r : rows) {
    c.rows.push_back({"HT1", code, r.variant, in, r.steps, r.hand, r.program, r.tol});
    c.rows.back().from = r.from;
  }
}

// The example "beam-footing" copied and run through the host under the edition: combinations (ec, aci), the
// road, then the book of its two-column footing DJ-2. The result folder, empty when a session failed.
fs::path RunBeamFootingExample(const std::string& code) {
  const fs::path run = veza_test::PrivateTemp() / ("manual-host-beam-footing-" + code);
  const fs::path project = run / "project";
  CopyExample("beam-footing", project);
  const bool road = HostRoad(project, code, run);
  const bool book = road && HostBook(project, code, run, "qz_DujiLiang=1");
  return book ? ResultFolder(project, code) : fs::path();
}

// DJ-2 of "beam-footing": a 5000 × 2000 × 500 slab (h0 450) on one 600 × 1000 beam along its length (cover
// 40, d 950, the foundation beams' C20), columns 500 × 500 at 500 from each end, P each of the edition's
// governing basic combination (gb (1) 1.3·400 + 1.5·100 = 670, ec 1.35·400 + 1.5·100 = 690, aci 1.2·400 +
// 1.6·100 = 640); the net pressure 2P/10 uniform, the beam's line load q = 2P/5. The rigid beam: midway M =
// q·2.5²/2 − P·2 = −0.75·P; at the inner column face (750 from the end) V = P − 0.75·q = 0.7·P. The slab
// across the beam from the columns' face (narrower than the beam), a1 = 750: M = (2P/10)·5·0.75²/2 =
// 0.28125·P. The beam's top steel midway: gb GB 50010-2010 6.2.10 (fc 9.6, fy 360); ec EN 1992-1-1 6.1 (fck
// 20, αcc 1.0, fyk 500); aci ACI 318M-14 9.6.1.2, its minimum max(0.25·√20, 1.4)/420·600·950 = 1900 over the
// demand 22.2 gives.
void BeamFootingRows(Check& c, const std::string& code, const fs::path& folder) {
  const bool gb = code == "gb", ec = code == "ec";
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F梁式独基2.out");
  const std::size_t beam = book.find("1号梁截面"), slab = book.find("截面号");
  const double P = gb ? 670 : ec ? 690 : 640, mMid = 0.75 * P, v = 0.7 * P, mSlab = 0.28125 * P;
  double as = 0;
  std::string asSteps;
  if (gb) {
    const double a = mMid * 1e6 / (9.6 * 600 * 950.0 * 950);
    as = 9.6 * 600 * (1 - std::sqrt(1 - 2 * a)) * 950 / 360;
    asSteps = "αs = " + Num(mMid) + "e6/(9.6·600·950²) = " + Num(a) + "; 9.6·600·ξ·950/360";
  } else if (ec) {
    const double fcd = 20 / 1.5, fyd = 500 / 1.15;
    as = fcd * 600 / fyd * (950 - std::sqrt(950.0 * 950 - 2 * mMid * 1e6 / (fcd * 600)));
    asSteps = "fcd 13.333, fyd 434.78: fcd·600/fyd·(950 − √(950² − 2M/(fcd·600)))";
  } else {
    const double k = 0.85 * 20 * 600, need = (950 - std::sqrt(950.0 * 950 - 2 * mMid * 1e6 / (0.9 * k))) * k / 420;
    as = std::max(0.25 * std::sqrt(20.0), 1.4) / 420 * 600 * 950;
    asSteps = "the demand " + Num(need) + " (Whitney block, φ 0.9) under the minimum max(0.25·√20, 1.4)/420·600·950";
  }
  const std::string in = "example \"beam-footing\", DJ-2: slab 5000 × 2000 × 500 on one beam 600 × 1000 (d 950, C20), "
                         "columns 500 × 500 at 500 from each end, dead 400, live 100 kN each; P = " + Num(P) +
                         " kN of the edition's basic combination";
  const auto at = [](const std::vector<double>& row, std::size_t i) { return i < row.size() ? row[i] : -1.0; };
  const std::vector<double> slabRow = [&] {
    const std::size_t k = slab == std::string::npos ? slab : book.find("No.1 ", slab);
    return k == std::string::npos ? std::vector<double>{} : LabelledRow(book, k, "No.1 ");
  }();
  // "No.1  STEP  y+  b  b0  h0  +M  (c)  As …": +M the fifth number (gb, ec), the fourth without b (aci).
  const double slabM = at(slabRow, gb || ec ? 4 : 3);
  const std::string beamAt = "the book QEL-F梁式独基2.out, its beam table", slabAt = "the book QEL-F梁式独基2.out, its slab bending table";
  const auto whole = [](double hand) { return std::max(1e-3, 0.5 / hand + 1e-4); };
  const struct {
    std::string variant, steps;
    double hand, program, tol;
    std::string from;
  } rows[] = {
      {"beam, M midway in the book, kN·m", "q·2.5²/2 − P·2 = −0.75·P", -mMid, at(LabelledRow(book, beam, "-M(kN-m)"), 1), 1e-3, beamAt},
      {"beam, top steel midway in the book, mm²", asSteps, as, at(LabelledRow(book, beam, "Top Asu"), 1), whole(as), beamAt},
      {"beam, V at the inner column face in the book, kN", "P − 0.75·q = 0.7·P", v, at(LabelledRow(book, beam, "V(kN)"), 0), 1e-3, beamAt},
      {"slab, M across the beam in the book, kN·m", "(2P/10)·5·0.75²/2 = 0.28125·P", mSlab, slabM, 1e-3, slabAt}};
  for (const auto& r : rows) {
    c.rows.push_back({"HB1", code, r.variant, in, r.steps, r.hand, r.program, r.tol});
    c.rows.back().from = r.from;
  }
  if (!gb) return;
  const fs::path db = folder / "dravo_1.vdb";
  c.rows.push_back({"HB1", "gb", "beam, top steel midway in the database, mm²", in, asSteps, as,
                    folder.empty() ? -1 : DatabaseValue(db, "SELECT Top_Asu FROM tblDujiLiang_Moment WHERE ID = 1"), 1e-3});
  c.rows.back().from = "the database dravo_1.vdb, tblDujiLiang_Moment (its beam's first value)";
  c.rows.push_back({"HB1", "gb", "beam, V at the inner column face in the database, kN", in, "0.7·P", v,
                    folder.empty() ? -1 : DatabaseValue(db, "SELECT V FROM tblDujiLiang_Shear WHERE ID = 1"), 1e-3});
  c.rows.back().from = "the database dravo_1.vdb, tblDujiLiang_Shear (its beam's first value)";
  c.rows.push_back({"HB1", "gb", "beam, Vmax in the book, kN", in, "0.25·1.0·9.6·600·950", 0.25 * 9.6 * 600 * 950 / 1e3,
                    at(LabelledRow(book, beam, "Vmax(kN)"), 0), 1e-3});
  c.rows.back().from = beamAt;
  c.rows.push_back({"HB1", "gb", "slab, its steel across the beam in the book, mm²", in,
                    "M/(0.9·300·450), fy 300 of the footing", mSlab * 1e6 / (0.9 * 300 * 450), at(slabRow, 6), 1e-3});
  c.rows.back().from = slabAt;
}

struct Place {
  std::string variant;
  std::pair<double, double> value;
  std::string from;
  double tol = 1e-3;
  std::string verdict = "verdict AVG";
};

// Each place's mean value against the hand, then each place's verdict against the hand verdict.
void PlaceRows(Check& c, const std::string& code, const std::string& in, const std::string& steps, double hand,
               const std::string& verdictSteps, double holds, const std::vector<Place>& places,
               const std::string& name = "HC1") {
  for (const Place& p : places) {
    c.rows.push_back({name, code, p.variant + ", centred", in, steps, hand, p.value.first, p.tol});
    c.rows.back().from = p.from;
  }
  for (const Place& p : places) {
    std::string v = p.variant;
    v.replace(0, v.find(" in "), p.verdict);
    c.rows.push_back({name, code, v + ", centred", in, verdictSteps, holds, p.value.second, 0});
    c.rows.back().from = p.from;
  }
}

// CT-1's label in the pile drawing "DrawPileCapV": its outline 4800 … 7200 × −1200 … 1200 (node 2 at x 6000).
Label CapLabel(const fs::path& dxf) { return DrawingLabel(Drawing(dxf, "DrawPileCapV"), "Nk,avg=", 4800, -1200, 7200, 1200); }

// The drawing's place of CT-1: the label's Nk,avg of combination comb and its colour.
Place CapDrawingPlace(const Label& l, int comb, double hand, const std::string& session) {
  const std::string at = Precision(l);
  return {"Nk,avg in the drawing's label" + at, LabelOf(l, comb),
          "the drawing DrawPileCapV" + session + " (DXF), CT-1's label \"Nk,avg=…(" + std::to_string(comb) +
              ")\", its layer the verdict of Nk,avg and Nk,max",
          LabelTol(l, hand), "verdict by colour"};
}

// Its first cap CT-1 (node 2), 2400 × 2400 × 1000 at −2.0 m on four D400 piles of 12 m (R 800 kN), concrete
// 25 kN/m³, no soil cover, dry (water at −3 m); the column's dead 1200 and live 400 kN, centric. JGJ 94-2008
// 5.1.1, 5.2.1: Nk = (Fk + Gk)/n, Gk the cap's weight 2.4·2.4·1.0·25 = 144 kN, under a standard combination of
// the edition's table: gb (3) 1.0·dead + 1.0·live; ec (2) 1.0·dead + 1.3·live (the table the edition
// generates); aci (3) 1.0·dead + 1.0·live.
void CapPiles(Check& c, const std::string& code, const fs::path& folder, int comb, double live) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F承台1.out");
  const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F桩承载力验算.out");
  const std::string in = "example \"footings\", cap CT-1 (node 2): 2400 × 2400 × 1000 at −2.0 m, concrete 25 kN/m³, no "
                         "soil cover, water below the base; four D400 piles of 12 m, R 800 kN; column dead 1200, live 400 "
                         "kN, centric; standard combination (" + std::to_string(comb) + ") 1.0·dead + " + Num(live) + "·live";
  const double nk = (1200 + live * 400 + 2.4 * 2.4 * 1.0 * 25) / 4;
  const Label label = folder.empty() ? Label() : CapLabel(DxfFolder(folder));
  PlaceRows(c, code, in, "(1200 + " + Num(live) + "·400 + 2.4·2.4·1.0·25)/4", nk, Num(nk) + " ≤ R = 800", 1.0,
            {{"Nk,avg in the book", CheckRow(book, book.find("桩承载力验算"), comb), "the book QEL-F承台1.out, its pile check"},
             {"Nk,avg in the summary", CheckRow(summary, summary.find("CT-1"), comb), "the summary QEL-F桩承载力验算.out, CT-1"},
             {"Nk,avg in the database",
              folder.empty() ? std::pair<double, double>{-1, -1}
                             : DatabaseRow(folder / "dravo_1.vdb", "SELECT Nkavg, AVG FROM tblDais_PileCZL WHERE ID = 0"),
              "the database dravo_1.vdb, tblDais_PileCZL (the governing combination)"},
             CapDrawingPlace(label, comb, nk, "")});
}

// CT-1 as CapPiles takes it, gb, the session in English: its English book ("8 Pile Bearing Capacity Checking",
// "OK"/"NO"), the English summary and the database.
void CapPilesEn(Check& c, const fs::path& folder) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F Platform1.out");
  const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F calculation of pile bearing capacity.out");
  const std::string in = "example \"footings\", cap CT-1 (node 2): 2400 × 2400 × 1000 at −2.0 m, concrete 25 kN/m³, no "
                         "soil cover, water below the base; four D400 piles of 12 m, R 800 kN; column dead 1200, live 400 "
                         "kN, centric; standard combination (3) 1.0·dead + 1.0·live; the session in English (--lang en)";
  const double nk = (1200 + 400 + 2.4 * 2.4 * 1.0 * 25) / 4;
  PlaceRows(c, "gb", in, "(1200 + 400 + 2.4·2.4·1.0·25)/4", nk, Num(nk) + " ≤ R = 800", 1.0,
            {{"Nk,avg in the English book", CheckRow(book, book.find("Pile Bearing Capacity Checking"), 3),
              "the English book QEL-F Platform1.out, its pile check"},
             {"Nk,avg in the English summary", CheckRow(summary, summary.find("CT-1"), 3),
              "the English summary QEL-F calculation of pile bearing capacity.out, CT-1"},
             {"Nk,avg in the database",
              folder.empty() ? std::pair<double, double>{-1, -1}
                             : DatabaseRow(folder / "dravo_1.vdb", "SELECT Nkavg, AVG FROM tblDais_PileCZL WHERE ID = 0"),
              "the database dravo_1.vdb of the English session, tblDais_PileCZL (the governing combination)"},
             CapDrawingPlace(folder.empty() ? Label() : CapLabel(DxfFolder(folder)), 3, nk, " of the English session")},
            "HC2");
}

// Its first footing DJ-1 (node 0), sloped: a 2400 × 2400 × 400 base under a 300 mm slope to 1200 × 1200, at
// −1.5 m, concrete 25 kN/m³, no soil cover, dry; the column's dead 1200 and live 400 kN, centric. GB 50007-2011
// 5.2.1, 5.2.2: pk = (Fk + Gk)/A, Gk its weight 25·(2.4²·0.4 + 0.3/3·(2.4² + 1.2² + 2.4·1.2)) = 25·3.312 = 82.8
// kN; fa (5.2.4) with fak 180, ηb 0, ηd 1.0 and the depth of the correction "fk_dd" 0: 180 kPa; pk ≤ fa fails.
// The EC and ACI editions take fa = fak.
void FootingBearing(Check& c, const std::string& code, const fs::path& folder, int comb, double live) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F独立基础1.out");
  const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F地基承载力验算.out");
  const std::string in = "example \"footings\", footing DJ-1 (node 0): 2400 × 2400 × 400 under a 300 slope to 1200 × 1200, at "
                         "−1.5 m, concrete 25 kN/m³, no soil cover, dry; fak 180, ηb 0, ηd 1.0, correction depth 0; column "
                         "dead 1200, live 400 kN, centric; standard combination (" + std::to_string(comb) + ") 1.0·dead + " +
                         Num(live) + "·live";
  const double pk = (1200 + live * 400 + 25 * 3.312) / 5.76;
  // Its label in the bearing drawing "DrawSoilCap", the outline −1200 … 1200 round node 0: under gb pk,avg of the
  // governing combination, under aci pk,max of the governing one (centric there: = pk,avg); under ec pk,max of
  // the combination of the largest (one with a moment), compared with the book's pk,max of that combination.
  const bool ec = code == "ec";
  const std::string key = code == "gb" ? "Pk,avg=" : "Pk,max=";
  const Label label = folder.empty() ? Label() : DrawingLabel(Drawing(DxfFolder(folder), "DrawSoilCap"), key, -1200, -1200, 1200, 1200);
  const std::string at = Precision(label);
  const std::string from = "the drawing DrawSoilCap (DXF), DJ-1's label \"" + key + "…(" +
                           (ec ? std::string("c") : std::to_string(comb)) + ")\", its layer the verdict of the check it labels";
  std::vector<Place> places = {
      {"pk,avg in the book", CheckRow(book, book.find("地基承载力验算"), comb), "the book QEL-F独立基础1.out, its bearing check"},
      {"pk,avg in the summary", CheckRow(summary, summary.find("DJ-1"), comb), "the summary QEL-F地基承载力验算.out, DJ-1"},
      {"pk,avg in the database",
       folder.empty() ? std::pair<double, double>{-1, -1}
                      : DatabaseRow(folder / "dravo_1.vdb", "SELECT pkavg, AVG FROM tblDuji_CZL WHERE ID = 0"),
       "the database dravo_1.vdb, tblDuji_CZL (the governing combination)"}};
  if (!ec)
    places.push_back({(code == "gb" ? "pk,avg" : "pk,max (= pk,avg, centric)") + std::string(" in the drawing's label") + at,
                      LabelOf(label, comb), from, LabelTol(label, pk), "verdict by colour"});
  PlaceRows(c, code, in, "Gk = 25·(2.304 + 1.008) = 82.8; (1200 + " + Num(live) + "·400 + 82.8)/5.76", pk,
            Num(pk) + " > fa = 180", 0.0, places);
  if (!ec) return;
  // The largest pk,max is that of (3) and (4), 1.0·dead + 1.3·live ± 0.78·X wind: the column's forces act at
  // the ground, 1.5 m above the base, so Mk = 0.78·(50 + 20·1.5) = 62.4 kN·m and W = 2.4³/6 = 2.304 m³ (GB
  // 50007-2011 5.2.2-2): pk,max = (1720 + 82.8)/5.76 + 62.4/2.304 = 312.99 + 27.08. The book's of the label's
  // combination is the same pressure.
  const double pkMax = (1200 + 1.3 * 400 + 82.8) / 5.76 + 0.78 * (50 + 20 * 1.5) / (2.4 * 2.4 * 2.4 / 6);
  const std::string inMax = in.substr(0, in.find("; standard combination")) +
                            "; X wind My 50 kN·m, Qx 20 kN at the ground; standard combinations (3) and (4) 1.0·dead + "
                            "1.3·live ± 0.78·X wind";
  const std::string maxSteps = "(1200 + 1.3·400 + 82.8)/5.76 + 0.78·(50 + 20·1.5)/(2.4³/6) = 312.99 + 27.08";
  const double bookMax = label.comb < 0 ? -1 : BookMax(book, book.find("地基承载力验算"), label.comb);
  c.rows.push_back({"HC1", code, "pk,max in the drawing's label" + at + ", the combination of the largest (" +
                                     std::to_string(label.comb) + "), with a moment, kPa",
                    inMax, maxSteps, pkMax, label.value, LabelTol(label, pkMax)});
  c.rows.back().from = from;
  c.rows.push_back({"HC1", code, "pk,max in the book of the label's combination (" + std::to_string(label.comb) +
                                     "), with a moment, kPa",
                    inMax, maxSteps, pkMax, bookMax, 1e-3});
  c.rows.back().from = "the book QEL-F独立基础1.out, its bearing check";
  c.rows.push_back({"HC1", code, "verdict by colour in the drawing's label, pk,max against fak", inMax,
                    "pk,max = " + Num(pkMax) + " > fak = 180: fails", 0.0, label.verdict, 0});
  c.rows.back().from = from;
}

// A footing of our own under ACI 318M-14's rows: 2000 × 2000 × 500 at −1.5 m (fak 180 kPa, no cover) under a
// 500 × 500 column, dead 500, live 100 kN, the X earthquake's My 120 kN·m; rows (1) basic 1.2D + 1.6L, (2) D + L,
// (3) D + Ex, (4) D + 0.75L + 0.75Ex, (5) quasi-permanent D + 0.5L. The result folder, empty when a step failed.
fs::path RunAciSoilRowsFooting() {
  const fs::path project = veza_test::PrivateTemp() / "manual-host-aci-soil-rows";
  fs::remove_all(project);
  const std::wstring dir = ToWindowsPath(project.string());
  CreateDirectoryW(dir.c_str(), nullptr);
  CreateDirectoryW((dir + L"\\" + fixtures::kResultFolder).c_str(), nullptr);
  const std::wstring qeljc = ToWindowsPath(VezaBinDir() + "/qeljc");
  fixtures::ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", dir + L"\\Dravo_0.MDB")) return {};
  const int n = b.AddNode(0.0, 0.0);
  b.AddColumn(n, b.AddColumnDef(500, 500));
  b.SetNodeLoad(n, fixtures::Dead, fixtures::N, 500.0);
  b.SetNodeLoad(n, fixtures::Live, fixtures::N, 100.0);
  b.SetNodeLoad(n, fixtures::QuakeX, fixtures::My, 120.0);
  b.AddFooting(n, b.AddFootingDef({{2000, 2000, 500}}), -1.5);
  b.SetLoadPoint(n, 1, 1.0);
  b.SetLoadChoice({0, 1, 0, 1, 0, 0, 0});
  b.AddCombination(2, {{fixtures::Dead, 1.2}, {fixtures::Live, 1.6}});
  b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::Live, 1.0}});
  b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::QuakeX, 1.0}}, 1);
  b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::Live, 0.75}, {fixtures::QuakeX, 0.75}}, 1);
  b.AddCombination(0, {{fixtures::Dead, 1.0}, {fixtures::Live, 0.5}});
  b.SetCombinationEdition(2);
  if (!b.Finish() || !CopyFileW((qeljc + L"\\ZIZAZEDU02.mdb").c_str(), (dir + L"\\Dravo_1.MDB").c_str(), FALSE)) return {};
  if (!Host(project, "aci", project / "run.vzs",
            {"label DRAVO_RESULT", "BaseGenData", "BaseAnalysis", "Txt_jcdiji", "OutputMemberInfoTxt", "pick xdata:qz_Duji=0",
             "pick cancel"}))
    return {};
  return project / "基础计算及结果输出US";
}

// The ACI bearing row of combination comb "(  c)  avg  max  min  allowable  MAX" after `from`: its pk,max and 1
// where it holds, 0 where it fails; {-1, -1} when there is none.
std::pair<double, double> AciBearingRow(const std::string& text, std::size_t from, int comb) {
  const std::regex row("\\(\\s*" + std::to_string(comb) + R"(\)\s+[-\d.]+\s+([-\d.]+)\s+[-\d.]+\s+[-\d.]+\s+(\S+))");
  std::smatch m;
  if (from == std::string::npos || !std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), m, row))
    return {-1, -1};
  const std::string w = m[2].str();
  return {std::stod(m[1].str()), w == "满足" ? 1.0 : w == "不满足" ? 0.0 : -1.0};
}

// W = 2·2²/6 = 1.3333 m³, G = 2·2·0.5·25 = 50 kN. Row (4), live with the 0.75 factor: N = 500 + 75 + 50 = 625,
// pk,max = 625/4 + 0.75·120/1.3333 = 223.75 > fak 180 (ACI's rows raise fak by ξa only under one lateral action
// alone): fails, in the book, the summary and the database's seismic group, whose capacity faE is then 180.
void AciSoilRows(Check& c, const fs::path& folder) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F独立基础1.out");
  const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F地基承载力验算.out");
  const std::string in = "a footing 2000 × 2000 × 500 at −1.5 m, fak 180, no cover, column 500 × 500: dead 500, live 100 kN, "
                         "X earthquake My 120 kN·m; standard seismic row (4) 1.0·dead + 0.75·live + 0.75·Ex";
  const std::string steps = "625/4 + 0.75·120/(2·2²/6) = 156.25 + 67.5";
  const std::pair<double, double> none{-1, -1};
  const struct {
    const char* variant;
    std::pair<double, double> value;
    const char* from;
  } places[] = {{"pk,max of (4) in the book", AciBearingRow(book, book.find("fak(ξa*fak)"), 4), "the book QEL-F独立基础1.out"},
                {"pk,max of (4) in the summary", AciBearingRow(summary, summary.find("DJ-1"), 4),
                 "the summary QEL-F地基承载力验算.out, DJ-1"},
                {"pk,max of (4) in the database",
                 folder.empty() ? none : DatabaseRow(folder / "dravo_1.vdb", "SELECT pkmaxE, MAXE FROM tblDuji_CZL WHERE ID = 0"),
                 "the database dravo_1.vdb, tblDuji_CZL's seismic group (pkmaxE, MAXE)"}};
  for (const auto& p : places) {
    c.rows.push_back({"HA1", "aci", std::string(p.variant) + ", kPa", in, steps, 223.75, p.value.first, 1e-3});
    c.rows.back().from = p.from;
    c.rows.push_back({"HA1", "aci", std::string("verdict MAX") + (p.variant + 6), in, "223.75 > fak = 180", 0.0,
                      p.value.second, 0});
    c.rows.back().from = p.from;
  }
  const std::pair<double, double> faE =
      folder.empty() ? none : DatabaseRow(folder / "dravo_1.vdb", "SELECT faE, MAXE FROM tblDuji_CZL WHERE ID = 0");
  c.rows.push_back({"HA1", "aci", "the database's faE, the governing row's allowable pressure, kPa", in,
                    "row (4) holds live load: fak, not ξa·fak", 180.0, faE.first, 1e-3});
  c.rows.back().from = "the database dravo_1.vdb, tblDuji_CZL (faE)";
}

// A beam, a strip and a raft of our own under ACI 318M-14's rows (fak 180 kPa): (1) basic 1.2D + 1.6L, (2) D + L,
// (3) D + Ex, (4) D + 0.75L + 0.75Ex, (5) quasi-permanent D + 0.5L. The beam 1500 × 800 and the strip 2000 × 500 on
// a 6 m line at −1.5 m (dead 150, live 30, Ex 128 kN/m; dead 200, live 40, Ex 150 kN/m); the raft 6 × 6 m, 1500
// thick at −1.5 m under four columns at its quarter points (dead 720, live 126, Ex 792 kN each). The result
// folder, empty when a step failed.
fs::path RunAciMemberSoilRows(const std::string& kind) {
  const fs::path project = veza_test::PrivateTemp() / ("manual-host-aci-soil-rows-" + kind);
  fs::remove_all(project);
  const std::wstring dir = ToWindowsPath(project.string());
  CreateDirectoryW(dir.c_str(), nullptr);
  CreateDirectoryW((dir + L"\\" + fixtures::kResultFolder).c_str(), nullptr);
  const std::wstring qeljc = ToWindowsPath(VezaBinDir() + "/qeljc");
  fixtures::ModelDbBuilder b;
  if (!b.Create(qeljc + L"\\ZIZAZEDU.mdb", dir + L"\\Dravo_0.MDB")) return {};
  const auto line = [&b](double dead, double live, double quake) {
    const int a = b.AddNode(0.0, 0.0), e = b.AddNode(6000.0, 0.0);
    const int grid = b.AddGridLine(a, e, b.AddAxis(a, e, L"A"));
    b.SetGridLoad(grid, fixtures::Dead, fixtures::N, dead);
    b.SetGridLoad(grid, fixtures::Live, fixtures::N, live);
    b.SetGridLoad(grid, fixtures::QuakeX, fixtures::N, quake);
    for (int n = 0; n < b.NodeCount(); ++n) b.SetLoadPoint(n, 1, 1.0);
    return grid;
  };
  const char* pick = "qz_Raft";
  if (kind == "beam") {
    b.AddBeam(line(150.0, 30.0, 128.0), b.AddBeamDef(1500, 800), -1.5);
    pick = "qz_Diliang";
  } else if (kind == "strip") {
    b.AddStripFooting(line(200.0, 40.0, 150.0), b.AddRectStripFootingDef(2000, 500), -1.5);
    pick = "qz_Tiaoji";
  } else {
    b.AddRaft(1500, -1.5, {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}});
    const int def = b.AddColumnDef(500, 500);
    for (const auto& [x, y] : {std::pair{1500.0, 1500.0}, {4500.0, 1500.0}, {1500.0, 4500.0}, {4500.0, 4500.0}}) {
      const int n = b.AddNode(x, y);
      b.AddColumn(n, def);
      b.SetNodeLoad(n, fixtures::Dead, fixtures::N, 720.0);
      b.SetNodeLoad(n, fixtures::Live, fixtures::N, 126.0);
      b.SetNodeLoad(n, fixtures::QuakeX, fixtures::N, 792.0);
      b.SetLoadPoint(n, 1, 1.0);
    }
  }
  b.SetLoadChoice({0, 1, 0, 1, 0, 0, 0});
  b.AddCombination(2, {{fixtures::Dead, 1.2}, {fixtures::Live, 1.6}});
  b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::Live, 1.0}});
  b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::QuakeX, 1.0}}, 1);
  b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::Live, 0.75}, {fixtures::QuakeX, 0.75}}, 1);
  b.AddCombination(0, {{fixtures::Dead, 1.0}, {fixtures::Live, 0.5}});
  b.SetCombinationEdition(2);
  if (!b.Finish()) return {};
  if (!Host(project, "aci", project / "run.vzs",
            {"label DRAVO_RESULT", "BaseGenData", "BaseAnalysis", "Txt_jcdiji", "OutputMemberInfoTxt",
             std::string("pick xdata:") + pick + "=0", "pick cancel"}))
    return {};
  return project / "基础计算及结果输出US";
}

// pk,max and the verdict (1 holds, 0 fails) of row comb in a beam's ACI table after `from`: its nine pressures, RM,
// the allowable pressure; pk,max the largest pressure plus RM. {-1, -1} when there is none.
std::pair<double, double> AciBeamRow(const std::string& text, std::size_t from, int comb) {
  const std::regex row("\\(\\s*" + std::to_string(comb) + R"(\)((?:\s+[-\d.]+){11})\s+(\S+))");
  std::smatch m;
  if (from == std::string::npos || !std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), m, row))
    return {-1, -1};
  std::istringstream in(m[1].str());
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  const double p = *std::max_element(v.begin(), v.begin() + 9) + v[9];
  const std::string w = m[2].str();
  return {p, w == "满足" ? 1.0 : w == "不满足" ? 0.0 : -1.0};
}

// Row (4), live load with the 0.75 factor, against fak 180 (ξa only under one lateral action alone): the beam
// (150 + 22.5 + 96 + 30)/1.5 = 199.0, its weight 1.5 × 0.8 × 25 = 30 kN/m; the strip (200 + 30 + 112.5 + 25)/2 =
// 183.75, its weight 2.0 × 0.5 × 25 = 25 kN/m; the raft 4·(720 + 94.5 + 594)/36 + 37.5 = 194.0, its weight 1.5 ×
// 25 = 37.5 kPa. Each fails, in its book, the summary and the database's seismic group (whose capacity is then
// 180), where the Chinese form passed it against ξa·fak = 239.4. The beam and the raft are analysed on their
// springs: pk,max a little above the mean.
void AciMemberSoilRows(Check& c) {
  const struct {
    const char* kind;
    const char* name;
    const char* caseName;
    const char* book;
    const char* label;
    const char* table;
    double hand, tol;
    const char* steps;
    const char* in;
  } members[] = {
      {"beam", "DL-1", "HA2", "QEL-F地基梁1.out", "the beam", "tblDiliang_CZL", 199.0, 1e-2, "(150 + 0.75·30 + 0.75·128 + 30)/1.5",
       "a beam 1500 × 800 on a 6 m line at −1.5 m, fak 180, no cover: dead 150, live 30, X earthquake 128 kN/m; standard "
       "seismic row (4) 1.0·dead + 0.75·live + 0.75·Ex"},
      {"strip", "TJ-1", "HA3", "QEL-F条形基础1.out", "the strip", "tblTiaoji_CZL", 183.75, 1e-3,
       "(200 + 0.75·40 + 0.75·150 + 25)/2",
       "a strip 2000 × 500 on a 6 m line at −1.5 m, fak 180, no cover: dead 200, live 40, X earthquake 150 kN/m; standard "
       "seismic row (4) 1.0·dead + 0.75·live + 0.75·Ex"},
      {"raft", "FB-1", "HA4", "QEL-F筏板1.out", "the raft", "tblRaft_DijiCZL", 194.0, 1e-2, "4·(720 + 0.75·126 + 0.75·792)/36 + 37.5",
       "a raft 6 × 6 m, 1500 thick at −1.5 m, fak 180: four columns at the quarter points, each dead 720, live 126, X "
       "earthquake 792 kN; standard seismic row (4) 1.0·dead + 0.75·live + 0.75·Ex"}};
  const std::pair<double, double> none{-1, -1};
  for (const auto& mb : members) {
    const fs::path folder = RunAciMemberSoilRows(mb.kind);
    const std::string book = folder.empty() ? std::string() : Text(folder / mb.book);
    const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F地基承载力验算.out");
    const bool beam = std::string(mb.kind) == "beam";
    const auto row = [&](const std::string& text, std::size_t from) {
      from = from == std::string::npos ? from : text.find("fak(ξa*fak)", from);
      return beam ? AciBeamRow(text, from, 4) : AciBearingRow(text, from, 4);
    };
    const std::string query = std::string("SELECT pkmaxE") + (beam ? " + RmE" : "") + ", MAXE FROM " + mb.table + " WHERE ID = 0";
    const struct {
      std::string variant;
      std::pair<double, double> value;
      std::string from;
    } places[] = {{"pk,max of (4) in the book", row(book, 0), std::string("the book ") + mb.book},
                  {"pk,max of (4) in the summary", row(summary, summary.find(mb.name)),
                   std::string("the summary QEL-F地基承载力验算.out, ") + mb.name},
                  {"pk,max of (4) in the database", folder.empty() ? none : DatabaseRow(folder / "dravo_1.vdb", query.c_str()),
                   std::string("the database dravo_1.vdb, ") + mb.table + "'s seismic group (pkmaxE, MAXE)"}};
    for (const auto& p : places) {
      c.rows.push_back({mb.caseName, "aci", std::string(mb.label) + ", " + p.variant + ", kPa", mb.in, mb.steps, mb.hand,
                        p.value.first, mb.tol});
      c.rows.back().from = p.from;
      c.rows.push_back({mb.caseName, "aci", std::string(mb.label) + ", verdict MAX" + (p.variant.c_str() + 6), mb.in,
                        Num(mb.hand) + " > fak = 180", 0.0, p.value.second, 0});
      c.rows.back().from = p.from;
    }
  }
}

// The "strips" example built with its definition's brick step-outs of 60 and 60 beside its 240 mm reference wall,
// and the area an older project stored with them, the whole outline 1,000,000 + 360 × 120 + 240 × 60 = 1,057,600
// mm²; run through the host under the edition (combinations for ec and aci), then TJ-1's book. The result folder,
// empty when the build or a session failed.
fs::path RunSteppedStrips(const std::string& code) {
  const fs::path run = veza_test::PrivateTemp() / ("manual-host-strips-steps-" + code);
  const fs::path project = run / "strips";
  fs::remove_all(project);
  fs::create_directories(run);
  const bool built = fixtures::BuildStripsExample(ToWindowsPath(project.string()), ToWindowsPath(VezaBinDir() + "/qeljc"),
                                                  [](fixtures::ModelDbBuilder& b) {
                                                    return b.AddSteppedStripFootingDef(2000, 500, 240, 60, 60, 1057600);
                                                  }) &&
                     fixtures::WriteExampleSuperstructure(ToWindowsPath(project.string()), L"strips");
  const bool road = built && HostRoad(project, code, run);
  const bool book = road && HostBook(project, code, run, "qz_Tiaoji=0");
  return book ? ResultFolder(project, code) : fs::path();
}

// The value printed after the label on its line of the text, -1 when there is none.
double LabelValue(const std::string& text, const std::string& label, std::size_t after = 0) {
  const std::size_t at = text.find(label, after);
  if (at == std::string::npos) return -1;
  std::smatch m;
  const std::string rest = text.substr(at + label.size(), 80);
  return std::regex_search(rest, m, std::regex(R"(^\s*([-\d.]+))")) ? std::stod(m[1].str()) : -1;
}

// The first column of the query's first row in the result database, -1 when there is none.
double DatabaseValue(const fs::path& file, const char* query) {
  double out = -1;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, query, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      out = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// TJ-1 of the stepped strips: its weight is its concrete body, 2.0 × 0.5 × 25 = 25.0 kN/m, the step-outs being
// the wall's masonry; the database's definition holds that body, and the standard combination's pk takes it:
// (150 + 30 + 25)/2 = 102.5 kPa (gb; the weight and the area under every edition).
void SteppedStripWeight(Check& c, const std::string& code, const fs::path& folder) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F条形基础1.out");
  const fs::path db = folder / "dravo_1.vdb", drawing = folder / "dravo.vdb";
  const std::string in = "example \"strips\" built with its 2000 × 500 reinforced strips' brick step-outs 60 and 60 "
                         "beside the 240 mm wall, stored by an older project with the outline's 1,057,600 mm²; concrete "
                         "25 kN/m³, no soil cover, dry; wall dead 150, live 30 kN/m" +
                         std::string(code == "gb" ? "; gb standard combination 1.0·dead + 1.0·live" : "");
  c.rows.push_back({"HS1", code, "self weight in the book", in, "2.0·0.5·25", 25.0, LabelValue(book, "8. 自重(kN/m)"), 1e-3});
  c.rows.back().from = "the book QEL-F条形基础1.out, its line 8";
  c.rows.push_back({"HS1", code, "section area in the drawing database, mm²", in, "2000·500", 1.0e6,
                    folder.empty() ? -1 : DatabaseValue(drawing, "SELECT area FROM tblTiaojiDef WHERE ID = 0"), 1e-6});
  c.rows.back().from = "the drawing database dravo.vdb, tblTiaojiDef";
  if (code != "gb") return;
  c.rows.push_back({"HS1", "gb", "pk in the database", in, "(150 + 30 + 25)/2", 102.5,
                    folder.empty() ? -1 : DatabaseValue(db, "SELECT pkavg FROM tblTiaoji_CZL WHERE ID = 0"), 1e-3});
  c.rows.back().from = "the database dravo_1.vdb, tblTiaoji_CZL";
}

// The "raft" example built afresh with an opening of 2 × 2 m in its slab, x and y from 2 to 4 m (clear of the
// columns and walls), run through the host under the Chinese codes: the road, then the raft's book. The result
// folder, empty when the build or a session failed.
fs::path RunRaftWithOpening() {
  const fs::path run = veza_test::PrivateTemp() / "manual-host-raft-opening";
  const fs::path project = run / "raft";
  fs::remove_all(project);
  fs::create_directories(run);
  const bool built = fixtures::BuildRaftExample(ToWindowsPath(project.string()), ToWindowsPath(VezaBinDir() + "/qeljc"),
                                                [](fixtures::ModelDbBuilder& b, int raft) {
                                                  b.AddRaftRegion(raft, 1, 0, -1.6,
                                                                  {{2000, 2000}, {4000, 2000}, {4000, 4000}, {2000, 4000}});
                                                }) &&
                     fixtures::WriteExampleSuperstructure(ToWindowsPath(project.string()), L"raft");
  const bool road = built && Host(project, "gb", run / "road.vzs", {"BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1"});
  const bool book = road && Host(project, "gb", run / "book.vzs",
                                 {"BaseReadData", "OutputMemberInfoTxt", "pick xdata:qz_Raft=0", "pick cancel"});
  return book ? project / "基础计算及结果输出" : fs::path();
}

// The raft with its opening: 196 − 4 = 192 m² of base, its weight 0.6·25·192 = 2880 kN, no soil cover, dry
// (water at −3.0 m, the base at −1.6 m). Standard combination (3) 1.0·dead + 1.0·live: ΣF = 6·1600 +
// 2·6·180 = 11760 kN, pk,avg = (11760 + 2880)/192 = 76.25 ≤ fa 180 (GB 50007-2011 5.2.1, 5.2.2);
// quasi-permanent (4) 1.0·dead + 0.5·live: Σ(F + G) = 6·1400 + 2·6·165 + 2880 = 13260, Pc = 19·1.6 = 30.4,
// P0 = 13260/192 − 30.4 = 38.66 (5.3.5). Read from the book, the bearing summary and the database.
void RaftOpeningRows(Check& c, const fs::path& folder) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F筏板1.out");
  const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F地基承载力验算.out");
  const fs::path db = folder / "dravo_1.vdb";
  const std::string in = "example \"raft\" built with a 2 × 2 m opening in its slab (x, y 2 to 4 m): 14 × 14 m less 4 m², 600 mm, "
                         "concrete 25 kN/m³, base at −1.6 m, no cover, dry; clay 19 kN/m³; columns dead 1200, live 400 kN, "
                         "walls dead 150, live 30 kN/m over 2 × 6 m";
  const double pk = (11760 + 2880) / 192.0, fg = 6 * 1400 + 2 * 6 * 165 + 2880.0, p0 = fg / 192 - 30.4;
  const struct {
    std::string variant, steps;
    double hand, program, tol;
    std::string from;
  } rows[] = {
      {"pk,avg in the book, kPa", "(11760 + 2880)/192", pk, CheckRow(book, book.find("五、地基承载力验算"), 3).first, 1e-3,
       "the book QEL-F筏板1.out, its bearing check"},
      {"pk,avg in the summary, kPa", "(11760 + 2880)/192", pk, CheckRow(summary, summary.find("FB-1"), 3).first, 1e-3,
       "the summary QEL-F地基承载力验算.out, FB-1"},
      {"pk,avg in the database, kPa", "(11760 + 2880)/192", pk,
       folder.empty() ? -1 : DatabaseValue(db, "SELECT pkavg FROM tblRaft_DijiCZL WHERE ID = 0"), 1e-3,
       "the database dravo_1.vdb, tblRaft_DijiCZL"},
      {"verdict AVG in the book", "76.25 ≤ fa = 180: holds", 1.0, CheckRow(book, book.find("五、地基承载力验算"), 3).second, 0,
       "the book QEL-F筏板1.out, its bearing check"},
      {"settlement's base area in the book, m²", "196 − 2·2", 192.0, LabelValue(book, "AREA="), 1e-4,
       "the book QEL-F筏板1.out, its settlement"},
      {"settlement's Σ(F + G) in the book, kN", "6·1400 + 2·6·165 + 2880", fg, LabelValue(book, "∑(F+G)="), 1e-4,
       "the book QEL-F筏板1.out, its settlement"},
      {"settlement's P0 in the database, kPa", "13260/192 − 19·1.6", p0,
       folder.empty() ? -1 : DatabaseValue(db, "SELECT P0 FROM tblRaft_Settle WHERE ID = 0"), 1e-3,
       "the database dravo_1.vdb, tblRaft_Settle"},
      {"settlement's P0 in the book, kPa", "13260/192 − 19·1.6", p0, LabelValue(book, "P0="), 2e-3,
       "the book QEL-F筏板1.out, its settlement (one decimal)"}};
  for (const auto& r : rows) {
    c.rows.push_back({"HR1", "gb", "an opening in the slab: " + r.variant, in, r.steps, r.hand, r.program, r.tol});
    c.rows.back().from = r.from;
  }
}

// The corner coefficient α of a uniformly loaded rectangle l × b at depth z below its corner (GB 50007-2011
// Appendix K, Table K.0.1-1) and its mean over 0 … z, ᾱ (Table K.0.1-2), by Simpson's rule on 400 steps.
double CornerAlpha(double l, double b, double z) {
  if (z <= 0) return 0.25;
  const double r = std::sqrt(l * l + b * b + z * z);
  return (l * b * z * (l * l + b * b + 2 * z * z) / ((l * l + z * z) * (b * b + z * z) * r) + std::atan(l * b / (z * r))) /
         (2 * std::acos(-1.0));
}
double CornerAlphaMean(double l, double b, double z) {
  if (z <= 0) return 0.25;
  const int n = 400;
  double sum = CornerAlpha(l, b, 0) + CornerAlpha(l, b, z);
  for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * CornerAlpha(l, b, z * i / n);
  return sum / (3.0 * n);
}

// The final settlement "s=" printed after the layer sum "∑s=", −1 when there is none.
double FinalSettlement(const std::string& text) {
  const std::string sum = "∑s=";
  const std::size_t at = text.find(sum);
  return at == std::string::npos ? -1 : LabelValue(text, "s=", at + sum.size());
}

// The raft with its opening: the layer sum under the centre of its 14 × 14 m outline, (6, 6) m (GB 50007-2011
// 5.3.5, 5.3.7): the four quarters 7 × 7 by the corner points, less the opening (x, y 2 to 4 m: 2 to 4 m from
// the centre both ways) by its corner rectangles 4 × 4 − 2·(4 × 2) + 2 × 2, so z·ᾱ = z·[4·ᾱ(7, 7) − ᾱ(4, 4)
// + 2·ᾱ(4, 2) − ᾱ(2, 2)]; p0 = 38.66 (HR1). Clay (Es 8 MPa) to −12 m, 10.4 m below the base at −1.6 m, then
// medium sand (Es 20 MPa); layers of Δz = 1.0 m (Table 5.3.7, b above 8 m), the clay's last 0.4 m; zn where
// the last layer of Δz gives Δs' ≤ 0.025·Σs'. ψs by Table 5.3.5 (p0 ≤ 0.75·fak) between Es 7.0 (0.7) and
// 15.0 (0.4) at Es' = ΣAi/Σ(Ai/Esi). Read from the book, the settlement summary and the database.
void RaftOpeningSettlement(Check& c, const fs::path& folder) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F筏板1.out");
  const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F沉降.out");
  const fs::path db = folder / "dravo_1.vdb";
  const double p0 = (6 * 1400 + 2 * 6 * 165 + 2880.0) / 192 - 30.4;
  const auto zAlpha = [](double z) {
    return z * (4 * CornerAlphaMean(7, 7, z) - CornerAlphaMean(4, 4, z) + 2 * CornerAlphaMean(4, 2, z) - CornerAlphaMean(2, 2, z));
  };
  double sum = 0, area = 0, areaOverE = 0, z = 0, zn = 0, first = 0;
  int layers = 0;
  while (layers < 60) {
    const bool clay = z < 10.4 - 1e-9;
    const double next = clay ? std::min(z + 1.0, 10.4) : z + 1.0, es = clay ? 8.0 : 20.0;
    const double a = p0 * (zAlpha(next) - zAlpha(z));
    sum += a / es;
    area += a;
    areaOverE += a / es;
    if (layers == 0) first = a / es;
    ++layers;
    const bool whole = next - z > 1.0 - 1e-9;
    z = next;
    if (whole && a / es <= 0.025 * sum) break;
  }
  zn = z;
  // The same layers without the opening's term, for the steps.
  const double intact = p0 * 4 * (std::min(zn, 10.4) * CornerAlphaMean(7, 7, std::min(zn, 10.4)) / 8 +
                                 (zn * CornerAlphaMean(7, 7, zn) - 10.4 * CornerAlphaMean(7, 7, 10.4)) / 20);
  const double esBar = area / areaOverE, psi = 0.7 - 0.3 * (esBar - 7) / 8, s = psi * sum;
  const std::string in = "example \"raft\" built with a 2 × 2 m opening in its slab (x, y 2 to 4 m): outline 14 × 14 m, centre "
                         "(6, 6) m, base at −1.6 m, p0 = " + Num(p0) + " kPa over 192 m²; clay to −12 m (Es 8 MPa), medium "
                         "sand below (Es 20 MPa); Δz 1.0 m";
  const std::string sumSteps = "z·ᾱ = z·[4·ᾱ(7 × 7) − ᾱ(4 × 4) + 2·ᾱ(4 × 2) − ᾱ(2 × 2)] (without the opening's term Σs' would be " +
                               Num(intact) + "); Σ p0/Esi·(zi·ᾱi − zi−1·ᾱi−1) over " + std::to_string(layers) +
                               " layers, the first " + Num(first) + " mm";
  const std::string psiSteps = "Es' = ΣAi/Σ(Ai/Esi) = " + Num(esBar) + "; 0.7 − 0.3·(Es' − 7)/8";
  const std::string sSteps = Num(psi) + "·" + Num(sum);
  // The program sums its layers by its own numerical rule (its second layer's stress 0.9 % below the clause's):
  // the sums within 0.5 %.
  const struct {
    std::string variant, steps;
    double hand, program, tol;
    std::string from;
  } rows[] = {
      {"depth zn in the book, m", "Δs' of the sand's first 1.0 m ≤ 0.025·Σs'", zn, LabelValue(book, "Zn="), 1e-3,
       "the book QEL-F筏板1.out, its settlement"},
      {"depth zn in the database, m", "Δs' of the sand's first 1.0 m ≤ 0.025·Σs'", zn,
       folder.empty() ? -1 : DatabaseValue(db, "SELECT Zn FROM tblRaft_Settle WHERE ID = 0"), 1e-3,
       "the database dravo_1.vdb, tblRaft_Settle"},
      {"Σs' in the book, mm", sumSteps, sum, LabelValue(book, "∑s="), 5e-3, "the book QEL-F筏板1.out, its settlement"},
      {"Σs' in the summary, mm", sumSteps, sum, LabelValue(summary, "∑s="), 5e-3, "the summary QEL-F沉降.out, FB-1"},
      {"Σs' in the database, mm", sumSteps, sum,
       folder.empty() ? -1 : DatabaseValue(db, "SELECT totals FROM tblRaft_Settle WHERE ID = 0"), 5e-3,
       "the database dravo_1.vdb, tblRaft_Settle"},
      {"ψs in the book (three decimals)", psiSteps, psi, LabelValue(book, "ψ="), 1e-3, "the book QEL-F筏板1.out, its settlement"},
      {"ψs in the database", psiSteps, psi, folder.empty() ? -1 : DatabaseValue(db, "SELECT CJXS FROM tblRaft_Settle WHERE ID = 0"),
       1e-3, "the database dravo_1.vdb, tblRaft_Settle"},
      {"s = ψs·Σs' in the book, mm", sSteps, s, FinalSettlement(book), 5e-3,
       "the book QEL-F筏板1.out, its settlement"},
      {"s = ψs·Σs' in the summary, mm", sSteps, s, FinalSettlement(summary),
       5e-3, "the summary QEL-F沉降.out, FB-1"},
      {"s = ψs·Σs' in the database, mm", sSteps, s,
       folder.empty() ? -1 : DatabaseValue(db, "SELECT s FROM tblRaft_Settle WHERE ID = 0"), 5e-3,
       "the database dravo_1.vdb, tblRaft_Settle"}};
  for (const auto& r : rows) {
    c.rows.push_back({"HR2", "gb", "the layer sum under the raft's centre, an opening in the slab: " + r.variant, in, r.steps,
                      r.hand, r.program, r.tol});
    c.rows.back().from = r.from;
  }
}

}  // namespace

// A fresh project folder with its result folder, and b's model database created in it; false when it cannot
// be made.
bool NewProject(const fs::path& project, fixtures::ModelDbBuilder& b) {
  fs::remove_all(project);
  const std::wstring dir = ToWindowsPath(project.string());
  CreateDirectoryW(dir.c_str(), nullptr);
  CreateDirectoryW((dir + L"\\" + fixtures::kResultFolder).c_str(), nullptr);
  return b.Create(ToWindowsPath(VezaBinDir() + "/qeljc") + L"\\ZIZAZEDU.mdb", dir + L"\\Dravo_0.MDB");
}

// The edition's rows of dead and live load: basic (1) γG·dead + γQ·live (gb 1.3/1.5, ec 1.35/1.5, aci 1.2/1.6),
// standard (2) dead + live, quasi-permanent (3) dead + 0.5·live.
void EditionRows(fixtures::ModelDbBuilder& b, const std::string& code) {
  const double gG = code == "gb" ? 1.3 : code == "ec" ? 1.35 : 1.2, gQ = code == "aci" ? 1.6 : 1.5;
  b.SetLoadChoice({0, 1, 0, 0, 0, 0, 0});
  b.AddCombination(2, {{fixtures::Dead, gG}, {fixtures::Live, gQ}});
  b.AddCombination(1, {{fixtures::Dead, 1.0}, {fixtures::Live, 1.0}});
  b.AddCombination(0, {{fixtures::Dead, 1.0}, {fixtures::Live, 0.5}});
  b.SetCombinationEdition(code == "gb" ? 0 : code == "ec" ? 1 : 2);
}

// A foundation beam of our own on the uniform subgrade modulus ("nKMETHOD" 1, "fSOILK" 20,000 kN/m³):
// 1000 × 1500 over 6 m between two 600 × 600 columns at its ends (dead 1000, live 300 kN each), its bottom
// at −1.5 m, no cover; the edition's basic, standard and quasi-permanent rows. Run through the host under
// the edition: the road, the summaries and the database, then the beam's book in Chinese (kept as
// "book-zh.out" beside the project) and in English. The result folder, empty when a step failed.
fs::path RunSpringBeam(const std::string& code) {
  const fs::path project = veza_test::PrivateTemp() / ("manual-host-spring-beam-" + code);
  fixtures::ModelDbBuilder b;
  if (!NewProject(project, b)) return {};
  const int a = b.AddNode(0.0, 0.0), e = b.AddNode(6000.0, 0.0);
  const int grid = b.AddGridLine(a, e, b.AddAxis(a, e, L"A"));
  const int column = b.AddColumnDef(600, 600);
  for (const int n : {a, e}) {
    b.AddColumn(n, column);
    b.SetNodeLoad(n, fixtures::Dead, fixtures::N, 1000.0);
    b.SetNodeLoad(n, fixtures::Live, fixtures::N, 300.0);
    b.SetLoadPoint(n, 1, 1.0);
  }
  b.AddBeam(grid, b.AddBeamDef(1000, 1500), -1.5);
  b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1");
  b.SetParameter(L"RaftCalPara", L"fSOILK", L"20000");
  EditionRows(b, code);
  if (!b.Finish()) return {};
  if (!Host(project, code, project / "road.vzs",
            {"label DRAVO_RESULT", "BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1"}))
    return {};
  const fs::path folder = ResultFolder(project, code);
  std::error_code ec;
  for (const char* lang : {"zh", "en"}) {
    if (!Host(project, code, project / "book.vzs", {"BaseReadData", "OutputMemberInfoTxt", "pick xdata:qz_Diliang=0", "pick cancel"},
              lang))
      return {};
    // The ACI English book takes the Chinese book's name: the Chinese one kept aside.
    if (std::string(lang) == "zh") fs::copy_file(folder / "QEL-F地基梁1.out", project / "book-zh.out", ec);
  }
  return ec ? fs::path() : folder;
}

// Hetenyi's finite beam on a Winkler foundation, free at both ends under a load P at each end (x from the
// middle, a = L/2, β = (k·b/(4·EI))^¼): w = A·cosh βx·cos βx + B·sinh βx·sin βx; M(a) = 0 gives B = A·f2/f1
// (f1 = cosh βa·cos βa, f2 = sinh βa·sin βa), V(a) = P gives A; M = −EI·w″, V = −EI·w‴. {M, V} at x.
std::array<double, 2> HetenyiEndLoads(double P, double L, double EI, double kb, double x) {
  const double b = std::pow(kb / (4 * EI), 0.25), a = L / 2;
  // f1, f2 and their third derivatives over β³.
  const auto f = [b](double at) {
    const double u = b * at, ch = std::cosh(u), sh = std::sinh(u), c = std::cos(u), s = std::sin(u);
    return std::array<double, 4>{ch * c, sh * s, -2 * (ch * s + sh * c), 2 * (sh * c - ch * s)};
  };
  const std::array<double, 4> e = f(a), g = f(x);
  const double r = e[1] / e[0], A = -P / (EI * b * b * b * (e[2] + r * e[3])), B = A * r;
  return {-2 * EI * b * b * (-A * g[1] + B * g[0]), -EI * b * b * b * (A * g[2] + B * g[3])};
}

// The spring beam of RunSpringBeam under the edition's basic row (1): P = γG·1000 + γQ·300 at each end (gb
// 1.3/1.5, ec 1.35/1.5, aci 1.2/1.6), its weight 37.5 kN/m uniform on uniform springs (no moment). The
// analysis's modulus of the beam 25,500 MPa (C20, under every edition), I = 1.0·1.5³/12 = 0.28125 m⁴, k·b =
// 20,000 kN/m²: β = 0.16249 /m, βL = 0.975 > π/4, so not rigid: the hand is Hetenyi's (the rigid beam's M =
// −P·L/4 at mid-span lies 0.8 % away, its V at the face 0.9·P 0.3 %). The book's sections: I at the column
// face (0.3 m), 4 at mid-span. The top steel at mid-span (h0 1450): gb GB 50010-2010 6.2.10 (fc 9.6, fy 360);
// ec EN 1992-1-1 6.1 (fcd 20/1.5, fyk 400: fyd 347.83); aci ACI 318M-14 22.2 (Whitney block, φ 0.9, fy 400)
// under its minimum 9.6.1.2 max(0.25·√20, 1.4)/400·1000·1450 = 5075. The M and steel rows take 0.2 %: the
// analysis's 1 m elements (βh = 0.16; springs lumped at the nodes give −0.14 %).
void SpringBeamRows(Check& c, const std::string& code, const fs::path& folder) {
  const bool gb = code == "gb", ec = code == "ec";
  const double P = gb ? 1750 : ec ? 1800 : 1680, EI = 2.55e7 * 1.5 * 1.5 * 1.5 / 12;
  const std::array<double, 2> mid = HetenyiEndLoads(P, 6, EI, 20000, 0), face = HetenyiEndLoads(P, 6, EI, 20000, 2.7);
  const double m = -mid[0], mFace = -face[0], v = face[1];
  double as = 0;
  std::string asSteps;
  if (gb) {
    const double a = m * 1e6 / (9.6 * 1000 * 1450.0 * 1450);
    as = 9.6 * 1000 * (1 - std::sqrt(1 - 2 * a)) * 1450 / 360;
    asSteps = "αs = " + Num(m) + "e6/(9.6·1000·1450²) = " + Num(a) + "; 9.6·1000·ξ·1450/360";
  } else if (ec) {
    const double fcd = 20 / 1.5, fyd = 400 / 1.15;
    as = fcd * 1000 / fyd * (1450 - std::sqrt(1450.0 * 1450 - 2 * m * 1e6 / (fcd * 1000)));
    asSteps = "fcd 13.333, fyd 347.83: fcd·1000/fyd·(1450 − √(1450² − 2·" + Num(m) + "e6/(fcd·1000)))";
  } else {
    const double k = 0.85 * 20 * 1000, need = (1450 - std::sqrt(1450.0 * 1450 - 2 * m * 1e6 / (0.9 * k))) * k / 400;
    as = std::max(0.25 * std::sqrt(20.0), 1.4) / 400 * 1000 * 1450;
    asSteps = "the demand " + Num(need) + " (Whitney block, φ 0.9) under the minimum 1.4/400·1000·1450";
  }
  // The English book: gb "QEL-F Base Beam 1.out", aci under the Chinese book's name, ec the EC2 calculation book.
  const std::string book = folder.empty() ? std::string() : Text(folder.parent_path() / "book-zh.out");
  const std::string en = folder.empty() ? std::string()
                         : Text(folder / (gb ? "QEL-F Base Beam 1.out" : ec ? "ExpCalcBook_BeamBase1.xml" : "QEL-F地基梁1.out"));
  const std::string summary = folder.empty() ? std::string() : Text(folder / "QEL-F混凝土构件正截面配筋设计.out");
  const fs::path db = folder / "dravo_1.vdb";
  // A steel table's head "-I-" after its heading.
  const auto table = [](const std::string& text, const char* heading) {
    const std::size_t h = text.find(heading);
    return h == std::string::npos ? h : text.find("-I-", h);
  };
  const std::size_t inBook = table(book, "二、正截面受弯计算"), inEn = table(en, "Top Asu,Btm Asd"), inSum = table(summary, "DL-1 ");
  // The EC2 book's mid-span entry "Beam-N1-Top(Section-5, …)": its MEd and As,req.
  const std::size_t inXml = en.find("Beam-N1-Top(Section-5,"), inXmlV = en.find("Beam-N1-V(Section-1,");
  const double xmlM = inXml == std::string::npos ? -1 : LabelValue(en, "MEd = ", inXml);
  const double xmlAs = inXml == std::string::npos ? -1 : LabelValue(en, "As,req = ", inXml);
  const double xmlV = inXmlV == std::string::npos ? -1 : LabelValue(en, "VEd = ", inXmlV);
  const double xmlAsw = inXmlV == std::string::npos ? -1 : LabelValue(en, "Asw = ", inXmlV);
  // The stirrups at I for V, spacing 200 (the book's fyv): gb GB 50010-2010 6.3.4, 0.7·ft·b·h0 + fyv·Asv/s·h0
  // (ft 1.10, fyv 270); ec EN 1992-1-1 6.2.3(3), Asw/s = VEd/(z·fywd·cot θ), z = 0.9d, fywd 300/1.15, θ 45°;
  // aci ACI 318M-14 22.5.5.1, 22.5.10.5.3, Vs = Vu/0.75 − 0.17·√20·b·d, Av = Vs·s/(fyt·d), fyt 300.
  double asv = 0;
  std::string asvSteps;
  if (gb) {
    asv = (v * 1e3 - 0.7 * 1.10 * 1000 * 1450) * 200 / (270 * 1450);
    asvSteps = "(" + Num(v) + "e3 − 0.7·1.10·1000·1450)·200/(270·1450)";
  } else if (ec) {
    asv = v * 1e3 * 200 / (0.9 * 1450 * 300 / 1.15);
    asvSteps = Num(v) + "e3·200/(0.9·1450·260.87·1)";
  } else {
    const double vc = 0.17 * std::sqrt(20.0) * 1000 * 1450 / 1e3;
    asv = (v / 0.75 - vc) * 1e3 * 200 / (300 * 1450);
    asvSteps = "Vc = 0.17·√20·1000·1450 = " + Num(vc) + " kN; (" + Num(v) + "/0.75 − Vc)·200/(300·1450)";
  }
  const auto at = [](const std::vector<double>& row, std::size_t i) { return i < row.size() ? row[i] : -1.0; };
  const std::string in = "a beam of our own, 1000 × 1500 over 6 m, columns 600 × 600 at both ends, dead 1000, live 300 kN each, "
                         "P = " + Num(P) + " kN of the basic row; fSOILK 20,000 kN/m³, E 25,500 MPa (the analysis's: C20 by GB 50010 "
                         "Table 4.1.5 under every edition), h0 1450";
  const std::string mSteps = "Hetenyi, βL = 0.975: M(3) = 0, V(3) = P (rigid −P·L/4 = " + Num(-P * 1.5) + ")";
  const std::string vSteps = "Hetenyi at 0.3 m from the end (rigid 0.9·P = " + Num(P * 0.9) + ")";
  const std::string bookAt = "the book QEL-F地基梁1.out, its steel table",
                    enAt = ec ? "the English EC2 book ExpCalcBook_BeamBase1.xml, Section-5"
                              : std::string("the English book ") + (gb ? "QEL-F Base Beam 1.out" : "QEL-F地基梁1.out") + ", its steel table",
                    sumAt = "the summary QEL-F混凝土构件正截面配筋设计.out, DL-1",
                    dbAt = "the database dravo_1.vdb, tblDiliang_Moment and tblDiliang_Shear (the beam's largest)";
  const double dbAs = folder.empty() ? -1 : DatabaseValue(db, "SELECT Top_Asu FROM tblDiliang_Moment WHERE ID = 0");
  const double dbV = folder.empty() ? -1 : DatabaseValue(db, "SELECT V FROM tblDiliang_Shear WHERE ID = 0");
  const struct {
    std::string variant, steps;
    double hand, program, tol;
    std::string from;
  } rows[] = {
      {"M at mid-span in the book, kN·m", mSteps, -m, at(LabelledRow(book, inBook, "-M(kN*m)"), 4), 2e-3, bookAt},
      {"M at mid-span in the English book, kN·m", mSteps, -m, ec ? xmlM : at(LabelledRow(en, inEn, "-M(kN*m)"), 4), 2e-3, enAt},
      {"M at mid-span in the summary, kN·m", mSteps, -m, at(LabelledRow(summary, inSum, "-M(kN*m)"), 4), 2e-3, sumAt},
      {"M at the column face I in the book, kN·m", "Hetenyi at 0.3 m from the end", -mFace, at(LabelledRow(book, inBook, "-M(kN*m)"), 0),
       1e-3 + 0.5 / mFace, bookAt},
      {"V at the column face I in the book, kN", vSteps, v, at(LabelledRow(book, inBook, "V(kN)"), 0), 1e-3, bookAt},
      {"V at the column face I in the English book, kN", vSteps, v, ec ? xmlV : at(LabelledRow(en, inEn, "V(kN)"), 0), 1e-3, enAt},
      {"V at the column face I in the summary, kN", vSteps, v, at(LabelledRow(summary, inSum, "V(kN)"), 0), 1e-3, sumAt},
      {"V at the column face I in the database, kN", vSteps, v, dbV, 1e-3, dbAt},
      {"stirrups at the column face I in the book, mm²", asvSteps, asv, at(LabelledRow(book, inBook, "Asv"), 0),
       std::max(2e-3, 0.5 / asv + 1e-4), bookAt},
      {"stirrups at the column face I in the English book, mm²", asvSteps, asv, ec ? xmlAsw : at(LabelledRow(en, inEn, "Asv"), 0),
       std::max(2e-3, 0.5 / asv + 1e-4), enAt},
      {"top steel at mid-span in the book, mm²", asSteps, as, at(LabelledRow(book, inBook, "Top Asu"), 4), 2e-3, bookAt},
      {"top steel at mid-span in the English book, mm²", asSteps, as, ec ? xmlAs : at(LabelledRow(en, inEn, "Top Asu"), 4), 2e-3, enAt},
      {"top steel at mid-span in the summary, mm²", asSteps, as, at(LabelledRow(summary, inSum, "Top Asu"), 4), 2e-3, sumAt},
      {"top steel at mid-span in the database, mm²", asSteps, as, dbAs, 2e-3, dbAt}};
  for (const auto& r : rows) {
    c.rows.push_back({"HD1", code, r.variant, in, r.steps, r.hand, r.program, r.tol});
    c.rows.back().from = r.from;
  }
}

// A raft strip of our own, 10 m × 2 m × 600 at −1.5 m on the uniform subgrade modulus, one 600 × 600 column
// at (4 m, 1 m), dead 1500 kN; the edition's basic, standard and quasi-permanent rows. Run through the host
// under the edition: the road, then the raft's one-way shear along x = 5 m across the strip ("RaftShearTxt",
// the line dragged from (5000, −500) to (5000, 2500)). The result folder, empty when a step failed.
fs::path RunRaftStripShear(const std::string& code) {
  const fs::path project = veza_test::PrivateTemp() / ("manual-host-raft-strip-shear-" + code);
  fixtures::ModelDbBuilder b;
  if (!NewProject(project, b)) return {};
  b.AddRaft(600, -1.5, {{0, 0}, {10000, 0}, {10000, 2000}, {0, 2000}});
  const int n = b.AddNode(4000.0, 1000.0);
  b.AddColumn(n, b.AddColumnDef(600, 600));
  b.SetNodeLoad(n, fixtures::Dead, fixtures::N, 1500.0);
  b.SetLoadPoint(n, 1, 1.0);
  b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1");
  EditionRows(b, code);
  if (!b.Finish()) return {};
  if (!Host(project, code, project / "road.vzs",
            {"label DRAVO_RESULT", "BaseGenData", "BaseAnalysis", "RaftShearTxt", "pick 5000,-500;5000,2500"}))
    return {};
  return ResultFolder(project, code);
}

// The one-way shear of RunRaftStripShear's strip along x = 5 m, read from its sheet QEL-F筏板受剪验算.out: the
// face 2000 mm, h0 = d = 600 − 50 = 550, C30 (fck 30, ft 1.43); the east side's load its weight 5·2·0.6·25 =
// 150 kN under γG (the column stands west of the line), the shear Vs the analysis's |N − R| of the side, taken
// as the sheet prints it. gb GB 50007-2011 8.4.10: 0.7·βhs·ft·bw·h0, βhs 1.0 (h0 < 800). aci ACI 318M-14
// 22.5.5.1: φ·0.17·√fc'·B·d, φ 0.75. ec EN 1992-1-1 6.2.2(1): VRd,c = max(CRd,c·k·(100·ρl·fck)^⅓, vmin)·bw·d,
// CRd,c = 0.18/1.5, k = 1 + √(200/550) = 1.603, vmin = 0.035·k^1.5·√30 = 0.3891 MPa; the sheet knows no steel:
// for ρl ≤ 0.276 % vmin governs, 213.99 kN/m (GB 50007's 0.7·ft = 1.001 MPa would pass what the clause fails).
void RaftStripShearRows(Check& c, const std::string& code, const fs::path& folder) {
  const bool gb = code == "gb", ec = code == "ec";
  const std::string sheet = folder.empty() ? std::string() : Text(folder / "QEL-F筏板受剪验算.out");
  const std::size_t table = sheet.find("剪力设计值");
  const std::vector<double> side = LabelledRow(sheet, table, "(1)");
  const auto at = [](const std::vector<double>& row, std::size_t i) { return i < row.size() ? row[i] : -1.0; };
  const double gG = gb ? 1.3 : ec ? 1.35 : 1.2, load = gG * 150;
  const double vs = LabelValue(sheet, gb || ec ? "Vs(kN/m)" : "Vs(kN)", table), rs = LabelValue(sheet, "R/S", table);
  const std::size_t ratio = sheet.find("R/S", table), word = ratio == std::string::npos ? ratio : sheet.find("验算结果", ratio);
  std::string w;
  if (word != std::string::npos) std::istringstream(sheet.substr(word + std::string("验算结果").size(), 40)) >> w;
  const std::string in = "a raft strip of our own, 10 m × 2 m × 600 (h0 550), C30, column 600 × 600 at (4 m, 1 m), dead 1500 kN; "
                         "the section x = 5 m across it (face 2000 mm); Vs the analysis's, " + Num(vs) +
                         (gb || ec ? " kN/m" : " kN") + " as the sheet prints it";
  const std::string from = "the sheet QEL-F筏板受剪验算.out (RaftShearTxt through the host)";
  const auto add = [&](const std::string& variant, const std::string& steps, double hand, double program, double tol) {
    c.rows.push_back({"HX1", code, variant, in, steps, hand, program, tol});
    c.rows.back().from = from;
  };
  add("one-way shear, the east side's load, kN", Num(gG) + "·5·2·0.6·25", load, at(side, 0), 1e-3);
  if (gb) {
    add("one-way shear, ratio (two decimals)", "0.7·1.0·1.43·1000·550 = 550.55 kN/m; / Vs", 550.55 / vs, rs, 5e-3);
    add("one-way shear, verdict", "R/S ≥ 1 holds", 550.55 / vs >= 1 ? 1 : 0, Verdict(w), 0);
  } else if (!ec) {
    const double phiVc = 0.75 * 0.17 * std::sqrt(30.0) * 2000 * 550 / 1e3;
    add("one-way shear, ratio (two decimals)", "φVc = 0.75·0.17·√30·2000·550 = " + Num(phiVc) + " kN; / Vs", phiVc / vs, rs, 5e-3);
    add("one-way shear, verdict", "R/S ≥ 1 holds", phiVc / vs >= 1 ? 1 : 0, Verdict(w), 0);
  } else {
    const double k = 1 + std::sqrt(200 / 550.0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0), R = vmin * 550;
    add("one-way shear, ratio (two decimals)",
        "k = 1.603, vmin = " + Num(vmin) + " MPa (ρl ≤ 0.276 %): VRd,c = " + Num(R) + " kN/m; / Vs", R / vs, rs, 5e-3);
    add("one-way shear, verdict", "EN 6.2.2: R/S ≥ 1 holds", R / vs >= 1 ? 1 : 0, Verdict(w), 0);
  }
}

// Two footings of our own side by side on the site geology of the examples (fill to −1 m, 18 kN/m³; silty clay
// to −8 m, Es 7.5 MPa, 19 kN/m³; water at −3 m): 3000 × 3000 × 600 at −1.5 m under 600 × 600 columns at (0, 0)
// and (4.5 m, 0), 1.5 m apart, dead 1000 kN each; the Chinese codes' rows. Run through the host: the road and
// the summaries (the settlement book). The result folder, empty when a step failed.
fs::path RunFootingPair() {
  const fs::path project = veza_test::PrivateTemp() / "manual-host-footing-pair";
  fixtures::ModelDbBuilder b;
  if (!NewProject(project, b)) return {};
  std::error_code ec;
  fs::copy_file(ExampleProject("footings") / "geology.txt", project / "geology.txt", ec);
  if (ec) return {};
  const int column = b.AddColumnDef(600, 600), footing = b.AddFootingDef({{3000, 3000, 600}});
  for (const double x : {0.0, 4500.0}) {
    const int n = b.AddNode(x, 0.0);
    b.AddColumn(n, column);
    b.AddFooting(n, footing, -1.5);
    b.SetNodeLoad(n, fixtures::Dead, fixtures::N, 1000.0);
    b.SetLoadPoint(n, 1, 1.0);
  }
  b.SetGeologyFile(fixtures::kGeologyFile);
  b.SetParameter(L"RaftCalPara", L"nKMETHOD", L"1");
  EditionRows(b, "gb");
  if (!b.Finish()) return {};
  if (!Host(project, "gb", project / "road.vzs", {"label DRAVO_RESULT", "BaseGenData", "BaseAnalysis", "OutputResult_script"}))
    return {};
  return project / "基础计算及结果输出";
}

// DJ-1 of RunFootingPair in the settlement book QEL-F沉降.out: P0 = (1000 + 3·3·0.6·25)/9 − Pc, Pc = 18·1.0 +
// 19·0.5 = 27.5 (GB 50007-2011 5.3.5); layers ΔZ 0.6 (Table 5.3.7, 2 < b = 3 ≤ 4). The book's stress of a layer
// is the point value at its middle zm below the base (Appendix K.0.1, corner points): its own base 4·αc(1.5,
// 1.5, zm) and DJ-2 beside it, its near edge 1.5 m and far edge 4.5 m beyond DJ-1's, 2·(αc(6, 1.5, zm) − αc(3,
// 1.5, zm)), each times P0 (the two bases alike). Without the neighbour the rows would fall 6 to 28 % short.
void FootingPairRows(Check& c, const fs::path& folder) {
  const auto corner = [](double l, double b, double z) {
    const double r = std::sqrt(l * l + b * b + z * z);
    return (l * b * z * (l * l + b * b + 2 * z * z) / ((l * l + z * z) * (b * b + z * z) * r) + std::atan(l * b / (z * r))) /
           (2 * std::acos(-1.0));
  };
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F沉降.out");
  const std::size_t section = book.find("四、独立基础"), dj = section == std::string::npos ? section : book.find("DJ-1 ", section);
  const double p0 = 1135.0 / 9 - 27.5;
  const std::string in = "two footings of our own, 3000 × 3000 × 600 at −1.5 m, 1.5 m apart (centres 4.5 m), dead 1000 kN each; the "
                         "examples' site geology (fill 18 kN/m³ to −1 m, silty clay 19 kN/m³), the quasi-permanent row 1.0·dead";
  const std::string from = "the settlement book QEL-F沉降.out, DJ-1";
  c.rows.push_back({"HN1", "gb", "P0 of the footing, kPa", in, "1135/9 − 27.5", p0, dj == std::string::npos ? -1 : LabelValue(book, "P0=", dj),
                    0.05 / p0 + 1e-4});
  c.rows.back().from = from;
  for (const int layer : {5, 8, 11}) {
    const double zm = 0.6 * layer - 0.3, own = 4 * corner(1.5, 1.5, zm) * p0, near = 2 * (corner(6, 1.5, zm) - corner(3, 1.5, zm)) * p0;
    const std::vector<double> row = LabelledRow(book, dj, "(" + std::to_string(layer) + ")");
    c.rows.push_back({"HN1", "gb", "neighbour's stress, layer " + std::to_string(layer) + " (zm " + Num(zm) + " m), kPa", in,
                      "own 4·αc·P0 = " + Num(own) + " + DJ-2's 2·(αc(6, 1.5) − αc(3, 1.5))·P0 = " + Num(near), own + near,
                      row.size() >= 3 ? row[2] : -1, 0.05 / (own + near) + 1e-4});
    c.rows.back().from = from;
  }
}

// The "raft" example built afresh with a 600 × 600 opening on the diagonal of its interior column Z-2 (at (6, 6)
// m): x and y from 7.2 to 7.8 m, its near corner 1272.8 mm from the column's corner; run through the host under
// the edition: combinations (ec, aci), the road, then the raft's book. The result folder, empty when the build
// or a session failed.
fs::path RunRaftDiagonalOpening(const std::string& code) {
  const fs::path run = veza_test::PrivateTemp() / ("manual-host-raft-diagonal-opening-" + code);
  const fs::path project = run / "raft";
  fs::remove_all(project);
  fs::create_directories(run);
  const bool built = fixtures::BuildRaftExample(ToWindowsPath(project.string()), ToWindowsPath(VezaBinDir() + "/qeljc"),
                                                [](fixtures::ModelDbBuilder& b, int raft) {
                                                  b.AddRaftRegion(raft, 1, 0, -1.6,
                                                                  {{7200, 7200}, {7800, 7200}, {7800, 7800}, {7200, 7800}});
                                                }) &&
                     fixtures::WriteExampleSuperstructure(ToWindowsPath(project.string()), L"raft");
  const bool road = built && HostRoad(project, code, run);
  const bool book = road && HostBook(project, code, run, "qz_Raft=0");
  return book ? ResultFolder(project, code) : fs::path();
}

// Z-2's punching perimeter beside the opening on its diagonal (RunRaftDiagonalOpening), read from the raft's
// book: the column 600 × 600 at (6, 6) m, h0 = d = 550, the opening 600 × 600 centred 1500 mm off along both
// axes; the tangents from the column's centre to the opening run to its corners (1800, 1200) and (1200, 1800),
// slopes 2/3 and 3/2. gb (GB 50010-2010 6.5.2, the opening within 6·h0 = 3300) and aci (ACI 318M-14 22.6.4.3,
// within 4h = 2400): the square at h0/2 (d/2), half-side 575, loses 575·(1 − 2/3) on each of its two near sides:
// 4600 − 383.33. ec (EN 1992-1-1 6.4.2(3), Fig. 6.14, within 6d): u1 at 2d, 2400 + 2π·1100, loses the corner
// arc of radius 1100 about (300, 300) between the two tangents.
void RaftDiagonalOpeningRows(Check& c, const std::string& code, const fs::path& folder) {
  const std::string book = folder.empty() ? std::string() : Text(folder / "QEL-F筏板1.out");
  const std::size_t table = book.find("三、冲切验算");
  const std::vector<double> v = MemberRow(book, table, "Z-2").first;
  double hand = 4600 - 2 * 575 * (1 - 2.0 / 3), pi = std::acos(-1.0);
  std::string steps = "4·1150 − 2·575·(1 − 2/3)";
  if (code == "ec") {
    // The arc's angle where the ray of direction (cos θ, sin θ) meets |p − (300, 300)| = 1100.
    const auto arcAngle = [](double theta) {
      const double cs = std::cos(theta), sn = std::sin(theta), b = 300 * (cs + sn);
      const double t = b + std::sqrt(b * b - (2 * 300.0 * 300 - 1100.0 * 1100));
      return std::atan2(t * sn - 300, t * cs - 300);
    };
    const double lost = 1100 * (arcAngle(std::atan2(1800.0, 1200)) - arcAngle(std::atan2(1200.0, 1800)));
    hand = 2400 + 2 * pi * 1100 - lost;
    steps = "2400 + 2π·1100 − 1100·Δφ, the tangents meeting the arc at φ = " + Num(arcAngle(std::atan2(1200.0, 1800)) * 180 / pi) +
            "° and " + Num(arcAngle(std::atan2(1800.0, 1200)) * 180 / pi) + "°: " + Num(lost) + " off";
  }
  const std::string in = "example \"raft\" built with a 600 × 600 opening at x, y 7.2 to 7.8 m: Z-2 600 × 600 at (6, 6) m, 600 mm "
                         "raft (h0 = d = 550)";
  c.rows.push_back({"HO1", code, "opening on the column's diagonal: perimeter in the book, mm", in, steps, hand,
                    v.size() > 3 ? v[3] : -1, 0.5 / hand + 1e-4});
  c.rows.back().from = "the book QEL-F筏板1.out, its punching table, Z-2";
  if (code == "ec") return;
  // gb (GB 50007-2011 8.4.7 in the book's two-way form) and aci (22.6.5.2, 8.4.4.2): the section's four sides,
  // x = −575 and y = −575 whole, x = 575 and y = 575 from −575 to 383.33; its centroid x̄ = ȳ off the column's
  // centre toward the far sides, so the force Fl (the book's) carries Munb = Fl·|x̄| about each axis; Is about the
  // centroid (h0 = 550): the sides across the axis L·h0·d², those along it h0·L³/12 + L·h0³/12 + L·h0·d²; αs =
  // γv = 1 − 1/(1 + 2/3) = 0.4 (c1 = c2 = 1150); the largest stress at the ends of the cut, c = 575 + |x̄| and
  // 383.33 + |x̄| on the two axes.
  const double h0 = 550, cut = 575 * 2.0 / 3, full = 1150, part = 575 + cut;
  const double xbar = (full * -575 + part * 575 + part * (cut - 575) / 2) / (2 * full + 2 * part);
  const double is = full * h0 * std::pow(-575 - xbar, 2) + part * h0 * std::pow(575 - xbar, 2) +
                    (h0 * std::pow(full, 3) / 12 + full * std::pow(h0, 3) / 12 + full * h0 * xbar * xbar) +
                    (h0 * std::pow(part, 3) / 12 + part * std::pow(h0, 3) / 12 + part * h0 * std::pow((cut - 575) / 2 - xbar, 2));
  const double force = v.size() > 3 ? v[0] : -1, munb = force * std::fabs(xbar) / 1e3;
  const double stress = force * 1e3 / (hand * h0) + 0.4 * munb * 1e6 * (575 - xbar + cut - xbar) / is;
  const double resist = code == "gb" ? 0.7 * (0.4 + 1.2 / 2) * 1.0 * 1.43 : 0.75 * 0.33 * std::sqrt(30.0);
  const double ratio = resist / stress;
  const std::string rSteps = "x̄ = " + Num(xbar) + ", Is = " + Num(is / 1e12) + " m⁴, Munb = Fl·|x̄| = " + Num(munb) + " about each axis, Fl = " +
                             Num(force) + " as the book prints it; " +
                             (code == "gb" ? "0.7·(0.4 + 1.2/2)·1.0·1.43" : "φvc = 0.75·0.33·√30 (vuv above 0.4·φvc: γv 0.4)") +
                             " / (Fl/(um·h0) + 0.4·Munb·(" + Num(575 - xbar) + " + " + Num(cut - xbar) + ")/Is)";
  c.rows.push_back({"HO1", code, "opening on the column's diagonal: R/S in the book (two decimals)", in, rSteps, ratio,
                    v.empty() ? -1 : v.back(), 0.005 / ratio + 1e-4});
  c.rows.back().from = "the book QEL-F筏板1.out, its punching table, Z-2";
  c.rows.push_back({"HO1", code, "opening on the column's diagonal: R/S in the database", in, rSteps, ratio,
                    folder.empty() ? -1
                                   : DatabaseValue(folder / "dravo_1.vdb",
                                                   "SELECT RS FROM tblRaft_Punch WHERE RaftID = 0 AND PunchType = 0 AND PunchID = 1"),
                    1e-3});
  c.rows.back().from = "the database dravo_1.vdb, tblRaft_Punch, Z-2";
}

std::vector<Check> HostRunChecks() {
  Check cap{"Pile cap through the host: the pile check read from the book, the summary, the database and the drawing",
            "JGJ 94-2008 5.1.1, 5.2.1", "Nk = (Fk + Gk)/n ≤ R, Nk,max ≤ 1.2·R (centric: Nk,max = Nk)", {}};
  Check footing{"Isolated footing through the host: the bearing check read from the book, the summary, the database and the drawing",
                "GB 50007-2011 5.2.1, 5.2.2, 5.2.4 (the EC and ACI editions: fa = fak)",
                "pk = (Fk + Gk)/A ≤ fa, Gk the footing's weight (its volume × 25 kN/m³) and its cover", {}};
  const struct {
    const char* code;
    int comb;
    double live;
  } editions[] = {{"gb", 3, 1.0}, {"ec", 2, 1.3}, {"aci", 3, 1.0}};
  Check footingLocal{"Isolated footing: local compression under the column through the host under the Chinese codes, read from the book and the database (ratio resistance / action)",
                     "GB 50010-2010 6.6.1, 6.6.2", "Fl ≤ 1.35·βc·βl·fc·Aln, βl = √(Ab/Al); no indirect steel needed at R/S ≥ 1.6", {}};
  Check footingShear{"Isolated footing: one-way shear through the host under the Chinese codes, the base wider than bc + 2h0: the rule and the word of the book",
                     "GB 50007-2011 8.2.9", "Vs ≤ 0.7·βhs·ft·A0 where b ≤ bc + 2·h0; no check where the base is wider", {}};
  for (const auto& e : editions) {
    const fs::path folder = RunFootingsExample(e.code);
    CapPiles(cap, e.code, folder, e.comb, e.live);
    FootingBearing(footing, e.code, folder, e.comb, e.live);
    if (std::string(e.code) == "gb") FootingLocalCompressionGb(footingLocal, folder);
    if (std::string(e.code) == "gb") FootingOneWayShearGb(footingShear, folder);
  }
  CapPilesEn(cap, RunFootingsExampleEn());
  Check raftPiles{"Pile raft through the host: the largest pile reaction read from the book, the summary, the database and the drawing",
                  "JGJ 94-2008 5.2.1", "Nk,max ≤ 1.2·R (non-seismic), Nk,max ≤ 1.5·R (seismic)", {}};
  Check singlePiles{"Single pile through the host: the vertical check read from the pile's book, the summary and the database",
                    "JGJ 94-2008 5.2.1", "γ0·Nk ≤ 1.2·Ra (standard non-seismic combinations), Nk ≤ 1.5·Ra (seismic)",
                    {}};
  for (const char* code : {"gb", "ec", "aci"}) {
    const fs::path folder = RunPileRaftLowered(code);
    PileRaftPiles(raftPiles, code, folder);
    SinglePile(singlePiles, code, folder);
  }
  Check capPiles{"Cap piles through the host: each pile's vertical check read from its own book and the database",
                 "JGJ 94-2008 5.1.1, 5.2.1", "Nk = (Fk + Gk)/n, γ0·Nk ≤ 1.2·Ra (standard non-seismic combinations)", {}};
  for (const char* code : {"gb", "ec", "aci"}) CapSinglePiles(capPiles, code, RunCapsPiles(code));
  Check raftLocal{"Raft local compression through the host under EC2 and ACI: R/S read from the Chinese and the English book and the database",
                  "EN 1992-1-1 6.7; ACI 318M-14 22.8.3.2, 21.2.1",
                  "ec: FRdu = Ac0·fcd·√(Ac1/Ac0) ≤ 3.0·fcd·Ac0; aci: φBn = φ·0.85·fc'·A1·√(A2/A1), √ at most 2; R/S = resistance/Nl",
                  {}};
  Check raftPunch{"Raft column punching through the host: R/S read from the Chinese and the English book and the database",
                  "GB 50007-2011 8.4.7, Appendix P; EN 1992-1-1 6.4.2, 6.4.3, 6.4.4; ACI 318M-14 22.6.4.1, 22.6.5.2, 8.4.4.2",
                  "gb: τ = Fl/(um·h0) + αs·Munb·cAB/Is ≤ 0.7·(0.4 + 1.2/βs)·βhp·ft; ec: β·VEd/(u1·d) ≤ max(vRd,c, vmin); "
                  "aci: vu = Vu/(b0·d) + γv·Msc·c/Jc ≤ φvc",
                  {}};
  for (const char* code : {"gb", "ec", "aci"}) {
    const fs::path zh = RunRaftExample(code, "zh"), en = RunRaftExample(code, "en");
    RaftColumnPunching(raftPunch, code, zh, en);
    if (std::string(code) != "gb") RaftLocalCompression(raftLocal, code, zh, en);
    if (std::string(code) == "ec") RaftColumnFaceShearEc(raftPunch, zh, en);
  }
  for (Row& r : footing.rows) r.caseName = "HF1";
  Check tieBeam{"Tie beam through the host: its forces, steel and shear limit read from the book, the summary and the database",
                "GB 50010-2010 6.2.23, 6.3.1; EN 1992-1-1 6.1, 6.2.3; ACI 318M-14 22.2, 22.4, 22.5.7.1, 22.5.1.2",
                "fixed ends under q: M = q·l²/12, q·l²/24, V = q·l/2, N = 0.1·Nc; As for bending with axial tension "
                "(the moment about the tension steel, plus N/fy); the shear limit of the section",
                {}};
  for (const char* code : {"gb", "ec", "aci"}) TieBeamRows(tieBeam, code, RunTieBeamsExample(code));
  Check beamFooting{"Beam-type footing through the host: its beam's bending and shear and the slab's bending read from the book and the database",
                    "GB 50007-2011 8.2.12; GB 50010-2010 6.2.10, 6.3.1; EN 1992-1-1 6.1; ACI 318M-14 22.2, 9.6.1.2",
                    "the rigid beam under the uniform net pressure: M midway, V at the column's inner face; gb: As = "
                    "α1·fc·b·ξ·h0/fy; ec: As = fcd·b/fyd·(d − √(d² − 2M/(fcd·b))); aci: Whitney block, at least its minimum; "
                    "the slab's M = p·l·a1²/2",
                    {}};
  for (const char* code : {"gb", "ec", "aci"}) BeamFootingRows(beamFooting, code, RunBeamFootingExample(code));
  Check springBeam{"Foundation beam on springs through the host: its bending and shear and the steel they give read from the books, the summary and the database",
                   "Hetenyi's finite beam on a Winkler foundation; GB 50010-2010 6.2.10, 6.3.4; EN 1992-1-1 6.1, 6.2.3; ACI 318M-14 22.2, "
                   "9.6.1.2, 22.5.5.1, 22.5.10.5.3",
                   "EI·w⁗ + k·b·w = q, free ends under the column loads: M = −EI·w″, V = −EI·w‴; the top steel of M, the "
                   "stirrups of V",
                   {}};
  for (const char* code : {"gb", "ec", "aci"}) SpringBeamRows(springBeam, code, RunSpringBeam(code));
  Check stripShear{"Raft: one-way shear along a section through the host, read from its sheet (ratio resistance / action)",
                   "GB 50007-2011 8.4.10, 8.2.9; EN 1992-1-1 6.2.2(1); ACI 318M-14 22.5.5.1",
                   "gb: Vs ≤ 0.7·βhs·ft·bw·h0; ec: VEd ≤ max(CRd,c·k·(100·ρl·fck)^⅓, vmin)·bw·d, k = 1 + √(200/d), vmin = "
                   "0.035·k^1.5·√fck; aci: Vu ≤ φ·0.17·√fc'·b·d, φ 0.75; Vs the larger |load − reaction| of the two sides",
                   {}};
  for (const char* code : {"gb", "ec", "aci"}) RaftStripShearRows(stripShear, code, RunRaftStripShear(code));
  Check pair{"Settlement: the stress a footing beside it adds, through the host under the Chinese codes, read from the settlement book",
             "GB 50007-2011 5.3.5, Table 5.3.7, Appendix K.0.1",
             "σz = P0·Σ ±αc(l, b, z) over the rectangles from the point's vertical, its own base and the neighbour's", {}};
  FootingPairRows(pair, RunFootingPair());
  Check diagonal{"Raft: punching by a column beside an opening on its diagonal, through the host: the perimeter (mm) and R/S read from the book and the database",
                 "GB 50010-2010 6.5.2; EN 1992-1-1 6.4.2(3); ACI 318M-14 22.6.4.3",
                 "the part of the critical section between the two tangents from the column's centre to the opening does not "
                 "count (gb, aci at h0/2 = d/2; ec u1 at 2d)",
                 {}};
  for (const char* code : {"gb", "ec", "aci"}) RaftDiagonalOpeningRows(diagonal, code, RunRaftDiagonalOpening(code));
  Check raftOpening{"Raft with an opening through the host: its base pressure, the settlement's load and area and its layer sum under the centre read from the book, the summary and the database",
                    "GB 50007-2011 5.2.1, 5.2.2, 5.3.5, 5.3.7, Appendix K",
                    "pk = (Fk + Gk)/A, A and Gk without the opening; P0 = Σ(F + G)/A − Pc; s = ψs·Σ p0/Esi·(zi·ᾱi − "
                    "zi−1·ᾱi−1), ᾱ by the corner points, the opening's rectangle taken away",
                    {}};
  const fs::path opening = RunRaftWithOpening();
  RaftOpeningRows(raftOpening, opening);
  RaftOpeningSettlement(raftOpening, opening);
  Check aciRows{"Isolated footing through the host under ACI 318M-14: each soil row against its own allowable pressure",
                "ACI 318M-14 edition's soil rows (parameter \"UsSoilCapModify\", ξa 1.33)",
                "pk,max ≤ ξa·fak under wind or earthquake alone without live load, pk,max ≤ fak under every other row",
                {}};
  AciSoilRows(aciRows, RunAciSoilRowsFooting());
  Check aciMembers{"Beam, strip and raft through the host under ACI 318M-14: each soil row against its own allowable pressure",
                   "ACI 318M-14 edition's soil rows (parameter \"UsSoilCapModify\", ξa 1.33)",
                   "pk,max (a beam's with RM) ≤ ξa·fak under wind or earthquake alone without live load, pk,max ≤ fak under "
                   "every other row",
                   {}};
  AciMemberSoilRows(aciMembers);
  Check strip{"Strip footing through the host: its self weight, the concrete body without the wall's brick step-outs",
              "GB 50007-2011 5.2.1, 5.2.2", "G = γc·b·h per metre; pk = (N + G)/b", {}};
  for (const char* code : {"gb", "ec", "aci"}) SteppedStripWeight(strip, code, RunSteppedStrips(code));
  return {cap, footing, footingLocal, footingShear, raftPiles, singlePiles, capPiles, raftPunch, raftLocal, raftOpening, tieBeam, beamFooting, springBeam, stripShear, pair, diagonal, aciRows, aciMembers, strip};
}

}  // namespace manual
