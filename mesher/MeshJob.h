#pragma once
// Job record and working storage of one NewGrid call.
//
// Every list is 1-based (entry 0 unused): a store allocated with N entries holds at most N - 1.
// Lengths in mm, doubles; node, edge, plate, region and section numbers are ints from 1; -1 = none.
// A packed ring list keeps its rings one after the other in x and y arrays with a separate array of
// point counts; rings close implicitly.

#include <cstdint>
#include <vector>

#include "classlib/CString.h"

class zorDAODatabase;

/// Plan region of the region table, the working outline list and the pit list.
struct MeshRegion {
  int pointCount = 0;
  int code = 0;
  double baseZ = 0;            // base level of the storey, mm
  double thickness = 0;        // mm
  double lowerSlab = 0;        // "lBotH" of a pit, mm
  double surfaceLoad = 0;
  double deadLoad = 0;
  double liveLoad = 0;
  double bottomElevation = 0;  // mm
};

/// Wall or foundation-beam line (support-line table and level support-line list).
struct SupportLine {
  int startNode = 0;
  int endNode = 0;
  int gridValue = -1;   // "ngrid" of the grid line: arc centre node, -1 straight
  int gridLine = -1;    // the member's grid line
  int offset = 0;
  int beamNumber = -1;  // beam-table number, -1 for a wall
  double baseZ = 0;
};

/// Foundation beam (beam table and level beam list).
struct BeamLine {
  int startNode = 0;
  int endNode = 0;
  int gridValue = -1;
  int gridLine = -1;
  int offset = 0;
  double baseZ = 0;
  int width = 0;    // mm, the larger of "b" and "bb"
  int height = 0;   // mm
  double extensionStart = 0;  // "fl_njl", mm
  double extensionEnd = 0;    // "fl_njr", mm
  double bottomElevation = 0; // mm
};

/// Straight constraint piece of a wall, beam or line-load line.
struct ConstraintLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int tagA = -1;  // grid line
  int tagB = -1;  // beam number (+1,000,000 for a beam merged with a wall), -1 wall
};

/// Segment list: x1, y1, x2, y2 and a kind per segment.
struct SegmentList {
  int count = 0;
  std::vector<double> x1, y1, x2, y2;
  std::vector<int> kind;
  void Allocate(int capacity);
  void Release();
};

/// Line graph of the meshing region: points, undirected edges, ten slots per point (slot 0 unused).
struct RegionGraph {
  static constexpr int kSlots = 10;
  int pointCount = 0;
  int edgeCount = 0;
  std::vector<double> x, y;
  std::vector<int> edgeStart, edgeEnd;
  std::vector<double> edgeBox;  // 4 per edge: xmin, ymin, xmax, ymax at [4e .. 4e+3]
  std::vector<int> degree;
  std::vector<int> pointEdges;       // [p * 10 + slot]
  std::vector<int> pointNeighbours;  // [p * 10 + slot]
  void Allocate(int pointCapacity, int edgeCapacity);
  void Release();
};

/// The record of one NewGrid call with the working storage every stage works on.
struct MeshJob {
  // Capacities (allocated entries, entry 0 unused).
  static constexpr int kRegions = 20000;
  static constexpr int kRegionPoints = 100000;
  static constexpr int kOutlines = 30000;
  static constexpr int kOutlinePoints = 200000;
  static constexpr int kPits = 100;
  static constexpr int kPitPoints = 10000;
  static constexpr int kSupportLines = 15000;
  static constexpr int kBeams = 10000;
  static constexpr int kConstraintLines = 15000;
  static constexpr int kSegments = 100000;
  static constexpr int kFaceSections = 35000;
  static constexpr int kNodes = 100000;
  static constexpr int kGridLines = 100000;
  static constexpr int kOpenings = 100;
  static constexpr int kOpeningPoints = 1000;
  static constexpr int kStrips = 100;
  static constexpr int kStripPoints = 1000;
  static constexpr int kLineLoads = 10000;
  static constexpr int kColumns = 10000;
  static constexpr int kCentres = 35000;  // columns plus the cap piles appended in pass 2
  static constexpr int kPiles = 25000;
  static constexpr int kTaken = 100000;
  static constexpr int kLevelRings = 1000;
  static constexpr int kLevelRingPoints = 10000;
  static constexpr int kBeamOutlines = 10000;
  static constexpr int kBeamOutlinePoints = 100000;
  static constexpr int kFlat = 10000;
  static constexpr int kFlatPoints = 100000;
  static constexpr int kMeshRegions = 5000;
  static constexpr int kMeshRegionPoints = 20000;
  static constexpr int kRingPoints = 1500;
  static constexpr int kProperty = 10000;
  static constexpr int kPropertyPoints = 100000;
  static constexpr int kSections = 100;
  static constexpr int kPointFile = 100000;
  static constexpr int kConstraintPoints = 10000;
  static constexpr int kGraphPoints = 320000;
  static constexpr int kGraphEdges = 500000;
  static constexpr int kPointMarks = 500000;
  static constexpr int kFaces = 50000;
  static constexpr int kFacePoints = 200000;
  static constexpr int kPlates = 220000;
  static constexpr int kPlateCorners = 1000000;
  static constexpr int kAttributes = 500000;
  static constexpr int kPassNodes = 220000;

