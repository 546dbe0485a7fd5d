#pragma once
// The chapter frame that every isolated-footing book shares (Chinese codes, EC2 and ACI, Chinese and
// English): chapter one, the loads, the bending tables (the finite-element set for a footing analysed with
// the plates), punching, shear, local compression, bearing and settlement. A book gives the writers of its
// edition; the headings are those of its language.
#include <cstdio>
#include <string>

class CDuji;
struct RunContext;

struct DujiBookParts {
  using Text = void (*)(const RunContext&, FILE*);
  using Rows = void (*)(const RunContext&, FILE*, const CDuji&);
  struct Bending {
    Text sectLegend;
    Rows sectTable;
    Text barLegend;
    Rows barTable;
    Text momentLegend;
    Rows momentTable;
  };
  Rows basicInfo;
  Text loadLegend;
  Rows loadTable, fsbTable;
  Bending plain, fea;
  Rows punch, shear, compress;  ///< each chapter's legend and tables
  Text bearingLegend;
  Rows bearing;
  Text settleLegend;
  Rows settle;
};

/// The line a book prints where the footing overturns (e > b/2) under some basic combinations, naming them;
/// empty when it overturns under none. all: it overturns under every basic combination, and nothing is
/// designed or checked on it.
std::string DujiOverturnLine(const RunContext& run, const CDuji& footing, bool en, bool& all);

/// Chapters one to eight of one footing, with the finite-element bending set when fea.
void WriteDujiBookChapters(const RunContext& run, FILE* f, const CDuji& footing, const DujiBookParts& parts, bool en, bool fea);

/// The writers of each book (edition 0 Chinese codes, 1 EC2, 2 ACI 318M-14).
const DujiBookParts& DujiBookPartsOf(int edition, bool en);
