#pragma once
// Adders that fill the settlement model g_pCjModel (which must exist) from members of the current model.
#include "model/ModelArrays.h"

class CPile;
class CFeaBeam;
class CFeaPlate;
class CDiliangGroup;
class gePoint2d;

/// Appends a settlement pile with the pile-top load Q (kN).
void AddCjPile(const CPile* pile, double Q);
/// Appends a settlement pile loaded with the pile's stored reaction.
void AddCjPileOfPile(const CPile* pile);
/// Appends the load of an FEA beam with the given pressures (kPa), its base lowered by depth (m).
void AddCjLoadOfFeaBeamEx(const CFeaBeam* beam, double p0, double p, double depth);
/// AddCjLoadOfFeaBeamEx for every FEA beam of every foundation beam of the group.
void AddCjLoadsOfBeamGroup(const CDiliangGroup* group, double p0, double p, double depth);
/// Appends the load of a plate at the point (mm) or at its centre, level lowered by depth; sizes from the
/// plate's area times factor when the factor exceeds 1.000001.
void AddCjLoadOfPlateAt(const CFeaPlate* plate, double p0, double depth, const gePoint2d* point, double factor);
/// Appends one load per listed FEA plate of a member at the plate centre.
void AddCjLoadsOfMember(const CIntArray& plates, double p0, double p, double depth);
