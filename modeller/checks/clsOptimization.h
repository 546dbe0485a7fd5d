#pragma once
// Layout optimisers of the model: raft sub-regions moved to and cut back to their slabs, and
// overlapping column piers turned into thickened zones of the raft they stand on.
#include "geometry/zorZiv.h"
#include "checks/clsVerifyBase.h"

#include <memory>
#include <vector>

class V_qelAppColumn;
class V_qelAppRaft;

/// Progress of an optimiser: the fraction done (0 to 1) and the caller's context.
using OptimizeProgressFn = void (*)(double fraction, void* context);

class clsOptimization : public clsVerifyBase {
 public:
  explicit clsOptimization(int kind) : m_kind(kind) {}
  void SetProgressCallback(OptimizeProgressFn callback, void* context) {
    m_callback = callback;
    m_context = context;
  }
  /// Stores the counts and reports current ÷ total (0 for total 0) to the callback.
  void ReportProgress(int total, int current);
  /// 1 when the kind's entity group exists and holds a member.
  BOOL CanRun() override;
  virtual void Run() {}
  virtual int MergeOverlappingPiers(int testOnly) {
    (void)testOnly;
    return 1;
  }

 protected:
  OptimizeProgressFn m_callback = nullptr;
  void* m_context = nullptr;
  int m_kind = 0;
  int m_total = 0, m_current = 0;
};

/// Thickened zones moved to the smallest main slab holding them; thickened zones, openings and
/// pits or thinned zones cut back to their slab, or erased when nothing useful is left.
class clsOptimizeRaft : public clsOptimization {
 public:
  clsOptimizeRaft() : clsOptimization(64) {}
  void Run() override;

  struct Region {
    std::vector<zorPoint2D> outline;  // mm, arcs divided
    V_qelAppRaft* entity = nullptr;
    double area = -100;  // mm²; −100 for fewer than 3 points
    int erase = 0;
    int type = -1;
  };

 private:
  void Collect();
  void MoveZonesToSmallestSlab();
  void CutBackToParents();
  void EraseMarked();
  std::vector<Region> m_regions;
};

/// Column piers of one direction whose plan outlines overlap become one thickened zone of the
/// slab under them (upper piers upward, lower piers downward), of the group's largest height.
/// A group for which no zone can be made keeps its piers and is listed as an issue.
class clsOptimizeZD : public clsOptimization {
 public:
  clsOptimizeZD() : clsOptimization(8192) {}
  void Run() override;
  /// Pass 0 the upper piers, pass 1 the lower ones; with testOnly 1 at the first merge; else 0.
  int MergeOverlappingPiers(int testOnly) override;

  struct Merged {
    std::vector<zorPoint2D> points;
    int used = 0;
    bool zoneMade = false;
  };
  struct Pier {
    std::vector<zorPoint2D> outline;  // the four plan corners
    V_qelAppColumn* entity = nullptr;
    int kind = 8192;
    double height = 0;  // mm
    int direction = 0;  // 0 upper, 1 lower
    Merged* merged = nullptr;
  };
  /// A thickened zone of the outline in the slab under it (direction 1 downward, 2 upward);
  /// false when no slab takes it.
  static bool CreateThickenedZone(std::vector<zorPoint2D> outline, int direction, double thickness);
  /// Number of pier groups of the last run that could not become a zone.
  int FailedGroups() const { return m_failed; }

 private:
  void Collect();
  void CreateZones();
  void ClearMergedPiers();
  std::vector<Pier> m_piers;
  std::vector<std::unique_ptr<Merged>> m_merged;
  int m_failed = 0;
};
