#pragma once
// Tables of the two-pile cap books, written in the words of a language.
#include <cstdio>

class CDais;
struct RunContext;

struct DaisTwoPileTexts {
  const char* section;  ///< title of the section-number column
  int beamWidth, rebarWidth, shearWidth;
  const char* result;  ///< title of the verdict column
  const char* ok;
  const char* fail;
  const char* noShear;  ///< the line without shear-check records
  const char* stirrupSummary;
  const char* webSummary;
  const char* asvLine;  ///< "Asv=%.0f ... %.0f" with the area and the spacing
  const char* ashLine;
};

/// Span values, then the bending and the shear tables of the beam sections (one or two sections only).
void WriteDaisTwoPileBeamTables(const RunContext& run, FILE* f, const CDais& cap, const DaisTwoPileTexts& t);
/// Final bottom and web bars per section, then the governing areas (stirrup spacing of the model's
/// parameters, 200 mm without them).
void WriteDaisTwoPileRebarTables(const RunContext& run, FILE* f, const CDais& cap, const DaisTwoPileTexts& t);
/// Shear checks of JGJ 94-2008 5.9.14 or GB 50010-2010 Appendix G (stirrup spacing of the model's
/// parameters, 200 mm without them).
void WriteDaisTwoPileShearTable(const RunContext& run, FILE* f, const CDais& cap, const DaisTwoPileTexts& t);
