#pragma once
// The moments of a column's load moved between its section's centroid and its node, the one place both
// ends use: the modeller's import of the superstructure's column loads (modeller/import/UpperMemberLoads.cpp)
// moves them to the node, the analysis's reader (analysis/io/ReadLoadValues.cpp) moves them back. The
// centroid lies at (ex, ey) from the node; N is the axial force (compression positive), the moments are
// kN·m. Each form keeps the arithmetic (and units) of its end, so the stored and read numbers stay as
// they were; the one undoes the other.

/// From the centroid to the node, offsets in metres: Mx' = Mx − N·ey, My' = My + N·ex.
inline void ColumnMomentsToNode(double n, double exM, double eyM, double& mx, double& my) {
  mx -= n * eyM;
  my += n * exM;
}

/// From the node back to the centroid, offsets in millimetres: Mx = Mx' + N·ey, My = My' − N·ex.
inline void ColumnMomentsToCentroid(double n, double exMm, double eyMm, double& mx, double& my) {
  mx = n * eyMm * 0.001 + mx;
  my = my - n * exMm * 0.001;
}
