#pragma once
// Pile calculations of the preliminary model: single-pile ultimate resistances by soil layer
// (JGJ 94-2008 5.3.5, 5.3.6, 5.3.9, 5.3.10, 5.4.6), trial lengths with the calculation book,
// horizontal capacity (5.7.2, 5.7.5), automatic pile lengths, the pile layout under a raft and the
// pile-number estimate.
#include "precalc/ClassJCCom.h"
#include "precalc/ClsRaftSlab.h"
#include "precalc/qzReadMesh.h"

#include <cstdio>
#include <list>
#include <vector>

class zorDAODatabase;

/// One row of the trial-length table: two lengths (m) and the characteristic capacities (kN) at them.
struct TrialLengthRow {
  double lengthTop = 0.0, lengthBottom = 0.0;
  double RaTop = 0.0, RaBottom = 0.0;    // (Qsk + Qpk)/2
  double TuaTop = 0.0, TuaBottom = 0.0;  // Tuk/2
  double RhaTop = 0.0, RhaBottom = 0.0;  // horizontal, not below 0
};

/// A pile placed by the last accepted layout under a raft.
struct PlacedPile {
  double x = 0.0, y = 0.0;  // mm
  double angle = 0.0;       // radians
  int length = 0;           // whole metres, truncated
};
/// Piles of the last accepted LayoutPilesUnderRaft, in grid order; the raft pile command makes
/// one pile entity per element with the current pile definition.
extern std::list<PlacedPile> PlacedPileList;
inline const std::list<PlacedPile>& GetPlacedPileList() { return PlacedPileList; }
/// Grid steps (mm) along and across the rows of the last accepted layout under a raft.
struct RaftLayoutSteps {
  double along = 0.0, across = 0.0;
};
extern RaftLayoutSteps LastRaftLayoutSteps;

class ClsCal_Pile_CZL : public qzReadMesh, public ClassJCCom, public ClsRaftSlab {
 public:
  static constexpr int kMaxTrialRows = 200;

  ClsCal_Pile_CZL();
  ~ClsCal_Pile_CZL() override;

  // Single-pile resistance (kN). levels: the soil column of qzReadMesh::GetSoilColumn; kind the
  // pile definition's `means` (negative: grouted); groutMode 0 none, 1 end, 2 end and side; d, D,
  // L and topLevel in m. print 1 writes the book lines to file.
  void CalcUltimateResistance(const double* levels, int kind, int groutMode, double d, double D, double L,
                              double topLevel, double& Qsk, double& Qpk, double& Tuk, int print, FILE* file);
  static void GetPileLengthClass(int tableKind, double length, int& cls);
  void FindTopAndTipLayers(const double* levels, double topLevel, double tipLevel, int& top, int& tip) const;
  void HasWeakLayerBelow(int layer, double d, const double* levels, int& flag) const;

  // Trial lengths and the book "桩承载力计算书.TXT" in the work folder.
  void AllocTrialTable();
  void FreeTrialTable();
  /// d, D in mm, topLevel in m, x, y (m) the point of the soil column.
  void CalcTrialLengths(int kind, double d, double D, double topLevel, int concreteGrade, int rebarCode, double x,
                        double y, int groutMode);
  void WriteTrialLengthBook(int kind, double d, double D, double topLevel, int concreteGrade, int rebarCode,
                            double x, double y, int groutMode);
  void CalcHorizontalCapacity(const double* levels, int kind, double d, double L, double Es, double Ec, double rhoG,
                              double ft, double topLevel, double cover, double N, double& Rha);

  // Automatic lengths of every single pile and cap of the model database; lengths rounded to 0.1 m
  // and merged by "PileSetPara" GBZC, written to app_Pile and app_dais "idaispilelen".
  void CalcAllPileLengths();
  /// Shortest length (m) whose Ra (an anchor rod, |kind| 8: Tuk/2) reaches the target; 0 when none.
  /// topLevel above 999: the top of the column.
  void FindRequiredLength(int kind, int groutMode, double d, double D, double& length, double topLevel,
                          double RaTarget, double upliftTarget, const double* levels);
  /// Foundation beam under a plan point (mm), or -1.
  int FindFoundationBeamAt(const zorZiv::zorPoint3D& point) const;

