#pragma once
// Mesh generation of the raft mesher: region meshing, paving and structured patches, polygon helpers,
// line-graph passes and mesh bookkeeping.
//
// Conventions (as the rest of the mesher): every list is 1-based (entry 0 unused); coordinates and
// lengths in mm; a polygon or loop is a point count plus its points in flat x/y lists, the last point
// joining the first without a repeated closing point; several loops lie one after another in the same
// lists. Loop kinds: 10001 a region of one loop, 12333 the outer loop of a region whose holes (12332)
// follow it, 10022 an opening loop. Regions and faces run clockwise, holes the other way.
// Nothing here reports an error: geometry a routine cannot treat yields fewer or no elements.

#include <vector>

struct MeshJob;
struct MeshRegion;  // region record of the mesher's region table (pointCount, code, thickness, ...)

namespace quorvel {

/// Growable 1-based loop (polygon, element) list: sizes/kinds/flags[1..count], points xs/ys[1..].
struct PolyList {
    int count = 0;
    std::vector<int> sizes{0};
    std::vector<int> kinds{0};
    std::vector<int> flags{0};
    std::vector<double> xs{0.0};
    std::vector<double> ys{0.0};

    void Clear();
    int PointCount() const { return static_cast<int>(xs.size()) - 1; }
    /// Position before the first point of loop k (1-based).
    int Offset(int k) const;
    /// Appends a loop of n points from 1-based arrays.
    void Append(int n, const double* x, const double* y, int kind = 10001, int flag = 0);
    /// Appends a loop from 0-based vectors.
    void AppendVec(const std::vector<double>& x, const std::vector<double>& y, int kind = 10001, int flag = 0);
};

/// View of a region line graph held by the caller (1-based arrays; per-node rows of ten slots, slot 0
/// unused). Passes that add nodes or segments update *nodeCount / *segmentCount and the rows; they never
/// write past nodeCapacity / segmentCapacity.
struct LineGraph {
    int* nodeCount = nullptr;
    double* x = nullptr;
    double* y = nullptr;
    int* degree = nullptr;
    int* nodeSegments = nullptr;  // [node * 10 + slot]
    int* nodeNeighbours = nullptr;  // [node * 10 + slot]
    int* segmentCount = nullptr;
    int* segStart = nullptr;
    int* segEnd = nullptr;
    double* segBox = nullptr;  // [4 * seg + 0..3]: xmin, ymin, xmax, ymax
    int* segKind = nullptr;  // kind of segment i (the level segment kinds)
    // The level segment list behind the graph (segment i = graph segment i); rewritten when the graph is
    // rebuilt from its lines.
    double* segX1 = nullptr;
    double* segY1 = nullptr;
    double* segX2 = nullptr;
    double* segY2 = nullptr;
    int nodeCapacity = 0;
    int segmentCapacity = 0;
};

/// Element table of the repair passes: elements of 3 or 4 points, rows of four corners (1-based).
struct ElementTable {
    int count = 0;
    std::vector<int> size{0};
    std::vector<double> x = std::vector<double>(4, 0.0);  // [e * 4 + k], k 0..3
    std::vector<double> y = std::vector<double>(4, 0.0);

    void Clear();
    void Add(int n, const double* px, const double* py);  // 0-based corner arrays
    void FromPolys(const PolyList& polys);  // polygons of 3 or 4 points
    void ToPolys(PolyList& polys) const;
};

/// Node and edge tables of an element table (built by the topology builders).
struct ElementTopology {
    int nodeCount = 0;
    std::vector<double> nx{0.0}, ny{0.0};
    std::vector<int> elemNode{0};  // [e * 4 + k]
    std::vector<int> nodeElemCount{0}, nodeElems{0};  // [n * 10 + k], k 0..9
    std::vector<int> nodeEdgeCount{0}, nodeEdges{0};  // [n * 10 + k]
    int edgeCount = 0;
    std::vector<int> edgeStart{0}, edgeEnd{0}, edgeFirst{0}, edgeSecond{0};
    std::vector<int> elemEdge{0};  // [e * 4 + k]
};

/// A region record table held by the caller: records[1..*count] with their points one region after
/// another in xs/ys[1..].
struct RegionTable {
    int* count = nullptr;
    ::MeshRegion* records = nullptr;
    double* xs = nullptr;
    double* ys = nullptr;
    int capacity = 0;
    int pointCapacity = 0;
};

/// Mesh-generation operations of the raft mesher.
class GridMesher {
public:
    // ---- Region sub-mesher -------------------------------------------------------------------------
    /// Paves a region of `sides` (3 or 4) logical sides; side s has counts[s] points in
    /// sideX/sideY[s * 600 + k] (k 1..counts[s], 2..599), both corners included, clockwise. Cells out.
    static int PaveRegion(int sides, const int* counts, const double* sideX, const double* sideY, PolyList& cells);
    static int PaveFourSidedRegion(const int* counts, const double* sideX, const double* sideY, PolyList& cells);
    /// Faces of a segment pattern (bounded faces only); codes 10001, 10002 (a dangling segment inside),
    /// 1001 (collapsed to two nodes). Returns the face count.
    static int BuildFacesFromSegments(int segCount, const double* x1, const double* y1, const double* x2,
                                      const double* y2, PolyList& faces);

