#pragma once
// Pile placement: single piles at entered points (and copies of a picked pile), pile rows between
// two nodes, rectangular pile groups at entered points; the commands that run them.
#include "precalc/PileLayout.h"
#include "ops/clsAppBase.h"

#include <memory>
#include <vector>

class V_Dlg_APPPILE_BEAM;
class V_Dlg_SetAppPara_Pile;
class V_qelAppNode;
class V_qelAppPile;
class clsJcModelDb;
class w3nDrawContext;

/// A new free pile at the plan point: definition, top z (mm), rotation (rad), length (m), NIK,
/// fKn, fKm and fALFQ 0; then the top-elevation rule.
V_qelAppPile* NewPlacedPile(const w3nUniqueID& def, double x, double y, double zMm, double angle, double length);
/// The top-elevation rule of every pile placement: a pile standing inside a raft region or,
/// failing that, a foundation beam takes that member's bottom as its top z (mm).
void ApplyPileTopElevationRule(V_qelAppPile* pile);

/// Single piles by point: mode 20 with the definition of the definition panel and the values of
/// the parameter window, mode 888 copies of the reference pile.
class clsAppPile : public clsAppBase {
 public:
  static constexpr int kModePlace = 20;

  ~clsAppPile() override;
  /// Preview of the pile at the cursor (not added to the model, no top-elevation rule).
  void OnDraw(w3nDrawContext* view, const w3nPoint3d& point) override;
  /// Mode 20: the centre-of-gravity layer pickable, the parameter window beside the definition
  /// panel; 1 in every mode.
  int BeginPick() override;
  /// The docked panels closed, the parameter window closed (its values stored when valid), the
  /// layer locks given back.
  void EndPick() override;
  /// One pile at the point (the objects are not used).
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  /// Points entered until cancelled, each one pile, in one entity-edit bracket.
  int PickPilePointsLoop();

  // The pile-length and pile-number commands use the operation as their host (clsAppPileRaft.cpp).
  /// The merge-length window, the pile tables and "GBZC" written, the length calculation, the
  /// lengths read back into caps and piles; the geological data file must exist.
  void CalcPileLengths();
  /// The load-kind window, the required pile numbers labelled on layer 993, then the fence loop.
  void ShowRequiredPileNumbers();
  /// Fences until cancelled: each one's vertices in TmpData, the region's required piles reported.
  /// The database is open on entry and is left open.
  void FencePileCountLoop(clsJcModelDb& db, int loadKind);

 private:
  V_qelAppPile* MakePile(const w3nPoint3d& point, bool validate);

  V_Dlg_SetAppPara_Pile* m_pParaWnd = nullptr;
  double m_dAngle = 0;          // rad
  double m_dTopElevation = 0;   // m
  double m_dPileLength = 10.0;  // m
};

/// One or two rows of piles of the current pile definition between two picked nodes.
class clsAppPile_Beam : public clsAppBase {
 public:
  ~clsAppPile_Beam() override;
  /// Pairs of nodes until a node pick is cancelled; the window opens first and closes then.
  int PlacePilesBetweenNodesLoop();
  /// The rows between the points: placed (no view) or drawn into the view. Top elevation in mm,
  /// length in m, spacings in mm.
  void PlacePilesAlongLine(int rowStyle, int spacingMode, double spacing, int pilesPerRow, double topMm,
                           double length, const w3nUniqueID& def, double rowSpacing, w3nDrawContext* view,
                           const zorPoint2D& first, const zorPoint2D& second);
  /// One row: placed on the pile layer with the top-elevation rule, or drawn.
  void PlacePileRow(const PileRowLayout& row, const w3nUniqueID& def, double topMm, double length,
                    w3nDrawContext* view);
  /// The node under the cursor marked before the first node; after it the line to the cursor and
  /// the piles that would be placed (the window read without validation).
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;

 private:
  V_Dlg_APPPILE_BEAM* m_pWnd = nullptr;
  int m_nPicked = 0;
  w3nPoint3d m_lastCursor;
  V_qelAppNode* m_pNodes[2] = {nullptr, nullptr};
};

/// Rectangular groups of piles of the current pile definition, one at every point entered.
class clsAppPile_Group : public clsAppBase {
 public:
  clsAppPile_Group();
  ~clsAppPile_Group() override;
  /// The window (and a grid line for "Pick mesh angle"), then groups at points until cancelled.
  int PlacePileGroupsLoop();
  /// One group with its base point at the point: placed (no view) or drawn.
  void LayoutPileGroup(const w3nPoint3d& point, w3nDrawContext* view);
  /// One pile of a group: added to the pile group, or the template pile drawn there.
  void PlaceGroupPile(const zorPoint2D& position, w3nDrawContext* view);
  /// The group drawn at the cursor (built anew after each loop).
  void OnDraw(w3nDrawContext* view, const w3nPoint3d& point) override;

 private:
  int m_bPreviewFresh = 1;
  w3nPoint3d m_previewRef;
  std::vector<int> m_xSpacings, m_ySpacings;  // mm
  int m_nBasePoint = 0;
  double m_dGroupAngle = 0;    // rad
  double m_dPileRotation = 0;  // rad
  int m_bStaggered = 0;
  double m_dTopElevation = 0;  // m
  double m_dPileSize = 0;      // mm
  double m_dPileLength = 0;    // m
  std::unique_ptr<V_qelAppPile> m_pTemplate;
};

/// "dravo_pile_app": the definition panel with the pile definitions, then single piles by point.
void PileAppCommand();
/// "dravo_pile_beamdown": a current pile definition made sure of, the plan view, then pile rows.
void PileBeamDownCommand();
/// "dravo_pile_group": a current pile definition made sure of, then pile groups.
void PileGroupCommand();
