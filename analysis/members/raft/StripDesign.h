#pragma once
// Bending design of one face of a raft strip as a slab band 1000 mm wide, per direction, over up to three
// runs of basic combinations (non-seismic, seismic, civil defence). Sizes mm, moments kN·m per m, areas
// mm² per m, ratios as fractions.

class CSlabSect;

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
  double rhoMin = 0.0;       ///< raft minimum ratio ("MINGJ4"), fraction
  int hasRf = 0;             ///< some plate has a civil-defence grade
  int hasRfH4 = 0;           ///< some plate has grade H4 or H4B
  CStripRun runs[3];
};

/// GB 50010-2010 design through the member library's beam_bending: load kinds 0, 1, 2 by run.
void DesignStripFace_GB(const CStripFaceInput& in, CSlabSect* const* sect);
/// ACI 318M-14 design through the member library's ACI14_beam_moment.
void DesignStripFace_ACI(const CStripFaceInput& in, CSlabSect* const* sect);
