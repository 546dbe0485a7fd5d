// Data generation: the project's model database becomes a meshed, linked and saved analysis model.
//
// Layer  stages (analysis/): stands on io (readers, archives), loads, the members, fea and model; called by
//        the data-generation command and scripts (shell/AnalysisCommands.cpp, ScriptCommands.cpp).
// In     the project folder g_strProjectPath and its "Dravo_0.MDB" (and older "Dravo_1.MDB", "Dravo_2.MDB"),
//        the geological data file, the mesh templates of the program folder, the dialogs' archive
//        "jcdlg.pre", the switches g_bSuperBaseModel and g_bMeshOk.
// Out    the analysis model in g_pCurModel (the main model) and g_pFsbModel, the result folder's model and
//        mesh databases, "dravo.result", "jcfsb.result", "jcdlg.pre"; 1, or 0 with the reason on the command
//        line (the last results and meshes untouched until the new ones are complete).
// Sets   the plug-in globals made anew (CreatePluginGlobals) and g_pCurModel = g_pMainModel; g_bMeshOk
//        cleared when the mesh parameters changed.
// Steps  (BuildAnalysisModel)
//        1. checks: the project's model database, the geological file, the tables the full read refuses
//        2. parameters read; the mesh made by the mesher into temporary databases when due, else copied
//        3. the whole model read (its parts read ahead beside the mesh; a fresh mesh from its temporaries
//           while they reach the disk, its node, edge and plate rows from memory and, for a raft mesh
//           stored beside, its other tables from a shadow copy; then put in place; a mesh kept from results taken
//           unread that does not read is made again); nothing computable, a member that cannot be
//           computed or a pile in a raft opening stops it; the waterproof slab's model read
//        4. dialogs' archive, wall nodes, result objects; topology, plan index, cap layouts, rebar angles,
//           materials and plate loads; rooms and raft strips; beam groups and chains; punching groups;
//           loads to regions; initial pile and soil stiffness, settlement coefficients; bearing capacity
//        5. saving: the archives beside their files (while a fresh mesh's rows may still be stored),
//           put in place after the mesh, then the last run's outputs deleted
//        (LoadAnalysisResults) the saved model and its last results read back, then the separate
//        members' case and combination loads kept on them once (KeepSeparateMemberLoads) for the books,
//        drawings and database that read them
#include "stages/GenData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "dao/zorDAODatabase.h"
#include "winapi/PathMap.h"
#include "hostapi/VezaHost.h"
#include "session/AnalysisDriverState.h"
#include "fea/CFsbModel.h"
#include "fea/FeaServices.h"
#include "stages/PostLoadTopology.h"
#include "session/StagedRunEntries.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "io/AnalysisArchives.h"
#include "io/ArchiveFiles.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "io/DbRows.h"
#include "session/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "members/dais/DaisSteps.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/diliang/DiliangSteps.h"
#include "members/dais/DaisLoads.h"
#include "members/duji/DujiLoads.h"
#include "members/duji/DujiSteps.h"
#include "members/tiaoji/TiaojiLoads.h"
#include "members/laliang/LaliangSteps.h"
#include "members/pile/CPile.h"
#include "members/pile/PileSteps.h"
#include "model/CurCalPara.h"
#include "stages/NodeSprings.h"
#include "stages/SoilOfRun.h"
#include "members/punch/PunchSteps.h"
#include "members/raft/CRaft.h"
#include "geometry/xTol.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivRoom.h"
#include "model/RaftRegions.h"
#include "loads/LoadTotals.h"
#include "loads/RegionLoads.h"
#include "model/WallGroups.h"
#include "session/AnalysisStatus.h"
#include "NewGrid.h"
#include "io/ModelDbParams.h"
#include "session/PluginGlobals.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"
#include "stages/CurrentRun.h"

namespace {

// Set when the last results were taken for a generation without being read.
bool s_storedMeshUnread = false;

bool Exists(const CString& path) { return !path.IsEmpty() && _waccess(path, 0) != -1; }

CString In(const CString& folder, const wchar_t* name) { return folder + L"\\" + name; }

const wchar_t* Say(const wchar_t* zh, const wchar_t* en) { return QGetLanguageCode() == 1 ? en : zh; }

void Print(const wchar_t* zh, const wchar_t* en) { CommandFunc::RefPrint(Say(zh, en), 1); }

// Fresh plug-in globals; the main model becomes the current model.
void RenewGlobals() {
  DestroyPluginGlobals();
  CreatePluginGlobals();
  g_pCurModel = g_pMainModel;
}

// The waterproof-slab mesh database of the result folder into the slab model.
// 1 read, 0 no waterproof-slab model or a refused read (reported).
int ReadFsbModel() {
  if (g_pFsbModel == nullptr) return 0;
  Print(L"读入防水板建模数据", L"Reading the waterproof-slab model");
  if (CFsbReader().Read() != 1) return 0;
  g_pFsbModel->PruneCombinations();
  return 1;
}

// Data generation that cannot go on: its reason on the command line, and the command fails.
int Stop(const CString& reason) {
  CommandFunc::FailCommand(reason);  // an empty reason: already printed
  CommandFunc::RestoreProgressBar();
  return 0;
}

const wchar_t* EditionName(int edition, bool english) {
  static const wchar_t* const kZh[3] = {L"中国规范", L"欧洲规范EC2", L"美国规范ACI 318M-14"};
  static const wchar_t* const kEn[3] = {L"the Chinese codes", L"Eurocode 2", L"ACI 318M-14"};
  return (english ? kEn : kZh)[edition];
}

const wchar_t* EditionOption(int edition) {
  static const wchar_t* const kOption[3] = {L"gb", L"ec", L"aci"};
  return kOption[edition];
}

}  // namespace

