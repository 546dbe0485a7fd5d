#pragma once
// Chapter writers of the EC2 and ACI pile-cap books shared by the report classes of both languages
// (en selects the English texts; aci the ACI variant where one writer serves both editions).
#include <cstdio>

class CDais;
struct RunContext;

// Shared frames.
void DaisTxtLoadChapter(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// The bending chapter takes its finite-element form (FEA cap, calculation type not 4, 8, 9, 11, 12).
bool DaisTxtFeaForm(const RunContext& run, const CDais& cap);
/// FEA moments per basic combination: the Chinese book's, the English EC2 one or the English GB one.
void DaisTxtFeaMoments(const RunContext& run, FILE* f, const CDais& cap, bool en, bool aci);
void DaisIntlSectTable(const RunContext& run, FILE* f, const CDais& cap, bool fea, bool en, bool aci);
void DaisIntlFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap, bool en, bool aci);
void DaisIntlMomentTable(const RunContext& run, FILE* f, const CDais& cap, bool en, bool aci);
void DaisIntlFeaMomentTable(const RunContext& run, FILE* f, const CDais& cap);
void DaisIntlSettleLegend(const RunContext& run, FILE* f, bool en, bool aci);
void DaisIntlSettleSection(const RunContext& run, FILE* f, CDais& cap, bool en, bool aci);

// EC2.
void DaisEuHeader(FILE* f, bool en);
void DaisEuBasicInfo(const RunContext& run, FILE* f, const CDais& cap, bool en);
void DaisEuFinalRebarLegend(FILE* f, bool en);
/// FEA final reinforcement: bottom rows by layout, top rows where top steel is stored.
void DaisEuFeaFinalRebarTable(const RunContext& run, FILE* f, const CDais& cap, bool en);
void DaisEuFeaMomentLegend_EN(FILE* f);
void DaisEuLocalCompression(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// The shear chapter: legend and rows (EN 1992-1-1 6.2.2(1)).
void DaisEuShear(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// Direct shear at the column faces and at the pile faces (EN 1992-1-1 6.4.5(3)): legend and table.
void DaisEuColumnDirectShear(const RunContext& run, FILE* f, const CDais& cap, bool en);
void DaisEuPileDirectShear(const RunContext& run, FILE* f, const CDais& cap, bool en);
void DaisEuPileCapacity(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// Chapters 一 to 九 (1 to 9) of one cap, the appendix left to the caller.
void DaisEuBook(const RunContext& run, FILE* f, CDais& cap, bool en);

// ACI 318M-14.
void DaisUsHeader(FILE* f, bool en);
void DaisUsBasicInfo(const RunContext& run, FILE* f, const CDais& cap, bool en);
void DaisUsLocalCompression(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// The shear chapter: legend and rows (ACI 318M-14 22.5.5.1).
void DaisUsShear(const RunContext& run, FILE* f, const CDais& cap, bool en);
void DaisUsPileCapacity(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// The soil under a composite cap (DaisUsSoilRows), or the line that a conventional cap's is not checked.
void DaisUsSoilBearing(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// Its legend (nothing for a conventional cap) and its rows, apart for the project's bearing summary.
void DaisUsSoilLegend(const RunContext& run, FILE* f, bool en);
void DaisUsSoilTable(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// The soil under a composite cap (DaisEuSoilRows), or the line that a conventional cap's is not checked.
void DaisEuSoilBearing(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// Its legend (nothing for a conventional cap) and its rows, apart for the project's bearing summary.
void DaisEuSoilLegend(const RunContext& run, FILE* f, bool en);
void DaisEuSoilTable(const RunContext& run, FILE* f, const CDais& cap, bool en);
/// Chapters 一 to 九 (1 to 9) of one cap.
void DaisUsBook(const RunContext& run, FILE* f, CDais& cap, bool en);

/// Chapters of one two-pile cap under EC2 (aci false) or ACI 318M-14.
void DaisTwoPileIntlBook(const RunContext& run, FILE* f, CDais& cap, bool en, bool aci);
