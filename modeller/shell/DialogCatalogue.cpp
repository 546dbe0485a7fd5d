// Every dialog of the modeller made once for "veza --dialogs" (namesakes: analysis/shell, audit/ui).
#include "ui/CDialog.h"
#include "shell/ControlNotes.h"
#include "data/CalcParameterEdit.h"
#include "data/clsJcModelDb.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "session/ProjectPaths.h"
#include "superstructure/QELCad.h"
#include "ui/DialogDriver.h"
#include "winapi/FileApi.h"
#include "dlg/AdditionalLoadPanels.h"
#include "ops/AutoPlacementWindows.h"
#include "dlg/CDlgShowRaft.h"
#include "dlg/CDlgStandardOption.h"
#include "dlg/CDlgWaterDescription.h"
#include "dlg/CapPlacementWindows.h"
#include "dlg/FootingColumnWindows.h"
#include "ops/LinePlacementWindows.h"
#include "dlg/ModifyPanels.h"
#include "dlg/PileCalcDialogs.h"
#include "dlg/V_DlgHelp_JCMS.h"
#include "dlg/V_Dlg_APPPILE_BEAM.h"
#include "dlg/V_Dlg_AllDefClean.h"
#include "dlg/V_Dlg_AppPile_Group.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "dlg/V_Dlg_AppRaft.h"
#include "dlg/V_Dlg_AutoSet_DJ.h"
#include "dlg/V_Dlg_AutoSet_Dais.h"
#include "dlg/V_Dlg_AutoSet_TJ.h"
#include "dlgbase/V_Dlg_Base.h"
#include "dlg/V_Dlg_Base_Para.h"
#include "dlg/V_Dlg_CalCJ.h"
#include "dlg/V_Dlg_CalPara_DataSource.h"
#include "dlg/V_Dlg_CalPara_Load.h"
#include "dlg/V_Dlg_CalPara_LoadGrids.h"
#include "dlg/V_Dlg_DJCZL.h"
#include "dlg/V_Dlg_DefDJ.h"
#include "dlg/V_Dlg_DefDais.h"
#include "dlg/V_Dlg_DefFBeam.h"
#include "dlg/V_Dlg_DefLL.h"
#include "dlg/V_Dlg_DefRaftY.h"
#include "dlg/V_Dlg_DefTJ.h"
#include "dlg/V_Dlg_DefZD.h"
#include "dlg/V_Dlg_Def_Manager.h"
#include "dlg/V_Dlg_Def_Replace.h"
#include "dlg/V_Dlg_DefinePile.h"
#include "dlg/V_Dlg_DelBackupFile.h"
#include "dlg/V_Dlg_DelSetting.h"
#include "ops/V_Dlg_EditRaft.h"
#include "dlg/V_Dlg_Fbeam_Stretch.h"
#include "dlg/V_Dlg_ImExport.h"
#include "dlg/V_Dlg_Material.h"
#include "dlg/V_Dlg_MegerDJ.h"
#include "dlg/V_Dlg_MergerPile.h"
#include "dlg/V_Dlg_ModifyPileL.h"
#include "dlg/V_Dlg_ModifyProperty.h"
#include "dlg/V_Dlg_ParaGroup.h"
#include "dlg/V_Dlg_ParaJFXS.h"
#include "ops/V_Dlg_PileRaft.h"
#include "dlg/V_Dlg_Raft_Para.h"
#include "dlg/V_Dlg_SelDaisStyle.h"
#include "dlg/V_Dlg_SelStyleOfPile.h"
#include "dlg/V_Dlg_SetAppPara_AddY.h"
#include "dlg/V_Dlg_SetAppPara_DJ.h"
#include "dlg/V_Dlg_SetAppPara_Pile.h"
#include "dlg/V_Dlg_ShowVolume.h"
#include "dlg/V_Dlg_Show_Setting.h"
#include "import/V_Dlg_ImportGjFromDwg.h"
#include "import/V_Dlg_ImportGjFromDwg_Pages.h"
#include "checks/V_Dlg_VerifyGroup.h"
#include "checks/V_Dlg_VerifyIndex.h"
#include "loads/LoadChooser.h"
#include "loads/LoadPanel.h"
#include "loads/UpperLoadViewer.h"
#include "loads/V_Dlg_LoadZhuHe.h"
#include "ops/clsAppRaftEdit.h"