int StoredCombinationEdition(zorDAODatabase& db) {
  int edition = 0;
  for (dbrows::Rows rows(db, L"select * from CalPara where strSecName = 'LoadZhuHe' order by ID", L"CalPara");
       !rows.Eof(); rows.Next())
    if (rows.Str(L"strName") == L"CodeType") edition = static_cast<int>(std::wcstol(rows.Str(L"strValue"), nullptr, 10));
  return edition == 1 || edition == 2 ? edition : 0;
}

CString CombinationEditionMismatch(int made, int edition, bool english) {
  CString text;
  if (english)
    text.Format(L"The load combinations of the model were generated for %s and cannot be used under %s; regenerate them "
                L"under that edition with dravo_read and then dravo_setloadzhuhe (--code %s). No data generated.",
                EditionName(made, true), EditionName(edition, true), EditionOption(edition));
  else
    text.Format(L"基础模型的荷载组合是按%s生成的，不能用于%s的计算，数据未生成。请在%s下依次运行dravo_read和dravo_setloadzhuhe（--code %s）重新生成荷载组合。",
                EditionName(made, false), EditionName(edition, false), EditionName(edition, false),
                EditionOption(edition));
  return text;
}

namespace {

// The project's model database is read and checked before anything of the last results is touched:
// an empty project folder, a damaged database, a model without load combinations or with the combinations
// of another code edition stops here.
// The database is left open when it passes.
bool CheckProjectModel(const CString& project, zorDAODatabase& db, CString& reason) {
  const bool english = QGetLanguageCode() == 1;
  if (project.IsEmpty()) {
    reason = english ? L"No project is open: no data generated" : L"没有打开工程，无法生成数据";
    return false;
  }
  const CString path = In(project, L"Dravo_0.MDB");
  if (!Exists(path)) {
    reason = english ? L"The project folder " + project + L" holds no foundation model database Dravo_0.MDB: no data generated"
                     : L"工程目录" + project + L"中没有基础模型数据库Dravo_0.MDB，无法生成数据";
    return false;
  }
  if (!db.Open(path, L"", L"") || !db.CheckIntegrity()) {
    reason = (english ? L"The foundation model database " + path + L" is damaged: no data generated: "
                      : L"基础模型数据库" + path + L"已损坏，无法生成数据：") +
             db.GetLastErrorText();
    return false;
  }
  long combinations = 0;
  {
    dbrows::Rows rows(db, dbrows::Plain(L"LoadZhuHe"), L"LoadZhuHe");
    combinations = rows.Count();
  }
  const int made = StoredCombinationEdition(db);
  if (combinations <= 0) {
    reason = english ? L"The foundation model has no load combinations: no data generated. Set the load combinations "
                       L"first (dravo_read and then dravo_setloadzhuhe)."
                     : L"基础模型没有荷载组合数据，无法生成数据！请先进行荷载组合设置。";
    return false;
  }
  const int edition = QGetBuildingCodeType() == 1 || QGetBuildingCodeType() == 2 ? QGetBuildingCodeType() : 0;
  if (made != edition) {
    reason = CombinationEditionMismatch(made, edition, english);
    return false;
  }
  return true;
}

// Whether two files hold the same bytes (false when either cannot be read, or when both names reach
// one file: a file compared with itself tells nothing).
bool SameContent(const CString& a, const CString& b) {
  if (IsSameFile(a, b)) return false;
  std::ifstream x(ToNativePath(a.GetString()), std::ios::binary), y(ToNativePath(b.GetString()), std::ios::binary);
  if (!x || !y) return false;
  char bx[65536], by[65536];
  while (true) {
    x.read(bx, sizeof bx);
    y.read(by, sizeof by);
    if (x.gcount() != y.gcount() || std::memcmp(bx, by, static_cast<std::size_t>(x.gcount())) != 0) return false;
    if (!x || !y) return !x && !y;
  }
}

// Copies a file whole (beside the target, then renamed over it); false with the system's reason.
// A target that holds the same bytes already stays as it is (the results that go with it too).
// A link or a second name at the target is replaced by a file of its own.
bool CopyWhole(const CString& from, const CString& to, CString& reason) {
  if (IsFileOfItsOwn(to) && SameContent(from, to)) return true;
  const CString temp = TempPathBeside(to.GetString()).c_str();
  if (!CopyFileW(from, temp, FALSE)) {
    reason = Say(L"文件", L"The file ") + from + Say(L"未能复制到", L" could not be copied to ") + to + Say(L"：", L": ") +
             LastSystemErrorText().c_str();
    RemoveTempFile(temp);
    return false;
  }
  // The last results no longer belong to the model from here on.
  const bool marked = MarkResultsStale();
  if (!ReplaceFileWithTemp(temp, to)) {
    reason = Say(L"文件", L"The file ") + to + Say(L"写入失败：", L" could not be written: ") + LastSystemErrorText().c_str();
    if (marked) UnmarkResultsStale();
    return false;
  }
  return true;
}

// A mesh made into temporary databases beside the result folder's, not yet in place: the raft and
// slab meshes reach the disk on a thread of their own while the model is read from the temporaries.
struct PendingMesh {
  CString tempModel, tempRaft, tempSlab, model, raft, slab;
  CString tempShadow;                      // the raft mesh's small tables, read while its rows are stored
  std::unique_ptr<MeshWriteBeside> beside;  // the raft rows still being stored
  std::thread sync;
  CString syncError;  // the first refused sync, set by the thread
  bool pending = false;

  PendingMesh() = default;
  PendingMesh(const PendingMesh&) = delete;
  PendingMesh& operator=(const PendingMesh&) = delete;
  ~PendingMesh() {
    WaitSync();
    if (pending) Drop();
  }

