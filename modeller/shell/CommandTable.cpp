// The modeller's command table (the analysis plug-in's own: analysis/shell/CommandTable.cpp).
#include "shell/CommandTable.h"

#include "data/CalcParameterEdit.h"
#include "entities/CommandDisplay.h"
#include "data/MemberGroups.h"
#include "ops/V_Dlg_EditRaft.h"
#include "dlg/V_Dlg_ImExport.h"
#include "session/EditServices.h"
#include "edit/clsDelete.h"
#include "ops/clsEditBase.h"
#include "edit/clsEditLoad.h"
#include "edit/clsHaunch.h"
#include "edit/clsModify.h"
#include "edit/clsStretch.h"
#include "entities/EntityServices.h"
#include "entities/FoundationServices.h"
#include "entities/GridNetwork.h"
#include "entities/TmpGrid.h"
#include "import/ForeignModelConversion.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "import/clsImportDwg.h"
#include "loads/LoadPanel.h"
#include "loads/UpperLoadViewer.h"
#include "ops/clsAppDJ.h"
#include "ops/clsAppDJAuto.h"
#include "ops/clsAppDais.h"
#include "ops/clsAppGrid.h"
#include "ops/clsAppLine.h"
#include "ops/clsAppZD.h"
#include "ops/clsAppPile.h"
#include "ops/clsAppRaft.h"
#include "ops/DJDefinitionMerge.h"
#include "ops/clsAppRaftEdit.h"
#include "ops/clsPickApp.h"
#include "ops/clsAppPileRaft.h"
#include "ops/clsEditPile.h"
#include "shell/clsConnect.h"
#include "session/BackupManager.h"
#include "session/DataReread.h"
#include "session/ExportedFunctions.h"
#include "session/ModellerGlobals.h"
#include "shell/ProjectSave.h"
#include "shell/ReadSummary.h"
#include "superstructure/QELCad.h"
#include "w3n/w3nCmdAdministrator.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"
#include "winapi/WinUser.h"
#include "session/ModuleState.h"
#include "shell/CommandDescriptions.h"

#include <array>
#include <cstdint>