namespace {

// A parameter page (or the parameter dialog) on the project: the project's parameters read from its
// model database, the dialog opened on that page as its command opens it, listed, cancelled; nothing
// written. "" without a model database.
// The project's folder, model database and settings file made the current ones, as a read of the
// model makes them; false without a project.
bool UseProjectFolder() {
  wchar_t project[2048] = {};
  if (!qelGetPrjName(project, 2048) || project[0] == 0) return false;
  const CString name = project;
  if (name.ReverseFind(L'\\') < 0) return false;
  SetPathsFromProjectPath(name);
  return true;
}

std::wstring ParameterPageOnProject(UINT id, std::vector<ui::TreePage>* pages) {
  if (!UseProjectFolder()) return std::wstring();
  const CString path = GetModelDbPath();
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::wstring();
  {
    clsJcModelDb db;
    if (!db.Open(path, 1)) return std::wstring();
    db.ReadJcPara();
    db.ReadMaterialPara();
    db.Close();
  }
  std::wstring text;
  RunParaGroupDialog(id == V_Dlg_ParaGroup::kTemplate ? 3083 : id, [&](V_Dlg_ParaGroup& dlg) -> INT_PTR {
    if (dlg.Create(V_Dlg_ParaGroup::kTemplate, nullptr)) text = ui::ListLiveControls(dlg.m_hWnd, pages);
    if (dlg.m_hWnd != nullptr) dlg.DestroyWindow();
    return IDCANCEL;
  });
  return text;
}

// A new cap definition on the project: the piles and sizes the project's settings keep from its
// last definition (the defaults where it keeps none), as the cap's command opens it.
std::wstring CapDefinitionOnProject(UINT, std::vector<ui::TreePage>* pages) {
  if (!UseProjectFolder()) return std::wstring();
  std::wstring text;
  V_Dlg_DefDais dlg;
  FillNewCapDefinition(dlg.m_work);
  if (dlg.Create(V_Dlg_DefDais::kTemplate, nullptr)) text = ui::ListLiveControls(dlg.m_hWnd, pages);
  if (dlg.m_hWnd != nullptr) dlg.DestroyWindow();
  return text;
}

void MakeAll() {
  ui::DialogCatalogue::Make<CDlgCalPileNums>(L"CDlgCalPileNums");
  ui::DialogCatalogue::Make<CDlgShowRaft>(L"CDlgShowRaft");
  ui::DialogCatalogue::Make<CDlgStandardOption>(L"CDlgStandardOption");
  ui::DialogCatalogue::Make<CDlgWaterDescription>(L"CDlgWaterDescription");
  ui::DialogCatalogue::Make<SetPile_CahngeK_Dlg>(L"SetPile_CahngeK_Dlg");
  ui::DialogCatalogue::Make<V_ChildDlg_Base>(L"V_ChildDlg_Base");
  ui::DialogCatalogue::Make<V_ChildDlg_VerifyData_Base>(L"V_ChildDlg_VerifyData_Base");
  ui::DialogCatalogue::Make<V_ChildDlg_VerifySwitch>(L"V_ChildDlg_VerifySwitch");
  ui::DialogCatalogue::Make<V_DLG_Load_Customization>(L"V_DLG_Load_Customization");
  ui::DialogCatalogue::Make<V_DlgHelp_JCMS>(L"V_DlgHelp_JCMS");
  ui::DialogCatalogue::Make<V_Dlg_APPPILE_BEAM>(L"V_Dlg_APPPILE_BEAM");
  ui::DialogCatalogue::Make<V_Dlg_AllDefClean>(L"V_Dlg_AllDefClean");
  ui::DialogCatalogue::Make<V_Dlg_AppDJ_BeamBase>(L"V_Dlg_AppDJ_BeamBase");
  ui::DialogCatalogue::Make<V_Dlg_AppDJ_DouBeam>(L"V_Dlg_AppDJ_DouBeam");
  ui::DialogCatalogue::Make<V_Dlg_AppDJ_OneBeam>(L"V_Dlg_AppDJ_OneBeam");
  ui::DialogCatalogue::Make<V_Dlg_AppPile_Group>(L"V_Dlg_AppPile_Group");
  ui::DialogCatalogue::Make<V_Dlg_AppProperty>(L"V_Dlg_AppProperty");
  ui::DialogCatalogue::Make<V_Dlg_AppRaft>(L"V_Dlg_AppRaft");
  ui::DialogCatalogue::MakeBy(L"V_Dlg_AppRaftElevator", []() -> CDialog* { return new V_Dlg_AppRaftElevator(0); });
  ui::DialogCatalogue::Make<V_Dlg_AppRaftHole>(L"V_Dlg_AppRaftHole");
  ui::DialogCatalogue::Make<V_Dlg_AppRaftThick>(L"V_Dlg_AppRaftThick");
  ui::DialogCatalogue::Make<V_Dlg_App_NodeGrid>(L"V_Dlg_App_NodeGrid");
  ui::DialogCatalogue::Make<V_Dlg_AutoAppDJ>(L"V_Dlg_AutoAppDJ");
  ui::DialogCatalogue::Make<V_Dlg_AutoAppDJ_One>(L"V_Dlg_AutoAppDJ_One");
  ui::DialogCatalogue::Make<V_Dlg_AutoAppZD_One>(L"V_Dlg_AutoAppZD_One");
  ui::DialogCatalogue::Make<V_Dlg_AutoSet_DJ>(L"V_Dlg_AutoSet_DJ");
  ui::DialogCatalogue::Make<V_Dlg_AutoSet_Dais>(L"V_Dlg_AutoSet_Dais");
  ui::DialogCatalogue::Make<V_Dlg_AutoSet_TJ>(L"V_Dlg_AutoSet_TJ");
  ui::DialogCatalogue::Make<V_Dlg_Base>(L"V_Dlg_Base");
  ui::DialogCatalogue::Make<V_Dlg_Base_Para>(L"V_Dlg_Base_Para");
  ui::DialogCatalogue::Make<V_Dlg_CalCJ>(L"V_Dlg_CalCJ");
  ui::DialogCatalogue::Make<V_Dlg_CalPara_DataSource>(L"V_Dlg_CalPara_DataSource");
  ui::DialogCatalogue::Make<V_Dlg_CalPara_Load>(L"V_Dlg_CalPara_Load");
  ui::DialogCatalogue::Make<V_Dlg_CalPara_LoadGridPage>(L"V_Dlg_CalPara_LoadGridPage");
  ui::DialogCatalogue::Make<V_Dlg_CalPara_Load_Base>(L"V_Dlg_CalPara_Load_Base");
  ui::DialogCatalogue::Make<V_Dlg_CalPara_Load_Forever>(L"V_Dlg_CalPara_Load_Forever");
  ui::DialogCatalogue::Make<V_Dlg_CalPara_Load_Standard>(L"V_Dlg_CalPara_Load_Standard");
  ui::DialogCatalogue::Make<V_Dlg_CalPara_Load_Twin>(L"V_Dlg_CalPara_Load_Twin");
  ui::DialogCatalogue::Make<V_Dlg_DJCZL>(L"V_Dlg_DJCZL");
  ui::DialogCatalogue::Make<V_Dlg_DefDJ>(L"V_Dlg_DefDJ");
  // Opened for a listing as a new definition opens it: with its default (or last) piles.
  ui::DialogCatalogue::MakeBy(L"V_Dlg_DefDais", []() -> CDialog* {
    auto* dlg = new V_Dlg_DefDais;
    FillNewCapDefinition(dlg->m_work);
    return dlg;
  });
  ui::DialogCatalogue::ListOnProject(V_Dlg_DefDais::kTemplate, &CapDefinitionOnProject);
  ui::DialogCatalogue::Make<V_Dlg_DefFBeam>(L"V_Dlg_DefFBeam");
  ui::DialogCatalogue::Make<V_Dlg_DefLL>(L"V_Dlg_DefLL");
  ui::DialogCatalogue::Make<V_Dlg_DefTJ>(L"V_Dlg_DefTJ");
  ui::DialogCatalogue::Make<V_Dlg_Def_Manager>(L"V_Dlg_Def_Manager");
  ui::DialogCatalogue::Make<V_Dlg_Def_RaftY>(L"V_Dlg_Def_RaftY");
  ui::DialogCatalogue::Make<V_Dlg_Def_Replace>(L"V_Dlg_Def_Replace");
  ui::DialogCatalogue::Make<V_Dlg_Def_ZD>(L"V_Dlg_Def_ZD");
  ui::DialogCatalogue::Make<V_Dlg_DefinePile>(L"V_Dlg_DefinePile");
  ui::DialogCatalogue::MakeBy(L"V_Dlg_DelBackupFile", []() -> CDialog* { return new V_Dlg_DelBackupFile(CString()); });
  ui::DialogCatalogue::MakeBy(L"V_Dlg_DelSetting", []() -> CDialog* { return new V_Dlg_DelSetting(nullptr); });
  ui::DialogCatalogue::Make<V_Dlg_EditRaft>(L"V_Dlg_EditRaft");
  ui::DialogCatalogue::Make<V_Dlg_Fbeam_Stretch>(L"V_Dlg_Fbeam_Stretch");
  ui::DialogCatalogue::Make<V_Dlg_ImExport>(L"V_Dlg_ImExport");
  ui::DialogCatalogue::Make<V_Dlg_ImportGjFromDwg>(L"V_Dlg_ImportGjFromDwg");
  ui::DialogCatalogue::Make<V_Dlg_ImportGjFromDwg_DJ>(L"V_Dlg_ImportGjFromDwg_DJ");
  ui::DialogCatalogue::Make<V_Dlg_ImportGjFromDwg_Dais>(L"V_Dlg_ImportGjFromDwg_Dais");
  ui::DialogCatalogue::Make<V_Dlg_ImportGjFromDwg_Pile>(L"V_Dlg_ImportGjFromDwg_Pile");
  ui::DialogCatalogue::Make<V_Dlg_ImportGjFromDwg_Raft>(L"V_Dlg_ImportGjFromDwg_Raft");
  ui::DialogCatalogue::Make<V_Dlg_ImportGjFromDwg_ZD>(L"V_Dlg_ImportGjFromDwg_ZD");
  ui::DialogCatalogue::Make<V_Dlg_Line_Load>(L"V_Dlg_Line_Load");
  ui::DialogCatalogue::Make<V_Dlg_LoadWorkingCondition>(L"V_Dlg_LoadWorkingCondition");
  ui::DialogCatalogue::Make<V_Dlg_LoadZhuHe>(L"V_Dlg_LoadZhuHe");
  ui::DialogCatalogue::Make<V_Dlg_LoadZhuHe_Custom>(L"V_Dlg_LoadZhuHe_Custom");
  ui::DialogCatalogue::Make<V_Dlg_Load_Del>(L"V_Dlg_Load_Del");
  ui::DialogCatalogue::Make<V_Dlg_Material>(L"V_Dlg_Material");
  ui::DialogCatalogue::MakeBy(L"V_Dlg_MegerDJ", []() -> CDialog* { return new V_Dlg_MegerDJ(nullptr); });
  ui::DialogCatalogue::MakeBy(L"V_Dlg_MergerPile", []() -> CDialog* { return new V_Dlg_MergerPile(nullptr); });
  ui::DialogCatalogue::Make<V_Dlg_ModifyEccentric>(L"V_Dlg_ModifyEccentric");
  ui::DialogCatalogue::Make<V_Dlg_ModifyHinge>(L"V_Dlg_ModifyHinge");
  ui::DialogCatalogue::Make<V_Dlg_ModifyKinds>(L"V_Dlg_ModifyKinds");
  ui::DialogCatalogue::MakeBy(L"V_Dlg_ModifyLoad", []() -> CDialog* { return new V_Dlg_ModifyLoad(nullptr); });
  ui::DialogCatalogue::MakeBy(L"V_Dlg_ModifyPileL", []() -> CDialog* { return new V_Dlg_ModifyPileL(nullptr); });
  ui::DialogCatalogue::Make<V_Dlg_ModifyProperty>(L"V_Dlg_ModifyProperty");
  ui::DialogCatalogue::Make<V_Dlg_ModifyStep1H>(L"V_Dlg_ModifyStep1H");
  ui::DialogCatalogue::Make<V_Dlg_ParaGroup>(L"V_Dlg_ParaGroup");
  ui::DialogCatalogue::ListOnProject(V_Dlg_ParaGroup::kTemplate, &ParameterPageOnProject);
  for (const ParaPageType& page : ParaPageTypes()) ui::DialogCatalogue::ListOnProject(page.templateId, &ParameterPageOnProject);
  ui::DialogCatalogue::Make<V_Dlg_ParaJFXS>(L"V_Dlg_ParaJFXS");
  ui::DialogCatalogue::Make<V_Dlg_ParaSXGD>(L"V_Dlg_ParaSXGD");
  ui::DialogCatalogue::MakeBy(L"V_Dlg_PileRaft", []() -> CDialog* { return new V_Dlg_PileRaft(nullptr); });
  ui::DialogCatalogue::Make<V_Dlg_Point_Load>(L"V_Dlg_Point_Load");
  ui::DialogCatalogue::Make<V_Dlg_Raft_Edit_Region>(L"V_Dlg_Raft_Edit_Region");
  ui::DialogCatalogue::Make<V_Dlg_Raft_Para>(L"V_Dlg_Raft_Para");
  ui::DialogCatalogue::Make<V_Dlg_ReferenceTable>(L"V_Dlg_ReferenceTable");
  ui::DialogCatalogue::Make<V_Dlg_SelDaisStyle>(L"V_Dlg_SelDaisStyle");
  ui::DialogCatalogue::Make<V_Dlg_SelOneZhuHe>(L"V_Dlg_SelOneZhuHe");
  ui::DialogCatalogue::Make<V_Dlg_SelStyleOfPile>(L"V_Dlg_SelStyleOfPile");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_AddY>(L"V_Dlg_SetAppPara_AddY");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_DJ>(L"V_Dlg_SetAppPara_DJ");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_Dais>(L"V_Dlg_SetAppPara_Dais");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_FBeam>(L"V_Dlg_SetAppPara_FBeam");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_LL>(L"V_Dlg_SetAppPara_LL");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_Line>(L"V_Dlg_SetAppPara_Line");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_LineBase>(L"V_Dlg_SetAppPara_LineBase");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_Pile>(L"V_Dlg_SetAppPara_Pile");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_Raft>(L"V_Dlg_SetAppPara_Raft");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_RaftY>(L"V_Dlg_SetAppPara_RaftY");
  ui::DialogCatalogue::Make<V_Dlg_SetAppPara_RoundDais>(L"V_Dlg_SetAppPara_RoundDais");
  ui::DialogCatalogue::MakeBy(L"V_Dlg_SetAutoPara", []() -> CDialog* { return new V_Dlg_SetAutoPara(0.0, 0); });
  ui::DialogCatalogue::Make<V_Dlg_SetBotElevate>(L"V_Dlg_SetBotElevate");
  ui::DialogCatalogue::Make<V_Dlg_SetPara_Dais_MultiColWall>(L"V_Dlg_SetPara_Dais_MultiColWall");
  ui::DialogCatalogue::Make<V_Dlg_ShowGJ>(L"V_Dlg_ShowGJ");
  ui::DialogCatalogue::Make<V_Dlg_ShowSection>(L"V_Dlg_ShowSection");
  ui::DialogCatalogue::Make<V_Dlg_ShowUpLoad>(L"V_Dlg_ShowUpLoad");
  ui::DialogCatalogue::Make<V_Dlg_ShowVolume>(L"V_Dlg_ShowVolume");
  ui::DialogCatalogue::Make<V_Dlg_Show_Setting>(L"V_Dlg_Show_Setting");
  ui::DialogCatalogue::Make<V_Dlg_VerifyFBeam>(L"V_Dlg_VerifyFBeam");
  ui::DialogCatalogue::Make<V_Dlg_VerifyGroup>(L"V_Dlg_VerifyGroup");
  ui::DialogCatalogue::Make<V_Dlg_VerifyIndex>(L"V_Dlg_VerifyIndex");
  ui::DialogCatalogue::Make<V_Dlg_VerifyIns>(L"V_Dlg_VerifyIns");
  ui::DialogCatalogue::Make<V_Dlg_VerifyNode>(L"V_Dlg_VerifyNode");
  ui::DialogCatalogue::Make<V_Dlg_VerifyPile>(L"V_Dlg_VerifyPile");
  ui::DialogCatalogue::Make<V_Dlg_Verify_Raft>(L"V_Dlg_Verify_Raft");
  NoteModellerControls();
}

const ui::DialogCatalogue g_catalogue(&MakeAll);

}  // namespace
