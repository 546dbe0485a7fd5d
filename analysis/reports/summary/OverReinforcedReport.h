#pragma once
// Members whose reinforcement ratio exceeds 4 % (beams also with a shear above the section capacity); each
// member kind decides by its own IsOverReinforced.
#include <cstdio>

void WriteOverReinforcedHeader(FILE* file);
void WriteOverReinforcedRaft(FILE* file);
void WriteOverReinforcedDais(FILE* file);
void WriteOverReinforcedDiliang(FILE* file);
void WriteOverReinforcedTiaoji(FILE* file);
void WriteOverReinforcedDuji(FILE* file);
void WriteOverReinforcedLaliang(FILE* file);
void WriteOverReinforcedHeader_EN(FILE* file);
void WriteOverReinforcedRaft_EN(FILE* file);
void WriteOverReinforcedDais_EN(FILE* file);
void WriteOverReinforcedDiliang_EN(FILE* file);
void WriteOverReinforcedTiaoji_EN(FILE* file);
void WriteOverReinforcedDuji_EN(FILE* file);
void WriteOverReinforcedLaliang_EN(FILE* file);
/// The basic combinations as in the reinforcement summary, English.
void WriteOverReinforcedCombAppendix_EN(FILE* file);

/// "QEL-F基础混凝土构件超筋信息.out" and the English twin: an existing file is only shown.
void ShowOverReinforcedReport();
void ShowOverReinforcedReport_EN();
/// Command "Txt_jcchaojin".
void Cmd_Txt_jcchaojin();
