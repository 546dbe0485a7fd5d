// Section-definition exchange file: tables, reader, writer and merge.
#include "data/SectionExchange.h"

#include "data/MemberGroups.h"
#include "winapi/PathMap.h"
#include "w3n/w3nDbBlock.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

// These names drive both the creation of a new file and the test that an existing one is an
// exchange file. A name added here needs its own branch in CreateSql, and files written before
// then would no longer pass IsExchangeFile.
constexpr const char* kTables[] = {"ver",      "DEF_DJ",  "DEF_dais",  "dais_stepH", "app_Pile", "dais_Cir",
                                   "dais_pt",  "DEF_PILE", "DEF_FBEAM", "DEF_TJ",     "DEF_LL",   "DEF_ZD"};

std::string Int(const char* name) { return std::string(",") + name + " integer"; }

// Each branch appends its columns with a leading comma, because the ID column is always put in
// front. For dais_Cir the result is "Create table dais_Cir (ID integer primary key,DaisFlag
// integer,D real)". ID is SQLite's row number, so rows inserted without one are numbered in the
// order of insertion, which the readers rely on when they sort by ID.
std::string CreateSql(const char* table) {
  const std::string t = table;
  std::string cols;
  auto ints = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) cols += Int(n);
  };
  auto reals = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) cols += std::string(",") + n + " real";
  };
  if (t == "ver") {
    cols = ",update_ver text(40) /*升级后的版本*/,original_ver text(40) /*原始版本*/";
  } else if (t == "DEF_DJ") {
    ints({"kind", "n", "ak", "asx", "asy", "ecx", "ecy", "s0", "s1", "s2", "s3", "s4", "b0", "b1", "b2", "b3", "b4",
          "h0", "h1", "h2", "h3", "h4", "lID", "lNewFlag", "lIsUsed", "lBeamB1", "lBeamB2", "lBeamH1", "lBeamH2",
          "lBeamNums", "lDis1", "lDis2", "lBeamBearing"});
  } else if (t == "DEF_dais") {
    ints({"ns", "means", "nstep", "npile", "DaisFlag", "ecx", "ecy", "lID", "lNewFlag", "lIsUsed"});
  } else if (t == "dais_stepH") {
    ints({"DaisFlag", "nstep", "H"});
  } else if (t == "app_Pile") {
    reals({"x", "y", "z"});
    ints({"kind"});
    reals({"ang"});
    ints({"NIK"});
    reals({"fKn", "fKm", "fALFQ"});
    ints({"DaisFlag"});
    reals({"idaispilelen"});
    ints({"lNewFlag"});
  } else if (t == "dais_Cir") {
    ints({"DaisFlag"});
    reals({"D"});
  } else if (t == "dais_pt") {
    ints({"DaisFlag", "nstep"});
    reals({"x", "y", "z"});
  } else if (t == "DEF_PILE") {
    ints({"B", "H"});
    reals({"F1"});
    ints({"means", "topd", "w", "r2", "toph_u", "toph_m", "toph_b"});
    cols += ",name text(50)";
    ints({"lID"});
    reals({"F0", "F2", "weight"});
  } else if (t == "DEF_FBEAM") {
    ints({"b", "h", "bb", "h1", "h2", "ec", "lID"});
  } else if (t == "DEF_TJ") {
    ints({"kind", "b", "h", "area", "length", "b1", "h1", "WLb", "WLh", "ec", "zj", "BTop4", "tana01", "gj", "zj_l",
          "gj_l", "HAll", "BTop6", "HEndL", "HEndR", "bw1", "bw2", "wSpace", "lID", "lNewFlag", "lIsUsed", "lArea_b"});
  } else if (t == "DEF_LL") {
    ints({"B", "H", "zj", "gj", "lID"});
  } else if (t == "DEF_ZD") {
    ints({"x", "y", "h", "h1", "lID", "kind"});
  }
  return "Create table " + t + " (ID integer primary key" + cols + ")";
}

// Runs statements that return nothing of interest. The error text is allocated by SQLite, so it
// has to be released here even though it is not passed on.
void Exec(sqlite3* db, const std::string& sql) {
  char* err = nullptr;
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  if (err) sqlite3_free(err);
}

// A prepared statement: columns by name for reading, parameters by name for writing.
class Statement {
 public:
  // After a failed prepare the object stays usable as an empty shell: m_stmt is null and Ok() is
  // false. Callers test Ok() before they step or bind.
  Statement(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK) {
      sqlite3_errmsg(db);
      sqlite3_finalize(m_stmt);
      m_stmt = nullptr;
      return;
    }
    // The column positions are looked up once by name, so the readers can use "select *" and do
    // not depend on the column order of the file. An insert statement has no result columns and
    // leaves the map empty.
    for (int i = 0; i < sqlite3_column_count(m_stmt); ++i) m_columns[sqlite3_column_name(m_stmt, i)] = i;
  }
  // The object owns its statement handle; a copy would finalize it twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(m_stmt); }
  bool Ok() const { return m_stmt != nullptr; }
  bool Row() { return sqlite3_step(m_stmt) == SQLITE_ROW; }
  // A column the file lacks reads 0.
  int GetInt(const char* name) const {
    // This lookup is case-sensitive, unlike column names in SQL itself, so the name must be
    // spelled as the table declares it: "lID" is found, "lid" would read 0.
    const auto it = m_columns.find(name);
    return it == m_columns.end() ? 0 : sqlite3_column_int(m_stmt, it->second);
  }
  double GetDouble(const char* name) const {
    const auto it = m_columns.find(name);
    return it == m_columns.end() ? 0.0 : sqlite3_column_double(m_stmt, it->second);
  }
  // Names include the leading colon, as in ":lID". A name the statement does not have gives index
  // 0 and is ignored. With one overload for int and one for double, an unsigned number such as lID
  // would be ambiguous, which is why callers cast it to int.
  void Bind(const char* name, int value) {
    const int i = sqlite3_bind_parameter_index(m_stmt, name);
    if (i > 0) sqlite3_bind_int(m_stmt, i, value);
  }
  void Bind(const char* name, double value) {
    const int i = sqlite3_bind_parameter_index(m_stmt, name);
    if (i > 0) sqlite3_bind_double(m_stmt, i, value);
  }
  // Steps the bound row and resets the statement (bindings stay until cleared).
  void Insert() {
    sqlite3_step(m_stmt);
    sqlite3_reset(m_stmt);
    // Clearing sets each parameter back to NULL. Without it, a footing of two steps written after
    // one of five would inherit s2 to s4 from the earlier row.
    sqlite3_clear_bindings(m_stmt);
  }

 private:
  sqlite3_stmt* m_stmt = nullptr;
  std::map<std::string, int> m_columns;
};

