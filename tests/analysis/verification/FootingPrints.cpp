// The footing's book, the summaries and the result database of a design run, each written by the
// writer its command calls.
#include "analysis/verification/FootingPrints.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>

#include "analysis/verification/MemberPlaces.h"
#include "members/duji/CDuji.h"
#include "members/punch/PunchCheck.h"
#include "members/raft/CRaft.h"
#include "model/CPunchMember.h"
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
#include "reports/summary/MemberReports.h"
#include "reports/summary/ProjectReports.h"
#include "resultdb/JcSQLiteDB.h"
#include "session/ProjectFiles.h"
#include "tests/PrivateTemp.h"

namespace manual {
namespace {

namespace fs = std::filesystem;

// The bytes come back as written, carriage returns included. A file that can't be opened gives an
// empty string, so a report the run didn't write shows up later as "not found" rather than as an
// error here.
std::string PrintedText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// PrintRun makes this folder before the writers run and reads their files back from it, so the
// names must match the ones the writers use. Any edition other than 1 and 2 gets the name without
// a suffix.
const char* PrintsResultFolder(int edition) {
  return edition == 1 ? "基础计算及结果输出EU" : edition == 2 ? "基础计算及结果输出US" : "基础计算及结果输出";
}

}  // namespace

namespace {

// The summaries and the database of the run, after the member's books `books` wrote; bookName and bookEnName
// the books' files in the result folder.
FootingPrints PrintRun(const RunContext& design, const std::function<void(const RunContext&)>& books,
                       const std::string& bookName, const std::string& bookEnName) {
  // The counter gives every run in the process its own folder, so a report that this run fails to
  // write can't be mistaken for one left by an earlier run.
  static int runs = 0;
  const fs::path project = veza_test::PrivateTemp() / ("manual-member-prints-" + std::to_string(++runs));
  const fs::path result = project / PrintsResultFolder(design.edition);
  fs::create_directories(result);
  const CString folder(ToWindowsPath(project.string()).c_str());
  // The project path is session-wide state: it is kept here, pointed at the run's own folder for
  // the writers, and put back after the database is saved. The copied context carries the same
  // folder in projectPath, so both ways of finding the project agree.
  const CString session = g_strProjectPath;
  SetProjectPath(folder);
  RunContext run(design);
  run.projectPath = folder;
  // The member's books go first, then each summary in both languages, then the database; nothing
  // is read back until all of them are written.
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
  // A return of 0 means the database was saved. Otherwise out.db stays empty, and DatabaseFirst
  // answers an empty path with "none" without opening anything.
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
  // The number in the file name is one-based: an index of 0 gives "QEL-F独立基础1.out" and "QEL-F
  // Footing 1.out". It has to match the number the writer puts in the name, or PrintRun reads an
  // empty book.
  const std::string no = std::to_string(DujiRptNo(design.model, footing) + 1);
  return PrintRun(
      design,
      [&](const RunContext& run) {
        CDujiTxt().WriteReport(run, footing);
        // One Chinese class serves every edition, while the English book has a class per edition;
        // the generic lambda lets the same call compile for whichever class is picked.
        WithEditionClass<CDujiTxt_EN, CDujiTxtEU_EN, CDujiTxtUS_EN>(run.edition,
                                                                   [&](auto& txt) { txt.WriteReport(run, footing); });
      },
      "QEL-F独立基础" + no + ".out", "QEL-F Footing " + no + ".out");
}

FootingPrints PrintCap(const RunContext& design, CDais& cap) {
  // A model built in memory lacks the materials a project's read makes; the piles' settlement table reads
  // their Ec from them.
  if (design.model.m_aMaterial.GetSize() == 0) AddProjectMaterials(design.model);
  // The position in the model's list, plus one, names the files. Unlike the footing's, the English
  // name has no space before the number: "QEL-F Platform1.out".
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
  // Without this, "( 1)" would split into "(" and "1)", and both the row label "(1)" and the count
  // of cells under the head would be off.
  line = std::regex_replace(line, std::regex(R"(\(\s+)"), "(");
  // Columns and verdicts must be asked for by the joined forms: a head "Section No.  Bar
  // direction" becomes the words "No." and "Direction", and "Not OK" becomes "NotOK", which
  // PrintedVerdict knows. The search resumes behind each replacement, so the new text is not
  // searched again.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"Section No.", "No."}, {"Cone side", "Side"},
                                 {"Bar direction", "Direction"}, {"Not OK", "NotOK"}, {"Not required", "Notrequired"}})
    for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
      line.replace(at, from.size(), to);
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A cell's number: its leading number and the decimals it prints; not found when it begins with none.
Printed PrintedCell(const std::string& cell) {
  // "0.85" is read to its fourth character with the point at index 1, so it has 4 - 1 - 1 = 2
  // decimals. In "3(1.5)" reading stops after the 3, before the point, so the decimals are 0. A
  // lone "-" yields no number and is not found.
  char* end = nullptr;
  const double v = std::strtod(cell.c_str(), &end);
  if (end == cell.c_str()) return Printed{};
  const std::size_t dot = cell.find('.');
  const auto used = static_cast<std::size_t>(end - cell.c_str());
  return {v, dot == std::string::npos || dot >= used ? 0 : static_cast<int>(used - dot - 1)};
}

// The cell under the head's column `k` of a row: from the left, or from the right where the row has fewer cells.
std::string CellUnder(const std::vector<std::string>& head, std::size_t k, const std::vector<std::string>& cells) {
  // With five heads and four cells, the last column (k = 4) is one from the right and reads
  // cells[3], k = 1 reads cells[0], and k = 0 has no cell and gives "". This suits rows that leave
  // out their leading cells. Surplus cells at the end of a longer row are ignored.
  if (cells.size() >= head.size()) return cells[k];
  const std::size_t right = head.size() - k;
  return right <= cells.size() ? cells[cells.size() - right] : std::string();
}

// Neither order nor repetition counts, and an empty word list is held by every line.
bool HoldsAll(const std::vector<std::string>& line, const std::vector<std::string>& words) {
  return std::all_of(words.begin(), words.end(),
                     [&](const std::string& w) { return std::find(line.begin(), line.end(), w) != line.end(); });
}

// The word of `column` in row `label` ("<min>", "<max>": the row whose number there is the least, the largest).
// With `by`: the row picked by its number in that column, the word read in `column`.
std::string TableWord(const std::string& text, const std::string& anchor, const std::string& head,
                      const std::string& label, const std::string& column, const std::string& by = "") {
  // An empty anchor is found at 0, so the whole text is searched; the compression sheets rely on
  // this. An anchor that is absent gives "".
  const std::size_t from = text.find(anchor);
  if (from == std::string::npos) return std::string();
  const std::vector<std::string> words = PrintedWords(head);
  const bool extreme = label == "<min>" || label == "<max>";
  std::istringstream in(text.substr(from));
  // While names is empty the loop looks for a head row; once it is filled, the lines that follow
  // are read as rows of that table.
  std::vector<std::string> names;
  std::string best;
  Printed bestValue;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> cells = PrintedWords(line);
    if (names.empty()) {
      // A head must hold every word of `head` and also the columns to be read, so the position
      // lookups further down always find their column. Lines starting with "*" are never taken as
      // heads.
      if (!cells.empty() && cells[0] != "*" && HoldsAll(cells, words) &&
          std::find(cells.begin(), cells.end(), column) != cells.end() &&
          (by.empty() || std::find(cells.begin(), cells.end(), by) != cells.end()))
        names = cells;
      continue;
    }
    if (cells.empty()) {  // the table ends: an extreme is its own, a label is looked for in the next table
      if (extreme) return best;
      names.clear();
      continue;
    }
    const std::size_t k = static_cast<std::size_t>(std::find(names.begin(), names.end(), column) - names.begin());
    if (extreme) {
      // The number that picks the row and the word that is returned may sit in different columns:
      // LeastWord picks by the ratio and returns the verdict beside it.
      const std::size_t at = by.empty() ? k : static_cast<std::size_t>(std::find(names.begin(), names.end(), by) - names.begin());
      const Printed v = PrintedCell(CellUnder(names, at, cells));
      // Rows without a number in the deciding column, such as a line of units, are passed over.
      // The comparison is strict, so of equal values the first row stays.
      if (v.Found() && (!bestValue.Found() || (label == "<min>" ? v.value < bestValue.value : v.value > bestValue.value)))
        best = CellUnder(names, k, cells), bestValue = v;
      continue;
    }
    // The label is compared with the whole first word, so "Z-1" does not match the row "Z-10". An
    // empty label takes the first line under the head, whatever it holds.
    if (!label.empty() && cells[0] != label) continue;
    return CellUnder(names, k, cells);
  }
  // Reached when the text ends without a blank line after the table: an extreme still has its best
  // row, while a label that was never met gives "".
  return best;
}

}  // namespace

