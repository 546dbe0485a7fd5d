#pragma once
// Section writers of the pile-cap reports: moments per basic combination and the pile reactions of the
// standard combinations. Each writes into an open report file.
#include <cstdio>

class CBaseModel;
class CDais;
struct RunContext;

void WriteDaisSectLegend(const RunContext& run, FILE* file);
void WriteDaisSectLegend_EN(const RunContext& run, FILE* file);
/// One row per bending section of the edition's set, bottom face first: type, angle, widths, depth, M,
/// combination, As' and Rs', As,min and Rs,min.
void WriteDaisSectTable(const RunContext& run, FILE* file, const CDais& cap);
void WriteDaisSectTable_EN(const RunContext& run, FILE* file, const CDais& cap);

void WriteDaisBarLegend(FILE* file);
void WriteDaisBarLegend_EN(FILE* file);
/// Governing bottom bars per direction (x and y; one line for an equilateral three-pile cap; legs and
/// base for an isosceles one): section, As, Rs, Rs1 and Rs1 > 4 %.
void WriteDaisBarTable(const RunContext& run, FILE* file, const CDais& cap);
void WriteDaisBarTable_EN(const RunContext& run, FILE* file, const CDais& cap);

/// "常规桩基不验算地基承载力" and its English: the soil under a conventional pile cap carries no load.
void WriteDaisSoilNotChecked(FILE* file, bool english);
void WriteDaisBearingLegend(const RunContext& run, FILE* file);
void WriteDaisBearingLegend_EN(const RunContext& run, FILE* file);
/// Soil under the cap per standard combination against fa (faE for seismic ones) when piles and soil
/// share the load, else the one line that it is not checked.
void WriteDaisBearingSection(const RunContext& run, FILE* file, const CDais& cap);
void WriteDaisBearingSection_EN(const RunContext& run, FILE* file, const CDais& cap);

void WriteDaisMomentLegend(FILE* file);
void WriteDaisMomentLegend_EN(FILE* file);
/// Mx(+), My(+) in the cap's axes per basic combination for which the cap holds a result.
void WriteDaisMomentTable(const RunContext& run, FILE* file, const CDais& cap);
void WriteDaisMomentTable_EN(const RunContext& run, FILE* file, const CDais& cap);

void WriteDaisPileLegend(const RunContext& run, FILE* file);
void WriteDaisPileLegend_EN(const RunContext& run, FILE* file);
/// Standard non-seismic combinations ("W" marks wind ones under the wind switch), then seismic ones:
/// average, largest and smallest pile reaction against R with the two verdicts.
void WriteDaisPileSection(const RunContext& run, FILE* file, const CDais& cap);
void WriteDaisPileSection_EN(const RunContext& run, FILE* file, const CDais& cap);

/// Settlement at the pile tips (equivalent pier, s = ψe·ψ·Σs): coefficients, layer table and s, or the
/// no-soil-data line.
void WriteDaisSettleLegend(const RunContext& run, FILE* file);
void WriteDaisSettleLegend_EN(const RunContext& run, FILE* file);
void WriteDaisSettleSection(const RunContext& run, FILE* file, CDais& cap);
void WriteDaisSettleSection_EN(const RunContext& run, FILE* file, CDais& cap);
struct DaisSettleRec;
/// An empty line, the layer table of a settlement record with its totals and s, an empty line.
void WriteDaisSettleLayers(FILE* file, const DaisSettleRec& rec, bool en);

/// Largest vertical capacity Ra over the definitions of the cap's piles; -1 without piles.
double DaisPileCapacity(const CBaseModel& model, const CDais& cap);