// A query whose cells arrive as text; rows() is empty when the query fails.
class Table {
 public:
  Table(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    // SQLite allocates the whole result as one array of strings, which the destructor gives back
    // with sqlite3_free_table. On failure the row count becomes 0, so loops over Rows() never
    // reach Cell().
    if (sqlite3_get_table(db, sql.c_str(), &m_cells, &m_rows, &m_cols, &err) != SQLITE_OK) {
      if (err) sqlite3_free(err);
      m_cells = nullptr;
      m_rows = m_cols = 0;
    }
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  ~Table() {
    if (m_cells) sqlite3_free_table(m_cells);
  }
  int Rows() const { return m_rows; }
  const char* Cell(int row, int col) const {
    // The array starts with one row of column names, hence row + 1. With 3 columns, row 0, column
    // 2 is element 5. The caller keeps row and col in range; nothing is checked here.
    const char* c = m_cells[(row + 1) * m_cols + col];
    // A NULL cell arrives as a null pointer, which atoi and atof must not be given; "0" makes it
    // read as zero.
    return c ? c : "0";
  }
  // Conversion stops at the first character that is not part of an integer, so a real column loses
  // its fraction: "812.5" reads 812.
  int Int(int row, int col) const { return std::atoi(Cell(row, col)); }
  double Double(int row, int col) const { return std::atof(Cell(row, col)); }

 private:
  char** m_cells = nullptr;
  int m_rows = 0, m_cols = 0;
};

// The format takes the table name first and, where it has a %ld, the number second; formats
// without it ignore the value. The text is cut at 511 characters, so longer queries need a larger
// buffer.
std::string Fmt(const char* format, const char* table, long value = 0) {
  char buf[512];
  std::snprintf(buf, sizeof buf, format, table, value);
  return buf;
}

// Numbers the step columns from 0: prefix "s" and 2 give "s2".
std::string StepName(const char* prefix, int i) { return prefix + std::to_string(i); }

// Runs parallel to kStripFields: entry i names the column for field i. The reader and the writer
// both loop over the length of this array, so an addition or a change of order must be made in
// both arrays at the same place. A new name also has to go into the column lists of CreateSql and
// of the DEF_TJ insert. The columns kind, b, h and lID are handled apart from the arrays.
const char* const kStripNames[] = {"area", "length", "b1",   "h1",    "WLb",   "WLh",   "ec",
                                   "BTop4", "tana01", "zj",   "gj",    "zj_l",  "gj_l",  "HAll",
                                   "BTop6", "HEndL",  "HEndR", "bw1",  "bw2",   "wSpace", "lArea_b"};
std::int32_t V_ClsData_Def_TJ::* const kStripFields[] = {
    &V_ClsData_Def_TJ::area,  &V_ClsData_Def_TJ::length, &V_ClsData_Def_TJ::b1,    &V_ClsData_Def_TJ::h1,
    &V_ClsData_Def_TJ::WLb,   &V_ClsData_Def_TJ::WLh,    &V_ClsData_Def_TJ::ec,    &V_ClsData_Def_TJ::BTop4,
    &V_ClsData_Def_TJ::tana01, &V_ClsData_Def_TJ::zj,    &V_ClsData_Def_TJ::gj,    &V_ClsData_Def_TJ::zj_l,
    &V_ClsData_Def_TJ::gj_l,  &V_ClsData_Def_TJ::HAll,   &V_ClsData_Def_TJ::BTop6, &V_ClsData_Def_TJ::HEndL,
    &V_ClsData_Def_TJ::HEndR, &V_ClsData_Def_TJ::bw1,    &V_ClsData_Def_TJ::bw2,   &V_ClsData_Def_TJ::wSpace,
    &V_ClsData_Def_TJ::lArea_b};

// Footings are renumbered from 1 in ID order, and the lID stored in the file is not read. Only the
// first n step columns are taken over, so what the row holds beyond them has no effect.
void ReadFootings(sqlite3* db, ExchangeLists& out) {
  Statement s(db, Fmt("select * from '%s' order by ID", "DEF_DJ"));
  if (!s.Ok()) return;
  while (s.Row()) {
    auto d = std::make_unique<V_ClsData_Def_DJ>();
    d->kind = s.GetInt("kind");
    // A definition holds at most five steps.
    d->nSteps = std::clamp(s.GetInt("n"), 0, 5);
    d->ak = s.GetInt("ak");
    d->asx = s.GetInt("asx");
    d->asy = s.GetInt("asy");
    d->ecx = s.GetInt("ecx");
    d->ecy = s.GetInt("ecy");
    for (int i = 0; i < d->nSteps; ++i) {
      d->s[i] = s.GetInt(StepName("s", i).c_str());
      d->b[i] = s.GetInt(StepName("b", i).c_str());
      d->h[i] = s.GetInt(StepName("h", i).c_str());
    }
    d->beamB[0] = s.GetInt("lBeamB1");
    d->beamB[1] = s.GetInt("lBeamB2");
    d->beamH[0] = s.GetInt("lBeamH1");
    d->beamH[1] = s.GetInt("lBeamH2");
    d->beamDist[0] = s.GetInt("lDis1");
    d->beamDist[1] = s.GetInt("lDis2");
    d->beamDir = s.GetInt("lBeamBearing");
    d->lID = static_cast<std::uint32_t>(out.footings.size() + 1);
    out.footings.push_back(std::move(d));
  }
}

// The cap's step heights, piles and outline by its DaisFlag; false when its steps cannot be
// shared out (none, more than three, or more than its outline points).
bool ReadCapParts(sqlite3* db, int flag, V_ClsData_Def_Dais& d) {
  // This test comes first because nstep is the divisor for the outline points below, and the later
  // arrays hold three steps.
  if (d.nstep < 1 || d.nstep > 3) return false;
  std::vector<zorZiv::zorPoint3D> points;
  std::vector<int> diameters;
  // A nonzero ns means an outline given by points, zero a round cap given by one diameter per
  // step. Only the matching table is queried.
  if (d.ns != 0) {
    Table t(db, Fmt("select x,y,z from %s where DaisFlag = %ld order by ID", "dais_pt", flag));
    for (int r = 0; r < t.Rows(); ++r) points.push_back({t.Double(r, 0), t.Double(r, 1), t.Double(r, 2)});
    // Fewer points than steps would make the share per step 0 and the division by it below
    // invalid.
    if (static_cast<int>(points.size()) < d.nstep) return false;
  } else {
    Table t(db, Fmt("select D from %s where DaisFlag = %ld order by ID", "dais_Cir", flag));
    for (int r = 0; r < t.Rows(); ++r) diameters.push_back(t.Int(r, 0));
  }
  {
    Table t(db, Fmt("select H from %s where DaisFlag = %ld order by ID", "dais_stepH", flag));
    // Heights below 100 are raised to 100, so a stored 0 also becomes 100. Rows after the third
    // are ignored, since H has room for three.
    for (int r = 0; r < t.Rows() && r < 3; ++r) d.H[static_cast<std::size_t>(r)] = std::max(t.Int(r, 0), 100);
  }
  {
    Table t(db, Fmt("select x,y,z,ang,kind,NIK,fKn,fKm,fALFQ,idaispilelen from %s where DaisFlag = %ld order by ID",
                    "app_Pile", flag));
    for (int r = 0; r < t.Rows(); ++r) {
      V_ClsData_App_Pile p;
      p.x = t.Double(r, 0);
      p.y = t.Double(r, 1);
      p.z = t.Double(r, 2);
      p.ang = t.Double(r, 3);
      // This is still the pile number used in the file; RemapCapPiles turns it into the position
      // in the list once all pile definitions are read.
      p.nDefNo = t.Int(r, 4);
      p.NIK = t.Int(r, 5);
      p.fKn = t.Double(r, 6);
      p.fKm = t.Double(r, 7);
      p.fALFQ = t.Double(r, 8);
      p.dLength = t.Double(r, 9);
      d.AddPile(p);
    }
  }
  if (d.ns != 0) {
    // The points of all steps come as one run in ID order and are cut into equal shares; the nstep
    // column of the table is not consulted. With 8 points and 2 steps the share is 4: points 0 to
    // 3 go to step 0 and points 4 to 7 to step 1. It follows that the steps of a cap are expected
    // to have the same number of points.
    const std::size_t share = points.size() / static_cast<std::size_t>(d.nstep);
    for (auto& o : d.outline) o.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::size_t step = i / share;
      if (step < 3) d.outline[step].push_back(points[i]);
    }
  } else {
    for (std::size_t i = 0; i < diameters.size() && i < 3; ++i) d.D[i] = diameters[i];
  }
  return true;
}