// The writers need a FILE*, so the sheet goes through a temporary file that is removed once read.
// If the file can't be opened, `write` is not called and the text is empty.
std::string SheetText(const std::function<void(FILE*)>& write) {
  static int sheets = 0;
  const fs::path path = veza_test::PrivateTemp() / ("manual-sheet-" + std::to_string(++sheets) + ".out");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return std::string();
  write(f);
  // Closing flushes the buffered output; read before this, the text could lack its end.
  std::fclose(f);
  std::string text = PrintedText(path);
  fs::remove(path);
  return text;
}

namespace {

// The punching sheet the check command writes for the body, in Chinese and in English (gb and EC2 by their
// English classes, ACI by its writer in an English session).
std::pair<std::string, std::string> PunchSheets(const RunContext& run, CPunchMember& body) {
  const int code = run.edition;
  std::string zh = SheetText([&](FILE* f) {
    if (code == 1)
      CRaftTxtEU().WritePunchSheet_EC2(run, SheetPen{}, f, body, -1.0);
    else if (code == 2)
      CRaftTxtUS().WritePunchSheet_ACI(run, SheetPen{}, f, body);
    else
      CRaftTxt().WritePunchSheet_GB(run, SheetPen{}, f, body);
  });
  std::string en = SheetText([&](FILE* f) {
    if (code == 1) {
      CRaftTxtEU_EN().WritePunchSheet_EC2_EN(run, SheetPen{}, f, body, -1.0);
    } else if (code == 2) {
      // The ACI writer has no separate English class, so the session's language code chooses the
      // language. It is set back to 0 right after the writer; left at 1, it would carry over into
      // whatever is written next in the session.
      VezaSetLanguageCode(1);
      CRaftTxtUS().WritePunchSheet_ACI(run, SheetPen{}, f, body);
      VezaSetLanguageCode(0);
    } else {
      CRaftTxt_EN().WritePunchSheet_EN(run, SheetPen{}, f, body);
    }
  });
  return {std::move(zh), std::move(en)};
}

// The first of the columns the text's table holds, in the row of `label`.
Printed FirstCell(const std::string& text, const std::string& anchor, const std::vector<std::string>& columns,
                  const std::string& label) {
  // The same quantity is headed differently by edition and language, so the names are tried in
  // order. A column that exists but holds no number in that row is passed over like a missing one.
  for (const std::string& c : columns) {
    const Printed p = BookCell(text, anchor, c, label);
    if (p.Found()) return p;
  }
  return Printed{};
}

}  // namespace

