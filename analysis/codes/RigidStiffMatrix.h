#pragma once
#include "classlib/CList.h"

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
/// elements (subgrade modulus × width × length) of the current model; a null list adds nothing.
void CalcuRigidStiffMatrix(const CPilePtrList* piles, const CFeaPlatePtrList* plates, const CFeaBeamPtrList* beams,
                           const gePoint2d& pt, double matrix[9]);
