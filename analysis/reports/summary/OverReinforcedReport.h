#pragma once
// Members whose reinforcement ratio exceeds 4 % (beams also with a shear above the section capacity); each
// member kind decides by its own IsOverReinforced.
#include <cstdio>

struct RunContext;

void WriteOverReinforcedHeader(FILE* file);
void WriteOverReinforcedRaft(const RunContext& run, FILE* file);
void WriteOverReinforcedDais(const RunContext& run, FILE* file);
void WriteOverReinforcedDiliang(const RunContext& run, FILE* file);
void WriteOverReinforcedTiaoji(const RunContext& run, FILE* file);
void WriteOverReinforcedDuji(const RunContext& run, FILE* file);
void WriteOverReinforcedLaliang(const RunContext& run, FILE* file);
void WriteOverReinforcedHeader_EN(FILE* file);
void WriteOverReinforcedRaft_EN(const RunContext& run, FILE* file);
void WriteOverReinforcedDais_EN(const RunContext& run, FILE* file);
void WriteOverReinforcedDiliang_EN(const RunContext& run, FILE* file);
void WriteOverReinforcedTiaoji_EN(const RunContext& run, FILE* file);
void WriteOverReinforcedDuji_EN(const RunContext& run, FILE* file);
void WriteOverReinforcedLaliang_EN(const RunContext& run, FILE* file);
/// The basic combinations as in the reinforcement summary, English.
void WriteOverReinforcedCombAppendix_EN(const RunContext& run, FILE* file);

/// "QEL-F基础混凝土构件超筋信息.out" and the English twin: an existing file is only shown.
void ShowOverReinforcedReport(const RunContext& run);
void ShowOverReinforcedReport_EN(const RunContext& run);
