#pragma once
// Foundations under members: the foundation at a node or under a plan point, the walls', columns'
// and piles' reach down to it, the bulk refresh of foundation geometry, and the raft-region
// services the commands share. Elevations in mm.
// Functions defined in higher layers (scripts/layer-check --halves):
//   ClipPolylineByRaft: shell/RaftStripCommands.cpp
#include "data/V_ClsData_RaftSlab.h"
#include "geometry/zorZiv.h"

#include <vector>

class V_qelAppNode;
class V_qelAppRaft;
class v_AppEntityBase;

/// The first foundation linked to the node by the kind list, each entry tested bitwise: 8 its
/// footing, 0x20 its cap, 0x80 the first foundation beam, 0x1000 the first strip footing on its
/// grid lines. kindFound 0 and false when none.
bool FindFoundationAtNode(const int* kinds, int count, const V_qelAppNode& node, double& top, double& bottom,
                          int& kindFound);
/// The first foundation whose plan outline holds the point by the kind list: 0x80 beams, 8
/// footings, 0x20 caps, 0x40 or 0x4000 raft regions (a main slab's pit or thinned zone at the
/// point before the slab; raftThick is set for a raft region, else 0). With bKeepSearching the
/// last found is reported and the result is false.
bool FindFoundationAtPoint(const int* kinds, int count, const zorPoint2D& point, bool bKeepSearching, double& top,
                           double& bottom, int& raftThick);
/// The member's range when it holds the plan point (0.001); false otherwise.
bool GetZRangeIfInside(const v_AppEntityBase& entity, const zorPoint2D& point, double& top, double& bottom);

/// Walls, columns and piles take their reach from the foundations found under them.
void UpdateElevationsFromFoundations();
/// Columns, walls and fill walls back to hgh 0, in one edit bracket.
void ResetFoundationExtensions();
/// Caps rebuild their outline at z 0; with bRecalcZ beams, strips, caps, rafts and footings
/// recompute their range, in that group order.
void RefreshFoundations(bool bRecalcZ);
/// Every raft region's reference elevation EndH (m) from its base elevation.
void UpdateAllRafts();
/// Every foundation beam and strip footing opened and closed, so drawn again from its record;
/// with the flag each then recomputes its height range from what it drew.
void RefreshBeamAndStripEntities(int flag);
/// The shell's and the commands' names of the two recomputations above.
inline void UpdateLinkedMembersOfGroup() { UpdateElevationsFromFoundations(); }
inline void ResetPierAndWallStretch() { ResetFoundationExtensions(); }

/// True when a raft region of that coarse type (0 main slab ... 4 pit) exists.
bool HasRaftRegionOfType(int type);
/// The first raft region in group order holding the point (0.001) whose type the selector admits:
/// 0 main slabs, 1 openings, 3 thickened zones, 4 waterproof slabs, other values every region.
bool FindRaftRegionAtPoint(const zorPoint2D& point, V_qelAppRaft*& region, int selector);
/// The runs of the polyline inside (bInside 1) or outside (0) the region's outline; relation 2
/// all inside, 1 all outside, 3 both (unchanged without pieces). True when a run was found.
bool ClipPolylineByRaft(const std::vector<zorPoint3D>& polyline, const V_qelAppRaft& raft,
                        std::vector<std::vector<zorPoint3D>>& runs, int bInside, int& relation);
/// Appends one calculation raft per raft region of the group (the list is not emptied first).
void BuildCalcRaftList();
/// The index-th calculation raft's values and corners; an index outside the list throws the
/// invalid-argument exception.
V_ClsData_RaftSlab& GetCalcRaftRecord(V_ClsData_RaftSlab& record, int index);
