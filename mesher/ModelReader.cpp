// Model-database access of the mesher and the readers of the plain model tables.
#include "ModelReader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <vector>

#include "MeshDriver.h"
#include "MeshJob.h"
#include "dao/DbRows.h"
#include "dao/RowReads.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "geometry/Ziv.h"
#include "winapi/PathMap.h"

namespace {

// The table a complete statement reads ("… from T …").
CString TableOfStatement(const CString& sql) {
  // Lowering the case keeps the length, so a position found in the lowered copy also fits the
  // original, from which the name is cut with its own spelling. For a join, only the first table
  // is given.
  CString lower = sql;
  lower.MakeLower();
  int at = lower.Find(L" from ");
  if (at < 0) return CString();
  at += 6;
  while (at < sql.GetLength() && sql[at] == L' ') ++at;
  int end = at;
  while (end < sql.GetLength() && sql[end] != L' ') ++end;
  return sql.Mid(at, end - at);
}

}  // namespace

// With a table name, sql is a format holding one %s; without one it is used word for word. A null
// or closed database leaves no recordset and sets no error: AtEnd is then true at once and the
// caller's loop reads nothing.
ModelTableQuery::ModelTableQuery(zorDAODatabase* db, const wchar_t* sql, const wchar_t* table) {
  if (db == nullptr || !db->IsOpen()) return;
  CString text = sql;
  if (table != nullptr) text.Format(sql, table);
  m_table = table != nullptr ? CString(table) : TableOfStatement(text);
  m_rs = new zorDAORecordset(db);
  m_rs->LeaveReportsToCaller();
  if (m_rs->Open(dbOpenDynaset, text)) return;
  // The table's rows (walls, beams) would be left out of the mesh without a word.
  m_refused = true;
  // The first error of a job is kept; later failures often only follow from it and must not
  // overwrite it.
  if (g_pMeshJob == nullptr || !g_pMeshJob->error.IsEmpty()) return;
  const CString error = db->GetLastErrorText();
  if (error.Find(L"no such table") >= 0)
    g_pMeshJob->error = dbrows::MissingTableText(m_table);
  else
    g_pMeshJob->error.Format(dbrows::InLanguage(L"模型数据库表\"%s\"读取失败: %s", L"model database table \"%s\" could not be read: %s"),
                             m_table.GetString(), error.GetString());
}

ModelTableQuery::~ModelTableQuery() {
  if (m_rs != nullptr) {
    if (m_rs->IsOpen()) m_rs->Close();
    delete m_rs;
  }
}

// A refused table counts as ended, which is how a bad cell stops a reader's loop. The row in hand
// is still finished by the reader, its remaining fields read as 0 or empty text.
bool ModelTableQuery::AtEnd() const { return m_refused || m_rs == nullptr || !m_rs->IsOpen() || m_rs->IsEOF(); }

void ModelTableQuery::Next() {
  if (!AtEnd()) m_rs->MoveNext();
}

// Uses the recordset unchecked, so callers test AtEnd first. A missing column refuses the whole
// table and gives -1, which callers must not use as an index.
int ModelTableQuery::Column(const wchar_t* column) const {
  const int index = m_rs->GetFieldIndex(column);
  if (index >= 0) return index;
  // Every row would read the column as 0 (a node at x = 0) without a word.
  m_refused = true;
  if (g_pMeshJob != nullptr && g_pMeshJob->error.IsEmpty())
    g_pMeshJob->error = dbrows::MissingColumnText(m_table, column);
  return -1;
}

// Ends the reading and, if the job has no error yet, reports the cell by table, row and column.
// The row is named by its "ID" cell, or by 0 when the table has no such column or the value does
// not fit 32 bits.
void ModelTableQuery::Refuse(const wchar_t* column, const CString& what) const {
  m_refused = true;
  if (g_pMeshJob == nullptr || !g_pMeshJob->error.IsEmpty()) return;
  double row = 0.0;
  const int idIndex = m_rs->GetFieldIndex(L"ID");
  if (idIndex >= 0) m_rs->GetCellContent(idIndex, row);
  g_pMeshJob->error =
      dbrows::CellText(m_table, std::fabs(row) < 2147483647.0 ? static_cast<long>(row) : 0L, column, what);
}

