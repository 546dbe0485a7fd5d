#pragma once
// Whole-read check of a geological data text file (boreholes, triangles, soil types and the optional
// blocks "Fs,Fp", "e-p", "e-log"), for every reader of the file and for whoever attaches one.
#include "classlib/CString.h"

/// Where and why a geological data file does not read whole.
struct GeologyFileFault {
  int line = 0;       // line of the fault, from 1; 0 when the file cannot be opened
  CString reasonZh;   // what is wrong there
  CString reasonEn;
  /// "地质资料文件<path>第<line>行：<reason>，未读取" (or in English): the one message of a refusal.
  CString Message(const CString& path, bool english) const;
};

/// True when the text file reads whole: a header of three counts (boreholes B, triangles T, soil
/// types S, none negative) and four numbers; T triangle lines of a number and three boreholes 1..B;
/// the S soil-type numbers, sixteen a line; B borehole lines of five numbers, each followed by S layer
/// lines of seven; then, each tested on the next line, the blocks "Fs,Fp" (S lines of nine numbers),
/// "e-p" (S lines of two) and "e-log" (S lines of a count m and m pairs). A line that lacks a number,
/// holds an integer beyond the int range where one is read, or a file that ends before a promised line
/// fails with the line in fault. A file whose first line begins with "Y" holds the surfaces of the
/// geometry library: "WATER" and "SURFACE" lines (a soil type and seven values) with the points
/// "x y z" of each surface; it fails when it holds no surface, a surface no point, or a line that
/// does not read.
/// With moduli, a layer whose compression modulus Es no soil has (zero or less, above steel's) fails
/// too, naming its borehole and layer: the settlement is worked from it. So does a layer whose bottom lies
/// more than 0.01 m above its top (the bottom of the layer above, or the borehole's top for the first).
/// The pile books need none of these.
bool CheckGeologyFileReadsWhole(const CString& path, GeologyFileFault* fault = nullptr, bool moduli = false);