// DaisFlag is the key that joins a cap to its rows in the four part tables. It is used only while
// reading and is not kept; WriteCap makes a new one from lID.
void ReadCaps(sqlite3* db, ExchangeLists& out) {
  Statement s(db, Fmt("select * from %s order by ID", "DEF_dais"));
  if (!s.Ok()) return;
  while (s.Row()) {
    auto d = std::make_unique<V_ClsData_Def_Dais>();
    d->ns = s.GetInt("ns");
    d->means = s.GetInt("means");
    d->nstep = s.GetInt("nstep");
    d->ecx = s.GetInt("ecx");
    d->ecy = s.GetInt("ecy");
    d->npile = s.GetInt("npile");
    d->ClearPiles();
    // A cap that cannot be read is counted and dropped, and the loop goes on with the next row.
    if (!ReadCapParts(db, s.GetInt("DaisFlag"), *d)) {
      ++out.refusedCaps;
      continue;
    }
    // The number is the position among the caps kept, so a dropped one leaves no gap: if the
    // second of three is refused, the others get 0 and 1.
    d->lID = static_cast<std::uint32_t>(out.caps.size());
    out.caps.push_back(std::move(d));
  }
}

void ReadPiles(sqlite3* db, ExchangeLists& out) {
  Statement s(db, Fmt("select * from %s order by ID", "DEF_PILE"));
  if (!s.Ok()) return;
  while (s.Row()) {
    // The file's own pile number is kept beside the definition, because the cap piles still refer
    // to it, while def->lID gets the new position from 0.
    ExchangePile p{std::make_unique<V_ClsData_Def_Pile>(), s.GetInt("lID")};
    V_ClsData_Def_Pile& d = *p.def;
    d.B = s.GetInt("B");
    d.H = s.GetInt("H");
    d.F0 = s.GetDouble("F0");
    d.F1 = s.GetDouble("F1");
    d.F2 = s.GetDouble("F2");
    d.kind = s.GetInt("means");
    d.topd = s.GetInt("topd");
    d.w = s.GetInt("w");
    d.r2 = s.GetInt("r2");
    d.toph_u = s.GetInt("toph_u");
    d.toph_m = s.GetInt("toph_m");
    d.toph_b = s.GetInt("toph_b");
    d.weight = s.GetDouble("weight");
    d.lID = static_cast<std::uint32_t>(out.piles.size());
    out.piles.push_back(std::move(p));
  }
}

