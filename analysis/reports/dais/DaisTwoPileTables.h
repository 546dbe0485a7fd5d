#pragma once
// Tables of the two-pile cap books, written in the words of a language.
#include <cstdio>

class CCalPara;
class CDais;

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
void WriteDaisTwoPileBeamTables(FILE* f, const CDais& cap, const DaisTwoPileTexts& t);
/// Final bottom and web bars per section, then the governing areas (stirrup spacing of para, 200 mm
/// when null).
void WriteDaisTwoPileRebarTables(const CCalPara* para, FILE* f, const CDais& cap, const DaisTwoPileTexts& t);
/// Shear checks of JGJ 94-2008 5.9.14 or GB 50010-2010 Appendix G (stirrup spacing of para, 200 mm
/// when null).
void WriteDaisTwoPileShearTable(const CCalPara* para, FILE* f, const CDais& cap, const DaisTwoPileTexts& t);
