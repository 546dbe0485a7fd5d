/*
 * Fills the working drawing from the model database in a fixed order. Definitions are read before
 * the members that refer to them. The pile caps are assembled here: their definitions join the
 * group first, then each cap is tied to its definition and its node.
 */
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
  // The loads in the layout the save writes: the newer one when the combinations come from the
  // superstructure.
  const bool newerLoads = g_DataSource.IsNotLoadCombByJC() != 0;
  db.ReadNodes();
  if (newerLoads)
    db.ReadLoadV2Point();
  else
    db.ReadLoads();
  db.ReadRaftSlab();
  db.ReadDefRaftY();
  db.ReadIwag();
  if (newerLoads)
    db.ReadLoadV2LineCal();
  else
    db.ReadLoadsLineV1();
  db.ReadColumnPiers();
  db.ReadDefDJ(L"select * from DEF_DJ order by ID");
  // Negative kinds come in a second pass, so ID 1 with kind -1 is read after ID 2 with kind 0.
  db.ReadAppDJ(L"select * from app_DJ where kind>=0 order by ID");
  db.ReadAppDJ(L"select * from app_DJ where kind<0 order by ID");
  db.ReadHouJiaoDai();
  db.ReadAssistLine();
  db.ReadDefFBeam(L"select * from DEF_fbeam order by ID");
  db.ReadAppFBeam(L"select * from App_fbeam where jcAdd <>1 order by ID");
  db.ReadAppFBeam(L"select * from App_fbeam where jcAdd <>0 order by ID");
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
    // The row carries only a definition number; the lookup needs the definitions already in their
    // group.
    cap->rec.idDef = FindIdByDefNo(kKindDais, cap->nDefNo);
    const w3nUniqueID id = capGroup->Append(drawing->AddBlock(cap));
    // The node also keeps the cap's id; a cap whose node is not found gets no such link.
    if (auto* node = BlockAs<V_qelAppNode>(cap->rec.idNode)) node->AddLinkedId(id);
  }
  db.ReadDefLL();
  db.ReadAppLL();
  db.ReadDefTJ(L"select * from DEF_TJ order by ID");
  db.ReadAppTJ(L"select * from app_TJ where kind>=0 order by ID");
  db.ReadAppTJ(L"select * from app_TJ where kind<0 order by ID");
  db.ReadWalls();
}