// Unlike footings, caps and piles, strips keep the lID stored in the file.
void ReadStrips(sqlite3* db, ExchangeLists& out) {
  Statement s(db, Fmt("select * from %s order by ID", "DEF_TJ"));
  if (!s.Ok()) return;
  while (s.Row()) {
    auto d = std::make_unique<V_ClsData_Def_TJ>();
    d->lID = static_cast<std::uint32_t>(s.GetInt("lID"));
    d->kind = s.GetInt("kind");
    d->b = s.GetInt("b");
    d->h = s.GetInt("h");
    // Each field is reached through its member pointer, so all strip columns in the two arrays
    // share this one line.
    for (std::size_t i = 0; i < std::size(kStripNames); ++i) (*d).*kStripFields[i] = s.GetInt(kStripNames[i]);
    out.strips.push_back(std::move(d));
  }
}

// Pile numbers of every cap pile through the map; a number the map lacks becomes 0.
void RemapCapPiles(std::vector<std::unique_ptr<V_ClsData_Def_Dais>>::iterator first,
                   std::vector<std::unique_ptr<V_ClsData_Def_Dais>>::iterator last, const std::map<int, int>& map) {
  for (auto it = first; it != last; ++it)
    for (V_ClsData_App_Pile& p : (*it)->piles) {
      // Example: the map {5→0, 9→1} turns pile number 9 into 1. A range is taken instead of the
      // whole list so that a merge can leave caps alone whose numbers are already right.
      const auto found = map.find(p.nDefNo);
      p.nDefNo = found == map.end() ? 0 : found->second;
    }
}

// Every column gets a parameter of the same name with a colon, so D and DaisFlag give
// values(:D,:DaisFlag). Columns that are listed but never bound, such as lNewFlag, are stored as
// NULL and read back as 0.
std::string InsertSql(const char* table, std::initializer_list<const char*> columns) {
  std::string names, values;
  for (const char* c : columns) {
    names += (names.empty() ? "" : ",") + std::string(c);
    values += (values.empty() ? ":" : ",:") + std::string(c);
  }
  return std::string("insert into ") + table + "(" + names + ") \t\t\t\t\t values(" + values + ")";
}

// The cap's number serves as both lID and DaisFlag, and each row of steps, piles, points or
// circles carries it too. Numbers must therefore be unique within the list, or the parts of two
// caps would be mixed on reading. Within one cap the order of insertion matters: heights,
// diameters and outline points have no other order than their ID when they are read back.
void WriteCap(sqlite3* db, Statement& cap, Statement& steps, Statement& piles, Statement& points, Statement& circles,
              const V_ClsData_Def_Dais& d) {
  const int number = static_cast<int>(d.lID);
  // Bounds the loops below, which index arrays of three steps.
  const int nstep = std::clamp(d.nstep, 0, 3);
  cap.Bind(":lID", number);
  cap.Bind(":ns", d.ns);
  cap.Bind(":means", d.means);
  cap.Bind(":nstep", d.nstep);
  // Counted from the piles actually held, not copied from the npile field.
  cap.Bind(":npile", d.GetPileCount());
  cap.Bind(":DaisFlag", number);
  cap.Bind(":ecx", d.ecx);
  cap.Bind(":ecy", d.ecy);
  for (int i = 0; i < nstep; ++i) {
    steps.Bind(":H", d.H[static_cast<std::size_t>(i)]);
    steps.Bind(":DaisFlag", number);
    steps.Bind(":nstep", i);
    steps.Insert();
  }
  for (const V_ClsData_App_Pile& p : d.piles) {
    piles.Bind(":x", p.x);
    piles.Bind(":y", p.y);
    piles.Bind(":z", p.z);
    piles.Bind(":ang", p.ang);
    piles.Bind(":kind", p.nDefNo);
    piles.Bind(":NIK", p.NIK);
    piles.Bind(":fKn", p.fKn);
    piles.Bind(":fKm", p.fKm);
    piles.Bind(":fALFQ", p.fALFQ);
    piles.Bind(":idaispilelen", p.dLength);
    piles.Bind(":DaisFlag", number);
    piles.Insert();
  }
  for (int i = 0; i < nstep; ++i) {
    if (d.ns != 0) {
      // Points are written step after step, the run that ReadCapParts later divides into shares.
      for (const zorZiv::zorPoint3D& pt : d.outline[static_cast<std::size_t>(i)]) {
        points.Bind(":DaisFlag", number);
        points.Bind(":nstep", i);
        points.Bind(":x", pt.x);
        points.Bind(":y", pt.y);
        points.Bind(":z", pt.z);
        points.Insert();
      }
    } else {
      circles.Bind(":D", d.D[static_cast<std::size_t>(i)]);
      circles.Bind(":DaisFlag", number);
      circles.Insert();
    }
  }
  cap.Insert();
  (void)db;
}