double ModelTableQuery::Double(const wchar_t* column) const {
  if (AtEnd()) return 0;
  const int index = Column(column);
  if (index < 0) return 0;
  // The stored number as it is: an integer cell beyond 32 bits or a real in an integer column is not
  // narrowed into another number (1e13 read as 1316134912, a node index).
  double d = 0;
  if (m_rs->GetCellContent(index, d) == zorDAORecordset::kNoNumber) {
    COleVariant v;
    m_rs->GetFieldValue(index, v);
    // A cell that gives no number directly gets a second chance as text, which is converted; a
    // value of another type refuses the table.
    if (v.vt != VT_BSTR) {
      Refuse(column, dbrows::reads::Fault(false, dbrows::reads::NotRead()));
      return 0;
    }
    d = v.ToDouble();
  }
  // No model holds an infinite number or one beyond 1e12 (mm, kN): taken as it is, it would reach the
  // mesh's geometry. The table is refused, as for a missing column.
  constexpr double kLargest = 1e12;
  // Written as "not above" so that a NaN, for which each comparison is false, falls through to the
  // refusal as well. Exactly 1e12 is still accepted.
  if (std::fabs(d) <= kLargest) return d;
  Refuse(column, dbrows::reads::Fault(false, dbrows::reads::NotRead()));
  return 0;
}

int ModelTableQuery::Int(const wchar_t* column) const {
  const double d = Double(column);
  // The range is tested before the cast because casting a double beyond the int range is
  // undefined. Fractions are cut toward zero: 2.9 gives 2.
  if (dbrows::reads::IntRange(d)) return static_cast<int>(d);
  Refuse(column, dbrows::reads::BeyondIntegers(dbrows::reads::NotRead()));
  return 0;
}

// Reads a 0-based position in a list of count entries; none also admits -1 for "no entry". With
// count 5, 0 to 4 pass, while 5 refuses the table.
int ModelTableQuery::Index(const wchar_t* column, int count, bool none) const {
  const int i = Int(column);
  // AtEnd is asked after the read: if Int has just refused the table, its 0 is passed on without a
  // second complaint about the range.
  if (AtEnd() || (i >= 0 && i < count) || (none && i == -1)) return i;
  CString what;
  what.Format(dbrows::InLanguage(L"为%d，不在0到%d之间，未读取", L"is %d, outside 0 to %d: not read"), i, count - 1);
  Refuse(column, what);
  return none ? -1 : 0;
}

CString ModelTableQuery::Text(const wchar_t* column) const {
  if (AtEnd()) return CString();
  const int index = Column(column);
  if (index < 0) return CString();
  COleVariant v;
  m_rs->GetFieldValue(index, v);
  return v.ToString();
}

// Allocates the database object, which then belongs to the caller; CloseMeshDatabase closes and
// deletes an open one and clears the pointer, so that closing again does nothing.
int OpenMeshDatabase(zorDAODatabase** db, const CString& path, bool syncByCaller) {
  *db = new zorDAODatabase();
  // The mesh database is a temporary put in place whole: no journal on the disk.
  if ((*db)->Open(path, L"", L"")) {
    (*db)->KeepJournalInMemory();
    if (syncByCaller) (*db)->LeaveSyncToWriter();
  }
  return 1;
}

void CloseMeshDatabase(zorDAODatabase** db) {
  if (*db == nullptr || !(*db)->IsOpen()) return;
  (*db)->Close();
  delete *db;
  *db = nullptr;
}

int CheckModelField(zorDAODatabase* db, const CString& table, const CString& column) {
  if (db == nullptr || !db->IsOpen()) return 1;
  CString t = table, c = column;
  return db->CheckField(t, c);
}

