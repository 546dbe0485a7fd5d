// The groups of the working drawing by member kind, of data/MemberGroups.h.
#include "data/MemberGroups.h"

#include "data/GlobalParameters.h"
#include "data/V_ClsData_Def_Base.h"
#include "entities/v_AppEntityBase.h"

#include <algorithm>
#include <iterator>

#include <string>

namespace {

// Finds and creates the drawing's groups by name, with "app:" and a number for entities and "def:"
// and a number for definitions. Callers ask by kind or by slot, a fixed position in kGroupSlots,
// and MemberGroupAt stores each slot it looks up in g_MemberGroups. CreateMemberGroups sets up a
// drawing without groups, RebindMemberGroups completes an existing one, and ResetMemberGroups
// drops the cached pointers. OpenGroupsForWrite and CloseGroups work as a pair through
// g_groupHeldOpen.
w3nDbGroup* Find(const std::wstring& name, bool create) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  return create ? &db->Group(name) : db->FindGroup(name);
}

}  // namespace

w3nDbGroup* GetMemberGroup(int kind, bool create) { return Find(L"app:" + std::to_wstring(kind), create); }

w3nDbGroup* GetDefinitionGroup(int kind, bool create) { return Find(L"def:" + std::to_wstring(kind), create); }

int GetGroupCount(int kind) {
  const w3nDbGroup* g = GetMemberGroup(kind);
  return g ? g->GetCount() : 0;
}

// Goes through the definitions in order and returns the first whose lID matches. ERR stands for a
// missing group as well as for an unknown number.
w3nUniqueID FindIdByDefNo(int kind, long number) {
  const w3nDbGroup* g = GetDefinitionGroup(kind);
  if (g == nullptr) return w3nUniqueID::ERR;
  for (int i = 0; i < g->GetCount(); ++i) {
    const auto* def = BlockAs<V_ClsData_Def_Base>((*g)[i]);
    if (def != nullptr && static_cast<long>(def->lID) == number) return (*g)[i];
  }
  return w3nUniqueID::ERR;
}

// ---- the plug-in's groups ----

namespace {

struct GroupSlot {
  const wchar_t* name;
  int entityKind;      // its kind in GetGroupByKind mode 0, 0 for none
  int definitionKind;  // its kind in mode 1, 0 for none
  int reserved;        // members reserved at creation
};

// The position in this table is the slot number that the open orders and RebindMemberGroups use,
// so a new entry belongs at the end; one put in earlier would shift slot 25, the assist lines, and
// those after it.
constexpr GroupSlot kGroupSlots[kMemberGroupCount] = {
    {L"app:1", kKindNode, 0, 8000},       {L"app:2", kKindGrid, 0, 20000},     {L"app:8", kKindDJ, 0, 500},
    {L"app:16", kKindPile, 0, 5000},      {L"app:32", kKindDais, 0, 0},        {L"app:128", kKindFBeam, 0, 0},
    {L"app:64", kKindRaft, 0, 0},         {L"app:1024", kKindLL, 0, 0},        {L"app:2048", 0, 0, 0},
    {L"app:512", 0, 0, 0},                {L"app:256", kKindWall, 0, 0},       {L"app:8192", kKindPier, 0, 0},
    {L"app:4096", kKindTJ, 0, 0},         {L"def:8", 0, kKindDJ, 0},           {L"def:16", 0, kKindPile, 0},
    {L"def:32", 0, kKindDais, 0},         {L"def:4", 0, kKindColumn, 0},       {L"def:128", 0, kKindFBeam, 0},
    {L"def:1024", 0, kKindLL, 0},         {L"def:2048", 0, 2048, 0},           {L"def:8192", 0, kKindPier, 0},
    {L"def:512", 0, kKindFillWall, 0},    {L"def:256", 0, kKindWall, 0},       {L"def:4096", 0, kKindTJ, 0},
    {L"app:32768", kKindHouJiaoDai, 0, 0}, {L"app:65", kKindAssistLine, 0, 0}, {L"def:131072", 0, kKindRaftY, 0},
    {L"def:0", 0, 0, 0},                  {L"def:262144", 0, 0, 0},            {L"app:0", 0, 0, 0},
    {L"app:262144", kKindBrace, 0, 0}};

// The slots each mode opens and closes, in that order.
constexpr int kEntityOpenOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 11, 24, 25, 27};
constexpr int kDefOpenOrder[] = {13, 14, 15, 17, 23, 18, 20, 22, 28};

// A mark per slot, not a count: after two opens a single close releases the group.
int g_groupHeldOpen[kMemberGroupCount] = {};
w3nDataBase* g_blockTable = nullptr;

template <class F>
void ForEachOpenSlot(int mode, F f) {
  if (mode == 0)
    for (int slot : kEntityOpenOrder) f(slot);
  else if (mode == 1)
    for (int slot : kDefOpenOrder) f(slot);
}

}  // namespace

