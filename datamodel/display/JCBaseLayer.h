#pragma once
#include <cstdint>

/// Display layers of the host drawing: the superstructure layers bound by name, the foundation and
/// result layers created with their colours and weights, two text styles and a line type, and one
/// on/off state flag per layer group.
class JCBaseLayer {
 public:
  /// Layer handles in declared order; 0 when a bound layer was not found.
  enum Handle : int {
    kConcreteColumn, kSteelColumn, kConcreteWall, kBrickWall, kMasonryWall, kAxisLabel,
    kGridNode, kGridLine, kReserved, kPolygon, kColumn, kShearWall, kFillWall, kWallOpening,
    kRaft, kRaftLabel, kThick, kThickLabel, kOpening, kHjd, kFsb, kFsbLabel, kDais, kDaisLabel,
    kDaisTopLabel, kDiliang, kDiliangLabel, kLaliang, kLaliangLabel, kTiaoji, kTiaojiLabel, kDuji,
    kDujiLabel, kDujiTopLabel, kPileOutDais, kPileInDais, kAnchor, kRoom, kSlabBand, kFeaNode,
    kFeaBeam, kFeaBeamLabel, kFeaPlate, kFeaPlateFill, kPointLoad, kLineLoad, kLegend,
    kContour1,  // 15 contour-height layers follow
    kContourLabel = kContour1 + 15, kCloud, kResult1, kResult2, kFailingResult, kTitle, kExtent,
    kTextStyle, kTextStyleTrueType, kDashDot, kHandleCount
  };
  static constexpr int kFlagCount = 36;
  /// The thinnest line weight.
  static constexpr short s_leastLinW = 18;
  /// Contour colours of the 15 height layers, packed red in the low byte.
  static const std::uint32_t s_contourColors[15];

  JCBaseLayer();
  virtual ~JCBaseLayer();
  JCBaseLayer(const JCBaseLayer&) = default;
  JCBaseLayer& operator=(const JCBaseLayer&) = default;

  /// Binds and creates the layers, text styles and line type in the current host drawing.
  void Initialize();
  /// Sets each layer that Initialize filled on or off from its state flag.
  void UpdateLayerState();
  /// Every state flag := value, except flag 29 (contour labels), which is always 0.
  void SetAllLayer(int value);

  std::uint64_t m_hLayer[kHandleCount] = {};
  int m_bState[kFlagCount] = {};
};