  // ---- Job ----
  CString modelDbPath;
  CString raftMeshDbPath;
  CString slabMeshDbPath;
  CString pointFilePath;
  CString error;  // the first failure of the job (a database that cannot be opened or written)
  int readPointFile = 0;
  int sectionMapReady = 0;

  // Driver state the stages read.
  double meshSize = 0;  // mm
  double regionMeshSize = 0;  // mm, of the meshing region in hand
  int pass = 1;
  double levelZ = 0;    // mm
  int baseLevelSwitch = 0;
  double elevInRoom = 0;
  double soilUnitWeight = 0;
  int grid3D = 0;
  double layerHeight3D = 300;   // mm
  double controlTolerance = 100;  // mm
  int pileSupportFlag = 0;
  zorDAODatabase* modelDb = nullptr;

  // ---- Library-wide tables ----
  int regionCount = 0;
  std::vector<MeshRegion> regions;  // region table
  int outlineCount = 0;
  std::vector<MeshRegion> outlines;  // working outline list
  std::vector<double> outlineX, outlineY;
  int pitCount = 0;
  std::vector<MeshRegion> pits;
  std::vector<double> pitX, pitY;
  int supportLineCount = 0;
  int wallCount = 0;
  std::vector<SupportLine> supportLines;
  int levelSupportLineCount = 0;
  std::vector<SupportLine> levelSupportLines;
  int beamCount = 0;
  std::vector<BeamLine> beams;
  int levelBeamCount = 0;
  std::vector<BeamLine> levelBeams;
  int constraintLineCount = 0;
  std::vector<ConstraintLine> constraintLines;
  SegmentList segments;          // global segment list (the level's, then the region's)
  SegmentList secondSegments;    // scratch segment sets
  SegmentList arrangedSegments;  // global list split at its crossings
  SegmentList regionConstraints; // copy of the region's segments as selected
  std::vector<std::uint8_t> edgeDeletedMarks;
  std::vector<std::uint8_t> cornerFlags;  // one byte per ring point, region splitting
  std::vector<int> faceSectionMap;

  // ---- Driver-held stores ----
  int nodeCount = 0;
  std::vector<double> nodeX, nodeY, nodeZ;  // from 0 by row position
  int gridLineCount = 0;
  std::vector<int> gridValue, gridStart, gridEnd;  // from 0 by row position
  int regionPointTotal = 0;
  std::vector<double> regionX, regionY;  // region outline points

  int openingCount = 0;
  std::vector<int> openingPointCounts;
  std::vector<double> openingLevels, openingX, openingY;
  int stripCount = 0;
  std::vector<int> stripPointCounts, stripTags;
  std::vector<double> stripLevels, stripX, stripY;
  int lineLoadCount = 0;
  std::vector<int> lineLoadStart, lineLoadEnd;
  std::vector<double> lineLoadZ;

  int columnCount = 0;
  std::vector<int> columnNode, columnOnLine;
  std::vector<double> columnAngle, columnX, columnY;
  int centreCount = 0;
  std::vector<double> centreX, centreY;
  int pileCount = 0;
  std::vector<double> pileX, pileY, pileAngle, pileLength;
  std::vector<int> pileKind;
  std::vector<std::uint8_t> takenFlags[8];

