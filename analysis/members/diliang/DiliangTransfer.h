#pragma once
// Finite-element beam results on the nine sections of foundation beams.
#include <vector>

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
void TransferDiliangFeaResults();
/// Waterproof-slab model: its element results onto the main elements' stations, then onto the beams'
/// water-case results (moments and shears).
void TransferDiliangFsbResults();
void TransferFsbResultsToFeaBeams();
/// The quasi-permanent combination's source result of every beam.
void TransferDiliangQuasiResults();
