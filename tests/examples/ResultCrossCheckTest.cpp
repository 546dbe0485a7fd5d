// Every example project under the three code editions, after the whole road (data generation, analysis,
// "dravo1", the footing reports): the figures of the design-result database "dravo_1.vdb", of the
// drawing-model database "dravo.vdb" and of the footing and pile-cap reports equal the members' own design
// record of that edition, read back from the result archive. The ratios are compared with the results the design
// kept per combination (a record apart from the section lists the tables read), the steel with the
// edition's section record.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/analysis/reports/ExampleRun.h"
#include "model/CLoadComb.h"
#include "ExampleDirs.h"
#include "tests/analysis/reports/CombinationEdition.h"
#include "stages/GenData.h"
#include "hostapi/VezaHost.h"
#include "session/ProjectFiles.h"
#include "model/CCalPara.h"
#include "model/CurCalPara.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "reports/dais/DaisIntlRows.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/duji/CDujiSectCodes.h"
#include "reports/duji/CDujiTxt.h"
#include "model/CBaseModel.h"
#include "members/raft/CRaft.h"
#include "reports/raft/CRaftTxt.h"
#include "model/CLoadComb.h"
#include "session/DriverEntries.h"
#include "stages/CurrentRun.h"
#include "session/PluginGlobals.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/VezaRun.h"
#include "tests/FileBytes.h"

namespace fs = std::filesystem;