    // ---- Polygon assembly --------------------------------------------------------------------------
    /// Chains segments (ends within tol in x and y) into closed rings of area above 0.1·size²; the
    /// segment lists are changed in place by the clean-up. Returns the ring count.
    static int ChainSegmentsToRings(double size, double tol, int& segCount, double* x1, double* y1, double* x2,
                                    double* y2, PolyList& rings);
    /// Union of region polygons (kinds 10001/12333/12332) as rings with kinds. Returns the ring count.
    static int UniteRegions(double tol, const PolyList& regions, PolyList& united);
    /// 1 when the interior point of the polygon's first ring lies in one of the k polygons.
    static int IsPolygonInsideAny(int n, const double* xs, const double* ys, int k, const int* sizes,
                                  const double* pxs, const double* pys);
    /// Outlines of the level's beams: start/end/centre node numbers (centre -1 straight), offset and
    /// width (mm); node coordinates by node number. Returns the outline count.
    static int BuildBeamOutlines(double h, const double* nodeX, const double* nodeY, int beamCount,
                                 const int* startNode, const int* endNode, const int* centreNode,
                                 const int* offset, const int* width, PolyList& outlines);

    // ---- Level region list and level segments ------------------------------------------------------
    /// Column points at which the mesh needs nodes, openings and post-cast strips (kinds = strip
    /// numbers) join the region list; pile caps and footings that need no mesh leave it (pile caps go to
    /// `removedCaps`).
    static void PrepareLevelRegions(int columnCount, const double* colX, const double* colY, const PolyList& openings,
                                    const PolyList& strips, int memberSegCount, const double* mx1, const double* my1,
                                    const double* mx2, const double* my2, RegionTable regions, PolyList& removedCaps);
    static void AddUncoveredPolygonsAsOpenings(const PolyList& candidates, const PolyList& covering, PolyList& openings);
    static void NormaliseRegionList(RegionTable regions, int secondaryCount, const int* secSizes,
                                    const double* secThickness, const double* secBottom, const double* secX,
                                    const double* secY);
    static int MergePointFilePoints(int fileCount, const double* fx, const double* fy, int columnCount,
                                    const double* cx, const double* cy, std::vector<double>& outX,
                                    std::vector<double>& outY);
    /// Level segment list: region and opening sides (1), strip sides (5), member lines (2, or 3 with a
    /// beam reference), line-load lines (4), secondary region sides (5). Returns the count.
    static int CollectLevelSegments(const double* nodeX, const double* nodeY, const PolyList& regions,
                                    const PolyList& openings, const PolyList& strips, int memberCount,
                                    const double* mx1, const double* my1, const double* mx2, const double* my2,
                                    const int* memberRef, int loadCount, const int* loadNode1, const int* loadNode2,
                                    const PolyList& secondary, std::vector<double>& x1, std::vector<double>& y1,
                                    std::vector<double>& x2, std::vector<double>& y2, std::vector<int>& kind);

    // ---- Region face clean-up and element sections -------------------------------------------------
    static void CleanRegionFaces(const PolyList& openings, PolyList& faces, const PolyList& regions);
    /// Section of every element (the section polygon holding its reference point); node numbers plus
    /// offset into n1..n4 (n4 -1 for a triangle). The face-to-section map is rebuilt when
    /// job.sectionMapReady is 0 (then set to 1). sections[e] keeps its value when no face holds it.
    static void AssignElementSections(int elemCount, const int* nodeCounts, const int* nodes, int nodeOffset,
                                      const double* nodeX, const double* nodeY, int polyCount, const int* polySizes,
                                      const int* polySections, const double* sectionThickness, const double* polyX,
                                      const double* polyY, MeshJob& job, int* n1, int* n2, int* n3, int* n4,
                                      int* sections);

    // ---- Region mesher -----------------------------------------------------------------------------
    /// Meshes one region (loop 1 outer, further loops holes) into elements of 3 or 4 points.
    static int MeshRegion(double meshSize, int loopCount, const int* loopSizes, const double* xs, const double* ys,
                          PolyList& elements);
    static void CleanInsetLoops(double meshSize, PolyList& loops);
    static void RemoveSpikeVertices(double angleDeg, int& n, double* xs, double* ys);

