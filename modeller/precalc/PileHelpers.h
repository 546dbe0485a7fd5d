#pragma once
// Small services of the pile calculations: the centroid of a point list, a grid of pile positions
// inside a polygon in a rotated frame, and string concatenation for paths.
#include "classlib/CString.h"
#include "geometry/zorZiv.h"

class ClsCal_Pile_CZL;

/// (Σx / n, Σy / n, 0); n at least 1.
void GetPointsCentroid(int n, const zorZiv::zorPoint3D* points, zorZiv::zorPoint3D& centre);
/// Grid of spacing (mm) rotated by angleDeg about origin, spanning the outline's extent (steps
/// stretched to fit, at least two rows and columns); out receives the points inside or on
/// testPolygon, in row order. count 0 when the origin lies outside the outline. out holds
/// rows × cols points (PileGridSize). With maxStep > 0 a step stretched beyond maxStep takes one
/// row more where the closer step keeps minStep.
void LayoutPilesInPolygon(ClsCal_Pile_CZL& calc, const double origin[2], int& count, zorZiv::zorPoint3D* out,
                          double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline,
                          const zorZiv::zorPoint3D* testPolygon, double minStep = 0.0, double maxStep = 0.0);
/// rows × cols of that grid (the room out needs).
int PileGridSize(const double origin[2], double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline,
                 double minStep = 0.0, double maxStep = 0.0);
/// The steps (mm) of that grid along and across its rows.
void PileGridSteps(const double origin[2], double spacing, double angleDeg, int n, const zorZiv::zorPoint3D* outline,
                   double minStep, double maxStep, double& along, double& across);
/// text followed by tail.
CString ConcatStringW(const CString& text, const wchar_t* tail);
