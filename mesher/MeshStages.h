#pragma once
// Outline, region and meshing stages of the raft mesher. They work in place on the job's stores.

#include <vector>

struct MeshJob;
struct RegionGraph;
struct MeshRegion;

// ---- Level selection: entries whose base level lies within 100 mm of the level (strict) ----
int SelectRaftOutlinesOfLevel(MeshJob& job, double level);
int SelectOpeningsOfLevel(MeshJob& job);
int SelectStripsOfLevel(MeshJob& job);
int SelectLineLoadsOfLevel(MeshJob& job, double level);
int SelectSupportLinesOfLevel(MeshJob& job, double level);
/// Also builds the beam outlines with their bounding boxes.
int SelectBeamsOfLevel(MeshJob& job, double level, double meshSize);
int CopyColumnList(MeshJob& job);
int CopyPileList(MeshJob& job);

// ---- Outline cleaning and noding (angle tolerance and spike angle in degrees, tolerance in mm) ----
void CleanOutlines(MeshJob& job, double angleTol, double tol, double spikeAngle);
void NodeOutlines(MeshJob& job, double angleTol, double tol, double spikeAngle);

// ---- Outline sorting and flat copies ----
/// Openings and strip outlines leave the working list into the level lists; pits are copied.
void SplitOutlinesByKind(MeshJob& job);
/// Flat view of the working outlines; returns the number of outlines of code below 1,000.
int FlattenOutlines(MeshJob& job);
/// Property-region copies (point counts, boxes, points) of the working outline list; returns the count.
int FlattenPropertyRegions(MeshJob& job);

// ---- Property regions ----
/// Replaces the outline list by its property regions (one bottom elevation and thickness each).
void OverlayRegions(int& count, MeshRegion* records, double* x, double* y, int recordCapacity, int pointCapacity);
/// Sections of the working outline list: section table of the job and the number per property copy.
int BuildSectionTable(MeshJob& job);
/// Property copies in order of nesting depth, innermost first.
void SortRegionsByDepth(MeshJob& job);

// ---- Segments ----
/// Drops repeated segments (ends within tol, either direction); b may be null.
void RemoveDuplicateSegments(int keepFirst, double tol, int& n, double* x1, double* y1, double* x2, double* y2,
                             int* a, int* b, int* c);
/// Constraint points on a segment of the arranged list split it and leave the point list.
void SplitConstraintsAtPoints(MeshJob& job);

// ---- Per-region preparation ----
/// Copies region `region` into the region ring and returns its mesh size; advances `offset`.
double RegionMeshSize(MeshJob& job, int region, int& offset, double meshSize);
/// Moves the region's segments into the global segment list and its constraint points into the region's
/// point list.
void SelectRegionConstraints(MeshJob& job, int region);
/// Builds the region graph over the global segment list (tolerance 1 mm).
void BuildRegionGraph(MeshJob& job);
/// Region constraint points into the graph (degree 0).
void AddPointsToRegionNodes(MeshJob& job);

// ---- Region line graph ----
/// 1 when a graph point other than a, b, their neighbours and skip1/skip2 lies closer than tol to the
/// segment with its foot inside and at least 100 mm from both ends.
int SegmentPassesNearPoint(int a, int b, double x1, double y1, double x2, double y2, int skip1, int skip2,
                           const RegionGraph& g, double tol);
/// Appends an edge between two points and registers it at both (kind in the global segment list).
int AddGraphEdge(MeshJob& job, int a, int b, int kind);
void RecomputeEdgeBoxes(RegionGraph& g);
void AddAxisEdges(MeshJob& job, double h, int passes);
void AddProjectionEdges(MeshJob& job, double h);
void AddAngleEdges(MeshJob& job, double h);
void RemoveRedundantEdges(MeshJob& job, double h);
void CollapseShortEdges(MeshJob& job, double limit);

// ---- Faces and plates ----
void SplitFaces(MeshJob& job, double h);
/// Plates of the region's faces into the region plate list; returns the plate count.
int MeshFaces(MeshJob& job, double h);
void OrientPlates(MeshJob& job);
void BuildRegionNodesAndEdges(MeshJob& job);
void PrepareRegionSmoothing(MeshJob& job);

// ---- Owners ----
void CodeNodesBySubRegion(MeshJob& job);
void CodeNodesBySlab(MeshJob& job);
void CodeEdgesBySubRegion(MeshJob& job);
void CodeEdgesBySlab(MeshJob& job);
void CodePlatesBySubRegion(MeshJob& job, int nodeBase);
void FlagPlatesInStrips(MeshJob& job, int nodeBase);
void CodePlatesBySlab(MeshJob& job, int nodeBase);
void FindPileCaps(MeshJob& job, int* owners);
void FindSetApartCaps(MeshJob& job, int* owners);
void FindPileSlabs(MeshJob& job, int* owners);
void FindPileBeams(MeshJob& job, int* owners);