    // ---- Boundary strips and polygon splitting -----------------------------------------------------
    static void SplitBoundaryStrip(double meshSize, const PolyList& loops, std::vector<double>& cx1,
                                   std::vector<double>& cy1, std::vector<double>& cx2, std::vector<double>& cy2,
                                   PolyList& polygons);
    /// Points of A-B divided into n equal pieces, n = int(L/|size|) (≥ 1), one more when a piece would
    /// exceed factor·|size|. Both ends included (0-based vectors). Returns the point count.
    static int DivideSegment(double factor, double size, double ax, double ay, double bx, double by,
                             std::vector<double>& px, std::vector<double>& py);
    /// Cuts the single polygon of `polys` into pieces of three or four points (in place).
    static void SplitPolygonIntoPieces(double meshSize, PolyList& polys);

    // ---- Mesh topology and repair passes ----------------------------------------------------------
    static void BuildElementTopology(const ElementTable& el, ElementTopology& topo);
    static void BuildCleanElementTopology(const ElementTable& el, ElementTopology& topo);
    static void CollapseDiagonalQuads(ElementTable& el, ElementTopology& topo);
    static void MergeDoubletQuads(ElementTable& el, const ElementTopology& topo);
    static void MergeTrianglesAcrossQuad(ElementTable& el, const ElementTopology& topo);
    static void RemeshTriangleStars(double meshSize, ElementTable& el, const ElementTopology& topo);

    // ---- Member lines ------------------------------------------------------------------------------
    /// Level member lines (walls first, then beams; centre -1 straight) into straight segments with grid
    /// id and member reference (-1 wall, beam number, +1,000,000 for a beam under a wall). The level
    /// line arrays are rewritten (walls under beams removed) and lineCount updated.
    struct MemberLines {
        int* lineCount = nullptr;
        int* startNode = nullptr;
        int* endNode = nullptr;
        int* centreNode = nullptr;
        int* gridId = nullptr;
        int* offset = nullptr;
        int* memberRef = nullptr;
        int beamCount = 0;  // the last beamCount lines are beams
        const double* beamStartExt = nullptr;  // by beam number
        const double* beamEndExt = nullptr;
    };
    static int BuildMemberLines(double h, const double* nodeX, const double* nodeY, int pairCount,
                                const int* pairStart, const int* pairEnd, MemberLines lines, std::vector<double>& x1,
                                std::vector<double>& y1, std::vector<double>& x2, std::vector<double>& y2,
                                std::vector<int>& gridId, std::vector<int>& memberRef);

    // ---- Region list, face tracing, line elements --------------------------------------------------
    /// Meshing polygons of a level: kinds set to 10003 (secondary 3000..3998) or 10001, the union taken;
    /// in pass 2 polygons matching a cap or footing box (item ids 10000..29998) are dropped.
    static int PrepareRegionList(int pass, const PolyList& regions, int* regionKinds, int itemCount, const int* itemIds,
                                 const double* itemMinX, const double* itemMinY, const double* itemMaxX,
                                 const double* itemMaxY, PolyList& polygons);
    /// Closed faces of the graph (each segment walked once on each side). Returns the face count.
    static int TraceFaces(int mode, const LineGraph& g, PolyList& faces);
    /// Kind-3 segments divided into pieces of at most 1.1·h and noded against the existing nodes; new
    /// nodes are numbered after existingCount. Returns the piece count.
    static int SeedLineElements(double h, int existingCount, const double* nodeX, const double* nodeY, int segCount,
                                const double* x1, const double* y1, const double* x2, const double* y2,
                                const int* kind, std::vector<int>& pieceStart, std::vector<int>& pieceEnd,
                                std::vector<double>& newX, std::vector<double>& newY);

