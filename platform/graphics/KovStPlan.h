#pragma once
// Plan of the upper structure under the result views: the columns and walls that the host's upper
// structure model holds, drawn with the member identity "STPLAN" (item 0 kind, item 1 number), and its
// named grid axes.
#include <string>
#include <vector>

/// Entries of a plan drawing mode, hidden by groups.
class stpPlanDrawMode {
 public:
  /// The predefined modes; mode 3 is the plan under the foundation results.
  void SetToPredefinedMode(int mode);
  /// Sets flag bit 0x8000 on every entry of the group (1 grid, 2 columns, 3 walls).
  void HideGroup(int group);
  /// Sets a flag bit on the first entry of the group; bit 2 on the grid group writes the axis names.
  void SetGroupFlag(int group, unsigned flag);
  /// Whether the group is hidden.
  bool IsGroupHidden(int group) const;
  int mode = 0;
  unsigned flags[5] = {};  ///< group 1: entry 0, group 2: entry 1, group 3: entries 2-4
};

/// One member of the upper-structure plan: kind 11 a column, 1 a wall; number counted from 1; closed
/// outline in plan (mm).
struct stpPlanMember {
  int kind = 11;
  int number = 1;
  std::vector<double> x, y;
};

/// The members of the upper-structure model that the plan draws (replaces the former ones).
void SetPlanMembers(std::vector<stpPlanMember> members);
const std::vector<stpPlanMember>& GetPlanMembers();

/// A grid axis: its line in plan (mm; two points, or more along an arc) and its name ("" none).
struct stpPlanAxis {
  std::vector<double> x, y;
  std::wstring name;
};

/// The axes of the upper-structure model (replace the former ones); names are written labelHeight high
/// in circles of radius labelHeight that touch both ends of the line.
void SetPlanAxes(std::vector<stpPlanAxis> axes, double labelHeight);
const std::vector<stpPlanAxis>& GetPlanAxes();

/// Draws the plan into the current drawing: the axes (group 1) as dash-dot lines on "轴线标注" with their
/// names when the group has flag bit 2, columns (group 2) as outlines on "砼柱", walls (group 3) on
/// "砼墙", each tagged "STPLAN" {kind, number}; returns 0.
int DrawPlanBase(const stpPlanDrawMode& mode, int kind);
/// Times DrawPlanBase was called.
int PlanBaseCalls();
