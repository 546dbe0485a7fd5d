#pragma once
// Calculation reports of foundation beams in Chinese: one beam, all beams, the EC2 edition.
#include <cstdio>

class CDiliang;
struct RunContext;

/// Chinese report under the Chinese codes (no data; lives on the caller's stack).
class CDiliangTxt {
 public:
  virtual ~CDiliangTxt() = default;

  /// "QEL-F地基梁%d.out" of one beam; the model's code edition chooses the class.
  void WriteDiliangReport(const RunContext& run, CDiliang& beam);
  /// "QEL-F所有地基梁计算书.out" of every beam, always under the Chinese codes.
  void WriteAllDiliangReport(const RunContext& run);

  void WriteDiliangTitle(FILE* f);
  void WriteAllDiliangTitle(const RunContext& run, FILE* f);
  void WriteDiliangBeamTitle(FILE* f, const CDiliang& beam);
  void WriteDiliangBaseInfo(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangLoadCombAppendix(const RunContext& run, FILE* f);

  void WriteDiliangSectLegend(FILE* f);
  void WriteDiliangSectTable(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangForceLegend(FILE* f);
  void WriteDiliangForceTable(const RunContext& run, FILE* f, CDiliang& beam);
  void WriteDiliangFlangeLegend(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeTable(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegend(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearTable(const RunContext& run, FILE* f, const CDiliang& beam, bool en = false);

  void WriteDiliangCompressLegend(FILE* f);
  void WriteDiliangCompressTable(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangBearingLegend(const RunContext& run, FILE* f);
  void WriteDiliangBearingTable(const RunContext& run, FILE* f, CDiliang& beam);
  void WriteDiliangSettleLegend(FILE* f);
  void WriteDiliangSettleSection(const RunContext& run, FILE* f, CDiliang& beam);
};

/// Chinese report under Eurocode 2.
class CDiliangTxtEU : public CDiliangTxt {
 public:
  void WriteDiliangReportEU(const RunContext& run, CDiliang& beam);

  void WriteDiliangTitleEU(FILE* f);
  void WriteDiliangBaseInfoEU(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeLegendEU(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegendEU(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearTableEU(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangCompressLegendEU(const RunContext& run, FILE* f);
  /// The rows of the shared bearing table: fak unmodified for both groups, the basic seismic rows when
  /// the run has no standard seismic ones.
  static void WriteDiliangBearingLegendEU(FILE* f);
  static void WriteDiliangBearingLegendEU_EN(FILE* f);
  void WriteDiliangBearingTableEU(const RunContext& run, FILE* f, CDiliang& beam);
  void WriteSettleLegendEU(FILE* f);
};

/// English report under the Chinese codes (no data).
class CDiliangTxt_EN {
 public:
  virtual ~CDiliangTxt_EN() = default;

  /// "QEL-F Base Beam %d.out" of one beam.
  void WriteDiliangReport_EN(const RunContext& run, CDiliang& beam);

  void WriteDiliangTitle_EN(FILE* f);
  void WriteDiliangBaseInfo_EN(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangSectLegend_EN(FILE* f);
  void WriteDiliangSectTable_EN(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangForceLegend_EN(FILE* f);
  void WriteDiliangForceTable_EN(const RunContext& run, FILE* f, CDiliang& beam);
  void WriteDiliangFlangeLegend_EN(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegend_EN(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangCompressLegend_EN(FILE* f);
  void WriteDiliangCompressTable_EN(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangBearingLegend_EN(const RunContext& run, FILE* f);
  void WriteDiliangBearingTable_EN(const RunContext& run, FILE* f, CDiliang& beam);
  void WriteDiliangSettleLegend_EN(FILE* f);
  void WriteDiliangSettleSection_EN(const RunContext& run, FILE* f, CDiliang& beam);
  void WriteDiliangLoadCombAppendix_EN(const RunContext& run, FILE* f);
};

/// Chinese report under ACI 318M-14 (no data).
class CDiliangTxtUS {
 public:
  virtual ~CDiliangTxtUS() = default;

  /// "QEL-F地基梁%d.out" in the result folder of the edition.
  void WriteDiliangReportUS(const RunContext& run, CDiliang& beam);

  void WriteDiliangTitleUS(FILE* f);
  void WriteDiliangBaseInfoUS(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegendUS(const RunContext& run, FILE* f, const CDiliang& beam);
  /// Flange shear at d from the web face; also printed by the English report.
  void WriteDiliangFlangeShearTableUS(const RunContext& run, FILE* f, const CDiliang& beam, bool en = false);
  void WriteDiliangCompressLegendUS(FILE* f);
  void WriteDiliangCompressTableUS(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangBearingLegendUS(FILE* f);
  void WriteDiliangBearingTableUS(const RunContext& run, FILE* f, CDiliang& beam);
  void WriteDiliangSettleLegendUS(FILE* f);
  void WriteDiliangSettleSectionUS(const RunContext& run, FILE* f, CDiliang& beam);
};

/// English report under ACI 318M-14; written under the Chinese file name of the beam.
class CDiliangTxtUS_EN : public CDiliangTxt_EN {
 public:
  void WriteDiliangReportUS_EN(const RunContext& run, CDiliang& beam);

  void WriteDiliangTitleUS_EN(FILE* f);
  void WriteDiliangBaseInfoUS_EN(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeLegendUS_EN(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegendUS_EN(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangCompressTableUS_EN(const RunContext& run, FILE* f, const CDiliang& beam);
  void WriteDiliangBearingTableUS_EN(const RunContext& run, FILE* f, CDiliang& beam);
  void WriteDiliangSettleSectionUS_EN(const RunContext& run, FILE* f, CDiliang& beam);

  /// English ACI legends shared with the isolated-footing reports.
  static void WriteCompressLegendUS_EN(FILE* f);
  /// overlap: the lines on the overlap of crossing beams (the beam's own book).
  static void WriteBasePressLegend_EN(FILE* f, bool overlap = false);
  static void WriteSettleLegend_EN(FILE* f);
};

struct CalcBookXml;

/// English report under Eurocode 2: the XML calculation book of a beam.
class CDiliangTxtEU_EN {
 public:
  virtual ~CDiliangTxtEU_EN() = default;
  /// "ExpCalcBook_BeamBase%d.xml" in the result folder, handed to the office-document converter.
  void WriteDiliangCalcBook(const RunContext& run, const CDiliang& beam);
  /// The entries of the governing sections; nothing when either pointer is null.
  void WriteDiliangCalcBookBody(const RunContext& run, CalcBookXml* book, const CDiliang* beam);
};

// Tables shared by the Chinese (en false) and English reports.
void DiliangSectTableImpl(const RunContext& run, FILE* f, const CDiliang& beam, bool en);
void DiliangForceTableImpl(const RunContext& run, FILE* f, CDiliang& beam, bool en);
void DiliangCompressTableImpl(const RunContext& run, FILE* f, const CDiliang& beam, bool en);
/// The EC2 local-compression rows of the columns on the beam (Ac0, Ac1 and the fcd used).
void DiliangCompressTableEU(const RunContext& run, FILE* f, const CDiliang& beam);
void DiliangBearingTableImpl(const RunContext& run, FILE* f, CDiliang& beam, bool en);
void DiliangSettleSectionImpl(const RunContext& run, FILE* f, CDiliang& beam, bool en);
void DiliangAppendixImpl(const RunContext& run, FILE* f, bool en);

/// The member report of a picked beam: the language and the model's code edition choose the report.
void ShowDiliangReport(const RunContext& run, CDiliang& beam, bool english);

/// Verdict of a local-compression ratio: "不满足", "配间接钢筋" or "不配筋满足".
const char* DiliangCompressVerdict(double ratio);
