/*
 * Edits the settings that decide which loads are combined, then generates the combination table
 * and writes it to the model database. Stored settings are loaded, shown in the dialog and written
 * back on acceptance. If the load source or the custom cases changed, the superstructure is read
 * again before the generator for the current building code fills the rows. Settings live in two
 * places, the model database and the settings INI file, and both are updated. The material tables
 * follow when the code edition changes.
 */
#include "shell/cmdLoadZH.h"

#include "data/CalParaRecords.h"
#include "tables/LoadZhuHeTable.h"
#include "data/clsJcModelDb.h"
#include "dao/zorDAODatabase.h"
#include "session/EditServices.h"
#include "hostapi/VezaHost.h"
#include "loads/LoadCombGenerators.h"
#include "session/DataReread.h"
#include "session/ModellerGlobals.h"
#include "session/ModuleState.h"
#include "session/ShellFiles.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/FileApi.h"
#include "winapi/Profile.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <vector>

long g_SoilUseMark = 0;
long g_WaterUseMark = 0;

namespace {

// Capacity of the row buffer and the upper limit on the rows written.
constexpr int kCombinationRows = 1000;

bool SameParaNums(const ParaNumsValues& a, const ParaNumsValues& b) {
  // Compared field by field: a field added to ParaNumsValues must be added here too, or a change
  // to it goes unnoticed.
  return a.cMarkDead == b.cMarkDead && a.cMarkLive == b.cMarkLive && a.numsDead == b.numsDead &&
         a.numsLive == b.numsLive && a.soilUse == b.soilUse && a.waterUse == b.waterUse && a.soilHave == b.soilHave &&
         a.waterHave == b.waterHave && a.strDead == b.strDead && a.strLive == b.strLive && a.rfdb == b.rfdb;
}

// 0 stays 0 and 2 stays 2; any other flag becomes 1, so 3 gives 1.
int ModeOf(long loadFlag) { return loadFlag == 2 ? 2 : loadFlag != 0 ? 1 : 0; }

void WriteFactors(const double factors[kLoadZhuHeFactors]) {
  for (int i = 0; i < kLoadZhuHeFactors; ++i) {
    CString key, value;
    // Keys run from dBlp0 upwards; a factor of 1.35 is stored as 1.350000.
    key.Format(L"dBlp%d", i);
    value.Format(L"%f", factors[i]);
    WritePrivateProfileStringW(L"LoadZhuHe", key, value, g_SettingsIniPath);
  }
}

}  // namespace

int EditLoadCombinationParameters(clsJcModelDb& db, long& loadFlag, int& changed, int kinds[7], double factors[14]) {
  LoadZhuHeDialogValues v;
  db.ReadLoadChose(v.chosenLoads, 68);
  v.liveFactor = 1.0;
  db.ReadLoadXiShu(v.xishu, v.liveType, v.liveFactor, v.columnMomentFlag);
  db.ReadParaNums(v.paraNums);
  ReadLoadZhuHeFactors(g_SettingsIniPath, v.factors);
  v.loadFlag = db.ReadLoadFlag();
  ReadLoadKindSwitches(g_SettingsIniPath, v.kinds, v.values);
  // Kept to find out after the dialog what the user changed.
  const LoadZhuHeDialogValues before = v;

  // Cancelling returns before anything is written. With no dialog installed, the stored values
  // count as accepted and the rest runs.
  if (LoadZhuHeDialogFn dialog = GetLoadZhuHeDialog(); dialog != nullptr && dialog(v) != IDOK) return 0;

  db.WriteLoadFlag(v.loadFlag);
  // Slot 0 holds the mode, so switch i lands in slot i + 1.
  kinds[0] = ModeOf(v.loadFlag);
  for (int i = 0; i < kLoadKindSwitches; ++i) kinds[i + 1] = v.kinds[i];
  db.WriteLoadXiShu(v.xishu, v.liveType, v.liveFactor, v.columnMomentFlag);
  // Live type 1 puts the one factor into every row of Points_Load.
  if (v.liveType == 1 && db.GetDatabase() != nullptr) {
    CString sql;
    sql.Format(L"update Points_Load set fLiveLoad_Blp = %f", v.liveFactor);
    db.GetDatabase()->Execute(sql);
  }
  // The fourteenth factor is a switch kept as +1 or -1.
  v.factors[13] = v.factors[13] > 0 ? 1.0 : -1.0;
  // Copied after the switch is normalised (0 becomes -1), so the generator and the INI file get
  // the same values.
  std::copy(v.factors, v.factors + kLoadZhuHeFactors, factors);
  WriteFactors(v.factors);
  // The combination mode is read from the file and passed straight back, so only the switches and
  // their values change.
  WriteLoadKindSwitches(g_SettingsIniPath, v.kinds, v.values, ReadLoadCombinationMode(g_SettingsIniPath));
  loadFlag = v.loadFlag;
  changed = v.loadFlag != before.loadFlag || !SameParaNums(v.paraNums, before.paraNums) ? 1 : 0;
  db.WriteParaNums(v.paraNums);
  g_SoilUseMark = v.paraNums.soilUse;
  g_WaterUseMark = v.paraNums.waterUse;
  // Changed switches raise only the return value, not changed, because they call for new
  // combinations but not for a new read.
  const bool switchesChanged = !std::equal(v.kinds, v.kinds + kLoadKindSwitches, before.kinds);
  return changed || switchesChanged ? 2 : 1;
}

