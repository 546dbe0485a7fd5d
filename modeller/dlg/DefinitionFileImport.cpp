// The definition file import through the definition manager: the file read, the definitions the
// user picks added (entities/DefinitionExchange.h).
#include "dlg/V_Dlg_Def_Manager.h"
#include "entities/DefinitionExchange.h"
#include "winapi/WinUser.h"

int ImportDefinitionFile() {
  ExchangeLists library;
  if (!ReadDefinitionFile(library)) return -1;
  V_Dlg_Def_Manager dlg;
  dlg.SetLists(library);
  if (dlg.DoModal() != IDOK) return -1;
  ExchangeLists picked;
  GatherPickedDefinitions(dlg.GetPicked(), library, picked);
  return AddImportedDefinitions(picked);
}
