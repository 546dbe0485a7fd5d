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

  // Switches, 1 shown, 0 hidden, in the order of the layer-option panel's record.
  int nShowGridPoints = 1;
  int nShowGridLines = 1;
  int nShowAxes = 1;
  int nShowPolygons = 1;  ///< not on the layer panel
  int nShowColumns = 1;
  int nShowWalls = 1;
  int nShowRafts = 1;
  int nShowThickened = 1;
  int nShowOpenings = 1;
  int nShowPostCastStrips = 1;  ///< kept for the layer dialog; switches no layer
  int nShowWaterproofSlabs = 1;
  int nShowCaps = 1;
  int nShowBeams = 1;
  int nShowTieBeams = 1;
  int nShowStrips = 1;
  int nShowFootings = 1;
  int nShowPiles = 1;  ///< piles outside pile caps
  int nShowCapPiles = 1;
  int nShowAnchors = 1;
  int nShowRooms = 1;
  int nShowColumnStrips = 1;
  int nShowFeaNodes = 1;
  int nShowFeaBeams = 1;
  int nShowPlateElements = 1;
  int nShowPlateFill = 1;  ///< not on the layer panel
  int nShowPointLoads = 1;
  int nShowLineLoads = 1;
  int nShowLegend = 1;
  int nShowIsolines = 1;
  int nShowIsolineValues = 0;
  int nShowCloud = 1;
  int nShowValues1 = 1;
  int nShowValues2 = 1;
  int nShowFailing = 1;
  int nShowTitle = 1;
  int nShowRange = 1;  ///< not on the layer panel
};
