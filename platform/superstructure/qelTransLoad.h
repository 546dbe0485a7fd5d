#pragma once
// The superstructure's load transfer: the storey loads of the model per node and per wall, and the
// number of floors standing above each node. Storeys are natural storeys counted from 1; the
// arrays are the caller's, with room for the storey's node or wall list.

class StructModelTransLoad {
 public:
  /// Floors above each node of the storey's node list into numbers (at most room); the number of
  /// nodes given, 0 when the storey has none.
  static int qelJDUpFlrNums(int storey, int* numbers, int room);
  /// Dead and live point load (kN) of each node of the storey's node list; untouched past the list.
  static void qelGetLoadPoint(int storey, double* dead, double* live);
  /// Four loads (kN) of each wall of the storey's wall list: two dead parts, two live parts.
  static void qelGetLoadWall(int storey, double* dead1, double* dead2, double* live1, double* live2);
};
