// The analysis plug-in's reader of the model database "Dravo_0.MDB" and the mesh database "Dravo_1.MDB"
// (the data model's own reader of the same files: datamodel/readers/JCBaseReader.cpp).
//
// Layer  io (analysis/): above the members and feainput/, creating member and element records; used by data
//        generation and the reload of stored results (stages/GenData.cpp), and by shell commands. Tables in
//        ReadFoundations.cpp, ReadMesh.cpp, ReadLoadCases.cpp, ReadLoadValues.cpp, ReadPlan.cpp.
// In     the result folder's databases (ReadAll; ReadStoredParameters: version and parameters alone),
//        or the project's model database (ReadPlanModel, ReadLoadModel, ReadParameters: the checks and
//        parameters before anything is written); the geological data file; rows by column name through the
//        checks of dao/DbRows.h and dao/MeshRows.h.
// Out    the current model g_pCurModel filled: version, parameters, materials, grid, members and their
//        definitions, geology, region polygons, piles, mesh, loads; 1, or 0 when a file is missing or a
//        table was refused (reported on the command line).
// Sets   g_fDbVersion, g_nColumnDefCountBeforeBraces; with a read ahead, g_pMainModel = g_pCurModel = the
//        model read on the side thread.
// Steps  (ReadAll) 1. wait for the model parts read ahead beside the mesher (StartReadAhead: their own model,
//        the globals kept aside and put back, their reports held) 2. each model part, or its held reports,
//        in turn with the geology, region polygons, piles and mesh: version and parameters; nodes, lines,
//        axes; piers, columns, walls, braces; rafts, post-cast strips, haunches, caps, beams; tie beams,
//        strips, footings, pile definitions; loads
#include "io/CBaseReader.h"

#include <cerrno>
#include <new>
#include <system_error>
#include <thread>

#include "classlib/CFile.h"
#include "common/ComFunc.h"
#include "dao/CalParaRanges.h"
#include "dao/ColumnRanges.h"
#include "dao/zorDAODatabase.h"
#include "framework/CommandFunc.h"
#include "geometry/Ziv.h"
#include "model/CCalPara.h"
#include "io/DbRows.h"
#include "session/ProjectFiles.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CMaterial.h"
#include "hostapi/VezaHost.h"
#include "readers/GeologyFileCheck.h"
#include "winapi/FileApi.h"
#include "winapi/Threads.h"
#include "dao/RowReads.h"

using dbrows::Rows;

float g_fDbVersion = 1.5f;