std::vector<PrintPlace> PunchSheetPlaces(const RunContext& run, CPunchMember& body, const std::string& column) {
  const auto [zh, en] = PunchSheets(run, body);
  // The Chinese anchor leaves out the numeral before "、", so it matches whatever number the
  // section has. The least value stands for the sheet, because its table may have several rows.
  return {{"punching sheet zh", LeastCell(zh, "、验算结果", column)}, {"punching sheet en", LeastCell(en, "4. Result", column)}};
}

RaftPunchSpots RaftPunchPlaces(const RunContext& run, CPunchMember& body) {
  CBaseModel& m = run.model;
  const int code = run.edition;
  // The raft book's table lists single columns and walls, and single piles under gb and EC2, by their labels.
  std::string label;
  if (body.m_nKind == kPunchColumn && body.m_aColumn.GetSize() > 0)
    label = "Z-" + std::to_string(body.m_aColumn[0] + 1);
  else if (body.m_nKind == kPunchWall && body.m_aWall.GetSize() > 0)
    label = "W-" + std::to_string(body.m_aWall[0] + 1);
  else if (body.m_nKind == kPunchPile && body.m_aPile.GetSize() > 0 && code != 2)
    label = std::to_string(body.m_aPile[0] + 1);
  // A body that isn't borne by a raft, or whose bearing index lies outside the model's list, has
  // no raft book; its sheets and the database are still read.
  const bool onRaft = body.m_bFsb == 0 && body.m_nBearId >= 0 && body.m_nBearId < m.m_aRaft.GetSize();
  const CRaft* raft = onRaft ? m.m_aRaft[body.m_nBearId] : nullptr;
  // The writers find members through the model's list, so the caller's body is lent to it for this
  // one run. The list gets only its address, and the body stays the caller's.
  m.m_aPunchMember.Add(&body);
  Places p;
  try {
    p = WritePlaces(run, "raft-punch", [&](const RunContext& r, bool english) {
      if (raft != nullptr) WriteRaftBook(r, *raft, english);
    });
  } catch (...) {
    // The body was added last, so the last entry is the one to take out. This must happen on the
    // failing path too, or the model would keep a pointer that may outlive the body.
    m.m_aPunchMember.RemoveAt(m.m_aPunchMember.GetSize() - 1);
    throw;
  }
  m.m_aPunchMember.RemoveAt(m.m_aPunchMember.GetSize() - 1);
  // The sheet writers are handed the body directly, so they don't need it in the model's list any
  // more.
  const auto [zh, en] = PunchSheets(run, body);
  const bool book = raft != nullptr && !label.empty();
  const std::string table = body.m_bFsb != 0 ? "tblFsb_Punch" : "tblRaft_Punch";
  // Builds the places of one quantity: the book's row by label, the sheets' least value, and the
  // database if it keeps the quantity. The places that don't print it are gathered as reasons in
  // `unprinted`. The " zh" and " en" endings matter, since ReadWherePrinted joins such neighbours
  // into one name.
  const auto spots = [&](const std::vector<std::string>& bookColumns, const std::string& sheetColumn, bool inDb) {
    RaftSpots s;
    if (book) {
      s.at.push_back({"raft book zh", FirstCell(p.bookZh, "三、冲切验算", bookColumns, label)});
      s.at.push_back({"raft book en", FirstCell(p.bookEn, "3 Punching", bookColumns, label)});
    }
    s.at.push_back({"punching sheet zh", LeastCell(zh, "、验算结果", sheetColumn)});
    s.at.push_back({"punching sheet en", LeastCell(en, "4. Result", sheetColumn)});
    if (sheetColumn == "R/S") {  // the verdict beside the ratio; the database keeps none
      if (book) {
        s.words.push_back({"raft book zh", BookWord(p.bookZh, "三、冲切验算", "验算结果", label)});
        s.words.push_back({"raft book en", BookWord(p.bookEn, "3 Punching", "Result", label)});
      }
      s.words.push_back({"punching sheet zh", LeastWord(zh, "、验算结果", "R/S", "验算结果")});
      s.words.push_back({"punching sheet en", LeastWord(en, "4. Result", "R/S", "Result")});
    }
    // The row is selected by the member's kind alone, and DatabaseCell takes the first row
    // returned.
    if (inDb)
      s.at.push_back({"database " + table, DatabaseCell(p.db, "SELECT RS FROM " + table + " WHERE PunchType = " +
                                                                   std::to_string(body.m_nKind))});
    std::vector<std::string> why;
    if (!book)
      why.push_back(std::string("in the raft book (its punching table lists single columns, walls") +
                    (code == 2 ? ")" : " and piles)"));
    if (!inDb) why.push_back("in the database (" + table + " keeps the ratio and the combination)");
    why.push_back("in the summaries (none carries a raft's punching)");
    for (const std::string& w : why) s.unprinted += (s.unprinted.empty() ? "" : ", ") + w;
    return s;
  };
  RaftPunchSpots out;
  // Only the ratio is asked of the database. The book gets a list of possible heads, the sheet the
  // single head its edition uses: for the perimeter "um" under edition 0 and "Pcr" otherwise.
  out.ratio = spots({"RS", "R/S"}, "R/S", true);
  out.perimeter = spots({"um", "Pcr"}, code == 0 ? "um" : "Pcr", false);
  out.force = spots({"Fl", "FL", "Nl", "VEd2"}, code == 0 ? "FL" : "VEd2", false);
  return out;
}

