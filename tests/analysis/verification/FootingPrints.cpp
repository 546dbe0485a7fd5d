// The footing's book, the summaries and the result database of a design run, each written by the
// writer its command calls.
#include "analysis/verification/FootingPrints.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>

#include "members/duji/CDuji.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "platform/winapi/PathMap.h"
#include "reports/ReportClass.h"
#include "members/dais/CDais.h"
#include "hostapi/VezaHost.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/RaftSheetRows.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/duji/DujiReportRows.h"
#include "reports/summary/ProjectReports.h"
#include "resultdb/JcSQLiteDB.h"
#include "session/ProjectFiles.h"
#include "tests/PrivateTemp.h"

namespace manual {
namespace {

namespace fs = std::filesystem;

std::string PrintedText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

const char* PrintsResultFolder(int edition) {
  return edition == 1 ? "基础计算及结果输出EU" : edition == 2 ? "基础计算及结果输出US" : "基础计算及结果输出";
}

}  // namespace

namespace {

// The summaries and the database of the run, after the member's books `books` wrote; bookName and bookEnName
// the books' files in the result folder.
FootingPrints PrintRun(const RunContext& design, const std::function<void(const RunContext&)>& books,
                       const std::string& bookName, const std::string& bookEnName) {
  static int runs = 0;
  const fs::path project = veza_test::PrivateTemp() / ("manual-member-prints-" + std::to_string(++runs));
  const fs::path result = project / PrintsResultFolder(design.edition);
  fs::create_directories(result);
  const CString folder(ToWindowsPath(project.string()).c_str());
  const CString session = g_strProjectPath;
  SetProjectPath(folder);
  RunContext run(design);
  run.projectPath = folder;
  books(run);
  ShowBearingReport(run, false, 0);
  ShowBearingReport(run, true, 0);
  ShowReinforceReport(run, false, 0);
  ShowReinforceReport(run, true, 0);
  ShowInnerForceReport(run, false, 0);
  ShowInnerForceReport(run, true, 0);
  ShowSettleReport(run, false, 0);
  ShowSettleReport(run, true, 0);
  ShowPileBearingReport(run, false, 0);
  ShowPileBearingReport(run, true, 0);
  const bool saved = SaveJcSQLiteDB(run) == 0;
  SetProjectPath(session);
  FootingPrints out;
  out.book = PrintedText(result / bookName);
  out.bookEn = PrintedText(result / bookEnName);
  out.summary = PrintedText(result / "QEL-F地基承载力验算.out");
  out.summaryEn = PrintedText(result / "QEL-F calculation of foundation bearing capacity.out");
  out.steel = PrintedText(result / "QEL-F混凝土构件正截面配筋设计.out");
  out.steelEn = PrintedText(result / "QEL-F Reinforcement Design for Normal Section of Concrete.out");
  out.forces = PrintedText(result / "QEL-F构件内力.out");
  out.forcesEn = PrintedText(result / "QEL-F Internal Force of Members.out");
  out.settle = PrintedText(result / "QEL-F沉降.out");
  out.settleEn = PrintedText(result / "QEL-F settlement.out");
  out.piles = PrintedText(result / "QEL-F桩承载力验算.out");
  out.pilesEn = PrintedText(result / "QEL-F calculation of pile bearing capacity.out");
  if (saved) out.db = result / "dravo_1.vdb";
  return out;
}

}  // namespace

FootingPrints PrintFooting(const RunContext& design, const CDuji& footing) {
  const std::string no = std::to_string(DujiRptNo(design.model, footing) + 1);
  return PrintRun(
      design,
      [&](const RunContext& run) {
        CDujiTxt().WriteReport(run, footing);
        WithEditionClass<CDujiTxt_EN, CDujiTxtEU_EN, CDujiTxtUS_EN>(run.edition,
                                                                   [&](auto& txt) { txt.WriteReport(run, footing); });
      },
      "QEL-F独立基础" + no + ".out", "QEL-F Footing " + no + ".out");
}

FootingPrints PrintCap(const RunContext& design, CDais& cap) {
  const std::string no = std::to_string(ReportListIndex(design.model.m_aDais, &cap, cap.m_nIndex) + 1);
  return PrintRun(
      design,
      [&](const RunContext& run) {
        CDaisTxt().WriteReport(run, cap);
        WithEditionClass<CDaisTxt_EN, CDaisTxtEU_EN, CDaisTxtUS_EN>(run.edition, [&](auto& txt) { txt.WriteReport(run, cap); });
      },
      "QEL-F承台" + no + ".out", "QEL-F Platform" + no + ".out");
}

namespace {

// A line's words with "( 1)" as "(1)" and two-word heads and verdicts as one word.
std::vector<std::string> PrintedWords(std::string line) {
  line = std::regex_replace(line, std::regex(R"(\(\s+)"), "(");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"Section No.", "No."}, {"Cone side", "Side"},
                                 {"Bar direction", "Direction"}, {"Not OK", "NotOK"}, {"Not required", "Notrequired"}})
    for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
      line.replace(at, from.size(), to);
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