namespace {

struct Edition {
  const char* code;
  int type;
  const char* folder;
};
const Edition kEditions[] = {{"gb", 0, "基础计算及结果输出"}, {"ec", 1, "基础计算及结果输出EU"}, {"aci", 2, "基础计算及结果输出US"}};

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(BuildDir()) / "examples"))
    if (e.is_directory() && fs::exists(e.path() / "Dravo_0.MDB")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Rows of a query by the first column (the member number), every column as a double.
std::map<int, std::vector<double>> Rows(const fs::path& file, const std::string& sql) {
  std::map<int, std::vector<double>> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file;
  } else {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
    } else {
      while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<double> row;
        for (int c = 1; c < sqlite3_column_count(st); ++c) row.push_back(sqlite3_column_double(st, c));
        rows[sqlite3_column_int(st, 0)] = row;
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return rows;
}

// First number of a comma list such as "1234.000,567.000,".
double FirstOfList(const fs::path& file, const std::string& sql, int id) {
  sqlite3* db = nullptr;
  double v = -1.0;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_int(st, 1, id);
      if (sqlite3_step(st) == SQLITE_ROW) v = std::atof(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return v;
}

// Every number of a comma list column such as "1234.000,567.000,".
std::vector<double> ListOf(const fs::path& file, const std::string& sql, int id) {
  std::vector<double> v;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_int(st, 1, id);
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr) {
        std::string list = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        for (std::size_t at = 0; at < list.size();) {
          const std::size_t comma = std::min(list.find(',', at), list.size());
          if (comma > at) v.push_back(std::atof(list.substr(at, comma - at).c_str()));
          at = comma + 1;
        }
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return v;
}

// Smallest ratio of the basic combinations; 50 when the design checked nothing.
template <class List, class Result>
double SmallestRatio(const List& results, const std::function<bool(const Result&)>& basic, float Result::*ratio) {
  double least = 50.0;
  for (INT_PTR k = 0; k < results.GetSize(); ++k)
    if (results[k] != nullptr && basic(*results[k])) least = std::min(least, static_cast<double>(results[k]->*ratio));
  return least;
}

// Bottom steel (mm²/m) in x and y of a footing's record of the edition.
bool FootingSteel(const CDuji& d, int edition, double as[2]) {
  if (edition == 1 && d.m_pSectEU != nullptr) return as[0] = d.m_pSectEU->m_fAsx, as[1] = d.m_pSectEU->m_fAsy, true;
  if (edition == 2 && d.m_pSectUS != nullptr) return as[0] = d.m_pSectUS->m_fAsx, as[1] = d.m_pSectUS->m_fAsy, true;
  if (edition == 0 && d.m_pSect != nullptr) return as[0] = d.m_pSect->m_fAsx, as[1] = d.m_pSect->m_fAsy, true;
  return false;
}

std::string ReadFile(const fs::path& p) { return FileBytes(p); }

// A stored ratio and the design's: within float rounding; a ratio at or above 50 means not checked.
void ExpectRatio(double stored, double design, const std::string& what) {
  if (design >= 50.0) return;
  EXPECT_NEAR(stored, design, 1e-4 * std::max(1.0, design)) << what;
}

// The part of an all-caps book that belongs to each cap, by its number from 1.
std::map<int, std::string> CapSections(const std::string& book) {
  static const std::regex head(R"(下面输出(\d+)号承台计算书|Output No(\d+) Pile Cap Information)");
  std::map<int, std::string> parts;
  std::vector<std::pair<int, std::size_t>> at;
  for (auto it = std::sregex_iterator(book.begin(), book.end(), head); it != std::sregex_iterator(); ++it)
    at.emplace_back(std::stoi((*it)[1].matched ? (*it)[1].str() : (*it)[2].str()), it->position());
  for (std::size_t k = 0; k < at.size(); ++k)
    parts[at[k].first] = book.substr(at[k].second, (k + 1 < at.size() ? at[k + 1].second : book.size()) - at[k].second);
  return parts;
}

// The number printed after the last "name=" in text, -1e9 when absent.
double PrintedAfter(const std::string& text, const std::string& name) {
  const std::size_t at = text.rfind(name + "=");
  return at == std::string::npos ? -1e9 : std::atof(text.c_str() + at + name.size() + 1);
}

// The text from the line that starts with the heading up to the line that starts with the next one.
std::string Chapter(const std::string& text, const std::string& heading, const std::string& next) {
  const std::size_t from = text.find("\n" + heading);
  if (from == std::string::npos) return std::string();
  const std::size_t to = text.find("\n" + next, from + 1);
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// A line of text that starts with start and holds the ratio as a cell " %.2f ".
bool RowPrints(const std::string& text, const std::string& start, double v) {
  char cell[32];
  std::snprintf(cell, sizeof cell, " %.2f ", v);
  std::size_t from = 0;
  while ((from = text.find("\n" + start, from)) != std::string::npos) {
    const std::size_t end = text.find('\n', from + 1);
    if (text.substr(from, end - from).find(cell) != std::string::npos) return true;
    from = end;
  }
  return false;
}

bool Prints(const std::string& text, const char* format, double v) {
  char cell[48];
  std::snprintf(cell, sizeof cell, format, v);
  return text.find(cell) != std::string::npos;
}

// A chapter heading (a line from its first column) holding one of the words.
bool HasChapter(const std::string& text, std::initializer_list<const char*> words) {
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string line = text.substr(from, end - from);
    if (!line.empty() && line[0] != ' ')
      for (const char* w : words)
        if (line.find(w) != std::string::npos) return true;
    from = end + 1;
  }
  return false;
}

// The settlement s printed after the first "∑s=" of the text (the settlement table's last line), -1e9
// when absent.
double SettleAfterSum(const std::string& text) {
  const std::size_t sum = text.find("∑s=");
  if (sum == std::string::npos) return -1e9;
  const std::size_t at = text.find(" s=", sum);
  return at == std::string::npos ? -1e9 : std::atof(text.c_str() + at + 3);
}

// A member's part of a summary report: from its label line ("  DJ-1", padded) to the next label of its kind.
std::string SummaryPart(const std::string& chapter, const std::string& prefix, int no) {
  const std::string label = "\n  " + prefix + std::to_string(no) + " ";
  const std::size_t from = chapter.find(label);
  if (from == std::string::npos) return std::string();
  const std::size_t to = chapter.find("\n  " + prefix, from + 1);
  return chapter.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Verdict of the pile table of the JGJ 94-2008 5.2.1 rows in text: 1 every row passes, 0 some row fails,
// -1 no table.
int PileTableVerdict(const std::string& text) {
  const std::size_t head = text.find("Nk,avg    Nk,max    Nk,min         R       AVG       MAX");
  if (head == std::string::npos) return -1;
  const std::size_t from = text.find('\n', head);
  const std::size_t to = text.find("\n\r\n", from);
  const std::string rows = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
  return rows.find("不满足") == std::string::npos && rows.find(" NO") == std::string::npos ? 1 : 0;
}

// A member's book and its part of the settlement summary print the stored ψ ("%.3f"), ψe ("%.2f"; none when
// negative) and s ("%.4f"); the number of quantities compared.
int ExpectSettlePrinted(const std::string& tag, const std::string& book, const std::string& summary, double psi,
                        double psiE, double s) {
  int held = 0;
  for (const auto& [where, text] : {std::pair{"book", book}, {"summary", summary}}) {
    if (text.empty()) {
      ADD_FAILURE() << tag << " " << where << " missing";
      continue;
    }
    EXPECT_NEAR(PrintedAfter(text, "ψ"), psi, 0.0005 + 1e-9) << tag << " " << where << " psi";
    if (psiE >= 0.0) {
      EXPECT_NEAR(PrintedAfter(text, "ψe"), psiE, 0.005 + 1e-9) << tag << " " << where << " psi e";
      ++held;
    }
    EXPECT_NEAR(SettleAfterSum(text), s, 0.00005 + 1e-6 * s) << tag << " " << where << " s";
    held += 2;
  }
  return held;
}

// Text of a column of one row (by the first column), empty when absent.
std::string TextOf(const fs::path& file, const std::string& sql, int id) {
  std::string v;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_int(st, 1, id);
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr)
        v = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return v;
}

// The last four cells (As', Rs', As,min, Rs,min) of each row of the first bending table of text: the rows
// after the first line that heads both "As'" and "As,min", up to an empty line.
std::vector<std::vector<std::string>> SteelCells(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::size_t from = 0;
  bool in = false;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    from = end + 1;
    if (!in) {
      in = line.find("As'") != std::string::npos && line.find("As,min") != std::string::npos &&
           line.find(':') == std::string::npos;
      continue;
    }
    if (line.find_first_not_of(' ') == std::string::npos) break;
    std::vector<std::string> cells;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
      const std::size_t stop = std::min(line.find(' ', at), line.size());
      cells.push_back(line.substr(at, stop - at));
      at = stop;
    }
    if (cells.size() >= 4) rows.emplace_back(cells.end() - 4, cells.end());
  }
  return rows;
}

// The book's bending rows are the summary's: the same As', Rs', As,min and Rs,min in every row; the number of
// quantities compared.
int ExpectSteelRowsEqual(const std::string& tag, const std::string& book, const std::string& summary) {
  // The summary lists the bottom-face rows first.
  auto a = SteelCells(book), b = SteelCells(summary);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_FALSE(a.empty()) << tag << " book";
  EXPECT_EQ(a, b) << tag;
  return a == b ? static_cast<int>(4 * a.size()) : 0;
}

// The governing bottom bars, the lines of "x向" and "y向": the book's and the summary's the same cells
// (section, As, Rs, Rs1, the over-reinforcement flag); the number of quantities compared.
int ExpectBarRowsEqual(const std::string& tag, const std::string& book, const std::string& summary) {
  const auto bars = [](const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::vector<std::string> cells;
      for (std::string w; words >> w;) cells.push_back(w);
      if (cells.size() == 6 && (cells[0] == "x向" || cells[0] == "y向")) rows.push_back(cells);
    }
    return rows;
  };
  const auto a = bars(book), b = bars(summary);
  EXPECT_EQ(a.size(), 2u) << tag << " book";
  EXPECT_EQ(a, b) << tag;
  return a == b ? static_cast<int>(5 * a.size()) : 0;
}

