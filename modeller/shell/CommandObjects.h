#pragma once
// Command objects of the modelling plug-in, registered with the platform when the library loads.
#include "w3n/w3nBasicCmds.h"

#include <vector>

class V_qelAppRaft;

/// False, with the reason on the command line and the command failed, when a pile would stand at
/// (x, y) within 10 mm of a pile of the model (those of `leaving`, about to go, aside).
bool PileSpotFree(double x, double y, const std::vector<w3nUniqueID>& leaving);
/// False, the same way, when a main slab at the outline would share area with a main slab of the
/// model (those of `leaving` aside).
bool MainSlabSpotFree(const V_qelAppRaft& slab, const std::vector<w3nUniqueID>& leaving);

/// Base of the plug-in's dialog-type command objects: Do() resets the command display.
class cmdBase : public w3nBaseCmd {
 public:
  void Do() override;
};

/// Copy and move of single piles by two points; only piles can be selected, and nodes, grid
/// lines and piles give the points.
class cmdCopyPile : public w3nCopyCmd {
 public:
  void Do() override;
  void OnSelectionDone() override;
  void TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& transform) override;
};

class cmdMovePile : public w3nMoveCmd {
 public:
  void Do() override;
  void OnSelectionDone() override;
  void TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& transform) override;
};

/// Copy and move of raft regions: each pass is one undo step of its own, and the command stays
/// until the user cancels (the registration's option 5).
class cmdCopyRaft : public w3nCopyCmd {
 public:
  void Do(std::uint64_t wParam, std::int64_t lParam) override;
  void Do() override;
  void OnSelectionDone() override;
  void TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& transform) override;
};

class cmdMoveRaft : public w3nMoveCmd {
 public:
  void Do(std::uint64_t wParam, std::int64_t lParam) override;
  void Do() override;
  void OnSelectionDone() override;
  void TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& transform) override;
};

/// The test command "t": does nothing when run.
class w3ntestCmd : public w3nBaseCmd {};

