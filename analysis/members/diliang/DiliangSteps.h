#pragma once
// Foundation-beam steps of data generation and analysis. Each runs on the model it is given; a model
// without such members is left as it is.
#include <vector>

#include "model/ModelArrays.h"

class CBaseModel;

/// Rigid groups of beams that share grid nodes; codes ~g on beams, their elements and piles, region
/// numbers (or 99999) on what stays outside every group.
void BuildDiliangGroups(CBaseModel& model);
/// One widening step of the group search: beams reached from the front, the nodes beyond them.
void ExpandDiliangFront(const CBaseModel& model, std::vector<char>& beamFlags, std::vector<char>& nodeFlags,
                        const std::vector<int>& front, std::vector<int>& newFront, CIntArray& found);
/// Beam lines along the axes between break nodes, with overhang parts as lines of their own.
void BuildDiliangMacros(CBaseModel& model);
/// 1 when the two beams of a node continue smoothly through it (walls: none or two parallel).
int IsSmoothDiliangJoint(const CBaseModel& model, const CIntArray& beams, const CIntArray& walls);
/// Bearing parameters of every foundation beam.
void ApplyDiliangDijiCapPara(CBaseModel& model);