namespace {

// Stands behind "dravo_null" and "dravo_fbeam_edit_stretch_no_raft": both names are registered,
// but running them touches nothing.
void NoOp() {}

// "dravo_save", "dravo_saveas": nothing without a model database path.
void SaveEntry() {
  // With g_ModelFileUnread set, SaveProject() is tried even when the path is empty; RereadData
  // clears that flag once a read has gone through. With the flag clear and no path the command
  // ends quietly, not as failed. Only a save that was tried and returned false fails the command.
  if ((g_ModelFileUnread || !g_CurDbName.IsEmpty()) && !SaveProject()) CommandFunc::FailCommand(L"");
}

// "dravo_read": the re-read of kind 1 with the combination factors written.
void ReadEntry() {
  // Must come before the re-read. With no current database RereadData does not read the stored
  // data source, yet it writes g_DataSource back near its end; this call first takes item 2 from
  // the folder's Dravo_0.MDB, so that the stored setting is not replaced by the session's.
  KeepStoredCombinationSource();
  // The second argument makes RereadData rewrite the "LoadZhuHe" section of the settings file from
  // the defaults. Factors edited in that file are lost by this command.
  const bool read = RereadData(1, 1) != 0;
  // Reported for both outcomes and ahead of the early return below, so a read that works passes
  // false here and a refused one passes true.
  NoteModelReadFailed(!read);
  // RereadData shows or prints its own reason when the .qel file is missing or unreadable or the
  // database is refused, so the failure adds no text of its own.
  if (!read) {
    CommandFunc::FailCommand(L"");
    return;
  }
  // The summary needs the project name. Without one the read still counts as done and only the
  // summary is left out.
  wchar_t project[1024] = {};
  if (qelGetPrjName(project, 1024) && project[0] != 0) PrintModelReadSummary(g_CurDbName, CString(project));
}

// The parameter commands: the parameter dialog from its page.
void SetParaEntry() { RunParameterCommand(3083, 1); }
// Differs from SetParaEntry in the second argument alone, 0 in place of 1; both start at page
// 3083.
void SetParaExEntry() { RunParameterCommand(3083, 0); }
// The placement-parameter commands: the dialog from the placement page, no reading again.
void FootingAutoParaEntry() { clsCommandCall().ShowParaPage(3010); }
void CapAutoParaEntry() { clsCommandCall().ShowParaPage(3013); }
void StripAutoParaEntry() { clsCommandCall().ShowParaPage(3008); }

// "dravo_undo", "dravo_redo": the platform's last step of the drawing back or again.
void UndoEntry() { clsCommandCall().Undo(); }

void RedoEntry() { clsCommandCall().Redo(); }

// "dravo_dzzl_showbar", "dravo_dzzl_showbar_old": the geological-data bar.
void ZivDataBarEntry() { clsCommandCall().ShowZivDataBar(0); }
void ZivDataBarOldEntry() { clsCommandCall().ShowZivDataBar(1); }

// "dravo_pile_sel": the current pile definition chosen.
void PileSelectEntry() { clsCommandCall().SelectPileDef(); }

// Guards: they say why in their own words and end the command; past them, the operation.
bool RaftsExist() {
  if (CheckRaftExists()) return true;
  CommandFunc::FailCommand(L"");
  return false;
}

// The raft-centre marks go when the command's life ends.
int ClearRaftCentreMarks() {
  // The deletion stays between the begin and end calls. A return added between them would leave
  // the edit open after the command is over.
  BeginEditEntityNested();
  DeleteLayerEntities(989);
  EndEditEntityNested();
  // The signature is the one QRegisterCommandLifeCleaner takes; nothing in this function reports a
  // failure through the result.
  return 1;
}

void RaftCentreEntry() {
  if (!RaftsExist()) return;
  // Registered after the guard, so a refused command leaves no cleaner behind, and before the
  // check runs, so the marks have their cleaner from the moment they are drawn.
  QRegisterCommandLifeCleaner(&ClearRaftCentreMarks);
  clsConnect().CheckRaftCentre();
}


// "dravo_dais_merge" is the definition replacement started from the caps: this entry only makes
// sure that there is at least one cap, then DefReplaceCommand() does the work.
void CapMergeEntry() {
  if (GetGroupCount(kKindDais) == 0) {
    MessageBoxW(QGetMainhWnd(), QGetLanguageCode() == 1 ? L"The project has no pile cap: the command does not apply!" : L"工程中没有承台，不能应用此功能!",
                ModellerCaption(), MB_ICONEXCLAMATION);
    // The message box has already told the user why, so the text is empty; the call is still
    // needed for the command to count as failed and not as finished.
    CommandFunc::FailCommand(L"");
    return;
  }
  DefReplaceCommand();
}

// Rafts and waterproof slabs are both raft regions.
// "dravo_zd_auto": the piers are sized by the analysis plug-in's model builder.
void PierAutoEntry() {
  // Tested before anything is placed, because ZDAutoCommand() relies on the builder. A project not
  // yet analysed gets the box naming the two steps to run first, and the command fails without
  // touching the piers.
  if (!IsJcModelBuilderReady()) {
    MessageBoxW(QGetMainhWnd(),
                QGetLanguageCode() == 1 ? L"Generate the data and analyse first (BaseGenData, BaseAnalysis)!"
                                        : L"请先到\"基础计算及结果输出\"模块\n执行生成数据、计算分析！",
                ModellerCaption(),
                MB_ICONEXCLAMATION);
    CommandFunc::FailCommand(L"");
    return;
  }
  ZDAutoCommand();
}

// "dravo_clear_tempobj": the delayed temporary objects go.
void ClearTempObjectsEntry() {
  // No node group means there is no model to work on. The command then ends without failing,
  // unlike the guards above, and before an edit has been opened that would need closing.
  if (GetMemberGroup(kKindNode) == nullptr) return;
  BeginEditEntityNested();
  SetCurrentLayerByKind(993);
  DeleteLayerEntities(993);
  EndEditEntityNested();
}

// "dravo_auto_stretch": piers and walls start from no reach, beams and strips are drawn again with
// their height range, then walls, columns and piles reach down to the foundations under them.
void AutoStretchEntry() {
  // RereadData runs this command by its name "dravo_auto_stretch" as the last step before it
  // clears the undo data, so the name in the table and the one there must stay the same. Without a
  // node group it returns quietly, and the read goes on.
  if (GetMemberGroup(kKindNode) == nullptr) return;
  // The order matters: the old reach is dropped first and the beams and strips are redrawn next,
  // so that the linked members below are measured against current foundations and not against an
  // earlier stretch.
  ResetPierAndWallStretch();
  RefreshBeamAndStripEntities(1);
  // Only the update of the linked members sits inside this edit; the two calls above run outside
  // it.
  BeginEditEntityNested();
  UpdateLinkedMembersOfGroup();
  EndEditEntityNested();
}

// "dravo_test_layer": the platform's layer command.
void TestLayerEntry() { w3nInterfaceMgr::RunCmdFromName(L"layer"); }

// The argument entries of the raft edits record their undo steps; the edit panel starts them.
void RaftLinkPointsEx(std::uint64_t, std::int64_t) {
  // Set before the operation starts. The plain entry in the table calls the same
  // RaftLinkPointsCommand() without setting the flag, so this line is the whole difference between
  // the two ways in.
  g_RaftEditUndo = 1;
  RaftLinkPointsCommand();
}
void RaftStretchLinesEx(std::uint64_t, std::int64_t) {
  g_RaftEditUndo = 1;
  RaftStretchLinesCommand();
}
// The panel passes its window.
void RaftOverhangEx(std::uint64_t wParam, std::int64_t) {
  g_RaftEditUndo = 1;
  // The window pointer travels through the command interface as a 64-bit integer and is turned
  // back here, so the caller must pass the address of a CWnd that is still alive. This entry also
  // runs a different function from the plain one: RaftOverhangPanelCommand with the window, where
  // the table's plain entry is RaftOverhangCommand without one.
  RaftOverhangPanelCommand(reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(wParam)));
}
// Both rows of "dravo_raft_edit_regionnew" point here, so a change to this function reaches the
// two registrations alike.
void RaftEditRegionEx(std::uint64_t, std::int64_t) {
  g_RaftEditUndo = 1;
  RaftEditRegionNewCommand();
}

