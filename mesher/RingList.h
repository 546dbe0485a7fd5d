#pragma once
// Ring-list helpers over packed 1-based ring lists (point counts, then x and y one ring after another).

/// Bounding box of ring k (1-based).
void RingBox(int k, const int* counts, const double* x, const double* y, double& xmin, double& ymin, double& xmax,
             double& ymax);
/// Box of the inner loop that the first ring reaches through a bridge (a path out and back along the same
/// vertices); appended to the box list when found.
void FindBridgeLoopBox(int ringCount, const int* counts, const double* x, const double* y, int& boxCount,
                       double* bxmin, double* bymin, double* bxmax, double* bymax);
/// Snaps edges shorter than |tol| that lie inside the ring set (not on its outer boundary) and rebuilds the
/// rings; ringCount, counts and points are replaced in place.
void SnapShortInnerEdges(double tol, int& ringCount, int* counts, double* x, double* y);

/// ZivPointInRegion over one ring whose points start after position `offset` of x and y.
int PointInRing(double px, double py, int n, const double* x, const double* y, int offset, double tol);
/// ZivInteriorPoint of one ring (tolerance tol); 0 when the ring is empty.
int RingInteriorPoint(int n, const double* x, const double* y, int offset, double tol, double& px, double& py);
/// Appends one ring (points after `offset` of x and y) to dstX/dstY after position `points`, advancing it,
/// and gives the ring's bounding box (±1e20 for an empty ring).
void CopyRingWithBox(int n, const double* x, const double* y, int offset, double* dstX, double* dstY, int& points,
                     double& xmin, double& ymin, double& xmax, double& ymax);
/// Twice the signed area of one ring (counter-clockwise positive).
double RingDoubleArea(int n, const double* x, const double* y, int offset);
/// Angle at b from the direction towards a, turning counter-clockwise to the direction towards c, in
/// degrees 0 to 360 (the interior angle of a clockwise ring).
double TurnAngleDeg(double ax, double ay, double bx, double by, double cx, double cy);