  static CString SyncMeshes(const CString& raft, const CString& slab) {
    for (const CString* f : {&raft, &slab}) {
      std::wstring error;
      if (!zorDAODatabase::SyncFileToDisk(*f, &error)) return L"网格数据库" + *f + L"写入失败：" + error.c_str();
    }
    return CString();
  }
  void StartSync() {
    try {
      sync = std::thread([this, raft = tempRaft, slab = tempSlab] { syncError = SyncMeshes(raft, slab); });
    } catch (const std::system_error&) {
      syncError = SyncMeshes(tempRaft, tempSlab);  // no thread to spare: the sync waits here
    }
  }
  void WaitSync() {
    if (sync.joinable()) sync.join();
  }
  void Drop() {
    WaitSync();
    beside.reset();
    RemoveTempFile(tempShadow);
    RemoveTempFile(tempModel);
    RemoveTempFile(tempRaft);
    RemoveTempFile(tempSlab);
    pending = false;
  }
};

// Meshes the model into temporary databases beside the result folder's meshes; PutMeshInPlace puts
// them in place once they are on the disk: a failed mesh leaves the last model and meshes as they were.
// The mesher leaves the model database as it is: its model parts are read beside the mesh.
bool MeshIntoTemporaries(const CString& project, const CString& result, const CString& exe, int meshSizeMm,
                         CBaseReader& reader, PendingMesh& mesh, CString& reason) {
  mesh.model = In(result, L"Dravo_0.MDB");
  mesh.raft = In(result, L"Dravo_1.MDB");
  mesh.slab = In(result, L"Dravo_2.MDB");
  mesh.tempModel = TempPathBeside(mesh.model.GetString()).c_str();
  mesh.tempRaft = TempPathBeside(mesh.raft.GetString()).c_str();
  mesh.tempSlab = TempPathBeside(mesh.slab.GetString()).c_str();
  mesh.tempShadow = TempPathBeside(mesh.raft.GetString()).c_str();
  auto dropTemps = [&] {
    reader.DropReadAhead();
    mesh.Drop();
  };
  const struct {
    CString from, to;
  } copies[4] = {{In(project, L"Dravo_0.MDB"), mesh.tempModel},
                 {In(exe, L"qeljc\\ZIZAZEDU02.mdb"), mesh.tempRaft},
                 {In(exe, L"qeljc\\ZIZAZEDU04.mdb"), mesh.tempSlab},
                 {In(exe, L"qeljc\\ZIZAZEDU02.mdb"), mesh.tempShadow}};
  for (const auto& c : copies) {
    if (!CopyFileW(c.from, c.to, FALSE)) {
      reason = Say(L"文件", L"The file ") + c.from + Say(L"未能复制到", L" could not be copied to ") + result + Say(L"：", L": ") +
               LastSystemErrorText().c_str();
      dropTemps();
      return false;
    }
  }
  // The raft mesh is read from the shadow when its rows are stored beside (the usual case).
  reader.StartReadAhead(mesh.tempModel, mesh.tempShadow);
  Print(L"网格划分（新）", L"Meshing (new mesher)");
  CString meshError;
  std::vector<zorDAOTableCells::Image> rows;
  NewGridHandover handover;
  handover.syncByCaller = true;
  handover.rowImages = &rows;
  handover.shadowDbPath = mesh.tempShadow;
  handover.writeBeside = &mesh.beside;
  const int meshed = NewGrid(meshSizeMm, mesh.tempModel, mesh.tempRaft, mesh.tempSlab, g_bSuperBaseModel,
                             g_bSuperBaseModel, &meshError, &handover);
  reader.WaitReadAhead();
  if (meshed == 0) {
    reason = Say(L"网格划分失败：", L"Meshing failed: ") + meshError;
    dropTemps();
    return false;
  }
  // The node, edge and plate rows as stored are read from memory; rows stored beside are synced by
  // their commit.
  reader.TakeMeshImages(std::move(rows));
  if (mesh.beside == nullptr) mesh.StartSync();
  mesh.pending = true;
  return true;
}

// The temporaries of a mesh made, once on the disk, renamed over the result folder's databases.
bool PutMeshInPlace(PendingMesh& mesh, CBaseReader& reader, CString& reason) {
  auto dropTemps = [&] {
    reader.DropReadAhead();
    mesh.Drop();
  };
  if (mesh.beside != nullptr) {
    CString error;
    const int stored = mesh.beside->Wait(&error);
    mesh.beside.reset();
    if (stored == 0) {
      reason = Say(L"网格划分失败：", L"Meshing failed: ") + error;
      dropTemps();
      return false;
    }
  }
  mesh.WaitSync();
  if (!mesh.syncError.IsEmpty()) {
    reason = mesh.syncError;
    dropTemps();
    return false;
  }
  const struct {
    CString temp, target;
  } moves[3] = {{mesh.tempRaft, mesh.raft}, {mesh.tempSlab, mesh.slab}, {mesh.tempModel, mesh.model}};
  // The last results no longer belong to the mesh from the first move on.
  const bool marked = MarkResultsStale();
  for (const auto& mv : moves) {
    if (!ReplaceFileWithTemp(mv.temp, mv.target)) {
      reason = Say(L"网格数据库", L"The mesh database ") + mv.target + Say(L"写入失败：", L" could not be written: ") +
               LastSystemErrorText().c_str();
      if (marked && &mv == moves) UnmarkResultsStale();
      dropTemps();
      return false;
    }
  }
  mesh.pending = false;
  RemoveTempFile(mesh.tempShadow);
  return true;
}

bool MeshIntoResultFolder(const CString& project, const CString& result, const CString& exe, int meshSizeMm,
                          CBaseReader& reader, CString& reason) {
  PendingMesh mesh;
  return MeshIntoTemporaries(project, result, exe, meshSizeMm, reader, mesh, reason) &&
         PutMeshInPlace(mesh, reader, reason);
}

// Whether the model holds anything the analysis computes: mesh nodes (rafts, waterproof slabs and
// the members meshed with them) or members designed on their own. Piles outside every cap and raft
// are left out of the mesh, so a project of free piles alone holds nothing.
bool HasComputableMembers(const CBaseModel& m) {
  return !m.m_aFeaPoint.IsEmpty() || !m.m_aPile.IsEmpty() || !m.m_aDais.IsEmpty() || !m.m_aDuji.IsEmpty() ||
         !m.m_aTiaoji.IsEmpty() || !m.m_aDiliang.IsEmpty() || !m.m_aLaliang.IsEmpty() || m.IsHasFsb();
}

// A footing, strip footing, pile cap or foundation beam whose definition has no positive base or height,
// or a pile of no length or size, is refused by its number: its checks would read as satisfied.
bool HasImpossibleMember(const CBaseModel& m, CString& reason) {
  const bool en = QGetLanguageCode() == 1;
  for (int i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* f = m.m_aDuji[i];
    const CDujiDef* d = f != nullptr ? f->FindDef(*g_pCurModel) : nullptr;
    if (d == nullptr) continue;
    for (int j = 0; j < std::max(d->StepCount(), 1); ++j) {
      if (d->m_dS[j] > 0 && d->m_dB[j] > 0 && d->m_dH[j] > 0) continue;
      reason.Format(en ? L"Isolated footing %d (definition %d): step %d of %g x %g x %g mm has no area or height; no data "
                         L"generated"
                       : L"独立基础%d（定义%d）第%d阶 %g×%g×%g mm 没有面积或高度，数据未生成",
                    i + 1, f->m_nDef + 1, j + 1, d->m_dS[j], d->m_dB[j], d->m_dH[j]);
      return true;
    }
  }
  for (int i = 0; i < m.m_aTiaoji.GetSize(); ++i) {
    const CTiaoji* t = m.m_aTiaoji[i];
    if (t == nullptr || t->m_nDef < 0 || t->m_nDef >= m.m_aTiaojiDef.GetSize() || m.m_aTiaojiDef[t->m_nDef] == nullptr)
      continue;
    const CTiaojiDef* d = m.m_aTiaojiDef[t->m_nDef];
    if (d->b > 0 && d->h > 0) continue;
    reason.Format(en ? L"Strip footing %d (definition %d): width %d mm, height %d mm has no area; no data generated"
                     : L"条形基础%d（定义%d）宽%d mm、高%d mm 没有面积，数据未生成",
                  i + 1, t->m_nDef + 1, d->b, d->h);
    return true;
  }
  // Piles of no length or size: they would pass with their capacity and no settlement.
  for (int i = 0; i < m.m_aPile.GetSize(); ++i) {
    const CPile* p = m.m_aPile[i];
    if (p == nullptr) continue;
    const CPileDef* d = p->m_nDef >= 0 && p->m_nDef < m.m_aPileDef.GetSize() ? m.m_aPileDef[p->m_nDef] : nullptr;
    const int size = d != nullptr ? d->B : 0;
    if (p->m_dLength > 0 && size > 0) continue;
    reason.Format(en ? L"Pile %d (definition %d): length %g m, size %d mm is not a pile; no data generated"
                     : L"桩%d（定义%d）桩长%g m、截面%d mm 不成立，数据未生成",
                  i + 1, p->m_nDef + 1, p->m_dLength, size);
    return true;
  }
  for (int i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* c = m.m_aDais[i];
    const CDaisDef* d = c != nullptr ? c->m_pDef : nullptr;
    if (d == nullptr || (d->GetArea() > 0 && d->m_nHeight1 > 0)) continue;
    reason.Format(en ? L"Pile cap %d (definition %d): area %g m2, height %d mm has no area or height; no data generated"
                     : L"承台%d（定义%d）面积%g m2、高%d mm 没有面积或高度，数据未生成",
                  i + 1, c->m_nDef + 1, d->GetArea() * 1e-6, d->m_nHeight1);
    return true;
  }
  for (int i = 0; i < m.m_aDiliang.GetSize(); ++i) {
    const CDiliang* b = m.m_aDiliang[i];
    if (b == nullptr || b->m_nDef < 0 || b->m_nDef >= m.m_aDiliangDef.GetSize()) continue;
    const CDiliangDef& d = b->GetDef(m);
    if (d.m_nB > 0 && d.m_nH > 0) continue;
    reason.Format(en ? L"Foundation beam %d (definition %d): width %d mm, height %d mm has no area; no data generated"
                     : L"地基梁%d（定义%d）宽%d mm、高%d mm 没有面积，数据未生成",
                  i + 1, b->m_nDef + 1, d.m_nB, d.m_nH);
    return true;
  }
  return false;
}

// Piles in a raft opening have no slab above them: they get no link and so no reaction, and their checks
// would read as satisfied at Nk 0. They are refused by number and position.
bool HasPileInOpening(const CBaseModel& m, CString& reason) {
  CString listed;
  int count = 0;
  for (int i = 0; i < m.m_aPile.GetSize(); ++i) {
    const CPile* p = m.m_aPile[i];
    if (p == nullptr) continue;
    bool inOpening = false;
    for (const CRaft* r : m.m_aRaft)
      if (r != nullptr && IsPileOpening(*r) && r->m_poly.PtIn(p->m_pt, xTol::kTolApprox) != 0) inOpening = true;
    if (!inOpening) continue;
    CString one;
    if (QGetLanguageCode() == 1) one.Format(L"%s%d (%.0f, %.0f mm)", count > 0 ? L", " : L"", i + 1, p->m_pt.x, p->m_pt.y);
    else one.Format(L"%s%d（%.0f, %.0f mm）", count > 0 ? L"、" : L"", i + 1, p->m_pt.x, p->m_pt.y);
    listed += one;
    ++count;
  }
  if (count == 0) return false;
  if (QGetLanguageCode() != 1)
    reason.Format(L"桩%s位于筏板洞口内，其上没有筏板，桩反力无法计算，数据未生成", listed);
  else if (count == 1)
    reason.Format(L"Pile %s lies in an opening of the raft, with no slab above it: its reaction cannot be computed; "
                  L"no data generated",
                  listed);
  else
    reason.Format(L"Piles %s lie in an opening of the raft, with no slab above them: their reactions cannot be "
                  L"computed; no data generated",
                  listed);
  return true;
}

// Combination lists by kind and the result objects of the members and the slab piles.
void MakeResultObjects() {
  BuildCombKindLists();
  if (g_pCurModel != nullptr) g_pCurModel->CreateMemberResults();
  if (g_pFsbModel != nullptr) g_pFsbModel->InitResultSlots();
}

}  // namespace

