#pragma once
// Services over the definition groups: equal definitions found instead of duplicated, the use of
// a definition by placed members (scan, regenerate, erase, select), and the current pile
// definition of pile placement.
// Functions defined in higher layers (scripts/layer-check --halves):
//   EnsureDefaultPileDef: dlg/DefaultPileDefinition.cpp
//   SelectCurrentPileDef: dlg/DefaultPileDefinition.cpp
#include "classlib/CString.h"
#include "data/MemberGroups.h"
#include "w3n/w3nUniqueID.h"
#include "winapi/WinTypes.h"

#include <vector>

class V_ClsData_Def_Base;
class V_ClsData_Def_Pile;
class w3nDbBlock;

/// 1 with found = the first definition of the kind's group equal to def by the kind's rule
/// (8, 16, 32, 128, 1024, 4096, 8192; caps with capMode 1 compare their outlines too); else 0.
int FindSameDefinition(int kind, const V_ClsData_Def_Base* def, w3nUniqueID& found, int capMode);
/// The same search through the definitions' own IsEqual; 0 for a kind without a definition group.
/// angle is set to 0: the kinds it serves (8, 8192) match without turning.
int FindSameDefinitionWithAngle(int kind, const V_ClsData_Def_Base* def, w3nUniqueID& found, double& angle);
/// The first definition of the kind's group equal to def (FindSameDefinition, capMode 0), else a
/// copy of def appended to the group; the id as the group holds it.
template <class Def>
w3nUniqueID FindOrAppendDefinition(int kind, const Def& def) {
  w3nUniqueID id = w3nUniqueID::ERR;
  if (FindSameDefinition(kind, &def, id, 0) != 0 && !id.IsErr()) return id;
  auto* added = new Def;
  added->CopyValues(def);
  return GetDefinitionGroup(kind, true)->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(added));
}
/// Adds the block to the drawing and to the haunch definitions: 0 without that group.
int RegisterHaunchDefinition(w3nDbBlock* block);
/// FindSameDefinitionWithAngle without the angle.
int FindEqualDefinition(int kind, const V_ClsData_Def_Base* def, w3nUniqueID& found);
/// The number the dialogs show for a definition of the kind's group: its save number plus 1.
long GetDefinitionNumber(int kind, const w3nUniqueID& id);
/// A new definition equal to one of its kind's group: shows "该<member>和第%ld个定义相同，请更改参数!"
/// ("重复定义", exclamation icon; in English under an English session, member the English word) over
/// the window and answers true; false when none is equal.
bool RefuseDuplicateDefinition(HWND owner, int kind, const V_ClsData_Def_Base* def, const wchar_t* member);
/// 1 with the pile definition whose id has that save number; 0 when none.
int FindPileDefBySaveNo(int saveNo, V_ClsData_Def_Pile*& def);

/// The member kinds whose placed members use definitions (8, 16, 32, 128, 1024, 2048, 4096, 8192,
/// 0x20000).
bool IsDefinitionUserKind(int kind);
/// Walks the kind's entity group (8, 16, 32, 128, 1024, 2048, 4096, 8192; 0x20000: grid lines by
/// their haunch definitions): mode 2 true at the first user of defId, mode 3 lists its users,
/// mode 4 lists every entity of the group; modes 3 and 4 return false.
bool ScanEntitiesOfDef(int kind, const w3nUniqueID& defId, int mode, std::vector<w3nDbBlock*>& list);
/// True when a pile position of any cap definition carries the pile definition.
bool IsPileDefUsedByCaps(const w3nUniqueID& pileDefId);
/// A pile definition is also used by a cap definition that lists it.
bool IsDefinitionUsed(int kind, const w3nUniqueID& defId);
/// True when a pile position of any cap definition stands on the pile definition.
bool IsPileDefUsedByCaps(const w3nUniqueID& pileDefId);
/// The users of defId (all of the kind for ERR) are opened and closed, so that they are drawn
/// again; for a real pile definition every pile cap after them.
void RegenEntitiesOfDef(int kind, const w3nUniqueID& defId);
/// The users of defId are detached (Erase) and deleted from the drawing.
void EraseEntitiesOfDef(int kind, const w3nUniqueID& defId);
/// The users and their drawings are added to the view's selection.
void SelectEntitiesOfDef(int kind, const w3nUniqueID& defId);

/// False when there is no current pile definition; a current one erased, or of kind 8 with
/// bNoKind8, is reset to none (false).
bool CheckCurrentPileDef(int bNoKind8);
/// The pile-type chooser; on OK the choice is current and written to the model database (1).
/// Defined beside the dialogs, in dlg/DefaultPileDefinition.cpp (so is EnsureDefaultPileDef).
int SelectCurrentPileDef(int a, int b);
/// A pile definition for pile placement: the first one defined by the user when there is none,
/// else the chooser when the current one is gone; 0 only when the user cancels.
int EnsureDefaultPileDef();
/// Writes the current pile definition to the model database.
void WriteCurrentPileSetting();
/// "类型%d 边长%ld(mm),竖向承载力%.0f(kN)" (square piles) or "类型%d 桩径%ld(mm),..."; "" when missing.
CString GetPileDefDescription(const w3nUniqueID& defId);
/// Largest labelled pile size (mm) over the pile definitions; 0 when none.
int GetMaxPileSize();
