/*
 * Looks up equal definitions in the drawing's definition groups and walks the member groups for
 * the entities placed with a definition. Two switches by kind carry the work: SameByKind picks the
 * rule of equality, DefinitionOf the field in which a placed member keeps its definition's id.
 * ScanEntitiesOfDef is the common walk behind the use test, the redraw, the erasing and the
 * selecting, so a kind unknown to it is unknown to them too. The current pile definition is the
 * shared global g_nCurPileDefId, which is checked and reset here.
 */
#include "entities/DefinitionServices.h"

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/SectionExchange.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_ZD.h"
#include "data/clsJcModelDb.h"
#include "entities/V_qelAppQL.h"
#include "framework/CommandFunc.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

// Both casts must succeed before the rule is called, so a null pointer or a definition of another
// class counts as unequal and is not dereferenced.
template <class T>
bool Compare(const V_ClsData_Def_Base* a, const V_ClsData_Def_Base* b, bool (*same)(const T&, const T&)) {
  const auto* x = dynamic_cast<const T*>(a);
  const auto* y = dynamic_cast<const T*>(b);
  return x != nullptr && y != nullptr && same(*x, *y);
}

// Caps other than capMode 1 are compared without their step outlines.
bool SameCapWithoutOutline(const V_ClsData_Def_Dais& a, const V_ClsData_Def_Dais& b) {
  // b is const, so its values go into a local copy that then takes a's outline. IsEqual is thus
  // handed two like outlines and decides on the remaining values.
  V_ClsData_Def_Dais copy;
  AssignBySerialize(&copy, b);
  copy.outline = a.outline;
  return a.IsEqual(copy);
}

// The kind chooses the class to cast to as well as the comparison, which differs from class to
// class (IsEqual, IsSame, IsSameSize, IsSamePileDef). capMode is read for caps only. A kind
// without a case, such as 2048, never has an equal definition.
bool SameByKind(int kind, const V_ClsData_Def_Base* def, const V_ClsData_Def_Base* other, int capMode) {
  switch (kind) {
    case kKindDJ:
      return Compare<V_ClsData_Def_DJ>(def, other, [](const V_ClsData_Def_DJ& a, const V_ClsData_Def_DJ& b) {
        return a.IsEqual(b);
      });
    case kKindPile:
      return Compare<V_ClsData_Def_Pile>(def, other, [](const V_ClsData_Def_Pile& a, const V_ClsData_Def_Pile& b) {
        return IsSamePileDef(a, b);
      });
    case kKindDais:
      if (capMode == 1)
        return Compare<V_ClsData_Def_Dais>(def, other, [](const V_ClsData_Def_Dais& a, const V_ClsData_Def_Dais& b) {
          return a.IsEqual(b);
        });
      return Compare<V_ClsData_Def_Dais>(def, other, SameCapWithoutOutline);
    case kKindFBeam:
      return Compare<V_ClsData_Def_FBeam>(def, other, [](const V_ClsData_Def_FBeam& a, const V_ClsData_Def_FBeam& b) {
        return a.IsSame(b);
      });
    case kKindLL:
      return Compare<V_ClsData_Def_Beam>(def, other, [](const V_ClsData_Def_Beam& a, const V_ClsData_Def_Beam& b) {
        return a.IsSameSize(b);
      });
    case kKindTJ:
      return Compare<V_ClsData_Def_TJ>(def, other, [](const V_ClsData_Def_TJ& a, const V_ClsData_Def_TJ& b) {
        return a.IsSame(b);
      });
    case kKindPier:
      return Compare<V_ClsData_Def_ZD>(def, other, [](const V_ClsData_Def_ZD& a, const V_ClsData_Def_ZD& b) {
        return a.IsEqual(b);
      });
    case kKindRaftY:
      return Compare<V_ClsData_Def_RaftY>(def, other, [](const V_ClsData_Def_RaftY& a, const V_ClsData_Def_RaftY& b) {
        return a.IsEqual(b);
      });
    default:
      return false;
  }
}

