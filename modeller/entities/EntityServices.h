#pragma once
// Services of the member entities in the drawing (the member kinds, their layers and groups are in
// MemberKinds.h).
#include "entities/MemberKinds.h"
#include "w3n/w3nUniqueID.h"

#include <cstdint>

class w3nDbBlock;

/// Number of raft regions; none: "工程中没有筏板，不能应用此功能!" (caption "基础建模") and 0.
int CheckRaftExists();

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
