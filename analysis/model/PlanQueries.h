#pragma once
// Plan questions on a model (or its waterproof-slab model) and small 2-D helpers. Plan
// coordinates mm, levels m. Lists are appended to and hold borrowed pointers.
// Functions defined in higher layers (scripts/layer-check --halves):
//   CountRaftOpenings: stages/PlanQueriesMembers.cpp
//   CountRaftSubRegions: stages/PlanQueriesMembers.cpp
//   CountUngroupedDiliang: stages/PlanQueriesMembers.cpp
//   FindElementAtPoint: stages/PlanQueriesMembers.cpp
//   FindFeaPointNear: fea/PlanQueriesFea.cpp
//   FindRaftAtPoint: stages/PlanQueriesMembers.cpp
//   FindRaftOfRegion: stages/PlanQueriesMembers.cpp
//   FindSubElementAtPoint: stages/PlanQueriesMembers.cpp
//   GetEdgeNeighbourNodes: fea/PlanQueriesFea.cpp
//   GetMaxPlateThick: fea/PlanQueriesFea.cpp
//   GetPlateNeighbourNodes: fea/PlanQueriesFea.cpp
//   IsRegionInRaft: stages/PlanQueriesMembers.cpp
#include "geometry/gePoint2d.h"
#include "geometry/geVector2d.h"
#include "model/ModelArrays.h"
#include "model/SharedHelpers.h"  // IsLinePositive

class geLine2d;
class gePolygon2d;
class CSettlePoint;
class CBaseModel;
class CFsbModel;

/// Sum of the edge lengths, the closing edge included; 0 below two vertices.
double GetPolygonPerimeter(const gePolygon2d& poly);
/// Appends every vertex of src expressed in the axes of the unit vector (a, b).
void RotatePolygon(const gePolygon2d& src, gePolygon2d& dst, const geVector2d& unit);
/// The larger magnitude of two values of one sign; their sum when either is about 0 or the signs differ.
double CombineSameSign(double a, double b);

/// Grid node in the box of half side tol about (x, y) nearest to it (the earlier on a tie); null when none.
CZivNode* FindZivNodeNear(double x, double y, double tol);
/// The same over the finite-element nodes of model, or with bFsb of its waterproof-slab model fsb (null
/// when there is none).
CFeaPoint* FindFeaPointNear(const CBaseModel& model, const CFsbModel* fsb, double x, double y, double tol, int bFsb);

/// Smallest definition number not used in the model's table (0 for an empty table).
int GetFreePileKDefNo();
int GetFreeSoilKDefNo();
int GetFreeSoilGDefNo();
int GetFreePlateLoadDefNo();

/// Moves each target point along the ray from the outline's centroid through its source point so that
/// the outline maps onto the outline offset outward by distance (mm); a point at the centroid stays.
void MapPointsToOffsetOutline(const gePolygon2d& outline, double distance, const gePoint2d* source,
                              gePoint2d* target, int count);

/// Whether the first two vertices of the region polygon lie inside the raft's outline.
bool IsRegionInRaft(const gePolygon2d& region, const CRaft* raft);
/// First raft of the model holding the region polygon; null when none.
CRaft* FindRaftOfRegion(const CBaseModel& model, const gePolygon2d& region);
/// Raft region of the model strictly containing the point: the thickest sub-region, else the thickest main
/// raft.
CRaft* FindRaftAtPoint(const CBaseModel& model, const gePoint2d& pt);
/// Highest main raft, region cap or region footing of the model at the point: raft index, 10000 + cap,
/// 20000 + footing; -1 when none.
int FindElementAtPoint(const CBaseModel& model, const gePoint2d& pt);
/// The same over sub-regions and the caps and footings analysed in the finite-element model outside
/// every region polygon.
int FindSubElementAtPoint(const CBaseModel& model, const gePoint2d& pt);

/// For every plate holding the node, its corners on the plate edges through the node, each once (a
/// plate's corners are nodes of model, or of its waterproof-slab model fsb by the plate's slab flag).
void GetEdgeNeighbourNodes(const CBaseModel& model, const CFsbModel* fsb, const CFeaPoint* node,
                           const CFeaPlateArray& plates, CFeaPointArray& nodes);
/// For every plate holding the node, every other corner, each once.
void GetPlateNeighbourNodes(const CBaseModel& model, const CFsbModel* fsb, const CFeaPoint* node,
                            const CFeaPlateArray& plates, CFeaPointArray& nodes);

/// Sub-regions of the model's rafts that are not openings.
int CountRaftSubRegions(const CBaseModel& model);
/// Sub-regions thinner than 0.1 that are not pits.
int CountRaftOpenings(const CBaseModel& model);
/// Foundation beams of kind 0 in no group.
int CountUngroupedDiliang(const CBaseModel& model);
/// Largest thickness (mm) of the listed plates of model (or with bFsb of its waterproof-slab model fsb);
/// 0 for none.
double GetMaxPlateThick(const CBaseModel& model, const CFsbModel* fsb, const CIntArray& plates, int bFsb);