RaftCompressSpots RaftCompressPlaces(const RunContext& run, CCompressMember& member) {
  CBaseModel& m = run.model;
  const int code = run.edition;
  // Labels are one-based and take the first listed element: column index 0 is "Z-1". Piles carry
  // the prefix "ZH-" here, whereas the punching table lists them by the bare number. A member with
  // no such element keeps an empty label and is not looked up in the book.
  std::string label;
  if (member.m_nKind == kCompressColumn && member.m_aColumn.GetSize() > 0)
    label = "Z-" + std::to_string(member.m_aColumn[0] + 1);
  else if (member.m_nKind == kCompressWall && member.m_aWall.GetSize() > 0)
    label = "W-" + std::to_string(member.m_aWall[0] + 1);
  else if (member.m_nKind == kCompressPile && member.m_aPile.GetSize() > 0)
    label = "ZH-" + std::to_string(member.m_aPile[0] + 1);
  const bool onRaft = member.m_nBearId >= 0 && member.m_nBearId < m.m_aRaft.GetSize();
  const CRaft* raft = onRaft ? m.m_aRaft[member.m_nBearId] : nullptr;
  // Lent to the model's list for the writers and taken out again on both the normal and the
  // failing path, as in RaftPunchPlaces.
  m.m_aCompressMember.Add(&member);
  Places p;
  try {
    p = WritePlaces(run, "raft-compress", [&](const RunContext& r, bool english) {
      if (raft != nullptr) WriteRaftBook(r, *raft, english);
    });
  } catch (...) {
    m.m_aCompressMember.RemoveAt(m.m_aCompressMember.GetSize() - 1);
    throw;
  }
  m.m_aCompressMember.RemoveAt(m.m_aCompressMember.GetSize() - 1);
  const std::string zh = SheetText([&](FILE* f) {
    if (code == 1)
      CRaftTxtEU().WriteRaftCompressSheet_EC2(run, SheetPen{}, f, member);
    else if (code == 2)
      CRaftTxtUS().WriteRaftCompressSheet_ACI(run, SheetPen{}, f, member);
    else
      CRaftTxt().WriteRaftCompressSheet_GB(run, SheetPen{}, f, member);
  });
  // One English writer serves all editions here, unlike the punching sheet.
  const std::string en = SheetText([&](FILE* f) { CRaftTxt_EN().WriteRaftCompressSheet_EN(run, SheetPen{}, f, member); });
  const bool book = raft != nullptr && !label.empty();
  const auto spots = [&](const std::vector<std::string>& columns, bool inDb) {
    RaftSpots s;
    if (book) {
      s.at.push_back({"raft book zh", FirstCell(p.bookZh, "四、局部受压验算", columns, label)});
      s.at.push_back({"raft book en", FirstCell(p.bookEn, "4 Local Compression", columns, label)});
    }
    // The result row begins with its combination; in English under EC2 and ACI with the member (the book's row).
    const auto sheetCell = [&](const std::string& text) {
      // The whole sheet is searched for a row "(1)" first; only if that gives no number is the
      // member's label tried, from "4. Result" on.
      const Printed byComb = FirstCell(text, "", columns, "(1)");
      return byComb.Found() || label.empty() ? byComb : FirstCell(text, "4. Result", columns, label);
    };
    s.at.push_back({"compression sheet zh", sheetCell(zh)});
    s.at.push_back({"compression sheet en", sheetCell(en)});
    if (columns.front() == "R/S") {  // the verdict beside the ratio; the database keeps none
      const auto sheetWord = [&](const std::string& text) {
        // The verdict's head is "验算结果" in one language and "Result" in the other. A sheet is
        // expected to hold just one of them, so the other lookup adds "" and the sum is the word
        // itself.
        const std::string byComb = TableWord(text, "", "R/S", "(1)", "验算结果") + TableWord(text, "", "R/S", "(1)", "Result");
        return !byComb.empty() || label.empty() ? byComb : TableWord(text, "4. Result", "R/S", label, "Result");
      };
      if (book) {
        s.words.push_back({"raft book zh", BookWord(p.bookZh, "四、局部受压验算", "验算结果", label)});
        s.words.push_back({"raft book en", BookWord(p.bookEn, "4 Local Compression", "Result", label)});
      }
      s.words.push_back({"compression sheet zh", sheetWord(zh)});
      s.words.push_back({"compression sheet en", sheetWord(en)});
      // Lets VerdictAstray accept the words that tell whether indirect steel is needed; they count
      // only under edition 0 and only beside the ratio.
      s.steelBand = code == 0;
    }
    // The first name in `columns` also chooses the database field: "R/S" reads RS, anything else
    // reads Fl.
    if (inDb)
      s.at.push_back({"database tblRaft_Compress",
                      DatabaseCell(p.db, "SELECT " + std::string(columns.front() == "R/S" ? "RS" : "Fl") +
                                             " FROM tblRaft_Compress WHERE Type = " + std::to_string(member.m_nKind))});
    s.unprinted = "in the summaries (none carries a raft's local compression)";
    if (!book) s.unprinted = "in the raft book (its table lists columns, walls and piles), " + s.unprinted;
    return s;
  };
  RaftCompressSpots out;
  out.ratio = spots({"R/S"}, true);
  out.force = spots({"Fl", "Nl"}, true);
  return out;
}

