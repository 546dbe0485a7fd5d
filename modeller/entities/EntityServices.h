#pragma once
// Services of the member entities in the drawing: which layers can be picked, and adding an
// entity to its kind's group.
#include "w3n/w3nUniqueID.h"

#include <cstdint>

class w3nDbBlock;

/// Locks every layer of the view whose member kind is not in the bits (1 node, 2 grid line,
/// 16 pile, 32 pile cap, 64 raft region; layers of no member kind too) and remembers the earlier
/// lock states.
void SetPickableLayers(int kinds, int);
/// Gives the remembered lock states back and forgets them.
void RestorePickableLayers();
/// Adds the entity to the drawing and to the entity group of its kind; its id goes to id.
void AddEntityByKind(int kind, w3nDbBlock* entity, w3nUniqueID& id, int bOpenGroups);
/// Number of raft regions; none: "工程中没有筏板，不能应用此功能!" (caption "基础建模") and 0.
int CheckRaftExists();

/// Layers of the temporary kinds: 989 "DRAVO_TMP", 993 "DRAVO_TMP_DELAY", 1000 "DRAVO_PILELEN".
/// Makes the kind's layer current, creating it when missing; its id.
std::uint64_t SetCurrentLayerByKind(int kind);
/// Deletes every object on the kind's layer: the blocks shown on it and the drawing's own
/// entities there. Returns how many went.
int DeleteLayerEntities(int kind);

/// An edit bracket of member entities; brackets nest, the outermost one regenerates the view.
void BeginEditEntityNested();
void EndEditEntityNested();
int EditEntityNesting();

/// Creates the text style "qeldravo" (fonts "qeleng.shx" and "qelchn.shx", height 12, width
/// factor 0.7) when missing and makes it current.
void SelectPluginTextStyle();

/// Elevation of the first node (m), 0 without nodes.
double GetNodeBaseElevation();
