#pragma once
// Tables of the design-review report written into its calculation-book document; each appends a caption,
// its table and its notes under the heading the driver has just written (the current element).
#include <initializer_list>
#include <string>
#include <vector>

#include "reports/CalcBookXml.h"

/// Cell text of row, column of the current table: headings centred and bold, data centred.
void ReviewCell(CalcBookXml& book, int row, int column, const std::wstring& text, bool heading = false);
/// "titleRowNum" 1 on the current element (the heading), the caption, a table of the rates (border 1, width
/// 100) with rows rows and its heading row.
void ReviewTableFrame(CalcBookXml& book, const wchar_t* caption, const std::vector<double>& rates, int rows,
                      std::initializer_list<const wchar_t*> headings);
/// Note lines as paragraphs of the document after the table.
void ReviewNotes(CalcBookXml& book, std::initializer_list<const wchar_t*> lines);

// Design basis and parameters.
void WriteReviewCodeList(CalcBookXml& book);
void WriteReviewGeneralPara(CalcBookXml& book);
/// Rows by the bearing-capacity method (GB 50007 combined or shear-strength, DGJ08-11 load test or
/// shear-strength, DBJ11-501 combined, DBJ50-047 as GB 50007 combined); no rows for another method.
void WriteReviewBearingPara(CalcBookXml& book);
/// Settlement parameters; the rebound rows by the rebound switch (0: the switch row only, 1: five more).
void WriteReviewSettlePara(CalcBookXml& book);
/// Raft and foundation-beam analysis parameters; the 3-D mesh thickness only with the 3-D mesh.
void WriteReviewCalcuPara(CalcBookXml& book);
/// Buoyancy, civil-defence, unit weights and nonlinear-calculation parameters.
void WriteReviewWaterPara(CalcBookXml& book);
/// The advanced parameters: 47 rows in nine groups, each group under a bold red heading row.
void WriteReviewRaftDesignPara(CalcBookXml& book);
// Load totals per load case.
void WriteReviewUpperLoadTable(CalcBookXml& book);
void WriteReviewAddLoadTable(CalcBookXml& book);
void WriteReviewPlateLoadTable(CalcBookXml& book);
void WriteReviewSoilGLoadTable(CalcBookXml& book);
void WriteReviewSelfWeightTable(CalcBookXml& book);
void WriteReviewLaliangLoadTable(CalcBookXml& book);
void WriteReviewAxialLoadTable(CalcBookXml& book);
// Load combinations by kind.
void WriteReviewQuasiCombTable(CalcBookXml& book);
void WriteReviewStandardCombTable(CalcBookXml& book);
void WriteReviewBasicCombTable(CalcBookXml& book);
// Materials.
void WriteReviewMaterialTable(CalcBookXml& book);
void WriteReviewRebarStrengthTable(CalcBookXml& book);
/// Counts and concrete volumes (m³) by member kind with their total; a footing or cap without its
/// definition counts without volume and is named on the command line.
void WriteReviewMemberCountTable(CalcBookXml& book);
// Boreholes of the soil model; nothing without a soil model.
void WriteReviewStdBoreholeTable(CalcBookXml& book);
/// One block per borehole: its header row and a row per layer, column 0 merged over the block.
void WriteReviewBoreholeTable(CalcBookXml& book);
