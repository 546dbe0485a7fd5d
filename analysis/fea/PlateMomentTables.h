#pragma once
// What the plates' directional moments ask of the nodes' plates and of the combinations, made once for a
// design run.
#include <memory>

#include "fea/FeaModels.h"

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

class CFeaPlate;
struct KeptDesignMoments;

/// While one lives, GetDesignMoment and KeptPlateMomentByAngle of the plates of the model keep each
/// plate's moments per combination, at the angle of its first read, for the next faces and readers
/// (PlateReinforce.cpp): a plate is read by one thread at a time, and nothing the moments read (node
/// results, combinations, parameters) changes meanwhile.
class PlateDesignMoments {
 public:
  explicit PlateDesignMoments(const CBaseModel& model);
  PlateDesignMoments(const PlateDesignMoments&) = delete;
  PlateDesignMoments& operator=(const PlateDesignMoments&) = delete;
  ~PlateDesignMoments();

 private:
  std::unique_ptr<KeptDesignMoments> m_kept;
};

/// GetMomentByAngle(comb, 1, angle, along, across) of the plate, through the moments a PlateDesignMoments
/// keeps while one lives (taken there once, whichever reader comes first).
void KeptPlateMomentByAngle(const FeaModels& models, const CFeaPlate& plate, int comb, double angle, double& along,
                            double& across);
