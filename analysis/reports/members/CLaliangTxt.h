#pragma once
// Tie-beam reports: one picked beam, or every tie beam of the model in one file.
#include <cstdio>

class CLaliang;
struct RunContext;

/// Chinese report under the Chinese codes; its section writers serve the EC2 and ACI classes too.
class CLaliangTxt {
 public:
  virtual ~CLaliangTxt() = default;
  /// "QEL-F拉梁N.out"; edition 1 and 2 hand over to the EC2 and ACI classes.
  void WriteReport(const RunContext& run, const CLaliang& beam);
  /// "QEL-F所有拉梁计算书.out"; edition 2 hands over to the ACI class.
  void WriteAllReport(const RunContext& run);
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CLaliang& beam);
  void WriteRebarLegend(FILE* file);
  void WriteRebarTable(const RunContext& run, FILE* file, const CLaliang& beam);
  void WriteForceLegend(FILE* file);
  void WriteForceTable(const RunContext& run, FILE* file, const CLaliang& beam);
  void WriteCombAppendix(const RunContext& run, FILE* file);
  void WriteAllTitle(const RunContext& run, FILE* file);
  void WriteBeamTitle(const RunContext& run, FILE* file, const CLaliang& beam);
};

class CLaliangTxtEU {
 public:
  virtual ~CLaliangTxtEU() = default;
  void WriteReport(const RunContext& run, const CLaliang& beam);
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CLaliang& beam);
};

class CLaliangTxtUS {
 public:
  virtual ~CLaliangTxtUS() = default;
  void WriteReport(const RunContext& run, const CLaliang& beam);
  void WriteAllReport(const RunContext& run);
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CLaliang& beam);
};

/// English report, the same for every code edition: "QEL-F Beam N.out".
class CLaliangTxt_EN {
 public:
  virtual ~CLaliangTxt_EN() = default;
  void WriteReport(const RunContext& run, const CLaliang& beam);
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CLaliang& beam);
  void WriteRebarLegend(FILE* file);
  void WriteRebarTable(const RunContext& run, FILE* file, const CLaliang& beam);
  void WriteForceLegend(FILE* file);
  void WriteForceTable(const RunContext& run, FILE* file, const CLaliang& beam);
  void WriteCombAppendix(const RunContext& run, FILE* file);
};

/// "一端铰接" and its forms by the end-release bits (1 start, 2 end).
const char* LaliangEndText(int hinge, bool english);