// One row of the table below. The rows are filled by position, so the order of the fields must not
// change without changing every row. The array's size is written out: one row too many does not
// compile, but one too few leaves an empty row at the end, with a null name that the registration
// loop would still pass on. Adding a command therefore means adding to the size as well.
struct Registration {
  const wchar_t* name;
  // Handed to the platform unchanged as the last argument of AddCommand. The values are sums of
  // bits: 20 is 16 + 4, and 5 is 4 + 1. Of all the rows, only those of the raft edits whose names
  // end in "new" carry 5.
  std::uint16_t flags;
  // Run when the command is started by name alone; every row has one, if only NoOp.
  w3nCmdEntry entry;
  // Run when the command is started with its two arguments. It is null for commands without such a
  // form; only "dravo_import_pile" and the raft edits ending in "new" have one.
  w3nCmdEntryEx entryEx;
};

// "dravo_raft_edit_regionnew" stands twice, with the same entries.
const std::array<Registration, 108> kRegistrations = {{
    {L"dravo_read", 20, &ReadEntry, nullptr},
    {L"dravo_dzzl_showbar", 16, &ZivDataBarEntry, nullptr},
    {L"dravo_dzzl_showbar_old", 16, &ZivDataBarOldEntry, nullptr},
    {L"dravo_show_top_load", 0, &ShowTopLoadCommand, nullptr},
    {L"dravo_pt_load_edit", 0, &PointLoadEditCommand, nullptr},
    {L"dravo_line_load_edit", 0, &LineLoadEditCommand, nullptr},
    {L"dravo_load_del", 0, &LoadDeleteCommand, nullptr},
    {L"dravo_setpara", 20, &SetParaEntry, nullptr},
    {L"dravo_setparaex", 20, &SetParaExEntry, nullptr},
    {L"dravo_load_customization", 0, &LoadCustomizationCommand, nullptr},
    {L"dravo_dj_app", 0, &PlaceFootingsEntry, nullptr},
    {L"dravo_dj_autodlg", 20, &FootingAutoParaEntry, nullptr},
    {L"dravo_dj_auto", 0, &FootingAutoCommand, nullptr},
    {L"dravo_dj_double", 0, [] { PlaceColumnFootingsEntry(4); }, nullptr},
    {L"dravo_dj_multical", 0, [] { PlaceFenceFootingsEntry(1); }, nullptr},
    {L"dravo_dj_wall", 0, [] { PlaceFenceFootingsEntry(3); }, nullptr},
    {L"dravo_dj_onefbeam", 0, [] { PlaceColumnFootingsEntry(5); }, nullptr},
    {L"dravo_dj_doufbeam", 0, [] { PlaceColumnFootingsEntry(6); }, nullptr},
    {L"dravo_dj_meger", 4, &MergeFootingDefsCommand, nullptr},
    {L"dravo_dj_bookout_one", 16, &DJBookOutOneCommand, nullptr},
    {L"dravo_dj_bookout_all", 20, &DJBookOutAllCommand, nullptr},
    {L"dravo_dais_app", 0, &DaisAppCommand, nullptr},
    {L"dravo_dais_auto_dlg", 20, &CapAutoParaEntry, nullptr},
    {L"dravo_dais_auto", 0, &DaisAutoCommand, nullptr},
    {L"dravo_dais_unite", 0, &DaisUniteCommand, nullptr},
    {L"dravo_dais_random", 0, &DaisRandomCommand, nullptr},
    {L"dravo_dais_parallel", 0, [] { clsEditDais unused; }, nullptr},
    {L"dravo_dais_bookout_one", 16, &DaisBookOutOneCommand, nullptr},
    {L"dravo_dais_bookout_all", 20, &DaisBookOutAllCommand, nullptr},
    {L"dravo_dais_merge", 0, &CapMergeEntry, nullptr},
    {L"dravo_pile_app", 0, &PileAppCommand, nullptr},
    {L"dravo_pile_sel", 0, &PileSelectEntry, nullptr},
    {L"dravo_pile_beamdown", 0, &PileBeamDownCommand, nullptr},
    {L"dravo_pile_raftdown", 0, &PileRaftDownCommand, nullptr},
    {L"dravo_pile_group", 0, &PileGroupCommand, nullptr},
    {L"dravo_pile_changek", 0, &PileChangeKCommand, nullptr},
    {L"dravo_import_pile", 4, &ImportPileCommand, &ImportPileCommandEx},
    {L"dravo_calpilelen", 0, &CalcPileLengthsCommand, nullptr},
    {L"dravo_calpilenums", 0, &CalcPileNumsCommand, nullptr},
    {L"dravo_modifypilelen", 0, &ModifyPileLengthCommand, nullptr},
    {L"dravo_xiaohe_pile", 16, [] { clsConnect().CheckPileGroupCentre(); }, nullptr},
    {L"dravo_clear_tempobj", 4, &ClearTempObjectsEntry, nullptr},
    {L"dravo_fbeam_app", 0, &FBeamAppCommand, nullptr},
    {L"dravo_fbeam_edit_stretch", 0, &FBeamStretchCommand, nullptr},
    {L"dravo_fbeam_edit_stretch_no_raft", 0, &NoOp, nullptr},
    {L"dravo_fbeam_edit_delstretch", 0, &FBeamDelStretchCommand, nullptr},
    {L"dravo_fbeam_haunched", 0, &FBeamHaunchCommand, nullptr},
    {L"dravo_fbeam_del_haunched", 0, &FBeamDelHaunchCommand, nullptr},
    {L"dravo_zd_app", 0, &ZDAppCommand, nullptr},
    {L"dravo_zd_auto", 0, &PierAutoEntry, nullptr},
    {L"dravo_ll_app", 0, &LLAppCommand, nullptr},
    {L"dravo_del_obj", 0, &DelObjCommand, nullptr},
    {L"dravo_raft_edit_stretch", 0, &RaftStretchEdgesCommand, nullptr},
    {L"dravo_raft_edit_linkpt", 0, &RaftLinkCornersCommand, nullptr},
    {L"dravo_raft_edit_parallel", 0, &RaftParallelEdgeCommand, nullptr},
    {L"dravo_raft_edit_region", 0, &RaftEditRegionCommand, nullptr},
    {L"dravo_raft_del_hole", 0, &RaftDeleteHoleCommand, nullptr},
    {L"dravo_raft_edit", 16, &RaftEditCommand, nullptr},
    {L"dravo_raft_app", 0, &RaftAppCommand, nullptr},
    {L"dravo_raft_app_thick", 0, &RaftThickCommand, nullptr},
    {L"dravo_raft_app_elevator", 0, &RaftElevatorCommand, nullptr},
    {L"dravo_raft_app_thin", 0, &RaftThinCommand, nullptr},
    {L"dravo_raft_app_hole", 0, &RaftHoleCommand, nullptr},
    {L"dravo_raft_addy", 0, &RaftAddHaunchCommand, nullptr},
    {L"dravo_raft_dely", 0, &RaftDeleteHaunchCommand, nullptr},
    {L"dravo_transvesk", 0, &TransForeignModel, nullptr},
    {L"dravo_transvesk2", 0, &TransForeignModel, nullptr},
    {L"dravo_null", 20, &NoOp, nullptr},
    {L"dravo_xiaohe_raft", 16, &RaftCentreEntry, nullptr},
    {L"dravo_modify_botelevate", 0, &ModifyBotElevateCommand, nullptr},
    {L"dravo_modify_step1h", 0, &ModifyStep1HCommand, nullptr},
    {L"dravo_clear_all", 0, &RunDefinitionCleanUp, nullptr},
    {L"dravo_modify_load", 0, &ModifyLoadCommand, nullptr},
    {L"dravo_modify_eccentric", 0, &ModifyEccentricCommand, nullptr},
    {L"dravo_modify_hinge", 0, &ModifyHingeCommand, nullptr},
    {L"dravo_bookout_style", 20, [] { RunCalcBookViewer(L"\\*0"); }, nullptr},
    {L"dravo_bookout_partdrang_col", 20, &PartdrangColCommand, nullptr},
    {L"dravo_bookout_partdrang_pile", 20, &PartdrangPileCommand, nullptr},
    {L"dravo_auto_stretch", 4, &AutoStretchEntry, nullptr},
    {L"dravo_handwork_backup", 20, [] { BackupManager().ManualBackup(); }, nullptr},
    {L"dravo_delete_backup", 20, [] { BackupManager().ShowDeleteDialog(); }, nullptr},
    {L"dravo_def_manager", 0, [] { OpenDefinitionManager(); }, nullptr},
    {L"dravo_save", 20, &SaveEntry, nullptr},
    {L"dravo_saveas", 20, &SaveEntry, nullptr},
    {L"dravo_tj_app", 0, &TJAppCommand, nullptr},
    {L"dravo_tj_auto_app", 0, &TJAutoAppCommand, nullptr},
    {L"dravo_tj_auto_app_double", 0, &TJAutoAppDoubleCommand, nullptr},
    {L"dravo_tj_auto_bookout_all", 20, &TJBookOutAllCommand, nullptr},
    {L"dravo_tj_auto_bookout_one", 16, &TJBookOutOneCommand, nullptr},
    {L"dravo_tj_autodlg", 20, &StripAutoParaEntry, nullptr},
    {L"dravo_pick_app", 0, &PickAppCommand, nullptr},
    {L"dravo_pick_modify", 0, &PickModifyCommand, nullptr},
    {L"dravo_undo", 16, &UndoEntry, nullptr},
    {L"dravo_redo", 16, &RedoEntry, nullptr},
    {L"dravo_test_layer", 20, &TestLayerEntry, nullptr},
    {L"dravo_grid2ps", 0, &Grid2PsCommand, nullptr},
    {L"dravo_delnodegrid", 0, &DelNodeGridCommand, nullptr},
    {L"dravo_delgrid2ps", 0, &DelGrid2PsCommand, nullptr},
    {L"dravo_formnode", 0, &FormNodeCommand, nullptr},
    {L"dravo_cleargrid", 0, [] { ClearTmpGrid(); w3nInterfaceMgr::Regen(); }, nullptr},
    {L"dravo_stretchnewgrid", 0, &StretchNewGridCommand, nullptr},
    {L"dravo_repeatnode", 0, [] { CheckDuplicateNodes(); }, nullptr},
    {L"dravo_repeatgrid", 0, [] { CheckDuplicateGridLines(); }, nullptr},
    {L"dravo_raft_edit_linkptnew", 5, &RaftLinkPointsCommand, &RaftLinkPointsEx},
    {L"dravo_raft_edit_tretchlinenew", 5, &RaftStretchLinesCommand, &RaftStretchLinesEx},
    {L"dravo_raft_edit_outlennew", 5, &RaftOverhangCommand, &RaftOverhangEx},
    {L"dravo_raft_edit_regionnew", 5, &RaftEditRegionNewCommand, &RaftEditRegionEx},
    {L"dravo_raft_edit_regionnew", 5, &RaftEditRegionNewCommand, &RaftEditRegionEx},
}};

}  // namespace