// Sets only the parameters whose key is found, so the caller must fill in defaults beforehand. If
// a key occurs twice, the later row counts.
void ReadMesherParameters(zorDAODatabase* db, double& soilUnitWeight, double& elevInRoom, double& pileFixedBearing,
                          int& grid3D, double& layerHeight3D, double& controlTolerance) {
  ModelTableQuery q(db, L"select * from %s WHERE strSecName='JcPara'or strSecName='RaftCalPara'", L"CalPara");
  for (; !q.AtEnd(); q.Next()) {
    CString section = q.Text(L"strSecName");
    CString key = q.Text(L"strName");
    CString value = q.Text(L"strValue");
    // Conversion stops at the first character that is not part of a number; text with no leading
    // number gives 0, and that 0 replaces the default.
    const double real = std::wcstod(value, nullptr);
    if (section.CompareNoCase(L"JcPara") == 0) {
      if (key.CompareNoCase(L"Elev_InRoom") == 0) elevInRoom = real;
      else if (key.CompareNoCase(L"fSoil_GG") == 0) soilUnitWeight = real;
      else if (key.CompareNoCase(L"nGrid3D") == 0) grid3D = static_cast<int>(std::wcstol(value, nullptr, 10));
      else if (key.CompareNoCase(L"dGridH3D") == 0) layerHeight3D = real * 1000.0;
      else if (key.CompareNoCase(L"dKongZhi_Wucha") == 0) controlTolerance = real;
    } else if (section.CompareNoCase(L"RaftCalPara") == 0) {
      if (key.CompareNoCase(L"nDaisPileFixedBearing") == 0) pileFixedBearing = real;
    }
  }
}

// A value outside 10 to 101 is replaced by 100, not by the nearer limit: 5 and 150 both give 100,
// while 101 stays 101.
double ClampControlTolerance(double value) { return (value > 101.0 || value < 10.0) ? 100.0 : value; }

int PileSupportFlag(double value) { return static_cast<int>(value + 0.01); }

// A node's index is its position in ID order, not its ID. The grid line, wall and beam tables
// refer to nodes by this position, so the nodes must be read before them.
void ReadNodes(zorDAODatabase* db, MeshJob& job) {
  job.nodeCount = 0;
  ModelTableQuery q(db, L"select * from %s order by ID", L"node");
  for (; !q.AtEnd() && job.nodeCount < MeshJob::kNodes; q.Next()) {
    const int i = job.nodeCount++;
    job.nodeX[i] = q.Double(L"X");
    job.nodeY[i] = q.Double(L"Y");
    job.nodeZ[i] = q.Double(L"Z");
  }
}

// Needs the nodes already read, since each end is checked against nodeCount. As with nodes, the
// index is the position in the table's order, here by lID.
void ReadGridLines(zorDAODatabase* db, MeshJob& job) {
  job.gridLineCount = 0;
  ModelTableQuery q(db, L"select * from %s order by lID", L"iwag");
  for (; !q.AtEnd() && job.gridLineCount < MeshJob::kGridLines; q.Next()) {
    const int i = job.gridLineCount++;
    // An arc's centre node, else -1.
    job.gridValue[i] = q.Index(L"ngrid", job.nodeCount, true);
    job.gridStart[i] = q.Index(L"nbg", job.nodeCount);
    job.gridEnd[i] = q.Index(L"ned", job.nodeCount);
  }
}

namespace {

// These tests are still needed after Index: a refused reference comes back as 0, which is no valid
// entry when the list is empty.
bool ValidNode(const MeshJob& job, int n) { return n >= 0 && n < job.nodeCount; }
bool ValidGrid(const MeshJob& job, int g) { return g >= 0 && g < job.gridLineCount; }

}  // namespace