// The definition a placed member of the kind refers to; ERR for a block of another class.
w3nUniqueID DefinitionOf(int kind, const w3nDbBlock* block) {
  switch (kind) {
    case kKindDJ:
      if (const auto* e = dynamic_cast<const V_qelAppDJ*>(block)) return e->rec.idDef;
      break;
    case kKindPile:
      if (const auto* e = dynamic_cast<const V_qelAppPile*>(block)) return e->rec.idDef;
      break;
    case kKindDais:
      if (const auto* e = dynamic_cast<const V_qelAppDais*>(block)) return e->rec.idDef;
      break;
    case kKindFBeam:
      if (const auto* e = dynamic_cast<const V_qelAppFBeam*>(block)) return e->rec.idDef;
      break;
    case kKindLL:
      if (const auto* e = dynamic_cast<const V_qelAppLL*>(block)) return e->rec.idDef;
      break;
    case 2048:
      if (const auto* e = dynamic_cast<const V_qelAppQL*>(block)) return e->rec.idDef;
      break;
    case kKindTJ:
      if (const auto* e = dynamic_cast<const V_qelAppTJ*>(block)) return e->rec.idDef;
      break;
    // Piers are read from the column entity, and their definition is in idPierDef, not in idDef as
    // with the other kinds.
    case kKindPier:
      if (const auto* e = dynamic_cast<const V_qelAppColumn*>(block)) return e->rec.idPierDef;
      break;
    default:
      break;
  }
  return w3nUniqueID::ERR;
}

// A grid line carries two haunch definitions, one on each side, which DefinitionOf cannot return
// as a single id; a match on either side counts as use.
bool Uses(int kind, const w3nDbBlock* block, const w3nUniqueID& defId) {
  if (kind == kKindRaftY) {
    const auto* grid = dynamic_cast<const V_qelAppNet*>(block);
    return grid != nullptr && (grid->GetLeftHaunchId() == defId || grid->GetRightHaunchId() == defId);
  }
  return DefinitionOf(kind, block) == defId;
}


// The entities of the kind that use defId (all of them for ERR).
std::vector<w3nDbBlock*> Users(int kind, const w3nUniqueID& defId) {
  std::vector<w3nDbBlock*> list;
  // ERR has to go out as mode 4. In mode 3 it would be compared with the members' ids and would
  // find just the members that have no definition. The return value is not needed, as both modes
  // answer false.
  ScanEntitiesOfDef(kind, defId, defId.IsErr() ? 4 : 3, list);
  return list;
}

// A block that is already open for write is left alone, so that the Close here does not end an
// edit begun elsewhere.
void Redraw(w3nDbBlock* block) {
  if (block->IsOpenForWrite()) return;
  block->OpenforWrite(true, true);
  block->Close();
}

void ResetCurrentPileDef() { g_nCurPileDefId = w3nUniqueID::ERR; }

}  // namespace

// When the database cannot be opened nothing is written and no message is shown; the caller gets
// no result to test.
void WriteCurrentPileSetting() {
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return;
  db.WriteCurPileSect();
  db.Close();
}

// This is the gate of ScanEntitiesOfDef. Each kind listed needs a case in DefinitionOf or, like
// kKindRaftY, its own branch in Uses; without one its members would all report ERR and no real
// definition would seem used.
bool IsDefinitionUserKind(int kind) {
  switch (kind) {
    case kKindDJ:
    case kKindPile:
    case kKindDais:
    case kKindFBeam:
    case kKindLL:
    case 2048:
    case kKindTJ:
    case kKindPier:
    case kKindRaftY:
      return true;
    default:
      return false;
  }
}

// The group is walked in order, so among several equal definitions the one with the lowest index
// is returned. found is written only on a match and otherwise keeps the caller's value. def itself
// is not left out: if it is already in the group, it can be found as its own equal.
int FindSameDefinition(int kind, const V_ClsData_Def_Base* def, w3nUniqueID& found, int capMode) {
  const w3nDbGroup* group = GetDefinitionGroup(kind);
  if (def == nullptr || group == nullptr) return 0;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* other = BlockAs<V_ClsData_Def_Base>(id);
    if (other != nullptr && SameByKind(kind, def, other, capMode)) {
      found = id;
      return 1;
    }
  }
  return 0;
}

// Here the kind selects only the group; the comparison is IsEqual asked of the group's definition,
// without the per-kind rules of SameByKind. angle is set before the first return, so it has a
// value on failure too.
int FindSameDefinitionWithAngle(int kind, const V_ClsData_Def_Base* def, w3nUniqueID& found, double& angle) {
  angle = 0;
  const w3nDbGroup* group = GetDefinitionGroup(kind);
  if (def == nullptr || group == nullptr) return 0;
  for (const w3nUniqueID& id : group->Members()) {
    const auto* other = BlockAs<V_ClsData_Def_Base>(id);
    if (other != nullptr && other->IsEqual(*def)) {
      found = id;
      return 1;
    }
  }
  return 0;
}

