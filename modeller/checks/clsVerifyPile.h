#pragma once
// Pile checks: lengths below a minimum, coincident piles, piles closer than a spacing limit
// (single piles and the piles of caps alike, compared within the cells of a plan grid), and the
// clean-up and spacing question when the modelling label is left.
#include "geometry/azorRectSubareaBase.h"
#include "checks/clsVerifyBase.h"

#include <vector>

class V_qelAppPile;
class blockSuperPile;

/// Length check and the automatic pile repairs over the pile group.
class clsVerifyPile : public clsVerifyBase {
 public:
  /// Opens an entity-edit bracket for the checker's life.
  clsVerifyPile();
  ~clsVerifyPile() override;
  /// TRUE when the pile group holds a member.
  BOOL CanRun() override;

  /// TRUE when minimum length > the pile's length + 0.01 m; the report line then.
  BOOL IsTooShort(const V_qelAppPile& pile);
  /// The length check over all piles; TRUE when a pile was too short.
  BOOL CheckLength();
  /// Deletes every pile that coincides (within the tolerance) with a later one in group order,
  /// so that the last of a cluster stays. TRUE when any went.
  BOOL RemoveCoincidentPiles();
  /// Every pile shorter than minimum (m) by more than 0.01 becomes minimum long; TRUE when any changed.
  BOOL RaiseShortPiles(double minimum);

  double m_minLength = 5.0;  // m
  int m_tolerance = 0;       // mm
};

/// A cell grid of the checks (cells of whole millimetres, widened by margins).
class clsRectSubareaBase : public clsVerifyBase, public azorRectSubareaBase {
 public:
  virtual void FillGrid() = 0;
  virtual void BuildGrid() = 0;
};

/// The spacing check: every pile against the later piles that share a cell with it.
class clsRectSubareaPile : public clsRectSubareaBase {
 public:
  ~clsRectSubareaPile() override;
  /// useDiameters 1: the limit is multiple × the larger diameter of the pair; 0: distance (mm).
  void SetSpacingLimit(int useDiameters, int distance, double multiple);
  void SetStopAtFirst(int flag) { m_stopAtFirst = flag; }

  /// Cells of 100 m over the drawing, widened by 1.1 × the largest pile diameter; no cells
  /// without pile definitions.
  void BuildGrid() override;
  /// One super pile per own pile, then per pile of each cap, filed by plan position.
  void FillGrid() override;
  /// TRUE when a pair is closer than the limit; with stop-at-first at the first such pair.
  BOOL CheckSpacing();
  /// TRUE, with its report line and issue, when a (not yet reported) and b are closer than the
  /// limit less 1 mm.
  BOOL IsPairTooClose(blockSuperPile* a, blockSuperPile* b);
  /// An own pile through the base; a pile of a cap drawn alone from its record.
  void Highlight(w3nDbBlock* member, int style) override;

  const std::vector<blockSuperPile*>& SuperPiles() const { return m_superPiles; }

 private:
  void ClearSuperPiles();

  int m_distance = 1000;  // mm
  double m_multiple = 1.0;
  int m_useDiameters = 1;
  int m_stopAtFirst = 0;
  std::vector<blockSuperPile*> m_superPiles;
};

/// Coincident piles removed (100 mm) and piles below 0.99 m raised to 1 m, then the raft
/// optimisation; run before the spacing question when the modelling label is left.
void AutoCleanPilesAndRafts();
/// The clean-up, then, when two piles stand closer than the larger diameter, the question
/// "工程中有桩相距太近！是否调整？…" (Yes/No) with its answer (6 Yes) in answer: TRUE then.
BOOL CheckPileSpacingOnLeave(int& answer);
