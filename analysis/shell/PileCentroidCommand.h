#pragma once
// The pile-centroid command on the result drawing (the centroid it marks: members/pile/PileCentroid.h).
/// Picks piles on the pile layers until the user ends the picking and marks the centroid of each pick.
void PileGroupCentroidCommand();
/// Command "PileCenterCalcu": the pile view (draw kind 704) first, then the pick loop.
void Cmd_PileCenterCalcu();