namespace {

// A modeller command run by the host while no label holds the project enters the modeller's label
// first, as the analysis commands enter theirs; one run under another label before the modeller was
// ever entered says which label it needs and fails.
bool EnterModellerLabel(const wchar_t* name) {
  // The gate acts on script runs only; a command started by hand passes at once, whatever the
  // label.
  if (!headless::IsScriptRunning()) return true;
  // Entering the label comes first because the test below takes a filled g_strInstallDataFolder as
  // the sign that the modeller has been entered. A script that starts with no label thus gets past
  // that test if entering fills the folder. One under another label passes too, provided the
  // modeller was entered earlier; if not, it falls through to the message. Commands that need no
  // model skip both refusals.
  if (QGetCurrentRibbonLabel().IsEmpty()) QSetCurrentRibbonLabel(kModellerLabel, 1);
  // After a failed read (the run going on under --keep-going), or before any read, a command on the model
  // has none: it fails before its first dialog or pick.
  if (!g_strInstallDataFolder.IsEmpty())
    return !(ModellerCommandNeedsModel(name) && (RefuseAfterFailedRead(name) || RefuseBeforeRead(name)));
  // Reached only while the install folder is still empty. The label is read again because the call
  // above may have changed it; it can still be empty, which the message shows as "none".
  const CString label = QGetCurrentRibbonLabel();
  CString text;
  if (QGetLanguageCode() == 1)
    text.Format(L"%ls needs the label %ls (now %ls): give \"label %ls\" first", name, kModellerLabel,
                label.IsEmpty() ? L"none" : label.GetString(), kModellerLabel);
  else
    text.Format(L"命令%ls需要标签%ls（当前%ls）：请先执行 label %ls", name, kModellerLabel,
                label.IsEmpty() ? L"无标签" : label.GetString(), kModellerLabel);
  // Nothing has been shown to the user so far, so here the reason goes along with the failure,
  // unlike the entries above that pass an empty text.
  CommandFunc::FailCommand(text);
  return false;
}

}  // namespace

int RegisterModellerCommands() {
  // Set before the first command is added, so that no modeller command exists without the gate in
  // front of it.
  w3nCmdAdministrator::SetCommandGate(&EnterModellerLabel);
  int count = 0;
  // Rows go to the platform in table order, and a repeated name is not filtered out:
  // "dravo_raft_edit_regionnew" is added twice and counted twice. The result is the number of
  // AddCommand calls made, not of distinct names or of successes.
  for (const Registration& r : kRegistrations) {
    w3nCmdAdministrator::AddCommand(r.name, r.entry, r.entryEx, nullptr, nullptr, r.flags);
    ++count;
  }
  return count;
}
