#pragma once
// Services of the member entities for outlines drawn around members: clean-up of a plan
// polygon, the piles inside it, the node nearest to a point or at a point and corner cuts of a cap
// outline.
#include "entities/PickServices.h"
#include "geometry/zorZiv.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

class V_ClsData_Def_Dais;
class V_qelAppNode;

/// Cleans a plan polygon (repeated points, points on the line of their neighbours; a polygon crossing
/// itself keeps its largest loop); 0 when fewer than three points remain.
int SimplifyPolygon(std::vector<zorZiv::zorPoint2D>& pts);
/// The free pile entities whose position lies inside the polygon (on its border counts), leaving
/// out piles of definition kind 8 when asked.
void CollectPilesInRegion(const std::vector<zorZiv::zorPoint2D>& polygon, std::vector<w3nUniqueID>& piles,
                          int bSkipKind8);
/// The first node whose coordinates each differ by less than tol; ERR when none.
w3nUniqueID FindNodeAt(double x, double y, double z, double tol);
/// Cuts every corner of at most 80° whose nearest pile lies at least edge − 0.5 away by the line
/// at the edge distance from that pile, square to the pile's direction: two points in its place.
void CutAcuteCapCorners(std::vector<zorZiv::zorPoint2D>& outline, const std::vector<w3nUniqueID>& piles,
                        double edge);
/// The piles join the cap definition at their plan offsets from the centre (z 0, their own angle,
/// the first pile's definition and length; one closer than 10 mm to a listed pile is left out) and
/// their entities leave the drawing.
void TakePilesIntoCapDefinition(V_ClsData_Def_Dais& definition, const std::vector<w3nUniqueID>& piles,
                                const zorZiv::zorPoint2D& centre);
/// The centre of the listed pile nearest to the plan point (the first on a tie) and its distance;
/// false without piles.
bool FindNearestPile(zorZiv::zorPoint2D& centre, const zorZiv::zorPoint2D& point, const std::vector<w3nUniqueID>& piles,
                     double& distance);
/// The column piers (columns of group 8192 that carry a pier) whose node lies inside the polygon.
void CollectPiersInRegion(const std::vector<zorZiv::zorPoint2D>& polygon, std::vector<w3nUniqueID>& piers);
