// The books, summaries and result database of a run written as the commands write them (MemberPlaces.h).
#include "analysis/verification/MemberPlaces.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "members/dais/CDais.h"
#include "model/CBaseModel.h"
#include "model/CMaterial.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/tiaoji/CTiaoji.h"
#include "platform/winapi/PathMap.h"
#include "reports/ReportClass.h"
#include "reports/dais/CDaisTxt.h"
#include "reports/diliang/CDiliangTxt.h"
#include "reports/duji/CDujiTxt.h"
#include "reports/members/CLaliangTxt.h"
#include "reports/summary/ProjectReports.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "resultdb/JcSQLiteDB.h"
#include "session/ProjectFiles.h"
#include "tests/PrivateTemp.h"

namespace manual {

namespace fs = std::filesystem;

namespace {

std::string PlacesFileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Every report file written under the folder, by name.
std::map<std::string, std::string> PlacesWritten(const fs::path& folder) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(folder, ec))
    if (e.path().extension() == ".out") out[e.path().filename().string()] = PlacesFileText(e.path());
  return out;
}

// What `write` puts into a fresh folder made the project folder for the time it writes.
std::map<std::string, std::string> WrittenBy(const fs::path& folder, RunContext run,
                                             const std::function<void(const RunContext&)>& write) {
  fs::create_directories(folder);
  const CString project(ToWindowsPath(folder.string()).c_str());
  const CString was = g_strProjectPath;
  SetProjectPath(project);
  run.projectPath = project;
  CString result;
  GetResultPath(project, run.edition, result);  // made when missing, as the run's analysis makes it
  write(run);
  SetProjectPath(was);
  return PlacesWritten(folder);
}

}  // namespace

std::string Places::Summary(bool english) const {
  std::string all;
  for (const auto& [name, text] : english ? summaryEn : summaryZh) all += text;
  return all;
}

Places WritePlaces(const RunContext& run, const std::string& name,
                   const std::function<void(const RunContext&, bool english)>& book) {
  static int serial = 0;
  const fs::path at = veza_test::PrivateTemp() / ("manual-places-" + name + "-" + std::to_string(++serial));
  Places p;
  for (const bool en : {false, true}) {
    std::string& text = en ? p.bookEn : p.bookZh;
    for (const auto& [file, body] : WrittenBy(at / (en ? "book-en" : "book-zh"), run, [&](const RunContext& r) { book(r, en); }))
      text += body;
    (en ? p.summaryEn : p.summaryZh) = WrittenBy(at / (en ? "summary-en" : "summary-zh"), run, [en](const RunContext& r) {
      ShowReinforceReport(r, en, 0);
      ShowInnerForceReport(r, en, 0);
      ShowBearingReport(r, en, 0);
      ShowPileBearingReport(r, en, 0);
    });
  }
  WrittenBy(at / "database", run, [](const RunContext& r) { SaveJcSQLiteDB(r); });
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(at / "database", ec))
    if (e.path().filename() == "dravo_1.vdb") p.db = e.path();
  return p;
}

void CapBook(const RunContext& run, CDais& cap, bool english) {
  if (!english) {
    if (cap.m_nCalcuType == 3 || cap.m_nCalcuType == 4)
      CDaisTxtTowPile().WriteReport(run, cap);
    else
      CDaisTxt().WriteReport(run, cap);
    return;
  }
  const auto write = [&](auto& txt) { txt.WriteReport(run, cap); };
  if (cap.m_aPile.GetSize() == 2)
    WithEditionClass<CDaisTxtTowPile_EN, CDaisTxtTowPileEU_EN, CDaisTxtTowPileUS_EN>(run.edition, write);
  else
    WithEditionClass<CDaisTxt_EN, CDaisTxtEU_EN, CDaisTxtUS_EN>(run.edition, write);
}

void StripBook(const RunContext& run, const CTiaoji& strip, bool english) {
  if (english)
    CTiaojiTxt_EN().WriteTiaojiReport_EN(run, strip);
  else
    CTiaojiTxt().WriteTiaojiReport(run, strip);
}

void TieBeamBook(const RunContext& run, const CLaliang& beam, bool english) {
  if (english)
    CLaliangTxt_EN().WriteReport(run, beam);
  else
    CLaliangTxt().WriteReport(run, beam);
}

void FoundationBeamBook(const RunContext& run, CDiliang& beam, bool english) { ShowDiliangReport(run, beam, english); }

void FootingBook(const RunContext& run, const CDuji& footing, bool english) {
  if (english)
    WithEditionClass<CDujiTxt_EN, CDujiTxtEU_EN, CDujiTxtUS_EN>(run.edition, [&](auto& txt) { txt.WriteReport(run, footing); });
  else
    CDujiTxt().WriteReport(run, footing);
}

void BeamFootingBook(const RunContext& run, const CDuji& footing, bool english) {
  if (!english)
    CDujiLiangTxt().WriteReport(run, footing);
  else if (run.edition == 2)
    CDujiLiangTxtUS_EN().WriteReport(run, footing);
  else
    CDujiLiangTxt_EN().WriteReport(run, footing);
}

void AddProjectMaterials(CBaseModel& m, int grade) {
  for (int id = static_cast<int>(m.m_aMaterial.GetSize()); id < 8; ++id) {
    auto* mat = new CMaterial();
    mat->m_nID = id;
    mat->SetE_Miu(grade);
    mat->Weight = 25.0;
    m.m_aMaterial.Add(mat);
  }
}

