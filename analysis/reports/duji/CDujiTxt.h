#pragma once
// Calculation reports of one isolated footing and of a beam-type footing, by language and code edition.
// The classes hold no data and live on the caller's stack; each writes its file into the result folder
// and shows it.
#include <cstdio>

class CDuji;

/// "QEL-F独立基础N.out"; edition 1 hands the footing to CDujiTxtEU, edition 2 to CDujiTxtUS. The section
/// writers append to an open file and read the Chinese-code record of the footing.
class CDujiTxt {
 public:
  virtual ~CDujiTxt() = default;
  void WriteReport(const CDuji& footing);
  /// One report "QEL-F独立基础N.out" per footing of the model (not opened), each in the model's edition;
  /// footings analysed with the plates outside a group are left out. A file that cannot be written is
  /// named and the batch goes on.
  void WriteAllDujiReports();
  /// "QEL-F独立基础(所有非有限元).out": the legends once, then every footing's tables.
  void WriteNonFeaDujiReport();
  /// Pick loop of the footing base-pressure log "独立基础基底压力迭代计算.out", opened after each pick.
  void ShowPickedDujiPressure();

  /// The chapters of one footing after the title, with the finite-element bending form when fea.
  void WriteDujiChapters(FILE* f, const CDuji& footing, bool fea);
  void WriteDujiTitle(FILE* f);
  void WriteDujiTitleInAll(FILE* f, const CDuji& footing);
  void WriteDujiAllTitle(FILE* f);
  void WriteDujiBasicInfo(FILE* f, const CDuji& footing);
  void WriteDujiAllBasicInfo(FILE* f);
  void WriteDujiLoadLegend(FILE* f);
  void WriteDujiLoadTable(FILE* f, const CDuji& footing);
  void WriteDujiFsbLoadTable(FILE* f, const CDuji& footing);
  void WriteDujiSectLegend(FILE* f);
  void WriteDujiSectTable(FILE* f, const CDuji& footing);
  void WriteDujiRebarLegend(FILE* f);
  void WriteDujiRebarTable(FILE* f, const CDuji& footing);
  void WriteDujiMomentLegend(FILE* f);
  void WriteDujiMomentTable(FILE* f, const CDuji& footing);
  void WriteDujiFeaSectLegend(FILE* f);
  void WriteDujiFeaSectTable(FILE* f, const CDuji& footing);
  void WriteDujiFeaRebarTable(FILE* f, const CDuji& footing);
  void WriteDujiFeaMomentLegend(FILE* f);
  void WriteDujiFeaMomentTable(FILE* f, const CDuji& footing);
  void WriteDujiPunchLegend(FILE* f, const CDuji& footing);
  void WriteDujiPunchLegendAll(FILE* f);
  void WriteDujiPunchTable(FILE* f, const CDuji& footing);
  void WriteDujiFeaPunchTable(FILE* f, const CDuji& footing);
  void WriteDujiShearLegend(FILE* f);
  void WriteDujiShearTable(FILE* f, const CDuji& footing);
  void WriteDujiCompressLegend(FILE* f);
  void WriteDujiCompressTable(FILE* f, const CDuji& footing);
  void WriteDujiBearingLegend(FILE* f);
  void WriteDujiBearingTable(FILE* f, const CDuji& footing);
  void WriteDujiSettleLegend(FILE* f);
  void WriteDujiSettleSection(FILE* f, const CDuji& footing);
};
/// The Chinese EC2 (EN 1992-1-1) book, "QEL-F独立基础N.out" of the EC2 result folder.
class CDujiTxtEU : public CDujiTxt {
 public:
  void WriteReport(const CDuji& footing);
  /// Title, chapters 1 to 8 and the appendix into an open file.
  void WriteDujiBookEU(FILE* f, const CDuji& footing);
  void WriteDujiHeaderEU(FILE* f);
  void WriteDujiBasicInfoEU(FILE* f, const CDuji& footing);
  void WriteDujiSectLegendEU(FILE* f);
  void WriteDujiSectTableEU(FILE* f, const CDuji& footing);
  void WriteDujiAsLegendEU(FILE* f);
  void WriteDujiAsTableEU(FILE* f, const CDuji& footing);
  void WriteDujiFeaSectLegendEU(FILE* f);
  void WriteDujiFeaSectTableEU(FILE* f, const CDuji& footing);
  void WriteDujiFeaAsLegendEU(FILE* f);
  void WriteDujiFeaAsTableEU(FILE* f, const CDuji& footing);
  void WriteDujiBearingLegendEU(FILE* f);
  void WriteDujiBearingSectionEU(FILE* f, const CDuji& footing);
  /// Settlement with ψ of the parameter dialog as it stands.
  void WriteDujiSettleSectionEU(FILE* f, const CDuji& footing);
};
/// The Chinese ACI 318M-14 book, "QEL-F独立基础N.out" of the ACI result folder.
class CDujiTxtUS : public CDujiTxt {
 public:
  void WriteReport(const CDuji& footing);
  /// Title, chapters 1 to 8 and the appendix into an open file.
  void WriteDujiBookUS(FILE* f, const CDuji& footing);
  void WriteDujiHeaderUS(FILE* f);
  void WriteDujiBasicInfoUS(FILE* f, const CDuji& footing);
  void WriteDujiSectLegendUS(FILE* f);
  void WriteDujiFeaSectLegendUS(FILE* f);
  void WriteDujiSectTableUS(FILE* f, const CDuji& footing);
  void WriteDujiAsLegendUS(FILE* f);
  void WriteDujiAsTableUS(FILE* f, const CDuji& footing);
  void WriteDujiFeaAsLegendUS(FILE* f);
  void WriteDujiFeaAsTableUS(FILE* f, const CDuji& footing);
  void WriteDujiBearingLegendUS(FILE* f);
  void WriteDujiBearingSectionUS(FILE* f, const CDuji& footing);
  void WriteDujiSettleLegendUS(FILE* f);
};