int FindEqualDefinition(int kind, const V_ClsData_Def_Base* def, w3nUniqueID& found) {
  double angle = 0;
  return FindSameDefinitionWithAngle(kind, def, found, angle);
}

bool RefuseDuplicateDefinition(HWND owner, int kind, const V_ClsData_Def_Base* def, const wchar_t* member) {
  w3nUniqueID same;
  // capMode 0 leaves step outlines out, so two caps that differ in nothing else are refused as
  // duplicates.
  if (FindSameDefinition(kind, def, same, 0) != 1) return false;
  const bool en = QGetLanguageCode() == 1;
  CString text;
  if (en)
    text.Format(L"This %s is the same as definition %ld: change its values!", member, GetDefinitionNumber(kind, same));
  else
    text.Format(L"该%s和第%ld个定义相同，请更改参数!", member, GetDefinitionNumber(kind, same));
  MessageBoxW(owner, text.GetString(), en ? L"Duplicate definition" : L"重复定义", MB_OK | MB_ICONEXCLAMATION);
  return true;
}

// The number follows the place in the group: index 3 shows as 4. An id that is not in the group
// falls back to its own save number, so GetSave 6 shows as 7.
long GetDefinitionNumber(int kind, const w3nUniqueID& id) {
  const w3nDbGroup* group = GetDefinitionGroup(kind);
  const int index = group != nullptr ? group->IndexOf(id) : -1;
  return (index >= 0 ? index : id.GetSave()) + 1;
}

// saveNo is the index in the pile group, counted from 0, so the definition shown to the user as
// number 5 is asked for with 4. def becomes null when the entry gives no pile definition, but
// stays untouched when there is no group.
int FindPileDefBySaveNo(int saveNo, V_ClsData_Def_Pile*& def) {
  const w3nDbGroup* group = GetDefinitionGroup(kKindPile);
  if (group == nullptr) return 0;
  def = BlockAs<V_ClsData_Def_Pile>((*group)[saveNo]);
  return def != nullptr ? 1 : 0;
}

// Found entities are appended to list, which is not cleared first. False has several meanings: no
// user in mode 2, the normal end of modes 3 and 4, an unlisted kind or a missing group.
bool ScanEntitiesOfDef(int kind, const w3nUniqueID& defId, int mode, std::vector<w3nDbBlock*>& list) {
  if (!IsDefinitionUserKind(kind)) return false;
  // Haunch definitions are carried by grid lines, so their kind walks the grid group, while Uses
  // still gets the original kind and compares the haunch ids.
  const w3nDbGroup* group = GetMemberGroup(kind == kKindRaftY ? kKindGrid : kind);
  if (group == nullptr) return false;
  for (const w3nUniqueID& id : group->Members()) {
    w3nDbBlock* block = Db()->GetBlock(id);
    if (block == nullptr) continue;
    if (mode == 4) {
      list.push_back(block);
    } else if (Uses(kind, block, defId)) {
      if (mode == 2) return true;
      if (mode == 3) list.push_back(block);
    }
  }
  return false;
}

// Looks at the cap definitions and not at the placed caps, so a cap definition that has never been
// placed still keeps its pile definitions in use.
bool IsPileDefUsedByCaps(const w3nUniqueID& pileDefId) {
  if (const w3nDbGroup* caps = GetDefinitionGroup(kKindDais))
    for (const w3nUniqueID& id : caps->Members())
      if (const auto* cap = BlockAs<V_ClsData_Def_Dais>(id); cap != nullptr && cap->HasPileDef(pileDefId)) return true;
  return false;
}

bool IsDefinitionUsed(int kind, const w3nUniqueID& defId) {
  if (kind == kKindPile && IsPileDefUsedByCaps(defId)) return true;
  std::vector<w3nDbBlock*> none;
  // Mode 2 stops at the first user and never fills the list, which is there only because the
  // parameter is required.
  return ScanEntitiesOfDef(kind, defId, 2, none);
}

void RegenEntitiesOfDef(int kind, const w3nUniqueID& defId) {
  for (w3nDbBlock* block : Users(kind, defId)) Redraw(block);
  // A cap's piles are named in its cap definition, so a scan for the pile definition does not
  // reach the placed caps. They are all redrawn, without a test of which ones have such a pile.
  if (kind == kKindPile && !defId.IsErr())
    for (w3nDbBlock* cap : Users(kKindDais, w3nUniqueID::ERR)) Redraw(cap);
}

