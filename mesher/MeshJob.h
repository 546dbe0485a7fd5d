#pragma once
// Job record and working storage of one NewGrid call.
//
// Every list is 1-based (entry 0 unused): a store allocated with N entries holds at most N - 1.
// Lengths in mm, doubles; node, edge, plate, region and section numbers are ints from 1; -1 = none.
// A packed ring list keeps its rings one after the other in x and y arrays with a separate array of
// point counts; rings close implicitly.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <vector>

#include <memory>

#include "classlib/CString.h"
#include "dao/zorDAOTableCells.h"

class zorDAODatabase;
class MeshWriteBeside;

/// Zeroed memory: large blocks straight from the system (never touched here, whatever the heap
/// holds), small ones from the heap. Throws std::bad_alloc.
void* AllocateZeros(std::size_t bytes);
void FreeZeros(void* p, std::size_t bytes);
/// Zeros again a whole block of AllocateZeros: a large block's pages given back to the system (they
/// read as zero, and a page not touched since costs nothing), a small one written.
void ZeroAgain(void* p, std::size_t bytes);

/// Fixed array of zeros for the working stores: its memory comes from the system untouched
/// (fresh pages read as zero), so a page the mesh never writes costs nothing.
template <class T>
class MeshStore {
  static_assert(std::is_arithmetic_v<T>, "zero bytes must be the value zero");

 public:
  MeshStore() = default;
  MeshStore(const MeshStore&) = delete;
  MeshStore& operator=(const MeshStore&) = delete;
  ~MeshStore() { Free(); }

  /// A copy of [b, e).
  template <class It>
  void assign(It b, It e) {
    Allocate(static_cast<std::size_t>(e - b));
    for (std::size_t i = 0; i < n_; ++i, ++b) p_[i] = *b;
  }
  /// n zeros (what was held is dropped).
  void Allocate(std::size_t n) {
    Free();
    if (n == 0) return;
    p_ = static_cast<T*>(AllocateZeros(n * sizeof(T)));
    n_ = n;
  }
  /// Every element zero again.
  void Zero() {
    if (p_ != nullptr) ZeroAgain(p_, n_ * sizeof(T));
  }
  void Free() {
    if (p_ != nullptr) FreeZeros(p_, n_ * sizeof(T));
    p_ = nullptr;
    n_ = 0;
  }

  T& operator[](std::size_t i) { return p_[i]; }
  const T& operator[](std::size_t i) const { return p_[i]; }
  T* data() { return p_; }
  const T* data() const { return p_; }
  T* begin() { return p_; }
  T* end() { return p_ + n_; }
  const T* begin() const { return p_; }
  const T* end() const { return p_ + n_; }
  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }

 private:
  T* p_ = nullptr;
  std::size_t n_ = 0;
};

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
  MeshStore<double> x1, y1, x2, y2;
  MeshStore<int> kind;
  void Allocate(int capacity);
  void Release();
};

/// Line graph of the meshing region: points, undirected edges, ten slots per point (slot 0 unused).
struct RegionGraph {
  static constexpr int kSlots = 10;
  int pointCount = 0;
  int edgeCount = 0;
  MeshStore<double> x, y;
  MeshStore<int> edgeStart, edgeEnd;
  MeshStore<double> edgeBox;  // 4 per edge: xmin, ymin, xmax, ymax at [4e .. 4e+3]
  MeshStore<int> degree;
  MeshStore<int> pointEdges;       // [p * 10 + slot]
  MeshStore<int> pointNeighbours;  // [p * 10 + slot]
  void Allocate(int pointCapacity, int edgeCapacity);
  void Release();
};

