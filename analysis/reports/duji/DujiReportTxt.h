#pragma once
// Section writers of the isolated-footing reports: reinforcement per design section, governing bottom
// bars, moments per basic combination and the subsoil bearing check. Each writes into an open report file.
#include <cstdio>
#include "reports/duji/DujiReportRows.h"

class CDuji;
struct RunContext;
struct CSettleDetail;

/// Chapter 1 of the English footing books up to the cover (items 1-10); `rowFormat` lays out a
/// label and a value ("%-45s%-30s\n"), the material and soil texts differ by edition.
DujiInfo WriteDujiBasicInfoHead_EN(const RunContext& run, FILE* file, const CDuji& footing, const char* rowFormat, const char* material,
                                   const char* soilFormat);

void WriteDujiSectLegend(const RunContext& run, FILE* file);
void WriteDujiSectLegend_EN(const RunContext& run, FILE* file);
/// One row per bending section of the record of the model's code edition, X sections first.
void WriteDujiSectTable(const RunContext& run, FILE* file, const CDuji& footing);
void WriteDujiSectTable_EN(const RunContext& run, FILE* file, const CDuji& footing);

void WriteDujiBarLegend(FILE* file);
void WriteDujiBarLegend_EN(FILE* file);
/// X and Y bottom bars: governing section, As, Rs and Rs1 (ratio on the smallest section), Rs1 > 4 %.
void WriteDujiBarTable(const RunContext& run, FILE* file, const CDuji& footing);
void WriteDujiBarTable_EN(const RunContext& run, FILE* file, const CDuji& footing);

/// Chapters of the checks, from the record of the model's code edition: every section the design checked
/// (each side of the punching cone, the column and each step) with its action, resistance terms and ratio.
/// Punching (EC2 also the shear at the column face), one-way shear, local compression (ACI bearing); the
/// punching and shear of the Chinese codes are the legend and table of the book (CDujiTxt, CDujiTxt_EN).
void WriteDujiPunchChapter(const RunContext& run, FILE* file, const CDuji& footing, bool en);
void WriteDujiShearChapter(const RunContext& run, FILE* file, const CDuji& footing, bool en);
void WriteDujiCompressChapter(const RunContext& run, FILE* file, const CDuji& footing, bool en);

void WriteDujiMomentLegend(FILE* file);
void WriteDujiMomentLegend_EN(FILE* file);
/// Positive moments per basic combination with a result.
void WriteDujiMomentTable(const RunContext& run, FILE* file, const CDuji& footing);
void WriteDujiMomentTable_EN(const RunContext& run, FILE* file, const CDuji& footing);

void WriteDujiBearingLegend(const RunContext& run, FILE* file);
void WriteDujiBearingLegend_EN(const RunContext& run, FILE* file);
/// Standard non-seismic, then seismic combinations: pressures, capacity, verdicts and the zero-pressure share.
void WriteDujiBearingSection(const RunContext& run, FILE* file, const CDuji& footing);
void WriteDujiBearingSection_EN(const RunContext& run, FILE* file, const CDuji& footing);

void WriteDujiSettleLegend(FILE* file);
void WriteDujiSettleLegend_EN(FILE* file);
/// Settlement at the footing centre (s = ψ·Σs): loads, area, Pc, P0, ψ, layer table and s, or the
/// no-soil-data line.
void WriteDujiSettleSection(const RunContext& run, FILE* file, const CDuji& footing);
void WriteDujiSettleSection_EN(const RunContext& run, FILE* file, const CDuji& footing);

/// Zero-pressure cell: "%.1f(>%.0f)" in percent when the share exceeds the allowed one, else "%.1f".
const char* DujiZeroShareCell(double share, double allowed, char* buffer, int size);

/// Layer table of the settlement at the footing centre, with a settlement model and point of its own (the
/// shared ones and the stored settlement stay as they were).
void DujiSettleDetail(const RunContext& run, const CDuji& footing, CSettleDetail& detail);

/// The load, pressure and layer lines of a settlement at the footing centre (Chinese and English layouts).
void WriteDujiSettleRows(const RunContext& run, FILE* file, const CDuji& footing, const CSettleDetail& detail);
void WriteDujiSettleRows_EN(const RunContext& run, FILE* file, const CDuji& footing, const CSettleDetail& detail);
/// Chapter one of the EC2 (edition 1) and ACI (edition 2) Chinese books: the Chinese-code items with the
/// edition's strengths.
void WriteDujiBasicInfoIntl(const RunContext& run, FILE* file, const CDuji& footing, int edition);
/// The settlement detail of DujiSettleDetail (ψs of GB 50007-2011 5.3.5 when "fCJXS" is 1.0, as the
/// footing's stored settlement); false without a single quasi-permanent combination.
bool DujiSettleDetailOfQuasi(const RunContext& run, const CDuji& footing, CSettleDetail& detail);