namespace {

const wchar_t* const kModelDb = L"Dravo_0.MDB";
const wchar_t* const kMeshDb = L"Dravo_1.MDB";

CString JoinPath(const CString& folder, const wchar_t* name) {
  CString s;
  s.Format(L"%s\\%s", folder.GetString(), name);
  return s;
}

bool FileExists(const CString& path) {
  const DWORD a = GetFileAttributesW(path.GetString());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Opens a database that exists; a file that cannot be opened as a database is reported.
bool OpenDb(zorDAODatabase& db, const CString& path) {
  if (db.Open(path.GetString(), L"", L"")) return true;
  CString text;
  text.Format(dbrows::InLanguage(L"无法打开数据库: %s", L"cannot open the database: %s"), path.GetString());
  dbrows::Message(text);
  return false;
}

void Progress(int pos) { CommandFunc::SetProgressBarPos(pos); }

// 1 when every query of the pass could be run, else 0 (each failure was reported).
int PassResult() { return dbrows::FailedQueries() == 0 ? 1 : 0; }

// Opens the project's model database for a pass on the current model; false when it is missing.
bool OpenProjectDb(zorDAODatabase& db, bool needModel) {
  const CString path = JoinPath(g_strProjectPath, kModelDb);
  if (!FileExists(path) || (needModel && g_pCurModel == nullptr)) return false;
  return OpenDb(db, path);
}

// The parts of ReadAll that read the model database alone, in the read's order; each ends where the
// read goes on with the mesh database, the geological data or the progress bar.
using ModelPart = void (*)(CBaseReader&, zorDAODatabase&);
constexpr int kModelParts = 6;
const ModelPart kModelPart[kModelParts] = {
    [](CBaseReader& r, zorDAODatabase& db) {
      r.ReadVersion(db);
      r.ReadCalPara(db, nullptr);
      r.MakeMaterials();
    },
    [](CBaseReader& r, zorDAODatabase& db) {
      r.ReadNodes(db);
      r.ReadGridLines(db);
      r.ReadAxes(db);
    },
    [](CBaseReader& r, zorDAODatabase& db) {
      r.ReadPierDefs(db);
      r.ReadColumnDefs(db);
      r.ReadColumns(db);
      r.ReadWallDefs(db);
      r.ReadWalls(db);
      r.ReadFillWallDefs(db);
      r.ReadFillWalls(db);
      r.ReadBraceDefs(db);
      r.ReadBraces(db);
    },
    [](CBaseReader& r, zorDAODatabase& db) {
      r.ReadRafts(db);
      r.ReadPostCastStrips(db);
      r.ReadHaunches(db);
      r.ReadDaisDefs(db);
      r.ReadDais(db);
      r.ReadBeamDefs(db);
      r.ReadBeams(db);
    },
    [](CBaseReader& r, zorDAODatabase& db) {
      r.ReadTieBeamDefs(db);
      r.ReadTieBeams(db);
      r.ReadStripDefs(db);
      r.ReadStrips(db);
      r.ReadFootingDefs(db);
      r.ReadFootings(db);
      r.ReadPileDefs(db);
    },
    [](CBaseReader& r, zorDAODatabase& db) { r.ReadLoads(db); },
};

}  // namespace

// The model parts read into a model of their own; the globals they set are kept aside.
struct CBaseReader::ReadAhead {
  std::unique_ptr<CBaseModel> model;
  CBaseModel *outerCur = nullptr, *outerMain = nullptr;
  float outerVersion = 1.5f, version = 1.5f;
  int outerBraceBase = 0, braceBase = 0;
  bool opened = false, waited = false;
  dbrows::HeldReports parts[kModelParts];
  // The connections ReadAll takes instead of opens of its own (each open reads the whole schema): the
  // model database's, kept open after the parts, and one of meshPath, opened after them.
  std::unique_ptr<zorDAODatabase> db, meshDb;
  CString modelPath, meshPath;
  std::thread thread;