Printed PrintedCell(const std::string& word) {
  Printed out;
  try {
    std::size_t used = 0;
    out.value = std::stod(word, &used);
    if (used != word.size()) return Printed{};
  } catch (...) {
    return Printed{};
  }
  const std::size_t dot = word.find('.');
  out.decimals = dot == std::string::npos ? 0 : static_cast<int>(word.size() - dot - 1);
  return out;
}

}  // namespace

std::string SheetText(const std::function<void(FILE*)>& write) {
  static int sheets = 0;
  const fs::path path = veza_test::PrivateTemp() / ("manual-sheet-" + std::to_string(++sheets) + ".out");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return std::string();
  write(f);
  std::fclose(f);
  std::string text = PrintedText(path);
  fs::remove(path);
  return text;
}

std::vector<PrintPlace> PunchSheetPlaces(const RunContext& run, CPunchMember& body, const std::string& column) {
  const int code = run.edition;
  const std::string zh = SheetText([&](FILE* f) {
    if (code == 1)
      CRaftTxtEU().WritePunchSheet_EC2(run, SheetPen{}, f, body, -1.0);
    else if (code == 2)
      CRaftTxtUS().WritePunchSheet_ACI(run, SheetPen{}, f, body);
    else
      CRaftTxt().WritePunchSheet_GB(run, SheetPen{}, f, body);
  });
  const std::string en = SheetText([&](FILE* f) {
    if (code == 1) {
      CRaftTxtEU_EN().WritePunchSheet_EC2_EN(run, SheetPen{}, f, body, -1.0);
    } else if (code == 2) {
      VezaSetLanguageCode(1);
      CRaftTxtUS().WritePunchSheet_ACI(run, SheetPen{}, f, body);
      VezaSetLanguageCode(0);
    } else {
      CRaftTxt_EN().WritePunchSheet_EN(run, SheetPen{}, f, body);
    }
  });
  return {{"punching sheet zh", LeastCell(zh, "、验算结果", column)}, {"punching sheet en", LeastCell(en, "4. Result", column)}};
}

Printed ValueAfter(const std::string& text, const std::string& anchor, const std::string& key) {
  const std::size_t from = text.find(anchor);
  const std::size_t at = from == std::string::npos ? from : text.find(key, from);
  if (at == std::string::npos) return Printed{};
  std::smatch m;
  const std::string rest = text.substr(at + key.size(), 32);
  if (!std::regex_search(rest, m, std::regex(R"(^\s*(-?\d+(\.\d*)?))"))) return Printed{};
  return PrintedCell(m[1].str());
}

Printed BookCell(const std::string& text, const std::string& anchor, const std::string& column, const std::string& label) {
  const std::string w = BookWord(text, anchor, column, label);
  return w.empty() ? Printed{} : PrintedCell(w);
}

