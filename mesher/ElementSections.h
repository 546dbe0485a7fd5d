#pragma once
// Section of every element from the face-to-section map of the level's section polygons.
#include <vector>

namespace quorvel {

/// Rebuilds `faceSections` when `ready` is 0 (and sets it), then gives every element the section of the
/// face holding its reference point; see GridMesher::AssignElementSections.
void AssignSectionsFromMap(int elemCount, const int* nodeCounts, const int* nodes, int nodeOffset, const double* nodeX,
                           const double* nodeY, int polyCount, const int* polySizes, const int* polySections,
                           const double* sectionThickness, const double* polyX, const double* polyY, int& ready,
                           std::vector<int>& faceSections, int* n1, int* n2, int* n3, int* n4, int* sections);

}  // namespace quorvel