namespace {

std::vector<std::string> PlacesCells(const std::string& line) {
  // "( 1)" and "E(  3)" as one cell.
  const std::string joined = std::regex_replace(line, std::regex(R"(\(\s+)"), "(");
  std::istringstream in(joined);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

PlaceValue PlacesNumber(const std::string& cell) {
  PlaceValue p;
  char* end = nullptr;
  const double v = std::strtod(cell.c_str(), &end);
  if (end == cell.c_str()) return p;
  p.value = v;
  const std::size_t dot = cell.find('.');
  p.decimals = dot == std::string::npos ? 0 : static_cast<int>(end - cell.c_str() - static_cast<std::ptrdiff_t>(dot) - 1);
  return p;
}

}  // namespace

PlaceValue Cell(const std::string& text, const std::string& anchor, const std::string& head, const std::string& rowKey,
             const std::string& column) {
  std::size_t at = anchor.empty() ? 0 : text.find(anchor);
  if (at == std::string::npos) return {};
  const std::vector<std::string> words = PlacesCells(head);
  std::istringstream in(text.substr(at));
  std::string line;
  std::vector<std::string> names;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> cells = PlacesCells(line);
    if (cells.empty() || cells[0] == "*") continue;  // a legend's line
    if (std::all_of(words.begin(), words.end(),
                    [&](const std::string& w) { return std::find(cells.begin(), cells.end(), w) != cells.end(); })) {
      names = cells;
      break;
    }
  }
  const auto col = std::find(names.begin(), names.end(), column);
  if (col == names.end()) return {};
  const std::size_t k = static_cast<std::size_t>(col - names.begin());
  PlaceValue least;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> cells = PlacesCells(line);
    if (cells.empty()) return least;
    if (rowKey == "<min>" || rowKey == "<max>") {
      const std::size_t right = names.size() - k;
      const PlaceValue v = cells.size() >= names.size() ? PlacesNumber(cells[k])
                        : right <= cells.size()       ? PlacesNumber(cells[cells.size() - right])
                                                      : PlaceValue{};
      const bool beyond = rowKey == "<min>" ? !(v.value >= least.value) : !(v.value <= least.value);
      if (std::isfinite(v.value) && beyond) least = v;
      continue;
    }
    if (!rowKey.empty() && cells[0] != rowKey) continue;
    // A head of more words than its row's cells ("Pile No.") counts its columns from the right.
    if (cells.size() >= names.size()) return PlacesNumber(cells[k]);
    const std::size_t right = names.size() - k;
    return right <= cells.size() ? PlacesNumber(cells[cells.size() - right]) : PlaceValue{};
  }
  return least;
}

PlaceValue Along(const std::string& text, const std::string& anchor, const std::string& label, int index) {
  const std::size_t at = anchor.empty() ? 0 : text.find(anchor);
  if (at == std::string::npos) return {};
  std::istringstream in(text.substr(at));
  for (std::string line; std::getline(in, line);) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.compare(start, label.size(), label) != 0) continue;
    const std::size_t rest = start + label.size();
    if (rest < line.size() && line[rest] != ' ') continue;
    const std::vector<std::string> cells = PlacesCells(line.substr(rest));
    return index >= 0 && static_cast<std::size_t>(index) < cells.size() ? PlacesNumber(cells[static_cast<std::size_t>(index)])
                                                                          : PlaceValue{};
  }
  return {};
}

PlaceValue DbCell(const fs::path& db, const std::string& query, int item) {
  if (item < 0) return {DbValue(db, query), -1};
  PlaceValue out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, query.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      std::stringstream list(t != nullptr ? reinterpret_cast<const char*>(t) : "");
      std::string cell;
      for (int k = 0; std::getline(list, cell, ','); ++k)
        if (k == item) out = {std::strtod(cell.c_str(), nullptr), -1};
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

Row Placed(Row r, const std::vector<Spot>& spots) {
  const double scale = std::fabs(r.hand) > 0 ? std::fabs(r.hand) : 1.0;
  std::string where;
  for (const Spot& s : spots) {
    const double half = s.at.decimals < 0 ? 0.0 : 0.5 * std::pow(10.0, -s.at.decimals) / scale;
    const double tol = r.tol + half * (1 + 1e-9);
    const bool holds = std::isfinite(s.at.value) && std::fabs(s.at.value - r.hand) <= tol * scale + 1e-12;
    if (!holds) {
      r.program = std::isfinite(s.at.value) ? s.at.value : -1.0;
      r.from = s.where + (std::isfinite(s.at.value) ? " (leaves the hand)" : " (not found)");
      return r;
    }
    where += (where.empty() ? "" : ", ") + s.where;
  }
  r.program = spots.front().at.value;
  const int d = spots.front().at.decimals;
  if (d >= 0) r.tol += 0.5 * std::pow(10.0, -d) / scale * (1 + 1e-9);
  r.from = where;
  return r;
}

double After(const std::string& text, const std::string& key, const std::string& anchor, int nth) {
  std::size_t at = anchor.empty() ? 0 : text.find(anchor);
  if (at == std::string::npos) return std::nan("");
  for (int k = 0; k <= nth; ++k) {
    at = text.find(key, k == 0 ? at : at + key.size());
    if (at == std::string::npos) return std::nan("");
  }
  const char* p = text.c_str() + at + key.size();
  while (*p == ' ' || *p == '=' || *p == ':') ++p;
  char* end = nullptr;
  const double v = std::strtod(p, &end);
  return end == p ? std::nan("") : v;
}

double DbValue(const fs::path& db, const std::string& query) {
  double out = std::nan("");
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, query.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
        sqlite3_column_type(st, 0) != SQLITE_NULL)
      out = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

}  // namespace manual