  void Wait() {
    if (waited) return;
    if (thread.joinable()) thread.join();
    version = g_fDbVersion;
    braceBase = g_nColumnDefCountBeforeBraces;
    g_pCurModel = outerCur;
    g_pMainModel = outerMain;
    g_fDbVersion = outerVersion;
    g_nColumnDefCountBeforeBraces = outerBraceBase;
    waited = true;
  }
};

CBaseReader::CBaseReader() = default;

CBaseReader::~CBaseReader() { DropReadAhead(); }

void CBaseReader::StartReadAhead(const CString& modelDbPath, const CString& meshDbPath) {
  DropReadAhead();
  if (ProcessThreadCount() < 2 || g_pCurModel == nullptr || g_pCurModel != g_pMainModel || !FileExists(modelDbPath))
    return;
  auto ahead = std::make_unique<ReadAhead>();
  ahead->model.reset(new (std::nothrow) CBaseModel());
  if (ahead->model == nullptr) return;
  ahead->outerCur = g_pCurModel;
  ahead->outerMain = g_pMainModel;
  ahead->outerVersion = g_fDbVersion;
  ahead->outerBraceBase = g_nColumnDefCountBeforeBraces;
  // The reader fills the current model: the model read ahead is current (and main) while its parts are
  // read; Wait puts the outer ones back.
  g_pCurModel = g_pMainModel = ahead->model.get();
  ahead->modelPath = modelDbPath;
  ahead->meshPath = meshDbPath;
  ReadAhead* a = ahead.get();
  try {
    ahead->thread = std::thread([a] {
      auto db = std::make_unique<zorDAODatabase>();
      {
        dbrows::HeldReports opening;
        dbrows::HoldReports hold(opening);
        a->opened = OpenDb(*db, a->modelPath) != 0;
      }
      if (!a->opened) return;
      CBaseReader reader;
      for (int k = 0; k < kModelParts; ++k) {
        dbrows::HoldReports hold(a->parts[k]);
        kModelPart[k](reader, *db);
      }
      a->db = std::move(db);
      if (a->meshPath.IsEmpty() || !FileExists(a->meshPath)) return;
      auto meshDb = std::make_unique<zorDAODatabase>();
      dbrows::HeldReports opening;
      dbrows::HoldReports hold(opening);
      if (meshDb->Open(a->meshPath.GetString(), L"", L"")) a->meshDb = std::move(meshDb);
    });
  } catch (const std::system_error&) {
    ahead->Wait();
    return;
  }
  m_ahead = std::move(ahead);
}

void CBaseReader::WaitReadAhead() {
  if (m_ahead != nullptr) m_ahead->Wait();
}

void CBaseReader::DropReadAhead() {
  WaitReadAhead();
  m_ahead.reset();
}

int MaterialBetonIndex(int k) {
  // CCalPara groups: 0 footings, 1 caps, 2 cap piles, 3 beams, 4 rafts, 5 piles, 6 tie beams, 7 strips.
  static constexpr int kGroup[8] = {4, 1, 3, 6, 7, 0, 2, 5};
  return k >= 0 && k < 8 ? kGroup[k] : 4;
}

int CBaseReader::CheckDbField(zorDAODatabase& db, CString table, CString column) {
  return db.CheckField(table.GetString(), column.GetString());
}

int CBaseReader::ReadAll() {
  CString folder;
  GetResultPath(folder);
  return ReadAll(JoinPath(folder, kModelDb), JoinPath(folder, kMeshDb));
}

int CBaseReader::ReadAll(const CString& modelPath, const CString& meshPath) {
  WaitReadAhead();
  // Images of the mesh tables serve this read alone.
  struct DropImages {
    std::vector<zorDAOTableCells::Image>& images;
    ~DropImages() { images.clear(); }
  } dropImages{m_meshImages};
  if (!FileExists(modelPath) || !FileExists(meshPath)) return 0;
  if (g_pCurModel == nullptr) return 0;
  // The read ahead's connections to these files, else opens of their own.
  std::unique_ptr<zorDAODatabase> ownDb, ownMeshDb;
  if (m_ahead != nullptr && m_ahead->waited && m_ahead->db != nullptr && m_ahead->modelPath == modelPath)
    ownDb = std::move(m_ahead->db);
  if (m_ahead != nullptr && m_ahead->waited && m_ahead->meshDb != nullptr && m_ahead->meshPath == meshPath)
    ownMeshDb = std::move(m_ahead->meshDb);
  if (ownDb == nullptr) {
    ownDb = std::make_unique<zorDAODatabase>();
    if (!OpenDb(*ownDb, modelPath)) return 0;
  }
  if (ownMeshDb == nullptr) {
    ownMeshDb = std::make_unique<zorDAODatabase>();
    if (!OpenDb(*ownMeshDb, meshPath)) return 0;
  }
  zorDAODatabase& db = *ownDb;
  zorDAODatabase& meshDb = *ownMeshDb;
  // The model parts read ahead replace the fresh model; their reports come in the read's order.
  const bool ahead = m_ahead != nullptr && m_ahead->waited && m_ahead->opened && g_pCurModel == g_pMainModel;
  if (ahead) {
    DeleteMainModel();
    g_pMainModel = g_pCurModel = m_ahead->model.release();  // the project's model loaded: main and current
    g_fDbVersion = m_ahead->version;
    g_nColumnDefCountBeforeBraces = m_ahead->braceBase;
  }
  dbrows::ResetFailedQueries();
  dbrows::ReportCellsOutOfRange(db);
  auto part = [&](int k) {
    if (ahead)
      dbrows::GiveHeldReports(m_ahead->parts[k]);
    else
      kModelPart[k](*this, db);
  };
  Progress(10);
  part(0);
  ReadGeology(db);
  g_pCurModel->TakeGeology(g_pSoilModel);
  Progress(15);
  part(1);
  ReadRegionPolygons(meshDb);
  part(2);
  Progress(20);
  part(3);
  Progress(25);
  part(4);
  ReadPiles(meshDb);
  Progress(30);
  ReadMesh(meshDb);
  Progress(45);
  part(5);
  Progress(55);
  m_ahead.reset();
  meshDb.Close();
  db.Close();
  return PassResult();
}

void CBaseReader::LendProjectDb(zorDAODatabase* db) { m_projectDb = db; }

zorDAODatabase* CBaseReader::ProjectDb(zorDAODatabase& own, bool needModel) {
  if (needModel && g_pCurModel == nullptr) return nullptr;
  if (m_projectDb != nullptr && m_projectDb->IsOpen()) return m_projectDb;
  return OpenProjectDb(own, needModel) ? &own : nullptr;
}

int CBaseReader::ReadPlanModel() {
  zorDAODatabase own;
  zorDAODatabase* db = ProjectDb(own, true);
  return db != nullptr ? ReadPlanPass(*db) : 0;
}

int CBaseReader::ReadLoadModel() {
  zorDAODatabase own;
  zorDAODatabase* db = ProjectDb(own, true);
  return db != nullptr ? ReadLoadPass(*db) : 0;
}

int CBaseReader::ReadPlanAndLoadModel() {
  // One connection for both: each open parses the database's whole schema again.
  zorDAODatabase own;
  zorDAODatabase* db = ProjectDb(own, true);
  return db != nullptr && ReadPlanPass(*db) == 1 && ReadLoadPass(*db) == 1 ? 1 : 0;
}

int CBaseReader::ReadPlanPass(zorDAODatabase& db) {
  dbrows::ResetFailedQueries();
  // A stored number no building holds (a raft 1 km thick) fails the pass, named.
  dbrows::ReportCellsOutOfRange(db);
  ReadNodes(db);
  ReadGridLines(db);
  ReadAxes(db);
  ReadRafts(db);
  ReadPostCastStrips(db);
  ReadHaunches(db);
  ReadDaisDefs(db);
  ReadDais(db);
  ReadBeamDefs(db);
  ReadBeams(db);
  ReadFootingDefs(db);
  ReadFootings(db);
  return PassResult();
}

int CBaseReader::ReadLoadPass(zorDAODatabase& db) {
  dbrows::ResetFailedQueries();
  ReadVersion(db);
  ReadCalPara(db, nullptr);
  ReadNodes(db);
  ReadGridLines(db);
  ReadPierDefs(db);
  ReadColumnDefs(db);
  ReadColumns(db);
  ReadLoads(db);
  return PassResult();
}

int CBaseReader::HasGeologyFile() {
  zorDAODatabase own;
  zorDAODatabase* db = ProjectDb(own, false);
  if (db == nullptr) return 0;
  CString file;
  {
    Rows rs(*db, dbrows::Plain(L"Ver"), L"Ver");
    file = rs.Str(L"strPath");
  }
  own.Close();
  if (file.IsEmpty() || file.Mid(file.ReverseFind(L'\\') + 1).CompareNoCase(L"NULL") == 0) return 0;
  if (file.Find(L':') < 0) file = g_strProjectPath + L"\\" + file;
  return FileExists(file) ? 1 : 0;
}

int CBaseReader::ReadParameters(CCalPara* para) {
  if (para == nullptr && (g_pCurModel == nullptr || g_pCurModel->m_pCalPara == nullptr)) return 0;
  zorDAODatabase own;
  zorDAODatabase* db = ProjectDb(own, false);
  if (db == nullptr) return 0;
  dbrows::ResetFailedQueries();
  ReadCalPara(*db, para);
  own.Close();
  return PassResult();
}

int CBaseReader::ReadStoredParameters() {
  CString folder;
  GetResultPath(folder);
  const CString path = JoinPath(folder, kModelDb);
  if (!FileExists(path) || g_pCurModel == nullptr) return 0;
  zorDAODatabase db;
  if (!OpenDb(db, path)) return 0;
  dbrows::ResetFailedQueries();
  ReadVersion(db);
  ReadCalPara(db, nullptr);
  db.Close();
  return PassResult();
}

void CBaseReader::ReadVersion(zorDAODatabase& db) {
  Rows rs(db, dbrows::Plain(L"Ver"), L"Ver");
  if (rs.Eof()) {
    dbrows::Message(dbrows::InLanguage(L"模型数据库没有版本记录(表\"Ver\")，按版本1.5读取",
                                       L"the model database holds no version row (table \"Ver\"): read as version 1.5"));
    g_fDbVersion = 1.5f;
    return;
  }
  // The version columns are texts; a numeric column is taken as it stands.
  auto decimal = [&rs](const wchar_t* column) {
    const CString text = rs.Str(column);
    return static_cast<float>(text.IsEmpty() ? rs.Dbl(column) : dbrows::TextToDouble(text));
  };
  float v = decimal(L"CreateVer");
  if (v < 1e-6f) v = decimal(L"version");
  g_fDbVersion = v;
  // Model databases carry the versions 1.2 to 3.2; others are read with the nearest layout.
  if (!(v >= 1.2f - 1e-4f && v <= 3.2f + 1e-4f)) {
    CString text;
    text.Format(dbrows::InLanguage(L"模型数据库版本%g未知(已知1.2至3.2)，按相近版本读取",
                                   L"model database version %g is unknown (known 1.2 to 3.2): read as the nearest version"),
                static_cast<double>(v));
    dbrows::Message(text);
  }
}

void CBaseReader::ReadCalPara(zorDAODatabase& db, CCalPara* para) {
  if (para == nullptr) para = g_pCurModel != nullptr ? g_pCurModel->m_pCalPara : nullptr;
  if (para == nullptr) return;
  for (Rows rs(db, dbrows::Plain(L"CalPara"), L"CalPara"); !rs.Eof(); rs.Next()) {
    const CString name = rs.Str(L"strName"), value = rs.Str(L"strValue"), section = rs.Str(L"strSecName");
    CString reason;
    if (!dbrows::CalParaValueWithin(section, name, value, &reason)) {
      // Taken as it stands, a water weight of -9.8 would press the raft down where water lifts it.
      dbrows::Message(dbrows::CalParaRefusal(rs.RowId(), reason));
      dbrows::CountFailure();
      continue;
    }
    if (para->ReadCalParaRow(name, value, section)) continue;
    dbrows::Message(dbrows::CellText(L"CalPara", rs.RowId(), L"strValue",
                                     dbrows::reads::BeyondIntegers(dbrows::reads::NotRead())));
    dbrows::CountFailure();
  }
}

void CBaseReader::MakeMaterials() {
  CBaseModel* model = g_pCurModel;
  if (model == nullptr || model->m_pCalPara == nullptr) return;
  const CCalPara& para = *model->m_pCalPara;
  for (int k = 0; k < 8; ++k) {
    CMaterial* m = new CMaterial();
    model->m_aMaterial.Add(m);
    m->m_nID = k;
    m->m_nKind = k;
    const int grade = para.nBetonLevel[MaterialBetonIndex(k)];
    m->E = TableConcrete::FindEc(grade * 1e6) * 1e-6;
    m->Miu = 0.2;
    m->Weight = para.dBetonVolumeWeight;
    m->Mass = 0.0;
    m->Heat = 0.0;
  }
}

// The geological data file that "Ver"."strPath" names, as ReadGeology takes it: a relative name lies
// in the project folder; "" when the model names none (no name, or "NULL").
CString NamedGeologyFile(zorDAODatabase& db) {
  CString file;
  {
    Rows rs(db, dbrows::Plain(L"Ver"), L"Ver");
    file = rs.Str(L"strPath");
  }
  if (file.IsEmpty() || file.Mid(file.ReverseFind(L'\\') + 1).CompareNoCase(L"NULL") == 0) return CString();
  if (file.Find(L':') < 0 && file.Left(1) != L"\\") file = g_strProjectPath + L"\\" + file;
  return file;
}

// Why a named geological file is not read, "" when it is read: a name that climbs out of its folder
// ("..") or names a file outside the project folder (and the installation's sample data) would take
// another project's or the system's file as this one's soil; a missing file or a folder would leave the soil to the given springs
// without a word.
CString GeologyRefusal(const CString& file) {
  const bool en = QGetLanguageCode() == 1;
  CString path = file;
  path.Replace(L'/', L'\\');
  if (path == L".." || path.Left(3) == L"..\\" || path.Find(L"\\..\\") >= 0 || path.Right(3) == L"\\..")
    return en ? L"Geological data file " + file + L": the name stored in the model leaves its folder (\"..\"); not read"
              : L"地质资料文件" + file + L"：模型中记录的文件名含\"..\"，指向工程文件夹之外，未读取";
  // Inside the project folder, or the installation's sample data that script generation names.
  CString exe;
  GetExeFolder(exe);
  const auto inside = [&path](const CString& folder) {
    return !folder.IsEmpty() && path.Left(folder.GetLength() + 1).CompareNoCase(folder + L"\\") == 0;
  };
  if (!g_strProjectPath.IsEmpty() && !inside(g_strProjectPath) && !inside(exe + L"\\qeljc"))
    return en ? L"Geological data file " + file + L": the name stored in the model lies outside the project folder " +
                    g_strProjectPath + L"; not read"
              : L"地质资料文件" + file + L"：模型中记录的文件不在工程文件夹" + g_strProjectPath + L"中，未读取";
  const DWORD a = GetFileAttributesW(file.GetString());
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0) return CString();
  const CString why = a == INVALID_FILE_ATTRIBUTES ? CString(LastSystemErrorText().c_str()) : CString(SystemErrorText(EISDIR).c_str());
  return en ? L"Geological data file " + file + L" named in the model: " + why + L"; not read"
            : L"模型中记录的地质资料文件" + file + L"：" + why + L"，未读取";
}

