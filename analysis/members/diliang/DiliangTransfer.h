#pragma once
// Finite-element beam results on the nine sections of foundation beams.
#include <vector>

class CBaseModel;
class CFsbModel;

/// Element of a span list covering an axis parameter, the two stations around it and their weights;
/// element -1 when none covers it (the last covering element wins).
struct FeaStation {
  int element = -1;
  int s0 = -1, s1 = -1;
  double w0 = 0.0, w1 = 0.0;
  bool reversed = false;  ///< the element runs against the beam's axis
};
FeaStation FindFeaStation(const std::vector<double>& starts, const std::vector<double>& ends, double t);

/// Main model: case, extra-case and source results of every beam.
void TransferDiliangFeaResults(CBaseModel& model);
/// Waterproof-slab model fsb (nothing without one): its element results onto the main elements' stations,
/// then onto the beams' water-case results (moments and shears).
void TransferDiliangFsbResults(CBaseModel& model, const CFsbModel* fsb);
void TransferFsbResultsToFeaBeams(CBaseModel& model, const CFsbModel* fsb);
/// The source result of the quasi-permanent combination quasiComb (-1 none) of every beam.
void TransferDiliangQuasiResults(CBaseModel& model, int quasiComb);
