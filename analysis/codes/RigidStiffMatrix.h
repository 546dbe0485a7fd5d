#pragma once
// Stiffness of the springs under a rigid base, and the pile and plate springs it sums.
// Functions defined in higher layers (scripts/layer-check --halves):
//   CalcuRigidStiffMatrix: members/pile/RigidStiffMatrix.cpp
//   RigidPileK: members/pile/RigidStiffMatrix.cpp
//   RigidPlateSoilK: members/pile/RigidStiffMatrix.cpp
#include "classlib/CList.h"

class CBaseModel;
class CPile;
class CFeaPlate;
class CFeaBeam;
class gePoint2d;

using CPilePtrList = CTypedPtrList<CPtrList, CPile*>;
using CFeaPlatePtrList = CTypedPtrList<CPtrList, CFeaPlate*>;
using CFeaBeamPtrList = CTypedPtrList<CPtrList, CFeaBeam*>;

/// Stiffness matrix of the springs under a rigid base about pt (mm), row-major:
/// [Σk·x², Σk·x·y, Σk·x; Σk·x·y, Σk·y², Σk·y; Σk·x, Σk·y, Σk], x and y in m, k in kN/m.
/// Springs: piles (compression stiffness), plates (subgrade modulus × area) and foundation-beam
/// elements (subgrade modulus × width × length, definitions of the model); a null list adds nothing.
void CalcuRigidStiffMatrix(const CBaseModel& model, const CPilePtrList* piles, const CFeaPlatePtrList* plates,
                           const CFeaBeamPtrList* beams, const gePoint2d& pt, double matrix[9]);

/// Compression stiffness of a pile, kN/m: its own value without a definition number, the number itself
/// for a direct-value pile, else the model's pile-stiffness definition's value (its own when the table has
/// none).
double RigidPileK(const CBaseModel& model, const CPile& pile);
/// Subgrade modulus of a plate, kN/m³: its soil-stiffness definition's value, else its own.
double RigidPlateSoilK(const CBaseModel& model, const CFeaPlate& plate);