// Moves into file those chosen definitions that have no equal there. Existing entries stay in
// place and keep their numbers. As each one is appended before the next is compared, two equal
// chosen definitions are added only once. Afterwards chosen is empty, its entries either moved or
// destroyed.
template <class T, class Same>
void MergeKind(std::vector<std::unique_ptr<T>>& file, std::vector<std::unique_ptr<T>>& chosen, int firstNumber,
               Same same) {
  for (auto& c : chosen) {
    if (std::any_of(file.begin(), file.end(), [&](const auto& f) { return same(*f, *c); })) continue;
    // The new number continues the list: with two entries in the file, the next gets 3 when
    // counting starts at 1 and 2 when it starts at 0. firstNumber has to match the way the reader
    // of that kind counts.
    c->lID = static_cast<std::uint32_t>(file.size() + firstNumber);
    file.push_back(std::move(c));
  }
  chosen.clear();
}

// The unique_ptr takes over the object that Clone returns. The cast is unchecked and relies on
// Clone giving back the same type.
template <class T>
std::unique_ptr<T> CloneAs(const T& d) {
  return std::unique_ptr<T>(static_cast<T*>(d.Clone()));
}

// Copies the definitions, so renumbering and merging never touch the blocks of the drawing. A
// missing group adds nothing.
template <class T>
void CollectGroup(int kind, std::vector<std::unique_ptr<T>>& out, int firstNumber) {
  const w3nDbGroup* g = GetDefinitionGroup(kind);
  if (g == nullptr) return;
  for (int i = 0; i < g->GetCount(); ++i)
    if (const T* d = BlockAs<T>((*g)[i])) {
      auto copy = CloneAs(*d);
      // The number is the position in the group, not in out. An entry that is skipped leaves a
      // gap, and the numbers still agree with what IndexOf returns for the group.
      copy->lID = static_cast<std::uint32_t>(i + firstNumber);
      out.push_back(std::move(copy));
    }
}

}  // namespace

// On success the caller owns the handle and must give it to CloseExchangeDb. On failure db is
// null.
bool OpenExchangeDb(sqlite3*& db, const CString& path, int flags) {
  db = nullptr;
  const std::string file = ToNativePath(path.GetString());
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    // SQLite can hand out a handle even when opening fails, and that one must be closed as well.
    if (db) {
      sqlite3_errmsg(db);
      sqlite3_close(db);
    }
    db = nullptr;
    return false;
  }
  return true;
}

// Does nothing for a null handle and sets the caller's pointer to null, so a second call does no
// harm.
void CloseExchangeDb(sqlite3*& db) {
  if (db) sqlite3_close(db);
  db = nullptr;
}

void BeginExchangeTransaction(sqlite3* db) { Exec(db, "begin transaction"); }
void CommitExchangeTransaction(sqlite3* db) { Exec(db, "commit transaction"); }

// Meant for a new file. The version row can be written only after its table exists, so it comes
// last.
void CreateExchangeTables(sqlite3* db) {
  for (const char* t : kTables) Exec(db, CreateSql(t));
  WriteExchangeVersion(db, "10000", "10000");
}

// The fixed ID 1 together with "replace" keeps this a single row: a second call overwrites the
// first instead of adding another.
void WriteExchangeVersion(sqlite3* db, const char* updateVer, const char* originalVer) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "replace into ver (ID ,update_ver,original_ver) values(1,:update_ver,:original_ver)", -1,
                         &stmt, nullptr) != SQLITE_OK) {
    sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return;
  }
  // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the caller's strings need not
  // outlive the call.
  sqlite3_bind_text(stmt, sqlite3_bind_parameter_index(stmt, ":update_ver"), updateVer, -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, sqlite3_bind_parameter_index(stmt, ":original_ver"), originalVer, -1, SQLITE_TRANSIENT);
  sqlite3_step(stmt);
  sqlite3_finalize(stmt);
}

// Pass an empty out: footings, caps and piles are numbered from the current list sizes, and the
// remap at the end runs over every cap in the list. Foundation beams, tie beams and piers are read
// through Table and keep the lID of the file. Table names may differ in case from those created,
// as SQLite ignores it.
void ReadExchangeFile(sqlite3* db, ExchangeLists& out) {
  ReadFootings(db, out);
  ReadCaps(db, out);
  ReadPiles(db, out);
  {
    Table t(db, Fmt("select b,h,bb,h1,h2,ec,lID from %s order by ID", "DEF_fbeam"));
    for (int r = 0; r < t.Rows(); ++r) {
      auto d = std::make_unique<V_ClsData_Def_FBeam>();
      d->b = t.Int(r, 0);
      d->h = t.Int(r, 1);
      d->bb = t.Int(r, 2);
      d->h1 = t.Int(r, 3);
      d->h2 = t.Int(r, 4);
      d->ec = t.Int(r, 5);
      d->lID = static_cast<std::uint32_t>(t.Int(r, 6));
      out.fbeams.push_back(std::move(d));
    }
  }
  {
    Table t(db, Fmt("select B,H,zj,gj,lID  from %s order by ID", "DEF_LL"));
    for (int r = 0; r < t.Rows(); ++r) {
      auto d = std::make_unique<V_ClsData_Def_Beam>();
      d->B = t.Int(r, 0);
      d->H = t.Int(r, 1);
      d->zj = t.Int(r, 2);
      d->gj = t.Int(r, 3);
      d->lID = static_cast<std::uint32_t>(t.Int(r, 4));
      out.tieBeams.push_back(std::move(d));
    }
  }
  {
    Table t(db, Fmt("select x,y,h,h1,lID,kind  from %s order by ID", "DEF_ZD"));
    for (int r = 0; r < t.Rows(); ++r) {
      auto d = std::make_unique<V_ClsData_Def_ZD>();
      d->x = t.Int(r, 0);
      d->y = t.Int(r, 1);
      d->h = t.Int(r, 2);
      d->h1 = t.Int(r, 3);
      d->lID = static_cast<std::uint32_t>(t.Int(r, 4));
      d->kind = t.Int(r, 5);
      out.piers.push_back(std::move(d));
    }
  }
  ReadStrips(db, out);
  std::map<int, int> map;
  // Done after both lists are read, as caps come before piles. If the file numbers its piles 5 and
  // 9, they are now 0 and 1, and a cap pile with kind 9 becomes 1.
  for (const ExchangePile& p : out.piles) map[p.exchangeNo] = static_cast<int>(p.def->lID);
  RemapCapPiles(out.caps.begin(), out.caps.end(), map);
}