void ReadWalls(zorDAODatabase* db, MeshJob& job) {
  job.supportLineCount = 0;
  ModelTableQuery q(db, L"select * from %s order by ID", L"app_wall");
  // The list is filled from 1, so the highest index used is kSupportLines - 1; hence the count
  // plus one in the test.
  for (; !q.AtEnd() && job.supportLineCount + 1 < MeshJob::kSupportLines; q.Next()) {
    SupportLine s;
    s.startNode = q.Index(L"nbg", job.nodeCount);
    s.endNode = q.Index(L"ned", job.nodeCount);
    s.gridLine = q.Index(L"ngrid", job.gridLineCount);
    // The wall's eccentricity "ec" is not applied: walls are meshed on their node line.
    s.offset = 0;
    s.gridValue = ValidGrid(job, s.gridLine) ? job.gridValue[s.gridLine] : -1;
    // -1 marks a support line that comes from a wall; lines from beams carry their 1-based beam
    // number here.
    s.beamNumber = -1;
    s.baseZ = ValidNode(job, s.startNode) ? job.nodeZ[s.startNode] : 0;
    job.supportLines[++job.supportLineCount] = s;
  }
  job.wallCount = job.supportLineCount;
}

// Fills both arrays from 0 in the order lID, ID and returns how many sections were stored, at most
// capacity. Beams refer to a section by this position.
int ReadBeamSections(zorDAODatabase* db, int* widths, int* heights, int capacity) {
  int n = 0;
  ModelTableQuery q(db, L"select * from %s order by lID,ID", L"Def_FBeam");
  for (; !q.AtEnd() && n < capacity; q.Next(), ++n) {
    const int b = q.Int(L"b"), bb = q.Int(L"bb");
    // The larger of the two widths counts: b 400 with bb 900 gives 900.
    widths[n] = bb > b ? bb : b;
    heights[n] = q.Int(L"h");
  }
  return n;
}

// Stores each beam twice, in the beam list and as a support line behind the walls. Both lists must
// have room before a row is read, so that the pair stays complete. Needs nodes, grid lines and
// walls read first.
void ReadFoundationBeams(zorDAODatabase* db, MeshJob& job) {
  std::vector<int> widths(1000), heights(1000);
  const int defCount = ReadBeamSections(db, widths.data(), heights.data(), 1000);
  job.beamCount = 0;
  ModelTableQuery q(db, L"select * from %s order by ID", L"app_fbeam");
  for (; !q.AtEnd() && job.beamCount + 1 < MeshJob::kBeams && job.supportLineCount + 1 < MeshJob::kSupportLines;
       q.Next()) {
    BeamLine b;
    b.startNode = q.Index(L"nbg", job.nodeCount);
    b.endNode = q.Index(L"ned", job.nodeCount);
    b.gridLine = q.Index(L"ngrid", job.gridLineCount);
    b.gridValue = ValidGrid(job, b.gridLine) ? job.gridValue[b.gridLine] : -1;
    b.offset = 0;
    const int kind = q.Int(L"kind");
    // A kind without a section leaves width and height at the values a new BeamLine has, and the
    // beam is still kept.
    if (kind >= 0 && kind < defCount) {
      b.width = widths[kind];
      b.height = heights[kind];
    }
    b.extensionStart = q.Double(L"fl_njl");
    b.extensionEnd = q.Double(L"fl_njr");
    // With the switch off the column is not even asked for, so a table without it is not refused.
    b.baseZ = job.baseLevelSwitch ? q.Double(L"baseZ") : 0.0;
    b.bottomElevation = q.Double(L"dBotElevat") * 1000.0;
    // A relative bottom level is counted from baseZ, which must be set by now. For example, -1.5 m
    // becomes -1500, and with baseZ 200 ends at -1300.
    if (q.Int(L"isBGAbs") == 0) b.bottomElevation += b.baseZ;
    job.beams[++job.beamCount] = b;

    SupportLine s;
    s.startNode = b.startNode;
    s.endNode = b.endNode;
    s.gridLine = b.gridLine;
    s.gridValue = b.gridValue;
    s.offset = 0;
    s.beamNumber = job.beamCount;
    // The support line takes its level from the start node, not from the beam's own baseZ.
    s.baseZ = ValidNode(job, s.startNode) ? job.nodeZ[s.startNode] : 0;
    job.supportLines[++job.supportLineCount] = s;
  }
}