  // Level lists.
  int levelOpeningCount = 0;
  std::vector<int> levelOpeningPointCounts;
  std::vector<double> levelOpeningX, levelOpeningY;
  int levelStripCount = 0;
  std::vector<int> levelStripPointCounts, levelStripTags;
  std::vector<double> levelStripX, levelStripY;
  int levelLineLoadCount = 0;
  std::vector<int> levelLineLoadStart, levelLineLoadEnd;
  int levelColumnCount = 0;
  std::vector<int> levelColumnNode, levelColumnOnLine;
  std::vector<double> levelColumnAngle, levelColumnX, levelColumnY;
  int levelPileCount = 0;
  std::vector<double> levelPileX, levelPileY, levelPileAngle, levelPileLength;
  std::vector<int> levelPileKind;
  int beamOutlineCount = 0;
  std::vector<int> beamOutlinePointCounts;
  std::vector<double> beamOutlineX, beamOutlineY;
  std::vector<double> beamOutlineXMin, beamOutlineYMin, beamOutlineXMax, beamOutlineYMax;

  // Flat outline view.
  int flatCount = 0;
  std::vector<int> flatPointCounts, flatCodes;
  std::vector<double> flatBottom, flatThickness, flatSurfaceLoad, flatDeadLoad, flatLiveLoad;
  std::vector<std::uint8_t> flatPierFlags;
  std::vector<double> flatXMin, flatYMin, flatXMax, flatYMax;
  std::vector<double> flatX, flatY;

  // Meshing regions (packed ring list).
  int meshRegionCount = 0;
  std::vector<int> meshRegionPointCounts;
  std::vector<double> meshRegionX, meshRegionY;
  // Set-apart pile caps.
  int setApartCount = 0;
  std::vector<int> setApartPointCounts, setApartCodes;
  std::vector<double> setApartX, setApartY;
  // Ring of the region being meshed.
  int ringPointCount = 0;
  std::vector<double> ringX, ringY;
  // Property-region copies.
  int propertyCount = 0;
  std::vector<int> propertyPointCounts, propertySections;
  std::vector<double> propertyXMin, propertyYMin, propertyXMax, propertyYMax;
  std::vector<double> propertyX, propertyY;
  // Section table.
  int sectionCount = 0;
  std::vector<double> sectionElevation;  // m
  std::vector<double> sectionThickness;  // mm
  // Point file.
  int pointFileCount = 0;
  std::vector<double> pointFileX, pointFileY, pointFileZ;
  // Constraint points (level, then region).
  int constraintPointCount = 0;
  std::vector<double> constraintPointX, constraintPointY;
  int regionPointCount = 0;
  std::vector<double> regionPointX, regionPointY;

  RegionGraph graph;
  std::vector<std::uint8_t> pointMarks;

  // Region faces, as built and as tidied.
  int faceCount = 0;
  std::vector<int> facePointCounts, faceKinds;
  std::vector<double> faceX, faceY;
  int tidyFaceCount = 0;
  std::vector<int> tidyFacePointCounts, tidyFaceKinds;
  std::vector<double> tidyFaceX, tidyFaceY;

  // Region plates and output attributes.
  int plateCount = 0;
  std::vector<int> plateCornerCounts;
  std::vector<int> plateCorners;  // packed corner node numbers within the region
  std::vector<double> plateX, plateY;  // packed corner coordinates
  std::vector<int> plateNode1, plateNode2, plateNode3, plateNode4;
  std::vector<int> attrRegion, attrOwner, attrBeam, attrGridLine, attrStrip, attrSection;
  std::vector<double> attrSurfaceLoad, attrDeadLoad, attrLiveLoad, attrZ;

  // Pass node list.
  int passNodeCount = 0;
  std::vector<double> passNodeX, passNodeY;

  /// Reserves every store (zeroed) and sets the counts to 0.
  void AllocateStorage();
  /// Frees every store.
  void ReleaseStorage();
};

/// The job of the NewGrid call running (null between calls).
extern MeshJob* g_pMeshJob;
/// Fifth NewGrid argument: write "pt0_z" of the nodes.
extern int g_writeNodeElevation;
