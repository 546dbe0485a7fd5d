#pragma once
// Internal helpers of the geometry library on plain point vectors (not part of the public interface).
#include <vector>
#include "geometry/gePoint2d.h"

namespace zivcore {

using Ring = std::vector<gePoint2d>;

/// z of the cross product of (ax, ay) and (bx, by).
inline double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

/// Shoelace area, positive counter-clockwise.
double SignedArea(const Ring& r);
/// Distance from p to the segment a-b.
double SegDist(const gePoint2d& p, const gePoint2d& a, const gePoint2d& b);
/// Even-odd crossing test (no tolerance).
bool InsideRing(const gePoint2d& p, const Ring& r);
/// Smallest distance from p to the ring's edges.
double RingDist(const gePoint2d& p, const Ring& r);
/// Edge k moved by dists[k] to its right, corners mitred; vertex k faces vertex k.
Ring OffsetRight(const Ring& r, const std::vector<double>& dists);
/// Ring from 1-based arrays.
Ring FromArrays(const double* xs, const double* ys, int n, int first = 1);
/// Writes a ring into 1-based arrays from position `at` (1-based); returns the count written (capped).
int ToArrays(const Ring& r, double* xs, double* ys, int at, int capacityEnd);
/// Rotates the ring to start at its lowest (then leftmost) vertex.
void StartAtBottom(Ring& r);
/// Removes vertices within tol of their predecessor (cyclic) and vertices within tol of the line through
/// their neighbours.
void CleanRing(Ring& r, double tol, bool collinear);
/// Rings of a 1-based ring set.
std::vector<Ring> RingSet(int ringCount, const int* ringSizes, const double* xs, const double* ys);

// Boolean operations (integer coordinates: mm scaled by 1000, i.e. 1 µm steps).
enum class BoolOp { Union, Intersection, Difference };
/// Result as outer rings (counter-clockwise) each followed by its holes (clockwise); polyNesting receives,
/// per ring, the index of its outer ring (itself for an outer).
std::vector<Ring> Boolean(const std::vector<Ring>& subject, const std::vector<Ring>& clip, BoolOp op,
                          std::vector<int>* outerOf = nullptr);
/// Union of rings (non-zero fill).
std::vector<Ring> UnionAll(const std::vector<Ring>& rings, std::vector<int>* outerOf = nullptr);

}  // namespace zivcore

namespace zivcore {
/// A point inside the region (even-odd over the rings), as far from the rings as the scan finds.
bool InteriorPoint(const std::vector<Ring>& rings, gePoint2d& p);
/// Faces of a plan graph (edges as node pairs, 0-based). Dangling edges are pruned first. Each cycle is a
/// list of signed edge references, +(e + 1) run from first to second node, −(e + 1) backwards, traced
/// with the face on the left: bounded faces come counter-clockwise, outer boundaries of parts clockwise.
void TraceFaces(const std::vector<gePoint2d>& nodes, const std::vector<std::pair<int, int>>& edges,
                std::vector<std::vector<int>>& cycles);
}  // namespace zivcore

namespace zivcore {
/// Mitred offset outlines (Clipper): a closed ring grown by d (shrunk for d < 0), or the outline around an
/// open path at distance d with squared ends (reaching d beyond the path's ends; without squareEnds cut
/// off at the ends). Outer rings counter-clockwise, holes clockwise.
std::vector<Ring> OffsetArea(const Ring& path, bool closed, double d, bool squareEnds = true);
}  // namespace zivcore

namespace zivcore {
/// Even-odd inside test over a 1-based ring set without copying; onRing receives the 1-based ring lying
/// within tol of the point (0 when none; the test then answers false).
bool InsideRingSet(double x, double y, int ringCount, const int* ringSizes, const double* xs, const double* ys, double tol,
                   int& onRing);
}  // namespace zivcore
