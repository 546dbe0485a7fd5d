#pragma once
// Groups of the working drawing by member kind: placed members and definitions of a kind, the
// plug-in's 31 groups in their stored order, opened and closed around edits, and the look-up of
// a definition by its number. Groups are found by name in the working drawing at each use (an
// undo step puts other group objects in place).
// Functions defined in higher layers (scripts/layer-check --halves):
//   CloseGroups: tables/MemberGroups.cpp
//   CreateMemberGroups: tables/MemberGroups.cpp
//   EraseGroupMembers: tables/MemberGroups.cpp
//   FindIdByDefNo: tables/MemberGroups.cpp
//   GetBlockTableCached: tables/MemberGroups.cpp
//   GetDefinitionGroup: tables/MemberGroups.cpp
//   GetGroupByKind: tables/MemberGroups.cpp
//   GetGroupCount: entities/MemberKinds.cpp
//   GetGroupCount: tables/MemberGroups.cpp
//   GetGroupMemberId: tables/MemberGroups.cpp
//   GetMemberGroup: tables/MemberGroups.cpp
//   IsGroupHeldOpen: tables/MemberGroups.cpp
//   MemberGroupAt: tables/MemberGroups.cpp
//   MemberGroupName: tables/MemberGroups.cpp
//   OpenGroupsForWrite: tables/MemberGroups.cpp
//   RebindMemberGroups: tables/MemberGroups.cpp
//   ResetMemberGroups: tables/MemberGroups.cpp
#include "w3n/w3nDbBlock.h"

#include <string>
#include <vector>

/// Member kinds of the groups.
enum MemberKind : int {
  kKindNode = 1,
  kKindGrid = 2,
  kKindColumn = 4,  // column sections; the column entities are in the pier group
  kKindDJ = 8,
  kKindPile = 16,
  kKindDais = 32,
  kKindRaft = 64,
  kKindAssistLine = 65,
  kKindFBeam = 128,
  kKindWall = 256,
  kKindFillWall = 512,
  kKindLL = 1024,
  kKindTJ = 4096,
  kKindPier = 8192,  // column entities; pier definitions
  kKindHouJiaoDai = 0x8000,
  kKindRaftY = 0x20000,
  kKindBrace = 0x40000
};

/// The plug-in's groups in creation and stored order (slots 0-30): nodes, grid lines, isolated
/// footings, piles, caps, foundation beams, rafts, tie beams, wall beams, the second wall group,
/// walls, columns, strip footings; the definitions of footings, piles, caps, columns, foundation
/// beams, tie beams, wall beams, piers, fill walls, walls, strip footings; post-cast strips, raft
/// assist lines, raft-thickness definitions, the reserve group, brace definitions, 3-D nodes, braces.
constexpr int kMemberGroupCount = 31;
/// The drawing's group of a slot (created empty when create is set); null outside 0-30 or when missing.
w3nDbGroup* MemberGroupAt(int slot, bool create = false);
/// The groups of the slots as last bound (CreateMemberGroups, RebindMemberGroups and every
/// look-up of a slot refresh them; an undo step puts other group objects in place); all null
/// after ResetMemberGroups.
extern w3nDbBlockGroup* g_MemberGroups[kMemberGroupCount];
/// Name of a slot's group in the drawing ("app:KIND", "def:KIND").
std::wstring MemberGroupName(int slot);

/// Mode 0 the entity group, mode 1 the definition group of a member kind: entity groups of 1 and
/// 0x20000 (nodes), 2, 8, 16, 32, 128, 64, 1024, 256, 8192 (columns and piers), 4096, 0x8000, 65,
/// 0x40000; definition groups of 8, 16, 32, 4, 128, 1024, 2048, 8192, 512, 256, 4096, 0x20000.
/// Null for another kind or mode, or when the drawing lacks the group.
w3nDbGroup* GetGroupByKind(int kind, int mode);
inline w3nDbGroup* GetEntityGroupByKind(int kind) { return GetGroupByKind(kind, 0); }
inline w3nDbGroup* GetDefGroupByKind(int kind) { return GetGroupByKind(kind, 1); }

/// Opens for writing, once, the groups of a mode not yet opened by this service: mode 0 the
/// entity groups of nodes, grid lines, footings, piles, caps, foundation beams, rafts, tie beams,
/// walls, strip footings, columns, post-cast strips, assist lines and the reserve group; mode 1
/// the definition groups of footings, piles, caps, foundation beams, strip footings, tie beams,
/// piers, walls and braces.
void OpenGroupsForWrite(int mode);
/// Closes the groups of the mode that this service holds open.
void CloseGroups(int mode);
inline void OpenEntityGroupsForWrite() { OpenGroupsForWrite(0); }
inline void OpenDefGroupsForWrite() { OpenGroupsForWrite(1); }
inline void CloseEntityGroups() { CloseGroups(0); }
inline void CloseDefGroups() { CloseGroups(1); }
/// 1 while the service holds the slot's group open for writing.
int IsGroupHeldOpen(int slot);

/// A new drawing: nothing when the node group exists; otherwise the 31 groups in slot order
/// (nodes 8000, grid lines 20000, footings 500 and piles 5000 members reserved), their numbers
/// recorded and the block table cached.
void CreateMemberGroups();
/// After a drawing was read: the groups older drawings lack are created (the assist lines; the
/// raft-thickness definitions with the reserve group when the former is missing; brace
/// definitions, 3-D nodes and braces when the first is missing), the numbers recorded and the
/// block table cached.
void RebindMemberGroups();
/// A closed project: the group pointers, the stored group numbers and the cached block table are
/// cleared.
void ResetMemberGroups();
/// Erases the group's members from its last to its first (each detached from its links first).
void EraseGroupMembers(w3nDbGroup* group);
/// Id of the member at the 0-based index in group order; w3nUniqueID::ERR outside it.
w3nUniqueID GetGroupMemberId(const w3nDbGroup* group, int index);
/// The working drawing's block table, cached on the first call.
w3nDataBase* GetBlockTableCached();

/// Group of the placed members of a kind; null when missing and create is false.
w3nDbGroup* GetMemberGroup(int kind, bool create = false);
/// Definition group of a kind; null when missing and create is false.
w3nDbGroup* GetDefinitionGroup(int kind, bool create = false);
/// Number of members of a kind's group (0 without the group).
int GetGroupCount(int kind);
/// The first definition of the kind's group, in group order, whose lID equals number; ERR when none.
w3nUniqueID FindIdByDefNo(int kind, long number);
/// Block of an id in the working drawing, cast to T (null when missing or of another class).
template <class T>
T* BlockAs(const w3nUniqueID& id) {
  return dynamic_cast<T*>(w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id));
}
/// The members of a kind's group that are of class T, in group order (none without the group).
template <class T>
std::vector<T*> GroupMembersAs(int kind) {
  std::vector<T*> list;
  if (const w3nDbGroup* g = GetMemberGroup(kind))
    for (const w3nUniqueID& id : g->Members())
      if (T* t = BlockAs<T>(id)) list.push_back(t);
  return list;
}
