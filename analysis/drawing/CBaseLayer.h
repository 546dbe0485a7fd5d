#pragma once
#include <cstdint>

/// Layer table of the result drawer: host ids of the result layers, the two text styles and the
/// dash-dot line type, and one on/off switch per layer group. Ids are 0 until bound.
class CBaseLayer {
 public:
  CBaseLayer() { ShowAll(); }
  virtual ~CBaseLayer();

  /// Colours of the 15 contour levels, 0x00BBGGRR.
  static const std::uint32_t contourColors[15];

  /// Binds the upper-structure layers by name and creates the result layers, text styles and line type.
  void FindLayerIds();
  /// Creates the plate-fill layer.
  void AddPlateFillLayer();
  /// Applies the switches to the layers (looked-up layers only when found).
  void UpdateLayerState() const;
  /// Every switch on except the contour labels.
  void ShowAll();
  /// The reduced layer set of the exported plate reinforcement drawing.
  void CreatePjZudLayers();

  // Upper-structure layers, found by name only.
  std::uint64_t concreteColumnLayer = 0;
  std::uint64_t steelColumnLayer = 0;
  std::uint64_t concreteWallLayer = 0;
  std::uint64_t brickWallLayer = 0;
  std::uint64_t masonryWallLayer = 0;
  std::uint64_t axisDimLayer = 0;
  // Result layers.
  std::uint64_t gridPointLayer = 0;
  std::uint64_t gridLineLayer = 0;
  std::uint64_t polygonLayer = 0;
  std::uint64_t columnLayer = 0;
  std::uint64_t shearWallLayer = 0;
  std::uint64_t fillWallLayer = 0;
  std::uint64_t wallOpeningLayer = 0;
  std::uint64_t raftLayer = 0;
  std::uint64_t raftLabelLayer = 0;
  std::uint64_t thickAreaLayer = 0;
  std::uint64_t thickAreaLabelLayer = 0;
  std::uint64_t openingLayer = 0;
  std::uint64_t postCastStripLayer = 0;
  std::uint64_t fsbLayer = 0;
  std::uint64_t fsbLabelLayer = 0;
  std::uint64_t capLayer = 0;
  std::uint64_t capLabelLayer = 0;
  std::uint64_t capTopBarLayer = 0;
  std::uint64_t beamLayer = 0;
  std::uint64_t beamLabelLayer = 0;
  std::uint64_t tieBeamLayer = 0;
  std::uint64_t tieBeamLabelLayer = 0;
  std::uint64_t stripLayer = 0;
  std::uint64_t stripLabelLayer = 0;
  std::uint64_t footingLayer = 0;
  std::uint64_t footingLabelLayer = 0;
  std::uint64_t footingTopBarLayer = 0;
  std::uint64_t otherPileLayer = 0;
  std::uint64_t capPileLayer = 0;
  std::uint64_t anchorLayer = 0;
  std::uint64_t roomLayer = 0;
  std::uint64_t slabStripLayer = 0;
  std::uint64_t nodeLayer = 0;
  std::uint64_t feaBeamLayer = 0;
  std::uint64_t feaBeamLabelLayer = 0;
  std::uint64_t plateLayer = 0;
  std::uint64_t plateFillLayer = 0;
  std::uint64_t pointLoadLayer = 0;
  std::uint64_t lineLoadLayer = 0;
  std::uint64_t legendLayer = 0;
  std::uint64_t contourLayer[15] = {};
  std::uint64_t contourLabelLayer = 0;
  std::uint64_t cloudLayer = 0;
  std::uint64_t resultLayer = 0;
  std::uint64_t result2Layer = 0;
  std::uint64_t failLayer = 0;
  std::uint64_t titleLayer = 0;
  std::uint64_t rangeLayer = 0;
  std::uint64_t plate3DLayer = 0;     ///< 3-D views of the plates
  std::uint64_t hjdPlate3DLayer = 0;  ///< 3-D views of post-cast-strip plates
  std::uint64_t textStyle = 0;
  std::uint64_t textStyleTT = 0;
  std::uint64_t dashDotType = 0;

  // Switches, 1 shown, 0 hidden.
  int showGridPoints = 1;
  int showGridLines = 1;
  int showAxisDim = 1;
  int showPolygons = 1;
  int showColumns = 1;
  int showWalls = 1;
  int showRafts = 1;
  int showThickAreas = 1;
  int showOpenings = 1;
  int showPostCastStrips = 1;  ///< kept for the layer dialog; switches no layer
  int showFsb = 1;
  int showCaps = 1;
  int showBeams = 1;
  int showTieBeams = 1;
  int showStrips = 1;
  int showFootings = 1;
  int showOtherPiles = 1;
  int showCapPiles = 1;
  int showAnchors = 1;
  int showRooms = 1;
  int showSlabStrips = 1;
  int showNodes = 1;
  int showFeaBeams = 1;
  int showPlates = 1;
  int showPlateFill = 1;
  int showPointLoads = 1;
  int showLineLoads = 1;
  int showLegend = 1;
  int showContours = 1;
  int showContourLabels = 0;
  int showCloud = 1;
  int showResult = 1;
  int showResult2 = 1;
  int showFail = 1;
  int showTitle = 1;
  int showRange = 1;
};
