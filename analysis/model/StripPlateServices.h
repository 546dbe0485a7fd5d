#pragma once
// What the raft strips read of a finite-element plate: its own reinforcement design and its moments at
// an angle, each on the models the plate belongs to (and the designs on the run's combination lists). The
// finite-element results fill these in; while an entry is null the strips have no plate results and their
// design and moment passes leave every strip as it is.

class CFeaPlate;
class CSlabSect;
struct CCombKindLists;
struct FeaModels;

struct CStripPlateServices {
  /// Plate's own design of a face (0 X top, 1 X bottom, 2 Y top, 3 Y bottom) at its reinforcement angle
  /// under the code edition (0 GB, 1 EN 1992-1-1, 2 ACI 318M-14); the required steel area, mm² per m, and
  /// in bending (when not null) the part of it its moments need, without the minimum.
  double (*steelArea)(const FeaModels& models, const CCombKindLists& combs, CFeaPlate& plate, int face, int edition,
                      double* bending) = nullptr;
  /// Eurocode 2 plate design of a face that fills that face group of the section.
  void (*designEc2)(const FeaModels& models, const CCombKindLists& combs, CFeaPlate& plate, int face,
                    CSlabSect& sect) = nullptr;
  /// Plate moments at an angle for a combination (kind 1) or load case (kind 0), kN·m per m, bottom fibre in
  /// tension positive: first for bars along the angle, second for bars across it.
  void (*moments)(const FeaModels& models, const CFeaPlate& plate, int comb, int kind, double angle, double& along,
                  double& across) = nullptr;
  /// Plate shears from its node results at an angle, kN per m: first on the axis along the angle, second
  /// across it.
  void (*shears)(const FeaModels& models, const CFeaPlate& plate, int comb, int kind, double angle, double& along,
                 double& across) = nullptr;

  bool Ready() const { return steelArea != nullptr && moments != nullptr; }
};
