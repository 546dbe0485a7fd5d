#pragma once
// The superstructure import's table of node records.
#include <array>
#include <vector>

/// One superstructure node as the import keeps it.
struct UpperNodeRecord {
  double x = 0, y = 0, z = 0;  // mm
  int number = 0;              // running base-node number
  float zf = 0;
  int n0 = 0;
  float f1 = 1.0f;
  int m1 = -1;
  int id = 0;  // superstructure node id
  int marker1 = 1, marker2 = 2;
  std::array<std::array<float, 68>, 5> loads{};
};

/// The records; the import keeps their count beside them.
using UpperNodeTable = std::vector<UpperNodeRecord>;
