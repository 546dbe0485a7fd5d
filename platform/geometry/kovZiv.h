#pragma once
#include <utility>
#include <vector>

/// Closed areas of a plan line graph.
namespace kovZiv {

/// nodes: vertex positions (0-based); segments: 1-based node pairs. mode 1: every smallest closed area
/// (a face of the graph); mode 2: the outer boundary of each connected part. Dangling segments take no
/// part. areas receives, per area, its 1-based segment numbers in counter-clockwise order. Returns the
/// number of areas.
int FormCloseAreaOutline(const std::vector<std::pair<float, float>>& nodes,
                         const std::vector<std::pair<int, int>>& segments, int mode,
                         std::vector<std::vector<int>>& areas);
/// The node sequence (0-based node numbers) of an area given by its segment numbers; empty when the
/// segments do not form a closed chain.
int GetAreaPoints(const std::vector<std::pair<int, int>>& segments, const std::vector<int>& area,
                  std::vector<int>& nodes);

}  // namespace kovZiv
