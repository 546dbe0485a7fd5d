#include "entities/EntityServices.h"

#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "hostapi/VezaHost.h"
#include "shell/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"

#include <algorithm>

#include <map>
#include <string>

int CheckRaftExists() {
  const int rafts = GetGroupCount(kKindRaft);
  if (rafts == 0)
    MessageBoxW(QGetMainhWnd(), L"工程中没有筏板，不能应用此功能!", kModellerCaption, MB_ICONEXCLAMATION);
  return rafts;
}

int DeleteLayerEntities(int kind) {
  const std::wstring name = LayerNameOfKind(kind);
  int deleted = 0;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : db->BlockIds())
    if (const w3nDbBlock* block = db->GetBlock(id); block != nullptr && name == block->GetLayerName())
      deleted += db->EraseBlock(id) ? 1 : 0;
  drawing::Database& d = drawing::Current();
  if (const drawing::Layer* layer = d.FindLayerByName(name)) {
    const std::uint64_t layerId = layer->id;
    deleted += static_cast<int>(std::erase_if(d.entities, [layerId](const drawing::Entity& e) { return e.layer == layerId; }));
  }
  return deleted;
}

namespace {
int g_editNesting = 0;
}  // namespace

void BeginEditEntityNested() { ++g_editNesting; }

void EndEditEntityNested() {
  if (g_editNesting > 0 && --g_editNesting == 0) w3nInterfaceMgr::Regen();
}

int EditEntityNesting() { return g_editNesting; }

void SelectPluginTextStyle() {
  huxTextStyle style;
  style.SetName(L"qeldravo");
  style.SetFileName(L"qeleng.shx");
  style.SetBigFontFileName(L"qelchn.shx");
  style.SetTextSize(12.0);
  style.SetWidthFactor(0.7);
  w3nInterfaceMgr::AddTextStyle(style);
  w3nInterfaceMgr::SetCurrentTextStyle(L"qeldravo");
}

double GetNodeBaseElevation() {
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  if (nodes == nullptr || nodes->GetCount() == 0) return 0.0;
  const auto* first = BlockAs<V_qelAppNode>((*nodes)[0]);
  return first != nullptr ? first->rec.z : 0.0;
}