MeshParamSnapshot TakeMeshParamSnapshot(const CCalPara& p) {
  MeshParamSnapshot s;
  s.gridLen = p.Grid_Len;
  s.tolerance = p.dKongZhi_Wucha;
  s.props = p.PROPS;
  s.gridMarkNew = p.nGrid_Mark_New;
  s.grid3D = p.nGrid3D;
  s.gridH3D = p.dGridH3D;
  s.fixedBearing = p.nDaisPileFixedBearing;
  return s;
}

bool MeshParamsChanged(const MeshParamSnapshot& old, const CCalPara& now, bool hadModel) {
  if (std::fabs(now.dGridH3D - old.gridH3D) > 1e-6 || now.nDaisPileFixedBearing != old.fixedBearing) return true;
  if (!hadModel) return false;
  return std::fabs(now.Grid_Len - old.gridLen) > 1e-6 || std::fabs(now.dKongZhi_Wucha - old.tolerance) > 0.1 ||
         std::fabs(now.PROPS - old.props) > 1e-6 || now.nGrid_Mark_New != old.gridMarkNew ||
         now.nGrid3D != old.grid3D;
}

int MeshSizeMm(double gridLen) { return static_cast<int>(gridLen * 1000.0); }

int BuildAnalysisModel() {
  const bool storedUnread = std::exchange(s_storedMeshUnread, false);
  Print(L"正在生成数据，请稍候...", L"Generating data, please wait...");
  CString result, exe, reason;
  const CString& project = g_strProjectPath;
  // The checks and reads of the model database up to the parameters' write share one open of it
  // (each open parses its whole schema).
  zorDAODatabase projectDb;
  if (!CheckProjectModel(project, projectDb, reason)) return Stop(reason);
  CBaseReader reader;
  reader.LendProjectDb(&projectDb);
  // A named geological data file that does not read whole stops here, before anything is written.
  if (CString geology; !reader.CheckGeologyFile(geology))
    return Stop(geology + (QGetLanguageCode() == 1 ? L": no data were generated" : L"，数据未生成"));
  GetResultPath(result);
  GetExeFolder(exe);
  // A kept mesh was made from the result folder's copy of the model database: a database changed
  // since (outside the modeller, which marks its own changes) is meshed again.
  // A copy that is a link or a second name (of the project's own database, say) shows no change: it
  // is no copy, and the mesh is made again.
  const CString resultModel = In(result, L"Dravo_0.MDB");
  const bool copyLinked = g_bMeshOk != 0 && !result.IsEmpty() && Exists(resultModel) && !IsFileOfItsOwn(resultModel);
  const bool changedSinceMeshed =
      g_bMeshOk != 0 && !result.IsEmpty() && Exists(resultModel) &&
      (copyLinked || !SameContent(In(project, L"Dravo_0.MDB"), resultModel));

  // Archives of an older layout kept in the project folder.
  static const wchar_t* const kArchives[3] = {L"jcdlg.pre", L"dravo.pre", L"jcfea.pre"};
  bool inResult = false, inProject = true;
  for (const wchar_t* name : kArchives) {
    inResult = inResult || Exists(In(result, name));
    inProject = inProject && Exists(In(project, name));
  }
  if (!inResult && inProject && !result.IsEmpty())
    for (const wchar_t* name : kArchives) CopyFileW(In(project, name), In(result, name), TRUE);

  const bool hadModel = g_pCurModel != nullptr && g_pCurModel->m_pCalPara != nullptr;
  MeshParamSnapshot old;
  if (hadModel) old = TakeMeshParamSnapshot(*g_pCurModel->m_pCalPara);

  RenewGlobals();
  auto para = std::make_unique<CCalPara>();
  reader.ReadParameters(para.get());
  // A table the full read would refuse stops here, before the result folder is touched (the loads
  // too: a load that reads as no number fails the read).
  if (g_pCurModel != nullptr && reader.ReadPlanAndLoadModel() != 1)
    return Stop(Say(L"基础建模数据未能读入，数据未生成", L"The foundation model could not be read: no data generated"));
  LoadJcdlgPre();

  const bool newMesher = g_bSuperBaseModel != 0 || (g_pCurModel != nullptr && g_pCurModel->HasUnevenFsb()) ||
                         para->nGrid_Mark_New == 1 || para->nGrid3D == 1;
  // The switch written, then the parameters as written and the geological data's name read, on the
  // same open (committed at its close, before the database is copied).
  WriteGridMarkNew(projectDb, newMesher ? 1 : 0);
  *para = CCalPara();
  reader.ReadParameters(para.get());

  if (MeshParamsChanged(old, *para, hadModel)) g_bMeshOk = 0;
  if (changedSinceMeshed && newMesher && g_bMeshOk != 0) {
    g_bMeshOk = 0;
    CommandFunc::RefPrint(
        copyLinked ? Say(L"结果目录中的Dravo_0.MDB不是独立的文件（链接或同一文件的另一名称），重新划分网格并替换为副本",
                         L"Dravo_0.MDB of the result folder is no file of its own (a link or a second name of one file): "
                         L"the mesh is made again and a copy put in its place")
                   : Say(L"基础模型数据库在上次生成数据后已改动，重新划分网格",
                         L"The model database changed after the data were last generated: the mesh is made again"),
        1);
  }

  const bool geologyFile = reader.HasGeologyFile() != 0;
  reader.LendProjectDb(nullptr);
  projectDb.Close();
  if (!geologyFile && para->nKMETHOD == 0)
    AfxMessageBox(
        para->CALMETHOD == 2
            ? Say(L"---无地质资料却选择---\n\n【迭代计算桩土刚度】\n\n软件将按不迭代计算！！",
                  L"---No geological data, yet chosen:---\n\n[Iterate the pile and soil stiffness]\n\n"
                  L"The program calculates without iterating!")
            : Say(L"---无地质资料却选择---\n\n【按地质资料反算桩土刚度】\n\n软件将按指定桩土刚度进行计算！！",
                  L"---No geological data, yet chosen:---\n\n[Pile and soil stiffness from the geological data]\n\n"
                  L"The program calculates with the given pile and soil stiffness!"));

  // A mesh kept from last results that were taken without their read: when it does not read, it is
  // made again, as it would have been after a failed load of them.
  const bool keptUnread = storedUnread && newMesher && g_bMeshOk != 0;
  CommandFunc::InitProgressBar(Say(L"生成数据", L"Generating data"), 0, 100);
  CommandFunc::SetProgressBarPos(8);
  PendingMesh fresh;
  if (newMesher) {
    if (g_bMeshOk == 0) {
      if (!MeshIntoTemporaries(project, result, exe, MeshSizeMm(para->Grid_Len), reader, fresh, reason))
        return Stop(reason);
    } else if (!CopyWhole(In(project, L"Dravo_0.MDB"), In(result, L"Dravo_0.MDB"), reason)) {
      return Stop(reason);
    }
  } else {
    if (!Exists(In(project, L"Dravo_1.MDB")) || g_bMeshOk == 0) Print(L"筏板网格划分", L"Meshing the rafts");
    for (const wchar_t* name : {L"Dravo_0.MDB", L"Dravo_1.MDB"})
      if (Exists(In(project, name)) && !CopyWhole(In(project, name), In(result, name), reason)) return Stop(reason);
  }

  Print(L"清理上次结果", L"Clearing the last results");
  RenewGlobals();
  CBaseModel* m = g_pCurModel;
  Print(L"读入基础建模数据", L"Reading the foundation model");
  // A fresh mesh is read from its temporaries while they reach the disk, then put in place, read or not.
  const auto readModel = [&] {
    const CString model = fresh.pending ? fresh.tempModel : In(result, L"Dravo_0.MDB");
    const CString raft = !fresh.pending         ? In(result, L"Dravo_1.MDB")
                         : fresh.beside != nullptr ? fresh.tempShadow
                                                   : fresh.tempRaft;
    return m != nullptr && Exists(model) && Exists(raft) && reader.ReadAll(model, raft) == 1;
  };
  bool read = readModel();
  // A fresh mesh goes in place, read or not, before the generation stops or anything reads the result
  // folder's meshes; its rows may be stored meanwhile.
  const auto putMesh = [&] { return !fresh.pending || PutMeshInPlace(fresh, reader, reason); };
  if (!read && !putMesh()) return Stop(reason);
  if (!read && keptUnread) {
    g_bMeshOk = 0;
    if (!MeshIntoResultFolder(project, result, exe, MeshSizeMm(para->Grid_Len), reader, reason)) return Stop(reason);
    RenewGlobals();
    m = g_pCurModel;
    read = readModel();
  }
  if (!read)
    return Stop(Say(L"基础建模数据或网格数据未能读入，数据未生成",
                    L"The foundation model or its mesh could not be read: no data generated"));
  m = g_pCurModel;  // the model read ahead, when it was
  if (!HasComputableMembers(*m))
    return Stop(
        putMesh()
            ? CString(
                  Say(L"模型中没有可计算的基础构件（筏板、承台、独基、条基、地基梁、拉梁；不在承台或筏板下的桩不参与计"
                      L"算），数据未生成",
                      L"The model has no member to calculate (raft, pile cap, isolated footing, strip footing, "
                      L"foundation beam, tie beam; piles under no cap or raft are not calculated): no data generated"))
            : reason);
  if (CString impossible; HasImpossibleMember(*m, impossible)) return Stop(putMesh() ? impossible : reason);
  if (CString unborne; HasPileInOpening(*m, unborne)) return Stop(putMesh() ? unborne : reason);

  if (m != nullptr && m->IsHasFsb() && !putMesh()) return Stop(reason);
  if (m != nullptr && m->IsHasFsb()) {
    CommandFunc::SetProgressBarPos(55);
    if (m->m_pCalPara->nGrid_Mark_New == 1 && Exists(In(result, L"Dravo_2.MDB"))) {
      ReadFsbModel();
    } else {
      if (!Exists(In(project, L"Dravo_2.MDB")) || g_bMeshOk == 0)
        Print(L"防水板网格划分", L"Meshing the waterproof slab");
      if (Exists(In(project, L"Dravo_2.MDB"))) {
        CString target;
        GetFsbMeshDbPath(target);
        CopyFileW(In(project, L"Dravo_2.MDB"), target, FALSE);
        ReadFsbModel();
      }
    }
  }

  if (m != nullptr) {
    CommandFunc::SetProgressBarPos(64);
    Print(L"读入对话框交互输入数据", L"Reading the dialog input");
    LoadJcdlgPre();
    m->InitRfGradeDefs();

    CommandFunc::SetProgressBarPos(65);
    Print(L"半悬空墙下补充节点", L"Adding nodes under partly unsupported walls");
    SupplementWallFeaNodes(*m, g_pFsbModel);
    SaveJcfeaPre();

    CommandFunc::SetProgressBarPos(75);
    MakeResultObjects();

    CommandFunc::SetProgressBarPos(80);
    Print(L"分析构件连接关系", L"Analysing the member connections");
    BuildModelTopology(*m, g_pFsbModel);
    if (m->m_pBaseMap != nullptr) m->m_pBaseMap->BuildAll(*m, g_pFsbModel);
    BuildFeaChessBoard();
    SaveOwnPlateThickness();
    RotateAllTriangleDais(*m);
    UpdateAllMultiPileDais(*m);
    SetAllDaisCalcuType(*m);
    CollectTiaojiFsbPlates(*m, g_pFsbModel);
    CollectTiaojiFsbNodes(*m, g_pFsbModel);
    AssignPlateRebarAngles(*m, g_pFsbModel);
    m->ApplyMaterialsAndPlateLoads();
    if (g_pFsbModel != nullptr) g_pFsbModel->InitPlateLoads(*m);
    TakeSolidFieldsFromPlates();

    CommandFunc::SetProgressBarPos(82);
    Print(L"筏板内生成房间", L"Generating rooms in the rafts");
    BuildZivRooms(*m);
    if (m->m_pBaseMap != nullptr) m->m_pBaseMap->BuildLineRoomMap();
    BuildRaftStrips(*m, g_pFsbModel);

    CommandFunc::SetProgressBarPos(85);
    Print(L"地基梁合并处理", L"Merging foundation beams");
    BuildDiliangGroups(*m);
    BuildDiliangMacros(*m);
    BuildLaliangChains(*m);
    BuildTiaojiGroups(*m);
    AssignMacroNumbers(*m);

    CommandFunc::SetProgressBarPos(90);
    Print(L"生成组合墙用于筏板冲切计算", L"Grouping walls for the raft punching checks");
    BuildPunchWallGroups(*g_pCurModel);
    BuildColumnWallPunchGroups(*g_pCurModel);
    BuildCompressMembers(*g_pCurModel);

    Print(L"上部荷载按计算区域分组", L"Grouping the superstructure loads by region");
    AssignPointLoadsToRegions(*g_pCurModel, g_pFsbModel);
    SpreadPmNodeLoadToWalls(*g_pCurModel);
    BuildFeaPlateRegionMap(*g_pCurModel, g_pFsbModel);

    CommandFunc::SetProgressBarPos(94);
    if (m->m_pCalPara->nSave_KSoil == 0) {
      Print(L"读入前处理数据", L"Reading the preprocessing data");
      LoadDravoPre();
      ApplyPlateDefsToFeaPlates();
    }

    CommandFunc::SetProgressBarPos(95);
    Print(L"试算桩土初始刚度", L"Estimating the initial pile and soil stiffness");
    if (m->m_pCalPara->JS_ALF == 1) CalcuPileEndRatio(*g_pCurModel, g_pMainModel, CurCalPara(), SoilOfRun());
    CalcuInitPileSoilStiffness(*g_pCurModel, g_pMainModel, CurCalPara(), SoilOfRun());
    if (m->m_pCalPara->bNewMethodCalK != 0)
      PrepareSettleCoefsNew(CurrentRunContext());
    else
      PrepareSettleCoefsOld(CurrentRunContext());
    SetFsbPileStiffness(*m, g_pFsbModel);
    EqualiseDaisPileStiffness(*m);

    CommandFunc::SetProgressBarPos(96);
    Print(L"计算地基承载力", L"Calculating the bearing capacity");
    ApplyRaftDijiCapPara(*g_pCurModel);
    ApplyRegionDijiCapPara(*m);
    ApplyDaisDijiCapPara(*m);
    ApplyDiliangDijiCapPara(*m);
    ApplyTiaojiDijiCapPara(*m);
    ApplyDujiDijiCapPara(*g_pCurModel);

    for (const UncarriedLoad& u : FindUncarriedLoads(*g_pCurModel))
      CommandFunc::RefPrint(UncarriedLoadText(*g_pCurModel, u, QGetLanguageCode() == 1), 1);
    for (const UnsupportedMember& u : FindUnsupportedMembers(*g_pCurModel))
      CommandFunc::RefPrint(UnsupportedMemberText(*g_pCurModel, u, QGetLanguageCode() == 1), 1);

    CommandFunc::SetProgressBarPos(98);
    // The new data are complete. Each archive replaces its file whole; a file that cannot be written
    // has been named and has failed the command, and the rest of the last results stay. Only when
    // all are written do the reports, drawings and result databases of the last run go.
    // The archives are written beside their files while the mesh's rows may still be stored, and
    // put in place (their failures reported) after the mesh.
    HeldResultArchives archives;
    bool archiveFailed = false;
    {
      HeldResultArchives::Here here(archives);
      archiveFailed = SaveDravoResult() < 0 || SaveJcfsbResult() < 0;
      if (!archiveFailed) SaveJcdlgPre();
    }
    if (!putMesh()) return Stop(reason);
    Print(L"保存数据", L"Saving the data");
    const int writeFailures = ResultWriteFailures();
    archives.Commit();
    if (archiveFailed) return Stop(CString());
    if (ResultWriteFailures() != writeFailures) return Stop(CString());
    DeleteStaleResults();
  }
  if (!putMesh()) return Stop(reason);
  StampSessionModel();
  CommandFunc::SetProgressBarPos(100);
  CommandFunc::RestoreProgressBar();
  return 1;
}

