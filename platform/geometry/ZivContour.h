#pragma once
// Isolines over a finite-element mesh and over scattered points: Delaunay triangles (libqhull), linear
// interpolation per triangle, segments joined into polylines per level. Buffers grow with the input.
#include <array>
#include <vector>

/// One traced isoline: its level index (mesh isolines) or -1, its value and its points in order. A closed
/// line repeats its first point at the end.
struct ZivContourLine {
  int level = -1;
  double value = 0.0;
  std::vector<double> x;
  std::vector<double> y;
};

/// Delaunay triangles of the points as index triples (0-based); empty for fewer than 3 points or when all
/// points lie on one line.
std::vector<std::array<int, 3>> ZivDelaunay(const std::vector<double>& x, const std::vector<double>& y);

/// Isolines of the point values over the triangles at each level (ascending or not); a vertex counts as
/// above a level when its value is not below it.
std::vector<ZivContourLine> ZivTraceTriangles(const std::vector<double>& x, const std::vector<double>& y,
                                              const std::vector<double>& v,
                                              const std::vector<std::array<int, 3>>& triangles,
                                              const std::vector<double>& levels);

/// Isolines of per-plate values (at the plate centres cx, cy) over a mesh: the centres are triangulated and
/// a triangle is kept when its three plates touch pairwise (share a node), so the lines stay inside the mesh.
/// plateNodes holds each plate's node numbers.
std::vector<ZivContourLine> ZivMeshIsolines(const std::vector<double>& levels, const std::vector<double>& cx,
                                            const std::vector<double>& cy, const std::vector<double>& v,
                                            const std::vector<std::vector<int>>& plateNodes);

/// Isolines of scattered points at the levels min + k·step (k ≥ 1) below the largest value.
std::vector<ZivContourLine> ZivScatterIsolines(const std::vector<double>& x, const std::vector<double>& y,
                                               const std::vector<double>& v, double step);

/// Convex hull counter-clockwise, collinear points left out, no repeated closing point; any point count.
void ZivHullOfPoints(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& hx,
                     std::vector<double>& hy);

/// Pieces of a polyline inside a closed polygon (boundary included), in line order.
std::vector<ZivContourLine> ZivClipLineByPolygon(const ZivContourLine& line, const std::vector<double>& px,
                                                 const std::vector<double>& py);