void ReadLineLoadGridLines(zorDAODatabase* db, MeshJob& job) {
  job.lineLoadCount = 0;
  ModelTableQuery q(db, L"select * from %s order by ID", L"LoadsFuJia_Line");
  for (; !q.AtEnd() && job.lineLoadCount + 1 < MeshJob::kLineLoads; q.Next()) {
    // Read with Int rather than Index, so that a number matching no grid line skips this one load
    // instead of refusing the whole table.
    const int g = q.Int(L"lID");
    if (!ValidGrid(job, g)) continue;  // a load on no grid line has no line to mesh
    const int i = ++job.lineLoadCount;
    job.lineLoadStart[i] = job.gridStart[g];
    job.lineLoadEnd[i] = job.gridEnd[g];
    job.lineLoadZ[i] = ValidNode(job, job.gridStart[g]) ? job.nodeZ[job.gridStart[g]] : 0;
  }
}

// Works in two steps: rows are first gathered into centre lines, then each centre line is widened
// into closed outlines by ZivStripOutlines and these are added to the job.
void ReadPostCastStrips(zorDAODatabase* db, MeshJob& job) {
  job.stripCount = 0;
  struct Strip {
    std::vector<double> x, y;
    int width = 0;
    double baseZ = 0;
  };
  std::vector<Strip> strips;
  ModelTableQuery q(db,
                    L"SELECT * FROM HouJiaoDai INNER JOIN RaftSlab ON HouJiaoDai.lID = RaftSlab.lID order by "
                    L"HouJiaoDai.ID,HouJiaoDai.nn,HouJiaoDai.lID");
  int lastNumber = 0, points = 0;
  for (; !q.AtEnd() && points < 10000; q.Next(), ++points) {
    const int nn = q.Int(L"nn");
    // A change of nn from one row to the next opens a new strip. The test for an empty list is
    // needed because a first nn of 0 equals the starting lastNumber.
    if (strips.empty() || nn != lastNumber) {
      if (strips.size() >= 99) break;
      strips.emplace_back();
    }
    lastNumber = nn;
    Strip& s = strips.back();
    s.x.push_back(q.Double(L"xx"));
    s.y.push_back(q.Double(L"yy"));
    // Width and level are overwritten by each row, so the strip's last point decides them.
    s.width = q.Int(L"ww");
    s.baseZ = job.baseLevelSwitch ? q.Double(L"baseZ") : 0.0;
  }
  int pointTotal = 0;
  for (const Strip& s : strips) {
    const int n = static_cast<int>(s.x.size()) - 1;
    // A strip of one point has no segment and gives no outline.
    if (n < 1) continue;
    std::vector<double> x1(n + 1), y1(n + 1), x2(n + 1), y2(n + 1), half(n + 1);
    for (int k = 1; k <= n; ++k) {
      x1[k] = s.x[k - 1];
      y1[k] = s.y[k - 1];
      x2[k] = s.x[k];
      y2[k] = s.y[k];
      // Both operands are integers, so a width of 25 gives 12, not 12.5.
      half[k] = s.width / 2;  // integer half width
    }
    int outCount = 0;
    std::vector<int> sizes(4 * n + 8), kinds(4 * n + 8);
    std::vector<double> ox(MeshJob::kStripPoints + 1), oy(MeshJob::kStripPoints + 1);
    ZivStripOutlines(n, x1.data(), y1.data(), x2.data(), y2.data(), half.data(), outCount, sizes.data(),
                     kinds.data(), ox.data(), oy.data(), MeshJob::kStripPoints);
    int offset = 0;
    for (int o = 1; o <= outCount; ++o) {
      // Tested before anything is stored, so an outline is taken whole or not at all. The break
      // leaves only this strip's outlines; the next strip is still tried.
      if (job.stripCount + 1 >= MeshJob::kStrips || pointTotal + sizes[o] >= MeshJob::kStripPoints) break;
      const int i = ++job.stripCount;
      job.stripPointCounts[i] = sizes[o];
      job.stripTags[i] = kinds[o];
      job.stripLevels[i] = s.baseZ;
      for (int p = 1; p <= sizes[o]; ++p) {
        // pointTotal runs on across all strips, so outlines lie back to back from index 1: with
        // sizes 8 and 4, the second takes points 9 to 12.
        ++pointTotal;
        job.stripX[pointTotal] = ox[offset + p];
        job.stripY[pointTotal] = oy[offset + p];
      }
      offset += sizes[o];
    }
  }
}