/// "QEL-F梁式独基N.out"; edition 1 hands the footing to CDujiLiangTxtEU, edition 2 to CDujiLiangTxtUS.
class CDujiLiangTxt : public CDujiTxt {
 public:
  void WriteReport(const CDuji& footing);
  /// The Chinese-code book of a beam-type footing into an open file.
  void WriteDujiLiangBook(FILE* f, const CDuji& footing);
  void WriteDujiLiangTitle(FILE* f);
  void WriteDujiLiangPlateLegend(FILE* f);
  void WriteDujiLiangPlateTable(FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegend(FILE* f);
  void WriteDujiLiangAsTable(FILE* f, const CDuji& footing);
  void WriteDujiLiangShearLegend(FILE* f);
  void WriteDujiLiangShearTable(FILE* f, const CDuji& footing);
  void WriteDujiLiangBeamLegend(FILE* f);
  void WriteDujiLiangBeam1Table(FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2Table(FILE* f, const CDuji& footing);
};
/// The Chinese EC2 book of a beam-type footing, "QEL-F梁式独基N.out" of the EC2 result folder.
class CDujiLiangTxtEU : public CDujiTxtEU {
 public:
  void WriteReport(const CDuji& footing);
  void WriteDujiLiangBookEU(FILE* f, const CDuji& footing);
  void WriteDujiLiangTitleEU(FILE* f);
  void WriteDujiLiangPlateLegendEU(FILE* f);
  void WriteDujiLiangPlateTableEU(FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegendEU(FILE* f);
  void WriteDujiLiangAsTableEU(FILE* f, const CDuji& footing);
  void WriteDujiLiangShearLegendEU(FILE* f);
  void WriteDujiLiangShearTableEU(FILE* f, const CDuji& footing);
  void WriteDujiLiangBeamLegendEU(FILE* f);
  void WriteDujiLiangBeam1TableEU(FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2TableEU(FILE* f, const CDuji& footing);
};
/// The Chinese ACI 318M-14 book of a beam-type footing, "QEL-F梁式独基N.out" of the ACI result folder: the
/// plate with the column band of 13.3.3.3, no junction-shear check.
class CDujiLiangTxtUS : public CDujiTxtUS {
 public:
  void WriteReport(const CDuji& footing);
  void WriteDujiLiangBookUS(FILE* f, const CDuji& footing);
  void WriteDujiLiangPlateLegendUS(FILE* f);
  void WriteDujiLiangPlateTableUS(FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegendUS(FILE* f);
  void WriteDujiLiangAsTableUS(FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2TableUS(FILE* f, const CDuji& footing);
};

/// English reports "QEL-F Footing N.out". The section writers print the rows of the Chinese book, so a
/// footing has the same numbers and verdicts in both languages.
class CDujiTxt_EN {
 public:
  virtual ~CDujiTxt_EN() = default;
  void WriteReport(const CDuji& footing);

  /// Chapters 1 to 8 of one footing after the title, with the finite-element bending set when fea.
  void WriteDujiChapters_EN(FILE* f, const CDuji& footing, bool fea);
  void WriteDujiTitle_EN(FILE* f);
  void WriteDujiBasicInfo_EN(FILE* f, const CDuji& footing);
  void WriteDujiLoadLegend_EN(FILE* f);
  void WriteDujiLoadTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiFsbLoadTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiLoadCombAppendix_EN(FILE* f);
  void WriteDujiSectLegend_EN(FILE* f);
  void WriteDujiSectTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiRebarLegend_EN(FILE* f);
  void WriteDujiRebarTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiMomentLegend_EN(FILE* f);
  void WriteDujiMomentTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiFeaSectLegend_EN(FILE* f);
  void WriteDujiFeaSectTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiFeaRebarLegend_EN(FILE* f);
  void WriteDujiFeaRebarTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiFeaMomentLegend_EN(FILE* f);
  void WriteDujiFeaMomentTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiPunchLegend_EN(FILE* f, const CDuji& footing);
  void WriteDujiPunchTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiFeaPunchTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiShearLegend_EN(FILE* f);
  void WriteDujiShearTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiCompressLegend_EN(FILE* f);
  void WriteDujiCompressTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiBearingLegend_EN(FILE* f);
  void WriteDujiBearingTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiSettleLegend_EN(FILE* f);
  void WriteDujiSettleSection_EN(FILE* f, const CDuji& footing);
};
/// The English EC2 book, "QEL-F Footing N.out" of the EC2 result folder.
class CDujiTxtEU_EN : public CDujiTxt_EN {
 public:
  void WriteReport(const CDuji& footing);
  void WriteDujiBookEU_EN(FILE* f, const CDuji& footing);
  void WriteDujiHeaderEU_EN(FILE* f);
  void WriteDujiBasicInfoEU_EN(FILE* f, const CDuji& footing);
  void WriteDujiSectLegendEU_EN(FILE* f);
  void WriteDujiSectTableEU_EN(FILE* f, const CDuji& footing);
  void WriteDujiAsLegendEU_EN(FILE* f);
  void WriteDujiAsTableEU_EN(FILE* f, const CDuji& footing);
  void WriteDujiFeaSectLegendEU_EN(FILE* f);
  void WriteDujiFeaSectTableEU_EN(FILE* f, const CDuji& footing);
  void WriteDujiFeaAsLegendEU_EN(FILE* f);
  void WriteDujiFeaAsTableEU_EN(FILE* f, const CDuji& footing);
  void WriteDujiBearingLegendEU_EN(FILE* f);
  void WriteDujiBearingSectionEU_EN(FILE* f, const CDuji& footing);
  void WriteDujiSettleLegendEU_EN(FILE* f);
  void WriteDujiSettleSectionEU_EN(FILE* f, const CDuji& footing);
};
/// The English ACI 318M-14 book, "QEL-F Footing N.out" of the ACI result folder.
class CDujiTxtUS_EN : public CDujiTxt_EN {
 public:
  void WriteReport(const CDuji& footing);
  void WriteDujiBookUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiHeaderUS_EN(FILE* f);
  void WriteDujiBasicInfoUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiSectLegendUS_EN(FILE* f);
  void WriteDujiSectTableUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiAsLegendUS_EN(FILE* f);
  void WriteDujiAsTableUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiFeaAsLegendUS_EN(FILE* f);
  void WriteDujiFeaAsTableUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiBearingSectionUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiSettleSectionUS_EN(FILE* f, const CDuji& footing);
};
/// "QEL-F Beam Independent Foundation N.out" (Chinese codes and EC2).
class CDujiLiangTxt_EN : public CDujiTxt_EN {
 public:
  void WriteReport(const CDuji& footing);
  void WriteDujiLiangBook_EN(FILE* f, const CDuji& footing);
  void WriteDujiLiangTitle_EN(FILE* f);
  void WriteDujiLiangPlateLegend_EN(FILE* f);
  void WriteDujiLiangPlateTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegend_EN(FILE* f);
  /// The plate bars of both directions as the Chinese book gives them (stored areas, its verdicts).
  void WriteDujiLiangAsTable_EN(FILE* f, const CDuji& footing);
  void WriteDujiLiangBeamLegend_EN(FILE* f);
  void WriteDujiLiangBeam1Table_EN(FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2Table_EN(FILE* f, const CDuji& footing);
};
/// "QEL-F Beam Isolate Footing N.out" (ACI): the English twin of CDujiLiangTxtUS, with its numbers.
class CDujiLiangTxtUS_EN : public CDujiTxtUS_EN {
 public:
  void WriteReport(const CDuji& footing);
  void WriteDujiLiangBookUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiLiangTitleUS_EN(FILE* f);
  void WriteDujiLiangPlateLegendUS_EN(FILE* f);
  void WriteDujiLiangPlateTableUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegendUS_EN(FILE* f);
  /// The plate bars as the Chinese book gives them (the stored bars across the force direction).
  void WriteDujiLiangAsTableUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiLiangPunchNoteUS_EN(FILE* f);
  void WriteDujiLiangCompressNoteUS_EN(FILE* f);
  void WriteDujiLiangBeamLegendUS_EN(FILE* f);
  void WriteDujiLiangBeam1TableUS_EN(FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2TableUS_EN(FILE* f, const CDuji& footing);
};
