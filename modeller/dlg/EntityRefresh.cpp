// Each entity's Refresh: its definition edited in its kind's definition dialog (flag 1) and the
// entity pointed at the result. Declared with the entities, defined here beside the dialogs.
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_ZD.h"
#include "dlg/PileDefinitionDialogs.h"
#include "dlg/V_Dlg_DefDJ.h"
#include "dlg/V_Dlg_DefDais.h"
#include "dlg/V_Dlg_DefFBeam.h"
#include "dlg/V_Dlg_DefLL.h"
#include "dlg/V_Dlg_DefTJ.h"
#include "dlg/V_Dlg_DefZD.h"
#include "entities/DefinitionServices.h"
#include "entities/FoundationServices.h"
#include "entities/MemberKinds.h"
#include "entities/RaftEntities.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDJ.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppPile.h"
#include "entities/V_qelAppTJ.h"
#include "w3n/w3nDbBlock.h"

// The dialog works on a local copy, so cancelling it leaves the stored definition unchanged. This
// matters because equal definitions are reused and another entity may point at the same one. A
// missing definition ends the call before a dialog opens.
void V_qelAppColumn::Refresh() {
  const V_ClsData_Def_ZD* pier = GetRefEntity();
  if (pier == nullptr) return;
  V_ClsData_Def_ZD copy;
  copy.CopyValues(*pier);
  if (ShowDefZDDlg(copy, 1) == 0) return;
  AdoptPierDefinition(copy);
  V_qelAppRaft* region = nullptr;
  // The raft thickness is taken again from the region at the pier's plan point; when none is found
  // the previous value stays.
  if (FindRaftRegionAtPoint(GetPlanPoint(), region, 0) && region != nullptr) m_raftThick = region->rec.thick;
}

void V_qelAppDJ::Refresh() {
  const V_ClsData_Def_DJ* def = GetDefDJ();
  if (def == nullptr) return;
  V_ClsData_Def_DJ edited;
  edited.CopyValues(*def);
  if (ShowDefDJDlg(&edited, 1) == 0) return;
  SetDefinition(edited);
  GetDef();
}

void V_qelAppDais::Refresh() {
  const V_ClsData_Def_Dais* def = GetDef();
  if (def == nullptr) return;
  V_ClsData_Def_Dais edited;
  edited.CopyValues(*def);
  if (!ShowDefDaisDlg(&edited, 1)) return;
  const w3nUniqueID id = EqualOrNewDefinition(edited);
  // True when this call has to open the entity itself. Only then is it closed again below, so an
  // entity that was already open for writing stays open.
  const bool open = IsOpenForWrite() == 0;
  if (open) OpenforWrite(true, true);
  rec.idDef = id;
  if (open) Close();
}

void V_qelAppFBeam::Refresh() {
  const V_ClsData_Def_FBeam* def = GetDefFBeam();
  if (def == nullptr) return;
  V_ClsData_Def_FBeam edited;
  edited.CopyValues(*def);
  if (ShowDefFBeamDlg(&edited, 1) == 0) return;
  w3nUniqueID same;
  // An equal stored definition is shared instead of adding a duplicate; the answer 1 means that
  // same holds its id.
  if (FindSameDefinition(kKindFBeam, &edited, same, 0) == 1) {
    rec.idDef = same;
  } else {
    // The database gets a heap object of its own, since edited ends with this function. AddBlock's
    // result goes to the kind's group, and what Append returns is the id the entity stores.
    auto* made = new V_ClsData_Def_FBeam;
    made->CopyValues(edited);
    rec.idDef = GetDefinitionGroup(kKindFBeam, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(made));
  }
  GetDef();
  // Runs after rec.idDef has changed, so the grid line is updated with the new definition in
  // place; a grid line without a haunch is left alone.
  if (V_qelAppNet* grid = GetGridLine(); grid != nullptr && grid->HasHaunch()) grid->Update();
}

void V_qelAppLL::Refresh() {
  const V_ClsData_Def_Beam* def = GetDefBeam();
  if (def == nullptr) return;
  V_ClsData_Def_Beam edited;
  edited.CopyValues(*def);
  if (ShowDefLLDlg(&edited, 1) == 0) return;
  w3nUniqueID same;
  if (FindSameDefinition(kKindLL, &edited, same, 0) == 1) {
    rec.idDef = same;
  } else {
    auto* made = new V_ClsData_Def_Beam;
    made->CopyValues(edited);
    rec.idDef = GetDefinitionGroup(kKindLL, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(made));
  }
  GetDef();
}

void V_qelAppPile::Refresh() {
  const V_ClsData_Def_Pile* def = GetDef();
  if (def == nullptr) return;
  V_ClsData_Def_Pile edited;
  edited.CopyValues(*def);
  if (ShowDefinePileDlg(&edited, 1) == 0) return;
  // The id is settled before the entity is opened, so the open section covers just the assignment.
  const w3nUniqueID id = FindOrAppendDefinition(kKindPile, edited);
  const bool open = IsOpenForWrite() == 0;
  if (open) OpenforWrite(true, true);
  rec.idDef = id;
  if (open) Close();
}

void V_qelAppTJ::Refresh() {
  // The cast gives null for a missing definition and for one of another class, so both end the
  // call.
  const auto* def = dynamic_cast<const V_ClsData_Def_TJ*>(GetDef());
  if (def == nullptr) return;
  V_ClsData_Def_TJ edited;
  edited.CopyValues(*def);
  if (ShowDefTJDlg(&edited, 1) == 0) return;
  // An equal definition is reused; otherwise the edited one joins the strip definitions.
  w3nUniqueID same;
  if (FindSameDefinition(4096, &edited, same, 0) == 1) {
    rec.idDef = same;
    return;
  }
  auto* made = new V_ClsData_Def_TJ;
  // The values are carried over by serialization here, where the beam kinds use CopyValues on the
  // new object.
  AssignBySerialize(made, edited);
  rec.idDef = GetDefinitionGroup(4096, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(made));
}