bool RunLoadCombinationSettings() {
  if (RefuseAfterFailedRead(L"dravo_setloadzhuhe")) return false;
  if (g_CurDbName.IsEmpty()) {
    FailWithoutModel(L"dravo_setloadzhuhe");
    return false;
  }
  long loadFlag = 0;
  int changed = 0;
  int kinds[7] = {};
  double factors[kLoadZhuHeFactors] = {};
  {
    clsJcModelDb db;
    if (!db.Open(g_CurDbName, 1)) return true;
    if (!IsExistingFile(g_WorkPath + L"\\中间数据\\dsnjcd.data") && IsExistingFile(g_WorkPath + L"\\WWNL1.OUT"))
      w3nInterfaceMgr::RunCmdFromName(L"qelcmp_jcnld", 0, 0);
    const int r = EditLoadCombinationParameters(db, loadFlag, changed, kinds, factors);
    // Closed before RereadData runs; the generation below opens a fresh one.
    db.Close();
    if (r == 0 || g_DataSource.IsNotLoadCombByJC()) return true;
  }
  if (loadFlag != 0 && changed && !RereadData(static_cast<int>(loadFlag), 0)) return true;

  const LoadCombinationGenerators& g = GetLoadCombinationGenerators();
  const int code = QGetBuildingCodeType();
  // 1 selects Eurocode, 2 ACI, any other code the Chinese generator.
  const GenerateLoadCombinationsFn generate = code == 1 ? g.eurocode : code == 2 ? g.aci : g.chinese;
  // Until the edition's generator exists the stored table stays as it is.
  if (generate == nullptr) return true;
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return true;
  RaftCalParaRec raftRec;
  // Set to defaults first, then overlaid with the stored record.
  InitRaftCalPara(raftRec);
  db.ReadRaftCalPara(raftRec);
  RaftCombinationValues raft;
  raft.IF_WATERK = raftRec.IF_WATERK;
  raft.IF_WATER1 = raftRec.IF_WATER1;
  raft.cwater_bz = raftRec.cwater_bz;
  raft.cwater = raftRec.cwater;
  raft.nBaseLoadTopWaterMerge = raftRec.nBaseLoadTopWaterMerge;
  StandardOptionRec options;
  if (code == 1 || code == 2) db.ReadStandardOption(options);
  std::vector<LoadZhuHeItem> rows(kCombinationRows);
  for (LoadZhuHeItem& row : rows) InitLoadZhuHeItem(row);
  // The generator's count is forced into 0 to 1000, so WriteLoadZhuHe never reads past the buffer.
  const int count = std::clamp(generate(factors, kinds, raft, options, rows.data(), kCombinationRows), 0, kCombinationRows);
  // Read before the combinations' edition is written: a model without its own row takes theirs.
  bool heldMaterials = false;
  const int materialEdition = db.ReadMaterialEdition(&heldMaterials);
  const int edition = code == 1 || code == 2 ? code : 0;
  db.WriteLoadZhuHe(rows.data(), count);
  db.WriteLoadCombEdition(edition);
  // Materials of another edition are kept for it (as on a re-read): those kept for this edition come back,
  // else its defaults, with a line saying which.
  if (heldMaterials && materialEdition != edition) {
    KeptMaterialTables kept;
    db.ReadKeptMaterials(kept);
    const bool takenBack = SwitchMaterialEdition(kept, materialEdition, edition);
    // Each write runs only if the one before succeeded, and the change is reported only after all
    // three.
    if (db.WriteMaterialPara() && db.WriteKeptMaterials(kept) && db.WriteMaterialEdition(edition))
      PrintMaterialEditionChange(kept, materialEdition, edition, takenBack);
  }
  db.Close();
  g_HasLoadCombinations = 1;
  return true;
}

void cmdLoadZH::Do() {
  cmdBase::Do();
  if (!RunLoadCombinationSettings()) return;
  g_ModelModified = 1;
  g_ChangedSinceBackup = 1;
}

namespace {

cmdLoadZH g_loadZh;
const w3nRegistCommand g_regLoadZh(L"dravo_setloadzhuhe", &g_loadZh, 20);

}  // namespace
