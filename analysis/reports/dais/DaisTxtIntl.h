#pragma once
// Chapter writers of the EC2 and ACI pile-cap books shared by the report classes of both languages
// (en selects the English texts; aci the ACI variant where one writer serves both editions).
#include <cstdio>

class CDais;

// Shared frames.
void DaisTxtLoadChapter(FILE* f, const CDais& cap, bool en);
/// The bending chapter takes its finite-element form (FEA cap, calculation type not 4, 8, 9, 11, 12).
bool DaisTxtFeaForm(const CDais& cap);
/// FEA moments per basic combination: the Chinese book's, the English EC2 one or the English GB one.
void DaisTxtFeaMoments(FILE* f, const CDais& cap, bool en, bool aci);
void DaisIntlSectTable(FILE* f, const CDais& cap, bool fea, bool en, bool aci);
void DaisIntlFinalRebarTable(FILE* f, const CDais& cap, bool en, bool aci);
void DaisIntlMomentTable(FILE* f, const CDais& cap, bool en, bool aci);
void DaisIntlFeaMomentTable(FILE* f, const CDais& cap);
void DaisIntlSettleLegend(FILE* f, bool en, bool aci);
void DaisIntlSettleSection(FILE* f, CDais& cap, bool en, bool aci);

// EC2.
void DaisEuHeader(FILE* f, bool en);
void DaisEuBasicInfo(FILE* f, const CDais& cap, bool en);
void DaisEuFinalRebarLegend(FILE* f, bool en);
/// FEA final reinforcement: bottom rows by layout, top rows where top steel is stored.
void DaisEuFeaFinalRebarTable(FILE* f, const CDais& cap, bool en);
void DaisEuFeaMomentLegend_EN(FILE* f);
void DaisEuLocalCompression(FILE* f, const CDais& cap, bool en);
/// The shear chapter: legend and rows (EN 1992-1-1 6.2.2(1)).
void DaisEuShear(FILE* f, const CDais& cap, bool en);
/// Direct shear at the column faces and at the pile faces (EN 1992-1-1 6.4.5(3)): legend and table.
void DaisEuColumnDirectShear(FILE* f, const CDais& cap, bool en);
void DaisEuPileDirectShear(FILE* f, const CDais& cap, bool en);
void DaisEuPileCapacity(FILE* f, const CDais& cap, bool en);
/// Chapters 一 to 九 (1 to 9) of one cap, the appendix left to the caller.
void DaisEuBook(FILE* f, CDais& cap, bool en);

// ACI 318M-14.
void DaisUsHeader(FILE* f, bool en);
void DaisUsBasicInfo(FILE* f, const CDais& cap, bool en);
void DaisUsLocalCompression(FILE* f, const CDais& cap, bool en);
/// The shear chapter: legend and rows (ACI 318M-14 22.5.5.1).
void DaisUsShear(FILE* f, const CDais& cap, bool en);
void DaisUsPileCapacity(FILE* f, const CDais& cap, bool en);
/// Chapters 一 to 八 (1 to 8) of one cap.
void DaisUsBook(FILE* f, CDais& cap, bool en);

/// Chapters of one two-pile cap under EC2 (aci false) or ACI 318M-14.
void DaisTwoPileIntlBook(FILE* f, CDais& cap, bool en, bool aci);