namespace {

// The files a load of the last results needs; without them a message box says so.
bool StoredResultsThere(const CString& result) {
  if (Exists(In(result, L"Dravo_0.MDB")) && Exists(In(result, L"Dravo_1.MDB")) && Exists(In(result, L"dravo.result")))
    return true;
  AfxMessageBox(Say(L"没有计算结果文件，\n请重新生成数据!", L"There are no result files.\nGenerate the data again!"));
  return false;
}

}  // namespace

int TakeStoredParameters() {
  CString result;
  GetResultPath(result);
  if (!StoredResultsThere(result)) return 0;
  RenewGlobals();
  s_storedMeshUnread = true;
  return g_pCurModel != nullptr && CBaseReader().ReadStoredParameters() == 1 ? 1 : 0;
}

void KeepSeparateMemberLoads(CBaseModel& model, const CFsbModel* fsb) {
  CalcuAllDujiLoads(model, fsb);
  CalcuAllDaisLoads(model, fsb);
  CalcuAllTiaojiLoads(model, fsb);
}

namespace {

CString StaleResultsText() {
  return Say(L"模型已更改：基础模型数据库在上次生成数据后已改动，上次计算结果与模型不符，未读入；请重新生成数据并计算",
             L"The model has changed: the model database changed after the data were last generated, so the last "
             L"results do not belong to the model and were not read; generate the data and analyse again");
}

// The project's model database as this session's results were made or read from it: its size and
// an FNV-1a hash of its bytes.
struct ModelStamp {
  bool held = false;
  std::uint64_t size = 0, hash = 0;
  bool operator==(const ModelStamp&) const = default;
};
ModelStamp s_sessionModel;

ModelStamp StampOf(const CString& file) {
  ModelStamp s;
  std::ifstream in(ToNativePath(file.GetString()), std::ios::binary);
  if (!in) return s;
  s.hash = 1469598103934665603ull;
  char buf[65536];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    const auto n = static_cast<std::size_t>(in.gcount());
    for (std::size_t i = 0; i < n; ++i) s.hash = (s.hash ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
    s.size += n;
  }
  s.held = true;
  return s;
}

}  // namespace

