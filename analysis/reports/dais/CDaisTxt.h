#pragma once
// Calculation reports of pile caps, by language, code edition and two-pile form. The classes hold no
// data and live on the caller's stack; each writes its file into the result folder and shows it.
#include <cstdio>

class CDais;
struct RunContext;

/// Items 1 to 14 of chapter one (number to cover) under its heading, Chinese and English (label and
/// value widths, the label of item 11 differ by book).
void WriteDaisBasicItems(const RunContext& run, FILE* f, const CDais& cap);
void WriteDaisBasicItems_EN(const RunContext& run, FILE* f, const CDais& cap, int width, int valueWidth, const char* pileLength);
/// Corner-pile punching tables (stored records, else the pile bodies run now) in the book's language.
void WriteDaisCornerPunchTables(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// The GB local-compression table of the members on a cap, with a line for each row not required.
void WriteDaisCompressTableGB(const RunContext& run, FILE* f, const CDais& cap, bool en);

/// Chinese report "QEL-F承台N.out" under the Chinese codes; edition 1 hands the cap to CDaisTxtEU,
/// edition 2 to CDaisTxtUS. The sections append to an open file.
class CDaisTxt {
 public:
  virtual ~CDaisTxt() = default;
  void WriteReport(const RunContext& run, CDais& cap);
  /// "QEL-F所有承台计算书.out": every cap with the chapters of the code edition it was designed under.
  void WriteAllReport(const RunContext& run);

  void WriteHeader(FILE* f);
  void WriteAllReportHeader(const RunContext& run, FILE* f);
  void WriteAllReportCapHeader(const RunContext& run, FILE* f, const CDais& cap);
  void WriteBasicInfo(const RunContext& run, FILE* f, const CDais& cap);
  void WriteLoadLegend(FILE* f);
  void WriteLoadTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFsbLoadTable(const RunContext& run, FILE* f, const CDais& cap);
  /// "附、荷载组合表".
  void WriteCombTableAppendix(const CBaseModel& model, FILE* f);

  // Bending: rigid and finite-element forms.
  void WriteBendLegend(const RunContext& run, FILE* f);
  void WriteDaisSectTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFinalRebarLegend(FILE* f);
  void WriteFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteMomentLegend(FILE* f);
  void WriteMomentTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFeaBendLegend(const RunContext& run, FILE* f);
  void WriteFeaBendSectTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFeaFinalRebarLegend(FILE* f);
  void WriteFeaFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFeaMomentLegend(FILE* f);
  void WriteFeaMomentTable(const RunContext& run, FILE* f, const CDais& cap);

  // Punching and shear.
  void WriteColumnPunchLegend(FILE* f);
  void WriteColumnPunchTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteColumnPunchRecalcTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteCornerPunchLegend(FILE* f);
  void WriteCornerPunchTables(const RunContext& run, FILE* f, const CDais& cap);
  void WriteShearLegend(FILE* f);
  void WriteShearTable(const RunContext& run, FILE* f, const CDais& cap);

  // Local compression, soil bearing, pile capacity (JGJ 94 or the Guangdong code).
  void WriteLocalCompressionLegend(FILE* f);
  void WriteLocalCompressionTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteSoilBearingLegend(const RunContext& run, FILE* f);
  void WriteSoilBearingTable(const RunContext& run, FILE* f, const CDais& cap);
  void WritePileCapacityLegend(const RunContext& run, FILE* f);
  void WritePileCapacityTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteGdPileCapacityLegend(FILE* f);
  void WriteGdPileCapacityTable(const RunContext& run, FILE* f, const CDais& cap);

  /// "QEL-F桩承台重心校核.out": pile centroid against the quasi-permanent load of every cap.
  void ShowDaisCenterCheckReport(const RunContext& run);
  void WriteCenterCheckHeader(FILE* f);
  void WriteCenterCheckLegend(FILE* f);
  void WriteCenterCheckTable(const RunContext& run, FILE* f);

  /// Chapters 二 to 九 of one cap under the Chinese codes; allCaps leaves out the soil bearing.
  void WriteCapChapters(const RunContext& run, FILE* f, CDais& cap, bool allCaps);
  /// Chapters 六 to 九: local compression, soil bearing (not allCaps), pile capacity, settlement.
  void WriteCheckChapters(const RunContext& run, FILE* f, CDais& cap, bool allCaps);
};

class CDaisTxtEU : public CDaisTxt {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
};
class CDaisTxtUS : public CDaisTxt {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
};

/// Chinese report of a two-pile cap (the cap as a beam on two piles), same file name.
class CDaisTxtTowPile : public CDaisTxt {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
  /// Chapters of one two-pile cap (一 to 九; the all-caps report leaves out 七).
  void WriteReportBody(const RunContext& run, FILE* f, CDais& cap, bool allCaps = true);
  void WriteBendShearLegend(const RunContext& run, FILE* f, const CDais& cap);
  void WriteBeamTables(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFinalRebarLegend(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteMomentLegend(FILE* f);
  void WriteMomentTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteNoPunchNote(FILE* f);
  void WriteShearLegend(const RunContext& run, FILE* f, const CDais& cap);
  void WriteShearTable(const RunContext& run, FILE* f, const CDais& cap);
};
class CDaisTxtTowPileEU : public CDaisTxtEU {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
};
class CDaisTxtTowPileUS : public CDaisTxtUS {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
};

/// English reports "QEL-F PlatformN.out" ("QEL-F Platform N.out" for the Chinese-code two-pile form).
class CDaisTxt_EN {
 public:
  virtual ~CDaisTxt_EN() = default;
  void WriteReport(const RunContext& run, CDais& cap);
  /// "QEL-F All Platforms.out".
  void WriteAllReport(const RunContext& run);

  void WriteHeader(FILE* f);
  void WriteAllReportHeader(const RunContext& run, FILE* f);
  void WriteAllReportCapHeader(const RunContext& run, FILE* f, const CDais& cap);
  void WriteBasicInfo(const RunContext& run, FILE* f, const CDais& cap);
  void WriteLoadLegend(FILE* f);
  void WriteLoadTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFsbLoadTable(const RunContext& run, FILE* f, const CDais& cap);
  /// "Attached: List of load combination".
  void WriteCombTableAppendix(const CBaseModel& model, FILE* f);

  void WriteBendLegend(const RunContext& run, FILE* f);
  void WriteDaisSectTable_EN(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFinalRebarLegend(FILE* f);
  void WriteFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteMomentLegend(FILE* f);
  void WriteMomentTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFeaBendLegend(const RunContext& run, FILE* f);
  void WriteFeaBendSectTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFeaFinalRebarLegend(FILE* f);
  void WriteFeaFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFeaMomentLegend(FILE* f);
  void WriteFeaMomentTable(const RunContext& run, FILE* f, const CDais& cap);

  void WriteColumnPunchLegend(FILE* f);
  void WriteColumnPunchTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteCornerPunchLegend(FILE* f);
  void WriteCornerPunchTables(const RunContext& run, FILE* f, const CDais& cap);
  void WriteShearLegend(FILE* f);
  void WriteShearTable(const RunContext& run, FILE* f, const CDais& cap);

  void WriteLocalCompressionLegend(FILE* f);
  void WriteLocalCompressionTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteSoilBearingLegend(const RunContext& run, FILE* f);
  void WriteSoilBearingTable(const RunContext& run, FILE* f, const CDais& cap);
  void WritePileCapacityLegend(const RunContext& run, FILE* f);
  void WritePileCapacityTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteGdPileCapacityLegend(FILE* f);
  void WriteGdPileCapacityTable(const RunContext& run, FILE* f, const CDais& cap);

  /// Chapters 2 to 9 of one cap; allCaps leaves out the soil bearing.
  void WriteCapChapters(const RunContext& run, FILE* f, CDais& cap, bool allCaps);
  /// Chapters 6 to 9: local compression, soil bearing (not allCaps), pile capacity, settlement.
  void WriteCheckChapters(const RunContext& run, FILE* f, CDais& cap, bool allCaps);
  /// One cap of the all-caps report: its edition's chapters (the two-pile block for types 3 and 4).
  void WriteCapBody(const RunContext& run, FILE* f, CDais& cap);
};
class CDaisTxtEU_EN : public CDaisTxt_EN {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
};
class CDaisTxtUS_EN : public CDaisTxt_EN {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
};
class CDaisTxtTowPile_EN : public CDaisTxt_EN {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
  /// Chapters of one two-pile cap (1 to 9 without 7).
  void WriteReportBody(const RunContext& run, FILE* f, CDais& cap, bool allCaps = true);
  void WriteBendShearLegend(const RunContext& run, FILE* f, const CDais& cap);
  void WriteBeamTables(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFinalRebarLegend(const RunContext& run, FILE* f, const CDais& cap);
  void WriteFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteMomentLegend(FILE* f);
  void WriteMomentTable(const RunContext& run, FILE* f, const CDais& cap);
  void WriteNoPunchNote(FILE* f);
  void WriteShearLegend(const RunContext& run, FILE* f, const CDais& cap);
  void WriteShearTable(const RunContext& run, FILE* f, const CDais& cap);
};
class CDaisTxtTowPileEU_EN : public CDaisTxtEU_EN {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
};
class CDaisTxtTowPileUS_EN : public CDaisTxtUS_EN {
 public:
  void WriteReport(const RunContext& run, CDais& cap);
};