std::string BookWord(const std::string& text, const std::string& anchor, const std::string& column, const std::string& label) {
  const std::size_t from = text.find(anchor);
  if (from == std::string::npos) return std::string();
  std::istringstream in(text.substr(from));
  std::vector<std::string> head;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = PrintedWords(line);
    if (head.empty()) {
      if (!words.empty() && words[0] != "*" && std::find(words.begin(), words.end(), column) != words.end()) head = words;
      continue;
    }
    if (words.empty()) {  // the table ends: look for the next head
      head.clear();
      continue;
    }
    if (words[0] != label) continue;
    const std::size_t k = static_cast<std::size_t>(std::find(head.begin(), head.end(), column) - head.begin());
    return k < words.size() ? words[k] : std::string();
  }
  return std::string();
}

Printed LeastCell(const std::string& text, const std::string& anchor, const std::string& column) {
  const std::size_t from = text.find(anchor);
  if (from == std::string::npos) return Printed{};
  std::istringstream in(text.substr(from));
  std::vector<std::string> head;
  Printed least;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = PrintedWords(line);
    if (head.empty()) {
      if (!words.empty() && words[0] != "*" && std::find(words.begin(), words.end(), column) != words.end()) head = words;
      continue;
    }
    if (words.empty()) break;
    const std::size_t k = static_cast<std::size_t>(std::find(head.begin(), head.end(), column) - head.begin());
    const Printed v = k < words.size() ? PrintedCell(words[k]) : Printed{};
    if (v.decimals != -2 && (least.decimals == -2 || v.value < least.value)) least = v;
  }
  return least;
}

Printed DatabaseCell(const fs::path& db, const std::string& query) {
  Printed out;
  if (db.empty()) return out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, query.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
        sqlite3_column_type(st, 0) != SQLITE_NULL) {
      out.value = sqlite3_column_double(st, 0);
      out.decimals = -1;
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

std::string DatabaseWord(const fs::path& db, const std::string& query) {
  std::string out;
  if (db.empty()) return out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, query.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      if (t != nullptr) out = reinterpret_cast<const char*>(t);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

Printed PrintedVerdict(const std::string& word) {
  if (word == "满足" || word == "OK" || word == "YES" || word == "TRUE") return {1.0, -1};
  if (word == "不满足" || word == "NotOK" || word == "NO" || word == "FALSE") return {0.0, -1};
  return Printed{};
}

namespace {

// The tolerance of a place: the row's, or half the last digit it prints where coarser.
double PrintPlaceTol(const Row& r, const Printed& p) {
  if (p.decimals < 0 || r.hand == 0) return r.tol;
  return std::max(r.tol, 0.5 * std::pow(10.0, -p.decimals) / std::fabs(r.hand));
}

}  // namespace

Row ReadWherePrinted(Row r, const std::vector<PrintPlace>& places) {
  // "book zh; book en" said "book zh/en".
  std::string all;
  for (std::size_t k = 0; k < places.size(); ++k) {
    std::string w = places[k].where;
    const std::size_t zh = w.find(" zh");
    if (zh != std::string::npos && k + 1 < places.size() &&
        places[k + 1].where == w.substr(0, zh) + " en" + w.substr(zh + 3)) {
      w.replace(zh, 3, " zh/en");
      ++k;
    }
    all += (all.empty() ? "" : "; ") + w;
  }
  r.from = all;
  if (places.empty()) return r;
  r.program = places[0].at.value;
  r.tol = PrintPlaceTol(r, places[0].at);
  for (const PrintPlace& p : places) {
    Row at = r;
    at.program = p.at.value;
    at.tol = PrintPlaceTol(r, p.at);
    if (p.at.decimals != -2 && (Within(at) || Reads(at))) continue;
    at.program = p.at.decimals == -2 ? -1 : p.at.value;
    at.from = all + " — disagrees: " + p.where + (p.at.decimals == -2 ? " (not printed)" : "");
    return at;
  }
  return r;
}

std::vector<PrintPlace> BookPlaces(const FootingPrints& p, const std::string& anchor, const std::string& anchorEn,
                              const std::string& column, const std::string& label) {
  return {{"book zh", BookCell(p.book, anchor, column, label)}, {"book en", BookCell(p.bookEn, anchorEn, column, label)}};
}

}  // namespace manual