// Replaces the content of each definition table with the given lists. A table is emptied even when
// its list is empty, so the file ends up without definitions of that kind. The tables must already
// exist, and the version row is left as it is. Call it inside a transaction, so that the deletions
// and the new rows take effect together.
void WriteExchangeFile(sqlite3* db, const ExchangeLists& lists) {
  Exec(db, Fmt("delete  from %s ", "DEF_DJ"));
  if (!lists.footings.empty()) {
    Statement s(db, InsertSql("DEF_DJ", {"kind", "n", "ak", "asx", "asy", "ecx", "ecy", "s0", "s1", "s2", "s3", "s4",
                                         "b0", "b1", "b2", "b3", "b4", "h0", "h1", "h2", "h3", "h4", "lID", "lNewFlag",
                                         "lIsUsed", "lBeamB1", "lBeamB2", "lBeamH1", "lBeamH2", "lBeamNums", "lDis1",
                                         "lDis2", "lBeamBearing"}));
    if (s.Ok())
      for (const auto& d : lists.footings) {
        s.Bind(":lID", static_cast<int>(d->lID));
        s.Bind(":kind", d->kind);
        s.Bind(":n", d->nSteps);
        s.Bind(":ak", d->ak);
        s.Bind(":asx", d->asx);
        s.Bind(":asy", d->asy);
        s.Bind(":ecx", d->ecx);
        s.Bind(":ecy", d->ecy);
        // Steps that are not used stay unbound and are stored as NULL.
        for (int i = 0; i < std::clamp(d->nSteps, 0, 5); ++i) {
          s.Bind((":" + StepName("s", i)).c_str(), d->s[i]);
          s.Bind((":" + StepName("b", i)).c_str(), d->b[i]);
          s.Bind((":" + StepName("h", i)).c_str(), d->h[i]);
        }
        s.Bind(":lBeamB1", d->beamB[0]);
        s.Bind(":lBeamB2", d->beamB[1]);
        s.Bind(":lBeamH1", d->beamH[0]);
        s.Bind(":lBeamH2", d->beamH[1]);
        s.Bind(":lDis1", d->beamDist[0]);
        s.Bind(":lDis2", d->beamDist[1]);
        s.Bind(":lBeamBearing", d->beamDir);
        s.Insert();
      }
  }
  Exec(db, Fmt("delete  from %s ", "DEF_PILE"));
  if (!lists.piles.empty()) {
    Statement s(db, InsertSql("DEF_PILE", {"B", "H", "F1", "means", "topd", "w", "r2", "toph_u", "toph_m", "toph_b",
                                           "name", "lID", "F0", "F2", "weight"}));
    if (s.Ok())
      for (const ExchangePile& p : lists.piles) {
        const V_ClsData_Def_Pile& d = *p.def;
        s.Bind(":B", d.B);
        s.Bind(":H", d.H);
        s.Bind(":F1", d.F1);
        s.Bind(":means", d.kind);
        s.Bind(":topd", d.topd);
        s.Bind(":w", d.w);
        s.Bind(":r2", d.r2);
        s.Bind(":toph_u", d.toph_u);
        s.Bind(":toph_m", d.toph_m);
        s.Bind(":toph_b", d.toph_b);
        s.Bind(":lID", static_cast<int>(d.lID));
        s.Bind(":F0", d.F0);
        s.Bind(":F2", d.F2);
        s.Bind(":weight", d.weight);
        s.Insert();
      }
  }
  // The four part tables are cleared along with the caps. Caps get new DaisFlag numbers on
  // writing, so old rows left behind could attach themselves to a different cap.
  Exec(db, Fmt("delete from %s ", "app_Pile"));
  for (const char* t : {"dais_stepH", "dais_Cir", "dais_pt"}) Exec(db, Fmt("delete from %s", t));
  Exec(db, Fmt("delete  from %s ", "DEF_dais"));
  if (!lists.caps.empty()) {
    Statement cap(db, InsertSql("DEF_dais", {"ns", "means", "nstep", "npile", "DaisFlag", "ecx", "ecy", "lID",
                                             "lNewFlag", "lIsUsed"}));
    Statement steps(db, InsertSql("dais_stepH", {"H", "DaisFlag", "nstep"}));
    Statement piles(db, InsertSql("app_Pile", {"x", "y", "z", "ang", "kind", "NIK", "fKn", "fKm", "fALFQ",
                                               "idaispilelen", "DaisFlag"}));
    Statement points(db, InsertSql("dais_pt", {"DaisFlag", "nstep", "x", "y", "z"}));
    Statement circles(db, InsertSql("dais_Cir", {"D", "DaisFlag"}));
    // Caps are written only if all five statements could be prepared, because each cap spreads
    // over several tables.
    if (cap.Ok() && steps.Ok() && piles.Ok() && points.Ok() && circles.Ok())
      for (const auto& d : lists.caps) WriteCap(db, cap, steps, piles, points, circles, *d);
  }
  Exec(db, Fmt("delete  from %s ", "DEF_FBEAM"));
  if (!lists.fbeams.empty()) {
    Statement s(db, InsertSql("DEF_FBEAM", {"b", "h", "bb", "h1", "h2", "ec", "lID"}));
    if (s.Ok())
      for (const auto& d : lists.fbeams) {
        s.Bind(":b", d->b);
        s.Bind(":h", d->h);
        s.Bind(":bb", d->bb);
        s.Bind(":h1", d->h1);
        s.Bind(":h2", d->h2);
        s.Bind(":ec", d->ec);
        s.Bind(":lID", static_cast<int>(d->lID));
        s.Insert();
      }
  }
  Exec(db, Fmt("delete  from %s ", "DEF_LL"));
  if (!lists.tieBeams.empty()) {
    Statement s(db, InsertSql("DEF_LL", {"B", "H", "zj", "gj", "lID"}));
    if (s.Ok())
      for (const auto& d : lists.tieBeams) {
        s.Bind(":B", d->B);
        s.Bind(":H", d->H);
        s.Bind(":zj", d->zj);
        s.Bind(":gj", d->gj);
        s.Bind(":lID", static_cast<int>(d->lID));
        s.Insert();
      }
  }
  Exec(db, Fmt("delete  from %s ", "DEF_ZD"));
  if (!lists.piers.empty()) {
    Statement s(db, InsertSql("DEF_ZD", {"x", "y", "h", "h1", "lID", "kind"}));
    if (s.Ok())
      for (const auto& d : lists.piers) {
        s.Bind(":x", d->x);
        s.Bind(":y", d->y);
        s.Bind(":h", d->h);
        s.Bind(":h1", d->h1);
        s.Bind(":lID", static_cast<int>(d->lID));
        s.Bind(":kind", d->kind);
        s.Insert();
      }
  }
  Exec(db, Fmt("delete  from %s ", "DEF_TJ"));
  if (!lists.strips.empty()) {
    Statement s(db, InsertSql("DEF_TJ", {"kind", "b", "h", "area", "length", "b1", "h1", "WLb", "WLh", "ec", "zj",
                                         "BTop4", "tana01", "gj", "zj_l", "gj_l", "HAll", "BTop6", "HEndL", "HEndR",
                                         "bw1", "bw2", "wSpace", "lID", "lNewFlag", "lIsUsed", "lArea_b"}));
    if (s.Ok())
      for (const auto& d : lists.strips) {
        s.Bind(":lID", static_cast<int>(d->lID));
        s.Bind(":kind", d->kind);
        s.Bind(":b", d->b);
        s.Bind(":h", d->h);
        for (std::size_t i = 0; i < std::size(kStripNames); ++i)
          s.Bind((std::string(":") + kStripNames[i]).c_str(), (*d).*kStripFields[i]);
        s.Insert();
      }
  }
}

