// The books, summaries and result database of a run written as the commands write them (MemberPlaces.h).
#include "analysis/verification/MemberPlaces.h"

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
#include "reports/summary/MemberReports.h"
#include "reports/summary/ProjectReports.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "resultdb/JcSQLiteDB.h"
#include "session/ProjectFiles.h"
#include "tests/PrivateTemp.h"

namespace manual {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as the writer left them, line ends and Chinese text included. A file
// that cannot be opened reads as an empty string, so a lost report shows up later as a value not
// found.
std::string PlacesFileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Every report file written under the folder, by name.
std::map<std::string, std::string> PlacesWritten(const fs::path& folder) {
  // Keys are bare file names: of two reports with the same name in different subfolders, the one
  // visited last is kept.
  std::map<std::string, std::string> out;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty map instead of an
  // exception.
  for (const auto& e : fs::recursive_directory_iterator(folder, ec))
    if (e.path().extension() == ".out") out[e.path().filename().string()] = PlacesFileText(e.path());
  return out;
}

// What `write` puts into a fresh folder made the project folder for the time it writes.
std::map<std::string, std::string> WrittenBy(const fs::path& folder, RunContext run,
                                             const std::function<void(const RunContext&)>& write) {
  fs::create_directories(folder);
  const CString project(ToWindowsPath(folder.string()).c_str());
  // The project folder is global state, so the old path is copied before the switch and put back
  // after the write. `run` comes by value: its path changes here together with the global one, and
  // the caller's context keeps its own.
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
  // The map runs in file-name order, so the joined text has the same order on each call.
  for (const auto& [name, text] : english ? summaryEn : summaryZh) all += text;
  return all;
}

Places WritePlaces(const RunContext& run, const std::string& name,
                   const std::function<void(const RunContext&, bool english)>& book) {
  // The counter gives each call a folder of its own, even for a repeated name: "cap" gives
  // manual-places-cap-1, then manual-places-cap-2. A reused folder would mix earlier .out files
  // into the new texts, since whatever lies under it is collected.
  static int serial = 0;
  const fs::path at = veza_test::PrivateTemp() / ("manual-places-" + name + "-" + std::to_string(++serial));
  Places p;
  for (const bool en : {false, true}) {
    std::string& text = en ? p.bookEn : p.bookZh;
    // A book may come as several files; they are joined in name order into one text to search.
    for (const auto& [file, body] : WrittenBy(at / (en ? "book-en" : "book-zh"), run, [&](const RunContext& r) { book(r, en); }))
      text += body;
    (en ? p.summaryEn : p.summaryZh) = WrittenBy(at / (en ? "summary-en" : "summary-zh"), run, [en](const RunContext& r) {
      ShowReinforceReport(r, en, 0);
      ShowInnerForceReport(r, en, 0);
      ShowBearingReport(r, en, 0);
      ShowPileBearingReport(r, en, 0);
    });
  }
  // Only the switch of folder is wanted here, and the returned reports are dropped. The database
  // is then searched for by name at any depth; if it is not there, `db` stays an empty path.
  WrittenBy(at / "database", run, [](const RunContext& r) { SaveJcSQLiteDB(r); });
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(at / "database", ec))
    if (e.path().filename() == "dravo_1.vdb") p.db = e.path();
  return p;
}

// These forwarders let a check pass a book writer to WritePlaces with the member classes only
// declared, without the report headers.
void CapBook(const RunContext& run, CDais& cap, bool english) { WriteCapBook(run, cap, english); }

void StripBook(const RunContext& run, const CTiaoji& strip, bool english) { WriteStripBook(run, strip, english); }

void TieBeamBook(const RunContext& run, const CLaliang& beam, bool english) { WriteTieBeamBook(run, beam, english); }

void FoundationBeamBook(const RunContext& run, CDiliang& beam, bool english) { ShowDiliangReport(run, beam, english); }

void FootingBook(const RunContext& run, const CDuji& footing, bool english) { WriteFootingBook(run, footing, english); }

void BeamFootingBook(const RunContext& run, const CDuji& footing, bool english) {
  WriteBeamFootingBook(run, footing, english);
}

void AddProjectMaterials(CBaseModel& m, int grade) {
  // Starts at the present size, so ids continue the indices: a list of three gains 3 to 7, and one
  // of eight or more is left alone.
  for (int id = static_cast<int>(m.m_aMaterial.GetSize()); id < 8; ++id) {
    auto* mat = new CMaterial();
    mat->m_nID = id;
    mat->SetE_Miu(grade);
    mat->Weight = 25.0;
    m.m_aMaterial.Add(mat);
  }
}

// `spots` must not be empty, as its first entry supplies the value. If a place strays, the row
// returns early with its own tolerance and that place's value, or -1 when nothing was found there.
Row Placed(Row r, const std::vector<PrintPlace>& spots) {
  const auto astray = FirstAstray(r, spots);
  if (astray != spots.end()) {
    const bool found = astray->at.Found();
    r.program = found ? astray->at.value : -1.0;
    r.from = astray->where + (found ? " (leaves the hand)" : " (not found)");
    return r;
  }
  std::string where;
  for (const PrintPlace& s : spots) where += (where.empty() ? "" : ", ") + s.where;
  r.program = spots.front().at.value;
  // The tolerance is replaced only once each place has held, and follows the place whose value the
  // row now shows.
  r.tol = PlaceTol(r, spots.front().at);
  r.from = where;
  return r;
}

Row SeismicBearingPlaced(const Row& r, const Places& p, const std::string& column, const std::string& table,
                         const std::string& dbColumn) {
  // The incoming `r.program` is the result record's value; it goes in as the last place, before
  // Placed overwrites its own copy of the row with the Chinese book's value. The database is read
  // at ID 0 only, so the row must belong to that member.
  return Placed(r, {{"book zh", Cell(p.bookZh, "", "Pk,avg Pk,max", "E(1)", column)},
                    {"book en", Cell(p.bookEn, "", "Pk,avg Pk,max", "E(1)", column)},
                    {"summary zh", Cell(p.Summary(false), "", "Pk,avg Pk,max", "E(1)", column)},
                    {"summary en", Cell(p.Summary(true), "", "Pk,avg Pk,max", "E(1)", column)},
                    {"database " + table, DatabaseCell(p.db, "SELECT " + dbColumn + " FROM " + table + " WHERE ID = 0")},
                    {"result record", {r.program, -1}}});
}

}  // namespace manual
