#include "data/ReadModelIntoDrawing.h"

#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/clsJcModelDb.h"
#include "shell/ModellerGlobals.h"

#include <list>

void ReadModelIntoDrawing(clsJcModelDb& db) {
  w3nDataBase* drawing = w3nDbAdministrator::GetWorkingDataBase();
  g_ProjectFlag = db.ReadProjFlag();
  db.ReadNodes();
  db.ReadLoads();
  db.ReadRaftSlab();
  db.ReadDefRaftY();
  db.ReadIwag();
  db.ReadLoadsLineV1();
  db.ReadHouJiaoDai();
  db.ReadAssistLine();
  db.ReadDefPiles();
  db.ReadSinglePiles();

  std::list<V_ClsData_Def_Dais*> defs;
  db.ReadDefDais(L"select * from DEF_dais order by ID", defs);
  w3nDbGroup* capDefs = GetDefinitionGroup(kKindDais, true);
  for (V_ClsData_Def_Dais* def : defs) capDefs->Append(drawing->AddBlock(def));

  std::list<V_qelAppDais*> caps;
  db.ReadAppDais(L"select * from app_dais  order by ID", caps);
  w3nDbGroup* capGroup = GetMemberGroup(kKindDais, true);
  for (V_qelAppDais* cap : caps) {
    cap->rec.idDef = FindIdByDefNo(kKindDais, cap->nDefNo);
    const w3nUniqueID id = capGroup->Append(drawing->AddBlock(cap));
    if (auto* node = BlockAs<V_qelAppNode>(cap->rec.idNode)) node->AddLinkedId(id);
  }
}