struct MeshJob;
/// A mesh of more items (plates, plate corners, nodes) than the stores hold: the job's failure, naming
/// the count needed, the room and the mesh size that fits (items grow as 1/h²). Returns false.
bool RefuseMeshBeyondRoom(MeshJob& job, const wchar_t* items, long long needed, int room);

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
  static constexpr int kGraphPoints = 2900000;
  static constexpr int kGraphEdges = 4600000;
  static constexpr int kPointMarks = 4600000;
  static constexpr int kFaces = 50000;
  static constexpr int kFacePoints = 200000;
  // The plate stores: two million plates (a raft of some 420 m square at 0.3 m); their pages cost
  // nothing until written. A mesh that needs more is refused with the mesh size that fits.
  static constexpr int kPlates = 2000001;
  static constexpr int kPlateCorners = 9000000;
  static constexpr int kAttributes = 4600000;
  static constexpr int kPassNodes = 2200000;

  // ---- Job ----
  CString modelDbPath;
  CString raftMeshDbPath;
  CString slabMeshDbPath;
  CString pointFilePath;
  CString error;  // the first failure of the job (a database that cannot be opened or written)
  int readPointFile = 0;
  bool syncByCaller = false;  // the mesh databases committed without waiting for the disk
  std::vector<zorDAOTableCells::Image>* images = nullptr;  // the raft mesh's element tables as read back
  CString shadowDbPath;                                     // a template copy for the raft's other tables
  std::unique_ptr<MeshWriteBeside>* writeBeside = nullptr;  // the raft rows stored beside the caller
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
  MeshStore<double> outlineX, outlineY;
  int pitCount = 0;
  std::vector<MeshRegion> pits;
  MeshStore<double> pitX, pitY;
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
  MeshStore<std::uint8_t> edgeDeletedMarks;
  MeshStore<std::uint8_t> cornerFlags;  // one byte per ring point, region splitting
  std::vector<int> faceSectionMap;  // sized to the faces by the section assignment

  // ---- Driver-held stores ----
  int nodeCount = 0;
  MeshStore<double> nodeX, nodeY, nodeZ;  // from 0 by row position
  int gridLineCount = 0;
  MeshStore<int> gridValue, gridStart, gridEnd;  // from 0 by row position
  int regionPointTotal = 0;
  MeshStore<double> regionX, regionY;  // region outline points

  int openingCount = 0;
  MeshStore<int> openingPointCounts;
  MeshStore<double> openingLevels, openingX, openingY;
  int stripCount = 0;
  MeshStore<int> stripPointCounts, stripTags;
  MeshStore<double> stripLevels, stripX, stripY;
  int lineLoadCount = 0;
  MeshStore<int> lineLoadStart, lineLoadEnd;
  MeshStore<double> lineLoadZ;

  int columnCount = 0;
  MeshStore<int> columnNode, columnOnLine;
  MeshStore<double> columnAngle, columnX, columnY;
  int centreCount = 0;
  MeshStore<double> centreX, centreY;
  int pileCount = 0;
  MeshStore<double> pileX, pileY, pileAngle, pileLength;
  MeshStore<int> pileKind;
  MeshStore<std::uint8_t> takenFlags[8];

  // Level lists.
  int levelOpeningCount = 0;
  MeshStore<int> levelOpeningPointCounts;
  MeshStore<double> levelOpeningX, levelOpeningY;
  int levelStripCount = 0;
  MeshStore<int> levelStripPointCounts, levelStripTags;
  MeshStore<double> levelStripX, levelStripY;
  int levelLineLoadCount = 0;
  MeshStore<int> levelLineLoadStart, levelLineLoadEnd;
  int levelColumnCount = 0;
  MeshStore<int> levelColumnNode, levelColumnOnLine;
  MeshStore<double> levelColumnAngle, levelColumnX, levelColumnY;
  int levelPileCount = 0;
  MeshStore<double> levelPileX, levelPileY, levelPileAngle, levelPileLength;
  MeshStore<int> levelPileKind;
  int beamOutlineCount = 0;
  MeshStore<int> beamOutlinePointCounts;
  MeshStore<double> beamOutlineX, beamOutlineY;
  MeshStore<double> beamOutlineXMin, beamOutlineYMin, beamOutlineXMax, beamOutlineYMax;

  // Flat outline view.
  int flatCount = 0;
  MeshStore<int> flatPointCounts, flatCodes;
  MeshStore<double> flatBottom, flatThickness, flatSurfaceLoad, flatDeadLoad, flatLiveLoad;
  MeshStore<std::uint8_t> flatPierFlags;
  MeshStore<double> flatXMin, flatYMin, flatXMax, flatYMax;
  MeshStore<double> flatX, flatY;

  // Meshing regions (packed ring list).
  int meshRegionCount = 0;
  MeshStore<int> meshRegionPointCounts;
  MeshStore<double> meshRegionX, meshRegionY;
  // Set-apart pile caps.
  int setApartCount = 0;
  MeshStore<int> setApartPointCounts, setApartCodes;
  MeshStore<double> setApartX, setApartY;
  // Ring of the region being meshed.
  int ringPointCount = 0;
  MeshStore<double> ringX, ringY;
  // Property-region copies.
  int propertyCount = 0;
  MeshStore<int> propertyPointCounts, propertySections;
  MeshStore<double> propertyXMin, propertyYMin, propertyXMax, propertyYMax;
  MeshStore<double> propertyX, propertyY;
  // Section table.
  int sectionCount = 0;
  MeshStore<double> sectionElevation;  // m
  MeshStore<double> sectionThickness;  // mm
  // Point file.
  int pointFileCount = 0;
  MeshStore<double> pointFileX, pointFileY, pointFileZ;
  // Constraint points (level, then region).
  int constraintPointCount = 0;
  MeshStore<double> constraintPointX, constraintPointY;
  int regionPointCount = 0;
  MeshStore<double> regionPointX, regionPointY;

  RegionGraph graph;
  MeshStore<std::uint8_t> pointMarks;

  // Region faces, as built and as tidied.
  int faceCount = 0;
  MeshStore<int> facePointCounts, faceKinds;
  MeshStore<double> faceX, faceY;
  int tidyFaceCount = 0;
  MeshStore<int> tidyFacePointCounts, tidyFaceKinds;
  MeshStore<double> tidyFaceX, tidyFaceY;

  // Region plates and output attributes.
  int plateCount = 0;
  MeshStore<int> plateCornerCounts;
  MeshStore<int> plateCorners;  // packed corner node numbers within the region
  MeshStore<double> plateX, plateY;  // packed corner coordinates
  MeshStore<int> plateNode1, plateNode2, plateNode3, plateNode4;
  MeshStore<int> attrRegion, attrOwner, attrBeam, attrGridLine, attrStrip, attrSection;
  MeshStore<double> attrSurfaceLoad, attrDeadLoad, attrLiveLoad, attrZ;

  // Pass node list.
  int passNodeCount = 0;
  MeshStore<double> passNodeX, passNodeY;

  /// Reserves every store (zeroed) and sets the counts to 0.
  void AllocateStorage();
  /// Frees every store.
  void ReleaseStorage();
};

/// The job of the NewGrid call running (null between calls).
extern MeshJob* g_pMeshJob;
/// Fifth NewGrid argument: write "pt0_z" of the nodes.
extern int g_writeNodeElevation;
