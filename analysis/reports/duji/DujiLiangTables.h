#pragma once
// Shared pieces of the beam-type footing books (kinds 8 and 9): the force direction of the plate and the
// section table of one footing beam, -I-, -M-, -J- side by side.
#include <cstdio>

class CDuji;
struct RunContext;

/// The beam-direction flag of the definition is 1: the plate carries its bending along x (beams along y).
bool DujiLiangForceX(const RunContext& run, const CDuji& footing);

/// Layout of a beam table. The GB layout has four blocks (moments, stirrups, section check) with plain
/// combination numbers and Rsv over the beam width in percent; the EC2/ACI one three, "(%d)" combinations
/// and Asv/s itself.
struct DujiLiangBeamStyle {
  const char* header = "";
  int labelWidth = 10;
  bool gb = true;
  int separatedBlocks = 4;  ///< blocks followed by a separator line (the header always is)
  bool english = false;  ///< the English words of the shear's section rows
  const char* separator = "*--------------------------------------*";
};
/// The table of beam n (1 or 2); nothing when the footing has fewer beams.
void WriteDujiLiangBeamTable(const RunContext& run, FILE* f, const CDuji& footing, int n, const DujiLiangBeamStyle& style);

/// The line under the beam legend naming the materials the beams are designed with (the foundation-beam
/// group, which may differ from the plate's), in the edition's symbols.
void WriteDujiLiangBeamMaterial(const RunContext& run, FILE* f, bool en);

/// The writers of one beam-type footing book in its chapter order; the headings of chapters two to eight
/// are the book's own.
struct DujiLiangBookParts {
  using Text = void (*)(const RunContext&, FILE*);
  using Rows = void (*)(const RunContext&, FILE*, const CDuji&);
  const char* headings[7];
  Text title;
  Rows basicInfo;
  Text loadLegend;
  Rows loadTable;
  Text plateLegend;
  Rows plateTable;
  Text barLegend;
  Rows barTable;
  Text beamLegend;
  Rows beam1, beam2;
  Rows punch, shear, compress;  ///< the plate's checks or the notes that it gets none
  Text bearingLegend;
  Rows bearing;
  Text settleLegend;
  Rows settle;
  Text appendix;
};
void WriteDujiLiangBookOf(const RunContext& run, FILE* f, const CDuji& footing, const DujiLiangBookParts& parts);
/// A note under a chapter heading: the line and an empty line.
void WriteDujiLiangNote(FILE* f, const char* text);
