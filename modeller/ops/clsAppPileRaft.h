#pragma once
// Piles under rafts: the piles a layout by bearing capacity ("dravo_pile_raftdown") or the
// variable-stiffness layout ("dravo_pile_changek") worked out for one picked raft, their tops at
// the raft's bottom; and the seams to the pile calculations that the pile-length and pile-number
// commands and the raft windows run.
#include "ops/clsAppBase.h"

class V_qelAppRaft;
class clsJcModelDb;

/// The pile calculations run by the operations (null members: the preliminary calculation's own).
struct PileCalculationSeams {
  void (*pileLengths)() = nullptr;
  void (*pileNumbers)(int count, const float* xs, const float* ys, int type, int mode) = nullptr;
  void (*raftLayout)(int raftIndex, double pileAngleDeg, double pileLength, double minSpacing, double maxSpacing,
                     double gridAngleDeg, double maxReaction, double maxTension, int& count, double& maxR,
                     double& minR) = nullptr;
  bool (*changeKDialog)(V_qelAppRaft* raft) = nullptr;
};
/// Installs the calculations; returns the ones installed before.
PileCalculationSeams SetPileCalculationSeams(const PileCalculationSeams& seams);
/// ClsCal_Pile_CZL::CalcAllPileLengths on the current model database.
void RunPileLengthCalculation();
/// CalcPileNums: the rows it leaves in TmpData.
void RunPileNumbersCalculation(int count, const float* xs, const float* ys, int type, int mode);
/// ClsCal_Pile_CZL::LayoutRaftPiles: the piles in the placed-pile list.
void RunRaftPileLayout(int raftIndex, double pileAngleDeg, double pileLength, double minSpacing, double maxSpacing,
                       double gridAngleDeg, double maxReaction, double maxTension, int& count, double& maxR,
                       double& minR);
/// Grid steps (mm) of the last layout RunRaftPileLayout accepted; 0 when the calculation gave none.
void LastRaftPileLayoutSteps(double& along, double& across);
/// ShowPileChangeKDialog: its pile rows in TmpData when accepted.
bool RunPileChangeKDialog(V_qelAppRaft* raft);

class clsAppPile_Raft : public clsAppBase {
 public:
  /// "请通过选择筏板边线确定筏板：": the raft written, the layout window, then one pile per placed
  /// pile of the layout with the current pile definition.
  int PlacePilesUnderRaft();
  /// "请通过选择需要变刚度布置桩的筏板：": a main slab with a thickened zone, the variable-stiffness
  /// window, then the pile rows of TmpData.
  int PlaceVariableStiffnessPiles();
  /// A raft picked by one of its edge lines; false when the input ends. Picks of other objects,
  /// or without the picked line's two points, are asked again.
  bool PickRaft(const wchar_t* prompt, bool bRecoverPrimary, V_qelAppRaft*& raft);
  /// A pile at (x, y) with its top at z (mm), no top-elevation rule: rotation (rad), length (m),
  /// NIK, fKn, fKm and fALFQ 0; added to the pile group.
  static void AddRaftPile(const w3nUniqueID& def, double x, double y, double zMm, double angle, double length);
  /// The pile rows of TmpData ordered by ID: none when the table is empty or the first row's "n2"
  /// is not 1; else the "n1" rows after the first skipped, then one pile per row (position "xx",
  /// "yy" mm, angle "zz" degrees, length "nn" mm, definition number "n1"; a row naming no pile
  /// definition is skipped). The number of piles placed.
  static int PlaceTmpDataPiles(clsJcModelDb& db, double zMm);
};

/// "dravo_pile_raftdown", "dravo_pile_changek" (only with a raft in the project).
void PileRaftDownCommand();
void PileChangeKCommand();
/// "dravo_calpilelen": the lengths calculated, then shown on the piles and caps.
void CalcPileLengthsCommand();
/// "dravo_calpilenums": the required pile numbers labelled, then per fenced region.
void CalcPileNumsCommand();
/// The number of piles a region needs from the calculation's real value: rounded up unless it
/// exceeds a whole number by less than 0.001.
int RequiredPileCount(double value);
/// The calculation's 9999: the pile type has no capacity (vertical or uplift not above 0.1 kN).
bool IsWithoutCapacity(double value);
