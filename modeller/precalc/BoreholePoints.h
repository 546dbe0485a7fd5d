#pragma once
// Plan positions of the boreholes of the project's geological data file, and their display.
#include "classlib/CString.h"

#include <utility>
#include <vector>

/// The borehole positions (x, y in m) of the geological data text file: line 1 gives the number of
/// boreholes N, the lines K skipped after it and the lines M of each borehole's block; then
/// ceil(M / 16) lines are skipped, and each borehole line (number, x, y, ...) is followed by its M
/// lines; a line holding "Fs,Fp" after them is followed by M more. Fields are separated by commas
/// or blanks. The array is resized to N before reading; a borehole line missing from a short file
/// keeps (0, 0) and the reading simply ends. A file that cannot be opened, or a count above 100000,
/// leaves the array as it was.
void ReadBoreholePositions(const CString& path, std::vector<std::pair<double, double>>& points);

/// The boreholes of the geological data file named in the model database as temporary graphics;
/// nothing (the file check's message) without such a file.
void ShowBoreholePoints();
