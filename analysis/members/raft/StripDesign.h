#pragma once
// Bending design of one face of a raft strip as a slab band 1000 mm wide, per direction, over up to three
// runs of basic combinations (non-seismic, seismic, civil defence). Sizes mm, moments kN·m per m, areas
// mm² per m, ratios as fractions.

#include <functional>

#include "model/ModelArrays.h"

class CBaseModel;
class CFeaPlate;
class CSlabSect;
struct CCombKindLists;
struct StripModels;

/// One run of basic combinations: its governing design moment and combination per direction.
struct CStripRun {
  int active = 0;            ///< 0: the run's combination list is empty (skipped)
  double factor = 1.0;       ///< γ0 on the first run, else 1
  double M[2] = {};          ///< design moments X, Y (signed; top moments negative)
  int comb[2] = {-1, -1};    ///< their combinations
};

/// Inputs of one face design; the strip routines gather them from the parameters and governing plates.
struct CStripFaceInput {
  int top = 0;               ///< 1 top face (U fields), 0 bottom (D fields)
  int nDir = 2;              ///< directions designed (1 for the wall strip)
  double h[2] = {};          ///< section height per direction
  double cover = 0.0;        ///< face to bar centroid, both faces
  float grade = 30.0f;       ///< concrete grade (30 = C30)
  float fy = 0.0f;           ///< bar strength passed at position 11 (ACI: fyk)
  float fy12 = 0.0f;         ///< bar strength passed at position 12 (GB only)
  double hmax = 0.0;         ///< largest plate thickness of the list designed
  double rhoMin = 0.0;       ///< raft minimum ratio ("MINGJ4"), fraction; ACI takes 8.6.1.1 where larger
  int hasRf = 0;             ///< some plate has a civil-defence grade
  int hasRfH4 = 0;           ///< some plate has grade H4 or H4B
  CStripRun runs[3];
};

/// GB 50010-2010 design through the member library's beam_bending: load kinds 0, 1, 2 by run.
void DesignStripFace_GB(const CStripFaceInput& in, CSlabSect* const* sect);
/// ACI 318M-14 design through the member library's ACI14_beam_moment.
void DesignStripFace_ACI(const CStripFaceInput& in, CSlabSect* const* sect);

/// One face of a strip designed in one direction only (the strip beside a foundation beam): the section
/// height is the governing plate's thickness less a lower column pier; moment(run, combs, M, comb) gives a
/// run's signed design moment. Under Eurocode 2 the plate routine fills the section.
struct CStripBandFace {
  int aci = 0;
  int top = 0;                       ///< 1 top face (U fields), 0 bottom
  int bFsb = 0;
  CSlabSect* sect = nullptr;
  CFeaPlate* gov = nullptr;          ///< governing plate, present
  const CIntArray* plates = nullptr; ///< the strip's plates (largest thickness for the minimum area)
  int hasRf = 0;
  int hasRfH4 = 0;
  std::function<void(int run, const CIntArray& combs, double& m, int& comb)> moment;
};
/// The face designed over the combination lists of the strip's model.
void DesignStripBandFace(const StripModels& in, const CCombKindLists& combs, const CStripBandFace& face);
/// Minimum-ratio values of a face of a strip without plates: ratio "MINGJ4" (under ACI 318M-14 not below
/// 8.6.1.1), area ratio × thick × 1000.
void SetStripFaceMinimum(const CBaseModel& model, CSlabSect& sect, int top, double thick, int aci);
