#pragma once
// Groups of the working drawing by member kind: placed members and definitions of a kind, and
// the look-up of a definition by its number.
#include "w3n/w3nDbBlock.h"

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