    // ---- Element and edge bookkeeping --------------------------------------------------------------
    /// Nodes (points merged within 1 in x and y), node of every point, distinct undirected edges.
    static void BuildNodeEdgeTables(int polyCount, const int* sizes, const double* xs, const double* ys,
                                    std::vector<double>& nodeX, std::vector<double>& nodeY, int& nodeCount,
                                    std::vector<int>& pointNode, std::vector<int>& edgeA, std::vector<int>& edgeB,
                                    int& edgeCount);
    /// Member reference (less 1,000,000 above 999,999) and grid id of the last line each edge midpoint
    /// lies on (tolerance 1); entries left unchanged where none.
    static void AssignEdgeSources(int edgeCount, const int* edgeA, const int* edgeB, const double* nodeX,
                                  const double* nodeY, int lineCount, const double* lx1, const double* ly1,
                                  const double* lx2, const double* ly2, const int* lineGrid, const int* lineRef,
                                  int* memberRef, int* gridId);
    /// Nearest node (|dx| + |dy| ≤ 1000) of every support point gets mark 2; so does every node on a
    /// wall line (reference ≤ 0 or > 999,998).
    static void MarkSupportNodes(int* marks, int nodeCount, const double* nodeX, const double* nodeY, int supportCount,
                                 const double* sx, const double* sy, int lineCount, const double* lx1,
                                 const double* ly1, const double* lx2, const double* ly2, const int* lineRef);
    /// Points appended to the node list (flag -1) and, unless within |dx| + |dy| < 200 of one there, to
    /// the support list. Arrays must have room for the appended entries.
    static void AppendSupportPoints(int pointCount, const double* px, const double* py, int& nodeCount, int* nodeFlag,
                                    double* nodeX, double* nodeY, int& supportCount, double* sx, double* sy);
    /// Entries whose marker is -1 removed from all arrays (order kept).
    static void CompactMarkedEntries(int& count, int* marker, double* a, double* b, double* c, int* k, double* d);
    /// Area-weighted centroid smoothing of free nodes with more than two neighbours (neighbour rows of
    /// ten in angular order); sweeps until the largest move is below 10 mm (at most 2,001).
    static void SmoothMeshNodes(const unsigned char* fixed, int nodeCount, double* x, double* y,
                                const int* neighbourCount, const int* neighbours);

    // ---- Line graph queries ------------------------------------------------------------------------
    static void SegmentBounds(const double* x, const double* y, const int* segStart, const int* segEnd, int seg,
                              double& xmin, double& ymin, double& xmax, double& ymax);
    /// Box of segment i at bxmin[i * boxStride] etc. (stride 4 for boxes held four to a segment).
    static int SegmentCrossesAny(int a, int b, const double* x, const double* y, int segCount, const int* segStart,
                                 const int* segEnd, const double* bxmin, const double* bymin, const double* bxmax,
                                 const double* bymax, int boxStride = 1);
    static int MidpointNearSegment(int a, int b, const double* x, const double* y, int segCount, const int* segStart,
                                   const int* segEnd, double tol);
    static void SortNodeStar(int n, const double* x, const double* y, const int* degree, int* nodeSegments,
                             int* nodeNeighbours, double* angles);
    static void PruneDanglingSegments(int& segCount, double* x1, double* y1, double* x2, double* y2);

    // ---- Free-node connection and corner extension lines -------------------------------------------
    static void ConnectIsolatedNodes(double h, LineGraph& g);
    static void PairIsolatedNodes(double h, int ringSize, const double* ringX, const double* ringY, LineGraph& g);
    static void ExtendCornerLines(double h, int ringSize, const double* ringX, const double* ringY, LineGraph& g);

    // ---- Region splitting at reflex corners --------------------------------------------------------
    /// Cuts a face (loops with kinds) at its reflex corners; 0 when no cut was made.
    static int SplitRegionsAtReflexCorners(const PolyList& face, double h, int ringSize, const double* ringX,
                                           const double* ringY, PolyList& pieces);

    // ---- Boundary division and structured patches --------------------------------------------------
    /// Sides of every face divided into pieces of at most 1.1·h; opposite sides of four-cornered faces
    /// evened out, except a side that holds one of the fixed points (1-based) between its corners,
    /// which keeps its points. The face list is rewritten.
    static void DiscretiseRegionBoundaries(double h, PolyList& faces, int fixedCount = 0, const double* fixedX = nullptr,
                                           const double* fixedY = nullptr);
    static void MatchOppositeSide(int a, int b, int* counts, double* sideX, double* sideY);
    /// Structured grid of (N1 - 1)(N2 - 1) quadrilaterals; sides in sideX/sideY[s * 600 + k].
    static int MeshFourSidedPatch(const int* counts, const double* sideX, const double* sideY, PolyList& elements);

    // ---- Region list upkeep ------------------------------------------------------------------------
    /// -1 not meshed, 0 main slab, 1 waterproof slab, 2 thickened area, 3 opening, 4 pit.
    static int ClassifyRaftSlab(int nMainRaftId, int nCeng, int thick);
    static void AddSubSlabThickness(RegionTable regions);
    static void DropDuplicateRegions(RegionTable regions, int flag);
    static void DropEnclosingOpenings(RegionTable regions);
    static void AppendSecondaryRegions(RegionTable secondary, RegionTable regions);
    static void SnapPointsToBoundaries(int& pointCount, int* pointFlags, double* px, double* py, RegionTable regions,
                                       int lineCount, const double* lx1, const double* ly1, const double* lx2,
                                       const double* ly2, const PolyList& meshingRegions);
};

inline constexpr int kSideStride = 600;  // side tables: row s at s * 600

}  // namespace quorvel
