// The verification manual's rows read where the engineer reads them: an example project run through the
// host as a user runs it (data, analysis, the summaries and the result database, then the member's book),
// each value read from the member's book, from the summary and from the result database against one hand
// value. A row fails when its place disagrees with the hand, so two places that disagree fail a row.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "analysis/verification/ManualRows.h"
#include "tests/PrivateTemp.h"
#include "tests/analysis/reports/VezaRun.h"

namespace manual {
namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The script's lines run by the host on the project under the edition ("gb", "ec", "aci"), in Chinese.
bool Host(const fs::path& project, const std::string& code, const fs::path& script, const std::vector<std::string>& lines) {
  {
    std::ofstream out(script, std::ios::binary);
    for (const std::string& l : lines) out << l << "\n";
  }
  int status = 0;
  RunVeza("--project '" + project.string() + "' --code " + code + " --lang zh --keep-going --threads 1 --script '" +
              script.string() + "'",
          status);
  return status == 0;
}

// The pile-check row of combination comb "(  c)  Nk,avg  Nk,max  Nk,min  R  AVG  MAX" after `from` in the
// text: Nk,avg and 1 where AVG holds ("满足"), 0 where it fails; {-1, -1} when there is none.
std::pair<double, double> PileRow(const std::string& text, std::size_t from, int comb) {
  const std::regex row("\\(\\s*" + std::to_string(comb) +
                       R"(\)\s+([-\d.]+)\s+[-\d.]+\s+[-\d.]+\s+[-\d.]+\s+(\S+)\s+\S+)");
  std::smatch m;
  if (from == std::string::npos || !std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), m, row))
    return {-1, -1};
  return {std::stod(m[1].str()), m[2].str() == "满足" ? 1.0 : m[2].str() == "不满足" ? 0.0 : -1.0};
}

// Nk,avg and its verdict (1 holds) of the first cap in the result database.
std::pair<double, double> DatabaseRow(const fs::path& file) {
  std::pair<double, double> out{-1, -1};
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Nkavg, AVG FROM tblDais_PileCZL WHERE ID = 0", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* avg = sqlite3_column_text(st, 1);
      out = {sqlite3_column_double(st, 0), avg != nullptr && std::string(reinterpret_cast<const char*>(avg)) == "TRUE" ? 1.0 : 0.0};
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// The example "footings": its first cap CT-1 (node 2), 2400 × 2400 × 1000 at −2.0 m on four D400 piles of
// 12 m (R 800 kN), concrete 25 kN/m³, no soil cover, dry (water at −3 m); the column's dead 1200 and live
// 400 kN, centric. JGJ 94-2008 5.1.1, 5.2.1: Nk = (Fk + Gk)/n, Gk the cap's weight 2.4·2.4·1.0·25 = 144 kN,
// under a standard combination of the edition's table: gb (3) 1.0·dead + 1.0·live; ec (2) 1.0·dead +
// 1.3·live (the table the edition generates); aci (3) 1.0·dead + 1.0·live.
void CapPilesThroughTheHost(Check& c, const std::string& code, int comb, double live) {
  const fs::path run = veza_test::PrivateTemp() / ("manual-host-footings-" + code);
  const fs::path project = run / "project";
  CopyExample("footings", project);
  const bool combs = code == "gb" || Host(project, code, run / "combinations.vzs",
                                          {"label DRAVO_BUILDING", "dravo_read", "dravo_setloadzhuhe"});
  const bool road = combs && Host(project, code, run / "road.vzs", {"BaseGenData", "BaseAnalysis", "OutputResult_script", "dravo1"});
  const bool book = road && Host(project, code, run / "book.vzs",
                                 {"BaseReadData", "OutputMemberInfoTxt", "pick xdata:qz_Dais=0", "pick cancel"});
  const fs::path folder = project / (code == "gb" ? "基础计算及结果输出" : code == "ec" ? "基础计算及结果输出EU" : "基础计算及结果输出US");
  const std::string bookText = book ? Text(folder / "QEL-F承台1.out") : std::string();
  const std::string summary = road ? Text(folder / "QEL-F桩承载力验算.out") : std::string();
  const std::size_t inBook = bookText.find("桩承载力验算"), inSummary = summary.find("CT-1");
  const std::pair<double, double> b = PileRow(bookText, inBook, comb), s = PileRow(summary, inSummary, comb),
                                  d = road ? DatabaseRow(folder / "dravo_1.vdb") : std::pair<double, double>{-1, -1};
  const std::string in = "example \"footings\", cap CT-1 (node 2): 2400 × 2400 × 1000 at −2.0 m, concrete 25 kN/m³, no "
                         "soil cover, water below the base; four D400 piles of 12 m, R 800 kN; column dead 1200, live 400 "
                         "kN, centric; standard combination (" + std::to_string(comb) + ") 1.0·dead + " + Num(live) + "·live";
  const double nk = (1200 + live * 400 + 2.4 * 2.4 * 1.0 * 25) / 4;
  const std::string steps = "(1200 + " + Num(live) + "·400 + 2.4·2.4·1.0·25)/4";
  const struct {
    const char* variant;
    std::pair<double, double> value;
    const char* from;
  } places[] = {{"Nk,avg in the book", b, "the book QEL-F承台1.out, its pile check"},
                {"Nk,avg in the summary", s, "the summary QEL-F桩承载力验算.out, CT-1"},
                {"Nk,avg in the database", d, "the database dravo_1.vdb, tblDais_PileCZL (the governing combination)"}};
  for (const auto& p : places) {
    c.rows.push_back({"HC1", code, std::string(p.variant) + ", centred", in, steps, nk, p.value.first, 1e-3});
    c.rows.back().from = p.from;
  }
  for (const auto& p : places) {
    c.rows.push_back({"HC1", code, std::string(p.variant).replace(0, 6, "verdict AVG") + ", centred", in,
                      Num(nk) + " ≤ R = 800", 1.0, p.value.second, 0});
    c.rows.back().from = p.from;
  }
}

}  // namespace

std::vector<Check> HostRunChecks() {
  Check c{"Pile cap through the host: the pile check read from the book, the summary and the database",
          "JGJ 94-2008 5.1.1, 5.2.1", "Nk = (Fk + Gk)/n ≤ R, Nk,max ≤ 1.2·R (centric: Nk,max = Nk)", {}};
  CapPilesThroughTheHost(c, "gb", 3, 1.0);
  CapPilesThroughTheHost(c, "ec", 2, 1.3);
  CapPilesThroughTheHost(c, "aci", 3, 1.0);
  return {c};
}

}  // namespace manual
