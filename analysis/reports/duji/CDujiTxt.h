#pragma once
// Calculation reports of one isolated footing and of a beam-type footing, by language and code edition.
// The classes hold no data and live on the caller's stack; each writes its file into the result folder
// and shows it.
#include <cstdio>

class CDuji;
struct RunContext;

/// "QEL-F独立基础N.out"; edition 1 hands the footing to CDujiTxtEU, edition 2 to CDujiTxtUS. The section
/// writers append to an open file and read the Chinese-code record of the footing.
class CDujiTxt {
 public:
  virtual ~CDujiTxt() = default;
  void WriteReport(const RunContext& run, const CDuji& footing);
  /// One report "QEL-F独立基础N.out" per footing of the model (not opened), each in the model's edition;
  /// footings analysed with the plates outside a group are left out. A file that cannot be written is
  /// named and the batch goes on.
  void WriteAllDujiReports(const RunContext& run);
  /// "QEL-F独立基础(所有非有限元).out": the legends once, then every footing's tables.
  void WriteNonFeaDujiReport(const RunContext& run);
  /// Pick loop of the footing base-pressure log "独立基础基底压力迭代计算.out", opened after each pick.
  void ShowPickedDujiPressure(const RunContext& run);

  /// The chapters of one footing after the title, with the finite-element bending form when fea.
  void WriteDujiChapters(const RunContext& run, FILE* f, const CDuji& footing, bool fea);
  void WriteDujiTitle(FILE* f);
  void WriteDujiTitleInAll(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiAllTitle(const RunContext& run, FILE* f);
  void WriteDujiBasicInfo(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiAllBasicInfo(const RunContext& run, FILE* f);
  void WriteDujiLoadLegend(FILE* f);
  void WriteDujiLoadTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFsbLoadTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSectLegend(const RunContext& run, FILE* f);
  void WriteDujiSectTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiRebarLegend(FILE* f);
  void WriteDujiRebarTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiMomentLegend(FILE* f);
  void WriteDujiMomentTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaSectLegend(const RunContext& run, FILE* f);
  void WriteDujiFeaSectTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaRebarTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaMomentLegend(FILE* f);
  void WriteDujiFeaMomentTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiPunchLegend(FILE* f, const CDuji& footing);
  void WriteDujiPunchLegendAll(FILE* f);
  void WriteDujiPunchTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaPunchTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiShearLegend(const RunContext& run, FILE* f);
  void WriteDujiShearTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiCompressLegend(FILE* f);
  void WriteDujiCompressTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiBearingLegend(const RunContext& run, FILE* f);
  void WriteDujiBearingTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSettleLegend(FILE* f);
  void WriteDujiSettleSection(const RunContext& run, FILE* f, const CDuji& footing);
};
/// The Chinese EC2 (EN 1992-1-1) book, "QEL-F独立基础N.out" of the EC2 result folder.
class CDujiTxtEU : public CDujiTxt {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  /// Title, chapters 1 to 8 and the appendix into an open file.
  void WriteDujiBookEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiHeaderEU(FILE* f);
  void WriteDujiBasicInfoEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSectLegendEU(FILE* f);
  void WriteDujiSectTableEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiAsLegendEU(FILE* f);
  void WriteDujiAsTableEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaSectLegendEU(FILE* f);
  void WriteDujiFeaSectTableEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaAsLegendEU(FILE* f);
  void WriteDujiFeaAsTableEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiBearingLegendEU(FILE* f);
  void WriteDujiBearingSectionEU(const RunContext& run, FILE* f, const CDuji& footing);
  /// Settlement with ψ of the parameter dialog as it stands.
  void WriteDujiSettleSectionEU(const RunContext& run, FILE* f, const CDuji& footing);
};
/// The Chinese ACI 318M-14 book, "QEL-F独立基础N.out" of the ACI result folder.
class CDujiTxtUS : public CDujiTxt {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  /// Title, chapters 1 to 8 and the appendix into an open file.
  void WriteDujiBookUS(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiHeaderUS(FILE* f);
  void WriteDujiBasicInfoUS(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSectLegendUS(FILE* f);
  void WriteDujiFeaSectLegendUS(FILE* f);
  void WriteDujiSectTableUS(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiAsLegendUS(const RunContext& run, FILE* f);
  void WriteDujiAsTableUS(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaAsLegendUS(const RunContext& run, FILE* f);
  void WriteDujiFeaAsTableUS(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiBearingLegendUS(FILE* f);
  void WriteDujiBearingSectionUS(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSettleLegendUS(FILE* f);
};

/// "QEL-F梁式独基N.out"; edition 1 hands the footing to CDujiLiangTxtEU, edition 2 to CDujiLiangTxtUS.
class CDujiLiangTxt : public CDujiTxt {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  /// The Chinese-code book of a beam-type footing into an open file.
  void WriteDujiLiangBook(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangTitle(FILE* f);
  void WriteDujiLiangPlateLegend(const RunContext& run, FILE* f);
  void WriteDujiLiangPlateTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegend(FILE* f);
  void WriteDujiLiangAsTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangShearLegend(const RunContext& run, FILE* f);
  void WriteDujiLiangShearTable(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangBeamLegend(FILE* f);
  void WriteDujiLiangBeam1Table(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2Table(const RunContext& run, FILE* f, const CDuji& footing);
};
/// The Chinese EC2 book of a beam-type footing, "QEL-F梁式独基N.out" of the EC2 result folder.
class CDujiLiangTxtEU : public CDujiTxtEU {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  void WriteDujiLiangBookEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangTitleEU(FILE* f);
  void WriteDujiLiangPlateLegendEU(FILE* f);
  void WriteDujiLiangPlateTableEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegendEU(FILE* f);
  void WriteDujiLiangAsTableEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangShearLegendEU(FILE* f);
  void WriteDujiLiangShearTableEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangBeamLegendEU(FILE* f);
  void WriteDujiLiangBeam1TableEU(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2TableEU(const RunContext& run, FILE* f, const CDuji& footing);
};
/// The Chinese ACI 318M-14 book of a beam-type footing, "QEL-F梁式独基N.out" of the ACI result folder: the
/// plate with the column band of 13.3.3.3, no junction-shear check.
class CDujiLiangTxtUS : public CDujiTxtUS {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  void WriteDujiLiangBookUS(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangPlateLegendUS(FILE* f);
  void WriteDujiLiangPlateTableUS(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegendUS(FILE* f);
  void WriteDujiLiangAsTableUS(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2TableUS(const RunContext& run, FILE* f, const CDuji& footing);
};

/// English reports "QEL-F Footing N.out". The section writers print the rows of the Chinese book, so a
/// footing has the same numbers and verdicts in both languages.
class CDujiTxt_EN {
 public:
  virtual ~CDujiTxt_EN() = default;
  void WriteReport(const RunContext& run, const CDuji& footing);

  /// Chapters 1 to 8 of one footing after the title, with the finite-element bending set when fea.
  void WriteDujiChapters_EN(const RunContext& run, FILE* f, const CDuji& footing, bool fea);
  void WriteDujiTitle_EN(FILE* f);
  void WriteDujiBasicInfo_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLoadLegend_EN(FILE* f);
  void WriteDujiLoadTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFsbLoadTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLoadCombAppendix_EN(const CBaseModel& model, FILE* f);
  void WriteDujiSectLegend_EN(const RunContext& run, FILE* f);
  void WriteDujiSectTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiRebarLegend_EN(FILE* f);
  void WriteDujiRebarTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiMomentLegend_EN(FILE* f);
  void WriteDujiMomentTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaSectLegend_EN(FILE* f);
  void WriteDujiFeaSectTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaRebarLegend_EN(FILE* f);
  void WriteDujiFeaRebarTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaMomentLegend_EN(FILE* f);
  void WriteDujiFeaMomentTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiPunchLegend_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiPunchTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaPunchTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiShearLegend_EN(const RunContext& run, FILE* f);
  void WriteDujiShearTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiCompressLegend_EN(FILE* f);
  void WriteDujiCompressTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiBearingLegend_EN(const RunContext& run, FILE* f);
  void WriteDujiBearingTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSettleLegend_EN(FILE* f);
  void WriteDujiSettleSection_EN(const RunContext& run, FILE* f, const CDuji& footing);
};
/// The English EC2 book, "QEL-F Footing N.out" of the EC2 result folder.
class CDujiTxtEU_EN : public CDujiTxt_EN {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  void WriteDujiBookEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiHeaderEU_EN(FILE* f);
  void WriteDujiBasicInfoEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSectLegendEU_EN(FILE* f);
  void WriteDujiSectTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiAsLegendEU_EN(FILE* f);
  void WriteDujiAsTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaSectLegendEU_EN(const RunContext& run, FILE* f);
  void WriteDujiFeaSectTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaAsLegendEU_EN(FILE* f);
  void WriteDujiFeaAsTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiBearingLegendEU_EN(FILE* f);
  void WriteDujiBearingSectionEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSettleLegendEU_EN(FILE* f);
  void WriteDujiSettleSectionEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
};
/// The English ACI 318M-14 book, "QEL-F Footing N.out" of the ACI result folder.
class CDujiTxtUS_EN : public CDujiTxt_EN {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  void WriteDujiBookUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiHeaderUS_EN(FILE* f);
  void WriteDujiBasicInfoUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSectLegendUS_EN(FILE* f);
  void WriteDujiSectTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiAsLegendUS_EN(const RunContext& run, FILE* f);
  void WriteDujiAsTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiFeaAsLegendUS_EN(const RunContext& run, FILE* f);
  void WriteDujiFeaAsTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiBearingSectionUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiSettleSectionUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
};
/// "QEL-F Beam Independent Foundation N.out" (Chinese codes and EC2).
class CDujiLiangTxt_EN : public CDujiTxt_EN {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  void WriteDujiLiangBook_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangTitle_EN(FILE* f);
  void WriteDujiLiangPlateLegend_EN(FILE* f);
  void WriteDujiLiangPlateTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegend_EN(FILE* f);
  /// The plate-beam junction shear of the Chinese book (GB 50007-2011 8.2.9).
  void WriteDujiLiangShearLegend_EN(const RunContext& run, FILE* f);
  void WriteDujiLiangShearTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  /// The plate bars of both directions as the Chinese book gives them (stored areas, its verdicts).
  void WriteDujiLiangAsTable_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangBeamLegend_EN(FILE* f);
  void WriteDujiLiangBeam1Table_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2Table_EN(const RunContext& run, FILE* f, const CDuji& footing);
};
/// "QEL-F Beam Independent Foundation N.out" of the EC2 result folder: the English twin of CDujiLiangTxtEU,
/// with its sections, rows and numbers.
class CDujiLiangTxtEU_EN : public CDujiTxtEU_EN {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  void WriteDujiLiangBookEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangTitleEU_EN(FILE* f);
  void WriteDujiLiangPlateLegendEU_EN(FILE* f);
  void WriteDujiLiangAsLegendEU_EN(FILE* f);
  void WriteDujiLiangShearLegendEU_EN(FILE* f);
  void WriteDujiLiangShearTableEU_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangBeamLegendEU_EN(FILE* f);
};
/// "QEL-F Beam Isolate Footing N.out" (ACI): the English twin of CDujiLiangTxtUS, with its numbers.
class CDujiLiangTxtUS_EN : public CDujiTxtUS_EN {
 public:
  void WriteReport(const RunContext& run, const CDuji& footing);
  void WriteDujiLiangBookUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangTitleUS_EN(FILE* f);
  void WriteDujiLiangPlateLegendUS_EN(FILE* f);
  void WriteDujiLiangPlateTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangAsLegendUS_EN(FILE* f);
  /// The plate bars as the Chinese book gives them (the stored bars across the force direction).
  void WriteDujiLiangAsTableUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangPunchNoteUS_EN(FILE* f);
  void WriteDujiLiangCompressNoteUS_EN(FILE* f);
  void WriteDujiLiangBeamLegendUS_EN(FILE* f);
  void WriteDujiLiangBeam1TableUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
  void WriteDujiLiangBeam2TableUS_EN(const RunContext& run, FILE* f, const CDuji& footing);
};