int CBaseReader::CheckGeologyFile(CString& message) {
  message.Empty();
  zorDAODatabase own;
  zorDAODatabase* db = ProjectDb(own, false);
  if (db == nullptr) return 1;
  const CString file = NamedGeologyFile(*db);
  own.Close();
  if (file.IsEmpty()) return 1;
  message = GeologyRefusal(file);
  if (!message.IsEmpty()) return 0;
  GeologyFileFault fault;
  if (CheckGeologyFileReadsWhole(file, &fault, true)) return 1;
  message = fault.Message(file, QGetLanguageCode() == 1);
  return 0;
}

void CBaseReader::ReadGeology(zorDAODatabase& db) {
  const CString file = NamedGeologyFile(db);
  if (g_pSoilModel == nullptr) return;
  if (file.IsEmpty()) {
    g_pSoilModel->m_nMode = 0;
    return;
  }
  // A named file that is not read, or a damaged one, would leave the soil to the given springs
  // without a word: the pass fails.
  if (const CString message = GeologyRefusal(file); !message.IsEmpty()) {
    g_pSoilModel->m_nMode = 0;
    dbrows::Message(message);
    dbrows::CountFailure();
    return;
  }
  GeologyFileFault fault;
  if (!CheckGeologyFileReadsWhole(file, &fault, true)) {
    g_pSoilModel->m_nMode = 0;
    dbrows::Message(fault.Message(file, QGetLanguageCode() == 1));
    dbrows::CountFailure();
    return;
  }
  CStdioFile f;
  CString first;
  if (f.Open(file.GetString(), CFile::modeRead | CFile::typeText)) {
    f.ReadString(first);
    f.Close();
  }
  first.MakeUpper();
  if (first.Left(1) == L"Y") {
    g_pSoilModel->m_nMode = 2;
    // The geometry library holds the surfaces and answers their levels at plan points.
    ZivLoadSoilSurfaces(file.GetString());
    return;
  }
  ReadGeologyText(file);
}