// The numbers after each "name=" of an SVG picture with the text after them up to the next '<' or '\'.
std::vector<std::string> LabelsAfter(const std::string& svg, const std::string& name) {
  std::vector<std::string> out;
  for (std::size_t at = svg.find(name); at != std::string::npos; at = svg.find(name, at + 1)) {
    const std::size_t from = at + name.size();
    out.push_back(svg.substr(from, svg.find_first_of("<\\", from) - from));
  }
  return out;
}

// A value as a label of the same number of decimals as shown prints it.
std::string AsShown(double v, const std::string& shown) {
  const std::size_t dot = shown.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(shown.size() - dot - 1);
  char cell[48];
  std::snprintf(cell, sizeof cell, "%.*f", decimals, v);
  return cell;
}

// The picture of a command in the folder ("NN-Command.svg"); empty when not drawn.
std::string Picture(const fs::path& folder, const std::string& command) {
  if (!fs::is_directory(folder)) return std::string();
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.size() > command.size() + 4 && name.compare(name.size() - command.size() - 4, std::string::npos, command + ".svg") == 0 &&
        name[name.size() - command.size() - 5] == '-')
      return ReadFile(e.path());
  }
  return std::string();
}

TEST(ResultCrossCheck, EveryFigureOfTheResultDatabasesAndFootingReportsIsTheDesignOfTheEditionRun) {
  const std::vector<std::string> examples = ExampleNames();
  ASSERT_FALSE(examples.empty());
  const fs::path root = fs::path(BuildDir()) / "test-output" / "result-crosscheck";
  // Quantities compared between two or more of the books, the summaries and the database.
  int held = 0;
  for (const std::string& example : examples)
    for (const Edition& e : kEditions) {
      const std::string name = example + "-" + e.code;
      SCOPED_TRACE(name);
      const fs::path copy = root / name;
      CopyExample(example, copy);
      // Under Eurocode 2 and ACI the combinations are first generated for the edition, as an engineer does.
      std::string regenerated;
      if (std::string(e.code) != "gb")
        ASSERT_TRUE(RegenerateCombinations(copy, e.code, &regenerated)) << regenerated;
      const fs::path script = root / (name + ".vzs");
      {
        std::ofstream vzs(script);
        vzs << "label DRAVO_RESULT\nBaseGenData\nBaseAnalysis\ndravo1\nAllDujiTxt\n";
        // The pile raft's book and the check sheet of column Z-2, which stands in the thickened area.
        // The footings' bearing report of the edition.
        // The summaries of every example: the settlement, pile and steel figures they share with the books.
        vzs << "OutputResult_script\n";
        // The settlement and pile-reaction pictures, whose labels are the database's figures.
        vzs << "DrawAvgSettle\nDrawPileCapV\n";
        if (example == "pileraft")
          vzs << "OutputMemberInfoTxt\npick xdata:qz_Raft=0\npick cancel\nOneColumnPunchTxt\npick xdata:STPLAN=11/2\n"
                 "pick cancel\n";
      }
      int status = -1;
      const std::string out =
          RunVeza("--project " + copy.string() + " --code " + e.code + " --script " + script.string() + " --svg " +
                      (copy / "svg").string(),
                  status);
      if (example == "piles") {
        // Free piles alone: nothing for the analysis, which says so and fails.
        EXPECT_EQ(status, 1) << out;
        EXPECT_NE(out.find("模型中没有可计算的基础构件"), std::string::npos) << out;
        continue;
      }
      ASSERT_EQ(status, 0) << out;
      const fs::path folder = copy / e.folder;
      const fs::path vdb = folder / "dravo_1.vdb";
      ASSERT_TRUE(fs::is_regular_file(vdb)) << out;
      const std::string settleSummary = ReadFile(folder / "QEL-F沉降.out");
      const std::string pileSummary = ReadFile(folder / "QEL-F桩承载力验算.out");
      // The steel summary heads each column by one name (the books' names), never two run together.
      const std::string steelSummary = ReadFile(folder / "QEL-F混凝土构件正截面配筋设计.out");
      EXPECT_EQ(steelSummary.find("As,minRs,min"), std::string::npos);

      // The drawings' labels are the database's figures, rounded once to the decimals shown (the carry digit
      // of the examples, 4, rounds to nearest): every settlement "S=" one member's s, every cap's
      // "Nk,max=N(k)" a row's Nkmax with its combination iCombMax (the first governing of equal ones).
      {
        std::vector<double> settlements;
        for (const char* table : {"tblDuji_Settle", "tblDais_Settle", "tblDiliang_Settle", "tblTiaoji_Settle", "tblRaft_Settle"})
          for (const auto& [id, row] : Rows(vdb, std::string("SELECT ID, s FROM ") + table)) settlements.push_back(row[0]);
        for (const std::string& shown : LabelsAfter(Picture(copy / "svg", "DrawAvgSettle"), "S=")) {
          const bool one = std::any_of(settlements.begin(), settlements.end(), [&](double v) { return AsShown(v, shown) == shown; });
          EXPECT_TRUE(one) << "settlement label S=" << shown;
          ++held;
        }
        // The caps' rows and those of each pile capacity of a raft, whose piles the picture labels too.
        std::vector<std::vector<double>> dbRows;
        for (const char* table : {"tblDais_PileCZL", "tblRaft_PileCZL"})
          for (const auto& [id, row] : Rows(vdb, std::string("SELECT ID, Nkmax, iCombMax FROM ") + table)) dbRows.push_back(row);
        for (const std::string& shown : LabelsAfter(Picture(copy / "svg", "DrawPileCapV"), "Nk,max=")) {
          const std::size_t paren = shown.find('(');
          const std::string value = shown.substr(0, paren);
          bool one = false;
          for (const std::vector<double>& row : dbRows) {
            char comb[16];
            std::snprintf(comb, sizeof comb, "(%d)", static_cast<int>(row[1]) + 1);
            if (AsShown(row[0], value) == value && shown.substr(paren) == comb) one = true;
          }
          EXPECT_TRUE(one) << "pile label Nk,max=" << shown;
          ++held;
        }
      }

      // One settlement of each footing under every edition (ψs of GB 50007-2011 5.3.5 when "fCJXS" is 1.0):
      // its book and the settlement summary print the stored ψ (%.3f) and s (%.4f) of tblDuji_Settle.
      for (const auto& [id, row] : Rows(vdb, "SELECT ID, CJXS, s, Notes FROM tblDuji_Settle")) {
        if (row[2] != 2) continue;
        const std::string tag = "footing " + std::to_string(id + 1) + " settlement";
        const std::string book = ReadFile(folder / ("QEL-F独立基础" + std::to_string(id + 1) + ".out"));
        const std::string summary = SummaryPart(Chapter(settleSummary, "四、独立基础", "五、"), "DJ-", id + 1);
        held += ExpectSettlePrinted(tag, book, summary, row[0], -1.0, row[1]);
      }

      // Column punching of the pile raft: each stored ratio is the one of the column's row in the punching
      // chapter of the raft's book (under ACI, the columns with piles in the critical region in its second
      // table), and Z-2's, in the thickened area, the one of its check sheet's rows.
      std::map<int, std::vector<double>> raftColumns;
      if (example == "pileraft") {
        const std::string book = Chapter(ReadFile(folder / "QEL-F筏板1.out"), "三、冲切验算", "四、局部受压验算");
        const std::string sheet = ReadFile(folder / (e.type == 1 ? "QEL-F单柱冲切、直剪计算书.out" : "QEL-F单柱冲板计算书.out"));
        ASSERT_FALSE(book.empty() || sheet.empty()) << out;
        raftColumns = Rows(vdb, "SELECT PunchID, RS FROM tblRaft_Punch WHERE PunchType = 0");
        ASSERT_EQ(raftColumns.size(), 6u);
        for (const auto& [column, row] : raftColumns) {
          const std::string label = "Z-" + std::to_string(column + 1);
          EXPECT_TRUE(RowPrints(book, "  " + label + " ", row[0])) << label << " " << row[0];
          if (column == 1) {
            EXPECT_TRUE(RowPrints(sheet, "  ", row[0])) << label << " sheet " << row[0];
          }
        }
      }

      // Round 600 mm piles of the pile raft (600 mm, C30), own circle A1 = π/4·600² = 282743 mm² also where
      // the raft edge cuts the distribution: every stored ratio is its row in the book's local compression
      // chapter; ZH-1 at the corner under ACI 318M-14 22.8.3.2 (√(A2/A1) capped at 2):
      // 0.65·2·0.85·30·282743 = 9372.9 kN, and under EN 1992-1-1 6.7 (b2 = d + h = 1200):
      // 282743·20·1200/600 = 11309.7 kN, each over its stored Fl (775.0 and 850.4 kN: 12.09, 13.30).
      if (example == "pileraft") {
        const std::string book = Chapter(ReadFile(folder / "QEL-F筏板1.out"), "四、局部受压验算", "五、");
        ASSERT_FALSE(book.empty()) << out;
        const auto piles = Rows(vdb, "SELECT CompressID, Fl, RS FROM tblRaft_Compress WHERE Type = 2");
        ASSERT_EQ(piles.size(), 16u);
        for (const auto& [pile, row] : piles) {
          const std::string label = "ZH-" + std::to_string(pile + 1);
          EXPECT_TRUE(RowPrints(book, "  " + label + " ", row[1]) || RowPrints(book, "  " + label + "\t", row[1]))
              << label << " " << row[1];
        }
        const double R = e.type == 2 ? 9372.9 : e.type == 1 ? 11309.7 : 0.0;
        if (R > 0) {
          EXPECT_NEAR(piles.at(0)[1], R / piles.at(0)[0], 0.01) << "ZH-1";
          EXPECT_NEAR(piles.at(0)[1], e.type == 2 ? 12.09 : 13.30, 0.02) << "ZH-1";
        }
      }
      // Seismic bearing of the footings under Eurocode 2 and ACI (fak 180 kPa, no correction): faE = fak,
      // ACI ξa·fak = 239.4 kPa with the example's ξa "1.330" (held at float precision), stored; printed on every
      // seismic row of the bearing report, of which there is none here.
      if (example == "footings" && e.type != 0) {
        const double faE = e.type == 2 ? static_cast<double>(1.33f) * 180 : 180.0;
        for (const auto& [id, row] : Rows(vdb, "SELECT ID, fa, faE FROM tblDuji_CZL")) {
          EXPECT_NEAR(row[0], 180.0, 1e-6) << "footing " << id + 1;
          EXPECT_NEAR(row[1], faE, 1e-6) << "footing " << id + 1;
        }
        if (e.type == 2) {
          const std::string report = ReadFile(folder / "QEL-F地基承载力验算.out");
          int seismic = 0, judged = 0;
          for (std::size_t at = report.find("\n  E("); at != std::string::npos; at = report.find("\n  E(", at + 1)) {
            ++seismic;
            const std::string line = report.substr(at + 1, report.find('\n', at + 1) - at - 1);
            if (line.find(" 239.4 ") != std::string::npos) ++judged;
          }
          // The example's earthquake cases load no column: no seismic row is generated.
          EXPECT_EQ(seismic, 0) << report;
          EXPECT_EQ(judged, seismic);
        }
      }

      // The stored design of the run, loaded as "BaseReadData" does.
      VezaSetBuildingCodeType(e.type);
      SetProgramFolder(ToWindowsPath(BuildDir() + "/bin"));
      SetProjectPath(CString(ToWindowsPath(copy.string()).c_str()));
      ASSERT_EQ(LoadAnalysisResults(), 1);
      const CBaseModel& m = *g_pCurModel;
      ASSERT_EQ(m.m_nCodeType, e.type);

      // The English ACI raft book lists the same column ratios, piled columns in its second block.
      if (example == "pileraft" && e.type == 2) {
        ASSERT_GT(m.m_aRaft.GetSize(), 0);
        CRaftTxtUS_EN().WriteReport(ExampleRun(), *m.m_aRaft[0]);
        const std::string book = Chapter(ReadFile(folder / "QEL-F Raft 1.out"), "3 Punching Check",
                                         "4 Calculation of Foundation Bearing Capacity");
        ASSERT_FALSE(book.empty());
        for (const auto& [column, row] : raftColumns) {
          EXPECT_TRUE(RowPrints(book, "  Z-" + std::to_string(column + 1) + " ", row[0])) << "en Z-" << column + 1 << " " << row[0];
        }
      }

      const auto dujiPunch = Rows(vdb, "SELECT ID, RS FROM tblDuji_Punch");
      // The strength of the edition's punching check, C25 footings: ft = 1.27 (GB 50010-2010 Table 4.1.4-2),
      // fck = 25 (EN 1992-1-1 Table 3.1), fc' = 25 (ACI 318M-14 22.6.5.2).
      for (const auto& [id, row] : Rows(vdb, "SELECT ID, ft FROM tblDuji_Punch WHERE Notes <> 0"))
        EXPECT_NEAR(row[0], e.type == 0 ? 1.27 : 25.0, 1e-6) << "footing " << id + 1 << " ft";
      const auto dujiShear = Rows(vdb, "SELECT ID, RS, Notes FROM tblDuji_Shear");
      const auto dujiComp = Rows(vdb, "SELECT ID, RS FROM tblDuji_Compress");
      const std::function<bool(const CDujiResult&)> basicDuji = [](const CDujiResult& r) { return r.m_nCombKind == 1; };
      for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
        const CDuji& d = *m.m_aDuji[i];
        const int id = static_cast<int>(i);
        const std::string tag = "footing " + std::to_string(id + 1);
        const double punch = SmallestRatio(d.m_aCombResult, basicDuji, &CDujiResult::m_fPunchRatio);
        const double shear = SmallestRatio(d.m_aCombResult, basicDuji, &CDujiResult::m_fShearRatio);
        const double comp = SmallestRatio(d.m_aCombResult, basicDuji, &CDujiResult::m_fCompressRatio);
        if (d.IsFea(m) == 0) {
          ASSERT_TRUE(dujiPunch.count(id)) << tag;
          ExpectRatio(dujiPunch.at(id)[0], punch, tag + " punching");
          // A beam-type footing's books check no local compression of the slab: the beams carry the columns,
          // and the database marks the check not applied by 50. Under ACI the books check the slab's one-way
          // shear at d from the beams, and the database keeps its ratio.
          const CDujiDef* def = d.FindDef(m);
          if (def != nullptr && def->IsBeamKind()) {
            EXPECT_EQ(dujiComp.at(id)[0], 50.0) << tag << " local compression not applied";
            if (e.type == 2) ExpectRatio(dujiShear.at(id)[0], shear, tag + " shear");
            held += e.type == 2 ? 2 : 1;
          } else {
            // Under the Chinese codes GB 50007 8.2.9 leaves out the shear of wide footings (Notes 0 and 1).
            if (dujiShear.at(id)[1] >= 2) ExpectRatio(dujiShear.at(id)[0], shear, tag + " shear");
            ExpectRatio(dujiComp.at(id)[0], comp, tag + " local compression");
          }
        }
        double as[2];
        ASSERT_TRUE(FootingSteel(d, e.type, as)) << tag;
        EXPECT_NEAR(FirstOfList(vdb, "SELECT A_s FROM tblDuji_Moment WHERE ID = ?", id), as[0], 0.001) << tag;
        const auto pj = Rows(folder / "dravo.vdb", "SELECT DujiID, Asx_bot, Asy_bot FROM tblDujiPJ WHERE DujiID = " +
                                                       std::to_string(id));
        ASSERT_EQ(pj.size(), 1u) << tag;
        EXPECT_NEAR(pj.begin()->second[0], as[0], 0.01) << tag;
        EXPECT_NEAR(pj.begin()->second[1], as[1], 0.01) << tag;
        if (d.IsFea(m) != 0) continue;
        // The report: the bar rows carry the steel, and each check its governing ratio.
        const fs::path report = folder / ("QEL-F独立基础" + std::to_string(id + 1) + ".out");
        ASSERT_TRUE(fs::is_regular_file(report)) << tag;
        const std::string text = ReadFile(report);
        // The steel summary prints the book's bending rows: As', As,min over b0 and the ratios on the book's
        // bases, the same cells.
        if (d.FindDef(m) != nullptr && !d.FindDef(m)->IsBeamKind())
        {
          held += ExpectSteelRowsEqual(tag + " steel summary", Chapter(text, "三、", "四、"),
                                       SummaryPart(Chapter(steelSummary, "五、独立基础", "六、"), "DJ-", id + 1));
          if (e.type != 2)
            held += ExpectBarRowsEqual(tag + " bar summary", Chapter(text, "三、", "四、"),
                                       SummaryPart(Chapter(steelSummary, "五、独立基础", "六、"), "DJ-", id + 1));
        }
        for (int k = 0; k < 2; ++k) {
          char cell[32];
          std::snprintf(cell, sizeof cell, "%10.1f", as[k]);
          EXPECT_NE(text.find(cell), std::string::npos) << tag << " steel " << cell;
        }
        for (const double ratio : {punch, shear, comp}) {
          if (ratio >= 50.0) continue;
          char cell[32];
          std::snprintf(cell, sizeof cell, "%.2f", ratio);
          EXPECT_NE(text.find(cell), std::string::npos) << tag << " ratio " << cell;
        }
        // A beam-type footing's books in both languages: each beam's governing top, bottom and stirrup
        // areas of the result database; the GB layout also its section-check shear and limit (the EC2/ACI
        // layout has no such block, and the ACI design keeps neither).
        if (d.m_pDujiLiang == nullptr || d.FindDef(*g_pCurModel) == nullptr || !d.FindDef(*g_pCurModel)->IsBeamKind()) continue;
        BuildCombKindLists();
        CDujiLiangTxt().WriteReport(CurrentRunContext(), d);
        if (e.type == 2)
          CDujiLiangTxtUS_EN().WriteReport(CurrentRunContext(), d);
        else
          CDujiLiangTxt_EN().WriteReport(CurrentRunContext(), d);
        const std::string no = std::to_string(id + 1);
        const std::string enName = e.type == 2 ? "QEL-F Beam Isolate Footing " : "QEL-F Beam Independent Foundation ";
        for (const std::string& book : {ReadFile(folder / ("QEL-F梁式独基" + no + ".out")), ReadFile(folder / (enName + no + ".out"))}) {
          ASSERT_FALSE(book.empty()) << tag;
          // Each list holds two entries; those beyond the footing's beams hold -1 (or 0).
          const auto beamValues = [&](const char* table, const char* column) {
            std::vector<double> v = ListOf(vdb, std::string("SELECT ") + column + " FROM " + table + " WHERE ID = ?", id);
            const std::size_t count = static_cast<std::size_t>(d.m_pDujiLiang->m_nBeamNum);
            EXPECT_GE(v.size(), count) << tag << " " << column;
            v.resize(std::min(v.size(), count));
            return v;
          };
          for (const char* column : {"Top_Asu", "Bot_Asd", "V_As"})
            for (const double v : beamValues("tblDujiLiang_Moment", column)) {
              EXPECT_TRUE(Prints(book, "%10.0f", v)) << tag << " " << column << " " << v;
            }
          // The governing shear of each beam under every edition (the ACI design keeps its limit too); the
          // GB layout also prints the limit. VResult flags a beam whose V exceeds Vmax: 1, else 0.
          for (const char* column : e.type == 0 ? std::vector<const char*>{"V", "Vmax"} : std::vector<const char*>{"V"})
            for (const double v : beamValues("tblDujiLiang_Shear", column)) {
              EXPECT_TRUE(Prints(book, "%10.1f", v)) << tag << " " << column << " " << v;
              ++held;
            }
          const std::vector<double> vs = beamValues("tblDujiLiang_Shear", "V"), limits = beamValues("tblDujiLiang_Shear", "Vmax"),
                                    flags = beamValues("tblDujiLiang_Shear", "VResult");
          for (std::size_t k = 0; k < vs.size() && k < limits.size() && k < flags.size(); ++k) {
            if (vs[k] > 0.0) {
              EXPECT_GT(limits[k], 0.0) << tag << " Vmax " << k + 1;
            }
            EXPECT_EQ(flags[k], vs[k] > limits[k] ? 1.0 : 0.0) << tag << " VResult " << k + 1;
          }
          // ACI 318M-14 22.5.1.2 with 22.5.5.1: Vmax = φ (0.17 + 0.66) √fc' bw d, φ 0.75, fc' 20 of the beams'
          // material, d = h - 50: the 600 × 1200 beams of "beam-footing" DJ-1 0.6225·√20·600·1150 = 1920.9 kN,
          // the 600 × 1000 beam of DJ-2 0.6225·√20·600·950 = 1586.8 kN.
          if (example == "beam-footing" && e.type == 2 && !limits.empty()) {
            EXPECT_NEAR(limits[0], 0.6225 * std::sqrt(20.0) * 600.0 * (id == 0 ? 1150.0 : 950.0) / 1000.0, 0.05) << tag;
            ++held;
          }
        }
      }

      const auto daisPunch = Rows(vdb, "SELECT ID, Column_RS, Pile_RS FROM tblDais_Punch");
      const auto daisShear = Rows(vdb, "SELECT ID, RS FROM tblDais_Shear");
      const auto daisComp = Rows(vdb, "SELECT ID, RS FROM tblDais_Compress");
      const std::function<bool(const CDaisResult&)> basicDais = [](const CDaisResult& r) { return r.m_nKind == 1; };
      for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
        const CDais& c = *m.m_aDais[i];
        const int id = static_cast<int>(i);
        const std::string tag = "cap " + std::to_string(id + 1);
        if (c.IsFea(m) == 0 && daisPunch.count(id)) {
          ExpectRatio(daisPunch.at(id)[0], SmallestRatio(c.m_aCombResult, basicDais, &CDaisResult::RS_ColPunch),
                      tag + " column punching");
          // The combination results keep the cap's own pile checks; an EC2 cap without corner-pile records
          // has its piles punched by the pile bodies, which its book runs.
          double pile = SmallestRatio(c.m_aCombResult, basicDais, &CDaisResult::RS_PilePunch);
          const auto* eu = dynamic_cast<const CDaisSectEU*>(c.m_pSectEU);
          if (e.type == 1 && eu != nullptr &&
              eu->m_SecCornerPile.GetSize() + eu->m_SecTriBottom.GetSize() + eu->m_SecTriTop.GetSize() == 0)
            for (const DaisEuPunchRow& row : DaisEuRecalcRows(CurrentRunContext(), c, true, -1.0)) pile = std::min(pile, row.rs);
          ExpectRatio(daisPunch.at(id)[1], pile, tag + " pile punching");
        }
        if (c.IsFea(m) == 0 && daisShear.count(id))
          ExpectRatio(daisShear.at(id)[0], SmallestRatio(c.m_aCombResult, basicDais, &CDaisResult::RS_Shear),
                      tag + " shear");
        if (daisComp.count(id))
          ExpectRatio(daisComp.at(id)[0], SmallestRatio(c.m_aCombResult, basicDais, &CDaisResult::RS_LocalComp),
                      tag + " local compression");
        const CDaisSectBase* s = c.GetEditionSect(*g_pCurModel);
        ASSERT_NE(s, nullptr) << tag;
        if (c.m_nCalcuType != 3 && c.m_nCalcuType != 4)
          EXPECT_NEAR(FirstOfList(vdb, "SELECT A_s FROM tblDais_Moment WHERE ID = ?", id), s->Asx, 0.001) << tag;
        // The drawing model carries the same steel.
        const auto pj = Rows(folder / "dravo.vdb", "SELECT DaisID, Asx_bot, Asy_bot FROM tblDaisPJ WHERE DaisID = " + std::to_string(id));
        ASSERT_EQ(pj.size(), 1u) << tag;
        EXPECT_NEAR(pj.begin()->second[0], s->Asx, 0.01) << tag;
        EXPECT_NEAR(pj.begin()->second[1], s->Asy, 0.01) << tag;
      }

      // The pile-cap books in both languages: punching, pile reactions, bending steel and settlement of
      // each cap are the figures of the result database.
      const auto daisPile = Rows(vdb, "SELECT ID, R, Nkavg, Nkmax FROM tblDais_PileCZL");
      const auto daisSettle = Rows(vdb, "SELECT ID, CJXS, DXCJXS, totals, s, Notes FROM tblDais_Settle");
      const auto daisArea = Rows(vdb, "SELECT ID, AREA FROM tblDais_Settle");
      for (int english = 0; english < 2 && m.m_aDais.GetSize() > 0; ++english) {
        BuildCombKindLists();
        WriteAllDaisReport(CurrentRunContext(), english);
        const std::string book = ReadFile(folder / (english ? "QEL-F All Platforms.out" : "QEL-F所有承台计算书.out"));
        const std::map<int, std::string> sections = CapSections(book);
        for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
          const CDais& c = *m.m_aDais[i];
          const int id = static_cast<int>(i);
          const std::string tag = "cap " + std::to_string(id + 1) + (english ? " book en" : " book");
          ASSERT_TRUE(sections.count(id + 1)) << tag << "\n" << book;
          const std::string& text = sections.at(id + 1);
          // Every stored column and pile ratio is in the book: the cap's own checks, the face shears of EC2
          // two-pile caps and the punching bodies run on the spot where the cap holds no records of its own
          // (finite-element caps too).
          const bool twoPile = c.m_nCalcuType == 3 || c.m_nCalcuType == 4;
          if (english == 0 && !twoPile)
            held += ExpectSteelRowsEqual(tag + " steel summary", Chapter(text, "三、", "四、"),
                                         SummaryPart(Chapter(steelSummary, "二、承台", "三、"), "CT-", id + 1));
          if (daisPunch.count(id) && HasChapter(text, {"冲切", "Punching"}))
            for (std::size_t k = 0; k < daisPunch.at(id).size(); ++k) {
              const double rs = daisPunch.at(id)[k];
              if (rs < 50.0) {
                EXPECT_TRUE(Prints(text, "%.2f", rs)) << tag << (k == 0 ? " column" : " pile") << " punching " << rs;
              }
            }
          if (daisPile.count(id)) {
            const std::vector<double>& p = daisPile.at(id);
            EXPECT_TRUE(Prints(text, "%.1f", p[0])) << tag << " pile R " << p[0];
            EXPECT_TRUE(Prints(text, "%.1f", p[1])) << tag << " pile Nk,avg " << p[1];
            EXPECT_TRUE(Prints(text, "%.1f", p[2])) << tag << " pile Nk,max " << p[2];
          }
          // The steel adopted.
          const CDaisSectBase* s = c.GetEditionSect(*g_pCurModel);
          if ((e.type == 0 || !twoPile) && s != nullptr && s->Asx > 0.0) {
            EXPECT_TRUE(Prints(text, "%.1f", s->Asx) || Prints(text, "As=%.0f", s->Asx)) << tag << " steel " << s->Asx;
          }
          // One pile rule under every edition (JGJ 94-2008 5.2.1: γ0 Nk,avg <= R, γ0 Nk,max <= 1.2 R; E rows
          // 1.25 R and 1.5 R): the book's verdict, the pile summary's and tblDais_PileCZL's are one.
          if (english == 0 && daisPile.count(id) && daisPile.at(id)[0] > 0.0) {
            const std::vector<double>& p = daisPile.at(id);
            const std::string pileTag = tag + " pile verdict";
            const auto check = [&](const char* column) {
              return TextOf(vdb, std::string("SELECT ") + column + " FROM tblDais_PileCZL WHERE ID = ?", id);
            };
            // a seismic group without rows is not checked (no verdict), not failed
            const bool stored = check("AVG") == "TRUE" && check("MAX") == "TRUE" && check("AVGE") != "FALSE" &&
                                check("MAXE") != "FALSE";
            const CCalPara& para = CurCalPara();
            if (para.IsPileCompareToRa() == 0 && para.nCengZaiLi == 0) {
              const double g0 = para.dPileImportant;
              EXPECT_EQ(check("MAX") == "TRUE", 1.2 * p[0] >= g0 * p[2]) << pileTag << " Nk,max " << p[2] << " R " << p[0];
              EXPECT_EQ(check("AVG") == "TRUE", p[0] >= g0 * p[1]) << pileTag << " Nk,avg " << p[1] << " R " << p[0];
              held += 2;
            }
            const int book = PileTableVerdict(text);
            const int summary = PileTableVerdict(SummaryPart(Chapter(pileSummary, "三、承台群桩承载力", "附"), "CT-", id + 1));
            EXPECT_EQ(book, stored ? 1 : 0) << pileTag << " book";
            EXPECT_EQ(summary, stored ? 1 : 0) << pileTag << " summary";
            held += 2;
          }
          if (daisSettle.count(id) && daisSettle.at(id)[4] == 2) {
            const std::vector<double>& v = daisSettle.at(id);
            // ψ and ψe are printed with two decimals; the EC2 and ACI books have no ψe line.
            EXPECT_NEAR(PrintedAfter(text, "ψ"), v[0], 0.005 + 1e-9) << tag << " psi";
            if (e.type == 0) {
              EXPECT_NEAR(PrintedAfter(text, "ψe"), v[1], 0.005 + 1e-9) << tag << " psi e";
            }
            EXPECT_NEAR(PrintedAfter(text, "∑s"), v[2], 0.00005 + 1e-6 * v[2]) << tag << " sum s";
            EXPECT_NEAR(PrintedAfter(text, " s"), v[3], 0.00005 + 1e-6 * v[3]) << tag << " s";
            // The base area of the settlement, printed "%.1f".
            EXPECT_NEAR(PrintedAfter(text, "AREA"), daisArea.at(id)[0], 0.05 + 1e-9) << tag << " area";
            held += 5;
          }
        }
      }
      // Inverted-T foundation beams: the web bottom steel of each third and the flange bottom steel are
      // those of the beam's books (minimum steel included, with or without a positive moment).
      const auto beamFlange = Rows(vdb, "SELECT ID, YY_As, Notes FROM tblDiliang_Moment");
      for (INT_PTR i = 0; i < m.m_aDiliang.GetSize(); ++i) {
        const CDiliang& b = *m.m_aDiliang[i];
        const int id = static_cast<int>(i);
        const std::string tag = "foundation beam " + std::to_string(id + 1);
        const CDiliangDef* def = b.m_nDef >= 0 && b.m_nDef < m.m_aDiliangDef.GetSize() ? m.m_aDiliangDef[b.m_nDef] : nullptr;
        if (def == nullptr || def->m_nB + 0.001 > def->m_nBf) continue;
        ASSERT_TRUE(beamFlange.count(id)) << tag;
        EXPECT_GE(beamFlange.at(id)[1], 1.0) << tag << " notes";
        double web[9], flange[9];
        b.GetSectAsWithMin(*g_pCurModel, web, flange);
        const std::vector<double> thirds = ListOf(vdb, "SELECT FB_As FROM tblDiliang_Moment WHERE ID = ?", id);
        ASSERT_EQ(thirds.size(), 3u) << tag;
        for (int t = 0; t < 3; ++t) {
          const double most = *std::max_element(web + 3 * t, web + 3 * t + 3);
          EXPECT_GT(most, 0.0) << tag << " third " << t + 1;
          EXPECT_NEAR(thirds[t], most, 0.0005 + 1e-6 * most) << tag << " web third " << t + 1;
        }
        EXPECT_NEAR(beamFlange.at(id)[0], *std::max_element(flange, flange + 9), 0.05) << tag << " flange";
      }

      // Every column's and wall's stored punching ratio of a main raft is a row of its book's punching chapter
      // (under EC2 the smaller of the perimeter check and the face shear at u0, EN 1992-1-1 6.4.5(3)).
      for (INT_PTR r = 0; r < m.m_aRaft.GetSize(); ++r) {
        if (m.m_aRaft[r] == nullptr || m.m_aRaft[r]->nMainRaftId != -1) continue;
        const auto punched = Rows(vdb, "SELECT ID, RaftID, PunchID, PunchType, RS FROM tblRaft_Punch WHERE RaftID = " +
                                           std::to_string(r) + " AND PunchType IN (0, 2)");
        if (punched.empty()) continue;
        CRaftTxt().WriteReport(ExampleRun(), *m.m_aRaft[r]);
        const std::string book = Chapter(ReadFile(folder / ("QEL-F筏板" + std::to_string(r + 1) + ".out")), "三、冲切验算", "四、");
        for (const auto& [row, v] : punched) {
          if (v[3] >= 50.0) continue;
          const std::string label = (v[2] == 2 ? "W-" : "Z-") + std::to_string(static_cast<int>(v[1]) + 1);
          EXPECT_TRUE(RowPrints(book, "  " + label + " ", v[3])) << "raft " << r + 1 << " " << label << " " << v[3];
          ++held;
        }
      }

      // Each main raft's book of the edition prints the settlement of tblRaft_Settle (ψ, ψe with piles, s)
      // under every edition, as the settlement summary does.
      const auto raftSettle = Rows(vdb, "SELECT ID, CJXS, DXCJXS, s, Notes FROM tblRaft_Settle");
      for (const auto& [id, v] : raftSettle) {
        if (v[3] != 3 && v[3] != 4) continue;
        const std::string tag = "raft " + std::to_string(id + 1) + " settlement";
        ASSERT_LT(id, m.m_aRaft.GetSize()) << tag;
        CRaftTxt().WriteReport(ExampleRun(), *m.m_aRaft[id]);
        const std::string whole = ReadFile(folder / ("QEL-F筏板" + std::to_string(id + 1) + ".out"));
        const std::size_t chapter = whole.find("、沉降计算");
        const std::string book = chapter == std::string::npos ? std::string() : whole.substr(chapter);
        const std::string summary = SummaryPart(Chapter(settleSummary, "一、筏板", "二、"), "FB-", id + 1);
        held += ExpectSettlePrinted(tag, book, summary, v[0], v[3] == 3 ? v[1] : -1.0, v[2]);
      }

      DestroyPluginGlobals();
      g_pCurModel = nullptr;
      SetProjectPath(CString());
      SetProgramFolder(std::wstring());
      VezaSetBuildingCodeType(0);
    }
  std::printf("quantities compared between books, summaries and the database: %d\n", held);
  EXPECT_GT(held, 0);
}

}  // namespace