// Whole numbers must match exactly, while the real values may differ by less than 0.001: 100.0 and
// 100.0004 count as equal. The number lID is not compared, so equal piles are recognised whatever
// their position.
bool IsSamePileDef(const V_ClsData_Def_Pile& a, const V_ClsData_Def_Pile& b) {
  auto near = [](double x, double y) { return std::fabs(x - y) < 0.001; };
  return a.B == b.B && a.H == b.H && a.kind == b.kind && a.topd == b.topd && a.w == b.w && a.r2 == b.r2 &&
         a.toph_u == b.toph_u && a.toph_m == b.toph_m && a.toph_b == b.toph_b && near(a.F0, b.F0) &&
         near(a.F1, b.F1) && near(a.F2, b.F2) && near(a.weight, b.weight);
}

// Adds the chosen definitions to those of the file and leaves all lists of chosen empty. The
// entries of file keep their order and come first. For piles, exchangeNo is reused: from here on
// it holds the number a pile had in chosen, with -1 for a pile that none of the chosen ones
// matched.
void MergeIntoExchangeLists(ExchangeLists& file, ExchangeLists& chosen) {
  MergeKind(file.footings, chosen.footings, 1,
            [](const V_ClsData_Def_DJ& a, const V_ClsData_Def_DJ& b) { return a.IsEqual(b); });
  // Piles before caps: the chosen caps' pile numbers go through the map of the merged piles.
  for (ExchangePile& p : file.piles) p.exchangeNo = -1;
  for (ExchangePile& c : chosen.piles) {
    const auto same = std::find_if(file.piles.begin(), file.piles.end(),
                                   [&](const ExchangePile& f) { return IsSamePileDef(*f.def, *c.def); });
    if (same != file.piles.end()) {
      // The file's pile stands in for the chosen one. If chosen pile 4 equals pile 1 of the file,
      // the map built below sends 4 to 1.
      same->exchangeNo = static_cast<int>(c.def->lID);
      continue;
    }
    // The old number must be saved before lID is overwritten. With three piles in the file, a new
    // chosen pile 6 becomes 3, and the map sends 6 to 3.
    c.exchangeNo = static_cast<int>(c.def->lID);
    c.def->lID = static_cast<std::uint32_t>(file.piles.size());
    file.piles.push_back(std::move(c));
  }
  chosen.piles.clear();
  std::map<int, int> map;
  for (const ExchangePile& p : file.piles)
    if (p.exchangeNo != -1) map[p.exchangeNo] = static_cast<int>(p.def->lID);
  // Marks where the added caps begin. The caps before it already carry the file's pile numbers;
  // sending them through the map of chosen numbers would change them wrongly.
  const std::size_t before = file.caps.size();
  MergeKind(file.caps, chosen.caps, 0,
            [](const V_ClsData_Def_Dais& a, const V_ClsData_Def_Dais& b) { return a.IsEqual(b); });
  RemapCapPiles(file.caps.begin() + static_cast<std::ptrdiff_t>(before), file.caps.end(), map);
  MergeKind(file.fbeams, chosen.fbeams, 0,
            [](const V_ClsData_Def_FBeam& a, const V_ClsData_Def_FBeam& b) { return a.IsSame(b); });
  MergeKind(file.tieBeams, chosen.tieBeams, 0,
            [](const V_ClsData_Def_Beam& a, const V_ClsData_Def_Beam& b) { return a.IsSameSize(b); });
  MergeKind(file.piers, chosen.piers, 0,
            [](const V_ClsData_Def_ZD& a, const V_ClsData_Def_ZD& b) { return a.IsEqual(b); });
  MergeKind(file.strips, chosen.strips, 0,
            [](const V_ClsData_Def_TJ& a, const V_ClsData_Def_TJ& b) { return a.IsSame(b); });
}

