#pragma once
// Raft regions in order (by kind, by thickness) and the strips built over them.
// Functions defined in higher layers (scripts/layer-check --halves):
//   AddColumnSlab: stages/RaftRegionStrips.cpp
//   AddDiliangSlab: stages/RaftRegionStrips.cpp
//   AddGridSlab: stages/RaftRegionStrips.cpp
//   AddRoomSlab: stages/RaftRegionStrips.cpp
//   AddWallSlab: stages/RaftRegionStrips.cpp
//   BuildRaftStrips: stages/RaftRegionStrips.cpp
//   FindMainRaftUnder: members/raft/RaftRegionOrder.cpp
//   GetRaftsByThickness: members/raft/RaftRegionOrder.cpp
//   IsZeroThickSubRaft: members/raft/RaftRegionOrder.cpp
//   SortRaftsByKind: members/raft/RaftRegionOrder.cpp
#include <vector>

class CBaseEle;
class CBaseModel;
class CFsbModel;
class CRaft;
struct StripModels;

/// A sub-region of zero thickness that is no pit.
bool IsZeroThickSubRaft(const CRaft& raft);
/// Zero-thickness regions, then regions given by depth (thinnest first), then the rest (thickest first).
void SortRaftsByKind(const CBaseModel& model, std::vector<CRaft*>& rafts);
/// The main rafts of the model, thickest first.
void GetRaftsByThickness(const CBaseModel& model, std::vector<CRaft*>& rafts);
/// The main raft that a member lies in: of the main rafts thickest first, the first holding its reference
/// point, else the first holding a vertex of its outline (approximate tolerance); null when none.
CRaft* FindMainRaftUnder(const CBaseModel& model, const CBaseEle& member);

/// Creates the strips of every column, wall, marked grid line, foundation beam and slab panel on a
/// raft of model (their plates of model and of its waterproof-slab model fsb, null when none), and
/// removes the panels that got none.
void BuildRaftStrips(CBaseModel& model, CFsbModel* fsb);
/// Makes one strip of in.model on the raft (and its sub-region, -1 none): it leaves the plates in's marks
/// hold and marks those it takes.
void AddColumnSlab(const StripModels& in, int column, int raft, int subRaft, int onFooting);
void AddWallSlab(const StripModels& in, int wall, int raft, int subRaft, int onFooting);
void AddGridSlab(const StripModels& in, int line, int raft, int subRaft);
void AddDiliangSlab(const StripModels& in, int beam, int raft, int subRaft);
void AddRoomSlab(const StripModels& in, int room, int raft, int subRaft);