Row ReadWherePrinted(Row r, const RaftSpots& spots) {
  // The numbers are judged first. Verdicts are checked only when no number disagreed, which is
  // recognised by the " — disagrees: " text the other overload puts into `from`, so both must keep
  // the same wording.
  r = ReadWherePrinted(std::move(r), spots.at);
  // The verdict beside the ratio follows from the hand's ratio, in every place that prints one.
  if (r.from.find(" — disagrees: ") == std::string::npos)
    for (const auto& [where, word] : spots.words)
      if (const std::string why = VerdictAstray(r.hand, word, spots.steelBand, spots.holds); !why.empty()) {
        // -1 replaces the program's value, as it does for a place that prints no number, and the
        // first wrong verdict ends the search.
        r.program = -1;
        r.from += " — disagrees: " + where + " prints \"" + word + "\" beside it (" + why + ")";
        break;
      }
  if (!spots.words.empty()) {
    std::string words;
    for (const auto& [where, word] : spots.words) words += (words.empty() ? "" : ", ") + where;
    r.from += "; its verdict read in " + words;
  }
  if (!spots.unprinted.empty()) r.from += "; not printed " + spots.unprinted;
  return r;
}

// Takes the first `key` after the anchor and wants the number right behind it, with only blanks
// between: "b = 1.25 m" with the key "b =" gives 1.25 with two decimals. If something else
// follows, the answer is "not found"; later occurrences are not tried.
Printed ValueAfter(const std::string& text, const std::string& anchor, const std::string& key) {
  const std::size_t from = text.find(anchor);
  const std::size_t at = from == std::string::npos ? from : text.find(key, from);
  if (at == std::string::npos) return Printed{};
  std::smatch m;
  // Kept as a named string because the match in m points into it.
  const std::string rest = text.substr(at + key.size(), 32);
  if (!std::regex_search(rest, m, std::regex(R"(^\s*(-?\d+(\.\d*)?))"))) return Printed{};
  return PrintedCell(m[1].str());
}

