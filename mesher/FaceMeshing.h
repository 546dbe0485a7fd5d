#pragma once
// Face meshing into plates: the simple-face mesher, corner-triangle merging and face smoothing.

#include <vector>

#include "MeshGeneration.h"

/// Quadrilaterals from triangles that sit in a corner of the patch (one inside side), merged with the
/// element across that side; the list is rebuilt.
void MergeCornerTriangles(quorvel::ElementTable& el, const quorvel::ElementTopology& topo);
/// Simple-face elements as a polygon list; returns their count (0 when the ring is not simple).
int MeshSimpleFace(double sideTol, double h, int n, const double* x, const double* y, quorvel::PolyList& out);
/// Smooths the elements of one face with the nodes on its outline (within 1.001) fixed; elements keep
/// their corner order.
void SmoothFaceMesh(quorvel::PolyList& elements, const quorvel::PolyList& outline);
/// Offset rings of a face one strip inside (b < 0 for clockwise rings): input rings with flag 0, then
/// the inner rings with flag 1.
void BuildBoundaryLayer(double tol, double offset, const quorvel::PolyList& rings, quorvel::PolyList& out);
