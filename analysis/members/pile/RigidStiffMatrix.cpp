// Springs under a rigid base: stiffness of a model's piles, plates and foundation-beam elements.
#include "codes/RigidStiffMatrix.h"

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "geometry/gePoint2d.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"

// The tests must keep this order: -1 means the pile's own stiffness, the direct flag makes the
// number itself the stiffness, and only then is the number a key. A key without a definition falls
// back to the pile's own value.
double RigidPileK(const CBaseModel& model, const CPile& pile) {
  if (pile.m_nKcDef == -1) return pile.m_dKc;
  if (pile.m_bDirectK) return pile.m_nKcDef;  // waterproof-slab pile: the number is the value
  CPileKDef* def = nullptr;
  if (model.m_mapPileKDef.Lookup(pile.m_nKcDef, def) && def) return def->m_dKc;
  return pile.m_dKc;
}

namespace {
// Subgrade modulus of a definition number, or the own value when it names none, kN/m³.
double SoilK(const CBaseModel& model, int defNumber, double own) {
  CSoilKDef* def = nullptr;
  if (defNumber != -1 && model.m_mapSoilKDef.Lookup(defNumber, def) && def)
    return def->m_dKc;
  return own;
}

}  // namespace

double RigidPlateSoilK(const CBaseModel& model, const CFeaPlate& plate) { return plate.GetSoilK(model); }

namespace {
// Stiffness with its first and second moments about ref, lever arms turned from mm to m. A spring
// of 1000 lying 2000 mm in x and 500 mm in y from ref adds 2000 to kx, 500 to ky and 1000 to kxy.
struct Sums {
  double k = 0, kx = 0, ky = 0, kxx = 0, kxy = 0, kyy = 0;
  void Add(double stiff, const gePoint2d& at, const gePoint2d& ref) {
    const double x = (at.x - ref.x) * 0.001, y = (at.y - ref.y) * 0.001;
    k += stiff;
    kx += stiff * x;
    ky += stiff * y;
    kxx += stiff * x * x;
    kxy += stiff * x * y;
    kyy += stiff * y * y;
  }
};
}  // namespace

void CalcuRigidStiffMatrix(const CBaseModel& model, const CPilePtrList* piles, const CFeaPlatePtrList* plates,
                           const CFeaBeamPtrList* beams, const gePoint2d& pt, double matrix[9]) {
  Sums s;
  if (piles) {
    for (POSITION pos = piles->GetHeadPosition(); pos != nullptr;) {
      const CPile* pile = piles->GetNext(pos);
      if (pile) s.Add(RigidPileK(model, *pile), pile->m_pt, pt);
    }
  }
  if (plates) {
    for (POSITION pos = plates->GetHeadPosition(); pos != nullptr;) {
      const CFeaPlate* plate = plates->GetNext(pos);
      // The 1e-6 takes the area from mm² to m²: a modulus of 20000 over 500000 mm² acts as one
      // spring of 10000 at the plate's point.
      if (plate) s.Add(RigidPlateSoilK(model, *plate) * plate->m_dArea * 1e-6, plate->m_pt, pt);
    }
  }
  if (beams) {
    for (POSITION pos = beams->GetHeadPosition(); pos != nullptr;) {
      const CFeaBeam* beam = beams->GetNext(pos);
      if (beam)
        s.Add(SoilK(model, beam->m_nSoilKDef, beam->m_dSoilK) * beam->m_dWidth * beam->m_dLength * 1e-6, beam->m_pt, pt);
    }
  }
  // Symmetric 3×3 in the order x, y, constant, so the total stiffness sits last. Null or empty
  // lists add nothing; with no springs the matrix is all zero.
  const double m[9] = {s.kxx, s.kxy, s.kx, s.kxy, s.kyy, s.ky, s.kx, s.ky, s.k};
  for (int i = 0; i < 9; ++i) matrix[i] = m[i];
}
