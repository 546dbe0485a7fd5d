#pragma once
// What the plates' directional moments ask of the nodes' plates and of the combinations, made once for a
// design run.
#include <memory>

class CBaseModel;
class CFsbModel;
struct MomentTables;

/// While one lives, the directional moments of the plates of the model and of its waterproof-slab model
/// (fsb, null without one) take the thinnest and thickest plate about each node (the brim option's test)
/// and what they ask of each combination (its own run, its buoyancy and civil-defence terms) from tables
/// made here of the two models: no plate's thickness, no node's plate list, no combination and no
/// parameter they read may change meanwhile. One inside another does nothing.
class PlateMomentTables {
 public:
  PlateMomentTables(const CBaseModel& model, const CFsbModel* fsb);
  PlateMomentTables(const PlateMomentTables&) = delete;
  PlateMomentTables& operator=(const PlateMomentTables&) = delete;
  ~PlateMomentTables();

 private:
  std::unique_ptr<MomentTables> m_tables;
};

struct KeptDesignMoments;

/// While one lives, GetDesignMoment of the plates of the model keeps each plate's moments per
/// combination for the next faces (PlateReinforce.cpp): a plate is designed by one thread at a time, and
/// nothing the moments read (node results, axes, combinations, parameters) changes meanwhile.
class PlateDesignMoments {
 public:
  explicit PlateDesignMoments(const CBaseModel& model);
  PlateDesignMoments(const PlateDesignMoments&) = delete;
  PlateDesignMoments& operator=(const PlateDesignMoments&) = delete;
  ~PlateDesignMoments();

 private:
  std::unique_ptr<KeptDesignMoments> m_kept;
};
