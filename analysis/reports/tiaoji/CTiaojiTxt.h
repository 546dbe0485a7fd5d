/*
 * Declares two independent writers, one per language, that put strip footing results into text
 * reports. The report methods take the run and, for a single footing, its strip; the section
 * methods also take a FILE*, so successive calls can append to one stream. With no fields to carry
 * state between calls, a section gets its data through its parameters.
 */
#pragma once
// Calculation reports of strip footings: the Chinese per-footing and all-footings reports and the
// English per-footing report. The classes hold no data and live on the caller's stack.
#include <cstdio>

// Both types appear below only as references, so forward declarations are enough; a source file
// that reads their members must include the definitions.
class CTiaoji;
struct RunContext;

class CTiaojiTxt {
 public:
  // The Write methods are not virtual: one redeclared in a derived class hides this class's
  // version and is not reached through a CTiaojiTxt reference.
  virtual ~CTiaojiTxt() = default;
  /// "QEL-F条形基础N.out" of one footing.
  void WriteTiaojiReport(const RunContext& run, const CTiaoji& strip);
  /// "QEL-F所有条基计算书.out" of every footing.
  void WriteAllTiaojiReport(const RunContext& run);

  // The section methods need a stream already open for writing, and return void, so a failed write
  // does not show in a return value.
  void WriteTiaojiTitle(FILE* f);
  void WriteTiaojiStripTitle(FILE* f, const CTiaoji& strip);
  void WriteAllTiaojiTitle(const RunContext& run, FILE* f);
  void WriteTiaojiBaseInfo(const RunContext& run, FILE* f, const CTiaoji& strip);
  // Takes neither run nor strip, so unlike the legends given run it cannot vary its text by them.
  void WriteTiaojiLoadLegend(FILE* f);
  void WriteTiaojiLoadTable(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiFsbLoadTable(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiSectLegend(const RunContext& run, FILE* f);
  void WriteTiaojiSectTable(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiRfLegend(const RunContext& run, FILE* f);
  void WriteTiaojiRfTable(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiMomentLegend(FILE* f);
  void WriteTiaojiMomentTable(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiShearLegend(const RunContext& run, FILE* f);
  void WriteTiaojiShearTable(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiBearingLegend(const RunContext& run, FILE* f);
  void WriteTiaojiBearingTable(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiSettleLegend(FILE* f);
  void WriteTiaojiSettleSection(const RunContext& run, FILE* f, const CTiaoji& strip);

 private:
  // Sections two to seven of one footing.
  void WriteTiaojiBody(const RunContext& run, FILE* f, const CTiaoji& strip);
};

// Shares no base with CTiaojiTxt, so a section changed there must be changed here separately.
class CTiaojiTxt_EN {
 public:
  virtual ~CTiaojiTxt_EN() = default;
  /// "QEL-F Strip Foundation N.out" of one footing.
  void WriteTiaojiReport_EN(const RunContext& run, const CTiaoji& strip);

  void WriteTiaojiTitle_EN(FILE* f);
  void WriteTiaojiBaseInfo_EN(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiLoadLegend_EN(FILE* f);
  void WriteTiaojiLoadTable_EN(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiSectLegend_EN(const RunContext& run, FILE* f);
  void WriteTiaojiSectTable_EN(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiRfLegend_EN(const RunContext& run, FILE* f);
  void WriteTiaojiMomentLegend_EN(FILE* f);
  void WriteTiaojiMomentTable_EN(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiShearLegend_EN(const RunContext& run, FILE* f);
  void WriteTiaojiShearTable_EN(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiBearingLegend_EN(const RunContext& run, FILE* f);
  void WriteTiaojiBearingTable_EN(const RunContext& run, FILE* f, const CTiaoji& strip);
  void WriteTiaojiSettleLegend_EN(FILE* f);
  void WriteTiaojiSettleSection_EN(const RunContext& run, FILE* f, const CTiaoji& strip);
};