  // Pile grid under the raft at raftIndex of g_CalRaftSlabArray (spacings mm, reactions kN); the
  // outputs and PlacedPileList are set only for an accepted layout.
  void LayoutPilesUnderRaft(int raftIndex, double pileAngleDeg, double pileLength, double minSpacing,
                            double maxSpacing, double gridAngleDeg, double maxReaction, double maxTension, int& count,
                            double& maxR, double& minR);
  /// The layout by bearing capacity of the raft pile dialog: LayoutPilesUnderRaft.
  void LayoutRaftPiles(int raftIndex, double pileAngleDeg, double pileLength, double minSpacing, double maxSpacing,
                       double gridAngleDeg, double maxReaction, double maxTension, int& count, double& maxR,
                       double& minR) {
    LayoutPilesUnderRaft(raftIndex, pileAngleDeg, pileLength, minSpacing, maxSpacing, gridAngleDeg, maxReaction,
                         maxTension, count, maxR, minR);
  }
  static void CalcGroupReactions(double N, int n, const zorZiv::zorPoint3D* piles, double* reactions);

  TrialLengthRow* m_pTrialRows = nullptr;
  int m_nTrialRows = 0;
};

/// Merging of the automatic lengths (m) by the merge length: group by group from the longest, the
/// largest length h not yet above the last group's h − mergeLength takes every length in
/// (h − mergeLength − 0.001, h + 0.001) not yet grouped; lengths of 0 join no group; at most 200
/// groups. groups: each length's group (−1 none); groupLengths: each group's h. Returns the groups.
int MergePileLengths(const std::vector<double>& lengths, double mergeLength, std::vector<int>& groups,
                     std::vector<double>& groupLengths);

// Pile-number estimate.
/// One estimate, written as one "TmpData" row: nn 1, n1 1, n2 0, xx, yy (mm: the node, or the
/// region's vertex centroid), zz the required number of piles (not rounded), 9999 when the pile
/// capacity is not above 0.1 kN.
struct PileNumRecord {
  int nn = 1, n1 = 1, n2 = 0;
  float xx = 0.0f, yy = 0.0f, zz = 0.0f;
};

class clsCalPileNums : public qzReadMesh, public ClassJCCom {
 public:
  ~clsCalPileNums() override;
  void Run(int count, const float* xs, const float* ys, int mode, int type, zorDAODatabase& db);
  void CalcNodePileNums(int type);
  void CalcRegionPileNums(int count, const float* xs, const float* ys, int type);
  /// Replaces the rows of "TmpData" by the records.
  void WriteTmpData(zorDAODatabase& db);

  std::vector<PileNumRecord> m_records;
};

/// The estimate over the current model database with its current pile definition ("PileSetPara"
/// nSect_Pile): type 0 compression ("抗压", F1), 1 uplift ("抗拔", F2); mode 0 every node of the
/// model (one row per node), 1 the region of count vertices xs, ys (mm, at most 1000; one row).
/// The rows replace "TmpData" (PileNumRecord).
void CalcPileNums(int count, const float* xs, const float* ys, int type, int mode);

// "TmpData" of the variable-stiffness layout (ShowPileChangeKDialog, modeller/dlg):
//   parameter rows: 1 {nn raft number, n1 weak pile type, n2 strong pile type};
//   2 {n1 weak layout angle, n2 weak square-pile angle, xx min, yy max spacing (mm), zz length (m)};
//   3 the same for the strengthened zones.
//   result rows: first {n1 region count k, n2 status, 1 = usable}; k rows {nn piles, n1 largest,
//   n2 smallest reaction (kN)}, the strengthened zones in order and last the weakened zone; then
//   one row per pile {nn length (mm), n1 pile definition number, xx, yy (mm), zz angle (degrees)}.
/// Runs the per-zone layout on the current model database after the dialog wrote its rows;
/// replaces "TmpData" by the result rows. Returns the status.
int RunPileChangeKLayout();