CString StaleResultsReason() {
  // Only looked at: a result folder not there is not made.
  const CString result = ResultFolderOf(g_strProjectPath, CurrentEdition());
  const CString copy = In(result, L"Dravo_0.MDB"), model = In(g_strProjectPath, L"Dravo_0.MDB");
  if (result.IsEmpty() || !Exists(copy) || !Exists(model) || !IsFileOfItsOwn(copy) || SameContent(model, copy))
    return CString();
  return StaleResultsText();
}

void StampSessionModel() {
  s_sessionModel = g_strProjectPath.IsEmpty() ? ModelStamp() : StampOf(In(g_strProjectPath, L"Dravo_0.MDB"));
}

CString SessionModelChangedReason() {
  if (!s_sessionModel.held) return CString();
  const ModelStamp now = g_strProjectPath.IsEmpty() ? ModelStamp() : StampOf(In(g_strProjectPath, L"Dravo_0.MDB"));
  return now == s_sessionModel ? CString() : StaleResultsText();
}

int LoadAnalysisResults() {
  s_storedMeshUnread = false;
  CString result;
  GetResultPath(result);
  if (!StoredResultsThere(result)) return 0;
  Print(L"正在载入数据，请稍候...", L"Loading data, please wait...");
  CommandFunc::InitProgressBar(Say(L"读入数据", L"Reading data"), 0, 100);
  RenewGlobals();
  CBaseModel* m = g_pCurModel;
  int ok = m != nullptr ? 1 : 0;
  if (m != nullptr) {
    CommandFunc::SetProgressBarPos(8);
    Print(L"读入基础建模数据", L"Reading the foundation model");
    CBaseReader reader;
    if (reader.ReadAll() != 1) ok = 0;
    if (ok == 1 && m->IsHasFsb() && Exists(In(result, L"Dravo_2.MDB"))) {
      CommandFunc::SetProgressBarPos(55);
      if (ReadFsbModel() != 1) ok = 0;
    }
  }
  if (ok == 1 && (LoadJcfeaPre() < 0 || LoadJcdlgPre() < 0)) ok = 0;
  if (ok == 1) {
    m->InitRfGradeDefs();
    CommandFunc::SetProgressBarPos(75);
    MakeResultObjects();
    CommandFunc::SetProgressBarPos(80);
    Print(L"读入上次计算结果", L"Reading the last results");
    // A stored archive that does not fit the model is a failed load, not a loaded project: the
    // analysis is no longer taken as done.
    if (LoadDravoResult() < 0 || LoadJcfsbResult() < 0) {
      ok = 0;
      g_bAnalysisDone = 0;
      WriteStatusFile();
    }
  }
  if (ok == 1) {
    BuildModelTopology(*m, g_pFsbModel);
    if (m->m_pBaseMap != nullptr) {
      m->m_pBaseMap->BuildAll(*m, g_pFsbModel);
      m->m_pBaseMap->BuildLineRoomMap();
    }
    BuildFeaChessBoard();
    ApplyPlateDefsToFeaPlates();
    RotateAllTriangleDais(*m);
    UpdateAllMultiPileDais(*m);
    SetAllDaisCalcuType(*m);
    CollectTiaojiFsbPlates(*m, g_pFsbModel);
    CollectTiaojiFsbNodes(*m, g_pFsbModel);
    AssignMacroNumbers(*m);
    AssignPointLoadsToRegions(*g_pCurModel, g_pFsbModel);
    SpreadPmNodeLoadToWalls(*g_pCurModel);
    BuildFeaPlateRegionMap(*g_pCurModel, g_pFsbModel);
    KeepSeparateMemberLoads(*m, g_pFsbModel);
    StampSessionModel();
    CommandFunc::SetProgressBarPos(100);
    m->m_nStatus |= 8;
  }
  CommandFunc::RestoreProgressBar();
  return ok;
}