void EraseEntitiesOfDef(int kind, const w3nUniqueID& defId) {
  // Users takes ERR as "every entity of the kind", so without this return a missing definition
  // would erase all of them.
  if (defId.IsErr()) return;
  for (w3nDbBlock* block : Users(kind, defId)) {
    // The id is read while the block still exists, because EraseBlock needs it after the entity
    // has been detached.
    const w3nUniqueID id = block->Getid();
    if (v_AppEntityBase* e = v_AppEntityBase::AsAppEntityBase(block)) e->Erase();
    Db()->EraseBlock(id);
  }
}

void SelectEntitiesOfDef(int kind, const w3nUniqueID& defId) {
  // Added to what is selected, so that the users of several definitions can be shown together.
  huxSelection selection;
  // SetSelectSet is given the complete new set, so the ids selected before must be copied in first
  // or they would drop out.
  for (std::uint64_t e : CommandFunc::GetSelectSetIds()) selection.Add(e);
  for (w3nDbBlock* block : Users(kind, defId)) {
    w3nInterfaceMgr::SelectObject(block);
    for (std::uint64_t e : w3nInterfaceMgr::EntitiesOfObject(block->Getid())) selection.Add(e);
  }
  CommandFunc::SetSelectSet(selection);
}

// The reset clears the shared global, so later readers find no current pile definition either, not
// just this caller.
bool CheckCurrentPileDef(int bNoKind8) {
  if (g_nCurPileDefId.IsErr()) return false;
  const w3nDbBlock* block = Db()->GetBlock(g_nCurPileDefId);
  if (block == nullptr) return false;  // cannot be opened: left as it is
  const auto* def = dynamic_cast<const V_ClsData_Def_Pile*>(block);
  // The sign of kind is ignored: with bNoKind8 set, both 8 and -8 are turned down, while with 0
  // either is accepted.
  if (def != nullptr && !(bNoKind8 != 0 && std::abs(def->kind) == 8)) return true;
  ResetCurrentPileDef();
  return false;
}

CString GetPileDefDescription(const w3nUniqueID& defId) {
  CString text;
  const auto* def = BlockAs<V_ClsData_Def_Pile>(defId);
  if (def == nullptr) return text;
  const w3nDbGroup* group = GetDefinitionGroup(kKindPile);
  // Uses the same index and fallback as GetDefinitionNumber, so both give one number. Index 2 with
  // B 500, F1 1200 and a kind other than 1 or -1 reads "Type 3 diameter 500(mm), vertical capacity
  // 1200(kN)".
  const int save = group != nullptr && group->IndexOf(defId) >= 0 ? group->IndexOf(defId) : defId.GetSave();
  const bool square = def->kind == 1 || def->kind == -1;
  const wchar_t* format = nullptr;
  if (QGetLanguageCode() == 1)
    format = square ? L"Type %d side %ld(mm), vertical capacity %.0f(kN)"
                    : L"Type %d diameter %ld(mm), vertical capacity %.0f(kN)";
  else
    format = square ? L"类型%d 边长%ld(mm),竖向承载力%.0f(kN)" : L"类型%d 桩径%ld(mm),竖向承载力%.0f(kN)";
  text.Format(format, save + 1, static_cast<long>(def->B), def->F1);
  return text;
}

// Compares GetTotalLength, whereas GetMaxPileDiameter compares GetDiameter, so one cannot stand in
// for the other.
int GetMaxPileSize() {
  const w3nDbGroup* group = GetDefinitionGroup(kKindPile);
  int largest = 0;
  if (group == nullptr) return 0;
  for (const w3nUniqueID& id : group->Members())
    if (const auto* def = BlockAs<V_ClsData_Def_Pile>(id)) largest = std::max(largest, def->GetTotalLength());
  return largest;
}

// The group is checked before AddBlock, so on 0 the block has not entered the drawing and is still
// the caller's. No equal definition is looked for here.
int RegisterHaunchDefinition(w3nDbBlock* block) {
  w3nDbGroup* group = GetDefinitionGroup(kKindRaftY);
  if (group == nullptr || block == nullptr) return 0;
  group->Append(w3nDbAdministrator::GetWorkingDataBase()->AddBlock(block));
  return 1;
}
