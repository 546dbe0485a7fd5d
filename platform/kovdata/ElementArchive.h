#pragma once
// "element.data": the region polygons, mesh nodes and plates of the foundation model and of the
// waterproof-slab model that the analysis plug-in leaves for the detailing stage, as plain records;
// read by the analysis plug-in and by the data model alike.
#include <vector>

class CArchive;

struct ElementArchivePoint {
  double x = 0.0, y = 0.0;
};
struct ElementArchivePoly {
  std::vector<ElementArchivePoint> points;
  int mark = 0;    ///< opening flag
  int region = 0;  ///< owner: raft region, 10000 + cap, 20000 + footing
};
struct ElementArchivePlate {
  ElementArchivePoint centre;
  int owner = -1, column = -1;
  std::vector<int> nodes;  ///< positions in the nodes of its model
  int poly = 0;            ///< region polygon
};
struct ElementArchiveModel {
  std::vector<ElementArchivePoly> polys;
  std::vector<ElementArchivePoint> nodes;
  std::vector<ElementArchivePlate> plates;
};

/// Reads what follows the stamp whole: the polygons of both models, their nodes, their plates,
/// nothing after. Raises the archive exception for a count beyond the bytes left, a real that is
/// not finite, a node position outside its model's nodes or bytes after the last record; a count
/// below 0 raises it too unless negativeIsEmpty (then it stands for an empty list).
void ReadElementArchiveModels(CArchive& ar, ElementArchiveModel& main, ElementArchiveModel& slab,
                              bool negativeIsEmpty);
