#pragma once
// A straight cut through the waterproof-slab mesh along a plan line (mm): the plates it crosses and the
// stations (m along the line) where it enters and leaves each.
// Methods defined in higher layers (scripts/layer-check --halves):
//   FeaCutLine: shell/CurrentModelForms.cpp
//   FeaCutLine: fea/FeaCutLine.cpp
#include <utility>
#include <vector>

#include "geometry/geLine2d.h"

class CBaseModel;
class CFeaPlate;
class CFsbModel;

class FeaCutLine {
 public:
  /// The cut through the plates of the waterproof-slab model fsb (none when null); the form without it
  /// cuts the current slab model.
  FeaCutLine(const CFsbModel* fsb, const geLine2d& line);
  explicit FeaCutLine(const geLine2d& line);
  const geLine2d& Line() const { return m_line; }
  bool IsStraight() const { return true; }
  const std::vector<CFeaPlate*>& Plates() const { return m_plates; }
  const std::vector<std::pair<double, double>>& Stations() const { return m_stations; }
  /// Moments integrated along the cut (kN·m) of a combination's waterproof-slab terms: node Mx, My, Mxy
  /// times the node's moment factor, mean over each plate's nodes, times the length inside it, turned to
  /// the line's direction (first along it, second across). Both 0 unless nWaterLoad is 1 or the
  /// combination holds load type 112, or when a node has no result.
  /// comb is a combination of the main model given (the form without it: the current model).
  void GetCombMoments(const CBaseModel& model, int comb, double& first, double& second) const;
  void GetCombMoments(int comb, double& first, double& second) const;

 private:
  geLine2d m_line;
  const CFsbModel* m_fsb = nullptr;  // the slab model of the plates
  std::vector<CFeaPlate*> m_plates;
  std::vector<std::pair<double, double>> m_stations;
};
