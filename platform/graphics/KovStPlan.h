#pragma once
// Plan of the upper structure under the result views. The upper-structure program is not part of this
// system: the plan draws nothing and says so once.

/// Entries of a plan drawing mode, hidden by groups.
class stpPlanDrawMode {
 public:
  /// The predefined modes; mode 3 is the plan under the foundation results.
  void SetToPredefinedMode(int mode);
  /// Sets flag bit 0x8000 on every entry of the group (1 grid, 2 columns, 3 walls).
  void HideGroup(int group);
  /// Sets a flag bit on the first entry of the group.
  void SetGroupFlag(int group, unsigned flag);
  int mode = 0;
  unsigned flags[5] = {};  ///< group 1: entry 0, group 2: entry 1, group 3: entries 2-4
};

/// Draws the plan of the upper structure in the mode; returns 0.
int DrawPlanBase(const stpPlanDrawMode& mode, int kind);
/// Times DrawPlanBase was called.
int PlanBaseCalls();