w3nDbBlockGroup* g_MemberGroups[kMemberGroupCount] = {};

namespace {

void BindAllGroups() {
  for (int slot = 0; slot < kMemberGroupCount; ++slot) MemberGroupAt(slot);
}

}  // namespace

std::wstring MemberGroupName(int slot) {
  return slot >= 0 && slot < kMemberGroupCount ? kGroupSlots[slot].name : L"";
}

// Each lookup refreshes g_MemberGroups. A group that is not found sets its entry to null, so no
// old pointer remains there.
w3nDbGroup* MemberGroupAt(int slot, bool create) {
  if (slot < 0 || slot >= kMemberGroupCount) return nullptr;
  g_MemberGroups[slot] = Find(kGroupSlots[slot].name, create);
  return g_MemberGroups[slot];
}

w3nDbGroup* GetGroupByKind(int kind, int mode) {
  // The table lists this kind for definitions only, so without this line mode 0 would give null.
  if (mode == 0 && kind == kKindRaftY) return MemberGroupAt(0);  // nodes
  if (mode != 0 && mode != 1) return nullptr;
  for (int slot = 0; slot < kMemberGroupCount; ++slot) {
    const GroupSlot& g = kGroupSlots[slot];
    // Zero means "none" in the table and is refused as a key; otherwise kind 0 in mode 1 would
    // match slot 0, the nodes.
    if (kind != 0 && (mode == 0 ? g.entityKind : g.definitionKind) == kind) return MemberGroupAt(slot);
  }
  return nullptr;
}

void OpenGroupsForWrite(int mode) {
  ForEachOpenSlot(mode, [](int slot) {
    if (g_groupHeldOpen[slot] != 0) return;
    // The mark is set only for a group that was found, so a missing one is tried again at the next
    // call.
    if (w3nDbGroup* g = MemberGroupAt(slot)) {
      g->OpenforWrite(true, true);
      g_groupHeldOpen[slot] = 1;
    }
  });
}

void CloseGroups(int mode) {
  ForEachOpenSlot(mode, [](int slot) {
    if (g_groupHeldOpen[slot] != 1) return;
    if (w3nDbGroup* g = MemberGroupAt(slot)) g->Close();
    g_groupHeldOpen[slot] = 0;
  });
}

int IsGroupHeldOpen(int slot) { return slot >= 0 && slot < kMemberGroupCount ? g_groupHeldOpen[slot] : 0; }

void CreateMemberGroups() {
  // The node group stands for the whole set: if it exists, nothing is created here.
  if (MemberGroupAt(0) != nullptr) return;
  for (int slot = 0; slot < kMemberGroupCount; ++slot) {
    w3nDbGroup* g = MemberGroupAt(slot, true);
    if (kGroupSlots[slot].reserved > 0) g->Reserve(kGroupSlots[slot].reserved);
  }
  RecordGroupNumbers();
  BindAllGroups();
  GetBlockTableCached();
}

void RebindMemberGroups() {
  MemberGroupAt(25, true);  // assist lines
  // Slot 26 decides for 26 and 27, and slot 28 for 28 to 30, so a drawing that has the first of a
  // set is taken to have the rest.
  if (MemberGroupAt(26) == nullptr) {
    MemberGroupAt(26, true);
    MemberGroupAt(27, true);
  }
  if (MemberGroupAt(28) == nullptr)
    for (int slot : {28, 29, 30}) MemberGroupAt(slot, true);
  RecordGroupNumbers();
  BindAllGroups();
  GetBlockTableCached();
}

void ResetMemberGroups() {
  std::fill(std::begin(g_GroupNumbers), std::end(g_GroupNumbers), 0u);
  std::fill(std::begin(g_MemberGroups), std::end(g_MemberGroups), nullptr);
  // GetBlockTableCached asks for the working database only while this is null, so without the
  // reset it would keep returning the former one.
  g_blockTable = nullptr;
}

void EraseGroupMembers(w3nDbGroup* group) {
  if (group == nullptr) return;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  // Runs from the end because erasing may shorten the group: going forward, member 1 would move to
  // place 0 and be missed.
  for (int i = group->GetCount() - 1; i >= 0; --i) {
    const w3nUniqueID id = (*group)[i];
    // The entity's own Erase runs before its block is removed; members of other types are only
    // removed from the database.
    if (auto* entity = dynamic_cast<v_AppEntityBase*>(db->GetBlock(id))) entity->Erase();
    db->EraseBlock(id);
  }
}

w3nUniqueID GetGroupMemberId(const w3nDbGroup* group, int index) {
  if (group == nullptr || index < 0 || index >= group->GetCount()) return w3nUniqueID::ERR;
  return (*group)[index];
}

w3nDataBase* GetBlockTableCached() {
  if (g_blockTable == nullptr) g_blockTable = w3nDbAdministrator::GetWorkingDataBase();
  return g_blockTable;
}