// `head` holds the words that tell the table's head row from others, `column` the one to read. A
// missing row and a cell without a number both come back as not found.
Printed Cell(const std::string& text, const std::string& anchor, const std::string& head, const std::string& label,
             const std::string& column) {
  const std::string w = TableWord(text, anchor, head, label, column);
  return w.empty() ? Printed{} : PrintedCell(w);
}

// The column's own name identifies the table, so the first head after the anchor that holds it is
// used.
Printed BookCell(const std::string& text, const std::string& anchor, const std::string& column, const std::string& label) {
  return Cell(text, anchor, column, label, column);
}

std::string BookWord(const std::string& text, const std::string& anchor, const std::string& column, const std::string& label) {
  return TableWord(text, anchor, column, label, column);
}

std::string LeastWord(const std::string& text, const std::string& anchor, const std::string& by, const std::string& column) {
  return TableWord(text, anchor, column, "<min>", column, by);
}

Printed LeastCell(const std::string& text, const std::string& anchor, const std::string& column) {
  return Cell(text, anchor, column, "<min>", column);
}

// Reads tables laid out sideways, where a line starts with its name and the values follow: label
// "As", line "  As  3.1  4.2" and index 1 give 4.2. The label is compared with the raw line, so it
// may contain blanks.
Printed Along(const std::string& text, const std::string& anchor, const std::string& label, int index) {
  const std::size_t from = text.find(anchor);
  if (from == std::string::npos) return Printed{};
  std::istringstream in(text.substr(from));
  for (std::string line; std::getline(in, line);) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.compare(start, label.size(), label) != 0) continue;
    const std::size_t rest = start + label.size();
    // The label must end at a blank or at the line's end, so "M" doesn't take the line of "Mx".
    if (rest < line.size() && line[rest] != ' ') continue;
    const std::vector<std::string> cells = PrintedWords(line.substr(rest));
    // The first line with the label decides; an index outside its cells is not found, and no later
    // line is tried.
    return index >= 0 && static_cast<std::size_t>(index) < cells.size() ? PrintedCell(cells[static_cast<std::size_t>(index)])
                                                                          : Printed{};
  }
  return Printed{};
}

