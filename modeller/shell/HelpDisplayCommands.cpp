#include "shell/HelpDisplayCommands.h"

#include "data/MemberGroups.h"
#include "data/MemberLabels.h"
#include "dlg/CDlgShowRaft.h"
#include "dlg/V_Dlg_Show_Setting.h"
#include "entities/EntityServices.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "session/ShellFiles.h"
#include "winapi/FileApi.h"
#include "winapi/WinUser.h"

void cmdVAROZ::Do() {
  const CString path = g_strInstallDataFolder + L"VAROZ.chm";
  if (!IsExistingFile(path)) return;
  HtmlHelpW(QGetMainhWnd(), path, HH_DISPLAY_TOPIC, 0);
}

void cmdShowSetting::Do() {
  // The member groups exist once a model is open.
  if (GetMemberGroup(kKindNode) == nullptr) return;
  BeginEditEntityNested();
  if (EditLayerDisplaySettings() == 1) ShowMemberLabels();
  EndEditEntityNested();
}

void cmdShowRaft::Do() { ShowRaftBar(); }

namespace {

cmdVAROZ g_faq;
cmdShowSetting g_showSetting;
const w3nRegistCommand g_regFaq(L"dravo_FAQ", &g_faq);
const w3nRegistCommand g_regShowSetting(L"dravo_show_setting", &g_showSetting);
cmdShowRaft g_showRaft;
const w3nRegistCommand g_regShowRaft(L"dravo_raft_show", &g_showRaft);

}  // namespace
