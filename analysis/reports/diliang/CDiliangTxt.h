#pragma once
// Calculation reports of foundation beams in Chinese: one beam, all beams, the EC2 edition.
#include <cstdio>

class CDiliang;

/// Chinese report under the Chinese codes (no data; lives on the caller's stack).
class CDiliangTxt {
 public:
  virtual ~CDiliangTxt() = default;

  /// "QEL-F地基梁%d.out" of one beam; the model's code edition chooses the class.
  void WriteDiliangReport(CDiliang& beam);
  /// "QEL-F所有地基梁计算书.out" of every beam, always under the Chinese codes.
  void WriteAllDiliangReport();

  void WriteDiliangTitle(FILE* f);
  void WriteAllDiliangTitle(FILE* f);
  void WriteDiliangBeamTitle(FILE* f, const CDiliang& beam);
  void WriteDiliangBaseInfo(FILE* f, const CDiliang& beam);
  void WriteDiliangLoadCombAppendix(FILE* f);

  void WriteDiliangSectLegend(FILE* f);
  void WriteDiliangSectTable(FILE* f, const CDiliang& beam);
  void WriteDiliangForceLegend(FILE* f);
  void WriteDiliangForceTable(FILE* f, CDiliang& beam);
  void WriteDiliangFlangeLegend(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeTable(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegend(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearTable(FILE* f, const CDiliang& beam, bool en = false);

  void WriteDiliangCompressLegend(FILE* f);
  void WriteDiliangCompressTable(FILE* f, const CDiliang& beam);
  void WriteDiliangBearingLegend(FILE* f);
  void WriteDiliangBearingTable(FILE* f, CDiliang& beam);
  void WriteDiliangSettleLegend(FILE* f);
  void WriteDiliangSettleSection(FILE* f, CDiliang& beam);
};

/// Chinese report under Eurocode 2.
class CDiliangTxtEU : public CDiliangTxt {
 public:
  void WriteDiliangReportEU(CDiliang& beam);

  void WriteDiliangTitleEU(FILE* f);
  void WriteDiliangBaseInfoEU(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeLegendEU(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegendEU(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearTableEU(FILE* f, const CDiliang& beam);
  void WriteDiliangCompressLegendEU(FILE* f);
  void WriteDiliangBearingLegendEU(FILE* f);
  void WriteDiliangBearingTableEU(FILE* f, CDiliang& beam);
  void WriteSettleLegendEU(FILE* f);
};

/// English report under the Chinese codes (no data).
class CDiliangTxt_EN {
 public:
  virtual ~CDiliangTxt_EN() = default;

  /// "QEL-F Base Beam %d.out" of one beam.
  void WriteDiliangReport_EN(CDiliang& beam);

  void WriteDiliangTitle_EN(FILE* f);
  void WriteDiliangBaseInfo_EN(FILE* f, const CDiliang& beam);
  void WriteDiliangSectLegend_EN(FILE* f);
  void WriteDiliangSectTable_EN(FILE* f, const CDiliang& beam);
  void WriteDiliangForceLegend_EN(FILE* f);
  void WriteDiliangForceTable_EN(FILE* f, CDiliang& beam);
  void WriteDiliangFlangeLegend_EN(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegend_EN(FILE* f, const CDiliang& beam);
  void WriteDiliangCompressLegend_EN(FILE* f);
  void WriteDiliangCompressTable_EN(FILE* f, const CDiliang& beam);
  void WriteDiliangBearingLegend_EN(FILE* f);
  void WriteDiliangBearingTable_EN(FILE* f, CDiliang& beam);
  void WriteDiliangSettleLegend_EN(FILE* f);
  void WriteDiliangSettleSection_EN(FILE* f, CDiliang& beam);
  void WriteDiliangLoadCombAppendix_EN(FILE* f);
};

/// Chinese report under ACI 318M-14 (no data).
class CDiliangTxtUS {
 public:
  virtual ~CDiliangTxtUS() = default;

  /// "QEL-F地基梁%d.out" in the result folder of the edition.
  void WriteDiliangReportUS(CDiliang& beam);

  void WriteDiliangTitleUS(FILE* f);
  void WriteDiliangBaseInfoUS(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegendUS(FILE* f, const CDiliang& beam);
  /// Flange shear at d from the web face; also printed by the English report.
  void WriteDiliangFlangeShearTableUS(FILE* f, const CDiliang& beam, bool en = false);
  void WriteDiliangCompressLegendUS(FILE* f);
  void WriteDiliangCompressTableUS(FILE* f, const CDiliang& beam);
  void WriteDiliangBearingLegendUS(FILE* f);
  void WriteDiliangBearingTableUS(FILE* f, CDiliang& beam);
  void WriteDiliangSettleLegendUS(FILE* f);
  void WriteDiliangSettleSectionUS(FILE* f, CDiliang& beam);
};

/// English report under ACI 318M-14; written under the Chinese file name of the beam.
class CDiliangTxtUS_EN : public CDiliangTxt_EN {
 public:
  void WriteDiliangReportUS_EN(CDiliang& beam);

  void WriteDiliangTitleUS_EN(FILE* f);
  void WriteDiliangBaseInfoUS_EN(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeLegendUS_EN(FILE* f, const CDiliang& beam);
  void WriteDiliangFlangeShearLegendUS_EN(FILE* f, const CDiliang& beam);
  void WriteDiliangCompressTableUS_EN(FILE* f, const CDiliang& beam);
  void WriteDiliangBearingTableUS_EN(FILE* f, CDiliang& beam);
  void WriteDiliangSettleSectionUS_EN(FILE* f, CDiliang& beam);

  /// English ACI legends shared with the isolated-footing reports.
  static void WriteCompressLegendUS_EN(FILE* f);
  static void WriteBasePressLegend_EN(FILE* f);
  static void WriteSettleLegend_EN(FILE* f);
};

struct CalcBookXml;

/// English report under Eurocode 2: the XML calculation book of a beam.
class CDiliangTxtEU_EN {
 public:
  virtual ~CDiliangTxtEU_EN() = default;
  /// "ExpCalcBook_BeamBase%d.xml" in the result folder, handed to the office-document converter.
  void WriteDiliangCalcBook(const CDiliang& beam);
  /// The entries of the governing sections; nothing when either pointer is null.
  void WriteDiliangCalcBookBody(CalcBookXml* book, const CDiliang* beam);
};

// Tables shared by the Chinese (en false) and English reports.
void DiliangSectTableImpl(FILE* f, const CDiliang& beam, bool en);
void DiliangForceTableImpl(FILE* f, CDiliang& beam, bool en);
void DiliangCompressTableImpl(FILE* f, const CDiliang& beam, bool en);
/// The EC2 local-compression rows of the columns on the beam (Ac0, Ac1 and the fcd used).
void DiliangCompressTableEU(FILE* f, const CDiliang& beam);
void DiliangBearingTableImpl(FILE* f, CDiliang& beam, bool en);
void DiliangSettleSectionImpl(FILE* f, CDiliang& beam, bool en);
void DiliangAppendixImpl(FILE* f, bool en);

/// The member report of a picked beam: the language and the model's code edition choose the report.
void ShowDiliangReport(CDiliang& beam, bool english);

/// Verdict of a local-compression ratio: "不满足", "配间接钢筋" or "不配筋满足".
const char* DiliangCompressVerdict(double ratio);