namespace {

// The first column of the query's first row as its text (none without a row, "" when NULL); its number into
// `number` (NaN when NULL).
std::optional<std::string> DatabaseFirst(const fs::path& db, const std::string& query, double* number = nullptr) {
  std::optional<std::string> out;
  if (db.empty()) return out;
  sqlite3* h = nullptr;
  // Read-only opening keeps SQLite from creating an empty database where the file is missing.
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, query.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      // Type and number are read before the text, since sqlite3_column_text may convert the value,
      // after which its reported type is no longer defined.
      if (number != nullptr)
        *number = sqlite3_column_type(st, 0) == SQLITE_NULL ? std::nan("") : sqlite3_column_double(st, 0);
      const unsigned char* t = sqlite3_column_text(st, 0);
      // Copied into a string here because SQLite's pointer ends with the statement.
      out = t != nullptr ? reinterpret_cast<const char*>(t) : "";
    }
    // The statement must be finalized before the connection closes, or the close is refused.
    // Finalizing a null statement does nothing, and the handle is closed even after a failed open,
    // because SQLite may still have allocated it.
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

}  // namespace

// A negative item reads the field as one number; otherwise the field is a comma-separated list
// counted from 0, so item 1 of "1.2,3.4,5.6" is 3.4. Decimals of -1 mark a value that isn't
// rounded for print, so PlaceTol grants it no extra tolerance.
Printed DatabaseCell(const fs::path& db, const std::string& query, int item) {
  double number = std::nan("");
  const std::optional<std::string> text = DatabaseFirst(db, query, &number);
  if (!text) return Printed{};
  if (item < 0) return std::isnan(number) ? Printed{} : Printed{number, -1};
  std::stringstream list(*text);
  std::string cell;
  for (int k = 0; std::getline(list, cell, ','); ++k)
    if (k == item) return {std::strtod(cell.c_str(), nullptr), -1};
  return Printed{};
}

std::string DatabaseWord(const fs::path& db, const std::string& query) { return DatabaseFirst(db, query).value_or(""); }

// 1 is a pass and 0 a failure. The words must come in the joined form PrintedWords gives, "NotOK"
// rather than "Not OK", and anything unknown is not found.
Printed PrintedVerdict(const std::string& word) {
  if (word == "满足" || word == "OK" || word == "YES" || word == "TRUE") return {1.0, -1};
  if (word == "不满足" || word == "NotOK" || word == "NO" || word == "FALSE") return {0.0, -1};
  return Printed{};
}

bool NotRequiredWord(const std::string& word) {
  return word == "不需验算" || word == "Notrequired" || word == "未验算" || word == "Notchecked";
}