// Gathers independent copies of all definitions in the drawing, ready to be exported or merged.
// Footings and strips are numbered from 1, the other kinds from 0.
ExchangeLists CollectDrawingDefinitions() {
  ExchangeLists out;
  CollectGroup(kKindDJ, out.footings, 1);
  CollectGroup(kKindDais, out.caps, 0);
  CollectGroup(kKindFBeam, out.fbeams, 0);
  CollectGroup(kKindLL, out.tieBeams, 0);
  CollectGroup(kKindPier, out.piers, 0);
  CollectGroup(kKindTJ, out.strips, 1);
  const w3nDbGroup* piles = GetDefinitionGroup(kKindPile);
  if (piles != nullptr)
    for (int i = 0; i < piles->GetCount(); ++i)
      if (const auto* d = BlockAs<V_ClsData_Def_Pile>((*piles)[i])) {
        // The -1 says that no exchange number is assigned yet; MergeIntoExchangeLists fills it in.
        ExchangePile p{CloneAs(*d), -1};
        p.def->lID = static_cast<std::uint32_t>(i);
        out.piles.push_back(std::move(p));
      }
  // Cap piles refer to their definition by block id, which has no meaning in a file. It is
  // replaced by the position in the pile group, the same number given to lID above. A pile whose
  // id is not in the group keeps the number it had.
  for (auto& cap : out.caps)
    for (V_ClsData_App_Pile& p : cap->piles)
      if (piles != nullptr && piles->IndexOf(p.idDef) >= 0) p.nDefNo = piles->IndexOf(p.idDef);
  return out;
}

// Checks only that all the tables are present, not their columns. A null handle gives false.
// SQLite reads a file only when it first needs it, so a file that is no database can be opened and
// is turned away here, when the query cannot be prepared.
bool IsExchangeFile(sqlite3* db) {
  if (db == nullptr) return false;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, "select count(*) from sqlite_master where type = 'table' and lower(name) = lower(?1)", -1,
                         &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    return false;
  }
  bool all = true;
  for (const char* t : kTables) {
    // A statement that has been stepped must be reset before it takes a new binding.
    sqlite3_reset(s);
    // No copy is needed, as the table names are literals that outlive the statement.
    sqlite3_bind_text(s, 1, t, -1, SQLITE_STATIC);
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_int(s, 0) < 1) {
      all = false;
      break;
    }
  }
  sqlite3_finalize(s);
  return all;
}

// Writes chosen into a new file or merges it into an existing one. In the second case the lists of
// chosen are empty afterwards. The flag foreign, which may be null, separates a file that is not
// an exchange file from one that could not be opened; both return false.
bool ExportDefinitions(const CString& path, ExchangeLists& chosen, bool* foreign) {
  if (foreign != nullptr) *foreign = false;
  std::error_code ec;
  // Must be asked before opening, since SQLITE_OPEN_CREATE lets SQLite make the file. The error
  // code keeps the call from throwing.
  const bool exists = std::filesystem::exists(ToNativePath(path.GetString()), ec);
  sqlite3* db = nullptr;
  if (!OpenExchangeDb(db, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return false;
  // Protects other databases from being written to. An existing file of zero length has no tables
  // and is refused too.
  if (exists && !IsExchangeFile(db)) {
    CloseExchangeDb(db);
    if (foreign != nullptr) *foreign = true;
    return false;
  }
  // One transaction covers reading, clearing and rewriting. If the program stops before the
  // commit, SQLite restores the former content when the file is next opened.
  BeginExchangeTransaction(db);
  if (exists) {
    ExchangeLists file;
    ReadExchangeFile(db, file);
    MergeIntoExchangeLists(file, chosen);
    WriteExchangeFile(db, file);
  } else {
    CreateExchangeTables(db);
    WriteExchangeFile(db, chosen);
  }
  CommitExchangeTransaction(db);
  CloseExchangeDb(db);
  return true;
}

// Returns true even if some caps were refused; out.refusedCaps tells how many. As in the export,
// foreign marks a file that opened but is not an exchange file.
bool ImportDefinitions(const CString& path, ExchangeLists& out, bool* foreign) {
  if (foreign != nullptr) *foreign = false;
  sqlite3* db = nullptr;
  // Without the create flag a missing file makes the opening fail instead of leaving a new empty
  // one behind.
  if (!OpenExchangeDb(db, path, SQLITE_OPEN_READWRITE)) return false;
  if (!IsExchangeFile(db)) {
    CloseExchangeDb(db);
    if (foreign != nullptr) *foreign = true;
    return false;
  }
  ReadExchangeFile(db, out);
  CloseExchangeDb(db);
  return true;
}
