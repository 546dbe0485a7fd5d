#pragma once
// Geometry and material helpers that the model classes, the readers and the builder interfaces share.
#include "geometry/gePoint2dArray.h"
#include "geometry/gePolygon2d.h"
#include "geometry/geLine2d.h"
#include "geometry/geVector2d.h"

class JCBaseEle;
class JCZivLine;

/// 1 when the line runs in the positive direction: by x when the end points' x differ by more than
/// tol (mm), else by y (strict comparisons).
int IsLinePositive(const geLine2d& line, double tol);
/// Raft form: 1 when the grid line's first two points both lie inside the element's outline
/// (xTol::kTolApprox); the line's CalcuZivLinePos must have run.
int IsGridLineInRoom(JCZivLine& line, JCBaseEle& ele);
/// Appends every source point (x, y) turned into the axes of the unit vector (a, b): (a·x + b·y, a·y − b·x).
void RotatePolygon(gePolygon2d& target, const gePoint2dArray& source, const geVector2d& dir);
/// Design strength (N/mm²) of a steel grade 1-14 from the member library; other grades as grade 1.
float GetRebarFyDesign(int grade);
/// Characteristic strength (N/mm²) of a steel grade 1-14 into both outputs; other grades as grade 1.
void GetRebarFykDefault(int grade, float& fyk1, float& fyk2);
