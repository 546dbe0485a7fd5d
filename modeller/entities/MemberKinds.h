#pragma once
// Member kinds: the layer of each kind (name, colour, transparency, its kind as the layer's save
// number), the kind's entity group, adding a member entity to the drawing, which layers can be
// picked, and the list of distinct node elevations.
// Functions defined in higher layers (scripts/layer-check --halves):
//   GetGroupCount: tables/MemberGroups.cpp
#include "w3n/w3nUniqueID.h"

#include <cstdint>
#include <string>
#include <vector>

class w3nDbBlock;
namespace drawing {
struct Layer;
}

/// Layer name and colour (0x00BBGGRR) of a kind; false, outputs unchanged, for a kind without a layer.
bool MemberKindLayerInfo(int kind, std::wstring& name, std::uint32_t& colour);
/// Layer name of a kind; "" for a kind without a layer.
const wchar_t* MemberKindLayerName(int kind);
/// Short name of a kind ("节点", "网格", ...); "" for kinds without one.
std::wstring MemberKindTitle(int kind);
/// Makes the kind's layer current, creating it when missing (colour, transparency 0.5 for 64 and
/// 0x4000, 0.95 for 990, 0.3 for 992, 0.1 for 0x8000; save number the kind); its id.
std::uint64_t SetCurrentLayerByKind(int kind);
/// The first layer whose save number is the kind; null when none (never creates one).
drawing::Layer* FindLayerByKind(int kind);
/// Member kind of a layer: its save number, else the kind whose layer name it bears; -1 none.
int KindOfLayer(const drawing::Layer& layer);
/// The kind of a member entity by its class, tested in the order pile 16, isolated footing 8, pile
/// cap 32, foundation beam 128, strip footing 4096, column 4, tie beam 1024, node 1, grid line 2;
/// 0 for others (walls, rafts and braces too).
int GetMemberKindOfEntity(const w3nDbBlock* block);
/// Kinds among 1 .. 0x8000 whose layers are shown, ORed.
int GetVisibleKinds();
/// Kind whose entity group takes a member of the kind (1 and 0x20000 the nodes, 64 and 0x4000 the
/// rafts, only 4096 of the strip footings); 0 for kinds without a group.
int EntityGroupKindOf(int kind);

/// Members of the kind's entity group (mode 0) or definition group (mode 1); 0 without the group.
int GetGroupCount(int kind, int mode);

/// Puts the entity on its kind's layer, adds it to the drawing and to the kind's entity group
/// (the entity's id then carries its save number), then closes it, so that it is drawn; id is
/// the id the group gave it, w3nUniqueID::ERR when the kind has no group.
void AddEntityByKind(int kind, w3nDbBlock* entity, w3nUniqueID& id, int bOpenGroups);

/// Locks layers so that picks reach only some kinds: with invert 1 only the selected kinds' layers
/// stay pickable, with invert 0 the selected kinds are locked and the other managed kinds unlocked.
/// Bit 0x100 also selects the wall openings (992), 0x1000 the strip-footing sub-kinds 4097-4099,
/// 0x20000 the grid lines and walls. The earlier lock states are remembered.
void SetPickableLayers(int kindFlags, int invert);
/// Restores the remembered states, then unlocks (1) or locks (0) the kind's layer; not remembered.
void SetPickableLayer(int kind, int bPickable);
/// Gives every remembered layer its lock state back and forgets them.
void RestorePickableLayers();

/// Fills the node-elevation list (mm, ascending, no two within 50 mm) unless it holds values;
/// bReset empties it first, bAll takes the nodes added in the foundation model too.
void CollectNodeElevations(int bReset, int bAll);
const std::vector<double>& NodeElevations();
void ClearNodeElevations();