std::string VerdictAstray(double ratio, const std::string& word, bool steelBand, double holds) {
  if (ratio >= kRatioNotChecked) return NotRequiredWord(word) ? "" : "not \"not required\"";
  if (steelBand && ratio >= holds) {  // a pass word tells whether indirect steel is needed
    const bool plain = ratio >= kRatioPlain;
    // A steel word that doesn't fit the ratio falls through and ends as "no verdict", while a
    // plain "满足" is still accepted below.
    if (word == (plain ? "不配筋满足" : "配间接钢筋") || word == (plain ? "Without" : "With")) return "";
  }
  const Printed v = PrintedVerdict(word);
  if (!v.Found()) return "no verdict";
  char limit[16];
  std::snprintf(limit, sizeof limit, "%g", holds);
  const bool pass = ratio >= holds;
  return v.value == (pass ? 1.0 : 0.0) ? "" : (pass ? "fails R/S ≥ " : "passes R/S < ") + std::string(limit);
}

// The tolerance is relative to the hand's value, so half of the last printed digit is divided by
// it: 2.0 printed with two decimals adds 0.005 / 2 = 0.0025. A hand value of 0 is measured
// absolutely, and the tiny factor keeps a difference of exactly half a digit from failing by
// floating-point error.
double PlaceTol(const Row& r, const Printed& p) {
  if (p.decimals < 0) return r.tol;
  const double scale = std::fabs(r.hand) > 0 ? std::fabs(r.hand) : 1.0;
  return r.tol + 0.5 * std::pow(10.0, -p.decimals) / scale * (1 + 1e-9);
}

// Tries every place as if it were the row's own value, with its own print tolerance; a place that
// prints no number counts as astray. The iterator points into the caller's vector, which must
// outlive it, and is end() when all agree.
std::vector<PrintPlace>::const_iterator FirstAstray(const Row& r, const std::vector<PrintPlace>& places) {
  return std::find_if(places.begin(), places.end(), [&](const PrintPlace& p) {
    Row at = r;
    at.program = p.at.value;
    at.tol = PlaceTol(r, p.at);
    return !(p.at.Found() && (Within(at) || Reads(at)));
  });
}

namespace {

// The tolerance a row read where it is printed states: the row's, or half the last digit its place prints
// where coarser.
double StatedTol(const Row& r, const Printed& p) {
  // Takes the larger of the two, where PlaceTol adds them: this one is for showing, that one for
  // judging. For a hand value of 2.0 with two decimals, a row tolerance of 0.001 becomes 0.0025
  // and one of 0.01 stays. A zero hand value keeps the row's tolerance, as nothing can be divided
  // by it.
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
    // Only direct neighbours are joined, and only if the names are equal apart from zh and en; the
    // second is then skipped.
    if (zh != std::string::npos && k + 1 < places.size() &&
        places[k + 1].where == w.substr(0, zh) + " en" + w.substr(zh + 3)) {
      w.replace(zh, 3, " zh/en");
      ++k;
    }
    all += (all.empty() ? "" : "; ") + w;
  }
  r.from = all;
  // With no places the row keeps its program value and tolerance, but its `from` is now empty.
  if (places.empty()) return r;
  // Must come before the row's tolerance is changed below, since the places are judged by the
  // row's own tolerance plus their rounding.
  const auto astray = FirstAstray(r, places);
  r.program = places[0].at.value;
  r.tol = StatedTol(r, places[0].at);
  if (astray == places.end()) return r;
  const bool found = astray->at.Found();
  // The row shows the number that disagrees instead of the first place's, or -1 where nothing was
  // printed, so the failing value itself is reported.
  r.program = found ? astray->at.value : -1;
  r.tol = StatedTol(r, astray->at);
  r.from = all + " — disagrees: " + astray->where + (found ? "" : " (not printed)");
  return r;
}

// Column and label are the same in both books; only the section's anchor depends on the language.
std::vector<PrintPlace> BookPlaces(const FootingPrints& p, const std::string& anchor, const std::string& anchorEn,
                              const std::string& column, const std::string& label) {
  return {{"book zh", BookCell(p.book, anchor, column, label)}, {"book en", BookCell(p.bookEn, anchorEn, column, label)}};
}

}  // namespace manual