// The pile count is not reset here: these piles are added behind those the job already holds.
void ReadFreePiles(zorDAODatabase* db, MeshJob& job) {
  ModelTableQuery q(db, L"select * from %s where daisflag = -1 order by ID", L"app_Pile");
  for (; !q.AtEnd() && job.pileCount + 1 < MeshJob::kPiles; q.Next()) {
    const int i = ++job.pileCount;
    job.pileX[i] = q.Double(L"x");
    job.pileY[i] = q.Double(L"y");
    job.pileAngle[i] = q.Double(L"ang");
    job.pileKind[i] = q.Int(L"kind");
    job.pileLength[i] = q.Double(L"idaispilelen");
  }
}

// The first line gives the number of points, then each line holds one point. Returns how many were
// kept, which is 0 when reading is switched off or the file cannot be opened.
int ReadPointFile(MeshJob& job) {
  job.pointFileCount = 0;
  if (job.readPointFile == 0) return 0;
  const std::string path = ToNativePath(std::wstring(job.pointFilePath.GetString()));
  FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return 0;
  int count = 0;
  char line[512];
  if (std::fgets(line, sizeof line, f) != nullptr) count = std::atoi(line);
  // Only the points the file really holds are kept, at most the list's capacity.
  for (int i = 1; i <= count && i < MeshJob::kPointFile; ++i) {
    if (std::fgets(line, sizeof line, f) == nullptr) break;
    double x = 0, y = 0, z = 0;
    // Two numbers are enough; a line such as "100 ,200" keeps z at 0. A line with fewer ends the
    // reading.
    if (std::sscanf(line, "%lf ,%lf ,%lf", &x, &y, &z) < 2) break;
    // Nor a point no model holds (infinite, or beyond 1e12 mm): it reads as the file's end.
    if (!(std::fabs(x) <= 1e12 && std::fabs(y) <= 1e12 && std::fabs(z) <= 1e12)) break;
    job.pointFileX[i] = x;
    job.pointFileY[i] = y;
    job.pointFileZ[i] = z;
    // Updated with each point, so whichever break ends the loop, the count covers just the points
    // stored.
    job.pointFileCount = i;
  }
  std::fclose(f);
  return job.pointFileCount;
}

int HasWaterproofSlab(zorDAODatabase* db) {
  // The modelling plug-in marks a waterproof slab by "nMainRaftId" -2; "nCeng" -1 is accepted too.
  for (ModelTableQuery q(db, L"select * from %s order by ID", L"RaftSlab"); !q.AtEnd(); q.Next())
    if (q.Int(L"nMainRaftId") == -2 || q.Int(L"nCeng") == -1) return 1;
  // Also reached when the table is refused; the failure is then told only by the job's error.
  return 0;
}


// Goes up two levels from the database file: "C:\job\data\model.db" gives
// "C:\job\spretobase2.dat". The path must use backslashes.
CString PointFilePath(const CString& modelDbPath) {
  CString folder = modelDbPath.Left(modelDbPath.ReverseFind(L'\\'));
  CString project = folder.Left(folder.ReverseFind(L'\\'));
  return project + L"\\spretobase2.dat";
}

