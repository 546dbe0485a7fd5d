// The current pile definition chosen in the pile-type chooser, and the first one made in the pile
// definition dialog when there is none (entities/DefinitionServices.h).
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "dlg/PileDefinitionDialogs.h"
#include "entities/DefinitionServices.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"

#include <memory>

int SelectCurrentPileDef(int a, int b) {
  w3nUniqueID id = g_nCurPileDefId;
  int index = -1;
  if (SelectPileDefinition(id, index, a, b) != 1) return 0;
  g_nCurPileDefId = id;
  g_nCurPileDefId.SetSave(index);
  WriteCurrentPileSetting();
  return 1;
}

int EnsureDefaultPileDef() {
  w3nDbGroup* group = GetDefinitionGroup(kKindPile, true);
  if (group->GetCount() == 0) {
    std::unique_ptr<V_ClsData_Def_Pile> def(new V_ClsData_Def_Pile);
    if (ShowDefinePileDlg(def.get(), 0) == 0) return 0;
    const w3nUniqueID added = w3nDbAdministrator::GetWorkingDataBase()->AddBlock(def.release());
    g_nCurPileDefId = group->Append(added);
    WriteCurrentPileSetting();
    return 1;
  }
  if (!CheckCurrentPileDef(0)) return SelectCurrentPileDef(1, 0);
  return 1;
}
