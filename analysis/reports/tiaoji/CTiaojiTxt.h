#pragma once
// Calculation reports of strip footings: the Chinese per-footing and all-footings reports and the
// English per-footing report. The classes hold no data and live on the caller's stack.
#include <cstdio>

class CTiaoji;

class CTiaojiTxt {
 public:
  virtual ~CTiaojiTxt() = default;
  /// "QEL-F条形基础N.out" of one footing.
  void WriteTiaojiReport(const CTiaoji& strip);
  /// "QEL-F所有条基计算书.out" of every footing.
  void WriteAllTiaojiReport();

  void WriteTiaojiTitle(FILE* f);
  void WriteTiaojiStripTitle(FILE* f, const CTiaoji& strip);
  void WriteAllTiaojiTitle(FILE* f);
  void WriteTiaojiBaseInfo(FILE* f, const CTiaoji& strip);
  void WriteTiaojiLoadLegend(FILE* f);
  void WriteTiaojiLoadTable(FILE* f, const CTiaoji& strip);
  void WriteTiaojiFsbLoadTable(FILE* f, const CTiaoji& strip);
  void WriteTiaojiSectLegend(FILE* f);
  void WriteTiaojiSectTable(FILE* f, const CTiaoji& strip);
  void WriteTiaojiRfLegend(FILE* f);
  void WriteTiaojiRfTable(FILE* f, const CTiaoji& strip);
  void WriteTiaojiMomentLegend(FILE* f);
  void WriteTiaojiMomentTable(FILE* f, const CTiaoji& strip);
  void WriteTiaojiShearLegend(FILE* f);
  void WriteTiaojiShearTable(FILE* f, const CTiaoji& strip);
  void WriteTiaojiBearingLegend(FILE* f);
  void WriteTiaojiBearingTable(FILE* f, const CTiaoji& strip);
  void WriteTiaojiSettleLegend(FILE* f);
  void WriteTiaojiSettleSection(FILE* f, const CTiaoji& strip);

 private:
  // Sections two to seven of one footing.
  void WriteTiaojiBody(FILE* f, const CTiaoji& strip);
};

class CTiaojiTxt_EN {
 public:
  virtual ~CTiaojiTxt_EN() = default;
  /// "QEL-F Strip Foundation N.out" of one footing.
  void WriteTiaojiReport_EN(const CTiaoji& strip);

  void WriteTiaojiTitle_EN(FILE* f);
  void WriteTiaojiBaseInfo_EN(FILE* f, const CTiaoji& strip);
  void WriteTiaojiLoadLegend_EN(FILE* f);
  void WriteTiaojiLoadTable_EN(FILE* f, const CTiaoji& strip);
  void WriteTiaojiSectLegend_EN(FILE* f);
  void WriteTiaojiSectTable_EN(FILE* f, const CTiaoji& strip);
  void WriteTiaojiRfLegend_EN(FILE* f);
  void WriteTiaojiMomentLegend_EN(FILE* f);
  void WriteTiaojiMomentTable_EN(FILE* f, const CTiaoji& strip);
  void WriteTiaojiShearLegend_EN(FILE* f);
  void WriteTiaojiShearTable_EN(FILE* f, const CTiaoji& strip);
  void WriteTiaojiBearingLegend_EN(FILE* f);
  void WriteTiaojiBearingTable_EN(FILE* f, const CTiaoji& strip);
  void WriteTiaojiSettleLegend_EN(FILE* f);
  void WriteTiaojiSettleSection_EN(FILE* f, const CTiaoji& strip);
};
