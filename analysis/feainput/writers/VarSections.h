#pragma once
#include <vector>

#include "feainput/writers/CBaseWriter.h"

class CBaseModel;
class CFsbModel;

/// Distinct variable sections of the beam elements of haunched straight foundation beams, in order of first
/// use, and per element id below n its 1-based section number (0: constant section). The waterproof-slab
/// elements of slab when fsb is set, else those of the model.
void BuildDiliangVarSections(const CBaseModel& model, const CFsbModel* slab, CVarSectionArray& sections,
                             std::vector<int>& sectionOfBeam, int n, bool fsb);
