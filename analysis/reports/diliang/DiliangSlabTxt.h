#pragma once
// Report of a raft strip beside a foundation beam: per plate the steel along and across the beam.
#include <cstdio>

class CDiliangSlab;
struct RunContext;

/// Chinese text; every code edition.
class CDiliangSlabTxt {
 public:
  virtual ~CDiliangSlabTxt() = default;
  /// "QEL-F筏板配筋(地基梁n).out" in the result folder (n the beam number + 1), then shown.
  void WriteReport(const RunContext& run, CDiliangSlab& strip);
  void WriteTitle(FILE* f);
  void WriteBaseInfo(FILE* f, const CDiliangSlab& strip);
  void WriteDetailHead(FILE* f);
  void WriteRebarTable(const RunContext& run, FILE* f, const CDiliangSlab& strip);
};

/// English text; every code edition.
class CDiliangSlabTxt_EN {
 public:
  virtual ~CDiliangSlabTxt_EN() = default;
  /// "QEL-F Raft Reinforcement (Beamn).out" in the result folder, then shown.
  void WriteReport(const RunContext& run, CDiliangSlab& strip);
  void WriteTitle(FILE* f);
  void WriteBaseInfo(FILE* f, const CDiliangSlab& strip);
  void WriteDetailHead(FILE* f);
  void WriteRebarTable(const RunContext& run, FILE* f, const CDiliangSlab& strip);
};
